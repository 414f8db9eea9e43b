/*
 * Lays out two main trees of form nodes: one under TPIT36_DochodyOsiagnieteZaGranica, mostly
 * progression boxes, the other under TPIT36_PodatekZaplaconyZaGranica, with proportion boxes and
 * the tax itself. Abstract bases declare the calculation that both methods or several income
 * sources share; small concrete classes answer virtual questions such as Rodzaj, Wiersz, Punkt and
 * Proporcja to tell it which box is being filled. Progression amounts enter as sums over the
 * annexes and pass through cost and income boxes, while proportion incomes come from the
 * income-source nodes. Child pointers start null, so the children must exist before a calculation
 * follows them.
 */
#pragma once
// The person's foreign income by the method of progression (part A of the PIT/ZG annexes, the section box
// that raises the base of the tax rate) and by the method of proportion (from the foreign parts of the
// income sources), and the tax paid abroad with its credit limit.

#include "calc/framework/amount_boxes.h"
#include "calc/framework/choice_boxes.h"
#include "calc/y2022/pit36-37/income_sections.h"

// ---------------------------------------------------------------- option sets

class TPIT36_IloscStosunkowPracy : public TPFEnum {
public:
    using TPFEnum::TPFEnum;
    TSkala_ZJednegoSP* ZJednegoSP = nullptr;
    TZWieluSP* ZWieluSP = nullptr;

protected:
    // The option set is declared once in this base. The progression and proportion subclasses
    // inherit it and override only the calculation and the checks, so an option added here appears
    // under both methods.
    void InitializeChilds() override;
};
class TPIT36_InfoDojazd : public TPFEnum {
public:
    using TPFEnum::TPFEnum;
    TSkala_BezDojazdu* BezDojazdu = nullptr;
    TZDojazdem* ZDojazdem = nullptr;

protected:
    void InitializeChilds() override;
};
class TPIT36_DodatekZaRozlake : public TPFEnum {
public:
    using TPFEnum::TPFEnum;
    TBylWyplDodatekZaRozlake* BylWyplDodatekZaRozlake = nullptr;
    TSkala_NieBylWyplDodatekZaRozlake* NieBylWyplDodatekZaRozlake = nullptr;

protected:
    void InitializeChilds() override;
};
class TPIT36_IloscStosunkowPrawnych : public TPFEnum {
public:
    using TPFEnum::TPFEnum;
    // The same two option types as in TPIT36_IloscStosunkowPracy, yet the two classes are
    // unrelated. ZgOgraniczArt13 accepts only this one, so the compiler rejects an employment
    // count passed there.
    TSkala_ZJednegoSP* ZJednegoSP = nullptr;
    TZWieluSP* ZWieluSP = nullptr;

protected:
    void InitializeChilds() override;
};

// ---------------------------------------------------------------- employment groups of both methods

class TPIT36_ZagranicaKosztySPIloscSPMetProgres : public TPIT36_IloscStosunkowPracy {
public:
    using TPIT36_IloscStosunkowPracy::TPIT36_IloscStosunkowPracy;

protected:
    // The choices of the two methods have no common calculation in a base class, unlike the
    // amounts under TZgKwotaSP. A rule meant for both methods has to reach the MetProgres class
    // and its MetProporcjon twin alike.
    void DoCalculate() override;
    // An annex that names one relationship can be right by itself, while two such annexes make
    // several for the person. ZgSprawdzKilkaZG, declared further down, describes the finding for
    // that case.
    void DoCheckErrors() override;
};
class TPIT36_ZagranicaKosztySPInfoDojazdMetProgres : public TPIT36_InfoDojazd {
public:
    using TPIT36_InfoDojazd::TPIT36_InfoDojazd;

protected:
    void DoCalculate() override;
    void DoCheckErrors() override;
};
class TPIT36_ZagranicaKosztySPDodatekZaRozlakeMetProgres : public TPIT36_DodatekZaRozlake {
public:
    using TPIT36_DodatekZaRozlake::TPIT36_DodatekZaRozlake;

protected:
    void DoCalculate() override;
    void DoCheckErrors() override;
};
// A node separate from its MetProgres twin, so one can say one relationship while the other says
// several. Code that reads a choice must take it from the group of its own method.
class TPIT36_ZagranicaKosztySPIloscSPMetProporcjon : public TPIT36_IloscStosunkowPracy {
public:
    using TPIT36_IloscStosunkowPracy::TPIT36_IloscStosunkowPracy;

protected:
    void DoCalculate() override;
    void DoCheckErrors() override;
};
class TPIT36_ZagranicaKosztySPInfoDojazdMetProporcjon : public TPIT36_InfoDojazd {
public:
    using TPIT36_InfoDojazd::TPIT36_InfoDojazd;

protected:
    void DoCalculate() override;
    void DoCheckErrors() override;
};
class TPIT36_ZagranicaKosztySPDodatekZaRozlakeMetProporcjon : public TPIT36_DodatekZaRozlake {
public:
    using TPIT36_DodatekZaRozlake::TPIT36_DodatekZaRozlake;

protected:
    void DoCalculate() override;
    void DoCheckErrors() override;
};

// An employment amount of one method: kind 1 revenue, 2 costs, 3 tickets, 4 author costs, 5 revenue with
// 50 % costs, 6 the 50 % costs.
class TZgKwotaSP : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    // The kind tells which amount and Proporcja tells which method; only the pair identifies a
    // box. Both are pure virtual, so a new amount class cannot be instantiated until it answers
    // both.
    virtual int Rodzaj() const = 0;
    virtual bool Proporcja() const = 0;

protected:
    // One routine serves all twelve classes generated below. A change meant for a single kind or
    // method has to test Rodzaj or Proporcja, or it reaches the other boxes too.
    void DoCalculate() override;
};
// The generated class adds nothing but the two answers. It is still a distinct type, which the
// typed child pointers of the groups need and which lets a box be told apart by its class.
#define RYCO_ZG_KWOTA_SP(Klasa, R, P)                                                                        \
    class Klasa : public TZgKwotaSP {                                                                        \
    public:                                                                                                  \
        using TZgKwotaSP::TZgKwotaSP;                                                                        \
        int Rodzaj() const override { return R; }                                                            \
        bool Proporcja() const override { return P; }                                                        \
    };
