/*
 * Builds the class tree of the annex: four TDochodyZG_ nodes at the top, section nodes such as
 * TPITZG_Prawa below the first of them, and amount boxes with their inputs at the bottom. Pointers
 * to children start as null and are filled in InitializeChilds, which therefore has to run before
 * a calculation that reads them. An income box is an amount and a parent at once: its DoCalculate
 * derives the amount from its children. Where the two columns of a section need the same inputs, a
 * base class holds the common fields and one subclass per column creates the boxes. The rights
 * section also shares state, a tick that decides whether five amounts are copied or typed.
 */
#pragma once
// The sections of the PIT/ZG annex (parts C.1 to C.4) with the nodes and computed boxes that hold
// children. Plain input boxes are declared where they are created (pitzg.cpp); their fields keep the kind.

#include "calc/framework/amount_boxes.h"
#include "calc/framework/choice_boxes.h"
#include "calc/framework/text_boxes.h"
#include "calc/y2022/capital-foreign/pitzg_business.h"

// --- employment ---

// Costs choices of one employment column (number of employments, commuting, separation allowance).
class TPITZG_KosztySPDodatkInf : public TFormNode {
public:
    using TFormNode::TFormNode;
    // The three choices come first and their items follow in the same order, two for each choice.
    // The item pointers let code compare a selection with a known item instead of a text or an
    // index.
    TPFEnum* KosztySPIloscSP = nullptr;
    TPFEnum* KosztySPInfoDojazd = nullptr;
    TPFEnum* KosztySPDodatekZaRozlake = nullptr;
    TEnumItem* ZJednegoSP = nullptr;
    TEnumItem* ZWieluSP = nullptr;
    TEnumItem* BezDojazdu = nullptr;
    TEnumItem* ZDojazdem = nullptr;
    TEnumItem* NieBylWyplDodatekZaRozlake = nullptr;
    TEnumItem* BylWyplDodatekZaRozlake = nullptr;
};

// The base class declares no InitializeChilds, so the choices and items exist only in a column
// subclass; a plain TPITZG_KosztySPDodatkInf would keep its nine pointers null.
class TPITZG_ppAKosztySPBezAutorskDodatkInf : public TPITZG_KosztySPDodatkInf {
public:
    using TPITZG_KosztySPDodatkInf::TPITZG_KosztySPDodatkInf;

protected:
    void InitializeChilds() override;
};

// Has the same fields as the column-A class and differs only in its own InitializeChilds. A new
// choice therefore needs a field in the base and a creation step in both columns.
class TPITZG_ppBKosztySPBezAutorskDodatkInf : public TPITZG_KosztySPDodatkInf {
public:
    using TPITZG_KosztySPDodatkInf::TPITZG_KosztySPDodatkInf;

protected:
    void InitializeChilds() override;
};

// Employment without the 50 % author's costs, common to both columns.
class TPITZG_SPBezAutors50Proc : public TFormNode {
public:
    using TFormNode::TFormNode;
    // These fields are the common view of a column: code that gets a TPITZG_SPBezAutors50Proc can
    // read either column through them without knowing which one it has.
    TKwota2Nieujemna* PrzychSP = nullptr;
    TKwota2Nieujemna* KosztySPKw = nullptr;
    // A separate box from KosztySPKw, so the entered costs and the amount after the limit can both
    // be held at the same time.
    TKwota2Nieujemna* KosztySPKwPoLimicie = nullptr;
    // Held by the base type, since each column has its own subclass of the choices node.
    TPITZG_KosztySPDodatkInf* DodatkInf = nullptr;
    TKwota2Nieujemna* KosztySPBilety = nullptr;
    TKwota2Nieujemna* KosztySPAutorskie = nullptr;
};

class TPITZG_ppASPBezAutors50Proc : public TPITZG_SPBezAutors50Proc {
public:
    using TPITZG_SPBezAutors50Proc::TPITZG_SPBezAutors50Proc;
    // Carries the exact column type, whereas the inherited DodatkInf can only be used as the
    // common base. Both start as null, so InitializeChilds has to fill each one that is read.
    TPITZG_ppAKosztySPBezAutorskDodatkInf* PITZG_ppAKosztySPBezAutorskDodatkInf = nullptr;

protected:
    void InitializeChilds() override;
};

