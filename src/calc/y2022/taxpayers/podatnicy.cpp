/*
 * Builds two aggregates, one for the taxpayer and one for the spouse, and answers their questions
 * about the forms of the return. The list node creates both persons and lets at most one of their
 * joint-return office flags stand. The aggregate creates its boxes in InitializeChilds, and
 * DoCalculate later uses the split boxes stored there, so initialisation has to come first. Form
 * queries go through the enclosing form set, and most of them read a per-set map from class name
 * to forms, filtered by the person a form belongs to. In a joint settlement a PIT-36 or PIT-37 can
 * count for both persons.
 */
#include "calc/y2022/taxpayers/podatnicy.h"

#include "calc/framework/amount_boxes.h"
#include "calc/framework/choice_boxes.h"
#include "calc/framework/global_settings.h"
#include "calc/framework/text_boxes.h"
#include "calc/y2022/formset/cost_kind_choices.h"
#include "calc/y2022/formset/cross_form_checks.h"
#include "calc/y2022/formset/form_set.h"
#include "calc/y2022/formset/identification_context.h"
#include "calc/y2022/formset/person_record.h"
#include "calc/y2022/taxpayers/contribution_totals.h"
#include "calc/y2022/taxpayers/cross_return_totals.h"
#include "calc/y2022/taxpayers/input_totals.h"
#include "calc/y2022/taxpayers/relief_node.h"
#include "calc/y2022/taxpayers/split_groups.h"

#include <optional>

namespace Ex2022::uPodatnicy {

namespace podatnicy_cpp {

// Children of the aggregate whose rules live with the totals, reliefs and splits; here they hold
// their place, class and value kind.
// Maxima that are not computed this year: they stay empty.
class TMaxKwOdliczeniaSkladkaZUSPITWejsc : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TMaxKwOdliczeniaZUSFormWejscAPIT28 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TMaxKwOdliczeniaDochPrzychPITWejsc : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TMaxKwOdliczeniaPrzychPITWejsc : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TMaxKwOdliczeniaSkladkaZdrowotnaSkalaPITWejsc : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TMaxKwOdliczeniaSkladkaZdrowotnaRyczaltPITWejsc : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TMaxKwOdliczeniaSkladkaZdrowotnaLiniowkaPITWejsc : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TWstepnaKwSklZdrowotnychDoOdliczeniaOdRyczaltuPodatnik : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TWspolnaMaxKwOdliczeniaSkladkaZdrowotnaSkalaPITWejsc : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TRoznicaMaxKwPozostalaDoOdliczeniaSkala : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
// The person's 50 % employment costs over the person's PIT-11 forms.
class TLaczne50ProcSPKraj : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;

protected:
    // Adds the filled cost boxes of the person's PIT-11 forms. The result is empty, not zero, when
    // there is no such form or none of the boxes is filled. Boxes of 100.00, empty and 50.00 give
    // 150.00, while a single filled box holding 0.00 gives 0.00.
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        auto* p = GetContextClass<TCalcPodatnik>();
        QList<TFormNode*> pit11;
        // One call both tests for PIT-11 forms and collects them. It returns true when at least
        // one was appended, so the list is not empty below.
        if (!p || !p->PIT11Exists(&pit11)) {
            SetEmpty(true);
            return;
        }
        // An invalid variant means that no filled box has been met yet. Starting from a zero
        // amount would lose the difference between "nothing entered" and "entered as zero".
        QVariant sum;
        for (TFormNode* f : pit11)
            for (TClassLiteral klasa : TClassLiterals{
                     "TKoszty50ProcSPKraj", "TPIT11_Koszty50ProcSPWiekEmerytalnyKrajOpodatkowane"}) {
                // Only the first descendant of the class is read on each form, so a form adds at
                // most one amount for each of the two classes.
                auto* box = NodeCast<TPFKwotowe>(PierwszyPotomekKlasy(f, ClassIdOfLiteral(klasa)));
                if (NiePuste(box))
                    sum = sum.isValid() ? QVariant::fromValue(sum.value<Currency>() + box->GetValue())
                                        : QVariant::fromValue(box->GetValue());
            }
        if (sum.isValid())
            SetValue(sum.value<Currency>());
        else
            SetEmpty(true);
    }
};

// One payer or several payers.
class TJedenPlatnik : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
};
class TKilkuPlatnikow : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
};
// Choice between one payer and several. The item pointers stay null until InitializeChilds has
// added the items.
class TIloscPlatnikow : public TPFEnum {
public:
    using TPFEnum::TPFEnum;
    TEnumItem* JedenPlatnik = nullptr;
    TEnumItem* KilkuPlatnikow = nullptr;

protected:
    void InitializeChilds() override {
        TPFEnum::InitializeChilds();
        JedenPlatnik = AddEnum<TJedenPlatnik>();
        JedenPlatnik->SetCaption(QStringLiteral("jeden płatnik"));
        KilkuPlatnikow = AddEnum<TKilkuPlatnikow>();
        KilkuPlatnikow->SetCaption(QStringLiteral("kilku płatników"));
        SetCaption(QStringLiteral("Ilość płatników"));
    }
};
// Entered by the user, never computed.
class TIloscPlatnikowStypendiumArt21Ust1Pkt40b : public TIloscPlatnikow {
public:
    using TIloscPlatnikow::TIloscPlatnikow;
};

