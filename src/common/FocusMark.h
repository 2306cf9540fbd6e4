#pragma once

// The focus is marked in every window whenever it has the keys, however the
// focus got where it is. The styles draw the mark of most controls only
// after the focus has once been moved by the keyboard in that window; this
// filter counts every window as such from its first focus on.
void InstallFocusMarks();
