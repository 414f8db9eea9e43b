/*
 * Runs the modal window in which a PIT-WZ request is filled in, checked, saved and sent. ShowForm
 * loads the stored request text into a window on the stack and blocks until it closes; the
 * constructor builds the controls page by page, wires their handlers and then creates the model
 * FWZZestaw, which the child frames and the two rehabilitation windows work on. The chosen way of
 * taxation steers the rest: it decides which tabs show, which spouse data is superfluous and which
 * set the model holds. Checks leave marks on the fields, and both Dalej and a short timer clear
 * those marks, run the field handlers again and validate anew. Two flags, FNextClicked and
 * FLockUsuwanieKomunikatow, keep these rounds from starting each other.
 */
#include "wizard-opwz/wz_form.h"
#include "base/child_of.h"

#include "app/calc_module_ng2022.h"
#include "app/core.h"
#include "app/rozliczenie_core.h"
#include "app/utils/compression.h"
#include "base/format_settings.h"
#include "calc/framework/limit_names.h"
#include "calc/framework/opp.h"
#include "settlement/formul.h"
#include "settlement/rozliczenie.h"
#include "ui/controls/icons_module.h"
#include "ui/controls/message_box.h"
#include "ui/controls/text_hint_helper.h"
#include "ui/controls/ucomponents.h"
#include "ui/main/main_form.h"
#include "ui/main/main_form_windows.h"
#include "wizard-opwz/buttons_track_bar_frame.h"
#include "wizard-opwz/data_loader.h"
#include "wizard-opwz/opwz_controls.h"
#include "wizard-opwz/opwz_data_module.h"
#include "wizard-opwz/wz_child_frame.h"
#include "wizard-opwz/wz_rehabilitacja_form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QShowEvent>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace wz_form_cpp {

using UOPWZControls::SetRadioQuietly;
using UOPWZControls::TCheckBox;
using UOPWZControls::TEdit;
using UOPWZControls::WizardButton;
using UOPWZControls::WizardEdit;
using UOPWZControls::WizardSectionLabel;
using uUlgaNaDzieckoWZ_Frame::TUlgaNaDziecko_Frame;

// The window now in its modal run, or null. ShowForm sets it only after the data is loaded and
// puts the former value back when the window closes, so Current() gives no half-loaded window.
uWZ_Form::TWZ_Form* gCurrentWZ = nullptr;

// A single blank used as error text: not empty, so a field carrying it counts as marked, yet it
// shows no words. CheckSpouseExtraInfo also knows its own marks by this value and leaves other
// messages on the same fields alone.
const QString cSpouseExtraMark = QStringLiteral(" ");

TCheckBox* WzCheckBox(QWidget* Parent, const QString& Name, const QString& Text) {
    auto* c = new TCheckBox(Parent);
    c->setObjectName(Name);
    c->setText(Text);
    return c;
}

// Qt makes radio buttons with the same parent exclude each other, so Parent decides the group
// here. The four ways of taxation share their page, while each NIP/PESEL pair gets a group box of
// its own; a shared parent would let one person's choice undo the other's.
QRadioButton* WzRadio(QWidget* Parent, const QString& Name, const QString& Text) {
    auto* r = new QRadioButton(Text, Parent);
    r->setObjectName(Name);
    return r;
}

// A warning: a pale red rectangle with its text.
UOPWZControls::TOPWZRectangle* WzWarning(QWidget* Parent, const QString& Name, const QString& Text) {
    auto* r = new UOPWZControls::TOPWZRectangle(Parent);
    r->setObjectName(Name);
    r->Fill = 0xFFFFE4E1;
    r->Stroke = 0xFFFF0000;
    auto* l = new QLabel(Text, r);
    l->setWordWrap(true);
    l->setStyleSheet(QStringLiteral("color: #8B0000"));
    auto* h = new QHBoxLayout(r);
    h->setContentsMargins(6, 4, 6, 4);
    h->addWidget(l);
    // Starts hidden, and only its own hidden flag tells whether the warning stands:
    // CountMarksOnPage counts a warning that is not hidden as one more error on its page.
    r->hide();
    return r;
}

// Blank, unreadable or overflowing text gives 0, so a caller cannot tell these from a typed 0. For
// example " 12 " gives 12, while "1,5" and "" give 0.
int WzInt(const QString& Text) {
    bool ok = false;
    const int v = Text.trimmed().toInt(&ok);
    return ok ? v : 0;
}

// The fields of a kind in a window, held weakly.
template <class T> std::vector<QPointer<T>> FieldsOf(QWidget* Window) {
    // The list is copied before anyone walks it, so a handler that frees a field during the walk
    // leaves a null entry instead of a dangling pointer. An entry has to be tested again after
    // each handler that has run.
    std::vector<QPointer<T>> l;
    for (T* f : ChildrenOf<T>(Window))
        l.emplace_back(f);
    return l;
}

} // namespace wz_form_cpp

