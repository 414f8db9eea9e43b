/*
 * Declares the boxes as a tree: container nodes create their children in InitializeChilds, and the
 * child pointers stay null until then. The checks reach across this tree through the owning
 * return, so a change in one box can alter the findings of another. The holder box also carries
 * its own copy options, which decide whether its text is calculated or left to the user.
 */
#pragma once
// The refund account of the scale-rate return (who reports it, its holder, the bank country, IBAN and
// SWIFT) and the large-family card statement.

#include "calc/framework/choice_boxes.h"
#include "calc/framework/form_bases.h"
#include "calc/framework/text_boxes.h"

class TPIT36PIT37_PodatnikZglaszajRachunek : public TPFLogiczne {
public:
    using TPFLogiczne::TPFLogiczne;
};
class TPIT36PIT37_MalzonekZglaszajRachunek : public TPFLogiczne {
public:
    using TPFLogiczne::TPFLogiczne;
};
// The two boxes are separate logical fields, so both can be ticked. The finding about a missing
// person is attached to the taxpayer's box, the one about a wrongly chosen spouse to the spouse's
// box.
class TPIT36PIT37_OsobaZglaszajacaRachunek : public TFormNode {
public:
    using TFormNode::TFormNode;
    TPIT36PIT37_PodatnikZglaszajRachunek* PIT36PIT37_PodatnikZglaszajRachunek = nullptr;
    TPIT36PIT37_MalzonekZglaszajRachunek* PIT36PIT37_MalzonekZglaszajRachunek = nullptr;

protected:
    void InitializeChilds() override;
    void DoCheckErrors() override;
};

class TPIT36PIT37_ppPosiadaczRachunkuPodatnikPrzepisz : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
};
class TPIT36PIT37_ppPosiadaczRachunkuMalzonekPrzepisz : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
};
// Whose name the holder box copies.
class TPIT36PIT37_ppPosiadaczRachunkuPrzepisz : public TPFEnum {
public:
    using TPFEnum::TPFEnum;
    // Each option is read on its own; with both set, the holder box lists both persons.
    TPIT36PIT37_ppPosiadaczRachunkuPodatnikPrzepisz* PIT36PIT37_ppPosiadaczRachunkuPodatnikPrzepisz = nullptr;
    TPIT36PIT37_ppPosiadaczRachunkuMalzonekPrzepisz* PIT36PIT37_ppPosiadaczRachunkuMalzonekPrzepisz = nullptr;

protected:
    void InitializeChilds() override;
};

// Free text that calculation overwrites only when a copy option is set and yields a name.
class TPIT36PIT37_PosiadaczRachunku : public TPFTekst {
public:
    using TPFTekst::TPFTekst;
    TPIT36PIT37_ppPosiadaczRachunkuPrzepisz* PIT36PIT37_ppPosiadaczRachunkuPrzepisz = nullptr;

protected:
    void InitializeChilds() override;
    void DoCalculate() override;
    void DoCheckErrors() override;
};

// Decides whether the account is foreign, and through that which of the SWIFT and IBAN tests
// apply.
class TPIT36PIT37_KrajSiedzibyBankuOddz : public TPFTekst {
public:
    using TPFTekst::TPFTekst;

protected:
    void DoCheckErrors() override;
};

class TPIT36PIT37_NumerIBAN : public TPFTekst {
public:
    using TPFTekst::TPFTekst;
    // Overridden so that the number is stored in converted form.
    void SetValue(const QString& v) override;

protected:
    void DoCheckErrors() override;
};
class TPIT36PIT37_KodSWIFT : public TPFTekst {
public:
    using TPFTekst::TPFTekst;

protected:
    void DoCheckErrors() override;
};
// Groups the number and the SWIFT code; other boxes reach them through this node and must allow
// for its absence.
class TPIT36PIT37_PelnyNumerRach : public TFormNode {
public:
    using TFormNode::TFormNode;
    TPIT36PIT37_NumerIBAN* PIT36PIT37_NumerIBAN = nullptr;
    TPIT36PIT37_KodSWIFT* PIT36PIT37_KodSWIFT = nullptr;

protected:
    void InitializeChilds() override;
};

// The check concerns the spouse's box and depends on the chosen way of taxation.
class TPIT36PIT37_PosiadaWaznKDR : public TFormNode {
public:
    using TFormNode::TFormNode;
    TPFLogiczne* PIT36PIT37_PodatnikPosiadaWaznKDR = nullptr;
    TPFLogiczne* PIT36PIT37_MalzonekPosiadaWaznKDR = nullptr;

protected:
    void InitializeChilds() override;
    void DoCheckErrors() override;
};

// The holder's name from the persons' names, by the two copy options; empty when neither is set.
QString PosiadaczZImion(bool pPodatnik, bool pMalzonek, const QString& pImie1, const QString& pNazwisko1,
                        const QString& pImie2, const QString& pNazwisko2);
