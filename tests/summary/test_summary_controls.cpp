// The summary's edit, memo and check box on a real settlement: typing and posting, the sumator prefix,
// the identification number, the lock, the reload, the focus search; and their two callouts.
#include "summary_fixture.h"

#include "app/rozliczenie_core.h"
#include "base/format_settings.h"
#include "summary/summary_callouts.h"
#include "summary/summary_controls.h"
#include "summary/summary_section_base.h"
#include "transfer/data_transfer_item.h"
#include "ui/controls/color_utils.h"
#include "ui/controls/focus_next_control.h"
#include "ui/formview/control_interface.h"
#include "ui/formview/formul_rectangle.h"
#include "ui/formview/messages_panel.h"

#include <QLayout>
#include <QSignalSpy>
#include <QVariantAnimation>

namespace test_summary_controls {

using namespace uPodsumowanieBaseFrame_2022;
using uMainForm::TMainForm;

// The two amount tests pass this to FindItem, so typing, findings and the sumator are all checked
// on the same amount box of the PIT11 form.
constexpr char PrzychodSP[] = "PIT11_SPKraj.PIT11_PrzychodSPKraj.Kwota";

// A host on the shown summary tab, where summary controls of the window can take the focus.
QWidget* Host(TMainForm* W) {
    // The page's own sections go, so that only the test's controls are bound.
    if (TPodsumowanieFrame* page = W->PodsumowanieFrame()) page->FreeFrames();
    // The page is the host's parent, so Qt deletes the host and the controls on it together with
    // the page; the tests never delete it themselves. The layout gives the host its place, so it
    // has to be added before controls on it are clicked by position.
    auto* host = new QWidget(W->PodsumowaniePage());
    host->setObjectName(QStringLiteral("TestHost"));
    host->setMinimumSize(700, 300);
    W->PodsumowaniePage()->layout()->addWidget(host);
    host->show();
    return host;
}

// The edit belongs to Host. Its fixed 200 x 30 size is what the callout tests calculate with:
// centre at 100, lower edge 30 below Y. A child added to a parent that is already on screen stays
// hidden until shown, hence the explicit show().
TEdit* EditAt(QWidget* Host, int X, int Y) {
    auto* e = new TEdit(Host);
    e->setGeometry(X, Y, 200, 30);
    e->show();
    return e;
}

// Returns 0 both when the control's style has no such resource and when the resource is not a
// shape, because dynamic_cast passes a null pointer on. Callers compare the result with a real
// field colour.
TAlphaColor ContentColor(TPodsumowanieTextControl* C) {
    auto* r = dynamic_cast<uiplatform::TShape*>(C->FindStyleResource(QStringLiteral("content1")));
    return r ? r->Fill()->Color() : 0;
}

// Types the text into the focused edit and leaves it.
void TypeAndLeave(QWidget* Edit, const QString& Text) {
    // The focus has to be gained first: clearFocus() on a widget without the focus does nothing,
    // so no post would follow the typing. Keys go in at the cursor, so text already in the box
    // stays unless it is selected beforehand.
    FocusWidget(Edit);
    QTest::keyClicks(Edit, Text);
    Edit->clearFocus();
    QTest::qWait(5);
}

// A text box of its own with the given findings (weights as numbers, so that one outside the four fits).
class TMessagesItem : public TDataTransferStringWithoutPF {
public:
    // The two overrides below answer from this list, so a test decides the findings itself instead
    // of provoking them with a bad value. Order of insertion is the index order.
    std::vector<TIntfPtr<IDataTransferError>> Errors;
    int ErrorCount() override { return int(Errors.size()); }
    TIntfPtr<IDataTransferError> GetError(int Index) override {
        // The negative index is ruled out before the cast to size_t, where -1 would turn into a
        // huge position. An index out of range gives an empty pointer.
        return Index >= 0 && Index < ErrorCount() ? Errors[size_t(Index)] : TIntfPtr<IDataTransferError>();
    }
};

// Builds the item behind an interface pointer and fills it through the concrete one, since Errors
// is not part of the interface. The counted pointer takes hold of the item before the loop starts.
// An empty list is valid and gives an item with ErrorCount() 0, which the tool callout test uses.
TIntfPtr<IDataTransferItem> ItemWithMessages(std::initializer_list<std::pair<QString, int>> Messages) {
    auto* raw = new TMessagesItem;
    TIntfPtr<IDataTransferItem> item(static_cast<IDataTransferItem*>(raw));
    for (const auto& [text, weight] : Messages) {
        auto* e = new TDataTransferError;
        e->SetError(text, TDataTransferErrorWeight(weight));
        raw->Errors.emplace_back(static_cast<IDataTransferError*>(e));
    }
    return item;
}

TEST_F(SummaryTest, AmountEditPostsTheFixedPolishAmountAndABadTextColoursItByItsFinding) {
    TMainForm* w = NewWindow();
    OpenNew(w);
    TPITFormul* pit11 = AddForm(w, TRyco_2022::PIT11_29);
    ASSERT_TRUE(pit11);
    ShowPodsumowanie(w);
    IDataTransferItem* item = FindItem(pit11, QLatin1String(PrzychodSP));
    ASSERT_TRUE(item);
    TEdit* e = EditAt(Host(w), 10, 100);
    e->SetDataTransferItem(item);
    // alignment() also carries the vertical flag, so it is masked before the comparison.
    EXPECT_EQ(e->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    const int undoBefore = w->RozliczenieCore()->Rozliczenie()->UndoRedoIndex();

    TRozliczenieCore* core = w->RozliczenieCore();
    // The box's colour: that of its most severe finding, white without one.
    const auto expected = [&] {
        // Evaluated anew at each call, so it follows the findings the item has after the latest
        // post. A colour of 0 means that the severity has none, and the normal field colour takes
        // its place.
        const TAlphaColor c = GetMessageTypeBackgroundFieldColor(core->GetHighestErrorItem(item));
        return c ? c : FieldColorNormal;
    };
    // The raw currency value counts ten-thousandths: 1234.5 x 10000 = 12345000. The box is then
    // rewritten without the thousands space and with two decimals, as 1234,50.
    TypeAndLeave(e, QStringLiteral("1 234,5"));
    EXPECT_EQ(item->GetAsCurr(), Currency::FromRaw(12345000));
    EXPECT_EQ(e->Text(), QStringLiteral("1234,50"));
    EXPECT_EQ(ContentColor(e), expected());
    // The post is a step undo goes back from.
    EXPECT_EQ(w->RozliczenieCore()->Rozliczenie()->UndoRedoIndex(), undoBefore + 1);

    // The earlier 1234,50 is selected so that the letters replace it instead of being added to it.
    e->selectAll();
    TypeAndLeave(e, QStringLiteral("abc"));
    ASSERT_GT(item->ErrorCount(), 0);
    EXPECT_EQ(item->GetAsCurr(), Currency());
    // expected() falls back to the normal colour when the finding has none, so the next comparison
    // could pass on an uncoloured box. This check rules that out.
    EXPECT_NE(GetMessageTypeBackgroundFieldColor(core->GetHighestErrorItem(item)), 0u);
    EXPECT_EQ(ContentColor(e), expected());
    // Without messages enabled the box's own colour comes back.
    e->SetDataTransferMessagesEnabled(false);
    EXPECT_EQ(ContentColor(e), FieldColorNormal);
}

TEST_F(SummaryTest, EmptyAmountDropsTheSumatorAndABoxWithASumatorShowsItsPrefixReadOnly) {
    TMainForm* w = NewWindow();
    OpenNew(w);
    TPITFormul* pit11 = AddForm(w, TRyco_2022::PIT11_29);
    ShowPodsumowanie(w);
    IDataTransferItem* item = FindItem(pit11, QLatin1String(PrzychodSP));
    ASSERT_TRUE(item);
    TIntfPtr<IDataTransferSumator> rows = item->GetSumator();
    ASSERT_TRUE(rows);
    // Both rows have to be stored and the settlement calculated before the edit is bound, so that
    // the item already carries the sum 100 + 20 = 120 when the edit first loads it.
    rows->Add(QStringLiteral("pensja"), QStringLiteral("100"), false);
    rows->Add(QStringLiteral("premia"), QStringLiteral("20"), false);
    rows->Store();
    w->RozliczenieCore()->Rozliczenie()->Calculate();
    TEdit* e = EditAt(Host(w), 10, 100);
    e->SetDataTransferItem(item);
    // text() is what the line edit displays, prefix included, while Text() gives the bare amount.
    // Code that needs the value has to use the latter.
    EXPECT_EQ(e->text(), QStringLiteral("SUMA=120,00"));
    EXPECT_EQ(e->Text(), QStringLiteral("120,00"));
    EXPECT_TRUE(e->isReadOnly());

    // The box is read-only here, so typing cannot empty it; the text is set and posted by call.
    // Dropping the sumator also makes the box writable again and removes the prefix.
    e->SetText(QString());
    e->Post(true, false);
    EXPECT_TRUE(item->GetSumatorObliczeniowki().trimmed().isEmpty());
    EXPECT_TRUE(item->GetIsEmpty());
    EXPECT_FALSE(e->isReadOnly());
    EXPECT_EQ(e->text(), QString());
}

TEST_F(SummaryTest, AnUnchangedTextPostsNothingUnlessForcedAndAnIdentificationNumberLosesItsHyphens) {
    TMainForm* w = NewWindow();
    OpenNew(w);
    AddForm(w, TRyco_2022::PIT37);
    ShowPodsumowanie(w);
    TIntfPtr<IPodatnik> p = Podatnik(w, kogo_podatnika);
    ASSERT_TRUE(p);
    TIntfPtr<IDataTransferString> nazwisko = p->GetNazwisko();
    QWidget* host = Host(w);
    TEdit* e = EditAt(host, 10, 10);
    e->SetDataTransferItem(nazwisko.Get());
    TypeAndLeave(e, QStringLiteral("Kowalska"));
    EXPECT_EQ(nazwisko->GetAsString(), QStringLiteral("Kowalska"));

    // Changed behind the edit: leaving it unchanged writes nothing, a forced post writes its text.
    nazwisko->SetAsString(QStringLiteral("Nowak"));
    // Gaining and losing the focus without a key press is the case under test. The edit still
    // shows Kowalska while the item holds Nowak, so a post at this point would overwrite the newer
    // value.
    FocusWidget(e);
    e->clearFocus();
    EXPECT_EQ(nazwisko->GetAsString(), QStringLiteral("Nowak"));
    // The second argument is the one that forces the post although the text has not changed since
    // the last one.
    e->Post(false, true);
    EXPECT_EQ(nazwisko->GetAsString(), QStringLiteral("Kowalska"));

    TIntfPtr<IDataTransferString> nr = p->GetNrIdent();
    TEdit* pesel = EditAt(host, 10, 50);
    pesel->SetPesel(true);
    pesel->SetDataTransferItem(nr.Get());
    // Two hyphens and a space are removed, leaving eleven digits. The cleaned number has to appear
    // in the item and in the box alike.
    TypeAndLeave(pesel, QStringLiteral("850-101 01-235"));
    EXPECT_EQ(nr->GetAsString(), QStringLiteral("85010101235"));
    EXPECT_EQ(pesel->Text(), QStringLiteral("85010101235"));
}

TEST_F(SummaryTest, LockTwiceThenUnlockOnceRestoresTheFirstStatesAndAnUnlockWithoutALockDoesNothing) {
    TMainForm* w = NewWindow();
    OpenNew(w);
    TPITFormul* pitd = AddAnnex(AddForm(w, TRyco_2022::PIT37), TRyco_2022::PITD);
    ASSERT_TRUE(pitd);
    ShowPodsumowanie(w);
    TIntfPtr<IPodatnik> p = Podatnik(w, kogo_podatnika);
    QWidget* host = Host(w);
    TEdit* writable = EditAt(host, 10, 10);
    writable->SetDataTransferItem(p->GetImie().Get());
    TEdit* readOnly = EditAt(host, 10, 50);
    readOnly->SetDataTransferItem(p->GetNazwisko().Get());
    // Read-only before any lock, this edit shows whether unlocking restores the saved state or
    // simply makes everything writable.
    readOnly->setReadOnly(true);
    auto* box = new TCheckBox(host);
    box->SetDataTransferItem(FindItem(pitd, QStringLiteral("PITD_OrzeczenieSeparacji.Logiczny")));
    ASSERT_TRUE(box->DataTransferItem());
    ASSERT_TRUE(box->isEnabled());
    TRozliczenieCore* core = w->RozliczenieCore();

    // No states have been saved yet, so this call must leave both edits as they are.
    UnlockPodsumowanieControls(w);
    EXPECT_FALSE(writable->isReadOnly());
    EXPECT_TRUE(readOnly->isReadOnly());

    LockPodsumowanieControls(w);
    EXPECT_TRUE(core->PodsumowanieControlsLock());
    EXPECT_TRUE(writable->isReadOnly());
    EXPECT_FALSE(box->isEnabled());
    // By now all three controls are in their locked state. If the second lock saved states again,
    // the unlock would restore that locked state; the first states have to survive. Locks are not
    // counted either: one unlock ends both.
    LockPodsumowanieControls(w);
    UnlockPodsumowanieControls(w);
    EXPECT_FALSE(core->PodsumowanieControlsLock());
    EXPECT_FALSE(writable->isReadOnly());
    EXPECT_TRUE(readOnly->isReadOnly());
    EXPECT_TRUE(box->isEnabled());
}

TEST_F(SummaryTest, ACheckBoxPostsAClickAndAReloadDoesNotPostBack) {
    TMainForm* w = NewWindow();
    OpenNew(w);
    TPITFormul* pitd = AddAnnex(AddForm(w, TRyco_2022::PIT37), TRyco_2022::PITD);
    ASSERT_TRUE(pitd);
    ShowPodsumowanie(w);
    IDataTransferItem* item = FindItem(pitd, QStringLiteral("PITD_OrzeczenieSeparacji.Logiczny"));
    ASSERT_TRUE(item);
    auto* box = new TCheckBox(Host(w));
    box->SetStyleLookup(QStringLiteral("FormulCheckbox"));
    box->setText(QStringLiteral("Separacja"));
    box->setGeometry(10, 10, 200, 24);
    box->show();
    int changes = 0;
    // Set before the item is bound, so a notification caused by the first load would be counted
    // too. The single change expected after the click therefore also shows that binding reports
    // nothing.
    box->OnChange = [&](QObject* Sender) {
        EXPECT_EQ(Sender, box);
        ++changes;
    };
    box->SetDataTransferItem(item);
    EXPECT_FALSE(box->isChecked());

    // The point lies near the left edge and at half of the 24 pixel height, on the box itself and
    // not at the centre of the wide control.
    ClickByPlace(box, QPoint(8, 12));
    EXPECT_TRUE(box->isChecked());
    EXPECT_TRUE(item->GetAsBool());
    EXPECT_EQ(changes, 1);

    TRozliczenie* r = w->RozliczenieCore()->Rozliczenie();
    // Taken after the click has been posted and before the item is changed directly. Neither that
    // change nor the reload may add an undo step.
    const int undo = r->UndoRedoIndex();
    item->SetAsBool(false);
    UpdatePodsumowanieControls(w);
    EXPECT_FALSE(box->isChecked());
    EXPECT_FALSE(item->GetAsBool());
    EXPECT_EQ(r->UndoRedoIndex(), undo);
    EXPECT_EQ(changes, 1);
}

TEST_F(SummaryTest, TheFocusSearchFindsABoxByItselfOrByItsPathAndEndsWithoutAMatchAfterOnePass) {
    TMainForm* w = NewWindow();
    OpenNew(w);
    TPITFormul* pit37 = AddForm(w, TRyco_2022::PIT37);
    TPITFormul* pitd = AddAnnex(pit37, TRyco_2022::PITD);
    ASSERT_TRUE(pitd);
    ShowPodsumowanie(w);
    QWidget* host = Host(w);
    TIntfPtr<IPodatnik> p = Podatnik(w, kogo_podatnika);
    TEdit* imie = EditAt(host, 10, 10);
    imie->SetDataTransferItem(p->GetImie().Get());
    auto* box = new TCheckBox(host);
    box->setGeometry(10, 60, 200, 24);
    box->show();
    IDataTransferItem* separacja = FindItem(pitd, QStringLiteral("PITD_OrzeczenieSeparacji.Logiczny"));
    box->SetDataTransferItem(separacja);
    // The focus starts on the other control, so the search has to move it for the check below to
    // pass.
    FocusWidget(imie);

    EXPECT_TRUE(FocusPodsumowanieControlByItem(w, separacja));
    EXPECT_TRUE(box->hasFocus());

    // A box no control shows, on controls without fragments.
    IDataTransferItem* other =
        FindItem(pit37, QStringLiteral("DaneIdentyfikacyjneOsobyFizycznej.Nazwisko.Tekst"));
    ASSERT_TRUE(other);
    // A search without a match returns false and leaves the focus where it was.
    EXPECT_FALSE(FocusPodsumowanieControlByItem(w, other));
    EXPECT_TRUE(box->hasFocus());

    // The form's own name box is found by its path through the edit of the person's name.
    IDataTransferItem* formImie =
        FindItem(pit37, QStringLiteral("DaneIdentyfikacyjneOsobyFizycznej.Imie.Tekst"));
    ASSERT_TRUE(formImie);
    ASSERT_EQ(formImie->KogoDane(), kdtPod);
    imie->SetKogo(kogo_podatnika);
    // This first fragment ends in a part the form's path does not have, so it cannot match. The
    // search has to go on to the second fragment instead of giving up on the edit.
    imie->AddAnalyticInternal(
        QStringLiteral("Podatnik.DaneIdentyfikacyjneOsobyFizycznej.Imie.Tekst.NoSuchPart"));
    imie->AddAnalyticInternal(QStringLiteral(".DaneIdentyfikacyjneOsobyFizycznej.Imie.Tekst"));
    // The empty name is reported on both boxes alike.
    ASSERT_NE(imie->DataTransferItem(), formImie);
    // The match by path is tested on boxes whose findings agree. These checks make sure of that,
    // so a failure below points to the search and not to the data.
    ASSERT_GT(formImie->ErrorCount(), 0);
    ASSERT_EQ(formImie->ErrorCount(), imie->DataTransferItem()->ErrorCount());
    EXPECT_TRUE(FocusPodsumowanieControlByItem(w, formImie));
    EXPECT_TRUE(imie->hasFocus());
    // The spouse's edit does not take the taxpayer's box.
    imie->SetKogo(kogo_malzonka);
    // Moves the focus off the name edit before the search that must fail, now that the edit stands
    // for the other person.
    FocusWidget(box);
    EXPECT_FALSE(FocusPodsumowanieControlByItem(w, formImie));
}

TEST_F(SummaryTest, TheMessageCalloutFollowsTheWeightAndStaysInsideTheForm) {
    EnsureTestApp();
    QWidget form;
    form.resize(800, 500);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    TIntfPtr<IDataTransferItem> high = ItemWithMessages(
        {{QStringLiteral("Wartość nieprawidłowa."), err_High}, {QStringLiteral("Informacja."), err_Info}});
    TIntfPtr<IDataTransferItem> unknown = ItemWithMessages({{QStringLiteral("Nieznana waga."), 9}});

    // At the top of the form: below the control, pointing up.
    TEdit* top = EditAt(&form, 300, 0);
    top->SetDataTransferItem(high.Get());
    auto* c = new TMessageCalloutPanel(&form, top->MessageCalloutPanelShowTimer(), high.Get(), top, nullptr);
    // The width is fixed before Show, which works out the position from it. With 300 for the
    // callout and 200 for the edit, x becomes 300 - (300 - 200) / 2 = 250.
    c->resize(300, c->height());
    c->Show(true);
    EXPECT_EQ(c->HighestMessageType(), mteHigh);
    TMessageTypeRec look;
    ASSERT_TRUE(GetMessageTypeRec(mteHigh, look));
    EXPECT_EQ(c->Shape()->Fill()->Color(), look.BackGroundColor);
    EXPECT_EQ(c->GetCalloutPosition(), uiplatform::TCalloutPosition::Top);
    EXPECT_EQ(c->y(), top->y() + top->height());
    // The tip takes up the top of the panel here, so the content starts one pixel below the tip's
    // length.
    EXPECT_DOUBLE_EQ(c->Padding().top(), c->Shape()->CalloutLength() + 1);
    EXPECT_EQ(c->x(), top->x() - (300 - top->width()) / 2);
    EXPECT_TRUE(c->Animation());
    EXPECT_EQ(c->FloatAnimation()->endValue().toDouble(), 0.7);
    delete c;

    // At the left edge further down: above it at X 0, the tip still at the control's centre.
    TEdit* left = EditAt(&form, 0, 300);
    auto* l =
        new TMessageCalloutPanel(&form, left->MessageCalloutPanelShowTimer(), unknown.Get(), left, nullptr);
    // Read before Show, because a weight without a known type must leave the shape's fill
    // untouched.
    const TAlphaColor fill = l->Shape()->Fill()->Color();
    l->resize(300, l->height());
    l->Show(false);
    EXPECT_EQ(l->HighestMessageType(), mteNull);
    EXPECT_EQ(l->Shape()->Fill()->Color(), fill);
    EXPECT_EQ(l->GetCalloutPosition(), uiplatform::TCalloutPosition::Bottom);
    // Centring would give 0 - (300 - 200) / 2 = -50, outside the form, so x is held at 0. The tip
    // then moves away from the callout's own centre at 150 to the edit's centre at 100.
    EXPECT_EQ(l->x(), 0);
    EXPECT_EQ(l->y() + l->height(), left->y());
    EXPECT_DOUBLE_EQ(l->Shape()->CalloutOffset() + l->Shape()->CalloutWidth() / 2, left->width() / 2.0);
    EXPECT_FALSE(l->Animation());
    delete l;
    // The list is shared by the message callouts, and each one has to take itself off it when
    // deleted; a pointer left behind would dangle.
    EXPECT_TRUE(MessageCalloutPanelList().empty());
}

TEST_F(SummaryTest, TheToolCalloutHasOneButtonPerHandlerBesideTheEdit) {
    EnsureTestApp();
    QWidget form;
    form.resize(800, 500);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    TIntfPtr<IDataTransferItem> item = ItemWithMessages({});
    TEdit* middle = EditAt(&form, 300, 200);
    middle->SetDataTransferItem(item.Get());
    auto* t = new TTooltipCalloutPanel(&form, middle->MessageCalloutPanelShowTimer(), item.Get(), middle);
    int clicks = 0;
    // Handlers are assigned before Show, and a button exists just for those that are set: one
    // here, two for the second callout.
    t->OnClickListButtonVisible = [&](QObject*) { ++clicks; };
    t->Show(false);
    ASSERT_TRUE(t->ListButton());
    EXPECT_FALSE(t->CalendarButton());
    EXPECT_FALSE(t->SumatorButton());
    EXPECT_EQ(t->width(), int(t->Shape()->CalloutLength()) + TTooltipCalloutPanel::ButtonWidth);
    EXPECT_EQ(t->Shape()->CalloutLength(), 6);
    EXPECT_EQ(t->height(), 24);
    EXPECT_EQ(t->GetCalloutPosition(), uiplatform::TCalloutPosition::Right);
    // The callout sits to the left of the edit with its tip pointing right. Its right edge is at
    // 300 - 5 + 6 = 301, so the tip reaches one pixel into the edit.
    EXPECT_EQ(t->x() + t->width(), middle->x() - 5 + 6);
    // The callout is lower than the edit, so the difference is negative: 200 - (24 - 30) / 2 =
    // 203, which centres it vertically.
    EXPECT_EQ(t->y(), middle->y() - (24 - middle->height()) / 2);
    // The handler runs from the event timer, after the button's own click (on a slow machine the timer may
    // already have run when the click returns).
    QSignalSpy fired(t->EventTimer(), &QTimer::timeout);
    ClickByPlace(t->ListButton()->Button());
    ASSERT_SOON(clicks == 1);
    EXPECT_EQ(fired.count(), 1);
    delete t;

    TEdit* left = EditAt(&form, 0, 100);
    auto* l = new TTooltipCalloutPanel(&form, left->MessageCalloutPanelShowTimer(), item.Get(), left);
    l->OnClickCalendarButtonVisible = [](QObject*) { throw ERycoError(QStringLiteral("x")); };
    l->OnClickSumatorButtonVisible = [](QObject*) {};
    l->Show(true);
    EXPECT_EQ(l->GetCalloutPosition(), uiplatform::TCalloutPosition::Left);
    // At the form's left edge there is no room on that side, so the callout goes to the right of
    // the edit, at 200 - 5 + 6 = 201.
    EXPECT_EQ(l->x(), left->width() - 5 + 6);
    EXPECT_EQ(l->width(), 6 + 2 * TTooltipCalloutPanel::ButtonWidth);
    // A handler that throws leaves the timer stopped.
    QSignalSpy ran(l->EventTimer(), &QTimer::timeout);
    ClickByPlace(l->CalendarButton()->Button());
    // The throwing handler leaves no count behind, so the timer's own signal tells that it has
    // run.
    ASSERT_SOON(ran.count() == 1);
    EXPECT_FALSE(l->EventTimer()->isActive());
    delete l;
}

TEST_F(SummaryTest, HoveringAControlWithFindingsOpensItsCalloutsAndLeavingClosesThem) {
    EnsureTestApp();
    QWidget form;
    form.resize(800, 500);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    TIntfPtr<IDataTransferItem> item = ItemWithMessages({{QStringLiteral("Błąd."), err_Mid}});
    TEdit* e = EditAt(&form, 300, 200);
    e->SetCalendarTooltip(true);
    e->SetDataTransferItem(item.Get());
    // The event is sent by hand, so the test does not depend on the real pointer. The second and
    // third points are the first one moved by the edit's position: 300 + 5 and 200 + 5.
    QEnterEvent enter(QPointF(5, 5), QPointF(305, 205), QPointF(305, 205));
    QApplication::sendEvent(e, &enter);
    ASSERT_SOON(e->MessageCalloutPanel() && e->TooltipCalloutPanel());
    TMessageCalloutPanel* c = e->MessageCalloutPanel();
    EXPECT_TRUE(c->Animation());
    EXPECT_TRUE(e->TooltipCalloutPanel()->CalendarButton());
    // On the callout it stays, at full opacity; leaving it restarts the control's timer.
    QEnterEvent onCallout(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(c, &onCallout);
    EXPECT_FLOAT_EQ(c->Opacity(), 1.0f);
    EXPECT_FALSE(e->MessageCalloutPanelShowTimer()->isActive());
    QEvent leaveEdit(QEvent::Leave);
    // The edit is left first, then the callout. Only the second brings the opacity back to 0.7 and
    // starts the timer that closes both panels, after which c must not be used.
    QApplication::sendEvent(e, &leaveEdit);
    QApplication::sendEvent(c, &leaveEdit);
    EXPECT_FLOAT_EQ(c->Opacity(), 0.7f);
    EXPECT_TRUE(e->MessageCalloutPanelShowTimer()->isActive());
    ASSERT_SOON(!e->MessageCalloutPanel() && !e->TooltipCalloutPanel());
}

// A section with one edit and one memo of designed tags 3 and 4.
class TTestSection : public TPodsumowanieBaseFrame_2022 {
public:
    TTestSection(QWidget* AOwner, bool Scale) : TPodsumowanieBaseFrame_2022(AOwner), FScale(Scale) {
        SetWidthInternal(500);
        SetHeightInternal(130);
        Edit = new TEdit(Content());
        Edit->setGeometry(10, 10, 200, 30);
        SetControlTag(Edit, 3);
        Memo = new TMemo(Content());
        Memo->setGeometry(10, 50, 200, 60);
        SetControlTag(Memo, 4);
        // Comes last, when the sizes, controls and tags are in place. A virtual call from the base
        // constructor would not reach GetScaleContent() below, and FScale would not be set yet;
        // from this body both are ready.
        AfterConstruction();
    }
    bool GetScaleContent() const override { return FScale; }
    TEdit* Edit;
    TMemo* Memo;

private:
    bool FScale;
};

TEST_F(SummaryTest, SectionsTakeGridRowsNumberTheirControlsAndScaleTheirContentNotBelowSeventyPercent) {
    TMainForm* w = NewWindow();
    OpenNew(w);
    ShowPodsumowanie(w);
    auto* grid = new TGridPanelLayoutInternal(Host(w));
    grid->setGeometry(0, 0, 600, 600);
    grid->show();
    // The index is counted up per section, so starting from 0 makes the results predictable. A
    // control's tag is the section's index x 100 plus its designed tag: 1 x 100 + 3 = 103, 3 x 100
    // + 4 = 304.
    w->FPodsumowanieTabFrameIndex = 0;
    auto* first = new TTestSection(grid, false);
    auto* second = new TTestSection(grid, false);
    auto* third = new TTestSection(grid, true);
    EXPECT_EQ(first->FrameIndex(), 1);
    EXPECT_EQ(ControlTag(first->Edit), 103);
    EXPECT_EQ(ControlTag(third->Edit), 303);
    EXPECT_EQ(ControlTag(third->Memo), 304);
    ASSERT_EQ(grid->RowCollection().size(), 3u);

    // Collapsed at first: the title bar's height, in its own row; expanded: the full height.
    EXPECT_FALSE(second->Expanded());
    EXPECT_EQ(second->height(), 30);
    EXPECT_EQ(second->GridPanelLayoutCellItem()->Value, 30);
    EXPECT_FALSE(second->Content()->isVisibleTo(second));
    ClickByPlace(second->ExpanderButton());
    EXPECT_TRUE(second->Expanded());
    EXPECT_EQ(second->height(), 130);
    EXPECT_EQ(second->GridPanelLayoutCellItem()->Value, 130);
    EXPECT_EQ(third->y(), 30 + 130);
    // Expanding an expanded section must change nothing, so its height is not added a second time.
    second->SetExpanded(true);
    EXPECT_EQ(second->height(), 130);

    // Narrower than designed: scaled down, never below 70 %.
    third->SetExpanded(true);
    const struct {
        int Width;
        double Scale;
    } cases[] = {{300, 0.7}, {425, 0.85}, {600, 1.0}};
    for (const auto& c : cases) {
        grid->resize(c.Width, grid->height());
        EXPECT_NEAR(third->ContentScale(), c.Scale, 1e-9) << c.Width;
        EXPECT_NEAR(third->Edit->width(), 200 * c.Scale, 1) << c.Width;
        EXPECT_EQ(third->GridPanelLayoutCellItem()->Value, third->height()) << c.Width;
        // This section was built with Scale false, so the same narrow grid leaves its content at
        // full size.
        EXPECT_NEAR(first->ContentScale(), 1.0, 1e-9);
    }

    // Findings count on edits and check boxes, not on memos.
    TIntfPtr<IDataTransferItem> withMessage = ItemWithMessages({{QStringLiteral("Błąd."), err_Mid}});
    third->Memo->SetDataTransferItem(withMessage.Get());
    EXPECT_FALSE(third->HasErrors());
    third->Edit->SetDataTransferItem(withMessage.Get());
    EXPECT_TRUE(third->HasErrors());

    // A section leaves its row and its page's lists when it goes.
    delete second;
    // With the row gone, the third section moves up to directly below the collapsed first one, at
    // y 30.
    EXPECT_EQ(grid->RowCollection().size(), 2u);
    EXPECT_EQ(third->y(), 30);
}

TEST_F(SummaryTest, TheGridRepeatsALayoutHeldBackButNotMoreThanTenTimesInARow) {
    EnsureTestApp();
    QWidget host;
    auto* grid = new TGridPanelLayoutInternal(&host);
    grid->resize(300, 300);
    grid->SetAlignEnabled(false);
    // While alignment is off the request is only noted in FAlignAfter; no layout runs and the
    // count stays 0.
    grid->DoRealign();
    EXPECT_TRUE(grid->FAlignAfter);
    EXPECT_EQ(grid->RealignCount(), 0);
    grid->SetAlignEnabled(true);
    grid->DoRealign();
    // Once for the call and once for the held-back one.
    EXPECT_EQ(grid->RealignCount(), 2);
    EXPECT_FALSE(grid->FAlignAfter);
    EXPECT_EQ(grid->FAlignAfterRef, 0);

    // A child that asks for a layout during every layout: the repeats stop after ten.
    class TAsking : public QWidget {
    public:
        TAsking(TGridPanelLayoutInternal* G) : QWidget(G), FGrid(G) {}
        // The grid's layout sets the child's geometry, which calls these handlers while that
        // layout is still running. Each request is thus a nested one and leads to another pass;
        // without a limit this would not end.
        void resizeEvent(QResizeEvent*) override { FGrid->DoRealign(); }
        void moveEvent(QMoveEvent*) override { FGrid->DoRealign(); }
        TGridPanelLayoutInternal* FGrid;
    };
    auto* asking = new TAsking(grid);
    grid->AddControl(asking);
    const int before = grid->RealignCount();
    for (int i = 0; i < 3; ++i) {
        // Size and row height differ in each turn (40, 47, 54), so the layout really has to move
        // or resize the child. Qt sends no such events for unchanged geometry, and the handlers
        // would stay silent.
        asking->resize(10, 10 + i);
        grid->RowOf(asking)->SizeStyle = TGridPanelLayout::ssAbsolute;
        grid->RowOf(asking)->Value = 40 + i * 7;
        grid->resize(grid->width() + 1, 300);
    }
    // An upper bound, not an exact count: each of the three turns may take ten repeats and two
    // further layouts, 36 in all.
    EXPECT_LE(grid->RealignCount() - before, 3 * 12);
}

} // namespace test_summary_controls
