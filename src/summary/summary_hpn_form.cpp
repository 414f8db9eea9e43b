/*
 * Shows, per person, what a PIT-37 or PIT-36 return yields once its calculation request is
 * answered Tak. The constructor builds two panels, then FillRecords finds the request and result
 * boxes of the settlement's returns, ticks Tak, calculates, attaches the result boxes to the panel
 * controls and puts the request back. The Result flags in FPola then decide which panels stay
 * visible. FSwitched records that the settlement was touched, which makes the destructor
 * recalculate it, so the main window must outlive the dialog. ShowFormModal is the way in and
 * shows an error in place of the dialog.
 */
#include "summary/summary_hpn_form.h"

#include "summary/summary_controls.h"

#include "app/rozliczenie_core.h"
#include "base/exception.h"
#include "settlement/formul.h"
#include "settlement/rozliczenie.h"
#include "ui/controls/browser_windows.h"
#include "ui/controls/flat_buttons.h"
#include "ui/controls/icons_module.h"
#include "ui/controls/message_box.h"
#include "ui/controls/ucomponents.h"
#include "ui/main/main_form.h"
#include "ui/main/main_form_windows.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace summary_hpn_form {

// The request box (Tak, Nie) and the two result boxes of a scale return.
struct THPNPaths {
    // FillRecords reads both request boxes before it switches them, so the pair can be put back as
    // it was, even when neither was ticked.
    const char* Tak;
    const char* Nie;
    // Fetched as a currency box, while Opis is fetched as a text box; a box that lacks the
    // expected interface counts as missing.
    const char* Kwota;
    const char* Opis;
};
constexpr THPNPaths cPIT37Paths{"PIT37.PIT36PIT37.PIT36PIT37_CzyProgrObliczHPN.Tak.Logiczny",
                                "PIT37.PIT36PIT37.PIT36PIT37_CzyProgrObliczHPN.Nie.Logiczny",
                                "PIT37.PIT36PIT37.PIT36PIT37_WynikHPNKwota.Kwota",
                                "PIT37.PIT36PIT37.PIT36PIT37_OpisZwrotuPoHPN.Tekst"};
// The same block of boxes lies under a longer prefix in this form, so neither set of paths can
// serve the other one.
constexpr THPNPaths cPIT36Paths{"rPIT36.PIT36.PIT36PIT37.PIT36PIT37_CzyProgrObliczHPN.Tak.Logiczny",
                                "rPIT36.PIT36.PIT36PIT37.PIT36PIT37_CzyProgrObliczHPN.Nie.Logiczny",
                                "rPIT36.PIT36.PIT36PIT37.PIT36PIT37_WynikHPNKwota.Kwota",
                                "rPIT36.PIT36.PIT36PIT37.PIT36PIT37_OpisZwrotuPoHPN.Tekst"};

// Gives null both when the form has no box under the path and when the box does not support I, so
// callers need a single check.
template <class I> TIntfPtr<I> Find(IDataTransferForm* Form, const char* Path) {
    TIntfPtr<IDataTransferItem> item = Form->FindItemByAnalytic(QLatin1String(Path));
    return item ? Supports<I>(item.Get()) : nullptr;
}

// The legal basis shows the act's article and leads to its page (the GUID).
const QString cKalkulatorText = QStringLiteral(
    "KALKULATOR HPN i KALKULATOR KWOTY ZWROTU\r\nPodstawa prawna: <a "
    "href=\"{5703A796-00A7-4093-B4AF-E7A0A12E4D34}\">art. 26 ustawy</a> z dnia 9 czerwca 2022 r. o zmianie "
    "ustawy o "
    "podatku dochodowym od osób fizycznych oraz niektórych innych ustaw (Dz. U. z 2022 r. poz. 1265, z późn. "
    "zm.).\r\nWyliczenia mają charakter poglądowy i nie mogą stanowić podstawy jakichkolwiek "
    "roszczeń.\r\nSytuacja "
    "podatnika(-ów) może odbiegać od przyjętych założeń, a każdą rozbieżność należy analizować "
    "indywidualnie.\r\n");
