#pragma once
// The undo of a game scene: the undo component on the scene's undo button, the offer panel it
// opens once the free take-backs are used, and the advert manager behind the panel's button. The
// advert service is the house advert unless one was set before (tests set a scripted one). The
// scenes of plain pieces and those of characters name these objects differently and differ in
// what a take-back re-arms; the wiring is the same.
#include "content/scenes/UndoOffer.h"
#include "platform/core/GameObject.h"

namespace Assets::Project::Kestrix {
class MatchController;
}  // namespace Assets::Project::Kestrix

namespace Content {

struct GameUndoChoices {
    const char* undoObjectName;
    const char* advertObjectName;
    const char* offerPanelName;
    // Whether the advert manager writes its state to the log.
    bool logsAdvertState;
    // Whether the pieces are characters: a take-back re-arms the character container.
    bool characters;
    // Whether the undo button stays out of sight in a game between two computers, and while a
    // computer moves (the scenes of characters leave the button to their match support).
    bool onlyForAPerson;
};

inline constexpr GameUndoChoices kPlainPiecesUndo{"undo", "AdManager", "clickadd",
                                                  true,   false,       true};
inline constexpr GameUndoChoices kCharactersUndo{"undo1", "admanager1", "clockaddss",
                                                 false,   true,         false};

// `pieces` is the container of the scene's pieces; `spawner` the scene's piece spawner.
void BuildGameUndo(const GameUndoChoices& choices,
                   ::Assets::Project::Kestrix::MatchController& controller,
                   Platform::Component& spawner, Platform::GameObject& canvas,
                   Platform::GameObject& backButton, Platform::GameObject& pieces);

}  // namespace Content
