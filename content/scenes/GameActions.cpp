#include "content/scenes/GameActions.h"

#include <algorithm>
#include <vector>

#include "content/scenes/MainMenuWidgets.h"
#include "match/GameOffers.h"
#include "match/MatchController.h"
#include "platform/core/Transform.h"
#include "platform/runtime/Runtime.h"
#include "presentation/ThinkingLine.h"

namespace Content {

namespace {

namespace Kestrix = ::Assets::Project::Kestrix;
using MenuWidgets::AddButton;
using MenuWidgets::AddText;
using Platform::GameObject;
using Platform::RectLayout;

// The buttons of the row that are shown, side by side as long as each keeps room for its label,
// else in as many lines as they need; the row's rect is the screen shape's.
class GameActionRow : public Platform::Component {
  public:
    // A label's width in screen pixels per character, and what a button needs beside it.
    static constexpr float kLabelPxPerCharacter = 0.56f * 17.0f;
    static constexpr float kLabelMarginPx = 16.0f;
    static constexpr float kGapFraction = 0.02f;

    void Update() override { Arrange(); }
    void Start() override { Arrange(); }

    void Arrange() {
        shown.clear();  // kept between frames: no allocation per frame
        std::size_t longest = 1;
        const Platform::Transform& row = GetGameObject().GetTransform();
        for (std::size_t i = 0; i < row.ChildCount(); ++i) {
            GameObject& child = row.GetChild(i).GetGameObject();
            auto* button = child.GetComponent<Platform::Button>();
            if (!child.ActiveSelf() || button == nullptr)
                continue;
            shown.push_back(button);
            longest = std::max(longest, button->label.size());
        }
        if (shown.empty())
            return;
        const auto* frame = GetGameObject().GetComponent<Platform::UiControl>();
        const Platform::Runtime& runtime = Platform::Runtime::Current();
        const float widthPx =
            frame->ScreenRectFor(runtime.ScreenWidth(), runtime.ScreenHeight()).Size().x;
        const float needPx = static_cast<float>(longest) * kLabelPxPerCharacter + kLabelMarginPx;
        const int count = static_cast<int>(shown.size());
        const int columns = std::clamp(static_cast<int>(widthPx / needPx), 1, count);
        const int lines = (count + columns - 1) / columns;
        for (int i = 0; i < count; ++i) {
            const int column = i % columns, line = i / columns;
            // The last line's buttons share its whole width.
            const int inLine = line == lines - 1 ? count - line * columns : columns;
            RectLayout r;
            r.anchorMin = {
                static_cast<float>(column) / static_cast<float>(inLine) + kGapFraction,
                1.0f - static_cast<float>(line + 1) / static_cast<float>(lines) + kGapFraction};
            r.anchorMax = {
                static_cast<float>(column + 1) / static_cast<float>(inLine) - kGapFraction,
                1.0f - static_cast<float>(line) / static_cast<float>(lines) - kGapFraction};
            r.sizeDelta = {0.0f, 0.0f};
            shown[static_cast<std::size_t>(i)]->rect = r;
        }
    }

