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

// The master copy of the base: one UTF-8 file a level, each record a topic line "# topic" or
// "# topic kind" and then its six lines. The kind says what the answer is, so that the hard levels can
// be held to many forms of question.
const std::string MasterFolder = LUMERKA_SOURCE_DIR "/data/base/";
constexpr int Levels = 15;
constexpr int RecordsPerLevel = 200;
// No topic may fill more than this share of a level, so that every game ranges widely.
constexpr int MostOfOneTopic = RecordsPerLevel * 15 / 100;
constexpr int FewestTopics = 12;
// Questions that open with «Кто» or «Как…»: a level that leans on one form reads like a list.
constexpr int MostOfTheCommonestForms = RecordsPerLevel / 4;
// From this level on every record names its kind, and no more than this share asks for a person.
constexpr int FirstLevelOfKinds = 10;
constexpr int MostNameQuestions = RecordsPerLevel * 40 / 100;
const std::set<std::string> Kinds = {"имя", "место", "число", "термин", "предмет", "процесс"};

struct MasterRecord {
    std::string Topic;
    std::string Kind;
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
        const std::string head = lines[at].substr(2);
        const std::size_t space = head.find(' ');
        records.push_back({head.substr(0, space), space == std::string::npos ? "" : head.substr(space + 1),
                           lines[at + 1], line});
    }
    return records;
}

bool StartsWith(const std::string& text, const std::string& start) {
    return text.rfind(start, 0) == 0;
}

TEST(MasterFilesTest, EveryLevelHoldsTwoHundredTaggedRecordsOfManyTopics) {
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
        int nameQuestions = 0;
        for (const MasterRecord& record : records) {
            EXPECT_TRUE(topics.count(record.Topic))
                << LevelFile(level) << ":" << record.Line << ": " << record.Topic;
            if (level >= FirstLevelOfKinds || !record.Kind.empty()) {
                EXPECT_TRUE(Kinds.count(record.Kind))
                    << LevelFile(level) << ":" << record.Line << ": " << record.Kind;
            }
            nameQuestions += record.Kind == "имя";
            ++perTopic[record.Topic];
            commonestForms += StartsWith(record.Question, "Кто") || StartsWith(record.Question, "Как");
        }
        for (const auto& [topic, count] : perTopic)
            EXPECT_LE(count, MostOfOneTopic) << "level " << level << ", topic " << topic;
        EXPECT_GE(perTopic.size(), static_cast<std::size_t>(FewestTopics)) << "level " << level;
        EXPECT_LE(commonestForms, MostOfTheCommonestForms) << "level " << level;
        if (level >= FirstLevelOfKinds) {
            EXPECT_LE(nameQuestions, MostNameQuestions) << "level " << level;
        }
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
