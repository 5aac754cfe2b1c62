// The base checker's reading, its format and answer rules and its report over any bytes: no crash,
// records as the programs count them, every finding on a line of the file.
#include "answer_rules.h"
#include "base_file.h"
#include "base_report.h"
#include "core/quiz_error.h"
#include "format_rules.h"
#include "fuzz_support.h"
#include "give_away_rules.h"
#include "problem_list.h"

#include <algorithm>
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
    basecheck::ProblemList problems;
    std::vector<int> lines;
    for (const auto& rule : {basecheck::CheckFormat, basecheck::CheckSharedAnswers,
                             basecheck::CheckSharedOptions, basecheck::CheckGiveAways}) {
        for (basecheck::Problem& problem : rule(base)) {
            Check(problem.Line >= 0 && static_cast<std::size_t>(problem.Line) <= lineCount + 1,
                  "finding's line", std::to_string(problem.Line));
            Check(!problem.Message.empty(), "finding without a message");
            lines.push_back(problem.Line);
            problems.Add(std::move(problem));
        }
    }
    // The report: the counts, the earliest findings by line, no more than the bound, then the total.
    std::ostringstream report;
    basecheck::WriteReport(report, "base.txt", counts, problems);
    std::vector<std::string> reportLines;
    std::istringstream reading(report.str());
    for (std::string line; std::getline(reading, line);)
        reportLines.push_back(line);
    const std::size_t shown = std::min(lines.size(), basecheck::ProblemList::MaxShown);
    const std::size_t header = 1 + core::LevelCount + (counts[0] > 0 ? 1 : 0);
    const std::size_t footer = 1 + (problems.Warnings() > 0 ? 1 : 0) + (shown < lines.size() ? 1 : 0);
    Check(reportLines.size() == header + shown + footer, "report lines", std::to_string(reportLines.size()));
    std::sort(lines.begin(), lines.end());
    for (std::size_t at = 0; at < shown; ++at) {
        const std::string& line = reportLines[header + at];
        const std::string where =
            lines[at] > 0 ? "base.txt:" + std::to_string(lines[at]) + ": " : std::string("base.txt: ");
        Check(line.rfind(where, 0) == 0, "finding out of line order", line);
    }
    const std::string faults = problems.Faults() == 0 ? "Проблем не найдено."
                                                      : "Проблем: " + std::to_string(problems.Faults()) + ".";
    Check(reportLines[header + shown] == faults, "total", reportLines[header + shown]);
    return 0;
}
