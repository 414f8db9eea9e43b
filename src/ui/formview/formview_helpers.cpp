/*
 * Finds where controls lie from their parent chains, trims symbols and captions, and hands the
 * freeing of form backgrounds to TFormularzPDF; the routines keep no state of their own, and those
 * taking a control accept null.
 */
#include "ui/formview/formview_helpers.h"

#include "ui/formview/formularz_pdf.h"
#include "ui/formview/widok_stron_formularzy.h"

#include <QScrollBar>
#include <QWidget>

QString RemoveLastPathPart(const QString& Text) {
    const qsizetype p = Text.lastIndexOf(u'.');
    return p < 0 ? Text : Text.left(p);
}

QString UserSymbolSuffix(const QString& Text) {
    const qsizetype p = Text.indexOf(u'_');
    if (p < 0) return {};
    const QString rest = Text.mid(p);
    return rest.size() < 2 ? QString() : rest;
}

// With Count 4, "abcdef" becomes "abcd...", so the result can be longer than the input.
QString ShortenText(const QString& Text, int Count) {
    return Count < Text.size() ? Text.left(Count) + QStringLiteral("...") : Text;
}

QWidget* ParentFormOf(QWidget* Control) {
    // The search starts at the parent, so a control that is itself a window is not its own answer.
    for (QWidget* w = Control ? Control->parentWidget() : nullptr; w; w = w->parentWidget())
        if (w->isWindow()) return w;
    return nullptr;
}

QPoint ScreenPointOf(QWidget* Control) {
    if (!Control) return {};
    QWidget* parent = Control->parentWidget();
    return parent ? parent->mapToGlobal(Control->pos()) : Control->mapToGlobal(QPoint(0, 0));
}

void GetPositionInPageView(QWidget* Control, TPositionInPageView& Result) {
    Result = TPositionInPageView();
    if (!Control) return;
    float x = float(Control->x()), y = float(Control->y());
    QWidget* p = Control->parentWidget();
    // Each position is relative to the next parent up, so the sum ends in the view's coordinates;
    // the view's own position is left out.
    for (int i = 0; i < 50 && p && !dynamic_cast<TWidokStronFormularzy*>(p); ++i, p = p->parentWidget()) {
        x += float(p->x());
        y += float(p->y());
    }
    // Stored before the view is checked: without a view the caller still gets the summed position,
    // with no scroll offset added.
    Result.X = x;
    Result.Y = y;
    auto* view = dynamic_cast<TWidokStronFormularzy*>(p);
    if (!view || !view->horizontalScrollBar() || !view->verticalScrollBar()) return;
    Result.WidokStronFormularzy = view;
    Result.HorzScrollBarMax = view->horizontalScrollBar()->maximum();
    Result.VertScrollBarMax = view->verticalScrollBar()->maximum();
    // The content moves against the scroll offset: adding it back gives the place in the content.
    Result.X += float(view->horizontalScrollBar()->value());
    Result.Y += float(view->verticalScrollBar()->value());
}

void FreeFormularzPDFList() {
    TFormularzPDF::FreeAll();
}
