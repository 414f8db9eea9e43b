/*
 * Turns a text with HTML anchors into small word labels that the flow layout wraps. Setting the
 * text frees the old words, joins an anchor cut up at spaces back into one piece, then makes
 * labels for plain words and numbered labels for link pieces. The words and their parent share one
 * list and one timer, so a polish or resize of a word leads to a delayed realign. Hovering finds
 * the pieces of the same anchor through that list, and a click goes through the parent to
 * OnClickLink.
 */
#include "ui/controls/fmx_html_label.h"

#include "base/comma_text.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace fmx_html_label {

constexpr uiplatform::TAlphaColor cLinkColor = 0xFF0000FF;

bool Contains(const QString& Text, const char* What) {
    return Text.contains(QLatin1String(What), Qt::CaseInsensitive);
}

qsizetype Find(const QString& Text, const char* What) {
    return Text.indexOf(QLatin1String(What), 0, Qt::CaseInsensitive);
}

} // namespace fmx_html_label

// ----- HTML label -----

TFMXEditorHTMLLabel::TFMXEditorHTMLLabel(QWidget* Parent)
    : TFMXControl(Parent), FRealignTimer(new uTimerInternal::TTimer(this)) {
    FRealignTimer->setInterval(1);
    // The timer repeats by nature; stopping it first gives one realign per request.
    QObject::connect(FRealignTimer, &QTimer::timeout, this, [this] {
        FRealignTimer->stop();
        Realign();
    });
}

TFMXEditorHTMLLabel::~TFMXEditorHTMLLabel() {
    // The words take themselves off the list, which must still be there.
    while (!FLinkLabelList.empty())
        delete FLinkLabelList.back();
}

void TFMXEditorHTMLLabel::ScheduleRealign() {
    FRealignTimer->stop();
    FRealignTimer->start();
}

void TFMXEditorHTMLLabel::SetFontSize(float Value) {
    for (TFMXEditorLinkLabel* l : FLinkLabelList)
        l->SetFontSize(Value);
}

void TFMXEditorHTMLLabel::DoClickLink(const QString& Text, const QString& Link) {
    if (OnClickLink) OnClickLink(this, Text, Link);
}

bool TFMXEditorHTMLLabel::SetStoredProperty(const QString& Path, const TFMXValue& Value) {
    if (Path.compare(QLatin1String("Text"), Qt::CaseInsensitive) != 0)
        return TFMXControl::SetStoredProperty(Path, Value);
    SetText(Value.AsString(Path));
    return true;
}

TFMXEditorLinkLabel* TFMXEditorHTMLLabel::AddWord(const QString& Text) {
    auto* l = new TFMXEditorLinkLabel(this);
    l->SetText(Text);
    return l;
}

void TFMXEditorHTMLLabel::SetText(const QString& Value) {
    // Each word erases itself from the list in its destructor, which is what ends this loop.
    while (!FLinkLabelList.empty())
        delete FLinkLabelList.back();
    FText = Value;
    // Words at single spaces; a double-quoted word keeps its spaces.
    QStringList words = DelimitedTextSplit(Value, u' ', u'"', true);

    // An anchor's words are joined into its opening word; an anchor never closed leaves that word as it is.
    qsizetype open = -1;
    // An anchor with target x around "our page" arrives as three pieces: the start of its tag, the
    // target with "our", and "page" with the closing tag.
    QString anchor;
    for (qsizetype i = 0; i < words.size(); ++i) {
        if (open < 0) {
            if (fmx_html_label::Contains(words[i], "<A") && i + 1 < words.size() &&
                words[i + 1].startsWith(QLatin1String("HREF="), Qt::CaseInsensitive)) {
                open = i;
                anchor = words[i];
            }
            continue;
        }
        anchor += u' ' + words[i];
        const bool closes = fmx_html_label::Contains(words[i], "</A>");
        // Emptied rather than removed, so i and open stay valid; removeAll drops the blanks
        // afterwards.
        words[i].clear();
        if (closes) {
            words[open] = anchor;
            open = -1;
        }
    }
    words.removeAll(QString());

    int counter = 0;
    for (QString w : words) {
        if (!fmx_html_label::Contains(w, "<A HREF=")) {
            AddWord(w);
            continue;
        }
        const qsizetype a = fmx_html_label::Find(w, "<A");
        if (a > 0) {
            // Text glued to the front of the anchor, such as an opening bracket, becomes a word of
            // its own without a gap after it.
            AddWord(w.left(a))->AdjustMarginRight();
            w = w.mid(a);
        }
        const qsizetype eq = w.indexOf(u'='), gt = w.indexOf(u'>'), close = fmx_html_label::Find(w, "</A>");
        QString link = eq >= 0 && gt > eq ? w.mid(eq + 1, gt - eq - 1) : QString();
        link.remove(u'"');
        const QString text = gt < 0 ? QString() : close > gt ? w.mid(gt + 1, close - gt - 1) : w.mid(gt + 1);
        ++counter;
        TFMXEditorLinkLabel* last = nullptr;
        for (const QString& item : DelimitedTextSplit(text, u',', u'"', false)) {
            last = AddWord(item);
            // Each piece carries the anchor's whole text and target, so a click on either half of
            // "one,two" reports "one,two".
            last->SetLink({text, link});
            last->FID = counter;
        }
        // The split may yield nothing, so last can be null. The flag ends the underline before the
        // last piece's trailing space.
        if (last) last->FPaintWidthRightMargin = true;
        const QString rest = close >= 0 ? w.mid(close + 4) : QString();
        if (!rest.isEmpty()) {
            if (!FLinkLabelList.empty()) FLinkLabelList.back()->AdjustMarginRight();
            AddWord(rest);
        }
    }
    ScheduleRealign();
}

