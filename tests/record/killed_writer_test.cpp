#include "core/integer_text.h"
#include "record_fixture.h"

#include <gtest/gtest.h>

#include <csignal>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using testing_support::ReadFile;
using testing_support::RecordTest;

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

} // namespace
