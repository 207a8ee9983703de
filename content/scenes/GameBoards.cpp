#include "content/scenes/GameBoards.h"

#include <string>
#include <vector>

#include "content/Assets.h"
#include "content/boards/BoardGeometry.h"
#include "content/boards/Boards.h"
#include "match/StoredKeys.h"
#include "menus/StylePanels.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/render/Renderers.h"

namespace Keys = ::Assets::Project::Kestrix::StoredKeys;

namespace Content {

namespace {

// Gives its object the look of board `boardNo` when the object first becomes active.
class BoardLook : public Platform::Component {
  public:
    explicit BoardLook(int number) : boardNo(number) {}
    int boardNo;

    void Awake() override {
        auto* renderer = GetComponent<Platform::MeshRenderer>();
        if (renderer == nullptr || renderer->mesh)
            return;
        const BoardAsset& asset = Assets::Shared().Board(boardNo);
        renderer->mesh = asset.mesh;
        renderer->material = asset.material;
    }
};

// The playing surface is the collider's top, so a touch on a square hits it there.
void AddBoardCollider(Platform::GameObject& board) {
    auto& collider = board.AddComponent<Platform::BoxCollider>();
    collider.size = {2.0f * kFrameHalf, kBoardThickness, 2.0f * kFrameHalf};
    collider.center = {0.0f, kBoardTopY - kBoardThickness * 0.5f, 0.0f};
}

Platform::GameObject& BuildBoardObject(int boardNo) {
    Platform::GameObject& board = Platform::GameObject::Create("Board " + std::to_string(boardNo));
    // Hidden before anything is added, so only a shown board builds its look.
    board.SetActive(boardNo == 1);
    board.AddComponent<Platform::MeshRenderer>();
    AddBoardCollider(board);
    board.AddComponent<BoardLook>(boardNo);
    return board;
}

}  // namespace

void BuildGameBoards() {
    std::vector<Platform::Ref<Platform::GameObject>> boards;
    for (int boardNo = 1; boardNo <= kBoardCount; ++boardNo)
        boards.emplace_back(BuildBoardObject(boardNo));
    Platform::GameObject& chooser = Platform::GameObject::Create("setBoard");
    chooser.AddComponent<Menus::GameBoardSwitch>(std::move(boards));
}

void BuildStoredBoard() {
    const int stored = Keys::BoardNumber.Get();
    const int boardNo = stored >= 1 && stored <= kBoardCount ? stored : 1;
    const BoardAsset& asset = Assets::Shared().Board(boardNo);
    Platform::GameObject& board = Platform::GameObject::Create("Board");
    auto& renderer = board.AddComponent<Platform::MeshRenderer>();
    renderer.mesh = asset.mesh;
    renderer.material = asset.material;
    AddBoardCollider(board);
}

}  // namespace Content
