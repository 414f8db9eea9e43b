/*
 * Builds and checks the refund account boxes and the large-family card boxes of the scale-rate
 * return. Each check first finds its return through KontekstowyFormularzWezla, gives up without
 * one, and reads the neighbouring boxes through it. The checks for the reporting person, the
 * holder and the IBAN treat entries in the other boxes as the sign that an account was meant, so a
 * wholly blank account gets no finding from them. Missing-data findings wait for the check-all
 * setting, while the spouse rules and the IBAN checksum run without it. The holder box alone
 * calculates a value, taken from the identification data.
 */
#include "calc/y2022/pit36-37/road_ident_account.h"
#include "calc/y2022/pit36-37/skala_bases.h"

#include "calc/framework/global_settings.h"
#include "calc/framework/identifier_checks.h"
#include "calc/y2022/formset/identification_context.h"
#include "calc/y2022/formset/shared_routines.h"
#include "calc/y2022/pit36-37/pit_skala.h"
#include "calc/y2022/pit36-37/skala_kind.h"
#include "calc/y2022/pit36-37/skala_sections.h"
#include "calc/y2022/pit36-37/taxbase_common.h"

using Ex2022::Komunikat;

namespace road_ident_account_cpp {

bool SprawdzWszystko(TFormNode* pNode) {
    return pNode->GlobalSettings()->CheckAllErrors();
}

// One of the two amounts above Currency() is enough. Without the KwDoZaplaty section the answer is
// false, which silences the findings that depend on a refund.
bool ZwrotNalezny(TPITSkala* r) {
    return r->KwDoZaplaty && (WartoscNiePustego(r->KwDoZaplaty->PIT36PIT37_Nadplata) > Currency() ||
                              WartoscNiePustego(r->KwDoZaplaty->PIT36PIT37_LacznaKwZwrotu) > Currency());
}

// Counts only joint taxation with a living spouse; the option for a deceased spouse gives false
// here, unlike IcWspolnie in the identification checks, which accepts both.
bool WspolnieZZyjacym(TPITSkala* r) {
    return r->PIT36PIT37_SposOpodatkowania &&
           r->PIT36PIT37_SposOpodatkowania->OpodatkowWspolnieZMalzonkiemZyjacym->GetValue();
}

// Null when the account section is absent. Callers hand the result straight to NiePuste, which
// therefore receives the null in that case.
TPIT36PIT37_NumerIBAN* Iban(TPITSkala* r) {
    return r->PIT36PIT37_PelnyNumerRach ? r->PIT36PIT37_PelnyNumerRach->PIT36PIT37_NumerIBAN : nullptr;
}
TPIT36PIT37_KodSWIFT* Swift(TPITSkala* r) {
    return r->PIT36PIT37_PelnyNumerRach ? r->PIT36PIT37_PelnyNumerRach->PIT36PIT37_KodSWIFT : nullptr;
}
bool ZglaszajacyWybrany(TPITSkala* r) {
    auto* o = r->PIT36PIT37_OsobaZglaszajacaRachunek;
    return o && (o->PIT36PIT37_PodatnikZglaszajRachunek->GetValue() ||
                 o->PIT36PIT37_MalzonekZglaszajRachunek->GetValue());
}

// The comparison ignores case but is otherwise exact: "Polska" and "polska" match, and an empty
// text does not.
bool Polska(const QString& pKraj) {
    return pKraj.toUpper() == QStringLiteral("POLSKA");
}
// A blank country counts as domestic, not foreign. So "" and "Polska" give false and "Niemcy"
// gives true; the IBAN checksum relies on this to run when no country was entered.
bool Zagraniczny(TPITSkala* r) {
    const QString k =
        r->PIT36PIT37_KrajSiedzibyBankuOddz ? r->PIT36PIT37_KrajSiedzibyBankuOddz->GetValue() : QString();
    return !k.isEmpty() && !Polska(k);
}

} // namespace road_ident_account_cpp

using namespace road_ident_account_cpp;

QString PosiadaczZImion(bool pPodatnik, bool pMalzonek, const QString& i1, const QString& n1,
                        const QString& i2, const QString& n2) {
    QString t;
    // Appends to the shared t, so the second person continues the text the first one began.
    auto osoba = [&t](const QString& imie, const QString& nazwisko) {
        t += imie;
        if (!t.isEmpty()) t += u' ';
        t += nazwisko;
    };
    if (pPodatnik) osoba(i1, n1);
    // The separator needs both options and some text from the first person, so a lone spouse never
    // starts with a comma. Jan Kowalski and Anna Kowalska with both options give "Jan Kowalski,
    // Anna Kowalska"; with the spouse option alone, "Anna Kowalska".
    if (pPodatnik && pMalzonek && !t.isEmpty()) t += QStringLiteral(", ");
    if (pMalzonek) osoba(i2, n2);
    return t;
}

