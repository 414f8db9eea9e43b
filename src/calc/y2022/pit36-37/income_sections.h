/*
 * Declares the boxes and per-person sections of the scale-rate return's income rows, with the
 * look-up, summing and option routines the rows share. Each row is a tree: a pair holds the
 * persons' sections, a section holds its boxes, and a combining box holds its parts. Child
 * pointers start null and the concrete classes override InitializeChilds, so the tree must be
 * built before DoCalculate or DoCheckErrors follows a pointer. Parts feed the combined boxes, and
 * those feed the income and loss boxes. PIT-11 forms can pre-select the option boxes during
 * calculation, and the check pass then compares against them. The combining bases look alike but
 * treat the S variant differently.
 */
#pragma once
// The income-source rows of the scale-rate return: employment, pensions, business, special agricultural
// production, personal activity (art. 13), rental, property rights, other sources, processed plant and
// animal products and practical training. Each row is a per-person pair of sections; the middle boxes
// combine the domestic and the foreign parts (the foreign parts count on a PIT-36 only).
//
// The leaves that carry typed or transferred amounts are declared in the row's .cpp and held here by
// their base class; the boxes other parts of the return read have their own classes below.

#include "calc/framework/amount_boxes.h"
#include "calc/framework/choice_boxes.h"
#include "calc/framework/class_literal.h"
#include "calc/y2022/formset/box_arithmetic.h"
#include "calc/y2022/pit36-37/skala_bases.h"

#include <QList>
#include <QString>
#include <concepts>
#include <initializer_list>
#include <optional>

// An incomplete type is enough here because the routines below take the return by pointer. Code
// that calls into the return needs its full definition as well.
class TPITSkala;

// ---------------------------------------------------------------- shared routines of the rows

// The advance as messages name it: "zaliczki pobranej przez płatnika" on PIT-37, else "należnej zaliczki".
QString DochodyWyrazZaliczki(const TFormNode* pNode);
// Sets the box to the sum of the non-empty boxes (SumaNiePustych; empty when all are empty).
void DochodyUstawSume(TPFKwotowe* pCel, std::initializer_list<TPFKwotowe*> pPola);
bool DochodyWybrane(TEnumItem* pOpcja);
// Set last by the user or an import.
bool DochodyZewnetrzny(TPoleFormularza* pPole);
// T has to be named at the call, as it appears in the return type alone and cannot be deduced. The
// third argument of CreateObj is fixed to true, so every box made through this helper is created
// with the same setting. Leaving out the caption passes a null QString.
template <class T> T* DochodyPole(TFormNode* pParent, const QString& pCaption = QString()) {
    return TFormNode::CreateObj<T>(pParent, pCaption, true);
}
// The first node of a class (or one standing for it) below a node, depth first, by a class name written as
// a literal: no name is hashed.
TFormNode* DochodyZnajdzKlase(TFormNode* pNode, TClassLiteral pKlasa);
TPFKwotowe* DochodyZnajdzKwote(TFormNode* pNode, TClassLiteral pKlasa);
// The same by a text made at run time (a template only so that a literal goes to the look-up above).
template <std::same_as<QString> TText> TFormNode* DochodyZnajdzKlase(TFormNode* pNode, const TText& pKlasa) {
    // A quoted literal deduces a character array for TText, fails the same_as<QString> test and so
    // falls to the TClassLiteral overload. A QString matches this template exactly. With a plain
    // const QString& parameter instead, a literal could convert to both overloads and the call
    // could become ambiguous. A null node gives null here, so one look-up can be fed straight into
    // the next.
    return pNode ? pNode->FirstDescendantOfClass(pKlasa) : nullptr;
}
// Taking the same constrained type as the template above keeps the inner call on the run-time
// look-up, since pKlasa is already a QString there.
template <std::same_as<QString> TText> TPFKwotowe* DochodyZnajdzKwote(TFormNode* pNode, const TText& pKlasa) {
    // The search ends at the first node of the class, and the cast is applied to that one node. A
    // later node of the same class that is an amount box is not tried. When nothing is found, the
    // cast receives null.
    return NodeCast<TPFKwotowe>(DochodyZnajdzKlase(pNode, pKlasa));
}
// Whether the choice of a class below the node has its option of a class selected.
bool DochodyWybranaOpcja(TFormNode* pNode, const QString& pKlasaWyboru, const QString& pKlasaOpcji);
// The person's PIT/ZG annexes of the return, in list order.
QList<TFormNode*> DochodyZalacznikiZG(TPITSkala* pZeznanie, TKogoDane pKogo);
// Empty-aware sum of the boxes of a class over the person's PIT/ZG annexes (their part for PIT-36).
std::optional<Currency> DochodySumaZG(TPITSkala* pZeznanie, TKogoDane pKogo, const QString& pKlasaPola);
// The first PIT/ZG annex box (of the part for PIT-36) whose option of a class is selected.
TPoleFormularza* DochodyPierwszyZGZOpcja(TPITSkala* pZeznanie, TKogoDane pKogo, const QString& pKlasaWyboru,
                                         const QString& pKlasaOpcji);
// Selects the option unless it is selected already.
void DochodyWybierz(TEnumItem* pOpcja);
// A choice the pre-selection from PIT-11 made goes once no PIT-11 gives it (the form deleted or its marks
// cleared), as a deleted form's amounts go; a choice the person made stays.
void DochodyOproznijWyborZPIT11(TPFEnum* pWybor);
// The person's exempt revenue box of a class in the additional information of the return.
TPFKwotowe* DochodyPrzychodZwolniony(TFormNode* pPole, const QString& pKlasa);
// The pairs' check: the other person's entries are marked while spouse fields are not allowed.
void DochodySprawdzDaneMalzonka(TFormNode* pPara, TFormNode* pSekcjaMalzonka);

// A per-person pair of income sections: DochodyOsoby by absolute person, GetDochody by position.
template <class TOsoba> class TSkalaParaDochodow : public TSkalaPara<TOsoba> {
public:
    using TSkalaPara<TOsoba>::TSkalaPara;
    // Use this one when the person is known, for instance from the owner of an annex, and
    // GetDochody when walking the columns of the form. Both take a TKogoDane, so the compiler does
    // not notice when the two are mixed up.
    TOsoba* DochodyOsoby(TKogoDane pKogo) const { return this->Osoby(pKogo); }
    TOsoba* GetDochody(TKogoDane pPozycja) const { return this->Pozycja(pPozycja); }
    // Returns the person's section, not a TKogoDane, and gives the same result as GetDochody for
    // the same position.
    TOsoba* GetKogo(TKogoDane pPozycja) const { return this->Pozycja(pPozycja); }

protected:
    // This override is virtual and passes a TOsoba* as a TFormNode*, so TOsoba must be a complete
    // type when the pair is instantiated. That is why each section class below is defined before
    // its pair.
    void DoCheckErrors() override {
        TSkalaPara<TOsoba>::DoCheckErrors();
        // The section is picked by position, so it is the one in the spouse column, whoever that
        // person is in absolute terms. The base class check has already run by this point.
        DochodySprawdzDaneMalzonka(this, GetDochody(kdMal));
    }
};

