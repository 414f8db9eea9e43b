// The start screen's buttons at the narrowest window a person uses, with the text as a 100-dpi desktop draws
// it (a little larger than offscreen): each button lies inside the window and each line of its caption is
// shown whole, beside the button's icon and inside the button.
#include "main_form_fixture.h"

#include "ui/controls/flat_buttons.h"
#include "ui/controls/ucomponents.h"

#include <QFontMetrics>

using uMainForm::TMainForm;

TEST_F(MainFormTest, EveryStartButtonAndItsCaptionFitANarrowWindow) {
    StartCore();
    const QFont was = QApplication::font();
    QFont larger = was;
    if (was.pointSizeF() > 0)
        larger.setPointSizeF(was.pointSizeF() * 100 / 96);
    else
        larger.setPixelSize(int(std::ceil(was.pixelSize() * 100.0 / 96)));
    QApplication::setFont(larger);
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
        // The part of the caption the button shows: inside the button, right of its icon.
        QRect shown = QRect(c->mapTo(b, QPoint(0, 0)), c->size()) & b->rect();
        if (b->Icon() && !b->Icon()->isHidden())
            shown.setLeft(std::max(shown.left(), b->Icon()->geometry().right() + 1));
        const QFontMetrics fm(c->font());
        for (const QString& line : c->Text().split(u'\n')) {
            const int advance = fm.horizontalAdvance(line);
            // A centred line stands in the middle of the caption.
            const int left = c->mapTo(b, QPoint(0, 0)).x() + (c->width() - advance) / 2;
            EXPECT_GE(left, shown.left()) << "button " << n << ": \"" << line.toStdString() << "\"";
            EXPECT_LE(left + advance, shown.right() + 1)
                << "button " << n << ": \"" << line.toStdString() << "\"";
        }
        EXPECT_LE(fm.height() * int(c->Text().split(u'\n').size()), b->height()) << n;
    }
    QApplication::setFont(was);
}
