// "Konwersja PIT-28. PIT-36L -> PIT-36" of a settlement with employment income beside the lump-sum or linear
// return: the assistant's choice converts it and the new main window holds a PIT-36 whose every box is what
// the same data typed by hand into a PIT-36 gives, the PIT-11 and PIT-38 as they were.
#include "plugin_fixture.h"

#include "settlement/formul.h"

#include <QPushButton>

#include <map>

namespace test_plugin_conversion {

using TBoxes = std::map<QString, QString>;

const QString p11 = QStringLiteral("PIT11wer29.PIT11.");
const QString pitbRevenue =
    QStringLiteral("PITB.PITB_DaneDotyczaceDzialalnosciGospodarczej.PITB_PrzychDG.PITB_ppKrajPrzychDG.Kwota");
const QString pitbCosts =
    QStringLiteral("PITB.PITB_DaneDotyczaceDzialalnosciGospodarczej.PITB_KosztyDG.PITB_ppKrajKosztyDG.Kwota");

struct TConversionTest : TPluginRoundTest {
    static void Set(TPITFormul* F, const QString& Analytic, const QString& Text) {
        auto item = F->DataTransferForm()->FindItemByAnalytic(Analytic);
        ASSERT_TRUE(item) << Analytic.toStdString();
        if (Analytic.endsWith(QLatin1String(".Logiczny")))
            item->SetAsBool(true);
        else
            item->SetAsString(Text);
    }
    // A PIT-11 of the taxpayer: revenue, costs of more than one employment, contributions and advances.
    static void AddPit11(uMainForm::TMainForm* W, const char* Revenue, const char* Costs,
                         const char* Contributions, const char* Advances) {
        TPITFormul* f = AddForm(W, TRyco_2022::PIT11_29);
        ASSERT_TRUE(f);
        Set(f, p11 + "PIT11_SPKraj.PIT11_KosztySPIloscStosPracyKraj.WiecejNizJeden.Logiczny", {});
        Set(f, p11 + "PIT11_SPKraj.PIT11_PrzychodSPKraj.Kwota", QLatin1String(Revenue));
        Set(f, p11 + "PIT11_SPKraj.PIT11_KosztySPUstawoweKraj.Kwota", QLatin1String(Costs));
        Set(f, p11 + "PIT11_pp1SkladkaZUS.Kwota", QLatin1String(Contributions));
        Set(f, p11 + "PIT11_SP.PIT11_ZaliczkaSP.Kwota", QLatin1String(Advances));
    }
    static void AddPit38(uMainForm::TMainForm* W) {
        TPITFormul* f = AddForm(W, TRyco_2022::PIT38);
        ASSERT_TRUE(f);
        Set(f, QStringLiteral("PIT38.PIT38_InnePrzychody_Przych.PIT38_ppInnePrzychody_Przych.Kwota"),
            QStringLiteral("900"));
    }
    static void Name(TPITFormul* F, const QString& Prefix) {
        Set(F, Prefix + "DaneIdentyfikacyjneOsobyFizycznej.Nazwisko.Tekst", QStringLiteral("Nowak"));
        Set(F, Prefix + "DaneIdentyfikacyjneOsobyFizycznej.Imie.Tekst", QStringLiteral("Jan"));
    }
    // The employment of the first settlement: 84 000 revenue, 4 500 costs, 11 516,40 contributions.
    static void FirstEmployment(uMainForm::TMainForm* W) {
        AddPit11(W, "50000", "3000", "6854,40", "3100");
        AddPit11(W, "34000", "1500", "4662", "2100");
    }
    // Every box of a form that shows something: analytic path -> text.
    static TBoxes Boxes(TPITFormul* F) {
        TBoxes r;
        IDataTransferForm* f = F ? F->DataTransferForm() : nullptr;
        for (int i = 0, n = f ? f->ItemCount() : 0; i < n; ++i) {
            auto item = f->GetItem(i);
            if (!item || item->GetIsEmpty()) continue;
            // "<box>=<value>", a line per box of the path
            const QString text = item->GetAsText().section(QLatin1Char('\r'), 0, 0).section(u'=', 1);
            if (!text.isEmpty()) r[item->GetAnalytic()] = text;
        }
        return r;
    }
    static std::string Differences(const TBoxes& Got, const TBoxes& Want) {
        QStringList d;
        for (const auto& [path, value] : Want)
            if (!Got.count(path) || Got.at(path) != value)
                d << path + ": " + (Got.count(path) ? Got.at(path) : QStringLiteral("(none)")) +
                         " instead of " + value;
        for (const auto& [path, value] : Got)
            if (!Want.count(path)) d << path + ": " + value + " too many";
        return d.join('\n').toStdString();
    }
    static QString Box(const TBoxes& B, const QString& End) {
        for (const auto& [path, value] : B)
            if (path.endsWith(End)) return value;
        return {};
    }
    static TFormulCollection* Collection(TRozliczenie* R, TRyco_2022 Kind) {
        return R->FormulCollections().GetCollectionBySymbol(cFormulSymbols()[size_t(Kind)].Symbol);
    }
    static int Count(TRozliczenie* R, TRyco_2022 Kind) {
        TFormulCollection* c = Collection(R, Kind);
        return c ? c->Count() : 0;
    }
    static TPITFormul* First(TRozliczenie* R, TRyco_2022 Kind) {
        TFormulCollection* c = Collection(R, Kind);
        return c ? c->GetInstanceOfKogo(0, kogo_podatnika) : nullptr;
    }
    static TPITFormul* AnnexOf(TPITFormul* Owner, TRyco_2022 Kind) {
        TFormulCollections& own = Owner->FormulCollections();
        for (int i = 0; i < own.Count(); ++i)
            if (own.Items(i)->FormulName().Index == int(Kind) && own.Items(i)->Count() > 0)
                return own.Items(i)->Get(0);
        return nullptr;
    }
    // The window's settlement through the command, the conversion box of that caption as the choice ticks
    // it, "Twórz rozliczenie": the main window the returns came to.
    uMainForm::TMainForm* Convert(uMainForm::TMainForm* W, const QString& Conversion) {
        W->MenuBarClickByItemID(W->MenuItem(QStringLiteral("miRycoPrepTransfer"))->ID());
        QWidget* choice = nullptr;
        [&] { ASSERT_SOON((choice = TopLevel(QStringLiteral("Wybór formularzy")))); }();
        if (!choice) return nullptr;
        auto* box = Child<QCheckBox>(choice, Conversion);
        EXPECT_TRUE(box && box->isChecked()) << Conversion.toStdString();
        Shot(choice, QStringLiteral("conversion-choice-") + QString(Conversion).left(6).remove(u' '));
        WhenModal([](QWidget* m) {
            QTest::mouseClick(Child<QPushButton>(m, QStringLiteral("OK")), Qt::LeftButton);
        });
        const auto before = Core->MainFormList().size();
        QTest::mouseClick(Child<QPushButton>(choice, QStringLiteral("Twórz rozliczenie")), Qt::LeftButton);
        [&] { ASSERT_SOON(Core->MainFormList().size() == before + 1); }();
        if (Core->MainFormList().size() != before + 1) return nullptr;
        auto* got = dynamic_cast<uMainForm::TMainForm*>(Core->MainFormList().back());
        if (got && got->RozliczenieCore()->Rozliczenie()) got->RozliczenieCore()->Rozliczenie()->Calculate();
        return got;
    }
    // A new settlement of the window with the taxpayer's PIT-37, named.
    static TPITFormul* NewPit37(uMainForm::TMainForm* W) {
        OpenNew(W);
        TPITFormul* pit37 = AddForm(W, TRyco_2022::PIT37);
        if (pit37) Name(pit37, QStringLiteral("PIT37.PIT36PIT37.Podatnik."));
        return pit37;
    }
    // A new settlement of the window with the taxpayer's PIT-36, named, and its PIT/B of that revenue and
    // costs, as the user types them by hand.
    static TPITFormul* NewPit36(uMainForm::TMainForm* W, const char* Revenue, const char* Costs) {
        OpenNew(W);
        TPITFormul* pit36 = AddForm(W, TRyco_2022::PIT36);
        if (!pit36) return nullptr;
        Name(pit36, QStringLiteral("rPIT36.PIT36.PIT36PIT37.Podatnik."));
        TPITFormul* pitb = AddAnnex(pit36, TRyco_2022::PITB);
        if (!pitb) return nullptr;
        Set(pitb, pitbRevenue, QLatin1String(Revenue));
        if (Costs) Set(pitb, pitbCosts, QLatin1String(Costs));
        return pit36;
    }
    // The converted settlement: one PIT-36 whose boxes and PIT/B's are those of the one typed by hand (both
    // calculated), no PIT-37.
    static void ExpectThePit36(uMainForm::TMainForm* Got, TPITFormul* Typed36, const QString& Shot_) {
        TRozliczenie* r = Got->RozliczenieCore()->Rozliczenie();
        ASSERT_TRUE(r);
        TPITFormul* pit36 = First(r, TRyco_2022::PIT36);
        ASSERT_TRUE(pit36) << "a PIT-36 came back";
        EXPECT_EQ(Count(r, TRyco_2022::PIT36), 1);
        EXPECT_EQ(Count(r, TRyco_2022::PIT37), 0);
        EXPECT_EQ(Differences(Boxes(pit36), Boxes(Typed36)), "");
        TPITFormul* pitb = AnnexOf(pit36, TRyco_2022::PITB);
        ASSERT_TRUE(pitb);
        EXPECT_EQ(Differences(Boxes(pitb), Boxes(AnnexOf(Typed36, TRyco_2022::PITB))), "");
        ASSERT_SOON(Got->RozliczenieVisible());
        QTest::qWait(100);
        Shot(dynamic_cast<QWidget*>(Got), Shot_);
    }
};

// A PIT-37 with two PIT-11 (tax 4 558, overpaid 642), a PIT-38 and a PIT-28 of 100 000 at 12 % and
// 20 000 at 17 %: a PIT-36 with the employment income once and the revenue in its PIT/B.
TEST_F(TConversionTest, APit28BesideAPit37BecomesOnePit36AsTypedByHand) {
    StartCore();
    auto* w = NewWindow();
    TPITFormul* pit37 = NewPit37(w);
    ASSERT_TRUE(pit37);
    FirstEmployment(w);
    AddPit38(w);
    TPITFormul* pit28 = AddForm(w, TRyco_2022::PIT28);
    ASSERT_TRUE(pit28);
    Name(pit28, QStringLiteral("rPIT28.PIT28."));
    Set(pit28, QStringLiteral("rPIT28.PIT28.PIT28_PrzychDG120.PIT28_pp1PrzychDG120Polska.Kwota"),
        QStringLiteral("100000"));
    Set(pit28, QStringLiteral("rPIT28.PIT28.PIT28_PrzychDG170.PIT28_pp1PrzychDG170Polska.Kwota"),
        QStringLiteral("20000"));
    TRozliczenie* source = w->RozliczenieCore()->Rozliczenie();
    source->Calculate();
    const TBoxes pit37Before = Boxes(pit37);
    ASSERT_EQ(Box(pit37Before, "PIT36PIT37_PodatekNalezny.Kwota"), QStringLiteral("4558"));
    ASSERT_EQ(Box(pit37Before, "PIT36PIT37_Nadplata.Kwota"), QStringLiteral("642"));
    ASSERT_EQ(Box(Boxes(pit28), "PIT28_KwotaNaleznegoRyczaltu.Kwota"), QStringLiteral("15400"));
    const QString sourceXML = source->GetXML();

    auto* hand = NewWindow();
    TPITFormul* typed36 = NewPit36(hand, "120000", nullptr);
    ASSERT_TRUE(typed36);
    FirstEmployment(hand);
    AddPit38(hand);
    hand->RozliczenieCore()->Rozliczenie()->Calculate();
    ASSERT_EQ(Box(Boxes(typed36), "Podatnik.PIT36PIT37_PrzychSP.PIT36PIT37_ppPrzychSPKraj.Kwota"),
              QStringLiteral("84000"));

    uMainForm::TMainForm* got = Convert(w, QStringLiteral("PIT-28 →36"));
    ASSERT_TRUE(got);
    TRozliczenie* r = got->RozliczenieCore()->Rozliczenie();
    ExpectThePit36(got, typed36, QStringLiteral("pit28-beside-pit37-converted"));
    EXPECT_EQ(Count(r, TRyco_2022::PIT28), 0);
    EXPECT_EQ(Count(r, TRyco_2022::PIT11_29), 2);
    EXPECT_EQ(Count(r, TRyco_2022::PIT38), 1);
    EXPECT_EQ(Differences(Boxes(First(r, TRyco_2022::PIT38)), Boxes(First(source, TRyco_2022::PIT38))), "");
    EXPECT_EQ(source->GetXML(), sourceXML) << "the source settlement stays as it was";
}

// A PIT-37 with a PIT-11 of 50 000 beside a PIT-36L with its PIT/B (tax 29 697): a PIT-36 with the PIT/B
// and the employment income once.
TEST_F(TConversionTest, APit36LBesideAPit37BecomesOnePit36AsTypedByHand) {
    StartCore();
    auto* w = NewWindow();
    ASSERT_TRUE(NewPit37(w));
    AddPit11(w, "50000", "3000", "6854,40", "3100");
    TPITFormul* pit36l = AddForm(w, TRyco_2022::PIT36L);
    ASSERT_TRUE(pit36l);
    Name(pit36l, QStringLiteral("rPIT36L.PIT36L."));
    TPITFormul* pitbL = AddAnnex(pit36l, TRyco_2022::PITB);
    ASSERT_TRUE(pitbL);
    Set(pitbL, pitbRevenue, QStringLiteral("200000"));
    Set(pitbL, pitbCosts, QStringLiteral("43700"));
    w->RozliczenieCore()->Rozliczenie()->Calculate();
    ASSERT_EQ(Box(Boxes(pit36l), "PIT36L_PodatekNalezny.Kwota"), QStringLiteral("29697"));

    auto* hand = NewWindow();
    TPITFormul* typed36 = NewPit36(hand, "200000", "43700");
    ASSERT_TRUE(typed36);
    AddPit11(hand, "50000", "3000", "6854,40", "3100");
    hand->RozliczenieCore()->Rozliczenie()->Calculate();

    uMainForm::TMainForm* got = Convert(w, QStringLiteral("PIT-36L →36"));
    ASSERT_TRUE(got);
    TRozliczenie* r = got->RozliczenieCore()->Rozliczenie();
    ExpectThePit36(got, typed36, QStringLiteral("pit36l-beside-pit37-converted"));
    EXPECT_EQ(Count(r, TRyco_2022::PIT36L), 0);
    EXPECT_EQ(Count(r, TRyco_2022::PIT11_29), 1);
}

} // namespace test_plugin_conversion
