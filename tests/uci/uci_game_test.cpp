/*
 * Runs the built engine as a child process and talks to it over two pipes, as a chess GUI would.
 * EngineProcess owns the child and both streams: Send writes a line, ReceiveUntil reads up to an
 * expected answer, and Wait closes the input and collects the exit status. One test plays a game
 * of the engine against itself and judges every answer on a board of its own; the other ends the
 * engine in the middle of a deep search. Started has to hold before anything is sent or read.
 */
#include <gtest/gtest.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "app/uci/UciPosition.h"
#include "engine/Board.h"

namespace {

namespace Engine = Assets::Project::ChessEngine;

// The real kestrix-uci, spoken to through its standard input and output.
class EngineProcess {
  public:
    // On a failed pipe or fork, pid stays or becomes -1 and Started answers false, so a test stops
    // there before it uses a stream.
    EngineProcess() {
        int toChild[2];
        int fromChild[2];
        if (pipe(toChild) != 0 || pipe(fromChild) != 0) {
            return;
        }
        pid = fork();
        if (pid == 0) {
            dup2(toChild[0], STDIN_FILENO);
            dup2(fromChild[1], STDOUT_FILENO);
            // The child must not keep the write end of its own input: while any copy is open, the
            // engine would not see the end of input when the parent closes its side.
            close(toChild[1]);
            close(fromChild[0]);
            execl(KESTRIX_UCI_EXECUTABLE, KESTRIX_UCI_EXECUTABLE, static_cast<char*>(nullptr));
            // Reached only if execl failed. _exit skips the exit handlers and stdio buffers copied
            // from the test program, which would otherwise run or be written a second time.
            _exit(127);
        }
        close(toChild[0]);
        // With this copy left open, reading would block after the child has ended instead of
        // reporting the end of the output.
        close(fromChild[1]);
        input = fdopen(toChild[1], "w");
        output = fdopen(fromChild[0], "r");
    }
    ~EngineProcess() {
        if (input != nullptr) {
            std::fclose(input);
        }
        if (output != nullptr) {
            std::fclose(output);
        }
        // A failed ASSERT leaves a test without calling Wait, so a child still running is killed
        // here and collected, leaving no zombie behind.
        if (pid > 0 && !reaped) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
    }

    bool Started() const { return pid > 0 && input != nullptr && output != nullptr; }

    void Send(const std::string& line) {
        std::fputs((line + "\n").c_str(), input);
        // A stream on a pipe is buffered in full; unflushed, the line would stay here while both
        // sides wait for each other.
        std::fflush(input);
    }
    // The next line, or an empty text at the end of the output.
    std::string Receive() {
        std::string line;
        char buffer[4096];
        while (std::fgets(buffer, sizeof buffer, output) != nullptr) {
            // fgets delivers at most 4095 characters, so a longer line arrives in pieces: one of
            // 5000 takes two reads and is joined here.
            line += buffer;
            if (!line.empty() && line.back() == '\n') {
                line.pop_back();
                return line;
            }
        }
        return line;
    }
    // Lines up to and including the first that starts with `prefix`.
    std::vector<std::string> ReceiveUntil(const std::string& prefix) {
        std::vector<std::string> lines;
        for (;;) {
            std::string line = Receive();
            // An empty text alone is ambiguous, as Receive also returns it for a blank line; feof
            // tells the two apart. At the end of the output the last element may therefore lack
            // the prefix.
            if (line.empty() && std::feof(output)) {
                return lines;
            }
            lines.push_back(line);
            if (line.rfind(prefix, 0) == 0) {
                return lines;
            }
        }
    }
    int Wait() {
        // Closing the input is itself the signal to end for an engine that was not sent quit. The
        // null pointer keeps the destructor from closing it twice.
        std::fclose(input);
        input = nullptr;
        int status = 0;
        waitpid(pid, &status, 0);
        // Once collected, the process number may be given to another process, so the destructor
        // must not send it a signal.
        reaped = true;
        return status;
    }

