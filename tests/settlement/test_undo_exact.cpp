// Undo and redo give back exactly the settlement XML of each state: the values, the rows of summed boxes
// and the value states of the boxes, with every derived box recomputed.
#include "year_fakes.h"

#include "settlement/value_text.h"

#include "base/currency.h"
#include "transfer/converter/konwerter_zestawu.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace test_undo_exact {

// The item of a box by the number the form shows.
IDataTransferItem* Box(TPITFormul* f, const QString& Symbol) {
    IDataTransferForm* form = f->DataTransferForm();
    for (int i = 0, n = form->ItemCount(); i < n; ++i)
        if (TIntfPtr<IDataTransferItem> item = form->GetItem(i); item && item->GetUserSymbol() == Symbol)
            return item.Get();
    return nullptr;
}

// As the field control commits a typed text.
void Type(TRozliczenie& r, TPITFormul* f, const QString& Symbol, const QString& Text) {
    IDataTransferItem* item = Box(f, Symbol);
    ASSERT_TRUE(item) << Symbol.toStdString();
    item->SetInputValue(NormalizeNumberText(Text));
    SetItemValueFromText(item, Text);
    r.SaveUndoRedoState(false, QString());
    r.Calculate();
}

QString Value(TPITFormul* f, const QString& Symbol) {
    return GetItemValueText(Box(f, Symbol));
}

// The elements of two settlement texts that differ, the checksum aside: empty when they are the same.
QString Difference(const QString& A, const QString& B) {
    static const QRegularExpression crc(QStringLiteral(" CRC=\"[0-9A-F]*\""));
    QStringList a = QString(A).remove(crc).split(QLatin1Char('<')),
                b = QString(B).remove(crc).split(QLatin1Char('<'));
    QString out;
    int shown = 0;
    for (qsizetype i = 0; i < std::max(a.size(), b.size()) && shown < 8; ++i) {
        const QString x = i < a.size() ? a[i] : QString(), y = i < b.size() ? b[i] : QString();
        if (x == y) continue;
        out += QStringLiteral("\n- ") + x.left(300) + QStringLiteral("\n+ ") + y.left(300);
        ++shown;
    }
    return out;
}

// Each edit as the program makes it; after it the settlement is calculated, as the window does.
struct TEditCase {
    const char* Name;
    std::function<void(TRozliczenie&)> Edit;
};

TPITFormul* First(TRozliczenie& r, TRyco_2022 Kind) {
    TFormulCollection* c = YearCollection(r, Kind);
    return c && c->Count() > 0 ? c->Get(0) : nullptr;
}

TEST_F(TYearModuleFixture, UndoAndRedoGiveBackTheSettlementXMLOfEachState) {
    // The kind change goes through the year's transform and set converter, as in the program.
    Module.Transform = true;
    RejestrujKonwerterZestawu();
    struct TUnregister {
        ~TUnregister() { SetKonwerterZestawuFactory(nullptr); }
    } unregister;
    const std::vector<TEditCase> cases = {
        {"a valid amount", [](TRozliczenie& r) { Type(r, First(r, PIT11_29), "29a", "2500"); }},
        {"a changed amount", [](TRozliczenie& r) { Type(r, First(r, PIT11_29), "29a", "2000"); }},
        {"invalid text", [](TRozliczenie& r) { Type(r, First(r, PIT11_29), "29a", "abc"); }},
        {"a text box", [](TRozliczenie& r) { Type(r, First(r, PIT11_29), "90", "NAGRODA"); }},
        {"an impossible date", [](TRozliczenie& r) { Type(r, First(r, PIT37), "14", "31-02-2022"); }},
        {"a deleted form",
         [](TRozliczenie& r) {
             // As the forms tree deletes: one state of a changed structure afterwards.
             r.SetUndoRedoSaveEnabled(false);
             r.DeleteFormul(First(r, PIT11_29));
             r.Calculate();
             r.SetUndoRedoSaveEnabled(true);
             r.SaveUndoRedoState(true, QString());
         }},
        {"a kind change",
         [](TRozliczenie& r) {
             // As the window's kind menu does: the settlement becomes a joint one.
             dynamic_cast<TRozliczenie_2022&>(r).ConvertRodzajRozliczenia(rrMalzonkowRazem);
         }},
        {"an added form",
         [](TRozliczenie& r) {
             TPITFormul* f = YearCollection(r, PIT11_29)->AddExternal(kogo_podatnika);
             r.Calculate();
             Type(r, f, "29a", "300");
         }},
    };
    for (const TEditCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TRozliczenie_2022 r(&Core, rrPodatnika);
        TPITFormul* pit37 = YearCollection(r, PIT37)->AddExternal(kogo_podatnika);
        TPITFormul* pit11 = YearCollection(r, PIT11_29)->AddExternal(kogo_podatnika);
        ASSERT_TRUE(pit37 && pit11);
        r.Calculate();
        Type(r, pit11, "29a", "1000");
        Type(r, pit11, "33", "7000");
        ASSERT_EQ(Value(pit37, "52"), QStringLiteral("1000"));
        const QString before = r.GetXML();
        const int index = r.UndoRedoIndex();
        c.Edit(r);
        r.Calculate();
        const QString after = r.GetXML();
        ASSERT_NE(after, before);
        while (r.UndoRedoIndex() > index)
            ASSERT_TRUE(r.Undo({}));
        EXPECT_EQ(Difference(r.GetXML(), before).toStdString(), "");
        EXPECT_EQ(Value(First(r, PIT37), "52"), QStringLiteral("1000"));
        while (r.CanRedo())
            ASSERT_TRUE(r.Redo({}));
        EXPECT_EQ(Difference(r.GetXML(), after).toStdString(), "");
        // A file of the state reads back as it was written.
        auto back = TRozliczenie_2022::Recreate(&Core, after);
        EXPECT_EQ(Difference(back->GetXML(), after).toStdString(), "");
    }
}

// A form added to a settlement feeds the return at once, as one the settlement was made with.
TEST_F(TYearModuleFixture, APIT11AddedAfterTheReturnFeedsIt) {
    for (const bool returnFirst : {true, false}) {
        TRozliczenie_2022 r(&Core, rrPodatnika);
        TPITFormul *pit37 = nullptr, *pit11 = nullptr;
        if (returnFirst) pit37 = YearCollection(r, PIT37)->AddExternal(kogo_podatnika);
        pit11 = YearCollection(r, PIT11_29)->AddExternal(kogo_podatnika);
        if (!returnFirst) pit37 = YearCollection(r, PIT37)->AddExternal(kogo_podatnika);
        r.Calculate();
        Type(r, pit11, "29a", "1000");
        EXPECT_EQ(Value(pit37, "52"), QStringLiteral("1000")) << returnFirst;
    }
}

} // namespace test_undo_exact
