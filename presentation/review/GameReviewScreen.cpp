/*
 * Runs the review of one game. Open reads the PGN, clears what the game before left, shows the
 * start position and starts Analyse, whose work runs in the background while Update polls its
 * counters for the bar. Steps, graph taps and the end of the analysis go through ShowPly, which
 * moves one board forward or back and refreshes the move text and the line on the graph.
 * `reviewed` stays empty until a result arrives, so display code checks its size first. The Shared
 * object is also the identity of a run: a result counts only while its Shared is the current one.
 */
#include "presentation/review/GameReviewScreen.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/tasks/Background.h"
#include "presentation/review/EvaluationGraph.h"
#include "presentation/review/ReviewRequest.h"

namespace Assets::Project::Kestrix {

namespace {

std::string NameOr(const std::string& name, const char* fallback) {
    // PGN writes "?" for an unknown name, so it counts as missing, like an empty one.
    return name.empty() || name == "?" ? fallback : name;
}

// Rounds down, so 0.999 reads "99%" and "100%" appears only for the full amount.
std::string PercentOf(double fraction) {
    return std::to_string(static_cast<int>(std::floor(std::clamp(fraction, 0.0, 1.0) * 100.0))) +
           "%";
}

}  // namespace

void GameReviewScreen::Start() {
    // If Open was called before the first frame, whether it worked or failed, the pending request
    // is left untaken and the shown game or reason stays.
    if (opened || !problem.empty())
        return;
    if (std::optional<std::string> pgn = ReviewRequest::TakePgn()) {
        Open(*pgn);
        return;
    }
    problem = "No game to review.";
    if (Platform::Text* title = titleText.Get())
        title->text = problem;
}

bool GameReviewScreen::Open(const std::string& pgn) {
    // A game opened over another: the analysis of the one before stops and is not shown.
    if (shared)
        shared->stop = true;
    // Letting go of the old run here also covers a PGN that fails below: the old coroutine holds
    // its own reference, finds that it is no longer the current one and drops its result.
    shared.reset();
    reviewed.clear();
    finished = false;
    opened = false;
    try {
        // When this throws, `game` still holds the game before; `opened` stays false, which keeps
        // ShowPly, taps and the progress display from using it.
        game = GameToReview::FromPgn(pgn);
    } catch (const std::exception& e) {
        problem = std::string("This game cannot be reviewed: ") + e.what();
        Platform::Log::Write("review: " + problem);
        if (Platform::Text* title = titleText.Get())
            title->text = problem;
        if (Platform::Text* line = progressText.Get())
            line->text.clear();
        return false;
    }
    opened = true;
    problem.clear();
    // No percentage equals -1, so the next ShowProgress writes the bar and its text even at 0%.
    shownPercent = -1;
    if (Platform::Text* title = titleText.Get()) {
        title->text =
            NameOr(game.white, "White") + " - " + NameOr(game.black, "Black") + "   " + game.result;
    }
    // `ply` counts the moves made on `position`, so a fresh board and a zero ply belong together.
    position = std::make_unique<ChessEngine::Board>(game.startFen);
    ply = 0;
    // A level graph until the analysis knows better.
    const std::vector<double> level(game.moves.size() + 1, 0.5);
    if (Platform::Image* picture = graph.Get()) {
        picture->sprite = DrawEvaluationGraph(level, {}, graphWidth, graphHeight);
        picture->color = glm::vec4(1.0f);
    }
    ShowPly(0);
    shared = std::make_shared<Shared>();
    // One position more than there are moves: 40 moves give 41. The worker's reports replace this
    // value.
    shared->total = static_cast<int>(game.moves.size()) + 1;
    // Analyse copies `shared` and `game` when it begins, so both must be set by now.
    StartTask(Analyse());
    ShowProgress();
    return true;
}

// Copies all it needs from the screen, waits for the background run and then publishes its result.
// An exception from the run comes out at the co_await and ends up as the text in `problem`.
Platform::Task<void> GameReviewScreen::Analyse() {
    std::shared_ptr<Shared> state = shared;
    const std::string fen = game.startFen;
    const std::vector<ChessEngine::Move> moves = game.moves;
    const Analysis::ReviewSettings chosen = settings;
    // The worker shares only its own copies and the progress counters, so leaving the screen
    // (which stops it) frees nothing it still reads. The task is made before it is awaited: a
    // temporary with captures inside the awaited expression is not safe with every compiler.
    auto progress = [state](int done, int total) {
        state->total = total;
        state->done = done;
    };
    Platform::Task<std::vector<Analysis::ReviewedMove>> work =
        Platform::RunInBackground([state, fen, moves, chosen, progress] {
            // The stop flag lives inside Shared; the captured `state` keeps it alive for as long
            // as the worker may read it.
            return Analysis::GameReview::Run(fen, moves, chosen, progress, &state->stop);
        });
    try {
        std::vector<Analysis::ReviewedMove> result = co_await work;
        // A result of the game before would not fit the moves now in `game`, whose indices
        // `reviewed` shares.
        if (state != shared)
            co_return;  // another game was opened meanwhile
        reviewed = std::move(result);
        finished = true;
        ShowAnalysis();
    } catch (const std::exception& e) {
        // The failure of an abandoned run must not put its message over the game opened since.
        if (state != shared)
            co_return;
        problem = std::string("The analysis failed: ") + e.what();
        Platform::Log::Warning("review: " + problem);
        if (Platform::Text* line = progressText.Get())
            line->text = problem;
    }
}

void GameReviewScreen::Update() {
    ShowProgress();
    TakeGraphTap();
}

void GameReviewScreen::OnDestroy() {
    // Only asks the worker to stop and does not wait for it.
    if (shared)
        shared->stop = true;
}

void GameReviewScreen::OnApplicationQuit() {
    OnDestroy();
}

double GameReviewScreen::Progress() const {
    if (finished)
        return 1.0;
    if (!shared)
        return 0.0;
    // At least 1, so the division below is defined even if a total of 0 is reported.
    const int total = std::max(1, shared->total.load());
    // The two counters are read one after the other while the worker may write them; the clamp
    // keeps a mismatched pair within 0..1.
    return std::clamp(static_cast<double>(shared->done.load()) / total, 0.0, 1.0);
}

void GameReviewScreen::ShowProgress() {
    if (!opened)
        return;
    const double progress = Progress();
    // The texts change only with the whole percent, so a frame of waiting allocates nothing.
    const int percent = static_cast<int>(std::floor(progress * 100.0)) + (finished ? 1000 : 0);
    // A finished run counts as 1100 rather than 100, so the text still changes to "Review done"
    // when the bar had already reached 100%.
    if (percent == shownPercent)
        return;
    shownPercent = percent;
    if (Platform::Slider* bar = progressBar.Get())
        bar->SetValue(static_cast<float>(progress));
    // After a failed analysis `problem` is set, and its message must stay in this line.
    if (Platform::Text* line = progressText.Get(); line != nullptr && problem.empty())
        line->text = (finished ? "Review done: " : "Analysing the game: ") + PercentOf(progress);
}

void GameReviewScreen::ShowAnalysis() {
    std::vector<Analysis::MoveMark> marks;
    marks.reserve(reviewed.size());
    for (const auto& move : reviewed)
        marks.push_back(move.mark);
    if (Platform::Image* picture = graph.Get())
        picture->sprite =
            DrawEvaluationGraph(WhiteShares(reviewed), marks, graphWidth, graphHeight);
    const ReviewFigures figures = FiguresOf(reviewed);
    if (Platform::Text* text = whiteFigures.Get())
        text->text = NameOr(game.white, "White") + ": " + FiguresText(figures.white);
    if (Platform::Text* text = blackFigures.Get())
        text->text = NameOr(game.black, "Black") + ": " + FiguresText(figures.black);
    // The ply stays the same, but the board and the text now pick up the judgement of the move on
    // show.
    ShowPly(ply);
}

void GameReviewScreen::Step(int plies) {
    ShowPly(ply + plies);
}

// Walks the board from the current ply to the wanted one move by move: from 10 to 7 it takes back
// three moves. `ply` changes with each DoMove and UndoMove, so it keeps matching the board.
void GameReviewScreen::ShowPly(int wanted) {
    if (!opened || position == nullptr)
        return;
    // Going back 5 from ply 2 asks for -3 and lands on 0.
    const int target = std::clamp(wanted, 0, Plies());
    while (ply < target)
        position->DoMove(game.moves[static_cast<std::size_t>(ply++)]);
    while (ply > target) {
        position->UndoMove();
        --ply;
    }
    ChessEngine::Move last, better;
    if (ply > 0) {
        last = game.moves[static_cast<std::size_t>(ply - 1)];
        // Ply 12 is reached by moves[11], judged in reviewed[11], so it needs at least 12
        // judgements. While the analysis runs there are none, and no better move is passed on.
        if (static_cast<std::size_t>(ply) <= reviewed.size()) {
            const Analysis::ReviewedMove& judged = reviewed[static_cast<std::size_t>(ply - 1)];
            if (judged.mark != Analysis::MoveMark::None)
                better = judged.best;
        }
    }
    if (ReviewBoard* view = board.Get())
        view->Show(*position, last, better);
    ShowMoveText();
    PlaceCurrentLine();
}

void GameReviewScreen::ShowMoveText() {
    Platform::Text* text = moveText.Get();
    if (text == nullptr)
        return;
    if (ply == 0) {
        text->text = "Start position";
        return;
    }
    // The line is the move's label, its mark and the evaluation after it; a marked move with a
    // known best move gets a second line.
    const std::size_t index = static_cast<std::size_t>(ply - 1);
    std::string line = game.MoveLabel(index);
    if (index < reviewed.size()) {
        const Analysis::ReviewedMove& judged = reviewed[index];
        line += std::string(Analysis::MarkText(judged.mark)) + "   " + judged.after.Text();
        if (judged.mark != Analysis::MoveMark::None && !judged.bestSan.empty())
            line += "\nbest: " + judged.bestSan;
    }
    text->text = line;
}

void GameReviewScreen::PlaceCurrentLine() {
    if (Platform::Image* line = currentLine.Get()) {
        const float at = static_cast<float>(FractionOfPly(ply, Plies()));
        line->rect.anchorMin.x = line->rect.anchorMax.x = at;
    }
}

void GameReviewScreen::TakeGraphTap() {
    if (!opened || !Platform::Input::GetMouseButtonDown(0))
        return;
    const Platform::Image* picture = graph.Get();
    if (picture == nullptr || !picture->IsVisible())
        return;
    const Platform::Runtime& runtime = Platform::Runtime::Current();
    const Platform::ScreenRect rect =
        picture->ScreenRectFor(runtime.ScreenWidth(), runtime.ScreenHeight());
    const glm::vec2 point = Platform::Input::MousePosition();
    // An empty width would make the division below fail. With a graph from x = 100 to 740, a tap
    // at 420 gives 320 / 640 = 0.5.
    if (!rect.Contains(point) || rect.Size().x <= 0.0f)
        return;
    ShowPly(PlyAtFraction((point.x - rect.min.x) / rect.Size().x, Plies()));
}

}  // namespace Assets::Project::Kestrix
