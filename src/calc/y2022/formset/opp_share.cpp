/*
 * Handles the request to pass 1.5% of the tax due to a public benefit organisation. The block adds
 * up the tax-due boxes of its form and derives the highest amount that can be passed; its boxes
 * for the number, amount, purpose and consent all consult that maximum. The number box also looks
 * up the organisation's name and can fill in defaults kept in the form set. The block remembers
 * the tax-due boxes it has found but reads their values afresh on each request. Messages depend on
 * the maximum, the number and, for some, the filing deadline.
 */
#include "calc/y2022/formset/opp_share.h"
#include "calc/y2022/formset/box_arithmetic.h"

#include "base/format_settings.h"
#include "calc/framework/clock.h"
#include "calc/framework/money.h"
#include "calc/framework/opp.h"
#include "calc/y2022/formset/form_set.h"
#include "calc/y2022/formset/identification_context.h"
#include "calc/y2022/formset/kogo_data_bases.h"
#include "calc/y2022/formset/pit_global_settings.h"
#include "calc/y2022/formset/result_boxes.h"

#include <QRegularExpression>

using Ex2022::Komunikat;

namespace opp_share_cpp {

// Four boxes can raise this message, but their conditions let only the first filled one do so:
// number, then ceiling, purpose and consent. It is passed without arguments and has a single
// percent sign, unlike the text with %s in TKRSOPP::DoCheckErrors, which writes "%%".
const QString kBezPodatku = QStringLiteral("Podano dane dotyczące wniosku o przekazanie 1,5% podatku "
                                           "należnego na rzecz OPP pomimo niewystąpienia 1,5% "
                                           "podatku należnego.");

const QString kZlyNumerKRS = QStringLiteral("Numer KRS składa się z 10 cyfr (np. 0000123456).");

QString Kwota(Currency pValue) {
    return CurrToStrF(pValue, ffCurrency, 2, CalcFormatSettings());
}

// May find no block, so callers test the result before using it.
TOPP* Blok(const TFormNode* pNode) {
    return pNode->GetContextClass<TOPP>();
}

bool SprawdzajWszystko(TFormNode* pNode) {
    return pNode->GlobalSettings()->CheckAllErrors();
}

// A number made only of spaces counts as missing, and so does a missing block or box.
QString KRSTekst(TOPP* pBlok) {
    return pBlok && pBlok->KRSOPP ? pBlok->KRSOPP->GetValue().trimmed() : QString();
}

// Starts at the parent, so the node itself is never returned. Annexes and form sets are passed
// over to reach the return proper; nullptr means that there is none above.
TFormNode* Formularz(const TFormNode* pNode) {
    for (TFormNode* n = pNode ? pNode->Parent() : nullptr; n; n = n->Parent())
        if (NodeCast<TFormularz>(n) && !NodeCast<TZalacznik>(n) && !NodeCast<TCustomZestawFormularzy>(n))
            return n;
    return nullptr;
}

bool DzisNiePo(const TFormNode* pNode) {
    TFormNode* form = Formularz(pNode);
    // The deadline day itself still counts as in time. Without a form the ordinary date applies.
    return RycoToday() <= TerminPrzekazaniaOPP(form);
}

// The lock is lifted for the write and then put back as it was. TKRSOPP::DoCalculate uses the lock
// to recognise a number to look up, so leaving it off would change later passes.
void ZapiszZBlokada(TPFTekst* pBox, const QString& pValue) {
    const bool lock = pBox->ShortLock();
    pBox->SetShortLock(false);
    pBox->SetValue(pValue);
    pBox->SetShortLock(lock);
}

} // namespace opp_share_cpp

using namespace opp_share_cpp;

bool WyszukajOPPWWykazie(const QString& pKRS, QString& pNazwa, QString& pMiejscowosc) {
    char16_t* nazwa = nullptr;
    char16_t* miejscowosc = nullptr;
    // FindOPP hands over two text buffers through the pointers. They are copied into QString first
    // and released afterwards; reversing this would read freed memory. An output whose pointer
    // stays null becomes an empty text.
    const bool found = FindOPP(reinterpret_cast<const char16_t*>(pKRS.utf16()), &nazwa, &miejscowosc);
    pNazwa = nazwa ? QString::fromUtf16(nazwa) : QString();
    pMiejscowosc = miejscowosc ? QString::fromUtf16(miejscowosc) : QString();
    FreeOPPText(nazwa);
    FreeOPPText(miejscowosc);
    return found;
}