// Kinds 1 to 6 appear twice, first with false and then with true.
// TPIT36_ZagranicaKosztySPBiletyMetProporcjon is 3 and true, that is the tickets under proportion.
// Kinds 1 to 4 have their places in the TZgGrupaSP subclasses, kinds 5 and 6 in those of
// TZgGrupaSP50.
RYCO_ZG_KWOTA_SP(TPIT36_ZagranicaPrzychodSPMetProgres, 1, false)
RYCO_ZG_KWOTA_SP(TPIT36_ZagranicaKosztySPKwMetProgres, 2, false)
RYCO_ZG_KWOTA_SP(TPIT36_ZagranicaKosztySPBiletyMetProgres, 3, false)
RYCO_ZG_KWOTA_SP(TPIT36_ZagranicaKosztySPAutorskieMetProgres, 4, false)
RYCO_ZG_KWOTA_SP(TPIT36_ZagranicaPrzychodSP50ProcMetProgres, 5, false)
RYCO_ZG_KWOTA_SP(TPIT36_Zagranica50ProcKosztySPMetProgres, 6, false)
RYCO_ZG_KWOTA_SP(TPIT36_ZagranicaPrzychodSPMetProporcjon, 1, true)
RYCO_ZG_KWOTA_SP(TPIT36_ZagranicaKosztySPKwMetProporcjon, 2, true)
RYCO_ZG_KWOTA_SP(TPIT36_ZagranicaKosztySPBiletyMetProporcjon, 3, true)
RYCO_ZG_KWOTA_SP(TPIT36_ZagranicaKosztySPAutorskieMetProporcjon, 4, true)
RYCO_ZG_KWOTA_SP(TPIT36_ZagranicaPrzychodSP50ProcMetProporcjon, 5, true)
RYCO_ZG_KWOTA_SP(TPIT36_Zagranica50ProcKosztySPMetProporcjon, 6, true)
#undef RYCO_ZG_KWOTA_SP

// The employment costs after the limit of kinds 8-11.
class TZgKosztyPoLimicieSP : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    // Each method has a single box of this sort, so the method alone identifies it and no kind is
    // needed.
    virtual bool Proporcja() const = 0;

protected:
    // The costs before the limit stay in the kind 2 box of the same group, so both figures remain
    // readable. With costs of 4000.00 and a limit of 3000.00, that box keeps 4000.00 and this one
    // holds 3000.00.
    void DoCalculate() override;
};
class TPIT36_ZagranicaKosztySPKwPoLimicieMetProgres : public TZgKosztyPoLimicieSP {
public:
    using TZgKosztyPoLimicieSP::TZgKosztyPoLimicieSP;
    bool Proporcja() const override { return false; }
};
class TPIT36_ZagranicaKosztySPKwPoLimicieMetProporcjon : public TZgKosztyPoLimicieSP {
public:
    using TZgKosztyPoLimicieSP::TZgKosztyPoLimicieSP;
    bool Proporcja() const override { return true; }
};

// The choices of one employment group.
class TZgInfSP : public TFormNode {
public:
    using TFormNode::TFormNode;
    // Base-typed slots let code holding a TZgInfSP read the choices without knowing the method.
    // Each subclass adds one exactly typed slot for each of these three.
    TPIT36_IloscStosunkowPracy* Ilosc = nullptr;
    TPIT36_InfoDojazd* Dojazd = nullptr;
    TPIT36_DodatekZaRozlake* Dodatek = nullptr;
};
class TPIT36_ZagranicaKosztySPBezAutorskDodatkInfMetProgres : public TZgInfSP {
public:
    using TZgInfSP::TZgInfSP;
    // Its type derives from that of Ilosc, so one node fits both slots. Setting only this one
    // would leave Ilosc null for code that works through the base.
    TPIT36_ZagranicaKosztySPIloscSPMetProgres* PIT36_ZagranicaKosztySPIloscSPMetProgres = nullptr;
    TPIT36_ZagranicaKosztySPInfoDojazdMetProgres* PIT36_ZagranicaKosztySPInfoDojazdMetProgres = nullptr;
    TPIT36_ZagranicaKosztySPDodatekZaRozlakeMetProgres* PIT36_ZagranicaKosztySPDodatekZaRozlakeMetProgres =
        nullptr;

protected:
    // TZgInfSP declares no InitializeChilds of its own, so the subclass is the place where the
    // base slots can be set together with the exact ones.
    void InitializeChilds() override;
};
class TPIT36_ZagranicaKosztySPBezAutorskDodatkInfMetProporcjon : public TZgInfSP {
public:
    using TZgInfSP::TZgInfSP;
    TPIT36_ZagranicaKosztySPIloscSPMetProporcjon* PIT36_ZagranicaKosztySPIloscSPMetProporcjon = nullptr;
    TPIT36_ZagranicaKosztySPInfoDojazdMetProporcjon* PIT36_ZagranicaKosztySPInfoDojazdMetProporcjon = nullptr;
    TPIT36_ZagranicaKosztySPDodatekZaRozlakeMetProporcjon*
        PIT36_ZagranicaKosztySPDodatekZaRozlakeMetProporcjon = nullptr;

protected:
    void InitializeChilds() override;
};

