#include "HeldKeys.h"

#include "Form.h"
#include "KeyboardState.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QWidget>

namespace {

// Enough for the events still on their way to a widget, even when the
// program is busy for minutes while a key repeats.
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
    // Only a server that sends a held key as presses and one release gives a
    // stream in which a release means the key is up.
    fromWindowSystem_ = platform::requestDetectableAutoRepeat() &&
                        platform::watchSentKeys(this, [this](const platform::SentKey& s) { sent(s); });
}

void HeldKeys::record(const Entry& e)
{
    stream_.push_back(e);
    if (stream_.size() > Kept)
        stream_.pop_front();
}

void HeldKeys::sent(const platform::SentKey& s)
{
    // Only keys back from another program: a move between the program's own
    // windows leaves it active, and a key held through it is still held
    // (its release may be on its way).
    if (s.kind == platform::SentKey::KeysBack) {
        if (QGuiApplication::applicationState() != Qt::ApplicationActive)
            letGoWhereUp(false);
        return;
    }
    record({s.scanCode, 0, s.time, s.kind == platform::SentKey::Press});
}

// A key let go while another program had the keys was let go there: the
// program never saw the release. Once it has the keys back, a key the
// window system says is up is up; where it cannot say (evenUnknown), a key
// is taken as let go as the keys leave.
void HeldKeys::letGoWhereUp(bool evenUnknown)
{
    std::vector<Entry> up;
    for (int i = int(stream_.size()) - 1; i >= 0; --i) {
        const Entry& s = stream_[std::size_t(i)];
        if (!s.press || lastOf(s) != i)
            continue; // a release, or not the key's last event
        const std::optional<bool> down = platform::isKeyDown(s.scanCode);
        if (down ? !*down : evenUnknown)
            up.push_back({s.scanCode, s.key, 0, false});
    }
    for (const Entry& u : up)
        record(u);
}

void HeldKeys::keysLeft()
{
    if (!fromWindowSystem_)
        letGoWhereUp(true);
}

void HeldKeys::keysBack()
{
    if (!fromWindowSystem_)
        letGoWhereUp(false);
}

// Where the widgets' events make the stream, an unmarked one joins it as it
// comes.
void HeldKeys::standIn(const QKeyEvent* e)
{
    if (fromWindowSystem_ || e->isAutoRepeat())
        return;
    const Entry s{e->nativeScanCode(), e->key(), quint32(e->timestamp()), isPress(e)};
    // The press a shortcut was offered and the press itself are one.
    const int last = lastOf(s);
    if (s.press && s.time != 0 && last >= 0 && stream_[std::size_t(last)].press &&
        stream_[std::size_t(last)].time == s.time)
        return;
    record(s);
}

// The entry of e in the stream, or -1.
int HeldKeys::find(const QKeyEvent* e) const
{
    for (int i = int(stream_.size()) - 1; i >= 0; --i) {
        const Entry& s = stream_[std::size_t(i)];
        if (s.press == isPress(e) && s.time == quint32(e->timestamp()) &&
            oneKey(s.scanCode, s.key, e->nativeScanCode(), e->key()))
            return i;
    }
    return -1;
}

// The last entry of the key before end (all: -1), or -1.
int HeldKeys::lastOf(const Entry& of, int end) const
{
    for (int j = (end < 0 ? int(stream_.size()) : end) - 1; j >= 0; --j) {
        const Entry& s = stream_[std::size_t(j)];
        if (oneKey(s.scanCode, s.key, of.scanCode, of.key))
            return j;
    }
    return -1;
}

std::optional<bool> HeldKeys::downBefore(const QKeyEvent* e) const
{
    // Where the widgets make the stream, a marked event never joins it.
    if (!fromWindowSystem_ && e->isAutoRepeat())
        return std::nullopt;
    const int i = find(e);
    if (i < 0)
        return std::nullopt;
    const int last = lastOf(stream_[std::size_t(i)], i);
    if (last < 0)
        return false;
    const Entry& l = stream_[std::size_t(last)];
    if (fromWindowSystem_ || !isPress(e))
        return l.press;
    // A press of a key still down: only an event a window system sent
    // carries a scan code, so only it can tell.
    if (l.press)
        return e->nativeScanCode() != 0;
    // The X server that cannot send presses only sends each repeat as a
    // release and a press of one time; when the press reaches the queue
    // late, the pair passes for a new press. No hand lets go and presses
    // again within the same millisecond.
    const int earlier = lastOf(l, last);
    return e->timestamp() != 0 && l.time == quint32(e->timestamp()) && earlier >= 0 &&
           stream_[std::size_t(earlier)].press;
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
    const std::optional<bool> down = downBefore(e);
    Down* d = wentDown(e);
    const bool inItsWindow = d && d->window && windowOf(w) == d->window;
    if (e->type() == QEvent::KeyRelease) {
        // A release the stream holds is the key's own; one it does not hold
        // is taken as it is marked (half of a repeat, or the key's own).
        if (!down && e->isAutoRepeat())
            return {inItsWindow, true};
        return {!down.value_or(false) || inItsWindow, false};
    }
    if (!down.value_or(e->isAutoRepeat())) {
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
