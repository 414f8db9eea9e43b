// The comparison's work without a window: kinds computed on private copies, on the long-lived workers,
// with their cancellation and their failures.

#include "summary_comparison_fixture.h"

#include "summary/summary_converter.h"

#include "base/exception.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <gtest/gtest.h>

#include <barrier>
#include <cstring>
#include <map>
#include <new>

namespace test_summary_comparison_worker {

using namespace summary_comparison_fixture;

namespace {

// The workers deliver through the event loop; the windows' tests of the folder bring their own application.
void EnsureApp() {
    // Qt allows one application object per process, so an instance made by another test is kept
    // and nothing is built here.
    if (QCoreApplication::instance()) return;
    // QCoreApplication keeps references to argc and argv instead of copying them, so the count,
    // the name and the array are static and live as long as the object, which stays until the
    // process ends.
    static int argc = 1;
    static char name[] = "test";
    static char* argv[] = {name, nullptr};
    new QCoreApplication(argc, argv);
}

// Members are destroyed in reverse order: the settlement goes first, then the window whose address
// it was built with, then the module that window points to. Keep this order when adding members.
struct ComparisonWorker : ::testing::Test {
    TYearModule Module;
    TWindowCore Window;
    std::unique_ptr<TRozliczenie_2022> Settlement;
    // Runs once, before the first test of this fixture. The plain TEST cases of the file do not
    // pass through it, so they have neither the application nor the registered year from here.
    static void SetUpTestSuite() {
        EnsureApp();
        RegisterYear();
    }
    void SetUp() override {
        // The window gets its module before a settlement is built on it.
        Window.Module = &Module;
        Settlement = JointSettlement(&Window);
    }
    // Takes a fresh snapshot on each call: a new core copied from the window and the settlement's
    // text at that moment. The hash is made from that same text and the kind is read from the same
    // settlement, so the fields agree. A test that replaces Settlement must do so before calling
    // this.
    TPodsumowanieConvertInput Input() {
        TPodsumowanieConvertInput in;
        // The factory builds the copy on the core it is handed, not on the fixture's window, so a
        // worker thread does not reach into the window through it.
        in.RozliczenieClass = [](IRozliczenieCore* C, const QString& X) -> std::unique_ptr<TRozliczenie> {
            return TRozliczenie_2022::Recreate(C, X);
        };
        in.Core = std::make_shared<TPodsumowanieConverterCore>(Window);
        in.CurrentXML = Settlement->GetXML();
        in.Hash = RozliczenieXMLHash(in.CurrentXML);
        in.CurrentRodzajRozliczenia = Settlement->RodzajRozliczenia();
        return in;
    }
    // The total as its raw integer in text, or "-" when the report has none that can be read. A
    // number always has a digit, so "-" cannot be mistaken for a total.
    static QString Suma(const TConvertKindResult& R) {
        Currency s;
        return ReadRaportSuma(R.RaportXML, s) ? QString::number(s.Raw) : QStringLiteral("-");
    }
    // Runs the event loop until the comparison ends (or the time runs out).
    static bool WaitFor(const bool& Done, int Ms = 20000) {
        // Done is a plain bool because the callback that sets it runs inside processEvents, on
        // this same thread. The caller's variable is taken by reference and read again on each
        // turn; a timeout returns it still false, which the callers assert on.
        QElapsedTimer t;
        t.start();
        while (!Done && t.elapsed() < Ms)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return Done;
    }
};

// A settlement whose report a test decides.
class TRaportRozliczenie : public TRozliczenie_2022 {
public:
    // Built as rrPodatnika, the kind its test also gives as the current one, so the fixed report
    // is asked for without a conversion in between.
    TRaportRozliczenie(IRozliczenieCore* C, QString Raport)
        : TRozliczenie_2022(C, rrPodatnika), FRaport(std::move(Raport)) {}
    QString GetPodsumowanieRaport() override { return FRaport; }

private:
    QString FRaport;
};

} // namespace

// The copy's core takes the window's default organisation (a window with one set crashed the program here).
TEST(ComparisonCore, TakesTheWindowsDefaultOrganisation) {
    struct TWithOPP : TWindowCore {
        // Three different texts, so a core that swapped two of the fields would be noticed.
        bool GetDefaultOPPRecord(QString& KRS, QString& Nazwa, QString& Cel) override {
            KRS = QStringLiteral("0000012345");
            Nazwa = QStringLiteral("Fundacja Pomocy");
            Cel = QStringLiteral("na leczenie");
            return true;
        }
    } window;
    TPodsumowanieConverterCore core(window);
    QString krs, nazwa, cel;
    ASSERT_TRUE(core.GetDefaultOPPRecord(krs, nazwa, cel));
    EXPECT_EQ(krs, QStringLiteral("0000012345"));
    EXPECT_EQ(nazwa, QStringLiteral("Fundacja Pomocy"));
    EXPECT_EQ(cel, QStringLiteral("na leczenie"));
}

TEST_F(ComparisonWorker, TwoKindsAtOnceOnTwoThreadsEqualOneAfterTheOther) {
    // One input serves all the calls below, also the two that run at the same time, so the
    // conversion may only read it.
    const TPodsumowanieConvertInput in = Input();
    const std::atomic<bool> run{false};
    std::map<int, TConvertKindResult> serial;
    // The kinds are consecutive values from 1 to 4, which is what lets an int loop cover them; the
    // joint kind is 3 and the separate one 4.
    for (int k = rrPodatnika; k <= rrMalzonkowOsobno; ++k)
        serial[k] = PodsumowanieConvertKind(in, TDataTransfer_RodzajRozliczenia(k), run);
    // Kind 3 is the settlement's own: reported without a conversion; the other kinds are converted.
    EXPECT_EQ(serial[rrMalzonkowRazem].ConvertedXML, in.CurrentXML);
    for (int k = rrPodatnika; k <= rrMalzonkowOsobno; ++k) {
        SCOPED_TRACE(k);
        EXPECT_TRUE(serial[k].Computed) << serial[k].Error.toStdString();
        EXPECT_FALSE(serial[k].Failed);
        EXPECT_NE(Suma(serial[k]), QStringLiteral("-"));
        EXPECT_TRUE(serial[k].RaportMessage.isEmpty()) << "no statement, no warning";
    }
    // The two kinds run in parallel below must have different totals, otherwise results mixed up
    // between the threads could still compare equal.
    EXPECT_NE(Suma(serial[rrMalzonkowRazem]), Suma(serial[rrMalzonkowOsobno]));

    TConvertKindResult together[2];
    // Holds each thread until both have arrived. Without it the first conversion could finish
    // before the second thread has even started, and nothing would be tested in parallel.
    std::barrier start(2);
    const auto one = [&](int Slot, TDataTransfer_RodzajRozliczenia Kind) {
        start.arrive_and_wait();
        // Each thread writes only its own slot, so no lock is needed; the joins below make both
        // slots visible before they are read.
        together[Slot] = PodsumowanieConvertKind(in, Kind, run);
    };
    std::thread a(one, 0, rrMalzonkowRazem), b(one, 1, rrMalzonkowOsobno);
    a.join();
    b.join();
    EXPECT_EQ(together[0].RaportXML, serial[rrMalzonkowRazem].RaportXML);
    EXPECT_EQ(together[1].RaportXML, serial[rrMalzonkowOsobno].RaportXML);
    EXPECT_EQ(together[1].ConvertedXML, serial[rrMalzonkowOsobno].ConvertedXML);
}

TEST_F(ComparisonWorker, ARunOnTheWorkersReportsEveryKindAndLeavesTheWindowsSettlementAsItWas) {
    const QString before = Settlement->GetXML();
    // Text, undo history and modified flag are noted before the run, because a conversion done on
    // the window's own settlement instead of a copy would show in at least one of them.
    const int undo = Settlement->UndoRedoStates().Count(), undoIndex = Settlement->UndoRedoIndex();
    const bool modified = Settlement->Modified();
    TPodsumowanieWorkers workers(2);
    ASSERT_EQ(workers.Count(), 2);

    std::vector<TPodsumowanieConverterThread::TKind> kinds;
    // Each entry holds the kind, its row index and whether the row is enabled. Kinds 1 to 4 get
    // indices 0 to 3, and kind 2 at index 1 is the one switched off.
    for (int k = rrPodatnika; k <= rrMalzonkowOsobno; ++k)
        kinds.push_back({TDataTransfer_RodzajRozliczenia(k), k - 1, k != rrOsobySamotnieWychowujacejDziecko});
    std::map<int, TConvertKindResult> got;
    std::vector<Qt::HANDLE> threads;
    bool done = false;
    TPodsumowanieConvertInput in = Input();
    // The factory is called on the worker threads, possibly two at once, so the counter is atomic.
    // Three kinds are enabled: the joint one makes a copy and passes it on to one of the two
    // converting kinds, the other makes its own, which gives 2.
    std::atomic<int> copies{0};
    in.RozliczenieClass = [&copies](IRozliczenieCore* C, const QString& X) -> std::unique_ptr<TRozliczenie> {
        ++copies;
        return TRozliczenie_2022::Recreate(C, X);
    };
    auto run = TPodsumowanieConverterThread::Create(
        in, kinds,
        [&](TPodsumowanieConverterThread&, const TConvertKindResult& R,
            const TPodsumowanieConverterThread::TKind& K) {
            // These containers have no lock: the step callback is expected on the thread that runs
            // the event loop, and the recorded ids are checked for that afterwards.
            threads.push_back(QThread::currentThreadId());
            got[K.Index] = R;
        },
        [&](TPodsumowanieConverterThread&) { done = true; });
    run->Start(workers);
    ASSERT_TRUE(WaitFor(done));

    // Results are keyed by row index and not by arrival, since two workers may finish in any
    // order. Four entries mean that indices 0 to 3 were all reported.
    ASSERT_EQ(got.size(), 4u);
    for (Qt::HANDLE t : threads)
        EXPECT_EQ(t, QThread::currentThreadId()) << "steps come on the UI thread";
    // The disabled row's kind is listed, reported, but not computed.
    EXPECT_FALSE(got[1].Computed);
    // A disabled row is neither computed nor failed; its empty report goes with that third state.
    EXPECT_FALSE(got[1].Failed);
    EXPECT_TRUE(got[1].RaportXML.isEmpty());
    for (int i : {0, 2, 3})
        EXPECT_TRUE(got[i].Computed) << i;
    EXPECT_EQ(got[3].RodzajRozliczenia, rrMalzonkowOsobno);
    // The current kind's copy goes on to a kind that converts it, and gives what a copy of its own gives.
    EXPECT_EQ(copies.load(), 2);
    const std::atomic<bool> running{false};
    for (int i : {0, 2, 3}) {
        SCOPED_TRACE(i);
        // The reference result comes from a new input with a core and copy of its own, so a copy
        // reused between kinds must leave no trace in the report, the converted text or the
        // message.
        const TConvertKindResult alone = PodsumowanieConvertKind(Input(), got[i].RodzajRozliczenia, running);
        EXPECT_EQ(got[i].RaportXML, alone.RaportXML);
        EXPECT_EQ(got[i].ConvertedXML, alone.ConvertedXML);
        EXPECT_EQ(got[i].RaportMessage, alone.RaportMessage);
    }

    EXPECT_EQ(Settlement->GetXML(), before);
    EXPECT_EQ(Settlement->UndoRedoStates().Count(), undo);
    EXPECT_EQ(Settlement->UndoRedoIndex(), undoIndex);
    EXPECT_EQ(Settlement->Modified(), modified);
    EXPECT_EQ(Settlement->RodzajRozliczenia(), rrMalzonkowRazem);
}

TEST_F(ComparisonWorker, AStoppedRunReportsItsKindsCancelledAndStillEnds) {
    TPodsumowanieWorkers workers(1);
    // The stop comes while the first kind's copy is made: nothing after it is computed.
    auto in = Input();
    // Declared before the factory, which captures it by reference, and filled by Create further
    // down. The factory is called only after Start, when the pointer is already set.
    std::shared_ptr<TPodsumowanieConverterThread> run;
    in.RozliczenieClass = [&](IRozliczenieCore* C, const QString& X) -> std::unique_ptr<TRozliczenie> {
        // Cancels from the worker thread and then still returns a real copy, so it is the
        // computation that has to notice the stop after the copying step.
        run->Cancel();
        return TRozliczenie_2022::Recreate(C, X);
    };
    // Neither kind is the settlement's own joint one, so both would need a conversion. With a
    // single worker they cannot run side by side.
    std::vector<TPodsumowanieConverterThread::TKind> kinds = {{rrMalzonkowOsobno, 0, true},
                                                              {rrPodatnika, 1, true}};
    int steps = 0, cancelled = 0;
    bool done = false;
    run = TPodsumowanieConverterThread::Create(
        in, kinds,
        [&](TPodsumowanieConverterThread&, const TConvertKindResult& R,
            const TPodsumowanieConverterThread::TKind&) {
            ++steps;
            // A cancelled kind still takes its step, but without a computed flag or a report. Both
            // counters must reach 2: one kind stopped halfway and one not yet begun.
            if (R.Cancelled && !R.Computed && R.RaportXML.isEmpty()) ++cancelled;
        },
        [&](TPodsumowanieConverterThread&) { done = true; });
    run->Start(workers);
    ASSERT_TRUE(WaitFor(done));
    EXPECT_EQ(steps, 2);
    EXPECT_EQ(cancelled, 2);

    // Without kinds the end still comes, from the event loop.
    done = false;
    // The step callback is empty too, as there is no kind to call it for. Done must still be false
    // right after Start: the end is not called from within Start but arrives when WaitFor handles
    // events.
    auto empty = TPodsumowanieConverterThread::Create(Input(), {}, {},
                                                      [&](TPodsumowanieConverterThread&) { done = true; });
    empty->Start(workers);
    EXPECT_FALSE(done);
    EXPECT_TRUE(WaitFor(done));
}

TEST_F(ComparisonWorker, AKindWithoutAReadableTotalOrWithAnErrorFailsInsteadOfShowingZero) {
    struct TCase {
        const char* Name;
        QString Raport;
        bool Throws;
        QString Error;
    };
    // The first three rows yield a report without a usable total: attribute absent, attribute not
    // a number, no text at all. They share one error text, while the last row throws and must keep
    // the exception's own text.
    const TCase cases[] = {
        {"no total", QStringLiteral("<RAPORT NAME=\"x\"/>"), false,
         QStringLiteral("Zestawienie nie zawiera łącznej kwoty.")},
        {"not an amount", QStringLiteral("<RAPORT NAME=\"x\" SUMA=\"abc\"/>"), false,
         QStringLiteral("Zestawienie nie zawiera łącznej kwoty.")},
        {"blank report", QString(), false, QStringLiteral("Zestawienie nie zawiera łącznej kwoty.")},
        {"an error", QString(), true, QStringLiteral("Błąd odczytu")},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TPodsumowanieConvertInput in = Input();
        // Overrides the joint kind from Input with the kind asked for below, so the report comes
        // straight from the factory's object.
        in.CurrentRodzajRozliczenia = rrPodatnika;
        in.RozliczenieClass = [&c](IRozliczenieCore* C, const QString&) -> std::unique_ptr<TRozliczenie> {
            // Thrown while the copy is being made, before there is a settlement to ask. It must
            // come back as a failed result and not leave the call, or on a worker thread nobody
            // would catch it.
            if (c.Throws) throw ERycoError(QStringLiteral("Błąd odczytu"));
            return std::make_unique<TRaportRozliczenie>(C, c.Raport);
        };
        const std::atomic<bool> run{false};
        const TConvertKindResult r = PodsumowanieConvertKind(in, rrPodatnika, run);
        EXPECT_TRUE(r.Failed);
        EXPECT_FALSE(r.Computed);
        EXPECT_EQ(r.Error, c.Error);
        // The message is a fixed sentence, a line break and the error, so the reason for the
        // failure reaches the user where warnings normally stand, while the report itself stays
        // empty.
        EXPECT_EQ(r.RaportMessage,
                  QStringLiteral("Nie udało się obliczyć kwoty dla tego sposobu rozliczenia.\r\n") + c.Error);
        EXPECT_TRUE(r.RaportXML.isEmpty());
    }
}

TEST(ComparisonReport, TheTotalReadsInTheFixedFormatOrNotAtAll) {
    struct TCase {
        QString Raport;
        bool Ok;
        int64_t Raw;
    };
    // The decimal separator is a comma and Raw counts ten-thousandths: "-69,5" gives -695000 and
    // "1234,56" gives 12345600. A real zero reads as true with 0, so only the returned flag tells
    // it from a failure. The last row is a tag that is never closed.
    const TCase cases[] = {
        {QStringLiteral("<RAPORT SUMA=\"-69,5\"/>"), true, -695000},
        {QStringLiteral("<RAPORT SUMA=\"1234,56\"><MESSAGES/></RAPORT>"), true, 12345600},
        {QStringLiteral("<RAPORT SUMA=\"0\"/>"), true, 0},
        {QStringLiteral("<RAPORT SUMA=\"abc\"/>"), false, 0},
        {QStringLiteral("<RAPORT NAME=\"x\"/>"), false, 0},
        {QStringLiteral("   "), false, 0},
        {QStringLiteral("<RAPORT SUMA=\"1\""), false, 0},
    };
    for (const TCase& c : cases) {
        // Starts from a value other than zero, so the failing rows also prove that the output is
        // reset to 0 and does not keep what the caller had in it.
        Currency s = Currency::FromInt(7);
        EXPECT_EQ(ReadRaportSuma(c.Raport, s), c.Ok) << c.Raport.toStdString();
        EXPECT_EQ(s.Raw, c.Raw) << c.Raport.toStdString();
    }
    // A record counts as empty while its message is only white space; a report text alone is
    // enough to make it non-empty.
    TConvertCacheRecord r;
    EXPECT_TRUE(r.IsEmpty());
    r.RaportMessage = QStringLiteral(" \r\n");
    EXPECT_TRUE(r.IsEmpty());
    r.RaportXML = QStringLiteral("<RAPORT/>");
    EXPECT_FALSE(r.IsEmpty());
    EXPECT_NE(RozliczenieXMLHash(QStringLiteral("a")), RozliczenieXMLHash(QStringLiteral("b")));
}

// The comparison's hash is the checksum the settlement writes on its root; a text without one (or with one
// only deeper down, or of the wrong shape) is hashed whole.
TEST_F(ComparisonWorker, TheHashFollowsTheSettlementsStateAndReadsOnlyTheRootsChecksum) {
    const QString first = Settlement->GetXML();
    // Two texts taken from an unchanged settlement must hash alike, or an unchanged document would
    // look like a new one.
    EXPECT_EQ(RozliczenieXMLHash(first), RozliczenieXMLHash(Settlement->GetXML()));
    TIntfPtr<IDataTransferString> nazwisko =
        Settlement->CustomDataTransferSet()->GetPodatnik(kogo_podatnika)->GetNazwisko();
    nazwisko->SetAsString(QStringLiteral("Kowalska"));
    const QString changed = Settlement->GetXML();
    ASSERT_NE(changed, first);
    EXPECT_NE(RozliczenieXMLHash(changed), RozliczenieXMLHash(first));
    // Puts the first surname back. The hash must return to its first value too, so it depends on
    // the content and not on how many edits led there.
    nazwisko->SetAsString(QStringLiteral("Nowak"));
    EXPECT_EQ(RozliczenieXMLHash(Settlement->GetXML()), RozliczenieXMLHash(first));

    // The accepted shape is 32 upper-case hexadecimal digits; the rows with four digits and with
    // lower-case letters do not qualify.
    const QString crc = QStringLiteral("0123456789ABCDEF0123456789ABCDEF");
    struct TCase {
        QString A, B;
        bool Same;
    };
    // Where A and B differ only in the body, 1 against 2, Same is true when the root's checksum
    // stands for the text and false when the whole text is hashed. A longer root name starting
    // with the same letters does not count, an XML declaration before the root is skipped, and a
    // ">" inside a quoted attribute does not end the tag. The empty text and the single blank must
    // also differ.
    const TCase cases[] = {
        {QStringLiteral("<ROZLICZENIE VERSION=\"0.4\"><A CRC=\"%1\"/>1</ROZLICZENIE>").arg(crc),
         QStringLiteral("<ROZLICZENIE VERSION=\"0.4\"><A CRC=\"%1\"/>2</ROZLICZENIE>").arg(crc), false},
        {QStringLiteral("<ROZLICZENIEX CRC=\"%1\">1</ROZLICZENIEX>").arg(crc),
         QStringLiteral("<ROZLICZENIEX CRC=\"%1\">2</ROZLICZENIEX>").arg(crc), false},
        {QStringLiteral("<ROZLICZENIE CRC=\"0123\">1</ROZLICZENIE>"),
         QStringLiteral("<ROZLICZENIE CRC=\"0123\">2</ROZLICZENIE>"), false},
        {QStringLiteral("<ROZLICZENIE CRC=\"%1\">1</ROZLICZENIE>").arg(crc.toLower()),
         QStringLiteral("<ROZLICZENIE CRC=\"%1\">2</ROZLICZENIE>").arg(crc.toLower()), false},
        {QStringLiteral("<?xml version=\"1.0\"?><ROZLICZENIE CRC=\"%1\">1</ROZLICZENIE>").arg(crc),
         QStringLiteral("<?xml version=\"1.0\"?><ROZLICZENIE CRC=\"%1\">2</ROZLICZENIE>").arg(crc), true},
        {QStringLiteral("<ROZLICZENIE OPIS=\"a>b\" CRC=\"%1\">1</ROZLICZENIE>").arg(crc),
         QStringLiteral("<ROZLICZENIE OPIS=\"a>b\" CRC=\"%1\">2</ROZLICZENIE>").arg(crc), true},
        {QStringLiteral("<ROZLICZENIE CRC=\"%1\"/>").arg(crc), QStringLiteral("<ROZLICZENIE/>"), false},
        {QString(), QStringLiteral(" "), false},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(RozliczenieXMLHash(c.A) == RozliczenieXMLHash(c.B), c.Same) << c.A.toStdString();
}

// A change of kind leaves the settlement calculated to the end with the summary's messages on, as the
// window's setting asks: switching the messages off and on (which recalculates the whole set) changes
// neither the document nor the report with its messages.
TEST_F(ComparisonWorker, AConvertedSettlementIsCalculatedToTheEndWithTheSummarysMessages) {
    struct TWithMessages : TWindowCore {
        bool KomunikatyPodsumowanie() const override { return true; }
    } window;
    window.Module = &Module;
    const QString joint = Settlement->GetXML();
    // Changes the settlement it is given, so the texts to compare against must be taken before the
    // call. Off and then on forces the recalculation, and Calculate finishes it before either text
    // is read.
    const auto recalculated = [](TRozliczenie_2022& R, const QString& What) {
        IDataTransferSet* set = R.CustomDataTransferSet();
        set->SetKomunikatyNaZakladcePodsumowaniaAktywne(false);
        set->SetKomunikatyNaZakladcePodsumowaniaAktywne(true);
        R.Calculate();
        return What == QLatin1String("xml") ? R.GetXML() : R.GetPodsumowanieRaport();
    };
    QString separate;
    // The order matters: the third step starts from the separate settlement, whose text the first
    // step writes. The table holds pointers, so that text is read when its step begins and not
    // when the table is built.
    const std::pair<const QString*, TDataTransfer_RodzajRozliczenia> steps[] = {
        {&joint, rrMalzonkowOsobno}, {&joint, rrPodatnika}, {&separate, rrMalzonkowRazem}};
    for (auto [from, to] : steps) {
        SCOPED_TRACE(int(to));
        std::unique_ptr<TRozliczenie_2022> r = TRozliczenie_2022::Recreate(&window, *from);
        // A precondition: the setting must have come from the window to the new copy, otherwise
        // the comparison below would run without messages and prove nothing about them.
        ASSERT_TRUE(r->CustomDataTransferSet()->GetKomunikatyNaZakladcePodsumowaniaAktywne());
        r->ConvertRodzajRozliczenia(to);
        ASSERT_EQ(r->RodzajRozliczenia(), to);
        EXPECT_TRUE(r->CustomDataTransferSet()->GetKomunikatyNaZakladcePodsumowaniaAktywne());
        const QString xml = r->GetXML(), raport = r->GetPodsumowanieRaport();
        if (to == rrMalzonkowOsobno) separate = xml;
        EXPECT_EQ(recalculated(*r, QStringLiteral("xml")), xml);
        EXPECT_EQ(recalculated(*r, QStringLiteral("raport")), raport);
    }
}

TEST_F(ComparisonWorker, FreeingTheWorkersDropsWorkNotBegunAndWaitsForTheRest) {
    // Declared outside the block so that it outlives the workers; a job still running while they
    // are destroyed increments it.
    std::atomic<int> ran{0};
    {
        TPodsumowanieWorkers workers(1);
        // Twenty jobs of 20 ms need about 400 ms on the one worker, but the block ends after about
        // 30 ms. By then the first job has normally begun and most are still queued.
        for (int i = 0; i < 20; ++i)
            workers.Post([&ran] {
                QThread::msleep(20);
                ++ran;
            });
        QThread::msleep(30);
    }
    // The bounds are loose because the exact count depends on the scheduler. At least one job ran,
    // and fewer than 20 shows that the queue was dropped and not worked off.
    EXPECT_GE(ran.load(), 1);
    EXPECT_LT(ran.load(), 20);
}

TEST_F(ComparisonWorker, AReturnOnTheScaleBesideAStatementOfTheOtherSpouseWarnsThatTheKindsCannotBeWeighed) {
    // A separate settlement with PIT-37 for the taxpayer and PIT-OP for the spouse. It replaces
    // the fixture's joint one before Input is called, so its kind becomes the current one.
    auto r = std::make_unique<TRozliczenie_2022>(&Window, rrMalzonkowOsobno);
    ASSERT_TRUE(Collection(*r, PIT37)->AddExternal(kogo_podatnika));
    ASSERT_TRUE(Collection(*r, PITOP)->AddExternal(kogo_malzonka));
    Settlement = std::move(r);
    const std::atomic<bool> run{false};
    // The settlement's own kind, reported as it stands; the joint kind further down has to be
    // converted from it and carries a different warning. In both the warning comes beside a
    // computed result, not in place of it.
    const TConvertKindResult separate = PodsumowanieConvertKind(Input(), rrMalzonkowOsobno, run);
    ASSERT_TRUE(separate.Computed) << separate.Error.toStdString();
    EXPECT_EQ(separate.RaportMessage,
              QStringLiteral("Uwaga: jeśli jedna z osób ma PIT-37/PIT-36 a druga z osób ma PIT-OP to "
                             "nie jest możliwe wykonanie optymalnej kalkulacji."));
    const TConvertKindResult joint = PodsumowanieConvertKind(Input(), rrMalzonkowRazem, run);
    ASSERT_TRUE(joint.Computed) << joint.Error.toStdString();
    EXPECT_EQ(joint.RaportMessage,
              QStringLiteral("Uwaga: jeśli jedna z osób ma PIT-OP i utworzono wspólny PIT-37/PIT-36 "
                             "to nie jest możliwe wykonanie optymalnej kalkulacji."));
}

// The copy of the window's settings the workers read keeps the default organisation the window had; the three
// texts of the organisation are members of the copy that must exist before the answer is written into them.
TEST(ComparisonCore, TheCopyOfTheWindowKeepsItsDefaultOrganisation) {
    struct TOrganisationWindow : TWindowCore {
        // Lets one window answer both ways; with false it returns before touching the three
        // arguments.
        bool Has = true;
        bool GetDefaultOPPRecord(QString& KRS, QString& Nazwa, QString& Cel) override {
            if (!Has) return false;
            KRS = QStringLiteral("0000012345");
            Nazwa = QStringLiteral("Fundacja Pomocy");
            Cel = QStringLiteral("leczenie dzieci");
            return true;
        }
    };
    TYearModule module;
    TOrganisationWindow window;
    window.Module = &module;
    for (bool has : {true, false, true}) {
        window.Has = has;
        // Filled with other bytes first, so texts used before they exist do not read as empty by chance.
        alignas(TPodsumowanieConverterCore) unsigned char place[sizeof(TPodsumowanieConverterCore)];
        std::memset(place, 0x5a, sizeof place);
        // Runs the constructor on the prepared bytes. A normal local object could land on zeroed
        // memory and hide a text written before its constructor.
        auto* core = new (place) TPodsumowanieConverterCore(window);
        // The dash shows whether a negative answer leaves the caller's text alone: with false it
        // must still be there afterwards.
        QString krs = QStringLiteral("-"), nazwa, cel;
        EXPECT_EQ(core->GetDefaultOPPRecord(krs, nazwa, cel), has);
        EXPECT_EQ(krs, has ? QStringLiteral("0000012345") : QStringLiteral("-"));
        EXPECT_EQ(nazwa, has ? QStringLiteral("Fundacja Pomocy") : QString());
        EXPECT_EQ(cel, has ? QStringLiteral("leczenie dzieci") : QString());
        // An object made with placement new is not destroyed by itself; this call releases what
        // its members hold before the buffer is filled again on the next turn.
        core->~TPodsumowanieConverterCore();
    }
}

} // namespace test_summary_comparison_worker
