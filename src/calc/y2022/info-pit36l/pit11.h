/*
 * Lays the form out as a tree: TPIT11 holds the boxes of the whole form and pointers to its
 * sections, and the sections hold their own boxes and a pointer back to the form. The child
 * pointers start as null and InitializeChilds is the hook for creating the children. Employment
 * revenue is split between sections with the detailed amounts, whose names end in Kraj, and
 * partners with income and advance; other sections keep both in one class. Simple sections and
 * mandate contracts put the common calculation in a base class and let virtual hooks settle the
 * amounts first.
 */
#pragma once
// The PIT-11 information form: what a payer reports of the revenue it paid, the costs and contributions
// it took into account and the advances it withheld. The form derives section totals in the simplified
// scope, checks the typed data and owns the list of its PIT-R forms.

#include "calc/framework/amount_boxes.h"
#include "calc/y2022/formset/cost_kind_choices.h"
#include "calc/y2022/formset/kogo_data_bases.h"
#include "calc/y2022/formset/later_forms.h"

#include <QList>

// Only pointers to these types are used below, so their names are enough here. A source file that
// calls their members needs the full headers.
class TPFNumeryczne;
class TPFTekst;
class TPFLogiczne;

namespace Ex2022::UPITClassesNew {
class TDaneIdentOsFiz;
class TRokPodatkowy;
class TNazwaOpisPlatnika;
} // namespace Ex2022::UPITClassesNew

namespace Ex2022::uPITR {
// The form also only points to the PIT-R types, which lets this header do without theirs.
class TRycoR;
class TPITR;
} // namespace Ex2022::uPITR

