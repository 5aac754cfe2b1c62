#include "core/file_replacement.h"
#include "core/quiz_error.h"
#include "results_record.h"
#include "temp_directory.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using testing_support::InTempDirectory;
using testing_support::ReadFile;
using testing_support::WriteFile;

const std::string Eof(1, '\x1a');

std::string Lines(const std::vector<std::string>& lines) {
    std::string bytes;
    for (const std::string& line : lines)
        bytes += line + "\r\n";
    return bytes;
}

std::vector<std::string> Repeated(const std::string& line, int count) {
    return std::vector<std::string>(static_cast<std::size_t>(count), line);
}

std::vector<std::string> With(std::vector<std::string> lines, int lineNumber, const std::string& text) {
    lines.at(static_cast<std::size_t>(lineNumber - 1)) = text;
    return lines;
}

std::string ErrorOf(const std::function<void()>& step) {
    try {
        step();
    } catch (const core::QuizError& error) {
        return error.what();
    }
    return "no error";
}

const std::vector<std::string> Fresh = Repeated("0", 16);

// Every kind of line a record may hold, one a line: only the raised one may change.
const std::vector<std::string> MixedRecord = {
    "0",   " 5", "$1F", "-1",   "abc",        "5 ",      "0x10", "+41", "-2147483648", std::string("7\0", 2),
    "007", "",   "x0",  "\x1a", "2147483646", "  00012",
};

class ResultsRecord : public InTempDirectory {
protected:
    void TearDown() override {
        core::SetFileCalls({});
        InTempDirectory::TearDown();
    }
    std::string& Entry(int line) { return Counts.Lines.at(static_cast<std::size_t>(line - 1)); }
    std::vector<std::string> FilesHere() {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(Directory))
            names.push_back(entry.path().filename().string());
        return names;
    }

    game::ResultsRecord Counts;
};

TEST_F(ResultsRecord, RaisesTheLineOfTheLevelAndWritesEveryOtherBackAsRead) {
    const std::pair<int, std::string> raised[] = {
        {1, "1"},           {2, "6"},  {3, "32"}, {4, "0"},           {7, "17"},  {8, "42"},
        {9, "-2147483647"}, {11, "8"}, {13, "1"}, {15, "2147483647"}, {16, "13"},
    };
    for (const auto& [level, text] : raised) {
        WriteFile("stat.txt", Lines(MixedRecord));
        game::ResultsRecord counts;
        game::RecordResult(counts, level);
        EXPECT_EQ(ReadFile("stat.txt"), Lines(With(MixedRecord, level, text))) << "level " << level;
        EXPECT_EQ(counts.Lines[static_cast<std::size_t>(level - 1)], text) << "level " << level;
    }
}

TEST_F(ResultsRecord, ReadsSixteenLinesByTheLineRulesAndWritesExactlySixteen) {
    struct ShapeCase {
        const char* Name;
        std::string File;
        int Level;
        std::vector<std::string> Written;
    };
    std::string lineFeedsOnly;
    for (int i = 0; i < 15; ++i)
        lineFeedsOnly += "0\n";
    lineFeedsOnly += "0";
    std::vector<std::string> tenRaised = With(Repeated("3", 10), 4, "4");
    tenRaised.push_back("");
    tenRaised.insert(tenRaised.end(), 5, Eof);

    const ShapeCase cases[] = {
        {"TenLines", Lines(Repeated("3", 10)), 4, tenRaised},
        {"MoreThanSixteenLines", Lines(Fresh) + "9\r\n9\r\n", 1, With(Fresh, 1, "1")},
        {"LineFeedsAndNoFinalLineEnd", lineFeedsOnly, 16, With(Fresh, 16, "1")},
        {"CarriageReturnsOnly", "1\r2\r3\r", 1, With(Repeated(Eof, 16), 1, "124")},
    };
    for (const ShapeCase& c : cases) {
        WriteFile("stat.txt", c.File);
        game::ResultsRecord counts;
        game::RecordResult(counts, c.Level);
        EXPECT_EQ(ReadFile("stat.txt"), Lines(c.Written)) << c.Name;
    }
}

TEST_F(ResultsRecord, LineThatIsNoIntegerOrTheLargestOneCountsNothingAndWritesNothing) {
    std::vector<std::string> tenLines = Repeated("3", 10);
    const struct {
        std::vector<std::string> File;
        int Level;
        std::string Message;
    } cases[] = {
        {MixedRecord, 6, "'5 ' is not a valid integer value"},
        {MixedRecord, 5, "'abc' is not a valid integer value"},
        {MixedRecord, 14, "'\x1a' is not a valid integer value"},
        {With(Fresh, 2, "99999999999"), 2, "'99999999999' is not a valid integer value"},
        {With(Fresh, 3, "2147483647"), 3, "Integer overflow"},
        {tenLines, 11, "'' is not a valid integer value"},
        {tenLines, 12, "'\x1a' is not a valid integer value"},
    };
    for (const auto& c : cases) {
        const std::string file = Lines(c.File);
        WriteFile("stat.txt", file);
        game::ResultsRecord counts;
        EXPECT_EQ(ErrorOf([&] { game::RecordResult(counts, c.Level); }), c.Message) << "level " << c.Level;
        // The bad text stays, so the same level fails again the next time.
        EXPECT_EQ(ErrorOf([&] { game::RecordResult(counts, c.Level); }), c.Message) << "level " << c.Level;
        EXPECT_EQ(ReadFile("stat.txt"), file) << "level " << c.Level;
        EXPECT_EQ(counts.Lines[0], c.File[0]) << "level " << c.Level;
    }
}

