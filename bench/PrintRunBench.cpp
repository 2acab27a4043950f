// The print runs on 10,000 payees with a 1099-NEC each, as `kovrinctl print` runs them (its own
// process, the payer file read as the program reads it): the pre-printed run into a recording,
// the program-generated run into a PDF, and, beside it, the PDF writing alone (`kovrinctl replay`
// of the same pages), and the payee labels to PDF. Goals: the pre-printed run in 2 s or less; every run's peak memory flat in
// the payee count, 60 MB or less at 10,000 for the runs themselves ("peak_MB").
// Run: build/bench/kovrin_print_bench
#include "ChildProcess.h"
#include "GeneratedPayees.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

using kovrin::bench::RunChild;

namespace {

// Runs kovrinctl `arguments` `state`'s iterations; reports the best time and the peak memory.
void runKovrinctl(benchmark::State &state, std::vector<std::string> arguments)
{
    arguments.insert(arguments.begin(), KOVRINCTL);
    double best = 1e9;
    double peak = 0;
    for (auto _ : state) {
        const auto run = RunChild(arguments);
        if (!run) {
            state.SkipWithError("kovrinctl failed");
            return;
        }
        best = std::min(best, run->seconds);
        peak = std::max(peak, run->peakMegabytes);
    }
    state.counters["best_s"] = best;
    state.counters["peak_MB"] = peak;
    state.counters["payees"] = double(state.range(0));
}

std::string scratch(const char *name)
{
    static QTemporaryDir dir;
    return dir.filePath(QString::fromLatin1(name)).toStdString();
}

std::string fileOf(const benchmark::State &state)
{
    return PayeeFileOf(int(state.range(0))).toStdString();
}

void BM_PrePrintedToRecording(benchmark::State &state)
{
    runKovrinctl(
        state, {"print", fileOf(state), "--form", "1099-NEC", "--pre-printed", "--record", scratch("preprinted.ndr")});
}

void BM_GeneratedToRecording(benchmark::State &state)
{
    runKovrinctl(state,
                 {"print", fileOf(state), "--form", "1099-NEC", "--generated", "--record", scratch("generated.ndr")});
}

void BM_GeneratedToPdf(benchmark::State &state)
{
    runKovrinctl(state,
                 {"print", fileOf(state), "--form", "1099-NEC", "--generated", "--pdf", scratch("generated.pdf")});
    state.counters["pdf_MB"] = double(QFileInfo(QString::fromStdString(scratch("generated.pdf"))).size()) / 1048576.0;
}

// The same pages written as a PDF from the recording: the share of the writing in the run.
void BM_PdfWritingAlone(benchmark::State &state)
{
    runKovrinctl(state, {"replay", scratch("generated.ndr"), "--pdf", scratch("replayed.pdf")});
}

// The payee labels of every payee, 30 to a sheet, as a PDF.
void BM_LabelsToPdf(benchmark::State &state)
{
    runKovrinctl(state, {"labels", fileOf(state), "--pdf", scratch("labels.pdf")});
}

} // namespace

BENCHMARK(BM_LabelsToPdf)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_PrePrintedToRecording)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_GeneratedToRecording)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_GeneratedToPdf)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_PdfWritingAlone)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(3);
