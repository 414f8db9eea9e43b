#pragma once
// The PIT-WZ request that the tax office draw up the annual return itself: a modal window of six pages
// (the way of taxation and the office; the taxpayer; the spouse; the child relief; the organisation's share;
// e-mail, saving and sending). It checks the entries page by page, keeps the request as a data text that the
// main window stores in a settlement file through its save handler, and sends it through the e-form library.

#include "platform/eformzublib/eformzublib_intf.h"
#include "wizard-opwz/wizard_form.h"
#include "wizard-opwz/wz_zestaw.h"

#include "base/currency.h"

#include <QString>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class QAction;
class QGridLayout;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QMenu;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QToolButton;
class TCalcModuleNG2022;
namespace uMainForm {
class TMainForm;
}
namespace uComponents {
class TSpeedButton;
}
namespace UOPWZControls {
class TCheckBox;
class TDataLoader;
class TEdit;
class TOPWZRectangle;
class TVertScrollBox;
} // namespace UOPWZControls
namespace UButtonsTrackBarFrame {
class TButtonsTrackBarFrame;
}
namespace uUlgaNaDzieckoWZ_Frame {
class TUlgaNaDziecko_Frame;
}
namespace uWZRehabilitacja_Form {
class TWZRehabilitacja_Form;
}

namespace uWZ_Form {

// The main window's save handler: FileName may come back changed; with SaveAs the dialog always asks;
// IsSave tells whether the request was saved.
using TOnSaveEvent = std::function<void(QObject* Sender, QString& FileName, bool SaveAs, bool& IsSave)>;

class TWZ_Form : public UOPWZControls::TWizardForm, public IEFormZubLibOnSaveData, public IMainForm {
public:
    // Opens the request of the main window's settlement modally (none: an empty one) and frees it.
    static void ShowForm(uMainForm::TMainForm* MainForm, const QString& FileName, TOnSaveEvent OnSave);
    // The window shown by ShowForm now; none outside it.
    static TWZ_Form* Current();
    // The main window opens a request's file through this window, with its PIT-WZ save handler.
    static void RegisterWindow();

    explicit TWZ_Form(uMainForm::TMainForm* MainForm);
    ~TWZ_Form() override;

    // ----- the data text, saving and closing -----
    QString GetData();
    void SetData(const QString& Value);
    QString Data() { return GetData(); }
    bool DataIsModified();
    bool Save(bool SaveAs);
    QString FileName() const { return FFileName; }
    void SetFileName(const QString& Value) { FFileName = Value; }
    void SetOnSave(TOnSaveEvent Value) { FOnSave = std::move(Value); }
    QString KodUS() const { return FKodUS; }
    void SetKodUS(const QString& Value) { FKodUS = Value; }
    QString UPO() const { return FUPO; }
    // The name part of the files and of the sending: "za <year>".
    QString RokName() const;

    // ----- validation -----
    // The marks it set plus the counts of the child frames.
    int ValidateData();
    // ValidateData, then the page of the first mark and one message.
    int SprawdzAll();

    // ----- queries of the window -----
    int RodzajRozliczenia() { return GetRodzajRozliczenia(); }
    void SetRodzajRozliczenia(int Value);
    bool CzyRozliczeniePodatnika();
    bool CzyRozliczenieSamotne();
    bool CzyUlgaProrodzinnaMalzonka();
    bool CzyKrajPolska() const;
    int IleDzieci() const { return int(FListaDzieci.size()); }
    // mal: the spouse's fields.
    int IleSPPodstawowe(bool mal) const;
    int IleSPPodwyzszone(bool mal) const;
    Currency KosztBiletow(bool mal) const;
    Currency KwotaUlgiReh(bool mal) const;
    // An amount as the window's fields hold it: "," decimals, no thousands separator; 0 when it does not
    // read.
    static Currency TextAmount(const QString& Text);
    // Empties the child list (its frames are freed).
    void Clear();
    uWZ_Zestaw::TWZZestaw* WZZestaw() const { return FWZZestaw.get(); }
    const std::vector<uUlgaNaDzieckoWZ_Frame::TUlgaNaDziecko_Frame*>& ListaDzieci() const {
        return FListaDzieci;
    }
    uWZRehabilitacja_Form::TWZRehabilitacja_Form* WZRehabilitacjaPod_Form() const {
        return FWZRehabilitacjaPod_Form;
    }
    uWZRehabilitacja_Form::TWZRehabilitacja_Form* WZRehabilitacjaMal_Form() const {
        return FWZRehabilitacjaMal_Form;
    }

