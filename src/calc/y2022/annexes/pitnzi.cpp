// The PIT/NZI annex: its tree, the EU country pair, the form number and the checks of the assets.

#include "calc/y2022/annexes/pitnzi.h"

#include "calc/framework/dictionary_module.h"
#include "calc/framework/form_registry.h"
#include "calc/framework/global_settings.h"
#include "calc/y2022/annexes/annexes_registration.h"
#include "calc/y2022/annexes/pitb.h"
#include "calc/y2022/formset/box_arithmetic.h"
#include "calc/y2022/formset/footer_line.h"
#include "calc/y2022/formset/identification_context.h"
#include "calc/y2022/formset/identification_data.h"
#include "calc/y2022/formset/place_boxes.h"

using Ex2022::Komunikat;

using Ex2022::UPITClasses::TDaneIdentyfikacyjneOsobyFizycznej;
using Ex2022::UPITClasses::TIdDaneDoStopk;
using Ex2022::UPITClasses::TRok_NowaAnaliza;

namespace pitnzi_cpp {

// A question counts as answered once one of its items is chosen; a null box counts as unanswered.
bool NziWybrano(TPFEnum* p) {
    return p && !p->IsEmptyItems();
}
// An EU country by code (pPoKodzie) or by name, compared upper-cased.
const TDMKraj* NziKrajUE(const QString& pTekst, bool pPoKodzie) {
    TDictionaryModule* m = GetDictionaryModule();
    // Null means either that no dictionary module is present or that the country is not among the
    // EU entries.
    return m ? PITB_WpisKraju(m->KrajeUE(), pTekst, pPoKodzie) : nullptr;
}
// Callers use the result without testing it, so the boxes calling this must sit inside a TPITNZI.
TPITNZI* NziZal(TFormNode* p) {
    return p->GetContextClass<TPITNZI>();
}

class TPITNZI_NrFormul : public TPFTekst {
public:
    using TPFTekst::TPFTekst;
    void DoCheckErrors() override {
        TPFTekst::DoCheckErrors();
        if (!GetIsCheckAllErrors()) return;
        // A missing number and a badly formed one are separate messages, and the format is tested
        // only when something was entered.
        if (GetEmpty())
            AddErr(errLow, Komunikat(QStringLiteral("Nie podano numeru formularza.")));
        else if (!PITNZI_NumerFormularzaPoprawny(GetValue()))
            AddErr(errMid,
                   Komunikat(QStringLiteral("Nieprawidłowy format danych - należy podać kolejny numer "
                                            "formularza w ogólnej liczbie wszystkich dołączonych przez "
                                            "podatnika formularzy, tj. XX/YY.")));
    }
};

// The code from the name, unless the form set is being converted.
class TPITNZI_KodKrajOkrWartRynkSklMajat : public TPFTekst {
public:
    using TPFTekst::TPFTekst;
    // Code and name fill each other: this box derives from the name, and TPITNZI_Kraj derives from
    // the code. Each leaves its value alone when the other box is empty, so entering either one is
    // enough.
    void DoCalculate() override {
        TPFTekst::DoCalculate();
        TPITNZI* z = NziZal(this);
        // During a conversion the stored code must stay as it is, so nothing is derived.
        if (GlobalSettings()->KonwersjaZestawu() || !NiePuste(z->PITNZI_Kraj)) return;
        // A name not found among the EU countries leaves the current code unchanged.
        if (const TDMKraj* k = NziKrajUE(z->PITNZI_Kraj->GetValue(), false)) SetValue(k->KodKraju);
    }
    TError* ValueNotEqualMessage() override { return nullptr; }
    void DoCheckErrors() override {
        TPFTekst::DoCheckErrors();
        TPITNZI* z = NziZal(this);
        const bool all = GetIsCheckAllErrors();
        // An empty code ends the check, so a missing code is not also reported as inconsistent
        // with the name.
        if (GetEmpty()) {
            if (all)
                AddErr(errLow,
                       Komunikat(QStringLiteral("Nie podano kodu kraju, w którym określona została wartość "
                                                "rynkowa składnika majątku.")));
            return;
        }
        // Trimmed and upper-cased, so " pl " is treated as "PL".
        const QString kod = GetValue().trimmed().toUpper();
        // Tested before the comparison with the name, so "PL" gets its own message in a full check
        // and never the one about inconsistent data.
        if (kod == QLatin1String("PL")) {
            if (all)
                AddErr(errMid,
                       Komunikat(QStringLiteral("Kod kraju, w którym określona została wartość rynkowa "
                                                "składnika majątku, nie może być \"PL\" - popraw dane.")));
        } else if (NiePuste(z->PITNZI_Kraj)) {
            // Runs in every check, but only when a name is present to compare with. A code that is
            // not in the EU list finds no entry and gets the same message as a code of another
            // country.
            const TDMKraj* k = NziKrajUE(kod, true);
            // Both names are upper-cased before comparing, so a difference in letter case alone is
            // no inconsistency.
            if (!k || k->NazwaKraju.toUpper() != z->PITNZI_Kraj->GetValue().trimmed().toUpper())
                AddErr(errMid,
                       Komunikat(QStringLiteral("Brak spójności danych kod kraju i nazwa kraju - popraw "
                                                "dane.")));
        }
    }
};

// The name from the code, unless the form set is being converted.
class TPITNZI_Kraj : public TPFTekst {
public:
    using TPFTekst::TPFTekst;
    void DoCalculate() override {
        TPFTekst::DoCalculate();
        TPITNZI* z = NziZal(this);
        // Mirror of the code box: no derivation during a conversion or while the code is empty.
        if (GlobalSettings()->KonwersjaZestawu() || !NiePuste(z->PITNZI_KodKrajOkrWartRynkSklMajat)) return;
        if (const TDMKraj* k = NziKrajUE(z->PITNZI_KodKrajOkrWartRynkSklMajat->GetValue(), true))
            SetValue(k->NazwaKraju);
    }
    TError* ValueNotEqualMessage() override { return nullptr; }
    void DoCheckErrors() override {
        TPFTekst::DoCheckErrors();
        // Just presence is checked here. A mismatch between name and code is reported on the code
        // box, so the user does not see it twice.
        if (GetEmpty() && GetIsCheckAllErrors())
            AddErr(errLow, Komunikat(QStringLiteral("Nie podano kraju.")));
    }
};

class TPITNZI_RodzSklMajatPrzenNaTerytRP : public TPFTekst {
public:
    using TPFTekst::TPFTekst;
};
class TPITNZI_WartRynkSklMajatArt30dg : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPITNZI_MetodPrzyjOkresl : public TPFTekst {
public:
    using TPFTekst::TPFTekst;
};
class TPITNZI_WartRynkOkrOrgPanstw_Tak : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
};
class TPITNZI_WartRynkOkrOrgPanstw_Nie : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
};
class TPITNZI_WartRynkPotwOrgPanstw_Tak : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
};
class TPITNZI_WartRynkPotwOrgPanstw_Nie : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
};
class TPITNZI_WartRynkOkrOrgPanstw : public TPITNZI_PytanieTakNie {
public:
    using TPITNZI_PytanieTakNie::TPITNZI_PytanieTakNie;

protected:
    // Tak and Nie have to be set here, since the checks of the asset read both items directly.
    void InitializeChilds() override {
        TPFEnum::InitializeChilds();
        Tak = AddEnum<TPITNZI_WartRynkOkrOrgPanstw_Tak>();
        Tak->SetCaption(QStringLiteral("Tak"));
        Nie = AddEnum<TPITNZI_WartRynkOkrOrgPanstw_Nie>();
        Nie->SetCaption(QStringLiteral("Nie"));
    }
};
class TPITNZI_WartRynkPotwOrgPanstw : public TPITNZI_PytanieTakNie {
public:
    using TPITNZI_PytanieTakNie::TPITNZI_PytanieTakNie;

protected:
    // Same construction as the question above, but with its own item classes, so the answers to
    // the two questions are of different types.
    void InitializeChilds() override {
        TPFEnum::InitializeChilds();
        Tak = AddEnum<TPITNZI_WartRynkPotwOrgPanstw_Tak>();
        Tak->SetCaption(QStringLiteral("Tak"));
        Nie = AddEnum<TPITNZI_WartRynkPotwOrgPanstw_Nie>();
        Nie->SetCaption(QStringLiteral("Nie"));
    }
};