// Employment without the 50 % costs of one method.
class TZgGrupaSP : public TFormNode {
public:
    using TFormNode::TFormNode;
    TKwota2Nieujemna* Przychod = nullptr;
    TKwota2Nieujemna* Koszty = nullptr;
    // Only Koszty has a counterpart after the limit. Bilety and Autorskie have none, so the limit
    // concerns the ordinary costs and must not be applied to the sum of all three.
    TKwota2Nieujemna* PoLimicie = nullptr;
    TZgInfSP* Inf = nullptr;
    TKwota2Nieujemna* Bilety = nullptr;
    TKwota2Nieujemna* Autorskie = nullptr;
};
class TPIT36_ZagranicaSPBezAutors50ProcMetProgres : public TZgGrupaSP {
public:
    using TZgGrupaSP::TZgGrupaSP;
    TPIT36_ZagranicaPrzychodSPMetProgres* PIT36_ZagranicaPrzychodSPMetProgres = nullptr;
    TPIT36_ZagranicaKosztySPKwMetProgres* PIT36_ZagranicaKosztySPKwMetProgres = nullptr;
    TPIT36_ZagranicaKosztySPKwPoLimicieMetProgres* PIT36_ZagranicaKosztySPKwPoLimicieMetProgres = nullptr;
    // The choices sit one level deeper than the amounts: group, then this node, then the choice. A
    // path written for an amount such as the revenue is therefore one step too short for a choice.
    TPIT36_ZagranicaKosztySPBezAutorskDodatkInfMetProgres*
        PIT36_ZagranicaKosztySPBezAutorskDodatkInfMetProgres = nullptr;
    TPIT36_ZagranicaKosztySPBiletyMetProgres* PIT36_ZagranicaKosztySPBiletyMetProgres = nullptr;
    TPIT36_ZagranicaKosztySPAutorskieMetProgres* PIT36_ZagranicaKosztySPAutorskieMetProgres = nullptr;

protected:
    void InitializeChilds() override;
};
// The name has no Met before Proporcjon, unlike the boxes inside it and the 50 % group beside it.
// A search by the usual ending misses this class, and a lookup by class name needs the exact
// spelling.
class TPIT36_ZagranicaSPBezAutors50ProcProporcjon : public TZgGrupaSP {
public:
    using TZgGrupaSP::TZgGrupaSP;
    TPIT36_ZagranicaPrzychodSPMetProporcjon* PIT36_ZagranicaPrzychodSPMetProporcjon = nullptr;
    TPIT36_ZagranicaKosztySPKwMetProporcjon* PIT36_ZagranicaKosztySPKwMetProporcjon = nullptr;
    TPIT36_ZagranicaKosztySPKwPoLimicieMetProporcjon* PIT36_ZagranicaKosztySPKwPoLimicieMetProporcjon =
        nullptr;
    TPIT36_ZagranicaKosztySPBezAutorskDodatkInfMetProporcjon*
        PIT36_ZagranicaKosztySPBezAutorskDodatkInfMetProporcjon = nullptr;
    TPIT36_ZagranicaKosztySPBiletyMetProporcjon* PIT36_ZagranicaKosztySPBiletyMetProporcjon = nullptr;
    TPIT36_ZagranicaKosztySPAutorskieMetProporcjon* PIT36_ZagranicaKosztySPAutorskieMetProporcjon = nullptr;

protected:
    // Follows the same layout as the progression group: six exact slots for the six base slots. A
    // box added to one method needs its twin here if the shared code is to find it through the
    // base.
    void InitializeChilds() override;
};

// Employment with the 50 % costs of one method: the revenue of kind 5 and the costs of kind 6.
// Unlike TZgGrupaSP it has no slot for costs after a limit and no choices, so code shared by both
// group types cannot expect them.
class TZgGrupaSP50 : public TFormNode {
public:
    using TFormNode::TFormNode;
    TKwota2Nieujemna* Przychod50 = nullptr;
    TKwota2Nieujemna* Koszty50 = nullptr;
};
class TPIT36_ZagranicaSPZAutors50ProcMetProgres : public TZgGrupaSP50 {
public:
    using TZgGrupaSP50::TZgGrupaSP50;
    TPIT36_ZagranicaPrzychodSP50ProcMetProgres* PIT36_ZagranicaPrzychodSP50ProcMetProgres = nullptr;
    TPIT36_Zagranica50ProcKosztySPMetProgres* PIT36_Zagranica50ProcKosztySPMetProgres = nullptr;

protected:
    void InitializeChilds() override;
};
// The proportion side of the pair, holding the kind 5 and kind 6 boxes that answer true to
// Proporcja. Mixing in a progression box would not compile, because the slots are typed exactly.
class TPIT36_ZagranicaSPZAutors50ProcMetProporcjon : public TZgGrupaSP50 {
public:
    using TZgGrupaSP50::TZgGrupaSP50;
    TPIT36_ZagranicaPrzychodSP50ProcMetProporcjon* PIT36_ZagranicaPrzychodSP50ProcMetProporcjon = nullptr;
    TPIT36_Zagranica50ProcKosztySPMetProporcjon* PIT36_Zagranica50ProcKosztySPMetProporcjon = nullptr;

protected:
    void InitializeChilds() override;
};

// The employment income of one method.
class TZgDochodSP : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    // The two parts of the income stay apart because the costs of kind 6 belong to the revenue of
    // kind 5, not to the employment revenue as a whole.
    TZgGrupaSP* Grupa = nullptr;
    TZgGrupaSP50* Grupa50 = nullptr;
    // The subclasses differ in this answer and in the exact types of their groups. Calculation and
    // checks are declared once for both.
    virtual bool Proporcja() const = 0;

protected:
    void DoCalculate() override;
    // The checks are shared as well, so a finding that names the method has to ask Proporcja
    // first. ZgOpisPrzezProgram takes the same flag for the caption it returns.
    void DoCheckErrors() override;
};
class TPIT36_ZagranicaDochodSPMetProgres : public TZgDochodSP {
public:
    using TZgDochodSP::TZgDochodSP;
    TPIT36_ZagranicaSPBezAutors50ProcMetProgres* PIT36_ZagranicaSPBezAutors50ProcMetProgres = nullptr;
    TPIT36_ZagranicaSPZAutors50ProcMetProgres* PIT36_ZagranicaSPZAutors50ProcMetProgres = nullptr;
    bool Proporcja() const override { return false; }

protected:
    void InitializeChilds() override;
};
class TPIT36_ZagranicaDochodSPMetProporcjon : public TZgDochodSP {
public:
    using TZgDochodSP::TZgDochodSP;
    TPIT36_ZagranicaSPBezAutors50ProcProporcjon* PIT36_ZagranicaSPBezAutors50ProcProporcjon = nullptr;
    TPIT36_ZagranicaSPZAutors50ProcMetProporcjon* PIT36_ZagranicaSPZAutors50ProcMetProporcjon = nullptr;
    bool Proporcja() const override { return true; }

protected:
    void InitializeChilds() override;
};

// ---------------------------------------------------------------- progression: sums of part A

// A sum of part-A boxes over the person's annexes; its row gives the paths and when it is written.
class TZgSumaA : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    // Rows run from 1 to 19 without a gap, one class each. The number selects what is summed, so a
    // class given another row still compiles but shows a different amount.
    virtual int Wiersz() const = 0;

protected:
    // Adds over annexes, not only the first one: with 1000.00 and 250.50 in the row's box of two
    // annexes the result is 1250.50.
    void DoCalculate() override;
};
#define RYCO_ZG_SUMA_A(Klasa, Nr)                                                                            \
    class Klasa : public TZgSumaA {                                                                          \
    public:                                                                                                  \
        using TZgSumaA::TZgSumaA;                                                                            \
        int Wiersz() const override { return Nr; }                                                           \
    };
