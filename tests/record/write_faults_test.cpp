#include "child_process.h"
#include "record_fixture.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using testing_support::ReadFile;
using testing_support::RecordTest;
using testing_support::WriteFile;

using WriteFaults = RecordTest;

bool IsTemporary(const char* path) {
    return std::string(path).ends_with(".stat.txt.tmp");
}

// As a sticky folder does for another user's file.
void RefuseRenames(core::FileCalls& calls) {
    calls.Rename = [](int, const char*, const char*) {
        errno = EPERM;
        return -1;
    };
}

ino_t InodeOfRecord() {
    struct stat info {};
    ::stat("stat.txt", &info);
    return info.st_ino;
}

// Each step of the writing fails in turn: the player gets the system's message, the old record stays
// whole with nothing beside it, and the game is stored by the next writing that succeeds.
TEST_F(WriteFaults, EveryFailingStepLeavesTheOldRecordWholeAndTheGameForTheNextWriting) {
    struct StepCase {
        const char* Step;
        std::function<void(core::FileCalls&)> Fail;
        std::string Message;
    };
    int writes = 0;
    const StepCase cases[] = {
        {"opening stat.txt",
         [](core::FileCalls& calls) {
             calls.Open = [](int folder, const char* name, int flags, mode_t mode) {
                 if (!IsTemporary(name)) {
                     errno = EACCES;
                     return -1;
                 }
                 return ::openat(folder, name, flags, mode);
             };
         },
         "File access denied"},
        {"opening the temporary file",
         [](core::FileCalls& calls) {
             calls.Open = [](int folder, const char* name, int flags, mode_t mode) {
                 if (IsTemporary(name)) {
                     errno = EMFILE;
                     return -1;
                 }
                 return ::openat(folder, name, flags, mode);
             };
         },
         "Too many open files"},
        {"writing part-way",
         [&writes](core::FileCalls& calls) {
             writes = 0;
             calls.Write = [&writes](int descriptor, const void* bytes, std::size_t count) -> ssize_t {
                 if (writes++ == 0)
                     return ::write(descriptor, bytes, std::min<std::size_t>(count, 7));
                 errno = EIO;
                 return -1;
             };
         },
         "I/O error 5"},
        {"flushing",
         [](core::FileCalls& calls) {
             calls.Flush = [](int) {
                 errno = EIO;
                 return -1;
             };
         },
         "I/O error 5"},
        {"closing",
         [](core::FileCalls& calls) {
             calls.Close = [](int descriptor) {
                 ::close(descriptor);
                 errno = EDQUOT;
                 return -1;
             };
         },
         "I/O error 122"},
        {"renaming",
         [](core::FileCalls& calls) {
             calls.Rename = [](int, const char*, const char*) {
                 errno = EIO;
                 return -1;
             };
         },
         "I/O error 5"},
    };
    int games = 0;
    for (const StepCase& c : cases) {
        const std::string old = ReadFile("stat.txt");
        core::FileCalls calls;
        c.Fail(calls);
        game::ResultsRecord record;
        core::SetFileCalls(calls);
        EXPECT_EQ(ErrorOf([&] { game::RecordResult(record, 4); }), c.Message) << c.Step;
        core::SetFileCalls({});
        EXPECT_EQ(ReadFile("stat.txt"), old) << c.Step;
        EXPECT_EQ(FilesIn(Directory), std::set<std::string>{"stat.txt"}) << c.Step;
        EXPECT_EQ(record.Lines[3], std::to_string(games + 1)) << c.Step << ": the game is shown counted";

        game::RecordResult(record, 16);
        games += 1;
        EXPECT_EQ(ReadFile("stat.txt"),
                  Lines(With(With(Fresh(), 4, std::to_string(games)), 16, std::to_string(games))))
            << c.Step;
    }
}

TEST_F(WriteFaults, FullDiskInPlaceFailsBeforeAByteChanges) {
    // A second name for the file makes the writing go in place.
    fs::create_hard_link("stat.txt", "backup.txt");
    core::FileCalls calls;
    bool reserved = false;
    calls.Reserve = [&reserved](int, off_t) {
        reserved = true;
        errno = ENOSPC;
        return -1;
    };
    core::SetFileCalls(calls);
    game::ResultsRecord record;
    EXPECT_EQ(ErrorOf([&] { game::RecordResult(record, 2); }), "I/O error 28");
    EXPECT_TRUE(reserved);
    EXPECT_EQ(ReadFile("stat.txt"), Lines(Fresh()));
}

