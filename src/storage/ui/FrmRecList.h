#pragma once

#include "storage/PayeeIndex.h"

#include <QDialog>

class QPushButton;
class QWidget;

namespace kovrin {

class TFrmDataModule;
class TTabbedListBox;

// "Payee List": the payees in name order (individuals as last name, tab, first name), from which
// the user picks one. Selected is the chosen line after the window closes, -1 for none.
class TFrmRecList final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TFrmRecList)

public:
    // Lists the entries of `index` (not owned; it must outlive the window).
    explicit TFrmRecList(const TPayeeIndex &index, QWidget *parent = nullptr);

    TTabbedListBox *RecordListBox = nullptr;
    QWidget *PanelContainer = nullptr;
    QPushButton *BtnOk = nullptr;
    QPushButton *BtnCancel = nullptr;

    int Selected = -1;

    // Window and list heights for a list of `count` payees: more lines show up to 10, beyond
    // which the list scrolls.
    static int WindowHeightFor(int count);
    static int ListHeightFor(int count);

    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void BtnOkClick();

    const TPayeeIndex &m_index;
};

// The List button of every payee screen: with more than one payee, shows the list window and
// makes the chosen payee current in RSPayee and reads it into WorkPayee; with one payee, says
// the list is not available.
void ShowPayeeList(TFrmDataModule &data, QWidget *parent);

} // namespace kovrin
