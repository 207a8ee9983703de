/*
 * Short texts go into the match's UI fields, and the error and turn panels take turns on screen.
 * ShowErrorText swaps in the error panel and starts a routine that swaps back later;
 * `pendingErrorHide` holds that routine and tells ShowInputInfoText whether an error is still
 * waiting. An unset field or panel is skipped by the helpers, so a scene may lack some of them.
 */
#include "presentation/GameUiController.h"

#include "platform/scene/SceneManager.h"

namespace Assets::Project::Kestrix {

void GameUiController::Start() {
    if (Platform::Button* button = endButton.Get())
        button->onClick.AddListener([this] { OnEndClicked(); });
}

void GameUiController::SetText(const Platform::Ref<Platform::Text>& field,
                               const std::string& text) {
    if (Platform::Text* t = field.Get())
        t->text = text;
}

void GameUiController::SetVisible(const Platform::Ref<Platform::GameObject>& panel, bool visible) {
    if (Platform::GameObject* p = panel.Get())
        p->SetActive(visible);
}

void GameUiController::ShowInputInfoText(const std::string& text) {
    const Platform::Text* current = turnText.Get();
    // Compared before SetText below overwrites the field; afterwards the two texts would be equal
    // in every case.
    const bool samePlayer = current != nullptr && current->text == text;
    if (!(pendingErrorHide && samePlayer)) {
        SetVisible(errorPanel, false);
        SetVisible(turnPanel, true);
    }
    SetText(turnText, text);
}

void GameUiController::HideInputInfoText() {
    SetText(turnText, "");
}

void GameUiController::ShowErrorText(const std::string& text) {
    SetVisible(errorPanel, true);
    SetVisible(turnPanel, false);
    SetText(errorText, text);
    // The earlier countdown has to stop first. An error 2 seconds after another would otherwise be
    // hidden by the old routine after 1 second instead of 3.
    if (pendingErrorHide)
        StopRoutine(pendingErrorHide);
    pendingErrorHide = StartRoutine(HideErrorLater());
}

void GameUiController::HideErrorText() {
    SetText(errorText, "");
}

void GameUiController::ShowSearchInfoText(const std::string& text) {
    SetText(searchReportText, text);
}

void GameUiController::HideSearchInfoText() {
    SetText(searchReportText, "");
}

// Clears texts without touching panels, and leaves the search report standing, unlike EndGame.
void GameUiController::ClearAll() {
    SetText(turnText, "");
    SetText(errorText, "");
}

void GameUiController::EndGame(const std::string& winnerText) {
    SetVisible(endPanel, true);
    if (Platform::Text* result = resultText.Get())
        result->text = winnerText;
    SetText(turnText, "");
    SetText(errorText, "");
    SetText(searchReportText, "");
}

void GameUiController::CloseEndPanel() {
    SetVisible(endPanel, false);
    if (Platform::Text* result = resultText.Get())
        result->text.clear();
}

void GameUiController::OnEndClicked() {
    Platform::SceneManager::LoadScene("MainMenu");
}

Platform::Routine GameUiController::HideErrorLater() {
    co_await Platform::WaitForSeconds{3.0f};
    // With the handle emptied, the next turn line counts no error as pending and may switch the
    // panels again.
    pendingErrorHide = {};
    SetVisible(errorPanel, false);
    SetVisible(turnPanel, true);
}

}  // namespace Assets::Project::Kestrix
