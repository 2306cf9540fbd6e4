#include "KeyRouter.h"

#include "X11Keys.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QWindow>
#include <private/qguiapplication_p.h>
#include <qpa/qwindowsysteminterface_p.h>

#include <deque>
#include <memory>
#include <utility>

namespace platform {

namespace {

// Hands the window system's key events on one at a time, each to the window
// where() names when Qt could not take it there, before Qt looks at them:
// only Qt's private window-system interface is handed a key between the
// window system and the window Qt would drop it for. Qt keeps the first such
// handler and ignores any other installed after it.
//
// A burst of keys is read whole; handed on as read, the keys after one that
// opens or closes a box would act while the box's code still waits, in the
// window under the box, before that code goes on. So a key waits until the
// program has done what the key before it started: until the loop that runs
// next, the main one or that of a box still open, has handled everything
// posted before it. A loop a box has just left ends without another round,
// so the key goes on only after the code that showed the box.
class KeyRouter : public QObject, public QWindowSystemEventHandler {
public:
    KeyRouter(QObject* owner, std::function<QWindow*(QWindow*)> where) : QObject(owner), where_(std::move(where))
    {
        QWindowSystemInterfacePrivate::installWindowSystemEventHandler(this);
        QCoreApplication::instance()->installEventFilter(this);
#if QT_CONFIG(xcb)
        if (x11::connection())
            x11::sendKeysOfGoneWindows(this, [this] { return where_(nullptr); });
#endif
    }
    ~KeyRouter() override { QWindowSystemInterfacePrivate::removeWindowSystemEventhandler(this); }

    bool sendEvent(QWindowSystemInterfacePrivate::WindowSystemEvent* event) override
    {
        if (event->type != QWindowSystemInterfacePrivate::Key)
            return QWindowSystemEventHandler::sendEvent(event);
        auto* key = static_cast<QWindowSystemInterfacePrivate::KeyEvent*>(event);
        if (handling_ || !waiting_.empty()) {
            waiting_.push_back({std::make_unique<QWindowSystemInterfacePrivate::KeyEvent>(*key), nullptr});
            return true;
        }
        handOn(key);
        return true;
    }

protected:
    bool event(QEvent* e) override
    {
        if (e->type() != NextKey)
            return QObject::event(e);
        handling_ = false;
        if (!waiting_.empty()) {
            const Waiting next = std::move(waiting_.front());
            waiting_.pop_front();
            if (next.key)
                handOn(next.key.get());
            else
                handOn(next.text.get());
        }
        return true;
    }

    // A character composed of several keys (a dead accent and a letter) is
    // sent as text the moment its last key is read, ahead of the keys read
    // before it: it takes its turn behind them.
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() != QEvent::InputMethod || passing_)
            return false;
        auto* text = static_cast<QInputMethodEvent*>(e);
        if (text->commitString().isEmpty() || !text->preeditString().isEmpty())
            return false;
        if (QWindowSystemInterfacePrivate::peekWindowSystemEvent(QWindowSystemInterfacePrivate::Key))
            QWindowSystemInterface::sendWindowSystemEvents(QEventLoop::AllEvents);
        if (!handling_ && waiting_.empty())
            return false;
        waiting_.push_back({nullptr, std::unique_ptr<QInputMethodEvent>(text->clone())});
        return true;
    }

private:
    static constexpr QEvent::Type NextKey = QEvent::Type(QEvent::User + 0x4b);

    struct Waiting {
        std::unique_ptr<QWindowSystemInterfacePrivate::KeyEvent> key;
        std::unique_ptr<QInputMethodEvent> text; // where there is no key
    };

    // Posted first, at the lowest priority: everything the key posts comes
    // before it.
    void handling()
    {
        handling_ = true;
        QCoreApplication::postEvent(this, new QEvent(NextKey), Qt::LowEventPriority);
    }

    void handOn(QInputMethodEvent* text)
    {
        handling();
        if (QObject* to = QGuiApplication::focusObject()) {
            const bool passing = std::exchange(passing_, true);
            QCoreApplication::sendEvent(to, text);
            passing_ = passing;
        }
    }

    void handOn(QWindowSystemInterfacePrivate::KeyEvent* key)
    {
        // A key meant for no window goes to the focus window, as Qt sends it.
        if (!key->nullWindow() && !takesKeys(key->window.data()))
            key->window = where_(key->window.data());
        handling();
        // The window system makes a window the program shows or hides
        // active only after a while; until then Qt would take no shortcut
        // of the window the key goes to (a box's Enter, a menu's Alt+F).
        // Keys come only while the program has them, so the window the
        // program gave them to is the active one.
        QWindow* to = key->window.data();
        if (QWindow* active = QGuiApplication::focusWindow(); to && active != to && !takesKeys(active)) {
            QWindowSystemInterfacePrivate::ActivatedWindowEvent activated(to, Qt::ActiveWindowFocusReason);
            QWindowSystemEventHandler::sendEvent(&activated);
        }
        QWindowSystemEventHandler::sendEvent(key);
    }

    static bool takesKeys(QWindow* w)
    {
        return w && w->isVisible() && !QGuiApplicationPrivate::instance()->isWindowBlocked(w);
    }

    std::function<QWindow*(QWindow*)> where_;
    bool handling_ = false; // a key is handed on and not yet done with
    bool passing_ = false;  // composed text handed on now
    std::deque<Waiting> waiting_;
};

} // namespace

void routeKeys(QObject* owner, std::function<QWindow*(QWindow* meantFor)> where)
{
    new KeyRouter(owner, std::move(where));
}

} // namespace platform
