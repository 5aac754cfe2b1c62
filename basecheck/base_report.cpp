#include "base_report.h"

#include <algorithm>
#include <numeric>

namespace basecheck {

namespace {

void WriteProblem(std::ostream& out, const std::string& name, const Problem& problem) {
    out << name;
    if (problem.Line > 0)
        out << ':' << problem.Line;
    out << ": " << problem.Message << '\n';
}

} // namespace

void WriteReport(std::ostream& out, const std::string& name, const LevelCounts& counts,
                 std::vector<Problem> problems) {
    const int total = std::accumulate(counts.begin(), counts.end(), 0);
    out << name << ": записей " << total << '\n';
    for (int level = 1; level <= core::LevelCount; ++level)
        out << "уровень " << level << ": " << counts[static_cast<std::size_t>(level)] << '\n';
    if (counts[0] > 0)
        out << "без уровня, который программы покажут: " << counts[0] << '\n';

    std::stable_sort(problems.begin(), problems.end(),
                     [](const Problem& a, const Problem& b) { return a.Line < b.Line; });
    for (const Problem& problem : problems)
        WriteProblem(out, name, problem);
    if (problems.empty())
        out << "Проблем не найдено.\n";
    else
        out << "Проблем: " << problems.size() << ".\n";
}

void WriteUtf8Report(std::ostream& out, const std::string& name) {
    WriteProblem(out, name,
                 {ProblemKind::Utf8File, 0,
                  "файл в кодировке UTF-8, а программы читают Windows-1251: русские буквы покажутся по "
                  "две чужие на каждую; проверка остановлена"});
}

} // namespace basecheck
