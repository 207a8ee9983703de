#pragma once
// The in-game texts: the turn line, a 3-second error line, the computer's search report, and the
// end panel with its button back to the menu, for every kind of match (the result text is
// "WinText" in the plain scenes and "Wintext" in the animated ones).
#include <string>

#include "match/MatchViews.h"
#include "match/TakeBackViews.h"
#include "platform/core/GameObject.h"
#include "platform/routines/Routine.h"
#include "platform/ui/Controls.h"

namespace Assets::Project::Kestrix {

class GameUiController : public Platform::Component, public IMatchTexts, public IEndPanel {
  public:
    Platform::Ref<Platform::GameObject> turnPanel;   // panel of the turn line
    Platform::Ref<Platform::GameObject> endPanel;    // shown when the game ends
    Platform::Ref<Platform::GameObject> errorPanel;  // panel of the error line
    Platform::Ref<Platform::Text> errorText;
    Platform::Ref<Platform::Text> turnText;
    Platform::Ref<Platform::Text> searchReportText;
    Platform::Ref<Platform::Button> endButton;
    Platform::Ref<Platform::Text> resultText;  // on the end panel

    void Start() override;

    // A turn line for the player already on turn (the same text again, as after a refused move)
    // updates the text but leaves a pending error line up for its 3 seconds; a new player's line
    // brings the turn panel back at once.
    void ShowInputInfoText(const std::string& text) override;
    void HideInputInfoText();
    void ShowErrorText(const std::string& text) override;
    void HideErrorText() override;
    void ShowSearchInfoText(const std::string& text);
    void HideSearchInfoText();
    void SetSearchInfo(const std::string& text) override { ShowSearchInfoText(text); }
    void ClearAll();
    void EndGame(const std::string& winnerText) override;
    // The game goes on after a take-back: the end panel goes and its text with it.
    void CloseEndPanel() override;
    void OnEndClicked();

  private:
    Platform::Routine HideErrorLater();
    static void SetText(const Platform::Ref<Platform::Text>& field, const std::string& text);
    static void SetVisible(const Platform::Ref<Platform::GameObject>& panel, bool visible);

    Platform::RoutineHandle pendingErrorHide;
};

}  // namespace Assets::Project::Kestrix
