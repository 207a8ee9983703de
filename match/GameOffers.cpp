/*
 * Lets a person resign, offer, accept, decline or claim a draw, and keeps the buttons and panels
 * in step with the match by recomputing them every frame. An offer between people waits in
 * `offeredBy` for an answer; an offer to a computer is weighed by a background search, and
 * `weighing` is set for as long as that runs. Bind hooks into the match so that moves and
 * take-backs clear what no longer applies. The handlers test the match again themselves, because
 * it may have changed since the buttons were last refreshed. StopWeighing is the one place that
 * undoes what WeighOffer holds.
 */
#include "match/GameOffers.h"

#include "match/ComputerPlayer.h"
#include "match/DrawClaim.h"
#include "match/DrawOfferAnswer.h"
#include "match/GameOutcome.h"
#include "match/MatchController.h"
#include "platform/log/Log.h"
#include "platform/tasks/Background.h"

namespace Assets::Project::Kestrix {

namespace {

void SetShown(const Platform::Ref<Platform::GameObject>& object, bool shown) {
    // Refresh calls this every frame, so the object is touched only when its state really changes.
    if (Platform::GameObject* o = object.Get(); o != nullptr && o->ActiveSelf() != shown)
        o->SetActive(shown);
}

void SetUsable(const Platform::Ref<Platform::GameObject>& object, bool usable) {
    if (Platform::GameObject* o = object.Get())
        if (auto* button = o->GetComponent<Platform::Button>())
            button->interactable = usable;
}

bool Shown(const Platform::Ref<Platform::GameObject>& object) {
    const Platform::GameObject* o = object.Get();
    return o != nullptr && o->ActiveSelf();
}

}  // namespace

void GameOffers::Start() {
    SetShown(resignQuestion, false);
    SetShown(drawOfferPanel, false);
    // The match may not be ready yet; Bind then does nothing and Update tries again each frame.
    Bind();
    Refresh();
}

void GameOffers::Update() {
    Bind();
    Refresh();
}

void GameOffers::OnDestroy() {
    StopWeighing();
}

void GameOffers::OnApplicationQuit() {
    // Only the search is told to stop. Unlike StopWeighing, this leaves the match and the text
    // line alone while the application shuts down.
    if (weighing)
        weighing->Stopped.store(true);
}

void GameOffers::Bind() {
    MatchController* match = Match();
    // An empty first player means the match has not been prepared. `bound` keeps the handlers from
    // being added twice.
    if (bound || match == nullptr || match->Players()[0] == nullptr)
        return;
    bound = true;
    // The handlers keep a reference that they check on each call, not a bare `this`, since the
    // match may call them after this component is gone.
    Platform::Ref<GameOffers> self = *this;
    match->OnMovePlayed([self](const ChessEngine::Move&) {
        GameOffers* offers = self.Get();
        const MatchController* owner = offers != nullptr ? offers->Match() : nullptr;
        if (owner == nullptr)
            return;
        // The side that has just moved is the one not on turn now.
        const ChessEngine::Color mover = Opponent(owner->Board().OnTurn());
        // An offer outlives the offering side's own move but not the reply. White offers and then
        // moves: the offer stands. Black moves instead of answering: it lapses.
        if (offers->offeredBy && *offers->offeredBy != mover) {
            offers->offeredBy.reset();
            Platform::Log::Write("the draw offer lapses");
        }
        offers->declinedAtMove.reset();
    });
    match->OnTakenBack([self] {
        GameOffers* offers = self.Get();
        if (offers == nullptr)
            return;
        offers->offeredBy.reset();
        offers->declinedAtMove.reset();
        // Stops a search that is weighing a position which no longer stands on the board.
        offers->StopWeighing();
        SetShown(offers->resignQuestion, false);
    });
}

bool GameOffers::PersonPlays() const {
    const MatchController* match = Match();
    return match != nullptr && match->PersonPlays();
}

bool GameOffers::AgainstComputer() const {
    const MatchController* match = Match();
    return match != nullptr && match->ComputerPlays();
}

void GameOffers::ShowRow(bool shown) {
    SetShown(actionRow, shown);
}

void GameOffers::Refresh() {
    const MatchController* match = Match();
    const bool goesOn = match != nullptr && !match->IsOver() && PersonPlays();
    ShowRow(goesOn);
    if (!goesOn) {
        SetShown(resignQuestion, false);
        SetShown(drawOfferPanel, false);
        return;
    }
    // While the computer is on turn its search owns the board: nothing is read from it then.
    const bool personOnTurn = match->OnTurn() != nullptr && match->OnTurn()->IsHuman();
    const bool mayEnd = personOnTurn && match->MayEndOnPersonsTurn() && weighing == nullptr;
    // `personOnTurn` has to come first: its short circuit keeps the board from being read during a
    // computer's search.
    const bool claimable = personOnTurn && ClaimableDraw(match->Board()) != nullptr;
    // A refusal is stored as the length of the history. Declined at 24 entries, no new offer can
    // be made while the length is 24; the next move clears it.
    const bool declinedThisTurn =
        personOnTurn && declinedAtMove && *declinedAtMove == match->Board().History().size();
    SetUsable(resignButton, mayEnd);
    // A draw that may be claimed needs no offer: the claim takes the offer's place in the row.
    SetShown(claimDrawButton, claimable);
    SetUsable(claimDrawButton, mayEnd && claimable);
    SetShown(offerDrawButton, !claimable);
    SetUsable(offerDrawButton, mayEnd && !offeredBy && !declinedThisTurn);
    // The text is written only when it does not already begin with the right colour word, so a
    // standing offer does not set it again every frame.
    if (Platform::Text* line = drawOfferText.Get();
        line != nullptr && offeredBy && line->text.rfind(ColourWord(*offeredBy), 0) != 0)
        line->text = std::string(ColourWord(*offeredBy)) + " offers a draw.";
    SetShown(drawOfferPanel, offeredBy.has_value());
    SetUsable(acceptDrawButton, mayEnd);
}

void GameOffers::AskResign() {
    const MatchController* match = Match();
    // The same test stands in ConfirmResign, because the turn can change while the question is
    // open.
    if (match == nullptr || !match->MayEndOnPersonsTurn() || weighing != nullptr)
        return;
    if (Platform::Text* title = resignQuestionText.Get())
        title->text = std::string("Resign as ") + ColourWord(match->Board().OnTurn()) + "?";
    SetShown(resignQuestion, true);
}

void GameOffers::CancelResign() {
    SetShown(resignQuestion, false);
}

void GameOffers::ConfirmResign() {
    MatchController* match = Match();
    // A confirmation counts only while the question is open, so a second press does nothing.
    if (match == nullptr || !Shown(resignQuestion))
        return;
    SetShown(resignQuestion, false);
    if (!match->MayEndOnPersonsTurn() || weighing != nullptr)
        return;
    // The side is read at the moment of confirming, not remembered from the question.
    const ChessEngine::Color resigning = match->Board().OnTurn();
    const ChessEngine::Color winner = Opponent(resigning);
    offeredBy.reset();
    match->EndOnPersonsTurn(
        std::string(ColourWord(resigning)) + " resigns. " + ColourWord(winner) + " wins.",
        GameOutcome::WinFor(winner));
    Refresh();
}

void GameOffers::OfferDraw() {
    MatchController* match = Match();
    if (match == nullptr || !match->MayEndOnPersonsTurn() || offeredBy || weighing != nullptr)
        return;
    if (declinedAtMove && *declinedAtMove == match->Board().History().size())
        return;
    const ChessEngine::Color offering = match->Board().OnTurn();
    // An offer to the computer never sets `offeredBy`, so the panel for a person's answer stays
    // closed; `weighing` blocks a second offer instead.
    if (AgainstComputer()) {
        StartTask(WeighOffer(offering));
        return;
    }
    offeredBy = offering;
    Platform::Log::Write(std::string(ColourWord(offering)) + " offers a draw");
    Refresh();
}

void GameOffers::AcceptDraw() {
    MatchController* match = Match();
    if (match == nullptr || !offeredBy || !match->MayEndOnPersonsTurn())
        return;
    offeredBy.reset();
    match->EndOnPersonsTurn(kDrawByAgreementText, GameOutcome::Drawn());
    Refresh();
}

void GameOffers::DeclineDraw() {
    const MatchController* match = Match();
    if (match == nullptr || !offeredBy)
        return;
    offeredBy.reset();
    // Recorded after the offer is cleared, so that whoever is on turn cannot make a new offer
    // before a move has been played.
    declinedAtMove = match->Board().History().size();
    Platform::Log::Write("the draw offer is declined");
    Refresh();
}

void GameOffers::ClaimDraw() {
    MatchController* match = Match();
    if (match == nullptr || !match->MayEndOnPersonsTurn() || weighing != nullptr)
        return;
    // The claim is worked out again from the current board; if no draw can be claimed now, the
    // press has no effect.
    if (const char* draw = ClaimableDraw(match->Board())) {
        offeredBy.reset();
        match->EndOnPersonsTurn(draw, GameOutcome::Drawn());
        Refresh();
    }
}

// Everything that can fail comes before `weighing` is set and the input held, so the early returns
// have nothing to undo. From then on each way out goes through StopWeighing, called either here or
// by whoever made the answer stale.
Platform::Task<void> GameOffers::WeighOffer(ChessEngine::Color offering) {
    MatchController* match = Match();
    const ComputerPlayer* computer = nullptr;
    for (const auto& player : match->Players())
        if (const auto* bot = dynamic_cast<const ComputerPlayer*>(player.get()))
            computer = bot;
    if (computer == nullptr)
        co_return;
    const ChessEngine::Color computerSide = Opponent(offering);
    std::shared_ptr<ChessEngine::Board> copy;
    try {
        // The search gets its own copy of the game, so it shares no board with the match while it
        // runs in the background.
        copy = CopyOfGame(match->StartFen(), match->Board());
    } catch (const std::exception& e) {
        Platform::Log::Warning(std::string("The draw offer cannot be weighed: ") + e.what());
        co_return;
    }
    auto info = std::make_shared<ChessEngine::SearchInfo>();
    // The offer is weighed to the same depth as the computer's own setting.
    info->DepthLimit = computer->Depth();
    weighing = info;
    // StopWeighing raises `offerNumber`, so a number that no longer matches after the wait marks
    // an abandoned search.
    const std::uint64_t number = ++offerNumber;
    const std::size_t askedAt = match->Board().History().size();
    match->HoldPersonInput(true);
    if (Platform::Text* line = searchLine.Get()) {
        searchLineBefore = line->text;
        line->text = kComputerWeighsOfferText;
    }
    Platform::Log::Write(std::string(ColourWord(offering)) + " offers the computer a draw");
    // Named, not a temporary of the await: the compiler's coroutines mishandle those.
    Platform::Task<bool> answer = Platform::RunInBackground(
        [copy, info, computerSide] { return ComputerTakesDraw(*copy, *info, computerSide); });
    // The background function holds `copy` and `info` by shared ownership, so both outlive a
    // StopWeighing that drops `weighing` in the meantime.
    const bool accepts = co_await answer;
    // A take-back while the search ran made the answer stale (and has let the touches go).
    match = Match();
    if (match == nullptr || number != offerNumber || weighing != info)
        co_return;
    // Called before the answer is acted on: it lets the person's input go and puts the search line
    // back, whether the draw is accepted or not.
    StopWeighing();
    if (match->IsOver() || match->Board().History().size() != askedAt)
        co_return;
    if (accepts) {
        Platform::Log::Write("the computer accepts the draw");
        match->EndOnPersonsTurn(kDrawByAgreementText, GameOutcome::Drawn());
        Refresh();
        co_return;
    }
    // The length was just found unchanged, so this blocks another offer until the next move.
    declinedAtMove = askedAt;
    if (IMatchTexts* texts = match->Texts())
        texts->ShowErrorText(kComputerDeclinesText);
}

// Does nothing when no offer is being weighed, so a take-back or the component's end may call it
// at any time without releasing an input hold it did not set.
void GameOffers::StopWeighing() {
    if (!weighing)
        return;
    weighing->Stopped.store(true);
    weighing.reset();
    ++offerNumber;
    if (Platform::Text* line = searchLine.Get();
        line != nullptr && line->text == kComputerWeighsOfferText)
        line->text = searchLineBefore;
    if (MatchController* match = Match())
        match->HoldPersonInput(false);
}

}  // namespace Assets::Project::Kestrix
