#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>

#include <map>
#include <optional>

class Form;
class QKeyEvent;
class QMdiArea;
class QMdiSubWindow;

// What the main window's document area shows, kept in one place. The main
// window makes one for its area (forms::setDocumentView), and it frames every
// child window. The area scrolls by moving its windows; this keeps, for each
// frame:
// - the view across a maximise and a restore: maximised, a window fills the
//   area from its top; restored, the area shows what it showed before, both
//   ways, and the window is back in its place;
// - the focus: the control the user last had the focus in keeps it through a
//   maximise, a restore and a click on the frame, whatever the frame itself
//   remembered from a window that was open over it;
// - a modal child's opener: the window it was opened over and the view that
//   one was seen at, given back once, as soon as the opener can take it.
// A focus moved by the keyboard (Tab, Shift+Tab, an access key) or by the
// program (a box a message sends the user back to) to a control outside the
// view scrolls the area just enough to show it, as a scroll area does
// (QScrollArea::ensureWidgetVisible); a click never moves the view.
// Ctrl+F4 closes the child window that has the focus as its close box does.
// A minimised window leaves the keys on the bar it shrinks to, marked there:
// Enter brings it back as the bar's restore box does, in the state it had
// (maximised, at its view, too), and Tab and Shift+Tab go on along the main
// window's tab stops (the launchers, Exit, every bar, one order both ways),
// which lead back to the bar. A bar made active by Ctrl+Tab takes the keys.
class DocumentView : public QObject {
    Q_OBJECT
public:
    // Made a child of the area, so it goes with it.
    explicit DocumentView(QMdiArea* area);

    QMdiArea* area() const;

    // A frame in the area for the window, hidden, kept from now on.
    QMdiSubWindow* frame(Form* window);

    // Before a hidden frame is placed to be shown: its place counts from the
    // start of the area, so the view goes there. A modal one notes the active
    // window and its view, to give back when it goes.
    void aboutToShow(QMdiSubWindow* frame, bool modal);
    // Shows the frame active, above the others. A modal one over a maximised
    // window opens maximised, and that one stays maximised under it.
    void show(QMdiSubWindow* frame);
    // Puts the frame at a place in the area's view; a maximised or minimised
    // frame goes there when it is restored.
    void place(QMdiSubWindow* frame, const QRect& r);

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    struct Kept {
        QPointer<QMdiSubWindow> frame;
        QPointer<QWidget> focus;         // the control the user last had the focus in
        bool changing = false;           // between the two halves of a change of state
        bool noted = false;              // taken before a maximise, until the restore:
        QPoint viewBeforeMaximised;      //   the area's scroll values
        QPoint placeBeforeMaximised;     //   the frame's place in the area's view
        QPointer<QMdiSubWindow> opener;  // a modal one: the window it was opened over
        QPoint openerView;               //   and the scroll values it was seen at
        std::optional<QPoint> viewOwed;  // an opener's view, owed until it is enabled
        std::optional<QPoint> maximisedView; // minimised from maximised: the view it comes back to
    };

    Kept* kept(const QObject* frame);
    Kept* keptHolding(QWidget* w);
    bool anyChanging() const;
    QPoint view() const;
    void setView(QPoint view);
    void beforeStateChange(Kept& k, Qt::WindowStates old);
    void afterStateChange(Kept& k, Qt::WindowStates old, Qt::WindowStates now);
    void giveFocusBack(Kept& k);
    void hidden(Kept& k);
    void giveViewBack(Kept& opener, QPoint view);
    void focusMoved(QWidget* old, QWidget* now);
    bool movedByKeysOrProgram(QWidget* old, QWidget* now) const;
    void bringIntoView(QWidget* w);
    bool mainWindowTab(QObject* watched, const QKeyEvent* k);
    void activated(QMdiSubWindow* frame);

    QPointer<QMdiArea> area_;
    std::map<const QObject*, Kept> kept_; // by frame; a node stays where it is
    QPointer<QMdiSubWindow> comingUp_; // the frame show() is bringing up
    int quiet_ = 0;     // the area itself moves the focus or the view: nothing is the user's
    bool placing_ = false; // place() passes a frame through the restored state
    Qt::FocusReason focusReason_ = Qt::OtherFocusReason; // of the focus change under way
    QPointer<QWidget> lastFocus_; // the last control in the area that had the focus
};