namespace Ex2022::uPIT11 {

// Named ahead because the sections point back to the form, which is defined after them.
class TPIT11;

// A section of the PIT-11: a plain node that knows its form.
class TPIT11Sekcja : public TFormNode {
public:
    using TFormNode::TFormNode;
    void AfterConstruction() override;
    // The constructors inherited from TFormNode take no form, so this stays null until it is set
    // after construction. Code that may run earlier must not go through it.
    TPIT11* PIT11 = nullptr;

protected:
    // Neither this nor Sprawdz is virtual, so a derived section asks these questions but cannot
    // redefine the answers for callers in the base.
    bool Uproszczony();
    bool Sprawdz();
};

// ---------------------------------------------------------------- 50 %-cost sections

class TPIT11_SPKraj : public TPIT11Sekcja {
public:
    using TPIT11Sekcja::TPIT11Sekcja;
    // Only the check is overridden here. The calculation hooks are in TSP, the partner that has
    // the income and advance boxes.
    void DoCheckErrors() override;
    TKwota2Nieujemna* PrzychodSP = nullptr;
    TKwota2Nieujemna* Przychod50ProcKosztySPKraj = nullptr;
    TKwota2Nieujemna* Koszty50ProcSPKraj = nullptr;
    TKwota2Nieujemna* KosztyFaktSPKraj = nullptr;
    TKwota2Nieujemna* KosztUstawaSP = nullptr;
    TKwota2Nieujemna* KosztBiletySP = nullptr;
    // This choice and the allowance box below exist once in the section; the two further sets of
    // amounts have no counterpart of their own.
    TRodzajKosztSP* IloscStosPracaSP = nullptr;
    TKosztyADodatekRozlaka* KosztDodatekRozlakaSP = nullptr;
    // The section holds the same six amounts three times: revenue, revenue with 50 % costs, 50 %
    // costs, actual costs, statutory costs and ticket costs. The first set has no suffix, the
    // others end in Rodzina4Plus and PowrotZZagr. Code that adds up or tests one kind of amount
    // has to name all three boxes, for example PrzychodSP, PIT11_PrzychodSPKrajRodzina4Plus and
    // PIT11_PrzychodSPKrajPowrotZZagr.
    TKwota2Nieujemna* PIT11_PrzychodSPKrajRodzina4Plus = nullptr;
    TKwota2Nieujemna* PIT11_Przychod50ProcKosztySPKrajRodzina4Plus = nullptr;
    TKwota2Nieujemna* PIT11_Koszty50ProcSPKrajRodzina4Plus = nullptr;
    TKwota2Nieujemna* PIT11_KosztyFaktSPKrajRodzina4Plus = nullptr;
    TKwota2Nieujemna* PIT11_KosztySPUstawoweKrajRodzina4Plus = nullptr;
    TKwota2Nieujemna* PIT11_KosztyImienneBiletyKrajRodzina4Plus = nullptr;
    TKwota2Nieujemna* PIT11_PrzychodSPKrajPowrotZZagr = nullptr;
    TKwota2Nieujemna* PIT11_Przychod50ProcKosztySPKrajPowrotZZagr = nullptr;
    TKwota2Nieujemna* PIT11_Koszty50ProcSPKrajPowrotZZagr = nullptr;
    TKwota2Nieujemna* PIT11_KosztyFaktSPKrajPowrotZZagr = nullptr;
    TKwota2Nieujemna* PIT11_KosztySPUstawoweKrajPowrotZZagr = nullptr;
    TKwota2Nieujemna* PIT11_KosztyImienneBiletyKrajPowrotZZagr = nullptr;

protected:
    // Children cannot be created from the TFormNode constructor: a virtual call made there does
    // not reach this override, and the null initialisers of the members above would run afterwards
    // and wipe the pointers.
    void InitializeChilds() override;
};

class TSP : public TPIT11Sekcja {
public:
    using TPIT11Sekcja::TPIT11Sekcja;
    // TSP and TPIT11_SPDo26Lat override both CalculateBody and DoCalculate; the other calculating
    // sections override DoCalculate alone. Keep the two hooks apart when moving a rule from one
    // section to another.
    void CalculateBody() override;
    void DoCalculate() override;
    void DoCheckErrors() override;
    // TPIT11_SPKraj has a member of the same name. SP->PrzychodSP and SPKraj->PrzychodSP are two
    // different boxes, so the section has to be read along with the name.
    TKwota2Nieujemna* PrzychodSP = nullptr;
    TKwota2Nieujemna* Przychod50ProcKosztySP = nullptr;
    TKwota2Nieujemna* KosztySP = nullptr;
    TKwota2Nieujemna* Koszty50ProcSP = nullptr;
    TKwota2Nieujemna* DochodSP = nullptr;
    TKwota2Nieujemna* DochodZwolnionyOdPodatku = nullptr;
    // ErrIfKwotaEmptyWhileOtherFilled and ErrIfKwotaFilledWhileOtherEmpty take the advance as
    // TKwotaCNieujemna, not as a general amount box. The type chosen here therefore decides which
    // shared checks can be called with it.
    TKwotaCNieujemna* ZaliczkaSP = nullptr;
    TWierszNaFormKosztFakt* WierszPrzychodKosztyZKosztamiFaktSP = nullptr;
    TRodzajKosztowFakt50Procent* RodzajStosKosztSP = nullptr;

protected:
    void InitializeChilds() override;
};

// One set of the six amounts known from TPIT11_SPKraj, for revenue of persons under 26, without
// the cost-kind and allowance choices.
class TPIT11_SPDo26LatKraj : public TPIT11Sekcja {
public:
    using TPIT11Sekcja::TPIT11Sekcja;
    void DoCheckErrors() override;
    TKwota2Nieujemna* PIT11_PrzychodSPDo26LatKraj = nullptr;
    TKwota2Nieujemna* PIT11_Przychod50ProcKosztySPDo26LatKraj = nullptr;
    TKwota2Nieujemna* PIT11_Koszty50ProcSPDo26LatKraj = nullptr;
    TKwota2Nieujemna* PIT11_KosztyFaktSPDo26LatKraj = nullptr;
    TKwota2Nieujemna* PIT11_KosztySPUstawoweDo26LatKraj = nullptr;
    TKwota2Nieujemna* PIT11_KosztyImienneBiletyDo26LatKraj = nullptr;

protected:
    void InitializeChilds() override;
};

// Has a counterpart for each of the nine boxes of TSP, under other names. The two classes share no
// base beyond TPIT11Sekcja, so a change to the layout or rules of one does not reach the other by
// itself.
class TPIT11_SPDo26Lat : public TPIT11Sekcja {
public:
    using TPIT11Sekcja::TPIT11Sekcja;
    void CalculateBody() override;
    void DoCalculate() override;
    void DoCheckErrors() override;
    TKwota2Nieujemna* PIT11_PrzychodSPDo26Lat = nullptr;
    TKwota2Nieujemna* PIT11_Przychod50ProcKosztySPDo26Lat = nullptr;
    TKwota2Nieujemna* PIT11_KosztySPDo26Lat = nullptr;
    TKwota2Nieujemna* PIT11_Koszty50ProcSPDo26Lat = nullptr;
    TKwota2Nieujemna* PIT11_DochodSPDo26Lat = nullptr;
    TKwota2Nieujemna* PIT11_DochodZwolnionySPDo26Lat = nullptr;
    TKwotaCNieujemna* PIT11_ZaliczkaSPDo26Lat = nullptr;
    TWierszNaFormKosztFakt* PIT11_WierszPrzychodKosztyZKosztamiFaktSPDo26Lat = nullptr;
    TRodzajKosztowFakt50Procent* PIT11_RodzajStosKosztSPDo26Lat = nullptr;

protected:
    void InitializeChilds() override;
};

// Holds the six amounts twice, once for the plain Kraj boxes and once for the taxed part. The
// order of the members differs between the halves, so pair the boxes by name and not by position.
class TPIT11_SPWiekEmerytalnyKraj : public TPIT11Sekcja {
public:
    using TPIT11Sekcja::TPIT11Sekcja;
    void DoCheckErrors() override;
    TKwota2Nieujemna* PIT11_KosztySPUstawoweWiekEmerytalnyKraj = nullptr;
    TKwota2Nieujemna* PIT11_PrzychodSPWiekEmerytalnyKraj = nullptr;
    TKwota2Nieujemna* PIT11_Przychod50ProcKosztySPWiekEmerytalnyKraj = nullptr;
    TKwota2Nieujemna* PIT11_Koszty50ProcSPWiekEmerytalnyKraj = nullptr;
    TKwota2Nieujemna* PIT11_KosztyImienneBiletySPWiekEmerytalnyKraj = nullptr;
    TKwota2Nieujemna* PIT11_KosztyFaktSPWiekEmerytalnyKraj = nullptr;
    TKwota2Nieujemna* PIT11_Koszty50ProcSPWiekEmerytalnyKrajOpodatkowane = nullptr;
    TKwota2Nieujemna* PIT11_KosztyFaktSPWiekEmerytalnyKrajOpodatkowane = nullptr;
    TKwota2Nieujemna* PIT11_KosztySPUstawoweWiekEmerytalnyKrajOpodatkowane = nullptr;
    TKwota2Nieujemna* PIT11_KosztyImienneBiletySPWiekEmerytalnyKrajOpodatkowane = nullptr;
    // This revenue box and the next end in Opodatkowne while the cost boxes above end in
    // Opodatkowane, so a text search for one ending misses the other.
    TKwota2Nieujemna* PIT11_PrzychodSPWiekEmerytalnyKrajOpodatkowne = nullptr;
    TKwota2Nieujemna* PIT11_Przychod50ProcKosztySPWiekEmerytalnyKrajOpodatkowne = nullptr;

protected:
    void InitializeChilds() override;
};

class TPIT11_SPWiekEmerytalny : public TPIT11Sekcja {
public:
    using TPIT11Sekcja::TPIT11Sekcja;
    // Only the calculation is overridden here; the check of this pair of sections is overridden in
    // TPIT11_SPWiekEmerytalnyKraj.
    void DoCalculate() override;
    TKwota2Nieujemna* PIT11_PrzychodSPWiekEmerytalny = nullptr;
    TKwota2Nieujemna* PIT11_Przychod50ProcKosztySPWiekEmerytalny = nullptr;
    TKwota2Nieujemna* PIT11_KosztySPWiekEmerytalny = nullptr;
    TKwota2Nieujemna* PIT11_Koszty50ProcSPWiekEmerytalny = nullptr;
    TKwota2Nieujemna* PIT11_DochodSPWiekEmerytalny = nullptr;
    TKwota2Nieujemna* PIT11_DochodZwolnionySPWiekEmerytalny = nullptr;
    TKwotaCNieujemna* PIT11_ZaliczkaSPWiekEmerytalny = nullptr;
    TWierszNaFormKosztFakt* PIT11_WierszPrzychodKosztyZKosztamiFaktSPWiekEmerytalny = nullptr;
    TRodzajKosztowFakt50Procent* PIT11_RodzajStosKosztSPWiekEmerytalny = nullptr;

protected:
    void InitializeChilds() override;
};

// Keeps totals and their Kraj parts in one class, so its calculation can reach both without going
// through the form. Revenue, revenue with 50 % costs and 50 % costs come as such pairs; the actual
// costs exist only as a Kraj box.
class TPrAutor : public TPIT11Sekcja {
public:
    using TPIT11Sekcja::TPIT11Sekcja;
    void DoCalculate() override;
    void DoCheckErrors() override;
    TKwota2Nieujemna* PrzychodPrAutor = nullptr;
    TKwota2Nieujemna* PrzychodPrAutorKraj = nullptr;
    TKwota2Nieujemna* PrzychodZKoszt50ProcPrAutor = nullptr;
    TKwota2Nieujemna* PrzychodZKoszt50ProcPrAutorKraj = nullptr;
    TKwota2Nieujemna* Koszty50ProcPrAutor = nullptr;
    TKwota2Nieujemna* Koszty50ProcPrAutorKraj = nullptr;
    TKwota2Nieujemna* KosztyFaktPrAutorKraj = nullptr;
    TRodzajKosztowFakt50Procent* RodzajStosKosztPrAutor = nullptr;
    TWierszNaFormKosztFakt* WierszPrzychodKosztyZKosztamiFaktPrAutor = nullptr;
    TKwota2Nieujemna* DochodPrAutor = nullptr;
    TKwotaCNieujemna* ZaliczkaPrAutor = nullptr;

protected:
    void InitializeChilds() override;
};

// ---------------------------------------------------------------- personal activity, other sources

class TDzialOs : public TPIT11Sekcja {
public:
    using TPIT11Sekcja::TPIT11Sekcja;
    void DoCalculate() override;
    void DoCheckErrors() override;
    // The form's IPIT11DzialOs interface has a function of the same name that returns a general
    // TPFEnum pointer, so users of that interface need not know this section.
    TRodzajDzialWykOs* RodzajDzialWykOs = nullptr;
    TKwota2Nieujemna* Przychod = nullptr;
    TKwota2Nieujemna* PrzychodDzialOsKraj = nullptr;
    // A second domestic revenue box beside PrzychodDzialOsKraj, kept apart for the revenue
    // connected with PIT-R. There is no such split on the cost side.
    TKwota2Nieujemna* PrzychodDzialOsZPITRKraj = nullptr;
    TKwota2Nieujemna* KosztyUzyskaniaPrzychodu = nullptr;
    TKwota2Nieujemna* KosztyDzialOsKraj = nullptr;
    TKwota2Nieujemna* KosztyFaktyczneDzialOsKraj = nullptr;
    TIloscStosPrawnych* IloscStosPrawDzialOsKraj = nullptr;
    TRodzajKosztFakt20Procent* RodzajStosKosztDzialOsKraj = nullptr;
    TKwota2Nieujemna* Dochod = nullptr;
    TKwotaCNieujemna* ZaliczkaPobranaPrzezPlatnika = nullptr;
    TPFLogiczne* PIT11_DzialOsobPITRIstnieje = nullptr;

protected:
    void InitializeChilds() override;
};

// Revenue and costs each come as a total and a Kraj box. Unlike TDzialOs, the section has no
// actual-cost box and no choice of cost kind.
class TInneZrodla : public TPIT11Sekcja {
public:
    using TPIT11Sekcja::TPIT11Sekcja;
    void DoCalculate() override;
    void DoCheckErrors() override;
    TKwota2Nieujemna* Przychod = nullptr;
    TKwota2Nieujemna* PrzychodInneZrodlaKraj = nullptr;
    TKwota2Nieujemna* KosztyInneZrodla = nullptr;
    TKwota2Nieujemna* KosztyInneZrodlaKraj = nullptr;
    TKwota2Nieujemna* Dochod = nullptr;
    TKwota2Nieujemna* DochodZwolnionyOdPodatku = nullptr;
    TKwotaCNieujemna* ZaliczkaPobranaPrzezPlatnika = nullptr;

protected:
    void InitializeChilds() override;
};

// A section whose income equals its revenue (revenue, income, optional exempt income, advance).
class TPIT11SekcjaProsta : public TPIT11Sekcja {
public:
    using TPIT11Sekcja::TPIT11Sekcja;
    // One calculation serves all derived sections. UstalPrzychod runs first and the income then
    // takes over the revenue: if the hook sets the revenue to 350.00, the income is 350.00 in the
    // same pass. A revenue written after the copy would leave the income behind.
    void DoCalculate() override;
    void DoCheckErrors() override;
    // This class creates none of its boxes. Each derived section overrides InitializeChilds and
    // has to fill these inherited pointers, because the shared calculation and checks work on
    // them.
    TKwota2Nieujemna* Przychod = nullptr;
    TKwota2Nieujemna* Dochod = nullptr;
    // Optional: it stays null in a section that has no exempt income, so shared code must test it
    // before use.
    TKwota2Nieujemna* DochodZwolnionyOdPodatku = nullptr;
    TKwotaCNieujemna* ZaliczkaPobranaPrzezPlatnika = nullptr;

protected:
    // Runs before the revenue is copied into the income.
    virtual void UstalPrzychod() {}
    // Kept apart from DoCheckErrors so that a section can replace this one test and keep the rest.
    // The two sections with partial revenue boxes do so, together with UstalPrzychod.
    virtual void SprawdzBrakPrzychodu();
};

// Supplies only its children; the calculation and the checks come unchanged from the base.
class TNalSpoldzielnia : public TPIT11SekcjaProsta {
public:
    using TPIT11SekcjaProsta::TPIT11SekcjaProsta;

protected:
    void InitializeChilds() override;
};
class TEmeryturaRentaZagr : public TPIT11SekcjaProsta {
public:
    using TPIT11SekcjaProsta::TPIT11SekcjaProsta;
    // The only section derived from TPIT11SekcjaProsta that overrides the whole check. The
    // inherited checks run for it only if the override calls them.
    void DoCheckErrors() override;

protected:
    void InitializeChilds() override;
};
class TNalAreszt : public TPIT11SekcjaProsta {
public:
    using TPIT11SekcjaProsta::TPIT11SekcjaProsta;

protected:
    void InitializeChilds() override;
};
class TSwZFunduszow : public TPIT11SekcjaProsta {
public:
    using TPIT11SekcjaProsta::TPIT11SekcjaProsta;

protected:
    void InitializeChilds() override;
};
// This class and the next have the same shape and differ only in the children they create, one for
// persons over 26 and one for those under.
class TPIT11_PrakAbsStazUcznPonad26Lat : public TPIT11SekcjaProsta {
public:
    using TPIT11SekcjaProsta::TPIT11SekcjaProsta;

protected:
    void InitializeChilds() override;
};
class TPIT11_PrakAbsStazUcznDo26Lat : public TPIT11SekcjaProsta {
public:
    using TPIT11SekcjaProsta::TPIT11SekcjaProsta;

protected:
    void InitializeChilds() override;
};
class TPIT11_ZasilkiMacierzynskie : public TPIT11SekcjaProsta {
public:
    using TPIT11SekcjaProsta::TPIT11SekcjaProsta;
    // The revenue of this section has three partial boxes. They belong to UstalPrzychod, the last
    // point at which the total can still reach the income of the same pass.
    TKwota2Nieujemna* PIT11_PrzychodZasilkiMacierzynskieRodzina4Plus = nullptr;
    TKwota2Nieujemna* PIT11_PrzychodZasilkiMacierzynskiePowrotZZagr = nullptr;
    TKwota2Nieujemna* PIT11_PrzychodZasilkiMacierzynskiePozostale = nullptr;

protected:
    void InitializeChilds() override;
    void UstalPrzychod() override;
    void SprawdzBrakPrzychodu() override;
};
// Has no partial revenue boxes, unlike its two sibling sections, and so keeps the empty
// UstalPrzychod: the revenue goes into the income as it stands.
class TPIT11_ZasilkiMacierzynskieDo26Lat : public TPIT11SekcjaProsta {
public:
    using TPIT11SekcjaProsta::TPIT11SekcjaProsta;

protected:
    void InitializeChilds() override;
};
class TPIT11_ZasilkiMacierzynskieWiekEmerytalny : public TPIT11SekcjaProsta {
public:
    using TPIT11SekcjaProsta::TPIT11SekcjaProsta;
    // The exempt and the taxed part of the revenue. A missing-revenue test that looked at one of
    // them alone would misjudge a person who has only the other.
    TKwota2Nieujemna* PIT11_PrzychodZasilkiMacierzynskieWiekEmerytZwolnione = nullptr;
    TKwota2Nieujemna* PIT11_PrzychodZasilkiMacierzynskieWiekEmerytOpodatkowane = nullptr;

protected:
    void InitializeChilds() override;
    void UstalPrzychod() override;
    void SprawdzBrakPrzychodu() override;
};

// ---------------------------------------------------------------- mandate contracts

class TPIT11UmowaZlec : public TPIT11Sekcja {
public:
    using TPIT11Sekcja::TPIT11Sekcja;
    // Overridden once for all three mandate sections, which differ through UstalPrzychodIKoszty.
    // The checks are the other way round: each concrete section overrides DoCheckErrors and can
    // use the two protected helpers below.
    void DoCalculate() override;
    TKwota2Nieujemna* PIT11_PrzychodUmowaZlec = nullptr;
    TKwota2Nieujemna* PIT11_PrzychodUmowaZlecKraj = nullptr;
    TKwota2Nieujemna* PIT11_KosztyUmowaZlec = nullptr;
    TKwota2Nieujemna* PIT11_KosztyUmowaZlecKraj = nullptr;
    TKwota2Nieujemna* PIT11_KosztyFaktyczneUmowaZlecKraj = nullptr;
    TRodzajKosztFakt20Procent* PIT11_RodzajStosKosztUmowaZlecKraj = nullptr;
    TKwota2Nieujemna* PIT11_DochodUmowaZlec = nullptr;
    TKwotaCNieujemna* PIT11_ZaliczkaUmowaZlec = nullptr;

protected:
    // Pure virtual, unlike the empty hook of the simple sections: a new mandate section cannot be
    // created until it defines how its revenue and costs are settled.
    virtual void UstalPrzychodIKoszty() = 0;
    void SprawdzZaliczke();
    // Takes a list because the sections differ in their number of boxes: actual costs have three
    // in TPIT11_UmowaZlecPonad26Lat and two in the other sections. The list refers to a temporary
    // array of the call and must not be kept.
    void SprawdzRodzajKosztow(std::initializer_list<TPFKwotowe*> pPola);
};

class TPIT11_UmowaZlecPonad26Lat : public TPIT11UmowaZlec {
public:
    using TPIT11UmowaZlec::TPIT11UmowaZlec;
    void DoCheckErrors() override;
    // With the inherited Kraj boxes these make three sets of revenue, costs and actual costs. The
    // choice of cost kind is inherited and exists once for all three.
    TKwota2Nieujemna* PIT11_PrzychodUmowaZlecKrajRodzina4Plus = nullptr;
    TKwota2Nieujemna* PIT11_PrzychodUmowaZlecKrajPowrotZZagr = nullptr;
    TKwota2Nieujemna* PIT11_KosztyUmowaZlecKrajRodzina4Plus = nullptr;
    TKwota2Nieujemna* PIT11_KosztyUmowaZlecKrajPowrotZZagr = nullptr;
    TKwota2Nieujemna* PIT11_KosztyFaktyczneUmowaZlecKrajRodzina4Plus = nullptr;
    TKwota2Nieujemna* PIT11_KosztyFaktyczneUmowaZlecKrajPowrotZZagr = nullptr;

protected:
    void InitializeChilds() override;
    void UstalPrzychodIKoszty() override;
};

// The under-26 and the working-senior sections share their layout.
class TPIT11UmowaZlecZOpodatkowanymi : public TPIT11UmowaZlec {
public:
    using TPIT11UmowaZlec::TPIT11UmowaZlec;
    TKwota2Nieujemna* PIT11_PrzychodUmowaZlecKrajOpodatkowane = nullptr;
    TKwota2Nieujemna* PIT11_KosztyUmowaZlecKrajOpodatkowane = nullptr;
    TKwota2Nieujemna* PIT11_KosztyFaktyczneUmowaZlecKrajOpodatkowane = nullptr;

protected:
    // Creates the children for both derived sections, which do not override it. A box added here
    // appears in the under-26 and the working-senior section alike.
    void InitializeChilds() override;
};

class TPIT11_UmowaZlecDo26Lat : public TPIT11UmowaZlecZOpodatkowanymi {
public:
    using TPIT11UmowaZlecZOpodatkowanymi::TPIT11UmowaZlecZOpodatkowanymi;
    void DoCheckErrors() override;

protected:
    // Shares its boxes with TPIT11_UmowaZlecWiekEmerytalny but settles revenue and costs by its
    // own rule, so a change here leaves the other section as it was.
    void UstalPrzychodIKoszty() override;
};

class TPIT11_UmowaZlecWiekEmerytalny : public TPIT11UmowaZlecZOpodatkowanymi {
public:
    using TPIT11UmowaZlecZOpodatkowanymi::TPIT11UmowaZlecZOpodatkowanymi;
    void DoCheckErrors() override;

protected:
    void UstalPrzychodIKoszty() override;
};

// ---------------------------------------------------------------- other children of the form

class TPIT11_InforPrzychodArt20Ust1 : public TPIT11Sekcja {
public:
    using TPIT11Sekcja::TPIT11Sekcja;
    // The form has three nodes of this class and each checks its own pair of description and
    // amount. The box for their total belongs to the form.
    void DoCheckErrors() override;
    TPFTekst* PIT11_RodzajPrzychod = nullptr;
    TKwota2Nieujemna* PIT11_KwPrzychodArt20Ust1 = nullptr;

protected:
    void InitializeChilds() override;
};

class TPIT11_RodzajPrzychoduZwolnionego : public TPIT11Sekcja {
public:
    using TPIT11Sekcja::TPIT11Sekcja;
    void DoCheckErrors() override;
    // Three separate ticks and not one choice, so the types allow none or several to be set at
    // once. Their order, points 152, 153 and 154, is also that of the form's arrays with index 0
    // to 2.
    TPFLogiczne* PIT11_PrzychodZwolnionyArt21Ust1Pkt152 = nullptr;
    TPFLogiczne* PIT11_PrzychodZwolnionyArt21Ust1Pkt153 = nullptr;
    TPFLogiczne* PIT11_PrzychodZwolnionyArt21Ust1Pkt154 = nullptr;

protected:
    void InitializeChilds() override;
};

// ---------------------------------------------------------------- the form

class TPIT11 : public TFormularzKogoData, public IPIT11DzialOs {
public:
    // AKogoDane names the person the form belongs to. pNode may be left out and is then null, so
    // code that reads saved data from it must test it first.
    TPIT11(TFormNode* AParent, TKogoDane AKogoDane, const QString& ACaption = QString(), bool AEnable = true,
           pugi::xml_node_struct* pNode = nullptr);
    void DoCheckErrors() override;
    pugi::xml_node CreateNode(pugi::xml_node& pParent) override;
    void RecreateZalaczniki() override;

