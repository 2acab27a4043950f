// The record engine and the data module on a payer file of 10,000 payees.
// Goals on the development machine: index build under 30 ms, totals under 15 ms, deleting record 1
// of 10,000 under 100 ms, and the whole process under 50 MB at its peak (reported as a counter).
#include "GeneratedPayees.h"
#include "storage/FrmDataModule.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

using namespace kovrin;

namespace {

// Answers OK to the delete confirmation.
class ConfirmingUser final : public SilentUserInterface
{
public:
    int messageBox(const QString &, const QString &, int) override { return MsgResult::Ok; }
};

void reportPeakMemory(benchmark::State &state)
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_MB"] = double(usage.ru_maxrss) / 1024.0;
}

void BM_OpenPair(benchmark::State &state)
{
    for (auto _ : state) {
        TFrmDataModule data;
        data.OpenPayerFile(payeeFile());
        if (!data.PayerFileOpen)
            state.SkipWithError("the payer file did not open");
        benchmark::DoNotOptimize(data.WorkPayee);
    } // the data module goes without posting: the file stays as generated
    reportPeakMemory(state);
}

void BM_BuildPayeeIndex(benchmark::State &state)
{
    TFrmDataModule data;
    data.OpenPayerFile(payeeFile());
    for (auto _ : state) {
        data.PayeeIndexDirty = true;
        data.BuildPayeeIndex();
        benchmark::DoNotOptimize(data.PayeeIndex.data());
    }
    reportPeakMemory(state);
}

void BM_ComputeFormTotals(benchmark::State &state)
{
    TFrmDataModule data;
    data.OpenPayerFile(payeeFile());
    data.CurrentFormType = FormType::Form1099NEC;
    for (auto _ : state)
        benchmark::DoNotOptimize(data.ComputeFormTotals());
    reportPeakMemory(state);
}

void BM_MoveThroughAllRecords(benchmark::State &state)
{
    TFrmDataModule data;
    data.OpenPayerFile(payeeFile());
    for (auto _ : state) {
        data.RSPayee.FirstRec();
        for (int i = 1; i < kPayees; ++i)
            data.RSPayee.NextRec();
        benchmark::DoNotOptimize(data.WorkPayee);
    }
    reportPeakMemory(state);
}

// Deletes record 1 of a fresh copy of the 10,000-payee file each time.
void BM_DeleteFirstRecord(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString copy = dir.filePath(QStringLiteral("Copy.PE22"));
    for (auto _ : state) {
        state.PauseTiming();
        QFile::remove(copy);
        QFile::remove(dir.filePath(QStringLiteral("Copy.PR22")));
        QFile::copy(payeeFile(), copy);
        QFile::copy(QString(payeeFile()).replace(QStringLiteral(".PE22"), QStringLiteral(".PR22")),
                    dir.filePath(QStringLiteral("Copy.PR22")));
        TFrmDataModule data;
        data.OpenPayerFile(copy);
        state.ResumeTiming();
        data.RSPayee.FirstRec();
        data.RSPayee.DeleteRec();
        state.PauseTiming();
        if (data.RSPayee.RecordCount() != kPayees - 1)
            state.SkipWithError("delete did not happen");
        data.ClosePayerFile();
        state.ResumeTiming();
    }
    reportPeakMemory(state);
}

BENCHMARK(BM_OpenPair)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildPayeeIndex)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ComputeFormTotals)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MoveThroughAllRecords)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DeleteFirstRecord)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    ConfirmingUser user;
    ScopedUserInterface installed(user);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
