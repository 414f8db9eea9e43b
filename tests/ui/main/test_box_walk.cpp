// Every box of the generated pages that is not a total takes the focus and what is typed into it: reached
// by "Pole:" and by a click at its centre, a value fitting its kind is typed and read back from its item.
#include "main_form_fixture.h"

#include "settlement/value_text.h"
#include "ui/controls/ucomponents.h"
#include "ui/formview/control_interface.h"
#include "ui/formview/formul_control.h"
#include "ui/formview/messages_callout_panel.h"
#include "ui/formview/strona_formularza.h"
#include "ui/formview/sub_field_panel.h"
#include "ui/formview/widok_stron_formularzy.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QTimer>

#include <algorithm>
#include <typeinfo>
#include <vector>

using uMainForm::TMainForm;

namespace test_box_walk {

QWidget* EditorOf(TFormulControl* C) {
    return C && C->ControlInterface() ? C->ControlInterface()->GetControl() : nullptr;
}

// What to type into a box of that kind, and what its item then holds.
struct TTyped {
    QString Keys, Value;
};

TTyped ValueFor(IDataTransferItem* Item) {
    switch (int(Item->DataType()) & 0x7F) {
    case dtt_Integer:
        return {QStringLiteral("7"), QStringLiteral("7")};
    case dtt_Float: {
        // A number shown without decimals (a whole percent) takes a whole number.
        auto* f = dynamic_cast<IDataTransferFloat*>(Item);
        if (f && !f->GetOutputFormat().contains(u'.')) return {QStringLiteral("7"), QStringLiteral("7")};
        return {QStringLiteral("1,5"), QStringLiteral("1,5")};
    }
    case dtt_Currency: {
        // An amount in whole złoty takes a whole amount; the others take grosze.
        auto* curr = dynamic_cast<IDataTransferCurr*>(Item);
        // Typed as a person writes amounts, with a space between the thousands.
        if (curr && curr->GetDigit() >= 1) return {QStringLiteral("1 234"), QStringLiteral("1234")};
        return {QStringLiteral("1 234,5"), QStringLiteral("1234,5")};
    }
    case dtt_DateTime:
        return {QStringLiteral("01-02-2022"), QStringLiteral("01-02-2022")};
    default:
        return {QStringLiteral("1"), QStringLiteral("1")};
    }
}

// A box a person types into: bound, shown enabled, an edit or a memo, and not made by the program.
bool Typable(TFormulControl* C) {
    IDataTransferItem* item = C->DataTransferItem();
    if (!item || !C->ControlInterface() || !C->OnScreenEnabled()) return false;
    const TControlType t = C->ControlInterface()->GetControlType();
    if (t != ctFormulEdit && t != ctFormulMemo) return false;
    if (C->IsResultField() || C->ControlInterface()->GetReadOnly()) return false;
    // The footer box repeats the taxpayer's data at the foot of every page for print; the pointer passes it.
    if (C->CIFRecord().Symbol == QLatin1String("700")) return false;
    return !item->GetSumatorObliczeniowki().trimmed().isEmpty() ? false : true;
}

struct BoxWalkTest : MainFormTest {
    TMainForm* w = nullptr;
    QStringList failures;
    QStringList walked; // "<form> <box>" of every box typed into

