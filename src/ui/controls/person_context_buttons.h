#pragma once
// The button that ties a new settlement to a person of the settlement database: it shows whose data it
// holds and the chosen person's caption, or "(wybierz)".

#include "ui/controls/flat_buttons.h"

#include "transfer/data_transfer_intf.h"

class TOsobaContextButton : public TFlatButton {
public:
    TOsobaContextButton(QWidget* AOwner, TKogoDanePIT KogoDane);

    // The chosen person's data, KEY=VALUE lines; empty when none.
    QString Context() const { return FContext; }
    void SetContext(const QString& Value);
    int ContextPodmiotID() const { return FContextPodmiotID; }
    int ContextTabItemIndex() const { return FContextTabItemIndex; }
    // The context as the chooser posts it.
    void PostContext(const QString& Context, int PodmiotID, int TabItemIndex);
    TKogoDanePIT KogoDane() const { return FKogoDane; }
    bool LockWariant() const { return FLockWariant; }
    void SetLockWariant(bool Value) { FLockWariant = Value; }
    uComponents::TLabel* Label1() const { return FLabel1; }
    uComponents::TLabel* Label2() const { return FLabel2; }
    TFlatButtonMenuClear* ClearButton() const { return FClearButton; }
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
    void SetFocusedStyle() override;
    void SetPressedStyle() override;

private:
    void UpdateCaptionWidth();
    void ApplyCaptionLook();

    QString FContext;
    int FContextPodmiotID = 0;
    int FContextTabItemIndex = 0;
    TKogoDanePIT FKogoDane;
    QWidget* FLabelContainer = nullptr;
    uComponents::TLabel* FLabel1 = nullptr;
    uComponents::TLabel* FLabel2 = nullptr;
    QWidget* FClearLayout = nullptr;
    TFlatButtonMenuClear* FClearButton = nullptr;
    bool FLockWariant = false;
};