bool NziCyfry(const QString& t) {
    return t.size() == 2 && t.at(0).isDigit() && t.at(1).isDigit();
}

} // namespace pitnzi_cpp

using namespace pitnzi_cpp;

// Accepts XX/YY with two digits on each side and the first number not above the second: "03/12"
// passes as 3 of 12, "12/03" fails on the order and "3/12" on the length.
bool PITNZI_NumerFormularzaPoprawny(const QString& pNumer) {
    // The length is tested first, which makes reading the character at index 2 valid for short or
    // empty text.
    if (pNumer.size() != 5 || pNumer.at(2) != u'/') return false;
    const QString a = pNumer.left(2), b = pNumer.mid(3);
    // The digit test comes before the conversion because toInt gives 0 for text that is not a
    // number, and the comparison would then work on a false value.
    if (!NziCyfry(a) || !NziCyfry(b)) return false;
    return a.toInt() <= b.toInt();
}

void TPITNZI_DaneDotSklMajat::InitializeChilds() {
    TFormNode::InitializeChilds();
    PITNZI_RodzSklMajatPrzenNaTerytRP = CreateObj<TPITNZI_RodzSklMajatPrzenNaTerytRP>(
        this,
        QStringLiteral("Rodzaj składnika majątku, przeniesionego na terytorium Rzeczypospolitej Polskiej"),
        true);
    PITNZI_WartRynkSklMajatArt30dg = CreateObj<TPITNZI_WartRynkSklMajatArt30dg>(
        this, QStringLiteral("Wartość rynkowa składnika majątku, o którym mowa w art. 30dg ustawy"), true);
    PITNZI_WartRynkOkrOrgPanstw = CreateObj<TPITNZI_WartRynkOkrOrgPanstw>(
        this, QStringLiteral("Wartość rynkowa została określona przez właściwy organ państwa"), true);
    PITNZI_MetodPrzyjOkresl = CreateObj<TPITNZI_MetodPrzyjOkresl>(
        this,
        QStringLiteral(
            "Jeśli wartość rynkową określił podatnik, należy wskazać metodę przyjętą dla określenia "
            "wartości rynkowej składnika majątku"),
        true);
    PITNZI_WartRynkPotwOrgPanstw = CreateObj<TPITNZI_WartRynkPotwOrgPanstw>(
        this, QStringLiteral("Wartość rynkowa została potwierdzona przez właściwy organ państwa"), true);
}

