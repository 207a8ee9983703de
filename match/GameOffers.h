#pragma once
// The ends a person decides off the board: resigning (after a question), a draw offered to the
// other person or to the computer, and a draw claimed by the person on turn. The scene's row of
// game actions, the resign question and the standing offer's panel are set on it; it shows each
// control when it can be used, and asks the match controller to end the game.
//
// Two people: the person on turn resigns, offers or claims; an offer stands (its panel with
// AcceptDraw and DeclineDraw shows) through the offering side's own move and lapses when the
// other side moves or declines. Against the computer the computer answers an offer at once, from
// its own search of the position at its depth, while the person's touches wait.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/Constants.h"
#include "engine/SearchInfo.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/tasks/Task.h"
#include "platform/ui/Controls.h"

namespace Assets::Project::Kestrix {

class MatchController;

inline constexpr const char* kDrawByAgreementText = "Draw by agreement.";
// Shown on the search line while the computer weighs an offer.
inline constexpr const char* kComputerWeighsOfferText = "The computer weighs the draw offer.";

class GameOffers : public Platform::Component {
  public:
    Platform::Ref<MatchController> controller;
    // Set in the scene: the row of game actions and its buttons.
    Platform::Ref<Platform::GameObject> actionRow;
    Platform::Ref<Platform::GameObject> resignButton;
    Platform::Ref<Platform::GameObject> offerDrawButton;
    Platform::Ref<Platform::GameObject> claimDrawButton;
    // The resign question (ResignYes, ResignNo) and its title.
    Platform::Ref<Platform::GameObject> resignQuestion;
    Platform::Ref<Platform::Text> resignQuestionText;
    // The standing offer between two people (AcceptDraw, DeclineDraw) and its line.
    Platform::Ref<Platform::GameObject> drawOfferPanel;
    Platform::Ref<Platform::Text> drawOfferText;
    Platform::Ref<Platform::GameObject> acceptDrawButton;
    // The search line, which says that the computer weighs an offer.
    Platform::Ref<Platform::Text> searchLine;

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    // A search weighing an offer is stopped, so quitting waits for nothing.
    void OnApplicationQuit() override;

    // The buttons' actions. Each does nothing when the moment does not allow it.
    void AskResign();
    void ConfirmResign();
    void CancelResign();
    void OfferDraw();
    void AcceptDraw();
    void DeclineDraw();
    void ClaimDraw();

    // ---- observation ----
    // The side whose offer stands between two people.
    std::optional<ChessEngine::Color> StandingOfferBy() const { return offeredBy; }
    bool ComputerWeighsOffer() const { return weighing != nullptr; }
    // Whether the game has a person and so the row of game actions.
    bool PersonPlays() const;

  private:
    MatchController* Match() const { return controller.Get(); }
    bool AgainstComputer() const;
    void Bind();
    void Refresh();
    void ShowRow(bool shown);
    Platform::Task<void> WeighOffer(ChessEngine::Color offering);
    void StopWeighing();

    bool bound = false;
    std::optional<ChessEngine::Color> offeredBy;
    // The number of moves made when the side on turn last saw its offer declined: it offers
    // again only after a move.
    std::optional<std::size_t> declinedAtMove;
    // The computer's search of an offer, and which one it is (a take-back makes it stale).
    std::shared_ptr<ChessEngine::SearchInfo> weighing;
    std::uint64_t offerNumber = 0;
    std::string searchLineBefore;
};

}  // namespace Assets::Project::Kestrix
