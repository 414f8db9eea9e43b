/*
 * Checks a settlement's undo history, loading count, modified flag, amount lists, old form symbols
 * and time stamps without any real forms. TTextRozliczenie reduces the settlement to one XML
 * string and counts the hooks its base class calls. Edit puts in a new text and then saves a
 * state; Undo and Redo go back and forth over the saved states, and the tests read the restored
 * text, the index and the counters. The core is declared before the settlement that holds it, so
 * it is destroyed after it.
 */
#include "settlement/rozliczenie.h"

#include "fake_core.h"

#include "base/exception.h"

#include <gtest/gtest.h>

namespace {

// A settlement whose whole state is its XML text.
class TTextRozliczenie : public TRozliczenie {
public:
    // GetXML returns this text and SetXML replaces it, so a test can also write it directly to
    // change the settlement without saving an undo state.
    QString Text;
    // Answer of GetLoadingData, set by hand. It is separate from the count that SetLoadingData
    // keeps.
    bool Loading = false;
    bool FailXML = false;
    int Rebuilds = 0, Empties = 0, LoadingCalls = 0, LoadingEnds = 0;
    TDataTransfer_RodzajRozliczenia RebuiltKind = rrUndefined;

    explicit TTextRozliczenie(IRozliczenieCore* core, const QString& text = QString())
        : TRozliczenie(core, rrPodatnika), Text(text) {
        // Called from this constructor's body, where virtual calls already reach the overrides
        // below and Text is set; during the base constructor neither would hold.
        Initialize(rrPodatnika, nullptr);
    }
    QString GetXML() override {
        if (FailXML) throw ERycoError(QStringLiteral("x"));
        return Text;
    }
    void SetXML(const QString& v) override {
        Text = v;
        // The marker is 19 characters long, so the one character after it is the kind:
        // RODZAJROZLICZENIA="4" gives 4. Every text passed in needs this attribute with a
        // one-digit kind.
        SetRodzaj(TDataTransfer_RodzajRozliczenia(
            v.mid(v.indexOf(QLatin1String("RODZAJROZLICZENIA=\"")) + 19, 1).toInt()));
    }
    bool GetLoadingData() override { return Loading; }
    bool Undo(const TNotifyEvent& e) override { return StepUndoRedo(-1, e); }
    bool Redo(const TNotifyEvent& e) override { return StepUndoRedo(+1, e); }
    // One user edit: the text changes first, then the state is saved, so the newest state equals
    // the current text. N tells the states apart, and recreate becomes the mark of the saved
    // state.
    void Edit(int kind, int n, bool recreate = false) {
        SetXML(QStringLiteral("<ROZLICZENIE RODZAJROZLICZENIA=\"%1\" N=\"%2\"/>").arg(kind).arg(n));
        SaveUndoRedoState(recreate, QString());
    }

protected:
    void DoSetLoadingData(bool v) override { v ? ++LoadingCalls : ++LoadingEnds; }
    void DeepEmpty() override { ++Empties; }
    // Only notes that a rebuild was asked for and with which kind; nothing is built.
    void RecreateDataTransferSet(TDataTransfer_RodzajRozliczenia k) override {
        ++Rebuilds;
        RebuiltKind = k;
    }
};

} // namespace

TEST(UndoRedo, LimitAndIndex) {
    TFakeRozliczenieCore core;
    TTextRozliczenie r(&core);
    EXPECT_EQ(r.UndoRedoIndex(), -1);
    EXPECT_FALSE(r.Undo({}));
    for (int i = 1; i <= 21; ++i)
        r.Edit(1, i);
    // Twenty-one edits against a limit of twenty: N=1 is dropped, and indexes 0 to 19 hold N=2 to
    // N=21.
    EXPECT_EQ(r.UndoRedoStates().Count(), 20);
    EXPECT_EQ(r.UndoRedoIndex(), 19);
    EXPECT_TRUE(r.UndoRedoStates().Items(0)->XML().contains(QStringLiteral("N=\"2\"")));
    EXPECT_FALSE(r.Redo({}));
    EXPECT_FALSE(r.CanRedo());
    // Saving after an undo cuts the redo tail.
    ASSERT_TRUE(r.Undo({}));
    ASSERT_TRUE(r.Undo({}));
    // Two undos move the index from 19 to 17, where N=19 is stored.
    EXPECT_TRUE(r.Text.contains(QStringLiteral("N=\"19\"")));
    EXPECT_EQ(r.Empties, 2);
    EXPECT_EQ(r.Rebuilds, 0);
    r.Edit(1, 99);
    // States 0 to 17 stay, N=20 and N=21 are cut, and N=99 takes index 18, so the count is 19.
    EXPECT_EQ(r.UndoRedoIndex(), 18);
    EXPECT_FALSE(r.CanRedo());
    // While loading nothing is saved.
    r.Loading = true;
    r.Edit(1, 100);
    EXPECT_EQ(r.UndoRedoStates().Count(), 19);
}

