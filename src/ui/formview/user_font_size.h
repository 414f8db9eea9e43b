#pragma once
// Keeps the fonts of a control tree at their designed size whatever the user's font size factor.

class QWidget;

// The program's labels, check boxes and speed buttons of the tree.
void ApplyUserFontSize(QWidget* Control);
// The program's labels of the tree, and its check boxes when asked.
void ApplyUserFontSizeEx(QWidget* Control, bool WithCheckBoxes);
