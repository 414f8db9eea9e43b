// The scale advances in a real window: the topic for both persons with its fourteen sections of bound
// controls in the text form's order, the sections that open by themselves for the person's income topics
// and data, the modal view of the sections an income topic names, and the road from the taxpayer's menu
// to the PIT-36's monthly box, through undo and a saved file.
#include "asystent_topic_fixture.h"

#include "assistant/engine/topics_business.h"
#include "assistant/ui/asystent_dg_zasady_ogolne_frame.h"
#include "assistant/ui/asystent_group_menu.h"
#include "assistant/ui/asystent_menu.h"
#include "assistant/ui/asystent_navigation.h"
#include "assistant/ui/asystent_topic_menu.h"
#include "assistant/ui/asystent_tree.h"
#include "assistant/ui/asystent_zaliczki_pit38_frame.h"
#include "assistant/ui/asystent_zaliczki_skala_frame.h"
#include "calc/y2022/pit36-37/pit_skala.h"
#include "calc/y2022/pit36-37/road_tax_months.h"
#include "kit/window_kit.h"
#include "transfer/data_transfer_form.h"
#include "ui/controls/html_label.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QScopeGuard>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>

namespace test_asystent_zaliczki_skala {

using namespace assistant_fixture;
using namespace uAsystentZaliczkiSkalaFrame;
using uAsystentControls::TAsystentExpander;
using uAsystentControls::TCheckBox;
using uAsystentControls::TEdit;
using T = TZaliczkiSkalaShowModalType;

// The sections by their layouts' names, in the order of their headers.
const QStringList kSections = {"LPrzychodyZwolnioneOdPodatku",
                               "LStosunekPracy",
                               "LEmerytura",
                               "LDzialalnoscGospodarcza",
                               "LDSPR",
                               "LDzialalnoscOsobista",
                               "LNajem",
                               "LPrawaAutorskie",
                               "LInneZrodla",
                               "LZaliczkiArt44ust1",
                               "LSumaZaliczek",
                               "LPodatekArt44ust1b",
                               "LOdsetkiArt22eUst1",
                               "LZaliczkiArt44ust1a"};

struct ZaliczkiSkalaTest : TopicFixture {
    void TearDown() override {
        if (A)
            for (IAsystentFrame* f : std::vector<IAsystentFrame*>(A->AsystentFrameList))
                if (TAsystentItem* i = f->AsystentItem()) i->DestroyFrame();
        TopicFixture::TearDown();
    }
    TAsystentZaliczkiSkalaCollection* Col(TKogoDane Kogo) const {
        for (TAsystentCollection* c : A->Zaliczki)
            if (auto* t = dynamic_cast<TAsystentZaliczkiSkalaCollection*>(c); t && t->MenuKogo() == Kogo)
                return t;
        return nullptr;
    }
    // A new frame of the person's item (the item added when there is none).
    TAsystentZaliczkiSkalaFrame* Frame(TKogoDane Kogo) {
        TAsystentZaliczkiSkalaCollection* c = Col(Kogo);
        if (c && c->Count() > 0) c->Item(0)->DestroyFrame();
        auto* f = OpenFrame<TAsystentZaliczkiSkalaFrame>(c);
        QApplication::processEvents();
        return f;
    }
    // The sections open (or, in a modal view, shown) by their layouts' names.
    static QStringList Open(TAsystentZaliczkiSkalaFrame* F, bool Shown = false) {
        QStringList open;
        const std::vector<TAsystentExpander*> s = F->Sections();
        for (size_t i = 0; i < s.size(); ++i)
            if (Shown ? s[i]->isVisibleTo(F) : s[i]->IsExpanded()) open << kSections[int(i)];
        return open;
    }
    static TAsystentZaliczkiSkalaFrame* FrameIn(QWidget* Host) {
        for (QWidget* w : Host->findChildren<QWidget*>())
            if (auto* f = dynamic_cast<TAsystentZaliczkiSkalaFrame*>(w)) return f;
        return nullptr;
    }
    // An amount given through the engine; none empties the answer.
    static void Set(IAsyField* Field, std::optional<double> Zlote) {
        ASSERT_TRUE(Field);
        Field->SetAsVariant(Zlote ? QVariant::fromValue(Zl(*Zlote)) : QVariant());
    }
    void Picture(QWidget* Frame, const QString& Name) {
        InGrownHost(Frame, [&] { AdvancesPicture(Frame, Name); });
    }
    static TPITSkala* Skala(IDataTransferSet* Set, TRodzajPowiazan Rodzaj) {
        TIntfPtr<IDataTransferPITSkala> s = Set ? Set->GetPITSkala(kogo_podatnika, false, Rodzaj) : nullptr;
        auto* w = dynamic_cast<TDataTransferForm*>(s.Get());
        return w ? dynamic_cast<TPITSkala*>(w->Form()) : nullptr;
    }
    // The taxpayer's month box of the self-paid advances in the PIT-36 (none without the return).
    static std::optional<double> Art44ust1a(IDataTransferSet* Set, int Miesiac) {
        TPITSkala* s = Skala(Set, rp_PIT36);
        TRtMiesiace* t = s && s->NalezneZalArt44Ust1a1cI7UstawyMalzonkow
                             ? s->NalezneZalArt44Ust1a1cI7UstawyMalzonkow->KogoOsoby(kdPod)
                             : nullptr;
        return t ? Kw(t->GetKwotyWMiesiacach(TMiesiaceEnum(Miesiac))) : std::nullopt;
    }
};

// Both persons have the topic with its texts; the frame has the fourteen sections in the order of their
// headers, every edit and check box bound, numbered in the order of the text form, the help entries of the
// legal basis, the quarter headers of the four advance grids and the person's word.
TEST_F(ZaliczkiSkalaTest, TheTopicHasItsTextsAndFourteenSectionsOfBoundControlsInTheTextFormsOrder) {
    TAsystentZaliczkiSkalaCollection* pod = Col(kdPod);
    TAsystentZaliczkiSkalaCollection* mal = Col(kdMal);
    ASSERT_TRUE(pod && mal);
    EXPECT_EQ(pod->ClassName(), Q("TAsystentZaliczkiSkalaCollection"));
    EXPECT_EQ(pod->Caption(), Q("Zaliczki - skala podatnika"));
    EXPECT_EQ(pod->GetTreeCaption(), Q("Zaliczki - skala podatnika"));
    EXPECT_EQ(pod->ItemCaption(), Q("Zaliczki - skala podatnika") + A->ImieNazwisko0005710(kdPod, -1));
    EXPECT_EQ(mal->Caption(), Q("Zaliczki - skala małżonka"));
    EXPECT_EQ(pod->GUID(), Q("616BD91B6A59432A8ED11E9B08F7CF5E"));
    EXPECT_EQ(mal->GUID(), Q("F5B044F0CABE455AAC1296484B00BE92"));
    EXPECT_EQ(pod->MenuID(), zaliczki_skala);
    EXPECT_EQ(pod->MenuPath(), Q("\"Zaliczki skala\""));
    EXPECT_EQ(pod->MaxCount(), 1);
    EXPECT_EQ(pod->CollectionType(), actZaliczki);

    TAsystentZaliczkiSkalaFrame* f = Frame(kdPod);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->ItemCaption()->text(), pod->ItemCaption());
    EXPECT_TRUE(f->TopBar()->isVisible());
    EXPECT_LE(f->minimumSizeHint().width(), TAsystentBaseFrame::DesignWidth);
    const QStringList headers = {
        "Przychody zwolnione od podatku ...",
        "Stosunek służbowy, stosunek pracy ...",
        "Emerytury - renty oraz inne krajowe świadczenia ...",
        "Pozarolnicza działalność gospodarcza",
        "Działy specjalne produkcji rolnej",
        "Działalność wykonywana osobiście",
        "Najem lub dzierżawa",
        "Prawa autorskie i inne prawa ...",
        "Inne źródła (w tym emerytury - renty z zagranicy)",
        "Zaliczki z działalności gospodarczej i najmu oraz podatek ...",
        "Suma wpłaconych zaliczek, zaliczek pobranych przez płatników ... oraz wpłaconego podatku ...",
        "Zryczałtowany podatek dochodowy, o którym mowa w ...",
        "Odsetki naliczone zgodnie z ...",
        "Należne zaliczki wpłacane samodzielnie z innych źródeł niż działalność gospodarcza i najem"};
    const std::vector<TAsystentExpander*> sections = f->Sections();
    ASSERT_EQ(sections.size(), 14u);
    int top = -1;
    for (size_t i = 0; i < sections.size(); ++i) {
        ASSERT_TRUE(sections[i]);
        EXPECT_EQ(sections[i]->Text().trimmed(), headers[int(i)]);
        EXPECT_EQ(sections[i]->Container()->findChild<QWidget*>(kSections[int(i)]) != nullptr, true) << i;
        const int y = sections[i]->mapTo(f, QPoint()).y();
        EXPECT_GT(y, top) << i;
        top = y;
    }

