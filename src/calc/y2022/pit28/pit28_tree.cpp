// The PIT-28 box tree: InitializeChilds builds the form part by part in creation order (node numbers and
// the saved order follow it); this file holds the header and the information part, and the checks and
// counts of the tree.

#include "calc/framework/amount_boxes.h"
#include "calc/framework/choice_boxes.h"
#include "calc/framework/global_settings.h"
#include "calc/framework/number_boxes.h"
#include "calc/framework/text_boxes.h"
#include "calc/y2022/capital-foreign/pitwzr.h"
#include "calc/y2022/formset/filing_purpose.h"
#include "calc/y2022/formset/footer_line.h"
#include "calc/y2022/formset/identification_context.h"
#include "calc/y2022/formset/opp_share.h"
#include "calc/y2022/formset/owner_account.h"
#include "calc/y2022/formset/pit_global_settings.h"
#include "calc/y2022/formset/result_boxes.h"
#include "calc/y2022/formset/shared_annex_lists.h"
#include "calc/y2022/formset/shared_routines.h"
#include "calc/y2022/formset/yes_no_boxes.h"
#include "calc/y2022/pit28/pit28_boxes.h"
#include "calc/y2022/pit28/pit28_shared_policy.h"
#include "calc/y2022/pito/pito_list.h"

namespace Ex2022::uPIT28 {

// Builds the boxes of the PIT-28 form and keeps its annex counts and a few related amounts
// consistent. TPIT28 creates the boxes and keeps pointers to them, and the boxes defined here find
// their way back to the form through F28(this) to read its lists and sibling boxes. Each annex
// count box fills itself in DoCalculate from a list held by the form and supplies the text for a
// wrong number in ValueNotEqualMessage. Small helpers shared by the count boxes decide between a
// number and a blank, and between the possible messages. Checks that compare different boxes sit
// in the DoCheckErrors overrides.
class TPIT28_PrzychOsiagWOkresZawieszDG : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCheckErrors() override;
};

// Adds no behaviour to TPFTekst; it only gives this box a type of its own, as do the two signature
// boxes further down.
class TPIT28_InformDodatkow : public TPFTekst {
public:
    using TPFTekst::TPFTekst;
};

// Counts only enabled annexes, as do the PIT-28/B and PIT/WZR boxes, and like them reports a wrong
// number with errHigh through KomunikatLiczby.
class TPIT28_IloscPITO : public TABSLiczba {
public:
    using TABSLiczba::TABSLiczba;
    void DoCalculate() override;
    TError* ValueNotEqualMessage() override;
};

// Its mismatch messages come from KomunikatLiczbyJednego, which expects a single annex and reports
// with errMid.
class TPIT28_IloscPITD : public TABSLiczba {
public:
    using TABSLiczba::TABSLiczba;
    void DoCalculate() override;
    TError* ValueNotEqualMessage() override;
};

// Unlike the other count boxes, this one is calculated as a yes or no (1 or blank) and also has
// its own DoCheckErrors, because PIT-2K is checked together with PIT/D and the interest relief.
class TPIT28_IloscPIT2K : public TABSLiczba {
public:
    using TABSLiczba::TABSLiczba;
    void DoCalculate() override;
    TError* ValueNotEqualMessage() override;
    void DoCheckErrors() override;
};

class TPIT28_IloscPIT28B : public TABSLiczba {
public:
    using TABSLiczba::TABSLiczba;
    void DoCalculate() override;
    TError* ValueNotEqualMessage() override;
};

class TPIT28_IloscPITWZR : public TABSLiczba {
public:
    using TABSLiczba::TABSLiczba;
    void DoCalculate() override;
    TError* ValueNotEqualMessage() override;
};

class TPIT28_ImieNazwiskoPelnomocnika : public TPFTekst {
public:
    using TPFTekst::TPFTekst;
};

class TPIT28_ImieNazwPodpisZarzadcySukcesyj : public TPFTekst {
public:
    using TPFTekst::TPFTekst;
};

// Takes the account holder box shared through the TPolitykaPIT28 policy and adds one tick box to
// it, for copying the filer's name.
class TPIT28_PosiadaczRachunku : public UBlokiRyczaltu::TPosiadaczRachunkuT<TPolitykaPIT28> {
public:
    using BazaPosiadaczRachunku = UBlokiRyczaltu::TPosiadaczRachunkuT<TPolitykaPIT28>;
    using BazaPosiadaczRachunku::TPosiadaczRachunkuT;

protected:
    void InitializeChilds() override {
        // The base part is built first, so the tick box comes after whatever the base creates.
        // UtworzInformacje picks this child up by position, so a change of order here has to be
        // matched there.
        BazaPosiadaczRachunku::InitializeChilds();
        CreateObj<TPFLogiczne>(
            this, QStringLiteral("Przepisz imię i nazwisko składającego,\r\nUwaga: tę opcję można wybrać "
                                 "tylko wtedy gdy składający jest jedynym posiadaczem rachunku."));
    }
};

