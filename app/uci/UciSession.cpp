#include "app/uci/UciSession.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <chrono>
#include <sstream>

#include "app/uci/UciAnalysis.h"
#include "app/uci/UciFormat.h"
#include "app/uci/UciPosition.h"
#include "engine/Board.h"
#include "engine/ComputerMove.h"
#include "engine/Constants.h"
#include "engine/PvTable.h"
#include "engine/SearchInfo.h"
#include "engine/analysis/AnalysisSearch.h"

namespace Kestrix::Uci {

namespace Engine = Assets::Project::ChessEngine;

// One "go": what to search, and whether it has been told to stop (guarded by searchMutex; the
// search itself watches Info.Stopped).
struct UciSession::Search {
    std::shared_ptr<Engine::Board> Board;
    GoParameters Parameters;
    std::uint64_t HashBytes = 0;
    std::int64_t ClockReserveMilliseconds = 0;
    // The budget counts from the moment the command was read, not from when the search thread
    // woke up for it.
    std::chrono::steady_clock::time_point Received;
    Engine::SearchInfo Info;
    bool StopRequested = false;
    bool Analysis = false;
    bool NewGame = false;
};

namespace {

// Extraction skips any run of whitespace, so "isready\r" gives "isready" and a blank line gives no
// words.
std::vector<std::string> SplitWords(const std::string& line) {
    std::istringstream stream(line);
    std::vector<std::string> words;
    for (std::string word; stream >> word;) {
        words.push_back(word);
    }
    return words;
}

std::string Lowered(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::string Joined(std::vector<std::string>::const_iterator first,
                   std::vector<std::string>::const_iterator last) {
    std::string text;
    for (auto word = first; word != last; ++word) {
        if (!text.empty()) {
            text += ' ';
        }
        text += *word;
    }
    return text;
}

// The line as it may be echoed: without the whitespace around it (a GUI's line ending may bring
// a carriage return), control characters escaped.
std::string Echo(const std::string& line) {
    const auto isSpace = [](unsigned char c) { return std::isspace(c) != 0; };
    const auto first = std::find_if_not(line.begin(), line.end(), isSpace);
    const auto last = std::find_if_not(line.rbegin(), line.rend(), isSpace).base();
    // For "  foo\r" first is at 2 and last at 5, which leaves "foo". In a line of whitespace only,
    // first is the end and last the beginning, and the test keeps that reversed range from being
    // copied.
    return first < last ? EscapeForEcho(std::string(first, last)) : std::string();
}

}  // namespace

// The stream is captured by reference and must outlive the session. Each line is flushed because a
// GUI reading through a pipe would otherwise wait for text still in the buffer.
UciSession::UciSession(std::ostream& out)
    : UciSession(LineSink([&out](const std::string& line) { out << line << '\n'
                                                                << std::flush; })) {
}

// Sets the board before the search thread starts, so a "go" that comes before any "position"
// searches the start position.
UciSession::UciSession(LineSink sink) : sink(std::move(sink)) {
    board = BuildPosition({"startpos"}).Board;
    searchThread = std::thread(&UciSession::SearchLoop, this);
}

UciSession::~UciSession() {
    StopSearches();
    {
        const std::lock_guard lock(searchMutex);
        // Set under the mutex so that the search thread cannot miss it between testing its
        // condition and going to sleep. StopSearches has run before this, so the join below does
        // not wait for a search to reach its own limits.
        closing = true;
    }
    searchSignal.notify_all();
    searchThread.join();
}

void UciSession::Send(const std::string& line) {
    const std::lock_guard lock(outMutex);
    sink(line);
}

void UciSession::Run(std::istream& in) {
    // Some GUIs end lines with a bare carriage return, which a read up to the line feed would
    // hold back until the input closes. "\r\n" gives an empty line between, which is skipped.
    std::string line;
    for (char c; in.get(c);) {
        if (c != '\n' && c != '\r') {
            line += c;
            continue;
        }
        if (!HandleLine(line)) {
            return;
        }
        line.clear();
    }
    if (!line.empty() && !HandleLine(line)) {
        return;
    }
    // The input has ended: a GUI that went away waits for nothing, but commands piped in from a
    // file end the same way, so a search that is about to finish still gets a moment to.
    {
        std::unique_lock lock(searchMutex);
        searchSignal.wait_for(lock, EndOfInputGrace,
                              [this] { return waiting.empty() && !running; });
    }
    StopSearches();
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
        Send("option name Hash type spin default " + std::to_string(DefaultHashMegabytes) +
             " min " + std::to_string(MinHashMegabytes) + " max " +
             std::to_string(MaxHashMegabytes));
        Send("option name Move Overhead type spin default " +
             std::to_string(DefaultMoveOverheadMilliseconds) + " min " +
             std::to_string(MinMoveOverheadMilliseconds) + " max " +
             std::to_string(MaxMoveOverheadMilliseconds));
        Send("option name Engine type combo default game var game var analysis");
        Send("uciok");
    } else if (command == "isready") {
        Send("readyok");
    } else if (command == "ucinewgame") {
        StopSearches();
        board = BuildPosition({"startpos"}).Board;
        analysisNewGame = true;
    } else if (command == "position") {
        StopSearches();
        PositionResult result = BuildPosition(arguments);
        for (const std::string& note : result.Notes) {
            Send("info string " + note);
        }
        if (result.Board) {
            board = std::move(result.Board);
        } else {
            Send("info string " + result.Error + "; position unchanged");
        }
    } else if (command == "go") {
        Go(arguments);
    } else if (command == "stop") {
        StopSearches();
    } else if (command == "quit") {
        StopSearches();
        return false;
    } else if (command == "debug" || command == "ponderhit" || command == "register") {
        // Accepted and without effect: there is no debug output, pondering or registration.
    } else if (command == "setoption") {
        SetOption(arguments);
    } else {
        Send("info string unknown command: " + Echo(line));
    }
    return true;
}

void UciSession::SetOption(const std::vector<std::string>& words) {
    // setoption name <id> [value <x>]; the id may hold spaces.
    if (words.empty() || words.front() != "name" || words.size() < 2) {
        Send("info string setoption: expected setoption name <id> [value <x>]; ignored");
        return;
    }
    const auto valueWord = std::find(words.begin() + 1, words.end(), "value");
    const std::string name = Joined(words.begin() + 1, valueWord);
    const std::string value =
        valueWord == words.end() ? std::string() : Joined(valueWord + 1, words.end());
    if (Lowered(name) == "hash") {
        // Applies from the next search on; a running one keeps the table it has.
        SetSpin("Hash", value, "megabytes", MinHashMegabytes, MaxHashMegabytes, hashMegabytes);
    } else if (Lowered(name) == "move overhead") {
        SetSpin("Move Overhead", value, "milliseconds", MinMoveOverheadMilliseconds,
                MaxMoveOverheadMilliseconds, moveOverheadMilliseconds);
    } else if (Lowered(name) == "engine") {
        const std::string engine = Lowered(value);
        if (engine != "game" && engine != "analysis") {
            Send("info string setoption: Engine is game or analysis, not '" + EscapeForEcho(value) +
                 "'; it stays " + (analysisEngine ? "analysis" : "game"));
            return;
        }
        analysisEngine = engine == "analysis";
    } else {
        Send("info string setoption: unknown option '" + EscapeForEcho(name) + "'; ignored");
    }
}

void UciSession::SetSpin(const std::string& name, const std::string& value, const char* unit,
                         int minimum, int maximum, int& setting) {
    long long number = 0;
    const auto [next, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    const bool whole = !value.empty() && next == value.data() + value.size();
    if (!whole || (error != std::errc{} && error != std::errc::result_out_of_range)) {
        Send("info string setoption: " + name + " needs a whole number of " + unit + ", not '" +
             EscapeForEcho(value) + "'; it stays " + std::to_string(setting));
        return;
    }
    if (error == std::errc::result_out_of_range) {
        number = value.front() == '-' ? minimum : maximum;
    }
    const long long clamped = std::clamp<long long>(number, minimum, maximum);
    if (clamped != number || error != std::errc{}) {
        Send("info string setoption: " + name + " " + EscapeForEcho(value) + " is out of range; " +
             std::to_string(clamped) + " is used");
    }
    setting = static_cast<int>(clamped);
}

void UciSession::Go(const std::vector<std::string>& words) {
    const GoParseResult parsed = ParseGoParameters(words);
    // The messages quote the words they could not take.
    if (!parsed.Parameters) {
        Send("info string " + EscapeForEcho(parsed.Error) + "; ignored");
        return;
    }
    for (const std::string& note : parsed.Notes) {
        Send("info string " + EscapeForEcho(note));
    }
    auto search = std::make_shared<Search>();
    search->Received = std::chrono::steady_clock::now();
    search->ClockReserveMilliseconds =
        ClockReserve(moveOverheadMilliseconds, answerLatenessMilliseconds.load());
    search->Board = board;
    search->Parameters = *parsed.Parameters;
    search->HashBytes = static_cast<std::uint64_t>(hashMegabytes) << 20;
    search->Analysis = analysisEngine;
    search->NewGame = analysisNewGame;
    analysisNewGame = false;
    // One search at a time: an earlier one stops and answers first.
    StopSearches();
    {
        const std::lock_guard lock(searchMutex);
        waiting.push_back(std::move(search));
    }
    searchSignal.notify_all();
}

// Waiting searches are marked, not removed, so each still passes through RunSearch and every
// accepted "go" gets its "bestmove". Info.Stopped ends the search itself, and StopRequested
// releases the waits in RunSearch.
void UciSession::StopSearches() {
    {
        const std::lock_guard lock(searchMutex);
        for (const auto& search : waiting) {
            search->StopRequested = true;
            search->Info.Stopped.store(true);
        }
        if (running) {
            running->StopRequested = true;
            running->Info.Stopped.store(true);
        }
    }
    searchSignal.notify_all();
}

// RunSearch sends "bestmove" before SearchLoop clears running, so an empty queue with nothing
// running means that every answer is out.
void UciSession::WaitForSearch() {
    std::unique_lock lock(searchMutex);
    searchSignal.wait(lock, [this] { return waiting.empty() && !running; });
}

void UciSession::SearchLoop() {
    for (;;) {
        std::shared_ptr<Search> search;
        {
            std::unique_lock lock(searchMutex);
            searchSignal.wait(lock, [this] { return closing || !waiting.empty(); });
            if (waiting.empty()) {
                return;  // closing, and every search asked for has answered
            }
            search = waiting.front();
            waiting.pop_front();
            // Taken from the queue and made the running search under one lock, so StopSearches and
            // the waits always find it in one place or the other.
            running = search;
        }
        // Runs without the mutex, so that the reading thread can still queue and stop searches
        // meanwhile.
        RunSearch(*search);
        {
            const std::lock_guard lock(searchMutex);
            running.reset();
        }
        search.reset();  // gives the board and its table back before the next search begins
        searchSignal.notify_all();
    }
}

void UciSession::RunSearch(Search& search) {
    if (search.Analysis) {
        RunAnalysisSearch(search);
        return;
    }
    Engine::Board& searched = *search.Board;
    Engine::SearchInfo& info = search.Info;
    const GoParameters& parameters = search.Parameters;
    searched.GetPvTable().SetMemoryLimit(search.HashBytes);
    const TimeBudget budget = ComputeTimeBudget(parameters, searched.OnTurn() == Engine::White,
                                                search.ClockReserveMilliseconds);
    info.DepthLimit = SearchDepth(parameters, Engine::Constants::MaxSearchDepth);
    if (parameters.Nodes) {
        info.NodeLimit = *parameters.Nodes;
    }
    const auto received = search.Received;
    const auto sinceReceived = [received] {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::steady_clock::now() - received)
            .count();
    };
    info.OnIteration = [this, &info, budget,
                        sinceReceived](const Engine::SearchIteration& iteration) {
        if (iteration.PvMoves != nullptr && !iteration.PvMoves->empty()) {
            Send(FormatInfoLine(iteration));
        }
        if (budget.SoftLimitMilliseconds && sinceReceived() >= *budget.SoftLimitMilliseconds) {
            info.Stopped.store(true);
        }
    };

    // The clock: abandons the running iteration once the hard limit has passed. A limit already
    // spent (a nearly empty clock, a late wake-up) leaves the first iteration alone, at once.
    bool searchDone = false;
    std::thread clock;
    if (budget.HardLimitMilliseconds) {
        const auto deadline = received + std::chrono::milliseconds(*budget.HardLimitMilliseconds);
        if (deadline <= std::chrono::steady_clock::now()) {
            info.Stopped.store(true);
        } else {
            clock = std::thread([this, &search, &searchDone, deadline] {
                std::unique_lock lock(searchMutex);
                if (!searchSignal.wait_until(lock, deadline,
                                             [&] { return searchDone || search.StopRequested; })) {
                    search.Info.Stopped.store(true);
                }
            });
        }
    }

    std::string report;
    const Engine::Move best = Engine::FindComputerMove(searched, info, report);

    {
        std::unique_lock lock(searchMutex);
        if (WaitsForStop(parameters)) {
            // "go infinite" answers only when told to stop, even if the search ended on its own.
            searchSignal.wait(lock, [this, &search] { return search.StopRequested || closing; });
        }
        searchDone = true;
    }
    searchSignal.notify_all();
    if (clock.joinable()) {
        clock.join();
    }
    Send("bestmove " + (best.IsNone() ? std::string("0000") : best.ToString()));
    if (budget.HardLimitMilliseconds && !WaitsForStop(parameters)) {
        // How far past its budget this answer came: the next reserves cover it. Older lateness
        // fades, so one slow moment does not cost the rest of the game.
        const std::int64_t late = sinceReceived() - *budget.HardLimitMilliseconds;
        const std::int64_t before = answerLatenessMilliseconds.load();
        answerLatenessMilliseconds.store(std::max(late, before * 7 / 8));
    }
}

void UciSession::RunAnalysisSearch(Search& search) {
    const std::size_t megabytes = static_cast<std::size_t>(search.HashBytes >> 20);
    if (!analysis) {
        analysis = std::make_unique<Engine::Analysis::AnalysisSearch>(megabytes);
    } else {
        analysis->SetHashMegabytes(megabytes);
    }
    if (search.NewGame) {
        analysis->Clear();
    }
    Engine::Board& searched = *search.Board;
    const auto received = search.Received;
    const auto sinceReceived = [received] {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::steady_clock::now() - received)
            .count();
    };
    Engine::Analysis::SearchLimits limits =
        AnalysisLimits(search.Parameters, searched.OnTurn() == Engine::White,
                       search.ClockReserveMilliseconds, sinceReceived());
    limits.stop = &search.Info.Stopped;
    const Engine::Analysis::SearchResult result =
        analysis->Run(searched, limits, [this](const Engine::Analysis::IterationReport& report) {
            Send(FormatAnalysisInfo(report));
        });
    {
        std::unique_lock lock(searchMutex);
        if (WaitsForStop(search.Parameters)) {
            searchSignal.wait(lock, [this, &search] { return search.StopRequested || closing; });
        }
    }
    std::string answer =
        "bestmove " + (result.best.IsNone() ? std::string("0000") : result.best.ToString());
    if (result.pv.size() >= 2) {
        answer += " ponder " + result.pv[1].ToString();
    }
    Send(answer);
    const TimeBudget budget = ComputeTimeBudget(
        search.Parameters, searched.OnTurn() == Engine::White, search.ClockReserveMilliseconds);
    if (budget.HardLimitMilliseconds && !WaitsForStop(search.Parameters)) {
        // As for the game's engine: the next reserves cover a late answer.
        const std::int64_t late = sinceReceived() - *budget.HardLimitMilliseconds;
        const std::int64_t before = answerLatenessMilliseconds.load();
        answerLatenessMilliseconds.store(std::max(late, before * 7 / 8));
    }
}

}  // namespace Kestrix::Uci