// True only when the form contains a TZakresPIT node whose Uproszczony box exists and is ticked. A
// form without that node counts as not simplified.
bool ZakresUproszczony(TFormNode* pForm) {
    auto* z = NodeCast<TZakresPIT>(PierwszyPotomekKlasy(pForm, ClassIdOfLiteral("TZakresPIT")));
    return z && z->Uproszczony && z->Uproszczony->GetValue();
}

// Stops at the first simplified form; an empty list gives false.
bool JakisUproszczony(const QList<TFormNode*>& pForms) {
    for (TFormNode* f : pForms)
        if (ZakresUproszczony(f)) return true;
    return false;
}

// A PIT-40A/11A whose one title is struck out and the other not.
bool ZeSkresleniem(TFormNode* pForm, bool pSkreslony40A) {
    // Exactly one title must be struck out. With pSkreslony40A true, a form with both titles
    // struck passes the first comparison but fails the second, and a form with neither struck
    // fails the first. A form of another class gives false.
    auto* s = NodeCast<UPITClasses::IPIT40A11AZastapienie>(pForm);
    return s && s->SkresleniePIT40A() == pSkreslony40A && s->SkresleniePIT11A() != pSkreslony40A;
}

// Gives the scale test the plain function signature that PierwszySkala takes as its condition.
bool JestSkala(TFormularzKogoData* f) {
    return JestPITSkala(f);
}
// Besides the PIT-36 kind, GetSTypeFormul() must be unset; the PIT-37 test below has no such
// condition.
bool JestPIT36(TFormularzKogoData* f) {
    auto* s = NodeCast<IPITSkala>(f);
    return s && s->CzyPIT36() && !f->GetSTypeFormul();
}
bool JestPIT37(TFormularzKogoData* f) {
    auto* s = NodeCast<IPITSkala>(f);
    return s && s->CzyPIT37();
}

// The PIT-R forms attached to a PIT-11 (its list "TRycoR").
QList<TFormNode*> ZalaczonePITR(TFormNode* pPIT11) {
    QList<TFormNode*> out;
    // The list node may be absent. The loop condition checks it on each pass, so a PIT-11 without
    // the list gives an empty result.
    auto* list = NodeCast<TFormulDataList>(PierwszyPotomekKlasy(pPIT11, ClassIdOfLiteral("TRycoR")));
    for (int i = 0; list && i < list->Count(); ++i)
        out.append(list->GetItem(i));
    return out;
}

// The return value is always true, so callers can assign it straight to their "found" flag. A null
// collection is allowed and means that only existence is asked.
bool Dodaj(QList<TFormNode*>* pCollection, TFormNode* pForm) {
    if (pCollection) pCollection->append(pForm);
    return true;
}

// Shorthand for creating a node under its parent; further arguments, such as a caption, are
// forwarded to CreateObj.
template <class T, class... A> T* Dziecko(TFormNode* pParent, A&&... pArgs) {
    return TFormNode::CreateObj<T>(pParent, std::forward<A>(pArgs)...);
}

} // namespace podatnicy_cpp

using namespace podatnicy_cpp;

// ================================================================ person list

ICalcPodatnik* TPodatnicy::GetPodatnik(TKogoDane pKogo) {
    return Podatnik(pKogo);
}

// Values other than the two persons give null instead of indexing outside the array.
// MalzonekPodatnika relies on this check.
TCalcPodatnik* TPodatnicy::Podatnik(TKogoDane pKogo) const {
    return (pKogo == kdPod || pKogo == kdMal) ? FPodatnicy[pKogo] : nullptr;
}

// Both persons are created whatever kind of settlement is chosen. DoCalculate below dereferences
// both without a null check, so neither may be left out.
void TPodatnicy::InitializeChilds() {
    TFormNode::InitializeChilds();
    FPodatnicy[kdPod] = CreateObj<TCalcPodatnik>(this, kdPod, true, QStringLiteral("Dane podatnika"));
    FPodatnicy[kdMal] = CreateObj<TCalcPodatnik>(this, kdMal, false, QStringLiteral("Dane małżonka"));
}

