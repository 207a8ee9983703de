#pragma once
// The menu panels that cycle through the piece styles and the boards, the component that applies
// the style named by its own object, and the game scene's board switch.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "menus/PieceStyles.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace Menus {

// Piece-style panel: one preview per selectable style, each named "word N"; next/previous show
// the neighbouring preview and apply its style.
class PieceStylePanel : public Platform::Component {
  public:
    std::vector<Platform::Ref<Platform::GameObject>> previews;
    std::int32_t shownPreview = 0;
    Platform::Ref<MeshReplacement> meshReplacement;
    Platform::Ref<Platform::GameObject> nextold;   // shown for every preview but the first
    Platform::Ref<Platform::GameObject> nextAnim;  // shown for the first preview
    std::vector<std::string> previewNames;

    void Start() override;
    void Update() override;
    void next();
    void previous();

  private:
    void HidePreviews();
    void ApplyPreviewStyle();
    std::int32_t loggedPreview = -1;
};

// Applies, once, the style its own object's name gives ("Style 2").
class StyleFromObjectName : public Platform::Component {
  public:
    Platform::Ref<MeshReplacement> meshReplacement;
    std::vector<std::string> previewNames;
    bool applied = false;

    void Update() override;
};

// Board-style panel: one preview per board; the board number shown is written to "BoardNo".
class BoardStylePanel : public Platform::Component {
  public:
    std::vector<Platform::Ref<Platform::GameObject>> boardPreviews;
    std::int32_t shownPreview = 0;
    std::int32_t boardNumber = 1;  // always shownPreview + 1

    void Start() override;
    void Update() override;
    void next();
    void previous();

  private:
    void HidePreviews();
};

// In a game scene: shows the board "BoardNo" names (1..5) when its object is created; for any
// other number the scene's boards stay as they are.
class GameBoardSwitch : public Platform::Component {
  public:
    std::vector<Platform::Ref<Platform::GameObject>> boards;  // board number n is entry n - 1

    GameBoardSwitch() = default;
    // The boards are handed over at creation: the choice is made as the component is added.
    explicit GameBoardSwitch(std::vector<Platform::Ref<Platform::GameObject>> boards)
        : boards(std::move(boards)) {}

    void Awake() override;
};

// Kept for the scenes' sake; it does nothing.
class BoardMaterialPlaceholder : public Platform::Component {
  public:
    std::int32_t unused = 0;
};

}  // namespace Menus
