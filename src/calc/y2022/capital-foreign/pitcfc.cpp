/*
 * Builds and runs the PIT-CFC return on income from a controlled foreign entity.
 * TPITCFC::InitializeChilds creates the boxes, and these look up their siblings through the
 * enclosing form, so the amounts make a chain: the PIT/CFI annexes give the attributed income,
 * deductions reduce it, 19% tax is taken on the rounded base and taxes already paid are subtracted
 * last. DoCalculate methods write values; DoCheckErrors methods report findings. The answer on
 * genuine activity, read through ProwadziRzeczywistaDG, is a shared switch: "tak" empties the tax
 * base and the tax, and makes filled amount boxes an error.
 */
#include "calc/y2022/capital-foreign/pitcfc.h"

#include "calc/framework/amount_boxes.h"
#include "calc/framework/choice_boxes.h"
#include "calc/framework/global_settings.h"
#include "calc/framework/identifier_checks.h"
#include "calc/framework/number_boxes.h"
#include "calc/framework/text_boxes.h"
#include "calc/y2022/capital-foreign/pit38_common.h"
#include "calc/y2022/capital-foreign/pitcfi.h"
#include "calc/y2022/formset/box_arithmetic.h"
#include "calc/y2022/formset/filing_purpose.h"
#include "calc/y2022/formset/footer_line.h"
#include "calc/y2022/formset/identification_boxes.h"
#include "calc/y2022/formset/identification_data.h"
#include "calc/y2022/formset/opp_share.h"
#include "calc/y2022/formset/owner_account.h"
#include "calc/y2022/formset/place_boxes.h"
#include "calc/y2022/formset/result_boxes.h"
#include "calc/y2022/formset/shared_annex_lists.h"
#include "calc/y2022/formset/yes_no_boxes.h"

#include <QDate>

namespace Ex2022::UPITCFC {

namespace pitcfc_cpp {

// Gives a box access to the form it sits in. The calculations and checks below test the result for
// null before they read a sibling box through it.
TPITCFC* Forma(const TFormNode* n) {
    return n->GetContextClass<TPITCFC>();
}
bool WszystkieBledy(const TFormNode* n) {
    return n->GetIsCheckAllErrors();
}
// Stops at the first ticked option. A choice that has no options also counts as unanswered,
// because the loop body then never runs.
bool ZadnaOpcja(TPFEnum* p) {
    for (int i = 0; i < p->EnumCount(); ++i)
        if (p->GetItems(i)->GetValue()) return false;
    return true;
}

// A finding on an empty box, made in check-all mode only.
template <class TBaza> class TPoleWymagane : public TBaza {
public:
    using TBaza::TBaza;
    // The base check runs first, so its findings are kept and this one is added to them. The
    // this-> prefix is required: the base is a template parameter, and without the prefix the
    // compiler would not look in TBaza for GetEmpty and AddErr.
    void DoCheckErrors() override {
        TBaza::DoCheckErrors();
        if (WszystkieBledy(this) && this->GetEmpty()) this->AddErr(errLow, Komunikat(Brak()));
    }

protected:
    // Text of the finding. It is pure virtual, so a box class built on this template cannot be
    // instantiated until it supplies its own wording.
    virtual QString Brak() const = 0;
};

} // namespace pitcfc_cpp

using namespace pitcfc_cpp;

// ---------------------------------------------------------------- header

class TPITCFC_DataOd : public TPFData {
public:
    using TPFData::TPFData;
    void DoCheckErrors() override {
        TPFData::DoCheckErrors();
        // The empty case has to come first, so that the comparison below sees a date that was
        // really entered.
        if (GetEmpty()) {
            AddErr(Komunikat(TUserMsgWeight::Low, true, QStringLiteral("Nie podano daty \"Od\".")));
        } else if (GetDate() < QDate(2022, 1, 1)) {
            // The limit itself is accepted: 1 January 2022 passes and 31 December 2021 is
            // reported. The number of this box fills the %s in the text.
            AddErr(Komunikat(TUserMsgWeight::High, false,
                             QStringLiteral(
                                 "Formularz PIT-CFC w wersji 4 dotyczy dochodów z zagranicznej jednostki "
                                 "kontrolowanej, której rok podatkowy rozpoczął się po 31 grudnia 2021 r. "
                                 "W poz. %s wpisano datę wcześniejszą od 1 stycznia 2022 r. - należy "
                                 "wypełnić PIT-CFC na module za 2021 rok lub odpowiednio wcześniejszym.")),
                   {NumerPola()});
        }
    }
};
class TPITCFC_DataDo : public TPFData {
public:
    using TPFData::TPFData;
    void DoCheckErrors() override {
        TPFData::DoCheckErrors();
        // Both findings below belong to check-all mode. The order of the dates is compared only
        // when both boxes are filled, and equal dates pass, since just a "Do" earlier than "Od" is
        // reported.
        if (!WszystkieBledy(this)) return;
        TPITCFC* f = Forma(this);
        if (GetEmpty())
            AddErr(errLow, Komunikat(QStringLiteral("Nie podano daty \"Do\".")));
        else if (f && NiePuste(f->DataOd) && f->DataOd->GetValue() > GetValue())
            AddErr(errMid, Komunikat(QStringLiteral(
                               "Data \"Do\" jest wcześniejsza od daty \"Od\" - popraw wprowadzone dane.")));
    }
};
class TPITCFC_US : public UPITClasses::TUrzadSkarbowy {
public:
    using UPITClasses::TUrzadSkarbowy::TUrzadSkarbowy;
};

// ---------------------------------------------------------------- the entity

class TArt30fUst2Pkt1Lita : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
};
class TArt30fUst2Pkt1Litb : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
};
class TArt30fUst2Pkt1Litc : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
};
class TArt30fUst2Pkt1Litd : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
};
class TArt30fUst2Pkt1Lite : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
};
class TArt30fUst2Pkt1Litf : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
};
class TArt30fUst2Pkt1Litg : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
};
class TArt30fUst2b : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
};
class TWylacznieZalozycielFundator : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
};
class TZalozycielFundatorOrazBeneficjent : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
};
class TArt30fUst3Pkt1 : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
};
class TArt30fUst3Pkt2 : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
};
class TArt30fUst3Pkt3 : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
};
class TArt30fUst3Pkt4 : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
};
class TArt30fUst3Pkt5 : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
};
class TZArt30fUst20Pkt1 : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
};
class TZArt30fUst20Pkt2 : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
};
class TZArt30fUst20Pkt3 : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
};
class TZArt30fUst20Pkt4 : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
};
class TZArt30fUst20Pkt5 : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
};
class TInnePozwUznProwRzeczywDG : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
};

