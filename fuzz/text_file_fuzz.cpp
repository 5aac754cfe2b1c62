// The text-file reader against the line rules written plainly (the literal reading the draw's tests
// use): every line, the lines past the end, the bound on a line's length with its message, the next
// byte, the offsets of line starts, and continuing from one of them after skipping some.
#include "core/quiz_error.h"
#include "core/text_file.h"
#include "fuzz_support.h"
#include "literal_draw.h"

using fuzzing::Check;

namespace {

// The reader names the file it reads; the literal reading names base.txt.
std::string AsBaseTxt(std::string message, const std::string& path) {
    const std::size_t at = message.find(path);
    if (at != std::string::npos)
        message.replace(at, path.size(), "base.txt");
    return message;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const unsigned choice = data[0];
    std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    // The top bit puts a run of bytes of about the bound's length in the middle, so that lines just
    // within and just beyond the bound on a line's length are met.
    if (choice & 0x80) {
        const std::size_t run = core::TextFileReader::MaxLineBytes - 4 + (choice & 0x07);
        bytes.insert(bytes.size() / 2, run, 'x');
    }
    const std::string path = fuzzing::MemoryFile(bytes);
    const std::size_t lineCount = fuzzing::ModelLines(bytes).size();

    testing_support::LiteralLines model(bytes);
    core::TextFileReader file(path);
    std::vector<std::uint64_t> starts;
    std::uint64_t expectedStart = 0;
    for (std::size_t n = 0; n < lineCount + 3; ++n) {
        const int next = file.PeekByte();
        if (n < lineCount) {
            Check(file.Offset() == expectedStart, "line start offset", std::to_string(n));
            Check(next == static_cast<unsigned char>(bytes[expectedStart]), "next byte", std::to_string(n));
            starts.push_back(file.Offset());
        } else {
            Check(next == -1, "next byte past the end");
        }
        std::string expected, expectedError, line, error;
        try {
            expected = model.Read();
        } catch (const core::QuizError& refused) {
            expectedError = refused.Message();
        }
        try {
            line = file.ReadLine();
        } catch (const core::QuizError& refused) {
            error = AsBaseTxt(refused.Message(), path);
        }
        Check(error == expectedError, "error", error + " | " + expectedError);
        if (!error.empty())
            return 0;
        Check(line == expected, "line", std::to_string(n));
        if (n < lineCount) {
            const std::size_t lineEnd = bytes.find('\n', expectedStart);
            expectedStart = lineEnd == std::string::npos ? bytes.size() : lineEnd + 1;
        }
    }
    Check(file.Offset() == bytes.size(), "offset at the end");
    if (starts.empty())
        return 0;
    const std::size_t from = (choice & 0x0f) % starts.size();
    const std::size_t skipped = ((choice >> 4) & 0x07) % (lineCount - from + 1);
    file.SeekToLineStart(starts[from], from);
    // Lines skipped without their text count as read.
    file.SkipLines(skipped);
    testing_support::LiteralLines again(bytes);
    for (std::size_t n = 0; n < from + skipped; ++n)
        again.Read();
    for (std::size_t n = from + skipped; n < lineCount + 2; ++n)
        Check(file.ReadLine() == again.Read(), "line after seeking", std::to_string(n));
    return 0;
}
