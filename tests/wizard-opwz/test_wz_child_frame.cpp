// One child's frame of the request window and the number buttons above the frames: the PESEL and the name
// data replacing each other, the months of a child born in the tax year, whole year against months, the
// spouse's row, the amounts computed or typed, the checks and the child's part of the data text.
#include "wz_form_fixture.h"

#include "wizard-opwz/data_loader.h"

#include <QToolButton>

namespace test_wz_child_frame {

using namespace wz_form_fixture;
using UButtonsTrackBarFrame::TButtonsTrackBarFrame;

namespace {

// Builds the shortest data text the window can be shown with here: one section with the single key
// RR. Way(1) makes an individual request, Way(2) a joint one, where the spouse's row takes part.
QString Way(int N) {
    return DataText({{QStringLiteral("Podatnik"), {QStringLiteral("RR=") + QString::number(N)}}});
}

struct ChildFrame : WZForm {
    // The window with the way and one child, on its child page.
    TUlgaNaDziecko_Frame* OneChild(int WayNo) {
        // F is set before anything else because the tests go on to reach the window, its page
        // controls and its model through it. Button bD[0] stands for one child, so the list then
        // has the single frame that is returned.
        F = Show(Way(WayNo));
        Page(F, F->tUlgaNaDzieci);
        kit::ClickButton(F->bD[0]);
        EXPECT_EQ(F->IleDzieci(), 1);
        return F->ListaDzieci().front();
    }
    // Kogo picks the row, 0 for the taxpayer and 1 for the spouse, and months count from 1. The
    // result is in ascending order, so a test can compare it with a plain list such as {3, 4, 5}.
    static QList<int> Ticked(TUlgaNaDziecko_Frame* C, int Kogo) {
        QList<int> l;
        for (int m = 1; m <= 12; ++m)
            if (C->Miesiac(Kogo, m)->isChecked()) l << m;
        return l;
    }
    TWZ_Form* F = nullptr;
};

TEST(NumberButtons, ShareTheWidthAndKeepOneNumberPressed) {
    TButtonsTrackBarFrame bar;
    bar.resize(300, 27);
    bar.show();
    QList<int> tracked;
    // The handler is set before any button exists, and the buttons made later by SetMin and SetMax
    // still report to it. Each carries its number in the property Tag.
    bar.SetOnTracking([&](QObject* B) { tracked << B->property("Tag").toInt(); });
    bar.SetMin(1);
    bar.SetMax(3);
    ASSERT_EQ(bar.Buttons().size(), 3u);
    for (int k = 0; k < 3; ++k) {
        // The width is divided evenly: 300 over three buttons gives 100 each, starting at 0, 100
        // and 200.
        EXPECT_EQ(bar.Buttons()[size_t(k)]->geometry(), QRect(100 * k, 0, 100, 27));
        EXPECT_EQ(bar.Buttons()[size_t(k)]->text(), QString::number(k + 1));
    }
    // A value of -1 means that no number is pressed, which is also the state of a new bar.
    EXPECT_EQ(bar.Value(), -1);
    QTest::mouseClick(bar.Buttons()[1], Qt::LeftButton);
    EXPECT_EQ(bar.Value(), 2);
    QTest::mouseClick(bar.Buttons()[2], Qt::LeftButton);
    EXPECT_EQ(bar.Value(), 3);
    EXPECT_FALSE(bar.Buttons()[1]->isChecked());
    // Two presses give two reports. Pressing 3 releases 2, but that release is not reported,
    // otherwise a further 2 would stand in the list.
    EXPECT_EQ(tracked, (QList<int>{2, 3}));
    // A second click on the selected number releases it.
    QTest::mouseClick(bar.Buttons()[2], Qt::LeftButton);
    EXPECT_EQ(bar.Value(), -1);
    EXPECT_FALSE(bar.Buttons()[2]->isChecked());
    // The value can also be set from code, with the same effect on the buttons as a press.
    bar.SetValue(1);
    EXPECT_TRUE(bar.Buttons()[0]->isChecked());
    EXPECT_FALSE(bar.Buttons()[1]->isChecked());
    // Wider, the buttons follow; an empty range has none.
    bar.resize(600, 27);
    EXPECT_EQ(bar.Buttons()[2]->geometry(), QRect(400, 0, 200, 27));
    // A maximum of 0 lies below the minimum of 1, so the range holds no number.
    bar.SetMax(0);
    EXPECT_TRUE(bar.Buttons().empty());
}

TEST_F(ChildFrame, APeselOrTheNamesWithTheBirthDateIdentifyTheChild) {
    TUlgaNaDziecko_Frame* c = OneChild(1);
    EXPECT_FALSE(c->lyPesel->isHidden());
    EXPECT_FALSE(c->lyDane->isHidden());
    // A valid-form PESEL hides the name row; one of a wrong check digit says so and stays accepted.
    const QString pesel = PeselOf(QDate(2015, 5, 10), 1234);
    Retype(c->ePESEL, pesel, F->eKwotaSkladek);
    EXPECT_TRUE(c->lyDane->isHidden());
    EXPECT_TRUE(c->lPESELStatus->isHidden());
    // The date field was not typed into, so this birth date can come only from the PESEL.
    EXPECT_EQ(c->GetDataUR(), QDate(2015, 5, 10));
    EXPECT_EQ(F->WZZestaw()->GetUlgaNaDziecko(1)->Pesel(), pesel);
    QString wrong = pesel;
    // The last of the eleven digits is the check digit. Raising it by one, with 9 wrapping to 0,
    // makes it differ from the right one while the date digits stay as they were, so only the
    // checksum fails.
    wrong[10] = QChar(u'0' + (wrong[10].digitValue() + 1) % 10);
    Retype(c->ePESEL, wrong, F->eKwotaSkladek);
    EXPECT_TRUE(c->lyDane->isHidden());
    EXPECT_FALSE(c->lPESELStatus->isHidden());
    EXPECT_EQ(c->lPESELStatus->text(), QStringLiteral("PESEL ma nieprawidłową sumę kontrolną"));
    // Anything else is a wrong PESEL, and the names may be typed instead.
    Retype(c->ePESEL, QStringLiteral("123"), F->eKwotaSkladek);
    EXPECT_EQ(c->ePESEL->ErrorText(), QStringLiteral("błędny PESEL"));
    EXPECT_FALSE(c->lyDane->isHidden());
    // Emptying the PESEL removes its error and leaves the child to be identified by the names
    // typed next.
    Retype(c->ePESEL, QString(), F->eKwotaSkladek);
    EXPECT_TRUE(c->ePESEL->ErrorText().isEmpty());
    Retype(c->eNazwiskoDziecka, QStringLiteral("Kowalska"), c->eImieDziecka);
    Retype(c->eImieDziecka, QStringLiteral("Ola"), c->eDataUrDziecka);
    Retype(c->eDataUrDziecka, QStringLiteral("05-06-2015"), F->eKwotaSkladek);
    // The exclusion works the other way round too: with names and birth date filled in, the PESEL
    // row is the hidden one.
    EXPECT_TRUE(c->lyPesel->isHidden());
    const uWZ_Zestaw::TWZUlgaNaDziecko* u = F->WZZestaw()->GetUlgaNaDziecko(1);
    EXPECT_EQ(u->Nazwisko(), QStringLiteral("Kowalska"));
    // The typed 05-06-2015 is read day first, as 5 June. A month-first reading would give 6 May
    // and fail here.
    EXPECT_EQ(u->DataUr(), QDate(2015, 6, 5));
}

TEST_F(ChildFrame, AChildBornInTheTaxYearHasOnlyTheMonthsFromItsBirth) {
    TUlgaNaDziecko_Frame* c = OneChild(2);
    Retype(c->ePESEL, PeselOf(QDate(2022, 3, 15), 4321), F->eKwotaSkladek);
    // Both persons' rows are limited by the birth date. The month of birth itself counts, so March
    // is open although the child was born on the 15th.
    for (int k = 0; k < 2; ++k) {
        EXPECT_FALSE(c->Miesiac(k, 1)->isEnabled());
        EXPECT_FALSE(c->Miesiac(k, 2)->isEnabled());
        EXPECT_TRUE(c->Miesiac(k, 3)->isEnabled());
    }
    EXPECT_FALSE(c->MiesiacLabel(2)->isEnabled());
    kit::ClickButton(c->cCalyRok);
    // A whole year is impossible for this child, so the click is turned into ticks for the months
    // from March to December and the box itself does not stay checked.
    EXPECT_FALSE(c->cCalyRok->isChecked());
    EXPECT_EQ(Ticked(c, 0), (QList<int>{3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    EXPECT_TRUE(Ticked(c, 1).isEmpty());
    // The model takes false for the taxpayer and true for the spouse. Twelve months less January
    // and February leave 10.
    EXPECT_EQ(F->WZZestaw()->GetUlgaNaDziecko(1)->Miesiace(false).Count(), 10);
    SaveWZGrab(c, QStringLiteral("dziecko-urodzone-w-marcu"));
}

TEST_F(ChildFrame, TheWholeYearAndTheMonthsExcludeEachOtherAndTheSpouseRowIsJointOnly) {
    TUlgaNaDziecko_Frame* c = OneChild(2);
    EXPECT_TRUE(c->lyMiesMalzonka->isEnabled());
    kit::ClickButton(c->cCalyRok);
    // Ticking a month drops the whole year and leaves just that month, not the other eleven as
    // well.
    kit::ClickButton(c->Miesiac(0, 5));
    EXPECT_FALSE(c->cCalyRok->isChecked());
    EXPECT_EQ(Ticked(c, 0), QList<int>{5});
    kit::ClickButton(c->cCalyRok);
    EXPECT_TRUE(Ticked(c, 0).isEmpty());
    kit::ClickButton(c->Miesiac(1, 7));
    kit::ClickButton(c->cCalyRok_mal);
    EXPECT_TRUE(Ticked(c, 1).isEmpty());
    EXPECT_TRUE(c->IsDaneMalzonkaExists());
    // The spouse's choice has to reach the model as well as the boxes, because the switch to an
    // individual request below must clear both.
    EXPECT_TRUE(F->WZZestaw()->GetUlgaNaDziecko(1)->CalyRok(true));
    // Individually the spouse's row is off and emptied.
    Page(F, F->tWniosek);
    kit::ClickButton(F->r_ind);
    EXPECT_FALSE(c->lyMiesMalzonka->isEnabled());
    EXPECT_FALSE(c->cCalyRok_mal->isChecked());
    EXPECT_TRUE(c->eKwotaNaDziecko_mal->text().isEmpty());
    EXPECT_FALSE(F->WZZestaw()->GetUlgaNaDziecko(1)->CalyRok(true));
    // Only the spouse's part is dropped; the taxpayer's whole year, ticked earlier, outlives the
    // change of way.
    EXPECT_TRUE(F->WZZestaw()->GetUlgaNaDziecko(1)->CalyRok(false));
}

TEST_F(ChildFrame, AmountsAreTheModelsUnlessTypedAndAnAmountWithoutMonthsIsSuperfluous) {
    TUlgaNaDziecko_Frame* c = OneChild(1);
    Retype(c->ePESEL, PeselOf(QDate(2012, 1, 20), 1111), F->eKwotaSkladek);
    kit::ClickButton(c->cCalyRok);
    EXPECT_TRUE(c->eKwotaNaDziecko->isReadOnly());
    // The amount is taken from the model instead of being written as a number, so the test checks
    // that field and model agree without fixing the relief's rate.
    const Currency whole = F->WZZestaw()->GetUlgaNaDziecko(1)->Kwota(false);
    EXPECT_GT(whole.Raw, 0);
    EXPECT_EQ(c->eKwotaNaDziecko->Curr(), whole);
    // This second click releases the whole year, so January alone counts afterwards and the amount
    // must be smaller yet above zero.
    kit::ClickButton(c->cCalyRok);
    kit::ClickButton(c->Miesiac(0, 1));
    EXPECT_LT(c->eKwotaNaDziecko->Curr().Raw, whole.Raw);
    EXPECT_GT(c->eKwotaNaDziecko->Curr().Raw, 0);
    // Typed by hand: editable; an amount with no month is superfluous, a month without an amount lacks it.
    kit::ClickButton(F->cBezObliczen);
    EXPECT_FALSE(c->eKwotaNaDziecko->isReadOnly());
    EXPECT_TRUE(c->eKwotaNaDziecko->text().isEmpty());
    EXPECT_TRUE(c->eKwotaNaDziecko->isEnabled());
    // January is still ticked while the switch to typed amounts has emptied the field, which is
    // the case of a month lacking its amount.
    c->ValidateData();
    EXPECT_EQ(c->eKwotaNaDziecko->ErrorTextTemp(), QStringLiteral("Brak kwoty"));
    Retype(c->eKwotaNaDziecko, QStringLiteral("500"), F->eKwotaSkladek);
    // January is ticked at this point, so the click releases it and leaves 500 with no month. The
    // field must stay enabled, or the user could not remove the superfluous amount.
    kit::ClickButton(c->Miesiac(0, 1));
    EXPECT_TRUE(c->eKwotaNaDziecko->isEnabled());
    c->ValidateData();
    EXPECT_EQ(c->eKwotaNaDziecko->ErrorTextTemp(), QStringLiteral("Zbędna kwota"));
    EXPECT_EQ(c->cCalyRok->ErrorTextTemp(), QStringLiteral("Brak zaznaczania"));
    EXPECT_EQ(c->Miesiac(0, 12)->ErrorTextTemp(), QStringLiteral("Brak zaznaczenia"));
    // The spouse's boxes are not asked for individually.
    EXPECT_TRUE(c->cCalyRok_mal->ErrorTextTemp().isEmpty());
}

TEST_F(ChildFrame, AnEmptyChildIsMarkedAndAChildWithoutNamesIsNamedInTheModel) {
    TUlgaNaDziecko_Frame* c = OneChild(2);
    // The result is 0 even though the marks listed below are set, so it must not be read as
    // "nothing was marked".
    EXPECT_EQ(c->ValidateData(), 0);
    struct Mark {
        QWidget* Field;
        QString Text;
    } empty[] = {{c->ePESEL, QStringLiteral("Brak PESEL")},
                 {c->eNazwiskoDziecka, QStringLiteral("lub brak nazwiska")},
                 {c->eImieDziecka, QStringLiteral("i imienia")},
                 {c->eDataUrDziecka, QStringLiteral("i daty urodzenia")},
                 {c->cCalyRok, QStringLiteral("Brak zaznaczania")},
                 {c->cCalyRok_mal, QStringLiteral("Brak zaznaczania")},
                 {c->Miesiac(0, 1), QStringLiteral("Brak zaznaczenia")},
                 {c->Miesiac(1, 12), QStringLiteral("Brak zaznaczenia")}};
    // The fields are of several classes, so their marks are read through the plain widget pointer.
    // The first four texts form one sentence spread over four fields: no PESEL, or no surname,
    // first name and birth date.
    for (const Mark& m : empty)
        EXPECT_EQ(UOPWZControls::GetErrorTextTempProp(m.Field), m.Text)
            << m.Field->objectName().toStdString();
    // The counted marks make the Dalej button stay on the page.
    auto messages = CatchMessages();
    kit::ClickButton(F->bNext);
    ASSERT_SOON(!messages->isEmpty());
    EXPECT_EQ(F->TabControl1->currentWidget(), F->tUlgaNaDzieci);
    SaveWZGrab(F, QStringLiteral("strona-4-puste-dziecko"));

    // Only a birth date: the Dalej button's new round marks the names alone.
    Activate(F);
    Retype(c->eDataUrDziecka, QStringLiteral("01-01-2016"), F->eKwotaSkladek);
    // The first round's messages are removed, otherwise the wait below would end at once on an old
    // one.
    messages->clear();
    kit::ClickButton(F->bNext);
    ASSERT_SOON(!messages->isEmpty());
    // With a birth date given, the child is taken as identified by names. The PESEL is no longer
    // missed, and the text changes from "lub brak nazwiska" to one that asks for the surname
    // outright.
    EXPECT_EQ(c->eNazwiskoDziecka->ErrorTextTemp(), QStringLiteral("Brak nazwiska dziecka"));
    EXPECT_EQ(c->eImieDziecka->ErrorTextTemp(), QStringLiteral("Brak imienia dziecka"));
    EXPECT_TRUE(c->eDataUrDziecka->ErrorTextTemp().isEmpty());
    EXPECT_TRUE(c->ePESEL->ErrorTextTemp().isEmpty());
    const uWZ_Zestaw::TWZUlgaNaDziecko* u = F->WZZestaw()->GetUlgaNaDziecko(1);
    // The model fills in a name made of "Dziecko" and the child's number, while the fields on the
    // frame remain empty.
    EXPECT_EQ(u->Nazwisko(), QStringLiteral("Dziecko"));
    EXPECT_EQ(u->Imie(), QStringLiteral("1"));
}

TEST_F(ChildFrame, TheChildsSectionKeepsItsKeysInOrderAndReadsBack) {
    TUlgaNaDziecko_Frame* c = OneChild(2);
    Retype(c->eNazwiskoDziecka, QStringLiteral("Nowak"), c->eImieDziecka);
    Retype(c->eImieDziecka, QStringLiteral("Jas"), c->eDataUrDziecka);
    Retype(c->eDataUrDziecka, QStringLiteral("03.04.2014"), F->eKwotaSkladek);
    kit::ClickButton(c->Miesiac(0, 2));
    kit::ClickButton(c->Miesiac(1, 2));
    UOPWZControls::TDataLoader L;
    c->Save(QStringLiteral("dziecko"), L);
    QStringList keys;
    // Section headers are skipped and the part before the equals sign is kept, so the comparison
    // covers the names and order of the keys, not their values.
    for (const QString& line : L.Text().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
        if (!line.startsWith(u'[')) keys << line.left(line.indexOf(u'='));
    QStringList expected = {QStringLiteral("PESEL"),     QStringLiteral("Nazwisko"),
                            QStringLiteral("Imie"),      QStringLiteral("DataUr"),
                            QStringLiteral("DataUr_v"),  QStringLiteral("CalyRokPod"),
                            QStringLiteral("CalyRokMal")};
    // The two persons' keys alternate month by month: MiesPod1, MiesMal1, MiesPod2 and so on. With
    // seven keys before them and two amounts after, the section has 33.
    for (int m = 1; m <= 12; ++m)
        expected << QStringLiteral("MiesPod") + QString::number(m)
                 << QStringLiteral("MiesMal") + QString::number(m);
    expected << QStringLiteral("KwotaPod") << QStringLiteral("KwotaMal");
    EXPECT_EQ(keys, expected);
    // The date was typed with dots and is saved with dashes.
    EXPECT_EQ(L.ReadString(QStringLiteral("DataUr")), QStringLiteral("03-04-2014"));
    EXPECT_EQ(L.ReadString(QStringLiteral("MiesMal2")), QStringLiteral("1"));

    // Loading into a second, blank frame proves that the values come from the text and not from
    // what the first frame still holds.
    TUlgaNaDziecko_Frame* d = F->AddChildFrame(-1);
    d->Load(QStringLiteral("dziecko"), L);
    EXPECT_EQ(d->eImieDziecka->text(), QStringLiteral("Jas"));
    EXPECT_EQ(d->eDataUrDziecka->text(), QStringLiteral("03-04-2014"));
    EXPECT_EQ(Ticked(d, 1), QList<int>{2});
    EXPECT_EQ(d->eKwotaNaDziecko->text(), c->eKwotaNaDziecko->text());
}

} // namespace
} // namespace test_wz_child_frame
