#pragma once
// A scripted sequence of touches and control actions, played at given game times, one per frame:
//   SECONDS tap SQUARE         the point where the camera sees that square
//   SECONDS tap X Y            a screen point (pixels, origin bottom-left)
//   SECONDS press NAME         a click on the visible, usable control whose object is NAME
//   SECONDS type NAME TEXT...  the text of input field NAME becomes the rest of the line (may be
//                              empty), as when a person types it and leaves the field
//   SECONDS choose NAME N      option N (from 0) of the drop-down list NAME is selected
//   SECONDS back               the back key (Escape, a phone's back key) is pressed
// NAME may be a path "Parent/NAME" (or longer) when two visible controls share a name. Taps go
// through the same pointer path as a real touch. Empty lines and lines starting with # are
// skipped. Times count from the first screen that can be used (the first scene run and drawn
// once); after a scene load the next step waits until the new scene is drawn too. A control that
// is not visible when its time comes is a warning, not a failure.
#include <istream>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Component.h"

namespace Platform {
class UiControl;
}

namespace Assets::Project::Kestrix {

struct ScriptedTap {
    enum class Verb { Tap, Press, Type, Choose, Back };
    double seconds = 0.0;
    Verb verb = Verb::Tap;
    std::optional<int> cellNumber;  // tap: a square, or
    glm::vec2 screenPoint{0.0f};    // tap: a screen point
    std::string target;             // press, type, choose: the control's name or path
    std::string text;               // type: the new text
    int option = 0;                 // choose: the option
};

// std::invalid_argument naming the line for anything else, a time that is not a finite number of
// seconds >= 0 among it.
std::vector<ScriptedTap> ParseInputScript(std::istream& in);
// The same, from a file; std::invalid_argument when it cannot be read (a folder among others).
std::vector<ScriptedTap> ReadInputScript(const std::string& path);

// The one visible control that can be used (a button, list, field or slider that takes input)
// named by `path` ("NAME", or "Parent/NAME" with as many ancestors as needed); nothing when none
// or more than one fits, with `problem` saying which.
Platform::UiControl* FindVisibleControl(const std::string& path, std::string& problem);

// Plays the script's steps once their time has come, one step per frame.
class InputScriptPlayer : public Platform::Component {
  public:
    std::vector<ScriptedTap> taps;

    void Update() override;
    bool Finished() const { return nextTap >= taps.size(); }

  private:
    void Tap(const ScriptedTap& tap);
    void ActOnControl(const ScriptedTap& step);

    std::size_t nextTap = 0;
    bool clockStarted = false;
    double startedAt = 0.0;  // game time when the first scene could be used
};

}  // namespace Assets::Project::Kestrix
