#include "case_printing.h"
#include "core/quiz_error.h"
#include "core/text_file.h"
#include "temp_directory.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using testing_support::InTempDirectory;
using testing_support::WriteFile;

struct LineCase {
    const char* Name;
    std::string Bytes;
    std::vector<std::string> Lines; // read one after the other, past the end included
};

void PrintTo(const LineCase& c, std::ostream* out) {
    *out << testing_support::CaseText(c.Name, c.Bytes);
}

class LineRules : public InTempDirectory, public ::testing::WithParamInterface<LineCase> {};

TEST_P(LineRules, ReadsLinesAsTheFormatsDefineThem) {
    const LineCase& c = GetParam();
    WriteFile("file.txt", c.Bytes);
    core::TextFileReader file("file.txt");
    for (std::size_t i = 0; i < c.Lines.size(); ++i)
        EXPECT_EQ(file.ReadLine(), c.Lines[i]) << "line " << i + 1;
}

const std::string Eof(1, '\x1a');
const std::string LongLine(core::TextFileReader::MaxLineBytes, 'x');

INSTANTIATE_TEST_SUITE_P(
    TextFile, LineRules,
    ::testing::Values(
        LineCase{"MixedLineEnds", "a\r\nb\nc\r\n", {"a", "b", "c", "", Eof, Eof}},
        LineCase{"NoFinalLineEnd", "a\nb", {"a", "b", Eof, Eof}}, LineCase{"EmptyFile", "", {"", Eof}},
        LineCase{"EmptyLastLine", "a\n\n", {"a", "", "", Eof}},
        LineCase{"LoneCarriageReturnsDropped", "x\ry\rz\r", {"xyz", Eof}},
        LineCase{"CarriageReturnsBeforeTheLineEnd", "a\r\r\nb\r", {"a", "b", Eof}},
        LineCase{"NulAndControlBytesKept", std::string("a\0b\x1a\n", 5), {std::string("a\0b\x1a", 4), ""}},
        LineCase{"LineOfTheBoundAcrossBuffers", "a\n" + LongLine + "\r\ny", {"a", LongLine, "y", Eof}},
        LineCase{"LineOfTheBoundAtTheEnd", LongLine, {LongLine, Eof}},
        LineCase{"CarriageReturnAtBufferBoundary",
                 std::string(65535, 'a') + "\r\nb",
                 {std::string(65535, 'a'), "b"}}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(InTempDirectory, OffsetsReturnToALineStart) {
    WriteFile("file.txt", "one\r\ntwo\nthree");
    core::TextFileReader file("file.txt");
    file.ReadLine();
    const auto second = file.Offset();
    EXPECT_EQ(second, 5u);
    file.ReadLine();
    file.ReadLine();
    file.SeekToLineStart(second, 1);
    EXPECT_EQ(file.ReadLine(), "two");
    EXPECT_EQ(file.PeekByte(), 't');
    file.SeekToLineStart(0, 0);
    file.SkipLines(2);
    EXPECT_EQ(file.ReadLine(), "three");
    EXPECT_EQ(file.ReadLine(), Eof);
}

struct TooLongCase {
    const char* Name;
    std::string Bytes;
    int Line;
};

void PrintTo(const TooLongCase& c, std::ostream* out) {
    *out << testing_support::CaseText(c.Name, c.Bytes) << ", line " << c.Line;
}

class LineBound : public InTempDirectory, public ::testing::WithParamInterface<TooLongCase> {};

TEST_P(LineBound, EndsTheReadNamingTheFileAndTheLine) {
    WriteFile("file.txt", GetParam().Bytes);
    core::TextFileReader file("file.txt");
    try {
        for (int i = 0; i < 10; ++i)
            file.ReadLine();
        FAIL() << "no error";
    } catch (const core::QuizError& error) {
        EXPECT_EQ(error.Message(),
                  "Line " + std::to_string(GetParam().Line) + " of file.txt is longer than 65536 bytes");
    }
}

INSTANTIATE_TEST_SUITE_P(
    TextFile, LineBound,
    ::testing::Values(TooLongCase{"OneByteOver", LongLine + "x\n", 1},
                      TooLongCase{"OverWithoutLineEnd", "a\r\nb\n" + LongLine + "x", 3},
                      TooLongCase{"CarriageReturnInsideCounts", "a\n" + LongLine + "\r\r\n", 2},
                      TooLongCase{"CarriageReturnAtTheEndCounts", LongLine + "\r", 1},
                      TooLongCase{"FarOver", "a\n" + std::string(1 << 20, '\0') + "\n", 2}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(InTempDirectory, EndlessFileFailsAtItsFirstLine) {
    // A link to a device that never ends must fail fast instead of filling memory.
    std::filesystem::create_symlink("/dev/zero", "file.txt");
    core::TextFileReader file("file.txt");
    try {
        file.ReadLine();
        FAIL() << "no error";
    } catch (const core::QuizError& error) {
        EXPECT_EQ(error.Message(), "Line 1 of file.txt is longer than 65536 bytes");
    }
}

TEST_F(InTempDirectory, NamedPipeWithoutWriterReadsAsEmpty) {
    ASSERT_EQ(::mkfifo("pipe.txt", 0600), 0);
    core::TextFileReader file("pipe.txt");
    EXPECT_EQ(file.PeekByte(), -1);
}

// A pipe whose writer is slow to start: the programs' windows fail at once rather than wait, a tool
// that asks to wait reads everything.
TEST_F(InTempDirectory, PipeWithASlowWriterFailsOrIsWaitedFor) {
    for (const auto whenNothingYet :
         {core::TextFileReader::WhenNothingYet::Fail, core::TextFileReader::WhenNothingYet::Wait}) {
        int channel[2];
        ASSERT_EQ(::pipe(channel), 0);
        const pid_t writer = ::fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            ::close(channel[0]);
            ::usleep(200 * 1000);
            const char text[] = "first\r\nsecond";
            const bool whole = ::write(channel[1], text, sizeof text - 1) == sizeof text - 1;
            ::_exit(whole ? 0 : 1);
        }
        ::close(channel[1]);
        const std::string path = "/dev/fd/" + std::to_string(channel[0]);
        std::string error;
        std::vector<std::string> lines;
        try {
            core::TextFileReader file(path, whenNothingYet);
            while (file.PeekByte() >= 0)
                lines.push_back(file.ReadLine());
        } catch (const core::QuizError& thrown) {
            error = thrown.Message();
        }
        ::close(channel[0]);
        int status = 0;
        ::waitpid(writer, &status, 0);
        if (whenNothingYet == core::TextFileReader::WhenNothingYet::Fail) {
            EXPECT_EQ(error, "I/O error 11");
        } else {
            EXPECT_EQ(error, "");
            EXPECT_EQ(lines, (std::vector<std::string>{"first", "second"}));
        }
    }
}

struct OpenCase {
    const char* Name;
    std::string Path;
    std::string Message;
};

void PrintTo(const OpenCase& c, std::ostream* out) {
    *out << testing_support::CaseText(c.Name, c.Path) << " -> " << c.Message;
}

class OpenErrors : public InTempDirectory, public ::testing::WithParamInterface<OpenCase> {};

TEST_P(OpenErrors, CarryTheSystemsMessage) {
    WriteFile("plain.txt", "x");
    std::filesystem::create_directory("folder");
    try {
        core::TextFileReader file(GetParam().Path);
        file.ReadLine();
        FAIL() << "no error";
    } catch (const core::QuizError& error) {
        EXPECT_EQ(std::string(error.what()), GetParam().Message);
    }
}

INSTANTIATE_TEST_SUITE_P(TextFile, OpenErrors,
                         ::testing::Values(OpenCase{"Missing", "missing.txt", "File not found"},
                                           OpenCase{"UnderAFile", "plain.txt/base.txt", "Invalid filename"},
                                           OpenCase{"NameTooLong", std::string(300, 'n'), "Invalid filename"},
                                           OpenCase{"Folder", "folder", "File access denied"}),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
