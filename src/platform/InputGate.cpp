#include "InputGate.h"

#include "KeyWatch.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QPointer>
#include <QWindow>
#include <private/qguiapplication_p.h>
#include <qpa/qwindowsysteminterface_p.h>

#include <deque>
#include <memory>
#include <utility>

namespace platform {

namespace {

using WSI = QWindowSystemInterfacePrivate;

// A step given to inTurn, queued with the window system's own events so it
// keeps its place among them. Marked as input: a loop that leaves input for
// later leaves it there too.
constexpr auto StepType = WSI::EventType(WSI::UserInputEvent | 0xfe);
struct StepEvent : WSI::WindowSystemEvent {
    explicit StepEvent(std::function<void()> s) : WindowSystemEvent(StepType), step(std::move(s)) {}
    std::function<void()> step;
};

// What passes the gate: the user's keys, pointer and close boxes.
bool gated(WSI::EventType t)
{
    return t == WSI::Key || t == WSI::Mouse || t == WSI::Wheel || t == WSI::Enter || t == WSI::Leave ||
           t == WSI::Close || t == StepType;
}

// The pointer moving: it keeps its place behind input that waits, but starts
// nothing the input after it could depend on, so it takes no turn.
bool pointerOnly(const WSI::WindowSystemEvent* e)
{
    return e->type == WSI::Enter || e->type == WSI::Leave ||
           (e->type == WSI::Mouse && static_cast<const WSI::MouseEvent*>(e)->buttonType == QEvent::MouseMove);
}

// Input the window system has queued that has not reached the gate yet.
bool inputQueued()
{
    for (auto t : {WSI::Key, WSI::Mouse, WSI::Wheel, WSI::Close, StepType})
        if (WSI::peekWindowSystemEvent(t))
            return true;
    return false;
}

// The copy the gate keeps of an event it holds back: Qt deletes its own
// once the gate has seen it.
std::unique_ptr<WSI::WindowSystemEvent> copyOf(const WSI::WindowSystemEvent* e)
{
    switch (int(e->type)) {
    case WSI::Key: return std::make_unique<WSI::KeyEvent>(*static_cast<const WSI::KeyEvent*>(e));
    case WSI::Mouse: return std::make_unique<WSI::MouseEvent>(*static_cast<const WSI::MouseEvent*>(e));
    case WSI::Wheel: return std::make_unique<WSI::WheelEvent>(*static_cast<const WSI::WheelEvent*>(e));
    case WSI::Enter: return std::make_unique<WSI::EnterEvent>(*static_cast<const WSI::EnterEvent*>(e));
    case WSI::Leave: return std::make_unique<WSI::LeaveEvent>(*static_cast<const WSI::LeaveEvent*>(e));
    case WSI::Close: return std::make_unique<WSI::CloseEvent>(*static_cast<const WSI::CloseEvent*>(e));
    case StepType: return std::make_unique<StepEvent>(*static_cast<const StepEvent*>(e));
    default: return nullptr;
    }
}

bool takesKeys(QWindow* w)
{
    return w && w->isVisible() && !QGuiApplicationPrivate::instance()->isWindowBlocked(w);
}

// Sits between the window system and Qt: only Qt's private window-system
// interface is handed input before Qt looks at it (and drops a key for a
// window that cannot take it). Qt keeps the first such handler.
class InputGate : public QObject, public QWindowSystemEventHandler {
public:
    InputGate(QObject* owner, std::function<KeyVerdict(const KeyAsked&)> judge,
              std::function<QWindow*(QWindow*)> keysWindow)
        : QObject(owner), judge_(std::move(judge)), keysWindow_(std::move(keysWindow))
    {
        WSI::installWindowSystemEventHandler(this);
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~InputGate() override { WSI::removeWindowSystemEventhandler(this); }

    bool sendEvent(WSI::WindowSystemEvent* e) override
    {
        if (!gated(e->type))
            return QWindowSystemEventHandler::sendEvent(e);
        if (e->type == WSI::Key)
            keyArrived();
        if (waiting_.empty() && (!busy_ || pointerOnly(e)))
            return handOn(e);
        waiting_.push_back(copyOf(e));
        return true;
    }

    void inTurn(std::function<void()> step)
    {
        if (nothingWaits()) {
            step();
            return;
        }
        WSI::windowSystemEventQueue.append(new StepEvent(std::move(step)));
        if (QAbstractEventDispatcher* d = QAbstractEventDispatcher::instance())
            d->wakeUp();
    }

    QWindow* keysWindow(QWindow* meantFor) const { return keysWindow_(meantFor); }
    quint32 time() const { return time_; }

protected:
    bool event(QEvent* e) override
    {
        if (e->type() != TurnEnds)
            return QObject::event(e);
        busy_ = false;
        while (!busy_ && !waiting_.empty()) {
            const std::unique_ptr<WSI::WindowSystemEvent> next = std::move(waiting_.front());
            waiting_.pop_front();
            handOn(next.get());
        }
        return true;
    }

    // A character composed of several keys (a dead accent and a letter) is
    // sent as text the moment its last key is read, ahead of the input read
    // before it: it takes its turn behind that.
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() != QEvent::InputMethod || passing_)
            return false;
        auto* text = static_cast<QInputMethodEvent*>(e);
        if (text->commitString().isEmpty() || !text->preeditString().isEmpty())
            return false;
        if (nothingWaits())
            return false;
        inTurn([this, copy = std::shared_ptr<QInputMethodEvent>(text->clone())] {
            if (QObject* to = QGuiApplication::focusObject()) {
                passing_ = true;
                QCoreApplication::sendEvent(to, copy.get());
                passing_ = false;
            }
        });
        return true;
    }

private:
    static constexpr QEvent::Type TurnEnds = QEvent::Type(QEvent::User + 0x4b);

