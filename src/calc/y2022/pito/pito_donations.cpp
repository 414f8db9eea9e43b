/*
 * Carries donation amounts from the donee sections of a PIT/O into the donation rows of part B. A
 * donee section holds one amount per person, split into parts by kind of donation, and the amount
 * totals its parts. On annex no. 1 a row's entry box gathers the parts of its kind for its person
 * from the annexes on the main return's list, and the row then takes that entry as far as the
 * person's caps allow. The position number, 1 to 8, links the stages: it selects the table row,
 * the entry class, the caption and the part, so renumbering a position touches all four.
 */
#include "calc/y2022/pito/pito_donations.h"

#include "calc/framework/global_settings.h"
#include "calc/y2022/formset/identification_context.h"
#include "calc/y2022/formset/shared_routines.h"
#include "calc/y2022/pit36-37/pit_skala.h"
#include "calc/y2022/pit36-37/skala_kind.h"
#include "calc/y2022/pito/pito.h"
#include "calc/y2022/pito/pito_deductions.h"
#include "calc/y2022/pito/pito_parts.h"

#include <optional>

namespace pito_donations_cpp {

using namespace Ex2022::PITOClasses;

// The word follows the person's place on the form, not which spouse it is. A node outside any
// person group gets "małżonka".
QString SlowoDarowizny(const TFormNode* p) {
    auto* g = p ? p->GetContextClass<TFormulKogoData>() : nullptr;
    return g && g->PodatnikOnForm() ? QStringLiteral("podatnika") : QStringLiteral("małżonka");
}

// What an entry box does in a situation of its annex and group.
enum TDzialanie : uint8_t { dZostaw, dPusty, dSuma };
// The values serve as column indexes of kTabela, so their order must match its columns.
enum TSytuacja { sBrakGlownego, sNieNr1, s28Wlasna, s28Druga, sSkala, s36LWlasna, s36LDruga, sInny };
// Indexed by Wiersz() and TSytuacja. For example, on annex no. 1 of a PIT-28 the other person's
// position 2 reads row 1, column 3, which is dSuma, while position 3 reads row 2, column 3, which
// is dPusty and clears the box. The first two columns hold no dSuma, so the summing code runs only
// with a main return present and on annex no. 1.
constexpr TDzialanie kTabela[4][8] = {
    // no main, not no. 1, PIT-28 own/other, scale, PIT-36L own/other, other main
    {dZostaw, dZostaw, dSuma, dZostaw, dSuma, dSuma, dZostaw, dZostaw}, // lit. a
    {dPusty, dPusty, dSuma, dSuma, dSuma, dSuma, dSuma, dZostaw},       // lit. b
    {dZostaw, dPusty, dSuma, dPusty, dSuma, dSuma, dSuma, dPusty},      // lit. c-e, COVID-19, tablets
    {dZostaw, dZostaw, dSuma, dPusty, dSuma, dSuma, dPusty, dPusty},    // separate laws
};
// Positions 3 to 7 share row 2. Position 8, the separate laws, has the last row to itself.
int Wiersz(int pPozycja) {
    return pPozycja == 1 ? 0 : pPozycja == 2 ? 1 : pPozycja == 8 ? 3 : 2;
}

// The entry of a donation row: the parts of its kind in the person's donee groups of every annex.
class TWpisDarowizny : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;

protected:
    // The unchecked cast requires each entry to be a direct child of a TWierszDarowizny.
    int Pozycja() const { return static_cast<TWierszDarowizny*>(Parent())->Pozycja(); }
    // Works in two steps: the kind of main return, the annex number and the person give a
    // situation, then the table says whether to keep, clear or sum. When calculation is switched
    // off for the box, it returns before the base class runs, so the present value stays.
    void DoCalculate() override {
        TPITO* o = PITOPola(this);
        if (o && !o->CzyWykonacObliczenia(this)) return;
        TKwota2Nieujemna::DoCalculate();
        if (!o) return;
        TFormNode* glowny = o->MainForm();
        auto* g = GetContextClass<TFormulKogoData>();
        TSytuacja s = sInny;
        // Without a person group the box counts as the other person's here, although the sum below
        // then falls back to kdPod.
        const bool wlasna = g && g->PodatnikOnForm();
        if (!glowny)
            s = sBrakGlownego;
        else if (o->NumerZalacznika() != 1)
            s = sNieNr1;
        else
            switch (RodzajGlownego(glowny)) {
            case TRodzajGlownego::PIT28:
                s = wlasna ? s28Wlasna : s28Druga;
                break;
            case TRodzajGlownego::Skala:
                s = sSkala;
                break;
            case TRodzajGlownego::PIT36L:
                s = wlasna ? s36LWlasna : s36LDruga;
                break;
            case TRodzajGlownego::Inny:
                s = sInny;
                break;
            }
        switch (kTabela[Wiersz(Pozycja())][s]) {
        // The value left by the base calculation stands.
        case dZostaw:
            return;
        case dPusty:
            SetEmpty(true);
            return;
        case dSuma:
            break;
        }
        // Stays unset until a part is found, so that "nothing given" leaves the box empty instead
        // of showing 0. Parts of 200 on annex 1 and 50 on annex 2 give 250; no parts at all give
        // an empty box.
        std::optional<Currency> suma;
        const TKogoDane kto = g ? g->GetKogoDane() : kdPod;
        TFormulDataList* lista = ListaZalacznikowPITO(glowny);
        for (int i = 0; lista && i < lista->Count(); ++i) {
            auto* a = dynamic_cast<TPITO*>(lista->GetItem(i));
            if (!a) continue;
            for (TFormNode* d : a->PITO_InformacjaOObdarowanymIDarowiznie) {
                auto* sekcja = dynamic_cast<TPITO_InformacjaOObdarowanymIDarowiznie*>(d);
                if (!sekcja || !sekcja->PITO_KwotaDarowiznyMalzonkow) continue;
                // Picked by person, not by position, because position 1 of an annex holds
                // whichever spouse that annex belongs to.
                TKwota2Nieujemna* c = sekcja->PITO_KwotaDarowiznyMalzonkow->KwotaDarowiznyOsoby(kto)
                                          ->PITO_KwotaDarowizny->CzescPozycji(Pozycja());
                if (NiePuste(c)) suma = suma.value_or(Currency()) + c->GetValue();
            }
        }
        if (suma)
            SetValue(*suma);
        else
            SetEmpty(true);
    }
    // Offers the text that points to part D on annex no. 1 only. Positions 6 and 7 return nullptr
    // because DoCheckErrors reports them, which avoids a second message from here.
    TError* ValueNotEqualMessage() override {
        TPITO* o = PITOPola(this);
        const int p = Pozycja();
        if (!o || o->NumerZalacznika() != 1 || p == 6 || p == 7) return nullptr;
        return new TError(errMid, Ex2022::Komunikat(KomunikatCzesciD()), {NumerPola()});
    }
    void DoCheckErrors() override {
        TKwota2Nieujemna::DoCheckErrors();
        // COVID-19 and tablet entries report a typed amount themselves.
        TPITO* o = PITOPola(this);
        const int p = Pozycja();
        // The comparison comes last, so it runs only for positions 6 and 7 of annex no. 1 with
        // calculation switched on.
        if ((p == 6 || p == 7) && o && o->NumerZalacznika() == 1 && o->CzyWykonacObliczenia(this) &&
            AddErrorValueNotEqual())
            AddErr(errMid, Ex2022::Komunikat(KomunikatCzesciD()), {NumerPola()});
    }
    static QString KomunikatCzesciD() {
        return QStringLiteral(
            "Kwota w poz. %s zostanie obliczona na podstawie kwot wpisanych w części(-ach) D. Proszę "
            "wypełnić część(-ci) D na PIT/O.");
    }
};

