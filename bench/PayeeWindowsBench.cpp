// The payee dialog's navigator, the payee list and the form screens on a payer file of 10,000
// payees. Goals: a move (validate, store, post, read one record, reload the fields) well within
// one screen frame (16 ms) in the payee dialog and on a form screen; opening the list of 10,000
// names under 200 ms; opening a form screen until it is shown under 150 ms; the process's peak
// memory with a form screen open ("peak_MB") under 80 MB.
#include "GeneratedPayees.h"
#include "forms/FormScreen.h"
#include "forms/ui/Frm1099R.h"
#include "forms/ui/FrmFormScreen.h"
#include "payers/ui/FrmPayee.h"
#include "printing/ReportProject.h"
#include "storage/FrmDataModule.h"
#include "storage/Settings.h"
#include "storage/ui/FrmRecList.h"
#include "storage/ui/RSNavigator.h"

#include <QApplication>
#include <QFile>

#include <memory>

#include <benchmark/benchmark.h>

using namespace kovrin;

namespace {

void BM_PayeeDialogNext(benchmark::State &state)
{
    TFrmDataModule data;
    data.OpenPayerFile(payeeFile());
    TFrmPayee dialog(data);
    dialog.show();
    QApplication::processEvents();
    for (auto _ : state) {
        if (data.RSPayee.Eof())
            dialog.RSNavigator->Click(baFirst);
        else
            dialog.RSNavigator->Click(baNext);
        QApplication::processEvents();
    }
}

void BM_OpenPayeeList(benchmark::State &state)
{
    TFrmDataModule data;
    data.OpenPayerFile(payeeFile());
    for (auto _ : state) {
        data.PayeeIndexDirty = true;
        data.BuildPayeeIndex();
        TFrmRecList list(data.PayeeIndex);
        list.show();
        QApplication::processEvents();
    }
}

// The process's peak resident memory so far, in megabytes.
double peakMegabytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024;
    }
    return 0;
}

const ReportProject &reports()
{
    static const ReportProject project = [] {
        ReportProject opened;
        opened.Open(QStringLiteral(KOVRIN_REPORT_PROJECT));
        return opened;
    }();
    return project;
}

std::unique_ptr<TFrmFormScreen> makeScreen(TFrmDataModule &data, Settings &settings, FormType type)
{
    const ReportDefinition &report = reports().Report(QString(FormScreenOf(type).binding.report));
    if (type == FormType::Form1099R)
        return std::make_unique<TFrm1099R>(data, settings, AppFolders{}, report);
    return std::make_unique<TFrmFormScreen>(data, settings, AppFolders{}, report, type);
}

// From the command to the screen on view: the picture drawn, the controls made and loaded.
void BM_OpenFormScreen(benchmark::State &state)
{
    const auto type = FormType(state.range(0));
    TFrmDataModule data;
    data.OpenPayerFile(payeeFile());
    Settings settings;
    reports();
    for (auto _ : state) {
        const auto screen = makeScreen(data, settings, type);
        screen->show();
        QApplication::processEvents();
    }
    state.counters["peak_MB"] = peakMegabytes();
}

void BM_FormScreenNext(benchmark::State &state)
{
    TFrmDataModule data;
    data.OpenPayerFile(payeeFile());
    Settings settings;
    const auto screen = makeScreen(data, settings, FormType(state.range(0)));
    screen->show();
    QApplication::processEvents();
    for (auto _ : state) {
        screen->RSNavigator->Click(data.RSPayee.Eof() ? baFirst : baNext);
        QApplication::processEvents();
    }
    state.counters["peak_MB"] = peakMegabytes();
}

BENCHMARK(BM_PayeeDialogNext)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenPayeeList)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenFormScreen)
    ->Arg(int(FormType::Form1099NEC))
    ->Arg(int(FormType::Form1099R))
    ->Arg(int(FormType::Form1099DIV))
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FormScreenNext)
    ->Arg(int(FormType::Form1099NEC))
    ->Arg(int(FormType::Form1099R))
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