class TPITZG_ppBSPBezAutors50Proc : public TPITZG_SPBezAutors50Proc {
public:
    using TPITZG_SPBezAutors50Proc::TPITZG_SPBezAutors50Proc;
    // The typed pointer of this column; code for both columns uses the inherited DodatkInf
    // instead.
    TPITZG_ppBKosztySPBezAutorskDodatkInf* PITZG_ppBKosztySPBezAutorskDodatkInf = nullptr;
    // A second set that nothing reads (kept for the saved layout).
    TKwota2Nieujemna* PITZG_ppBPrzychSP = nullptr;
    // The names differ from the inherited fields only by the prefix. A calculation has to use the
    // inherited KosztySPKw and its neighbours, not this set.
    TKwota2Nieujemna* PITZG_ppBKosztySPKw = nullptr;
    TKwota2Nieujemna* PITZG_ppBKosztySPBilety = nullptr;
    TKwota2Nieujemna* PITZG_ppBKosztySPAutorskie = nullptr;
    TKwota2Nieujemna* PITZG_ppBKosztySPKwPoLimicie = nullptr;
    // Unlike the five boxes above, the four art. 21 revenue boxes have no counterpart in the base
    // class, so code that holds only the base pointer cannot reach them.
    TKwota2Nieujemna* PITZG_ppBPrzychSPArt21Ust1Pkt148 = nullptr;
    TKwota2Nieujemna* PITZG_ppBPrzychSPArt21Ust1Pkt152 = nullptr;
    TKwota2Nieujemna* PITZG_ppBPrzychSPArt21Ust1Pkt153 = nullptr;
    TKwota2Nieujemna* PITZG_ppBPrzychSPArt21Ust1Pkt154 = nullptr;

protected:
    void InitializeChilds() override;
};

// Counterpart of TPITZG_SPBezAutors50Proc for the 50 % costs. One revenue and one cost box are
// enough for both columns, so the subclasses add no fields.
class TPITZG_SPZAutors50Proc : public TFormNode {
public:
    using TFormNode::TFormNode;
    TKwota2Nieujemna* PrzychSP50ProcKoszty = nullptr;
    TKwota2Nieujemna* KosztySP50Proc = nullptr;
};

class TPITZG_ppASPZAutors50Proc : public TPITZG_SPZAutors50Proc {
public:
    using TPITZG_SPZAutors50Proc::TPITZG_SPZAutors50Proc;

protected:
    void InitializeChilds() override;
};

class TPITZG_ppBSPZAutors50Proc : public TPITZG_SPZAutors50Proc {
public:
    using TPITZG_SPZAutors50Proc::TPITZG_SPZAutors50Proc;

protected:
    void InitializeChilds() override;
};

// The income of column A draws on two groups of inputs, without and with the 50 % costs. The
// groups are plain nodes without an amount, so this box has to reach through them to the boxes
// inside.
class TPITZG_ADochodSP : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    // Typed as the column-A subclass, although a calculation needs no more than the fields
    // inherited from the common base.
    TPITZG_ppASPBezAutors50Proc* PITZG_ppASPBezAutors50Proc = nullptr;
    TPITZG_ppASPZAutors50Proc* PITZG_ppASPZAutors50Proc = nullptr;

protected:
    void InitializeChilds() override;
    void DoCalculate() override;
};

// Mirrors TPITZG_ADochodSP with the column-B groups. The two classes have no common base for their
// calculation, so a change to the rule of one column has to be made in the other as well.
class TPITZG_BDochodSP : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    TPITZG_ppBSPBezAutors50Proc* PITZG_ppBSPBezAutors50Proc = nullptr;
    TPITZG_ppBSPZAutors50Proc* PITZG_ppBSPZAutors50Proc = nullptr;

protected:
    void InitializeChilds() override;
    void DoCalculate() override;
};

// Declares no DoCalculate, unlike the two income boxes, so the tax amount follows the base-class
// behaviour and is not derived here from its four children.
class TPITZG_PodatekSP : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    // The same four points of art. 21 appear among the column-B revenue boxes of employment, so
    // each exempt revenue has a tax box to match.
    TKwota2Nieujemna* PITZG_ppPodatekSPArt21Ust1Pkt148 = nullptr;
    TKwota2Nieujemna* PITZG_ppPodatekSPArt21Ust1Pkt152 = nullptr;
    TKwota2Nieujemna* PITZG_ppPodatekSPArt21Ust1Pkt153 = nullptr;
    TKwota2Nieujemna* PITZG_ppPodatekSPArt21Ust1Pkt154 = nullptr;

protected:
    void InitializeChilds() override;
};

class TPITZG_StosunekPracy : public TFormNode {
public:
    using TFormNode::TFormNode;
    // Column A has an income only, while column B has an income and the tax that belongs to it.
    TPITZG_ADochodSP* PITZG_ADochodSP = nullptr;
    TPITZG_BDochodSP* PITZG_BDochodSP = nullptr;
    TPITZG_PodatekSP* PITZG_PodatekSP = nullptr;

protected:
    void InitializeChilds() override;
};

// --- business ---