    // ----- IMainForm, for the child frames -----
    int GetRodzajRozliczenia() override;
    bool CzyRozliczenieWspolne() override;
    uWZ_Zestaw::TWZUlgaNaDziecko* GetUlgaNaDziecko(QObject* Frame) override;
    void UpdateChildFrames() override;
    bool GetBezObliczen() override;
    void UpdateDzieckiKominikat() override;
    void LockOnChangeChildFrames(bool Lock) override;

    // ----- pages, navigation and the re-check after an edit -----
    void UpdatePages();
    void bNextClick();
    void RestartTempTimer();
    void TempTimerTimer();
    void RefreshMessages();
    void CheckTicketsAndMonths();
    bool CheckSpouseExtraInfo();
    void ShowSpouseExtraInfoWarning(bool Show);
    void ShowTicketsWarning(bool Show);
    void ShowSpouseTicketsWarning(bool Show);
    void bValidateClick();
    // The page holding a control (none outside the pages).
    QWidget* PageOf(const QObject* Control) const;

    // ----- the child-relief page -----
    uUlgaNaDzieckoWZ_Frame::TUlgaNaDziecko_Frame* AddChildFrame(int Position);
    void bDClick(QPushButton* Sender);
    void bWiecejClick();
    void bMniejClick();
    void bDodajDzieckoClick();
    void bUsunDzieckoClick();
    void mUsunDzieckoClick();
    void ChildTracking(QObject* Sender);
    void ChildFrameChanged(QObject* Sender);
    void cBezObliczenChange();
    void ColorChildFrames();
    static uint32_t ChildColor(int Index);

    // ----- field checks and choosers -----
    void CheckNumerIdent();
    void CheckNumerIdentMal();
    void CheckSameFirstNames();
    void CheckKRS();
    // The KRS field's picture shows while the field is empty and has no focus.
    void UpdateKRSPicture();
    void bUSClick();
    bool eUSKeyDown(QKeyEvent* Event);
    void bKrajClick();
    void CornerButton6Click();
    void CornerButton7Click();
    void CornerButton8Click();
    void CornerButton2Click();
    void eKRSEnter();
    void eKRSExit();
    void eKRSChange();
    bool eKRSKeyDown(QKeyEvent* Event);
    void bSprEmailClick();
    static bool CheckEmailAddress(const QString& Text);
    // Kogo 0 the taxpayer, 1 the spouse, with that person's ticket amount, raised months, several-jobs raised
    // box, several-jobs basic box, basic months, one-job raised box and one-job basic box.
    void ShowKosztyPracyGuide(int Kogo, UOPWZControls::TEdit* KwotaZaBilety,
                              UOPWZControls::TEdit* IleSPpodwyzszone, UOPWZControls::TCheckBox* WieleSPdojazd,
                              UOPWZControls::TCheckBox* WieleSP, UOPWZControls::TEdit* IleSPpodstawowe,
                              UOPWZControls::TCheckBox* JedenSPdojazd, UOPWZControls::TCheckBox* JedenSP);
    void CornerButton1Click();
    void CornerButton4Click();
    void CornerButton3Click();
    void CornerButton5Click();

    // ----- sending, status and receipt -----
    void bSendClick();
    void bGetStatusClick();
    void bPrintUPOClick();
    // The e-filing data text of the request and its child annexes.
    QString EFilingText();
    // The e-form library's result of a form.
    void SaveEFormResult(const QString& ID, const QString& Result);
    // The e-form library's result callback (the window's one reference is never counted).
    int QueryInterface(const QUuid& IID, void** Obj) override;
    int _AddRef() override { return 1; }
    int _Release() override { return 1; }
    void SaveFormData(const QString& ID, const QString& Unused) override;

