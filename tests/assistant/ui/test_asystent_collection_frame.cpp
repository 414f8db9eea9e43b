// The frame of a nested collection in a real window: an expander with the collection's caption whose
// content takes the items' frames, sizing itself and the frame to them.

#include "assistant_fixture.h"
#include "test_kit.h"

#include "assistant/ui/asystent_base_collection_frame.h"
#include "assistant/ui/asystent_menu.h"
#include "ui/controls/ucomponents.h"

#include <QVBoxLayout>

namespace test_asystent_collection_frame {

using namespace assistant_fixture;
using uAsystentControls::TAsystentExpander;

struct CollectionFrameTest : AssistantFixture {
    void SetUp() override {
        AssistantFixture::SetUp();
        frame = new TAsystentBaseCollectionFrame(Host);
        Host->setLayout(new QVBoxLayout);
        Host->layout()->addWidget(frame);
        static_cast<QVBoxLayout*>(Host->layout())->addStretch();
        frame->show();
    }
    // An item's frame of the given height, stacked in the container as the item wrappers place them.
    QWidget* AddItemFrame(int Height) {
        QWidget* c = frame->Container();
        auto* l = qobject_cast<QVBoxLayout*>(c->layout());
        if (!l) {
            l = new QVBoxLayout(c);
            l->setContentsMargins(0, 0, 0, 0);
            l->setSpacing(0);
            l->setAlignment(Qt::AlignTop);
        }
        auto* f = new QFrame(c);
        f->setFixedHeight(Height);
        l->addWidget(f, 0, Qt::AlignTop);
        f->show();
        return f;
    }
    TAsystentBaseCollectionFrame* frame = nullptr;
};

// Empty it shows only the bar; with items' frames it opens to their heights and the frame follows;
// the bar's button closes and reopens it to the same height; the caption and "Dodaj" are the collection's.
TEST_F(CollectionFrameTest, TheExpanderSizesToTheItemsFramesAndTheFrameFollowsIt) {
    TAsystentExpander* e = frame->AsystentExpander();
    ASSERT_TRUE(e);
    EXPECT_EQ(e->parentWidget(), frame);
    EXPECT_TRUE(e->isAncestorOf(frame->Container()));
    EXPECT_FALSE(e->IsExpanded());
    EXPECT_EQ(frame->height(), TAsystentExpander::TopBarHeight);

    AddItemFrame(60);
    AddItemFrame(40);
    frame->Update();
    EXPECT_TRUE(e->IsExpanded());
    EXPECT_EQ(e->height(), 25 + 100);
    EXPECT_EQ(frame->height(), 25 + 100);
    EXPECT_EQ(e->width(), frame->width());

    // Folding tells the page's main frame, which takes its content's sizes again.
    frame->setProperty("Scale", 7.0);
    QTest::mouseClick(e->TriggerButton(), Qt::LeftButton);
    EXPECT_FALSE(e->IsExpanded());
    EXPECT_EQ(frame->height(), 25);
    EXPECT_EQ(frame->property("Scale").toDouble(), 1.0);
    EXPECT_FALSE(frame->Container()->isEnabled());
    frame->UpdateSize();
    EXPECT_EQ(frame->height(), 25);
    QTest::mouseClick(e->TriggerButton(), Qt::LeftButton);
    EXPECT_TRUE(e->IsExpanded());
    EXPECT_EQ(frame->height(), 125);

    TTestInternetCollection* c = Internet(kdPod);
    ASSERT_TRUE(c);
    c->FMaxCount = 3;
    frame->SetAsystentCollection(c);
    EXPECT_EQ(frame->AsystentCollection(), c);
    EXPECT_EQ(e->AsystentCollection(), c);
    EXPECT_EQ(e->Text(), QStringLiteral("  Ulga internetowa  "));
    EXPECT_TRUE(e->AddRectangle()->isVisible());
    const int before = c->Count();
    QTest::mouseClick(e->AddButton(), Qt::LeftButton);
    EXPECT_EQ(c->Count(), before + 1);
    Picture(QStringLiteral("collection-frame"));
    frame->SetAsystentCollection(nullptr);
    EXPECT_EQ(frame->AsystentCollection(), nullptr);
    EXPECT_FALSE(e->AddRectangle()->isVisible());
}

} // namespace test_asystent_collection_frame
