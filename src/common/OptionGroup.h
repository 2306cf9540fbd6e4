#pragma once

#include <initializer_list>

class QRadioButton;

// Tab and Shift+Tab enter a group of options on the chosen one, as desktops
// do; the arrow keys move the choice inside the group. Only the chosen
// option is a tab stop; while none is chosen, every one is.
void tabEntersOnChosen(std::initializer_list<QRadioButton*> group);
