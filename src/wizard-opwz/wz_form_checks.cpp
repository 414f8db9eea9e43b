// The field checks and choosers of the PIT-WZ window: the identifiers of both persons, the same first name
// and identifier, the organisation number and its chooser, the tax office and the address choosers, the
// e-mail test and the working-costs guide.
#include "wizard-opwz/wz_form.h"

#include "app/utils/utils.h"
#include "base/format_settings.h"
#include "calc/framework/dictionary_module.h"
#include "calc/framework/text_values.h"
#include "ui/controls/icons_module.h"
#include "ui/controls/message_box.h"
#include "ui/controls/ucomponents.h"
#include "ui/formview/formul_tooltip_list_form.h"
#include "ui/guides/obliczenie_kosztow_pracy.h"
#include "wizard-opwz/opwz_checks.h"
#include "wizard-opwz/opwz_controls.h"
#include "wizard-opwz/wz_rehabilitacja_form.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QRadioButton>
#include <QUrl>
#include <QUrlQuery>

namespace wz_form_checks_cpp {

using UOPWZControls::TCheckBox;
using UOPWZControls::TEdit;

const QString cSameIdent = QStringLiteral("Identyfikator jest taki sam dla dwóch osób");
// This text doubles as a tag: CheckSameFirstNames recognises its own mark by comparing with it, so
// setting and clearing must go through the same constant.
const QString cSameName = QStringLiteral("Imię jest takie samo dla dwóch osób.");

// The amounts of the guide are read and written with "," and no thousands separator.
const TFormatSettings& CommaFormat() {
    // Built once, on the first call, and kept for the life of the program, so the returned
    // reference stays valid.
    static const TFormatSettings fs = [] {
        TFormatSettings f;
        f.DecimalSeparator = u',';
        return f;
    }();
    return fs;
}

// The person's identifier check, then the mark of an identifier both persons give.
void CheckPerson(uWZ_Form::TWZ_Form* F, bool Mal) {
    // Mal switches the whole set of controls to the spouse's. The other person's field is only
    // read for the comparison below and gets no mark here.
    TEdit* ident = Mal ? F->eNumerIdent_mal : F->eNumerIdent;
    TEdit* other = Mal ? F->eNumerIdent : F->eNumerIdent_mal;
    UOPWZChecks::CheckIdentifier({ident, Mal ? F->r_nip_mal : F->r_nip, Mal ? F->r_Pesel_mal : F->r_pesel,
                                  Mal ? F->lNIPPESEL_mal : F->lNIPPESEL,
                                  Mal ? F->lNIPPESELError_mal : F->lNipPeselError,
                                  Mal ? F->eDataUr_mal : F->eDataUr},
                                 false);
    // The duplicate mark comes after CheckIdentifier and only when that left no error, so a more
    // basic fault in the number is not covered up. Two blank fields are not duplicates. The texts
    // are compared as typed: "123" and "123 " count as different.
    if (ident->ErrorText().isEmpty() && !ident->text().trimmed().isEmpty() && ident->text() == other->text())
        ident->SetErrorText(cSameIdent);
}

// The system's words for a failed shell call.
QString ShellErrorText(int Code) {
    // Only the codes with their own wording are listed. Any other is shown by its number, so 8
    // gives "Błąd 8.".
    switch (Code) {
    case 2:
        return QStringLiteral("Nie znaleziono pliku.");
    case 5:
        return QStringLiteral("Odmowa dostępu.");
    case 31:
        return QStringLiteral("Brak programu skojarzonego z tym działaniem.");
    default:
        return QStringLiteral("Błąd %1.").arg(Code);
    }
}

// There is just the one "Ok" button, so the answer that Show returns is not looked at.
void ErrorBox(QWidget* Owner, const QString& Text) {
    TMessageBoxForm::Show(Owner, QStringLiteral("UWAGA!"), Text, KitIcons().Error,
                          {TMessageBoxButton::Create(QStringLiteral("Ok"), false, true, true)});
}

} // namespace wz_form_checks_cpp

