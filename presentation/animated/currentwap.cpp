/*
 * Holds and releases the two flags that computer moves wait for. ArrivalSeen may leave the
 * clearing of `Pause` to Update, which checks again each frame until no character is busy.
 */
#include "presentation/animated/currentwap.h"

#include "platform/core/GameObject.h"
#include "platform/log/Log.h"
#include "presentation/animated/AnimatedSpawner.h"

void currentwap::Start() {
    if (Platform::GameObject* object = Platform::GameObject::Find("Spawner"))
        spawner = object->GetComponent<Assets::Project::Kestrix::AnimatedSpawner>();
}

bool currentwap::NoCharacterBusy() {
    // Without a spawner nobody counts as busy, so `Pause` can still clear.
    const Assets::Project::Kestrix::AnimatedSpawner* pieces = spawner.Get();
    return pieces == nullptr || !pieces->AnyCharacterBusy();
}

void currentwap::ArrivalSeen() {
    if (!Pause)
        return;
    if (NoCharacterBusy())
        Pause = false;
    else
        pauseClearPending = true;
}

void currentwap::settoffbotmove() {
    botmove = false;
    // The second clear also catches a pending setonbotmove: with the set asked for at 0 s and the
    // clear at 1 s, the flag rises at 2 and falls at 3.
    StartRoutine(ClearBotmoveLater());
}

void currentwap::setonbotmove() {
    StartRoutine(SetBotmoveLater());
}

Platform::Routine currentwap::ClearBotmoveLater() {
    co_await Platform::WaitForSeconds{2.0f};
    botmove = false;
}

Platform::Routine currentwap::SetBotmoveLater() {
    co_await Platform::WaitForSeconds{2.0f};
    botmove = true;
}

void currentwap::Update() {
    if (pauseClearPending && NoCharacterBusy()) {
        pauseClearPending = false;
        Pause = false;
    }
    // Once per clearing, not every frame: the log is a file, and a line per frame would bury it.
    if (!botmove && !botmoveWasClear)
        Platform::Log::Write("pppp");
    botmoveWasClear = !botmove;
}