class TPITZG_ADochodDG : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    // Column A needs just the revenue and cost pair; the computed and art. 21 boxes exist in
    // column B alone.
    TKwota2Nieujemna* PITZG_ppAPrzychDG = nullptr;
    TKwota2Nieujemna* PITZG_ppAKosztyDG = nullptr;

protected:
    void InitializeChilds() override;
    void DoCalculate() override;
};

class TPITZG_BDochodDG : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    TKwota2Nieujemna* PITZG_ppBPrzychDG = nullptr;
    TKwota2Nieujemna* PITZG_ppBKosztyDG = nullptr;
    // The Obliczenie boxes are objects separate from the boxes of the same name without that
    // ending. Filling one does not fill the other, so code must be clear about which of the two it
    // reads.
    TKwota2Nieujemna* PITZG_ppBPrzychDGObliczenie = nullptr;
    TKwota2Nieujemna* PITZG_ppBKosztyDGObliczenie = nullptr;
    // Business has boxes for points 152 to 154 only; point 148, present for employment and
    // personal activity, has none here or in the tax box below.
    TKwota2Nieujemna* PITZG_ppBPrzychDGArt21Ust1Pkt152 = nullptr;
    TKwota2Nieujemna* PITZG_ppBPrzychDGArt21Ust1Pkt153 = nullptr;
    TKwota2Nieujemna* PITZG_ppBPrzychDGArt21Ust1Pkt154 = nullptr;
    // Each of the three art. 21 revenues has its Obliczenie partner, just as revenue and costs do.
    // A further point would need both boxes, and a tax box in TPITZG_BPodatekDG.
    TKwota2Nieujemna* PITZG_ppBPrzychDGArt21Ust1Pkt152Obliczenie = nullptr;
    TKwota2Nieujemna* PITZG_ppBPrzychDGArt21Ust1Pkt153Obliczenie = nullptr;
    TKwota2Nieujemna* PITZG_ppBPrzychDGArt21Ust1Pkt154Obliczenie = nullptr;

protected:
    void InitializeChilds() override;
    void DoCalculate() override;
};

// The three children match the art. 21 revenues of TPITZG_BDochodDG point by point. There is no
// DoCalculate here, so they are not summed by this class.
class TPITZG_BPodatekDG : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    TKwota2Nieujemna* PITZG_ppBPodatekDGArt21Ust1Pkt152 = nullptr;
    TKwota2Nieujemna* PITZG_ppBPodatekDGArt21Ust1Pkt153 = nullptr;
    TKwota2Nieujemna* PITZG_ppBPodatekDGArt21Ust1Pkt154 = nullptr;

protected:
    void InitializeChilds() override;
};

class TPITZG_DG : public TFormNode {
public:
    using TFormNode::TFormNode;
    // A revenue box that belongs to the section itself and not to the column-A income, so it is
    // not among the children that TPITZG_ADochodDG holds.
    TKwota2Nieujemna* PITZG_APrzychDGArt27Ust8 = nullptr;
    TPITZG_ADochodDG* PITZG_ADochodDG = nullptr;
    TPITZG_BDochodDG* PITZG_BDochodDG = nullptr;
    TPITZG_BPodatekDG* PITZG_BPodatekDG = nullptr;
    // The PIT/B sums of the PIT-36 column.
    TPITZGSumyPITB SumyPITB;

protected:
    void InitializeChilds() override;
    void DoCalculate() override;
    // Among the plain section nodes, only the two that hold PIT/B sums override DoCalculate and
    // SetToCalculate. A change to how one of them handles its sums probably concerns the other
    // too.
    void SetToCalculate(bool v) override;
};

// --- personal activity ---

// Inputs of one column of personal activity (art. 13), common to both columns.
class TPITZG_DochodDzialOsob : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    TKwota2Nieujemna* PrzychDzialOsob = nullptr;
    TKwota2Nieujemna* KosztyDzialOsob = nullptr;
    // Points 7 and 9 each have a choice for the number of payers next to an amount, while the
    // costs of points 2, 4 to 6 and 8 share one amount without a choice.
    TPFEnum* Art13Pkt7IloscPodm = nullptr;
    TKwota2Nieujemna* Art13Pkt7Kw = nullptr;
    TPFEnum* Art13Pkt9IloscPodm = nullptr;
    TKwota2Nieujemna* Art13Pkt9Kw = nullptr;
    TKwota2Nieujemna* Art13Pkt2iOd4Do6i8Kw = nullptr;
    // Point 8 contracts have their own revenue and cost pair beside the general one, so an income
    // has to take account of both pairs.
    TKwota2Nieujemna* PrzychDzialOsobUmZlecArt13Pkt8 = nullptr;
    TKwota2Nieujemna* KosztyDzialOsobUmZlecArt13Pkt8 = nullptr;

