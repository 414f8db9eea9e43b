/*
 * Works out the abolition relief of art. 27g, row 4 of part C on PIT/O no. 1. The method boxes
 * decide whether the program or the user gives the amount. For a PIT-36L the program recalculates
 * a copy of the whole set without the exempt foreign income and takes the fall in tax as the
 * relief before the limit. PITO_pp1UlgaArt27g then caps that amount or leaves the box to the user,
 * and the row TPITO_UlgaArt27g cuts the result to the tax that remains. The check methods read the
 * same boxes again and only add messages.
 */
#include "calc/y2022/pito/pito_art27g.h"
#include "calc/y2022/formset/box_arithmetic.h"

#include "base/exception.h"
#include "calc/framework/global_settings.h"
#include "calc/framework/text_boxes.h"
#include "calc/y2022/formset/form_set.h"
#include "calc/y2022/formset/identification_context.h"
#include "calc/y2022/formset/later_forms.h"
#include "calc/y2022/formset/shared_routines.h"
#include "calc/y2022/pit36-37/pit_skala.h"
#include "calc/y2022/pit36-37/skala_bases.h"
#include "calc/y2022/pit36-37/skala_kind.h"
#include "calc/y2022/pit36-37/skala_sections.h"
#include "calc/y2022/pit36-37/taxbase_sections.h"
#include "calc/y2022/pito/pito.h"
#include "calc/y2022/pito/pito_children.h"
#include "calc/y2022/pito/pito_deductions.h"
#include "calc/y2022/pito/pito_mirror.h"

#include <atomic>
#include <memory>
#include <optional>

using Ex2022::PierwszyPotomekKlasy;

namespace pito_art27g_cpp {

// One year for both the relief limit and the list of harmful countries, so that the two lookups
// cannot drift apart.
constexpr int kRok = 2022;
constexpr int kLimitArt27g = 67;

// Atomic, so that one thread may set it through UstawAwarieKopiiUlgiAbolicyjnej while another
// reads it. It starts as false.
std::atomic<bool> gAwariaKopii{false};

const char* const kTylko = "\"osiągał TYLKO dochody ze źródeł, o których mowa w art. 12 ust. 1 oraz art. 13 "
                           "pkt 8 lit. a i pkt 9 ustawy o "
                           "PDoF z tytułu pracy lub usług wykonywanych poza terytorium lądowym państw.";
const char* const kNieTylko =
    "\"osiągał NIE TYLKO dochody ze źródeł, o których mowa w art. 12 ust. 1 oraz art. 13 pkt 8 lit. a i pkt "
    "9 "
    "ustawy o PDoF z tytułu pracy lub usług wykonywanych poza terytorium lądowym państw.";
const char* const kNieOsiagal =
    "\"NIE osiągał w ogóle dochodów ze źródeł, o których mowa w art. 12 ust. 1 oraz art. 13 pkt 8 lit. a i "
    "pkt 9 "
    "ustawy o PDoF z tytułu pracy lub usług wykonywanych poza terytorium lądowym państw.";
const char* const kPrzezProgram =
    "Kwota będzie obliczona automatycznie na podstawie danych z załącznika(-ów) PIT/ZG";
const char* const kSamodzielnieLinie[] = {
    "Kwota będzie obliczona samodzielnie",
    "Należy wpisać samodzielnie obliczoną kwotę ulgi, jeśli:",
    "a) ma być użyta inna interpretacja sposobu obliczeń; o interpretacji zastosowanej w programie można "
    "przeczytać "
    "w oknie pomocy,",
    "b) zmiana metody opodatkowania dochodów, do których stosuje się obliczenie ulgi, o której mowa w art. "
    "27g "
    "ustawy, spowodowała by konieczność innych zaznaczeń dotyczących kosztów uzyskania przychodów z "
    "należności ze "
    "stosunku pracy (tj. ilość stosunków pracy, czy był dojazd z innej miejscowości i dodatek za rozłąkę) "
    "lub/i z "
    "działalności wykonywanej osobiście, o której mowa w art. 13 ustawy (tj. ilość stosunków prawnych) w "
    "części D na "
    "PIT-36 i w części C.1 na PIT/ZG - chodzi o przycięcia kosztów uzyskania przychodów do odpowiednich "
    "ustawowych "
    "limitów,",
    "c) wybrano samodzielne obliczenie kwoty w poz. \"Dochody osiągnięte za granicą, o które zwiększona jest "
    "podstawa obliczenia podatku do ustalenia stopy procentowej\" na PIT-36,",
    "d) wybrano samodzielne obliczenie kwoty w poz. \"Dochód uzyskany za granicą przeliczony na złote\" "
    "(dot. "
    "podatku zapłaconego za granicą - zgodnie z art. 27 ust. 9 i 9a ustawy - możliwego do odliczenia "
    "przeliczonego "
    "na złote) na PIT-36."};

// The calculation and the messages both take the limit from here, so the amount named in a message
// is the one that was applied.
Currency Limit(TFormNode* n) {
    return n->GlobalSettings()->LimitPodatkowy(kLimitArt27g, kRok);
}

// The words are in the genitive to fit the message texts. They go by position on the annex, not by
// absolute person, and a number other than 1 gives the spouse.
QString SlowoPozycji(int pPozycja) {
    return pPozycja == 1 ? QStringLiteral("podatnika") : QStringLiteral("małżonka");
}

// The part C group of a box of row 4.
Ex2022::PITOClasses::TOdliczeniaOdPodatku* GrupaWiersza(TFormNode* pNode) {
    // Searches upwards from the box, so it serves the row itself as well as the boxes inside it.
    // The result may be null, and the two functions below test for that.
    return pNode->GetContextClass<Ex2022::PITOClasses::TOdliczeniaOdPodatku>();
}
// Position is relative to the annex: 1 is the annex's own person even when that person is the
// spouse. A box outside a part C group counts as position 1.
int PozycjaWiersza(TFormNode* pNode) {
    auto* g = GrupaWiersza(pNode);
    return g && !g->PodatnikOnForm() ? 2 : 1;
}
// Gives the absolute person, which is what the annex lists of a PIT-36 are searched by. Do not
// swap it with PozycjaWiersza: on the spouse's own annex position 1 and the taxpayer are different
// people.
TKogoDane OsobaWiersza(TFormNode* pNode) {
    auto* g = GrupaWiersza(pNode);
    return g ? g->GetKogoDane() : kdUndef;
}

// The annex declares the box as a plain TPFEnum, so the cast is needed to reach PrzezProgram and
// Samodzielnie. Null comes back for a null annex or another class of box, and the callers test it.
TPITO_ppSposobObliczeniaUlgaArt27g* Metoda(TPITO* o) {
    return o ? dynamic_cast<TPITO_ppSposobObliczeniaUlgaArt27g*>(o->PITO_ppSposobObliczeniaUlgaArt27g)
             : nullptr;
}

// PIT-36 and PIT-37 share the kind Skala, and only this test tells them apart. A null return gives
// false, so code that runs after a true answer may use the pointer.
bool JestPIT36(TFormNode* pGlowny) {
    auto* r = dynamic_cast<IPITSkala*>(pGlowny);
    return r && r->CzyPIT36();
}

// The person's list of a per-person pair of the scale-rate return.
TFormulDataList* ListaPary(TFormNode* pPara, TKogoDane pKogo) {
    // A null pair or one of another class gives null, which ZalacznikiZeznania treats as an empty
    // list.
    auto* para = dynamic_cast<TSkalaParaMalzonkow*>(pPara);
    return para ? dynamic_cast<TFormulDataList*>(para->OsobaBezwzgledna(pKogo)) : nullptr;
}
// The person's section of a per-person pair.
TFormNode* Art27gOsobaPary(TFormNode* pPara, TKogoDane pKogo) {
    auto* para = dynamic_cast<TSkalaParaMalzonkow*>(pPara);
    return para ? para->OsobaBezwzgledna(pKogo) : nullptr;
}

// The annexes of a return of the given class: PIT-36/37 by the person, PIT-36L its own list.
QList<TFormNode*> ZalacznikiZeznania(TFormNode* pGlowny, const QString& pKlasa, TKogoDane pKogo) {
    // Collects plain pointers into a new list. The forms stay owned by the return, so a pointer
    // taken here must not be used after its annex is removed. A class name that is not in the
    // chain below gives an empty list, as does an unexpected kind of return.
    QList<TFormNode*> l;
    TFormulDataList* lista = nullptr;
    if (auto* r = dynamic_cast<TPITSkala*>(pGlowny)) {
        if (pKlasa == u"TPITZG")
            lista = ListaPary(static_cast<TFormNode*>(r->RycoZG), pKogo);
        else if (pKlasa == u"TPITZ")
            lista = ListaPary(static_cast<TFormNode*>(r->RycoZ), pKogo);
        else if (pKlasa == u"TPITIP")
            lista = ListaPary(static_cast<TFormNode*>(r->RycoIP), pKogo);
        else if (pKlasa == u"TPITWZ")
            lista = ListaPary(static_cast<TFormNode*>(r->RycoWZ), pKogo);
        else if (pKlasa == u"TPITB")
            lista = ListaPary(static_cast<TFormNode*>(r->RycoB), pKogo);
    } else if (auto* z = dynamic_cast<IPIT36LZalaczniki*>(pGlowny)) {
        // The PIT-36L has one list per class, so pKogo plays no part in this branch.
        lista = dynamic_cast<TFormulDataList*>(z->ListaZalacznikow(pKlasa));
    }
    // The null test sits in the loop condition, so a list that was not found simply gives no
    // turns.
    for (int i = 0; lista && i < lista->Count(); ++i)
        l << lista->GetItem(i);
    return l;
}

// PIT/Z, PIT/IP and PIT/WZ are the annexes that make the program's way of calculating unsuitable.
// One of them is enough to give true.
bool MaBlokujace(TFormNode* pGlowny, TKogoDane pKogo) {
    for (const char* k : {"TPITZ", "TPITIP", "TPITWZ"})
        if (!ZalacznikiZeznania(pGlowny, QString::fromLatin1(k), pKogo).isEmpty()) return true;
    return false;
}

// An annex without the country box gives the same empty text as one where nothing was entered. The
// copy for the PIT-36L relies on this and keeps such an annex, since its country is unknown.
QString Kraj(TFormNode* pZG) {
    auto* t = dynamic_cast<TPFTekst*>(PierwszyPotomekKlasy(pZG, QStringLiteral("TPITZG_Panstwo")));
    return t ? t->GetValue() : QString();
}

} // namespace pito_art27g_cpp

