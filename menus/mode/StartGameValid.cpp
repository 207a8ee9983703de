/*
 * Starts a game from the menu by filing its settings in PlayerPrefs under plain string keys and
 * then loading a scene by index. The settings go first because Load passes on only the index.
 * "BlackDepth" and "WhiteDepth" hold the options that the form for two computers writes, while
 * "BlackDepth1" and "WhiteDepth1" hold the depths written for the game about to start.
 */
#include "menus/mode/StartGameValid.h"

#include "menus/mode/PracticePositions.h"
#include "platform/core/Random.h"
#include "platform/log/Log.h"
#include "platform/settings/PlayerPrefs.h"

using Platform::PlayerPrefs;

namespace {

// Two draws, first the group and then the place in it, both returned through the reference
// parameters. A size is passed as the upper bound, so Range has to exclude it: for a group of 5
// the valid places are 0 to 4. An empty group would leave nothing to index.
std::string Draw(const std::array<PracticePositions::Group, 3>& groups, int& group, int& place) {
    group = Platform::Random::Range(0, static_cast<int>(groups.size()));
    const PracticePositions::Group& drawn = groups[static_cast<std::size_t>(group)];
    place = Platform::Random::Range(0, static_cast<int>(drawn.size()));
    return std::string(drawn[static_cast<std::size_t>(place)]);
}

}  // namespace

void StartGameValid::NextInSelectionMethodOf_PvsP() {
    PvsPSettings();
    Load(1);
}

void StartGameValid::NextInSelectionMethodOf_PvsP_Anim() {
    PvsPSettings();
    Load(2);
}

void StartGameValid::playervsBotSelection() {
    PvsBSettings();
    Load(1);
}

void StartGameValid::playervsBotSelectionAnima() {
    PvsBSettings();
    Load(2);
}

void StartGameValid::Botvsbotselection() {
    BvsBSettings();
    Load(4);
}

void StartGameValid::BotvsbotselectionAnima() {
    BvsBSettings();
    Load(3);
}

void StartGameValid::Situational() {
    ApplyPracticeStyle();
    PracticeSettings(3, randomsituation());
    Load(5);
}

void StartGameValid::endgame() {
    ApplyPracticeStyle();
    PracticeSettings(4, randomendgame());
    Load(5);
}

std::string StartGameValid::randomsituation() {
    return Draw(PracticePositions::Situations, i, j);
}

std::string StartGameValid::randomendgame() {
    return Draw(PracticePositions::Endgames, i, j);
}

// "Depth" is the single option for a person against the computer; it goes to the computer's
// colour, and the person's colour gets 0.
void StartGameValid::black() {
    PlayerPrefs::SetString("BlackChoice", "Bot");
    PlayerPrefs::SetString("WhiteChoice", "Human");
    PlayerPrefs::SetInt("BlackDepth1", PlayerPrefs::GetInt("Depth"));
    PlayerPrefs::SetInt("WhiteDepth1", 0);
}

void StartGameValid::white() {
    PlayerPrefs::SetString("WhiteChoice", "Bot");
    PlayerPrefs::SetString("BlackChoice", "Human");
    PlayerPrefs::SetInt("WhiteDepth1", PlayerPrefs::GetInt("Depth"));
    PlayerPrefs::SetInt("BlackDepth1", 0);
}

// Each colour's option is copied to the key ending in 1, for example a "BlackDepth" of 4 to
// "BlackDepth1".
void StartGameValid::black1() {
    PlayerPrefs::SetString("BlackChoice", "Bot");
    PlayerPrefs::SetString("WhiteChoice", "Bot");
    PlayerPrefs::SetInt("BlackDepth1", PlayerPrefs::GetInt("BlackDepth"));
    PlayerPrefs::SetInt("WhiteDepth1", PlayerPrefs::GetInt("WhiteDepth"));
}

// Same work as black1, since the options already carry their colours.
void StartGameValid::white1() {
    black1();
}

void StartGameValid::PvsPSettings() {
    PlayerPrefs::SetString("WhiteChoice", "Human");
    PlayerPrefs::SetString("BlackChoice", "Human");
    PlayerPrefs::SetString("undomade", "pvsp");
}

void StartGameValid::PvsBSettings() {
    // "BotColor" is the computer's colour; whatever is not exactly "Black" counts as White.
    if (PlayerPrefs::GetString("BotColor") == "Black")
        black();
    else
        white();
    PlayerPrefs::SetString("undomade", "pvsb");
}

void StartGameValid::BvsBSettings() {
    if (PlayerPrefs::GetString("BotoneColor") == "Black")
        black1();
    else
        white1();
}

// The person is always White and the computer Black here, in line with positions that have White
// to move.
void StartGameValid::PracticeSettings(int boardNo, const std::string& fen) {
    // The practice board for the practice game only: the person's own choice stays stored.
    PlayerPrefs::HoldIntForScene("BoardNo", boardNo, "Practices");
    PlayerPrefs::SetString("WhiteChoice", "Human");
    PlayerPrefs::SetString("BlackChoice", "Bot");
    PlayerPrefs::SetInt("BlackDepth1", 5);
    PlayerPrefs::SetInt("WhiteDepth1", 0);
    PlayerPrefs::SetString("WhitePlayer", "Human");
    PlayerPrefs::SetString("BlackPlayer", "Bot");
    // This key differs from "BoardNo" above only in the case of its last letter: "Boardno" holds
    // the FEN text, "BoardNo" the board's number.
    PlayerPrefs::SetString("Boardno", fen);
    PlayerPrefs::SetString("undomade", "pvsb");
}

void StartGameValid::ApplyPracticeStyle() {
    if (MeshReplacement* styles = meshReplacement.Get())
        styles->Seconndstyle();
    else
        Platform::Log::Write("StartGameValid: no piece-style switcher in this scene");
}

// Callers have stored their settings by now; with no loading screen they stay stored and only a
// log line follows.
void StartGameValid::Load(int index) {
    if (LoadingScreen* screen = loadingScreen.Get())
        screen->LoadLevel(index);
    else
        Platform::Log::Write("StartGameValid: no loading screen in this scene");
}
