// A joint PIT-36/PIT-37 split into the spouses' own returns: which return each gets and what travels with it.

#include "base/currency.h"
#include "calc/framework/amount_boxes.h"
#include "calc/framework/form_box.h"
#include "calc/y2022/capital-foreign/ordzu.h"
#include "calc/y2022/formset/address_groups.h"
#include "calc/y2022/formset/form_set.h"
#include "calc/y2022/pit36-37/pit_skala.h"
#include "calc/y2022/pit36-37/skala_bases.h"
#include "calc/y2022/pito/pito.h"
#include "calc/y2022/pito/pito_art27g.h"
#include "calc/y2022/pito/pito_children.h"
#include "calc/y2022/pito/pito_deductions.h"
#include "calc/y2022/pito/pito_rows.h"

#include "transfer/converter/konwerter_kit.h"
#include "transfer/converter/konwerter_zestawu.h"
#include "transfer/year/data_transfer_set.h"
#include "transfer/year/person_view.h"
#include "transfer/year/transfer_exports.h"
#include "transfer/year/year_wrappers.h"

#include <gtest/gtest.h>

namespace test_konwerter_split_cpp {

using konwerter_kit::Konwertuj;
using konwerter_kit::Nowy;
using konwerter_kit::Obj;
using konwerter_kit::Szukaj;
using konwerter_kit::Zwrot;

// A null pointer or an object of another type gives null. The result is a bare pointer that holds
// no reference, so the set it came from must stay in scope for as long as the form is used.
TDataTransferForm_* Wrapper(IInterface* p) {
    return dynamic_cast<TDataTransferForm_*>(p);
}

// The part of a per-couple section that belongs to the person.
TFormNode* CzescOsoby(TFormNode* pSekcja, TKogoDane pKogo) {
    // Couple sections of this type find the person's part themselves; other sections are searched
    // child by child below.
    if (auto* para = dynamic_cast<TSkalaParaMalzonkow*>(pSekcja)) return para->OsobaBezwzgledna(pKogo);
    // A null section fails both this condition and the cast above, so the function returns null
    // and the result of a failed search can be passed in unchecked.
    for (int i = 0; pSekcja && i < pSekcja->ChildCount(); ++i) {
        TFormNode* c = pSekcja->GetChilds(i);
        // Whole forms and single boxes can carry a person too, so both are passed over. The first
        // remaining child that names the person is taken as the part.
        if (auto* k = dynamic_cast<TFormulKogoData*>(c); k && !dynamic_cast<TFormularz*>(c) &&
                                                         !dynamic_cast<TPoleFormularza*>(c) &&
                                                         k->GetKogoDane() == pKogo)
            return c;
    }
    // Null also means that the section has no part for this person, which callers either assert
    // against or accept as "nothing there".
    return nullptr;
}

// A missing box and an empty one both read as an empty string. Where the difference matters, the
// caller has to check the pointer first.
QString Tekst(TPoleFormularza* pPole) {
    if (!pPole || pPole->GetEmpty()) return {};
    // Amounts are written with two decimals, so a typed 800 reads "800.00" and can be compared as
    // text.
    if (auto* kwota = dynamic_cast<TPFKwotowe*>(pPole))
        return QString::number(kwota->GetValue().ToDouble(), 'f', 2);
    return pPole->GetAsVariant().toString();
}

// A joint PIT-36 made directly as joint (no record of the returns before).
struct TWspolny {
    // The order of these fields matters: members are initialised as declared, and W is built from
    // Set, then Zwrot from W.
    TIntfPtr<IDataTransferSet> Set = Nowy(3);
    TIntfPtr<IDataTransferPITSkala> W = Set->GetPITSkala(kogo_podatnika, true, rp_PIT36);
    TPITSkala* Zwrot = W ? dynamic_cast<TPITSkala*>(Wrapper(W.Get())->Form()) : nullptr;
    void Licz() { Obj(Set)->Zestaw()->GetNextModifedObject(); }
};

// Each annex is tried on a fresh joint return with nothing else on it, so a PIT-36 for the spouse
// can come from that annex alone and not from one left by an earlier pass.
TEST(KonwerterRozdzielenie, ZalacznikTylkoPIT36MalzonkaDajeJejPIT36) {
    for (TRyco_2022 k : {PITB, PITM, PITZG, PITZ, SSER, PITDS, PITMIT, PITNZI, PITPM, PITIP, PITSE, PITWZ}) {
        SCOPED_TRACE(int(k));
        TWspolny z;
        // The annex is created under the spouse and no box of it is filled: its presence is enough
        // to call for a PIT-36.
        ASSERT_TRUE(Wrapper(z.W.Get())->GetAnnex(k, kogo_malzonka, 0, true));
        TIntfPtr<IDataTransferSet> osobno = Konwertuj(z.Set, 4);
        ASSERT_TRUE(osobno);
        TPITSkala* mal = Zwrot(osobno, kogo_malzonka);
        ASSERT_TRUE(mal);
        EXPECT_TRUE(mal->CzyPIT36());
    }
    // With nothing of the kind the spouse files a PIT-37.
    TWspolny z;
    // The joint return here is a PIT-36 as well. The spouse still ends with a PIT-37, which shows
    // that the form of the joint return does not pass to her by itself.
    TIntfPtr<IDataTransferSet> osobno = Konwertuj(z.Set, 4);
    ASSERT_TRUE(osobno && Zwrot(osobno, kogo_malzonka));
    EXPECT_FALSE(Zwrot(osobno, kogo_malzonka)->CzyPIT36());
}

} // namespace test_konwerter_split_cpp

