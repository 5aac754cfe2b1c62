// LoadQuestions against one plain sequential read of the same base, on generated bases.
#include "core/question_base.h"
#include "core/text_file.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

// A base of `records` records spread evenly over the fifteen levels, written once per size.
std::string GeneratedBase(int records) {
    const std::string path =
        (std::filesystem::temp_directory_path() / ("lumerka-bench-" + std::to_string(records) + ".txt"))
            .string();
    if (std::filesystem::exists(path))
        return path;
    std::ofstream file(path + ".part", std::ios::binary);
    for (int i = 0; i < records; ++i) {
        const std::string n = std::to_string(i);
        file << "Вопрос номер " << n << ", достаточно длинный, чтобы походить на настоящий?\r\n"
             << "Правильный ответ " << n << "\r\nНеверный ответ один\r\nНеверный ответ два\r\n"
             << "Неверный ответ три\r\n"
             << (i % 15 + 1) << "\r\n";
    }
    file.close();
    std::filesystem::rename(path + ".part", path);
    return path;
}

void LoadQuestions(benchmark::State& state) {
    const std::string path = GeneratedBase(static_cast<int>(state.range(0)));
    core::MersenneRandomSource random(42);
    core::QuestionSet questions;
    std::int32_t count = 0;
    for (auto _ : state) {
        core::LoadQuestions(path, random, questions, count);
        benchmark::DoNotOptimize(questions);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(std::filesystem::file_size(path)));
}

void SequentialRead(benchmark::State& state) {
    const std::string path = GeneratedBase(static_cast<int>(state.range(0)));
    std::string line;
    for (auto _ : state) {
        core::TextFileReader file(path);
        while (file.PeekByte() >= 0)
            file.ReadLine(line);
        benchmark::DoNotOptimize(line);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(std::filesystem::file_size(path)));
}

BENCHMARK(LoadQuestions)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(SequentialRead)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
