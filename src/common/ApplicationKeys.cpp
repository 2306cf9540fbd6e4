#include "ApplicationKeys.h"

#include "ApplicationFilter.h"
#include "HeldKeys.h"
#include "InputGate.h"
#include "KeyWatch.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QPushButton>
#include <QShortcutEvent>
#include <QWindow>

#include <algorithm>

namespace {

bool isEnter(const QKeyEvent* e)
{
    return e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
}

QWindow* keysWindow(QWindow* meantFor)
{
    if (QWindow* modal = QGuiApplication::modalWindow(); modal && modal->isVisible())
        return modal;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->windowType() == Qt::Window && w->isVisible() && w->windowHandle())
            return w->windowHandle();
    return meantFor;
}

class ApplicationKeys : public QObject {
public:
    ApplicationKeys()
    {
        platform::installInputGate(
            this, [this](const platform::KeyAsked& k) { return held_.judge(k, actingWindow(k.to)); }, keysWindow);
        platform::watchKeys(this, [this](const platform::KeyMove& m) { held_.moved(m); });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (type == QEvent::Shortcut)
            return clickAtOnce(watched, static_cast<QShortcutEvent*>(event));
        if (type != QEvent::KeyPress && type != QEvent::ShortcutOverride)
            return false;
        auto* e = static_cast<QKeyEvent*>(event);
        // A repeat asks for no shortcut: the widget takes it as a key.
        if (type == QEvent::ShortcutOverride) {
            if (e->isAutoRepeat())
                e->accept();
            return e->isAutoRepeat();
        }
        if (!watched->isWidgetType())
            return false;
        auto* w = static_cast<QWidget*>(watched);
        if (auto* button = qobject_cast<QPushButton*>(w))
            return pressButton(button, e);
        // A dialog presses its default button on Enter from any of its boxes.
        if (e->isAutoRepeat() && isEnter(e) && qobject_cast<QDialog*>(w))
            return true;
        return isCommandChordInTextBox(w, e);
    }

private:
    // Alt or Meta with a key no shortcut took is a command, not typing: in
    // a text box (a widget that takes typed text) it types nothing and, in
    // a filtered box, is no refused character. Only the editing codes go
    // through (Alt+Backspace undoes). AltGr is no Alt here: the platform
    // reports it as a group switch, so the characters it types still come.
    static bool isCommandChordInTextBox(const QWidget* w, const QKeyEvent* e)
    {
        if (!(e->modifiers() & (Qt::AltModifier | Qt::MetaModifier)) || !w->testAttribute(Qt::WA_InputMethodEnabled))
            return false;
        const QString text = e->text();
        return std::any_of(text.begin(), text.end(), [](QChar c) { return c.unicode() != 8 && c.unicode() != 127; });
    }

    // A button's access key clicks it at once, not a moment later as Qt
    // draws it: the keys typed after it must find what the click left (a box
    // it opened, the focus it moved), and nothing may click a window after
    // it has closed.
    static bool clickAtOnce(QObject* watched, const QShortcutEvent* e)
    {
        auto* button = qobject_cast<QAbstractButton*>(watched);
        if (!button || e->isAmbiguous())
            return false;
        if (button->isEnabled()) {
            if (button->isCheckable() && (button->focusPolicy() & Qt::ClickFocus))
                button->setFocus(Qt::ShortcutFocusReason);
            button->click();
        }
        return true;
    }

    static bool pressButton(QPushButton* button, const QKeyEvent* e)
    {
        if (!isEnter(e))
            return false;
        // A held Enter presses a button once, a dialog's buttons too.
        if (e->isAutoRepeat())
            return true;
        if ((e->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        // A dialog's buttons and a default button take Enter themselves.
        if (button->autoDefault() || button->isDefault())
            return false;
        button->click();
        return true;
    }

    HeldKeys held_;
};

} // namespace

void InstallApplicationKeys()
{
    installApplicationFilter<ApplicationKeys>();
}
