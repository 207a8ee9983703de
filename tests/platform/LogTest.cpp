// Where the log's lines go: every line to the file, the terminal only warnings and errors unless
// asked for every line.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/log/Log.h"

using Platform::Log;
namespace fs = std::filesystem;

namespace {

// Writes one line of each level under the given echo and returns what reached stderr. The echo
// goes back to None before returning, so the choice does not leak into the next call or test.
std::string Terminal(Log::Echo echo) {
    Log::SetStderrEcho(echo);
    testing::internal::CaptureStderr();
    Log::Write("black plays e7e5");
    Log::Warning("stored depth out of range");
    Log::Error("the search failed");
    Log::SetStderrEcho(Log::Echo::None);
    return testing::internal::GetCapturedStderr();
}

TEST(Log, TheTerminalShowsWarningsAndErrorsAndEveryLineWhenVerbose) {
    EXPECT_EQ(Terminal(Log::Echo::WarningsAndErrors),
              "stored depth out of range\nthe search failed\n");
    EXPECT_EQ(Terminal(Log::Echo::All),
              "black plays e7e5\nstored depth out of range\nthe search failed\n");
    EXPECT_EQ(Terminal(Log::Echo::None), "");
}

TEST(Log, TheFileGetsEveryLineAndAFileThatCannotBeOpenedIsSaid) {
    // The process id in the name keeps test runs going on at the same time out of each other's
    // folder.
    const fs::path dir = fs::temp_directory_path() / ("kestrix-log-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const std::string path = (dir / "kestrix.log").string();
    ASSERT_TRUE(Log::OpenFile(path));
    Log::Write("black plays e7e5");
    Log::Error("the search failed");
    // A failed open also lets go of the file that was open before: the next line must not land in
    // the first file.
    EXPECT_FALSE(Log::OpenFile((dir / "no-such-folder" / "kestrix.log").string()));
    Log::Write("not in any file");
    EXPECT_TRUE(Log::OpenFile(""));
    std::stringstream text;
    text << std::ifstream(path).rdbuf();
    // Comparing the whole text also shows that lines carry no prefix and that errors reach the
    // file as well as the terminal.
    EXPECT_EQ(text.str(), "black plays e7e5\nthe search failed\n");
    fs::remove_all(dir);
}

}  // namespace
