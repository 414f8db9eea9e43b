// The round of a PIT-37 with one PIT-11 added through "Dodaj nowy formularz": amounts typed into the
// PIT-11, a rejected entry, undo and redo through the menu; the return follows, and every undo gives back
// the settlement as it was.
#include "main_form_fixture.h"

#include "settlement/value_text.h"
#include "ui/formview/control_interface.h"
#include "ui/formview/formul_control.h"
#include "ui/formview/formul_menu.h"
#include "ui/formview/forms_tree.h"
#include "ui/formview/strona_formularza.h"
#include "ui/formview/widok_stron_formularzy.h"

#include <QRegularExpression>

using uMainForm::TMainForm;

namespace test_undo_round {

#define ASSERT_SOON(Cond) ASSERT_TRUE(QTest::qWaitFor([&] { return bool(Cond); }, 10000)) << #Cond

QWidget* EditorOf(TFormulControl* C) {
    return C && C->ControlInterface() ? C->ControlInterface()->GetControl() : nullptr;
}

void ClickByPlace(QWidget* W) {
    QWidget* top = W->window();
    QTest::mouseClick(top->windowHandle(), Qt::LeftButton, {}, W->mapTo(top, W->rect().center()));
}

TFormulMenuItem* MenuRow(const TFormulMenu* M, const QString& Text) {
    for (TFormulMenuItem* r : M->FormulMenuItemList())
        if (!r->IsSeparator() && r->Text().trimmed() == Text) return r;
    return nullptr;
}

// The item of a box by the number the form shows.
IDataTransferItem* Box(TPITFormul* F, const QString& Symbol) {
    IDataTransferForm* form = F ? F->DataTransferForm() : nullptr;
    for (int i = 0, n = form ? form->ItemCount() : 0; i < n; ++i)
        if (TIntfPtr<IDataTransferItem> item = form->GetItem(i); item && item->GetUserSymbol() == Symbol)
            return item.Get();
    return nullptr;
}

QString Value(TPITFormul* F, const QString& Symbol) { return GetItemValueText(Box(F, Symbol)); }

// The settlement text without its checksum.
QString Plain(const QString& XML) {
    static const QRegularExpression crc(QStringLiteral(" CRC=\"[0-9A-F]*\""));
    return QString(XML).remove(crc);
}

} // namespace test_undo_round
using namespace test_undo_round;

struct UndoRoundTest : MainFormTest {
    TMainForm* w = nullptr;
    TRozliczenieCore* core() const { return w->RozliczenieCore(); }
    TRozliczenie* r() const { return core()->Rozliczenie(); }

