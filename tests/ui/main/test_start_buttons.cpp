// The start screen's buttons at the narrowest window a person uses: each lies inside the window and each line
// of its caption fits its caption.
#include "main_form_fixture.h"

#include "ui/controls/flat_buttons.h"
#include "ui/controls/ucomponents.h"

#include <QFontMetrics>

using uMainForm::TMainForm;

TEST_F(MainFormTest, EveryStartButtonAndItsCaptionFitANarrowWindow) {
    StartCore();
    TMainForm* w = NewWindow();
    w->resize(950, 700);
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    QApplication::processEvents();
    for (int n = 1; n <= 8; ++n) {
        TFlatButton* b = w->CornerButton(n);
        ASSERT_TRUE(b) << n;
        const QRect r(b->mapTo(w, QPoint(0, 0)), b->size());
        EXPECT_LE(r.right(), w->width() - 1) << "button " << n << " reaches past the window";
        uComponents::TLabel* c = b->Caption();
        if (!c || c->Text().isEmpty()) continue;
        const QFontMetrics fm(c->font());
        for (const QString& line : c->Text().split(u'\n')) {
            EXPECT_LE(fm.horizontalAdvance(line), c->width()) << "button " << n << ": \"" << line.toStdString() << "\"";
            EXPECT_LE(c->mapTo(w, QPoint(c->width(), 0)).x(), w->width()) << n;
        }
        EXPECT_LE(fm.height() * int(c->Text().split(u'\n').size()), b->height()) << n;
    }
}