void UstawAwarieKopiiUlgiAbolicyjnej(bool pAwaria) {
    pito_art27g_cpp::gAwariaKopii = pAwaria;
}
bool AwariaKopiiUlgiAbolicyjnej() {
    return pito_art27g_cpp::gAwariaKopii;
}
QString KomunikatNieudanejKopiiUlgiAbolicyjnej() {
    using namespace pito_art27g_cpp;
    // The single %s takes the error text kept in FBladKopiiUlgiArt27g. A changed wording must keep
    // exactly one placeholder, because the caller passes one value.
    return QStringLiteral(
        "Nie udało się obliczyć ulgi abolicyjnej przez program (%s) - oblicz ulgę samodzielnie.");
}

// Looks the row up by absolute person, while UlgaArt27gPozycji below goes by place on the annex.
// For the spouse's own annex, kdMal here and position 1 there mean the same row. Both give null
// when the annex or the group is missing.
TPITO_UlgaArt27g* UlgaArt27gOsoby(TPITO* pPITO, TKogoDane pKogo) {
    using namespace pito_art27g_cpp;
    auto* g = pPITO ? pPITO->OdliczeniaOdPodatkuOsoby(pKogo) : nullptr;
    return g ? dynamic_cast<TPITO_UlgaArt27g*>(g->PITO_UlgaArt27g) : nullptr;
}
TPITO_UlgaArt27g* UlgaArt27gPozycji(TPITO* pPITO, int pPozycja) {
    using namespace pito_art27g_cpp;
    auto* g = pPITO ? pPITO->PITO_OdliczeniaOdPodatkuMalzonkow->GetOdliczeniaOdPodatku(pPozycja) : nullptr;
    return g ? dynamic_cast<TPITO_UlgaArt27g*>(g->PITO_UlgaArt27g) : nullptr;
}

// ---------------------------------------------------------------- method choice

void TPITO_ppSposobObliczeniaUlgaArt27g_pod::InitializeChilds() {
    using namespace pito_art27g_cpp;
    // The order of the options is a rule: by the program is 0 and by hand is 1. DoCalculate of the
    // parent box copies bare numbers between the three boxes, so the parent must add its options
    // in the same order.
    TPFEnum::InitializeChilds();
    AddEnum<TUlgaArt27gObliczanaPrzezProgram>()->SetCaption(QString::fromUtf8(kPrzezProgram));
    AddEnum<TUlgaArt27gObliczanaSamodzielnie>()->SetCaption(
        QStringLiteral("Kwota będzie obliczona samodzielnie"));
}

void TPITO_ppSposobObliczeniaUlgaArt27g_pod::SetCalcLock(bool v) {
    using namespace pito_art27g_cpp;
    // The lock is passed on to the options, because Zablokowany with pZOpcjami looks at them as
    // well as at the box.
    TPFEnum::SetCalcLock(v);
    for (int i = 0; i < EnumCount(); ++i)
        GetItems(i)->SetCalcLock(v);
}

void TPITO_ppSposobObliczeniaUlgaArt27g::InitializeChilds() {
    using namespace pito_art27g_cpp;
    TPFEnum::InitializeChilds();
    UlgaArt27gObliczanaPrzezProgram = AddEnum<TUlgaArt27gObliczanaPrzezProgram>();
    UlgaArt27gObliczanaPrzezProgram->SetCaption(QString::fromUtf8(kPrzezProgram));
    UlgaArt27gObliczanaSamodzielnie = AddEnum<TUlgaArt27gObliczanaSamodzielnie>();
    QStringList linie;
    for (const char* l : kSamodzielnieLinie)
        linie << QString::fromUtf8(l);
    // The long explanation is one caption whose lines are joined by CR LF, so the by-hand option
    // stays a single option with the value 1.
    UlgaArt27gObliczanaSamodzielnie->SetCaption(linie.join(QStringLiteral("\r\n")));
    PITO_ppSposobObliczeniaUlgaArt27g_pod = CreateObj<TPITO_ppSposobObliczeniaUlgaArt27g_pod>(this);
    PITO_ppSposobObliczeniaUlgaArt27g_mal = CreateObj<TPITO_ppSposobObliczeniaUlgaArt27g_mal>(this);
    auto* o = GetContextClass<TPITO>();
    const bool podatnika = !o || o->GetKogoDane() != kdMal;
    PITO_ppSposobObliczeniaUlgaArt27g_pod->FKogo = podatnika ? 1 : 2;
    PITO_ppSposobObliczeniaUlgaArt27g_mal->FKogo = podatnika ? 2 : 1;
}

// The box ending in _pod belongs to the annex's own person, not to the taxpayer as such. On an
// annex of the spouse, asking for kdMal therefore gives the _pod box and asking for kdPod the _mal
// box. An annex whose person is not kdMal is treated as the taxpayer's.
TPITO_ppSposobObliczeniaUlgaArt27g_pod* TPITO_ppSposobObliczeniaUlgaArt27g::Osoby(TKogoDane pKogo) {
    using namespace pito_art27g_cpp;
    auto* o = GetContextClass<TPITO>();
    const TKogoDane wlasna = o && o->GetKogoDane() == kdMal ? kdMal : kdPod;
    return pKogo == wlasna ? PITO_ppSposobObliczeniaUlgaArt27g_pod : PITO_ppSposobObliczeniaUlgaArt27g_mal;
}

