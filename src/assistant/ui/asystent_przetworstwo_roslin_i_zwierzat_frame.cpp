/*
 * Handles income from the sale of processed farm products taxed on the general scale, on top of a
 * ready-made frame for revenue and costs. The item adds those two amounts to the fields of the
 * shared income item; Pola collects them for the base frame, while this frame adds its own help
 * and two notes. Label5 holds a text whose symbols depend on the settlement, so it is filled from
 * the current main form first and from the item's own settlement once an update finds one.
 */
#include "assistant/ui/asystent_przetworstwo_roslin_i_zwierzat_frame.h"

#include "app/core.h"
#include "app/main_form_base.h"
#include "app/rozliczenie_core.h"
#include "ui/main/main_form.h"

#include <QLabel>

namespace uAsystentPrzetworstwoRoslinIZwierzatFrame {

using namespace uAsystentTopicFamily;
using namespace uAsystentPrzychodyTopic;
using uAsystentControls::TSpeedButton;
using uAsystentDzialalnoscNierejestrowanaFrame::TAsystentPrzychodKosztyFrame;
using OwnLabel = uAsystentControls::TLabel;

// ---------------------------------------------------------------- item and collection

void TAsystentPrzetworstwoRoslinIZwierzatItem::CreateFields() {
    // The base call comes before the topic check, so the common fields are dealt with first;
    // without a topic no revenue or costs are added.
    TAsystentPrzychodyItem::CreateFields();
    if (!FTopic) return;
    FPrzychod = AddField(FTopic->GetPrzychod());
    FKoszty = AddField(FTopic->GetKoszty());
}

TAsystentFrameClass TAsystentPrzetworstwoRoslinIZwierzatItem::GetFrameClass() {
    return MakeTopicFrame<TAsystentPrzetworstwoRoslinIZwierzatFrame>();
}

QString TAsystentPrzetworstwoRoslinIZwierzatCollection::Caption() {
    return PerKogo(FKogo, QStringLiteral("Sprzedaż przetworzonych produktów skala podat. podatnika"),
                   QStringLiteral("Sprzedaż przetworzonych produktów skala podat. małżonka"));
}

// Words the item differently from the collection's Caption, and adds the name suffix outside
// PerKogo so that it follows either person's text.
QString TAsystentPrzetworstwoRoslinIZwierzatCollection::ItemCaption() {
    return PerKogo(FKogo, QStringLiteral("Sprzedaż przetworzonych produktów rolnych podatnika"),
                   QStringLiteral("Sprzedaż przetworzonych produktów rolnych małżonka")) +
           NameSuffix();
}

// ---------------------------------------------------------------- frame

TAsystentPrzetworstwoRoslinIZwierzatFrame::TAsystentPrzetworstwoRoslinIZwierzatFrame(QWidget* AOwner)
    : TAsystentPrzychodKosztyFrame(AOwner, true) {
    // Keeps the text with its symbols before anything is replaced. SetLimitText starts from this
    // copy, because after a first replacement the label would have no symbols left to fill for
    // another settlement.
    FLabel5Text = Label5()->text();
}

void TAsystentPrzetworstwoRoslinIZwierzatFrame::AfterConstruction() {
    TAsystentPrzychodKosztyFrame::AfterConstruction();
    AddForeignHelp(Control<TSpeedButton>(QStringLiteral("HelpButton1")),
                   Control<OwnLabel>(QStringLiteral("LabelUnikaniePomoc")),
                   Control<OwnLabel>(QStringLiteral("LInfo8")), nullptr);
    if (auto* l = Control<OwnLabel>(QStringLiteral("LInfo9")))
        l->SetAdditionalInfoLink(QStringLiteral(
            "Wypełniają podatnicy, którzy uzyskali:\r\n- przychody (należne, choćby nie zostały faktycznie "
            "otrzymane) z działalności wytwórczej w rolnictwie w zakresie wyrobu wina. Dotyczy producentów "
            "będących rolnikami wyrabiającymi mniej niż 100 hektolitrów wina w ciągu roku podatkowego, o "
            "których mowa w art. 17 ust. 3 ustawy z dnia 12 maja 2011 r. o wyrobie i rozlewie wyrobów "
            "winiarskich, obrocie tymi wyrobami i organizacji rynku wina (Dz. U. z 2019 r. poz. 1534). U "
            "podatników opodatkowanych podatkiem od towarów i usług za przychód z tej sprzedaży uważa się "
            "przychód pomniejszony o należny podatek od towarów i usług,\r\n- przychody ze sprzedaży "
            "przetworzonych w sposób inny niż przemysłowy produktów roślinnych i zwierzęcych pochodzących z "
            "własnej uprawy, hodowli lub chowu, o których mowa w <a href=\"art. 20 ust. 1c "
            "ustawy\">{218CCFC4-8373-4493-BFE2-87192F92991E}</a> (z wyjątkiem przychodów zwolnionych na "
            "podstawie <a href=\"art. 21 ust. 1 pkt 71a ustawy\">{685D16AD-8E62-411C-9C3F-F67022FC4F9A}</a>) "
            "podlegające opodatkowaniu wg skali podatkowej (tj. nie wybrano dla nich opodatkowania w sposób "
            "zryczałtowany)."));
    // No item is needed here: the limit comes from the main form in use now, as a first value
    // until UpdateFrame finds the item's own settlement.
    TMainFormBase* m = Core ? Core->CurrentMainForm() : nullptr;
    SetLimitText(m ? m->RozliczenieCore() : nullptr);
    UpdateFrameHeight();
}

void TAsystentPrzetworstwoRoslinIZwierzatFrame::SetLimitText(TRozliczenieCore* ACore) {
    if (ACore) Label5()->setText(ACore->ReplaceAnalitycSymbols(FLabel5Text));
}

void TAsystentPrzetworstwoRoslinIZwierzatFrame::UpdateFrame() {
    TAsystentPrzychodKosztyFrame::UpdateFrame();
    auto* item = AsystentItem();
    if (!item) return;
    // The limit is the year of the settlement the item belongs to.
    if (!FLimitOfItem) {
        // The assistant, its main form or the settlement may be missing. The flag is set only
        // after a settlement is found, so a failed try is repeated at the next update and a
        // successful one is not.
        uAsystent::TAsystent* a = item->Asystent();
        if (TRozliczenieCore* c = a && a->MainForm() ? a->MainForm()->RozliczenieCore() : nullptr) {
            SetLimitText(c);
            FLimitOfItem = true;
        }
    }
    // Filled once: the person of an item never changes.
    if (Label3()->text().trimmed().isEmpty()) {
        // The one word goes into both %s places, because replace changes all occurrences: kdPod
        // gives "podatnika" twice, any other value "małżonka".
        const QString osoba = ItemKogo() == kdPod ? QStringLiteral("podatnika") : QStringLiteral("małżonka");
        Label3()->setText(
            QStringLiteral("Przychody ze sprzedaży przetworzonych produktów roślinnych i zwierzęcych %s "
                           "opodatkowane wg RYCZAŁTU wykaż na formatce \"Sprzedaż przetworzonych produktów "
                           "roślinnych i zwierzęcych %s\" (w \"RYCZAŁT\").")
                .replace(QStringLiteral("%s"), osoba));
        UpdateFrameHeight();
    }
}

// The values fill TPola by position, so their order has to match its members: country, its code,
// the two methods, the tax, then revenue and costs. An item of another type, or none at all, gives
// an empty TPola.
uAsystentDzialalnoscNierejestrowanaFrame::TAsystentPrzychodKosztyFrame::TPola
TAsystentPrzetworstwoRoslinIZwierzatFrame::Pola() const {
    auto* i = dynamic_cast<TAsystentPrzetworstwoRoslinIZwierzatItem*>(AsystentItem());
    if (!i) return {};
    return {i->FKraj, i->FKodKraju, i->FProporcja, i->FProgresja, i->FPodatek, i->FPrzychod, i->FKoszty};
}

// Counts as domestic while there is no item or topic; the checks go from left to right, so
// GetPolska is asked of an existing topic only.
bool TAsystentPrzetworstwoRoslinIZwierzatFrame::NodePolska() const {
    auto* i = dynamic_cast<TAsystentPrzetworstwoRoslinIZwierzatItem*>(AsystentItem());
    return !i || !i->Topic() || i->Topic()->GetPolska();
}

void RegisterPrzetworstwoRoslinIZwierzatTopic() {
    RegisterPrzychodyCollection<TAsystentPrzetworstwoRoslinIZwierzatCollection,
                                IPrzetworstwoRoslinIZwierzatCol>(
        QStringLiteral("TAsystentPrzetworstwoRoslinIZwierzatCollection"));
}

} // namespace uAsystentPrzetworstwoRoslinIZwierzatFrame
