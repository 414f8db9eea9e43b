// The field checks and choosers of the PIT-WZ window on a real main window: both persons' identifiers
// with their NIP/PESEL choice, the same identifier and first name, the organisation number, the address
// and office choosers, the e-mail test and the working-costs guide, driven as a user drives them.
#include "../ui/guides/guide_steps.h"
#include "wizard_fixture.h"

#include "calc/framework/dictionary_module.h"
#include "kit/window_kit.h"
#include "platform/shell_services.h"
#include "ui/formview/formul_tooltip_list_form.h"
#include "ui/guides/miesiace_pracy_buttons.h"
#include "ui/guides/obliczenie_kosztow_pracy.h"
#include "wizard-opwz/wz_form.h"

#include <QGroupBox>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QUrlQuery>

namespace test_wz_checks {

using namespace wizard_fixture;
using uWZ_Form::TWZ_Form;

namespace {

const QString cPesel = QStringLiteral("02070803628");

struct WZChecks : MainFormTest {
    void SetUp() override {
        MainFormTest::SetUp();
        StartCore();
        W = NewWindow();
    }
    void TearDown() override {
        platform::ShellServices().OpenUrl = nullptr;
        Form.reset();
        MainFormTest::TearDown();
    }
    // The window shown without its own loop, with the way given.
    TWZ_Form* Show(int Way = 2) {
        Form = std::make_unique<TWZ_Form>(W);
        Form->SetData(Way ? QStringLiteral("[Podatnik]\r\nRR=%1").arg(Way) : QString());
        Form->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(Form.get()));
        return Form.get();
    }
    void Page(QWidget* P) {
        Form->TabControl1->setCurrentWidget(P);
        QCoreApplication::processEvents();
    }
    // Replaces the text of a field as a user does, and leaves it with Tab.
    static void Retype(TEdit* E, const QString& Text) {
        Enter(E);
        E->selectAll();
        QTest::keyClick(E, Qt::Key_Delete);
        QTest::keyClicks(E, Text);
        QTest::keyClick(E, Qt::Key_Tab);
        QCoreApplication::processEvents();
    }
    // Answers the next program boxes with these buttons in turn, keeping their texts.
    void AnswerBox(const QString& Button, QStringList Then = {}) {
        WhenModalMatching([](QWidget* m) { return dynamic_cast<TMessageBoxForm*>(m) != nullptr; },
                          [this, Button, Then](QWidget* m) {
                              if (!Then.isEmpty()) AnswerBox(Then.front(), Then.mid(1));
                              auto* box = static_cast<TMessageBoxForm*>(m);
                              boxTexts << box->LabelText()->text();
                              kit::PressOrClose(box, Button);
                          });
    }
    uMainForm::TMainForm* W = nullptr;
    std::unique_ptr<TWZ_Form> Form;
};

TEST_F(WZChecks, EachPersonsIdentifierDecidesBetweenNipAndPeselOnItsOwnFields) {
    TWZ_Form* f = Show();
    struct TPerson {
        TEdit *Ident, *Date;
        QGroupBox* Layout;
        QRadioButton *Nip, *Pesel;
        QLabel* Label;
        QWidget* Page;
    } persons[] = {{f->eNumerIdent, f->eDataUr, f->lNIPPESEL, f->r_nip, f->r_pesel, f->lNipPeselError,
                    f->tDanePodatnika},
                   {f->eNumerIdent_mal, f->eDataUr_mal, f->lNIPPESEL_mal, f->r_nip_mal, f->r_Pesel_mal,
                    f->lNIPPESELError_mal, f->tDaneMalzonka}};
    for (const TPerson& p : persons) {
        SCOPED_TRACE(p.Ident->objectName().toStdString());
        Page(p.Page);
        // Eleven digits with a wrong check digit: a PESEL, marked below, the choice closed.
        Retype(p.Ident, QStringLiteral("02070803629"));
        EXPECT_TRUE(p.Pesel->isChecked());
        EXPECT_FALSE(p.Layout->isEnabled());
        EXPECT_EQ(p.Label->text(), QStringLiteral("Wpisany numer PESEL ma nieprawidłową sumę kontrolną."));
        EXPECT_TRUE(p.Ident->ErrorText().isEmpty());
        // A valid PESEL typed fills the birth date.
        Retype(p.Ident, cPesel);
        EXPECT_EQ(p.Date->text(), QStringLiteral("08-07-1902"));
        EXPECT_TRUE(p.Label->text().isEmpty());
        Retype(p.Ident, QString());
        // Neither form and no choice: the question; the person's own choice answers it.
        Retype(p.Ident, QStringLiteral("12345"));
        EXPECT_TRUE(p.Layout->isEnabled());
        EXPECT_EQ(p.Ident->ErrorText(), QStringLiteral("NIP czy PESEL? ->"));
        kit::ClickButton(p.Nip);
        EXPECT_TRUE(p.Ident->ErrorText().isEmpty());
        // Emptied, so that the next person's "12345" is not the same identifier.
        Retype(p.Ident, QString());
    }
    // Each person's choice ran that person's check only: the taxpayer's question stands until answered.
    Page(f->tDanePodatnika);
    Retype(f->eNumerIdent, QStringLiteral("777"));
    Page(f->tDaneMalzonka);
    kit::ClickButton(f->r_Pesel_mal);
    EXPECT_EQ(f->eNumerIdent->ErrorText(), QStringLiteral("NIP czy PESEL? ->"));
    SaveGrab(f, QStringLiteral("wz-nip-czy-pesel"));
}

TEST_F(WZChecks, TheSameIdentifierMarksTheFieldCheckedLastAndTheSameNameMarksBoth) {
    TWZ_Form* f = Show();
    Page(f->tDanePodatnika);
    Retype(f->eNumerIdent, cPesel);
    Retype(f->eImie, QStringLiteral("Jan"));
    Page(f->tDaneMalzonka);
    Retype(f->eNumerIdent_mal, cPesel);
    EXPECT_EQ(f->eNumerIdent_mal->ErrorText(), QStringLiteral("Identyfikator jest taki sam dla dwóch osób"));
    EXPECT_TRUE(f->eNumerIdent->ErrorText().isEmpty());
    Retype(f->eImie_mal, QStringLiteral("Jan"));
    EXPECT_EQ(f->eImie->ErrorText(), QStringLiteral("Imię jest takie samo dla dwóch osób."));
    EXPECT_EQ(f->eImie_mal->ErrorText(), QStringLiteral("Imię jest takie samo dla dwóch osób."));
    Retype(f->eImie_mal, QStringLiteral("Anna"));
    EXPECT_TRUE(f->eImie->ErrorText().isEmpty());
    EXPECT_TRUE(f->eImie_mal->ErrorText().isEmpty());
}

TEST_F(WZChecks, TheOrganisationNumberIsCheckedForLengthAndItsPictureShowsOnlyWhenEmpty) {
    TWZ_Form* f = Show();
    Page(f->tOPP);
    struct Case {
        QString Typed, Shown, Error, Name;
    } cases[] = {
        // Without a leading zero nothing is padded.
        {QStringLiteral("123456"), QStringLiteral("123456"), QStringLiteral("KRS jest za krótki"), {}},
        {QStringLiteral("012345678"), QStringLiteral("012345678"), QStringLiteral("KRS jest za krótki"), {}},
        {QStringLiteral("01234567890"),
         QStringLiteral("01234567890"),
         QStringLiteral("KRS jest za długi"),
         {}},
        // No organisation list ships: an unknown number is named so, without a mark that would stop "Dalej".
        {QStringLiteral("0000099999"), QStringLiteral("0000099999"),
         GetBazaKRS().Count() > 0 ? QStringLiteral("??????????") : QString(),
         QStringLiteral("Nie rozpoznane OPP")},
        {QString(), QString(), QString(), QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Typed.toStdString());
        Retype(f->eKRS, c.Typed);
        EXPECT_EQ(f->eKRS->text(), c.Shown);
        EXPECT_EQ(f->eKRS->ErrorText(), c.Error);
        EXPECT_EQ(f->lNazwaOPP->text(), c.Name);
        EXPECT_EQ(f->Rectangle1->isVisible(), c.Typed.isEmpty());
    }
    Enter(f->eKRS);
    EXPECT_FALSE(f->Rectangle1->isVisible());
}

TEST_F(WZChecks, TheChoosersFillTheAddressAndTheOffice) {
    TWZ_Form* f = Show();
    Page(f->tDanePodatnika);
    TDictionaryModule* dict = TFormulTooltipListForm::DictionaryModule();
    ASSERT_TRUE(dict && dict->Gminy().Count() > 0);
    const TDMGmina* g = dict->Gminy().GetItem(0);
    ChooseInList(g->NazwaGminy);
    QTest::mouseClick(f->CornerButton8, Qt::LeftButton);
    EXPECT_EQ(f->eKraj->text(), QStringLiteral("Polska"));
    EXPECT_FALSE(f->eWoj->text().isEmpty());
    EXPECT_FALSE(f->ePow->text().isEmpty());
    EXPECT_FALSE(f->eGmi->text().isEmpty());
    const TDMGmina* chosen = nullptr;
    for (int i = 0; i < dict->Gminy().Count() && !chosen; ++i)
        if (dict->Gminy().GetItem(i)->NazwaGminy == f->eGmi->text()) chosen = dict->Gminy().GetItem(i);
    ASSERT_TRUE(chosen);
    EXPECT_EQ(f->eWoj->text(), chosen->NazwaWojewodztwa);
    EXPECT_EQ(f->ePow->text(), chosen->NazwaPowiatu);
    SaveGrab(f, QStringLiteral("wz-adres"));

    // The office: Backspace in the empty field leaves it empty; a typed letter opens the list with it.
    Page(f->tWniosek);
    Enter(f->eUS);
    QTest::keyClick(f->eUS, Qt::Key_Backspace);
    EXPECT_TRUE(f->eUS->text().isEmpty());
    QString search;
    ChooseInList(QString(), &search);
    QTest::keyClicks(f->eUS, QStringLiteral("w"));
    EXPECT_EQ(search, QStringLiteral("w"));
    EXPECT_FALSE(f->KodUS().isEmpty());
    EXPECT_TRUE(UOPWZControls::IsKnownUrzadSkarbowy(f->KodUS(), f->eUS->text()));
}

TEST_F(WZChecks, TheEmailTestAsksBeforeWritingAndTheAddressStaysOneRecipient) {
    TWZ_Form* f = Show();
    Page(f->tWysylanie);
    QList<QUrl> opened;
    bool opens = true;
    platform::ShellServices().OpenUrl = [&](const QUrl& U) {
        opened << U;
        return opens;
    };
    // Empty, then without "@": told, nothing opened.
    AnswerBox(QStringLiteral("Ok"));
    QTest::mouseClick(f->bSprEmail, Qt::LeftButton);
    Retype(f->eEmail, QStringLiteral("abc"));
    AnswerBox(QStringLiteral("Ok"));
    QTest::mouseClick(f->bSprEmail, Qt::LeftButton);
    ASSERT_EQ(boxTexts.size(), 2);
    EXPECT_EQ(boxTexts[0], QStringLiteral("Adres nie został wpisany. Wpisz adres e-mail."));
    EXPECT_EQ(boxTexts[1],
              QStringLiteral("Adres \"abc\" nie zawiera znaku @.\n\nWpisz prawidłowy adres e-mail."));
    EXPECT_TRUE(opened.isEmpty());

    // An address with its own "?cc=" names one recipient, not two.
    Retype(f->eEmail, QStringLiteral("a@b.pl?cc=x@y"));
    AnswerBox(QStringLiteral("Nie"));
    QTest::mouseClick(f->bSprEmail, Qt::LeftButton);
    EXPECT_TRUE(opened.isEmpty());
    AnswerBox(QStringLiteral("Tak"));
    QTest::mouseClick(f->bSprEmail, Qt::LeftButton);
    ASSERT_EQ(opened.size(), 1);
    const QUrl mail = opened.front();
    EXPECT_EQ(mail.scheme(), QStringLiteral("mailto"));
    EXPECT_EQ(mail.path(), QStringLiteral("a@b.pl?cc=x@y"));
    const QUrlQuery query(mail);
    EXPECT_FALSE(query.hasQueryItem(QStringLiteral("cc")));
    EXPECT_EQ(query.queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded),
              QStringLiteral("Test e-mail"));

