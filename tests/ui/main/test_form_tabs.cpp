// The form tabs over the page views: in a window too narrow for their names each tab shows its name cut
// with "…", a PIT-11 keeping its payer at the end, and gives the whole name as its tooltip; a wide window
// shows the whole names.
#include "main_form_fixture.h"
#include "window_steps.h"

#include "transfer/year/person_view.h"
#include "ui/formview/form_tab_control.h"
#include "ui/main/zakonczenie_table.h"

#include <QHelpEvent>
#include <QToolTip>

using uMainForm::TMainForm;

namespace test_form_tabs {

using window_steps::EditorOf;

struct FormTabsTest : MainFormTest, window_steps::TWindowSteps {
    TFormulTabControlItem* TabOf(TPITFormul* F) const {
        TFormulTabControlHeader* tabs = w->FormulTabControl()->MainHeader();
        for (int i = 0; i < tabs->Count(); ++i)
            if (tabs->GetItem(i)->IsFormulExists(F)) return tabs->GetItem(i);
        return nullptr;
    }
    // The PIT-11's tab clicked, its payer's description typed and left with Tab.
    void TypePayer(TPITFormul* Pit11, const QString& Payer) {
        TFormulTabControlItem* tab = TabOf(Pit11);
        ASSERT_TRUE(tab);
        QTest::mouseClick(tab, Qt::LeftButton, {}, QPoint(8, tab->height() / 2));
        ASSERT_SOON_LONG(w->ActivePageView() && w->ActivePageView()->GetFormul() == Pit11);
        TFormulControl* box = w->ActivePageView()->FindControlByAnalytic(
            QStringLiteral("PIT11wer29.PIT11.NazwaOpisPlatnika.Tekst"));
        ASSERT_NO_FATAL_FAILURE(FocusBox(box));
        QTest::keyClicks(EditorOf(box), Payer);
        QTest::keyClick(EditorOf(box), Qt::Key_Tab);
        ASSERT_SOON_LONG(TabOf(Pit11) && TabOf(Pit11)->BaseText().contains(Payer));
    }
    TPITFormul* AddFor(TRyco_2022 Kind, TKogoDanePIT Kogo) const {
        TRozliczenie* r = w->RozliczenieCore()->Rozliczenie();
        TFormulCollection* c =
            r->FormulCollections().GetCollectionBySymbol(cFormulSymbols()[size_t(Kind)].Symbol);
        return c ? c->AddExternal(Kogo) : nullptr;
    }
    // The tooltip the tab gives when the pointer rests on its middle.
    static QString TooltipShown(TFlatTabControlItem* Tab) {
        QToolTip::hideText();
        const QPoint middle = Tab->rect().center();
        QWidget* under = Tab->childAt(middle) ? Tab->childAt(middle) : Tab;
        const QPoint local = under->mapFrom(Tab, middle);
        QHelpEvent e(QEvent::ToolTip, local, under->mapToGlobal(local));
        QApplication::sendEvent(under, &e);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    }
};

TEST_F(FormTabsTest, NarrowTabsCutThePayerKeepingTheKindAndTellTheWholeName) {
    StartCore();
    w = NewWindow();
    w->resize(950, 780);
    OpenNew(w);
    TPITFormul* pit36 = AddForm(w, PIT36);
    ASSERT_TRUE(pit36 && AddAnnex(pit36, PITB) && AddAnnex(pit36, PITO));
    TPITFormul* first = AddForm(w, PIT11_29);
    TPITFormul* second = AddForm(w, PIT11_29);
    ASSERT_TRUE(first && second);
    w->FormulTreeUpdate();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    const QString payers[] = {QStringLiteral("Alfa Sp. z o.o."), QStringLiteral("Beta Sp. z o.o.")};
    ASSERT_NO_FATAL_FAILURE(TypePayer(first, payers[0]));
    ASSERT_NO_FATAL_FAILURE(TypePayer(second, payers[1]));
    TFormulTabControlHeader* row = w->FormulTabControl()->MainHeader();
    row->grab().save(OutDir() + QStringLiteral("/form_tabs_narrow.png"));

    QStringList shown;
    for (TPITFormul* f : {first, second}) {
        TFormulTabControlItem* tab = TabOf(f);
        ASSERT_TRUE(tab);
        const QString whole = tab->BaseText();
        EXPECT_TRUE(whole.startsWith(QStringLiteral("PIT-11(29)"))) << whole.toStdString();
        shown << tab->ShownText();
        // The cut name fits its label.
        EXPECT_LE(QFontMetrics(tab->Text()->font()).horizontalAdvance(tab->ShownText()),
                  tab->Text()->width());
        EXPECT_TRUE(tab->ShownText().contains(QChar(0x2026))) << tab->ShownText().toStdString();
        EXPECT_EQ(tab->toolTip(), whole);
        EXPECT_EQ(TooltipShown(tab), whole);
    }
    ASSERT_EQ(shown.size(), 2);
    // The kind whole, the payer after it: the two tabs tell their forms and payers apart.
    for (int i = 0; i < 2; ++i)
        EXPECT_TRUE(shown[i].startsWith(QStringLiteral("PIT-11(29) ")) &&
                    shown[i].contains(payers[i].left(4)))
            << shown[i].toStdString();

    // Wide, every tab shows its whole name and needs no tooltip.
    w->resize(1600, 780);
    ASSERT_SOON_LONG(row->width() > 1200);
    row->grab().save(OutDir() + QStringLiteral("/form_tabs_wide.png"));
    for (int i = 0; i < row->Count(); ++i) {
        TFormulTabControlItem* tab = row->GetItem(i);
        EXPECT_EQ(tab->ShownText(), tab->BaseText());
        EXPECT_TRUE(tab->toolTip().isEmpty()) << tab->toolTip().toStdString();
    }
    QToolTip::hideText();
    w->RozliczenieCore()->Rozliczenie()->ResetModified();
}

// Spouses filing apart: each return's tab names its person, and so does each annex's, the receipt too (a
// receipt is the taxpayer's form under either return); narrow, a payer's form keeps its kind and its person.
TEST_F(FormTabsTest, TheSpousesAnnexesAndPayerFormsAreNamedWithTheirKindOnNarrowTabs) {
    StartCore();
    w = NewWindow();
    w->resize(1600, 780);
    TRozliczenieCore* core = w->RozliczenieCore();
    core->SetRozliczenie(std::make_unique<TRozliczenie_2022>(core, rrMalzonkowOsobno));
    w->SetRozliczenieVisible(true);
    TRozliczenie* r = core->Rozliczenie();
    IDataTransferSet* set = r->CustomDataTransferSet();
    for (const auto& [kogo, imie, nazwisko] :
         {std::tuple{kogo_podatnika, "JAN", "KOWALSKI"}, std::tuple{kogo_malzonka, "ANNA", "KOWALSKA"}}) {
        set->GetPodatnik(kogo)->GetImie()->SetAsString(QLatin1String(imie));
        set->GetPodatnik(kogo)->GetNazwisko()->SetAsString(QLatin1String(nazwisko));
    }
    TPITFormul* his = AddForm(w, PIT37);
    TPITFormul* hers = AddFor(PIT37, kogo_malzonka);
    ASSERT_TRUE(his && hers);
    TFormulCollection* receipts = TZakonczenieTable::UPOCollectionOf(hers);
    ASSERT_TRUE(receipts);
    TPITFormul* upo = receipts->AddExternal(kogo_podatnika);
    TPITFormul* pito = AddAnnex(hers, PITO);
    ASSERT_TRUE(upo && pito);
    w->FormulTreeUpdate();
    r->Calculate();
    w->FormulTreeUpdate();
    for (TPITFormul* f : {hers, upo, pito}) {
        TFormulTabControlItem* tab = TabOf(f);
        ASSERT_TRUE(tab) << f->FormulName().Caption.toStdString();
        EXPECT_TRUE(tab->BaseText().endsWith(QStringLiteral(" (ANNA KOWALSKA)")))
            << tab->BaseText().toStdString();
    }
    ASSERT_TRUE(TabOf(his));
    EXPECT_TRUE(TabOf(his)->BaseText().endsWith(QStringLiteral(" (JAN KOWALSKI)")));

    // Narrow tabs: a payer's form shows its kind, its payer cut, and its person.
    TPITFormul* pit11 = AddForm(w, PIT11_29);
    ASSERT_TRUE(pit11);
    ASSERT_TRUE(AddFor(PIT11_29, kogo_malzonka));
    w->FormulTreeUpdate();
    ASSERT_NO_FATAL_FAILURE(TypePayer(pit11, QStringLiteral("ALFA SP. Z O.O.")));
    w->resize(1500, 780);
    TFormulTabControlHeader* row = w->FormulTabControl()->MainHeader();
    ASSERT_SOON_LONG(row->width() < 1500);
    row->grab().save(OutDir() + QStringLiteral("/form_tabs_spouses_narrow.png"));
    TFormulTabControlItem* tab = TabOf(pit11);
    ASSERT_TRUE(tab);
    const QString shown = tab->ShownText();
    EXPECT_NE(shown, tab->BaseText());
    EXPECT_TRUE(shown.startsWith(QStringLiteral("PIT-11(29) ")) && shown.contains(QStringLiteral(" A")))
        << shown.toStdString();
    EXPECT_TRUE(shown.endsWith(QStringLiteral(" (JAN KOWALSKI)"))) << shown.toStdString();
    EXPECT_LE(QFontMetrics(tab->Text()->font()).horizontalAdvance(shown), tab->Text()->width());
    r->ResetModified();
}

} // namespace test_form_tabs
