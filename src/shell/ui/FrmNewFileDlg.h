#pragma once

#include <QDialog>

#include <optional>

namespace kovrin {

class TFilterEdit;

// File, New: asks for the name of the payer file to create.
class TFrmNewFileDlg final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TFrmNewFileDlg)

public:
    explicit TFrmNewFileDlg(QWidget *parent = nullptr);

    TFilterEdit *NewFileName = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
};

// Shows the window; the name typed, or nothing on Cancel or on OK with a blank name.
std::optional<QString> AskNewFileName(QWidget *parent);

} // namespace kovrin