// The alias names the concrete base, so that the using-declaration can reach its injected class
// name and inherit the constructors. The IBAN, SWIFT and account holder boxes follow the same
// pattern.
class TPIT28_KrajSiedzibyBankuOddz : public UBlokiRyczaltu::TKrajSiedzibyBankuT<TPolitykaPIT28> {
public:
    using BazaKrajSiedzibyBankuOddz = UBlokiRyczaltu::TKrajSiedzibyBankuT<TPolitykaPIT28>;
    using BazaKrajSiedzibyBankuOddz::TKrajSiedzibyBankuT;
};

class TPIT28_NumerIBAN : public UBlokiRyczaltu::TNumerIBANT<TPolitykaPIT28> {
public:
    using BazaNumerIBAN = UBlokiRyczaltu::TNumerIBANT<TPolitykaPIT28>;
    using BazaNumerIBAN::TNumerIBANT;
};

class TPIT28_KodSWIFT : public UBlokiRyczaltu::TKodSWIFTT<TPolitykaPIT28> {
public:
    using BazaKodSWIFT = UBlokiRyczaltu::TKodSWIFTT<TPolitykaPIT28>;
    using BazaKodSWIFT::TKodSWIFTT;
};

// Groups the IBAN and SWIFT boxes under one node. It has no calculation or check of its own.
class TPIT28_PelnyNumerRach : public TFormNode {
public:
    using TFormNode::TFormNode;

protected:
    void InitializeChilds() override {
        TFormNode::InitializeChilds();
        // IBAN goes first and SWIFT second; UtworzInformacje binds them with indexes 0 and 1, so
        // swapping these two lines would cross the form's pointers.
        CreateObj<TPIT28_NumerIBAN>(this, QStringLiteral("Numer IBAN"));
        CreateObj<TPIT28_KodSWIFT>(this, QStringLiteral("Kod SWIFT"));
    }
};

// The sequence of calls is part of the saved format: a box inserted in the middle shifts the
// numbers of everything created after it.
void TPIT28::InitializeChilds() {
    // Runs before any box of this form is made, so nodes created by the base class keep the lowest
    // positions.
    TFormularzKogoData::InitializeChilds();
    SetCaption(QStringLiteral("PIT-28"));
    SetVersion(QStringLiteral("21"));
    UtworzNaglowek();
    UtworzPrzychodyZeZrodel();
    UtworzPrzychodyRazem();
    UtworzOdliczenia();
    UtworzRyczalt();
    UtworzInformacje();
    UtworzKorektyPrzychodow();
    UtworzOdliczeniaArt11Ust1a();
    UtworzStawkiArt17();
    // TIdDaneDoStopk
    Utworz_IdDaneDoStopk(QString());
    UtworzListyNiewypelnianych();
}

// The header: identification, year, tax office, purpose.
void TPIT28::UtworzNaglowek() {
    // TPIT28_DaneIdentyfikacyjneOsobyFizycznejIAdresZamieszkania
    Utworz_DaneIdentyfikacyjneIAdres(QString());
    // TPIT28_CzymJestem
    Utworz_CzymJestem(QString());
    // TPFTekst
    Utworz_NrDokumentu(QStringLiteral("Nr dokumentu"));
    // TPIT28_Rok
    Utworz_PIT28_Rok(QStringLiteral("Rok"));
    // TPIT28_UrzadSkarbowy
    Utworz_UrzadSkarbowy(
        QStringLiteral("Urząd ...\r\n(ustalony według miejsca zamieszkania w ostatnim dniu roku podatkowego, "
                       "a gdy zamieszkanie na terytorium Rzeczypospolitej Polskiej ustało przed tym dniem - "
                       "według ostatniego miejsca zamieszkania na jej terytorium; urząd skarbowy właściwy w "
                       "sprawach opodatkowania osób zagranicznych)"));
    // TCelZlozeniaFormularza
    Utworz_CelZlozenia(QStringLiteral("Cel złożenia formularza"));
    // TRodzajKorekty
    Utworz_RodzajKorekty(QStringLiteral("Rodzaj korekty"));
}

