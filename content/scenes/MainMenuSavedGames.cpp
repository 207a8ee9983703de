// The saved-games panel: the games in games/ of the data folder a page at a time, each to open
// for its review or to delete; a field for a pasted PGN; the pages before and after; back.
#include <functional>
#include <string>

#include "content/scenes/MainMenuParts.h"
#include "content/scenes/MainMenuWidgets.h"
#include "menus/saved/SavedGamesPanel.h"

namespace Content::MainMenuParts {

namespace {

using namespace MenuWidgets;
using Platform::GameObject;

// Builds the saved-games panel around one SavedGamesPanel controller. Every control except Back
// calls a method of that controller through On, and the controls it has to change are stored in
// its fields. Deleting takes two steps: a row's Delete asks, and a separate question box confirms
// or cancels. The controller must exist before any button is made, since each callback holds a Ref
// to it.
constexpr int kRowsPerPage = 4;

// Wraps an action on the controller as a button callback. The Ref is resolved at each click, so a
// click does nothing once the controller is gone.
template <class Action>
std::function<void()> On(Platform::Ref<Menus::SavedGamesPanel> panel, Action action) {
    return [panel, action] {
        if (Menus::SavedGamesPanel* owner = panel.Get())
            action(*owner);
    };
}

void AddDeleteQuestion(GameObject& panel, Menus::SavedGamesPanel& controller) {
    const Platform::Ref<Menus::SavedGamesPanel> self = controller;
    GameObject& question =
        AddPanel(panel, "DeleteSavedGameQuestion", At({0.0f, 0.0f}, {1100.0f, 400.0f}),
                 {0.04f, 0.05f, 0.08f, 0.96f});
    // Marks the question as modal, as it lies over the rows and their buttons.
    question.GetComponent<Platform::Panel>()->modal = true;
    controller.deleteQuestionText = AddText(
        question, "DeleteSavedGameText", "",
        Platform::RectLayout::Centered({0.5f, 1.0f}, {1000.0f, 170.0f}, {0.0f, -110.0f}), 40.0f);
    AddButton(
        question, "DeleteSavedGameNo", "Keep it",
        Platform::RectLayout::Centered({0.5f, 0.0f}, {400.0f, kControlHeight}, {-230.0f, 95.0f}),
        On(self, [](Menus::SavedGamesPanel& p) { p.CancelDelete(); }), kQuietColour);
    AddButton(
        question, "DeleteSavedGameYes", "Delete",
        Platform::RectLayout::Centered({0.5f, 0.0f}, {400.0f, kControlHeight}, {230.0f, 95.0f}),
        On(self, [](Menus::SavedGamesPanel& p) { p.ConfirmDelete(); }),
        glm::vec4(0.70f, 0.18f, 0.16f, 1.0f));
    // The controller keeps the box itself as well as its text, so it can fill in the question and
    // show or hide it.
    controller.deleteQuestion = question;
    question.SetActive(false);
}

}  // namespace

// Returns the panel hidden, with its rows still unlabelled; the caller gets the object to connect
// to the button that opens it.
GameObject& BuildSavedGames(const Screens& screens) {
    GameObject& panel =
        AddPanel(screens.canvas, "SavedGamesPanel", Platform::RectLayout::Stretch());
    panel.SetActive(false);
    auto& controller = panel.AddComponent<Menus::SavedGamesPanel>();
    const Platform::Ref<Menus::SavedGamesPanel> self = controller;
    AddText(panel, "Title", "Saved games", At({100.0f, 420.0f}, {800.0f, 110.0f}), 72.0f);
    AddButton(panel, "Back", "Back", At({-600.0f, 420.0f}, {300.0f, kControlHeight}),
              Switch(panel, screens.mainScreen), kQuietColour);

    // Rows are 125 apart, at y 290, 165, 40 and -85. A fifth would land on -210, where the page
    // buttons and the PGN field are, so a larger kRowsPerPage needs a new layout.
    for (int row = 0; row < kRowsPerPage; ++row) {
        const float y = 290.0f - 125.0f * static_cast<float>(row);
        Menus::SavedGamesPanel::Row shown;
        // The label starts empty. The lambda copies row, so each button keeps its own number from
        // 0 to 3, a place on the page and not a number among all games.
        shown.open = AddButton(panel, "SavedGame" + std::to_string(row), "",
                               At({-130.0f, y}, {1100.0f, kControlHeight}),
                               On(self, [row](Menus::SavedGamesPanel& p) { p.OpenRow(row); }));
        shown.remove = AddButton(panel, "DeleteSavedGame" + std::to_string(row), "Delete",
                                 At({600.0f, y}, {300.0f, kControlHeight}),
                                 On(self, [row](Menus::SavedGamesPanel& p) { p.AskDelete(row); }),
                                 kQuietColour);
        // Added in loop order, so the position in rows equals the number passed to OpenRow and
        // AskDelete.
        controller.rows.push_back(shown);
    }
    controller.emptyText = AddText(panel, "SavedGamesEmpty", "No saved games yet.",
                                   At({0.0f, 230.0f}, {1400.0f, 80.0f}), 44.0f, kCaptionColour);
    // The page is read at the click, not when the button is built. Newer lowers the page number
    // and Older raises it, so pages run from the newest games to the oldest.
    controller.previousPage = AddButton(
        panel, "SavedGamesPrevious", "Newer", At({-600.0f, -210.0f}, {300.0f, kControlHeight}),
        On(self, [](Menus::SavedGamesPanel& p) { p.ShowPage(p.Page() - 1); }), kQuietColour);
    controller.nextPage = AddButton(
        panel, "SavedGamesNext", "Older", At({600.0f, -210.0f}, {300.0f, kControlHeight}),
        On(self, [](Menus::SavedGamesPanel& p) { p.ShowPage(p.Page() + 1); }), kQuietColour);
    controller.pastedPgn = AddInputField(panel, "PastedPgn", "Paste a game (PGN) here",
                                         At({0.0f, -210.0f}, {800.0f, kControlHeight}));
    AddButton(panel, "OpenPastedPgn", "Review the pasted game",
              At({0.0f, -335.0f}, {760.0f, kControlHeight}),
              On(self, [](Menus::SavedGamesPanel& p) { p.OpenPasted(); }), kStartColour);
    controller.messageText = AddText(panel, "SavedGamesMessage", "",
                                     At({0.0f, -440.0f}, {1500.0f, 70.0f}), 34.0f, kErrorColour);
    // Comes last and needs the finished controller, whose question fields it fills before hiding
    // the box.
    AddDeleteQuestion(panel, controller);
    return panel;
}

}  // namespace Content::MainMenuParts
