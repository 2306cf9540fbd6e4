#include "DocumentView.h"

#include "Form.h"

#include <QAction>
#include <QApplication>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPainter>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QTimer>
#include <QWindowStateChangeEvent>

#include <algorithm>
#include <optional>
#include <utility>

namespace {

constexpr Qt::WindowStates MaximisedOrMinimised = Qt::WindowMaximized | Qt::WindowMinimized;

// The state changes the area's view follows; a change of activation alone
// is none of them.
bool sizeStateChanged(Qt::WindowStates old, Qt::WindowStates now)
{
    return ((old ^ now) & MaximisedOrMinimised) != 0;
}

// How far a stretch [lo, hi] must move for [from, to] to show it whole, or
// its start where it is longer.
int shiftToShow(int lo, int hi, int from, int to)
{
    if (hi - lo > to - from || lo < from)
        return lo - from;
    if (hi > to)
        return hi - to;
    return 0;
}

// Ctrl+F4 closes the frame that has the focus as its close box does (the
// window's unload runs), as in a multiple-document frame on any desktop: the
// Close command of the frame's window menu takes the key beside the desktop's
// own (Ctrl+W on most Linux desktops). It is that menu's last command, and
// the one with the desktop's keys; a frame without a close box shows none.
// A command of its own for the key would make it mean two things where the
// desktop gives it already.
void addCloseKey(QMdiSubWindow* frame)
{
    QMenu* menu = frame->systemMenu();
    if (!menu || menu->actions().isEmpty())
        return;
    const QList<QKeySequence> standard = QKeySequence::keyBindings(QKeySequence::Close);
    QAction* close = menu->actions().constLast();
    for (QAction* a : menu->actions())
        if (!standard.isEmpty() && a->shortcuts() == standard)
            close = a;
    const QKeySequence key(Qt::CTRL | Qt::Key_F4);
    QList<QKeySequence> keys = close->shortcuts();
    if (!keys.contains(key))
        keys.prepend(key);
    close->setShortcuts(keys);
    close->setAutoRepeat(false); // a held key closes one window
}

// Moves the focus to the next (previous) tab stop along the main window's tab
// chain from a control outside the frames or from a frame's bar. A frame is
// one stop: its own controls are its business. Qt passes over every stop
// behind a frame going back, so it never reaches a second bar that way.
void tabOnFrom(QWidget* from, bool forward)
{
    for (QWidget* w = from;;) {
        w = forward ? w->nextInFocusChain() : w->previousInFocusChain();
        if (!w || w == from)
            return;
        bool inFrame = false;
        for (QWidget* p = w->parentWidget(); p && !inFrame; p = p->parentWidget())
            inFrame = qobject_cast<QMdiSubWindow*>(p) != nullptr;
        if (inFrame || w->window() != from->window() || !w->isVisible() || !w->isEnabled() ||
            (w->focusPolicy() & Qt::TabFocus) != Qt::TabFocus)
            continue;
        w->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        return;
    }
}

// Tab, or Shift+Tab as forward = false.
std::optional<bool> tabKey(const QKeyEvent* k)
{
    const Qt::KeyboardModifiers mods = k->modifiers() & ~Qt::KeypadModifier;
    if (k->key() == Qt::Key_Tab && mods == Qt::NoModifier)
        return true;
    if (k->key() == Qt::Key_Backtab || (k->key() == Qt::Key_Tab && mods == Qt::ShiftModifier))
        return false;
    return std::nullopt;
}

// A frame whose window is minimised still shows and moves the keys. Qt
// leaves them on the bar it shrinks to, unmarked, and keeps Tab inside the
// frame, where nothing is left to take it. Here the bar marks the focus as
// the launchers do (a dark frame), Enter restores the window as the bar's
// restore box does, and Tab and Shift+Tab go on along the main window's tab
// stops, which lead back to the bar.
class DocumentFrame : public QMdiSubWindow {
public:
    using QMdiSubWindow::QMdiSubWindow;

protected:
    bool event(QEvent* e) override
    {
        if (e->type() == QEvent::KeyPress && isMinimized() && minimisedKey(static_cast<QKeyEvent*>(e)))
            return true;
        return QMdiSubWindow::event(e);
    }

