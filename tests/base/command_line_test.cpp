#include "base_fixture.h"
#include "check_base.h"
#include "command_line.h"
#include "forms/identity.h"
#include "temp_directory.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

using testing_support::CleanBase;
using testing_support::WriteFile;

class CommandLineTest : public testing_support::InTempDirectory {
protected:
    void SetUp() override {
        InTempDirectory::SetUp();
        forms::SetIdentity("lumerka-basecheck");
    }

    int Run(const std::vector<std::string>& arguments) {
        Out.str("");
        Err.str("");
        return basecheck::RunCommandLine(arguments, Out, Err);
    }

    std::ostringstream Out;
    std::ostringstream Err;
};

TEST_F(CommandLineTest, HelpAndVersionAreShownInRussian) {
    for (const std::string option : {"--help", "-h"}) {
        EXPECT_EQ(Run({option}), 0) << option;
        const std::string help = Out.str();
        EXPECT_EQ(help.rfind("Использование: ", 0), 0) << help;
        EXPECT_NE(help.find(" [параметры] ФАЙЛ\n"), std::string::npos) << help;
        EXPECT_NE(help.find("\nПараметры:\n  -h, --help "), std::string::npos) << help;
        EXPECT_NE(help.find("  -v, --version "), std::string::npos) << help;
        EXPECT_NE(help.find("\nАргументы:\n  ФАЙЛ "), std::string::npos) << help;
        EXPECT_TRUE(Err.str().empty());
    }
    for (const std::string option : {"--version", "-v"}) {
        EXPECT_EQ(Run({option}), 0) << option;
        EXPECT_EQ(Out.str(), "lumerka-basecheck " LUMERKA_VERSION "\n");
    }
}

TEST_F(CommandLineTest, AWrongCommandLineIsExplainedAndExitsTwo) {
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{}, "lumerka-basecheck: нужно указать один файл базы\n"},
        {{"a.txt", "b.txt"}, "lumerka-basecheck: нужно указать один файл базы\n"},
        {{"--bogus", "base.txt"}, "lumerka-basecheck: Неизвестный параметр «bogus».\n"},
    };
    for (const auto& [arguments, message] : cases) {
        EXPECT_EQ(Run(arguments), basecheck::Unreadable) << message;
        EXPECT_EQ(Err.str(), message + "Справка: lumerka-basecheck --help\n");
        EXPECT_TRUE(Out.str().empty());
    }
}

// The file is checked under the name given, byte for byte, also when it looks like an option or is not
// UTF-8; the options may come before or after it.
TEST_F(CommandLineTest, ChecksTheOneFileNamed) {
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"base.txt"}, "base.txt"},
        {{"--", "--help"}, "--help"},
        {{"--", "-v"}, "-v"},
        {{"\xC1\xE0\xE7\xE0.txt"}, "\xC1\xE0\xE7\xE0.txt"},
    };
    for (const auto& [arguments, file] : cases) {
        WriteFile(file, CleanBase());
        EXPECT_EQ(Run(arguments), basecheck::NoProblem) << file;
        EXPECT_EQ(Out.str().rfind(file + ": записей 15\n", 0), 0) << Out.str();
    }
    EXPECT_EQ(Run({"missing.txt"}), basecheck::Unreadable);
    EXPECT_EQ(Err.str(), "lumerka-basecheck: не удалось прочитать missing.txt: File not found\n");
}

} // namespace
