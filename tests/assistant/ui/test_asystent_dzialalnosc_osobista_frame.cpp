// The personally performed activity in the harness: four collections per person and side; the domestic
// road of revenue and costs to the scale return, accepted even empty; the foreign item whose tax paid
// abroad and exempt revenue are asked only under the proportional deduction; the relationships' texts
// that only the domestic frame extends, once; the advances the buttons open.
#include "asystent_topic_fixture.h"

#include "assistant/ui/asystent_dzialalnosc_osobista_frame.h"
#include "calc/y2022/pit36-37/income_sections.h"
#include "calc/y2022/pit36-37/pit_skala.h"

#include <QApplication>

namespace test_asystent_dzialalnosc_osobista_frame {

using namespace assistant_fixture;
using namespace uAsystentDzialalnoscOsobistaFrame;
using uAsystentControls::TLabel;

struct DzialalnoscOsobistaTest : TopicFixture {
    TAsystentDzialalnoscOsobistaCollection* Kolekcja(TKogoDane Kogo, bool Polska) const {
        for (TAsystentCollection* c : Polska ? A->PrzychodyPolska : A->PrzychodyZagranica)
            if (auto* t = dynamic_cast<TAsystentDzialalnoscOsobistaCollection*>(c); t && t->Kogo() == Kogo)
                return t;
        return nullptr;
    }
    TAsystentDzialalnoscOsobistaFrame* Frame(TKogoDane Kogo, bool Polska) {
        return OpenFrame<TAsystentDzialalnoscOsobistaFrame>(Kolekcja(Kogo, Polska));
    }
    static void Picture(QWidget* Frame, const QString& Name) {
        const QString out = QStringLiteral(RYCO_TEST_OUTPUT_DIR "/assistant-business");
        QDir().mkpath(out);
        if (Frame->height() < Frame->sizeHint().height())
            Frame->resize(Frame->width(), Frame->sizeHint().height());
        Frame->grab().save(out + u'/' + Name + QStringLiteral(".png"));
    }
    TPIT36PIT37_DzialOsob* Dochody(TKogoDane Kogo = kdPod) const {
        auto* root = dynamic_cast<uAstSystem::TAsystent*>(Engine());
        THolder* h = root && root->Holder()
                         ? root->Holder()->FHolder(THolderClass::THPITSkala, kdPod, false, 0, rp_Default)
                         : nullptr;
        auto* s = h ? dynamic_cast<TPITSkala*>(h->Form()) : nullptr;
        return s && s->DochodyDzialOsob ? s->DochodyDzialOsob->DochodyOsoby(Kogo) : nullptr;
    }
    static std::optional<double> Kw(TFormNode* Box) {
        return TopicFixture::Kw(dynamic_cast<TPoleFormularza*>(Box));
    }
    static bool Shown(QWidget* Frame, const char* Name, QWidget* In) {
        QWidget* w = In->findChild<QWidget*>(QLatin1String(Name));
        return w && w->isVisibleTo(Frame);
    }
};

TEST_F(DzialalnoscOsobistaTest, EachPersonHasADomesticAndAForeignCollection) {
    const struct {
        TKogoDane Kogo;
        bool Polska;
        const char* Guid;
        TMenuID Menu;
    } cases[] = {
        {kdPod, true, "8D3A9B2143E04A0A98D09EF91C5F8F9C", przych_DzialOsob},
        {kdMal, true, "483BA51E5EA3470486703C2240406068", przych_DzialOsob},
        {kdPod, false, "8D38873761AE46AB9E89BD9CEF080DCB", przych_zagr_DzialOsob},
        {kdMal, false, "AB5A0C620B0D451E80F93927128DC058", przych_zagr_DzialOsob},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Guid);
        TAsystentDzialalnoscOsobistaCollection* col = Kolekcja(c.Kogo, c.Polska);
        ASSERT_TRUE(col);
        EXPECT_EQ(col->GUID(), Q(c.Guid));
        EXPECT_EQ(col->MenuID(), c.Menu);
        EXPECT_EQ(col->MaxCount(), c.Polska ? 1 : -1);
        EXPECT_EQ(col->CollectionType(), c.Polska ? actPrzychodyPolska : actPrzychodyZagranica);
        EXPECT_EQ(col->MenuPath(), Q("\"Działalność osobista\""));
        const QString caption =
            c.Kogo == kdPod ? Q("Działalność osobista podatnika") : Q("Działalność osobista małżonka");
        EXPECT_EQ(col->Caption(), caption);
        EXPECT_EQ(col->ItemCaption(), caption);
    }
    // Two foreign items of the taxpayer; the domestic collection holds one; the answers in the designed
    // order.
    TAsystentDzialalnoscOsobistaCollection* z = Kolekcja(kdPod, false);
    auto* first = dynamic_cast<TAsystentDzialalnoscOsobistaItem*>(z->AddItem());
    ASSERT_TRUE(first && z->AddItem());
    EXPECT_EQ(z->Count(), 2);
    EXPECT_EQ(first->AsystentFields().front(), first->FKraj);
    EXPECT_EQ(first->AsystentFields()[5], first->FPrzychod);
    EXPECT_EQ(first->FDochod, nullptr);
    auto* d = dynamic_cast<TAsystentDzialalnoscOsobistaItem*>(Kolekcja(kdPod, true)->AddItem());
    ASSERT_TRUE(d);
    EXPECT_EQ(d->AsystentFields().front(), d->FDochod);
    EXPECT_EQ(d->AsystentFields()[2], d->FPrzychod);
    EXPECT_EQ(d->AsystentFields().back(), d->FKosztyDzialOsobUmZlecArt13Pkt8);
    EXPECT_EQ(d->FKraj, nullptr);
}

