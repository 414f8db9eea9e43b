/*
 * Builds PIT-R as a set of month blocks with one total, and keeps the list of such forms. In a
 * month the tax-free amounts are deducted from the payment, and the total adds up the months'
 * results. A month's checks run from the block itself, because they compare several of its boxes
 * and depend on the scope chosen in the form. The version text travels in the attribute "wersja"
 * and is taken up both while the children are created and on an explicit load.
 */
#include "calc/y2022/info-pit36l/pitr.h"

#include "base/xml_attr.h"
#include "calc/framework/form_registry.h"
#include "calc/framework/global_settings.h"
#include "calc/y2022/formset/identification_context.h"
#include "calc/y2022/formset/identification_new.h"
#include "calc/y2022/info-pit36l/info_registration.h"
#include "calc/y2022/info-pit36l/pit11_common.h"

namespace Ex2022::uPITR {

namespace pitr_cpp {

using Ex2022::Komunikat;
using uPIT11::Pole;

class TKwWyplaconaKraj : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TKwWolnaArt21Ust1Pkt16LitBKraj : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TKwWolnaArt21Ust1Pkt17Kraj : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

// Finds its own month through the context class, so the same box type works in any month block.
class TKwPoOdliczKwWolnychKraj : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        auto* m = GetContextClass<TInforKwWyplMiesiacami>();
        if (!m) return;
        // A month with no entries stays blank, and the total then leaves it out.
        if (!uPIT11::JakiesWyp(
                {m->KwWyplaconaKraj, m->KwWolnaArt21Ust1Pkt16LitBKraj, m->KwWolnaArt21Ust1Pkt17Kraj})) {
            SetEmpty(true);
            return;
        }
        const Currency wolne = WartoscNiePustego(m->KwWolnaArt21Ust1Pkt16LitBKraj) +
                               WartoscNiePustego(m->KwWolnaArt21Ust1Pkt17Kraj);
        const Currency wyplata = WartoscNiePustego(m->KwWyplaconaKraj);
        // Compares before subtracting, so the difference never goes below zero. A payment of 500
        // with 100 and 50 free gives 350; with 300 and 250 free it gives 0.
        SetValue(wolne > wyplata ? Currency() : wyplata - wolne);
    }
};

class TRazemKwPoOdliczKwWolnychKraj : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        // The total has to be a direct child of the form, unlike the month boxes, which search
        // upwards for their block.
        auto* f = dynamic_cast<TPITR*>(Parent());
        if (!f) return;
        // Starts without a value, so the total stays empty until some month has a result; a month
        // with a result of 0 is enough to make it 0. Results of 350 and 200 give 550.
        std::optional<Currency> s;
        for (TInforKwWyplMiesiacami* m : f->Miesiac)
            if (m && NiePuste(m->KwPoOdliczKwWolnychKraj))
                s = s.value_or(Currency()) + m->KwPoOdliczKwWolnychKraj->GetValue();
        if (s)
            SetValue(*s);
        else
            SetEmpty(true);
    }
};

// The version text of a stored PIT-R; an element without one keeps the form's own.
void WersjaZElementu(const pugi::xml_node& pNode, QString& pWersja) {
    const QString w = XmlAttr(pNode, "wersja");
    if (!w.isEmpty()) pWersja = w;
}

} // namespace pitr_cpp

using namespace pitr_cpp;

void TInforKwWyplMiesiacami::InitializeChilds() {
    TFormNode::InitializeChilds();
    KwWyplaconaKraj = Pole<TKwWyplaconaKraj>(this, QStringLiteral("Kwota wypłacona"));
    KwWolnaArt21Ust1Pkt16LitBKraj = Pole<TKwWolnaArt21Ust1Pkt16LitBKraj>(
        this, QStringLiteral(
                  "Kwota wolna od podatku dochodowego na podstawie art. 21 ust. 1 pkt 16 lit. b ustawy"));
    KwWolnaArt21Ust1Pkt17Kraj = Pole<TKwWolnaArt21Ust1Pkt17Kraj>(
        this, QStringLiteral("Kwota wolna od podatku dochodowego na podstawie art. 21 ust. 1 pkt 17 ustawy"));
    KwPoOdliczKwWolnychKraj =
        Pole<TKwPoOdliczKwWolnychKraj>(this, QStringLiteral("Kwota po odliczeniu kwot wolnych od podatku"));
}

