#include "presentation/automation/InputScript.h"

#include <sstream>
#include <stdexcept>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/log/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/Controls.h"
#include "presentation/automation/SquareOnScreen.h"

namespace Assets::Project::Kestrix {

std::vector<ScriptedTap> ParseInputScript(std::istream& in) {
    std::vector<ScriptedTap> taps;
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        std::istringstream words(line);
        std::string first;
        if (!(words >> first) || first[0] == '#')
            continue;
        const auto bad = [&] {
            return std::invalid_argument("input script line " + std::to_string(number) + ": \"" +
                                         line + "\"");
        };
        ScriptedTap tap;
        std::string verb, target;
        try {
            std::size_t used = 0;
            tap.seconds = std::stod(first, &used);
            if (used != first.size() || tap.seconds < 0.0)
                throw bad();
        } catch (const std::logic_error&) {
            throw bad();
        }
        if (!(words >> verb >> target) || (verb != "tap" && verb != "press"))
            throw bad();
        std::string y;
        if (verb == "press") {
            tap.buttonName = target;
        } else if (words >> y) {
            try {
                tap.screenPoint = {std::stof(target), std::stof(y)};
            } catch (const std::logic_error&) {
                throw bad();
            }
        } else {
            try {
                tap.cellNumber = CellFromLabel(target);
            } catch (const std::invalid_argument&) {
                throw bad();
            }
        }
        std::string rest;
        if (words >> rest)
            throw bad();
        taps.push_back(tap);
    }
    return taps;
}

void InputScriptPlayer::Update() {
    if (Finished() || taps[nextTap].seconds > Platform::Time::GameTime())
        return;
    const ScriptedTap& tap = taps[nextTap++];
    if (!tap.buttonName.empty()) {
        Platform::GameObject* object = Platform::GameObject::Find(tap.buttonName);
        Platform::Button* button = object ? object->GetComponent<Platform::Button>() : nullptr;
        if (button == nullptr)
            Platform::Log::Write("input script: no button \"" + tap.buttonName + "\" is shown");
        else
            button->Click();
        return;
    }
    glm::vec2 point = tap.screenPoint;
    if (tap.cellNumber) {
        const auto seen = ScreenPointOfSquare(*tap.cellNumber);
        if (!seen) {
            Platform::Log::Write("input script: no camera sees the square; tap skipped");
            return;
        }
        point = *seen;
    }
    Platform::Runtime::Current().GetInput().InjectPress(point);
}

}  // namespace Assets::Project::Kestrix
