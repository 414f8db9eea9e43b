/*
 * Shows a modal tax notice with links to the legal text and a checkbox that suppresses it in
 * future. ShowDialog decides whether the notice is due, using a flag on Core for this run and a
 * stored setting for later ones. The constructor loads that setting into the checkbox, and done()
 * writes it back when the dialog closes.
 */
#include "ui/main/notice_form.h"

#include "app/core.h"
#include "app/settings_module.h"
#include "app/utils/utils.h"
#include "import/year/help_file_module.h"
#include "ui/controls/icons_module.h"
#include "ui/controls/ucomponents.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace notice_form_cpp {
// Null when there is no Core, so each user of the result checks it first.
TSettingsModule* Settings() {
    return Core ? Core->SettingsModule() : nullptr;
}
QString NoticeCaption() {
    return Settings() ? Settings()->ApplicationName() : ApplicationTitle();
}
} // namespace notice_form_cpp

TForm0011627::TForm0011627(QObject* AOwner) : TFormInternal(AOwner) {
    setObjectName(QStringLiteral("Form0011627"));
    setWindowTitle(notice_form_cpp::NoticeCaption());
    auto* col = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    auto* image = new QLabel(this);
    if (const QImage* w = KitIcons().Warning) image->setPixmap(QPixmap::fromImage(*w));
    image->setAlignment(Qt::AlignTop);
    row->addWidget(image);
    FText = new QLabel(this);
    FText->setObjectName(QStringLiteral("HTMLLabel"));
    FText->setWordWrap(true);
    FText->setTextFormat(Qt::RichText);
    FText->setMinimumWidth(460);
    FText->setText(
        QStringLiteral("UWAGA: zanim złożysz do urzędu PIT-28 i/lub PIT-36L za 2022 r., zapoznaj się z "
                       "<a href=\"{7110E451-4074-4121-BB92-513F87D3E3DA}\">art. 14-18</a> i "
                       "<a href=\"{5703A796-00A7-4093-B4AF-E7A0A12E4D34}\">art. 26 ustawy</a> z dnia 9 "
                       "czerwca 2022 r. o zmianie "
                       "ustawy o podatku dochodowym od osób fizycznych oraz niektórych innych ustaw (Dz. U. "
                       "z 2022 r. poz. 1265, "
                       "z późn. zm.) - przepisy dopuszczają zmianę zeznania na PIT-36 (wybierz "
                       "korzystniejszy sposób rozliczenia)."));
    // The link targets are identifiers in braces, not web addresses, so they are passed to
    // LinkClick instead of being opened as URLs.
    QObject::connect(FText, &QLabel::linkActivated, this,
                     [this](const QString& Target) { LinkClick(Target); });
    row->addWidget(FText, 1);
    col->addLayout(row);
    FCheckBox = new QCheckBox(QStringLiteral("Rozumiem, nie wyświetlaj więcej tego komunikatu."), this);
    TSettingsModule* s = notice_form_cpp::Settings();
    FCheckBox->setChecked(s && s->GetM0011627());
    col->addWidget(FCheckBox);
    FButton = new QPushButton(QStringLiteral("Ok"), this);
    FButton->setDefault(true);
    QObject::connect(FButton, &QPushButton::clicked, this, [this] { accept(); });
    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(FButton);
    col->addLayout(bottom);
}

void TForm0011627::LinkClick(const QString& Target) {
    // Without Core or its help module, a click does nothing.
    if (auto* h =
            Core ? static_cast<THelpFileModule*>(Core->Module(TCoreModuleKind::cmHelpFile).get()) : nullptr)
        h->ShowHelpMenuPodstawaPrawna(this, notice_form_cpp::NoticeCaption(), Target);
}

// Qt routes both accept() and reject() through done(), so the checkbox is stored even when the
// dialog is dismissed without the button.
void TForm0011627::done(int Result) {
    TSettingsModule* s = notice_form_cpp::Settings();
    // Settings are saved only if the choice differs from the stored one.
    if (s && FCheckBox->isChecked() != s->GetM0011627()) {
        s->SetM0011627(FCheckBox->isChecked());
        s->Save();
    }
    TFormInternal::done(Result);
}

bool TForm0011627::ShowDialog(QObject* AOwner) {
    TSettingsModule* s = notice_form_cpp::Settings();
    // Missing settings do not block the notice, but a missing Core does, since the run flag lives
    // there.
    if (!Core || !Core->FNoticesToShow || (s && s->GetM0011627())) return false;
    // Cleared before exec(), whose event loop could lead to another call here; that call then
    // returns false instead of opening a second copy.
    Core->FNoticesToShow = false;
    TForm0011627 form(AOwner);
    form.exec();
    return true;
}
