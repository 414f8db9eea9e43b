// The "Pole:" list names the boxes by the numbers printed on the form, and shows the focused box's number.
#include "file_commands_fixture.h"

#include "ui/formview/control_interface.h"
#include "ui/formview/formul_control.h"
#include "ui/formview/messages_panel.h"
#include "ui/formview/widok_stron_formularzy.h"

#include <QAbstractItemView>
#include <QComboBox>

namespace test_field_numbers {

using uMainForm::TMainForm;

QStringList Entries(QComboBox* C) {
    QStringList out;
    for (int i = 0; i < C->count(); ++i)
        out << C->itemText(i);
    return out;
}

struct FieldNumbers : MainFormTest {
    // A window with a new settlement holding a form of the kind, on the tree.
    TMainForm* WithForm(TRyco_2022 Kind, TPITFormul*& Form) {
        StartCore();
        TMainForm* w = NewWindow();
        OpenNew(w);
        Form = AddForm(w, Kind);
        EXPECT_TRUE(Form);
        w->FormulTreeUpdate();
        return w;
    }
    // A window with a return of the kind and its annex of the other kind, the annex shown.
    void WithAnnex(TRyco_2022 ReturnKind, TRyco_2022 Kind, TMainForm*& W, TPITFormul*& Annex) {
        TPITFormul* r = nullptr;
        W = WithForm(ReturnKind, r);
        ASSERT_TRUE(r);
        Annex = r->AddSubFormul(cFormulSymbols()[Kind].Symbol, kogo_podatnika);
        ASSERT_TRUE(Annex);
        ASSERT_NO_FATAL_FAILURE(ShowFormView(W, Annex));
    }
    // The number typed into the opened "Pole:" list and Enter, until the focused box has that number.
    static void ChooseFromPoleList(TMainForm* W, const QString& Number) {
        QComboBox* combo = W->ComboFieldNumber();
        ASSERT_GE(Entries(combo).indexOf(Number), 0) << Entries(combo).join(u' ').toStdString();
        combo->setFocus();
        combo->showPopup();
        QAbstractItemView* list = combo->view();
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                return list->isVisible() && QGuiApplication::focusWindow() == list->window()->windowHandle();
            },
            5000));
        QTest::keyClicks(list, Number);
        QTest::keyClick(list, Qt::Key_Return);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !list->isVisible(); }, 5000));
        W->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(W));
        ASSERT_SOON_LONG(FocusedNumber(W) == Number);
    }
    static QString FocusedNumber(TMainForm* W) {
        IFormulControl* c = W->RozliczenieCore()->FocusedControl();
        return dynamic_cast<TFormulControl*>(c) && c->DataTransferItem()
                   ? c->DataTransferItem()->GetUserSymbol()
                   : QString();
    }
};

TEST_F(FieldNumbers, ThePoleListOffersThePrintedNumbersOfTheShownForm) {
    TPITFormul* pit28 = nullptr;
    TMainForm* w = WithForm(PIT28, pit28);
    ASSERT_TRUE(pit28);
    ASSERT_TRUE(w->RozliczenieCore()->WidokStronFormularzyActiveByFormul(pit28) ||
                (w->ActivePageView() && w->ActivePageView()->GetFormul() == pit28));
    w->UpdateFieldsCombo();
    const QStringList entries = Entries(w->ComboFieldNumber());
    ASSERT_FALSE(entries.isEmpty());
    // Box 6a of the PIT-28 is listed as printed, once for its two options; no entry is an item's inner name
    // ("6_1", "6a_2"), and none comes twice (a number typed finds its box).
    EXPECT_TRUE(entries.contains(QStringLiteral("6a"))) << entries.join(u' ').toStdString();
    for (const QString& e : entries) {
        EXPECT_FALSE(e.contains(u'_')) << e.toStdString();
    }
    QStringList unique = entries;
    EXPECT_EQ(unique.removeDuplicates(), 0);
    w->RozliczenieCore()->Rozliczenie()->ResetModified();
}

// The sub-boxes of a box are reached by their printed numbers too, their panel closed: PIT/O 31b (under 31)
// is listed, and choosing it in the list opens 31's panel and focuses 31b.
TEST_F(FieldNumbers, ASubBoxOfThePITOIsReachedByItsNumberFromThePoleList) {
    TMainForm* w = nullptr;
    TPITFormul* pito = nullptr;
    ASSERT_NO_FATAL_FAILURE(WithAnnex(PIT37, PITO, w, pito));
    ASSERT_NO_FATAL_FAILURE(ChooseFromPoleList(w, QStringLiteral("31b")));
    w->RozliczenieCore()->Rozliczenie()->ResetModified();
}

