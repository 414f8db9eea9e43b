#pragma once
// The start screen's page for a new settlement of the tax year: links to the settlement kinds, the
// taxpayer's and the spouse's person buttons, and links to legal-basis topics and help pages.

#include "ui/controls/base_windows.h"
#include "ui/controls/ucomponents.h"

#include "transfer/data_transfer_intf.h"

#include <array>

class TOsobaContextButton;
class TOsobaContextPopup;

// A link of the start page: underlined, hand-point cursor; the click goes to OnClick.
class TStartYearLinkLabel : public uComponents::TLabel {
public:
    TStartYearLinkLabel(QWidget* AOwner, const QString& Text, TAlphaColor Color);
    TUiNotifyEvent OnClick;

protected:
    void mouseReleaseEvent(QMouseEvent* Event) override;
    void TagsChanged() override;
};

class TStartYearFrame : public uFrameInternal::TFrame {
public:
    explicit TStartYearFrame(QWidget* AOwner = nullptr);

    TOsobaContextButton* GetContextOsobaButton(TKogoDanePIT KogoDane) const;
    void Button1Click();
    TOsobaContextPopup* OsobaContextPopup() const { return FOsobaContextPopup; }

    uComponents::TLabel* Label2 = nullptr;
    TStartYearLinkLabel* IndywidualnieLabel = nullptr;
    TStartYearLinkLabel* SamotnieLabel = nullptr;
    TStartYearLinkLabel* RazemLabel = nullptr;
    TStartYearLinkLabel* OsobnoLabel = nullptr;
    TStartYearLinkLabel* RazemZeZmarlymLabel = nullptr;
    uComponents::TLabel* Label13 = nullptr;
    TStartYearLinkLabel* Label1 = nullptr;
    TStartYearLinkLabel* Label9 = nullptr;
    TStartYearLinkLabel* Label16 = nullptr;
    TStartYearLinkLabel* Label18 = nullptr;
    TStartYearLinkLabel* Label20 = nullptr;
    TStartYearLinkLabel* Label22 = nullptr;
    TStartYearLinkLabel* Label24 = nullptr;
    TStartYearLinkLabel* Label26 = nullptr;
    QWidget* Layout2 = nullptr;
    uComponents::TLabel* Label28 = nullptr;
    QWidget* Layout3 = nullptr;
    QWidget* Layout4 = nullptr;

private:
    TStartYearLinkLabel* AddKindLink(QWidget* Parent, const QString& Text);
    void ShowPodstawaPrawna(const QString& Title, const QString& Topics);
    void ShowHelpHtml(const QString& Title, const QString& Resource, const QString& Index);

    TOsobaContextPopup* FOsobaContextPopup = nullptr;
    std::array<TOsobaContextButton*, 2> FContextOsobaButtonArray{};
};
