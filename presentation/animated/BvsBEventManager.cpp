/*
 * Connects the board input base class to the controller on the GameController object. Start looks
 * it up once, and the overrides then forward the selected square and the target square to it.
 * Without a controller no person input is reported and both forwarding calls do nothing.
 */
#include "presentation/animated/BvsBEventManager.h"

#include "match/BvsBGamecontroll.h"
#include "platform/core/GameObject.h"

using Assets::Project::Kestrix::BvsBGamecontroll;

void BvsBEventManager::Start() {
    if (Platform::GameObject* object = Platform::GameObject::Find("GameController"))
        gc = object->GetComponent<BvsBGamecontroll>();
}

Assets::Project::Kestrix::MatchController* BvsBEventManager::Match() const {
    return gc.Get();
}

bool BvsBEventManager::TakesPersonInput() const {
    const BvsBGamecontroll* controller = gc.Get();
    return controller != nullptr && controller->TakesPersonInput();
}

void BvsBEventManager::SelectCell(int sq120) {
    if (BvsBGamecontroll* controller = gc.Get())
        controller->SelectPiece(sq120);
}

void BvsBEventManager::PlayToCell(int sq120) {
    if (BvsBGamecontroll* controller = gc.Get())
        controller->DoMove(sq120);
}
