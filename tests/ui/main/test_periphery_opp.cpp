// The organisation chooser and the start area's organisation block, on a five-row list.

#include "main_form_fixture.h"
#include "periphery_out.h"

#include "app/opp_module.h"
#include "settlement/rozliczenie.h"
#include "ui/controls/opp_list_form.h"
#include "ui/controls/search_edit.h"
#include "ui/controls/text_hint_helper.h"
#include "ui/controls/ucomponents.h"

#include <QLineEdit>
#include <QScrollArea>

namespace {

const QStringList kFive = {
    QStringLiteral("1,0000000011,\"Fundacja Leśna\",\"ul. Dębowa 1\",00-001,Warszawa,221111111,las@lesna,"
                   "http://www.lesna.example,,,,,,,,3,\"ochrona lasów\",https://opp.example/11"),
    QStringLiteral("2,0000000022,\"Stowarzyszenie Rzeka\",,,Kraków,222,,,,,,,,,,1"),
    QStringLiteral("3,0000000033,\"Fundacja Góry\",,,Zakopane,333,,,,,,,,,,1"),
    QStringLiteral("4,0000000044,\"Hospicjum Morze\",,,Gdańsk,444,,,,,,,,,,1"),
    QStringLiteral("5,0000000055,\"Schronisko Pole\",,,Poznań,555,,,,,,,,,,0"),
};

QStringList Names(const TOPPFrame& F) {
    QStringList r;
    for (TOPPVisualItem* c : F.Cards())
        r << c->Item()->Nazwa;
    return r;
}

struct OPPListTest : MainFormTest {
    // Draws in order (the last one repeats), so that the default and the random card are known.
    std::vector<quint64> draws{0};
    TOPPModule::TRandomSource Random() {
        return [this](quint64 Bound) {
            const quint64 v = draws.front();
            if (draws.size() > 1) draws.erase(draws.begin());
            return v % Bound;
        };
    }
};

TEST_F(OPPListTest, ChooserSearchesDrawsMarksTheDefaultAndChooses) {
    TOPPModule m({}, &kFive, Random());
    ASSERT_EQ(m.DefaultKRS(), u"0000000011");
    m.SetDefaultKRS(QString(), QStringLiteral("0000000033"), false, QString());

    TFormulTooltipOPPListForm form(nullptr, false, true, &m);
    EXPECT_EQ(form.windowTitle(), u"Wybór OPP dla 1,5% podatku");
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    TOPPFrame* f = form.Frame();
    EXPECT_GE(f->width(), 640);
    EXPECT_GE(f->height(), 480);
    // An empty search lists everyone, the default first; only the default card has its reset button.
    EXPECT_EQ(Names(*f), (QStringList{"Fundacja Góry", "Fundacja Leśna", "Stowarzyszenie Rzeka",
                                      "Hospicjum Morze", "Schronisko Pole"}));
    EXPECT_TRUE(f->Cards()[0]->DefaultButton()->IsDefault());
    EXPECT_FALSE(f->Cards()[0]->ResetButton()->isHidden());
    EXPECT_FALSE(f->Cards()[1]->DefaultButton()->IsDefault());
    EXPECT_TRUE(f->Cards()[1]->ResetButton()->isHidden());
    EXPECT_EQ(f->Cards()[1]->WWWLabel()->Text(), u"www.lesna.example");
    form.grab().save(PeripheryOut() + "/opp_chooser.png");

    // Typing searches every text column (upper-cased); the cards follow the search event.
    QLineEdit* edit = f->SearchEdit()->Edit();
    edit->setFocus();
    QTest::keyClicks(edit, QStringLiteral("fundacja"));
    EXPECT_EQ(edit->text(), u"fundacja");
    ASSERT_SOON(SoonEqual(Names(*f), (QStringList{"Fundacja Góry", "Fundacja Leśna"})));
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("LASÓW"));
    ASSERT_SOON(SoonEqual(Names(*f), QStringList{"Fundacja Leśna"}));
    edit->clear();
    ASSERT_SOON(SoonEqual(f->Cards().size(), size_t(5)));

