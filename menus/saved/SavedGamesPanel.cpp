/*
 * Shows the saved games page by page and turns clicks on rows into opening or deleting a game. Row
 * numbers are relative to the current page, so each action first converts its row to an index into
 * entries. Saved and pasted games both pass through OpenReview, which parses the text before the
 * scene changes. Deleting takes two calls, AskDelete and then ConfirmDelete, linked by
 * pendingDelete. The list stays empty until Refresh has run.
 */
#include "menus/saved/SavedGamesPanel.h"

#include <algorithm>
#include <exception>

#include "platform/log/Log.h"
#include "platform/scene/SceneManager.h"
#include "presentation/review/GameToReview.h"
#include "presentation/review/ReviewRequest.h"

namespace Menus {

namespace Kestrix = Assets::Project::Kestrix;

void SavedGamesPanel::Refresh() {
    entries = SavedGamesFolder::List();
    // pendingDelete is an index into the old list and could name a different game in the new one.
    pendingDelete = -1;
    if (Platform::GameObject* question = deleteQuestion.Get())
        question->SetActive(false);
    Say("");
    ShowPage(0);
}

int SavedGamesPanel::PageCount() const {
    // At least 1, so a panel without rows does not divide by zero.
    const int perPage = std::max<int>(1, static_cast<int>(rows.size()));
    // Rounds up: 11 games on pages of 5 give (11 + 4) / 5 = 3 pages. An empty list still has one
    // page, which keeps the clamp in ShowPage valid.
    return std::max(1, (static_cast<int>(entries.size()) + perPage - 1) / perPage);
}

void SavedGamesPanel::ShowPage(int wanted) {
    page = std::clamp(wanted, 0, PageCount() - 1);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::size_t index = static_cast<std::size_t>(page) * rows.size() + i;
        // With 7 games and 5 rows, page 1 uses rows 0 and 1 for entries 5 and 6 and hides the
        // other three.
        const bool used = index < entries.size();
        if (Platform::Button* open = rows[i].open.Get()) {
            open->GetGameObject().SetActive(used);
            if (used)
                open->label = entries[index].Label();
        }
        if (Platform::Button* remove = rows[i].remove.Get())
            remove->GetGameObject().SetActive(used);
    }
    if (Platform::Button* previous = previousPage.Get())
        previous->GetGameObject().SetActive(page > 0);
    if (Platform::Button* next = nextPage.Get())
        next->GetGameObject().SetActive(page + 1 < PageCount());
    if (Platform::Text* empty = emptyText.Get())
        empty->GetGameObject().SetActive(entries.empty());
}

void SavedGamesPanel::OpenRow(int row) {
    const std::size_t index = static_cast<std::size_t>(page) * rows.size() + row;
    // A negative row needs its own test because the unsigned sum wraps: on page 1 with 5 rows, row
    // -1 would give index 4, a real entry.
    if (row < 0 || index >= entries.size())
        return;
    try {
        OpenReview(SavedGamesFolder::Read(entries[index]), true);
    } catch (const std::exception& e) {
        // This covers a file that Read refuses; text that is not a game is reported inside
        // OpenReview.
        Platform::Log::Warning(std::string("saved games: ") + e.what());
        Say("This file cannot be read.");
    }
}

void SavedGamesPanel::AskDelete(int row) {
    const std::size_t index = static_cast<std::size_t>(page) * rows.size() + row;
    if (row < 0 || index >= entries.size())
        return;
    pendingDelete = static_cast<int>(index);
    if (Platform::Text* text = deleteQuestionText.Get())
        text->text = "Delete " + entries[index].Label() + "?";
    if (Platform::GameObject* question = deleteQuestion.Get())
        question->SetActive(true);
}

void SavedGamesPanel::ConfirmDelete() {
    // Copied first, because CancelDelete resets it to -1 while closing the question.
    const int index = pendingDelete;
    CancelDelete();
    if (index < 0 || static_cast<std::size_t>(index) >= entries.size())
        return;
    const int shownPage = page;
    if (!SavedGamesFolder::Delete(entries[static_cast<std::size_t>(index)])) {
        Say("The game could not be deleted.");
        return;
    }
    entries = SavedGamesFolder::List();
    // The old page may no longer exist. If the sixth game was alone on page 1, ShowPage clamps to
    // page 0.
    ShowPage(shownPage);
}

void SavedGamesPanel::CancelDelete() {
    pendingDelete = -1;
    if (Platform::GameObject* question = deleteQuestion.Get())
        question->SetActive(false);
}

void SavedGamesPanel::OpenPasted() {
    const Platform::InputField* field = pastedPgn.Get();
    if (field == nullptr || field->TextValue().find_first_not_of(" \t\r\n") == std::string::npos) {
        Say("Paste a game in PGN first.");
        return;
    }
    OpenReview(field->TextValue(), true);
}

bool SavedGamesPanel::OpenReview(const std::string& pgn, bool fromSavedGames) {
    try {
        // The parsed game is dropped; the call matters for its exception, which leaves the request
        // and the scene untouched.
        Kestrix::GameToReview::FromPgn(pgn);  // refused here, where the person can fix it
    } catch (const std::exception& e) {
        Say(std::string("Not a game: ") + e.what());
        return false;
    }
    // Set before the scene is loaded, so the request is already in place when the review opens.
    Kestrix::ReviewRequest::Set(pgn, fromSavedGames);
    Platform::SceneManager::LoadScene(reviewScene);
    return true;
}

void SavedGamesPanel::Say(const std::string& message) {
    if (Platform::Text* text = messageText.Get())
        text->text = message;
}

}  // namespace Menus
