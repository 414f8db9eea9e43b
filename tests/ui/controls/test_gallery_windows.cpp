// The control kit at work, scene by scene, driven by keys and the pointer; each scene leaves a picture
// in <build>/test-output/controls/ for a person to look at.

#include "base/child_of.h"
#include "kit/window_kit.h"
#include "ui/controls/browser_windows.h"
#include "ui/controls/callouts.h"
#include "ui/controls/grid.h"
#include "ui/controls/icons_module.h"
#include "ui/controls/message_box.h"
#include "ui/controls/popups.h"
#include "ui_test_app.h"

#include "calc/framework/clock.h"
#include "import/year/html_pages.h"
#include "platform/shell_services.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

namespace test_gallery_windows {

// mkpath also succeeds when the folder is already there, so a scene can save a picture without any
// setup of its own.
QString OutputDir() {
    const QString dir = QStringLiteral(RYCO_TEST_OUTPUT_DIR) + QStringLiteral("/controls");
    QDir().mkpath(dir);
    return dir;
}

// grab paints the widget itself into a pixmap, so windows lying over it do not show in the
// picture. A failed save marks the test as failed, but the scene goes on, and a picture of the
// same name is replaced.
void Save(QWidget* Widget, const QString& Name) {
    EXPECT_TRUE(Widget->grab().save(OutputDir() + u'/' + Name + QStringLiteral(".png")))
        << Name.toStdString();
}

void Key(QWidget* Window, Qt::Key K) {
    KeyToFocus(Window, K);
}

// The system opener of the shell, recording what it was asked to open.
struct TRecordingOpener {
    QList<QUrl> Opened;
    TRecordingOpener() {
        // The hook holds a pointer to this recorder, so the recorder has to stay where it was
        // built for as long as the hook is set. Returning true reports the link as opened.
        platform::ShellServices().OpenUrl = [this](const QUrl& U) {
            Opened.append(U);
            return true;
        };
    }
    // Without this reset the next link opened would call into a recorder that no longer exists.
    ~TRecordingOpener() { platform::ShellServices().OpenUrl = nullptr; }
};

// ASSERT_TRUE needs a function returning void, and a failure leaves only this helper, not the test
// calling it. The data is flushed and the file closed when f goes out of scope.
void WriteFile(const QString& Name, const QByteArray& Data) {
    QFile f(Name);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(Data);
}

TEST(GalleryWindows, MessageBoxAnswersNieAfterRightAndSpaceAndALongTextWidensIt) {
    EnsureTestApp();
    TIconsModule icons;
    QString shownCaption;
    // The callback has to be in place before Show, because Show returns only with the answer. An
    // ASSERT inside it leaves the lambda alone; the test body carries on.
    WhenModal([&](QWidget* Box) {
        auto* box = dynamic_cast<TMessageBoxForm*>(Box);
        ASSERT_NE(box, nullptr);
        ASSERT_EQ(box->Buttons().size(), 2u);
        // Right to left: "Nie" is the first entry, "Tak" (focused) the second.
        EXPECT_EQ(box->Buttons()[0]->text(), QStringLiteral("Nie"));
        EXPECT_TRUE(box->Buttons()[1]->hasFocus());
        // The second entry lies to the left of the first, so the order on screen is the reverse of
        // the order in Buttons().
        EXPECT_LT(box->Buttons()[1]->x(), box->Buttons()[0]->x());
        shownCaption = box->windowTitle();
        Save(box, QStringLiteral("message_box_question"));
        // "Tak" has the focus and stands on the left, so Right moves to "Nie", and Space then
        // presses it.
        Key(box, Qt::Key_Right);
        EXPECT_TRUE(box->Buttons()[0]->hasFocus());
        Key(box, Qt::Key_Space);
    });
    const QString r = TMessageBoxForm::Show(
        nullptr, QStringLiteral("Pytanie"), QStringLiteral("Czy zapisać zmiany?"), icons.Question,
        {TMessageBoxButton::Create(QStringLiteral("Tak"), true, true, true),
         TMessageBoxButton::Create(QStringLiteral("Nie"), false, false, true)});
    EXPECT_EQ(r, QStringLiteral("Nie"));
    EXPECT_EQ(shownCaption, QStringLiteral("Pytanie"));

    const QString longText =
        QStringLiteral("Nie można zapisać rozliczenia w wybranym folderze, ponieważ brak do niego "
                       "uprawnień. Wybierz inny folder albo poproś administratora komputera o "
                       "nadanie uprawnień do zapisu i spróbuj ponownie. ")
            .repeated(2);
    // The measurements are copied out while the box is open and compared after Show has returned.
    int width = 0, height = 0, labelHeight = 0;
    WhenModal([&](QWidget* Box) {
        auto* box = dynamic_cast<TMessageBoxForm*>(Box);
        width = box->width();
        height = box->height();
        labelHeight = box->LabelText()->height();
        Save(box, QStringLiteral("message_box_long_text"));
        Key(box, Qt::Key_Escape);
    });
    // Escape gives an empty answer, not the caption of the only button.
    EXPECT_TRUE(
        TMessageBoxForm::Show(nullptr, QStringLiteral("Błąd"), longText, icons.Error,
                              {TMessageBoxButton::Create(QStringLiteral("Zamknij"), false, true, true)})
            .isEmpty());
    EXPECT_EQ(width, 380);
    // The height rule below applies to a label taller than the image, so that is checked first. A
    // label 60 higher than ImageHeight then makes the box 60 higher than DesignHeight.
    EXPECT_GT(labelHeight, TMessageBoxForm::ImageHeight);
    EXPECT_EQ(height, TMessageBoxForm::DesignHeight + labelHeight - TMessageBoxForm::ImageHeight);
}

TEST(GalleryWindows, GridShowsItsSelectionBarAndGreyRows) {
    EnsureTestApp();
    TGridInternal grid;
    grid.AlternatingRowBackground = true;
    grid.setColumnCount(2);
    grid.setHorizontalHeaderLabels({QStringLiteral("Waluta"), QStringLiteral("Kurs")});
    grid.SetRowHeight(20);
    grid.SetRowCount(10);
    // The table takes ownership of the items. The second column runs from "4,10" in row 0 to
    // "4,73" in row 9.
    for (int r = 0; r < 10; ++r) {
        grid.setItem(r, 0, new QTableWidgetItem(QStringLiteral("Waluta %1").arg(r + 1)));
        grid.setItem(r, 1, new QTableWidgetItem(QStringLiteral("4,%1").arg(r * 7 + 10)));
    }
    // Ten rows of 20 need 200, more than the 160 given here, so the grid cannot show them all at
    // once.
    grid.resize(300, 160);
    grid.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    // Index 2 is the third row. visualRect answers in viewport coordinates, which is why the click
    // goes to the viewport and not to the grid.
    const QRect row3 = grid.visualRect(grid.model()->index(2, 0));
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, row3.center());
    EXPECT_EQ(grid.Selected(), 2);
    ASSERT_NE(grid.SelectionInternal(), nullptr);
    EXPECT_TRUE(grid.SelectionInternal()->Visible());
    // The bar's top is counted from the first row, without the header: 2 * 20 = 40. After Down it
    // is 3 * 20 = 60.
    EXPECT_EQ(grid.SelectionInternal()->BoundsRect().top(), 40);
    EXPECT_FALSE(grid.AltRowList().empty());
    QTest::keyClick(&grid, Qt::Key_Down);
    EXPECT_EQ(grid.Selected(), 3);
    EXPECT_EQ(grid.SelectionInternal()->BoundsRect().top(), 60);
    Save(&grid, QStringLiteral("grid"));
}

