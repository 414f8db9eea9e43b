// The sent-form guard on a settlement with filed forms: when it asks, what each answer does to the settlement
// or to the copy it opens.

#include "base/child_of.h"
#include "page_view_harness.h"

#include "ui/formview/sent_form_guard.h"

#include "settlement/rozliczenie.h"

#include "base/exception.h"
#include "transfer/converter/konwerter_zestawu.h"

namespace test_sent_form_guard {

using namespace page_view_harness;

namespace test_sent_form_guard {

TDialog0006646Result Answer;
int Asked = 0;
TPITFormul* AskedFor = nullptr;

TDialog0006646Result ScriptedDialog(QObject*, TPITFormul* Formul) {
    ++Asked;
    AskedFor = Formul;
    return Answer;
}

// A window whose box edits go through the real guard, and whose new-window command makes another one.
class TGuardWindow : public THarness {
public:
    TGuardWindow(TCalcModulesNG* Modules, std::vector<std::unique_ptr<TGuardWindow>>* Copies)
        : THarness(Modules), FModules(Modules), FCopies(Copies) {}
    TMainFormBase* NoweOkno() override {
        FCopies->push_back(std::make_unique<TGuardWindow>(FModules, FCopies));
        return FCopies->back().get();
    }
    int CanEditSentFormul(const QString& Mode, TPITFormul* Formul, IFormulControl* FormulControl) override {
        ++Forwarded;
        TMainFormBase* created = nullptr;
        return ::CanEditSentFormul(this, Formul, FormulControl, created, Mode, ScriptedDialog);
    }
    int Forwarded = 0;
    bool SetRozliczenieVisible(bool Value) override {
        Shown = Value;
        return true;
    }
    void SelectFormul(const QStringList& Place, const QString& Analytic, bool) override {
        SelectedPlace = Place;
        SelectedAnalytic = Analytic;
    }
    bool Shown = false;
    QStringList SelectedPlace;
    QString SelectedAnalytic;

private:
    TCalcModulesNG* FModules;
    std::vector<std::unique_ptr<TGuardWindow>>* FCopies;
};

struct SentFormGuardTest : TPageViewFixture {
    static void SetUpTestSuite() {
        TPageViewFixture::SetUpTestSuite();
        RejestrujKonwerterZestawu();
    }
    void SetUp() override {
        TPageViewFixture::SetUp();
        window.reset();
        owner = std::make_unique<TGuardWindow>(modules.get(), &copies);
        owner->show();
        pit37 = owner->PIT37();
        pit38 = owner->Formul(TRyco_2022::PIT38);
        ASSERT_TRUE(pit37 && pit38);
        pit37->SeteDekNrRef(QStringLiteral("ref-37"));
        pit37->SetUPOData(QStringLiteral("upo-37"));
        pit38->SeteDekNrRef(QStringLiteral("ref-38"));
        pit38->SetUPOData(QStringLiteral("upo-38"));
        ASSERT_EQ(pit37->GeteDekNrRef(), QStringLiteral("ref-37"));
        ASSERT_EQ(pit38->GeteDekNrRef(), QStringLiteral("ref-38"));
        Asked = 0;
        AskedFor = nullptr;
        Answer = {};
    }
    void TearDown() override {
        qDeleteAll(ChildrenOf<TWidokStronFormularzy>(owner.get(), QString(), Qt::FindDirectChildrenOnly));
        copies.clear();
        owner.reset();
        TPageViewFixture::TearDown();
    }
    int Guard(TPITFormul* Formul, const QString& Mode, TFormulControl* Control = nullptr) {
        TMainFormBase* created = nullptr;
        const int r = CanEditSentFormul(owner.get(), Formul, Control, created, Mode, ScriptedDialog);
        newWindow = created;
        return r;
    }
    TRozliczenie* OwnerRozliczenie() { return owner->RozliczenieCore()->Rozliczenie(); }
    // The first free box of the editor type (and what Also asks) on the form's active view, scrolled to and
    // shown; the window active, so that events reach it.
    TFormulControl* ShownBox(TPITFormul* Formul, TControlType Type,
                             const std::function<bool(TFormulControl*)>& Also) {
        TWidokStronFormularzy* v = owner->View(Formul);
        v->SetActive(true);
        EXPECT_TRUE(WaitRendered(v));
        owner->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(owner.get()));
        for (TFormulControl* f : v->AllFieldList())
            if (f->IsFormulField() && f->ControlInterface() &&
                f->ControlInterface()->GetControlType() == Type && f->OnScreenEnabled() &&
                !f->IsResultField() && Also(f)) {
                Pages(v)[size_t(f->CIFRecord().PageNR)]->SetScrollToPage();
                QWidget* w = EditorOf(f);
                EXPECT_TRUE(QTest::qWaitFor([w] { return w->isVisible(); }, 5000));
                return f;
            }
        ADD_FAILURE() << "no such box";
        return nullptr;
    }
    std::vector<std::unique_ptr<TGuardWindow>> copies;
    std::unique_ptr<TGuardWindow> owner;
    TPITFormul *pit37 = nullptr, *pit38 = nullptr;
    TMainFormBase* newWindow = nullptr;
};

TEST_F(SentFormGuardTest, AnUnfiledOrConfirmedFormChangesWithoutAQuestion) {
    pit37->SeteDekNrRef(QStringLiteral("   "));
    EXPECT_EQ(Guard(pit37, QStringLiteral("M")), 1);
    EXPECT_EQ(Asked, 0);
    pit37->SeteDekNrRef(QStringLiteral("ref-37"));
    pit37->EditAfterSendTimeStamp().SetTimeStamp();
    EXPECT_EQ(Guard(pit37, QStringLiteral("M")), 1);
    EXPECT_EQ(Asked, 0);
    // The whole settlement asks while any form lacks its confirmation.
    EXPECT_EQ(Guard(nullptr, QString()), 2);
    EXPECT_EQ(Asked, 1);
    EXPECT_EQ(AskedFor, nullptr);
}

TEST_F(SentFormGuardTest, EditingTheExistingSettlementConfirmsThatFormOnly) {
    Answer = {r6646EditCurrent, false};
    EXPECT_EQ(Guard(pit37, QStringLiteral("M")), 1);
    EXPECT_EQ(Asked, 1);
    EXPECT_EQ(AskedFor, pit37);
    EXPECT_FALSE(pit37->EditAfterSendTimeStamp().IsEmpty());
    EXPECT_EQ(pit37->GeteDekNrRef(), QStringLiteral("ref-37"));
    EXPECT_EQ(Guard(pit37, QStringLiteral("M")), 1);
    EXPECT_EQ(Asked, 1);
    Answer = {};
    EXPECT_EQ(Guard(pit38, QStringLiteral("D")), 2);
    EXPECT_EQ(Asked, 2);
    EXPECT_TRUE(pit38->EditAfterSendTimeStamp().IsEmpty());
    // Confirmed for the whole settlement: every form with a reference box is stamped.
    Answer = {r6646EditCurrent, false};
    EXPECT_EQ(Guard(nullptr, QString()), 1);
    EXPECT_FALSE(pit38->EditAfterSendTimeStamp().IsEmpty());
    EXPECT_EQ(Guard(nullptr, QString()), 1);
    EXPECT_EQ(Asked, 3);
    EXPECT_TRUE(copies.empty());
}

TEST_F(SentFormGuardTest, DeletingTheEfilingDataClearsTheFormOrAllForms) {
    Answer = {r6646EditCurrent, true};
    EXPECT_EQ(Guard(pit37, QStringLiteral("M")), 1);
    EXPECT_EQ(pit37->GeteDekNrRef(), QString());
    EXPECT_EQ(pit37->UPOData(), QString());
    EXPECT_EQ(pit38->GeteDekNrRef(), QStringLiteral("ref-38"));
    EXPECT_EQ(pit38->UPOData(), QStringLiteral("upo-38"));
    EXPECT_EQ(Guard(pit37, QStringLiteral("M")), 1);
    EXPECT_EQ(Asked, 1);
    EXPECT_EQ(Guard(nullptr, QString()), 1);
    EXPECT_EQ(Asked, 2);
    EXPECT_EQ(pit38->GeteDekNrRef(), QString());
    EXPECT_EQ(pit38->UPOData(), QString());
    EXPECT_EQ(Guard(nullptr, QString()), 1);
    EXPECT_EQ(Asked, 2);
}

TEST_F(SentFormGuardTest, CancellingChangesNothing) {
    const QString before = OwnerRozliczenie()->XML();
    for (const QString& mode : {QStringLiteral("M"), QStringLiteral("A"), QStringLiteral("S"), QString()})
        EXPECT_EQ(Guard(mode.isEmpty() ? nullptr : pit37, mode), 2) << mode.toStdString();
    EXPECT_EQ(OwnerRozliczenie()->XML(), before);
    EXPECT_TRUE(copies.empty());
}

TEST_F(SentFormGuardTest, ClickingACheckBoxOfAFiledFormOpensACopyWithTheBoxToggled) {
    // A free box: the kind-of-taxation boxes at the top follow the settlement kind.
    TFormulControl* c = ShownBox(pit37, ctFormulCheckBox,
                                 [](TFormulControl* f) { return !f->CIFRecord().Symbol.startsWith(u'6'); });
    ASSERT_TRUE(c);
    QWidget* w = EditorOf(c);
    const bool before = c->DataTransferItem()->GetAsBool();
    Answer = {r6646EditCopy, true};
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(w->width() / 2, w->height() / 2));
    ASSERT_EQ(Asked, 1);
    EXPECT_EQ(owner->Forwarded, 1);
    EXPECT_EQ(AskedFor, pit37);
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(c->DataTransferItem()->GetAsBool(), before);
    EXPECT_EQ(c->ControlInterface()->GetChecked(), before);
    EXPECT_EQ(pit37->GeteDekNrRef(), QStringLiteral("ref-37"));

