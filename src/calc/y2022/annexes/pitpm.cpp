// The PIT/PM annex: its tree, the country pair of an asset, the count of annexes and the checks.

#include "calc/y2022/annexes/pitpm.h"

#include "calc/framework/clock.h"
#include "calc/framework/dictionary_module.h"
#include "calc/framework/form_registry.h"
#include "calc/y2022/annexes/annex_list_count.h"
#include "calc/y2022/annexes/annexes_registration.h"
#include "calc/y2022/annexes/pitb.h"
#include "calc/y2022/annexes/pitb_context.h"
#include "calc/y2022/formset/box_arithmetic.h"
#include "calc/y2022/formset/filing_purpose.h"
#include "calc/y2022/formset/footer_line.h"
#include "calc/y2022/formset/identification_context.h"
#include "calc/y2022/formset/identification_data.h"
#include "calc/y2022/formset/place_boxes.h"

using Ex2022::Komunikat;

using Ex2022::UPITClasses::TCustomCelZlozeniaFormularza;
using Ex2022::UPITClasses::TDaneIdentyfikacyjneOsobyFizycznej;
using Ex2022::UPITClasses::TIdDaneDoStopk;
using Ex2022::UPITClasses::TRok_NowaAnaliza;

namespace pitpm_cpp {

// The country of a code in the dictionary of countries, compared upper-cased.
const TDMKraj* PmKrajKodu(const QString& pKod) {
    // Without a dictionary module the result is null, so both users in this document test the
    // pointer before reading the country from it.
    TDictionaryModule* m = GetDictionaryModule();
    return m ? PITB_WpisKraju(m->KrajeWydaniaISOMf(), pKod, true) : nullptr;
}
// Climbs from a box to the asset section around it, which is how the country box and the code box
// reach each other. Both use the result without a null test, so they must stand inside a
// TPITPM_SkladnikMajatku.
TPITPM_SkladnikMajatku* PmSekcja(TFormNode* p) {
    return p->GetContextClass<TPITPM_SkladnikMajatku>();
}

class TPITPM_LacznLiczbaSkladPITPM : public TLiczbaZalacznikowListy {
public:
    // Passes the annex name to the base class here, so CreateObj can build this box from the same
    // parent, caption and enabled flag as its neighbours.
    TPITPM_LacznLiczbaSkladPITPM(TFormNode* AParent, const QString& ACaption, bool AEnabled)
        : TLiczbaZalacznikowListy(AParent, ACaption, AEnabled, QStringLiteral("PIT/PM")) {}
};

// The country name from the code box.
class TPITPM_KrajPrzeniesSkladMajatk : public TPFTekst {
public:
    using TPFTekst::TPFTekst;
    // Runs the base calculation first, then overwrites its result when the code box is filled and
    // the dictionary knows the code. With an empty or unknown code SetValue is not reached, and
    // whatever the base calculation left stays in the box.
    void DoCalculate() override {
        TPFTekst::DoCalculate();
        TPITPM_SkladnikMajatku* s = PmSekcja(this);
        if (NiePuste(s->PITPM_KodKraju))
            if (const TDMKraj* k = PmKrajKodu(s->PITPM_KodKraju->GetValue())) SetValue(k->NazwaKraju);
    }
    // Returns null, so this box supplies no message of its own for a value that differs from the
    // calculated one. The section's DoCheckErrors judges the pair of name and code instead.
    TError* ValueNotEqualMessage() override { return nullptr; }
};
// The country code from the name box.
class TPITPM_KodKraju : public TPFTekst {
public:
    using TPFTekst::TPFTekst;
    // The reverse of the name box: here the name is looked up and the code is written. The two
    // boxes read each other, so a change to one lookup has to keep the other direction consistent
    // with it.
    void DoCalculate() override {
        TPFTekst::DoCalculate();
        TPITPM_SkladnikMajatku* s = PmSekcja(this);
        if (NiePuste(s->PITPM_KrajPrzeniesSkladMajatk))
            if (const auto k = PITB_ZnajdzKraj(s->PITPM_KrajPrzeniesSkladMajatk->GetValue()))
                SetValue(k->Kod);
    }
    // Null for the same reason as in the name box: disagreement is reported once, by the section,
    // on the code box.
    TError* ValueNotEqualMessage() override { return nullptr; }
};

// Each use defines a class that differs from its base by type alone and inherits the constructors.
// The macro is undefined after its last use, so the name does not leak into the code below.
#define PITPM_POLE(Klasa, Baza)                                                                              \
    class Klasa : public Baza {                                                                              \
    public:                                                                                                  \
        using Baza::Baza;                                                                                    \
    };
PITPM_POLE(TPITPM_RodzSkladMajatkTymczPozaRP, TPFTekst)
PITPM_POLE(TPITPM_DataPrzeniesSkladMajatkPozaRP, TPFData)
PITPM_POLE(TPITPM_WartRynkSkladMajatkPozaRP, TKwota2Nieujemna)
PITPM_POLE(TPITPM_DataPrzeniesSkladMajatkNaTerRP, TPFData)
PITPM_POLE(TPITPM_PrzewidTermPrzenNaTerRP, TPFData)
#undef PITPM_POLE

int PmDzien(TPFData* p) {
    // The cast keeps the whole part of the date value, so DoCheckErrors compares days as integers.
    return static_cast<int>(p->GetValue());
}

} // namespace pitpm_cpp

