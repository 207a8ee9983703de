#include "menus/StylePanels.h"

#include <string>

#include "match/StoredKeys.h"
#include "platform/log/Log.h"

namespace Menus {

namespace Keys = ::Assets::Project::Kestrix::StoredKeys;

namespace {

constexpr int kHonouredBoards = 5;

void SetActive(const Platform::Ref<Platform::GameObject>& object, bool value) {
    if (Platform::GameObject* o = object.Get())
        o->SetActive(value);
}

}  // namespace

// Piece-style panel.

void PieceStylePanel::HidePreviews() {
    for (const auto& preview : PieceImage)
        SetActive(preview, false);
}

void PieceStylePanel::Start() {
    HidePreviews();
    if (!PieceImage.empty())
        SetActive(PieceImage.front(), true);
}

void PieceStylePanel::Update() {
    if (i >= 0 && i < static_cast<std::int32_t>(PieceImage.size()))
        SetActive(PieceImage[static_cast<std::size_t>(i)], true);
    if (i == 0) {
        SetActive(nextold, false);
        SetActive(nextAnim, true);
        // Logged when the first preview comes back, not on every frame it stays.
        if (loggedPreview != 0)
            Platform::Log::Write("hjhj");
    } else {
        SetActive(nextAnim, false);
        SetActive(nextold, true);
    }
    loggedPreview = i;
}

void PieceStylePanel::ApplyPreviewStyle() {
    if (i < 0 || i >= static_cast<std::int32_t>(PieceImage.size()))
        return;
    const Platform::GameObject* preview = PieceImage[static_cast<std::size_t>(i)].Get();
    if (preview == nullptr)
        return;
    const int style = StyleNumberOfName(preview->Name(), nameee);
    if (MeshReplacement* replacement = meshReplacement.Get())
        replacement->ApplyNumberedStyle(style);
}

void PieceStylePanel::next() {
    HidePreviews();
    if (i < static_cast<std::int32_t>(PieceImage.size()) - 1)
        ++i;
    ApplyPreviewStyle();
}

void PieceStylePanel::previous() {
    HidePreviews();
    if (i > 0)
        --i;
    ApplyPreviewStyle();
}

// The style its own object names, once per lifetime.

void StyleFromObjectName::Update() {
    if (a)
        return;
    // Once, not on every frame: the log is a file.
    Platform::Log::Write("SecondStyle");
    Platform::Log::Write("aaaa");
    const int style = StyleNumberOfName(GetGameObject().Name(), nameee);
    if (style >= kFirstPieceStyle && style <= kLastPieceStyle)
        if (MeshReplacement* replacement = meshReplacement.Get())
            replacement->ApplyNumberedStyle(style);
    a = true;
}

// Board-style panel.

void BoardStylePanel::HidePreviews() {
    for (const auto& preview : boardImage)
        SetActive(preview, false);
}

void BoardStylePanel::Start() {
    HidePreviews();
    // The preview of the board number the panel was given (the first unless set otherwise).
    if (i >= 0 && i < static_cast<std::int32_t>(boardImage.size()))
        SetActive(boardImage[static_cast<std::size_t>(i)], true);
}

void BoardStylePanel::Update() {
    if (i >= 0 && i < static_cast<std::int32_t>(boardImage.size()))
        SetActive(boardImage[static_cast<std::size_t>(i)], true);
    // Every write goes to disk: write only when the stored number differs.
    if (Keys::BoardNumber.Get() != j || !Keys::BoardNumber.IsStored())
        Keys::BoardNumber.Set(j);
}

void BoardStylePanel::next() {
    HidePreviews();
    if (i < static_cast<std::int32_t>(boardImage.size()) - 1) {
        ++i;
        ++j;
    }
}

void BoardStylePanel::previous() {
    HidePreviews();
    if (i > 0) {
        --i;
        --j;
    }
}

// The game scene's board.

void GameBoardSwitch::Awake() {
    const int boardNo = Keys::BoardNumber.Get();
    if (boardNo < 1 || boardNo > kHonouredBoards || boardNo > static_cast<int>(Boards.size()))
        return;
    // The chosen board alone: the scene's default board would otherwise show through it.
    for (std::size_t n = 0; n < Boards.size(); ++n)
        if (static_cast<int>(n) != boardNo - 1)
            SetActive(Boards[n], false);
    SetActive(Boards[static_cast<std::size_t>(boardNo - 1)], true);
}

}  // namespace Menus