// A box made of a domestic and a foreign part: the domestic part on PIT-37, their sum otherwise; nothing
// in the S variant.
class TDochodyKwotaKrajZagr : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    // Gives the domestic part without knowing the concrete box, whose own field for it carries a
    // longer name. The result is null until the concrete class has set FKraj.
    TKwota2Nieujemna* CzescKraj() const { return FKraj; }
    TKwota2Nieujemna* CzescZagr() const { return FZagr; }

protected:
    // With 1000 domestic and 200 foreign, a PIT-37 gets 1000 and an ordinary PIT-36 gets 1200. A
    // foreign amount left over after switching to PIT-37 therefore does not enter the total.
    void DoCalculate() override;
    // This base declares no InitializeChilds, so each derived box has to fill both pointers
    // itself. Setting just the derived class's named fields leaves these two null, and the shared
    // calculation works from the base's view.
    TKwota2Nieujemna* FKraj = nullptr;
    TKwota2Nieujemna* FZagr = nullptr;
};

// ---------------------------------------------------------------- employment

class TSkala_ZJednegoSP : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
    // Of the two options of the employment count, this one brings an initial value for a transfer
    // and TZWieluSP does not. The method belongs with HasTransferInitialValue, which announces it,
    // so the two should be added or removed together.
    void DoInitializeTransferValue() override;
    bool HasTransferInitialValue() const override { return true; }
};
class TZWieluSP : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
};
// The option without commuting is the one that brings the initial transfer value. TZDojazdem
// declares nothing of its own and has to be selected explicitly.
class TSkala_BezDojazdu : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
    void DoInitializeTransferValue() override;
    bool HasTransferInitialValue() const override { return true; }
};
class TZDojazdem : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
};
// Follows the pattern of the other cost options: the plain case, with no allowance paid, brings
// the initial transfer value, and the opposite option does not.
class TSkala_NieBylWyplDodatekZaRozlake : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
    void DoInitializeTransferValue() override;
    bool HasTransferInitialValue() const override { return true; }
};
class TBylWyplDodatekZaRozlake : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
};

class TDochodyStosunekPracy;
class TPIT36PIT37_KosztySP;

// The count of employment relationships the costs come from.
class TPIT36PIT37_ppKosztySPIloscSP : public TPFEnum {
public:
    using TPFEnum::TPFEnum;
    TSkala_ZJednegoSP* ZJednegoSP = nullptr;
    TZWieluSP* ZWieluSP = nullptr;

    // The three predicates are static and take the list of forms, so the pre-selection and the
    // checks can put the same question without a box at hand. Whether a count was given at all is
    // asked separately from which count it was, because forms that say nothing must not be read as
    // one relationship.
    static bool IloscStosPracyPodana(const QList<TFormNode*>& pPIT11);
    static bool PIT11ZWielomaStosunkami(const QList<TFormNode*>& pPIT11);
    static bool PIT11ZJednymStosunkiem(const QList<TFormNode*>& pPIT11);
    bool BrakWyboruPrzyKwocie();
    // A second name for the same test. A change to BrakWyboruPrzyKwocie reaches the callers of
    // both.
    bool BrakWyboruPrzyKwocie2() { return BrakWyboruPrzyKwocie(); }

protected:
    void InitializeChilds() override;
    void DoCalculate() override;
    void DoCheckErrors() override;
};

// Has the same shape as the count box: two options as children, static predicates over PIT-11
// forms, and a calculation and a check of its own. The options are reached through typed pointers,
// so selecting one needs no search by class name.
class TPIT36PIT37_ppKosztySPInfoDojazd : public TPFEnum {
public:
    using TPFEnum::TPFEnum;
    TSkala_BezDojazdu* BezDojazdu = nullptr;
    TZDojazdem* ZDojazdem = nullptr;

    // TPIT36PIT37_ppKosztySPDodatekZaRozlake has a static predicate of the same name. The two are
    // separate functions, so a call from outside must name the class it means.
    static bool PIT11ZDodatkiem(const QList<TFormNode*>& pPIT11);
    static bool PIT11BezDojazdu(const QList<TFormNode*>& pPIT11);
    static bool PIT11ZDojazdem(const QList<TFormNode*>& pPIT11);

protected:
    void InitializeChilds() override;
    void DoCalculate() override;
    void DoCheckErrors() override;
};

class TPIT36PIT37_ppKosztySPDodatekZaRozlake : public TPFEnum {
public:
    using TPFEnum::TPFEnum;
    TSkala_NieBylWyplDodatekZaRozlake* NieBylWyplDodatekZaRozlake = nullptr;
    TBylWyplDodatekZaRozlake* BylWyplDodatekZaRozlake = nullptr;

    static bool PIT11ZDodatkiem(const QList<TFormNode*>& pPIT11);
    // Tells forms that carry the information apart from forms that are silent. Without this third
    // question, a silent form could not be told from one stating that no allowance was paid.
    static bool DodatekPodanyWPIT11(const QList<TFormNode*>& pPIT11);
    static bool PIT11BezDodatku(const QList<TFormNode*>& pPIT11);

protected:
    void InitializeChilds() override;
    void DoCalculate() override;
    void DoCheckErrors() override;
};

// A plain node, not an amount box: it groups the three questions about employment costs and has no
// amount of its own to add. Code that sums the cost parts has to pass over it, although it sits
// among them as a child of the costs box.
class TPIT36PIT37_ppKosztySPBezAutorskDodatkInf : public TFormNode {
public:
    using TFormNode::TFormNode;
    TPIT36PIT37_ppKosztySPIloscSP* PIT36PIT37_ppKosztySPIloscSP = nullptr;
    TPIT36PIT37_ppKosztySPInfoDojazd* PIT36PIT37_ppKosztySPInfoDojazd = nullptr;
    TPIT36PIT37_ppKosztySPDodatekZaRozlake* PIT36PIT37_ppKosztySPDodatekZaRozlake = nullptr;

protected:
    void InitializeChilds() override;
    void DoCalculate() override;
};

// The combining rule comes from TDochodyKwotaKrajZagr, and this class adds its two parts and a
// check. The named fields serve code that needs one particular part, while CzescKraj and CzescZagr
// serve code that handles such boxes alike.
class TPIT36PIT37_PrzychSP : public TDochodyKwotaKrajZagr {
public:
    using TDochodyKwotaKrajZagr::TDochodyKwotaKrajZagr;
    TKwota2Nieujemna* PIT36PIT37_ppPrzychSPKraj = nullptr;
    TKwota2Nieujemna* PIT36_ppPrzychSPZagr = nullptr;

protected:
    void InitializeChilds() override;
    void DoCheckErrors() override;
};

// Revenue with 50 percent costs is kept in a box apart from the other employment revenue, just as
// its costs have their own box in TPIT36PIT37_KosztySP50Proc. Each revenue kind can then be set
// against its own costs.
class TPIT36PIT37_PrzychSP50ProcKoszty : public TDochodyKwotaKrajZagr {
public:
    using TDochodyKwotaKrajZagr::TDochodyKwotaKrajZagr;
    TKwota2Nieujemna* PIT36PIT37_ppPrzychSP50ProcKosztyKraj = nullptr;
    TKwota2Nieujemna* PIT36_ppPrzychSP50ProcKosztyZagr = nullptr;

protected:
    void InitializeChilds() override;
};

