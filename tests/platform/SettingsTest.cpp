/*
 * Exercises a settings file at two levels: SettingsStore works on one path and throws
 * StoreWriteError when a write fails, while PlayerPrefs works on settings.txt in the data folder
 * and logs the failure instead. Values are written through one store and read through a new one on
 * the same path, so the answer comes from disk and not from memory. The data folder, the simulated
 * error and the written listener are process-wide, so a test that sets one puts it back, and a new
 * folder takes effect for PlayerPrefs with Reload. Child processes made with fork stand for other
 * programs that write, are killed or have ended.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/core/Application.h"
#include "platform/log/Log.h"
#include "platform/settings/PlayerPrefs.h"
#include "platform/settings/SettingsStore.h"

using namespace Platform;
namespace fs = std::filesystem;

namespace {

// Gives each test a folder of its own, named after the process and the test, so that test programs
// running side by side do not share files.
class SettingsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("kestrix-settings-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A process number can come round again, so whatever an earlier run left under the same
        // name is removed first.
        fs::remove_all(dir);
        fs::create_directories(dir);
        // Only the folder is made here. The settings file itself appears with the first write.
        path = (dir / "settings.txt").string();
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir;
    std::string path;
};

TEST_F(SettingsTest, ValuesByExactKeyAndDefaultsForMissingOnes) {
    {
        SettingsStore s(path);
        s.SetString("WhiteChoice", "Human");
        s.SetInt("WhiteDepth1", 4);
        s.SetString("Boardno", "8/8/8/8/8/8/8/K6k w - - 0 1");
        s.SetInt("BoardNo", 3);
        // Tab, line break and backslash must come back unchanged, whatever characters the file
        // itself uses to separate its entries.
        s.SetString("odd", "tab\there\nnew line \\ back");
        s.SetString("empty", "");
    }
    SettingsStore s(path);  // read back from disk
    EXPECT_EQ(s.GetString("WhiteChoice"), "Human");
    EXPECT_EQ(s.GetInt("WhiteDepth1"), 4);
    EXPECT_EQ(s.GetString("Boardno"), "8/8/8/8/8/8/8/K6k w - - 0 1");
    EXPECT_EQ(s.GetInt("BoardNo"), 3) << "keys differing in case are two keys";
    // This key holds a text that is no number, so reading it as an integer gives the default 0 and
    // not the 3 of its near namesake.
    EXPECT_EQ(s.GetInt("Boardno"), 0);
    EXPECT_EQ(s.GetString("odd"), "tab\there\nnew line \\ back");
    // A stored empty text and a missing key both read as "", and only HasKey tells them apart.
    EXPECT_TRUE(s.HasKey("empty"));
    EXPECT_EQ(s.GetString("missing"), "");
    EXPECT_EQ(s.GetInt("missing"), 0);
    s.DeleteAll();
    EXPECT_EQ(SettingsStore(path).Count(), 0u);
}

TEST_F(SettingsTest, PlayerPrefsUseTheDataFolder) {
    Application::SetDataDir(dir.string());
    PlayerPrefs::Reload();
    PlayerPrefs::SetString("WhitePlayer", "P1");
    // The file is there right after the set, with no separate save call.
    EXPECT_TRUE(fs::exists(dir / "settings.txt"));
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetString("WhitePlayer"), "P1");
    PlayerPrefs::DeleteAll();
    EXPECT_EQ(PlayerPrefs::GetString("WhitePlayer"), "");
    Application::SetDataDir("");
    PlayerPrefs::Reload();
}

TEST_F(SettingsTest, DamagedFilesAreSetAsideAndTheStoreStartsEmpty) {
    std::string good;
    {
        SettingsStore s(path);
        s.SetString("WhitePlayer", "P1");
        s.SetInt("Depth", 3);
        // The exact text of a good file, from which the damaged versions are cut.
        good = s.Serialize();
    }
    // The altered text changes one character and keeps the length and layout, so it still looks
    // well formed and has to be caught by its content. An empty file counts as damaged too.
    const std::string damaged[] = {
        "garbage",
        good.substr(0, good.size() / 2),                                            // cut short
        good.substr(0, good.find("P1")) + "P2" + good.substr(good.find("P1") + 2),  // altered
        "",
    };
    for (const std::string& text : damaged) {
        // Clears away the set-aside copy of the pass before, so that the count of one file below
        // is that of this pass.
        for (const auto& entry : fs::directory_iterator(dir))
            fs::remove(entry.path());
        std::ofstream(path, std::ios::binary) << text;
        Log::Capture log;
        SettingsStore s(path);
        EXPECT_EQ(s.Count(), 0u);
        EXPECT_FALSE(fs::exists(path)) << "moved aside";
        // The one remaining entry is the set-aside copy: the damaged text is kept under another
        // name, not deleted.
        EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
        ASSERT_EQ(log.Lines().size(), 1u);
        // The path is free after the move, so the store can save there again at once.
        s.SetString("after", "ok");
        EXPECT_EQ(SettingsStore(path).GetString("after"), "ok");
    }
}

TEST_F(SettingsTest, ADamagedFileThatCannotBeMovedAsideIsReportedAsSuch) {
    // The name leaves no room for the suffix of the set-aside copy, so the move fails.
    const std::string longPath = (dir / std::string(250, 's')).string();
    std::ofstream(longPath, std::ios::binary) << "garbage";
    Log::Capture log;
    SettingsStore s(longPath);
    EXPECT_EQ(s.Count(), 0u);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].find("could not be moved aside"), std::string::npos) << log.Lines()[0];
    EXPECT_EQ(log.Lines()[0].find("moved to"), std::string::npos) << "no claim of a move";
}

TEST_F(SettingsTest, ManyValuesAreOneWriteOfTheFile) {
    SettingsStore s(path);
    s.SetMany({{"WhiteChoice", std::string("Bot")},
               {"WhiteDepth1", 3},
               {"BlackPlayer", std::string("Kim")}});
    // Saves counts writes of the file. Three single sets would have made three.
    EXPECT_EQ(s.Saves(), 1u);
    const SettingsStore reread(path);
    EXPECT_EQ(reread.GetString("WhiteChoice"), "Bot");
    EXPECT_EQ(reread.GetInt("WhiteDepth1"), 3);
    EXPECT_EQ(reread.GetString("BlackPlayer"), "Kim");

    Application::SetDataDir(dir.string());
    PlayerPrefs::Reload();
    // The facade's store is compared with its own earlier count, so writes made before this point
    // do not matter.
    const std::size_t before = PlayerPrefs::Store().Saves();
    // The facade takes texts only and sorts out the type itself: "4" is stored as an integer,
    // while "x2" is no whole number and stays a text.
    PlayerPrefs::SetMany({{"WhiteDepth1", "4"}, {"WhitePlayer", "Ann"}, {"BlackDepth1", "x2"}});
    EXPECT_EQ(PlayerPrefs::Store().Saves(), before + 1);
    EXPECT_EQ(PlayerPrefs::GetInt("WhiteDepth1"), 4) << "a whole number is an integer";
    EXPECT_EQ(PlayerPrefs::GetString("BlackDepth1"), "x2");
    Application::SetDataDir("");
    PlayerPrefs::Reload();
}

// Two programs writing the same settings at once: each write is whole, neither program fails,
// and the file holds one of the two programs' last writes.
TEST_F(SettingsTest, TwoProgramsOnOneDataFolderNeverBreakEachOther) {
    constexpr int kWrites = 300;
    pid_t children[2];
    for (int c = 0; c < 2; ++c) {
        children[c] = ::fork();
        ASSERT_GE(children[c], 0);
        // The child must leave through _exit on both paths. Returning or throwing would let it
        // carry on with the test program as a second copy of the parent.
        if (children[c] == 0) {
            try {
                SettingsStore s(path);
                // Each value names its writer and the round, so the last write of either child is
                // "0:300" or "1:300".
                for (int i = 1; i <= kWrites; ++i)
                    s.SetString("Writer", std::to_string(c) + ":" + std::to_string(i));
            } catch (...) {
                ::_exit(1);
            }
            ::_exit(0);
        }
    }
    for (const pid_t child : children) {
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0) << "a writer failed";
    }
    Log::Capture log;
    const SettingsStore s(path);
    // Loading a damaged file writes a line to the log, so an empty log means that the file was
    // read as whole.
    EXPECT_TRUE(log.Lines().empty()) << "the file is whole";
    const std::string last = s.GetString("Writer");
    // Either child may finish last, so both endings are right. Anything else would mean that a
    // final write was lost or mixed.
    EXPECT_TRUE(last == "0:300" || last == "1:300") << last;
    for (const auto& entry : fs::directory_iterator(dir))
        EXPECT_EQ(entry.path().filename(), "settings.txt") << "no temporary file is left behind";
}

TEST_F(SettingsTest, KillDuringWritesLeavesTheOldOrTheNewFile) {
    {
        SettingsStore s(path);
        // The key exists before the child starts, so it must be found whether the kill leaves the
        // old file or a new one.
        s.SetString("Counter", "0");
    }
    // The child says when its first write is through, so the kill falls amid the writes that
    // follow, however slow the machine.
    int started[2];
    // The child writes one byte into the pipe after its first round, and the parent blocks on
    // reading it.
    ASSERT_EQ(::pipe(started), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(started[0]);
        SettingsStore s(path);
        const std::string padding(4096,
                                  'x');  // large enough that a write is not one syscall's work
        // The loop has no end of its own: the child stops by the kill, or by _exit if it cannot
        // report its start.
        for (long i = 1;; ++i) {
            s.SetString("Padding", padding + std::to_string(i));
            s.SetString("Counter", std::to_string(i));
            if (i == 1 && ::write(started[1], "1", 1) != 1)
                ::_exit(1);
        }
    }
    ::close(started[1]);
    char signal = 0;
    // The parent has closed its own writing end, so if the child dies early the read returns 0 and
    // the test fails instead of hanging.
    ASSERT_EQ(::read(started[0], &signal, 1), 1) << "the writer started";
    ::close(started[0]);
    ::usleep(50 * 1000);
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    // The child must have ended by the signal. A normal exit would mean that it stopped before the
    // kill.
    ASSERT_TRUE(WIFSIGNALED(status));

    Log::Capture log;
    SettingsStore s(path);
    EXPECT_TRUE(log.Lines().empty()) << "the file is whole";
    EXPECT_TRUE(s.HasKey("Counter"));
    // The byte was sent after Counter had become 1, so the starting 0 can no longer be the value
    // on disk.
    EXPECT_GT(std::stol(s.GetString("Counter")), 0) << "some writes went through";
}

// The written listener is where the browser copies the folder to lasting storage: it must come
// after every change has replaced the file (a copy then holds the new value) and only then.
TEST_F(SettingsTest, TheWrittenListenerSeesEachChangeAlreadyInTheFile) {
    std::vector<std::string> seen;
    // The listener opens its own store on the path. If it were called before the file was
    // replaced, it would record the old value. Each record is the name, or "-" if there is none,
    // and the number of keys.
    SettingsStore::SetWrittenListener([&] {
        const SettingsStore onDisk(path);
        seen.push_back(onDisk.GetString("Name", "-") + "/" + std::to_string(onDisk.Count()));
    });
    struct Unset {
        // The listener refers to local variables of this test. This guard is declared after them
        // and so is destroyed first, which removes the listener while they still exist.
        ~Unset() { SettingsStore::SetWrittenListener(nullptr); }
    } unset;
    SettingsStore s(path);
    s.SetString("Name", "Ann");
    s.SetInt("Depth", 6);
    s.DeleteKey("Missing");  // nothing changes, nothing is written
    s.DeleteKey("Name");
    s.DeleteAll();
    // Setting Depth adds a key (Ann/2), deleting Name leaves Depth alone (-/1), and DeleteAll
    // leaves nothing (-/0). The missing key adds no record.
    EXPECT_EQ(seen, (std::vector<std::string>{"Ann/1", "Ann/2", "-/1", "-/0"}));
}

}  // namespace

TEST_F(SettingsTest, AFailedWriteKeepsTheChangeInMemoryAndTheFileAsItWas) {
    {
        SettingsStore s(path);
        s.SetString("WhitePlayer", "Ann");
    }
    std::ifstream before(path);
    // The whole file as text, so that the later comparison is exact and not just by value.
    const std::string old((std::istreambuf_iterator<char>(before)), {});
    struct Case {
        int error;
        const char* shortText;
    };
    for (const Case c : {Case{ENOSPC, "Could not save: the disk is full."},
                         Case{EROFS, "Could not save: the disk is read-only."},
                         Case{EIO, "Could not save: the disk reported an error."}}) {
        // A new store in each pass starts again from the "Ann" on disk, not from the "Bob" that
        // the pass before kept in memory.
        SettingsStore s(path);
        SettingsStore::SimulateWriteError(c.error);
        try {
            s.SetString("WhitePlayer", "Bob");
            // Reached only if the set does not throw, which would hide the failed save from the
            // caller.
            ADD_FAILURE() << "no error for " << c.error;
        } catch (const StoreWriteError& e) {
            EXPECT_EQ(e.Code(), c.error);
            EXPECT_EQ(e.ShortText(), c.shortText);
        }
        // The simulated error stays in force until it is set to 0, and would otherwise make the
        // writes of later tests fail too.
        SettingsStore::SimulateWriteError(0);
        EXPECT_EQ(s.GetString("WhitePlayer"), "Bob");
        std::ifstream after(path);
        EXPECT_EQ(std::string((std::istreambuf_iterator<char>(after)), {}), old);
    }
    // Through the game's facade nothing is thrown; the log says what was not saved.
    Application::SetDataDir(dir.string());
    PlayerPrefs::Reload();
    Log::Capture log;
    SettingsStore::SimulateWriteError(ENOSPC);
    EXPECT_NO_THROW(PlayerPrefs::SetInt("BoardNo", 4));
    EXPECT_NO_THROW(PlayerPrefs::DeleteAll());
    SettingsStore::SimulateWriteError(0);
    // One line for each failed write: one for SetInt and one for DeleteAll.
    EXPECT_EQ(log.Lines().size(), 2u);
    EXPECT_NE(log.Lines().front().find("No space left on device"), std::string::npos);
    PlayerPrefs::Reload();
    // Reload drops the unsaved changes in memory. The name is back because neither the set nor the
    // delete reached the file.
    EXPECT_EQ(PlayerPrefs::GetString("WhitePlayer"), "Ann");
    Application::SetDataDir("");
    PlayerPrefs::Reload();
}

TEST_F(SettingsTest, TemporaryFilesOfStoppedProgramsAreRemovedAtStart) {
    // The child exits at once and is there only to supply a process number that was real and is no
    // longer in use.
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    ASSERT_GT(child, 0);
    ::waitpid(child, nullptr, 0);  // gone: its number now names no process
    const std::string dead = std::to_string(child), alive = std::to_string(::getpid());
    // The number after ".tmp-" is that of the writing process. A file is removed only if it
    // belongs to this store and that process is gone.
    const std::vector<std::string> removed = {"settings.txt.tmp-" + dead + "-123-0"};
    const std::vector<std::string> kept = {
        "settings.txt.tmp-" + alive + "-123-0",  // a write of a program still running
        "other.txt.tmp-" + dead + "-123-0",      // another store's
        "settings.txt.tmp-notanumber",
        "settings.txt.corrupt-17",
    };
    for (const auto& list : {removed, kept})
        for (const std::string& name : list)
            std::ofstream(dir / name) << "partial";
    // Opening the store is enough to clean up, and no value has to be written first.
    SettingsStore s(path);
    for (const std::string& name : removed)
        EXPECT_FALSE(fs::exists(dir / name)) << name;
    for (const std::string& name : kept)
        EXPECT_TRUE(fs::exists(dir / name)) << name;
}
