/*
 * Shows one person's contribution and deduction amounts taken from payers' forms and lets the user
 * split them between the returns. ControlRows ties a control name to a focus code and to a getter
 * of the person's box; the constructor, Bind, FocusControl and the message list all work from that
 * table. ShowForm builds the dialog, binds it to the set, runs it modally and then reads its
 * result. Values go into the boxes while the dialog is still open, so cancelling means writing
 * back the texts and switch states that Bind remembered. The ways of closing meet in closeEvent,
 * which asks about changes unless the user has already chosen a button.
 */
#include "summary/podzial_kwot_form_2022.h"

#include "summary/summary_controls.h"

#include "app/core.h"
#include "app/rozliczenie_core.h"
#include "app/settings_module.h"
#include "import/year/help_file_module.h"
#include "settlement/formul.h"
#include "settlement/rozliczenie.h"
#include "transfer/year/data_transfer_set.h"
#include "transfer/year/person_view.h"
#include "ui/controls/browser_windows.h"
#include "ui/controls/color_utils.h"
#include "ui/controls/flat_buttons.h"
#include "ui/controls/flat_progress.h"
#include "ui/controls/focus_next_control.h"
#include "ui/controls/icons_module.h"
#include "ui/controls/message_box.h"
#include "ui/controls/ucomponents.h"
#include "ui/main/main_form.h"
#include "ui/main/main_form_windows.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>

