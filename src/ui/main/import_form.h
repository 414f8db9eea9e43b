#pragma once
// "Import": brings a settlement from a file (this year's, an earlier year's, or an earlier program line's)
// into a main window. The source is read on a worker into a settlement of the dialog's own controller, so the
// window keeps painting; only the UI thread touches the window.

#include "ui/controls/base_windows.h"

#include "transfer/data_transfer_intf.h"

#include <QHash>
#include <QThread>

#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QFileDialog;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QVBoxLayout;
class TPathTabControl;
class TPathTabItem;
class TRozliczenie;
class TRozliczenieCore;
class TPITFormul;
class TXMLRozliczenieTreeView;
class TFormulDataTreeView;

enum TImportFromType { iftUndef, iftSelf, iftSelfPrevousYear, iftOldRyco, iftIniTxt, iftXlsFile };
enum TImportOutputState { iosDefault, iosCreateNewWindow, iosUpdateCurrentSet };

// What building a result needs of the dialog and its window, taken on the UI thread so a worker can build.
struct TImportOptions {
    bool MoveToSpouse = false, SpouseOptions = false, TakePodatnik = true, TakeMalzonek = true,
         SwapPersons = false;
    bool TworzAnalogicznyZestaw = true, PrzeniesDane = false, CurrentForms = false, SameYear = true;
    int BaseKind = 0;
    QString WindowXML;
};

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
    // The chooser's filter and the accepted extensions of the program's files of the years from the
    // controller's module down to 2016 (AddOnlyYear not 0: that year only).
    static void UpdateFilterOnOpenDialog(QFileDialog* OpenDialog, QStringList* FileExtentions,
                                         int AddOnlyYear, TRozliczenieCore* RozliczenieCore);
    static bool CheckFileExtention(const QStringList& FileExtentions, const QString& FileName,
                                   QString& ErrorMessage);
    // CurrentFileName with each OldYear (4 characters) put as the year of AOwner's window.
    static void UpdateImportedYearToCurrent(QObject* AOwner, const QString& OldYear, QString& Result,
                                            const QString& CurrentFileName);

    // The persons exchanged: KOGO codes of forms, the per-person split blocks and, unless kept, the analytic
    // paths of boxes whose counterpart exists in the source.
    static QString SwapPersonsXML(const QString& XML, bool KeepAnalytics);
    // The source after the person options: a taxpayer's settlement (kind 1 or 2) moved to the spouse becomes
    // a separate one (kind 4); spouses (kind 3 or 4) may be swapped.
    static QString PrepareImportXML(const QString& XML, int BaseKind, bool MoveToSpouse, bool SwapPersons);

    // The result for the options: the import alone, or merged into the window's forms (for the preview also
    // when the values go into the window's own settlement); none when the window's settlement takes them.
    std::unique_ptr<TRozliczenie> CreateRozliczenieResult(bool Preview, const TImportOptions& Options,
                                                          TImportOutputState& State, QString& UpdatedXML);
    std::unique_ptr<TRozliczenie> CreateRozliczenieFromXML(const QString& XML, const TImportOptions& Options);
    // Empties one person's boxes (joint forms: only those with the other person's counterpart) and
    // recalculates.
    static void ClearOsobaData(TRozliczenie* Rozliczenie, TKogoDanePIT Kogo);
    // The import XML's values and persons go into Target, and Source's first PIT/D and PIT/2K whole into
    // Target's first ones; Target recalculates.
    void MergeImportedValues(TRozliczenie* Target, TRozliczenie* Source, bool Clear, const QString& XML);
    TImportOptions TakeOptions() const;
    // The eleven lines the preview was built for.
    QString SettingsText() const;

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
    QCheckBox* PrzeniesDaneZBiezacegoRozliczenia() const { return FcbPrzeniesDaneZBiezacegoRozliczenia; }
    QCheckBox* ImportPodatnikSamotnie() const { return FcbImportPodatnikSamotnie; }
    QCheckBox* ImportWspolnyOsobnyZamienOsoby() const { return FcbImportWspolnyOsobnyZamienOsoby; }
    QRadioButton* RodzajRadio(int Kind) const { return FRodzajRadios[Kind - 1]; }
    TPathTabItem* TabWybierzPlik() const { return FPathTabItemWybierzPlik; }
    TPathTabItem* TabUstawienia() const { return FPathTabItemUstawienia; }
    TPathTabItem* TabRaport() const { return FPathTabItemRaport; }
    QCheckBox* PobierzPodatnika() const { return FcbImportWspolnyOsobnyPobierzPodatnika; }
    QCheckBox* PobierzMalzonka() const { return FcbImportWspolnyOsobnyPobierzMalzonka; }
    QRadioButton* ImportFromFileRadio() const { return FrbImportFromFile; }
    QRadioButton* ImportFromClipboardRadio() const { return FrbImportFromCliboard; }
    // The name under which the kept clipboard text is handed to the readers; empty without one.
    QString ClipboardSourceName() const { return FClipboardSourceName; }
    QWidget* OpenOrImportLayout() const { return FOpenOrImportLayout; }
    QRadioButton* ImportRadio() const { return FrbImport; }
    QRadioButton* OpenRadio() const { return FrbOpen; }
    QComboBox* ImportToYears() const { return FcbImportToYears; }
    int TargetYear() const { return FFTargetYear; }
    QWidget* CurrentPage() const;
    void ImportClick();

    // The preview page.
    void ShowPreview();
    TRozliczenie* RozliczeniePreview() const { return FRozliczeniePreview.get(); }
    int PreviewBuilds() const { return FPreviewBuilds; }
    TXMLRozliczenieTreeView* XMLRozliczenieTreeView() const { return FXMLRozliczenieTreeView; }
    TFormulDataTreeView* FormulDataTreeView() const { return FFormulDataTreeView; }
    QLabel* LabelRodzajRozliczenia() const { return FLabelRodzajRozliczenia; }
    QLabel* LabelFormulData() const { return FLabelFormulData; }
    QCheckBox* ShowDetailsBox() const { return FcbShowDetails; }
    QCheckBox* ShowDescriptionBox() const { return FcbShowDescription; }
    QPushButton* CheckAllButton() const { return FFormulDataCheckAllButton; }
    QPushButton* UncheckAllButton() const { return FFormulDataUncheckAllButton; }
    bool ShowDetails() const;
    bool ShowDescription() const;
    void SetLabelFormulData(const QString& Text);
    void SetFormulDataButtonsEnabled(bool Value);
    // The box's description from its form's field layout; empty when it has none.
    QString FieldDescription(TPITFormul* Formul, IDataTransferItem* Item);