class TPITCFC_ZagrJednKontrolOKtorejMowaW : public TPFEnum {
public:
    using TPFEnum::TPFEnum;
    // Kept as a direct pointer because TPITCFC_WZagrJednKontrolPodatnJest makes its own rule
    // depend on this one option. It is null until InitializeChilds has run.
    TEnumItem* Lite = nullptr;
    void DoCheckErrors() override {
        TPFEnum::DoCheckErrors();
        if (WszystkieBledy(this) && ZadnaOpcja(this))
            AddErr(errLow, Komunikat(QStringLiteral(
                               "Nie określono art., w którym mowa jest o zagranicznej jednostce.")));
    }

protected:
    void InitializeChilds() override {
        TPFEnum::InitializeChilds();
        const char litery[] = "abcdefg";
        // The order of these calls is binding: the captions below are given by position. Adding or
        // moving an option here without changing the letters would put the wrong provision next to
        // a tick.
        AddEnum<TArt30fUst2Pkt1Lita>();
        AddEnum<TArt30fUst2Pkt1Litb>();
        AddEnum<TArt30fUst2Pkt1Litc>();
        AddEnum<TArt30fUst2Pkt1Litd>();
        Lite = AddEnum<TArt30fUst2Pkt1Lite>();
        AddEnum<TArt30fUst2Pkt1Litf>();
        AddEnum<TArt30fUst2Pkt1Litg>();
        AddEnum<TArt30fUst2b>();
        // Items 0 to 6 take the letters a to g, so item 4, the one stored in Lite, becomes "lit.
        // e". Item 7 stands outside the lettered list and is captioned separately after the loop.
        for (int i = 0; i < 7; ++i)
            GetItems(i)->SetCaption(
                QStringLiteral("art. 30f ust. 2 pkt 1 lit. %1 ustawy").arg(QLatin1Char(litery[i])));
        GetItems(7)->SetCaption(QStringLiteral("art. 30f ust. 2b ustawy"));
    }
};
class TPITCFC_WZagrJednKontrolPodatnJest : public TPFEnum {
public:
    using TPFEnum::TPFEnum;
    TEnumItem* WylacznieBeneficjent = nullptr;
    // Ties this choice to the option "lit. e" of the previous one in both directions. With "lit.
    // e" ticked an answer is required; without it the choice must stay blank. An answer given
    // without "lit. e" therefore has to be cleared, or "lit. e" ticked.
    void DoCheckErrors() override {
        TPFEnum::DoCheckErrors();
        auto* s = GetContextClass<TPITCFC_ZagrJednKontrolowana>();
        if (!WszystkieBledy(this) || !s) return;
        // The cast is needed to reach Lite, which the general choice type does not have. It holds
        // because TPITCFC_ZagrJednKontrolowana::InitializeChilds creates exactly this class for
        // the field; creating another class there would make the cast invalid without a compiler
        // message.
        auto* art = static_cast<TPITCFC_ZagrJednKontrolOKtorejMowaW*>(s->ZagrJednKontrolOKtorejMowaW);
        const bool lite = art->Lite->GetValue();
        if (lite && ZadnaOpcja(this))
            AddErr(errLow, Komunikat(QStringLiteral("Nie określono kto jest podatnikiem.")));
        else if (!lite && !ZadnaOpcja(this))
            AddErr(errLow,
                   Komunikat(QStringLiteral(
                       "Poz. %s wypełnia się, jeśli w poz. %s wybrano kwadrat \"art. 30f ust. 2 "
                       "pkt 1 lit. e ustawy\" - popraw dane.")),
                   {NumerPola(), art->NumerPola()});
    }

protected:
    void InitializeChilds() override {
        TPFEnum::InitializeChilds();
        AddEnum<TWylacznieZalozycielFundator>()->SetCaption(
            QStringLiteral("wyłącznie założyciel (fundator)"));
        AddEnum<TZalozycielFundatorOrazBeneficjent>()->SetCaption(
            QStringLiteral("założyciel (fundator) oraz beneficjent"));
        // The same option class also serves the "ust. 2b" option of the choice above, so the class
        // alone does not tell the two options apart; the parent choice and the caption do.
        WylacznieBeneficjent = AddEnum<TArt30fUst2b>();
        WylacznieBeneficjent->SetCaption(QStringLiteral("wyłącznie beneficjent"));
    }
};
class TPITCFC_ZagrJednOKtorejMowaW : public TPFEnum {
public:
    using TPFEnum::TPFEnum;
    void DoCheckErrors() override {
        TPFEnum::DoCheckErrors();
        if (WszystkieBledy(this) && ZadnaOpcja(this))
            AddErr(errLow,
                   Komunikat(QStringLiteral(
                       "Nie określono art., w którym mowa jest o zagranicznej jednostce kontrolowanej.")));
    }

protected:
    void InitializeChilds() override {
        TPFEnum::InitializeChilds();
        // TPITCFC::Pkt reads these options by position, so they must stay in the order of the
        // points. Item 0 is point 1 and item 4 is point 5, which is also how the loop below
        // numbers the captions.
        AddEnum<TArt30fUst3Pkt1>();
        AddEnum<TArt30fUst3Pkt2>();
        AddEnum<TArt30fUst3Pkt3>();
        AddEnum<TArt30fUst3Pkt4>();
        AddEnum<TArt30fUst3Pkt5>();
        for (int i = 0; i < 5; ++i)
            GetItems(i)->SetCaption(QStringLiteral("art. 30f ust. 3 pkt %1 ustawy").arg(i + 1));
    }
};
class TPITCFC_NazwaZagrJednKontrolow : public TPoleWymagane<TPFTekst3500> {
public:
    using TPoleWymagane<TPFTekst3500>::TPoleWymagane;

protected:
    QString Brak() const override {
        return QStringLiteral("Nie podano nazwy pełnej zagranicznej jednostki kontrolowanej.");
    }
};
class TPITCFC_KodKrajuWydaniaNrIdentZagrJednKontrolow : public TPoleWymagane<TPFTekst3500> {
public:
    using TPoleWymagane<TPFTekst3500>::TPoleWymagane;

protected:
    QString Brak() const override {
        return QStringLiteral("Nie podano kodu kraju wydania numeru identyfikacyjnego.");
    }
};
class TPITCFC_NrIdentZagrJednKontrolow : public TPoleWymagane<TPFTekst3500> {
public:
    using TPoleWymagane<TPFTekst3500>::TPoleWymagane;

protected:
    QString Brak() const override {
        return QStringLiteral("Nie podano zagranicznego numeru identyfikacyjnego.");
    }
};

