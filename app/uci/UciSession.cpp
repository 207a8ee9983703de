#include "app/uci/UciSession.h"

#include <algorithm>
#include <chrono>
#include <sstream>

#include "app/uci/UciFormat.h"
#include "app/uci/UciPosition.h"
#include "engine/Board.h"
#include "engine/ComputerMove.h"
#include "engine/Constants.h"
#include "engine/SearchInfo.h"

namespace Kestrix::Uci {

namespace Engine = Assets::Project::ChessEngine;

namespace {

std::vector<std::string> SplitWords(const std::string& line) {
    std::istringstream stream(line);
    std::vector<std::string> words;
    for (std::string word; stream >> word;) {
        words.push_back(word);
    }
    return words;
}

}  // namespace

UciSession::UciSession(std::ostream& out)
    : UciSession(LineSink([&out](const std::string& line) { out << line << '\n'
                                                                << std::flush; })) {
}

UciSession::UciSession(LineSink sink) : sink(std::move(sink)) {
    board = BuildPosition({"startpos"}).Board;
}

UciSession::~UciSession() {
    Stop();
}

void UciSession::Send(const std::string& line) {
    const std::lock_guard lock(outMutex);
    sink(line);
}

void UciSession::Run(std::istream& in) {
    for (std::string line; std::getline(in, line);) {
        if (!HandleLine(line)) {
            return;
        }
    }
    FinishSearch();
}

bool UciSession::HandleLine(const std::string& line) {
    const std::vector<std::string> words = SplitWords(line);
    if (words.empty()) {
        return true;
    }
    const std::string& command = words.front();
    const std::vector<std::string> arguments(words.begin() + 1, words.end());
    if (command == "uci") {
        Send("id name Kestrix");
        Send("id author the Kestrix developers");
        Send("uciok");
    } else if (command == "isready") {
        Send("readyok");
    } else if (command == "ucinewgame") {
        FinishSearch();
        board = BuildPosition({"startpos"}).Board;
    } else if (command == "position") {
        FinishSearch();
        PositionResult result = BuildPosition(arguments);
        if (result.Board) {
            board = std::move(result.Board);
        } else {
            Send("info string " + result.Error + "; position unchanged");
        }
    } else if (command == "go") {
        Go(arguments);
    } else if (command == "stop") {
        Stop();
    } else if (command == "quit") {
        Stop();
        return false;
    } else if (command == "debug" || command == "ponderhit" || command == "register") {
        // Accepted and without effect: there is no debug output, pondering or registration.
    } else if (command == "setoption") {
        Send("info string no options to set; ignored: " + line);
    } else {
        Send("info string unknown command: " + line);
    }
    return true;
}

void UciSession::Go(const std::vector<std::string>& words) {
    const GoParseResult parsed = ParseGoParameters(words);
    if (!parsed.Parameters) {
        Send("info string " + parsed.Error + "; ignored");
        return;
    }
    for (const std::string& note : parsed.Notes) {
        Send("info string " + note);
    }
    FinishSearch();  // one search at a time; the earlier one answers first
    {
        const std::lock_guard lock(searchMutex);
        searchInfo = std::make_unique<Engine::SearchInfo>();
        stopRequested = false;
        searchFinished = false;
        searchEndsByItself = !WaitsForStop(*parsed.Parameters);
    }
    searchThread = std::thread(&UciSession::SearchThread, this, board, *parsed.Parameters);
}

void UciSession::Stop() {
    {
        const std::lock_guard lock(searchMutex);
        stopRequested = true;
        if (searchInfo) {
            searchInfo->Stopped.store(true);
        }
    }
    searchSignal.notify_all();
    JoinSearch();
}

void UciSession::FinishSearch() {
    if (searchEndsByItself) {
        JoinSearch();
    } else {
        Stop();
    }
}

void UciSession::JoinSearch() {
    if (searchThread.joinable()) {
        searchThread.join();
    }
}

void UciSession::WaitForSearch() {
    std::unique_lock lock(searchMutex);
    searchSignal.wait(lock, [this] { return searchFinished; });
}

void UciSession::SearchThread(std::shared_ptr<Engine::Board> searched, GoParameters parameters) {
    Engine::SearchInfo& info = *searchInfo;
    const TimeBudget budget = ComputeTimeBudget(parameters, searched->OnTurn == Engine::White);
    const bool fixedDepth = parameters.Depth.has_value();
    info.DepthLimit = fixedDepth ? std::min(*parameters.Depth, Engine::Constants::MaxSearchDepth)
                                 : Engine::Constants::MaxSearchDepth;
    info.OnIteration = [this, &info, budget](const Engine::SearchIteration& iteration) {
        if (iteration.PvMoves != nullptr && !iteration.PvMoves->empty()) {
            Send(FormatInfoLine(iteration));
        }
        if (budget.SoftLimitMilliseconds &&
            iteration.ElapsedMilliseconds >= *budget.SoftLimitMilliseconds) {
            info.Stopped.store(true);
        }
    };

    // The clock: abandons the running iteration once the hard limit has passed.
    bool searchDone = false;
    std::thread clock;
    if (budget.HardLimitMilliseconds) {
        const auto deadline = std::chrono::steady_clock::now() +
                              std::chrono::milliseconds(*budget.HardLimitMilliseconds);
        clock = std::thread([this, &info, &searchDone, deadline] {
            std::unique_lock lock(searchMutex);
            if (!searchSignal.wait_until(lock, deadline,
                                         [&] { return searchDone || stopRequested; })) {
                info.Stopped.store(true);
            }
        });
    }

    std::string report;
    const Engine::Move best = Engine::FindComputerMove(*searched, info, report);

    {
        std::unique_lock lock(searchMutex);
        if (WaitsForStop(parameters)) {
            // "go infinite" answers only when told to stop, even if the search ended on its own.
            searchSignal.wait(lock, [this] { return stopRequested; });
        }
        searchDone = true;
    }
    searchSignal.notify_all();
    if (clock.joinable()) {
        clock.join();
    }
    Send("bestmove " + (best.IsNone() ? std::string("0000") : best.ToString()));
    {
        const std::lock_guard lock(searchMutex);
        searchFinished = true;
    }
    searchSignal.notify_all();
}

}  // namespace Kestrix::Uci
