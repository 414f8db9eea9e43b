// A form's page view makes its boxes when it is first shown or a box of it is sought. Until then the
// message panel lists the form's findings from its data exactly as the boxes would, a finding of it leads
// to its box, and a view made late takes typed text and undo as any other.
#include "main_form_fixture.h"
#include "settlement/value_text.h"
#include "ui/controls/html_label.h"
#include "ui/formview/control_interface.h"
#include "ui/formview/form_tab_control.h"
#include "ui/formview/formul_control.h"
#include "ui/formview/formul_edit.h"
#include "ui/formview/messages_panel.h"
#include "ui/formview/strona_formularza.h"
#include "ui/formview/sub_field_panel.h"
#include "ui/formview/widok_stron_formularzy.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QRegularExpression>

using uMainForm::TMainForm;

namespace test_late_views {

struct TLine {
    QString Text;
    TPITFormul* Formul;
    IDataTransferItem* Item;
    bool operator==(const TLine&) const = default;
};

std::vector<TLine> PanelLines(TMainForm* W) {
    std::vector<TLine> r;
    uFormulComponents::TMessagesPanel* p = W->MessagesPanel();
    for (int i = 0; i < p->MessageCount(); ++i) {
        TFormulMessage* m = p->GetMessage(i);
        r.push_back({m->Text, m->Formul, m->Control ? m->Control->DataTransferItem() : m->Item});
    }
    return r;
}

std::string Show(const std::vector<TLine>& L) {
    std::string s;
    for (const TLine& l : L)
        s += l.Text.toStdString() + "\n";
    return s;
}

QString Plain(const QString& XML) {
    static const QRegularExpression crc(QStringLiteral(" CRC=\"[0-9A-F]*\""));
    return QString(XML).remove(crc);
}

QWidget* EditorOf(TFormulControl* C) {
    return C && C->ControlInterface() ? C->ControlInterface()->GetControl() : nullptr;
}

struct LateViewsTest : MainFormTest {
    TMainForm* w = nullptr;
    QString file;
    TRozliczenieCore* core() const { return w->RozliczenieCore(); }
    TRozliczenie* r() const { return core()->Rozliczenie(); }

