#include "child_process.h"
#include "core/integer_text.h"
#include "record_fixture.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sys/xattr.h>

#include <chrono>
#include <cstdlib>
#include <map>
#include <thread>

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

// Every extended attribute of a file, access lists included, with its value.
std::map<std::string, std::string> AttributesOf(const char* path) {
    std::map<std::string, std::string> attributes;
    std::string names(4096, '\0');
    const ssize_t length = ::listxattr(path, names.data(), names.size());
    for (std::size_t at = 0; length > 0 && at < static_cast<std::size_t>(length);) {
        const std::string name = names.c_str() + at;
        std::string value(4096, '\0');
        const ssize_t got = ::getxattr(path, name.c_str(), value.data(), value.size());
        value.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
        attributes[name] = value;
        at += name.size() + 1;
    }
    return attributes;
}

bool RunCommand(const std::string& command) {
    return std::system((command + " 2>/dev/null").c_str()) == 0;
}

class SharedRecord : public RecordTest {
protected:
    void SetUp() override {
        RecordTest::SetUp();
        // The other user must be able to reach the folder.
        fs::permissions(Directory, fs::perms::all);
        fs::create_directory("shared");
    }
    // A folder made read-only by a test would keep its files from being removed.
    void TearDown() override {
        std::error_code ignored;
        fs::permissions(Directory / "shared", fs::perms::owner_all, fs::perm_options::add, ignored);
        RecordTest::TearDown();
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

// In a sticky folder the other player may neither rename over the owner's record nor, where the
// kernel protects such files, open it with O_CREAT; the count goes in place.
TEST_F(SharedRecord, StickyFolderTakesAnotherUsersCountInPlace) {
    if (!IsRoot())
        GTEST_SKIP() << NeedsRoot;
    ::chmod("shared", 01777);
    WriteFile("shared/stat.txt", Lines(Fresh()));
    ::chmod("shared/stat.txt", 0666);
    core::FileCalls calls;
    calls.Open = [](int folder, const char* name, int flags, mode_t mode) {
        struct stat info {};
        if ((flags & O_CREAT) && ::fstatat(folder, name, &info, AT_SYMLINK_NOFOLLOW) == 0 &&
            info.st_uid != ::geteuid()) {
            errno = EACCES;
            return -1;
        }
        return ::openat(folder, name, flags, mode);
    };
    core::SetFileCalls(calls);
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

// A record shared through an access list, or marked with attributes of its own, keeps them all, and
// the other player goes on counting; a folder whose access list a new file would inherit does not
// hand it to the record either.
TEST_F(SharedRecord, AccessListsAndExtendedAttributesStayAsTheyWere) {
    const struct {
        const char* Name;
        std::string Setup;
        bool SharedWithOther;
    } cases[] = {
        {"the record's access list and attribute",
         "setfacl -m u:nobody:rw shared/stat.txt && setfattr -n user.note -v mine shared/stat.txt", true},
        {"the folder's inherited access list",
         "setfacl -d -m u:nobody:rw shared && setfacl -b shared/stat.txt", false},
    };
    for (const auto& c : cases) {
        fs::remove_all("shared");
        fs::create_directory("shared");
        fs::permissions("shared", fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec |
                                      fs::perms::group_read | fs::perms::others_read);
        WriteFile("shared/stat.txt", Lines(Fresh()));
        ::chmod("shared/stat.txt", 0644);
        if (!RunCommand(c.Setup))
            GTEST_SKIP() << "no access lists or attributes here: " << c.Setup;
        const auto before = AttributesOf("shared/stat.txt");
        const struct stat status = StatusOf("shared/stat.txt");

        fs::current_path("shared");
        game::ResultsRecord owner;
        game::RecordResult(owner, 6);
        fs::current_path(Directory);
        EXPECT_EQ(AttributesOf("shared/stat.txt"), before) << c.Name;
        EXPECT_EQ(StatusOf("shared/stat.txt").st_mode, status.st_mode) << c.Name;
        EXPECT_EQ(ReadFile("shared/stat.txt"), Lines(With(Fresh(), 6, "1"))) << c.Name;
        EXPECT_EQ(FilesIn("shared"), std::set<std::string>{"stat.txt"}) << c.Name;
        if (IsRoot() && c.SharedWithOther) {
            EXPECT_EQ(CountAsOtherPlayer(6), "") << c.Name << ": the access list still lets the other in";
            EXPECT_EQ(ReadFile("shared/stat.txt"), Lines(With(Fresh(), 6, "2"))) << c.Name;
            EXPECT_EQ(AttributesOf("shared/stat.txt"), before) << c.Name;
        }
    }
}

// In a sticky folder that everybody may write, a link is followed only when it is the player's own or
// the folder owner's; another user's link into the player's files is refused, reading and writing.
TEST_F(SharedRecord, LinkPlantedInAStickyFolderByAnotherUserIsNotFollowed) {
    if (!IsRoot())
        GTEST_SKIP() << NeedsRoot;
    fs::create_directory("home");
    WriteFile("home/stat.txt", Lines(With(Fresh(), 1, "7")));
    const struct {
        const char* Name;
        mode_t FolderMode;
        uid_t FolderOwner;
        uid_t LinkOwner;
        const char* LinkTo;
        bool Followed;
    } cases[] = {
        {"another user's link", 01777, 0, NobodyId, "../home/stat.txt", false},
        {"another user's link to a missing file", 01777, 0, NobodyId, "../home/new.txt", false},
        {"the player's own link", 01777, 0, 0, "../home/stat.txt", true},
        {"the folder owner's link", 01777, NobodyId, NobodyId, "../home/stat.txt", true},
        {"another user's link, no sticky bit", 0777, 0, NobodyId, "../home/stat.txt", true},
    };
    for (const auto& c : cases) {
        fs::remove_all("shared");
        fs::create_directory("shared");
        ASSERT_EQ(::chown("shared", c.FolderOwner, c.FolderOwner), 0);
        ASSERT_EQ(::chmod("shared", c.FolderMode), 0);
        fs::create_symlink(c.LinkTo, "shared/stat.txt");
        ASSERT_EQ(::lchown("shared/stat.txt", c.LinkOwner, c.LinkOwner), 0);
        const std::string home = ReadFile("home/stat.txt");

        fs::current_path("shared");
        game::ResultsRecord reading;
        const std::string readError = ErrorOf([&] { game::LoadResultCounts(reading); });
        game::ResultsRecord counting;
        counting.Lines.fill("0");
        const std::string countError = ErrorOf([&] { game::RecordResult(counting, 2); });
        fs::current_path(Directory);
        if (c.Followed) {
            EXPECT_EQ(readError, std::string(c.LinkTo).ends_with("stat.txt") ? "no error" : "File not found")
                << c.Name;
            EXPECT_EQ(countError, "no error") << c.Name;
            EXPECT_NE(ReadFile("home/stat.txt"), home) << c.Name;
        } else {
            EXPECT_EQ(readError, "File access denied") << c.Name;
            EXPECT_EQ(countError, "File access denied") << c.Name;
            EXPECT_EQ(ReadFile("home/stat.txt"), home) << c.Name;
            EXPECT_EQ(FilesIn("home"), std::set<std::string>{"stat.txt"}) << c.Name;
            EXPECT_TRUE(fs::is_symlink("shared/stat.txt")) << c.Name;
        }
    }
}

// The same holds for a link that stands for a folder on the way: the player's own link to a record in
// a shared sticky folder does not lead through another user's link there.
TEST_F(SharedRecord, LinkPlantedAsAFolderOnTheWayIsNotFollowed) {
    if (!IsRoot())
        GTEST_SKIP() << NeedsRoot;
    fs::create_directory("home");
    WriteFile("home/stat.txt", Lines(With(Fresh(), 1, "7")));
    ASSERT_EQ(::chmod("shared", 01777), 0);
    fs::create_directory_symlink("../home", "shared/box");
    ASSERT_EQ(::lchown("shared/box", NobodyId, NobodyId), 0);
    fs::remove("stat.txt");
    fs::create_symlink("shared/box/stat.txt", "stat.txt");
    game::ResultsRecord record;
    EXPECT_EQ(ErrorOf([&] { game::LoadResultCounts(record); }), "File access denied");
    record.Lines.fill("0");
    EXPECT_EQ(ErrorOf([&] { game::RecordResult(record, 2); }), "File access denied");
    EXPECT_EQ(ReadFile("home/stat.txt"), Lines(With(Fresh(), 1, "7")));
    EXPECT_EQ(FilesIn("home"), std::set<std::string>{"stat.txt"});

    // The player's own link is followed, and the refused game is stored with this one.
    ASSERT_EQ(::lchown("shared/box", 0, 0), 0);
    game::RecordResult(record, 2);
    EXPECT_EQ(ReadFile("home/stat.txt"), Lines(With(With(Fresh(), 1, "7"), 2, "2")));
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

// A copy stopped while it holds the lock: the player is told at once that another program has the
// record, and the game waits for the next writing.
TEST_F(SharedRecord, RecordHeldByAStoppedCopyIsReportedInUseAndKeepsTheGame) {
    // The lock belongs to an open file, so this one conflicts with the writing's own open.
    const int holder = ::open("stat.txt", O_RDONLY);
    ASSERT_EQ(::flock(holder, LOCK_EX), 0);
    core::FileCalls calls;
    calls.LockWait = std::chrono::milliseconds(0);
    core::SetFileCalls(calls);
    game::ResultsRecord record;
    EXPECT_EQ(ErrorOf([&] { game::RecordResult(record, 1); }), "stat.txt is in use by another program");
    ::close(holder);
    EXPECT_EQ(record.Unwritten[0], 1);
    EXPECT_EQ(ReadFile("stat.txt"), Lines(Fresh()));
    game::RecordResult(record, 1);
    EXPECT_EQ(ReadFile("stat.txt"), Lines(With(Fresh(), 1, "2")));
}

// A copy that is writing holds the lock for a moment; the count waits for it rather than failing.
TEST_F(SharedRecord, RecordHeldForAMomentIsWaitedFor) {
    const int holder = ::open("stat.txt", O_RDONLY);
    ASSERT_EQ(::flock(holder, LOCK_EX), 0);
    core::FileCalls calls;
    calls.LockWait = std::chrono::seconds(30);
    core::SetFileCalls(calls);
    std::thread release([holder] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        ::close(holder);
    });
    game::ResultsRecord record;
    EXPECT_EQ(ErrorOf([&] { game::RecordResult(record, 1); }), "no error");
    release.join();
    EXPECT_EQ(ReadFile("stat.txt"), Lines(With(Fresh(), 1, "1")));
}

// Many copies counting at once hold the lock in turns; the file changing under the holder shows it
// is writing, and the count waits on past the wait instead of calling the record in use.
TEST_F(SharedRecord, HolderThatKeepsWritingIsWaitedForBeyondTheWait) {
    const int holder = ::open("stat.txt", O_RDWR);
    ASSERT_EQ(::flock(holder, LOCK_EX), 0);
    core::FileCalls calls;
    calls.LockWait = std::chrono::milliseconds(100);
    core::SetFileCalls(calls);
    std::thread writing([holder] {
        for (int i = 0; i < 20; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            const std::string bytes = Lines(Fresh());
            EXPECT_EQ(::pwrite(holder, bytes.data(), bytes.size(), 0), static_cast<ssize_t>(bytes.size()));
        }
        ::close(holder);
    });
    game::ResultsRecord record;
    EXPECT_EQ(ErrorOf([&] { game::RecordResult(record, 3); }), "no error");
    writing.join();
    EXPECT_EQ(ReadFile("stat.txt"), Lines(With(Fresh(), 3, "1")));
}

// A reader does not meet a record half written in place by another copy: it waits for the writer as
// a writer would.
TEST_F(SharedRecord, ReaderWaitsForACopyWritingInPlace) {
    const int writer = ::open("stat.txt", O_RDWR);
    ASSERT_EQ(::flock(writer, LOCK_EX), 0);
    const std::string now = Lines(With(Fresh(), 1, "12345"));
    ASSERT_EQ(::pwrite(writer, now.data(), 20, 0), 20);
    core::FileCalls calls;
    calls.LockWait = std::chrono::seconds(30);
    core::SetFileCalls(calls);
    std::thread finishing([writer, &now] {
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        EXPECT_EQ(::pwrite(writer, now.data() + 20, now.size() - 20, 20),
                  static_cast<ssize_t>(now.size() - 20));
        ::close(writer);
    });
    game::ResultsRecord record;
    game::LoadResultCounts(record);
    finishing.join();
    const std::vector<std::string> lines(record.Lines.begin(), record.Lines.end());
    EXPECT_EQ(lines, With(Fresh(), 1, "12345"));
}

} // namespace
