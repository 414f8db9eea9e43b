/*
 * Runs a modal dialog for one PIT-OP statement: it fills the fields from key=value text, checks
 * them, and turns them into three texts, for saving, for printing and for electronic filing.
 * ShowForm takes the stored text from the open settlement, SetData loads it, and GetData writes
 * the same keys back for saving. FDataOrg holds the text as of the last load or successful save.
 * Sending goes through FSending; its result comes back through SaveFormData and ReadResult, which
 * fills the reference and status fields and saves again.
 */
#include "wizard-opwz/op_form.h"

#include "app/calc_module_ng2022.h"
#include "app/core.h"
#include "app/opp_module.h"
#include "app/rozliczenie_core.h"
#include "app/utils/compression.h"
#include "calc/framework/opp.h"
#include "services/efiling/edek_data_text.h"
#include "settlement/formul.h"
#include "settlement/rozliczenie.h"
#include "ui/controls/icons_module.h"
#include "ui/controls/message_box.h"
#include "ui/controls/ucomponents.h"
#include "ui/main/main_form.h"
#include "ui/main/main_form_windows.h"
#include "ui/main/print_form.h"
#include "wizard-opwz/opwz_checks.h"
#include "wizard-opwz/opwz_controls.h"
#include "wizard-opwz/opwz_data_module.h"
#include "wizard-opwz/opwz_sending.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace op_form_cpp {

using UOPWZControls::TEdit;
using UOPWZControls::WizardButton;
using UOPWZControls::WizardEdit;
using UOPWZControls::WizardSectionLabel;

// The form now running in ShowForm, or null. It points to a local object there, so it must not be
// kept beyond that call.
uOP_Form::TOP_Form* gCurrent = nullptr;
const QString cCRLF = QStringLiteral("\r\n");
const QString cSymbol = QStringLiteral("PITOP_1");

QString Bool(bool Value) {
    return Value ? QStringLiteral("-1") : QStringLiteral("0");
}

// "-1", "1", "True" read as true; anything else (or nothing) as false.
bool ReadBool(const QString& Text) {
    const QString t = Text.trimmed();
    bool ok = false;
    const int v = t.toInt(&ok);
    if (ok) return v != 0;
    return t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
}

// The value of a key in lines of key=value; empty when missing.
QString ValueOf(const QStringList& Lines, const QString& Key) {
    for (const QString& l : Lines) {
        const qsizetype eq = l.indexOf(u'=');
        if (eq >= 0 && l.left(eq) == Key) return l.mid(eq + 1);
    }
    return QString();
}

// A line of a data text holds one value: a line break becomes a blank.
QString OneLine(QString Value) {
    Value.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    Value.replace(u'\r', u' ');
    Value.replace(u'\n', u' ');
    return Value;
}

} // namespace op_form_cpp

