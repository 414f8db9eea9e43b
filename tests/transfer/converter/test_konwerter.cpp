// The settlement kind converter through the facade's exports and directly.

#include "base/comma_text.h"
#include "base/currency.h"
#include "calc/framework/amount_boxes.h"
#include "calc/framework/box_sums.h"
#include "calc/framework/global_settings.h"
#include "calc/framework/text_boxes.h"
#include "calc/y2022/annexes/pitd.h"
#include "calc/y2022/formset/form_set.h"
#include "calc/y2022/formset/identification_boxes.h"
#include "calc/y2022/formset/identification_data.h"
#include "calc/y2022/formset/identification_number.h"
#include "calc/y2022/info-pit36l/pit36l.h"
#include "calc/y2022/pit36-37/pit_skala.h"
#include "calc/y2022/pit36-37/road_ident_account.h"
#include "calc/y2022/pit36-37/road_tax_due.h"
#include "calc/y2022/pit36-37/road_tax_refund.h"
#include "calc/y2022/pit36-37/skala_sections.h"
#include "calc/y2022/pito/pito.h"
#include "calc/y2022/pito/pito_art27g.h"
#include "calc/y2022/pito/pito_children.h"
#include "calc/y2022/pito/pito_deductions.h"
#include "calc/y2022/pito/pito_donations.h"
#include "calc/y2022/pito/pito_parts.h"

#include "transfer/converter/konwerter_kit.h"
#include "transfer/converter/konwerter_zestawu.h"
#include "transfer/year/data_transfer_set.h"
#include "transfer/year/transfer_exports.h"
#include "transfer/year/year_wrappers.h"
#include <pugixml.hpp>

#include <gtest/gtest.h>
#include <thread>

namespace {

// Tests the change of a settlement from one kind to another, mostly through the exported functions
// and in places on TKonwerterZestawu itself. A typical test builds a source set, types into the
// models behind its wrappers, lets the source recalculate, converts it and reads the result by
// person and form. A conversion gives a separate set or an empty pointer, so one source can be
// converted several times. The kinds go by number: 1 one taxpayer, 2 single parent, 3 spouses
// jointly, 4 spouses separately. A joint return is looked up under the taxpayer, and kdPod and
// kdMal select the persons inside it.
TIntfPtr<IDataTransferSet> Nowy(uint8_t pRodzaj) {
    RejestrujKonwerterZestawu();
    IDataTransferSet* raw = nullptr;
    CreateDataTransferSet(&raw, pRodzaj);
    return TIntfPtr<IDataTransferSet>::Adopt(raw);
}

// Asks the set for its extended interface and returns the object behind it, or null when the
// interface is not there. The result is a plain pointer that holds no reference, so the caller's
// own pointer has to keep the set alive.
TDataTransferSet* Obj(const TIntfPtr<IDataTransferSet>& p) {
    TIntfPtr<IDataTransferSet_RycoEx> own = Supports<IDataTransferSet_RycoEx>(p.Get());
    return own ? own->RycoSet() : nullptr;
}

// Goes from a wrapper's interface to the form model behind it. Null, or an interface that is not
// such a wrapper, gives null, so a failed lookup can be passed straight in. The tests often keep
// the model after the temporary wrapper pointer is gone, so the set must outlive each use of it.
TFormularz* Model(IInterface* p) {
    auto* w = dynamic_cast<TDataTransferForm*>(p);
    return w ? w->Form() : nullptr;
}

// Runs the export's check and returns its text. The buffer starts zeroed, so a check that writes
// nothing reads as an empty string, and the reading stops at the first zero unit. pOk is optional
// and receives the export's own answer, which TekstyBlokad compares with the text.
QString Sprawdz(const TIntfPtr<IDataTransferSet>& pSet, uint8_t pNa, bool* pOk = nullptr) {
    char16_t buf[4096] = {};
    const bool ok = CheckConvertRodzajRozliczenia(pSet.Get(), pNa, buf, 4096);
    if (pOk) *pOk = ok;
    return QString::fromUtf16(buf);
}

// The raw pointer starts as null, so a refused conversion comes back as an empty pointer, which
// the tests check before they read the result.
TIntfPtr<IDataTransferSet> Konwertuj(const TIntfPtr<IDataTransferSet>& pSet, uint8_t pNa) {
    IDataTransferSet* raw = nullptr;
    TransformZestawToRodzajRozliczenia(&raw, pSet.Get(), pNa);
    return TIntfPtr<IDataTransferSet>::Adopt(raw);
}

// A one-taxpayer settlement with a PIT-37 whose document number is typed, and a PIT-38 with a receipt.
TIntfPtr<IDataTransferSet> Podatnika(uint8_t pRodzaj = 1) {
    // The document number and the receipt text are marks: the tests look for ABC-1 and UPO-38 in
    // the converted set to see that the return and the PIT-38 were really carried over and not
    // just created anew.
    TIntfPtr<IDataTransferSet> set = Nowy(pRodzaj);
    TIntfPtr<IDataTransferPITSkala> pit37 = set->GetPITSkala(kogo_podatnika, true, rp_PIT37);
    auto* skala = dynamic_cast<TPITSkala*>(Model(pit37.Get()));
    skala->NrDokumentu->SetAsText(QStringLiteral("ABC-1"));
    TIntfPtr<IDataTransferPIT38> pit38 = set->GetPIT38(kogo_podatnika, true);
    Model(pit38.Get())->SetUPOData(QStringLiteral("UPO-38"));
    return set;
}

} // namespace

// The text is a heading that depends on the target kind, then one line for each obstacle. The
// lines are separated by a comma and CR LF, and the last one ends with a full stop.
TEST(KonwerterZestawu, TekstyBlokad) {
    TIntfPtr<IDataTransferSet> set = Nowy(1);
    set->GetPIT28S(kogo_podatnika, true);
    set->GetPITSkala(kogo_podatnika, true, rp_PIT36S);
    bool ok = true;
    // Two obstacles are needed here to see both the separator and the closing full stop.
    EXPECT_EQ(Sprawdz(set, 4, &ok),
              QStringLiteral("W rozliczeniu występują dane uniemożliwiające rozliczenie osobne małżonków:\r\n"
                             " - formularz PIT-28S,\r\n - formularz PIT-36S."));
    EXPECT_FALSE(ok);
    // The same kind, and a single parent to any kind, block nothing.
    EXPECT_TRUE(Sprawdz(set, 1, &ok).isEmpty());
    EXPECT_TRUE(ok);
    TIntfPtr<IDataTransferSet> samotnie = Nowy(2);
    samotnie->GetPIT28S(kogo_podatnika, true);
    EXPECT_TRUE(Sprawdz(samotnie, 1).isEmpty());
    EXPECT_TRUE(Sprawdz(samotnie, 4).isEmpty());
}

// Two PIT-11 forms of the spouse still give a single line, because the obstacle is that the spouse
// has forms at all and not how many. In a joint settlement the spouse keeps a place, so the same
// forms block nothing there.
TEST(KonwerterZestawu, FormularzeMalzonkaBlokujaRazOsobnoNaPodatnika) {
    TIntfPtr<IDataTransferSet> set = Nowy(4);
    set->GetPIT11_28(kogo_malzonka, 0, true);
    set->GetPIT11_28(kogo_malzonka, 1, true);
    EXPECT_EQ(Sprawdz(set, 1), QStringLiteral("W rozliczeniu występują dane uniemożliwiające rozliczenie "
                                              "indywidualne:\r\n - formularze małżonka."));
    EXPECT_TRUE(Sprawdz(set, 3).isEmpty());
}

// A kind of 0 and the settlement's present kind both give no set. The check of an unchanged kind
// in TekstyBlokad answers true with an empty text, so a passed check alone does not mean that a
// conversion will give a set.
TEST(KonwerterZestawu, EksportOdmawiaBezZmianyRodzaju) {
    TIntfPtr<IDataTransferSet> set = Podatnika();
    EXPECT_FALSE(Konwertuj(set, 0));
    EXPECT_FALSE(Konwertuj(set, 1));
}

TEST(KonwerterZestawu, PodatnikaNaOsobnoKopiujeZwrotIFormularze) {
    TIntfPtr<IDataTransferSet> set = Podatnika();
    // Taken before the conversion, to compare with the count afterwards and show that the source
    // gained and lost no form.
    const int przed = Obj(set)->Zestaw()->FormCount();
    TIntfPtr<IDataTransferSet> cel = Konwertuj(set, 4);
    ASSERT_TRUE(cel);
    EXPECT_EQ(cel->GetRodzajRozliczenia(), rrMalzonkowOsobno);
    // Looked up without creating: with true a return that was not copied would be made on the spot
    // and the test for null would prove nothing.
    auto* zwrot = dynamic_cast<TPITSkala*>(Model(cel->GetPITSkala(kogo_podatnika, false, rp_PIT37).Get()));
    ASSERT_TRUE(zwrot);
    EXPECT_EQ(zwrot->NrDokumentu->GetAsVariant().toString(), QStringLiteral("ABC-1"));
    TFormularz* pit38 = Model(cel->GetPIT38(kogo_podatnika, false).Get());
    ASSERT_TRUE(pit38);
    EXPECT_EQ(pit38->UPOData(), QStringLiteral("UPO-38"));
    // The mark that a conversion is running must be off in the finished set, since that set is
    // used as an ordinary settlement from here on.
    EXPECT_FALSE(Obj(cel)->Zestaw()->GlobalSettings()->KonwersjaZestawu());
    // The source is untouched.
    EXPECT_EQ(Obj(set)->Zestaw()->FormCount(), przed);
    EXPECT_EQ(set->GetRodzajRozliczenia(), rrPodatnika);
}

