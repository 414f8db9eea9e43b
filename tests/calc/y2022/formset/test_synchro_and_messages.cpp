/*
 * Checks how the cost kind is kept in step between a person's PIT-11 forms, and which messages
 * appear for medicine deductibles spread over PIT/O annexes and for deductions cut to what a
 * return allows. The cost kind is tested by running full calculations on one set and reading the
 * chosen options. The message tests mostly go through a helper that builds a fresh set per case,
 * runs one routine inside RunPasses and returns the texts. Whole lists are compared, so an extra
 * or reordered message fails as well as a wrong word.
 */
#include "formset_fixture.h"

#include "calc/y2022/formset/pit11_synchro.h"
#include "calc/y2022/formset/shared_routines.h"

#include <gtest/gtest.h>

namespace {

// Index of the first selected option; -1 when none.
int Wybor(TPFEnum* pEnum) {
    for (int i = 0; i < pEnum->EnumCount(); ++i)
        if (pEnum->GetItems(i)->GetValue()) return i;
    return -1;
}

// pDzial and pKoszt are zero-based option indexes, and a negative pKoszt leaves the cost kind
// unselected. The cast is unchecked and f is used at once, so the class registered as TPIT11 must
// be t2022::TPIT11.
t2022::TPIT11* Pit11(TZestawFormularzy* pSet, TKogoDane pKogo, int pDzial, int pKoszt) {
    auto* f = static_cast<t2022::TPIT11*>(pSet->AddForm(QStringLiteral("TPIT11"), pKogo));
    f->Dzial->SetValue(uint8_t(pDzial));
    if (pKoszt >= 0) f->Koszt->SetValue(uint8_t(pKoszt));
    return f;
}

constexpr int kArt2 = 0, kArt7 = 4;

} // namespace

// At the start the taxpayer's forms on kArt2 hold none, 1 and none, and the spouse's hold none and
// 2. Choices spread within one person only, so the first calculation gives 1 to the former and 2
// to the latter.
TEST(Pit11Synchro, CostKindFollowsThePersonsForms) {
    SetPtr set = MakeSet(rroMalzonkowOsobno);
    auto* p1 = Pit11(set.get(), kdPod, kArt2, -1);
    auto* p2 = Pit11(set.get(), kdPod, kArt2, 1);
    auto* p3 = Pit11(set.get(), kdPod, kArt2, -1);
    auto* p7 = Pit11(set.get(), kdPod, kArt7, 0); // art. 13 point 7 takes no part
    auto* m1 = Pit11(set.get(), kdMal, kArt2, -1);
    auto* m2 = Pit11(set.get(), kdMal, kArt2, 2);
    set->GlobalSettings()->SetShortLockField(nullptr);

    // No box just edited: the first chosen cost kind of each person decides for that person.
    set->GlobalSettings()->PerformCalculations();
    EXPECT_EQ(Wybor(p1->Koszt), 1);
    EXPECT_EQ(Wybor(p3->Koszt), 1);
    EXPECT_EQ(Wybor(m1->Koszt), 2);
    EXPECT_EQ(Wybor(m2->Koszt), 2);
    EXPECT_EQ(Wybor(p7->Koszt), 0);

    // The box the user has just changed (the second of three) decides; the spouse's forms stay.
    p2->Koszt->SetValue(uint8_t(0));
    set->GlobalSettings()->PerformCalculations();
    EXPECT_EQ(Wybor(p1->Koszt), 0);
    EXPECT_EQ(Wybor(p2->Koszt), 0);
    EXPECT_EQ(Wybor(p3->Koszt), 0);
    EXPECT_EQ(Wybor(m1->Koszt), 2);
    EXPECT_EQ(Wybor(m2->Koszt), 2);

    // A box locked by the user keeps its choice; an art. 13 point 7 form is not touched.
    p3->Koszt->SetCalcLockByUser(true);
    p7->Koszt->SetValue(uint8_t(1));
    // The change to p7 was only preparation. The mark of the edited box is cleared before p1 is
    // changed, so that p1 is the one that decides.
    set->GlobalSettings()->SetShortLockField(nullptr);
    p1->Koszt->SetValue(uint8_t(2));
    set->GlobalSettings()->PerformCalculations();
    EXPECT_EQ(Wybor(p1->Koszt), 2);
    EXPECT_EQ(Wybor(p2->Koszt), 2);
    EXPECT_EQ(Wybor(p3->Koszt), 0);
    EXPECT_EQ(Wybor(p7->Koszt), 1);
}

