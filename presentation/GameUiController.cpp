/*
 * Shows the match's text lines and switches between the turn panel, the error panel and the end
 * panel. An error swaps out the turn panel and starts a timed routine that swaps it back;
 * pendingWai holds that routine and tells ShowInputInfoText whether an error is still up. Unset
 * panels and text fields are skipped.
 */
#include "presentation/GameUiController.h"

#include "platform/scene/SceneManager.h"

namespace Assets::Project::Kestrix {

void GameTexts::Start() {
    if (Platform::Button* button = EndButton.Get())
        button->onClick.AddListener([this] { OnEndClicked(); });
}

void GameTexts::SetText(const Platform::Ref<Platform::Text>& field, const std::string& text) {
    if (Platform::Text* t = field.Get())
        t->text = text;
}

void GameTexts::SetVisible(const Platform::Ref<Platform::GameObject>& panel, bool visible) {
    if (Platform::GameObject* p = panel.Get())
        p->SetActive(visible);
}

void GameTexts::ShowInputInfoText(const std::string& text) {
    const Platform::Text* current = InputInfoText.Get();
    // The text stands for the player, so a line cleared in between counts as a new player and
    // brings the turn panel back even during an error.
    const bool samePlayer = current != nullptr && current->text == text;
    if (!(pendingWai && samePlayer)) {
        SetVisible(error, false);
        SetVisible(input, true);
    }
    SetText(InputInfoText, text);
}

void GameTexts::HideInputInfoText() {
    SetText(InputInfoText, "");
}

void GameTexts::ShowErrorText(const std::string& text) {
    SetVisible(error, true);
    SetVisible(input, false);
    SetText(ErrorText, text);
    // Without this stop, the timer of an error at 0 s would hide a second one shown at 2 s after
    // only 1 s.
    if (pendingWai)
        StopRoutine(pendingWai);
    pendingWai = StartRoutine(wai());
}

void GameTexts::HideErrorText() {
    SetText(ErrorText, "");
}

void GameTexts::ShowSearchInfoText(const std::string& text) {
    SetText(SearchInfoText, text);
}

void GameTexts::HideSearchInfoText() {
    SetText(SearchInfoText, "");
}

void GameTexts::ClearAll() {
    SetText(InputInfoText, "");
    SetText(ErrorText, "");
}

void GameTexts::EndGame(const std::string& winnerText) {
    SetVisible(Win, true);
    if (Platform::Text* result = ResultText())
        result->text = winnerText;
    SetText(InputInfoText, "");
    SetText(ErrorText, "");
    SetText(SearchInfoText, "");
}

void GameTexts::CloseEndPanel() {
    SetVisible(Win, false);
    if (Platform::Text* result = ResultText())
        result->text.clear();
}

void GameTexts::OnEndClicked() {
    Platform::SceneManager::LoadScene("MainMenu");
}

Platform::Routine GameTexts::wai() {
    co_await Platform::WaitForSeconds{3.0f};
    // An empty handle means no error is pending, so the next turn line may switch the panels
    // again.
    pendingWai = {};
    SetVisible(error, false);
    SetVisible(input, true);
}

}  // namespace Assets::Project::Kestrix
