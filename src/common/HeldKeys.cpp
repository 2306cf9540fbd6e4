#include "HeldKeys.h"

#include "Form.h"
#include "KeyboardState.h"

#include <QKeyEvent>
#include <QWidget>

namespace {

// Enough moves for the key events still on their way to a widget, even when
// the program is busy for minutes while keys are typed (a repeat makes no
// move).
constexpr std::size_t Kept = 4096;

// One key: by its scan code where both have one, else by its key.
bool oneKey(quint32 scanA, int keyA, quint32 scanB, int keyB)
{
    return scanA != 0 && scanB != 0 ? scanA == scanB : keyA == keyB;
}

bool isPress(const QKeyEvent* e)
{
    return e->type() != QEvent::KeyRelease; // a press or the shortcut offer of one
}

// The window a widget belongs to: the program's window that holds it (a
// child window of the document area counts as a window of its own), or else
// its top-level window (a message box, a menu).
QWidget* windowOf(QWidget* w)
{
    for (QWidget* p = w; p; p = p->parentWidget()) {
        if (qobject_cast<Form*>(p) || p->isWindow())
            return p;
    }
    return w;
}

} // namespace

HeldKeys::HeldKeys(Stream stream)
{
    if (stream == Stream::FedByHand) {
        fromWindowSystem_ = true;
        return;
    }
    // Only a server that sends a held key as presses and one release sends
    // each release the program is sent as a move too.
    fromWindowSystem_ = platform::requestDetectableAutoRepeat() &&
                        platform::watchKeyMoves(this, [this](const platform::KeyMove& m) { moved(m); });
}

void HeldKeys::record(const Move& m)
{
    moves_.push_back(m);
    if (moves_.size() > Kept)
        moves_.pop_front();
}

void HeldKeys::moved(const platform::KeyMove& m)
{
    record({m.scanCode, 0, m.time, m.down});
}

// Where the widgets' events stand in for the moves, a key down as the
// program loses the keys is let go there, as far as the program can tell.
void HeldKeys::keysLeft()
{
    if (fromWindowSystem_)
        return;
    std::vector<Move> up;
    for (int i = int(moves_.size()) - 1; i >= 0; --i) {
        const Move& m = moves_[std::size_t(i)];
        if (m.down && lastOf(m) == i)
            up.push_back({m.scanCode, m.key, 0, false});
    }
    for (const Move& u : up)
        record(u);
}

// Where the widgets' events stand in for the moves, an unmarked one joins
// them as it comes.
void HeldKeys::standIn(const QKeyEvent* e)
{
    if (fromWindowSystem_ || e->isAutoRepeat())
        return;
    const Move m{e->nativeScanCode(), e->key(), quint32(e->timestamp()), isPress(e)};
    // The press a shortcut was offered and the press itself are one.
    const int last = lastOf(m);
    if (m.down && m.time != 0 && last >= 0 && moves_[std::size_t(last)].down &&
        moves_[std::size_t(last)].time == m.time)
        return;
    record(m);
}

// The move of e itself, or -1.
int HeldKeys::find(const QKeyEvent* e) const
{
    for (int i = int(moves_.size()) - 1; i >= 0; --i) {
        const Move& m = moves_[std::size_t(i)];
        if (m.down == isPress(e) && m.time == quint32(e->timestamp()) &&
            oneKey(m.scanCode, m.key, e->nativeScanCode(), e->key()))
            return i;
    }
    return -1;
}

// The last move of the key before end (all: -1), or -1.
int HeldKeys::lastOf(const Move& of, int end) const
{
    for (int j = (end < 0 ? int(moves_.size()) : end) - 1; j >= 0; --j) {
        const Move& m = moves_[std::size_t(j)];
        if (oneKey(m.scanCode, m.key, of.scanCode, of.key))
            return j;
    }
    return -1;
}

