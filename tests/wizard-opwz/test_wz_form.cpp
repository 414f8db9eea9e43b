// The PIT-WZ request window on a real main window: the pages the way of taxation opens, the Dalej button
// with its count of marks, the validation rules, the warnings about contradictory entries, the data text
// read and written back, saving and the close query.
#include "wz_form_fixture.h"

#include "ryco_test_paths.h"

#include "app/utils/compression.h"
#include "calc/framework/dictionary_module.h"
#include "ui/formview/formul_tooltip_list_form.h"
#include "wizard-opwz/op_form.h"

#include <QDirIterator>

namespace test_wz_form {

using namespace wz_form_fixture;

namespace {

// Adds to the shared fixture the helpers that only these tests need: a real tax office for the
// data, and a flat list of validation marks that can be compared in one step. The static helpers
// use no state of the fixture.
struct WZWindow : WZForm {
    // An office as the list gives it.
    QStringList Office() {
        // Takes the first entry of the program's own dictionary, so code and name belong together.
        // Both come back as "key=value" lines: they can go straight into a Podatnik section, or
        // the caller cuts the key off with mid(6) for "KodUS=" and mid(3) for "US=".
        TDMUrzadSkarbowy* us = TFormulTooltipListForm::DictionaryModule()->UrzedySkarbowe().GetItem(0);
        return {QStringLiteral("KodUS=") + us->KodUS, QStringLiteral("US=") + us->Nazwa};
    }
    // The marks of the validation: field name and text, in the window's order of fields.
    static QStringList Marks(TWZ_Form* F) {
        // Looks at descendants on all pages, shown or not, because validation also marks fields of
        // pages that are not open. A field without a mark is left out, and so is everything inside
        // a child's frame, so the list covers the window's own fields only.
        QStringList l;
        for (QWidget* w : F->findChildren<QWidget*>())
            if (const QString t = UOPWZControls::GetErrorTextTempProp(w); !t.isEmpty() && !FrameOfChild(w))
                l << w->objectName() + u'=' + t;
        // The entries are sorted as whole "name=text" strings, so an expected list must be in that
        // order too, either written so or passed through Sorted.
        l.sort();
        return l;
    }
    static bool FrameOfChild(QObject* W) {
        // Starts at the widget itself and climbs the parents until there is none, so a field
        // nested at any depth in a child's frame is recognised, and so is the frame.
        for (QObject* o = W; o; o = o->parent())
            if (dynamic_cast<TUlgaNaDziecko_Frame*>(o)) return true;
        return false;
    }
    static QStringList Sorted(QStringList L) {
        // The list is taken by value, so sorting it leaves the caller's expectation as it was.
        L.sort();
        return L;
    }
};

TEST_F(WZWindow, TheWayOfTaxationOpensThePagesAndDalejNeedsIt) {
    TWZ_Form* f = Show();
    EXPECT_EQ(VisiblePages(f), QStringList{QStringLiteral("tWniosek")});
    // The catcher is set up before the click that causes the message. It collects every text until
    // cleared, so each step below clears it first and then compares the whole list; a second,
    // unexpected message would fail the test.
    auto messages = CatchMessages();
    kit::ClickButton(f->bNext);
    ASSERT_SOON(!messages->isEmpty());
    EXPECT_EQ(*messages, QStringList{QStringLiteral("Nie wybrano sposobu opodatkowania!")});
    EXPECT_EQ(f->TabControl1->currentWidget(), f->tWniosek);
    SaveWZGrab(f, QStringLiteral("strona-1-bez-sposobu"));

    kit::ClickButton(f->r_wsp);
    EXPECT_EQ(VisiblePages(f), (QStringList{QStringLiteral("tWniosek"), QStringLiteral("tDanePodatnika"),
                                            QStringLiteral("tDaneMalzonka"), QStringLiteral("tUlgaNaDzieci"),
                                            QStringLiteral("tOPP"), QStringLiteral("tWysylanie")}));
    EXPECT_EQ(f->TabControl1->currentWidget(), f->tWniosek);
    // The same choice is seen through two interfaces: the window gives the number that the data
    // text stores as RR, and the set gives its enum value. Both must follow the click.
    EXPECT_EQ(f->RodzajRozliczenia(), 2);
    EXPECT_EQ(f->WZZestaw()->RodzajRozliczenia(), uWZ_Zestaw::wzrr_maloznkow);

    // The office missing: one mark, and the page stays.
    messages->clear();
    kit::ClickButton(f->bNext);
    ASSERT_SOON(!messages->isEmpty());
    EXPECT_EQ(*messages,
              QStringList{QStringLiteral("Jest błąd. Uzupełnij lub popraw dane w wyróżnionym polu!")});
    EXPECT_EQ(f->eUS->ErrorTextTemp(), QStringLiteral("Nie wpisano urzędu skarbowego"));
    EXPECT_EQ(f->TabControl1->currentWidget(), f->tWniosek);

    // With the office the next page comes; there several marks are counted at once.
    const QStringList office = Office();
    // Code and name are set separately, as the window keeps the code apart from the text in eUS.
    // The cuts drop the "KodUS=" and "US=" prefixes that Office() puts in front.
    f->SetKodUS(office[0].mid(6));
    f->eUS->SetText(office[1].mid(3));
    messages->clear();
    kit::ClickButton(f->bNext);
    EXPECT_EQ(f->TabControl1->currentWidget(), f->tDanePodatnika);
    EXPECT_TRUE(messages->isEmpty());
    kit::ClickButton(f->bNext);
    ASSERT_SOON(!messages->isEmpty());
    // The wording depends on the number of marks on the open page: the singular text above came
    // from the one missing office, the plural comes from several empty fields here.
    EXPECT_EQ(*messages,
              QStringList{QStringLiteral("Są błędy. Uzupełnij lub popraw dane w wyróżnionych polach!")});
    EXPECT_EQ(f->TabControl1->currentWidget(), f->tDanePodatnika);
    // The marks of other pages are set too, but do not count here.
    EXPECT_EQ(f->eEmail->ErrorTextTemp(), QStringLiteral("brak adresu e-mail"));
    SaveWZGrab(f, QStringLiteral("strona-2-braki"));
    // The Dalej button is not on the last page.
    Page(f, f->tWysylanie);
    EXPECT_TRUE(f->bNext->isHidden());
}

TEST_F(WZWindow, OpensWithTheFocusOnTheWayOfTaxationAndKeysGoThere) {
    // A new request: the first way; a stored one: its way. The year above never takes the focus first.
    const struct {
        // The pointer to member names the button before any window exists; it is applied to each
        // window once Show has made it.
        QString Data;
        QRadioButton* TWZ_Form::*Focused;
    } cases[] = {{QString(), &TWZ_Form::r_ind}, {QStringLiteral("[Podatnik]\r\nRR=2"), &TWZ_Form::r_wsp}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Data.toStdString());
        TWZ_Form* f = Show(c.Data);
        // Qt reports a focus widget only for an active window, so the window has to be activated
        // before the focus can be checked.
        Activate(f);
        QRadioButton* way = f->*c.Focused;
        EXPECT_EQ(QApplication::focusWidget(), way);
        EXPECT_FALSE(f->eRok->hasFocus());
        // Selected text in a line edit is replaced by the next typed character, so a selected year
        // would be lost to a stray key.
        EXPECT_FALSE(f->eRok->hasSelectedText());
        // Space takes the focused way.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        EXPECT_TRUE(way->isChecked());
        // The expected number follows from the row's button: r_wsp stands for 2 and r_ind for 1,
        // the same values as RR in the data.
        EXPECT_EQ(f->RodzajRozliczenia(), way == f->r_wsp ? 2 : 1);
    }
}

TEST_F(WZWindow, DalejPressedIntoTheLastPageLeavesTheFocusOnItsFirstField) {
    // Dalej hides on the sending page: the keys go on to the e-mail field, not to the year.
    TWZ_Form* f = Show(QStringLiteral("[Podatnik]\r\nRR=1"));
    Activate(f);
    Page(f, f->tOPP);
    // The button must own the focus when it is pressed. Qt moves the focus elsewhere when a
    // focused widget is hidden, and where it lands is what this test checks.
    f->bNext->setFocus(Qt::TabFocusReason);
    QTest::keyClick(f->bNext, Qt::Key_Space);
    // Lets events already posted by the page change run, so that the focus has settled before it
    // is read.
    QCoreApplication::processEvents();
    ASSERT_EQ(f->TabControl1->currentWidget(), f->tWysylanie);
    EXPECT_FALSE(f->bNext->isVisible());
    EXPECT_FALSE(f->eRok->hasFocus());
    EXPECT_EQ(QApplication::focusWidget(), f->eEmail);
    // The keys are sent to whatever widget has the focus, not to eEmail by name, so the text
    // arriving there shows that a user could simply go on typing.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("jan@example.pl"));
    EXPECT_EQ(f->eEmail->text(), QStringLiteral("jan@example.pl"));
}

TEST_F(WZWindow, AnEmptyRequestMarksEightFieldsAndAnAddressInPolandSixMore) {
    TWZ_Form* f = Show();
    EXPECT_EQ(f->ValidateData(), 8);
    // Already in the order Marks returns, so it is compared as it stands.
    const QStringList basic = {QStringLiteral("eDataUr=Brak daty"),
                               QStringLiteral("eEmail=brak adresu e-mail"),
                               QStringLiteral("eImie=Brak imienia"),
                               QStringLiteral("eKraj=Brak nazwy kraju"),
                               QStringLiteral("eMie=Brak nazwy miejscowości"),
                               QStringLiteral("eNazwisko=Brak nazwiska"),
                               QStringLiteral("eNumerIdent=Brak numeru"),
                               QStringLiteral("eUS=Nie wpisano urzędu skarbowego")};
    EXPECT_EQ(Marks(f), basic);

    // The country is given in lower case with spaces around it and still has to count as Poland.
    TWZ_Form* g = Show(DataText({{QStringLiteral("Podatnik"), {QStringLiteral("kraj= polska ")}}}));
    // The eight basic marks lose the one for the country, which is now given, and gain six for the
    // Polish address: 8 - 1 + 6 = 13.
    EXPECT_EQ(g->ValidateData(), 13);
    QStringList poland = basic;
    poland.removeAll(QStringLiteral("eKraj=Brak nazwy kraju"));
    poland << QStringLiteral("eWoj=Brak nazwy województwa") << QStringLiteral("ePow=Brak nazwy powiatu")
           << QStringLiteral("eGmi=Brak nazwy gminy") << QStringLiteral("eNrD=nr domu")
           << QStringLiteral("eKodP=kod poczt.") << QStringLiteral("ePoc=Brak nazwy poczty");
    EXPECT_EQ(Marks(g), Sorted(poland));
    // Another country asks for no Polish address, and leaves no such mark behind.
    Retype(g->eKraj, QStringLiteral("Niemcy"), g->eUli);
    EXPECT_TRUE(g->eWoj->ErrorTextTemp().isEmpty());
}

TEST_F(WZWindow, CostBoxesMonthsAndTicketsAreCheckedAgainstEachOther) {
    // Months and boxes need each other. Months without a box mark both boxes of the row, since
    // either would do; a box without months marks the months field, unless a ticket amount is
    // given, as in the row with kwBilety=120. The spouse's rows follow the same rule for the ways
    // 2 and 3.
    struct Case {
        const char* Name;
        QStringList Podatnik, Malzonek;
        int Way;
        QStringList Expected;
    } cases[] = {
        {"months without a box",
         {QStringLiteral("ileSP=3")},
         {},
         1,
         {QStringLiteral("cJedenSP=Nie zaznaczono żadnego kwadratu"),
          QStringLiteral("cWieleSP=Nie zaznaczono żadnego kwadratu")}},
        {"raised months without a box",
         {QStringLiteral("ileSPdojazd=2")},
         {},
         1,
         {QStringLiteral("cJedenSPdojazd=Nie zaznaczono żadnego kwadratu"),
          QStringLiteral("cWieleSPdojazd=Nie zaznaczono żadnego kwadratu")}},
        {"a box without months",
         {QStringLiteral("jedenSP=1")},
         {},
         1,
         {QStringLiteral("eIleSPpodstawowe=Ile?")}},
        {"a raised box without months",
         {QStringLiteral("wieleSPdojazd=1")},
         {},
         1,
         {QStringLiteral("eIleSPpodwyzszone=Ile?")}},
        {"a box with tickets", {QStringLiteral("jedenSP=1"), QStringLiteral("kwBilety=120")}, {}, 1, {}},
        {"a box with months", {QStringLiteral("jedenSP=1"), QStringLiteral("ileSP=12")}, {}, 1, {}},
        {"the spouse's months jointly",
         {},
         {QStringLiteral("ileSP=3")},
         2,
         {QStringLiteral("cJedenSP_mal=Nie zaznaczono żadnego kwadratu"),
          QStringLiteral("cWieleSP_mal=Nie zaznaczono żadnego kwadratu")}},
        {"the spouse's box jointly",
         {},
         {QStringLiteral("wieleSP=1")},
         3,
         {QStringLiteral("eIleSPpodstawowe_mal=Ile?")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        QStringList pod = c.Podatnik;
        // The way is added here from the row's number, so the rows list only the keys they are
        // about.
        pod << QStringLiteral("RR=") + QString::number(c.Way);
        TWZ_Form* f =
            Show(DataText({{QStringLiteral("Podatnik"), pod}, {QStringLiteral("Malzonek"), c.Malzonek}}));
        f->ValidateData();
        QStringList marks;
        // These windows are nearly empty, so names, dates and the office are marked as well. Only
        // the fields of costs have "SP" in their names, which leaves the marks under test.
        for (const QString& m : Marks(f))
            if (m.contains(QLatin1String("SP"))) marks << m;
        EXPECT_EQ(marks, Sorted(c.Expected));
    }
    // The two boxes of a row exclude each other.
    TWZ_Form* f = Show(DataText({{QStringLiteral("Podatnik"), {QStringLiteral("RR=1")}}}));
    Page(f, f->tDanePodatnika);
    // Real clicks are used here because the exclusion works on the user's action: the second box
    // has to clear the first.
    kit::ClickButton(f->cJedenSP);
    kit::ClickButton(f->cWieleSP);
    EXPECT_FALSE(f->cJedenSP->isChecked());
    EXPECT_TRUE(f->cWieleSP->isChecked());
}

TEST_F(WZWindow,
       TheSpouseIsRequiredJointlyOrWhenHerDataIsPartlyGivenForAReliefAndTheOrganisationForItsPurpose) {
    // All four fields that identify the spouse, in sorted order. The partly filled cases expect
    // this list without the field that was given.
    const QStringList spouse = {
        QStringLiteral("eDataUr_mal=Brak daty"), QStringLiteral("eImie_mal=Brak imienia"),
        QStringLiteral("eNazwisko_mal=Brak nazwiska"), QStringLiteral("eNumerIdent_mal=Brak numeru")};
    // With way 1 the spouse matters only when a relief is claimed and some of her data is there:
    // kwReh=100 with imie=Anna asks for the other three fields, while kwReh=100 alone asks for
    // none. Ways 2 and 3 require her without a relief. Expected is compared unsorted, so each row
    // must be written in sorted order.
    struct Case {
        const char* Name;
        QStringList Podatnik, Malzonek, Expected;
    } cases[] = {
        {"individually with a relief and a first name",
         {QStringLiteral("RR=1"), QStringLiteral("kwReh=100")},
         {QStringLiteral("imie=Anna")},
         {QStringLiteral("eDataUr_mal=Brak daty"), QStringLiteral("eNazwisko_mal=Brak nazwiska"),
          QStringLiteral("eNumerIdent_mal=Brak numeru")}},
        {"individually with a relief and no spouse",
         {QStringLiteral("RR=1"), QStringLiteral("kwReh=100")},
         {},
         {}},
        {"individually without a relief", {QStringLiteral("RR=4")}, {QStringLiteral("imie=Anna")}, {}},
        {"jointly", {QStringLiteral("RR=2")}, {}, spouse},
        {"jointly with the deceased",
         {QStringLiteral("RR=3")},
         {QStringLiteral("imie=Anna")},
         {QStringLiteral("eDataUr_mal=Brak daty"), QStringLiteral("eNazwisko_mal=Brak nazwiska"),
          QStringLiteral("eNumerIdent_mal=Brak numeru")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TWZ_Form* f = Show(
            DataText({{QStringLiteral("Podatnik"), c.Podatnik}, {QStringLiteral("Malzonek"), c.Malzonek}}));
        f->ValidateData();
        QStringList marks;
        // Keeps the spouse's fields only, which carry the suffix "_mal"; the taxpayer's own empty
        // fields are marked too and would drown them.
        for (const QString& m : Marks(f))
            if (m.contains(QLatin1String("_mal"))) marks << m;
        EXPECT_EQ(marks, c.Expected);
    }
    struct Opp {
        QStringList Keys;
        QString Krs, Email;
    } opps[] = {{{QStringLiteral("cel=na leki")}, QStringLiteral("Brak KRS"), {}},
                {{QStringLiteral("zgoda=1")}, QStringLiteral("Brak KRS"), {}},
                {{QStringLiteral("krs=0000012345"), QStringLiteral("cel=na leki")}, {}, {}}};
    // Either a purpose or the consent is enough to make the KRS number required; once the number
    // stands next to the purpose, the mark is gone.
    for (const Opp& o : opps) {
        SCOPED_TRACE(o.Keys.join(u' ').toStdString());
        TWZ_Form* f = Show(DataText({{QStringLiteral("OPP"), o.Keys}}));
        f->ValidateData();
        EXPECT_EQ(f->eKRS->ErrorTextTemp(), o.Krs);
    }
    // An address of three spaces counts as missing, not as malformed, so it gets the text of an
    // empty field. The null string of the last pair compares equal to an empty one in Qt, which
    // means no mark.
    for (const auto& [mail, mark] :
         {std::pair(QStringLiteral("abc"), QStringLiteral("Nieprawidłowy adres e-mail.")),
          std::pair(QStringLiteral("   "), QStringLiteral("brak adresu e-mail")),
          std::pair(QStringLiteral("a@b.pl"), QString())}) {
        TWZ_Form* f = Show(DataText({{QStringLiteral("Podatnik"), {QStringLiteral("email=") + mail}}}));
        f->ValidateData();
        EXPECT_EQ(f->eEmail->ErrorTextTemp(), mark) << mail.toStdString();
    }
}

TEST_F(WZWindow, AStatedChildCountOpensOnlyTheChildrenTheStatementHolds) {
    // A damaged or made-up count gives the children whose sections are there, not a frame per number.
    const QString data = DataText({{QStringLiteral("Params"), {QStringLiteral("UlgaNaDzieciCount=99999")}},
                                   {QStringLiteral("UlgaNaDziecko_1"), {QStringLiteral("Imie=Ola")}},
                                   {QStringLiteral("UlgaNaDziecko_2"), {QStringLiteral("Imie=Piotr")}}});
    TWZ_Form* f = Show(data);
    EXPECT_EQ(f->IleDzieci(), 2);
    // The count is written from the frames that exist, so saving replaces the stated 99999 with 2.
    EXPECT_EQ(DataValue(f->GetData(), QStringLiteral("params"), QStringLiteral("UlgaNaDzieciCount")),
              QStringLiteral("2"));
}

TEST_F(WZWindow, TheDataTextComesBackUnchangedWithItsChildrenAndReceipt) {
    // Holds a line break, a comma and quotes on purpose: a raw break would end the "key=value"
    // line and cut the receipt short, so it has to travel encoded.
    const QString receipt = QStringLiteral("linia 1\r\nlinia 2,\"cytat\"");
    const QString data = DataText(
        {{QStringLiteral("Podatnik"),
          QStringList{QStringLiteral("RR=2")} + Office() +
              QStringList{QStringLiteral("nrIdent=5260250274"), QStringLiteral("isNIP=1"),
                          QStringLiteral("nazwisko=Kowalski"), QStringLiteral("imie=Jan"),
                          QStringLiteral("dataUr=01-02-1950"), QStringLiteral("kraj=Polska"),
                          QStringLiteral("woj=MAZOWIECKIE"), QStringLiteral("jedenSP=1"),
                          QStringLiteral("ileSP=12"), QStringLiteral("kwZUS=1234.5"),
                          QStringLiteral("email=jan@example.pl")}},
         {QStringLiteral("Malzonek"), {QStringLiteral("imie=Anna"), QStringLiteral("kwBilety=150.5")}},
         {QStringLiteral("OPP"), {QStringLiteral("krs=0000012345"), QStringLiteral("zgoda=1")}},
         {QStringLiteral("Params"), {QStringLiteral("UlgaNaDzieciCount=3")}},
         {QStringLiteral("UlgaNaDziecko_1"),
          {QStringLiteral("Nazwisko=Kowalska"), QStringLiteral("Imie=Ola"),
           QStringLiteral("DataUr=05-06-2015"), QStringLiteral("CalyRokPod=1")}},
         {QStringLiteral("UlgaNaDziecko_2"),
          {QStringLiteral("Nazwisko=Kowalski"), QStringLiteral("Imie=Piotr"),
           QStringLiteral("DataUr=07-08-2017"), QStringLiteral("MiesPod3=1"), QStringLiteral("MiesMal4=1")}},
         {QStringLiteral("UlgaNaDziecko_3"),
          {QStringLiteral("Nazwisko=Kowalska"), QStringLiteral("Imie=Ewa"),
           QStringLiteral("DataUr=09-10-2019"), QStringLiteral("CalyRokMal=1")}},
         {QStringLiteral("UPO"),
          {QStringLiteral("NrRef=ABC123"), QStringLiteral("Status=200"),
           QStringLiteral("UPO=") + EncodeBase64Text(receipt)}}});
    TWZ_Form* f = Show(data);
    const QString text = f->GetData();
    EXPECT_FALSE(f->DataIsModified());
    // The reader takes keys in any letter case; the writer uses its own.
    EXPECT_EQ(f->KodUS(), Office()[0].mid(6));
    // The input has KodUS from Office(), while the written key is kodUS; the value must survive
    // the change of case.
    EXPECT_EQ(DataValue(text, QStringLiteral("Podatnik"), QStringLiteral("kodUS")), f->KodUS());
    // The isNIP key is understood on reading, where it selects the button, but is not written
    // back, so the text on disk differs from the input here without any loss of the number's kind.
    EXPECT_TRUE(f->r_nip->isChecked());
    EXPECT_EQ(DataValue(text, QStringLiteral("Podatnik"), QStringLiteral("isNIP")), QStringLiteral("<none>"));
    EXPECT_EQ(DataValue(text, QStringLiteral("Podatnik"), QStringLiteral("RR")), QStringLiteral("2"));
    // Stored amounts keep a point as separator, although the amount fields show a comma.
    EXPECT_EQ(DataValue(text, QStringLiteral("Podatnik"), QStringLiteral("kwZUS")), QStringLiteral("1234.5"));
    EXPECT_EQ(DataValue(text, QStringLiteral("Malzonek"), QStringLiteral("kwBilety")),
              QStringLiteral("150.5"));
    EXPECT_EQ(DataValue(text, QStringLiteral("params"), QStringLiteral("UlgaNaDzieciCount")),
              QStringLiteral("3"));
    EXPECT_EQ(f->IleDzieci(), 3);
    // Sections are numbered from 1, while the list from ListaDzieci() starts at 0: the section
    // ulgaNaDziecko_2 is the entry [1] used further down.
    for (int n = 1; n <= 3; ++n)
        EXPECT_NE(
            DataValue(text, QStringLiteral("ulgaNaDziecko_") + QString::number(n), QStringLiteral("Imie")),
            QStringLiteral("<none>"));
    EXPECT_TRUE(text.contains(QLatin1String("[ulgaNaDziecko_2]")));
    EXPECT_EQ(DataValue(text, QStringLiteral("ulgaNaDziecko_2"), QStringLiteral("MiesMal4")),
              QStringLiteral("1"));
    // The receipt is one Base64 line and comes back with its line breaks.
    EXPECT_EQ(f->UPO(), receipt);
    const QString upo = DataValue(text, QStringLiteral("UPO"), QStringLiteral("UPO"));
    // Base64 broken into lines would spill over the single line of its key.
    EXPECT_FALSE(upo.contains(u'\n'));
    EXPECT_EQ(DecodeBase64Text(upo), receipt);
    EXPECT_TRUE(f->eDekLayout->isEnabled());

    // What was written reads back to the same text and an unmodified window.
    TWZ_Form* g = Show(text);
    EXPECT_EQ(g->GetData(), text);
    EXPECT_FALSE(g->DataIsModified());
    EXPECT_EQ(g->ListaDzieci()[1]->eImieDziecka->text(), QStringLiteral("Piotr"));
    // The second child's MiesMal4=1 comes back as Miesiac(1, 4): the 1 picks the row of the Mal
    // keys and the 4 is the number in the key.
    EXPECT_TRUE(g->ListaDzieci()[1]->Miesiac(1, 4)->isChecked());
    Retype(g->eCel, QStringLiteral("na rehabilitacje"), g->eKRS);
    EXPECT_TRUE(g->DataIsModified());
    // An empty text is an empty window with no way.
    TWZ_Form* h = Show(QString());
    EXPECT_EQ(h->RodzajRozliczenia(), 0);
    EXPECT_EQ(h->IleDzieci(), 0);
    EXPECT_FALSE(h->eDekLayout->isEnabled());
}

// A file is the same after open, save, open, save as after open, save: over every input of the fuzzing
// corpus (its first byte chooses the window, as in the harness), the second save wrote boxes the first did
// not.
TEST_F(WZWindow, EveryCorpusInputIsStableAcrossSaves) {
    QDirIterator it(QDir::cleanPath(QStringLiteral(RYCO_TEST_DATA_DIR "/../fuzz/corpus_opwz")), QDir::Files);
    int inputs = 0;
    // One window serves all inputs of its kind, so SetData must replace whatever the previous
    // input left; the request windows below are opened anew each time.
    uOP_Form::TOP_Form op(W);
    // A warning about what was read is answered as a user does.
    QStringList warnings;
    // A modal box would hold the loop below until someone closes it. The timer keeps firing inside
    // the box's own event loop and closes it from there, so it must run before the first input is
    // loaded. The list it writes to is declared earlier and therefore outlives it.
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&warnings] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            box && box->isVisible()) {
            warnings << box->text();
            box->close();
        }
    });
    poll.start();
    while (it.hasNext()) {
        QFile file(it.next());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // An empty file has no first byte to choose the window by, so it is skipped and not
        // counted.
        if (bytes.isEmpty()) continue;
        SCOPED_TRACE(file.fileName().toStdString());
        ++inputs;
        // The choosing byte is not part of the text. Invalid UTF-8 becomes replacement characters
        // here, one more reason to compare two saves and not the save with the input.
        const QString text = QString::fromUtf8(bytes.mid(1));
        // The cast keeps the byte in 0 to 255 whatever the sign of char. An even one, such as '0'
        // (48), goes to the TOP_Form window, an odd one, such as '1' (49), to the request window.
        if (uchar(bytes[0]) % 2 == 0) {
            op.SetData(text);
            const QString once = op.GetData();
            op.SetData(once);
            EXPECT_EQ(op.GetData(), once);
            continue;
        }
        TWZ_Form* f = Show(text);
        const QString once = f->GetData();
        TWZ_Form* g = Show(once);
        EXPECT_EQ(g->GetData(), once);
        EXPECT_FALSE(g->DataIsModified());
    }
    // Without this a missing or empty folder would let the test pass with nothing checked.
    EXPECT_GE(inputs, 5);
}

TEST_F(WZWindow, SavingNamesTheFileAndClosingAModifiedRequestAsksFirst) {
    const QString data = DataText(
        {{QStringLiteral("Podatnik"),
          {QStringLiteral("RR=1"), QStringLiteral("imie=Jan"), QStringLiteral("nazwisko=Kowalski")}}});
    TWZ_Form* f = Show(data);
    Page(f, f->tWysylanie);
    kit::ClickButton(f->bSave);
    // The suggested name puts the first name before the surname, whatever their order in the data.
    EXPECT_EQ(Saves, QStringList{QStringLiteral("PIT-WZ za 2022 - Jan Kowalski")});
    // "Zapisz jako" needs a name given earlier, and says so to the handler.
    f->mSaveAs->trigger();
    EXPECT_EQ(Saves.last(), QStringLiteral("PIT-WZ za 2022 - Jan Kowalski (jako)"));
    // Unchanged: no question.
    f->close();
    EXPECT_FALSE(f->isVisible());
    EXPECT_TRUE(boxTexts.isEmpty());

    // SaveAnswer is what the save handler reports, and Saves is how often it is called. "Tak"
    // closes the window only when the save succeeds; after a failed one the window stays with its
    // changes. "Anuluj" and "Nie" call no save and differ only in whether the window closes.
    struct Case {
        QString Answer;
        bool SaveAnswer, StaysOpen;
        int Saves;
    } cases[] = {{QStringLiteral("Anuluj"), true, true, 0},
                 {QStringLiteral("Tak"), false, true, 1},
                 {QStringLiteral("Tak"), true, false, 1},
                 {QStringLiteral("Nie"), true, false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Answer.toStdString() + (c.SaveAnswer ? " saved" : " not saved"));
        TWZ_Form* g = Show(data);
        Page(g, g->tOPP);
        Retype(g->eCel, QStringLiteral("na leki"), g->eKRS);
        // Cleared for each row, because windows of earlier rows have already added their saves and
        // questions.
        Saves.clear();
        boxTexts.clear();
        SaveAnswer = c.SaveAnswer;
        Page(g, g->tWysylanie);
        // The answer is prepared before the click, since the question opens while the click is
        // still being handled.
        AnswerNextBox(c.Answer);
        QTest::mouseClick(g->bExit, Qt::LeftButton);
        EXPECT_EQ(boxTexts, QStringList{QStringLiteral("Dane uległy zmianie. Czy zapisać?")});
        EXPECT_EQ(g->isVisible(), c.StaysOpen);
        EXPECT_EQ(Saves.size(), c.Saves);
        // Only a save that was both asked for and successful makes the data unmodified. After
        // "Nie" it is 0 saves, so the closed window still counts as modified.
        EXPECT_EQ(g->DataIsModified(), !(c.Saves && c.SaveAnswer));
    }
}

TEST_F(WZWindow, TicketsWithMonthsWarnAndSpouseCostsAreSuperfluousIndividually) {
    TWZ_Form* f = Show(DataText({{QStringLiteral("Podatnik"), {QStringLiteral("RR=1")}}}));
    Page(f, f->tDanePodatnika);
    // An amount for tickets together with months of costs brings up the warning in Rectangle3;
    // emptying the amount is enough to take it away, with the 3 months left in place.
    Retype(f->eKwotaZaBilety, QStringLiteral("100"), f->eIleSPpodstawowe);
    Retype(f->eIleSPpodstawowe, QStringLiteral("3"), f->eKwotaZaBilety);
    ASSERT_SOON(!f->Rectangle3->isHidden());
    SaveWZGrab(f, QStringLiteral("strona-2-bilety-i-miesiace"));
    Retype(f->eKwotaZaBilety, QString(), f->eIleSPpodstawowe);
    ASSERT_SOON(f->Rectangle3->isHidden());

    // A spouse's ticket amount typed jointly is superfluous once the way becomes "indywidualnie": marked
    // without words.
    Page(f, f->tWniosek);
    kit::ClickButton(f->r_wsp);
    Page(f, f->tDaneMalzonka);
    Retype(f->eKwotaZaBilety_mal, QStringLiteral("50"), f->eNazwisko_mal);
    EXPECT_TRUE(f->Rectangle2->isHidden());
    Page(f, f->tWniosek);
    kit::ClickButton(f->r_ind);
    Page(f, f->tDaneMalzonka);
    EXPECT_FALSE(f->Rectangle2->isHidden());
    // A single space is not an empty text, so the field is shown as marked although there is
    // nothing to read.
    EXPECT_EQ(f->eKwotaZaBilety_mal->ErrorText(), QStringLiteral(" "));
    EXPECT_TRUE(f->Rectangle4->isHidden());
    // The spouse's costs stay in sight while they hold an amount, so the superfluous entry can be
    // seen and removed; the end of this test shows them hidden once they are empty.
    EXPECT_FALSE(f->lyKosztyMalzonka->isHidden());
    SaveWZGrab(f, QStringLiteral("strona-3-zbedne-dane-malzonka"));
    // Jointly the amount is wanted; with a box it warns of tickets with months instead.
    Page(f, f->tWniosek);
    kit::ClickButton(f->r_wsp);
    Page(f, f->tDaneMalzonka);
    EXPECT_TRUE(f->Rectangle2->isHidden());
    EXPECT_TRUE(f->eKwotaZaBilety_mal->ErrorText().isEmpty());
    kit::ClickButton(f->cJedenSP_mal);
    ASSERT_SOON(!f->Rectangle4->isHidden());
    // Without the spouse's data the spouse's costs stay out of sight individually.
    Retype(f->eKwotaZaBilety_mal, QString(), f->eNazwisko_mal);
    // The second click on the same box clears it. Amount and box are both gone before the way
    // changes, so nothing superfluous is left to keep the costs shown.
    kit::ClickButton(f->cJedenSP_mal);
    Page(f, f->tWniosek);
    kit::ClickButton(f->r_ind);
    EXPECT_TRUE(f->lyKosztyMalzonka->isHidden());
}

TEST_F(WZWindow, AmountFieldsTakeBothSeparatorsAsTheProgramsDecimalSeparator) {
    TWZ_Form* f = Show(DataText({{QStringLiteral("Podatnik"), {QStringLiteral("RR=2")}}}));
    Page(f, f->tDanePodatnika);
    // Typed keys are used because the separator is replaced while typing: the point in "12.5"
    // appears as a comma.
    for (TEdit* e : {f->eKwotaZaBilety, f->eKwotaUlgiReh}) {
        Enter(e);
        QTest::keyClicks(e, QStringLiteral("12.5"));
        EXPECT_EQ(e->text(), QStringLiteral("12,5"));
        QTest::keyClicks(e, QStringLiteral(",1"));
        // A second separator is accepted as text and not swallowed; the field does not check the
        // number while it is typed. Reading it as an amount then gives 0.
        EXPECT_EQ(e->text(), QStringLiteral("12,5,1"));
    }
    EXPECT_EQ(f->KosztBiletow(false).Raw, 0); // not an amount
    f->eKwotaZaBilety->SetText(QStringLiteral("150,50"));
    // Raw holds the amount in ten-thousandths: 150,50 times 10000 is 1505000. The argument false
    // asks for the taxpayer's tickets, the field set just above.
    EXPECT_EQ(f->KosztBiletow(false).Raw, 1505000);
}

} // namespace
} // namespace test_wz_form