TEST(KonwerterZestawu, OsobnoNaRazemINazad) {
    TIntfPtr<IDataTransferSet> set = Nowy(4);
    auto* pod = dynamic_cast<TPITSkala*>(Model(set->GetPITSkala(kogo_podatnika, true, rp_PIT37).Get()));
    auto* mal = dynamic_cast<TPITSkala*>(Model(set->GetPITSkala(kogo_malzonka, true, rp_PIT37).Get()));
    ASSERT_TRUE(pod && mal);
    // Gives his own return a number before the join, so that the empty number of the joint return
    // below shows it was left out on purpose.
    pod->NrDokumentu->SetAsText(QStringLiteral("P-1"));
    set->GetPIT38(kogo_malzonka, true);
    TIntfPtr<IDataTransferSet> razem = Konwertuj(set, 3);
    ASSERT_TRUE(razem);
    auto* wspolny =
        dynamic_cast<TPITSkala*>(Model(razem->GetPITSkala(kogo_podatnika, false, rp_PIT37).Get()));
    ASSERT_TRUE(wspolny);
    // The joint return is a new return, never sent.
    EXPECT_TRUE(wspolny->NrDokumentu->GetEmpty());
    // PopFormPod and PopFormMal keep the kind of return each person had before the join. The split
    // back relies on them: here both are PIT-37, so each person gets a PIT-37 again.
    EXPECT_EQ(wspolny->PopFormPod, pfPIT37);
    EXPECT_EQ(wspolny->PopFormMal, pfPIT37);
    EXPECT_TRUE(razem->GetPIT38(kogo_malzonka, false));
    TIntfPtr<IDataTransferSet> osobno = Konwertuj(razem, 4);
    ASSERT_TRUE(osobno);
    EXPECT_TRUE(osobno->GetPITSkala(kogo_podatnika, false, rp_PIT37));
    EXPECT_TRUE(osobno->GetPITSkala(kogo_malzonka, false, rp_PIT37));
    EXPECT_TRUE(osobno->GetPIT38(kogo_malzonka, false));
    // To one taxpayer the spouse's forms stay behind.
    TIntfPtr<IDataTransferSet> jeden = Konwertuj(set, 1);
    // Converted from the first set, not from the joint one, so this covers the direct way from
    // spouses apart to one taxpayer.
    ASSERT_TRUE(jeden);
    EXPECT_FALSE(jeden->GetPIT38(kogo_malzonka, false));
}

TEST(KonwerterZestawu, WyjatekKrokuNieDajeZestawu) {
    TIntfPtr<IDataTransferSet> set = Podatnika();
    // Works on the converter directly, because the step callback is set on the object and the
    // exception has to reach the test.
    TKonwerterZestawu konwerter(Obj(set));
    konwerter.SetPoKroku([](const char* krok) {
        // The step is compared by its characters, as two const char pointers may differ for the
        // same text. The source has a PIT-38, so this step is reached, and the throw stands for a
        // failure in the middle of a conversion.
        if (QLatin1String(krok) == QLatin1String("KopiujPIT38")) throw std::runtime_error("krok");
    });
    EXPECT_THROW(konwerter.KonwertujDo(rrMalzonkowOsobno), std::runtime_error);
    // The exception left the conversion halfway, yet the source must not stay marked as being
    // converted, or its later work would run under that mark.
    EXPECT_FALSE(Obj(set)->Zestaw()->GlobalSettings()->KonwersjaZestawu());
}

// Two independent sets are converted at once in different directions, so state shared between
// conversions could show as a wrong kind or a lost result. The sets, and with them the converter's
// registration, are made before the threads start. Each thread writes its own result pointer, and
// both are read after the joins.
TEST(KonwerterZestawu, DwaWatki) {
    TIntfPtr<IDataTransferSet> a = Podatnika(), b = Podatnika(2);
    TIntfPtr<IDataTransferSet> ra, rb;
    std::thread t1([&] { ra = Konwertuj(a, 4); });
    std::thread t2([&] { rb = Konwertuj(b, 1); });
    t1.join();
    t2.join();
    ASSERT_TRUE(ra && rb);
    EXPECT_EQ(ra->GetRodzajRozliczenia(), rrMalzonkowOsobno);
    EXPECT_EQ(rb->GetRodzajRozliczenia(), rrPodatnika);
}

TEST(KonwerterZestawu, DoliczeniaDoPodatku) {
    TIntfPtr<IDataTransferSet> a = Podatnika(), b = Podatnika();
    auto* za = dynamic_cast<TPITSkala*>(Model(a->GetPITSkala(kogo_podatnika, false, rp_PIT37).Get()));
    auto* zb = dynamic_cast<TPITSkala*>(Model(b->GetPITSkala(kogo_podatnika, false, rp_PIT37).Get()));
    // Two plain amounts add up.
    auto* pa = dynamic_cast<TPFKwotowe*>(za->PIT36PIT37_ppPrzyslugKwRoznicy());
    auto* pb = dynamic_cast<TPFKwotowe*>(zb->PIT36PIT37_ppPrzyslugKwRoznicy());
    ASSERT_TRUE(pa && pb);
    pa->SetValue(Currency::FromDouble(100));
    pb->SetValue(Currency::FromDouble(50));
    // The source is the first argument and the target the second. The target's amount is added to,
    // not overwritten: 50 + 100 = 150.
    TKonwerterZestawu::KopiujDoliczeniaDoPodatku(pa, pb);
    EXPECT_EQ(pb->GetValue(), Currency::FromDouble(150));
}

namespace {

using konwerter_kit::Szukaj;

// Finds the annex at a zero-based index on whatever kind of return the person has. pUtworz applies
// to the return as well as to the annex, so a test that needs a PIT-36 or PIT-37 creates that
// return first. Without creating, a missing return or annex gives null.
TPITO* PITOZwrotu(const TIntfPtr<IDataTransferSet>& pSet, TKogoDanePIT pKogo, int pIndeks, bool pUtworz) {
    TIntfPtr<IDataTransferPITSkala> w = pSet->GetPITSkala(pKogo, pUtworz, rp_Default);
    if (!w) return nullptr;
    TIntfPtr<IDataTransferPITO> pito = w->GetDataTransferPITO(pIndeks, pUtworz);
    return dynamic_cast<TPITO*>(Model(pito.Get()));
}

// Fills one donee block: the name, the country and the amount in one person's part. pCzesc is 1
// for the return's own person and 2 for the other one. The function is void because the ASSERT
// macros return from it; a failure ends this function but not the test that called it.
void Darowizna(TPITO* pPITO, int pBlok, const QString& pNazwa, double pKwota, int pCzesc = 1) {
    auto* blok = dynamic_cast<TPITO_InformacjaOObdarowanymIDarowiznie*>(
        pPITO->PITO_InformacjaOObdarowanymIDarowiznie[pBlok]);
    ASSERT_TRUE(blok);
    blok->PITO_NazwaObdarowanego->SetAsVariant(pNazwa);
    blok->PITO_KrajObdarowanego->SetAsVariant(QStringLiteral("PL"));
    auto* kwoty = dynamic_cast<Ex2022::PITOClasses::TPITO_KwotaDarowiznyMalzonkow*>(
        Szukaj(blok, QStringLiteral("TPITO_KwotaDarowiznyMalzonkow")));
    ASSERT_TRUE(kwoty);
    TPFKwotowe* kwota = kwoty->GetKwotaDarowizny(pCzesc)->PITO_KwotaDarowizny->Czesci[5];
    ASSERT_TRUE(kwota);
    kwota->SetAsText(QString::number(pKwota));
    // Confirms that the box took the text, so that a later empty amount can be blamed on the
    // conversion.
    ASSERT_FALSE(kwota->GetEmpty());
}

// Counts the donee blocks that hold anything at any depth. Null entries are skipped, and gaps
// between filled blocks do not change the result, so tests that care about the position read the
// block itself as well.
int ZajeteDarowizny(TPITO* pPITO) {
    int n = 0;
    for (TFormNode* b : pPITO->PITO_InformacjaOObdarowanymIDarowiznie)
        n += b && !b->GetDeepEmpty() ? 1 : 0;
    return n;
}

// A person's other deductions from income on a PIT/O, by the person's part.
TPFKwotowe* InneUlgiOdDochodu(TPITO* pPITO, TKogoDane pKogo) {
    // The annex must not be null here, but an annex without this section or without the person's
    // part gives null.
    auto* m = pPITO->PITO_OdliczeniaOdDochoduMalzonkow;
    TFormNode* c = m ? m->OdliczeniaOdDochoduOsoby(pKogo) : nullptr;
    return c ? dynamic_cast<TPFKwotowe*>(Szukaj(c, QStringLiteral("TPITO_pp1InneUlgiOdDochodu"))) : nullptr;
}

} // namespace

TEST(KonwerterZestawu, PITOMalzonkowLaczySieWWspolnym) {
    TIntfPtr<IDataTransferSet> set = Nowy(4);
    set->GetPITSkala(kogo_podatnika, true, rp_PIT37);
    set->GetPITSkala(kogo_malzonka, true, rp_PIT37);
    TPITO* pod = PITOZwrotu(set, kogo_podatnika, 0, true);
    TPITO* mal = PITOZwrotu(set, kogo_malzonka, 0, true);
    ASSERT_TRUE(pod && mal);
    Darowizna(pod, 0, QStringLiteral("Fundacja"), 100);
    Darowizna(mal, 0, QStringLiteral("Fundacja"), 50); // the same donee: one block
    Darowizna(mal, 1, QStringLiteral("FUNDACJA"), 20); // another letter case: a block of its own
    Obj(set)->Zestaw()->GetNextModifedObject();        // typed amounts survive the source's own calculation
    TIntfPtr<IDataTransferSet> razem = Konwertuj(set, 3);
    ASSERT_TRUE(razem);
    TPITO* wspolny = PITOZwrotu(razem, kogo_podatnika, 0, false);
    ASSERT_TRUE(wspolny);
    // Three donations were typed, but the first two name the same donee letter for letter, so they
    // share a block and two blocks are filled.
    EXPECT_EQ(ZajeteDarowizny(wspolny), 2);
    auto* blok = dynamic_cast<TPITO_InformacjaOObdarowanymIDarowiznie*>(
        wspolny->PITO_InformacjaOObdarowanymIDarowiznie[0]);
    // The merged block remembers that both persons had this donee before the join; a block brought
    // by one person carries that person's mark alone, as
    // DarowiznaPonadBlokiWspolnegoPITODajeNowyZalacznik shows.
    EXPECT_TRUE(blok->IstnialPrzedKonwersjaDlaPodatnika);
    EXPECT_TRUE(blok->IstnialPrzedKonwersjaDlaMalzonka);
    TFormNode* kwoty = Szukaj(blok, QStringLiteral("TPITO_KwotaDarowiznyMalzonkow"));
    ASSERT_TRUE(kwoty && kwoty->ChildCount() >= 2);
    // The amounts stay apart inside the shared block: his 100 is in the first part and her 50 in
    // the second.
    EXPECT_FALSE(kwoty->GetChilds(0)->GetDeepEmpty());
    EXPECT_FALSE(kwoty->GetChilds(1)->GetDeepEmpty());
}