    void paintEvent(QPaintEvent* e) override
    {
        QMdiSubWindow::paintEvent(e);
        if (!isMinimized() || !hasFocus())
            return;
        QPainter p(this);
        p.setPen(QPen(Qt::black, 2));
        p.drawRect(QRectF(rect()).adjusted(2, 2, -2, -2));
    }

    // Qt draws nothing anew as the focus comes and goes; the mark is drawn
    // and taken away.
    void focusInEvent(QFocusEvent* e) override
    {
        QMdiSubWindow::focusInEvent(e);
        if (isMinimized())
            update();
    }
    void focusOutEvent(QFocusEvent* e) override
    {
        QMdiSubWindow::focusOutEvent(e);
        if (isMinimized())
            update();
    }

private:
    bool minimisedKey(const QKeyEvent* k)
    {
        const Qt::KeyboardModifiers mods = k->modifiers() & ~Qt::KeypadModifier;
        if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && mods == Qt::NoModifier) {
            showNormal();
            return true;
        }
        if (const std::optional<bool> forward = tabKey(k)) {
            tabOnFrom(this, *forward);
            return true;
        }
        return false;
    }
};

} // namespace

DocumentView::DocumentView(QMdiArea* area) : QObject(area), area_(area)
{
    // The reason of each focus change, seen as the control gets it; the
    // frames' changes of state, seen before the frame acts on them.
    qApp->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, &DocumentView::focusMoved);
    connect(area, &QMdiArea::subWindowActivated, this, &DocumentView::activated);
}

QMdiArea* DocumentView::area() const
{
    return area_;
}

QMdiSubWindow* DocumentView::frame(Form* window)
{
    auto* sub = new DocumentFrame(area_->viewport());
    sub->setWidget(window);
    area_->addSubWindow(sub);
    sub->setAttribute(Qt::WA_DeleteOnClose, false);
    sub->hide();
    kept_[sub].frame = sub;
    addCloseKey(sub);
    connect(sub, &QMdiSubWindow::windowStateChanged, this, [this, sub](Qt::WindowStates old, Qt::WindowStates now) {
        if (Kept* k = kept(sub))
            afterStateChange(*k, old, now);
    });
    connect(sub, &QObject::destroyed, this, [this, sub] { kept_.erase(sub); });
    connect(window, &Form::hiddenByProgram, this, [this, sub] {
        if (Kept* k = kept(sub))
            hidden(*k);
    });
    return sub;
}

DocumentView::Kept* DocumentView::kept(const QObject* frame)
{
    auto it = kept_.find(frame);
    return it == kept_.end() || !it->second.frame ? nullptr : &it->second;
}

