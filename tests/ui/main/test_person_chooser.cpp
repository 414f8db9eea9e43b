// The person chooser of the settlement edit window's year page, on the program's settlement database holding
// a person: opened over the page as a popup window of its own, closed by Escape and by the window behind, and
// the person chosen becomes the taxpayer's context.
#include "../../app/database_person.h"
#include "file_commands_fixture.h"
#include "kind_commands_fixture.h"

#include "ui/controls/grid.h"
#include "ui/controls/osoba_context_popup.h"
#include "ui/controls/person_context_buttons.h"
#include "ui/controls/search_edit.h"
#include "ui/controls/start_year_frame.h"

namespace test_person_chooser {
using namespace kind_commands_fixture;

struct PersonChooser : KindCommands {
    void SetUp() override {
        KindCommands::SetUp();
        saved = file_commands_fixture::UseEmbeddedDataBase(*this, dir.filePath(QStringLiteral("r.sdb")),
                                                           dir.filePath(QStringLiteral("wymiana")));
        TSettingsModule settings;
        TDataBaseModule module(&settings, QStringLiteral(RYCO_BIN_DIR "/libRycoZubDB.so"));
        ASSERT_NO_FATAL_FAILURE(SaveJanKowalski(module));
    }
    void TearDown() override {
        KindCommands::TearDown();
        CoreFactories().DataBase = saved;
    }
    std::function<std::shared_ptr<IDataBaseModule>(TCore&)> saved;
};

// The buttons' row of the year page is shown here as the chooser's own tests show it: nothing of the window
// shows it on its own.
TEST_F(PersonChooser, ThePopupOverTheYearPageListsTheDatabasesPersonClosesAndTakesTheChoice) {
    TMainForm* w = Start();
    // The program connects its database as its first window opens.
    ASSERT_TRUE(Core->DataBaseModule()->Connect());
    bool done = false;
    OnNextModal([&](QWidget* M) {
        auto* d = dynamic_cast<TEditRozliczenieForm*>(M);
        ASSERT_TRUE(d);
        TStartYearFrame* y = d->CreateRozliczenieFrame()->StartYearFrame();
        ASSERT_TRUE(y->isVisible());
        TOsobaContextPopup* popup = y->OsobaContextPopup();
        TOsobaContextFrame* chooser = popup->OsobaContextFrame();
        TGridInternal* grid = chooser->DataGrid();
        TOsobaContextButton* b = y->GetContextOsobaButton(kogo_podatnika);
        y->Layout2->show();
        ASSERT_SOON(b->isVisible());
        const auto open = [&] {
            QTest::mouseClick(b, Qt::LeftButton);
            ASSERT_SOON(popup->isVisible() && QApplication::activeWindow() == popup);
        };
        ASSERT_NO_FATAL_FAILURE(open());
        // A borderless window of its own laid over the year page, the dialog behind dimmed.
        EXPECT_TRUE(popup->isWindow());
        EXPECT_TRUE(popup->windowFlags() & Qt::FramelessWindowHint);
        EXPECT_EQ(popup->pos(), y->mapToGlobal(QPoint(0, 0)));
        ASSERT_TRUE(popup->Background());
        EXPECT_EQ(popup->Background()->window(), d);
        ASSERT_EQ(grid->RowCount(), 1);
        EXPECT_EQ(grid->item(0, 0)->text(), "80010112345");
        EXPECT_EQ(grid->item(0, 4)->text(), "Długa 5");
        EXPECT_EQ(QApplication::focusWidget(), chooser->SearchEdit()->Edit());

        // Escape, a click on the dialog behind, and the dialog taking the activation each close it, and the
        // dialog has the keys again.
        const struct {
            const char* Road;
            std::function<void()> Close;
        } closes[] = {
            {"Escape", [&] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape); }},
            {"a click on the dialog",
             [&] { QTest::mouseClick(d, Qt::LeftButton, {}, QPoint(2, d->height() - 2)); }},
            {"the dialog activated", [&] { d->activateWindow(); }},
        };
        for (const auto& c : closes) {
            SCOPED_TRACE(c.Road);
            if (!popup->isVisible()) ASSERT_NO_FATAL_FAILURE(open());
            c.Close();
            ASSERT_SOON(!popup->isVisible() && QApplication::activeWindow() == d);
            EXPECT_FALSE(popup->Background());
            EXPECT_TRUE(b->Context().isEmpty());
        }

        // The person's row clicked and "Wybierz": the taxpayer's context, the popup gone.
        ASSERT_NO_FATAL_FAILURE(open());
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                          grid->visualRect(grid->model()->index(0, 1)).center());
        EXPECT_EQ(grid->Selected(), 0);
        QTest::mouseClick(chooser->PostButton(), Qt::LeftButton);
        ASSERT_SOON(!popup->isVisible() && QApplication::activeWindow() == d);
        EXPECT_EQ(TDataBaseModule::GetDaneOsobyValue(b->Context(), QStringLiteral("PESEL")), "80010112345");
        EXPECT_EQ(b->Label2()->Text(), "Jan Kowalski PESEL: 80010112345");
        EXPECT_TRUE(y->GetContextOsobaButton(kogo_malzonka)->Context().isEmpty());
        QTest::keyClick(d, Qt::Key_Escape);
        done = true;
    });
    Click(w->CornerButton(1));
    ASSERT_SOON(done && !QApplication::activeModalWidget());
}

} // namespace test_person_chooser