TEST(GalleryWindows, HintOpensAfterThePointerRests600msAndNotAfter300ms) {
    EnsureTestApp();
    QWidget window;
    window.resize(300, 200);
    // A plain tool button stands for the program's speed button.
    auto* speed = new QToolButton(&window);
    speed->setText(QStringLiteral("Zapisz"));
    speed->setGeometry(100, 60, 80, 30);
    auto* away = new QLabel(QStringLiteral("obok"), &window);
    away->setGeometry(10, 150, 60, 30);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // Declared after the window it is given, so it is destroyed before that window.
    TTextHintPopup hint(&window);
    hint.SetPlacementTarget(speed);
    hint.SetText(QStringLiteral("Zapisz rozliczenie"));

    // The pointer is placed on the target before Show, so the rest time starts with the pointer
    // already there.
    QCursor::setPos(speed->mapToGlobal(QPoint(20, 10)));
    hint.Show();
    QTest::qWait(300);
    // The pointer leaves halfway through the delay. The 900 ms that follow bring the total to
    // 1200, twice the delay, so a hint that is merely late would be noticed too.
    QCursor::setPos(away->mapToGlobal(QPoint(5, 5)));
    QTest::qWait(900);
    EXPECT_FALSE(hint.GetIsOpen());

    QCursor::setPos(speed->mapToGlobal(QPoint(20, 10)));
    hint.Show();
    (void)QTest::qWaitFor([&] { return hint.GetIsOpen(); });
    // The wait above drops its result, since this line reports a hint that never opened. It must
    // stop the test, because the form is used next.
    ASSERT_TRUE(hint.GetIsOpen());
    // Both values are global: the hint may not start above the lower edge of the button, so it
    // does not cover it.
    EXPECT_GE(hint.PopupForm()->y(), speed->mapToGlobal(QPoint(0, speed->height())).y());
    Save(hint.PopupForm(), QStringLiteral("hint"));
    hint.SetIsOpen(false);
    EXPECT_FALSE(hint.GetIsOpen());
}