const QString cOpisText = QStringLiteral("Wynik opisowy dotyczący kwoty zwrotu, o której mowa w <a "
                                         "href=\"{5703A796-00A7-4093-B4AF-E7A0A12E4D34}\">art. 26 "
                                         "ustawy</a> z dnia 9 czerwca 2022 r. o zmianie ustawy o podatku "
                                         "dochodowym od osób fizycznych oraz niektórych "
                                         "innych ustaw (Dz. U. z 2022 r. poz. 1265, z późn. zm.)");

constexpr int cPanelWidth = 380;
constexpr int cPanelHeight = 250;

} // namespace summary_hpn_form

using namespace summary_hpn_form;

// Run for both persons before a search, so a person without a suitable return keeps Result false
// and the constructor can tell that the panel has nothing to show.
void TKalkulatorRecord::Clear() {
    Kwota = nullptr;
    Opis = nullptr;
    Tak = nullptr;
    Nie = nullptr;
    Result = false;
}

void TKalkulatorHPNForm::RegisterWindow() {
    // The dialog is modal, so the value is returned only after the dialog has been closed and
    // destroyed.
    RegisterMainFormWindow(uMainFormWindows::cKalkulatorHPNForm, [](QWidget* Owner, const QString&) {
        ShowFormModal(Owner);
        return 1;
    });
}

void TKalkulatorHPNForm::ShowFormModal(QObject* AOwner) {
    // The form does all its work in the constructor, hence Error() can be asked before anything is
    // on screen. On both ways out the destructor runs at the end of this function and recalculates
    // the settlement if it was switched.
    TKalkulatorHPNForm form(AOwner);
    if (!form.Error().isEmpty()) {
        TMessageBoxForm::Show(AOwner, form.windowTitle(), form.Error(), KitIcons().Warning,
                              {TMessageBoxButton::Create(QStringLiteral("Ok"), false, true, true)});
        return;
    }
    form.exec();
}