class TPIT36PIT37_ppKosztySPAutorskie : public TDochodyKwotaKrajZagr {
public:
    using TDochodyKwotaKrajZagr::TDochodyKwotaKrajZagr;
    TKwota2Nieujemna* PIT36PIT37_ppKosztySPAutorskieKraj = nullptr;
    TKwota2Nieujemna* PIT36_ppKosztySPAutorskieZagr = nullptr;

protected:
    void InitializeChilds() override;
};

class TPIT36PIT37_ppKosztySPBilety : public TDochodyKwotaKrajZagr {
public:
    using TDochodyKwotaKrajZagr::TDochodyKwotaKrajZagr;
    TKwota2Nieujemna* PIT36PIT37_ppKosztySPKrajBilety = nullptr;
    // The field name starts with PIT36PIT37, unlike the foreign parts of the other employment
    // boxes, which start with PIT36 alone. The prefix does not change the rule: the inherited
    // calculation leaves the foreign part out on a PIT-37.
    TKwota2Nieujemna* PIT36PIT37_ppKosztySPZagrBilety = nullptr;

protected:
    void InitializeChilds() override;
};

class TPIT36PIT37_ppKosztySPKw : public TDochodyKwotaKrajZagr {
public:
    using TDochodyKwotaKrajZagr::TDochodyKwotaKrajZagr;
    TKwota2Nieujemna* PIT36PIT37_ppKosztySPKwKraj = nullptr;
    TKwota2Nieujemna* PIT36_ppKosztySPKwZagr = nullptr;

protected:
    void InitializeChilds() override;
};

// Declares no fields, so its inputs have to be reached through the tree, from the neighbouring
// boxes under the costs box. Moving it to another parent would change what it can find.
class TPIT36PIT37_ppKosztySPKwPoLimicie : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;

protected:
    void DoCalculate() override;
};

// Not a TDochodyKwotaKrajZagr: domestic and foreign amounts are joined one level lower, in each
// kind of cost, and this box works on the joined figures. It therefore has no CzescKraj or
// CzescZagr, and code that needs the foreign costs must go to the separate kinds.
class TPIT36PIT37_KosztySP : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    TPIT36PIT37_ppKosztySPBezAutorskDodatkInf* PIT36PIT37_ppKosztySPBezAutorskDodatkInf = nullptr;
    TPIT36PIT37_ppKosztySPAutorskie* PIT36PIT37_ppKosztySPAutorskie = nullptr;
    TPIT36PIT37_ppKosztySPBilety* PIT36PIT37_ppKosztySPBilety = nullptr;
    TPIT36PIT37_ppKosztySPKw* PIT36PIT37_ppKosztySPKw = nullptr;
    // The amount after the limit stands beside the entered amount in PIT36PIT37_ppKosztySPKw and
    // does not replace it. The two can differ, so a total must take one of them and never add
    // both, or the same cost would count twice.
    TPIT36PIT37_ppKosztySPKwPoLimicie* PIT36PIT37_ppKosztySPKwPoLimicie = nullptr;

protected:
    void InitializeChilds() override;
    void DoCalculate() override;
    void DoCheckErrors() override;
};

class TPIT36PIT37_KosztySP50Proc : public TDochodyKwotaKrajZagr {
public:
    using TDochodyKwotaKrajZagr::TDochodyKwotaKrajZagr;
    TKwota2Nieujemna* PIT36PIT37_ppKosztySP50ProcKraj = nullptr;
    TKwota2Nieujemna* PIT36_ppKosztySP50ProcZagr = nullptr;

protected:
    void InitializeChilds() override;
    void DoCheckErrors() override;
};

// Income and loss are separate boxes, both of the non-negative amount class. When costs exceed
// revenue by 300, the 300 belongs in the loss box as a positive figure, not here as -300.
class TPIT36PIT37_DochodSP : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;

protected:
    void DoCalculate() override;
};
class TPIT36PIT37_StrataSP : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;

protected:
    void DoCalculate() override;
};
// Advances use TKwotaCNieujemna, while revenue, costs, income and loss use TKwota2Nieujemna.
// Helpers meant for both kinds have to take a common base, as DochodyUstawSume does with
// TPFKwotowe.
class TPIT36PIT37_ZalSP : public TKwotaCNieujemna {
public:
    using TKwotaCNieujemna::TKwotaCNieujemna;

protected:
    void DoCalculate() override;
};

// Holds one person's employment boxes. Income and loss depend on both revenue boxes and both cost
// boxes, so a new kind of revenue or cost added here has to be taken into account in both result
// boxes.
class TDochodyStosunekPracy : public TSkalaOsoba {
public:
    using TSkalaOsoba::TSkalaOsoba;
    TPIT36PIT37_PrzychSP* PIT36PIT37_PrzychSP = nullptr;
    TPIT36PIT37_PrzychSP50ProcKoszty* PIT36PIT37_PrzychSP50ProcKoszty = nullptr;
    TPIT36PIT37_KosztySP* PIT36PIT37_KosztySP = nullptr;
    TPIT36PIT37_KosztySP50Proc* PIT36PIT37_KosztySP50Proc = nullptr;
    TPIT36PIT37_DochodSP* PIT36PIT37_DochodSP = nullptr;
    TPIT36PIT37_StrataSP* PIT36PIT37_StrataSP = nullptr;
    TPIT36PIT37_ZalSP* PIT36PIT37_ZalSP = nullptr;

protected:
    void InitializeChilds() override;
    // Checks placed on the section can compare several of its boxes, which a check inside a single
    // box could do only by searching for its neighbours. Employment and pensions are the two rows
    // whose sections have such a check.
    void DoCheckErrors() override;
};
using TDochodyStosunekPracyOsoby = TDochodyStosunekPracy;

// A class of its own, not an alias, so the pair has a distinct type name. The Osoby name above, by
// contrast, is a mere alias: it makes no new type, and an overload for it would clash with one for
// TDochodyStosunekPracy.
class TDochodyStosunekPracyMalzonkow : public TSkalaParaDochodow<TDochodyStosunekPracy> {
public:
    using TSkalaParaDochodow::TSkalaParaDochodow;
};

// ---------------------------------------------------------------- pensions

// The pension revenue and advances take rows from the person's PIT-40A/11A forms; the income equals the
// revenue.
class TPIT36PIT37_PrzychEmer : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;

protected:
    // Pensions have no domestic and foreign parts here, so this box does not use the shared
    // combining base and has its own calculation.
    void DoCalculate() override;
};
class TPIT36PIT37_DochodEmer : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;

protected:
    void DoCalculate() override;
};
class TPIT36PIT37_ZalEmer : public TKwotaCNieujemna {
public:
    using TKwotaCNieujemna::TKwotaCNieujemna;

protected:
    void DoCalculate() override;
};

// There is no cost box and no loss box, because the income equals the revenue and so cannot fall
// below zero. A revenue of 24000 gives an income of 24000.
class TPIT36PIT37_Emer : public TSkalaOsoba {
public:
    using TSkalaOsoba::TSkalaOsoba;
    TPIT36PIT37_PrzychEmer* PIT36PIT37_PrzychEmer = nullptr;
    TPIT36PIT37_DochodEmer* PIT36PIT37_DochodEmer = nullptr;
    TPIT36PIT37_ZalEmer* PIT36PIT37_ZalEmer = nullptr;

protected:
    void InitializeChilds() override;
    void DoCheckErrors() override;
};
using TPIT36PIT37_EmerOsoby = TPIT36PIT37_Emer;

