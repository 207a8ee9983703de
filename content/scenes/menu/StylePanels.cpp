#include <string>
#include <vector>

#include "content/Assets.h"
#include "content/boards/Boards.h"
#include "content/meshes/PieceStyles.h"
#include "content/scenes/MainMenuWidgets.h"
#include "content/scenes/PlainGameScenePieces.h"
#include "content/scenes/menu/MenuPictures.h"
#include "content/scenes/menu/StylesMusicCamera.h"
#include "match/StoredKeys.h"
#include "menus/StylePanels.h"
#include "platform/tasks/Background.h"
#include "platform/ui/Controls.h"

namespace Keys = ::Assets::Project::Kestrix::StoredKeys;

namespace Content {

namespace {

using MenuWidgets::AddButton;
using MenuWidgets::AddPanel;
using MenuWidgets::AddText;

using Platform::GameObject;
using Platform::RectLayout;

// Indexed by board number minus 1. Raising kBoardCount without adding a name would leave a null
// entry, which cannot be turned into a caption string.
const char* const kBoardNames[kBoardCount] = {"Wood", "Marble", "Slate", "Glass", "Garden"};

// Draws a preview's picture on a worker when the preview is first shown (and those of its
// neighbours, so a press rarely waits), one picture at a time, and puts it in its place as soon as
// it is ready: opening the panel costs a few pictures, not all of them.
class PreviewPictureLoader : public Platform::Component {
  public:
    // The image is held as a Ref because it may be gone by the time its picture is ready. `number`
    // counts from 0 for piece styles but from 1 for boards.
    struct Preview {
        Platform::Ref<Platform::Image> image;
        bool board = false;
        int number = 0;
    };
    // Order matters: adjacent entries of one panel are treated as neighbours, so previews must be
    // added in the order the arrows step through them.
    std::vector<Preview> previews;

    // Starts at most one drawing per call and none while another is under way; when that one ends,
    // a later Update scans again from the start, so a preview that has just come into view goes
    // ahead of waiting neighbours.
    void Update() override {
        if (drawing)
            return;
        // The shown pictures first, then the ones a press of "<" or ">" shows next.
        for (const bool neighbours : {false, true}) {
            for (std::size_t k = 0; k < previews.size(); ++k) {
                const Platform::Image* image = previews[k].image.Get();
                // A sprite marks the preview as done, which keeps it from being drawn again.
                if (image == nullptr || image->sprite)
                    continue;
                // For k = 0, k - 1 wraps to the largest size_t, which the range check in Shown
                // rejects.
                const bool wanted =
                    neighbours ? Shown(k - 1, previews[k].board) || Shown(k + 1, previews[k].board)
                               : image->IsVisible();
                if (wanted) {
                    // Raised before the task starts: if the task finished at once, setting the
                    // flag afterwards would leave it up for good.
                    drawing = true;
                    StartTask(Draw(previews[k]));
                    return;
                }
            }
        }
    }

  private:
    // Whether preview `k` (of the same panel) is on the screen; false outside the list.
    bool Shown(std::size_t k, bool board) const {
        // Both panels share one list, so the kind is compared as well: with six styles, entry 5 is
        // the last style and entry 6 is board 1, and they are not neighbours.
        if (k >= previews.size() || previews[k].board != board)
            return false;
        const Platform::Image* image = previews[k].image.Get();
        return image != nullptr && image->IsVisible();
    }

    // Takes the preview by value so that the coroutine keeps its own copy across the wait,
    // whatever happens to the list.
    Platform::Task<void> Draw(Preview preview) {
        const bool board = preview.board;
        const int number = preview.number;
        // The worker gets only the two plain values. The image is looked up after the wait, when
        // it may no longer exist.
        Platform::TexturePtr picture = co_await Platform::RunInBackground(
            [board, number] { return board ? BoardPicture(number) : PieceStylePicture(number); });
        if (Platform::Image* image = preview.image.Get()) {
            image->sprite = std::move(picture);
            image->color = glm::vec4(1.0f);
        }
        // Lowered even if the image has gone; otherwise the loader would never start another
        // picture.
        drawing = false;
    }

