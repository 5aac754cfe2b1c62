#pragma once

#include "question_record.h"

#include <optional>
#include <string>

namespace editor {

// The three forms a base is kept in.
enum class BaseFormat { BaseText, MasterFolder, Spreadsheet, TabSeparated };

// The form a path names: a folder is the master files, ".csv" a spreadsheet, ".tsv" or ".tab" one
// separated by tabs, anything else a base.txt. The names that --from and --to take: "base", "master",
// "csv", "tsv".
BaseFormat FormatOfPath(const std::string& path);
std::optional<BaseFormat> FormatNamed(const std::string& name);

// A base as read, with the bytes of its file, so that one that is saved again unchanged in its own form
// is saved byte for byte as it was; none for the master files, a pipe or a device.
struct OpenedBase {
    QuestionRecords Records;
    BaseFormat Format = BaseFormat::BaseText;
    std::optional<std::string> Bytes;
};

// Reads a whole base or nothing: FormatError says where and why a file could not be read in full,
// core::QuizError gives the system's message for a file that could not be opened.
OpenedBase OpenBase(const std::string& path, BaseFormat format);

// The bytes of a base.txt or a table; the master files are a folder and have none.
std::string BytesOf(const QuestionRecords& records, BaseFormat format);

// Replaces the file whole, as the results record is replaced, so that a full disk or a crash leaves the
// old one as it was; the master files one file at a time. Throws core::QuizError or FormatError.
void SaveBase(const std::string& path, BaseFormat format, const QuestionRecords& records);
// The same bytes again, for a base saved unchanged in the form it was read in.
void SaveBytes(const std::string& path, const std::string& bytes);

} // namespace editor