namespace podzial_kwot_form_2022 {

using uPodsumowanieBaseFrame_2022::TCheckBox;
using uPodsumowanieBaseFrame_2022::TEdit;

// One name serves as the key in both registers and as the dialog's object name.
const QString cClassName = QStringLiteral("TPodzialKwotForm_2022");

// One control of the dialog: its box of the person and its focus code (0: none).
struct TControlRow {
    const char* Name;
    bool IsCheckBox;
    int Code;
    // A plain function pointer: the table's lambdas capture nothing, so one static table serves
    // both persons and the caller passes the person in.
    TIntfPtr<IDataTransferItem> (*Box)(IPodatnik*);
};

// Turns a typed box pointer into the common item interface, so that boxes of different types fit
// one table column. A person without the box gives null, and the callers check for it or bind an
// empty control.
template <class I> TIntfPtr<IDataTransferItem> AsItem(TIntfPtr<I> P) {
    return P ? Supports<IDataTransferItem>(static_cast<IDataTransferItem*>(P.Get())) : nullptr;
}

// In the order of the codes, then the controls without one.
const std::array<TControlRow, 15>& ControlRows() {
    // Twelve edits and three switches. Their order counts: Bind and the constructor number the
    // edits and the switches separately by walking these rows, so a row added or moved shifts the
    // places in FEdits and FCheckBoxes for both. The size 15 is repeated in the constructor's slot
    // array. Codes 13 to 16 of the enumeration have no row here, so a message with one of them
    // opens the dialog without a focused box.
    static const std::array<TControlRow, 15> rows{{
        {"LacznaKwSkladekZUS", false, 1, [](IPodatnik* P) { return AsItem(P->GetLacznaKwSkladekZUS()); }},
        {"LacznaKwSkladekZdrowotnych", false, 2,
         [](IPodatnik* P) { return AsItem(P->GetLacznaKwSkladekZdrowotnych()); }},
        {"KwSkladekZUSZdrowotnychDoOdliczObliczAuto", true, 3,
         [](IPodatnik* P) { return AsItem(P->GetKwSkladekZUSZdrowotnychDoOdliczObliczAuto()); }},
        {"RazemKwOdliczenOdDochPrzychPITWejsc", false, 4,
         [](IPodatnik* P) { return AsItem(P->GetRazemKwOdliczenOdDochPrzychPITWejsc()); }},
        {"RazemKwOdliczenOdDochPrzychSklCzlonkPITWejsc", false, 5,
         [](IPodatnik* P) { return AsItem(P->GetRazemKwOdliczenOdDochPrzychSklCzlonkPITWejsc()); }},
        {"KwOdliczenOdDochPrzychSklCzlonkPITWejscZTegoOdliczNaPIT36PIT37", false, 6,
         [](IPodatnik* P) {
             return AsItem(P->GetKwOdliczenOdDochPrzychSklCzlonkPITWejscZTegoOdliczNaPIT36PIT37());
         }},
        {"KwOdliczenOdDochPrzychSklCzlonkPITWejscZTegoOdliczNaPIT28", false, 7,
         [](IPodatnik* P) {
             return AsItem(P->GetKwOdliczenOdDochPrzychSklCzlonkPITWejscZTegoOdliczNaPIT28());
         }},
        {"KwOdliczenOdDochPrzychPITWejscZTegoOdliczNaPIT36PIT37", false, 8,
         [](IPodatnik* P) { return AsItem(P->GetKwOdliczenOdDochPrzychPITWejscZTegoOdliczNaPIT36PIT37()); }},
        {"KwOdliczenOdDochPrzychPITWejscZTegoOdliczNaPIT28", false, 9,
         [](IPodatnik* P) { return AsItem(P->GetKwOdliczenOdDochPrzychPITWejscZTegoOdliczNaPIT28()); }},
        {"RazemKwSkladekZUSPITWejsc", false, 10,
         [](IPodatnik* P) { return AsItem(P->GetRazemKwSkladekZUSPITWejsc()); }},
        {"KwSkladekZUSPITWejscZTegoOdliczNaPIT36PIT37", false, 11,
         [](IPodatnik* P) { return AsItem(P->GetKwSkladekZUSPITWejscZTegoOdliczNaPIT36PIT37()); }},
        {"KwSkladekZUSPITWejscZTegoOdliczNaPIT28", false, 12,
         [](IPodatnik* P) { return AsItem(P->GetKwSkladekZUSPITWejscZTegoOdliczNaPIT28()); }},
        {"LacznaKwSkladekZUSZwolnionychArt21Ust1Pkt148Pkt152Pkt153Pkt154", false, 0,
         [](IPodatnik* P) {
             return AsItem(P->GetLacznaKwSkladekZUSZwolnionychArt21Ust1Pkt148Pkt152Pkt153Pkt154());
         }},
        {"PodzialKwSkladekZUSPITWejscObliczAuto", true, 0,
         [](IPodatnik* P) { return AsItem(P->GetPodzialKwSkladekZUSPITWejscObliczAuto()); }},
        {"PodzialKwOdliczenOdDochPrzychPITWejscObliczAuto", true, 0,
         [](IPodatnik* P) { return AsItem(P->GetPodzialKwOdliczenOdDochPrzychPITWejscObliczAuto()); }},
    }};
    return rows;
}

// Text behind the link "więcej >": when the program works out the global amount of social
// insurance contributions itself, and that the amount also covers contributions on exempt income.
const QString cWiecejText = QStringLiteral(
    "Globalna kwota składek na ubezpieczenia społeczne jest obliczana przez program w sytuacji, gdy os. "
    "fizyczna "
    "korzysta ze zwolnienia na podstawie <a href=\"{C50BBED5-B5AC-44C7-AF3F-724C67D0BBDA}\">art. 21 ust. 1 "
    "pkt 148, "
    "152, 153 i 154 ustawy</a> o PDoF i nie są spełnione przesłanki do obliczenia kwoty składek na "
    "ubezpieczenia "
    "społeczne do odliczenia \"samodzielnie\".\r\nGlobalna kwota składek na ubezpieczenia społeczne jest to "
    "suma "
    "składek wykazana na wszystkich form. od płatnika (w tym składki, których podstawę wymiaru stanowi "
    "przychód "
    "wymieniony w <a href=\"{C50BBED5-B5AC-44C7-AF3F-724C67D0BBDA}\">art. 21 ust. 1 pkt 148, 152, 153 i 154 "
    "ustawy</a>).");

// Text behind the link "UWAGA": the four cases, a) to d), in which the user has to work out the
// deductible contributions and enter them directly in the annual return.
const QString cUwagaText = QStringLiteral(
    "W sytuacji, gdy os. fizyczna korzysta ze zwolnienia na podstawie <a "
    "href=\"{C50BBED5-B5AC-44C7-AF3F-724C67D0BBDA}\">art. 21 ust. 1 pkt 148, 152, 153 i 154 ustawy</a> o "
    "PDoF "
    "i:\r\na) oprócz przychodów korzystających ze zwolnienia wykazanych na form. od płatnika podano również "
    "kwoty "
    "zwolnione bezpośrednio w zeznaniu rocznym,\r\nb) oprócz składek na ubezpieczenia społeczne wykazanych "
    "na form. "
    "od płatnika wykazano składki na ubezpieczenia społeczne bezpośrednio na rozliczeniu rocznym,\r\nc) "
    "kwoty "
    "składek na ubezpieczenia społeczne nie można ustalić w oparciu o posiadane dokumenty,\r\nd) przychody "
    "podlegające zwolnieniu na podstawie <a href=\"{C50BBED5-B5AC-44C7-AF3F-724C67D0BBDA}\">art. 21 ust. 1 "
    "pkt "
    "148, 152, 153 i 154 ustawy</a> o PDoF nie stanowią podstawy wymiaru składek na ubezpieczenia "
    "społeczne\r\n"
    "wówczas kwoty składek na ubezpieczenia społeczne podlegające odliczeniu należy obliczyć samodzielnie i "
    "wykazać "
    "bezpośrednio w rozliczeniu rocznym.");

// Title of the message box and of the text window. The fixed name stands in when the core or its
// settings module does not exist.
QString ApplicationName() {
    return Core && Core->SettingsModule() ? Core->SettingsModule()->ApplicationName()
                                          : QStringLiteral("Ryco 2022 Asystent");
}

// Null without a core; the link handler then does nothing.
THelpFileModule* HelpFiles() {
    return Core ? static_cast<THelpFileModule*>(Core->Module(TCoreModuleKind::cmHelpFile).get()) : nullptr;
}

// One form of the four classes is enough. Without such a form the person has nothing to split, and
// GetPodzialKwotItems leaves the person out.
bool HasPayerForms(TRozliczenie* R, TKogoDanePIT Kogo) {
    const int k = Kogo == kogo_malzonka ? 1 : 0;
    return R->FormulByClassCount<uRozliczenie::TPIT11>(k) > 0 ||
           R->FormulByClassCount<uRozliczenie::TPITR>(k) > 0 ||
           R->FormulByClassCount<uRozliczenie::TPIT40A11A>(k) > 0 ||
           R->FormulByClassCount<uRozliczenie::TPIT8C>(k) > 0;
}

// The same asked of a set (the assistant's, while the window holds no settlement document).
bool HasPayerFormsInSet(IDataTransferSet* Set, TKogoDanePIT Kogo) {
    // Asking for index 0 is enough: a person who has a first form of a class has at least one.
    return Set->GetPIT11_29(Kogo, 0, false) || Set->GetPITR_21(Kogo, 0, false) ||
           Set->GetPIT40A11A(Kogo, 0, false) || Set->GetPIT8C(Kogo, 0, false);
}

// The window's assistant while the window shows it.
IPodsumowanieAsystent* Asystent(TMainFormBase* MainForm) {
    // Null has one meaning for the callers, whatever the cause (no window, assistant not shown, no
    // provider set): work on the settlement document instead.
    if (!MainForm || !MainForm->AsystentVisible()) return nullptr;
    const auto& provider = PodsumowanieAsystentProvider();
    return provider ? provider(MainForm) : nullptr;
}

// The edit's or the switch's box is a calculation result: Tab passes over it.
bool IsResultControl(QWidget* W) {
    // A control that is not of the summary kind, or has no box bound, counts as no result, so the
    // two buttons keep their place in the Tab order.
    uPodsumowanieBaseFrame_2022::TPodsumowanieControl* c =
        uPodsumowanieBaseFrame_2022::AsPodsumowanieControl(W);
    IDataTransferItem* item = c ? c->DataTransferItem() : nullptr;
    return item && item->IsResultField();
}

} // namespace podzial_kwot_form_2022

