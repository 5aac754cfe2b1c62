#include "child_process.h"
#include "core/integer_text.h"
#include "record_fixture.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>

namespace {

namespace fs = std::filesystem;
using testing_support::IsRoot;
using testing_support::NobodyId;
using testing_support::ReadFile;
using testing_support::RecordTest;
using testing_support::RunAsPlainUser;
using testing_support::WriteFile;

constexpr gid_t PlayersGroup = 4242;
constexpr const char* NeedsRoot = "making a file of another user needs root";

struct stat StatusOf(const char* path) {
    struct stat info {};
    ::stat(path, &info);
    return info;
}

class SharedRecord : public RecordTest {
protected:
    void SetUp() override {
        RecordTest::SetUp();
        // The other user must be able to reach the folder.
        fs::permissions(Directory, fs::perms::all);
        fs::create_directory("shared");
    }
    // Counts one game at `level` in the shared folder as the other player; gives the error or "".
    std::string CountAsOtherPlayer(int level) {
        return RunAsPlainUser(
            [level] {
                fs::current_path("shared");
                game::ResultsRecord record;
                game::RecordResult(record, level);
                return std::string();
            },
            {PlayersGroup});
    }
};

// A record shared by a group stays the owner's file, so the owner goes on counting.
TEST_F(SharedRecord, GroupFolderKeepsTheOwnerGroupAndPermissions) {
    if (!IsRoot())
        GTEST_SKIP() << NeedsRoot;
    ::chown("shared", 0, PlayersGroup);
    ::chmod("shared", 0775);
    WriteFile("shared/stat.txt", Lines(Fresh()));
    ::chown("shared/stat.txt", 0, PlayersGroup);
    ::chmod("shared/stat.txt", 0664);
    const ino_t inode = StatusOf("shared/stat.txt").st_ino;

    EXPECT_EQ(CountAsOtherPlayer(3), "");
    const struct stat after = StatusOf("shared/stat.txt");
    EXPECT_EQ(after.st_uid, 0u);
    EXPECT_EQ(after.st_gid, PlayersGroup);
    EXPECT_EQ(after.st_mode & 07777, 0664u);
    EXPECT_EQ(after.st_ino, inode);
    EXPECT_EQ(FilesIn("shared"), std::set<std::string>{"stat.txt"});

    fs::current_path("shared");
    game::ResultsRecord owner;
    game::RecordResult(owner, 3);
    EXPECT_EQ(ReadFile("stat.txt"), Lines(With(Fresh(), 3, "2")));
}

TEST_F(SharedRecord, StickyFolderTakesAnotherUsersCountInPlace) {
    if (!IsRoot())
        GTEST_SKIP() << NeedsRoot;
    ::chmod("shared", 01777);
    WriteFile("shared/stat.txt", Lines(Fresh()));
    ::chmod("shared/stat.txt", 0666);
    EXPECT_EQ(CountAsOtherPlayer(5), "");
    EXPECT_EQ(ReadFile("shared/stat.txt"), Lines(With(Fresh(), 5, "1")));
    EXPECT_EQ(StatusOf("shared/stat.txt").st_uid, 0u);
}

TEST_F(SharedRecord, FolderThatTakesNoNewFileIsWrittenInPlace) {
    WriteFile("shared/stat.txt", Lines(Fresh()));
    ::chmod("shared/stat.txt", 0666);
    ::chmod("shared", 0555);
    EXPECT_EQ(CountAsOtherPlayer(7), "");
    EXPECT_EQ(ReadFile("shared/stat.txt"), Lines(With(Fresh(), 7, "1")));
}

TEST_F(SharedRecord, ReadOnlyRecordIsDeniedAndTheGameKept) {
    WriteFile("shared/stat.txt", Lines(Fresh()));
    // The player's own file, made read-only.
    if (IsRoot()) {
        ASSERT_EQ(::chown("shared/stat.txt", NobodyId, NobodyId), 0);
    }
    ::chmod("shared/stat.txt", 0444);
    ::chmod("shared", 0777);
    const std::string result = RunAsPlainUser([] {
        fs::current_path("shared");
        game::ResultsRecord record;
        const std::string error = ErrorOf([&] { game::RecordResult(record, 1); });
        return error + "|" + record.Lines[0] + "|" + std::to_string(record.Unwritten[0]);
    });
    EXPECT_EQ(result, "File access denied|1|1");
    EXPECT_EQ(ReadFile("shared/stat.txt"), Lines(Fresh()));
    EXPECT_EQ(StatusOf("shared/stat.txt").st_mode & 07777, 0444u);
}

TEST_F(SharedRecord, HardLinkedRecordStaysOneFile) {
    fs::create_hard_link("stat.txt", "stat-link.txt");
    game::ResultsRecord record;
    game::RecordResult(record, 11);
    EXPECT_EQ(ReadFile("stat-link.txt"), Lines(With(Fresh(), 11, "1")));
    EXPECT_EQ(fs::hard_link_count("stat.txt"), 2u);
}

// Two games kept open count through their own memory; neither may overwrite the other's games.
TEST_F(SharedRecord, TwoGamesCountingInTurnKeepEachOthersGames) {
    game::ResultsRecord first, second;
    game::RecordResult(first, 2);
    game::RecordResult(second, 2);
    game::RecordResult(first, 16);
    game::RecordResult(second, 9);
    EXPECT_EQ(ReadFile("stat.txt"), Lines(With(With(With(Fresh(), 2, "2"), 16, "1"), 9, "1")));
    EXPECT_EQ(second.Lines[15], "1");
}

TEST_F(SharedRecord, GamesCountingAtTheSameMomentLoseNoCount) {
    constexpr int Games = 4;
    constexpr int Counts = 30;
    std::vector<pid_t> children;
    for (int gameNumber = 0; gameNumber < Games; ++gameNumber) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            game::ResultsRecord record;
            int failures = 0;
            for (int i = 0; i < Counts; ++i) {
                failures +=
                    ErrorOf([&] { game::RecordResult(record, 1 + (i + gameNumber) % 2); }) != "no error";
            }
            _exit(failures);
        }
        children.push_back(child);
    }
    for (const pid_t child : children) {
        int status = 0;
        ::waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    game::ResultsRecord record;
    game::LoadResultCounts(record);
    EXPECT_EQ(core::StrToInt(record.Lines[0]) + core::StrToInt(record.Lines[1]), Games * Counts);
    EXPECT_EQ(FilesIn(Directory), (std::set<std::string>{"shared", "stat.txt"}));
}

TEST_F(SharedRecord, RecordHeldByAHungCopyFailsInBoundedTimeAndKeepsTheGame) {
    // The lock belongs to an open file, so this one conflicts with the writing's own open.
    const int holder = ::open("stat.txt", O_RDONLY);
    ASSERT_EQ(::flock(holder, LOCK_EX), 0);
    game::ResultsRecord record;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(ErrorOf([&] { game::RecordResult(record, 1); }), "I/O error 11");
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
    ::close(holder);
    EXPECT_EQ(record.Unwritten[0], 1);
    EXPECT_EQ(ReadFile("stat.txt"), Lines(Fresh()));
    game::RecordResult(record, 1);
    EXPECT_EQ(ReadFile("stat.txt"), Lines(With(Fresh(), 1, "2")));
}

} // namespace
