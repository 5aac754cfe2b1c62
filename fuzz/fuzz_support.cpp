#include "fuzz_support.h"

#include "core/integer_text.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sys/mman.h>
#include <unistd.h>

namespace fuzzing {

void Fail(const char* what, const std::string& detail) {
    std::fprintf(stderr, "finding: %s %s\n", what, detail.c_str());
    std::abort();
}

std::string MemoryFile(const std::string& bytes) {
    static const int descriptor = ::memfd_create("fuzz-input", 0);
    Check(descriptor >= 0, "memfd_create failed");
    Check(::ftruncate(descriptor, 0) == 0, "ftruncate failed");
    Check(::pwrite(descriptor, bytes.data(), bytes.size(), 0) == static_cast<ssize_t>(bytes.size()),
          "pwrite failed");
    return "/proc/self/fd/" + std::to_string(descriptor);
}

std::vector<std::string> ModelLines(const std::string& bytes) {
    std::vector<std::string> lines;
    std::string line;
    for (const char c : bytes) {
        if (c == '\n') {
            lines.push_back(line);
            line.clear();
        } else if (c != '\r') {
            line += c;
        }
    }
    if (!bytes.empty() && bytes.back() != '\n')
        lines.push_back(line);
    return lines;
}

std::string ModelReadLine(const std::string& bytes, const std::vector<std::string>& lines, std::size_t n) {
    if (n < lines.size())
        return lines[n];
    const bool endsWithLineEnd = bytes.empty() || bytes.back() == '\n';
    if (n == lines.size() && endsWithLineEnd)
        return "";
    return std::string(1, '\x1a');
}

std::string RaisedRecord(const std::string& bytes, int level, int by) {
    const std::vector<std::string> lines = ModelLines(bytes);
    std::string written;
    for (int line = 1; line <= 16; ++line) {
        std::string text = ModelReadLine(bytes, lines, static_cast<std::size_t>(line - 1));
        if (line == level)
            text = core::IntToStr(core::StrToInt(text) + by);
        written += text + "\r\n";
    }
    return written;
}

std::string ReadAll(const char* name) {
    std::ifstream file(name, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

std::set<std::string> FilesHere() {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator("."))
        names.insert(entry.path().filename().string());
    return names;
}

void EnterEmptyFolder() {
    namespace fs = std::filesystem;
    static const bool entered = [] {
        // Creating and renaming files is most of the time spent.
        const fs::path parent =
            fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
        std::string pattern = (parent / "lumerka-fuzz-XXXXXX").string();
        Check(::mkdtemp(pattern.data()) != nullptr, "mkdtemp failed");
        fs::current_path(pattern);
        std::atexit([] {
            const fs::path folder = fs::current_path();
            fs::current_path("/");
            fs::remove_all(folder);
        });
        return true;
    }();
    (void)entered;
    for (const auto& entry : fs::directory_iterator("."))
        fs::remove_all(entry.path());
}

} // namespace fuzzing