protected:
    // The one calculation for both columns; the subclasses do not override it. It can name only
    // the fields of this class, so a column that does not fill them would be calculated without
    // its inputs.
    void DoCalculate() override;
};

// Adds names and creates the boxes, but no calculation. InitializeChilds has to store each box
// twice, in the inherited field for the shared DoCalculate and in the column field below.
class TPITZG_ADochodDzialOsob : public TPITZG_DochodDzialOsob {
public:
    using TPITZG_DochodDzialOsob::TPITZG_DochodDzialOsob;
    // The same boxes under their names in this column.
    TKwota2Nieujemna* PITZG_ppAPrzychDzialOsob = nullptr;
    TKwota2Nieujemna* PITZG_ppAKosztyDzialOsob = nullptr;
    TPFEnum* PITZG_ppAKosztyDzialOsob_Art13Pkt7IloscPodm = nullptr;
    TKwota2Nieujemna* PITZG_ppAKosztyDzialOsob_Art13Pkt7Kw = nullptr;
    TPFEnum* PITZG_ppAKosztyDzialOsob_Art13Pkt9IloscPodm = nullptr;
    TKwota2Nieujemna* PITZG_ppAKosztyDzialOsob_Art13Pkt9Kw = nullptr;
    TKwota2Nieujemna* PITZG_ppAKosztyDzialOsob_Art13Pkt2iOd4Do6i8Kw = nullptr;
    TKwota2Nieujemna* PITZG_ppAPrzychDzialOsobUmZlecArt13Pkt8 = nullptr;
    TKwota2Nieujemna* PITZG_ppAKosztyDzialOsobUmZlecArt13Pkt8 = nullptr;

protected:
    void InitializeChilds() override;
};

// Works like the column-A class. When an input is added to the shared base, both columns need the
// creation step and the second name.
class TPITZG_BDochodDzialOsob : public TPITZG_DochodDzialOsob {
public:
    using TPITZG_DochodDzialOsob::TPITZG_DochodDzialOsob;
    // The same boxes under their names in this column.
    TKwota2Nieujemna* PITZG_ppBPrzychDzialOsob = nullptr;
    TKwota2Nieujemna* PITZG_ppBKosztyDzialOsob = nullptr;
    TPFEnum* PITZG_ppBKosztyDzialOsob_Art13Pkt7IloscPodm = nullptr;
    TKwota2Nieujemna* PITZG_ppBKosztyDzialOsob_Art13Pkt7Kw = nullptr;
    TPFEnum* PITZG_ppBKosztyDzialOsob_Art13Pkt9IloscPodm = nullptr;
    TKwota2Nieujemna* PITZG_ppBKosztyDzialOsob_Art13Pkt9Kw = nullptr;
    TKwota2Nieujemna* PITZG_ppBKosztyDzialOsob_Art13Pkt2iOd4Do6i8Kw = nullptr;
    TKwota2Nieujemna* PITZG_ppBPrzychDzialOsobUmZlecArt13Pkt8 = nullptr;
    TKwota2Nieujemna* PITZG_ppBKosztyDzialOsobUmZlecArt13Pkt8 = nullptr;
    // These four have no field in TPITZG_DochodDzialOsob, so the shared calculation cannot name
    // them and column A has nothing like them.
    TKwota2Nieujemna* PITZG_ppBPrzychDzialOsobArt21Ust1Pkt148 = nullptr;
    TKwota2Nieujemna* PITZG_ppBPrzychDzialOsobArt21Ust1Pkt152 = nullptr;
    TKwota2Nieujemna* PITZG_ppBPrzychDzialOsobArt21Ust1Pkt153 = nullptr;
    TKwota2Nieujemna* PITZG_ppBPrzychDzialOsobArt21Ust1Pkt154 = nullptr;

protected:
    void InitializeChilds() override;
};

// Holds one tax box for each of the four art. 21 revenues of TPITZG_BDochodDzialOsob; the total is
// not computed by this class, which has no DoCalculate.
class TPITZG_BPodatekDzialOsob : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    TKwota2Nieujemna* PITZG_ppBPodatekDzialOsobArt21Ust1Pkt148 = nullptr;
    TKwota2Nieujemna* PITZG_ppBPodatekDzialOsobArt21Ust1Pkt152 = nullptr;
    TKwota2Nieujemna* PITZG_ppBPodatekDzialOsobArt21Ust1Pkt153 = nullptr;
    TKwota2Nieujemna* PITZG_ppBPodatekDzialOsobArt21Ust1Pkt154 = nullptr;

protected:
    void InitializeChilds() override;
};