    TGuardWindow* copy = copies.front().get();
    EXPECT_TRUE(copy->FIsDialog0006646_Copy);
    EXPECT_TRUE(copy->Shown);
    EXPECT_EQ(copy->SelectedPlace, FormulPath(pit37));
    EXPECT_EQ(copy->SelectedAnalytic, c->DataTransferItem()->GetAnalytic());
    TPITFormul* copied = copy->RozliczenieCore()->Rozliczenie()->GetFormulByInternalID(pit37->InternalID());
    ASSERT_TRUE(copied);
    EXPECT_NE(copied, pit37);
    EXPECT_EQ(
        copied->DataTransferForm()->FindItemByAnalytic(c->DataTransferItem()->GetAnalytic())->GetAsBool(),
        !before);
    // The person's, over the tick the calculation gives (NIP struck out or not): the copy's reference taken
    // away after it is no later edit that ends its hold.
    copy->RozliczenieCore()->Rozliczenie()->Calculate();
    EXPECT_EQ(
        copied->DataTransferForm()->FindItemByAnalytic(c->DataTransferItem()->GetAnalytic())->GetAsBool(),
        !before);
    EXPECT_EQ(copied->GeteDekNrRef(), QString());
    EXPECT_EQ(copied->UPOData(), QString());
    TPITFormul* copied38 = copy->RozliczenieCore()->Rozliczenie()->GetFormulByInternalID(pit38->InternalID());
    ASSERT_TRUE(copied38);
    EXPECT_EQ(copied38->GeteDekNrRef(), QStringLiteral("ref-38"));
    owner->grab().save(OutDir() + QStringLiteral("/sent_form_guard_owner.png"));
}

