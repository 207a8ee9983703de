/*
 * Lays out the texts of a game and stores references to them in the UI controller, which can then
 * change them during play. The turn and error lines are each a panel with a text inside, plus a
 * small component that switches the panel's box off while the text is empty. The error panel, the
 * end panel and the undo button start hidden.
 */
#include "content/scenes/GameSceneTexts.h"

#include "content/scenes/GameReviewControls.h"
#include "content/scenes/MainMenuWidgets.h"

namespace Content {

namespace {

using MenuWidgets::AddPanel;
using MenuWidgets::AddText;
using Platform::GameObject;
using Platform::RectLayout;

// A line's box shows only while the line has something to say: no empty red box after an
// error was cleared, no empty black box once the game is over. The panel's object keeps the
// visibility the match gives it; only its box is left out.
class BoxOnlyWithText : public Platform::Component {
  public:
    Platform::Ref<Platform::Panel> box;
    Platform::Ref<Platform::Text> line;

    // Compares the text with the box in each update, so code that changes the line needs no call
    // to this component. If either reference no longer resolves, nothing is touched.
    void Update() override {
        Platform::Panel* shown = box.Get();
        const Platform::Text* text = line.Get();
        if (shown == nullptr || text == nullptr)
            return;
        const bool says = !text->text.empty();
        // Switches the Panel component and not its object, so this Update keeps running and can
        // bring the box back once there is text.
        if (shown->Enabled() != says)
            shown->SetEnabled(says);
    }
};

// The panel object must already carry a Panel component, because the lookup result is dereferenced
// at once. The rule is added to that same object and so follows its active state.
void HideBoxWhileEmpty(GameObject& panel, Platform::Text& text) {
    auto& rule = panel.AddComponent<BoxOnlyWithText>();
    rule.box = *panel.GetComponent<Platform::Panel>();
    rule.line = text;
}

}  // namespace

Platform::Text& BuildGameTexts(GameObject& canvas, ::Assets::Project::Kestrix::GameUiController& ui,
                               const std::string& resultName) {
    const RectLayout topLine = RectLayout::Centered({0.5f, 1.0f}, {1100.0f, 90.0f}, {0.0f, -70.0f});

    GameObject& input = AddPanel(canvas, "input", topLine, {0.0f, 0.0f, 0.0f, 0.55f});
    ui.turnPanel = input;
    Platform::Text& turnLine = AddText(input, "InputInfoText", "", RectLayout::Stretch(), 40.0f);
    ui.turnText = turnLine;
    HideBoxWhileEmpty(input, turnLine);

    GameObject& error = AddPanel(canvas, "error", topLine, {0.55f, 0.05f, 0.05f, 0.75f});
    ui.errorPanel = error;
    Platform::Text& errorLine = AddText(error, "ErrorText", "", RectLayout::Stretch(), 40.0f);
    ui.errorText = errorLine;
    HideBoxWhileEmpty(error, errorLine);
    // Hidden as an object, unlike the turn panel, which stays active and merely loses its box
    // while its line is empty.
    error.SetActive(false);

    // Sits directly on the canvas without a panel, so no box rule is needed. BuildGameScene later
    // passes this text to AddGameActions.
    ui.searchReportText =
        AddText(canvas, "SearchInfoText", "",
                RectLayout::Centered({0.5f, 0.0f}, {1800.0f, 60.0f}, {0.0f, 50.0f}), 32.0f);

    GameObject& win = AddPanel(canvas, "Win", RectLayout::Centered({0.5f, 0.5f}, {900.0f, 360.0f}),
                               {0.05f, 0.06f, 0.10f, 0.85f});
    ui.endPanel = win;
    Platform::Text& result =
        AddText(win, resultName, "",
                RectLayout::Centered({0.5f, 1.0f}, {860.0f, 120.0f}, {0.0f, -100.0f}), 52.0f);
    GameObject& endButton = GameObject::Create("EndButton", win);
    auto& button = endButton.AddComponent<Platform::Button>();
    button.label = "Main menu";
    button.rect = RectLayout::Centered({0.5f, 0.0f}, {420.0f, 110.0f}, {-225.0f, 100.0f});
    ui.endButton = button;
    AddReviewButton(win);
    // The result and both buttons are children of this panel, so they are hidden and shown
    // together with it.
    win.SetActive(false);
    return result;
}

GameObject& BuildUndoButton(GameObject& canvas) {
    GameObject& back = GameObject::Create("backButton", canvas);
    auto& button = back.AddComponent<Platform::Button>();
    button.label = "Undo";
    button.rect = RectLayout::Centered({0.0f, 0.0f}, {240.0f, 110.0f}, {160.0f, 150.0f});
    back.SetActive(false);  // shown when a person is asked to move
    return back;
}

}  // namespace Content