class TPITZG_DzialOsob : public TFormNode {
public:
    using TFormNode::TFormNode;
    // The income pointers keep their column types, so the column names and the art. 21 boxes stay
    // within reach; through TPITZG_DochodDzialOsob only the shared inputs would be.
    TPITZG_ADochodDzialOsob* PITZG_ADochodDzialOsob = nullptr;
    TPITZG_BDochodDzialOsob* PITZG_BDochodDzialOsob = nullptr;
    TPITZG_BPodatekDzialOsob* PITZG_BPodatekDzialOsob = nullptr;

protected:
    void InitializeChilds() override;
};

// --- rental ---

class TPITZG_ADochodNajem : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    TKwota2Nieujemna* PITZG_ppAPrzychNajem = nullptr;
    TKwota2Nieujemna* PITZG_ppAKosztyNajem = nullptr;

protected:
    void InitializeChilds() override;
    void DoCalculate() override;
};

class TPITZG_BDochodNajem : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    TKwota2Nieujemna* PITZG_ppBPrzychNajem = nullptr;
    TKwota2Nieujemna* PITZG_ppBKosztyNajem = nullptr;

protected:
    void InitializeChilds() override;
    void DoCalculate() override;
};

class TPITZG_Najem : public TFormNode {
public:
    using TFormNode::TFormNode;
    TPITZG_ADochodNajem* PITZG_ADochodNajem = nullptr;
    TPITZG_BDochodNajem* PITZG_BDochodNajem = nullptr;
    // The rental tax has no children, so a plain amount pointer is enough and no class of its own
    // is declared for it here.
    TKwota2Nieujemna* PITZG_BPodatekNajem = nullptr;

protected:
    void InitializeChilds() override;
};

// --- rights ---

class TPITZG_ADochodPrawa : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    // A revenue and cost pair for ordinary costs, then a pair for the 50 % costs. UstawDochodPrawa
    // pools both pairs, and the fields also serve as its null-safe start: they stay null until
    // InitializeChilds.
    TKwota2Nieujemna* PITZG_ppAPrzychPrawa = nullptr;
    TKwota2Nieujemna* PITZG_ppAKosztyPrawa = nullptr;
    TKwota2Nieujemna* PITZG_ppAPrzychPrawa50ProcKoszty = nullptr;
    TKwota2Nieujemna* PITZG_ppAKosztyPrawa50Proc = nullptr;

protected:
    void InitializeChilds() override;
    void DoCalculate() override;
};

// A column-B rights amount with its art. 27g part as its only child.
class TPITZG_KwotaZUlgaAbolicyjna : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    // This class does not create the part itself; a subclass does so in InitializeChilds. Until
    // then the pointer is null, which is why CzesciUlgiAbolicyjnej tests it.
    TKwota2Nieujemna* WTymDoUlgiAbolicyjn = nullptr;
};

class TPITZG_BDochodPrawa : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    // The type is narrower than in column A, so that the art. 27g part can be reached from each
    // amount. The income sum still uses only the amounts themselves.
    TPITZG_KwotaZUlgaAbolicyjna* PITZG_ppBPrzychPrawa = nullptr;
    TPITZG_KwotaZUlgaAbolicyjna* PITZG_ppBKosztyPrawa = nullptr;
    TPITZG_KwotaZUlgaAbolicyjna* PITZG_ppBPrzychPrawa50ProcKoszty = nullptr;
    TPITZG_KwotaZUlgaAbolicyjna* PITZG_ppBKosztyPrawa50Proc = nullptr;

protected:
    void InitializeChilds() override;
    void DoCalculate() override;
};

// Declared ahead because the tick below holds pointers to this class before its definition; a
// pointer needs no more than the name.
class TPITZG_BCalyDochIPodatZPrawaUmozliwObliczUlgiAbolicyjn_dochod;

// Holds the value that the art. 27g parts read. While it is cleared, its DoCalculate returns the
// parts to input; while it is set, the parts do the copying themselves.
class TPITZG_BCalyDochIPodatZPrawaUmozliwObliczUlgiAbolicyjn : public TPFLogiczne {
public:
    using TPFLogiczne::TPFLogiczne;
    TPITZG_BCalyDochIPodatZPrawaUmozliwObliczUlgiAbolicyjn_dochod*
        PITZG_BCalyDochIPodatZPrawaUmozliwObliczUlgiAbolicyjn_dochod = nullptr;
    // Also typed as the income placement, which is the base of the tax one. Przenies can thus
    // treat the two alike and swap them freely.
    TPITZG_BCalyDochIPodatZPrawaUmozliwObliczUlgiAbolicyjn_dochod*
        PITZG_BCalyDochIPodatZPrawaUmozliwObliczUlgiAbolicyjn_podatek = nullptr;

protected:
    void InitializeChilds() override;
    void DoCalculate() override;
};

