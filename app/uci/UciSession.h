#pragma once

#include <condition_variable>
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
}  // namespace Assets::Project::ChessEngine

namespace Kestrix::Uci {

// One UCI conversation: reads commands line by line, answers on `out`. The search runs on its own
// thread, so "isready" and "stop" are answered while it runs. Bad input never ends the session:
// it is answered with an "info string" line and otherwise ignored.
class UciSession {
  public:
    // Receives every answer line, without its line break; called from the reading thread and from
    // the search thread, one call at a time.
    using LineSink = std::function<void(const std::string&)>;

    explicit UciSession(std::ostream& out);
    explicit UciSession(LineSink sink);
    ~UciSession();
    UciSession(const UciSession&) = delete;
    UciSession& operator=(const UciSession&) = delete;

    // Handles one command line; returns false after "quit".
    bool HandleLine(const std::string& line);
    // Reads and handles lines until "quit" or the end of the input, then ends any search.
    void Run(std::istream& in);
    // Blocks until the running search (if any) has answered with "bestmove".
    void WaitForSearch();

  private:
    void Send(const std::string& line);
    void Go(const std::vector<std::string>& words);
    void Stop();
    // Before a command that needs the board: lets a search with its own end (depth, time) run to
    // its answer, and stops one that would wait for "stop".
    void FinishSearch();
    void JoinSearch();
    void SearchThread(std::shared_ptr<Assets::Project::ChessEngine::Board> board,
                      GoParameters parameters);

    LineSink sink;
    std::mutex outMutex;

    std::shared_ptr<Assets::Project::ChessEngine::Board> board;

    std::thread searchThread;
    std::mutex searchMutex;
    std::condition_variable searchSignal;
    std::unique_ptr<Assets::Project::ChessEngine::SearchInfo> searchInfo;
    bool stopRequested = false;
    bool searchFinished = true;
    bool searchEndsByItself = true;
};

}  // namespace Kestrix::Uci
