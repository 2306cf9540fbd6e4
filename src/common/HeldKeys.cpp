#include "HeldKeys.h"

#include "Form.h"
#include "KeyWatch.h"

#include <QKeyEvent>
#include <QWidget>

#include <algorithm>

namespace {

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

// The server's times only grow (and wrap after 49 days).
bool before(quint32 a, quint32 b)
{
    return qint32(a - b) < 0;
}

} // namespace

// One key: by its scan code where both have one, else by Qt's key.
HeldKeys::Key* HeldKeys::find(quint32 scanCode, int key)
{
    for (Key& k : keys_)
        if (scanCode != 0 && k.scanCode != 0 ? k.scanCode == scanCode : k.key == key)
            return &k;
    return nullptr;
}

void HeldKeys::moved(const platform::KeyMove& m)
{
    using platform::KeyMove;
    if (m.what == KeyMove::KeysCame) {
        hasKeys_ = true;
        return;
    }
    if (m.what == KeyMove::KeysLeft) {
        hasKeys_ = false;
        std::erase_if(keys_, [](const Key& k) { return !k.down || !k.told; });
        for (Key& k : keys_)
            if (k.acted)
                k = {k.scanCode, k.key, true, 0, true, nullptr, true};
        return;
    }
    Key* k = find(m.scanCode, 0);
    if (m.what == KeyMove::Down) {
        if (!k)
            k = &keys_.emplace_back();
        const bool heldIn = !hasKeys_ || m.time == 0;
        *k = {m.scanCode, k->key, true, heldIn ? 0 : m.time, heldIn, nullptr, true};
    } else if (k) {
        // Up: only a press that acted here has a release to judge.
        if (hasKeys_ && k->acted) {
            k->down = false;
            k->since = m.time;
        } else {
            keys_.erase(keys_.begin() + (k - keys_.data()));
        }
    }
}

// The moves run ahead of the key events they cause: a busy program reads
// every move waiting before it hands the widgets any of their events. So a
// key's state can be its next hold's while an event of the hold before is
// judged; such an event is told by its time.
bool HeldKeys::isRepeat(const Key* k, const QKeyEvent* e) const
{
    const quint32 time = quint32(e->timestamp());
    if (!k || time == 0)
        return e->isAutoRepeat();
    if (!k->down) {
        // A press of the millisecond its key came up is a repeat (no hand
        // lets go and presses again within one), sent as the key came up or
        // as a release and a press; one before it is of the hold it ended.
        return (k->acted && (k->since == time || before(time, k->since))) || e->isAutoRepeat();
    }
    if (!k->acted)
        return false; // a press the server told of: it, or (slow keys) its acceptance
    // Of a key the window system sent: no matter that Qt's own offer of a
    // shortcut for it carries no scan code.
    return e->nativeScanCode() != 0 || k->scanCode != 0 ? k->since != time : e->isAutoRepeat();
}

HeldKeys::Verdict HeldKeys::judge(QWidget* w, const QKeyEvent* e)
{
    const quint32 time = quint32(e->timestamp());
    Key* k = find(e->nativeScanCode(), e->key());
    if (k && k->scanCode == 0)
        k->scanCode = e->nativeScanCode(); // the key, as the window system knows it
    const bool inItsWindow =
        k && k->acted && k->window && (windowOf(w) == k->window || w->isAncestorOf(k->window));
    const bool release = e->type() == QEvent::KeyRelease;
    // The server told of a press after this event: this one is of a hold
    // before, which the rule did not see act.
    const bool ofAHoldBefore = k && k->down && !k->acted && time != 0 &&
                               (before(time, k->since) || (release && time == k->since));
    if (release) {
        // Half of a repeat, as Qt paired it, unless the server says the key
        // came up.
        if (e->isAutoRepeat() && !(k && (!k->down || !k->acted)))
            return {inItsWindow, true};
        if (k && !k->acted && !ofAHoldBefore)
            keys_.erase(keys_.begin() + (k - keys_.data()));
        else if (k && k->acted)
            *k = {k->scanCode, e->key(), false, time, true, k->window, k->told};
        return {!(k && k->acted) || inItsWindow, false};
    }
    if (isRepeat(k, e)) {
        // A repeat asks for no shortcut: a held key acts once.
        return {e->type() != QEvent::ShortcutOverride && inItsWindow, true};
    }
    // A fresh press: the key is down in this window from now on. The same
    // press judged again (offered to the shortcuts first, or handed up the
    // parents) keeps the window it acted in.
    const bool samePress = k && k->down && k->acted && time != 0 && k->since == time;
    if (!samePress && !ofAHoldBefore) {
        const bool told = k && k->down && k->told;
        if (!k)
            k = &keys_.emplace_back();
        const quint32 scanCode = e->nativeScanCode() != 0 ? e->nativeScanCode() : k->scanCode;
        *k = {scanCode, e->key(), true, time, true, windowOf(w), told};
    }
    return {true, false};
}

std::vector<quint32> HeldKeys::keysKept() const
{
    std::vector<quint32> codes;
    for (const Key& k : keys_)
        codes.push_back(k.scanCode);
    return codes;
}