// At home: the domestic blocks only, the relationships' texts extended once, typed revenue and costs reach
// the person's row of the scale return; "Zaliczki" asks for the topic's rows.
TEST_F(DzialalnoscOsobistaTest, TheDomesticItemReachesTheScaleReturn) {
    auto* f = Frame(kdPod, true);
    ASSERT_TRUE(f);
    for (const char* name : {"Layout22121", "LPolska2", "lPolska3", "lPolska"})
        EXPECT_TRUE(Shown(f, name, f)) << name;
    for (const char* name : {"lZagranica", "lZagranica2", "lZagranica3", "lZagranica4", "RectangleZaliczki",
                             "RectangleSkladki", "HelpButton"})
        EXPECT_FALSE(Shown(f, name, f)) << name;
    auto* wiecej = f->Control<TLabel>(Q("LInfo6"));
    ASSERT_TRUE(wiecej);
    EXPECT_TRUE(wiecej->AdditionalInfoLink().endsWith(f->TextCz2()));
    EXPECT_TRUE(wiecej->AdditionalInfoLink().contains(Q("art. 13 pkt 7 ustawy")));
    f->UpdateFrame();
    EXPECT_EQ(wiecej->AdditionalInfoLink().count(f->TextCz2()), 1);

    // The advances of the person with the topic's rows.
    using namespace uAsystentPrzychodyTopic;
    const TZaliczkiModal zaliczki = ClickZaliczki(f->Control(Q("SpeedButton1")));
    EXPECT_TRUE(zaliczki.Shown);
    EXPECT_EQ(zaliczki.Kogo, kdPod);
    EXPECT_EQ(zaliczki.Types,
              (TZaliczkiSkalaShowModalTypes{TZaliczkiSkalaShowModalType::DzialOsob,
                                            TZaliczkiSkalaShowModalType::ZaliczkiArt44ust1a}));
    Type(f->Edit(Q("Przychod")), Q("9000"));
    Type(f->Edit(Q("KosztyArt2")), Q("1800"));
    Type(f->Edit(Q("PrzychDzialOsobUmZlecArt13Pkt8")), Q("500"));
    ASSERT_SOON(f->AcceptCancelContent()->isVisible());
    QTest::mouseClick(f->AcceptButton(), Qt::LeftButton);
    QApplication::processEvents();
    TPIT36PIT37_DzialOsob* o = Dochody();
    ASSERT_TRUE(o);
    EXPECT_EQ(Kw(o->PIT36PIT37_PrzychDzialOsob->PIT36PIT37_ppKrajPrzychDzialOsob), 9000.0);
    EXPECT_EQ(Kw(o->PIT36PIT37_KosztyDzialOsob->PIT36PIT37_ppKosztyDzialOsob_Art13Pkt2iOd4Do6i8
                     ->PIT36PIT37_ppKosztyDzialOsob_Art13Pkt2iOd4Do6i8KwKraj),
              1800.0);
    EXPECT_EQ(
        Kw(o->PIT36PIT37_PrzychDzialOsobUmZlecArt13Pkt8->PIT36PIT37_ppKrajPrzychDzialOsobUmZlecArt13Pkt8),
        500.0);
    Picture(f, Q("dzialalnosc-osobista-polska"));
}

