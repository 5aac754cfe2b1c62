#include "temp_directory.h"

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <unistd.h>

namespace testing_support {

void InTempDirectory::SetUp() {
    Previous = std::filesystem::current_path();
    std::string pattern = (std::filesystem::temp_directory_path() / "lumerka-test-XXXXXX").string();
    if (!::mkdtemp(pattern.data()))
        throw std::runtime_error("cannot create a temporary directory");
    Directory = pattern;
    std::filesystem::current_path(Directory);
}

void InTempDirectory::TearDown() {
    std::filesystem::current_path(Previous);
    std::error_code ignored;
    std::filesystem::permissions(Directory, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(Directory, ignored);
}

void WriteFile(const std::string& name, const std::string& bytes) {
    std::ofstream file(name, std::ios::binary | std::ios::trunc);
    file << bytes;
    if (!file)
        throw std::runtime_error("cannot write " + name);
}

std::string ReadFile(const std::string& name) {
    std::ifstream file(name, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

std::string RecordText(const std::string& question, const std::string& correct, const std::string& level) {
    return question + "\r\n" + correct + "\r\n" + "W1 " + question + "\r\n" + "W2 " + question + "\r\n" +
           "W3 " + question + "\r\n" + level + "\r\n";
}

std::string BaseWithOneRecordPerLevel(const std::string& prefix) {
    std::string base;
    for (int level = 1; level <= 15; ++level) {
        const std::string n = std::to_string(level);
        base += RecordText(prefix + n, "A" + n, n);
    }
    return base;
}

} // namespace testing_support
