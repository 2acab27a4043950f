/*
 * Walks the payee recordset of TFrmDataModule in index order or file order, loading each record
 * into WorkPayee, and copies the last form totals into TransmittalFigures.
 */
#include "printing/PrintRuns.h"

#include "storage/FrmDataModule.h"

namespace kovrin {

PayeeWalk::PayeeWalk(TFrmDataModule &data, Order order)
    : m_data(data)
    , m_order(order)
{
    if (m_order == Order::Name)
        m_data.BuildPayeeIndex();
    // Pairs with PopRec in the destructor; the name index is built before this.
    m_data.RSPayee.PushRec();
}

PayeeWalk::~PayeeWalk()
{
    m_data.RSPayee.PopRec();
}

const TPayeeRecord *PayeeWalk::Next()
{
    if (!m_data.RSPayee.Active())
        return nullptr;
    const bool byName = m_order == Order::Name;
    // Name order counts the index entries; file order counts the recordset's LastRecord.
    const std::size_t count = byName ? m_data.PayeeIndex.size() : std::size_t(m_data.RSPayee.LastRecord());
    if (m_next >= count)
        return nullptr;
    const std::size_t next = m_next++;
    m_current = byName ? m_data.PayeeIndex[next].RecordIndex : int(next);
    // The recordset counts from 1, so the walk's index 0 is record 1.
    m_data.RSPayee.SetCurrentRecord(m_current + 1);
    m_data.RSPayee.GetRec();
    // Each call overwrites WorkPayee, so the previous pointer now shows the new payee.
    return &m_data.WorkPayee;
}

TransmittalFigures TransmittalFiguresOf(const TFrmDataModule &data, QDate today)
{
    TransmittalFigures figures;
    figures.formType = data.CurrentFormType;
    figures.formCount = data.FormCount;
    figures.totalWithheld = data.FormTotalWithheld;
    figures.totalAmount = data.FormTotalAmount;
    figures.today = today;
    return figures;
}

} // namespace kovrin
