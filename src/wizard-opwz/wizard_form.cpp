/*
 * Gives the wizard windows a common way of closing and builds the controls they share. Both ways
 * out, reject and the close event, go through CanClose, which asks about unsaved changes and may
 * run the derived window's save. FClosing remembers that the closing was agreed, so the question
 * is not repeated when one way leads into the other. The makers hand their widgets to the given
 * parent, which owns them from then on.
 */
#include "wizard-opwz/wizard_form.h"

#include "app/utils/compression.h"
#include "base/exception.h"
#include "ui/controls/icons_module.h"
#include "ui/controls/message_box.h"
#include "ui/controls/ucomponents.h"
#include "wizard-opwz/opwz_controls.h"
#include "wizard-opwz/opwz_data_module.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace UOPWZControls {

TWizardForm::TWizardForm(QObject* AOwner) : TFormInternal(AOwner) {}

// "Tak" leaves the decision to WizardSave, "Nie" closes without saving, and any other answer,
// "Anuluj" included, keeps the window open.
bool TWizardForm::CanClose() {
    if (!WizardDataModified()) return true;
    const QString answer =
        TMessageBoxForm::Show(this, QStringLiteral("UWAGA!"),
                              QStringLiteral("Dane uległy zmianie. Czy zapisać?"), KitIcons().Question,
                              {TMessageBoxButton::Create(QStringLiteral("Tak"), false, true, true),
                               TMessageBoxButton::Create(QStringLiteral("Nie"), false, false, true),
                               TMessageBoxButton::Create(QStringLiteral("Anuluj"), false, false, true)},
                              -1, -1, true);
    // A save that was cancelled or failed keeps the window open with its changes.
    if (answer == QLatin1String("Tak")) return WizardSave();
    return answer == QLatin1String("Nie");
}

void TWizardForm::Message(const QString& Text) {
    QMessageBox box(QMessageBox::Information, windowTitle(), Text, QMessageBox::Ok, this);
    box.exec();
}

QString TWizardForm::ReadStoredReceipt(const QString& Base64) {
    if (Base64.isEmpty()) return {};
    try {
        return DecodeBase64Text(Base64);
    } catch (const ERycoError& e) {
        const QString text =
            QStringLiteral("Nie odczytano wartości \"UPO\" (urzędowe poświadczenie odbioru): %1 "
                           "Pozostałe dane wczytano.")
                .arg(e.Message());
        // The message waits for the event loop, so loading goes on first. With this as context the
        // call is dropped if the window is destroyed before then; the text is captured by copy
        // because the local is gone by that time.
        QTimer::singleShot(0, this, [this, text] { Message(text); });
        return {};
    }
}

void TWizardForm::reject() {
    if (!FClosing && !CanClose()) return;
    // Set before the base call, so that a close event raised on the way does not ask again.
    FClosing = true;
    TFormInternal::reject();
}

// An ignored event keeps the window open. An agreed closing ends the dialog with Accepted, even
// when the user chose not to save, so that result does not tell whether anything was saved.
void TWizardForm::closeEvent(QCloseEvent* Event) {
    if (!FClosing && !CanClose()) {
        Event->ignore();
        return;
    }
    FClosing = true;
    Event->accept();
    done(QDialog::Accepted);
}

QLabel* WizardSectionLabel(const QString& Text, QWidget* Parent) {
    auto* l = new QLabel(Text, Parent);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

QPushButton* WizardButton(const QString& Text, int Image, QWidget* Parent, const QString& Name) {
    auto* b = new QPushButton(Text, Parent);
    b->setObjectName(Name);
    // In a dialog, an auto-default button can be pressed by Enter typed in a field; this turns
    // that off.
    b->setAutoDefault(false);
    if (Image >= 0)
        if (const QImage i = TOPWZ_DataModule::Instance().Image(Image); !i.isNull())
            b->setIcon(QIcon(QPixmap::fromImage(i)));
    return b;
}

TEdit* WizardEdit(QWidget* Parent, const QString& Name) {
    auto* e = new TEdit(Parent);
    e->setObjectName(Name);
    e->setMinimumHeight(24);
    return e;
}

// Makes a grid of three columns: captions, fields, buttons. The status text has no button in its
// row, so it spans the last two columns. Disabling the box disables everything in it; the caller
// enables it and connects the buttons.
TEDekLayoutControls WizardEDekLayout(QWidget* Parent) {
    TEDekLayoutControls c{};
    c.Layout = new QGroupBox(Parent);
    c.Layout->setObjectName(QStringLiteral("eDekLayout"));
    auto* edek = new QGridLayout(c.Layout);
    edek->addWidget(WizardSectionLabel(QStringLiteral("DANE ODEBRANE Z URZĘDU (e-Deklaracji)"), c.Layout), 0,
                    0, 1, 3);
    c.NrRef = WizardEdit(c.Layout, QStringLiteral("eNrRef"));
    c.Status = WizardEdit(c.Layout, QStringLiteral("eStatus"));
    c.StatusTx = WizardEdit(c.Layout, QStringLiteral("eStatusTx"));
    for (TEdit* e : {c.NrRef, c.Status, c.StatusTx})
        e->setReadOnly(true);
    edek->addWidget(new QLabel(QStringLiteral("Numer referencyjny:"), c.Layout), 1, 0);
    edek->addWidget(c.NrRef, 1, 1);
    edek->addWidget(new QLabel(QStringLiteral("Status:"), c.Layout), 2, 0);
    edek->addWidget(c.Status, 2, 1);
    edek->addWidget(new QLabel(QStringLiteral("Opis statusu:"), c.Layout), 3, 0);
    edek->addWidget(c.StatusTx, 3, 1, 1, 2);
    c.GetStatus = WizardButton(QStringLiteral("pobierz"), TOPWZ_DataModule::imRedo, c.Layout,
                               QStringLiteral("bGetStatus"));
    c.PrintUPO =
        WizardButton(QStringLiteral("UPO"), TOPWZ_DataModule::imPrint, c.Layout, QStringLiteral("bPrintUPO"));
    edek->addWidget(c.GetStatus, 1, 2);
    edek->addWidget(c.PrintUPO, 2, 2);
    c.Layout->setEnabled(false);
    return c;
}

// Qt does not let the checked button of an exclusive group be unchecked, so exclusiveness is off
// during the change. For the same reason checking one here does not uncheck its neighbours: when
// moving the choice, the caller has to clear the old button too.
void SetRadioQuietly(QRadioButton* Button, bool Value) {
    const QSignalBlocker quiet(Button);
    Button->setAutoExclusive(false);
    Button->setChecked(Value);
    Button->setAutoExclusive(true);
}

} // namespace UOPWZControls
