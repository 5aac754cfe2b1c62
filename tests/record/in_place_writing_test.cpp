#include "child_process.h"
#include "record_fixture.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using testing_support::IsRoot;
using testing_support::ReadFile;
using testing_support::RecordTest;
using testing_support::WriteFile;

int Failing(int error) {
    errno = error;
    return -1;
}

// A second name for the record makes the writing go in place.
class InPlaceWriting : public RecordTest {
protected:
    void SetUp() override {
        RecordTest::SetUp();
        fs::create_hard_link("stat.txt", "backup.txt");
    }
    // What the record holds after each step of the writing that may change it; a reader at that moment,
    // or a kill there, meets this.
    std::vector<std::string> Seen;
    void WatchEachStep(core::FileCalls& calls) {
        calls.BeforeChange = [this] { Seen.push_back(ReadFile("backup.txt")); };
    }
};

// Without room reserved, the writing itself meets the full disk: what it wrote is taken back, and
// the game waits for the next writing. Growing or shrinking, the old bytes come back exactly.
TEST_F(InPlaceWriting, FileSystemWithoutReservingCountsAndAFullDiskPartWayRestoresTheOldBytes) {
    struct Case {
        const char* Name;
        std::string Old;
        int Level;
        std::function<void(core::FileCalls&)> Fail;
        std::string Message;
    };
    const std::string nineLines = Lines(With(Fresh(), 16, "9"));
    const std::string longer = Lines(Fresh()) + "old tail line\r\n";
    const Case cases[] = {
        {"growing, a full disk after part of the bytes", nineLines, 16,
         [](core::FileCalls& calls) {
             int writes = 0;
             calls.WriteAt = [writes](int descriptor, const void* bytes, std::size_t count,
                                      off_t offset) mutable -> ssize_t {
                 ++writes;
                 if (writes == 1)
                     return ::pwrite(descriptor, bytes, std::min<std::size_t>(count, 20), offset);
                 return writes == 2 ? Failing(ENOSPC) : ::pwrite(descriptor, bytes, count, offset);
             };
         },
         "I/O error 28"},
        {"growing, the disk failing at once", nineLines, 16,
         [](core::FileCalls& calls) {
             int writes = 0;
             calls.WriteAt = [writes](int descriptor, const void* bytes, std::size_t count,
                                      off_t offset) mutable -> ssize_t {
                 return writes++ == 0 ? Failing(EIO) : ::pwrite(descriptor, bytes, count, offset);
             };
         },
         "I/O error 5"},
        {"shrinking, the size refused after the bytes", longer, 3,
         [](core::FileCalls& calls) { calls.Truncate = [](int, off_t) { return Failing(EIO); }; },
         "I/O error 5"},
    };
    for (const Case& c : cases) {
        WriteFile("stat.txt", c.Old);
        core::FileCalls calls;
        calls.Reserve = [](int, off_t) { return Failing(EOPNOTSUPP); };
        c.Fail(calls);
        core::SetFileCalls(calls);
        game::ResultsRecord record;
        EXPECT_EQ(ErrorOf([&] { game::RecordResult(record, c.Level); }), c.Message) << c.Name;
        EXPECT_EQ(ReadFile("stat.txt"), c.Old) << c.Name;
        EXPECT_EQ(record.Unwritten[static_cast<std::size_t>(c.Level - 1)], 1) << c.Name;

        calls = {};
        calls.Reserve = [](int, off_t) { return Failing(EOPNOTSUPP); };
        core::SetFileCalls(calls);
        game::RecordResult(record, c.Level);
        game::ResultsRecord expected;
        game::LoadResultCounts(expected);
        EXPECT_EQ(expected.Lines[static_cast<std::size_t>(c.Level - 1)], c.Level == 16 ? "11" : "2")
            << c.Name << ": the kept game and this one, once each";
        EXPECT_EQ(fs::hard_link_count("stat.txt"), 2u) << c.Name;
    }
}