void TPodatnicy::DoCalculate() {
    TFormNode::DoCalculate();
    // The person whose flag the user set last keeps it.
    TPFLogiczne* pod = FPodatnicy[kdPod]->Ten_urzad_wykaz_na_wspolnym_rozliczeniu_malzonkow;
    TPFLogiczne* mal = FPodatnicy[kdMal]->Ten_urzad_wykaz_na_wspolnym_rozliczeniu_malzonkow;
    // The flag a wins only if it is filled, true and ShortLock() holds for it. The other flag is
    // then emptied and no longer marked as a result field. A flag that is empty or false never
    // clears the other one.
    auto wygrywa = [](TPFLogiczne* a, TPFLogiczne* b) {
        if (!a->GetEmpty() && a->GetValue() && a->ShortLock()) {
            b->SetEmpty(true);
            b->SetIsResultField(false);
            return true;
        }
        return false;
    };
    // The taxpayer's flag is tested first, so when both qualify it is the spouse's that is
    // cleared. When neither qualifies, both stay as they are.
    if (!wygrywa(pod, mal)) wygrywa(mal, pod);
}

// ================================================================ aggregate

TCalcPodatnik::TCalcPodatnik(TFormNode* AParent, TKogoDane AKogo, bool APodatnikOnForm,
                             const QString& ACaption)
    : TFormulKogoData(AParent, AKogo, APodatnikOnForm, ACaption) {}

