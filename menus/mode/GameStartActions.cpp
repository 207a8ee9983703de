/*
 * Turns a menu choice into a game by writing the stored settings and then asking the loading
 * screen for a scene. Load passes on nothing but a scene index, so the settings have to be stored
 * before it. Depth options chosen in the menu are copied into separate match depths, which lets a
 * practice game fix its own depth and leave the options alone.
 */
#include "menus/mode/GameStartActions.h"

#include "match/StoredKeys.h"
#include "menus/mode/PracticePositions.h"
#include "platform/core/Random.h"
#include "platform/log/Log.h"

namespace Menus {

namespace Keys = ::Assets::Project::Kestrix::StoredKeys;

namespace {

// Draws a group, then a position in it, and hands both indices back through group and place. Range
// must exclude its upper bound, since the results index the arrays directly, and no group may be
// empty. With even draws, a position in a group of 5 comes up with chance 1/3 x 1/5 = 1/15, one in
// a group of 7 with 1/21.
std::string Draw(const std::array<PracticePositions::Group, 3>& groups, int& group, int& place) {
    group = Platform::Random::Range(0, static_cast<int>(groups.size()));
    const PracticePositions::Group& drawn = groups[static_cast<std::size_t>(group)];
    place = Platform::Random::Range(0, static_cast<int>(drawn.size()));
    return std::string(drawn[static_cast<std::size_t>(place)]);
}

}  // namespace

void GameStartActions::NextInSelectionMethodOf_PvsP() {
    PvsPSettings();
    Load(1);
}

void GameStartActions::NextInSelectionMethodOf_PvsP_Anim() {
    PvsPSettings();
    Load(2);
}

void GameStartActions::playervsBotSelection() {
    PvsBSettings();
    Load(1);
}

void GameStartActions::playervsBotSelectionAnima() {
    PvsBSettings();
    Load(2);
}

void GameStartActions::Botvsbotselection() {
    BvsBSettings();
    Load(4);
}

void GameStartActions::BotvsbotselectionAnima() {
    BvsBSettings();
    Load(3);
}

void GameStartActions::Situational() {
    ApplyPracticeStyle();
    PracticeSettings(3, randomsituation());
    Load(5);
}

void GameStartActions::endgame() {
    ApplyPracticeStyle();
    PracticeSettings(4, randomendgame());
    Load(5);
}

std::string GameStartActions::randomsituation() {
    return Draw(PracticePositions::Situations, practiceGroup, practicePlace);
}

std::string GameStartActions::randomendgame() {
    return Draw(PracticePositions::Endgames, practiceGroup, practicePlace);
}

// Computer Black, person White: the computer gets the depth chosen for this kind of game, the
// person's side 0.
void GameStartActions::black() {
    Keys::BlackChoice.Set("Bot");
    Keys::WhiteChoice.Set("Human");
    Keys::BlackMatchDepth.Set(Keys::PersonVsComputerDepthOption.Get());
    Keys::WhiteMatchDepth.Set(0);
}

void GameStartActions::white() {
    Keys::WhiteChoice.Set("Bot");
    Keys::BlackChoice.Set("Human");
    Keys::WhiteMatchDepth.Set(Keys::PersonVsComputerDepthOption.Get());
    Keys::BlackMatchDepth.Set(0);
}

// Both sides are computers, so each match depth is taken from the option of its own colour.
void GameStartActions::black1() {
    Keys::BlackChoice.Set("Bot");
    Keys::WhiteChoice.Set("Bot");
    Keys::BlackMatchDepth.Set(Keys::BlackDepthOption.Get());
    Keys::WhiteMatchDepth.Set(Keys::WhiteDepthOption.Get());
}

// The depth options are stored by colour, not by card, so the first computer's colour changes
// nothing here.
void GameStartActions::white1() {
    black1();
}

void GameStartActions::PvsPSettings() {
    Keys::WhiteChoice.Set("Human");
    Keys::BlackChoice.Set("Human");
    Keys::UndoMode.Set("pvsp");
}

void GameStartActions::PvsBSettings() {
    // The stored colour is the computer's, not the person's; any value but "Black" makes the
    // computer White.
    if (Keys::PersonVsComputerBotColour.Get() == "Black")
        black();
    else
        white();
    Keys::UndoMode.Set("pvsb");
}

void GameStartActions::BvsBSettings() {
    if (Keys::FirstComputerColour.Get() == "Black")
        black1();
    else
        white1();
}

void GameStartActions::PracticeSettings(int boardNo, const std::string& fen) {
    // The practice board for the practice game only: the person's own choice stays stored.
    Keys::BoardNumber.HoldForScene(boardNo, "Practices");
    Keys::WhiteChoice.Set("Human");
    Keys::BlackChoice.Set("Bot");
    // Practice has a fixed depth: the stored depth options are neither read nor changed.
    Keys::BlackMatchDepth.Set(5);
    Keys::WhiteMatchDepth.Set(0);
    Keys::WhitePlayerName.Set("Human");
    Keys::BlackPlayerName.Set("Bot");
    Keys::PracticeFen.Set(fen);
    Keys::UndoMode.Set("pvsb");
    // A practice position is studied without clocks, whatever the last form chose.
    Keys::TimeControlChoice.Set("");
}

void GameStartActions::ApplyPracticeStyle() {
    if (MeshReplacement* styles = meshReplacement.Get())
        styles->ApplyStyle2();
    else
        Platform::Log::Write("StartGameValid: no piece-style switcher in this scene");
}

// Without a loading screen no scene is loaded, though the caller's settings are already stored.
void GameStartActions::Load(int index) {
    if (LoadingScreen* screen = loadingScreen.Get())
        screen->LoadLevel(index);
    else
        Platform::Log::Write("StartGameValid: no loading screen in this scene");
}

}  // namespace Menus
