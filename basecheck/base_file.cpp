#include "base_file.h"

#include "core/cp1251.h"
#include "core/quiz_error.h"
#include "core/text_file.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <sys/stat.h>

namespace basecheck {

BaseFileFacts ReadBaseRecords(const std::string& path, const std::function<void(BaseRecord&&)>& onRecord) {
    // An author may check what a pipe gives, as the output of the tool that composes the base.
    core::TextFileReader file(path, core::TextFileReader::WhenNothingYet::Wait);
    // A file known to be beyond the bound is refused before a byte of it is read.
    struct stat status {};
    if (::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) &&
        static_cast<std::uint64_t>(status.st_size) > core::TextFileReader::MaxFileBytes) {
        throw core::QuizError(path + " is longer than " + std::to_string(core::TextFileReader::MaxFileBytes) +
                              " bytes");
    }
    BaseFileFacts facts;
    // UTF-8 sequences never span a line end, so the file is UTF-8 when every line beyond ASCII is.
    bool sawUtf8 = false;
    bool sawOther = false;
    int linesRead = 0;
    // The programs read lines past the end of the file as filler; only the lines really there are kept,
    // so that a record the file ends inside keeps the number of lines it has.
    while (file.PeekByte() >= 0) {
        if (file.PeekByte() == core::TextFileReader::EndOfFileMark) {
            const std::string markLine = file.ReadLine();
            if (markLine.size() > 1 || file.PeekByte() >= 0)
                facts.IgnoredTextLine = linesRead + 1;
            break;
        }
        BaseRecord record;
        record.FirstLine = linesRead + 1;
        while (record.Lines.size() < LinesPerRecord && file.PeekByte() >= 0) {
            record.Lines.push_back(file.ReadLine());
            const std::string& line = record.Lines.back();
            if (std::any_of(line.begin(), line.end(),
                            [](char c) { return static_cast<unsigned char>(c) >= 0x80; }))
                (core::LooksLikeUtf8(line) ? sawUtf8 : sawOther) = true;
            ++linesRead;
        }
        onRecord(std::move(record));
    }
    facts.Utf8 = sawUtf8 && !sawOther;
    return facts;
}

BaseFile ReadBaseFile(const std::string& path) {
    BaseFile base;
    static_cast<BaseFileFacts&>(base) =
        ReadBaseRecords(path, [&base](BaseRecord&& record) { base.Records.push_back(std::move(record)); });
    return base;
}

std::string RoleOfLine(std::size_t index) {
    static const std::array<std::string, LinesPerRecord> roles = {
        "вопрос", "правильный ответ", "неверный ответ 1", "неверный ответ 2", "неверный ответ 3", "уровень",
    };
    return roles.at(index);
}

} // namespace basecheck