// Rows 1 and 2, 7 and 8, 13 and 14, 15 and 16, 17 and 18 are revenue followed by costs; 9 is
// followed by two cost rows, 10 and 11, and 3 by three, 4 to 6. Order matters to the income boxes:
// with 900.00 in row 7 and 200.00 in row 8 the income is 700.00, while swapped numbers would
// subtract 900.00 from 200.00. Rows 12 and 19 are incomes as they stand.
RYCO_ZG_SUMA_A(TPIT36_ZagranicaPrzychodDGMetProgres, 1)
RYCO_ZG_SUMA_A(TPIT36_ZagranicaKosztyDGMetProgres, 2)
RYCO_ZG_SUMA_A(TPIT36_ZagranicaPrzychodDzialOsobMetProgres, 3)
RYCO_ZG_SUMA_A(TPIT36_ppZagranicaKosztyDzialOsob_Art13Pkt7KwMetProgres, 4)
RYCO_ZG_SUMA_A(TPIT36_ppZagranicaKosztyDzialOsob_Art13Pkt9KwMetProgres, 5)
RYCO_ZG_SUMA_A(TPIT36_ppZagranicaKosztyDzialOsob_Art13Pkt2iOd4Do6i8KwMetProgres, 6)
RYCO_ZG_SUMA_A(TPIT36_ZagranicaPrzychodNajemMetProgres, 7)
RYCO_ZG_SUMA_A(TPIT36_ZagranicaKosztyNajemMetProgres, 8)
RYCO_ZG_SUMA_A(TPIT36_ZagranicaPrzychodPrawaAutorskieMetProgres, 9)
RYCO_ZG_SUMA_A(TPIT36_ZagranicaKosztyPrawaAutorskieMetProgres, 10)
RYCO_ZG_SUMA_A(TPIT36_Zagranica50ProcKosztyPrawaAutorskieMetProgres, 11)
RYCO_ZG_SUMA_A(TPIT36_ZagranicaDochodEmerytRentMetProgres, 12)
RYCO_ZG_SUMA_A(TPIT36_ZagranicaPrzychodPozostaleInneZrodlaMetProgres, 13)
RYCO_ZG_SUMA_A(TPIT36_ZagranicaKosztyPozostaleInneZrodlaMetProgres, 14)
RYCO_ZG_SUMA_A(TPIT36_ZagranicaPrzychodOdplatZbycInnychRzeczyMetProgres, 15)
RYCO_ZG_SUMA_A(TPIT36_ZagranicaKosztyOdplatZbycInnychRzeczyMetProgres, 16)
RYCO_ZG_SUMA_A(TPIT36_ZagranicaPrzychodDzialNierejestrArt20Ust1baMetProgres, 17)
RYCO_ZG_SUMA_A(TPIT36_ZagranicaKosztyDzialNierejestrArt20Ust1baMetProgres, 18)
RYCO_ZG_SUMA_A(TPIT36_ZagranicaDochodZZasilkuMacierzynsMetProgres, 19)
#undef RYCO_ZG_SUMA_A

// Revenue − costs of a progression source (empty on PIT-37 and, but for business, on PIT-36S).
class TZgDochodZrodla : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;

protected:
    // One routine for the six sources below, working on the base slots instead of the typed
    // pointers. Revenue of 1000.00 with cost boxes of 200.00 and 300.00 leaves 500.00.
    void DoCalculate() override;
    // Off by default, so a new source stays empty on PIT-36S until its class opts in.
    virtual bool TakzeS() const { return false; }
    virtual bool TylkoDozwolona() const { return false; }
    // Null until a subclass fills it, since this base declares no InitializeChilds. A new source
    // needs this slot as well as its typed pointer.
    TKwota2Nieujemna* FPrzychod = nullptr;
    // A list, because the PrawaAutorskie source has two cost boxes while the other five sources
    // have one. A cost box that is a child but is left out of the list is invisible to the shared
    // routine.
    QList<TKwota2Nieujemna*> FKoszty;
};
class TPIT36_ZagranicaDochodDGMetProgres : public TZgDochodZrodla {
public:
    using TZgDochodZrodla::TZgDochodZrodla;
    TPIT36_ZagranicaPrzychodDGMetProgres* PIT36_ZagranicaPrzychodDGMetProgres = nullptr;
    TPIT36_ZagranicaKosztyDGMetProgres* PIT36_ZagranicaKosztyDGMetProgres = nullptr;

protected:
    void InitializeChilds() override;
    // Business is the only source that answers true here, which makes it the only one of the six
    // that can be filled on PIT-36S.
    bool TakzeS() const override { return true; }
};
class TPIT36_ZagranicaDochodNajemMetProgres : public TZgDochodZrodla {
public:
    using TZgDochodZrodla::TZgDochodZrodla;
    TPIT36_ZagranicaPrzychodNajemMetProgres* PIT36_ZagranicaPrzychodNajemMetProgres = nullptr;
    TPIT36_ZagranicaKosztyNajemMetProgres* PIT36_ZagranicaKosztyNajemMetProgres = nullptr;

protected:
    void InitializeChilds() override;
};
class TPIT36_ZagranicaDochodPrawaAutorskieMetProgres : public TZgDochodZrodla {
public:
    using TZgDochodZrodla::TZgDochodZrodla;
    TPIT36_ZagranicaPrzychodPrawaAutorskieMetProgres* PIT36_ZagranicaPrzychodPrawaAutorskieMetProgres =
        nullptr;
    TPIT36_ZagranicaKosztyPrawaAutorskieMetProgres* PIT36_ZagranicaKosztyPrawaAutorskieMetProgres = nullptr;
    // The 50 % costs, row 11, next to the ordinary costs of row 10. Both belong in FKoszty: with
    // revenue of 1000.00, costs of 100.00 and 50 % costs of 400.00 the income is 500.00, and
    // leaving this box out would give 900.00.
    TPIT36_Zagranica50ProcKosztyPrawaAutorskieMetProgres*
        PIT36_Zagranica50ProcKosztyPrawaAutorskieMetProgres = nullptr;

protected:
    void InitializeChilds() override;
};
class TPIT36_ZagranicaDochodPozostaleInneZrodlaMetProgres : public TZgDochodZrodla {
public:
    using TZgDochodZrodla::TZgDochodZrodla;
    TPIT36_ZagranicaPrzychodPozostaleInneZrodlaMetProgres*
        PIT36_ZagranicaPrzychodPozostaleInneZrodlaMetProgres = nullptr;
    TPIT36_ZagranicaKosztyPozostaleInneZrodlaMetProgres* PIT36_ZagranicaKosztyPozostaleInneZrodlaMetProgres =
        nullptr;

protected:
    void InitializeChilds() override;
};
class TPIT36_ZagranicaDochodOdplatZbycInnychRzeczyMetProgres : public TZgDochodZrodla {
public:
    using TZgDochodZrodla::TZgDochodZrodla;
    TPIT36_ZagranicaPrzychodOdplatZbycInnychRzeczyMetProgres*
        PIT36_ZagranicaPrzychodOdplatZbycInnychRzeczyMetProgres = nullptr;
    TPIT36_ZagranicaKosztyOdplatZbycInnychRzeczyMetProgres*
        PIT36_ZagranicaKosztyOdplatZbycInnychRzeczyMetProgres = nullptr;

protected:
    void InitializeChilds() override;
    // No other source turns this on, so whatever the shared routine does under this answer
    // concerns this box alone.
    bool TylkoDozwolona() const override { return true; }
};
class TPIT36_ZagranicaDochodDzialNierejestrArt20Ust1baMetProgres : public TZgDochodZrodla {
public:
    using TZgDochodZrodla::TZgDochodZrodla;
    TPIT36_ZagranicaPrzychodDzialNierejestrArt20Ust1baMetProgres*
        PIT36_ZagranicaPrzychodDzialNierejestrArt20Ust1baMetProgres = nullptr;
    TPIT36_ZagranicaKosztyDzialNierejestrArt20Ust1baMetProgres*
        PIT36_ZagranicaKosztyDzialNierejestrArt20Ust1baMetProgres = nullptr;

protected:
    void InitializeChilds() override;
};