    bool drawing = false;
};

// 16:9, like the pictures, with room on both sides for the arrows.
const glm::vec2 kPictureSize{560.0f, 315.0f};
// The two panels side by side fit a 4:3 screen (1662 reference pixels wide) with a gap.
constexpr float kPanelWidth = 800.0f;
// The arrows beside the picture: tall enough for a thumb, narrow enough to leave it whole.
const glm::vec2 kArrowSize{100.0f, 130.0f};
constexpr float kArrowInset = 60.0f;
const glm::vec4 kPanelColour{0.10f, 0.12f, 0.17f, 0.95f};
const glm::vec4 kPictureWaiting{0.16f, 0.19f, 0.26f, 1.0f};

// One picture with its caption; the picture is filled in by the loader.
GameObject& AddPreview(GameObject& panel, const std::string& name, const std::string& caption,
                       PreviewPictureLoader& loader, bool board, int number) {
    GameObject& preview = GameObject::Create(name, panel);
    auto& image = preview.AddComponent<Platform::Image>();
    image.rect = RectLayout::Centered({0.5f, 0.5f}, kPictureSize, {0.0f, 50.0f});
    image.color = kPictureWaiting;  // until its picture is drawn
    AddText(preview, "Caption", caption,
            RectLayout::Centered({0.5f, 0.0f}, {520.0f, 70.0f}, {0.0f, -45.0f}), 40.0f);
    loader.previews.push_back({image, board, number});
    return preview;
}

int StoredBoardIndex(int previewCount) {
    const int boardNo = Keys::BoardNumber.Get();
    return boardNo >= 1 && boardNo <= previewCount ? boardNo - 1 : 0;
}

}  // namespace

StylePanels BuildStylePanels(GameObject& canvas, std::function<void()> onBack) {
    GameObject& root =
        AddPanel(canvas, "StylesPanel", RectLayout::Stretch(), {0.04f, 0.05f, 0.08f, 0.97f});
    auto& loader = root.AddComponent<PreviewPictureLoader>();
    AddText(root, "StylesTitle", "Pieces and boards",
            RectLayout::Centered({0.5f, 1.0f}, {1200.0f, 100.0f}, {0.0f, -70.0f}), 64.0f);

    // The templates every plain game copies its pieces from, and the meshes of each style.
    GameObject& templatesObject = GameObject::Create("PieceTemplates", root);
    std::vector<std::shared_ptr<GameObject>>& all = PlainPieceTemplates();
    const Menus::PieceTemplates prefabs(all.begin() + 1,
                                        all.begin() + 1 + Menus::kStyleTemplateCount);
    Assets& assets = Assets::Shared();
    auto meshesOf = [&assets](int style) {
        Menus::StyleMeshes meshes;
        for (PieceKind kind : kAllPieceKinds)
            meshes.push_back(assets.PieceMesh(style, kind));
        return meshes;
    };
    // The restorer runs when the panel is first shown: the panel then starts at the default look.
    auto& reset = templatesObject.AddComponent<Menus::ResetMesh>();
    reset.prefabs = prefabs;
    reset.defaultMeshes = meshesOf(kDefaultPieceStyle);
    for (int t = 0; t < Menus::kStyleTemplateCount; ++t)
        reset.defaultHeights.push_back(StyleTemplateHeight(kDefaultPieceStyle, t));
    auto& replacement = templatesObject.AddComponent<Menus::MeshReplacement>();
    replacement.resetMesh = reset;
    replacement.prefabs = prefabs;
    replacement.style1Meshes = meshesOf(1);
    replacement.style2Meshes = meshesOf(2);
    replacement.style3Meshes = meshesOf(3);
    replacement.style4Meshes = meshesOf(4);
    replacement.style5Meshes = meshesOf(5);

    // Pieces, on the left.
    GameObject& piecePanel = AddPanel(
        root, "PieceStylePanel",
        RectLayout::Centered({0.25f, 0.5f}, {kPanelWidth, 660.0f}, {0.0f, 13.0f}), kPanelColour);
    AddText(piecePanel, "PieceTitle", "Pieces",
            RectLayout::Centered({0.5f, 1.0f}, {760.0f, 60.0f}, {0.0f, -40.0f}), 44.0f);
    auto& pieces = piecePanel.AddComponent<Menus::PieceStylePanel>();
    pieces.meshReplacement = replacement;
    for (int style = 0; style < kPieceStyleCount; ++style) {
        const std::string caption = PieceStyleShape(style).name + (style == 0 ? " (default)" : "");
        pieces.previews.emplace_back(AddPreview(piecePanel, "Style " + std::to_string(style),
                                                caption, loader, false, style));
    }
    GameObject& animated = GameObject::Create("nextAnim", piecePanel);
    auto& animatedText = animated.AddComponent<Platform::Text>();
    animatedText.text = "The animated games show these pieces as characters";
    // Two lines at a size a phone shows readably, under the picture's caption.
    animatedText.rect = RectLayout::Centered({0.5f, 0.0f}, {760.0f, 90.0f}, {0.0f, 55.0f});
    animatedText.fontSize = 32.0f;
    animatedText.color = {0.75f, 0.80f, 0.9f, 1.0f};
    GameObject& plain = GameObject::Create("nextold", piecePanel);
    auto& plainText = plain.AddComponent<Platform::Text>();
    plainText.text = "This look is used in the games with plain pieces";
    plainText.rect = animatedText.rect;
    plainText.fontSize = 32.0f;
    plainText.color = animatedText.color;
    pieces.nextAnim = animated;
    pieces.nextold = plain;
    const Platform::Ref<Menus::PieceStylePanel> piecesRef(pieces);
    AddButton(piecePanel, "PiecePrevious", "<",
              RectLayout::Centered({0.0f, 0.5f}, kArrowSize, {kArrowInset, 50.0f}), [piecesRef] {
                  if (Menus::PieceStylePanel* p = piecesRef.Get())
                      p->previous();
              });
    AddButton(piecePanel, "PieceNext", ">",
              RectLayout::Centered({1.0f, 0.5f}, kArrowSize, {-kArrowInset, 50.0f}), [piecesRef] {
                  if (Menus::PieceStylePanel* p = piecesRef.Get())
                      p->next();
              });

    // Boards, on the right.
    GameObject& boardPanel = AddPanel(
        root, "BoardStylePanel",
        RectLayout::Centered({0.75f, 0.5f}, {kPanelWidth, 660.0f}, {0.0f, 13.0f}), kPanelColour);
    AddText(boardPanel, "BoardTitle", "Board",
            RectLayout::Centered({0.5f, 1.0f}, {760.0f, 60.0f}, {0.0f, -40.0f}), 44.0f);
    auto& boards = boardPanel.AddComponent<Menus::BoardStylePanel>();
    for (int boardNo = 1; boardNo <= kBoardCount; ++boardNo)
        boards.boardPreviews.emplace_back(AddPreview(boardPanel, "Board " + std::to_string(boardNo),
                                                     kBoardNames[boardNo - 1], loader, true,
                                                     boardNo));
    // The panel opens at the board already chosen, so looking never changes the choice.
    boards.shownPreview = StoredBoardIndex(kBoardCount);
    boards.boardNumber = boards.shownPreview + 1;
    const Platform::Ref<Menus::BoardStylePanel> boardsRef(boards);
    AddButton(boardPanel, "BoardPrevious", "<",
              RectLayout::Centered({0.0f, 0.5f}, kArrowSize, {kArrowInset, 50.0f}), [boardsRef] {
                  if (Menus::BoardStylePanel* b = boardsRef.Get())
                      b->previous();
              });
    AddButton(boardPanel, "BoardNext", ">",
              RectLayout::Centered({1.0f, 0.5f}, kArrowSize, {-kArrowInset, 50.0f}), [boardsRef] {
                  if (Menus::BoardStylePanel* b = boardsRef.Get())
                      b->next();
              });

    AddButton(root, "StylesBack", "Back",
              RectLayout::Centered({0.5f, 0.0f}, {420.0f, 110.0f}, {0.0f, 90.0f}),
              [back = std::move(onBack)] {
                  if (back)
                      back();
              });

    root.SetActive(false);
    return {root, replacement};
}

}  // namespace Content
