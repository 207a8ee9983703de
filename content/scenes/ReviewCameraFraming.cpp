/*
 * Lays out the controls and places the camera anew when the screen's size or safe area changes.
 * Update watches for the change; Frame applies the control layout first, because the free part of
 * the screen depends on it, then searches for the shortest camera distance at which the chosen
 * points fit there. The direction vectors must have length one, since they are multiplied by that
 * distance.
 */
#include "content/scenes/ReviewCameraFraming.h"

#include <cmath>

#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/runtime/Runtime.h"

namespace Content {

using Platform::GameObject;

void ReviewCameraFraming::Update() {
    const Platform::Runtime& runtime = Platform::Runtime::Current();
    const Platform::SafeAreaInsets insets = Platform::SafeArea::Insets();
    const bool sameInsets = insets.top == shownInsets.top && insets.right == shownInsets.right &&
                            insets.bottom == shownInsets.bottom && insets.left == shownInsets.left;
    if (runtime.ScreenWidth() != shownWidth || runtime.ScreenHeight() != shownHeight || !sameInsets)
        Frame(runtime.ScreenWidth(), runtime.ScreenHeight());
}

void ReviewCameraFraming::Frame(int width, int height) {
    // Recorded before the checks below, so after an early return Update calls again only when
    // something changes.
    shownWidth = width;
    shownHeight = height;
    shownInsets = Platform::SafeArea::Insets();
    ScreenShapeLayout* shapes = layout.Get();
    GameObject* object = camera.Get();
    const Platform::Camera* lens =
        object != nullptr ? object->GetComponent<Platform::Camera>() : nullptr;
    if (shapes == nullptr || lens == nullptr || width <= 0 || height <= 0)
        return;
    shapes->Apply(width, height);
    const Platform::ScreenRect free = shapes->FreeRect(width, height);
    if (free.Size().x <= 0.0f || free.Size().y <= 0.0f)
        return;
    const std::vector<glm::vec3>& points =
        IsPhoneScreen(width, height) && !mustSeeOnPhones.empty() ? mustSeeOnPhones : mustSee;
    // On a phone the board has little room: seen more from above, its far squares keep
    // their width.
    const glm::vec3 direction =
        IsTallScreen(width, height) || IsPhoneScreen(width, height) ? tallDirection : wideDirection;
    Platform::Transform& t = object->GetTransform();
    const auto place = [&](float length) {
        glm::vec3 at = lookAt - direction * length;
        t.SetPosition(at);
        t.LookAt(at + direction);
        // Across the view until the board's outline is centred in the free part.
        const float perPixel = 2.0f * length * std::tan(glm::radians(lens->fieldOfView) * 0.5f) /
                               static_cast<float>(height);
        // `perPixel` is the world length of a pixel at distance `length`. Nearer and farther
        // points shift by other amounts, so one step does not centre the outline exactly and the
        // move is repeated.
        for (int step = 0; step < 6; ++step) {
            glm::vec2 low(1e9f), high(-1e9f);
            for (const glm::vec3& p : points) {
                const glm::vec2 s = glm::vec2(lens->WorldToScreenPoint(p, width, height));
                low = glm::min(low, s);
                high = glm::max(high, s);
            }
            const glm::vec2 off = (low + high) * 0.5f - free.Center();
            at += t.Right() * (off.x * perPixel) + t.Up() * (off.y * perPixel);
            t.SetPosition(at);
        }
        for (const glm::vec3& p : points) {
            const glm::vec3 s = lens->WorldToScreenPoint(p, width, height);
            if (s.z <= lens->nearClip || !free.Contains(glm::vec2(s)))
                return false;
        }
        return true;
    };
    // `far` is taken to fit and `near` not to; 30 halvings bring the 1995 units between them below
    // a thousandth.
    float near = 5.0f, far = 2000.0f;
    for (int i = 0; i < 30; ++i) {
        const float middle = 0.5f * (near + far);
        (place(middle) ? far : near) = middle;
    }
    // The last distance tried may be one that did not fit, so the camera is set once more, at
    // `far`: the shortest that did, or 2000 if none did.
    place(far);
}

}  // namespace Content
