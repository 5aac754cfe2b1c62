#include "base_file.h"
#include "base_fixture.h"
#include "give_away_rules.h"
#include "temp_directory.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using testing_support::Record;

class GiveAwayRulesTest : public testing_support::InTempDirectory {};

struct GiveAwayCase {
    const char* Name;
    std::string Record;
    std::vector<int> Expected;
};

// Windows-1251: «В каком слове ударение падает на первый слог?», «Свёкла», «свеклА», «звонИт», «Торты».
const std::string StressQuestion =
    "\xC2 \xEA\xE0\xEA\xEE\xEC \xF1\xEB\xEE\xE2\xE5 \xF3\xE4\xE0\xF0\xE5\xED\xE8\xE5 "
    "\xED\xE0 \xEF\xE5\xF0\xE2\xFB\xE9 \xF1\xEB\xEE\xE3?";
const std::string WithYo = "\xD1\xE2\xB8\xEA\xEB\xE0";
const std::string MarkedStress = "\xE7\xE2\xEE\xED\xC8\xF2";

// The record's right answer stands at line 2, its question at line 1.
TEST_F(GiveAwayRulesTest, FindsOptionsThatTellTheRightAnswer) {
    const std::vector<GiveAwayCase> cases = {
        {"answers of like length", Record("Q", "Tolstoy", "Pushkin", "Chekhov", "Gogol", "3"), {}},
        {"right answer far longer",
         Record("Q", "Hans Jakob Christoffel", "Goethe", "Schiller", "Heine", "3"),
         {2}},
        {"long, but not twice the longest",
         Record("Q", "Hans Jakob Christoffel", "Friedrich Schiller", "B", "C", "3"),
         {}},
        {"twice as long, but only by a few letters", Record("Q", "Nile", "Po", "Ob", "Don", "3"), {}},
        {"no level, no rule", Record("Q", "Hans Jakob Christoffel", "Goethe", "Schiller", "Heine", "03"), {}},
        {"yo in one option of a stress question",
         Record(StressQuestion, WithYo, "Torty", "Banty", "Shorty", "5"),
         {1}},
        {"yo in one option of another question", Record("Q", WithYo, "Torty", "Banty", "Shorty", "5"), {}},
        {"yo in two options", Record(StressQuestion, WithYo, WithYo + "x", "Banty", "Shorty", "5"), {}},
        {"yo in one wrong option", Record(StressQuestion, "Torty", WithYo, "Banty", "Shorty", "5"), {}},
        {"a stress mark in one option",
         Record(StressQuestion, MarkedStress, "Torty", "Banty", "Shorty", "5"),
         {1}},
        {"a capital at a word's start is no mark",
         Record(StressQuestion, "Ivan", "Olga", "Anna", "Egor", "5"),
         {}},
    };
    for (const GiveAwayCase& c : cases) {
        testing_support::WriteFile("base.txt", c.Record);
        std::vector<int> lines;
        for (const basecheck::Problem& problem :
             basecheck::CheckGiveAways(basecheck::ReadBaseFile("base.txt"))) {
            EXPECT_EQ(problem.Kind, basecheck::ProblemKind::GiveAway);
            lines.push_back(problem.Line);
        }
        EXPECT_EQ(lines, c.Expected) << c.Name;
    }
}

} // namespace
