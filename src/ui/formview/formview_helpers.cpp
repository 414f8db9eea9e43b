#include "ui/formview/formview_helpers.h"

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

QString ShortenText(const QString& Text, int Count) {
    return Count < Text.size() ? Text.left(Count) + QStringLiteral("...") : Text;
}

QWidget* ParentFormOf(QWidget* Control) {
    for (QWidget* w = Control ? Control->parentWidget() : nullptr; w; w = w->parentWidget())
        if (w->isWindow()) return w;
    return nullptr;
}

QPoint ScreenPointOf(QWidget* Control) {
    if (!Control) return {};
    QWidget* parent = Control->parentWidget();
    return parent ? parent->mapToGlobal(Control->pos()) : Control->mapToGlobal(QPoint(0, 0));
}