namespace uWZ_Form {

using namespace wz_form_cpp;
using UOPWZControls::TCheckBox;
using UOPWZControls::TDataLoader;
using UOPWZControls::TEdit;
using uUlgaNaDzieckoWZ_Frame::TUlgaNaDziecko_Frame;

TWZ_Form* TWZ_Form::Current() {
    return gCurrentWZ;
}

// Creates the shared data module before the window can be opened, since the page builders take
// their button images from it. The registered opener answers 0 when the owner is not the main
// form, and otherwise 1, but only once the modal window has closed.
void TWZ_Form::RegisterWindow() {
    TOPWZ_DataModule::Create();
    RegisterMainFormWindow(uMainFormWindows::cWZForm, [](QWidget* Owner, const QString& FileName) {
        auto* main = dynamic_cast<uMainForm::TMainForm*>(Owner);
        if (!main) return 0;
        // The handler asks the sending window for its text at the moment of saving, so the current
        // state of the fields is what reaches SavePITWZFile. It may hold the main form by plain
        // pointer because the window that keeps the handler lives only within this ShowForm call.
        ShowForm(main, FileName, [main](QObject* Sender, QString& Name, bool SaveAs, bool& IsSave) {
            auto* form = dynamic_cast<TWZ_Form*>(Sender);
            main->SavePITWZFile(Sender, form ? form->GetData() : QString(), Name, SaveAs, IsSave);
        });
        return 1;
    });
}

// The window lives on the stack and exec() blocks, so everything it owns is gone when this
// returns. The save handler and the file name are set before the data, and the data before the
// window is published in gCurrentWZ.
void TWZ_Form::ShowForm(uMainForm::TMainForm* MainForm, const QString& FileName, TOnSaveEvent OnSave) {
    TWZ_Form form(MainForm);
    form.SetOnSave(std::move(OnSave));
    form.SetFileName(FileName);
    // The request is kept, Base64-coded, in the companion form of the settlement that holds it.
    TRozliczenie* r =
        MainForm && MainForm->RozliczenieCore() ? MainForm->RozliczenieCore()->Rozliczenie() : nullptr;
    // The pointer passed here is null when there is no main form or no settlement core.
    form.SetData(uMainForm::TMainForm::StoredPITWZData(r));
    // The former value is kept and put back after exec(), so a window opened from within another
    // one does not leave Current() empty for the outer one.
    TWZ_Form* outer = std::exchange(gCurrentWZ, &form);
    form.exec();
    gCurrentWZ = outer;
}

// BuildControls has to come first: FormCreate and the lines after it use the controls through the
// members it fills. The model and the rehabilitation windows exist only once FormCreate has
// returned.
TWZ_Form::TWZ_Form(uMainForm::TMainForm* MainForm) : TWizardForm(MainForm), FMainForm(MainForm) {
    setObjectName(QStringLiteral("WZ_Form"));
    setWindowTitle(QStringLiteral("PIT-WZ"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setWindowModality(Qt::ApplicationModal);
    BuildControls();
    FormCreate();
    // The interval of 1 ms serves to put the check off until the running event, such as a change
    // of focus, is over. The timer is set to repeat, but TempTimerTimer stops it first, so one
    // start gives one run.
    FTempTimer = new uTimerInternal::TTimer(this);
    FTempTimer->setInterval(1);
    FTempTimer->setSingleShot(false);
    connect(FTempTimer, &QTimer::timeout, this, [this] { TempTimerTimer(); });
    FLockUsuwanieKomunikatow = false;
    FNextClicked = false;
    ShowSpouseExtraInfoWarning(false);
    ShowTicketsWarning(false);
    ShowSpouseTicketsWarning(false);
    // Each birth date field gets the identifier field of the same person; TabControl1Change later
    // has the two compared through ComparePESELToDate. Swapping the pairs would compare one
    // person's date with the other's number.
    eDataUr->SetIsCalendarEnabled(true);
    eDataUr->SetPESELField(eNumerIdent);
    eDataUr_mal->SetIsCalendarEnabled(true);
    eDataUr_mal->SetPESELField(eNumerIdent_mal);
    for (bool mal : {false, true}) {
        const auto e = [mal](TEdit* Pod, TEdit* Mal) { return mal ? Mal : Pod; };
        // Both persons' fields take the same dictionary symbols, so the taxpayer and the spouse
        // draw on the same entries.
        e(eNumerIdent, eNumerIdent_mal)->SetSlownikSymbol(QStringLiteral("nip,pesel,nip_pesel"));
        e(eNazwisko, eNazwisko_mal)->SetSlownikSymbol(QStringLiteral("nazwisko"));
        e(eImie, eImie_mal)->SetSlownikSymbol(QStringLiteral("imie"));
        e(eDataUr, eDataUr_mal)->SetSlownikSymbol(QStringLiteral("data_ur"));
    }
    const std::pair<TEdit*, const char*> history[] = {
        {eKraj, "kraj"},   {eWoj, "woj"},    {ePow, "powiat"}, {eGmi, "gmina"},  {eUli, "ulica"},
        {eNrD, "nr_domu"}, {eNrL, "nr_lok"}, {eMie, "miejsc"}, {eKodP, "kod_p"}, {ePoc, "poczta"}};
    for (const auto& [edit, key] : history)
        edit->SetSlownikSymbol(QString::fromLatin1(key));
    const QString months =
        QStringLiteral("Należy wpisać łączną liczbę miesięcy ze wszystkich stosunków pracy "
                       "(stosunków pokrewnych)");
    // The order is that of the Help buttons, and the page builders pick these by index: 0 joint, 1
    // joint with a deceased spouse, 2 individual, 3 contributions, 4 and 5 the taxpayer's months,
    // 6 and 7 the spouse's, 8 KRS, 9 the detailed aim, 10 the consent. A text moved here would
    // appear beside the wrong control, and Help must not hold more entries than this array.
    const QString hints[11] = {
        QStringLiteral("wspólnie z małżonkiem, zgodnie z wnioskiem, o którym mowa w art. 6 ust. 2 ustawy"),
        QStringLiteral("wspólnie z małżonkiem, zgodnie z wnioskiem, o którym mowa w art. 6a ust. 1 ustawy"),
        QStringLiteral(
            "Jeżeli podatnik pozostaje w związku małżeńskim wniosek może być złożony wspólnie z małżonkiem "
            "albo\r\nodrębnie przez każdego z małżonków. Wspólny wniosek małżonków podpisuje jeden z "
            "małżonków, co traktuje\r\nsię na równi ze złożeniem przez niego oświadczenia o upoważnieniu "
            "go przez jego współmałżonka do\r\nzłożenia tego wniosku. Oświadczenie to składa się pod "
            "rygorem odpowiedzialności karnej za fałszywe zeznania."),
        QStringLiteral(
            "Kwota składek, o których mowa w art. 27f ust. 9 i 10 ustawy.\r\nNależy wpisać kwotę składek, o "
            "których mowa w art. 26 ust. 1 pkt 2 i 2a oraz art. 27b ust. 1 i 2 ustawy,\r\ntj. zapłaconych "
            "w roku podatkowym i podlegających odliczeniu (wykazanych przez płatnika lub "
            "samodzielnie\r\nwpłaconych do ZUS lub zagranicznych systemów ubezpieczeń), pomniejszonych o "
            "składki odliczone w PIT-36L, w\r\nPIT-28 lub wykazane jako odliczone w PIT-16A lub PIT-19A. W "
            "przypadku obojga rodziców, opiekunów prawnych\r\ndziecka, rodziców zastępczych, którzy "
            "pozostają w związku małżeńskim przez cały rok podatkowy, należy wypełnić\r\nzarówno poz. "
            "podatnika, jak i poz. małżonka. Zasada ta obejmuje również podatnika, który zawarł "
            "związek\r\nmałżeński przed rozpoczęciem roku podatkowego, a jego małżonek zmarł w trakcie "
            "roku podatkowego."),
        months,
        months,
        months,
        months,
        QStringLiteral(
            "Należy podać numer wpisu do Krajowego Rejestru Sądowego (numer KRS) organizacji wybranej z "
            "wykazu prowadzonego na podstawie odrębnych przepisów."),
        QStringLiteral("Podatnicy, którzy wypełnili część E, mogą podać cel szczegółowy 1%."),
        QStringLiteral(
            "Podatnicy, którzy wypełnili część E, mogą wyrazić zgodę na przekazanie OPP\r\nswojego "
            "imienia, nazwiska i adresu wraz z informacją o przekazanej kwocie.")};
    for (size_t k = 0; k < Help.size(); ++k) {
        Help[k]->AssignBitmap(KitIcons().Info);
        Help[k]->Hint()->SetText(hints[k]);
        // The two longest texts are broken into lines by hand and read as paragraphs, so they are
        // set to the left; the others are centred.
        Help[k]->Hint()->SetTextAlgin(k == 2 || k == 3 ? Qt::AlignLeft : Qt::AlignHCenter);
    }
}

TWZ_Form::~TWZ_Form() {
    // The rehabilitation windows and the frames hold entries of the model: they go before it.
    delete FWZRehabilitacjaPod_Form;
    delete FWZRehabilitacjaMal_Form;
    // The pointers are cleared because RehabilitacjaForm hands them out and its callers test for
    // null; a handler that still runs during the teardown then finds no window. A widget deleted
    // by hand also leaves its parent's list, so Qt does not delete it a second time.
    FWZRehabilitacjaPod_Form = nullptr;
    FWZRehabilitacjaMal_Form = nullptr;
    for (TUlgaNaDziecko_Frame* f : FListaDzieci)
        delete f;
    FListaDzieci.clear();
    // The model goes last, after the windows and frames that were given access to it.
    FWZZestaw.reset();
}

// Reads an amount written with a decimal comma: "12,50" becomes "12.50" and is handed to
// TextToCurr. A text that already holds a dot gives Currency() without being parsed, and so does
// one that TextToCurr refuses.
Currency TWZ_Form::TextAmount(const QString& Text) {
    QString t = Text.trimmed();
    if (t.contains(u'.')) return Currency();
    t.replace(u',', u'.');
    Currency v;
    return TDataLoader::TextToCurr(t, v) ? v : Currency();
}

// Climbs from the control itself through its parents, so a field nested anywhere in a child frame
// leads to that frame. Null comes back for a null control, as when nothing has the focus, and for
// a control outside the frames.
TUlgaNaDziecko_Frame* TWZ_Form::FrameOfControl(QObject* Control) {
    for (QObject* o = Control; o; o = o->parent())
        if (auto* f = dynamic_cast<TUlgaNaDziecko_Frame*>(o)) return f;
    return nullptr;
}

// Gives null without a main form, without a settlement core, or when the active module is of
// another type. Callers must allow for that: the year then falls back to 2022 and the deadline
// notice is left out.
TCalcModuleNG2022* TWZ_Form::CalcModule() const {
    TRozliczenieCore* core = FMainForm ? FMainForm->RozliczenieCore() : nullptr;
    return core ? dynamic_cast<TCalcModuleNG2022*>(core->ActiveCalcModuleNG()) : nullptr;
}

QString TWZ_Form::RokName() const {
    TCalcModuleNG2022* module = CalcModule();
    return QStringLiteral("za ") + QString::number(module ? module->RokPodatkowy() : 2022);
}

// ----- the layout -----

void TWZ_Form::BuildControls() {
    // Creates the help buttons, then the title, the pages and the navigation row, and connects the
    // handlers at the end.
    auto* root = new QVBoxLayout(this);
    // The help buttons are made before the pages because the builders only move them: each builder
    // takes its buttons by index, gives them a parent on its page and puts them in the layout.
    for (size_t k = 0; k < Help.size(); ++k) {
        Help[k] = new uComponents::TSpeedButton(this);
        Help[k]->setObjectName(QStringLiteral("Help") + QString::number(k + 1));
        Help[k]->setFixedSize(22, 22);
    }
    auto* title = new QVBoxLayout;
    for (const QString& t : {QStringLiteral("WNIOSEK O SPORZĄDZENIE ZEZNANIA PODATKOWEGO"),
                             QStringLiteral("PRZEZ URZĄD SKARBOWY")}) {
        QLabel* l = WizardSectionLabel(t, this);
        l->setAlignment(Qt::AlignHCenter);
        title->addWidget(l);
    }
    auto* yearRow = new QHBoxLayout;
    yearRow->addStretch(1);
    yearRow->addWidget(new QLabel(QStringLiteral("za"), this));
    // Only shown here and not editable; FormCreate fills in the year of the calculation module.
    eRok = WizardEdit(this, QStringLiteral("eRok"));
    eRok->setReadOnly(true);
    eRok->setFixedWidth(60);
    eRok->setAlignment(Qt::AlignCenter);
    yearRow->addWidget(eRok);
    yearRow->addWidget(new QLabel(QStringLiteral("rok"), this));
    yearRow->addStretch(1);
    title->addLayout(yearRow);
    root->addLayout(title);

    TabControl1 = new QTabWidget(this);
    TabControl1->setObjectName(QStringLiteral("TabControl1"));
    tWniosek = BuildWniosekPage();
    tDanePodatnika = BuildPodatnikPage();
    tDaneMalzonka = BuildMalzonekPage();
    tUlgaNaDzieci = BuildDzieciPage();
    tOPP = BuildOPPPage();
    tWysylanie = BuildWysylaniePage();
    // This is the tab order. UpdatePages relies on it: it puts the spouse's page back to index 2
    // whenever it finds it elsewhere, so a page added before it means a change there too.
    const std::pair<QWidget*, const char*> pages[] = {{tWniosek, "Wniosek"},
                                                      {tDanePodatnika, "Dane podatnika"},
                                                      {tDaneMalzonka, "Dane małżonka"},
                                                      {tUlgaNaDzieci, "Ulga na dzieci"},
                                                      {tOPP, "OPP"},
                                                      {tWysylanie, "Wyślij"}};
    // The captions hold Polish letters, so they are read as UTF-8; read as Latin-1, "Dane
    // małżonka" would come out garbled.
    for (const auto& [page, caption] : pages)
        TabControl1->addTab(page, QString::fromUtf8(caption));
    root->addWidget(TabControl1, 1);

    auto* nav = new QHBoxLayout;
    nav->addStretch(1);
    // One button below the tabs serves all pages; TabControl1Change hides it on the last one,
    // where there is nowhere further to go.
    bNext = WizardButton(QStringLiteral(" Dalej"), TOPWZ_DataModule::imGreenArrowRight, this,
                         QStringLiteral("bNext"));
    nav->addWidget(bNext);
    root->addLayout(nav);
    resize(900, 760);
    // Connected last, because the lambdas and tables use the controls of all pages, and a pointer
    // not yet filled would be connected as it stands.
    ConnectHandlers();
}

QWidget* TWZ_Form::BuildWniosekPage() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("tWniosek"));
    auto* v = new QVBoxLayout(page);
    v->addWidget(WizardSectionLabel(QStringLiteral("WYBÓR SPOSOBU OPODATKOWANIA"), page));
    // None of the four buttons is checked at the start. That state is the way 0, in which
    // UpdatePages shows no tab but this one.
    r_ind = WzRadio(page, QStringLiteral("r_ind"), QStringLiteral("indywidualnie"));
    r_wsp = WzRadio(page, QStringLiteral("r_wsp"), QStringLiteral("wspólnie z małżonkiem"));
    r_WspZm = WzRadio(page, QStringLiteral("r_WspZm"), QStringLiteral("wspólnie z małżonkiem zmarłym"));
    r_samotnie = WzRadio(page, QStringLiteral("r_samotnie"),
                         QStringLiteral("w sposób przewidziany dla osób samotnie wychowujących dzieci"));
    // Pairs each way with its help button. The indexes do not follow the order on the page, and
    // the last way has no help, so its null has to be tested below.
    const std::pair<QRadioButton*, uComponents::TSpeedButton*> ways[] = {
        {r_ind, Help[2]}, {r_wsp, Help[0]}, {r_WspZm, Help[1]}, {r_samotnie, nullptr}};
    for (const auto& [radio, help] : ways) {
        auto* h = new QHBoxLayout;
        h->addWidget(radio);
        if (help) {
            // Moved from the window to the page, so that the button belongs to the page in the
            // widget tree and comes and goes with its tab.
            help->setParent(page);
            h->addWidget(help);
        }
        h->addStretch(1);
        v->addLayout(h);
    }
    v->addSpacing(16);
    v->addWidget(WizardSectionLabel(QStringLiteral("A. MIEJSCE SKŁADANIA WNIOSKU"), page));
    auto* us = new QHBoxLayout;
    eUS = WizardEdit(page, QStringLiteral("eUS"));
    // Cannot be typed into: the office is picked from the list, through the button beside it or
    // the field's key handler.
    eUS->setReadOnly(true);
    bUS =
        WizardButton(QStringLiteral("wybierz"), TOPWZ_DataModule::imListUpGreen, page, QStringLiteral("bUS"));
    us->addWidget(eUS, 1);
    us->addWidget(bUS);
    v->addLayout(us);
    v->addStretch(1);
    return page;
}

// A page whose content scrolls.
QWidget* TWZ_Form::ScrolledPage(const QString& Name, QWidget*& Body) {
    // The page itself goes to the tab control, while the caller puts its controls on Body, which
    // is handed out through the reference. Body sits inside the scroll box and so remains a
    // descendant of the page, which is what PageOf needs to find the page of a field.
    auto* page = new QWidget;
    page->setObjectName(Name);
    auto* outer = new QVBoxLayout(page);
    auto* scroll = new UOPWZControls::TVertScrollBox(page);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    Body = new QWidget;
    scroll->setWidget(Body);
    outer->addWidget(scroll);
    return page;
}

void TWZ_Form::BuildIdentity(QWidget* Parent, QGridLayout* G, int& Row, bool mal) {
    const QString suffix = mal ? QStringLiteral("_mal") : QString();
    // References to the member pointers: what is assigned below lands in the taxpayer's or the
    // spouse's members, so one body builds both blocks. Passing the wrong flag would overwrite the
    // other person's pointers.
    TEdit*& ident = mal ? eNumerIdent_mal : eNumerIdent;
    QGroupBox*& kind = mal ? lNIPPESEL_mal : lNIPPESEL;
    QRadioButton*& nip = mal ? r_nip_mal : r_nip;
    QRadioButton*& pesel = mal ? r_Pesel_mal : r_pesel;
    QLabel*& error = mal ? lNIPPESELError_mal : lNipPeselError;
    ident = WizardEdit(Parent, QStringLiteral("eNumerIdent") + suffix);
    // The hyphen is let through beside the digits, so a number written in groups can be typed or
    // kept.
    ident->SetFilterChar(QStringLiteral("0123456789-"));
    kind = new QGroupBox(Parent);
    kind->setObjectName(QStringLiteral("lNIPPESEL") + suffix);
    kind->setFlat(true);
    auto* h = new QHBoxLayout(kind);
    h->setContentsMargins(4, 0, 4, 0);
    nip = WzRadio(kind, QStringLiteral("r_nip") + suffix, QStringLiteral("NIP  "));
    // This name and that of the error label below are written out for each person, because their
    // spelling differs in more than the suffix.
    pesel = WzRadio(kind, mal ? QStringLiteral("r_Pesel_mal") : QStringLiteral("r_pesel"),
                    QStringLiteral("PESEL"));
    h->addWidget(nip);
    h->addWidget(pesel);
    kind->hide();
    error = new QLabel(Parent);
    error->setObjectName(mal ? QStringLiteral("lNIPPESELError_mal") : QStringLiteral("lNipPeselError"));
    error->setStyleSheet(QStringLiteral("color: #8B0000"));
    TEdit*& nazwisko = mal ? eNazwisko_mal : eNazwisko;
    TEdit*& imie = mal ? eImie_mal : eImie;
    TEdit*& dataUr = mal ? eDataUr_mal : eDataUr;
    nazwisko = WizardEdit(Parent, QStringLiteral("eNazwisko") + suffix);
    imie = WizardEdit(Parent, QStringLiteral("eImie") + suffix);
    dataUr = WizardEdit(Parent, QStringLiteral("eDataUr") + suffix);
    // Row moves on with the last cell of each grid row and is left at the first free row for the
    // caller. For the taxpayer it comes in as 1 after the heading: the identifier and its choice
    // take row 1, the error text 2, the names 3, the date 4, and 5 is handed back.
    G->addWidget(ident, Row, 0);
    G->addWidget(kind, Row++, 1);
    G->addWidget(error, Row++, 0, 1, 3);
    G->addWidget(nazwisko, Row, 0);
    G->addWidget(imie, Row++, 1);
    G->addWidget(dataUr, Row++, 0);
}

// Builds the same block of costs and relief for either person, from the top down; each local
// helper adds one grid row and moves Row on. Only the target members, the object names and the
// help indexes depend on the flag.
void TWZ_Form::BuildCosts(QWidget* Parent, QGridLayout* G, int& Row, bool mal) {
    const QString suffix = mal ? QStringLiteral("_mal") : QString();
    const QString one = QStringLiteral("1. z jednego stosunku pracy (stosunków pokrewnych)");
    const QString many = QStringLiteral("2. z więcej niż jednego stosunku pracy (stosunków pokrewnych)");
    const auto boxes = [&](TCheckBox*& Jeden, const QString& JedenName, TCheckBox*& Wiele,
                           const QString& WieleName) {
        // The caller's member pointers come in by reference, so the boxes made here are the ones
        // ConnectHandlers later pairs up as excluding each other.
        Jeden = WzCheckBox(Parent, JedenName + suffix, one);
        Wiele = WzCheckBox(Parent, WieleName + suffix, many);
        G->addWidget(Jeden, Row, 0);
        G->addWidget(Wiele, Row++, 1, 1, 2);
    };
    const auto months = [&](TEdit*& E, const QString& Name, int HelpIndex, const QString& Caption) {
        auto* h = new QHBoxLayout;
        h->addWidget(new QLabel(Caption, Parent));
        E = WizardEdit(Parent, Name);
        E->setFixedWidth(60);
        h->addWidget(E);
        // A help button can stand in one place only, so each call needs an index of its own; using
        // one twice would pull the button out of the earlier row.
        Help[size_t(HelpIndex)]->setParent(Parent);
        h->addWidget(Help[size_t(HelpIndex)]);
        h->addStretch(1);
        G->addLayout(h, Row++, 1, 1, 2);
    };
    const auto amount = [&](const QString& Caption, TEdit*& E, const QString& Name, QPushButton*& B,
                            const QString& BName, int Image) {
        auto* h = new QHBoxLayout;
        h->addWidget(new QLabel(Caption, Parent), 1);
        E = WizardEdit(Parent, Name);
        E->setFixedWidth(140);
        h->addWidget(E);
        B = WizardButton(QString(), Image, Parent, BName);
        B->setFixedWidth(30);
        h->addWidget(B);
        G->addLayout(h, Row++, 0, 1, 3);
    };
    boxes(mal ? cJedenSP_mal : cJedenSP, QStringLiteral("cJedenSP"), mal ? cWieleSP_mal : cWieleSP,
          QStringLiteral("cWieleSP"));
    // The indexes 4 and 6 here, and 5 and 7 for the raised costs below, belong to the taxpayer and
    // the spouse in that order. They must agree with the order of the help texts in the
    // constructor.
    months(mal ? eIleSPpodstawowe_mal : eIleSPpodstawowe, QStringLiteral("eIleSPpodstawowe") + suffix,
           mal ? 6 : 4, QStringLiteral("Liczba miesięcy podstawowych:"));
    auto* raised =
        new QLabel(QStringLiteral("podwyższonych w związku z zamieszkiwaniem poza miejscowością, w której "
                                  "znajduje się zakład pracy:"),
                   Parent);
    raised->setWordWrap(true);
    G->addWidget(raised, Row++, 0, 1, 3);
    boxes(mal ? cJedenSPdojazd_mal : cJedenSPdojazd, QStringLiteral("cJedenSPdojazd"),
          mal ? cWieleSPdojazd_mal : cWieleSPdojazd, QStringLiteral("cWieleSPdojazd"));
    // The spouse's field is spelled with a small p, so its name is given whole instead of being
    // put together with the suffix.
    months(mal ? eIleSppodwyzszone_mal : eIleSPpodwyzszone,
           mal ? QStringLiteral("eIleSppodwyzszone_mal") : QStringLiteral("eIleSPpodwyzszone"), mal ? 7 : 5,
           QStringLiteral("Liczba miesięcy:"));
    // The numbers of the corner buttons say nothing of their person: 1 and 4 stand beside the
    // ticket amounts, 3 and 5 beside the rehabilitation relief, the taxpayer's first in each case.
    amount(QStringLiteral("udokumentowanych imiennymi biletami okresowymi: Kwota za bilety:"),
           mal ? eKwotaZaBilety_mal : eKwotaZaBilety, QStringLiteral("eKwotaZaBilety") + suffix,
           mal ? CornerButton4 : CornerButton1,
           mal ? QStringLiteral("CornerButton4") : QStringLiteral("CornerButton1"),
           TOPWZ_DataModule::imRozdzka);
    G->addWidget(new QLabel(mal ? QStringLiteral("Małżonek korzysta z ulgi rehabilitacyjnej:")
                                : QStringLiteral("Podatnik korzysta z ulgi rehabilitacyjnej:"),
                            Parent),
                 Row++, 0, 1, 3);
    amount(QStringLiteral("w wysokości wydatków faktycznie poniesionych, Kwota ulgi:"),
           mal ? eKwotaUlgiReh_mal : eKwotaUlgiReh, QStringLiteral("eKwotaUlgiReh") + suffix,
           mal ? CornerButton5 : CornerButton3,
           mal ? QStringLiteral("CornerButton5") : QStringLiteral("CornerButton3"),
           TOPWZ_DataModule::imListUpGreen);
}

QWidget* TWZ_Form::BuildPodatnikPage() {
    QWidget* body = nullptr;
    QWidget* page = ScrolledPage(QStringLiteral("tDanePodatnika"), body);
    auto* g = new QGridLayout(body);
    g->setColumnStretch(0, 1);
    g->setColumnStretch(1, 1);
    int row = 0;
    g->addWidget(WizardSectionLabel(QStringLiteral("B. DANE IDENTYFIKACYJNE PODATNIKA"), body), row++, 0, 1,
                 3);
    BuildIdentity(body, g, row, false);

    g->addWidget(WizardSectionLabel(QStringLiteral("B. AKTUALNY ADRES ZAMIESZKANIA PODATNIKA"), body), row++,
                 0, 1, 3);
    // Puts a field and its chooser button into one cell. The grid row is read but not moved on, so
    // two calls can share a row and the caller raises it after the second.
    const auto withButton = [&](TEdit*& Edit, const char* Name, QPushButton*& Button, const char* ButtonName,
                                int Col) {
        // The field is a child of this holder and not of the body; searches that climb the
        // parents, such as PageOf, still reach the page.
        auto* w = new QWidget(body);
        auto* h = new QHBoxLayout(w);
        h->setContentsMargins(0, 0, 0, 0);
        Edit = WizardEdit(w, QString::fromLatin1(Name));
        Button = WizardButton(QString(), TOPWZ_DataModule::imListUpGreen, w, QString::fromLatin1(ButtonName));
        Button->setFixedWidth(30);
        Button->setToolTip(QStringLiteral("wybierz (F2)"));
        h->addWidget(Edit, 1);
        h->addWidget(Button);
        g->addWidget(w, row, Col);
    };
    withButton(eKraj, "eKraj", bKraj, "bKraj", 0);
    withButton(eWoj, "eWoj", CornerButton6, "CornerButton6", 1);
    ++row;
    withButton(ePow, "ePow", CornerButton7, "CornerButton7", 0);
    withButton(eGmi, "eGmi", CornerButton8, "CornerButton8", 1);
    ++row;
    eUli = WizardEdit(body, QStringLiteral("eUli"));
    g->addWidget(eUli, row++, 0, 1, 2);
    auto* nr = new QHBoxLayout;
    eNrD = WizardEdit(body, QStringLiteral("eNrD"));
    eNrL = WizardEdit(body, QStringLiteral("eNrL"));
    nr->addWidget(eNrD);
    nr->addWidget(eNrL);
    g->addLayout(nr, row, 0);
    eMie = WizardEdit(body, QStringLiteral("eMie"));
    g->addWidget(eMie, row++, 1);
    eKodP = WizardEdit(body, QStringLiteral("eKodP"));
    ePoc = WizardEdit(body, QStringLiteral("ePoc"));
    g->addWidget(eKodP, row, 0);
    g->addWidget(ePoc, row++, 1);

    g->addWidget(WizardSectionLabel(QStringLiteral("INFORMACJE DODATKOWE"), body), row++, 0, 1, 3);
    // Stands for the taxpayer's conflict between ticket costs and months or cost boxes;
    // CheckTicketsAndMonths turns it on and off. Rectangle4 does the same for the spouse.
    Rectangle3 =
        WzWarning(body, QStringLiteral("Rectangle3"),
                  QStringLiteral("Jednocześnie podano liczbę(-y) miesięcy (ew. zazn. kwadraty) i kwotę za "
                                 "bilety - popraw dane."));
    g->addWidget(Rectangle3, row++, 0, 1, 3);
    lKosztyPodatnika =
        new QLabel(QStringLiteral("Podatnik korzysta z kosztów uzyskania przychodów dla pracownika:"), body);
    lKosztyPodatnika->setObjectName(QStringLiteral("lKosztyPodatnika"));
    g->addWidget(lKosztyPodatnika, row++, 0, 1, 3);
    BuildCosts(body, g, row, false);
    // The empty row after the last control takes up the spare height, so that the rows above stay
    // together at the top.
    g->setRowStretch(row, 1);
    return page;
}

QWidget* TWZ_Form::BuildMalzonekPage() {
    QWidget* body = nullptr;
    QWidget* page = ScrolledPage(QStringLiteral("tDaneMalzonka"), body);
    auto* v = new QVBoxLayout(body);
    v->addWidget(WizardSectionLabel(QStringLiteral("C. DANE IDENTYFIKACYJNE MAŁŻONKA"), body));
    Label48 = new QLabel(
        QStringLiteral(
            "Należy wypełnić w przypadku wyboru sposobu opodatkowania \"wspólnie z małżonkiem\" lub "
            "\"wspólnie z małżonkiem zmarłym\", lub jeżeli małżonkowie, bez względu na sposób rozliczenia "
            "rocznego (indywidualnie albo wspólnie z małżonkiem), korzystają z odliczeń z tytułu ulgi "
            "rehabilitacyjnej lub z ulgi na dzieci."),
        body);
    Label48->setObjectName(QStringLiteral("Label48"));
    Label48->setWordWrap(true);
    v->addWidget(Label48);
    auto* g = new QGridLayout;
    g->setColumnStretch(0, 1);
    g->setColumnStretch(1, 1);
    int row = 0;
    BuildIdentity(body, g, row, true);
    v->addLayout(g);

    v->addWidget(WizardSectionLabel(
        QStringLiteral("INFORMACJE DODATKOWE (dla rozliczenia wspólnego z podatnikiem)"), body));
    // Says that the spouse's extra data does not fit the chosen way. It comes before Rectangle4 in
    // meaning too: while it shows, CheckTicketsAndMonths keeps Rectangle4 hidden.
    Rectangle2 = WzWarning(body, QStringLiteral("Rectangle2"),
                           QStringLiteral("Zbędne informacje dodatkowe małżonka dla sposobu opodatkowania "
                                          "\"indywidualnie\" i \"w sposób przewidziany dla osób samotnie "
                                          "wychowujących dzieci\"."));
    v->addWidget(Rectangle2);
    Rectangle4 =
        WzWarning(body, QStringLiteral("Rectangle4"),
                  QStringLiteral("Jednocześnie podano liczbę(-y) miesięcy (ew. zazn. kwadraty) i kwotę za "
                                 "bilety - popraw dane."));
    v->addWidget(Rectangle4);
    // The spouse's costs get a widget of their own, unlike the taxpayer's, because the whole block
    // is shown or hidden in one step when the way of taxation changes.
    lyKosztyMalzonka = new QWidget(body);
    lyKosztyMalzonka->setObjectName(QStringLiteral("lyKosztyMalzonka"));
    auto* mg = new QGridLayout(lyKosztyMalzonka);
    mg->setContentsMargins(0, 0, 0, 0);
    // The block has its own grid, so the rows count from 0 again.
    row = 0;
    lKosztyMalzonka = new QLabel(
        QStringLiteral("Małżonek korzysta z kosztów uzyskania przychodów dla pracownika:"), lyKosztyMalzonka);
    lKosztyMalzonka->setObjectName(QStringLiteral("lKosztyMalzonka"));
    mg->addWidget(lKosztyMalzonka, row++, 0, 1, 3);
    BuildCosts(lyKosztyMalzonka, mg, row, true);
    v->addWidget(lyKosztyMalzonka);
    v->addStretch(1);
    return page;
}

QWidget* TWZ_Form::BuildDzieciPage() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("tUlgaNaDzieci"));
    auto* v = new QVBoxLayout(page);
    v->addWidget(WizardSectionLabel(QStringLiteral("D. ULGA NA DZIECI"), page));

    // This choice and the panel pSterowanie below take turns: UpdatePages shows the choice while
    // there are no children and the panel as soon as there is one.
    pWyborIlosciDzieci = new QWidget(page);
    pWyborIlosciDzieci->setObjectName(QStringLiteral("pWyborIlosciDzieci"));
    auto* choice = new QHBoxLayout(pWyborIlosciDzieci);
    choice->addWidget(new QLabel(QStringLiteral("Ile dzieci?"), pWyborIlosciDzieci));
    for (int k = 1; k <= 10; ++k) {
        QPushButton* b = WizardButton(QString::number(k), -1, pWyborIlosciDzieci,
                                      QStringLiteral("bD") + QString::number(k));
        // The count goes along as a property, since the ten buttons share one handler that is told
        // only which button was clicked. The array is counted from 0, so the button "3" is bD[2].
        b->setProperty("Tag", k);
        b->setFixedWidth(40);
        bD[size_t(k - 1)] = b;
        choice->addWidget(b);
    }
    bMniej = WizardButton(QStringLiteral("-"), -1, pWyborIlosciDzieci, QStringLiteral("bMniej"));
    bWiecej = WizardButton(QStringLiteral("+"), -1, pWyborIlosciDzieci, QStringLiteral("bWiecej"));
    bWiecej->setProperty("Tag", 0);
    bMniej->setProperty("Tag", 10);
    bMniej->setEnabled(false);
    for (QPushButton* b : {bMniej, bWiecej}) {
        b->setFixedWidth(30);
        choice->addWidget(b);
    }
    choice->addStretch(1);
    v->addWidget(pWyborIlosciDzieci);

    pSterowanie = new QWidget(page);
    pSterowanie->setObjectName(QStringLiteral("pSterowanie"));
    auto* panel = new QGridLayout(pSterowanie);
    panel->setContentsMargins(0, 0, 0, 0);
    bDodajDziecko = WizardButton(QStringLiteral("+"), -1, pSterowanie, QStringLiteral("bDodajDziecko"));
    bUsunDziecko = WizardButton(QStringLiteral("-"), -1, pSterowanie, QStringLiteral("bUsunDziecko"));
    // Stays disabled until UpdatePages finds a child's frame with the focus, since the track bar
    // has a number above 0 only then.
    bUsunDziecko->setEnabled(false);
    for (QPushButton* b : {bDodajDziecko, bUsunDziecko})
        b->setFixedWidth(30);
    tbNumerDziecka = new UButtonsTrackBarFrame::TButtonsTrackBarFrame(pSterowanie);
    tbNumerDziecka->setObjectName(QStringLiteral("tbNumerDziecka"));
    tbNumerDziecka->setFixedHeight(27);
    auto* children = new QHBoxLayout;
    children->addWidget(new QLabel(QStringLiteral("Dziecko:"), pSterowanie));
    children->addWidget(tbNumerDziecka, 1);
    children->addWidget(bDodajDziecko);
    children->addWidget(bUsunDziecko);
    panel->addLayout(children, 0, 0, 1, 4);
    panel->addWidget(new QLabel(QStringLiteral("Kwota składek ZUS / KRUS"), pSterowanie), 1, 0);
    eKwotaSkladek = WizardEdit(pSterowanie, QStringLiteral("eKwotaSkladek"));
    eKwotaSkladek_mal = WizardEdit(pSterowanie, QStringLiteral("eKwotaSkladek_mal"));
    for (TEdit* e : {eKwotaSkladek, eKwotaSkladek_mal})
        e->setFixedWidth(150);
    auto* zus = new QHBoxLayout;
    zus->addWidget(eKwotaSkladek);
    zus->addWidget(eKwotaSkladek_mal);
    // The contributions are shown once for both persons, so one help button stands behind the pair
    // of fields.
    Help[3]->setParent(pSterowanie);
    zus->addWidget(Help[3]);
    zus->addStretch(1);
    panel->addLayout(zus, 1, 1, 1, 3);
    cBezObliczen = WzCheckBox(pSterowanie, QStringLiteral("cBezObliczen"),
                              QStringLiteral("Kwoty ulgi obliczam samodzielnie"));
    panel->addWidget(cBezObliczen, 2, 0, 1, 4);
    v->addWidget(pSterowanie);

    sbDzieci = new UOPWZControls::TVertScrollBox(page);
    sbDzieci->setObjectName(QStringLiteral("sbDzieci"));
    sbDzieci->setWidgetResizable(true);
    auto* list = new QWidget;
    list->setObjectName(QStringLiteral("sbDzieciContent"));
    auto* lv = new QVBoxLayout(list);
    lv->setContentsMargins(0, 0, 0, 0);
    lv->setSpacing(0);
    // The stretch stands at the end of the list, so frames put in before it stay at the top; one
    // added after it would be pushed to the bottom.
    lv->addStretch(1);
    sbDzieci->setWidget(list);
    v->addWidget(sbDzieci, 1);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    mUsunDziecko = PopupMenu1->addAction(QStringLiteral("Usuń edytowaną pozycję"));
    mUsunDziecko->setObjectName(QStringLiteral("mUsunDziecko"));
    return page;
}