QDate TerminPrzekazaniaOPP(TFormNode* pFormularz) {
    bool korekta = false;
    bool cfc = false;
    if (pFormularz) {
        static const char* const kZeznania[] = {"TPITSkala", "TPIT36L", "TPIT39",
                                                "TPIT38",    "TPIT28",  "TPITCFC"};
        // Only the listed returns are asked whether they are corrections. Another form, or none,
        // keeps korekta false and gets the ordinary date.
        bool znany = false;
        for (const char* k : kZeznania)
            if (JestKlasy(pFormularz, QLatin1String(k))) znany = true;
        cfc = JestKlasy(pFormularz, QStringLiteral("TPITCFC"));
        if (znany)
            if (auto* f = NodeCast<TFormularz>(pFormularz)) korekta = f->IsKorekta();
    }
    if (cfc) {
        if (korekta) return QDate(2023, 10, 31);
        const QDate d(2023, 9, 30);
        return d.dayOfWeek() >= 6 ? QDate(2023, 10, 1) : d;
    }
    return korekta ? QDate(2023, 6, 30) : QDate(2023, 5, 31);
}

// ---------------------------------------------------------------- TOPP

void TOPP::InitializeChilds() {
    TFormNode::InitializeChilds();
    // The boxes are created with this block as their parent, which lets each of them reach the
    // shared figures and its neighbours from its own place in the tree.
    KRSOPP = CreateObj<TKRSOPP>(this, QStringLiteral("Numer KRS"));
    WnioskowanaKwotaOPP = CreateObj<TWnioskowanaKwotaOPP>(this, QStringLiteral("Wnioskowana kwota"));
    CelSzczegolowyOPP = CreateObj<TCelSzczegolowyOPP>(this, QStringLiteral("Cel szczegółowy 1,5%"));
    PrzekazanieOPPDanych = CreateObj<TPrzekazanieOPPDanych>(this, QStringLiteral("Wyrażam zgodę"));
}

Currency TOPP::PodatekNalezny() {
    // The tree is searched only while the list is empty: until a box is found each call searches
    // again, and afterwards the list is kept. The listed nodes therefore have to outlive the
    // block's use of them, and boxes added later are not picked up.
    if (FPodatekNaleznyFieldArray.isEmpty()) {
        if (TFormNode* form = Formularz(this)) {
            std::vector<TFormNode*> stack{form};
            while (!stack.empty()) {
                TFormNode* n = stack.back();
                stack.pop_back();
                // Every return derives its own tax-due box from the common kind.
                if (n != form && NodeCast<Ex2022::UPITClasses::TPodatekNalezny>(n))
                    FPodatekNaleznyFieldArray.append(n);
                // Children are pushed last to first so that the stack gives them back in their
                // natural order. The explicit stack replaces recursion.
                for (int i = n->ChildCount() - 1; i >= 0; --i)
                    stack.push_back(n->GetChilds(i));
            }
        }
    }
    Currency sum;
    // Values are read on every call, so a changed tax shows at once. The sum is rounded to grosze
    // after each addition.
    for (TFormNode* n : FPodatekNaleznyFieldArray)
        if (auto* box = NodeCast<TPFKwotowe>(n)) sum = DoGroszy(sum + box->GetValue());
    return sum;
}

Currency TOPP::MaxKwotaOPP() {
    // The multiplication by 15 is done in 128 bits so that a large raw amount cannot overflow. A
    // tax of 1,234 gives 18.51, rounded down to 18.50; a tax of 6.66 or less gives 0, which the
    // boxes treat as no tax to pass on.
    const __int128 raw = static_cast<__int128>(PodatekNalezny().Raw) * 15 / 1000;
    return RoundCurrToDigit(rtDown, 0.1, Currency::FromRaw(static_cast<int64_t>(raw)));
}

bool TOPP::Wyszukaj(const QString& pKRS, QString& pNazwa, QString& pMiejscowosc) {
    // A search function set on the block replaces the built-in register completely; its "not
    // found" is final.
    return FWyszukiwanie ? FWyszukiwanie(pKRS, pNazwa, pMiejscowosc)
                         : WyszukajOPPWWykazie(pKRS, pNazwa, pMiejscowosc);
}

bool TOPP::WykazDostepny() {
    // With a search function set, the list counts as available even if the register has not been
    // loaded. This has to agree with the choice made in Wyszukaj.
    return FWyszukiwanie ? true : WykazOPPWczytany();
}

// ---------------------------------------------------------------- TKRSOPP

