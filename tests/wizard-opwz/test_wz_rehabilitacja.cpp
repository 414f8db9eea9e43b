// The rehabilitation window of the PIT-WZ wizard over the wizard's model on a real main window: entries
// typed as a user types them, the relief the model's PIT/O annex computes, the wizard's amount field after
// closing, the three ways of closing, the deductible months typed by hand, and the entries in a data text.
#include "wizard_fixture.h"

#include "app/calc_module_ng.h"
#include "ui/controls/browser_windows.h"
#include "wizard-opwz/data_loader.h"
#include "wizard-opwz/wz_rehabilitacja_form.h"
#include "wizard-opwz/wz_zestaw.h"

#include <QCheckBox>
#include <QPushButton>

namespace test_wz_rehabilitacja {

using namespace wizard_fixture;
using uWZRehabilitacja_Form::TWZRehabilitacja_Form;

namespace {

// Answers the next message box of the program with the button of that caption, remembering its text.
void AnswerQuestion(QStringList& Asked, const QString& Button) {
    auto* poll = new QTimer;
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, [poll, &Asked, Button] {
        auto* box = dynamic_cast<TMessageBoxForm*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) return;
        poll->stop();
        poll->deleteLater();
        Asked << box->LabelText()->text();
        for (QPushButton* b : box->Buttons())
            if (b->text() == Button) {
                b->click();
                return;
            }
        box->close();
    });
    poll->start();
}

struct WZRehabilitacja : MainFormTest {
    void SetUp() override {
        MainFormTest::SetUp();
        StartCore();
        W = NewWindow();
        model = std::make_unique<uWZ_Zestaw::TWZZestaw>(W->RozliczenieCore()->ActiveCalcModuleNG());
        model->SetRodzajRozliczenia(uWZ_Zestaw::wzrr_podatnika);
        Kwota = Host.Add(QStringLiteral("eKwotaUlgiReh"));
        Kwota->SetEditStyle(UOPWZControls::es_curr);
        ASSERT_TRUE(Host.Show());
        Form = std::make_unique<TWZRehabilitacja_Form>(&Host.Window, uWZRehabilitacja_Form::kogo_podatnika,
                                                       model.get());
    }
    void TearDown() override {
        Form.reset();
        model.reset();
        MainFormTest::TearDown();
    }
    // Opens the window over the amount field; Action works in it while it is shown.
    void Open(std::function<void(TWZRehabilitacja_Form*)> Action) {
        WhenModal([this, Action](QWidget* m) {
            ASSERT_EQ(m, Form.get());
            Action(Form.get());
            if (Form->isVisible()) QTest::mouseClick(Form->bPost(), Qt::LeftButton);
        });
        Form->ShowModal(Kwota);
    }
    static void Retype(TEdit* E, const QString& Text) {
        Enter(E);
        E->selectAll();
        QTest::keyClick(E, Qt::Key_Delete);
        QTest::keyClicks(E, Text);
        QTest::keyClick(E, Qt::Key_Tab);
        QTest::qWait(5);
    }
    uMainForm::TMainForm* W = nullptr;
    std::unique_ptr<uWZ_Zestaw::TWZZestaw> model;
    THost Host;
    TEdit* Kwota = nullptr;
    std::unique_ptr<TWZRehabilitacja_Form> Form;
};

TEST_F(WZRehabilitacja, MedicinesBecomeTheReliefInTheWizardsFieldAndAnEmptiedWindowGivesTheFieldBack) {
    // Opened and closed empty, the field is left as it was.
    Retype(Kwota, QStringLiteral("123,00"));
    Open([](TWZRehabilitacja_Form*) {});
    EXPECT_FALSE(Kwota->isReadOnly());
    EXPECT_EQ(Kwota->text(), QStringLiteral("123,00"));

    QString heading, total, january, february;
    bool focusedFirst = false;
    Open([&](TWZRehabilitacja_Form* f) {
        focusedFirst = f->eMiesiac(1)->hasFocus();
        heading = f->Label26()->text();
        Retype(f->eMiesiac(1), QStringLiteral("250"));
        Retype(f->eMiesiac(2), QStringLiteral("80"));
        Retype(f->ePies(), QStringLiteral("2280"));
        ASSERT_SOON(f->eKwotaOgolem()->text() == QStringLiteral("2430,00"));
        total = f->eKwotaOgolem()->text();
        january = f->eMiesiac2(1)->text();
        february = f->eMiesiac2(2)->text();
        SaveGrab(f, QStringLiteral("rehabilitacja"));
    });
    EXPECT_TRUE(focusedFirst);
    EXPECT_EQ(heading, QStringLiteral("Wydatki odliczane przez podatnika"));
    // Above the monthly limit of 100 zł only; the dog counts as it is (below its yearly limit).
    EXPECT_EQ(january, QStringLiteral("150,00"));
    EXPECT_TRUE(february.isEmpty() || february == QStringLiteral("0,00")) << february.toStdString();
    EXPECT_EQ(total, QStringLiteral("2430,00"));
    EXPECT_TRUE(Kwota->isReadOnly());
    EXPECT_EQ(Kwota->text(), QStringLiteral("2430,00"));

    // Emptied and confirmed, the field is emptied and editable again.
    Open([](TWZRehabilitacja_Form* f) {
        QTest::mouseClick(f->bClear(), Qt::LeftButton);
        EXPECT_TRUE(f->IsEmpty());
        EXPECT_TRUE(f->eKwotaOgolem()->text().isEmpty());
        EXPECT_TRUE(f->isVisible());
    });
    EXPECT_FALSE(Kwota->isReadOnly());
    EXPECT_TRUE(Kwota->text().isEmpty());
}