// Additional information, annex counts, signature, OPP and the refund account.
void TPIT28::UtworzInformacje() {
    // Boxes whose class is defined in this file are made with CreateObj and their pointers stored
    // by hand; the others go through their Utworz_ methods. Both kinds are mixed here because the
    // order of creation counts, so they can't be regrouped by kind.
    PIT28_PrzychOsiagWOkresZawieszDG = CreateObj<TPIT28_PrzychOsiagWOkresZawieszDG>(this, QString());
    // TOPP
    Utworz_OPP(QStringLiteral("OPP"));
    PIT28_InformDodatkow = CreateObj<TPIT28_InformDodatkow>(
        this,
        QStringLiteral("... dodatkowe informacje, np. ułatwiające kontakt z podatnikiem (telefon, e-mail)"));
    PIT28_IloscPITO = CreateObj<TPIT28_IloscPITO>(
        this, QStringLiteral("PIT/O\r\n... należy podać liczbę dołączonych załączników"));
    // This pointer is also read by the PIT-2K box, whose checks look at whether the PIT/D count is
    // filled in.
    PIT28_IloscPITD = CreateObj<TPIT28_IloscPITD>(
        this, QStringLiteral("PIT/D\r\n... należy podać liczbę dołączonych załączników"));
    PIT28_IloscPIT2K = CreateObj<TPIT28_IloscPIT2K>(
        this, QStringLiteral("PIT-2K\r\n... należy podać liczbę dołączonych załączników"));
    PIT28_IloscPIT28B = CreateObj<TPIT28_IloscPIT28B>(
        this, QStringLiteral("PIT-28/B\r\n... należy podać liczbę dołączonych załączników"));
    PIT28_IloscPITWZR = CreateObj<TPIT28_IloscPITWZR>(
        this, QStringLiteral("PIT/WZR\r\n... należy podać liczbę dołączonych załączników"));
    // TPIT28_ZalacznikPITDDolacza
    Utworz_PIT28_ZalacznikPITDDolacza(QStringLiteral("Załącznik PIT/D dołącza do swojego zeznania"));
    // TPIT28_KodFormularzaDlaPITD
    Utworz_PIT28_KodFormularzaDlaPITD(
        QStringLiteral("Kod formularza, do którego został dołączony załącznik PIT/D"));
    // TPIT28_InforOZalacznikachDaneMalzonka
    Utworz_PIT28_InforOZalacznikachDaneMalzonka(
        QStringLiteral("Identyfikator podatkowy, nazwisko i imię małżonka oraz urząd, do którego został "
                       "złożony załącznik PIT/D"));
    // TPIT28_PodpisPodatnika
    Utworz_PIT28_PodpisPodatnika(QStringLiteral("Podpis podatnika"));
    PIT28_ImieNazwiskoPelnomocnika = CreateObj<TPIT28_ImieNazwiskoPelnomocnika>(
        this, QStringLiteral("Imię i nazwisko oraz podpis pełnomocnika"));
    PIT28_ImieNazwPodpisZarzadcySukcesyj = CreateObj<TPIT28_ImieNazwPodpisZarzadcySukcesyj>(
        this, QStringLiteral("Imię i nazwisko oraz podpis zarządcy sukcesyjnego albo innej osoby uprawnionej "
                             "do podpisania zeznania w imieniu przedsiębiorstwa w spadku"));
    // TPosiadaWaznKDR
    Utworz_PosiadaWaznKDR(QStringLiteral("\"... posiada ważną KDR\""));
    PIT28_PosiadaczRachunku = CreateObj<TPIT28_PosiadaczRachunku>(this, QStringLiteral("Posiadacz rachunku"));
    // Has to follow the creation of the account holder box, since it takes the pointer set just
    // above.
    Przypisz(PIT28_ppPosiadaczRachunkuPrzepisz, PIT28_PosiadaczRachunku, 0);
    PIT28_KrajSiedzibyBankuOddz =
        CreateObj<TPIT28_KrajSiedzibyBankuOddz>(this, QStringLiteral("Kraj siedziby banku (oddziału)"));
    PIT28_PelnyNumerRach = CreateObj<TPIT28_PelnyNumerRach>(this, QStringLiteral("Pełny numer rachunku"));
    // The indexes follow the creation order inside TPIT28_PelnyNumerRach: 0 is the IBAN box, 1 the
    // SWIFT box.
    Przypisz(PIT28_NumerIBAN, PIT28_PelnyNumerRach, 0);
    Przypisz(PIT28_KodSWIFT, PIT28_PelnyNumerRach, 1);
    // TPFLogiczne
    Utworz_PIT28_WybrKwartOplacRyczalArt21Ust1a(QStringLiteral(
        "podatnik wybrał kwartalny sposób opłacania ryczałtu na podstawie art. 21 ust. 1a ustawy\""));
    // TPFLogiczne
    Utworz_PIT28_WybrMetodUstalDatPrzychArt14Ust1j(
        QStringLiteral("podatnik wybrał metodę ustalania daty powstania przychodów na podstawie art. 14 ust. "
                       "1j ustawy o podatku dochodowym"));
}

