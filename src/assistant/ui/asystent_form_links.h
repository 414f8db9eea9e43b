#pragma once
// The assistant's own labels in a Designer form: such a label draws its text itself and has no Qt
// property for it, so the form carries the text (and whether it is bold) as designed properties that the
// frame hands over once the form is set up.

class QWidget;

void ApplyDesignedLinkTexts(QWidget* Root);
