#pragma once
// A label that understands FONT (family, size, style of a stretch) and A (a clickable link) in its text.

#include "ui/controls/uiplatform.h"

#include <QFont>
#include <QRectF>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class QTextLayout;
class THTMLLabel;
class THTMLLink;

using TOnLabelLinkClick = std::function<void(THTMLLabel* Sender, THTMLLink* Link)>;

class THTMLTag {
public:
    THTMLTag(THTMLLabel* Label, const QString& Tag);
    virtual ~THTMLTag() = default;
    virtual void ParseAttributes() {}

    QString Tag() const { return FTag; }
    int Start = 0;  // in the shown text, 0-based
    int Length = 0; // 0: no attribute
    QFont Font;
    uiplatform::TAlphaColor Color = 0xFF000000;

protected:
    THTMLLabel* FHTMLLabel;
    QString FTag;
};

class THTMLFont : public THTMLTag {
public:
    using THTMLTag::THTMLTag;
    void ParseAttributes() override;
};

class THTMLLink : public THTMLTag {
public:
    using THTMLTag::THTMLTag;
    void ParseAttributes() override;
    QString Href() const { return FHref; }
    bool IsMouseOver() const { return FIsMouseOver; }
    void SetIsMouseOver(bool Value);
    const std::vector<QRectF>& Region() const { return FRegion; }

private:
    friend class THTMLLabel;
    std::vector<QRectF> FRegion;
    bool FIsMouseOver = false;
    QString FHref;
};

class THTMLLabel : public QWidget {
public:
    explicit THTMLLabel(QWidget* Parent = nullptr);
    ~THTMLLabel() override;

    // The shown text: without its tags while HTML is on.
    QString Text() const;
    void SetText(const QString& Value);
    bool HTMLEnabled() const { return FHTMLEnabled; }
    void SetHTMLEnabled(bool Value);
    TOnLabelLinkClick OnLinkClick;
    uiplatform::TAlphaColor FontColor() const { return FFontColor; }
    void SetFontColor(uiplatform::TAlphaColor Value);
    bool WordWrap() const { return FWordWrap; }
    void SetWordWrap(bool Value);
    const std::vector<std::unique_ptr<THTMLTag>>& Tags() const { return FHTMLTagList; }
    QSize sizeHint() const override;
    // A wrapping label is as high as its text at the width it gets.
    bool hasHeightForWidth() const override { return FWordWrap; }
    int heightForWidth(int Width) const override;

    // The tag on top of the open-tag stack while parsing (a new tag inherits its look).
    THTMLTag* OpenTag() const { return FHTMLTagStackList.empty() ? nullptr : FHTMLTagStackList.back(); }
    // The shown text holds at least one link.
    bool HasLinks() const;

protected:
    virtual void DoLinkClick(THTMLLink* Link);
    // After every parse of the text.
    virtual void TagsChanged() {}
    void paintEvent(QPaintEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseMoveEvent(QMouseEvent* Event) override;
    void enterEvent(QEnterEvent* Event) override;
    void leaveEvent(QEvent* Event) override;

private:
    friend class THTMLLink;
    void Parse();
    void ParseTags();
    std::unique_ptr<QTextLayout> Layout(double Width) const;

    QString FText;
    QString FAfterParse;
    bool FHTMLEnabled = false;
    bool FWordWrap = true;
    uiplatform::TAlphaColor FFontColor = 0xFF000000;
    std::vector<std::unique_ptr<THTMLTag>> FHTMLTagList;
    std::vector<THTMLTag*> FHTMLTagStackList;
};
