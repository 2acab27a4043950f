#include "filing/FireFilers.h"

#include "printing/PrintRuns.h"
#include "storage/FrmDataModule.h"
#include "storage/PayerFileReader.h"

#include <memory>

namespace kovrin {

FireFiler FireFilerOf(TFrmDataModule &data)
{
    FireFiler filer;
    filer.fileName = data.CurrentFileName;
    filer.payer = data.WorkPayer;
    filer.payees = [&data]() -> NextPayee {
        // The walk lives as long as the caller keeps the function that steps it.
        auto walk = std::make_shared<PayeeWalk>(data);
        return [walk] { return walk->Next(); };
    };
    return filer;
}

FireFiler FireFilerOfFile(const QString &payeeFile)
{
    // The reader is shared by the walks; each walk sorts the names afresh.
    auto reader = std::make_shared<PayerFileReader>(payeeFile);
    FireFiler filer;
    filer.fileName = payeeFile;
    filer.payer = reader->Payer();
    filer.payees = [reader]() -> NextPayee {
        auto walk = std::make_shared<PayeeNameWalk>(*reader);
        return [walk] { return walk->Next(); };
    };
    return filer;
}

} // namespace kovrin
