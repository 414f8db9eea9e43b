/*
 * Puts one country's row of foreign tax on screen. The row object asks an engine item for its
 * country and two tax answers and wraps those it gets in assistant fields; the frame builds its
 * three edits and two legal-basis links once, in its constructor. Data then reaches the edits
 * through the setter, which numbers them by the row's index and hands them the wrappers, so a row
 * object has to exist before the frame can show anything from the engine. The frame keeps a plain
 * pointer to the row and never deletes it.
 */
#include "assistant/ui/asystent_podatek_zaplacony_za_granica_kwoty_frame.h"

#include "assistant/ui/asystent_controls.h"
#include "assistant/ui/asystent_controls_buttons.h"
#include "assistant/ui/asystent_field.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>

namespace uAsystentPodatekZaplaconyZaGranicaKwotyFrame {

using uAsystentControls::TEdit;
using OwnLabel = uAsystentControls::TLabel;

TAsystentPodatekZaplaconyZaGranicaKwoty::TAsystentPodatekZaplaconyZaGranicaKwoty(
    int AIndex, TAsystentBaseClass* AsystentBaseClass,
    IPodatekZaplaconyZaGranicaItem* APodatekZaplaconyZaGranicaItem)
    : Index(AIndex), PodatekZaplaconyZaGranicaItem(APodatekZaplaconyZaGranicaItem) {
    // An answer the engine does not supply stays a null pointer instead of a wrapper around
    // nothing, so a row can have, say, Kraj and Skala but no Liniowka.
    const auto field = [&](IAsyField* Field) {
        return Field ? NewAsystentObject<TAsystentField>(AsystentBaseClass, Field) : nullptr;
    };
    // Without an engine item the three wrappers keep the null they start with, and the row carries
    // just its index.
    if (!PodatekZaplaconyZaGranicaItem) return;
    Kraj = field(PodatekZaplaconyZaGranicaItem->GetKraj().Get());
    Skala = field(PodatekZaplaconyZaGranicaItem->GetPodatekSkala().Get());
    Liniowka = field(PodatekZaplaconyZaGranicaItem->GetPodatekLiniowka().Get());
}

// Lets go of the engine item and nothing else. Deleting the wrappers here as well would free them
// twice, once by the row and once by their owner.
TAsystentPodatekZaplaconyZaGranicaKwoty::~TAsystentPodatekZaplaconyZaGranicaKwoty() {
    PodatekZaplaconyZaGranicaItem.Reset();
}

TAsystentPodatekZaplaconyZaGranicaKwotyFrame::TAsystentPodatekZaplaconyZaGranicaKwotyFrame(QWidget* AOwner)
    : QWidget(AOwner) {
    setObjectName(QStringLiteral("AsystentPodatekZaplaconyZaGranicaKwotyFrame"));
    setFixedHeight(DesignHeight);
    setMinimumWidth(DesignWidth);
    const auto label = [this](const QString& Text, const char* Name) {
        auto* l = new QLabel(Text, this);
        l->setObjectName(QLatin1String(Name));
        l->setWordWrap(false);
        // Only text: a click goes to the frame behind it.
        l->setAttribute(Qt::WA_TransparentForMouseEvents);
        return l;
    };
    const auto link = [this](const QString& Text, const char* Name) {
        auto* l = new OwnLabel(this);
        l->setObjectName(QLatin1String(Name));
        l->SetText(Text);
        // The link keeps its whole text when the row is laid out narrow.
        l->setMinimumWidth(std::max(l->sizeHint().width(), l->fontMetrics().horizontalAdvance(Text) + 8));
        return l;
    };
    const auto edit = [this](const char* Name, int Width) {
        auto* e = new TEdit(this);
        e->setObjectName(QLatin1String(Name));
        e->setFixedSize(Width, 22);
        return e;
    };
    FKraj = edit("Kraj", 200);
    FSkala = edit("Skala", 130);
    FLiniowka = edit("Liniowka", 130);
    FLInfo1 = link(QStringLiteral("art. 27 ust. 9 i 9a ustawy"), "LInfo1");
    FLInfo2 = link(QStringLiteral("art. 30c ust. 4 i 5 ustawy"), "LInfo2");
    QLabel* skala =
        label(QStringLiteral("Podatek zapłacony za granicą od dochodów, o których mowa w"), "LabelSkala");
    // Starts from the label's own font, so the heading gains weight but keeps its family and size.
    QFont bold = skala->font();
    bold.setBold(true);
    skala->setFont(bold);

    // Over the amounts their legal basis and, under it, the return it concerns.
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(8, 2, 8, 2);
    grid->setHorizontalSpacing(16);
    grid->setVerticalSpacing(1);
    grid->addWidget(label(QStringLiteral("Państwo uzyskania dochodu / przychodu"), "LabelKraj"), 0, 0,
                    Qt::AlignLeft | Qt::AlignBottom);
    // Spans both tax columns, because the sentence is completed by either link in the row below
    // it.
    grid->addWidget(skala, 0, 1, 1, 2, Qt::AlignLeft | Qt::AlignBottom);
    grid->addWidget(FLInfo1, 1, 1, Qt::AlignLeft);
    grid->addWidget(FLInfo2, 1, 2, Qt::AlignLeft);
    grid->addWidget(label(QStringLiteral("(dot. skali podatkowej)"), "Label1"), 2, 1,
                    Qt::AlignLeft | Qt::AlignTop);
    grid->addWidget(label(QStringLiteral("(dot. podatku liniowego)"), "Label2"), 2, 2,
                    Qt::AlignLeft | Qt::AlignTop);
    grid->addWidget(FKraj, 3, 0, Qt::AlignLeft | Qt::AlignTop);
    grid->addWidget(FSkala, 3, 1, Qt::AlignLeft | Qt::AlignTop);
    grid->addWidget(FLiniowka, 3, 2, Qt::AlignLeft | Qt::AlignTop);
    // Spare width beyond the 699 minimum goes to the last column, so the edits keep their places
    // at the left.
    grid->setColumnStretch(2, 1);

    FLInfo1->AddHelpMenu(uAsystentControls::htPodstawaPrawna, QStringLiteral("Podstawa prawna"),
                         QStringLiteral("{7332CB54-977A-429C-AA01-CE33B9E84448}"));
    FLInfo2->AddHelpMenu(uAsystentControls::htPodstawaPrawna, QStringLiteral("Podstawa prawna"),
                         QStringLiteral("{A68DAC97-24B5-4774-AD07-2704C56B7DDB}"));
}

void TAsystentPodatekZaplaconyZaGranicaKwotyFrame::SetAsystentPodatekZaplaconyZaGranicaKwoty(
    TAsystentPodatekZaplaconyZaGranicaKwoty* Value) {
    FAsystentPodatekZaplaconyZaGranicaKwoty = Value;
    if (!Value) return;
    // The tags order the rows' edits for the first focus: row 0 takes 1 to 3, row 1 11 to 13 and so on.
    FKraj->setProperty("Tag", Value->Index * 10 + 1);
    // Row 2, for instance, gives 22 here and 23 below. With steps of ten and three edits a row, no
    // two rows share a number.
    FSkala->setProperty("Tag", Value->Index * 10 + 2);
    FLiniowka->setProperty("Tag", Value->Index * 10 + 3);
    FKraj->SetAsystentField(Value->Kraj);
    FSkala->SetAsystentField(Value->Skala);
    FLiniowka->SetAsystentField(Value->Liniowka);
}

} // namespace uAsystentPodatekZaplaconyZaGranicaKwotyFrame
