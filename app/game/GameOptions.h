#pragma once
// The command line of the `kestrix` executable.
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Game {

struct GameOptions {
    std::string scene;  // empty: the main menu
    bool headless = false;
    bool verbose = false;  // every log line on the terminal, not only warnings and errors
    bool gles = false;
    bool stats = false;
    bool statsPasses = false;  // --stats-passes: --stats plus the time of each drawing pass
    std::string screenshot;    // PNG path, written after `frames` frames
    int frames = 0;            // 0: run until closed (with a screenshot: 1)
    int width = 1280;
    int height = 720;
    float timeScale = 1.0f;
    std::string dataDir;  // empty: the default data folder
    // Stored settings written before the first scene, in order; a value that is a whole number
    // is stored as an integer.
    std::vector<std::pair<std::string, std::string>> settings;
    std::string inputScript;  // taps to play
    std::string movesOut;     // the moves played and the result
    std::string uiDump;       // the visible texts at exit
    bool exitOnEnd = false;   // quit two seconds after the end panel shows
    float maxSeconds = 0.0f;  // game time after which to quit; 0: no limit
    bool help = false;
};

// Throws std::invalid_argument with a message for the user on a bad or unknown argument.
GameOptions ParseGameOptions(const std::vector<std::string>& args);

const char* GameUsage();

}  // namespace Game