// Each row's entry has a class of its own, so its name says which donation it holds.
#define RYCO_WPIS_DAROWIZNY_DECL(Klasa)                                                                      \
    class Klasa : public TWpisDarowizny {                                                                    \
    public:                                                                                                  \
        using TWpisDarowizny::TWpisDarowizny;                                                                \
    };
RYCO_WPIS_DAROWIZNY_DECL(TPITO_pp1DarowiznaLimitowanaPozytekPubliczny)
RYCO_WPIS_DAROWIZNY_DECL(TPITO_pp1DarowiznaLimitowanaKultReligijny)
RYCO_WPIS_DAROWIZNY_DECL(TPITO_pp1DarowiznaLimitowanaKrwiodawstwo)
RYCO_WPIS_DAROWIZNY_DECL(TPITO_pp1DarowiznaLimitowanaKsztalcenieZawodowe)
RYCO_WPIS_DAROWIZNY_DECL(TPITO_pp1DarowiznaLimitowanaOdbudowPalacKamienic)
RYCO_WPIS_DAROWIZNY_DECL(TPITO_pp1DarowiznaLimitowanaPrzeciwCOVID19)
RYCO_WPIS_DAROWIZNY_DECL(TPITO_pp1DarowiznaLimitowanaTabletLaptop)
RYCO_WPIS_DAROWIZNY_DECL(TPITO_pp1DarowiznaOdrebneUstawy)
#undef RYCO_WPIS_DAROWIZNY_DECL

