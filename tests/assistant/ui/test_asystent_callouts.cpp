// The callouts of the assistant's bound controls in a real window: when they come and go under the
// pointer and the focus, where they stand, their grip, and the tools' callout beside the control.

#include "asystent_bound_frame.h"
#include "test_kit.h"

#include "app/settings_module.h"
#include "assistant/ui/asystent_callouts.h"
#include "assistant/ui/asystent_controls_buttons.h"
#include "assistant/ui/asystent_messages_panel.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QVariantAnimation>

namespace test_asystent_callouts {

using namespace assistant_fixture;
using namespace uAsystentControls;
using uiplatform::TCalloutPosition;

struct AsystentCalloutsTest : AssistantFixture {
    void SetUp() override {
        AssistantFixture::SetUp();
        Core->SettingsModule()->SetShowCalloutMessagesWithFormulControl(true);
        Core->SettingsModule()->Save();
        TTestInternetItem::FrameClass() = [](QWidget* Host) -> IAsystentFrame* {
            return new TBoundFrame(Host);
        };
        item = InternetItem(kdPod);
        ASSERT_TRUE(item);
        item->CreateFrame(nullptr);
        frame = dynamic_cast<TBoundFrame*>(item->AsystentFrame());
        ASSERT_TRUE(frame);
        // A scroll box on the right holds one more edit, made inside the window so that it finds its
        // window and controller.
        Box = new TAsystentScrollBox(frame);
        Box->setGeometry(380, 0, 240, 200);
        auto* content = new QWidget(Box);
        content->resize(220, 400);
        Boxed = new TEdit(content);
        Boxed->setGeometry(40, 160, 170, 30);
        Box->setWidget(content);
        Box->show();
        W->activateWindow();
        // The previous year ticked without an amount: the engine's finding on the scale amount.
        item->KorzystalRokPoprzedni()->SetAsText(QStringLiteral("-1"));
        A->UpdateControls();
        ASSERT_FALSE(item->Skala()->UserMessages().empty());
        Away();
    }
    // The pointer rests on the control, or far from every control.
    void Hover(QWidget* C) {
        QTest::mouseMove(C->window(), C->window()->mapFromGlobal(C->mapToGlobal(QPoint(2, 2))));
        QTest::mouseMove(C, QPoint(C->width() / 2, C->height() / 2));
    }
    void Away() { QTest::mouseMove(W, QPoint(W->width() - 5, W->height() - 5)); }
    TMessagesCalloutPanel* Messages(TEdit* E) const { return E->AsystentControl()->MessagesCalloutPanel(); }
    TTooltipCalloutPanel* Tools(TEdit* E) const { return E->AsystentControl()->TooltipCalloutPanel(); }
    // Focusing rebuilds the callouts at once and once more from the control's timer: waits for that second
    // rebuild, after which the callouts stay.
    bool CalloutsRebuilt(TEdit* E) const {
        return QTest::qWaitFor([&] { return !E->AsystentControl()->AdditionalControlTimer()->isActive(); });
    }
    QPoint InWindow(QWidget* C) const { return C->mapTo(W, QPoint(0, 0)); }

