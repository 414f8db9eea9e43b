#pragma once
// Whether the pages of a main window's views are drawn as the user sees them: each view brought up from its
// form tab with the mouse must show its rendered backgrounds, laid out inside its content, not blank paper.

#include "main_form_fixture.h"

#include "ui/formview/form_tab_control.h"
#include "ui/formview/strona_formularza.h"
#include "ui/formview/widok_stron_formularzy.h"

#include <QImage>

namespace page_drawn_helpers {

// Print on it: enough dark pixels (text and lines), not white paper nor the grey around the pages.
inline bool Printed(const QImage& Shot) {
    const QImage img = Shot.convertToFormat(QImage::Format_RGB32);
    int dark = 0;
    for (int y = 0; y < img.height(); y += 3)
        for (int x = 0; x < img.width(); x += 3)
            if (qGray(img.pixel(x, y)) < 160) ++dark;
    return dark > 20;
}

// What the user sees of the view carries print, and every page has its rendered background and lies inside
// the view's content, so that scrolling brings it up.
inline bool ViewDrawn(TWidokStronFormularzy* V) {
    if (!V || !V->isVisible() || V->Formularze().empty()) return false;
    const auto& pages = V->Formularze().front()->StronyFormularza();
    if (pages.empty()) return false;
    for (TStronaFormularza* p : pages)
        if (p->isHidden() || p->width() < 50 || p->Bitmap().isNull() ||
            p->geometry().bottom() >= V->Content()->height() || V->Content()->width() < p->width() - 4 ||
            !Printed(p->grab().toImage()))
            return false;
    return Printed(V->viewport()->grab().toImage());
}

// Every form tab clicked in turn; each view it brings up shows its pages drawn (a picture of the window
// is left in the tests' folder when not).
inline void EveryTabDrawn(uMainForm::TMainForm* W, const char* Road) {
    SCOPED_TRACE(Road);
    TFormulTabControlHeader* tabs = W->FormulTabControl()->MainHeader();
    ASSERT_TRUE(QTest::qWaitFor([&] { return tabs->Count() > 0; }, 5000));
    for (int i = 0; i < tabs->Count(); ++i) {
        TFormulTabControlItem* tab = tabs->GetItem(i);
        ASSERT_TRUE(tab);
        QTest::mouseClick(tab, Qt::LeftButton, {}, QPoint(tab->width() / 2, tab->height() / 2));
        const bool drawn = QTest::qWaitFor([&] { return ViewDrawn(W->ActivePageView()); }, 8000);
        if (!drawn)
            W->grab().save(MainFormTest::OutDir() +
                           QStringLiteral("/blank_%1_%2.png").arg(QLatin1String(Road)).arg(i));
        ASSERT_TRUE(drawn) << "tab " << i << " " << tab->BaseText().toStdString();
    }
}

} // namespace page_drawn_helpers