using namespace podzial_kwot_form_2022;

void TPodzialKwotForm_2022::RegisterWindow() {
    // Two registrations under one name: the first lets the settlement controller fetch the boxes
    // for its messages, the second lets the main window open the dialog from a text argument. The
    // form's result travels as an int, and an owner without a main window counts as a cancelled
    // dialog.
    RegisterPodzialKwotFormClass(cClassName, &TPodzialKwotForm_2022::GetPodzialKwotItems);
    RegisterMainFormWindow(cClassName, [](QWidget* Owner, const QString& Argument) {
        TKogoDanePIT kogo = kogo_podatnika;
        TOthersErrors focus = oeUndef;
        ParsePodzialKwotFormArgument(Argument, kogo, focus);
        TMainFormInternal* main = TMainFormInternal::FindMainFormByOwner(Owner);
        return main ? int(ShowForm(main, kogo, focus)) : int(fsfrCancel);
    });
}

std::function<void(TPodzialKwotForm_2022*)>& TPodzialKwotForm_2022::OnBeforeShow() {
    // A function-local static, so the hook exists from its first use, whatever the order in which
    // other static objects are initialised. ShowForm skips it while it is empty.
    static std::function<void(TPodzialKwotForm_2022*)> f;
    return f;
}

TPodzialKwotItemArray TPodzialKwotForm_2022::GetPodzialKwotItems(TMainFormBase* MainForm) {
    TPodzialKwotItemArray items;
    // The document comes first here: the assistant's set is used when the window has no settlement
    // document. ShowForm chooses the other way round and takes the assistant's set whenever the
    // assistant is shown.
    TRozliczenie* r =
        MainForm && MainForm->RozliczenieCore() ? MainForm->RozliczenieCore()->Rozliczenie() : nullptr;
    IDataTransferSet* set = r ? r->CustomDataTransferSet() : nullptr;
    if (IPodsumowanieAsystent* a = r ? nullptr : Asystent(MainForm)) set = a->Zestaw();
    if (!set) return items;
    for (TKogoDanePIT kogo : {kogo_podatnika, kogo_malzonka}) {
        // The payer forms are looked for where the boxes come from: in the document if there is
        // one, otherwise in the assistant's set.
        if (r ? !HasPayerForms(r, kogo) : !HasPayerFormsInSet(set, kogo)) continue;
        TIntfPtr<IPodatnik> p = set->GetPodatnik(kogo);
        if (!p) continue;
        for (const TControlRow& row : ControlRows()) {
            // Rows with code 0 have no message of their own, so they are left out; the remaining
            // twelve can be listed for each person.
            if (row.Code == 0) continue;
            // The spouse's codes lie 16 above the taxpayer's: the row with code 11 is listed as 27
            // for the spouse, which is oeMalKwSkladekZUSPITWejscZTegoOdliczNaPIT36PIT37.
            // FocusControl takes the 16 off again.
            if (TIntfPtr<IDataTransferItem> item = row.Box(p.Get()))
                items.push_back({item, row.Code + (kogo == kogo_malzonka ? cOthersErrorsMalOffset : 0)});
        }
    }
    return items;
}

TPodzialKwotForm_Result TPodzialKwotForm_2022::ShowForm(TMainFormInternal* MainForm, TKogoDanePIT Kogo,
                                                        TOthersErrors FocusField) {
    if (!MainForm || !MainForm->RozliczenieCore()) return fsfrCancel;
    TRozliczenieCore* core = MainForm->RozliczenieCore();
    IPodsumowanieAsystent* asystent = Asystent(MainForm);
    // Done before Bind, because Bind takes the snapshot that a cancel returns to.
    if (asystent && core->Rozliczenie()) asystent->Update();

    TPodzialKwotForm_2022 form(MainForm);
    IDataTransferSet* set =
        asystent ? asystent->Zestaw()
                 : (core->Rozliczenie() ? core->Rozliczenie()->CustomDataTransferSet() : nullptr);
    // A null set is allowed: the dialog then opens with empty, unbound controls. The assistant's
    // text for the person's name is added to the window title.
    form.Bind(set, Kogo, FocusField, asystent ? asystent->ImieNazwisko(Kogo, -1) : QString());
    // The hook gets the dialog bound and filled but not yet shown; exec does not return until the
    // dialog is closed.
    if (OnBeforeShow()) OnBeforeShow()(&form);
    form.exec();
    const TPodzialKwotForm_Result result = form.Result();
    // The form still exists here, and it has to: RestoreSnapshot writes the old texts through the
    // form's own controls. This also covers the answer "Nie" in closeEvent, which leaves the
    // result at fsfrCancel.
    if (result == fsfrCancel) form.RestoreSnapshot();
    if (asystent) {
        // Runs after a post and after a cancel alike, so the assistant takes over either the new
        // values or the restored ones. Then the view in use is refreshed: the core's controls
        // while a form is visible, the assistant's own otherwise.
        asystent->Update();
        if (asystent->IsFormulVisible())
            core->UpdateControls();
        else
            asystent->UpdateControls();
    }
    return result;
}

