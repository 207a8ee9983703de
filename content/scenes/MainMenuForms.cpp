// The name forms: two colour cards with a name field each (and a depth list where the computer
// plays), a check button, and the start panel that follows.
#include <string>
#include <vector>

#include "content/scenes/MainMenuParts.h"
#include "content/scenes/MainMenuWidgets.h"
#include "match/StoredKeys.h"
#include "match/TimeControl.h"
#include "menus/names/ColourCards.h"
#include "menus/names/ComputersNameForm.h"
#include "menus/names/PersonVsComputerNameForm.h"
#include "menus/names/TwoPeopleNameForm.h"
#include "platform/core/Transform.h"

namespace Keys = ::Assets::Project::Kestrix::StoredKeys;

namespace Content::MainMenuParts {

namespace {

using namespace MenuWidgets;
using Platform::GameObject;

// Builds three name forms from one set of helpers. Each form gets two cards, a frame with clock,
// error line and buttons, a start panel that follows it, and a controller of its own type that
// receives the controls. The check button then gets two listeners in a fixed order: the first
// submits the names, the second looks whether the start panel is now open and writes the players
// into it. That second step reads the stored settings, not the form's fields.
constexpr glm::vec2 kCardSize{680.0f, 560.0f};
// Cards are centred this far left and right of the middle. With a width of 680 their inner edges
// lie at -50 and 50, which leaves a gap of 100.
constexpr float kCardX = 390.0f;
// With a height of 560 a card reaches from y 342 down to -218, between the title and the clock
// row.
constexpr float kCardY = 62.0f;

// A bundle of references to controls that live on the card's object; it owns nothing. depth stays
// null on a person's card and swap stays null on the second card, so check which card it is before
// dereferencing either.
struct Card {
    GameObject& object;
    Platform::InputField& name;
    Platform::Dropdown* depth = nullptr;
    Platform::Button* swap = nullptr;
};

// The captions of a card follow its face: orange on the dark card, a deep brown on the cream
// one, where orange would be pale.
class CardCaptions : public Platform::Component {
  public:
    // Held as Refs, so Update can skip a text that no longer resolves.
    std::vector<Platform::Ref<Platform::Text>> captions;

    // Looks at the face on every update, so nothing has to tell the captions that the colours were
    // swapped.
    void Update() override {
        const auto* face = GetGameObject().GetComponent<Platform::Image>();
        if (face == nullptr)
            return;
        const glm::vec4 c = face->color;
        // The Rec. 709 brightness weights, which add up to 1, so black gives 0 and white gives 1.
        // A cream face of (0.9, 0.8, 0.6) gives about 0.81, above 0.5, and gets the brown
        // captions. Alpha plays no part.
        const float light = 0.2126f * c.x + 0.7152f * c.y + 0.0722f * c.z;
        const glm::vec4 colour = light > 0.5f ? kCaptionOnLight : kCaptionColour;
        for (const auto& caption : captions)
            if (Platform::Text* text = caption.Get())
                text->color = colour;
    }