TKwota2Nieujemna* NowyWpis(TFormNode* pWiersz, int pPozycja, const QString& pCaption) {
    // The class must agree with the position the row reports, since the entry later asks its
    // parent for that number. Position 8 is served by the default branch.
    switch (pPozycja) {
    case 1:
        return TFormNode::CreateObj<TPITO_pp1DarowiznaLimitowanaPozytekPubliczny>(pWiersz, pCaption);
    case 2:
        return TFormNode::CreateObj<TPITO_pp1DarowiznaLimitowanaKultReligijny>(pWiersz, pCaption);
    case 3:
        return TFormNode::CreateObj<TPITO_pp1DarowiznaLimitowanaKrwiodawstwo>(pWiersz, pCaption);
    case 4:
        return TFormNode::CreateObj<TPITO_pp1DarowiznaLimitowanaKsztalcenieZawodowe>(pWiersz, pCaption);
    case 5:
        return TFormNode::CreateObj<TPITO_pp1DarowiznaLimitowanaOdbudowPalacKamienic>(pWiersz, pCaption);
    case 6:
        return TFormNode::CreateObj<TPITO_pp1DarowiznaLimitowanaPrzeciwCOVID19>(pWiersz, pCaption);
    case 7:
        return TFormNode::CreateObj<TPITO_pp1DarowiznaLimitowanaTabletLaptop>(pWiersz, pCaption);
    default:
        return TFormNode::CreateObj<TPITO_pp1DarowiznaOdrebneUstawy>(pWiersz, pCaption);
    }
}

} // namespace pito_donations_cpp

