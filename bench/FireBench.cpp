// Electronic filing on 1,000 and 10,000 payees with a 1099-NEC each, as `kovrinctl efile` and
// `kovrinctl efile-check` run (their own processes, the payer file read as the program reads it):
// writing the FIRE file (its checks included) and validating it. Goal: both together in 0.5 s or
// less at 10,000 payees ("together_s"), memory flat in the payee count ("peak_MB").
// Run: build/bench/kovrin_fire_bench
#include "ChildProcess.h"
#include "GeneratedPayees.h"

#include "payers/PayerRecord.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

using kovrin::PayerField;
using kovrin::bench::RunChild;

namespace {

QTemporaryDir &scratch()
{
    static QTemporaryDir dir;
    return dir;
}

// The generated payees under a payer that FIRE takes (the generated payer record is empty).
std::string payerFileOf(int count)
{
    const QString target = scratch().filePath(QStringLiteral("Fire%1.PE22").arg(count));
    if (!QFileInfo::exists(target)) {
        QFile::copy(PayeeFileOf(count), target);
        kovrin::TPayerRecord payer;
        payer.setText(PayerField::PayerName, QStringLiteral("Bench Payer Inc"));
        payer.setText(PayerField::Address1, QStringLiteral("1 State Street"));
        payer.setText(PayerField::City, QStringLiteral("Albany"));
        payer.setText(PayerField::State, QStringLiteral("NY"));
        payer.setText(PayerField::ZipCode, QStringLiteral("12207"));
        payer.setText(PayerField::EmpIDNum, QStringLiteral("12-3456789"));
        payer.setText(PayerField::Contact, QStringLiteral("Pat Payer"));
        payer.setText(PayerField::PhoneNum, QStringLiteral("518-555-0100"));
        payer.setText(PayerField::Email, QStringLiteral("pat@payer.example"));
        QFile out(scratch().filePath(QStringLiteral("Fire%1.PR22").arg(count)));
        out.open(QIODevice::WriteOnly);
        out.write(reinterpret_cast<const char *>(payer.bytes().data()), kovrin::TPayerRecord::RecordSize);
    }
    return target.toStdString();
}

void BM_EfileAndCheck(benchmark::State &state)
{
    const std::string payers = payerFileOf(int(state.range(0)));
    const std::string fire = scratch().filePath(QStringLiteral("IRSTAX")).toStdString();
    double best = 1e9, bestWrite = 1e9, bestCheck = 1e9;
    double peak = 0;
    for (auto _ : state) {
        const auto write =
            RunChild({KOVRINCTL, "efile", payers, "--form", "1099-NEC", "--tcc", "AB12C", "--out", fire});
        const auto check = RunChild({KOVRINCTL, "efile-check", fire});
        if (!write || !check) {
            state.SkipWithError("kovrinctl efile or efile-check failed");
            return;
        }
        best = std::min(best, write->seconds + check->seconds);
        bestWrite = std::min(bestWrite, write->seconds);
        bestCheck = std::min(bestCheck, check->seconds);
        peak = std::max({peak, write->peakMegabytes, check->peakMegabytes});
    }
    state.counters["together_s"] = best;
    state.counters["efile_s"] = bestWrite;
    state.counters["check_s"] = bestCheck;
    state.counters["peak_MB"] = peak;
    state.counters["payees"] = double(state.range(0));
}

} // namespace

BENCHMARK(BM_EfileAndCheck)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(5);
