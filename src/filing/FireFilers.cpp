#include "filing/FireFilers.h"

#include "printing/PrintRuns.h"
#include "storage/FrmDataModule.h"
#include "storage/PayerFileReader.h"

#include <memory>
#include <optional>

namespace kovrin {

FireFiler FireFilerOf(TFrmDataModule &data)
{
    FireFiler filer;
    filer.fileName = data.CurrentFileName;
    filer.payer = data.WorkPayer;
    filer.payees = [&data]() -> NextFirePayee {
        // The walk lives as long as the caller keeps the function that steps it.
        auto walk = std::make_shared<PayeeWalk>(data);
        return [walk] {
            const TPayeeRecord *const payee = walk->Next();
            return FirePayee{payee, payee ? walk->CurrentRecordIndex() : -1};
        };
    };
    return filer;
}

FireFiler FireFilerOfFile(const QString &payeeFile)
{
    // The reader and the name order, sorted on the first walk, are shared by the walks.
    auto reader = std::make_shared<PayerFileReader>(payeeFile);
    auto order = std::make_shared<std::optional<TPayeeIndex>>();
    FireFiler filer;
    filer.fileName = payeeFile;
    filer.payer = reader->Payer();
    filer.payees = [reader, order]() -> NextFirePayee {
        if (!order->has_value())
            *order = reader->NameOrder();
        auto walk = std::make_shared<PayeeNameWalk>(*reader, **order);
        return [walk] {
            const TPayeeRecord *const payee = walk->Next();
            return FirePayee{payee, payee ? walk->CurrentRecordIndex() : -1};
        };
    };
    return filer;
}

} // namespace kovrin
