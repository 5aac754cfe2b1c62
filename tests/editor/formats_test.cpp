#include "base_formats.h"
#include "base_text_format.h"
#include "child_process.h"
#include "format_error.h"
#include "master_files_format.h"
#include "spreadsheet_format.h"
#include "temp_directory.h"

#include "core/quiz_error.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/stat.h>

namespace {

using editor::BaseFormat;
using testing_support::ReadFile;
using testing_support::WriteFile;

class FormatsTest : public testing_support::InTempDirectory {};

std::string FileBytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

// The shipped base through a table and back is the same file, byte for byte; the master files give the
// very base that data/compose-base makes of them.
TEST_F(FormatsTest, TheShippedBaseGoesThroughEveryFormAndBackUnchanged) {
    const std::string shipped = FileBytes(LUMERKA_SHIPPED_BASE);
    const editor::QuestionRecords fromMaster = editor::ReadMasterFolder(LUMERKA_SOURCE_DIR "/data/base");
    EXPECT_EQ(editor::BaseTextOf(fromMaster), shipped);
    for (const BaseFormat format :
         {BaseFormat::Spreadsheet, BaseFormat::TabSeparated, BaseFormat::MasterFolder}) {
        const std::string path = format == BaseFormat::MasterFolder ? "master" : "table";
        editor::SaveBase(path, format, fromMaster);
        const editor::OpenedBase back = editor::OpenBase(path, format);
        EXPECT_EQ(back.Records, fromMaster) << path;
        EXPECT_EQ(editor::BaseTextOf(back.Records), shipped) << path;
    }
    for (int level = 1; level <= 15; ++level) {
        const std::string name = (level < 10 ? "/level_0" : "/level_") + std::to_string(level) + ".txt";
        EXPECT_EQ(FileBytes("master" + name), FileBytes(LUMERKA_SOURCE_DIR "/data/base" + name)) << name;
    }
}

// Windows-1251 for «Сколько ног у паука?» and «Восемь»; a table as LibreOffice writes it with its
// defaults for Russian: semicolons, Windows-1251, quotes where a field holds a quote or a separator.
const std::string Question = "\xD1\xEA\xEE\xEB\xFC\xEA\xEE \xED\xEE\xE3 \xF3 \xEF\xE0\xF3\xEA\xE0?";
const std::string Eight = "\xC2\xEE\xF1\xE5\xEC\xFC";

// The record below as a UTF-8 row with tabs, and that text as UTF-16 with its byte order mark.
const std::string Utf8Row =
    "\xD0\xA1\xD0\xBA\xD0\xBE\xD0\xBB\xD1\x8C\xD0\xBA\xD0\xBE \xD0\xBD\xD0\xBE\xD0\xB3 "
    "\xD1\x83 \xD0\xBF\xD0\xB0\xD1\x83\xD0\xBA\xD0\xB0?\t\xD0\x92\xD0\xBE\xD1\x81\xD0\xB5"
    "\xD0\xBC\xD1\x8C\tSix; or so\t\"Say \"\"ten\"\"\"\t4\t1\tnature";

std::string Utf16Le(const std::string& utf8) {
    std::string bytes = "\xFF\xFE";
    for (std::size_t at = 0; at < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[at]);
        char32_t unit = lead;
        if (lead >= 0xC0) {
            unit = ((lead & 0x1F) << 6) | (static_cast<unsigned char>(utf8[at + 1]) & 0x3F);
            at += 2;
        } else {
            ++at;
        }
        bytes += static_cast<char>(unit & 0xFF);
        bytes += static_cast<char>(unit >> 8);
    }
    return bytes;
}