// An empty box is neither by the program nor by hand, so this and Samodzielnie can both be false.
// Code that needs a by-hand choice must not take it from a false answer here.
bool TPITO_ppSposobObliczeniaUlgaArt27g::PrzezProgram() {
    return !GetEmpty() && GetValue() == 0;
}
bool TPITO_ppSposobObliczeniaUlgaArt27g::Samodzielnie() {
    return !GetEmpty() && GetValue() == 1;
}

namespace pito_art27g_cpp {

// ShortLock is read as the sign that the user has just touched the box. With pZOpcjami a touch on
// one of its options counts too, which the joint settlement needs.
bool Edytowany(TPFEnum* e, bool pZOpcjami) {
    if (e->ShortLock()) return true;
    for (int i = 0; pZOpcjami && i < e->EnumCount(); ++i)
        if (e->GetItems(i)->ShortLock()) return true;
    return false;
}
// A locked box must keep its value, so DoCalculate asks this before each assignment.
bool Zablokowany(TPFEnum* e, bool pZOpcjami) {
    if (e->GetCalcLock()) return true;
    for (int i = 0; pZOpcjami && i < e->EnumCount(); ++i)
        if (e->GetItems(i)->GetCalcLock()) return true;
    return false;
}
// An empty box becomes -1, so two boxes can be compared with one test and empty differs from
// option 0.
int Wybor(TPFEnum* e) {
    return e->GetEmpty() ? -1 : e->GetValue();
}
// Does nothing when the choice is already the same, which stops the three boxes from waking one
// another without end. The value -1 has to go to SetEmpty, because the cast to uint8_t would turn
// it into 255.
void Przypisz(TPFEnum* e, int v) {
    if (Wybor(e) == v) return;
    if (v < 0)
        e->SetEmpty(true);
    else
        e->SetValue(static_cast<uint8_t>(v));
}
// The boxes hold the user's choice even when DoCalculate copied it from another box, so neither
// the box nor its options may be shown as calculated.
void OdznaczWynik(TPFEnum* e) {
    e->SetIsResultField(false);
    for (int i = 0; i < e->EnumCount(); ++i)
        e->GetItems(i)->SetIsResultField(false);
}

} // namespace pito_art27g_cpp

void TPITO_ppSposobObliczeniaUlgaArt27g::DoCalculate() {
    using namespace pito_art27g_cpp;
    TPFEnum::DoCalculate();
    TPITO* o = GetContextClass<TPITO>();
    // Choices are brought into line only on annex no. 1 and only while calculating. The check pass
    // must see the boxes as they are and must not change them.
    if (!o || o->NumerZalacznika() != 1 || !GlobalSettings()->Calculation() || InCheckPass()) return;
    TPFEnum* k1 = PITO_ppSposobObliczeniaUlgaArt27g_pod;
    TPFEnum* k2 = PITO_ppSposobObliczeniaUlgaArt27g_mal;
    if (OpodatkowanieWspolne(o->MainForm())) {
        // The copy the user touched last wins; the other two follow it.
        TPFEnum* zrodlo = Edytowany(this, true)                             ? this
                          : (!Zablokowany(k1, true) && Edytowany(k2, true)) ? k2
                                                                            : k1;
        // Taken before the loop, because the loop may overwrite the box it came from.
        const int v = Wybor(zrodlo);
        // The order matters: this box follows what k1 holds after its own turn, so k1 goes first.
        // Say k1 is locked at 1 and the user sets this box to 0. Then v is 0, k1 is skipped, this
        // box goes back to 1 and k2 gets 0. DoCheckErrors then reports that k1 and k2 differ.
        for (TPFEnum* e : {k1, static_cast<TPFEnum*>(this), k2}) {
            if (Zablokowany(e, true)) continue;
            Przypisz(e, e == this ? (v < 0 ? -1 : Wybor(k1) < 0 ? v : Wybor(k1)) : v);
        }
    } else {
        // In a separate settlement only this box and k1 are tied, and k2 keeps its own choice. The
        // options are left out of the lock tests here.
        TPFEnum* zrodlo = Edytowany(this, false) ? this : k1;
        const int v = Wybor(zrodlo);
        if (v < 0) {
            for (TPFEnum* e : {static_cast<TPFEnum*>(this), k1})
                if (!Zablokowany(e, false)) Przypisz(e, -1);
        } else {
            // k1 is left alone when it is locked or just touched, and this box then follows it. If
            // this box was set to 1 while k1 was just set to 0, v is 1, k1 stays 0 and this box
            // ends as 0.
            if (!Zablokowany(k1, false) && !k1->ShortLock()) Przypisz(k1, v);
            if (!Zablokowany(this, false)) Przypisz(this, Wybor(k1) < 0 ? v : Wybor(k1));
        }
    }
    // Done last, so that the flags are off whatever the assignments above did to them.
    OdznaczWynik(this);
    OdznaczWynik(k1);
    OdznaczWynik(k2);
}

void TPITO_ppSposobObliczeniaUlgaArt27g::DoCheckErrors() {
    using namespace pito_art27g_cpp;
    TPFEnum::DoCheckErrors();
    TPITO* o = GetContextClass<TPITO>();
    if (!o || !o->CzyWykonacObliczenia(this)) return;
    auto* z = GetContextClass<TZestawFormularzy>();
    TPFEnum* k1 = PITO_ppSposobObliczeniaUlgaArt27g_pod;
    TPFEnum* k2 = PITO_ppSposobObliczeniaUlgaArt27g_mal;
    // Such a difference can remain when a lock kept DoCalculate from copying the choice. One empty
    // and one filled box also count as different, because Wybor gives -1 for empty.
    if (z && z->_RodzajRozliczenia() == rroMalzonkowRazem &&
        RodzajGlownego(o->MainForm()) == TRodzajGlownego::Skala && Wybor(k1) != Wybor(k2))
        k1->AddErr(
            errHigh,
            Ex2022::Komunikat(QStringLiteral(
                "Wybór w poz. %s nie jest zgodny z wyborem w poz. %s - popraw wprowadzone dane. Program do "
                "obliczeń przyjmuje, że w tych dwóch pozycjach wybrano to samo (uwzględnia wybór z poz. "
                "%s).")),
            {k2->NumerPola(), k1->NumerPola(), k1->NumerPola()});
}

