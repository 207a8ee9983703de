#pragma once
// Every setting the game stores, in one place and typed. The key strings are those of the settings
// files already on players' devices and stay exactly as they are.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/settings/Setting.h"

namespace Assets::Project::Kestrix::StoredKeys {

using IntSetting = Platform::Setting<std::int32_t>;
using TextSetting = Platform::Setting<std::string>;

// The match to play: who plays each side ("Human" or "Bot"), the search depth of a computer side
// (0 for a person), the names shown, and which take-backs the match allows ("pvsp", "pvsb").
inline constexpr TextSetting WhiteChoice{"WhiteChoice"};
inline constexpr TextSetting BlackChoice{"BlackChoice"};
inline constexpr IntSetting WhiteMatchDepth{"WhiteDepth1"};
inline constexpr IntSetting BlackMatchDepth{"BlackDepth1"};
inline constexpr TextSetting WhitePlayerName{"WhitePlayer"};
inline constexpr TextSetting BlackPlayerName{"BlackPlayer"};
inline constexpr TextSetting UndoMode{"undomade"};
// The clocks of the next game: "SECONDS+SECONDS" ("180+2"), empty for a game without clocks.
inline constexpr TextSetting TimeControlChoice{"TimeControl"};

// The name forms' choices, kept for the next visit of the menu: the computer's colour and depth
// option in a game against a person, and the first computer's colour and each colour's depth
// option in a game between computers (a depth option is stored as the option's index plus 2).
inline constexpr TextSetting PersonVsComputerBotColour{"BotColor"};
inline constexpr IntSetting PersonVsComputerDepthOption{"Depth"};
inline constexpr TextSetting FirstComputerColour{"BotoneColor"};
inline constexpr IntSetting WhiteDepthOption{"WhiteDepth"};
inline constexpr IntSetting BlackDepthOption{"BlackDepth"};

// The board style chosen (1..5): an integer.
inline constexpr IntSetting BoardNumber{"BoardNo"};
// The practice position to start from, as FEN text: a different key from BoardNumber's, told
// apart only by the case of one letter.
inline constexpr TextSetting PracticeFen{"Boardno"};

// Every key above, in the order the scripted runs list them: a setting added above is added here.
inline const std::vector<std::string>& AllKeys() {
    static const std::vector<std::string> keys = {WhiteChoice.Key(),
                                                  BlackChoice.Key(),
                                                  WhiteMatchDepth.Key(),
                                                  BlackMatchDepth.Key(),
                                                  WhitePlayerName.Key(),
                                                  BlackPlayerName.Key(),
                                                  PersonVsComputerBotColour.Key(),
                                                  PersonVsComputerDepthOption.Key(),
                                                  FirstComputerColour.Key(),
                                                  WhiteDepthOption.Key(),
                                                  BlackDepthOption.Key(),
                                                  BoardNumber.Key(),
                                                  PracticeFen.Key(),
                                                  UndoMode.Key(),
                                                  TimeControlChoice.Key()};
    return keys;
}

}  // namespace Assets::Project::Kestrix::StoredKeys
