// A separate-spouses settlement with a PIT-36 whose spouse's boxes are filled where that return does not
// allow them: loading it runs each box's rules a few times, not once per combination of the filled boxes.
#include "year_fakes.h"

#include "settlement/settlement_xml.h"

#include "calc/framework/calc_observer.h"
#include "calc/framework/form_box.h"
#include "transfer/data_transfer_item.h"

#include <QHash>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include "ryco_test_paths.h"

TEST_F(TYearModuleFixture, TheSpouseBoxesOfASeparateReturnLoadWithoutRepeatingTheirChecks) {
    QString xml, error;
    ASSERT_TRUE(ReadRozliczenieXMLFile(
        nullptr, QStringLiteral(RYCO_TEST_DATA_DIR "/separate_pit36_spouse_boxes.xml"), xml, error))
        << error.toStdString();
    QHash<TFormNode*, int> checks;
    SetCalcBodyObserver([&](TFormNode* pNode, bool pCalculation) {
        if (!pCalculation) ++checks[pNode];
    });
    std::unique_ptr<TRozliczenie_2022> r = TRozliczenie_2022::Recreate(&Core, xml);
    SetCalcBodyObserver(nullptr);
    ASSERT_TRUE(r);
    ASSERT_EQ(r->RodzajRozliczenia(), rrMalzonkowOsobno);
    TPITFormul* pit36 = YearCollection(*r, PIT36)->Get(0);
    ASSERT_TRUE(pit36);
    // The spouse's street, the last of the address boxes that each doubled the work before.
    TIntfPtr<IDataTransferItem> street = pit36->DataTransferForm()->FindItem(31);
    ASSERT_TRUE(street);
    EXPECT_EQ(street->GetAsString(), QStringLiteral("MARSZAŁKOWSKA"));
    auto* item = dynamic_cast<TDataTransferItem*>(street.Get());
    TFormNode* box = item ? item->PFBox() : nullptr;
    ASSERT_TRUE(box);
    EXPECT_GE(checks.value(box), 1);
    EXPECT_LE(checks.value(box), 4);
    // The box still says why it should not be filled.
    bool told = false;
    for (int i = 0; box->GetErrors() && i < box->GetErrors()->Count(); ++i)
        told = told ||
               box->GetErrors()->GetError(i)->GetText().contains(QStringLiteral("Wpisano dane małżonka"));
    EXPECT_TRUE(told);
}

namespace {
const QString cSpouseCosts = QStringLiteral("rPIT36.PIT36.PIT36PIT37.Malzonek.PIT36_KosztyDG.Kwota");
const QString cSpouseCostsPart =
    QStringLiteral("rPIT36.PIT36.PIT36PIT37.Malzonek.PIT36_KosztyDG.PIT36_pp1KosztyDG.Kwota");

TIntfPtr<IDataTransferItem> Item(TPITFormul* F, const QString& Analytic) {
    return F->DataTransferForm()->FindItemByAnalytic(Analytic);
}

bool SaysSpouseData(TPITFormul* F, const QString& Analytic) {
    TIntfPtr<IDataTransferItem> item = Item(F, Analytic);
    if (!item) return false;
    const QString text = QStringLiteral("Wpisano dane małżonka w poz. ") + item->GetUserSymbol() + u'.';
    for (int e = 0; e < item->ErrorCount(); ++e)
        if (item->GetError(e)->GetText().startsWith(text)) return true;
    return false;
}
} // namespace

// The spouse's amount typed into the first part of a total on a return without a spouse: the part says it
// holds the spouse's data, the total computed from it does not, also once the settlement is read back (its
// reading leaves a short lock on every box it loaded, the computed total's too).
TEST_F(TYearModuleFixture, ATotalComputedFromTheSpousesDataTypedIsNoEntryOfThePersonsOnceReadBack) {
    TRozliczenie_2022 typed(&Core, rrPodatnika);
    TPITFormul* pit36 = YearCollection(typed, PIT36)->AddExternal(kogo_podatnika);
    ASSERT_TRUE(pit36);
    typed.Calculate();
    ASSERT_TRUE(Item(pit36, cSpouseCostsPart) && Item(pit36, cSpouseCosts));
    Item(pit36, cSpouseCostsPart)->SetAsString(QStringLiteral("40000"));
    typed.Calculate();
    ASSERT_EQ(Item(pit36, cSpouseCosts)->GetAsString().toStdString(), "40000");
    EXPECT_TRUE(SaysSpouseData(pit36, cSpouseCostsPart));
    EXPECT_FALSE(SaysSpouseData(pit36, cSpouseCosts));

    std::unique_ptr<TRozliczenie_2022> read = TRozliczenie_2022::Recreate(&Core, typed.GetXML());
    TPITFormul* again = YearCollection(*read, PIT36)->Get(0);
    ASSERT_TRUE(again);
    ASSERT_EQ(Item(again, cSpouseCosts)->GetAsString().toStdString(), "40000");
    EXPECT_TRUE(SaysSpouseData(again, cSpouseCostsPart));
    EXPECT_FALSE(SaysSpouseData(again, cSpouseCosts));
}

namespace {
// The first element of two settlement texts that differs, the checksum aside: empty when none.
std::string FirstDifference(const QString& A, const QString& B) {
    static const QRegularExpression crc(QStringLiteral(" CRC=\"[0-9A-F]*\""));
    const QStringList a = QString(A).remove(crc).split(u'<'), b = QString(B).remove(crc).split(u'<');
    for (qsizetype i = 0; i < std::max(a.size(), b.size()); ++i) {
        const QString x = i < a.size() ? a[i] : QString(), y = i < b.size() ? b[i] : QString();
        if (x != y) return ("\n- " + x.left(300) + "\n+ " + y.left(300)).toStdString();
    }
    return {};
}
} // namespace

// Boxes read empty against what their rules compute (the year of the return, the spouse's boxes of a return
// without a spouse) take the state their rules leave at once: read while every finding is asked for, read
// and then asked for every finding, or undone back to as it was read, the settlement is the same.
TEST_F(TYearModuleFixture, ASettlementReadIsWhatItsRulesLeaveWhicheverRoadCalculatesItAgain) {
    QString xml, error;
    ASSERT_TRUE(ReadRozliczenieXMLFile(
        nullptr, QStringLiteral(RYCO_TEST_DATA_DIR "/separate_pit36_spouse_boxes.xml"), xml, error))
        << error.toStdString();
    Core.CheckAll = false;
    std::unique_ptr<TRozliczenie_2022> after = TRozliczenie_2022::Recreate(&Core, xml);
    after->CustomDataTransferSet()->SetCheckAllErrors(true);
    after->Calculate();
    const QString expected = after->GetXML();

    Core.CheckAll = true;
    std::unique_ptr<TRozliczenie_2022> read = TRozliczenie_2022::Recreate(&Core, xml);
    read->Calculate();
    EXPECT_EQ(FirstDifference(read->GetXML(), expected), "") << "read while every finding is asked for";

    // A PIT-11 added as the forms tree adds it (one state of a changed structure), then undone.
    after->SetUndoRedoSaveEnabled(false);
    ASSERT_TRUE(YearCollection(*after, PIT11_29)->AddExternal(kogo_podatnika));
    after->Calculate();
    after->SetUndoRedoSaveEnabled(true);
    after->SaveUndoRedoState(true, QString());
    ASSERT_TRUE(after->Undo({}));
    after->Calculate();
    EXPECT_EQ(FirstDifference(after->GetXML(), expected), "") << "undone back to as it was read";
}