void TKRSOPP::InitializeChilds() {
    TPFTekst::InitializeChilds();
    NazwaOPP = CreateObj<TNazwaOPP>(this, QStringLiteral("Nazwa organizacji pożytku publicznego"));
}

namespace opp_share_cpp {
// Pads the typed number to ten digits and takes the organisation's name from the list.
void SzukajNumeru(TKRSOPP* pKRS, TOPP* pBlok) {
    QString krs = pKRS->GetValue();
    const QString typed = krs;
    // "123456" is searched as "0000123456"; a text of ten or more characters is left as it is.
    while (krs.size() < 10)
        krs.prepend(QLatin1Char('0'));
    QString nazwa, miejscowosc;
    if (pBlok && pBlok->Wyszukaj(krs, nazwa, miejscowosc)) {
        // The padded form is written back only after a hit. An unknown number stays as the user
        // typed it, and just the name is cleared.
        if (krs != typed) ZapiszZBlokada(pKRS, krs);
        pKRS->NazwaOPP->SetValue(nazwa + QLatin1Char(' ') + miejscowosc);
    } else {
        pKRS->NazwaOPP->SetValue(QString());
    }
    // The purpose is cleared whatever the outcome, so that one entered for the previous
    // organisation does not stay with the new number.
    if (pBlok && pBlok->CelSzczegolowyOPP) pBlok->CelSzczegolowyOPP->SetValue(QString());
}
} // namespace opp_share_cpp

// Works in two modes. Without a default organisation it only looks up a typed number; with one it
// also fills the default in or withdraws it, depending on whether there is tax to share.
void TKRSOPP::DoCalculate() {
    TPFTekst::DoCalculate();
    TOPP* blok = Blok(this);
    auto* zestaw = GetContextClass<TZestawFormularzy>();
    if (!blok || !NazwaOPP) return;
    TCelSzczegolowyOPP* cel = blok->CelSzczegolowyOPP;
    const QString domyslnyKRS =
        zestaw && zestaw->OPP_DefaultKRS ? zestaw->OPP_DefaultKRS->GetValue() : QString();
    if (domyslnyKRS.isEmpty()) {
        if (GetEmpty()) return;
        // The name is looked up only for a locked, non-blank number and only while the name itself
        // is not locked, so a name fixed by the user is not overwritten.
        if (GetValue().trimmed().isEmpty() || !ShortLock() || NazwaOPP->ShortLock() ||
            NazwaOPP->GetCalcLockByUser())
            return;
        SzukajNumeru(this, blok);
    } else {
        const QString domyslnaNazwa =
            zestaw->OPP_DefaultName ? zestaw->OPP_DefaultName->GetValue() : QString();
        const Currency max = blok->MaxKwotaOPP();
        if (max <= Currency()) {
            // With no tax left, the default is withdrawn only if the calculation wrote it and both
            // number and name still match it. An entry of the user's own stays and is reported by
            // the check.
            if (GetLastUpdateBy() == lubCalculations && GetValue() == domyslnyKRS &&
                NazwaOPP->GetValue() == domyslnaNazwa) {
                SetEmpty(true);
                NazwaOPP->SetEmpty(true);
                if (cel) cel->SetEmpty(true);
            } else if (GetLastUpdateBy() == lubExternal && ShortLock() && !NazwaOPP->ShortLock()) {
                SzukajNumeru(this, blok);
            }
        } else if (GetNull() && NazwaOPP->GetNull() && !ShortLock() && !NazwaOPP->ShortLock()) {
            // The default goes in only up to the deadline, and the enclosing condition requires
            // both number and name to be untouched and unlocked.
            if (DzisNiePo(this) && (GetLastUpdateBy() != lubExternal || GetEmpty())) {
                SetValue(domyslnyKRS);
                NazwaOPP->SetValue(domyslnaNazwa);
                if (cel && zestaw->OPP_DefaultCel) cel->SetValue(zestaw->OPP_DefaultCel->GetValue());
            }
        } else if (GetLastUpdateBy() == lubExternal && ShortLock() && !NazwaOPP->ShortLock()) {
            // A typed number replaces the default through the lookup, while a blank entry clears
            // the name and purpose that went with the old number.
            if (!GetValue().trimmed().isEmpty())
                SzukajNumeru(this, blok);
            else {
                NazwaOPP->SetValue(QString());
                if (cel) cel->SetValue(QString());
            }
        }
    }
    // Values written above are suggestions, so none of the three boxes is left marked as a
    // calculated result.
    SetIsResultField(false);
    NazwaOPP->SetIsResultField(false);
    if (cel) cel->SetIsResultField(false);
}