QWidget* TWZ_Form::BuildOPPPage() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("tOPP"));
    auto* v = new QVBoxLayout(page);
    v->addWidget(WizardSectionLabel(
        QStringLiteral("E. WNIOSEK O PRZEKAZANIE 1,5% PODATKU NALEŻNEGO NA RZECZ ORGANIZACJI"), page));
    v->addWidget(WizardSectionLabel(QStringLiteral("POŻYTKU PUBLICZNEGO (OPP)"), page));
    auto* krs = new QHBoxLayout;
    eKRS = WizardEdit(page, QStringLiteral("eKRS"));
    eKRS->SetFilterChar(QStringLiteral("0123456789"));
    eKRS->setFixedWidth(200);
    Rectangle1 = new QLabel(eKRS);
    Rectangle1->setObjectName(QStringLiteral("Rectangle1"));
    // The picture lies inside the KRS field itself, so it lets the mouse through; otherwise a
    // click on it would not reach the field.
    Rectangle1->setAttribute(Qt::WA_TransparentForMouseEvents);
    Rectangle1->setPixmap(QPixmap::fromImage(TOPWZ_DataModule::Instance().Image(TOPWZ_DataModule::imOPP)));
    Rectangle1->setFixedSize(24, 24);
    CornerButton2 = WizardButton(QStringLiteral("wybierz"), TOPWZ_DataModule::imListUpGreen, page,
                                 QStringLiteral("CornerButton2"));
    lNazwaOPP = new QLabel(QStringLiteral("-"), page);
    lNazwaOPP->setObjectName(QStringLiteral("lNazwaOPP"));
    lNazwaOPP->setWordWrap(true);
    krs->addWidget(eKRS);
    krs->addWidget(CornerButton2);
    Help[8]->setParent(page);
    krs->addWidget(Help[8]);
    krs->addWidget(lNazwaOPP, 1);
    v->addLayout(krs);
    v->addSpacing(12);
    v->addWidget(WizardSectionLabel(QStringLiteral("F. INFORMACJE UZUPEŁNIAJĄCE"), page));
    auto* cel = new QHBoxLayout;
    eCel = WizardEdit(page, QStringLiteral("eCel"));
    cel->addWidget(eCel, 1);
    Help[9]->setParent(page);
    cel->addWidget(Help[9]);
    v->addLayout(cel);
    auto* zgoda = new QHBoxLayout;
    cZgoda = WzCheckBox(
        page, QStringLiteral("cZgoda"),
        QStringLiteral("Wyrażam(-y) zgodę na przekazanie do OPP mojego/naszego imienia, nazwiska i "
                       "adresu wraz z informacją o kwocie"));
    zgoda->addWidget(cZgoda, 1);
    Help[10]->setParent(page);
    zgoda->addWidget(Help[10]);
    v->addLayout(zgoda);
    v->addStretch(1);
    return page;
}