  private:
    pid_t pid = -1;
    bool reaped = false;
    std::FILE* input = nullptr;
    std::FILE* output = nullptr;
};

std::string BestMove(const std::vector<std::string>& lines) {
    // The result is empty when the output ended before an answer. "bestmove e2e4" gives "e2e4",
    // the prefix being nine characters long.
    if (lines.empty() || lines.back().rfind("bestmove ", 0) != 0) {
        return {};
    }
    return lines.back().substr(9);
}

TEST(UciEngineProcess, PlaysAWholeGameAgainstItself) {
    EngineProcess engine;
    ASSERT_TRUE(engine.Started());
    engine.Send("uci");
    EXPECT_EQ(engine.ReceiveUntil("uciok").back(), "uciok");
    engine.Send("ucinewgame");
    engine.Send("isready");
    EXPECT_EQ(engine.ReceiveUntil("readyok"), std::vector<std::string>{"readyok"});

    // The first move from an infinite search, with a readiness probe and bad lines on the way.
    engine.Send("position startpos");
    engine.Send("go infinite");
    engine.Send("isready");
    const std::vector<std::string> beforeStop = engine.ReceiveUntil("readyok");
    ASSERT_FALSE(beforeStop.empty());
    EXPECT_EQ(beforeStop.back(), "readyok");
    engine.Send("stop");
    std::string move = BestMove(engine.ReceiveUntil("bestmove"));

    // The test follows the game on this board, apart from the engine, so legality and the end of
    // the game do not rest on the engine's word.
    auto board = Kestrix::Uci::BuildPosition({"startpos"}).Board;
    std::vector<std::string> moves;
    std::map<std::uint64_t, int> seen{{board->StateKey(), 1}};
    std::string ending;
    for (int ply = 0; ply < 600 && ending.empty(); ++ply) {
        if (ply > 0) {
            if (ply % 25 == 0) {
                engine.Send("bogus line");
                engine.Send("position fen not/a/fen w - - 0 1");
                // A size of 1 means that each bad line got one answer and nothing else came in
                // between. The game then has to go on as if they had not been sent.
                EXPECT_EQ(engine.ReceiveUntil("info string").size(), 1u);
                EXPECT_EQ(engine.ReceiveUntil("info string").size(), 1u);
            }
            std::string command = "position startpos moves";
            for (const std::string& played : moves) {
                command += ' ' + played;
            }
            engine.Send(command);
            // White searches to depth 2 and Black to depth 3; ply 0 is the exception, its move
            // coming from the infinite search.
            engine.Send(ply % 2 == 0 ? "go depth 2" : "go depth 3");
            move = BestMove(engine.ReceiveUntil("bestmove"));
        }
        ASSERT_FALSE(move.empty()) << "no answer at ply " << ply;
        // The null move claims that there is nothing to play, so each generated move is tried on
        // the test's board and none may be legal.
        if (move == "0000") {
            Engine::MoveList list = board->GenerateAllMoves();
            for (const Engine::Move& candidate : list) {
                ASSERT_FALSE(board->MoveExists(candidate)) << "0000 with " << candidate.ToString();
            }
            ending = "no legal move";
            break;
        }
        const Engine::Move legal = Kestrix::Uci::FindLegalMove(*board, move);
        ASSERT_FALSE(legal.IsNone()) << "illegal " << move << " at ply " << ply;
        ASSERT_TRUE(board->DoMove(legal));
        moves.push_back(move);
        // The start position was entered with a count of 1, so a return to it counts like any
        // other. The fifty-move limit below is counted in half-moves, hence 100.
        if (++seen[board->StateKey()] >= 3) {
            ending = "threefold repetition";
        } else if (board->FiftyMove() >= 100) {
            ending = "fifty moves";
        }
    }
    EXPECT_FALSE(ending.empty()) << "the game did not end in 600 plies";
    engine.Send("quit");
    const int status = engine.Wait();
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    std::printf("game over after %zu plies: %s\n", moves.size(), ending.c_str());
}

// A GUI that goes away (end of input) or says quit during a search that would run for hours:
// the engine ends at once, and says so with exit code 0. Waiting for the search would hang here.
TEST(UciEngineProcess, EndsDuringADeepSearchAtQuitOrTheEndOfInput) {
    for (const bool quit : {true, false}) {
        SCOPED_TRACE(quit ? "quit" : "end of input");
        EngineProcess engine;
        ASSERT_TRUE(engine.Started());
        engine.Send(
            "position fen r2q1rk1/3n1ppp/p1pbb3/2p1p3/N1PpP3/1P1P1N2/PB3PPP/R2Q1RK1 w - - 0 1");
        engine.Send("go depth 30");
        // A depth 2 report shows that the search is running, so the end comes during it and not
        // before it.
        ASSERT_FALSE(engine.ReceiveUntil("info depth 2 ").empty());
        engine.Send("isready");
        EXPECT_EQ(engine.ReceiveUntil("readyok").back(), "readyok");
        if (quit) {
            engine.Send("quit");
        }
        const int status = engine.Wait();
        EXPECT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0);
    }
}

}  // namespace
