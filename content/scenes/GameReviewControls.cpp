/*
 * Adds the two ways from a game into analysis: a hint button with its square marker, and a review
 * button on the end panel. The hint button asks a MoveHint component that knows the controller.
 * The review button finds the game record when clicked, stores its PGN as the review request and
 * then loads the review scene.
 */
#include "content/scenes/GameReviewControls.h"

#include <memory>
#include <mutex>

#include "content/boards/BoardGeometry.h"
#include "content/meshes/MeshBuilder.h"
#include "content/scenes/ReviewScene.h"
#include "match/MatchController.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Controls.h"
#include "presentation/hint/MoveHint.h"
#include "presentation/record/GameRecord.h"
#include "presentation/review/ReviewRequest.h"

namespace Content {

namespace {

namespace Kestrix = ::Assets::Project::Kestrix;
using Platform::GameObject;
using Platform::RectLayout;

struct HintLook {
    Platform::MeshPtr square;
    Platform::MaterialPtr tint;
};

// Made once on first use and shared afterwards, with call_once guarding against two threads
// building it together. The square has the same size and thickness as the last-move tint of the
// board markers.
const HintLook& Look() {
    static HintLook look;
    static std::once_flag made;
    std::call_once(made, [] {
        const float half = kSquareSize * 0.5f - 0.05f;
        Platform::Mesh mesh = Box({-half, 0.0f, -half}, {half, 0.02f, half});
        mesh.name = "HintSquare";
        mesh.RecalculateBounds();
        look.square = std::make_shared<const Platform::Mesh>(std::move(mesh));
        auto material =
            std::make_shared<Platform::Material>("Hint", glm::vec4(0.2f, 0.55f, 1.0f, 0.6f), 0.1f);
        material->emission = {0.05f, 0.15f, 0.35f};
        look.tint = material;
    });
    return look;
}

}  // namespace

void AddMoveHint(GameObject& canvas, Kestrix::MatchController& controller) {
    GameObject& buttonObject = GameObject::Create("Hint", canvas);
    auto& button = buttonObject.AddComponent<Platform::Button>();
    button.label = "Hint";
    button.color = {0.16f, 0.50f, 0.62f, 1.0f};
    button.rect = RectLayout::Centered({0.0f, 0.0f}, {240.0f, 110.0f}, {160.0f, 480.0f});
    buttonObject.SetActive(false);  // shown when a person is asked to move

    const HintLook& look = Look();
    GameObject& hintObject = GameObject::Create("MoveHint");
    auto& hint = hintObject.AddComponent<Kestrix::MoveHint>();
    hint.controller = controller;
    hint.button = buttonObject;
    hint.squareMesh = look.square;
    hint.hintMaterial = look.tint;
    hint.surfaceY = kBoardTopY;
    Platform::Ref<Kestrix::MoveHint> hintRef = hint;
    // The Ref is resolved at click time, so a click after the hint component is gone does nothing.
    button.onClick.AddListener([hintRef] {
        if (Kestrix::MoveHint* owner = hintRef.Get())
            owner->Ask();
    });
}

void AddReviewButton(GameObject& win) {
    GameObject& object = GameObject::Create("Review", win);
    auto& button = object.AddComponent<Platform::Button>();
    button.label = "Review";
    button.color = {0.16f, 0.55f, 0.32f, 1.0f};
    // The main menu button sits at -225 with the same width, so the two cover -435 to -15 and 15
    // to 435, inside the panel's half width of 450.
    button.rect = RectLayout::Centered({0.5f, 0.0f}, {420.0f, 110.0f}, {225.0f, 100.0f});
    button.onClick.AddListener([] {
        // Searched for on the click because the end panel is built before AddGameRecordPanel
        // creates this object. A scene without a record ignores the click.
        GameObject* recordObject = GameObject::Find("GameRecord");
        const auto* record =
            recordObject != nullptr ? recordObject->GetComponent<Kestrix::GameRecord>() : nullptr;
        if (record == nullptr)
            return;
        // The PGN has to be stored before the load, since the record belongs to the scene being
        // left.
        Kestrix::ReviewRequest::Set(record->Pgn());
        Platform::SceneManager::LoadScene(kReviewSceneName);
    });
}

}  // namespace Content