// Creates the boxes that describe the entity. The first choice is created as the concrete class
// that the second one later casts to, and the six address boxes must exist before
// AfterConstruction and DoCheckErrors use them, since neither tests the pointers for null.
void TPITCFC_ZagrJednKontrolowana::InitializeChilds() {
    TFormNode::InitializeChilds();
    ZagrJednKontrolOKtorejMowaW = CreateObj<TPITCFC_ZagrJednKontrolOKtorejMowaW>(
        this,
        QStringLiteral("Zagraniczna jednostka kontrolowana jest zagraniczną jednostką, o której mowa w"));
    WZagrJednKontrolPodatnJest = CreateObj<TPITCFC_WZagrJednKontrolPodatnJest>(
        this, QStringLiteral(
                  "W przypadku zaznaczenia w poz. PITCFC_ZagrJednKontrolOKtorejMowaW kwadratu \"art. 30f "
                  "ust. 2 pkt 1 lit. e ustawy\", w zagranicznej jednostce kontrolowanej będącej fundacją, "
                  "trustem lub innym podmiotem albo stosunkiem prawnym o charakterze powierniczym, "
                  "podatnikiem jest"));
    ZagrJednOKtorejMowaW = CreateObj<TPITCFC_ZagrJednOKtorejMowaW>(
        this,
        QStringLiteral("Zagraniczna jednostka jest zagraniczną jednostką kontrolowaną, o której mowa w"));
    NazwaZagrJednKontrolow = CreateObj<TPITCFC_NazwaZagrJednKontrolow>(this, QStringLiteral("Nazwa pełna"));
    KodKrajuWydaniaNrIdent = CreateObj<TPITCFC_KodKrajuWydaniaNrIdentZagrJednKontrolow>(
        this, QStringLiteral("Kod kraju wydania numeru identyfikacyjnego"));
    NrIdentZagrJednKontrolow =
        CreateObj<TPITCFC_NrIdentZagrJednKontrolow>(this, QStringLiteral("Numer identyfikacyjny"));
    Kraj = CreateObj<UPITClasses::TKraj>(this, QStringLiteral("Kraj"));
    Miejscowosc = CreateObj<UPITClasses::TMiejscowosc>(this, QStringLiteral("Miejscowość"));
    KodPocztowy = CreateObj<UPITClasses::TKodPocztowy>(this, QStringLiteral("Kod pocztowy"));
    Ulica = CreateObj<UPITClasses::TUlica>(this, QStringLiteral("Ulica"));
    NrDomu = CreateObj<UPITClasses::TNrDomu>(this, QStringLiteral("Nr domu"));
    NrLokalu = CreateObj<UPITClasses::TNrLokalu>(this, QStringLiteral("Nr lokalu"));
}

// Turns synchronization off for all six address boxes. The casts give the braced list one element
// type, which the range loop needs because the boxes are of different classes.
void TPITCFC_ZagrJednKontrolowana::AfterConstruction() {
    TFormNode::AfterConstruction();
    // the entity's address is not the person's
    for (TFormNode* p : {static_cast<TFormNode*>(Kraj), static_cast<TFormNode*>(Miejscowosc),
                         static_cast<TFormNode*>(KodPocztowy), static_cast<TFormNode*>(Ulica),
                         static_cast<TFormNode*>(NrDomu), static_cast<TFormNode*>(NrLokalu)})
        p->SetSynchronization(false);
}

