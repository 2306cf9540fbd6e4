#include "OptionGroup.h"

#include <QEvent>
#include <QList>
#include <QPointer>
#include <QRadioButton>

namespace {

class ChosenOptionStop : public QObject {
public:
    ChosenOptionStop(std::initializer_list<QRadioButton*> group, QObject* parent)
        : QObject(parent), group_(group.begin(), group.end())
    {
        for (QRadioButton* o : group) {
            connect(o, &QRadioButton::toggled, this, [this] { follow(); });
            o->installEventFilter(this);
        }
        follow();
    }

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        // A button takes the tab stop when it gets the focus, chosen or not
        // (a press let go off it chooses nothing): leaving, it hands it back.
        if (e->type() == QEvent::FocusOut)
            follow();
        return false;
    }

private:
    void follow()
    {
        bool anyChosen = false;
        for (const auto& o : group_)
            anyChosen = anyChosen || (o && o->isChecked());
        for (const auto& o : group_)
            if (o)
                o->setFocusPolicy(!anyChosen || o->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
    }

    QList<QPointer<QRadioButton>> group_;
};

} // namespace

void tabEntersOnChosen(std::initializer_list<QRadioButton*> group)
{
    if (group.size() > 0)
        new ChosenOptionStop(group, *group.begin());
}
