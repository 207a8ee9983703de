#pragma once
// Sets up a scripted or automatic run of the game in the current runtime: stored settings
// written first, taps played from a script, moves and result recorded, the run ended at the end
// of the game or after some game time, and the visible texts written out when it is over.
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Object.h"

namespace Assets::Project::Kestrix {

class MoveRecorder;

struct ScriptedRunOptions {
    // Written in order; a value that is a whole number is stored as an integer.
    std::vector<std::pair<std::string, std::string>> settings;
    std::string inputScript;
    std::string movesOut;
    std::string uiDump;
    bool exitOnEnd = false;
    double maxSeconds = 0.0;  // 0: no limit
};

class ScriptedRun {
  public:
    // Throws std::invalid_argument (bad script, unreadable file) or std::runtime_error (a file
    // that cannot be written).
    explicit ScriptedRun(const ScriptedRunOptions& options);
    // Completes the record of moves and writes the text dump; call while the runtime still lives.
    void Finish();

  private:
    ScriptedRunOptions options;
    Platform::Ref<MoveRecorder> recorder;
};

// Stores one setting as `--set KEY=VALUE` gives it.
void StoreSetting(const std::string& key, const std::string& value);

}  // namespace Assets::Project::Kestrix
