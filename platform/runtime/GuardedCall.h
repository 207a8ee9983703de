#pragma once
// One lifecycle call of a component that cannot end the game: an exception it throws is logged
// with the object's name and the component is disabled; every other component goes on.
namespace Platform {

class Component;

// `phase` names the call in the log line ("Awake", "Update", ...). False when it threw.
bool CallGuarded(Component& component, void (Component::*call)(), const char* phase);

}  // namespace Platform
