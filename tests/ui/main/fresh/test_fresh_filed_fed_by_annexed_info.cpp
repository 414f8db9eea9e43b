// A PIT-R added under a payer's PIT-11 has the id of the PIT-R standing alone: a box typed into it that
// changes the person's filed return asks about that return first, the trial of the text made on the PIT-R
// typed into, not on the other one.
#include "fresh_check.h"

#include "platform/eformzublib/eform_gateway.h"
#include "settlement/value_text.h"
#include "ui/main/dialog_0006646.h"

namespace test_fresh_filed_fed_by_annexed_info {

using namespace window_steps;
using namespace fresh_check;

struct FiledFedByAnnexedInfo : FreshConverterTest {
    TPITFormul* Return() const { return r()->FormulByClassFirst<uRozliczenie::TPIT36>(int(kogo_podatnika)); }
    QString Box110() const { return GetItemValueText(Box(Return(), QStringLiteral("110"))); }
    // The settlement with its PIT-37 made a PIT-36, a second PIT-R under the PIT-11 shown, and the PIT-36
    // filed.
    void Prepare() {
        ASSERT_NO_FATAL_FAILURE(OpenCorpusFile("family-information-forms.xml"));
        ASSERT_NO_FATAL_FAILURE(AddThroughTheTree(QStringLiteral("PIT-37")));
        ASSERT_SOON_LONG(Return() && !w->GetLockInterface());
        ASSERT_NO_FATAL_FAILURE(AddAnnexThroughRow(QStringLiteral("PIT-11(29) (przychody z Polski)"),
                                                   QStringLiteral("PIT-R(21)")));
        ASSERT_TRUE(Shown()->OwnerFormul());
        Return()->SeteDekNrRef(QStringLiteral("REF1"));
        Return()->SetUPOData(eformzublib::AppendResultEntry(
            QString(), QStringLiteral("idRef=REF1,StatusNo=302,StatusTx=Przetwarzanie")));
        r()->Calculate();
        r()->SaveUndoRedoState(false, QString());
        core()->UpdateControls();
    }
};

TEST_F(FiledFedByAnnexedInfo, ABoxTypedAsksAboutTheFiledReturnItChanges) {
    for (const bool keep : {false, true}) {
        SCOPED_TRACE(keep ? "edit the return" : "cancelled");
        ASSERT_NO_FATAL_FAILURE(Prepare());
        const QString was = Box110();
        // Each key asks again until an answer lets the edit go on.
        QStringList headings;
        QTimer answerer;
        answerer.setInterval(10);
        QObject::connect(&answerer, &QTimer::timeout, [&] {
            auto* d = dynamic_cast<TDialog0006646*>(QApplication::activeModalWidget());
            if (!d || !d->isVisible()) return;
            headings << d->Heading()->text();
            if (!keep) {
                kit::Click(d->CancelButton());
                return;
            }
            kit::Click(d->EditCurrent());
            kit::Click(d->DeleteNo());
            kit::Click(d->EditButton());
        });
        answerer.start();
        ASSERT_NO_FATAL_FAILURE(TypeInto(Control(QStringLiteral("44")), QStringLiteral("3000")));
        ASSERT_SOON_LONG(!QApplication::activeModalWidget() && !w->GetLockInterface());
        answerer.stop();
        ASSERT_FALSE(headings.isEmpty());
        EXPECT_EQ(headings.first().toStdString(),
                  "Formularz PIT-36 był już wysłany elektronicznie do urzędu.");
        EXPECT_EQ(Return()->GeteDekNrRef(), QStringLiteral("REF1"));
        if (keep) {
            EXPECT_EQ(headings.size(), 1);
            EXPECT_NE(Box110(), was);
            EXPECT_FALSE(Return()->EditAfterSendTimeStamp().IsEmpty());
        } else {
            EXPECT_EQ(Box110(), was);
            EXPECT_TRUE(Return()->EditAfterSendTimeStamp().IsEmpty());
        }
        ExpectFresh("typed");
        FreeWindows();
        TCore::Finalize();
    }
}

} // namespace test_fresh_filed_fed_by_annexed_info
