/*
 * Builds the per-person groups of parts B and C of a PIT/O with their captions, and calculates the
 * totals and the caps on what can be deducted. The caps come from the main return, whose kind
 * decides which boxes are read: income or revenue per person for part B, tax once per annex for
 * part C. The two rules at the end take a row's entry and return the part that still fits under
 * the cap after the earlier rows, with a mark of the cap that cut it. They read stored values, so
 * the caps and the earlier rows have to be calculated first. The caps and the part B total are
 * worked out only on PIT/O no. 1.
 */
#include "calc/y2022/pito/pito_deductions.h"
#include "calc/y2022/formset/box_arithmetic.h"

#include "calc/framework/branch_index.h"
#include "calc/framework/choice_boxes.h"
#include "calc/framework/global_settings.h"
#include "calc/framework/text_boxes.h"
#include "calc/y2022/formset/form_set.h"
#include "calc/y2022/formset/identification_context.h"
#include "calc/y2022/formset/pit_global_settings.h"
#include "calc/y2022/pit36-37/income_sections.h"
#include "calc/y2022/pit36-37/pit_skala.h"
#include "calc/y2022/pit36-37/skala_bases.h"
#include "calc/y2022/pit36-37/skala_kind.h"
#include "calc/y2022/pit36-37/skala_sections.h"
#include "calc/y2022/pit36-37/taxbase_sections.h"
#include "calc/y2022/pito/pito.h"
#include "calc/y2022/pito/pito_art27g.h"
#include "calc/y2022/pito/pito_child_relief.h"
#include "calc/y2022/pito/pito_children.h"
#include "calc/y2022/pito/pito_donations.h"
#include "calc/y2022/pito/pito_monument.h"
#include "calc/y2022/pito/pito_rehab.h"
#include "calc/y2022/pito/pito_rows.h"

#include <optional>

namespace Ex2022::PITOClasses {

// Rows whose rules come with their own reliefs; here they only hold their amounts.
// 6 % of the income (for a PIT-28 the revenue) of the group's person.
class TPITO_Limit6ProcDarowizn : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    bool ZmiennaFormularza() override { return true; }
    void DoCalculate() override;
};

// The person's total of part B: the rows of PIT/O no. 1, empty on further annexes.
class TPITO_RazemOdliczeniaOdDochodu : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override;
};

// The person's cap of part B: the income (for a PIT-28 the revenue) of the main return.
class TPITO_MaxKwOdliczeniaOdDochodu : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    bool ZmiennaFormularza() override { return true; }
    void DoCalculate() override;
};

// The person's total of part C.
class TPITO_RazemOdliczeniaOdPodatku : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override;
};

// The cap of part C, one figure for the annex: the tax of the main return.
class TPITO_MaxKwOdliczeniaOdPodatku : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    bool ZmiennaFormularza() override { return true; }
    void DoCalculate() override;
};

// The text is put together by PolaczOpisyInnychUlg, called after the base calculation; the class
// itself adds no rule of its own.
class TPITO_InneUlgiOdPodatku_opis : public TPFTekst {
public:
    using TPFTekst::TPFTekst;

protected:
    void DoCalculate() override {
        TPFTekst::DoCalculate();
        PolaczOpisyInnychUlg(this, true);
    }
};

} // namespace Ex2022::PITOClasses

namespace pito_deductions_cpp {

// Gives the genitive form, because the captions put the word after phrases such as "Wydatki" or
// "Ulga". The choice follows the person's place on the form, not kdPod or kdMal.
QString SlowoOsoby(TFormulKogoData* g) {
    return g->PodatnikOnForm() ? QStringLiteral("podatnika") : QStringLiteral("małżonka");
}

// Box references joined by ", " with " i " before the last.
QString Odwolania(const QList<TPoleFormularza*>& pPola) {
    // One box gives just its reference, two give "A i B", three give "A, B i C". An empty list
    // gives an empty text, so a caption ending with it would stop after "poz.".
    QString t;
    for (int i = 0; i < pPola.size(); ++i) {
        if (i > 0) t += i == pPola.size() - 1 ? QStringLiteral(" i ") : QStringLiteral(", ");
        pPola[i]->AppendNumerPola(t);
    }
    return t;
}

TFormNode* Potomek(TFormNode* pNode, const QString& pKlasa) {
    return FirstDescendantOfClass(pNode, pKlasa);
}
// The value of a box of the main return found by class; 0 for none or an empty one.
Currency W(TFormNode* pKorzen, const char* pKlasa) {
    // The class is looked up by its name as text, so the compiler can't catch a misspelt or
    // renamed class: the amount would silently count as 0 in the caps below. Pass the nearest
    // section as the root when a class may occur more than once in the return.
    auto* p = dynamic_cast<TPFKwotowe*>(Potomek(pKorzen, QString::fromLatin1(pKlasa)));
    return NiePuste(p) ? p->GetValue() : Currency();
}
// The person's box of a per-person pair of the PIT-36/37.
Currency WOsoby(TFormNode* pPara, TKogoDane pKogo, const char* pKlasa) {
    // A null pair, or a node that isn't a pair of spouses, gives 0 through the failed cast, so
    // callers can pass a section pointer without testing it first.
    auto* para = dynamic_cast<TSkalaParaMalzonkow*>(pPara);
    return para ? W(para->OsobaBezwzgledna(pKogo), pKlasa) : Currency();
}

// The annex of a box, when it is PIT/O no. 1 and the switch lets the box calculate.
TPITO* Nr1(TFormNode* pPole) {
    TPITO* pito = PITOPola(pPole);
    return pito && pito->NumerZalacznika() == 1 ? pito : nullptr;
}

} // namespace pito_deductions_cpp

