#pragma once

#include "forms/FormType.h"

#include <QDialog>

#include <optional>

class QComboBox;
class QPushButton;
class QRadioButton;

namespace kovrin {

class TFrmDataModule;

// The help page of File, Export Payees.
inline constexpr int kExportPayeesHelpTopic = 30;

// File, Export Payees: which columns the CSV file gets, every field of the payees or the payee and
// the boxes of one form.
class TFrmExportPayees final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TFrmExportPayees)

public:
    // `form` is offered when the user chooses one form.
    explicit TFrmExportPayees(FormType form, QWidget *parent = nullptr);
    ~TFrmExportPayees() override;

    // The form chosen; nothing: every field.
    std::optional<FormType> Choice() const;

    QRadioButton *RbAllFields = nullptr;
    QRadioButton *RbForm = nullptr;
    QComboBox *CbFormType = nullptr;
    QPushButton *BtnOk = nullptr;
    QPushButton *BtnCancel = nullptr;
    QPushButton *BtnHelp = nullptr;
};

// The command: the window, the save dialog (starting in `folder`, offering "<payer file>.csv"),
// then the file, written whole or not at all, in file order. Returns the number of payees written,
// or nothing when the user cancelled or the file could not be written (the user was told why).
std::optional<int> ShowExportPayees(TFrmDataModule &data, const QString &folder, QWidget *parent);

} // namespace kovrin