    // Focus by "Pole:": the number chosen in the combo's list with the keyboard.
    bool FocusByNumber(TFormulControl* C) {
        uComponents::TComboBox* combo = w->ComboFieldNumber();
        const int at = combo->findText(C->GetUserSymbol());
        if (at < 0) return false;
        combo->setFocus();
        combo->showPopup();
        QAbstractItemView* list = combo->view();
        // The offscreen platform activates the list's window late and gives nothing back when it closes: the
        // walk waits for that activation, then gives it back to the main window, which focuses the box the
        // jump chose.
        if (!QTest::qWaitFor(
                [&] {
                    return list->isVisible() &&
                           QGuiApplication::focusWindow() == list->window()->windowHandle();
                },
                2000))
            return false;
        list->setCurrentIndex(list->model()->index(at, 0));
        QTest::keyClick(list, Qt::Key_Return);
        if (!QTest::qWaitFor([&] { return !list->isVisible(); }, 2000) || !Activate()) return false;
        return QTest::qWaitFor([&] { return EditorOf(C)->hasFocus(); }, 2000);
    }
    bool Activate() {
        if (QApplication::activeWindow() == w) return true;
        w->activateWindow();
        return QTest::qWaitForWindowActive(w);
    }
    bool FocusByClick(TFormulControl* C) {
        clickedInstead = QStringLiteral("an inactive window");
        if (!Activate()) return false;
        // A sub-box panel the Tab opened may cover the box: a person closes it first, with Escape (the first
        // Escape closes the box's findings bubble where one is shown).
        TWidokStronFormularzy* view = C->GetWidokStronFormularzy();
        const auto panelShown = [view] {
            for (TSubFieldPanel* p : view->SubFieldPanelList())
                if (p->isVisible()) return true;
            return false;
        };
        for (int i = 0; i < 2 && panelShown() && QApplication::focusWidget(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            // Whether it closed is judged below, after the second Escape.
            (void)QTest::qWaitFor([&] { return !panelShown(); }, 500);
        }
        clickedInstead = QStringLiteral("a sub-box panel Escape does not close");
        if (panelShown()) return false;
        C->ScrollIntoView();
        QWidget* e = EditorOf(C);
        clickedInstead = QStringLiteral("a box not shown");
        if (!QTest::qWaitFor([&] { return e->isVisible(); }, 2000)) return false;
        QWidget* top = e->window();
        const QPoint at = e->mapTo(top, e->rect().center());
        // So does a person with the findings bubble of another box that stands over it: its cross closes it.
        for (QWidget* w = top->childAt(at); w; w = w->parentWidget())
            if (auto* bubble = dynamic_cast<TMessagesCalloutPanel*>(w)) {
                // The bubble's own placing passes first (its timers run out and its cross takes the clicks),
                // as before a person's click.
                QWidget* cross = bubble->CloseImage();
                // A bubble still moving is clicked all the same: the click below tells.
                (void)QTest::qWaitFor(
                    [&] {
                        for (QTimer* t : bubble->findChildren<QTimer*>(Qt::FindDirectChildrenOnly))
                            if (t->isActive()) return false;
                        return top->childAt(cross->mapTo(top, cross->rect().center())) == cross;
                    },
                    2000);
                QTest::mouseClick(top->windowHandle(), Qt::LeftButton, {},
                                  cross->mapTo(top, cross->rect().center()));
                if (!QTest::qWaitFor([&] { return !bubble->isVisible(); }, 2000)) {
                    clickedInstead = QStringLiteral("a findings bubble its cross does not close");
                    return false;
                }
                break;
            }
        QTest::mouseClick(top->windowHandle(), Qt::LeftButton, {}, at);
        if (QTest::qWaitFor([&] { return e->hasFocus(); }, 2000)) return true;
        QWidget* hit = top->childAt(at);
        clickedInstead = hit ? QString::fromLatin1(typeid(*hit).name()) : QStringLiteral("nothing");
        return false;
    }
    QString clickedInstead;
    // Types into the focused box and reads the item; a failure is noted with the box and the way.
    void TypeAndRead(TPITFormul* F, TFormulControl* C, const char* Way) {
        IDataTransferItem* item = C->DataTransferItem();
        const TTyped v = ValueFor(item);
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(focus, v.Keys);
        auto* edit = qobject_cast<QLineEdit*>(focus);
        const QString typed = edit ? edit->text() : QString();
        QTest::keyClick(focus, Qt::Key_Tab);
        const QString read = GetItemValueText(item);
        if (read != v.Value)
            failures << QStringLiteral("%1 %2 (%3): \"%4\" from \"%5\" in %6")
                            .arg(F->FormulName().Symbol, C->GetUserSymbol(), QLatin1String(Way), read, typed,
                                 QLatin1String(focus->metaObject()->className()));
        SetItemValueFromText(item, QString());
    }
    void Walk(TPITFormul* F) {
        if (!w->RozliczenieCore()->WidokStronFormularzyActiveByFormul(F)) {
            failures << F->FormulName().Symbol + QStringLiteral(": no page view");
            return;
        }
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
        ASSERT_SOON_LONG(w->ActivePageView() && w->ActivePageView()->GetFormul() == F);
        TWidokStronFormularzy* v = w->ActivePageView();
        std::vector<TFormulControl*> boxes;
        for (TStronaFormularza* p : v->Formularze().front()->StronyFormularza())
            for (TFormulControl* c : p->ControlList())
                if (c->IsFormulField() && !c->SubField()) boxes.push_back(c);
        for (TFormulControl* c : boxes) {
            // Sub-boxes are walked through their box's panel.
            std::vector<TFormulControl*> group{c};
            if (c->DataTransferItem() && c->DataTransferItem()->SubfieldCount() > 0) {
                c->CreateSubFieldForm();
                for (TFormulControl* s : c->SubFieldList())
                    group.push_back(s);
            }
            for (TFormulControl* b : group) {
                if (!Typable(b)) continue;
                walked << F->FormulName().Symbol + u' ' + b->GetUserSymbol();
                if (FocusByNumber(b))
                    TypeAndRead(F, b, "Pole:");
                else
                    failures << QStringLiteral("%1 %2: not focused by \"Pole:\"")
                                    .arg(F->FormulName().Symbol, b->GetUserSymbol());
                if (b->SubField()) b->SetFocus();
                if (b->SubField() ? QTest::qWaitFor([&] { return EditorOf(b)->hasFocus(); }, 2000)
                                  : FocusByClick(b))
                    TypeAndRead(F, b, b->SubField() ? "panel" : "click");
                else
                    failures << QStringLiteral("%1 %2: not focused by a click (%3)")
                                    .arg(F->FormulName().Symbol, b->GetUserSymbol(), clickedInstead);
            }
        }
    }
};

TEST_F(BoxWalkTest, EveryBoxOfTheReturnAndTheInformationFormTakesTheFocusAndWhatIsTyped) {
    StartCore();
    w = NewWindow();
    TRozliczenieCore* core = w->RozliczenieCore();
    core->SetRozliczenie(std::make_unique<TRozliczenie_2022>(core, rrPodatnika));
    for (const TRyco_2022 kind : {PIT37, PIT11_29})
        core->Rozliczenie()
            ->FormulCollections()
            .GetCollectionBySymbol(cFormulSymbols()[size_t(kind)].Symbol)
            ->AddExternal(kogo_podatnika);
    ASSERT_TRUE(w->SetRozliczenieVisible(true));
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    // Typed values are only written: the calculation would fill and clear boxes behind the walk.
    core->FLockFormulControl = true;
    for (TPITFormul* f :
         {static_cast<TPITFormul*>(core->Rozliczenie()->FormulByClassFirst<uRozliczenie::TPIT37>()),
          static_cast<TPITFormul*>(core->Rozliczenie()->FormulByClassFirst<uRozliczenie::TPIT11>())}) {
        ASSERT_TRUE(f);
        Walk(f);
    }
    w->RozliczenieCore()->FLockFormulControl = false;
    // The walk reached the boxes with sub-boxes that once took no typing, and their sub-boxes.
    for (const char* box : {"P37_29 12", "P37_29 27", "P37_29 147", "P37_29 147a", "P11_29 29a"})
        EXPECT_TRUE(walked.contains(QLatin1String(box))) << box << " among " << walked.size();
    EXPECT_TRUE(failures.isEmpty()) << failures.size() << " boxes:\n" << failures.join(u'\n').toStdString();
}

// One of every form a collection takes for the taxpayer, and under it one of every annex it takes.
void AddEveryForm(TFormulCollections& Collections, bool Reversed, std::vector<TPITFormul*>& Added) {
    for (int n = Collections.Count(), k = 0; k < n; ++k) {
        TFormulCollection* c = Collections.Items(Reversed ? n - 1 - k : k);
        if (!c->GetCanAdd(kogo_podatnika)) continue;
        TPITFormul* f = nullptr;
        try {
            f = c->AddExternal(kogo_podatnika);
        } catch (...) {
            continue;
        }
        if (!f) continue;
        Added.push_back(f);
        if (f->HasFormulCollections()) AddEveryForm(f->FormulCollections(), Reversed, Added);
    }
}

// Every form of the year, over two settlements: one adding the forms in their order, one in the reverse
// order, so that the forms that exclude each other (PIT-36 and PIT-37) are both reached. Each case walks the
// forms of one kind, each where it is first reached in its settlement.
struct TFormKind {
    const char* Name;
    bool Reversed;
    std::vector<const char*> Symbols;
};

void PrintTo(const TFormKind& K, std::ostream* Out) {
    *Out << K.Name;
}

const std::vector<TFormKind>& FormKinds() {
    static const std::vector<TFormKind> kinds{
        {"PIT37", false, {"P37_29", "PD_30A", "P2K_9"}},
        {"PITO", false, {"PO_27"}},
        {"NoticesAndReceipt", false, {"ORZU_3A", "USPM1_1", "USPM2_1", "UPO_4S1"}},
        {"PIT36L", false, {"P36L_19", "PBR_6", "PZ_11"}},
        {"BusinessAnnexes", false, {"PB_20", "PDS_6", "PMIT_2B", "PIWZ_2A"}},
        {"ReliefAnnexes", false, {"PNZI_1C", "PPM_1C", "PIP_4", "PSE_3"}},
        {"CapitalAndForeign", false, {"P38_16", "P39_12", "PZG_7C"}},
        {"LumpSum", false, {"P28_25", "P28B_19", "PWZR_2A", "P16A_13"}},
        {"ForeignCompaniesAndExit", false, {"PCFC_4", "PCFI_2", "Z3_6"}},
        {"Estates", false, {"N7_6", "N7B2_6", "N7C3_6", "N7D2_6"}},
        {"Statements", false, {"DSF1_2", "APAP_1C", "APAPZ_1C"}},
        {"InformationForms", false, {"P40A_21", "P8C_11", "POP_2", "PR_21", "P11_29"}},
        {"Requests", false, {"PCSR_1", "PRBS_1", "PDZ_1", "PDZZ_1"}},
        {"PIT36", true, {"P36_30", "PM_9"}},
        {"PIT36Spouses", true, {"SER_5B", "SERA_3B", "SEA_2A"}},
    };
    return kinds;
}

struct EveryFormWalkTest : BoxWalkTest, ::testing::WithParamInterface<TFormKind> {
    static QStringList FormsOf(TRozliczenie& R, bool Reversed, std::vector<TPITFormul*>* Added = nullptr) {
        std::vector<TPITFormul*> added;
        AddEveryForm(R.FormulCollections(), Reversed, added);
        QStringList symbols;
        for (TPITFormul* f : added)
            symbols << f->FormulName().Symbol;
        if (Added) *Added = added;
        return symbols;
    }
};

TEST_P(EveryFormWalkTest, EveryBoxOfTheKindsFormsTakesTheFocusAndWhatIsTyped) {
    const TFormKind& kind = GetParam();
    StartCore();
    w = NewWindow();
    TRozliczenieCore* core = w->RozliczenieCore();
    core->SetRozliczenie(std::make_unique<TRozliczenie_2022>(core, rrPodatnika));
    std::vector<TPITFormul*> added;
    FormsOf(*core->Rozliczenie(), kind.Reversed, &added);
    core->Rozliczenie()->Calculate();
    ASSERT_TRUE(w->SetRozliczenieVisible(true));
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    core->FLockFormulControl = true;
    QStringList forms;
    for (TPITFormul* f : added) {
        const QString symbol = f->FormulName().Symbol;
        const bool ofKind = std::any_of(kind.Symbols.begin(), kind.Symbols.end(),
                                        [&](const char* s) { return symbol == QLatin1String(s); });
        if (!ofKind || forms.contains(symbol)) continue;
        forms << symbol;
        SCOPED_TRACE(symbol.toStdString());
        Walk(f);
    }
    core->FLockFormulControl = false;
    for (const char* symbol : kind.Symbols)
        EXPECT_TRUE(forms.contains(QLatin1String(symbol))) << symbol;
    EXPECT_TRUE(failures.isEmpty()) << failures.size() << " boxes:\n" << failures.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(FormKinds, EveryFormWalkTest, ::testing::ValuesIn(FormKinds()),
                         [](const ::testing::TestParamInfo<TFormKind>& I) {
                             return std::string(I.param.Name);
                         });

// The kinds hold every form the two settlements reach, each once, in the settlement that reaches it first.
TEST_F(BoxWalkTest, EveryFormOfTheYearIsOfOneWalkedKind) {
    StartCore();
    w = NewWindow();
    TRozliczenie_2022 inOrder(w->RozliczenieCore(), rrPodatnika), reversed(w->RozliczenieCore(), rrPodatnika);
    const QStringList first = EveryFormWalkTest::FormsOf(inOrder, false);
    const QStringList second = EveryFormWalkTest::FormsOf(reversed, true);
    QStringList listed;
    for (const TFormKind& k : FormKinds())
        for (const char* s : k.Symbols) {
            const QString symbol = QLatin1String(s);
            EXPECT_FALSE(listed.contains(symbol)) << s << " in two kinds";
            listed << symbol;
            EXPECT_EQ(k.Reversed ? !first.contains(symbol) && second.contains(symbol)
                                 : first.contains(symbol),
                      true)
                << s << " of " << k.Name;
        }
    for (const QString& symbol : first + second)
        EXPECT_TRUE(listed.contains(symbol)) << symbol.toStdString() << " is of no kind";
    EXPECT_GE(listed.size(), 50);
}

} // namespace test_box_walk