// ---------------------------------------------------------------- art. 13 under both methods

// The count of legal relationships of art. 13 pkt 7 or 9 of one method.
class TZgIloscPodm : public TPIT36_IloscStosunkowPrawnych {
public:
    using TPIT36_IloscStosunkowPrawnych::TPIT36_IloscStosunkowPrawnych;
    // Either 7 or 9, the points whose cost limit depends on the number of relationships. The third
    // cost group, Pkt2iOd4Do6i8, has no count box, so there is no choice to read for it.
    virtual int Punkt() const = 0;
    virtual bool Proporcja() const = 0;

protected:
    // Shared by four boxes, so both Punkt and Proporcja have to be asked before annex choices are
    // read. Otherwise a relationship of point 9 could be counted under point 7, or under the wrong
    // method.
    void DoCalculate() override;
    void DoCheckErrors() override;
};
#define RYCO_ZG_ILOSC(Klasa, Pkt, P)                                                                         \
    class Klasa : public TZgIloscPodm {                                                                      \
    public:                                                                                                  \
        using TZgIloscPodm::TZgIloscPodm;                                                                    \
        int Punkt() const override { return Pkt; }                                                           \
        bool Proporcja() const override { return P; }                                                        \
    };
// Point and method together name the box: 9 and true is the count for point 9 under proportion.
// The two progression counts have their slots in the section box, the two proportion counts in the
// box of the tax paid abroad.
RYCO_ZG_ILOSC(TPIT36_ZagranicaDochodDzialOsob_Art13Pkt7IloscPodmMetProgres, 7, false)
RYCO_ZG_ILOSC(TPIT36_ZagranicaDochodDzialOsob_Art13Pkt9IloscPodmMetProgres, 9, false)
RYCO_ZG_ILOSC(TPIT36_ZagranicaDochodDzialOsob_Art13Pkt7IloscPodmMetProporcjon, 7, true)
RYCO_ZG_ILOSC(TPIT36_ZagranicaDochodDzialOsob_Art13Pkt9IloscPodmMetProporcjon, 9, true)
#undef RYCO_ZG_ILOSC

// The capped art. 13 costs (written by their parent).
#define RYCO_ZG_KAPPED(Klasa)                                                                                \
    class Klasa : public TKwota2Nieujemna {                                                                  \
    public:                                                                                                  \
        using TKwota2Nieujemna::TKwota2Nieujemna;                                                            \
    };
RYCO_ZG_KAPPED(TPIT36_ppiiZagranicaDochodDzialOsob_Art13Pkt7KwMetProgres)
RYCO_ZG_KAPPED(TPIT36_ppiiZagranicaDochodDzialOsob_Art13Pkt9KwMetProgres)
RYCO_ZG_KAPPED(TPIT36_ppiiZagranicaDochodDzialOsob_Art13Pkt2iOd4Do6i8KwMetProgres)
RYCO_ZG_KAPPED(TPIT36_ppiiZagranicaDochodDzialOsob_Art13Pkt7KwMetProporcjon)
RYCO_ZG_KAPPED(TPIT36_ppiiZagranicaDochodDzialOsob_Art13Pkt9KwMetProporcjon)
RYCO_ZG_KAPPED(TPIT36_ppiiZagranicaDochodDzialOsob_Art13Pkt2iOd4Do6i8KwMetProporcjon)
#undef RYCO_ZG_KAPPED

class TPIT36_ZagranicaKosztyDzialOsobMetProgres : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    // The children form three pairs: the pp box sums a row of part A (4, 5 or 6) and its ppii
    // partner takes the amount after the limit. Limits work for each pair separately, so unused
    // room in one does not help another. With limits of 500.00 each, costs of 900.00 and 100.00
    // give 500.00 + 100.00 = 600.00, not 1000.00.
    TPIT36_ppZagranicaKosztyDzialOsob_Art13Pkt7KwMetProgres*
        PIT36_ppZagranicaKosztyDzialOsob_Art13Pkt7KwMetProgres = nullptr;
    TPIT36_ppiiZagranicaDochodDzialOsob_Art13Pkt7KwMetProgres*
        PIT36_ppiiZagranicaDochodDzialOsob_Art13Pkt7KwMetProgres = nullptr;
    TPIT36_ppZagranicaKosztyDzialOsob_Art13Pkt9KwMetProgres*
        PIT36_ppZagranicaKosztyDzialOsob_Art13Pkt9KwMetProgres = nullptr;
    TPIT36_ppiiZagranicaDochodDzialOsob_Art13Pkt9KwMetProgres*
        PIT36_ppiiZagranicaDochodDzialOsob_Art13Pkt9KwMetProgres = nullptr;
    TPIT36_ppZagranicaKosztyDzialOsob_Art13Pkt2iOd4Do6i8KwMetProgres*
        PIT36_ppZagranicaKosztyDzialOsob_Art13Pkt2iOd4Do6i8KwMetProgres = nullptr;
    TPIT36_ppiiZagranicaDochodDzialOsob_Art13Pkt2iOd4Do6i8KwMetProgres*
        PIT36_ppiiZagranicaDochodDzialOsob_Art13Pkt2iOd4Do6i8KwMetProgres = nullptr;

