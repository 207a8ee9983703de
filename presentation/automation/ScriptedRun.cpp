#include "presentation/automation/ScriptedRun.h"

#include <charconv>
#include <fstream>
#include <stdexcept>

#include "platform/core/GameObject.h"
#include "platform/settings/PlayerPrefs.h"
#include "presentation/automation/DefaultMatch.h"
#include "presentation/automation/InputScript.h"
#include "presentation/automation/MoveRecorder.h"
#include "presentation/automation/RunControl.h"
#include "presentation/automation/UiDump.h"

namespace Assets::Project::Kestrix {

void StoreSetting(const std::string& key, const std::string& value) {
    std::int32_t number = 0;
    const char* end = value.data() + value.size();
    const auto [ptr, ec] = std::from_chars(value.data(), end, number);
    if (!value.empty() && ec == std::errc() && ptr == end)
        Platform::PlayerPrefs::SetInt(key, number);
    else
        Platform::PlayerPrefs::SetString(key, value);
}

ScriptedRun::ScriptedRun(const ScriptedRunOptions& runOptions) : options(runOptions) {
    if (options.defaultMatch)
        StoreDefaultMatchSettings();
    for (const auto& [key, value] : options.settings)
        StoreSetting(key, value);

    Platform::GameObject& automation = Platform::GameObject::Create("Scripted run");
    Platform::DontDestroyOnLoad(automation);
    if (!options.inputScript.empty())
        automation.AddComponent<InputScriptPlayer>().taps = ReadInputScript(options.inputScript);
    if (!options.movesOut.empty()) {
        auto& moves = automation.AddComponent<MoveRecorder>();
        moves.Open(options.movesOut);
        recorder = moves;
    }
    auto& control = automation.AddComponent<RunControl>();
    control.exitOnEnd = options.exitOnEnd;
    if (options.maxSeconds > 0.0)
        control.maxSeconds = options.maxSeconds;
}

void ScriptedRun::Finish() {
    if (MoveRecorder* moves = recorder.Get())
        moves->Close();
    if (!options.uiDump.empty()) {
        std::ofstream out(options.uiDump, std::ios::trunc);
        if (!out)
            throw std::runtime_error("cannot write " + options.uiDump);
        WriteVisibleTexts(out);
    }
}

}  // namespace Assets::Project::Kestrix
