// Values the person typed that the saved settlement, opened anew, must give back as the window holds them.
#include "fresh_check.h"

#include "ui/formview/forms_tree_item.h"
#include "ui/formview/formul_menu.h"

using namespace window_steps;
using namespace fresh_check;

namespace test_fresh_fixb {

struct TypedKept : FreshWindowTest {
    void ExpectFresh(const char* After) {
        EXPECT_EQ(Difference(core()).toStdString(), "") << After;
        EXPECT_EQ(ControlDifference(w).toStdString(), "") << After;
    }
    // A committed settlement of the corpus opened in a window, or a new one of the kind with its PIT-37.
    void OpenStart(const char* File, TDataTransfer_RodzajRozliczenia Kind) {
        if (!*File) return Open(Kind, PIT37);
        StartCore();
        w = NewWindow();
        QFile f(QStringLiteral(RYCO_FRESH_SEEDS_DIR "/") + QLatin1String(File));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << File;
        core()->SetRozliczenie(TRozliczenie_2022::Recreate(core(), QString::fromUtf8(f.readAll())));
        r()->Calculate();
        ASSERT_TRUE(w->SetRozliczenieVisible(true));
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    }
    // Adds an annex through the add button of its form's row, by the menu row's text.
    void AddAnnexThroughRow(const QString& Form, const QString& Annex) {
        ASSERT_SOON_LONG(!w->FormulTree()->TreeView()->IsTimersEnabled());
        TFormulTreeViewItem* row = nullptr;
        for (TFormulTreeViewItem* i : w->FormulTree()->TreeViewItems())
            if (i->PITFormul() && i->isVisible() && i->Text() == Form) row = i;
        ASSERT_TRUE(row) << Form.toStdString();
        kit::Click(row);
        ASSERT_SOON_LONG(row->AddButton()->isVisible() && !w->FormulTree()->TreeView()->IsTimersEnabled());
        QTest::qWait(20);
        ClickByPlace(row->AddButton()->Button());
        TFormulMenu* m = w->FormulTree()->FormulMenu();
        ASSERT_SOON_LONG(m->IsOpen());
        TFormulMenuItem* item = MenuRow(m, Annex);
        ASSERT_TRUE(item) << Annex.toStdString();
        ASSERT_NO_FATAL_FAILURE(ChooseMenuRow(item));
        ASSERT_SOON_LONG(Shown() && Shown()->FormulName().Caption == Annex);
    }
};

// A 0 typed into a box the calculation leaves empty is the person's, held against the calculation with its
// finding; the file read back keeps it so, though the empty box reads as 0 too.
TEST_F(TypedKept, AZeroTypedIntoABoxCalculatedEmptyIsKeptWhenOpenedAnew) {
    struct TCase {
        const char* Start; // a corpus file, empty: a new settlement of the kind
        TDataTransfer_RodzajRozliczenia Kind;
        const char* Box;
    };
    for (const TCase& c :
         {TCase{"family-statements.xml", rrUndefined, "54"}, TCase{"", rrMalzonkowRazem, "78"}}) {
        SCOPED_TRACE(c.Box);
        ASSERT_NO_FATAL_FAILURE(OpenStart(c.Start, c.Kind));
        ASSERT_SOON_LONG(Shown());
        TFormulControl* box = Control(QLatin1String(c.Box));
        ASSERT_TRUE(box);
        ASSERT_TRUE(box->DataTransferItem()->GetIsEmpty()) << "calculated empty";
        ASSERT_NO_FATAL_FAILURE(TypeInto(box, QStringLiteral("0")));
        ASSERT_EQ(GetItemValueText(box->DataTransferItem()).toStdString(), "0");
        ExpectFresh("typed");
        FreeWindows();
        TCore::Finalize();
    }
}

} // namespace test_fresh_fixb