    // Every control bound, numbered from 0 in the order of the text form; the buttons after them.
    auto* item = dynamic_cast<TAsystentZaliczkiSkalaItem*>(pod->Item(0));
    ASSERT_TRUE(item);
    int bound = 0;
    for (QWidget* w : f->ClientArea()->findChildren<QWidget*>()) {
        if (auto* e = dynamic_cast<TEdit*>(w)) {
            EXPECT_TRUE(e->AsystentField()) << qPrintable(e->objectName());
            ++bound;
        } else if (auto* c = dynamic_cast<TCheckBox*>(w)) {
            EXPECT_TRUE(c->AsystentField()) << qPrintable(c->objectName());
            ++bound;
        }
    }
    EXPECT_EQ(bound, 143);
    const struct {
        const char* Name;
        int Tag;
    } tags[] = {{"PZODPrzychStosPracDotArt21Ust1Pkt148", 0},
                {"SPPrzychod", 3},
                {"SPKoszty50Proc", 9},
                {"EmerZaliczka", 12},
                {"DGStrata", 15},
                {"DGDochod", 16},
                {"InneZrodlaPrzychodAbsStazUczn", 47},
                {"ZaliczkiArt44ust1I", 48},
                {"ZaliczkiArt44ust1Razem", 60},
                {"NaleznPodatekArt30g01", 61},
                {"ZaplaconPodatekArt30gCzyRowneNie", 75},
                {"ZaplaconZalArt44Ust1MRazem", 103},
                {"ZaliczkiWplacone_DodatkDzialan_Tak", 104},
                {"SumaWplaconychZaliczekPodatnik", 106},
                {"PodatekArt44ust1bI", 107},
                {"OdsetkiArt22eUst1XII", 130},
                {"ZaliczkiArt44ust1aXII", 142}};
    for (const auto& t : tags)
        EXPECT_EQ(ControlTag(f->Control(Q(t.Name))), t.Tag) << t.Name;
    EXPECT_EQ(ControlTag(f->AcceptButton()), 143);
    EXPECT_EQ(ControlTag(f->CancelButton()), 144);
    EXPECT_EQ(f->Edit(Q("DGDochod"))->AsystentField(), item->DzialGosp->DochodDG);
    EXPECT_EQ(f->Edit(Q("SPZaliczki"))->AsystentField(), item->StosunekPracy->Zaliczka);
    EXPECT_EQ(f->MonthEdit(Q("ZaplaconZalArt44Ust1M"), 7)->AsystentField(), item->ZaplaconZalArt44Ust1M[7]);
    // A number the form gives stays.
    SetControlTag(f->Edit(Q("SPKoszty")), 600);
    f->ResetControlList();
    EXPECT_EQ(ControlTag(f->Edit(Q("SPKoszty"))), 600);
    EXPECT_EQ(ControlTag(f->Edit(Q("SPDochod"))), 5);

