/*
 * Gives a scene with a main camera a second view from the opposite side of the board, and puts two
 * buttons on the canvas that switch and tilt the views. The existing camera becomes Cam1 and lends
 * its lens settings to Cam2; both are placed first and made tiltable afterwards. Without a main
 * camera the function logs a line and adds nothing, so the camera has to exist before the call.
 */
#include <cmath>
#include <memory>

#include "content/scenes/menu/StylesMusicCamera.h"
#include "match/StoredKeys.h"
#include "menus/CameraControls.h"
#include "platform/animation/AnimatorController.h"
#include "platform/core/Transform.h"
#include "platform/log/Log.h"
#include "platform/render/Camera.h"
#include "platform/ui/Controls.h"

namespace Keys = ::Assets::Project::Kestrix::StoredKeys;

namespace Content {

namespace {

using Platform::GameObject;
using Platform::RectLayout;

// Level, tilted up and tilted down, chosen by the bools "up" and "down".
Platform::AnimatorControllerPtr CameraTiltController() {
    // Built on the first call and shared by both cameras.
    static const Platform::AnimatorControllerPtr controller = [] {
        auto c = std::make_shared<Platform::AnimatorController>();
        c->AddParameter("up", Platform::ParameterType::Bool);
        c->AddParameter("down", Platform::ParameterType::Bool);
        const int level = c->AddState("Level", nullptr);
        const int up = c->AddState("TiltedUp", nullptr);
        const int down = c->AddState("TiltedDown", nullptr);
        // Tilting can start from any state, so a camera tilted up can go straight to tilted down.
        // Returning to level needs both bools false: clearing "up" while "down" is set does not
        // lead through Level.
        c->AddTransition(Platform::AnimatorTransition::kAnyState, up, {{"up", true}});
        c->AddTransition(Platform::AnimatorTransition::kAnyState, down, {{"down", true}});
        c->AddTransition(up, level, {{"up", false}, {"down", false}});
        c->AddTransition(down, level, {{"up", false}, {"down", false}});
        c->defaultState = level;
        return Platform::AnimatorControllerPtr(std::move(c));
    }();
    return controller;
}

// Where the camera's view meets the board plane (y = 0): the point a tilt turns round.
glm::vec3 LookPoint(const Platform::Transform& camera) {
    const glm::vec3 from = camera.Position();
    const glm::vec3 forward = camera.Forward();
    // A view that is level or points upwards never meets the board plane ahead of it, and a nearly
    // level one would divide by almost zero, so the origin is used instead.
    if (forward.y > -1e-3f)
        return {0.0f, 0.0f, 0.0f};
    // Scales the direction so that the height comes out as 0: from height 10 with forward.y at
    // -0.5 the factor is 20, and 10 - 0.5 * 20 = 0.
    return from + forward * (-from.y / forward.y);
}

void MakeTiltable(GameObject& camera) {
    camera.AddComponent<Platform::Animator>().SetController(CameraTiltController());
    camera.AddComponent<Menus::CameraTilt>().pivot = LookPoint(camera.GetTransform());
}

Platform::Button& AddButton(GameObject& canvas, const char* name, const char* label,
                            const RectLayout& rect) {
    GameObject& object = GameObject::Create(name, canvas);
    auto& button = object.AddComponent<Platform::Button>();
    button.label = label;
    button.rect = rect;
    button.color = {0.18f, 0.30f, 0.50f, 0.92f};
    return button;
}

}  // namespace

void AddCameraControls(GameObject& canvas) {
    GameObject* first = GameObject::FindWithTag("MainCamera");
    if (first == nullptr) {
        Platform::Log::Write("camera controls: the scene has no main camera");
        return;
    }
    first->SetName("Cam1");
    const Platform::Camera* lens = first->GetComponent<Platform::Camera>();

    // The second view: the same lens from Black's side of the board, mirrored through the
    // board's centre line, so the player of Black sees the game the way White does from Cam1.
    GameObject& second = GameObject::Create("Cam2");
    second.SetTag("MainCamera");
    // Both cameras carry the same tag, so the second starts inactive and Cam1 is the view shown
    // first.
    second.SetActive(false);
    auto& secondLens = second.AddComponent<Platform::Camera>();
    if (lens != nullptr) {
        secondLens.fieldOfView = lens->fieldOfView;
        secondLens.nearClip = lens->nearClip;
        secondLens.farClip = lens->farClip;
        secondLens.clearColor = lens->clearColor;
    }
    Platform::Transform& view = first->GetTransform();
    const glm::vec3 target = LookPoint(view);
    const glm::vec3 p = view.Position();
    // Negating x and z is a half turn about the vertical axis through the origin: (2, 9, -12)
    // becomes (-2, 9, 12). Height, distance and downward angle stay the same, and left and right
    // are not reversed.
    second.GetTransform().SetPosition({-p.x, p.y, -p.z});
    second.GetTransform().LookAt({-target.x, target.y, -target.z});
    // A person playing Black against the computer sits on Black's side: the first view is
    // theirs, and the switch shows White's.
    if (Keys::WhiteChoice.Get() != "Human" && Keys::BlackChoice.Get() == "Human") {
        // The position and target were read before either camera moved, so the poses can be
        // exchanged directly. Cam1 remains the active camera; only its place changes.
        Platform::Transform& mirrored = second.GetTransform();
        mirrored.SetPosition(p);
        mirrored.LookAt(target);
        view.SetPosition({-p.x, p.y, -p.z});
        view.LookAt({-target.x, target.y, -target.z});
    }

    // The pivot is computed once, from where the camera stands now, so this has to follow the
    // exchange above.
    MakeTiltable(*first);
    MakeTiltable(second);

    GameObject& switchObject = GameObject::Create("SwitchCamera");
    auto& cameras = switchObject.AddComponent<Menus::SwitchCamera>();
    cameras.cam1 = first;
    cameras.cam2 = second;
    GameObject& tiltObject = GameObject::Create("changecamerangle");
    auto& tilt = tiltObject.AddComponent<Menus::CameraTiltButton>();

    const glm::vec2 bottomRight{1.0f, 0.0f};
    Platform::Button& switchButton =
        AddButton(canvas, "changecamerameth", "Switch view",
                  RectLayout::Centered(bottomRight, {330.0f, 110.0f}, {-200.0f, 150.0f}));
    // The component sits on an object outside the canvas, so the button may outlive it; the
    // reference is looked up again at each press.
    const Platform::Ref<Menus::SwitchCamera> switchRef(cameras);
    switchButton.onClick.AddListener([switchRef] {
        if (Menus::SwitchCamera* s = switchRef.Get())
            s->Switch();
    });
    // Sits above the switch button: that one covers heights 95 to 205, this one 225 to 335.
    Platform::Button& tiltButton =
        AddButton(canvas, "Onpressed", "Tilt",
                  RectLayout::Centered(bottomRight, {330.0f, 110.0f}, {-200.0f, 280.0f}));
    const Platform::Ref<Menus::CameraTiltButton> tiltRef(tilt);
    tiltButton.onClick.AddListener([tiltRef] {
        if (Menus::CameraTiltButton* t = tiltRef.Get())
            t->Press();
    });
}

}  // namespace Content
