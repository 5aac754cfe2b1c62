#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace testing_support {

// Runs each test in a fresh empty directory, since the programs open their files by bare name.
class InTempDirectory : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    std::filesystem::path Directory;

private:
    std::filesystem::path Previous;
};

void WriteFile(const std::string& name, const std::string& bytes);
std::string ReadFile(const std::string& name);

// Six lines per record, CR LF line ends, one record of level n asking "Qn" with answers "An", "Wn1" ...
std::string RecordText(const std::string& question, const std::string& correct, const std::string& level);
std::string BaseWithOneRecordPerLevel(const std::string& prefix = "Q");

} // namespace testing_support