TEST_F(ResultsRecord, CountingKeepsWhatAnotherCopyWroteMeanwhileAndADeletedFileIsWrittenFromMemory) {
    WriteFile("stat.txt", Lines(With(Fresh, 2, "4")));
    game::LoadResultCounts(Counts);
    WriteFile("stat.txt", Lines(With(Repeated("9", 16), 8, "x")));
    game::LoadResultCounts(Counts);
    EXPECT_EQ(Entry(2), "4");
    // Another copy of the game counted meanwhile: its lines are re-read and the game is added to them.
    game::RecordResult(Counts, 2);
    const std::vector<std::string> merged = With(With(Repeated("9", 16), 8, "x"), 2, "10");
    EXPECT_EQ(ReadFile("stat.txt"), Lines(merged));
    EXPECT_EQ(Counts.Lines, game::ResultCountTexts({"9", "10", "9", "9", "9", "9", "9", "x", "9", "9", "9",
                                                    "9", "9", "9", "9", "9"}));

    fs::remove("stat.txt");
    game::RecordResult(Counts, 7);
    EXPECT_EQ(ReadFile("stat.txt"), Lines(With(merged, 7, "10")));
}

TEST_F(ResultsRecord, EmptyFirstLineMeansNotReadSoTheFileIsReadAgainEachTime) {
    WriteFile("stat.txt", Lines(With(With(Fresh, 1, ""), 2, "4")));
    game::LoadResultCounts(Counts);
    EXPECT_EQ(Entry(2), "4");
    WriteFile("stat.txt", Lines(With(With(Fresh, 1, ""), 2, "8")));
    game::RecordResult(Counts, 2);
    EXPECT_EQ(ReadFile("stat.txt"), Lines(With(With(Fresh, 1, ""), 2, "9")));
    EXPECT_EQ(ErrorOf([&] { game::RecordResult(Counts, 1); }), "'' is not a valid integer value");
}

TEST_F(ResultsRecord, FileThatCannotBeReadCountsNothingAndIsNeverCreated) {
    EXPECT_EQ(ErrorOf([&] { game::RecordResult(Counts, 1); }), "File not found");
    EXPECT_FALSE(fs::exists("stat.txt"));
    EXPECT_EQ(Counts.Lines, game::ResultCountTexts{});

    fs::create_directory("stat.txt");
    EXPECT_EQ(ErrorOf([&] { game::RecordResult(Counts, 1); }), "File access denied");
    EXPECT_EQ(Counts.Lines, game::ResultCountTexts{});

    fs::remove("stat.txt");
    WriteFile("stat.txt", Lines(Fresh));
    game::RecordResult(Counts, 1);
    EXPECT_EQ(ReadFile("stat.txt"), Lines(With(Fresh, 1, "1")));
}

// A path to the record that leads through a folder that is gone is no valid file name, for reading
// and for creating alike; the record is created nowhere else.
TEST_F(ResultsRecord, PathThroughAFolderThatIsGoneIsAnInvalidFilename) {
    fs::create_symlink("gone/stat.txt", "stat.txt");
    EXPECT_EQ(ErrorOf([&] { game::LoadResultCounts(Counts); }), "Invalid filename");
    Counts.Lines.fill("0");
    EXPECT_EQ(ErrorOf([&] { game::RecordResult(Counts, 1); }), "Invalid filename");
    EXPECT_EQ(FilesHere(), std::vector<std::string>{"stat.txt"});

    fs::create_directory("play");
    fs::current_path("play");
    fs::remove(Directory / "play");
    EXPECT_EQ(ErrorOf([&] { game::RecordResult(Counts, 1); }), "Invalid filename");
    fs::current_path(Directory);
    EXPECT_EQ(Entry(1), "2");
}

TEST_F(ResultsRecord, WritingThatFailsPartWayLeavesTheOldFileWholeAndKeepsTheCount) {
    const std::string old = Lines(With(Fresh, 16, "3"));
    WriteFile("stat.txt", old);
    int calls = 0;
    core::FileCalls failing;
    failing.Write = [&calls](int descriptor, const void* bytes, std::size_t count) -> ssize_t {
        // The first call gets a few bytes onto the disk, the next fails as a failing disk does.
        if (calls++ == 0)
            return ::write(descriptor, bytes, std::min<std::size_t>(count, 5));
        errno = EIO;
        return -1;
    };
    core::SetFileCalls(failing);
    EXPECT_EQ(ErrorOf([&] { game::RecordResult(Counts, 1); }), "I/O error 5");
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(ReadFile("stat.txt"), old);
    EXPECT_EQ(FilesHere(), std::vector<std::string>{"stat.txt"});
    EXPECT_EQ(Entry(1), "1");

    core::SetFileCalls({});
    game::RecordResult(Counts, 16);
    EXPECT_EQ(ReadFile("stat.txt"), Lines(With(With(Fresh, 1, "1"), 16, "4")));
    EXPECT_EQ(FilesHere(), std::vector<std::string>{"stat.txt"});
}

TEST_F(ResultsRecord, NewFileKeepsThePermissionsAndReplacesTheTargetOfALink) {
    fs::create_directory("real");
    WriteFile("real/stat.txt", Lines(Fresh));
    fs::permissions("real/stat.txt", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    fs::create_symlink("real/stat.txt", "stat.txt");

    game::RecordResult(Counts, 5);
    EXPECT_TRUE(fs::is_symlink("stat.txt"));
    EXPECT_EQ(fs::read_symlink("stat.txt"), "real/stat.txt");
    EXPECT_EQ(ReadFile("real/stat.txt"), Lines(With(Fresh, 5, "1")));
    EXPECT_EQ(fs::status("real/stat.txt").permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(std::distance(fs::directory_iterator("real"), fs::directory_iterator()), 1);
}

} // namespace
