/*
 * Draws text in which FONT and A tags set the look of stretches and mark clickable links. Each
 * change of text runs through Parse, which strips the tags and leaves a list of stretches, each
 * with its start, length, font and colour. Layout turns the shown text and that list into lines,
 * and painting, size hints and link hit areas all use it, so they agree. For the mouse the order
 * matters: entering measures the link areas, moving tests the pointer against them, and a press
 * acts on the link already marked as hovered.
 */
#include "ui/controls/html_label.h"

#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace html_label {

// The whole name is needed: <ADDRESS> is no link.
const QRegularExpression& TagExpr() {
    // Group 1 is the slash of a closing tag, empty for an opening one, and group 2 is the tag
    // name; ParseTags reads both.
    static const QRegularExpression r(QStringLiteral("<(/?)(FONT|A)\\b[^>]*>"),
                                      QRegularExpression::CaseInsensitiveOption);
    return r;
}
const QRegularExpression& AttrExpr() {
    // Only values in double quotes are found: SIZE="12" counts, SIZE=12 is skipped.
    static const QRegularExpression r(QStringLiteral("(\\w+)\\s*=\\s*\"(.*?)\""));
    return r;
}
const QRegularExpression& HrefExpr() {
    static const QRegularExpression r(QStringLiteral("href\\s*=\\s*\"(.*?)\""),
                                      QRegularExpression::CaseInsensitiveOption);
    return r;
}
const QRegularExpression& IdentifierExpr() {
    // Letters and digits in braces, grouped 8-4-4-4-12. It is not anchored, so it also matches
    // inside a longer text.
    static const QRegularExpression r(
        QStringLiteral("\\{[a-zA-Z0-9]{8}-([a-zA-Z0-9]{4}-){3}[a-zA-Z0-9]{12}\\}"));
    return r;
}

QColor ToColor(uiplatform::TAlphaColor c) {
    return QColor::fromRgba(c);
}

} // namespace html_label

// Starts from the look of the enclosing tag, or of the label at the top level, so attributes only
// have to state what differs. The tag being built must not be on the open stack yet, or it would
// inherit from itself.
THTMLTag::THTMLTag(THTMLLabel* Label, const QString& Tag) : FHTMLLabel(Label), FTag(Tag) {
    if (THTMLTag* open = Label->OpenTag()) {
        Font = open->Font;
        Color = open->Color;
    } else {
        Font = Label->font();
        Color = Label->FontColor();
    }
}

void THTMLFont::ParseAttributes() {
    auto it = html_label::AttrExpr().globalMatch(FTag);
    while (it.hasNext()) {
        const auto m = it.next();
        const QString name = m.captured(1).toUpper(), value = m.captured(2);
        if (name == QLatin1String("NAME")) {
            Font.setFamily(value);
        } else if (name == QLatin1String("SIZE")) {
            bool ok = false;
            const int size = value.toInt(&ok);
            // A size that is no whole number keeps the inherited one.
            if (ok) Font.setPointSize(size);
        } else if (name == QLatin1String("STYLE")) {
            // One attribute holds one style, so "BOLD,ITALIC" matches nothing. Styles are only
            // added: a second STYLE attribute, or an ITALIC font inside a BOLD one, gives both.
            const QString s = value.toUpper();
            if (s == QLatin1String("BOLD"))
                Font.setBold(true);
            else if (s == QLatin1String("ITALIC"))
                Font.setItalic(true);
            else if (s == QLatin1String("UNDERLINE"))
                Font.setUnderline(true);
            else if (s == QLatin1String("STRIKEOUT"))
                Font.setStrikeOut(true);
        }
    }
}

void THTMLLink::ParseAttributes() {
    // Opaque blue, replacing the inherited colour; the font stays that of the surrounding text
    // until the link is hovered.
    Color = 0xFF0000FF;
    const auto m = html_label::HrefExpr().match(FTag);
    if (m.hasMatch()) FHref = m.captured(1);
}

void THTMLLink::SetIsMouseOver(bool Value) {
    // Runs on each mouse move, so an unchanged state must not trigger a repaint.
    if (FIsMouseOver == Value) return;
    FIsMouseOver = Value;
    Font.setUnderline(Value);
    FHTMLLabel->setCursor(Value ? Qt::PointingHandCursor : Qt::ArrowCursor);
    FHTMLLabel->update();
}

