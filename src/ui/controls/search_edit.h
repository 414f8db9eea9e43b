#pragma once
// The borderless search box with its magnifier, grey prompt and delayed search, and the edit with a
// folder button that marks itself red while a required value is missing.

#include "ui/controls/flat_buttons.h"
#include "ui/controls/flat_progress.h"

#include <QLineEdit>

class TFlatSearchEdit : public TShapeWidget {
public:
    explicit TFlatSearchEdit(QWidget* AOwner = nullptr);
    ~TFlatSearchEdit() override;

    uTimerInternal::TTimer* SearchTimer() const { return FSearchTimer; }
    uComponents::TImage* Image() const { return FImage; }
    QLineEdit* Edit() const { return FEdit; }
    uComponents::TLabel* DefaultText() const { return FDefaultTextLabel; }
    TFlatButtonMenuClear* ClearButton() const { return FClearButton; }
    TUiNotifyEvent OnSearch;
    TUiNotifyEvent OnChangeTracking;
    // A search still waiting for its delay runs now, for a key that acts on the rows it finds; false when
    // none was waiting.
    bool SearchNow();
    bool GrayIconIfEmpty() const { return FGrayIconIfEmpty; }
    void SetGrayIconIfEmpty(bool Value) { FGrayIconIfEmpty = Value; }

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    friend class TFlatIconEdit;
    void EditChangeTracking();

    uTimerInternal::TTimer* FSearchTimer;
    uComponents::TImage* FImage;
    QLineEdit* FEdit;
    uComponents::TLabel* FDefaultTextLabel;
    TUiNotifyEvent FOnChangeTrackingInternal2;
    bool FGrayIconIfEmpty = true;
    TFlatButtonMenuClear* FClearButton;
};

class TFlatIconEdit : public TShapeWidget {
public:
    explicit TFlatIconEdit(QWidget* AOwner = nullptr);
    TFlatSearchEdit* FlatSearchEdit() const { return FFlatSearchEdit; }
    TFlatButtonMenu* FlatIconButton() const { return FFlatIconButton; }
    bool Require() const { return FRequire; }
    void SetRequire(bool Value);
    bool CheckRequire();
    TUiNotifyEvent OnRecalcEnabled;

protected:
    void changeEvent(QEvent* Event) override;

private:
    void ClearMark();

    TFlatSearchEdit* FFlatSearchEdit;
    TFlatButtonMenu* FFlatIconButton;
    bool FRequire = false;
    bool FSavedDefault = false;
    TAlphaColor FSavedStrokeColor = 0;
};
