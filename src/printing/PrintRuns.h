#pragma once

#include "forms/FormType.h"
#include "payers/PayeeRecord.h"
#include "printing/PrePrintedRun.h"

#include <QDate>

namespace kovrin {

class TFrmDataModule;

// Walks the open payee file in name order (the payee index) for a print run. The screen's payee
// is remembered when the walk begins and is current again, re-read, when it ends.
class PayeeWalk
{
public:
    explicit PayeeWalk(TFrmDataModule &data);
    ~PayeeWalk();
    PayeeWalk(const PayeeWalk &) = delete;
    PayeeWalk &operator=(const PayeeWalk &) = delete;

    // The next payee in name order, or nullptr after the last.
    const TPayeeRecord *Next();
    NextPayee Source()
    {
        return [this] { return Next(); };
    }

private:
    TFrmDataModule &m_data;
    std::size_t m_next = 0;
};

// The Form 1096's figures from the last form totals of the open file.
TransmittalFigures TransmittalFiguresOf(const TFrmDataModule &data, QDate today);

} // namespace kovrin