    // ----- the controls, by their names in the window's layout -----
    UOPWZControls::TEdit* eRok = nullptr;
    QPushButton* bNext = nullptr;
    QTabWidget* TabControl1 = nullptr;
    QWidget *tWniosek = nullptr, *tDanePodatnika = nullptr, *tDaneMalzonka = nullptr,
            *tUlgaNaDzieci = nullptr, *tOPP = nullptr, *tWysylanie = nullptr;
    // The way of taxation and the office.
    QRadioButton *r_ind = nullptr, *r_wsp = nullptr, *r_WspZm = nullptr, *r_samotnie = nullptr;
    UOPWZControls::TEdit* eUS = nullptr;
    QPushButton* bUS = nullptr;
    // The taxpayer.
    UOPWZControls::TEdit* eNumerIdent = nullptr;
    QGroupBox* lNIPPESEL = nullptr;
    QRadioButton *r_nip = nullptr, *r_pesel = nullptr;
    QLabel* lNipPeselError = nullptr;
    UOPWZControls::TEdit *eNazwisko = nullptr, *eImie = nullptr, *eDataUr = nullptr;
    UOPWZControls::TEdit *eKraj = nullptr, *eWoj = nullptr, *ePow = nullptr, *eGmi = nullptr, *eUli = nullptr,
                         *eNrD = nullptr, *eNrL = nullptr, *eMie = nullptr, *eKodP = nullptr, *ePoc = nullptr;
    QPushButton *bKraj = nullptr, *CornerButton6 = nullptr, *CornerButton7 = nullptr,
                *CornerButton8 = nullptr;
    QLabel* lKosztyPodatnika = nullptr;
    UOPWZControls::TCheckBox *cJedenSP = nullptr, *cWieleSP = nullptr, *cJedenSPdojazd = nullptr,
                             *cWieleSPdojazd = nullptr;
    UOPWZControls::TEdit *eIleSPpodstawowe = nullptr, *eIleSPpodwyzszone = nullptr, *eKwotaZaBilety = nullptr,
                         *eKwotaUlgiReh = nullptr;
    QPushButton *CornerButton1 = nullptr, *CornerButton3 = nullptr;
    UOPWZControls::TOPWZRectangle* Rectangle3 = nullptr;
    // The spouse.
    UOPWZControls::TEdit* eNumerIdent_mal = nullptr;
    QGroupBox* lNIPPESEL_mal = nullptr;
    QRadioButton *r_nip_mal = nullptr, *r_Pesel_mal = nullptr;
    QLabel* lNIPPESELError_mal = nullptr;
    UOPWZControls::TEdit *eNazwisko_mal = nullptr, *eImie_mal = nullptr, *eDataUr_mal = nullptr;
    QLabel* Label48 = nullptr;
    QWidget* lyKosztyMalzonka = nullptr;
    QLabel* lKosztyMalzonka = nullptr;
    UOPWZControls::TCheckBox *cJedenSP_mal = nullptr, *cWieleSP_mal = nullptr, *cJedenSPdojazd_mal = nullptr,
                             *cWieleSPdojazd_mal = nullptr;
    UOPWZControls::TEdit *eIleSPpodstawowe_mal = nullptr, *eIleSppodwyzszone_mal = nullptr,
                         *eKwotaZaBilety_mal = nullptr, *eKwotaUlgiReh_mal = nullptr;
    QPushButton *CornerButton4 = nullptr, *CornerButton5 = nullptr;
    UOPWZControls::TOPWZRectangle *Rectangle4 = nullptr, *Rectangle2 = nullptr;
    // The child relief.
    UOPWZControls::TVertScrollBox* sbDzieci = nullptr;
    QWidget* pSterowanie = nullptr;
    QPushButton *bDodajDziecko = nullptr, *bUsunDziecko = nullptr;
    UOPWZControls::TEdit *eKwotaSkladek = nullptr, *eKwotaSkladek_mal = nullptr;
    UOPWZControls::TCheckBox* cBezObliczen = nullptr;
    UButtonsTrackBarFrame::TButtonsTrackBarFrame* tbNumerDziecka = nullptr;
    QWidget* pWyborIlosciDzieci = nullptr;
    std::array<QPushButton*, 10> bD{};
    QPushButton *bWiecej = nullptr, *bMniej = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QAction* mUsunDziecko = nullptr;
    // The organisation.
    UOPWZControls::TEdit* eKRS = nullptr;
    QLabel* Rectangle1 = nullptr;
    QPushButton* CornerButton2 = nullptr;
    QLabel* lNazwaOPP = nullptr;
    UOPWZControls::TEdit* eCel = nullptr;
    UOPWZControls::TCheckBox* cZgoda = nullptr;
    // Sending.
    QPushButton *bExit = nullptr, *bSend = nullptr, *bSave = nullptr, *bValidate = nullptr;
    QToolButton* SpeedButton2 = nullptr;
    QMenu* pmSave = nullptr;
    QAction *mSave = nullptr, *mSaveAs = nullptr;
    QGroupBox* eDekLayout = nullptr;
    UOPWZControls::TEdit *eNrRef = nullptr, *eStatus = nullptr, *eStatusTx = nullptr;
    QPushButton *bGetStatus = nullptr, *bPrintUPO = nullptr;
    UOPWZControls::TEdit* eEmail = nullptr;
    QPushButton* bSprEmail = nullptr;
    std::array<uComponents::TSpeedButton*, 11> Help{};

protected:
    void showEvent(QShowEvent* Event) override;
    bool WizardDataModified() override { return DataIsModified(); }
    bool WizardSave() override { return Save(false); }

private:
    void BuildControls();
    QWidget* BuildWniosekPage();
    QWidget* ScrolledPage(const QString& Name, QWidget*& Body);
    // One person's identification rows and cost rows, into a grid from Row on.
    void BuildIdentity(QWidget* Parent, QGridLayout* G, int& Row, bool mal);
    void BuildCosts(QWidget* Parent, QGridLayout* G, int& Row, bool mal);
    QWidget* BuildPodatnikPage();
    QWidget* BuildMalzonekPage();
    QWidget* BuildDzieciPage();
    QWidget* BuildOPPPage();
    QWidget* BuildWysylaniePage();
    void ConnectHandlers();
    void FormCreate();
    void FormShow();
    void r_indChange(QObject* Sender);
    void NumerIdentExit(bool mal);
    void eKrajChange();
    void CostBoxChange(UOPWZControls::TCheckBox* Sender, UOPWZControls::TCheckBox* Other, bool mal);
    bool eKwotaKeyDown(UOPWZControls::TEdit* Sender, QKeyEvent* Event);
    void TabControl1Change();
    void SpeedButton2Click();
    // Steps 2 and 3 of the Dalej button: all marks cleared, then the change (and, with DoExit, the leave)
    // handling of every field runs again.
    void ClearAndRecheckFields(bool DoExit);
    int CountMarksOnPage(QWidget* Page);
    // A field's change handler, run again by the Dalej button.
    void OnChange(QObject* Control, std::function<void()> Handler);
    void ReadPerson(bool mal, UOPWZControls::TDataLoader& Loader);
    void WritePerson(bool mal, UOPWZControls::TDataLoader& Loader);
    // The rehabilitation windows: whether one holds entries, the read-only amounts recomputed, their keys.
    uWZRehabilitacja_Form::TWZRehabilitacja_Form* RehabilitacjaForm(bool mal) const;
    bool RehabilitacjaHoldsData(bool mal);
    void RecalculateRehabilitacja();
    void WriteRehabilitacja(bool mal, UOPWZControls::TDataLoader& Loader);
    void ReadRehabilitacja(bool mal, UOPWZControls::TDataLoader& Loader);
    void ShowDeadlineWarning();
    TCalcModuleNG2022* CalcModule() const;
    // The child frame a control lies in; none outside the frames.
    static uUlgaNaDzieckoWZ_Frame::TUlgaNaDziecko_Frame* FrameOfControl(QObject* Control);

    uMainForm::TMainForm* FMainForm;
    std::vector<uUlgaNaDzieckoWZ_Frame::TUlgaNaDziecko_Frame*> FListaDzieci;
    std::unique_ptr<uWZ_Zestaw::TWZZestaw> FWZZestaw;
    QString FDataOrg;
    TOnSaveEvent FOnSave;
    QString FFileName;
    QString FKodUS;
    QString FUPO;
    uWZRehabilitacja_Form::TWZRehabilitacja_Form* FWZRehabilitacjaPod_Form = nullptr;
    uWZRehabilitacja_Form::TWZRehabilitacja_Form* FWZRehabilitacjaMal_Form = nullptr;
    uTimerInternal::TTimer* FTempTimer = nullptr;
    bool FLockUsuwanieKomunikatow = false;
    bool FNextClicked = false;
    std::map<const QObject*, std::function<void()>> FOnChange;
};

} // namespace uWZ_Form