    // Adds a form through the tree's add menu, by the menu row's text.
    void AddThroughTheTree(const QString& Row) {
        TFormulTree* tree = w->FormulTree();
        ClickByPlace(tree->AddFormulButton());
        TFormulMenu* m = tree->FormulMenu();
        ASSERT_SOON(m->IsOpen());
        TFormulMenuItem* row = MenuRow(m, Row);
        ASSERT_TRUE(row) << Row.toStdString();
        ClickByPlace(row);
    }
    // The control of a box of the active view's form; a sub-box through its box's panel.
    TFormulControl* Control(const QString& Symbol, const QString& Owner = QString()) {
        TWidokStronFormularzy* v = w->ActivePageView();
        if (!v) return nullptr;
        IDataTransferItem* item = Box(v->GetFormul(), Symbol);
        if (!item) return nullptr;
        if (!Owner.isEmpty())
            if (TFormulControl* o = Control(Owner)) o->CreateSubFieldForm();
        return v->FindControlByAnalytic(item->GetAnalytic());
    }
    // Types into a box as a person does: focus, select what is there, type, Enter.
    void TypeInto(TFormulControl* C, const QString& Text) {
        ASSERT_TRUE(C);
        C->SetFocus();
        ASSERT_SOON(EditorOf(C)->hasFocus());
        QTest::keyClick(EditorOf(C), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(EditorOf(C), Text);
        QTest::keyClick(EditorOf(C), Qt::Key_Return);
        QTest::qWait(10);
    }
    void Menu(const char* Name) {
        ASSERT_TRUE(w->MenuItem(QLatin1String(Name))->isEnabled()) << Name;
        w->MenuItem(QLatin1String(Name))->trigger();
        QTest::qWait(20);
    }
};

TEST_F(UndoRoundTest, APIT37WithAPIT11AddedLaterKeepsItsAmountsThroughARejectedEntryAndUndo) {
    StartCore();
    w = NewWindow();
    ASSERT_TRUE(w->SetRozliczenieVisible(true));
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    AddThroughTheTree(QStringLiteral("PIT-37"));
    ASSERT_SOON(w->ActivePageView());
    TPITFormul* pit37 = w->ActivePageView()->GetFormul();
    AddThroughTheTree(QStringLiteral("PIT-11"));
    ASSERT_SOON(w->ActivePageView() && w->ActivePageView()->GetFormul() != pit37);
    TPITFormul* pit11 = w->ActivePageView()->GetFormul();
    ASSERT_TRUE(dynamic_cast<uRozliczenie::TPIT11*>(pit11));

    // The form added later feeds the return at once.
    TypeInto(Control(QStringLiteral("29a"), QStringLiteral("29")), QStringLiteral("85000"));
    TypeInto(Control(QStringLiteral("30a"), QStringLiteral("30")), QStringLiteral("3000"));
    TypeInto(Control(QStringLiteral("33")), QStringLiteral("7000"));
    EXPECT_EQ(Value(pit11, QStringLiteral("29a")), QStringLiteral("85000"));
    EXPECT_EQ(Value(pit37, QStringLiteral("52")), QStringLiteral("85000"));
    const QString tax = Value(pit37, QStringLiteral("130"));
    const QString before = Plain(r()->GetXML());

    // A rejected entry and its undo.
    TypeInto(Control(QStringLiteral("29a"), QStringLiteral("29")), QStringLiteral("abc"));
    bool rejected = false;
    for (int i = 0, n = Box(pit11, QStringLiteral("29a"))->ErrorCount(); i < n; ++i)
        rejected = rejected || Box(pit11, QStringLiteral("29a"))->GetError(i)->GetText().contains(QStringLiteral("Niepoprawny format danych."));
    EXPECT_TRUE(rejected);
    Menu("miCofnij");
    pit37 = r()->FormulByClassFirst<uRozliczenie::TPIT37>(0);
    pit11 = r()->FormulByClassFirst<uRozliczenie::TPIT11>(0);
    EXPECT_EQ(Value(pit11, QStringLiteral("29a")), QStringLiteral("85000"));
    EXPECT_EQ(Value(pit37, QStringLiteral("52")), QStringLiteral("85000"));
    EXPECT_EQ(Value(pit37, QStringLiteral("130")), tax);
    EXPECT_EQ(Plain(r()->GetXML()).toStdString(), before.toStdString());

    // A changed amount, undone and done again.
    TypeInto(Control(QStringLiteral("29a"), QStringLiteral("29")), QStringLiteral("90000"));
    const QString changed = Plain(r()->GetXML());
    EXPECT_EQ(Value(pit37, QStringLiteral("52")), QStringLiteral("90000"));
    Menu("miCofnij");
    pit37 = r()->FormulByClassFirst<uRozliczenie::TPIT37>(0);
    EXPECT_EQ(Value(pit37, QStringLiteral("52")), QStringLiteral("85000"));
    EXPECT_EQ(Plain(r()->GetXML()).toStdString(), before.toStdString());
    Menu("miPrzywroc");
    pit37 = r()->FormulByClassFirst<uRozliczenie::TPIT37>(0);
    EXPECT_EQ(Value(pit37, QStringLiteral("52")), QStringLiteral("90000"));
    EXPECT_EQ(Plain(r()->GetXML()).toStdString(), changed.toStdString());
    QTest::qWait(50);
    w->grab().save(OutDir() + QStringLiteral("/undo_round.png"));
}
