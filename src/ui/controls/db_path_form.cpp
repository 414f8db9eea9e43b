/*
 * Lets the user pick where the SQLite database lives and hands the choice back as a path.
 * GetDBPath runs the form modally; the accept button and the Enter keys both end in AcceptClick,
 * which closes the form only once a choice is made and a typed path exists. Result then reads the
 * path from the checked button, whose caption is the folder itself, or from the edit box beside
 * the fourth one. The first three choices get their folder made on acceptance; the fourth has to
 * exist already.
 */
#include "ui/controls/db_path_form.h"

#include "ui/controls/flat_buttons.h"
#include "ui/controls/message_box.h"
#include "ui/controls/search_edit.h"
#include "ui/controls/ucomponents.h"

#include "app/database_settings.h"
#include "app/utils/controls_host.h"

#include <QButtonGroup>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace db_path_form {

// Builds one strip of the form: Top pixels of space, a widget of fixed Height, then Bottom pixels
// if not 0. The top spacer is added even for 0, so the strip's widget comes right after a spacer
// of its own; the constructor relies on this when it looks up the first item.
QWidget* Row(QWidget* Parent, QVBoxLayout* Layout, int Top, int Bottom, int Height) {
    auto* w = new QWidget(Parent);
    w->setFixedHeight(Height);
    Layout->addSpacing(Top);
    Layout->addWidget(w);
    if (Bottom) Layout->addSpacing(Bottom);
    auto* h = new QHBoxLayout(w);
    h->setContentsMargins(10, 0, 10, 0);
    return w;
}

} // namespace db_path_form
using namespace db_path_form;

TDBPathForm::TDBPathForm(QObject* AOwner, int Entries) : TFormInternal(AOwner) {
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
    setWindowTitle(QStringLiteral("Wybór foldera dla domyślnej bazy danych (SQLite)"));
    FillPanel(this, 0xFFFFFFFF);
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    // The gaps come from Row alone; a spacing of the layout's own would add to the fixed height
    // worked out below.
    v->setSpacing(0);

    // Heights: notice 10 + 20, rows 15 + 20, 5 + 20, 5 + 25 + 10, footer 35.
    Rectangle2 = Row(this, v, 10, 0, 20);
    Rectangle2->setObjectName(QStringLiteral("Rectangle2"));
    // The selector by object name keeps the border off the label inside.
    Rectangle2->setStyleSheet(QStringLiteral("#Rectangle2 { border: 1px solid #E74C3C; }"));
    Label1 = new QLabel(QStringLiteral("Nie odnaleziono pliku z bazą danych."), Rectangle2);
    QFont bold = Label1->font();
    bold.setBold(true);
    Label1->setFont(bold);
    QPalette p = Label1->palette();
    p.setColor(QPalette::WindowText, QColor::fromRgba(0xFFE74C3C));
    Label1->setPalette(p);
    Rectangle2->layout()->addWidget(Label1);
    const auto radio = [&](int Top, const QString& Text) {
        QWidget* row = Row(this, v, Top, 0, 20);
        auto* r = new uComponents::TRadioButton(row);
        r->setText(Text);
        row->layout()->addWidget(r);
        return r;
    };
    // The caption is also the value: Result returns it as the path, so wording added here would
    // end up in the path.
    RadioButton1 = radio(15, DocumentsFolder());
    RadioButton2 = radio(5, ApplicationDataFolder());
    // No roaming and local pair on this platform: one application-data choice.
    RadioButton2->parentWidget()->hide();
    RadioButton3 = radio(5, ApplicationDataFolder());
    QWidget* layout3 = Row(this, v, 5, 10, 25);
    RadioButton4 = new uComponents::TRadioButton(layout3);
    RadioButton4->setText(QStringLiteral("inny:"));
    RadioButton4->setFixedWidth(120);
    layout3->layout()->addWidget(RadioButton4);
    FEdit = new TFlatIconEdit(layout3);
    FEdit->setEnabled(false);
    layout3->layout()->addWidget(FEdit);
    // The dialog starts from the path already typed, and a cancelled one returns an empty string,
    // which leaves that path alone.
    FEdit->FlatIconButton()->OnClick = [this](QObject*) {
        const QString f =
            QFileDialog::getOpenFileName(this, QString(), FEdit->FlatSearchEdit()->Edit()->text(),
                                         QStringLiteral("Bazy danych (*.sdb);;Wszystkie pliki (*)"));
        if (!f.isEmpty()) FEdit->FlatSearchEdit()->Edit()->setText(f);
    };

    Footer = new QWidget(this);
    Footer->setFixedHeight(35);
    Footer->setObjectName(QStringLiteral("Footer"));
    Footer->setStyleSheet(QStringLiteral("#Footer { background: #F0F0F0; border-top: 1px solid #D3D3D3; }"));
    auto* f = new QHBoxLayout(Footer);
    f->setContentsMargins(3, 5, 3, 5);
    f->addStretch();
    FAcceptButton = new TFlatButton(Footer);
    FAcceptButton->SetText(QStringLiteral("Akceptuj"));
    FAcceptButton->SetAutoSize(true);
    FitFlatButtonToLayout(FAcceptButton, 25);
    FAcceptButton->SetDefault(true);
    FAcceptButton->OnClick = [this](QObject*) { AcceptClick(); };
    f->addWidget(FAcceptButton);
    v->addWidget(Footer);

    // Each choice stands in a row of its own, so the rows do not make them exclusive by themselves.
    auto* choices = new QButtonGroup(this);
    for (QRadioButton* r : {RadioButton1, RadioButton2, RadioButton3, RadioButton4})
        choices->addButton(r);
    // The signal fires on checking and on unchecking, so the edit box is also switched off when
    // another choice takes over.
    connect(RadioButton4, &QRadioButton::toggled, this, [this] { RadioButton4Change(); });
    const bool notice = Entries > 0;
    Rectangle2->setVisible(notice);
    if (!notice) {
        // The notice's spacing goes with it.
        v->itemAt(0)->spacerItem()->changeSize(0, 0);
    }
    // The rows' heights and margins: 135, and 30 more with the notice.
    setFixedSize(633, (notice ? 30 : 0) + 15 + 20 + 5 + 20 + 5 + 25 + 10 + 35);
    // Centring needs the size fixed above. For an owner's window at 0, 0 of 1000 by 800 and a form
    // of 633 by 165, the centres are 499, 399 and 316, 82, so the form goes to 183, 317. Without
    // an owner, or with one that is not a widget, no position is set.
    if (auto* owner = qobject_cast<QWidget*>(AOwner)) {
        const QRect r = owner->window()->geometry();
        move(r.center() - rect().center());
    }
}