    // A mail program that does not start is reported.
    opens = false;
    boxTexts.clear();
    AnswerBox(QStringLiteral("Tak"), {QStringLiteral("Ok")});
    QTest::mouseClick(f->bSprEmail, Qt::LeftButton);
    ASSERT_EQ(boxTexts.size(), 2);
    EXPECT_TRUE(boxTexts[1].startsWith(QStringLiteral("Nie udało się wysłać listu. Treść błędu: \n\n")));
}

TEST_F(WZChecks, TheWorkingCostsGuideFillsTheMonthsAndBoxesOrLeavesThemAsTheyWere) {
    TWZ_Form* f = Show();
    Page(f->tDanePodatnika);
    Retype(f->eKwotaZaBilety, QStringLiteral("150,50"));
    // Closed without accepting: nothing changes.
    WhenModalMatching([](QWidget* m) { return dynamic_cast<TObliczenieKosztowPracySP_Form*>(m) != nullptr; },
                      [](QWidget* m) { m->close(); });
    QTest::mouseClick(f->CornerButton1, Qt::LeftButton);
    EXPECT_EQ(f->eKwotaZaBilety->text(), QStringLiteral("150,50"));
    // Twelve months of one job: the months and the one-job box, the tickets emptied.
    Currency def;
    WhenModalMatching([](QWidget* m) { return dynamic_cast<TObliczenieKosztowPracySP_Form*>(m) != nullptr; },
                      [&def](QWidget* m) {
                          auto* g = static_cast<TObliczenieKosztowPracySP_Form*>(m);
                          def = g->KwotaBiletow_Def();
                          GuideForward(g);
                          auto* e = dynamic_cast<TObliczenieKosztowPracySP_IleNaEtacie*>(g->CurrentFrame());
                          if (e) QTest::mouseClick(e->MiesiacePracy()[0]->miesAll(), Qt::LeftButton);
                          GuideForward(g);
                          QTest::mouseClick(g->bNext(), Qt::LeftButton);
                      });
    QTest::mouseClick(f->CornerButton1, Qt::LeftButton);
    EXPECT_EQ(def, Currency::FromDouble(150.5));
    EXPECT_TRUE(f->eKwotaZaBilety->text().isEmpty());
    EXPECT_EQ(f->eIleSPpodstawowe->text(), QStringLiteral("12"));
    EXPECT_TRUE(f->cJedenSP->isChecked());
    EXPECT_FALSE(f->cWieleSP->isChecked());
    EXPECT_TRUE(f->eIleSPpodwyzszone->text().isEmpty());
    EXPECT_FALSE(f->cJedenSPdojazd->isChecked());
}

