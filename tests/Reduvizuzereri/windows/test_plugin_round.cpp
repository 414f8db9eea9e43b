// The program loads the real assistant library and the conversion command's returns come back in a new
// main window.
#include "plugin_fixture.h"

#include "settlement/formul.h"
#include "transfer/year/person_view.h"
#include "transfer/year/year_forms.h"

namespace {

TEST_F(TPluginRoundTest, ConversionOfAPit28HandsAPit36ToANewMainWindow) {
    StartCore();
    auto* w = NewWindow();
    OpenNew(w);
    TPITFormul* pit28 = AddForm(w, TRyco_2022::PIT28);
    ASSERT_TRUE(pit28);
    Put(pit28, QStringLiteral("rPIT28.PIT28.DaneIdentyfikacyjneOsobyFizycznej.Nazwisko.Tekst"), QStringLiteral("Zielińska"));
    Put(pit28, QStringLiteral("rPIT28.PIT28.DaneIdentyfikacyjneOsobyFizycznej.Imie.Tekst"), QStringLiteral("Ewa"));
    TPITFormul* pito = pit28->FormulCollections().GetCollectionBySymbol(QStringLiteral("PO_27"))->AddExternal(pit28->Kogo());
    ASSERT_TRUE(pito);
    Put(pito, QStringLiteral("PITO.Podatnik.PITO_UlgaInternetowa.PITO_pp1UlgaInternetowa.Kwota"), QStringLiteral("760"));
    w->RozliczenieCore()->Rozliczenie()->Calculate();

    w->MenuBarClickByItemID(w->MenuItem(QStringLiteral("miRycoPrepTransfer"))->ID());
    ASSERT_TRUE(Core->RycoPrepModule()->HasIntfs());
    QWidget* choice = nullptr;
    ASSERT_SOON((choice = TopLevel(QStringLiteral("Wybór formularzy"))));
    auto* conv = Child<QCheckBox>(choice, QStringLiteral("PIT-28 →36"));
    ASSERT_TRUE(conv);
    EXPECT_TRUE(conv->isChecked()) << "the conversion mode ticks the PIT-28 conversion";
    Shot(choice, QStringLiteral("choice-conversion"));

    // The information page first, then the hand-over.
    QString info;
    WhenModal([&info](QWidget* m) {
        info = m->windowTitle();
        QTest::mouseClick(Child<QPushButton>(m, QStringLiteral("OK")), Qt::LeftButton);
    });
    const auto before = Core->MainFormList().size();
    QTest::mouseClick(Child<QPushButton>(choice, QStringLiteral("Twórz rozliczenie")), Qt::LeftButton);
    EXPECT_EQ(info, QStringLiteral("Informacje"));
    ASSERT_SOON(Core->MainFormList().size() == before + 1);
    auto* got = dynamic_cast<uMainForm::TMainForm*>(Core->MainFormList().back());
    ASSERT_TRUE(got);
    TRozliczenie* r = got->RozliczenieCore()->Rozliczenie();
    ASSERT_TRUE(r);
    TFormulCollection* c36 = r->FormulCollections().GetCollectionBySymbol(cFormulSymbols()[size_t(TRyco_2022::PIT36)].Symbol);
    ASSERT_TRUE(c36 && c36->GetInstanceOfKogo(0, kogo_podatnika)) << "a PIT-36 came back";
    EXPECT_EQ(r->CustomDataTransferSet()->GetPodatnik(kogo_podatnika)->GetNazwisko()->GetAsString(), u"Zielińska");
    EXPECT_FALSE(choice->isVisible()) << "the conversion's choice closes after creating";
    QTest::qWait(50);
    Shot(dynamic_cast<QWidget*>(got), QStringLiteral("receiving-window"));
}

} // namespace
