// The business on the general rules in the harness: four collections, the domestic road on the scale to
// the PIT/B of the PIT-36 and on the linear tax to the PIT-36L, the foreign frame whose blocks follow the
// method of avoiding double taxation (Niemcy's PIT/ZG), the accept check's glows and message, and the
// partnership whose person's amounts are the own activity's answers shown a second time.
#include "asystent_topic_fixture.h"

#include "assistant/income/dg_zasady_ogolne.h"
#include "assistant/ui/asystent_dg_zasady_ogolne_frame.h"
#include "assistant/ui/asystent_podatek_zaplacony_za_granica_frame.h"
#include "assistant/ui/asystent_podatek_zaplacony_za_granica_kwoty_frame.h"
#include "assistant/ui/asystent_skladki_zus_frame.h"
#include "assistant/ui/asystent_zaliczki_pit36l_frame.h"
#include "assistant/ui/asystent_zaliczki_skala_frame.h"
#include "calc/y2022/annexes/pitb.h"
#include "calc/y2022/capital-foreign/pitzg.h"
#include "calc/y2022/pit36-37/pit_skala.h"
#include "kit/window_kit.h"

#include <QApplication>
#include <QLabel>

namespace test_asystent_dg_zasady_ogolne_frame {

using namespace assistant_fixture;
using uAsystentDGZasadyOgolneFrame::TAsystentDGZasadyOgolneFrame;
using uAsystentDGZasadyOgolneFrame::TDGZasadyOgolneAsystentCollection;
using uAsystentDGZasadyOgolneFrame::TDGZasadyOgolneAsystentItem;

struct DGZasadyOgolneTest : TopicFixture {
    TDGZasadyOgolneAsystentCollection* Kolekcja(TKogoDane Kogo, bool Polska) const {
        for (TAsystentCollection* c : Polska ? A->PrzychodyPolska : A->PrzychodyZagranica)
            if (auto* t = dynamic_cast<TDGZasadyOgolneAsystentCollection*>(c); t && t->Kogo() == Kogo)
                return t;
        return nullptr;
    }
    // The person's annexes of the kind under the taxpayer's return of the class.
    template <class T> QList<T*> Annexes(THolderClass Return, THolderClass Annex) const {
        auto* root = dynamic_cast<uAstSystem::TAsystent*>(Engine());
        THolder* h =
            root && root->Holder() ? root->Holder()->FHolder(Return, kdPod, false, 0, rp_Default) : nullptr;
        QList<T*> r;
        if (!h) return r;
        for (THolder* a : AnnexHolders(h, Annex, kdPod))
            if (auto* f = dynamic_cast<T*>(a->Form())) r.append(f);
        return r;
    }
    static std::optional<double> Kw(TFormNode* Box) {
        return TopicFixture::Kw(dynamic_cast<TPoleFormularza*>(Box));
    }
    static QString Tekst(TFormNode* Box) {
        auto* t = dynamic_cast<TPFTekst*>(Box);
        return NiePuste(t) ? t->GetValue() : QString();
    }
    // Accept that goes through: the frame goes away.
    static void AcceptFrame(TAsystentDGZasadyOgolneFrame* F) {
        QPointer<TAsystentDGZasadyOgolneFrame> alive = F;
        F->Accept();
        ASSERT_SOON(!alive);
    }
    template <class T> static bool HasChild(QWidget* Host) {
        for (QWidget* w : Host->findChildren<QWidget*>())
            if (dynamic_cast<T*>(w)) return true;
        return false;
    }
    static bool Pulsing(QVariantAnimation* A) { return A && A->state() == QAbstractAnimation::Running; }
    static void Clear(QWidget* Edit) {
        Edit->setFocus();
        QTest::keyClick(Edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(Edit, Qt::Key_Delete);
        QTest::keyClick(Edit, Qt::Key_Return);
    }
    TAsystentDGZasadyOgolneFrame* Open(TKogoDane Kogo, bool Polska) {
        auto* f = OpenFrame<TAsystentDGZasadyOgolneFrame>(Kolekcja(Kogo, Polska));
        if (f) {
            EXPECT_TRUE(QTest::qWaitFor([f] { return f->isVisible(); }, 5000));
        }
        return f;
    }
};

// The collections themselves are in the income topics' table.
TEST_F(DGZasadyOgolneTest, DomesticItemsAreNumberedAndAForeignOneAsksItsMethod) {
    // Domestic items are numbered; a foreign one goes to its side only, its method answers in their place.
    TAsystentCollection* polska = Kolekcja(kdPod, true);
    polska->AddItem();
    polska->AddItem();
    ASSERT_EQ(polska->Count(), 2);
    EXPECT_EQ(polska->Item(1)->TreeItemCaption(), Q("Przychód nr 2"));
    EXPECT_EQ(polska->Item(0)->TreeItemCaption(), Q("Przychód nr 1"));
    auto* z = dynamic_cast<TDGZasadyOgolneAsystentItem*>(Kolekcja(kdPod, false)->AddItem());
    ASSERT_TRUE(z);
    EXPECT_EQ(polska->Count(), 2);
    const std::vector<TAsystentField*>& f = z->AsystentFields();
    ASSERT_EQ(f.size(), 26u);
    EXPECT_EQ(f[4], z->Kraj);
    EXPECT_EQ(f[6], z->Progresja);
    EXPECT_EQ(f[7], z->Proporcja);
    EXPECT_EQ(f[18], z->PrzychodSpolkiPodatnik);
    EXPECT_EQ(f[18]->AsyField(), z->Przychod->AsyField());
    EXPECT_TRUE(z->FormaOpodatLiniowka->Przelacznik0005927b);
    auto* d = dynamic_cast<TDGZasadyOgolneAsystentItem*>(polska->Item(0));
    EXPECT_EQ(d->AsystentFields().size(), 24u);
    EXPECT_FALSE(d->Proporcja);
    z->Kraj->SetAsText(Q("NIEMCY"));
    EXPECT_EQ(z->TreeItemCaption(), Q("Przychód\r\nNIEMCY"));
}

TEST_F(DGZasadyOgolneTest, ADomesticBusinessOnTheScaleReachesThePITBOfThePIT36ThenMovesToThePIT36L) {
    TAsystentDGZasadyOgolneFrame* f = Open(kdPod, true);
    ASSERT_TRUE(f);
    // At home: "Polska" stands, disabled by the engine; no country code, no method; the loss row is there.
    EXPECT_EQ(f->Edit(Q("Kraj"))->text(), Q("Polska"));
    EXPECT_FALSE(f->Edit(Q("Kraj"))->isEnabled());
    for (const char* hidden :
         {"KodKraju", "Label35", "Proporcja", "Progresja", "Label8", "HelpButton", "HelpButton9",
          "SpeedButton2", "Layout7", "DGLayout", "SpolkaLayout", "RectangleZaliczkiSkala"})
        EXPECT_FALSE(f->Control(Q(hidden))->isVisibleTo(f)) << hidden;
    EXPECT_TRUE(f->Control(Q("SpeedButton3"))->isVisibleTo(f));

    // Accept asks for a form of taxation and one of the activity: four glows, no message, the frame stays.
    boxTexts.clear();
    f->Accept();
    for (const char* c : {"SkalaCheckBox", "LiniowkaCheckBox", "DGCheckbox", "SpolkaCheckbox"})
        EXPECT_TRUE(Pulsing(f->Glow(Q(c)))) << c;
    EXPECT_FALSE(f->Accepted());
    // One pulse each: in and out, then still, and no message meanwhile.
    (void)QTest::qWaitFor([&] { return !Pulsing(f->Glow(Q("SkalaCheckBox"))); });
    EXPECT_TRUE(boxTexts.isEmpty());
    EXPECT_FALSE(Pulsing(f->Glow(Q("SkalaCheckBox"))));

    kit::ClickLeft(f->CheckBox(Q("SkalaCheckBox")));
    ASSERT_SOON(f->Control(Q("RectangleZaliczkiSkala"))->isVisibleTo(f));
    EXPECT_TRUE(f->Control(Q("Layout7"))->isVisibleTo(f));
    // The scale's advances open their modal view.
    bool skala = false;
    WhenModal([&](QWidget* m) {
        skala = HasChild<uAsystentZaliczkiSkalaFrame::TAsystentZaliczkiSkalaFrame>(m);
        m->close();
    });
    QTest::mouseClick(f->Control<QAbstractButton>(Q("SpeedButton1")), Qt::LeftButton);
    ASSERT_SOON(skala && !QApplication::activeModalWidget());
    const int h = f->height();
    kit::ClickLeft(f->CheckBox(Q("DGCheckbox")));
    ASSERT_SOON(f->Control(Q("DGLayout"))->isVisibleTo(f));
    ASSERT_SOON(f->height() > h);
    EXPECT_TRUE(f->Control(Q("DGStrata"))->isVisibleTo(f));
    EXPECT_FALSE(f->Control(Q("RectanglePodatekDG"))->isVisibleTo(f));
    Type(f->Edit(Q("DGPrzychod")), Q("50000"));
    Type(f->Edit(Q("DGKoszty")), Q("20000"));
    BusinessPicture(f, Q("dg-zasady-ogolne-polska"));
    auto* item = dynamic_cast<TDGZasadyOgolneAsystentItem*>(f->AsystentItem());
    ASSERT_TRUE(item);
    AcceptFrame(f);
    {
        const QList<TPITB*> b = Annexes<TPITB>(THolderClass::THPITSkala, THolderClass::THPITB);
        ASSERT_EQ(b.size(), 1);
        auto* s = b[0]->PITB_DaneDotyczaceDzialalnosciGospodarczej;
        EXPECT_EQ(Kw(s->PITB_PrzychDG->PITB_ppKrajPrzychDG), 50000.0);
        EXPECT_EQ(Kw(s->PITB_KosztyDG->PITB_ppKrajKosztyDG), 20000.0);
        auto* root = dynamic_cast<uAstSystem::TAsystent*>(Engine());
        THolder* skala = root->Holder()->FHolder(THolderClass::THPITSkala, kdPod, false, 0, rp_Default);
        EXPECT_TRUE(JestPIT36(dynamic_cast<TPITSkala*>(skala->Form())));
    }

    // The linear tax instead (the engine clears the scale): its advances button, the amounts to the
    // PIT-36L's PIT/B.
    item->CreateFrame(nullptr);
    f = dynamic_cast<TAsystentDGZasadyOgolneFrame*>(item->AsystentFrame());
    ASSERT_TRUE(f);
    ASSERT_SOON(f->isVisible());
    kit::ClickLeft(f->CheckBox(Q("LiniowkaCheckBox")));
    ASSERT_SOON(f->Control(Q("RectangleZaliczkiLiniowka"))->isVisibleTo(f));
    ASSERT_SOON(!f->Control(Q("RectangleZaliczkiSkala"))->isVisibleTo(f));
    EXPECT_FALSE(f->CheckBox(Q("SkalaCheckBox"))->isChecked());
    EXPECT_EQ(f->Edit(Q("DGPrzychod"))->FormulRequire(), uAsystentControls::afrLiniowkaPodatnik);
    // The linear advances open the PIT-36L advances' modal view; the frame stays as it was.
    QString advances;
    bool pit36l = false;
    WhenModal([&](QWidget* m) {
        advances = m->windowTitle();
        pit36l = HasChild<uAsystentZaliczkiPIT36LFrame::TAsystentZaliczkiPIT36LFrame>(m);
        m->close();
    });
    QTest::mouseClick(f->Control<QAbstractButton>(Q("SpeedButton4")), Qt::LeftButton);
    ASSERT_SOON(!advances.isEmpty() && !QApplication::activeModalWidget());
    EXPECT_EQ(advances, Q("Asystent - Zaliczki"));
    EXPECT_TRUE(pit36l);
    BusinessPicture(f, Q("dg-zasady-ogolne-liniowka"));
    AcceptFrame(f);
    const QList<TPITB*> b = Annexes<TPITB>(THolderClass::THPIT36L, THolderClass::THPITB);
    ASSERT_EQ(b.size(), 1);
    EXPECT_EQ(Kw(b[0]->PITB_DaneDotyczaceDzialalnosciGospodarczej->PITB_PrzychDG->PITB_ppKrajPrzychDG),
              50000.0);
    EXPECT_TRUE(Annexes<TPITB>(THolderClass::THPITSkala, THolderClass::THPITB).isEmpty());
}

TEST_F(DGZasadyOgolneTest, AForeignBusinessFollowsItsMethodAndGetsThePITZGOfItsCountry) {
    TAsystentItem* niemcy = Kolekcja(kdPod, false)->AddItem();
    ASSERT_TRUE(niemcy);
    // Another country's business first in the tax paid abroad.
    {
        TIntfPtr<IDzialGospZasadyOgolne> d = Engine()->GetDGZasadyOgolne()->Add(kdPod, false);
        ASSERT_TRUE(d);
        d->GetKraj()->SetAsVariant(Q("Austria"));
        d->GetFormaOpodatSkala()->SetValue(true);
        d->GetDzialalnoscJednoosobowa()->SetValue(true);
        d->GetProporcja()->SetValue(true);
        d->GetPrzychod()->SetAsVariant(QVariant::fromValue(Currency::FromInt(1000)));
        A->UpdateControls();
    }
    niemcy->CreateFrame(nullptr);
    auto* f = dynamic_cast<TAsystentDGZasadyOgolneFrame*>(niemcy->AsystentFrame());
    ASSERT_TRUE(f);
    ASSERT_SOON(f->isVisible());
    for (const char* shown : {"KodKraju", "Label35", "Proporcja", "Progresja", "Label8", "LabelUnikaniePomoc",
                              "HelpButton", "HelpButton9", "SpeedButton2"})
        EXPECT_TRUE(f->Control(Q(shown))->isVisibleTo(f)) << shown;
    EXPECT_FALSE(f->Control(Q("SpeedButton3"))->isVisibleTo(f));
    EXPECT_EQ(f->Edit(Q("Kraj"))->ListType(), ltKrajWydaniaISOMfWithoutPolska);
    EXPECT_EQ(f->Edit(Q("Kraj"))->TooltipPosition(), uAsystentControls::actpRight);
    EXPECT_EQ(f->Edit(Q("KodKraju"))->ListType(), ltKodKrajuWydaniaISOMfWithoutPolska);
    kit::ClickLeft(f->CheckBox(Q("SkalaCheckBox")));
    ASSERT_SOON(f->CheckBox(Q("SkalaCheckBox"))->isChecked());
    // Under the proportional method alone the contributions counted as costs are asked.
    EXPECT_FALSE(f->Control(Q("Layout7"))->isVisibleTo(f));

    // Exemption with progression: no form of activity to choose, the own activity's block without its loss.
    kit::ClickLeft(f->CheckBox(Q("Progresja")));
    ASSERT_SOON(f->Control(Q("DGLayout"))->isVisibleTo(f));
    for (const char* hidden :
         {"Label3", "DGCheckbox", "SpolkaCheckbox", "Layout5", "SpolkaLayout", "DGStrata"})
        EXPECT_FALSE(f->Control(Q(hidden))->isVisibleTo(f)) << hidden;
    // "polska" as the country: the edit pulses, no message.
    Type(f->Edit(Q("Kraj")), Q("polska"));
    boxTexts.clear();
    f->Accept();
    EXPECT_TRUE(Pulsing(f->Edit(Q("Kraj"))->GlowAnimation()));
    EXPECT_FALSE(Pulsing(f->Glow(Q("DGCheckbox"))));
    EXPECT_FALSE(f->Accepted());
    QTest::qWait(300);
    EXPECT_TRUE(boxTexts.isEmpty());
    BusinessPicture(f, Q("dg-zasady-ogolne-zagranica-progresja"));

    // The proportional method: the form of activity again, and with a foreign country the tax paid abroad.
    kit::ClickLeft(f->CheckBox(Q("Proporcja")));
    ASSERT_SOON(f->CheckBox(Q("DGCheckbox"))->isVisibleTo(f));
    EXPECT_FALSE(f->CheckBox(Q("Progresja"))->isChecked());
    EXPECT_TRUE(f->Control(Q("Layout7"))->isVisibleTo(f));
    EXPECT_FALSE(f->Control(Q("DGLayout"))->isVisibleTo(f));
    // A blank country is told.
    Clear(f->Edit(Q("Kraj")));
    AnswerNextBox(Q("OK"));
    f->Accept();
    ASSERT_SOON(boxTexts.size() == 1);
    EXPECT_EQ(boxTexts[0], Q("Pole \"Kraj\" nie może być puste."));
    EXPECT_TRUE(Pulsing(f->Glow(Q("DGCheckbox"))));
    EXPECT_FALSE(f->Accepted());

    Type(f->Edit(Q("Kraj")), Q("Niemcy"));
    kit::ClickLeft(f->CheckBox(Q("DGCheckbox")));
    ASSERT_SOON(f->Control(Q("DGLayout"))->isVisibleTo(f));
    EXPECT_TRUE(f->Control(Q("RectanglePodatekDG"))->isVisibleTo(f));
    EXPECT_TRUE(f->Control(Q("DGStrata"))->isVisibleTo(f));
    Type(f->Edit(Q("DGPrzychod")), Q("30000"));
    Type(f->Edit(Q("DGKoszty")), Q("10000"));
    EXPECT_EQ(f->AsystentItem()->TreeItemCaption().toUpper(), Q("PRZYCHÓD\r\nNIEMCY"));
    BusinessPicture(f, Q("dg-zasady-ogolne-zagranica-proporcja"));
    AcceptFrame(f);
    const QList<TPITZG*> zg = Annexes<TPITZG>(THolderClass::THPITSkala, THolderClass::THPITZG);
    ASSERT_EQ(zg.size(), 2);
    QStringList kraje{Tekst(zg[0]->Panstwo).toUpper(), Tekst(zg[1]->Panstwo).toUpper()};
    kraje.sort();
    EXPECT_EQ(kraje, QStringList({Q("AUSTRIA"), Q("NIEMCY")}));

    // "Podatek zapłacony za granicą" opens the person's tax paid abroad on the Niemcy row, scale column.
    niemcy->CreateFrame(nullptr);
    f = dynamic_cast<TAsystentDGZasadyOgolneFrame*>(niemcy->AsystentFrame());
    ASSERT_TRUE(f);
    ASSERT_SOON(f->isVisible());
    QString focused, rowKraj;
    int rows = 0;
    WhenModal([&](QWidget* m) {
        auto close = qScopeGuard([m] { QTest::keyClick(m, Qt::Key_Escape); });
        uAsystentPodatekZaplaconyZaGranicaFrame::TAsystentPodatekZaplaconyZaGranicaFrame* t = nullptr;
        for (QWidget* w : m->findChildren<QWidget*>())
            if (auto* x = dynamic_cast<
                    uAsystentPodatekZaplaconyZaGranicaFrame::TAsystentPodatekZaplaconyZaGranicaFrame*>(w))
                t = x;
        ASSERT_TRUE(t);
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() != nullptr; }, 2000));
        const auto& list = t->AsystentPodatekZaplaconyZaGranicaKwotyFrameList();
        rows = int(list.size());
        for (auto* row : list)
            if (QApplication::focusWidget() == row->Skala()) rowKraj = row->Kraj()->text();
        focused = QApplication::focusWidget()->objectName();
    });
    ASSERT_TRUE(f->Control(Q("RectanglePodatekDG"))->isVisibleTo(f));
    QTest::mouseClick(f->Control<QAbstractButton>(Q("SpeedButton7")), Qt::LeftButton);
    ASSERT_SOON(rows > 0);
    EXPECT_EQ(rows, 2);
    EXPECT_EQ(rowKraj.toUpper(), Q("NIEMCY")) << focused.toStdString();
    const QList<TPITB*> b = Annexes<TPITB>(THolderClass::THPITSkala, THolderClass::THPITB);
    ASSERT_EQ(b.size(), 1);
    EXPECT_EQ(Kw(b[0]->PITB_DaneDotyczaceDzialalnosciGospodarczej->PITB_PrzychDG->PITB_ppZagrPrzychDG),
              30000.0);
}

