#pragma once

#include <QDialog>

#include <optional>

class QHeaderView;
class QPushButton;

namespace kovrin {

class TTabbedListBox;

// "Form 1099-R Box 7 Distribution codes": the 29 codes with their descriptions, for choosing one
// into box 7. `Selected` is the chosen line, or -1 (Cancel, Escape, OK with no line chosen).
class TFrmDistCodes final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TFrmDistCodes)

public:
    explicit TFrmDistCodes(QWidget *parent = nullptr);

    QHeaderView *Header1 = nullptr;
    TTabbedListBox *DistCodesList = nullptr;
    QPushButton *BtnOk = nullptr;
    QPushButton *BtnCancel = nullptr;
    int Selected = -1;

    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void BtnOkClick();
};

// Shows the list; the code chosen, or nothing.
std::optional<QChar> ChooseDistributionCode(QWidget *parent);

} // namespace kovrin
