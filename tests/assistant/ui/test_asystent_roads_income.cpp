// A person's road through a foreign employment, end to end in the harness window: the topic from the
// taxpayer's menu, the country from the list, the proportional method, revenue and tax typed and accepted
// with the mouse; the return the engine keeps is a PIT-36 with a PIT/ZG for the country, and the tree
// names the country under the revenue.
#include "asystent_topic_fixture.h"

#include "assistant/engine/country_names.h"
#include "assistant/income/income_common.h"
#include "assistant/ui/asystent_callouts.h"
#include "assistant/ui/asystent_stosunek_pracy_frame.h"
#include "assistant/ui/asystent_tree.h"
#include "calc/y2022/capital-foreign/pitzg.h"
#include "calc/y2022/capital-foreign/pitzg_sections.h"
#include "calc/y2022/pit36-37/pit_skala.h"
#include "kit/window_kit.h"
#include "transfer/year/data_transfer_set.h"
#include "ui/formview/formul_tooltip_list_form.h"

#include <QApplication>
#include <QScopeGuard>
#include <QTreeWidget>

namespace test_asystent_roads_income {

using namespace assistant_fixture;
using namespace uAsystentStosunekPracyFrame;
using uAsystentControls::TTooltipCalloutPanel;

struct RoadsIncomeTest : TopicFixture {
    TPITSkala* Skala(TRodzajPowiazan Rodzaj) const {
        TIntfPtr<IDataTransferSet> set = Engine()->GetZestaw();
        TIntfPtr<IDataTransferPITSkala> s = set ? set->GetPITSkala(kogo_podatnika, false, Rodzaj) : nullptr;
        auto* w = dynamic_cast<TDataTransferForm*>(s.Get());
        return w ? dynamic_cast<TPITSkala*>(w->Form()) : nullptr;
    }
    static std::optional<double> Kw(TFormNode* Box) {
        return TopicFixture::Kw(dynamic_cast<TPoleFormularza*>(Box));
    }
    static QString Tekst(TFormNode* Box) {
        auto* t = dynamic_cast<TPFTekst*>(Box);
        return NiePuste(t) ? t->GetValue() : QString();
    }
};

TEST_F(RoadsIncomeTest, AForeignEmploymentFromTheMenuMakesThePIT36WithAPITZGForItsCountry) {
    ASSERT_FALSE(Skala(rp_PIT36));
    W->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(W));
    IAsystentFrame* opened = OpenFromMenu(false, przych_zagr_SP);
    ASSERT_TRUE(opened);
    auto* f = dynamic_cast<TAsystentStosunekPracyFrame*>(opened->FrameWidget());
    ASSERT_TRUE(f);
    ASSERT_SOON(f->isVisible());
    EXPECT_TRUE(f->IsZagranica());
    // The offscreen platform gives the activation back to no window when the menu's popup closes.
    W->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(W));

    // "Kraj" offers the country list from its callout; its row, code and name, is clicked and chosen.
    uAsystentControls::TEdit* kraj = f->Edit(Q("Kraj"));
    kraj->setFocus();
    ASSERT_SOON(kraj->hasFocus());
    TTooltipCalloutPanel* tools = nullptr;
    ASSERT_SOON((tools = kraj->AsystentControl()->TooltipCalloutPanel()) && tools->CountryListButton());
    QString picked;
    bool listed = false;
    WhenModal([&](QWidget* m) {
        TFormulTooltipListForm* l = TFormulTooltipListForm::Current();
        listed = l != nullptr;
        if (!l) {
            m->close();
            return;
        }
        // The country's row clicked, then "Wybierz"; the list is closed whatever happened.
        auto close = qScopeGuard([l] {
            if (l->isVisible()) QTest::mouseClick(l->ZamknijButton(), Qt::LeftButton);
        });
        QTreeWidget* t = l->List();
        const QList<QTreeWidgetItem*> rows =
            t->findItems(Q(" - NIEMCY"), Qt::MatchEndsWith | Qt::MatchRecursive);
        if (rows.isEmpty()) return;
        t->scrollToItem(rows[0]);
        QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, t->visualItemRect(rows[0]).center());
        picked = t->currentItem() ? t->currentItem()->text(0) : QString();
        QTest::mouseClick(l->WybierzButton(), Qt::LeftButton);
    });
    QTest::mouseClick(tools->CountryListButton(), Qt::LeftButton);
    ASSERT_SOON(listed && !QApplication::activeModalWidget());
    EXPECT_EQ(picked, Q("DE - NIEMCY"));
    auto* item = dynamic_cast<TAsystentStosunekPracyItem*>(f->AsystentItem());
    ASSERT_TRUE(item);
    ASSERT_SOON(KrajeRowne(item->FKraj->AsText(), Q("Niemcy")));

    QTest::mouseClick(f->CheckBox(Q("Proporcja")), Qt::LeftButton);
    ASSERT_SOON(f->Edit(Q("Podatek"))->isVisibleTo(f));
    Type(f->Edit(Q("Przychod")), Q("20000"));
    Type(f->Edit(Q("Podatek")), Q("1500"));
    IncomePicture(f, Q("road-stosunek-pracy-niemcy"));
    QPointer<TAsystentStosunekPracyFrame> alive = f;
    QTest::mouseClick(f->AcceptButton(), Qt::LeftButton);
    ASSERT_SOON(!alive);
    EXPECT_TRUE(boxTexts.isEmpty()) << boxTexts.join(u'\n').toStdString();

    // The tree names the country on the revenue's second line.
    TAsystentListViewItemInternal* node = A->AsystentTree->FindTreeItem(item);
    ASSERT_TRUE(node);
    EXPECT_EQ(node->Text().toUpper(), Q("PRZYCHÓD\r\nNIEMCY"));

    // The engine's kind rule: a foreign income makes the PIT-36, whose PIT/ZG holds the employment.
    EXPECT_FALSE(Skala(rp_PIT37));
    TPITSkala* s = Skala(rp_PIT36);
    ASSERT_TRUE(s);
    const QList<TPITZG*> zg = ZalacznikiZG(s, kdPod);
    ASSERT_EQ(zg.size(), 1);
    EXPECT_TRUE(KrajeRowne(Tekst(zg[0]->Panstwo), Q("Niemcy")));
    TPITZG_StosunekPracy* sp = zg[0]->PIT36 ? zg[0]->PIT36->StosunekPracy : nullptr;
    ASSERT_TRUE(sp && sp->PITZG_BDochodSP && sp->PITZG_PodatekSP);
    // No costs were typed.
    EXPECT_EQ(Kw(sp->PITZG_BDochodSP), 20000.0);
    EXPECT_EQ(Kw(sp->PITZG_PodatekSP), 1500.0);
    // The road ran in the harness; the main window's "Asystent" tab stays hidden all the same.
    EXPECT_FALSE(W->TabItemAsystent()->isVisibleTo(W));
}

} // namespace test_asystent_roads_income