namespace test_konwerter_split_cpp {

// False asks for a return that is already there, so looking at the result of a conversion does not
// create the very return being checked.
TDataTransferForm_* WrapperZwrotu(const TIntfPtr<IDataTransferSet>& pSet, TKogoDanePIT pKogo) {
    return Wrapper(pSet->GetPITSkala(pKogo, false, rp_Default).Get());
}

// The leading colons are needed because this function has the same name as the annex kind. The
// annex is asked for under the taxpayer even on the spouse's own return, where she stands in the
// taxpayer's place.
TORDZU* ORDZU(TDataTransferForm_* pZwrot, int pIndeks, bool pUtworz) {
    TDataTransferForm_* w = pZwrot ? pZwrot->GetAnnex(::ORDZU, kogo_podatnika, pIndeks, pUtworz) : nullptr;
    return w ? dynamic_cast<TORDZU*>(w->Form()) : nullptr;
}

// The position is the place within the form, not the person: on an own return its owner is at
// kdPod, whichever spouse that is. Neither the form nor the subject is checked for null here, so
// callers assert the form first.
QString Nazwisko(TORDZU* pORDZU, TKogoDane pPozycja) {
    return pORDZU->ORDZU_Podmioty->GetPodmiotByIndex(pPozycja)
        ->ORDZU_NazwaPelnaNazwisko->GetAsVariant()
        .toString();
}

// One joint annex with two subjects has to become two annexes with one subject each. The spouse's
// "Nowakowa" moves from kdMal on the joint annex to kdPod on her own, and kdMal there stays empty.
TEST(KonwerterRozdzielenie, KazdyWlasnyZwrotDostajeSwojeORDZU) {
    // Both forms of the joint return are tried, since the annex may accompany either and must be
    // divided in the same way.
    for (TRodzajPowiazan rodzaj : {rp_PIT37, rp_PIT36}) {
        SCOPED_TRACE(int(rodzaj));
        TIntfPtr<IDataTransferSet> set = Nowy(3);
        TDataTransferForm_* wspolny = Wrapper(set->GetPITSkala(kogo_podatnika, true, rodzaj).Get());
        ASSERT_TRUE(wspolny);
        TORDZU* o = ORDZU(wspolny, 0, true);
        ASSERT_TRUE(o);
        o->ORDZU_Podmioty->GetPodmiotByIndex(kdPod)->ORDZU_NazwaPelnaNazwisko->SetAsVariant(
            QStringLiteral("Nowak"));
        o->ORDZU_Podmioty->GetPodmiotByIndex(kdMal)->ORDZU_NazwaPelnaNazwisko->SetAsVariant(
            QStringLiteral("Nowakowa"));
        // The reason for the correction belongs to the annex as a whole and not to one subject, so
        // both own returns must receive the same text.
        o->ORDZU_UzasadnPrzyczynZlozeniaKorekty->SetAsVariant(QStringLiteral("Błąd w poz. 41"));
        TIntfPtr<IDataTransferSet> osobno = Konwertuj(set, 4);
        ASSERT_TRUE(osobno);
        const std::pair<TKogoDanePIT, const char*> osoby[] = {{kogo_podatnika, "Nowak"},
                                                              {kogo_malzonka, "Nowakowa"}};
        for (auto [kogo, nazwisko] : osoby) {
            SCOPED_TRACE(int(kogo));
            TDataTransferForm_* wlasny = WrapperZwrotu(osobno, kogo);
            ASSERT_TRUE(wlasny);
            // Exactly one is expected: none would mean that the person's correction was lost, two
            // that the other spouse's annex came along.
            EXPECT_EQ(wlasny->AnnexCount(::ORDZU), 1);
            TORDZU* wlasne = ORDZU(wlasny, 0, false);
            ASSERT_TRUE(wlasne);
            // The person's own subject stands first; the other person's is not his to correct.
            EXPECT_EQ(Nazwisko(wlasne, kdPod), QString::fromLatin1(nazwisko));
            EXPECT_TRUE(Nazwisko(wlasne, kdMal).isEmpty());
            EXPECT_EQ(wlasne->ORDZU_UzasadnPrzyczynZlozeniaKorekty->GetAsVariant().toString(),
                      QStringLiteral("Błąd w poz. 41"));
        }
    }
}

// The children of the spouse's own PIT/O and of the taxpayer's after a split.
int Dzieci(const TIntfPtr<IDataTransferSet>& pSet, TKogoDanePIT pKogo) {
    // The person selects the return; within it the annexes are asked for under the taxpayer, its
    // owner. A return that is missing counts as 0, just like one without children, so callers
    // assert first that the return exists.
    TDataTransferForm_* w = WrapperZwrotu(pSet, pKogo);
    int n = 0;
    // Every PIT/O of the return is walked, so a child moved to a further annex is still found and
    // one copied twice counts as 2. Rows with nothing filled in are not counted.
    for (int i = 0; w && i < w->AnnexCount(PITO); ++i)
        if (auto* pito = dynamic_cast<TPITO*>(w->GetAnnex(PITO, kogo_podatnika, i, false)->Form()))
            for (TPITO_DaneIdentyfikacyjneDziecka* d : pito->PITO_DaneIdentyfikacyjneDziecka)
                n += d && !d->GetDeepNull() ? 1 : 0;
    return n;
}

// The named child stands once on the joint PIT/O, and each case sets one box in the spouse's part.
// After the split the child must be on her return if that box is a claim, and otherwise on the
// taxpayer's.
TEST(KonwerterRozdzielenie, DzieckoIdzieDoTegoKtoZadaUlgi) {
    using TUstaw = std::function<void(TPITO_OdliczeniePITOsobaFizyczna*)>;
    struct TPrzypadek {
        const char* Nazwa;
        TUstaw Ustaw;
        // Used both ways: it picks the form of the joint return and the recorded earlier forms,
        // and it is the form expected for the spouse after the split.
        bool PIT36;
        bool Malzonka; // the spouse claims the child, else the taxpayer takes the named child
    };
    // The four-plus box appears twice because its meaning depends on the form: on a PIT-37 it
    // counts as the spouse's claim, on a PIT-36 it does not and the child stays with the taxpayer.
    const TPrzypadek przypadki[] = {
        {"caly rok", [](TPITO_OdliczeniePITOsobaFizyczna* b) { b->PITO_OdliczenieCalyRok->SetValue(true); },
         true, true},
        {"miesiac",
         [](TPITO_OdliczeniePITOsobaFizyczna* b) {
             // A single ticked month is a claim; the box for the whole year is not needed.
             b->PITO_OdliczenieMiesiacami->GetMiesiac(7)->SetValue(true);
         },
         true, true},
        {"kwota",
         [](TPITO_OdliczeniePITOsobaFizyczna* b) {
             // An amount typed by hand is a claim too, with no month or year ticked.
             b->PITO_PrzyslugOdliczenieZTytUlgiNaDzieci->SetValue(Currency::FromInt(500));
         },
         false, true},
        {"rodzina 4+ na PIT-37",
         [](TPITO_OdliczeniePITOsobaFizyczna* b) { b->PITO_UlgaDlaRodzin4Plus->SetValue(true); }, false,
         true},
        {"rodzina 4+ na PIT-36",
         [](TPITO_OdliczeniePITOsobaFizyczna* b) { b->PITO_UlgaDlaRodzin4Plus->SetValue(true); }, true,
         false},
        // A box the program fills is no claim.
        {"liczba miesiecy",
         [](TPITO_OdliczeniePITOsobaFizyczna* b) { b->PITO_LiczbaMiesiecyUlgaNaDzieci->SetAsVariant(3); },
         true, false},
    };
    for (const TPrzypadek& p : przypadki) {
        SCOPED_TRACE(p.Nazwa);
        TIntfPtr<IDataTransferSet> set = Nowy(3);
        TDataTransferForm_* w =
            Wrapper(set->GetPITSkala(kogo_podatnika, true, p.PIT36 ? rp_PIT36 : rp_PIT37).Get());
        auto* zwrot = w ? dynamic_cast<TPITSkala*>(w->Form()) : nullptr;
        ASSERT_TRUE(zwrot);
        // The record of the earlier forms gives the spouse a PIT-36 in the PIT36 cases. Her data
        // here is no more than a mark on a child, and without PIT-36 data or such a record she
        // would be given a PIT-37.
        zwrot->PopFormPod = p.PIT36 ? pfPIT36 : pfPIT37;
        zwrot->PopFormMal = zwrot->PopFormPod;
        auto* pito = dynamic_cast<TPITO*>(w->GetAnnex(PITO, kogo_podatnika, 0, true)->Form());
        ASSERT_TRUE(pito);
        TPITO_DaneIdentyfikacyjneDziecka* dziecko = pito->PITO_DaneIdentyfikacyjneDziecka[0];
        // The name keeps the row from being empty, so the child can still be counted on the
        // taxpayer's return when the spouse's box is no claim.
        dziecko->PITO_ImieDziecka->SetAsVariant(QStringLiteral("Ala"));
        // The part is picked by person, and the taxpayer's own part is left untouched: he receives
        // the child without having claimed it.
        p.Ustaw(dziecko->PITO_OdliczeniePITMalzonkow->OdliczeniePITOsoby(kdMal));
        TIntfPtr<IDataTransferSet> osobno = Konwertuj(set, 4);
        ASSERT_TRUE(osobno);
        ASSERT_TRUE(WrapperZwrotu(osobno, kogo_malzonka));
        EXPECT_EQ(dynamic_cast<TPITSkala*>(WrapperZwrotu(osobno, kogo_malzonka)->Form())->CzyPIT36(),
                  p.PIT36);
        // The two expected counts add up to 1 in each case, so a child that is dropped fails the
        // test as surely as one that is copied to both returns.
        EXPECT_EQ(Dzieci(osobno, kogo_malzonka), p.Malzonka ? 1 : 0);
        EXPECT_EQ(Dzieci(osobno, kogo_podatnika), p.Malzonka ? 0 : 1);
    }
}

} // namespace test_konwerter_split_cpp

