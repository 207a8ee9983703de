#pragma once
// The application as a whole: quitting, and the data folder that holds the stored settings and
// the log (`--data-dir DIR`, else the environment variable KESTRIX_DATA_DIR, else the user's data
// folder).
#include <string>

namespace Platform {

struct Application {
    static void Quit();
    static bool QuitRequested();
    static void ResetQuit();

    // Whether the app is out of sight (minimised, in the background, the web page hidden); set by
    // the backend that knows. A game's clocks stand still meanwhile.
    static void SetInBackground(bool value);
    static bool InBackground();

    // Reads `--data-dir DIR` (or `--data-dir=DIR`) from the command line.
    static void ParseCommandLine(int argc, const char* const* argv);
    static void SetDataDir(const std::string& dir);
    // The data folder, created when missing.
    static std::string DataDir();
};

}  // namespace Platform
