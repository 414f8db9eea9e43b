/*
 * Creates the boxes of a person's identification block, derives the date of birth from the PESEL
 * or from the person's record, and reports missing or contradictory entries. The custom classes
 * only offer the steps; the two concrete classes run them from DoCalculate and DoCheckErrors.
 * Calculation settles the strike-outs before the date. The child boxes exist only after
 * InitializeChilds, and the later steps use them without a null test.
 */
#include "calc/y2022/formset/identification_data.h"

#include "calc/framework/global_settings.h"
#include "calc/framework/identifier_checks.h"
#include "calc/y2022/formset/identification_context.h"
#include "calc/y2022/formset/kogo_data_bases.h"
#include "calc/y2022/formset/person_record.h"

namespace Ex2022::UPITClasses {

// The box pointers stay null here; InitializeChilds fills them.
TCustomDaneIdentyfikacyjneOsobyFizycznej::TCustomDaneIdentyfikacyjneOsobyFizycznej(TFormNode* AParent,
                                                                                   TKogoDane AKogoDane,
                                                                                   bool APodatnikOnForm,
                                                                                   const QString& ACaption)
    : TFormulKogoData(AParent, AKogoDane, APodatnikOnForm, ACaption) {}

void TCustomDaneIdentyfikacyjneOsobyFizycznej::InitializeChilds() {
    // The base creates its children first, then the boxes follow in the order of the calls below.
    TFormulKogoData::InitializeChilds();
    NrIdent = CreateObj<TCustomNumerIdenyfikacyjnyOsobyFizycznej>(
        this, QStringLiteral("Numer identyfikacji podatkowej"));
    PierwszeImie = CreateObj<TPierwszeImie>(this, QStringLiteral("Pierwsze imię"));
    Nazwisko = CreateObj<TNazwisko>(this, QStringLiteral("Nazwisko"));
    DataUrodzenia = CreateObj<TDataUrodzenia>(this, QStringLiteral("Data urodzenia"));
    // Used twice in one caption, so that "przez cały 2022 rok" and "przed 2022 rokiem" agree. The
    // year limit in CheckDataUrodzenia is a separate literal and has to change together with this
    // one.
    const QString rok = QStringLiteral("2022");
    PodatnBezMalzonk = CreateObj<TPodatnBezMalzonk>(
        this,
        QStringLiteral("przez cały ") + rok +
            QStringLiteral(" rok podatnik nie miał małżonka (był kawalerem, panną, rozwodnikiem, wdowcem - "
                           "małżonek zmarł przed ") +
            rok + QStringLiteral(" rokiem)"));
}

void TCustomDaneIdentyfikacyjneOsobyFizycznejIAdresZamieszkania::InitializeChilds() {
    // The address group is added after the person's own boxes, and only this branch of the
    // hierarchy has it.
    TCustomDaneIdentyfikacyjneOsobyFizycznej::InitializeChilds();
    AdresZamieszkania = CreateObj<TAdresZKrajem>(this, QStringLiteral("Adres z krajem"));
}

void TCustomDaneIdentyfikacyjneOsobyFizycznej::CheckNazwisko() {
    // A missing surname is a low finding that needs both conditions: the mode that lists all
    // errors, and identification messages switched on for this node.
    if (Nazwisko->GetEmpty() && TrybWszystkichBledow(this) && KomunikatyIdentyfikacyjne(this))
        Nazwisko->AddErr(errLow, Komunikat(QStringLiteral("Nie podano nazwiska.")));
}

void TCustomDaneIdentyfikacyjneOsobyFizycznej::CheckPierwszeImie() {
    if (PierwszeImie->GetEmpty() && TrybWszystkichBledow(this) && KomunikatyIdentyfikacyjne(this))
        PierwszeImie->AddErr(errLow, Komunikat(QStringLiteral("Nie podano pierwszego imienia.")));
}

namespace identification_data_cpp {
bool DopuszczaPESEL(TCustomNumerIdenyfikacyjnyOsobyFizycznej* pNr) {
    // False only when the form takes a NIP and no PESEL. With both kinds disabled it is still
    // true, so SetDefaultDataUrodzenia then goes on to its PESEL branch.
    return !pNr->NIPEnabled() || pNr->PESELEnabled();
}
// The date box of the person's record when the record holds one for this number.
TPFData* DataRekordu(TFormNode* pNode, TKogoDane pKogo, const QString& pNr) {
    TDaneIdentyfikacyjnePodatnika* rec = RekordOsoby(pNode, pKogo);
    // The record's date counts only for the same number. After the number on the form changes, the
    // date stored for the old one must not be carried over, so nullptr is returned, as for a
    // missing record or an empty date.
    if (!rec || rec->NrIdent->GetValue() != pNr || !NiePuste(rec->DataUrodzenia)) return nullptr;
    return rec->DataUrodzenia;
}
} // namespace identification_data_cpp

void TCustomDaneIdentyfikacyjneOsobyFizycznej::CheckDataUrodzenia() {
    using namespace identification_data_cpp;
    // A disabled date box skips both the missing-date and the mismatch test, but not the year test
    // further down.
    if (DataUrodzenia->GetEnabled() && TrybWszystkichBledow(this)) {
        if (DataUrodzenia->GetEmpty()) {
            // TNIP7 gets no finding for an empty date.
            if (KomunikatyIdentyfikacyjne(this) && !FormaKlasy(this, QStringLiteral("TNIP7")))
                DataUrodzenia->AddErr(errLow, Komunikat(QStringLiteral("Nie podano daty urodzenia.")));
        } else {
            const QString nr = NrIdent->NumerIdentyfikacyjnyOsobyFizycznej->GetValue();
            // The checksum is tested before the number is read as a date, so a mistyped PESEL is
            // not also reported as a date mismatch. For example, a valid PESEL starting with
            // 440514 stands for 14 May 1944, and a typed 15 May 1944 gives the finding.
            if (DopuszczaPESEL(NrIdent) && NrIdent->IsPESEL() && CheckPESEL(nr) &&
                PESELToDate(nr) != DataUrodzenia->GetDate())
                DataUrodzenia->AddErr(
                    errLow,
                    Komunikat(QStringLiteral("Data urodzenia i numer PESEL podany w poz. %s są niezgodne."),
                              QStringLiteral("Data urodzenia i numer PESEL są niezgodne.")),
                    {NrIdent->NumerIdentyfikacyjnyOsobyFizycznej->NumerPola()});
        }
    }
    // Unlike the tests above, this one runs in every mode. A birth in 2022 itself passes; 2023 is
    // the first year reported. The empty test comes first, so the year is read only from a filled
    // date.
    if (DataUrodzenia->GetEmpty() || DataUrodzenia->GetDate().year() <= 2022) return;
    // These forms accept a birth year after 2022, so the check ends without a finding.
    for (const char* k : {"TDSF1", "TPITCFI", "TNIP7", "TPITCFC", "TSSER", "TSSEA", "TSSERA", "TZAP3"})
        if (FormaKlasy(this, QLatin1String(k))) return;
    TUserMsg m = Komunikat(
        TUserMsgWeight::Mid, false,
        QStringLiteral(
            "Wpisano rok urodzenia późniejszy od roku podatkowego, za który składany jest formularz."));
    // No weight is passed here, because the record already carries Mid.
    DataUrodzenia->AddErr(m);
}

void TCustomDaneIdentyfikacyjneOsobyFizycznej::SetDefaultDataUrodzenia() {
    using namespace identification_data_cpp;
    const QString nr = NrIdent->NumerIdentyfikacyjnyOsobyFizycznej->GetValue();
    if (!DopuszczaPESEL(NrIdent)) {
        // A form that takes a NIP only reads no date from its number; where it carries the person's PESEL, it
        // takes the date the person's data hold (typed, or read from that PESEL).
        if (!CheckPESEL(nr) || DataUrodzenia->GetCalcLock()) return;
        // The date comes from the record and not from PESELToDate, so a date the person typed
        // there wins here too. The last argument tells the rule whether that date was computed
        // (true) or typed (false).
        TPFData* own = DataRekordu(this, GetKogoDane(), nr);
        if (!own ||
            !DataUrodzeniaZReguly(DataUrodzenia, own->GetDate(), own->GetLastUpdateBy() != lubExternal))
            return;
        DataUrodzenia->SetDate(own->GetDate());
        DataUrodzenia->SetIsResultField(false);
        return;
    }
    // Each of these exits leaves the present date as it is; nothing is cleared when the number
    // stops being a valid PESEL.
    if (!NrIdent->IsPESEL() || DataUrodzenia->GetCalcLock() || !CheckPESEL(nr)) return;
    // A number that follows the person's record and differs from it is one the record has left behind (values
    // merged in reach the record first, each emptied on its way in): the date waits for the number the record
    // gives.
    if (TDaneIdentyfikacyjnePodatnika* rec = RekordOsoby(this, GetKogoDane());
        rec && NrIdent->NumerIdentyfikacyjnyOsobyFizycznej->Synchronization() &&
        (NiePuste(rec->NrIdent) || rec->NrIdent->ShortLock()) && rec->NrIdent->GetValue() != nr)
        return;
    // A valid checksum over an impossible date writes nothing.
    QDate date = PESELToDate(nr);
    if (!date.isValid()) return;
    // The date the person typed for this number stands on a form that follows, one added later too.
    TPFData* own = DataRekordu(this, GetKogoDane(), nr);
    // Typed means that the record's date was last updated from outside. A record date that was
    // itself computed is ignored in favour of the one just read from the PESEL.
    const bool typed = own && own->GetLastUpdateBy() == lubExternal;
    if (typed) date = own->GetDate();
    // A typed date is passed as not computed, which gives it the narrower right to replace what
    // the box holds.
    if (!DataUrodzeniaZReguly(DataUrodzenia, date, !typed)) return;
    DataUrodzenia->SetDate(date);
    DataUrodzenia->SetIsResultField(false);
}

void TDaneIdentyfikacyjneOsobyFizycznej::DoCalculate() {
    TCustomDaneIdentyfikacyjneOsobyFizycznej::DoCalculate();
    NrIdent->SetDefaultSkreslenia();
    SetDefaultDataUrodzenia();
}

void TDaneIdentyfikacyjneOsobyFizycznej::DoCheckErrors() {
    TCustomDaneIdentyfikacyjneOsobyFizycznej::DoCheckErrors();
    NrIdent->CheckNumerIdentyfikacyjny();
    CheckNazwisko();
    CheckPierwszeImie();
    CheckDataUrodzenia();
}

// This class does not derive from TDaneIdentyfikacyjneOsobyFizycznej, so it repeats the same two
// steps in the same order. A step added to one DoCalculate or DoCheckErrors has to be added to the
// other as well.
void TDaneIdentyfikacyjneOsobyFizycznejIAdresZamieszkania::DoCalculate() {
    TCustomDaneIdentyfikacyjneOsobyFizycznejIAdresZamieszkania::DoCalculate();
    NrIdent->SetDefaultSkreslenia();
    SetDefaultDataUrodzenia();
}

void TDaneIdentyfikacyjneOsobyFizycznejIAdresZamieszkania::DoCheckErrors() {
    TCustomDaneIdentyfikacyjneOsobyFizycznejIAdresZamieszkania::DoCheckErrors();
    NrIdent->CheckNumerIdentyfikacyjny();
    CheckNazwisko();
    CheckPierwszeImie();
    CheckDataUrodzenia();
    // The address checks follow the person's checks and use the group created in this branch's
    // InitializeChilds.
    TAdresZKrajem* a = AdresZamieszkania;
    a->CheckWojewodztwo();
    a->CheckPowiat();
    a->CheckGmina();
    a->CheckPoczta();
    a->CheckKodPocztowy();
    a->CheckKraj();
    a->CheckNrDomu();
    a->CheckMiejscowosc();
}

bool BlokMaDaneIdentyfikacyjne(TFormNode* pBlock) {
    // A null pointer or a block of another type fails the cast and counts as holding no data.
    auto* b = dynamic_cast<TCustomDaneIdentyfikacyjneOsobyFizycznej*>(pBlock);
    if (!b) return false;
    // One strike-out is enough, even with all other boxes empty. The had-no-spouse statement and
    // the address are not looked at, so a block with only those filled gives false.
    return b->NrIdent->SkreslenieNIP->GetValue() || b->NrIdent->SkresleniePESEL->GetValue() ||
           !b->NrIdent->NumerIdentyfikacyjnyOsobyFizycznej->GetEmpty() || !b->Nazwisko->GetEmpty() ||
           !b->PierwszeImie->GetEmpty() || !b->DataUrodzenia->GetEmpty();
}

} // namespace Ex2022::UPITClasses