class TPIT36PIT37_EmerMalzonkow : public TSkalaParaDochodow<TPIT36PIT37_Emer> {
public:
    using TSkalaParaDochodow::TSkalaParaDochodow;
};

// ---------------------------------------------------------------- business

class TPIT36_PrzychDG : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    TKwota2Nieujemna* PIT36_pp1PrzychDG = nullptr;
    TKwota2Nieujemna* PIT36_pp2PrzychDG = nullptr;
    TKwota2Nieujemna* PIT36_pp3PrzychDG = nullptr;
    // An income figure kept among the revenue parts. Its counterpart for a loss,
    // PIT36_StrataPITZArt44Ust7A, sits among the parts of the costs box, so both can be entered
    // without a sign. A change to the handling of one needs the same look at the other.
    TKwota2Nieujemna* PIT36_DochodPITZArt44Ust7A = nullptr;

protected:
    void InitializeChilds() override;
    void DoCalculate() override;
};

class TPIT36_KosztyDG : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    TKwota2Nieujemna* PIT36_pp1KosztyDG = nullptr;
    TKwota2Nieujemna* PIT36_pp2KosztyDG = nullptr;
    TKwota2Nieujemna* PIT36_StrataPITZArt44Ust7A = nullptr;

protected:
    void InitializeChilds() override;
    void DoCalculate() override;
};

class TPIT36_DochodDG : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;

protected:
    void DoCalculate() override;
};
// Sits beside PIT36_DochodDG as a box of its own, so the exempt amount can be read separately. It
// replaces the message shown for a differing value and adds its own check, which the other
// business result boxes do not.
class TPIT36_DochodDGZwol : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    TError* ValueNotEqualMessage() override;

protected:
    void DoCalculate() override;
    void DoCheckErrors() override;
};
class TPIT36_StrataDG : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;

protected:
    void DoCalculate() override;
};

// Adds a check but no calculation, unlike the advances of employment, pensions, art. 13 activity,
// property rights and other sources. The value is therefore not worked out by this class.
class TPIT36_ZalDG : public TKwotaCNieujemna {
public:
    using TKwotaCNieujemna::TKwotaCNieujemna;

protected:
    void DoCheckErrors() override;
};

class TPIT36_DG : public TSkalaOsoba {
public:
    using TSkalaOsoba::TSkalaOsoba;
    TPIT36_PrzychDG* PIT36_PrzychDG = nullptr;
    TPIT36_KosztyDG* PIT36_KosztyDG = nullptr;
    TPIT36_DochodDG* PIT36_DochodDG = nullptr;
    TPIT36_DochodDGZwol* PIT36_DochodDGZwol = nullptr;
    TPIT36_StrataDG* PIT36_StrataDG = nullptr;
    TPIT36_ZalDG* PIT36_ZalDG = nullptr;

protected:
    void InitializeChilds() override;
};
using TPIT36_DGOsoby = TPIT36_DG;

class TPIT36_DGMalzonkow : public TSkalaParaDochodow<TPIT36_DG> {
public:
    using TSkalaParaDochodow::TSkalaParaDochodow;
};

// ---------------------------------------------------------------- special agricultural production

class TPIT36_PrzychDSPR : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    // Three revenue parts, none of them marked as domestic or foreign, so the box has its own
    // calculation and does not use TDochodyKwotaKrajZagr. A fourth part would need a field here
    // and a place in that calculation.
    TKwota2Nieujemna* PIT36_pp1PrzychDSPR = nullptr;
    TKwota2Nieujemna* PIT36_pp2PrzychDSPR = nullptr;
    TKwota2Nieujemna* PIT36_pp3PrzychDSPR = nullptr;

protected:
    void InitializeChilds() override;
    void DoCalculate() override;
    void DoCheckErrors() override;
};

class TPIT36_KosztyDSPR : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    // Supplies this box's own message for a value that differs from the calculated one. The
    // revenue, income and loss boxes of the row keep the inherited message.
    TError* ValueNotEqualMessage() override;

protected:
    void DoCalculate() override;
    void DoCheckErrors() override;
};
class TPIT36_DochodDSPR : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;

protected:
    void DoCalculate() override;
};
class TPIT36_StrataDSPR : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;

protected:
    void DoCalculate() override;
};
// Adds no behaviour. Its own type still matters, since look-ups in this part of the program go by
// class and could not tell the box from another advance box without it.
class TPIT36_ZalDSPR : public TKwotaCNieujemna {
public:
    using TKwotaCNieujemna::TKwotaCNieujemna;
};

class TPIT36_DSPR : public TSkalaOsoba {
public:
    using TSkalaOsoba::TSkalaOsoba;
    TPIT36_PrzychDSPR* PIT36_PrzychDSPR = nullptr;
    TPIT36_KosztyDSPR* PIT36_KosztyDSPR = nullptr;
    TPIT36_DochodDSPR* PIT36_DochodDSPR = nullptr;
    TPIT36_StrataDSPR* PIT36_StrataDSPR = nullptr;
    TPIT36_ZalDSPR* PIT36_ZalDSPR = nullptr;

protected:
    void InitializeChilds() override;
};
using TPIT36_DSPROsoby = TPIT36_DSPR;

class TPIT36_DSPRMalzonkow : public TSkalaParaDochodow<TPIT36_DSPR> {
public:
    using TSkalaParaDochodow::TSkalaParaDochodow;
};

// ---------------------------------------------------------------- personal activity (art. 13)

class TSkala_ZJednegoStosunkuPrawnego : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
    // The option for a single relationship brings the initial transfer value, as TSkala_ZJednegoSP
    // does for employment. The option for several relationships does not.
    void DoInitializeTransferValue() override;
    bool HasTransferInitialValue() const override { return true; }
};
class TSkala_ZKilkuStosunkowPrawnych : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
};

// Count of legal relationships of art. 13 pkt 7 or pkt 9 (the point given by the class).
class TDochodyIloscPodmArt13 : public TPFEnum {
public:
    using TPFEnum::TPFEnum;
    TSkala_ZJednegoStosunkuPrawnego* ZJednegoStosunkuPrawnego = nullptr;
    TSkala_ZKilkuStosunkowPrawnych* ZKilkuStosunkowPrawnych = nullptr;

    // Being pure virtual, it makes each concrete count box state its point. The shared predicates,
    // pre-selection and annex search can then serve pkt 7 and pkt 9 without being written twice.
    virtual int Punkt() const = 0;
    // PIT-11 predicates over the forms with domestic art. 13 amounts of this point.
    bool IloscPodanaWPIT11(const QList<TFormNode*>& pPIT11) const;
    // Not static, unlike the employment predicates: which forms matter depends on Punkt(), so the
    // question can be put only to a concrete box.
    bool PIT11ZKilkomaPodmiotami(const QList<TFormNode*>& pPIT11) const;
    bool PIT11ZJednymPodmiotem(const QList<TFormNode*>& pPIT11) const;
    // Check-all mode, the box empty and the group's costs filled.
    bool BrakWyboruPrzyKwocie();
    bool BrakWyboruPrzyKwocie2() { return BrakWyboruPrzyKwocie(); }
    // The first PIT/ZG annex box of the person with several relationships of this point.
    TPoleFormularza* PierwszyZGZKilkomaStosunkami();

protected:
    void InitializeChilds() override;
    void DoCalculate() override;
    // Reach the costs of the group this count belongs to. An empty count box is a problem only
    // when there are costs to apply it to.
    TKwota2Nieujemna* KosztKraj() const;
    TKwota2Nieujemna* KosztZagr() const;
    // Shared by both points but left for the derived DoCheckErrors to call, as this base does not
    // override the check. A further point would have to bring a DoCheckErrors of its own as well.
    void SprawdzZG();
};

