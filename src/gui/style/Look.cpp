/*
 * Builds the shared Verdana fonts and character formats, and recolours widgets by copying their
 * palette, changing only the named roles and setting it back, so every other role keeps the
 * widget's own colour.
 */
#include "gui/style/Look.h"

#include <QApplication>
#include <QPalette>
#include <QTextCharFormat>
#include <QWidget>

namespace Style {

QFont verdana(double pointSize, bool bold, bool underline, bool italic)
{
    QFont font(QStringLiteral("Verdana"));
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    font.setUnderline(underline);
    font.setItalic(italic);
    return font;
}

QTextCharFormat textFormat(const QFont& font, const QColor& colour)
{
    QTextCharFormat format;
    format.setFont(font, QTextCharFormat::FontPropertiesAll);
    format.setForeground(colour);
    return format;
}

void installFonts()
{
    QFont::insertSubstitution(QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans"));
    QApplication::setFont(verdana(8.25));
}

void setBackground(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    // Without auto-fill the Window colour is only stored in the palette and the widget paints no
    // background of its own.
    widget->setAutoFillBackground(true);
}

void setForeground(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::Text, colour);
    palette.setColor(QPalette::ButtonText, colour);
    widget->setPalette(palette);
}

} // namespace Style
