#include "base_formats.h"

#include "base_text_format.h"
#include "format_error.h"
#include "master_files_format.h"
#include "spreadsheet_format.h"

#include "core/file_replacement.h"
#include "core/text_file.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace editor {

namespace {

std::string Extension(const std::string& path) {
    std::string extension = std::filesystem::path(path).extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension;
}

// The bytes of a plain file within the readers' bound, as they stand.
std::optional<std::string> RawBytes(const std::string& path) {
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (descriptor < 0)
        return std::nullopt;
    std::optional<std::string> bytes;
    struct stat status {};
    if (::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode) &&
        static_cast<std::uint64_t>(status.st_size) <= core::TextFileReader::MaxFileBytes) {
        bytes.emplace(static_cast<std::size_t>(status.st_size), '\0');
        std::size_t done = 0;
        while (done < bytes->size()) {
            const ssize_t got = ::read(descriptor, bytes->data() + done, bytes->size() - done);
            if (got < 0 && errno == EINTR)
                continue;
            if (got <= 0)
                break;
            done += static_cast<std::size_t>(got);
        }
        char more;
        if (done != bytes->size() || ::read(descriptor, &more, 1) != 0)
            bytes.reset();
    }
    ::close(descriptor);
    return bytes;
}

bool StartsAsUtf16(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    char mark[2] = {};
    return file.read(mark, 2) &&
           ((mark[0] == '\xFF' && mark[1] == '\xFE') || (mark[0] == '\xFE' && mark[1] == '\xFF'));
}

// A line break inside a text would end its line in every form, and every record after it would be read a
// line out of place.
void RefuseLineBreaks(const QuestionRecords& records) {
    for (std::size_t at = 0; at < records.size(); ++at) {
        for (int field = 0; field < EditFieldCount; ++field) {
            if (FieldOf(records[at], static_cast<EditField>(field)).find_first_of("\r\n") !=
                std::string::npos)
                throw FormatError(0, "в записи " + std::to_string(at + 1) +
                                         " текст с переводом строки, а в базе у каждого текста одна строка");
        }
    }
}

} // namespace

BaseFormat FormatOfPath(const std::string& path) {
    std::error_code error;
    if (std::filesystem::is_directory(path, error))
        return BaseFormat::MasterFolder;
    const std::string extension = Extension(path);
    if (extension == ".csv")
        return BaseFormat::Spreadsheet;
    if (extension == ".tsv" || extension == ".tab")
        return BaseFormat::TabSeparated;
    return BaseFormat::BaseText;
}

std::optional<BaseFormat> FormatNamed(const std::string& name) {
    if (name == "base")
        return BaseFormat::BaseText;
    if (name == "master")
        return BaseFormat::MasterFolder;
    if (name == "csv")
        return BaseFormat::Spreadsheet;
    if (name == "tsv")
        return BaseFormat::TabSeparated;
    return std::nullopt;
}

OpenedBase OpenBase(const std::string& path, BaseFormat format) {
    OpenedBase opened;
    opened.Format = format;
    switch (format) {
    case BaseFormat::BaseText:
        // Excel saves its "Unicode text" as a .txt: a table with tabs in UTF-16, never a base.txt.
        if (StartsAsUtf16(path)) {
            opened.Format = BaseFormat::TabSeparated;
            opened.Records = ReadSpreadsheet(path);
        } else {
            opened.Records = ReadBaseText(path);
        }
        break;
    case BaseFormat::MasterFolder:
        opened.Records = ReadMasterFolder(path);
        return opened;
    case BaseFormat::Spreadsheet:
    case BaseFormat::TabSeparated:
        opened.Records = ReadSpreadsheet(path);
        break;
    }
    opened.Bytes = RawBytes(path);
    return opened;
}

std::string BytesOf(const QuestionRecords& records, BaseFormat format) {
    RefuseLineBreaks(records);
    switch (format) {
    case BaseFormat::BaseText:
        return BaseTextOf(records);
    case BaseFormat::Spreadsheet:
        return SpreadsheetOf(records, Separator::Comma);
    case BaseFormat::TabSeparated:
        return SpreadsheetOf(records, Separator::Tab);
    case BaseFormat::MasterFolder:
        break;
    }
    return {};
}

void SaveBase(const std::string& path, BaseFormat format, const QuestionRecords& records) {
    if (format == BaseFormat::MasterFolder) {
        RefuseLineBreaks(records);
        WriteMasterFolder(path, records);
    } else
        SaveBytes(path, BytesOf(records, format));
}

void SaveBytes(const std::string& path, const std::string& bytes) {
    core::FileUpdate file(path);
    file.Replace(bytes);
}

} // namespace editor
