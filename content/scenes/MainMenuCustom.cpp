// The custom-game panels: a kind of player and a depth per colour, a FEN field, start, back and
// quit.
#include <string>

#include "content/scenes/MainMenuParts.h"
#include "content/scenes/MainMenuWidgets.h"
#include "engine/Constants.h"
#include "match/TimeControl.h"
#include "menus/custom/CustomGamePanels.h"

namespace Content::MainMenuParts {

namespace {

using namespace MenuWidgets;
using Platform::GameObject;

// Lays out the same screen twice, once for each controller type, so both types must offer the
// member names assigned below. The panel is hidden first, then the controller is attached, and
// each control is handed to it as it is built. Back is the one button wired here; Start and Quit
// get empty handlers and reach the controller as references. Nothing is read from the controls in
// this code.
template <class Controller>
GameObject& AddCustomPanel(const Screens& screens, const std::string& name,
                           const std::string& title) {
    GameObject& panel = AddPanel(screens.canvas, name, Platform::RectLayout::Stretch());
    panel.SetActive(false);
    AddText(panel, "Title", title, At({0.0f, 420.0f}, {1600.0f, 110.0f}), 72.0f);
    auto& controller = panel.AddComponent<Controller>();
    // Both colours share this list, so position 0 means Human and 1 means Computer on either side.
    const std::vector<std::string> kinds = {"Human", "Computer"};
    const float rows[] = {290.0f, 160.0f};
    const char* colours[] = {"White", "Black"};
    // Side 0 is White at y 290 and side 1 is Black at y 160. The arrays and each choice on side
    // below depend on that order.
    for (int side = 0; side < 2; ++side) {
        const float y = rows[side];
        AddText(panel, std::string(colours[side]) + "Label", colours[side],
                At({-560.0f, y}, {300.0f, kControlHeight}), 48.0f, kCaptionColour);
        auto& choice = AddDropdown(panel, side == 0 ? "WhiteChoice" : "BlackChoice", kinds,
                                   At({-130.0f, y}, {460.0f, kControlHeight}));
        auto& depth = AddDropdown(panel, side == 0 ? "WhiteDepth" : "BlackDepth", DepthOptions(),
                                  At({430.0f, y}, {300.0f, kControlHeight}));
        // The argument is a position in DepthOptions(), not a depth, so a change to the order of
        // that list changes the default here.
        depth.SetValueWithoutNotify(2);  // depth 4
        // A child of its list, so it shows and hides with it.
        AddText(
            depth.GetGameObject(), side == 0 ? "WhiteDepthLabel" : "BlackDepthLabel", "Depth",
            Platform::RectLayout::Centered({0.0f, 0.5f}, {160.0f, kControlHeight}, {-105.0f, 0.0f}),
            40.0f, kCaptionColour);
        (side == 0 ? controller.WhiteChoice : controller.BlackChoice) = choice;
        (side == 0 ? controller.WhiteDepth : controller.BlackDepth) = depth;
    }
    AddText(panel, "TimeControlLabel", "Clock", At({-560.0f, 30.0f}, {300.0f, kControlHeight}),
            48.0f, kCaptionColour);
    // One clock list serves both colours, filled from the same labels as the clock of the name
    // forms.
    controller.TimeControl =
        AddDropdown(panel, "TimeControl", ::Assets::Project::Kestrix::TimeControlLabels(),
                    At({-130.0f, 30.0f}, {460.0f, kControlHeight}));
    AddText(panel, "FenLabel", "Starting position (FEN; empty for the standard start)",
            At({0.0f, -65.0f}, {1500.0f, 60.0f}), 36.0f, kCaptionColour);
    controller.Fen = AddInputField(panel, "Fen", Assets::Project::ChessEngine::kStartPositionFen,
                                   At({0.0f, -160.0f}, {1500.0f, kControlHeight}));
    // Both error lines start empty. The reason sits 60 units below the message in smaller type,
    // above the row of buttons.
    controller.ErrorText =
        AddText(panel, "ErrorText", "", At({0.0f, -255.0f}, {1500.0f, 70.0f}), 40.0f, kErrorColour);
    controller.ErrorReason = AddText(panel, "ErrorReason", "",
                                     At({0.0f, -315.0f}, {1800.0f, 56.0f}), 32.0f, kErrorColour);
    AddButton(panel, "Back", "Back", At({-520.0f, -420.0f}, {440.0f, kControlHeight}),
              Switch(panel, screens.mainScreen), kQuietColour);
    controller.ExitButton =
        AddButton(panel, "ExitButton", "Quit game", At({0.0f, -420.0f}, {440.0f, kControlHeight}),
                  {}, kQuietColour);
    controller.StartButton =
        AddButton(panel, "StartButton", "Start", At({520.0f, -420.0f}, {440.0f, kControlHeight}),
                  {}, kStartColour);
    return panel;
}

}  // namespace

CustomPanels BuildCustomPanels(const Screens& screens) {
    GameObject& animated = AddCustomPanel<Menus::AnimatedCustomGamePanel>(
        screens, "CustomGamePanel", "Custom position with characters");
    GameObject& plain = AddCustomPanel<Menus::PlainCustomGamePanel>(screens, "CustomGamePlainPanel",
                                                                    "Custom position");
    // Filled by position: both members are GameObject references, so swapping them would still
    // compile and exchange the two panels.
    return {animated, plain};
}

}  // namespace Content::MainMenuParts
