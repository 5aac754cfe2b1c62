#include "core/question_base.h"
#include "core/text_file.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <sys/wait.h>

namespace {

// The base as the build makes it for installing.
const std::string ShippedBase = LUMERKA_SHIPPED_BASE;

TEST(ShippedBaseTest, TheCheckerFindsNoProblem) {
    const std::string command = "'" LUMERKA_BASECHECK "' '" + ShippedBase + "' 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string report;
    std::array<char, 4096> chunk;
    while (const std::size_t got = std::fread(chunk.data(), 1, chunk.size(), pipe))
        report.append(chunk.data(), got);
    const int status = ::pclose(pipe);
    ASSERT_TRUE(WIFEXITED(status)) << report;
    EXPECT_EQ(WEXITSTATUS(status), 0) << report;
    // Warnings do not fail a base, but the shipped one gives none either.
    EXPECT_EQ(report.find("Предупреждений"), std::string::npos) << report;
}

// Read on its own, without the checker's code: whole records, exact level lines, 200 of each level.
TEST(ShippedBaseTest, HoldsWholeRecordsOfTwoHundredPerLevel) {
    core::TextFileReader file(ShippedBase);
    std::array<int, core::LevelCount + 1> records{};
    int line = 0;
    while (file.PeekByte() >= 0) {
        std::string text;
        for (int i = 0; i < 6 && file.PeekByte() >= 0; ++i) {
            text = file.ReadLine();
            ++line;
        }
        ASSERT_EQ(line % 6, 0) << "the base ends inside a record, at line " << line;
        const int level = core::LevelOfText(text);
        EXPECT_EQ(std::to_string(level), text) << "level line " << line;
        ++records[static_cast<std::size_t>(level)];
    }
    for (int level = 1; level <= core::LevelCount; ++level)
        EXPECT_EQ(records[static_cast<std::size_t>(level)], 200) << "records of level " << level;
}

} // namespace
