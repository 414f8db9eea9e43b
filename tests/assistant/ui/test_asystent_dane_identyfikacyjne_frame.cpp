// The identification data and address of both persons in the harness: the switches each person's frame
// shows, the names that reach the returns and the captions, the address copied from the other person,
// the annex switches shown by the annexes that exist, the spouses' office answer given back on cancel and
// the no-spouse switch that the user takes back by keeping the spouse's data.
#include "asystent_topic_fixture.h"

#include "assistant/ui/asystent_dane_identyfikacyjne_frame.h"
#include "calc/framework/dictionary_module.h"
#include "calc/framework/resources.h"
#include "calc/y2022/formset/form_set.h"
#include "calc/y2022/formset/identification_data.h"
#include "calc/y2022/formset/person_record.h"
#include "calc/y2022/taxpayers/podatnicy.h"
#include "kit/window_kit.h"
#include "transfer/year/data_transfer_set.h"
#include "transfer/year/year_wrappers.h"
#include "ui/formview/formul_tooltip_list_form.h"

#include <QApplication>

namespace test_asystent_dane_identyfikacyjne_frame {

using namespace assistant_fixture;
using uAsystentControls::TCheckBox;
using uAsystentControls::TEdit;
using uAsystentDaneIdentyfikacyjneFrame::TAsystentDaneIdentyfikacyjneCollection;
using uAsystentDaneIdentyfikacyjneFrame::TAsystentDaneIdentyfikacyjneFrame;
using uAsystentDaneIdentyfikacyjneFrame::TAsystentDaneIdentyfikacyjneItem;
using TFrame = TAsystentDaneIdentyfikacyjneFrame;

struct DaneIdentyfikacyjneTest : TopicFixture {
    TAsystentDaneIdentyfikacyjneCollection* Kolekcja(TKogoDane Kogo) const {
        for (TAsystentCollection* c : A->DaneIdentyfikacyjne)
            if (auto* t = dynamic_cast<TAsystentDaneIdentyfikacyjneCollection*>(c);
                t && t->MenuKogo() == Kogo)
                return t;
        return nullptr;
    }
    TFrame* Otworz(TKogoDane Kogo) {
        auto* f = OpenFrame<TFrame>(Kolekcja(Kogo));
        if (f) {
            f->resize(TAsystentBaseFrame::DesignWidth, f->sizeHint().height());
            f->show();
            QApplication::processEvents();
        }
        return f;
    }
    TAsystentDaneIdentyfikacyjneItem* Item(TKogoDane Kogo) const {
        TAsystentCollection* c = Kolekcja(Kogo);
        return c && c->Count() > 0 ? dynamic_cast<TAsystentDaneIdentyfikacyjneItem*>(c->Item(0)) : nullptr;
    }
    IDataTransferSet* Set() const {
        TIntfPtr<IDataTransferSet> s = Engine() ? Engine()->GetZestaw() : TIntfPtr<IDataTransferSet>();
        return s.Get();
    }
    Ex2022::uPodatnicy::TCalcPodatnik* Osoba(TKogoDane Kogo) const {
        auto* s = dynamic_cast<TDataTransferSet*>(Set());
        auto* p = s ? dynamic_cast<Ex2022::uPodatnicy::TPodatnicy*>(s->Zestaw()->Podatnicy) : nullptr;
        return p ? p->Podatnik(Kogo) : nullptr;
    }
    static bool Shown(TFrame* F, const char* Name) {
        QWidget* w = F->Control(QLatin1String(Name));
        return w && w->isVisibleTo(F);
    }
    static QString Caption(TCheckBox* C) { return C->text().replace(u'\n', u' '); }
};

// Each person's frame: its texts, and the spouse's switches only in the spouse's frame, the no-spouse switch
// only in the taxpayer's; the copy button only while the other person has an item; the year of the
// settlement in place of the year tag.
TEST_F(DaneIdentyfikacyjneTest, EachPersonsFrameShowsItsOwnSwitches) {
    MakeJoint();
    const struct {
        TKogoDane Kogo;
        const char* Caption;
        const char* Tree;
        const char* GUID;
        bool Pod;
    } cases[] = {
        {kdPod, "Dane identyfikacyjne i adres - podatnika", "podatnika", "9E6D257F02EB4CD98E79EF34E6B5E9D4",
         true},
        {kdMal, "Dane identyfikacyjne i adres - małżonka", "małżonka", "714D46B40B5B4FE9B6A459E93FF540A6",
         false},
    };
    {
        SCOPED_TRACE("the taxpayer alone");
        TFrame* f = Otworz(kdPod);
        ASSERT_TRUE(f);
        EXPECT_EQ(Kolekcja(kdMal)->Count(), 0);
        EXPECT_FALSE(Shown(f, "KopiujAdresRectangle"));
    }
    ASSERT_TRUE(Otworz(kdMal));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Caption);
        TAsystentDaneIdentyfikacyjneCollection* col = Kolekcja(c.Kogo);
        ASSERT_TRUE(col);
        EXPECT_EQ(col->Caption(), QString::fromUtf8(c.Caption));
        EXPECT_EQ(col->ItemCaption(), QString::fromUtf8(c.Caption));
        EXPECT_EQ(col->GetTreeCaption(), QString::fromUtf8(c.Tree));
        EXPECT_EQ(col->GUID(), QLatin1String(c.GUID));
        EXPECT_EQ(col->MaxCount(), 1);
        EXPECT_EQ(col->MenuPath(), QStringLiteral("\"Dane identyfikacyjne i adres\""));
        TFrame* f = Otworz(c.Kogo);
        ASSERT_TRUE(f);
        EXPECT_EQ(Shown(f, "cbPodatnikBezMalzonka"), c.Pod);
        EXPECT_EQ(Shown(f, "cbMalzonekZmarl"), !c.Pod);
        EXPECT_EQ(Shown(f, "MainLayout"), !c.Pod);
        EXPECT_EQ(Shown(f, "Layout5"), !c.Pod);
        EXPECT_TRUE(Shown(f, "KopiujAdresRectangle"));
        EXPECT_EQ(Caption(f->Check("cbPodatnikBezMalzonka")),
                  QStringLiteral("Przez cały 2022 rok podatnik nie miał małżonka"));
        if (!c.Pod) {
            EXPECT_EQ(
                Caption(f->Check("cbMalzonekZmarl")),
                QStringLiteral("Zmarł(-a) w trakcie 2022 r. lub po upływie 2022 r. przed złożeniem zeznania "
                               "podatkowego"));
            EXPECT_EQ(Caption(f->Check("cbBrakWspolnosciMajatkowej")),
                      QStringLiteral("Między małżonkami NIE było wspólności majątkowej przez cały 2022 r."));
        }
        // No annex in a new settlement: neither annex switch nor their heading.
        EXPECT_FALSE(Shown(f, "PrzelacznikiLayout"));
        // Every box shown fits the design width.
        for (TCheckBox* b : f->findChildren<TCheckBox*>())
            if (b->isVisibleTo(f)) {
                EXPECT_LE(b->sizeHint().width(), TAsystentBaseFrame::DesignWidth)
                    << b->objectName().toStdString();
            }
        BusinessPicture(f, c.Pod ? QStringLiteral("identification-taxpayer")
                                 : QStringLiteral("identification-spouse"));
    }
}

