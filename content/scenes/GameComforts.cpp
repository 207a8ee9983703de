/*
 * Builds optional helpers around a match: board markers, the move list with its save button, the
 * promotion choice and the move sounds. The builders here each create their objects, fill in a
 * presentation component and give it the match controller, so the behaviour itself lives in those
 * components. The marker meshes and materials are made once and shared by later scenes. The record
 * panel looks for the take-back button by name, so an undo has to be built before it.
 */
#include "content/scenes/GameComforts.h"

#include <memory>
#include <mutex>

#include "content/audio/BoardSounds.h"
#include "content/boards/BoardGeometry.h"
#include "content/meshes/Lathe.h"
#include "content/meshes/MeshBuilder.h"
#include "match/MatchController.h"
#include "match/TakeBackButton.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Controls.h"
#include "presentation/BoardMarkers.h"
#include "presentation/MoveSounds.h"
#include "presentation/PromotionPicker.h"
#include "presentation/record/GameRecord.h"

namespace Content {

namespace {

namespace Kestrix = ::Assets::Project::Kestrix;
using Platform::GameObject;
using Platform::RectLayout;

// The meshes and materials BoardMarkers works with, held by shared pointers so that several scenes
// can use the same ones.
struct MarkerLook {
    Platform::MeshPtr square, dot, ring;
    Platform::MaterialPtr lastMove, check, target;
};

// Takes the mesh by value because naming it and computing its bounds must happen before it is
// moved into a const mesh, which can't be edited through the returned pointer.
Platform::MeshPtr Finished(Platform::Mesh mesh, const char* name) {
    mesh.name = name;
    mesh.RecalculateBounds();
    return std::make_shared<const Platform::Mesh>(std::move(mesh));
}

// Builds the look on the first call and returns the same object afterwards. The once_flag makes a
// second thread wait until the first has filled in the fields, so no caller sees a half-built
// look.
const MarkerLook& Look() {
    static MarkerLook look;
    static std::once_flag made;
    std::call_once(made, [] {
        // Each side is pulled in by 0.05, so tints on two neighbouring squares leave a strip of
        // 0.1 between them.
        const float half = kSquareSize * 0.5f - 0.05f;
        look.square = Finished(Box({-half, 0.0f, -half}, {half, 0.02f, half}), "SquareTint");
        // The profile runs from the axis out to radius 0.62, up by 0.05 and back to the axis,
        // which closes the disc at top and bottom.
        look.dot = Finished(
            Lathe({{0.0f, 0.0f}, {0.62f, 0.0f, true}, {0.62f, 0.05f, true}, {0.0f, 0.05f}}, 28),
            "TargetDot");
        // The last profile point repeats the first, which closes the band between radius 1.45 and
        // 1.8. Without it the inner wall would be missing.
        look.ring = Finished(Lathe({{1.45f, 0.0f, true},
                                    {1.8f, 0.0f, true},
                                    {1.8f, 0.05f, true},
                                    {1.45f, 0.05f, true},
                                    {1.45f, 0.0f, true}},
                                   40),
                             "TargetRing");
        auto tint = [](const char* name, glm::vec4 color, glm::vec3 glow) {
            auto material = std::make_shared<Platform::Material>(name, color, 0.1f);
            material->emission = glow;
            return material;
        };
        look.lastMove = tint("LastMove", {0.95f, 0.85f, 0.25f, 0.45f}, {0.25f, 0.22f, 0.05f});
        look.check = tint("Check", {0.95f, 0.15f, 0.1f, 0.6f}, {0.35f, 0.03f, 0.02f});
        look.target = tint("Target", {0.1f, 0.45f, 0.2f, 0.8f}, {0.05f, 0.2f, 0.08f});
    });
    return look;
}

}  // namespace

void AddBoardMarkers(Kestrix::MatchController& controller) {
    const MarkerLook& look = Look();
    GameObject& object = GameObject::Create("BoardMarkers");
    auto& markers = object.AddComponent<Kestrix::BoardMarkers>();
    markers.controller = controller;
    markers.squareMesh = look.square;
    markers.dotMesh = look.dot;
    markers.ringMesh = look.ring;
    markers.lastMoveMaterial = look.lastMove;
    markers.checkMaterial = look.check;
    markers.targetMaterial = look.target;
    // This is also the height of the board collider's top, so markers and touches refer to the
    // same surface.
    markers.surfaceY = kBoardTopY;
}

// The save button hangs on the canvas while the title, the moves and the save message are children
// of the panel, so hiding the panel would leave the button in place.
void AddGameRecordPanel(GameObject& canvas, Kestrix::MatchController& controller) {
    GameObject& panelObject = GameObject::Create("MoveList", canvas);
    auto& panel = panelObject.AddComponent<Platform::Panel>();
    panel.color = {0.04f, 0.05f, 0.08f, 0.6f};
    // Above the camera buttons of the bottom right corner.
    panel.rect = RectLayout::Centered({1.0f, 0.5f}, {360.0f, 460.0f}, {-215.0f, 150.0f});

    GameObject& title = GameObject::Create("MoveListTitle", panelObject);
    auto& titleText = title.AddComponent<Platform::Text>();
    titleText.text = "Moves";
    titleText.fontSize = 34.0f;
    titleText.rect = RectLayout::Centered({0.5f, 1.0f}, {320.0f, 56.0f}, {0.0f, -36.0f});

    GameObject& list = GameObject::Create("MoveListText", panelObject);
    auto& listText = list.AddComponent<Platform::Text>();
    listText.fontSize = 32.0f;
    listText.alignment = Platform::Text::Align::Left;
    // Measured from the panel's bottom edge, the moves take 50 to 380. The save message below ends
    // at 48 and the title above starts at 396, so a taller list would run into one of them.
    listText.rect = RectLayout::Centered({0.5f, 0.0f}, {310.0f, 330.0f}, {0.0f, 215.0f});

    GameObject& save = GameObject::Create("SavePgn", canvas);
    auto& button = save.AddComponent<Platform::Button>();
    button.label = "Save PGN";
    // The panel's lower edge is at 150 - 230 = -80 and this button's upper edge at -140 + 50 =
    // -90, which leaves a gap of 10.
    button.rect = RectLayout::Centered({1.0f, 0.5f}, {300.0f, 100.0f}, {-215.0f, -140.0f});

    // Where the last save went, on the list's panel under the moves.
    GameObject& saved = GameObject::Create("SavedPgnText", panelObject);
    auto& savedText = saved.AddComponent<Platform::Text>();
    savedText.fontSize = 32.0f;
    savedText.rect = RectLayout::Centered({0.5f, 0.0f}, {340.0f, 40.0f}, {0.0f, 28.0f});

    GameObject& recordObject = GameObject::Create("GameRecord");
    auto& record = recordObject.AddComponent<Kestrix::GameRecord>();
    record.controller = controller;
    // The lookup can only find an object that already exists, which is why BuildGameScene builds
    // the undo first. When nothing is found, takeBacks keeps its default value.
    if (GameObject* undoObject = GameObject::Find("undo"))
        record.takeBacks = undoObject->GetComponent<Kestrix::TakeBackButton>();
    record.moveListText = listText;
    record.savedText = savedText;
    Platform::Ref<Kestrix::GameRecord> recordRef = record;
    // The listener holds a Ref instead of a plain reference, so a click when the record no longer
    // resolves does nothing.
    button.onClick.AddListener([recordRef] {
        if (Kestrix::GameRecord* owner = recordRef.Get())
            owner->SavePgn();
    });
}

// The picker component gets an object of its own, apart from the panel, so it stays active while
// the panel is hidden. Picker and controller are linked in both directions.
void AddPromotionPicker(GameObject& canvas, Kestrix::MatchController& controller) {
    using Kind = ::Assets::Project::ChessEngine::Pieces::PieceKind;
    GameObject& pickerObject = GameObject::Create("PromotionPicker");
    auto& picker = pickerObject.AddComponent<Kestrix::PromotionPicker>();
    picker.controller = controller;
    controller.PromotionPicker = picker;

    GameObject& panelObject = GameObject::Create("Promotion", canvas);
    auto& panel = panelObject.AddComponent<Platform::Panel>();
    panel.color = {0.04f, 0.05f, 0.08f, 0.92f};
    panel.rect = RectLayout::Centered({0.5f, 0.5f}, {1040.0f, 330.0f});
    picker.panel = panelObject;

    GameObject& titleObject = GameObject::Create("PromotionTitle", panelObject);
    auto& title = titleObject.AddComponent<Platform::Text>();
    title.fontSize = 40.0f;
    title.text = "Pawn becomes";
    title.rect = RectLayout::Centered({0.5f, 1.0f}, {900.0f, 70.0f}, {0.0f, -60.0f});
    picker.title = title;

    const struct {
        const char* name;
        const char* label;
        Kind kind;
    } choices[] = {{"PromoteQueen", "Queen", Kind::Queen},
                   {"PromoteRook", "Rook", Kind::Rook},
                   {"PromoteBishop", "Bishop", Kind::Bishop},
                   {"PromoteKnight", "Knight", Kind::Knight}};
    Platform::Ref<Kestrix::PromotionPicker> pickerRef = picker;
    // The centres land at -375, -125, 125 and 375. Buttons 230 wide leave gaps of 20, and the
    // outer edges at 490 stay inside the panel's half width of 520. Another choice would need a
    // new start, step or panel width.
    float x = -375.0f;
    for (const auto& choice : choices) {
        GameObject& buttonObject = GameObject::Create(choice.name, panelObject);
        auto& button = buttonObject.AddComponent<Platform::Button>();
        button.label = choice.label;
        button.rect = RectLayout::Centered({0.5f, 0.0f}, {230.0f, 130.0f}, {x, 110.0f});
        // Copied so that the listener owns its value; the choices array is local and gone by the
        // time a button is clicked.
        const Kind kind = choice.kind;
        button.onClick.AddListener([pickerRef, kind] {
            if (Kestrix::PromotionPicker* owner = pickerRef.Get())
                owner->Choose(kind);
        });
        x += 250.0f;
    }
    // The choice starts out of sight. The picker keeps the reference to this panel that was set
    // above.
    panelObject.SetActive(false);
}

// The five sounds go through one audio source, so the volume set here applies to them together.
void AddMoveSounds(Kestrix::MatchController& controller) {
    GameObject& object = GameObject::Create("MoveSounds");
    auto& speaker = object.AddComponent<Platform::AudioSource>();
    speaker.SetVolume(0.8f);
    auto& sounds = object.AddComponent<Kestrix::MoveSounds>();
    sounds.controller = controller;
    sounds.source = speaker;
    sounds.move = BoardSound("board_move");
    sounds.capture = BoardSound("board_capture");
    sounds.castle = BoardSound("board_castle");
    sounds.check = BoardSound("board_check");
    sounds.end = BoardSound("board_end");
}

}  // namespace Content
