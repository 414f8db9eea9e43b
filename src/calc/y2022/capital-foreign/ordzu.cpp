/*
 * Builds the ORD-ZU annex and calculates and checks the boxes of its two person sections. A
 * section box first asks its section whether it is in use, which depends on the person and on the
 * main return; the synchronised boxes follow the person's data only then. The identifier box also
 * drives the two crossing-out boxes, and the birth date box reads the identifier and the REGON of
 * its own section. Messages about missing data appear in check-all mode, while a wrong identifier
 * or REGON is reported in any mode.
 */
#include "calc/y2022/capital-foreign/ordzu.h"
#include "calc/y2022/capital-foreign/capital_foreign_registration.h"

#include "calc/framework/form_registry.h"
#include "calc/framework/global_settings.h"
#include "calc/framework/identifier_checks.h"
#include "calc/y2022/formset/form_set.h"
#include "calc/y2022/formset/identification_boxes.h"
#include "calc/y2022/formset/identification_context.h"
#include "calc/y2022/formset/later_forms.h"
#include "calc/y2022/formset/shared_routines.h"

using Ex2022::Komunikat;

namespace ordzu_cpp {

using Ex2022::Komunikat;

// Looks at the main return the annex hangs on, not at the annex. The first class that matches ends
// the search.
bool ZeznanieKlasy(const TFormNode* pNode, std::initializer_list<const char*> pKlasy) {
    TFormularz* z = FormularzGlownyZalacznika(pNode);
    for (const char* k : pKlasy)
        if (Ex2022::MaKlase(z, QLatin1String(k))) return true;
    return false;
}

// A natural person's return, for the date and name messages.
bool ZeznanieOsobyFizycznej(const TFormNode* pNode, bool pZRBiCSR) {
    if (ZeznanieKlasy(pNode, {"TPIT28", "TPIT36L", "TPITSkala", "TPIT38", "TPIT39", "TPITCFC", "TPIT16A"}))
        return true;
    // These three returns count only when the caller asks for them: the date check passes true,
    // the name messages pass false and so use the general wording there.
    return pZRBiCSR && ZeznanieKlasy(pNode, {"TPITRB", "TPITCSR", "TDSF1"});
}

TORDZU_Podmiot* Sekcja(const TFormNode* pBox) {
    return pBox->GetContextClass<TORDZU_Podmiot>();
}

bool WUzyciu(const TFormNode* pBox) {
    // A box that is not inside a section has nothing to ask and counts as out of use.
    TORDZU_Podmiot* s = Sekcja(pBox);
    return s && s->WUzyciu();
}

bool SprawdzWszystko(const TFormNode* pBox) {
    return Ex2022::TrybWszystkichBledow(pBox);
}

// The filled box of a section out of use (check-all mode).
void Zbedny(TPoleFormularza* pBox) {
    // The value is reported but not cleared, so what the user typed survives if the section comes
    // into use again.
    if (SprawdzWszystko(pBox) && NiePuste(pBox))
        pBox->AddErr(
            errLow,
            Komunikat(QStringLiteral("Zbędnie wypełniono poz. %s - formularza nie załączono do wspólnego "
                                     "zeznania małżonków.")),
            {pBox->NumerPola()});
}

// Step 1 of the synchronised boxes: in use they follow the person's data, out of use they keep their own
// and must stay empty. Answers whether the section is in use.
bool PrzelaczIZbedny(TPoleFormularza* pBox) {
    const bool wUzyciu = WUzyciu(pBox);
    // Set in both directions on each calculation, so that a change of joint taxation on the return
    // attaches or detaches the box at its next pass.
    pBox->SetSynchronization(wUzyciu);
    if (!wUzyciu) Zbedny(pBox);
    return wUzyciu;
}

void BladMid(TPoleFormularza* pBox, const QString& pTekst, const QVariantList& pArgs = {}) {
    pBox->AddErr(errMid, Komunikat(pTekst), pArgs);
}

// The REGON message: on a DSF-1 it names the return, on every other form "formularzy PIT".
void DataIREGON(TORDZU_DataUrodzenia* pBox) {
    TFormularz* z = FormularzGlownyZalacznika(pBox);
    const QString gdzie =
        Ex2022::MaKlase(z, QStringLiteral("TDSF1")) ? z->GetCaption() : QStringLiteral("formularzy PIT");
    pBox->AddErr(
        Komunikat(
            TUserMsgWeight::Low, true,
            QStringLiteral("Podano jednocześnie datę urodzenia i REGON. W przypadku ORD-ZU załączanego do "
                           "%s nie podaje się numeru REGON (e-wysyłka nie przyjmuje numeru REGON).")),
        {gdzie});
}

QString Kontekst(TFormNode* pBox) {
    // The context comes from the person of the node, not from the section's position, because the
    // first section may describe either spouse.
    return Ex2022::KontekstOsoby(Ex2022::OsobaWezla(pBox));
}

void BrakNazwy(TPoleFormularza* pBox, const QString& pOsoby, const QString& pOgolny) {
    if (!SprawdzWszystko(pBox) || !pBox->GetEmpty()) return;
    // The wording for a person needs both a natural person's return and identification messages
    // switched on. If either is missing, the general text is used, so an empty name is reported in
    // both cases.
    const bool osoba = ZeznanieOsobyFizycznej(pBox, false) && Ex2022::KomunikatyIdentyfikacyjne(pBox);
    pBox->AddErr(errLow, Komunikat(osoba ? pOsoby : pOgolny));
}

} // namespace ordzu_cpp

