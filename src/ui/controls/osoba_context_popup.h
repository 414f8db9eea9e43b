#pragma once
// The person chooser: a popup over the start page with a searchable table of the settlement database's
// persons (and, when the office database is open, a second tab of its persons); the chosen person's
// KEY=VALUE data becomes the context of the taxpayer's or the spouse's button.

#include "ui/controls/base_windows.h"
#include "ui/controls/flat_buttons.h"
#include "ui/controls/person_context_buttons.h"

#include <array>
#include <functional>
#include <memory>
#include <vector>

class QTabBar;
class TDataBaseModule;
struct TDBOsoba;
using TDBOsoby = std::vector<TDBOsoba>;
class TFlatSearchEdit;
class TGridInternal;
class TLabelIcon;
class TOsobaContextButton;
class TOsobaContextPopup;
class TShapeWidget;
class TWariantPopup;

// Where the chooser reads its persons: the core's database module unless another source is installed.
// The office database ("Biuro Zub") is the module's; here it never opens.
class IOsobaContextSource {
public:
    virtual ~IOsobaContextSource() = default;
    // False when the connection is not usable; the source has then told the user itself.
    virtual bool CheckConnectionStability(QObject* Owner) = 0;
    virtual bool OpenBR() = 0;
    virtual void CloseBR() = 0;
    virtual TDBOsoby GetOsobyFromRYCO(QObject* Owner, const QString& SearchText) = 0;
    virtual TDBOsoby GetOsobyFromBR(QObject* Owner, const QString& SearchText) = 0;
    // Every record of the program database's person table for the person identifier, as KEY=VALUE texts.
    virtual QStringList OsobaRecords(const QString& ID) = 0;
};
IOsobaContextSource& OsobaContextSource();

// The persons of a settlement database module (by default the core's); the office database is the
// module's, which never opens one.
class TDataBaseOsobaContextSource : public IOsobaContextSource {
public:
    explicit TDataBaseOsobaContextSource(std::function<TDataBaseModule*()> Module = {});
    bool CheckConnectionStability(QObject* Owner) override;
    bool OpenBR() override;
    void CloseBR() override;
    TDBOsoby GetOsobyFromRYCO(QObject* Owner, const QString& SearchText) override;
    TDBOsoby GetOsobyFromBR(QObject* Owner, const QString& SearchText) override;
    QStringList OsobaRecords(const QString& ID) override;

private:
    std::function<TDataBaseModule*()> FModule;
};
// Null puts the core's database module back.
void SetOsobaContextSource(std::shared_ptr<IOsobaContextSource> Value);

// One of the two buttons at the top of the chooser telling for whom it works.
class TOsobaRadioContextButton : public TFlatButton {
public:
    explicit TOsobaRadioContextButton(QWidget* AOwner);
    TOsobaContextButton* OsobaContextButton() const { return FOsobaContextButton; }
    void SetOsobaContextButton(TOsobaContextButton* Value);
    uComponents::TLabel* Label1() const { return FLabels.Label1; }
    uComponents::TLabel* Label2() const { return FLabels.Label2; }
    void Click() override;

protected:
    void resizeEvent(QResizeEvent* Event) override;
    void SetNormalStyle() override;
    void SetDisabledStyle() override;
    void SetMouseOverStyle() override;
    void SetPressedStyle() override;
    void SetFocusedStyle() override;

private:
    void ApplyLook();
    bool IsActive() const;

    TOsobaCaptionLabels FLabels;
    TOsobaContextButton* FOsobaContextButton = nullptr;
};

class TOsobaContextFrame : public uFrameInternal::TFrame {
public:
    explicit TOsobaContextFrame(TOsobaContextPopup* Popup);
    TOsobaContextFrame(QWidget* AOwner, TOsobaContextButton* PodatnikButton,
                       TOsobaContextButton* MalzonekButton);
    ~TOsobaContextFrame() override;

    enum { TabRyco = 0, TabBiuro = 1 };