namespace test_konwerter_split_cpp {

// The text makes the full circle: from the spouse's own return to the joint one and back to her
// own, staying in the spouse's part of the section at each stop.
TEST(KonwerterRozdzielenie, OpisStratMalzonkaWCzesciMalzonkaIZPowrotem) {
    TIntfPtr<IDataTransferSet> set = Nowy(4);
    ASSERT_TRUE(set->GetPITSkala(kogo_podatnika, true, rp_PIT36));
    TDataTransferForm_* w = Wrapper(set->GetPITSkala(kogo_malzonka, true, rp_PIT36).Get());
    auto* mal = w ? dynamic_cast<TPITSkala*>(w->Form()) : nullptr;
    ASSERT_TRUE(mal);
    const QLatin1String opis("TPIT36_StratyZLatUbieglychOpisMalzonkow"),
        tekst("TPIT36_ppStratyZLatUbieglychOpis");
    // The search is narrowed in three steps: the section, the person's part of it, then the box.
    // Both persons' boxes have the same class, so a search for the box from the top of the form
    // could not tell them apart.
    auto pole = [&](TPITSkala* f, TKogoDane kogo) {
        return dynamic_cast<TPoleFormularza*>(Szukaj(CzescOsoby(Szukaj(f, opis), kogo), tekst));
    };
    // Even on her own return the spouse's description is kept in the kdMal part, unlike the
    // subject of an ORDZU, which moves to kdPod.
    ASSERT_TRUE(pole(mal, kdMal));
    pole(mal, kdMal)->SetAsVariant(QStringLiteral("Strata z 2021"));
    TIntfPtr<IDataTransferSet> razem = Konwertuj(set, 3);
    ASSERT_TRUE(razem);
    TPITSkala* wspolny = Zwrot(razem, kogo_podatnika);
    ASSERT_TRUE(wspolny && pole(wspolny, kdMal) && pole(wspolny, kdPod));
    EXPECT_EQ(Tekst(pole(wspolny, kdMal)), QStringLiteral("Strata z 2021"));
    // Finding her text is not enough: the taxpayer's box must exist and be empty, or the join has
    // written the text into both parts.
    EXPECT_TRUE(pole(wspolny, kdPod)->GetEmpty());
    // Split again, the text is the spouse's own.
    TIntfPtr<IDataTransferSet> osobno = Konwertuj(razem, 4);
    ASSERT_TRUE(osobno);
    TPITSkala* wlasny = Zwrot(osobno, kogo_malzonka);
    ASSERT_TRUE(wlasny && wlasny->CzyPIT36());
    EXPECT_EQ(Tekst(pole(wlasny, kdMal)), QStringLiteral("Strata z 2021"));
    TPITSkala* podatnika = Zwrot(osobno, kogo_podatnika);
    ASSERT_TRUE(podatnika);
    // His own return may have no spouse's part at all or have an empty one. Both are accepted;
    // what must not happen is that her text stays with him.
    EXPECT_TRUE(!pole(podatnika, kdMal) || pole(podatnika, kdMal)->GetEmpty());
}

} // namespace test_konwerter_split_cpp