// One printed placement of the art. 27g tick: a change goes to the tick and to the other placement.
class TPITZG_BCalyDochIPodatZPrawaUmozliwObliczUlgiAbolicyjn_dochod : public TPFLogiczne {
public:
    using TPFLogiczne::TPFLogiczne;
    // Both setters are overridden because a tick can be removed in two ways, by SetValue(false) or
    // by SetEmpty(true), and either has to reach the other nodes.
    void SetValue(bool v) override;
    void SetEmpty(bool Value) override;
    void DoInitializeTransferValue() override;
    // Goes with DoInitializeTransferValue, which supplies that initial value; the tax placement
    // inherits both.
    bool HasTransferInitialValue() const override { return true; }

private:
    void Przenies(bool v);
};

// Differs from the income placement by type only. It inherits the setters and Przenies, which find
// out by pointer which placement they run in.
class TPITZG_BCalyDochIPodatZPrawaUmozliwObliczUlgiAbolicyjn_podatek
    : public TPITZG_BCalyDochIPodatZPrawaUmozliwObliczUlgiAbolicyjn_dochod {
public:
    using TPITZG_BCalyDochIPodatZPrawaUmozliwObliczUlgiAbolicyjn_dochod::
        TPITZG_BCalyDochIPodatZPrawaUmozliwObliczUlgiAbolicyjn_dochod;
};

// The context class of the rights group: the tick and the parts look it up with GetContextClass to
// find each other, so they have to stay below this node.
class TPITZG_Prawa : public TFormNode {
public:
    using TFormNode::TFormNode;
    TPITZG_ADochodPrawa* PITZG_ADochodPrawa = nullptr;
    TPITZG_BDochodPrawa* PITZG_BDochodPrawa = nullptr;
    // Typed as an amount with an art. 27g part, because the tax box has such a part like the four
    // income boxes and has to fit in the same list.
    TPITZG_KwotaZUlgaAbolicyjna* PITZG_BPodatekPrawa = nullptr;
    TPITZG_BCalyDochIPodatZPrawaUmozliwObliczUlgiAbolicyjn*
        PITZG_BCalyDochIPodatZPrawaUmozliwObliczUlgiAbolicyjn = nullptr;
    // The five art. 27g parts in their order (revenue, costs, 50 % revenue, 50 % costs, tax).
    QList<TKwota2Nieujemna*> CzesciUlgiAbolicyjnej() const;

protected:
    void InitializeChilds() override;
};

// --- other sources and pensions ---

class TPITZG_ADochodInneZrodlaIEmer : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    // The numbers in the field names are not continuous and differ between the columns: column A
    // has a pp4 and no pp8, column B a pp8 and no pp4. Fields cannot be paired by counting
    // positions.
    TKwota2Nieujemna* PITZG_pp1APrzychEmer = nullptr;
    TKwota2Nieujemna* PITZG_pp4AInneZrodla = nullptr;
    TKwota2Nieujemna* PITZG_pp5AInneZrodla = nullptr;
    TKwota2Nieujemna* PITZG_pp6AInneZrodla = nullptr;
    TKwota2Nieujemna* PITZG_pp7AInneZrodla = nullptr;
    TKwota2Nieujemna* PITZG_pp9AInneZrodla = nullptr;
    TKwota2Nieujemna* PITZG_pp10AInneZrodla = nullptr;
    // Revenue and its costs are two boxes here, unlike the numbered sources, which have a single
    // box each.
    TKwota2Nieujemna* PITZG_ppAPrzychSprzPrzetProdRoslZwierz = nullptr;
    TKwota2Nieujemna* PITZG_ppAKUPSprzPrzetProdRoslZwierz = nullptr;
    TKwota2Nieujemna* PITZG_ppAInneZrodlaPrakAbsStazUczn = nullptr;
    TKwota2Nieujemna* PITZG_ppAInneZrodlaPrzychZZasilkuMacierzyns = nullptr;

protected:
    void InitializeChilds() override;
    void DoCalculate() override;
};

