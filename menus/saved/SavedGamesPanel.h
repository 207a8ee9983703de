#pragma once
// The saved-games panel of the main menu: a page of the saved games (date, players, result,
// newest first), each row with a button that opens its review and one that deletes it after a
// question, the pages before and after, and a text field where a pasted PGN opens the same way.
#include <string>
#include <vector>

#include "menus/saved/SavedGamesList.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Controls.h"

namespace Menus {

class SavedGamesPanel : public Platform::Component {
  public:
    struct Row {
        Platform::Ref<Platform::Button> open;
        Platform::Ref<Platform::Button> remove;
    };
    std::vector<Row> rows;  // one page
    Platform::Ref<Platform::Button> previousPage;
    Platform::Ref<Platform::Button> nextPage;
    Platform::Ref<Platform::Text> emptyText;    // "No saved games yet."
    Platform::Ref<Platform::Text> messageText;  // why a game did not open
    Platform::Ref<Platform::InputField> pastedPgn;
    Platform::Ref<Platform::GameObject> deleteQuestion;
    Platform::Ref<Platform::Text> deleteQuestionText;
    std::string reviewScene = "Review";

    // Reads the folder again and shows the first page (the panel calls it when it opens).
    void Refresh();
    void ShowPage(int page);
    void OpenRow(int row);
    void AskDelete(int row);
    void ConfirmDelete();
    void CancelDelete();
    void OpenPasted();

    const std::vector<SavedGameEntry>& Entries() const { return entries; }
    int Page() const { return page; }

  private:
    // Opens the review of a PGN text; false (the reason shown) when it is not a game.
    bool OpenReview(const std::string& pgn, bool fromSavedGames);
    void Say(const std::string& message);
    int PageCount() const;

    std::vector<SavedGameEntry> entries;
    int page = 0;
    int pendingDelete = -1;  // the entry the question is about
};

}  // namespace Menus
