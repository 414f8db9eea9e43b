// The tax paid abroad in a real window: one collection per person with its texts; a foreign business on
// the proportional method brings its country's fixed row, whose amount accepted with the mouse lands in
// box 14 of that country's PIT/ZG; the modal view focuses the row of the caller's country (matched as the
// engine matches it) on its scale or linear edit, and keeps its messages out of the main list; rows added
// while the frame is open show up once it is closed.
#include "asystent_topic_fixture.h"

#include "kit/window_kit.h"

#include "assistant/income/dg_zasady_ogolne.h"
#include "assistant/ui/asystent_dzialalnosc_nierejestrowana_frame.h"
#include "assistant/ui/asystent_podatek_zaplacony_za_granica_frame.h"
#include "assistant/ui/asystent_tree.h"
#include "calc/y2022/capital-foreign/pitzg.h"
#include "calc/y2022/capital-foreign/pitzg_sections.h"
#include "calc/y2022/pit36-37/pit_skala.h"

#include <QApplication>
#include <QLabel>

namespace test_asystent_podatek_zagranica {

using namespace assistant_fixture;
using namespace uAsystentPodatekZaplaconyZaGranicaFrame;
using uAsystentControls::TEdit;

struct PodatekZagranicaTest : TopicFixture {
    void TearDown() override {
        if (A)
            for (IAsystentFrame* f : std::vector<IAsystentFrame*>(A->AsystentFrameList))
                if (TAsystentItem* i = f->AsystentItem()) i->DestroyFrame();
        TopicFixture::TearDown();
    }
    TAsystentPodatekZaplaconyZaGranicaCollection* Col(TKogoDane Kogo) const {
        for (TAsystentCollection* c : A->PodatkiZaplaconeZagranica)
            if (auto* t = dynamic_cast<TAsystentPodatekZaplaconyZaGranicaCollection*>(c);
                t && t->Kogo() == Kogo)
                return t;
        return nullptr;
    }
    // A foreign business of the person on the scale, on the proportional method, made through the engine.
    void Dzialalnosc(const QString& Kraj, TKogoDane Kogo = kdPod) {
        TIntfPtr<IDzialGospZasadyOgolne> d = Engine()->GetDGZasadyOgolne()->Add(Kogo, false);
        ASSERT_TRUE(d);
        d->GetKraj()->SetAsVariant(Kraj);
        d->GetFormaOpodatSkala()->SetValue(true);
        d->GetDzialalnoscJednoosobowa()->SetValue(true);
        d->GetProporcja()->SetValue(true);
        d->GetPrzychod()->SetAsVariant(QVariant::fromValue(Currency::FromInt(1000)));
        A->UpdateControls();
    }
    // Box 14 of the person's PIT/ZG of the country (the box holds it in capitals) in the taxpayer's scale
    // return (none when missing).
    std::optional<double> Box14(const QString& Kraj, TKogoDane Kogo = kdPod) const {
        auto* root = dynamic_cast<uAstSystem::TAsystent*>(Engine());
        THolder* h = root && root->Holder() ? root->Holder()->PITSkala(kdPod) : nullptr;
        for (THolder* a : h ? AnnexHolders(h, THolderClass::THPITZG, Kogo) : QList<THolder*>())
            if (auto* zg = dynamic_cast<TPITZG*>(a->Form());
                zg && zg->Panstwo && KrajeRowne(zg->Panstwo->GetValue(), Kraj) && zg->PIT36 && zg->PIT36->DG)
                return Kw(zg->PIT36->DG->PITZG_BPodatekDG);
        return std::nullopt;
    }
    // A foreign unregistered activity of the taxpayer: the item the modal view is opened from.
    TAsystentItem* Caller() {
        for (TAsystentCollection* c : A->PrzychodyZagranica)
            if (auto* t = dynamic_cast<
                    uAsystentDzialalnoscNierejestrowanaFrame::TAsystentDzialalnoscNierejestrowanaCollection*>(
                    c);
                t && t->Kogo() == kdPod)
                return t->Count() > 0 ? t->Item(0) : t->AddItem();
        return nullptr;
    }
    static TAsystentPodatekZaplaconyZaGranicaFrame* FrameIn(QWidget* Host) {
        for (QWidget* w : Host->findChildren<QWidget*>())
            if (auto* f = dynamic_cast<TAsystentPodatekZaplaconyZaGranicaFrame*>(w)) return f;
        return nullptr;
    }
};

// Each person has one collection in the group of tax paid abroad, filed with the advances and not offered
// in the menu; the caption is the same for both, the item and tree captions name the person.
TEST_F(PodatekZagranicaTest, EachPersonHasOneCollectionWithItsTexts) {
    MakeJoint();
    struct TCase {
        TKogoDane Kogo;
        const char* Osoba;
        const char* Guid;
    };
    for (const TCase& c :
         {TCase{kdPod, "Podatek zapłacony za granicą - podatnika", "8178D0FE8926414994040C5D8DBD77B7"},
          TCase{kdMal, "Podatek zapłacony za granicą - małżonka", "B45A20B1B8CB4A2D848021092FFC89F3"}}) {
        SCOPED_TRACE(c.Osoba);
        TAsystentPodatekZaplaconyZaGranicaCollection* col = Col(c.Kogo);
        ASSERT_TRUE(col);
        EXPECT_EQ(col->ClassName(), QStringLiteral("TAsystentPodatekZaplaconyZaGranicaCollection"));
        EXPECT_EQ(col->Caption(), QStringLiteral("Podatek zapłacony za granicą"));
        EXPECT_EQ(col->GetTreeCaption(), QString::fromUtf8(c.Osoba));
        EXPECT_TRUE(col->ItemCaption().startsWith(QString::fromUtf8(c.Osoba)));
        EXPECT_EQ(col->GUID(), QString::fromLatin1(c.Guid));
        EXPECT_EQ(col->CollectionType(), actZaliczki);
        EXPECT_EQ(col->MaxCount(), 1);
        EXPECT_EQ(col->MenuID(), item_Unknown);
        EXPECT_EQ(col->MenuKogo(), c.Kogo);
        EXPECT_EQ(col->MenuPath(), QStringLiteral("\"Podatek zapłacony za granicą\""));
        EXPECT_FALSE(col->ShowInMenu());
    }
}

// A foreign business in Germany on the proportional method: the tree shows the taxpayer's tax paid abroad
// with a fixed row "Niemcy"; 100,00 typed and accepted with the mouse is in box 14 of the German PIT/ZG.
TEST_F(PodatekZagranicaTest, TheBusinessCountrysRowTakesTheTaxIntoBox14) {
    Dzialalnosc(QStringLiteral("Niemcy"));
    TAsystentPodatekZaplaconyZaGranicaCollection* col = Col(kdPod);
    ASSERT_TRUE(col);
    ASSERT_EQ(col->Count(), 1);
    auto* item = dynamic_cast<TAsystentPodatekZaplaconyZaGranicaItem*>(col->Item(0));
    ASSERT_TRUE(item);
    ASSERT_TRUE(A->AsystentTree);
    TAsystentListViewItemInternal* node = A->AsystentTree->FindTreeItem(item);
    ASSERT_TRUE(node);
    EXPECT_EQ(node->Text(), QStringLiteral("Podatek zapłacony za granicą - podatnika"));

    auto* f = OpenFrame<TAsystentPodatekZaplaconyZaGranicaFrame>(col);
    ASSERT_TRUE(f);
    ASSERT_EQ(f->AsystentPodatekZaplaconyZaGranicaKwotyFrameList().size(), 1u);
    auto* row = f->AsystentPodatekZaplaconyZaGranicaKwotyFrameList()[0];
    EXPECT_TRUE(f->TopBar()->isVisible());
    EXPECT_EQ(row->Kraj()->text(), QStringLiteral("Niemcy"));
    EXPECT_FALSE(A->IsControlEnabled(row->Kraj()) && !A->IsResultFieldOrReadOnly(row->Kraj()));
    // The ordinary item's messages stay in the main list.
    for (TAsystentField* field : item->AsystentFields())
        EXPECT_TRUE(field->IsMessageVisibleInMainList);
    EXPECT_EQ(QApplication::focusWidget(), row->Skala());
    QTest::keyClicks(row->Skala(), QStringLiteral("100"));
    QTest::keyClick(row->Skala(), Qt::Key_Tab);
    ASSERT_TRUE(QTest::qWaitFor([&] { return f->AcceptCancelContent()->isVisible(); }, 5000));
    QApplication::processEvents();
    EXPECT_GE(f->height(), f->AcceptCancelContent()->height() + f->LayoutContent()->height());
    AdvancesPicture(f, QStringLiteral("podatek-zagranica"));
    QTest::mouseClick(f->AcceptButton(), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(Box14(QStringLiteral("Niemcy")), 100.0);
}

// The modal view of two countries: "Asystent - " and the person's fixed caption, no top bar, tags 1-3 and
// 11-13, the countries fixed; the focus goes to the caller's country's row, found as the engine matches
// countries, on its scale edit or, asked for, its linear edit (also in the last row); an unknown country
// leaves the focus on the first editable edit.
TEST_F(PodatekZagranicaTest, TheModalViewFocusesTheCallersCountry) {
    Dzialalnosc(QStringLiteral("Austria"));
    Dzialalnosc(QStringLiteral("Niemcy"));
    TAsystentItem* caller = Caller();
    ASSERT_TRUE(caller);
    struct TCase {
        const char* Kraj;
        bool Liniowka;
        int Row;
        bool FocusLiniowka;
    };
    const TCase cases[] = {
        {"Austria", false, 0, false}, {"NIEMCY", false, 1, false}, {"Niemcy", true, 1, true},
        {"austria", true, 0, true},   {"Francja", true, 0, false}, {" Niemcy", false, 0, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Kraj);
        bool seen = false;
        WhenModal([&](QWidget* m) {
            seen = true;
            auto close = qScopeGuard([m] { QTest::keyClick(m, Qt::Key_Escape); });
            TAsystentPodatekZaplaconyZaGranicaFrame* f = FrameIn(m);
            ASSERT_TRUE(f);
            EXPECT_EQ(m->windowTitle(),
                      QStringLiteral("Asystent - Podatek zapłacony za granicą - podatnika"));
            EXPECT_FALSE(f->TopBar()->isVisible());
            const auto& rows = f->AsystentPodatekZaplaconyZaGranicaKwotyFrameList();
            ASSERT_EQ(rows.size(), 2u);
            for (int r = 0; r < 2; ++r) {
                EXPECT_EQ(ControlTag(rows[size_t(r)]->Kraj()), 10 * r + 1);
                EXPECT_EQ(ControlTag(rows[size_t(r)]->Skala()), 10 * r + 2);
                EXPECT_EQ(ControlTag(rows[size_t(r)]->Liniowka()), 10 * r + 3);
                EXPECT_TRUE(rows[size_t(r)]->Kraj()->isReadOnly() || !rows[size_t(r)]->Kraj()->isEnabled());
            }
            EXPECT_EQ(rows[0]->Kraj()->text(), QStringLiteral("Austria"));
            for (TAsystentField* field : f->AsystentItem()->AsystentFields())
                EXPECT_FALSE(field->IsMessageVisibleInMainList);
            auto* row = rows[size_t(c.Row)];
            ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() != nullptr; }, 2000));
            EXPECT_EQ(QApplication::focusWidget(), c.FocusLiniowka ? row->Liniowka() : row->Skala())
                << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString()
                                                : "");
            if (c.Row == 1 && c.FocusLiniowka) AdvancesPicture(m, QStringLiteral("podatek-zagranica-modal"));
        });
        A->ShowPodatekZaplaconyZagranica(caller, QString::fromUtf8(c.Kraj), c.Liniowka);
        EXPECT_TRUE(seen);
    }
    // The person's own item is the only one; the caller keeps nothing.
    ASSERT_EQ(Col(kdPod)->Count(), 1);
    EXPECT_TRUE(caller->AsystentCollections().empty());
    // No caller, no window.
    A->ShowPodatekZaplaconyZagranica(nullptr, QStringLiteral("Niemcy"), false);
}