// What she typed in his part of her own PIT/O (a donation, a deduction) reaches his part of the joint one
// where his own PIT/O left it empty.
TEST(KonwerterZestawu, JegoCzescJejPITOPrzyLaczeniu) {
    TIntfPtr<IDataTransferSet> set = Nowy(4);
    set->GetPITSkala(kogo_podatnika, true, rp_PIT37);
    set->GetPITSkala(kogo_malzonka, true, rp_PIT37);
    TPITO* mal = PITOZwrotu(set, kogo_malzonka, 0, true);
    ASSERT_TRUE(mal);
    // Part 2 on her own annex is the other person's, that is his. He has no PIT/O at all in this
    // test, so nothing of his own competes with it.
    Darowizna(mal, 0, QStringLiteral("Fundacja"), 50, 2);
    // His part: by person, the second on her own annex and the first on the joint one.
    const auto inne = InneUlgiOdDochodu;
    ASSERT_TRUE(inne(mal, kdPod));
    inne(mal, kdPod)->SetValue(Currency::FromInt(80));
    Obj(set)->Zestaw()->GetNextModifedObject();
    // Makes sure that the source's own recalculation left the 80 in place; otherwise a loss there
    // would look like a fault of the join.
    ASSERT_EQ(inne(mal, kdPod)->GetValue(), Currency::FromInt(80));
    TIntfPtr<IDataTransferSet> razem = Konwertuj(set, 3);
    ASSERT_TRUE(razem);
    TPITO* wspolny = PITOZwrotu(razem, kogo_podatnika, 0, false);
    ASSERT_TRUE(wspolny);
    ASSERT_TRUE(inne(wspolny, kdPod));
    EXPECT_EQ(inne(wspolny, kdPod)->GetValue(), Currency::FromInt(80));
    TFormNode* kwoty = Szukaj(wspolny->PITO_InformacjaOObdarowanymIDarowiznie[0],
                              QStringLiteral("TPITO_KwotaDarowiznyMalzonkow"));
    ASSERT_TRUE(kwoty && kwoty->ChildCount() >= 2);
    // The first part of the joint block is his, so her entry for him has moved from the second
    // place on her annex to the first place here.
    EXPECT_FALSE(kwoty->GetChilds(0)->GetDeepEmpty());
}

// The same on her second PIT/O, which he has none of: the joint annex made for it already holds the
// monument relief's inputs the set keeps equal across a joint return's annexes, and his own annex decides.
TEST(KonwerterZestawu, JegoCzescJejDrugiegoPITOPrzyLaczeniu) {
    TIntfPtr<IDataTransferSet> set = Nowy(4);
    set->GetPITSkala(kogo_podatnika, true, rp_PIT37);
    set->GetPITSkala(kogo_malzonka, true, rp_PIT36);
    TPITO* pierwszy = PITOZwrotu(set, kogo_malzonka, 0, true);
    TPITO* drugi = PITOZwrotu(set, kogo_malzonka, 1, true);
    ASSERT_TRUE(pierwszy && drugi);
    const auto inne = InneUlgiOdDochodu;
    // His monument relief on her first annex, locked: with his return without a PIT/O it is a computed box.
    auto* zabytki = dynamic_cast<TPFKwotowe*>(pierwszy->UlgaNaZabytki(kdMal, 1));
    ASSERT_TRUE(zabytki && inne(drugi, kdPod) && inne(drugi, kdMal));
    zabytki->SetValue(Currency::FromInt(300));
    // The lock keeps the amount through the recalculation below, which would otherwise be free to
    // compute the box again.
    zabytki->SetCalcLockByUser(true);
    // Different amounts for the two persons, so that a swap, a sum or a copy of one part into both
    // would fail the checks on the joint annex.
    inne(drugi, kdPod)->SetValue(Currency::FromInt(90));
    inne(drugi, kdMal)->SetValue(Currency::FromInt(80));
    Obj(set)->Zestaw()->GetNextModifedObject();
    TIntfPtr<IDataTransferSet> razem = Konwertuj(set, 3);
    ASSERT_TRUE(razem);
    TPITO* wspolny = PITOZwrotu(razem, kogo_podatnika, 1, false);
    ASSERT_TRUE(wspolny && inne(wspolny, kdPod) && inne(wspolny, kdMal));
    EXPECT_EQ(inne(wspolny, kdPod)->GetValue(), Currency::FromInt(90));
    EXPECT_EQ(inne(wspolny, kdMal)->GetValue(), Currency::FromInt(80));
}

// Her annexes' own boxes on a join where his return has no PIT/O: the art. 27g choice of her first goes to
// the joint one's choice and both persons' copies; a joint annex made for her second takes its year and
// number with her locks, its count of children and its descriptions of other reliefs.
TEST(KonwerterZestawu, WlasnePolaJejPITOPrzyLaczeniu) {
    // His return is a PIT-37 without annexes and hers a PIT-36 with two, so each annex of the
    // joint return originates from her alone.
    TIntfPtr<IDataTransferSet> set = Nowy(4);
    set->GetPITSkala(kogo_podatnika, true, rp_PIT37);
    set->GetPITSkala(kogo_malzonka, true, rp_PIT36);
    TPITO* pierwszy = PITOZwrotu(set, kogo_malzonka, 0, true);
    TPITO* drugi = PITOZwrotu(set, kogo_malzonka, 1, true);
    ASSERT_TRUE(pierwszy && drugi);
    const uint8_t samodzielnie = 1;
    auto* jej27g =
        dynamic_cast<TPITO_ppSposobObliczeniaUlgaArt27g*>(pierwszy->PITO_ppSposobObliczeniaUlgaArt27g);
    ASSERT_TRUE(jej27g);
    // Set in the copy of the return's own person, which on her return is hers. The test then
    // expects it in three boxes of the joint annex.
    jej27g->PITO_ppSposobObliczeniaUlgaArt27g_pod->SetValue(samodzielnie);
    Obj(set)->Zestaw()->GetNextModifedObject();
    ASSERT_FALSE(jej27g->PITO_ppSposobObliczeniaUlgaArt27g_pod->GetEmpty());
    // The value goes in first and the lock after it, so the recalculation that follows finds a
    // typed value it has to leave alone.
    auto zablokuj = [](TPoleFormularza* p, int v) {
        p->SetAsVariant(v);
        p->SetCalcLockByUser(true);
    };
    // The number 5 differs from the annex's place, so an annex that was simply numbered again in
    // the target would not pass.
    zablokuj(drugi->PITO_NrZalacznika, 5);
    zablokuj(drugi->Rok, 2021);
    drugi->PITO_OdliczeniaOdPodatku->PITO_LiczbaDzieci->SetAsVariant(2);
    drugi->PITO_OdliczeniaOdPodatku->PITO_InneUlgiOdPodatku_opis->SetAsVariant(QStringLiteral("PODATEK"));
    drugi->PITO_InneUlgiOdDochodu_opis->SetAsVariant(QStringLiteral("DOCHOD"));
    Obj(set)->Zestaw()->GetNextModifedObject();
    ASSERT_EQ(drugi->PITO_NrZalacznika->GetAsVariant().toInt(), 5);
    TIntfPtr<IDataTransferSet> razem = Konwertuj(set, 3);
    ASSERT_TRUE(razem);
    TPITO* zero = PITOZwrotu(razem, kogo_podatnika, 0, false);
    TPITO* jeden = PITOZwrotu(razem, kogo_podatnika, 1, false);
    ASSERT_TRUE(zero && jeden);
    auto* art27g = dynamic_cast<TPITO_ppSposobObliczeniaUlgaArt27g*>(zero->PITO_ppSposobObliczeniaUlgaArt27g);
    ASSERT_TRUE(art27g);
    // The three boxes have different classes, so they are cast to their common base to stand in
    // one list: the annex's own choice, his copy and her copy.
    for (TPFEnum* e :
         {static_cast<TPFEnum*>(art27g), static_cast<TPFEnum*>(art27g->PITO_ppSposobObliczeniaUlgaArt27g_pod),
          static_cast<TPFEnum*>(art27g->PITO_ppSposobObliczeniaUlgaArt27g_mal)}) {
        EXPECT_FALSE(e->GetEmpty()) << e->ClassName().toStdString();
        EXPECT_EQ(e->GetValue(), samodzielnie) << e->ClassName().toStdString();
    }
    for (auto [pole, wartosc] :
         {std::pair<TPoleFormularza*, int>{jeden->PITO_NrZalacznika, 5}, {jeden->Rok, 2021}}) {
        EXPECT_EQ(pole->GetAsVariant().toInt(), wartosc) << pole->ClassName().toStdString();
        // The lock has to travel with the value, or the next recalculation of the joint set could
        // replace what she typed.
        EXPECT_TRUE(pole->GetCalcLockByUser()) << pole->ClassName().toStdString();
    }
    EXPECT_EQ(jeden->PITO_OdliczeniaOdPodatku->PITO_LiczbaDzieci->GetAsVariant().toInt(), 2);
    EXPECT_EQ(jeden->PITO_OdliczeniaOdPodatku->PITO_InneUlgiOdPodatku_opis->GetAsVariant().toString(),
              QStringLiteral("PODATEK"));
    EXPECT_EQ(jeden->PITO_InneUlgiOdDochodu_opis->GetAsVariant().toString(), QStringLiteral("DOCHOD"));
}

// Each version of the PIT-11 is indexed on its own. The source has two of version 28 and one of
// version 29, so the target must have indexes 0 and 1 of the former and only index 0 of the
// latter; a converter that mixed the versions would fill the wrong list.
TEST(KonwerterZestawu, PIT11WedlugWersji) {
    TIntfPtr<IDataTransferSet> set = Podatnika();
    set->GetPIT11_28(kogo_podatnika, 0, true);
    set->GetPIT11_29(kogo_podatnika, 0, true);
    set->GetPIT11_28(kogo_podatnika, 1, true);
    TIntfPtr<IDataTransferSet> cel = Konwertuj(set, 4);
    ASSERT_TRUE(cel);
    EXPECT_TRUE(cel->GetPIT11_28(kogo_podatnika, 0, false));
    EXPECT_TRUE(cel->GetPIT11_28(kogo_podatnika, 1, false));
    EXPECT_TRUE(cel->GetPIT11_29(kogo_podatnika, 0, false));
    EXPECT_FALSE(cel->GetPIT11_29(kogo_podatnika, 1, false));
}

TEST(KonwerterZestawu, RozdzielenieWedlugZapisanychZwrotow) {
    // Joined from the spouse's PIT-37 alone: the taxpayer gets no return after the split.
    TIntfPtr<IDataTransferSet> set = Nowy(4);
    set->GetPITSkala(kogo_malzonka, true, rp_PIT37);
    TIntfPtr<IDataTransferSet> razem = Konwertuj(set, 3);
    ASSERT_TRUE(razem);
    auto* wspolny =
        dynamic_cast<TPITSkala*>(Model(razem->GetPITSkala(kogo_podatnika, false, rp_Default).Get()));
    ASSERT_TRUE(wspolny);
    // pfUndef records that the taxpayer had no return of his own before the join, even though the
    // joint return is kept under him.
    EXPECT_EQ(wspolny->PopFormPod, pfUndef);
    EXPECT_EQ(wspolny->PopFormMal, pfPIT37);
    TIntfPtr<IDataTransferSet> osobno = Konwertuj(razem, 4);
    ASSERT_TRUE(osobno);
    // The split creates a return only for a person with a recorded one, so a join and a split do
    // not invent a return for him.
    EXPECT_FALSE(osobno->GetPITSkala(kogo_podatnika, false, rp_Default));
    EXPECT_TRUE(osobno->GetPITSkala(kogo_malzonka, false, rp_PIT37));
}

