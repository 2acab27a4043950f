// The report engine on long reports: recording 10,000 pages like a full 1099 form (about 120
// lines and 80 texts each) into a file, and replaying a 1,000-page recording to PDF.
// Goals on the development machine: the PDF in under 10 s; memory that does not grow with the
// page count (peak_MB is the process's peak, rss_growth_MB what the run itself added).
// Run: QT_QPA_PLATFORM=offscreen build/bench/kovrin_render_bench
#include "printing/RecordingCanvas.h"
#include "printing/ReportRecording.h"
#include "printing/render/ReportOutput.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <fstream>

#include <sys/resource.h>
#include <unistd.h>

using namespace kovrin;

namespace {

double peakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

double residentMegabytes()
{
    std::ifstream statm("/proc/self/statm");
    long size = 0;
    long resident = 0;
    statm >> size >> resident;
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// One page shaped like a full form: a grid of 120 lines and boxes, 80 texts in two faces.
void drawFormPage(ReportCanvas &canvas, int page)
{
    for (int i = 0; i < 60; ++i) {
        const double y = 0.5 + i * 0.16;
        canvas.Line(0.5, y, 8.0, y, 0.01);
    }
    for (int i = 0; i < 40; ++i) {
        const double x = 0.5 + i * 0.18;
        canvas.Line(x, 0.5, x, 10.0, 0.01);
    }
    for (int i = 0; i < 16; ++i)
        canvas.Rectangle(0.6 + (i % 4) * 1.8, 1.0 + (i / 4) * 2.0, 2.2 + (i % 4) * 1.8, 2.8 + (i / 4) * 2.0, 0.02);
    canvas.FillRect(0.5, 10.2, 8.0, 10.4, ReportCanvas::GreyLevel(0.8));
    canvas.FillRect(0.5, 0.2, 8.0, 0.3, 0x000000);
    canvas.FillRect(4.0, 10.5, 8.0, 10.6, 0xC00000);
    canvas.FillRect(0.5, 10.5, 3.0, 10.6, 0x0000C0);
    for (int i = 0; i < 40; ++i) {
        canvas.SetFont(QStringLiteral("Arial"), 7.0, i % 5 == 0);
        canvas.PrintXY(0.55 + (i % 4) * 1.8, 0.65 + (i / 4) * 0.9, QStringLiteral("Box %1 caption").arg(i + 1));
    }
    canvas.SetFont(QStringLiteral("Courier New"), 12.0);
    for (int i = 0; i < 40; ++i) {
        canvas.GotoXY(0.0, 0.8 + (i / 2) * 0.45);
        if (i % 2 == 0)
            canvas.PrintLeft(QStringLiteral("PAYEE %1 NAME LINE %2").arg(page).arg(i), 0.7);
        else
            canvas.PrintRight(QStringLiteral("%1.%2").arg(page * 37 + i).arg(i % 100, 2, 10, QLatin1Char('0')), 7.8);
    }
}

void recordPages(ReportRecording &recording, int pages)
{
    RecordingCanvas canvas(recording);
    for (int page = 1; page <= pages; ++page) {
        if (page > 1)
            canvas.NewPage();
        drawFormPage(canvas, page);
    }
    canvas.Finish();
    recording.Finish();
}

void BM_RecordToFile(benchmark::State &state)
{
    const int pages = static_cast<int>(state.range(0));
    QTemporaryDir dir;
    const QString fileName = dir.filePath(QStringLiteral("Kovrin.RPT"));
    const double before = residentMegabytes();
    for (auto _ : state) {
        auto recording = ReportRecording::CreateFile(fileName);
        recordPages(*recording, pages);
    }
    state.counters["file_MB"] = double(QFileInfo(fileName).size()) / (1024.0 * 1024.0);
    state.counters["rss_growth_MB"] = residentMegabytes() - before;
    state.counters["peak_MB"] = peakMegabytes();
    state.counters["pages"] = pages;
}
BENCHMARK(BM_RecordToFile)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_OpenSnapshot(benchmark::State &state)
{
    const int pages = static_cast<int>(state.range(0));
    QTemporaryDir dir;
    const QString fileName = dir.filePath(QStringLiteral("report.ndr"));
    recordPages(*ReportRecording::CreateFile(fileName), pages);
    for (auto _ : state) {
        // Opening checks every line before the first page is shown.
        auto recording = ReportRecording::Open(fileName);
        benchmark::DoNotOptimize(recording->PageItems(pages / 2));
    }
    state.counters["peak_MB"] = peakMegabytes();
    state.counters["pages"] = pages;
}
BENCHMARK(BM_OpenSnapshot)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_ReplayToPdf(benchmark::State &state)
{
    const int pages = static_cast<int>(state.range(0));
    QTemporaryDir dir;
    auto recording = ReportRecording::CreateFile(dir.filePath(QStringLiteral("Kovrin.RPT")));
    recordPages(*recording, pages);
    const QString pdf = dir.filePath(QStringLiteral("report.pdf"));
    const double before = residentMegabytes();
    for (auto _ : state)
        ReportOutput::WritePdf(*recording, pdf);
    state.counters["pdf_MB"] = double(QFileInfo(pdf).size()) / (1024.0 * 1024.0);
    state.counters["rss_growth_MB"] = residentMegabytes() - before;
    state.counters["peak_MB"] = peakMegabytes();
    state.counters["pages"] = pages;
}
BENCHMARK(BM_ReplayToPdf)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