// ---------------------------------------------------------------- checks and counts of the tree

namespace pit28_tree_cpp {

// A null list counts as no annexes, so callers may pass a list pointer without checking it.
int Wlaczone(TFormulDataList* pLista) {
    return pLista ? pLista->CountEnabled() : 0;
}
// Zero is shown as a blank box and not as the digit 0: n = 2 writes 2, n = 0 empties the box and
// thereby removes an earlier count.
void Policz(TABSLiczba* pPole, int n) {
    if (n > 0)
        pPole->SetValue(n);
    else
        pPole->SetEmpty(true);
}
// Chooses the message for a wrong count but does not compare the box with the count itself: with 2
// enabled annexes it returns an error even if the box holds 2. Call it only once a mismatch is
// known. The result is a newly allocated error, or nullptr when there is nothing to report.
TError* KomunikatLiczby(TABSLiczba* pPole, int pWlaczone, const QString& pZalacznik) {
    if (pWlaczone > 0)
        return new TError(errHigh, Komunikat(QStringLiteral("Podano liczbę załączników niezgodną z ilością "
                                                            "faktycznie załączonych ") +
                                             pZalacznik + QStringLiteral(" do tego zeznania.")));
    // Reached only with no enabled annex. A box holding 3 then gets the "none attached" message,
    // while a blank box or an entered 0 gives nullptr.
    if (!pPole->GetEmpty() && pPole->GetValue() > 0)
        return new TError(errHigh, Komunikat(QStringLiteral("Podano liczbę załączników ") + pZalacznik +
                                             QStringLiteral(", a faktycznie nie dołączono do zestawu żadnego "
                                                            "załącznika ") +
                                             pZalacznik + QStringLiteral(".")));
    return nullptr;
}
// Variant for annexes expected once. With pLiczba above 0 the message says the entry differs from
// 1, and NumerPola() fills the %s with the box number; with no annex but a positive entry it says
// that none is attached. As in KomunikatLiczby, the comparison itself is left to the caller.
TError* KomunikatLiczbyJednego(TABSLiczba* pPole, int pLiczba, const QString& pZalacznik) {
    if (pLiczba > 0)
        return new TError(errMid,
                          Komunikat(QStringLiteral("Liczba załączników ") + pZalacznik +
                                    QStringLiteral(" w poz. %s jest różna od 1.")),
                          {pPole->NumerPola()});
    if (!pPole->GetEmpty() && pPole->GetValue() > 0)
        return new TError(errMid,
                          Komunikat(QStringLiteral("Podano liczbę załączników ") + pZalacznik +
                                    QStringLiteral(", a faktycznie nie dołączono do zestawu załącznika ") +
                                    pZalacznik + QStringLiteral(".")));
    return nullptr;
}

} // namespace pit28_tree_cpp

using namespace pit28_tree_cpp;