QWidget* TWZ_Form::BuildWysylaniePage() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("tWysylanie"));
    auto* v = new QVBoxLayout(page);
    v->addWidget(WizardSectionLabel(QStringLiteral("G. ADRES POCZTY ELEKTRONICZNEJ"), page));
    v->addWidget(new QLabel(
        QStringLiteral(
            "Na wskazany adres urząd skarbowy prześle informację o sporządzeniu zeznania podatkowego."),
        page));
    auto* mail = new QHBoxLayout;
    eEmail = WizardEdit(page, QStringLiteral("eEmail"));
    bSprEmail = WizardButton(QStringLiteral("Sprawdź"), TOPWZ_DataModule::imLetter, page,
                             QStringLiteral("bSprEmail"));
    mail->addWidget(eEmail, 1);
    mail->addWidget(bSprEmail);
    v->addLayout(mail);
    v->addSpacing(12);

    auto* buttons = new QHBoxLayout;
    bValidate =
        WizardButton(QStringLiteral("sprawdź"), TOPWZ_DataModule::imInfo, page, QStringLiteral("bValidate"));
    bSave = WizardButton(QStringLiteral("zapisz"), TOPWZ_DataModule::imSave, page, QStringLiteral("bSave"));
    SpeedButton2 = new QToolButton(page);
    SpeedButton2->setObjectName(QStringLiteral("SpeedButton2"));
    SpeedButton2->setArrowType(Qt::DownArrow);
    bSend = WizardButton(QStringLiteral("wyślij"), TOPWZ_DataModule::imEDek2, page, QStringLiteral("bSend"));
    bExit = WizardButton(QStringLiteral("zamknij"), TOPWZ_DataModule::imExit, page, QStringLiteral("bExit"));
    buttons->addWidget(bValidate);
    buttons->addWidget(bSave);
    buttons->addWidget(SpeedButton2);
    buttons->addWidget(bSend);
    buttons->addStretch(1);
    buttons->addWidget(bExit);
    v->addLayout(buttons);
    // The menu belongs to the window and not to a button; SpeedButton2Click decides where it opens
    // and whether "Zapisz jako" can be used.
    pmSave = new QMenu(this);
    pmSave->setObjectName(QStringLiteral("pmSave"));
    mSave = pmSave->addAction(QStringLiteral("Zapisz"));
    mSave->setObjectName(QStringLiteral("mSave"));
    mSaveAs = pmSave->addAction(QStringLiteral("Zapisz jako"));
    mSaveAs->setObjectName(QStringLiteral("mSaveAs"));

    // The controls for the sending status come ready-made from the shared helper; the window keeps
    // only the pointers to the ones it works with.
    const UOPWZControls::TEDekLayoutControls edek = UOPWZControls::WizardEDekLayout(page);
    eDekLayout = edek.Layout;
    eNrRef = edek.NrRef;
    eStatus = edek.Status;
    eStatusTx = edek.StatusTx;
    bGetStatus = edek.GetStatus;
    bPrintUPO = edek.PrintUPO;
    v->addWidget(eDekLayout);
    v->addStretch(1);
    return page;
}