class TPIT36PIT37_ppKosztyDzialOsob_Art13Pkt7IloscPodm : public TDochodyIloscPodmArt13 {
public:
    using TDochodyIloscPodmArt13::TDochodyIloscPodmArt13;
    int Punkt() const override { return 7; }

protected:
    void DoCheckErrors() override;
};

class TPIT36PIT37_ppKosztyDzialOsob_Art13Pkt9IloscPodm : public TDochodyIloscPodmArt13 {
public:
    using TDochodyIloscPodmArt13::TDochodyIloscPodmArt13;
    int Punkt() const override { return 9; }

protected:
    void DoCheckErrors() override;
};

// A cost group of art. 13 (pkt 7, pkt 9 or pkt 2-8): domestic and foreign costs, the count box for pkt 7
// and 9, and the costs after the limit.
class TDochodyGrupaKosztowArt13 : public TFormNode {
public:
    using TFormNode::TFormNode;
    TKwota2Nieujemna* Kraj = nullptr;
    TKwota2Nieujemna* Zagr = nullptr;
    // The one pointer that may stay null in a finished group: the group
    // TPIT36PIT37_ppKosztyDzialOsob_Art13Pkt2iOd4Do6i8 declares no count box. Code working through
    // this base must test it before use.
    TDochodyIloscPodmArt13* Ilosc = nullptr;
    TKwota2Nieujemna* PoLimicie = nullptr;
};

// The four named fields parallel the generic ones of the base. Shared code goes through Kraj,
// Zagr, Ilosc and PoLimicie, so filling the named fields alone would leave this group empty in its
// eyes.
class TPIT36_ppKosztyDzialOsob_Art13Pkt7 : public TDochodyGrupaKosztowArt13 {
public:
    using TDochodyGrupaKosztowArt13::TDochodyGrupaKosztowArt13;
    TKwota2Nieujemna* PIT36PIT37_ppKosztyDzialOsob_Art13Pkt7KwKraj = nullptr;
    TPIT36PIT37_ppKosztyDzialOsob_Art13Pkt7IloscPodm* PIT36PIT37_ppKosztyDzialOsob_Art13Pkt7IloscPodm =
        nullptr;
    TKwota2Nieujemna* PIT36_ppKosztyDzialOsob_Art13Pkt7KwZagr = nullptr;
    TKwota2Nieujemna* PIT36PIT37_ppiiKosztyDzialOsob_Art13Pkt7Kw = nullptr;

protected:
    void InitializeChilds() override;
};

class TPIT36_ppKosztyDzialOsob_Art13Pkt9 : public TDochodyGrupaKosztowArt13 {
public:
    using TDochodyGrupaKosztowArt13::TDochodyGrupaKosztowArt13;
    TKwota2Nieujemna* PIT36PIT37_ppKosztyDzialOsob_Art13Pkt9KwKraj = nullptr;
    TPIT36PIT37_ppKosztyDzialOsob_Art13Pkt9IloscPodm* PIT36PIT37_ppKosztyDzialOsob_Art13Pkt9IloscPodm =
        nullptr;
    TKwota2Nieujemna* PIT36_ppKosztyDzialOsob_Art13Pkt9KwZagr = nullptr;
    TKwota2Nieujemna* PIT36PIT37_ppiiKosztyDzialOsob_Art13Pkt9Kw = nullptr;

protected:
    void InitializeChilds() override;
};

// Has three fields where the other two groups have four. Without a count box, its costs after the
// limit cannot depend on the number of relationships.
class TPIT36PIT37_ppKosztyDzialOsob_Art13Pkt2iOd4Do6i8 : public TDochodyGrupaKosztowArt13 {
public:
    using TDochodyGrupaKosztowArt13::TDochodyGrupaKosztowArt13;
    TKwota2Nieujemna* PIT36PIT37_ppKosztyDzialOsob_Art13Pkt2iOd4Do6i8KwKraj = nullptr;
    TKwota2Nieujemna* PIT36_ppKosztyDzialOsob_Art13Pkt2iOd4Do6i8KwZagr = nullptr;
    TKwota2Nieujemna* PIT36PIT37_ppiiKosztyDzialOsob_Art13Pkt2iOd4Do6i8Kw = nullptr;

protected:
    void InitializeChilds() override;
};

class TPIT36PIT37_PrzychDzialOsob : public TDochodyKwotaKrajZagr {
public:
    using TDochodyKwotaKrajZagr::TDochodyKwotaKrajZagr;
    TKwota2Nieujemna* PIT36PIT37_ppKrajPrzychDzialOsob = nullptr;
    TKwota2Nieujemna* PIT36_ppZagrPrzychDzialOsob = nullptr;

protected:
    void InitializeChilds() override;
};

// Adds up groups, not domestic and foreign parts; each group already joins the two in its amount
// after the limit. Taking Kraj and Zagr here as well would count the same costs twice.
class TPIT36PIT37_KosztyDzialOsob : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    TPIT36_ppKosztyDzialOsob_Art13Pkt7* PIT36_ppKosztyDzialOsob_Art13Pkt7 = nullptr;
    TPIT36_ppKosztyDzialOsob_Art13Pkt9* PIT36_ppKosztyDzialOsob_Art13Pkt9 = nullptr;
    TPIT36PIT37_ppKosztyDzialOsob_Art13Pkt2iOd4Do6i8* PIT36PIT37_ppKosztyDzialOsob_Art13Pkt2iOd4Do6i8 =
        nullptr;

protected:
    void InitializeChilds() override;
    void DoCalculate() override;
};

class TPIT36PIT37_DochodDzialOsob : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;

protected:
    void DoCalculate() override;
};
class TPIT36PIT37_StrataDzialOsob : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;

protected:
    void DoCalculate() override;
};
class TPIT36PIT37_ZalDzialOsob : public TKwotaCNieujemna {
public:
    using TKwotaCNieujemna::TKwotaCNieujemna;

protected:
    void DoCalculate() override;
    void DoCheckErrors() override;
};
// The contract-of-mandate totals: the domestic part on PIT-37, domestic + foreign on an ordinary PIT-36;
// on PIT-36S they keep their value.
class TDochodyKwotaUmZlec : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    TKwota2Nieujemna* CzescKraj() const { return FKraj; }
    TKwota2Nieujemna* CzescZagr() const { return FZagr; }

