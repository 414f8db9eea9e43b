/*
 * Holds the behaviour topic frames share: preparing the form's controls, filling the person and
 * year into its texts, and binding edits to the fields of the item shown. AfterConstruction works
 * once on the finished form, while UpdateFrame runs for the item and reads its person through
 * ItemKogo. The free functions at the top turn a person and a form of taxation into the words,
 * year and requirement used by the frame methods.
 */
#include "assistant/ui/asystent_topic_family.h"

#include "app/rozliczenie_core.h"
#include "ui/controls/icons_module.h"
#include "ui/main/main_form.h"

#include <QAbstractButton>
#include <QLabel>
#include <QRegularExpression>

namespace uAsystentTopicFamily {

using namespace uAsystentControls;

TAsystentFormulRequire FormulRequireOf(TStawka Stawka, TKogoDane Kogo) {
    // Filtering the person first lets the switch below treat "not the taxpayer" as the spouse:
    // Ryczalt with kdMal gives afrRyczaltMalzonek, with kdUndef afrNone.
    if (Kogo != kdPod && Kogo != kdMal) return afrNone;
    const bool pod = Kogo == kdPod;
    switch (Stawka) {
    case TStawka::Skala:
        return pod ? afrSkalaPodatnik : afrSkalaMalzonek;
    case TStawka::Liniowka:
        return pod ? afrLiniowkaPodatnik : afrLiniowkaMalzonek;
    case TStawka::Ryczalt:
        return pod ? afrRyczaltPodatnik : afrRyczaltMalzonek;
    }
    return afrNone;
}

QString OsobaText(TKogoDane Kogo, bool Dopelniacz) {
    if (Kogo == kdMal) return Dopelniacz ? QStringLiteral("małżonka") : QStringLiteral("Małżonek");
    return Dopelniacz ? QStringLiteral("podatnika") : QStringLiteral("Podatnik");
}

int RokPoprzedni(uAsystent::TAsystent* Asystent) {
    TRozliczenieCore* core =
        Asystent && Asystent->MainForm() ? Asystent->MainForm()->RozliczenieCore() : nullptr;
    // Without an assistant, window, core or active module the year falls back to 2022, so "{rok}"
    // reads 2021; a module for 2023 gives 2022.
    const int rok = core && core->ActiveCalcModuleNG() ? core->ActiveCalcModuleNG()->GetRokPodatkowy() : 2022;
    return rok - 1;
}

QString ReplacePlaceholders(QString Text, const QString& Osoba, int Rok) {
    Text.replace(QStringLiteral("{osoba}"), Osoba, Qt::CaseInsensitive);
    Text.replace(QStringLiteral("{rok}"), QString::number(Rok), Qt::CaseInsensitive);
    return Text;
}

// ---------------------------------------------------------------- frame

TAsystentTopicFrame::TAsystentTopicFrame(QWidget* AOwner) : TAsystentBaseFrame(AOwner) {}

void TAsystentTopicFrame::AfterConstruction() {
    // The frame's buttons show the keyboard's place (the own classes carry no meta-object: no qobject_cast).
    for (QWidget* w : ClientArea()->findChildren<QWidget*>())
        if (auto* b = dynamic_cast<uAsystentControls::TSpeedButton*>(w)) b->SetShowFocusBorder(true);
    // A plain label is only text: clicks go to the frame behind it (the own labels style themselves).
    for (QLabel* l : ClientArea()->findChildren<QLabel*>())
        l->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The own labels take their designed text from the form.
    for (auto* l : OwnLabels())
        if (const QVariant t = l->property("Text"); t.isValid()) l->SetText(t.toString());
}

void TAsystentTopicFrame::UpdateFrame() {
    TAsystentBaseFrame::UpdateFrame();
    ReplacePlaceholders();
}

std::vector<uAsystentControls::TLabel*> TAsystentTopicFrame::OwnLabels() const {
    // The own classes carry no meta-object of their own: a qobject_cast would take any widget of the base.
    std::vector<uAsystentControls::TLabel*> list;
    for (QWidget* w : ClientArea()->findChildren<QWidget*>())
        if (auto* l = dynamic_cast<uAsystentControls::TLabel*>(w)) list.push_back(l);
    return list;
}

TKogoDane TAsystentTopicFrame::ItemKogo() const {
    // An item outside the topic family fails the cast and counts as having no person, which
    // OsobaText then words as the taxpayer.
    auto* item = dynamic_cast<TAsystentTopicItem*>(AsystentItem());
    return item ? item->NodeKogo() : kdUndef;
}

TAsystentField* TAsystentTopicFrame::Field(int Index) const {
    TAsystentItem* item = AsystentItem();
    // The index is tested while still signed; a negative one cast to size_t would become a huge
    // position.
    if (!item || Index < 0 || Index >= int(item->AsystentFields().size())) return nullptr;
    return item->AsystentFields()[size_t(Index)];
}

void TAsystentTopicFrame::ReplacePlaceholders() {
    const QString osoba = OsobaText(ItemKogo(), FOsobaDopelniacz);
    const int rok = RokPoprzedni(AsystentItem() ? AsystentItem()->Asystent() : nullptr);
    const auto replaced = [&](const QString& Text) {
        return uAsystentTopicFamily::ReplacePlaceholders(Text, osoba, rok);
    };
    // Texts without a brace are left alone, which spares them a needless setText. The replaced
    // text overwrites the pattern in the control itself.
    for (QLabel* l : ClientArea()->findChildren<QLabel*>())
        if (l->text().contains(u'{')) l->setText(replaced(l->text()));
    for (QAbstractButton* b : ClientArea()->findChildren<QAbstractButton*>())
        if (b->text().contains(u'{')) b->setText(replaced(b->text()));
    for (auto* l : OwnLabels())
        if (l->Text().contains(u'{')) l->SetText(replaced(l->Text()));
}

void TAsystentTopicFrame::Bind(TEdit* Edit, TAsystentField* AField) {
    if (Edit) Edit->SetAsystentField(AField);
}

// The frame must already have its item when this is called, because the person who selects the
// requirement is read from it. For the spouse and TStawka::Liniowka the edit gets
// afrLiniowkaMalzonek.
void TAsystentTopicFrame::Bind(TEdit* Edit, TAsystentField* AField, TStawka Stawka) {
    if (!Edit) return;
    Edit->SetAsystentField(AField);
    const TKogoDane kogo = ItemKogo();
    if (kogo == kdPod || kogo == kdMal) Edit->SetFormulRequire(FormulRequireOf(Stawka, kogo));
}

void TAsystentTopicFrame::Bind(uAsystentControls::TCheckBox* CheckBox, TAsystentField* AField) {
    if (CheckBox) CheckBox->SetAsystentField(AField);
}

void TAsystentTopicFrame::AddHelp(uAsystentControls::TSpeedButton* Button, THelpType HelpType,
                                  const QString& Caption, const QString& Key) {
    if (!Button) return;
    Button->AddHelpMenu(HelpType, Caption, Key);
    Button->AssignBitmap(KitIcons().Info);
}

void TAsystentTopicFrame::AddPodstawaPrawna(uAsystentControls::TLabel* Label, const QString& Key) {
    if (!Label) return;
    Label->AddHelpMenu(htPodstawaPrawna, QStringLiteral("Podstawa prawna"), Key);
}

} // namespace uAsystentTopicFamily