// Remembers a field's change handler beside the signal connection, because Qt sends textChanged
// and toggled only on a real change, while ClearAndRecheckFields has to run the check on unchanged
// content. There is one entry per control: a second call for the same control replaces the first.
void TWZ_Form::OnChange(QObject* Control, std::function<void()> Handler) {
    FOnChange[Control] = std::move(Handler);
}

// Connects the controls of all pages once, from BuildControls. Where a check has to be repeatable,
// the same handler is both connected to the signal and given to OnChange; both places have to be
// kept alike.
void TWZ_Form::ConnectHandlers() {
    // When r_wsp is chosen over r_ind, the false signal of r_ind already finds way 2 and returns,
    // and the true signal of r_wsp does the work. A false signal with no way left goes through, so
    // that UpdatePages can hide the other tabs.
    for (QRadioButton* r : {r_ind, r_wsp, r_WspZm, r_samotnie})
        connect(r, &QRadioButton::toggled, this, [this, r](bool On) {
            // A move between two ways runs once, for the way chosen.
            if (!On && GetRodzajRozliczenia() != 0) return;
            r_indChange(r);
        });
    connect(bUS, &QPushButton::clicked, this, [this] { bUSClick(); });
    eUS->OnKeyDown = [this](QKeyEvent* E) { return eUSKeyDown(E); };
    eNumerIdent->OnExit = [this] { NumerIdentExit(false); };
    eNumerIdent_mal->OnExit = [this] { NumerIdentExit(true); };
    // Enter checks the number without the field being left. The answer stays false even then, so
    // the key is not reported as used up.
    eNumerIdent->OnKeyDown = [this](QKeyEvent* E) {
        if (E->key() == Qt::Key_Return || E->key() == Qt::Key_Enter) CheckNumerIdent();
        return false;
    };
    eNumerIdent_mal->OnKeyDown = [this](QKeyEvent* E) {
        if (E->key() == Qt::Key_Return || E->key() == Qt::Key_Enter) CheckNumerIdentMal();
        return false;
    };
    // Each person's identifier buttons run that person's check.
    for (QRadioButton* r : {r_nip, r_pesel})
        connect(r, &QRadioButton::toggled, this, [this] { CheckNumerIdent(); });
    for (QRadioButton* r : {r_nip_mal, r_Pesel_mal})
        connect(r, &QRadioButton::toggled, this, [this] { CheckNumerIdentMal(); });
    // Each of the two first names runs the same check, since a change in either can bring about or
    // remove the match.
    for (TEdit* e : {eImie, eImie_mal}) {
        connect(e, &QLineEdit::textChanged, this, [this] { CheckSameFirstNames(); });
        OnChange(e, [this] { CheckSameFirstNames(); });
    }
    connect(eKraj, &QLineEdit::textChanged, this, [this] { eKrajChange(); });
    OnChange(eKraj, [this] { eKrajChange(); });
    connect(bKraj, &QPushButton::clicked, this, [this] { bKrajClick(); });
    connect(CornerButton6, &QPushButton::clicked, this, [this] { CornerButton6Click(); });
    connect(CornerButton7, &QPushButton::clicked, this, [this] { CornerButton7Click(); });
    connect(CornerButton8, &QPushButton::clicked, this, [this] { CornerButton8Click(); });
    const std::pair<TEdit*, void (TWZ_Form::*)()> choosers[] = {{eKraj, &TWZ_Form::bKrajClick},
                                                                {eWoj, &TWZ_Form::CornerButton6Click},
                                                                {ePow, &TWZ_Form::CornerButton7Click},
                                                                {eGmi, &TWZ_Form::CornerButton8Click}};
    // F2 in an address field does the same as the button beside it. Only that key is reported as
    // handled; the others go on to the field.
    for (const auto& [edit, method] : choosers)
        edit->OnKeyDown = [this, chooser = method](QKeyEvent* E) {
            if (E->key() != Qt::Key_F2) return false;
            (this->*chooser)();
            return true;
        };

    // The cost boxes of one row exclude each other.
    const std::pair<TCheckBox*, TCheckBox*> rows[] = {{cJedenSP, cWieleSP},
                                                      {cJedenSPdojazd, cWieleSPdojazd},
                                                      {cJedenSP_mal, cWieleSP_mal},
                                                      {cJedenSPdojazd_mal, cWieleSPdojazd_mal}};
    for (size_t k = 0; k < std::size(rows); ++k) {
        // The first two rows are the taxpayer's and the last two the spouse's, so the index
        // decides the person. A row put in elsewhere would send its changes down the other
        // person's path in CostBoxChange.
        const bool mal = k >= 2;
        // Copied out of the pair: clang 14 cannot capture structured bindings.
        for (const auto& pair : {rows[k], std::pair(rows[k].second, rows[k].first)}) {
            // Each row is connected in both directions, so whichever box is ticked is the sender
            // and the other one is cleared.
            TCheckBox* const box = pair.first;
            TCheckBox* const other = pair.second;
            connect(box, &QCheckBox::toggled, this,
                    [this, box, other, mal] { CostBoxChange(box, other, mal); });
            OnChange(box, [this, box, other, mal] { CostBoxChange(box, other, mal); });
        }
    }
    // Leaving a field only starts the timer: the check clears and sets marks on many fields, which
    // is put off until the change of focus is over.
    for (TEdit* e : {eIleSPpodstawowe, eIleSPpodwyzszone, eIleSPpodstawowe_mal, eIleSppodwyzszone_mal,
                     eKwotaZaBilety, eKwotaZaBilety_mal, eKwotaUlgiReh, eKwotaUlgiReh_mal})
        e->OnExit = [this] { RestartTempTimer(); };
    connect(eKwotaUlgiReh, &QLineEdit::textChanged, this, [this] { UpdatePages(); });
    OnChange(eKwotaUlgiReh, [this] { UpdatePages(); });
    for (TEdit* e : {eKwotaZaBilety, eKwotaZaBilety_mal, eKwotaUlgiReh, eKwotaUlgiReh_mal, eKwotaSkladek,
                     eKwotaSkladek_mal})
        e->OnKeyDown = [this, e](QKeyEvent* E) { return eKwotaKeyDown(e, E); };
    connect(CornerButton1, &QPushButton::clicked, this, [this] { CornerButton1Click(); });
    connect(CornerButton4, &QPushButton::clicked, this, [this] { CornerButton4Click(); });
    connect(CornerButton3, &QPushButton::clicked, this, [this] { CornerButton3Click(); });
    connect(CornerButton5, &QPushButton::clicked, this, [this] { CornerButton5Click(); });

    for (QPushButton* b : bD)
        connect(b, &QPushButton::clicked, this, [this, b] { bDClick(b); });
    connect(bWiecej, &QPushButton::clicked, this, [this] { bWiecejClick(); });
    connect(bMniej, &QPushButton::clicked, this, [this] { bMniejClick(); });
    connect(bDodajDziecko, &QPushButton::clicked, this, [this] { bDodajDzieckoClick(); });
    connect(bUsunDziecko, &QPushButton::clicked, this, [this] { bUsunDzieckoClick(); });
    connect(mUsunDziecko, &QAction::triggered, this, [this] { mUsunDzieckoClick(); });
    connect(cBezObliczen, &QCheckBox::toggled, this, [this] { cBezObliczenChange(); });
    OnChange(cBezObliczen, [this] { cBezObliczenChange(); });

    // The KRS field has handlers of its own for entering, leaving, keys and changes; of these only
    // the change handler is kept for the re-check by name, and the leave handler is found there
    // through OnExit.
    eKRS->OnEnter = [this] { eKRSEnter(); };
    eKRS->OnExit = [this] { eKRSExit(); };
    eKRS->OnKeyDown = [this](QKeyEvent* E) { return eKRSKeyDown(E); };
    connect(eKRS, &QLineEdit::textChanged, this, [this] { eKRSChange(); });
    OnChange(eKRS, [this] { eKRSChange(); });
    connect(CornerButton2, &QPushButton::clicked, this, [this] { CornerButton2Click(); });

    connect(TabControl1, &QTabWidget::currentChanged, this, [this] { TabControl1Change(); });
    connect(bNext, &QPushButton::clicked, this, [this] { bNextClick(); });
    connect(bValidate, &QPushButton::clicked, this, [this] { bValidateClick(); });
    connect(bSave, &QPushButton::clicked, this, [this] { Save(false); });
    connect(mSave, &QAction::triggered, this, [this] { Save(false); });
    connect(mSaveAs, &QAction::triggered, this, [this] { Save(true); });
    connect(SpeedButton2, &QToolButton::clicked, this, [this] { SpeedButton2Click(); });
    connect(bSend, &QPushButton::clicked, this, [this] { bSendClick(); });
    connect(bGetStatus, &QPushButton::clicked, this, [this] { bGetStatusClick(); });
    connect(bPrintUPO, &QPushButton::clicked, this, [this] { bPrintUPOClick(); });
    connect(bSprEmail, &QPushButton::clicked, this, [this] { bSprEmailClick(); });
    // Goes through close(), so the window receives a close event like the one from its title bar.
    connect(bExit, &QPushButton::clicked, this, [this] { close(); });
}