TEST_F(FormatsTest, ReadsTablesAsSpreadsheetsWriteThem) {
    struct Case {
        const char* Name;
        std::string Bytes;
    };
    const std::vector<Case> cases = {
        {"LibreOffice, Windows-1251, semicolons, header",
         "Question;Right;W1;W2;W3;Level;Topic\r\n" + Question + ";" + Eight +
             ";\"Six; or so\";\"Say \"\"ten\"\"\";4;1;" + "nature\r\n"},
        {"Excel, UTF-8 with a byte order mark, commas, no header",
         "\xEF\xBB\xBF\xD0\xA1\xD0\xBA\xD0\xBE\xD0\xBB\xD1\x8C\xD0\xBA\xD0\xBE \xD0\xBD\xD0\xBE\xD0\xB3 "
         "\xD1\x83 "
         "\xD0\xBF\xD0\xB0\xD1\x83\xD0\xBA\xD0\xB0?,\xD0\x92\xD0\xBE\xD1\x81\xD0\xB5\xD0\xBC\xD1\x8C,\"Six; "
         "or "
         "so\",\"Say \"\"ten\"\"\",4,1,nature\n"},
        {"tabs, no line end at the end",
         Question + "\t" + Eight + "\tSix; or so\t\"Say \"\"ten\"\"\"\t4\t1\tnature"},
        {"a header whose level heading holds digits, a blank row, empty cells past the table",
         "Question;Right;W1;W2;W3;Level (1-15);Topic;;;\r\n;;;;;;;;;\r\n" + Question + ";" + Eight +
             ";\"Six; or so\";\"Say \"\"ten\"\"\";4;1;nature;;;\r\n"},
        {"Excel's Unicode text: UTF-16 with tabs", Utf16Le(Utf8Row + "\r\n")},
        {"Excel's line naming the separator",
         "sep=,\r\n" + Question + "," + Eight + ",\"Six; or so\",\"Say \"\"ten\"\"\",4,1,nature\r\n"},
    };
    editor::QuestionRecord expected;
    expected.Question = Question;
    expected.CorrectAnswer = Eight;
    expected.WrongAnswers = {"Six; or so", "Say \"ten\"", "4"};
    expected.Level = "1";
    expected.Topic = "nature";
    for (const Case& c : cases) {
        WriteFile("table.csv", c.Bytes);
        EXPECT_EQ(editor::ReadSpreadsheet("table.csv"), editor::QuestionRecords{expected}) << c.Name;
    }
}

// Excel saves its Unicode text as a .txt; it opens as the table it is, not as a base.txt.
TEST_F(FormatsTest, ExcelsUnicodeTextNamedTxtOpensAsATable) {
    WriteFile("exported.txt", Utf16Le(Utf8Row + "\r\n"));
    const editor::OpenedBase opened = editor::OpenBase("exported.txt", editor::FormatOfPath("exported.txt"));
    EXPECT_EQ(opened.Format, BaseFormat::TabSeparated);
    ASSERT_EQ(opened.Records.size(), 1u);
    EXPECT_EQ(opened.Records[0].Question, Question);
}

// A first row is a header only when its level column holds a word: a faulty level keeps its record.
TEST_F(FormatsTest, AFirstRowWithAFaultyLevelIsARecordNotAHeader) {
    WriteFile("table.csv", "Q,A,B,C,D,7.0\nQ2,A,B,C,D,07\n");
    const editor::QuestionRecords records = editor::ReadSpreadsheet("table.csv");
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].Level, "7.0");
    EXPECT_EQ(records[1].Level, "07");
}

// A file read in part would lose what was not read: it is refused, with the line that stopped it.
TEST_F(FormatsTest, AFileThatCannotBeReadInFullSaysWhichLineAndWhy) {
    struct Case {
        const char* Name;
        BaseFormat Format;
        std::string Bytes;
        std::string Message;
    };
    const std::string record = "Q\r\nA\r\nB\r\nC\r\nD\r\n1\r\n";
    const std::vector<Case> cases = {
        {"record cut short", BaseFormat::BaseText, record + "Q\r\nA\r\n", "строка 7: запись не окончена"},
        {"line ends of CR alone, which the programs do not take", BaseFormat::BaseText,
         record + "Q\rA\rB\rC\rD\r1\r",
         "строка 7: запись не окончена: файл кончается раньше её шестой строки; в "
         "строке 7 перевод строки одним CR"},
        {"text after the end mark", BaseFormat::BaseText, record + "\x1a\r\nmore\r\n", "строка 7: "},
        {"UTF-8 base", BaseFormat::BaseText, "\xD0\xA1\r\nA\r\nB\r\nC\r\nD\r\n1\r\n", "строка 1: "},
        {"row too short", BaseFormat::Spreadsheet, "Q,A,B,C,D,1\nQ2,A,B,C,1\n", "строка 2: полей 5"},
        {"row too short after the separator's line", BaseFormat::Spreadsheet, "sep=;\nQ;A;B;C;1\n",
         "строка 2: полей 5"},
        {"unclosed quote", BaseFormat::Spreadsheet, "Q,A,B,C,D,1\n\"Q2,A,B,C,D,1\n", "строка 2: кавычка"},
        {"line break in a field", BaseFormat::Spreadsheet, "Q,A,B,C,D,1\n\"Q\n2\",A,B,C,D,1\n",
         "строка 2: в поле 1 перевод строки"},
        {"text after a closing quote", BaseFormat::Spreadsheet, "\"Q\"x,A,B,C,D,1\n",
         "строка 1: после закрывающей"},
        {"a character Windows-1251 lacks", BaseFormat::Spreadsheet, "Q,A,B,C,D,1\nQ,\xE2\x88\x9A,B,C,D,1\n",
         "строка 2: знака «√» (U+221A, знак 1) нет в Windows-1251"},
    };
    for (const Case& c : cases) {
        WriteFile("file", c.Bytes);
        try {
            editor::OpenBase("file", c.Format);
            ADD_FAILURE() << c.Name << ": opened";
        } catch (const editor::FormatError& error) {
            EXPECT_NE(std::string(error.what()).find(c.Message), std::string::npos)
                << c.Name << ": " << error.what();
        }
    }
}