// The address boxes are shared types, so the rules specific to the entity are applied here by the
// section, and each finding is attached to the box concerned. Street and flat number are not
// checked, so an address without them raises nothing here.
void TPITCFC_ZagrJednKontrolowana::DoCheckErrors() {
    TFormNode::DoCheckErrors();
    if (!WszystkieBledy(this)) return;
    if (Kraj->GetEmpty()) Kraj->AddErr(errLow, Komunikat(QStringLiteral("Nie podano kraju.")));
    if (NrDomu->GetEmpty()) NrDomu->AddErr(errLow, Komunikat(QStringLiteral("Nie podano numeru domu.")));
    if (Miejscowosc->GetEmpty())
        Miejscowosc->AddErr(errLow, Komunikat(QStringLiteral("Nie podano miejscowości.")));
    // The format of the postal code is tested only when the country is "Polska", in upper or lower
    // case. A code for another country, or one entered while the country is blank, merely has to
    // be non-empty.
    if (KodPocztowy->GetEmpty())
        KodPocztowy->AddErr(errLow, Komunikat(QStringLiteral("Nie podano kodu pocztowego.")));
    else if (Kraj->GetValue().compare(QStringLiteral("Polska"), Qt::CaseInsensitive) == 0 &&
             !::CheckKodPocztowy(KodPocztowy->GetValue()))
        KodPocztowy->AddErr(errMid, Komunikat(QStringLiteral("Wpisano niepoprawny kod pocztowy.")));
}

// ---------------------------------------------------------------- real activity

class TPITCFC_ZJKProwadzWTymPanstwIstotRzeczywDG : public UPITClasses::TPoleLogiczneTakNie {
public:
    using UPITClasses::TPoleLogiczneTakNie::TPoleLogiczneTakNie;
    void DoCheckErrors() override {
        UPITClasses::TPoleLogiczneTakNie::DoCheckErrors();
        // The answer is made of two separate options, so "not answered" means that neither is
        // ticked. Testing only Tak would also report an explicit "nie".
        if (WszystkieBledy(this) && !Tak->GetValue() && !Nie->GetValue())
            AddErr(errLow, Komunikat(QStringLiteral(
                               "Nie określono, czy zagraniczna jednostka kontrolowana prowadzi w "
                               "tym państwie istotną rzeczywistą działalność gospodarczą.")));
    }
};
class TPITCFC_RzeczywDGSpelnPrzeslan : public TPFEnum {
public:
    using TPFEnum::TPFEnum;
    TEnumItem* Inne = nullptr;
    void DoCheckErrors() override {
        TPFEnum::DoCheckErrors();
        TPITCFC* f = Forma(this);
        if (!WszystkieBledy(this) || !f) return;
        // The grounds are tied to the "tak" answer in both directions: with "tak" at least one
        // must be ticked, and with "nie" or no answer none may be. The second finding quotes the
        // numbers of both boxes, because changing either one resolves it.
        const bool tak = f->ProwadziRzeczywistaDG();
        if (tak && ZadnaOpcja(this))
            AddErr(errLow, Komunikat(QStringLiteral("Nie określono, z którego art. spełnia przesłanki "
                                                    "rzeczywista działalność gospodarcza.")));
        else if (!tak && !ZadnaOpcja(this))
            AddErr(errLow,
                   Komunikat(QStringLiteral(
                       "Poz. %s wypełnia się, jeśli w poz. %s wybrano kwadrat \"tak\" - popraw "
                       "dane.")),
                   {NumerPola(), f->ZJKProwadzIstotRzeczywDG->NumerPola()});
    }

protected:
    void InitializeChilds() override {
        TPFEnum::InitializeChilds();
        FIsSet = true;
        AddEnum<TZArt30fUst20Pkt1>();
        AddEnum<TZArt30fUst20Pkt2>();
        AddEnum<TZArt30fUst20Pkt3>();
        AddEnum<TZArt30fUst20Pkt4>();
        AddEnum<TZArt30fUst20Pkt5>();
        for (int i = 0; i < 5; ++i)
            GetItems(i)->SetCaption(QStringLiteral("z art. 30f ust. 20 pkt %1 ustawy").arg(i + 1));
        // Added after the five numbered grounds, so the loop above can caption items 0 to 4 as
        // points 1 to 5. The form copies this pointer to InnePozwUznProwRzeczywDG, where the
        // description box reads it.
        Inne = AddEnum<TInnePozwUznProwRzeczywDG>();
        Inne->SetCaption(
            QStringLiteral("inne, pozwalające uznać, że prowadzi rzeczywistą działalność gospodarczą"));
    }
};
class TPITCFC_WskazInnychPrzeslanekPozwUzn : public TPFTekst {
public:
    using TPFTekst::TPFTekst;
    void DoCheckErrors() override {
        TPFTekst::DoCheckErrors();
        TPITCFC* f = Forma(this);
        if (!WszystkieBledy(this) || !f) return;
        // The description is required exactly when the "inne" option is ticked. Ticked with no
        // text and text without the tick are both reported; the other two combinations pass.
        TEnumItem* inne = f->InnePozwUznProwRzeczywDG;
        if (inne->GetValue() && GetEmpty())
            AddErr(errLow, Komunikat(QStringLiteral("Nie wskazano innych przesłanek, pozwalających uznać, że "
                                                    "zagraniczna jednostka kontrolowana prowadzi rzeczywistą "
                                                    "działalność gospodarczą.")));
        else if (!inne->GetValue() && !GetEmpty())
            AddErr(errLow,
                   Komunikat(QStringLiteral(
                       "Poz. %s wypełnia się, jeśli w poz. %s wybrano kwadrat \"inne, "
                       "pozwalające uznać, że prowadzi rzeczywistą działalność gospodarczą\" - "
                       "popraw dane.")),
                   {NumerPola(), inne->NumerPola()});
    }
};

// ---------------------------------------------------------------- income and tax

