/*
 * Supplies what the PIT-36L boxes need beyond the framework: a policy struct through which shared
 * templates find this form's boxes, and small box classes that override single behaviours of their
 * bases. The templates take TPolitykaPIT36L as a parameter and hand it a node; its static
 * functions climb to the form with F36L and return the matching box or value. State lives in the
 * form and its boxes, never in the policy. The header includes the full box and annex headers,
 * because the classes here derive from them.
 */
#pragma once
// The box bases of the PIT-36L tree, its policy for the blocks shared with PIT-28 and the arithmetic its
// boxes share. Only the PIT-36L sources include it.

#include "calc/framework/amount_boxes.h"
#include "calc/framework/choice_boxes.h"
#include "calc/framework/number_boxes.h"
#include "calc/framework/text_boxes.h"
#include "calc/y2022/annexes/pitb.h"
#include "calc/y2022/annexes/pitbr.h"
#include "calc/y2022/annexes/pitz.h"
#include "calc/y2022/formset/box_arithmetic.h"
#include "calc/y2022/formset/identification_data.h"
#include "calc/y2022/formset/identification_number.h"
#include "calc/y2022/formset/kogo_data_bases.h"
#include "calc/y2022/formset/lump_sum_blocks.h"
#include "calc/y2022/formset/place_boxes.h"
#include "calc/y2022/info-pit36l/pit36l.h"

#include <optional>

namespace Ex2022::uPIT36L {

using UBlokiRyczaltu::Kid;
using UBlokiRyczaltu::Przypisz;

// The PIT-36L above a node; nullptr when there is none.
TPIT36L* F36L(const TFormNode* pNode);
// The S variant of the node's form.
bool S36L(const TFormNode* pNode);

// ---------------------------------------------------------------- policy of the shared blocks

struct TPolitykaPIT36L {
    // Known at compile time, so shared templates can select their PIT-28 parts without a test at
    // run time.
    static constexpr bool PIT28 = false;
    static bool S(TFormNode* n) { return S36L(n); }
    // Tests for a missing form and answers zero then, so it may be asked for a node that stands
    // outside a PIT-36L.
    static Currency Nadplata(TFormNode* n) {
        TPIT36L* f = F36L(n);
        return f ? WartoscWlaczonegoNiePustego(f->PIT36L_Nadplata) : Currency();
    }
    static QString Imie(TFormNode* n);
    static QString Nazwisko(TFormNode* n);
    static int RokUrodzenia(TFormNode* n);
    // From here on the accessors dereference F36L without a test: the node must belong to a
    // PIT-36L whose boxes are already built.
    static TPFTekst* Posiadacz(TFormNode* n) { return F36L(n)->PIT36L_PosiadaczRachunku; }
    static TPFLogiczne* Przepisz(TFormNode* n) { return F36L(n)->PIT36L_ppPosiadaczRachunkuPrzepisz; }
    static TPFTekst* Kraj(TFormNode* n) { return F36L(n)->PIT36L_KrajSiedzibyBankuOddz; }
    static TPFTekst* IBAN(TFormNode* n) { return F36L(n)->PIT36L_NumerIBAN; }
    static TPFTekst* SWIFT(TFormNode* n) { return F36L(n)->PIT36L_KodSWIFT; }
    static TPFTekst* Waluta(TFormNode* n) { return F36L(n)->PIT36L_WalutaProwadzonRachun; }
    // Points 152 and 153 are tested and everything else falls through to 154, so callers must pass
    // one of these three numbers.
    static TPFLogiczne* Ulga(TFormNode* n, int pPkt) {
        TPIT36L* f = F36L(n);
        return pPkt == 152   ? f->PIT36L_UlgaNaPowrotArt21Ust1Pkt152
               : pPkt == 153 ? f->PIT36L_UlgaDlaRodzin4PlusArt21Ust1Pkt153
                             : f->PIT36L_UlgaDlaPracujSeniorArt21Ust1Pkt154;
    }
    // Selects in the same way as Ulga, which keeps the tick box and the amount of one point
    // paired. A new point has to be added to both.
    static TPFKwotowe* Kwota(TFormNode* n, int pPkt) {
        TPIT36L* f = F36L(n);
        return pPkt == 152   ? f->PIT36L_PrzychZwolnOdPodatArt21Ust1Pkt152
               : pPkt == 153 ? f->PIT36L_PrzychZwolnOdPodatArt21Ust1Pkt153
                             : f->PIT36L_PrzychZwolnOdPodatArt21Ust1Pkt154;
    }
    static int LiczbaPITO(TFormNode* n) { return F36L(n)->ZalacznikiPITO().size(); }
    static TPFKwotowe* Wydatki(TFormNode* n) {
        return F36L(n)->PIT36L_ppOdliczZTytWydatkTerminalPlatniczArt26hd;
    }
    static TPFKwotowe* Dwiescie(TFormNode* n) {
        return F36L(n)->PIT36L_ppOdliczZTytWydatkTerminalPlatnicz200ProcPoniesWydatk;
    }
    static TPFEnum* RodzajWydatkow(TFormNode* n) {
        return F36L(n)->PIT36L_ppOdliczZTytWydatkTerminalPlatniczRodzajWydatkow;
    }
    static TPFEnum* RodzajPodatnika(TFormNode* n) {
        return F36L(n)->PIT36L_ppOdliczZTytWydatkTerminalPlatniczRodzajPodatnika;
    }
    // The message and its arguments come back through m and arg, next to the returned limit.
    static std::optional<Currency> LimitDochodowy(TFormNode* n, TUserMsg& m, QVariantList& arg);
};

// ---------------------------------------------------------------- hand-made box bases

class TPIT36L_JestemPIT36L : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
};
// Adds nothing to TEnumItem except a type of its own.
class TPIT36L_JestemPIT36LS : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
};
// The two pointers name the items of the choice, so code can refer to a variant without depending
// on its position in the list.
class TPIT36L_CzymJestem : public TPFEnum {
public:
    using TPFEnum::TPFEnum;
    TEnumItem* JestemPIT36L = nullptr;
    TEnumItem* JestemPIT36LS = nullptr;
    // The variant is never data the user entered, and clearing the form keeps it.
    bool BrakDanychUzytkownika() override { return true; }
    // Does nothing, so emptying the form recursively cannot reset the variant and with it the set
    // of boxes in use.
    void SetDeepEmpty(bool) override {}

protected:
    void InitializeChilds() override;
};

