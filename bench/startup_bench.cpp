// Exec to first paint of `game` against a bare Qt Widgets window with one label, on the same display:
// the two probes run in turn, many rounds, and the medians and their ratio are printed. Then each is
// left idle after its first paint a few times, and its resident memory and threads are printed.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace {

double RunOnce(const std::string& program) {
    char* arguments[] = {const_cast<char*>(program.c_str()), nullptr};
    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    if (posix_spawn(&child, program.c_str(), nullptr, nullptr, arguments, environ) != 0) {
        std::perror(program.c_str());
        std::exit(2);
    }
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s did not end cleanly\n", program.c_str());
        std::exit(2);
    }
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

struct Idle {
    double RssMegabytes = 0;
    double Threads = 0;
};

Idle RunIdle(const std::string& program) {
    const std::string command = program + " --idle";
    FILE* output = popen(command.c_str(), "r");
    long rssKilobytes = 0;
    int threads = 0;
    if (!output || std::fscanf(output, "rss %ld threads %d", &rssKilobytes, &threads) != 2) {
        std::fprintf(stderr, "%s printed no idle figures\n", command.c_str());
        std::exit(2);
    }
    pclose(output);
    return {static_cast<double>(rssKilobytes) / 1024, static_cast<double>(threads)};
}

// Medians of a few idle runs.
Idle MedianIdle(const std::string& program, int runs) {
    std::vector<double> rss, threads;
    for (int run = 0; run < runs; ++run) {
        const Idle idle = RunIdle(program);
        rss.push_back(idle.RssMegabytes);
        threads.push_back(idle.Threads);
    }
    return {Median(rss), Median(threads)};
}

} // namespace

// Run in the folder of the programs, beside base.txt and stat.txt; the first argument is the number of
// rounds (default 40).
int main(int argc, char* argv[]) {
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 40;
    std::vector<double> game, bare, ratios;
    RunOnce("./startup_probe_game");
    RunOnce("./startup_probe_bare");
    for (int round = 0; round < rounds; ++round) {
        game.push_back(RunOnce("./startup_probe_game"));
        bare.push_back(RunOnce("./startup_probe_bare"));
        ratios.push_back(game.back() / bare.back());
    }
    std::printf("exec to first paint, median of %d rounds: game %.1f ms, bare window %.1f ms\n", rounds,
                Median(game), Median(bare));
    std::printf("game / bare window: %.2f (median of the pairs' ratios)\n", Median(ratios));
    constexpr int IdleRuns = 5;
    const Idle gameIdle = MedianIdle("./startup_probe_game", IdleRuns);
    const Idle bareIdle = MedianIdle("./startup_probe_bare", IdleRuns);
    std::printf("idle, median of %d runs: game %.1f MB resident, %.0f threads; bare window %.1f MB, %.0f "
                "threads; resident game / bare window: %.2f\n",
                IdleRuns, gameIdle.RssMegabytes, gameIdle.Threads, bareIdle.RssMegabytes, bareIdle.Threads,
                gameIdle.RssMegabytes / bareIdle.RssMegabytes);
}
