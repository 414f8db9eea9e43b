#pragma once
// "Import": brings a settlement from a file (this year's, an earlier year's, or an earlier program line's)
// into a main window. The source is read on a worker into a settlement of the dialog's own controller, so the
// window keeps painting; only the UI thread touches the window.

#include "ui/controls/base_windows.h"

#include <QThread>

#include <functional>
#include <memory>

class QCheckBox;
class QFileDialog;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class TPathTabControl;
class TPathTabItem;
class TRozliczenie;
class TRozliczenieCore;

enum TImportFromType { iftUndef, iftSelf, iftSelfPrevousYear, iftOldRyco, iftIniTxt, iftXlsFile };
enum TImportOutputState { iosDefault, iosCreateNewWindow, iosUpdateCurrentSet };

// Runs MainProc on its own thread and then EndProc on the UI thread (also after MainProc threw), then frees
// itself.
class TImportBackgroundWorkerThread : public QThread {
public:
    TImportBackgroundWorkerThread(std::function<void()> MainProc, std::function<void()> EndProc);

protected:
    void run() override;

private:
    std::function<void()> FMainProc, FEndProc;
};

class TImportForm : public TFormInternal {
public:
    explicit TImportForm(QObject* AOwner);
    ~TImportForm() override;

    // Opens the dialog on FileName; true when something was imported.
    static bool ShowFormModalOpen(QObject* AOwner, const QString& FileName);
    // The chooser's filter and the accepted extensions of the program's files of the years from the controller's
    // module down to 2016 (AddOnlyYear not 0: that year only).
    static void UpdateFilterOnOpenDialog(QFileDialog* OpenDialog, QStringList* FileExtentions, int AddOnlyYear,
                                         TRozliczenieCore* RozliczenieCore);
    static bool CheckFileExtention(const QStringList& FileExtentions, const QString& FileName, QString& ErrorMessage);
    // CurrentFileName with each OldYear (4 characters) put as the year of AOwner's window.
    static void UpdateImportedYearToCurrent(QObject* AOwner, const QString& OldYear, QString& Result,
                                            const QString& CurrentFileName);

    // The persons exchanged: KOGO codes of forms, the per-person split blocks and, unless kept, the analytic
    // paths of boxes whose counterpart exists in the source.
    static QString SwapPersonsXML(const QString& XML, bool KeepAnalytics);
    // The source after the person options: a taxpayer's settlement (kind 1 or 2) moved to the spouse becomes
    // a separate one (kind 4); spouses (kind 3 or 4) may be swapped.
    static QString PrepareImportXML(const QString& XML, int BaseKind, bool MoveToSpouse, bool SwapPersons);

    bool Post() const { return FPost; }
    TImportFromType ImportFromType() const { return FImportFromType; }
    int Rok() const { return FRok; }
    bool Loading() const { return FLockInterfaceRef > 0; }
    TRozliczenie* RozliczenieBase() const { return FRozliczenieBase.get(); }
    QLineEdit* FileEdit() const { return FFileEdit; }
    QLabel* FileMessageLabel() const { return FFileMessageLabel; }
    QLabel* RokRozliczeniaLabel() const { return FRokRozliczeniaLabel; }
    QWidget* LoadingLayer() const { return FLockInterfaceLayout; }
    QPushButton* PostButton() const { return FPostButton; }
    QCheckBox* TworzAnalogicznyZestaw() const { return FcbTworzAnalogicznyZestaw; }
    QCheckBox* ImportPodatnikSamotnie() const { return FcbImportPodatnikSamotnie; }
    QCheckBox* ImportWspolnyOsobnyZamienOsoby() const { return FcbImportWspolnyOsobnyZamienOsoby; }
    QRadioButton* RodzajRadio(int Kind) const { return FRodzajRadios[Kind - 1]; }
    TPathTabItem* TabWybierzPlik() const { return FPathTabItemWybierzPlik; }
    TPathTabItem* TabUstawienia() const { return FPathTabItemUstawienia; }
    TPathTabItem* TabRaport() const { return FPathTabItemRaport; }
    QWidget* CurrentPage() const;
    void ImportClick();

protected:
    void closeEvent(QCloseEvent* Event) override;
    void keyPressEvent(QKeyEvent* Event) override;
    void reject() override;

private:
    void ChooseFile();
    void RecognizeSource();
    void LockInterface();
    void UnlockInterface();
    void LoadBaseRozliczenie();
    void LoadBaseRozliczenieEnd();
    void UpdateSettings();
    void KindClick(int Kind);
    void ShowPage(int Index);
    bool HasCurrentForms() const;
    bool SameYear() const;
    void ShowReport();

    std::unique_ptr<TRozliczenieCore> FRozliczenieCore;
    TMainFormInternal* FMainForm = nullptr;
    bool FPost = false, FPreviousYear = false;
    QString FFileName, FRozliczenieXML, FBaseRozliczenieXML, FBaseRozliczenieFileName, FBaseOldRycoRozliczenieFileName;
    std::unique_ptr<TRozliczenie> FRozliczenieBase;
    int FLockInterfaceRef = 0;
    TImportFromType FImportFromType = iftUndef;
    int FRok = 0;
    int FCurrentRodzajRozliczenia = 0;
    QString FImportMessage, FLoadingError;
    // What the worker needs of the window, taken on the UI thread before it starts.
    QString FWindowXML;
    QStringList FFileExtentions;

    TPathTabControl* FPathTabControl = nullptr;
    TPathTabItem *FPathTabItemWybierzPlik = nullptr, *FPathTabItemUstawienia = nullptr, *FPathTabItemRaport = nullptr;
    QStackedWidget* FPages = nullptr;
    QWidget *FLayoutOpenFile = nullptr, *FLayoutImportSettings = nullptr;
    QLineEdit* FFileEdit = nullptr;
    QLabel *FFileMessageLabel = nullptr, *FRokRozliczeniaLabel = nullptr, *FRodzajRozliczeniaNotEqualLabel = nullptr;
    QRadioButton *FrbImportFromFile = nullptr, *FrbImportFromCliboard = nullptr;
    QRadioButton* FRodzajRadios[4] = {};
    QCheckBox *FcbImportPodatnikSamotnie = nullptr, *FcbImportWspolnyOsobnyZamienOsoby = nullptr;
    QCheckBox *FcbTworzAnalogicznyZestaw = nullptr, *FcbPrzeniesDaneZBiezacegoRozliczenia = nullptr;
    QWidget* FLockInterfaceLayout = nullptr;
    QLabel* FLoadingLabel = nullptr;
    QPushButton *FPostButton = nullptr, *FCancelButton = nullptr;
};
