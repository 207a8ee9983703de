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
    for (const auto& preview : previews)
        SetActive(preview, false);
}

void PieceStylePanel::Start() {
    HidePreviews();
    if (!previews.empty())
        SetActive(previews.front(), true);
}

void PieceStylePanel::Update() {
    if (shownPreview >= 0 && shownPreview < static_cast<std::int32_t>(previews.size()))
        SetActive(previews[static_cast<std::size_t>(shownPreview)], true);
    if (shownPreview == 0) {
        SetActive(nextold, false);
        SetActive(nextAnim, true);
        // Logged when the first preview comes back, not on every frame it stays.
        if (loggedPreview != 0)
            Platform::Log::Write("hjhj");
    } else {
        SetActive(nextAnim, false);
        SetActive(nextold, true);
    }
    loggedPreview = shownPreview;
}

void PieceStylePanel::ApplyPreviewStyle() {
    if (shownPreview < 0 || shownPreview >= static_cast<std::int32_t>(previews.size()))
        return;
    const Platform::GameObject* preview = previews[static_cast<std::size_t>(shownPreview)].Get();
    if (preview == nullptr)
        return;
    const int style = StyleNumberOfName(preview->Name(), previewNames);
    if (MeshReplacement* replacement = meshReplacement.Get())
        replacement->ApplyNumberedStyle(style);
}

void PieceStylePanel::next() {
    HidePreviews();
    if (shownPreview < static_cast<std::int32_t>(previews.size()) - 1)
        ++shownPreview;
    ApplyPreviewStyle();
}

void PieceStylePanel::previous() {
    HidePreviews();
    if (shownPreview > 0)
        --shownPreview;
    ApplyPreviewStyle();
}

// The style its own object names, once per lifetime.

void StyleFromObjectName::Update() {
    if (applied)
        return;
    // Once, not on every frame: the log is a file.
    Platform::Log::Write("SecondStyle");
    Platform::Log::Write("aaaa");
    const int style = StyleNumberOfName(GetGameObject().Name(), previewNames);
    if (style >= kFirstPieceStyle && style <= kLastPieceStyle)
        if (MeshReplacement* replacement = meshReplacement.Get())
            replacement->ApplyNumberedStyle(style);
    applied = true;
}

// Board-style panel.

void BoardStylePanel::HidePreviews() {
    for (const auto& preview : boardPreviews)
        SetActive(preview, false);
}

void BoardStylePanel::Start() {
    HidePreviews();
    // The preview of the board number the panel was given (the first unless set otherwise).
    if (shownPreview >= 0 && shownPreview < static_cast<std::int32_t>(boardPreviews.size()))
        SetActive(boardPreviews[static_cast<std::size_t>(shownPreview)], true);
}

void BoardStylePanel::Update() {
    if (shownPreview >= 0 && shownPreview < static_cast<std::int32_t>(boardPreviews.size()))
        SetActive(boardPreviews[static_cast<std::size_t>(shownPreview)], true);
    // Every write goes to disk: write only when the stored number differs.
    if (Keys::BoardNumber.Get() != boardNumber || !Keys::BoardNumber.IsStored())
        Keys::BoardNumber.Set(boardNumber);
}

void BoardStylePanel::next() {
    HidePreviews();
    if (shownPreview < static_cast<std::int32_t>(boardPreviews.size()) - 1) {
        ++shownPreview;
        ++boardNumber;
    }
}

void BoardStylePanel::previous() {
    HidePreviews();
    if (shownPreview > 0) {
        --shownPreview;
        --boardNumber;
    }
}

// The game scene's board.

void GameBoardSwitch::Awake() {
    const int boardNo = Keys::BoardNumber.Get();
    if (boardNo < 1 || boardNo > kHonouredBoards || boardNo > static_cast<int>(boards.size()))
        return;
    // The chosen board alone: the scene's default board would otherwise show through it.
    for (std::size_t n = 0; n < boards.size(); ++n)
        if (static_cast<int>(n) != boardNo - 1)
            SetActive(boards[n], false);
    SetActive(boards[static_cast<std::size_t>(boardNo - 1)], true);
}

}  // namespace Menus
