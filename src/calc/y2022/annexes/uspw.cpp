/*
 * Fills and checks a payment slip for a tax office. TUSPW creates the boxes, and a box that
 * depends on another reaches it through the slip found in its context. The setters normalise what
 * they are given: the office and payer names are divided over two lines, and the account number
 * loses its spaces and dashes. The calculation then derives the account, the amount in words and
 * the period, replacing or keeping what is there according to the choices made and who wrote last.
 * The checks report an empty box only in the mode that shows all errors, but a wrong account
 * number or identifier in any mode.
 */
#include "calc/y2022/annexes/uspw.h"
#include "calc/y2022/annexes/annexes_registration.h"
#include "calc/y2022/annexes/uspw_words.h"

#include "calc/framework/calc_records.h"
#include "calc/framework/dictionary_intf.h"
#include "calc/framework/form_registry.h"
#include "calc/framework/global_settings.h"
#include "calc/framework/identifier_checks.h"
#include "calc/y2022/formset/identification_context.h"

namespace uspw_cpp {

using Ex2022::Komunikat;

// The office name and the payer name are both divided at this width, so a change moves the break
// in both pairs.
constexpr int kSzerokoscLinii = 55;

// This class and the two after it add no behaviour; they only give their boxes types of their own.
class TUSPW_IdentyfikacjaZobowiazania : public TPFTekst {
public:
    using TPFTekst::TPFTekst;
};
class TUSPW_ppData : public TPFData {
public:
    using TPFData::TPFData;
};
class TUSPW_ppPodpis : public TPFTekst {
public:
    using TPFTekst::TPFTekst;
};

// Gate for the messages about empty boxes: a slip still being filled in stays quiet until this
// mode is on.
bool SprawdzWszystko(const TFormNode* pNode) {
    return Ex2022::TrybWszystkichBledow(pNode);
}

// The message is attached to the box that is empty, with the lowest severity used on the slip.
// pBox is dereferenced without a test, so it must not be null.
void BrakWCheckAll(TPoleFormularza* pBox, const QString& pTekst) {
    if (SprawdzWszystko(pBox) && pBox->GetEmpty()) pBox->AddErr(errLow, Komunikat(pTekst));
}

// A valid PESEL or a valid NIP, from which the micro-account can be built.
bool IdentyfikatorMikrorachunku(const QString& pId) {
    return CheckPESEL(pId) || CheckNIP(pId);
}

// A null option counts as not chosen. The enumeration that holds the option is dereferenced by the
// callers before this test, so it has to exist already.
bool Wybrana(TEnumItem* pOpcja) {
    return pOpcja && pOpcja->GetValue();
}

// An emptied first line empties its second line too; a computed emptying leaves a second line just typed,
// as a computed text does.
void OproznijDruga(TFormNode* pBox, TPoleFormularza* pDruga) {
    if (pDruga && !(pBox->InCalculation() && pDruga->ShortLock())) pDruga->SetEmpty(true);
}

// A text over the first line of a pair: a loaded one (also when the loaded values are set again after the
// loading's calculation) is stored as it was saved; a typed or computed one is divided between the two
// lines. Divided again on loading, the second line took the hold of a typed value; undivided, a computed
// text met the line it had divided as a different value. A computed text leaves a second line just typed
// as it is: the calculation reaches that line only when the first one changes, which the file opened anew
// does not repeat.
QString PierwszaLinia(TFormNode* pBox, const QString& pTekst, TPoleFormularza* pDruga) {
    // The return value is the first line only; the second line is written inside the call, before
    // the caller has stored the first.
    const TGlobalSettings* s = pBox->GlobalSettings();
    const bool calc = pBox->InCalculation();
    // A calculation is let through even while loading, because its text is new and still has to be
    // divided.
    if (!calc && (s->LoadingData() || s->SettingLoadedValue())) return pTekst;
    return SplitTextToTwoFields(pTekst, kSzerokoscLinii,
                                calc && pDruga && pDruga->ShortLock() ? nullptr : pDruga);
}

} // namespace uspw_cpp

// ---------------------------------------------------------------- value-not-equal message

TUSPW* TUSPW_Pole::Slip() const {
    // The slip is looked up at each call and may be null, so callers test the result before using
    // a sibling box.
    return GetContextClass<TUSPW>();
}