TEST(KonwerterZestawu, ZapisPoprzednichZwrotowWElemencie) {
    TIntfPtr<IDataTransferSet> set = Nowy(3);
    auto* z = dynamic_cast<TPITSkala*>(Model(set->GetPITSkala(kogo_podatnika, true, rp_PIT36).Get()));
    ASSERT_TRUE(z);
    // Two different kinds, so that an exchange of the two attributes on saving or loading would be
    // noticed.
    z->PopFormPod = pfPIT37;
    z->PopFormMal = pfPIT36;
    pugi::xml_document doc;
    // The document itself is passed as the parent node, so the saved return becomes the document's
    // root element, which is then read through document_element().
    pugi::xml_node root = doc;
    z->SaveToNode(root, false);
    EXPECT_EQ(doc.document_element().attribute("popformpod").as_int(), int(pfPIT37));
    // Cleared before loading, so that the values checked at the end can come from the saved
    // element alone.
    z->PopFormPod = pfUndef;
    z->PopFormMal = pfUndef;
    z->LoadFromNode(doc.document_element(), 0);
    EXPECT_EQ(z->PopFormPod, pfPIT37);
    EXPECT_EQ(z->PopFormMal, pfPIT36);
}

TEST(KonwerterZestawu, PITOWspolnegoRozdzielaSieNaOsoby) {
    TIntfPtr<IDataTransferSet> set = Nowy(3);
    set->GetPITSkala(kogo_podatnika, true, rp_PIT37);
    TPITO* wspolny = PITOZwrotu(set, kogo_podatnika, 0, true);
    ASSERT_TRUE(wspolny);
    // The last argument selects the person: Fundacja A is his donation and Fundacja B is hers,
    // each in a block of its own on the joint annex.
    Darowizna(wspolny, 0, QStringLiteral("Fundacja A"), 100, 1);
    Darowizna(wspolny, 1, QStringLiteral("Fundacja B"), 40, 2);
    Obj(set)->Zestaw()->GetNextModifedObject();
    TIntfPtr<IDataTransferSet> osobno = Konwertuj(set, 4);
    ASSERT_TRUE(osobno);
    TPITO* pod = PITOZwrotu(osobno, kogo_podatnika, 0, false);
    TPITO* mal = PITOZwrotu(osobno, kogo_malzonka, 0, false);
    ASSERT_TRUE(pod && mal);
    EXPECT_EQ(ZajeteDarowizny(pod), 1);
    EXPECT_EQ(ZajeteDarowizny(mal), 1);
    // Her donation stood in the second block of the joint annex but takes the first block of her
    // own, so blocks are filled from the start and their old positions are not kept.
    auto* blok = dynamic_cast<TPITO_InformacjaOObdarowanymIDarowiznie*>(
        mal->PITO_InformacjaOObdarowanymIDarowiznie[0]);
    EXPECT_EQ(blok->PITO_NazwaObdarowanego->GetAsVariant().toString(), QStringLiteral("Fundacja B"));
    // To one taxpayer the spouse's donation stays behind.
    TIntfPtr<IDataTransferSet> jeden = Konwertuj(set, 1);
    ASSERT_TRUE(jeden);
    TPITO* tylko = PITOZwrotu(jeden, kogo_podatnika, 0, false);
    ASSERT_TRUE(tylko);
    EXPECT_EQ(ZajeteDarowizny(tylko), 1);
}

TEST(KonwerterZestawu, PokwitowanieTylkoZRodzajemOsobnym) {
    TIntfPtr<IDataTransferSet> set = Podatnika();
    TIntfPtr<IDataTransferPITSkala> zwrot = set->GetPITSkala(kogo_podatnika, false, rp_PIT37);
    Model(zwrot.Get())->SetUPOData(QStringLiteral("UPO-37"));
    // The return now carries a receipt in two forms, the text on the form and an attached UPO;
    // both have to follow the same rule.
    zwrot->GetDataTransferUPOA(0, true);
    for (uint8_t na : {uint8_t(2), uint8_t(4)}) {
        TIntfPtr<IDataTransferSet> cel = Konwertuj(set, na);
        ASSERT_TRUE(cel);
        TIntfPtr<IDataTransferPITSkala> z = cel->GetPITSkala(kogo_podatnika, false, rp_PIT37);
        ASSERT_TRUE(z);
        // The same source is converted twice. Towards kind 4 the return is the same person's own
        // return and keeps its receipt; towards kind 2 it counts as a new return and starts with
        // an empty text and no attached UPO.
        EXPECT_EQ(Model(z.Get())->UPOData(), na == 4 ? QStringLiteral("UPO-37") : QString()) << int(na);
        EXPECT_EQ(z->UPOACount(), na == 4 ? 1 : 0) << int(na);
    }
}

// Only a change between one person's kind and spouses apart keeps the person's own return with its filing's
// reference; every other change makes a new return with none.
TEST(KonwerterZestawu, NumerWyslaniaTylkoZZachowanymZwrotem) {
    // Goes through the twelve ordered pairs of different kinds.
    for (uint8_t z = 1; z <= 4; ++z)
        for (uint8_t na = 1; na <= 4; ++na) {
            if (z == na) continue;
            SCOPED_TRACE(std::to_string(z) + " na " + std::to_string(na));
            TIntfPtr<IDataTransferSet> set = Nowy(z);
            for (TKogoDanePIT kogo : {kogo_podatnika, kogo_malzonka}) {
                // The spouse has an own return only where the spouses settle separately, so for
                // the other source kinds just the taxpayer's return is made.
                if (kogo == kogo_malzonka && z != 4) continue;
                auto* zwrot = dynamic_cast<TPITSkala*>(Model(set->GetPITSkala(kogo, true, rp_PIT37).Get()));
                ASSERT_TRUE(zwrot);
                // The person's number is part of the text, so a reference that ended up on the
                // other person's return would also be caught.
                zwrot->NrDokumentu->SetAsText(QStringLiteral("REF-%1").arg(int(kogo)));
            }
            TIntfPtr<IDataTransferSet> cel = Konwertuj(set, na);
            ASSERT_TRUE(cel);
            // True for four pairs: 4 to 1, 4 to 2, 1 to 4 and 2 to 4. A change between 1 and 2
            // does not keep the number, and neither does any change from or to the joint kind 3.
            const bool zachowuje = (z == 4 && na <= 2) || (z <= 2 && na == 4);
            for (TKogoDanePIT kogo : {kogo_podatnika, kogo_malzonka}) {
                auto* zwrot =
                    dynamic_cast<TPITSkala*>(Model(cel->GetPITSkala(kogo, false, rp_Default).Get()));
                // Many targets have no return for the spouse, and then there is nothing to
                // compare.
                if (!zwrot) continue;
                EXPECT_EQ(zwrot->NrDokumentu->GetAsVariant().toString(),
                          zachowuje ? QStringLiteral("REF-%1").arg(int(kogo)) : QString())
                    << int(kogo);
            }
        }
}

TEST(KonwerterZestawu, DoliczeniaZWierszamiUzytkownika) {
    TIntfPtr<IDataTransferSet> a = Podatnika(), b = Podatnika();
    auto* za = dynamic_cast<TPITSkala*>(Model(a->GetPITSkala(kogo_podatnika, false, rp_PIT37).Get()));
    auto* zb = dynamic_cast<TPITSkala*>(Model(b->GetPITSkala(kogo_podatnika, false, rp_PIT37).Get()));
    auto* zrodlo = dynamic_cast<TPFKwotowe*>(za->PIT36PIT37_ppPrzyslugKwRoznicy());
    auto* cel = dynamic_cast<TPFKwotowe*>(zb->PIT36PIT37_ppPrzyslugKwRoznicy());
    ASSERT_TRUE(zrodlo && cel && cel->Sumator());
    // The target's user row stays, its calculated row goes, the source's plain 30 becomes a row.
    cel->Sumator()->SetValue(
        CommaTextJoin({CommaTextJoin({QStringLiteral("a"), QStringLiteral("20"), QStringLiteral("false")}),
                       CommaTextJoin({QStringLiteral("b"), QStringLiteral("5"), QStringLiteral("true")})}));
    zrodlo->SetValue(Currency::FromDouble(30));
    TKonwerterZestawu::KopiujDoliczeniaDoPodatku(zrodlo, cel);
    // Row b is gone and the source's amount has joined as a row without a description, so the rows
    // are 20 and 30 and the box shows 50. Had the calculated row stayed, the sum would be 55.
    ASSERT_EQ(cel->Sumator()->Count(), 2);
    EXPECT_EQ(cel->Sumator()->GetItem(0)->Description(), QStringLiteral("a"));
    EXPECT_EQ(cel->Sumator()->GetItem(1)->Description(), QString());
    EXPECT_EQ(cel->GetValue(), Currency::FromDouble(50));
}

TEST(KonwerterZestawu, PITDMalzonkaWypelniaCzescMalzonkaWspolnego) {
    // The model keeps one PIT/D per settlement: here the spouse's own return carries it.
    TIntfPtr<IDataTransferSet> set = Nowy(4);
    set->GetPITSkala(kogo_podatnika, true, rp_PIT37);
    TIntfPtr<IDataTransferPITSkala> mal = set->GetPITSkala(kogo_malzonka, true, rp_PIT37);
    auto* dMal = dynamic_cast<TPITD*>(Model(mal->GetDataTransferPITD(0, true).Get()));
    ASSERT_TRUE(dMal);
    TPFKwotowe* kwota =
        dMal->PITD_DaneMalzonkow->GetDaneOsobyFizycznej(kdPod)->PITD_KwotaOdliczOdPod_PIT36PIT37;
    kwota->SetAsText(QStringLiteral("30"));
    // GetDaneOsobyFizycznej goes by place and GetKogoDane tells whose data stand there. On the
    // spouse's own return the first place belongs to the spouse, so the 30 typed above is hers
    // although it was reached through kdPod.
    ASSERT_EQ(dMal->PITD_DaneMalzonkow->GetDaneOsobyFizycznej(kdPod)->GetKogoDane(), kdMal);
    TIntfPtr<IDataTransferSet> razem = Konwertuj(set, 3);
    ASSERT_TRUE(razem);
    TIntfPtr<IDataTransferPITSkala> wspolny = razem->GetPITSkala(kogo_podatnika, false, rp_Default);
    ASSERT_TRUE(wspolny);
    // Checked before the annex is fetched by index 0, and it shows that the join made no second
    // PIT/D.
    ASSERT_EQ(wspolny->PITDCount(), 1);
    auto* d = dynamic_cast<TPITD*>(Model(wspolny->GetDataTransferPITD(0, false).Get()));
    ASSERT_TRUE(d);
    // The persons are exchanged: the spouse's amount stands in the joint annex's spouse part.
    EXPECT_FALSE(d->PITD_DaneMalzonkow->DochodyOsoby(kdMal)->PITD_KwotaOdliczOdPod_PIT36PIT37->GetEmpty());
    // The amount is moved to the spouse's part and not copied to both: his part has to stay empty,
    // since he had no amount.
    EXPECT_TRUE(d->PITD_DaneMalzonkow->DochodyOsoby(kdPod)->PITD_KwotaOdliczOdPod_PIT36PIT37->GetEmpty());
}

