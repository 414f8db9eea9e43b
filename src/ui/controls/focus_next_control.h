#pragma once
// The keyboard step of the summary pages and their dialogs: the next or previous control of a list by
// the number each control carries ("Tag"), round from the last to the first, among the controls a user
// can reach below a root.

#include <QPointer>
#include <QWidget>

#include <functional>
#include <vector>

// The Tab number of a control (0 when it has none).
int ControlTag(const QObject* Control);
void SetControlTag(QObject* Control, int Value);

// A filter: false keeps the control out of the step.
using TCheckControl = std::function<bool(QWidget* Control)>;

// Focuses the control after (Forward) or before Current; nothing when Current is not in the list or
// cannot take part itself. True when a control was focused.
bool FocusNextControlInList(bool Forward, const std::vector<QWidget*>& List, QWidget* Current,
                            const std::vector<TCheckControl>& Filters, QWidget* Root);
bool FocusNextControlInList(bool Forward, const std::vector<QPointer<QWidget>>& List, QWidget* Current,
                            const std::vector<TCheckControl>& Filters, QWidget* Root);
