#pragma once
// The animated scene with its undo: the kind of match for undo stored before the scene loads,
// presses on the scene's buttons where they are on the screen, computers whose searches play
// moves fixed by the test (or wait until the test lets them go), and checks that the characters
// put back stand on their squares facing their side.
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "AnimatedSceneFixture.h"
#include "UndoSceneSupport.h"
#include "match/TakeBackButton.h"
#include "menus/AdvertManager.h"

namespace AnimatedUndoTest {

using AnimatedTest::Players;
using AnimatedTest::Wrapper;
namespace Kestrix = Assets::Project::Kestrix;
namespace Engine = Assets::Project::ChessEngine;

// Holds a computer's search until the test opens it; the search then plays its scripted move.
class SearchGate {
  public:
    void Open();
    void WaitUntilOpen();
    bool Entered();

  private:
    std::mutex mutex;
    std::condition_variable changed;
    bool open = false;
    bool entered = false;
};

class AnimatedUndo : public AnimatedTest::AnimatedScene {
  protected:
    // Stores "undomade" = `mode`, then loads "PvsPFinalAnim" (from `fen` when given).
    void LoadWithUndo(const std::string& mode, const Players& players = {},
                      const std::string& fen = "");
    // A press in the middle of the named button, then a few frames.
    void Press(const std::string& buttonName, int framesAfter = 3);
    // The button shows from the frame after the last character stands still.
    void PressUndo() {
        backend->RunFrames(2);
        Press("backButton");
    }
    // A person's pawn on the last rank asks which piece it becomes: a queen.
    void ChooseQueenIfAsked();
    // The 0.9 s after a take-back, until the button and the characters are ready again.
    void Settle() { backend->RunFor(1.0); }

    // The computer of `side` (0 White, 1 Black) plays `moves` (move text) in turn, then its first
    // legal move; with a gate, each search first waits until the gate is opened.
    void ScriptComputer(int side, std::vector<std::string> moves,
                        std::shared_ptr<SearchGate> gate = nullptr);
    // Frames until a person is on turn, the computer is not moving and every character stands.
    bool RunUntilPersonMayUndo();

    Kestrix::TakeBackButton& Undo() const;
    Menus::AdvertManager& Ads() const;
    std::size_t Plies() const { return Controller().Board().History().size(); }
    static std::string TextOf(const std::string& objectName);
    // Whether the character on `square` looks across the board towards its side's viewpoint.
    bool FacesItsSide(const std::string& square) const;

    // What the undo behaviours shared with the plain scene ask of a scene.
  public:
    static constexpr const char* kOfferPanel = "clockaddss";

  protected:
    void LoadTwoPeople(const std::string& fen = "") { LoadWithUndo("pvsp", {}, fen); }
    void LoadPersonAsWhite() { LoadWithUndo("pvsb", {"Human", "Bot", 1, 1}); }
    void LoadPersonAsBlack() { LoadWithUndo("pvsb", {"Bot", "Human", 1, 1}); }
    void Play(const std::string& from, const std::string& to) { PlayMove(from, to); }
    std::map<std::string, std::string> PiecesShown() const { return Characters(); }
    void ExpectSceneMatchesBoard() const { ExpectCharactersMatchBoard(); }
    void ExpectFacesItsSide(const std::string& square) const {
        EXPECT_TRUE(FacesItsSide(square)) << "the character on " << square;
    }

  private:
    UndoSupport::DefaultAdService defaultAdService;
};

}  // namespace AnimatedUndoTest
