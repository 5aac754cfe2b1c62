#include "base_file.h"

#include "core/cp1251.h"
#include "core/text_file.h"

#include <array>

namespace basecheck {

BaseFile ReadBaseFile(const std::string& path) {
    // An author may check what a pipe gives, as the output of the tool that composes the base.
    core::TextFileReader file(path, core::TextFileReader::WhenNothingYet::Wait);
    BaseFile base;
    std::string allText;
    int linesRead = 0;
    // The programs read lines past the end of the file as filler; only the lines really there are kept,
    // so that a record the file ends inside keeps the number of lines it has.
    while (file.PeekByte() >= 0) {
        if (file.PeekByte() == core::TextFileReader::EndOfFileMark) {
            const std::string markLine = file.ReadLine();
            if (markLine.size() > 1 || file.PeekByte() >= 0)
                base.IgnoredTextLine = linesRead + 1;
            break;
        }
        BaseRecord record;
        record.FirstLine = linesRead + 1;
        while (record.Lines.size() < LinesPerRecord && file.PeekByte() >= 0) {
            record.Lines.push_back(file.ReadLine());
            allText += record.Lines.back();
            allText += '\n';
            ++linesRead;
        }
        base.Records.push_back(std::move(record));
    }
    base.Utf8 = core::LooksLikeUtf8(allText);
    return base;
}

std::string RoleOfLine(std::size_t index) {
    static const std::array<std::string, LinesPerRecord> roles = {
        "вопрос", "правильный ответ", "неверный ответ 1", "неверный ответ 2", "неверный ответ 3", "уровень",
    };
    return roles.at(index);
}

} // namespace basecheck