namespace uOP_Form {

using namespace op_form_cpp;
using UOPWZControls::TCheckBox;
using UOPWZControls::TEdit;

TOP_Form* TOP_Form::Current() {
    return gCurrent;
}

// Registers a factory under cOPForm, so the main form can open this window by its key. The factory
// returns 0 when the owner is not a TMainForm, and 1 after the dialog has been closed. The save
// handler asks the form for GetData at the moment of saving, not at opening.
void TOP_Form::RegisterWindow() {
    TOPWZ_DataModule::Create();
    RegisterMainFormWindow(uMainFormWindows::cOPForm, [](QWidget* Owner, const QString& FileName) {
        auto* main = dynamic_cast<uMainForm::TMainForm*>(Owner);
        if (!main) return 0;
        ShowForm(
            main,
            [main](QObject* Sender, QString& Name, bool& IsSave) {
                auto* form = dynamic_cast<TOP_Form*>(Sender);
                main->SavePITOPFile(Sender, form ? form->GetData() : QString(), Name, IsSave);
            },
            FileName);
        return 1;
    });
}

// Blocks until the dialog closes. The search ends at the first TPITOPBIS formula, whether or not
// it has a "PITOP.Data" item; without a settlement, formula or item the data stays empty and
// SetData clears the text fields.
void TOP_Form::ShowForm(uMainForm::TMainForm* MainForm, TOnSaveEvent OnSave, const QString& FileName) {
    TOP_Form form(MainForm);
    form.SetOnSave(std::move(OnSave));
    form.SetFileName(FileName);
    QString data;
    TRozliczenie* r =
        MainForm && MainForm->RozliczenieCore() ? MainForm->RozliczenieCore()->Rozliczenie() : nullptr;
    if (r)
        for (TPITFormul* f : r->AllPITFormulList())
            if (auto* bis = dynamic_cast<uRozliczenie::TPITOPBIS*>(f)) {
                if (IDataTransferForm* d = bis->DataTransferForm())
                    if (TIntfPtr<IDataTransferItem> item =
                            d->FindItemByAnalytic(QStringLiteral("PITOP.Data")))
                        data = item->GetAsText();
                break;
            }
    form.SetData(data);
    // The previous pointer is put back after exec, so a nested call does not leave gCurrent
    // pointing to a form that is gone.
    TOP_Form* outer = std::exchange(gCurrent, &form);
    form.exec();
    gCurrent = outer;
}

// FSending is made in the initialiser list because FormCreate already needs it through CalcModule.
// BuildControls has to come before FormCreate, which sets labels on the controls and runs the
// checks over them. FCreated is set last, once every field is linked and has its dictionary
// symbol.
TOP_Form::TOP_Form(uMainForm::TMainForm* MainForm)
    : TWizardForm(MainForm), FMainForm(MainForm),
      FSending(std::make_unique<UOPWZSending::TWizardSending>(this, MainForm, this)) {
    setObjectName(QStringLiteral("OP_Form"));
    setWindowTitle(QStringLiteral("PIT-OP"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setWindowModality(Qt::ApplicationModal);
    BuildControls();
    FormCreate();
    FDataOrg = GetData();
    FDataUr->SetIsCalendarEnabled(true);
    FDataUr->SetPESELField(FNumerIdent);
    FNumerIdent->SetSlownikSymbol(QStringLiteral("nip,pesel,nip_pesel"));
    FNazwisko->SetSlownikSymbol(QStringLiteral("nazwisko"));
    FImie->SetSlownikSymbol(QStringLiteral("imie"));
    FDataUr->SetSlownikSymbol(QStringLiteral("data_ur"));
    FCreated = true;
}

TOP_Form::~TOP_Form() = default;

TCalcModuleNG2022* TOP_Form::CalcModule() const {
    return FSending->CalcModule();
}

// Creates all controls and lays them out in a grid whose row counter moves on with the last
// control of each row. The event handlers are connected at the end, when the controls they touch
// exist, so nothing set during the building triggers a check.
void TOP_Form::BuildControls() {
    auto* root = new QVBoxLayout(this);
    // The layout keeps the window at its size hint, so the dialog grows or shrinks when a row such
    // as the identifier choice is shown or hidden.
    root->setSizeConstraint(QLayout::SetFixedSize);
    auto* title = new QVBoxLayout;
    auto* label2 = WizardSectionLabel(QStringLiteral("OŚWIADCZENIE O PRZEKAZANIU 1,5% PODATKU"), this);
    auto* label3 = WizardSectionLabel(QStringLiteral("ORGANIZACJI POŻYTKU PUBLICZNEGO"), this);
    for (QLabel* l : {label2, label3}) {
        l->setAlignment(Qt::AlignHCenter);
        title->addWidget(l);
    }
    auto* yearRow = new QHBoxLayout;
    yearRow->addStretch(1);
    yearRow->addWidget(new QLabel(QStringLiteral("za"), this));
    FRok = WizardEdit(this, QStringLiteral("eRok"));
    FRok->setReadOnly(true);
    FRok->setFixedWidth(60);
    FRok->setAlignment(Qt::AlignCenter);
    // A placeholder only: FormCreate replaces it with the tax year of the calculation module, or
    // 2022 without a module.
    FRok->setText(QStringLiteral("2016"));
    yearRow->addWidget(FRok);
    yearRow->addWidget(new QLabel(QStringLiteral("rok"), this));
    yearRow->addStretch(1);
    title->addLayout(yearRow);
    root->addLayout(title);

    auto* grid = new QGridLayout;
    grid->setColumnMinimumWidth(0, 36);
    grid->setColumnStretch(1, 1);
    int row = 0;
    grid->addWidget(WizardSectionLabel(QStringLiteral("A. MIEJSCE SKŁADANIA OŚWIADCZENIA"), this), row++, 0,
                    1, 4);
    FUS = WizardEdit(this, QStringLiteral("eUS"));
    FUS->setReadOnly(true);
    FUS->setMinimumWidth(520);
    FbUS =
        WizardButton(QStringLiteral("wybierz"), TOPWZ_DataModule::imListUpGreen, this, QStringLiteral("bUS"));
    grid->addWidget(FUS, row, 1, 1, 2);
    grid->addWidget(FbUS, row++, 3);

    grid->addWidget(
        WizardSectionLabel(QStringLiteral("B. DANE IDENTYFIKACYJNE PODATNIKA (emeryta / rencisty)"), this),
        row++, 0, 1, 4);
    FNumerIdent = WizardEdit(this, QStringLiteral("eNumerIdent"));
    FNumerIdent->SetFilterChar(QStringLiteral("0123456789-"));
    FNIPPESEL = new QGroupBox(this);
    FNIPPESEL->setObjectName(QStringLiteral("lNIPPESEL"));
    FNIPPESEL->setFlat(true);
    auto* idKind = new QHBoxLayout(FNIPPESEL);
    idKind->setContentsMargins(4, 0, 4, 0);
    FRNip = new QRadioButton(QStringLiteral("NIP  "), FNIPPESEL);
    FRNip->setObjectName(QStringLiteral("r_nip"));
    FRPesel = new QRadioButton(QStringLiteral("PESEL"), FNIPPESEL);
    FRPesel->setObjectName(QStringLiteral("r_pesel"));
    idKind->addWidget(FRNip);
    idKind->addWidget(new QLabel(QStringLiteral("/"), FNIPPESEL));
    idKind->addWidget(FRPesel);
    FNIPPESEL->hide();
    FNipPeselError = new QLabel(this);
    FNipPeselError->setObjectName(QStringLiteral("lNipPeselError"));
    FNipPeselError->setStyleSheet(QStringLiteral("color: #8B0000"));
    grid->addWidget(FNumerIdent, row, 1);
    grid->addWidget(FNIPPESEL, row++, 2, 1, 2);
    grid->addWidget(FNipPeselError, row++, 1, 1, 3);
    FNazwisko = WizardEdit(this, QStringLiteral("eNazwisko"));
    FImie = WizardEdit(this, QStringLiteral("eImie"));
    FDataUr = WizardEdit(this, QStringLiteral("eDataUr"));
    grid->addWidget(FNazwisko, row, 1);
    grid->addWidget(FImie, row++, 2, 1, 2);
    grid->addWidget(FDataUr, row++, 1);

    grid->addWidget(
        WizardSectionLabel(
            QStringLiteral("C. WNIOSEK O PRZEKAZANIE 1,5% PODATKU NALEŻNEGO NA RZECZ ORGANIZACJI POŻYTKU"),
            this),
        row++, 0, 1, 4);
    grid->addWidget(WizardSectionLabel(QStringLiteral("PUBLICZNEGO (OPP)"), this), row++, 0, 1, 4);
    FKRS = WizardEdit(this, QStringLiteral("eKRS"));
    FKRS->SetFilterChar(QStringLiteral("0123456789"));
    // The icon is a child of the edit and lies over it. Letting mouse events pass through keeps a
    // click on the icon working as a click into the field.
    FKRSIcon = new QLabel(FKRS);
    FKRSIcon->setObjectName(QStringLiteral("Rectangle1"));
    FKRSIcon->setAttribute(Qt::WA_TransparentForMouseEvents);
    FKRSIcon->setPixmap(QPixmap::fromImage(TOPWZ_DataModule::Instance().Image(TOPWZ_DataModule::imOPP)));
    FKRSIcon->setFixedSize(24, 24);
    FNazwaOPP = new QLabel(QStringLiteral("-"), this);
    FNazwaOPP->setObjectName(QStringLiteral("lNazwaOPP"));
    FNazwaOPP->setWordWrap(true);
    FbOPP = WizardButton(QStringLiteral("wybierz"), TOPWZ_DataModule::imListUpGreen, this,
                         QStringLiteral("bOPP"));
    grid->addWidget(FKRS, row, 1);
    grid->addWidget(FNazwaOPP, row, 2);
    grid->addWidget(FbOPP, row++, 3);

    grid->addWidget(WizardSectionLabel(QStringLiteral("D. INFORMACJE UZUPEŁNIAJĄCE"), this), row++, 0, 1, 4);
    FCel = WizardEdit(this, QStringLiteral("eCel"));
    grid->addWidget(FCel, row++, 1, 1, 3);
    FZgoda = new TCheckBox(this);
    FZgoda->setObjectName(QStringLiteral("cZgoda"));
    FZgoda->setText(
        QStringLiteral("Podatnik wyraża zgodę na przekazanie do OPP jego imienia, nazwiska, adresu oraz "
                       "wysokości przekazanej kwoty 1,5%."));
    grid->addWidget(FZgoda, row++, 1, 1, 3);
    FKontakt = WizardEdit(this, QStringLiteral("eKontakt"));
    grid->addWidget(FKontakt, row++, 1, 1, 3);
    root->addLayout(grid);

    auto* buttons = new QHBoxLayout;
    FbSave = WizardButton(QStringLiteral("zapisz"), TOPWZ_DataModule::imSave, this, QStringLiteral("bSave"));
    FbSend = WizardButton(QStringLiteral("wyślij"), TOPWZ_DataModule::imEDek2, this, QStringLiteral("bSend"));
    FbPrint =
        WizardButton(QStringLiteral("drukuj"), TOPWZ_DataModule::imPrint, this, QStringLiteral("bPrint"));
    FbExit = WizardButton(QStringLiteral("zamknij"), TOPWZ_DataModule::imExit, this, QStringLiteral("bExit"));
    for (QPushButton* b : {FbSave, FbSend, FbPrint})
        buttons->addWidget(b);
    buttons->addStretch(1);
    buttons->addWidget(FbExit);
    root->addLayout(buttons);

    const UOPWZControls::TEDekLayoutControls edek = UOPWZControls::WizardEDekLayout(this);
    FEDekLayout = edek.Layout;
    FNrRef = edek.NrRef;
    FStatus = edek.Status;
    FStatusTx = edek.StatusTx;
    FbGetStatus = edek.GetStatus;
    FbPrintUPO = edek.PrintUPO;
    root->addWidget(FEDekLayout);

    // Events of the fields and buttons.
    FNumerIdent->OnExit = [this] { NumerIdentExit(); };
    // Enter runs the check without leaving the field. The handler returns false for every key, so
    // it never reports one as handled.
    FNumerIdent->OnKeyDown = [this](QKeyEvent* E) {
        if (E->key() == Qt::Key_Return || E->key() == Qt::Key_Enter) CheckNumerIdent();
        return false;
    };
    connect(FRNip, &QRadioButton::toggled, this, [this] { CheckNumerIdent(); });
    connect(FRPesel, &QRadioButton::toggled, this, [this] { CheckNumerIdent(); });
    FKRS->OnEnter = [this] { FKRSIcon->hide(); };
    // The KRS check runs only when the user has changed the number, while the icon is worked out
    // again on every exit, because entering the field hid it.
    FKRS->OnExit = [this] {
        if (FKRS->IsModified()) CheckKRS();
        ShowKRSIcon();
    };
    FKRS->OnKeyDown = [this](QKeyEvent* E) { return KRSKeyDown(E); };
    // Covers text set by code, as in SetData or after a choice from the list. While the field has
    // the focus the icon stays hidden, even when the user empties the field.
    connect(FKRS, &QLineEdit::textChanged, this, [this] {
        if (!FKRS->hasFocus()) ShowKRSIcon();
    });
    FUS->OnKeyDown = [this](QKeyEvent* E) { return USKeyDown(E); };
    connect(FbUS, &QPushButton::clicked, this, [this] { ChooseUS(); });
    connect(FbOPP, &QPushButton::clicked, this, [this] { ChooseOPP(); });
    connect(FbSave, &QPushButton::clicked, this, [this] { Save(); });
    connect(FbPrint, &QPushButton::clicked, this, [this] { Print(); });
    connect(FbSend, &QPushButton::clicked, this, [this] { Send(); });
    connect(FbExit, &QPushButton::clicked, this, [this] { Exit(); });
    connect(FbGetStatus, &QPushButton::clicked, this, [this] { GetStatus(); });
    connect(FbPrintUPO, &QPushButton::clicked, this, [this] { PrintUPO(); });
}

// Sets the year, the labels and the hints, then runs both checks once so that the error label, the
// organisation name and the icon match the still empty fields.
void TOP_Form::FormCreate() {
    TCalcModuleNG2022* module = CalcModule();
    GetBazaKRS(module ? module->GetResourceHandle() : nullptr);
    FRok->setText(QString::number(module ? module->RokPodatkowy() : 2022));
    FUS->SetIntLabelText(QStringLiteral("urząd skarbowy, do którego adresowane jest oświadczenie"));
    FUS->SetIntFocusedText(QStringLiteral("wybierz urząd skarbowy z listy =>"));
    FNumerIdent->SetIntLabelText(QStringLiteral("PESEL lub NIP"));
    FNazwisko->SetIntLabelText(QStringLiteral("nazwisko"));
    FImie->SetIntLabelText(QStringLiteral("pierwsze imię"));
    FDataUr->SetIntLabelText(QStringLiteral("data urodzenia"));
    FDataUr->SetShortDateFormat(QStringLiteral("dd-MM-yyyy"));
    FKRS->SetIntLabelText(QStringLiteral("numer KRS"));
    FCel->SetIntLabelText(QStringLiteral("cel szczegółowy 1%"));
    FCel->SetIntFocusedText(QStringLiteral("... można wpisać na co OPP ma przeznaczyć 1% podatku"));
    FKontakt->SetIntLabelText(QStringLiteral("dane kontaktowe dla urzędu"));
    FKontakt->SetIntFocusedText(
        QStringLiteral("... można wpisać informacje ułatwiające kontakt urzędu z podatnikiem"));
    CheckNumerIdent();
    CheckKRS();
}

// Gives for example "za 2022 - X Y" for first name X and surname Y. Save uses it for the default
// file name and EFilingText for the name of the form.
QString TOP_Form::StatementName() const {
    TCalcModuleNG2022* module = CalcModule();
    return QStringLiteral("za ") + QString::number(module ? module->RokPodatkowy() : 2022) +
           QStringLiteral(" - ") + FImie->text() + u' ' + FNazwisko->text();
}

// ----- the data text -----

QString TOP_Form::GetData() {
    QStringList l;
    l << QStringLiteral("1=") + FNumerIdent->text() << QStringLiteral("4=") + FRok->text()
      << QStringLiteral("kodUS=") + FKodUS << QStringLiteral("5=") + FUS->text()
      << QStringLiteral("6=") + FNazwisko->text() << QStringLiteral("7=") + FImie->text()
      << QStringLiteral("8=") + FDataUr->text() << QStringLiteral("9=") + FKRS->text()
      << QStringLiteral("10=") + FCel->text() << QStringLiteral("11_1=") + Bool(FZgoda->isChecked())
      << QStringLiteral("12=") + FKontakt->text() << QStringLiteral("101_1=") + Bool(FRNip->isChecked())
      << QStringLiteral("102_1=") + Bool(FRPesel->isChecked()) << QStringLiteral("NrRef=") + FNrRef->text()
      << QStringLiteral("Status=") + FStatus->text() << QStringLiteral("StatusTx=") + FStatusTx->text();
    QString upo;
    // The receipt may span many lines. Base64 without its line breaks fits it into one value,
    // which SetData decodes through ReadStoredReceipt.
    if (!FUPO.isEmpty()) upo = EncodeBase64Text(FUPO).remove(u'\r').remove(u'\n');
    l << QStringLiteral("UPO=") + upo;
    // Runs over whole lines before they are joined, so a line break inside a field cannot start a
    // new key when the text is loaded.
    for (QString& line : l)
        line = OneLine(line);
    FEDekLayout->setEnabled(!FNrRef->text().isEmpty());
    return l.join(cCRLF);
}

// Replaces the whole content of the form; a missing key empties its field, except the year. The
// radio buttons load with their signals blocked, so CheckNumerIdent runs once at the end over
// complete data instead of on half-loaded fields.
void TOP_Form::SetData(const QString& Value) {
    QString text = Value;
    text.replace(cCRLF, QStringLiteral("\n"));
    const QStringList lines = text.split(u'\n');
    const auto v = [&](const char* Key) { return ValueOf(lines, QString::fromLatin1(Key)); };
    {
        // Loading runs no change logic of the radio buttons.
        const QSignalBlocker a(FRNip), b(FRPesel);
        FNumerIdent->SetText(v("1"));
        bool ok = false;
        const int year = v("4").trimmed().toInt(&ok);
        // Only years from 2018 on are taken over: "4=2021" sets 2021, while "4=2016" or an
        // unreadable value leaves the year already shown.
        if (ok && year > 2017) FRok->setText(QString::number(year));
        FKodUS = v("kodUS");
        FUS->SetText(v("5"));
        FNazwisko->SetText(v("6"));
        FImie->SetText(v("7"));
        FKRS->SetText(v("9"));
        FCel->SetText(v("10"));
        FZgoda->setChecked(ReadBool(v("11_1")));
        // Qt refuses to uncheck the checked button of an exclusive group. With the exclusivity off
        // for a moment, a text with neither NIP nor PESEL marked can clear both buttons.
        FRNip->setAutoExclusive(false);
        FRPesel->setAutoExclusive(false);
        FRNip->setChecked(ReadBool(v("101_1")));
        FRPesel->setChecked(ReadBool(v("102_1")));
        FRNip->setAutoExclusive(true);
        FRPesel->setAutoExclusive(true);
        FKontakt->SetText(v("12"));
    }
    // The birth date comes after the identifier, since the comparison on the next line needs both
    // fields filled.
    FDataUr->SetText(v("8"));
    FDataUr->ComparePESELToDate();
    FNrRef->SetText(v("NrRef"));
    FStatus->SetText(v("Status"));
    FStatusTx->SetText(v("StatusTx"));
    const QString upo = v("UPO");
    FUPO = ReadStoredReceipt(upo);
    FEDekLayout->setEnabled(!FNrRef->text().isEmpty());
    // Loaded text must not count as typed: the exit handlers of the identifier and KRS fields look
    // at this flag to decide whether to act.
    for (TEdit* e : {FNumerIdent, FUS, FNazwisko, FImie, FDataUr, FKRS, FCel, FKontakt})
        e->SetIsModified(false);
    CheckNumerIdent();
    // Taken after CheckNumerIdent, which is given the radio buttons that GetData writes out, so a
    // kind it sets belongs to the loaded state and not to the user's changes.
    FDataOrg = GetData();
    CheckKRS();
}

// ----- identifier, organisation and office -----

void TOP_Form::NumerIdentExit() {
    if (FNumerIdent->IsModified()) UOPWZChecks::SetIdentifierKind(FRNip, FRPesel, false, false);
    CheckNumerIdent();
}

void TOP_Form::CheckNumerIdent() {
    UOPWZChecks::CheckIdentifier({FNumerIdent, FRNip, FRPesel, FNIPPESEL, FNipPeselError, FDataUr}, true);
}

void TOP_Form::CheckKRS() {
    UOPWZChecks::CheckKRSField(FKRS, FNazwaOPP);
    ShowKRSIcon();
}

// Places the icon 2 pixels from the right edge and centred in height: in a field of 200 by 30
// pixels the 24-pixel icon goes to x 174, y 3. It shows only while the field is empty.
void TOP_Form::ShowKRSIcon() {
    FKRSIcon->move(FKRS->width() - FKRSIcon->width() - 2, (FKRS->height() - FKRSIcon->height()) / 2);
    FKRSIcon->setVisible(FKRS->text().isEmpty());
}

// F2 opens the organisation list and is reported as handled. Enter runs the check but returns
// false like the other keys.
bool TOP_Form::KRSKeyDown(QKeyEvent* E) {
    if (E->key() == Qt::Key_F2) {
        ChooseOPP();
        return true;
    }
    if (E->key() == Qt::Key_Return || E->key() == Qt::Key_Enter) CheckKRS();
    return false;
}

// The check follows only when the chooser returns true; otherwise the number and the name stay as
// they are.
void TOP_Form::ChooseOPP() {
    if (UOPWZChecks::ChooseOPP(this, FKRS)) CheckKRS();
}

bool TOP_Form::USKeyDown(QKeyEvent* E) {
    return UOPWZChecks::USKeyDown(this, FUS, FKodUS, E);
}

void TOP_Form::ChooseUS() {
    UOPWZChecks::ChooseUS(this, FUS, FKodUS);
}

// ----- checks -----

bool TOP_Form::ValidateData(bool showMsg) {
    bool ok = true;
    const auto fail = [&ok](TEdit* E, const QString& Text) {
        E->SetErrorTextTemp(Text);
        ok = false;
    };
    if (FUS->text().trimmed().isEmpty())
        fail(FUS, QStringLiteral("Nie wpisano urzędu skarbowego"));
    else if (!UOPWZControls::IsKnownUrzadSkarbowy(FKodUS, FUS->text()))
        fail(FUS, QStringLiteral("Nie można rozpoznać nazwy urzędu skarbowego"));
    if (FNumerIdent->text().trimmed().isEmpty()) fail(FNumerIdent, QStringLiteral("Brak PESEL lub NIP"));
    if (FImie->text().trimmed().isEmpty()) fail(FImie, QStringLiteral("Brak imienia"));
    if (FNazwisko->text().trimmed().isEmpty()) fail(FNazwisko, QStringLiteral("Brak nazwiska"));
    if (FDataUr->text().trimmed().isEmpty()) fail(FDataUr, QStringLiteral("Brak daty"));
    if (FKRS->text().trimmed().isEmpty()) fail(FKRS, QStringLiteral("Brak KRS"));
    if (!ok && showMsg)
        UOPWZSending::PlainMessage(this,
                                   QStringLiteral("Wystąpiły błędy.\n\nPopraw dane w wyróżnionych polach."));
    return ok;
}

// ----- saving, printing -----

bool TOP_Form::Save() {
    if (!FOnSave) return false;
    if (FFileName.isEmpty()) FFileName = QStringLiteral("PIT-OP ") + StatementName();
    bool saved = false;
    FOnSave(this, FFileName, saved);
    if (saved) FDataOrg = GetData();
    return saved;
}

// Uses the numbering of the saved text but leaves out the office code and the sending result, and
// reduces the identifier to its digits: "123-456" prints as "123456".
QString TOP_Form::PrintText() const {
    QStringList l;
    l << QStringLiteral("1=") + UOPWZControls::DigitsOnly(FNumerIdent->text())
      << QStringLiteral("4=") + FRok->text() << QStringLiteral("5=") + FUS->text()
      << QStringLiteral("6=") + FNazwisko->text() << QStringLiteral("7=") + FImie->text()
      << QStringLiteral("8=") + FDataUr->text() << QStringLiteral("9=") + FKRS->text()
      << QStringLiteral("10=") + FCel->text() << QStringLiteral("11_1=") + Bool(FZgoda->isChecked())
      << QStringLiteral("12=") + FKontakt->text()
      // The strike-outs of the boxes not given: the NIP box when a PESEL is given, and the other way.
      << QStringLiteral("101_1=") + Bool(FRPesel->isChecked())
      << QStringLiteral("102_1=") + Bool(FRNip->isChecked());
    for (QString& line : l)
        line = OneLine(line);
    return l.join(cCRLF);
}

// The reminder to sign appears only when ShowPITOPPrint returns true.
void TOP_Form::Print() {
    if (!ValidateData(true)) return;
    if (TPrintForm::ShowPITOPPrint(FMainForm, PrintText()))
        UOPWZSending::PlainMessage(this, QStringLiteral("Nie zapomnij podpisać wydrukowanego oświadczenia!"));
}

// ----- sending -----

QString TOP_Form::EFilingText() const {
    // A value is one element of the library's comma text: commas and quotes are quoted, line breaks blanks.
    const auto p = [](const QString& Key, const QString& Value) {
        return u'p' + Key + u'=' + USendToEDeklaracje::EdekCommaText({OneLine(Value)});
    };
    QStringList l;
    l << QStringLiteral("[Formularze]") << QStringLiteral("Count=1") << QStringLiteral("[Form_1]")
      << QStringLiteral("Symbol=") + cSymbol << QStringLiteral("ID=") + cSymbol
      << QStringLiteral("DigXName=") + cSymbol
      << QStringLiteral("name=") + OneLine(QStringLiteral("Oświadczenie PIT-OP ") + StatementName())
      << QStringLiteral("Type=01") << p(QStringLiteral("1"), UOPWZControls::DigitsOnly(FNumerIdent->text()))
      << p(QStringLiteral("4"), FRok->text())
      << p(QStringLiteral("5"), FKodUS.isEmpty() ? FUS->text() : FKodUS + u' ' + FUS->text())
      << p(QStringLiteral("6"), FNazwisko->text()) << p(QStringLiteral("7"), FImie->text())
      << p(QStringLiteral("8"), FDataUr->text()) << p(QStringLiteral("9"), FKRS->text())
      << p(QStringLiteral("10"), FCel->text())
      << (FZgoda->isChecked() ? QStringLiteral("p11=01") : QStringLiteral("p11=00"))
      << p(QStringLiteral("12"), FKontakt->text());
    // These two lines are written only for the checked kind, whereas p11 is always present as 01
    // or 00. The numbers are crossed as in PrintText: a PESEL marks 101, a NIP marks 102.
    if (FRPesel->isChecked()) l << QStringLiteral("p101=01");
    if (FRNip->isChecked()) l << QStringLiteral("p102=01");
    return l.join(cCRLF);
}

// The cast is needed because the form has several base classes: the caller gets an untyped
// pointer, which must hold the address of the IEFormZubLibOnSaveData part and not that of the
// form.
int TOP_Form::QueryInterface(const QUuid&, void** Obj) {
    if (!Obj) return int(0x80004003u);
    *Obj = static_cast<IEFormZubLibOnSaveData*>(this);
    return 0;
}

// Validation comes first, then unsaved changes are saved, and a failed or refused save stops the
// sending. What is sent is therefore also what is stored.
void TOP_Form::Send() {
    if (!ValidateData(true)) return;
    if (IsChanged()) {
        UOPWZSending::PlainMessage(this, QStringLiteral("Przed wysłaniem oświadczenie zostanie zapisane."));
        if (!Save()) return;
    }
    if (!FSending->Send(cSymbol, EFilingText()))
        UOPWZSending::PlainMessage(this, QStringLiteral("Wysyłanie nie powiodło się!"));
}

void TOP_Form::SaveFormData(const QString& ID, const QString&) {
    // The library's stored form of the statement: the entries of its states, the newest last.
    QString result;
    if (!FSending->FormData(ID, result)) return;
    // Called from the form's own thread, ReadResult runs at once; from another thread it is queued
    // to the form's thread, where widgets may be touched. The text is captured by value because it
    // has to outlive this call.
    QMetaObject::invokeMethod(
        this, [this, result] { ReadResult(result); }, Qt::AutoConnection);
}

// FUPO is set before Save, since GetData stores it together with the three fields filled here. The
// save makes the reference number and status last without any action by the user.
void TOP_Form::ReadResult(const QString& Text) {
    FUPO = Text;
    const UOPWZSending::TWizardResult r = UOPWZSending::ReadWizardResult(Text);
    FNrRef->SetText(r.NrRef);
    FStatus->SetText(r.Status);
    FStatusTx->SetText(r.StatusTx);
    FEDekLayout->setEnabled(!FNrRef->text().isEmpty());
    Save();
}

// The three fields and FUPO are handed over together, as they describe the same sending.
void TOP_Form::GetStatus() {
    FSending->GetStatus(FNrRef, FStatus, FStatusTx, FUPO);
}

void TOP_Form::PrintUPO() {
    FSending->PrintUPO(FUPO);
}

// ----- showing and closing -----

void TOP_Form::showEvent(QShowEvent* Event) {
    TWizardForm::showEvent(Event);
    // The office, not the read-only year above it, takes the keys first (a window shown again after being
    // minimised keeps its focus).
    if (!Event->spontaneous()) FUS->setFocus(Qt::OtherFocusReason);
    ShowDeadlineWarning();
    ShowKRSIcon();
}

void TOP_Form::ShowDeadlineWarning() {
    TCalcModuleNG2022* module = CalcModule();
    const int year = module ? module->RokPodatkowy() : 2022;
    // Also protects the call below: without a module the year is 2022, so the method returns here
    // and module is not null further down.
    if (year >= 2018) return;
    const double days = module->LimitPodatkowy(QStringLiteral("DataZlozeniaZeznSkalaMax"), year);
    // The limit is a day count from 30 December 1899, with any time of day cut off: 43220 gives 30
    // April 2018.
    const QDate limit = QDate(1899, 12, 30).addDays(qint64(days));
    const QDate today = QDate::currentDate();
    const QLocale pl(QLocale::Polish, QLocale::Poland);
    QString text;
    // Past the limit and on its very day there are different warnings. Before that the text stays
    // empty and no box is shown.
    if (today > limit)
        text = QStringLiteral("UWAGA! Termin składania oświadczenia PIT-OP upłynął w dniu: ") +
               pl.toString(limit, QLocale::LongFormat) + QStringLiteral(" r.!");
    else if (today == limit)
        text = QStringLiteral("UWAGA! Dzisiaj jest ") + pl.toString(today, QLocale::LongFormat) +
               QStringLiteral(" r. - ostatni dzień na złożenie oświadczenia PIT-OP.");
    if (!text.isEmpty())
        TMessageBoxForm::Show(this, QStringLiteral("Oświadczenie PIT-OP"), text, KitIcons().Warning,
                              {TMessageBoxButton::Create(QStringLiteral("Ok"), false, true, true)});
}

void TOP_Form::Exit() {
    close();
}

} // namespace uOP_Form