// ---------------------------------------------------------------- who reports the account

void TPIT36PIT37_OsobaZglaszajacaRachunek::InitializeChilds() {
    TFormNode::InitializeChilds();
    PIT36PIT37_PodatnikZglaszajRachunek =
        CreateObj<TPIT36PIT37_PodatnikZglaszajRachunek>(this, QStringLiteral("Podatnik"));
    PIT36PIT37_MalzonekZglaszajRachunek =
        CreateObj<TPIT36PIT37_MalzonekZglaszajRachunek>(this, QStringLiteral("Małżonek"));
}

void TPIT36PIT37_OsobaZglaszajacaRachunek::DoCheckErrors() {
    TFormNode::DoCheckErrors();
    TPITSkala* r = KontekstowyFormularzWezla(this);
    if (!r || r->GetSTypeFormul()) return;
    // Any single filled account box counts as the start of an account entry, whoever it belongs
    // to.
    const bool dane =
        NiePuste(r->PIT36PIT37_PosiadaczRachunku) || NiePuste(r->PIT36PIT37_KrajSiedzibyBankuOddz) ||
        NiePuste(r->PIT36PIT37_WalutaProwadzonRachun) || NiePuste(Iban(r)) || NiePuste(Swift(r));
    if (ZwrotNalezny(r) && dane && !ZglaszajacyWybrany(r)) {
        if (SprawdzWszystko(this))
            PIT36PIT37_PodatnikZglaszajRachunek->AddErr(
                errLow, Komunikat(TUserMsgWeight::Low, true,
                                  QStringLiteral("Nie określono osoby zgłaszającej rachunek.")));
        // Leaves even when check-all is off and nothing was added. The spouse rule below loses
        // nothing by it, because neither box is ticked on this path.
        return;
    }
    // An account held by the spouse alone is tied to joint taxation with a living spouse. This
    // runs without check-all and does not ask whether a refund is due.
    if (PIT36PIT37_MalzonekZglaszajRachunek->GetValue() && !WspolnieZZyjacym(r))
        PIT36PIT37_MalzonekZglaszajRachunek->AddErr(
            errMid,
            Komunikat(TUserMsgWeight::Mid, false,
                      QStringLiteral(
                          "Wskazanie rachunku, którego posiadaczem (współposiadaczem) nie jest podatnik, a "
                          "jest nim małżonek, jest możliwe jedynie w przypadku wybrania jako sposób "
                          "rozliczenia podatku \"wspólnie z małżonkiem, zgodnie z wnioskiem, o którym "
                          "mowa w art. 6 ust. 2 ustawy\" - popraw dane.")));
}

// ---------------------------------------------------------------- holder

void TPIT36PIT37_ppPosiadaczRachunkuPrzepisz::InitializeChilds() {
    TPFEnum::InitializeChilds();
    PIT36PIT37_ppPosiadaczRachunkuPodatnikPrzepisz =
        AddEnum<TPIT36PIT37_ppPosiadaczRachunkuPodatnikPrzepisz>();
    PIT36PIT37_ppPosiadaczRachunkuPodatnikPrzepisz->SetCaption(QStringLiteral("podatnika"));
    PIT36PIT37_ppPosiadaczRachunkuMalzonekPrzepisz =
        AddEnum<TPIT36PIT37_ppPosiadaczRachunkuMalzonekPrzepisz>();
    PIT36PIT37_ppPosiadaczRachunkuMalzonekPrzepisz->SetCaption(QStringLiteral("małżonka"));
}

void TPIT36PIT37_PosiadaczRachunku::InitializeChilds() {
    TPFTekst::InitializeChilds();
    PIT36PIT37_ppPosiadaczRachunkuPrzepisz = CreateObj<TPIT36PIT37_ppPosiadaczRachunkuPrzepisz>(this);
}