TEST(UndoRedo, RecreateMarkDecidesBothWays) {
    TFakeRozliczenieCore core;
    TTextRozliczenie r(&core);
    int needRecreate = 0;
    const auto onNeed = [&](TRozliczenie*) { ++needRecreate; };
    r.Edit(1, 1);
    r.Edit(1, 2, true);
    ASSERT_TRUE(r.Undo(onNeed)); // leaves the marked state
    EXPECT_EQ(r.Rebuilds, 1);
    EXPECT_EQ(needRecreate, 1);
    ASSERT_TRUE(r.Redo(onNeed)); // enters it again
    EXPECT_EQ(r.Rebuilds, 2);
    r.Edit(4, 3);
    // Neither of these two states carries the mark, except the one being returned to; the step
    // also changes the kind, and the rebuild gets the kind of the restored state, not of the one
    // left.
    ASSERT_TRUE(r.Undo(onNeed)); // kind 4 back to kind 1
    EXPECT_EQ(r.Rebuilds, 3);
    EXPECT_EQ(r.RebuiltKind, rrPodatnika);
    EXPECT_FALSE(r.InUndoRedoState());
}

TEST(UndoRedo, HistoryCarriedToAnotherSettlement) {
    TFakeRozliczenieCore core;
    TTextRozliczenie a(&core), b(&core);
    a.Edit(1, 1);
    a.Edit(1, 2);
    a.SetModifiedXML(QStringLiteral("ref"));
    a.SaveModifiedAndRedoUndo();
    // The two settlements share nothing but the core, so the history travels through it, and the
    // save must come before the load.
    b.LoadModifiedAndRedoUndo();
    EXPECT_EQ(b.UndoRedoIndex(), 1);
    EXPECT_EQ(b.ModifiedXML(), QStringLiteral("ref"));
    ASSERT_EQ(b.UndoRedoStates().Count(), 2);
    EXPECT_EQ(b.UndoRedoStates().Items(1)->XML(), a.UndoRedoStates().Items(1)->XML());
}

TEST(Rozliczenie, LoadingCountAndModified) {
    TFakeRozliczenieCore core;
    TTextRozliczenie r(&core, QStringLiteral("a"));
    r.SetLoadingData(false);
    // An end without a start leaves the count at 0 instead of -1, yet still runs the end hook.
    EXPECT_EQ(r.LoadingDataRef(), 0);
    EXPECT_EQ(r.LoadingEnds, 1);
    r.SetLoadingData(true);
    r.SetLoadingData(true);
    // Nested starts run the hook once. The count goes 1, 2, then 1, 0, and the end hook runs again
    // only at 0.
    EXPECT_EQ(r.LoadingCalls, 1);
    r.SetLoadingData(false);
    EXPECT_EQ(r.LoadingEnds, 1);
    r.SetLoadingData(false);
    EXPECT_EQ(r.LoadingEnds, 2);

    EXPECT_FALSE(r.Modified());
    r.Text = QStringLiteral("b");
    EXPECT_TRUE(r.Modified());
    r.ResetModified();
    EXPECT_FALSE(r.Modified());
    r.FailXML = true;
    // A settlement whose text cannot be produced counts as modified; the exception does not leave
    // Modified.
    EXPECT_TRUE(r.Modified());
}

TEST(KwotyAutoryzacyjne, TemplatesAndTextForm) {
    TImportKwotaAytoryzacyjnaList list;
    FillDefaultKwotyAutoryzacyjneList(list, rrPodatnika);
    ASSERT_EQ(list.Count(), 30);
    EXPECT_EQ(list.Items(0)->Text(), QStringLiteral("PIT-28 podatnika poz. 50: %s zł"));
    EXPECT_EQ(list.Items(0)->Analytic(), QStringLiteral("RPIT28.PIT28.PIT28_RAZEMOGOLEMPRZYCHODY.KWOTA"));
    EXPECT_EQ(list.Items(16)->Text(), QStringLiteral("PIT-36 wspólnym poz. 187: %s zł"));
    EXPECT_EQ(list.Items(16)->Kogo(), kogo_malzonka);

    TImportKwotaAytoryzacyjnaList separately;
    FillDefaultKwotyAutoryzacyjneList(separately, rrMalzonkowOsobno);
    ASSERT_EQ(separately.Count(), 30);
    EXPECT_EQ(separately.Items(16)->Text(), QStringLiteral("PIT-36 małżonka poz. 125: %s zł"));
    EXPECT_EQ(
        separately.Items(25)->Analytic(),
        QStringLiteral("PIT37.PIT36PIT37.PODATNIK.PIT36PIT37_PRZYCHPRAKABSSTAZUCZNDOTART21UST1PKT148.KWOTA"));
    EXPECT_EQ(separately.Items(0)->Text(), list.Items(0)->Text());

    // Line 12 without an amount: three lines, and back with no amount.
    const TImportKwotaAytoryzacyjna* twelve = list.Items(11);
    const QString s = twelve->AsString();
    EXPECT_EQ(s.count(QLatin1Char('=')), 3);
    EXPECT_FALSE(s.contains(QStringLiteral("currency")));
    const TImportKwotaAytoryzacyjna back(s);
    EXPECT_EQ(back.Text(), twelve->Text());
    EXPECT_EQ(back.Analytic(), twelve->Analytic());
    EXPECT_TRUE(back.IsCurrencyEmpty());

    // The amount's own comma has to survive the text form of the list, where a comma can also
    // separate the parts of a line.
    list.Items(1)->SetCurrency(QStringLiteral("1234,56"));
    TImportKwotaAytoryzacyjnaList copy;
    copy.SetAsString(list.AsString());
    ASSERT_EQ(copy.Count(), 30);
    EXPECT_EQ(copy.Items(1)->Currency(), QStringLiteral("1234,56"));
    EXPECT_EQ(copy.Items(16)->Kogo(), kogo_malzonka);
    copy.RemoveEmptyCurrency();
    EXPECT_EQ(copy.Count(), 1);

    // An unknown person word falls back to the taxpayer.
    EXPECT_EQ(TImportKwotaAytoryzacyjna(QStringLiteral("kogo=x,text=a")).Kogo(), kogo_podatnika);
}