// The tickets' amount the window hands to the guide is read as typed: the field takes blanks between
// thousands (leaving it must not turn such an amount into 0,00) and either separator, but no sum signs.
TEST_F(WZChecks, TheTicketsAmountTypedWithBlanksReachesTheGuide) {
    TWZ_Form* f = Show();
    Page(f->tDanePodatnika);
    const struct {
        const char* Typed;
        const char* Shown;
        double Value;
    } cases[] = {{"1 234,50", "1234,50", 1234.5}, {"2+3", "23", 23}, {"1.5", "1,5", 1.5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Typed);
        Retype(f->eKwotaZaBilety, QString::fromUtf8(c.Typed));
        EXPECT_EQ(f->eKwotaZaBilety->text(), QString::fromUtf8(c.Shown));
        Currency def;
        WhenModalMatching(
            [](QWidget* m) { return dynamic_cast<TObliczenieKosztowPracySP_Form*>(m) != nullptr; },
            [&def](QWidget* m) {
                def = static_cast<TObliczenieKosztowPracySP_Form*>(m)->KwotaBiletow_Def();
                m->close();
            });
        QTest::mouseClick(f->CornerButton1, Qt::LeftButton);
        EXPECT_EQ(def, Currency::FromDouble(c.Value));
    }
}

} // namespace

} // namespace test_wz_checks
