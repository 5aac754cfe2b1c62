#include "trial_folder.h"

#include "base_formats.h"
#include "level_counts.h"

#include "core/quiz_error.h"

#include <cerrno>
#include <cstdlib>
#include <vector>

namespace editor {

namespace {

// The record of no game at all, as the programs write it: sixteen zeros.
std::string FreshRecord() {
    std::string record;
    for (int line = 0; line < 16; ++line)
        record += "0\r\n";
    return record;
}

} // namespace

std::string MakeTrialFolder(const std::string& parent, const QuestionRecords& records) {
    std::string pattern = parent + "/lumerka-trial-XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (::mkdtemp(name.data()) == nullptr)
        core::ThrowFileError(errno);
    const std::string folder(name.data());
    SaveBytes(folder + "/base.txt", BytesOf(records, BaseFormat::BaseText));
    SaveBytes(folder + "/stat.txt", FreshRecord());
    return folder;
}

std::string WhyNoGame(const QuestionRecords& records) {
    const LevelCounts counts = CountLevels(records);
    for (int level = 1; level < static_cast<int>(counts.size()); ++level) {
        if (counts[static_cast<std::size_t>(level)] == 0)
            return "нет ни одной записи уровня " + std::to_string(level) + ": игра не начнётся";
    }
    return {};
}

} // namespace editor