// Abroad: with "Wyłączenia z progresją" accepted, the tax paid abroad and the exempt revenue hidden; they
// appear under "Odliczenia proporcjonalnego". The relationships' texts stay as given; no country refused.
TEST_F(DzialalnoscOsobistaTest, AForeignItemAsksTheTaxAbroadOnlyUnderTheProportionalDeduction) {
    auto* f = Frame(kdPod, false);
    ASSERT_TRUE(f);
    for (const char* name : {"lZagranica", "lZagranica3", "lZagranica4", "lPolska", "RectangleZaliczki"})
        EXPECT_TRUE(Shown(f, name, f)) << name;
    for (const char* name : {"Layout22121", "LPolska2", "lPolska3", "lZagranica2", "Podatek", "Label22"})
        EXPECT_FALSE(Shown(f, name, f)) << name;
    EXPECT_FALSE(f->Control<TLabel>(Q("LInfo5"))->AdditionalInfoLink().endsWith(f->TextCz2()));

    // No country: refused with the message.
    AnswerNextBox(Q("OK"));
    boxTexts.clear();
    f->Accept();
    QApplication::processEvents();
    EXPECT_FALSE(f->Accepted());

    Type(f->Edit(Q("Kraj")), Q("Niemcy"));
    QTest::mouseClick(f->CheckBox(Q("Progresja")), Qt::LeftButton);
    ASSERT_SOON(f->CheckBox(Q("Progresja"))->isChecked());
    EXPECT_FALSE(Shown(f, "lZagranica2", f));
    EXPECT_FALSE(Shown(f, "Podatek", f));
    Picture(f, Q("dzialalnosc-osobista-zagranica-progresja"));
    QTest::mouseClick(f->CheckBox(Q("Proporcja")), Qt::LeftButton);
    ASSERT_SOON(f->CheckBox(Q("Proporcja"))->isChecked());
    EXPECT_TRUE(Shown(f, "lZagranica2", f));
    EXPECT_TRUE(Shown(f, "Podatek", f));
    EXPECT_TRUE(Shown(f, "Label22", f));
    Picture(f, Q("dzialalnosc-osobista-zagranica-proporcja"));
    TAsystentItem* item = f->AsystentItem();
    QTest::mouseClick(f->AcceptButton(), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(item->TreeItemCaption().compare(Q("Przychód\r\nNiemcy"), Qt::CaseInsensitive), 0);
}

// A domestic item with every amount empty is accepted.
TEST_F(DzialalnoscOsobistaTest, AnEmptyDomesticItemIsAccepted) {
    auto* f = Frame(kdPod, true);
    ASSERT_TRUE(f);
    f->Accept();
    QApplication::processEvents();
    EXPECT_TRUE(f->Accepted());
}

} // namespace test_asystent_dzialalnosc_osobista_frame
