// The report preview on long recordings: opening a snapshot of 1,000 and of 10,000 filled 1099-NEC
// pages until the first page is shown, and moving to another page. Goals: page 1 in 200 ms or
// less and any other page in 50 ms or less at 10,000 pages; memory flat in the page count
// ("rss_growth_MB": what the window added while it showed the report).
// Run: build/bench/kovrin_preview_bench
#include "NecPages.h"

#include "printing/ReportRecording.h"
#include "printing/ui/FrmReportPreview.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <fstream>
#include <map>

#include <unistd.h>

using namespace kovrin;

namespace {

double residentMegabytes()
{
    std::ifstream statm("/proc/self/statm");
    long size = 0;
    long resident = 0;
    statm >> size >> resident;
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// The snapshot of `pages` pages, written once per process.
QString snapshotOf(int pages)
{
    static QTemporaryDir dir;
    static std::map<int, QString> files;
    QString &file = files[pages];
    if (file.isEmpty()) {
        file = dir.filePath(QStringLiteral("nec-%1.ndr").arg(pages));
        RecordNecPages(file, pages);
    }
    return file;
}

void BM_OpenAndShowFirstPage(benchmark::State &state)
{
    const QString snapshot = snapshotOf(int(state.range(0)));
    const double before = residentMegabytes();
    for (auto _ : state) {
        const auto recording = ReportRecording::Open(snapshot);
        TFrmReportPreview window(*recording, QStringLiteral("Form 1099-NEC Preview"), {});
        benchmark::DoNotOptimize(window.PageCount());
    }
    state.counters["rss_growth_MB"] = residentMegabytes() - before;
    state.counters["pages"] = double(state.range(0));
}
BENCHMARK(BM_OpenAndShowFirstPage)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_GoToAnotherPage(benchmark::State &state)
{
    const int pages = int(state.range(0));
    const auto recording = ReportRecording::Open(snapshotOf(pages));
    TFrmReportPreview window(*recording, QStringLiteral("Form 1099-NEC Preview"), {});
    int page = 1;
    for (auto _ : state) {
        page = (page * 7919) % pages + 1; // pages all over the file
        window.GoToPage(page);
    }
    state.counters["pages"] = double(pages);
}
BENCHMARK(BM_GoToAnotherPage)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
