#include "trial_folder.h"

#include "temp_directory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

class TrialFolderTest : public testing_support::InTempDirectory {};

editor::QuestionRecords OneRecord() {
    return {{"Q", "A", {"B", "C", "D"}, "1", "", ""}};
}

TEST_F(TrialFolderTest, HoldsTheBaseAndAFreshRecordInAPrivateFolder) {
    const std::string folder = editor::MakeTrialFolder(fs::current_path().string(), OneRecord());
    EXPECT_EQ(testing_support::ReadFile(folder + "/base.txt"), "Q\r\nA\r\nB\r\nC\r\nD\r\n1\r\n");
    std::string fresh;
    for (int line = 0; line < 16; ++line)
        fresh += "0\r\n";
    EXPECT_EQ(testing_support::ReadFile(folder + "/stat.txt"), fresh);
    EXPECT_EQ(fs::status(folder).permissions(), fs::perms::owner_all);
}

// A folder goes once its program has ended, never while it still plays there.
TEST_F(TrialFolderTest, AFolderGoesOnceItsProgramHasEnded) {
    const pid_t ended = ::fork();
    if (ended == 0)
        ::_exit(0);
    ::waitpid(ended, nullptr, 0);
    // Ended but not reaped yet, as a program is until whoever adopted it waits for it.
    const pid_t zombie = ::fork();
    if (zombie == 0)
        ::_exit(0);
    ::waitid(P_PID, static_cast<id_t>(zombie), nullptr, WEXITED | WNOWAIT);
    const std::string here = fs::current_path().string();
    const std::string endedFolder = editor::MakeTrialFolder(here, OneRecord());
    const std::string neverStarted = editor::MakeTrialFolder(here, OneRecord());
    const std::string zombieFolder = editor::MakeTrialFolder(here, OneRecord());
    const std::string playing = editor::MakeTrialFolder(here, OneRecord());
    {
        editor::TrialFolders trials;
        trials.Add(ended, endedFolder);
        trials.Add(0, neverStarted);
        trials.Add(zombie, zombieFolder);
        trials.Add(::getpid(), playing);
        testing_support::WriteFile(endedFolder + "/.stat.txt.tmp", "left by the program");
        trials.RemoveEnded();
        EXPECT_FALSE(fs::exists(endedFolder));
        EXPECT_FALSE(fs::exists(neverStarted));
        EXPECT_FALSE(fs::exists(zombieFolder));
        EXPECT_TRUE(fs::exists(playing + "/base.txt"));
        EXPECT_EQ(trials.Count(), 1u);
    }
    EXPECT_TRUE(fs::exists(playing + "/base.txt"));
    ::waitpid(zombie, nullptr, 0);
}

} // namespace
