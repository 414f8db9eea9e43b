#include "page_view_harness.h"
#include "ui/formview/control_color.h"
#include "ui/formview/formul_edit.h"

#include "ui/controls/color_utils.h"

#include <QScrollBar>

namespace test_field_states {

using namespace page_view_harness;
using FieldStatesTest = TPageViewFixture;

bool IsEditBox(TFormulControl* C) {
    return C->IsFormulField() && C->ControlInterface() &&
           C->ControlInterface()->GetControlType() == ctFormulEdit && C->OnScreenEnabled();
}

// An editable box of the form that its field order leaves out (the footer boxes aside).
TFormulControl* OutsideTheOrder(TWidokStronFormularzy* V) {
    for (TFormulControl* c : V->AllFieldList())
        if (IsEditBox(c) && !c->IsResultField() && !c->GetIsInFieldOrder() &&
            !QStringList{u"600"_qs, u"700"_qs}.contains(c->CIFRecord().Symbol))
            return c;
    return nullptr;
}

// The boxes a Tab may reach, in the form's field order (the main window's order of the test's own walk).
std::vector<TFormulControl*> TabStops(TWidokStronFormularzy* V) {
    uFormulComponents::TFormularz* form = V->Formularze().front();
    form->LoadFieldOrder();
    QMultiHash<QString, TFormulControl*> byPath;
    for (TFormulControl* c : V->AllFieldList())
        byPath.insert(c->AnalyticClassName().toUpper(), c);
    std::vector<TFormulControl*> stops;
    for (const QString& path : form->FieldsOrderArray())
        for (TFormulControl* c : byPath.values(path))
            if (c->TabStopAccepts() && std::find(stops.begin(), stops.end(), c) == stops.end())
                stops.push_back(c);
    return stops;
}

void FocusAndTab(TFormulControl* C, Qt::KeyboardModifiers Shift = {}) {
    C->SetFocus();
    ASSERT_SOON(EditorOf(C)->hasFocus());
    QTest::keyClick(EditorOf(C), Qt::Key_Tab, Shift);
}

uiplatform::TAlphaColor Fill(TFormulControl* C) {
    auto* s = dynamic_cast<uiplatform::TShape*>(
        C->ControlInterface()->FindStyleResource(QStringLiteral("content1")));
    return s ? s->Fill()->Color() : 0;
}

TEST_F(FieldStatesTest, ColoursFollowPointerFocusFindingAndKindOfBox) {
    // PIT-36 leaves some of its boxes out of its field order.
    TWidokStronFormularzy* v = ShownView(window->Formul(PIT36));
    std::vector<TFormulControl*> stops = TabStops(v);
    ASSERT_FALSE(stops.empty());
    // A plain text box of the order: a box with sub-boxes draws its own frame, and the order begins with the
    // tick boxes of the identifier, which a calculated form enables.
    TFormulControl* inOrder = nullptr;
    for (TFormulControl* c : stops)
        if (!inOrder && IsEditBox(c) && c->DataTransferItem()->SubfieldCount() == 0) inOrder = c;
    TFormulControl* outside = OutsideTheOrder(v);
    TFormulControl* result = nullptr;
    for (TFormulControl* c : v->AllFieldList())
        if (!result && IsEditBox(c) && c->IsResultField() && c->DataTransferItem()->SubfieldCount() == 0)
            result = c;
    ASSERT_TRUE(inOrder && result && outside);
    ASSERT_TRUE(result->IsResultField());

    struct TCase {
        const char* what;
        TFormulControl* box;
        TMessageTypeEnum finding;
        TControlState state;
        uiplatform::TAlphaColor color;
    } cases[] = {
        {"idle in order", inOrder, mteNull, csDefault, FieldColorOK},
        {"idle outside order", outside, mteNull, csDefault, FieldColorNormal},
        {"hovered", inOrder, mteNull, csMouseOver, FieldColorMouseOver},
        {"focused", inOrder, mteNull, csFocused, FieldColorFocused},
        {"high finding idle", inOrder, mteHigh, csDefault, 0xFFFF6347},
        {"high finding hovered", inOrder, mteHigh, csMouseOver, 0xFFFFB7A7},
        {"high finding focused", inOrder, mteHigh, csFocused, FieldColorFocused},
        {"note idle", inOrder, mteNote, csDefault, FieldColorNote},
        {"note hovered", inOrder, mteNote, csMouseOver, FieldColorMouseOver},
        {"result focused", result, mteNull, csFocused, FieldColorReadOnly},
        {"result hovered", result, mteNull, csMouseOver, FieldColorNormal},
    };
    for (const TCase& c : cases) {
        TControlColor* color = c.box->ControlColor();
        color->BeginUpdate();
        if (c.finding == mteNull)
            color->ClearError();
        else
            color->SetError(c.finding);
        color->SetControlState(c.state);
        color->EndUpdate();
        EXPECT_EQ(color->ActiveColor(), c.color) << c.what;
        EXPECT_EQ(Fill(c.box), c.color) << c.what;
        color->ClearError();
        color->SetControlState(csDefault);
    }

    // The pointer itself: over the box and away again.
    Pages(v)[size_t(inOrder->CIFRecord().PageNR)]->SetScrollToPage();
    ASSERT_SOON(EditorOf(inOrder)->isVisible());
    QTest::mouseMove(EditorOf(inOrder), QPoint(3, 3));
    ASSERT_SOON(inOrder->ControlColor()->ActiveColor() == FieldColorMouseOver);
    QTest::mouseMove(v->Content(), QPoint(1, 1));
    ASSERT_SOON(inOrder->ControlColor()->ActiveColor() == FieldColorOK);

    // Only the active form is coloured: an inactive view keeps what its boxes showed.
    v->SetActive(false);
    inOrder->ControlColor()->SetError(mteHigh);
    EXPECT_EQ(inOrder->ControlColor()->ActiveColor(), FieldColorOK);
    v->SetActive(true);
    EXPECT_EQ(inOrder->ControlColor()->ActiveColor(), 0xFFFF6347u);
    delete v;
}

TEST_F(FieldStatesTest, TabFollowsTheFieldOrderWrapsAndSkipsResults) {
    TWidokStronFormularzy* v = ShownView(window->Formul(PIT36));
    TRozliczenieCore* core = window->RozliczenieCore();
    std::vector<TFormulControl*> stops = TabStops(v);
    ASSERT_GT(stops.size(), 20u);
    for (TFormulControl* c : stops)
        ASSERT_FALSE(c->IsResultField());

    // Tab and Shift+Tab walk the order; the last box wraps around to the first.
    FocusAndTab(stops[3]);
    EXPECT_EQ(core->FocusedControl(), stops[4]);
    FocusAndTab(stops[4], Qt::ShiftModifier);
    EXPECT_EQ(core->FocusedControl(), stops[3]);
    FocusAndTab(stops.back());
    EXPECT_EQ(core->FocusedControl(), stops.front());
    EXPECT_TRUE(EditorOf(stops.front())->hasFocus());

    // A box outside the order goes on to the order's box that follows it among all the form's paths.
    uFormulComponents::TFormularz* form = v->Formularze().front();
    TFormulControl* outside = OutsideTheOrder(v);
    ASSERT_TRUE(outside);
    const int own = form->AllFieldIndex(outside->AnalyticClassName().toUpper());
    TFormulControl* expected = nullptr;
    int best = INT_MAX;
    for (TFormulControl* c : stops) {
        const int at = form->AllFieldIndex(c->AnalyticClassName().toUpper());
        if (at > own && at < best) best = at, expected = c;
    }
    ASSERT_TRUE(expected);
    ASSERT_NE(expected, core->FocusedControl());
    FocusAndTab(outside);
    EXPECT_EQ(core->FocusedControl(), expected) << outside->AnalyticClassName().toStdString();

    // While the main window jumps by box number a result box takes a Tab too.
    TFormulControl* before = nullptr;
    TFormulControl* resultBox = nullptr;
    form->LoadFieldOrder();
    const QStringList& order = form->FieldsOrderArray();
    QHash<QString, TFormulControl*> byPath;
    for (TFormulControl* c : v->AllFieldList())
        byPath.insert(c->AnalyticClassName().toUpper(), c);
    for (qsizetype i = 0; i + 1 < order.size() && !resultBox; ++i) {
        TFormulControl* a = byPath.value(order[i]);
        TFormulControl* b = byPath.value(order[i + 1]);
        if (a && b && !a->IsResultField() && a->TabStopAccepts() && b->IsResultField() &&
            b->OnScreenEnabled())
            before = a, resultBox = b;
    }
    ASSERT_TRUE(resultBox);
    FocusAndTab(before);
    EXPECT_NE(core->FocusedControl(), resultBox);
    TFormulControl::TabStopOnResultFieldsOverride = FindResultFields = true;
    FocusAndTab(before);
    TFormulControl::TabStopOnResultFieldsOverride = FindResultFields = false;
    EXPECT_EQ(core->FocusedControl(), resultBox);
    delete v;
}

TEST_F(FieldStatesTest, AFocusedBoxNearTheEdgeIsScrolledFiftyPixelsIn) {
    TWidokStronFormularzy* v = ShownView(window->PIT37());
    TFormulControl* c = ControlOf(v, QStringLiteral("52"));
    ASSERT_TRUE(c);
    const auto top = [&] { return EditorOf(c)->mapTo(v->Content(), QPoint(0, 0)).y(); };
    QScrollBar* bar = v->verticalScrollBar();
    bar->setValue(top() - 30);
    ASSERT_EQ(top() - bar->value(), 30);
    c->SetFocus();
    ASSERT_SOON(EditorOf(c)->hasFocus());
    EXPECT_EQ(top() - bar->value(), 50);
    // Well inside the visible area nothing moves.
    c->ResetFocus();
    bar->setValue(top() - 200);
    c->SetFocus();
    EXPECT_EQ(top() - bar->value(), 200);
    delete v;
}

} // namespace test_field_states