TPodzialKwotForm_2022::TPodzialKwotForm_2022(TMainFormInternal* MainForm) : TPodzialKwotForm(MainForm) {
    setObjectName(cClassName);
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);

    auto* background = new TShapeWidget(this);
    background->setObjectName(QStringLiteral("rBackground"));
    SetRectangleGradient(background->Shape(), 0xFFE6F2FF, 0xFFFFFFFF, 0, 0.5);
    background->Shape()->Stroke()->SetKind(uiplatform::TBrushKind::None);
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(background);
    root->addWidget(scroll, 1);
    FContent = background;
    auto* col = new QVBoxLayout(background);
    col->setContentsMargins(14, 10, 14, 10);
    col->setSpacing(4);

    // Running number of the focusable controls in the order they are laid out: the fifteen boxes
    // get 1 to 15, "Akceptuj" 16 and "Anuluj" 17. focusNextPrevChild steps by these numbers, so
    // the order of the row calls below is also the Tab order.
    int tag = 0;
    // Headings made with Kogo set carry the mark %KOGO%, which Bind replaces with the person.
    // FKogoLabels has room for two of them: the first goes to place 0 and a later one to place 1,
    // so a third would push the second out.
    const auto heading = [&](const QString& Text, bool Kogo) {
        auto* l = new QLabel(Text, background);
        l->setWordWrap(true);
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
        if (Kogo) {
            l->setStyleSheet(QStringLiteral("color:#1A5F2D;"));
            FKogoLabels[FKogoLabels[0] ? 1 : 0] = l;
        }
        col->addSpacing(6);
        col->addWidget(l);
        return l;
    };
    const auto htmlLabel = [&](const QString& Text) {
        auto* l = new uComponents::TLabel(background);
        l->SetHTMLEnabled(true);
        l->SetWordWrap(true);
        l->SetText(Text);
        // The help module is looked up at the click and not while the dialog is built, so a dialog
        // made without one still works and its links just stay silent.
        l->OnLinkClick = [this](THTMLLabel*, THTMLLink* Link) {
            if (THelpFileModule* h = HelpFiles(); h && Link)
                h->ShowHelpMenuPodstawaPrawna(this, QStringLiteral("Pomoc"), Link->Href());
        };
        return l;
    };
    const auto plainLabel = [&](const QString& Text) {
        auto* l = new QLabel(Text, background);
        l->setWordWrap(true);
        return l;
    };
    // The name has to be one of the table's. An unknown name gives row 0, and the control would
    // then take place 0 of its array instead of its own.
    const auto rowIndex = [](const char* Name) {
        for (size_t i = 0; i < ControlRows().size(); ++i)
            if (QLatin1String(ControlRows()[i].Name) == QLatin1String(Name)) return i;
        return size_t(0);
    };
    // Edits and switches are numbered in the table's order; the layout places them.
    std::array<int, 15> slot{};
    // Rows 0 and 1 become edits 0 and 1, row 2 becomes switch 0, row 3 becomes edit 2 and so on up
    // to row 12 as edit 11; rows 13 and 14 are switches 1 and 2.
    for (size_t i = 0, e = 0, c = 0; i < ControlRows().size(); ++i)
        slot[i] = ControlRows()[i].IsCheckBox ? int(c++) : int(e++);
    // Puts a label and its edit on one line and files the edit under its table place, not its
    // place on the screen. The object name has to be the table's name, since Edit finds the
    // control by it. Indent sets the "z tego" parts under their total.
    const auto editRow = [&](QWidget* Label, const char* Name, int Indent = 0) {
        auto* line = new QHBoxLayout;
        line->setContentsMargins(Indent, 0, 0, 0);
        line->addWidget(Label, 1);
        auto* e = new TEdit(background);
        e->setObjectName(QLatin1String(Name));
        e->setFixedWidth(150);
        e->SetSumatorEnabled(false);
        e->SetOwnerForm(this);
        SetControlTag(e, ++tag);
        line->addWidget(e, 0, Qt::AlignTop);
        col->addLayout(line);
        FEdits[size_t(slot[rowIndex(Name)])] = e;
    };
    // Same filing as editRow, but for switches: the caption belongs to the control, so there is no
    // separate label, and CheckBox finds it by its object name.
    const auto checkRow = [&](const QString& Text, const char* Name) {
        auto* c = new TCheckBox(background);
        c->setObjectName(QLatin1String(Name));
        c->SetText(Text);
        c->SetAutoSize(true);
        c->SetOwnerForm(this);
        SetControlTag(c, ++tag);
        col->addWidget(c);
        FCheckBoxes[size_t(slot[rowIndex(Name)])] = c;
    };
    const QString autoSplit = QStringLiteral("Podział kwot \"z tego\" oblicz automatycznie");

    heading(QStringLiteral("Dane %KOGO% z PIT-ów od płatnika do odliczenia w zeznaniu rocznym"), true);
    {
        // The label and its link share one widget, because editRow takes a single widget for the
        // left side of the line.
        auto* box = new QWidget(background);
        auto* l = new QHBoxLayout(box);
        l->setContentsMargins(0, 0, 0, 0);
        l->addWidget(plainLabel(QStringLiteral("Globalna kwota składek na ubezpieczenia społeczne")));
        FWiecejLink = new uComponents::TLabel(box);
        FWiecejLink->SetText(QStringLiteral("więcej >"));
        FWiecejLink->SetIsLink(true);
        FWiecejLink->SetAutoSize(true);
        FWiecejLink->setObjectName(QStringLiteral("WiecejLink"));
        l->addWidget(FWiecejLink);
        l->addStretch(1);
        editRow(box, "LacznaKwSkladekZUS");
    }
    editRow(
        htmlLabel(QStringLiteral(
            "Globalna kwota składek na ubezpieczenie zdrowotne (uwzględniana w rozliczeniu rocznym w ramach "
            "dodatkowego zwrotu z tytułu ulgi na dzieci zgodnie z <a "
            "href=\"{7E829A92-5382-49B7-A848-F6D8CF9E85E4}\">art. 27f ust. 9 ustawy</a>)")),
        "LacznaKwSkladekZdrowotnych");
    checkRow(QStringLiteral("Kwoty \"Łączna kwota składek ...\" wykazywane poniżej oblicz automatycznie"),
             "KwSkladekZUSZdrowotnychDoOdliczObliczAuto");

    heading(
        QStringLiteral("Dane %KOGO%, który korzysta ze zwolnienia, o którym mowa w art. 21 ust. 1 pkt 148, "
                       "152, 153 i 154 ustawy o PDoF"),
        true);
    editRow(htmlLabel(QStringLiteral(
                "Łączna kwota składek na ubezpieczenia społeczne zapłacona od przychodów zwolnionych na "
                "podst. <a "
                "href=\"{C50BBED5-B5AC-44C7-AF3F-724C67D0BBDA}\">art. 21 ust. 1 pkt 148, 152, 153 i 154 "
                "ustawy</a> o PDoF")),
            "LacznaKwSkladekZUSZwolnionychArt21Ust1Pkt148Pkt152Pkt153Pkt154");
    FUwagaLink = new uComponents::TLabel(background);
    FUwagaLink->setObjectName(QStringLiteral("UwagaLink"));
    FUwagaLink->SetText(
        QStringLiteral("UWAGA: przypadki uniemożliwiające obliczenie składek do odliczenia przez program"));
    FUwagaLink->SetIsLink(true);
    FUwagaLink->SetWordWrap(true);
    col->addWidget(FUwagaLink);

    heading(QStringLiteral("Odliczenia od dochodu (przychodu)"), false);
    editRow(
        htmlLabel(QStringLiteral(
            "Łączna kwota zwrotów (potrąceń), o których mowa w <a "
            "href=\"{1425D050-F8FB-4C50-A135-B42D3649EC27}\">art. 34 ust. 10-10b ustawy</a> do odliczenia "
            "(wykazanych na PIT-ach od płatnika np. PIT-40A/11A)")),
        "RazemKwOdliczenOdDochPrzychPITWejsc");
    col->addWidget(plainLabel(QStringLiteral("z tego kwota odliczana:")));
    editRow(plainLabel(QStringLiteral("-> od dochodu na PIT-36 / PIT-37")),
            "KwOdliczenOdDochPrzychPITWejscZTegoOdliczNaPIT36PIT37", 20);
    editRow(plainLabel(QStringLiteral("-> od przychodu na PIT-28")),
            "KwOdliczenOdDochPrzychPITWejscZTegoOdliczNaPIT28", 20);
    checkRow(autoSplit, "PodzialKwOdliczenOdDochPrzychPITWejscObliczAuto");
    editRow(plainLabel(QStringLiteral(
                "Łączna kwota składek członkowskich na rzecz związków zawodowych do odliczenia "
                "(wykazanych na PIT-ach od płatnika np. PIT-11)")),
            "RazemKwOdliczenOdDochPrzychSklCzlonkPITWejsc");
    col->addWidget(plainLabel(QStringLiteral("z tego kwota odliczana:")));
    editRow(plainLabel(QStringLiteral("-> od dochodu na PIT/O dołączonym do PIT-36 / PIT-37")),
            "KwOdliczenOdDochPrzychSklCzlonkPITWejscZTegoOdliczNaPIT36PIT37", 20);
    editRow(plainLabel(QStringLiteral("-> od przychodu na PIT/O dołączonym do PIT-28")),
            "KwOdliczenOdDochPrzychSklCzlonkPITWejscZTegoOdliczNaPIT28", 20);

    heading(QStringLiteral("Składki na ubezpieczenia społeczne"), false);
    editRow(plainLabel(
                QStringLiteral("Łączna kwota składek na ubezpieczenia społeczne do odliczenia (wykazanych na "
                               "PIT-ach od płatnika np. PIT-11)")),
            "RazemKwSkladekZUSPITWejsc");
    col->addWidget(plainLabel(QStringLiteral("z tego kwota składek na ubezpieczenia społeczne odliczana:")));
    editRow(plainLabel(QStringLiteral("-> od dochodu na PIT-36 / PIT-37")),
            "KwSkladekZUSPITWejscZTegoOdliczNaPIT36PIT37", 20);
    editRow(plainLabel(QStringLiteral("-> od przychodu na PIT-28")), "KwSkladekZUSPITWejscZTegoOdliczNaPIT28",
            20);
    checkRow(autoSplit, "PodzialKwSkladekZUSPITWejscObliczAuto");
    col->addStretch(1);

    // The footer is a child of the dialog and not of the scrolled background, so the buttons stay
    // in view when the content is higher than the window.
    auto* footer = new TShapeWidget(this);
    footer->setObjectName(QStringLiteral("ButtonsPanel"));
    SetDefaultBackgroundGradient(footer->Shape());
    auto* buttons = new QHBoxLayout(footer);
    buttons->setContentsMargins(8, 6, 8, 6);
    buttons->addStretch(1);
    FAcceptButton = new TFlatButton(footer);
    FAcceptButton->setObjectName(QStringLiteral("AcceptButton"));
    FAcceptButton->SetText(QStringLiteral("Akceptuj"));
    if (KitIcons().Checked) FAcceptButton->AssignBitmap(KitIcons().Checked);
    FCancelButton = new TFlatButton(footer);
    FCancelButton->setObjectName(QStringLiteral("CancelButton"));
    FCancelButton->SetText(QStringLiteral("Anuluj"));
    if (KitIcons().No) FCancelButton->AssignBitmap(KitIcons().No);
    // Created after the boxes, the buttons get the highest numbers and come last in the Tab order.
    for (TFlatButton* b : {FAcceptButton, FCancelButton}) {
        b->setMinimumHeight(28);
        b->setMinimumWidth(int(b->CalculateWidth()) + 24);
        b->setFocusPolicy(Qt::StrongFocus);
        SetControlTag(b, ++tag);
        buttons->addWidget(b);
    }
    root->addWidget(footer);
    FAcceptButton->OnClick = [this](QObject*) { AcceptButtonClick(); };
    FCancelButton->OnClick = [this](QObject*) { CancelButtonClick(); };
    // focusNextPrevChild looks for its targets in the main window's list, so the buttons have to
    // be in it. The list outlives the dialog, and the destructor takes them out again.
    if (auto* main = dynamic_cast<uMainForm::TMainForm*>(FMainForm)) {
        main->PodsumowanieTabControlList().emplace_back(FAcceptButton);
        main->PodsumowanieTabControlList().emplace_back(FCancelButton);
    }

    FWiecejLink->OnLinkClick = [this](THTMLLabel*, THTMLLink*) { ShowLinkText(cWiecejText); };
    FUwagaLink->OnLinkClick = [this](THTMLLabel*, THTMLLink*) { ShowLinkText(cUwagaText); };
    // Escape closes the dialog from any of its controls (an edit would take it for itself).
    for (QWidget* w : findChildren<QWidget*>())
        w->installEventFilter(this);
    // Only a starting size: FitWorkArea cuts the height down on a low screen, and the scroll area
    // keeps the rows reachable.
    resize(720, 760);
}

