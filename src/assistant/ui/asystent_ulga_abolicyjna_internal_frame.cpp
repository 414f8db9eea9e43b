/*
 * Fills in one block of a form whose widgets come from a generated Ui class, and hands those
 * widgets out to the owner. Construction just builds the widgets; AfterConstruction, UpdateLabels
 * and UpdateOrder are separate steps for the owner, as the constructor runs none of them.
 * UpdateLabels and UpdateOrder change what the widgets already hold, their text and tags, so the
 * result depends on how often they have run. The accessors return plain pointers into the form, to
 * be used no longer than the frame lives.
 */
#include "assistant/ui/asystent_ulga_abolicyjna_internal_frame.h"

#include "assistant/ui/asystent_controls.h"
#include "assistant/ui/asystent_controls_buttons.h"
#include "assistant/ui/asystent_navigation.h"

#include "ui_asystent_ulga_abolicyjna_internal_frame.h"

namespace uAsystentUlgaAbolicyjnaInternalFrame {

TAsystentUlgaAbolicyjnaInternalFrame::TAsystentUlgaAbolicyjnaInternalFrame(QWidget* AOwner)
    : QFrame(AOwner), FUi(std::make_unique<Ui::TAsystentUlgaAbolicyjnaInternalFrame>()) {
    FUi->setupUi(this);
}

// Defined here because the header merely forward-declares the Ui class, and the unique_ptr needs
// the complete type to delete it.
TAsystentUlgaAbolicyjnaInternalFrame::~TAsystentUlgaAbolicyjnaInternalFrame() = default;

void TAsystentUlgaAbolicyjnaInternalFrame::AfterConstruction() {
    const auto podstawa = [](uAsystentControls::TLabel* Label, const QString& Key) {
        Label->AddHelpMenu(uAsystentControls::htPodstawaPrawna, QStringLiteral("Podstawa prawna"), Key);
    };
    // One key serves Label2, Label12 and Label17, so a change here reaches the three together.
    const QString art27g = QStringLiteral("{DF8589D2-8555-4F7E-A70F-A8D853235BED}");
    podstawa(FUi->Label2, art27g);
    podstawa(FUi->Label12, art27g);
    podstawa(FUi->Label17, art27g);
    podstawa(FUi->Label8, QStringLiteral("{CB290643-CCB9-4475-B31A-7FAA291B7EE5}"));
    podstawa(FUi->Label20, QStringLiteral("{CD9CCCD9-0CE9-46BD-9C82-B3A06157FF6F}"));
    podstawa(FUi->Label22, QStringLiteral("{0D588BB3-E71E-410A-B91F-AC95D66D43EA}"));
}

void TAsystentUlgaAbolicyjnaInternalFrame::UpdateLabels(TKogoDane Kogo) {
    const bool mal = Kogo == kdMal;
    // Works on the label's current text, not on a stored template. After the first run the mark is
    // gone, so a later call for another person finds nothing left to replace.
    const auto replace = [](QLabel* Label, const QString& Word) {
        QString t = Label->text();
        t.replace(QStringLiteral("%kogo%"), Word, Qt::CaseInsensitive);
        Label->setText(t);
    };
    // Label1 and Label13 take the genitive, Label18 the nominative: for kdMal that is "małżonka"
    // and "małżonek".
    const QString dopelniacz = mal ? QStringLiteral("małżonka") : QStringLiteral("podatnika");
    replace(FUi->Label1, dopelniacz);
    replace(FUi->Label13, dopelniacz);
    replace(FUi->Label18, mal ? QStringLiteral("małżonek") : QStringLiteral("podatnik"));
}

void TAsystentUlgaAbolicyjnaInternalFrame::UpdateOrder(int Index) {
    // Adds to the tag a widget already has: Index 2 turns tag 3 into 23, and a second call would
    // make it 43. The search is recursive, so nested widgets move too. Blocks stay apart as long
    // as the tags within one block span no more than ten consecutive values.
    for (QWidget* w : findChildren<QWidget*>())
        SetControlTag(w, ControlTag(w) + Index * 10);
}

QLabel* TAsystentUlgaAbolicyjnaInternalFrame::LabelTitle() const {
    return FUi->LabelTitle;
}
QLabel* TAsystentUlgaAbolicyjnaInternalFrame::Label1() const {
    return FUi->Label1;
}
QLabel* TAsystentUlgaAbolicyjnaInternalFrame::Label13() const {
    return FUi->Label13;
}
QLabel* TAsystentUlgaAbolicyjnaInternalFrame::Label18() const {
    return FUi->Label18;
}
uAsystentControls::TLabel* TAsystentUlgaAbolicyjnaInternalFrame::Label2() const {
    return FUi->Label2;
}
uAsystentControls::TLabel* TAsystentUlgaAbolicyjnaInternalFrame::Label8() const {
    return FUi->Label8;
}
uAsystentControls::TLabel* TAsystentUlgaAbolicyjnaInternalFrame::Label12() const {
    return FUi->Label12;
}
uAsystentControls::TLabel* TAsystentUlgaAbolicyjnaInternalFrame::Label17() const {
    return FUi->Label17;
}
uAsystentControls::TLabel* TAsystentUlgaAbolicyjnaInternalFrame::Label20() const {
    return FUi->Label20;
}
uAsystentControls::TLabel* TAsystentUlgaAbolicyjnaInternalFrame::Label22() const {
    return FUi->Label22;
}
uAsystentControls::TCheckBox* TAsystentUlgaAbolicyjnaInternalFrame::SposobPrzezProgram() const {
    return FUi->SposobPrzezProgram;
}
uAsystentControls::TCheckBox* TAsystentUlgaAbolicyjnaInternalFrame::SposobSamodzielnie() const {
    return FUi->SposobSamodzielnie;
}
uAsystentControls::TEdit* TAsystentUlgaAbolicyjnaInternalFrame::SkladkSpolecznDotUlgArt27g() const {
    return FUi->SkladkSpolecznDotUlgArt27g;
}
uAsystentControls::TEdit* TAsystentUlgaAbolicyjnaInternalFrame::pp1UlgaArt27gPrzedLimitem() const {
    return FUi->pp1UlgaArt27gPrzedLimitem;
}
uAsystentControls::TCheckBox* TAsystentUlgaAbolicyjnaInternalFrame::OsiagnalTylkoDochody() const {
    return FUi->OsiagnalTylkoDochody;
}
uAsystentControls::TCheckBox* TAsystentUlgaAbolicyjnaInternalFrame::OsiagnalNIETylkoDochody() const {
    return FUi->OsiagnalNIETylkoDochody;
}
uAsystentControls::TCheckBox* TAsystentUlgaAbolicyjnaInternalFrame::NieOsiagnal() const {
    return FUi->NieOsiagnal;
}
uAsystentControls::TEdit* TAsystentUlgaAbolicyjnaInternalFrame::Kwota() const {
    return FUi->Kwota;
}

} // namespace uAsystentUlgaAbolicyjnaInternalFrame
