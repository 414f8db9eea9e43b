/*
 * Lets the user mark the forms of a settlement as a first filing or a correction. The section's
 * constructor offers the settlement's forms to CanCreate, and a row that is created enters itself
 * in the section's list and sits in the flow layout. Moves of the last row come back through
 * OnAbsoluteChanged and set the section's height. The boxes are bound to items of the form's data,
 * and CanPost decides on a click whether the value goes into this settlement, into a copy of it,
 * or nowhere.
 */
#include "summary/summary_purpose.h"

#include "app/rozliczenie_core.h"
#include "settlement/formul.h"
#include "settlement/rozliczenie.h"
#include "summary/summary_controls.h"
#include "ui/controls/flow_layout.h"
#include "ui/controls/focus_next_control.h"
#include "ui/controls/ucomponents.h"
#include "ui/formview/sent_form_guard.h"
#include "ui/main/main_form.h"
#include "ui/main/tworz_korekte_form.h"

#include <QMoveEvent>
#include <QResizeEvent>

#include <algorithm>

namespace summary_purpose {
constexpr int RowHeight = 30;

// One sign of filing is enough. The reference number is trimmed first, so a number made of spaces
// counts as none.
bool Filed(TPITFormul* Formul) {
    return !Formul->GeteDekNrRef().trimmed().isEmpty() || !Formul->UPOData().isEmpty();
}
} // namespace summary_purpose

