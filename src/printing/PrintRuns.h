#pragma once

#include "forms/FormType.h"
#include "payers/PayeeRecord.h"
#include "printing/PrePrintedRun.h"

#include <QDate>

namespace kovrin {

class TFrmDataModule;

// Walks the open payee file for a print run: in name order (the payee index; the forms) or in
// file order (the labels). The screen's payee is remembered when the walk begins and is current
// again, re-read, when it ends.
class PayeeWalk
{
public:
    enum class Order { Name, File };

    explicit PayeeWalk(TFrmDataModule &data, Order order = Order::Name);
    ~PayeeWalk();
    PayeeWalk(const PayeeWalk &) = delete;
    PayeeWalk &operator=(const PayeeWalk &) = delete;

    // The next payee in name order, or nullptr after the last.
    const TPayeeRecord *Next();
    // The zero-based place in the payee file of the payee Next() returned last.
    int CurrentRecordIndex() const { return m_current; }
    NextPayee Source()
    {
        return [this] { return Next(); };
    }

private:
    TFrmDataModule &m_data;
    Order m_order;
    std::size_t m_next = 0;
    int m_current = -1;
};

// The Form 1096's figures from the last form totals of the open file.
TransmittalFigures TransmittalFiguresOf(const TFrmDataModule &data, QDate today);

} // namespace kovrin
