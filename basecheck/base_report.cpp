#include "base_report.h"

#include <numeric>

namespace basecheck {

namespace {

void WriteProblem(std::ostream& out, const std::string& name, const Problem& problem) {
    out << name;
    if (problem.Line > 0)
        out << ':' << problem.Line;
    out << (problem.IsWarning() ? ": предупреждение: " : ": ") << problem.Message << '\n';
}

} // namespace

void WriteReport(std::ostream& out, const std::string& name, const LevelCounts& counts,
                 const ProblemList& problems) {
    const int total = std::accumulate(counts.begin(), counts.end(), 0);
    out << name << ": записей " << total << '\n';
    for (int level = 1; level <= core::LevelCount; ++level)
        out << "уровень " << level << ": " << counts[static_cast<std::size_t>(level)] << '\n';
    if (counts[0] > 0)
        out << "без уровня, который программы покажут: " << counts[0] << '\n';

    const std::vector<Problem> shown = problems.Shown();
    for (const Problem& problem : shown)
        WriteProblem(out, name, problem);
    if (problems.Faults() == 0)
        out << "Проблем не найдено.\n";
    else
        out << "Проблем: " << problems.Faults() << ".\n";
    if (problems.Warnings() > 0)
        out << "Предупреждений: " << problems.Warnings() << ".\n";
    if (shown.size() < problems.Total())
        out << "Показаны первые " << shown.size() << " из " << problems.Total() << " по порядку строк.\n";
}

void WriteUtf8Report(std::ostream& out, const std::string& name) {
    WriteProblem(out, name,
                 {ProblemKind::Utf8File, 0,
                  "файл в кодировке UTF-8, а программы читают Windows-1251: русские буквы покажутся по "
                  "две чужие на каждую; проверка остановлена"});
}

} // namespace basecheck
