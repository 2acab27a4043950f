#include "printing/PrintRuns.h"

#include "storage/FrmDataModule.h"

namespace kovrin {

PayeeWalk::PayeeWalk(TFrmDataModule &data)
    : m_data(data)
{
    m_data.BuildPayeeIndex();
    m_data.RSPayee.PushRec();
}

PayeeWalk::~PayeeWalk()
{
    m_data.RSPayee.PopRec();
}

const TPayeeRecord *PayeeWalk::Next()
{
    // The index is empty for a file of one payee, which is listed by no name.
    const std::size_t count = m_data.PayeeIndex.size();
    if (m_next >= count || !m_data.RSPayee.Active())
        return nullptr;
    m_data.RSPayee.SetCurrentRecord(m_data.PayeeIndex[m_next++].RecordIndex + 1);
    m_data.RSPayee.GetRec();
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