TEST(KonwerterZestawu, KartaDuzejRodzinyMalzonkaPrzechodziNaJegoPozycje) {
    TIntfPtr<IDataTransferSet> set = Nowy(4);
    set->GetPITSkala(kogo_podatnika, true, rp_PIT37);
    auto* mal = dynamic_cast<TPITSkala*>(Model(set->GetPITSkala(kogo_malzonka, true, rp_PIT37).Get()));
    ASSERT_TRUE(mal);
    // On her own return she is the person the return belongs to, so her card is marked in the
    // first position. In the joint return the same mark belongs in the spouse's position, and the
    // first one must stay clear.
    mal->PIT36PIT37_PosiadaWaznKDR->PIT36PIT37_PodatnikPosiadaWaznKDR->SetValue(true);
    TIntfPtr<IDataTransferSet> razem = Konwertuj(set, 3);
    ASSERT_TRUE(razem);
    auto* wspolny =
        dynamic_cast<TPITSkala*>(Model(razem->GetPITSkala(kogo_podatnika, false, rp_Default).Get()));
    ASSERT_TRUE(wspolny);
    EXPECT_TRUE(wspolny->PIT36PIT37_PosiadaWaznKDR->PIT36PIT37_MalzonekPosiadaWaznKDR->GetValue());
    EXPECT_FALSE(wspolny->PIT36PIT37_PosiadaWaznKDR->PIT36PIT37_PodatnikPosiadaWaznKDR->GetValue());
    TIntfPtr<IDataTransferSet> osobno = Konwertuj(razem, 4);
    ASSERT_TRUE(osobno);
    auto* pod2 =
        dynamic_cast<TPITSkala*>(Model(osobno->GetPITSkala(kogo_podatnika, false, rp_Default).Get()));
    auto* mal2 = dynamic_cast<TPITSkala*>(Model(osobno->GetPITSkala(kogo_malzonka, false, rp_Default).Get()));
    ASSERT_TRUE(pod2 && mal2);
    // After the split his return must not inherit her card, and on her return the mark is back in
    // the first position, where it was typed.
    EXPECT_FALSE(pod2->PIT36PIT37_PosiadaWaznKDR->PIT36PIT37_PodatnikPosiadaWaznKDR->GetValue());
    EXPECT_TRUE(mal2->PIT36PIT37_PosiadaWaznKDR->PIT36PIT37_PodatnikPosiadaWaznKDR->GetValue());
}

TEST(KonwerterZestawu, DaneMalzonkaWCzesciMalzonkaIZPowrotem) {
    TIntfPtr<IDataTransferSet> set = Nowy(4);
    set->GetPITSkala(kogo_podatnika, true, rp_PIT37);
    auto* mal = dynamic_cast<TPITSkala*>(Model(set->GetPITSkala(kogo_malzonka, true, rp_PIT37).Get()));
    ASSERT_TRUE(mal);
    // Finds a person's surname box. It takes the identification section, picks the part whose
    // GetKogoDane matches and searches for the surname in it. The parts are matched by person and
    // not by place, as their order may differ between an own and a joint return. Szukaj accepts a
    // null root, so a section or part that is not found gives null and no crash.
    auto nazwisko = [](TPITSkala* f, TKogoDane kogo) {
        TFormNode* sekcja = static_cast<TFormNode*>(
            Szukaj(f, QStringLiteral("TPITSkala_DaneIdentyfikacyjneMalzonkowZAdresemZamieszkania")));
        TFormNode* czesc = nullptr;
        for (int i = 0; sekcja && i < sekcja->ChildCount(); ++i)
            if (auto* k = dynamic_cast<TFormulKogoData*>(sekcja->GetChilds(i)); k && k->GetKogoDane() == kogo)
                czesc = k;
        return dynamic_cast<TPoleFormularza*>(Szukaj(czesc, QStringLiteral("TNazwisko")));
    };
    TPoleFormularza* zrodlo = nazwisko(mal, kdMal);
    ASSERT_TRUE(zrodlo);
    zrodlo->SetAsVariant(QStringLiteral("Kowalska"));
    TIntfPtr<IDataTransferSet> razem = Konwertuj(set, 3);
    ASSERT_TRUE(razem);
    auto* wspolny =
        dynamic_cast<TPITSkala*>(Model(razem->GetPITSkala(kogo_podatnika, false, rp_Default).Get()));
    ASSERT_TRUE(wspolny && nazwisko(wspolny, kdMal) && nazwisko(wspolny, kdPod));
    EXPECT_EQ(nazwisko(wspolny, kdMal)->GetAsVariant().toString(), QStringLiteral("Kowalska"));
    // His surname was not typed, so a filled box here would mean that her data had been copied
    // into his part as well.
    EXPECT_TRUE(nazwisko(wspolny, kdPod)->GetEmpty());
    TIntfPtr<IDataTransferSet> osobno = Konwertuj(razem, 4);
    ASSERT_TRUE(osobno);
    auto* mal2 = dynamic_cast<TPITSkala*>(Model(osobno->GetPITSkala(kogo_malzonka, false, rp_Default).Get()));
    ASSERT_TRUE(mal2 && nazwisko(mal2, kdMal));
    EXPECT_EQ(nazwisko(mal2, kdMal)->GetAsVariant().toString(), QStringLiteral("Kowalska"));
}

// A joint return is a new return that has not been sent, so neither the receipt text nor the
// attached UPO of his former return may pass to it.
TEST(KonwerterZestawu, WspolnyZwrotBezPokwitowan) {
    TIntfPtr<IDataTransferSet> set = Nowy(4);
    TIntfPtr<IDataTransferPITSkala> pod = set->GetPITSkala(kogo_podatnika, true, rp_PIT37);
    Model(pod.Get())->SetUPOData(QStringLiteral("UPO"));
    pod->GetDataTransferUPOA(0, true);
    TIntfPtr<IDataTransferSet> razem = Konwertuj(set, 3);
    ASSERT_TRUE(razem);
    TIntfPtr<IDataTransferPITSkala> wspolny = razem->GetPITSkala(kogo_podatnika, false, rp_Default);
    ASSERT_TRUE(wspolny);
    EXPECT_EQ(wspolny->UPOACount(), 0);
    EXPECT_TRUE(Model(wspolny.Get())->UPOData().isEmpty());
}

TEST(KonwerterZestawu, PoleceniaMalzonkaGdyPodatnikNieMaWlasnych) {
    TIntfPtr<IDataTransferSet> set = Nowy(4);
    set->GetPITSkala(kogo_podatnika, true, rp_PIT37);
    TIntfPtr<IDataTransferPITSkala> mal = set->GetPITSkala(kogo_malzonka, true, rp_PIT37);
    // Only her return gets an order; the one order counted on the joint return must therefore come
    // from hers.
    ASSERT_TRUE(mal->GetDataTransferUSPW(0, true, urpUspDefault));
    TIntfPtr<IDataTransferSet> razem = Konwertuj(set, 3);
    ASSERT_TRUE(razem);
    TIntfPtr<IDataTransferPITSkala> wspolny = razem->GetPITSkala(kogo_podatnika, false, rp_Default);
    ASSERT_TRUE(wspolny);
    EXPECT_EQ(wspolny->USPWCount(), 1);
}

// Calls the check on the converter itself, because its second argument is what matters here. For
// the way from joint to one taxpayer the spouse's forms are reported when it is true and passed
// over when it is false.
TEST(KonwerterZestawu, RazemNaPodatnikaTylkoBezwzglednie) {
    TIntfPtr<IDataTransferSet> set = Nowy(3);
    set->GetPIT11_28(kogo_malzonka, 0, true);
    TKonwerterZestawu konwerter(Obj(set));
    EXPECT_TRUE(konwerter.CheckConversionTo(rrPodatnika, false).isEmpty());
    EXPECT_EQ(konwerter.CheckConversionTo(rrPodatnika, true),
              QStringLiteral("W rozliczeniu występują dane uniemożliwiające rozliczenie indywidualne:\r\n"
                             " - formularze małżonka."));
}

TEST(KonwerterZestawu, UlgaNaDzieciSamotnieBlokujeKazdyRodzaj) {
    TIntfPtr<IDataTransferSet> set = Nowy(4);
    set->GetPITSkala(kogo_podatnika, true, rp_PIT37);
    TPITO* pito = PITOZwrotu(set, kogo_podatnika, 0, true);
    ASSERT_TRUE(pito);
    auto* pp3 = dynamic_cast<TPITO_pp3UlgaNaDzieci*>(Szukaj(pito, QStringLiteral("TPITO_pp3UlgaNaDzieci")));
    // GetItems(1) needs at least two choices, so the count is checked before the item is taken.
    ASSERT_TRUE(pp3 && pp3->PITO_pp3UlgaNaDzieci_pod && pp3->PITO_pp3UlgaNaDzieci_pod->EnumCount() > 1);
    TEnumItem* samotnie = pp3->PITO_pp3UlgaNaDzieci_pod->GetItems(1);
    samotnie->SetValue(true);
    ASSERT_TRUE(samotnie->GetValue());
    // The caption is read from the form, so the expected line follows the wording of the box and
    // need not be repeated here.
    const QString linia =
        QStringLiteral(" - zaznaczono poz. ") + samotnie->GetCaption() + QStringLiteral(".");
    // The list includes 4, the settlement's own kind. This choice is reported even then, unlike
    // the obstacles in TekstyBlokad, where an unchanged kind gives an empty text.
    for (uint8_t na : {uint8_t(1), uint8_t(2), uint8_t(3), uint8_t(4)}) {
        const QString tekst = Sprawdz(set, na);
        // The heading changes with the target kind, so the test compares just the last line in
        // full and the common beginning of the heading.
        EXPECT_TRUE(tekst.endsWith(linia)) << int(na) << qPrintable(tekst);
        EXPECT_TRUE(
            tekst.startsWith(QStringLiteral("W rozliczeniu występują dane uniemożliwiające rozliczenie ")));
    }
}

