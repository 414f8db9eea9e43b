#pragma once
// The steps a person takes in a main window, as real events: adding a form through the forms tree's add
// menu, focusing and typing into a box of the active view, a menu command; and the boxes of a form by the
// number the form shows.

#include "main_form_fixture.h"

#include "settlement/value_text.h"
#include "ui/formview/control_interface.h"
#include "ui/formview/forms_tree.h"
#include "ui/formview/formul_control.h"
#include "ui/formview/formul_menu.h"
#include "ui/formview/strona_formularza.h"
#include "ui/formview/widok_stron_formularzy.h"

#include <QPointer>
#include <QRegularExpression>
#include <QWindow>

namespace window_steps {

inline QWidget* EditorOf(TFormulControl* C) {
    return C && C->ControlInterface() ? C->ControlInterface()->GetControl() : nullptr;
}

inline void ClickByPlace(QWidget* W) {
    const QPointer<QWidget> top = W->window();
    const QPointer<QWindow> window = top->windowHandle();
    const QPoint at = W->mapTo(top, W->rect().center());
    QTest::mousePress(window, Qt::LeftButton, {}, at);
    // What the press set going may have closed its window (a menu row whose choice takes its menu away):
    // the release then goes nowhere, as the pointer's does.
    if (top && window) QTest::mouseRelease(window, Qt::LeftButton, {}, at);
}

inline TFormulMenuItem* MenuRow(const TFormulMenu* M, const QString& Text) {
    for (TFormulMenuItem* r : M->FormulMenuItemList())
        if (!r->IsSeparator() && r->Text().trimmed() == Text) return r;
    return nullptr;
}

// The item of a box by the number the form shows.
inline IDataTransferItem* Box(TPITFormul* F, const QString& Symbol) {
    IDataTransferForm* form = F ? F->DataTransferForm() : nullptr;
    for (int i = 0, n = form ? form->ItemCount() : 0; i < n; ++i)
        if (TIntfPtr<IDataTransferItem> item = form->GetItem(i); item && item->GetUserSymbol() == Symbol)
            return item.Get();
    return nullptr;
}

inline QString Value(TPITFormul* F, const QString& Symbol) {
    return GetItemValueText(Box(F, Symbol));
}

// The settlement text without its checksum.
inline QString Plain(const QString& XML) {
    static const QRegularExpression crc(QStringLiteral(" CRC=\"[0-9A-F]*\""));
    return QString(XML).remove(crc);
}

inline std::string Diagnose() {
    QWidget* m = QApplication::activeModalWidget();
    QWidget* f = QApplication::focusWidget();
    QWidget* a = QApplication::activeWindow();
    return std::string(" modal: ") + (m ? m->metaObject()->className() : "-") + " " +
           (m ? m->windowTitle().toStdString() : "") + " focus: " + (f ? f->metaObject()->className() : "-") +
           " active: " + (a ? a->metaObject()->className() : "-");
}

struct TWindowSteps {
    uMainForm::TMainForm* w = nullptr;
    TRozliczenieCore* core() const { return w->RozliczenieCore(); }
    TRozliczenie* r() const { return core()->Rozliczenie(); }

    // Opens the forms tree's add menu of a person (the spouse's bar for the spouse).
    void OpenAddMenu(bool Spouse = false) {
        TFormulTree* tree = w->FormulTree();
        TFormulMenu* m = tree->FormulMenu();
        QWidget* button = Spouse ? tree->AddFormulButtonMalzonek() : tree->AddFormulButton();
        ASSERT_SOON_LONG(!m->IsOpen() && button->isVisible());
        ClickByPlace(button);
        if (!QTest::qWaitFor([&] { return m->IsOpen(); }, 1000)) QTest::mouseClick(button, Qt::LeftButton);
        ASSERT_SOON_LONG(m->IsOpen())
            << button->mapTo(w, QPoint(0, 0)).x() << "," << button->mapTo(w, QPoint(0, 0)).y();
    }
    // Chooses a row of the open add menu.
    void ChooseMenuRow(TFormulMenuItem* Row) {
        TFormulMenu* m = w->FormulTree()->FormulMenu();
        ClickByPlace(Row);
        ASSERT_SOON_LONG(!m->IsOpen());
        // The menu is a window of its own: the main window is made active again, as the pointer's click does.
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    }
    // Adds a form through the tree's add menu, by the menu row's text.
    void AddThroughTheTree(const QString& Row, bool Spouse = false) {
        ASSERT_NO_FATAL_FAILURE(OpenAddMenu(Spouse));
        TFormulMenu* m = w->FormulTree()->FormulMenu();
        TFormulMenuItem* row = MenuRow(m, Row);
        QStringList rows;
        for (TFormulMenuItem* i : m->FormulMenuItemList())
            rows << i->Text().trimmed();
        ASSERT_TRUE(row) << Row.toStdString() << " among " << rows.join(u'|').toStdString();
        ASSERT_NO_FATAL_FAILURE(ChooseMenuRow(row));
    }
    // The control of a box of the active view's form; a sub-box through its box's panel.
    TFormulControl* Control(const QString& Symbol, const QString& Owner = QString()) {
        TWidokStronFormularzy* v = w->ActivePageView();
        if (!v) return nullptr;
        IDataTransferItem* item = Box(v->GetFormul(), Symbol);
        if (!item) return nullptr;
        if (!Owner.isEmpty())
            if (TFormulControl* o = Control(Owner)) o->CreateSubFieldForm();
        // A box made of its sub-boxes is a total: found as "Pole:" finds it.
        const bool was = FindResultFields;
        FindResultFields = true;
        TFormulControl* c = v->FindControlByAnalytic(item->GetAnalytic());
        FindResultFields = was;
        return c;
    }
    // Types into a box as a person does: focus, select what is there, type, Enter (or the key given).
    void TypeInto(TFormulControl* C, const QString& Text, Qt::Key Leave = Qt::Key_Return) {
        ASSERT_NO_FATAL_FAILURE(FocusBox(C));
        QTest::keyClick(EditorOf(C), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(EditorOf(C), Qt::Key_Backspace);
        QTest::keyClicks(EditorOf(C), Text);
        QTest::keyClick(EditorOf(C), Leave);
        QTest::qWait(10);
    }
    // Brings a box's page into view and focuses the box (a sub-box through its box's panel).
    void FocusBox(TFormulControl* C) {
        ASSERT_TRUE(C);
        if (!w->isActiveWindow()) {
            w->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(w));
        }
        TFormulControl* onPage = C->SubField() && C->OwnerFormulControl() ? C->OwnerFormulControl() : C;
        if (TStronaFormularza* page = onPage->StronaFormularza()) page->SetScrollToPage();
        ASSERT_SOON_LONG(EditorOf(onPage)->isVisible());
        C->SetFocus();
        ASSERT_SOON_LONG(EditorOf(C)->hasFocus()) << Diagnose();
    }
    void Menu(const char* Name) {
        ASSERT_TRUE(w->MenuItem(QLatin1String(Name))->isEnabled()) << Name;
        w->MenuItem(QLatin1String(Name))->trigger();
        QTest::qWait(20);
    }
};

} // namespace window_steps
