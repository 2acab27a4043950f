#include "shell/ui/VisualStyle.h"

#include <QApplication>
#include <QPalette>
#include <QProxyStyle>
#include <QStyleFactory>

namespace kovrin {

namespace {

// Fusion opens a combo box's list as a menu, whose items it draws in the field text colour on the
// window colour: dark on dark here. As a plain list the items are field text on the field colour.
class CyanNightStyle final : public QProxyStyle
{
public:
    CyanNightStyle()
        : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
    {}

    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override
    {
        if (hint == SH_ComboBox_Popup)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

} // namespace

void ApplyCyanNight(QApplication &app)
{
    // The application owns the style.
    app.setStyle(new CyanNightStyle);

    const QColor frame(0x1c, 0x3d, 0x4a);
    const QColor frameLight(0x27, 0x52, 0x61);
    const QColor text(0xea, 0xf6, 0xf7);
    const QColor field(0xfc, 0xfe, 0xfe);
    const QColor fieldText(0x10, 0x22, 0x2a);
    const QColor cyan(0x23, 0xb5, 0xc3);

    QPalette palette;
    palette.setColor(QPalette::Window, frame);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Base, field);
    palette.setColor(QPalette::AlternateBase, QColor(0xe6, 0xf3, 0xf5));
    palette.setColor(QPalette::Text, fieldText);
    palette.setColor(QPalette::Button, frameLight);
    palette.setColor(QPalette::ButtonText, text);
    palette.setColor(QPalette::Highlight, cyan);
    palette.setColor(QPalette::HighlightedText, QColor(0x06, 0x1a, 0x20));
    palette.setColor(QPalette::ToolTipBase, QColor(0xff, 0xfb, 0xe6));
    palette.setColor(QPalette::ToolTipText, fieldText);
    palette.setColor(QPalette::Link, cyan);
    palette.setColor(QPalette::PlaceholderText, QColor(0x7a, 0x90, 0x98));
    palette.setColor(QPalette::Light, QColor(0x3a, 0x6a, 0x7a));
    palette.setColor(QPalette::Mid, QColor(0x16, 0x30, 0x3a));
    palette.setColor(QPalette::Dark, QColor(0x0e, 0x22, 0x29));
    palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x7f, 0x9c, 0xa5));
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x7f, 0x9c, 0xa5));
    palette.setColor(QPalette::Disabled, QPalette::Text, QColor(0x80, 0x8c, 0x90));
    palette.setColor(QPalette::Disabled, QPalette::Base, QColor(0xd9, 0xe2, 0xe4));
    app.setPalette(palette);
}

} // namespace kovrin