// Checks the month as a whole but attaches the errors to single boxes, so a message appears at an
// amount the user can correct.
void TInforKwWyplMiesiacami::DoCheckErrors() {
    TFormNode::DoCheckErrors();
    auto* f = GetContextClass<TPITR>();
    // Everything below applies only while the simplified scope is ticked; in the other case the
    // month raises none of these errors.
    if (!f || !f->Zakres || !f->Zakres->Uproszczony->GetValue()) return;
    TKwota2Nieujemna *wyplata = KwWyplaconaKraj, *lit16 = KwWolnaArt21Ust1Pkt16LitBKraj,
                     *pkt17 = KwWolnaArt21Ust1Pkt17Kraj;
    const bool wolne = NiePuste(lit16) || NiePuste(pkt17);
    // The tax-free amounts are judged by their sum: 300 and 250 are each below a payment of 500,
    // yet together they exceed it. The message goes to the first of the two boxes that is filled.
    if (wolne && NiePuste(wyplata) &&
        WartoscNiePustego(lit16) + WartoscNiePustego(pkt17) > WartoscNiePustego(wyplata))
        (NiePuste(lit16) ? lit16 : pkt17)
            ->AddErr(Komunikat(TUserMsgWeight::High, false,
                               QStringLiteral(
                                   "Suma kwot wolnych od podatku z poz. %s i poz. %s nie może przekroczyć "
                                   "kwoty wypłaconej z poz. %s.")),
                     {lit16->NumerPola(), pkt17->NumerPola(), wyplata->NumerPola()});
    // Compared with this month's amount alone, so unused room in one month does not help another.
    const Currency limit = GlobalSettings()->LimitPodatkowy(34, 2022);
    if (NiePuste(pkt17) && pkt17->GetValue() > limit)
        pkt17->AddErr(
            Komunikat(TUserMsgWeight::High, false,
                      QStringLiteral("Kwota wolna od podatku dochodowego na podstawie art. 21 ust. 1 pkt 17 "
                                     "ustawy przekracza miesięczny limit zwolnienia w wysokości %f zł.")),
            {QVariant::fromValue(limit)});
    // Takes over where the sum check above cannot run, since that one needs a payment to compare
    // with.
    if (wolne && !NiePuste(wyplata))
        wyplata->AddErr(Komunikat(TUserMsgWeight::Low, true, QStringLiteral("Nie podano kwoty wypłaconej.")));
}

TPITR::TPITR(TFormNode* AParent, TKogoDane AKogoDane, const QString& ACaption, bool AEnable,
             pugi::xml_node_struct* pNode)
    : TFormularzKogoData(AParent, AKogoDane, ACaption, AEnable, pNode) {}

void TPITR::InitializeChilds() {
    TFormularzKogoData::InitializeChilds();
    SetCaption(QStringLiteral("PIT-R"));
    FVersion = QStringLiteral("20");
    Zakres = Pole<TZakresPIT>(this);
    Rok = Pole<UPITClassesNew::TRokPodatkowy>(this, QStringLiteral("Rok"));
    NazwaOpisPlatnika = Pole<UPITClassesNew::TNazwaOpisPlatnika>(
        this, QStringLiteral("Dane skrótowe (opis) płatnika (np. nazwa pełna, REGON)"));
    DaneIdentOsFiz = Pole<UPITClassesNew::TDaneIdentOsFiz>(this);
    // The loop variable is a reference to the array slot; by value, the new blocks would never
    // reach Miesiac.
    for (TInforKwWyplMiesiacami*& m : Miesiac)
        m = Pole<TInforKwWyplMiesiacami>(this);
    RazemKwPoOdliczKwWolnychKraj = Pole<TRazemKwPoOdliczKwWolnychKraj>(this, QStringLiteral("Razem"));
    // Sets the default scope, and the checks in the month blocks depend on it.
    Zakres->Uproszczony->Check();
    // Comes after the default "20" is set, so a version in the element wins and an element without
    // one changes nothing.
    if (const pugi::xml_node el = WezelXML()) WersjaZElementu(el, FVersion);
}

// The offset passed by the caller is ignored; the one handed to the base is worked out from the
// node itself. The version is taken over before the children load.
void TPITR::LoadFromNode(const pugi::xml_node& pNode, int) {
    WersjaZElementu(pNode, FVersion);
    TFormularzKogoData::LoadFromNode(pNode, LoadedChildOffset(pNode));
}

// The current version is written on each save, so a reloaded form does not fall back to the
// default.
pugi::xml_node TPITR::CreateNode(pugi::xml_node& pParent) {
    pugi::xml_node el = TFormularzKogoData::CreateNode(pParent);
    el.append_attribute("wersja") = FVersion.toUtf8().constData();
    return el;
}

// Lets code that knows only the general list interface add a form of the right type.
TFormNode* TRycoR::AddItem() {
    return AddPITR();
}

TPITR* TRycoR::AddPITR() {
    auto* f = TFormNode::CreateObj<TPITR>(this, GetKogoDane(), QStringLiteral("PIT/R"), true, nullptr);
    // The qualified name selects the base function that takes the item. The override above takes
    // no argument and calls this method in turn.
    TFormulDataList::AddItem(f);
    f->InvalidateBranch();
    return f;
}

// An index outside the list gives null: with two forms, 0 and 1 are valid and 2 is not. The static
// cast relies on the list holding nothing but TPITR items, which is what AddPITR puts in.
TPITR* TRycoR::PITR(int pIndex) const {
    return pIndex >= 0 && pIndex < GetCountWithoutCalcInvok() ? static_cast<TPITR*>(GetItem(pIndex))
                                                              : nullptr;
}

} // namespace Ex2022::uPITR

// The registry learns of TPITR only when this function is called; nothing here runs by itself at
// start-up.
void RejestrujKlasyPITR() {
    RegisterFormClass<Ex2022::uPITR::TPITR>(QStringLiteral("TPITR"));
}