TEST_F(DGZasadyOgolneTest, APartnershipFillsItsSectionAndThePersonsShareIsTheOwnActivitysAnswer) {
    TAsystentDGZasadyOgolneFrame* f = Open(kdPod, true);
    ASSERT_TRUE(f);
    auto* item = dynamic_cast<TDGZasadyOgolneAsystentItem*>(f->AsystentItem());
    ASSERT_TRUE(item);
    kit::ClickLeft(f->CheckBox(Q("SkalaCheckBox")));
    ASSERT_SOON(f->CheckBox(Q("SkalaCheckBox"))->isChecked());
    // Without a partnership its person's amounts report nothing.
    EXPECT_FALSE(item->PrzychodSpolkiPodatnik->EnabledMessages());
    kit::ClickLeft(f->CheckBox(Q("SpolkaCheckbox")));
    ASSERT_SOON(f->Control(Q("SpolkaLayout"))->isVisibleTo(f));
    EXPECT_FALSE(f->Control(Q("DGLayout"))->isVisibleTo(f));
    EXPECT_TRUE(item->PrzychodSpolkiPodatnik->EnabledMessages());
    EXPECT_FALSE(item->Przychod->EnabledMessages());
    EXPECT_EQ(f->Edit(Q("SpolkaIdentyfikatorPodatkowy"))->maxLength(), 10);
    EXPECT_TRUE(f->Edit(Q("SpolkaIdentyfikatorPodatkowy"))->Pesel());

    Type(f->Edit(Q("SpolkaNazwa")), Q("ABC"));
    Type(f->Edit(Q("SpolkaUdział")), Q("50"));
    Type(f->Edit(Q("SpolkaIdentyfikatorPodatkowy")), Q("1234567890"));
    Type(f->Edit(Q("SpolkaPrzychod")), Q("10000"));
    Type(f->Edit(Q("SpolkaKoszty")), Q("4000"));
    kit::ClickLeft(f->CheckBox(Q("cbIgnorujUdzialProcentPrzych")));
    ASSERT_SOON(f->CheckBox(Q("cbIgnorujUdzialProcentPrzych"))->isChecked());
    Type(f->Edit(Q("SpolkaPrzychodPodanik")), Q("7000"));
    // One engine answer in two places.
    // One engine answer in two places: the hidden edit of the own activity shows it too.
    ASSERT_SOON(f->Edit(Q("DGPrzychod"))->text() == Q("7000,00 zł"));
    EXPECT_EQ(item->Przychod->AsText(), Q("7000"));
    BusinessPicture(f, Q("dg-zasady-ogolne-spolka"));
    AcceptFrame(f);
    const QList<TPITB*> b = Annexes<TPITB>(THolderClass::THPITSkala, THolderClass::THPITB);
    ASSERT_EQ(b.size(), 1);
    auto* s = b[0]->PITB_DaneDotyczaceDochodowStratPodatnikaZUdzialuWSpolce1;
    EXPECT_EQ(Tekst(s->PITB_NazwaSpolki), Q("ABC"));
    EXPECT_EQ(Kw(s->PITB_PrzychSP->PITB_ppKrajPrzychSP), 10000.0);
    EXPECT_EQ(Kw(s->PITB_KosztySP->PITB_ppKrajKosztySP), 4000.0);
    EXPECT_EQ(Kw(s->PITB_PrzychPodatnika->PITB_ppKrajPrzychPodatnika), 7000.0);
}