// ---------------------------------------------------------------- sections

bool TORDZU_Podmiot::WUzyciu() {
    // The filer's section answers at once. For the other one the main return must implement
    // IPITSkala; on any other return the cast gives null and the spouse's section stays out of
    // use, whatever it holds.
    if (PodatnikOnForm()) return true;
    auto* skala = dynamic_cast<IPITSkala*>(FormularzGlownyZalacznika(this));
    return skala && skala->OpodatkowanieZMalzonkiem();
}

QString TORDZU_Podmiot::LiniaPodmiotu() {
    // The separators are fixed, so empty boxes still leave their spaces: three empty boxes give a
    // line of two spaces, not an empty string.
    return ORDZU_NumerID->GetValue() + QLatin1Char(' ') + ORDZU_NazwaPelnaNazwisko->GetValue() +
           QLatin1Char(' ') + ORDZU_NazwaSkrocPierwszeImie->GetValue();
}

void TORDZU_Podmiot::InitializeChilds() {
    TFormulKogoData::InitializeChilds();
    ORDZU_NumerID = CreateObj<TORDZU_NumerID>(
        this, QStringLiteral("Identyfikator podatkowy NIP / numer PESEL podmiotu"), true);
    ORDZU_SkreslenieNIP = CreateObj<TORDZU_SkreslenieNIP>(this, QStringLiteral("NIP"), true);
    ORDZU_SkresleniePESEL = CreateObj<TORDZU_SkresleniePESEL>(this, QStringLiteral("numer PESEL"), true);
    ORDZU_NazwaPelnaNazwisko =
        CreateObj<TORDZU_NazwaPelnaNazwisko>(this, QStringLiteral("Nazwa pełna * / Nazwisko **"), true);
    ORDZU_NazwaSkrocPierwszeImie = CreateObj<TORDZU_NazwaSkrocPierwszeImie>(
        this, QStringLiteral("Nazwa skrócona * / Pierwsze imię **"), true);
    ORDZU_DataUrodzenia = CreateObj<TORDZU_DataUrodzenia>(this, QStringLiteral("Data urodzenia **"), true);
    ORDZU_REGON = CreateObj<TORDZU_REGON>(this, QStringLiteral("REGON *"), true);
}

void TORDZU_Podmioty::InitializeChilds() {
    TFormulKogoData::InitializeChilds();
    // The filer may be either spouse. When the annex belongs to kdMal, slot kdPod holds the
    // section for kdMal and slot kdMal the one for kdPod, so the array index means position and
    // not person.
    const TKogoDane p = GetKogoDane();
    FPodmiot[kdPod] = CreateObj<TORDZU_Podmiot>(this, p == kdPod ? kdPod : kdMal, true,
                                                QStringLiteral("Dane podatnika"), true);
    FPodmiot[kdMal] = CreateObj<TORDZU_Podmiot>(this, p == kdPod ? kdMal : kdPod, false,
                                                QStringLiteral("Dane małżonka"), true);
}