namespace test_konwerter_split_cpp {

// Returns the joint return, made as a PIT-36 if the set has none yet, with the given earlier forms
// recorded for the two persons.
TPITSkala* ZwrotWspolny(const TIntfPtr<IDataTransferSet>& pSet, TPopForm pPod, TPopForm pMal) {
    TPITSkala* z = Zwrot(pSet, kogo_podatnika);
    if (!z)
        z = dynamic_cast<TPITSkala*>(
            Wrapper(pSet->GetPITSkala(kogo_podatnika, true, rp_PIT36).Get())->Form());
    // Both records are overwritten on each call, so a test states the whole starting point itself,
    // whatever the return held before.
    z->PopFormPod = pPod;
    z->PopFormMal = pMal;
    return z;
}

// The return each spouse gets follows the joint return's data as it stands at each conversion: a box only a
// PIT-36 keeps typed beside the person's employment revenue, changed, emptied and typed again between
// conversions of one settlement, each to the spouses' own returns and to his return alone.
TEST(KonwerterRozdzielenie, KazdaKonwersjaCzytaDaneZwrotuNaNowo) {
    // One set serves all the steps below. A form decided in one conversion and kept for the next
    // would therefore show up as a wrong form in a later step.
    TIntfPtr<IDataTransferSet> set = Nowy(3);
    TPITSkala* z = ZwrotWspolny(set, pfPIT37, pfUndef);
    const auto pole = [&](const char* pSekcja, TKogoDane pKogo, const char* pKlasa) {
        return dynamic_cast<TPFKwotowe*>(
            Szukaj(CzescOsoby(Szukaj(z, QLatin1String(pSekcja)), pKogo), QLatin1String(pKlasa)));
    };
    // Zero empties the box instead of typing 0, so the step tests a box without a value. The
    // calculation that follows brings the rest of the set up to date before it is converted.
    const auto ustaw = [&](TPFKwotowe* pPole, int pKwota) {
        if (pKwota)
            pPole->SetValue(Currency::FromInt(pKwota));
        else
            pPole->SetEmpty(true);
        Obj(set)->Zestaw()->GetNextModifedObject();
    };
    struct TKrok {
        TKogoDane Kogo;
        int Przychod, Odsetki; // 0: the box emptied
        bool PIT36;
    };
    // With revenue of 60000 alone she gets a PIT-37; interest of 800 makes it a PIT-36, also when
    // the step is repeated; emptying the box brings the PIT-37 back. Interest of 900 with no
    // revenue is still a PIT-36. Her 900 stays in the set during his three steps, yet his first,
    // with revenue alone, expects a PIT-37: one spouse's data does not decide the other's form.
    const TKrok kroki[] = {{kdMal, 60000, 0, false}, {kdMal, 60000, 800, true}, {kdMal, 60000, 800, true},
                           {kdMal, 60000, 0, false}, {kdMal, 60000, 900, true}, {kdMal, 0, 900, true},
                           {kdPod, 50000, 0, false}, {kdPod, 50000, 700, true}, {kdPod, 50000, 0, false}};
    for (const TKrok& k : kroki) {
        SCOPED_TRACE(std::to_string(int(k.Kogo)) + " " + std::to_string(k.Przychod) + " " +
                     std::to_string(k.Odsetki));
        TPFKwotowe* przychod = pole("TDochodyStosunekPracyMalzonkow", k.Kogo, "TPIT36PIT37_ppPrzychSPKraj");
        TPFKwotowe* odsetki = pole("TOdliczeniaOdDochoduMalzonkow", k.Kogo, "TPIT36_ppOdsetkiOdKredytu");
        ASSERT_TRUE(przychod && odsetki);
        ustaw(przychod, k.Przychod);
        ustaw(odsetki, k.Odsetki);
        // Two enumerations name the same persons: one picks the part within a form, the other
        // picks whose return is meant.
        const TKogoDanePIT kogo = k.Kogo == kdMal ? kogo_malzonka : kogo_podatnika;
        TIntfPtr<IDataTransferSet> osobno = Konwertuj(set, 4);
        ASSERT_TRUE(osobno && Zwrot(osobno, kogo));
        EXPECT_EQ(Zwrot(osobno, kogo)->CzyPIT36(), k.PIT36);
        // A return for one person keeps the taxpayer, so this second conversion can be checked in
        // his steps alone. It must reach the same form as the split did.
        if (k.Kogo == kdPod) {
            TIntfPtr<IDataTransferSet> jeden = Konwertuj(set, 1);
            ASSERT_TRUE(jeden && Zwrot(jeden, kogo_podatnika));
            EXPECT_EQ(Zwrot(jeden, kogo_podatnika)->CzyPIT36(), k.PIT36);
        }
    }
}

// A taxpayer who came to the joint return from a PIT-37 and whose data needs a PIT-36 keeps a PIT-36 when he
// settles alone again, with the annex a PIT-37 cannot carry.
TEST(KonwerterRozdzielenie, PowrotDoJednejOsobyZachowujeDanePIT36) {
    // Kinds 1 and 2 both leave the taxpayer on a return of his own, so the same rule has to hold
    // for each.
    for (uint8_t na : {uint8_t(1), uint8_t(2)}) {
        SCOPED_TRACE(int(na));
        TIntfPtr<IDataTransferSet> set = Nowy(3);
        // His recorded form is deliberately the PIT-37. The annex added next must outweigh that
        // record, or the conversion would have nowhere to put it.
        ZwrotWspolny(set, pfPIT37, pfPIT36);
        ASSERT_TRUE(WrapperZwrotu(set, kogo_podatnika)->GetAnnex(PITMIT, kogo_podatnika, 0, true));
        TIntfPtr<IDataTransferSet> jeden = Konwertuj(set, na);
        ASSERT_TRUE(jeden && Zwrot(jeden, kogo_podatnika));
        EXPECT_TRUE(Zwrot(jeden, kogo_podatnika)->CzyPIT36());
        // The form alone does not prove that the data came along, so the annex itself is counted.
        EXPECT_EQ(WrapperZwrotu(jeden, kogo_podatnika)->AnnexCount(PITMIT), 1);
    }
    // The same for a box only a PIT-36 keeps: the interest on a housing loan deducted from income.
    TIntfPtr<IDataTransferSet> set = Nowy(3);
    // A fresh set without the annex, so the typed interest is now the sole reason for a PIT-36.
    TPITSkala* z = ZwrotWspolny(set, pfPIT37, pfPIT36);
    auto* odsetki = dynamic_cast<TPFKwotowe*>(
        Szukaj(CzescOsoby(Szukaj(z, QStringLiteral("TOdliczeniaOdDochoduMalzonkow")), kdPod),
               QStringLiteral("TPIT36_ppOdsetkiOdKredytu")));
    ASSERT_TRUE(odsetki);
    odsetki->SetValue(Currency::FromInt(800));
    TIntfPtr<IDataTransferSet> jeden = Konwertuj(set, 1);
    TPITSkala* wlasny = jeden ? Zwrot(jeden, kogo_podatnika) : nullptr;
    ASSERT_TRUE(wlasny);
    EXPECT_TRUE(wlasny->CzyPIT36());
    auto* cel = dynamic_cast<TPFKwotowe*>(
        Szukaj(CzescOsoby(Szukaj(wlasny, QStringLiteral("TOdliczeniaOdDochoduMalzonkow")), kdPod),
               QStringLiteral("TPIT36_ppOdsetkiOdKredytu")));
    ASSERT_TRUE(cel);
    // The typed 800 reads back as "800.00", which shows that the amount was carried over and not
    // just the choice of form.
    EXPECT_EQ(Tekst(cel), QStringLiteral("800.00"));
}

// In a split that gives the spouses different returns, a child whose only mark is the spouse's four-plus box
// reaches exactly one return: hers when her PIT-37 counts the mark, the taxpayer's when her PIT-36 does not.
TEST(KonwerterRozdzielenie, DzieckoZUlgaRodzin4PlusWJednymZwrocieMieszanegoPodzialu) {
    struct TPrzypadek {
        TPopForm Pod, Mal;
        bool PodPIT36, MalPIT36;
        int UPodatnika, UMalzonka;
    };
    // The spouse's form decides, not the taxpayer's. In the first case her PIT-36 does not count
    // the mark, so the child goes to him (1 and 0); in the second her PIT-37 does, so the child is
    // hers (0 and 1).
    const TPrzypadek przypadki[] = {{pfPIT37, pfPIT36, false, true, 1, 0},
                                    {pfPIT36, pfPIT37, true, false, 0, 1}};
    for (const TPrzypadek& p : przypadki) {
        SCOPED_TRACE(p.PodPIT36);
        TIntfPtr<IDataTransferSet> set = Nowy(3);
        // The joint return is the same in both cases; the recorded earlier forms are what make the
        // two own returns differ.
        ZwrotWspolny(set, p.Pod, p.Mal);
        auto* pito = dynamic_cast<TPITO*>(
            WrapperZwrotu(set, kogo_podatnika)->GetAnnex(PITO, kogo_podatnika, 0, true)->Form());
        ASSERT_TRUE(pito);
        TPITO_DaneIdentyfikacyjneDziecka* dziecko = pito->PITO_DaneIdentyfikacyjneDziecka[0];
        dziecko->PITO_ImieDziecka->SetAsVariant(QStringLiteral("Ala"));
        dziecko->PITO_OdliczeniePITMalzonkow->OdliczeniePITOsoby(kdMal)->PITO_UlgaDlaRodzin4Plus->SetValue(
            true);
        TIntfPtr<IDataTransferSet> osobno = Konwertuj(set, 4);
        ASSERT_TRUE(osobno && Zwrot(osobno, kogo_podatnika) && Zwrot(osobno, kogo_malzonka));
        EXPECT_EQ(Zwrot(osobno, kogo_podatnika)->CzyPIT36(), p.PodPIT36);
        EXPECT_EQ(Zwrot(osobno, kogo_malzonka)->CzyPIT36(), p.MalPIT36);
        // Both returns are counted, because a child missing from one proves nothing until it is
        // found on the other.
        EXPECT_EQ(Dzieci(osobno, kogo_podatnika), p.UPodatnika);
        EXPECT_EQ(Dzieci(osobno, kogo_malzonka), p.UMalzonka);
    }
}

// The header of the spouse's own PIT/O carries her way of computing the child relief.
TEST(KonwerterRozdzielenie, NaglowekPITOMalzonkaZJejSposobemUlgi) {
    TIntfPtr<IDataTransferSet> set = Nowy(3);
    ASSERT_TRUE(set->GetPITSkala(kogo_podatnika, true, rp_PIT37));
    auto* pito = dynamic_cast<TPITO*>(
        WrapperZwrotu(set, kogo_podatnika)->GetAnnex(PITO, kogo_podatnika, 0, true)->Form());
    ASSERT_TRUE(pito);
    // The choice has a copy for each person, _pod and _mal. Hers is the one that must reach her
    // own return.
    auto* pp1 = dynamic_cast<TPITO_pp1UlgaNaDzieci*>(Szukaj(pito, QStringLiteral("TPITO_pp1UlgaNaDzieci")));
    ASSERT_TRUE(pp1 && pp1->PITO_pp1UlgaNaDzieci_mal && pp1->PITO_pp1UlgaNaDzieci_pod);
    // She chose to type the relief herself (the joint return keeps both persons' copies equal).
    pp1->PITO_pp1UlgaNaDzieci_mal->SetValue(0);
    // An amount is typed into the row's Wpis box and not into the row itself. The cast is not
    // checked, so this may be used just for rows of the TWierszPITO class.
    auto wpis = [](TKwota2Nieujemna* pWiersz) {
        return dynamic_cast<Ex2022::PITOClasses::TWierszPITO*>(pWiersz)->Wpis;
    };
    wpis(pito->PITO_OdliczeniaOdPodatkuMalzonkow->OdliczeniaOdPodatkuOsoby(kdMal)->PITO_InneUlgiOdPodatku)
        ->SetValue(Currency::FromInt(300));
    wpis(pito->PITO_OdliczeniaOdDochoduMalzonkow->OdliczeniaOdDochoduOsoby(kdPod)->PITO_InneUlgiOdDochodu)
        ->SetValue(Currency::FromInt(200));
    Obj(set)->Zestaw()->GetNextModifedObject();
    // Checked before the conversion, so that a choice undone by the calculation is not mistaken
    // for one lost in the split.
    ASSERT_EQ(pp1->PITO_pp1UlgaNaDzieci_mal->GetValue(), 0);
    TIntfPtr<IDataTransferSet> osobno = Konwertuj(set, 4);
    ASSERT_TRUE(osobno);
    // The annex count is looked at first, so a return without a PIT/O gives null and the assertion
    // below reports it.
    auto wlasne = [&](TKogoDanePIT kogo) -> TPITO* {
        TDataTransferForm_* w = WrapperZwrotu(osobno, kogo);
        TDataTransferForm_* a =
            w && w->AnnexCount(PITO) > 0 ? w->GetAnnex(PITO, kogo_podatnika, 0, false) : nullptr;
        return a ? dynamic_cast<TPITO*>(a->Form()) : nullptr;
    };
    TPITO* jejPITO = wlasne(kogo_malzonka);
    ASSERT_TRUE(jejPITO);
    // Her choice was typed in the _mal copy but is read from _pod here, because on her own return
    // she is the taxpayer.
    auto sposob = [](TPITO* t) {
        return dynamic_cast<TPITO_pp1UlgaNaDzieci*>(Szukaj(t, QStringLiteral("TPITO_pp1UlgaNaDzieci")))
            ->PITO_pp1UlgaNaDzieci_pod->GetValue();
    };
    EXPECT_EQ(sposob(jejPITO), 0);
}

// Each person's own PIT/O keeps the choice of how the art. 27g relief is computed (the box the person sees is
// the own person's copy) and the descriptions of the other reliefs the couple typed over the joined ones,
// where the person has that relief; the choices and the descriptions a person does not have stay behind.
TEST(KonwerterRozdzielenie, WlasnyPITOMaWyborArt27gIOpisyUlgOsoby) {
    // The form of the joint return and the kind converted to. Kind 4 gives two returns to check,
    // kind 1 the taxpayer's alone.
    struct TPrzypadek {
        TRodzajPowiazan Zwrot;
        uint8_t Na;
    };
    for (const TPrzypadek& c : {TPrzypadek{rp_PIT36, 4}, TPrzypadek{rp_PIT37, 4}, TPrzypadek{rp_PIT37, 1}}) {
        SCOPED_TRACE(testing::Message()
                     << (c.Zwrot == rp_PIT36 ? "PIT-36" : "PIT-37") << " na " << int(c.Na));
        TIntfPtr<IDataTransferSet> set = Nowy(3);
        ASSERT_TRUE(set->GetPITSkala(kogo_podatnika, true, c.Zwrot));
        auto* pito = dynamic_cast<TPITO*>(
            WrapperZwrotu(set, kogo_podatnika)->GetAnnex(PITO, kogo_podatnika, 0, true)->Form());
        ASSERT_TRUE(pito);
        auto wpis = [](TKwota2Nieujemna* pWiersz) {
            return dynamic_cast<Ex2022::PITOClasses::TWierszPITO*>(pWiersz)->Wpis;
        };
        // Her other relief from income, his other relief from tax, each with its description.
        auto* dochodJej = pito->PITO_OdliczeniaOdDochoduMalzonkow->OdliczeniaOdDochoduOsoby(kdMal);
        // The reliefs are crossed on purpose: hers is from income, his from tax. Each description
        // then has one rightful owner, and a copy on the other's return is an error.
        auto* podatekJego = pito->PITO_OdliczeniaOdPodatkuMalzonkow->OdliczeniaOdPodatkuOsoby(kdPod);
        wpis(dochodJej->PITO_InneUlgiOdDochodu)->SetValue(Currency::FromInt(200));
        dochodJej->PITO_ppInneUlgiOdDochodu_opis->SetAsVariant(QStringLiteral("ulga jej"));
        wpis(podatekJego->PITO_InneUlgiOdPodatku)->SetValue(Currency::FromInt(100));
        podatekJego->PITO_ppInneUlgiOdPodatku_opis->SetAsVariant(QStringLiteral("ulga jego"));
        auto* art27g =
            dynamic_cast<TPITO_ppSposobObliczeniaUlgaArt27g*>(pito->PITO_ppSposobObliczeniaUlgaArt27g);
        ASSERT_TRUE(art27g);
        // The choice is typed in the taxpayer's copy alone; the calculation has to carry it to the
        // spouse's, which is asserted before the conversion.
        art27g->PITO_ppSposobObliczeniaUlgaArt27g_pod->SetValue(1);
        Obj(set)->Zestaw()->GetNextModifedObject();
        ASSERT_EQ(art27g->PITO_ppSposobObliczeniaUlgaArt27g_mal->GetValue(), 1);
        // The descriptions typed over the joined ones.
        TPoleFormularza* opisy[] = {pito->PITO_InneUlgiOdDochodu_opis,
                                    pito->PITO_OdliczeniaOdPodatku->PITO_InneUlgiOdPodatku_opis};
        for (TPoleFormularza* o : opisy) {
            // These boxes are filled by the program. Typing over one takes both the text and the
            // user's lock, as the lock is what keeps the calculation below from putting the joined
            // text back.
            ASSERT_TRUE(o->GetIsResultField());
            o->SetAsVariant(QStringLiteral("Opis wpisany"));
            o->SetCalcLockByUser(true);
        }
        Obj(set)->Zestaw()->GetNextModifedObject();
        TIntfPtr<IDataTransferSet> cel = Konwertuj(set, c.Na);
        ASSERT_TRUE(cel);
        // The converted set is calculated before it is read, so a typed description must also
        // outlast a calculation in its new place.
        Obj(cel)->Zestaw()->GetNextModifedObject();
        for (TKogoDanePIT kogo : {kogo_podatnika, kogo_malzonka}) {
            // Kind 1 has no return for the spouse, so there is nothing of hers to look at.
            if (kogo == kogo_malzonka && c.Na != 4) continue;
            SCOPED_TRACE(kogo == kogo_malzonka ? "jej" : "jego");
            TDataTransferForm_* w = WrapperZwrotu(cel, kogo);
            TDataTransferForm_* a =
                w && w->AnnexCount(PITO) > 0 ? w->GetAnnex(PITO, kogo_podatnika, 0, false) : nullptr;
            auto* t = a ? dynamic_cast<TPITO*>(a->Form()) : nullptr;
            ASSERT_TRUE(t);
            auto* wybor =
                dynamic_cast<TPITO_ppSposobObliczeniaUlgaArt27g*>(t->PITO_ppSposobObliczeniaUlgaArt27g);
            ASSERT_TRUE(wybor);
            EXPECT_EQ(Tekst(wybor->PITO_ppSposobObliczeniaUlgaArt27g_pod), QStringLiteral("1"));
            // The group is read as well as the box inside it, since the two must agree on the
            // choice.
            EXPECT_EQ(Tekst(wybor), QStringLiteral("1"));
            const bool jej = kogo == kogo_malzonka;
            TPoleFormularza* opisDochodu = t->PITO_InneUlgiOdDochodu_opis;
            TPoleFormularza* opisPodatku = t->PITO_OdliczeniaOdPodatku->PITO_InneUlgiOdPodatku_opis;
            EXPECT_EQ(Tekst(opisDochodu), jej ? QStringLiteral("Opis wpisany") : QString());
            // The lock goes with the text: on her return the income description is locked and the
            // tax one is empty and free, on his the other way round. A lock on an empty box would
            // keep the program from filling it.
            EXPECT_EQ(opisDochodu->GetCalcLockByUser(), jej);
            EXPECT_EQ(Tekst(opisPodatku), jej ? QString() : QStringLiteral("Opis wpisany"));
            EXPECT_EQ(opisPodatku->GetCalcLockByUser(), !jej);
        }
    }
}

} // namespace test_konwerter_split_cpp