    TTestInternetItem* item = nullptr;
    TBoundFrame* frame = nullptr;
    TAsystentScrollBox* Box = nullptr;
    TEdit* Boxed = nullptr;
};

// The pointer resting on an unfocused edit brings its callouts 500 ms later, fading in; the pointer
// leaving takes them away 500 ms later; the focus shows them at once, opaque, with the grip.
TEST_F(AsystentCalloutsTest, HoverBringsTheCalloutsHalfASecondLaterAndLeavingTakesThemAway) {
    EXPECT_EQ(frame->Skala->Color(), 0xFFFFB7A7u);
    QElapsedTimer t;
    t.start();
    Hover(frame->Skala);
    QTest::qWait(300);
    EXPECT_FALSE(Messages(frame->Skala));
    ASSERT_SOON(Messages(frame->Skala) && Messages(frame->Skala)->isVisible());
    EXPECT_GE(t.elapsed(), 450);
    QPointer<TMessagesCalloutPanel> m = Messages(frame->Skala);
    EXPECT_TRUE(m->Animation());
    EXPECT_FALSE(m->SizeGrip()->isVisible());
    ASSERT_EQ(m->MessagesPanel()->Count(), 1);
    EXPECT_EQ(m->MessagesPanel()->MessageLabels()[0]->Message()->Text(),
              Q("Nie podano kwoty do odliczenia od podatku wg skali lub/i od ryczałtu."));
    // Under the edit, arrow up, in the colour of its most serious finding.
    EXPECT_EQ(m->parentWidget(), W);
    EXPECT_EQ(m->GetCalloutPosition(), TCalloutPosition::Top);
    EXPECT_EQ(m->y(), InWindow(frame->Skala).y() + frame->Skala->height());
    EXPECT_EQ(m->x() + m->width() / 2, InWindow(frame->Skala).x() + frame->Skala->width() / 2);
    EXPECT_EQ(m->Shape()->Fill()->Color(), 0xFFFFE3C7u);
    ASSERT_SOON(std::abs(m->Opacity() - 0.7) < 1e-6);
    // The amount has a sumator: its tool stands left of the edit, pointing at it.
    ASSERT_TRUE(Tools(frame->Skala));
    EXPECT_TRUE(Tools(frame->Skala)->SumatorButton());
    EXPECT_EQ(Tools(frame->Skala)->x() + Tools(frame->Skala)->width(), frame->Skala->x());
    EXPECT_EQ(Tools(frame->Skala)->GetCalloutPosition(), TCalloutPosition::Right);
    Picture(QStringLiteral("callout-hover"));

    t.restart();
    Away();
    QTest::qWait(300);
    EXPECT_TRUE(Messages(frame->Skala));
    ASSERT_SOON(!Messages(frame->Skala) && !Tools(frame->Skala));
    EXPECT_GE(t.elapsed(), 450);
    EXPECT_TRUE(OpenCallouts().empty());

    frame->Skala->setFocus();
    ASSERT_SOON(frame->Skala->hasFocus());
    (void)QTest::qWaitFor([&] { return Messages(frame->Skala) != nullptr; });
    ASSERT_TRUE(Messages(frame->Skala));
    EXPECT_FALSE(Messages(frame->Skala)->Animation());
    EXPECT_EQ(Messages(frame->Skala)->Opacity(), 1.0);
    EXPECT_TRUE(Messages(frame->Skala)->SizeGrip()->isVisible());
    EXPECT_EQ(Messages(frame->Skala)->Shape()->Stroke()->Color(), 0xFF808080u);
    // Leaving the edit frees every callout.
    frame->Other->setFocus();
    ASSERT_SOON(frame->Other->hasFocus());
    EXPECT_FALSE(Messages(frame->Skala));
}

// A pointer that goes on from the edit into its callout keeps it; leaving the callout lets it go.
TEST_F(AsystentCalloutsTest, TheCalloutStaysWhileThePointerIsOverIt) {
    Hover(frame->Skala);
    ASSERT_SOON(Messages(frame->Skala) && Messages(frame->Skala)->isVisible());
    QPointer<TMessagesCalloutPanel> m = Messages(frame->Skala);
    const QPoint inside = m->mapTo(W, QPoint(m->width() / 2, m->height() / 2));
    QTest::mouseMove(W, inside);
    QTest::mouseMove(m, QPoint(m->width() / 2, m->height() / 2));
    EXPECT_EQ(m->Opacity(), 1.0);
    QTest::qWait(800);
    ASSERT_EQ(Messages(frame->Skala), m);
    Away();
    EXPECT_EQ(m->Opacity(), TAsystentCallout::FadeOpacity);
    ASSERT_SOON(!Messages(frame->Skala));
}

// The callout keeps inside the scroll box: cut to its width and pushed in with the arrow still on the
// edit, and above the edit with the arrow down when there is no room below; the grip resizes it.
TEST_F(AsystentCalloutsTest, TheCalloutKeepsInsideTheScrollBoxAndTheGripResizesIt) {
    frame->Skala->SetAsystentField(nullptr);
    Boxed->SetAsystentField(item->Skala());
    Boxed->setFocus();
    ASSERT_SOON(Boxed->hasFocus());
    ASSERT_TRUE(CalloutsRebuilt(Boxed));
    ASSERT_SOON(Messages(Boxed) && Messages(Boxed)->isVisible());
    QPointer<TMessagesCalloutPanel> m = Messages(Boxed);
    EXPECT_EQ(m->ParentScrollBox(), Box);
    const QRect view(Box->viewport()->mapTo(W, QPoint(0, 0)), Box->viewport()->size());
    EXPECT_LE(m->width(), view.width());
    EXPECT_GE(m->x(), view.left());
    EXPECT_LE(m->x() + m->width(), view.left() + view.width());
    // No room below the edit inside the box: above it, pointing down at its centre.
    EXPECT_EQ(m->GetCalloutPosition(), TCalloutPosition::Bottom);
    EXPECT_EQ(m->y() + m->height(), InWindow(Boxed).y());
    const double tip = m->x() + m->Shape()->CalloutOffset() + m->Shape()->CalloutWidth() / 2;
    EXPECT_NEAR(tip, InWindow(Boxed).x() + Boxed->width() / 2.0, 1.5);
    Picture(QStringLiteral("callout-flipped"));

    // Moved up in the box: below the edit again.
    Boxed->move(40, 20);
    m->SetCalloutPosition(TCalloutPosition::Top);
    m->Place();
    EXPECT_EQ(m->GetCalloutPosition(), TCalloutPosition::Top);

    // The grip: 40 right and 20 down make it 40 wider and 20 higher.
    Box->setGeometry(0, 0, 630, 200);
    Box->widget()->resize(610, 400);
    m->Place();
    const QSize before = m->size();
    TFormulSizeGrip* grip = m->SizeGrip();
    ASSERT_TRUE(grip->isVisible());
    QTest::mousePress(grip, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(grip->ResizeTimer()->isActive());
    const QPoint start = grip->mapToGlobal(QPoint(5, 5));
    grip->ResizeStep(start + QPoint(40, 20), true);
    EXPECT_EQ(m->size(), before + QSize(40, 20));
    grip->ResizeStep(start + QPoint(90, 20), false);
    QTest::mouseRelease(grip, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_FALSE(grip->ResizeTimer()->isActive());
    // The second placement keeps the user's size.
    QTest::qWait(20);
    EXPECT_EQ(m->size(), before + QSize(40, 20));
    EXPECT_EQ(grip->x() + grip->width(), m->width());
    // The cross at the top right lets the callout go.
    EXPECT_EQ(m->CloseImage()->x() + m->CloseImage()->width() + 1, m->width());
    QTest::mouseClick(m->CloseImage(), Qt::LeftButton, {}, QPoint(8, 8));
    ASSERT_SOON(!m);
    EXPECT_FALSE(Messages(Boxed));
}

// The tools' callout: left of the edit, or right of it at the window's left edge; a note adds its
// button; its buttons run the tool after the click; typing into a sumator field makes it blink.
TEST_F(AsystentCalloutsTest, TheToolsCalloutStandsBesideTheEditWithItsButtons) {
    item->Ryczalt()->SetNote(QStringLiteral("Faktura z grudnia"));
    frame->Ryczalt->setFocus();
    ASSERT_SOON(frame->Ryczalt->hasFocus());
    ASSERT_TRUE(CalloutsRebuilt(frame->Ryczalt));
    QPointer<TTooltipCalloutPanel> t = Tools(frame->Ryczalt);
    ASSERT_TRUE(t);
    EXPECT_FALSE(t->Animation() && t->Opacity() < TAsystentCallout::FadeOpacity);
    EXPECT_TRUE(t->SumatorButton());
    ASSERT_TRUE(t->NoteButton());
    EXPECT_FALSE(t->CalendarButton());
    EXPECT_FALSE(t->CountryListButton());
    // No room on the left: on the right, pointing left, as wide as its two buttons and the arrow.
    EXPECT_EQ(t->GetCalloutPosition(), TCalloutPosition::Left);
    EXPECT_EQ(t->x(), frame->Ryczalt->x() + frame->Ryczalt->width());
    EXPECT_EQ(t->width(), TTooltipCalloutPanel::Length + 2 * TTooltipCalloutPanel::CalloutHeight);
    EXPECT_EQ(t->height(), TTooltipCalloutPanel::CalloutHeight);
    EXPECT_EQ(t->y(), frame->Ryczalt->y() - 3);
    EXPECT_LT(t->SumatorButton()->x(), t->NoteButton()->x());
    Picture(QStringLiteral("callout-tools"));

    // The note button opens the note window after its click.
    QStringList titles;
    WhenModal([&](QWidget* m) {
        titles << m->windowTitle();
        m->close();
    });
    QTest::mouseClick(t->NoteButton(), Qt::LeftButton);
    EXPECT_TRUE(titles.isEmpty());
    ASSERT_SOON(!titles.isEmpty());

    // A sumator's result: the edit is read-only and a key makes the callout blink.
    W->activateWindow();
    frame->Other->setFocus();
    item->Skala()->SetSumator(QStringLiteral("\"Faktura,100,0\""));
    A->UpdateControls();
    frame->Skala->setFocus();
    ASSERT_SOON(frame->Skala->hasFocus());
    ASSERT_TRUE(CalloutsRebuilt(frame->Skala));
    ASSERT_TRUE(Tools(frame->Skala));
    EXPECT_TRUE(frame->Skala->isReadOnly());
    QTest::keyClick(frame->Skala, Qt::Key_5);
    ASSERT_TRUE(Tools(frame->Skala)->PulseFirst());
    EXPECT_EQ(Tools(frame->Skala)->PulseFirst()->state(), QAbstractAnimation::Running);
    ASSERT_SOON(Tools(frame->Skala) && Tools(frame->Skala)->Opacity() == 1.0 &&
                Tools(frame->Skala)->PulseFirst()->state() == QAbstractAnimation::Stopped);
}

} // namespace test_asystent_callouts
