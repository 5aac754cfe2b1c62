#pragma once

#include "core/file_replacement.h"
#include "core/quiz_error.h"
#include "results_record.h"
#include "temp_directory.h"

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace testing_support {

// A folder holding a fresh stat.txt, with the file calls restored after each test.
class RecordTest : public InTempDirectory {
protected:
    void SetUp() override {
        InTempDirectory::SetUp();
        WriteFile("stat.txt", Lines(Fresh()));
    }
    void TearDown() override {
        core::SetFileCalls({});
        InTempDirectory::TearDown();
    }

    static std::vector<std::string> Fresh() { return std::vector<std::string>(16, "0"); }
    static std::vector<std::string> With(std::vector<std::string> lines, int line, const std::string& text) {
        lines.at(static_cast<std::size_t>(line - 1)) = text;
        return lines;
    }
    static std::string Lines(const std::vector<std::string>& lines) {
        std::string bytes;
        for (const std::string& line : lines)
            bytes += line + "\r\n";
        return bytes;
    }
    static std::string ErrorOf(const std::function<void()>& step) {
        try {
            step();
        } catch (const core::QuizError& error) {
            return error.Message();
        }
        return "no error";
    }
    static std::set<std::string> FilesIn(const std::filesystem::path& folder) {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            names.insert(entry.path().filename().string());
        return names;
    }
};

} // namespace testing_support
