/*
 * Reads a text script of timed user actions and plays it into the running game. Parsing is strict
 * and happens up front: a malformed line throws with its number and text, so the player only gets
 * well-formed steps. The player then performs at most one step per frame, in file order, once a
 * shown screen has started its clock. Taps and back go through the input system, whereas press,
 * type and choose find a visible control by name and act on it directly. Problems met while
 * playing are logged as warnings and the script goes on.
 */
#include "presentation/automation/InputScript.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/log/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Scene.h"
#include "platform/ui/Controls.h"
#include "platform/ui/UiSystem.h"
#include "presentation/automation/SquareOnScreen.h"

namespace Assets::Project::Kestrix {

namespace {

using Verb = ScriptedTap::Verb;

// Verbs match exactly, in lower case; the parser turns an empty result into a bad-line error.
std::optional<Verb> VerbOf(const std::string& word) {
    if (word == "tap")
        return Verb::Tap;
    if (word == "press")
        return Verb::Press;
    if (word == "type")
        return Verb::Type;
    if (word == "choose")
        return Verb::Choose;
    if (word == "back")
        return Verb::Back;
    return std::nullopt;
}

// The rest of the line after the words read so far, without the blanks that separate it from
// them (and without the carriage return of a file written on Windows).
std::string RestOfLine(std::istringstream& words) {
    std::string rest;
    std::getline(words, rest);
    // Only leading blanks go, so blanks inside or after the text are typed too. A line with
    // nothing after the target gives an empty text, which is allowed and empties the field.
    const std::size_t start = rest.find_first_not_of(" \t");
    rest = start == std::string::npos ? std::string() : rest.substr(start);
    if (!rest.empty() && rest.back() == '\r')
        rest.pop_back();
    return rest;
}

// Whether `object` is named by the last part of `path` and its ancestors by the parts before.
bool MatchesPath(const Platform::GameObject& object, const std::string& path) {
    std::vector<std::string> parts;
    std::istringstream in(path);
    for (std::string part; std::getline(in, part, '/');)
        parts.push_back(part);
    const Platform::GameObject* current = &object;
    // Walks from the last part upwards, one direct parent per part: "Panel/Ok" matches an Ok whose
    // parent is Panel, but not one with another object in between. The path need not start at the
    // root.
    for (auto part = parts.rbegin(); part != parts.rend(); ++part) {
        if (current == nullptr || current->Name() != *part)
            return false;
        const Platform::Transform* parent = current->GetTransform().Parent();
        current = parent == nullptr ? nullptr : &parent->GetGameObject();
    }
    // An empty path has no parts, and without this check it would match every object.
    return !parts.empty();
}

}  // namespace

std::vector<ScriptedTap> ParseInputScript(std::istream& in) {
    std::vector<ScriptedTap> taps;
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        // Counted before blank and comment lines are skipped, so the number in an error is the one
        // an editor shows.
        ++number;
        std::istringstream words(line);
        std::string first;
        if (!(words >> first) || first[0] == '#')
            continue;
        // Builds the exception but leaves the throwing to the caller.
        const auto bad = [&] {
            return std::invalid_argument("input script line " + std::to_string(number) + ": \"" +
                                         line + "\"");
        };
        ScriptedTap tap;
        try {
            std::size_t used = 0;
            tap.seconds = std::stod(first, &used);
            // stod stops at the first character it cannot use, so "1.5s" reads 3 of 4 characters
            // and is rejected here. It also accepts "inf" and "nan", which the finite check
            // catches.
            if (used != first.size() || !std::isfinite(tap.seconds) || tap.seconds < 0.0)
                throw bad();
        } catch (const std::logic_error&) {
            throw bad();
        }
        std::string verbWord, target;
        if (!(words >> verbWord))
            throw bad();
        const auto verb = VerbOf(verbWord);
        if (!verb)
            throw bad();
        tap.verb = *verb;
        std::string rest;
        // Back is the one verb without a target, so it is finished before a target is demanded.
        if (tap.verb == Verb::Back) {
            if (words >> rest)
                throw bad();
            taps.push_back(tap);
            continue;
        }
        if (!(words >> target))
            throw bad();
        switch (tap.verb) {
            case Verb::Tap: {
                std::string y;
                // A second word decides the form: two words are a screen point in x and y, a
                // single one is a square's label.
                if (words >> y) {
                    try {
                        tap.screenPoint = {std::stof(target), std::stof(y)};
                    } catch (const std::logic_error&) {
                        throw bad();
                    }
                    if (!std::isfinite(tap.screenPoint.x) || !std::isfinite(tap.screenPoint.y))
                        throw bad();
                } else {
                    try {
                        tap.cellNumber = CellFromLabel(target);
                    } catch (const std::invalid_argument&) {
                        throw bad();
                    }
                }
                if (words >> rest)
                    throw bad();
                break;
            }
            case Verb::Press:
                tap.target = target;
                if (words >> rest)
                    throw bad();
                break;
            case Verb::Type:
                tap.target = target;
                tap.text = RestOfLine(words);
                break;
            case Verb::Choose: {
                tap.target = target;
                std::string option;
                // Exactly one option must follow, so a target name containing blanks cannot be
                // used here.
                if (!(words >> option) || (words >> rest))
                    throw bad();
                try {
                    std::size_t used = 0;
                    tap.option = std::stoi(option, &used);
                    // The upper limit depends on the list on screen and is checked when the step
                    // is played.
                    if (used != option.size() || tap.option < 0)
                        throw bad();
                } catch (const std::logic_error&) {
                    throw bad();
                }
                break;
            }
            case Verb::Back:
                break;
        }
        // Steps keep their file order and are not sorted by time; one with an earlier time than
        // its predecessor waits for it and then runs on a following frame.
        taps.push_back(tap);
    }
    return taps;
}

