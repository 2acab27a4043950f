// Our PDF writer beside ReportLab on the same 10,000 filled 1099-NEC pages (the form's drawing
// plus 12 boxes filled on each): `kovrinctl replay SNAPSHOT --pdf` against
// bench/reportlab_replay.py on the same snapshot, each run as its own process.
// Goal: ours at least 3 times faster than ReportLab ("ratio"), at a peak of 200 MB or less.
// Reported: each one's time, peak resident set and file size. Without python3-reportlab the
// peer's run is skipped with a message.
// Run: build/bench/kovrin_pdf_bench
#include "ChildProcess.h"
#include "NecPages.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <string>

using namespace kovrin;
using kovrin::bench::ChildRun;
using kovrin::bench::RunChild;

namespace {

constexpr int kPages = 10000;
// Debian's interpreter, the one python3-reportlab installs for (not whichever python3 is first on
// PATH).
constexpr const char *kPython = "/usr/bin/python3";

bool reportLabInstalled()
{
    return RunChild({kPython, "-c", "import reportlab"}).has_value();
}

double megabytes(const QString &file)
{
    return double(QFileInfo(file).size()) / (1024.0 * 1024.0);
}

void BM_PdfBesideReportLab(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString snapshot = dir.filePath(QStringLiteral("nec.ndr"));
    RecordNecPages(snapshot, kPages);
    const QString ours = dir.filePath(QStringLiteral("ours.pdf"));
    const QString peer = dir.filePath(QStringLiteral("reportlab.pdf"));
    const bool withPeer = reportLabInstalled();
    double oursSeconds = 1e9;
    double peerSeconds = 1e9;
    double oursPeak = 0;
    double peerPeak = 0;
    for (auto _ : state) {
        const auto run = RunChild({KOVRINCTL, "replay", snapshot.toStdString(), "--pdf", ours.toStdString()});
        if (!run) {
            state.SkipWithError("kovrinctl replay failed");
            return;
        }
        oursSeconds = std::min(oursSeconds, run->seconds);
        oursPeak = std::max(oursPeak, run->peakMegabytes);
        if (!withPeer)
            continue;
        const auto peerRun = RunChild({kPython, KOVRIN_REPORTLAB_SCRIPT, snapshot.toStdString(), peer.toStdString()});
        if (!peerRun) {
            state.SkipWithError("the ReportLab script failed");
            return;
        }
        peerSeconds = std::min(peerSeconds, peerRun->seconds);
        peerPeak = std::max(peerPeak, peerRun->peakMegabytes);
    }
    state.counters["pages"] = kPages;
    state.counters["ours_ms_per_page"] = oursSeconds * 1000 / kPages;
    state.counters["ours_peak_MB"] = oursPeak;
    state.counters["ours_file_MB"] = megabytes(ours);
    if (!withPeer) {
        state.SetLabel("ReportLab skipped: python3-reportlab is not installed");
        return;
    }
    state.counters["reportlab_ms_per_page"] = peerSeconds * 1000 / kPages;
    state.counters["reportlab_peak_MB"] = peerPeak;
    state.counters["reportlab_file_MB"] = megabytes(peer);
    state.counters["ratio"] = peerSeconds / oursSeconds;
}
BENCHMARK(BM_PdfBesideReportLab)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