TError* TUSPW_Pole::ValueNotEqualMessage() {
    // The two placeholders are filled in order, with the box number and then the caption of the
    // main return. Without a main return the caption is left empty, and the message is still made.
    TFormularz* zeznanie = FormularzGlownyZalacznika(this);
    return new TError(errHigh,
                      uspw_cpp::Komunikat(QStringLiteral(
                          "Wpis w poz. %s jest niezgodny z danymi pochodzącymi z zeznania %s.")),
                      {NumerPola(), zeznanie ? zeznanie->GetCaption() : QString()});
}

// ---------------------------------------------------------------- office

void TUSPW_US1::SetValue(const QString& v) {
    // The account is marked for recalculation after the office name is stored, so that it is
    // worked out from the new name. The account box is created after this one, hence the test
    // before it is marked.
    TUSPW* s = Slip();
    TUSPW_Pole::SetValue(uspw_cpp::PierwszaLinia(this, v, s ? s->USPW_US2 : nullptr));
    if (s && s->USPW_NrRachunku) s->USPW_NrRachunku->SetToCalculate(true);
}

// The state after the base call decides here, not the argument as in TUSPW_Nazwa1: the second line
// is cleared only if this box really ended up empty.
void TUSPW_US1::SetEmpty(bool Value) {
    TUSPW_Pole::SetEmpty(Value);
    TUSPW* s = Slip();
    if (GetEmpty() && s) uspw_cpp::OproznijDruga(this, s->USPW_US2);
}

// With the micro-account chosen, a differing office name is not reported: null stands for no
// message. Otherwise the common message of TUSPW_Pole is used.
TError* TUSPW_US1::ValueNotEqualMessage() {
    TUSPW* s = Slip();
    if (s && s->USPW_NrRachunku &&
        uspw_cpp::Wybrana(s->USPW_NrRachunku->ppNrRachunkuCzyGenerow->TakMikrorachPodatk))
        return nullptr;
    return TUSPW_Pole::ValueNotEqualMessage();
}

void TUSPW_US1::DoCheckErrors() {
    TUSPW_Pole::DoCheckErrors();
    uspw_cpp::BrakWCheckAll(this, QStringLiteral("Nie podano nazwy organu podatkowego."));
}

// ---------------------------------------------------------------- office account

void TUSPW_ppNrRachunkuCzyGenerow::InitializeChilds() {
    TPFEnum::InitializeChilds();
    TakMikrorachPodatk = AddEnum<TTakMikrorachPodatk>();
    // The position number is fixed text here, while the error messages ask the identifier box for
    // its number. If the boxes are renumbered, this caption has to be changed by hand.
    TakMikrorachPodatk->SetCaption(
        QStringLiteral("Tak, mikrorachunek podatkowy na podstawie NIP lub PESEL z poz. 9"));
    NieUzupelnSamodzieln = AddEnum<TNieUzupelnSamodzieln>();
    NieUzupelnSamodzieln->SetCaption(QStringLiteral("Nie, uzupełnię samodzielnie"));
}

// With neither option chosen, the first calculation picks the micro-account. Later ones find a
// choice and only clear the result mark, so a "Nie" picked by the user is not overwritten.
void TUSPW_ppNrRachunkuCzyGenerow::DoCalculate() {
    TPFEnum::DoCalculate();
    if (!TakMikrorachPodatk->GetValue() && !NieUzupelnSamodzieln->GetValue())
        TakMikrorachPodatk->SetValue(true);
    else
        SetIsResultField(false);
}

// The choice is checked against the identifier in both directions. "Tak" without a valid NIP or
// PESEL is reported only in the mode that shows all errors, whereas "Nie" with a valid one is
// reported in any mode, since such a payer has to use the micro-account.
void TUSPW_ppNrRachunkuCzyGenerow::DoCheckErrors() {
    TPFEnum::DoCheckErrors();
    TUSPW* s = GetContextClass<TUSPW>();
    if (!s) return;
    const bool tak = TakMikrorachPodatk->GetValue();
    const bool nie = NieUzupelnSamodzieln->GetValue();
    const QString id = s->USPW_Identyfikator->GetValue();
    const bool sprawdzWszystko = uspw_cpp::SprawdzWszystko(this);
    if (!tak && !nie) {
        if (sprawdzWszystko)
            AddErr(errLow, uspw_cpp::Komunikat(QStringLiteral(
                               "Nie określono, czy program ma uzupełnić numer rachunku bankowego.")));
        return;
    }
    const QString numer = s->USPW_Identyfikator->NumerPola();
    if (tak) {
        if (sprawdzWszystko && !uspw_cpp::IdentyfikatorMikrorachunku(id))
            AddErr(errMid,
                   uspw_cpp::Komunikat(
                       QStringLiteral("Wybrano automatyczne uzupełnienie numeru mikrorachunku podatkowego na "
                                      "podstawie NIP lub PESEL, a w poz. %s nie podano prawidłowego NIP lub "
                                      "PESEL.")),
                   {numer});
    } else if (uspw_cpp::IdentyfikatorMikrorachunku(id)) {
        AddErr(errMid,
               uspw_cpp::Komunikat(QStringLiteral(
                   "W poz. %s podano PESEL lub NIP, więc wpłata / przelew musi być dokonana na "
                   "mikrorachunek podatkowy podatnika.")),
               {numer});
    }
}

