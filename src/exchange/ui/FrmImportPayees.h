#pragma once

#include "exchange/CsvTable.h"
#include "exchange/PayeeImport.h"
#include "forms/FormType.h"

#include <QDialog>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace kovrin {

class Settings;
class TFrmDataModule;

// The help page of File, Import Payees.
inline constexpr int kImportPayeesHelpTopic = 29;

// Backs up the open payer file as File, Backup does, asking for the folder over `parent`; true
// when a backup of the file as it is now exists afterwards.
using BackupPayerFile = std::function<bool(QWidget *parent)>;

// File, Import Payees: the payees of a CSV file into the open payer file. One row a column of the
// file says which payee field it goes into, guessed from its header or taken from the last import;
// Check shows the payees as they will be stored and the rows refused with the reasons; Import
// offers a backup first and writes only then. Nothing reaches the payer file before Import.
class TFrmImportPayees final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TFrmImportPayees)

public:
    // Imports `table`, read from `fileName`, into the payer file open in `data`. Neither `data`
    // nor `settings` is owned; both outlive the window. `backup` may be empty: no backup offered.
    TFrmImportPayees(TFrmDataModule &data, Settings &settings, QString fileName, CsvTable table, BackupPayerFile backup,
                     QWidget *parent = nullptr);
    ~TFrmImportPayees() override;

    // The payee column each column of the file goes into, as the mapping table shows it.
    ImportMapping Mapping() const;
    // The combo of the file's column `column` in the mapping table.
    QComboBox *TargetOf(int column) const;
    // The last check, while the choices it was made with are unchanged.
    const std::optional<ImportPlan> &Plan() const { return m_plan; }

    QLabel *LblFile = nullptr;
    // The form whose boxes a bare header ("Box 1") names.
    QComboBox *CbFormType = nullptr;
    // One row a column of the file: its header, its value in the first row, the field it goes into.
    QTableWidget *TblMapping = nullptr;
    QRadioButton *RbUpdate = nullptr;
    QRadioButton *RbAddAll = nullptr;
    // The first payees as they will be stored: line, add or update, name, TIN, address, boxes.
    QTableWidget *TblPreview = nullptr;
    // The rows refused: line, name, the reasons.
    QTableWidget *TblRefused = nullptr;
    QLabel *LblPreview = nullptr;
    QLabel *LblRefused = nullptr;
    QLabel *LblSummary = nullptr;
    QPushButton *BtnCheck = nullptr;
    QPushButton *BtnImport = nullptr;
    QPushButton *BtnHelp = nullptr;
    QPushButton *BtnCancel = nullptr;

private:
    // The combos list the chosen form's boxes right after the payee's own fields.
    void FillTargets(QComboBox &combo, FormType first) const;
    void FormTypeChanged();
    // A choice changed: the last check no longer holds.
    void ChoicesChanged();
    void BtnCheckClick();
    void BtnImportClick();
    void ShowPlan();
    // The message when two columns of the file go into one field; nothing when none do.
    std::optional<QString> DoubleTarget() const;
    // The message when the new payees would not fit into the payer file; nothing when they fit.
    std::optional<QString> OverLimit() const;
    void SaveMapping() const;

    TFrmDataModule &m_data;
    Settings &m_settings;
    QString m_fileName;
    CsvTable m_table;
    BackupPayerFile m_backup;
    QString m_savedMapping;
    std::vector<bool> m_chosenByUser; // a column the user set keeps its field when the form changes
    std::optional<ImportPlan> m_plan;
};

// The command: refused in a browse-only session; otherwise asks for the CSV file (the dialog starts
// in `folder`), reads it and runs the window modally over `parent`. A file that cannot be read, or
// holds no payees, is refused with the reason.
void ShowImportPayees(TFrmDataModule &data, Settings &settings, const QString &folder, BackupPayerFile backup,
                      QWidget *parent);

} // namespace kovrin