// Names and the identifier typed in the taxpayer's frame reach the person's identification boxes and the
// name suffix of the captions; the frame itself checks no identifier.
TEST_F(DaneIdentyfikacyjneTest, TypedNamesReachTheReturnAndTheCaptions) {
    TFrame* f = Otworz(kdPod);
    ASSERT_TRUE(f);
    EXPECT_EQ(A->ImieNazwisko0005710(kdPod, -1), QString());
    Type(f->Edit("Imie"), QStringLiteral("Jan"));
    Type(f->Edit("Nazwisko"), QStringLiteral("Kowalski"));
    Type(f->Edit("NipPesel"), QStringLiteral("900101-12319"));
    QTest::mouseClick(f->AcceptButton(), Qt::LeftButton);
    QApplication::processEvents();
    Ex2022::uPodatnicy::TCalcPodatnik* p = Osoba(kdPod);
    ASSERT_TRUE(p && p->DaneIdentyfikacyjne);
    EXPECT_EQ(p->DaneIdentyfikacyjne->PierwszeImie->GetValue(), u"Jan");
    EXPECT_EQ(p->DaneIdentyfikacyjne->Nazwisko->GetValue(), u"Kowalski");
    // The identifier's dashes are dropped.
    EXPECT_EQ(p->DaneIdentyfikacyjne->NrIdent->GetValue(), u"90010112319");
    EXPECT_EQ(A->ImieNazwisko0005710(kdPod, -1), QStringLiteral(" (Jan Kowalski)"));
    EXPECT_EQ(Kolekcja(kdPod)->ItemCaption(),
              QStringLiteral("Dane identyfikacyjne i adres - podatnika (Jan Kowalski)"));
}