protected:
    // Differs from TDochodyKwotaKrajZagr in the S variant: that base leaves nothing, this one
    // leaves the value alone. With 800 domestic and 100 foreign, a PIT-37 gets 800, an ordinary
    // PIT-36 gets 900, and a PIT-36S still shows what it held before. Swapping the bases would
    // wipe such a value.
    void DoCalculate() override;
    TKwota2Nieujemna* FKraj = nullptr;
    TKwota2Nieujemna* FZagr = nullptr;
};
class TPIT36PIT37_PrzychDzialOsobUmZlecArt13Pkt8 : public TDochodyKwotaUmZlec {
public:
    using TDochodyKwotaUmZlec::TDochodyKwotaUmZlec;
    TKwota2Nieujemna* PIT36PIT37_ppKrajPrzychDzialOsobUmZlecArt13Pkt8 = nullptr;
    TKwota2Nieujemna* PIT36_ppZagrPrzychDzialOsobUmZlecArt13Pkt8 = nullptr;

protected:
    void InitializeChilds() override;
};
class TPIT36PIT37_KosztyDzialOsobUmZlecArt13Pkt8 : public TDochodyKwotaUmZlec {
public:
    using TDochodyKwotaUmZlec::TDochodyKwotaUmZlec;
    TKwota2Nieujemna* PIT36PIT37_ppKrajKosztyDzialOsobUmZlecArt13Pkt8 = nullptr;
    TKwota2Nieujemna* PIT36_ppZagrKosztyDzialOsobUmZlecArt13Pkt8 = nullptr;

protected:
    void InitializeChilds() override;
    void DoCheckErrors() override;
};

// The last two boxes restate the part of revenue and costs that comes from contracts of mandate.
// They are subsets of the totals above, so they must not be added to the income again.
class TPIT36PIT37_DzialOsob : public TSkalaOsoba {
public:
    using TSkalaOsoba::TSkalaOsoba;
    TPIT36PIT37_PrzychDzialOsob* PIT36PIT37_PrzychDzialOsob = nullptr;
    TPIT36PIT37_KosztyDzialOsob* PIT36PIT37_KosztyDzialOsob = nullptr;
    TPIT36PIT37_DochodDzialOsob* PIT36PIT37_DochodDzialOsob = nullptr;
    TPIT36PIT37_StrataDzialOsob* PIT36PIT37_StrataDzialOsob = nullptr;
    TPIT36PIT37_ZalDzialOsob* PIT36PIT37_ZalDzialOsob = nullptr;
    TPIT36PIT37_PrzychDzialOsobUmZlecArt13Pkt8* PIT36PIT37_PrzychDzialOsobUmZlecArt13Pkt8 = nullptr;
    TPIT36PIT37_KosztyDzialOsobUmZlecArt13Pkt8* PIT36PIT37_KosztyDzialOsobUmZlecArt13Pkt8 = nullptr;

protected:
    void InitializeChilds() override;
};
using TPIT36PIT37_DzialOsobOsoby = TPIT36PIT37_DzialOsob;

class TPIT36PIT37_DzialOsobMalzonkow : public TSkalaParaDochodow<TPIT36PIT37_DzialOsob> {
public:
    using TSkalaParaDochodow::TSkalaParaDochodow;
};

// ---------------------------------------------------------------- rental

// The rental boxes: calculated only while "PIT-36" is chosen, never in the S variant.
class TDochodyKwotaNajmu : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;

protected:
    // Has one more condition than the other combining bases, the choice of "PIT-36". The base has
    // no CzescKraj or CzescZagr, and FKraj and FZagr are protected, so outside code reaches the
    // parts through the named fields of the two derived boxes.
    void DoCalculate() override;
    TKwota2Nieujemna* FKraj = nullptr;
    TKwota2Nieujemna* FZagr = nullptr;
};

class TPIT36_PrzychNajem : public TDochodyKwotaNajmu {
public:
    using TDochodyKwotaNajmu::TDochodyKwotaNajmu;
    TKwota2Nieujemna* PIT36_ppPrzychNajem = nullptr;
    TKwota2Nieujemna* PIT36_pp1PrzychNajem = nullptr;

protected:
    void InitializeChilds() override;
};

class TPIT36_KosztyNajem : public TDochodyKwotaNajmu {
public:
    using TDochodyKwotaNajmu::TDochodyKwotaNajmu;
    TKwota2Nieujemna* PIT36_ppKosztyNajem = nullptr;
    TKwota2Nieujemna* PIT36_pp1KosztyNajem = nullptr;

protected:
    void InitializeChilds() override;
};

class TPIT36_DochodNajem : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;

protected:
    void DoCalculate() override;
};
class TPIT36_StrataNajem : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;

protected:
    void DoCalculate() override;
};

// The section has no advance box, so code that totals advances over the rows must not expect one
// from rental.
class TPIT36_Najem : public TSkalaOsoba {
public:
    using TSkalaOsoba::TSkalaOsoba;
    TPIT36_PrzychNajem* PIT36_PrzychNajem = nullptr;
    TPIT36_KosztyNajem* PIT36_KosztyNajem = nullptr;
    TPIT36_DochodNajem* PIT36_DochodNajem = nullptr;
    TPIT36_StrataNajem* PIT36_StrataNajem = nullptr;

protected:
    void InitializeChilds() override;
};
using TPIT36_NajemOsoby = TPIT36_Najem;

class TPIT36_NajemMalzonkow : public TSkalaParaDochodow<TPIT36_Najem> {
public:
    using TSkalaParaDochodow::TSkalaParaDochodow;
};

// ---------------------------------------------------------------- property rights

class TPIT36PIT37_PrzychPrawa50ProcKoszty : public TDochodyKwotaKrajZagr {
public:
    using TDochodyKwotaKrajZagr::TDochodyKwotaKrajZagr;
    TKwota2Nieujemna* PIT36PIT37_ppKrajPrzychPrawa50ProcKoszty = nullptr;
    TKwota2Nieujemna* PIT36_ppZagrPrzychPrawa50ProcKoszty = nullptr;

protected:
    void InitializeChilds() override;
};

class TPIT36PIT37_PrzychPrawa : public TDochodyKwotaKrajZagr {
public:
    using TDochodyKwotaKrajZagr::TDochodyKwotaKrajZagr;
    TKwota2Nieujemna* PIT36PIT37_ppKrajPrzychPrawa = nullptr;
    TKwota2Nieujemna* PIT36_ppZagrPrzychPrawa = nullptr;

protected:
    void InitializeChilds() override;
};

// Keeps 50 percent costs apart from the ordinary costs of property rights, matching the split of
// the revenue. Its extra check is the one difference from the ordinary combining boxes, and it
// inherits their calculation, including the empty result in the S variant.
class TPIT36PIT37_KosztyPrawa50Proc : public TDochodyKwotaKrajZagr {
public:
    using TDochodyKwotaKrajZagr::TDochodyKwotaKrajZagr;
    TKwota2Nieujemna* PIT36PIT37_ppKrajKosztyPrawa50Proc = nullptr;
    TKwota2Nieujemna* PIT36_ppZagrKosztyPrawa50Proc = nullptr;

protected:
    void InitializeChilds() override;
    void DoCheckErrors() override;
};