TEST(KonwerterZestawu, SposobZaliczekPIT36MalzonkaPrzyLaczeniu) {
    TIntfPtr<IDataTransferSet> set = Nowy(4);
    auto* pod = dynamic_cast<TPITSkala*>(Model(set->GetPITSkala(kogo_podatnika, true, rp_PIT37).Get()));
    auto* mal = dynamic_cast<TPITSkala*>(Model(set->GetPITSkala(kogo_malzonka, true, rp_PIT36).Get()));
    ASSERT_TRUE(pod && pod->CzyPIT37() && mal && mal->CzyPIT36());
    // The spouse's PIT-36 chose to type the paid advances herself; the taxpayer's PIT-37 has no such choice.
    auto* sposob = mal->KwDoZaplaty->PIT36_SumaWplaconychZaliczek->PIT36_SumaWplaconychZaliczek_DodatkDzialan;
    ASSERT_TRUE(sposob);
    // This is the choice that has to survive: it exists on her PIT-36 alone, so the join cannot
    // take it from his return.
    sposob->SumaWplacZalObliczSamodzielnie->SetValue(true);
    TIntfPtr<IDataTransferSet> razem = Konwertuj(set, 3);
    ASSERT_TRUE(razem);
    auto* wspolny =
        dynamic_cast<TPITSkala*>(Model(razem->GetPITSkala(kogo_podatnika, false, rp_Default).Get()));
    // One PIT-36 among the two own returns is enough to make the joint return a PIT-36, and that
    // form has the boxes for this choice.
    ASSERT_TRUE(wspolny && wspolny->CzyPIT36());
    auto* cel =
        wspolny->KwDoZaplaty->PIT36_SumaWplaconychZaliczek->PIT36_SumaWplaconychZaliczek_DodatkDzialan;
    EXPECT_TRUE(cel->SumaWplacZalObliczSamodzielnie->GetValue());
}

TEST(KonwerterZestawu, WlasnyZwrotMalzonkaZWspolnego) {
    for (TPopForm malzonka : {pfPIT36, pfPIT37}) {
        SCOPED_TRACE(int(malzonka));
        TIntfPtr<IDataTransferSet> set = Nowy(3);
        TIntfPtr<IDataTransferPITSkala> w = set->GetPITSkala(kogo_podatnika, true, rp_PIT36);
        auto* wspolny = dynamic_cast<TPITSkala*>(Model(w.Get()));
        ASSERT_TRUE(wspolny && wspolny->PIT36PIT37_ZalacznikPITDDolacza);
        // Written by hand, as if the set had come from a join; the split reads these two fields to
        // decide which return each person gets.
        wspolny->PopFormPod = pfPIT36;
        wspolny->PopFormMal = malzonka;
        // On the joint return the first mark says that the taxpayer attaches the PIT/D. The checks
        // below read it from each person's own point of view.
        wspolny->PIT36PIT37_ZalacznikPITDDolacza->Podatnik->SetValue(true);
        ASSERT_TRUE(w->GetDataTransferUSPW(0, true, urpUspDefault));
        TIntfPtr<IDataTransferSet> osobno = Konwertuj(set, 4);
        ASSERT_TRUE(osobno);
        TIntfPtr<IDataTransferPITSkala> wp = osobno->GetPITSkala(kogo_podatnika, false, rp_Default);
        TIntfPtr<IDataTransferPITSkala> wm = osobno->GetPITSkala(kogo_malzonka, false, rp_Default);
        ASSERT_TRUE(wp && wm);
        auto* pod = dynamic_cast<TPITSkala*>(Model(wp.Get()));
        auto* mal = dynamic_cast<TPITSkala*>(Model(wm.Get()));
        ASSERT_TRUE(pod && mal);
        EXPECT_EQ(mal->CzyPIT36(), malzonka == pfPIT36);
        // The taxpayer keeps the orders; the spouse's own PIT-36 gets none, her PIT-37 takes them along.
        EXPECT_EQ(wp->USPWCount(), 1);
        EXPECT_EQ(wm->USPWCount(), malzonka == pfPIT36 ? 0 : 1);
        EXPECT_TRUE(pod->PIT36PIT37_ZalacznikPITDDolacza->Podatnik->GetValue());
        // Checked for the PIT-36 alone. The marks are exchanged on her own return: what was the
        // taxpayer's mark there becomes the other person's mark here.
        if (malzonka == pfPIT36) {
            // Seen from the spouse the PIT/D is attached by the other person.
            EXPECT_TRUE(mal->PIT36PIT37_ZalacznikPITDDolacza->Malzonek->GetValue());
            EXPECT_FALSE(mal->PIT36PIT37_ZalacznikPITDDolacza->Podatnik->GetValue());
        }
    }
}

TEST(KonwerterZestawu, PIT36LBlokujeTylkoNiezerowy) {
    // The line has no closing comma or full stop, so contains() finds it whether it is the last
    // obstacle or another one follows.
    const QString linia =
        QStringLiteral(" - formularz PIT-36L (nie \"zerowy\" z pozarolniczej działalności gospodarczej / "
                       "działów specjalnych produkcji rolnej)");
    TIntfPtr<IDataTransferSet> set = Nowy(1);
    auto* pit36l = dynamic_cast<Ex2022::uPIT36L::TPIT36L*>(Model(set->GetPIT36L(kogo_podatnika, true).Get()));
    ASSERT_TRUE(pit36l);
    // A form without the amounts of the business is a "zero" one and blocks nothing.
    Obj(set)->Zestaw()->GetNextModifedObject();
    EXPECT_FALSE(Sprawdz(set, 2).contains(linia)) << qPrintable(Sprawdz(set, 2));
    // An amount of business income is enough to make the form count as not zero. The recalculation
    // after it matters, because the check reads the state of the calculated form.
    pit36l->PIT36L_PrzychDG->SetAsText(QStringLiteral("1000"));
    Obj(set)->Zestaw()->GetNextModifedObject();
    EXPECT_TRUE(Sprawdz(set, 2).contains(linia)) << qPrintable(Sprawdz(set, 2));
    EXPECT_TRUE(Sprawdz(set, 3).contains(linia));
    // With spouses apart the same filled form is no obstacle, so the rule depends on the target
    // kind and not on the form alone.
    EXPECT_FALSE(Sprawdz(set, 4).contains(linia));
}

TEST(KonwerterZestawu, DarowiznaPonadBlokiWspolnegoPITODajeNowyZalacznik) {
    TIntfPtr<IDataTransferSet> set = Nowy(4);
    set->GetPITSkala(kogo_podatnika, true, rp_PIT37);
    set->GetPITSkala(kogo_malzonka, true, rp_PIT37);
    TPITO* pod = PITOZwrotu(set, kogo_podatnika, 0, true);
    TPITO* mal = PITOZwrotu(set, kogo_malzonka, 0, true);
    ASSERT_TRUE(pod && mal);
    // The number of blocks is read from the array, so the test still overfills the annex if that
    // number changes.
    const int bloki = int(std::size(pod->PITO_InformacjaOObdarowanymIDarowiznie));
    ASSERT_GT(bloki, 1);
    for (int i = 0; i < bloki; ++i)
        Darowizna(pod, i, QStringLiteral("Fundacja %1").arg(i), 10 + i);
    // The name differs from all of his, so this donation cannot be merged into one of the full
    // annex's blocks and needs a place elsewhere.
    Darowizna(mal, 0, QStringLiteral("Inna fundacja"), 5);
    Obj(set)->Zestaw()->GetNextModifedObject();
    TIntfPtr<IDataTransferSet> razem = Konwertuj(set, 3);
    ASSERT_TRUE(razem);
    TPITO* pierwszy = PITOZwrotu(razem, kogo_podatnika, 0, false);
    // Not created by the lookup: the second annex has to have been added by the join, since
    // neither person had one.
    TPITO* drugi = PITOZwrotu(razem, kogo_podatnika, 1, false);
    ASSERT_TRUE(pierwszy && drugi);
    EXPECT_EQ(ZajeteDarowizny(pierwszy), bloki);
    EXPECT_EQ(ZajeteDarowizny(drugi), 1);
    auto* blok = dynamic_cast<TPITO_InformacjaOObdarowanymIDarowiznie*>(
        drugi->PITO_InformacjaOObdarowanymIDarowiznie[0]);
    EXPECT_EQ(blok->PITO_NazwaObdarowanego->GetAsVariant().toString(), QStringLiteral("Inna fundacja"));
    // The new block came from her alone, and the two marks must say so even though it stands on
    // the joint return.
    EXPECT_TRUE(blok->IstnialPrzedKonwersjaDlaMalzonka);
    EXPECT_FALSE(blok->IstnialPrzedKonwersjaDlaPodatnika);
}

TEST(KonwerterZestawu, UzasadnienieORDZUPoLaczeniu) {
    struct TPrzypadek {
        QString Podatnika, Malzonka, Wspolne;
    };
    // Reasons that differ only in letter case count as one and his spelling stays. Different ones
    // are joined with a comma, his first, and an empty one adds neither text nor comma. Donee
    // names follow another rule: in PITOMalzonkowLaczySieWWspolnym a change of case makes a
    // separate block.
    const TPrzypadek przypadki[] = {
        {QStringLiteral("Błąd w kwocie"), QStringLiteral("BŁĄD W KWOCIE"), QStringLiteral("Błąd w kwocie")},
        {QStringLiteral("Błąd w kwocie"), QStringLiteral("Nowy PIT-11"),
         QStringLiteral("Błąd w kwocie, Nowy PIT-11")},
        {QString(), QStringLiteral("Nowy PIT-11"), QStringLiteral("Nowy PIT-11")},
    };
    for (const TPrzypadek& p : przypadki) {
        SCOPED_TRACE(qPrintable(p.Wspolne));
        TIntfPtr<IDataTransferSet> set = Nowy(4);
        int i = 0;
        for (TKogoDanePIT kogo : {kogo_podatnika, kogo_malzonka}) {
            TIntfPtr<IDataTransferPITSkala> z = set->GetPITSkala(kogo, true, rp_PIT37);
            TFormularz* ordzu = Model(z->GetDataTransferORDZU(0, true).Get());
            ASSERT_TRUE(ordzu);
            auto* tekst = dynamic_cast<TPoleFormularza*>(
                Szukaj(ordzu, QStringLiteral("TORDZU_UzasadnPrzyczynZlozeniaKorekty")));
            ASSERT_TRUE(tekst);
            // The counter moves on with each person: the first pass takes his text and the second
            // hers.
            const QString& t = i++ == 0 ? p.Podatnika : p.Malzonka;
            // An empty case leaves the box untouched, so it stands for a form on which no reason
            // was typed.
            if (!t.isEmpty()) tekst->SetAsVariant(t);
        }
        TIntfPtr<IDataTransferSet> razem = Konwertuj(set, 3);
        ASSERT_TRUE(razem);
        TIntfPtr<IDataTransferPITSkala> w = razem->GetPITSkala(kogo_podatnika, false, rp_Default);
        ASSERT_TRUE(w);
        // Both persons had an ORD-ZU, but the joint return needs a single one with the texts
        // merged.
        EXPECT_EQ(w->ORDZUCount(), 1);
        TFormularz* ordzu = Model(w->GetDataTransferORDZU(0, false).Get());
        ASSERT_TRUE(ordzu);
        auto* tekst = dynamic_cast<TPoleFormularza*>(
            Szukaj(ordzu, QStringLiteral("TORDZU_UzasadnPrzyczynZlozeniaKorekty")));
        ASSERT_TRUE(tekst);
        EXPECT_EQ(tekst->GetAsVariant().toString(), p.Wspolne);
    }
}