TEST(GalleryWindows, BrowserShowsAProgramPageSendsWebLinksOutAndRefusesTheRest) {
    EnsureTestApp();
    // Declared first, so both folders are removed only after the windows below are gone. The page
    // goes to one, the foreign file to the other.
    QTemporaryDir temp, outside;
    SetHTMLTempFolderWithoutCore(temp.path());
    const QString secret = outside.filePath(QStringLiteral("inny.html"));
    WriteFile(secret, "<html><body>obca strona</body></html>");
    const QString page =
        QStringLiteral("<html><body><h2>Ulga na dzieci</h2><p>Odliczenie przysługuje rodzicom.</p>"
                       "<p><a href=\"https://www.podatki.gov.pl/pit/\">Serwis podatkowy</a></p>"
                       "<p><a href=\"javascript:alert(1)\">skrypt</a></p>"
                       "<p><a href=\"file://%1\">inny plik</a></p></body></html>")
            .arg(secret);
    // Built before the owner, so it is destroyed after it and the hook stays set for as long as
    // the window can use it.
    TRecordingOpener opener;
    QWidget owner;
    ShowHTMLTextInBrowserForm(&owner, QStringLiteral("Pomoc"), page);
    TFormulTooltipWebBrowserForm* form = ChildOf<TFormulTooltipWebBrowserForm>(&owner);
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
    ASSERT_NE(form->WebBrowser(), nullptr);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Pomoc"));
    EXPECT_TRUE(form->WebBrowser()->toPlainText().contains(QStringLiteral("Ulga na dzieci")));
    // The address is kept as the reference for the later checks: an unchanged source means that no
    // link replaced the page.
    const QUrl shown = form->WebBrowser()->source();
    // The temporary folder may be reached through a symbolic link, so the resolved path and the
    // plain one are both accepted.
    EXPECT_TRUE(shown.toLocalFile().startsWith(QFileInfo(temp.path()).canonicalFilePath()) ||
                shown.toLocalFile().startsWith(temp.path()));
    Save(form, QStringLiteral("browser_window"));

    // Tab walks the links, Enter follows one.
    form->WebBrowser()->setFocus();
    QTest::keyClick(form->WebBrowser(), Qt::Key_Tab);
    QTest::keyClick(form->WebBrowser(), Qt::Key_Return);
    // Stops the test when nothing was recorded, because the next line reads entry 0.
    ASSERT_EQ(opener.Opened.size(), 1);
    EXPECT_EQ(opener.Opened[0], QUrl(QStringLiteral("https://www.podatki.gov.pl/pit/")));
    EXPECT_EQ(form->WebBrowser()->source(), shown);

    QTest::keyClick(form->WebBrowser(), Qt::Key_Tab);
    QTest::keyClick(form->WebBrowser(), Qt::Key_Return); // javascript:
    QTest::keyClick(form->WebBrowser(), Qt::Key_Tab);
    QTest::keyClick(form->WebBrowser(), Qt::Key_Return); // a file outside the page's folder
    // The count stays at the one web link, so neither the script nor the foreign file was handed
    // to the system opener.
    EXPECT_EQ(opener.Opened.size(), 1);
    EXPECT_EQ(form->WebBrowser()->source(), shown);
    EXPECT_TRUE(form->WebBrowser()->toPlainText().contains(QStringLiteral("Ulga na dzieci")));
    EXPECT_EQ(form->HistoryIndex(), 0);
    EXPECT_FALSE(form->Rectangle1()->isEnabled());

    form->close();
    // The event loop gets 20 ms to run whatever close has posted to it; by then the page's file
    // must be gone.
    QTest::qWait(20);
    EXPECT_FALSE(QFile::exists(shown.toLocalFile()));
    // The folder setting outlives this test while the folder itself does not, so it is replaced
    // before temp is removed.
    SetHTMLTempFolderWithoutCore(QString());
}