// A real limit on the file's size, as a full disk sets one: the longer record cannot be reserved, so
// the old one is left whole instead of cut at its last line.
TEST_F(WriteFaults, FileThatCannotGrowInPlaceKeepsItsOldRecord) {
    const std::string old = Lines(With(Fresh(), 16, "9"));
    WriteFile("stat.txt", old);
    fs::create_hard_link("stat.txt", "backup.txt");
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{old.size(), old.size()};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        game::ResultsRecord record;
        _exit(ErrorOf([&] { game::RecordResult(record, 16); }) == "I/O error 27" ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(ReadFile("stat.txt"), old);
}

// The one name the writing uses is its own; every other file beside the record is the player's.
TEST_F(WriteFaults, TheTemporaryFileOfACrashedWritingIsReplacedAndNothingElseTouched) {
    WriteFile(".stat.txt.tmp", "half a rec");
    const std::set<std::string> players = {".stat.txt.4242-0", ".stat.txt.2024-05", ".stat.txt.1",
                                           "stat.txt.bak"};
    for (const std::string& name : players)
        WriteFile(name, "mine");
    game::ResultsRecord record;
    game::RecordResult(record, 1);
    EXPECT_EQ(ReadFile("stat.txt"), Lines(With(Fresh(), 1, "1")));
    std::set<std::string> left = players;
    left.insert("stat.txt");
    EXPECT_EQ(FilesIn(Directory), left);
    for (const std::string& name : players)
        EXPECT_EQ(ReadFile(name), "mine") << name;
}

// Another user of a shared folder may put a link in the temporary file's place; it is removed, never
// followed.
TEST_F(WriteFaults, LinkInThePlaceOfTheTemporaryFileIsNotFollowed) {
    WriteFile("victim.txt", "untouched");
    fs::create_symlink("victim.txt", ".stat.txt.tmp");
    game::ResultsRecord record;
    game::RecordResult(record, 2);
    EXPECT_EQ(ReadFile("victim.txt"), "untouched");
    EXPECT_EQ(ReadFile("stat.txt"), Lines(With(Fresh(), 2, "1")));
    EXPECT_EQ(FilesIn(Directory), (std::set<std::string>{"stat.txt", "victim.txt"}));
}

TEST_F(WriteFaults, PipeThatTakesNothingFailsAtOnce) {
    fs::remove("stat.txt");
    ASSERT_EQ(::mkfifo("stat.txt", 0600), 0);
    game::ResultsRecord record;
    record.Lines = {"0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"};
    EXPECT_EQ(ErrorOf([&] { game::RecordResult(record, 1); }), "I/O error 6") << "no reader";

    // A reader that never reads, with the pipe already full.
    const int reader = ::open("stat.txt", O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    const int filler = ::open("stat.txt", O_WRONLY | O_NONBLOCK);
    ASSERT_GE(filler, 0);
    const std::string block(4096, 'x');
    while (::write(filler, block.data(), block.size()) > 0) {
    }
    EXPECT_EQ(ErrorOf([&] { game::RecordResult(record, 1); }), "I/O error 11") << "full pipe";
    EXPECT_EQ(record.Unwritten[0], 2);
    ::close(filler);
    ::close(reader);
}

TEST_F(WriteFaults, RefusedRenameWritesInPlace) {
    core::FileCalls calls;
    RefuseRenames(calls);
    core::SetFileCalls(calls);
    const ino_t before = InodeOfRecord();
    game::ResultsRecord record;
    game::RecordResult(record, 9);
    EXPECT_EQ(InodeOfRecord(), before);
    EXPECT_EQ(ReadFile("stat.txt"), Lines(With(Fresh(), 9, "1")));
    EXPECT_EQ(FilesIn(Directory), std::set<std::string>{"stat.txt"});
}

// Another copy takes the same temporary name as soon as the lock is let go, so the name must be gone by
// then: the record written in place is closed, and so unlocked, only after the temporary file is removed.
TEST_F(WriteFaults, TemporaryFileIsRemovedBeforeTheLockIsLet) {
    core::FileCalls calls;
    RefuseRenames(calls);
    int recordCloses = 0;
    bool temporaryAtRecordClose = true;
    calls.Close = [&](int descriptor) {
        struct stat closing {
        }, record{};
        if (::fstat(descriptor, &closing) == 0 && ::stat("stat.txt", &record) == 0 &&
            closing.st_ino == record.st_ino) {
            ++recordCloses;
            temporaryAtRecordClose = fs::exists(".stat.txt.tmp");
        }
        return ::close(descriptor);
    };
    core::SetFileCalls(calls);
    game::ResultsRecord record;
    game::RecordResult(record, 5);
    EXPECT_EQ(recordCloses, 1);
    EXPECT_FALSE(temporaryAtRecordClose);
    EXPECT_EQ(ReadFile("stat.txt"), Lines(With(Fresh(), 5, "1")));
}

// A full disk that gives the temporary file its name but not its bytes can still take the same number
// of bytes in place.
TEST_F(WriteFaults, FullDiskAfterTheTemporaryFileIsMadeWritesInPlace) {
    core::FileCalls calls;
    int temporary = -1;
    calls.Open = [&temporary](int folder, const char* name, int flags, mode_t mode) {
        const int descriptor = ::openat(folder, name, flags, mode);
        if (IsTemporary(name))
            temporary = descriptor;
        return descriptor;
    };
    calls.Write = [&temporary](int descriptor, const void* bytes, std::size_t count) -> ssize_t {
        if (descriptor == temporary) {
            errno = ENOSPC;
            return -1;
        }
        return ::write(descriptor, bytes, count);
    };
    core::SetFileCalls(calls);
    const ino_t before = InodeOfRecord();
    game::ResultsRecord record;
    game::RecordResult(record, 12);
    EXPECT_GE(temporary, 0);
    EXPECT_EQ(InodeOfRecord(), before);
    EXPECT_EQ(ReadFile("stat.txt"), Lines(With(Fresh(), 12, "1")));
    EXPECT_EQ(FilesIn(Directory), std::set<std::string>{"stat.txt"});
}

// Written in place, the new record is in the file even when the disk fails to flush it: the player
// hears of the failing disk, and the game is not counted a second time by the next writing.
TEST_F(WriteFaults, FailedFlushAfterWritingInPlaceCountsTheGameOnce) {
    fs::create_hard_link("stat.txt", "backup.txt");
    core::FileCalls calls;
    int flushes = 0;
    calls.Flush = [&flushes](int descriptor) {
        if (flushes++ == 0) {
            errno = EIO;
            return -1;
        }
        return ::fsync(descriptor);
    };
    core::SetFileCalls(calls);
    game::ResultsRecord record;
    EXPECT_EQ(ErrorOf([&] { game::RecordResult(record, 7); }), "I/O error 5");
    EXPECT_EQ(ReadFile("stat.txt"), Lines(With(Fresh(), 7, "1")));
    game::RecordResult(record, 7);
    EXPECT_EQ(ReadFile("stat.txt"), Lines(With(Fresh(), 7, "2")));
    EXPECT_EQ(record.Lines[6], "2");
}

// A file mounted in the record's place (as a container or a bind mount gives it) cannot be renamed
// over; it is written in place.
TEST_F(WriteFaults, RecordMountedInItsPlaceIsWrittenInPlace) {
    if (!testing_support::IsRoot())
        GTEST_SKIP() << "mounting needs root";
    WriteFile("mounted.txt", Lines(With(Fresh(), 9, "4")));
    ASSERT_EQ(::mount("mounted.txt", "stat.txt", nullptr, MS_BIND, nullptr), 0);
    game::ResultsRecord record;
    const std::string error = ErrorOf([&] { game::RecordResult(record, 9); });
    ::umount2("stat.txt", MNT_DETACH);
    EXPECT_EQ(error, "no error");
    EXPECT_EQ(ReadFile("mounted.txt"), Lines(With(Fresh(), 9, "5")));
    EXPECT_EQ(ReadFile("stat.txt"), Lines(Fresh()));
    EXPECT_EQ(FilesIn(Directory), (std::set<std::string>{"mounted.txt", "stat.txt"}));
}

} // namespace