protected:
    void InitializeChilds() override;
    // Fills the three ppii children besides its own value. Their classes override no DoCalculate,
    // so a write dropped here would leave a capped cost without its amount.
    void DoCalculate() override;
};
// Revenue and costs as in TZgDochodZrodla, but not derived from it: the costs here are a box with
// children and limits of its own, not a plain sum of annexes.
class TPIT36_ZagranicaDochodDzialOsobMetProgres : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    TPIT36_ZagranicaPrzychodDzialOsobMetProgres* PIT36_ZagranicaPrzychodDzialOsobMetProgres = nullptr;
    TPIT36_ZagranicaKosztyDzialOsobMetProgres* PIT36_ZagranicaKosztyDzialOsobMetProgres = nullptr;

protected:
    void InitializeChilds() override;
    // Depends on the costs box, whose total rests on the capped amounts. If the raw sums of rows 4
    // to 6 were subtracted instead, the limits would have no effect on the income.
    void DoCalculate() override;
};

// ---------------------------------------------------------------- the section box and its method choice

class TDochodyOsiagnieteZaGranicaSamodzielnie : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
};
class TDochodyOsiagnieteZaGranicaPrzezProgram : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
    // Works together with HasTransferInitialValue: the flag announces an initial value and this
    // method supplies it. Keep the two overrides together, because either one alone leaves the
    // pair inconsistent. The Samodzielnie option overrides neither.
    void DoInitializeTransferValue() override;
    bool HasTransferInitialValue() const override { return true; }
};
// Decides whether the user or the program fills the section box. It is a child of the box it
// governs, next to the incomes.
class TPIT36_ppDochodyOsiagnieteZaGranica : public TPFEnum {
public:
    using TPFEnum::TPFEnum;
    TDochodyOsiagnieteZaGranicaSamodzielnie* DochodyOsiagnieteZaGranicaSamodzielnie = nullptr;
    TDochodyOsiagnieteZaGranicaPrzezProgram* DochodyOsiagnieteZaGranicaPrzezProgram = nullptr;

protected:
    void InitializeChilds() override;
    // This choice has a calculation of its own, while its proportion counterpart,
    // TPIT36_pp1aPodatekZaplaconyZaGranica, overrides the checks alone. The two are therefore not
    // interchangeable, although their options look alike.
    void DoCalculate() override;
    void DoCheckErrors() override;
};

// Root of the progression tree: the method choice, the income boxes of the sources and the two
// counts for art. 13. Three children belong to the proportion method all the same (SPRZ,
// PrakAbsStazUczn and ZZasilkuMacierzyns). Code that walks the children must pick them by method,
// or proportion income would slip into the progression total.
class TPIT36_DochodyOsiagnieteZaGranica : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    TPIT36_ZagranicaDochodSPMetProgres* PIT36_ZagranicaDochodSPMetProgres = nullptr;
    TPIT36_ppDochodyOsiagnieteZaGranica* PIT36_ppDochodyOsiagnieteZaGranica = nullptr;
    TPIT36_ZagranicaDochodDGMetProgres* PIT36_ZagranicaDochodDGMetProgres = nullptr;
    TPIT36_ZagranicaDochodDzialOsobMetProgres* PIT36_ZagranicaDochodDzialOsobMetProgres = nullptr;
    TPIT36_ZagranicaDochodNajemMetProgres* PIT36_ZagranicaDochodNajemMetProgres = nullptr;
    TPIT36_ZagranicaDochodPrawaAutorskieMetProgres* PIT36_ZagranicaDochodPrawaAutorskieMetProgres = nullptr;
    // Row 12 of the part-A sums used directly. The annex gives an income here, so there are no
    // revenue and cost boxes beneath; the same holds for row 19, ZZasilkuMacierzyns.
    TPIT36_ZagranicaDochodEmerytRentMetProgres* PIT36_ZagranicaDochodEmerytRentMetProgres = nullptr;
    TPIT36_ZagranicaDochodPozostaleInneZrodlaMetProgres* PIT36_ZagranicaDochodPozostaleInneZrodlaMetProgres =
        nullptr;
    // This count and the next are inputs to the art. 13 limits, not amounts to add up. They sit
    // two levels above the capped costs: this box, then the personal-activity income, then its
    // costs. The costs box therefore does not find them among its own children.
    TPIT36_ZagranicaDochodDzialOsob_Art13Pkt7IloscPodmMetProgres*
        PIT36_ZagranicaDochodDzialOsob_Art13Pkt7IloscPodmMetProgres = nullptr;
    TPIT36_ZagranicaDochodDzialOsob_Art13Pkt9IloscPodmMetProgres*
        PIT36_ZagranicaDochodDzialOsob_Art13Pkt9IloscPodmMetProgres = nullptr;
    TPIT36_ZagranicaDochodOdplatZbycInnychRzeczyMetProgres*
        PIT36_ZagranicaDochodOdplatZbycInnychRzeczyMetProgres = nullptr;
    TPIT36_ZagranicaDochodDzialNierejestrArt20Ust1baMetProgres*
        PIT36_ZagranicaDochodDzialNierejestrArt20Ust1baMetProgres = nullptr;
    TPIT36_ZagranicaDochodSPRZMetProgres* PIT36_ZagranicaDochodSPRZMetProgres = nullptr;
    TPIT36_ZagranicaDochodSPRZMetProporcjon* PIT36_ZagranicaDochodSPRZMetProporcjon = nullptr;
    TPIT36_ZagranicaDochodPrakAbsStazUcznMetProgres* PIT36_ZagranicaDochodPrakAbsStazUcznMetProgres = nullptr;
    TPIT36_ZagranicaDochodPrakAbsStazUcznMetProporcjon* PIT36_ZagranicaDochodPrakAbsStazUcznMetProporcjon =
        nullptr;
    TPIT36_ZagranicaDochodZZasilkuMacierzynsMetProgres* PIT36_ZagranicaDochodZZasilkuMacierzynsMetProgres =
        nullptr;
    // Held by the base type because its class is generated only further down in this header, with
    // row 8 of the proportion incomes. Members specific to that class need a cast.
    TKwota2Nieujemna* PIT36_ZagranicaDochodZZasilkuMacierzynsMetProporcjon = nullptr;

    // True when the program and not the user is to fill the box. Other nodes can get the box
    // through ZgSekcjaOsoby, which may return nothing, so test that result before asking.
    bool PrzezProgram() const;
    TError* ValueNotEqualMessage() override;

