#pragma once
// The custom-game panel: a kind of player and a depth for each colour, and a starting position
// typed as FEN (empty for the standard start). Start files the choices as scene parameters and
// loads the game; a position that cannot be read or played keeps the panel up with
// "Invalid FEN format. Try again." and, under it, the reason. AnimatedCustomGamePanel starts the
// animated "PvsPAnim"; PlainCustomGamePanel the plain "Game", and stores the kind of match its undo
// follows.
#include <memory>
#include <string>

#include "engine/Board.h"
#include "engine/Constants.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Controls.h"

namespace Menus {

class AnimatedCustomGamePanel : public Platform::Component {
  public:
    Platform::Ref<Platform::Dropdown> WhiteChoice, BlackChoice;  // "Human" or a computer
    Platform::Ref<Platform::Dropdown> WhiteDepth, BlackDepth;    // decimal depths
    Platform::Ref<Platform::InputField> Fen;
    Platform::Ref<Platform::Dropdown> TimeControl;  // None, 1+0, 3+2, ...
    Platform::Ref<Platform::Button> StartButton, ExitButton;
    Platform::Ref<Platform::Text> ErrorText;
    // Under the message: why the position was refused, in the reader's own words.
    Platform::Ref<Platform::Text> ErrorReason;
    std::string StartFen = Assets::Project::ChessEngine::kStartPositionFen;

    static constexpr const char* kInvalidFen = "Invalid FEN format. Try again.";

    void Start() override;
    void OnWhiteChoiceChanged(int index);
    void OnBlackChoiceChanged(int index);
    void OnStartClicked();
    void OnExitClicked();

  protected:
    // Where this panel files the board and which scene it loads.
    virtual void EmptyStores();
    virtual void FileBoard(std::shared_ptr<Assets::Project::ChessEngine::Board> board);
    virtual const char* SceneToLoad() const { return "PvsPAnim"; }
    // The chosen kinds of player ("Human" or "Computer").
    std::string WhiteChoiceText() const;
    std::string BlackChoiceText() const;

  private:
    void ShowError(const std::string& message, const std::string& reason);
    // The depth list follows its choice list: shown for a computer, flat and hidden for a person.
    static void ShowDepthFor(const Platform::Ref<Platform::Dropdown>& depth, int index);
};

class PlainCustomGamePanel : public AnimatedCustomGamePanel {
  protected:
    void EmptyStores() override;
    void FileBoard(std::shared_ptr<Assets::Project::ChessEngine::Board> board) override;
    const char* SceneToLoad() const override { return "Game"; }
};

}  // namespace Menus
