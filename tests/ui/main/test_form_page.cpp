// A form page in the main window: the menu of a right press on the page, made of the window's "Dokument"
// menu, and the "Pytania użytkowników" link of a form the year's users' questions name.
#include "main_form_fixture.h"

#include "check_test_helpers.h"
#include "print_test_helpers.h"

#include "app/tematy_module.h"
#include "calc/framework/resources.h"
#include "ui/controls/help_search_form.h"
#include "ui/controls/ucomponents.h"
#include "ui/formview/control_interface.h"
#include "ui/formview/formul_control.h"
#include "ui/formview/popup_menu_control.h"
#include "ui/formview/strona_formularza.h"
#include "ui/formview/widok_stron_formularzy.h"

#include <QApplication>
#include <QMenu>
#include <QResource>
#include <QTreeWidget>
#include <typeinfo>

using uMainForm::TMainForm;

namespace test_form_page {

QString Caption(QAction* A) {
    if (A->isSeparator()) return QStringLiteral("-");
    auto* i = dynamic_cast<uComponents::TMenuItem*>(A);
    return i ? i->Text() : A->text();
}

QString State(QAction* A) {
    return Caption(A) + u' ' + QChar(A->isEnabled() ? u'E' : u'd') + QChar(A->isChecked() ? u'X' : u'.');
}

struct FormPageTest : OpenSettlementTest {
    // The page view of the form, active and shown in an active window.
    TWidokStronFormularzy* ShowForm(TPITFormul* F) {
        W->FormulTreeUpdate();
        EXPECT_TRUE(W->RozliczenieCore()->WidokStronFormularzyActiveByFormul(F));
        W->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(W));
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return W->ActivePageView() && W->ActivePageView()->GetFormul() == F; }, 10000));
        return W->ActivePageView();
    }
    // A new settlement with a PIT-37, its first page shown.
    TStronaFormularza* ShownPIT37Page() {
        Open(1);
        TStronaFormularza* page = FirstPage(ShowForm(Add(PIT37)));
        EXPECT_TRUE(page && QTest::qWaitFor([&] { return page->isVisible(); }, 5000));
        return page;
    }
    static TStronaFormularza* FirstPage(TWidokStronFormularzy* V) {
        return V && !V->Formularze().empty() && !V->Formularze().front()->StronyFormularza().empty()
                   ? V->Formularze().front()->StronyFormularza().front()
                   : nullptr;
    }
    // A point of the window over the bare page (no box, no label), where a person's press reaches the page.
    QPoint BarePoint(TStronaFormularza* Page) {
        for (int y = 40; y < Page->height(); y += 17)
            for (int x = 40; x < Page->width(); x += 23) {
                const QPoint at = Page->mapTo(W, QPoint(x, y));
                if (W->rect().contains(at) && W->childAt(at) == Page) return at;
            }
        return {};
    }
    void RightPress(QPoint At) {
        QTest::mousePress(W->windowHandle(), Qt::RightButton, {}, At);
        QTest::mouseRelease(W->windowHandle(), Qt::RightButton, {}, At);
    }
    // The items of the window's "Dokument" menu a person sees, in order.
    std::vector<uComponents::TMenuItem*> DokumentItems() {
        std::vector<uComponents::TMenuItem*> items;
        if (uComponents::TMenuItem* d = W->MenuItem(QStringLiteral("miDokument")))
            for (uComponents::TMenuItem* i : d->Items())
                if (i->isVisible()) items.push_back(i);
        return items;
    }
};