// Copies the names chosen by the two options into the box. Both options may be set together, and
// the taxpayer then comes first.
void TPIT36PIT37_PosiadaczRachunku::DoCalculate() {
    TPFTekst::DoCalculate();
    TPITSkala* r = KontekstowyFormularzWezla(this);
    if (!r || r->GetSTypeFormul() || !r->DaneIdentyfikacyjneOsobyFizycznej) return;
    const bool pod =
        PIT36PIT37_ppPosiadaczRachunkuPrzepisz->PIT36PIT37_ppPosiadaczRachunkuPodatnikPrzepisz->GetValue();
    const bool mal =
        PIT36PIT37_ppPosiadaczRachunkuPrzepisz->PIT36PIT37_ppPosiadaczRachunkuMalzonekPrzepisz->GetValue();
    // With no copy option the box belongs to the user: the text stays as it is and only the
    // result-field mark is taken off.
    if (!pod && !mal) {
        SetIsResultField(false);
        return;
    }
    // Both persons are read even when one option is set, so a node is needed for kdMal as well as
    // kdPod. PosiadaczZImion then picks the names by the options.
    auto* d1 = r->DaneIdentyfikacyjneOsobyFizycznej->GetDaneIdentyfikacyjne(kdPod);
    auto* d2 = r->DaneIdentyfikacyjneOsobyFizycznej->GetDaneIdentyfikacyjne(kdMal);
    const QString t = PosiadaczZImion(pod, mal, d1->PierwszeImie->GetValue(), d1->Nazwisko->GetValue(),
                                      d2->PierwszeImie->GetValue(), d2->Nazwisko->GetValue());
    // Blank identification data must not wipe a holder that is already in the box.
    if (!t.isEmpty()) SetValue(t);
}

void TPIT36PIT37_PosiadaczRachunku::DoCheckErrors() {
    TPFTekst::DoCheckErrors();
    TPITSkala* r = KontekstowyFormularzWezla(this);
    if (!r || !SprawdzWszystko(this) || r->GetSTypeFormul() || !ZwrotNalezny(r) || !GetEmpty()) return;
    // The holder is missed only when something else about the account was given. A refund with no
    // account details at all passes here.
    if (ZglaszajacyWybrany(r) || NiePuste(r->PIT36PIT37_KrajSiedzibyBankuOddz) ||
        NiePuste(r->PIT36PIT37_WalutaProwadzonRachun) || NiePuste(Swift(r)) || NiePuste(Iban(r)))
        AddErr(errLow,
               Komunikat(TUserMsgWeight::Low, true, QStringLiteral("Nie podano posiadacza rachunku.")));
}

// ---------------------------------------------------------------- bank country, SWIFT, IBAN

void TPIT36PIT37_KrajSiedzibyBankuOddz::DoCheckErrors() {
    TPFTekst::DoCheckErrors();
    TPITSkala* r = KontekstowyFormularzWezla(this);
    if (!r || !SprawdzWszystko(this)) return;
    // The box is meant for foreign accounts, so naming Poland is itself the finding. A blank box
    // is the normal state for a domestic account.
    if (!r->GetSTypeFormul() && Polska(GetValue()))
        AddErr(errLow,
               Komunikat(
                   TUserMsgWeight::Low, true,
                   QStringLiteral("Kraj siedziby banku (oddziału) uzupełnić wyłącznie, gdy wskazano rachunek "
                                  "zagraniczny.")));
    // A SWIFT code implies a foreign account, so the country must go with it. Unlike the test
    // above, this one does not depend on GetSTypeFormul().
    if (NiePuste(Swift(r)) && GetEmpty())
        AddErr(errLow,
               Komunikat(
                   TUserMsgWeight::Low, true,
                   QStringLiteral("Nie podano kraju siedziby banku (oddziału) pomimo podania kodu SWIFT (dla "
                                  "rachunku zagranicznego).")));
}

void TPIT36PIT37_KodSWIFT::DoCheckErrors() {
    TPFTekst::DoCheckErrors();
    TPITSkala* r = KontekstowyFormularzWezla(this);
    // Zagraniczny needs a filled country other than Poland, so a code entered without a country is
    // not measured here; the country box reports that case.
    if (!r || !SprawdzWszystko(this) || r->GetSTypeFormul() || !Zagraniczny(r)) return;
    // Outer spaces do not count towards the length. Lengths 8 to 11 pass, while 7 or 12 give the
    // finding. The empty box is tested first, so it gets the missing-code message and not the
    // length one.
    const qsizetype dl = GetValue().trimmed().size();
    if (GetEmpty())
        AddErr(errLow,
               Komunikat(TUserMsgWeight::Low, true,
                         QStringLiteral("W przypadku rachunku zagranicznego należy podać kod SWIFT.")));
    else if (dl < 8 || dl > 11)
        AddErr(errLow,
               Komunikat(
                   TUserMsgWeight::Low, true,
                   QStringLiteral("Kod SWIFT powinien mieć od 8 do 11 znaków (wymaganie e-wysyłki) - popraw "
                                  "dane.")));
}