void TPITNZI_DaneDotSklMajat::DoCheckErrors() {
    TFormNode::DoCheckErrors();
    TPFTekst* rodzaj = PITNZI_RodzSklMajatPrzenNaTerytRP;
    TKwota2Nieujemna* wart = PITNZI_WartRynkSklMajatArt30dg;
    TPITNZI_PytanieTakNie* okr = PITNZI_WartRynkOkrOrgPanstw;
    TPFTekst* metoda = PITNZI_MetodPrzyjOkresl;
    TPITNZI_PytanieTakNie* potw = PITNZI_WartRynkPotwOrgPanstw;
    // A method given although a state authority set the value is a contradiction, so it is
    // reported in every check; the missing entries below wait for the full one.
    if (NiePuste(metoda) && okr->Tak->GetValue())
        metoda->AddErr(errMid,
                       Komunikat(QStringLiteral("Niepotrzebnie wskazano metodę przyjętą dla określenia "
                                                "wartości rynkowej składnika majątku - nie podaje się, jeśli "
                                                "wartość rynkowa została określona przez właściwy organ "
                                                "państwa.")));
    if (!GetIsCheckAllErrors()) return;
    // One flag per box, telling whether it is filled or answered. The rules below combine them so
    // that a box is demanded only if another one of the same asset is filled; an entirely empty
    // asset gives no message.
    const bool r = NiePuste(rodzaj), w = NiePuste(wart), o = NziWybrano(okr), m = NiePuste(metoda),
               p = NziWybrano(potw);
    // With just the market value entered, for example, w alone is true: the kind of asset and both
    // questions are reported, while the value and the method are not.
    if (!r && (w || o || m || p))
        rodzaj->AddErr(errLow,
                       Komunikat(QStringLiteral("Nie podano rodzaju składnika majątku, przeniesionego na "
                                                "terytorium Rzeczypospolitej Polskiej.")));
    if (!w && (r || o || m || p))
        wart->AddErr(errLow,
                     Komunikat(QStringLiteral("Nie podano wartości rynkowej składnika majątku, o którym "
                                              "mowa w art. 30dg ustawy.")));
    // An unanswered question has no chosen item to carry the message, so it is put on both
    // answers.
    if (!o && (r || w || m || p))
        for (TEnumItem* e : {okr->Tak, okr->Nie})
            e->AddErr(errLow,
                      Komunikat(QStringLiteral("Nie podano, czy wartość rynkowa została określona przez "
                                               "właściwy organ państwa.")));
    if (!p && (r || w || o || m))
        for (TEnumItem* e : {potw->Tak, potw->Nie})
            e->AddErr(errLow,
                      Komunikat(QStringLiteral("Nie podano, czy wartość rynkowa została potwierdzona przez "
                                               "właściwy organ państwa.")));
    // The method is required after the answer "Nie" and not merely because other boxes are filled.
    // Together with the first check this ties it to one case: the taxpayer set the value.
    if (!m && okr->Nie->GetValue())
        metoda->AddErr(errLow,
                       Komunikat(QStringLiteral("Nie wskazano metody przyjętej dla określenia wartości "
                                                "rynkowej składnika majątku.")));
}

