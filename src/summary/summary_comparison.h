#pragma once
// The comparison of settlement kinds at the top of the summary page: one row per kind with the total the
// settlement would give under it, computed on the workers from private copies and cached per kind (with
// the hash of the settlement it came from), the best kind marked, and ticking a row switches the window's
// settlement to that kind.

#include "summary/summary_converter.h"

#include "base/currency.h"

#include <QByteArray>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <memory>
#include <vector>

class TAnimatedFloat;
class TPodsumowanieAccentShape;
class TPodsumowanieFrame;
class TPodsumowanieRowContainer;
class TMainFormBase;
namespace uComponents {
class TCheckBox;
class TImage;
class TLabel;
class TSpeedButton;
} // namespace uComponents
namespace uMainForm {
class TMainForm;
}
namespace uTimerInternal {
class TTimer;
}

// The application core's workers of the comparison; without a core (tests), workers of the process that
// go with the application object.
TPodsumowanieWorkers& PodsumowanieWorkers();

// The arrow from the best-kind label to a best row, turned about its right end.
class TPodsumowanieArrow : public QWidget {
public:
    explicit TPodsumowanieArrow(QWidget* Parent);
    double RotationAngle() const { return FRotationAngle; }
    void SetRotationAngle(double Value);

protected:
    void paintEvent(QPaintEvent* Event) override;

private:
    double FRotationAngle = 0;
};

class TPodsumowanieRow : public QWidget {
public:
    // Whether the kind is possible for the window's settlement.
    static bool CanCreate(TPodsumowanieRowContainer* PodsumowanieRowContainer,
                          TDataTransfer_RodzajRozliczenia RodzajRozliczenia);
    static TPodsumowanieRow* CreateRow(TPodsumowanieRowContainer* PodsumowanieRowContainer,
                                       TDataTransfer_RodzajRozliczenia RodzajRozliczenia);
    TPodsumowanieRow(TPodsumowanieRowContainer* PodsumowanieRowContainer,
                     TDataTransfer_RodzajRozliczenia RodzajRozliczenia);
    ~TPodsumowanieRow() override;

    static QString Caption(TDataTransfer_RodzajRozliczenia RodzajRozliczenia);
    TDataTransfer_RodzajRozliczenia RodzajRozliczenia() const { return FRodzajRozliczenia; }
    // Availability and the row's messages.
    void UpdateMessages();
    QStringList Messages() const;

    // The report: its total shown, in green for a refund and red for an amount to pay.
    void SetRaportXML(const QString& Text);
    void SetWarning(const QString& Text);
    QString Warning() const { return FWarning; }
    void StartLoading();
    void EndLoading();
    bool IsLoading() const { return FLoading; }
    // A readable total came with the report.
    bool HasAmount() const { return FHasAmount; }

    uComponents::TCheckBox* CheckBox() const { return FcbRodzaj; }
    uComponents::TLabel* CurrencyLabel() const { return FCurrencyLabel; }
    uComponents::TSpeedButton* CurrencyHintMessage() const { return FCurrencyHintMessage; }
    uComponents::TLabel* LoadingLabel() const { return FLoadingLabel; }
    uComponents::TLabel* DisableLabel() const { return FDisableLabel; }
    uComponents::TImage* ConvertingGif() const { return FConvertingGif; }
    uComponents::TSpeedButton* DetailsButton() const { return FDetailsButton; }
    TPodsumowanieAccentShape* Elipse() const { return FElipse; }
    TPodsumowanieArrow* ArrowImage() const { return FArrowImage; }
    const QString& ConvertedXML() const { return FConvertedXML; }
    void SetConvertedXML(const QString& Value) { FConvertedXML = Value; }
    const QString& RaportXML() const { return FRaportXML; }
    Currency RaportSuma() const { return FRaportSuma; }
    void LayoutControls();

protected:
    void resizeEvent(QResizeEvent* Event) override;

private:
    friend class TPodsumowanieRowContainer;
    void DetailsClick();
    void AddMessage(const QString& Text);

    TPodsumowanieRowContainer* FPodsumowanieRowContainer;
    TDataTransfer_RodzajRozliczenia FRodzajRozliczenia;
    uComponents::TCheckBox* FcbRodzaj;
    uComponents::TLabel* FLabel;
    TPodsumowanieAccentShape* FLine;
    uComponents::TLabel* FCurrencyLabel;
    uComponents::TSpeedButton* FCurrencyHintMessage;
    uComponents::TLabel* FLoadingLabel;
    uComponents::TImage* FImage;
    uComponents::TSpeedButton* FDetailsButton;
    uComponents::TImage* FConvertingGif;
    TPodsumowanieAccentShape* FElipse;
    TPodsumowanieArrow* FArrowImage;
    uComponents::TLabel* FDisableLabel = nullptr;
    std::vector<uComponents::TLabel*> FMessageLabels;
    QString FConvertedXML;
    QString FRaportXML;
    QString FWarning;
    Currency FRaportSuma;
    bool FHasAmount = false;
    bool FLoading = false;
};

