/*
 * Turns the text of a base.txt into question records and records back into such text. Reading
 * passes records one by one to a callback, which moves the whole ones into the result and
 * remembers an unfinished one. The checks run after the file has been read, in the order encoding,
 * text after the byte 26, unfinished record, and the first that fails throws. Writing joins the
 * lines of each record in turn.
 */
#include "base_text_format.h"

#include "format_error.h"

#include "base_file.h"

#include <fstream>
#include <iterator>

namespace editor {

namespace {

// The line of the first CR that no LF follows, 0 for none. The programs drop every CR, so a file from an
// old Mac, or one with such line ends mixed in, runs its lines together there.
int LoneCrLine(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    int line = 1;
    char previous = '\0';
    for (std::istreambuf_iterator<char> at(file), end; at != end; ++at) {
        if (previous == '\r' && *at != '\n')
            return line;
        line += *at == '\n';
        previous = *at;
    }
    // A CR that is the last byte has no follower to be judged by in the loop.
    return previous == '\r' ? line : 0;
}

} // namespace

QuestionRecords ReadBaseText(const std::string& path) {
    QuestionRecords records;
    std::string partialText;
    int partialLine = 0;
    const basecheck::BaseFileFacts facts =
        basecheck::ReadBaseRecords(path, [&](basecheck::BaseRecord&& read) {
            // The moves below index Lines up to 5 with no length check, so a partial record has to
            // leave here.
            if (!read.IsWhole()) {
                partialLine = read.FirstLine;
                // Only whether the joined text is empty matters: trailing blank lines leave it
                // empty and are let through.
                for (const std::string& line : read.Lines)
                    partialText += line;
                return;
            }
            QuestionRecord& record = records.emplace_back();
            record.Question = std::move(read.Lines[0]);
            record.CorrectAnswer = std::move(read.Lines[1]);
            for (std::size_t wrong = 0; wrong < record.WrongAnswers.size(); ++wrong)
                record.WrongAnswers[wrong] = std::move(read.Lines[2 + wrong]);
            record.Level = std::move(read.Lines[5]);
        });
    if (facts.Utf8)
        throw FormatError(1, "файл в кодировке UTF-8, а base.txt пишут в Windows-1251");
    if (facts.IgnoredTextLine != 0)
        throw FormatError(facts.IgnoredTextLine,
                          "байт 26 завершает базу, а после него ещё текст, которого программы не читают");
    if (!partialText.empty()) {
        std::string why = "запись не окончена: файл кончается раньше её шестой строки";
        if (const int crLine = LoneCrLine(path); crLine != 0)
            why += "; в строке " + std::to_string(crLine) +
                   " перевод строки одним CR, а программы переводят строку только по LF, и строки там "
                   "сливаются в одну";
        throw FormatError(partialLine, why);
    }
    return records;
}

std::string BaseTextOf(const QuestionRecords& records) {
    std::string text;
    for (const QuestionRecord& record : records) {
        for (const std::string& line : LinesOf(record)) {
            text += line;
            text += "\r\n";
        }
    }
    return text;
}

} // namespace editor