// The source has nothing selected, so the copy must remove the target's choice, 2 here. The result
// flag set beforehand must survive on the enum and on each of its options.
TEST(Pit11Synchro, CopyEnumChoiceClearsTheTargetAndKeepsItsResultFlag) {
    SetPtr set = MakeSet();
    auto* a = Pit11(set.get(), kdPod, kArt2, -1);
    auto* b = Pit11(set.get(), kdPod, kArt2, 2);
    b->Koszt->SetIsResultField(true);
    auto* synchro = static_cast<TCustomSynchro*>(set->SynchroContainer->GetChilds(0));
    synchro->CopyEnumChoice(a->Koszt, b->Koszt);
    EXPECT_EQ(Wybor(b->Koszt), -1);
    EXPECT_TRUE(b->Koszt->GetIsResultField());
    for (int i = 0; i < b->Koszt->EnumCount(); ++i)
        EXPECT_TRUE(b->Koszt->GetItems(i)->GetIsResultField()) << i;
    synchro->CopyEnumChoice(nullptr, b->Koszt); // nothing for a missing source
    synchro->CopyEnumChoice(a->Koszt, nullptr);
}

// --------------------------------------------------------------- medicines across the PIT/O annexes

namespace {

// A 0 is typed into the box, while -1 leaves the box untouched; {50, 0} and {50, -1} below test
// that difference.
struct Leki {
    int leki;  // -1: empty
    int doOdl; // -1: empty
};

// Runs the routine on the first annex with the automatic calculation switched off, so the typed
// deductibles stay, and returns the messages of the first deductible.
QStringList LekiMessages(const std::vector<Leki>& pAnnexes,
                         const QString& pParentClass = QStringLiteral("TPITSkala")) {
    SetPtr set = MakeSet();
    TFormNode* main = set->AddForm(pParentClass, kdPod);
    QList<t2022::TPITOLeki*> annexes;
    for (const Leki& l : pAnnexes) {
        // The annex is a child of the main form, whose class decides whether its amounts count, as
        // the TPIT38 check shows.
        auto* a = TFormNode::CreateObj<t2022::TPITOLeki>(main, kdPod);
        if (l.leki >= 0) a->LekiStyczen->SetValue(Currency::FromInt(l.leki));
        if (l.doOdl >= 0) a->DoOdliczeniaStyczen->SetValue(Currency::FromInt(l.doOdl));
        annexes << a;
    }
    auto* off = TFormNode::CreateObj<TPFLogiczne>(set.get());
    off->SetValue(true);
    const Currency limit = set->GlobalSettings()->LimitPodatkowy(12, 2022);
    // pAnnexes must have at least one entry, as first() needs an element. The routine is given
    // this annex's boxes only; the sums over the others come from the forms passed with them.
    t2022::TPITOLeki* first = annexes.first();
    RunPasses(set.get(), {}, [&] {
        ObliczLekiDoOdliczenia(first->LekiStyczen, first->DoOdliczeniaStyczen, off, main, 1, true, set.get(),
                               kdPod, limit);
    });
    // The deductible's messages come first and those of the spending box follow with a prefix, so
    // one ordered list also tells where each message sits.
    QStringList texts = Texts(first->DoOdliczeniaStyczen);
    for (const QString& t : Texts(first->LekiStyczen))
        texts << QStringLiteral("leki: ") + t;
    return texts;
}

// Measured on the total over the annexes: 40 and 50 make 90, still under 100.
const QString kMniej = QStringLiteral(
    "Na leki wydano w danym miesiącu mniej niż 100,00 zł - odliczenie za dany miesiąc nie przysługuje.");
// Expected when more than one annex has amounts; with a single filled annex the two texts below
// apply.
const QString kSuma =
    QStringLiteral("Suma kwot do odliczenia za dany miesiąc przekracza sumę kwot wydaną na leki w "
                   "danym miesiącu pomniejszoną o 100,00 zł.");
// One deductible above the whole amount spent, such as 200 out of 150. It comes alone, although
// 200 is over the surplus too.
const QString kPrzekracza =
    QStringLiteral("Kwota do odliczenia za dany miesiąc przekracza kwotę wydaną na leki w danym miesiącu.");
// One deductible between the surplus and the amount spent: 60 is below 150 but above 150 - 100 =
// 50.
const QString kNadwyzka =
    QStringLiteral("W danym miesiącu można odliczyć tylko nadwyżkę ponad 100,00 zł - jeśli nie "
                   "odliczyłeś 100,00 zł przy innym PIT/O załączonym do innego zeznania "
                   "głównego, to popraw kwotę.");

} // namespace

