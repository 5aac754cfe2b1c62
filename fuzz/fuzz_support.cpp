#include "fuzz_support.h"

#include <cstdio>
#include <cstdlib>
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

} // namespace fuzzing