    // A PIT-37 with a PIT/O and three PIT-11 whose boxes hold texts where amounts and numbers belong
    // (findings in boxes and in sub-fields), saved and opened again in the window.
    void OpenSavedWithFindings() {
        StartCore();
        w = NewWindow();
        w->resize(1400, 900);
        OpenNew(w);
        TPITFormul* pit37 = AddForm(w, PIT37);
        ASSERT_TRUE(pit37 && pit37->HasFormulCollections());
        TFormulCollection* annexes =
            pit37->FormulCollections().GetCollectionBySymbol(cFormulSymbols()[size_t(PITO)].Symbol);
        ASSERT_TRUE(annexes);
        int n = 0;
        for (int k = 0; k < 4; ++k) {
            // A PIT/O annex of the PIT-37 (in the tree shown with it), then three PIT-11.
            TPITFormul* f = k == 0 ? annexes->AddExternal(kogo_podatnika) : AddForm(w, PIT11_29);
            ASSERT_TRUE(f);
            IDataTransferForm* form = f->DataTransferForm();
            for (int i = 0; i < form->ItemCount(); ++i) {
                TIntfPtr<IDataTransferItem> item = form->GetItem(i);
                if (!item) continue;
                if (item->DataType() == dtt_Currency)
                    item->SetAsString(QString::number(1000 + ++n));
                else if (item->DataType() == dtt_Text)
                    item->SetAsString(QStringLiteral("Tekst %1").arg(++n));
            }
        }
        w->FormulTreeUpdate();
        file = dir.filePath(QStringLiteral("late.Ryco2022Kvo"));
        ASSERT_TRUE(w->SaveRozliczenie(r(), file, false, true));
        w->SetRozliczenieVisible(false);
        w->OpenFile(file);
        ASSERT_TRUE(w->RozliczenieVisible());
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
        ASSERT_SOON_LONG(w->ActivePageView());
    }
    TWidokStronFormularzy* ViewOf(TPITFormul* F) const {
        for (TWidokStronFormularzy* v : w->PageViews())
            if (v->GetFormul() == F) return v;
        return nullptr;
    }
    std::vector<TWidokStronFormularzy*> Unbuilt() const {
        std::vector<TWidokStronFormularzy*> u;
        for (TWidokStronFormularzy* v : w->PageViews())
            if (!v->ControlsBuilt()) u.push_back(v);
        return u;
    }
    // The panel as it is when every view has made its boxes.
    std::vector<TLine> LinesWithEveryViewMade() {
        for (TWidokStronFormularzy* v : w->PageViews())
            v->BuildControls();
        core()->RefreshMessagePanel();
        return PanelLines(w);
    }
    TFormulTabControlItem* TabOf(TPITFormul* F) const {
        TFormulTabControlHeader* tabs = w->FormulTabControl()->MainHeader();
        for (int i = 0; i < tabs->Count(); ++i)
            if (tabs->GetItem(i)->IsFormulExists(F)) return tabs->GetItem(i);
        return nullptr;
    }
    // The payer's description of the PIT-11 shown, clicked where the form shows it, typed and left with
    // Tab.
    void TypePayer(const QString& Payer) {
        TFormulControl* box = w->ActivePageView()->FindControlByAnalytic(
            QStringLiteral("PIT11wer29.PIT11.NazwaOpisPlatnika.Tekst"));
        ASSERT_TRUE(box && EditorOf(box));
        ASSERT_SOON_LONG(EditorOf(box)->isVisible());
        // A box of several lines takes the click on its text area.
        auto* area = qobject_cast<QAbstractScrollArea*>(EditorOf(box));
        QWidget* at = area ? area->viewport() : EditorOf(box);
        QTest::mouseClick(at, Qt::LeftButton, {}, QPoint(5, at->height() / 2));
        ASSERT_SOON_LONG(EditorOf(box)->hasFocus());
        QTest::keyClicks(EditorOf(box), Payer);
        QTest::keyClick(EditorOf(box), Qt::Key_Tab);
    }
    uFormulComponents::TMessageLabel* LabelOfABoxOnAFormNotMade() {
        for (uFormulComponents::TMessageLabel* l : w->MessagesPanel()->MessageLabels())
            if (l->Message() && l->Message()->Item && !l->Message()->Control) return l;
        return nullptr;
    }
};

TEST_F(LateViewsTest, FindingsOfFormsNotShownListAsTheirBoxesWouldAndMakingThemChangesNoData) {
    OpenSavedWithFindings();
    ASSERT_FALSE(HasFailure());
    EXPECT_FALSE(r()->Modified());
    ASSERT_EQ(Unbuilt().size(), 4u) << "only the shown form's view makes its boxes on opening";
    const std::vector<TLine> lines = PanelLines(w);
    ASSERT_NE(LabelOfABoxOnAFormNotMade(), nullptr) << Show(lines);
    // The annex's own findings are listed (it is in the tree shown) though its view made nothing.
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const TLine& l) {
        return l.Formul && l.Formul->OwnerFormul() && l.Item;
    })) << Show(lines);
    const QString xml = Plain(r()->GetXML());
    EXPECT_EQ(Show(LinesWithEveryViewMade()), Show(lines));
    EXPECT_TRUE(LinesWithEveryViewMade() == lines);
    EXPECT_EQ(Plain(r()->GetXML()).toStdString(), xml.toStdString());
    EXPECT_FALSE(r()->Modified());
}