TEST(MedicineChecks, CrossAnnexMessages) {
    struct Case {
        std::vector<Leki> annexes;
        QStringList expected;
    };
    const Case cases[] = {
        {{{150, 50}}, {}},
        {{{80, 10}}, {kMniej}},
        {{{150, 200}}, {kPrzekracza}},
        {{{150, 60}}, {kNadwyzka}},
        {{{60, 10}, {60, 10}}, {}},           // 120 spent, 20 deducted: within the surplus
        {{{60, 10}, {60, 20}}, {kSuma}},      // 30 deducted from a surplus of 20
        {{{40, 10}, {50, 0}}, {kMniej}},      // two filled deductibles, 90 spent
        {{{40, 10}, {50, -1}}, {kMniej}},     // one filled deductible, 90 spent
        {{{150, 60}, {-1, -1}}, {kNadwyzka}}, // an empty annex counts for nothing
        {{{150, -1}},
         {QStringLiteral("Podano kwotę wydaną na leki, a nie podano kwoty do odliczenia za ten sam "
                         "miesiąc - jeśli kwoty nie chcesz odliczać, wpisz 0.")}},
        {{{-1, 10}},
         {kMniej, QStringLiteral("leki: Podano kwotę do odliczenia, a nie podano kwoty wydanej na leki "
                                 "za ten sam miesiąc.")}},
    };
    int n = 0;
    for (const Case& c : cases) {
        // Adds the zero-based case number to a failure, since the texts alone do not tell which
        // amounts were used.
        SCOPED_TRACE(n++);
        EXPECT_EQ(LekiMessages(c.annexes), c.expected);
    }
    // PIT-28 and PIT-36L carry PIT/O annexes too; other forms do not count.
    EXPECT_EQ(LekiMessages({{150, 60}}, QStringLiteral("TPIT28")), QStringList{kNadwyzka});
    EXPECT_EQ(LekiMessages({{150, 60}}, QStringLiteral("TPIT36L")), QStringList{kNadwyzka});
    EXPECT_EQ(LekiMessages({{150, 60}}, QStringLiteral("TPIT38")), QStringList{});
}

// --------------------------------------------------------------- deductions cut to the income of a return

namespace {

// Picks the return for a case. klasa is the name given to AddForm; pit36 matters only for
// TPITSkala, where true means PIT-36 and false PIT-37; s selects the S variant.
struct Zeznanie {
    const char* klasa;
    bool pit36;
    bool s;
};

// Adds one amount box to a taxpayer's return, lets pCall put a message on it and returns the
// texts. pNumer receives the box number, which the expected texts quote and which is known only
// once the box exists.
QStringList CutMessages(const Zeznanie& pZ, const std::function<void(TPoleFormularza*, TFormNode*)>& pCall,
                        QString* pNumer = nullptr) {
    SetPtr set = MakeSet(rroMalzonkowOsobno);
    TFormNode* form = set->AddForm(QString::fromLatin1(pZ.klasa), kdPod);
    if (auto* skala = dynamic_cast<t2022::TPITSkala*>(form)) {
        skala->Pit36 = pZ.pit36;
        skala->SVariant = pZ.s;
    } else if (auto* p28 = dynamic_cast<t2022::TPIT28*>(form)) {
        p28->SVariant = pZ.s;
    } else if (auto* p36l = dynamic_cast<t2022::TPIT36L*>(form)) {
        p36l->SVariant = pZ.s;
    }
    auto* box = TFormNode::CreateObj<TKwota2>(form);
    if (pNumer) *pNumer = box->NumerPola();
    RunPasses(set.get(), {}, [&] { pCall(box, form); });
    return Texts(box);
}

} // namespace

