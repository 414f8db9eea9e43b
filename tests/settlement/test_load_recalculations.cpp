// A separate-spouses settlement with a PIT-36 whose spouse's boxes are filled where that return does not
// allow them: loading it runs each box's rules a few times, not once per combination of the filled boxes.
#include "year_fakes.h"

#include "settlement/settlement_xml.h"

#include "calc/framework/calc_observer.h"
#include "calc/framework/form_box.h"
#include "transfer/data_transfer_item.h"

#include <QHash>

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
