#include "core/read_ahead.h"
#include "temp_directory.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <random>
#include <unistd.h>

namespace {

using testing_support::InTempDirectory;
using testing_support::WriteFile;

constexpr std::size_t BufferSize = 64 * 1024;
constexpr std::size_t Padding = 64;

// A descriptor closed at the end of the test, after the reader that uses it.
class Descriptor {
public:
    Descriptor(const char* path, int flags) : Value(::open(path, flags | O_CLOEXEC)) {
        EXPECT_GE(Value, 0) << path;
    }
    ~Descriptor() { ::close(Value); }
    const int Value;
};

std::string RandomBytes(std::size_t size) {
    std::mt19937 engine(7);
    std::string bytes(size, '\0');
    for (char& byte : bytes)
        byte = static_cast<char>(engine());
    return bytes;
}

TEST_F(InTempDirectory, ReadAheadGivesTheWholeFileInOrderWithZerosAroundEachBuffer) {
    const std::string bytes = RandomBytes(5 * BufferSize + 1234);
    WriteFile("file", bytes);
    const Descriptor file("file", O_RDONLY);
    std::string read;
    {
        core::ReadAhead ahead(file.Value, BufferSize, Padding, Padding);
        for (;;) {
            const core::ReadAhead::Filled filled = ahead.Next();
            ASSERT_EQ(filled.Error, 0);
            ASSERT_EQ(std::string(filled.Bytes - Padding, Padding), std::string(Padding, '\0'));
            ASSERT_EQ(std::string(filled.Bytes + filled.Length, Padding), std::string(Padding, '\0'));
            if (filled.Length == 0)
                break;
            read.append(filled.Bytes, filled.Length);
        }
    }
    EXPECT_EQ(read, bytes);
}

TEST_F(InTempDirectory, ReadAheadEndsWithTheReadsError) {
    WriteFile("file", "some bytes");
    const Descriptor writeOnly("file", O_WRONLY);
    core::ReadAhead ahead(writeOnly.Value, BufferSize, Padding, Padding);
    const core::ReadAhead::Filled filled = ahead.Next();
    EXPECT_EQ(filled.Length, 0u);
    EXPECT_EQ(filled.Error, EBADF);
}

TEST_F(InTempDirectory, ReadAheadStoppedEarlyReadsNoFurtherThanItsBuffers) {
    WriteFile("file", RandomBytes(64 * BufferSize));
    const Descriptor file("file", O_RDONLY);
    {
        core::ReadAhead ahead(file.Value, BufferSize, Padding, Padding);
        EXPECT_EQ(ahead.Next().Length, BufferSize);
    }
    // The buffer taken, the ones filled behind it, and at most one more begun before the stop.
    EXPECT_LE(::lseek(file.Value, 0, SEEK_CUR), static_cast<off_t>(6 * BufferSize));
}

} // namespace
