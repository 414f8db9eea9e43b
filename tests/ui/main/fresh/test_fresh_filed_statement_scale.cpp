// A return changed in kind from the add menu (the row of the PIT-37 it is makes it a PIT-36) beside a filed
// statement that takes data from it: the statement changes only once the question about it lets it.
#include "fresh_check.h"

#include "platform/eformzublib/eform_gateway.h"
#include "settlement/value_text.h"
#include "ui/formview/formul_menu.h"
#include "ui/main/dialog_0006646.h"

namespace test_fresh_filed_statement_scale {

using namespace window_steps;
using namespace fresh_check;

struct FiledStatementScale : FreshWindowTest {
    TPITFormul* Statement(const char* Caption) const {
        for (TPITFormul* f : r()->AllPITFormulList())
            if (f->FormulName().Caption == QLatin1String(Caption) && f->Kogo() == kogo_podatnika) return f;
        return nullptr;
    }
    bool Has36() const { return r()->FormulByClassFirst<uRozliczenie::TPIT36>(int(kogo_podatnika)); }
    bool Has37() const { return r()->FormulByClassFirst<uRozliczenie::TPIT37>(int(kogo_podatnika)); }
    static std::string Values(TPITFormul* F) {
        QStringList out;
        IDataTransferForm* d = F ? F->DataTransferForm() : nullptr;
        for (int i = 0, n = d ? d->ItemCount() : 0; i < n; ++i)
            if (TIntfPtr<IDataTransferItem> item = d->GetItem(i))
                out << item->GetUserSymbol() + QLatin1Char('=') + GetItemValueText(item.Get());
        return out.join(QLatin1Char('\n')).toStdString();
    }
};

TEST_F(FiledStatementScale, AReturnChangedInKindAsksAboutAFiledStatementItChanges) {
    enum class TAnswer { Cancel, Copy, Keep };
    for (const char* filed : {"PIT-RB/PIT-RBS", "PIT-CSR/PIT-CSRS"})
        for (const TAnswer a : {TAnswer::Cancel, TAnswer::Copy, TAnswer::Keep}) {
            SCOPED_TRACE(std::string(filed) + " answer " + std::to_string(int(a)));
            ASSERT_NO_FATAL_FAILURE(OpenCorpusFile("family-statements.xml"));
            ASSERT_TRUE(Has37());
            TPITFormul* s = Statement(filed);
            ASSERT_TRUE(s);
            s->SeteDekNrRef(QStringLiteral("ref1"));
            s->SetUPOData(eformzublib::AppendResultEntry(
                QString(), QStringLiteral("idRef=ref1,StatusNo=200,StatusTx=Sesja zakończona")));
            r()->Calculate();
            r()->SaveUndoRedoState(false, QString());
            core()->UpdateControls();
            const std::string was = Values(s);
            const QString xml = r()->GetXML();
            const size_t windows = Core->MainFormList().size();
            QString heading;
            WhenModal(
                [&](QWidget* m) {
                    auto* d = dynamic_cast<TDialog0006646*>(m);
                    if (!d) {
                        m->close();
                        return;
                    }
                    heading = d->Heading()->text();
                    if (a == TAnswer::Cancel) {
                        kit::Click(d->CancelButton());
                        return;
                    }
                    kit::Click(a == TAnswer::Copy ? d->EditCopy() : d->EditCurrent());
                    kit::Click(d->DeleteNo());
                    kit::Click(d->EditButton());
                },
                w);
            ASSERT_SOON_LONG(!w->FormulTree()->TreeView()->IsTimersEnabled());
            TFormulTree* tree = w->FormulTree();
            ClickByPlace(tree->AddFormulButton());
            ASSERT_SOON_LONG(tree->FormulMenu()->IsOpen());
            TFormulMenuItem* row = MenuRow(tree->FormulMenu(), QStringLiteral("PIT-37"));
            ASSERT_TRUE(row);
            ClickByPlace(row);
            ASSERT_SOON_LONG(!tree->FormulMenu()->IsOpen() && !QApplication::activeModalWidget() &&
                             !w->GetLockInterface() && !tree->OnFormulSkalaChangeTimer()->isActive());
            QTest::qWait(50);
            EXPECT_EQ(heading.toStdString(),
                      QStringLiteral("Formularz %1 był już wysłany elektronicznie do urzędu.")
                          .arg(QLatin1String(filed))
                          .toStdString());
            s = Statement(filed);
            ASSERT_TRUE(s);
            if (a == TAnswer::Keep) {
                // Changed, and marked as edited after the filing.
                EXPECT_TRUE(Has36());
                EXPECT_FALSE(Has37());
                EXPECT_FALSE(s->EditAfterSendTimeStamp().IsEmpty());
                EXPECT_EQ(s->GeteDekNrRef(), QStringLiteral("ref1"));
            } else {
                // The filed statement stays as filed, the PIT-37 with it.
                EXPECT_TRUE(Has37());
                EXPECT_EQ(Values(s), was);
                EXPECT_TRUE(r()->GetXML() == xml);
                ASSERT_EQ(Core->MainFormList().size(), windows + (a == TAnswer::Copy ? 1 : 0));
                if (a == TAnswer::Copy) {
                    // The copy makes the swap, its statement marked as edited after the filing.
                    auto* copy = dynamic_cast<TMainFormInternal*>(Core->MainFormList()[windows]);
                    ASSERT_TRUE(copy);
                    TRozliczenie* c = copy->RozliczenieCore()->Rozliczenie();
                    ASSERT_SOON_LONG(c->FormulByClassFirst<uRozliczenie::TPIT36>(int(kogo_podatnika)));
                    EXPECT_FALSE(c->FormulByClassFirst<uRozliczenie::TPIT37>(int(kogo_podatnika)));
                    TPITFormul* own = c->GetFormulByInternalID(s->InternalID());
                    ASSERT_TRUE(own);
                    EXPECT_FALSE(own->EditAfterSendTimeStamp().IsEmpty());
                }
            }
            ExpectFresh("after the answer");
            FreeWindows();
            TCore::Finalize();
        }
}

} // namespace test_fresh_filed_statement_scale
