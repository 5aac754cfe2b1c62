// The base checker's reading, its format and answer rules and its report over any bytes: no crash,
// records as the programs count them, every finding on a line of the file.
#include "answer_rules.h"
#include "base_file.h"
#include "base_report.h"
#include "core/quiz_error.h"
#include "format_rules.h"
#include "fuzz_support.h"

#include <numeric>
#include <sstream>

using fuzzing::Check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    basecheck::BaseFile base;
    try {
        base = basecheck::ReadBaseFile(fuzzing::MemoryFile(bytes));
    } catch (const core::QuizError& error) {
        Check(bytes.size() > fuzzing::LongestUnrefusedInput, "refused a short file", error.Message());
        return 0;
    }
    const std::size_t lineCount = fuzzing::ModelLines(bytes).size();
    int expectedFirst = 1;
    for (const basecheck::BaseRecord& record : base.Records) {
        Check(record.FirstLine == expectedFirst, "record start", std::to_string(record.FirstLine));
        Check(!record.Lines.empty() && record.Lines.size() <= basecheck::LinesPerRecord, "record size");
        expectedFirst += static_cast<int>(record.Lines.size());
    }
    Check(static_cast<std::size_t>(expectedFirst - 1) <= lineCount, "records beyond the file's lines");
    if (base.Utf8)
        return 0;
    // Every record is counted once: at its level, or at 0 when it is partial or of no level.
    const basecheck::LevelCounts counts = basecheck::CountLevels(base);
    Check(static_cast<std::size_t>(std::accumulate(counts.begin(), counts.end(), 0)) == base.Records.size(),
          "levels counted");
    std::vector<basecheck::Problem> problems = basecheck::CheckFormat(base);
    const std::vector<basecheck::Problem> shared = basecheck::CheckSharedAnswers(base);
    problems.insert(problems.end(), shared.begin(), shared.end());
    for (const basecheck::Problem& problem : problems) {
        Check(problem.Line >= 0 && static_cast<std::size_t>(problem.Line) <= lineCount + 1, "finding's line",
              std::to_string(problem.Line));
        Check(!problem.Message.empty(), "finding without a message");
    }
    std::ostringstream report;
    basecheck::WriteReport(report, "base.txt", counts, problems);
    Check(!report.str().empty(), "empty report");
    return 0;
}
