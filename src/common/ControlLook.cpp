/*
 * Gives controls their look through their own font and palette, plus a few style sheet rules and a
 * painted frame that mark the focus. The font and palette functions take a copy of the control's
 * current value, change only the asked parts and set it back, so everything else the control had
 * stays. The focus is marked three ways: a sheet rule for named push buttons, a sheet on a box of
 * many lines, and a rectangle painted after a value box's own frame. A menu bar gets a proxy style
 * that marks the title the keys are on.
 */
#include "ControlLook.h"

#include <QFont>
#include <QMenuBar>
#include <QPainter>
#include <QPalette>
#include <QProxyStyle>
#include <QScrollBar>
#include <QStyleOptionMenuItem>
#include <QWidget>

void setForeground(QWidget* w, const QColor& colour)
{
    QPalette pal = w->palette();
    pal.setColor(w->foregroundRole(), colour);
    w->setPalette(pal);
}

void setFontLook(QWidget* w, bool bold, double points, bool underline)
{
    QFont f = w->font();
    f.setBold(bold);
    // Zero or less keeps the current size; underline only ever turns on here, never off.
    if (points > 0)
        f.setPointSizeF(points);
    if (underline)
        f.setUnderline(true);
    w->setFont(f);
}

void setWindowFont(QWidget* window, const char* family, double points)
{
    QFont f = window->font();
    f.setFamily(QString::fromLatin1(family));
    f.setPointSizeF(points);
    window->setFont(f);
}

void setTextBoxLook(QWidget* box)
{
    setFontLook(box, false);
    QPalette pal = box->palette();
    pal.setColor(QPalette::Text, Qt::black);
    pal.setColor(QPalette::Base, Qt::white);
    pal.setColor(QPalette::Window, Qt::white); // the frame is drawn from it
    box->setPalette(pal);
    for (QScrollBar* bar : box->findChildren<QScrollBar*>()) {
        QPalette barPal = bar->palette();
        // The box must have a parent widget, whose window colour the scroll bars take.
        barPal.setColor(QPalette::Window, box->parentWidget()->palette().color(QPalette::Window));
        bar->setPalette(barPal);
    }
}

QString focusFrameRule(const QStringList& selectors)
{
    QStringList focused;
    for (const QString& s : selectors)
        focused << s + QStringLiteral(":focus");
    return focused.join(QStringLiteral(", ")) + QStringLiteral(" { border: 2px solid #000000; }");
}

void setTextBoxFocusFrame(QWidget* box)
{
    // As wide as the style's own frame, so the text does not move.
    box->setStyleSheet(QStringLiteral("%1:focus { border: 1px solid palette(highlight); }")
                           .arg(QString::fromLatin1(box->metaObject()->className())));
}

void paintFocusFrame(QWidget* box)
{
    if (!box->hasFocus())
        return;
    QPainter p(box);
    p.setPen(box->palette().color(QPalette::Highlight));
    // Shrunk by one pixel because drawRect with a one-pixel pen would end one pixel past the
    // rect's right and bottom edges.
    p.drawRect(box->rect().adjusted(0, 0, -1, -1));
}

namespace {

// Draws the title the keys are on in a bar that has them as an open one.
class MenuBarKeysStyle : public QProxyStyle {
public:
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        // Only a selected title in a bar that has the focus is changed; State_Sunken is how the
        // style draws an open one.
        if (element == CE_MenuBarItem && item && widget && widget->hasFocus() && (item->state & State_Selected)) {
            QStyleOptionMenuItem marked = *item;
            marked.state |= State_Sunken;
            QProxyStyle::drawControl(element, &marked, painter, widget);
            return;
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }
};

} // namespace

void markMenuBarKeys(QMenuBar* bar)
{
    // Parented to the bar, so the style is deleted with it.
    auto* style = new MenuBarKeysStyle;
    style->setParent(bar);
    bar->setStyle(style);
}
