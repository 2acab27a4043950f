// `kovrinctl copies` on 1,000 and 10,000 payees with a 1099-NEC each, run as its own process the
// way a script runs it: one PDF a recipient and one of the payer's copies, into an empty folder.
// Reported: the time a copy ("ms_per_copy": the run's time over the recipients' PDFs, the payer's
// page of each included) and the process's peak memory ("peak_MB"), which holds the payer's PDF
// until it is saved.
// Run: build/bench/kovrin_copies_bench
#include "ChildProcess.h"
#include "GeneratedPayees.h"

#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

void BM_CopiesToFolder(benchmark::State &state)
{
    const int payees = int(state.range(0));
    const std::string file = PayeeFileOf(payees).toStdString();
    double best = 1e9;
    double peak = 0;
    double files = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir folder; // a new empty folder each time: the names are the first ones
        state.ResumeTiming();
        const auto run = kovrin::bench::RunChild(
            {KOVRINCTL, "copies", file, "--form", "1099-NEC", "--dir", folder.path().toStdString(), "--mask-ssn"});
        if (!run) {
            state.SkipWithError("kovrinctl copies failed");
            return;
        }
        files = double(QDir(folder.path()).entryList(QDir::Files).size());
        best = std::min(best, run->seconds);
        peak = std::max(peak, run->peakMegabytes);
        state.PauseTiming(); // removing the folder is not the command's time
        folder.remove();
        state.ResumeTiming();
    }
    state.counters["best_s"] = best;
    state.counters["ms_per_copy"] = files > 1 ? best * 1000.0 / (files - 1) : 0.0;
    state.counters["peak_MB"] = peak;
    state.counters["payees"] = payees;
    state.counters["files"] = files; // one a payee and the payer's
}

} // namespace

BENCHMARK(BM_CopiesToFolder)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1);
