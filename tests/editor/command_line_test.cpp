#include "command_line.h"
#include "temp_directory.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

using testing_support::ReadFile;
using testing_support::WriteFile;

class EditorCommandLineTest : public testing_support::InTempDirectory {
protected:
    int Run(const std::vector<std::string>& arguments) {
        Out.str("");
        Err.str("");
        return editor::RunBatchCommand(arguments, Out, Err);
    }

    std::ostringstream Out;
    std::ostringstream Err;
};

std::string CleanBase() {
    std::string base;
    for (int level = 1; level <= 15; ++level) {
        const std::string n = std::to_string(level);
        for (const std::string& line : {"Q" + n, "A" + n, "B" + n, "C" + n, "D" + n, n})
            base += line + "\r\n";
    }
    return base;
}

TEST_F(EditorCommandLineTest, ConvertsBetweenFormsAndBackByteForByte) {
    WriteFile("base.txt", CleanBase());
    EXPECT_EQ(Run({"--convert", "base.txt", "table.csv"}), 0) << Err.str();
    EXPECT_EQ(Run({"--convert", "table.csv", "tabs", "--to", "tsv"}), 0) << Err.str();
    EXPECT_EQ(Run({"--from", "tsv", "--convert", "tabs", "again.txt"}), 0) << Err.str();
    EXPECT_EQ(ReadFile("again.txt"), CleanBase());
}

TEST_F(EditorCommandLineTest, ChecksAsTheCheckerDoesWithItsExitStatus) {
    WriteFile("clean.txt", CleanBase());
    EXPECT_EQ(Run({"--check", "clean.txt"}), 0);
    EXPECT_EQ(Out.str(), "Проблем не найдено.\n");
    WriteFile("faulty.txt", CleanBase() + "Q1\r\nA\r\nB\r\nA\r\nD\r\n01\r\n");
    EXPECT_EQ(Run({"--check", "faulty.txt"}), 1);
    EXPECT_NE(Out.str().find("faulty.txt:91: вопрос повторяет вопрос строки 1\n"), std::string::npos)
        << Out.str();
    EXPECT_NE(Out.str().find("faulty.txt:96: уровень «01»"), std::string::npos) << Out.str();
    // The line a record's finding names is where the record stands, as the checker reads the file.
    EXPECT_NE(Out.str().find("faulty.txt:94: неверный ответ 2 повторяет правильный ответ (строка 92)\n"),
              std::string::npos)
        << Out.str();
    // A table has no base.txt lines: its findings name records, other records included.
    ASSERT_EQ(Run({"--convert", "faulty.txt", "faulty.csv"}), 0) << Err.str();
    EXPECT_EQ(Run({"--check", "faulty.csv"}), 1);
    EXPECT_NE(Out.str().find("faulty.csv: запись 16: вопрос повторяет вопрос записи 1\n"), std::string::npos)
        << Out.str();
    EXPECT_NE(Out.str().find("faulty.csv: запись 16: неверный ответ 2 повторяет правильный ответ\n"),
              std::string::npos)
        << Out.str();
    const std::vector<std::vector<std::string>> failing = {{"--check", "missing.txt"},
                                                           {"--check"},
                                                           {"--convert", "clean.txt"},
                                                           {"--check", "clean.txt", "--from", "xls"}};
    for (const auto& arguments : failing) {
        EXPECT_EQ(Run(arguments), 2) << arguments.back();
        EXPECT_EQ(Err.str().rfind("lumerka-editor: ", 0), 0u) << Err.str();
    }
}

} // namespace