  private:
    std::vector<Platform::Button*> shown;
};

constexpr glm::vec4 kActionColour{0.28f, 0.30f, 0.38f, 1.0f};
constexpr glm::vec4 kYesColour{0.62f, 0.20f, 0.18f, 1.0f};
constexpr glm::vec4 kNoColour{0.16f, 0.55f, 0.32f, 1.0f};

template <class Action>
void OnClick(Platform::Button& button, const Platform::Ref<Kestrix::GameOffers>& offers,
             Action action) {
    button.onClick.AddListener([offers, action] {
        if (Kestrix::GameOffers* owner = offers.Get())
            (owner->*action)();
    });
}

}  // namespace

Platform::Button& AddGameActionButton(GameObject& row, const std::string& name,
                                      const std::string& label) {
    return AddButton(row, name, label, RectLayout::Stretch(), {}, kActionColour);
}

void AddGameActions(GameObject& canvas, Kestrix::MatchController& controller,
                    Platform::Text& searchLine) {
    GameObject& offersObject = GameObject::Create("GameOffers");
    auto& offers = offersObject.AddComponent<Kestrix::GameOffers>();
    offers.controller = controller;
    offers.searchLine = searchLine;
    const Platform::Ref<Kestrix::GameOffers> offersRef = offers;

    // The row: a frame without a box of its own; the screen shapes give it its place.
    GameObject& rowObject = GameObject::Create("GameActions", canvas);
    auto& rowPanel = rowObject.AddComponent<Platform::Panel>();
    rowPanel.color = {0.0f, 0.0f, 0.0f, 0.0f};
    rowPanel.rect = RectLayout::Centered({0.5f, 0.0f}, {900.0f, 120.0f}, {0.0f, 300.0f});
    rowObject.AddComponent<GameActionRow>();
    offers.actionRow = rowObject;
    Platform::Button& resign = AddGameActionButton(rowObject, "Resign", "Resign");
    Platform::Button& offer = AddGameActionButton(rowObject, "OfferDraw", "Offer draw");
    Platform::Button& claim = AddGameActionButton(rowObject, "ClaimDraw", "Claim draw");
    offers.resignButton = resign.GetGameObject();
    offers.offerDrawButton = offer.GetGameObject();
    offers.claimDrawButton = claim.GetGameObject();
    OnClick(resign, offersRef, &Kestrix::GameOffers::AskResign);
    OnClick(offer, offersRef, &Kestrix::GameOffers::OfferDraw);
    OnClick(claim, offersRef, &Kestrix::GameOffers::ClaimDraw);
    claim.GetGameObject().SetActive(false);
    rowObject.SetActive(false);  // shown in a game with a person that goes on

    // The question before resigning, over everything else until it is answered.
    GameObject& questionObject = GameObject::Create("ResignQuestion", canvas);
    auto& question = questionObject.AddComponent<Platform::Panel>();
    question.rect = RectLayout::Centered({0.5f, 0.5f}, {860.0f, 380.0f});
    question.color = {0.05f, 0.06f, 0.10f, 0.96f};
    question.modal = true;
    offers.resignQuestion = questionObject;
    offers.resignQuestionText =
        AddText(questionObject, "ResignQuestionTitle", "Resign?",
                RectLayout::Centered({0.5f, 1.0f}, {800.0f, 90.0f}, {0.0f, -80.0f}), 56.0f);
    OnClick(AddButton(questionObject, "ResignYes", "Resign",
                      RectLayout::Centered({0.5f, 0.0f}, {340.0f, 130.0f}, {-200.0f, 110.0f}), {},
                      kYesColour),
            offersRef, &Kestrix::GameOffers::ConfirmResign);
    OnClick(AddButton(questionObject, "ResignNo", "Play on",
                      RectLayout::Centered({0.5f, 0.0f}, {340.0f, 130.0f}, {200.0f, 110.0f}), {},
                      kNoColour),
            offersRef, &Kestrix::GameOffers::CancelResign);
    questionObject.SetActive(false);

    // A standing offer between two people: it leaves the board free, so the offering side can
    // still move and the other side can answer by moving too. Its place is the search line's,
    // which a game without the computer leaves empty.
    GameObject& offerObject = GameObject::Create("DrawOffer", canvas);
    auto& offerPanel = offerObject.AddComponent<Platform::Panel>();
    offerPanel.rect = RectLayout::Centered({0.5f, 1.0f}, {900.0f, 120.0f}, {0.0f, -250.0f});
    offerPanel.color = {0.05f, 0.06f, 0.10f, 0.85f};
    offers.drawOfferPanel = offerObject;
    offers.drawOfferText =
        AddText(offerObject, "DrawOfferText", "",
                RectLayout::Centered({0.0f, 0.5f}, {400.0f, 100.0f}, {210.0f, 0.0f}), 32.0f);
    Platform::Button& accept = AddButton(
        offerObject, "AcceptDraw", "Accept",
        RectLayout::Centered({1.0f, 0.5f}, {200.0f, 112.0f}, {-330.0f, 0.0f}), {}, kNoColour);
    offers.acceptDrawButton = accept.GetGameObject();
    OnClick(accept, offersRef, &Kestrix::GameOffers::AcceptDraw);
    OnClick(AddButton(offerObject, "DeclineDraw", "Decline",
                      RectLayout::Centered({1.0f, 0.5f}, {200.0f, 112.0f}, {-115.0f, 0.0f}), {},
                      kYesColour),
            offersRef, &Kestrix::GameOffers::DeclineDraw);
    offerObject.SetActive(false);

    GameObject& thinkingObject = GameObject::Create("ThinkingLine");
    thinkingObject.AddComponent<Kestrix::ThinkingLine>().controller = controller;
}

}  // namespace Content
