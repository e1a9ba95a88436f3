#pragma once

#include <QPalette>
#include <QProxyStyle>

// Draws the controls with the platform's style, handing it one palette for each set of colours.
class ControlStyle : public QProxyStyle
{
public:
    void drawPrimitive(
        PrimitiveElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const override;
    void drawControl(
        ControlElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
        const QWidget* widget) const override;
};

namespace Style {

void installControlStyle();
// The one palette kept for these colours, in the given palette's colour group. The style caches its drawings of
// controls by palette identity, new for every control of every new window, so closed windows' drawings would pile up
// and break the target for memory growth over a long session.
QPalette sharedPalette(const QPalette& palette);

} // namespace Style
