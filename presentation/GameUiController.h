#pragma once
// The in-game texts: the turn line, a 3-second error line, the computer's search report, and the
// end panel with its button back to the menu. GameUiController serves the plain match and
// GameUiController1 the animated ones; they differ only in the name of the result text field.
#include <string>

#include "match/MatchViews.h"
#include "match/TakeBackViews.h"
#include "platform/core/GameObject.h"
#include "platform/routines/Routine.h"
#include "platform/ui/Controls.h"

namespace Assets::Project::Kestrix {

class GameTexts : public Platform::Component, public IMatchTexts, public IEndPanel {
  public:
    Platform::Ref<Platform::GameObject> input;  // panel of the turn line
    Platform::Ref<Platform::GameObject> Win;    // end panel
    Platform::Ref<Platform::GameObject> error;  // panel of the error line
    Platform::Ref<Platform::Text> ErrorText;
    Platform::Ref<Platform::Text> InputInfoText;
    Platform::Ref<Platform::Text> SearchInfoText;
    Platform::Ref<Platform::Button> EndButton;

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

  protected:
    virtual Platform::Text* ResultText() const = 0;

  private:
    Platform::Routine wai();
    static void SetText(const Platform::Ref<Platform::Text>& field, const std::string& text);
    static void SetVisible(const Platform::Ref<Platform::GameObject>& panel, bool visible);

    Platform::RoutineHandle pendingWai;
};

class GameUiController : public GameTexts {
  public:
    Platform::Ref<Platform::Text> WinText;

  protected:
    Platform::Text* ResultText() const override { return WinText.Get(); }
};

class GameUiController1 : public GameTexts {
  public:
    Platform::Ref<Platform::Text> Wintext;

  protected:
    Platform::Text* ResultText() const override { return Wintext.Get(); }
};

}  // namespace Assets::Project::Kestrix