// Each person's deduction typed on the joint return's second PIT/O reaches that person's own second PIT/O.
TEST(KonwerterZestawu, OdliczeniaDrugiegoPITOIdaDoOsoby) {
    TIntfPtr<IDataTransferSet> set = Nowy(3);
    set->GetPITSkala(kogo_podatnika, true, rp_PIT37);
    ASSERT_TRUE(PITOZwrotu(set, kogo_podatnika, 0, true));
    TPITO* drugi = PITOZwrotu(set, kogo_podatnika, 1, true);
    ASSERT_TRUE(drugi);
    // Takes a null annex too, so the result of a lookup can be passed in directly and a missing
    // annex shows up as a null amount in the assertion.
    auto kwota = [](TPITO* pPITO, TKogoDane pKogo) -> TPFKwotowe* {
        auto* m = pPITO ? pPITO->PITO_OdliczeniaOdDochoduMalzonkow : nullptr;
        auto* c = m ? m->OdliczeniaOdDochoduOsoby(pKogo) : nullptr;
        return c ? dynamic_cast<TPFKwotowe*>(Szukaj(c, QStringLiteral("TPITO_pp1InneUlgiOdDochodu")))
                 : nullptr;
    };
    ASSERT_TRUE(kwota(drugi, kdPod) && kwota(drugi, kdMal));
    kwota(drugi, kdPod)->SetValue(Currency::FromInt(700));
    kwota(drugi, kdMal)->SetValue(Currency::FromInt(300));
    Obj(set)->Zestaw()->GetNextModifedObject();
    ASSERT_EQ(kwota(drugi, kdMal)->GetValue(), Currency::FromInt(300));
    TIntfPtr<IDataTransferSet> osobno = Konwertuj(set, 4);
    ASSERT_TRUE(osobno);
    // Each person must get just the own amount, 700 or 300, on the annex with the same index as
    // before; 1000 or a swapped pair would mean that the parts were not separated.
    for (const auto& [kogo, ile] : {std::pair{kogo_podatnika, 700}, std::pair{kogo_malzonka, 300}}) {
        // The parts are chosen by person, so on her own annex her amount is still read with kdMal.
        TPFKwotowe* k = kwota(PITOZwrotu(osobno, kogo, 1, false), kogo == kogo_malzonka ? kdMal : kdPod);
        ASSERT_TRUE(k) << int(kogo);
        EXPECT_EQ(k->GetValue(), Currency::FromInt(ile)) << int(kogo);
    }
}

namespace {

// The person's other income deduction on a PIT/O annex.
TPFKwotowe* InnaUlgaOdDochodu(TPITO* pPITO, TKogoDane pKogo) {
    // Unlike InneUlgiOdDochodu, this one also accepts a null annex and passes the null on.
    auto* m = pPITO ? pPITO->PITO_OdliczeniaOdDochoduMalzonkow : nullptr;
    auto* c = m ? m->OdliczeniaOdDochoduOsoby(pKogo) : nullptr;
    return c ? dynamic_cast<TPFKwotowe*>(Szukaj(c, QStringLiteral("TPITO_pp1InneUlgiOdDochodu"))) : nullptr;
}

// A joint return with two PIT/O annexes, each holding a deduction of each spouse.
TIntfPtr<IDataTransferSet> WspolnyZDwomaPITO(TRodzajPowiazan pRodzaj, TPITO*& pZero, TPITO*& pJeden) {
    // Gives back the annexes through the two reference arguments. They are plain pointers into the
    // returned set and are good only while that set is alive. The deductions make sure that no
    // annex is empty for either person.
    TIntfPtr<IDataTransferSet> set = Nowy(3);
    set->GetPITSkala(kogo_podatnika, true, pRodzaj);
    pZero = PITOZwrotu(set, kogo_podatnika, 0, true);
    pJeden = PITOZwrotu(set, kogo_podatnika, 1, true);
    for (TPITO* p : {pZero, pJeden})
        for (TKogoDane k : {kdPod, kdMal})
            if (TPFKwotowe* kwota = InnaUlgaOdDochodu(p, k)) kwota->SetValue(Currency::FromInt(100));
    return set;
}

} // namespace

// The split keeps what a person locked on the joint PIT/O annexes: each own annex of the same place, on both
// own returns, keeps its year and number and a later one its child count, with the locks.
TEST(KonwerterZestawu, RozdzielenieZachowujeZablokowaneNumerRokILiczbeDzieciPITO) {
    TPITO *zero = nullptr, *jeden = nullptr;
    TIntfPtr<IDataTransferSet> set = WspolnyZDwomaPITO(rp_PIT37, zero, jeden);
    ASSERT_TRUE(zero && jeden);
    // Lists the boxes of an annex with the values expected in them. The same list fills the joint
    // annex and checks the own ones, so the two cannot drift apart. The number is 5 unless the
    // annex is the first, which keeps 1.
    auto zablokowane = [](TPITO* p) {
        return std::vector<std::pair<TPoleFormularza*, int>>{
            {p->Rok, 2021},
            {p->PITO_NrZalacznika, p->NumerZalacznika() == 1 ? 1 : 5},
            {p->PITO_OdliczeniaOdPodatku->PITO_LiczbaDzieci, 3}};
    };
    for (auto [pole, wartosc] : zablokowane(jeden)) {
        pole->SetAsVariant(wartosc);
        pole->SetCalcLockByUser(true);
    }
    // On the first annex just the year is locked; its number and its count of children are left to
    // the program.
    zero->Rok->SetAsVariant(2021);
    zero->Rok->SetCalcLockByUser(true);
    Obj(set)->Zestaw()->GetNextModifedObject();
    ASSERT_EQ(jeden->PITO_NrZalacznika->GetAsVariant().toInt(), 5);
    ASSERT_EQ(jeden->PITO_OdliczeniaOdPodatku->PITO_LiczbaDzieci->GetAsVariant().toInt(), 3);
    TIntfPtr<IDataTransferSet> osobno = Konwertuj(set, 4);
    ASSERT_TRUE(osobno);
    for (TKogoDanePIT kogo : {kogo_podatnika, kogo_malzonka}) {
        TPITO* wlasnyZero = PITOZwrotu(osobno, kogo, 0, false);
        // The second annex is looked up without creating, so it has to exist on both persons'
        // returns, each with its own copy of the locked values.
        TPITO* wlasnyJeden = PITOZwrotu(osobno, kogo, 1, false);
        ASSERT_TRUE(wlasnyZero && wlasnyJeden) << int(kogo);
        EXPECT_EQ(wlasnyZero->Rok->GetAsVariant().toInt(), 2021) << int(kogo);
        EXPECT_TRUE(wlasnyZero->Rok->GetCalcLockByUser()) << int(kogo);
        for (auto [pole, wartosc] : zablokowane(wlasnyJeden)) {
            EXPECT_EQ(pole->GetAsVariant().toInt(), wartosc) << int(kogo) << pole->ClassName().toStdString();
            EXPECT_TRUE(pole->GetCalcLockByUser()) << int(kogo) << pole->ClassName().toStdString();
        }
    }
    // A count the program made for the couple is counted anew for each person: his child only his.
    set = WspolnyZDwomaPITO(rp_PIT37, zero, jeden);
    ASSERT_TRUE(zero && jeden);
    TPITO_DaneIdentyfikacyjneDziecka* dziecko = zero->PITO_DaneIdentyfikacyjneDziecka[0];
    dziecko->PITO_ImieDziecka->SetAsVariant(QStringLiteral("Ala"));
    // The relief is marked for him alone, so the joint annex counts one child and the split has to
    // tell the persons apart.
    dziecko->PITO_OdliczeniePITMalzonkow->OdliczeniePITOsoby(kdPod)->PITO_OdliczenieCalyRok->SetValue(true);
    Obj(set)->Zestaw()->GetNextModifedObject();
    ASSERT_EQ(zero->PITO_OdliczeniaOdPodatku->PITO_LiczbaDzieci->GetAsVariant().toInt(), 1);
    osobno = Konwertuj(set, 4);
    ASSERT_TRUE(osobno);
    for (auto [kogo, ile] : {std::pair{kogo_podatnika, 1}, std::pair{kogo_malzonka, 0}}) {
        TPITO* wlasny = PITOZwrotu(osobno, kogo, 0, false);
        ASSERT_TRUE(wlasny) << int(kogo);
        TPoleFormularza* liczba = wlasny->PITO_OdliczeniaOdPodatku->PITO_LiczbaDzieci;
        // A box left empty means no children, just as a 0 does, so both are accepted for her.
        EXPECT_EQ(liczba->GetEmpty() ? 0 : liczba->GetAsVariant().toInt(), ile) << int(kogo);
        // The count was calculated and not typed, so it must arrive without a lock and stay open
        // to recalculation.
        EXPECT_FALSE(liczba->GetCalcLockByUser()) << int(kogo);
    }
}