protected:
    void InitializeChilds() override;
    // The choice has to be settled before this value is, because an amount the user has chosen to
    // enter personally must not be replaced by a computed one.
    void DoCalculate() override;
};

// ---------------------------------------------------------------- shared by both methods

// Caps art. 13 costs at limit kind 3 (several relationships) or 2; in the check pass the note goes to
// pInformuj when one is given.
void ZgOgraniczArt13(TKwota2Nieujemna* pCel, TPFKwotowe* pKoszty, TPIT36_IloscStosunkowPrawnych* pIlosc,
                     int pPunkt, TPoleFormularza* pInformuj);
// The caption of the option "computed by the program" of the method of progression or of proportion.
QString ZgOpisPrzezProgram(bool pProporcja);
// The first filled box of a class directly in the PIT-36 part of the person's annexes, in list order.
TPoleFormularza* ZgPierwszaSuma(TPITSkala* pZeznanie, TKogoDane pKogo, const QString& pKlasa);
// The box left to the user is empty while an annex has its total of a class filled (check-all, check pass).
void ZgSprawdzBrakMimoZG(TPoleFormularza* pPole, TPITSkala* pZeznanie, const QString& pKlasa);
// No option chosen while an annex has its total of a class filled (check-all).
void ZgSprawdzBrakWyboru(TPFEnum* pWybor, TPITSkala* pZeznanie, const QString& pKlasa, TErrorWeight pWaga);
// Two or more annexes claim one relationship (the choices at pSciezka with option pOpcja) while the method's
// own choice says one: the finding on pMetoda naming the second annex's choice.
void ZgSprawdzKilkaZG(TPoleFormularza* pMetoda, TPITSkala* pZeznanie, const QStringList& pSciezka,
                      const QString& pOpcja, const QString& pWybor);

// The section box of the person of a node (through its nearest person group), or nothing.
TPIT36_DochodyOsiagnieteZaGranica* ZgSekcjaOsoby(TFormNode* pWezel);

// ---------------------------------------------------------------- proportion: incomes from the foreign parts

// An income by the method of proportion read from the person's income-source nodes; its row gives which.
class TZgDochodProporcjon : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    // Rows 1 to 8 are numbered independently of those of TZgSumaA. Row 4 is the EmerytRent income
    // here but a cost of art. 13 point 7 there, so a number cannot be carried from one table to
    // the other.
    virtual int Wiersz() const = 0;

protected:
    // Yields a finished income in one step. These sources have no revenue and cost boxes under
    // proportion, so a wrong amount has to be traced in the source nodes and not in children of
    // this box.
    void DoCalculate() override;
};
#define RYCO_ZG_PROPORCJON(Klasa, Nr)                                                                        \
    class Klasa : public TZgDochodProporcjon {                                                               \
    public:                                                                                                  \
        using TZgDochodProporcjon::TZgDochodProporcjon;                                                      \
        int Wiersz() const override { return Nr; }                                                           \
    };
// Rows 1 to 7 have typed slots in the box of the tax paid abroad. Row 8 has its slot in the
// section box of the progression tree.
RYCO_ZG_PROPORCJON(TPIT36_ZagranicaDochodDGMetProporcjon, 1)
RYCO_ZG_PROPORCJON(TPIT36_ZagranicaDochodNajemMetProporcjon, 2)
RYCO_ZG_PROPORCJON(TPIT36_ZagranicaDochodPrawaAutorskieMetProporcjon, 3)
RYCO_ZG_PROPORCJON(TPIT36_ZagranicaDochodEmerytRentMetProporcjon, 4)
RYCO_ZG_PROPORCJON(TPIT36_ZagranicaDochodPozostaleInneZrodlaMetProporcjon, 5)
RYCO_ZG_PROPORCJON(TPIT36_ZagranicaDochodOdplatZbycInnychRzeczyMetProporcjon, 6)
RYCO_ZG_PROPORCJON(TPIT36_ZagranicaDochodDzialNierejestrArt20Ust1baMetProporcjon, 7)
RYCO_ZG_PROPORCJON(TPIT36_ZagranicaDochodZZasilkuMacierzynsMetProporcjon, 8)
#undef RYCO_ZG_PROPORCJON

// The personal-activity income by the method of proportion with its three capped costs (siblings).
class TPIT36_ZagranicaDochodDzialOsobMetProporcjon : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;

protected:
    // The capped costs stand beside this box under the same parent, not below it as under
    // progression. They have to be reached through the parent, and code copied from the
    // progression class would look for them in the wrong place.
    void DoCalculate() override;
};

// ---------------------------------------------------------------- tax paid abroad

class TDochodyOsiagnieteZaGranicaMetProporcjonSamodzielnie : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
};
class TDochodyOsiagnieteZaGranicaMetProporcjonPrzezProgram : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
    // The same pair of overrides as in the progression option. The option classes stay separate,
    // so a test for one method's option type never matches the other method's option.
    void DoInitializeTransferValue() override;
    bool HasTransferInitialValue() const override { return true; }
};
class TPIT36_pp1aPodatekZaplaconyZaGranica : public TPFEnum {
public:
    using TPFEnum::TPFEnum;
    TDochodyOsiagnieteZaGranicaMetProporcjonSamodzielnie*
        DochodyOsiagnieteZaGranicaMetProporcjonSamodzielnie = nullptr;
    TDochodyOsiagnieteZaGranicaMetProporcjonPrzezProgram*
        DochodyOsiagnieteZaGranicaMetProporcjonPrzezProgram = nullptr;

protected:
    void InitializeChilds() override;
    void DoCheckErrors() override;
};
// The foreign income that enters the credit limit, passed to ZgLimitOdliczenia as pDochodZagr. An
// error here changes the limit in proportion: half the income gives half the limit.
class TPIT36_pp1PodatekZaplaconyZaGranica : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    // Only the section box, pp1 and pp2 override this message in the header. The remaining amount
    // boxes keep the one inherited from their base.
    TError* ValueNotEqualMessage() override;

