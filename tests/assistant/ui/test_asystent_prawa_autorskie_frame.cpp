// The authors' rights topic in the harness: four collections per person and side, the abolition relief's
// switch and the amounts it hides, the blocks the method shows, the advances' rows of both variants, the
// road into the scale return and its PIT/ZG, and the help page of an archive that may not be installed.
#include "asystent_topic_fixture.h"
#include "base/child_of.h"

#include "assistant/income/income_common.h"
#include "assistant/ui/asystent_prawa_autorskie_frame.h"
#include "calc/y2022/capital-foreign/pitzg.h"
#include "calc/y2022/capital-foreign/pitzg_sections.h"
#include "calc/y2022/pit36-37/income_sections.h"
#include "calc/y2022/pit36-37/pit_skala.h"

#include "app/calc_module_ng2022.h"
#include "app/core.h"
#include "app/settings_module.h"
#include "import/year/help_file_module.h"
#include "ui/controls/browser_windows.h"

#include <QScopeGuard>
#include <QTemporaryDir>
#include <zip.h>

namespace test_asystent_prawa_autorskie_frame {

using namespace assistant_fixture;
using namespace uAsystentPrawaAutorskieFrame;
using namespace uAsystentPrzychodyTopic;
using T = TZaliczkiSkalaShowModalType;

// The helpers take the same pair of person and side, so a test opens a frame with Frame() and then
// reads the item behind it with Item() by passing the same arguments.
struct PrawaAutorskieTest : TopicFixture {
    TAsystentPrawaAutorskieCollection* Prawa(TKogoDane Kogo, bool Polska) const {
        return Przychody<TAsystentPrawaAutorskieCollection>(Kogo, Polska);
    }
    TAsystentPrawaAutorskieFrame* Frame(TKogoDane Kogo, bool Polska) {
        return OpenFrame<TAsystentPrawaAutorskieFrame>(Prawa(Kogo, Polska));
    }
    // Slot 0 is the item just opened as long as the collection holds one item. The cast yields
    // null when the slot holds another type.
    TAsystentPrawaAutorskieItem* Item(TKogoDane Kogo, bool Polska) const {
        return dynamic_cast<TAsystentPrawaAutorskieItem*>(Prawa(Kogo, Polska)->Item(0));
    }
    // The scale advances' rows the button asked for, in the modal view it opened.
    TZaliczkiSkalaShowModalTypes Zaliczki(QWidget* Button) {
        // The click has to open the modal view. The check is an EXPECT because the helper returns
        // a value, and the bare return inside an ASSERT compiles in void functions only.
        const TZaliczkiModal m = ClickZaliczki(Button);
        EXPECT_TRUE(m.Shown);
        return m.Types;
    }
    // These are the edits' names as Control() and Edit() look them up, without the F that the
    // item's fields carry. The order here is not that of AsystentFields(), which puts both
    // revenues before both costs.
    static constexpr const char* kUlga[] = {"UlgaAbolPrzychod", "UlgaAbolKoszty", "UlgaAbolPrzychod50Proc",
                                            "UlgaAbolKoszty50Proc", "UlgaAbolPodatek"};
};

TEST_F(PrawaAutorskieTest, EachPersonHasADomesticAndAForeignCollection) {
    ExpectPrzychodyCollections<TAsystentPrawaAutorskieCollection>(
        {
            {kdPod, true, "4E565DC7676B478AB5FDB78D8FA44BAA", przych_prawa},
            {kdMal, true, "35CCF7D928554140AA05BD633DD417A0", przych_prawa},
            {kdPod, false, "C871B52DAE154F90B4CF8BCE33495989", przych_zagr_prawa},
            {kdMal, false, "CCAB0C1A97864284A25E1E11093CC7BF", przych_zagr_prawa},
        },
        Q("\"Prawa autorskie\""), Q("Prawa autorskie podatnika"), Q("Prawa autorskie małżonka"));
    // Both sides start with the four shared amounts; the foreign block and the relief follow abroad.
    auto* z = dynamic_cast<TAsystentPrawaAutorskieItem*>(Prawa(kdPod, false)->AddItem());
    ASSERT_TRUE(z);
    // Comparing the whole vector of pointers fixes both membership and order, so adding, dropping
    // or swapping a field on the foreign side fails here.
    EXPECT_EQ(z->AsystentFields(),
              (std::vector<TAsystentField*>{z->FPrzychod, z->FPrzychod50Proc, z->FKoszty, z->FKoszty50Proc,
                                            z->FKraj, z->FKodKraju, z->FProporcja, z->FProgresja, z->FPodatek,
                                            z->FUlgaAbolObliczanie, z->FUlgaAbolPrzychod,
                                            z->FUlgaAbolPrzychod50Proc, z->FUlgaAbolKoszty,
                                            z->FUlgaAbolKoszty50Proc, z->FUlgaAbolPodatek}));
    // The switch of a new item starts ticked, which is why the first click on it in the frame
    // tests unticks it and brings the amounts in.
    EXPECT_TRUE(z->FUlgaAbolObliczanie->AsVariant().toBool());
    auto* p = dynamic_cast<TAsystentPrawaAutorskieItem*>(Prawa(kdPod, true)->AddItem());
    ASSERT_TRUE(p);
    EXPECT_EQ(p->AsystentFields(),
              (std::vector<TAsystentField*>{p->FPrzychod, p->FPrzychod50Proc, p->FKoszty, p->FKoszty50Proc,
                                            p->FDochod, p->FStrata, p->FZaliczka, p->FKwotyTylkoNa36}));
    // Fields of the foreign side are null on a domestic item, not merely left out of the list, so
    // code that handles both sides has to test the pointer before using it.
    EXPECT_FALSE(p->FKraj || p->FUlgaAbolObliczanie);
    // The domestic collection never holds two.
    EXPECT_EQ(Prawa(kdPod, true)->Count(), 1);
    // A full collection hands back the item it already holds instead of null or a second one, so
    // the caller gets a usable item and the count stays at 1.
    EXPECT_EQ(Prawa(kdPod, true)->AddItem(), p);
    EXPECT_EQ(Prawa(kdPod, true)->Count(), 1);
}

// The test follows the frame through three heights: neither block shown, the tax with the ticked
// switch, and the switch unticked with its five amounts. It then goes back down and expects
// exactly the earlier heights, so a block that is hidden but still takes up room is caught.
TEST_F(PrawaAutorskieTest, UntickingTheReliefSwitchAsksTheAmountsTheReliefIsComputedFrom) {
    TAsystentPrawaAutorskieFrame* f = Frame(kdPod, false);
    ASSERT_TRUE(f);
    ASSERT_SOON(f->isVisible());
    // Visibility is asked relative to the frame, so the answer depends on the blocks' own state
    // and not on whether the window around the frame is on screen.
    const auto shown = [f](const char* Name) { return f->Control(QLatin1String(Name))->isVisibleTo(f); };
    // The blocks' height, without the accept bar that shows once something changed.
    const auto blocks = [f] {
        // A frame 400 high with a bar of 40 counts as 360, the same as a frame of 360 without the
        // bar. Otherwise the bar appearing after the first change would look like a new block.
        return f->height() - (f->AcceptCancelContentVisible() ? f->AcceptCancelContent()->height() : 0);
    };
    EXPECT_TRUE(shown("lZagranica") && shown("SpeedButton3"));
    EXPECT_FALSE(shown("lPolska") || shown("LPolskaBottom"));
    EXPECT_FALSE(shown("lZagranica2") || shown("lOgolneJakisPodatek"));
    // The keyboard runs the foreign block, then each kind's revenue and costs.
    QTest::mouseClick(f->Edit(Q("Kraj")), Qt::LeftButton);
    ASSERT_SOON(f->Edit(Q("Kraj"))->hasFocus());
    // Tab is sent to the window, which passes it to whatever has the focus. The wait inside the
    // loop matters, because a Tab sent before the focus has moved would start from the old
    // control.
    for (const char* next : {"KodKraju", "Proporcja", "Progresja", "Przychod", "Koszty", "Przychod50Proc"}) {
        QTest::keyClick(W, Qt::Key_Tab);
        ASSERT_SOON(f->Control(QLatin1String(next))->hasFocus()) << next;
    }
    // This is the lowest of the three heights, and the progression exemption must bring the frame
    // back to it at the end.
    const int bez = blocks();

    // The proportional deduction: the tax paid abroad and the switch, ticked, with no amounts.
    QTest::mouseClick(f->CheckBox(Q("Proporcja")), Qt::LeftButton);
    EXPECT_TRUE(shown("lZagranica2") && shown("lOgolneJakisPodatek"));
    EXPECT_TRUE(f->CheckBox(Q("UlgaAbolObliczanie"))->isChecked());
    EXPECT_FALSE(shown("lZagranicaUlgaAbol"));
    ASSERT_SOON(blocks() > bez);
    // The middle height is kept for two comparisons: the amounts must make the frame taller than
    // this, and ticking the switch again must restore it exactly.
    const int zeSwitchem = blocks();
    IncomePicture(f, Q("prawa-autorskie-zagranica-proporcja"));

    // Unticked: the five amounts.
    QTest::mouseClick(f->CheckBox(Q("UlgaAbolObliczanie")), Qt::LeftButton);
    EXPECT_FALSE(f->CheckBox(Q("UlgaAbolObliczanie"))->isChecked());
    EXPECT_TRUE(shown("lZagranicaUlgaAbol"));
    for (const char* name : kUlga)
        EXPECT_TRUE(f->Edit(QLatin1String(name))->isVisibleTo(f)) << name;
    ASSERT_SOON(blocks() > zeSwitchem);
    // Each relief amount is half of its whole: 10000 of 20000 revenue, 2000 of 4000 costs, 1000 of
    // 2000 tax. A value that lands in the wrong field therefore shows.
    Type(f->Edit(Q("Kraj")), Q("Francja"));
    Type(f->Edit(Q("Przychod")), Q("20000"));
    Type(f->Edit(Q("Koszty")), Q("4000"));
    Type(f->Edit(Q("Podatek")), Q("2000"));
    Type(f->Edit(Q("UlgaAbolPrzychod")), Q("10000"));
    Type(f->Edit(Q("UlgaAbolKoszty")), Q("2000"));
    Type(f->Edit(Q("UlgaAbolPodatek")), Q("1000"));
    IncomePicture(f, Q("prawa-autorskie-zagranica-ulga"));
    TAsystentPrawaAutorskieItem* item = Item(kdPod, false);
    // The field, not the edit, is read here, so the typed 10000 has already reached the item and
    // comes back formatted.
    EXPECT_EQ(item->FUlgaAbolPrzychod->AsFormatText(), Q("10000,00 zł"));

    // Ticked again: hidden, and empty when they come back.
    QTest::mouseClick(f->CheckBox(Q("UlgaAbolObliczanie")), Qt::LeftButton);
    EXPECT_FALSE(shown("lZagranicaUlgaAbol"));
    ASSERT_SOON(blocks() == zeSwitchem);
    QTest::mouseClick(f->CheckBox(Q("UlgaAbolObliczanie")), Qt::LeftButton);
    // Three of these five edits were filled before the switch was ticked, so their empty text
    // shows that hiding the amounts also clears them. Without that, values the user can no longer
    // see would remain in the item.
    for (const char* name : kUlga)
        EXPECT_TRUE(f->Edit(QLatin1String(name))->text().isEmpty()) << name;

    // The progression exemption hides the tax and the relief.
    QTest::mouseClick(f->CheckBox(Q("Progresja")), Qt::LeftButton);
    // The two methods exclude each other: ticking one unticks the other, and the blocks that
    // belong to the proportional deduction go with it.
    EXPECT_FALSE(f->CheckBox(Q("Proporcja"))->isChecked());
    EXPECT_FALSE(shown("lZagranica2") || shown("lOgolneJakisPodatek") || shown("lZagranicaUlgaAbol"));
    ASSERT_SOON(blocks() == bez);
    IncomePicture(f, Q("prawa-autorskie-zagranica-progresja"));
}

// Domestic and foreign amounts of one person are accepted one after the other into the same scale
// return. The domestic ones are read from the return's own section, the foreign ones from its
// PIT/ZG.
TEST_F(PrawaAutorskieTest, TheAmountsReachTheScaleReturnAndTheReliefsPartOfThePitZg) {
    TAsystentPrawaAutorskieFrame* f = Frame(kdPod, true);
    ASSERT_TRUE(f);
    ASSERT_SOON(f->isVisible());
    EXPECT_TRUE(f->Control(Q("lPolska"))->isVisibleTo(f) && f->Control(Q("LPolskaBottom"))->isVisibleTo(f));
    EXPECT_FALSE(f->Control(Q("lZagranica"))->isVisibleTo(f) ||
                 f->Control(Q("SpeedButton3"))->isVisibleTo(f));
    EXPECT_EQ(Zaliczki(f->Control(Q("SpeedButton4"))),
              (TZaliczkiSkalaShowModalTypes{T::PrawaAutor, T::ZaliczkiArt44ust1a}));
    Type(f->Edit(Q("Przychod")), Q("8000"));
    Type(f->Edit(Q("Koszty")), Q("1600"));
    Type(f->Edit(Q("Przychod50Proc")), Q("10000"));
    Type(f->Edit(Q("Koszty50Proc")), Q("5000"));
    Type(f->Edit(Q("Zaliczka")), Q("1100"));
    TAsystentPrawaAutorskieItem* p = Item(kdPod, true);
    // The income adds up both kinds of revenue, each less its own costs: (8000 - 1600) + (10000 -
    // 5000) = 6400 + 5000 = 11400. It is computed after the typing, hence the wait before the
    // picture is taken.
    ASSERT_SOON(p->FDochod->AsFormatText() == Q("11400,00 zł"));
    IncomePicture(f, Q("prawa-autorskie-polska"));
    // A QPointer becomes null when its object is destroyed, so waiting for it shows that accepting
    // really closed the frame. A plain pointer would dangle and tell nothing.
    QPointer<TAsystentPrawaAutorskieFrame> alive = f;
    QTest::mouseClick(f->AcceptButton(), Qt::LeftButton);
    ASSERT_SOON(!alive);
    TPITSkala* s = PITSkala(kdPod);
    // The section is kept per person inside the return, so the path goes from the return to the
    // section and then to the taxpayer's part, and a gap on the way ends in null.
    TPIT36PIT37_Prawa* d = s && s->DochodyPrawa ? s->DochodyPrawa->DochodyOsoby(kdPod) : nullptr;
    ASSERT_TRUE(d && d->PIT36PIT37_PrzychPrawa && d->PIT36PIT37_KosztyPrawa50Proc);
    EXPECT_EQ(Kw(d->PIT36PIT37_PrzychPrawa->PIT36PIT37_ppKrajPrzychPrawa), 8000.0);
    EXPECT_EQ(Kw(d->PIT36PIT37_KosztyPrawa50Proc->PIT36PIT37_ppKrajKosztyPrawa50Proc), 5000.0);
    EXPECT_EQ(Kw(d->PIT36PIT37_ZalPrawa), 1100.0);

    // Abroad, with the relief computed from the amounts typed.
    f = Frame(kdPod, false);
    ASSERT_TRUE(f);
    ASSERT_SOON(f->isVisible());
    EXPECT_EQ(Zaliczki(f->Control(Q("SpeedButton4"))),
              (TZaliczkiSkalaShowModalTypes{T::PrawaAutor, T::ZaliczkiArt44ust1a}));
    Type(f->Edit(Q("Kraj")), Q("Francja"));
    QTest::mouseClick(f->CheckBox(Q("Proporcja")), Qt::LeftButton);
    // The order of the two clicks counts: the switch is shown only once the proportional method is
    // ticked, and the amounts typed below appear only after it is unticked.
    QTest::mouseClick(f->CheckBox(Q("UlgaAbolObliczanie")), Qt::LeftButton);
    Type(f->Edit(Q("Przychod")), Q("20000"));
    Type(f->Edit(Q("Koszty")), Q("4000"));
    Type(f->Edit(Q("Podatek")), Q("2000"));
    Type(f->Edit(Q("UlgaAbolPrzychod")), Q("10000"));
    Type(f->Edit(Q("UlgaAbolKoszty")), Q("2000"));
    Type(f->Edit(Q("UlgaAbolPodatek")), Q("1000"));
    alive = f;
    f->Accept();
    ASSERT_SOON(!alive);
    // The return is looked up again after the foreign item is accepted, and the pointer from the
    // domestic half is not relied on.
    s = PITSkala(kdPod);
    ASSERT_TRUE(s);
    const QList<TPITZG*> zg = ZalacznikiZG(s, kdPod);
    // One foreign item with one country gives one annex, and the domestic item accepted before it
    // adds none.
    ASSERT_EQ(zg.size(), 1);
    TPITZG_Prawa* prawa = zg[0]->PIT36 ? zg[0]->PIT36->Prawa : nullptr;
    ASSERT_TRUE(prawa && prawa->PITZG_BDochodPrawa && prawa->PITZG_BPodatekPrawa);
    TPITZG_KwotaZUlgaAbolicyjna* przychod = prawa->PITZG_BDochodPrawa->PITZG_ppBPrzychPrawa;
    ASSERT_TRUE(przychod);
    EXPECT_EQ(Kw(przychod), 20000.0);
    // The box holds the whole revenue, 20000, and its sub-box the part typed for the relief,
    // 10000. Costs and tax follow the same pattern below.
    EXPECT_EQ(Kw(przychod->WTymDoUlgiAbolicyjn), 10000.0);
    EXPECT_EQ(Kw(prawa->PITZG_BDochodPrawa->PITZG_ppBKosztyPrawa->WTymDoUlgiAbolicyjn), 2000.0);
    EXPECT_EQ(Kw(prawa->PITZG_BPodatekPrawa), 2000.0);
    EXPECT_EQ(Kw(prawa->PITZG_BPodatekPrawa->WTymDoUlgiAbolicyjn), 1000.0);
}

// A year module whose resources are a folder: there the fixture's help archive is installed.
class TFolderModule : public TCalcModuleNG2022 {
public:
    explicit TFolderModule(const QString& Root) { FModule.Root = Root; }
    // The caller gets the address of a member, so the module has to outlive everything that uses
    // the handle.
    const TResourceModule* GetResourceHandle() const override { return &FModule; }

private:
    TResourceModule FModule;
};

// The harness with the program's help module and its browser windows.
struct PrawaAutorskieHelpTest : PrawaAutorskieTest {
    // The factory table is shared by the whole process, so the replacement stands only while the
    // base SetUp runs. The saved value has to be a copy, since the other variable is a reference
    // to the very entry that is overwritten.
    void SetUp() override {
        auto& factory = CoreFactories().Modules[TCoreModuleKind::cmHelpFile];
        const auto saved = factory;
        factory = [](TCore&) -> std::shared_ptr<void> {
            auto m = std::make_shared<THelpFileModule>();
            InstallBrowserWindowHooks(*m);
            return m;
        };
        PrawaAutorskieTest::SetUp();
        CoreFactories().Modules[TCoreModuleKind::cmHelpFile] = saved;
    }
    static void WriteZip(const QString& Path, const char* Name, const QByteArray& Data) {
        int error = 0;
        zip_t* z = zip_open(QFile::encodeName(Path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
        ASSERT_TRUE(z);
        // With a last argument of 0 libzip neither copies the buffer nor frees it, so Data has to
        // stay alive until zip_close, which is what reads it and writes the archive.
        zip_source_t* source = zip_source_buffer(z, Data.constData(), zip_uint64_t(Data.size()), 0);
        zip_file_add(z, Name, source, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
        ASSERT_EQ(zip_close(z), 0);
    }
    QList<TFormulTooltipWebBrowserForm*> Browsers() const {
        return ChildrenOf<TFormulTooltipWebBrowserForm>(W);
    }
};

// "więcej >" opens the page of its help archive; without the archive, which the program does not ship,
// it opens nothing and says nothing.
TEST_F(PrawaAutorskieHelpTest, TheMoreLinkOpensItsArchivesPageOrNothingWithoutTheArchive) {
    // The module is handed out as a void pointer and the static cast checks nothing. It is right
    // because the factory put in by SetUp makes exactly this type.
    auto* help = static_cast<THelpFileModule*>(Core->Module(TCoreModuleKind::cmHelpFile).get());
    ASSERT_TRUE(help);
    TAsystentPrawaAutorskieFrame* f = Frame(kdPod, true);
    ASSERT_TRUE(f);
    ASSERT_SOON(f->isVisible());
    auto* more = f->Control<uAsystentControls::TLabel>(Q("Label2"));
    ASSERT_TRUE(more);
    boxTexts.clear();
    QTest::mouseClick(more, Qt::LeftButton, {}, QPoint(5, 5));
    // Nothing is expected to happen, so there is no condition to wait for. The fixed pause gives a
    // late window or message box time to appear before both are ruled out.
    QTest::qWait(200);
    EXPECT_TRUE(Browsers().isEmpty());
    EXPECT_TRUE(boxTexts.isEmpty());

    QTemporaryDir dir;
    WriteZip(dir.filePath(Q("HELPHTML2_ZIP")), "HelpHTML1.html", "<html><body>Strona pomocy</body></html>");
    // The module and the folder are declared before the guard and so are destroyed after it: the
    // hook is put back first and is not left pointing at a module that is gone.
    TFolderModule module(dir.path());
    const auto saved = help->Hooks().CalcModuleOf;
    // The hook ignores its argument and answers with the folder module, so the same click that
    // opened nothing before now finds the archive.
    help->Hooks().CalcModuleOf = [&](void*) -> TCalcModuleNG* { return &module; };
    auto restore = qScopeGuard([&] { help->Hooks().CalcModuleOf = saved; });
    QTest::mouseClick(more, Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_SOON(Browsers().size() == 1);
    TFormulTooltipWebBrowserForm* b = Browsers()[0];
    EXPECT_EQ(b->windowTitle(), Core->SettingsModule()->ApplicationName());
    EXPECT_TRUE(b->FOnShowURL.toLocalFile().endsWith(Q("/HelpHTML1.html")));
    // The URL names a local file, and reading it back shows that the page's content came out of
    // the archive, not just that a window opened under the right name.
    QFile page(b->FOnShowURL.toLocalFile());
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    EXPECT_TRUE(page.readAll().contains("Strona pomocy"));
    // The window is deleted here, while the module and the temporary folder with the archive still
    // exist.
    delete b;
}

} // namespace test_asystent_prawa_autorskie_frame
