#pragma once

#include <QColor>
#include <QString>
#include <QStringList>

class QMenuBar;
class QWidget;

// How a control gets its look; each way serves its own case.
//
// - Fonts and text colours: the functions below, set on the control itself
//   (its font, its palette). A style sheet on a window is matched against
//   every control inside it each time the window opens, and keeps caches for
//   each; these cost nothing of the kind. A window of many controls (the
//   result windows) keeps its choices in one function of its own, applyLook
//   or setRole, which picks by the control's class, name or role property
//   ("link", "value", "verdict", ...) and calls these.
// - A palette set by hand: a colour these do not cover (a label's or a
//   list's background), on that one control.
// - A style sheet: what fonts and palettes cannot say (borders, rounded
//   frames through FramedGroupBox::RoundedLook, padding, a radio button's
//   indicator, the menus' font through MenuFontRule), on the control it
//   styles; or one sheet for a small window of few controls (an input or a
//   save window). Never a sheet over a window of many controls.
// - The focus: a push button a sheet colours or frames shows the style's
//   mark faintly, so its sheet adds focusFrameRule; a box of many lines
//   shows none, so it gets setTextBoxFocusFrame, and the value boxes that
//   draw their own frame paint it with paintFocusFrame; the menu bar marks
//   the title the keys are on (markMenuBarKeys).

// The colour the control's text is drawn in.
void setForeground(QWidget* w, const QColor& colour);
// Bold or not; a size in points when points > 0; underlined when asked.
void setFontLook(QWidget* w, bool bold, double points = 0, bool underline = false);
// The family and size in points of a window and everything in it.
void setWindowFont(QWidget* window, const char* family, double points);
// A read-only text box: regular type, black on white, its scroll bars in
// the colour of the window around it.
void setTextBoxLook(QWidget* box);
// The style sheet rule that marks the focused one of the push buttons the
// selectors name ("QPushButton#cmdCR"), for buttons a sheet gives a colour
// or a border of their own: the style's own mark is faint on those. A dark
// frame, plain on every colour the buttons have, drawn whenever the button
// has the focus.
QString focusFrameRule(const QStringList& selectors);
// A frame in the colour of the selection around a box of many lines while
// it has the focus: the style marks a one-line box so, but not this one.
void setTextBoxFocusFrame(QWidget* box);
// The same frame, painted over the frame of a value box that draws its own
// (TextBox, LineBox) while it has the focus; run after the frame is drawn.
void paintFocusFrame(QWidget* box);
// A menu bar that has the keys (a menu opened by its access key and closed
// with Escape) marks the title they are on as the style marks an open one;
// the style alone marks a title only while its menu is open.
void markMenuBarKeys(QMenuBar* bar);
