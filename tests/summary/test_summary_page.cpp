// The summary page of the main window on real settlements: its notice, button and sections, the purpose
// rows, the two identification panels and their rules, the Tab step by the controls' numbers, the
// rebuild when the settlement changes, and the round a person walks with its pictures.
#include "summary_fixture.h"

#include "../ui/main/check_test_helpers.h"

#include "app/rozliczenie_core.h"
#include "kit/window_kit.h"
#include "summary/summary_callouts.h"
#include "summary/summary_controls.h"
#include "summary/summary_identification.h"
#include "summary/summary_page.h"
#include "summary/summary_purpose.h"
#include "summary/summary_section_base.h"
#include "transfer/converter/konwerter_zestawu.h"
#include "transfer/year/transfer_exports.h"
#include "ui/controls/flat_buttons.h"
#include "ui/controls/flow_layout.h"
#include "ui/controls/focus_next_control.h"
#include "ui/controls/ucomponents.h"
#include "ui/formview/formul_tooltip_list_form.h"
#include "ui/formview/messages_panel.h"

#include <QImage>
#include <QScrollBar>

using uMainForm::TMainForm;

namespace test_summary_page {
using namespace uPodsumowanieBaseFrame_2022;

// Null when the window has no summary frame and also when the frame is of another type, so a test
// checks the result before using it. The sections go when the settlement is replaced, so the
// helpers below are asked again after a rebuild instead of keeping old pointers.
TPodsumowanieFrame_2022* Page(TMainForm* W) {
    return dynamic_cast<TPodsumowanieFrame_2022*>(W->PodsumowanieFrame());
}

// Walks the page's frames in their order and returns the first one whose dynamic type is T. A
// missing page and a page without such a section both give null, which lets a test check that the
// sections are gone with a plain EXPECT_FALSE.
template <class T> T* Section(TMainForm* W) {
    TPodsumowanieFrame_2022* page = Page(W);
    if (!page) return nullptr;
    for (QObject* o : page->PodsumowanieFrames())
        if (auto* s = dynamic_cast<T*>(o)) return s;
    return nullptr;
}

TPodsumowanieDaneIdentyfikacyjneFrame_2022* Dane(TMainForm* W) {
    return Section<TPodsumowanieDaneIdentyfikacyjneFrame_2022>(W);
}
// 1 gives the taxpayer's panel, and another number the spouse's. The null check covers a missing
// section only: the spouse's panel is returned while it is hidden too, so whether it shows is a
// matter for Shown.
TPodsumowanieDaneIdentyfikacyjneOsobaFrame_2022* Panel(TMainForm* W, int Which) {
    TPodsumowanieDaneIdentyfikacyjneFrame_2022* d = Dane(W);
    return !d           ? nullptr
           : Which == 1 ? d->PodsumowanieDaneIdentyfikacyjneOsobaFrame1()
                        : d->PodsumowanieDaneIdentyfikacyjneOsobaFrame2();
}

// Shown on screen: itself and its parents up to the window.
bool Shown(QWidget* W) {
    // isVisibleTo asks whether the widget would show if its window did, so the answer does not
    // depend on the window itself being on screen. A null widget counts as not shown.
    return W && W->isVisibleTo(W->window());
}

// Columns of the picture with dark ink (text) in them.
std::vector<int> InkColumns(QWidget* W) {
    // The widget is rendered to a picture because the spread of the digits is a matter of painting
    // and cannot be read from the edit's text.
    const QImage img = W->grab().toImage();
    std::vector<int> r;
    // Columns are visited from left to right, so the front of the result is the leftmost ink and
    // the back is the rightmost. A grey level of 109 counts as ink and 110 does not, which leaves
    // out lighter backgrounds and lines.
    for (int x = 0; x < img.width(); ++x)
        for (int y = 0; y < img.height(); ++y)
            if (qGray(img.pixel(x, y)) < 110) {
                // One dark pixel is enough for a column; the break keeps a column from being
                // entered twice.
                r.push_back(x);
                break;
            }
    return r;
}

TEST_F(SummaryTest, ASettlementWithoutFormsShowsOnlyTheGreyNotice) {
    TMainForm* w = NewWindow();
    OpenNew(w);
    ShowPodsumowanie(w);
    TPodsumowanieFrame_2022* page = Page(w);
    ASSERT_TRUE(page);
    ASSERT_TRUE(page->LabelNoFomulExists());
    EXPECT_EQ(page->LabelNoFomulExists()->Text(), QStringLiteral("Brak wybranych formularzy"));
    EXPECT_TRUE(Shown(page->LabelNoFomulExists()));
    // A child's geometry is given in its parent's coordinates, so being equal to the page's rect
    // means that the notice starts at 0,0 and covers the whole page.
    EXPECT_EQ(page->LabelNoFomulExists()->geometry(), page->rect());
    EXPECT_TRUE(page->PodsumowanieFrames().empty());
    EXPECT_FALSE(page->KalkulatorHPNButton());
    // Asking for the rows by hand must change nothing while there are no forms: no row container
    // appears and the grid stays at height 0.
    page->CreateThread();
    EXPECT_FALSE(page->PodsumowanieRowContainer());
    EXPECT_EQ(page->PodzialKwotGrid()->height(), 0);
    Grab(page, QStringLiteral("page-no-forms"));
}

TEST_F(SummaryTest, APageWithAScaleReturnHasTheHpnButtonAndTheTwoSectionsInTheGridOneUnderTheOther) {
    struct Case {
        TRyco_2022 Kind;
        bool Hpn;
    };
    // Every kind gets a window and a settlement of its own, so a button brought by PIT-37 or
    // PIT-36 cannot be mistaken for one on the page of PIT-36L or PIT-38.
    for (const Case& c : {Case{TRyco_2022::PIT37, true}, Case{TRyco_2022::PIT36, true},
                          Case{TRyco_2022::PIT36L, false}, Case{TRyco_2022::PIT38, false}}) {
        SCOPED_TRACE(int(c.Kind));
        TMainForm* w = NewWindow();
        OpenNew(w);
        ASSERT_TRUE(AddForm(w, c.Kind));
        ShowPodsumowanie(w);
        TPodsumowanieFrame_2022* page = Page(w);
        ASSERT_TRUE(page);
        EXPECT_FALSE(page->LabelNoFomulExists());
        // The pointer itself is compared with the expectation: for a kind without the calculator
        // the button must not exist at all, being hidden is not enough.
        EXPECT_EQ(page->KalkulatorHPNButton() != nullptr, c.Hpn);
        if (page->KalkulatorHPNButton()) {
            EXPECT_EQ(page->KalkulatorHPNButton()->Text(), QStringLiteral("Kalkulator HPN"));
            EXPECT_TRUE(Shown(page->KalkulatorHPNButton()));
        }
        // One grid row each, of the section's height, and the grid as high as both.
        auto& rows = page->PodzialKwotGrid()->RowCollection();
        // The order of the rows is part of the check: purpose first, identification second. With
        // the two swapped both casts below give null and the test stops there.
        ASSERT_EQ(rows.size(), 2u);
        auto* cel = dynamic_cast<TPodsumowanieCelZlozeniaFrame_2022*>(rows[0].Control);
        auto* dane = dynamic_cast<TPodsumowanieDaneIdentyfikacyjneFrame_2022*>(rows[1].Control);
        ASSERT_TRUE(cel && dane);
        // The page's frames: the two sections and the purpose rows (sections themselves).
        auto& frames = page->PodsumowanieFrames();
        // The purpose rows are listed among the page's frames beside the sections that hold them,
        // so one purpose row makes 3 frames: 2 sections and 1 row.
        EXPECT_EQ(frames.size(), 2 + cel->CelZlozeniaFrameList().size());
        EXPECT_NE(std::find(frames.begin(), frames.end(), dane), frames.end());
        EXPECT_EQ(rows[0].Value, cel->height());
        EXPECT_EQ(cel->y() + cel->height(), dane->y());
        // The hundreds of a control's number are the index of its frame, by integer division: 300
        // to 399 all belong to frame 3. A number that ran past its hundred would be counted to the
        // next frame and would break this rule.
        EXPECT_EQ(page->PodzialKwotGrid()->height(), cel->height() + dane->height());
        // The numbers of the Tab step come by section.
        EXPECT_EQ(ControlTag(cel->CelZlozeniaFrameList().at(0)->Zlozenie()) / 100,
                  cel->CelZlozeniaFrameList()[0]->FrameIndex());
        // The identification panel has to be numbered after the purpose rows, or Tab would reach
        // the names before the boxes that stand above them.
        EXPECT_GT(ControlTag(Panel(w, 1)->Imie), ControlTag(cel->CelZlozeniaFrameList()[0]->Korekta()));

        // Folding a section moves the next one up and shrinks the grid.
        const bool was = dane->Expanded();
        cel->ExpanderButtonClick();
        // A folded section is exactly its title bar. As the first row starts at the top of the
        // grid, the second section's y must then equal that height, and the grid's height the sum
        // of the two.
        EXPECT_EQ(cel->height(), cel->TopBar()->height());
        EXPECT_EQ(dane->y(), cel->height());
        EXPECT_EQ(page->PodzialKwotGrid()->height(), cel->height() + dane->height());
        EXPECT_EQ(dane->Expanded(), was);
    }
}

TEST_F(SummaryTest, PurposeRowsComeOnePerFormNamingBothBoxesInTheSettlementsOrderAndWrapWhenNarrow) {
    TMainForm* w = NewWindow();
    OpenNew(w);
    TPITFormul* pit37 = AddForm(w, TRyco_2022::PIT37);
    TPITFormul* nip7 = AddForm(w, TRyco_2022::NIP7);
    TPITFormul* pit38 = AddForm(w, TRyco_2022::PIT38);
    TPITFormul* pit11 = AddForm(w, TRyco_2022::PIT11_29);
    ASSERT_TRUE(pit37 && nip7 && pit38 && pit11);
    TRozliczenie* r = w->RozliczenieCore()->Rozliczenie();
    // The expected rows are taken from the settlement's own list and not from the order of the
    // AddForm calls. A form counts when it names both a submission box and a correction box; with
    // one of the two names empty it gets no row.
    std::vector<TPITFormul*> expected;
    for (TPITFormul* f : r->AllPITFormulList())
        if (!f->GetCelZlozeniaZlozenieAnalytic().isEmpty() && !f->GetCelZlozeniaKorektaAnalytic().isEmpty())
            expected.push_back(f);
    // Guards the rest of the test: with fewer rows the comparison of order and the wrapping
    // further down would have little to show.
    ASSERT_GE(expected.size(), 3u);
    ShowPodsumowanie(w);
    auto* cel = Section<TPodsumowanieCelZlozeniaFrame_2022>(w);
    ASSERT_TRUE(cel);
    EXPECT_TRUE(cel->Expanded());
    EXPECT_EQ(cel->ItemCaption()->Text(), QStringLiteral("Cel złożenia"));
    auto& rows = cel->CelZlozeniaFrameList();
    ASSERT_EQ(rows.size(), expected.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(expected[i]->GetCaption().toStdString());
        EXPECT_EQ(rows[i]->PITFormul(), expected[i]);
        EXPECT_EQ(rows[i]->Label1()->Text(), expected[i]->GetCaption() + QStringLiteral(": "));
        // NIP-7 has its own words for the two boxes, as it reports or updates identification data;
        // the other forms use the common pair.
        const bool isNip7 = expected[i] == nip7;
        EXPECT_EQ(rows[i]->Zlozenie()->text(),
                  isNip7 ? QStringLiteral("Zgłoszenie identyfikacyjne") : QStringLiteral("Złożenie"));
        EXPECT_EQ(rows[i]->Korekta()->text(),
                  isNip7 ? QStringLiteral("Zgłoszenie aktualizacyjne") : QStringLiteral("Korekta"));
        // The box is compared with the form's item by address, which shows that the row works on
        // the form's own item and not on a copy that merely has the same value.
        IDataTransferForm* form = expected[i]->DataTransferForm();
        EXPECT_EQ(rows[i]->Zlozenie()->DataTransferItem(),
                  form->FindItemByAnalytic(expected[i]->GetCelZlozeniaZlozenieAnalytic()).Get());
        EXPECT_TRUE(rows[i]->Korekta()->DataTransferItem());
    }

    // The rows of one line, then each on a line of its own once the section is narrow.
    const int oneLine = cel->height();
    EXPECT_EQ(rows.front()->y(), rows.back()->y());
    // The new layout may come after resize returns, so the test waits for the last row to drop
    // below the first. The result of the wait is ignored because the check after it reports the
    // failure with both values.
    Page(w)->resize(420, Page(w)->height());
    (void)QTest::qWaitFor([&] { return rows.back()->y() > rows.front()->y(); });
    EXPECT_GT(rows.back()->y(), rows.front()->y());
    EXPECT_GT(cel->height(), oneLine);
    // The height is built from the title bar, the top of the flow layout, the place of the last
    // row in it, that row's height and 5 pixels below. With 30, 10, 50, 25 and 5, for example, the
    // section is 120 high.
    EXPECT_EQ(cel->height(), cel->TopBar()->height() + cel->FlowLayout1()->y() + rows.back()->y() +
                                 rows.back()->height() + 5);
    EXPECT_EQ(cel->GridPanelLayoutCellItem()->Value, cel->height());

    // Folded, it keeps the title bar's height while its rows move.
    cel->SetExpanded(false);
    const int folded = cel->height();
    EXPECT_EQ(folded, cel->TopBar()->height());
    Page(w)->resize(1200, Page(w)->height());
    QTest::qWait(20);
    EXPECT_EQ(cel->height(), folded);

    // Ticking a row's box writes the form's box.
    cel->SetExpanded(true);
    TCheckBox* korekta = rows.front()->Korekta();
    ClickByPlace(korekta);
    EXPECT_TRUE(korekta->DataTransferItem()->GetAsBool());
}

TEST_F(SummaryTest, IdentificationPanelsFollowTheKindAndTheForms) {
    // Spouse stands for the second panel together with the dividing line, Copy for the area that
    // copies the address, WybierzUrzad for the office choice, and UrzadNieWymagany for the note
    // that no office is needed.
    struct Case {
        const char* Name;
        TDataTransfer_RodzajRozliczenia Kind;
        std::vector<std::pair<TRyco_2022, TKogoDanePIT>> Forms;
        bool Spouse, Copy, WybierzUrzad, UrzadNieWymagany;
    };
    // The cases differ by one step at a time. PIT/O brings the spouse's panel into a taxpayer's
    // own settlement but not the office choice, which needs the joint kind. The note about the
    // office shows for NIP-7 with PIT-16A and goes as soon as PIT-37 joins them.
    const std::vector<Case> cases = {
        {"taxpayer alone", rrPodatnika, {{TRyco_2022::PIT37, kogo_podatnika}}, false, false, false, false},
        {"taxpayer with PIT/O",
         rrPodatnika,
         {{TRyco_2022::PIT37, kogo_podatnika}, {TRyco_2022::PITO, kogo_podatnika}},
         true,
         true,
         false,
         false},
        {"joint", rrMalzonkowRazem, {{TRyco_2022::PIT37, kogo_podatnika}}, true, true, true, false},
        {"NIP-7 and PIT-16A",
         rrPodatnika,
         {{TRyco_2022::NIP7, kogo_podatnika}, {TRyco_2022::PIT16A, kogo_podatnika}},
         false,
         false,
         false,
         true},
        {"NIP-7, PIT-16A and PIT-37",
         rrPodatnika,
         {{TRyco_2022::NIP7, kogo_podatnika},
          {TRyco_2022::PIT16A, kogo_podatnika},
          {TRyco_2022::PIT37, kogo_podatnika}},
         false,
         false,
         false,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TMainForm* w = NewWindow();
        w->resize(1400, 900);
        OpenNew(w, c.Kind);
        TPITFormul* first = nullptr;
        for (const auto& [kind, kogo] : c.Forms) {
            // PIT/O is hung on the first form instead of being added by itself, so in a case's
            // list it has to come after the form that carries it.
            TPITFormul* f =
                kind == TRyco_2022::PITO && first ? AddAnnex(first, kind) : AddForm(w, kind, kogo);
            ASSERT_TRUE(f);
            if (!first) first = f;
        }
        ShowPodsumowanie(w);
        TPodsumowanieDaneIdentyfikacyjneFrame_2022* dane = Dane(w);
        ASSERT_TRUE(dane);
        TPodsumowanieDaneIdentyfikacyjneOsobaFrame_2022* p1 = Panel(w, 1);
        TPodsumowanieDaneIdentyfikacyjneOsobaFrame_2022* p2 = Panel(w, 2);
        EXPECT_EQ(p1->KogoLabel->Text(), QStringLiteral("Dane identyfikacyjne podatnika"));
        EXPECT_EQ(Shown(p2), c.Spouse);
        EXPECT_EQ(Shown(dane->Line()), c.Spouse);
        // The inner width is 20 plus one panel width for each panel shown. Were PanelWidth 400, a
        // taxpayer alone would take 420 and both spouses 820.
        EXPECT_EQ(dane->WidthInternal(),
                  20 + (c.Spouse ? 2 : 1) * TPodsumowanieDaneIdentyfikacyjneOsobaFrame_2022::PanelWidth);
        EXPECT_EQ(Shown(p1->KopiujAdresRectangle), c.Copy);
        EXPECT_EQ(Shown(p1->WybierzTenUrzad), c.WybierzUrzad);
        EXPECT_EQ(Shown(p1->Label2), c.UrzadNieWymagany);
        // The person-level switches of the spouse only, with the tax year in their text.
        EXPECT_FALSE(Shown(p1->MalzonekZmarl));
        EXPECT_FALSE(Shown(p1->BrakWspolnosciMajatkowej));
        if (c.Spouse) {
            EXPECT_EQ(p2->KogoLabel->Text(), QStringLiteral("Dane identyfikacyjne małżonka"));
            EXPECT_TRUE(Shown(p2->MalzonekZmarl));
            EXPECT_TRUE(Shown(p2->BrakWspolnosciMajatkowej));
            EXPECT_TRUE(p2->MalzonekZmarl->text().contains(QStringLiteral("2022 r.")))
                << p2->MalzonekZmarl->text().toStdString();
            // The text is made from a pattern with a place for the year, so a leftover placeholder
            // would mean that the year was never put in.
            EXPECT_FALSE(p2->MalzonekZmarl->text().contains(QStringLiteral("<rok>")));
            EXPECT_EQ(Shown(p2->WybierzTenUrzad), c.WybierzUrzad);
            // The spouse's numbers keep a distance of more than 40 from the taxpayer's: if the
            // first panel's name box had 210, the second's would need at least 251.
            EXPECT_GT(ControlTag(p2->Imie), ControlTag(p1->Imie) + 40);
        }
        // A new settlement: both panels empty, so the section opens.
        EXPECT_TRUE(dane->Expanded());
        // The exact sum holds in unscaled pixels, so it is checked at scale 1.0 alone. The taller
        // panel sets the height, and a hidden spouse's panel counts as 0.
        if (dane->ContentScale() == 1.0) {
            EXPECT_EQ(dane->height(),
                      dane->TopBar()->height() + 10 + std::max(p1->height(), c.Spouse ? p2->height() : 0));
        }
        p1->Nazwisko->SetText(QStringLiteral("Kowalski"));
        // The surname is read back from the settlement's person and not from the edit, so the
        // check proves that the value was really written through the box.
        p1->Nazwisko->Post(true, true);
        EXPECT_EQ(Podatnik(w, kogo_podatnika)->GetNazwisko()->GetAsString(), QStringLiteral("Kowalski"));
    }
}

TEST_F(SummaryTest, WhoNeedsAnAddressAndTheMessagesOfAnAddressNobodyNeeds) {
    struct Case {
        const char* Name;
        TDataTransfer_RodzajRozliczenia Kind;
        std::vector<std::pair<TRyco_2022, TKogoDanePIT>> Forms;
        bool TaxpayerNeeds, SpouseNeeds;
    };
    // A joint settlement needs the spouse's address even though the spouse has no form, while a
    // PIT-16A by itself needs nobody's. In the third case the same form leaves the spouse without
    // the need while the taxpayer's PIT-37 keeps it.
    const std::vector<Case> cases = {
        {"spouse with a PIT-38",
         rrMalzonkowOsobno,
         {{TRyco_2022::PIT37, kogo_podatnika}, {TRyco_2022::PIT38, kogo_malzonka}},
         true,
         true},
        {"joint PIT-37, spouse without own form",
         rrMalzonkowRazem,
         {{TRyco_2022::PIT37, kogo_podatnika}},
         true,
         true},
        {"spouse with only a PIT-16A",
         rrMalzonkowOsobno,
         {{TRyco_2022::PIT37, kogo_podatnika}, {TRyco_2022::PIT16A, kogo_malzonka}},
         true,
         false},
        {"only a PIT-16A", rrPodatnika, {{TRyco_2022::PIT16A, kogo_podatnika}}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TMainForm* w = NewWindowWithForms(c.Kind, c.Forms);
        ASSERT_TRUE(w);
        TRozliczenie* r = w->RozliczenieCore()->Rozliczenie();
        // The rule is asked on the settlement before the page is built, then the panels are held
        // to the same expectation. A failure thus tells whether the rule or its display is at
        // fault.
        EXPECT_EQ(TPodsumowanieDaneIdentyfikacyjneFrame_2022::AdresWymagany(r, kogo_podatnika),
                  c.TaxpayerNeeds);
        EXPECT_EQ(TPodsumowanieDaneIdentyfikacyjneFrame_2022::AdresWymagany(r, kogo_malzonka), c.SpouseNeeds);
        ShowPodsumowanie(w);
        ASSERT_TRUE(Dane(w));
        for (auto [which, needs] : {std::pair{1, c.TaxpayerNeeds}, std::pair{2, c.SpouseNeeds}}) {
            TPodsumowanieDaneIdentyfikacyjneOsobaFrame_2022* p = Panel(w, which);
            EXPECT_EQ(p->AdresNieWymaganyVisible(), !needs) << which;
            // The note and the messages are opposites: where the address is not needed the note
            // shows and every address box keeps its messages switched off.
            for (TEdit* e : p->AdresEdits())
                EXPECT_EQ(e->DataTransferMessagesEnabled(), needs) << which;
        }
    }
}

TEST_F(SummaryTest, CopyingTheSpousesAddressWritesEveryBoxWithOneCalculationAfterTheLast) {
    TMainForm* w = NewWindow();
    OpenNew(w, rrMalzonkowRazem);
    ASSERT_TRUE(AddForm(w, TRyco_2022::PIT37));
    TIntfPtr<IPodatnik> spouse = Podatnik(w, kogo_malzonka);
    spouse->GetMiescowosc()->SetAsString(QStringLiteral("Kraków"));
    spouse->GetUlica()->SetAsString(QStringLiteral("Długa"));
    spouse->GetKodPocztowy()->SetAsString(QStringLiteral("30-001"));
    // The address is written straight into the spouse's data, so the settlement is calculated
    // here, before the counter below is attached; this calculation and the opening of the page are
    // not counted.
    w->RozliczenieCore()->Rozliczenie()->Calculate();
    ShowPodsumowanie(w);
    TPodsumowanieDaneIdentyfikacyjneOsobaFrame_2022* p1 = Panel(w, 1);
    ASSERT_TRUE(p1 && Shown(p1->KopiujAdresRectangle));
    TRozliczenie* r = w->RozliczenieCore()->Rozliczenie();
    // Each calculation after a summary post refreshes the window's controls once; the last box is posted by
    // then.
    int calculations = 0;
    bool lastWritten = false;
    // The town is read inside the handler, at the moment of the refresh. Reading it after the copy
    // would not tell whether the calculation ran before or after the boxes were written.
    w->RozliczenieCore()->OnAfterUpdateControls().Add(
        [&](void*) {
            ++calculations;
            lastWritten =
                Podatnik(w, kogo_podatnika)->GetMiescowosc()->GetAsString() == QStringLiteral("Kraków");
        },
        &calculations);
    p1->KopiujAdres();
    // The handler holds references to two local variables, so it has to be removed before the test
    // ends, by the same key it was added with. A later refresh would otherwise write to variables
    // that no longer exist.
    w->RozliczenieCore()->OnAfterUpdateControls().Remove(&calculations);
    EXPECT_EQ(calculations, 1);
    EXPECT_TRUE(lastWritten);
    (void)r;
    TIntfPtr<IPodatnik> taxpayer = Podatnik(w, kogo_podatnika);
    EXPECT_EQ(taxpayer->GetMiescowosc()->GetAsString(), QStringLiteral("Kraków"));
    EXPECT_EQ(taxpayer->GetUlica()->GetAsString(), QStringLiteral("Długa"));
    EXPECT_EQ(taxpayer->GetKodPocztowy()->GetAsString(), QStringLiteral("30-001"));
}

TEST_F(SummaryTest, ASectionWithFilledPanelsOpensFoldedAndTheIdentificationNumberIsDrawnInCells) {
    TMainForm* w = NewWindow();
    OpenNew(w);
    ASSERT_TRUE(AddForm(w, TRyco_2022::PIT37));
    TIntfPtr<IPodatnik> p = Podatnik(w, kogo_podatnika);
    // The data must be there before the page is opened, because the section decides between open
    // and folded when it is made.
    p->GetImie()->SetAsString(QStringLiteral("Jan"));
    p->GetNrIdent()->SetAsString(QStringLiteral("44051401359"));
    w->RozliczenieCore()->Rozliczenie()->Calculate();
    ShowPodsumowanie(w);
    TPodsumowanieDaneIdentyfikacyjneFrame_2022* dane = Dane(w);
    ASSERT_TRUE(dane);
    // The hidden spouse panel counts as empty; the taxpayer's is not.
    EXPECT_TRUE(Panel(w, 2)->IsEmpty());
    EXPECT_FALSE(Panel(w, 1)->IsEmpty());
    // Filled panels fold the section unless there is an error in them to show. Comparing the two
    // states keeps the test right whichever findings the sample data brings.
    EXPECT_EQ(dane->Expanded(), dane->HasErrors());
    // The section may be folded at this point, so it is opened and given time for its layout
    // before the edit's picture and width are used.
    dane->SetExpanded(true);
    QTest::qWait(10);

    // Out of focus the digits are spread over the whole edit, one a cell.
    TEdit* nr = Panel(w, 1)->NipPesel;
    EXPECT_EQ(nr->DrawText(), QStringLiteral("44051401359"));
    // The first ink must lie in the first cell and the last ink in the last one. For an edit 220
    // wide with 11 cells a cell is 20, so ink has to start left of 20 and end right of 200; text
    // written normally from the left would fail the second check.
    const auto spread = [&](int Cells) {
        const std::vector<int> ink = InkColumns(nr);
        ASSERT_FALSE(ink.empty());
        const double cell = double(nr->width()) / Cells;
        EXPECT_LT(ink.front(), cell) << Cells;
        EXPECT_GT(ink.back(), nr->width() - cell) << Cells;
    };
    spread(11);
    // The number of cells follows the digits: ten of them get wider cells than eleven. The value
    // goes to the settlement behind the control's back, so the controls are updated before the
    // drawn text is read.
    p->GetNrIdent()->SetAsString(QStringLiteral("1234563218"));
    UpdatePodsumowanieControls(w);
    EXPECT_EQ(nr->DrawText(), QStringLiteral("1234563218"));
    spread(10);
    // In focus the edit holds the text itself.
    FocusWidget(nr);
    EXPECT_EQ(nr->text(), QStringLiteral("1234563218"));
}

TEST_F(SummaryTest, TabStepsByTheControlsNumbersAndWrapsBothWays) {
    TMainForm* w = NewWindow();
    OpenNew(w, rrMalzonkowRazem);
    ASSERT_TRUE(AddForm(w, TRyco_2022::PIT37));
    ShowPodsumowanie(w);
    TPodsumowanieDaneIdentyfikacyjneOsobaFrame_2022* p1 = Panel(w, 1);
    TPodsumowanieDaneIdentyfikacyjneOsobaFrame_2022* p2 = Panel(w, 2);
    ASSERT_TRUE(p1 && p2);
    // The candidates of the list, by number.
    std::vector<QWidget*> candidates;
    // The list holds guarded pointers, which turn null when their control is destroyed. Disabled,
    // hidden and unfocusable controls are dropped too, as Tab has to pass over them.
    for (const QPointer<QWidget>& c : w->PodsumowanieTabControlList())
        if (c && c->isEnabled() && c->isVisibleTo(w->PodsumowaniePage()) && c->focusPolicy() != Qt::NoFocus)
            candidates.push_back(c);
    ASSERT_GT(candidates.size(), 10u);
    // Controls may share a number, which is why most steps below compare numbers instead of
    // widgets.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](QWidget* a, QWidget* b) { return ControlTag(a) < ControlTag(b); });

    FocusWidget(p1->Nazwisko);
    const int tag = ControlTag(p1->Nazwisko);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QWidget* next = QApplication::focusWidget();
    ASSERT_TRUE(next);
    EXPECT_GT(ControlTag(next), tag);
    // The candidates are sorted, so the first greater number is the nearest one: from 210 with 211
    // and 214 following, Tab must land on 211.
    for (QWidget* c : candidates)
        if (ControlTag(c) > tag) {
            EXPECT_EQ(ControlTag(next), ControlTag(c));
            break;
        }
    QTest::keyClick(next, Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), p1->Nazwisko);

    // From the greatest number forward to the smallest, and back.
    FocusWidget(candidates.back());
    QTest::keyClick(candidates.back(), Qt::Key_Tab);
    EXPECT_EQ(ControlTag(QApplication::focusWidget()), ControlTag(candidates.front()));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_EQ(ControlTag(QApplication::focusWidget()), ControlTag(candidates.back()));
}

TEST_F(SummaryTest, AChangedSettlementRebuildsTheSectionsOnItsBoxes) {
    TMainForm* w = NewWindow();
    OpenNew(w);
    ASSERT_TRUE(AddForm(w, TRyco_2022::PIT37));
    ShowPodsumowanie(w);
    ASSERT_TRUE(Dane(w));
    EXPECT_FALSE(Shown(Panel(w, 2)));
    // The same settlement is read again from its own text, so every value stays equal and just the
    // objects are new.
    const QString xml = w->RozliczenieCore()->Rozliczenie()->XML();

    // A settlement read anew while the summary shows: the sections are those of the new settlement.
    w->AssignRozliczenie(xml);
    TPodsumowanieDaneIdentyfikacyjneOsobaFrame_2022* p1 = Panel(w, 1);
    ASSERT_TRUE(p1);
    // Compared by address, since a box still tied to the old settlement would show the same text.
    // The surname written next must then arrive in the new settlement.
    EXPECT_EQ(p1->Nazwisko->DataTransferItem(), Podatnik(w, kogo_podatnika)->GetNazwisko().Get());
    p1->Nazwisko->SetText(QStringLiteral("Zieliński"));
    p1->Nazwisko->Post(true, true);
    EXPECT_EQ(Podatnik(w, kogo_podatnika)->GetNazwisko()->GetAsString(), QStringLiteral("Zieliński"));

    // Another settlement put in by the controller: the sections go with the old one, and the next
    // rebuild makes them on the new one (a joint settlement: the spouse's panel comes).
    w->ClearFormulTab();
    w->FormulTreeClear();
    OpenNew(w, rrMalzonkowRazem);
    EXPECT_FALSE(Dane(w));
    // The form is added before the rebuild because a settlement without forms has no sections to
    // make.
    ASSERT_TRUE(AddForm(w, TRyco_2022::PIT37));
    w->UpdatePodsumowaniePodzialKwotFrame();
    ASSERT_TRUE(Dane(w));
    EXPECT_TRUE(Shown(Panel(w, 2)));
    EXPECT_EQ(Panel(w, 2)->Nazwisko->DataTransferItem(), Podatnik(w, kogo_malzonka)->GetNazwisko().Get());

    // Back on the forms the page goes.
    w->ShowFormsPage();
    EXPECT_FALSE(w->PodsumowanieFrame());
}

TEST_F(SummaryTest, RoundAJointSettlementsSummaryTakesASurnameAndMovesOnByNumber) {
    TMainForm* w = NewWindow();
    w->resize(1280, 900);
    OpenNew(w, rrMalzonkowRazem);
    TPITFormul* pit37 = AddForm(w, TRyco_2022::PIT37);
    ASSERT_TRUE(pit37);
    ASSERT_TRUE(AddAnnex(pit37, TRyco_2022::PITO));
    for (TKogoDanePIT kogo : {kogo_podatnika, kogo_podatnika, kogo_malzonka, kogo_malzonka})
        ASSERT_TRUE(AddForm(w, TRyco_2022::PIT11_29, kogo));
    // Through the tab strip, as a click on "Podsumowanie" goes.
    ShowPodsumowanie(w);
    TPodsumowanieFrame_2022* page = Page(w);
    ASSERT_TRUE(page);
    ASSERT_TRUE(page->KalkulatorHPNButton());
    auto* cel = Section<TPodsumowanieCelZlozeniaFrame_2022>(w);
    TPodsumowanieDaneIdentyfikacyjneFrame_2022* dane = Dane(w);
    ASSERT_TRUE(cel && dane);
    EXPECT_TRUE(Shown(Panel(w, 1)) && Shown(Panel(w, 2)));
    // The controls are usable once the page is up.
    EXPECT_FALSE(w->RozliczenieCore()->PodsumowanieControlsLock());
    EXPECT_FALSE(Panel(w, 1)->Nazwisko->isReadOnly());
    Grab(page, QStringLiteral("page-expanded"));

    TEdit* nazwisko = Panel(w, 1)->Nazwisko;
    ClickByPlace(nazwisko);
    EXPECT_EQ(QApplication::focusWidget(), nazwisko);
    // No Post is called here: leaving the edit with Tab has to write the surname to the settlement
    // by itself, as it does for a person typing.
    QTest::keyClicks(nazwisko, QStringLiteral("Nowak"));
    QTest::keyClick(nazwisko, Qt::Key_Tab);
    EXPECT_EQ(Podatnik(w, kogo_podatnika)->GetNazwisko()->GetAsString(), QStringLiteral("Nowak"));
    QWidget* next = QApplication::focusWidget();
    ASSERT_TRUE(next && next != nazwisko);
    EXPECT_EQ(ControlTag(next), ControlTag(Panel(w, 1)->NipPesel));

    // A box with a finding shows its callout on hover: an identification number that cannot be.
    TEdit* nr = Panel(w, 1)->NipPesel;
    // The edit already has the focus from the Tab before. Five digits are too few for an
    // identification number, and the finding comes once Tab has posted them; without a finding
    // there would be no message to open.
    QTest::keyClicks(nr, QStringLiteral("12345"));
    QTest::keyClick(nr, Qt::Key_Tab);
    ASSERT_GT(nr->DataTransferItem()->ErrorCount(), 0);
    const QPoint centre = nr->mapTo(nr->window(), nr->rect().center());
    // The hover is sent as an event with the local, window and global positions of the box's
    // centre, so it does not depend on where the real pointer is.
    QEnterEvent enter(QPointF(nr->rect().center()), QPointF(centre),
                      QPointF(nr->mapToGlobal(nr->rect().center())));
    QApplication::sendEvent(nr, &enter);
    ASSERT_SOON(nr->MessageCalloutPanel() && nr->MessageCalloutPanel()->isVisible());
    QTest::qWait(300);
    Grab(page, QStringLiteral("page-callout"));

    // A scroll moves the open callout with its box.
    const QPoint at = nr->MessageCalloutPanel()->pos();
    // The page is made low so that its content is taller than the view and the bar has a way to
    // go.
    page->resize(page->width(), 300);
    QTest::qWait(10);
    page->ScrollBoxPodzialKwot()->VScrollBar()->setValue(page->ScrollBoxPodzialKwot()->VScrollBar()->value() +
                                                         40);
    QTest::qWait(10);
    // The bar keeps its value within its range, so it stays at 0 when nothing can be scrolled. The
    // callout's move is checked when a scroll took place and the callout is still there.
    if (page->ScrollBoxPodzialKwot()->VScrollBar()->value() > 0 && nr->MessageCalloutPanel()) {
        EXPECT_NE(nr->MessageCalloutPanel()->pos(), at);
    }

    // A click on the page's background takes the focus away, posting what the edit held.
    Panel(w, 1)->Imie->setFocus();
    QTest::qWait(5);
    QTest::keyClicks(Panel(w, 1)->Imie, QStringLiteral("Anna"));
    // The click lands 3 pixels from the right edge and 3 from the top of the view, on the
    // background beside the sections.
    ClickByPlace(page->ScrollBoxPodzialKwot()->viewport(),
                 QPoint(page->ScrollBoxPodzialKwot()->viewport()->width() - 3, 3));
    EXPECT_EQ(Podatnik(w, kogo_podatnika)->GetImie()->GetAsString(), QStringLiteral("Anna"));

    cel->SetExpanded(false);
    dane->SetExpanded(false);
    Grab(page, QStringLiteral("page-collapsed"));
    EXPECT_EQ(page->PodzialKwotGrid()->height(), 2 * cel->TopBar()->height());
}

struct SummaryKindChange : SummaryTest {
    static void SetUpTestSuite() {
        // Static members are hidden and not overridden, so the base's setup has to be called by
        // name. The converter is registered for the whole suite, since the change of kind in its
        // test goes through it, and the factory is cleared again at the end.
        SummaryTest::SetUpTestSuite();
        RejestrujKonwerterZestawu();
    }
    static void TearDownTestSuite() { SetKonwerterZestawuFactory(nullptr); }
};

// A joint settlement made by a kind change names one office for its return, the taxpayer's: the spouse's own
// office is not asked for (no finding, no empty box in error on the summary), from one taxpayer and from
// spouses separately alike; what was typed of each person goes over.
TEST_F(SummaryKindChange, AJointSettlementMadeByAKindChangeAsksOnlyForTheTaxpayersOffice) {
    for (const TDataTransfer_RodzajRozliczenia from : {rrPodatnika, rrMalzonkowOsobno}) {
        SCOPED_TRACE(int(from));
        TMainForm* w = NewWindow();
        w->resize(1400, 900);
        TRozliczenie* r = OpenNew(w, from);
        check_test_helpers::FillReturn(AddForm(w, TRyco_2022::PIT37), QStringLiteral("5260250274"),
                                       QStringLiteral("Kowalski"));
        if (from == rrMalzonkowOsobno)
            check_test_helpers::FillReturn(AddForm(w, TRyco_2022::PIT37, kogo_malzonka),
                                           QStringLiteral("02070803628"), QStringLiteral("Nowak"));
        r->Calculate();
        w->FormulTreeUpdate();
        ASSERT_TRUE(w->MenuBarClickByItemID(w->MenuItem(QStringLiteral("miRazem"))->ID()));
        // The conversion may end after the click has returned, so the kind is polled for up to
        // 5000 ms. The checks below go on with the same settlement pointer, which holds the
        // converted data by then.
        ASSERT_TRUE(QTest::qWaitFor([&] { return int(r->RodzajRozliczenia()) == 3; }, 5000));
        // Full checking is switched on before the calculation that makes the findings; otherwise
        // an empty list at the spouse's office could just mean that nobody had looked.
        r->CustomDataTransferSet()->SetCheckAllErrors(true);
        r->Calculate();
        ShowPodsumowanie(w);
        TPodsumowanieDaneIdentyfikacyjneOsobaFrame_2022* p1 = Panel(w, 1);
        TPodsumowanieDaneIdentyfikacyjneOsobaFrame_2022* p2 = Panel(w, 2);
        ASSERT_TRUE(p1 && p2 && Shown(p2));
        EXPECT_EQ(p1->Urzad->Text(), QStringLiteral("0271"));
        EXPECT_TRUE(p1->WybierzTenUrzad->isChecked());
        EXPECT_FALSE(p2->WybierzTenUrzad->isChecked());
        IDataTransferItem* office = p2->Urzad->DataTransferItem();
        ASSERT_TRUE(office);
        // Each finding becomes a failure with its own text, so the report says which rule still
        // asks for the office instead of giving a bare count.
        for (int i = 0; i < office->ErrorCount(); ++i)
            ADD_FAILURE() << office->GetError(i)->GetText().toStdString();
        EXPECT_EQ(p1->Nazwisko->Text(), QStringLiteral("Kowalski"));
        // Coming from one taxpayer there is no spouse's return to carry over, so the spouse's
        // surname and office are compared only when both had filled in their own.
        if (from == rrMalzonkowOsobno) {
            EXPECT_EQ(p2->Nazwisko->Text(), QStringLiteral("Nowak"));
            EXPECT_EQ(p2->Urzad->Text(), QStringLiteral("0271"));
        }
        auto* joint = r->FormulByClassFirst<uRozliczenie::TPIT37>(0);
        ASSERT_TRUE(joint);
        // The office has to reach the joint return itself, in the item found by 9, and not just
        // the summary's panel.
        EXPECT_EQ(GetItemValueText(joint->DataTransferForm()->FindItem(9).Get()), QStringLiteral("0271"));
        Grab(w, QStringLiteral("kind_change_to_joint_%1").arg(int(from)));
        // The window goes at the end of each round, so the second change of kind starts without
        // the first one's window.
        delete w;
    }
}

// The office chooser opened from the summary's office box is titled with the number of the return's office
// box, as the form page's is.
TEST_F(SummaryTest, TheOfficeChooserOfTheSummaryNamesItsBoxNumber) {
    TMainForm* w = NewWindow();
    OpenNew(w);
    TPITFormul* pit37 = AddForm(w, TRyco_2022::PIT37);
    ASSERT_TRUE(pit37);
    ShowPodsumowanie(w);
    TPodsumowanieDaneIdentyfikacyjneOsobaFrame_2022* p1 = Panel(w, 1);
    ASSERT_TRUE(p1 && p1->Urzad);
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(p1->Urzad, &enter);
    ASSERT_SOON(p1->Urzad->TooltipCalloutPanel() && p1->Urzad->TooltipCalloutPanel()->ListButton());
    QString title;
    // The handler is set before the click because the chooser is modal and would hold the test
    // until somebody closed it. It notes the title first and then closes the window.
    kit::OnNextModal([&](QWidget* M) {
        title = M->windowTitle();
        M->close();
    });
    ClickByPlace(p1->Urzad->TooltipCalloutPanel()->ListButton()->Button());
    ASSERT_SOON(!title.isEmpty());
    // A title such as "Lista wyboru dla pola 9." or one ending in "12a" passes; one without a
    // number, or with text after it, does not.
    const QRegularExpression numbered(QStringLiteral("^Lista wyboru dla pola \\d+[a-z]?\\.?$"));
    EXPECT_TRUE(numbered.match(title).hasMatch()) << title.toStdString();
    w->RozliczenieCore()->Rozliczenie()->ResetModified();
}

// The summary opens with its messages as high as their lines: the summary's own page takes the rest, with no
// empty message area between them.
TEST_F(SummaryTest, TheSummarysMessagesAreAsHighAsTheirLines) {
    TMainForm* w = NewWindow();
    w->resize(1000, 900);
    OpenNew(w);
    ASSERT_TRUE(AddForm(w, TRyco_2022::PIT37));
    w->FormulTreeUpdate();
    QTest::mouseClick(w->TabItem(2), Qt::LeftButton);
    ASSERT_TRUE(w->PodsumowanieVisible());
    uFormulComponents::TMessagesPanel* p = w->MessagesPanel();
    // More than three messages are needed for the comparison of heights to mean something: a
    // nearly empty panel would pass the upper limit by its minimum size.
    ASSERT_SOON(p->isVisible() && p->MessageCount() > 3);
    // Pending layout work is done and the window painted once, with the picture thrown away, so
    // that the heights read below are settled.
    QApplication::processEvents();
    (void)w->grab();
    ASSERT_TRUE(Page(w));
    // The limit is the lines, the frame on both sides and 30 pixels to spare: lines of 120 with a
    // frame of 1 allow at most 152.
    EXPECT_LE(p->height(), p->LinesHeight() + 2 * p->frameWidth() + 30)
        << p->height() << " for lines of " << p->LinesHeight();
    // The lower limit is the lines' height or a third of the window, whichever is less. In a
    // window 900 high, lines of 120 ask for at least 120, and lines of 500 for 300, as a long list
    // may be scrolled.
    EXPECT_GE(p->height(), std::min(p->LinesHeight(), w->height() / 3)) << "the lines shown";
    // The page under the messages takes the room they leave.
    EXPECT_GT(Page(w)->height(), w->height() / 2) << Page(w)->height();
    Grab(w, QStringLiteral("summary-messages"));
    w->RozliczenieCore()->Rozliczenie()->ResetModified();
}

} // namespace test_summary_page