protected:
    void DoCalculate() override;
};
// Stands beside pp1 but takes no part in the limit formula, which uses pp1, the tax and the
// income. Swapping the two boxes would compile through the base type and give a wrong limit.
class TPIT36_pp2PodatekZaplaconyZaGranica : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    TError* ValueNotEqualMessage() override;

protected:
    void DoCalculate() override;
};

// Root of the proportion tree and the box of the tax itself. The limit is a share of the tax: pp1
// of 10000.00, tax of 3000.00 and income of 40000.00 give 750.00. The product comes before the
// rounding, and 1.00 × 0.01 ÷ 2.00 = 0.005 becomes 0.01. A zero or negative income must be caught
// before ZgLimitOdliczenia is called, because it divides by that income.
class TPIT36_PodatekZaplaconyZaGranica : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    // Employment is the only income here with boxes of its own below it; the other income classes
    // of this tree declare no children.
    TPIT36_ZagranicaDochodSPMetProporcjon* PIT36_ZagranicaDochodSPMetProporcjon = nullptr;
    TPIT36_ZagranicaDochodDGMetProporcjon* PIT36_ZagranicaDochodDGMetProporcjon = nullptr;
    TPIT36_ZagranicaDochodDzialOsobMetProporcjon* PIT36_ZagranicaDochodDzialOsobMetProporcjon = nullptr;
    TPIT36_ZagranicaDochodNajemMetProporcjon* PIT36_ZagranicaDochodNajemMetProporcjon = nullptr;
    TPIT36_ZagranicaDochodPrawaAutorskieMetProporcjon* PIT36_ZagranicaDochodPrawaAutorskieMetProporcjon =
        nullptr;
    TPIT36_ZagranicaDochodEmerytRentMetProporcjon* PIT36_ZagranicaDochodEmerytRentMetProporcjon = nullptr;
    TPIT36_ZagranicaDochodPozostaleInneZrodlaMetProporcjon*
        PIT36_ZagranicaDochodPozostaleInneZrodlaMetProporcjon = nullptr;
    TPIT36_pp1aPodatekZaplaconyZaGranica* PIT36_pp1aPodatekZaplaconyZaGranica = nullptr;
    TPIT36_pp1PodatekZaplaconyZaGranica* PIT36_pp1PodatekZaplaconyZaGranica = nullptr;
    TPIT36_pp2PodatekZaplaconyZaGranica* PIT36_pp2PodatekZaplaconyZaGranica = nullptr;
    // The proportion counts are siblings of the personal-activity income, so here a single step up
    // to the parent is enough to reach them.
    TPIT36_ZagranicaDochodDzialOsob_Art13Pkt7IloscPodmMetProporcjon*
        PIT36_ZagranicaDochodDzialOsob_Art13Pkt7IloscPodmMetProporcjon = nullptr;
    TPIT36_ZagranicaDochodDzialOsob_Art13Pkt9IloscPodmMetProporcjon*
        PIT36_ZagranicaDochodDzialOsob_Art13Pkt9IloscPodmMetProporcjon = nullptr;
    // The three ppii boxes have no pp partner with the costs before the limit, unlike under
    // progression. The uncapped amount cannot be read back from this tree.
    TPIT36_ppiiZagranicaDochodDzialOsob_Art13Pkt7KwMetProporcjon*
        PIT36_ppiiZagranicaDochodDzialOsob_Art13Pkt7KwMetProporcjon = nullptr;
    TPIT36_ppiiZagranicaDochodDzialOsob_Art13Pkt9KwMetProporcjon*
        PIT36_ppiiZagranicaDochodDzialOsob_Art13Pkt9KwMetProporcjon = nullptr;
    TPIT36_ppiiZagranicaDochodDzialOsob_Art13Pkt2iOd4Do6i8KwMetProporcjon*
        PIT36_ppiiZagranicaDochodDzialOsob_Art13Pkt2iOd4Do6i8KwMetProporcjon = nullptr;
    TPIT36_ZagranicaDochodOdplatZbycInnychRzeczyMetProporcjon*
        PIT36_ZagranicaDochodOdplatZbycInnychRzeczyMetProporcjon = nullptr;
    TPIT36_ZagranicaDochodDzialNierejestrArt20Ust1baMetProporcjon*
        PIT36_ZagranicaDochodDzialNierejestrArt20Ust1baMetProporcjon = nullptr;

    // Answers for the proportion only. The user may enter the progression income and leave this
    // method to the program, so the section box's PrzezProgram is no substitute.
    bool PrzezProgram() const;

protected:
    void InitializeChilds() override;
    // The limit is an upper bound, not the credit itself. Against a limit of 750.00, tax of 900.00
    // paid abroad can give at most 750.00, while 600.00 stays 600.00.
    void DoCalculate() override;
};

// The credit limit pp1 × T ÷ I taken exactly on the amounts and rounded half away from zero to grosze, a
// remainder within 10⁻⁷ of a grosz below one half counting as one half. I must be above 0.
Currency ZgLimitOdliczenia(Currency pDochodZagr, Currency pPodatek, Currency pDochod);

// The person's tax paid abroad under art. 30a ust. 9 (limited to the flat-rate tax) and the difference.
class TPIT36_PodZaplaconyZaGranicaArt30aUst9 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    // These two are plain amount boxes with no class of their own here, and they are unrelated to
    // the pp1 and pp2 of the credit limit above in spite of the prefix.
    TKwota2Nieujemna* PIT36_pp1PodZaplaconyZaGranicaArt30aUst9 = nullptr;
    TKwota2Nieujemna* PIT36_pp2PodZaplaconyZaGranicaArt30aUst9 = nullptr;

protected:
    void InitializeChilds() override;
    // The bound is the flat-rate tax as such, with no ratio of incomes: 250.00 paid abroad against
    // a flat-rate tax of 190.00 counts as 190.00.
    void DoCalculate() override;
};
// Flat-rate tax less the tax paid abroad, kept as a box of its own and not as a child of the one
// above.
class TPIT36_RoznicaPomZryczPodAPodZaplZaGranica : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;

protected:
    // A flat-rate tax of 190.00 with 150.00 paid abroad leaves 40.00. Taken from the limited
    // amount, the difference cannot fall below zero: 250.00 paid counts as 190.00 and leaves 0.00.
    void DoCalculate() override;
    void DoCheckErrors() override;
};
