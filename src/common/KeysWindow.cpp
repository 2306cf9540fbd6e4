/*
 * Keys go to a visible modal window, else to the first visible plain top-level window, else back
 * to meantFor.
 */
#include "KeysWindow.h"

#include <QApplication>
#include <QWidget>
#include <QWindow>

QWindow* keysWindow(QWindow* meantFor)
{
    if (QWindow* modal = QGuiApplication::modalWindow(); modal && modal->isVisible())
        return modal;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->windowType() == Qt::Window && w->isVisible() && w->windowHandle())
            return w->windowHandle();
    }
    return meantFor;
}
