// kovrinctl on generated payer files of 10,000 and 40,000 payees, run as its own process the way a
// script runs it: the time and the peak memory (resident set, "peak_MB") of each command. Goal:
// dump, list and totals stay under 30 MB, and dump and totals stay flat in the payee count.
// Run: build/bench/kovrin_kovrinctl_bench
#include "ChildProcess.h"
#include "GeneratedPayees.h"

#include <QFile>

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

// Runs kovrinctl with `arguments`; returns its peak resident set in megabytes, or -1 when it did
// not run or failed.
double runKovrinctl(std::vector<std::string> arguments)
{
    arguments.insert(arguments.begin(), KOVRINCTL);
    const auto run = kovrin::bench::RunChild(std::move(arguments));
    return run ? run->peakMegabytes : -1;
}

void runCommand(benchmark::State &state, std::vector<std::string> arguments)
{
    const std::string file = PayeeFileOf(int(state.range(0))).toStdString();
    arguments.insert(arguments.begin() + 1, file);
    double peak = 0;
    for (auto _ : state) {
        const double megabytes = runKovrinctl(arguments);
        if (megabytes < 0) {
            state.SkipWithError("kovrinctl failed");
            return;
        }
        peak = std::max(peak, megabytes);
    }
    state.counters["peak_MB"] = peak;
    state.counters["payees"] = double(state.range(0));
}

void BM_Dump(benchmark::State &state)
{
    runCommand(state, {"dump"});
}

void BM_List(benchmark::State &state)
{
    runCommand(state, {"list"});
}

void BM_Totals(benchmark::State &state)
{
    runCommand(state, {"totals", "--form", "1099-NEC"});
}

} // namespace

BENCHMARK(BM_Dump)->Arg(10000)->Arg(40000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_List)->Arg(10000)->Arg(40000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Totals)->Arg(10000)->Arg(40000)->Unit(benchmark::kMillisecond)->Iterations(3);