// An amount typed in the modal view and accepted, with the mouse or by the window's accept of open
// frames while the edit still has the focus, is on the shared node: in box 14 and in the ordinary item.
TEST_F(PodatekZagranicaTest, AnAmountAcceptedInTheModalViewReachesBox14) {
    Dzialalnosc(QStringLiteral("Niemcy"));
    TAsystentItem* caller = Caller();
    ASSERT_TRUE(caller);
    struct TCase {
        const char* Name;
        const char* Kwota;
        bool Mouse;
    };
    for (const TCase& c : {TCase{"mouse", "250", true}, TCase{"accept of open frames", "300", false}}) {
        SCOPED_TRACE(c.Name);
        bool seen = false;
        WhenModal([&](QWidget* m) {
            seen = true;
            auto done = qScopeGuard([m] {
                if (m->isVisible()) m->close();
            });
            TAsystentPodatekZaplaconyZaGranicaFrame* f = FrameIn(m);
            ASSERT_TRUE(f);
            TEdit* skala = f->AsystentPodatekZaplaconyZaGranicaKwotyFrameList()[0]->Skala();
            ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == skala; }, 2000));
            QTest::keyClick(skala, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(skala, QString::fromLatin1(c.Kwota));
            ASSERT_TRUE(QTest::qWaitFor([&] { return f->AcceptCancelContent()->isVisible(); }, 5000));
            // Straight to the accept: the edit still has the focus and its text is not committed yet.
            if (c.Mouse)
                QTest::mouseClick(f->AcceptButton(), Qt::LeftButton);
            else
                static_cast<IAsystentFrame*>(f)->Accept();
            QApplication::processEvents();
        });
        A->ShowPodatekZaplaconyZagranica(caller, QStringLiteral("Niemcy"), false);
        EXPECT_TRUE(seen);
        EXPECT_EQ(Box14(QStringLiteral("Niemcy")), QString::fromLatin1(c.Kwota).toDouble());
        auto* item = dynamic_cast<TAsystentPodatekZaplaconyZaGranicaItem*>(Col(kdPod)->Item(0));
        ASSERT_TRUE(item);
        ASSERT_EQ(item->PodatekZaplaconyZaGranicaItems().size(), 1u);
        EXPECT_EQ(item->PodatekZaplaconyZaGranicaItems()[0]->Skala->AsText(), QString::fromLatin1(c.Kwota));
    }
}

