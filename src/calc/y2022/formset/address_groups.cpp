/*
 * Builds the boxes of an address group, enters them in the form set's address list and reports the
 * missing parts. TAdres holds the shared parts and TAdresZKrajem adds the country, whose text also
 * decides whether the checks meant for Polish addresses apply. The missing-part checks pass
 * through BrakDoZgloszenia, so the conditions that silence them stand in one place. Registration
 * during InitializeChilds is matched by removal in BeforeDestruction.
 */
#include "calc/y2022/formset/address_groups.h"

#include "calc/framework/global_settings.h"
#include "calc/framework/identifier_checks.h"
#include "calc/y2022/formset/form_set.h"
#include "calc/y2022/formset/kogo_data_bases.h"

namespace Ex2022::UPITClasses {

void TAdres::InitializeChilds() {
    TFormNode::InitializeChilds();
    Wojewodztwo = CreateObj<TWojewodztwo>(this, QStringLiteral("Województwo"));
    Powiat = CreateObj<TPowiat>(this, QStringLiteral("Powiat"));
    Gmina = CreateObj<TGmina>(this, QStringLiteral("Gmina"));
    Ulica = CreateObj<TUlica>(this, QStringLiteral("Ulica"));
    NrDomu = CreateObj<TNrDomu>(this, QStringLiteral("Nr domu"));
    NrLokalu = CreateObj<TNrLokalu>(this, QStringLiteral("Nr lokalu"));
    Miejscowosc = CreateObj<TMiejscowosc>(this, QStringLiteral("Miejscowość"));
    KodPocztowy = CreateObj<TKodPocztowy>(this, QStringLiteral("Kod pocztowy"));
    Poczta = CreateObj<TPoczta>(this, QStringLiteral("Poczta"));
    AdresZamieszMalzonkTakiSamJakPodatn = CreateObj<TAdresZamieszMalzonkTakiSamJakPodatn>(
        this,
        QStringLiteral("Aktualny adres zamieszkania małżonka jest taki sam jak podatnika, więc nie chcę "
                       "wykazywać go jeszcze raz."));
    // The answer is stored so that BeforeDestruction removes boxes only if they were entered here.
    FZarejestrowano = RejestrujCzesci();
    if (FZarejestrowano)
        for (TFormNode* part : Czesci())
            ZarejestrujPoleAdresowe(part);
}

bool TAdres::RejestrujCzesci() {
    // The class is named as text, so renaming it means changing this string too; the compiler will
    // not notice a mismatch.
    return !MaKlase(this, QStringLiteral("TZAP3_AdresDoDoreczen"));
}

QList<TFormNode*> TAdres::Czesci() const {
    return {Wojewodztwo, Powiat,      Gmina,       Ulica,  NrDomu,
            NrLokalu,    Miejscowosc, KodPocztowy, Poczta, AdresZamieszMalzonkTakiSamJakPodatn};
}

// The parts leave the address list before the base class goes on with the teardown.
void TAdres::BeforeDestruction() {
    if (FZarejestrowano)
        for (TFormNode* part : Czesci())
            WyrejestrujPoleAdresowe(this, part);
    TFormNode::BeforeDestruction();
}

// True when an empty part should be reported. Besides the message settings, pWyjatekPITRB lets
// PITRBSkreslony silence the report.
bool TAdres::BrakDoZgloszenia(TPoleFormularza* pPart, bool pWyjatekPITRB) {
    if (!pPart->GetEmpty() || !TrybWszystkichBledow(this) || !KomunikatyIdentyfikacyjne(this)) return false;
    if (pWyjatekPITRB && PITRBSkreslony(this)) return false;
    // The spouse's address boxes of the taxpayer's return are the taxpayer's address while the option says
    // so.
    TZestawFormularzy* set = ZestawWezla(this);
    // With no form set there is no spouse option to consult, so the missing part is reported.
    return !(set && set->CzescAdresuMalzonkaJakPodatnika(pPart));
}

void TAdres::CheckMiejscowosc() {
    if (BrakDoZgloszenia(Miejscowosc))
        Miejscowosc->AddErr(errLow, Komunikat(QStringLiteral("Nie podano miejscowości.")));
}

void TAdres::CheckNrDomu() {
    if (BrakDoZgloszenia(NrDomu))
        NrDomu->AddErr(errLow, Komunikat(QStringLiteral("Nie podano numeru domu.")));
}

void TAdres::CheckKodPocztowy() {
    if (BrakDoZgloszenia(KodPocztowy))
        KodPocztowy->AddErr(errLow, Komunikat(QStringLiteral("Nie podano kodu pocztowego.")));
}

void TAdres::CheckWojewodztwo() {
    // The province, like the county, commune and post office, is asked for only at a Polish
    // address; town, house number and postal code are asked for in any country.
    if (Polska() && BrakDoZgloszenia(Wojewodztwo))
        Wojewodztwo->AddErr(errLow, Komunikat(QStringLiteral("Nie podano województwa.")));
}

void TAdres::CheckPowiat() {
    if (Polska() && BrakDoZgloszenia(Powiat))
        Powiat->AddErr(errLow, Komunikat(QStringLiteral("Nie podano powiatu.")));
}

void TAdres::CheckGmina() {
    if (Polska() && BrakDoZgloszenia(Gmina))
        Gmina->AddErr(errLow, Komunikat(QStringLiteral("Nie podano gminy.")));
}

void TAdres::CheckPoczta() {
    // Passing false leaves out the PITRBSkreslony exception, so a missing post office is still
    // reported where the other parts stay silent.
    if (Polska() && BrakDoZgloszenia(Poczta, false))
        Poczta->AddErr(errLow, Komunikat(QStringLiteral("Nie podano poczty.")));
}

// ---------------------------------------------------------------- with country

void TAdresZKrajem::InitializeChilds() {
    // The country box is created ahead of the other parts but registered after them, because
    // FZarejestrowano is set only by the base call.
    Kraj = CreateObj<TKraj>(this, QStringLiteral("Kraj"));
    TAdres::InitializeChilds();
    if (FZarejestrowano) ZarejestrujPoleAdresowe(Kraj);
}

void TAdresZKrajem::BeforeDestruction() {
    if (FZarejestrowano) WyrejestrujPoleAdresowe(this, Kraj);
    TAdres::BeforeDestruction();
}

QString TAdresZKrajem::KrajTekst() {
    // The test covers calls made before the country box exists.
    return Kraj ? Kraj->GetValue() : QString();
}

QList<TPoleFormularza*> TAdresZKrajem::DziesiecCzesci() const {
    return {Kraj, Wojewodztwo, Powiat, Gmina, Ulica, NrDomu, NrLokalu, Miejscowosc, KodPocztowy, Poczta};
}

void TAdresZKrajem::CheckKraj() {
    if (BrakDoZgloszenia(Kraj)) Kraj->AddErr(errLow, Komunikat(QStringLiteral("Nie podano kraju.")));
}

void TAdresZKrajem::CheckKodPocztowy() {
    TAdres::CheckKodPocztowy();
    // Only a filled box gets this far, so a code is reported either as missing or as malformed,
    // not both. The leading "::" selects the global format check; without it the name would mean
    // this method, which takes no argument.
    if (TrybWszystkichBledow(this) && Polska() && !KodPocztowy->GetEmpty() &&
        !::CheckKodPocztowy(KodPocztowy->GetValue()) && !PITRBSkreslony(this))
        KodPocztowy->AddErr(errMid, Komunikat(QStringLiteral("Wpisano niepoprawny kod pocztowy.")));
}

} // namespace Ex2022::UPITClasses