// Gives the freshly built controls their texts, styles and filters, and creates the model at the
// end. The handlers are already connected at this point, so values set here can set them off.
void TWZ_Form::FormCreate() {
    TabControl1->setCurrentWidget(tWniosek);
    pSterowanie->hide();
    tbNumerDziecka->SetOnTracking([this](QObject* Sender) { ChildTracking(Sender); });
    TCalcModuleNG2022* module = CalcModule();
    // The KRS base is asked for with the module's resource handle, or with null when there is no
    // suitable module.
    GetBazaKRS(module ? module->GetResourceHandle() : nullptr);
    // Without a module the year shown is 2022, the same fallback as in RokName; the two must stay
    // alike or the title and the text would name different years.
    eRok->setText(QString::number(module ? module->RokPodatkowy() : 2022));
    eUS->SetIntLabelText(QStringLiteral("urząd skarbowy, do którego adresowany jest wniosek"));
    eUS->SetIntFocusedText(QStringLiteral("wybierz urząd skarbowy z listy =>"));
    for (bool mal : {false, true}) {
        const auto e = [mal](TEdit* Pod, TEdit* Mal) { return mal ? Mal : Pod; };
        e(eNumerIdent, eNumerIdent_mal)->SetIntLabelText(QStringLiteral("PESEL lub NIP"));
        e(eNazwisko, eNazwisko_mal)->SetIntLabelText(QStringLiteral("nazwisko"));
        e(eImie, eImie_mal)->SetIntLabelText(QStringLiteral("pierwsze imię"));
        e(eDataUr, eDataUr_mal)->SetIntLabelText(QStringLiteral("data urodzenia"));
        e(eDataUr, eDataUr_mal)->SetEditStyle(UOPWZControls::es_date);
        e(eDataUr, eDataUr_mal)->SetShortDateFormat(QStringLiteral("dd-MM-yyyy"));
    }
    const std::pair<TEdit*, const char*> address[] = {
        {eKraj, "kraj"},         {eWoj, "województwo"}, {ePow, "powiat"},    {eGmi, "gmina"},
        {eUli, "ulica"},         {eNrD, "nr domu"},     {eNrL, "nr lokalu"}, {eMie, "miejscowość"},
        {eKodP, "kod pocztowy"}, {ePoc, "poczta"}};
    for (const auto& [edit, hint] : address)
        edit->SetIntLabelText(QString::fromUtf8(hint));
    // The month counts take digits only, so no sign or fraction can be typed; a blank field is
    // read as 0 by WzInt.
    for (TEdit* e : {eIleSPpodstawowe, eIleSPpodwyzszone, eIleSPpodstawowe_mal, eIleSppodwyzszone_mal}) {
        e->SetEditStyle(UOPWZControls::es_int);
        e->SetFilterChar(QStringLiteral("0123456789"));
    }
    for (TEdit* e : {eKwotaZaBilety, eKwotaZaBilety_mal, eKwotaUlgiReh, eKwotaUlgiReh_mal, eKwotaSkladek,
                     eKwotaSkladek_mal}) {
        e->SetEditStyle(UOPWZControls::es_curr);
        e->SetFilterChar(QStringLiteral("0123456789,."));
    }
    // Widens the filter of two of the fields just treated by a space, and so has to come after the
    // loop that gives them the common one.
    for (TEdit* e : {eKwotaZaBilety, eKwotaUlgiReh})
        e->SetFilterChar(QStringLiteral("0123456789,. "));
    for (TEdit* e : {eKwotaZaBilety, eKwotaZaBilety_mal, eKwotaSkladek, eKwotaSkladek_mal})
        e->SetIsSumatorEnabled(true);
    eKwotaSkladek->SetIntLabelText(QStringLiteral("podatnika"));
    eKwotaSkladek_mal->SetIntLabelText(QStringLiteral("małżonka"));
    eKRS->SetIntLabelText(QStringLiteral("numer KRS"));
    eCel->SetIntLabelText(QStringLiteral("cel szczegółowy 1%"));
    eCel->SetIntFocusedText(QStringLiteral("... można wpisać na co OPP ma przeznaczyć 1% podatku"));
    eEmail->SetIntLabelText(QStringLiteral("Adres e-mail"));
    eEmail->SetIntFocusedText(QStringLiteral("Wpisz adres ________@______.___"));
    CheckNumerIdent();
    CheckKRS();
    // The model is made before the two rehabilitation windows, which receive a plain pointer to
    // it, and must outlive them. Until this line r_indChange finds no model and only updates the
    // pages.
    FWZZestaw = std::make_unique<uWZ_Zestaw::TWZZestaw>(module);
    FWZRehabilitacjaPod_Form = new uWZRehabilitacja_Form::TWZRehabilitacja_Form(
        this, uWZRehabilitacja_Form::kogo_podatnika, FWZZestaw.get());
    FWZRehabilitacjaMal_Form = new uWZRehabilitacja_Form::TWZRehabilitacja_Form(
        this, uWZRehabilitacja_Form::kogo_malzonka, FWZZestaw.get());
}

// ----- queries -----

int TWZ_Form::GetRodzajRozliczenia() {
    // The radio buttons themselves are the record of the way; no copy is kept in the window. Other
    // methods compare the result with plain numbers, 0 for none and 1 to 4 in the order of these
    // lines, so the constants must keep those values.
    if (r_ind->isChecked()) return uWZ_Zestaw::wzrr_podatnika;
    if (r_wsp->isChecked()) return uWZ_Zestaw::wzrr_maloznkow;
    if (r_WspZm->isChecked()) return uWZ_Zestaw::wzrr_maloznkowZmarl;
    if (r_samotnie->isChecked()) return uWZ_Zestaw::wzrr_osobySamotnieWychDziecko;
    return uWZ_Zestaw::wzrr_nieOkreslono;
}

// Checks the button of the way, for example 3 gives ways[2], r_WspZm. Checking it sets off the
// same signal as a click and so switches the model as well. A value outside 1 to 4 changes
// nothing, so a way once chosen cannot be cleared through this method.
void TWZ_Form::SetRodzajRozliczenia(int Value) {
    QRadioButton* const ways[] = {r_ind, r_wsp, r_WspZm, r_samotnie};
    if (Value >= 1 && Value <= 4) ways[Value - 1]->setChecked(true);
}

bool TWZ_Form::CzyRozliczeniePodatnika() {
    return GetRodzajRozliczenia() == 1;
}
bool TWZ_Form::CzyRozliczenieWspolne() {
    // Joint settlement covers both the way with a spouse, 2, and the one with a deceased spouse,
    // 3.
    const int way = GetRodzajRozliczenia();
    return way == 2 || way == 3;
}
bool TWZ_Form::CzyRozliczenieSamotne() {
    return GetRodzajRozliczenia() == 4;
}

// True for individual settlement only once there is at least one child, and for both joint ways
// even without children. With no way chosen, or for a lone parent, it is false.
bool TWZ_Form::CzyUlgaProrodzinnaMalzonka() {
    return (GetRodzajRozliczenia() == 1 && IleDzieci() > 0) || CzyRozliczenieWspolne();
}

// Spaces around the name and the case of its letters do not matter, so " Polska" passes. A blank
// country does not count as Poland.
bool TWZ_Form::CzyKrajPolska() const {
    return !eKraj->text().isEmpty() && eKraj->text().trimmed().toUpper() == QLatin1String("POLSKA");
}

// The flag picks the spouse's field. A blank or unreadable count comes back as 0, so it cannot be
// told from a typed 0.
int TWZ_Form::IleSPPodstawowe(bool mal) const {
    return WzInt((mal ? eIleSPpodstawowe_mal : eIleSPpodstawowe)->text());
}
int TWZ_Form::IleSPPodwyzszone(bool mal) const {
    return WzInt((mal ? eIleSppodwyzszone_mal : eIleSPpodwyzszone)->text());
}
// Goes through TextAmount, so an unreadable text yields Currency() and no error is reported here.
Currency TWZ_Form::KosztBiletow(bool mal) const {
    return TextAmount((mal ? eKwotaZaBilety_mal : eKwotaZaBilety)->text());
}
Currency TWZ_Form::KwotaUlgiReh(bool mal) const {
    return TextAmount((mal ? eKwotaUlgiReh_mal : eKwotaUlgiReh)->text());
}

QWidget* TWZ_Form::PageOf(const QObject* Control) const {
    // Climbs the parents until it meets one of the six pages, so the depth of nesting does not
    // matter. A control outside the tabs, such as bNext or the year, gives null and therefore
    // belongs to no page when marks are counted or cleared.
    const QWidget* const pages[] = {tWniosek, tDanePodatnika, tDaneMalzonka, tUlgaNaDzieci, tOPP, tWysylanie};
    for (const QObject* o = Control; o; o = o->parent())
        for (const QWidget* p : pages)
            if (o == p) return const_cast<QWidget*>(p);
    return nullptr;
}

// ----- pages -----

