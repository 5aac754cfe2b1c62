#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

// The master copy of the base: one UTF-8 file a level, each record a topic line "# topic" and then its
// six lines.
const std::string MasterFolder = LUMERKA_SOURCE_DIR "/data/base/";
constexpr int Levels = 15;
constexpr int RecordsPerLevel = 100;
// No topic may fill more than this share of a level, so that every game ranges widely.
constexpr int MostOfOneTopic = RecordsPerLevel * 15 / 100;
constexpr int FewestTopics = 10;
// Questions that open with «Кто» or «Как…»: a level that leans on one form reads like a list.
constexpr int MostOfTheCommonestForms = 25;

struct MasterRecord {
    std::string Topic;
    std::string Question;
    int Line = 0;
};

std::vector<std::string> LinesOf(const std::string& path) {
    std::ifstream file(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);)
        lines.push_back(line);
    return lines;
}

std::string LevelFile(int level) {
    return MasterFolder + (level < 10 ? "level_0" : "level_") + std::to_string(level) + ".txt";
}

std::vector<MasterRecord> RecordsOf(int level, std::vector<std::string>& problems) {
    const std::vector<std::string> lines = LinesOf(LevelFile(level));
    std::vector<MasterRecord> records;
    for (std::size_t at = 0; at < lines.size(); at += 7) {
        const int line = static_cast<int>(at) + 1;
        if (at + 7 > lines.size() || lines[at].rfind("# ", 0) != 0 ||
            lines[at + 6] != std::to_string(level)) {
            problems.push_back(LevelFile(level) + ":" + std::to_string(line) + ": not a record of 7 lines");
            break;
        }
        records.push_back({lines[at].substr(2), lines[at + 1], line});
    }
    return records;
}

bool StartsWith(const std::string& text, const std::string& start) {
    return text.rfind(start, 0) == 0;
}

TEST(MasterFilesTest, EveryLevelHoldsAHundredTaggedRecordsOfManyTopics) {
    const std::vector<std::string> topicLines = LinesOf(MasterFolder + "topics.txt");
    const std::set<std::string> topics(topicLines.begin(), topicLines.end());
    ASSERT_GE(topics.size(), 15u);
    for (int level = 1; level <= Levels; ++level) {
        std::vector<std::string> problems;
        const std::vector<MasterRecord> records = RecordsOf(level, problems);
        EXPECT_EQ(problems, std::vector<std::string>{});
        EXPECT_EQ(records.size(), static_cast<std::size_t>(RecordsPerLevel)) << "level " << level;
        std::map<std::string, int> perTopic;
        int commonestForms = 0;
        for (const MasterRecord& record : records) {
            EXPECT_TRUE(topics.count(record.Topic))
                << LevelFile(level) << ":" << record.Line << ": " << record.Topic;
            ++perTopic[record.Topic];
            commonestForms += StartsWith(record.Question, "Кто") || StartsWith(record.Question, "Как");
        }
        for (const auto& [topic, count] : perTopic)
            EXPECT_LE(count, MostOfOneTopic) << "level " << level << ", topic " << topic;
        EXPECT_GE(perTopic.size(), static_cast<std::size_t>(FewestTopics)) << "level " << level;
        EXPECT_LE(commonestForms, MostOfTheCommonestForms) << "level " << level;
    }
}

// "Now", "the current" and "today" go stale: such a question names the year it speaks of.
TEST(MasterFilesTest, QuestionsOnWhatChangesNameTheirYear) {
    const std::regex changing("нынешн|текущ|сейчас|в настоящее время|сегодня");
    const std::regex year("(1[0-9]|20)[0-9][0-9]");
    for (int level = 1; level <= Levels; ++level) {
        std::vector<std::string> problems;
        for (const MasterRecord& record : RecordsOf(level, problems)) {
            if (std::regex_search(record.Question, changing)) {
                EXPECT_TRUE(std::regex_search(record.Question, year))
                    << LevelFile(level) << ":" << record.Line + 1 << ": " << record.Question;
            }
        }
    }
}

} // namespace
