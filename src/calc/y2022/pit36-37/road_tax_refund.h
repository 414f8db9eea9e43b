/*
 * Declares the form-tree nodes through which the refund is worked out, from a choice of
 * calculation method up to the section node that groups the results. Parent nodes keep typed
 * pointers to their children and override InitializeChilds, while nodes with a value of their own
 * override DoCalculate and, in some cases, DoCheckErrors. The per-person branch is instantiated
 * through a pair template and reached by a TKogoDane key. Child pointers start null, so a parent's
 * children must be set up before anything reads through them.
 */
#pragma once
// The additional child-relief refund: per person the relief due but not deducted, the refund capped by
// both persons' contributions, and the part carried over from the spouse's separate return.

#include "calc/framework/amount_boxes.h"
#include "calc/framework/choice_boxes.h"
#include "calc/y2022/pit36-37/skala_bases.h"
#include "calc/y2022/pit36-37/taxbase_sections.h"

class TKwDodatkZwrotUlgaNaDzieciObliczSamodzielnie : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
};
class TSkala_KwDodatkZwrotUlgaNaDzieciObliczPrzezProgram;

class TPIT36PIT37_ppObliczKwDodatkZwrotUlgaNaDzieci : public TPFEnum {
public:
    using TPFEnum::TPFEnum;
    // Typed as the base TEnumItem, unlike its sibling, so code using this pointer sees only the
    // base interface.
    TEnumItem* KwDodatkZwrotUlgaNaDzieciObliczPrzezProgram = nullptr;
    TKwDodatkZwrotUlgaNaDzieciObliczSamodzielnie* KwDodatkZwrotUlgaNaDzieciObliczSamodzielnie = nullptr;

protected:
    void InitializeChilds() override;
    void DoCalculate() override;
    void DoCheckErrors() override;
};

class TPIT36PIT37_RoznicaKwPrzyslOdliczAKwOdliczWZeznPod : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    // The method choice hangs beneath the amount it governs, so each person's amount node carries
    // its own choice.
    TPIT36PIT37_ppObliczKwDodatkZwrotUlgaNaDzieci* PIT36PIT37_ppObliczKwDodatkZwrotUlgaNaDzieci = nullptr;

protected:
    void InitializeChilds() override;
    void DoCalculate() override;
    void DoCheckErrors() override;
};

// Overrides only InitializeChilds: this node adds no calculation or error check, and those of the
// difference sit in its child.
class TPITSkala_DodatkowyZwrotZTytuluUlgiNaDzieciOsoby : public TSkalaOsoba {
public:
    using TSkalaOsoba::TSkalaOsoba;
    TPIT36PIT37_SkladNaUbezpSpoleczIZdrow* PIT36PIT37_SkladNaUbezpSpoleczIZdrow = nullptr;
    TPIT36PIT37_RoznicaKwPrzyslOdliczAKwOdliczWZeznPod* PIT36PIT37_RoznicaKwPrzyslOdliczAKwOdliczWZeznPod =
        nullptr;

protected:
    void InitializeChilds() override;
};

class TPITSkala_DodatkowyZwrotZTytuluUlgiNaDzieciMalzonkow
    : public TSkalaPara<TPITSkala_DodatkowyZwrotZTytuluUlgiNaDzieciOsoby> {
public:
    using TSkalaPara::TSkalaPara;
    // Goes through Pozycja, whereas the accessor below goes through Osoby; keep the two lookups
    // apart when changing either.
    TPITSkala_DodatkowyZwrotZTytuluUlgiNaDzieciOsoby*
    GetDodatkowyZwrotZTytuluUlgiNaDzieci(TKogoDane p) const {
        return Pozycja(p);
    }
    TPITSkala_DodatkowyZwrotZTytuluUlgiNaDzieciOsoby*
    DodatkowyZwrotZTytuluUlgiNaDzieciOsoby(TKogoDane k) const {
        return Osoby(k);
    }

protected:
    void DoCalculate() override;
};

class TPIT36PIT37_ppPrzyslugKwRoznicy : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;

protected:
    void DoCalculate() override;
    void DoCheckErrors() override;
};

// Overrides no error check of its own; the DoCheckErrors override is on the child node it points
// to.
class TPIT36PIT37_PrzyslugKwRoznicy : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    TPIT36PIT37_ppPrzyslugKwRoznicy* PIT36PIT37_ppPrzyslugKwRoznicy = nullptr;

protected:
    void InitializeChilds() override;
    void DoCalculate() override;
};

class TSkalaDodatkowyZwrotZTytuluUlgiNaDzieci : public TFormNode {
public:
    using TFormNode::TFormNode;
    TPITSkala_DodatkowyZwrotZTytuluUlgiNaDzieciMalzonkow*
        PITSkala_DodatkowyZwrotZTytuluUlgiNaDzieciMalzonkow = nullptr;
    TPIT36PIT37_PrzyslugKwRoznicy* PIT36PIT37_PrzyslugKwRoznicy = nullptr;
    // Shares its name with the field inside TPIT36PIT37_PrzyslugKwRoznicy but is a separate
    // pointer with the base type, so setting one leaves the other unchanged.
    TKwota2Nieujemna* PIT36PIT37_ppPrzyslugKwRoznicy = nullptr;

protected:
    void InitializeChilds() override;
};