TEST(DeductionCutMessages, ToTheIncomeOfTheReturn) {
    // The return belongs to the taxpayer in each case, so podatnik alone decides between the
    // taxpayer's and the spouse's wording.
    struct Case {
        Zeznanie z;
        bool pomniejszony;
        bool podatnik;
        QString expected; // %1: the box number
    };
    const QString b = QStringLiteral(" pomniejszonego o odliczenia z wierszy powyższych części B.");
    // The wording follows the form: PIT-28 speaks of revenue where the others speak of income, the
    // S variants leave out the insurance contributions, and PIT-37 does not mention losses.
    const Case cases[] = {
        {{"TPIT28", false, false},
         false,
         true,
         "Skorygowano kwotę odliczenia podatnika z poz. %1 do wysokości sumy przychodów podatnika po "
         "odliczeniu strat "
         "i składek na ubezpieczenia społeczne z zeznania PIT-28."},
        {{"TPIT28", false, true},
         true,
         true,
         "Skorygowano kwotę odliczenia podatnika z poz. %1 do wysokości sumy przychodów podatnika po "
         "odliczeniu strat "
         "z zeznania PIT-28S" +
             b},
        {{"TPITSkala", true, false},
         false,
         false,
         "Skorygowano kwotę odliczenia małżonka z poz. %1 do wysokości sumy dochodów małżonka po odliczeniu "
         "strat i "
         "składek na ubezpieczenia społeczne z zeznania PIT-36."},
        {{"TPITSkala", true, true},
         true,
         true,
         "Skorygowano kwotę odliczenia podatnika z poz. %1 do wysokości dochodu podatnika po odliczeniu "
         "strat z "
         "zeznania PIT-36S" +
             b},
        {{"TPITSkala", false, false},
         false,
         true,
         "Skorygowano kwotę odliczenia podatnika z poz. %1 do wysokości dochodu podatnika po odliczeniu "
         "składek na "
         "ubezpieczenia społeczne z zeznania PIT-37."},
        {{"TPIT36L", false, false},
         true,
         true,
         "Skorygowano kwotę odliczenia podatnika z poz. %1 do wysokości sumy dochodów podatnika po "
         "odliczeniu strat, "
         "składek na ubezpieczenia społeczne i składek na ubezpieczenie zdrowotne z zeznania PIT-36L" +
             b},
        {{"TPIT36L", false, true},
         false,
         true,
         "Skorygowano kwotę odliczenia podatnika z poz. %1 do wysokości dochodu podatnika po odliczeniu "
         "strat z "
         "zeznania PIT-36LS."},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(n++);
        QString nr;
        // The call has its own statement because nr must be filled before it goes into the
        // expected text; inside EXPECT_EQ the order of the two arguments would not be guaranteed.
        const QStringList texts = CutMessages(
            c.z,
            [&](TPoleFormularza* box, TFormNode* form) {
                KomunikatSkorygowanoOdliczenieBezTekstu(c.pomniejszony, box, form, c.podatnik);
            },
            &nr);
        EXPECT_EQ(texts, QStringList{c.expected.arg(nr)});
    }
    // The replacement text takes the place of "części B." when the income was reduced.
    QString nr;
    const QStringList replaced = CutMessages(
        {"TPITSkala", false, false},
        [](TPoleFormularza* box, TFormNode* form) {
            KomunikatSkorygowanoOdliczenie(true, box, form,
                                           QStringLiteral("części B z wyjątkiem odliczenia z poz. 7."), true);
        },
        &nr);
    EXPECT_EQ(replaced,
              QStringList{QStringLiteral("Skorygowano kwotę odliczenia podatnika z poz. %1 do wysokości "
                                         "dochodu podatnika po odliczeniu składek na ubezpieczenia "
                                         "społeczne z zeznania PIT-37 pomniejszonego o odliczenia z "
                                         "wierszy powyższych części B z wyjątkiem odliczenia z poz. 7.")
                              .arg(nr)});
    // A scale return with neither PIT-36 nor PIT-37 chosen, or another form: no message.
    SetPtr set = MakeSet();
    auto* skala = static_cast<t2022::TPITSkala*>(set->AddForm(QStringLiteral("TPITSkala"), kdPod));
    skala->Zaden = true;
    auto* box = TFormNode::CreateObj<TKwota2>(skala);
    TFormNode* pit38 = set->AddForm(QStringLiteral("TPIT38"), kdPod);
    // Three of the calls aim at the same box, so a message from any of them would fail the check
    // below. The last one has no box and only has to return.
    RunPasses(set.get(), {}, [&] {
        KomunikatSkorygowanoOdliczenieBezTekstu(false, box, skala, true);
        KomunikatSkorygowanoOdliczenieBezTekstu(false, box, pit38, true);
        KomunikatSkorygowanoOdliczenieBezTekstu(false, box, nullptr, true);
        KomunikatSkorygowanoOdliczenieBezTekstu(false, nullptr, skala, true);
    });
    EXPECT_TRUE(Texts(box).isEmpty());
}