    // The random button: one card, never the one drawn before while another is there, then back.
    draws = {0};
    QTest::mouseClick(f->RandomButton(), Qt::LeftButton);
    EXPECT_EQ(f->RandomButton()->text(), u"Pokaż wszystkie");
    ASSERT_EQ(Names(*f), QStringList{"Fundacja Leśna"});
    f->Fill(); // a search event in random mode draws again, excluding the last one
    ASSERT_EQ(Names(*f), QStringList{"Stowarzyszenie Rzeka"});
    QTest::mouseClick(f->RandomButton(), Qt::LeftButton);
    EXPECT_EQ(f->RandomButton()->text(), u"Wybierz losowo");
    EXPECT_EQ(f->Cards().size(), size_t(5));

    // The default button of another card makes it the default; pressing the default again says nothing.
    int broadcasts = 0;
    m.OnOPPChange().Add([&](void*) { ++broadcasts; });
    TOPPVisualItem* morze = f->Cards()[3];
    ASSERT_EQ(morze->Item()->KRS, u"0000000044");
    QTest::mouseClick(morze->DefaultButton(), Qt::LeftButton);
    ASSERT_SOON(SoonEqual(m.DefaultKRS(), QStringLiteral("0000000044")));
    EXPECT_TRUE(morze->DefaultButton()->IsDefault());
    EXPECT_FALSE(f->Cards()[0]->DefaultButton()->IsDefault());
    QTest::mouseClick(morze->DefaultButton(), Qt::LeftButton);
    (void)QTest::qWaitFor([&] { return broadcasts >= 1; });
    EXPECT_EQ(broadcasts, 1);

    // The card's links open through the shell.
    QTest::mouseClick(f->Cards()[1]->MoreLabel(), Qt::LeftButton);
    ASSERT_FALSE(opened.isEmpty());
    EXPECT_EQ(opened.last(), QUrl(QStringLiteral("https://opp.example/11")));

    // "Wybierz" gives the card's organisation and closes the window.
    QTest::mouseClick(f->Cards()[2]->SelectButton(), Qt::LeftButton);
    EXPECT_EQ(form.result(), int(QDialog::Accepted));
    EXPECT_EQ(f->Result().KRS, u"0000000022");
    EXPECT_EQ(f->Result().Nazwa, u"Stowarzyszenie Rzeka");
}

// Return in the search takes the one organisation the search leaves, also before the search's delay has run;
// with several left it takes none.
TEST_F(OPPListTest, ReturnInTheSearchTakesTheOneOrganisationLeft) {
    TOPPModule m({}, &kFive, Random());
    TFormulTooltipOPPListForm form(nullptr, false, true, &m);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    TOPPFrame* f = form.Frame();
    QLineEdit* edit = f->SearchEdit()->Edit();
    edit->setFocus();
    QTest::keyClicks(edit, QStringLiteral("fundacja"));
    ASSERT_SOON(SoonEqual(Names(*f), (QStringList{"Fundacja Leśna", "Fundacja Góry"})));
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_TRUE(form.isVisible());
    EXPECT_TRUE(f->Result().IsEmpty());
    // Nor does it press a button of the window (the draw).
    EXPECT_FALSE(f->RandomMode());
    EXPECT_EQ(f->Cards().size(), size_t(2));
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("rzeka"));
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(form.result(), int(QDialog::Accepted));
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(f->Result().KRS, u"0000000022");
}

TEST_F(OPPListTest, DefaultCardAloneAndAnEmptyList) {
    TOPPModule m({}, &kFive, Random());
    TOPPFrame one(nullptr, true, true, &m);
    EXPECT_TRUE(one.TopBar()->isHidden());
    ASSERT_EQ(Names(one), QStringList{"Fundacja Leśna"});
    EXPECT_EQ(one.Cards()[0]->DefaultButton(), nullptr);
    EXPECT_EQ(one.minimumHeight(), 200);

    const QStringList none;
    TOPPModule empty({}, &none, Random());
    TOPPFrame frame(nullptr, true, false, &empty);
    EXPECT_FALSE(frame.EmptyLabel()->isHidden());
    EXPECT_EQ(frame.EmptyLabel()->text(), u"Lista organizacji pożytku publicznego jest pusta.");
    EXPECT_FALSE(frame.SearchEdit()->isEnabled());
    EXPECT_FALSE(frame.RandomButton()->isEnabled());
    EXPECT_TRUE(frame.Cards().empty());
}