void TKRSOPP::DoCheckErrors() {
    TPFTekst::DoCheckErrors();
    TOPP* blok = Blok(this);
    if (!blok || !SprawdzajWszystko(this)) return;
    const Currency max = blok->MaxKwotaOPP();
    const QString krs = GetValue().trimmed();
    // Without tax, any number is an error and nothing else is worth checking. When NaPITOP()
    // holds, a zero maximum does not end the check and the number is still verified.
    if (max <= Currency() && !blok->NaPITOP()) {
        if (!krs.isEmpty()) AddErr(errLow, Komunikat(TUserMsgWeight::Low, true, kBezPodatku));
        return;
    }
    if (!krs.isEmpty()) {
        // The form always; the register only when there is one: a missing list is not the user's error.
        static const QRegularExpression dziesiecCyfr(QStringLiteral("^[0-9]{10}$"));
        // The return after this message prevents a second one: a malformed number would also be
        // missing from the register.
        if (!dziesiecCyfr.match(krs).hasMatch()) {
            AddErr(errLow, Komunikat(TUserMsgWeight::Low, true, kZlyNumerKRS));
            return;
        }
        QString nazwa, miejscowosc;
        if (blok->WykazDostepny() && !blok->Wyszukaj(krs, nazwa, miejscowosc))
            AddErr(errLow,
                   Komunikat(TUserMsgWeight::Low, true,
                             QStringLiteral("Wpisany numer KRS nie został odnaleziony w aktualnym wykazie "
                                            "prowadzonym na podstawie odrębnych przepisów.")));
        return;
    }
    TppWnioskowanaKwotaOPPmax* pulap =
        blok->WnioskowanaKwotaOPP ? blok->WnioskowanaKwotaOPP->ppWnioskowanaKwotaOPPmax : nullptr;
    // A ceiling filled with 0 is a decision to pass nothing on, unlike an empty ceiling, so it
    // silences the reminder below.
    const bool pulapZero = NiePuste(pulap) && pulap->GetValue() == Currency();
    auto* ustawienia = dynamic_cast<TPITGlobalSettings*>(GlobalSettings());
    // The reminder needs a missing number, an open deadline and the user's setting; the amount it
    // quotes is the full maximum.
    if (!pulapZero && !blok->NaPITOP() && DzisNiePo(this) && ustawienia &&
        ustawienia->CzyKomunikatPrzekazanieDlaOPP())
        AddErr(errLow,
               Komunikat(TUserMsgWeight::Low, true,
                         QStringLiteral(
                             "Wykorzystaj prawo do wskazania organizacji pożytku publicznego, której Urząd "
                             "Skarbowy przekaże 1,5%% podatku należnego! Dla OPP możesz przeznaczyć %s zł!")),
               {Kwota(max)});
}

// ---------------------------------------------------------------- requested amount

void TWnioskowanaKwotaOPP::InitializeChilds() {
    TKwota1Nieujemna::InitializeChilds();
    ppWnioskowanaKwotaOPPmax = CreateObj<TppWnioskowanaKwotaOPPmax>(
        this, QStringLiteral("Maksymalna kwota jaką podatnik chce przekazać dla OPP (wypełnić w przypadku "
                             "wnioskowania niższej kwoty niż limit 1,5% podatku)"));
}

void TWnioskowanaKwotaOPP::DoCalculate() {
    TKwota1Nieujemna::DoCalculate();
    TOPP* blok = Blok(this);
    if (!blok) return;
    // Emptied first, so that the early returns below leave no amount from an earlier pass.
    SetEmpty(true);
    const Currency max = blok->MaxKwotaOPP();
    const QString krs = KRSTekst(blok);
    TppWnioskowanaKwotaOPPmax* pulap = ppWnioskowanaKwotaOPPmax;
    if (max <= Currency()) {
        // Messages are added only in the checking pass; a plain recalculation comes through here
        // as well and adds none.
        if (InCheckPass() && krs.isEmpty() && NiePuste(pulap) && SprawdzajWszystko(this) && !blok->NaPITOP())
            pulap->AddErr(errLow, Komunikat(TUserMsgWeight::Low, true, kBezPodatku));
        return;
    }
    if (krs.isEmpty()) return;
    // The amount is the smaller of ceiling and maximum, and an empty ceiling means the maximum.
    // With a maximum of 18.50, a ceiling of 20 gives 18.50, while a ceiling of 10 gives 10 and the
    // hint that more could be passed on.
    if (!NiePuste(pulap) || pulap->GetValue() >= max) {
        SetValue(max);
        return;
    }
    SetValue(pulap->GetValue());
    if (InCheckPass() && SprawdzajWszystko(this)) {
        pulap->AddInfo(
            Komunikat(TUserMsgWeight::Info, true,
                      QStringLiteral("Możesz przekazać dla organizacji pożytku publicznego kwotę %s, "
                                     "czyli większą niż wnioskowana!")),
            {Kwota(max)});
    }
}

