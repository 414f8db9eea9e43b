/*
 * Supplies the pieces from which frames for separate capital returns are put together: a captioned
 * edit, the foreign block and the binding of that block. A derived frame calls NewZagranicaBlock
 * while building its form and BindZagranica when it is updated, and the two meet only through the
 * widget names "KodKraju" and "Podatek" and through KrajEdit.
 */
#include "assistant/ui/asystent_zrodla_kapitalowe_topic.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace uAsystentZrodlaKapitaloweTopic {

using namespace uAsystentPrzychodyTopic;
using uAsystentControls::TEdit;

void AddCaptionedEdit(QWidget* Block, QHBoxLayout* Row, const QString& Caption, const char* LabelName,
                      const char* EditName, int Tag) {
    auto* c = new QVBoxLayout;
    c->setSpacing(1);
    // The width is the caption's length plus 4 pixels, capped at 220: a caption of 90 pixels asks
    // for 94, one of 300 for 220 and then wraps.
    QLabel* l = NewLabel(Block, Caption, LabelName);
    // A short caption stays on one line; a long one wraps at a column's width.
    l->setMinimumWidth(std::min(l->fontMetrics().horizontalAdvance(Caption) + 4, 220));
    c->addWidget(l);
    // The stretch sits between caption and edit, so edits in one row line up at the bottom even
    // when only one caption wraps.
    c->addStretch(1);
    c->addWidget(NewEdit(Block, EditName, Tag));
    Row->addLayout(c, 1);
}

// The tax edit takes KrajTag + 2. With a KrajTag of 3 it gets 5, and the caller can go on
// numbering from 6.
QWidget* TAsystentZrodloKapitaloweFrame::NewZagranicaBlock(QVBoxLayout* Column, int KrajTag,
                                                           const char* KodKrajuLabel,
                                                           const char* PodatekLabel,
                                                           const QString& PodstawaPrawna) {
    QWidget* zagr = NewBlock(Column, "lZagranica");
    NewKrajRow(zagr, KrajTag, KodKrajuLabel);
    auto* podatek = new QVBoxLayout;
    podatek->setSpacing(1);
    podatek->addWidget(NewLabel(
        zagr, QStringLiteral("Podatek zapłacony za granicą od dochodów, o których mowa w"), PodatekLabel));
    podatek->addWidget(NewLink(zagr, "LInfo8", PodstawaPrawna));
    podatek->addWidget(NewEdit(zagr, "Podatek", KrajTag + 2));
    // The cast is unchecked and relies on NewBlock giving its widget a vertical layout.
    static_cast<QVBoxLayout*>(zagr->layout())->addLayout(podatek);
    return zagr;
}

void TAsystentZrodloKapitaloweFrame::UpdateFrame() {
    TAsystentPrzychodyFrame::UpdateFrame();
    // Without an item the bar keeps its present visibility.
    if (TAsystentItem* item = AsystentItem()) TopBar()->setVisible(!item->ShowModalForm);
}

void TAsystentZrodloKapitaloweFrame::BindZagranica(TAsystentField* Kraj, TAsystentField* KodKraju,
                                                   TAsystentField* Podatek) {
    // Country and code need a list type besides the field, and both lists are the variants without
    // Poland.
    if (TEdit* e = KrajEdit()) {
        Bind(e, Kraj);
        e->SetListType(ltKrajWydaniaISOMfWithoutPolska);
    }
    if (TEdit* e = Edit(QStringLiteral("KodKraju"))) {
        Bind(e, KodKraju);
        e->SetListType(ltKodKrajuWydaniaISOMfWithoutPolska);
    }
    Bind(Edit(QStringLiteral("Podatek")), Podatek);
}

} // namespace uAsystentZrodlaKapitaloweTopic
