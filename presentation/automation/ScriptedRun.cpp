/*
 * Builds a run from its options and completes it at the end. The constructor stores the settings
 * that pass KnownSettingsOnly, then puts the script player, move recorder and run control on one
 * object that outlives scene loads. Finish closes the recorder, then writes the visible texts.
 */
#include "presentation/automation/ScriptedRun.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <fstream>
#include <stdexcept>

#include "match/StoredKeys.h"
#include "platform/core/GameObject.h"
#include "platform/log/Log.h"
#include "platform/settings/PlayerPrefs.h"
#include "presentation/automation/InputScript.h"
#include "presentation/automation/MoveRecorder.h"
#include "presentation/automation/RunControl.h"
#include "presentation/automation/UiDump.h"

namespace Assets::Project::Kestrix {

// Stores the key as given, without the check that KnownSettingsOnly makes.
void StoreSetting(const std::string& key, const std::string& value) {
    Platform::PlayerPrefs::SetMany({{key, value}});
}

const std::vector<std::string>& KnownSettingKeys() {
    return StoredKeys::AllKeys();
}

std::vector<std::pair<std::string, std::string>> KnownSettingsOnly(
    const std::vector<std::pair<std::string, std::string>>& settings) {
    const auto& known = KnownSettingKeys();
    std::vector<std::pair<std::string, std::string>> kept;
    for (const auto& setting : settings) {
        if (std::find(known.begin(), known.end(), setting.first) != known.end()) {
            // Order and repeated keys are kept as given.
            kept.push_back(setting);
            continue;
        }
        std::string names;
        for (const std::string& key : known)
            names += (names.empty() ? "" : ", ") + key;
        Platform::Log::Warning("--set " + setting.first +
                               ": no setting of that name (keys are compared exactly), so it is "
                               "not stored; the settings are " +
                               names);
    }
    return kept;
}

ScriptedRun::ScriptedRun(const ScriptedRunOptions& runOptions) : options(runOptions) {
    // Happens before any file is opened, so the settings stay stored even when a script or output
    // file then makes the constructor throw.
    Platform::PlayerPrefs::SetMany(KnownSettingsOnly(options.settings));

    Platform::GameObject& automation = Platform::GameObject::Create("Scripted run");
    Platform::DontDestroyOnLoad(automation);
    if (!options.inputScript.empty())
        automation.AddComponent<InputScriptPlayer>().taps = ReadInputScript(options.inputScript);
    if (!options.movesOut.empty()) {
        auto& moves = automation.AddComponent<MoveRecorder>();
        moves.withGameTimes = options.moveTimes;
        moves.Open(options.movesOut);
        recorder = moves;
    }
    auto& control = automation.AddComponent<RunControl>();
    control.exitOnEnd = options.exitOnEnd;
    // With 0 or less the limit stays empty.
    if (options.maxSeconds > 0.0)
        control.maxSeconds = options.maxSeconds;
}

void ScriptedRun::Finish() {
    // Close may throw, and then no text dump is written.
    if (MoveRecorder* moves = recorder.Get())
        moves->Close();
    if (!options.uiDump.empty()) {
        // Cleared so that an earlier error is not blamed on this file.
        errno = 0;
        std::ofstream out(options.uiDump, std::ios::trunc);
        if (out) {
            WriteVisibleTexts(out);
            // Flushing brings out write errors still held back by the buffer.
            out.flush();
            if (out)
                out.close();
        }
        if (out.fail()) {
            // Copied before the message is built, as building it may change errno. It can still be
            // 0, since streams need not set it.
            const int error = errno;
            throw std::runtime_error("cannot write " + options.uiDump + ": " +
                                     (error != 0 ? std::strerror(error) : "write failed"));
        }
    }
}

}  // namespace Assets::Project::Kestrix
