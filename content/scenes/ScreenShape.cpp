/*
 * Reacts to a change of screen size in a fixed order: place the controls for the tall or wide
 * shape, measure the rectangle they leave free, then move each camera until the required points
 * project into it. The controls are looked up by path once and remembered. A camera's distance is
 * found by trial, by moving the real camera and projecting the points, so its transform changes
 * during the search and has to be set again afterwards.
 */
#include "content/scenes/ScreenShape.h"

#include <algorithm>

#include "menus/CameraControls.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/runtime/Runtime.h"

namespace Content {

namespace {

using Platform::GameObject;
using Platform::ScreenRect;

// Depth first: a child is tested before its descendants, and a whole branch before the next
// sibling. With duplicate names the first in that order wins. The root itself is never tested.
GameObject* FindBelow(GameObject& root, const std::string& name) {
    const Platform::Transform& t = root.GetTransform();
    for (std::size_t i = 0; i < t.ChildCount(); ++i) {
        GameObject& child = t.GetChild(i).GetGameObject();
        if (child.Name() == name)
            return &child;
        if (GameObject* deeper = FindBelow(child, name))
            return deeper;
    }
    return nullptr;
}

// "A/B/C": C below B below A below the root, hidden objects included.
GameObject* FindPath(GameObject& root, const std::string& path) {
    GameObject* at = &root;
    std::size_t start = 0;
    // For "Panel/Close" the first round finds "Panel" and moves start to 6, the second finds
    // "Close" and stops. A part may lie at any depth below the one before it; a part not found
    // ends the walk with null.
    while (at != nullptr && start <= path.size()) {
        const std::size_t slash = path.find('/', start);
        const std::string part =
            path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        at = FindBelow(*at, part);
        if (slash == std::string::npos)
            break;
        start = slash + 1;
    }
    return at;
}

// The point the camera's view meets the board plane, or the origin when it looks above it.
glm::vec3 GroundPoint(const Platform::Transform& t) {
    const glm::vec3 from = t.Position();
    const glm::vec3 forward = t.Forward();
    // A level or rising view never meets the plane ahead, and a nearly level one would divide by
    // almost zero.
    if (forward.y > -1e-3f)
        return glm::vec3(0.0f);
    // Goes along the view until the height is used up: from y = 30 with forward.y = -0.6 that is
    // 50 units.
    return from + forward * (-from.y / forward.y);
}

// An empty list counts as inside, so a camera with no points to show ends up at the shortest arm.
bool AllInside(const Platform::Camera& lens, const std::vector<glm::vec3>& points,
               const ScreenRect& free, int width, int height) {
    for (const glm::vec3& p : points) {
        const glm::vec3 s = lens.WorldToScreenPoint(p, width, height);
        // Depth is tested as well as place, because a point behind the camera can still project to
        // a spot within the rectangle.
        if (s.z <= lens.nearClip || !free.Contains(glm::vec2(s)))
            return false;
    }
    return true;
}

// The shortest arm along `direction` from `pivot` that shows every point.
float FittingLength(GameObject& camera, const Platform::Camera& lens, glm::vec3 pivot,
                    glm::vec3 direction, const std::vector<glm::vec3>& points,
                    const ScreenRect& free, int width, int height) {
    Platform::Transform& t = camera.GetTransform();
    // Each test really moves and turns the camera, since the lens projects from where it stands.
    const auto fits = [&](float length) {
        t.SetPosition(pivot + direction * length);
        t.LookAt(pivot);
        return AllInside(lens, points, free, width, height);
    };
    float near = 1.0f, far = 2000.0f;
    // If even the longest arm does not fit, that length is the answer and there is nothing to
    // search.
    if (!fits(far))
        return far;
    // Halving keeps far at a length that has passed the test, so the result fits. It relies on a
    // longer arm fitting whenever a shorter one does. Forty halvings of about 2000 units go below
    // what a float can tell apart.
    for (int i = 0; i < 40; ++i) {
        const float middle = 0.5f * (near + far);
        (fits(middle) ? far : near) = middle;
    }
    return far;
}

}  // namespace

bool IsTallScreen(int width, int height) {
    // 1920 by 1080 is wide, as 1920 is not below 1296; a square screen counts as tall.
    return static_cast<float>(width) < 1.2f * static_cast<float>(height);
}

void FrameCamera(GameObject& camera, const std::vector<glm::vec3>& mustSee, const ScreenRect& free,
                 int width, int height) {
    const Platform::Camera* lens = camera.GetComponent<Platform::Camera>();
    // The free rectangle can come out empty or inverted when controls crowd the screen; the camera
    // then stays where it is.
    if (lens == nullptr || width <= 0 || height <= 0 || free.Size().x <= 0.0f ||
        free.Size().y <= 0.0f)
        return;
    Platform::Transform& t = camera.GetTransform();
    const glm::vec3 position = t.Position();
    CameraTilt* tilt = camera.GetComponent<CameraTilt>();
    if (tilt == nullptr) {
        const glm::vec3 pivot = GroundPoint(t);
        const glm::vec3 arm = position - pivot;
        // A camera standing on its own pivot has no direction, and normalizing a zero arm would
        // give invalid numbers.
        if (glm::length(arm) <= 0.0f)
            return;
        const glm::vec3 direction = glm::normalize(arm);
        const float length =
            FittingLength(camera, *lens, pivot, direction, mustSee, free, width, height);
        // The last length tried may have been one that did not fit, so the camera is placed again
        // at the length found.
        t.SetPosition(pivot + direction * length);
        t.LookAt(pivot);
        return;
    }
    // Every tilt the buttons give must show the board too, not only the level view.
    const glm::vec3 base = tilt->BaseArm();
    if (glm::length(base) <= 0.0f)
        return;
    float length = 0.0f;
    for (const float offset : {0.0f, tilt->upDegrees, tilt->downDegrees}) {
        const glm::vec3 direction = glm::normalize(CameraTilt::TiltedArm(base, offset));
        // The longest of the three arms is kept: needs of 40, 44 and 38 give 44.
        length = std::max(length, FittingLength(camera, *lens, tilt->pivot, direction, mustSee,
                                                free, width, height));
    }
    // Undoes the trial moves before the tilt component takes over with the new length.
    t.SetPosition(position);
    tilt->SetArmLength(length);
}

// Each entry found points into `controls`, so that list must not be changed after the first
// layout. Paths without a matching control are left out.
void ScreenShapeLayout::FindControls() {
    searched = true;
    found.clear();
    GameObject* root = canvas.Get();
    if (root == nullptr)
        return;
    for (const ShapedControl& shape : controls) {
        GameObject* object = FindPath(*root, shape.path);
        Platform::UiControl* control = nullptr;
        if (object != nullptr && shape.button)
            control = object->GetComponent<Platform::Button>();
        else if (object != nullptr)
            control = object->GetComponent<Platform::UiControl>();
        if (control != nullptr)
            found.push_back({Platform::Ref<Platform::UiControl>(*control), &shape});
    }
}

void ScreenShapeLayout::Update() {
    const Platform::Runtime& runtime = Platform::Runtime::Current();
    const int width = runtime.ScreenWidth(), height = runtime.ScreenHeight();
    // The shown size starts at 0 by 0, so the first update on a real screen lays everything out.
    if (width == shownWidth && height == shownHeight)
        return;
    Apply(width, height);
}

void ScreenShapeLayout::Apply(int width, int height) {
    shownWidth = width;
    shownHeight = height;
    if (!searched)
        FindControls();
    const bool tall = IsTallScreen(width, height);
    // The rectangles must be set before FreeRect is called, which measures the controls as they
    // are now placed.
    for (const Found& f : found)
        if (Platform::UiControl* control = f.control.Get())
            control->rect = tall ? f.shape->tall : f.shape->wide;
    const ScreenRect free = FreeRect(width, height);
    for (const auto& camera : cameras)
        if (GameObject* c = camera.Get())
            FrameCamera(*c, mustSee, free, width, height);
}

ScreenRect ScreenShapeLayout::FreeRect(int width, int height) const {
    const glm::vec2 screen(static_cast<float>(width), static_cast<float>(height));
    // A little air between the board and the screen's edges and controls.
    const float margin = 0.015f * std::min(screen.x, screen.y);
    ScreenRect free{glm::vec2(0.0f), screen};
    const bool tall = IsTallScreen(width, height);
    for (const Found& f : found) {
        const Platform::UiControl* control = f.control.Get();
        if (control == nullptr)
            continue;
        const ScreenRect r = control->ScreenRectFor(width, height);
        // Screen y grows upwards, so a control at the top lowers max.y to its own lower edge.
        // Several controls on one edge leave the tightest limit.
        switch (tall ? f.shape->tallEdge : f.shape->wideEdge) {
            case ScreenEdge::Top:
                free.max.y = std::min(free.max.y, r.min.y);
                break;
            case ScreenEdge::Bottom:
                free.min.y = std::max(free.min.y, r.max.y);
                break;
            case ScreenEdge::Left:
                free.min.x = std::max(free.min.x, r.max.x);
                break;
            case ScreenEdge::Right:
                free.max.x = std::min(free.max.x, r.min.x);
                break;
            case ScreenEdge::Over:
                break;
        }
    }
    // On a 1080 by 1920 screen the margin is 16.2 pixels, so a top control starting at y = 1700
    // leaves the board up to 1683.8.
    free.min += glm::vec2(margin);
    free.max -= glm::vec2(margin);
    return free;
}

}  // namespace Content
