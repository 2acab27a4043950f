// CSV import and export on 1,000 and 10,000 payees with 1099-NEC boxes, as `kovrinctl import`
// and `kovrinctl export` run them (their own processes, the payer file opened as the program
// opens it, every row checked by the payee window's and the 1099-NEC screen's rules). Goal: the
// import of 10,000 rows in 2 s or less, memory flat in the row count ("peak_MB").
// Run: build/bench/kovrin_import_bench
#include "ChildProcess.h"
#include "GeneratedPayees.h"

#include "exchange/PayeeExport.h"
#include "payers/PayerRecord.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

using kovrin::bench::RunChild;

namespace {

QTemporaryDir &scratch()
{
    static QTemporaryDir dir;
    return dir;
}

std::string path(const QString &name)
{
    return scratch().filePath(name).toStdString();
}

// The generated payees as the export writes them (identity and 1099-NEC boxes).
std::string csvOf(int count)
{
    const QString name = QStringLiteral("payees%1.csv").arg(count);
    QFile csv(scratch().filePath(name));
    if (!csv.exists()) {
        csv.open(QIODevice::WriteOnly);
        int next = 0;
        kovrin::TPayeeRecord payee;
        kovrin::ExportPayees(
            csv,
            [&]() -> const kovrin::TPayeeRecord * {
                if (next == count)
                    return nullptr;
                payee = generatedPayee(next++);
                return &payee;
            },
            kovrin::FormType::Form1099NEC);
    }
    return path(name);
}

// A new payer file: the payer and the one empty payee of a new file.
std::string freshPayerFile()
{
    QFile::remove(scratch().filePath(QStringLiteral("Import.PE22")));
    QFile payees(scratch().filePath(QStringLiteral("Import.PE22")));
    payees.open(QIODevice::WriteOnly);
    payees.write(QByteArray(kovrin::TPayeeRecord::RecordSize, '\0'));
    QFile payer(scratch().filePath(QStringLiteral("Import.PR22")));
    payer.open(QIODevice::WriteOnly);
    kovrin::TPayerRecord record;
    record.setText(kovrin::PayerField::PayerName, QStringLiteral("Bench Payer Inc"));
    payer.write(reinterpret_cast<const char *>(record.bytes().data()), kovrin::TPayerRecord::RecordSize);
    return path(QStringLiteral("Import.PE22"));
}

void BM_Import(benchmark::State &state)
{
    const std::string csv = csvOf(int(state.range(0)));
    double best = 1e9;
    double peak = 0;
    for (auto _ : state) {
        const std::string file = freshPayerFile();
        const auto run = RunChild({KOVRINCTL, "import", file, csv, "--form", "1099-NEC", "--add"});
        if (!run) {
            state.SkipWithError("kovrinctl import failed");
            return;
        }
        best = std::min(best, run->seconds);
        peak = std::max(peak, run->peakMegabytes);
    }
    state.counters["best_s"] = best;
    state.counters["peak_MB"] = peak;
    state.counters["rows"] = double(state.range(0));
}

void BM_Export(benchmark::State &state)
{
    const std::string file = PayeeFileOf(int(state.range(0))).toStdString();
    double best = 1e9;
    double peak = 0;
    for (auto _ : state) {
        const auto run =
            RunChild({KOVRINCTL, "export", file, "--form", "1099-NEC", "--out", path(QStringLiteral("out.csv"))});
        if (!run) {
            state.SkipWithError("kovrinctl export failed");
            return;
        }
        best = std::min(best, run->seconds);
        peak = std::max(peak, run->peakMegabytes);
    }
    state.counters["best_s"] = best;
    state.counters["peak_MB"] = peak;
    state.counters["rows"] = double(state.range(0));
}

} // namespace

BENCHMARK(BM_Import)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Export)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(3);
