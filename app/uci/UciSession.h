#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <istream>
#include <memory>
#include <mutex>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "app/uci/UciGoParameters.h"

namespace Assets::Project::ChessEngine {
class Board;
struct SearchInfo;
namespace Analysis {
class AnalysisSearch;
}
}  // namespace Assets::Project::ChessEngine

namespace Kestrix::Uci {

// One UCI conversation: reads commands line by line, answers through the sink. Searches run one
// after another on a thread of their own, and the reading thread never waits for one: "isready"
// is answered at once during any search, and "stop", "quit", "position", "ucinewgame" and "go"
// stop the running search (which then answers with its best move so far) without waiting for it.
// Bad input never ends the session: it is answered with an "info string" line and otherwise
// ignored.
class UciSession {
  public:
    // Receives every answer line, without its line break; called from the reading thread and from
    // the search thread, one call at a time.
    using LineSink = std::function<void(const std::string&)>;

    static constexpr int DefaultHashMegabytes = 64;
    static constexpr int MinHashMegabytes = 1;
    static constexpr int MaxHashMegabytes = 1024;
    // Kept off the clock for what lies between the engine and the clock a GUI runs: the pipe,
    // the GUI's own work. The reserve is never below a floor that covers the session's own time
    // from "go" to "bestmove" beyond its budget, as measured (ClockReserve).
    static constexpr int DefaultMoveOverheadMilliseconds = 30;
    static constexpr int MinMoveOverheadMilliseconds = 0;
    static constexpr int MaxMoveOverheadMilliseconds = 5000;

    explicit UciSession(std::ostream& out);
    explicit UciSession(LineSink sink);
    // Stops every search asked for (each still answers, at once) and waits for the search thread
    // to end.
    ~UciSession();
    UciSession(const UciSession&) = delete;
    UciSession& operator=(const UciSession&) = delete;

    // Handles one command line; returns false after "quit".
    bool HandleLine(const std::string& line);
    // Reads and handles lines until "quit" or the end of the input; a line ends at a line feed, a
    // carriage return or both. At the end of the input a search still running after
    // EndOfInputGrace is stopped (and answers).
    void Run(std::istream& in);
    static constexpr std::chrono::milliseconds EndOfInputGrace{500};
    // Blocks until every search asked for so far has answered with "bestmove".
    void WaitForSearch();

  private:
    struct Search;

    void Send(const std::string& line);
    void Go(const std::vector<std::string>& words);
    void SetOption(const std::vector<std::string>& words);
    // Sets a spin option from its text; out-of-range values are clamped; each case is said.
    void SetSpin(const std::string& name, const std::string& value, const char* unit, int minimum,
                 int maximum, int& setting);
    // Tells the running search and every waiting one to stop; returns at once.
    void StopSearches();
    void SearchLoop();
    void RunSearch(Search& search);
    void RunAnalysisSearch(Search& search);

    LineSink sink;
    std::mutex outMutex;

    // Used by the reading thread only; a search gets its own reference to the board.
    std::shared_ptr<Assets::Project::ChessEngine::Board> board;
    int hashMegabytes = DefaultHashMegabytes;
    int moveOverheadMilliseconds = DefaultMoveOverheadMilliseconds;
    // The longest recent lateness of an answer past its budget (written by the search thread).
    std::atomic<std::int64_t> answerLatenessMilliseconds{0};
    // The "Engine" option: the game's computer player (the default) or the analysis search.
    bool analysisEngine = false;
    bool analysisNewGame = true;  // the next analysis search forgets what it learnt
    // Used by the search thread only.
    std::unique_ptr<Assets::Project::ChessEngine::Analysis::AnalysisSearch> analysis;

    std::mutex searchMutex;
    std::condition_variable searchSignal;
    std::deque<std::shared_ptr<Search>> waiting;
    std::shared_ptr<Search> running;
    bool closing = false;
    std::thread searchThread;  // last: starts once everything above exists
};

}  // namespace Kestrix::Uci
