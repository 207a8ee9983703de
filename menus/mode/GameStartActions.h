#pragma once
// The start actions of the main menu, one per kind of game: each writes the stored settings the
// game scene reads and has the loading screen load that scene by its build index.
//   1 "PvsP"           two people, a person against the computer
//   2 "PvsPFinalAnim"  the same with characters
//   3 "BvsBFinalAnim"  the computer against itself with characters
//   4 "Game"           the computer against itself
//   5 "Practices"      a practice position drawn at random, the person White, the computer Black
#include <string>

#include "menus/PieceStyles.h"
#include "menus/loading/LoadingScreen.h"
#include "platform/core/GameObject.h"

namespace Menus {

class GameStartActions : public Platform::Component {
  public:
    Platform::Ref<LoadingScreen> loadingScreen;
    int practiceGroup = 0;                           // group of the last practice position drawn
    int practicePlace = 0;                           // its place in that group
    Platform::Ref<MeshReplacement> meshReplacement;  // practice games are played in style 2

    void NextInSelectionMethodOf_PvsP();
    void NextInSelectionMethodOf_PvsP_Anim();
    void playervsBotSelection();
    void playervsBotSelectionAnima();
    void Botvsbotselection();
    void BotvsbotselectionAnima();
    void Situational();
    void endgame();

    // A practice position: a group drawn first, then a position in it; recorded in i and j.
    std::string randomsituation();
    std::string randomendgame();

    // The settings steps of a person against the computer (computer Black / White) and of the
    // computer against itself.
    static void black();
    static void white();
    static void black1();
    static void white1();

  private:
    void PvsPSettings();
    void PvsBSettings();
    void BvsBSettings();
    void PracticeSettings(int boardNo, const std::string& fen);
    void ApplyPracticeStyle();
    void Load(int index);
};

}  // namespace Menus