TPodzialKwotForm_2022::~TPodzialKwotForm_2022() {
    // Runs before the base class deletes the child widgets, so both buttons can still be matched
    // by pointer. Entries whose widget is already gone are dropped in the same pass.
    if (auto* main = dynamic_cast<uMainForm::TMainForm*>(FMainForm))
        std::erase_if(main->PodsumowanieTabControlList(), [this](const QPointer<QWidget>& w) {
            return !w || w == FAcceptButton || w == FCancelButton;
        });
}

void TPodzialKwotForm_2022::Bind(IDataTransferSet* Set, TKogoDanePIT Kogo, TOthersErrors FocusField,
                                 const QString& NameSuffix) {
    // Meant to be called once per dialog, after the constructor has made all controls: the mark
    // %KOGO% is gone after the first call, so a second one for the other person would leave the
    // headings as they were.
    FKogo = Kogo;
    FOthersErrors = FocusField;
    FDataTransferSet = Set;
    FOsobaFizyczna = Set ? Set->GetPodatnik(Kogo) : nullptr;
    setWindowTitle((Kogo == kogo_malzonka
                        ? QStringLiteral("Podział kwot odliczeń z PIT-ów od płatnika dla małżonka")
                        : QStringLiteral("Podział kwot odliczeń z PIT-ów od płatnika dla podatnika")) +
                   NameSuffix);
    const QString kogo = Kogo == kogo_malzonka ? QStringLiteral("małżonka") : QStringLiteral("podatnika");
    for (QLabel* l : FKogoLabels)
        l->setText(l->text().replace(QStringLiteral("%KOGO%"), kogo, Qt::CaseInsensitive));
    const auto& rows = ControlRows();
    // The counters e and c advance exactly as in the constructor's slot numbering; that is what
    // brings an item to the control carrying its name. Without a person the controls get a null
    // item.
    for (size_t i = 0, e = 0, c = 0; i < rows.size(); ++i) {
        TIntfPtr<IDataTransferItem> item = FOsobaFizyczna ? rows[i].Box(FOsobaFizyczna.Get()) : nullptr;
        if (rows[i].IsCheckBox)
            FCheckBoxes[c++]->SetDataTransferItem(item.Get());
        else
            FEdits[e++]->SetDataTransferItem(item.Get());
    }
    // Taken after the items are bound, so it holds what the controls show at the start. IsModified
    // compares with it and RestoreSnapshot writes it back.
    for (size_t i = 0; i < FEdits.size(); ++i)
        FEditSnapshot[i] = FEdits[i]->Text();
    for (size_t i = 0; i < FCheckBoxes.size(); ++i)
        FCheckBoxSnapshot[i] = FCheckBoxes[i]->isChecked();
}