namespace test_konwerter_split_cpp {

using Ex2022::UPITClasses::TAdresZKrajem;

// The position is the place on that return: kdMal is the spouse's address on a joint one, while on
// an own return its owner is at kdPod. A missing return or an address block of another type gives
// null.
TAdresZKrajem* Adres(TPITSkala* pZwrot, TKogoDane pPozycja) {
    return pZwrot ? dynamic_cast<TAdresZKrajem*>(pZwrot->AdresZamieszkaniaBloku(pPozycja)) : nullptr;
}

// An empty box still adds an empty string, so the list keeps its length and order, and comparing
// two lists also catches a value that has slipped into another box. The address must not be null.
QStringList Czesci(TAdresZKrajem* pAdres) {
    QStringList t;
    for (TPoleFormularza* p : pAdres->DziesiecCzesci())
        t << Tekst(p);
    return t;
}

// Spouses living together, split and joined again: the joint return gets back her same-address mark and
// leaves her address boxes to the mark, as it started.
TEST(KonwerterRozdzielenie, AdresMalzonkaJakPodatnikaWracaPoRozdzieleniuIPolaczeniu) {
    // The number encodes two switches: odd cases use a PIT-36, and cases 2 and 3 turn on the
    // buffer of identification data. Case 2, for example, is a PIT-37 with the buffer.
    for (int przypadek = 0; przypadek < 4; ++przypadek) {
        const TRodzajPowiazan rodzaj = przypadek % 2 ? rp_PIT36 : rp_PIT37;
        SCOPED_TRACE(przypadek);
        TIntfPtr<IDataTransferSet> set = Nowy(3);
        set->SetBuforDanychIdentyfikacyjnychAktywny(przypadek >= 2);
        ASSERT_TRUE(set->GetPITSkala(kogo_podatnika, true, rodzaj));
        TPITSkala* z = Zwrot(set, kogo_podatnika);
        TAdresZKrajem* jego = Adres(z, kdPod);
        TAdresZKrajem* jej = Adres(z, kdMal);
        ASSERT_TRUE(jego && jej && jej->AdresZamieszMalzonkTakiSamJakPodatn);
        // Box by box, each followed by the calculation, as the window types them.
        const std::pair<TPoleFormularza*, const char*> wpisy[] = {{jego->Kraj, "POLSKA"},
                                                                  {jego->Wojewodztwo, "MAZOWIECKIE"},
                                                                  {jego->Miejscowosc, "WARSZAWA"},
                                                                  {jego->Ulica, "POLNA"},
                                                                  {jego->NrDomu, "5"},
                                                                  {jego->KodPocztowy, "00-001"}};
        for (auto [pole, tekst] : wpisy) {
            pole->SetAsVariant(QString::fromUtf8(tekst));
            Obj(set)->Zestaw()->GetNextModifedObject();
        }
        jej->AdresZamieszMalzonkTakiSamJakPodatn->SetValue(true);
        Obj(set)->Zestaw()->GetNextModifedObject();
        // If the calculation had cleared the mark, the rest of the test would compare the wrong
        // starting state, so this stops it here.
        ASSERT_TRUE(jej->AdresZamieszMalzonkTakiSamJakPodatn->GetValue());
        // Taken after the mark has been set and calculated, so it holds her boxes as the mark
        // leaves them, which is the state the joined return must come back to.
        const QStringList przed = Czesci(jej);

        TIntfPtr<IDataTransferSet> osobno = Konwertuj(set, 4);
        ASSERT_TRUE(osobno);
        // Her own return carries the address she lives at.
        TAdresZKrajem* wlasny = Adres(Zwrot(osobno, kogo_malzonka), kdPod);
        ASSERT_TRUE(wlasny);
        EXPECT_EQ(Tekst(wlasny->Miejscowosc), QStringLiteral("WARSZAWA"));
        TIntfPtr<IDataTransferSet> razem = Konwertuj(osobno, 3);
        ASSERT_TRUE(razem);
        // As the settlement takes the new set: calculated, then the persons' address values of the old set
        // written again while loading.
        razem->Calculate();
        razem->SetLoadingData(true);
        for (TKogoDanePIT kogo : {kogo_podatnika, kogo_malzonka}) {
            TIntfPtr<IPodatnik> z = osobno->GetPodatnik(kogo), na = razem->GetPodatnik(kogo);
            ASSERT_TRUE(z && na);
            using TGet = TIntfPtr<IDataTransferString> (IPodatnik::*)();
            // Going through pointers to the getters lets one loop copy all ten address values in
            // the same way for both persons.
            for (TGet g :
                 {&IPodatnik::GetKraj, &IPodatnik::GetWojewodztwo, &IPodatnik::GetPowiat,
                  &IPodatnik::GetGmina, &IPodatnik::GetUlica, &IPodatnik::GetNrDomu, &IPodatnik::GetNrLokalu,
                  &IPodatnik::GetMiescowosc, &IPodatnik::GetKodPocztowy, &IPodatnik::GetPoczta}) {
                TIntfPtr<IDataTransferString> a = (z.Get()->*g)(), b = (na.Get()->*g)();
                // An empty value is passed on as empty and not as a text of length zero. The state
                // is copied after the value, so the one that remains is that of the old set.
                if (a->GetIsEmpty())
                    b->SetIsEmpty(true);
                else
                    b->SetAsString(a->GetAsString());
                b->SetValueState(a->GetValueState());
            }
        }
        razem->SetLoadingData(false);
        // Loading mode has to be off by now, so that this is an ordinary calculation over the
        // values just written.
        razem->Calculate();
        TAdresZKrajem* znow = Adres(Zwrot(razem, kogo_podatnika), kdMal);
        ASSERT_TRUE(znow && znow->AdresZamieszMalzonkTakiSamJakPodatn);
        // Her full address was written over the joined return a moment ago. The mark must still be
        // set and her boxes must match the first snapshot, not hold the address copied from her
        // own return.
        EXPECT_TRUE(znow->AdresZamieszMalzonkTakiSamJakPodatn->GetValue());
        EXPECT_EQ(Czesci(znow), przed);
        // The pointer jego still leads into the very first set, which the conversions left in
        // place, so his address is compared with what was typed at the start.
        EXPECT_EQ(Czesci(Adres(Zwrot(razem, kogo_podatnika), kdPod)), Czesci(jego));
    }
}

} // namespace test_konwerter_split_cpp

