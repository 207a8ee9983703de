/*
 * Walks the object trees of the active and persistent scenes into a flat list of controls, and
 * answers each question from that list: what is drawn, what lies under a point, whether a modal
 * panel shows. Draw order is list order, so searches for the topmost control run backwards. The
 * queries refill one shared scratch list, so its contents last only until the next query.
 */
#include "platform/ui/UiSystem.h"

#include <algorithm>
#include <cstdio>

#include "platform/core/GameObject.h"
#include "platform/runtime/Runtime.h"

namespace Platform {

namespace {
// An inactive object drops its whole subtree, while a disabled control drops only itself: its
// children are still visited.
void Collect(const GameObject& object, std::vector<UiControl*>& out) {
    if (!object.ActiveSelf())
        return;
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        auto* control = dynamic_cast<UiControl*>(&object.ComponentAt(i));
        if (control != nullptr && control->IsVisible())
            out.push_back(control);
    }
    const Transform& t = object.GetTransform();
    for (std::size_t i = 0; i < t.ChildCount(); ++i)
        Collect(t.GetChild(i).GetGameObject(), out);
}

bool IsModal(const UiControl* control) {
    const auto* panel = dynamic_cast<const Panel*>(control);
    return panel != nullptr && panel->modal;
}

bool IsInside(const GameObject& object, const Transform& root) {
    for (const Transform* t = &object.GetTransform(); t != nullptr; t = t->Parent())
        if (t == &root)
            return true;
    return false;
}

}  // namespace

void UiSystem::CollectVisible(std::vector<UiControl*>& out) const {
    out.clear();
    Runtime& runtime = Runtime::Current();
    for (Scene* scene : {&runtime.ActiveScene(), &runtime.PersistentScene()})
        for (std::size_t i = 0; i < scene->RootCount(); ++i)
            Collect(scene->GetRoot(i), out);
    // The search from the back finds the modal panel drawn last; one in the persistent scene
    // therefore wins over one in the active scene.
    const auto modal = std::find_if(out.rbegin(), out.rend(), IsModal);
    if (modal == out.rend())
        return;
    const Transform& root = (*modal)->GetTransform();
    std::erase_if(out, [&root](const UiControl* c) { return !IsInside(c->GetGameObject(), root); });
}

// The modal filter keeps the panel itself, because IsInside starts at the control's own transform,
// so the panel is still there to be found.
bool UiSystem::ModalShown() {
    CollectVisible(scratch);
    return std::any_of(scratch.begin(), scratch.end(), IsModal);
}

UiControl* UiSystem::InteractiveControlAt(const glm::vec2& point) {
    CollectVisible(scratch);
    const Runtime& runtime = Runtime::Current();
    // Controls that take no presses are passed over, so a text drawn on top of a button does not
    // swallow the button's press.
    for (auto it = scratch.rbegin(); it != scratch.rend(); ++it) {
        UiControl* c = *it;
        if (c->IsInteractive() &&
            c->ScreenRectFor(runtime.ScreenWidth(), runtime.ScreenHeight()).Contains(point))
            return c;
    }
    return nullptr;
}

void UiSystem::RoutePointer(InputState& input) {
    if (!input.Current().pressedThisFrame)
        return;
    // Here a backend delivers the clicks, so the only job left is to keep presses from the scene
    // behind a modal panel.
    if (!routePresses) {
        if (ModalShown())
            input.ConsumePress();
        return;
    }
    UiControl* control = InteractiveControlAt(input.Current().position);
    if (control == nullptr) {
        if (ModalShown())
            input.ConsumePress();
        return;
    }
    // Consumed first, and the control is not touched after Press, since a click listener may load
    // a scene that destroys it.
    input.ConsumePress();
    control->Press(input.Current().position);
}

std::string UiSystem::Dump() {
    CollectVisible(scratch);
    const Runtime& runtime = Runtime::Current();
    std::string out;
    for (const UiControl* c : scratch) {
        const ScreenRect r = c->ScreenRectFor(runtime.ScreenWidth(), runtime.ScreenHeight());
        char line[160];
        std::snprintf(line, sizeof line, "%s \"%s\" [%.0f,%.0f %.0fx%.0f] ",
                      ControlKindName(c->Kind()), c->GetGameObject().Name().c_str(),
                      static_cast<double>(r.min.x), static_cast<double>(r.min.y),
                      static_cast<double>(r.Size().x), static_cast<double>(r.Size().y));
        // The text is appended outside the fixed buffer, so a long one is not cut at its 159
        // characters.
        out += line;
        out += c->DisplayText();
        out += '\n';
    }
    return out;
}

}  // namespace Platform
