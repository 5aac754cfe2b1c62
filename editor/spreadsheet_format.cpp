#include "spreadsheet_format.h"

#include "format_error.h"

#include "core/cp1251.h"
#include "core/text_file.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>
#include <vector>

namespace editor {

namespace {

constexpr std::size_t LeastColumns = 6;
constexpr std::size_t MostColumns = 8;
constexpr char ByteOrderMark[] = "\xEF\xBB\xBF";

struct Row {
    int Line = 0;
    std::vector<std::string> Fields;
};

// UTF-16 text, as Excel saves "Unicode text", in UTF-8 with the line rules of the others: CR dropped.
std::string Utf8OfUtf16(const std::string& bytes, bool bigEndian, const std::string& name) {
    std::string text;
    const auto unit = [&](std::size_t at) {
        const auto high = static_cast<unsigned char>(bytes[at + (bigEndian ? 0 : 1)]);
        const auto low = static_cast<unsigned char>(bytes[at + (bigEndian ? 1 : 0)]);
        return static_cast<char32_t>(high << 8 | low);
    };
    int line = 1;
    for (std::size_t at = 2; at + 1 < bytes.size(); at += 2) {
        char32_t character = unit(at);
        if (character >= 0xD800 && character < 0xDC00 && at + 3 < bytes.size() && unit(at + 2) >= 0xDC00 &&
            unit(at + 2) < 0xE000) {
            character = 0x10000 + ((character - 0xD800) << 10) + (unit(at + 2) - 0xDC00);
            at += 2;
        } else if (character >= 0xD800 && character < 0xE000) {
            throw FormatError(name, line, "текст не в UTF-16: половина суррогатной пары");
        }
        if (character == '\r')
            continue;
        line += character == '\n';
        text += Utf8Of(character);
    }
    return text;
}

std::string ReadWhole(const std::string& path, const std::string& name) {
    // The reader of bases keeps the same bounds and refusals for a table: no endless file, no pipe left
    // waiting.
    core::TextFileReader file(path);
    std::string bytes;
    while (file.PeekByte() >= 0) {
        bytes += file.ReadLine();
        bytes += '\n';
    }
    // In UTF-16 a line end's bytes stand apart from the others, so the text is read again as it stands.
    const bool little = bytes.rfind("\xFF\xFE", 0) == 0;
    if (little || bytes.rfind("\xFE\xFF", 0) == 0) {
        std::ifstream raw(path, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(raw), std::istreambuf_iterator<char>());
        return Utf8OfUtf16(bytes, !little, name);
    }
    return bytes;
}

// The separator is the one of tab, semicolon and comma that the first line holds most of, outside quotes.
char SeparatorOf(const std::string& text) {
    std::array<int, 3> counts{};
    constexpr std::array<char, 3> candidates = {'\t', ';', ','};
    bool quoted = false;
    for (const char c : text) {
        if (c == '"')
            quoted = !quoted;
        else if (!quoted && c == '\n')
            break;
        for (std::size_t at = 0; at < candidates.size() && !quoted; ++at)
            counts[at] += c == candidates[at];
    }
    const auto most = std::max_element(counts.begin(), counts.end());
    return *most == 0 ? ',' : candidates[static_cast<std::size_t>(most - counts.begin())];
}

std::vector<Row> RowsOf(const std::string& text, char separator, const std::string& name) {
    std::vector<Row> rows;
    Row row{1, {}};
    std::string field;
    int line = 1;
    bool quoted = false;
    bool wasQuoted = false;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (quoted) {
            if (c == '"' && at + 1 < text.size() && text[at + 1] == '"') {
                field += '"';
                ++at;
            } else if (c == '"') {
                quoted = false;
            } else {
                if (c == '\n')
                    ++line;
                field += c;
            }
        } else if (c == '"' && field.empty() && !wasQuoted) {
            quoted = wasQuoted = true;
        } else if (c == separator || c == '\n') {
            row.Fields.push_back(std::move(field));
            field.clear();
            wasQuoted = false;
            if (c == '\n') {
                rows.push_back(std::move(row));
                row = Row{++line, {}};
            }
        } else if (wasQuoted) {
            throw FormatError(name, line, "после закрывающей кавычки поля идёт ещё текст");
        } else {
            field += c;
        }
    }
    if (quoted)
        throw FormatError(name, row.Line, "кавычка, открытая в этой строке, не закрыта до конца файла");
    return rows;
}

bool IsEmptyRow(const Row& row) {
    return std::all_of(row.Fields.begin(), row.Fields.end(), [](const std::string& f) { return f.empty(); });
}

// A header row names its columns: its level column holds a word ("Уровень", "Level (1-15)"), where a
// record's holds a number, if perhaps a faulty one (" 7", "07", "7.0") that the check then reports.
bool IsHeader(const Row& row) {
    if (row.Fields.size() < LeastColumns)
        return false;
    const std::string& level = row.Fields[5];
    const bool digit = std::any_of(level.begin(), level.end(), [](char c) { return c >= '0' && c <= '9'; });
    const bool letter = std::any_of(level.begin(), level.end(), [](char c) {
        return std::isalpha(static_cast<unsigned char>(c)) || static_cast<unsigned char>(c) >= 0x80;
    });
    return !digit || letter;
}

// Spreadsheets write empty cells past the table's last column where a sheet was formatted wider.
void DropEmptyCellsPastTheTable(Row& row) {
    while (row.Fields.size() > MostColumns && row.Fields.back().empty())
        row.Fields.pop_back();
}

QuestionRecord RecordOf(const Row& row, bool utf8, const std::string& name) {
    if (row.Fields.size() < LeastColumns || row.Fields.size() > MostColumns) {
        throw FormatError(name, row.Line,
                          "полей " + std::to_string(row.Fields.size()) +
                              ", а нужно 6 (вопрос, правильный ответ, три неверных, уровень) и по желанию "
                              "тема и вид ответа");
    }
    std::array<std::string, MostColumns> texts;
    for (std::size_t column = 0; column < row.Fields.size(); ++column) {
        const std::string& field = row.Fields[column];
        if (field.find('\n') != std::string::npos)
            throw FormatError(name, row.Line,
                              "в поле " + std::to_string(column + 1) +
                                  " перевод строки, а в базе у каждого текста "
                                  "одна строка");
        texts[column] = utf8 ? Cp1251Of(field, name, row.Line) : field;
    }
    QuestionRecord record;
    record.Question = texts[0];
    record.CorrectAnswer = texts[1];
    record.WrongAnswers = {texts[2], texts[3], texts[4]};
    record.Level = texts[5];
    record.Topic = texts[6];
    record.Kind = texts[7];
    return record;
}

std::string Field(const std::string& bytes, char separator) {
    const std::string text = core::Cp1251ToUtf8(bytes);
    const bool plain = text.find_first_of(std::string("\"\r\n") + separator) == std::string::npos &&
                       (text.empty() || (text.front() != ' ' && text.back() != ' '));
    if (plain)
        return text;
    std::string quoted = "\"";
    for (const char c : text) {
        quoted += c;
        if (c == '"')
            quoted += '"';
    }
    return quoted + '"';
}

} // namespace