// Creates the person's boxes and keeps pointers to those that other code reads by name. The split
// nodes must already have their own inner boxes when Dziecko returns, because the last part of
// this method takes pointers to them and sets values on them.
void TCalcPodatnik::InitializeChilds() {
    TFormulKogoData::InitializeChilds();
    DaneIdentyfikacyjne = Dziecko<UPITClasses::TDaneIdentyfikacyjnePodatnika>(this);
    UrzadSkarbowy = Dziecko<UPITClasses::TUrzadSkarbowyPodatnika>(this);
    Ten_urzad_wykaz_na_wspolnym_rozliczeniu_malzonkow = Dziecko<TPFLogiczne>(this);
    LacznaKwPodlegOpodatkObowiazkiSpolIObywatelKraj =
        Dziecko<TLacznaKwPodlegOpodatkObowiazkiSpolIObywatelKraj>(this);
    KwotyZwolnioneIPodlegajaceOpodatkowaniuDo26RokuZycia =
        Dziecko<TKwotyZwolnioneIPodlegajaceOpodatkowaniuDo26RokuZycia>(this);
    LaczneKoszty50ProcPrAutorKraj = Dziecko<TLaczneKoszty50ProcPrAutorKraj>(this);
    Laczne50ProcSPKraj = Dziecko<TLaczne50ProcSPKraj>(this);
    LacznaKwWyplStypendiumArt21Ust1Pkt40b = Dziecko<TLacznaKwWyplStypendiumArt21Ust1Pkt40b>(
        this, QStringLiteral("Łączna kwota wypłaconego stypendium"));
    LaczneKosztySPIPrAutorFormWejsc = Dziecko<TLaczneKosztySPIPrAutorFormWejsc>(this);
    Koszty50ProcSPKrajLimitowane = Dziecko<TKoszty50ProcSPKrajLimitowane>(this);
    Koszty50ProcPrAutorKrajLimitowane = Dziecko<TKoszty50ProcPrAutorKrajLimitowane>(this);
    IloscPlatnikowStypendiumArt21Ust1Pkt40b = Dziecko<TIloscPlatnikowStypendiumArt21Ust1Pkt40b>(
        this, QStringLiteral("Ilość płatników stypendium, o którym mowa w art. 21 ust. 1 pkt 40b ustawy"));
    // The splits are held in variables of their concrete types because their inner switches and
    // amount boxes are read from them further down.
    auto* odl = Dziecko<TPodzialOdliczOdDochPrzychRazemPITWejsc>(this);
    auto* zus = Dziecko<TPodzialSkladekZUSRazemPITWejsc>(this);
    auto* zdr = Dziecko<TPodzialSkladekZdrowotnychRazemPITWejsc>(this);
    PodzialOdliczOdDochPrzychRazemPITWejsc = odl;
    PodzialSkladekZUSRazemPITWejsc = zus;
    PodzialSkladekZdrowotnychRazemPITWejsc = zdr;
    // This assignment replaces the whole list, so it has to stay before the later append. The ten
    // boxes created inside it get no named member here and are reached from this class through the
    // list.
    Dalsze = {
        Dziecko<TMaxKwOdliczeniaSkladkaZUSPITWejsc>(this),
        Dziecko<TMaxKwOdliczeniaZUSFormWejscAPIT28>(this),
        Dziecko<TMaxKwOdliczeniaDochPrzychPITWejsc>(this),
        Dziecko<TMaxKwOdliczeniaPrzychPITWejsc>(this),
        Dziecko<TMaxKwOdliczeniaSkladkaZdrowotnaSkalaPITWejsc>(this),
        Dziecko<TMaxKwOdliczeniaSkladkaZdrowotnaRyczaltPITWejsc>(this),
        Dziecko<TMaxKwOdliczeniaSkladkaZdrowotnaLiniowkaPITWejsc>(this),
        Dziecko<TWstepnaKwSklZdrowotnychDoOdliczeniaOdRyczaltuPodatnik>(this),
        Dziecko<TWspolnaMaxKwOdliczeniaSkladkaZdrowotnaSkalaPITWejsc>(this),
        Dziecko<TRoznicaMaxKwPozostalaDoOdliczeniaSkala>(this),
    };
    KwSkladekZUSZdrowotnychDoOdliczObliczAuto = Dziecko<TKwSkladekZUSZdrowotnychDoOdliczObliczAuto>(
        this, QStringLiteral("Kwoty \"Łączna kwota składek ...\" wykazywane poniżej oblicz automatycznie"));
    LacznaKwSkladekZUS = Dziecko<TLacznaKwSkladekZUS>(
        this, QStringLiteral("Globalna kwota składek na ubezpieczenie społeczne"));
    LacznaKwSkladekZdrowotnych = Dziecko<TLacznaKwSkladekZdrowotnych>(
        this, QStringLiteral("Globalna kwota składek na ubezpieczenie zdrowotne"));
    LacznaKwSkladekZUSZwolnionychArt21Ust1Pkt148Pkt152Pkt153Pkt154 =
        Dziecko<TLacznaKwSkladekZUSZwolnionychArt21Ust1Pkt148Pkt152Pkt153Pkt154>(
            this, QStringLiteral("Łączna kwota składek na ubezpieczenie społeczne zapłacona od przychodów "
                                 "zwolnionych na podst. art. 21 ust. 1 pkt 148 ustawy o PDoF"));
    LacznaKwSkladekZdrowotnychZwolnionychArt21Ust1Pkt148 =
        Dziecko<TLacznaKwSkladekZdrowotnychZwolnionychArt21Ust1Pkt148>(
            this,
            QStringLiteral(
                "Łączna kwota składek na ubezpieczenie zdrowotne zapłacona od przychodów zwolnionych na "
                "podst. art. 21 ust. 1 pkt 148 ustawy o PDoF"));
    SkladkiCzlonkowskieZwiazkiZawodoweOgolem = Dziecko<TSkladkiCzlonkowskieZwiazkiZawodoweOgolem>(this);
    WydatkiNaNabycieObjecieUdzialowAkcjiOgolem = Dziecko<TWydatkiNaNabycieObjecieUdzialowAkcjiOgolem>(this);
    NabycieZabytkuNieruchomegoOgolem = Dziecko<TNabycieZabytkuNieruchomegoOgolem>(this);
    OdliczZTytKUPCelZwiekszPrzychArt26gbOgolem = Dziecko<TOdliczZTytKUPCelZwiekszPrzychArt26gbOgolem>(this);
    OdliczZTytWydatkTerminalPlatniczArt26hdOgolem =
        Dziecko<TOdliczZTytWydatkTerminalPlatniczArt26hdOgolem>(this);
    PrzychZwolnOdPodatArt21Ust1Pkt152Ogolem = Dziecko<TPrzychZwolnOdPodatArt21Ust1Pkt152Ogolem>(this);
    PrzychZwolnOdPodatArt21Ust1Pkt153Ogolem = Dziecko<TPrzychZwolnOdPodatArt21Ust1Pkt153Ogolem>(this);
    PrzychZwolnOdPodatArt21Ust1Pkt154Ogolem = Dziecko<TPrzychZwolnOdPodatArt21Ust1Pkt154Ogolem>(this);
    PrzychZwolnOdPodatArt21Ust1Pkt148IOd152Do154Ogolem =
        Dziecko<TPrzychZwolnOdPodatArt21Ust1Pkt148IOd152Do154Ogolem>(this);
    // The boxes that do have named members follow the ten already in the list, so they can be
    // reached both by name and through it. A new box of this kind needs adding here as well as
    // creating above.
    Dalsze << KwSkladekZUSZdrowotnychDoOdliczObliczAuto << LacznaKwSkladekZUS << LacznaKwSkladekZdrowotnych
           << LacznaKwSkladekZUSZwolnionychArt21Ust1Pkt148Pkt152Pkt153Pkt154
           << LacznaKwSkladekZdrowotnychZwolnionychArt21Ust1Pkt148 << SkladkiCzlonkowskieZwiazkiZawodoweOgolem
           << WydatkiNaNabycieObjecieUdzialowAkcjiOgolem << NabycieZabytkuNieruchomegoOgolem
           << OdliczZTytKUPCelZwiekszPrzychArt26gbOgolem << OdliczZTytWydatkTerminalPlatniczArt26hdOgolem
           << PrzychZwolnOdPodatArt21Ust1Pkt152Ogolem << PrzychZwolnOdPodatArt21Ust1Pkt153Ogolem
           << PrzychZwolnOdPodatArt21Ust1Pkt154Ogolem << PrzychZwolnOdPodatArt21Ust1Pkt148IOd152Do154Ogolem;

    // Shortcuts into the splits. DoCalculate uses the two contribution switches and the five
    // amount boxes to decide which boxes are enabled; the deductions switch only receives its
    // default below.
    FPodzialOdliczenAuto = odl->PodzialKwOdliczenOdDochPrzychPITWejscObliczAuto;
    FPodzialZUSAuto = zus->PodzialKwSkladekZUSPITWejscObliczAuto;
    FPodzialZdrowotnychAuto = zdr->PodzialKwSkladekZdrowotnychPITWejscObliczAuto;
    FZUSNaSkala = zus->KwSkladekZUSPITWejscZTegoOdliczNaPIT36PIT37;
    FZUSNa28 = zus->KwSkladekZUSPITWejscZTegoOdliczNaPIT28;
    FZdrowNaSkala = zdr->KwSkladekZdrowotnychPITWejscZTegoOdliczNaPIT36PIT37;
    FZdrowNa28 = zdr->KwSkladekZdrowotnychPITWejscZTegoOdliczNaPIT28;
    FZdrowNa36L = zdr->KwSkladekZdrowotnychPITWejscZTegoOdliczNaPIT36L;
    // The splits compute automatically unless the user switches them off.
    for (TPFLogiczne* s : {FPodzialOdliczenAuto, FPodzialZUSAuto, FPodzialZdrowotnychAuto}) {
        s->SetValue(true);
        s->SetIsResultField(false);
    }
}