class TPITCFC_KwOdpowDochZJKArt30fUst5 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    // Only the annexes that are filed (and counted in box 51) bring their income.
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        // The amount is taken from the annexes. The annex field is named by a string, so renaming
        // it in the annex would not be caught by the compiler here. UstawLubOproznij may leave the
        // box empty instead of writing an amount, and the boxes further down treat empty and
        // filled differently.
        if (TPITCFC* f = Forma(this))
            UstawLubOproznij(this,
                             UPIT38::SumaZG(f->PITCFIy, QStringLiteral("TPITCFI_KwOdpDochZJKPropDoOkres")));
    }
    // Explains why the value in this box differs from the calculated one. With genuine activity
    // declared there is nothing to explain and nullptr is returned; otherwise the caller gets a
    // newly allocated TError, to which this class keeps no pointer.
    TError* ValueNotEqualMessage() override {
        TPITCFC* f = Forma(this);
        if (!f || f->ProwadziRzeczywistaDG()) return nullptr;
        // Picks the wording by the number of annexes: with none, the user is asked to attach
        // PIT/CFI; with one or more, to fill in the fields on those already attached.
        const QString tekst =
            f->PITCFIy->GetCountWithoutCalcInvok() == 0
                ? QStringLiteral(
                      "Nie załączono załącznika(-ów) PIT/CFI. Do poz. %s zostanie przeniesiona kwota z "
                      "załącznika(-ów) PIT/CFI - proszę załączyć PIT/CFI i wypełnić na nim odpowiednie "
                      "pozycje.")
                : QStringLiteral(
                      "Do poz. %s zostanie przeniesiona kwota odpowiadająca dochodowi zagranicznej "
                      "jednostki kontrolowanej, o którym mowa w art. 30f ust. 5 ustawy, w takiej części, "
                      "jaka odpowiada posiadanym przez podatnika prawom do uczestnictwa w zysku tej "
                      "jednostki z załącznika(-ów) PIT/CFI. Proszę wypełnić odpowiednie pola w "
                      "załączniku(-ach) PIT/CFI.");
        return new TError(errHigh, Komunikat(tekst), {NumerPola()});
    }
};
class TPITCFC_DywidOtrzymOdZJK : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPITCFC_DochZOdplatZbycUdziaWZJK : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPITCFC_ppKwArt30fUst6NieodWLatPoprz : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPITCFC_KwArt30fUst6NieodWLatPoprz : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    // The amount as entered by the user. The box itself holds the same amount cut down to the
    // limit, so the entered figure survives and can be cut differently when the other amounts
    // change.
    TPFKwotowe* pp = nullptr;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPITCFC* f = Forma(this);
        if (!f) return;
        // Without an entered amount the result is empty rather than 0. DochPoOdlicz relies on this
        // difference when it decides whether it has anything to calculate.
        if (!NiePuste(pp)) {
            SetEmpty(true);
            return;
        }
        // The room left after this year's deductions: attributed income less the income from the
        // sale and the dividend. With 1000 attributed, 300 from the sale and 200 of dividend the
        // limit is 500; with only 400 attributed it is -100.
        const Currency limit =
            WartoscNiePustego(f->KwOdpowDochZJK) -
            (WartoscNiePustego(f->DochZOdplatZbycUdzia) + WartoscNiePustego(f->DywidOtrzymOdZJK));
        // An entered 400 fits under a limit of 500 and is taken whole. An amount equal to the
        // limit also ends here, so no correction is announced when nothing was cut.
        if (pp->GetValue() <= limit) {
            SetValue(pp->GetValue());
            return;
        }
        // An entered 700 against a limit of 500 gives 500. A negative limit, such as -100, gives
        // 0, so this deduction never turns into an increase of the income.
        SetValue(ZeroGdyUjemna(limit));
        // The note is attached to the box the user filled in, while the numbers in its text start
        // with the box holding the corrected amount. It is raised during calculation, not in
        // DoCheckErrors, and only in check-all mode.
        if (WszystkieBledy(this))
            pp->AddErr(errInfo,
                       Komunikat(QStringLiteral(
                           "Skorygowano kwotę w poz. %s do wysokości kwoty z poz. %s pomniejszonej "
                           "o sumę kwot z poz. %s i %s.")),
                       {NumerPola(), f->KwOdpowDochZJK->NumerPola(), f->DywidOtrzymOdZJK->NumerPola(),
                        f->DochZOdplatZbycUdzia->NumerPola()});
    }