// A payer's form gives its amounts to the filed return: a key typed into one of its boxes asks about the
// return; cancelled, the box stays as it was; edited as filed, the return is marked and the key goes in.
TEST_F(SentFormGuardTest, TypingIntoAPayersFormAsksAboutTheReturnItFeeds) {
    TPITFormul* pit11 = owner->Formul(TRyco_2022::PIT11_29);
    ASSERT_TRUE(pit11);
    TFormulControl* c = ShownBox(pit11, ctFormulEdit, [](TFormulControl* f) {
        return f->DataTransferItem() && f->DataTransferItem()->DataType() == dtt_Currency;
    });
    ASSERT_TRUE(c);
    QWidget* w = EditorOf(c);
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(w->width() / 2, w->height() / 2));
    ASSERT_SOON(w->hasFocus());
    const QString before = c->DataTransferItem()->GetAsString();
    QTest::keyClick(w, Qt::Key_5);
    ASSERT_EQ(Asked, 1);
    EXPECT_EQ(AskedFor, pit37);
    c->CommitValue();
    EXPECT_EQ(c->DataTransferItem()->GetAsString(), before);
    EXPECT_TRUE(pit37->EditAfterSendTimeStamp().IsEmpty());

    Answer = {r6646EditCurrent, false};
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(w->width() / 2, w->height() / 2));
    ASSERT_SOON(w->hasFocus());
    QTest::keyClick(w, Qt::Key_5);
    EXPECT_EQ(Asked, 2);
    EXPECT_FALSE(pit37->EditAfterSendTimeStamp().IsEmpty());
    EXPECT_TRUE(pit38->EditAfterSendTimeStamp().IsEmpty());
    EXPECT_EQ(pit37->GeteDekNrRef(), QStringLiteral("ref-37"));
    EXPECT_TRUE(pit11->EditAfterSendTimeStamp().IsEmpty());
}