// The address copied from the other person: without a question while this one has none; over a filled
// one only after "Tak", "Nie" keeping it.
TEST_F(DaneIdentyfikacyjneTest, TheAddressIsCopiedFromTheOtherPerson) {
    MakeJoint();
    ASSERT_TRUE(Otworz(kdPod));
    ASSERT_TRUE(Otworz(kdMal));
    TAsystentDaneIdentyfikacyjneItem* pod = Item(kdPod);
    TAsystentDaneIdentyfikacyjneItem* mal = Item(kdMal);
    ASSERT_TRUE(pod && mal);
    pod->FKraj->SetAsText(QStringLiteral("Polska"));
    pod->FMiejscowosc->SetAsText(QStringLiteral("Kraków"));
    pod->FKodPocztowy->SetAsText(QStringLiteral("30-001"));

    TFrame* f = Otworz(kdMal);
    ASSERT_TRUE(f);
    boxTexts.clear();
    QTest::mouseClick(f->KopiujAdresButton(), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_TRUE(boxTexts.isEmpty());
    EXPECT_EQ(mal->FMiejscowosc->AsText(), QStringLiteral("Kraków"));
    EXPECT_EQ(mal->FKodPocztowy->AsText(), QStringLiteral("30-001"));
    EXPECT_EQ(f->Edit("Miejscowosc")->text(), QStringLiteral("Kraków"));

    // The taxpayer's address emptied: copying it over the spouse's asks first.
    for (TAsystentField* a : pod->Adres())
        a->SetAsText(QString());

    for (const char* answer : {"Nie", "Tak"}) {
        SCOPED_TRACE(answer);
        boxTexts.clear();
        AnswerNextBox(QString::fromUtf8(answer));
        QTest::mouseClick(f->KopiujAdresButton(), Qt::LeftButton);
        QApplication::processEvents();
        ASSERT_EQ(boxTexts.size(), 1);
        EXPECT_EQ(boxTexts[0],
                  QStringLiteral("Nie podano adresu zamieszkania współmałżonka. Czy nadpisać dane?"));
        EXPECT_EQ(mal->IsAddressEmpty(), QLatin1String(answer) == QLatin1String("Tak"));
    }
}

// The separation switch shows in both frames while any return of the two has a PIT/D; the PIT/O switch
// only for the person whose return has a PIT/O, the PIT-28's counting when there is no scale return.
TEST_F(DaneIdentyfikacyjneTest, TheAnnexSwitchesFollowTheAnnexesThatExist) {
    MakeJoint();
    ASSERT_TRUE(Otworz(kdPod));
    ASSERT_TRUE(Otworz(kdMal));
    IDataTransferSet* set = Set();
    ASSERT_TRUE(set);
    TIntfPtr<IDataTransferPIT28> pit28 = set->GetPIT28(kogo_malzonka, true);
    ASSERT_TRUE(pit28);
    ASSERT_TRUE(pit28->GetDataTransferPITO(0, true));
    for (TKogoDane k : {kdPod, kdMal}) {
        SCOPED_TRACE(int(k));
        TFrame* f = Otworz(k);
        ASSERT_TRUE(f);
        EXPECT_FALSE(Shown(f, "LayoutPITD"));
        EXPECT_EQ(Shown(f, "LayoutPITO"), k == kdMal);
        EXPECT_EQ(Shown(f, "PrzelacznikiLayout"), k == kdMal);
    }
    TIntfPtr<IDataTransferPITSkala> skala = set->GetPITSkala(kogo_podatnika, true, rp_PIT36);
    ASSERT_TRUE(skala);
    ASSERT_TRUE(skala->GetDataTransferPITD(0, true));
    for (TKogoDane k : {kdPod, kdMal}) {
        SCOPED_TRACE(int(k));
        TFrame* f = Otworz(k);
        ASSERT_TRUE(f);
        EXPECT_TRUE(Shown(f, "LayoutPITD"));
        EXPECT_TRUE(Shown(f, "PrzelacznikiLayout"));
        if (k == kdMal) BusinessPicture(f, QStringLiteral("identification-spouse-annexes"));
    }
}

// The spouse's answer on the joint return's office, set when the taxpayer's frame was first bound, is set
// again when that frame is cancelled after the taxpayer's own answer was ticked.
TEST_F(DaneIdentyfikacyjneTest, CancelGivesTheSpouseTheJointOfficeBack) {
    MakeJoint();
    ASSERT_TRUE(Otworz(kdPod));
    ASSERT_TRUE(Otworz(kdMal));
    TAsystentDaneIdentyfikacyjneItem* mal = Item(kdMal);
    ASSERT_TRUE(mal);
    mal->FWybierzTenUrzad->SetAsVariant(true);
    Item(kdPod)->DestroyFrame();
    TFrame* f = Otworz(kdPod);
    ASSERT_TRUE(f);
    EXPECT_TRUE(Item(kdPod)->PrzelacznikMalzonka());
    // The taxpayer's office chosen for the joint return: the engine takes the spouse's choice away.
    Item(kdPod)->FWybierzTenUrzad->SetAsText(QStringLiteral("-1"));
    EXPECT_TRUE(Item(kdPod)->FWybierzTenUrzad->AsVariant().toBool());
    EXPECT_FALSE(mal->FWybierzTenUrzad->AsVariant().toBool());
    f->Cancel();
    QApplication::processEvents();
    EXPECT_TRUE(mal->FWybierzTenUrzad->AsVariant().toBool());
}

// The no-spouse switch set while the spouse has a module asks to delete the spouse's data; kept, the
// switch is cleared again; with nothing of the spouse it stays set without a question.
TEST_F(DaneIdentyfikacyjneTest, TheNoSpouseSwitchIsTakenBackWhenTheSpousesDataAreKept) {
    MakeJoint();
    TFrame* f = Otworz(kdPod);
    ASSERT_TRUE(f);
    TCheckBox* bez = f->Check("cbPodatnikBezMalzonka");
    {
        SCOPED_TRACE("nothing of the spouse");
        boxTexts.clear();
        QTest::mouseClick(bez, Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_TRUE(boxTexts.isEmpty());
        EXPECT_EQ(Item(kdPod)->FPodatnikBezMalzonka->AsText(), QStringLiteral("-1"));
        QTest::mouseClick(bez, Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_FALSE(Item(kdPod)->FPodatnikBezMalzonka->AsVariant().toBool());
    }
    ASSERT_TRUE(Otworz(kdMal));
    Item(kdMal)->FImie->SetAsText(QStringLiteral("Anna"));
    f = Otworz(kdPod);
    ASSERT_TRUE(f);
    bez = f->Check("cbPodatnikBezMalzonka");
    boxTexts.clear();
    AnswerNextBox(QStringLiteral("Nie"));
    QTest::mouseClick(bez, Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_EQ(boxTexts.size(), 1);
    EXPECT_TRUE(boxTexts[0].contains(QStringLiteral("podatnik nie miał małżonka")));
    EXPECT_FALSE(Item(kdPod)->FPodatnikBezMalzonka->AsVariant().toBool());
    EXPECT_FALSE(bez->isChecked());
    EXPECT_EQ(Item(kdMal)->FImie->AsText(), QStringLiteral("Anna"));
}

// A commune chosen from the register's list also writes "Polska", its voivodeship and its county; a tax
// office chosen from the list writes its name.
TEST_F(DaneIdentyfikacyjneTest, ACommuneFromTheListWritesItsCountryVoivodeshipAndCounty) {
    TDictionaryModule* dict = TFormulTooltipListForm::DictionaryModule();
    ASSERT_TRUE(dict);
    dict->WaitAllLoaded();
    // A commune whose name no other has: the list opens on it.
    TDMGmina* g = nullptr;
    QHash<QString, int> names;
    for (int i = 0; i < dict->Gminy().Count(); ++i)
        ++names[dict->Gminy().GetItem(i)->NazwaGminy];
    for (int i = dict->Gminy().Count() / 2; i < dict->Gminy().Count() && !g; ++i)
        if (names.value(dict->Gminy().GetItem(i)->NazwaGminy) == 1) g = dict->Gminy().GetItem(i);
    ASSERT_TRUE(g);
    TDMUrzadSkarbowy* office = dict->UrzedySkarbowe().GetItem(2);
    ASSERT_TRUE(office);
    TFrame* f = Otworz(kdPod);
    ASSERT_TRUE(f);
    TAsystentDaneIdentyfikacyjneItem* item = Item(kdPod);
    const struct {
        const char* Edit;
        QString Typed;
    } choices[] = {{"Gmina", g->NazwaGminy}, {"UrzadSkarbowy", office->Nazwa}};
    for (const auto& c : choices) {
        SCOPED_TRACE(c.Edit);
        TEdit* e = f->Edit(c.Edit);
        e->setFocus();
        // The list opens on what the edit holds (a name with Polish letters is put in whole).
        e->setText(c.Typed);
        WhenModal([](QWidget*) {
            QTest::mouseClick(TFormulTooltipListForm::Current()->WybierzButton(), Qt::LeftButton);
        });
        e->AsystentControl()->RunChoiceList();
        QApplication::processEvents();
    }
    EXPECT_EQ(item->FGmina->AsText(), g->NazwaGminy);
    EXPECT_EQ(item->FPowiat->AsText(), g->NazwaPowiatu);
    EXPECT_EQ(item->FWojewodztwo->AsText(), g->NazwaWojewodztwa);
    EXPECT_EQ(item->FKraj->AsText(), QStringLiteral("Polska"));
    EXPECT_EQ(f->Edit("Powiat")->text(), g->NazwaPowiatu);
    EXPECT_EQ(item->FUrzadSkarbowy->AsText(), office->Nazwa);
}

// An impossible date of birth is never committed: the edit keeps what was typed, the answer and the
// person's box keep their value; a real date reaches the box.
TEST_F(DaneIdentyfikacyjneTest, AnImpossibleDateOfBirthIsNotCommitted) {
    TFrame* f = Otworz(kdPod);
    ASSERT_TRUE(f);
    TAsystentDaneIdentyfikacyjneItem* item = Item(kdPod);
    Type(f->Edit("DataUrodzenia"), QStringLiteral("15-03-1980"));
    EXPECT_EQ(item->FDataUrodzenia->AsText(), QStringLiteral("15-03-1980"));
    Type(f->Edit("DataUrodzenia"), QStringLiteral("31-02-1980"));
    EXPECT_EQ(f->Edit("DataUrodzenia")->text(), QStringLiteral("31-02-1980"));
    EXPECT_EQ(item->FDataUrodzenia->AsText(), QStringLiteral("15-03-1980"));
    Ex2022::uPodatnicy::TCalcPodatnik* p = Osoba(kdPod);
    ASSERT_TRUE(p && p->DaneIdentyfikacyjne);
    EXPECT_EQ(p->DaneIdentyfikacyjne->DataUrodzenia->GetDate(), QDate(1980, 3, 15));
    bool told = false;
    for (const TAsystentMessage* m : item->FDataUrodzenia->UserMessages())
        told = told || m->Text() == QString::fromUtf8(kAsystentBlednaData);
    EXPECT_TRUE(told);
    // A real date again: written, the message gone.
    Type(f->Edit("DataUrodzenia"), QStringLiteral("16-03-1980"));
    EXPECT_EQ(p->DaneIdentyfikacyjne->DataUrodzenia->GetDate(), QDate(1980, 3, 16));
    item->FDataUrodzenia->UpdateUserMessages();
    for (const TAsystentMessage* m : item->FDataUrodzenia->UserMessages())
        EXPECT_NE(m->Text(), QString::fromUtf8(kAsystentBlednaData));
}

// An office typed in the assistant that no list knows draws the return's finding on its office box, as typed
// into the form; a name of the register draws none.
TEST_F(DaneIdentyfikacyjneTest, AnOfficeNoListKnowsDrawsTheFindingOnTheReturnsBox) {
    TDictionaryModule* dict = TFormulTooltipListForm::DictionaryModule();
    ASSERT_TRUE(dict);
    dict->WaitAllLoaded();
    // The taxpayer's PIT-37, whose box 9 takes the office the assistant writes.
    TIntfPtr<IDataTransferSet> set = Engine() ? Engine()->GetZestaw() : TIntfPtr<IDataTransferSet>();
    ASSERT_TRUE(set && set->GetPITSkala(kogo_podatnika, true, rp_PIT37));
    TFrame* f = Otworz(kdPod);
    ASSERT_TRUE(f);
    const QString finding = QStringLiteral("Wpisany urząd skarbowy nie występuje na liście urzędów.");
    const struct {
        QString Office;
        bool Refused;
    } cases[] = {{QStringLiteral("URZAD NIEISTNIEJACY"), true},
                 {QStringLiteral("URZĄD SKARBOWY WARSZAWA-MOKOTÓW"), false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Office.toStdString());
        TEdit* e = f->Edit("UrzadSkarbowy");
        ASSERT_TRUE(e);
        e->setFocus();
        // Polish letters are put in whole, as the choice list's tests do; Enter commits them.
        e->setText(c.Office);
        QTest::keyClick(e, Qt::Key_Return);
        QApplication::processEvents();
        TAsystentDaneIdentyfikacyjneItem* item = Item(kdPod);
        ASSERT_TRUE(item && item->FUrzadSkarbowy);
        ASSERT_EQ(item->FUrzadSkarbowy->AsText(), c.Office);
        set->Calculate();
        QStringList symbols;
        int boxes = 0;
        for (int i = 0; i < set->FormCount(); ++i) {
            TIntfPtr<IDataTransferForm> form = set->GetForms(i);
            if (!form) continue;
            symbols << form->GetFormSymbol();
            TIntfPtr<IDataTransferItem> box = form->FindItem(9);
            if (!box || box->GetAsString() != c.Office) continue;
            ++boxes;
            bool found = false;
            for (int k = 0; k < box->ErrorCount(); ++k)
                found = found || box->GetError(k)->GetText() == finding;
            EXPECT_EQ(found, c.Refused) << form->GetFormSymbol().toStdString();
        }
        EXPECT_GT(boxes, 0) << symbols.join(u',').toStdString();
    }
}

} // namespace test_asystent_dane_identyfikacyjne_frame
