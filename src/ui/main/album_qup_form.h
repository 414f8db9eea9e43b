#pragma once
// The window about the organisation's album, with the links to buy it.

#include "ui/controls/base_windows.h"

#include <functional>
#include <vector>

class QGraphicsOpacityEffect;
class QLabel;
class QPushButton;
class TAnimatedFloat;

class TAlbumQup_Form : public TFormInternal {
public:
    // Link kinds: the organisation's page, the shop, the auction site, the album's page.
    enum TLinkKind { lkOrganisation = 0, lkShop = 1, lkAuction = 2, lkAlbum = 3 };
    static constexpr double cRestOpacity = 0.8;

    explicit TAlbumQup_Form(QObject* AOwner);

    std::function<void(QObject* Sender, int LinkKind)> OnLink;

    QLabel* Viewer() const { return FViewer; }
    QLabel* TextArea() const { return FText; }
    QPushButton* AllegroButton() const { return FAllegro; }
    QPushButton* ShopButton() const { return FShop; }
    const std::vector<QLabel*>& LinkLines() const { return FLines; }
    TAnimatedFloat* TextAnimation() const { return FTextAnimation; }
    double ButtonsOpacity() const;
    double TextOpacity() const;
    double ViewerOpacity() const;

    // The text area's hover animation sets its opacity; the viewer follows it.
    void SetTextOpacity(double Value);

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;
    void keyPressEvent(QKeyEvent* Event) override;

private:
    void Link(int Kind);
    void SetButtonsHot(bool Hot);
    void AnimateText(bool Hot);

    QLabel* FViewer;
    QLabel* FText;
    QPushButton* FAllegro;
    QPushButton* FShop;
    std::vector<QLabel*> FLines;
    QGraphicsOpacityEffect* FViewerEffect;
    QGraphicsOpacityEffect* FTextEffect;
    QGraphicsOpacityEffect* FButtonEffects[2];
    TAnimatedFloat* FTextAnimation;
};
