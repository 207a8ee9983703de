#pragma once
// The plain game scene with its undo: the kind of match for undo stored before the scene loads,
// presses on the scene's buttons where they are on the screen, and a check that every square's
// piece object is the one the board says stands there.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "GameSceneFixture.h"
#include "UndoSceneSupport.h"
#include "match/TakeBackButton.h"
#include "menus/AdvertManager.h"

namespace UndoTest {

using GameTest::MatchSetup;
using GameTest::Practice;
using GameTest::Sides;
namespace Kestrix = Assets::Project::Kestrix;
namespace Engine = Assets::Project::ChessEngine;

class UndoScene : public GameTest::GameScene {
  protected:
    // Stores "undomade" = `mode`, then loads the scene.
    void LoadWithUndo(const std::string& scene, const std::string& mode,
                      const MatchSetup& setup = {});
    // A press in the middle of the named button, then a few frames. The press lands wherever the
    // screen shows something there: on a hidden button it reaches the board instead.
    void Press(const std::string& buttonName, int framesAfter = 3);
    void PressUndo(int framesAfter = 3) { Press("backButton", framesAfter); }

    Kestrix::TakeBackButton& Undo() const;
    Menus::AdvertManager& Ads() const;
    std::size_t Plies() const { return Controller().Board().History().size(); }
    // Frames (each after the workers are done) until `done` holds; false if it never did.
    bool RunUntil(const std::function<bool()>& done, int maxFrames = 6000);
    // Until a person is on turn and the computer's move, if any, is played.
    bool RunUntilPersonOnTurn();

    // Every square's object against the board: the map of what stands where, both ways.
    std::map<std::string, std::string> ObjectsTheBoardCallsFor() const;
    void ExpectSceneMatchesBoard() const;

    // What the undo behaviours shared with the animated scene ask of a scene.
  public:
    static constexpr const char* kOfferPanel = "clickadd";

  protected:
    void LoadTwoPeople(const std::string& fen = "") {
        if (fen.empty())
            LoadWithUndo("PvsP", "pvsp");
        else
            LoadWithUndo("Practices", "pvsp", Practice(fen));
    }
    void LoadPersonAsWhite() { LoadWithUndo("PvsP", "pvsb", Sides("Human", "Bot")); }
    void LoadPersonAsBlack() { LoadWithUndo("PvsP", "pvsb", Sides("Bot", "Human")); }
    // The plain scenes' computer searches for its moves itself.
    void ScriptComputer(int, const std::vector<std::string>&) {}
    bool RunUntilPersonMayUndo() { return RunUntilPersonOnTurn(); }
    void Play(const std::string& from, const std::string& to) { Move(from, to); }
    std::map<std::string, std::string> PiecesShown() const { return PieceObjects(); }
    void ChooseQueenIfAsked() { ChooseIfAsked("PromoteQueen"); }
    // A plain scene's button works again at once, and its pieces have no facing.
    void Settle() {}
    void ExpectFacesItsSide(const std::string&) const {}

  private:
    UndoSupport::DefaultAdService defaultAdService;
};

}  // namespace UndoTest