void TWZ_Form::UpdatePages() {
    // Brings tabs, panels and the track bar into line with the number of children, the focus and
    // the way of taxation. It can be called at any time, and the page the user is on stays open as
    // long as its tab remains visible.
    tbNumerDziecka->SetMin(1);
    tbNumerDziecka->SetMax(IleDzieci());
    const TUlgaNaDziecko_Frame* focused = FrameOfControl(QApplication::focusWidget());
    const auto at = std::find(FListaDzieci.begin(), FListaDzieci.end(), focused);
    {
        // The tracking handler is taken off while the value is set, so that this change made by
        // the program does not act as a move of the bar by the user, and is put back right after.
        const auto tracking = tbNumerDziecka->OnTracking();
        tbNumerDziecka->SetOnTracking({});
        // With the focus in the third frame the value becomes 3. With the focus outside the frames
        // it becomes -1, and the remove button below is then disabled, since no child is singled
        // out.
        tbNumerDziecka->SetValue(focused && at != FListaDzieci.end() ? int(at - FListaDzieci.begin()) + 1
                                                                     : -1);
        tbNumerDziecka->SetOnTracking(tracking);
    }
    for (TUlgaNaDziecko_Frame* f : FListaDzieci)
        f->Updatecontrols();
    pSterowanie->setVisible(IleDzieci() > 0);
    pWyborIlosciDzieci->setVisible(IleDzieci() == 0);
    bUsunDziecko->setEnabled(tbNumerDziecka->Value() > 0);
    QWidget* active = TabControl1->currentWidget();
    const int way = GetRodzajRozliczenia();
    // CheckSpouseExtraInfo stands first because it also sets the marks and the warning and must
    // run in every case. The costs stay visible for the ways 1 and 4 while they still hold data,
    // so that the user can see and clear what is superfluous.
    lyKosztyMalzonka->setVisible(CheckSpouseExtraInfo() || (way != 1 && way != 4));
    // Taking a page out and putting it in can change the current tab, which is why the open page
    // was noted beforehand.
    if (TabControl1->indexOf(tDaneMalzonka) != 2) {
        TabControl1->removeTab(TabControl1->indexOf(tDaneMalzonka));
        TabControl1->insertTab(2, tDaneMalzonka, QStringLiteral("Dane małżonka"));
    }
    // Until a way is chosen only the first page can be reached; with any way all of them can.
    for (QWidget* p : {tDanePodatnika, tDaneMalzonka, tUlgaNaDzieci, tOPP, tWysylanie})
        TabControl1->setTabVisible(TabControl1->indexOf(p), way != 0);
    // Goes back to the page noted above, unless it has just been hidden.
    if (TabControl1->isTabVisible(TabControl1->indexOf(active))) TabControl1->setCurrentWidget(active);
}

void TWZ_Form::TabControl1Change() {
    const bool last = TabControl1->currentWidget() == tWysylanie;
    // A focused Dalej that hides would hand the keys round to the year at the top.
    if (last && bNext->hasFocus()) eEmail->setFocus(Qt::TabFocusReason);
    // The last page has no next one, so the button disappears there and returns on the others.
    bNext->setVisible(!last);
    // Opening a person's page compares that person's PESEL with the birth date, so a mismatch is
    // looked for without either field being touched.
    if (TabControl1->currentWidget() == tDanePodatnika)
        eDataUr->ComparePESELToDate();
    else if (TabControl1->currentWidget() == tDaneMalzonka)
        eDataUr_mal->ComparePESELToDate();
}

void TWZ_Form::r_indChange(QObject* Sender) {
    UpdatePages();
    const int way = GetRodzajRozliczenia();
    QRadioButton* const ways[] = {r_ind, r_wsp, r_WspZm, r_samotnie};
    // The pages are updated in any case, but the model is switched only for a real choice by one
    // of the four buttons and once the model exists.
    if (way == 0 || std::find(std::begin(ways), std::end(ways), Sender) == std::end(ways) || !FWZZestaw)
        return;
    // Nothing to do when the model already has this way; going on would replace its set for no
    // reason.
    if (FWZZestaw->RodzajRozliczenia() == uWZ_Zestaw::TWZRodzajRozliczenia(way)) return;
    // The model makes a new set for the way: the frames write their entries into it and show its amounts.
    FWZZestaw->SetRodzajRozliczenia(uWZ_Zestaw::TWZRodzajRozliczenia(way));
    // The frames have to write first, since the new set gets their entries only this way; then the
    // frames are updated and the relief worked out on the filled set. Updating before the writing
    // would show amounts without the entries.
    for (TUlgaNaDziecko_Frame* f : FListaDzieci)
        f->SaveToUlgaNaDziecko();
    UpdateChildFrames();
    RecalculateRehabilitacja();
}

void TWZ_Form::NumerIdentExit(bool mal) {
    TEdit* e = mal ? eNumerIdent_mal : eNumerIdent;
    // An edited number drops the choice between NIP and PESEL, which was made for the former text,
    // and the check below then judges the new one. An untouched number keeps its choice.
    if (e->IsModified()) {
        SetRadioQuietly(mal ? r_nip_mal : r_nip, false);
        SetRadioQuietly(mal ? r_Pesel_mal : r_pesel, false);
    }
    if (mal)
        CheckNumerIdentMal();
    else
        CheckNumerIdent();
    // A later leave of the same text keeps the choice made meanwhile.
    e->SetIsModified(false);
}

void TWZ_Form::eKrajChange() {
    // For Poland the marks stay as they are. For another or a blank country the marks are lifted
    // from the voivodeship, county, commune, house number, postal code and post office, both the
    // lasting and the temporary ones.
    if (CzyKrajPolska()) return;
    for (TEdit* e : {eWoj, ePow, eGmi, eNrD, eKodP, ePoc}) {
        e->SetErrorText(QString());
        e->SetErrorTextTemp(QString());
    }
}

void TWZ_Form::CostBoxChange(TCheckBox* Sender, TCheckBox* Other, bool mal) {
    // Unticking the other box sends its own signal and calls this method with the roles swapped;
    // there the sender is no longer ticked, so the chain ends after that one step.
    if (Sender->isChecked() && Other->isChecked()) Other->setChecked(false);
    // The spouse's change goes through the timer, whose run also looks at the superfluous spouse
    // data; the taxpayer's is checked at once.
    if (mal) {
        RestartTempTimer();
    } else {
        CheckTicketsAndMonths();
        RefreshMessages();
    }
}

bool TWZ_Form::eKwotaKeyDown(TEdit* Sender, QKeyEvent* Event) {
    // When the relief was put together in the rehabilitation window, a key in the field opens that
    // window instead of changing the amount, which would otherwise part from the entries behind
    // it.
    if (Sender == eKwotaUlgiReh || Sender == eKwotaUlgiReh_mal)
        if (RehabilitacjaHoldsData(Sender == eKwotaUlgiReh_mal)) {
            if (Sender == eKwotaUlgiReh)
                CornerButton3Click();
            else
                CornerButton5Click();
            return true;
        }
    const QString t = Event->text();
    // Comma and dot both enter the separator of the calculation settings. With a comma set there,
    // typing 12.50 gives "12,50", which TextAmount can read; it does not parse a text with a dot.
    if (t == QLatin1String(",") || t == QLatin1String(".")) {
        Sender->insert(QString(CalcFormatSettings().DecimalSeparator));
        return true;
    }
    return false;
}

void TWZ_Form::SpeedButton2Click() {
    // "Zapisz jako" can be used only when the request already has a file name. The menu opens
    // under the save button, not under the arrow that was clicked.
    mSaveAs->setEnabled(!FFileName.isEmpty());
    pmSave->popup(bSave->mapToGlobal(bSave->rect().bottomLeft()));
}

// ----- the Dalej button and the re-check -----

void TWZ_Form::ClearAndRecheckFields(bool DoExit) {
    // The handlers may free widgets of their own: the fields are held weakly.
    const std::vector<QPointer<TEdit>> edits = FieldsOf<TEdit>(this);
    const std::vector<QPointer<TCheckBox>> boxes = FieldsOf<TCheckBox>(this);
    // The marks are all cleared before the first handler runs, so that afterwards only those stand
    // which a check has set anew. Clearing field by field would wipe out marks that a handler has
    // put on a later field.
    for (const QPointer<TEdit>& e : edits) {
        e->SetErrorText(QString());
        e->SetErrorTextTemp(QString());
    }
    for (const QPointer<TCheckBox>& c : boxes)
        if (c) c->SetErrorTextTemp(QString());
    // The child frames' change handling is locked for the whole round. The lock is taken off on
    // both ways out, and an exception is passed on after that, or the frames would stay locked.
    LockOnChangeChildFrames(true);
    try {
        // For each field the change handler runs first and the leaving second, as if the user had
        // typed and gone on. The pointer is tested again in between, because the first handler may
        // have freed the field. Dalej asks for the full DoExit, the re-check only for the attached
        // OnExit handler.
        for (const QPointer<TEdit>& e : edits) {
            if (!e) continue;
            if (const auto it = FOnChange.find(e); it != FOnChange.end()) it->second();
            if (!e) continue;
            if (DoExit)
                e->DoExit();
            else if (e->OnExit)
                e->OnExit();
        }
        // The boxes follow after the text fields and have only a change handler to run.
        for (const QPointer<TCheckBox>& c : boxes)
            if (c)
                if (const auto it = FOnChange.find(c); it != FOnChange.end()) it->second();
    } catch (...) {
        LockOnChangeChildFrames(false);
        throw;
    }
    LockOnChangeChildFrames(false);
}

int TWZ_Form::CountMarksOnPage(QWidget* Page) {
    int n = 0;
    for (QWidget* w : findChildren<QWidget*>()) {
        // Marks on other pages do not hold up the page in question, and widgets outside the tabs
        // are left out as well.
        if (PageOf(w) != Page) continue;
        // A child frame is counted through its descendants, by their lasting error texts alone;
        // these widgets are then passed over below when their own turn comes, so that none counts
        // twice.
        if (auto* frame = dynamic_cast<TUlgaNaDziecko_Frame*>(w)) {
            for (QWidget* c : frame->findChildren<QWidget*>())
                if (!UOPWZControls::GetErrorTextProp(c).isEmpty()) ++n;
            continue;
        }
        if (FrameOfControl(w)) continue;
        // A field with both a lasting and a temporary text counts once. A page with one such field
        // and its warning rectangle showing therefore gives 2.
        if (!UOPWZControls::GetErrorTextProp(w).isEmpty() ||
            !UOPWZControls::GetErrorTextTempProp(w).isEmpty())
            ++n;
    }
    // The warnings are tested by their own hidden flag and not by visibility, which would also
    // depend on whether their page is the open one.
    for (QWidget* r : {static_cast<QWidget*>(Rectangle2), static_cast<QWidget*>(Rectangle3),
                       static_cast<QWidget*>(Rectangle4)})
        if (!r->isHidden() && PageOf(r) == Page) ++n;
    return n;
}

void TWZ_Form::bNextClick() {
    // Sets the flag for the length of the click and takes it back on every way out, the early
    // return included. While it stands, RestartTempTimer and RefreshMessages do nothing, so the
    // handlers run below cannot start a second round.
    struct TFlag {
        bool& F;
        explicit TFlag(bool& Flag) : F(Flag) { F = true; }
        ~TFlag() { F = false; }
    } next(FNextClicked);
    ClearAndRecheckFields(true);
    QWidget* active = TabControl1->currentWidget();
    // Without a way there is no next tab to go to, so this is told before anything is validated.
    if (active == tWniosek && GetRodzajRozliczenia() == 0) {
        Message(QStringLiteral("Nie wybrano sposobu opodatkowania!"));
        return;
    }
    // Validation has to run before the count, because the count only reads the marks that are on
    // the fields. Its result is not used: what matters here is the open page, and errors elsewhere
    // do not hold the user back.
    ValidateData();
    const int n = CountMarksOnPage(active);
    if (n == 0) {
        // Goes to the next visible tab and skips hidden ones; with none left the page stays as it
        // is.
        for (int k = TabControl1->indexOf(active) + 1; k < TabControl1->count(); ++k)
            if (TabControl1->isTabVisible(k)) {
                TabControl1->setCurrentIndex(k);
                break;
            }
    } else if (n == 1) {
        Message(QStringLiteral("Jest błąd. Uzupełnij lub popraw dane w wyróżnionym polu!"));
    } else {
        Message(QStringLiteral("Są błędy. Uzupełnij lub popraw dane w wyróżnionych polach!"));
    }
}