TEST(DeductionCutMessages, ToSixPercentOfTheReturn) {
    struct Case {
        Zeznanie z;
        bool pomniejszony;
        TKogoDane grupa;  // person of the group; the form is the taxpayer's
        QString expected; // %1: the box number
    };
    // Unlike the tail in the test above, this one carries no period, so the cases add it where the
    // text has one.
    const QString b = QStringLiteral(" pomniejszonego o odliczenia z wierszy powyższych części B");
    // The digit in the bracketed names follows the person of the group: 1 for kdPod, 2 for kdMal.
    // Both variants of PIT-28, PIT-36 and PIT-36L name two boxes; PIT-37, PIT-36S and PIT-36LS
    // name one.
    const Case cases[] = {
        {{"TPIT28", false, false},
         false,
         kdPod,
         "Skorygowano kwotę odliczenia podatnika z poz. %1 do wysokości 6% przychodu podatnika z poz. <A1> i "
         "<B1> "
         "zeznania PIT-28."},
        {{"TPIT28", false, true},
         true,
         kdPod,
         "Skorygowano kwotę odliczenia podatnika z poz. %1 do wysokości 6% przychodu podatnika z poz. <A1> i "
         "<B1> "
         "zeznania PIT-28S" +
             b + "."},
        {{"TPITSkala", true, false},
         false,
         kdMal,
         "Skorygowano kwotę odliczenia małżonka z poz. %1 do wysokości 6% sumy dochodów małżonka z poz. <A2> "
         "i <B2> "
         "zeznania PIT-36."},
        {{"TPITSkala", true, true},
         true,
         kdPod,
         "Skorygowano kwotę odliczenia podatnika z poz. %1 do wysokości 6% dochodu podatnika z poz. <A1> "
         "zeznania "
         "PIT-36S" +
             b + "."},
        {{"TPITSkala", false, false},
         false,
         kdPod,
         "Skorygowano kwotę odliczenia podatnika z poz. %1 do wysokości 6% dochodu podatnika z poz. <A1> "
         "zeznania "
         "PIT-37."},
        // With the flag the PIT-36L text ends without a period.
        {{"TPIT36L", false, false},
         true,
         kdPod,
         "Skorygowano kwotę odliczenia podatnika z poz. %1 do wysokości 6% sumy dochodów podatnika z poz. "
         "<A1> i "
         "<B1> zeznania PIT-36L" +
             b},
        {{"TPIT36L", false, true},
         false,
         kdPod,
         "Skorygowano kwotę odliczenia podatnika z poz. %1 do wysokości 6% dochodu podatnika z poz. <A1> "
         "zeznania "
         "PIT-36LS."},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(n++);
        QString nr;
        const QStringList texts = CutMessages(
            c.z,
            [&](TPoleFormularza* box, TFormNode* form) {
                // The person comes from the group and not from the form: kdMal on the taxpayer's
                // return yields the spouse's wording and boxes.
                auto* grupa = TFormNode::CreateObj<TFormulKogoData>(form, c.grupa, c.grupa == kdPod);
                KomunikatSkorygowanoOdliczenieDo6Proc(c.pomniejszony, box, form, grupa);
            },
            &nr);
        EXPECT_EQ(texts, QStringList{c.expected.arg(nr)});
    }
}
