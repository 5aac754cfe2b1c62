// The text-file reader against the line rules written plainly: every line, the lines past the end,
// the next byte, the offsets of line starts, and continuing from one of them after skipping some.
#include "core/quiz_error.h"
#include "core/text_file.h"
#include "fuzz_support.h"

using fuzzing::Check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const std::size_t seekChoice = data[0];
    const std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::vector<std::string> lines = fuzzing::ModelLines(bytes);
    try {
        core::TextFileReader file(fuzzing::MemoryFile(bytes));
        std::vector<std::uint64_t> starts;
        std::uint64_t expectedStart = 0;
        for (std::size_t n = 0; n < lines.size() + 3; ++n) {
            const int next = file.PeekByte();
            if (n < lines.size()) {
                Check(file.Offset() == expectedStart, "line start offset", std::to_string(n));
                Check(next == static_cast<unsigned char>(bytes[expectedStart]), "next byte",
                      std::to_string(n));
                starts.push_back(file.Offset());
            } else {
                Check(next == -1, "next byte past the end");
            }
            const std::string line = file.ReadLine();
            Check(line == fuzzing::ModelReadLine(bytes, lines, n), "line", std::to_string(n));
            if (n < lines.size()) {
                const std::size_t lineEnd = bytes.find('\n', expectedStart);
                expectedStart = lineEnd == std::string::npos ? bytes.size() : lineEnd + 1;
            }
        }
        Check(file.Offset() == bytes.size(), "offset at the end");
        if (!starts.empty()) {
            const std::size_t from = seekChoice % starts.size();
            file.SeekToLineStart(starts[from], from);
            // Lines skipped without their text count as read.
            const std::size_t skipped = (seekChoice / 16) % (lines.size() - from + 1);
            file.SkipLines(skipped);
            for (std::size_t n = from + skipped; n < lines.size() + 2; ++n)
                Check(file.ReadLine() == fuzzing::ModelReadLine(bytes, lines, n), "line after seeking",
                      std::to_string(n));
        }
    } catch (const core::QuizError& error) {
        Check(bytes.size() > fuzzing::LongestUnrefusedInput, "refused a short file", error.Message());
    }
    return 0;
}