TORDZU_Podmiot* TORDZU_Podmioty::GetPodmiotByIndex(TKogoDane KogoDane) const {
    // Only these two slots are ever filled; the test keeps other values from being used as an
    // index.
    return (KogoDane == kdPod || KogoDane == kdMal) ? FPodmiot[KogoDane] : nullptr;
}

TORDZU_Podmiot* TORDZU_Podmioty::PodmiotByKogoData(TKogoDane pKogoDane) const {
    // Only the first section is compared. With kdMal as the filer, asking for kdPod therefore
    // returns the second section, and so does a value that fits neither person.
    return FPodmiot[kdPod]->GetKogoDane() == pKogoDane ? FPodmiot[kdPod] : FPodmiot[kdMal];
}

// ---------------------------------------------------------------- synchronisation keys

QString TORDZU_NumerID::SynchroTypes() {
    // The key tells which kind of data the box shares, and GetContextData tells whose. Both are
    // needed to tie the box to the right person's identification data.
    return Ex2022::UPITClasses::kTypNrIdent;
}
QString TORDZU_NazwaPelnaNazwisko::SynchroTypes() {
    return Ex2022::UPITClasses::kTypNazwisko;
}
QString TORDZU_NazwaSkrocPierwszeImie::SynchroTypes() {
    return Ex2022::UPITClasses::kTypPierwszeImie;
}
QString TORDZU_DataUrodzenia::SynchroTypes() {
    return Ex2022::UPITClasses::kTypDataUrodzenia;
}

QString TORDZU_NumerID::GetContextData() {
    return ordzu_cpp::Kontekst(this);
}
QString TORDZU_NazwaPelnaNazwisko::GetContextData() {
    return ordzu_cpp::Kontekst(this);
}
QString TORDZU_NazwaSkrocPierwszeImie::GetContextData() {
    return ordzu_cpp::Kontekst(this);
}
QString TORDZU_DataUrodzenia::GetContextData() {
    return ordzu_cpp::Kontekst(this);
}

// ---------------------------------------------------------------- identifier

void TORDZU_NumerID::DoCalculate() {
    TPFTekst::DoCalculate();
    // An unused section ends here, so its crossings-out are left as they stand and are judged by
    // their own boxes.
    if (!ordzu_cpp::PrzelaczIZbedny(this)) return;
    TORDZU_Podmiot* s = ordzu_cpp::Sekcja(this);
    TPFLogiczne* skrNIP = s->ORDZU_SkreslenieNIP;
    TPFLogiczne* skrPESEL = s->ORDZU_SkresleniePESEL;
    const QString id = GetValue();
    const bool pusty = GetEmpty();
    // Crossings-out follow the identifier. Without one the PESEL's goes first and then, once it is gone, the
    // NIP's, in the same pass: two passes would leave the window and the file opened anew apart.
    if (pusty) {
        if (skrPESEL->GetValue()) skrPESEL->SetValue(false);
        if (!skrPESEL->GetValue()) skrNIP->SetValue(false);
    } else if (IsNIPFormat(id)) {
        // The label that does not apply gets crossed out: a NIP crosses out "numer PESEL" and
        // clears "NIP". A text in neither format changes nothing, and the user's own crossings-out
        // then choose the message below.
        skrPESEL->SetValue(true);
        skrNIP->SetValue(false);
    } else if (IsElevenDigitNumber(id)) {
        skrNIP->SetValue(true);
        skrPESEL->SetValue(false);
    }
    if (pusty) {
        if (ordzu_cpp::SprawdzWszystko(this) && Ex2022::KomunikatyIdentyfikacyjne(this))
            AddErr(errLow, ordzu_cpp::Komunikat(
                               QStringLiteral("Nie podano identyfikatora podatkowego NIP / numer PESEL.")));
        return;
    }
    // Read back from the boxes instead of assumed from the steps above: the messages about a
    // crossed-out label can arise only when a box did not take the value set there.
    const bool nip = skrNIP->GetValue();
    const bool pesel = skrPESEL->GetValue();
    const QString zlyNIP = QStringLiteral("Wpisano błędny NIP.");
    const QString zlyPESEL = QStringLiteral("Wpisano błędny numer PESEL.");
    if (IsNIPFormat(id)) {
        // A contradictory crossing-out is reported in place of the check digit error, so one
        // identifier gives one message per pass.
        if (nip)
            ordzu_cpp::BladMid(this,
                               QStringLiteral("Przekreślono napis \"NIP\", mimo że w poz. %s wpisano NIP."),
                               {NumerPola()});
        else if (!CheckNIP(id))
            ordzu_cpp::BladMid(this, zlyNIP);
    } else if (IsElevenDigitNumber(id)) {
        if (pesel)
            ordzu_cpp::BladMid(
                this,
                QStringLiteral("Przekreślono napis \"numer PESEL\", mimo że w poz. %s wpisano numer PESEL."),
                {NumerPola()});
        else if (!CheckPESEL(id))
            ordzu_cpp::BladMid(this, zlyPESEL);
    } else if (!nip && !pesel) {
        ordzu_cpp::BladMid(
            this, QStringLiteral(
                      "Wpisany identyfikator podatkowy nie został rozpoznany jako NIP lub numer PESEL."));
    } else if (nip && pesel) {
        ordzu_cpp::BladMid(
            this,
            QStringLiteral("Wpisano identyfikator podatkowy oraz skreślono jednocześnie \"NIP\" i \"numer "
                           "PESEL\"."));
    } else {
        // Exactly one label is crossed out here, and the other shows what the user meant: with
        // "NIP" crossed out the text is judged as a PESEL number, otherwise as a NIP.
        ordzu_cpp::BladMid(this, nip ? zlyPESEL : zlyNIP);
    }
}

