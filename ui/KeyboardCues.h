#pragma once

class QWidget;

namespace kinvarlet {

// Focus frames are keyboard cues: a window shows none until the user navigates in it with the
// keyboard (Tab or Shift+Tab, the arrow and paging keys in a list, Alt, or a key that moves the
// focus, such as a shortcut), and from then on shows them for good; a mouse click does not hide
// them again. Text carets and a text field's own border are not cues.

// Whether key moves the current row or cell of a list (arrows, Home, End, PageUp, PageDown).
bool IsListNavigationKey(int key);

// Whether the window of widget shows keyboard cues.
bool KeyboardCuesShown(const QWidget* widget);

// Whether a control the program paints itself shows its focus frame: it has the focus and its
// window shows keyboard cues.
bool ShowsFocusCue(const QWidget* widget);

// Turns the cues on in the window of widget (as the keyboard would) and repaints what they change.
void ShowKeyboardCues(QWidget* widget);

// Starts watching the keyboard for the whole application; every widget that paints a focus frame
// calls it once it exists, and later calls do nothing.
void WatchKeyboardCues();

} // namespace kinvarlet