// What a view not made tells of its boxes is what its controls hold once made: the same items in the order of
// the window's list (sub-field boxes behind their box), enabled alike.
TEST_F(LateViewsTest, AViewNotMadeTellsItsBoxesInTheOrderAndStateOfTheControlsItMakes) {
    OpenSavedWithFindings();
    ASSERT_FALSE(HasFailure());
    const auto unbuilt = Unbuilt();
    ASSERT_FALSE(unbuilt.empty());
    int subs = 0;
    for (TWidokStronFormularzy* v : unbuilt) {
        std::vector<IWidokStronFormularzy::TUnbuiltBox> told;
        ASSERT_TRUE(v->UnbuiltBoxes(told));
        v->BuildControls();
        std::vector<std::tuple<IDataTransferItem*, bool, bool>> made, expected;
        for (IFormulControl* c : core()->ControlList())
            if (auto* f = dynamic_cast<TFormulControl*>(c);
                f && f->GetWidokStronFormularzy() == v && f->DataTransferItem()) {
                made.emplace_back(f->DataTransferItem(), f->OnScreenEnabled(), f->IsSubFieldControl());
                subs += f->IsSubFieldControl();
            }
        for (const auto& b : told)
            expected.emplace_back(b.Item.Get(), b.Enabled, b.SubField);
        EXPECT_TRUE(made == expected) << made.size() << " made, " << expected.size() << " told";
    }
    EXPECT_GT(subs, 0);
}

TEST_F(LateViewsTest, AFindingOfAFormNotShownOpensItsViewAtTheBox) {
    OpenSavedWithFindings();
    ASSERT_FALSE(HasFailure());
    if (!w->MessagesVisible())
        QTest::mouseClick(w->findChild<QWidget*>(QStringLiteral("btnMessagesPanel")), Qt::LeftButton);
    uFormulComponents::TMessageLabel* label = LabelOfABoxOnAFormNotMade();
    ASSERT_TRUE(label);
    TPITFormul* form = label->Message()->Formul;
    IDataTransferItem* item = label->Message()->Item;
    ASSERT_TRUE(ViewOf(form) && !ViewOf(form)->ControlsBuilt());
    ASSERT_SOON_LONG(label->isVisible());
    QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(5, label->height() / 2));
    ASSERT_SOON_LONG(w->ActivePageView() && w->ActivePageView()->GetFormul() == form);
    ASSERT_SOON_LONG(core()->FocusedControl() && core()->FocusedControl()->DataTransferItem() == item);
    auto* c = dynamic_cast<TFormulControl*>(core()->FocusedControl());
    ASSERT_TRUE(c && EditorOf(c));
    EXPECT_TRUE(EditorOf(c)->hasFocus());
}