void TUSPW_NrRachunku::InitializeChilds() {
    TUSPW_Pole::InitializeChilds();
    // The question is a child of the account box, not of the slip, so other boxes reach it through
    // USPW_NrRachunku.
    ppNrRachunkuCzyGenerow = CreateObj<TUSPW_ppNrRachunkuCzyGenerow>(
        this, QStringLiteral("Czy program ma uzupełnić numer rachunku bankowego?"), true);
}

// Grouping is dropped before storing, so "12-34 56" becomes "123456". Typed and generated numbers
// thus have one form when they are compared or checked.
void TUSPW_NrRachunku::SetValue(const QString& v) {
    TUSPW_Pole::SetValue(RemoveSpaces(RemoveDashes(v)));
}

void TUSPW_NrRachunku::DoCalculate() {
    TUSPW_Pole::DoCalculate();
    TUSPW* s = Slip();
    const bool tak = uspw_cpp::Wybrana(ppNrRachunkuCzyGenerow->TakMikrorachPodatk);
    if (tak && s) {
        const QString id = s->USPW_Identyfikator->GetValue();
        // Without a valid identifier an earlier number must not remain, as it could belong to
        // another payer. The empty box is still marked as a result, because the program is the one
        // filling it.
        if (!uspw_cpp::IdentyfikatorMikrorachunku(id)) {
            SetEmpty(true);
            SetIsResultField(true);
            return;
        }
        // Only rachunek is used from the outputs of the generator; cyfry and info are there
        // because the call takes them.
        int rodzaj = RecognizeIdentifierKind(id);
        QString cyfry, rachunek, info;
        if (GenerateMikrorachunek(id, rodzaj, cyfry, rachunek, info)) SetValue(rachunek);
    } else {
        SetIsResultField(false);
        // Only a number written by the calculation is erased. After a switch from "Tak" to "Nie"
        // the generated number goes, while one the user then types survives the next calculation.
        if (uspw_cpp::Wybrana(ppNrRachunkuCzyGenerow->NieUzupelnSamodzieln) &&
            GetLastUpdateBy() == lubCalculations)
            SetEmpty(true);
    }
    SetIsResultField(tak);
}

void TUSPW_NrRachunku::DoCheckErrors() {
    TUSPW_Pole::DoCheckErrors();
    // An empty box skips the format check, so it gets at most the message about a missing number
    // and not both.
    if (!GetEmpty() && !CheckBankAccount(GetValue()))
        AddErr(errMid, uspw_cpp::Komunikat(QStringLiteral("Błędny numer rachunku.")));
    uspw_cpp::BrakWCheckAll(this, QStringLiteral("Nie podano numeru rachunku bankowego organu podatkowego."));
}

// ---------------------------------------------------------------- amount and form of payment

void TUSPW_ppZapisKwotySlownie::InitializeChilds() {
    TPFEnum::InitializeChilds();
    TrzyliterowaKwotaSlownie = AddEnum<TTrzyliterowaKwotaSlownie>();
    TrzyliterowaKwotaSlownie->SetCaption(QStringLiteral("trzyliterowe skróty"));
    PelnaKwotaSlownie = AddEnum<TPelnaKwotaSlownie>();
    PelnaKwotaSlownie->SetCaption(QStringLiteral("pełna kwota słownie"));
}

void TUSPW_Kwota::InitializeChilds() {
    TKwota2Nieujemna::InitializeChilds();
    ppZapisKwotySlownie =
        CreateObj<TUSPW_ppZapisKwotySlownie>(this, QStringLiteral("zapis kwoty słownie"), true);
}