// Calculated also in the S variant.
class TPIT36PIT37_KosztyPrawa : public TDochodyKwotaKrajZagr {
public:
    using TDochodyKwotaKrajZagr::TDochodyKwotaKrajZagr;
    TKwota2Nieujemna* PIT36PIT37_ppKrajKosztyPrawa = nullptr;
    TKwota2Nieujemna* PIT36_ppZagrKosztyPrawa = nullptr;

protected:
    void InitializeChilds() override;
    // The override exists because the inherited calculation gives nothing in the S variant, while
    // these costs are needed there. Removing it would still compile but would empty the box on
    // such a return.
    void DoCalculate() override;
};

class TPIT36PIT37_DochodPrawa : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;

protected:
    void DoCalculate() override;
};
class TPIT36PIT37_StrataPrawa : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;

protected:
    void DoCalculate() override;
};
class TPIT36PIT37_ZalPrawa : public TKwotaCNieujemna {
public:
    using TKwotaCNieujemna::TKwotaCNieujemna;

protected:
    void DoCalculate() override;
    void DoCheckErrors() override;
};

class TPIT36PIT37_Prawa : public TSkalaOsoba {
public:
    using TSkalaOsoba::TSkalaOsoba;
    TPIT36PIT37_PrzychPrawa50ProcKoszty* PIT36PIT37_PrzychPrawa50ProcKoszty = nullptr;
    TPIT36PIT37_PrzychPrawa* PIT36PIT37_PrzychPrawa = nullptr;
    TPIT36PIT37_KosztyPrawa50Proc* PIT36PIT37_KosztyPrawa50Proc = nullptr;
    TPIT36PIT37_KosztyPrawa* PIT36PIT37_KosztyPrawa = nullptr;
    TPIT36PIT37_DochodPrawa* PIT36PIT37_DochodPrawa = nullptr;
    TPIT36PIT37_StrataPrawa* PIT36PIT37_StrataPrawa = nullptr;
    TPIT36PIT37_ZalPrawa* PIT36PIT37_ZalPrawa = nullptr;

protected:
    void InitializeChilds() override;
};
using TPIT36PIT37_PrawaOsoby = TPIT36PIT37_Prawa;

class TPIT36PIT37_PrawaMalzonkow : public TSkalaParaDochodow<TPIT36PIT37_Prawa> {
public:
    using TSkalaParaDochodow::TSkalaParaDochodow;
};

// ---------------------------------------------------------------- other sources

class TPIT36PIT37_PrzychInneZrodla : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    // With four parts, this box does not fit the domestic and foreign base, so it has its own
    // calculation and no CzescKraj or CzescZagr. The costs of the same row do use that base, so
    // the two boxes cannot be handled alike.
    TKwota2Nieujemna* PIT36_ppE1PrzychInneZrodla = nullptr;
    TKwota2Nieujemna* PIT36PIT37_ppKrajPrzychInneZrodla = nullptr;
    TKwota2Nieujemna* PIT36_ppZagrPrzychInneZrodla = nullptr;
    TKwota2Nieujemna* PIT36_ppE3PrzychInneZrodla = nullptr;

protected:
    void InitializeChilds() override;
    void DoCalculate() override;
};

class TPIT36PIT37_KosztyInneZrodla : public TDochodyKwotaKrajZagr {
public:
    using TDochodyKwotaKrajZagr::TDochodyKwotaKrajZagr;
    TKwota2Nieujemna* PIT36PIT37_ppKrajKosztyInneZrodla = nullptr;
    TKwota2Nieujemna* PIT36_ppZagrKosztyInneZrodla = nullptr;

protected:
    void InitializeChilds() override;
};

class TPIT36_DochodPozostaleInneZrodla : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;

protected:
    void DoCalculate() override;
};

class TPIT36PIT37_DochodInneZrodla : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    // A box nested under the income box, not a neighbour of it. A depth-first search from the
    // section meets the income box first and this one below it. Since it forms part of the row's
    // income, adding both into one total would count it twice.
    TPIT36_DochodPozostaleInneZrodla* PIT36_DochodPozostaleInneZrodla = nullptr;

protected:
    void InitializeChilds() override;
    void DoCalculate() override;
};

class TPIT36PIT37_StrataInneZrodla : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;

protected:
    void DoCalculate() override;
};
class TPIT36PIT37_ZalInneZrodla : public TKwotaCNieujemna {
public:
    using TKwotaCNieujemna::TKwotaCNieujemna;

protected:
    void DoCalculate() override;
    void DoCheckErrors() override;
};

class TPIT36PIT37_InneZrodla : public TSkalaOsoba {
public:
    using TSkalaOsoba::TSkalaOsoba;
    TPIT36PIT37_PrzychInneZrodla* PIT36PIT37_PrzychInneZrodla = nullptr;
    TPIT36PIT37_KosztyInneZrodla* PIT36PIT37_KosztyInneZrodla = nullptr;
    TPIT36PIT37_DochodInneZrodla* PIT36PIT37_DochodInneZrodla = nullptr;
    TPIT36PIT37_StrataInneZrodla* PIT36PIT37_StrataInneZrodla = nullptr;
    TPIT36PIT37_ZalInneZrodla* PIT36PIT37_ZalInneZrodla = nullptr;

protected:
    void InitializeChilds() override;
};
using TPIT36PIT37_InneZrodlaOsoby = TPIT36PIT37_InneZrodla;

class TPIT36PIT37_InneZrodlaMalzonkow : public TSkalaParaDochodow<TPIT36PIT37_InneZrodla> {
public:
    using TSkalaParaDochodow::TSkalaParaDochodow;
};

// ---------------------------------------------------------------- processed plant and animal products

class TPIT36_PrzychSprzPrzetProdRoslZwierz : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    // Has a domestic and a foreign part but derives straight from TKwota2Nieujemna, as the costs
    // of this row do. A change to TDochodyKwotaKrajZagr does not reach them, and each has its own
    // DoCalculate.
    TKwota2Nieujemna* PIT36_ppKrajPrzychSprzPrzetProdRoslZwierz = nullptr;
    TKwota2Nieujemna* PIT36_ppZagrPrzychSprzPrzetProdRoslZwierz = nullptr;

protected:
    void InitializeChilds() override;
    void DoCalculate() override;
};

class TPIT36_KosztySprzPrzetProdRoslZwierz : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    TKwota2Nieujemna* PIT36_ppKrajKosztySprzPrzetProdRoslZwierz = nullptr;
    TKwota2Nieujemna* PIT36_ppZagrKosztySprzPrzetProdRoslZwierz = nullptr;

protected:
    void InitializeChilds() override;
    void DoCalculate() override;
};

class TPIT36_DochodSprzPrzetProdRoslZwierz : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;

protected:
    void DoCalculate() override;
};

class TPIT36_StrataSprzPrzetProdRoslZwierz : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;

protected:
    void DoCalculate() override;
};

class TPIT36_SprzPrzetProdRoslZwierzPakiet : public TSkalaOsoba {
public:
    using TSkalaOsoba::TSkalaOsoba;
    // The fields name the results before the costs and revenue they come from. Declaration order
    // says nothing about the order of calculation, so no code should rely on it.
    TPIT36_DochodSprzPrzetProdRoslZwierz* PIT36_DochodSprzPrzetProdRoslZwierz = nullptr;
    TPIT36_StrataSprzPrzetProdRoslZwierz* PIT36_StrataSprzPrzetProdRoslZwierz = nullptr;
    TPIT36_KosztySprzPrzetProdRoslZwierz* PIT36_KosztySprzPrzetProdRoslZwierz = nullptr;
    TPIT36_PrzychSprzPrzetProdRoslZwierz* PIT36_PrzychSprzPrzetProdRoslZwierz = nullptr;

protected:
    void InitializeChilds() override;
};
using TPIT36_SprzPrzetProdRoslZwierzPakietOsoby = TPIT36_SprzPrzetProdRoslZwierzPakiet;

