#pragma once

#include "forms/ui/FrmFormScreen.h"

namespace kovrin {

// The 1099-R screen: a form screen whose box 7 (distribution codes) has its own aid. While box 7
// has the focus a yellow hint says that a double click lists the codes; the double click opens
// the list, and the code chosen fills box 7 or, after one code, makes a pair with it.
class TFrm1099R final : public TFrmFormScreen
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TFrm1099R)

public:
    TFrm1099R(TFrmDataModule &data, Settings &settings, const AppFolders &folders, const ReportDefinition &report,
              QWidget *parent = nullptr);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void FieldEnter(QWidget &control) override;
    void FieldExit(QWidget &control) override;

private:
    void F1099R7DblClick();
    QWidget *Box7() const;
    QWidget *Box7Hint() const;
};

} // namespace kovrin