namespace test_konwerter_split_cpp {

// Spouses apart at one address, as a saved settlement of that kind keeps them (no mark of the shared
// address): joined, the return ticks her same-address box and leaves her address boxes empty.
TEST(KonwerterRozdzielenie, WspolnyAdresOsobnychZwrotowDajePole27a) {
    TIntfPtr<IDataTransferSet> set = Nowy(4);
    for (TKogoDanePIT kogo : {kogo_podatnika, kogo_malzonka}) {
        ASSERT_TRUE(set->GetPITSkala(kogo, true, rp_PIT37));
        TAdresZKrajem* a = Adres(Zwrot(set, kogo), kdPod);
        ASSERT_TRUE(a);
        // The same four values go into both returns and no mark is set anywhere: the join has to
        // find the shared address by comparing the boxes.
        const std::pair<TPoleFormularza*, const char*> wpisy[] = {
            {a->Kraj, "POLSKA"}, {a->Miejscowosc, "WARSZAWA"}, {a->Ulica, "POLNA"}, {a->NrDomu, "5"}};
        for (auto [pole, tekst] : wpisy) {
            pole->SetAsVariant(QString::fromUtf8(tekst));
            Obj(set)->Zestaw()->GetNextModifedObject();
        }
    }
    TIntfPtr<IDataTransferSet> razem = Konwertuj(set, 3);
    ASSERT_TRUE(razem);
    razem->Calculate();
    TAdresZKrajem* jej = Adres(Zwrot(razem, kogo_podatnika), kdMal);
    ASSERT_TRUE(jej);
    EXPECT_TRUE(jej->AdresZamieszMalzonkTakiSamJakPodatn->GetValue());
    // Ten empty parts join into an empty string, so one comparison covers them all. On failure the
    // message puts bars between the parts to show which of them is filled.
    EXPECT_EQ(Czesci(jej).join(QString()), QString()) << Czesci(jej).join(u'|').toStdString();
    // Another address of hers is hers to show.
    Adres(Zwrot(set, kogo_malzonka), kdPod)->Ulica->SetAsVariant(QStringLiteral("KRÓTKA"));
    Obj(set)->Zestaw()->GetNextModifedObject();
    // The same two returns are joined again after one change, the street of the spouse. The
    // pointer jej still leads into the joined set replaced here, so it is looked up anew below.
    razem = Konwertuj(set, 3);
    ASSERT_TRUE(razem);
    razem->Calculate();
    jej = Adres(Zwrot(razem, kogo_podatnika), kdMal);
    // One differing box is enough: the mark stays off and her own address must be written out,
    // since nothing else on the return would show it.
    EXPECT_FALSE(jej->AdresZamieszMalzonkTakiSamJakPodatn->GetValue());
    EXPECT_EQ(Tekst(jej->Ulica), QStringLiteral("KRÓTKA"));
}

} // namespace test_konwerter_split_cpp