void TPITO_ppSposobObliczeniaUlgaArt27g_pod::DoCheckErrors() {
    using namespace pito_art27g_cpp;
    TPFEnum::DoCheckErrors();
    TPITO* o = GetContextClass<TPITO>();
    auto* m = dynamic_cast<TPITO_ppSposobObliczeniaUlgaArt27g*>(Parent());
    // The Parent cast also makes sure that the box sits inside the method box, whose two person
    // boxes are compared below.
    if (!o || !m || o->NumerZalacznika() != 1 || !o->CzyWykonacObliczenia(this)) return;
    // A copy that failed in the last run: no relief came from it.
    if (this == m->PITO_ppSposobObliczeniaUlgaArt27g_pod) {
        if (!o->FBladKopiiUlgiArt27g.isEmpty())
            AddErr(errHigh, Ex2022::Komunikat(KomunikatNieudanejKopiiUlgiAbolicyjnej()),
                   {o->FBladKopiiUlgiArt27g});
        // The generator's findings wait in the annex until this point, since messages are attached
        // in the check pass. They go to the _pod box only, so they are not shown twice.
        for (const auto& k : o->FKomunikatyUlgiArt27g)
            AddErr(static_cast<TErrorWeight>(k.first), Ex2022::Komunikat(k.second));
    }
    // The remaining checks concern conditions in which the program should not or may not calculate
    // well, so they have no meaning for an empty or by-hand choice.
    if (GetEmpty() || GetValue() != 0) return;
    TFormNode* glowny = o->MainForm();
    const TRodzajGlownego rodzaj = RodzajGlownego(glowny);
    const TKogoDane wlasna = o->GetKogoDane() == kdMal ? kdMal : kdPod;
    const TKogoDane kogo = FKogo == 1 ? wlasna : TZestawFormularzy::Malzonek(wlasna);
    if (rodzaj == TRodzajGlownego::Skala && JestPIT36(glowny)) {
        auto* r = static_cast<TPITSkala*>(glowny);
        // The foreign-income choice box of a person, and whether its by-hand option is ticked.
        auto pole = [&](TKogoDane k, const char* pKlasa) {
            return dynamic_cast<TPFEnum*>(PierwszyPotomekKlasy(
                Art27gOsobaPary(r->ObliczeniePodatkuMalzonkow, k), QString::fromLatin1(pKlasa)));
        };
        // The option is found by its class name rather than its number, so the order of options in
        // the PIT-36 boxes does not matter. A box that was not found gives false.
        auto samodzielnie = [&](TKogoDane k, const char* pKlasa, const char* pOpcja) {
            TPFEnum* e = pole(k, pKlasa);
            for (int i = 0; e && i < e->EnumCount(); ++i)
                if (e->GetItems(i)->ClassName() == QLatin1String(pOpcja) && e->GetItems(i)->GetValue())
                    return true;
            return false;
        };
        auto numer = [&](TKogoDane k, const char* pKlasa) {
            TPFEnum* e = pole(k, pKlasa);
            return e ? e->NumerPola() : QString();
        };
        const char* k1 = "TPIT36_ppDochodyOsiagnieteZaGranica";
        const char* o1 = "TDochodyOsiagnieteZaGranicaSamodzielnie";
        const char* k2 = "TPIT36_pp1aPodatekZaplaconyZaGranica";
        const char* o2 = "TDochodyOsiagnieteZaGranicaMetProporcjonSamodzielnie";
        // The S variant has one person, so only the taxpayer's boxes are asked. The ordinary
        // PIT-36 asks both persons, and one by-hand choice in either of the two boxes is enough.
        if (r->GetSTypeFormul()) {
            if (samodzielnie(kdPod, k1, o1) || samodzielnie(kdPod, k2, o2))
                AddErr(errLow,
                       Ex2022::Komunikat(
                           QStringLiteral("Na PIT-36S w poz. %s i/lub %s wybrano \"samodzielnie\" - w "
                                          "takiej sytuacji na PIT/O w poz. %s także należy wybrać "
                                          "\"samodzielnie\".")),
                       QVariantList{numer(kdPod, k1), numer(kdPod, k2), NumerPola()});
        } else if (samodzielnie(kdPod, k1, o1) || samodzielnie(kdMal, k1, o1) ||
                   samodzielnie(kdPod, k2, o2) || samodzielnie(kdMal, k2, o2)) {
            AddErr(errLow,
                   Ex2022::Komunikat(
                       QStringLiteral("Na PIT-36 w poz. %s - %s i/lub %s - %s wybrano \"samodzielnie\" "
                                      "- w takiej sytuacji na PIT/O w poz. %s także należy wybrać "
                                      "\"samodzielnie\".")),
                   QVariantList{numer(kdPod, k1), numer(kdMal, k1), numer(kdPod, k2), numer(kdMal, k2),
                                NumerPola()});
        }
    }
    const TKogoDane kogoZG = rodzaj == TRodzajGlownego::PIT36L ? wlasna : kogo;
    // The country is compared after trimming and in capitals, so spacing at the ends and letter
    // case do not hide a match.
    for (TFormNode* zg : ZalacznikiZeznania(glowny, QStringLiteral("TPITZG"), kogoZG))
        if (Kraj(zg).trimmed().toUpper() == QStringLiteral("ANTYLE HOLENDERSKIE")) {
            AddErr(errInfo,
                   Ex2022::Komunikat(QStringLiteral(
                       "Na PIT/O w poz. %s wybrano \"przez program\" a wśród dołączonych załączników "
                       "istnieje(-ą) "
                       "PIT(-y)/ZG na którym(-ych) jako państwo uzyskania przychodu/dochodu wpisano \"Antyle "
                       "Holenderskie\". 10 października 2010 r. Antyle Holenderskie przestały istnieć jako "
                       "autonomiczne "
                       "państwo, na liście wyboru państwa uzyskania dochodu/przychodu wyodrębniono wyspy "
                       "wchodzące w "
                       "skład dawnych Antyli Holenderskich tzn. Curaçao, Bonaire, Sint Eustatius i Saba oraz "
                       "Wyspa Sint "
                       "Maarten - sprawdź czy nie należy doprecyzować państwa uzyskania dochodu/przychodu - "
                       "może mieć "
                       "to wpływ na wysokość ulgi abolicyjnej obliczonej przez program.")),
                   {NumerPola()});
            // One notice covers the whole list, however many annexes name that country.
            break;
        }
    // Blocking annexes of the person (PIT-36) or of the return (PIT-36L).
    const bool blok = (rodzaj == TRodzajGlownego::Skala && JestPIT36(glowny) && MaBlokujace(glowny, kogo)) ||
                      (rodzaj == TRodzajGlownego::PIT36L && MaBlokujace(glowny, wlasna));
    // A PIT-37 never gets here with true, because the scale-rate branch also asks for a PIT-36.
    // For a PIT-36 the annexes of this box's person count, for a PIT-36L those of the return.
    if (blok)
        AddErr(errHigh,
               Ex2022::Komunikat(
                   QStringLiteral("Zaznaczono sposób obliczania ulgi \"abolicyjnej\" przez program i "
                                  "załączono PIT/Z lub/i PIT/IP, lub/i PIT/WZ %s - w takim przypadku "
                                  "należy obliczyć ulgę samodzielnie.")),
               {FKogo == 1 ? QStringLiteral("podatnika") : QStringLiteral("małżonka")});
}

// ---------------------------------------------------------------- boxes of the row

void TPITO_pp1UlgaArt27gJakieZrodla::InitializeChilds() {
    using namespace pito_art27g_cpp;
    // The order gives the values 0, 1 and 2, and TPITO_pp1UlgaArt27g::DoCalculate switches on
    // these numbers. Moving an option would change which rule for the limit applies.
    TPFEnum::InitializeChilds();
    AddEnum<TOsiagalTylkoDochZArt27Ust5>()->SetCaption(QString::fromUtf8(kTylko));
    AddEnum<TOsiagalNieTylkoDochZArt27Ust5>()->SetCaption(QString::fromUtf8(kNieTylko));
    AddEnum<TNieOsiagalWOgoleDochZArt27Ust5>()->SetCaption(QString::fromUtf8(kNieOsiagal));
}

namespace pito_art27g_cpp {

// The proportional-method foreign income of a person on a PIT-36 (author's rights only when every PIT/ZG of
// the person says the whole income and tax abroad allow the relief).
Currency DochodMetProporcjon(TPITSkala* r, TKogoDane k) {
    // Adds up boxes from the person's section of the tax calculation, each found by its class
    // name. The sum only serves to decide whether the warning about the unanswered sources
    // question is needed, not to calculate the relief.
    TFormNode* os = Art27gOsobaPary(r->ObliczeniePodatkuMalzonkow, k);
    auto w = [&](const char* c) {
        return WartoscNiePustego(dynamic_cast<TPFKwotowe*>(PierwszyPotomekKlasy(os, QString::fromLatin1(c))));
    };
    Currency s = w("TPIT36_ZagranicaDochodSPMetProporcjon") + w("TPIT36_ZagranicaDochodDGMetProporcjon") +
                 w("TPIT36_ZagranicaDochodDzialOsobMetProporcjon");
    const QList<TFormNode*> zg = ZalacznikiZeznania(r, QStringLiteral("TPITZG"), k);
    // Starting from a non-empty list matters: without it, a person with no PIT/ZG would pass the
    // test for all annexes and have the author's rights counted.
    bool wszystkie = !zg.isEmpty();
    for (TFormNode* a : zg) {
        auto* b = dynamic_cast<TPFLogiczne*>(PierwszyPotomekKlasy(
            a, QStringLiteral("TPITZG_BCalyDochIPodatZPrawaUmozliwObliczUlgiAbolicyjn_dochod")));
        // One annex with the box missing or unticked settles it. With two annexes, one ticked and
        // one not, the result is false and the sum keeps to the first three boxes.
        wszystkie = wszystkie && b && b->GetValue();
    }
    if (wszystkie) s = s + w("TPIT36_ZagranicaDochodPrawaAutorskieMetProporcjon");
    return s;
}

} // namespace pito_art27g_cpp