THTMLLabel::THTMLLabel(QWidget* Parent) : QWidget(Parent) {
    // Without tracking, Qt sends move events only while a button is held, and links would not
    // react to hovering.
    setMouseTracking(true);
}

THTMLLabel::~THTMLLabel() = default;

QString THTMLLabel::Text() const {
    return FHTMLEnabled ? FAfterParse : FText;
}

void THTMLLabel::SetText(const QString& Value) {
    FText = Value;
    Parse();
    updateGeometry();
    update();
}

void THTMLLabel::SetHTMLEnabled(bool Value) {
    if (FHTMLEnabled == Value) return;
    // Must be set before Parse, which reads it to decide whether tags are stripped at all.
    FHTMLEnabled = Value;
    if (!Value) {
        FHTMLTagList.clear();
        FHTMLTagStackList.clear();
    }
    Parse();
    updateGeometry();
    update();
}

void THTMLLabel::SetFontColor(uiplatform::TAlphaColor Value) {
    FFontColor = Value;
    update();
}

void THTMLLabel::SetWordWrap(bool Value) {
    FWordWrap = Value;
    update();
}

void THTMLLabel::Parse() {
    ParseTags();
    TagsChanged();
}

void THTMLLabel::ParseTags() {
    // The tags are cut out of this copy; FText keeps the source, so switching HTML on again can
    // parse it afresh.
    FAfterParse = FText;
    FHTMLTagList.clear();
    FHTMLTagStackList.clear();
    if (!FHTMLEnabled) return;
    // Works on the first tag left and then removes it, so everything before a match is already
    // shown text and its position needs no correction. In 'Hi <A href="x">there</A>!' the opening
    // tag is at 3; once it is gone the closing one is at 8, which gives Start 3, Length 5 and the
    // text "Hi there!".
    for (;;) {
        const QRegularExpressionMatch m = html_label::TagExpr().match(FAfterParse);
        if (!m.hasMatch()) break;
        const int pos = int(m.capturedStart());
        THTMLTag* handled = nullptr;
        bool closing = m.captured(1) == QLatin1String("/");
        if (closing) {
            // A closing tag with nothing open is dropped without effect.
            if (!FHTMLTagStackList.empty()) {
                // A closing tag ends the innermost open tag whatever its own name is, so tags have
                // to be properly nested.
                handled = FHTMLTagStackList.back();
                handled->Length = pos - handled->Start;
                FHTMLTagStackList.pop_back();
            }
        } else {
            std::unique_ptr<THTMLTag> tag;
            if (m.captured(2).toUpper() == QLatin1String("FONT"))
                tag = std::make_unique<THTMLFont>(this, m.captured(0));
            else
                tag = std::make_unique<THTMLLink>(this, m.captured(0));
            tag->ParseAttributes();
            // A tag that is never closed keeps Length 0, and Layout and HasLinks then pass over
            // it.
            tag->Start = pos;
            handled = tag.get();
            FHTMLTagList.push_back(std::move(tag));
            // The stack only borrows the pointer. FHTMLTagList owns the tag on the heap, so the
            // pointer stays valid while that list grows.
            FHTMLTagStackList.push_back(handled);
        }
        auto* link = dynamic_cast<THTMLLink*>(handled);
        if (closing && link && link->Length > 0) {
            const QString content = FAfterParse.mid(link->Start, link->Length);
            if (html_label::IdentifierExpr().match(content).hasMatch()) {
                // The link shows its href text and targets the identifier.
                FAfterParse.remove(link->Start, link->Length);
                FAfterParse.insert(link->Start, link->FHref);
                link->Length = int(link->FHref.size());
                // The closing tag has moved with the new length. With href "Doc" around a
                // 38-character identifier, Length goes from 38 to 3 and the tag is now at Start +
                // 3, no longer at pos.
                FAfterParse.remove(link->Start + link->Length, int(m.capturedLength()));
                // The whole former content becomes the target, including any text around the
                // identifier.
                link->FHref = content;
                continue;
            }
        }
        FAfterParse.remove(pos, int(m.capturedLength()));
    }
}

bool THTMLLabel::HasLinks() const {
    return FHTMLEnabled && std::any_of(FHTMLTagList.begin(), FHTMLTagList.end(), [](const auto& T) {
               return dynamic_cast<const THTMLLink*>(T.get()) && T->Length > 0;
           });
}

