#pragma once
// The button that ties a new settlement to a person of the settlement database: it shows whose data it
// holds and the chosen person's caption, or "(wybierz)".

#include "ui/controls/flat_buttons.h"

#include "transfer/data_transfer_intf.h"

class TOsobaContextPopup;

// The two labels of a person button (whose data: bold; the person's caption), in a container centred in
// the button; OnResize runs when a label changes its size.
struct TOsobaCaptionLabels {
    QWidget* Container = nullptr;
    uComponents::TLabel* Label1 = nullptr;
    uComponents::TLabel* Label2 = nullptr;
    void Create(QWidget* Button, bool Italic, const std::function<void()>& OnResize);
    // The container is the first label's width and the measured caption, at most the button's width - 20.
    void Layout(QWidget* Button);
};

class TOsobaContextButton : public TFlatButton {
public:
    TOsobaContextButton(QWidget* AOwner, TKogoDanePIT KogoDane);

    // The chosen person's data, KEY=VALUE lines; empty when none.
    QString Context() const { return FContext; }
    void SetContext(const QString& Value);
    int ContextPodmiotID() const { return FContextPodmiotID; }
    int ContextTabItemIndex() const { return FContextTabItemIndex; }
    // The context as the chooser posts it; Notify fires OnPost.
    void PostContext(const QString& Context, int PodmiotID, int TabItemIndex, bool Notify = true);
    TKogoDanePIT KogoDane() const { return FKogoDane; }
    bool LockWariant() const { return FLockWariant; }
    void SetLockWariant(bool Value) { FLockWariant = Value; }
    uComponents::TLabel* Label1() const { return FLabels.Label1; }
    uComponents::TLabel* Label2() const { return FLabels.Label2; }
    TFlatButtonMenuClear* ClearButton() const { return FClearButton; }
    TOsobaContextPopup* OsobaContextPopup() const { return FOsobaContextPopup; }
    void SetOsobaContextPopup(TOsobaContextPopup* Value) { FOsobaContextPopup = Value; }
    // The button is the one its chooser works for.
    bool IsActive() const;
    // The flat button's click; then, with a usable database connection, the chooser opens for this button.
    void Click() override;
    QWidget* ClearLayout() const { return FClearLayout; }
    TUiNotifyEvent OnPost;
    TUiNotifyEvent OnUpdateCaption;

    void Clear();
    void UpdateCaption();
    // Takes a person context another program sent, once.
    void UpdateTemoraryContext();

protected:
    void keyPressEvent(QKeyEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;
    void SetNormalStyle() override;
    void SetDisabledStyle() override;
    void SetMouseOverStyle() override;
    void SetFocusedStyle() override;
    void SetPressedStyle() override;

private:
    void UpdateCaptionWidth();
    void ApplyCaptionLook();
    // The button being worked on stays pressed while its chooser shows.
    void ApplyActiveLook();

    QString FContext;
    int FContextPodmiotID = 0;
    int FContextTabItemIndex = 0;
    TKogoDanePIT FKogoDane;
    TOsobaCaptionLabels FLabels;
    QWidget* FClearLayout = nullptr;
    TFlatButtonMenuClear* FClearButton = nullptr;
    bool FLockWariant = false;
    TOsobaContextPopup* FOsobaContextPopup = nullptr;
};
