#pragma once
// The command line of the `kestrix` executable.
#include <optional>
#include <string>
#include <vector>

namespace Game {

struct GameOptions {
    std::string scene;  // empty: the default start scene
    bool headless = false;
    bool gles = false;
    bool stats = false;
    std::string screenshot;  // PNG path, written after `frames` frames
    int frames = 0;          // 0: run until closed (with a screenshot: 1)
    int width = 1280;
    int height = 720;
    float timeScale = 1.0f;
    std::string dataDir;  // empty: the default data folder
    bool help = false;
};

// Throws std::invalid_argument with a message for the user on a bad or unknown argument.
GameOptions ParseGameOptions(const std::vector<std::string>& args);

const char* GameUsage();

}  // namespace Game
