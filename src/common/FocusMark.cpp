#include "FocusMark.h"

#include "ApplicationFilter.h"

#include <QEvent>
#include <QWidget>

namespace {

class FocusMarks : public QObject {
protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        // Set before the control handles its focus and repaints.
        if (e->type() == QEvent::FocusIn && o->isWidgetType())
            static_cast<QWidget*>(o)->window()->setAttribute(Qt::WA_KeyboardFocusChange);
        return false;
    }
};

} // namespace

void InstallFocusMarks()
{
    installApplicationFilter<FocusMarks>();
}