void TPITO_pp1UlgaArt27gJakieZrodla::DoCheckErrors() {
    using namespace pito_art27g_cpp;
    TPFEnum::DoCheckErrors();
    TPITO* o = GetContextClass<TPITO>();
    if (!o || !o->CzyWykonacObliczenia(this) || o->NumerZalacznika() > 1) return;
    TFormNode* glowny = o->MainForm();
    const bool pit36 = RodzajGlownego(glowny) == TRodzajGlownego::Skala && JestPIT36(glowny);
    const bool wybrano = !GetEmpty();
    // The order of the tests protects the pointer: the return is asked for its variant only when
    // pit36 is true, and that implies a return that exists. The question of sources is used only
    // on an ordinary PIT-36, so elsewhere an answer gets a warning.
    if ((pit36 && glowny->GetSTypeFormul()) || !pit36) {
        if (wybrano)
            AddErr(
                errMid,
                Ex2022::Komunikat(QStringLiteral("Zaznaczono kwadrat w poz. %s - program nie uwzględnia tego "
                                                 "zaznaczenia w obliczeniach w przypadku załączenia PIT/O do "
                                                 "innego zeznania niż PIT-36.")),
                {NumerPola()});
        return;
    }
    auto* m = Metoda(o);
    auto* row = dynamic_cast<TPITO_UlgaArt27g*>(Parent());
    if (!m || !row) return;
    if (m->PrzezProgram()) {
        const TKogoDane k = OsobaWiersza(this);
        auto* r = static_cast<TPITSkala*>(glowny);
        // Without an answer, TPITO_pp1UlgaArt27g::DoCalculate leaves the relief empty, so the user
        // has to be told. The warning needs a PIT/ZG of this person and a before-limit box that is
        // filled. An amount of 0.00 there still leads to it when there is income under the
        // proportional method.
        if (!wybrano && !row->PITO_pp1UlgaArt27gPrzedLimitem->GetEmpty() &&
            !ZalacznikiZeznania(glowny, QStringLiteral("TPITZG"), k).isEmpty() &&
            (WartoscNiePustego(row->PITO_pp1UlgaArt27gPrzedLimitem) > Currency() ||
             DochodMetProporcjon(r, k) > Currency()))
            AddErr(errHigh,
                   Ex2022::Komunikat(
                       QStringLiteral("Na PIT/O załączanym do PIT-36 nie zaznaczono kwadratu dotyczącego "
                                      "dodatkowego warunku ważnego "
                                      "dla poprawnego obliczenia ulgi abolicyjnej, o której mowa w art. 27g "
                                      "ustawy (poz. %s) - ma duże "
                                      "znaczenie na obliczenie ulgi i ew. przycięcie ulgi do limitu.")),
                   {NumerPola()});
    } else if (m->Samodzielnie() && wybrano) {
        // An empty method choice falls through both branches, so it gives no message here.
        AddErr(errMid,
               Ex2022::Komunikat(
                   QStringLiteral("Zaznaczono kwadrat w poz. %s - program nie uwzględnia tego "
                                  "zaznaczenia w obliczeniach w przypadku wybrania samodzielnego "
                                  "obliczania ulgi abolicyjnej, o której mowa w art. 27g ustawy.")),
               {NumerPola()});
    }
}

void TPITO_ppSkladkSpolecznDotUlgArt27g::DoCheckErrors() {
    using namespace pito_art27g_cpp;
    TKwota2Nieujemna::DoCheckErrors();
    TPITO* o = GetContextClass<TPITO>();
    if (!o || !o->CzyWykonacObliczenia(this)) return;
    TFormNode* glowny = o->MainForm();
    const TRodzajGlownego rodzaj = RodzajGlownego(glowny);
    const bool s = glowny && glowny->GetSTypeFormul();
    const int pozycja = PozycjaWiersza(this);
    const TKogoDane k = OsobaWiersza(this);
    auto* m = Metoda(o);
    const bool program = m && m->PrzezProgram();
    if (s) {
        // The S variants have no spouse, and the contribution is not expected on them at all. Only
        // position 1 is reported, and the remaining checks are skipped.
        if (pozycja == 1 && !GetEmpty()) {
            const QString f = rodzaj == TRodzajGlownego::PIT28    ? QStringLiteral("PIT-28S")
                              : rodzaj == TRodzajGlownego::PIT36L ? QStringLiteral("PIT-36LS")
                                                                  : QStringLiteral("PIT-36S");
            AddErr(errHigh,
                   Ex2022::Komunikat(QStringLiteral("PIT/O dołączono do ") + f +
                                     QStringLiteral(" i wypełniono poz. %s - popraw dane.")),
                   {NumerPola()});
        }
        return;
    }
    const bool pit36 = rodzaj == TRodzajGlownego::Skala && JestPIT36(glowny);
    // An empty box is ambiguous: there was no contribution, or it was forgotten. The message
    // therefore asks for 0,00, which is not empty and ends the reminder. It appears only during a
    // check of all errors and only on annex no. 1.
    if (o->NumerZalacznika() == 1 && program && GetEmpty() && GetIsCheckAllErrors() &&
        ((pit36 && !ZalacznikiZeznania(glowny, QStringLiteral("TPITZG"), k).isEmpty()) ||
         (rodzaj == TRodzajGlownego::PIT36L && pozycja == 1)))
        AddErr(errLow,
               Ex2022::Komunikat(QStringLiteral("Nie podano kwoty składki na ubezpieczenia społeczne %s "
                                                "odprowadzonej w państwach, do których stosuje "
                                                "się ulgę abolicyjną a zaznaczono, że ulgę ma obliczyć "
                                                "program - jeśli kwoty nie było lub nie "
                                                "chcesz jej odliczyć przy obliczaniu ulgi, wpisz 0,00.")),
               {SlowoPozycji(pozycja)});
    // From here on there is an amount to compare with the contributions deducted on the main
    // return.
    if (GetEmpty()) return;
    if (pit36) {
        auto* r = static_cast<TPITSkala*>(glowny);
        auto* zus = dynamic_cast<TPFKwotowe*>(
            PierwszyPotomekKlasy(Art27gOsobaPary(r->OdliczeniaOdDochoduStratMalzonkow, k),
                                 QStringLiteral("TPIT36PIT37_ppSkladkaZUS")));
        // The foreign contributions are a part of the person's deducted total, so they may equal
        // it but not exceed it. With 5000 deducted, 5000 passes and 5000.01 is reported.
        if (zus && GetValue() > WartoscNiePustego(zus))
            AddErr(errHigh,
                   Ex2022::Komunikat(
                       QStringLiteral("Kwota składek na ubezpieczenia społeczne %s odprowadzonych w "
                                      "państwach, do których stosuje się ulgę abolicyjną przekracza "
                                      "kwotę z poz. %s w PIT-36.")),
                   {SlowoPozycji(pozycja), zus->NumerPola()});
    } else if (rodzaj == TRodzajGlownego::PIT28 || rodzaj == TRodzajGlownego::PIT36L) {
        // These returns have a single contributions box, so the search starts from the whole
        // return and the message names no person.
        const bool p28 = rodzaj == TRodzajGlownego::PIT28;
        auto* zus = dynamic_cast<TPFKwotowe*>(PierwszyPotomekKlasy(
            glowny, p28 ? QStringLiteral("TPIT28_ppSkladkiZUS") : QStringLiteral("TPIT36L_pp1SkladkiZUS")));
        if (zus && GetValue() > WartoscNiePustego(zus))
            AddErr(errHigh,
                   Ex2022::Komunikat(
                       p28 ? QStringLiteral("Kwota składek na ubezpieczenia społeczne odprowadzonych w "
                                            "państwach, do których stosuje się ulgę abolicyjną przekracza "
                                            "kwotę z poz. %s w PIT-28.")
                           : QStringLiteral("Kwota składek na ubezpieczenia społeczne odprowadzonych w "
                                            "państwach, do których stosuje się ulgę abolicyjną przekracza "
                                            "kwotę z poz. %s zeznania PIT-36L.")),
                   {zus->NumerPola()});
    }
}

