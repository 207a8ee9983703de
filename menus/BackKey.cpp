/*
 * Polls the back key each frame and turns a press into a click on a listed menu button, or into
 * opening and closing the leave panel in a game.
 */
#include "menus/BackKey.h"

#include <algorithm>

#include "platform/input/Input.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Controls.h"
#include "platform/ui/UiSystem.h"

namespace Menus {

void MenuBackKey::Update() {
    if (!Platform::Input::GetBackDown())
        return;
    std::vector<Platform::UiControl*> visible;
    Platform::Runtime::Current().Ui().CollectVisible(visible);
    // The last one drawn is on top: the screen the person is looking at.
    for (auto it = visible.rbegin(); it != visible.rend(); ++it) {
        auto* button = dynamic_cast<Platform::Button*>(*it);
        // A back button that is not interactive is passed over, and the search goes on to those
        // drawn beneath it.
        if (button == nullptr || !button->IsInteractive())
            continue;
        const std::string& name = button->GetGameObject().Name();
        if (std::find(backButtonNames.begin(), backButtonNames.end(), name) ==
            backButtonNames.end())
            continue;
        // Used up before the click runs its handlers; a press that matches no button is left
        // unused.
        Platform::Input::UseBack();
        button->Click();
        return;
    }
}

void LeaveGameOnBack::Update() {
    if (!Platform::Input::GetBackDown())
        return;
    Platform::Input::UseBack();
    // The panel's own active flag is the only state, so the key stays in step however the panel
    // was closed.
    const Platform::GameObject* shown = panel.Get();
    if (shown != nullptr && shown->ActiveSelf())
        Stay();
    else
        Ask();
}

void LeaveGameOnBack::Ask() {
    if (Platform::GameObject* p = panel.Get())
        p->SetActive(true);
}

void LeaveGameOnBack::Leave() {
    Platform::SceneManager::LoadScene("MainMenu");
}

void LeaveGameOnBack::Stay() {
    if (Platform::GameObject* p = panel.Get())
        p->SetActive(false);
}

}  // namespace Menus
