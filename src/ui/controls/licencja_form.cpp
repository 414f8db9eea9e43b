/*
 * Builds a modal window that shows the program's licence text and closes on OK. ShowModalForm is
 * the way in: it makes the form on the stack, places it over the owner's window and runs it until
 * it is closed. The constructor builds the widgets from top to bottom and fills the memo from
 * LoadLicenceAgreementText, so the text is loaded once per form. The button's OnClick leads to
 * sbOKClick, whose close() ends the modal run.
 */
#include "ui/controls/licencja_form.h"

#include "ui/controls/color_utils.h"
#include "ui/controls/flat_progress.h"
#include "ui/controls/kit_shapes.h"
#include "ui/controls/message_box.h"

#include "app/utils/controls_host.h"
#include "calc/framework/resources.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTextDocumentFragment>
#include <QVBoxLayout>

TLicencjaForm::TLicencjaForm(QObject* AOwner) : TFormInternal(AOwner) {
    setWindowFlags(Qt::Dialog);
    resize(640, 483);
    FillPanel(this, 0xFFFFFFFF);
    setWindowTitle(ControlsHost() ? ControlsHost()->ApplicationName() : QString());
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);
    Label2 = new QLabel(QStringLiteral("Proszę o zapoznanie się z warunkami licencji:"), this);
    QFont bold = Label2->font();
    bold.setBold(true);
    Label2->setFont(bold);
    Label2->setContentsMargins(5, 5, 5, 0);
    v->addWidget(Label2);

    LicMemo = new QPlainTextEdit(this);
    LicMemo->setReadOnly(true);
    LicMemo->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    // No frame: the memo's edges are white.
    LicMemo->setFrameShape(QFrame::NoFrame);
    QFont memo = LicMemo->font();
    memo.setPointSizeF(14);
    LicMemo->setFont(memo);
    LicMemo->setPlainText(LoadLicenceAgreementText());
    auto* memoBox = new QWidget(this);
    auto* m = new QVBoxLayout(memoBox);
    m->setContentsMargins(5, 5, 5, 5);
    m->addWidget(LicMemo);
    // The stretch of 1 gives the memo the height left over by the label and the 40-pixel bar, so
    // it is the part that grows with the window.
    v->addWidget(memoBox, 1);

    Rectangle1 = new TShapeWidget(this);
    Rectangle1->setFixedHeight(40);
    Rectangle1->Shape()->Fill()->SetColor(0xFFFFFFFF);
    Rectangle1->Shape()->Stroke()->SetColor(0xFFD3D3D3);
    Rectangle1->Shape()->SetSides(uiplatform::sdTop);
    auto* bar = new QHBoxLayout(Rectangle1);
    bar->setContentsMargins(0, 0, 10, 0);
    bar->addStretch();
    LayoutOK = new QWidget(Rectangle1);
    auto* ok = new QHBoxLayout(LayoutOK);
    ok->setContentsMargins(0, 0, 0, 0);
    RectangleOK = new TShapeWidget(LayoutOK);
    RectangleOK->setFixedSize(100, 25);
    RectangleOK->Shape()->Stroke()->SetColor(0xFF808080);
    SetDefaultBackgroundGradient(RectangleOK->Shape());
    sbOK = new uComponents::TSpeedButton(RectangleOK);
    sbOK->SetText(QStringLiteral("OK"));
    sbOK->setGeometry(0, 0, 100, 25);
    sbOK->OnClick = [this](QObject*) { sbOKClick(); };
    ok->addWidget(RectangleOK);
    bar->addWidget(LayoutOK);
    v->addWidget(Rectangle1);

    Footer = new QWidget(this);
    Footer->setFixedHeight(35);
    FillPanel(Footer, 0xFFF0F0F0);
    Footer->hide();
    v->addWidget(Footer);
    sbOK->setFocus();
}

void TLicencjaForm::ShowModalForm(QObject* AOwner) {
    TLicencjaForm form(AOwner);
    if (auto* owner = qobject_cast<QWidget*>(AOwner)) {
        const QRect r = owner->window()->geometry();
        // For an owner window at (0, 0) of 1000 x 800 the centre is (499, 399) and that of the 640
        // x 483 form is (319, 241), so the form moves to (180, 158).
        form.move(r.center() - form.rect().center());
    }
    form.exec();
}

QString TLicencjaForm::LoadLicenceAgreementText() {
    const QString name = QStringLiteral("Lic_htm");
    if (!ResourceExists(name)) return {};
    const QString text = LoadResourceText(name);
    // The memo is filled with setPlainText, which would show HTML tags as they stand, so marked-up
    // text is reduced to plain text first.
    return Qt::mightBeRichText(text) ? QTextDocumentFragment::fromHtml(text).toPlainText() : text;
}

void TLicencjaForm::sbOKClick() {
    close();
}