class TPodsumowanieRowContainer : public QWidget {
public:
    TPodsumowanieRowContainer(TPodsumowanieFrame* PodsumowanieFrame, uMainForm::TMainForm* ParentForm);
    ~TPodsumowanieRowContainer() override;

    uMainForm::TMainForm* ParentForm() const { return FParentForm; }
    TPodsumowanieFrame* PodsumowanieFrame() const { return FPodsumowanieFrame; }
    const std::vector<TPodsumowanieRow*>& PodsumowanieRowList() const { return FPodsumowanieRowList; }
    TPodsumowanieRow* RowOfKind(TDataTransfer_RodzajRozliczenia Kind) const;
    TPodsumowanieConverterThread* PodsumowanieConverterThread() const {
        return FPodsumowanieConverterThread.get();
    }
    uComponents::TLabel* BestCurrencyLabel() const { return FBestCurrencyLabel; }
    QWidget* Container() const { return FContainer; }
    QWidget* RecalculateLayout() const { return FRecalculateLayout; }
    QWidget* RecalculateButton() const { return FRecalculateButton; }
    QWidget* ToggleCollapsed() const { return FPorownanieSposobowRozliczeniaLabelCollapsed; }
    QWidget* ToggleExpanded() const { return FPorownanieSposobowRozliczeniaLabelExpanded; }
    double ContainerRightMargin() const { return FContainerRightMargin; }
    TAnimatedFloat* UpdateBestCurrencyAnimation() const { return FUpdateBestCurrencyAnimation; }
    uTimerInternal::TTimer* UpdateTimerObject() const { return FUpdateTimer; }

    // Refreshes the rows from the cache and starts a comparison for the rest.
    void Update();
    // Update once, from the message loop.
    void UpdateTimer();
    // After a summary box was posted: one row shows the live report; more rows are stale until
    // "Zaktualizuj dane". A running comparison is stopped either way.
    void UpdateDilay();
    void UpdateFirstRow();
    void UpdateCheckBoxes();
    bool IsRowsExpanded() const { return FIsRowsExpanded; }
    void SetIsRowsExpanded(bool Value);
    bool IsRecalculateLayoutVisible() const { return FRecalculateLayout && FRecalculateLayout->isVisible(); }
    void SetIsRecalculateLayoutVisible(bool Value);
    void Rebuild();

    // The cache: a record counts only for the settlement state (hash) it was computed from.
    void AddToCache(TDataTransfer_RodzajRozliczenia Kind, const QString& XML, const QString& Raport,
                    const QString& Message, const QByteArray& Hash);
    TConvertCacheRecord FindInCache(TDataTransfer_RodzajRozliczenia Kind, const QByteArray& Hash) const;
    void ClearCache();
    const TConvertCacheArray& ConvertCacheArray() const { return FConvertCacheArray; }

    // The best kind.
    std::vector<TPodsumowanieRow*> GetBestRows() const;
    bool BetterExists() const;
    bool WarningShown() const;
    void ShowBestIfBetter();
    void HideBestIfCurrent();
    void ShowBestMarkers();
    void RealignRows();
    // The row's box changed (by the user).
    void RowCheckChange(TPodsumowanieRow* Row);
    TRozliczenie* Rozliczenie() const;

protected:
    void resizeEvent(QResizeEvent* Event) override;

private:
    friend class TPodsumowanieRow;
    void CreateRows();
    void FreeRows();
    void StartThread(const QString& XML, const QByteArray& Hash);
    // Stops the running comparison: its rows leave the loading state without an amount.
    void CancelThread();
    void ThreadStep(TPodsumowanieConverterThread& Thread, const TConvertKindResult& Result,
                    const TPodsumowanieConverterThread::TKind& Kind);
    void ThreadEnd(TPodsumowanieConverterThread& Thread);
    void AnimateMargin(double StopValue);
    void MarginStep(double Value);
    void LayoutChildren();
    void ToggleClick();

    uMainForm::TMainForm* FParentForm;
    TPodsumowanieFrame* FPodsumowanieFrame;
    [[maybe_unused]] int FFontSize = 13;
    QWidget* FContainer;
    QWidget* FHeader;
    uComponents::TLabel* FHeaderLabel;
    TPodsumowanieAccentShape* FLine;
    uComponents::TLabel* FBestCurrencyLabel;
    std::vector<TPodsumowanieRow*> FPodsumowanieRowList;
    std::shared_ptr<TPodsumowanieConverterThread> FPodsumowanieConverterThread;
    uTimerInternal::TTimer* FRealginTimer;
    uTimerInternal::TTimer* FStartAnimationTimer;
    uTimerInternal::TTimer* FUpdateTimer;
    bool FIsRowsExpanded = false;
    TAnimatedFloat* FUpdateBestCurrencyAnimation;
    QWidget* FRecalculateLayout = nullptr;
    QWidget* FRecalculateButton = nullptr;
    QWidget* FPorownanieSposobowRozliczeniaLabelCollapsed;
    QWidget* FPorownanieSposobowRozliczeniaLabelExpanded;
    TConvertCacheArray FConvertCacheArray;
    bool FLockClearCache = false;
    double FContainerRightMargin = 0;
    bool FInCheckChange = false;
};
