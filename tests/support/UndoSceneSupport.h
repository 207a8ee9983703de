#pragma once
// What the plain and the animated undo fixtures do alike: the game's own advert service for each
// test, a press on a button where the screen shows it, and the requests to take back that do not
// come from the button on the screen.
#include <gtest/gtest.h>

#include <string>

#include "match/TakeBackButton.h"
#include "menus/AdvertManager.h"
#include "platform/ads/AdService.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/core/GameObject.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/Controls.h"

namespace UndoSupport {

// Each test starts from the game's default advert service unless it sets its own, and leaves
// none of its own behind.
class DefaultAdService {
  public:
    DefaultAdService() { Platform::AdService::SetInstance(nullptr); }
    ~DefaultAdService() { Platform::AdService::SetInstance(nullptr); }
    DefaultAdService(const DefaultAdService&) = delete;
    DefaultAdService& operator=(const DefaultAdService&) = delete;
};

// A press in the middle of the named button, then `framesAfter` frames. The press lands wherever
// the screen shows something there: on a hidden button it reaches what lies below instead.
inline void PressButton(Platform::HeadlessBackend& backend, const std::string& buttonName,
                        int framesAfter) {
    const Platform::GameObject* object = Platform::GameObject::Find(buttonName);
    ASSERT_NE(object, nullptr) << buttonName << " is not shown";
    const auto* button = object->GetComponent<Platform::Button>();
    ASSERT_NE(button, nullptr) << buttonName << " is no button";
    const Platform::Runtime& runtime = backend.GetRuntime();
    backend.Tap(button->ScreenRectFor(runtime.ScreenWidth(), runtime.ScreenHeight()).Center());
    backend.RunFrames(framesAfter);
}

// Presses that still arrive while the button is hidden: a script calling the button's action,
// the take-back a watched advert buys, a late advert's end.
inline void AskToTakeBackWithoutTheButton(Assets::Project::Kestrix::TakeBackButton& undo,
                                          Menus::AdvertManager& ads) {
    undo.Press();
    undo.TakeOneBack();
    ads.OnAdFinished("rewardedVideo", Platform::ShowResult::Finished);
}

}  // namespace UndoSupport
