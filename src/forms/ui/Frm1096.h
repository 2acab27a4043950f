#pragma once

#include "shell/Startup.h"
#include "ui/BoundControls.h"

#include <QDialog>

class QLabel;
class QPushButton;

namespace kovrin {

class ReportDefinition;
class Settings;
class TCheckBoxEdit;
class TFrmDataModule;

// "Form 1096 Annual Summary and Transmittal of U.S. Information Returns": the filer from the payer
// record, seven type cells of which at most one is set, and for the type set the number of forms,
// the federal income tax withheld and the total reported over all payees, computed each time a
// cell changes. Nothing on it is stored; Close closes without checks.
class TFrm1096 final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TFrm1096)

public:
    // `report` draws the form's picture (the report project outlives the window).
    TFrm1096(TFrmDataModule &data, Settings &settings, const ReportDefinition &report, QWidget *parent = nullptr);

    const BoundControls &Controls() const { return m_controls; }
    // The type cell of a form type, in form-type order (CB1098 ... CB1099S).
    TCheckBoxEdit *TypeCell(int formType) const;

    QWidget *Picture = nullptr;
    QPushButton *BtnPrint = nullptr;
    QPushButton *BtnClose = nullptr;
    QPushButton *BtnHelp = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FormShow();
    // One cell changed: the others are cleared, the form type follows the set cell, the figures
    // are computed again.
    void CheckBoxEditChange(TCheckBoxEdit &changed);
    void ShowFigures(int count, double withheld, double total);
    void BtnPrintClick();
    QLabel *Label(const char *name) const;

    TFrmDataModule &m_data;
    Settings &m_settings;
    const ReportDefinition &m_report; // the form's drawing, for the program-generated form
    BoundControls m_controls;
    bool m_nothingSelected = true;
    bool m_changing = false;
};

// Runs the Form 1096 window modally over `parent` for the open payer file.
void ShowForm1096(TFrmDataModule &data, Settings &settings, const ReportDefinition &report, QWidget *parent);

} // namespace kovrin