using namespace pito_deductions_cpp;

namespace Ex2022::PITOClasses {

// ---------------------------------------------------------------- groups

void TOdliczeniaOdDochoduMalzonkow::InitializeChilds() {
    TFormulKogoData::InitializeChilds();
    // Index 0 is the person the form belongs to and index 1 the other one. On a spouse's own form
    // FGrupy[0] holds kdMal and FGrupy[1] kdPod, though the group captions stay the same. Any
    // value other than kdPod counts here as kdMal.
    const TKogoDane ja = GetKogoDane() == kdPod ? kdPod : kdMal;
    FGrupy[0] = CreateObj<TOdliczeniaOdDochodu>(this, ja, true, QStringLiteral("Dane podatnika"));
    FGrupy[1] = CreateObj<TOdliczeniaOdDochodu>(this, ja == kdPod ? kdMal : kdPod, false,
                                                QStringLiteral("Dane małżonka"));
}

TOdliczeniaOdDochodu* TOdliczeniaOdDochoduMalzonkow::OdliczeniaOdDochoduOsoby(TKogoDane pKogoDane) {
    // Looks up by person rather than by place on the form. Only the first group is compared, so a
    // value matching neither group, such as kdUndef, also gives the second one.
    return FGrupy[0]->GetKogoDane() == pKogoDane ? FGrupy[0] : FGrupy[1];
}

void TOdliczeniaOdPodatkuMalzonkow::InitializeChilds() {
    TFormulKogoData::InitializeChilds();
    // Same arrangement as in part B: the form's own person comes first. RegulaPozostalegoPodatku
    // relies on this place when it ranks the first person's row before the second person's.
    const TKogoDane ja = GetKogoDane() == kdPod ? kdPod : kdMal;
    FGrupy[0] = CreateObj<TOdliczeniaOdPodatku>(this, ja, true, QStringLiteral("Dane podatnika"));
    FGrupy[1] = CreateObj<TOdliczeniaOdPodatku>(this, ja == kdPod ? kdMal : kdPod, false,
                                                QStringLiteral("Dane małżonka"));
}

TOdliczeniaOdPodatku* TOdliczeniaOdPodatkuMalzonkow::OdliczeniaOdPodatkuOsoby(TKogoDane pKogoDane) {
    // The second group is the fallback for any person other than that of the first, so the result
    // tells nothing about whether the person was really found.
    return FGrupy[0]->GetKogoDane() == pKogoDane ? FGrupy[0] : FGrupy[1];
}

// Works in two passes: the boxes are created first and captioned afterwards, because many captions
// quote the numbers of other boxes. Setting a caption earlier would make Odwolania call a box that
// is still null.
void TOdliczeniaOdDochodu::InitializeChilds() {
    TFormulKogoData::InitializeChilds();
    PITO_Limit6ProcDarowizn = CreateObj<TPITO_Limit6ProcDarowizn>(this);
    PITO_DarowiznaLimitowanaPozytekPubliczny = CreateObj<TPITO_DarowiznaLimitowanaPozytekPubliczny>(this);
    PITO_DarowiznaLimitowanaKultReligijny = CreateObj<TPITO_DarowiznaLimitowanaKultReligijny>(this);
    PITO_DarowiznaLimitowanaKrwiodawstwo = CreateObj<TPITO_DarowiznaLimitowanaKrwiodawstwo>(this);
    PITO_DarowiznaLimitowanaKsztalcenieZawodowe =
        CreateObj<TPITO_DarowiznaLimitowanaKsztalcenieZawodowe>(this);
    PITO_DarowiznaLimitowanaOdbudowPalacKamienic =
        CreateObj<TPITO_DarowiznaLimitowanaOdbudowPalacKamienic>(this);
    PITO_DarowiznaLimitowanaPrzeciwCOVID19 = CreateObj<TPITO_DarowiznaLimitowanaPrzeciwCOVID19>(this);
    PITO_DarowiznaLimitowanaTabletLaptop = CreateObj<TPITO_DarowiznaLimitowanaTabletLaptop>(this);
    PITO_DarowiznaOdrebneUstawy = CreateObj<TPITO_DarowiznaOdrebneUstawy>(this);
    PITO_Rehabilitacyjne = CreateObj<TPITO_Rehabilitacyjne>(this);
    PITO_ZwrotSwiadczen = CreateObj<TPITO_ZwrotSwiadczen>(this);
    PITO_UlgaInternetowa = CreateObj<TPITO_UlgaInternetowa>(this);
    PITO_Termomodernizacja = CreateObj<TPITO_Termomodernizacja>(this);
    PITO_WplatyNaIKZE = CreateObj<TPITO_WplatyNaIKZE>(this);
    PITO_InneUlgiOdDochodu = CreateObj<TPITO_InneUlgiOdDochodu>(this);
    PITO_RazemOdliczeniaOdDochodu = CreateObj<TPITO_RazemOdliczeniaOdDochodu>(this);
    PITO_MaxKwOdliczeniaOdDochodu = CreateObj<TPITO_MaxKwOdliczeniaOdDochodu>(this);
    PITO_ppInneUlgiOdDochodu_opis = CreateObj<TPITO_ppInneUlgiOdDochodu_opis>(this);
    PITO_SkladkiCzlonkowskieZwiazkiZawodowe = CreateObj<TPITO_SkladkiCzlonkowskieZwiazkiZawodowe>(this);
    PITO_WydatkiNaNabycieObjecieUdzialowAkcji = CreateObj<TPITO_WydatkiNaNabycieObjecieUdzialowAkcji>(this);
    PITO_UlgaNaZabytki = CreateObj<TPITO_UlgaNaZabytki>(this);
    const QString o = SlowoOsoby(this);
    // References A of a row: rows 2-6, the rows 9.. before it, then rows 7 and 8.
    const QList<TPoleFormularza*> d26{
        PITO_DarowiznaLimitowanaPozytekPubliczny, PITO_DarowiznaLimitowanaKultReligijny,
        PITO_DarowiznaLimitowanaKrwiodawstwo, PITO_DarowiznaLimitowanaKsztalcenieZawodowe,
        PITO_DarowiznaLimitowanaOdbudowPalacKamienic};
    const QList<TPoleFormularza*> d78{PITO_DarowiznaLimitowanaPrzeciwCOVID19,
                                      PITO_DarowiznaLimitowanaTabletLaptop};
    // The order here is that of form rows 9 to 14, as odwolaniaA cuts the list by row number. A
    // row inserted in the middle shifts the references of the rows after it.
    const QList<TPoleFormularza*> od9{PITO_DarowiznaOdrebneUstawy, PITO_Rehabilitacyjne,
                                      PITO_ZwrotSwiadczen,         PITO_UlgaInternetowa,
                                      PITO_Termomodernizacja,      PITO_WplatyNaIKZE};
    // Row 9 takes nothing from od9, row 12 takes the first three boxes (rows 9, 10 and 11) and row
    // 15 takes all six. pWiersz must be at least 9: for 8 the length would be -1, which QList::mid
    // reads as "to the end", and the caption would list every box of od9.
    auto odwolaniaA = [&](int pWiersz) { return Odwolania(d26 + od9.mid(0, pWiersz - 9) + d78); };
    const QString poOdl = QStringLiteral(" po odliczeniach z poz. ");
    PITO_DarowiznaLimitowanaPozytekPubliczny->SetCaption(
        QStringLiteral("Darowizny przekazane przez ") + o +
        QStringLiteral(
            ":- organizacjom na prowadzoną przez nie działalność pożytku publicznego w sferze zadań "
            "publicznych, o których mowa w art. 26 ust. 1 pkt 9 lit. a ustawy możliwe do odliczenia - "
            "nie więcej niż 6% dochodu / kwota dochodu ... po odliczeniach"));
    // The 6 % donation rows quote only the donation rows before them: one box here, two for the
    // third row and three for the fourth, cut from the front of d26. The order of d26 therefore
    // has to stay that of the form.
    PITO_DarowiznaLimitowanaKultReligijny->SetCaption(
        QStringLiteral("Darowizny przekazane przez ") + o +
        QStringLiteral(
            ":- na cele kultu religijnego, o których mowa w art. 26 ust. 1 pkt 9 lit. b ustawy możliwe "
            "do odliczenia - nie więcej niż 6% dochodu / kwota dochodu ") +
        o + QStringLiteral(" po odliczeniach, pomniejszone o kwotę z poz. ") + Odwolania(d26.mid(0, 1)));
    PITO_DarowiznaLimitowanaKrwiodawstwo->SetCaption(
        QStringLiteral("Darowizny przekazane przez ") + o +
        QStringLiteral(
            ":- na cele krwiodawstwa, o których mowa w art. 26 ust. 1 pkt 9 lit. c ustawy możliwe do "
            "odliczenia - nie więcej niż 6% dochodu / kwota dochodu ") +
        o + QStringLiteral(" po odliczeniach, pomniejszone o kwoty z poz. ") + Odwolania(d26.mid(0, 2)));
    PITO_DarowiznaLimitowanaKsztalcenieZawodowe->SetCaption(
        QStringLiteral(
            "- na cele kształcenia zawodowego, o których mowa w art. 26 ust. 1 pkt 9 lit. d ustawy "
            "możliwe do odliczenia - nie więcej niż 6% dochodu / kwota dochodu ") +
        o + QStringLiteral(" po odliczeniach, pomniejszone o kwoty z poz. ") + Odwolania(d26.mid(0, 3)));
    // From here on the captions speak of the income alone, without the 6 % limit, and the argument
    // of odwolaniaA is the row's own number on the form, 9 to 15.
    PITO_DarowiznaOdrebneUstawy->SetCaption(
        QStringLiteral("Darowizny ") + o +
        QStringLiteral(
            " wynikające z odrębnych ustaw możliwe do odliczenia - nie więcej niż kwota dochodu ") +
        o + poOdl + odwolaniaA(9));
    PITO_Rehabilitacyjne->SetCaption(
        QStringLiteral("Wydatki ") + o +
        QStringLiteral(" na cele rehabilitacyjne oraz wydatki związane z ułatwieniem wykonywania czynności "
                       "życiowych możliwe do odliczenia - nie więcej niż kwota dochodu ") +
        o + poOdl + odwolaniaA(10));
    PITO_ZwrotSwiadczen->SetCaption(QStringLiteral("Zwrot nienależnie pobranych świadczeń ") + o +
                                    QStringLiteral(" możliwy do odliczenia - nie więcej niż kwota dochodu ") +
                                    o + poOdl + odwolaniaA(11));
    PITO_UlgaInternetowa->SetCaption(
        QStringLiteral("Wydatki ") + o +
        QStringLiteral(
            " z tytułu użytkowania sieci Internet możliwe do odliczenia (do wysokości 760 zł rocznie) - "
            "nie więcej niż kwota dochodu ") +
        o + poOdl + odwolaniaA(12));
    PITO_Termomodernizacja->SetCaption(
        QStringLiteral("Wydatki ") + o +
        QStringLiteral(
            " na realizację przedsięwzięcia termomodernizacyjnego możliwe do odliczenia - nie więcej niż "
            "kwota dochodu ") +
        o + poOdl + odwolaniaA(13));
    PITO_WplatyNaIKZE->SetCaption(
        QStringLiteral("Wpłaty ") + o +
        QStringLiteral(
            " na indywidualne konto zabezpieczenia emerytalnego (IKZE) możliwe do odliczenia - nie "
            "więcej niż kwota dochodu ") +
        o + poOdl + odwolaniaA(14));
    PITO_InneUlgiOdDochodu->SetCaption(
        QStringLiteral("Inne ulgi ") + o +
        QStringLiteral(" możliwe do odliczenia - nie więcej niż kwota dochodu ") + o + poOdl +
        odwolaniaA(15));
    PITO_RazemOdliczeniaOdDochodu->SetCaption(QStringLiteral("Razem odliczenia od dochodu (przychodu)"));
    PITO_MaxKwOdliczeniaOdDochodu->SetCaption(
        QStringLiteral("Maksymalna kwota odliczeń od dochodu/przychodu"));
    PITO_ppInneUlgiOdDochodu_opis->SetCaption(QStringLiteral("Rodzaj ulgi ") + o);
}

// The captions name earlier rows by fixed numbers instead of box references, so they can be given
// at creation, without the second pass that part B needs. The numbers are plain text: if the order
// of rows in RegulaPozostalegoPodatku changes, they have to be changed by hand.
void TOdliczeniaOdPodatku::InitializeChilds() {
    TFormulKogoData::InitializeChilds();
    const QString o = SlowoOsoby(this);
    PITO_UlgaZaWyszkolenieUczniow = CreateObj<TPITO_UlgaZaWyszkolenieUczniow>(
        this,
        QStringLiteral("Ulga ") + o +
            QStringLiteral(" za wyszkolenie uczniów lub z tytułu zatrudnienia pracowników w celu "
                           "przygotowania zawodowego możliwa do odliczenia - nie więcej niż kwota podatku"));
    PITO_SkladkiZUSAktywiz = CreateObj<TPITO_SkladkiZUSAktywiz>(
        this,
        QStringLiteral("Składki ") + o +
            QStringLiteral(" na ubezpieczenia społeczne opłacone przez osobę prowadzącą gospodarstwo domowe "
                           "z tytułu zawarcia umowy aktywizacyjnej z osobą bezrobotną możliwe do odliczenia "
                           "- nie więcej niż kwota podatku po odliczeniu i odliczeń z wiersza 1"));
    // Row 3 on the form, yet its caption puts it after rows 1, 2, 4 and 5. That is why
    // RegulaPozostalegoPodatku leaves row 3 out: it neither takes tax away from the other rows nor
    // is cut there.
    PITO_UlgaNaDzieci = CreateObj<TPITO_UlgaNaDzieci>(
        this, QStringLiteral("Ulga ") + o +
                  QStringLiteral(" na dzieci możliwa do odliczenia - nie więcej niż kwota podatku po "
                                 "odliczeniu i odliczeń z wierszy 1, 2, 4 i 5"));
    PITO_UlgaArt27g = CreateObj<TPITO_UlgaArt27g>(
        this, QStringLiteral("Ulga ") + o +
                  QStringLiteral(", o której mowa w art. 27g ustawy możliwa do odliczenia - nie więcej niż "
                                 "kwota podatku po odliczeniu i odliczeń z wierszy 1 i 2"));
    PITO_InneUlgiOdPodatku = CreateObj<TPITO_InneUlgiOdPodatku>(
        this, QStringLiteral("Inne ulgi ") + o +
                  QStringLiteral(" możliwe do odliczenia - nie więcej niż kwota podatku po odliczeniu "
                                 "składki zdrowotnej i odliczeń z wierszy 1, 2 i 4"));
    PITO_RazemOdliczeniaOdPodatku =
        CreateObj<TPITO_RazemOdliczeniaOdPodatku>(this, QStringLiteral("Razem odliczenia od podatku"));
    PITO_ppInneUlgiOdPodatku_opis =
        CreateObj<TPITO_ppInneUlgiOdPodatku_opis>(this, QStringLiteral("Rodzaj ulgi ") + o);
}

} // namespace Ex2022::PITOClasses