protected:
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        pp = CreateObj<TPITCFC_ppKwArt30fUst6NieodWLatPoprz>(
            this, QStringLiteral(
                      "Kwoty, o których mowa w art. 30f ust. 6 ustawy, nieodliczone w latach poprzednich"));
    }
};
class TPITCFC_DochPoOdlicz : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPITCFC* f = Forma(this);
        if (!f) return;
        // The box stays empty only if all four sources are empty. One filled source is enough to
        // write a number, possibly 0, which is why the sum below reads the sources through
        // WartoscNiePustego.
        if (!NiePuste(f->KwOdpowDochZJK) && !NiePuste(f->DywidOtrzymOdZJK) &&
            !NiePuste(f->DochZOdplatZbycUdzia) && !NiePuste(f->KwArt30fUst6)) {
            SetEmpty(true);
            return;
        }
        // From 1000 attributed, deductions of 300, 200 and an earlier-year 400 leave 100. When the
        // deductions exceed the income the result is 0, and the unused part of the first two goes
        // to KwDoOdliczWNastep5Lat.
        SetValue(
            ZeroGdyUjemna(WartoscNiePustego(f->KwOdpowDochZJK) -
                          (WartoscNiePustego(f->DochZOdplatZbycUdzia) +
                           WartoscNiePustego(f->DywidOtrzymOdZJK) + WartoscNiePustego(f->KwArt30fUst6))));
    }
};
class TPITCFC_KwDoOdliczWNastep5Lat : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPITCFC* f = Forma(this);
        if (!f) return;
        // The entered amounts from earlier years take no part in this box, neither in the test for
        // emptiness nor in the sum. Only this year's dividend and sale income can produce a new
        // amount to carry forward.
        if (!NiePuste(f->KwOdpowDochZJK) && !NiePuste(f->DywidOtrzymOdZJK) &&
            !NiePuste(f->DochZOdplatZbycUdzia)) {
            SetEmpty(true);
            return;
        }
        // The reverse of the subtraction in DochPoOdlicz. With 900 from the sale, 400 of dividend
        // and 1000 attributed, 300 is carried forward; with 300 and 200 against 1000 the
        // difference is -500 and the box shows 0.
        SetValue(ZeroGdyUjemna(WartoscNiePustego(f->DochZOdplatZbycUdzia) +
                               WartoscNiePustego(f->DywidOtrzymOdZJK) -
                               WartoscNiePustego(f->KwOdpowDochZJK)));
    }
};
class TPITCFC_PodstObliczPodatk : public TKwotaCNieujemna {
public:
    using TKwotaCNieujemna::TKwotaCNieujemna;
    void DoCalculate() override {
        TKwotaCNieujemna::DoCalculate();
        TPITCFC* f = Forma(this);
        if (!f) return;
        // Genuine activity removes the base altogether: the box is emptied, not set to 0.
        // Otherwise the income after deductions is brought to whole zlotys here, so the tax is
        // worked out from the rounded amount.
        if (f->ProwadziRzeczywistaDG())
            SetEmpty(true);
        else
            SetValue(DoZlotych(WartoscNiePustego(f->DochPoOdlicz)));
    }
};
class TPITCFC_ObliczPodatArt30fUst1 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPITCFC* f = Forma(this);
        if (!f) return;
        // Repeats the test made for the base, because an empty base alone would not empty this
        // box: the other branch always writes a value.
        if (f->ProwadziRzeczywistaDG())
            SetEmpty(true);
        else
            SetValue(DoGroszy(Currency::FromRaw(WartoscNiePustego(f->PodstObliczPodatk).Raw * 19 / 100)));
    }
};
class TPITCFC_PodatZaplacPrzezJednZalezn : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPITCFC_PodatZaplacPrzezZJK : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPITCFC_PodatekNaleznyDoZaplaty : public UPITClasses::TPodatekNalezny {
public:
    using UPITClasses::TPodatekNalezny::TPodatekNalezny;
    void DoCalculate() override {
        UPITClasses::TPodatekNalezny::DoCalculate();
        TPITCFC* f = Forma(this);
        if (!f) return;
        // When genuine activity is declared the calculated tax is empty, so this box empties too,
        // unless one of the two paid taxes has been entered.
        if (!NiePuste(f->ObliczPodatArt30fUst1) && !NiePuste(f->PodatZaplacPrzezJednZalezn) &&
            !NiePuste(f->PodatZaplacPrzezZJK)) {
            SetEmpty(true);
            return;
        }
        // Both paid taxes are subtracted before rounding to whole zlotys. A tax of 190 less 50 and
        // 30 gives 110; if the two exceed the tax, the result is 0 and the surplus is not shown as
        // a refund.
        SetValue(DoZlotych(ZeroGdyUjemna(
            WartoscNiePustego(f->ObliczPodatArt30fUst1) -
            (WartoscNiePustego(f->PodatZaplacPrzezZJK) + WartoscNiePustego(f->PodatZaplacPrzezJednZalezn)))));
    }
};

// ---------------------------------------------------------------- the rest

class TPITCFC_InneInformacje : public TPFTekst3500 {
public:
    using TPFTekst3500::TPFTekst3500;
};
class TPITCFC_PodpisPodatnika : public TPFTekst240 {
public:
    using TPFTekst240::TPFTekst240;
    void DoCheckErrors() override {
        TPFTekst240::DoCheckErrors();
        // Here it is a filled box that raises the finding, unlike the required boxes above, and it
        // does so outside check-all mode as well.
        if (!GetEmpty()) AddErr(errMid, Komunikat(kPodpisPapierowyPodatnika));
    }
};
class TPITCFC_ImieNazwisPodpisUprawnZaPodatn : public TPFTekst3500 {
public:
    using TPFTekst3500::TPFTekst3500;
};
class TPITCFC_IloscPITCFI : public TABSLiczba {
public:
    using TABSLiczba::TABSLiczba;
    void DoCalculate() override {
        TABSLiczba::DoCalculate();
        // The count comes from the same annex list that supplies KwOdpowDochZJK, so the number of
        // annexes and the income attributed from them rest on one source.
        if (TPITCFC* f = Forma(this)) UPIT38::ObliczLiczbeZG(this, f->PITCFIy);
    }
    TError* ValueNotEqualMessage() override {
        TPITCFC* f = Forma(this);
        // The shared helper builds the message; the two names passed to it are the annex and the
        // form. If the box has no enclosing form, the helper receives a null list.
        return UPIT38::KomunikatLiczbyZalacznikow(this, f ? f->PITCFIy : nullptr, QStringLiteral("PIT/CFI"),
                                                  QStringLiteral("PIT-CFC"));
    }
};

// ---------------------------------------------------------------- the form

bool TPITCFC::IsKorekta() {
    // Before the purpose box has been created the form counts as a first filing, not a correction.
    return CelZlozenia && CelZlozenia->KorektaZeznania->GetValue();
}

int TPITCFC::LiczbaORDZU() {
    // Asks for the count through the call that does not start a calculation, and answers 0 while
    // the list has not been created.
    return ORDZUy ? ORDZUy->GetCountWithoutCalcInvok() : 0;
}

// Pairs each annex class name with the list that takes it. A new kind of annex needs a pair here
// as well as a list in InitializeChilds. The names are strings, so a misspelt one still compiles.
void TPITCFC::RecreateZalaczniki() {
    TFormularzKogoData::RecreateZalaczniki();
    ::OdtworzZalaczniki(this, {{QStringLiteral("TPITCFI"), PITCFIy},
                               {QStringLiteral("TORDZU"), ORDZUy},
                               {QStringLiteral("TUSPW"), USPWy}});
}

