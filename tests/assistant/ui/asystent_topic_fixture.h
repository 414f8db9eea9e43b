#pragma once
// The harness with the program's own topic classes in the creation table in place of the test topic: the
// page is opened again after they are registered.

#include "assistant_fixture.h"
#include "test_kit.h"

#include "assistant/ui/asystent_base_form.h"
#include "assistant/ui/asystent_group_menu.h"
#include "assistant/ui/asystent_topic_family.h"
#include "assistant/ui/asystent_topic_menu.h"
#include "assistant/ui/asystent_topic_registration.h"
#include "assistant/ui/asystent_tree.h"
#include "assistant/ui/asystent_zaliczki_skala_frame.h"
#include "calc/framework/amount_boxes.h"
#include "calc/y2022/pit36-37/pit_skala.h"
#include "calc/y2022/pito/pito.h"
#include "calc/y2022/pito/pito_deductions.h"
#include "kit/window_kit.h"

#include <QApplication>
#include <QDir>
#include <QScopeGuard>
#include <QTest>

#include <algorithm>
#include <functional>

namespace assistant_fixture {

struct TopicFixture : AssistantFixture {
    void SetUp() override {
        AssistantFixture::SetUp();
        RegisterAsystentBaseFrames();
        uAsystent::TAsystent::CloseAsystentPage(W);
        RegisterAsystentTopicClasses();
        ASSERT_TRUE(Open());
    }
    // Frames left with changes are cancelled, so that leaving the page asks nothing.
    void TearDown() override {
        if (A) {
            const std::vector<IAsystentFrame*> open = A->AsystentFrameList;
            for (IAsystentFrame* f : open)
                if (std::find(A->AsystentFrameList.begin(), A->AsystentFrameList.end(), f) !=
                    A->AsystentFrameList.end())
                    f->Cancel();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        AssistantFixture::TearDown();
    }
    // The first collection of the class for the person in the deductions.
    template <class T> T* Col(TKogoDane Kogo = kdUndef) const {
        for (TAsystentCollection* c : A->Odliczenia)
            if (auto* t = dynamic_cast<T*>(c); t && t->MenuKogo() == Kogo) return t;
        return nullptr;
    }
    // The frame of the collection's first item, the item added when there is none.
    template <class TFrame> TFrame* OpenFrame(TAsystentCollection* C) {
        if (!C) return nullptr;
        if (C->Count() == 0) C->AddItem();
        if (C->Count() == 0) return nullptr;
        TAsystentItem* item = C->Item(0);
        item->CreateFrame(nullptr);
        return dynamic_cast<TFrame*>(item->AsystentFrame());
    }
    // The frame the taxpayer's menu opens for the topic: a click on the row, then on the topic in its popup.
    IAsystentFrame* OpenFromMenu(bool Polska, TMenuID Id) {
        TAsystentMenuFrame* menu = MainFrame->AsystentTree()->Menu()->AsystentMenuFrame1();
        return OpenFromMenu(Polska ? menu->btnPrzychodyWPolsce() : menu->btnPrzychodyZagraniczne(), Id);
    }
    // The same from another row of the taxpayer's menu.
    IAsystentFrame* OpenFromMenu(QPushButton* Row, TMenuID Id) {
        QTest::mouseClick(Row, Qt::LeftButton, {}, QPoint(10, Row->height() / 2));
        TMenuForm* popup = nullptr;
        const bool open = QTest::qWaitFor(
            [&] {
                for (TMenuForm* f : TMenuForm::MenuForms())
                    if (f->isVisible() && f->height() == int(f->OrgHeight())) popup = f;
                return popup != nullptr;
            },
            3000);
        QPushButton* b = open ? popup->MenuFrameList()[0]->ButtonOf(Id) : nullptr;
        if (!b) return nullptr;
        const size_t before = A->AsystentFrameList.size();
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(20, b->height() / 2));
        if (!QTest::qWaitFor([&] { return A->AsystentFrameList.size() > before; }, 3000)) return nullptr;
        return A->AsystentFrameList.back();
    }
    // Types into a control as a person does and leaves it with Enter.
    static void Type(QWidget* Edit, const QString& Text) { kit::TypeOver(Edit, Text, Qt::Key_Return); }
    // A picture of one frame for a reader of the test run.
    static void FramePicture(QWidget* Frame, const QString& Name) {
        // The whole frame, as the main frame's scroll box shows it.
        kit::WholePicture(Frame, QStringLiteral("assistant"), Name);
    }
    // A picture of an income frame for a reader of the test run.
    static void IncomePicture(QWidget* Frame, const QString& Name) {
        kit::Picture(Frame, QStringLiteral("assistant-income"), Name);
    }
    // A picture of a business frame, or of an advances frame, for a reader of the test run; at the whole
    // height the frame asks for with WholeHeight.
    static constexpr bool WholeHeight = true;
    static void BusinessPicture(QWidget* Frame, const QString& Name, bool Whole = false) {
        GroupPicture(Frame, QStringLiteral("assistant-business"), Name, Whole);
    }
    static void AdvancesPicture(QWidget* Frame, const QString& Name, bool Whole = false) {
        GroupPicture(Frame, QStringLiteral("assistant-advances"), Name, Whole);
    }
    static void GroupPicture(QWidget* Frame, const QString& Folder, const QString& Name, bool Whole) {
        if (Whole)
            kit::WholePicture(Frame, Folder, Name);
        else
            kit::Picture(Frame, Folder, Name);
    }
    // Takes a picture with the page grown to the frame's height for the time of it, so that the main frame's
    // scroll box shows the whole frame.
    void InGrownHost(QWidget* Frame, const std::function<void()>& Take) {
        const QSize before = Host->size();
        Host->resize(before.width(), std::max(before.height(), Frame->sizeHint().height() + 10));
        QApplication::processEvents();
        Take();
        Host->resize(before);
        QApplication::processEvents();
    }
    // The engine's scale return of a person, none without one.
    TPITSkala* PITSkala(TKogoDane Kogo) const {
        auto* root = dynamic_cast<uAstSystem::TAsystent*>(Engine());
        THolder* h = root && root->Holder()
                         ? root->Holder()->FHolder(THolderClass::THPITSkala, Kogo, false, 0, rp_Default)
                         : nullptr;
        return h ? dynamic_cast<TPITSkala*>(h->Form()) : nullptr;
    }
    // An income topic's collection of a person and a side.
    template <class TCol> TCol* Przychody(TKogoDane Kogo, bool Polska) const {
        for (TAsystentCollection* c : Polska ? A->PrzychodyPolska : A->PrzychodyZagranica)
            if (auto* t = dynamic_cast<TCol*>(c); t && t->MenuKogo() == Kogo) return t;
        return nullptr;
    }
    // The four collections of an income topic: each one's GUID and menu row, the domestic one item, the
    // foreign any, and the path and caption they share per person.
    struct TPrzychodyKolekcja {
        TKogoDane Kogo;
        bool Polska;
        const char* Guid;
        TMenuID Menu;
    };
    template <class TCol>
    void ExpectPrzychodyCollections(const std::vector<TPrzychodyKolekcja>& Cases, const QString& Path,
                                    const QString& Podatnik, const QString& Malzonek) const {
        for (const TPrzychodyKolekcja& c : Cases) {
            SCOPED_TRACE(c.Guid);
            TCol* col = Przychody<TCol>(c.Kogo, c.Polska);
            ASSERT_TRUE(col);
            EXPECT_EQ(col->GUID(), QString::fromLatin1(c.Guid));
            EXPECT_EQ(col->MenuID(), c.Menu);
            EXPECT_EQ(col->MaxCount(), c.Polska ? 1 : -1);
            EXPECT_EQ(col->CollectionType(), c.Polska ? actPrzychodyPolska : actPrzychodyZagranica);
            EXPECT_EQ(col->MenuPath(), Path);
            EXPECT_EQ(col->GetTreeCaption(), c.Kogo == kdPod ? Podatnik : Malzonek);
        }
    }
    // The engine's PIT/O of a person's return (the index-th one), none when the return or annex is missing.
    TPITO* PITO(THolderClass Return, TKogoDane Kogo, int Index = 0) const {
        auto* root = dynamic_cast<uAstSystem::TAsystent*>(Engine());
        THolder* h =
            root && root->Holder() ? root->Holder()->FHolder(Return, Kogo, false, 0, rp_Default) : nullptr;
        THolder* o = h ? h->FHolder(THolderClass::THPITO, kdUndef, false, Index, rp_Default) : nullptr;
        return o ? dynamic_cast<TPITO*>(o->Form()) : nullptr;
    }
    // A box's amount; none when it is empty.
    static std::optional<double> Kw(TPoleFormularza* Box) {
        auto* k = dynamic_cast<TPFKwotowe*>(Box);
        if (!NiePuste(k)) return std::nullopt;
        return static_cast<double>(k->GetValue().Raw) / 10000.0;
    }
    // What an income topic's "Zaliczki" button opened: the scale advances' modal view, its person and the
    // sections asked for; the view is closed again with Escape.
    struct TZaliczkiModal {
        bool Shown = false;
        QString Caption;
        TKogoDane Kogo = kdUndef;
        uAsystentZaliczkiSkalaFrame::TZaliczkiSkalaShowModalTypes Types;
    };
    static TZaliczkiModal ClickZaliczki(QWidget* Button) {
        using namespace uAsystentZaliczkiSkalaFrame;
        TZaliczkiModal r;
        WhenModal([&r](QWidget* m) {
            auto close = qScopeGuard([m] { QTest::keyClick(m, Qt::Key_Escape); });
            r.Shown = true;
            r.Caption = m->windowTitle();
            for (QWidget* w : m->findChildren<QWidget*>())
                if (auto* f = dynamic_cast<TAsystentZaliczkiSkalaFrame*>(w)) {
                    r.Kogo = f->ItemKogo();
                    if (auto* i = dynamic_cast<TAsystentZaliczkiSkalaItem*>(f->AsystentItem()))
                        r.Types = i->FZaliczkiShowModalTypes;
                    break;
                }
        });
        QTest::mouseClick(Button, Qt::LeftButton);
        // The offscreen platform gives the activation back to no window when a modal one closes.
        Button->window()->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(Button->window()));
        return r;
    }
    // A settlement of the taxpayer and the spouse in place of the taxpayer's own.
    void MakeJoint() {
        uAsystent::TAsystent::CloseAsystentPage(W);
        // The form pages are bound to the old settlement's forms: they go first, as when the window
        // replaces a settlement itself.
        W->ClearFormulTab();
        TRozliczenieCore* core = W->RozliczenieCore();
        core->SetRozliczenie(std::make_unique<TRozliczenie_2022>(core, rrMalzonkowRazem));
        W->SetRozliczenieVisible(true);
        A = Open();
    }
};

} // namespace assistant_fixture