TEST_F(WZRehabilitacja, PorzucRestoresTheOpeningEntriesAndClosingAfterChangesAsks) {
    Open([&](TWZRehabilitacja_Form* f) { Retype(f->eMiesiac(3), QStringLiteral("300")); });
    ASSERT_EQ(Kwota->text(), QStringLiteral("200,00"));

    Open([&](TWZRehabilitacja_Form* f) {
        Retype(f->eMiesiac(3), QStringLiteral("500"));
        QTest::mouseClick(f->bCancel(), Qt::LeftButton);
    });
    EXPECT_EQ(Form->eMiesiac(3)->text(), QStringLiteral("300,00"));
    EXPECT_EQ(Kwota->text(), QStringLiteral("200,00"));

    // Wyczyść, then Escape: the question; "Anuluj" stays, "Nie zapisuj" gives back the entries.
    QStringList asked;
    bool stayed = false;
    Open([&](TWZRehabilitacja_Form* f) {
        QTest::mouseClick(f->bClear(), Qt::LeftButton);
        AnswerQuestion(asked, QStringLiteral("Anuluj"));
        QTest::keyClick(f, Qt::Key_Escape);
        stayed = f->isVisible();
        AnswerQuestion(asked, QStringLiteral("Nie zapisuj"));
        f->close();
    });
    EXPECT_TRUE(stayed);
    EXPECT_EQ(asked, (QStringList{QStringLiteral("Czy zatwierdzić zmiany?"),
                                  QStringLiteral("Czy zatwierdzić zmiany?")}));
    EXPECT_EQ(Form->eMiesiac(3)->text(), QStringLiteral("300,00"));
    EXPECT_TRUE(Kwota->isReadOnly());

    // "Zapisz" keeps what was changed.
    Open([&](TWZRehabilitacja_Form* f) {
        QTest::mouseClick(f->bClear(), Qt::LeftButton);
        AnswerQuestion(asked, QStringLiteral("Zapisz"));
        f->close();
    });
    EXPECT_TRUE(Form->IsEmpty());
    EXPECT_FALSE(Kwota->isReadOnly());
}