void TPITO_pp1UlgaArt27gPrzedLimitem::DoCheckErrors() {
    using namespace pito_art27g_cpp;
    TKwota2Nieujemna::DoCheckErrors();
    TPITO* o = GetContextClass<TPITO>();
    if (!o || !o->CzyWykonacObliczenia(this) || o->NumerZalacznika() != 1) return;
    auto* m = Metoda(o);
    auto* row = dynamic_cast<TPITO_UlgaArt27g*>(Parent());
    // The test is on emptiness, so even an entered 0.00 is reported. In the by-hand method the
    // amount belongs in PITO_pp1UlgaArt27g, the only one of the two boxes that the row reads.
    if (m && m->Samodzielnie() && row && !GetEmpty())
        AddErr(errHigh,
               Ex2022::Komunikat(
                   QStringLiteral("Poz. %s może być uzupełniona tylko w przypadku obliczania ulgi przez "
                                  "program - w przypadku samodzielnego obliczania ulgi kwotę należy "
                                  "wpisać do poz. %s.")),
               {NumerPola(), row->PITO_pp1UlgaArt27g->NumerPola()});
}

void TPITO_pp1UlgaArt27g::InitializeChilds() {
    using namespace pito_art27g_cpp;
    TKwota2Nieujemna::InitializeChilds();
    // Holds the before-limit amount that the last calculation of this box used.
    // TPITO::Calculate_PITO_pp1UlgaArt27gPrzedLimitem compares it with the new amount to see
    // whether this box is out of date.
    TEMP_pp1UlgaArt27gPrzedLimitem = Currency();
}

void TPITO_pp1UlgaArt27g::DoCalculate() {
    using namespace pito_art27g_cpp;
    TPITO* o = GetContextClass<TPITO>();
    if (o && !o->CzyWykonacObliczenia(this)) return;
    TKwota2Nieujemna::DoCalculate();
    auto* row = dynamic_cast<TPITO_UlgaArt27g*>(Parent());
    if (!o || !row || o->NumerZalacznika() > 1 || !o->MainForm()) return;
    TPITO_pp1UlgaArt27gPrzedLimitem* przed = row->PITO_pp1UlgaArt27gPrzedLimitem;
    const Currency l = Limit(this);
    // Writes only what changes: the check pass runs this body again, and a write there would wake the
    // boxes that read this one.
    auto wpis = [&] {
        // Hands the box over to the user. An amount whose last update came from outside survives,
        // while one left by an earlier calculation is cleared, so an old result cannot pass for
        // the user's entry.
        if (GetLastUpdateBy() != lubExternal && !GetEmpty()) SetEmpty(true);
        SetIsResultField(false);
    };
    // Shows a calculated value, where no value means an empty box and not zero. The box stays
    // marked as a result even when it is empty.
    auto wynik = [&](const std::optional<Currency>& v) {
        if (v) {
            if (GetEmpty() || GetValue() != *v) SetValue(*v);
        } else if (!GetEmpty()) {
            SetEmpty(true);
        }
        SetIsResultField(true);
    };
    // Caps the relief and remembers the amount it started from. If the limit were 1000, then 800
    // would stay 800, 1000 would stay 1000 without a notice, and 1500 would become 1000 with one.
    // The notice is added only in the check pass.
    auto zLimitem = [&] {
        TEMP_pp1UlgaArt27gPrzedLimitem = WartoscNiePustego(przed);
        const std::optional<Currency> p = KwotaNiePustego(przed);
        if (!p)
            wynik(std::nullopt);
        else if (*p <= l)
            wynik(p);
        else {
            wynik(l);
            if (InCheckPass())
                AddInfo(Ex2022::Komunikat(
                            QStringLiteral("Kwotę w poz. %s ograniczono do wysokości limitu wynikającego "
                                           "z art. 27g ust. 2 zdanie drugie (tj. do kwoty %m zł).")),
                        {NumerPola(), QVariant::fromValue(l)});
        }
    };
    auto* m = Metoda(o);
    // With no choice made, the box is treated as in the by-hand method.
    if (!m || !m->PrzezProgram()) {
        wpis();
        return;
    }
    TFormNode* glowny = o->MainForm();
    switch (RodzajGlownego(glowny)) {
    case TRodzajGlownego::PIT36L:
        zLimitem();
        return;
    case TRodzajGlownego::Skala:
        if (!JestPIT36(glowny)) {
            wpis();
            return;
        }
        // On a PIT-36S the cap applies whatever was ticked about the sources. This matches the
        // check that warns that the tick is not taken into account there.
        if (glowny->GetSTypeFormul()) {
            zLimitem();
            return;
        }
        break;
    default:
        wpis();
        return;
    }
    TPFEnum* zrodla = row->PITO_pp1UlgaArt27gJakieZrodla;
    // Only an ordinary PIT-36 gets this far. The value -1 stands for an unanswered question and
    // leads to the default branch.
    switch (zrodla->GetEmpty() ? -1 : zrodla->GetValue()) {
    // Income only from the listed sources: the relief passes through uncapped. The notice tells
    // the user why the amount is above the limit.
    case 0: {
        TEMP_pp1UlgaArt27gPrzedLimitem = WartoscNiePustego(przed);
        const std::optional<Currency> p = KwotaNiePustego(przed);
        wynik(p);
        if (p && *p > l && InCheckPass())
            AddInfo(Ex2022::Komunikat(QStringLiteral("W sytuacji zaznaczenia w poz. %s \"osiągał TYLKO "
                                                     "dochody\" program obliczając kwotę w poz. %s "
                                                     "nie ogranicza jej do wysokości limitu wynikającego z "
                                                     "art. 27g ust. 2 zdanie drugie (tj. do "
                                                     "kwoty %m zł).")),
                    {zrodla->NumerPola(), NumerPola(), QVariant::fromValue(l)});
        return;
    }
    // The income is mixed and the boxes do not show how much of the relief the limit covers, so
    // the user has to enter the amount. The reminder lasts until the box is filled.
    case 1:
        wpis();
        if (GetEmpty() && InCheckPass())
            AddErr(errLow,
                   Ex2022::Komunikat(
                       QStringLiteral("W sytuacji zaznaczenia w poz. %s \"osiągał NIE TYLKO dochody\", ze "
                                      "względu na niewystarczające dane, należy samodzielnie obliczyć "
                                      "kwotę w poz. %s.")),
                   {zrodla->NumerPola(), NumerPola()});
        return;
    case 2:
        zLimitem();
        return;
    default:
        // Until the question is answered the relief stays empty but still counts as a result
        // field, unlike in case 1, where the user is to fill it in.
        wynik(std::nullopt);
        return;
    }
}