// The spouse's foreign business brings the spouse's item: "- małżonka" in the tree, and in the item caption
// with the spouse's name; the taxpayer gets no row of it.
TEST_F(PodatekZagranicaTest, TheSpousesBusinessGivesTheSpousesItem) {
    MakeJoint();
    TAsystentCollection* osoba = nullptr;
    for (TAsystentCollection* c : A->DaneIdentyfikacyjne)
        if (c->MenuKogo() == kdMal) osoba = c;
    ASSERT_TRUE(osoba);
    TAsystentItem* daneItem = osoba->Count() > 0 ? osoba->Item(0) : osoba->AddItem();
    ASSERT_TRUE(daneItem);
    TIntfPtr<IDaneIdentyfikacyjne> dane = AsystentQuery<IDaneIdentyfikacyjne>(daneItem->AsyNode());
    ASSERT_TRUE(dane);
    dane->GetImie()->SetAsVariant(QStringLiteral("Anna"));
    dane->GetNazwisko()->SetAsVariant(QStringLiteral("Nowak"));
    Dzialalnosc(QStringLiteral("Niemcy"), kdMal);
    TAsystentPodatekZaplaconyZaGranicaCollection* mal = Col(kdMal);
    ASSERT_TRUE(mal);
    ASSERT_EQ(mal->Count(), 1);
    EXPECT_EQ(mal->Item(0)->Caption(),
              QStringLiteral("Podatek zapłacony za granicą - małżonka (Anna Nowak)"));
    ASSERT_TRUE(A->AsystentTree);
    TAsystentListViewItemInternal* node = A->AsystentTree->FindTreeItem(mal->Item(0));
    ASSERT_TRUE(node);
    EXPECT_EQ(node->Text(), QStringLiteral("Podatek zapłacony za granicą - małżonka"));
    auto* item = dynamic_cast<TAsystentPodatekZaplaconyZaGranicaItem*>(mal->Item(0));
    ASSERT_TRUE(item);
    ASSERT_EQ(item->PodatekZaplaconyZaGranicaItems().size(), 1u);
    EXPECT_EQ(item->PodatekZaplaconyZaGranicaItems()[0]->Kraj->AsText(), QStringLiteral("Niemcy"));
    TAsystentPodatekZaplaconyZaGranicaCollection* pod = Col(kdPod);
    ASSERT_TRUE(pod);
    EXPECT_EQ(pod->Count(), 0);
}

