// The box services of a real PIT-37 in the main window: suggestions of a committed surname under a new
// settlement, the findings callout switched off in the settings, the test extension library's box 52, and the
// window's sumator, lock and box-menu entries.
#include "file_commands_fixture.h"
#include "test_ext_fixture.h"

#include "app/field_history.h"
#include "app/plugins_module.h"
#include "kit/window_kit.h"
#include "settlement/value_text.h"
#include "test_kit.h"
#include "ui/controls/history_field_frame.h"
#include "ui/controls/ucomponents.h"
#include "ui/formview/autocomplete_panel.h"
#include "ui/formview/field_dialogs.h"
#include "ui/formview/formul_tooltip_sumator_form.h"
#include "ui/formview/popup_menu_control.h"
#include "ui/formview/tooltip_popup.h"
#include "ui/main/dialog_0006646.h"

#include <QLibrary>
#include <QLineEdit>

using uComponents::TMenuItem;
using uMainForm::TMainForm;
namespace test_field_services_window {

using namespace file_commands_fixture;

namespace {

void Picture(QWidget* W, const QString& Name) {
    kit::Picture(W, QStringLiteral("fieldservices"), Name);
}

// A window with a new PIT-37 on screen, its pages drawn.
TFormulControl* BoxOf(TMainForm* W, const QString& Analytic) {
    const auto soon = [](const std::function<bool()>& Cond) { return QTest::qWaitFor(Cond, 10000); };
    if (!soon([W] { return W->ActivePageView() != nullptr; })) return nullptr;
    auto& pages = W->ActivePageView()->Formularze().front()->StronyFormularza();
    if (!soon([&pages] { return !pages.empty() && !pages.front()->Bitmap().isNull(); })) return nullptr;
    return W->ActivePageView()->FindControlByAnalytic(Analytic);
}

TFormulControl* BoxNumbered(TMainForm* W, const QString& Symbol) {
    if (!BoxOf(W, cBox52)) return nullptr;
    for (TStronaFormularza* p : W->ActivePageView()->Formularze().front()->StronyFormularza())
        for (TFormulControl* c : p->ControlList())
            if (c->CIFRecord().Symbol == Symbol) return c;
    return nullptr;
}

// Clicks into the box's editor, as a person does.
QWidget* ClickInto(TMainForm* W, TFormulControl* C) {
    W->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(W));
    W->ActivePageView()
        ->Formularze()
        .front()
        ->StronyFormularza()[size_t(C->CIFRecord().PageNR)]
        ->SetScrollToPage();
    QWidget* editor = C->ControlInterface()->GetControl();
    EXPECT_TRUE(QTest::qWaitFor([editor] { return editor->isVisible(); }, 10000));
    QTest::mouseClick(editor, Qt::LeftButton, {}, QPoint(5, editor->height() / 2));
    EXPECT_TRUE(QTest::qWaitFor([editor] { return editor->hasFocus(); }, 10000));
    return editor;
}

// A press on what the pointer finds at the middle of W (a tool button's face is a child of its frame).
void ClickMiddle(QWidget* W) {
    QWidget* face = W->childAt(W->rect().center());
    while (face && face->childAt(face->rect().center()))
        face = face->childAt(face->rect().center());
    QWidget* target = face ? face : W;
    QTest::mouseClick(target, Qt::LeftButton, {}, target->rect().center());
}

void Hover(QWidget* W) {
    QTest::mouseMove(W->window(), W->window()->mapFromGlobal(W->mapToGlobal(QPoint(2, 2))));
    QTest::mouseMove(W, QPoint(W->width() / 2, W->height() / 2));
}

} // namespace

