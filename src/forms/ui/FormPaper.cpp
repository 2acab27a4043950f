#include "forms/ui/FormPaper.h"

#include "controls/ui/CheckBoxEdit.h"
#include "printing/render/FormPicture.h"

#include <QLabel>

namespace kovrin {

namespace {

constexpr int kPaperMargin = 4;

// The paper is white and what is written on it black, whatever the program's colours.
void paperColours(QWidget &widget)
{
    QPalette paper = widget.palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        paper.setColor(group, QPalette::Window, Qt::white);
        paper.setColor(group, QPalette::Base, Qt::white);
        paper.setColor(group, QPalette::WindowText, Qt::black);
        paper.setColor(group, QPalette::Text, Qt::black);
    }
    paper.setColor(QPalette::Disabled, QPalette::Text, QColor(0x40, 0x40, 0x40));
    widget.setPalette(paper);
}

// A check cell shows the form's own square and draws no frame of its own.
void seeThrough(TCheckBoxEdit &cell)
{
    cell.setFrame(false);
    QPalette clear = cell.palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        clear.setColor(group, QPalette::Base, kCheckCellBackground);
    cell.setPalette(clear);
}

} // namespace

Qt::Alignment AlignmentOf(TextAlign align)
{
    switch (align) {
    case TextAlign::Right:
        return Qt::AlignRight | Qt::AlignVCenter;
    case TextAlign::Center:
        return Qt::AlignHCenter | Qt::AlignVCenter;
    default:
        return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

void LayOnPaper(QLabel &picture, const ReportDefinition &report, const BoundControls &controls)
{
    const FormPicture drawing(report, kFormPixelsPerInch, picture.devicePixelRatioF());
    picture.setPixmap(QPixmap::fromImage(drawing.image()));
    const QSizeF size = drawing.image().deviceIndependentSize();
    // A strip of paper to the right of the drawing: the forms set their right-hand captions flush
    // with the outline, and the window's edge must not touch them.
    picture.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    picture.setAutoFillBackground(true);
    picture.resize(int(size.width()) + kPaperMargin, int(size.height()));
    paperColours(picture);
    for (const BoundControls::Bound &bound : controls.All()) {
        bound.widget->setGeometry(drawing.boxRect(QString(bound.row->box)));
        if (auto *cell = qobject_cast<TCheckBoxEdit *>(bound.widget))
            seeThrough(*cell);
    }
}

} // namespace kovrin