void TORDZU_SkreslenieNIP::DoCalculate() {
    TPFLogiczne::DoCalculate();
    // This box has no synchronisation to switch. In use, its value is set by the identifier box,
    // so only the unused case is left to handle.
    if (!ordzu_cpp::WUzyciu(this)) ordzu_cpp::Zbedny(this);
}

void TORDZU_SkresleniePESEL::DoCalculate() {
    TPFLogiczne::DoCalculate();
    if (!ordzu_cpp::WUzyciu(this)) ordzu_cpp::Zbedny(this);
}

// ---------------------------------------------------------------- names

void TORDZU_NazwaPelnaNazwisko::DoCalculate() {
    TPFTekst3500::DoCalculate();
    // The missing name is looked for only in a section in use, as an unused one is expected to be
    // empty.
    if (ordzu_cpp::PrzelaczIZbedny(this))
        ordzu_cpp::BrakNazwy(this, QStringLiteral("Nie podano nazwiska."),
                             QStringLiteral("Nie podano nazwy pełnej lub nazwiska."));
}

void TORDZU_NazwaSkrocPierwszeImie::DoCalculate() {
    TPFTekst3500::DoCalculate();
    if (ordzu_cpp::PrzelaczIZbedny(this))
        ordzu_cpp::BrakNazwy(this, QStringLiteral("Nie podano pierwszego imienia."),
                             QStringLiteral("Nie podano nazwy skróconej lub pierwszego imienia."));
}

// ---------------------------------------------------------------- date of birth

