// The program's own path through a PIT-WZ request: the window the main window registers, every page filled
// in as a user fills it (Dalej first refusing the empty request), the rehabilitation window giving the
// relief, five children with their months, the check finding nothing, saving through the file dialog into a
// settlement file, and that file opening the window again with the same request; the office and the address
// come from their choosers.
#include "wz_form_fixture.h"

#include "../ui/main/file_commands_fixture.h"

#include "calc/framework/dictionary_module.h"
#include "ui/controls/message_box.h"
#include "ui/formview/formul_tooltip_list_form.h"
#include "wizard-opwz/wz_rehabilitacja_form.h"

namespace test_wz_round {

using namespace wz_form_fixture;
using file_commands_fixture::cExt;
using file_commands_fixture::ChooseInNextFileDialog;
using uWZRehabilitacja_Form::TWZRehabilitacja_Form;

namespace {

// Keeps a timer running for the whole test that closes stray message boxes and stores their texts,
// so the page-to-page walk cannot hang on a warning. Next and Person drive the wizard through its
// own buttons and fields, and the test reads Messages after a press to see why a page did not
// change.
struct WZRound : WZForm {
    void SetUp() override {
        WZForm::SetUp();
        // Comes before the test asks the main window for the wizard, since both ShowMainFormWindow
        // and OpenFile reach it there by its registered identifier.
        TWZ_Form::RegisterWindow();
        Catcher.setInterval(10);
        QObject::connect(&Catcher, &QTimer::timeout, [this] {
            // A modal box runs its own event loop in which this timer still ticks, so the box is
            // closed from inside the click that raised it. Only a visible QMessageBox is taken;
            // the wizard and the rehabilitation window are modal too and must be left alone.
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                box && box->isVisible()) {
                // The text has to be read before the box is closed.
                Messages << box->text();
                box->close();
            }
        });
        Catcher.start();
    }
    void TearDown() override {
        // Stopped before the base fixture takes its windows down, so no tick runs during that.
        Catcher.stop();
        WZForm::TearDown();
    }
    // Dalej pressed; the page it leads to (after its message, if any).
    QWidget* Next(TWZ_Form* F) {
        // Emptied first, so that afterwards Messages holds only what this press brought up.
        Messages.clear();
        kit::ClickButton(F->bNext);
        // Three intervals of the 10 ms catcher, which leaves time for a box shown after the click
        // has returned.
        QTest::qWait(30);
        Activate(F);
        return F->TabControl1->currentWidget();
    }
    // Fills one of the two parallel sets of fields, chosen by mal. The kind of identifier is
    // picked before the number is typed, and the calls to Retype name the next field to go to, as
    // a user moves down the page.
    void Person(TWZ_Form* F, bool mal, const QString& Pesel, const QString& Nazwisko, const QString& Imie,
                const QString& DataUr) {
        kit::ClickButton(mal ? F->r_Pesel_mal : F->r_pesel);
        Retype(mal ? F->eNumerIdent_mal : F->eNumerIdent, Pesel, mal ? F->eNazwisko_mal : F->eNazwisko);
        Retype(mal ? F->eNazwisko_mal : F->eNazwisko, Nazwisko, mal ? F->eImie_mal : F->eImie);
        Retype(mal ? F->eImie_mal : F->eImie, Imie, mal ? F->eDataUr_mal : F->eDataUr);
        TEdit* date = mal ? F->eDataUr_mal : F->eDataUr;
        // A date already present after the number and the names is kept, and DataUr is typed only
        // into an empty field. For 44051401359 the leading digits 44, 05, 14 agree with the
        // 14-05-1944 passed for him, so both ways give the same date.
        if (date->text().isEmpty()) Retype(date, DataUr, mal ? F->eNazwisko_mal : F->eNazwisko);
    }
    QTimer Catcher;
    QStringList Messages;
};

TEST_F(WZRound, ARequestFilledPageByPageIsCheckedSavedAndOpensAgainFromItsFile) {
    const QString file = dir.filePath(QStringLiteral("wniosek") + cExt);
    TDMUrzadSkarbowy* office = TFormulTooltipListForm::DictionaryModule()->UrzedySkarbowe().GetItem(0);
    ASSERT_NE(office, nullptr);
    // Guards the GetItem(0) below, whose result is used without a null check. Office and commune
    // are taken from the dictionary instead of being written here, so the later comparisons follow
    // its contents.
    ASSERT_GT(TFormulTooltipListForm::DictionaryModule()->Gminy().Count(), 0);
    const TDMGmina* commune = TFormulTooltipListForm::DictionaryModule()->Gminy().GetItem(0);
    // Filled inside the modal handler and mostly checked after the window has closed. An ASSERT in
    // the handler leaves only the handler, so the test body goes on with whatever was gathered
    // until then.
    QString saved, proposed, checked, relief, firstPageMessage, officeCode;
    QStringList pages, childAmounts, address;
    int frames = 0;
    // Set up before the wizard is shown, because ShowMainFormWindow below returns only once the
    // window has closed.
    WhenModal([&](QWidget* m) {
        TWZ_Form* f = TWZ_Form::Current();
        ASSERT_EQ(m, f);
        // Only the first page, and Dalej needs the way of taxation.
        pages = VisiblePages(f);
        EXPECT_EQ(Next(f), f->tWniosek);
        // value(0) gives an empty string when no message came, so a missing refusal fails the
        // comparison later instead of reading past the end.
        firstPageMessage = Messages.value(0);
        kit::ClickButton(f->r_wsp);
        EXPECT_EQ(VisiblePages(f).size(), 6);
        // The choice is prepared before the click, as the click opens the chooser.
        ChooseInList(office->Nazwa);
        kit::ClickButton(f->bUS);
        Activate(f);
        officeCode = f->KodUS();
        SaveWZGrab(f, QStringLiteral("obieg-1-wniosek"));
        ASSERT_EQ(Next(f), f->tDanePodatnika);

        // The taxpayer, his address and his medicines in the rehabilitation window.
        Person(f, false, QStringLiteral("44051401359"), QStringLiteral("Kowalski"), QStringLiteral("Jan"),
               QStringLiteral("14-05-1944"));
        // The commune chooser fills the country, province, district and commune; the rest is typed.
        ChooseInList(commune->NazwaGminy);
        kit::ClickButton(f->CornerButton8);
        Activate(f);
        address = QStringList{f->eKraj->text(), f->eWoj->text(), f->ePow->text(), f->eGmi->text()};
        const std::pair<TEdit*, const char*> typed[] = {{f->eUli, "Polna"},
                                                        {f->eNrD, "5"},
                                                        {f->eMie, "Warszawa"},
                                                        {f->eKodP, "00-001"},
                                                        {f->ePoc, "Warszawa"}};
        for (const auto& [edit, text] : typed)
            Retype(edit, QString::fromUtf8(text), f->eNazwisko);
        // Matched by class, since the wizard is itself a modal window. It is registered before the
        // button is clicked, as the click opens the window.
        WhenModalMatching([](QWidget* w) { return dynamic_cast<TWZRehabilitacja_Form*>(w) != nullptr; },
                          [](QWidget* w) {
                              auto* r = static_cast<TWZRehabilitacja_Form*>(w);
                              Retype(r->eMiesiac(1), QStringLiteral("250"), r->eMiesiac(2));
                              Retype(r->eMiesiac(2), QStringLiteral("300"), r->eMiesiac(3));
                              // The total is recalculated on a timer, so it is waited for before
                              // the window is confirmed.
                              ASSERT_SOON(r->eKwotaOgolem()->text() == QStringLiteral("350,00"));
                              SaveWZGrab(r, QStringLiteral("obieg-rehabilitacja"));
                              QTest::mouseClick(r->bPost(), Qt::LeftButton);
                          });
        kit::ClickButton(f->CornerButton3);
        Activate(f);
        relief = f->eKwotaUlgiReh->text();
        EXPECT_TRUE(f->eKwotaUlgiReh->isReadOnly());
        SaveWZGrab(f, QStringLiteral("obieg-2-podatnik"));
        // The messages gathered by this press are printed if the page does not change, which tells
        // what stopped it.
        ASSERT_EQ(Next(f), f->tDaneMalzonka) << Messages.join(u'|').toStdString();

        // The spouse: Dalej stops at her missing data first.
        EXPECT_EQ(Next(f), f->tDaneMalzonka);
        EXPECT_FALSE(Messages.isEmpty());
        Person(f, true, PeselOf(QDate(1950, 3, 2), 4321), QStringLiteral("Kowalska"), QStringLiteral("Anna"),
               QStringLiteral("02-03-1950"));
        SaveWZGrab(f, QStringLiteral("obieg-3-malzonek"));
        ASSERT_EQ(Next(f), f->tUlgaNaDzieci) << Messages.join(u'|').toStdString();

        // Five children: four by the whole year of both parents, the last by three months of the taxpayer.
        kit::ClickButton(f->bD[4]);
        frames = f->IleDzieci();
        // Must hold before the loop indexes ListaDzieci from 0 to 4.
        ASSERT_EQ(frames, 5);
        for (int k = 0; k < 5; ++k) {
            TUlgaNaDziecko_Frame* c = f->ListaDzieci()[size_t(k)];
            // Gives each child a different birth date and serial number: 10 January 2010 with 1000
            // for k = 0, up to 10 May 2014 with 1004 for k = 4.
            Retype(c->ePESEL, PeselOf(QDate(2010 + k, 1 + k, 10), 1000 + k), f->eKwotaSkladek);
            if (k < 4) {
                kit::ClickButton(c->cCalyRok);
                kit::ClickButton(c->cCalyRok_mal);
            } else {
                for (int month : {1, 2, 3})
                    kit::ClickButton(c->Miesiac(0, month));
            }
        }
        Retype(f->eKwotaSkladek, QStringLiteral("1200"), f->eKwotaSkladek_mal);
        Retype(f->eKwotaSkladek_mal, QStringLiteral("800"), f->eKwotaSkladek);
        // Read after the months and both contribution amounts are in, because these fields are
        // read-only and show computed amounts.
        for (TUlgaNaDziecko_Frame* c : f->ListaDzieci()) {
            EXPECT_TRUE(c->eKwotaNaDziecko->isReadOnly());
            childAmounts << c->eKwotaNaDziecko->text();
        }
        SaveWZGrab(f, QStringLiteral("obieg-4-dzieci"));
        for (int k : {0, 3, 4})
            SaveWZGrab(f->ListaDzieci()[size_t(k)], QStringLiteral("obieg-dziecko-%1").arg(k + 1));
        ASSERT_EQ(Next(f), f->tOPP) << Messages.join(u'|').toStdString();
        SaveWZGrab(f, QStringLiteral("obieg-5-opp"));
        ASSERT_EQ(Next(f), f->tWysylanie);
        Retype(f->eEmail, QStringLiteral("jan@example.pl"), f->bSave);

        // The check finds nothing; saving asks for the file in the dialog.
        WhenModalMatching([](QWidget* w) { return dynamic_cast<TMessageBoxForm*>(w) != nullptr; },
                          [&](QWidget* w) {
                              auto* box = static_cast<TMessageBoxForm*>(w);
                              checked = box->LabelText()->text();
                              box->Buttons().front()->click();
                          });
        kit::ClickButton(f->bValidate);
        Activate(f);
        SaveWZGrab(f, QStringLiteral("obieg-6-wysylanie"));
        // Prepared before bSave is clicked; it answers the file dialog and hands back the name the
        // dialog proposed.
        ChooseInNextFileDialog(file, &proposed);
        kit::ClickButton(f->bSave);
        // Taken after saving, as the text the reopened request must equal.
        saved = f->GetData();
        EXPECT_FALSE(f->DataIsModified());
        EXPECT_EQ(f->FileName(), file);
        QTest::mouseClick(f->bExit, Qt::LeftButton);
    });
    EXPECT_EQ(ShowMainFormWindow(uMainFormWindows::cWZForm, W, QString()), 1);
    EXPECT_EQ(pages, QStringList{QStringLiteral("tWniosek")});
    EXPECT_EQ(firstPageMessage, QStringLiteral("Nie wybrano sposobu opodatkowania!"));
    EXPECT_EQ(officeCode, office->KodUS);
    ASSERT_EQ(address.size(), 4);
    EXPECT_EQ(address[0], QStringLiteral("Polska"));
    EXPECT_FALSE(address[1].isEmpty());
    EXPECT_FALSE(address[2].isEmpty());
    EXPECT_EQ(address[3], commune->NazwaGminy);
    // Above 100 zł a month: 150 + 200.
    EXPECT_EQ(relief, QStringLiteral("350,00"));
    // Without the count, the loop below would pass on an empty list.
    ASSERT_EQ(childAmounts.size(), 5);
    for (const QString& a : childAmounts)
        EXPECT_GT(TWZ_Form::TextAmount(a).Raw, 0) << a.toStdString();
    EXPECT_EQ(checked, QStringLiteral("Nie znaleziono błędów."));
    EXPECT_EQ(proposed, QStringLiteral("PIT-WZ za 2022 - Jan Kowalski"));
    ASSERT_TRUE(QFileInfo::exists(file));
    KeepCopy(file, QStringLiteral("wniosek-pit-wz") + cExt);

    QString reopened, reopenedRelief;
    // These start at the values that fail the checks, so a wizard that never opens from the file
    // cannot pass.
    bool reopenedChanged = true, reliefReadOnly = false;
    int reopenedChildren = 0;
    WhenModal([&](QWidget*) {
        TWZ_Form* f = TWZ_Form::Current();
        ASSERT_NE(f, nullptr);
        // Read before the page is switched, so the comparison covers the request just as it was
        // loaded.
        reopened = f->GetData();
        reopenedChanged = f->DataIsModified();
        reopenedChildren = f->IleDzieci();
        reopenedRelief = f->eKwotaUlgiReh->text();
        reliefReadOnly = f->eKwotaUlgiReh->isReadOnly();
        EXPECT_EQ(f->FileName(), file);
        Page(f, f->tUlgaNaDzieci);
        SaveWZGrab(f, QStringLiteral("obieg-7-otwarty-z-pliku"));
        QTest::mouseClick(f->bExit, Qt::LeftButton);
    });
    W->OpenFile(file);
    EXPECT_EQ(reopened, saved);
    EXPECT_FALSE(reopenedChanged);
    EXPECT_EQ(reopenedChildren, 5);
    EXPECT_EQ(reopenedRelief, QStringLiteral("350,00"));
    EXPECT_TRUE(reliefReadOnly);
    // Checks the number of children in the data text as well, apart from the frames counted on the
    // page.
    EXPECT_EQ(DataValue(reopened, QStringLiteral("params"), QStringLiteral("UlgaNaDzieciCount")),
              QStringLiteral("5"));
}

} // namespace
} // namespace test_wz_round
