#include "core/integer_text.h"
#include "record_fixture.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using testing_support::ReadFile;
using testing_support::RecordTest;
using testing_support::WriteFile;

constexpr int Trials = 300;

// A child counts games one after another and reports each count that RecordResult returned; it is
// killed at a random moment, and what it leaves is kept for the next child, as after a real crash.
TEST_F(RecordTest, WriterKilledAtAnyMomentLeavesAWholeRecordWithEveryReturnedCount) {
    std::mt19937 random(20261220);
    std::uniform_int_distribution<int> pause(0, 4000);
    int confirmed = 0;
    int killedWhileWriting = 0;
    for (int trial = 0; trial < Trials; ++trial) {
        int channel[2];
        ASSERT_EQ(::pipe(channel), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(channel[0]);
            game::ResultsRecord record;
            for (;;) {
                game::RecordResult(record, 16);
                if (::write(channel[1], "+", 1) != 1)
                    _exit(1);
            }
        }
        ::close(channel[1]);
        ::usleep(static_cast<useconds_t>(pause(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        char reports[4096];
        for (ssize_t got; (got = ::read(channel[0], reports, sizeof reports)) > 0;)
            confirmed += static_cast<int>(got);
        ::close(channel[0]);

        // The old or the new whole record: every returned count, and at most the one being written.
        game::ResultsRecord left;
        game::LoadResultCounts(left);
        const int stored = core::StrToInt(left.Lines[15]);
        ASSERT_EQ(ReadFile("stat.txt"), Lines(With(Fresh(), 16, std::to_string(stored))))
            << "trial " << trial;
        ASSERT_TRUE(stored == confirmed || stored == confirmed + 1)
            << "trial " << trial << ": stored " << stored << ", returned " << confirmed;
        confirmed = stored;
        const std::set<std::string> files = FilesIn(Directory);
        ASSERT_LE(files.size(), 2u) << "trial " << trial;
        ASSERT_TRUE(files.contains("stat.txt"));
        if (files.size() == 2) {
            ASSERT_TRUE(files.contains(".stat.txt.tmp"));
            ++killedWhileWriting;
        }
    }
    EXPECT_GT(confirmed, 0);
    // Most kills land inside a writing, between the temporary file's creation and the rename.
    EXPECT_GT(killedWhileWriting, 0);
}

// Killed before each system call of either way of writing that may change a file, in turn, the writer
// leaves the old record or the new, whole, and at most its one temporary file, which the next writing
// replaces.
TEST_F(RecordTest, WriterKilledAtEachStepOfEitherWayLeavesTheOldRecordOrTheNew) {
    const std::string old = Lines(With(Fresh(), 16, "9"));
    const std::string now = Lines(With(Fresh(), 16, "10"));
    for (const bool inPlace : {false, true}) {
        int steps = 0;
        for (int killedAt = 1;; ++killedAt) {
            std::filesystem::remove(".stat.txt.tmp");
            std::filesystem::remove("backup.txt");
            WriteFile("stat.txt", old);
            if (inPlace)
                std::filesystem::create_hard_link("stat.txt", "backup.txt");
            const pid_t child = ::fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                core::FileCalls calls;
                int step = 0;
                calls.BeforeChange = [&step, killedAt] {
                    if (++step == killedAt)
                        ::raise(SIGKILL);
                };
                core::SetFileCalls(calls);
                game::ResultsRecord record;
                game::RecordResult(record, 16);
                _exit(0);
            }
            int status = 0;
            ::waitpid(child, &status, 0);
            const std::string where =
                (inPlace ? "in place, step " : "by rename, step ") + std::to_string(killedAt);
            const std::string left = ReadFile("stat.txt");
            EXPECT_TRUE(left == old || left == now) << where << ": " << left;
            std::set<std::string> allowed = {"stat.txt", ".stat.txt.tmp"};
            if (inPlace) {
                allowed.insert("backup.txt");
                EXPECT_EQ(ReadFile("backup.txt"), left) << where;
            }
            for (const std::string& name : FilesIn(Directory))
                EXPECT_TRUE(allowed.contains(name)) << where << ": " << name;
            game::ResultsRecord next;
            game::RecordResult(next, 1);
            EXPECT_EQ(FilesIn(Directory).contains(".stat.txt.tmp"), false) << where;
            if (WIFEXITED(status)) {
                EXPECT_EQ(left, now) << where;
                break;
            }
            ASSERT_TRUE(WIFSIGNALED(status)) << where;
            steps = killedAt;
        }
        // Reserving, writing, flushing and closing at the least.
        EXPECT_GE(steps, 4) << (inPlace ? "in place" : "by rename");
    }
}

} // namespace
