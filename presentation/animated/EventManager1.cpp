/*
 * Finds the match controller once in Start and forwards the selected square and the target square
 * to it. Without a controller, person input is refused and both forwarding calls do nothing.
 */
#include "presentation/animated/EventManager1.h"

#include "platform/core/GameObject.h"

using Assets::Project::Kestrix::GameController1;

void EventManager1::Start() {
    if (Platform::GameObject* object = Platform::GameObject::Find("GameController"))
        gc = object->GetComponent<GameController1>();
}

bool EventManager1::TakesPersonInput() const {
    const GameController1* controller = gc.Get();
    return controller != nullptr && controller->TakesPersonInput();
}

void EventManager1::SelectCell(int sq120) {
    if (GameController1* controller = gc.Get())
        controller->SelectPiece(sq120);
}

void EventManager1::PlayToCell(int sq120) {
    if (GameController1* controller = gc.Get())
        controller->DoMove(sq120);
}
