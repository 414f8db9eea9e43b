/*
 * Wraps the new-settlement frame in a modal dialog. The constructor fills the frame from the
 * settlement and keeps the chosen tree as text; the frame's creation callback marks the dialog
 * confirmed and accepts it, and Result then compares the tree with the kept text. A form preview
 * can lie over the frame, and while it is open, Escape, Enter and the close box act on it and not
 * on the dialog. While the frame is creating the settlement, the dialog refuses to be dismissed.
 */
#include "ui/main/edit_rozliczenie_form.h"

#include "ui/formview/formul_preview.h"
#include "ui/main/create_rozliczenie_frame.h"

#include "app/rozliczenie_core.h"
#include "calc/framework/settlement_structure.h"
#include "settlement/rozliczenie.h"

#include <QCloseEvent>
#include <QGraphicsBlurEffect>
#include <QKeyEvent>
#include <QTimer>
#include <QVBoxLayout>

TEditRozliczenieForm::TEditRozliczenieForm(QObject* AOwner, TRozliczenie* Rozliczenie,
                                           const QString& CreateButtonCaption)
    : TFormInternal(AOwner) {
    setWindowTitle(QStringLiteral("Edytuj rozliczenie"));
    TMainFormInternal* main = TMainFormInternal::FindMainFormByOwner(AOwner);
    // Without a main form the dialog keeps the default style, and the frame is given null for it.
    if (main) setStyleSheet(main->styleSheet());
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    FCreateRozliczenieFrame = new TCreateRozliczenieFrame(this, true, main);
    root->addWidget(FCreateRozliczenieFrame);
    setMinimumSize(700, 500);
    resize(std::max(900, minimumWidth()), std::max(640, minimumHeight()));

    if (Rozliczenie) {
        FCreateRozliczenieFrame->SetRodzajRozliczenia(int(Rozliczenie->RodzajRozliczenia()));
        if (TXMLRozliczenie* tree = Rozliczenie->XMLRozliczenie())
            FCreateRozliczenieFrame->UpdateTreeView(tree->GetTreeValues());
        // A settlement that has no forms yet is treated like a new one: the start year has to be
        // chosen too.
        if (Rozliczenie->AllPITFormulList().empty()) FCreateRozliczenieFrame->SetStartYearFrameVisible(true);
    } else {
        FCreateRozliczenieFrame->SetStartYearFrameVisible(true);
    }
    // Taken from the frame after it is filled, not from the settlement, so both sides of the later
    // comparison come from the same source. Taken any earlier, the filling itself would count as a
    // change.
    if (TXMLRozliczenie* chosen = FCreateRozliczenieFrame->XMLRozliczenie())
        FTreeValues = chosen->GetTreeValues();
    TCreateRozliczenieButton* create = FCreateRozliczenieFrame->CreateRozliczenieButton();
    // The caller's caption is used only when the year is not asked for; otherwise the button keeps
    // the frame's own text.
    if (!CreateButtonCaption.isEmpty() && !FCreateRozliczenieFrame->StartYearFrameVisible())
        create->SetText(CreateButtonCaption);
    create->setFocus();
    FCreateRozliczenieFrame->OnCreateRozliczenie = [this](QObject*) {
        // This is the only place that sets the flag, so a dialog left by Escape or the close box
        // gives false even if the tree was changed.
        FConfirmed = true;
        CloseFormulPreview();
        accept();
    };
    FCreateRozliczenieFrame->OnShowFormulPreview = [this](QWidget* Control, TXMLFormul* XMLFormul) {
        ShowFormulPreview(Control, XMLFormul);
    };
}

bool TEditRozliczenieForm::ShowFormModal(QObject* AOwner, TRozliczenie* Rozliczenie,
                                         const QString& CreateButtonCaption) {
    TEditRozliczenieForm form(AOwner, Rozliczenie, CreateButtonCaption);
    form.exec();
    return form.Result();
}

bool TEditRozliczenieForm::Result() const {
    TXMLRozliczenie* chosen = FCreateRozliczenieFrame->XMLRozliczenie();
    return FConfirmed && chosen && chosen->GetTreeValues() != FTreeValues;
}

void TEditRozliczenieForm::ShowFormulPreview(QWidget* Control, TXMLFormul* XMLFormul) {
    // One preview at a time: a second request closes the first.
    CloseFormulPreview();
    // The old preview is gone by now, so a request without a control or form simply closes it.
    if (!Control || !XMLFormul) return;
    TMainFormInternal* main = FCreateRozliczenieFrame->MainForm();
    auto* preview = new TFormulPreview2(this, main ? main->RozliczenieCore() : nullptr);
    FFormulPreview = preview;
    // The frame may be gone first when the window closes with the preview open.
    QPointer<TCreateRozliczenieFrame> frame = FCreateRozliczenieFrame;
    preview->OnShow = [frame](QObject*) {
        // The frame takes ownership of the effect, and setting null when the preview closes
        // deletes it and ends the blur.
        if (frame) frame->setGraphicsEffect(new QGraphicsBlurEffect);
    };
    preview->OnClose = [frame](QObject*) {
        if (frame) frame->setGraphicsEffect(nullptr);
    };
    preview->Show(Control, XMLFormul);
}

TFormulPreview2* TEditRozliczenieForm::FormulPreview() const {
    return FFormulPreview;
}

void TEditRozliczenieForm::CloseFormulPreview() {
    // The QPointer turns null with the deletion, so a repeated call does nothing.
    if (FFormulPreview) delete FFormulPreview.data();
}

void TEditRozliczenieForm::showEvent(QShowEvent* Event) {
    TFormInternal::showEvent(Event);
    // The frame's parts take the focus as they are shown; the create button has it once the window is up.
    QTimer::singleShot(0, this, [this] {
        FCreateRozliczenieFrame->CreateRozliczenieButton()->setFocus(Qt::OtherFocusReason);
    });
}

void TEditRozliczenieForm::keyPressEvent(QKeyEvent* Event) {
    switch (Event->key()) {
    case Qt::Key_Escape:
        reject();
        Event->accept();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // With a preview open, Enter only closes it; a second Enter starts the creation.
        if (FFormulPreview)
            CloseFormulPreview();
        else
            FCreateRozliczenieFrame->CreateRozliczenieButton()->Click();
        Event->accept();
        return;
    default:
        TFormInternal::keyPressEvent(Event);
    }
}

void TEditRozliczenieForm::closeEvent(QCloseEvent* Event) {
    if (FFormulPreview) {
        CloseFormulPreview();
        Event->ignore();
        return;
    }
    // The creation step runs on; the window waits for it.
    if (FCreateRozliczenieFrame->CreatingRozliczenie()) {
        Event->ignore();
        return;
    }
    TFormInternal::closeEvent(Event);
}

void TEditRozliczenieForm::reject() {
    if (FFormulPreview) {
        CloseFormulPreview();
        return;
    }
    // The same refusal as in closeEvent, needed here because Escape comes straight to reject.
    if (FCreateRozliczenieFrame->CreatingRozliczenie()) return;
    TFormInternal::reject();
}
