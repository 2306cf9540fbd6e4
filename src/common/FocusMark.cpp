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
        if (e->type() == QEvent::FocusIn && o->isWidgetType()) {
            QWidget* top = static_cast<QWidget*>(o)->window();
            if (!top->testAttribute(Qt::WA_KeyboardFocusChange))
                top->setAttribute(Qt::WA_KeyboardFocusChange);
        }
        return false;
    }
};

} // namespace

void InstallFocusMarks()
{
    installApplicationFilter<FocusMarks>();
}