    const struct {
        const char* Label;
        const char* Text;
        const char* Key;
    } help[] = {{"LInfo1", "art. 22 ust. 9 pkt 3 ustawy", "{3FC2C828-0929-48D7-B5F3-1563CBF02A78}"},
                {"LInfo4", "art. 18 ustawy", "{644A226F-DACB-40eb-9ED3-B76EA83EF239}"},
                {"LInfo5", "art. 22 ust. 9 pkt 1-3 ustawy", "{6711504D-8D2E-4F02-925F-8DC0B152F740}"},
                {"LInfo6", "art. 44 ust. 1b ustawy", "{4907F8C8-B3F9-4882-BBC1-186EC9AE61AB}"},
                {"LInfo7", "art. 22e ust. 1 pkt 4 i ust. 2 ustawy", "{306E2402-E7D9-448E-8FB8-C8A173570CF2}"},
                {"LInfo8", "art. 44 ust. 1 ustawy", "{E8AF7707-053B-44C9-A6A4-523A65025AAF}"},
                {"LInfo9", "art. 44 ust. 1a, 1c i 7 ustawy", "{941D7315-E0C7-4561-89B4-EEDD48CD737C}"},
                {"LInfo10", "art. 30g ustawy", "{8D933DE5-4206-43EE-9CDD-DD368ED876A4}"},
                {"LInfo15", "art. 30g ustawy", "{8D933DE5-4206-43EE-9CDD-DD368ED876A4}"},
                {"Label164", "art. 13 pkt 8 ustawy", "{202C17BC-7A0A-4DDA-BCF4-438C356346F8}"},
                {"Label170", "art. 13 pkt 8 ustawy", "{202C17BC-7A0A-4DDA-BCF4-438C356346F8}"},
                {"Label168", "art. 21 ust. 1 pkt 148 ustawy", "{9A90973F-FA2E-4CF3-BA9D-230886862A23}"}};
    for (const auto& h : help) {
        uAsystentControls::TLabel* l = f->OwnLabel(Q(h.Label));
        ASSERT_TRUE(l && l->HelpControllerList()) << h.Label;
        EXPECT_EQ(l->Text(), Q(h.Text));
        EXPECT_EQ(l->HelpControllerList()->front()->Analytic, Q(h.Key));
        EXPECT_EQ(l->HelpControllerList()->front()->HelpType(), uAsystentControls::htPodstawaPrawna);
    }
    EXPECT_TRUE(
        f->OwnLabel(Q("Label174"))
            ->AdditionalInfoLink()
            .contains(Q("<a href=\"{4D9E818C-2405-46EA-8928-053CC4E11E61}\">art. 44 ust. 14 ustawy</a>")));
    EXPECT_TRUE(f->OwnLabel(Q("Label173"))->AdditionalInfoLink().startsWith(Q("Można wybrać \"tak\" tylko")));
    for (uComponents::TLabel* l : {f->Label175(), f->HTMLLabel2(), f->HTMLLabel3()}) {
        EXPECT_TRUE(l->HTMLEnabled());
        EXPECT_TRUE(l->OnLinkClick);
    }
    EXPECT_TRUE(f->Label175()->Text().contains(Q("art. 30g ustawy")));
    int quarters = 0;
    for (QLabel* l : f->ClientArea()->findChildren<QLabel*>())
        if (l->text() == Q("VI / II kwartał")) ++quarters;
    EXPECT_EQ(quarters, 4);
    EXPECT_EQ(f->Label172()->text(), Q("podatnika"));
    EXPECT_FALSE(f->Label113()->isVisibleTo(f));
    EXPECT_EQ(f->Label113()->Text(), Q("Kwota obejmuje zaliczki podatnika wpłacone w roku podatkowym."));
    // The label resizes are gathered into one height update.
    EXPECT_EQ(f->UpdateHeightTimer()->interval(), 1);
    ASSERT_SOON(!f->UpdateHeightTimer()->isActive());
    f->Label175()->resize(f->Label175()->width() - 10, f->Label175()->height());
    EXPECT_TRUE(f->UpdateHeightTimer()->isActive());
    ASSERT_SOON(!f->UpdateHeightTimer()->isActive());