// Holds the boxes that exist once per annex rather than once per person. The tax cap belongs here
// because both persons' rows draw on the same amount.
void TPITO_OdliczeniaOdPodatku::InitializeChilds() {
    using namespace Ex2022::PITOClasses;
    TFormNode::InitializeChilds();
    PITO_MaxKwOdliczeniaOdPodatku = CreateObj<TPITO_MaxKwOdliczeniaOdPodatku>(
        this, QStringLiteral("Maksymalna kwota odliczeń od podatku/ryczałtu"));
    PITO_pp1UlgaNaDzieci = CreateObj<TPITO_pp1UlgaNaDzieci>(this);
    PITO_pp3UlgaNaDzieci = CreateObj<TPITO_pp3UlgaNaDzieci>(
        this, QStringLiteral(
                  "Dochód po odliczeniu składek ZUS/KRUS oraz składek zdrowotnych, o których mowa w art. "
                  "30c ust. 2 pkt 2 ustawy o PDoF:"));
    PITO_InneUlgiOdPodatku_opis =
        CreateObj<TPITO_InneUlgiOdPodatku_opis>(this, QStringLiteral("Podać rodzaj:"));
    PITO_LiczbaDzieci = CreateObj<TPITO_LiczbaDzieci>(this, QStringLiteral("Liczba dzieci"));
}