void TppWnioskowanaKwotaOPPmax::DoCheckErrors() {
    TKwota1Nieujemna::DoCheckErrors();
    TOPP* blok = Blok(this);
    if (!blok || !SprawdzajWszystko(this) || blok->MaxKwotaOPP() <= Currency()) return;
    // A ceiling of 0 needs no number, because nothing is to be passed on.
    if (!GetEmpty() && GetValue() != Currency() && blok->KRSOPP && blok->KRSOPP->GetEmpty())
        AddErr(errLow,
               Komunikat(TUserMsgWeight::Low, true,
                         QStringLiteral("Wypełniono poz. %s, a nie wpisano numeru KRS organizacji pożytku "
                                        "publicznego.")),
               {NumerPola()});
}

// ---------------------------------------------------------------- purpose and consent

TCelSzczegolowyOPP::TCelSzczegolowyOPP(TFormNode* AParent, const QString& ACaption, bool AEnabled)
    : TPFTekst240(AParent, ACaption, AEnabled) {
    SetValueNotEqualMessageEnabled(false);
}

void TCelSzczegolowyOPP::DoCheckErrors() {
    TPFTekst240::DoCheckErrors();
    TOPP* blok = Blok(this);
    // An empty purpose is fine in every case, so the checks below concern a filled one.
    if (!blok || !SprawdzajWszystko(this) || GetValue().isEmpty()) return;
    const QString krs = KRSTekst(blok);
    if (blok->MaxKwotaOPP() <= Currency()) {
        TFormNode* pulap =
            blok->WnioskowanaKwotaOPP ? blok->WnioskowanaKwotaOPP->ppWnioskowanaKwotaOPPmax : nullptr;
        // Stays silent when a number or a ceiling is present, since those boxes already report the
        // missing tax.
        if (krs.isEmpty() && !NiePuste(pulap) && !blok->NaPITOP())
            AddErr(errLow, Komunikat(TUserMsgWeight::Low, true, kBezPodatku));
    } else if (krs.isEmpty()) {
        // With tax available, a purpose needs an organisation. The message quotes the number box's
        // position, or an empty text if that box is missing.
        AddErr(
            errLow,
            Komunikat(TUserMsgWeight::Low, true,
                      QStringLiteral("Wpisano cel szczegółowy, a nie wpisano numeru KRS organizacji pożytku "
                                     "publicznego w poz. %s.")),
            {blok->KRSOPP ? blok->KRSOPP->NumerPola() : QString()});
    }
}

void TPrzekazanieOPPDanych::DoCheckErrors() {
    TPFLogiczne::DoCheckErrors();
    TOPP* blok = Blok(this);
    if (!blok || !SprawdzajWszystko(this) || !GetValue()) return;
    if (blok->MaxKwotaOPP() <= Currency()) {
        TFormNode* pulap =
            blok->WnioskowanaKwotaOPP ? blok->WnioskowanaKwotaOPP->ppWnioskowanaKwotaOPPmax : nullptr;
        const bool celPusty = !NiePuste(blok->CelSzczegolowyOPP);
        // The consent comes last in the chain and reports the missing tax only if number, ceiling
        // and purpose are all empty.
        if (KRSTekst(blok).isEmpty() && !NiePuste(pulap) && celPusty && !blok->NaPITOP())
            AddErr(errLow, Komunikat(TUserMsgWeight::Low, true, kBezPodatku));
    } else if (!NiePuste(blok->WnioskowanaKwotaOPP)) {
        // The amount box stays empty while no number is given, so with tax available this catches
        // a consent ticked without an organisation.
        AddErr(errLow,
               Komunikat(TUserMsgWeight::Low, true,
                         QStringLiteral("Zaznaczono \"Wyrażam zgodę\" (na przekazanie OPP danych), a nie "
                                        "wpisano wnioskowanej kwoty dla OPP.")));
    }
}
