#pragma once

#include <QDialog>

class QLineEdit;

namespace kovrin {

class TFrmDataModule;

// Tools, Password: sets, changes or removes the open file's password. The change is posted at
// once and asked for at the next open of the file.
class TFrmPassword final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TFrmPassword)

public:
    explicit TFrmPassword(TFrmDataModule &data, QWidget *parent = nullptr);

    QLineEdit *PW1 = nullptr;
    QLineEdit *PW2 = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void BtnOkClick();

    TFrmDataModule &m_data;
};

} // namespace kovrin