namespace Ex2022::PITOClasses {

// Builds the caption from position and person, then creates the entry, which needs the finished
// caption. Positions 6 and 7 have no case of their own and pass the caption unset.
void TWierszDarowizny::InitializeChilds() {
    TKwota2Nieujemna::InitializeChilds();
    const QString o = pito_donations_cpp::SlowoDarowizny(Parent());
    const QString przez = QStringLiteral("Darowizny przekazane przez ") + o + QStringLiteral(":");
    QString c;
    switch (Pozycja()) {
    case 1:
        c = przez +
            QStringLiteral("- organizacjom na prowadzoną przez nie działalność pożytku publicznego w sferze "
                           "zadań publicznych, o których mowa w art. 26 ust. 1 pkt 9 lit. a ustawy");
        break;
    case 2:
        c = przez + QStringLiteral(
                        "- na cele kultu religijnego, o których mowa w art. 26 ust. 1 pkt 9 lit. b ustawy");
        break;
    case 3:
        c = przez +
            QStringLiteral("- na cele krwiodawstwa, o których mowa w art. 26 ust. 1 pkt 9 lit. c ustawy");
        break;
    case 4:
        // Positions 4 and 5 leave out the "Darowizny przekazane przez" lead-in that positions 1 to
        // 3 carry.
        c = QStringLiteral(
            "- na cele kształcenia zawodowego, o których mowa w art. 26 ust. 1 pkt 9 lit. d ustawy");
        break;
    case 5:
        c = QStringLiteral(
            "- na cele odbudowy Pałacu Saskiego, Pałacu Brühla oraz kamienic przy ulicy Królewskiej w "
            "Warszawie, o których mowa w art. 26 ust. 1 pkt 9 lit. e ustawy");
        break;
    case 8:
        c = QStringLiteral("Darowizny ") + o + QStringLiteral(" wynikające z odrębnych ustaw");
        break;
    default:
        break;
    }
    Wpis = pito_donations_cpp::NowyWpis(this, Pozycja(), c);
}

// Turns the entry into the amount actually deducted. Without a main return, or on an annex other
// than no. 1, the row keeps what the base calculation left and no cap is applied.
void TWierszDarowizny::DoCalculate() {
    TPITO* o = PITOPola(this);
    if (o && !o->CzyWykonacObliczenia(this)) return;
    TKwota2Nieujemna::DoCalculate();
    if (!o || !o->MainForm() || o->NumerZalacznika() != 1) return;
    auto* g = dynamic_cast<TOdliczeniaOdDochodu*>(Parent());
    if (!g) return;
    // An empty entry is passed as nullopt, not 0, and comes back as an empty row. With an entry of
    // 500 and 300 left under the person's income cap, the row becomes 300 and the correction is
    // Dochod.
    const TWynikWiersza w = RegulaPozostalegoDochodu(
        g, Pozycja(), Wpis->GetEmpty() ? std::nullopt : std::optional<Currency>(Wpis->GetValue()));
    if (w.Wartosc)
        SetValue(*w.Wartosc);
    else
        SetEmpty(true);
    // The message is attached to the entry, where the uncapped amount stands, and its form depends
    // on whether earlier rows already used part of the cap.
    if (w.Korekta == TKorektaWiersza::Limit6Proc)
        KomunikatSkorygowanoOdliczenieDo6Proc(w.SaWczesniejsze, Wpis, o->MainForm(), g);
    else if (w.Korekta == TKorektaWiersza::Dochod)
        KomunikatSkorygowanoOdliczenieBezTekstu(w.SaWczesniejsze, Wpis, o->MainForm(), g->PodatnikOnForm());
}

// ---------------------------------------------------------------- donee amounts

class TPITO_ppDarowiznaLimitowanaPozytekPublicznyKw : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPITO_ppDarowiznaLimitowanaKultReligijnyKw : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPITO_ppDarowiznaLimitowanaKrwiodawstwoKw : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPITO_ppDarowiznaLimitowanaKsztalcenieZawodoweKw : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPITO_ppDarowiznaLimitowanaOdbudowPalacKamienicKw : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPITO_ppDarowiznaOdrebneUstawyKw : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPITO_ppDarowiznaLimitowanaPrzeciwCOVID19Proc100KwPrzekIDoOdlicz : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPITO_ppDarowiznaLimitowanaTabletLaptopProc100KwPrzekIDoOdlicz : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

// Slot order differs from position order: slots 0 to 4 are positions 1 to 5, slot 5 is position 8,
// and slots 6 and 7 are positions 6 and 7. CzescPozycji holds the same mapping, so the two must
// change together.
void TPITO_KwotaDarowizny::InitializeChilds() {
    TKwota2Nieujemna::InitializeChilds();
    const QString p = QStringLiteral("Kwota darowizny przekazana obdarowanemu przez ") +
                      pito_donations_cpp::SlowoDarowizny(Parent());
    Czesci[0] = CreateObj<TPITO_ppDarowiznaLimitowanaPozytekPublicznyKw>(
        this, p + QStringLiteral(
                      " organizacjom na prowadzoną przez nie działalność pożytku publicznego w sferze zadań "
                      "publicznych, o których mowa w art. 26 ust. 1 pkt 9 lit. a ustawy"));
    Czesci[1] = CreateObj<TPITO_ppDarowiznaLimitowanaKultReligijnyKw>(
        this, p + QStringLiteral(
                      " na cele kultu religijnego, o których mowa w art. 26 ust. 1 pkt 9 lit. b ustawy"));
    Czesci[2] = CreateObj<TPITO_ppDarowiznaLimitowanaKrwiodawstwoKw>(
        this,
        p + QStringLiteral(" na cele krwiodawstwa, o których mowa w art. 26 ust. 1 pkt 9 lit. c ustawy"));
    Czesci[3] = CreateObj<TPITO_ppDarowiznaLimitowanaKsztalcenieZawodoweKw>(
        this,
        p + QStringLiteral(
                " na cele kształcenia zawodowego, o których mowa w art. 26 ust. 1 pkt 9 lit. d ustawy"));
    Czesci[4] = CreateObj<TPITO_ppDarowiznaLimitowanaOdbudowPalacKamienicKw>(
        this,
        p + QStringLiteral(" na cele odbudowy Pałacu Saskiego, Pałacu Brühla oraz kamienic przy ulicy "
                           "Królewskiej w Warszawie, o których mowa w art. 26 ust. 1 pkt 9 lit. e ustawy"));
    Czesci[5] = CreateObj<TPITO_ppDarowiznaOdrebneUstawyKw>(
        this, p + QStringLiteral(" wynikająca z odrębnych ustaw"));
    // The COVID-19 and tablet parts are created without a caption.
    Czesci[6] = CreateObj<TPITO_ppDarowiznaLimitowanaPrzeciwCOVID19Proc100KwPrzekIDoOdlicz>(this);
    Czesci[7] = CreateObj<TPITO_ppDarowiznaLimitowanaTabletLaptopProc100KwPrzekIDoOdlicz>(this);
}

// Translates a row position into a slot of Czesci, for example 8 into slot 5. A position outside 1
// to 8 gives nullptr.
TKwota2Nieujemna* TPITO_KwotaDarowizny::CzescPozycji(int pPozycja) const {
    switch (pPozycja) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
        return Czesci[pPozycja - 1];
    case 6:
        return Czesci[6];
    case 7:
        return Czesci[7];
    case 8:
        return Czesci[5];
    default:
        return nullptr;
    }
}