TEST(KwotyAutoryzacyjne, SettlementKeepsTrimmedTextAndStoresOnlyAmounts) {
    TFakeRozliczenieCore core;
    TTextRozliczenie r(&core);
    TImportKwotaAytoryzacyjnaList target;
    r.SetKwotyAutoryzacyjne(QStringLiteral("   "));
    r.FillKwotyAutoryzacyjne(target);
    EXPECT_EQ(target.Count(), 0);
    EXPECT_FALSE(r.IsKwotaAutoryzacyjnaExists());

    auto* list = r.EnsureKwotaAutoryzacyjnaList();
    ASSERT_EQ(list->Count(), 30);
    // The second call gives the same list, so amounts typed into it are kept until
    // StoreKwotyAutoryzacyjne writes them.
    EXPECT_EQ(r.EnsureKwotaAutoryzacyjnaList(), list);
    list->Items(7)->SetCurrency(QStringLiteral("57000"));
    r.StoreKwotyAutoryzacyjne();
    EXPECT_TRUE(r.IsKwotaAutoryzacyjnaExists());
    const QString stored = r.KwotyAutoryzacyjne();
    r.SetKwotyAutoryzacyjne(QStringLiteral("  ") + stored + QStringLiteral(" "));
    r.FillKwotyAutoryzacyjne(target);
    EXPECT_EQ(r.KwotyAutoryzacyjne(), stored);
    ASSERT_EQ(target.Count(), 1);
    EXPECT_EQ(target.Items(0)->Currency(), QStringLiteral("57000"));
}

TEST(Rozliczenie, OldRycoSymbolMatches) {
    TFakeRozliczenieCore core;
    TTextRozliczenie r(&core);
    struct Case {
        const char* oldSymbol;
        const char* symbol;
        // A version in the old symbol must agree: PIT36 matches P36_30, PIT36_25 does not. Case is
        // ignored, as zap3 shows.
        bool expected;
    } cases[] = {{"PIT36", "P36_30", true}, {"PIT36_25", "P36_30", false}, {"P36", "P36_30", true},
                 {"zap3", "Z3_1", true},    {"SPROF", "SPRMT_1", true},    {"PIT37", "P36_30", false}};
    for (const auto& c : cases)
        EXPECT_EQ(r.OldRycoSymbolMatches(QString::fromLatin1(c.oldSymbol), QString::fromLatin1(c.symbol)),
                  c.expected)
            << c.oldSymbol << " " << c.symbol;
}

TEST(TimeStamp, TextForm) {
    TTimeStamp t(QStringLiteral("EDITAFTERSENDDATESTAMP"));
    EXPECT_TRUE(t.IsEmpty());
    EXPECT_TRUE(t.SaveText().isEmpty());
    t.SetTimeStamp();
    EXPECT_FALSE(t.IsEmpty());
    EXPECT_LE(qAbs(t.AsDateTime().secsTo(QDateTime::currentDateTime())), 2);
    // Text that is not wholly a number clears the stamp set before, and so does a false second
    // argument below, even with a good number.
    t.LoadText(QStringLiteral("12x"), true);
    EXPECT_TRUE(t.IsEmpty());
    t.LoadText(QStringLiteral("1700000000"), true);
    EXPECT_EQ(t.SaveText(), QStringLiteral("1700000000"));
    t.LoadText(QStringLiteral("1700000000"), false);
    EXPECT_TRUE(t.IsEmpty());
}
