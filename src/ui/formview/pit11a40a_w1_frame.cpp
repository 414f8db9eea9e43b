/*
 * Offers two check boxes that mirror two strike-out controls of a form and hides itself as soon as
 * either is set. The constructor finds the controls by their analytic class names and subscribes
 * to their changes. A tick goes through Changed to the control, and the control's change comes
 * back through Refresh, which sets both boxes and the visibility. FLockCheckBox keeps Refresh from
 * writing its own values back.
 */
#include "ui/formview/pit11a40a_w1_frame.h"

#include "ui/controls/icons_module.h"
#include "ui/controls/ucomponents.h"
#include "ui/formview/control_interface.h"
#include "ui/formview/formul_control.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>

TPIT11A40A_W1Frame::TPIT11A40A_W1Frame(QWidget* AOwner, const std::vector<TFormulControl*>& ControlList)
    : uFrameInternal::TFrame(AOwner) {
    setObjectName(QStringLiteral("PIT11A40A_W1Frame"));
    setAutoFillBackground(true);
    setFrameShape(QFrame::Box);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(6, 2, 6, 2);
    auto* image = new QLabel(this);
    image->setObjectName(QStringLiteral("Image1"));
    if (const QImage* i = KitIcons().Info) image->setPixmap(QPixmap::fromImage(*i));
    row->addWidget(image);
    // The box named after the struck-out kind carries the other kind's caption.
    FPIT40A = new QCheckBox(QStringLiteral("PIT-11A"), this);
    FPIT40A->setObjectName(QStringLiteral("PIT40A"));
    FPIT11A = new QCheckBox(QStringLiteral("PIT-40A"), this);
    FPIT11A->setObjectName(QStringLiteral("PIT11A"));
    row->addWidget(FPIT40A);
    row->addWidget(FPIT11A);
    row->addStretch();
    for (TFormulControl* c : ControlList) {
        const QString a = c->AnalyticClassName();
        // The name only has to contain this text. If several controls match, the last one in the
        // list is used.
        if (a.contains(QLatin1String("PIT40A11A.PIT40A11A_SkresleniePIT40A.Logiczny"))) FSkresleniePIT40A = c;
        if (a.contains(QLatin1String("PIT40A11A.PIT40A11A_SkresleniePIT11A.Logiczny"))) FSkresleniePIT11A = c;
    }
    // Both controls are needed; with only one found, neither is followed or written to.
    FAssigned = FSkresleniePIT40A && FSkresleniePIT11A;
    if (FAssigned) {
        // The second argument is the key under which the destructor removes the handler again.
        FSkresleniePIT40A->OnChange().Add([this](void*) { Refresh(); }, this);
        FSkresleniePIT11A->OnChange().Add([this](void*) { Refresh(); }, this);
    }
    QObject::connect(FPIT40A, &QCheckBox::toggled, this, [this] { Changed(true); });
    QObject::connect(FPIT11A, &QCheckBox::toggled, this, [this] { Changed(false); });
    Refresh();
}

TPIT11A40A_W1Frame::~TPIT11A40A_W1Frame() {
    // Handlers left behind would call into a destroyed frame. The controls are used here, so they
    // must outlive it.
    if (FAssigned) {
        FSkresleniePIT40A->OnChange().Remove(this);
        FSkresleniePIT11A->OnChange().Remove(this);
    }
}

void TPIT11A40A_W1Frame::Refresh() {
    FLockCheckBox = true;
    if (FAssigned) {
        // A control without an interface counts as not ticked.
        IControlInterface* a = FSkresleniePIT40A->ControlInterface();
        IControlInterface* b = FSkresleniePIT11A->ControlInterface();
        FPIT40A->setChecked(a && a->GetChecked());
        FPIT11A->setChecked(b && b->GetChecked());
    }
    FLockCheckBox = false;
    // With one box ticked the choice is made and the frame goes; when both are cleared it comes
    // back.
    FVisible = !FPIT40A->isChecked() && !FPIT11A->isChecked();
    setVisible(FVisible);
}

// Qt's show() and hide() end up here too, so neither can override FVisible. The lock stops a
// nested call made while the base class is at work.
void TPIT11A40A_W1Frame::setVisible(bool) {
    if (FLockSetVisible) return;
    FLockSetVisible = true;
    uFrameInternal::TFrame::setVisible(FVisible);
    FLockSetVisible = false;
}

void TPIT11A40A_W1Frame::Changed(bool PIT40AStruckOut) {
    // Setting a box in Refresh also emits toggled; the lock tells that apart from a tick by the
    // user.
    if (!FAssigned || FLockCheckBox) return;
    TFormulControl* box = PIT40AStruckOut ? FSkresleniePIT40A : FSkresleniePIT11A;
    QCheckBox* source = PIT40AStruckOut ? FPIT40A : FPIT11A;
    if (IControlInterface* e = box->ControlInterface()) e->SetChecked(source->isChecked());
}
