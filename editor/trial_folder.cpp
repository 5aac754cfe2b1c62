#include "trial_folder.h"

#include "base_formats.h"
#include "level_counts.h"

#include "core/quiz_error.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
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

// A program that has ended may stay a zombie for a moment until whoever adopted it reaps it.
bool IsRunning(pid_t process) {
    if (process <= 0 || (::kill(process, 0) != 0 && errno != EPERM))
        return false;
    std::ifstream status("/proc/" + std::to_string(process) + "/stat");
    std::string line;
    std::getline(status, line);
    const std::size_t nameEnd = line.rfind(')');
    return nameEnd == std::string::npos || nameEnd + 2 >= line.size() || line[nameEnd + 2] != 'Z';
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

TrialFolders::~TrialFolders() {
    RemoveEnded();
}

void TrialFolders::Add(long long process, std::string folder) {
    Folders.emplace_back(process, std::move(folder));
}

void TrialFolders::RemoveEnded() {
    std::erase_if(Folders, [](const std::pair<long long, std::string>& trial) {
        if (IsRunning(static_cast<pid_t>(trial.first)))
            return false;
        // The folder is the editor's own, made private by mkdtemp; what the program left there goes too.
        std::error_code ignored;
        std::filesystem::remove_all(trial.second, ignored);
        return true;
    });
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