TEST(GalleryWindows, CalloutsAndTheLegalStateNotice) {
    EnsureTestApp();
    QWidget sheet;
    sheet.resize(640, 200);
    FillPanel(&sheet, 0xFFFFFFFF);
    const std::vector<uiplatform::TCalloutPosition> sides = {
        uiplatform::TCalloutPosition::Top, uiplatform::TCalloutPosition::Right,
        uiplatform::TCalloutPosition::Bottom, uiplatform::TCalloutPosition::Left};
    int y = 10;
    for (auto side : sides) {
        auto* c = new TTextFlatCallout(&sheet);
        c->SetText(QStringLiteral("Podpowiedź z dzióbkiem"));
        c->SetCalloutPosition(side);
        c->move(10, y);
        // The height is read after the text and side are set, as both may change it. With a height
        // of 30 the first two callouts would start at 10 and 48.
        y += c->height() + 8;
    }
    // This is a reference to a shared function, so assigning to it changes the answer for all
    // users. The copy in saved is a separate value and can be put back.
    auto& exists = TTextFlatCalloutCreateRozliczenieItem::BrochureExists();
    const auto saved = exists;
    exists = [](QWidget*, const QString&) { return true; };
    // The item is built and given its text while the replacement says that the brochure exists;
    // the button has to stay after the real function is back.
    auto* item = new TTextFlatCalloutCreateRozliczenieItem(&sheet);
    item->SetText(QStringLiteral("\"Zeznanie o wysokości osiągniętego dochodu\",PIT-37,PIT-37"));
    item->SetCalloutPosition(uiplatform::TCalloutPosition::Left);
    item->move(200, 60);
    exists = saved;
    // isHidden is asked because the sheet is not shown yet, and isVisible would be false for any
    // child of it.
    EXPECT_FALSE(item->MoreButton()->isHidden());
    sheet.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&sheet));
    Save(&sheet, QStringLiteral("callouts"));

    // The date set here would stay in force for later code, so an invalid QDate replaces it once
    // the dialog has closed.
    SetRycoToday(QDate(2022, 12, 30));
    bool shown = false;
    WhenModal([&](QWidget* W) {
        // The type is only noted here. Escape is sent whatever window came up, so ShowDialog can
        // return, and the result is checked afterwards.
        shown = dynamic_cast<TForm0011265*>(W) != nullptr;
        Save(W, QStringLiteral("legal_state_notice"));
        Key(W, Qt::Key_Escape);
    });
    TForm0011265::ShowDialog(nullptr,
                             QStringLiteral("O podatku dochodowym od osób fizycznych (za rok 2022)"));
    SetRycoToday(QDate());
    EXPECT_TRUE(shown);
}

} // namespace test_gallery_windows
