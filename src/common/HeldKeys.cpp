#include "HeldKeys.h"

#include "Form.h"
#include "KeyboardState.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QWidget>

namespace {

// Enough for the events that may still be on their way to a widget.
constexpr std::size_t Kept = 256;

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

HeldKeys::HeldKeys()
{
    // Only a server that sends a held key as presses and one release gives a
    // stream in which a release means the key is up.
    fromWindowSystem_ = platform::requestDetectableAutoRepeat() &&
                        platform::watchSentKeys(this, [this](const platform::SentKey& s) { sent(s); });
}

void HeldKeys::record(const Sent& s)
{
    sent_.push_back(s);
    if (sent_.size() > Kept)
        sent_.pop_front();
}

void HeldKeys::sent(const platform::SentKey& s)
{
    // Only keys back from another program: a move between the program's own
    // windows leaves it active, and a key held through it is still held
    // (its release may be on its way).
    if (s.kind == platform::SentKey::KeysBack) {
        if (QGuiApplication::applicationState() != Qt::ApplicationActive)
            letGoWhereUp(false);
    } else
        record({s.scanCode, 0, s.time, s.kind == platform::SentKey::Press});
}

// A key let go while another program had the keys was let go there: the
// program never saw the release. Once it has the keys back, a key the
// window system says is up is up; where it cannot say (evenUnknown), a key
// is taken as let go as the keys leave.
void HeldKeys::letGoWhereUp(bool evenUnknown)
{
    std::vector<Sent> up;
    for (int i = int(sent_.size()) - 1; i >= 0; --i) {
        const Sent& s = sent_[std::size_t(i)];
        if (!s.press || lastOf(s) != i)
            continue; // a release, or not the key's last event
        const std::optional<bool> down = platform::isKeyDown(s.scanCode);
        if (down ? !*down : evenUnknown)
            up.push_back({s.scanCode, s.key, 0, false});
    }
    for (const Sent& u : up)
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

int HeldKeys::find(const QKeyEvent* e) const
{
    for (int i = int(sent_.size()) - 1; i >= 0; --i) {
        const Sent& s = sent_[std::size_t(i)];
        if (s.press == isPress(e) && s.time == quint32(e->timestamp()) &&
            oneKey(s.scanCode, s.key, e->nativeScanCode(), e->key()))
            return i;
    }
    return -1;
}

// Where the widgets' events stand in for the stream, an unmarked one joins
// it as it comes.
void HeldKeys::standIn(const QKeyEvent* e)
{
    if (fromWindowSystem_ || e->isAutoRepeat())
        return;
    const Sent s{e->nativeScanCode(), e->key(), quint32(e->timestamp()), isPress(e)};
    // The press a shortcut was offered and the press itself are one.
    const int last = lastOf(s);
    if (s.press && s.time != 0 && last >= 0 && sent_[std::size_t(last)].press && sent_[std::size_t(last)].time == s.time)
        return;
    record(s);
}

int HeldKeys::lastOf(const Sent& of, int end) const
{
    for (int j = (end < 0 ? int(sent_.size()) : end) - 1; j >= 0; --j) {
        const Sent& s = sent_[std::size_t(j)];
        if (oneKey(s.scanCode, s.key, of.scanCode, of.key))
            return j;
    }
    return -1;
}

// Whether an unmarked press is a repeat, by the last event of its key before
// it.
bool HeldKeys::isRepeat(const Sent& e, int last) const
{
    if (last < 0)
        return false;
    const Sent& l = sent_[std::size_t(last)];
    if (fromWindowSystem_)
        return l.press;
    // A key still down: only the window system's own events carry a scan
    // code, so only they can tell it.
    if (l.press)
        return e.scanCode != 0;
    // The X server that cannot send presses only sends each repeat as a
    // release and a press of one time; when the press reaches the queue
    // late, the pair passes for a new press. No hand lets go and presses
    // again within the same millisecond.
    const int earlier = lastOf(l, last);
    return e.time != 0 && l.time == e.time && earlier >= 0 && sent_[std::size_t(earlier)].press;
}

QPointer<QWidget>* HeldKeys::wentDownIn(const QKeyEvent* e)
{
    for (Down& d : wentDown_)
        if (oneKey(d.scanCode, d.key, e->nativeScanCode(), e->key()))
            return &d.window;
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
    // The stream knows an event it holds; one it does not (the widgets' own
    // marked repeats where they stand in, an event no window system sent)
    // is taken as it is marked.
    const int i = fromWindowSystem_ || !e->isAutoRepeat() ? find(e) : -1;
    const int last = i < 0 ? -1 : lastOf(sent_[std::size_t(i)], i);
    QPointer<QWidget>* downIn = wentDownIn(e);
    const Verdict inItsWindow{downIn && *downIn && windowOf(w) == *downIn, true};
    if (e->type() == QEvent::KeyRelease) {
        // The stream has no released repeats: a release in it is the key's.
        if (i < 0)
            return e->isAutoRepeat() ? inItsWindow : Verdict{true, false};
        const bool wasDown = last >= 0 && sent_[std::size_t(last)].press;
        return {!wasDown || inItsWindow.acts, false};
    }
    const bool repeat = i < 0 ? e->isAutoRepeat() : isRepeat(sent_[std::size_t(i)], last);
    if (!repeat) {
        if (downIn)
            *downIn = windowOf(w);
        else
            wentDown_.push_back({e->nativeScanCode(), e->key(), windowOf(w)});
        return {true, false};
    }
    // A repeat asks for no shortcut: a held key acts once.
    if (e->type() == QEvent::ShortcutOverride)
        return {false, true};
    return inItsWindow;
}