// By the server's moves. A press the server sent with no move of its own is
// its repeat of a key held down: of the hold the key was in at that time,
// where it went down while the program was watching.
HeldKeys::Reading HeldKeys::readMoves(const QKeyEvent* e) const
{
    const int own = find(e);
    if (own >= 0) {
        if (isPress(e))
            return {false, quint32(e->timestamp())};
        const int before = lastOf(moves_[std::size_t(own)], own);
        if (before < 0 || !moves_[std::size_t(before)].down)
            return {false, std::nullopt};
        return {true, moves_[std::size_t(before)].time};
    }
    // The key's last move by the event's time: the server's times only grow.
    const quint32 time = quint32(e->timestamp());
    for (int i = int(moves_.size()) - 1; i >= 0; --i) {
        const Move& m = moves_[std::size_t(i)];
        if (m.scanCode != e->nativeScanCode() || qint32(m.time - time) > 0)
            continue;
        if (m.down)
            return {true, m.time};
        break;
    }
    return {isPress(e), std::nullopt};
}

// By the widgets' own events, where they stand in for the moves.
HeldKeys::Reading HeldKeys::readWidgets(const QKeyEvent* e) const
{
    // A marked event never joins them.
    if (e->isAutoRepeat())
        return {};
    const int i = find(e);
    if (i < 0)
        return {};
    const int last = lastOf(moves_[std::size_t(i)], i);
    if (last < 0)
        return {false, std::nullopt};
    const Move& l = moves_[std::size_t(last)];
    if (!isPress(e))
        return {l.down, std::nullopt};
    // A press of a key still down: only an event a window system sent
    // carries a scan code, so only it can tell.
    if (l.down)
        return {e->nativeScanCode() != 0, std::nullopt};
    // The X server that cannot send presses only sends each repeat as a
    // release and a press of one time; when the press reaches the queue
    // late, the pair passes for a new press. No hand lets go and presses
    // again within the same millisecond.
    const int earlier = lastOf(l, last);
    return {e->timestamp() != 0 && l.time == quint32(e->timestamp()) && earlier >= 0 &&
                moves_[std::size_t(earlier)].down,
            std::nullopt};
}

HeldKeys::Down* HeldKeys::wentDown(const QKeyEvent* e)
{
    for (Down& d : wentDown_)
        if (oneKey(d.scanCode, d.key, e->nativeScanCode(), e->key()))
            return &d;
    return nullptr;
}

HeldKeys::Verdict HeldKeys::judge(QWidget* w, const QKeyEvent* e)
{
    const bool passedUp = e->type() == last_.type && e->timestamp() == last_.time &&
                          e->nativeScanCode() == last_.scanCode && e->key() == last_.key &&
                          e->isAutoRepeat() == last_.marked && last_.to && last_.to != w && w->isAncestorOf(last_.to);
    if (!passedUp)
        last_ = {e->type(), e->timestamp(), e->nativeScanCode(), e->key(), e->isAutoRepeat(), w, judgeAnew(w, e)};
    return last_.verdict;
}

HeldKeys::Verdict HeldKeys::judgeAnew(QWidget* w, const QKeyEvent* e)
{
    standIn(e);
    // Where the moves are read, an event no window system sent has none.
    const bool byMoves = fromWindowSystem_ && e->nativeScanCode() != 0;
    const Reading r = byMoves ? readMoves(e) : fromWindowSystem_ ? Reading{} : readWidgets(e);
    Down* d = wentDown(e);
    // Where the moves tell when the key went down, only the press it went
    // down with counts: a key that went down elsewhere has no window here.
    const bool itsHold = d && (!byMoves || (r.wentDownAt && d->time == *r.wentDownAt));
    const bool inItsWindow = itsHold && d->window && windowOf(w) == d->window;
    if (e->type() == QEvent::KeyRelease) {
        // A release nothing tells of is taken as it is marked (half of a
        // repeat, or the key's own).
        if (!r.downBefore && e->isAutoRepeat())
            return {inItsWindow, true};
        return {!r.downBefore.value_or(false) || inItsWindow, false};
    }
    if (!r.downBefore.value_or(e->isAutoRepeat())) {
        // A fresh press: the key is down in this window from now on. The
        // same press judged again (offered to the shortcuts first, or handed
        // up the parents after a window opened and closed on it) keeps the
        // window it went down in.
        const quint32 time = quint32(e->timestamp());
        if (!d)
            wentDown_.push_back({e->nativeScanCode(), e->key(), time, windowOf(w)});
        else if (time == 0 || d->time != time)
            *d = {e->nativeScanCode(), e->key(), time, windowOf(w)};
        return {true, false};
    }
    // A repeat asks for no shortcut: a held key acts once.
    if (e->type() == QEvent::ShortcutOverride)
        return {false, true};
    return {inItsWindow, true};
}