void TUSPW_Kwota::DoCheckErrors() {
    TKwota2Nieujemna::DoCheckErrors();
    uspw_cpp::BrakWCheckAll(this, QStringLiteral("Nie podano kwoty."));
}

// Choosing an option means crossing that form out: with "przelew" chosen the slip is a cash
// payment, and with "wpłata" chosen it is a transfer.
void TUSPW_FormaPlatnosci::InitializeChilds() {
    TPFEnum::InitializeChilds();
    WplataKwotyDoOrganuPodatk = AddEnum<TWplataKwotyDoOrganuPodatk>();
    WplataKwotyDoOrganuPodatk->SetCaption(QStringLiteral("wpłata"));
    PrzelewKwotyDoOrganuPodatk = AddEnum<TPrzelewKwotyDoOrganuPodatk>();
    PrzelewKwotyDoOrganuPodatk->SetCaption(QStringLiteral("przelew"));
}

void TUSPW_FormaPlatnosci::DoCheckErrors() {
    TPFEnum::DoCheckErrors();
    TUSPW* s = GetContextClass<TUSPW>();
    if (!s || !uspw_cpp::SprawdzWszystko(this)) return;
    // Only a positive amount requires a form of payment: 100.00 with nothing crossed out is
    // reported, 0.00 is not.
    if (s->USPW_Kwota->GetValue() > Currency() && !WplataKwotyDoOrganuPodatk->GetValue() &&
        !PrzelewKwotyDoOrganuPodatk->GetValue())
        AddErr(errLow, uspw_cpp::Komunikat(QStringLiteral("Nie skreślono żadnej z form płatności.")));
}

// One box serves two purposes: the amount in words for a cash payment, otherwise the payer's own
// account number, which the user types.
void TUSPW_NrRachunkuLubKwotaSlownie::DoCalculate() {
    TPFTekst::DoCalculate();
    TUSPW* s = GetContextClass<TUSPW>();
    if (!s) return;
    TUSPW_FormaPlatnosci* forma = s->USPW_FormaPlatnosci;
    // The transfer crossed out: paid in cash, so the amount is written in words.
    if (forma->PrzelewKwotyDoOrganuPodatk->GetValue()) {
        SetAsVariant(CyfrySlownieSkrot(s->USPW_Kwota->GetValue(), 2, true));
        return;
    }
    // Words left from an earlier cash payment are removed, or they would stand where an account
    // number belongs. A number typed by the user was not written by the calculation and stays.
    if (GetLastUpdateBy() == lubCalculations) SetEmpty(true);
    SetIsResultField(false);
    if (forma->WplataKwotyDoOrganuPodatk->GetValue())
        uspw_cpp::BrakWCheckAll(this, QStringLiteral("Nie podano numeru rachunku bankowego zobowiązanego."));
}

// ---------------------------------------------------------------- payer

void TUSPW_Nazwa1::SetValue(const QString& v) {
    TUSPW* s = Slip();
    TUSPW_Pole::SetValue(uspw_cpp::PierwszaLinia(this, v, s ? s->USPW_Nazwa2 : nullptr));
}

void TUSPW_Nazwa1::SetEmpty(bool Value) {
    TUSPW_Pole::SetEmpty(Value);
    // Only an emptied first line is passed on: a continuation without its first line means nothing.
    TUSPW* s = Slip();
    if (Value && s) uspw_cpp::OproznijDruga(this, s->USPW_Nazwa2);
}

void TUSPW_Nazwa1::DoCheckErrors() {
    TUSPW_Pole::DoCheckErrors();
    uspw_cpp::BrakWCheckAll(this, QStringLiteral("Nie podano nazwy i adresu zobowiązanego."));
}

// The answer is worked out from the content, not from a stored mark: a box counts as a result only
// if it holds something and the calculation wrote it last. Typing over the value is therefore
// enough to end that state.
bool TUSPW_PoleWypelniacza::GetIsResultField() const {
    return !GetIsEmptyWithoutCalculation() && GetLastUpdateBy() == lubCalculations;
}

