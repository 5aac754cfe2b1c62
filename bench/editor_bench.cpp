// The editor on a base of 100 000 records (about 60 bytes a text, CR LF, Windows-1251): opening it
// against the floor of one read() of the file, the first check of every record, and the check after
// one edit, which measures that record only. Prints each against its floor.
#include "base_formats.h"
#include "record_check.h"

#include "forms/form.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

constexpr int Records = 100000;
const std::string BasePath = "editor_bench_base.txt";

void WriteBase() {
    std::ofstream file(BasePath, std::ios::binary);
    for (int record = 0; record < Records; ++record) {
        const std::string n = std::to_string(record);
        const std::string level = std::to_string(record % 15 + 1);
        for (const std::string& line :
             {"Question " + n + " about something of level " + level + "?", "Answer " + n,
              "Wrong " + n + " a", "Wrong " + n + " b", "Wrong " + n + " c", level})
            file << line << "\r\n";
    }
}

void ReadFloor(benchmark::State& state) {
    std::string buffer(1 << 16, '\0');
    for (auto _ : state) {
        const int descriptor = ::open(BasePath.c_str(), O_RDONLY);
        while (::read(descriptor, buffer.data(), buffer.size()) > 0) {
        }
        ::close(descriptor);
    }
}
BENCHMARK(ReadFloor)->Unit(benchmark::kMillisecond);

void OpenBase(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(editor::OpenBase(BasePath, editor::BaseFormat::BaseText));
}
BENCHMARK(OpenBase)->Unit(benchmark::kMillisecond);

void FirstCheck(benchmark::State& state) {
    const basecheck::TextFit fit;
    const editor::QuestionRecords records = editor::OpenBase(BasePath, editor::BaseFormat::BaseText).Records;
    for (auto _ : state) {
        editor::RecordChecker checker(fit);
        benchmark::DoNotOptimize(checker.Check(records));
    }
}
BENCHMARK(FirstCheck)->Unit(benchmark::kMillisecond)->Iterations(2);

void CheckAfterOneEdit(benchmark::State& state) {
    const basecheck::TextFit fit;
    editor::QuestionRecords records = editor::OpenBase(BasePath, editor::BaseFormat::BaseText).Records;
    editor::RecordChecker checker(fit);
    checker.Check(records);
    int edit = 0;
    for (auto _ : state) {
        records[5000].Question = "Question edited " + std::to_string(++edit) + "?";
        benchmark::DoNotOptimize(checker.Check(records));
    }
}
BENCHMARK(CheckAfterOneEdit)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    int qtArgc = 1;
    QApplication application(qtArgc, argv);
    forms::InitApplication();
    WriteBase();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    std::remove(BasePath.c_str());
    return 0;
}