struct FieldServicesWindowTest : MainFormTest {
    TMainForm* WithPIT37() {
        TMainForm* w = NewWindow();
        EXPECT_TRUE(w->SetRozliczenieVisible(true));
        AddForm(w, PIT37);
        w->FormulTreeUpdate();
        return w;
    }
    // Box 52 of the window's PIT-37 typed "100", then focused again.
    static void TypedBox52Focused(TMainForm* W, TFormulControl*& Box) {
        TypeIntoBox(W, QStringLiteral("52"), QStringLiteral("100"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
        Box = BoxOf(W, cBox52);
        ASSERT_TRUE(Box);
        ASSERT_SOON_LONG(Box->IsFocused());
    }
    // The core started with the typed values suggested from the first letter.
    void StartWithSuggestions() {
        StoreSettings([](TSettingsModule& s) {
            s.SetAutoComplete(true);
            s.SetAutoCompleteMoreThan(false);
        });
        StartCore();
    }
};

TEST_F(FieldServicesWindowTest, ACommittedSurnameIsSuggestedUnderANewSettlementsSurnameBox) {
    StartWithSuggestions();
    TMainForm* first = WithPIT37();
    TFormulControl* surname = BoxOf(first, cNazwisko);
    ASSERT_TRUE(surname);
    TypeIntoBox(first, surname->CIFRecord().Symbol, QStringLiteral("Kowalski"));
    TFieldSymbol* nazwiska = Core->FieldHistoryModule()->GetFieldSymbol(QStringLiteral("Nazwiska"));
    ASSERT_TRUE(nazwiska);
    bool kept = false;
    for (int i = 0; i < nazwiska->Items()->Count(); ++i)
        kept = kept || nazwiska->Items()->GetItem(i)->Value() == u"Kowalski";
    EXPECT_TRUE(kept);

    TMainForm* second = WithPIT37();
    TFormulControl* box = BoxOf(second, cNazwisko);
    ASSERT_TRUE(box);
    QWidget* editor = ClickInto(second, box);
    QTest::keyClicks(editor, QStringLiteral("ko"));
    ASSERT_SOON_LONG(box->AutoCompletePanelVisible());
    TAutoCompletePanel* panel = box->AutoCompletePanel();
    ASSERT_GE(panel->Count(), 1);
    EXPECT_EQ(panel->Item(0)->Text(), QStringLiteral("Kowalski"));
    // Drawn at the panel's scale, enlarged by 1.6 over the box's (it was drawn at the box's alone, too small
    // to read on a page fitted to the window).
    EXPECT_EQ(panel->Item(0)->Caption()->font().pixelSize(),
              int(std::lround(TAutoCompletePanel::RowFontSize * panel->PanelScale())));
    EXPECT_GT(panel->PanelScale(), box->ControlInterface()->GetControlScale());
    Picture(second, QStringLiteral("suggestions-window"));
    QTest::keyClick(editor, Qt::Key_Down);
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(box->ControlInterface()->GetText(), QStringLiteral("Kowalski"));
    EXPECT_FALSE(box->AutoCompletePanelVisible());

    // The row's edit button opens the dictionaries on the box's own.
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(editor, QStringLiteral("ko"));
    ASSERT_SOON_LONG(box->AutoCompletePanelVisible());
    QString title, slownik;
    WhenModal([&](QWidget* m) {
        title = m->windowTitle();
        if (THistoryFieldForm* h = THistoryFieldForm::Current())
            slownik = h->HistoryFieldFrame()->SlownikiComboBox()->currentText();
        m->close();
    });
    // On the button's face, as the pointer finds it: the press must not take the box's focus.
    ClickMiddle(box->AutoCompletePanel()->Item(0)->EditButton());
    EXPECT_EQ(title, QStringLiteral("Edycja słowników"));
    EXPECT_EQ(slownik, QStringLiteral("Nazwiska"));
}

// A mistyped identifier kept in the typed values, one digit too long: the right one typed over it stays as
// typed (Tab takes only what the person chose, the proposed rest goes); deleting the proposed rest does not
// bring it back; a row chosen with the keys is taken; and a value the box refuses is not remembered.
TEST_F(FieldServicesWindowTest, AMistypedIdentifierInTheTypedValuesCanBeTypedOverAndARefusedOneIsNotKept) {
    StartWithSuggestions();
    TMainForm* w = WithPIT37();
    TFormulControl* box = BoxNumbered(w, QStringLiteral("1"));
    ASSERT_TRUE(box);
    TFieldSymbol* kept = box->GetHistoryFieldSymbol();
    ASSERT_TRUE(kept);
    const auto keeps = [kept](const QString& V) {
        for (int i = 0; i < kept->Items()->Count(); ++i)
            if (kept->Items()->GetItem(i)->Value() == V) return true;
        return false;
    };
    const auto value = [box] { return GetItemValueText(box->DataTransferItem()); };
    QWidget* editor = ClickInto(w, box);
    auto* line = qobject_cast<QLineEdit*>(editor);
    ASSERT_TRUE(line);
    const auto typeOver = [&](const QString& Keys) {
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(editor, Keys);
    };
    struct Case {
        const char* Name;
        const char* Ten;
        Qt::Key Key; // pressed after the right identifier, before Tab (none: Tab at once)
    } cases[] = {{"Tab", "8001011234", Qt::Key_unknown},
                 {"Delete", "8102021234", Qt::Key_Delete},
                 {"BackSpace", "8203031234", Qt::Key_Backspace}};
    for (const Case& c : cases) {
        const QString right = kit::Pesel(QLatin1String(c.Ten));
        const QString wrong = right + u'5';
        kept->Items()->Add(wrong);
        typeOver(right);
        // The rest of the kept value is proposed after what was typed.
        EXPECT_EQ(line->text(), wrong) << c.Name;
        if (c.Key != Qt::Key_unknown) {
            QTest::keyClick(editor, c.Key);
            EXPECT_EQ(line->text(), right) << c.Name;
        }
        QTest::keyClick(editor, Qt::Key_Tab);
        EXPECT_EQ(value(), right) << c.Name;
        editor = ClickInto(w, box);
    }
    // Chosen with Down, the kept value is what Tab takes.
    const QString wrong = kit::Pesel(QStringLiteral("8304041234")) + u'5';
    kept->Items()->Add(wrong);
    typeOver(wrong.left(4));
    ASSERT_SOON_LONG(box->AutoCompletePanelVisible());
    QTest::keyClick(editor, Qt::Key_Down);
    QTest::keyClick(editor, Qt::Key_Tab);
    EXPECT_EQ(value(), wrong);
    // An identifier with a wrong check digit is refused by the box and not remembered; the right one is.
    editor = ClickInto(w, box);
    const QString right = kit::Pesel(QStringLiteral("8405051234"));
    const QString refused = right.left(10) + QString::number((right.back().digitValue() + 1) % 10);
    typeOver(refused);
    QTest::keyClick(editor, Qt::Key_Tab);
    EXPECT_EQ(value(), refused);
    EXPECT_FALSE(keeps(refused));
    editor = ClickInto(w, box);
    typeOver(right);
    QTest::keyClick(editor, Qt::Key_Tab);
    EXPECT_TRUE(keeps(right));
}

TEST_F(FieldServicesWindowTest, WithTheCalloutSettingOffAHoveredFindingShowsNone) {
    StartCore();
    TMainForm* w = WithPIT37();
    TFormulControl* box1 = BoxNumbered(w, QStringLiteral("1"));
    ASSERT_TRUE(box1);
    TypeIntoBox(w, QStringLiteral("1"), QStringLiteral("12345678901"));
    ASSERT_GT(box1->DataTransferItem()->ErrorCount(), 0);
    QWidget* editor = box1->ControlInterface()->GetControl();
    // On: the pointer resting on the box brings the callout.
    Hover(editor);
    ASSERT_SOON_LONG(box1->MessagesCalloutVisible());
    Picture(w, QStringLiteral("callout-window"));
    QTest::mouseMove(w, QPoint(5, 5));
    QTest::qWait(50);
    Core->SettingsModule()->SetShowCalloutMessagesWithFormulControl(false);
    Core->SettingsModule()->Save();
    box1->FreeMessagesCallout();
    Hover(editor);
    QTest::qWait(900);
    EXPECT_FALSE(box1->MessagesCalloutVisible());
}

TEST_F(FieldServicesWindowTest, TheWindowsSumatorLockAndBoxMenuServeTheFocusedBox) {
    StartCore();
    TMainForm* w = WithPIT37();
    TFormulControl* box = nullptr;
    ASSERT_NO_FATAL_FAILURE(TypedBox52Focused(w, box));
    w->UpdateFieldMenu();
    IDataTransferItem* item = box->DataTransferItem();
    // The lock button locks and unlocks the box.
    auto* lock = w->findChild<QWidget*>(QStringLiteral("rLockButton"));
    ASSERT_TRUE(lock && lock->isEnabled());
    ClickMiddle(lock);
    EXPECT_TRUE(item->GetCalcLockByUser());
    ClickMiddle(lock);
    EXPECT_FALSE(item->GetCalcLockByUser());

    // The box's menu, as the window lists it.
    TMenuItem* menu = w->MenuItem(QStringLiteral("miMenuEdytowanegoPola"));
    ASSERT_TRUE(menu);
    QStringList texts;
    for (TMenuItem* i : menu->Items())
        texts << i->Text();
    EXPECT_TRUE(texts.contains(QStringLiteral("Zablokuj przeliczanie pola"))) << qPrintable(texts.join(u'|'));
    EXPECT_TRUE(texts.contains(QStringLiteral("Otwórz sumator"))) << qPrintable(texts.join(u'|'));

    // The sumator button opens the box's sumator.
    auto* sumator = w->findChild<QWidget*>(QStringLiteral("rSumatorButton"));
    ASSERT_TRUE(sumator && sumator->isEnabled());
    QString seen;
    WhenModal([&](QWidget* m) {
        seen = m->metaObject()->className() + (u':' + m->windowTitle());
        if (dynamic_cast<TFormulTooltipSumatorForm*>(m)) seen = QStringLiteral("sumator");
        m->close();
    });
    ClickMiddle(sumator);
    EXPECT_EQ(seen, QStringLiteral("sumator"));
}

using FieldExtensionWindowTest = WithTestExtension<FieldServicesWindowTest>;

TEST_F(FieldExtensionWindowTest, TheTestLibraryClaimsBox52WithItsButtonAndMenuItemAndWritesOnce) {
    StartCore();
    TMainForm* w = WithPIT37();
    TFormulControl* box = nullptr;
    ASSERT_NO_FATAL_FAILURE(TypedBox52Focused(w, box));
    EXPECT_TRUE(box->HasExtension());
    ASSERT_SOON_LONG(box->TooltipPopup() && box->TooltipPopup()->Visible());
    ASSERT_TRUE(box->TooltipPopup()->PluginButton());
    Picture(w, QStringLiteral("extension-window"));
    QStringList texts;
    for (TMenuItem* i : box->PopupMenuControl()->Items())
        texts << i->Text();
    EXPECT_TRUE(texts.contains(QStringLiteral("Przelicz przychód"))) << qPrintable(texts.join(u'|'));
    // Another box of the form is not claimed.
    TFormulControl* other = BoxOf(w, cImie);
    ASSERT_TRUE(other);
    EXPECT_FALSE(other->HasExtension());

    TRozliczenie* r = w->RozliczenieCore()->Rozliczenie();
    const int undo = r->UndoRedoIndex();
    const QString request =
        QStringLiteral("{\"Fields\":[{\"Analytic\":\"%1\",\"InputValue\":\"123\"}]}").arg(cBox52);
    Request(request);
    uFormulComponents::TRectangle* button = box->TooltipPopup()->PluginButton();
    ClickMiddle(button);
    ASSERT_SOON_LONG(Results() == 1);
    EXPECT_EQ(Item(FirstPIT37(w), cBox52)->GetAsCurr(), Currency::FromInt(123));
    EXPECT_EQ(r->UndoRedoIndex(), undo + 1);
    const QString answer = LastResult();
    EXPECT_TRUE(answer.contains(QStringLiteral("\"InputValue\":\"123\""))) << qPrintable(answer);
    // One Ctrl+Z takes the reply back.
    w->MenuItem(QStringLiteral("miCofnij"))->trigger();
    EXPECT_EQ(Item(FirstPIT37(w), cBox52)->GetAsCurr(), Currency::FromInt(100));
}

// The form filed: the extension's value asks first, and the copy chosen at the question takes it while the
// filed return stays as it was.
TEST_F(FieldExtensionWindowTest, AnExtensionsValueForAFiledReturnGoesIntoTheCopyChosenAtTheQuestion) {
    StartCore();
    TMainForm* w = WithPIT37();
    TFormulControl* box = nullptr;
    ASSERT_NO_FATAL_FAILURE(TypedBox52Focused(w, box));
    ASSERT_SOON_LONG(box->TooltipPopup() && box->TooltipPopup()->Visible());
    ASSERT_TRUE(box->TooltipPopup()->PluginButton());
    TPITFormul* filed = FirstPIT37(w);
    filed->SetFiled(QStringLiteral("REF37"));
    TRozliczenie* r = w->RozliczenieCore()->Rozliczenie();
    r->ResetModified();
    bool asked = false;
    QPointer<QTimer> watch = kit::OnNextModal([&asked](QWidget* M) {
        auto* q = dynamic_cast<TDialog0006646*>(M);
        if (!q) {
            M->close();
            return;
        }
        asked = true;
        kit::Click(q->EditCopy());
        kit::Click(q->DeleteNo());
        kit::Click(q->EditButton());
    });
    Request(QStringLiteral("{\"Fields\":[{\"Analytic\":\"%1\",\"InputValue\":\"123\"}]}").arg(cBox52));
    ClickMiddle(box->TooltipPopup()->PluginButton());
    ASSERT_SOON_LONG(Core->MainFormList().size() == 2);
    if (watch) delete watch;
    EXPECT_TRUE(asked);
    auto* copy = dynamic_cast<TMainForm*>(Core->MainFormList().back());
    ASSERT_TRUE(copy && copy != w && FirstPIT37(copy));
    EXPECT_EQ(Item(FirstPIT37(copy), cBox52)->GetAsCurr(), Currency::FromInt(123));
    EXPECT_EQ(FirstPIT37(copy)->GeteDekNrRef(), QStringLiteral("REF37"));
    EXPECT_EQ(Item(filed, cBox52)->GetAsCurr(), Currency::FromInt(100));
    EXPECT_FALSE(r->Modified());
    EXPECT_TRUE(filed->EditAfterSendTimeStamp().IsEmpty());
}

} // namespace test_field_services_window