class TPITZG_BDochodInneZrodlaIEmer : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    TKwota2Nieujemna* PITZG_pp1BPrzychEmer = nullptr;
    TKwota2Nieujemna* PITZG_pp5BInneZrodla = nullptr;
    TKwota2Nieujemna* PITZG_pp6BInneZrodla = nullptr;
    TKwota2Nieujemna* PITZG_pp7BInneZrodla = nullptr;
    TKwota2Nieujemna* PITZG_pp8BInneZrodla = nullptr;
    TKwota2Nieujemna* PITZG_pp9BInneZrodla = nullptr;
    TKwota2Nieujemna* PITZG_pp10BInneZrodla = nullptr;
    TKwota2Nieujemna* PITZG_ppBPrzychSprzPrzetProdRoslZwierz = nullptr;
    TKwota2Nieujemna* PITZG_ppBKUPSprzPrzetProdRoslZwierz = nullptr;
    TKwota2Nieujemna* PITZG_ppBInneZrodlaPrakAbsStazUczn = nullptr;
    TKwota2Nieujemna* PITZG_ppBInneZrodlaPrzychZZasilkuMacierzyns = nullptr;
    // The two named sources are covered unevenly: this one has a box for point 148 alone, the next
    // one has boxes for point 148 and points 152 to 154.
    TKwota2Nieujemna* PITZG_ppBInneZrodlaPrakAbsStazUcznArt21Ust1Pkt148 = nullptr;
    TKwota2Nieujemna* PITZG_ppBInneZrodlaPrzychZZasilkuMacierzynsArt21Ust1Pkt148 = nullptr;
    TKwota2Nieujemna* PITZG_ppBInneZrodlaPrzychZZasilkuMacierzynsArt21Ust1Pkt152 = nullptr;
    TKwota2Nieujemna* PITZG_ppBInneZrodlaPrzychZZasilkuMacierzynsArt21Ust1Pkt153 = nullptr;
    TKwota2Nieujemna* PITZG_ppBInneZrodlaPrzychZZasilkuMacierzynsArt21Ust1Pkt154 = nullptr;

protected:
    void InitializeChilds() override;
    void DoCalculate() override;
};

// Unlike the tax boxes of employment, business and personal activity, this one overrides
// DoCalculate, so the tax total is worked out from its children.
class TPITZG_PodatekInneZrodlaIEmer : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    TKwota2Nieujemna* PITZG_pp1PodatekEmerytury = nullptr;
    TKwota2Nieujemna* PITZG_pp2PodatekOdplatneZbycie = nullptr;
    TKwota2Nieujemna* PITZG_pp3PodatekInneZrodla = nullptr;
    TKwota2Nieujemna* PITZG_pp4PodatekDzialNierejestrArt20Ust1ba = nullptr;
    TKwota2Nieujemna* PITZG_pp5PodatekSprzPrzetProdRoslZwierz = nullptr;
    // One box covers point 148 and points 152 to 154 together, although the revenue side keeps
    // them apart. The prefix pp3 occurs twice in this class, so the number alone does not identify
    // a field.
    TKwota2Nieujemna* PITZG_pp3PodatekInneZrodlaArt21Ust1Pkt148IOd152Do154 = nullptr;

protected:
    void InitializeChilds() override;
    void DoCalculate() override;
};

class TPITZG_InneZrodlaIEmer : public TFormNode {
public:
    using TFormNode::TFormNode;
    // Both columns and the tax have classes of their own, as each of the three overrides
    // DoCalculate.
    TPITZG_ADochodInneZrodlaIEmer* PITZG_ADochodInneZrodlaIEmer = nullptr;
    TPITZG_BDochodInneZrodlaIEmer* PITZG_BDochodInneZrodlaIEmer = nullptr;
    TPITZG_PodatekInneZrodlaIEmer* PITZG_PodatekInneZrodlaIEmer = nullptr;

protected:
    void InitializeChilds() override;
};

// --- part C.1 ---

class TDochodyZG_PIT36 : public TFormNode {
public:
    using TFormNode::TFormNode;
    // The six sections are stored under short names, without the prefix of their classes.
    // InneZrodla also covers the pensions, as its type shows.
    TPITZG_StosunekPracy* StosunekPracy = nullptr;
    TPITZG_DG* DG = nullptr;
    TPITZG_DzialOsob* DzialOsob = nullptr;
    TPITZG_Najem* Najem = nullptr;
    TPITZG_Prawa* Prawa = nullptr;
    TPITZG_InneZrodlaIEmer* InneZrodla = nullptr;
    // The totals span the six sections and so belong to this node. They are held as plain amounts;
    // this node has no DoCalculate, so any summing has to sit in the boxes themselves.
    TKwota2Nieujemna* PITZG_RazemPrzychArt27Ust8 = nullptr;
    TKwota2Nieujemna* PITZG_RazemPrzychArt27Ust9i9a = nullptr;
    TKwota2Nieujemna* PITZG_RazemPodatekZaplaconyZaGranica = nullptr;

protected:
    void InitializeChilds() override;
};

// --- part C.2 ---