    // No input has a turn or waits for one, here or in Qt's queue.
    bool nothingWaits() const { return !busy_ && waiting_.empty() && !inputQueued(); }

    bool handOn(WSI::WindowSystemEvent* e)
    {
        if (pointerOnly(e))
            return QWindowSystemEventHandler::sendEvent(e);
        // Posted first, at the lowest priority: everything the input posts
        // is handled before its turn ends.
        busy_ = true;
        QCoreApplication::postEvent(this, new QEvent(TurnEnds), Qt::LowEventPriority);
        if (e->type == StepType) {
            static_cast<StepEvent*>(e)->step();
            return true;
        }
        if (e->type != WSI::Close)
            time_ = quint32(static_cast<const WSI::UserEvent*>(e)->timestamp);
        if (e->type == WSI::Key && !handOnKey(static_cast<WSI::KeyEvent*>(e)))
            return true;
        return QWindowSystemEventHandler::sendEvent(e);
    }

    // False where the key goes nowhere.
    bool handOnKey(WSI::KeyEvent* key)
    {
        // A key for a window that cannot take it goes where keysWindow_ names;
        // one meant for no window goes to the focus window, as Qt sends it.
        if (!key->nullWindow() && !takesKeys(key->window.data()))
            key->window = keysWindow_(key->window.data());
        QWindow* to = key->nullWindow() ? QGuiApplication::focusWindow() : key->window.data();
        if (!to)
            return false;
        // The window system makes a window the program shows or hides active
        // only after a while; until then Qt would take no shortcut of the
        // window the key goes to (a box's Enter, a menu's Alt+F). While the
        // keys are the program's, the window it gave them to is the active
        // one; once the user has left, the key acts where it was going and
        // the program stays inactive.
        QWindow* active = QGuiApplication::focusWindow();
        if (active != to && !takesKeys(active) && keysHere()) {
            WSI::ActivatedWindowEvent activated(to, Qt::ActiveWindowFocusReason);
            QWindowSystemEventHandler::sendEvent(&activated);
        }
        const KeyVerdict v = judge_({key->keyType == QEvent::KeyPress, key->nativeScanCode, key->key,
                                     quint32(key->timestamp), key->repeat, to});
        key->repeat = v.repeat;
        return v.acts;
    }

    std::function<KeyVerdict(const KeyAsked&)> judge_;
    std::function<QWindow*(QWindow*)> keysWindow_;
    bool busy_ = false;    // input is handed on and its turn has not ended
    bool passing_ = false; // composed text handed on now
    quint32 time_ = 0;     // of the input handed on last
    std::deque<std::unique_ptr<WSI::WindowSystemEvent>> waiting_;
};

QPointer<InputGate> gate;

} // namespace

void installInputGate(QObject* owner, std::function<KeyVerdict(const KeyAsked&)> judge,
                      std::function<QWindow*(QWindow*)> keysWindow)
{
    if (!gate)
        gate = new InputGate(owner, std::move(judge), std::move(keysWindow));
}

void inTurn(std::function<void()> step)
{
    if (gate)
        gate->inTurn(std::move(step));
    else
        step();
}

QWindow* keysWindow(QWindow* meantFor)
{
    return gate ? gate->keysWindow(meantFor) : meantFor;
}

quint32 inputTime()
{
    return gate ? gate->time() : 0;
}

} // namespace platform
