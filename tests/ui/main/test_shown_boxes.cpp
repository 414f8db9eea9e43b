// What the forms show a person: a date of birth the program holds in every date box that asks for it, and
// the labels of the sub-box panels whole.
#include "main_form_fixture.h"
#include "window_steps.h"

#include "settlement/value_text.h"
#include "ui/controls/ucomponents.h"
#include "ui/formview/strona_formularza.h"
#include "ui/formview/sub_field_panel.h"

#include <QFontMetricsF>

namespace test_shown_boxes {

using namespace window_steps;

struct ShownBoxes : MainFormTest, TWindowSteps {
    // A window on a new settlement of the taxpayer with a return of the kind, shown.
    void Open(TRyco_2022 Kind) {
        StartCore();
        w = NewWindow();
        OpenNew(w);
        TPITFormul* f = AddForm(w, Kind);
        ASSERT_TRUE(f);
        ASSERT_NO_FATAL_FAILURE(ShowFormView(w, f));
    }
};

// A PESEL typed into the return: the date it codes goes where a form asks for the date, on the forms that
// take a NIP only too (PIT/B box 6 under a PIT-36, PIT-36L box 10), as on PIT/ZG.
TEST_F(ShownBoxes, TheDateOfBirthOfThePersonsPESELFillsEveryFormsDateBox) {
    struct TCase {
        TRyco_2022 Return;
        std::vector<std::pair<TRyco_2022, const char*>>
            Dates; // a form (the return itself: its kind), its box
    };
    const TCase cases[] = {
        {PIT36, {{PIT36, "14"}, {PITB, "6"}, {PITZG, "5"}}},
        {PIT36L, {{PIT36L, "10"}, {PITB, "6"}}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(cFormulSymbols()[size_t(c.Return)].Symbol.toStdString());
        ASSERT_NO_FATAL_FAILURE(Open(c.Return));
        TPITFormul* ret = r()->AllPITFormulList().front();
        std::vector<std::pair<TPITFormul*, const char*>> boxes;
        for (const auto& [kind, box] : c.Dates) {
            TPITFormul* f = kind == c.Return ? ret : AddAnnex(ret, kind);
            ASSERT_TRUE(f) << box;
            boxes.emplace_back(f, box);
        }
        w->FormulTreeUpdate();
        ASSERT_NO_FATAL_FAILURE(TypeInto(Control(QStringLiteral("1")), QStringLiteral("85052312341")));
        for (const auto& [f, box] : boxes)
            EXPECT_EQ(Value(f, QLatin1String(box)).toStdString(), "23-05-1985")
                << f->FormulName().Caption.toStdString() << " poz. " << box;
        r()->ResetModified();
        FreeWindows();
        TCore::Finalize();
    }
}

// The panels of the boxes a person opens by a click: each label's text whole at the panel's scale, every
// line of it within the label (PIT-38 34, PIT-36 89, PIT/O 31, PIT/B 7, PIT/ZG 8, PIT-38 22 and others).
TEST_F(ShownBoxes, ThePanelOfABoxShowsEachLabelWhole) {
    struct TCase {
        TRyco_2022 Return, Annex; // no annex: the return's box
        const char* Box;
    };
    const TCase cases[] = {{PIT38, PIT38, "34"}, {PIT38, PIT38, "22"}, {PIT36, PIT36, "89"},
                           {PIT37, PITO, "31"},  {PIT36, PITB, "7"},   {PIT36, PITZG, "8"}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(cFormulSymbols()[size_t(c.Annex)].Symbol.toStdString() + " poz. " + c.Box);
        ASSERT_NO_FATAL_FAILURE(Open(c.Return));
        if (c.Annex != c.Return) {
            TPITFormul* annex = AddAnnex(r()->AllPITFormulList().front(), c.Annex);
            ASSERT_TRUE(annex);
            ASSERT_NO_FATAL_FAILURE(ShowFormView(w, annex));
        }
        TFormulControl* box = Control(QLatin1String(c.Box));
        ASSERT_TRUE(box);
        if (TStronaFormularza* page = box->StronaFormularza()) page->SetScrollToPage();
        ASSERT_SOON_LONG(EditorOf(box)->isVisible());
        box->ScrollIntoView();
        QTest::mouseClick(EditorOf(box), Qt::LeftButton, {}, QPoint(5, EditorOf(box)->height() / 2));
        ASSERT_SOON_LONG(box->SubFieldPanel() && box->SubFieldPanel()->isVisible());
        int labels = 0;
        for (QObject* o : box->SubFieldPanel()->StronaFormularza()->children()) {
            auto* l = dynamic_cast<uComponents::TLabel*>(o);
            if (!l || l->Text().isEmpty() || !l->isVisible()) continue;
            ++labels;
            const QFontMetricsF m(l->font());
            const QRectF needed = m.boundingRect(QRectF(0, 0, l->width(), 1e6), Qt::TextWordWrap, l->Text());
            EXPECT_LE(needed.height(), l->height() + 1) << l->Text().toStdString();
            // A text on one line fits its width: no word goes to a line not shown.
            if (l->height() < 2 * m.lineSpacing())
                EXPECT_LE(m.horizontalAdvance(l->Text()), l->width() + 1) << l->Text().toStdString();
        }
        EXPECT_GT(labels, 0);
        r()->ResetModified();
        FreeWindows();
        TCore::Finalize();
    }
}

} // namespace test_shown_boxes