bool TPodzialKwotForm_2022::IsModified() const {
    // Compares what is shown, not what was done: a value changed and then typed back the same
    // counts as no change, and closing asks nothing.
    for (size_t i = 0; i < FCheckBoxes.size(); ++i)
        if (FCheckBoxes[i]->isChecked() != FCheckBoxSnapshot[i]) return true;
    for (size_t i = 0; i < FEdits.size(); ++i)
        if (FEdits[i]->Text() != FEditSnapshot[i]) return true;
    return false;
}

void TPodzialKwotForm_2022::RestoreSnapshot() {
    // The switches first: their posts recalculate and refresh every summary control of the window, which
    // would reload the edits; the edits' texts go in after them.
    {
        // Switched off for the time of the restore; the small guard object below switches it on
        // again when the block ends, also when a post throws an exception.
        for (TCheckBox* c : FCheckBoxes)
            c->SetPostUpdate(false);
        struct TPostUpdateBack {
            std::array<TCheckBox*, cCheckBoxCount>& Boxes;
            ~TPostUpdateBack() {
                for (TCheckBox* c : Boxes)
                    c->SetPostUpdate(true);
            }
        } back{FCheckBoxes};
        for (size_t i = 0; i < FCheckBoxes.size(); ++i)
            FCheckBoxes[i]->setChecked(FCheckBoxSnapshot[i]);
    }
    for (size_t i = 0; i < FEdits.size(); ++i) {
        FEdits[i]->AssignLastValue();
        FEdits[i]->SetText(FEditSnapshot[i]);
    }
    // A loop of its own: by the first post all the edits already show their old texts, so none is
    // posted while another still shows a discarded value.
    for (TEdit* e : FEdits)
        e->Post(false, false);
    TRozliczenieCore* core = FMainForm ? FMainForm->RozliczenieCore() : nullptr;
    if (!core) return;
    IPodsumowanieAsystent* asystent = Asystent(FMainForm);
    if (asystent) {
        // With the assistant's own view in front there is nothing more to do here, as ShowForm
        // updates the assistant and its controls right after this call.
        if (!asystent->IsFormulVisible()) return;
        // The boxes hold the old values again, but results computed from them may still come from
        // the discarded ones, so the set or the document is calculated before the controls are
        // refreshed.
        if (IDataTransferSet* set = asystent->Zestaw()) set->Calculate();
    } else if (TRozliczenie* r = core->Rozliczenie()) {
        r->Calculate();
    }
    core->UpdateControls();
}

