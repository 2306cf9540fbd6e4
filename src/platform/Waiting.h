#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>

namespace platform {

// Held while the program's code waits on a box, a file dialog or a modal
// window it opened: the code after it has not run yet. Taken just before the
// box opens, it remembers the window that was active and the control that
// had the focus, and hands both back once the box has closed, so the user's
// keys work there again at once.
class Waiting {
public:
    Waiting();
    ~Waiting();
    Waiting(const Waiting&) = delete;
    Waiting& operator=(const Waiting&) = delete;

    // Hands back now; the end of the wait then hands back nothing more.
    void handBack();

    // How many waits are open, one inside the other.
    static int depth();

    // Runs run, as long as owner lives, from the loop after each wait has
    // ended, once the code after it has gone on.
    static void whenEnded(QObject* owner, std::function<void()> run);

private:
    QPointer<QWidget> window_;
    QPointer<QWidget> focus_;
    bool handedBack_ = false;
};

} // namespace platform