std::vector<ScriptedTap> ReadInputScript(const std::string& path) {
    std::error_code error;
    // Some systems let a folder be opened as a stream that yields no lines, which would pass for
    // an empty script. The error_code overload does not throw, so a missing path goes on to the
    // open check below.
    if (std::filesystem::is_directory(path, error))
        throw std::invalid_argument("the input script " + path + " is a folder, not a file");
    std::ifstream in(path);
    if (!in)
        throw std::invalid_argument("cannot read the input script " + path);
    return ParseInputScript(in);
}

Platform::UiControl* FindVisibleControl(const std::string& path, std::string& problem) {
    // Returns a control only if exactly one matches. `problem` is written only when the result is
    // null, so callers test the pointer first.
    std::vector<Platform::UiControl*> visible;
    Platform::Runtime::Current().Ui().CollectVisible(visible);
    Platform::UiControl* found = nullptr;
    for (Platform::UiControl* control : visible) {
        // A card's picture or a caption may share a name with the control that acts.
        if (!control->IsInteractive() || !MatchesPath(control->GetGameObject(), path))
            continue;
        if (found != nullptr) {
            // Refusing is better than taking the first match, which would depend on the order of
            // collection.
            problem = "two visible controls are named \"" + path + "\"; name a parent too";
            return nullptr;
        }
        found = control;
    }
    if (found == nullptr)
        problem = "no visible control that can be used is named \"" + path + "\"";
    return found;
}

void InputScriptPlayer::Update() {
    // Also guards the taps[nextTap] accesses below against running past the end.
    if (Finished())
        return;
    // Steps act on a screen a person could use: the first scene, and each scene loaded since,
    // has been run and drawn once. The script's times count from the first such screen.
    const Platform::Scene& scene = Platform::Runtime::Current().ActiveScene();
    if (scene.RootCount() == 0 || !scene.HasBeenShown(Platform::Time::FrameCount()))
        return;
    if (!clockStarted) {
        clockStarted = true;
        startedAt = Platform::Time::GameTime();
    }
    // Times are relative to the clock's start: if it started at game time 1.5, a step at 3 s runs
    // on the first ready frame from 4.5 on. Steps that fell due during a load follow one per
    // frame.
    if (taps[nextTap].seconds > Platform::Time::GameTime() - startedAt)
        return;
    // The index moves on before the step acts, so a skipped or refused step is not tried again.
    const ScriptedTap& step = taps[nextTap++];
    if (step.verb == Verb::Tap)
        Tap(step);
    else if (step.verb == Verb::Back)
        Platform::Runtime::Current().GetInput().PressBack();
    else
        ActOnControl(step);
}

void InputScriptPlayer::Tap(const ScriptedTap& tap) {
    glm::vec2 point = tap.screenPoint;
    if (tap.cellNumber) {
        // The square is projected when the tap is played, not when the script is read, so the
        // point fits the view of that moment.
        const auto seen = ScreenPointOfSquare(*tap.cellNumber);
        if (!seen) {
            Platform::Log::Warning("input script: no camera sees the square; tap skipped");
            return;
        }
        point = *seen;
    }
    Platform::Runtime::Current().GetInput().InjectPress(point);
}

void InputScriptPlayer::ActOnControl(const ScriptedTap& step) {
    // A warning, so it shows on the terminal too: the script did not do what it says.
    const auto refuse = [&](const std::string& why) {
        Platform::Log::Warning("input script error at " + std::to_string(step.seconds) +
                               " s: " + why);
    };
    std::string problem;
    Platform::UiControl* control = FindVisibleControl(step.target, problem);
    if (control == nullptr)
        return refuse(problem);
    switch (step.verb) {
        case Verb::Press: {
            const Platform::Runtime& runtime = Platform::Runtime::Current();
            // Pressed at the centre of its rectangle for the current screen size, so the script
            // needs no coordinates.
            control->Press(
                control->ScreenRectFor(runtime.ScreenWidth(), runtime.ScreenHeight()).Center());
            return;
        }
        case Verb::Type: {
            auto* field = dynamic_cast<Platform::InputField*>(control);
            if (field == nullptr)
                return refuse("\"" + step.target + "\" is not a text field");
            field->SetText(step.text);
            // The end-of-edit event is raised here explicitly, with the text read back from the
            // field rather than taken from the script.
            field->onEndEdit.Invoke(field->TextValue());
            return;
        }
        case Verb::Choose: {
            auto* list = dynamic_cast<Platform::Dropdown*>(control);
            if (list == nullptr)
                return refuse("\"" + step.target + "\" is not a drop-down list");
            // Options count from 0: a list of three takes 0 to 2, and 3 is refused.
            if (step.option >= static_cast<int>(list->Options().size()))
                return refuse("\"" + step.target + "\" has no option " +
                              std::to_string(step.option));
            list->SetValue(step.option);
            return;
        }
        // Update sends these two verbs elsewhere; they are listed so that the switch covers each
        // verb.
        case Verb::Tap:
        case Verb::Back:
            return;
    }
}

}  // namespace Assets::Project::Kestrix
