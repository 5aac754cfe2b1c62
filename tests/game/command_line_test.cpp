#include "temp_directory.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using testing_support::InTempDirectory;
using testing_support::WriteFile;

pid_t StartProgram(const char* program, const char* option, const char* value) {
    const pid_t child = ::fork();
    if (child == 0) {
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
        const int quiet = ::open("/dev/null", O_WRONLY);
        ::dup2(quiet, STDERR_FILENO);
        ::execl(program, program, option, value, static_cast<char*>(nullptr));
        ::_exit(127);
    }
    return child;
}

// The programs take no command line: a style sheet named after -stylesheet is never opened. It is a
// pipe here, so an opening would show as a reader that a writer can meet.
using CommandLine = InTempDirectory;

TEST_F(CommandLine, ProgramsLeaveQtOptionsOnTheCommandLineAlone) {
    WriteFile("base.txt", testing_support::BaseWithOneRecordPerLevel());
    WriteFile("stat.txt", "");
    ASSERT_EQ(::mkfifo("style.qss", 0600), 0);
    const pid_t programs[] = {StartProgram(LUMERKA_GAME, "-stylesheet", "style.qss"),
                              StartProgram(LUMERKA_TRAINER, "-stylesheet", "style.qss")};
    bool opened = false;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(2000);
    while (!opened && std::chrono::steady_clock::now() < deadline) {
        const int writer = ::open("style.qss", O_WRONLY | O_NONBLOCK);
        if (writer >= 0) {
            opened = true;
            ::close(writer);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_FALSE(opened);
    for (const pid_t program : programs) {
        int status = 0;
        EXPECT_EQ(::waitpid(program, &status, WNOHANG), 0) << "the program runs";
        ::kill(program, SIGKILL);
        ::waitpid(program, &status, 0);
    }
}

} // namespace
