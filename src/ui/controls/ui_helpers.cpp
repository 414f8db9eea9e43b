/*
 * Holds stateless helpers for the controls: string lists, number and transform parsing, questions
 * about a widget's window, and the underlined shortcut letter. The letter has two routes that meet
 * in SetUnderlinedChar: DrawTextWithShortcut takes the index from ShortcutCharIndex and paints a
 * temporary layout, while UnderlineTextChar changes the lasting layout of a text shape and asks
 * for a repaint.
 */
#include "ui/controls/ui_helpers.h"

#include "base/exception.h"
#include "calc/framework/text_values.h"
#include "ui/controls/uiplatform.h"

#include <QCursor>
#include <QKeySequence>
#include <QLocale>
#include <QPainter>
#include <QTextLayout>
#include <QWidget>

void StringArrayAdd(QStringList& Items, const QString& Text) {
    Items.append(Text);
}

void StringArrayAddUnique(QStringList& Items, const QString& Text) {
    // The match is exact, so "abc" and "ABC" are both kept, unlike in StringArrayContainsText,
    // which ignores case.
    if (!Items.contains(Text, Qt::CaseSensitive)) Items.append(Text);
}

bool StringArrayContainsText(const QStringList& Items, const QString& Text) {
    const QString u = QLocale().toUpper(Text);
    for (const QString& s : Items)
        if (QLocale().toUpper(s) == u) return true;
    return false;
}

double StrToFloatCommaOrPoint(const QString& Text) {
    double v = 0;
    if (TryReadPlainNumberText(Text, v)) return v;
    throw ERycoError(QStringLiteral("'%1' nie jest poprawną wartością zmiennoprzecinkową").arg(Text));
}

void ParseSVGTransform(const QString& Text, QTransform& Matrix) {
    const qsizetype open = Text.indexOf(u'(');
    const QString name = Text.left(open < 0 ? Text.size() : open).trimmed().toUpper();
    QString rest = open < 0 ? QString() : Text.mid(open + 1);
    rest.remove(u')');
    // Commas and spaces both separate arguments: "translate(10 20)" gives 10 and 20. A comma thus
    // cannot serve as a decimal sign here; "1,5" reads as 1 and 5.
    rest.replace(u' ', u',');
    std::vector<double> n;
    for (const QString& piece : rest.split(u',', Qt::SkipEmptyParts))
        n.push_back(StrToFloatCommaOrPoint(piece));
    if (name == QLatin1String("MATRIX")) {
        if (n.size() < 6) throw ERycoError(QStringLiteral("Niepoprawne przekształcenie: ") + Text);
        // The old Matrix is replaced, not multiplied. The last two numbers are the shift and go
        // into the third row.
        Matrix = QTransform(n[0], n[1], 0, n[2], n[3], 0, n[4], n[5], 1);
    } else if (name == QLatin1String("TRANSLATE") && !n.empty()) {
        Matrix = QTransform(1, 0, 0, 0, 1, 0, n[0], n.size() >= 2 ? n[1] : 0, 1);
    } else if (name == QLatin1String("SCALE") && !n.empty()) {
        // One number scales both axes: "scale(2)" gives 2 and 2, whereas a single translate number
        // leaves y at 0.
        Matrix = QTransform(n[0], 0, 0, 0, n.size() >= 2 ? n[1] : n[0], 0, 0, 0, 1);
    }
}

QWidget* FindParentCommonForm(QObject* Object) {
    for (QObject* o = Object; o; o = o->parent())
        if (auto* w = qobject_cast<QWidget*>(o); w && w->isWindow()) return w;
    return nullptr;
}

bool IsMouseOverControl(QWidget* Control) {
    if (!Control || !FindParentCommonForm(Control)) return false;
    return QRect(Control->mapToGlobal(QPoint(0, 0)), Control->size()).contains(QCursor::pos());
}

// Tests isHidden rather than isVisible, so a child of a window that is not on screen yet still
// counts as shown. The walk up stops at the window without testing it.
bool IsControlShown(QWidget* Control) {
    if (!Control || Control->isHidden()) return false;
    for (QWidget* w = Control->parentWidget(); w && !Control->isWindow(); w = w->parentWidget()) {
        if (w->isWindow()) break;
        if (w->isHidden()) return false;
    }
    return true;
}

void SetUnderlinedChar(QTextLayout& Layout, int Index) {
    QList<QTextLayout::FormatRange> formats;
    if (Index >= 0) {
        QTextLayout::FormatRange r;
        r.start = Index;
        r.length = 1;
        QFont f = Layout.font();
        f.setUnderline(true);
        r.format.setFont(f);
        formats << r;
    }
    Layout.setFormats(formats);
}

uiplatform::TText* FindTextObject(QObject* Control) {
    if (!Control) return nullptr;
    // The kit's classes declare no Q_OBJECT, which qobject_cast relies on, hence dynamic_cast.
    if (auto* t = dynamic_cast<uiplatform::TText*>(Control)) return t;
    for (QObject* c : Control->children())
        if (uiplatform::TText* t = FindTextObject(c)) return t;
    return nullptr;
}

void UnderlineTextChar(QObject* Control, int Index) {
    uiplatform::TText* t = FindTextObject(Control);
    if (!t) return;
    SetUnderlinedChar(t->Layout(), Index);
    if (auto* c = dynamic_cast<uiplatform::TControl*>(Control))
        c->Repaint();
    else if (auto* w = qobject_cast<QWidget*>(Control))
        w->update();
}

// Only Alt with a single character qualifies: "ALT+W" has five characters with the letter at 4, so
// "Nowy" gives 2. "ALT+F4" has six and gives -1, as does a letter the text lacks.
int ShortcutCharIndex(const QKeySequence& Shortcut, const QString& Text) {
    if (Shortcut.isEmpty()) return -1;
    const QString s = Shortcut.toString(QKeySequence::PortableText).toUpper();
    if (!s.startsWith(QLatin1String("ALT+")) || s.size() != 5) return -1;
    return int(Text.toUpper().indexOf(s.at(4)));
}

void DrawTextWithShortcut(QPainter& Canvas, const QRectF& Rect, const QKeySequence& Shortcut,
                          Qt::Alignment HorzAlign, Qt::Alignment VertAlign, bool WordWrap,
                          const QString& Text) {
    QTextLayout layout(Text, Canvas.font());
    QTextOption option(HorzAlign);
    option.setWrapMode(WordWrap ? QTextOption::WordWrap : QTextOption::NoWrap);
    layout.setTextOption(option);
    SetUnderlinedChar(layout, ShortcutCharIndex(Shortcut, Text));
    layout.beginLayout();
    double h = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(Rect.width());
        line.setPosition(QPointF(0, h));
        h += line.height();
    }
    layout.endLayout();
    // A text 20 high in a rectangle 50 high starts 15 lower when centred and 30 lower at the
    // bottom. A taller text gets a negative offset and is cut by the clip.
    double top = Rect.top();
    if (VertAlign & Qt::AlignVCenter)
        top += (Rect.height() - h) / 2;
    else if (VertAlign & Qt::AlignBottom)
        top += Rect.height() - h;
    Canvas.save();
    Canvas.setClipRect(Rect);
    layout.draw(&Canvas, QPointF(Rect.left(), top));
    Canvas.restore();
}