namespace uWZ_Form {

using namespace wz_form_checks_cpp;

void TWZ_Form::CheckNumerIdent() {
    CheckPerson(this, false);
}

void TWZ_Form::CheckNumerIdentMal() {
    CheckPerson(this, true);
}

// Marks both first names when they are equal as typed, and otherwise takes the marks off again.
// Blank names never count as equal, so an empty form shows no such error.
void TWZ_Form::CheckSameFirstNames() {
    if (!eImie->text().trimmed().isEmpty() && eImie->text() == eImie_mal->text()) {
        eImie->SetErrorText(cSameName);
        eImie_mal->SetErrorText(cSameName);
        return;
    }
    // Reached when the names differ or the taxpayer's is blank. Only a field whose lasting error
    // is this very text is cleared; an error set there by another check stays.
    for (TEdit* e : {eImie, eImie_mal})
        if (e->LastingErrorText() == cSameName) e->SetErrorText(QString());
}

// ----- the organisation -----

void TWZ_Form::CheckKRS() {
    // The check comes first and the picture second, because the picture's visibility depends on
    // what the field holds afterwards.
    UOPWZChecks::CheckKRSField(eKRS, lNazwaOPP);
    UpdateKRSPicture();
}

void TWZ_Form::UpdateKRSPicture() {
    // The picture may be absent, in which case there is nothing to place or show.
    if (!Rectangle1) return;
    // The coordinates are relative to the parent, so they are right only while the picture sits
    // inside eKRS. It goes 2 pixels from the right edge, centred vertically: in a field of 200 by
    // 24 a picture of 16 by 16 lands at x = 182, y = 4.
    if (Rectangle1->parentWidget() == eKRS)
        Rectangle1->move(eKRS->width() - Rectangle1->width() - 2,
                         (eKRS->height() - Rectangle1->height()) / 2);
    // The picture is a hint for an empty, idle field: it would cover typed text or get in the way
    // of the cursor.
    Rectangle1->setVisible(eKRS->text().isEmpty() && !eKRS->hasFocus());
}

// Entering hides the picture whatever the field holds; eKRSExit brings it back if the field is
// still empty.
void TWZ_Form::eKRSEnter() {
    if (Rectangle1) Rectangle1->hide();
}

void TWZ_Form::eKRSExit() {
    // The number is checked on leaving only if it was edited, so tabbing through does not repeat
    // the check. The picture is updated in both cases, as the focus has changed.
    if (eKRS->IsModified()) CheckKRS();
    UpdateKRSPicture();
}

void TWZ_Form::eKRSChange() {
    // This serves changes made while the cursor is elsewhere, such as loading data or the chooser.
    // During typing the picture is already hidden by eKRSEnter.
    if (!eKRS->hasFocus()) UpdateKRSPicture();
}

bool TWZ_Form::eKRSKeyDown(QKeyEvent* Event) {
    // Both the main Enter key and the one on the numeric keypad run the check without leaving the
    // field. The result is false for every key, these two included.
    if (Event->key() == Qt::Key_Return || Event->key() == Qt::Key_Enter) CheckKRS();
    return false;
}

void TWZ_Form::CornerButton2Click() {
    // A number taken from the chooser is checked like a typed one; when nothing was chosen, the
    // field and its marks are left alone.
    if (UOPWZChecks::ChooseOPP(this, eKRS)) CheckKRS();
}

// ----- the office and the address -----

void TWZ_Form::bUSClick() {
    // The office is held as a pair, its name in eUS and its code in FKodUS. Validation passes both
    // to one test and GetData stores both, so code that changes one has to keep the other in step.
    UOPWZChecks::ChooseUS(this, eUS, FKodUS);
}

bool TWZ_Form::eUSKeyDown(QKeyEvent* Event) {
    return UOPWZChecks::USKeyDown(this, eUS, FKodUS, Event);
}

void TWZ_Form::bKrajClick() {
    // Starts outside the valid range, so a chooser that sets no index is caught by the range test
    // below.
    int index = -1;
    if (!TFormulTooltipListForm::ShowTooltipListForm(this, QStringLiteral("Kraj"), eKraj->text(), ltKraj,
                                                     index))
        return;
    TDictionaryModule* dict = TFormulTooltipListForm::DictionaryModule();
    // The index is used on the dictionary's own list, so it is tested against that list first:
    // with 16 entries, 0 to 15 pass and 16 or -1 leaves the field as it was.
    if (!dict || index < 0 || index >= dict->Kraje().Count()) return;
    eKraj->SetText(dict->Kraje().GetItem(index)->NazwaKraju);
}

void TWZ_Form::CornerButton6Click() {
    int index = -1;
    if (!TFormulTooltipListForm::ShowTooltipListForm(this, QStringLiteral("Województwo"), eWoj->text(),
                                                     ltWojewodztwo, index))
        return;
    TDictionaryModule* dict = TFormulTooltipListForm::DictionaryModule();
    if (!dict || index < 0 || index >= dict->Wojewodztwa().Count()) return;
    // The provinces in the dictionary are Polish ones, so choosing one also settles the country.
    // ValidateData demands the province and the fields below it only when the country is Poland.
    eKraj->SetText(QStringLiteral("Polska"));
    eWoj->SetText(dict->Wojewodztwa().GetItem(index)->NazwaWojewodztwa);
}

void TWZ_Form::CornerButton7Click() {
    int index = -1;
    if (!TFormulTooltipListForm::ShowTooltipListForm(this, QStringLiteral("Powiat"), ePow->text(), ltPowiat,
                                                     index))
        return;
    TDictionaryModule* dict = TFormulTooltipListForm::DictionaryModule();
    if (!dict || index < 0 || index >= dict->Powiaty().Count()) return;
    // The entry carries the name of its province, so both names come from one item and cannot
    // contradict each other.
    const TDMPowiat* p = dict->Powiaty().GetItem(index);
    eKraj->SetText(QStringLiteral("Polska"));
    eWoj->SetText(p->NazwaWojewodztwa);
    ePow->SetText(p->NazwaPowiatu);
}

void TWZ_Form::CornerButton8Click() {
    int index = -1;
    if (!TFormulTooltipListForm::ShowTooltipListForm(this, QStringLiteral("Gmina"), eGmi->text(), ltGmina,
                                                     index))
        return;
    TDictionaryModule* dict = TFormulTooltipListForm::DictionaryModule();
    if (!dict || index < 0 || index >= dict->Gminy().Count()) return;
    // The lowest level of the address fills everything above it: the commune's entry names its
    // county and province too, and all four fields are written together.
    const TDMGmina* g = dict->Gminy().GetItem(index);
    eKraj->SetText(QStringLiteral("Polska"));
    eWoj->SetText(g->NazwaWojewodztwa);
    ePow->SetText(g->NazwaPowiatu);
    eGmi->SetText(g->NazwaGminy);
}

// ----- the e-mail test -----

bool TWZ_Form::CheckEmailAddress(const QString& Text) {
    // A deliberately light test, shared by the test button and ValidateData: some text and an "@"
    // anywhere in it. "x@" passes, "x.pl" does not.
    return !Text.trimmed().isEmpty() && Text.contains(u'@');
}

void TWZ_Form::bSprEmailClick() {
    const QString address = eEmail->text().trimmed();
    // The empty case is handled before CheckEmailAddress. After it a failed test can only mean a
    // missing "@", which is what the second message says.
    if (address.isEmpty()) {
        ErrorBox(this, QStringLiteral("Adres nie został wpisany. Wpisz adres e-mail."));
        return;
    }
    if (!CheckEmailAddress(address)) {
        ErrorBox(this, QStringLiteral("Adres \"") + address +
                           QStringLiteral("\" nie zawiera znaku @.\n\nWpisz prawidłowy adres e-mail."));
        return;
    }
    // Show returns the caption of the chosen button, so the comparison below must use the same
    // word as the button. Any answer other than "Tak" ends the method with nothing sent.
    const QString answer = TMessageBoxForm::Show(
        this, QStringLiteral("Sprawdzenie adresu e-mail"),
        QStringLiteral("Na adres e-mail program wyśle list o treści: \"PIT-WZ Test e-mail\".\n\nCzy wysłać?"),
        KitIcons().Question,
        {TMessageBoxButton::Create(QStringLiteral("Tak"), false, true, true),
         TMessageBoxButton::Create(QStringLiteral("Nie"), false, false, true)});
    if (answer != QLatin1String("Tak")) return;
    // The address is the recipient and nothing more: what it holds after a "?" or "&" is not read as fields.
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    // DecodedMode takes the text literally, a percent sign included: "a%40" is encoded as "a%2540"
    // and does not turn into "a@".
    url.setPath(address, QUrl::DecodedMode);
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("subject"), QStringLiteral("test"));
    query.addQueryItem(QStringLiteral("body"), QStringLiteral("Test e-mail"));
    url.setQuery(query);
    // The fully encoded link goes to whatever program the system has for mailto. This code sends
    // no letter itself, so success here means only that the link was opened. With no such program
    // the code is 31, which ShellErrorText puts into words.
    const int result = ShellExecuteOpen(url.toString(QUrl::FullyEncoded), QString());
    // The shell's codes up to 32 are its failures.
    if (result <= 32)
        ErrorBox(this,
                 QStringLiteral("Nie udało się wysłać listu. Treść błędu: \n\n") + ShellErrorText(result));
}

