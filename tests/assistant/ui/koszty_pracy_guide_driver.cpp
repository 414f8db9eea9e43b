/*
 * Both functions only arm a callback through WhenModal and return, so they are called before the
 * action that opens the guide; the callback then drives or rejects the window while it is up.
 */
#include "koszty_pracy_guide_driver.h"

#include "../../ui/guides/guide_steps.h"
#include "kit/window_kit.h"
#include "ui/guides/obliczenie_kosztow_pracy.h"

#include <QLineEdit>
#include <QToolButton>

namespace koszty_pracy_guide_driver {

// The strings are captured by copy, but Shown and Def are written later through the caller's
// pointers, so both must still exist when the window appears.
void FinishGuideWhenShown(const QString& Bilety, bool Dojazd, bool* Shown, QString* Def) {
    WhenModal([=](QWidget* M) {
        auto* g = dynamic_cast<TObliczenieKosztowPracySP_Form*>(M);
        if (!g) {
            // Another window is closed unanswered, and Shown keeps the value the caller gave it.
            M->close();
            return;
        }
        if (Shown) *Shown = true;
        if (auto* b = dynamic_cast<TObliczenieKosztowPracySP_Bilety*>(g->CurrentFrame())) {
            // Read before the edit is cleared and typed over below.
            if (Def) *Def = b->eKwotaBiletow()->text();
            if (!Bilety.isEmpty()) {
                if (!b->c_MaBilety()->IsChecked()) QTest::mouseClick(b->c_MaBilety(), Qt::LeftButton);
                b->eKwotaBiletow()->clear();
                QTest::keyClicks(b->eKwotaBiletow(), Bilety);
            }
        }
        GuideForward(g);
        if (auto* e = dynamic_cast<TObliczenieKosztowPracySP_IleNaEtacie*>(g->CurrentFrame())) {
            TMiesiacePracyButtons* row = e->MiesiacePracy().front();
            for (int m = 1; m <= 12; ++m) {
                // Months already checked are skipped, since a click would toggle them off.
                if (!row->mies(m)->isChecked()) QTest::mouseClick(row->mies(m), Qt::LeftButton);
                if (Dojazd) QTest::mouseClick(row->dojazd(m), Qt::LeftButton);
            }
        }
        GuideForward(g);
        // The summary's "Zastosuj" closes the guide with its result.
        QTest::mouseClick(g->bNext(), Qt::LeftButton);
    });
}

void CancelGuideWhenShown(bool* Shown) {
    WhenModal([=](QWidget* M) {
        // Unlike above, another window writes false here.
        if (Shown) *Shown = dynamic_cast<TObliczenieKosztowPracySP_Form*>(M) != nullptr;
        if (auto* d = dynamic_cast<QDialog*>(M))
            d->reject();
        else
            M->close();
    });
}

} // namespace koszty_pracy_guide_driver