// A sub-panel taller than the view still shows the box it was opened for: PIT/B 7a, chosen from the list,
// sits inside the visible part of the view, and so does the box Tab goes to from it.
TEST_F(FieldNumbers, ABoxOfASubPanelTallerThanTheViewIsScrolledIntoSight) {
    TMainForm* w = nullptr;
    TPITFormul* pitb = nullptr;
    ASSERT_NO_FATAL_FAILURE(WithAnnex(PIT36, PITB, w, pitb));
    TWidokStronFormularzy* view = w->ActivePageView();
    const auto focused = [&]() -> QWidget* {
        auto* c = dynamic_cast<TFormulControl*>(w->RozliczenieCore()->FocusedControl());
        return c && c->ControlInterface() ? c->ControlInterface()->GetControl() : nullptr;
    };
    const auto inSight = [&](QWidget* Edit) {
        const QRect r(Edit->mapTo(view->viewport(), QPoint(0, 0)), Edit->size());
        return view->viewport()->rect().contains(r);
    };
    ASSERT_NO_FATAL_FAILURE(ChooseFromPoleList(w, QStringLiteral("7a")));
    QWidget* edit = focused();
    ASSERT_TRUE(edit);
    // The panel really is taller than the view: otherwise nothing here needs a scroll.
    QWidget* panel = edit->parentWidget() ? edit->parentWidget()->parentWidget() : nullptr;
    ASSERT_TRUE(panel);
    EXPECT_GT(panel->height(), view->viewport()->height());
    QCoreApplication::processEvents();
    EXPECT_TRUE(inSight(edit)) << edit->mapTo(view->viewport(), QPoint(0, 0)).y() << " of "
                               << view->viewport()->height();

    // Tab goes on inside the panel, and the box it reaches is shown too.
    QTest::keyClick(edit, Qt::Key_Tab);
    ASSERT_SOON_LONG(FocusedNumber(w) != QLatin1String("7a"));
    QWidget* next = focused();
    ASSERT_TRUE(next);
    QCoreApplication::processEvents();
    EXPECT_TRUE(inSight(next)) << qPrintable(FocusedNumber(w)) << ' '
                               << next->mapTo(view->viewport(), QPoint(0, 0)).y() << " of "
                               << view->viewport()->height();
    w->RozliczenieCore()->Rozliczenie()->ResetModified();
}