void TPITNZI::InitializeChilds() {
    TZalacznikKogoData::InitializeChilds();
    SetCaption(QStringLiteral("PIT/NZI"));
    DaneIdentyfikacyjne = CreateObj<TDaneIdentyfikacyjneOsobyFizycznej>(
        this, GetKogoDane(), true, QStringLiteral("Dane identyfikacyjne"));
    // The person is identified by NIP here; PESEL is switched off.
    DaneIdentyfikacyjne->NrIdent->SetNIPEnabled(true);
    DaneIdentyfikacyjne->NrIdent->SetPESELEnabled(false);
    NrDokumentu = CreateObj<TPFTekst>(this, QStringLiteral("Nr dokumentu"), true);
    Rok = CreateObj<TRok_NowaAnaliza>(this, QStringLiteral("Rok"), true);
    PITNZI_NrFormul = CreateObj<TPITNZI_NrFormul>(this, QStringLiteral("Nr formularza"), true);
    // The code and name boxes look each other up through the annex when they calculate, not when
    // they are created, so it does no harm that the name does not exist yet.
    PITNZI_KodKrajOkrWartRynkSklMajat = CreateObj<TPITNZI_KodKrajOkrWartRynkSklMajat>(
        this, QStringLiteral("Kod kraju, w którym określona została wartość rynkowa składnika majątku"),
        true);
    PITNZI_Kraj = CreateObj<TPITNZI_Kraj>(this, QStringLiteral("Kraj"), true);
    // Iterates by reference to store the new blocks in the array. Each block checks its own five
    // boxes, independently of the others.
    for (TPITNZI_DaneDotSklMajat*& s : PITNZI_DaneDotSklMajat)
        s = CreateObj<TPITNZI_DaneDotSklMajat>(this, QStringLiteral("Dane dotyczące składnika majątku"),
                                               true);
    IdDaneDoStopk = CreateObj<TIdDaneDoStopk>(this);
}

TPITNZI* TRycoNZI::AddPITNZI() {
    auto* n = CreateObj<TPITNZI>(this, GetKogoDane(), QStringLiteral("PIT/NZI"), true);
    // The base overload takes the finished annex and puts it in the list; creating it with this
    // list as parent is a separate, earlier step.
    TFormulDataListKogoData::AddItem(n);
    n->InvalidateBranch();
    return n;
}

void RejestrujKlasyPITNZI() {
    RegisterFormClass<TPITNZI>(QStringLiteral("TPITNZI"));
}