TKalkulatorHPNForm::TKalkulatorHPNForm(QObject* AOwner) : TFormInternal(AOwner) {
    setObjectName(QStringLiteral("TKalkulatorHPNForm"));
    FMainForm = uMainForm::TMainForm::FindMainFormByOwner(AOwner);
    if (FMainForm) setStyleSheet(FMainForm->styleSheet());
    QString caption = QStringLiteral("Kalkulator HPN");
    // Without a main window, a core or a settlement the kind is 0: the general caption stays and
    // FillRecords finds nothing.
    TRozliczenie* r =
        FMainForm && FMainForm->RozliczenieCore() ? FMainForm->RozliczenieCore()->Rozliczenie() : nullptr;
    const int kind = r ? int(r->RodzajRozliczenia()) : 0;
    switch (kind) {
    case 1:
        caption = QStringLiteral("Rozliczenie indywidualne");
        break;
    case 2:
        caption = QStringLiteral("Rozliczenie os. samotnie wychowującej dziecko");
        break;
    case 3:
        caption = QStringLiteral("Rozliczenie małżonków razem");
        break;
    case 4:
        caption = QStringLiteral("Rozliczenie małżonków osobno");
        break;
    default:
        break;
    }
    setWindowTitle(caption);

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    auto* panels = new QHBoxLayout;
    panels->setContentsMargins(0, 0, 0, 0);
    panels->setSpacing(0);
    root->addLayout(panels);

    // Builds the controls of one person, 0 for the taxpayer and 1 for the spouse. The same number
    // picks the FPola entry and the object names (Edit1 and Memo1, or Edit2 and Memo2).
    const auto panel = [&](int Person, const QString& Title) {
        auto* rect = new QWidget(this);
        rect->setObjectName(QStringLiteral("Rectangle%1").arg(Person + 1));
        rect->setFixedSize(cPanelWidth, cPanelHeight);
        auto* col = new QVBoxLayout(rect);
        col->setContentsMargins(10, 8, 10, 8);
        const auto linkLabel = [&](int Number) {
            auto* l = new uComponents::TLabel(rect);
            l->setObjectName(QStringLiteral("Label%1").arg(Number));
            l->SetText(QStringLiteral("więcej >"));
            l->SetIsLink(true);
            l->SetAutoSize(true);
            return l;
        };
        auto* top = new QHBoxLayout;
        auto* title = new QLabel(Title, rect);
        QFont bold = title->font();
        bold.setBold(true);
        title->setFont(bold);
        top->addWidget(title);
        uComponents::TLabel* more = linkLabel(Person == 0 ? 9 : 10);
        top->addWidget(more);
        top->addStretch(1);
        col->addLayout(top);
        auto* amountRow = new QHBoxLayout;
        amountRow->addWidget(new QLabel(QStringLiteral("Hipotetyczny podatek należny"), rect), 1);
        auto* edit = new uPodsumowanieBaseFrame_2022::TEdit(rect);
        edit->setObjectName(QStringLiteral("Edit%1").arg(Person + 1));
        edit->setFixedWidth(150);
        amountRow->addWidget(edit);
        col->addLayout(amountRow);
        auto* opisRow = new QHBoxLayout;
        opisRow->addWidget(new QLabel(QStringLiteral("Wynik opisowy dotyczący kwoty zwrotu"), rect));
        uComponents::TLabel* opisMore = linkLabel(Person == 0 ? 7 : 8);
        opisRow->addWidget(opisMore);
        opisRow->addStretch(1);
        col->addLayout(opisRow);
        auto* memo = new uPodsumowanieBaseFrame_2022::TMemo(rect);
        memo->setObjectName(QStringLiteral("Memo%1").arg(Person + 1));
        col->addWidget(memo, 1);
        // FillRecords uses Edit and Memo without a null check, so both panels must be built before
        // it runs.
        TKalkulatorRecord& rec = FPola[size_t(Person)];
        rec.Edit = edit;
        rec.Memo = memo;
        // The slot is the label number less 7: Label9 and Label10 go to 2 and 3, Label7 and Label8
        // to 0 and 1. LinkLabel and the click handlers count on this layout.
        FLinks[size_t(Person == 0 ? 2 : 3)] = more;
        FLinks[size_t(Person == 0 ? 0 : 1)] = opisMore;
        if (Person == 0) FLabel1 = title;
        panels->addWidget(rect);
        return rect;
    };
    FRectangle1 = panel(0, QStringLiteral("Kalkulator HPN podatnika"));
    FRectangle2 = panel(1, QStringLiteral("Kalkulator HPN małżonka"));
    // Spouses settling together share one return, so the heading names no person.
    if (kind == 3) FLabel1->setText(QStringLiteral("Kalkulator HPN"));
    for (TKalkulatorRecord& rec : FPola) {
        rec.Edit->SetOwnerForm(this);
        rec.Edit->SetSumatorEnabled(false);
        rec.Memo->SetOwnerForm(this);
        rec.Memo->SetSumatorEnabled(false);
        rec.Memo->setWordWrapMode(QTextOption::WordWrap);
    }

    FillRecords();
    // Locked after FillRecords has attached the boxes, so read-only is the last state set on the
    // controls: the dialog shows results and takes no input.
    for (TKalkulatorRecord& rec : FPola) {
        rec.Edit->setReadOnly(true);
        rec.Memo->setReadOnly(true);
    }

    FFooter = new QWidget(this);
    FFooter->setObjectName(QStringLiteral("Footer"));
    FFooter->setFixedHeight(40);
    auto* footer = new QHBoxLayout(FFooter);
    footer->setContentsMargins(3, 6, 3, 6);
    footer->addStretch(1);
    FCloseButton = new TFlatButton(FFooter);
    FCloseButton->setObjectName(QStringLiteral("CloseButton"));
    FCloseButton->SetText(QStringLiteral("Zamknij"));
    FCloseButton->setMinimumHeight(28);
    FCloseButton->setFixedWidth(int(FCloseButton->CalculateWidth()) + 24);
    FCloseButton->SetDefault(true);
    FCloseButton->OnClick = [this](QObject*) { close(); };
    footer->addWidget(FCloseButton);
    root->addWidget(FFooter);

    const bool podatnik = FPola[0].Result, malzonek = FPola[1].Result;
    int width = 2 * cPanelWidth;
    // One panel is hidden only when exactly one person has results. With results for both, or for
    // neither, both panels stay and the dialog keeps its double width.
    if (podatnik != malzonek) {
        (podatnik ? FRectangle2 : FRectangle1)->hide();
        width = cPanelWidth;
    }
    // The height is 40 + 250 + 5 = 295; the width is 380 for one panel and 760 for two.
    setFixedSize(width, FFooter->height() + cPanelHeight + 5);

    // The index is captured by value because the handlers run long after the loop. Slots 0 and 1
    // open the text on the descriptive result, 2 and 3 the one on the calculator.
    for (int i = 0; i < 4; ++i)
        FLinks[size_t(i)]->OnLinkClick = [this, i](THTMLLabel*, THTMLLink*) {
            ShowHTMLTextInBrowserForm(this, QStringLiteral("Dodatkowe informacje"),
                                      i < 2 ? cOpisText : cKalkulatorText);
        };
}