// Every right press on the bare page opens a menu with the visible items of "Dokument", in their order and
// state; each enabled item runs the window's own command.
TEST_F(FormPageTest, TheRightPressMenuCopiesTheDokumentMenuAndRunsItsCommands) {
    TStronaFormularza* page = ShownPIT37Page();
    ASSERT_TRUE(page);
    TWidokStronFormularzy* v = W->ActivePageView();
    const QPoint at = BarePoint(page);
    ASSERT_FALSE(at.isNull());
    const std::vector<uComponents::TMenuItem*> source = DokumentItems();
    ASSERT_GE(source.size(), 5u);
    QStringList expected;
    for (uComponents::TMenuItem* i : source)
        expected << State(i);

    // Modal windows the commands open are closed and named.
    QStringList modals;
    print_test_helpers::TModalDriver driver([&](QWidget* m) {
        modals << QString::fromLatin1(typeid(*m).name());
        m->close();
    });
    for (size_t k = 0; k < source.size(); ++k) {
        uComponents::TMenuItem* target = source[k];
        int runs = 0;
        const QMetaObject::Connection counted =
            QObject::connect(target, &QAction::triggered, [&runs] { ++runs; });
        const bool allErrors = W->AllErrorsCheckBox()->isChecked(), upper = v->UpperCaseTexts();
        QStringList shown;
        QPoint menuAt;
        WhenPopupMenu([&, k](QMenu* m) {
            for (QAction* a : m->actions())
                shown << State(a);
            menuAt = m->pos();
            if (k == 0) m->grab().save(OutDir() + QStringLiteral("/page-menu.png"));
            QAction* a = k < size_t(m->actions().size()) ? m->actions()[qsizetype(k)] : nullptr;
            if (a && a->isEnabled() && !a->isSeparator())
                QTest::mouseClick(m, Qt::LeftButton, {}, m->actionGeometry(a).center());
            else
                m->close();
        });
        RightPress(at);
        ASSERT_SOON(!shown.isEmpty());
        EXPECT_EQ(shown, expected) << k;
        EXPECT_EQ(menuAt, W->mapToGlobal(at)) << k;
        if (target->isEnabled() && !target->isSeparator()) {
            ASSERT_SOON(runs == 1) << Caption(target).toStdString();
            QTest::qWait(20);
            EXPECT_EQ(runs, 1) << Caption(target).toStdString();
        } else {
            QTest::qWait(20);
            EXPECT_EQ(runs, 0) << Caption(target).toStdString();
        }
        QObject::disconnect(counted);
        // A command may open a list of its own ("Idź do pola"): a person closes it before the next press.
        if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
        const QString name = target->objectName();
        if (name == QLatin1String("miWszystkieBledy")) {
            EXPECT_NE(W->AllErrorsCheckBox()->isChecked(), allErrors);
        }
        if (name == QLatin1String("miTekstyWielkimiLiterami")) {
            EXPECT_NE(v->UpperCaseTexts(), upper);
        }
        if (name == QLatin1String("miWlasciwosciDokumentu")) {
            EXPECT_TRUE(modals.join(u' ').contains(QStringLiteral("TFormulPropertyForm")))
                << modals.join(u' ').toStdString();
        }
        // The state may have changed (a check mark): the next menu shows it as the window's menu does.
        expected.clear();
        for (uComponents::TMenuItem* i : source)
            expected << State(i);
    }
    // The menu is the page's own, made once and filled afresh each time.
    ASSERT_TRUE(page->PopupMenu());
    EXPECT_EQ(page->PopupMenu()->Menu()->actions().size(), qsizetype(source.size()));
}

// A press elsewhere than the bare page is not the page's: a right press on a box opens the box's own menu.
TEST_F(FormPageTest, ARightPressOnABoxOpensTheBoxMenuNotThePageMenu) {
    TStronaFormularza* page = ShownPIT37Page();
    ASSERT_TRUE(page);
    TFormulControl* box = nullptr;
    // The identifier box at the top of the page, brought into view as a person scrolls to it.
    for (TFormulControl* c : page->ControlList())
        if (c->CIFRecord().Symbol == QLatin1String("1")) box = c;
    ASSERT_TRUE(box);
    page->SetScrollToPage();
    QWidget* editor = box->ControlInterface()->GetControl();
    ASSERT_SOON(editor->isVisible() && W->childAt(editor->mapTo(W, QPoint(5, 5))) == editor);
    QStringList shown;
    WhenPopupMenu([&](QMenu* m) {
        for (QAction* a : m->actions())
            shown << Caption(a);
        m->close();
    });
    const QPoint on = editor->mapTo(W, QPoint(5, 5));
    RightPress(on);
    ASSERT_SOON(!shown.isEmpty());
    EXPECT_TRUE(shown.contains(QStringLiteral("Zamknij edycję pola"))) << shown.join(u'|').toStdString();
    EXPECT_FALSE(page->PopupMenu());
}

struct HelpLinkTest : FormPageTest {
    void TearDown() override {
        if (registered) {
            QResource::unregisterResource(QStringLiteral(RYCO_PYTANIA_RCC));
            ClearResourceCache();
        }
        FormPageTest::TearDown();
    }
    bool registered = false;
};