    // IPIT11DzialOs
    TPFEnum* RodzajDzialWykOs() override;
    // Returns the general TPFEnum, so callers that know only IPIT11DzialOs can use the choice
    // without the section's type.
    TPFEnum* RodzajStosKosztDzialOsKraj() override;

    // The version text of the layout ("28", "29"; "0" until someone sets it).
    bool Wersja28() const { return FVersion == QLatin1String("28"); }
    // Compares the whole text, so "29 " with a blank does not match. With the initial "0" both
    // this and Wersja28 answer false: a layout that is not 28 must not be taken for 29.
    bool Wersja29() const { return FVersion == QLatin1String("29"); }
    uPITR::TPITR* PierwszyPITR();

    TPFNumeryczne* PIT11_NrInformacji = nullptr;
    TZakresPIT* Zakres = nullptr;
    UPITClassesNew::TRokPodatkowy* Rok = nullptr;
    UPITClassesNew::TNazwaOpisPlatnika* NazwaOpisPlatnika = nullptr;
    UPITClassesNew::TDaneIdentOsFiz* DaneIdentOsFiz = nullptr;
    TSP* SP = nullptr;
    TPIT11_SPKraj* SPKraj = nullptr;
    TPIT11_SPDo26Lat* PIT11_SPDo26Lat = nullptr;
    TPIT11_SPDo26LatKraj* PIT11_SPDo26LatKraj = nullptr;
    TNalSpoldzielnia* NalSpoldzielnia = nullptr;
    TEmeryturaRentaZagr* EmeryturaRentaZagr = nullptr;
    TNalAreszt* NalAreszt = nullptr;
    TSwZFunduszow* SwZFunduszow = nullptr;
    TDzialOs* DzialOs = nullptr;
    TPrAutor* PrAutor = nullptr;
    TInneZrodla* InneZrodla = nullptr;
    // The three mandate sections share the base TPIT11UmowaZlec, so code that needs only their
    // common boxes can treat them alike through a pointer to it.
    TPIT11_UmowaZlecPonad26Lat* PIT11_UmowaZlecPonad26Lat = nullptr;
    TPIT11_UmowaZlecDo26Lat* PIT11_UmowaZlecDo26Lat = nullptr;
    TPIT11_UmowaZlecWiekEmerytalny* PIT11_UmowaZlecWiekEmerytalny = nullptr;
    TKwota2Nieujemna* PIT11_SkladkaZUS = nullptr;
    TKwota2Nieujemna* SkladkaZdrowotna = nullptr;
    TKwota2Nieujemna* PrzychodZagrArt21Ust1Pkt74 = nullptr;
    TKwota2Nieujemna* PrzychodPomocZagrArt21Pkt46 = nullptr;
    TInformODolaczForm* InformODolaczeniuPITR = nullptr;
    TKwota2Nieujemna* PIT11_PrzychStypendiumArt21Ust1Pkt40b = nullptr;
    TKwota2Nieujemna* PIT11_PrzychodSPZleceniePrakStazArt21Ust1Pkt148 = nullptr;
    TKwota2Nieujemna* PIT11_WTymPrzychodSPArt21Ust1Pkt148 = nullptr;
    TKwota2Nieujemna* PIT11_WTymPrzychodSP_RyczaltArt21Ust1Pkt148 = nullptr;
    TKwota2Nieujemna* PIT11_WTymPrzychodSP_50ProcArt21Ust1Pkt148 = nullptr;
    TWierszNaFormKosztFakt* PIT11_WierszWTymPrzychodSP_50ProcArt21Ust1Pkt148 = nullptr;
    TKwota2Nieujemna* PIT11_WTymPrzychodZlecenieArt21Ust1Pkt148 = nullptr;
    TKwota2Nieujemna* PIT11_WTymPrzychPrakAbsStazUcznArt21Ust1Pkt148 = nullptr;
    TKwota2Nieujemna* PIT11_WynUmPomocPrzyZbior = nullptr;
    // Three separate members and not an array: a loop over them has to name each one, and a fourth
    // would have to be added wherever they are listed. PIT11_RazemPrzychodArt20Ust1 is the box for
    // the total.
    TPIT11_InforPrzychodArt20Ust1* PIT11_InforPrzychodArt20Ust1_1 = nullptr;
    TPIT11_InforPrzychodArt20Ust1* PIT11_InforPrzychodArt20Ust1_2 = nullptr;
    TPIT11_InforPrzychodArt20Ust1* PIT11_InforPrzychodArt20Ust1_3 = nullptr;
    TKwota2Nieujemna* PIT11_RazemPrzychodArt20Ust1 = nullptr;
    TKwota2Nieujemna* PIT11_SkladkaZUSPrzychodZwolnionyZPobranymiZaliczkami = nullptr;
    TKwota2Nieujemna* PIT11_SkladkaZUSPrzychodZwolniony = nullptr;
    TPIT11_PrakAbsStazUcznPonad26Lat* PIT11_PrakAbsStazUcznPonad26Lat = nullptr;
    TPIT11_PrakAbsStazUcznDo26Lat* PIT11_PrakAbsStazUcznDo26Lat = nullptr;
    TPIT11_SPWiekEmerytalny* PIT11_SPWiekEmerytalny = nullptr;
    TPIT11_SPWiekEmerytalnyKraj* PIT11_SPWiekEmerytalnyKraj = nullptr;
    TPIT11_ZasilkiMacierzynskie* PIT11_ZasilkiMacierzynskie = nullptr;
    TPIT11_ZasilkiMacierzynskieDo26Lat* PIT11_ZasilkiMacierzynskieDo26Lat = nullptr;
    TPIT11_ZasilkiMacierzynskieWiekEmerytalny* PIT11_ZasilkiMacierzynskieWiekEmerytalny = nullptr;
    TKwota2Nieujemna* PIT11_WTymPrzychZasilekMacierzynskiArt21Ust1Pkt148 = nullptr;
    TKwota2Nieujemna* PIT11_PrzychodSPIInneArt21Ust1Pkt152Pkt153Pkt154 = nullptr;
    TKwota2Nieujemna* PIT11_WTymPrzychodSPArt21Ust1Pkt152Pkt153Pkt154 = nullptr;
    TWierszNaFormKosztFakt* PIT11_WierszWTymPrzychodSP_50ProcArt21Ust1Pkt152Pkt153Pkt154 = nullptr;
    TKwota2Nieujemna* PIT11_WTymPrzychodZlecenieArt21Ust1Pkt152Pkt153Pkt154 = nullptr;
    TKwota2Nieujemna* PIT11_WTymPrzychZasilekMacierzynskiArt21Ust1Pkt152Pkt153Pkt154 = nullptr;
    TPIT11_RodzajPrzychoduZwolnionego* PIT11_RodzajPrzychoduZwolnionego = nullptr;
    TKwota2Nieujemna* PIT11_SkladkaCzlonkowskaZwiazkiZawodowe = nullptr;
    // The contributions have two part boxes, pp1 and pp2. The exempt revenue with withheld
    // advances has the same two at the end of this list; PIT11_SkladkaZUSPrzychodZwolniony has
    // none.
    TKwota2Nieujemna* PIT11_pp1SkladkaZUS = nullptr;
    TKwota2Nieujemna* PIT11_pp2SkladkaZUS = nullptr;
    // Per point 152, 153, 154 (index 0-2).
    TKwota2Nieujemna* PIT11_WTymPrzychodSP_RyczaltArt21Ust1Pkt[3] = {};
    // One index means the same point in all four arrays: point 153 is element 1 and point 154 is
    // element 2, that is, the point minus 152. Length and order must stay equal.
    TKwota2Nieujemna* PIT11_WTymPrzychodSP_50ProcArt21Ust1Pkt[3] = {};
    TKwota2Nieujemna* PIT11_WTymPrzychodZlecenieArt21Ust1Pkt[3] = {};
    TKwota2Nieujemna* PIT11_WTymPrzychZasilekMacierzynskiArt21Ust1Pkt[3] = {};
    uPITR::TRycoR* RycoR = nullptr;
    TKwota2Nieujemna* PIT11_pp1SkladkaZUSPrzychodZwolnionyZPobranymiZaliczkami = nullptr;
    TKwota2Nieujemna* PIT11_pp2SkladkaZUSPrzychodZwolnionyZPobranymiZaliczkami = nullptr;

protected:
    void InitializeChilds() override;

private:
    // Gets the parent and the person as arguments, like the constructor. The switch has to run
    // before the form joins the set, or the form would be found as an existing PIT-11 and the
    // splits would stay off.
    void WlaczPodzialAutomatyczny(TFormNode* AParent, TKogoDane AKogoDane);
    void RegulyZakresuUproszczonego();
    void RegulaDo26Lat();

    // The boxes that concern only taxpayers under 26; built once, not owned.
    QList<TPoleFormularza*> FWiekOsAZwolnienieArt21ust1ptk148KomunikatFieldList;
};

} // namespace Ex2022::uPIT11