TFormNode* TPITCFC::AdresZamieszkaniaIdentyfikacji() {
    return DaneIdentyfikacyjne ? DaneIdentyfikacyjne->AdresZamieszkania : nullptr;
}

// True only for an explicit "tak". Both "nie" and no answer give false, so the tax is calculated
// until the user claims genuine activity. The pointer test lets this be called before the boxes
// are created.
bool TPITCFC::ProwadziRzeczywistaDG() {
    return ZJKProwadzIstotRzeczywDG && ZJKProwadzIstotRzeczywDG->Tak->GetValue();
}

// The point number starts at 1 and the options at 0, so Pkt(3) reads item 2. Numbers outside the
// list, such as 0 or 6 with the five options created above, give false instead of reaching past
// it, as does a section not yet created.
bool TPITCFC::Pkt(int n) {
    TPFEnum* e = ZagrJednKontrolowana ? ZagrJednKontrolowana->ZagrJednOKtorejMowaW : nullptr;
    return e && n >= 1 && n <= e->EnumCount() && e->GetItems(n - 1)->GetValue();
}

// With genuine activity declared, the amounts, the OPP section, the additional information and the
// annex count must be blank. Unlike most checks here this one does not ask for check-all mode.
void TPITCFC::DoCheckErrors() {
    TFormularzKogoData::DoCheckErrors();
    if (!ProwadziRzeczywistaDG()) return;
    for (TFormNode* p : FKomunikatOgolnyListaPol)
        if (NiePuste(p)) {
            p->AddErr(
                errHigh,
                Komunikat(QStringLiteral("W przypadku zaznaczenia w poz. %s kwadratu \"tak\", podatnik nie "
                                         "wypełnia poz. %s-%s - popraw dane.")),
                {ZJKProwadzIstotRzeczywDG->NumerPola(), KwOdpowDochZJK->NumerPola(),
                 IloscPITCFI->NumerPola()});
            // One finding is enough, because its text already names the whole range of boxes. It
            // lands on the first filled box in the order of the list, so that order decides where
            // the user is sent.
            return;
        }
}