void TUSPW_Identyfikator::DoCheckErrors() {
    TUSPW_PoleWypelniacza::DoCheckErrors();
    TUSPW* s = Slip();
    if (!GetEmpty() && s) {
        // The type letter selects the one check that applies, so a valid NIP entered with type "P"
        // is reported as a wrong PESEL. An identifier with another letter, or with no type, gets
        // no format check.
        const QString typ = s->USPW_TypIdentyfikatora->GetValue();
        const QString id = GetValue();
        if (typ == QLatin1String("N") && !CheckNIP(id))
            AddErr(errMid, uspw_cpp::Komunikat(QStringLiteral("Wpisano błędny NIP.")));
        else if (typ == QLatin1String("R") && !CheckREGON(id))
            AddErr(errMid, uspw_cpp::Komunikat(QStringLiteral("Wpisano błędny REGON.")));
        else if (typ == QLatin1String("P") && !CheckPESEL(id))
            AddErr(errMid, uspw_cpp::Komunikat(QStringLiteral("Wpisano błędny numer PESEL.")));
    }
    uspw_cpp::BrakWCheckAll(
        this, QStringLiteral("Nie podano NIP lub identyfikatora uzupełniającego zobowiązanego."));
}

// An empty type also turns off the format check in TUSPW_Identyfikator, so this message may be the
// only sign of a problem.
void TUSPW_TypIdentyfikatora::DoCheckErrors() {
    TUSPW_PoleWypelniacza::DoCheckErrors();
    uspw_cpp::BrakWCheckAll(this, QStringLiteral("Nie podano typu identyfikatora."));
}

// ---------------------------------------------------------------- period and symbol

void TUSPW_Okres::DoCalculate() {
    TUSPW_Pole::DoCalculate();
    TFormularz* zeznanie = FormularzGlownyZalacznika(this);
    if (Ex2022::MaKlase(zeznanie, QStringLiteral("TDSF1"))) {
        // The levy return names its own year.
        auto* rok = dynamic_cast<TPoleFormularza*>(
            Ex2022::PierwszyPotomekKlasy(zeznanie, QStringLiteral("TDSF1_Rok")));
        // Only the last two digits of the year are used, so "2022" gives "22R". An empty year has
        // to be caught first, or the box would hold a lone "R".
        const QString tekst = NiePuste(rok) ? rok->GetAsVariant().toString() : QString();
        if (tekst.isEmpty())
            SetEmpty(true);
        else
            SetValue(tekst.right(2) + QLatin1Char('R'));
        return;
    }
    // For other returns the period is a constant tied to the tax year, written at each calculation
    // whoever filled the box before.
    SetValue(QStringLiteral("22R"));
}

void TUSPW_Okres::DoCheckErrors() {
    TUSPW_Pole::DoCheckErrors();
    uspw_cpp::BrakWCheckAll(this, QStringLiteral("Nie podano okresu."));
}

void TUSPW_SymbolFormularza::DoCheckErrors() {
    TUSPW_Pole::DoCheckErrors();
    uspw_cpp::BrakWCheckAll(this, QStringLiteral("Nie podano symbolu formularza lub płatności."));
}

// ---------------------------------------------------------------- signature and slip kind

void TUSPW_PieczecDataPodpisZobowiazanego::InitializeChilds() {
    TFormNode::InitializeChilds();
    USPW_ppData = CreateObj<uspw_cpp::TUSPW_ppData>(this, QStringLiteral("data"), true);
    USPW_ppPodpis = CreateObj<uspw_cpp::TUSPW_ppPodpis>(this, QStringLiteral("podpis zobowiązanego"), true);
}

void TCzymJestemUSPW::InitializeChilds() {
    TPFEnum::InitializeChilds();
    USP1Item = AddEnum<TUSP1Item>();
    USP1Item->SetCaption(QStringLiteral("1 odc."));
    USP2Item = AddEnum<TUSP2Item>();
    USP2Item->SetCaption(QStringLiteral("2 odc."));
}

// Returns 1 or 2 for the chosen copy and 0 when neither is chosen. The first item is tested first,
// so it would win if both were set.
int TCzymJestemUSPW::Odcinek() {
    if (USP1Item->GetValue()) return 1;
    return USP2Item->GetValue() ? 2 : 0;
}

// ---------------------------------------------------------------- the slip

