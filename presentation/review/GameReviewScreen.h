#pragma once
// The review screen: the game the request names, every position analysed on a worker while the
// screen stays live (the bar shows how far it got), then the evaluation graph, the marks and the
// figures of each side. The board steps through the game by the previous and next buttons or a
// tap on the graph, from the first frame on; the analysis fills in what it knows when it is done.
#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "engine/Board.h"
#include "engine/analysis/GameReview.h"
#include "platform/core/Component.h"
#include "platform/tasks/Task.h"
#include "platform/ui/Controls.h"
#include "presentation/review/GameToReview.h"
#include "presentation/review/ReviewBoard.h"

namespace Assets::Project::Kestrix {

class GameReviewScreen : public Platform::Component {
  public:
    Platform::Ref<ReviewBoard> board;
    Platform::Ref<Platform::Slider> progressBar;  // 0 to 1
    Platform::Ref<Platform::Text> progressText;
    Platform::Ref<Platform::Image> graph;
    Platform::Ref<Platform::Image> currentLine;  // inside the graph, at the current move
    Platform::Ref<Platform::Text> titleText;
    Platform::Ref<Platform::Text> moveText;
    Platform::Ref<Platform::Text> whiteFigures;
    Platform::Ref<Platform::Text> blackFigures;
    Analysis::ReviewSettings settings;  // 200 ms a position unless set
    int graphWidth = 640;               // the picture's pixels
    int graphHeight = 200;

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationQuit() override;

    // Steps through the game (clamped to its start and its end).
    void Step(int plies);
    void ShowPly(int ply);
    // Opens a game given as PGN (the request's, or a test's); false when it cannot be read, with
    // the reason shown.
    bool Open(const std::string& pgn);

    int CurrentPly() const { return ply; }
    int Plies() const { return static_cast<int>(game.moves.size()); }
    bool Finished() const { return finished; }
    double Progress() const;
    const std::vector<Analysis::ReviewedMove>& Reviewed() const { return reviewed; }
    const std::string& Problem() const { return problem; }

  private:
    struct Shared {
        std::atomic<int> done{0};
        std::atomic<int> total{1};
        std::atomic<bool> stop{false};
    };

    Platform::Task<void> Analyse();
    void ShowProgress();
    void ShowAnalysis();
    void ShowMoveText();
    void TakeGraphTap();
    void PlaceCurrentLine();

    GameToReview game;
    bool opened = false;
    std::unique_ptr<ChessEngine::Board> position;
    int ply = 0;
    std::shared_ptr<Shared> shared;
    std::vector<Analysis::ReviewedMove> reviewed;
    bool finished = false;
    int shownPercent = -1;  // what the bar and its line show now
    std::string problem;
};

}  // namespace Assets::Project::Kestrix