// Enables or disables the five boxes that say how much of the contributions goes to a given form.
// It looks at which forms exist in the set and changes no amounts.
void TCalcPodatnik::DoCalculate() {
    TFormulKogoData::DoCalculate();
    // Registers the aggregate as the reader of the person's 50 %-cost boxes.
    (void)F_E43EE675_6DCB_449e_A877_78D218D97B15();
    TZestawFormularzy* z = Zestaw();
    // Without an enclosing form set there is nothing to judge by, so the boxes keep their present
    // enabled state.
    if (!z) return;
    const bool razem = z->_RodzajRozliczenia() == rroMalzonkowRazem;
    bool skala = false, pit28 = false, pit36l = false;
    for (int i = 0; i < z->FormCount(); ++i) {
        TFormularzKogoData* f = z->FormAt(i);
        const bool swoj = f->GetKogoDane() == FKogoDane;
        // In a joint settlement the spouse has a scale form even when it is registered for the
        // taxpayer. With one joint PIT-37 under kdPod, the spouse's pass has swoj false but razem
        // true, so skala becomes true.
        if (JestPITSkala(f) && (swoj || (razem && FKogoDane == kdMal))) skala = true;
        // PIT-28 and PIT-36L count only for the person they are registered for, even in a joint
        // settlement.
        if (swoj && MaKlase(f, QStringLiteral("TPIT28"))) pit28 = true;
        if (swoj && MaKlase(f, QStringLiteral("TPIT36L"))) pit36l = true;
    }
    // A box is disabled only when three things hold together: the automatic split is off, the box
    // is empty and the person has no matching form. With the split off and no PIT-28, an empty box
    // is disabled, but one holding 200.00 stays enabled, so its amount remains within reach.
    auto ustaw = [](TPFLogiczne* pAuto, TPFKwotowe* pBox, bool pJest) {
        pBox->SetEnabled(!(!pAuto->GetValue() && pBox->GetEmpty() && !pJest));
    };
    ustaw(FPodzialZUSAuto, FZUSNaSkala, skala);
    ustaw(FPodzialZUSAuto, FZUSNa28, pit28);
    ustaw(FPodzialZdrowotnychAuto, FZdrowNaSkala, skala);
    ustaw(FPodzialZdrowotnychAuto, FZdrowNa28, pit28);
    ustaw(FPodzialZdrowotnychAuto, FZdrowNa36L, pit36l);
}

// ---------------------------------------------------------------- navigation

TZestawFormularzy* TCalcPodatnik::Zestaw() const {
    // The result can be null when the aggregate is not inside a form set; each caller here checks
    // it before use.
    return GetContextClass<TZestawFormularzy>();
}

// Goes through the parent list to reach the other person's aggregate. The result is null when the
// parent is not a TPodatnicy.
TCalcPodatnik* TCalcPodatnik::MalzonekPodatnika() const {
    auto* lista = NodeCast<TPodatnicy>(Parent());
    return lista ? lista->Podatnik(GetMalzonek()) : nullptr;
}