// The frame a control lies in (not the frame itself).
DocumentView::Kept* DocumentView::keptHolding(QWidget* w)
{
    for (QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (Kept* k = kept(p))
            return k;
    return nullptr;
}

bool DocumentView::anyChanging() const
{
    for (const auto& [frame, k] : kept_)
        if (k.changing)
            return true;
    return false;
}

QPoint DocumentView::view() const
{
    return {area_->horizontalScrollBar()->value(), area_->verticalScrollBar()->value()};
}

void DocumentView::setView(QPoint view)
{
    area_->horizontalScrollBar()->setValue(view.x());
    area_->verticalScrollBar()->setValue(view.y());
}

// A window opens where a fresh start puts it: its place counts from the start
// of the area, so the view goes back there first, whatever an earlier window
// was scrolled to.
void DocumentView::aboutToShow(QMdiSubWindow* frame, bool modal)
{
    Kept* k = kept(frame);
    if (!k || !frame->isHidden())
        return;
    if (modal) {
        k->opener = area_->activeSubWindow();
        k->openerView = view();
    }
    setView({0, 0});
}

void DocumentView::show(QMdiSubWindow* frame)
{
    Kept* k = kept(frame);
    if (!k)
        return;
    // A maximised window the area restores to make way for this one leaves
    // the view to it; whatever focus the showing moves is no user's move.
    QScopedValueRollback<QPointer<QMdiSubWindow>> up(comingUp_, frame);
    QScopedValueRollback<int> quiet(quiet_, quiet_ + 1);
    // Over a maximised window a modal one opens maximised too, and the window
    // under it stays as it is, to be found so when it is gone.
    const bool overMaximised = k->opener && k->opener->isMaximized() && frame->isHidden();
    const bool keepMaximised = area_->testOption(QMdiArea::DontMaximizeSubWindowOnActivation);
    if (overMaximised)
        area_->setOption(QMdiArea::DontMaximizeSubWindowOnActivation);
    frame->show();
    if (QWidget* window = frame->widget())
        window->show();
    frame->raise();
    area_->setActiveSubWindow(frame);
    if (overMaximised) {
        area_->setOption(QMdiArea::DontMaximizeSubWindowOnActivation, keepMaximised);
        frame->showMaximized();
    }
}

// A maximised or minimised frame has its place from the area and goes back
// to the one it had when it is restored: that is where the place goes. The
// frame passes through the restored state for it, which is no change of the
// user's, and the focus that passing moves goes back.
void DocumentView::place(QMdiSubWindow* frame, const QRect& r)
{
    if (frame->isMaximized() || frame->isMinimized()) {
        if (r.width() <= 0 || r.height() <= 0)
            return;
        const Qt::WindowStates state = frame->windowState();
        {
            QScopedValueRollback<bool> placing(placing_, true);
            frame->setWindowState(state & ~MaximisedOrMinimised);
            frame->setGeometry(r);
            frame->setWindowState(state);
        }
        if (Kept* k = kept(frame))
            giveFocusBack(*k);
        return;
    }
    if (r.width() > 0 && r.height() > 0)
        frame->setGeometry(r);
    else
        frame->move(r.topLeft());
}

bool DocumentView::eventFilter(QObject* watched, QEvent* e)
{
    switch (e->type()) {
    case QEvent::FocusIn:
        focusReason_ = static_cast<QFocusEvent*>(e)->reason();
        break;
    case QEvent::WindowStateChange:
        // Sent before the frame acts on its new state.
        if (Kept* k = placing_ ? nullptr : kept(watched)) {
            const auto* change = static_cast<QWindowStateChangeEvent*>(e);
            if (!change->isOverride())
                beforeStateChange(*k, change->oldState());
        }
        break;
    case QEvent::KeyPress:
        return mainWindowTab(watched, static_cast<QKeyEvent*>(e));
    case QEvent::EnabledChange:
        if (Kept* k = kept(watched); k && k->viewOwed && k->frame->isEnabled())
            giveViewBack(*k, *k->viewOwed);
        break;
    default:
        break;
    }
    return false;
}

// Taken while the frame still lies where the user saw it: the first of the
// changes a maximise passes through. Until the change is done, the focus the
// frame moves about is not the user's.
void DocumentView::beforeStateChange(Kept& k, Qt::WindowStates old)
{
    QMdiSubWindow* frame = k.frame;
    const Qt::WindowStates now = frame->windowState();
    if (!sizeStateChanged(old, now))
        return;
    k.changing = true;
    // Should the frame not tell that it is done (it keeps quiet while its
    // style changes), the change is over once control is back in the loop.
    QTimer::singleShot(0, this, [this, frame] {
        if (Kept* k = kept(frame))
            k->changing = false;
    });
    if ((now & Qt::WindowMinimized) && !(old & Qt::WindowMinimized))
        k.maximisedView = (old & Qt::WindowMaximized) ? std::optional(view()) : std::nullopt;
    if (!k.noted && frame->isVisible() && !(old & MaximisedOrMinimised) && (now & Qt::WindowMaximized)) {
        k.viewBeforeMaximised = view();
        k.placeBeforeMaximised = frame->pos();
        k.noted = true;
    }
}

// The document area scrolls by moving its windows. A frame that is maximised
// takes the start of the area, counted from where the area is scrolled to:
// the view goes to that start, so the frame fills the area from its top.
// Restored, the frame goes back to its place as if the view had never moved,
// which the scroll since then knows nothing of; it is put there as the view
// stands now, and then the view goes back to what it showed before the
// maximise, which takes every window to where it was.
void DocumentView::afterStateChange(Kept& k, Qt::WindowStates old, Qt::WindowStates now)
{
    if (placing_ || !sizeStateChanged(old, now))
        return;
    k.changing = false;
    QMdiSubWindow* frame = k.frame;
    const bool restored = !(now & MaximisedOrMinimised);
    // Minimised from maximised, a window comes back maximised, however it is
    // brought back (Qt restores it to its normal size).
    if ((old & Qt::WindowMinimized) && restored && k.maximisedView) {
        frame->showMaximized();
        return;
    }
    // What was noted before the maximise serves until the window is restored.
    const bool noted = std::exchange(k.noted, k.noted && !restored);
    if (comingUp_ && comingUp_ != frame)
        return;
    const bool was = old & Qt::WindowMaximized, is = now & Qt::WindowMaximized;
    if (is && !was) {
        setView(std::exchange(k.maximisedView, std::nullopt).value_or(QPoint(0, 0)));
    } else if (was && !is && restored && noted) {
        frame->move(k.placeBeforeMaximised + k.viewBeforeMaximised - view());
        setView(k.viewBeforeMaximised);
    }
    giveFocusBack(k);
}

// The frame hides itself while it changes state, which hands the focus on to
// the next control, and gives it back to whatever it remembered. The user's
// control has it again. Given back so, it selects nothing: a line box selects
// its text only when a key brings the focus.
void DocumentView::giveFocusBack(Kept& k)
{
    QWidget* focus = k.focus;
    QWidget* holder = QApplication::focusWidget();
    QMdiSubWindow* frame = k.frame;
    if (!focus || focus == holder || frame->isMinimized() || !focus->isVisible() || !focus->isEnabled())
        return;
    if (holder && holder != frame && !frame->isAncestorOf(holder))
        return; // the focus is another window's
    QScopedValueRollback<int> quiet(quiet_, quiet_ + 1);
    focus->setFocus(Qt::OtherFocusReason);
}

// Hidden by the program (Hide or an unload): a modal window gives the view
// back to the window it was opened over.
void DocumentView::hidden(Kept& k)
{
    const QPointer<QMdiSubWindow> opener = std::exchange(k.opener, nullptr);
    if (opener && opener != k.frame)
        if (Kept* o = kept(opener))
            giveViewBack(*o, k.openerView);
}

// Makes the window a modal one was opened over active again and gives it the
// view it was seen at. The area counts its scroll range from the active
// window where that one is maximised, hidden or not, so the window goes
// first. One the modal wait still holds disabled cannot be made active yet:
// it gets both once it is enabled.
void DocumentView::giveViewBack(Kept& opener, QPoint view)
{
    QMdiSubWindow* frame = opener.frame;
    opener.viewOwed.reset();
    if (!frame->isVisible())
        return;
    if (!frame->isEnabled()) {
        opener.viewOwed = view;
        return;
    }
    QScopedValueRollback<int> quiet(quiet_, quiet_ + 1);
    area_->setActiveSubWindow(frame);
    setView(view);
}

void DocumentView::focusMoved(QWidget* old, QWidget* now)
{
    Kept* k = now ? keptHolding(now) : nullptr;
    if (!k)
        return;
    // Moved along while a frame changes state or is hidden: not the user's.
    if (placing_ || anyChanging() || !now->isVisible())
        return;
    // The frame hands on the focus a click on it gave it, to what it
    // remembers, which may be from before a window was open over it: the
    // user's control has it instead. (Tab and Shift+Tab pass through the
    // frame too, to its first or last control: that is the user's move.)
    const bool byTab = focusReason_ == Qt::TabFocusReason || focusReason_ == Qt::BacktabFocusReason;
    const bool handedOnByFrame = old && old == k->frame && !byTab;
    QWidget* mine = k->focus;
    if (handedOnByFrame && mine && mine != now && mine->isVisible() && mine->isEnabled() &&
        mine->focusPolicy() != Qt::NoFocus && k->frame->isAncestorOf(mine)) {
        QScopedValueRollback<int> quiet(quiet_, quiet_ + 1);
        mine->setFocus(Qt::OtherFocusReason);
        return;
    }
    const bool bring = !handedOnByFrame && quiet_ == 0 && movedByKeysOrProgram(old, now);
    k->focus = now;
    lastFocus_ = now;
    if (bring)
        bringIntoView(now);
}

// A click never moves the view, nor does a focus that comes back where it
// was (the main window active again, a menu or a list closed), nor one that
// moves along from a control that went out of sight.
bool DocumentView::movedByKeysOrProgram(QWidget* old, QWidget* now) const
{
    if (QGuiApplication::mouseButtons() != Qt::NoButton)
        return false;
    switch (focusReason_) {
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
        return !old || old->isVisible();
    case Qt::ShortcutFocusReason:
    case Qt::OtherFocusReason:
        return true;
    case Qt::ActiveWindowFocusReason:
        return now != lastFocus_;
    default:
        return false;
    }
}

// Scrolls the area just enough for the control to show whole, or its start
// where it is larger than the view.
void DocumentView::bringIntoView(QWidget* w)
{
    QWidget* viewport = area_->viewport();
    const QRect r(w->mapTo(viewport, QPoint(0, 0)), w->size());
    const QRect seen = viewport->rect();
    if (seen.contains(r))
        return;
    QScrollBar* h = area_->horizontalScrollBar();
    QScrollBar* v = area_->verticalScrollBar();
    h->setValue(h->value() + shiftToShow(r.left(), r.right(), seen.left(), seen.right()));
    v->setValue(v->value() + shiftToShow(r.top(), r.bottom(), seen.top(), seen.bottom()));
}

// Qt passes over every tab stop behind a frame going back, so Shift+Tab from
// a launcher or Exit never reaches a second bar: while a window is minimised,
// the main window's own controls move the keys along the chain here.
bool DocumentView::mainWindowTab(QObject* watched, const QKeyEvent* k)
{
    const std::optional<bool> forward = tabKey(k);
    auto* w = forward ? qobject_cast<QWidget*>(watched) : nullptr;
    if (!w || w->window() != area_->window() || kept(w) || keptHolding(w))
        return false;
    const bool anyMinimised = std::any_of(kept_.begin(), kept_.end(), [](const auto& entry) {
        return entry.second.frame && entry.second.frame->isVisible() && entry.second.frame->isMinimized();
    });
    if (!anyMinimised)
        return false;
    tabOnFrom(w, *forward);
    return true;
}

// Ctrl+Tab from a bar makes another window active; Qt leaves the keys
// nowhere when that one is minimised too. Its bar takes them.
void DocumentView::activated(QMdiSubWindow* frame)
{
    if (!frame || !frame->isMinimized() || !kept(frame))
        return;
    QWidget* holder = QApplication::focusWidget();
    if (!holder || (holder != frame && holder->isMinimized() && kept(holder)))
        frame->setFocus(Qt::OtherFocusReason);
}
