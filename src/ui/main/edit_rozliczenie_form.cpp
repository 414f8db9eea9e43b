#include "ui/main/edit_rozliczenie_form.h"

#include "ui/controls/resources_graph.h"
#include "ui/main/create_rozliczenie_frame.h"

#include "app/calc_module_ng.h"
#include "app/rozliczenie_core.h"
#include "calc/framework/settlement_structure.h"
#include "settlement/rozliczenie.h"

#include <QCloseEvent>
#include <QGraphicsBlurEffect>
#include <QKeyEvent>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

namespace edit_rozliczenie_form {

// The first page of the entry's form, small, from the calculation module's resources.
QPixmap FirstPageThumbnail(TMainFormInternal* MainForm, TXMLFormul* XMLFormul) {
    TCalcModuleNG* m =
        MainForm && MainForm->RozliczenieCore() ? MainForm->RozliczenieCore()->ActiveCalcModuleNG() : nullptr;
    TXMLFormulType* type = XMLFormul ? XMLFormul->GetFormulTypeRef() : nullptr;
    if (!m || !type) return {};
    const QStringList names = type->GetSVGResNames();
    if (names.isEmpty()) return {};
    QString base = names.front();
    base.remove(QLatin1String("_SVG"), Qt::CaseInsensitive);
    const std::optional<QImage> image =
        LoadBitmapFromResource(base + QStringLiteral("_ZBMP"), m->GetResourceHandle());
    return image ? QPixmap::fromImage(*image) : QPixmap();
}

} // namespace edit_rozliczenie_form

TEditRozliczenieForm::TEditRozliczenieForm(QObject* AOwner, TRozliczenie* Rozliczenie,
                                           const QString& CreateButtonCaption)
    : TFormInternal(AOwner) {
    setWindowTitle(QStringLiteral("Edytuj rozliczenie"));
    TMainFormInternal* main = TMainFormInternal::FindMainFormByOwner(AOwner);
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
        if (Rozliczenie->AllPITFormulList().empty()) FCreateRozliczenieFrame->SetStartYearFrameVisible(true);
    } else {
        FCreateRozliczenieFrame->SetStartYearFrameVisible(true);
    }
    if (TXMLRozliczenie* chosen = FCreateRozliczenieFrame->XMLRozliczenie())
        FTreeValues = chosen->GetTreeValues();
    TCreateRozliczenieButton* create = FCreateRozliczenieFrame->CreateRozliczenieButton();
    if (!CreateButtonCaption.isEmpty() && !FCreateRozliczenieFrame->StartYearFrameVisible())
        create->SetText(CreateButtonCaption);
    create->setFocus();
    FCreateRozliczenieFrame->OnCreateRozliczenie = [this](QObject*) {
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
    CloseFormulPreview();
    if (!Control || !XMLFormul) return;
    auto* preview = new QFrame(this);
    preview->setObjectName(QStringLiteral("FormulPreview"));
    preview->setFrameShape(QFrame::Box);
    preview->setAutoFillBackground(true);
    auto* l = new QVBoxLayout(preview);
    auto* title = new QLabel(
        XMLFormul->GetFormulTypeRef() ? XMLFormul->GetFormulTypeRef()->FTitle : XMLFormul->FType, preview);
    title->setWordWrap(true);
    l->addWidget(title);
    const QPixmap page =
        edit_rozliczenie_form::FirstPageThumbnail(FCreateRozliczenieFrame->MainForm(), XMLFormul);
    if (!page.isNull()) {
        auto* picture = new QLabel(preview);
        picture->setPixmap(
            page.scaledToWidth(std::min(320, std::max(160, page.width())), Qt::SmoothTransformation));
        l->addWidget(picture);
    }
    preview->adjustSize();
    QPoint at = Control->mapTo(this, QPoint(Control->width(), 0));
    at.setX(std::clamp(at.x(), 0, std::max(0, width() - preview->width())));
    at.setY(std::clamp(at.y(), 0, std::max(0, height() - preview->height())));
    preview->move(at);
    // A click on the preview closes it.
    preview->installEventFilter(this);
    FFormulPreview = preview;
    FCreateRozliczenieFrame->setGraphicsEffect(new QGraphicsBlurEffect);
    preview->show();
    preview->raise();
}

void TEditRozliczenieForm::CloseFormulPreview() {
    if (!FFormulPreview) return;
    delete FFormulPreview.data();
    FCreateRozliczenieFrame->setGraphicsEffect(nullptr);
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
    if (FCreateRozliczenieFrame->CreatingRozliczenie()) return;
    TFormInternal::reject();
}

bool TEditRozliczenieForm::eventFilter(QObject* Watched, QEvent* Event) {
    if (Watched == FFormulPreview.data() && Event->type() == QEvent::MouseButtonPress) {
        CloseFormulPreview();
        return true;
    }
    return TFormInternal::eventFilter(Watched, Event);
}