// Returns the Polish word for the person in the grammatical case asked for, ready to be put into a
// sentence. Genitive and accusative share a branch because the forms are the same; a case not
// listed gets the locative form.
QString TCalcPodatnik::Opis(int pDeklinacja) {
    const bool pod = FKogoDane == kdPod;
    switch (pDeklinacja) {
    case dekMianKtoCo:
        return pod ? QStringLiteral("podatnik") : QStringLiteral("małżonka");
    case dekDopKogoCzego:
    case dekBierKogoCo:
        return pod ? QStringLiteral("podatnika") : QStringLiteral("małżonka");
    case dekCelKomuCzemu:
        return pod ? QStringLiteral("podatnikowi") : QStringLiteral("małżonkowi");
    case dekNarzZKimZCzym:
        return pod ? QStringLiteral("podatnikiem") : QStringLiteral("małżonkiem");
    default:
        return pod ? QStringLiteral("podatniku") : QStringLiteral("małżonku");
    }
}

// ---------------------------------------------------------------- form queries

bool TCalcPodatnik::NalezyDoOsoby(TFormularzKogoData* pForm, bool pWspolnySkalaObu) const {
    // A form registered for the person always belongs to them. Another person's form does so only
    // if the caller asks for shared forms, the settlement is joint and the form is a PIT-36 or
    // PIT-37.
    if (pForm->GetKogoDane() == FKogoDane) return true;
    TZestawFormularzy* z = Zestaw();
    return pWspolnySkalaObu && z && z->_RodzajRozliczenia() == rroMalzonkowRazem && JestPITSkala(pForm);
}

namespace podatnicy_cpp {
// Only the address of this constant matters: it is the key under which the map of forms is stored
// for a set. The value is never read.
const char kRodzajFormKlas = 0;

// The set's forms by class name in the set's order, made once per shape of the tree: a person's tests ask
// for the forms of a class for every box and row they check, and a walk of the set compared each form's
// class name, which made a set of many PIT-11 forms quadratic. The PIT-36/PIT-37 class answers by kind,
// which a form keeps as long as it exists, so its list is made by kind.
QList<TFormularzKogoData*> FormyKlasy(TZestawFormularzy* pZestaw, const QString& pKlasa) {
    using TFormy = QHash<QString, QList<TFormularzKogoData*>>;
    TGlobalSettings::TStructureData& wpis =
        pZestaw->GlobalSettings()->StructureData(&kRodzajFormKlas, pZestaw);
    // An empty entry means the map has not been built for the present tree. Later calls skip the
    // walk and only look up the class.
    if (!wpis.Data) {
        auto formy = std::make_shared<TFormy>();
        const QString skala = QStringLiteral("TPITSkala");
        for (int i = 0; i < pZestaw->FormCount(); ++i) {
            TFormularzKogoData* f = pZestaw->FormAt(i);
            const QString klasa = f->ClassName();
            (*formy)[klasa].append(f);
            // A scale form is listed under its own class name and also under "TPITSkala". The
            // comparison keeps a form whose class name already is "TPITSkala" from being listed
            // twice.
            if (klasa != skala && JestPITSkala(f)) (*formy)[skala].append(f);
        }
        wpis.Data = std::move(formy);
    }
    // The entry's type is erased, so this cast is right only while nothing else stores data under
    // the same key. An unknown class gives an empty list. The lookup takes the exact class name,
    // apart from the scale entry. The list is returned by value, so a caller's loop does not
    // depend on the stored entry.
    return static_cast<const TFormy*>(wpis.Data.get())->value(pKlasa);
}
} // namespace podatnicy_cpp

// The person's forms of the class in the set's order until one meets the test: a question about any form of
// a class stops there instead of collecting every form first, as it is asked for each of many PIT-11 rows.
template <class P> bool TCalcPodatnik::JakasForma(const QString& pKlasa, P pWarunek) {
    TZestawFormularzy* z = Zestaw();
    if (!z) return false;
    // Ownership is checked first, so the test runs only on the person's own forms. Passing false
    // leaves out the shared scale form of a joint settlement.
    for (TFormularzKogoData* f : podatnicy_cpp::FormyKlasy(z, pKlasa))
        if (NalezyDoOsoby(f, false) && pWarunek(f)) return true;
    return false;
}

// Appends the person's forms of a class to the list, or only tells whether one exists when the
// list is null. An empty pVersion accepts every version. With three PIT-11 forms in versions A, B,
// A and a request for A, a list receives the first and third, while a null list ends the search at
// the first. The list is not cleared beforehand.
bool TCalcPodatnik::Zbierz(const QString& pKlasa, QList<TFormNode*>* pCollection, const QString& pVersion) {
    bool found = false;
    // The return value of JakasForma is ignored on purpose: when collecting, the callback returns
    // false to keep the search going, so only "found" carries the answer.
    JakasForma(pKlasa, [&](TFormularzKogoData* f) {
        if (!pVersion.isEmpty() && f->GetVersion() != pVersion) return false;
        found = Dodaj(pCollection, f);
        return !pCollection;
    });
    return found;
}