// The base calculation runs first, so the count written by Policz is the one that stays. If F28
// finds no form, the box keeps what the base left in it. The other count boxes work the same way.
void TPIT28_IloscPITO::DoCalculate() {
    TABSLiczba::DoCalculate();
    if (TPIT28* f = F28(this)) Policz(this, Wlaczone(f->PIT28_RycoO));
}
TError* TPIT28_IloscPITO::ValueNotEqualMessage() {
    TPIT28* f = F28(this);
    // Without a form there is no list to count, so no message is given.
    return f ? KomunikatLiczby(this, Wlaczone(f->PIT28_RycoO), QStringLiteral("PIT/O")) : nullptr;
}
void TPIT28_IloscPIT28B::DoCalculate() {
    TABSLiczba::DoCalculate();
    if (TPIT28* f = F28(this)) Policz(this, Wlaczone(f->PIT28_Ryco28B));
}
TError* TPIT28_IloscPIT28B::ValueNotEqualMessage() {
    TPIT28* f = F28(this);
    return f ? KomunikatLiczby(this, Wlaczone(f->PIT28_Ryco28B), QStringLiteral("PIT-28/B")) : nullptr;
}
void TPIT28_IloscPITWZR::DoCalculate() {
    TABSLiczba::DoCalculate();
    if (TPIT28* f = F28(this)) Policz(this, Wlaczone(f->PITWZRy));
}
TError* TPIT28_IloscPITWZR::ValueNotEqualMessage() {
    TPIT28* f = F28(this);
    return f ? KomunikatLiczby(this, Wlaczone(f->PITWZRy), QStringLiteral("PIT/WZR")) : nullptr;
}
void TPIT28_IloscPITD::DoCalculate() {
    TABSLiczba::DoCalculate();
    if (TPIT28* f = F28(this)) Policz(this, Wlaczone(f->PIT28_RycoD));
}
TError* TPIT28_IloscPITD::ValueNotEqualMessage() {
    TPIT28* f = F28(this);
    // The list is dereferenced directly here, so it must exist whenever the form does; only
    // Wlaczone accepts a null list.
    return f ? KomunikatLiczbyJednego(this, f->PIT28_RycoD->Count(), QStringLiteral("PIT/D")) : nullptr;
}
void TPIT28_IloscPIT2K::DoCalculate() {
    TABSLiczba::DoCalculate();
    // The number of entries is reduced to presence: one entry or three both give 1, an empty list
    // gives a blank box.
    if (TPIT28* f = F28(this)) Policz(this, f->PIT28_Ryco2K->Count() > 0 ? 1 : 0);
}
TError* TPIT28_IloscPIT2K::ValueNotEqualMessage() {
    TPIT28* f = F28(this);
    return f ? KomunikatLiczbyJednego(this, f->PIT28_Ryco2K->Count(), QStringLiteral("PIT-2K")) : nullptr;
}
void TPIT28_IloscPIT2K::DoCheckErrors() {
    TABSLiczba::DoCheckErrors();
    TPIT28* f = F28(this);
    if (!f) return;
    // The list and the typed number are looked at separately, so the checks below also work when
    // the user entered a count without attaching anything, or the reverse.
    const bool lista = f->PIT28_Ryco2K->Count() > 0;
    // An entered 0 is treated like a blank box, the same test as in the message helpers.
    const bool wartosc = !GetEmpty() && GetValue() > 0;
    // Reported only in a full check: PIT-2K is present in the list or in the box while the PIT/D
    // count is blank. Only blankness is tested, not the PIT/D number.
    if (GetIsCheckAllErrors() && (lista || wartosc) && f->PIT28_IloscPITD->GetEmpty())
        AddErr(errLow,
               Komunikat(QStringLiteral("Nie podano liczby załączników PIT/D, a podano liczbę załączników "
                                        "PIT-2K.")));
    // Can't occur together with the error above, since it needs both the list and the entry to be
    // missing. It is a hint, not an error, and is not limited to a full check: the interest relief
    // and the PIT/D count are filled in, but PIT-2K may be needed if the relief is claimed for the
    // first time.
    if (!lista && !wartosc && NiePuste(f->PIT28_UlgaOdsetkowa) && NiePuste(f->PIT28_IloscPITD))
        AddInfo(Komunikat(
                    QStringLiteral("Jeśli odliczenie wydatków na spłatę odsetek od kredytu (pożyczki) "
                                   "wystąpiło pierwszy raz, to do zeznania należy dołączyć informację PIT-2K "
                                   "i w poz. %s należy wpisać 1.")),
                {NumerPola()});
}

void TPIT28_PrzychOsiagWOkresZawieszDG::DoCheckErrors() {
    TKwota2Nieujemna::DoCheckErrors();
    TPIT28* f = F28(this);
    // A blank box declares no income from the suspension period, so there is nothing to compare.
    if (!f || f->GetSTypeFormul() || GetEmpty()) return;
    // Income from the suspension period is a part of the business income and can't exceed it.
    // Equal amounts pass: with 1000.00 in the total, 1000.00 here is accepted and 1000.01 raises
    // the error. The comparison runs only in a full check.
    if (GetIsCheckAllErrors() &&
        WartoscWlaczonegoNiePustego(f->PIT28_OgolKwPrzychDG) < WartoscWlaczonegoNiePustego(this))
        AddErr(errMid,
               Komunikat(QStringLiteral("Wykazane przychody osiągnięte w okresie zawieszenia wykonywania "
                                        "działalności gospodarczej przewyższają przychody z działalności "
                                        "gospodarczej ujęte w części D - popraw dane.")));
}

} // namespace Ex2022::uPIT28