void TUSPW::InitializeChilds() {
    TZalacznikKogoData::InitializeChilds();
    SetCaption(QStringLiteral("Wpłata gotówkowa / Polecenie przelewu na rachunek organu podatkowego"));
    USPW_US1 = CreateObj<TUSPW_US1>(this, QStringLiteral("nazwa organu podatkowego"), true);
    USPW_US2 = CreateObj<TUSPW_US2>(this, QStringLiteral("nazwa organu podatkowego cd."), true);
    USPW_NrRachunku =
        CreateObj<TUSPW_NrRachunku>(this, QStringLiteral("nr rachunku bankowego organu podatkowego"), true);
    USPW_Kwota = CreateObj<TUSPW_Kwota>(this, QStringLiteral("kwota"), true);
    USPW_FormaPlatnosci = CreateObj<TUSPW_FormaPlatnosci>(
        this, QStringLiteral("forma płatności (niepotrzebne skreślić)"), true);
    USPW_NrRachunkuLubKwotaSlownie = CreateObj<TUSPW_NrRachunkuLubKwotaSlownie>(
        this, QStringLiteral("nr rachunku bankowego zobowiązanego (przelew) / kwota słownie (wpłata)"), true);
    USPW_Nazwa1 = CreateObj<TUSPW_Nazwa1>(this, QStringLiteral("nazwa i adres zobowiązanego"), true);
    USPW_Nazwa2 = CreateObj<TUSPW_Nazwa2>(this, QStringLiteral("nazwa i adres zobowiązanego cd."), true);
    USPW_Identyfikator = CreateObj<TUSPW_Identyfikator>(
        this, QStringLiteral("NIP lub identyfikator uzupełniający zobowiązanego"), true);
    USPW_TypIdentyfikatora =
        CreateObj<TUSPW_TypIdentyfikatora>(this, QStringLiteral("typ identyfikatora"), true);
    USPW_Okres = CreateObj<TUSPW_Okres>(this, QStringLiteral("okres (rok, typ okresu, nr okresu)"), true);
    USPW_SymbolFormularza =
        CreateObj<TUSPW_SymbolFormularza>(this, QStringLiteral("symbol formularza lub płatności"), true);
    USPW_IdentyfikacjaZobowiazania = CreateObj<uspw_cpp::TUSPW_IdentyfikacjaZobowiazania>(
        this,
        QStringLiteral(
            "identyfikacja zobowiązania (rodzaj dokumentu np. decyzja, tytuł wykonawczy, postanowienie)"),
        true);
    USPW_PieczecDataPodpisZobowiazanego = CreateObj<TUSPW_PieczecDataPodpisZobowiazanego>(
        this, QStringLiteral("pieczęć, data i podpis zobowiązanego"), true);
    CzymJestemUSPW = CreateObj<TCzymJestemUSPW>(this, QString(), true);
    // A new slip starts as the first copy, so Odcinek() returns 1. The option is dereferenced at
    // once, which relies on CreateObj having already built the children of the enumeration.
    CzymJestemUSPW->USP1Item->SetValue(true);
}

// Finds an office by its full name, ignoring case, and returns its account for PIT. The first
// match wins. A null list and an unknown name both give an empty string, so the caller can't tell
// them apart.
QString TUSPW::RachunekUrzedu(IDictUrzadySkarbowe* pLista, const QString& pValue1, const QString& pValue2) {
    if (!pLista) return QString();
    QString nazwa = pValue1;
    // Joins a name divided over two lines: "Urząd Skarbowy" and "w Opolu" are searched as "Urząd
    // Skarbowy w Opolu". A blank second line adds nothing, since a trailing space would spoil the
    // exact comparison.
    if (!pValue2.trimmed().isEmpty()) nazwa += QLatin1Char(' ') + pValue2;
    // The search moves the list's own cursor and leaves it on the match or at the end, so a caller
    // that needs its position has to restore it.
    pLista->First();
    for (int i = 0; i < pLista->Count() && !pLista->Eof(); ++i, pLista->Next()) {
        if (pLista->NazwaPelnaZub().compare(nazwa, Qt::CaseInsensitive) != 0 &&
            pLista->NazwaMF().compare(nazwa, Qt::CaseInsensitive) != 0)
            continue;
        // The income tax account comes first and is adapted to the symbol PIT; the separate PIT
        // account is returned unchanged, and only when the first is blank.
        const QString dochodowy = pLista->RachDoch().trimmed();
        if (dochodowy.isEmpty()) return pLista->RachPit();
        QString rachunek;
        AccountForPaymentSymbol(dochodowy, QStringLiteral("PIT"), true, rachunek);
        return rachunek;
    }
    return QString();
}

// Only the slip is registered by name; its boxes are created by type in TUSPW::InitializeChilds.
void RejestrujKlasyUSPW() {
    RegisterFormClass<TUSPW>(QStringLiteral("TUSPW"));
}