// Builds a fresh layout on each call, so its results follow the present text, font and width with
// nothing cached.
std::unique_ptr<QTextLayout> THTMLLabel::Layout(double Width) const {
    auto layout = std::make_unique<QTextLayout>(Text(), font());
    QTextOption option;
    option.setWrapMode(FWordWrap ? QTextOption::WordWrap : QTextOption::NoWrap);
    layout->setTextOption(option);
    QList<QTextLayout::FormatRange> formats;
    if (FHTMLEnabled)
        for (const auto& t : FHTMLTagList) {
            if (t->Length <= 0) continue;
            QTextLayout::FormatRange r;
            r.start = t->Start;
            r.length = t->Length;
            r.format.setFont(t->Font);
            r.format.setForeground(html_label::ToColor(t->Color));
            formats << r;
        }
    layout->setFormats(formats);
    layout->beginLayout();
    double y = 0;
    for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
        // The width has to be set first: it decides how much text the line takes and so its
        // height, which places the next line.
        line.setLineWidth(Width);
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    layout->endLayout();
    return layout;
}

QSize THTMLLabel::sizeHint() const {
    // An unwrapped label, or one with no width yet, is measured at a width large enough to keep a
    // normal text on one line.
    auto layout = Layout(FWordWrap && width() > 0 ? width() : 100000);
    const QRectF r = layout->boundingRect();
    return QSize(int(std::ceil(r.width())) + 2, int(std::ceil(r.height())) + 2);
}

int THTMLLabel::heightForWidth(int Width) const {
    return int(std::ceil(Layout(std::max(1, Width))->boundingRect().height())) + 2;
}

void THTMLLabel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // This pen colours the text outside tags; tagged stretches carry their own foreground.
    p.setPen(html_label::ToColor(FFontColor));
    Layout(width())->draw(&p, QPointF(0, 0));
}

void THTMLLabel::DoLinkClick(THTMLLink* Link) {
    if (OnLinkClick) OnLinkClick(this, Link);
}

void THTMLLabel::mousePressEvent(QMouseEvent* Event) {
    QWidget::mousePressEvent(Event);
    if (!FHTMLEnabled) return;
    for (const auto& t : FHTMLTagList)
        if (auto* l = dynamic_cast<THTMLLink*>(t.get()); l && l->IsMouseOver()) {
            // A link that answers takes the click; one without a handler leaves it to what lies under it.
            if (OnLinkClick) Event->accept();
            DoLinkClick(l);
            // Leaves at once, because the handler may call SetText, which destroys the tags this
            // loop walks over.
            return;
        }
}

void THTMLLabel::enterEvent(QEnterEvent* Event) {
    QWidget::enterEvent(Event);
    if (!FHTMLEnabled) return;
    // Uses the width paintEvent uses, so that the measured areas lie on the drawn words.
    auto layout = Layout(width());
    for (const auto& t : FHTMLTagList) {
        auto* l = dynamic_cast<THTMLLink*>(t.get());
        if (!l) continue;
        l->FRegion.clear();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            const int a = std::max(l->Start, line.textStart());
            const int b = std::min(l->Start + l->Length, line.textStart() + line.textLength());
            if (a >= b) continue;
            const double x1 = line.cursorToX(a), x2 = line.cursorToX(b);
            l->FRegion.emplace_back(QPointF(x1, line.y()), QPointF(x2, line.y() + line.height()));
        }
    }
}

void THTMLLabel::mouseMoveEvent(QMouseEvent* Event) {
    QWidget::mouseMoveEvent(Event);
    if (!FHTMLEnabled) return;
    const QPointF p = Event->position();
    for (const auto& t : FHTMLTagList)
        if (auto* l = dynamic_cast<THTMLLink*>(t.get()))
            l->SetIsMouseOver(std::any_of(l->FRegion.begin(), l->FRegion.end(),
                                          [&](const QRectF& r) { return r.contains(p); }));
}

void THTMLLabel::leaveEvent(QEvent* Event) {
    // No move event follows once the pointer is outside, so the hover marks are cleared here.
    QWidget::leaveEvent(Event);
    if (!FHTMLEnabled) return;
    for (const auto& t : FHTMLTagList)
        if (auto* l = dynamic_cast<THTMLLink*>(t.get())) l->SetIsMouseOver(false);
}