// The refund of the child relief computed by the person ("samodzielnie" in 142a) is the person's to type:
// box 144 is a box to type, reached by a click and from the "Pole:" list, and what is typed reaches 145.
// Computed by the program it stays the program's, with its part 144a in place.
TEST_F(FieldNumbers, TheChildReliefRefundTheUserComputesIsTypedInto144) {
    TPITFormul* pit37 = nullptr;
    TMainForm* w = WithForm(PIT37, pit37);
    ASSERT_TRUE(pit37);
    IDataTransferForm* f = pit37->DataTransferForm();
    const QString wybor =
        QStringLiteral("PIT37.PIT36PIT37.Podatnik.PIT36PIT37_RoznicaKwPrzyslOdliczAKwOdliczWZeznPod."
                       "PIT36PIT37_ppObliczKwDodatkZwrotUlgaNaDzieci.");
    TIntfPtr<IDataTransferItem> program =
        f->FindItemByAnalytic(wybor + QStringLiteral("KwDodatkZwrotUlgaNaDzieciObliczPrzezProgram.Logiczny"));
    TIntfPtr<IDataTransferItem> samodzielnie =
        f->FindItemByAnalytic(wybor + QStringLiteral("KwDodatkZwrotUlgaNaDzieciObliczSamodzielnie.Logiczny"));
    TIntfPtr<IDataTransferItem> czesc = f->FindItemByAnalytic(
        QStringLiteral("PIT37.PIT36PIT37.PIT36PIT37_PrzyslugKwRoznicy.PIT36PIT37_ppPrzyslugKwRoznicy.Kwota"));
    ASSERT_TRUE(program && samodzielnie && czesc);
    for (const char* b : {"52", "56", "139", "142", "144", "145"})
        ASSERT_TRUE(f->FindItem(QString::fromLatin1(b))) << b;
    // Revenue under the tax-free amount with an advance: tax 0, the advance overpaid; the person's
    // contributions and the difference of the relief for two children.
    f->FindItem(QStringLiteral("52"))->SetAsString(QStringLiteral("20000"));
    f->FindItem(QStringLiteral("56"))->SetAsString(QStringLiteral("500"));
    f->FindItemByAnalytic(QStringLiteral("PIT37.PIT36PIT37.Podatnik.PIT36PIT37_SkladNaUbezpSpoleczIZdrow."
                                         "PIT36PIT37_ppSkladNaUbezpSpoleczArt26Ust1Pkt2I2a.Kwota"))
        ->SetAsString(QStringLiteral("7516,64"));
    TRozliczenie* r = w->RozliczenieCore()->Rozliczenie();
    r->Calculate();
    ASSERT_NO_FATAL_FAILURE(ShowFormView(w, pit37));
    const auto control = [&](const QString& Symbol) -> TFormulControl* {
        for (TStronaFormularza* p : w->ActivePageView()->Formularze().front()->StronyFormularza())
            for (TFormulControl* c : p->ControlList())
                if (c->CIFRecord().Symbol == Symbol) return c;
        return nullptr;
    };
    // Computed by the program (the first option): 144 is the program's.
    TFormulControl* box144 = control(QStringLiteral("144"));
    ASSERT_TRUE(box144);
    program->SetAsBool(true);
    r->Calculate();
    w->RozliczenieCore()->UpdateControls();
    EXPECT_TRUE(box144->IsResultField());

    // The difference typed into 142, and "samodzielnie" ticked with the mouse in its panel.
    ASSERT_NO_FATAL_FAILURE(
        file_commands_fixture::TypeIntoBox(w, QStringLiteral("142"), QStringLiteral("2224,08")));
    TFormulControl* box142 = control(QStringLiteral("142"));
    ASSERT_TRUE(box142);
    TFormulControl* option = nullptr;
    ASSERT_SOON_LONG([&] {
        for (TFormulControl* c : box142->SubFieldList())
            if (c->DataTransferItem() == samodzielnie.Get()) option = c;
        return option && option->ControlInterface()->GetControl()->isVisible();
    }());
    QWidget* tick = option->ControlInterface()->GetControl();
    QTest::mouseClick(tick, Qt::LeftButton, {}, QPoint(5, tick->height() / 2));
    ASSERT_SOON_LONG(samodzielnie->GetAsBool());
    EXPECT_FALSE(box144->IsResultField());
    // Chosen from the list, the keys go into 144 itself; then a click on it and the amount typed again.
    TIntfPtr<IDataTransferItem> zwrot = f->FindItem(QStringLiteral("144"));
    ASSERT_NO_FATAL_FAILURE(ChooseFromPoleList(w, QStringLiteral("144")));
    QWidget* focused = QApplication::focusWidget();
    ASSERT_TRUE(focused);
    QTest::keyClicks(focused, QStringLiteral("1000"));
    QTest::keyClick(focused, Qt::Key_Tab);
    ASSERT_SOON_LONG(zwrot->GetAsCurr() == Currency::FromInt(1000));
    ASSERT_NO_FATAL_FAILURE(
        file_commands_fixture::TypeIntoBox(w, QStringLiteral("144"), QStringLiteral("2224,08")));
    ASSERT_SOON_LONG(zwrot->GetAsCurr() == Currency::FromDouble(2224.08));
    EXPECT_TRUE(czesc->GetIsEmpty());
    const Currency nadplata = f->FindItem(QStringLiteral("139"))->GetAsCurr();
    EXPECT_EQ(nadplata, Currency::FromInt(500));
    EXPECT_EQ(f->FindItem(QStringLiteral("145"))->GetAsCurr(), nadplata + Currency::FromDouble(2224.08));
    QStringList texts;
    for (int i = 0; i < w->MessagesPanel()->MessageCount(); ++i)
        texts << w->MessagesPanel()->GetMessage(i)->Text;
    EXPECT_FALSE(texts.join(u'\n').contains(QStringLiteral("Nie podano przysługującej różnicy.")))
        << qPrintable(texts.join(u'\n'));
    r->ResetModified();
}

} // namespace test_field_numbers