class TPIT36L_Rok : public UPITClasses::TRok {
public:
    using UPITClasses::TRok::TRok;
    // Lets the lower bound of the year go down to 0.
    int32_t Min() override { return 0; }
};

class TPIT36L_UrzadSkarbowy : public UPITClasses::TUrzadSkarbowy {
public:
    using UPITClasses::TUrzadSkarbowy::TUrzadSkarbowy;
    void DoCheckErrors() override;
};

class TPIT36L_DaneIdentyfikacyjneOsobyFizycznej : public UPITClasses::TDaneIdentyfikacyjneOsobyFizycznej {
public:
    using UPITClasses::TDaneIdentyfikacyjneOsobyFizycznej::TDaneIdentyfikacyjneOsobyFizycznej;
    void DoCheckErrors() override;
};

class TPIT36L_RycoB : public TRycoB {
public:
    using TRycoB::TRycoB;
    bool RemoveItem(int index) override;
};
class TPIT36L_RycoZ : public TRycoZ {
public:
    using TRycoZ::TRycoZ;
    TPITZ* AddPITZ() override;
};
class TPIT36L_RycoBR : public TRycoBR {
public:
    using TRycoBR::TRycoBR;
    TPITBR* AddPITBR() override;
};

// Twelve whole-złoty month boxes under one node (index 1 to 12).
class TKwotaCNieujemnaMonthArray : public TFormNode {
public:
    using TFormNode::TFormNode;
    // Month[0] stays nullptr. Month[1] is January and Month[12] December, so loops must start at
    // 1.
    TPFKwotowe* Month[13] = {};

protected:
    void InitializeChilds() override;
    // "<prefix> I" to "<prefix> XII".
    void NazwijMiesiace(const QString& pPrefix);
};
// A separate node type per array: each overrides InitializeChilds, while the Month pointers and
// NazwijMiesiace come from the base.
class TPIT36L_ZryczPodDochArt44Ust1b : public TKwotaCNieujemnaMonthArray {
public:
    using TKwotaCNieujemnaMonthArray::TKwotaCNieujemnaMonthArray;

protected:
    void InitializeChilds() override;
};
class TPIT36L_OdsetkiArt22eUst1Pkt4IUst2 : public TKwotaCNieujemnaMonthArray {
public:
    using TKwotaCNieujemnaMonthArray::TKwotaCNieujemnaMonthArray;

protected:
    void InitializeChilds() override;
};

// A paid month that follows the due month while its yes/no switch says "Tak".
class TPIT36L_ZaplaconPodatekArt30gMiesiac : public TKwotaCNieujemna {
public:
    using TKwotaCNieujemna::TKwotaCNieujemna;
    void DoCalculate() override;
};
class TPIT36L_ZaplaconZalArt44Ust1Miesiac : public TKwotaCNieujemna {
public:
    using TKwotaCNieujemna::TKwotaCNieujemna;
    void DoCalculate() override;
};

// These four item classes differ from TEnumItem only in their type.
class TWydatkiOkreslWArt26hdUst1Ustawy : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
};
class TWydatkiOkreslWArt26hdUst2Ustawy : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
};
class TPodatnZwolnZObowProwadzEwidenSprzedaz : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
};
class TPodatnikInnyNizPowyzej : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
};
class TPIT36L_ppOdliczZTytWydatkTerminalPlatniczRodzajWydatkow : public TPFEnum {
public:
    using TPFEnum::TPFEnum;
    void DoCheckErrors() override;

protected:
    void InitializeChilds() override;
};
class TPIT36L_ppOdliczZTytWydatkTerminalPlatniczRodzajPodatnika : public TPFEnum {
public:
    using TPFEnum::TPFEnum;
    void DoCheckErrors() override;

protected:
    void InitializeChilds() override;
};

} // namespace Ex2022::uPIT36L