TEST_F(FormatsTest, MasterFilesNameTheFileAndLineThatStopsThem) {
    std::filesystem::create_directory("master");
    WriteFile("master/level_01.txt", "# nature\nQ\nA\nB\nC\nD\n1\nQ2\nA\nB\nC\nD\n1\n");
    try {
        editor::ReadMasterFolder("master");
        ADD_FAILURE() << "opened";
    } catch (const editor::FormatError& error) {
        EXPECT_STREQ(error.what(),
                     "level_01.txt, строка 8: здесь должна начинаться запись со строки темы «# тема»");
    }
}

// Whatever put a line break into a text, no form is written with it, since it would shift every record
// after it by a line.
TEST_F(FormatsTest, ATextWithALineBreakIsNeverWritten) {
    editor::QuestionRecords records(2);
    records[1] = {"Q", "A", {"B", "C\r\nD", ""}, "1", "", ""};
    for (const BaseFormat format :
         {BaseFormat::BaseText, BaseFormat::Spreadsheet, BaseFormat::MasterFolder}) {
        try {
            editor::SaveBase(format == BaseFormat::MasterFolder ? "master" : "base", format, records);
            ADD_FAILURE() << "written";
        } catch (const editor::FormatError& error) {
            EXPECT_STREQ(error.what(),
                         "в записи 2 текст с переводом строки, а в базе у каждого текста одна строка");
        }
    }
    EXPECT_FALSE(std::filesystem::exists("base"));
    EXPECT_FALSE(std::filesystem::exists("master/level_01.txt"));
}

// An author who may not write the folder nor the file gets the system's reason, and the base stays.
TEST_F(FormatsTest, ASaveIntoAReadOnlyFolderIsDeniedAndTheBaseKept) {
    const std::string base = "Q\r\nA\r\nB\r\nC\r\nD\r\n1\r\n";
    std::filesystem::create_directory("shut");
    WriteFile("shut/base.txt", base);
    ::chmod("shut/base.txt", 0444);
    ::chmod("shut", 0555);
    // The test's own folder, for the other user to reach the base.
    ::chmod(".", 0755);
    const std::string result = testing_support::RunAsPlainUser([] {
        editor::OpenedBase opened = editor::OpenBase("shut/base.txt", BaseFormat::BaseText);
        opened.Records[0].Question = "Q0";
        for (const BaseFormat format : {BaseFormat::BaseText, BaseFormat::MasterFolder}) {
            try {
                editor::SaveBase(format == BaseFormat::BaseText ? "shut/base.txt" : "shut", format,
                                 opened.Records);
                return std::string("saved");
            } catch (const core::QuizError& error) {
                if (std::string(error.what()).find("File access denied") == std::string::npos)
                    return std::string(error.what());
            }
        }
        return std::string("denied");
    });
    ::chmod("shut", 0755);
    EXPECT_EQ(result, "denied");
    EXPECT_EQ(ReadFile("shut/base.txt"), base);
    EXPECT_EQ(std::filesystem::directory_iterator("shut")->path().filename(), "base.txt");
}

TEST_F(FormatsTest, KeepsTheBytesOfAFileForASaveOfTheUnchangedBase) {
    const std::string lfOnly = "Q\nA\nB\nC\nD\n1\n";
    WriteFile("base.txt", lfOnly);
    const editor::OpenedBase base = editor::OpenBase("base.txt", BaseFormat::BaseText);
    ASSERT_TRUE(base.Bytes);
    EXPECT_EQ(*base.Bytes, lfOnly);
    EXPECT_EQ(editor::BaseTextOf(base.Records), "Q\r\nA\r\nB\r\nC\r\nD\r\n1\r\n");
}

} // namespace