namespace test_konwerter_split_cpp {

// What an own PIT-37 carries as well as a PIT-36 gives the spouse no PIT-36: her address and her domestic
// employment revenue, typed on a joint PIT-36.
TEST(KonwerterRozdzielenie, AdresIPrzychodZKrajuMalzonkaDajaJejPIT37) {
    TIntfPtr<IDataTransferSet> set = Nowy(3);
    // Neither person has an earlier form on record, so the spouse's form has to follow from what
    // is typed below.
    TPITSkala* z = ZwrotWspolny(set, pfUndef, pfUndef);
    TAdresZKrajem* jej = Adres(z, kdMal);
    ASSERT_TRUE(jej);
    const std::pair<TPoleFormularza*, const char*> wpisy[] = {{jej->Miejscowosc, "KRAKÓW"},
                                                              {jej->Ulica, "KRÓTKA"}};
    for (auto [pole, tekst] : wpisy) {
        pole->SetAsVariant(QString::fromUtf8(tekst));
        Obj(set)->Zestaw()->GetNextModifedObject();
    }
    auto* przychod = dynamic_cast<TPFKwotowe*>(
        Szukaj(CzescOsoby(Szukaj(z, QStringLiteral("TDochodyStosunekPracyMalzonkow")), kdMal),
               QStringLiteral("TPIT36PIT37_ppPrzychSPKraj")));
    ASSERT_TRUE(przychod);
    // Domestic employment revenue fits on either form, so even with the joint return being a
    // PIT-36 it gives no reason for one of her own.
    przychod->SetValue(Currency::FromInt(60000));
    Obj(set)->Zestaw()->GetNextModifedObject();
    TIntfPtr<IDataTransferSet> osobno = Konwertuj(set, 4);
    TPITSkala* wlasny = osobno ? Zwrot(osobno, kogo_malzonka) : nullptr;
    ASSERT_TRUE(wlasny);
    EXPECT_FALSE(wlasny->CzyPIT36());
    // The simpler form must not cost her any data: the address typed at kdMal on the joint return
    // is found at kdPod on her own.
    EXPECT_EQ(Tekst(Adres(wlasny, kdPod)->Ulica), QStringLiteral("KRÓTKA"));
    EXPECT_EQ(Tekst(Adres(wlasny, kdPod)->Miejscowosc), QStringLiteral("KRAKÓW"));
}

} // namespace test_konwerter_split_cpp
