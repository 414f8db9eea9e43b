#pragma once
// What the files of the PIT/ZG parts share: the captions, the box helpers and the option boxes several parts
// create. Included by pitzg*.cpp only.

#include "calc/y2022/capital-foreign/pitzg.h"

#include "calc/framework/form_bases.h"
#include "calc/framework/form_registry.h"
#include "calc/y2022/capital-foreign/capital_foreign_registration.h"
#include "calc/y2022/capital-foreign/pitzg_business.h"
#include "calc/y2022/capital-foreign/pitzg_sections.h"
#include "calc/y2022/formset/box_arithmetic.h"
#include "calc/y2022/formset/footer_line.h"
#include "calc/y2022/formset/identification_data.h"
#include "calc/y2022/formset/place_boxes.h"
#include "calc/y2022/formset/shared_routines.h"
#include "calc/y2022/pit36-37/pit_skala.h"
#include "calc/y2022/pit36-37/skala_kind.h"

#include <initializer_list>

namespace pitzg_cpp {

// Captions the parts share.
QString R8();
QString R9();
QString RP();
QString L148();
QString L152();
QString L153();
QString L154();
QString EX(const QString& pPrzedrostek, const QString& pUlga);
QString EX(const QString& pUlga);
QString ET(const QString& pUlga);
QString PrzychSP();
QString KosztyKUP();
QString BiletySP();
QString AutorskieSP();
QString SPBez50();
QString SPZ50();
QString Przych50SP();
QString Koszty50SP();
QString DodatkInf();
QString PrzychDG();
QString KosztyDG();

// The annex a node sits in.
TPITZG* AneksWezla(const TFormNode* pNode);
bool PresetPIT36(const TFormNode* pNode);

// Revenue less costs, 0 when the costs exceed the revenue; empty when both are empty.
void UstawRoznice(TKwota2Nieujemna* pWynik, TPFKwotowe* pPrzychod, TPFKwotowe* pKoszty);
// The sum of the filled parts; empty when every part is empty.
void UstawSume(TKwota2Nieujemna* pWynik, std::initializer_list<TPFKwotowe*> pCzesci);

template <class T> T* Box(TFormNode* pParent, const QString& pCaption = QString()) {
    return TFormNode::CreateObj<T>(pParent, pCaption, true);
}

} // namespace pitzg_cpp

// ---------------------------------------------------------------- plain boxes

class TPITZG_Rok : public Ex2022::UPITClasses::TRok {
public:
    using Ex2022::UPITClasses::TRok::TRok;
};
// Name and code stay together: a typed one fills the other from the dictionary; both stay open for typing
// and a disagreement of two typed values is left to the checks.
class TPITZG_Panstwo : public TPFTekst240 {
public:
    using TPFTekst240::TPFTekst240;
    TError* ValueNotEqualMessage() override { return nullptr; }

protected:
    void DoCalculate() override {
        TPFTekst240::DoCalculate();
        if (TPITZG* z = pitzg_cpp::AneksWezla(this); z && !z->PITZG_KodKraju->GetEmpty()) {
            TPITZG_KrajRecord k;
            ZnajdzKraj(QString(), z->PITZG_KodKraju->GetValue(), k);
            if (!k.NazwaKraju.isEmpty()) SetValue(k.NazwaKraju);
        }
        SetIsResultField(false);
    }
};
class TPITZG_KodKraju : public TPFTekst240 {
public:
    using TPFTekst240::TPFTekst240;
    TError* ValueNotEqualMessage() override { return nullptr; }

protected:
    void DoCalculate() override {
        TPFTekst240::DoCalculate();
        if (TPITZG* z = pitzg_cpp::AneksWezla(this); z && !z->Panstwo->GetEmpty()) {
            TPITZG_KrajRecord k;
            ZnajdzKraj(z->Panstwo->GetValue(), QString(), k);
            if (!k.KodKraju.isEmpty()) SetValue(k.KodKraju);
        }
        SetIsResultField(false);
    }
};

// An option preset on a PIT-36 when the value did not come from outside.
class TPITZG_OpcjaDomyslnaPIT36 : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
    void DoInitializeTransferValue() override {
        TEnumItem::DoInitializeTransferValue();
        if (pitzg_cpp::PresetPIT36(this)) SetInitValue(true);
    }
    bool HasTransferInitialValue() const override { return true; }
};

class TPITZG_ZJednegoSP : public TPITZG_OpcjaDomyslnaPIT36 {
public:
    using TPITZG_OpcjaDomyslnaPIT36::TPITZG_OpcjaDomyslnaPIT36;
};
class TPITZG_ZWieluSP : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
};
class TPITZG_BezDojazdu : public TPITZG_OpcjaDomyslnaPIT36 {
public:
    using TPITZG_OpcjaDomyslnaPIT36::TPITZG_OpcjaDomyslnaPIT36;
};
class TPITZG_ZDojazdem : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
};
class TPITZG_NieBylWyplDodatekZaRozlake : public TPITZG_OpcjaDomyslnaPIT36 {
public:
    using TPITZG_OpcjaDomyslnaPIT36::TPITZG_OpcjaDomyslnaPIT36;
};
class TPITZG_BylWyplDodatekZaRozlake : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
};
class TPITZG_ZJednegoStosunkuPrawnego : public TPITZG_OpcjaDomyslnaPIT36 {
public:
    using TPITZG_OpcjaDomyslnaPIT36::TPITZG_OpcjaDomyslnaPIT36;
};
class TPITZG_ZKilkuStosunkowPrawnych : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
};

namespace pitzg_cpp {
// A choice of two options, created in this order with their captions.
template <class T1, class T2>
TPFEnum* UtworzWybor(TPFEnum* pWybor, TEnumItem*& p1, const QString& pCaption1, TEnumItem*& p2,
                     const QString& pCaption2) {
    p1 = pWybor->AddEnum<T1>();
    p1->SetCaption(pCaption1);
    p2 = pWybor->AddEnum<T2>();
    p2->SetCaption(pCaption2);
    return pWybor;
}
} // namespace pitzg_cpp
