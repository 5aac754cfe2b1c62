// The pass over a base in two parts against the pass in one: wherever the second part is guessed to
// begin, the same count, levels and anchors, or the same error. The input's first two bytes choose
// where the second part's guess starts.
#include "core/base_indexer.h"
#include "core/quiz_error.h"
#include "core/text_file.h"
#include "fuzz_support.h"
#include "literal_draw.h"

#include <string>
#include <vector>

using fuzzing::Check;

namespace {

struct Outcome {
    std::string Error;
    core::RecordIndex Index;
};

template <typename Pass> Outcome Run(const std::string& path, Pass pass) {
    Outcome outcome;
    try {
        core::TextFileReader file(path);
        outcome.Index = pass(file);
    } catch (const core::QuizError& error) {
        outcome.Error = error.Message();
    }
    return outcome;
}

// Where each record starts, read plainly; the literal reader's error ends the list where it stands.
std::vector<std::uint64_t> RecordStarts(const std::string& bytes) {
    std::vector<std::uint64_t> starts;
    testing_support::LiteralLines lines(bytes);
    try {
        while (!lines.AtEnd() && lines.NextByte() != '\x1a') {
            starts.push_back(lines.Offset());
            lines.ReadRecord();
        }
    } catch (const core::QuizError&) {
    }
    return starts;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 3)
        return 0;
    const std::string bytes(reinterpret_cast<const char*>(data) + 2, size - 2);
    const std::uint64_t split = 1 + (data[0] | data[1] << 8) % bytes.size();
    const std::string path = fuzzing::MemoryFile(bytes);

    const Outcome whole = Run(path, [](core::TextFileReader& file) { return core::IndexBase(file); });
    const Outcome parts =
        Run(path, [split](core::TextFileReader& file) { return core::IndexBaseInTwo(file, split); });
    Check(parts.Error == whole.Error, "the same error", parts.Error + " / " + whole.Error);
    Check(parts.Index.Count() == whole.Index.Count(), "the same count");
    for (int level = 0; level <= 15; ++level)
        Check(parts.Index.RecordsOfLevel(level) == whole.Index.RecordsOfLevel(level),
              "the same level counts");
    if (!whole.Error.empty())
        return 0;
    const std::vector<std::uint64_t> starts = RecordStarts(bytes);
    Check(starts.size() == static_cast<std::size_t>(whole.Index.Count()), "the plain reading's count");
    for (std::int32_t record = 0; record < whole.Index.Count(); ++record) {
        Check(parts.Index.LevelOf(record) == whole.Index.LevelOf(record), "the same level");
        const std::int32_t anchor = parts.Index.AnchorBefore(record);
        Check(anchor <= record &&
                  record - anchor < static_cast<std::int32_t>(core::RecordIndex::AnchorSpacing),
              "an anchor shortly before its record");
        Check(parts.Index.StartOfAnchor(anchor) == starts[static_cast<std::size_t>(anchor)],
              "the anchor's start");
    }
    return 0;
}
