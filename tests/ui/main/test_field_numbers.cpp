// The "Pole:" list names the boxes by the numbers printed on the form, and shows the focused box's number.
#include "main_form_fixture.h"

#include "ui/formview/formul_control.h"
#include "ui/formview/widok_stron_formularzy.h"

#include <QComboBox>

namespace test_field_numbers {

using uMainForm::TMainForm;

QStringList Entries(QComboBox* C) {
    QStringList out;
    for (int i = 0; i < C->count(); ++i)
        out << C->itemText(i);
    return out;
}

struct FieldNumbers : MainFormTest {};

TEST_F(FieldNumbers, ThePoleListOffersThePrintedNumbersOfTheShownForm) {
    StartCore();
    TMainForm* w = NewWindow();
    OpenNew(w);
    TPITFormul* pit28 = AddForm(w, PIT28);
    ASSERT_TRUE(pit28);
    w->FormulTreeUpdate();
    ASSERT_TRUE(w->RozliczenieCore()->WidokStronFormularzyActiveByFormul(pit28) ||
                (w->ActivePageView() && w->ActivePageView()->GetFormul() == pit28));
    w->UpdateFieldsCombo();
    const QStringList entries = Entries(w->ComboFieldNumber());
    ASSERT_FALSE(entries.isEmpty());
    // Box 6a of the PIT-28 is listed as printed, once for its two options; no entry is an item's inner name
    // ("6_1", "6a_2"), and none comes twice (a number typed finds its box).
    EXPECT_TRUE(entries.contains(QStringLiteral("6a"))) << entries.join(u' ').toStdString();
    for (const QString& e : entries) {
        EXPECT_FALSE(e.contains(u'_')) << e.toStdString();
    }
    QStringList unique = entries;
    EXPECT_EQ(unique.removeDuplicates(), 0);
    w->RozliczenieCore()->Rozliczenie()->ResetModified();
}

} // namespace test_field_numbers