QuestionRecords ReadSpreadsheet(const std::string& path) {
    const std::string name = std::filesystem::path(path).filename().string();
    std::string text = ReadWhole(path, name);
    if (text.rfind(ByteOrderMark, 0) == 0)
        text.erase(0, 3);
    // Pure ASCII reads the same either way; anything beyond it is UTF-8 only when all of it is valid UTF-8.
    const bool utf8 = core::LooksLikeUtf8(text);
    // Excel may name the separator in a first line of its own; the line stays, empty, for the numbering.
    char separator = '\0';
    if (text.size() >= 6 && text.compare(0, 4, "sep=") == 0 && text[5] == '\n') {
        separator = text[4];
        text.erase(0, 5);
    }
    std::vector<Row> rows = RowsOf(text, separator != '\0' ? separator : SeparatorOf(text), name);
    // A blank row holds nothing to lose.
    rows.erase(std::remove_if(rows.begin(), rows.end(), IsEmptyRow), rows.end());
    QuestionRecords records;
    for (std::size_t at = 0; at < rows.size(); ++at) {
        DropEmptyCellsPastTheTable(rows[at]);
        if (at == 0 && IsHeader(rows[at]))
            continue;
        records.push_back(RecordOf(rows[at], utf8, name));
    }
    return records;
}

std::string SpreadsheetOf(const QuestionRecords& records, Separator separator) {
    const char sep = static_cast<char>(separator);
    std::string text = ByteOrderMark;
    const std::array<const char*, MostColumns> header = {
        "Вопрос", "Правильный ответ", "Неверный ответ 1", "Неверный ответ 2", "Неверный ответ 3", "Уровень",
        "Тема",   "Вид ответа"};
    for (std::size_t column = 0; column < header.size(); ++column)
        text += (column ? std::string(1, sep) : std::string()) + header[column];
    text += "\r\n";
    for (const QuestionRecord& record : records) {
        const std::array<const std::string*, MostColumns> fields = {
            &record.Question,        &record.CorrectAnswer, &record.WrongAnswers[0], &record.WrongAnswers[1],
            &record.WrongAnswers[2], &record.Level,         &record.Topic,           &record.Kind};
        for (std::size_t column = 0; column < fields.size(); ++column)
            text += (column ? std::string(1, sep) : std::string()) + Field(*fields[column], sep);
        text += "\r\n";
    }
    return text;
}

} // namespace editor
