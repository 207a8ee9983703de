/*
 * Decides when the two hold-back flags fall. An arrival clears `Pause` directly if the spawner
 * reports nobody busy; otherwise it leaves a pending mark that Update polls each frame. `botmove`
 * changes through the setter or through coroutines that wait two seconds.
 */
#include "presentation/animated/MoveReadiness.h"

#include "platform/core/GameObject.h"
#include "platform/log/Log.h"
#include "presentation/animated/AnimatedSpawner.h"

namespace Assets::Project::Kestrix {

void MoveReadiness::Start() {
    if (Platform::GameObject* object = Platform::GameObject::Find("Spawner"))
        spawner = object->GetComponent<AnimatedSpawner>();
}

bool MoveReadiness::NoCharacterBusy() {
    const AnimatedSpawner* pieces = spawner.Get();
    // Without a spawner nobody counts as busy, so `Pause` cannot get stuck.
    return pieces == nullptr || !pieces->AnyCharacterBusy();
}

void MoveReadiness::ArrivalSeen() {
    if (!Pause)
        return;
    if (NoCharacterBusy())
        Pause = false;
    else
        pauseClearPending = true;
}

void MoveReadiness::ClearBotmoveNowAndLater() {
    botmove = false;
    // Started waits are not cancelled by later calls: clearing at 0 s and setting at 1 s gives
    // false at 2 s, true at 3 s.
    StartRoutine(ClearBotmoveLater());
}

void MoveReadiness::SetBotmoveInTwoSeconds() {
    StartRoutine(SetBotmoveLater());
}

Platform::Routine MoveReadiness::ClearBotmoveLater() {
    co_await Platform::WaitForSeconds{2.0f};
    botmove = false;
}

Platform::Routine MoveReadiness::SetBotmoveLater() {
    co_await Platform::WaitForSeconds{2.0f};
    botmove = true;
}

void MoveReadiness::Update() {
    if (pauseClearPending && NoCharacterBusy()) {
        pauseClearPending = false;
        Pause = false;
    }
    // Once per clearing, not every frame: the log is a file, and a line per frame would bury it.
    if (!botmove && !botmoveWasClear)
        Platform::Log::Write("pppp");
    botmoveWasClear = !botmove;
}

}  // namespace Assets::Project::Kestrix