// At every step the record is the old one or the new one, with not a byte of zeros: the room is
// reserved without changing the size, and the size is set after the bytes.
TEST_F(InPlaceWriting, EveryStepLeavesTheOldRecordOrTheNewAndNeverZeros) {
    // One record that grows by a byte, one that shrinks.
    const std::pair<std::string, std::string> cases[] = {
        {Lines(With(Fresh(), 15, "9")), Lines(With(Fresh(), 15, "10"))},
        {Lines(Fresh()) + "a longer old record\r\n", Lines(With(Fresh(), 15, "1"))},
    };
    for (const auto& [old, now] : cases) {
        WriteFile("stat.txt", old);
        Seen.clear();
        core::FileCalls calls;
        WatchEachStep(calls);
        core::SetFileCalls(calls);
        game::ResultsRecord record;
        game::RecordResult(record, 15);
        Seen.push_back(ReadFile("stat.txt"));
        EXPECT_EQ(Seen.back(), now);
        EXPECT_GE(Seen.size(), 4u) << "reserve, write, flush, close";
        for (const std::string& state : Seen) {
            EXPECT_EQ(state.find('\0'), std::string::npos);
            // Written over a longer record, its tail may stay a moment after the new sixteen lines.
            EXPECT_TRUE(state == old || state.starts_with(now)) << state;
        }
    }
}

// A file system without fallocate and with a real full disk: ext2 on a loop device, given to root.
class OtherFileSystem : public RecordTest {
protected:
    void SetUp() override {
        RecordTest::SetUp();
        if (!IsRoot())
            GTEST_SKIP() << "mounting a file system needs root";
        const std::string image = (Directory / "ext2.img").string();
        Mount = Directory / "mounted";
        fs::create_directory(Mount);
        const std::string make = "truncate -s 2M " + image + " && mke2fs -q -F -t ext2 -m 0 -b 1024 " +
                                 image + " >/dev/null 2>&1 && mount -o loop " + image + " " + Mount.string() +
                                 " 2>/dev/null";
        if (std::system(make.c_str()) != 0)
            GTEST_SKIP() << "no loop device to mount ext2 on";
        Mounted = true;
        fs::current_path(Mount);
    }
    void TearDown() override {
        if (Mounted) {
            fs::current_path(Directory);
            ::umount2(Mount.c_str(), MNT_DETACH);
        }
        RecordTest::TearDown();
    }
    fs::path Mount;
    bool Mounted = false;
};

TEST_F(OtherFileSystem, Ext2CountsInPlaceAndAFullDiskLeavesTheOldRecordWhole) {
    WriteFile("stat.txt", Lines(Fresh()));
    fs::create_hard_link("stat.txt", "backup.txt");
    game::ResultsRecord record;
    game::RecordResult(record, 4);
    EXPECT_EQ(ReadFile("stat.txt"), Lines(With(Fresh(), 4, "1")));
    fs::remove("backup.txt");
    game::RecordResult(record, 4);
    EXPECT_EQ(ReadFile("stat.txt"), Lines(With(Fresh(), 4, "2")));

    // A record of exactly one block whose count grows it into a second, on a disk with none left.
    std::vector<std::string> lines = With(Fresh(), 16, "9");
    lines[1] = std::string(1024 - Lines(lines).size() + 1, 'p');
    const std::string old = Lines(lines);
    ASSERT_EQ(old.size(), 1024u);
    WriteFile("stat.txt", old);
    {
        const int filler = ::open("filler", O_WRONLY | O_CREAT, 0600);
        const std::string block(1024, 'f');
        while (::write(filler, block.data(), block.size()) > 0) {
        }
        ::fsync(filler);
        ::close(filler);
    }
    for (const bool linked : {false, true}) {
        if (linked)
            fs::create_hard_link("stat.txt", "backup.txt");
        game::ResultsRecord full;
        EXPECT_EQ(ErrorOf([&] { game::RecordResult(full, 16); }), "I/O error 28") << linked;
        EXPECT_EQ(ReadFile("stat.txt"), old) << linked;
        EXPECT_EQ(fs::file_size("stat.txt"), 1024u) << linked;
        EXPECT_FALSE(fs::exists(".stat.txt.tmp")) << linked;
    }
    fs::remove("filler");
    game::ResultsRecord later;
    game::RecordResult(later, 16);
    EXPECT_EQ(ReadFile("stat.txt"), Lines(With(lines, 16, "10")));
}

} // namespace
