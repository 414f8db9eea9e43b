/*
 * Asks how to edit a settlement whose form was already e-filed: on a copy or in place, and with
 * the e-declaration data deleted or kept. ShowDialog builds the dialog, runs it modally and hands
 * back the result structure. The constructor lays out two independent pairs of radio buttons, each
 * with a hidden marker beside it. EditClick fills the result and closes the dialog only once both
 * pairs are answered; until then it shows the markers and a message.
 */
#include "ui/main/dialog_0006646.h"

#include "ui/controls/icons_module.h"
#include "ui/controls/message_box.h"
#include "ui/controls/ucomponents.h"

#include "app/core.h"
#include "app/settings_module.h"
#include "app/utils/utils.h"
#include "settlement/formul.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace dialog_0006646 {

// Falls back to ApplicationTitle() while Core or its settings module is null, so the dialog can be
// titled without them.
QString Caption() {
    return Core && Core->SettingsModule() ? Core->SettingsModule()->ApplicationName() : ApplicationTitle();
}

// The red mark behind a group the user left unanswered.
QWidget* Marker(QWidget* Parent) {
    auto* m = new QFrame(Parent);
    m->setFixedSize(6, 40);
    FillPanel(m, 0xFFE0302A);
    // Starts hidden; a hidden widget takes no room in its layout, so the row makes space for the
    // mark only when EditClick shows it.
    m->setVisible(false);
    return m;
}

} // namespace dialog_0006646

TDialog0006646::TDialog0006646(QObject* AOwner, TPITFormul* Formul) : TFormInternal(AOwner), FFormul(Formul) {
    using namespace dialog_0006646;
    setWindowTitle(Caption());
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(16, 14, 16, 12);
    auto* top = new QHBoxLayout;
    auto* picture = new QLabel(this);
    if (KitIcons().Warning) picture->setPixmap(QPixmap::fromImage(*KitIcons().Warning));
    picture->setAlignment(Qt::AlignTop);
    top->addWidget(picture);
    auto* body = new QVBoxLayout;
    // A null Formul is allowed and selects the plural wording, which names no form.
    FHeading = new QLabel(Formul ? QStringLiteral("Formularz ") + Formul->FormulName().Caption +
                                       QStringLiteral(" był już wysłany elektronicznie do urzędu.")
                                 : QStringLiteral("Formularze były już wysłane elektronicznie do urzędu."),
                          this);
    FHeading->setWordWrap(true);
    QFont bold = FHeading->font();
    bold.setBold(true);
    FHeading->setFont(bold);
    body->addWidget(FHeading);
    body->addWidget(new QLabel(QStringLiteral("Co chcesz zrobić?"), this));

    auto* editRow = new QHBoxLayout;
    auto* editBox = new QVBoxLayout;
    FEditCopy =
        new QRadioButton(QStringLiteral("Edytować kopię tego\nrozliczenia (program utworzy kopię tego\n"
                                        "rozliczenia, a wcześniejszą wersję pozostawi bez zmian),"),
                         this);
    FEditCurrent = new QRadioButton(QStringLiteral("Edytować istniejące rozliczenie"), this);
    // All four radio buttons share this dialog as parent, and Qt would treat them as one exclusive
    // set. The separate groups let one answer be held in each pair.
    auto* editGroup = new QButtonGroup(this);
    editGroup->addButton(FEditCopy);
    editGroup->addButton(FEditCurrent);
    editBox->addWidget(FEditCopy);
    editBox->addWidget(FEditCurrent);
    editRow->addLayout(editBox, 1);
    FEditMarker = Marker(this);
    editRow->addWidget(FEditMarker);
    body->addLayout(editRow);

    auto* deleteRow = new QHBoxLayout;
    deleteRow->addWidget(new QLabel(QStringLiteral("usuń dane e-deklaracji"), this));
    FDeleteYes = new QRadioButton(QStringLiteral("Tak"), this);
    FDeleteNo = new QRadioButton(QStringLiteral("Nie"), this);
    auto* deleteGroup = new QButtonGroup(this);
    deleteGroup->addButton(FDeleteYes);
    deleteGroup->addButton(FDeleteNo);
    deleteRow->addWidget(FDeleteYes);
    deleteRow->addWidget(FDeleteNo);
    deleteRow->addStretch(1);
    FDeleteMarker = Marker(this);
    // This row is a single line of buttons, so the marker's height of 40 is cut to 20.
    FDeleteMarker->setFixedHeight(20);
    deleteRow->addWidget(FDeleteMarker);
    body->addLayout(deleteRow);
    top->addLayout(body, 1);
    root->addLayout(top);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    FEditButton = new QPushButton(QStringLiteral("Edytuj"), this);
    FCancelButton = new QPushButton(QStringLiteral("Anuluj"), this);
    FEditButton->setDefault(true);
    buttons->addWidget(FEditButton);
    buttons->addWidget(FCancelButton);
    root->addLayout(buttons);

    // A click on either button of a pair clears that pair's marker at once, without waiting for
    // the next press of the edit button.
    connect(editGroup, &QButtonGroup::buttonClicked, this, [this] { FEditMarker->setVisible(false); });
    connect(deleteGroup, &QButtonGroup::buttonClicked, this, [this] { FDeleteMarker->setVisible(false); });
    connect(FEditButton, &QPushButton::clicked, this, [this] { EditClick(); });
    connect(FCancelButton, &QPushButton::clicked, this, [this] { reject(); });
}

void TDialog0006646::EditClick() {
    FEditMarker->setVisible(!FEditCopy->isChecked() && !FEditCurrent->isChecked());
    FDeleteMarker->setVisible(!FDeleteYes->isChecked() && !FDeleteNo->isChecked());
    // isVisible() is true only while the dialog itself is on screen, so this test relies on
    // running from a click in the open dialog. With the copy chosen but neither "Tak" nor "Nie",
    // only the delete marker shows, and the dialog stays open after the message.
    if (FEditMarker->isVisible() || FDeleteMarker->isVisible()) {
        TMessageBoxForm::Show(
            this, windowTitle(),
            QStringLiteral("Należy zaznaczyć rodzaj edycji oraz przełącznik dotyczący usunięcia "
                           "danych e-deklaracji."),
            KitIcons().Warning, {TMessageBoxButton::Create(QStringLiteral("Ok"), false, true, true)});
        return;
    }
    // Each pair now has exactly one checked button, so testing one of them is enough: "Edytować
    // istniejące rozliczenie" with "Nie" gives r6646EditCurrent and false.
    FResult.Edit = FEditCopy->isChecked() ? r6646EditCopy : r6646EditCurrent;
    FResult.DeleteEdekData = FDeleteYes->isChecked();
    accept();
}

TDialog0006646Result TDialog0006646::ShowDialog(QObject* AOwner, TPITFormul* Formul) {
    TDialog0006646 dialog(AOwner, Formul);
    // The exec() code is dropped, so the caller learns the outcome from the returned structure
    // alone; cancelling goes through reject() and never reaches the assignments in EditClick.
    dialog.exec();
    return dialog.Result();
}