void TPITCFC::InitializeChilds() {
    TFormularzKogoData::InitializeChilds();
    SetCaption(QStringLiteral("PIT-CFC"));
    SetVersion(QStringLiteral("2"));
    // Boxes created without storing the pointer are not read by the code here; they are attached
    // through the parent argument.
    CreateObj<TPFTekst>(this, QStringLiteral("Nr dokumentu"));
    DataOd = CreateObj<TPITCFC_DataOd>(this, QStringLiteral("Od"));
    DataDo = CreateObj<TPITCFC_DataDo>(this, QStringLiteral("Do"));
    CreateObj<TPITCFC_US>(
        this, QStringLiteral(
                  "Urząd ...\r\n(ustalony według miejsca zamieszkania w ostatnim dniu roku podatkowego, a "
                  "gdy zamieszkanie na terytorium Rzeczypospolitej Polskiej ustało przed tym dniem - według "
                  "ostatniego miejsca zamieszkania na jej terytorium; urząd skarbowy właściwy w sprawach "
                  "opodatkowania osób zagranicznych)"));
    CelZlozenia =
        CreateObj<UPITClasses::TCelZlozeniaFormularza>(this, QStringLiteral("Cel złożenia formularza"));
    RodzajKorekty = CreateObj<UPITClasses::TRodzajKorekty>(this, QStringLiteral("Rodzaj korekty"));
    DaneIdentyfikacyjne = CreateObj<UPITClasses::TDaneIdentyfikacyjneOsobyFizycznejIAdresZamieszkania>(
        this, GetKogoDane(), true, QStringLiteral("Dane identyfikacyjne"));
    // The form accepts either kind of identifier, so both are switched on. This has to follow the
    // creation of DaneIdentyfikacyjne, whose NrIdent is used directly.
    DaneIdentyfikacyjne->NrIdent->SetNIPEnabled(true);
    DaneIdentyfikacyjne->NrIdent->SetPESELEnabled(true);
    ZagrJednKontrolowana = CreateObj<TPITCFC_ZagrJednKontrolowana>(this);
    PodatekNaleznyDoZaplaty = CreateObj<TPITCFC_PodatekNaleznyDoZaplaty>(
        this, QStringLiteral("Podatek należny po odliczeniach za rok podatkowy"));
    OPP = CreateObj<TOPP>(this);
    InneInformacje = CreateObj<TPITCFC_InneInformacje>(
        this,
        QStringLiteral("... dodatkowe informacje, np. ułatwiające kontakt z podatnikiem (telefon, e-mail)"));
    PodpisPodatnika = CreateObj<TPITCFC_PodpisPodatnika>(this, QStringLiteral("Podpis podatnika"));
    CreateObj<TPITCFC_ImieNazwisPodpisUprawnZaPodatn>(this, QStringLiteral("Podpis pełnomocnika"));
    ZJKProwadzIstotRzeczywDG = CreateObj<TPITCFC_ZJKProwadzWTymPanstwIstotRzeczywDG>(
        this, QStringLiteral(
                  "Zagraniczna jednostka kontrolowana, podlegająca opodatkowaniu od całości swoich dochodów "
                  "w państwie członkowskim Unii Europejskiej lub państwie należącym do Europejskiego "
                  "Obszaru Gospodarczego, prowadzi w tym państwie istotną rzeczywistą działalność "
                  "gospodarczą"));
    // Held in a local variable of the concrete type, because Inne below belongs to that class.
    auto* p33 = CreateObj<TPITCFC_RzeczywDGSpelnPrzeslan>(
        this,
        QStringLiteral("W przypadku zaznaczenia w poz. PITCFC_ZJKProwadzWTymPanstwIstotRzeczywDG kwadratu "
                       "\"tak\", rzeczywista działalność gospodarcza spełnia przesłanki"));
    p33->SetIsSet(true);
    RzeczywDGSpelnPrzeslan = p33;
    // Reads a child of the box just created, so CreateObj must have run the box's own
    // InitializeChilds before returning. WskazInnychPrzeslanek uses this pointer without a null
    // test.
    InnePozwUznProwRzeczywDG = p33->Inne;
    WskazInnychPrzeslanek = CreateObj<TPITCFC_WskazInnychPrzeslanekPozwUzn>(
        this, QStringLiteral(
                  "Wskazanie innych przesłanek, pozwalających uznać, że zagraniczna jednostka kontrolowana "
                  "prowadzi rzeczywistą działalność gospodarczą"));
    KwOdpowDochZJK = CreateObj<TPITCFC_KwOdpowDochZJKArt30fUst5>(
        this, QStringLiteral(
                  "Kwota odpowiadająca dochodowi zagranicznej jednostki kontrolowanej, o którym mowa w art. "
                  "30f ust. 5 ustawy, w takiej części, jaka odpowiada posiadanym przez podatnika prawom do "
                  "uczestnictwa w zysku tej jednostki"));
    DywidOtrzymOdZJK = CreateObj<TPITCFC_DywidOtrzymOdZJK>(
        this, QStringLiteral(
                  "Dywidenda otrzymana od zagranicznej jednostki kontrolowanej, o której mowa w art. 30f "
                  "ust. 5 pkt 1 ustawy"));
    DochZOdplatZbycUdzia = CreateObj<TPITCFC_DochZOdplatZbycUdziaWZJK>(
        this, QStringLiteral(
                  "Dochód z odpłatnego zbycia udziału w zagranicznej jednostce kontrolowanej, o którym mowa "
                  "w art. 30f ust. 5 pkt 2 ustawy"));
    auto* p38 = CreateObj<TPITCFC_KwArt30fUst6NieodWLatPoprz>(
        this,
        QStringLiteral("Kwoty, o których mowa w art. 30f ust. 6 ustawy, nieodliczone w latach poprzednich - "
                       "ograniczona do limitu"));
    KwArt30fUst6 = p38;
    // The entered amount is a child of the limited one and gets its own field on the form, so that
    // the check for genuine activity can list both of them.
    ppKwArt30fUst6 = p38->pp;
    DochPoOdlicz = CreateObj<TPITCFC_DochPoOdlicz>(this, QStringLiteral("Dochód po odliczeniach"));
    KwDoOdliczWNastep5Lat = CreateObj<TPITCFC_KwDoOdliczWNastep5Lat>(
        this, QStringLiteral("Kwoty do odliczenia w następnych, kolejno po sobie następujących pięciu latach "
                             "podatkowych"));
    PodstObliczPodatk =
        CreateObj<TPITCFC_PodstObliczPodatk>(this, QStringLiteral("Podstawa obliczenia podatku"));
    ObliczPodatArt30fUst1 = CreateObj<TPITCFC_ObliczPodatArt30fUst1>(
        this, QStringLiteral("Obliczony podatek – zgodnie z art. 30f ust. 1 ustawy"));
    PodatZaplacPrzezJednZalezn = CreateObj<TPITCFC_PodatZaplacPrzezJednZalezn>(
        this,
        QStringLiteral("Podatek zapłacony przez jednostkę zależną, o którym mowa w art. 30f ust. 12 ustawy"));
    PodatZaplacPrzezZJK = CreateObj<TPITCFC_PodatZaplacPrzezZJK>(
        this,
        QStringLiteral("Podatek zapłacony przez zagraniczną jednostkę kontrolowaną, o którym mowa w art. 30f "
                       "ust. 13 ustawy"));
    CreateObj<UPITClasses::TIdDaneDoStopk>(this);
    IloscPITCFI = CreateObj<TPITCFC_IloscPITCFI>(
        this, QStringLiteral("... należy podać liczbę załączników składanych do tego zeznania"));
    // The annex lists are created after the boxes that read them. This works because
    // KwOdpowDochZJK and IloscPITCFI look the list up when they calculate, not when they are
    // created; calculation must therefore not start until this method has finished.
    PITCFIy = CreateObj<UPITCFI::TPITCFIy>(this, GetKogoDane(), true, QString(), true);
    ORDZUy = CreateObj<TORDZUy>(this);
    USPWy = CreateObj<TUSPWy>(this, QStringLiteral("USPWy"));

    // The list copies pointer values, so it has to be filled last: an entry added before its box
    // was created would stay null. It drives the check in DoCheckErrors, and a new box that must
    // be blank under genuine activity has to be added here to be covered.
    FKomunikatOgolnyListaPol = {KwOdpowDochZJK,
                                DywidOtrzymOdZJK,
                                DochZOdplatZbycUdzia,
                                ppKwArt30fUst6,
                                KwArt30fUst6,
                                DochPoOdlicz,
                                KwDoOdliczWNastep5Lat,
                                PodstObliczPodatk,
                                ObliczPodatArt30fUst1,
                                PodatZaplacPrzezJednZalezn,
                                PodatZaplacPrzezZJK,
                                PodatekNaleznyDoZaplaty,
                                OPP->KRSOPP,
                                OPP->KRSOPP->NazwaOPP,
                                OPP->WnioskowanaKwotaOPP->ppWnioskowanaKwotaOPPmax,
                                OPP->WnioskowanaKwotaOPP,
                                OPP->CelSzczegolowyOPP,
                                OPP->PrzekazanieOPPDanych,
                                InneInformacje,
                                IloscPITCFI};
}

} // namespace Ex2022::UPITCFC