    // Each folded section opens with a click on its header.
    for (TAsystentExpander* e : sections)
        if (!e->IsExpanded()) QTest::mouseClick(e->TriggerButton(), Qt::LeftButton);
    QApplication::processEvents();
    for (TAsystentExpander* e : sections) {
        EXPECT_TRUE(e->IsExpanded()) << qPrintable(e->Text());
    }
    // The page gives the frame the height of its open sections.
    ASSERT_SOON(f->height() >= f->sizeHint().height());
    Picture(f, QStringLiteral("skala-all-open"));
}

// The sections a new frame opens by themselves: the person's income topics and the data already given;
// the sum of advances opens when the person's scale return is there; a section folded by hand stays
// folded while the frame updates.
TEST_F(ZaliczkiSkalaTest, SectionsOpenForThePersonsIncomeTopicsAndTheirData) {
    IAsystent* e = Engine();
    const QString suma = Q("LSumaZaliczek");
    TIntfPtr<IEmeryturaPolska> emerytura;
    TIntfPtr<IDzialGospZasadyOgolne> dg;
    const struct {
        const char* Name;
        std::function<void()> Setup;
        QStringList Open;
    } cases[] = {
        {"nothing yet", [] {}, {}},
        {"business on the linear tax",
         [&] {
             dg = e->GetDGZasadyOgolne()->Add(kdPod, true);
             ASSERT_TRUE(dg);
             dg->GetFormaOpodatLiniowka()->SetValue(true);
         },
         {}},
        {"business on the scale",
         [&] {
             dg->GetFormaOpodatLiniowka()->SetValue(false);
             dg->GetFormaOpodatSkala()->SetValue(true);
         },
         {"LDzialalnoscGospodarcza", "LZaliczkiArt44ust1", suma}},
        {"business on the linear tax again with the interest filled",
         [&] {
             dg->GetFormaOpodatSkala()->SetValue(false);
             dg->GetFormaOpodatLiniowka()->SetValue(true);
             auto* item = dynamic_cast<TAsystentZaliczkiSkalaItem*>(Col(kdPod)->Item(0));
             ASSERT_TRUE(item);
             Set(item->Topic()->GetOdsetkiArt22eUst1(3).Get(), 10);
         },
         {suma, "LOdsetkiArt22eUst1"}},
        {"one plain domestic pension",
         [&] {
             emerytura = e->GetEmerytura()->AddPolska(kdPod);
             ASSERT_TRUE(emerytura);
             Set(emerytura->GetPrzychod().Get(), 20000);
         },
         {"LEmerytura", suma, "LOdsetkiArt22eUst1"}},
        // The engine takes a grossed-up pension among the other sources.
        {"the pension grossed up",
         [&] { Set(emerytura->GetNieubruttowiona().Get(), 1000); },
         {"LEmerytura", "LInneZrodla", suma, "LOdsetkiArt22eUst1", "LZaliczkiArt44ust1a"}},
        {"a second plain pension",
         [&] {
             Set(emerytura->GetNieubruttowiona().Get(), std::nullopt);
             TIntfPtr<IEmeryturaPolska> second = e->GetEmerytura()->AddPolska(kdPod);
             ASSERT_TRUE(second);
             Set(second->GetPrzychod().Get(), 500);
         },
         {"LEmerytura", suma, "LOdsetkiArt22eUst1", "LZaliczkiArt44ust1a"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        c.Setup();
        if (HasFatalFailure()) return;
        TAsystentZaliczkiSkalaFrame* f = Frame(kdPod);
        ASSERT_TRUE(f);
        // The sum's return is looked up, not made.
        if (c.Open.isEmpty()) {
            EXPECT_FALSE(e->GetZestaw()->GetPITSkala(kogo_podatnika, false, rp_Default));
        }
        QStringList expected = c.Open;
        QStringList open = Open(f);
        expected.sort();
        open.sort();
        EXPECT_EQ(open, expected);
    }

    // Folded by hand, a section stays folded through the frame's updates; the item shown anew decides again.
    TAsystentZaliczkiSkalaFrame* f = Frame(kdPod);
    ASSERT_TRUE(f->FEmeryturaExpander->IsExpanded());
    const int height = f->sizeHint().height();
    QTest::mouseClick(f->FEmeryturaExpander->TriggerButton(), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_FALSE(f->FEmeryturaExpander->IsExpanded());
    EXPECT_LT(f->sizeHint().height(), height);
    f->UpdateFrame();
    EXPECT_FALSE(f->FEmeryturaExpander->IsExpanded());
    Picture(f, QStringLiteral("skala-pensions-folded"));
    f = Frame(kdPod);
    EXPECT_TRUE(f->FEmeryturaExpander->IsExpanded());
}

// Spouses filing jointly: the sum of advances opens for both on their one return; only the person's own
// pensions count for the self-paid advances, so the spouse's grossed-up pension opens the spouse's
// section and not the taxpayer's.
TEST_F(ZaliczkiSkalaTest, InAJointSettlementTheSumOpensForBothAndOnlyThePersonsOwnPensionsCount) {
    MakeJoint();
    ASSERT_TRUE(A);
    IAsystent* e = Engine();
    // The spouses' common PIT-36.
    ASSERT_TRUE(e->GetZestaw()->GetPITSkala(kogo_podatnika, true, rp_PIT36));
    TIntfPtr<IEmeryturaPolska> pod = e->GetEmerytura()->AddPolska(kdPod);
    TIntfPtr<IEmeryturaPolska> mal = e->GetEmerytura()->AddPolska(kdMal);
    ASSERT_TRUE(pod && mal);
    Set(pod->GetPrzychod().Get(), 20000);
    Set(mal->GetPrzychod().Get(), 30000);
    Set(mal->GetUbruttowiona().Get(), 2000);
    for (TKogoDane kogo : {kdPod, kdMal}) {
        SCOPED_TRACE(kogo == kdPod ? "taxpayer" : "spouse");
        TAsystentZaliczkiSkalaFrame* f = Frame(kogo);
        ASSERT_TRUE(f);
        EXPECT_TRUE(f->FSumaWplaconychZaliczek->IsExpanded());
        EXPECT_TRUE(f->FEmeryturaExpander->IsExpanded());
        EXPECT_EQ(f->FEmeryturaZaliczkiExists, kogo == kdMal);
        EXPECT_EQ(f->FZaliczkiArt44ust1aExpander->IsExpanded(), kogo == kdMal);
        EXPECT_EQ(f->Label172()->text(), kogo == kdMal ? Q("małżonka") : Q("podatnika"));
        Picture(f, kogo == kdMal ? QStringLiteral("skala-spouse") : QStringLiteral("skala-taxpayer-joint"));
    }
}

// The modal view shows the sections its caller names, plus the self-paid advances when a source of them
// is there and the sum of advances after any section, each open and not foldable; the rest stay hidden.
TEST_F(ZaliczkiSkalaTest, TheModalViewShowsTheSectionsOfItsCallerOpenAndNotFoldable) {
    IAsystent* e = Engine();
    TIntfPtr<IStosunekPracy> praca = e->GetStosunekPracy()->AddPolska(kdPod);
    ASSERT_TRUE(praca);
    TAsystentZaliczkiSkalaCollection* pod = Col(kdPod);
    // Any item may call.
    TAsystentItem* caller = nullptr;
    for (TAsystentCollection* c : A->Zaliczki)
        if (dynamic_cast<uAsystentZaliczkiPIT38Frame::TAsystentZaliczkiPIT38Collection*>(c) &&
            c->MenuKogo() == kdPod)
            caller = c->AddItem();
    ASSERT_TRUE(caller);
    const QString suma = Q("LSumaZaliczek");
    const struct {
        const char* Name;
        std::function<void()> Setup;
        TZaliczkiSkalaShowModalTypes Types;
        QStringList Shown;
    } cases[] = {
        {"nothing asked", [] {}, {}, {}},
        {"employment", [] {}, {T::StosunekPracy, T::ZaliczkiArt44ust1a}, {"LStosunekPracy", suma}},
        {"authors' rights",
         [&] { ASSERT_TRUE(e->GetPrawaAutorskie()->AddPolska(kdPod)); },
         {T::PrawaAutor, T::ZaliczkiArt44ust1a},
         {"LPrawaAutorskie", suma, "LZaliczkiArt44ust1a"}},
        {"business with other sources",
         [&] { ASSERT_TRUE(e->GetInneZrodla()->AddPolska(kdPod)); },
         {T::DzialGosp, T::ZaliczkiArt44ust1},
         {"LDzialalnoscGospodarcza", "LZaliczkiArt44ust1", suma, "LZaliczkiArt44ust1a"}},
        {"the rest",
         [] {},
         {T::EmeryturaKraj, T::DSPR, T::DzialOsob, T::Najem, T::InneZrodla, T::PodatekArt44ust1b,
          T::OdsetkiArt22eUst1, T::PrzychodyZwolnioneOdPodatku},
         {"LPrzychodyZwolnioneOdPodatku", "LEmerytura", "LDSPR", "LDzialalnoscOsobista", "LNajem",
          "LInneZrodla", suma, "LPodatekArt44ust1b", "LOdsetkiArt22eUst1", "LZaliczkiArt44ust1a"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        c.Setup();
        bool seen = false;
        WhenModal([&](QWidget* m) {
            seen = true;
            auto close = qScopeGuard([m] { QTest::keyClick(m, Qt::Key_Escape); });
            TAsystentZaliczkiSkalaFrame* f = FrameIn(m);
            ASSERT_TRUE(f);
            EXPECT_EQ(m->windowTitle(), Q("Asystent - Zaliczki"));
            EXPECT_FALSE(f->TopBar()->isVisible());
            QStringList shown = Open(f, true);
            QStringList expected = c.Shown;
            shown.sort();
            expected.sort();
            EXPECT_EQ(shown, expected);
            // The window is as high as its open sections, as far as the screen allows.
            int need = 0;
            for (TAsystentExpander* s : f->Sections())
                if (s->isVisibleTo(f)) need += s->height();
            const int screen = m->screen()->availableGeometry().height();
            EXPECT_GE(m->height(), std::min(need, screen - 60));
            for (TAsystentExpander* s : f->Sections())
                if (s->isVisibleTo(f)) {
                    EXPECT_TRUE(s->IsExpanded());
                    EXPECT_TRUE(s->TriggerButton()->testAttribute(Qt::WA_TransparentForMouseEvents));
                    EXPECT_FALSE(s->ListIcon()->isVisible());
                }
            for (TAsystentField* field : f->AsystentItem()->AsystentFields())
                EXPECT_FALSE(field->IsMessageVisibleInMainList);
            if (!c.Shown.isEmpty())
                Picture(m, QStringLiteral("skala-modal-") +
                               QString::fromLatin1(c.Name).replace(u' ', u'-').remove(u'\''));
        });
        TAsystentZaliczkiSkalaItem::ShowModal(caller, kdPod, c.Types);
        EXPECT_TRUE(seen);
        // The person's own item is the one left, the caller holds nothing.
        ASSERT_EQ(pod->Count(), 1);
        EXPECT_EQ(pod->Item(0)->Caption(), pod->ItemCaption());
        EXPECT_TRUE(caller->AsystentCollections().empty());
        EXPECT_FALSE(MainFrame->AsystentTree()->LockUpdate());
    }

    // The spouse's advances, the taxpayer marked as without a spouse all year and the question answered
    // "Nie": no window, no item. No caller: nothing.
    TIntfPtr<IDaneIdentyfikacyjne> dane = e->GetDaneIdentyfikacyjne()->Add(kdPod);
    ASSERT_TRUE(dane);
    dane->GetPodatnikBezMalzonek()->SetValue(true);
    boxTexts.clear();
    AnswerNextBox(Q("Nie"));
    bool seen = false;
    TAsystentZaliczkiSkalaItem::ShowModal(caller, kdMal, {T::StosunekPracy});
    EXPECT_EQ(boxTexts.size(), 1);
    EXPECT_EQ(Col(kdMal)->Count(), 0);
    // A window that opened after all is closed by this guard, which goes with the test.
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [&] {
        if (QWidget* m = QApplication::activeModalWidget()) {
            seen = true;
            m->close();
        }
    });
    guard.start(2000);
    TAsystentZaliczkiSkalaItem::ShowModal(nullptr, kdPod, {T::StosunekPracy});
    EXPECT_FALSE(seen);
}

// The business frame's "Zaliczki" on the scale, for a taxpayer who also has other sources: the business,
// art. 44 ust. 1 and, for the other sources, the self-paid advances, with the sum of advances.
TEST_F(ZaliczkiSkalaTest, TheBusinessFramesButtonShowsItsSectionsAndTheSelfPaidAdvancesOfOtherSources) {
    using namespace uAsystentDGZasadyOgolneFrame;
    ASSERT_TRUE(Engine()->GetInneZrodla()->AddPolska(kdPod));
    TDGZasadyOgolneAsystentCollection* col = nullptr;
    for (TAsystentCollection* c : A->PrzychodyPolska)
        if (auto* d = dynamic_cast<TDGZasadyOgolneAsystentCollection*>(c); d && d->MenuKogo() == kdPod)
            col = d;
    auto* f = OpenFrame<TAsystentDGZasadyOgolneFrame>(col);
    ASSERT_TRUE(f);
    ASSERT_SOON(f->isVisible());
    W->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(W));
    QTest::mouseClick(f->CheckBox(Q("SkalaCheckBox")), Qt::LeftButton);
    ASSERT_SOON(f->Control(Q("RectangleZaliczkiSkala"))->isVisibleTo(f));
    QStringList shown;
    WhenModal([&](QWidget* m) {
        auto close = qScopeGuard([m] { QTest::keyClick(m, Qt::Key_Escape); });
        if (TAsystentZaliczkiSkalaFrame* z = FrameIn(m)) shown = Open(z, true);
    });
    QTest::mouseClick(f->Control<QAbstractButton>(Q("SpeedButton1")), Qt::LeftButton);
    shown.sort();
    EXPECT_EQ(shown, (QStringList{"LDzialalnoscGospodarcza", "LSumaZaliczek", "LZaliczkiArt44ust1",
                                  "LZaliczkiArt44ust1a"}));
}

// The road of a taxpayer's PIT-37 with an employment and other sources: "Zaliczki skala" from the menu,
// 100,00 for January of the self-paid advances, Tab, "Akceptuj": the return is a PIT-36 whose January box
// holds it; Ctrl+Z takes it back, Ctrl+Shift+Z brings it again, and it stays after saving and opening.
TEST_F(ZaliczkiSkalaTest, FromTheMenuAJanuaryAdvanceMakesThePIT36ThroughUndoAndASavedFile) {
    IAsystent* e = Engine();
    TIntfPtr<IStosunekPracy> praca = e->GetStosunekPracy()->AddPolska(kdPod);
    TIntfPtr<IInneZrodla> inne = e->GetInneZrodla()->AddPolska(kdPod);
    ASSERT_TRUE(praca && inne);
    Set(praca->GetPrzychod().Get(), 40000);
    A->UpdateControls();
    A->SaveUndoRedo();
    ASSERT_TRUE(Skala(e->GetZestaw().Get(), rp_PIT37));
    ASSERT_FALSE(Skala(e->GetZestaw().Get(), rp_PIT36));

    W->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(W));
    TAsystentTree* tree = MainFrame->AsystentTree();
    QPushButton* row = tree->Menu()->AsystentMenuFrame1()->btnZaliczki();
    QTest::mouseClick(row, Qt::LeftButton, {}, QPoint(10, row->height() / 2));
    TMenuForm* menu = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            for (TMenuForm* m : TMenuForm::MenuForms())
                if (m->isVisible()) menu = m;
            return menu && menu->height() == int(menu->OrgHeight());
        },
        3000));
    QPushButton* skala = menu->MenuFrameList()[0]->ButtonOf(zaliczki_skala);
    ASSERT_TRUE(skala);
    QTest::mouseClick(skala, Qt::LeftButton, {}, QPoint(20, skala->height() / 2));
    TAsystentZaliczkiSkalaFrame* f = nullptr;
    ASSERT_SOON(!A->AsystentFrameList.empty() &&
                (f = dynamic_cast<TAsystentZaliczkiSkalaFrame*>(A->AsystentFrameList.front())));
    EXPECT_EQ(f->AsystentItem()->Caption(), Q("Zaliczki - skala podatnika"));
    QStringList open = Open(f);
    open.sort();
    EXPECT_EQ(open, (QStringList{"LInneZrodla", "LStosunekPracy", "LSumaZaliczek", "LZaliczkiArt44ust1a"}));
    int folded = 0;
    for (TAsystentExpander* s : f->Sections())
        if (!s->IsExpanded()) ++folded;
    EXPECT_EQ(folded, 10);
    Picture(f, QStringLiteral("skala-road-opened"));

    QPointer<TAsystentZaliczkiSkalaFrame> alive = f;
    TEdit* styczen = f->MonthEdit(Q("ZaliczkiArt44ust1a"), 1);
    W->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(W));
    QTest::mouseClick(styczen, Qt::LeftButton, {}, QPoint(styczen->width() / 2, styczen->height() / 2));
    ASSERT_SOON(styczen->hasFocus());
    QTest::keyClicks(styczen, Q("100,00"));
    QTest::keyClick(W, Qt::Key_Tab);
    ASSERT_SOON(f->MonthEdit(Q("ZaliczkiArt44ust1a"), 2)->hasFocus());
    ASSERT_SOON(f->AcceptCancelContent()->isVisible());
    Picture(f, QStringLiteral("skala-road-typed"));
    QTest::mouseClick(f->AcceptButton(), Qt::LeftButton);
    ASSERT_SOON(!alive || f->Accepted());
    IDataTransferSet* set = e->GetZestaw().Get();
    EXPECT_FALSE(Skala(set, rp_PIT37));
    EXPECT_EQ(Art44ust1a(set, 1), 100.0);
    EXPECT_EQ(Art44ust1a(set, 2), std::nullopt);

    // Ctrl+Z takes it back to the PIT-37, Ctrl+Shift+Z brings it again.
    ASSERT_SOON(!W->GetLockInterface());
    W->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(W));
    QTest::keyClick(W, Qt::Key_Z, Qt::ControlModifier);
    ASSERT_SOON(Skala(Engine()->GetZestaw().Get(), rp_PIT37));
    EXPECT_EQ(Art44ust1a(Engine()->GetZestaw().Get(), 1), std::nullopt);
    QTest::keyClick(W, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_SOON(Art44ust1a(Engine()->GetZestaw().Get(), 1) == 100.0);

    // Out of the page, saved and opened again: still a PIT-36 with 100,00 for January.
    ASSERT_TRUE(MainFrame->CloseAsystentPage());
    A = nullptr;
    TRozliczenie* r = W->RozliczenieCore()->Rozliczenie();
    ASSERT_TRUE(r);
    EXPECT_EQ(Art44ust1a(r->CustomDataTransferSet(), 1), 100.0);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("zaliczki"));
    ASSERT_TRUE(W->SaveRozliczenie(r, file, false, true));
    ASSERT_TRUE(W->SetRozliczenieVisible(false));
    W->OpenFile(W->AddExtToFileName(file));
    ASSERT_TRUE(W->RozliczenieVisible());
    r = W->RozliczenieCore()->Rozliczenie();
    ASSERT_TRUE(r);
    EXPECT_EQ(Art44ust1a(r->CustomDataTransferSet(), 1), 100.0);
}

} // namespace test_asystent_zaliczki_skala