protected:
    void changeEvent(QEvent* Event) override;
    void closeEvent(QCloseEvent* Event) override;
    void keyPressEvent(QKeyEvent* Event) override;
    void reject() override;

private:
    void BuildPathTabs(QVBoxLayout* Root);
    void BuildSourceArea();
    void BuildSettingsPage();
    void BuildPreviewPage();
    void BuildOpenOrImport(QVBoxLayout* Root);
    void BuildFooter(QVBoxLayout* Root);
    void BuildLockLayer();
    void ChooseFile();
    // On each activation: a settlement or NG text on the clipboard may be imported (a path names a file).
    void ProbeClipboard();
    void DropClipboard();
    void RecognizeSource();
    void StartLoading();
    void UpdateOpenOrImport();
    void OpenClick();
    void TargetYearChange();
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
    void BuildPreviewEnd();
    void ClearPreviewLists();
    void TakeOptionChange();

    std::unique_ptr<TRozliczenieCore> FRozliczenieCore;
    TMainFormInternal* FMainForm = nullptr;
    bool FPost = false, FPreviousYear = false;
    QString FFileName, FRozliczenieXML, FBaseRozliczenieXML, FBaseRozliczenieFileName,
        FBaseOldRycoRozliczenieFileName;
    std::unique_ptr<TRozliczenie> FRozliczenieBase;
    int FLockInterfaceRef = 0;
    TImportFromType FImportFromType = iftUndef;
    // Whether the source being read is the clipboard's text rather than a file.
    bool FSourceIsClipboard = false;
    int FRok = 0;
    int FCurrentRodzajRozliczenia = 0;
    QString FImportMessage, FLoadingError;
    std::unique_ptr<TRozliczenie> FRozliczeniePreview;
    QString FLastSettings, FLastUpdatedXML;
    TImportOutputState FLastImportOutputState = iosDefault;
    TImportOptions FPreviewOptions;
    int FPreviewBuilds = 0;
    QHash<QString, QStringList> FCIFCache;
    // What the worker needs of the window, taken on the UI thread before it starts.
    QString FWindowXML;
    QStringList FFileExtentions;
    // The clipboard text kept for the readers under a registered number (never an address).
    QString FClipboardAsString, FClipboardSourceName;
    int FClipboardDataType = 0, FClipboardDataYear = 0;
    int FClipboardXMLNumber = 0;
    quint64 FClipboardNGNumber = 0;
    bool FClipboardProbePending = false; // activated while a worker ran: probed when it ends
    int FFTargetYear = 0;

    TPathTabControl* FPathTabControl = nullptr;
    TPathTabItem *FPathTabItemWybierzPlik = nullptr, *FPathTabItemUstawienia = nullptr,
                 *FPathTabItemRaport = nullptr;
    QStackedWidget* FPages = nullptr;
    QWidget *FLayoutOpenFile = nullptr, *FLayoutImportSettings = nullptr, *FLayoutPodglad = nullptr;
    TXMLRozliczenieTreeView* FXMLRozliczenieTreeView = nullptr;
    TFormulDataTreeView* FFormulDataTreeView = nullptr;
    QLabel *FLabelRodzajRozliczenia = nullptr, *FLabelFormulData = nullptr;
    QCheckBox *FcbShowDetails = nullptr, *FcbShowDescription = nullptr;
    QPushButton *FFormulDataCheckAllButton = nullptr, *FFormulDataUncheckAllButton = nullptr;
    QLineEdit* FFileEdit = nullptr;
    QLabel *FFileMessageLabel = nullptr, *FRokRozliczeniaLabel = nullptr,
           *FRodzajRozliczeniaNotEqualLabel = nullptr;
    QRadioButton *FrbImportFromFile = nullptr, *FrbImportFromCliboard = nullptr;
    QRadioButton* FRodzajRadios[4] = {};
    QCheckBox *FcbImportPodatnikSamotnie = nullptr, *FcbImportWspolnyOsobnyZamienOsoby = nullptr;
    QCheckBox *FcbImportWspolnyOsobnyPobierzPodatnika = nullptr,
              *FcbImportWspolnyOsobnyPobierzMalzonka = nullptr;
    QCheckBox *FcbTworzAnalogicznyZestaw = nullptr, *FcbPrzeniesDaneZBiezacegoRozliczenia = nullptr;
    QWidget* FLockInterfaceLayout = nullptr;
    QLabel* FLoadingLabel = nullptr;
    QLabel* FImportMessageLabel = nullptr;
    QPushButton *FPostButton = nullptr, *FCancelButton = nullptr;
    QWidget* FOpenOrImportLayout = nullptr;
    QRadioButton *FrbImport = nullptr, *FrbOpen = nullptr;
    QComboBox* FcbImportToYears = nullptr;
};