TEST_F(SentFormGuardTest, ACopyDropsTheAddedFormOrRunsTheConversion) {
    Answer = {r6646EditCopy, false};
    TPITFormul* added = owner->Formul(TRyco_2022::PIT28);
    ASSERT_TRUE(added);
    added->SeteDekNrRef(QStringLiteral("ref-new"));
    EXPECT_EQ(Guard(added, QStringLiteral("A")), 0);
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(newWindow, copies.back().get());
    TRozliczenie* copy = copies.back()->RozliczenieCore()->Rozliczenie();
    EXPECT_FALSE(copy->GetFormulByInternalID(added->InternalID()));
    EXPECT_TRUE(OwnerRozliczenie()->GetFormulByInternalID(added->InternalID()));
    EXPECT_TRUE(copy->GetFormulByInternalID(pit37->InternalID()));

    EXPECT_EQ(Guard(nullptr, QStringLiteral("C=3;UpdateTabs=0;EditMode=-1;")), 0);
    ASSERT_EQ(copies.size(), 2u);
    EXPECT_EQ(int(copies.back()->RozliczenieCore()->Rozliczenie()->RodzajRozliczenia()), 3);
    EXPECT_FALSE(copies.back()->RozliczenieCore()->LockDialog0006646());
    EXPECT_EQ(int(OwnerRozliczenie()->RodzajRozliczenia()), int(rrPodatnika));
    // The whole copy was confirmed, so the copy's own conversion never asks again.
    EXPECT_FALSE(copies.back()->RozliczenieCore()->Rozliczenie()->IsEditAfterSendTimeStampEmpty());

    EXPECT_THROW(Guard(nullptr, QStringLiteral("C=x;UpdateTabs=0;EditMode=0;")), ERycoError);
}

// Box 3 holds the reference the e-filing gave the return: what a person types there would make a return
// never sent a filed one. The box shows the reference as the receipt has it, and takes no typing.
TEST_F(SentFormGuardTest, TheReferenceBoxShowsTheReceiptsReferenceAndTakesNoTyping) {
    for (const QString& ref : {QString(), QStringLiteral("REF1")}) {
        SCOPED_TRACE(ref.toStdString());
        pit37->SeteDekNrRef(ref);
        pit37->SetUpperCaseTexts(true);
        TFormulControl* box = ShownBox(pit37, ctFormulEdit, [](TFormulControl* f) {
            return f->DataTransferItem() && f->DataTransferItem()->GetnrPola() == 1;
        });
        ASSERT_TRUE(box);
        TFormulControl* reference = nullptr;
        for (TFormulControl* f : owner->View(pit37)->AllFieldList())
            if (f->IsFormulField() && f->DataTransferItem() && f->DataTransferItem()->GetnrPola() == 600)
                reference = f;
        ASSERT_TRUE(reference && reference->ControlInterface());
        reference->UpdateControl();
        QWidget* editor = EditorOf(reference);
        EXPECT_FALSE(editor->isEnabled());
        EXPECT_EQ(reference->ControlInterface()->GetText(), ref);
        // Clicked and typed into as a person does: nothing is taken, nothing asked.
        box->SetFocus();
        QTest::mouseClick(editor, Qt::LeftButton, {}, QPoint(editor->width() / 2, editor->height() / 2));
        reference->SetFocus();
        QTest::qWait(20);
        QTest::keyClicks(editor, QStringLiteral("X1"));
        QTest::keyClick(editor, Qt::Key_Return);
        reference->CommitValue();
        EXPECT_EQ(pit37->GeteDekNrRef(), ref);
        EXPECT_FALSE(editor->hasFocus());
        EXPECT_EQ(Asked, 0);
        // What the screen and the printout show is the reference as it stands.
        EXPECT_EQ(pit37->GetUpperCaseText(reference->DataTransferItem()->GetAnalytic(), ref), ref);
    }
    // The return stays unfiled: the next change of it asks nothing.
    pit37->SeteDekNrRef(QString());
    EXPECT_EQ(Guard(pit37, QStringLiteral("M")), 1);
    EXPECT_EQ(Asked, 0);
}

} // namespace test_sent_form_guard

} // namespace test_sent_form_guard
