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
    // Written in order; a value that is a whole number is stored as an integer. A key the game
    // never reads is a warning naming the known keys, and is not stored.
    std::vector<std::pair<std::string, std::string>> settings;
    std::string inputScript;
    std::string movesOut;
    bool moveTimes = false;  // each recorded move followed by its game time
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

// The keys of the stored settings the game reads.
const std::vector<std::string>& KnownSettingKeys();
// The settings whose keys are known; each other one is a warning that names the known keys.
std::vector<std::pair<std::string, std::string>> KnownSettingsOnly(
    const std::vector<std::pair<std::string, std::string>>& settings);

}  // namespace Assets::Project::Kestrix