TEdit* TPodzialKwotForm_2022::Edit(const QString& Name) const {
    // Searches by the object name the constructor took from the table; a switch's name gives null
    // here, just as an edit's name does in CheckBox.
    for (TEdit* e : FEdits)
        if (e->objectName() == Name) return e;
    return nullptr;
}

TCheckBox* TPodzialKwotForm_2022::CheckBox(const QString& Name) const {
    for (TCheckBox* c : FCheckBoxes)
        if (c->objectName() == Name) return c;
    return nullptr;
}

// Finds the control for a message's code. The dialog is bound to one person, so both persons'
// codes lead to the same control: 27 becomes 11, while 16 is still the taxpayer's and stays. The
// test for 0 keeps oeUndef from matching the rows without a code. Null means there is no box to
// focus.
QWidget* TPodzialKwotForm_2022::FocusControl(TOthersErrors Code) const {
    int code = int(Code);
    if (code > cOthersErrorsMalOffset) code -= cOthersErrorsMalOffset;
    for (const TControlRow& row : ControlRows())
        if (row.Code != 0 && row.Code == code) {
            const QString name = QLatin1String(row.Name);
            return row.IsCheckBox ? static_cast<QWidget*>(CheckBox(name)) : static_cast<QWidget*>(Edit(name));
        }
    return nullptr;
}

void TPodzialKwotForm_2022::AcceptButtonClick() {
    // A value still being typed goes into its box first.
    if (QWidget* f = focusWidget()) f->clearFocus();
    // Set before close, so that closeEvent sees a post and does not ask about the changes.
    FPodzialKwotForm_Result = fsfrPost;
    if (IPodsumowanieAsystent* a = Asystent(FMainForm)) a->Update();
    close();
}

void TPodzialKwotForm_2022::CancelButtonClick() {
    // The result is fsfrCancel from the start, so it cannot tell the button from Escape or the
    // window's own close button. This flag does: with it closeEvent skips the question and
    // ShowForm restores the old values.
    FCanceled = true;
    close();
}

void TPodzialKwotForm_2022::ShowLinkText(const QString& HTML) {
    ShowHTMLTextInBrowserForm(this, ApplicationName(), HTML);
}

void TPodzialKwotForm_2022::changeEvent(QEvent* Event) {
    TPodzialKwotForm::changeEvent(Event);
    // The focus is set at the first activation, when the window can really take it. Later
    // activations, such as the return from a message box, leave the focus where the user had it.
    if (Event->type() == QEvent::ActivationChange && isActiveWindow() && FFirstActive) FormActivate();
}

void TPodzialKwotForm_2022::FormActivate() {
    // Cleared first, so that an activation event raised by the focus changes below does not start
    // this again.
    FFirstActive = false;
    if (QWidget* c = FocusControl(FOthersErrors)) {
        if (auto* e = dynamic_cast<TEdit*>(c))
            e->SetFocus();
        else if (auto* b = dynamic_cast<TCheckBox*>(c))
            b->SetFocus();
    } else {
        // No box to go to: the dialog keeps the focus itself, so the activation does not put it into the
        // first.
        setFocus(Qt::ActiveWindowFocusReason);
    }
    FitWorkArea();
}