using namespace pitpm_cpp;

void TPITPM_SkladnikMajatku::InitializeChilds() {
    // Forgets the cached purpose box before the children are built, so a section initialised again
    // searches for it anew instead of keeping a pointer found earlier.
    FCustomCelZlozeniaFormularza = nullptr;
    TFormNode::InitializeChilds();
    // The boxes take this section as their parent, which is what lets PmSekcja find the section
    // from inside a box.
    PITPM_KrajPrzeniesSkladMajatk = CreateObj<TPITPM_KrajPrzeniesSkladMajatk>(
        this,
        QStringLiteral(
            "Kraj, na terytorium którego przeniesiony został składnik majątku, o którym mowa w art. "
            "30dc ust. 1 ustawy"),
        true);
    PITPM_KodKraju = CreateObj<TPITPM_KodKraju>(this, QStringLiteral("Kod kraju"), true);
    PITPM_RodzSkladMajatkTymczPozaRP = CreateObj<TPITPM_RodzSkladMajatkTymczPozaRP>(
        this,
        QStringLiteral("Rodzaj składnika majątku, tymczasowo przeniesionego poza terytorium Rzeczypospolitej "
                       "Polskiej"),
        true);
    PITPM_DataPrzeniesSkladMajatkPozaRP = CreateObj<TPITPM_DataPrzeniesSkladMajatkPozaRP>(
        this,
        QStringLiteral("Data przeniesienia składnika majątku poza terytorium Rzeczypospolitej Polskiej"),
        true);
    PITPM_WartRynkSkladMajatkPozaRP = CreateObj<TPITPM_WartRynkSkladMajatkPozaRP>(
        this,
        QStringLiteral("Wartość rynkowa składnika majątku tymczasowo przeniesionego poza terytorium "
                       "Rzeczypospolitej Polskiej"),
        true);
    PITPM_DataPrzeniesSkladMajatkNaTerRP = CreateObj<TPITPM_DataPrzeniesSkladMajatkNaTerRP>(
        this,
        QStringLiteral("Data przeniesienia składnika majątku z powrotem na terytorium Rzeczypospolitej "
                       "Polskiej"),
        true);
    PITPM_PrzewidTermPrzenNaTerRP = CreateObj<TPITPM_PrzewidTermPrzenNaTerRP>(
        this,
        QStringLiteral("Przewidywany termin przeniesienia z powrotem na terytorium Rzeczypospolitej Polskiej "
                       "składnika majątku, jeżeli do dnia złożenia zeznania składnik ten pozostaje poza "
                       "terytorium Rzeczypospolitej Polskiej"),
        true);
}