TEST_F(WZRehabilitacja, DeductibleMonthsTypedByHandAreKeptAndComeBackFromTheDataText) {
    Open([&](TWZRehabilitacja_Form* f) {
        EXPECT_FALSE(f->eMiesiac2(1)->isEnabled());
        Enter(f->cbNieObliczajAutomatycznie());
        QTest::keyClick(f->cbNieObliczajAutomatycznie(), Qt::Key_Space);
        ASSERT_SOON(f->eMiesiac2(12)->isEnabled());
        Retype(f->eMiesiac(5), QStringLiteral("400"));
        Retype(f->eMiesiac2(5), QStringLiteral("120,5"));
        ASSERT_SOON(f->eKwotaOgolem()->text() == QStringLiteral("120,50"));
    });
    EXPECT_EQ(Kwota->text(), QStringLiteral("120,50"));
    UOPWZControls::TDataLoader saved;
    saved.SetCurrentSectionName(QStringLiteral("Podatnik"));
    Form->GetRehabilitacjaData(saved);
    EXPECT_EQ(saved.ReadString(QStringLiteral("rehMaj2")), QStringLiteral("120.5"));
    EXPECT_TRUE(saved.ReadBool(QStringLiteral("rehNieObliczajAutomatycznie")));

    // A window loading the text keeps the typed amount; without the box's key (an older text) the
    // deductible amount is computed again.
    for (const bool withKey : {true, false}) {
        UOPWZControls::TDataLoader text;
        text.SetText(saved.Text());
        if (!withKey) text.SetText(saved.Text().remove(QStringLiteral("rehNieObliczajAutomatycznie=1\r\n")));
        text.SetCurrentSectionName(QStringLiteral("Podatnik"));
        TWZRehabilitacja_Form other(&Host.Window, uWZRehabilitacja_Form::kogo_podatnika, model.get());
        other.SetRehabilitacjaData(text);
        ASSERT_SOON(!other.eKwotaOgolem()->text().isEmpty());
        EXPECT_EQ(other.cbNieObliczajAutomatycznie()->isChecked(), withKey);
        EXPECT_EQ(other.eMiesiac2(5)->text(), withKey ? QStringLiteral("120,50") : QStringLiteral("300,00"));
        EXPECT_EQ(other.eMiesiac2(5)->isEnabled(), withKey);
    }
    // Unticked again, the deductible fields are disabled and computed.
    Open([&](TWZRehabilitacja_Form* f) {
        QTest::mouseClick(f->cbNieObliczajAutomatycznie(), Qt::LeftButton);
        ASSERT_SOON(!f->eMiesiac2(1)->isEnabled());
        ASSERT_SOON(f->eMiesiac2(5)->text() == QStringLiteral("300,00"));
    });
    EXPECT_EQ(Kwota->text(), QStringLiteral("300,00"));
}

// A text loaded into a set that has never had the box ticked (a request just opened, or a changed way,
// which makes a new set) keeps its deductible amounts typed by hand, for either person of a joint request.
TEST_F(WZRehabilitacja, DeductibleMonthsTypedByHandAreKeptWhenLoadedIntoAFreshSet) {
    for (const auto kogo : {uWZRehabilitacja_Form::kogo_podatnika, uWZRehabilitacja_Form::kogo_malzonka}) {
        uWZ_Zestaw::TWZZestaw fresh(W->RozliczenieCore()->ActiveCalcModuleNG());
        fresh.SetRodzajRozliczenia(uWZ_Zestaw::wzrr_maloznkow);
        UOPWZControls::TDataLoader text;
        text.SetText(
            QStringLiteral("[Podatnik]\r\nrehMaj=400\r\nrehMaj2=120.5\r\nrehNieObliczajAutomatycznie=1\r\n"));
        text.SetCurrentSectionName(QStringLiteral("Podatnik"));
        TWZRehabilitacja_Form other(&Host.Window, kogo, &fresh);
        other.SetRehabilitacjaData(text);
        ASSERT_SOON(other.eKwotaOgolem()->text() == QStringLiteral("120,50"))
            << other.eMiesiac2(5)->text().toStdString() << " / "
            << other.eKwotaOgolem()->text().toStdString();
        EXPECT_EQ(other.eMiesiac2(5)->text(), QStringLiteral("120,50"));
    }
}

TEST_F(WZRehabilitacja, TheHelpLinksShowTheirTextsWithTheYearsLimitsForThePerson) {
    // Owned as in the wizard, by a window of the main window: the limits are the main window's module's.
    TWZRehabilitacja_Form spouse(W, uWZRehabilitacja_Form::kogo_malzonka, model.get());
    EXPECT_EQ(spouse.Label26()->text(), QStringLiteral("Wydatki odliczane przez małżonka"));
    spouse.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&spouse));
    QTest::mouseClick(spouse.LinkLabel(21), Qt::LeftButton);
    // The browser window has no meta-object of its own: found by its class.
    QList<TFormulTooltipWebBrowserForm*> pages;
    for (QWidget* w : W->findChildren<QWidget*>())
        if (auto* p = dynamic_cast<TFormulTooltipWebBrowserForm*>(w)) pages << p;
    ASSERT_EQ(pages.size(), 1);
    QFile page(pages.front()->FOnShowURL.toLocalFile());
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(page.readAll());
    EXPECT_FALSE(html.contains(QStringLiteral("<limit>")));
    EXPECT_TRUE(html.contains(QStringLiteral("wynosi 100"))) << html.toStdString();
    EXPECT_TRUE(html.contains(QStringLiteral("gdy małżonek odlicza"))) << html.toStdString();
    pages.front()->close();
}

} // namespace

} // namespace test_wz_rehabilitacja
