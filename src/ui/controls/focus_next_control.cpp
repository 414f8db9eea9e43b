/*
 * Picks the next or previous control by its tag and gives it the keyboard focus. The list is first
 * narrowed to candidates that accept focus, are reachable below Root and pass the filters. The
 * smallest positive tag distance from Current then wins, and when there is none the step wraps to
 * the other end. The QPointer version drops widgets that are already deleted and hands over to the
 * plain one.
 */
#include "ui/controls/focus_next_control.h"

#include <algorithm>
#include <limits>

namespace focus_next_control {

constexpr char TagProperty[] = "Tag";
constexpr int TagDistanceLimit = 999999;

// Enabled and visible up to and including Root; a chain that ends before Root fails.
bool ReachableBelow(QWidget* Control, QWidget* Root) {
    for (QWidget* w = Control; w; w = w->parentWidget()) {
        if (!w->isEnabled() || w->isHidden()) return false;
        if (w == Root) return true;
    }
    // A null Root is never met on the way up, so no control qualifies then.
    return false;
}

bool Candidate(QWidget* Control, const std::vector<TCheckControl>& Filters, QWidget* Root) {
    if (!Control || Control->focusPolicy() == Qt::NoFocus || !ReachableBelow(Control, Root)) return false;
    for (const TCheckControl& f : Filters)
        if (f && !f(Control)) return false;
    return true;
}

} // namespace focus_next_control

int ControlTag(const QObject* Control) {
    return Control ? Control->property(focus_next_control::TagProperty).toInt() : 0;
}

void SetControlTag(QObject* Control, int Value) {
    if (Control) Control->setProperty(focus_next_control::TagProperty, Value);
}

bool FocusNextControlInList(bool Forward, const std::vector<QWidget*>& List, QWidget* Current,
                            const std::vector<TCheckControl>& Filters, QWidget* Root) {
    using namespace focus_next_control;
    if (!Current || std::find(List.begin(), List.end(), Current) == List.end()) return false;
    std::vector<QWidget*> candidates;
    for (QWidget* w : List)
        if (Candidate(w, Filters, Root)) candidates.push_back(w);
    // Past this check Current is itself a candidate, so the list is not empty and back() below is
    // valid.
    if (std::find(candidates.begin(), candidates.end(), Current) == candidates.end()) return false;
    const int tag = ControlTag(Current);
    QWidget* chosen = nullptr;
    int best = std::numeric_limits<int>::max();
    for (QWidget* w : candidates) {
        // With tags 1, 2 and 5 and Current at 2, a forward step gives -1, 0 and 3, so 5 is chosen;
        // from 5 nothing is positive and the step wraps to 1. Of equal distances the first in the
        // list wins.
        const int d = Forward ? ControlTag(w) - tag : tag - ControlTag(w);
        if (d > 0 && d < TagDistanceLimit && d < best) {
            best = d;
            chosen = w;
        }
    }
    if (!chosen && Forward) {
        for (QWidget* w : candidates)
            if (!chosen || ControlTag(w) < ControlTag(chosen)) chosen = w;
    } else if (!chosen) {
        // The last one held first, then one from the first on only when its number is strictly greater.
        chosen = candidates.back();
        // With tags 3, 7 and 7, a backward step from 3 lands on the last 7.
        for (QWidget* w : candidates)
            if (ControlTag(w) > ControlTag(chosen)) chosen = w;
    }
    if (!chosen) return false;
    chosen->setFocus(Forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

bool FocusNextControlInList(bool Forward, const std::vector<QPointer<QWidget>>& List, QWidget* Current,
                            const std::vector<TCheckControl>& Filters, QWidget* Root) {
    std::vector<QWidget*> plain;
    plain.reserve(List.size());
    for (const QPointer<QWidget>& w : List)
        if (w) plain.push_back(w);
    return FocusNextControlInList(Forward, plain, Current, Filters, Root);
}