void TPITO_pp1UlgaArt27g::DoCheckErrors() {
    using namespace pito_art27g_cpp;
    TKwota2Nieujemna::DoCheckErrors();
    TPITO* o = GetContextClass<TPITO>();
    if (!o || !o->CzyWykonacObliczenia(this) || o->NumerZalacznika() > 1) return;
    // The row took less than the relief: the correction is reported on the relief.
    if (o->NumerZalacznika() == 1) {
        using namespace Ex2022::PITOClasses;
        const int pozycja = PozycjaWiersza(this);
        const std::optional<Currency> r = KwotaNiePustego(this);
        // The same call with the same arguments as in TPITO_UlgaArt27g::DoCalculate, so the
        // message describes the correction that the row really made. The branches below read *r,
        // which relies on the rule reporting a correction only for an amount that was given.
        const TWynikWiersza w = RegulaPozostalegoPodatku(o, 4, pozycja, r);
        const QString wstep =
            QStringLiteral("Skorygowano kwotę odliczenia %s z tytułu ulgi abolicyjnej, o której mowa w "
                           "art. 27g ustawy (tj. kwotę %m zł) do wysokości %s");
        QString podatek;
        if (w.Korekta == TKorektaWiersza::Podatek) {
            OpisPodatkuZeznania(this, podatek);
            AddInfo(Ex2022::Komunikat(wstep + QStringLiteral(".")),
                    {SlowoPozycji(pozycja), QVariant::fromValue(*r), podatek});
        } else if (w.Korekta == TKorektaWiersza::PodatekPomniejszony) {
            OpisPodatkuZeznaniaPomniejszonego(this, podatek);
            // Lists the deductions that use up the tax before this one: two earlier rows for both
            // persons and, for position 2, also the relief of position 1. The message names these
            // boxes, so the list has to agree with the order that the rule works in.
            QList<TPoleFormularza*> przed;
            for (auto f : {&TOdliczeniaOdPodatku::PITO_UlgaZaWyszkolenieUczniow,
                           &TOdliczeniaOdPodatku::PITO_SkladkiZUSAktywiz})
                for (int p : {1, 2})
                    przed << o->PITO_OdliczeniaOdPodatkuMalzonkow->GetOdliczeniaOdPodatku(p)->*f;
            if (pozycja == 2)
                przed << o->PITO_OdliczeniaOdPodatkuMalzonkow->GetOdliczeniaOdPodatku(1)->PITO_UlgaArt27g;
            AddInfo(Ex2022::Komunikat(wstep + QStringLiteral(" o odliczenia z poz. %s.")),
                    {SlowoPozycji(pozycja), QVariant::fromValue(*r), podatek, OdwolaniaPol(przed)});
        }
    }
    auto* m = Metoda(o);
    TFormNode* glowny = o->MainForm();
    const TRodzajGlownego rodzaj = RodzajGlownego(glowny);
    const Currency l = Limit(this);
    // Only these returns cap the relief in every case. On an ordinary PIT-36 the limit depends on
    // the sources of income, so a higher amount entered by hand may be right there.
    if (m && m->Samodzielnie() && !GetEmpty() && GetValue() > l &&
        (rodzaj == TRodzajGlownego::PIT36L || (rodzaj == TRodzajGlownego::Skala && glowny->GetSTypeFormul())))
        AddErr(errHigh,
               Ex2022::Komunikat(
                   QStringLiteral("W poz. %s wpisano kwotę wyższą od limitu wynikającego z art. 27g ust. 2 "
                                  "zdanie drugie (tj. od %m zł).")),
               {NumerPola(), QVariant::fromValue(l)});
    auto* z = GetContextClass<TZestawFormularzy>();
    if (!m || !m->PrzezProgram() || rodzaj != TRodzajGlownego::Skala || !z ||
        z->_RodzajRozliczenia() != rroMalzonkowRazem ||
        ZalacznikiZeznania(glowny, QStringLiteral("TPITZG"), OsobaWiersza(this)).isEmpty())
        return;
    TPITO_UlgaArt27g* w1 = UlgaArt27gPozycji(o, 1);
    TPITO_UlgaArt27g* w2 = UlgaArt27gPozycji(o, 2);
    if (!w1 || !w2) return;
    // An entered 0.00 counts as no amount here, while rozne below does tell an empty box from a
    // zero.
    auto pelne = [](TPFKwotowe* p) { return !p->GetEmpty() && p->GetValue() != Currency(); };
    auto rozne = [](TPFKwotowe* a, TPFKwotowe* b) {
        return a->GetEmpty() != b->GetEmpty() || WartoscNiePustego(a) != WartoscNiePustego(b);
    };
    // Looks for a joint settlement in which the cap hit the two persons unevenly. With a limit of
    // 1000, amounts of 1500 and 800 become 1000 and 800, and the message appears. Amounts of 1500
    // and 1200 both end at 1000 and give none, nor do 500 and 800, which stay unchanged. A box
    // last set by something other than the calculations is left alone unless it is empty.
    if (pelne(w1->PITO_pp1UlgaArt27gPrzedLimitem) && pelne(w2->PITO_pp1UlgaArt27gPrzedLimitem) &&
        (rozne(w1->PITO_pp1UlgaArt27g, w1->PITO_pp1UlgaArt27gPrzedLimitem) ||
         rozne(w2->PITO_pp1UlgaArt27g, w2->PITO_pp1UlgaArt27gPrzedLimitem)) &&
        !(WartoscNiePustego(w1->PITO_pp1UlgaArt27g) == l && WartoscNiePustego(w2->PITO_pp1UlgaArt27g) == l &&
          !w1->PITO_pp1UlgaArt27g->GetEmpty() && !w2->PITO_pp1UlgaArt27g->GetEmpty()) &&
        (GetLastUpdateBy() == lubCalculations || GetEmpty()))
        AddErr(errHigh, Ex2022::Komunikat(QStringLiteral(
                            "Dla danych z tego rozliczenia zalecamy samodzielne obliczenie ulgi "
                            "abolicyjnej, o której mowa w art. 27g ustawy (szczególny przypadek "
                            "podziału kwoty ulgi pomiędzy podatnika i małżonka).")));
}

void TPITO_UlgaArt27g::InitializeChilds() {
    using namespace pito_art27g_cpp;
    TKwota2Nieujemna::InitializeChilds();
    // The caption is settled once, at creation, from the position of the parent group. Without
    // such a parent the taxpayer's wording is used.
    auto* g = dynamic_cast<TFormulKogoData*>(Parent());
    const QString o = g && !g->PodatnikOnForm() ? QStringLiteral("małżonka") : QStringLiteral("podatnika");
    PITO_pp1UlgaArt27g = CreateObj<TPITO_pp1UlgaArt27g>(
        this, QStringLiteral("Ulga ") + o + QStringLiteral(", o której mowa w art. 27g ustawy"));
    PITO_ppSkladkSpolecznDotUlgArt27g = CreateObj<TPITO_ppSkladkSpolecznDotUlgArt27g>(
        this, QStringLiteral(
                  "Składki na ubezpieczenia społeczne odprowadzone w państwach, do których stosuje się ulgę "
                  "abolicyjną"));
    PITO_pp1UlgaArt27gPrzedLimitem = CreateObj<TPITO_pp1UlgaArt27gPrzedLimitem>(this);
    PITO_pp1UlgaArt27gJakieZrodla = CreateObj<TPITO_pp1UlgaArt27gJakieZrodla>(this);
}