namespace uPodsumowanieBaseFrame_2022 {

using namespace summary_purpose;

// ----- the section -----

TPodsumowanieCelZlozeniaFrame_2022::TPodsumowanieCelZlozeniaFrame_2022(QWidget* AOwner,
                                                                       TRozliczenie* Rozliczenie)
    : TPodsumowanieBaseFrame_2022(AOwner), FRozliczenie(Rozliczenie) {
    FFlowLayout1 = new TFlowLayout(Content());
    FFlowLayout1->setObjectName(QStringLiteral("FlowLayout1"));
    FFlowLayout1->setGeometry(10, 5, std::max(0, width() - 20), RowHeight);
    // SetExpanded already reaches UpdateHeightFromRows here, which returns at once because
    // FRowsReady is still false.
    SetExpanded(true);
    ItemCaption()->SetText(QStringLiteral("Cel złożenia"));
    if (FRozliczenie)
        for (TPITFormul* f : FRozliczenie->AllPITFormulList())
            if (auto* row = TPodsumowanieCelZlozeniaInternalFrame_2022::CanCreate(this, f))
                row->OnAbsoluteChanged = [this](TPodsumowanieCelZlozeniaInternalFrame_2022* R) {
                    RowMoved(R);
                };
    // From now on a move of the last row may set the height. The direct call below covers a
    // settlement without rows and a last row that Realign left where it was.
    FRowsReady = true;
    FFlowLayout1->Realign();
    AfterConstruction();
    UpdateHeightFromRows();
}

// The rows must go while the list still exists: left to the base class's destructor, they would
// erase themselves from a vector already destroyed. The loop ends because a row's destructor takes
// it off the list.
TPodsumowanieCelZlozeniaFrame_2022::~TPodsumowanieCelZlozeniaFrame_2022() {
    FRowsReady = false;
    // The rows still alive go first, each leaving the list.
    while (!FCelZlozeniaFrameList.empty())
        delete FCelZlozeniaFrameList.back();
}

void TPodsumowanieCelZlozeniaFrame_2022::SetExpanded(bool Value) {
    TPodsumowanieBaseFrame_2022::SetExpanded(Value);
    UpdateHeightFromRows();
}

// Two lines of rows, at 0 and 30 and 30 high, give a bottom of 60: the layout becomes 60 high and
// the section 5 + 60 + 5 plus its top bar.
void TPodsumowanieCelZlozeniaFrame_2022::UpdateHeightFromRows() {
    if (!FRowsReady || !Expanded()) return;
    int bottom = 0;
    for (TPodsumowanieCelZlozeniaInternalFrame_2022* r : FCelZlozeniaFrameList)
        bottom = std::max(bottom, r->y() + r->height());
    FFlowLayout1->resize(FFlowLayout1->width(), std::max(bottom, RowHeight));
    const int top = TopBar()->height();
    SetHeightInternal(FFlowLayout1->y() + bottom + 5 + top);
    ApplyHeight();
}

// A reflow can move several rows; reacting just to the last of the list avoids a recomputation for
// each of them.
void TPodsumowanieCelZlozeniaFrame_2022::RowMoved(TPodsumowanieCelZlozeniaInternalFrame_2022* Row) {
    if (!FCelZlozeniaFrameList.empty() && Row == FCelZlozeniaFrameList.back()) UpdateHeightFromRows();
}

void TPodsumowanieCelZlozeniaFrame_2022::resizeEvent(QResizeEvent* Event) {
    TPodsumowanieBaseFrame_2022::resizeEvent(Event);
    // A change of height alone is ignored, since the height is this section's own result and must
    // not start another reflow. The 20 are the margins of 10 on both sides.
    if (FFlowLayout1 && Event->oldSize().width() != Event->size().width())
        FFlowLayout1->resize(std::max(0, width() - 20), FFlowLayout1->height());
}

// ----- a row -----

TPodsumowanieCelZlozeniaInternalFrame_2022*
TPodsumowanieCelZlozeniaInternalFrame_2022::CanCreate(QWidget* AOwner, TPITFormul* PITFormul) {
    auto* section = dynamic_cast<TPodsumowanieCelZlozeniaFrame_2022*>(AOwner);
    if (!section || !PITFormul || PITFormul->GetCelZlozeniaZlozenieAnalytic().isEmpty() ||
        PITFormul->GetCelZlozeniaKorektaAnalytic().isEmpty())
        return nullptr;
    return new TPodsumowanieCelZlozeniaInternalFrame_2022(section, PITFormul);
}

TPodsumowanieCelZlozeniaInternalFrame_2022::TPodsumowanieCelZlozeniaInternalFrame_2022(
    TPodsumowanieCelZlozeniaFrame_2022* Section, TPITFormul* PITFormul)
    : TPodsumowanieBaseFrame_2022(Section->FlowLayout1()), FPodsumowanieCelZlozeniaFrame(Section),
      FPITFormul(PITFormul) {
    // The row uses the section base for its content area alone, so the bar is hidden and the row
    // is set expanded here.
    TopBar()->hide();
    SetHeightInternal(RowHeight);
    SetExpanded(true);
    FLabel1 = new uComponents::TLabel(Content());
    FLabel1->setObjectName(QStringLiteral("Label1"));
    FLabel1->SetAutoSize(true);
    FLabel1->SetVertTextAlign(Qt::AlignVCenter);
    FLabel1->SetText(PITFormul->GetCaption() + QStringLiteral(": "));
    // The label may report a resize before the boxes exist; Label1Resize returns early in that
    // case.
    FLabel1->OnResize = [this](uComponents::TLabel*) { Label1Resize(); };
    // For this form the two boxes carry other captions, while their tags, bindings and handling
    // stay the same.
    const bool nip7 = dynamic_cast<uRozliczenie::TNIP7*>(PITFormul) != nullptr;
    const auto box = [this](const char* Name, const QString& Text, int Tag) {
        auto* b = new TCheckBox(Content());
        b->setObjectName(QLatin1String(Name));
        b->SetStyleLookup(QStringLiteral("FormulCheckbox"));
        b->setText(Text);
        b->SetAutoSize(true);
        b->resize(b->sizeHint().width() + 8, RowHeight - 4);
        SetControlTag(b, Tag);
        b->show();
        return b;
    };
    FZlozenie =
        box("Zlozenie", nip7 ? QStringLiteral("Zgłoszenie identyfikacyjne") : QStringLiteral("Złożenie"), 1);
    FKorekta =
        box("Korekta", nip7 ? QStringLiteral("Zgłoszenie aktualizacyjne") : QStringLiteral("Korekta"), 2);
    // Without a data form the boxes stay unbound, which is why CanPost tests the item of the box
    // before using it.
    if (IDataTransferForm* form = PITFormul->DataTransferForm()) {
        FZlozenie->SetDataTransferItem(
            form->FindItemByAnalytic(PITFormul->GetCelZlozeniaZlozenieAnalytic()).Get());
        FKorekta->SetDataTransferItem(
            form->FindItemByAnalytic(PITFormul->GetCelZlozeniaKorektaAnalytic()).Get());
    }
    FZlozenie->OnCanPost = [this](TCheckBox* Box) { return CanPost(Box); };
    FKorekta->OnCanPost = FZlozenie->OnCanPost;
    // The row's destructor undoes this entry, so the section never walks over a deleted row.
    Section->CelZlozeniaFrameList().push_back(this);
    Label1Resize();
    AfterConstruction();
}

TPodsumowanieCelZlozeniaInternalFrame_2022::~TPodsumowanieCelZlozeniaInternalFrame_2022() {
    OnAbsoluteChanged = nullptr;
    std::erase(FPodsumowanieCelZlozeniaFrame->CelZlozeniaFrameList(), this);
}

// Places the label and boxes side by side. With a label of 120 and boxes of 80 and 70 the boxes
// start at 120 and 200 and the row is 290 wide.
void TPodsumowanieCelZlozeniaInternalFrame_2022::Label1Resize() {
    if (!FLabel1 || !FZlozenie || !FKorekta) return;
    FLabel1->UpdateAutoSize();
    // 26 high and placed at 2, the controls leave 2 free above and below in a row of 30.
    const int h = RowHeight - 4;
    FLabel1->setGeometry(0, 2, FLabel1->sizeHint().width(), h);
    FZlozenie->move(FLabel1->width(), 2);
    FKorekta->move(FZlozenie->x() + FZlozenie->width(), 2);
    const int w = FLabel1->width() + FZlozenie->width() + FKorekta->width() + 20;
    SetWidthInternal(w);
    resize(w, height());
    Content()->resize(w, Content()->height());
}

// The box already shows its new state here. False keeps the click out of this settlement, even
// when a copy has taken it over.
bool TPodsumowanieCelZlozeniaInternalFrame_2022::CanPost(TCheckBox* Box) {
    // True just when the correction box is being ticked; unticking it or using the other box never
    // leads to MakeKorekta.
    const bool korekta = Box == FKorekta && Box->isChecked();
    if (SentFormulAsks(FPITFormul->Rozliczenie(), FPITFormul)) {
        auto* main = uMainForm::TMainForm::FindMainFormByOwner(this);
        if (!main) return false;
        uMainForm::TMainForm* copy = nullptr;
        const int answer = main->CanEditSentFormul(QStringLiteral("M"), FPITFormul, nullptr, copy);
        // Answer 2 drops the click, 0 sends it to the copy, and another answer goes on as for a
        // form that was not filed.
        if (answer == 2) return false;
        if (answer == 0) {
            // The copy the question opened takes the click; this settlement stays as it was filed.
            TRozliczenie* r = copy && copy != main ? copy->RozliczenieCore()->Rozliczenie() : nullptr;
            // The copy has its own objects, so the form is found again by its internal ID and the
            // item by its analytic. If a step finds nothing, nothing is written and the click is
            // still dropped.
            TPITFormul* own = r ? r->GetFormulByInternalID(FPITFormul->InternalID()) : nullptr;
            IDataTransferForm* form = own ? own->DataTransferForm() : nullptr;
            if (auto item = form && Box->DataTransferItem()
                                ? form->FindItemByAnalytic(Box->DataTransferItem()->GetAnalytic())
                                : nullptr) {
                // MakeKorekta runs before the new value is set, and its result tells whether the
                // copy's form tree has to be refreshed.
                const bool removed =
                    korekta && summary_purpose::Filed(own) && TTworzKorekteForm::MakeKorekta(own, false);
                item->SetAsBool(Box->isChecked());
                // The undo state is saved after the calculation, so that it holds the recalculated
                // figures.
                r->Calculate();
                r->SaveUndoRedoState(false, QString());
                if (removed) copy->FormulTreeUpdate();
                copy->RozliczenieCore()->UpdateControls();
            }
            return false;
        }
    }
    // A correction of a filed return is a new document: the first filing's results would keep it from being
    // sent.
    if (korekta && summary_purpose::Filed(FPITFormul)) TTworzKorekteForm::MakeKorekta(FPITFormul, false);
    return true;
}

void TPodsumowanieCelZlozeniaInternalFrame_2022::moveEvent(QMoveEvent* Event) {
    TPodsumowanieBaseFrame_2022::moveEvent(Event);
    // The section sets the callback after the row's constructor has returned, so earlier moves
    // find none.
    if (OnAbsoluteChanged) OnAbsoluteChanged(this);
}

} // namespace uPodsumowanieBaseFrame_2022