// Returns the first PIT-36 or PIT-37 in the set's order that meets the condition. In a joint
// settlement the other person's form qualifies too, so both aggregates can return the same form.
// Null means there is none, or no set.
TFormularzKogoData* TCalcPodatnik::PierwszySkala(bool (*pWarunek)(TFormularzKogoData*)) {
    TZestawFormularzy* z = Zestaw();
    if (!z) return nullptr;
    for (TFormularzKogoData* f : podatnicy_cpp::FormyKlasy(z, QStringLiteral("TPITSkala")))
        if (pWarunek(f) && NalezyDoOsoby(f, true)) return f;
    return nullptr;
}

TFormNode* TCalcPodatnik::PITSkala() {
    return PierwszySkala(&JestSkala);
}
TFormularzKogoData* TCalcPodatnik::GetPIT36Istnieje() {
    return PierwszySkala(&JestPIT36);
}
TFormularzKogoData* TCalcPodatnik::GetPIT37Istnieje() {
    return PierwszySkala(&JestPIT37);
}

// Looks only for a form registered for this person; null when there is no form or no set.
TFormularzKogoData* TCalcPodatnik::PIT28() {
    TZestawFormularzy* z = Zestaw();
    return z ? z->FindFormKogo(QStringLiteral("TPIT28"), FKogoDane) : nullptr;
}

TFormularzKogoData* TCalcPodatnik::PIT36L() {
    TZestawFormularzy* z = Zestaw();
    return z ? z->FindFormKogo(QStringLiteral("TPIT36L"), FKogoDane) : nullptr;
}

// With a list it collects all matching forms, without one it stops at the first. An empty version
// matches any.
bool TCalcPodatnik::PIT11Exists(QList<TFormNode*>* pCollection, const QString& Version) {
    return Zbierz(QStringLiteral("TPIT11"), pCollection, Version);
}

// Narrower than PIT11Exists: only a PIT-11 marked as simplified counts.
bool TCalcPodatnik::PIT11Istnieje() {
    return JakasForma(QStringLiteral("TPIT11"), &ZakresUproszczony);
}

bool TCalcPodatnik::PIT8CExists(QList<TFormNode*>* pCollection, const QString& Version) {
    return Zbierz(QStringLiteral("TPIT8C"), pCollection, Version);
}

bool TCalcPodatnik::PIT38Exists(QList<TFormNode*>* pCollection) {
    return Zbierz(QStringLiteral("TPIT38"), pCollection);
}

bool TCalcPodatnik::PIT40A11AExists(QList<TFormNode*>* pCollection) {
    return Zbierz(QStringLiteral("TPIT40A11A"), pCollection);
}

// Passing false asks for a form where the PIT-11A title is struck out and PIT-40A still stands. A
// form with both titles struck, or neither, counts here as neither kind, though PIT40A11AExists
// still finds it.
bool TCalcPodatnik::PIT40AIstnieje() {
    return JakasForma(QStringLiteral("TPIT40A11A"), [](TFormNode* f) { return ZeSkresleniem(f, false); });
}

// The opposite case: PIT-40A is struck out, so the form serves as a PIT-11A.
bool TCalcPodatnik::PIT11AIstnieje() {
    return JakasForma(QStringLiteral("TPIT40A11A"), [](TFormNode* f) { return ZeSkresleniem(f, true); });
}

bool TCalcPodatnik::PITOPExists(QList<TFormNode*>* pCollection) {
    return Zbierz(QStringLiteral("TPITOP"), pCollection);
}

bool TCalcPodatnik::PITRGlownyExists(QList<TFormNode*>* pCollection) {
    return Zbierz(QStringLiteral("TPITR"), pCollection);
}

bool TCalcPodatnik::PITRGlownyIstnieje() {
    return JakasForma(QStringLiteral("TPITR"), &ZakresUproszczony);
}

// Finds only PIT-R forms attached to the person's PIT-11 forms, not those standing in the set on
// their own. The result of PIT11Exists can be ignored because an empty list simply leaves found
// false.
bool TCalcPodatnik::PITRZalacznikExists(QList<TFormNode*>* pCollection) {
    QList<TFormNode*> pit11;
    PIT11Exists(&pit11);
    bool found = false;
    for (TFormNode* f : pit11)
        for (TFormNode* r : ZalaczonePITR(f)) {
            found = Dodaj(pCollection, r);
            if (!pCollection) return true;
        }
    return found;
}

// Collects every attached PIT-R first and then looks for one marked as simplified.
bool TCalcPodatnik::PITRZalaczIstnieje() {
    QList<TFormNode*> l;
    PITRZalacznikExists(&l);
    return JakisUproszczony(l);
}