void TPodzialKwotForm_2022::FitWorkArea() {
    // The resize below raises resizeEvent, which calls this method again; the flag stops that
    // inner call.
    if (FFitting) return;
    QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!s) return;
    FFitting = true;
    const QRect area = s->availableGeometry();
    QRect g = frameGeometry();
    if (g.height() > area.height()) {
        move(x(), area.top());
        // Takes the title bar and borders off the space, as resize counts the content alone. With
        // 700 free, a frame of 790 and a content of 760, the frame parts take 30 and the content
        // becomes 670 high.
        resize(width(), area.height() - (g.height() - height()));
    } else if (g.top() < area.top()) {
        move(x(), area.top());
    }
    FFitting = false;
}

void TPodzialKwotForm_2022::resizeEvent(QResizeEvent* Event) {
    TPodzialKwotForm::resizeEvent(Event);
    // Skipped until the dialog is shown, since the frame is not part of its geometry before that;
    // FormActivate makes the first fitting.
    if (isVisible()) FitWorkArea();
}

void TPodzialKwotForm_2022::closeEvent(QCloseEvent* Event) {
    // A value still being typed goes into its box before the dialog tells a change.
    if (QWidget* f = focusWidget()) f->clearFocus();
    // Reached with the result still at fsfrCancel when the dialog is closed by Escape or by the
    // window frame. "Tak" turns the result into a post, "Nie" lets the close go on so that
    // ShowForm restores the snapshot, and any other answer keeps the dialog open.
    if (FPodzialKwotForm_Result == fsfrCancel && !FCanceled && IsModified()) {
        const QString answer = TMessageBoxForm::Show(
            this, ApplicationName(), QStringLiteral("Czy zapisać wprowadzone zmiany?"), KitIcons().Question,
            {TMessageBoxButton::Create(QStringLiteral("Tak"), false, true, true),
             TMessageBoxButton::Create(QStringLiteral("Nie"), false, false, true),
             TMessageBoxButton::Create(QStringLiteral("Anuluj"), false, false, true)});
        if (answer == QStringLiteral("Tak")) {
            FPodzialKwotForm_Result = fsfrPost;
        } else if (answer != QStringLiteral("Nie")) {
            Event->ignore();
            return;
        }
    }
    TPodzialKwotForm::closeEvent(Event);
}

bool TPodzialKwotForm_2022::eventFilter(QObject* Watched, QEvent* Event) {
    // Goes through close and so through the question about changes. Returning true keeps the key
    // from the control that had the focus.
    if (Event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(Event)->key() == Qt::Key_Escape) {
        close();
        return true;
    }
    return TPodzialKwotForm::eventFilter(Watched, Event);
}

void TPodzialKwotForm_2022::keyPressEvent(QKeyEvent* Event) {
    // Needed beside the filter: when the dialog itself holds the focus, as FormActivate may leave
    // it, no child sees the key.
    if (Event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    TPodzialKwotForm::keyPressEvent(Event);
}

bool TPodzialKwotForm_2022::focusNextPrevChild(bool Next) {
    // Tab goes by position among the dialog's controls, over the boxes the calculation fills.
    auto* main = dynamic_cast<uMainForm::TMainForm*>(FMainForm);
    // Without the main form there is no list of controls to step through, so Qt's own order
    // applies.
    if (!main) return TPodzialKwotForm::focusNextPrevChild(Next);
    const TCheckControl notResult = [](QWidget* C) { return !IsResultControl(C); };
    if (FocusNextControlInList(Next, main->PodsumowanieTabControlList(), focusWidget(), {notResult}, this))
        return true;
    // From a box the calculation fills (focused by its message) or from none, the step goes on by number.
    QWidget* f = focusWidget();
    const bool own = f && f != this && isAncestorOf(f);
    // With no focused control of the dialog, the start lies outside the range of numbers, so a
    // forward step finds the lowest number and a backward one the highest.
    const int from = own ? ControlTag(f) : (Next ? 0 : std::numeric_limits<int>::max());
    // One pass finds both targets: step is the nearest number in the direction, wrap the far end
    // to continue from. With 3, 7 and 9 open, Tab from 5 goes to 7, and Tab from 9 finds no step
    // and goes to 3.
    QWidget *step = nullptr, *wrap = nullptr;
    for (const QPointer<QWidget>& w : main->PodsumowanieTabControlList()) {
        if (!w || w == f || !isAncestorOf(w) || !w->isVisibleTo(this) || !w->isEnabled() || !notResult(w))
            continue;
        const int t = ControlTag(w);
        if (Next ? t > from : t < from) {
            if (!step || (Next ? t < ControlTag(step) : t > ControlTag(step))) step = w;
        }
        if (!wrap || (Next ? t < ControlTag(wrap) : t > ControlTag(wrap))) wrap = w;
    }
    if (QWidget* to = step ? step : wrap) to->setFocus(Next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    // Reported as handled even when no target was found, so Qt does not move the focus to a widget
    // this search left out.
    return true;
}

void TPodzialKwotForm_2022::mousePressEvent(QMouseEvent* Event) {
    // A click on the background takes the focus away (the value typed goes into its box).
    if (QWidget* f = focusWidget()) f->clearFocus();
    TPodzialKwotForm::mousePressEvent(Event);
}
