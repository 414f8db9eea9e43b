#pragma once
// A guide steps forward the way a person steps it: one click on its forward button, then the slide to the
// next page is let finish, however long a loaded machine takes over it (a click during the slide is
// ignored by the guide, so a fixed wait left tests stuck in a guide that never closed).

#include "ui/guides/przewodnik_custom_form.h"

#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

inline void GuideForward(TPrzewodnikCustomForm* Guide) {
    QTest::mouseClick(Guide->bNext(), Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([Guide] { return !Guide->Animating(); }, 10000));
}
