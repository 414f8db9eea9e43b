// A join of the spouses' own returns records who brought which amount; the record goes wherever the joint
// settlement goes (the file, the summary's copy, undo and redo), so a split back gives each own return its
// person's amounts, and each person's tax is what the same data typed straight give.
#include "fresh_check.h"

#include "summary/summary_converter.h"
#include "ui/controls/message_box.h"

#include <QTimer>

namespace test_fresh_join_record_roads {

using namespace window_steps;
using namespace fresh_check;

TPITFormul* Own(TRozliczenie* R, TKogoDanePIT Kogo) {
    for (TPITFormul* f : R->AllPITFormulList())
        if (f->FormulName().Index == int(PIT37) && f->Kogo() == Kogo) return f;
    return nullptr;
}

struct JoinRecordRoads : FreshConverterTest {
    void Show(TPITFormul* F) {
        ASSERT_TRUE(F);
        ASSERT_TRUE(core()->WidokStronFormularzyActiveByFormul(F));
        ASSERT_SOON_LONG(Shown() == F);
    }
    void Type(TPITFormul* F, const char* Box, const char* Text) {
        ASSERT_NO_FATAL_FAILURE(Show(F));
        ASSERT_NO_FATAL_FAILURE(TypeInto(Control(QLatin1String(Box)), QLatin1String(Text)));
        ASSERT_SOON_LONG(!w->GetLockInterface());
    }
    // A question during a change answered "Tak" as a person going on answers it; a box there is a
    // refusal or a question these settlements do not raise, and fails the case.
    QTimer FAnswerer;
    void SetUp() override {
        FreshConverterTest::SetUp();
        FAnswerer.setInterval(20);
        QObject::connect(&FAnswerer, &QTimer::timeout, [] {
            if (QWidget* m = QApplication::activeModalWidget()) {
                if (auto* box = dynamic_cast<TMessageBoxForm*>(m))
                    ADD_FAILURE() << box->LabelText()->text().toStdString();
                if (!kit::Press(m, QStringLiteral("Tak")) && !kit::Press(m, QStringLiteral("OK"))) m->close();
            }
        });
    }
    void ChangeKind(const char* Item, TDataTransfer_RodzajRozliczenia Kind) {
        FAnswerer.start();
        ASSERT_NO_FATAL_FAILURE(Menu(Item));
        ASSERT_SOON_LONG(!w->GetLockInterface() && r()->RodzajRozliczenia() == Kind);
        FAnswerer.stop();
    }
    // The summary's kind: converted on the copy the summary makes of the settlement's text, the converted
    // text then taken by the window as a ticked row hands it over.
    void SplitBySummary(TDataTransfer_RodzajRozliczenia Kind = rrMalzonkowOsobno) {
        TPodsumowanieConvertInput in;
        in.RozliczenieClass = [](IRozliczenieCore* C, const QString& X) -> std::unique_ptr<TRozliczenie> {
            return TRozliczenie_2022::Recreate(C, X);
        };
        in.Core = std::make_shared<TPodsumowanieConverterCore>(*core());
        in.CurrentXML = r()->GetXML();
        in.Hash = RozliczenieXMLHash(in.CurrentXML);
        in.CurrentRodzajRozliczenia = r()->RodzajRozliczenia();
        const std::atomic<bool> stop{false};
        const TConvertKindResult split = PodsumowanieConvertKind(in, Kind, stop);
        ASSERT_TRUE(split.Computed) << split.Error.toStdString();
        w->AssignRozliczenie(split.ConvertedXML);
        ASSERT_EQ(r()->RodzajRozliczenia(), Kind);
    }
    // Split back to spouses apart, by the summary's kind or by the menu, and calculated.
    void SplitBack(bool BySummary) {
        if (BySummary) {
            ASSERT_NO_FATAL_FAILURE(SplitBySummary());
        } else {
            ASSERT_NO_FATAL_FAILURE(ChangeKind("miRozliczenieMalzonkowOsobno", rrMalzonkowOsobno));
        }
        r()->Calculate();
    }
    enum TRoad { InMemory, FileSavedAndOpened, UndoThenRedo, SummaryRow };
    // Joined by the menu, the joint settlement carried by the road, split back by the menu (by the summary
    // on its own road) and calculated.
    void JoinAndSplitBack(TRoad Road) {
        ASSERT_NO_FATAL_FAILURE(ChangeKind("miRozliczenieMalzonkowRazem", rrMalzonkowRazem));
        switch (Road) {
        case InMemory:
        case SummaryRow:
            break;
        case FileSavedAndOpened:
            ASSERT_NO_FATAL_FAILURE(SaveCloseOpen());
            break;
        case UndoThenRedo:
            ASSERT_NO_FATAL_FAILURE(Menu("miCofnij"));
            ASSERT_SOON_LONG(!w->GetLockInterface() && r()->RodzajRozliczenia() == rrMalzonkowOsobno);
            ASSERT_NO_FATAL_FAILURE(Menu("miPrzywroc"));
            ASSERT_SOON_LONG(!w->GetLockInterface() && r()->RodzajRozliczenia() == rrMalzonkowRazem);
            break;
        }
        ASSERT_NO_FATAL_FAILURE(SplitBack(Road == SummaryRow));
    }
    static constexpr TRoad cRoads[] = {InMemory, FileSavedAndOpened, UndoThenRedo, SummaryRow};
};

// His own PIT-37 90 000; hers 60 000 with mortgage interest 1 234. Typed straight: his tax 7 200, hers
// 3 452. Joined by the menu, then carried by a road, then split back: the same taxes, her interest hers.
TEST_F(JoinRecordRoads, ASplitAfterEveryRoadOfTheJointSettlementGivesEachPersonTheTaxOfTheDataTyped) {
    for (TRoad road : cRoads) {
        SCOPED_TRACE(int(road));
        ASSERT_NO_FATAL_FAILURE(Open(rrMalzonkowOsobno, PIT37));
        ASSERT_NO_FATAL_FAILURE(Type(Own(r(), kogo_podatnika), "52", "90000"));
        ASSERT_NO_FATAL_FAILURE(Type(Own(r(), kogo_malzonka), "52", "60000"));
        ASSERT_NO_FATAL_FAILURE(Type(Own(r(), kogo_malzonka), "126", "1234"));
        ASSERT_EQ(Value(Own(r(), kogo_podatnika), QStringLiteral("137")), QStringLiteral("7200"));
        ASSERT_EQ(Value(Own(r(), kogo_malzonka), QStringLiteral("137")), QStringLiteral("3452"));
        ASSERT_NO_FATAL_FAILURE(JoinAndSplitBack(road));
        TPITFormul* his = Own(r(), kogo_podatnika);
        TPITFormul* hers = Own(r(), kogo_malzonka);
        ASSERT_TRUE(his && hers);
        EXPECT_EQ(Value(his, QStringLiteral("137")), QStringLiteral("7200"));
        EXPECT_EQ(Value(hers, QStringLiteral("137")), QStringLiteral("3452"));
        EXPECT_EQ(Value(his, QStringLiteral("126")), QString());
        EXPECT_EQ(Value(hers, QStringLiteral("126")), QStringLiteral("1234"));
        EXPECT_EQ(Box(his, QStringLiteral("126"))->GetNote(), QString());
        r()->ResetModified();
        FreeWindows();
        TCore::Finalize();
    }
}

// An amount typed on the joint return itself goes to his own return on a split, and the box's note names
// the joint return's box by its printed number.
TEST_F(JoinRecordRoads, TheNoteOfAnAmountTypedOnTheJointReturnNamesItsBoxByNumber) {
    ASSERT_NO_FATAL_FAILURE(Open(rrMalzonkowRazem, PIT37));
    ASSERT_NO_FATAL_FAILURE(Type(Own(r(), kogo_podatnika), "52", "90000"));
    ASSERT_NO_FATAL_FAILURE(Type(Own(r(), kogo_podatnika), "126", "1234"));
    ASSERT_NO_FATAL_FAILURE(ChangeKind("miRozliczenieMalzonkowOsobno", rrMalzonkowOsobno));
    TPITFormul* his = Own(r(), kogo_podatnika);
    ASSERT_TRUE(his);
    EXPECT_EQ(Value(his, QStringLiteral("126")), QStringLiteral("1234"));
    const QString note = Box(his, QStringLiteral("126"))->GetNote();
    EXPECT_TRUE(note.contains(QStringLiteral(" zł z poz. 126, wpisana"))) << note.toStdString();
    EXPECT_FALSE(note.contains(u'<')) << note.toStdString();
    r()->ResetModified();
    FreeWindows();
    TCore::Finalize();
}

// Her mortgage interest 1 234 joined by the menu, the joint return's box raised to 2 000 through the window,
// split back by the menu or by the summary: her 1 234 is hers again, his return takes the 766 typed beyond
// it, and his box's note names that amount, not the joint one.
TEST_F(JoinRecordRoads, ASplitAfterTheJointAmountIsRaisedNotesWhatPassedToHisReturn) {
    for (const bool summary : {false, true}) {
        SCOPED_TRACE(summary ? "split by the summary" : "split by the menu");
        ASSERT_NO_FATAL_FAILURE(Open(rrMalzonkowOsobno, PIT37));
        ASSERT_NO_FATAL_FAILURE(Type(Own(r(), kogo_podatnika), "52", "90000"));
        ASSERT_NO_FATAL_FAILURE(Type(Own(r(), kogo_malzonka), "52", "60000"));
        ASSERT_NO_FATAL_FAILURE(Type(Own(r(), kogo_malzonka), "126", "1234"));
        ASSERT_NO_FATAL_FAILURE(ChangeKind("miRozliczenieMalzonkowRazem", rrMalzonkowRazem));
        ASSERT_EQ(Value(Own(r(), kogo_podatnika), QStringLiteral("126")), QStringLiteral("1234"));
        ASSERT_NO_FATAL_FAILURE(Type(Own(r(), kogo_podatnika), "126", "2000"));
        ASSERT_NO_FATAL_FAILURE(SplitBack(summary));
        TPITFormul* his = Own(r(), kogo_podatnika);
        TPITFormul* hers = Own(r(), kogo_malzonka);
        ASSERT_TRUE(his && hers);
        EXPECT_EQ(Value(his, QStringLiteral("126")), QStringLiteral("766"));
        EXPECT_EQ(Value(hers, QStringLiteral("126")), QStringLiteral("1234"));
        const QString note = Box(his, QStringLiteral("126"))->GetNote();
        EXPECT_TRUE(note.contains(QStringLiteral("kwota 766,00 zł z poz. 126"))) << note.toStdString();
        EXPECT_EQ(Box(hers, QStringLiteral("126"))->GetNote(), QString());
        r()->ResetModified();
        FreeWindows();
        TCore::Finalize();
    }
}

// Her own PIT/D with the old-regime interest 1 234 (the loan of box 10, so box 12 gives the deduction, and
// her part in box 15), typed through the window: joined, the joint settlement raises no finding the same data
// typed straight would not (the joint PIT-37's PIT/D fills no person's part); split back by the menu or by
// the summary's conversion, her PIT/D stands under her own return again with her part, and each tax is the
// data's.
TEST_F(JoinRecordRoads, HerPITDComesBackUnderHerReturnAndTheJoinMakesNoFindingOfItsOwn) {
    for (const bool summary : {false, true}) {
        SCOPED_TRACE(summary ? "split by the summary" : "split by the menu");
        ASSERT_NO_FATAL_FAILURE(Open(rrMalzonkowOsobno, PIT37));
        ASSERT_NO_FATAL_FAILURE(Type(Own(r(), kogo_podatnika), "52", "90000"));
        ASSERT_NO_FATAL_FAILURE(Type(Own(r(), kogo_malzonka), "52", "60000"));
        ASSERT_NO_FATAL_FAILURE(
            AddAnnexThroughRow(QStringLiteral("PIT-37"), QStringLiteral("PIT/D"), kogo_malzonka));
        TPITFormul* pitd = Shown();
        ASSERT_TRUE(pitd && pitd->Kogo() == kogo_malzonka);
        ASSERT_NO_FATAL_FAILURE(Type(pitd, "10a", "2005"));
        ASSERT_NO_FATAL_FAILURE(Type(pitd, "10b", "100000"));
        ASSERT_NO_FATAL_FAILURE(Type(pitd, "10c", "1234"));
        ASSERT_NO_FATAL_FAILURE(Type(pitd, "15", "1234"));
        ASSERT_EQ(Value(pitd, QStringLiteral("12")), QStringLiteral("1234"));
        ASSERT_EQ(Value(Own(r(), kogo_malzonka), QStringLiteral("137")), QStringLiteral("3452"));
        ASSERT_NO_FATAL_FAILURE(ChangeKind("miRozliczenieMalzonkowRazem", rrMalzonkowRazem));
        for (TPITFormul* f : r()->AllPITFormulList())
            for (const QString& line : FormBoxes(f))
                EXPECT_FALSE(line.contains(QStringLiteral("nie wypełnia się"))) << line.toStdString();
        ASSERT_NO_FATAL_FAILURE(SplitBack(summary));
        TPITFormul* his = Own(r(), kogo_podatnika);
        TPITFormul* hers = Own(r(), kogo_malzonka);
        ASSERT_TRUE(his && hers);
        std::vector<TPITFormul*> pitds;
        for (TPITFormul* f : r()->AllPITFormulList())
            if (f->FormulName().Caption == QStringLiteral("PIT/D")) pitds.push_back(f);
        ASSERT_EQ(pitds.size(), 1u);
        EXPECT_EQ(pitds.front()->Kogo(), kogo_malzonka);
        EXPECT_EQ(pitds.front()->OwnerFormul(), hers);
        EXPECT_EQ(Value(pitds.front(), QStringLiteral("15")), QStringLiteral("1234"));
        EXPECT_EQ(Value(his, QStringLiteral("137")), QStringLiteral("7200"));
        EXPECT_EQ(Value(hers, QStringLiteral("137")), QStringLiteral("3452"));
        r()->ResetModified();
        FreeWindows();
        TCore::Finalize();
    }
}

// The joint PIT-37's PIT/D with interest 1 234, typed through the window, split by the summary's kind or by
// the menu: the PIT/D stands under his own return, whose box 126 takes its amount and says so; her return,
// which names his PIT/D but takes nothing from it (it has no amounts per person), tells of no amount carried
// from one, nor once it names none.
TEST_F(JoinRecordRoads, AfterASplitOnlyTheReturnThePITDReachesTellsOfItsCarriedAmount) {
    const QString carried = QStringLiteral("Przeniesiono kwotę z załącznika PIT/D");
    for (const bool summary : {true, false}) {
        SCOPED_TRACE(summary ? "split by the summary" : "split by the menu");
        ASSERT_NO_FATAL_FAILURE(Open(rrMalzonkowRazem, PIT37));
        ASSERT_NO_FATAL_FAILURE(Type(Own(r(), kogo_podatnika), "52", "90000"));
        ASSERT_NO_FATAL_FAILURE(
            AddAnnexThroughRow(QStringLiteral("PIT-37"), QStringLiteral("PIT/D"), kogo_podatnika));
        TPITFormul* pitd = Shown();
        ASSERT_NO_FATAL_FAILURE(Type(pitd, "10a", "2005"));
        ASSERT_NO_FATAL_FAILURE(Type(pitd, "10b", "100000"));
        ASSERT_NO_FATAL_FAILURE(Type(pitd, "10c", "1234"));
        ASSERT_NO_FATAL_FAILURE(SplitBack(summary));
        TPITFormul* his = Own(r(), kogo_podatnika);
        TPITFormul* hers = Own(r(), kogo_malzonka);
        ASSERT_TRUE(his && hers);
        ASSERT_EQ(r()->AllPITFormulList().size(), 3u);
        EXPECT_EQ(Value(his, QStringLiteral("126")), QStringLiteral("1234"));
        EXPECT_TRUE(FormBoxes(his).filter(QStringLiteral("poz. 126 ")).join(u'|').contains(carried));
        for (const QString& line : FormBoxes(hers))
            EXPECT_FALSE(line.contains(carried)) << line.toStdString();
        // Nor once her return stops naming his PIT/D (box 156, "małżonek"): his is still in the set.
        ASSERT_NO_FATAL_FAILURE(Show(hers));
        ASSERT_NO_FATAL_FAILURE(Toggle(Control(QStringLiteral("156_2"))));
        ASSERT_EQ(Value(hers, QStringLiteral("156")), QString());
        r()->Calculate();
        for (const QString& line : FormBoxes(hers))
            EXPECT_FALSE(line.contains(carried)) << line.toStdString();
        r()->ResetModified();
        FreeWindows();
        TCore::Finalize();
    }
}

// One own PIT-37 names the spouse as the holder of its account (box 160a_2) and gives its IBAN, typed through
// the window; the other return names no holder. Split back by the menu after every road of the joint
// settlement, or by the summary, the first own return has its account and its mark again, and the other has
// neither.
void HolderMarkComesBackWithTheAccount(JoinRecordRoads& T, TKogoDanePIT Owner) {
    const TKogoDanePIT other = Owner == kogo_podatnika ? kogo_malzonka : kogo_podatnika;
    const QString iban = QStringLiteral("DE02120300000000202051");
    for (JoinRecordRoads::TRoad road : JoinRecordRoads::cRoads) {
        SCOPED_TRACE(int(road));
        ASSERT_NO_FATAL_FAILURE(T.Open(rrMalzonkowOsobno, PIT37));
        ASSERT_NO_FATAL_FAILURE(T.Type(Own(T.r(), other), "52", other == kogo_podatnika ? "90000" : "60000"));
        ASSERT_NO_FATAL_FAILURE(T.Type(Own(T.r(), Owner), "52", Owner == kogo_podatnika ? "90000" : "60000"));
        ASSERT_NO_FATAL_FAILURE(T.Toggle(T.Control(QStringLiteral("160a_2"), QStringLiteral("160"))));
        ASSERT_NO_FATAL_FAILURE(T.Type(Own(T.r(), Owner), "163.1", "DE02120300000000202051"));
        const QString ticked = Value(Own(T.r(), Owner), QStringLiteral("160a_2"));
        const QString clear = Value(Own(T.r(), other), QStringLiteral("160a_2"));
        ASSERT_NE(ticked, clear);
        ASSERT_EQ(Value(Own(T.r(), other), QStringLiteral("160a_1")), clear);
        ASSERT_EQ(Value(Own(T.r(), Owner), QStringLiteral("163.1")), iban);
        ASSERT_NO_FATAL_FAILURE(T.JoinAndSplitBack(road));
        TPITFormul* owner = Own(T.r(), Owner);
        TPITFormul* spouse = Own(T.r(), other);
        ASSERT_TRUE(owner && spouse);
        EXPECT_EQ(Value(owner, QStringLiteral("160a_2")), ticked);
        EXPECT_EQ(Value(owner, QStringLiteral("163.1")), iban);
        EXPECT_EQ(Value(spouse, QStringLiteral("160a_1")), clear);
        EXPECT_EQ(Value(spouse, QStringLiteral("160a_2")), clear);
        EXPECT_EQ(Value(spouse, QStringLiteral("163.1")), QString());
        T.r()->ResetModified();
        T.FreeWindows();
        TCore::Finalize();
    }
}

// The joint return holds the taxpayer's own mark in that place, so her mark waits in the join's record.
TEST_F(JoinRecordRoads, HerMarkThatHerSpouseHoldsHerAccountComesBackWithHerAccount) {
    HolderMarkComesBackWithTheAccount(*this, kogo_malzonka);
}

// On the joint return his mark stands where hers that she holds an account would, and is not hers.
TEST_F(JoinRecordRoads, HisMarkThatHisSpouseHoldsHisAccountComesBackWithHisAccountAndNotToHer) {
    HolderMarkComesBackWithTheAccount(*this, kogo_podatnika);
}

// A single parent's PIT-37 with a PIT/O of one child for the whole year, the relief left to the program and
// her tick that her income is within the single parent's limit (53c_2), typed through the window. The joint
// return has no such option; back to a single parent by the menu, after the joint settlement is saved and
// opened, or by the summary's kind, her tick is hers again and the tax is the one she had.
TEST_F(JoinRecordRoads, TheSingleParentsIncomeTickComesBackFromAJointReturn) {
    for (TRoad road : {InMemory, FileSavedAndOpened, SummaryRow}) {
        SCOPED_TRACE(int(road));
        ASSERT_NO_FATAL_FAILURE(Open(rrOsobySamotnieWychowujacejDziecko, PIT37));
        ASSERT_NO_FATAL_FAILURE(Type(Own(r(), kogo_podatnika), "52", "90000"));
        ASSERT_NO_FATAL_FAILURE(AddAnnexThroughRow(QStringLiteral("PIT-37"), QStringLiteral("PIT/O")));
        TPITFormul* pito = Shown();
        ASSERT_TRUE(pito);
        ASSERT_NO_FATAL_FAILURE(Type(pito, "E.1.1", "15231512345"));
        ASSERT_NO_FATAL_FAILURE(Type(pito, "E.1.2", "Anna"));
        ASSERT_NO_FATAL_FAILURE(Type(pito, "E.1.3", "Nowak"));
        ASSERT_NO_FATAL_FAILURE(Toggle(Control(QStringLiteral("E.1.5a"), QStringLiteral("E.1.5"))));
        ASSERT_NO_FATAL_FAILURE(Toggle(Control(QStringLiteral("53a_2"), QStringLiteral("53"))));
        ASSERT_NO_FATAL_FAILURE(Toggle(Control(QStringLiteral("53c_2"), QStringLiteral("53"))));
        const QString ticked = Value(pito, QStringLiteral("53c_2"));
        ASSERT_NE(ticked, QString());
        const QString tax = Value(Own(r(), kogo_podatnika), QStringLiteral("137"));
        ASSERT_NO_FATAL_FAILURE(ChangeKind("miRozliczenieMalzonkowRazem", rrMalzonkowRazem));
        if (road == FileSavedAndOpened) ASSERT_NO_FATAL_FAILURE(SaveCloseOpen());
        if (road == SummaryRow) {
            ASSERT_NO_FATAL_FAILURE(SplitBySummary(rrOsobySamotnieWychowujacejDziecko));
        } else {
            ASSERT_NO_FATAL_FAILURE(ChangeKind("miRozliczenieOsobySamotnieWychowujacejDziecko",
                                               rrOsobySamotnieWychowujacejDziecko));
        }
        r()->Calculate();
        TPITFormul* back = nullptr;
        for (TPITFormul* f : r()->AllPITFormulList())
            if (f->FormulName().Caption == QLatin1String("PIT/O")) back = f;
        ASSERT_TRUE(back);
        EXPECT_EQ(Value(back, QStringLiteral("53c_2")), ticked);
        EXPECT_EQ(Value(Own(r(), kogo_podatnika), QStringLiteral("137")), tax);
        r()->ResetModified();
        FreeWindows();
        TCore::Finalize();
    }
}

} // namespace test_fresh_join_record_roads