// ---------------------------------------------------------------- annex number

void TPITO_NrZalacznika::DoCalculate() {
    TABSLiczba::DoCalculate();
    TPITO* pito = PITOPola(this);
    TFormNode* glowny = pito ? pito->MainForm() : nullptr;
    if (!glowny) return;
    TFormulDataList* lista = nullptr;
    if (RodzajGlownego(glowny) == TRodzajGlownego::Inny) return;
    lista = dynamic_cast<TFormulDataList*>(pito->Parent());
    for (int i = 0; lista && i < lista->Count(); ++i)
        if (lista->GetItem(i) == pito) {
            SetValue(i + 1);
            return;
        }
}

void TPITO_NrZalacznika::DoCheckErrors() {
    TABSLiczba::DoCheckErrors();
    // An empty number is reported only when all errors are being checked, and then at the lowest
    // of the levels used for this box.
    if (GetIsCheckAllErrors() && GetEmpty())
        AddErr(errLow, Ex2022::Komunikat(QStringLiteral("Nie podano numeru załącznika.")));
}

TError* TPITO_NrZalacznika::ValueNotEqualMessage() {
    return new TError(
        errMid, Ex2022::Komunikat(QStringLiteral("Zawartość pola jest niezgodna z obliczonym numerem.")));
}

