// The payee dialog's navigator and the payee list on a payer file of 10,000 payees.
// Goals: a move (store, post, read one record, reload the fields) well within one screen frame
// (16 ms); opening the list of 10,000 names under 200 ms.
#include "GeneratedPayees.h"
#include "payers/ui/FrmPayee.h"
#include "storage/FrmDataModule.h"
#include "storage/ui/FrmRecList.h"
#include "storage/ui/RSNavigator.h"

#include <QApplication>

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

BENCHMARK(BM_PayeeDialogNext)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenPayeeList)->Unit(benchmark::kMillisecond);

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