// Her choices on the joint PIT/O stand in her own annexes' own copies after a split, and the join back
// returns them to the joint annexes' spouse copies: the child-relief method on both annexes, the art. 27g
// choice on the later one.
TEST(KonwerterZestawu, JejWyboryPITOPoRozdzieleniuIZlaczeniu) {
    TPITO *zero = nullptr, *jeden = nullptr;
    TIntfPtr<IDataTransferSet> set = WspolnyZDwomaPITO(rp_PIT36, zero, jeden);
    ASSERT_TRUE(zero && jeden);
    const uint8_t wszystkieZnane = 2, samodzielnie = 1;
    auto metoda = [](TPITO* p) {
        return dynamic_cast<TPITO_pp1UlgaNaDzieci*>(Szukaj(p, QStringLiteral("TPITO_pp1UlgaNaDzieci")));
    };
    auto art27g = [](TPITO* p) {
        return dynamic_cast<TPITO_ppSposobObliczeniaUlgaArt27g*>(p->PITO_ppSposobObliczeniaUlgaArt27g);
    };
    for (TPITO* p : {zero, jeden}) {
        ASSERT_TRUE(metoda(p) && art27g(p));
        // Locked: on the first annex the program otherwise follows his copy.
        metoda(p)->PITO_pp1UlgaNaDzieci_mal->SetValue(wszystkieZnane);
        metoda(p)->PITO_pp1UlgaNaDzieci_mal->SetCalcLockByUser(true);
    }
    // Set on the later annex alone, so the last loop checks this choice at index 1 and leaves out
    // index 0.
    art27g(jeden)->PITO_ppSposobObliczeniaUlgaArt27g_mal->SetValue(samodzielnie);
    Obj(set)->Zestaw()->GetNextModifedObject();
    // An empty box may still return some value, so the box has to be there, be filled and hold the
    // given value.
    auto ma = [](TPFEnum* e, uint8_t v) { return e && !e->GetEmpty() && e->GetValue() == v; };
    ASSERT_TRUE(ma(metoda(zero)->PITO_pp1UlgaNaDzieci_mal, wszystkieZnane));
    ASSERT_TRUE(ma(art27g(jeden)->PITO_ppSposobObliczeniaUlgaArt27g_mal, samodzielnie));
    TIntfPtr<IDataTransferSet> osobno = Konwertuj(set, 4);
    ASSERT_TRUE(osobno);
    TPITO* jejJeden = PITOZwrotu(osobno, kogo_malzonka, 1, false);
    ASSERT_TRUE(jejJeden);
    // On her own annex the first copy belongs to the return's own person. Her choice therefore
    // moves from the joint annex's _mal copy to the _pod copy here, and the join below has to
    // reverse that.
    ASSERT_TRUE(ma(art27g(jejJeden)->PITO_ppSposobObliczeniaUlgaArt27g_pod, samodzielnie));
    TIntfPtr<IDataTransferSet> razem = Konwertuj(osobno, 3);
    ASSERT_TRUE(razem);
    for (int i : {0, 1}) {
        TPITO* p = PITOZwrotu(razem, kogo_podatnika, i, false);
        ASSERT_TRUE(p && metoda(p) && art27g(p)) << i;
        EXPECT_TRUE(ma(metoda(p)->PITO_pp1UlgaNaDzieci_mal, wszystkieZnane)) << i;
        if (i == 1) EXPECT_TRUE(ma(art27g(p)->PITO_ppSposobObliczeniaUlgaArt27g_mal, samodzielnie));
    }
}

TEST(KonwerterZestawu, DzieciPonadBlokiWlasnegoPITO) {
    TIntfPtr<IDataTransferSet> set = Nowy(3);
    set->GetPITSkala(kogo_podatnika, true, rp_PIT37);
    TPITO* pierwszy = PITOZwrotu(set, kogo_podatnika, 0, true);
    TPITO* drugi = PITOZwrotu(set, kogo_podatnika, 1, true);
    ASSERT_TRUE(pierwszy && drugi);
    const int bloki = int(std::size(pierwszy->PITO_DaneIdentyfikacyjneDziecka));
    // Void for the ASSERT inside it: a null block ends this call only. The number in the first
    // name identifies the child when the target is read.
    auto dziecko = [](TPITO* pPITO, int pBlok, int pNr) {
        TPITO_DaneIdentyfikacyjneDziecka* d = pPITO->PITO_DaneIdentyfikacyjneDziecka[pBlok];
        ASSERT_TRUE(d);
        d->PITO_ImieDziecka->SetAsVariant(QStringLiteral("Dziecko %1").arg(pNr));
        d->PITO_NazwiskoDziecka->SetAsVariant(QStringLiteral("Kowalski"));
    };
    for (int i = 0; i < bloki; ++i)
        dziecko(pierwszy, i, i);
    dziecko(drugi, 0, bloki); // one child more than an annex holds
    const std::pair<int, QString> osoby[] = {{1, QStringLiteral("44051401458")},
                                             {2, QStringLiteral("85121213456")}};
    for (const auto& [osoba, numer] : osoby) {
        auto* dane = drugi->DaneIdentyfikacyjne->GetDaneIdentyfikacyjne(osoba);
        dane->NrIdent->NumerIdentyfikacyjnyOsobyFizycznej->SetAsVariant(numer);
        // The surnames are typed so that the checks at the end can show they are left out of the
        // header of the added annex.
        dane->Nazwisko->SetAsVariant(QStringLiteral("Kowalski"));
    }
    TIntfPtr<IDataTransferSet> osobno = Konwertuj(set, 4);
    ASSERT_TRUE(osobno);
    // Counts the children's blocks that hold any data, skipping null entries.
    auto zajete = [](TPITO* p) {
        int n = 0;
        for (TPITO_DaneIdentyfikacyjneDziecka* d : p->PITO_DaneIdentyfikacyjneDziecka)
            n += d && !d->GetDeepNull() ? 1 : 0;
        return n;
    };
    TPITO* w0 = PITOZwrotu(osobno, kogo_podatnika, 0, false);
    TPITO* w1 = PITOZwrotu(osobno, kogo_podatnika, 1, false);
    ASSERT_TRUE(w0 && w1);
    EXPECT_EQ(zajete(w0), bloki);
    // The children are dealt out in order: the first annex takes as many as it has blocks, and the
    // one left over takes the first block of the second.
    EXPECT_EQ(zajete(w1), 1);
    EXPECT_EQ(w1->PITO_DaneIdentyfikacyjneDziecka[0]->PITO_ImieDziecka->GetAsVariant().toString(),
              QStringLiteral("Dziecko %1").arg(bloki));
    // One child too many needs one more annex, not two, so there must be nothing at index 2.
    EXPECT_FALSE(PITOZwrotu(osobno, kogo_podatnika, 2, false));
    // The added annex's header names the persons by their numbers only (the spouse's number on an own
    // return's PIT/O is the target's own business, as on the first annex).
    auto* naglowek = w1->DaneIdentyfikacyjne->GetDaneIdentyfikacyjne(1);
    auto* naglowekMalzonka = w1->DaneIdentyfikacyjne->GetDaneIdentyfikacyjne(2);
    EXPECT_EQ(naglowek->NrIdent->NumerIdentyfikacyjnyOsobyFizycznej->GetAsVariant().toString(),
              QStringLiteral("44051401458"));
    EXPECT_TRUE(naglowek->Nazwisko->GetEmpty());
    EXPECT_TRUE(naglowekMalzonka->Nazwisko->GetEmpty());
}

namespace {

// The contributions box in one of the two places of the child refund. The place is counted from
// the return's own person, so on her own return kdPod gives her box and kdMal his.
TPFKwotowe* SkladkiZwrotu(TPITSkala* pZwrot, TKogoDane pPozycja) {
    auto* para =
        pZwrot->DodatkowyZwrotZTytuluUlgiNaDzieci->PITSkala_DodatkowyZwrotZTytuluUlgiNaDzieciMalzonkow;
    return para->Pozycja(pPozycja)->PIT36PIT37_SkladNaUbezpSpoleczIZdrow;
}

} // namespace

TEST(KonwerterZestawu, WlasneZwrotyZWspolnegoSkladkiIPodatek) {
    TIntfPtr<IDataTransferSet> set = Nowy(3);
    auto* wspolny = dynamic_cast<TPITSkala*>(Model(set->GetPITSkala(kogo_podatnika, true, rp_PIT36).Get()));
    ASSERT_TRUE(wspolny);
    // Both persons are recorded as having had a PIT-36, so each own return made by the split is a
    // PIT-36 as well.
    wspolny->PopFormPod = pfPIT36;
    wspolny->PopFormMal = pfPIT36;
    // Both persons' contributions of the child refund and a tax due typed over the computed one.
    const std::pair<TKogoDane, double> skladki[] = {{kdPod, 100}, {kdMal, 50}};
    for (auto [osoba, kwota] : skladki) {
        TPFKwotowe* s = SkladkiZwrotu(wspolny, osoba);
        s->SetAsText(QString::number(kwota));
        s->SetCalcLockByUser(true);
    }
    TPoleFormularza* nalezny = wspolny->ObliczenieZobowiazaniaPodatkowego->PIT36PIT37_PodatekNalezny;
    nalezny->SetAsText(QStringLiteral("1234"));
    // The tax due is normally computed; the lock keeps the typed 1234 and is also what the checks
    // below look for in the target.
    nalezny->SetCalcLockByUser(true);
    Obj(set)->Zestaw()->GetNextModifedObject();
    // Pierwsza and Druga are the amounts expected in the first and second place of the return, and
    // Podatek tells whether the typed tax due goes along with it.
    struct TPrzypadek {
        uint8_t Na;
        TKogoDanePIT Kogo;
        double Pierwsza, Druga;
        bool Podatek;
    };
    // For the taxpayer the places stay as they were, 100 and 50, whatever the target kind. For the
    // spouse they change round to 50 and 100, and the typed tax stays behind with him.
    const TPrzypadek przypadki[] = {
        {4, kogo_podatnika, 100, 50, true},
        {4, kogo_malzonka, 50, 100, false}, // the spouse's own first
        {1, kogo_podatnika, 100, 50, true},
        {2, kogo_podatnika, 100, 50, true},
    };
    for (const TPrzypadek& p : przypadki) {
        SCOPED_TRACE(testing::Message() << int(p.Na) << "/" << int(p.Kogo));
        // One source serves all four cases, which works because a conversion does not change it.
        TIntfPtr<IDataTransferSet> cel = Konwertuj(set, p.Na);
        ASSERT_TRUE(cel);
        auto* zwrot = dynamic_cast<TPITSkala*>(Model(cel->GetPITSkala(p.Kogo, false, rp_Default).Get()));
        ASSERT_TRUE(zwrot && zwrot->CzyPIT36());
        EXPECT_EQ(SkladkiZwrotu(zwrot, kdPod)->GetValue(), Currency::FromDouble(p.Pierwsza));
        EXPECT_EQ(SkladkiZwrotu(zwrot, kdMal)->GetValue(), Currency::FromDouble(p.Druga));
        TPoleFormularza* cNalezny = zwrot->ObliczenieZobowiazaniaPodatkowego->PIT36PIT37_PodatekNalezny;
        // Without the lock her tax due is the program's own figure again, so the last check
        // expects something other than 1234 and does not fix the amount.
        EXPECT_EQ(cNalezny->GetCalcLockByUser(), p.Podatek);
        if (p.Podatek)
            EXPECT_EQ(dynamic_cast<TPFKwotowe*>(cNalezny)->GetValue(), Currency::FromInt(1234));
        else
            EXPECT_NE(dynamic_cast<TPFKwotowe*>(cNalezny)->GetValue(), Currency::FromInt(1234));
    }
}
