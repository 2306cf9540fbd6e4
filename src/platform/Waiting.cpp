#include "Waiting.h"

#include <QApplication>

#include <utility>
#include <vector>

namespace platform {

namespace {
int open = 0;
std::vector<std::pair<QPointer<QObject>, std::function<void()>>> watchers;
} // namespace

Waiting::Waiting() : window_(QApplication::activeWindow()), focus_(QApplication::focusWidget())
{
    ++open;
}

Waiting::~Waiting()
{
    handBack();
    --open;
    std::erase_if(watchers, [](const auto& w) { return !w.first; });
    for (const auto& [owner, run] : watchers)
        QMetaObject::invokeMethod(owner, run, Qt::QueuedConnection);
}

void Waiting::handBack()
{
    if (std::exchange(handedBack_, true))
        return;
    // A window that went away meanwhile (unloaded, hidden) gets nothing.
    if (window_ && window_->isVisible() && window_->isEnabled())
        window_->activateWindow();
    if (focus_ && focus_->isVisible() && focus_->isEnabled() && focus_->window() == window_)
        focus_->setFocus(Qt::ActiveWindowFocusReason);
}

int Waiting::depth()
{
    return open;
}

void Waiting::whenEnded(QObject* owner, std::function<void()> run)
{
    watchers.emplace_back(owner, std::move(run));
}

} // namespace platform