TEST_F(LateViewsTest, AViewMadeLateTakesTypedTextAndUndoGivesBackTheEarlierState) {
    OpenSavedWithFindings();
    ASSERT_FALSE(HasFailure());
    TWidokStronFormularzy* late = Unbuilt().back();
    TPITFormul* form = late->GetFormul();
    // Its tab is clicked as a person does.
    TFormulTabControlHeader* tabs = w->FormulTabControl()->MainHeader();
    TFormulTabControlItem* tab = nullptr;
    for (int i = 0; i < tabs->Count(); ++i)
        if (tabs->GetItem(i)->IsFormulExists(form)) tab = tabs->GetItem(i);
    ASSERT_TRUE(tab);
    QTest::mouseClick(tab, Qt::LeftButton, {}, QPoint(8, tab->height() / 2));
    ASSERT_SOON_LONG(w->ActivePageView() == late);
    EXPECT_TRUE(late->ControlsBuilt());
    const QString before = Plain(r()->GetXML());
    // A text box of the first page: the payer's name.
    TFormulControl* box = nullptr;
    for (TFormulControl* c : late->MainFieldList())
        if (c->DataTransferItem() && c->DataTransferItem()->DataType() == dtt_Text && c->OnScreenEnabled() &&
            !c->IsResultField() && c->CIFRecord().PageNR == 0 && dynamic_cast<TFormulEdit*>(EditorOf(c)) &&
            !box)
            box = c;
    ASSERT_TRUE(box);
    late->Formularze().front()->StronyFormularza().front()->SetScrollToPage();
    ASSERT_SOON_LONG(EditorOf(box)->isVisible());
    QTest::mouseClick(EditorOf(box), Qt::LeftButton, {}, QPoint(5, EditorOf(box)->height() / 2));
    ASSERT_SOON_LONG(EditorOf(box)->hasFocus());
    QTest::keyClick(EditorOf(box), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(EditorOf(box), QStringLiteral("Platnik"));
    QTest::keyClick(EditorOf(box), Qt::Key_Tab);
    EXPECT_EQ(GetItemValueText(box->DataTransferItem()), QStringLiteral("Platnik"));
    ASSERT_TRUE(w->MenuItem(QStringLiteral("miCofnij"))->isEnabled());
    w->MenuItem(QStringLiteral("miCofnij"))->trigger();
    QTest::qWait(20);
    EXPECT_EQ(Plain(r()->GetXML()).toStdString(), before.toStdString());
    // Undo made the views anew: the form is shown again, its box holds the earlier text.
    ASSERT_SOON_LONG(w->ActivePageView() && w->ActivePageView()->GetFormul() &&
                     w->ActivePageView()->GetFormul()->InternalID() == form->InternalID());
}

// Two PIT-11 of one person are told apart on their tabs by the payer typed in box 8.
TEST_F(LateViewsTest, TwoPIT11TabsCarryTheirPayers) {
    StartCore();
    w = NewWindow();
    OpenNew(w);
    TPITFormul* first = AddForm(w, PIT11_29);
    TPITFormul* second = AddForm(w, PIT11_29);
    ASSERT_TRUE(first && second);
    w->FormulTreeUpdate();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    const auto tabOf = [this](TPITFormul* F) { return TabOf(F); };
    for (const auto& [shown, payer] :
         {std::pair{first, QStringLiteral("ACME SA")}, std::pair{second, QStringLiteral("Kowalski i Syn")}}) {
        // The waits below are lambdas, which may not name a structured binding (clang 14).
        TPITFormul* const form = shown;
        TFormulTabControlItem* tab = tabOf(form);
        ASSERT_TRUE(tab);
        QTest::mouseClick(tab, Qt::LeftButton, {}, QPoint(8, tab->height() / 2));
        ASSERT_SOON_LONG(w->ActivePageView() && w->ActivePageView()->GetFormul() == form);
        ASSERT_NO_FATAL_FAILURE(TypePayer(payer));
    }
    ASSERT_TRUE(tabOf(first) && tabOf(second));
    const QString a = tabOf(first)->Text()->Text(), b = tabOf(second)->Text()->Text();
    EXPECT_NE(a, b);
    EXPECT_TRUE(a.endsWith(QStringLiteral("ACME SA"))) << a.toStdString();
    EXPECT_TRUE(b.endsWith(QStringLiteral("Kowalski i Syn"))) << b.toStdString();
    r()->ResetModified();
}

// The sub-boxes of PIT-28 box 27 name the box they refer to by its number, never by the program's tag.
TEST_F(LateViewsTest, ASubBoxCaptionNamesItsBoxByNumber) {
    StartCore();
    w = NewWindow();
    OpenNew(w);
    // Another form first: the boxes' inner numbers are not those of a settlement of PIT-28 alone.
    ASSERT_TRUE(AddForm(w, PIT37));
    TPITFormul* pit28 = AddForm(w, PIT28);
    ASSERT_TRUE(pit28);
    w->FormulTreeUpdate();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    ASSERT_TRUE(core()->WidokStronFormularzyActiveByFormul(pit28));
    ASSERT_SOON_LONG(w->ActivePageView() && w->ActivePageView()->GetFormul() == pit28);
    TFormulControl* box = nullptr;
    ASSERT_SOON_LONG(w->ActivePageView()->ControlsBuilt());
    for (TFormulControl* c : w->ActivePageView()->MainFieldList())
        if (c->DataTransferItem() &&
            c->DataTransferItem()->GetAnalytic().endsWith(QStringLiteral("PIT28_PrzychDG85.Kwota")))
            box = c;
    ASSERT_TRUE(box && EditorOf(box));
    box->ScrollIntoView();
    ASSERT_SOON_LONG(EditorOf(box)->isVisible());
    QTest::mouseClick(EditorOf(box), Qt::LeftButton, {}, QPoint(5, EditorOf(box)->height() / 2));
    ASSERT_SOON_LONG(box->SubFieldPanel() && box->SubFieldPanel()->isVisible());
    QStringList texts;
    for (QWidget* c : box->SubFieldPanel()->findChildren<QWidget*>())
        if (auto* l = dynamic_cast<THTMLLabel*>(c)) texts << l->Text();
    const QString all = texts.join(u'\n');
    EXPECT_FALSE(all.contains(QStringLiteral("poz_"))) << all.toStdString();
    EXPECT_TRUE(all.contains(QStringLiteral("dla poz. 27 na tym zeznaniu"))) << all.toStdString();
    r()->ResetModified();
}

// The months of a child's deduction in PIT/O are listed January to December, each under the box's number.
TEST_F(LateViewsTest, TheMonthsOfAChildsDeductionComeInTheirOrder) {
    StartCore();
    w = NewWindow();
    OpenNew(w);
    TPITFormul* pit37 = AddForm(w, PIT37);
    ASSERT_TRUE(pit37);
    TPITFormul* pito = AddAnnex(pit37, PITO);
    ASSERT_TRUE(pito);
    ASSERT_NO_FATAL_FAILURE(ShowFormView(w, pito));
    ASSERT_SOON_LONG(w->ActivePageView()->ControlsBuilt());
    TFormulControl* box = nullptr;
    for (TFormulControl* c : w->ActivePageView()->MainFieldList())
        if (c->DataTransferItem() &&
            c->DataTransferItem()->GetAnalytic().endsWith(
                QStringLiteral("Podatnik.PITO_DaneIdentyfikacyjneDziecka[1].PITO_OdliczeniePITOsobaFizyczna."
                               "PITO_LiczbaMiesiecyUlgaNaDzieci.Liczba")))
            box = c;
    ASSERT_TRUE(box && EditorOf(box));
    box->ScrollIntoView();
    ASSERT_SOON_LONG(EditorOf(box)->isVisible());
    QTest::mouseClick(EditorOf(box), Qt::LeftButton, {}, QPoint(5, EditorOf(box)->height() / 2));
    ASSERT_SOON_LONG(box->SubFieldPanel() && box->SubFieldPanel()->isVisible());
    std::vector<std::pair<int, QString>> labels; // top, text
    for (QWidget* c : box->SubFieldPanel()->findChildren<QWidget*>())
        if (auto* l = dynamic_cast<THTMLLabel*>(c); l && l->Text().startsWith(QStringLiteral("E.1.5b")))
            labels.emplace_back(l->mapTo(box->SubFieldPanel(), QPoint()).y(), l->Text());
    std::sort(labels.begin(), labels.end());
    ASSERT_EQ(labels.size(), 12u);
    for (const auto& [top, text] : labels)
        EXPECT_EQ(text, QStringLiteral("E.1.5b."));
    // Top to bottom, the months 1 to 12.
    std::vector<std::pair<int, int>> months; // top, month
    for (QWidget* c : box->SubFieldPanel()->findChildren<QWidget*>())
        if (auto* b = qobject_cast<QAbstractButton*>(c); b && b->text().startsWith(QStringLiteral("Miesi")))
            months.emplace_back(b->mapTo(box->SubFieldPanel(), QPoint()).y(),
                                b->text().section(u' ', -1).toInt());
    std::sort(months.begin(), months.end());
    ASSERT_EQ(months.size(), 12u);
    for (int m = 0; m < 12; ++m)
        EXPECT_EQ(months[size_t(m)].second, m + 1) << "row " << m + 1;
    r()->ResetModified();
}

TEST_F(LateViewsTest, FormsAddedAndRemovedWhileOtherViewsAreNotMadeKeepThePanelExact) {
    OpenSavedWithFindings();
    ASSERT_FALSE(HasFailure());
    TPITFormul* added = AddForm(w, PIT11_29);
    ASSERT_TRUE(added);
    w->FormulTreeUpdate();
    r()->Calculate();
    core()->UpdateControls();
    ASSERT_GE(Unbuilt().size(), 2u);
    // A form not made leaves: the tree, the views and the panel follow.
    TWidokStronFormularzy* gone = Unbuilt().front();
    TPITFormul* f = gone->GetFormul();
    r()->DeleteFormul(f);
    w->FormulTreeUpdate();
    r()->Calculate();
    core()->UpdateControls();
    EXPECT_EQ(ViewOf(f), nullptr);
    const std::vector<TLine> lines = PanelLines(w);
    EXPECT_EQ(Show(LinesWithEveryViewMade()), Show(lines));
}

// The forms tree is made again when the person comes back to the forms page (and on every change of the
// forms): the form the view showed stays shown and the keys typed next go into it, not into the first form.
TEST_F(LateViewsTest, BackOnTheFormsPageTheFormShownBeforeIsShownAndTakesTheKeys) {
    StartCore();
    w = NewWindow();
    OpenNew(w);
    ASSERT_TRUE(AddForm(w, PIT37));
    TPITFormul* pit11 = AddForm(w, PIT11_29);
    ASSERT_TRUE(pit11);
    w->FormulTreeUpdate();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    TFormulTabControlItem* tab = TabOf(pit11);
    ASSERT_TRUE(tab);
    QTest::mouseClick(tab, Qt::LeftButton, {}, QPoint(8, tab->height() / 2));
    ASSERT_SOON_LONG(w->ActivePageView() && w->ActivePageView()->GetFormul() == pit11);
    QTest::mouseClick(w->TabItem(2), Qt::LeftButton);
    ASSERT_SOON_LONG(w->PodsumowanieVisible());
    QTest::mouseClick(w->TabItem(1), Qt::LeftButton);
    ASSERT_SOON_LONG(!w->PodsumowanieVisible());
    ASSERT_TRUE(w->ActivePageView());
    EXPECT_EQ(w->ActivePageView()->GetFormul(), pit11);
    ASSERT_NO_FATAL_FAILURE(TypePayer(QStringLiteral("ACME SA")));
    const TIntfPtr<IDataTransferItem> payer = pit11->DataTransferForm()->FindItemByAnalytic(
        QStringLiteral("PIT11wer29.PIT11.NazwaOpisPlatnika.Tekst"));
    EXPECT_EQ(GetItemValueText(payer.Get()), QStringLiteral("ACME SA"));
    r()->ResetModified();
}

// A click on a finding leads to its box a moment later. A settlement closed in that moment (the person's next
// command, or a slow machine) takes its forms, views and boxes with it, and the click then leads nowhere.
TEST_F(LateViewsTest, AFindingClickedJustBeforeTheSettlementClosesLeadsNowhere) {
    OpenSavedWithFindings();
    ASSERT_FALSE(HasFailure());
    if (!w->MessagesVisible())
        QTest::mouseClick(w->findChild<QWidget*>(QStringLiteral("btnMessagesPanel")), Qt::LeftButton);
    // A finding of a box of the shown form, its control made.
    TWidokStronFormularzy* shown = w->ActivePageView();
    uFormulComponents::TMessageLabel* label = nullptr;
    for (uFormulComponents::TMessageLabel* l : w->MessagesPanel()->MessageLabels())
        if (!label && l->Message() && l->Message()->Control && l->Message()->Formul == shown->GetFormul())
            label = l;
    ASSERT_TRUE(label);
    // What the label's click hands the window, then the settlement closed before the window carries it out.
    w->MessageClick(label, label->Message());
    ASSERT_TRUE(w->MessageClickTimer()->isActive());
    w->SetRozliczenieVisible(false);
    ASSERT_SOON(!w->MessageClickTimer()->isActive());
    EXPECT_FALSE(w->RozliczenieVisible());
    EXPECT_EQ(w->ActivePageView(), nullptr);
}

} // namespace test_late_views