// Checks the seven boxes as one group. Missing boxes and wrong date orders are reported only in a
// full check; a code that disagrees with the name, the code PL and the name Polska are reported in
// either mode.
void TPITPM_SkladnikMajatku::DoCheckErrors() {
    TFormNode::DoCheckErrors();
    const bool all = GetIsCheckAllErrors();
    TPFTekst* kraj = PITPM_KrajPrzeniesSkladMajatk;
    TPFTekst* kod = PITPM_KodKraju;
    TPFTekst* rodzaj = PITPM_RodzSkladMajatkTymczPozaRP;
    TPFData* wyw = PITPM_DataPrzeniesSkladMajatkPozaRP;
    TKwota2Nieujemna* wart = PITPM_WartRynkSkladMajatkPozaRP;
    TPFData* pow = PITPM_DataPrzeniesSkladMajatkNaTerRP;
    TPFData* term = PITPM_PrzewidTermPrzenNaTerRP;
    const QList<TFormNode*> pola{kraj, kod, rodzaj, wyw, wart, pow, term};
    // True when some box other than pBez is filled. A box is missing only in relation to the
    // others, so a wholly empty section, such as an unused asset slot, reports nothing.
    auto inne = [&](TFormNode* pBez) {
        for (TFormNode* p : pola)
            if (p != pBez && NiePuste(p)) return true;
        return false;
    };
    // The five boxes that describe the asset and its departure. Once one of them is filled, either
    // the return date or the planned date has to be there; the finding hangs on the return date
    // for both.
    const bool piec = NiePuste(kraj) || NiePuste(kod) || NiePuste(rodzaj) || NiePuste(wyw) || NiePuste(wart);
    if (all && piec && !NiePuste(pow) && !NiePuste(term))
        pow->AddErr(errLow, Komunikat(QStringLiteral(
                                "Nie podano daty przeniesienia składnika majątku z powrotem na terytorium "
                                "Rzeczypospolitej Polskiej lub przewidywanego terminu przeniesienia z "
                                "powrotem na terytorium Rzeczypospolitej Polskiej składnika majątku, "
                                "jeżeli do dnia złożenia zeznania składnik ten pozostaje poza "
                                "terytorium Rzeczypospolitej Polskiej.")));
    // The return date and the planned date exclude each other: an asset is either back or still
    // expected.
    if (all && NiePuste(pow) && NiePuste(term))
        pow->AddErr(errLow,
                    Komunikat(QStringLiteral("Jednocześnie podano datę przeniesienia i przewidywany termin "
                                             "przeniesienia składnika majątku z powrotem na terytorium "
                                             "Rzeczypospolitej Polskiej.")));
    // The comparison is strict. An asset moved out on 10 May and back on 10 May passes; back on 9
    // May is reported.
    if (all && NiePuste(pow) && NiePuste(wyw) && PmDzien(wyw) > PmDzien(pow))
        pow->AddErr(errLow, Komunikat(QStringLiteral(
                                "Data przeniesienia składnika majątku z powrotem na terytorium "
                                "Rzeczypospolitej Polskiej jest wcześniejsza od daty przeniesienia "
                                "składnika majątku poza terytorium Rzeczypospolitej Polskiej.")));
    if (all && !NiePuste(wyw) && inne(wyw))
        wyw->AddErr(errLow, Komunikat(QStringLiteral("Nie podano daty przeniesienia składnika majątku poza "
                                                     "terytorium Rzeczypospolitej Polskiej.")));
    // The same set as inne(kod), written out: every box of the section except the code. A code
    // standing alone therefore leaves it false.
    const bool dane = NiePuste(kraj) || NiePuste(rodzaj) || NiePuste(wyw) || NiePuste(wart) ||
                      NiePuste(pow) || NiePuste(term);
    if (dane && NiePuste(kod) && NiePuste(kraj)) {
        // An unknown code gives null and counts as a mismatch, just like a code of another
        // country. The typed name is trimmed and upper-cased before comparing, so outer spaces and
        // letter case do not cause a finding.
        const TDMKraj* k = PmKrajKodu(kod->GetValue());
        if (!k || k->NazwaKraju.toUpper() != kraj->GetValue().trimmed().toUpper())
            kod->AddErr(errMid, Komunikat(QStringLiteral(
                                    "Brak spójności danych kod kraju i nazwa kraju - popraw dane.")));
    }
    if (all && dane && !NiePuste(kod))
        kod->AddErr(errLow, Komunikat(QStringLiteral("Nie podano kodu kraju.")));
    // Trimming and upper-casing catch " pl " as well. This does not depend on the name box, so a
    // lone PL is reported too.
    if (NiePuste(kod) && kod->GetValue().trimmed().toUpper() == QLatin1String("PL"))
        kod->AddErr(errMid,
                    Komunikat(QStringLiteral("Wpisano \"PL\" a pole jest na kod kraju z zagranicy - popraw "
                                             "wprowadzone dane.")));
    if (all && !NiePuste(kraj) && inne(kraj))
        kraj->AddErr(errLow,
                     Komunikat(QStringLiteral("Nie podano kraju, na terytorium którego przeniesiony został "
                                              "składnik majątku, o którym mowa w art. 30dc ust. 1 ustawy.")));
    // The counterpart of the PL test for the name box; it also works when the code is empty.
    if (NiePuste(kraj) && kraj->GetValue().trimmed().toUpper() == QStringLiteral("POLSKA"))
        kraj->AddErr(errMid,
                     Komunikat(QStringLiteral("Wpisano \"Polska\" a pole jest na nazwę kraju z zagranicy - "
                                              "popraw wprowadzone dane.")));
    if (all && !NiePuste(rodzaj) && inne(rodzaj))
        rodzaj->AddErr(
            errLow, Komunikat(QStringLiteral("Nie podano rodzaju składnika majątku, tymczasowo "
                                             "przeniesionego poza terytorium Rzeczypospolitej Polskiej.")));
    if (all && !NiePuste(wart) && inne(wart))
        wart->AddErr(errLow,
                     Komunikat(QStringLiteral("Nie podano wartości rynkowej składnika majątku tymczasowo "
                                              "przeniesionego poza terytorium Rzeczypospolitej Polskiej.")));
    // Everything below concerns the planned date and belongs to the full check. A check on another
    // box has to stand above this return, or it would be skipped whenever the planned date is
    // empty.
    if (!all || !NiePuste(term)) return;
    if (NiePuste(wyw) && PmDzien(wyw) > PmDzien(term)) {
        term->AddErr(errLow,
                     Komunikat(QStringLiteral("Przewidywany termin przeniesienia z powrotem na terytorium "
                                              "Rzeczypospolitej Polskiej składnika majątku jest wcześniejszy "
                                              "od daty przeniesienia składnika majątku poza terytorium "
                                              "Rzeczypospolitej Polskiej.")));
        // Stops here so that a planned date already reported as earlier than the departure does
        // not get the past-date finding as well.
        return;
    }
    // The search starts from the return that holds this annex and its result is kept for later
    // checks. A null result is not remembered as such, so the next check searches again.
    if (!FCustomCelZlozeniaFormularza)
        FCustomCelZlozeniaFormularza = TCustomCelZlozeniaFormularza::FindCelZlozenia(PITBZeznanie(this));
    TCustomCelZlozeniaFormularza* cel = FCustomCelZlozeniaFormularza;
    // Applies only when the purpose box exists and its ZlozenieZeznania is set. Today itself
    // passes, yesterday is reported, so the outcome can change from one day to the next with the
    // same data.
    if (cel && cel->ZlozenieZeznania->GetValue() && term->GetDate() < RycoToday())
        term->AddErr(
            errLow, Komunikat(QStringLiteral("Wpisano przewidywany termin przeniesienia wcześniejszy od daty "
                                             "dzisiejszej.")));
}

