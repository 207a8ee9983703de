/*
 * Runs one component callback and turns an exception of any type into an error line, a disabled
 * component and a false result.
 */
#include "platform/runtime/GuardedCall.h"

#include <exception>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/log/Log.h"

namespace Platform {

namespace {
void Disable(Component& component, const char* phase, const std::string& what) {
    Log::Error(component.GetGameObject().Name() + ": " + phase + " failed: " + what +
               "; the component is disabled");
    // The component stays registered; the runtime's loops pass over it because they ask
    // IsActiveAndEnabled first.
    component.SetEnabled(false);
}
}  // namespace

bool CallGuarded(Component& component, void (Component::*call)(), const char* phase) {
    try {
        (component.*call)();
        return true;
    } catch (const std::exception& e) {
        Disable(component, phase, e.what());
    } catch (...) {
        Disable(component, phase, "an unknown error");
    }
    return false;
}

}  // namespace Platform