void TWZ_Form::RestartTempTimer() {
    // Stopping before starting again melts several requests into one: three fields left in quick
    // succession give a single check.
    FTempTimer->stop();
    // A round of checks calls the fields' leave handlers, which end up here; the two flags keep it
    // from ordering the next round and so from running without end.
    if (!FLockUsuwanieKomunikatow && !FNextClicked) FTempTimer->start();
}

void TWZ_Form::TempTimerTimer() {
    // Stopped first, since the timer would otherwise fire again every millisecond.
    // CheckTicketsAndMonths comes last because it depends on whether Rectangle2 shows, which the
    // first step settles.
    FTempTimer->stop();
    CheckSpouseExtraInfo();
    RefreshMessages();
    CheckTicketsAndMonths();
}

void TWZ_Form::RefreshMessages() {
    // Ticked cost boxes lead back here: the re-check runs CostBoxChange, which calls
    // RefreshMessages again for the taxpayer. The flag set below makes that inner call return at
    // once.
    if (FLockUsuwanieKomunikatow || FNextClicked) return;
    struct TFlag {
        bool& F;
        explicit TFlag(bool& Flag) : F(Flag) { F = true; }
        ~TFlag() { F = false; }
    } lock(FLockUsuwanieKomunikatow);
    ClearAndRecheckFields(false);
    // With errors found, the temporary marks are then taken off the pages that are not open, so
    // the user sees them only where they are working. The lasting marks stay on all pages.
    if (ValidateData() == 0) return;
    // Clearing a mark frees the mark's own widgets: only the fields are walked.
    QWidget* active = TabControl1->currentWidget();
    for (TEdit* e : findChildren<TEdit*>())
        if (PageOf(e) != active) e->SetErrorTextTemp(QString());
    for (const QPointer<TCheckBox>& c : FieldsOf<TCheckBox>(this))
        if (c && PageOf(c) != active) c->SetErrorTextTemp(QString());
}

void TWZ_Form::CheckTicketsAndMonths() {
    // Here a field counts as filled by its text and not its value, so a typed 0 is enough. For
    // example an amount of "120" for tickets together with the box cJedenSP brings up the
    // taxpayer's warning.
    const auto filled = [](const TEdit* E) { return !E->text().isEmpty(); };
    ShowTicketsWarning(filled(eKwotaZaBilety) &&
                       (cJedenSP->isChecked() || cWieleSP->isChecked() || cJedenSPdojazd->isChecked() ||
                        cWieleSPdojazd->isChecked() || filled(eIleSPpodstawowe) ||
                        filled(eIleSPpodwyzszone)));
    const bool spouseAny = cJedenSP_mal->isChecked() || cWieleSP_mal->isChecked() ||
                           cJedenSPdojazd_mal->isChecked() || cWieleSPdojazd_mal->isChecked() ||
                           filled(eIleSPpodstawowe_mal) || filled(eIleSppodwyzszone_mal);
    // The spouse's conflict is shown only while Rectangle2 is hidden: when the whole of this data
    // is superfluous, a hint to correct it would mislead.
    ShowSpouseTicketsWarning(spouseAny && filled(eKwotaZaBilety_mal) && Rectangle2->isHidden());
}

void TWZ_Form::ShowTicketsWarning(bool Show) {
    Rectangle3->setVisible(Show);
}

void TWZ_Form::ShowSpouseTicketsWarning(bool Show) {
    Rectangle4->setVisible(Show);
}

void TWZ_Form::ShowSpouseExtraInfoWarning(bool Show) {
    // Showing takes effect at once, but hiding only while Rectangle4 is hidden; otherwise
    // Rectangle2 keeps the state it had.
    if (Show)
        Rectangle2->show();
    else if (Rectangle4->isHidden())
        Rectangle2->hide();
}

bool TWZ_Form::CheckSpouseExtraInfo() {
    // Looks at the spouse's costs and relief and answers whether any of it is filled in. For the
    // ways 1 and 4, where it is superfluous, it also marks the filled fields and shows the
    // warning; UpdatePages uses the answer to keep the block visible.
    TCheckBox* const boxes[] = {cJedenSP_mal, cWieleSP_mal, cJedenSPdojazd_mal, cWieleSPdojazd_mal};
    TEdit* const edits[] = {eIleSPpodstawowe_mal, eIleSppodwyzszone_mal, eKwotaZaBilety_mal,
                            eKwotaUlgiReh_mal};
    bool any = false;
    for (TCheckBox* c : boxes)
        any = any || c->isChecked();
    for (TEdit* e : edits)
        any = any || !e->text().isEmpty();
    // The warning and the earlier marks go first, so that a change of way or an emptied field
    // leaves none behind. Only marks equal to cSpouseExtraMark are lifted; other error texts stay.
    ShowSpouseExtraInfoWarning(false);
    for (TCheckBox* c : boxes)
        if (c->ErrorTextTemp() == cSpouseExtraMark) c->SetErrorTextTemp(QString());
    for (TEdit* e : edits)
        if (e->LastingErrorText() == cSpouseExtraMark) e->SetErrorText(QString());
    const int way = GetRodzajRozliczenia();
    // With a joint way, or none chosen yet, the data is not objected to and the answer only says
    // whether there is any.
    if (way != 1 && way != 4) return any;
    // Nothing filled in and nothing needed for this way, so the block disappears.
    if (!any) {
        lyKosztyMalzonka->hide();
        return false;
    }
    // For example, way 1 with "50" in eKwotaZaBilety_mal shows Rectangle2, marks that one field
    // and answers true. The boxes carry the mark as a temporary text, the fields as a lasting one,
    // and the clearing above looks in the same places.
    ShowSpouseExtraInfoWarning(true);
    for (TCheckBox* c : boxes)
        if (c->isChecked()) c->SetErrorTextTemp(cSpouseExtraMark);
    for (TEdit* e : edits)
        if (!e->text().isEmpty()) e->SetErrorText(cSpouseExtraMark);
    return true;
}

void TWZ_Form::bValidateClick() {
    // The good news is given only when the check returns 0; otherwise this method adds no message
    // of its own.
    if (SprawdzAll() != 0) return;
    TMessageBoxForm::Show(this, QStringLiteral("Wniosek o rozliczenie"),
                          QStringLiteral("Nie znaleziono błędów."), KitIcons().Info,
                          {TMessageBoxButton::Create(QStringLiteral("Ok"), false, true, true)});
}

// ----- the rehabilitation windows -----

uWZRehabilitacja_Form::TWZRehabilitacja_Form* TWZ_Form::RehabilitacjaForm(bool mal) const {
    // May be null: the windows are created at the end of FormCreate and cleared in the destructor,
    // so callers test the result.
    return mal ? FWZRehabilitacjaMal_Form : FWZRehabilitacjaPod_Form;
}

bool TWZ_Form::RehabilitacjaHoldsData(bool mal) {
    const auto* w = RehabilitacjaForm(mal);
    // No window counts as no data, so the amount field can then be edited by hand.
    return w && !w->IsEmpty();
}

void TWZ_Form::RecalculateRehabilitacja() {
    // Only an amount that comes from entries in the window is worked out again; one typed by hand
    // has nothing behind it and is left alone.
    for (bool mal : {false, true})
        if (RehabilitacjaHoldsData(mal))
            (mal ? eKwotaUlgiReh_mal : eKwotaUlgiReh)->SetCurr(RehabilitacjaForm(mal)->Calculate());
}

void TWZ_Form::WriteRehabilitacja(bool mal, TDataLoader& L) {
    if (auto* w = RehabilitacjaForm(mal)) w->GetRehabilitacjaData(L);
}

void TWZ_Form::ReadRehabilitacja(bool mal, TDataLoader& L) {
    auto* w = RehabilitacjaForm(mal);
    if (!w) return;
    // The window is filled before the field is locked, as the lock depends on whether it now holds
    // entries. Without entries the field is opened for typing again.
    w->SetRehabilitacjaData(L);
    // A relief built in the window is edited there, as after its closing.
    (mal ? eKwotaUlgiReh_mal : eKwotaUlgiReh)->setReadOnly(!w->IsEmpty());
}

void TWZ_Form::CornerButton3Click() {
    // The window is given the taxpayer's amount field, and CornerButton5Click gives the other
    // window the spouse's.
    if (FWZRehabilitacjaPod_Form) FWZRehabilitacjaPod_Form->ShowModal(eKwotaUlgiReh);
}

void TWZ_Form::CornerButton5Click() {
    if (FWZRehabilitacjaMal_Form) FWZRehabilitacjaMal_Form->ShowModal(eKwotaUlgiReh_mal);
}

// ----- showing and closing -----

void TWZ_Form::showEvent(QShowEvent* Event) {
    TWizardForm::showEvent(Event);
    FormShow();
    // The way of taxation, not the read-only year above it, takes the keys first (a window shown again
    // after being minimised keeps its focus).
    if (!Event->spontaneous() && TabControl1->currentWidget() == tWniosek) {
        // With no way chosen yet the focus goes to the first button, otherwise to the chosen one.
        // Focus alone does not check a button, so the way stays undecided.
        QRadioButton* way = r_ind;
        for (QRadioButton* r : {r_ind, r_wsp, r_WspZm, r_samotnie})
            if (r->isChecked()) way = r;
        way->setFocus(Qt::OtherFocusReason);
    }
}

void TWZ_Form::FormShow() {
    // The pages are brought up to date before the deadline notice, so that the window behind the
    // message already matches its data.
    UpdatePages();
    ShowDeadlineWarning();
    UpdateKRSPicture();
}

void TWZ_Form::ShowDeadlineWarning() {
    // The year's limit table may know no deadline of the request: then no notice.
    const QString name = QStringLiteral("DataZlozeniaWnioskPITWZmax");
    TCalcModuleNG2022* module = CalcModule();
    // The limit is asked for only when its name is known to the limit table, and without a module
    // there is neither a year nor a table to ask.
    if (!module || LimitPodatkowyKind(name) == 0) return;
    const double days = module->LimitPodatkowy(name, module->RokPodatkowy());
    // The limit comes as a number of days counted from 30 December 1899, and a fraction of a day
    // is dropped. For example 45000 gives 15 March 2023.
    const QDate limit = QDate(1899, 12, 30).addDays(qint64(days));
    const QDate today = QDate::currentDate();
    // The locale is fixed, so the date is written in Polish whatever the system is set to, like
    // the sentence around it.
    const QLocale pl(QLocale::Polish, QLocale::Poland);
    QString text;
    // Before the deadline the text stays empty and no message appears. On the day itself the user
    // is told that it is the last one, and from the next day on that the time has passed.
    if (today > limit)
        text = QStringLiteral("UWAGA! Termin składania wniosków PIT-WZ upłynął w dniu: ") +
               pl.toString(limit, QLocale::LongFormat) + QStringLiteral(" r.!");
    else if (today == limit)
        text = QStringLiteral("Dzisiaj jest ") + pl.toString(today, QLocale::LongFormat) +
               QStringLiteral(" r. - ostatni dzień na złożenie wniosku PIT-WZ.");
    if (!text.isEmpty())
        TMessageBoxForm::Show(this, QStringLiteral("Wniosek PIT-WZ"), text, KitIcons().Warning,
                              {TMessageBoxButton::Create(QStringLiteral("Ok"), false, true, true)});
}

} // namespace uWZ_Form