// ----- the working-costs guide and the rehabilitation windows -----

void TWZ_Form::ShowKosztyPracyGuide(int Kogo, TEdit* KwotaZaBilety, TEdit* IleSPpodwyzszone,
                                    TCheckBox* WieleSPdojazd, TCheckBox* WieleSP, TEdit* IleSPpodstawowe,
                                    TCheckBox* JedenSPdojazd, TCheckBox* JedenSP) {
    // The results are copied into these locals inside the block below, so the guide window is
    // already destroyed when the form's fields are changed.
    int result = 0;
    Currency bilety, naleznych;
    bool obliczono = false, dojazd = false, wiele = false;
    bool podstawoweWiele = false, podwyzszoneWiele = false;
    int podstawoweMies = 0, podwyzszoneMies = 0;
    {
        TObliczenieKosztowPracySP_Form guide(this);
        // Only the value 1 means the spouse; any other Kogo runs the guide for the taxpayer.
        guide.SetKogoPrzewodnik(Kogo == 1 ? pr_malzonka : pr_podatnika);
        guide.CreateFirstFrame();
        Currency def;
        // Text that cannot be read as an amount, an empty field among it, starts the guide from
        // zero and raises no error.
        if (!TryReadPlainAmountText(KwotaZaBilety->text(), def)) def = Currency();
        guide.SetKwotaBiletow_Def(def);
        result = guide.exec();
        if (result == 1) {
            guide.GetObliczenia(bilety, obliczono, naleznych, dojazd, wiele);
            guide.GetObliczenia2(podstawoweWiele, podstawoweMies, podwyzszoneWiele, podwyzszoneMies);
        }
    }
    // Any result other than 1 leaves every field and box as it was. The results are fetched only
    // for 1, so nothing below may run without it.
    if (result != 1) return;
    // All four boxes are cleared first because the months branch ticks only those it needs, and
    // the ticket branch ticks none.
    for (TCheckBox* c : {JedenSP, WieleSP, JedenSPdojazd, WieleSPdojazd})
        c->setChecked(false);
    // The more favourable way wins, and a tie goes to the months. With costs of 3000 and tickets
    // of 2400 the ticket amount is emptied and the months are filled in; with tickets of 3600, or
    // when no costs were calculated, the ticket amount is written instead.
    if (obliczono && naleznych >= bilety) {
        KwotaZaBilety->SetText(QString());
        const auto months = [](int Count, bool Several, TEdit* Field, TCheckBox* One, TCheckBox* Many) {
            // A count of 12 with several employers writes "12", ticks Many and unticks One. A
            // count of 0 empties the field, and its boxes stay cleared from above.
            if (Count > 0) {
                Field->SetText(QString::number(Count));
                One->setChecked(!Several);
                Many->setChecked(Several);
            } else {
                Field->SetText(QString());
            }
        };
        months(podstawoweMies, podstawoweWiele, IleSPpodstawowe, JedenSP, WieleSP);
        months(podwyzszoneMies, podwyzszoneWiele, IleSPpodwyzszone, JedenSPdojazd, WieleSPdojazd);
    } else {
        // 2400 is written as "2400,00"; zero leaves the field empty, so that it does not count as
        // a given amount in ValidateData.
        KwotaZaBilety->SetText(bilety > Currency() ? CurrToStrF(bilety, ffFixed, 2, CommaFormat())
                                                   : QString());
    }
}

void TWZ_Form::CornerButton1Click() {
    // The order is raised costs before basic ones, and several employers before one. The
    // parameters of a kind share a type, so a swapped pair would still compile.
    ShowKosztyPracyGuide(0, eKwotaZaBilety, eIleSPpodwyzszone, cWieleSPdojazd, cWieleSP, eIleSPpodstawowe,
                         cJedenSPdojazd, cJedenSP);
}

void TWZ_Form::CornerButton4Click() {
    // The same call with the spouse's controls; the leading 1 makes the guide speak of the spouse.
    ShowKosztyPracyGuide(1, eKwotaZaBilety_mal, eIleSppodwyzszone_mal, cWieleSPdojazd_mal, cWieleSP_mal,
                         eIleSPpodstawowe_mal, cJedenSPdojazd_mal, cJedenSP_mal);
}

} // namespace uWZ_Form