// Every value set through this method is converted by NumerIBANDoZapisu before it is stored, so
// DoCheckErrors works on the stored form and not on the text as typed.
void TPIT36PIT37_NumerIBAN::SetValue(const QString& v) {
    TPFTekst::SetValue(NumerIBANDoZapisu(v));
}

void TPIT36PIT37_NumerIBAN::DoCheckErrors() {
    TPFTekst::DoCheckErrors();
    TPITSkala* r = KontekstowyFormularzWezla(this);
    if (!r) return;
    const QString nr = GetValue();
    if (SprawdzWszystko(this) && !r->GetSTypeFormul()) {
        if (nr.isEmpty()) {
            // A missing number is reported only when a refund is due and another account detail
            // shows that an account was intended.
            if (ZwrotNalezny(r) && (ZglaszajacyWybrany(r) || NiePuste(r->PIT36PIT37_PosiadaczRachunku) ||
                                    NiePuste(r->PIT36PIT37_KrajSiedzibyBankuOddz) ||
                                    NiePuste(r->PIT36PIT37_WalutaProwadzonRachun) || NiePuste(Swift(r))))
                AddErr(errLow,
                       Komunikat(TUserMsgWeight::Low, true, QStringLiteral("Nie podano numeru IBAN.")));
        } else {
            // Only the letters A to Z in either case are accepted, so a Polish letter such as "Ł"
            // fails as part of a country code.
            auto litera = [](QChar c) { return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'); };
            // The size test must come first, as it keeps nr[0] and nr[1] within the text. "PL6"
            // passes this step, while "61" is too short and "610" starts with a digit.
            if (nr.size() < 3 || !litera(nr[0]) || !litera(nr[1]))
                AddErr(errLow,
                       Komunikat(
                           TUserMsgWeight::Low, true,
                           QStringLiteral("W przypadku wysyłki elektronicznej numer rachunku IBAN powinien "
                                          "zaczynać się od dwuliterowego kodu kraju.")));
        }
    }
    // Stands outside the check-all block, so a filled number is verified on each check pass.
    // Numbers of banks in a named foreign country are left out; 0 from CheckIBANCode means no
    // objection.
    if (!nr.isEmpty() && !Zagraniczny(r) && CheckIBANCode(nr) != 0)
        AddErr(errMid, Komunikat(TUserMsgWeight::Mid, false,
                                 QStringLiteral("Pełny numer rachunku wydaje się niepoprawny.")));
}

void TPIT36PIT37_PelnyNumerRach::InitializeChilds() {
    TFormNode::InitializeChilds();
    PIT36PIT37_NumerIBAN = CreateObj<TPIT36PIT37_NumerIBAN>(this, QStringLiteral("Numer IBAN"));
    PIT36PIT37_KodSWIFT = CreateObj<TPIT36PIT37_KodSWIFT>(this, QStringLiteral("Kod SWIFT"));
}

// ---------------------------------------------------------------- large-family card

void TPIT36PIT37_PosiadaWaznKDR::InitializeChilds() {
    TFormNode::InitializeChilds();
    PIT36PIT37_PodatnikPosiadaWaznKDR = CreateObj<TPFLogiczne>(this, QStringLiteral("podatnik"));
    PIT36PIT37_MalzonekPosiadaWaznKDR = CreateObj<TPFLogiczne>(this, QStringLiteral("małżonek"));
}

// The taxpayer's box has no condition of its own. The spouse's box is accepted only under joint
// taxation with a living spouse, whether or not check-all is on.
void TPIT36PIT37_PosiadaWaznKDR::DoCheckErrors() {
    TFormNode::DoCheckErrors();
    TPITSkala* r = KontekstowyFormularzWezla(this);
    if (!r || r->GetSTypeFormul() || !PIT36PIT37_MalzonekPosiadaWaznKDR->GetValue() || WspolnieZZyjacym(r))
        return;
    PIT36PIT37_MalzonekPosiadaWaznKDR->AddErr(
        errLow,
        Komunikat(
            TUserMsgWeight::Low, false,
            QStringLiteral(
                "W poz. %s można zaznaczyć kwadrat \"małżonek\" wyłącznie w przypadku zaznaczenia w poz. %s "
                "kwadratu nr 2.")),
        {SkalaNumerPola(PIT36PIT37_MalzonekPosiadaWaznKDR),
         SkalaNumerPola(r->PIT36PIT37_SposOpodatkowania->OpodatkowWspolnieZMalzonkiemZyjacym)});
}