void TORDZU_DataUrodzenia::DoCalculate() {
    TPFData::DoCalculate();
    if (!ordzu_cpp::PrzelaczIZbedny(this)) return;
    TORDZU_Podmiot* s = ordzu_cpp::Sekcja(this);
    const QString id = s->ORDZU_NumerID->GetValue();
    // Only a valid PESEL number fills or contradicts the date; a NIP or a mistyped number leaves
    // it alone.
    if (CheckPESEL(id)) {
        // The date is coded in the first six digits: 850214 stands for 14 February 1985, and
        // 022703 for 3 July 2002, because months of the years 2000-2099 are stored with 20 added.
        const QDate zPESEL = PESELToDate(id);
        if (GetEmpty()) {
            // A box the user has just emptied (or typed a text into that could not be read) stays so, as
            // the returns' dates of birth do: read back, it is the user's.
            if (zPESEL.isValid() && !ShortLock()) {
                SetDate(zPESEL);
                // From now on the date stays like a typed one.
                SetIsResultField(false);
            }
        } else if (ordzu_cpp::SprawdzWszystko(this) && GetDate() != zPESEL) {
            // A date filled in by the branch above is not compared in the same pass; from the next
            // pass on it is treated like any other.
            AddErr(errLow,
                   ordzu_cpp::Komunikat(
                       QStringLiteral("Data urodzenia i numer PESEL podany w poz. %s są niezgodne."),
                       QStringLiteral("Data urodzenia i numer PESEL są niezgodne.")),
                   {s->ORDZU_NumerID->NumerPola()});
        }
    }
    // The date is filled from the PESEL number in every mode; what follows only raises messages.
    if (!ordzu_cpp::SprawdzWszystko(this)) return;
    // Emptiness is read anew because the date may just have been filled in: a section with only a
    // valid PESEL number does not complain about a missing date.
    const bool data = !GetEmpty();
    const bool regon = NiePuste(s->ORDZU_REGON);
    // A natural person must give the date and no REGON. On other returns one of the two is enough,
    // but giving both is reported.
    if (ordzu_cpp::ZeznanieOsobyFizycznej(this, true)) {
        if (!data) {
            if (Ex2022::KomunikatyIdentyfikacyjne(this))
                AddErr(errLow, ordzu_cpp::Komunikat(QStringLiteral("Nie podano daty urodzenia.")));
            // The return does not depend on whether the message was shown, because the year test
            // below needs a date.
            return;
        }
        // 31 December 2022 still passes; 1 January 2023 is the first date reported.
        if (GetDate().year() > 2022)
            AddErr(Komunikat(
                TUserMsgWeight::Mid, false,
                QStringLiteral("Wpisano rok urodzenia późniejszy od roku podatkowego, za który składany jest "
                               "formularz.")));
        if (regon) ordzu_cpp::DataIREGON(this);
        return;
    }
    if (!data && !regon)
        AddErr(errLow, ordzu_cpp::Komunikat(QStringLiteral("Nie podano daty urodzenia lub REGON.")));
    else if (data && regon)
        ordzu_cpp::DataIREGON(this);
}

void TORDZU_REGON::DoCalculate() {
    TPFTekst3500::DoCalculate();
    // REGON has no synchronisation key, so the box asks only whether the section is in use.
    if (!ordzu_cpp::WUzyciu(this)) {
        ordzu_cpp::Zbedny(this);
        return;
    }
    // An empty REGON is no error here; the birth date box decides whether it is missed.
    if (!GetEmpty() && !CheckREGON(GetValue()))
        ordzu_cpp::BladMid(this, QStringLiteral("Wpisano błędny REGON."));
}

void TORDZU_UzasadnPrzyczynZlozeniaKorekty::DoCheckErrors() {
    TPFTekst3500::DoCheckErrors();
    // No section is asked here, because the reasons belong to the annex as a whole and are needed
    // whoever files it.
    if (ordzu_cpp::SprawdzWszystko(this) && GetEmpty())
        AddErr(errLow, ordzu_cpp::Komunikat(
                           QStringLiteral("Nie podano treści uzasadnienia przyczyn złożenia korekty.")));
}

// ---------------------------------------------------------------- the annex and its list

void TORDZU::InitializeChilds() {
    TZalacznikKogoData::InitializeChilds();
    SetCaption(QStringLiteral("ORD-ZU"));
    SetVersion(QStringLiteral("2"));
    NrDokumentu = CreateObj<TPFTekst>(this, QStringLiteral("Nr dokumentu"), true);
    ORDZU_Podmioty = CreateObj<TORDZU_Podmioty>(this, QString(), true);
    ORDZU_UzasadnPrzyczynZlozeniaKorekty =
        CreateObj<TORDZU_UzasadnPrzyczynZlozeniaKorekty>(this, QStringLiteral("Treść uzasadnienia"), true);
    IdDaneDoStopk = CreateObj<Ex2022::UPITClasses::TIdDaneDoStopk>(this, QString(), true);
}

void RejestrujKlasyORDZU() {
    RegisterFormClass<TORDZU>(QStringLiteral("TORDZU"));
}
