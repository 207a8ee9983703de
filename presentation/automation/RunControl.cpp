/*
 * Compares game time with two deadlines on each Update: the time limit, which is tested first and
 * needs no exitOnEnd, and two seconds after the first Update that finds the match over.
 */
#include "presentation/automation/RunControl.h"

#include "match/MatchController.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace Assets::Project::Kestrix {

void RunControl::Update() {
    const double now = Platform::Time::GameTime();
    if (maxSeconds && now >= *maxSeconds) {
        Platform::Application::Quit();
        return;
    }
    if (!exitOnEnd)
        return;
    // Once set, the time is kept and the controller is no longer looked up: an end seen at 10.0
    // quits at 12.0 or later.
    if (!endSeenAt) {
        const Platform::GameObject* object = Platform::GameObject::Find("GameController");
        const auto* controller = object ? object->GetComponent<MatchController>() : nullptr;
        if (controller != nullptr && controller->IsOver())
            endSeenAt = now;
    } else if (now >= *endSeenAt + 2.0) {
        Platform::Application::Quit();
    }
}

}  // namespace Assets::Project::Kestrix