void TPITO_UlgaArt27g::DoCalculate() {
    using namespace pito_art27g_cpp;
    using namespace Ex2022::PITOClasses;
    TPITO* o = GetContextClass<TPITO>();
    if (o && !o->CzyWykonacObliczenia(this)) return;
    TKwota2Nieujemna::DoCalculate();
    if (!o || !o->MainForm()) return;
    // On later annexes the row is emptied, so that the relief is not deducted a second time.
    if (o->NumerZalacznika() != 1) {
        if (!GetEmpty()) SetEmpty(true);
        return;
    }
    const int pozycja = PozycjaWiersza(this);
    const std::optional<Currency> r = KwotaNiePustego(PITO_pp1UlgaArt27g);
    // The relief may not exceed the tax left after the deductions that come before it, and the
    // rule returns what still fits. Row number 4 and the position tell it how far the deductions
    // have gone.
    const TWynikWiersza w = RegulaPozostalegoPodatku(o, 4, pozycja, r);
    // Writes only a changed value, so that a repeated calculation does not wake the boxes that
    // read this row. No value empties the row, which is not the same as a zero.
    if (w.Wartosc) {
        if (GetEmpty() || GetValue() != *w.Wartosc) SetValue(*w.Wartosc);
    } else if (!GetEmpty()) {
        SetEmpty(true);
    }
}

// ---------------------------------------------------------------- the PIT-36L copy

void TPITO::Calculate_PITO_pp1UlgaArt27gPrzedLimitem() {
    using namespace pito_art27g_cpp;
    TFormNode* f = MainForm();
    auto* z = GetContextClass<TZestawFormularzy>();
    if (!f || !z) return;
    const QList<TFormNode*> zgF = ZalacznikiZeznania(f, QStringLiteral("TPITZG"), GetKogoDane());
    // The names are dropped on purpose: the loop is there for the reading itself. It stands before
    // the early returns, so the country boxes are read whichever method is chosen.
    for (TFormNode* zg : zgF)
        Kraj(zg);
    auto* m = pito_art27g_cpp::Metoda(this);
    // A set marked as the mirror for this relief stops here. Otherwise calculating the copy could
    // start a copy of its own, and so on without end.
    if (z->Mirror_UlgaAbolicyjna || !m || !m->PrzezProgram()) return;
    const TKogoDane kogo = GetKogoDane() == kdMal ? kdMal : kdPod;
    TPITO_UlgaArt27g* wiersz = UlgaArt27gOsoby(this, kogo);
    if (!wiersz) return;
    // The tax of the real return and the contributions are taken before the copy is made. They are
    // the fixed side of the subtraction at the end.
    const Currency podatekF = WartoscNiePustego(
        dynamic_cast<TPFKwotowe*>(PierwszyPotomekKlasy(f, QStringLiteral("TPIT36L_Podatek"))));
    const Currency skladkiUlgi = WartoscNiePustego(wiersz->PITO_ppSkladkSpolecznDotUlgArt27g);
    const int nr = NumerZalacznika();
    auto* formaF = dynamic_cast<TFormularzKogoData*>(f);
    // A set can hold a PIT-36L for either person, so the matching return in the copy is found by
    // class and person together.
    const TKogoDane osobaF = formaF ? formaF->GetKogoDane() : kogo;
    // Kept outside the try block because the copy is gone when that block ends. Only the plain
    // amount is carried out of it.
    std::optional<Currency> podatekKopii;
    try {
        TKopiaUlgiAbolicyjnej kopia(z);
        TZestawFormularzy* k = kopia.Zestaw();
        for (int i = 0; i < k->FormCount(); ++i) {
            TFormularzKogoData* f2 = k->FormAt(i);
            if (f2->ClassName() != QStringLiteral("TPIT36L") || f2->GetKogoDane() != osobaF) continue;
            // Foreign income of countries off the harmful list is exempt: the copy drops it.
            auto* lista = dynamic_cast<TFormulDataList*>(
                dynamic_cast<IPIT36LZalaczniki*>(f2)
                    ? dynamic_cast<IPIT36LZalaczniki*>(f2)->ListaZalacznikow(QStringLiteral("TPITZG"))
                    : nullptr);
            // Runs from the end so that a removal does not shift the annexes still to be visited.
            // With three annexes, removing no. 2 leaves 0 and 1 in place. An annex without a
            // country is kept, because it cannot be shown to be off the harmful list.
            for (int j = lista ? lista->Count() - 1 : -1; j >= 0; --j) {
                const QString kraj = Kraj(lista->GetItem(j));
                if (!kraj.trimmed().isEmpty() && !IsPanstwoSzkodliwa(kraj, kRok)) lista->RemoveItem(j);
            }
            // The business annexes carry foreign amounts of their own, so they are cleaned too.
            // Otherwise that income would still be taxed in the copy.
            for (TFormNode* b : ZalacznikiZeznania(f2, QStringLiteral("TPITB"), f2->GetKogoDane()))
                if (auto* c = dynamic_cast<ICzyszczenieZagranicyPITB*>(b))
                    c->CzyscZagraniceSpozaListySzkodliwej();
            if (auto* zus = dynamic_cast<TPFKwotowe*>(
                    PierwszyPotomekKlasy(f2, QStringLiteral("TPIT36L_pp1SkladkiZUS")))) {
                // Contributions tied to the exempt income leave the deduction together with it.
                // From 5000 deducted and 1200 foreign, 3800 remains; from 1000 and 1200 the result
                // is 0, as a deduction cannot be negative.
                const Currency v = WartoscNiePustego(zus) - skladkiUlgi;
                zus->SetValue(ZeroGdyUjemna(v));
            }
            // The matching annex in the copy loses its foreign contributions in both positions,
            // since that amount has already been taken out of the deduction above.
            const QList<TPITO*> aneksy = AneksyZeznania(f2);
            for (TPITO* a : aneksy)
                if (a->NumerZalacznika() == nr)
                    for (int p : {1, 2})
                        if (TPITO_UlgaArt27g* w = UlgaArt27gPozycji(a, p))
                            w->PITO_ppSkladkSpolecznDotUlgArt27g->SetEmpty(true);
            // Read after the changes above, so that it is the tax on the reduced income. Reading
            // it earlier would make the relief too small.
            podatekKopii = WartoscNiePustego(
                dynamic_cast<TPFKwotowe*>(PierwszyPotomekKlasy(f2, QStringLiteral("TPIT36L_Podatek"))));
        }
        // Reached only when the copy went through, so the message of an earlier failure disappears
        // at that point.
        FBladKopiiUlgiArt27g.clear();
    } catch (const std::exception& e) {
        // No relief from a copy that failed; the annex reports it in the check pass.
        const auto* r = dynamic_cast<const ERycoError*>(&e);
        // The program's own exception gives its text through Message(), others through what(),
        // which is read as UTF-8. The text is kept because messages belong to the check pass.
        FBladKopiiUlgiArt27g = r ? r->Message() : QString::fromUtf8(e.what());
        // The box is emptied so that an amount from an earlier successful run does not stay as if
        // it were still valid.
        wiersz->PITO_pp1UlgaArt27gPrzedLimitem->SetEmpty(true);
        return;
    }
    if (podatekKopii) {
        // The relief is the tax that the exempt income added. With 12000 on the return and 9000 in
        // the copy it is 3000. If the copy's tax came out higher, the difference would be negative
        // and the relief is 0.
        const Currency d = podatekF - *podatekKopii;
        wiersz->PITO_pp1UlgaArt27gPrzedLimitem->SetValue(ZeroGdyUjemna(d));
    } else {
        // Taken when the copy held no matching PIT-36L: the whole tax of the return then becomes
        // the amount before the limit.
        wiersz->PITO_pp1UlgaArt27gPrzedLimitem->SetValue(ZeroGdyUjemna(podatekF));
    }
    // The spouse's capped box may already have been calculated from the older amount, so it is
    // calculated again now. The comparison with TEMP_pp1UlgaArt27gPrzedLimitem avoids a needless
    // run, and the check pass is left out because it must not change values.
    if (kogo == kdMal && !InCheckPass() &&
        WartoscNiePustego(wiersz->PITO_pp1UlgaArt27gPrzedLimitem) !=
            wiersz->PITO_pp1UlgaArt27g->TEMP_pp1UlgaArt27gPrzedLimitem)
        wiersz->PITO_pp1UlgaArt27g->PrzeliczTeraz();
}