TKalkulatorHPNForm::~TKalkulatorHPNForm() {
    // FSwitched is set only after a settlement was reached through the main window's core. A
    // dialog that found no return leaves the settlement alone and skips the costly recalculation.
    if (!FSwitched || !FMainForm) return;
    // The request boxes are back: the settlement and the window show the state from before the dialog.
    try {
        TRozliczenieCore* core = FMainForm->RozliczenieCore();
        if (TRozliczenie* r = core->Rozliczenie()) {
            // FillRecords puts the request boxes back without calculating, so until this call the
            // results in the settlement still come from the switched request. The controls are
            // refreshed afterwards to pick up the new values.
            r->Calculate();
            core->UpdateControls();
        }
    } catch (...) {
    }
}

// Numbers outside 7 to 10 give null; label 9, for example, is read from slot 2.
uComponents::TLabel* TKalkulatorHPNForm::LinkLabel(int Number) const {
    return Number >= 7 && Number <= 10 ? FLinks[size_t(Number - 7)] : nullptr;
}

void TKalkulatorHPNForm::FillRecords() {
    for (TKalkulatorRecord& rec : FPola)
        rec.Clear();
    TRozliczenie* r =
        FMainForm && FMainForm->RozliczenieCore() ? FMainForm->RozliczenieCore()->Rozliczenie() : nullptr;
    if (!r) return;
    // Walks the forms until both persons have a complete set of boxes. Forms of other classes, and
    // forms without transfer data, are passed over.
    for (TPITFormul* f : r->AllPITFormulList()) {
        const THPNPaths* paths = dynamic_cast<uRozliczenie::TPIT37*>(f)   ? &cPIT37Paths
                                 : dynamic_cast<uRozliczenie::TPIT36*>(f) ? &cPIT36Paths
                                                                          : nullptr;
        IDataTransferForm* form = f->DataTransferForm();
        if (!paths || !form) continue;
        // The boxes are gathered in a local record first, so a form that lacks one of the four
        // leaves the person's record untouched.
        TKalkulatorRecord found;
        found.Tak = Find<IDataTransferBool>(form, paths->Tak);
        found.Nie = Find<IDataTransferBool>(form, paths->Nie);
        found.Kwota = Find<IDataTransferCurr>(form, paths->Kwota);
        found.Opis = Find<IDataTransferString>(form, paths->Opis);
        if (!found.Tak || !found.Nie || !found.Kwota || !found.Opis) continue;
        TKalkulatorRecord& rec = FPola[f->Kogo() == kogo_malzonka ? 1 : 0];
        rec.Tak = found.Tak;
        rec.Nie = found.Nie;
        rec.Kwota = found.Kwota;
        rec.Opis = found.Opis;
        rec.Result = true;
        if (FPola[0].Result && FPola[1].Result) break;
    }
    // The persons are handled one after the other, each with its own calculation, and the request
    // of the first is put back before the second is switched.
    for (TKalkulatorRecord& rec : FPola) {
        if (!rec.Result) continue;
        const bool tak = rec.Tak->GetAsBool(), nie = rec.Nie->GetAsBool();
        // Set before the first change, so the destructor recalculates even if the switch or the
        // calculation throws halfway.
        FSwitched = true;
        try {
            rec.Tak->SetAsBool(true);
            r->Calculate();
            rec.Edit->SetDataTransferItem(rec.Kwota.Get());
            rec.Memo->SetDataTransferItem(rec.Opis.Get());
        } catch (const ERycoError& e) {
            FError = e.Message();
        } catch (const std::exception& e) {
            FError = QString::fromLocal8Bit(e.what());
        }
        // Runs after success and after a caught error alike. With Nie ticked at the start, Tak
        // goes from true back to false and Nie is written as true again.
        rec.Tak->SetAsBool(tak);
        rec.Nie->SetAsBool(nie);
        // After an error the second person is not tried, so FError keeps the first message.
        if (!FError.isEmpty()) break;
    }
}
