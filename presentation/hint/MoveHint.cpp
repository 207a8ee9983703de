/*
 * Shows a suggested move by placing two tiles on the board. Move and take-back events keep a
 * private replay in step with the match, and a press runs Ask, which starts the coroutine Look.
 * Look builds a board from the replay, searches it in the background and, if the match still
 * stands at the same FEN, stores the best move and marks it. Ask, Look and Update share the
 * searching flag, so one search runs at a time and the button is disabled meanwhile. Hide clears
 * the result once the position changes.
 */
#include "presentation/hint/MoveHint.h"

#include <exception>

#include "engine/Board.h"
#include "engine/analysis/AnalysisSearch.h"
#include "match/MatchController.h"
#include "platform/core/Transform.h"
#include "platform/log/Log.h"
#include "platform/render/Renderers.h"
#include "platform/tasks/Background.h"

namespace Assets::Project::Kestrix {

namespace {

namespace Analysis = ChessEngine::Analysis;

// Over the last move's tint, under the selected piece's targets.
constexpr float kHintLift = 0.045f;
// Small enough for a phone's browser; a second's search fills little of it.
constexpr std::size_t kHintHashMegabytes = 8;

}  // namespace

void MoveHint::Start() {
    // The tiles are made once and start inactive; Mark later moves and activates them, so a hint
    // creates no new objects.
    for (auto& tile : tiles) {
        Platform::GameObject& object = Platform::GameObject::Create("HintSquare", GetGameObject());
        auto& renderer = object.AddComponent<Platform::MeshRenderer>();
        renderer.mesh = squareMesh;
        renderer.material = hintMaterial;
        renderer.castShadows = false;
        object.SetActive(false);
        tile = object;
    }
    MatchController* match = controller.Get();
    if (match == nullptr)
        return;
    // The callbacks hold a Ref instead of this, and look the component up again at each event, so
    // an event that arrives after it has gone does nothing.
    Platform::Ref<MoveHint> self = *this;
    match->OnMovePlayed([self](const ChessEngine::Move& move) {
        if (MoveHint* hint = self.Get()) {
            // Bind has to come before Apply, which refuses a move while the replay has no board.
            hint->Bind();
            if (!hint->replay.Apply(move))
                Platform::Log::Write("hint: " + move.ToString() + " lost step");
            hint->Hide();
        }
    });
    match->OnTakenBack([self] {
        MoveHint* hint = self.Get();
        MatchController* owner = hint != nullptr ? hint->controller.Get() : nullptr;
        if (owner == nullptr || !hint->replay.IsStarted())
            return;
        hint->replay.TakeBackTo(owner->PositionAfterLastMove());
        hint->Hide();
    });
}

// Follow fails until the match has a position, so Update, Ask and the move callback keep calling
// this; once the replay has started it does nothing.
void MoveHint::Bind() {
    if (const MatchController* match = controller.Get(); match != nullptr && !replay.IsStarted())
        replay.Follow(*match);
}

bool MoveHint::PersonToMove() const {
    const MatchController* match = controller.Get();
    return match != nullptr && match->TakesPersonInput() && !match->AwaitingPromotion();
}

void MoveHint::Update() {
    Bind();
    const bool offered = PersonToMove() && replay.IsStarted();
    if (Platform::GameObject* object = button.Get()) {
        if (object->ActiveSelf() != offered)
            object->SetActive(offered);
        if (auto* press = object->GetComponent<Platform::Button>())
            press->interactable = !searching;
    }
    const MatchController* match = controller.Get();
    // The event callbacks hide the hint too; this comparison also catches a position that changed
    // without an event reaching this component.
    if (!shown.IsNone() && (match == nullptr || match->PositionAfterLastMove() != shownFor))
        Hide();
}

void MoveHint::Ask() {
    Bind();
    const MatchController* match = controller.Get();
    if (searching || !PersonToMove() || !replay.IsStarted() || match == nullptr)
        return;
    const std::string fen = match->PositionAfterLastMove();
    if (!shown.IsNone() && shownFor == fen)
        return;  // already showing
    // Set before the task starts, so a second press is refused at once. Look must clear it on each
    // way out, or the button would stay disabled.
    searching = true;
    StartTask(Look(fen));
}

// The FEN is taken by value because the coroutine goes on after Ask and its local string are gone.
Platform::Task<void> MoveHint::Look(std::string fen) {
    // A board of its own, with the game's moves so that the search sees repetitions; the
    // match's board may be a computer's at any moment.
    std::shared_ptr<ChessEngine::Board> board;
    try {
        board = std::make_shared<ChessEngine::Board>(replay.StartFen());
        for (const auto& record : replay.Board().History())
            board->DoMove(record.Move);
    } catch (const std::exception& e) {
        Platform::Log::Warning(std::string("hint: ") + e.what());
        searching = false;
        co_return;
    }
    if (!search)
        search = std::make_shared<Analysis::AnalysisSearch>(kHintHashMegabytes);
    // A fresh flag for each search, so a stop meant for an earlier one cannot end this one. The
    // worker's copy of the pointer keeps the flag alive even if this component goes first.
    stop = std::make_shared<std::atomic<bool>>(false);
    Analysis::SearchLimits limits;
    if (depth > 0) {
        limits.depth = depth;
    } else {
        limits.softMilliseconds = softMilliseconds;
        limits.hardMilliseconds = hardMilliseconds;
    }
    std::shared_ptr<Analysis::AnalysisSearch> engine = search;
    std::shared_ptr<std::atomic<bool>> halt = stop;
    Platform::Task<ChessEngine::Move> work =
        Platform::RunInBackground([engine, board, limits, halt] {
            // The captured limits are const inside the lambda, so a copy takes the stop pointer;
            // the captured halt keeps that pointer valid during the run.
            Analysis::SearchLimits withStop = limits;
            withStop.stop = halt.get();
            return engine->Run(*board, withStop).best;
        });
    ChessEngine::Move best;
    try {
        // If the search throws, best stays an empty move and the check below ends the coroutine
        // without a mark.
        best = co_await work;
    } catch (const std::exception& e) {
        Platform::Log::Warning(std::string("hint: ") + e.what());
    }
    searching = false;
    const MatchController* match = controller.Get();
    // The position may have changed meanwhile (a take-back); that hint is of no use any more.
    if (best.IsNone() || match == nullptr || !PersonToMove() ||
        match->PositionAfterLastMove() != fen)
        co_return;
    shown = best;
    shownFor = fen;
    Mark(best);
}

void MoveHint::Mark(const ChessEngine::Move& move) {
    const int cells[2] = {ChessEngine::Board::Sq64(move.FromSq()),
                          ChessEngine::Board::Sq64(move.ToSq())};
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        Platform::GameObject* tile = tiles[i].Get();
        if (tile == nullptr)
            continue;
        glm::vec3 at = MatchController::ToWorldPoint(cells[i]);
        at.y = surfaceY + kHintLift;
        tile->GetTransform().SetPosition(at);
        tile->SetActive(true);
    }
}

void MoveHint::Hide() {
    shown = {};
    shownFor.clear();
    for (auto& tile : tiles)
        if (Platform::GameObject* object = tile.Get())
            object->SetActive(false);
}

std::vector<int> MoveHint::HintCells() const {
    if (shown.IsNone())
        return {};
    return {ChessEngine::Board::Sq64(shown.FromSq()), ChessEngine::Board::Sq64(shown.ToSq())};
}

void MoveHint::OnDestroy() {
    // The pointer is null until the first search has been started.
    if (stop)
        *stop = true;
}

void MoveHint::OnApplicationQuit() {
    OnDestroy();
}

}  // namespace Assets::Project::Kestrix