// Finds both standalone and attached PIT-R forms in one walk, which keeps them in the set's order.
// A PIT-11 with two attached forms followed by a standalone PIT-R gives the two attached ones
// first. Calling the two separate queries in turn would group them by kind instead.
bool TCalcPodatnik::PITRGlownyZalacznikExists(QList<TFormNode*>* pCollection) {
    TZestawFormularzy* z = Zestaw();
    bool found = false;
    for (int i = 0; z && i < z->FormCount(); ++i) {
        TFormularzKogoData* f = z->FormAt(i);
        if (f->GetKogoDane() != FKogoDane) continue;
        QList<TFormNode*> trafione;
        if (MaKlase(f, QStringLiteral("TPITR")))
            trafione = {f};
        else if (MaKlase(f, QStringLiteral("TPIT11")))
            trafione = ZalaczonePITR(f);
        for (TFormNode* r : trafione) {
            found = Dodaj(pCollection, r);
            if (!pCollection) return true;
        }
    }
    return found;
}

// True if the person has a PIT-40A, a PIT-11A, or a simplified PIT-11 or standalone PIT-R. Failing
// that, any PIT-11 will do as long as the scholarship total is not zero. Attached PIT-R forms play
// no part.
bool TCalcPodatnik::Check1() {
    if (PIT40AIstnieje() || PIT11AIstnieje() || PIT11Istnieje() || PITRGlownyIstnieje()) return true;
    return PIT11Exists() && LacznaKwWyplStypendiumArt21Ust1Pkt40b->GetValue() != Currency();
}

// ---------------------------------------------------------------- whole-set predicates

bool TCalcPodatnik::TylkoFormy(const QStringList& pKlasy) {
    // True when every form belonging to the person is of a listed class, and so also when there
    // are no forms or no set. Forms of the other person are skipped, but the scale form of a joint
    // settlement counts for both.
    TZestawFormularzy* z = Zestaw();
    for (int i = 0; z && i < z->FormCount(); ++i) {
        TFormularzKogoData* f = z->FormAt(i);
        if (!NalezyDoOsoby(f, true)) continue;
        bool listed = false;
        for (const QString& k : pKlasy)
            listed = listed || MaKlase(f, k);
        if (!listed) return false;
    }
    return true;
}

bool TCalcPodatnik::NoneFormsOr16_19_Only() {
    return TylkoFormy({QStringLiteral("TPIT16A")});
}

// For a person with one TPIT16A and one TPIT36L this is true, while NoneFormsOr16_19_Only is false
// because TPIT36L is not on its list.
bool TCalcPodatnik::NoneFormsOr16_19_36L_OP_Only() {
    return TylkoFormy({QStringLiteral("TPIT16A"), QStringLiteral("TPIT36L"), QStringLiteral("TPITOP")});
}

bool TCalcPodatnik::NoneFormsOr16_19_ZAP3_NIP7_Only() {
    return TylkoFormy({QStringLiteral("TPIT16A"), QStringLiteral("TZAP3"), QStringLiteral("TNIP7"),
                       QStringLiteral("TAPAP")});
}

// Unlike TylkoFormy, this checks the whole set, so the other person's forms can make it false.
// With an empty list of classes it is true only when there are no forms.
bool TCalcPodatnik::NoneFormsOrOnly(const QStringList& Forms) {
    TZestawFormularzy* z = Zestaw();
    for (int i = 0; z && i < z->FormCount(); ++i) {
        bool listed = false;
        for (const QString& k : Forms)
            listed = listed || MaKlase(z->FormAt(i), k);
        if (!listed) return false;
    }
    return true;
}

// Covers both persons' forms as well, and accepts a PIT-37 without its being listed. That is
// tested by kind through CzyPIT37(), so a PIT-36 still fails unless its class is in Forms.
bool TCalcPodatnik::NoneFormsOr37Only(const QStringList& Forms) {
    TZestawFormularzy* z = Zestaw();
    for (int i = 0; z && i < z->FormCount(); ++i) {
        TFormularzKogoData* f = z->FormAt(i);
        bool listed = JestPIT37(f);
        for (const QString& k : Forms)
            listed = listed || MaKlase(f, k);
        if (!listed) return false;
    }
    return true;
}

// ---------------------------------------------------------------- what the foundation asks

QList<TFormNode*> TCalcPodatnik::PolaBuforuDanychIdentyfikacyjnych() {
    // The list holds pointers to the live boxes, not copies of their values, so InitializeChilds
    // must have run.
    UPITClasses::TDaneIdentyfikacyjnePodatnika* d = DaneIdentyfikacyjne;
    QList<TFormNode*> out{d->NrIdent, d->DataUrodzenia, d->Nazwisko, d->PierwszeImie};
    for (TPFTekst* c : d->CzesciAdresu())
        out.append(c);
    // The office comes after the address parts, so its position depends on how many parts
    // CzesciAdresu() returns.
    out.append(UrzadSkarbowy);
    return out;
}

TFormNode* TCalcPodatnik::DaneIdentyfikacyjneOsoby() {
    return DaneIdentyfikacyjne;
}
TFormNode* TCalcPodatnik::UrzadSkarbowyOsoby() {
    return UrzadSkarbowy;
}

} // namespace Ex2022::uPodatnicy