// A business of a new country: added while the frame is closed its row comes with the next refresh; added
// while the frame is open, only after the frame is closed and the window refreshes.
TEST_F(PodatekZagranicaTest, ANewCountrysRowComesWhenNoFrameShowsTheItem) {
    Dzialalnosc(QStringLiteral("Niemcy"));
    auto* item = dynamic_cast<TAsystentPodatekZaplaconyZaGranicaItem*>(Col(kdPod)->Item(0));
    ASSERT_TRUE(item);
    Dzialalnosc(QStringLiteral("Austria"));
    EXPECT_EQ(item->PodatekZaplaconyZaGranicaItems().size(), 2u);
    auto* f = OpenFrame<TAsystentPodatekZaplaconyZaGranicaFrame>(Col(kdPod));
    ASSERT_TRUE(f);
    EXPECT_EQ(f->AsystentPodatekZaplaconyZaGranicaKwotyFrameList().size(), 2u);
    Dzialalnosc(QStringLiteral("Czechy"));
    EXPECT_EQ(item->PodatekZaplaconyZaGranicaItems().size(), 2u);
    EXPECT_EQ(f->AsystentPodatekZaplaconyZaGranicaKwotyFrameList().size(), 2u);
    item->DestroyFrame();
    A->UpdateControls();
    ASSERT_EQ(item->PodatekZaplaconyZaGranicaItems().size(), 3u);
    EXPECT_EQ(item->PodatekZaplaconyZaGranicaItems()[2]->Kraj->AsText(), QStringLiteral("Czechy"));
    EXPECT_EQ(item->PodatekZaplaconyZaGranicaItems()[2]->Index, 2);
}

} // namespace test_asystent_podatek_zagranica