class TPITZG_DochodDGLin : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    TKwota2Nieujemna* PITZG_ppBPrzychDGLin = nullptr;
    TKwota2Nieujemna* PITZG_ppBKosztyDGLin = nullptr;
    TKwota2Nieujemna* PITZG_ppBPrzychDGLinObliczenie = nullptr;
    TKwota2Nieujemna* PITZG_ppBKosztyDGLinObliczenie = nullptr;
    TKwota2Nieujemna* PITZG_ppBPrzychDGLinArt21Ust1Pkt152 = nullptr;
    TKwota2Nieujemna* PITZG_ppBPrzychDGLinArt21Ust1Pkt153 = nullptr;
    TKwota2Nieujemna* PITZG_ppBPrzychDGLinArt21Ust1Pkt154 = nullptr;
    // Kept apart from the three boxes above in the same way as in the business section: both sets
    // exist at once and neither is another name for the other.
    TKwota2Nieujemna* PITZG_ppBPrzychDGLinArt21Ust1Pkt152Obliczenie = nullptr;
    TKwota2Nieujemna* PITZG_ppBPrzychDGLinArt21Ust1Pkt153Obliczenie = nullptr;
    TKwota2Nieujemna* PITZG_ppBPrzychDGLinArt21Ust1Pkt154Obliczenie = nullptr;

protected:
    void InitializeChilds() override;
    void DoCalculate() override;
};

// Three tax boxes for the three art. 21 revenues of TPITZG_DochodDGLin, with no calculation
// declared here.
class TPITZG_PodatekDGLin : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    TKwota2Nieujemna* PITZG_ppPodatekDGLinArt21Ust1Pkt152 = nullptr;
    TKwota2Nieujemna* PITZG_ppPodatekDGLinArt21Ust1Pkt153 = nullptr;
    TKwota2Nieujemna* PITZG_ppPodatekDGLinArt21Ust1Pkt154 = nullptr;

protected:
    void InitializeChilds() override;
};

// Takes the place of both a top node and a section: there is only one source of income, so the
// income, the tax and the PIT/B sums hang directly under it.
class TDochodyZG_PIT36L : public TFormNode {
public:
    using TFormNode::TFormNode;
    TPITZG_DochodDGLin* PITZG_DochodDGLin = nullptr;
    TPITZG_PodatekDGLin* PITZG_PodatekDGLin = nullptr;
    // The PIT/B sums of the PIT-36L column.
    TPITZGSumyPITB SumyPITB;

protected:
    void InitializeChilds() override;
    void DoCalculate() override;
    void SetToCalculate(bool v) override;
};

// --- part C.3 ---

class TPITZG_DochodPapiery : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    TKwota2Nieujemna* PITZG_ppBPrzychPapiery = nullptr;
    TKwota2Nieujemna* PITZG_ppBKosztyPapiery = nullptr;

protected:
    void InitializeChilds() override;
    void DoCalculate() override;
};

// Costs are split over two boxes here, where TPITZG_DochodPapiery has one, so code written for a
// single revenue and cost pair does not fit this class.
class TPITZG_DochodWalutWirtual : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    TKwota2Nieujemna* PITZG_ppBPrzychWalutWirtual = nullptr;
    TKwota2Nieujemna* PITZG_ppBKosztPoniesWRokPodatWalutWirtual = nullptr;
    TKwota2Nieujemna* PITZG_ppBKosztNiepotrWLatUbiegWalutWirtual = nullptr;

protected:
    void InitializeChilds() override;
    void DoCalculate() override;
};

// Two independent pairs of income and tax, one for securities and one for virtual currencies. The
// node has no DoCalculate, so it does not net one income against the other.
class TDochodyZG_PIT38 : public TFormNode {
public:
    using TFormNode::TFormNode;
    TPITZG_DochodPapiery* PITZG_DochodPapiery = nullptr;
    TKwota2Nieujemna* PITZG_PodatekPapiery = nullptr;
    TPITZG_DochodWalutWirtual* PITZG_DochodWalutWirtual = nullptr;
    TKwota2Nieujemna* PITZG_PodatekWalutWirtual = nullptr;

protected:
    void InitializeChilds() override;
};

// --- part C.4 ---

class TPITZG_DochodNieruchomosci : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    TKwota2Nieujemna* PITZG_ppBPrzychNieruchomosci = nullptr;
    TKwota2Nieujemna* PITZG_ppBKosztyNieruchomosci = nullptr;
    // A third input beside revenue and costs, so this income cannot be handled as a plain
    // difference of two boxes without looking at it.
    TKwota2Nieujemna* PITZG_ppBSumaOdpisowAmort = nullptr;

protected:
    void InitializeChilds() override;
    void DoCalculate() override;
};

// The smallest of the four top nodes: one income with children and one plain tax amount, with no
// calculation at this level.
class TDochodyZG_PIT39 : public TFormNode {
public:
    using TFormNode::TFormNode;
    TPITZG_DochodNieruchomosci* PITZG_DochodNieruchomosci = nullptr;
    TKwota2Nieujemna* PITZG_PodatekNieruchomosci = nullptr;

protected:
    void InitializeChilds() override;
};