// Without the year's users' questions (the program ships none) no page has the link.
TEST_F(HelpLinkTest, NoLinkWithoutTheYearsUsersQuestions) {
    Open(1);
    TPITFormul* f = Add(PIT11_29);
    ASSERT_FALSE(f->GetUserHelpGUID().isEmpty());
    ASSERT_FALSE(W->RozliczenieCore()->TematyModule()->Active());
    TWidokStronFormularzy* v = ShowForm(f);
    for (TStronaFormularza* p : v->Formularze().front()->StronyFormularza()) {
        EXPECT_FALSE(p->HelpUserLink()) << p->NrStrony();
        EXPECT_FALSE(p->HelpUserLink2()) << p->NrStrony();
    }
}

// With a collection that names the taxpayer's PIT-11, its first page shows the link at the page's top left,
// scaled with the page; hovering underlines it and a click opens the users' questions of the form.
TEST_F(HelpLinkTest, TheLinkOfAFormTheQuestionsNameOpensThem) {
    ASSERT_TRUE(QResource::registerResource(QStringLiteral(RYCO_PYTANIA_RCC)));
    registered = true;
    ClearResourceCache();
    Open(1);
    ASSERT_TRUE(W->RozliczenieCore()->TematyModule()->Reload());
    TPITFormul* pit11 = Add(PIT11_29);
    TPITFormul* pit37 = Add(PIT37);
    // A form without a topic of its own has no link.
    TWidokStronFormularzy* v37 = ShowForm(pit37);
    EXPECT_FALSE(FirstPage(v37)->HelpUserLink());
    TWidokStronFormularzy* v = ShowForm(pit11);
    TStronaFormularza* page = FirstPage(v);
    ASSERT_TRUE(page);
    QLabel* label = page->HelpUserLink();
    ASSERT_TRUE(label);
    EXPECT_EQ(label->text(), QStringLiteral("Pytania użytkowników"));
    for (size_t n = 1; n < v->Formularze().front()->StronyFormularza().size(); ++n)
        EXPECT_FALSE(v->Formularze().front()->StronyFormularza()[n]->HelpUserLink()) << n;
    QWidget* link = label->parentWidget();
    ASSERT_SOON(link->isVisible());
    const float s = page->InternalScale();
    ASSERT_GT(s, 0);
    EXPECT_EQ(link->pos(), QPoint(0, 0));
    EXPECT_EQ(link->height(), int(std::lround(50 * s)));
    EXPECT_EQ(label->font().pixelSize(), int(std::lround(23 * s)));
    // The strip is as wide as the picture, the margin and the caption.
    EXPECT_EQ(link->width(), int(std::lround(46 * s)) + int(std::lround(3 * s)) + label->width());
    EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(label->text()));
    link->grab().save(OutDir() + QStringLiteral("/page-help-link.png"));

    const QPoint at = link->mapTo(W, link->rect().center());
    EXPECT_EQ(W->childAt(at), link);
    // In from the bare page, and out again.
    QTest::mouseClick(W->windowHandle(), Qt::LeftButton, {}, BarePoint(page));
    QTest::mouseMove(W->windowHandle(), BarePoint(page) + QPoint(3, 3));
    QTest::qWait(20);
    QTest::mouseMove(W->windowHandle(), at);
    ASSERT_SOON(label->font().underline());
    QTest::mouseMove(W->windowHandle(), BarePoint(page));
    ASSERT_SOON(!label->font().underline());

    QStringList topics;
    WhenModal([&](QWidget* m) {
        THelpSearchForm* h = THelpSearchForm::Current();
        if (h && QTest::qWaitFor([&] { return h->TreeView()->topLevelItemCount() > 0; }, 5000))
            for (QTreeWidgetItemIterator it(h->TreeView()); *it; ++it)
                if (!(*it)->isHidden() && (*it)->childCount() == 0) topics << (*it)->text(0);
        m->close();
    });
    QTest::mouseClick(W->windowHandle(), Qt::LeftButton, {}, at);
    ASSERT_SOON(!topics.isEmpty());
    EXPECT_EQ(topics, QStringList{QStringLiteral("Gdzie wpisać PIT-11?")});
}

} // namespace test_form_page