// ----- word label -----

TFMXEditorLinkLabel::TFMXEditorLinkLabel(TFMXEditorHTMLLabel* HTMLLabel)
    : uComponents::TLabel(HTMLLabel), FHTMLLabel(HTMLLabel) {
    SetStyledFontSize(false);
    SetWordWrap(false);
    SetAutoSize(true);
    FNoLinkHitTest = !testAttribute(Qt::WA_TransparentForMouseEvents);
    FNoLinkColor = FontColor();
    HTMLLabel->FLinkLabelList.push_back(this);
    // A child added to a widget already on screen stays hidden until shown, and Realign skips
    // hidden children.
    show();
}

TFMXEditorLinkLabel::~TFMXEditorLinkLabel() {
    std::erase(FHTMLLabel->FLinkLabelList, this);
}

void TFMXEditorLinkLabel::SetLink(const TLinkRecord& Value) {
    if (Value != FLink) {
        FLink = Value;
        setCursor(Qt::PointingHandCursor);
        // Read before the next line changes the attribute, which must be off for hover and clicks
        // to reach the label.
        FNoLinkHitTest = !testAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_TransparentForMouseEvents, false);
        FNoLinkColor = FontColor();
        SetFontColor(fmx_html_label::cLinkColor);
    } else {
        unsetCursor();
        setAttribute(Qt::WA_TransparentForMouseEvents, !FNoLinkHitTest);
    }
}

QSize TFMXEditorLinkLabel::sizeHint() const {
    QSize s = uComponents::TLabel::sizeHint();
    s.rwidth() += int(std::ceil(SpaceWidth()));
    return s;
}

double TFMXEditorLinkLabel::SpaceWidth() const {
    return QFontMetricsF(font()).horizontalAdvance(u' ');
}

// sizeHint adds the space rounded up and this takes it back unrounded: for a text 40 wide and a
// space of 3.4 the hint is 44 and the room taken 40.6.
void TFMXEditorLinkLabel::AdjustMarginRight() {
    QMarginsF m = uiplatform::WidgetMargins(this);
    m.setRight(-SpaceWidth());
    uiplatform::SetWidgetMargins(this, m);
}

bool TFMXEditorLinkLabel::event(QEvent* Event) {
    const bool r = uComponents::TLabel::event(Event);
    // The platform realigns once the words have their style; the polish is that moment here.
    if (Event->type() == QEvent::Polish) FHTMLLabel->ScheduleRealign();
    return r;
}

// A word that changes size shifts those after it. TFlowLayout::Realign only moves words, so it
// does not set this off again.
void TFMXEditorLinkLabel::resizeEvent(QResizeEvent* Event) {
    uComponents::TLabel::resizeEvent(Event);
    FHTMLLabel->ScheduleRealign();
}

void TFMXEditorLinkLabel::paintEvent(QPaintEvent* Event) {
    uComponents::TLabel::paintEvent(Event);
    if (!FPaintUnderLine) return;
    const double margin = uiplatform::WidgetMargins(this).right();
    // Between pieces of an anchor the line runs on under the space to meet the next one; it stops
    // before the space at the last piece or where the margin was changed.
    const double r = !FPaintWidthRightMargin && std::abs(margin) < 0.01 ? 0 : SpaceWidth();
    QPainter p(this);
    p.setPen(QPen(QColor::fromRgba(fmx_html_label::cLinkColor), 1));
    const double y = height() - 0.5;
    p.drawLine(QPointF(0, y), QPointF(width() - r, y));
}

void TFMXEditorLinkLabel::Hover(bool On) {
    if (FLink.IsEmpty()) return;
    // Plain words share the number 0, so the test against 0 keeps them from matching; pieces of
    // one anchor match even across lines.
    for (TFMXEditorLinkLabel* l : FHTMLLabel->FLinkLabelList)
        if (l == this || (FID != 0 && l->FID == FID)) {
            l->FPaintUnderLine = On;
            l->update();
        }
}

void TFMXEditorLinkLabel::enterEvent(QEnterEvent* Event) {
    uComponents::TLabel::enterEvent(Event);
    Hover(true);
}

void TFMXEditorLinkLabel::leaveEvent(QEvent* Event) {
    uComponents::TLabel::leaveEvent(Event);
    Hover(false);
}

void TFMXEditorLinkLabel::mouseReleaseEvent(QMouseEvent* Event) {
    uComponents::TLabel::mouseReleaseEvent(Event);
    // Qt sends the release to the pressed widget even when the pointer has left it, so dragging
    // out cancels the click.
    if (Event->button() == Qt::LeftButton && rect().contains(Event->position().toPoint()) && !FLink.IsEmpty())
        FHTMLLabel->DoClickLink(FLink.Text, FLink.Link);
}
