#include "base_fixture.h"
#include "check_base.h"
#include "temp_directory.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

using testing_support::CleanBase;
using testing_support::Record;
using testing_support::WriteFile;

class CheckBaseTest : public testing_support::InTempDirectory {
protected:
    basecheck::ExitStatus Check(const std::string& path) {
        Out.str("");
        Err.str("");
        return basecheck::CheckBase(path, Out, Err);
    }

    std::ostringstream Out;
    std::ostringstream Err;
};

TEST_F(CheckBaseTest, ACleanBaseGivesTheCountsAndExitZero) {
    WriteFile("base.txt", CleanBase() + Record("Q16", "A", "B", "C", "D", "15"));
    EXPECT_EQ(Check("base.txt"), basecheck::NoProblem);
    const std::string report = Out.str();
    EXPECT_NE(report.find("base.txt: записей 16\n"), std::string::npos) << report;
    EXPECT_NE(report.find("уровень 1: 1\n"), std::string::npos) << report;
    EXPECT_NE(report.find("уровень 15: 2\n"), std::string::npos) << report;
    EXPECT_NE(report.find("Проблем не найдено.\n"), std::string::npos) << report;
    EXPECT_EQ(report.find("без уровня"), std::string::npos) << report;
    EXPECT_TRUE(Err.str().empty());
}

// Width findings come from another pass than the format's, yet the report lists all in line order.
TEST_F(CheckBaseTest, ListsEveryProblemInLineOrderAndExitsOne) {
    std::string base;
    for (int level = 1; level <= 14; ++level) {
        const std::string n = std::to_string(level);
        base += Record("Q" + n, "A" + n, "B" + n, "C" + n, "D" + n, n);
    }
    base += Record("Long", std::string(40, '\xC6'), "B", "C", "D", "01");
    WriteFile("base.txt", base);
    EXPECT_EQ(Check("base.txt"), basecheck::ProblemsFound);
    const std::string report = Out.str();
    const std::size_t missing = report.find("base.txt: нет ни одной записи уровня 15");
    const std::size_t wide = report.find("base.txt:86: правильный ответ не помещается на кнопке ответа");
    const std::size_t level = report.find("base.txt:90: уровень «01»: нужно число от 1 до 15");
    ASSERT_NE(missing, std::string::npos) << report;
    ASSERT_NE(wide, std::string::npos) << report;
    ASSERT_NE(level, std::string::npos) << report;
    EXPECT_LT(missing, wide);
    EXPECT_LT(wide, level);
    EXPECT_NE(report.find("без уровня, который программы покажут: 1\n"), std::string::npos) << report;
    EXPECT_NE(report.find("Проблем: 5.\n"), std::string::npos) << report;
}

// A hostile base of many copies of one faulty record: the report stays short and says how many in all.
TEST_F(CheckBaseTest, ManyFindingsGiveAShortReportWithTheirNumber) {
    std::string base = CleanBase();
    for (int copy = 0; copy < 3000; ++copy)
        base += Record("Q1", "A", "", "A", "D", "1");
    WriteFile("base.txt", base);
    EXPECT_EQ(Check("base.txt"), basecheck::ProblemsFound);
    const std::string report = Out.str();
    EXPECT_LT(report.size(), 200'000u);
    EXPECT_NE(report.find("base.txt:91: "), std::string::npos) << report.substr(0, 2000);
    // Each copy repeats a question, has an empty answer and gives an answer twice; their shared right
    // answer is one finding.
    EXPECT_NE(report.find("Проблем: 9001.\nПоказаны первые 1000 из 9001 по порядку строк.\n"),
              std::string::npos)
        << report.substr(report.size() - 200);
}

// A file known to be beyond the reader's bound is refused before it is read: a sparse file costs nothing.
TEST_F(CheckBaseTest, AFileBeyondTheBoundIsRefusedUnread) {
    WriteFile("base.txt", "");
    std::filesystem::resize_file("base.txt", (std::uintmax_t{3} << 30) / 2);
    EXPECT_EQ(Check("base.txt"), basecheck::Unreadable);
    EXPECT_NE(Err.str().find("is longer than 1073741824 bytes"), std::string::npos) << Err.str();
}

// Options that give the answer away are for the author to judge: they are listed, but the base passes.
TEST_F(CheckBaseTest, WarningsAreListedButTheBasePasses) {
    WriteFile("base.txt", CleanBase() + Record("Q16", "A1", "Hans Jakob Christoffel", "B1", "C1", "9"));
    EXPECT_EQ(Check("base.txt"), basecheck::NoProblem);
    const std::string report = Out.str();
    EXPECT_NE(
        report.find("base.txt:91: предупреждение: три или больше ответов повторяют ответы записи строки 1"),
        std::string::npos)
        << report;
    EXPECT_NE(report.find("Проблем не найдено.\nПредупреждений: 1.\n"), std::string::npos) << report;
}

TEST_F(CheckBaseTest, AUtf8FileIsReportedAloneAndExitsOne) {
    WriteFile("base.txt", "Сколько ног у паука?\r\n8\r\n6\r\n10\r\n4\r\n1\r\n");
    EXPECT_EQ(Check("base.txt"), basecheck::ProblemsFound);
    EXPECT_EQ(Out.str(), "base.txt: файл в кодировке UTF-8, а программы читают Windows-1251: русские буквы "
                         "покажутся по две чужие на каждую; проверка остановлена\n");
}

TEST_F(CheckBaseTest, AFileThatCannotBeReadGivesTheSystemsMessageAndExitTwo) {
    std::filesystem::create_directory("folder");
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"missing.txt", "File not found"},
        {"folder", "File access denied"},
    };
    for (const auto& [path, message] : cases) {
        EXPECT_EQ(Check(path), basecheck::Unreadable) << path;
        EXPECT_EQ(Err.str(), "lumerka-basecheck: не удалось прочитать " + path + ": " + message + "\n");
        EXPECT_TRUE(Out.str().empty()) << path;
    }
}

} // namespace