void TPITPM::InitializeChilds() {
    TZalacznikKogoData::InitializeChilds();
    SetCaption(QStringLiteral("PIT/PM"));
    DaneIdentyfikacyjne = CreateObj<TDaneIdentyfikacyjneOsobyFizycznej>(
        this, GetKogoDane(), true, QStringLiteral("Dane identyfikacyjne"));
    // These settings reach through DaneIdentyfikacyjne, so they must follow its creation. They
    // leave NIP as the enabled identifier and switch off PESEL together with its strike-out box.
    DaneIdentyfikacyjne->NrIdent->SkresleniePESEL->SetEnabled(false);
    DaneIdentyfikacyjne->NrIdent->SetNIPEnabled(true);
    DaneIdentyfikacyjne->NrIdent->SetPESELEnabled(false);
    NrDokumentu = CreateObj<TPFTekst>(this, QStringLiteral("Nr dokumentu"), true);
    Rok = CreateObj<TRok_NowaAnaliza>(this, QStringLiteral("Rok"), true);
    PITPM_LacznLiczbaSkladPITPM = CreateObj<TPITPM_LacznLiczbaSkladPITPM>(
        this, QStringLiteral("Łączna liczba składanych załączników PIT/PM"), true);
    // The loop variable is a reference to the array slot. With a plain pointer the new sections
    // would not be stored and the array would stay null.
    for (TPITPM_SkladnikMajatku*& s : PITPM_SkladnikMajatku)
        s = CreateObj<TPITPM_SkladnikMajatku>(this, QStringLiteral("Składnik majątku"), true);
    IdDaneDoStopk = CreateObj<TIdDaneDoStopk>(this);
}

// Creates the annex under this list with the list's own person data. The qualified AddItem with an
// argument is the base version; the one without arguments calls back into this method.
TPITPM* TRycoPM::AddPITPM() {
    auto* p = CreateObj<TPITPM>(this, GetKogoDane(), QStringLiteral("PIT/PM"), true);
    TFormulDataListKogoData::AddItem(p);
    // Comes after the annex has joined the list, so the invalidation covers an annex that already
    // has its place there.
    p->InvalidateBranch();
    return p;
}

void RejestrujKlasyPITPM() {
    RegisterFormClass<TPITPM>(QStringLiteral("TPITPM"));
}