// Totals the parts that are not empty: 100, empty and 50 give 150. If all are empty, the total is
// empty too, which the missing-amount check relies on.
void TPITO_KwotaDarowizny::DoCalculate() {
    TPITO* o = PITOPola(this);
    if (o && !o->CzyWykonacObliczenia(this)) return;
    TKwota2Nieujemna::DoCalculate();
    std::optional<Currency> s;
    for (TKwota2Nieujemna* c : Czesci)
        if (!c->GetEmpty()) s = s.value_or(Currency()) + c->GetValue();
    if (s)
        SetValue(*s);
    else
        SetEmpty(true);
}

// Warns when a donee is named, or its country given, but no amount follows. Both persons' amounts
// are looked at, whichever of them runs the check.
void TPITO_KwotaDarowizny::DoCheckErrors() {
    TKwota2Nieujemna::DoCheckErrors();
    auto* sekcja = GetContextClass<TPITO_InformacjaOObdarowanymIDarowiznie>();
    TPITO* o = PITOPola(this);
    if (!sekcja || !o) return;
    const bool nazwa = !sekcja->PITO_NazwaObdarowanego->GetEmpty();
    const bool kraj = !sekcja->PITO_KrajObdarowanego->GetEmpty();
    if (!o->CzyWykonacObliczenia(this) || (!nazwa && !kraj)) return;
    if (!NiePuste(sekcja->PITO_NazwaObdarowanego) && !NiePuste(sekcja->PITO_KrajObdarowanego)) return;
    TFormNode* glowny = o->MainForm();
    TPITO_KwotaDarowiznyMalzonkow* para = sekcja->PITO_KwotaDarowiznyMalzonkow;
    TPITO_KwotaDarowizny* k1 = para->GetKwotaDarowizny(1)->PITO_KwotaDarowizny;
    TPITO_KwotaDarowizny* k2 = para->GetKwotaDarowizny(2)->PITO_KwotaDarowizny;
    // Decides whose amount may satisfy the check. Only a scale return taxed jointly with the
    // spouse lets either person's amount do; for a PIT-28, a PIT-36L or a separate scale return,
    // position 1 must have one.
    bool wspolnie = false;
    switch (RodzajGlownego(glowny)) {
    case TRodzajGlownego::PIT28:
    case TRodzajGlownego::PIT36L:
        break;
    case TRodzajGlownego::Skala: {
        auto* s = dynamic_cast<IPITSkala*>(glowny);
        wspolnie = !glowny->GetSTypeFormul() && s && s->OpodatkowanieZMalzonkiem();
        break;
    }
    // Other kinds of main return get no such warning.
    case TRodzajGlownego::Inny:
        return;
    }
    // The warning is placed on the first part of position 1, even when it names both boxes.
    TKwota2Nieujemna* cel = k1->Czesci[0];
    if (!wspolnie && k1->GetEmpty())
        cel->AddErr(
            errLow,
            Ex2022::Komunikat(QStringLiteral("Nie podano kwoty darowizny w odpowiednim podpolu do poz. %s.")),
            {k1->NumerPola()});
    else if (wspolnie && k1->GetEmpty() && k2->GetEmpty())
        cel->AddErr(errLow,
                    Ex2022::Komunikat(QStringLiteral(
                        "Nie podano kwoty darowizny w odpowiednim podpolu do poz. %s i/lub poz. %s.")),
                    {k1->NumerPola(), k2->NumerPola()});
}

void TPITO_KwotaDarowiznyOsoby::InitializeChilds() {
    TFormulKogoData::InitializeChilds();
    PITO_KwotaDarowizny = CreateObj<TPITO_KwotaDarowizny>(
        this, QStringLiteral("Kwota darowizny przekazana obdarowanemu przez ") +
                  (PodatnikOnForm() ? QStringLiteral("podatnika") : QStringLiteral("małżonka")) +
                  QStringLiteral("."));
}

// Position 1 is the person this group belongs to and position 2 is the other spouse. For a group
// of kdMal, slot 0 becomes kdMal and slot 1 kdPod, while the captions stay tied to the position.
void TPITO_KwotaDarowiznyMalzonkow::InitializeChilds() {
    TFormulKogoData::InitializeChilds();
    const TKogoDane ja = GetKogoDane() == kdPod ? kdPod : kdMal;
    FGrupy[0] = CreateObj<TPITO_KwotaDarowiznyOsoby>(this, ja, true, QStringLiteral("Dane podatnika"));
    FGrupy[1] = CreateObj<TPITO_KwotaDarowiznyOsoby>(this, ja == kdPod ? kdMal : kdPod, false,
                                                     QStringLiteral("Dane małżonka"));
}

} // namespace Ex2022::PITOClasses