TEST_F(OPPListTest, StartAreaShowsTheDefaultAndANewSettlementCarriesIt) {
    auto& table = CoreFactories().Modules;
    const auto saved = table.count(TCoreModuleKind::cmOPP) ? table[TCoreModuleKind::cmOPP] : nullptr;
    table[TCoreModuleKind::cmOPP] = [this](TCore&) -> std::shared_ptr<void> {
        draws = {3}; // the fourth share: "Stowarzyszenie Rzeka" (weights 3, 1, 1, 1, 0)
        return std::make_shared<TOPPModule>(TOPPDataBase{}, &kFive, Random());
    };
    StartCore();
    ASSERT_TRUE(Core->OPPModule());
    auto* w = NewWindow();
    ASSERT_FALSE(w->OPPLayout()->isHidden());
    auto* label82 = w->OPPLayout()->findChild<uComponents::TLabel*>(QStringLiteral("Label82"));
    ASSERT_TRUE(label82);
    EXPECT_EQ(label82->Text(), u"Stowarzyszenie Rzeka >>");
    // A change of the default reaches the label at once.
    Core->OPPModule()->SetDefaultKRS(QString(), QStringLiteral("0000000033"), false, QString());
    EXPECT_EQ(label82->Text(), u"Fundacja Góry >>");
    w->grab().save(PeripheryOut() + "/start_area_opp.png");

    // The link opens the default card alone.
    bool sawDefaultCard = false;
    WhenModal([&](QWidget* m) {
        if (auto* form = dynamic_cast<TFormulTooltipOPPListForm*>(m))
            sawDefaultCard = Names(*form->Frame()) == QStringList{"Fundacja Góry"};
        m->close();
    });
    QTest::mouseClick(label82, Qt::LeftButton);
    ASSERT_SOON(sawDefaultCard);

    TRozliczenie* r = OpenNew(w);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->CustomDataTransferSet()->GetOPP_DefaultKRS(), u"0000000033");
    EXPECT_EQ(r->CustomDataTransferSet()->GetOPP_DefaultName(), u"Fundacja Góry");

    FreeWindows();
    TCore::Finalize();
    if (saved)
        table[TCoreModuleKind::cmOPP] = saved;
    else
        table.erase(TCoreModuleKind::cmOPP);
}

} // namespace

namespace {

// Without any organisation the chooser says so and is left with its button or with Escape, from the box of
// the return as from the start area.
TEST_F(OPPListTest, AnEmptyChooserSaysSoAndIsLeftWithItsButtonOrEscape) {
    const QStringList none;
    TOPPModule empty({}, &none, Random());
    for (const bool byEscape : {false, true}) {
        TFormulTooltipOPPListForm form(nullptr, false, true, &empty);
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        TOPPFrame* f = form.Frame();
        EXPECT_TRUE(f->Cards().empty());
        EXPECT_TRUE(f->EmptyLabel()->isVisible());
        EXPECT_EQ(f->EmptyLabel()->text(), u"Lista organizacji pożytku publicznego jest pusta.");
        ASSERT_TRUE(form.CloseButton()->isVisible());
        if (!byEscape) form.grab().save(PeripheryOut() + "/opp_chooser_empty.png");
        if (byEscape)
            QTest::keyClick(f->SearchEdit()->Edit(), Qt::Key_Escape);
        else
            QTest::mouseClick(form.CloseButton(), Qt::LeftButton);
        EXPECT_FALSE(form.isVisible()) << byEscape;
        EXPECT_EQ(form.result(), int(QDialog::Rejected));
    }
}

} // namespace