class TPIT36_SprzPrzetProdRoslZwierzPakietMalzonkow
    : public TSkalaParaDochodow<TPIT36_SprzPrzetProdRoslZwierzPakiet> {
public:
    using TSkalaParaDochodow::TSkalaParaDochodow;
};

// ---------------------------------------------------------------- practical training

class TPIT36PIT37_PrzychPrakAbsStazUczn : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    TKwota2Nieujemna* PIT36PIT37_ppKrajPrzychPrakAbsStazUczn = nullptr;
    TKwota2Nieujemna* PIT36_ppZagrPrzychPrakAbsStazUczn = nullptr;

protected:
    void InitializeChilds() override;
    // Another domestic and foreign total outside the shared bases. The row has no cost, loss or
    // advance box, so this revenue is the whole of the person's section.
    void DoCalculate() override;
};

// Here the Osoby name is a real class, not an alias as in the rows for employment to processed
// products. It cannot share its name with the box it holds.
class TPIT36PIT37_PrzychPrakAbsStazUcznOsoby : public TSkalaOsoba {
public:
    using TSkalaOsoba::TSkalaOsoba;
    TPIT36PIT37_PrzychPrakAbsStazUczn* PIT36PIT37_PrzychPrakAbsStazUczn = nullptr;

protected:
    void InitializeChilds() override;
};

class TPIT36PIT37_PrzychPrakAbsStazUcznMalzonkow
    : public TSkalaParaDochodow<TPIT36PIT37_PrzychPrakAbsStazUcznOsoby> {
public:
    using TSkalaParaDochodow::TSkalaParaDochodow;
};

// ---------------------------------------------------------------- maternity benefit

// The taxable maternity revenue: the domestic part on PIT-37, domestic + foreign on an ordinary PIT-36;
// otherwise it keeps its value.
class TPIT36PIT37_PrzychZZasilkuMacierzyns : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    TKwota2Nieujemna* PIT36PIT37_ppKrajPrzychZZasilkuMacierzyns = nullptr;
    TKwota2Nieujemna* PIT36_ppZagrPrzychZZasilkuMacierzyns = nullptr;

protected:
    void InitializeChilds() override;
    // On a return that is neither a PIT-37 nor an ordinary PIT-36 the box is left untouched, not
    // emptied. With 5000 domestic and 700 foreign, a PIT-37 gets 5000 and an ordinary PIT-36 gets
    // 5700.
    void DoCalculate() override;
};

// Domestic part: one row from the person's PIT-11 and PIT-11A forms and the aggregation.
class TPIT36PIT37_ppKrajPrzychZZasilkuMacierzyns : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;

protected:
    // Both parts of this total are declared in the header, not only through their base class. The
    // total still holds them as TKwota2Nieujemna*, so reaching anything specific to them takes a
    // cast.
    void DoCalculate() override;
};

// Foreign part: the sum of the person's PIT/ZG annexes on an ordinary PIT-36.
class TPIT36_ppZagrPrzychZZasilkuMacierzyns : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    // The value comes from the annexes, so a typed figure can disagree with them. This message
    // takes the place of the general one in that case.
    TError* ValueNotEqualMessage() override;

protected:
    void DoCalculate() override;
};

class TPIT36PIT37_PrzychZZasilkuMacierzynsOsoby : public TSkalaOsoba {
public:
    using TSkalaOsoba::TSkalaOsoba;
    TPIT36PIT37_PrzychZZasilkuMacierzyns* PIT36PIT37_PrzychZZasilkuMacierzyns = nullptr;

protected:
    void InitializeChilds() override;
};

class TPIT36PIT37_PrzychZZasilkuMacierzynsMalzonkow
    : public TSkalaParaDochodow<TPIT36PIT37_PrzychZZasilkuMacierzynsOsoby> {
public:
    using TSkalaParaDochodow::TSkalaParaDochodow;
};

// ---------------------------------------------------------------- foreign income of both sources by method
// Children of the person's foreign-income group of the tax computation; each finds its person through
// its nearest person group.

class TPIT36_ZagranicaDochodPrakAbsStazUcznMetProporcjon : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;

protected:
    // Being outside the income pairs, this box cannot ask a pair for its section by position.
    // Placed under a node without a person group above it, it would have no person to work for.
    void DoCalculate() override;
};

class TPIT36_ZagranicaDochodPrakAbsStazUcznMetProgres : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;

protected:
    void DoCalculate() override;
};

class TPIT36_ZagranicaDochodSPRZMetProporcjon : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;

protected:
    void DoCalculate() override;
};

// The one box of the four with children: it holds the revenue and the costs, while its counterpart
// for the other method declares none. The two methods therefore cannot share one calculation,
// although the results are of the same kind.
class TPIT36_ZagranicaDochodSPRZMetProgres : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    TKwota2Nieujemna* PIT36_ZagranicaPrzychodSPRZMetProgres = nullptr;
    TKwota2Nieujemna* PIT36_ZagranicaKosztySPRZMetProgres = nullptr;

protected:
    void InitializeChilds() override;
    void DoCalculate() override;
};

// ---------------------------------------------------------------- options taken from PIT-11
// Pre-selection of the cost options from the person's PIT-11 forms (calculation pass) and the checks
// against them (check pass). A choice the user made stays.

void UstalIloscStosunkowPracy(TPIT36PIT37_ppKosztySPIloscSP* pPole);
// Belongs to the check pass, after UstalIloscStosunkowPracy has had its chance to fill the box.
// Run earlier, it could judge a box that the PIT-11 forms were still about to fill.
void SprawdzIloscStosunkowPracy(TPIT36PIT37_ppKosztySPIloscSP* pPole);
void UstalInfoDojazd(TPIT36PIT37_ppKosztySPInfoDojazd* pPole);
void UstalDodatekZaRozlake(TPIT36PIT37_ppKosztySPDodatekZaRozlake* pPole);
// Separate functions for pkt 7 and pkt 9, although both boxes share TDochodyIloscPodmArt13. The
// exact parameter type makes the compiler reject a box of the other point.
void UstalIloscPodmArt13Pkt7(TPIT36PIT37_ppKosztyDzialOsob_Art13Pkt7IloscPodm* pPole);
void UstalIloscPodmArt13Pkt9(TPIT36PIT37_ppKosztyDzialOsob_Art13Pkt9IloscPodm* pPole);
// Takes a flag from the caller that the pkt 9 check does not have. Merging the two into one
// function on the shared base would first need a decision on what pkt 9 should pass.
void SprawdzIloscPodmArt13Pkt7(TPIT36PIT37_ppKosztyDzialOsob_Art13Pkt7IloscPodm* pPole, bool pBrakZgloszony);
void SprawdzIloscPodmArt13Pkt9(TPIT36PIT37_ppKosztyDzialOsob_Art13Pkt9IloscPodm* pPole);