// The second contributions button opens the person's contributions on the linear block while the scale is
// not checked, on the scale block once it is.
TEST_F(DGZasadyOgolneTest, TheContributionsButtonsFocusTheBlockOfTheFormOfTaxation) {
    TAsystentDGZasadyOgolneFrame* f = Open(kdPod, true);
    ASSERT_TRUE(f);
    kit::ClickLeft(f->CheckBox(Q("LiniowkaCheckBox")));
    ASSERT_SOON(f->CheckBox(Q("LiniowkaCheckBox"))->isChecked());
    kit::ClickLeft(f->CheckBox(Q("SpolkaCheckbox")));
    ASSERT_SOON(f->Control(Q("SpolkaLayout"))->isVisibleTo(f));
    Type(f->Edit(Q("SpolkaPrzychod")), Q("10000"));
    W->activateWindow();
    using uAsystentSkladkiZUSFrame::TAsystentSkladkiZUSFrame;
    const auto focusOf = [&](const char* Button) {
        std::optional<uAsystentSkladkiZUSFrame::TSkladkiZUSPole> pole;
        bool seen = false;
        WhenModal([&](QWidget* m) {
            seen = true;
            auto close = qScopeGuard([m] { m->close(); });
            TAsystentSkladkiZUSFrame* s = nullptr;
            for (QWidget* w : m->findChildren<QWidget*>())
                if (auto* x = dynamic_cast<TAsystentSkladkiZUSFrame*>(w)) s = x;
            ASSERT_TRUE(s);
            // One wait for either block, so the block not focused costs no time-out.
            const auto focused = [&]() -> std::optional<uAsystentSkladkiZUSFrame::TSkladkiZUSPole> {
                for (auto p : {uAsystentSkladkiZUSFrame::SkalaSpolecznePolskaPodatnik,
                               uAsystentSkladkiZUSFrame::LiniowkaSpolecznePolskaPodatnik})
                    if (QApplication::focusWidget() == s->Edit(p)) return p;
                return std::nullopt;
            };
            if (QTest::qWaitFor([&] { return focused().has_value(); }, 1500)) pole = focused();
        });
        QTest::mouseClick(f->Control<QAbstractButton>(Q(Button)), Qt::LeftButton);
        EXPECT_TRUE(QTest::qWaitFor([&] { return seen && !QApplication::activeModalWidget(); }, 5000));
        return pole;
    };
    EXPECT_EQ(focusOf("SpeedButton6"), uAsystentSkladkiZUSFrame::LiniowkaSpolecznePolskaPodatnik);
    // On the scale (the engine unticks the linear tax) the same button opens the scale block.
    kit::ClickLeft(f->CheckBox(Q("SkalaCheckBox")));
    ASSERT_SOON(f->CheckBox(Q("SkalaCheckBox"))->isChecked());
    W->activateWindow();
    EXPECT_EQ(focusOf("SpeedButton6"), uAsystentSkladkiZUSFrame::SkalaSpolecznePolskaPodatnik);
}

} // namespace test_asystent_dg_zasady_ogolne_frame