QString TDBPathForm::DocumentsFolder() {
    return TDataBaseSettings::DocumentsFolder();
}

QString TDBPathForm::ApplicationDataFolder() {
    return TDataBaseSettings::ApplicationDataFolder();
}

void TDBPathForm::RadioButton4Change() {
    FEdit->setEnabled(RadioButton4->isChecked());
    if (RadioButton4->isChecked()) FEdit->FlatSearchEdit()->Edit()->setFocus();
}

void TDBPathForm::Message(const QString& Text) {
    TMessageBoxForm::Show(this, ControlsHost() ? ControlsHost()->ApplicationName() : QString(), Text, nullptr,
                          {TMessageBoxButton::Create(QStringLiteral("Zamknij"), false, true, true)});
}

void TDBPathForm::AcceptClick() {
    if (!RadioButton1->isChecked() && !RadioButton2->isChecked() && !RadioButton3->isChecked() &&
        !RadioButton4->isChecked()) {
        // No button is checked at the start, so this is reached by accepting without a choice.
        Message(QStringLiteral("Należy wybrać jedną z opcji."));
        return;
    }
    if (RadioButton4->isChecked()) {
        const QString path = FEdit->FlatSearchEdit()->Edit()->text().trimmed();
        if (path.isEmpty()) {
            Message(QStringLiteral("Ścieżka nie może być pusta."));
            return;
        }
        // True for files and folders alike, so either is accepted.
        if (!QFileInfo::exists(path)) {
            Message(QStringLiteral("Podany folder nie istnieje."));
            return;
        }
    }
    accept();
}

QString TDBPathForm::Result() const {
    for (uComponents::TRadioButton* r : {RadioButton1, RadioButton2, RadioButton3})
        if (r->isChecked()) return r->text();
    // The text that was checked: outer blanks would name another file.
    if (RadioButton4->isChecked()) return FEdit->FlatSearchEdit()->Edit()->text().trimmed();
    return {};
}

QString TDBPathForm::GetDBPath(QObject* AOwner, int Entries) {
    TDBPathForm form(AOwner, Entries);
    if (form.exec() != QDialog::Accepted) return {};
    // The offered folders are made when chosen, so that the database can be created in them; they hold
    // personal data, so they are their owner's only from the start.
    if (!form.RadioButton4->isChecked()) TDataBaseSettings::MakeOwnFolder(form.Result());
    return form.Result();
}

void TDBPathForm::keyPressEvent(QKeyEvent* Event) {
    // Taken here rather than left to the base class, so a key press meets the same checks as the
    // button.
    if (Event->key() == Qt::Key_Return || Event->key() == Qt::Key_Enter) {
        AcceptClick();
        return;
    }
    TFormInternal::keyPressEvent(Event);
}