  private:
    static constexpr glm::vec4 kCaptionOnLight{0.45f, 0.23f, 0.03f, 1.0f};
};

// A card of the form: its face, a caption, the name field and, for a computer, its depth list.
// Card one carries the button that swaps the colours (on the card's own object, as the colour
// lives in the card's name).
Card AddCard(GameObject& form, bool first, const std::string& caption, const char* fieldName,
             const char* depthName) {
    const float x = first ? -kCardX : kCardX;
    // The object's name is the card's starting colour: card one begins as Black on the left, card
    // two as White on the right.
    GameObject& object = GameObject::Create(first ? "Black" : "White", form);
    object.AddComponent<Platform::Image>().rect = At({x, kCardY}, kCardSize);
    auto& captions = object.AddComponent<CardCaptions>();
    // Every caption lying on the face must be added to this list, or it keeps its orange when the
    // face turns light.
    captions.captions.emplace_back(
        AddText(object, "Caption", caption,
                Platform::RectLayout::Centered({0.5f, 1.0f}, {620.0f, 80.0f}, {0.0f, -55.0f}),
                50.0f, kCaptionColour));
    captions.captions.emplace_back(
        AddText(object, "NameLabel", "Name (up to 5 letters)",
                Platform::RectLayout::Centered({0.5f, 1.0f}, {620.0f, 50.0f}, {0.0f, -125.0f}),
                32.0f, kCaptionColour));
    auto& name = AddInputField(
        object, fieldName, "",
        Platform::RectLayout::Centered({0.5f, 1.0f}, {560.0f, kControlHeight}, {0.0f, -210.0f}));
    Card card{object, name};
    // A null depthName marks a person's card: no list is made and card.depth stays null.
    if (depthName != nullptr) {
        captions.captions.emplace_back(
            AddText(object, "DepthLabel", "Depth",
                    Platform::RectLayout::Centered({0.5f, 1.0f}, {200.0f, kControlHeight},
                                                   {-190.0f, -345.0f}),
                    40.0f, kCaptionColour));
        card.depth = &AddDropdown(object, depthName, DepthOptions(),
                                  Platform::RectLayout::Centered(
                                      {0.5f, 1.0f}, {300.0f, kControlHeight}, {90.0f, -345.0f}));
        // A position in the list, not the depth itself.
        card.depth->SetValueWithoutNotify(2);  // depth 4
    }
    if (first) {
        auto& swap = object.AddComponent<Platform::Button>();
        swap.label = "Swap colours";
        swap.color = kQuietColour;
        // Measured from the middle of the form like the card's own rect, not from the card. The
        // height works out as 62 - 280 + 75 = -143, which is 75 above the card's lower edge.
        swap.rect = At({x, kCardY - kCardSize.y * 0.5f + 75.0f}, {560.0f, kControlHeight});
        card.swap = &swap;
    }
    return card;
}

// A form's title, cards' colours, error line and the buttons below the cards. The check button
// is named after its action.
struct FormFrame {
    GameObject& panel;
    Menus::ColourCards& colours;
    Platform::Text& error;
    // Has no action of its own when the frame is returned; BuildNameForms adds its listeners.
    Platform::Button& check;
    Platform::Dropdown& timeControl;
};

// Card one must be the one made with first set to true, as only that card has the swap button
// passed on below.
FormFrame AddFormFrame(GameObject& panel, const std::string& title, const char* checkName,
                       const Card& one, const Card& two, GameObject& mainScreen) {
    AddText(panel, "Title", title, At({0.0f, 425.0f}, {1500.0f, 110.0f}), 72.0f);
    AddText(panel, "TimeControlLabel", "Clock", At({-250.0f, -275.0f}, {260.0f, kControlHeight}),
            44.0f, kCaptionColour);
    auto& clock = AddDropdown(panel, "TimeControl", ::Assets::Project::Kestrix::TimeControlLabels(),
                              At({90.0f, -275.0f}, {360.0f, kControlHeight}));
    auto& error =
        AddText(panel, "error", "", At({0.0f, -350.0f}, {1500.0f, 40.0f}), 32.0f, kErrorColour);
    AddButton(panel, "Back", "Back", At({-390.0f, -426.0f}, {560.0f, kControlHeight}),
              Switch(panel, mainScreen), kQuietColour);
    // The handler is left empty because the listener needs the form's controller, which is created
    // only after this frame and the start panel.
    auto& check = AddButton(panel, checkName, "Next",
                            At({390.0f, -426.0f}, {560.0f, kControlHeight}), {}, kStartColour);
    // ColourCards sits on the form itself and gets both cards, both name fields and the single
    // swap button, so one component sees the two sides together.
    auto& colours = panel.AddComponent<Menus::ColourCards>();
    colours.cardOne = one.object;
    colours.cardTwo = two.object;
    colours.swapButton = one.swap;
    colours.cardOneName = one.name;
    colours.cardTwoName = two.name;
    return {panel, colours, error, check, clock};
}

// The panel after a form: the plain and the animated start of that kind of game.
GameObject& AddStartPanel(GameObject& canvas, const std::string& name, const std::string& title,
                          const char* plainAction, const char* animatedAction,
                          std::function<void()> plain, std::function<void()> animated,
                          GameObject& form) {
    GameObject& panel = AddPanel(canvas, name, Platform::RectLayout::Stretch());
    panel.SetActive(false);
    AddText(panel, "Title", title, At({0.0f, 300.0f}, {1500.0f, 110.0f}), 72.0f);
    // Starts empty. ShowPlayersAfterCheck finds this text by the name "Players", so the two must
    // be renamed together.
    AddText(panel, "Players", "", At({0.0f, 215.0f}, {1500.0f, 60.0f}), 40.0f, kCaptionColour);
    AddButton(panel, plainAction, "Play", At({0.0f, 110.0f}, {760.0f, kControlHeight}),
              std::move(plain), kStartColour);
    AddButton(panel, animatedAction, "Play with characters",
              At({0.0f, -40.0f}, {760.0f, kControlHeight}), std::move(animated), kStartColour);
    // Goes back to the form, not to the main screen, so the players can still change their
    // entries.
    AddButton(panel, "Back", "Back", At({0.0f, -260.0f}, {560.0f, kControlHeight}),
              Switch(panel, form), kQuietColour);
    return panel;
}

// Decides whose depth the players line shows: nobody's, the computer's, or both.
enum class Kind { TwoPeople, AgainstComputer, Computers };

// "White: Bob     Black: Ann", with the computers' depths.
std::string PlayersLine(Kind kind) {
    // Names come from the stored settings, so the form must have stored them before this runs.
    std::string white = "White: " + Keys::WhitePlayerName.Get();
    std::string black = "Black: " + Keys::BlackPlayerName.Get();
    const auto depth = [](const Keys::IntSetting& key) {
        return " (depth " + std::to_string(key.Get()) + ")";
    };
    // Any stored colour other than "Black" counts as White. With the computer as Black at depth 4,
    // Bob as White and Ann as the computer's name, the line reads "White: Bob     Black: Ann
    // (depth 4)".
    if (kind == Kind::AgainstComputer)
        (Keys::PersonVsComputerBotColour.Get() == "Black" ? black : white) +=
            depth(Keys::PersonVsComputerDepthOption);
    if (kind == Kind::Computers) {
        white += depth(Keys::WhiteDepthOption);
        black += depth(Keys::BlackDepthOption);
    }
    return white + "     " + black;
}

// Once a form's check has passed, its start panel says who plays which colour.
void ShowPlayersAfterCheck(Platform::Button& check, GameObject& startPanel, Kind kind) {
    // The listener keeps a Ref, not the reference, so a click after the panel is gone ends at the
    // null check.
    Platform::Ref<GameObject> panel = startPanel;
    check.onClick.AddListener([panel, kind] {
        GameObject* shown = panel.Get();
        // A start panel that is still inactive means the submit step did not open it, so its text
        // is left alone.
        if (shown == nullptr || !shown->ActiveSelf())
            return;
        const Platform::Transform& children = shown->GetTransform();
        // Looks through direct children only; a "Players" text nested deeper would not be found.
        for (std::size_t i = 0; i < children.ChildCount(); ++i) {
            GameObject& child = children.GetChild(i).GetGameObject();
            if (auto* line =
                    child.Name() == "Players" ? child.GetComponent<Platform::Text>() : nullptr)
                line->text = PlayersLine(kind);
        }
    });
}

GameObject& NewForm(GameObject& canvas, const std::string& name) {
    GameObject& form = AddPanel(canvas, name, Platform::RectLayout::Stretch());
    form.SetActive(false);
    return form;
}

// The method is a template argument, so each button gets a plain callback bound to one start
// action. The target is looked up at the click, and nothing happens if it is gone.
template <void (Menus::GameStartActions::*action)()>
std::function<void()> Start(Menus::GameStartActions& starts) {
    Platform::Ref<Menus::GameStartActions> target = starts;
    return [target] {
        if (Menus::GameStartActions* s = target.Get())
            (s->*action)();
    };
}

}  // namespace

// Each block keeps the same order: the form, its cards, the frame that joins them, the start panel
// whose Back needs the form, then the controller that needs them all. Control names such as "text"
// and "error" repeat in all three forms, so a search by name has to begin at one form.
NameForms BuildNameForms(const Screens& screens) {
    GameObject& canvas = screens.canvas;
    Menus::GameStartActions& starts = screens.starts;

    // Two people.
    GameObject& twoForm = NewForm(canvas, "TwoPlayersForm");
    // No depth name, so a1.depth is null and must not be dereferenced.
    Card a1 = AddCard(twoForm, true, "Player 1", "text", nullptr);
    Card a2 = AddCard(twoForm, false, "Player 2", "text1", nullptr);
    FormFrame two = AddFormFrame(twoForm, "Two players", "checkname", a1, a2, screens.mainScreen);
    GameObject& twoStart = AddStartPanel(
        canvas, "TwoPlayersStart", "Two players", "NextInSelectionMethodOf_PvsP",
        "NextInSelectionMethodOf_PvsP_Anim",
        Start<&Menus::GameStartActions::NextInSelectionMethodOf_PvsP>(starts),
        Start<&Menus::GameStartActions::NextInSelectionMethodOf_PvsP_Anim>(starts), twoForm);
    auto& names = twoForm.AddComponent<Menus::TwoPeopleNameForm>();
    names.cardOneName = a1.name;
    names.cardTwoName = a2.name;
    // The controller knows both panels, the form and the one that follows it.
    names.next = twoStart;
    names.form = twoForm;
    names.cardOne = a1.object;
    names.error = two.error;
    names.timeControl = two.timeControl;
    Platform::Ref<Menus::TwoPeopleNameForm> checkNames = names;
    // Must be added before the players listener, which relies on the result of SubmitNames.
    two.check.onClick.AddListener([checkNames] {
        if (Menus::TwoPeopleNameForm* c = checkNames.Get())
            c->SubmitNames();
    });
    ShowPlayersAfterCheck(two.check, twoStart, Kind::TwoPeople);

    // A person against the computer: card one is the computer's.
    GameObject& botForm = NewForm(canvas, "AgainstComputerForm");
    // As card one, the computer starts as Black and its card holds the swap button.
    Card b1 = AddCard(botForm, true, "Computer", "text", "dropdown");
    Card b2 = AddCard(botForm, false, "You", "text1", nullptr);
    FormFrame bot =
        AddFormFrame(botForm, "Against the computer", "endpressed", b1, b2, screens.mainScreen);
    GameObject& botStart = AddStartPanel(
        canvas, "AgainstComputerStart", "Against the computer", "playervsBotSelection",
        "playervsBotSelectionAnima", Start<&Menus::GameStartActions::playervsBotSelection>(starts),
        Start<&Menus::GameStartActions::playervsBotSelectionAnima>(starts), botForm);
    auto& botCheck = botForm.AddComponent<Menus::PersonVsComputerNameForm>();
    // Valid only because b1 was built with a depth name; b2 has no list.
    botCheck.dropdown = *b1.depth;
    botCheck.computerCard = b1.object;
    botCheck.form = botForm;
    botCheck.selection = botStart;
    botCheck.computerName = b1.name;
    botCheck.personName = b2.name;
    botCheck.error = bot.error;
    botCheck.timeControl = bot.timeControl;
    Platform::Ref<Menus::PersonVsComputerNameForm> checkBot = botCheck;
    bot.check.onClick.AddListener([checkBot] {
        if (Menus::PersonVsComputerNameForm* c = checkBot.Get())
            c->SubmitNames();
    });
    // Added after the submit listener, as for two people.
    ShowPlayersAfterCheck(bot.check, botStart, Kind::AgainstComputer);

    // The computer against itself.
    GameObject& bvbForm = NewForm(canvas, "ComputerVsComputerForm");
    // Both cards get a depth list here, each under its own name, which the two dereferences below
    // rely on.
    Card c1 = AddCard(bvbForm, true, "Computer 1", "text", "one_D");
    Card c2 = AddCard(bvbForm, false, "Computer 2", "text1", "two_D");
    FormFrame bvb = AddFormFrame(bvbForm, "Computer against computer", "endbotvsbot", c1, c2,
                                 screens.mainScreen);
    GameObject& bvbStart = AddStartPanel(
        canvas, "ComputerVsComputerStart", "Computer against computer", "Botvsbotselection",
        "BotvsbotselectionAnima", Start<&Menus::GameStartActions::Botvsbotselection>(starts),
        Start<&Menus::GameStartActions::BotvsbotselectionAnima>(starts), bvbForm);
    auto& bvbCheck = bvbForm.AddComponent<Menus::ComputersNameForm>();
    bvbCheck.cardOne = c1.object;
    bvbCheck.cardOneName = c1.name;
    bvbCheck.cardTwoName = c2.name;
    bvbCheck.depthOne = *c1.depth;
    bvbCheck.depthTwo = *c2.depth;
    bvbCheck.form = bvbForm;
    bvbCheck.select = bvbStart;
    bvbCheck.error = bvb.error;
    bvbCheck.timeControl = bvb.timeControl;
    Platform::Ref<Menus::ComputersNameForm> checkBvb = bvbCheck;
    bvb.check.onClick.AddListener([checkBvb] {
        if (Menus::ComputersNameForm* c = checkBvb.Get())
            c->SubmitNames();
    });
    // Last again, so both depths are read after the submit step has run.
    ShowPlayersAfterCheck(bvb.check, bvbStart, Kind::Computers);

    // Filled by position, and all three are the same type, so the order must match NameForms.
    return {twoForm, botForm, bvbForm};
}

}  // namespace Content::MainMenuParts