// ---------------------------------------------------------------- totals and maxima

namespace Ex2022::PITOClasses {

// The switch is asked before the base calculation, so when calculation is off the box is left
// exactly as it was.
void TPITO_RazemOdliczeniaOdDochodu::DoCalculate() {
    TPITO* pito = PITOPola(this);
    if (pito && !pito->CzyWykonacObliczenia(this)) return;
    TKwota2Nieujemna::DoCalculate();
    // Annexes after the first are emptied outright rather than skipped, so a total from a time
    // when the annex was no. 1 doesn't stay behind.
    if (!pito || pito->NumerZalacznika() != 1) {
        SetEmpty(true);
        return;
    }
    auto* g = dynamic_cast<TOdliczeniaOdDochodu*>(Parent());
    if (!g) return;
    // Adds the same seventeen rows that LancuchCzesciB lists; the two lists have to change
    // together. A row missing here would use up income without being deducted, and one missing
    // there would be deducted without reducing what later rows may take. The limit and cap boxes
    // of the group are left out, as they aren't deductions.
    UstawLubOproznij(
        this,
        SumaNiePustych(
            {g->PITO_DarowiznaLimitowanaPozytekPubliczny, g->PITO_DarowiznaLimitowanaKultReligijny,
             g->PITO_DarowiznaLimitowanaKrwiodawstwo, g->PITO_DarowiznaLimitowanaKsztalcenieZawodowe,
             g->PITO_DarowiznaLimitowanaOdbudowPalacKamienic, g->PITO_DarowiznaLimitowanaPrzeciwCOVID19,
             g->PITO_DarowiznaLimitowanaTabletLaptop, g->PITO_DarowiznaOdrebneUstawy, g->PITO_Rehabilitacyjne,
             g->PITO_ZwrotSwiadczen, g->PITO_UlgaInternetowa, g->PITO_Termomodernizacja, g->PITO_WplatyNaIKZE,
             g->PITO_SkladkiCzlonkowskieZwiazkiZawodowe, g->PITO_UlgaNaZabytki,
             g->PITO_WydatkiNaNabycieObjecieUdzialowAkcji, g->PITO_InneUlgiOdDochodu}));
}

// There is no test of the annex number here, unlike in part B, so a further annex adds up its own
// rows too. The child relief is part of the sum although RegulaPozostalegoPodatku doesn't deal
// with it.
void TPITO_RazemOdliczeniaOdPodatku::DoCalculate() {
    TPITO* pito = PITOPola(this);
    if (pito && !pito->CzyWykonacObliczenia(this)) return;
    TKwota2Nieujemna::DoCalculate();
    auto* g = dynamic_cast<TOdliczeniaOdPodatku*>(Parent());
    if (!g) return;
    UstawLubOproznij(this,
                     SumaNiePustych({g->PITO_UlgaZaWyszkolenieUczniow, g->PITO_SkladkiZUSAktywiz,
                                     g->PITO_UlgaNaDzieci, g->PITO_UlgaArt27g, g->PITO_InneUlgiOdPodatku}));
}

void TPITO_Limit6ProcDarowizn::DoCalculate() {
    TKwota2Nieujemna::DoCalculate();
    TPITO* pito = PITOPola(this);
    if (pito && !pito->CzyWykonacObliczenia(this)) return;
    // On a further annex, or without a main return, the method ends before a limit is set.
    if (!pito || pito->NumerZalacznika() != 1 || !pito->MainForm()) return;
    TFormNode* glowny = pito->MainForm();
    auto* grupa = dynamic_cast<TFormulKogoData*>(Parent());
    if (!grupa) return;
    const bool s = glowny->GetSTypeFormul();
    Currency podstawa;
    switch (RodzajGlownego(glowny)) {
    case TRodzajGlownego::PIT28:
        // The PIT-28 revenue belongs to the form's own person; for the other group no limit is
        // set.
        if (!grupa->PodatnikOnForm()) return;
        podstawa = W(glowny, "TPIT28_RazemOgolemPrzychody") + W(glowny, "TPIT28_Art17PrzychodyOgolem");
        break;
    case TRodzajGlownego::Skala: {
        // The cast isn't checked at run time. It holds only as long as RodzajGlownego answers
        // Skala for nothing but a TPITSkala.
        auto* r = static_cast<TPITSkala*>(glowny);
        const TKogoDane k = grupa->GetKogoDane();
        // PIT-37 is tested first, so the S type matters only for the remaining returns. An
        // ordinary PIT-36 adds the income of minor children to the person's total income; the
        // PIT-37 base is the total income alone.
        if (r->CzyPIT37())
            podstawa = WOsoby(r->RazemDochodyMalzonkow, k, "TPIT36PIT37_RazemDochod");
        else if (s)
            podstawa = WOsoby(r->DochodyDG, kdPod, "TPIT36_DochodDG");
        else
            podstawa = WOsoby(r->RazemDochodyMalzonkow, k, "TPIT36PIT37_RazemDochod") +
                       WOsoby(r->DochodMaloletnichDzieciMalzonkow, k, "TPIT36_DochodMaloletnichDzieci");
        break;
    }
    case TRodzajGlownego::PIT36L:
        // For the S type only the business income counts; otherwise the income in
        // TPIT36L_DochodDSPR is added.
        podstawa = W(glowny, "TPIT36L_DochodDG") + (s ? Currency() : W(glowny, "TPIT36L_DochodDSPR"));
        break;
    case TRodzajGlownego::Inny:
        return;
    }
    // A loss or no income gives a written 0, not an empty box. It also keeps negative numbers out
    // of the rounding below, where the remainder would be negative and the tests against 50 would
    // not work.
    if (podstawa <= Currency()) {
        SetValue(Currency());
        return;
    }
    // 6 % held to four decimals (ties to even), then stored through the box, which rounds to grosze.
    const int64_t iloczyn = podstawa.Raw * 6;
    // A base of 1234.55 has Raw 12345500; times 6 and divided by 100 it gives 740730, that is
    // 74.0730, which the box stores as 74.07. With a base in whole grosze there is no remainder,
    // as Raw is then a multiple of 100. The next lines matter only for finer amounts: Raw 25 gives
    // 1 and remainder 50, rounded up to the even 2, while Raw 75 gives 4 and remainder 50 and
    // stays at 4.
    int64_t czesc = iloczyn / 100;
    const int64_t reszta = iloczyn % 100;
    if (reszta > 50 || (reszta == 50 && (czesc % 2) != 0)) ++czesc;
    SetValue(Currency::FromRaw(czesc));
}

// Starts from the same kinds of income as the 6 % limit but takes off losses and contributions
// first, so the cap can be lower than the base of that limit.
void TPITO_MaxKwOdliczeniaOdDochodu::DoCalculate() {
    TPITO* pito = PITOPola(this);
    if (pito && !pito->CzyWykonacObliczenia(this)) return;
    TKwota2Nieujemna::DoCalculate();
    if (!pito || pito->NumerZalacznika() != 1) return;
    TFormNode* glowny = pito->MainForm();
    auto* grupa = dynamic_cast<TFormulKogoData*>(Parent());
    if (!glowny || !grupa) return;
    const bool s = glowny->GetSTypeFormul();
    Currency m;
    switch (RodzajGlownego(glowny)) {
    case TRodzajGlownego::PIT36L:
        if (!grupa->PodatnikOnForm()) return;
        // The S type subtracts the losses of earlier years and those the deceased entrepreneur
        // didn't deduct. The ordinary return adds TPIT36L_DochodDSPR and subtracts social
        // contributions, losses and the health contributions of art. 30c.
        m = s ? W(glowny, "TPIT36L_DochodDG") - (W(glowny, "TPIT36L_StratyZLatUbieglych") +
                                                 W(glowny, "TPIT36L_StrataNieodliczPrzezZmarlPrzeds"))
              : W(glowny, "TPIT36L_DochodDG") + W(glowny, "TPIT36L_DochodDSPR") -
                    (W(glowny, "TPIT36L_SkladkiZUS") + W(glowny, "TPIT36L_StratyZLatUbieglych") +
                     W(glowny, "TPIT36L_SkladkUbezpZdrowotnArt30cUst2Pkt2"));
        break;
    case TRodzajGlownego::PIT28:
        if (!grupa->PodatnikOnForm()) return;
        // Losses of earlier years are subtracted for both types; the second subtrahend is the
        // deceased entrepreneur's losses for the S type and social contributions otherwise.
        m = W(glowny, "TPIT28_RazemOgolemPrzychody") + W(glowny, "TPIT28_Art17PrzychodyOgolem") -
            (s ? W(glowny, "TPIT28_StratyZLatUbieglychZmarPrzeds") + W(glowny, "TPIT28_StratyZLatUbieglych")
               : W(glowny, "TPIT28_StratyZLatUbieglych") + W(glowny, "TPIT28_SkladkiZUS"));
        break;
    case TRodzajGlownego::Skala: {
        auto* r = static_cast<TPITSkala*>(glowny);
        const TKogoDane k = grupa->GetKogoDane();
        TFormNode* straty = r->OdliczeniaOdDochoduStratMalzonkow;
        // Only the S type is computed from its parts here. An ordinary PIT-36 already has a box
        // with the income after these deductions, so its value is taken as it stands and nothing
        // may be subtracted from it again.
        if (r->CzyPIT36() && s)
            m = WOsoby(r->DochodyDG, k, "TPIT36_DochodDG") -
                (WOsoby(straty, k, "TPIT36_StratNieodliczPrzezZmarlPrzeds") +
                 WOsoby(straty, k, "TPIT36_StratyZLatUbieglych"));
        else if (r->CzyPIT36())
            m = WOsoby(straty, k, "TPIT36_DochodPoOdliczenCzesc");
        else {
            m = WOsoby(r->RazemDochodyMalzonkow, k, "TPIT36PIT37_RazemDochod") -
                WOsoby(straty, k, "TPIT36PIT37_SkladkaZUS");
            // In the middle-class relief calculator's copy of the set the relief of both persons counts too.
            auto* ustawienia = dynamic_cast<TPITGlobalSettings*>(GlobalSettings());
            if (ustawienia && ustawienia->Mirror_Kalkulator_HPN()) {
                TFormNode* hpn = r->Kalkulator_HPNMalzonkow;
                m = m - (WOsoby(hpn, kdPod, "TUlgaDlaKlasySredniej") +
                         WOsoby(hpn, kdMal, "TUlgaDlaKlasySredniej"));
            }
        }
        break;
    }
    case TRodzajGlownego::Inny:
        return;
    }
    // Losses above the income make m negative, and it is handed to the box unchanged.
    // RegulaPozostalegoDochodu has its own branch for a remainder below zero.
    SetValue(m);
}

// Has no person to look up, because the box sits at annex level. A joint return therefore has one
// tax cap for both spouses, not one each.
void TPITO_MaxKwOdliczeniaOdPodatku::DoCalculate() {
    TKwota2Nieujemna::DoCalculate();
    TPITO* pito = PITOPola(this);
    if (!pito || pito->NumerZalacznika() != 1) return;
    TFormNode* glowny = pito->MainForm();
    std::optional<Currency> v;
    // Unlike W, keeps "no box" apart from an amount by returning an empty optional; the difference
    // ends at the last line of the method.
    auto wartosc = [](TFormNode* pKorzen, const char* pKlasa) -> std::optional<Currency> {
        auto* p = dynamic_cast<TPFKwotowe*>(Potomek(pKorzen, QString::fromLatin1(pKlasa)));
        return p ? SumaNiePustych({p}) : std::nullopt;
    };
    switch (RodzajGlownego(glowny)) {
    case TRodzajGlownego::PIT36L:
        v = wartosc(glowny, "TPIT36L_Podatek");
        break;
    case TRodzajGlownego::PIT28:
        v = wartosc(glowny, "TPIT28_RyczaltOdPrzychodowEwidencjonowanych");
        break;
    case TRodzajGlownego::Skala: {
        auto* r = static_cast<TPITSkala*>(glowny);
        TFormNode* op = r->ObliczeniePodatku;
        // PIT-36 has a single tax box to read, while for PIT-37 the cap is the calculated tax plus
        // the additions to it.
        if (r->CzyPIT36())
            v = wartosc(op, "TPIT36_Podatek");
        else if (r->CzyPIT37()) {
            auto* p1 = dynamic_cast<TPFKwotowe*>(Potomek(op, QStringLiteral("TPIT36PIT37_ObliczonyPodatek")));
            auto* p2 =
                dynamic_cast<TPFKwotowe*>(Potomek(op, QStringLiteral("TPIT36PIT37_DoliczeniaDoPodatku")));
            v = SumaNiePustych({p1, p2});
        } else
            return;
        break;
    }
    case TRodzajGlownego::Inny:
        return;
    }
    // No amount becomes a written 0, and with a cap of 0 RegulaPozostalegoPodatku cuts any
    // positive entry to 0.
    SetValue(v.value_or(Currency()));
}

// ---------------------------------------------------------------- capping rules

namespace {} // namespace

// The order decides who uses the income first: each row gets what the rows before it leave.
// Positions count from 1 and aren't the form's row numbers: PITO_Rehabilitacyjne is position 9
// here but row 10 in the captions. The first five places are reserved for the donations under the
// 6 % limit, as RegulaPozostalegoDochodu tests the position and not the class.
QList<TPFKwotowe*> LancuchCzesciB(TOdliczeniaOdDochodu* g) {
    return {g->PITO_DarowiznaLimitowanaPozytekPubliczny,
            g->PITO_DarowiznaLimitowanaKultReligijny,
            g->PITO_DarowiznaLimitowanaKrwiodawstwo,
            g->PITO_DarowiznaLimitowanaKsztalcenieZawodowe,
            g->PITO_DarowiznaLimitowanaOdbudowPalacKamienic,
            g->PITO_DarowiznaLimitowanaPrzeciwCOVID19,
            g->PITO_DarowiznaLimitowanaTabletLaptop,
            g->PITO_DarowiznaOdrebneUstawy,
            g->PITO_Rehabilitacyjne,
            g->PITO_ZwrotSwiadczen,
            g->PITO_UlgaInternetowa,
            g->PITO_Termomodernizacja,
            g->PITO_WplatyNaIKZE,
            g->PITO_SkladkiCzlonkowskieZwiazkiZawodowe,
            g->PITO_WydatkiNaNabycieObjecieUdzialowAkcji,
            g->PITO_InneUlgiOdDochodu,
            g->PITO_UlgaNaZabytki};
}

QString OdwolaniaPol(const QList<TPoleFormularza*>& pPola) {
    return pito_deductions_cpp::Odwolania(pPola);
}

// Returns the default result, with no amount, for a missing group, a position outside 1 to 17 or
// an empty entry. A given entry comes back whole, cut to the remainder, or as 0.
TWynikWiersza RegulaPozostalegoDochodu(TOdliczeniaOdDochodu* g, int pPozycjaWLancuchu,
                                       const std::optional<Currency>& pWpis) {
    TWynikWiersza w;
    if (!g || pPozycjaWLancuchu < 1 || pPozycjaWLancuchu > 17) return w;
    const QList<TPFKwotowe*> lancuch = LancuchCzesciB(g);
    if (!pWpis) return w;
    const Currency l = WartoscNiePustego(g->PITO_Limit6ProcDarowizn),
                   m = WartoscNiePustego(g->PITO_MaxKwOdliczeniaOdDochodu);
    // The 6 % limit applies only when it is strictly lower than the income cap; when they are
    // equal the income cap is used and named in Korekta. Example: income 10000, limit 600, first
    // donation 400. An entry of 300 in the second row has 200 left, so it becomes 200 with
    // Limit6Proc.
    const bool limit6 = pPozycjaWLancuchu <= 5 && l < m;
    Currency r = limit6 ? l : m;
    // Later rows also subtract the donations, but from the full income: with donations of 600 in
    // total, position 8 still has 9400 of 10000. SaWczesniejsze is set by any filled earlier row,
    // even one holding 0, and doesn't affect the amount.
    for (int i = 0; i < pPozycjaWLancuchu - 1; ++i) {
        TPFKwotowe* p = lancuch[i];
        w.SaWczesniejsze = w.SaWczesniejsze || !p->GetEmpty();
        r = r - WartoscNiePustego(p);
    }
    // Reached when the earlier rows alone exceed the cap; the result is 0 and Korekta keeps its
    // default. With exactly 0 left, a positive entry goes to the last branch instead and gets a
    // mark.
    if (r < Currency())
        w.Wartosc = Currency();
    else if (*pWpis <= r)
        w.Wartosc = pWpis;
    else {
        w.Wartosc = r;
        w.Korekta = limit6 ? TKorektaWiersza::Limit6Proc : TKorektaWiersza::Dochod;
    }
    return w;
}

// The rows of both persons share one tax cap, so the rule has to rank them across the two columns.
// A node that isn't a PIT/O, an empty entry or a row other than 1, 2, 4 and 5 gives the default
// result.
TWynikWiersza RegulaPozostalegoPodatku(TFormNode* pPITO, int pWiersz, int pPozycja,
                                       const std::optional<Currency>& pWpis) {
    TWynikWiersza w;
    auto* o = dynamic_cast<TPITO*>(pPITO);
    if (!o || !pWpis) return w;
    auto wiersz = [&](int pNr, int pPoz) -> TPFKwotowe* {
        TOdliczeniaOdPodatku* g = o->PITO_OdliczeniaOdPodatkuMalzonkow->GetOdliczeniaOdPodatku(pPoz);
        switch (pNr) {
        case 1:
            return g->PITO_UlgaZaWyszkolenieUczniow;
        case 2:
            return g->PITO_SkladkiZUSAktywiz;
        case 4:
            return g->PITO_UlgaArt27g;
        case 5:
            return g->PITO_InneUlgiOdPodatku;
        default:
            return nullptr;
        }
    };
    if (!wiersz(pWiersz, pPozycja == 2 ? 2 : 1)) return w; // not a row of the rule
    Currency p;
    // The key orders boxes by row and, within a row, the first person before the second. Row 2 of
    // the second person has key 5, so keys 2, 3 and 4 come before it: both boxes of row 1 and the
    // first person's row 2. Any pPozycja other than 2 counts as the first person.
    const int moj = pWiersz * 2 + (pPozycja == 2 ? 1 : 0);
    // Only rows known to the lambda are listed, so it never returns null inside the loop. Adding a
    // row here needs a case there as well.
    for (int nr : {1, 2, 4, 5})
        for (int poz : {1, 2})
            if (nr * 2 + (poz == 2 ? 1 : 0) < moj) {
                TPFKwotowe* b = wiersz(nr, poz);
                w.SaWczesniejsze = w.SaWczesniejsze || !b->GetEmpty();
                p = p + WartoscNiePustego(b);
            }
    const Currency t = WartoscNiePustego(o->PITO_OdliczeniaOdPodatku->PITO_MaxKwOdliczeniaOdPodatku);
    // The sum is tested, not SaWczesniejsze: earlier rows filled with 0 still leave the whole tax,
    // and a cut is then marked Podatek.
    if (p <= Currency()) {
        w.Wartosc = *pWpis <= t ? *pWpis : t;
        if (*pWpis > t) w.Korekta = TKorektaWiersza::Podatek;
    } else if (*pWpis <= t - p)
        w.Wartosc = pWpis;
    else {
        // With tax 1000 and earlier rows of 700 and 200, an entry of 250 becomes 100 and is marked
        // PodatekPomniejszony. When the earlier rows exceed the tax, t - p is negative, even an
        // entry of 0 comes here, and the negative amount must not reach the row.
        w.Wartosc = ZeroGdyUjemna(t - p);
        w.Korekta = TKorektaWiersza::PodatekPomniejszony;
    }
    return w;
}

} // namespace Ex2022::PITOClasses
