/*
 * Reads and writes a base as a folder of text files, one for each level. Reading gathers the level
 * files that exist, in level order, and turns each block of seven lines into a record converted to
 * Windows-1251; the first malformed block ends it with a FormatError naming the file and line.
 * Writing converts back to UTF-8 and chooses the file by the record's own level line, not by the
 * file it was read from.
 */
#include "master_files_format.h"

#include "format_error.h"

#include "core/cp1251.h"
#include "core/file_replacement.h"
#include "core/question_base.h"
#include "core/text_file.h"

#include <algorithm>
#include <filesystem>
#include <vector>

namespace editor {

namespace {

// The topic line and the six lines of LinesOf.
constexpr std::size_t LinesPerMasterRecord = 7;

std::string LevelFileName(int level) {
    return (level < 10 ? "level_0" : "level_") + std::to_string(level) + ".txt";
}

std::vector<std::string> LinesOfFile(const std::string& path) {
    core::TextFileReader file(path);
    std::vector<std::string> lines;
    while (file.PeekByte() >= 0)
        lines.push_back(file.ReadLine());
    return lines;
}

void ReadMasterFile(const std::string& path, QuestionRecords& records) {
    const std::string name = std::filesystem::path(path).filename().string();
    const std::vector<std::string> lines = LinesOfFile(path);
    // Records follow each other with no separator, so a missing or extra line shows up where the
    // next topic line is expected.
    for (std::size_t at = 0; at < lines.size(); at += LinesPerMasterRecord) {
        const int line = static_cast<int>(at) + 1;
        if (lines[at].rfind("# ", 0) != 0)
            throw FormatError(name, line, "здесь должна начинаться запись со строки темы «# тема»");
        if (at + LinesPerMasterRecord > lines.size())
            throw FormatError(name, line, "запись не окончена: после строки темы нужно шесть строк");
        QuestionRecord& record = records.emplace_back();
        const std::string head = Cp1251Of(lines[at].substr(2), name, line);
        // The first space ends the topic and all after it is the kind: "# a b c" gives topic "a"
        // and kind "b c". With no space the whole head is the topic and the kind stays empty.
        const std::size_t space = head.find(' ');
        record.Topic = head.substr(0, space);
        if (space != std::string::npos)
            record.Kind = head.substr(space + 1);
        // The same order as LinesOf, which MasterFileOf writes by; change one and the other must
        // follow.
        std::array<std::string*, 6> fields = {&record.Question,        &record.CorrectAnswer,
                                              &record.WrongAnswers[0], &record.WrongAnswers[1],
                                              &record.WrongAnswers[2], &record.Level};
        for (std::size_t field = 0; field < fields.size(); ++field)
            *fields[field] = Cp1251Of(lines[at + 1 + field], name, line + 1 + static_cast<int>(field));
    }
}

} // namespace

QuestionRecords ReadMasterFolder(const std::string& folder) {
    std::vector<std::string> files;
    for (int level = 1; level <= core::LevelCount; ++level) {
        const std::string path = (std::filesystem::path(folder) / LevelFileName(level)).string();
        // A missing level is passed over; only a folder with no level file at all is refused.
        if (std::filesystem::exists(path))
            files.push_back(path);
    }
    if (files.empty())
        throw FormatError(folder, 0, "в папке нет файлов уровней level_01.txt … level_15.txt");
    QuestionRecords records;
    for (const std::string& path : files)
        ReadMasterFile(path, records);
    return records;
}

std::string MasterFileOf(const QuestionRecords& records, int level) {
    std::string text;
    for (const QuestionRecord& record : records) {
        if (core::LevelOfText(record.Level) != level)
            continue;
        text += "# " + core::Cp1251ToUtf8(record.Topic);
        if (!record.Kind.empty())
            text += " " + core::Cp1251ToUtf8(record.Kind);
        text += '\n';
        for (const std::string& line : LinesOf(record))
            text += core::Cp1251ToUtf8(line) + '\n';
    }
    return text;
}

void WriteMasterFolder(const std::string& folder, const QuestionRecords& records) {
    // Checked before the folder is touched, because MasterFileOf would silently leave such a
    // record out of every file.
    const auto unplaced = std::find_if(records.begin(), records.end(), [](const QuestionRecord& record) {
        return core::LevelOfText(record.Level) == 0;
    });
    if (unplaced != records.end()) {
        throw FormatError(0, "у записи «" + core::Cp1251ToUtf8(unplaced->Question) +
                                 "» уровень не число от 1 до 15: её не положить ни в один файл уровня");
    }
    std::error_code error;
    std::filesystem::create_directory(folder, error);
    // A folder that already exists is no error; a missing parent is, since only the last step of
    // the path is created.
    if (error)
        throw FormatError(folder, 0, "папку не создать: " + error.message());
    // Levels without records are written too, as empty files, so that records moved off a level do
    // not linger in its old file.
    for (int level = 1; level <= core::LevelCount; ++level) {
        core::FileUpdate file((std::filesystem::path(folder) / LevelFileName(level)).string());
        file.Replace(MasterFileOf(records, level));
    }
}

} // namespace editor
