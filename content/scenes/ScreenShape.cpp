/*
 * Fits a scene to the screen's shape in two steps: it gives the controls their tall or wide
 * places, then moves the cameras so the board fills what the controls leave free. Update notices a
 * new size or new insets and calls Apply, which places the controls, measures the free rectangle
 * and hands it to FrameCamera for each camera. Framing works by trial: the camera is really moved,
 * the points are projected and the distance is halved in on. A camera therefore stands at some
 * trial place until its final one is set.
 */
#include "content/scenes/ScreenShape.h"

#include <algorithm>
#include <cstdlib>

#include "match/SquareGeometry.h"
#include "menus/CameraControls.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/runtime/Runtime.h"

namespace Content {

namespace {

using Platform::GameObject;
using Platform::ScreenRect;

// The `skip`+1-th object named `name` below `root`, depth first.
GameObject* FindBelow(GameObject& root, const std::string& name, int& skip) {
    const Platform::Transform& t = root.GetTransform();
    for (std::size_t i = 0; i < t.ChildCount(); ++i) {
        GameObject& child = t.GetChild(i).GetGameObject();
        // `skip` is shared by the whole search and drops only when a name matches, so matches at
        // different depths count together. With 2, the first two matches lower it to 0 and the
        // third is returned. A skipped match is still searched for deeper ones.
        if (child.Name() == name && skip-- == 0)
            return &child;
        if (GameObject* deeper = FindBelow(child, name, skip))
            return deeper;
    }
    return nullptr;
}

// "Name" is the first object of that name, "Name#2" the third (objects that share a name, like
// the lines of a list).
GameObject* FindBelow(GameObject& root, const std::string& part) {
    const std::size_t hash = part.find('#');
    int skip = 0;
    // Text after '#' that is no number gives 0, the first object.
    if (hash != std::string::npos)
        skip = std::atoi(part.c_str() + hash + 1);
    return FindBelow(root, part.substr(0, hash), skip);
}

// "A/B/C": C below B below A below the root, hidden objects included.
GameObject* FindPath(GameObject& root, const std::string& path) {
    GameObject* at = &root;
    std::size_t start = 0;
    while (at != nullptr && start <= path.size()) {
        const std::size_t slash = path.find('/', start);
        const std::string part =
            path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        // Each part may lie at any depth below the one before. The search does not go back: if the
        // first A has no B below it, the result is null even when a later A has one.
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
    // A view that is level or rises never meets the plane ahead, and dividing by a forward.y near
    // 0 would throw the point far away.
    if (forward.y > -1e-3f)
        return glm::vec3(0.0f);
    // Goes along the view until the height is used up: from height 42 with forward.y -0.8 that is
    // 52.5 units.
    return from + forward * (-from.y / forward.y);
}

bool AllInside(const Platform::Camera& lens, const std::vector<glm::vec3>& points,
               const ScreenRect& free, int width, int height) {
    for (const glm::vec3& p : points) {
        const glm::vec3 s = lens.WorldToScreenPoint(p, width, height);
        // A point nearer than the near plane, or behind the camera, is not drawn even if its
        // projected x and y fall inside `free`, so the depth is tested first.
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
    // Each trial moves the camera itself, because the lens projects from where its object stands.
    // Callers must set the position again afterwards.
    const auto fits = [&](float length) {
        t.SetPosition(pivot + direction * length);
        t.LookAt(pivot);
        return AllInside(lens, points, free, width, height);
    };
    float near = 1.0f, far = 2000.0f;
    // From far away the points gather around the pivot in the middle of the screen. If they do not
    // fit even from there, no search can help and the longest arm is the answer.
    if (!fits(far))
        return far;
    // `far` is always a length that was tried and fits, so it is the one returned. Forty halvings
    // shrink the span of 1999 to less than a float can tell apart. The search relies on a longer
    // arm still fitting once a shorter one does.
    for (int i = 0; i < 40; ++i) {
        const float middle = 0.5f * (near + far);
        (fits(middle) ? far : near) = middle;
    }
    return far;
}

// How wide the narrowest square looks from where the camera stands, pixels across the screen.
float NarrowestSquare(const Platform::Camera& lens, int width, int height) {
    namespace Kestrix = ::Assets::Project::Kestrix;
    const float half = 0.5f * Kestrix::kSquareSize;
    float narrowest = 1e9f;
    for (int cell = 0; cell < 64; ++cell) {
        const glm::vec3 centre = Kestrix::SquareCentre(cell);
        float across = 0.0f;
        // Seen from the side, one axis of a square runs towards the camera and has almost no width
        // on the screen, so the wider of the two axes counts.
        for (const glm::vec3 along : {glm::vec3(half, 0.0f, 0.0f), glm::vec3(0.0f, 0.0f, half)}) {
            const glm::vec3 a = lens.WorldToScreenPoint(centre - along, width, height);
            const glm::vec3 b = lens.WorldToScreenPoint(centre + along, width, height);
            across = std::max(across, std::abs(b.x - a.x));
        }
        narrowest = std::min(narrowest, across);
    }
    return narrowest;
}

// The arm length that shows every point at every tilt the buttons give.
float LengthForEveryTilt(GameObject& camera, const Platform::Camera& lens,
                         const Menus::CameraTilt& tilt, glm::vec3 pivot, glm::vec3 base,
                         const std::vector<glm::vec3>& points, const ScreenRect& free, int width,
                         int height) {
    float length = 0.0f;
    // The longest of the three arms is taken, since the level view's arm may be too short once the
    // camera is tilted. `base` gives only the direction; its length is dropped.
    for (const float offset : {0.0f, tilt.upDegrees, tilt.downDegrees}) {
        const glm::vec3 direction = glm::normalize(Menus::CameraTilt::TiltedArm(base, offset));
        length = std::max(
            length, FittingLength(camera, lens, pivot, direction, points, free, width, height));
    }
    return length;
}

// On a phone every unit counts: the camera's height over the board and the point it looks at
// (along its side of the board) are those that show the narrowest square widest, from the same
// side of the board as before.
void FrameForPhone(GameObject& camera, const Platform::Camera& lens, Menus::CameraTilt& tilt,
                   const std::vector<glm::vec3>& points, const ScreenRect& free, int width,
                   int height) {
    const glm::vec3 base = tilt.BaseArm();
    glm::vec2 side(base.x, base.z);
    // An arm pointing straight up has no side of the board to keep, so the view stays as it is.
    if (glm::length(side) <= 0.0f)
        return;
    side = glm::normalize(side);
    Platform::Transform& t = camera.GetTransform();
    // The best view from each height; the lowest height whose view is nearly as large as the
    // largest wins, so the pieces keep their look from the side wherever that costs little.
    struct View {
        float narrowest = -1.0f;
        glm::vec3 pivot{0.0f};
        glm::vec3 arm{0.0f};
    };
    std::vector<View> views;
    float best = 0.0f;
    // Tries 24 heights with 13 pivots each, and every pair runs three distance searches; finer
    // steps multiply that cost. `side.y` holds the world's z. For a side of (1, 0), 34 degrees
    // gives the direction (0.83, 0.56, 0).
    for (float degrees = 34.0f; degrees <= 80.0f; degrees += 2.0f) {
        const float elevation = glm::radians(degrees);
        const glm::vec3 direction(side.x * std::cos(elevation), std::sin(elevation),
                                  side.y * std::cos(elevation));
        View view;
        for (float shift = -6.0f; shift <= 6.0f; shift += 1.0f) {
            const glm::vec3 pivot(side.x * shift, 0.0f, side.y * shift);
            const float length = LengthForEveryTilt(camera, lens, tilt, pivot, direction, points,
                                                    free, width, height);
            // The search left the camera at its last trial, so it is placed at the found length
            // before the squares are measured.
            t.SetPosition(pivot + direction * length);
            t.LookAt(pivot);
            const float narrowest = NarrowestSquare(lens, width, height);
            if (narrowest > view.narrowest)
                view = {narrowest, pivot, direction * length};
        }
        best = std::max(best, view.narrowest);
        views.push_back(view);
    }
    constexpr float kNearlyAsLarge = 0.97f;
    glm::vec3 bestPivot = tilt.pivot, bestArm = base;
    // The views are stored from the lowest height up, so the first that passes is the lowest. If
    // the best shows 50 pixels, a view with 48.5 or more is enough.
    for (const View& view : views)
        if (view.narrowest >= kNearlyAsLarge * best) {
            bestPivot = view.pivot;
            bestArm = view.arm;
            break;
        }
    tilt.pivot = bestPivot;
    tilt.SetBaseArm(bestArm);
}

}  // namespace

// A square screen counts as tall; 1300 by 1000 is wide.
bool IsTallScreen(int width, int height) {
    return static_cast<float>(width) < 1.2f * static_cast<float>(height);
}

// Whole numbers keep the limits exact: 1080 by 2400 gives 5400 <= 7200, a phone, while 1536 by
// 2048 gives 7680 against 6144 and is none.
bool IsPhoneScreen(int width, int height) {
    return 5 * width <= 3 * height || width >= 2 * height;
}

void FrameCamera(GameObject& camera, const std::vector<glm::vec3>& mustSee, const ScreenRect& free,
                 int width, int height, bool phone) {
    const Platform::Camera* lens = camera.GetComponent<Platform::Camera>();
    // Controls that meet or overlap can leave a free rectangle without area, which no distance
    // could satisfy, so the camera is left alone.
    if (lens == nullptr || width <= 0 || height <= 0 || free.Size().x <= 0.0f ||
        free.Size().y <= 0.0f)
        return;
    Platform::Transform& t = camera.GetTransform();
    // Kept before any search, because the trials below overwrite it.
    const glm::vec3 position = t.Position();
    Menus::CameraTilt* tilt = camera.GetComponent<Menus::CameraTilt>();
    // Without a CameraTilt only the distance changes: the camera slides along the line to the
    // point it already looks at on the board plane.
    if (tilt == nullptr) {
        const glm::vec3 pivot = GroundPoint(t);
        const glm::vec3 arm = position - pivot;
        if (glm::length(arm) <= 0.0f)
            return;
        const glm::vec3 direction = glm::normalize(arm);
        const float length =
            FittingLength(camera, *lens, pivot, direction, mustSee, free, width, height);
        t.SetPosition(pivot + direction * length);
        t.LookAt(pivot);
        return;
    }
    if (phone) {
        FrameForPhone(camera, *lens, *tilt, mustSee, free, width, height);
        return;
    }
    // Every tilt the buttons give must show the board too, not only the level view.
    const glm::vec3 base = tilt->BaseArm();
    if (glm::length(base) <= 0.0f)
        return;
    float length = 0.0f;
    for (const float offset : {0.0f, tilt->upDegrees, tilt->downDegrees}) {
        const glm::vec3 direction = glm::normalize(Menus::CameraTilt::TiltedArm(base, offset));
        length = std::max(length, FittingLength(camera, *lens, tilt->pivot, direction, mustSee,
                                                free, width, height));
    }
    // Undoes the trial moves before the tilt takes the new length.
    t.SetPosition(position);
    tilt->SetArmLength(length);
}

void ScreenShapeLayout::FindControls() {
    // Set before the canvas is checked, so the search runs once even when there is no canvas.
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
        // A path that leads nowhere is passed over. The entry points into `controls`, so that list
        // must not grow or change after this search, or the pointers would dangle.
        if (control != nullptr)
            found.push_back({Platform::Ref<Platform::UiControl>(*control), &shape});
    }
}

void ScreenShapeLayout::Update() {
    const Platform::Runtime& runtime = Platform::Runtime::Current();
    const int width = runtime.ScreenWidth(), height = runtime.ScreenHeight();
    const Platform::SafeAreaInsets insets = Platform::SafeArea::Insets();
    const bool sameInsets = insets.top == shownInsets.top && insets.right == shownInsets.right &&
                            insets.bottom == shownInsets.bottom && insets.left == shownInsets.left;
    // The shown size starts at 0 by 0, so the first real screen size gets through; later frames
    // stop here until something changes.
    if (width == shownWidth && height == shownHeight && sameInsets)
        return;
    Apply(width, height);
}

void ScreenShapeLayout::Apply(int width, int height) {
    shownWidth = width;
    shownHeight = height;
    shownInsets = Platform::SafeArea::Insets();
    if (!searched)
        FindControls();
    const bool tall = IsTallScreen(width, height);
    // The controls must have their new places before FreeRect measures them below.
    for (const Found& f : found)
        if (Platform::UiControl* control = f.control.Get())
            control->rect = tall ? f.shape->tall : f.shape->wide;
    const ScreenRect free = FreeRect(width, height);
    const bool phone = IsPhoneScreen(width, height) && !mustSeeOnPhones.empty();
    // Taken once, before the first framing can change a tilt. A camera that is gone or has no tilt
    // still gets an empty entry, which keeps the indices in step with `cameras`.
    if (startViews.empty())
        for (const auto& camera : cameras) {
            Menus::CameraTilt* tilt =
                camera.Get() ? camera.Get()->GetComponent<Menus::CameraTilt>() : nullptr;
            startViews.push_back(tilt ? StartView{tilt->pivot, tilt->BaseArm()} : StartView{});
        }
    for (std::size_t i = 0; i < cameras.size(); ++i) {
        GameObject* c = cameras[i].Get();
        if (c == nullptr)
            continue;
        // A screen that is no phone's (any more) frames the scene's own view.
        Menus::CameraTilt* tilt = c->GetComponent<Menus::CameraTilt>();
        // Framing for a phone replaces the tilt's pivot and arm, so they are put back here. A zero
        // arm marks an entry with no start view.
        if (!phone && tilt != nullptr && i < startViews.size() &&
            glm::length(startViews[i].arm) > 0.0f) {
            tilt->pivot = startViews[i].pivot;
            tilt->SetBaseArm(startViews[i].arm);
        }
        FrameCamera(*c, phone ? mustSeeOnPhones : mustSee, free, width, height, phone);
    }
}

ScreenRect ScreenShapeLayout::FreeRect(int width, int height) const {
    const glm::vec2 screen(static_cast<float>(width), static_cast<float>(height));
    // A little air between the board and the screen's edges and controls.
    const float margin = 0.015f * std::min(screen.x, screen.y);
    // The board keeps clear of a notch as the controls do.
    ScreenRect free = Platform::SafeArea::Inside({glm::vec2(0.0f), screen});
    const bool tall = IsTallScreen(width, height);
    for (const Found& f : found) {
        const Platform::UiControl* control = f.control.Get();
        if (control == nullptr)
            continue;
        const ScreenRect r = control->ScreenRectFor(width, height);
        switch (tall ? f.shape->tallEdge : f.shape->wideEdge) {
            case ScreenEdge::Top:
                // Screen y grows upwards, so a control at the top limits the board with its lower
                // edge. On a 1000 by 2000 screen without insets, one reaching down to 1800 leaves
                // 1785 after the margin of 15.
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
    // Taken off last, so the same gap holds against controls, insets and bare screen edges.
    free.min += glm::vec2(margin);
    free.max -= glm::vec2(margin);
    return free;
}

}  // namespace Content