    TShapeWidget* Background = nullptr;
    QWidget* Footer = nullptr;
    QWidget* Layout1 = nullptr;
    TShapeWidget* Rectangle1 = nullptr;
    QWidget* Rectangle2 = nullptr;
    QTabBar* TabControl1 = nullptr;
    QWidget* Layout2 = nullptr;

    TOsobaContextPopup* OsobaContextPopup() const { return FOsobaContextPopup; }
    TGridInternal* DataGrid() const { return FDataGrid; }
    TFlatSearchEdit* SearchEdit() const { return FSearchEdit; }
    TFlatButton* PostButton() const { return FPostButton; }
    TFlatButton* CancelButton() const { return FCancelButton; }
    TFlatButton* EmptyButton() const { return FEmptyButton; }
    TLabelIcon* NoDataLabel() const { return FNoDataLabel; }
    TWariantPopup* WariantPopup() const { return FWariantPopup; }
    TOsobaRadioContextButton* ContextOsobaButton(int Index) const {
        return FContextOsobaButtonArray[size_t(Index)];
    }
    const TDBOsoby& DBOsoby() const { return FDBOsoby; }
    int TabIndex() const;

    // The button the chooser works for.
    TOsobaContextButton* ActiveButton() const;
    void LoadOsoby();
    void Choose();
    void Post(const QString& Context, int PodmiotID);
    void UpdateRadioButtons();
    QString CellValue(int Col, int Row);
    static QString VariantCaption(const QString& Context);

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void Setup();
    void SetColumns();
    void LoadWarianty(size_t Index);

    TOsobaContextPopup* FOsobaContextPopup = nullptr;
    TOsobaContextButton* FPodatnikButton = nullptr;
    TOsobaContextButton* FMalzonekButton = nullptr;
    TDBOsoby FDBOsoby;
    std::vector<bool> FWariantyLoaded;
    TFlatButton* FPostButton = nullptr;
    TFlatButton* FCancelButton = nullptr;
    TFlatButton* FEmptyButton = nullptr;
    TFlatSearchEdit* FSearchEdit = nullptr;
    QWidget* FSizeGrip = nullptr;
    QWidget* FSizeGripBackground = nullptr;
    std::array<TOsobaRadioContextButton*, 2> FContextOsobaButtonArray{};
    TLabelIcon* FNoDataLabel = nullptr;
    TGridInternal* FDataGrid = nullptr;
    TWariantPopup* FWariantPopup = nullptr;
    int FColumnsTab = -1;
};

class TOsobaContextPopup : public TInternalPopupForm {
public:
    TOsobaContextPopup(QObject* AOwner, TOsobaContextButton* PodatnikButton,
                       TOsobaContextButton* MalzonekButton);

    TOsobaContextFrame* OsobaContextFrame() const { return FOsobaContextFrame; }
    TOsobaContextButton* PodatnikButton() const { return FPodatnikButton; }
    TOsobaContextButton* MalzonekButton() const { return FMalzonekButton; }
    TOsobaContextButton* ActiveButton() const { return FActiveButton; }
    void SetActiveButton(TOsobaContextButton* Value) { FActiveButton = Value; }
    bool LockSetVisible() const { return FLockSetVisible; }
    void SetLockSetVisible(bool Value) { FLockSetVisible = Value; }
    bool OpenBRActive() const { return FOpenBRActive; }
    void SetOpenBRActive(bool Value) { FOpenBRActive = Value; }
    // The dimming laid over the window behind while the popup shows.
    QWidget* Background() const { return FBackground; }

    void SetVisible(bool Value) override;
    // The open variant list's window may take the activation without hiding the chooser.
    bool GetAutoHide() const override;

protected:
    void DoVisibleChanged() override;
    void keyPressEvent(QKeyEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    // True when the variant list took the key.
    bool KeyToWariant(QKeyEvent* Event);

    TOsobaContextFrame* FOsobaContextFrame = nullptr;
    TOsobaContextButton* FPodatnikButton;
    TOsobaContextButton* FMalzonekButton;
    TOsobaContextButton* FActiveButton = nullptr;
    QWidget* FBackground = nullptr;
    bool FLockSetVisible = false;
    bool FOpenBRActive = false;
};
