/*
 * Keeps a list of the keys the program has seen, so that a held key acts once, in the window its
 * press acted in. moved() rewrites that shared list from the window system's reports: a key going
 * down, the keys leaving the program, the keys coming back. judge() reads and updates the same
 * list for each press or release, in the order typed. It answers whether the key acts and whether
 * it counts as a repeat.
 */
#include "HeldKeys.h"

#include "Form.h"
#include "KeyWatch.h"

#include <QApplication>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace {

// A key without a scan code is kept under Qt's key with the top bit set, so scan code 0 with key
// 0x41 gives 0x80000041.
quint32 idOf(const platform::KeyAsked& k)
{
    return k.scanCode != 0 ? k.scanCode : quint32(k.key) | 0x80000000u;
}

} // namespace

std::vector<HeldKeys::Key>::iterator HeldKeys::find(quint32 id)
{
    return std::find_if(keys_.begin(), keys_.end(), [id](const Key& k) { return k.id == id; });
}

QWidget* actingWindow(QWindow* to)
{
    // Where Qt sends the key: a grab, a menu open, else the window's focus.
    QWidget* w = QWidget::keyboardGrabber();
    if (QWidget* popup = QApplication::activePopupWidget(); !w && popup)
        w = popup->focusWidget() ? popup->focusWidget() : popup;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (!w && top->windowHandle() == to)
            w = top->focusWidget() ? top->focusWidget() : top;
    // Climbs from the widget reached to the nearest Form or window, so a child window of the
    // document area counts as its own window.
    for (QWidget* p = w; p; p = p->parentWidget())
        if (qobject_cast<Form*>(p) || p->isWindow())
            return p;
    return nullptr;
}

platform::KeyVerdict HeldKeys::judge(const platform::KeyAsked& k, QWidget* window)
{
    const quint32 id = idOf(k);
    const auto it = find(id);
    Key* key = it != keys_.end() ? &*it : nullptr;
    const bool inItsWindow = key && key->window && key->window == window;
    const bool repeatsHere = inItsWindow && !key->passed;
    // A release of an unknown key, or of one only told down, forgets it and acts. A release marked
    // as a repeat leaves a down key down.
    if (!k.press) {
        if (!key || key->state == Key::Told) {
            if (key)
                keys_.erase(it);
            return {true, k.marked};
        }
        if (k.marked && key->state == Key::Down)
            return {repeatsHere, true};
        *key = {id, Key::Up, k.time, key->window, key->passed};
        return {inItsWindow, false};
    }
    // Where every key going down is told, a press not told of is a repeat:
    // of a key held into the program, whatever was read of the keys down.
    // Where the window system marks its repeats itself, no other press is one.
    bool repeat = presses_ == platform::KeyMove::Told || k.marked;
    if (key && presses_ != platform::KeyMove::Marked)
        repeat = key->state == Key::Down ||
                 (key->state == Key::Up && (repeat || (k.time != 0 && k.time == key->since)));
    if (repeat) {
        if (key)
            key->state = Key::Down;
        return {repeatsHere, true};
    }
    if (!key)
        key = &keys_.emplace_back();
    *key = {id, Key::Down, k.time, window, false};
    return {true, false};
}

void HeldKeys::moved(const platform::KeyMove& m)
{
    using platform::KeyMove;
    switch (m.what) {
    case KeyMove::Down: {
        auto it = find(m.scanCode);
        if (it == keys_.end())
            it = keys_.insert(keys_.end(), Key{});
        *it = {m.scanCode, Key::Told, 0, nullptr, false};
        return;
    }
    case KeyMove::KeysLeft:
        // Keys not held as the keys leave are forgotten; held ones stay, but their repeats act
        // nowhere until pressed anew.
        std::erase_if(keys_, [](const Key& k) { return k.state != Key::Down; });
        for (Key& k : keys_)
            k.passed = true;
        return;
    case KeyMove::KeysCame: {
        presses_ = m.presses;
        std::vector<Key> came;
        // With no list of keys down, keys_ ends empty. A key held here keeps its window, so its
        // release still acts there.
        for (quint32 code : m.downNow.value_or(std::vector<quint32>{})) {
            const auto it = find(code);
            const bool pressedHere = it != keys_.end() && it->state == Key::Down;
            came.push_back({code, Key::Down, 0, pressedHere ? it->window : nullptr, true});
        }
        keys_ = std::move(came);
        return;
    }
    }
}
