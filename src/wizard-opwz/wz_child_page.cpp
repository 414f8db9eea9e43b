// The request window's child-relief page: the children added, removed, selected and coloured, and the
// frames kept in step with the model's child entries.
#include "wizard-opwz/wz_form.h"

#include "app/calc_module_ng2022.h"
#include "wizard-opwz/buttons_track_bar_frame.h"
#include "wizard-opwz/opwz_controls.h"
#include "wizard-opwz/wz_child_frame.h"

#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

namespace wz_child_page_cpp {

const uint32_t cChildColors[12] = {0xFFD3D3D3, 0xFFADD8E6, 0xFFF08080, 0xFFE0FFFF, 0xFFFAFAD2, 0xFF90EE90,
                                   0xFFFFB6C1, 0xFFFFA07A, 0xFF20B2AA, 0xFF87CEFA, 0xFF778899, 0xFFB0C4DE};

} // namespace wz_child_page_cpp

namespace uWZ_Form {

using namespace wz_child_page_cpp;
using UOPWZControls::TEdit;
using uUlgaNaDzieckoWZ_Frame::TUlgaNaDziecko_Frame;

// ----- the child frames as the model sees them -----

uWZ_Zestaw::TWZUlgaNaDziecko* TWZ_Form::GetUlgaNaDziecko(QObject* Frame) {
    // A frame's place in the list is its only link to the model: the frame at index 0 belongs to
    // child 1. An object that is not in the list, or a missing model, gives nullptr, so a caller
    // must be ready for it.
    const auto it = std::find(FListaDzieci.begin(), FListaDzieci.end(), Frame);
    if (it == FListaDzieci.end() || !FWZZestaw) return nullptr;
    return FWZZestaw->GetUlgaNaDziecko(int(it - FListaDzieci.begin()) + 1);
}

void TWZ_Form::UpdateChildFrames() {
    for (TUlgaNaDziecko_Frame* f : FListaDzieci)
        f->LoadFromUlgaNaDziecko();
    UpdateDzieckiKominikat();
}

bool TWZ_Form::GetBezObliczen() {
    return cBezObliczen->isChecked();
}

void TWZ_Form::LockOnChangeChildFrames(bool Lock) {
    for (TUlgaNaDziecko_Frame* f : FListaDzieci)
        f->SetLockOnChange(Lock);
}

void TWZ_Form::UpdateDzieckiKominikat() {
    const QString twice = QStringLiteral("PESEL powtarza się");
    // Only this message is taken back; another error on the field stays. The old marks go first,
    // because a pair that no longer matches is not visited below.
    for (TUlgaNaDziecko_Frame* f : FListaDzieci)
        if (f->ePESEL->ErrorText() == twice) f->ePESEL->SetErrorText(QString());
    for (size_t i = 0; i < FListaDzieci.size(); ++i)
        for (size_t j = i + 1; j < FListaDzieci.size(); ++j) {
            TEdit *a = FListaDzieci[i]->ePESEL, *b = FListaDzieci[j]->ePESEL;
            if (a->text().isEmpty() || a->text() != b->text()) continue;
            // A field that already shows an error keeps it. With three equal numbers the later
            // pairs find the message set and leave it.
            for (TEdit* e : {a, b})
                if (e->ErrorText().isEmpty()) e->SetErrorText(twice);
        }
}

// ----- the child-relief page -----

uint32_t TWZ_Form::ChildColor(int Index) {
    // In C++ the remainder of a negative number is negative, so the second step brings it into
    // range: -1 gives -1, then 11, the last colour. Child index 12 starts again at colour 0.
    return cChildColors[((Index % 12) + 12) % 12];
}

void TWZ_Form::ColorChildFrames() {
    for (size_t k = 0; k < FListaDzieci.size(); ++k) {
        FListaDzieci[k]->SetBackgroundColor(ChildColor(int(k)));
        FListaDzieci[k]->setProperty("Tag", int(k));
    }
}

// Position is the index in the list, from 0; anything outside 0 to the current count appends. The
// frame enters the list and the model gets its entry before the frame is saved, since the entry is
// found through the frame's place in the list. The layout takes the same index, which keeps the
// order on screen equal to the list.
TUlgaNaDziecko_Frame* TWZ_Form::AddChildFrame(int Position) {
    if (Position < 0 || Position > IleDzieci()) Position = IleDzieci();
    auto* list = sbDzieci->widget();
    auto* frame = new TUlgaNaDziecko_Frame(this, list);
    frame->SetMainForm(this);
    frame->SetOnChangeControl([this](QObject* Sender) { ChildFrameChanged(Sender); });
    if (TCalcModuleNG2022* module = CalcModule()) frame->SetRokPodatkowy(module->RokPodatkowy());
    frame->setProperty("Tag", Position);
    FListaDzieci.insert(FListaDzieci.begin() + Position, frame);
    if (FWZZestaw) FWZZestaw->InsertDziecko(Position + 1);
    frame->SaveToUlgaNaDziecko();
    static_cast<QVBoxLayout*>(list->layout())->insertWidget(Position, frame);
    frame->show();
    return frame;
}

void TWZ_Form::bDClick(QPushButton* Sender) {
    const int n = Sender->property("Tag").toInt();
    pWyborIlosciDzieci->hide();
    // The button's number is the wanted total, not an increment: with 2 children, 5 adds three
    // frames, while 1 adds and removes none.
    while (IleDzieci() < n)
        AddChildFrame(-1);
    ColorChildFrames();
    UpdatePages();
}

void TWZ_Form::bWiecejClick() {
    // The Tag of bWiecej is the offset of the shown numbers: raised from 0 to 10, it makes the
    // buttons start at 11.
    bWiecej->setProperty("Tag", bWiecej->property("Tag").toInt() + 10);
    const int base = bWiecej->property("Tag").toInt();
    for (size_t k = 0; k < bD.size(); ++k) {
        bD[k]->setProperty("Tag", base + int(k) + 1);
        bD[k]->setText(QString::number(base + int(k) + 1));
    }
    bMniej->setEnabled(true);
}

void TWZ_Form::bMniejClick() {
    if (bWiecej->property("Tag").toInt() > 9)
        bWiecej->setProperty("Tag", bWiecej->property("Tag").toInt() - 10);
    const int base = bWiecej->property("Tag").toInt();
    for (size_t k = 0; k < bD.size(); ++k) {
        bD[k]->setProperty("Tag", base + int(k) + 1);
        bD[k]->setText(QString::number(base + int(k) + 1));
    }
    bMniej->setEnabled(base > 9);
}

void TWZ_Form::bDodajDzieckoClick() {
    const int v = tbNumerDziecka->Value();
    // The new child goes right behind the selected one: with 2 selected it gets index 2 and
    // becomes child 3, which is then selected.
    AddChildFrame(v < 0 ? -1 : v);
    ColorChildFrames();
    // The maximum grows first, because the new value can equal the new count.
    tbNumerDziecka->SetMax(IleDzieci());
    tbNumerDziecka->SetValue(v < 0 ? IleDzieci() : v + 1);
    ChildTracking(tbNumerDziecka);
    for (TUlgaNaDziecko_Frame* f : FListaDzieci)
        f->LoadFromUlgaNaDziecko();
}

void TWZ_Form::bUsunDzieckoClick() {
    // The menu runs modally, so the marks are refreshed after the chosen action has finished.
    PopupMenu1->exec(bUsunDziecko->mapToGlobal(bUsunDziecko->rect().bottomLeft()));
    UpdateDzieckiKominikat();
}

void TWZ_Form::mUsunDzieckoClick() {
    const int n = tbNumerDziecka->Value();
    if (n > 0 && n <= IleDzieci()) {
        // The model entry and the frame go together, both found from n, so that the later frames
        // still meet their own entries: removing child 2 makes frame index 2 index 1 and child 3
        // child 2.
        FWZZestaw->DeleteUlgaNaDziecko(n);
        TUlgaNaDziecko_Frame* f = FListaDzieci[size_t(n - 1)];
        FListaDzieci.erase(FListaDzieci.begin() + (n - 1));
        delete f;
    }
    for (TUlgaNaDziecko_Frame* f : FListaDzieci)
        f->LoadFromUlgaNaDziecko();
    ColorChildFrames();
    UpdatePages();
    UpdateDzieckiKominikat();
}

void TWZ_Form::ChildTracking(QObject*) {
    const int n = tbNumerDziecka->Value();
    if (n >= 1 && n <= IleDzieci()) {
        TUlgaNaDziecko_Frame* f = FListaDzieci[size_t(n - 1)];
        // isHidden tells whether the part itself was hidden, even while the page is not on screen,
        // which isVisible would not.
        if (!f->lyPesel->isHidden() && f->ePESEL->isEnabled())
            f->ePESEL->setFocus();
        else if (!f->lyDane->isHidden() && f->eNazwiskoDziecka->isEnabled())
            f->eNazwiskoDziecka->setFocus();
        sbDzieci->ensureWidgetVisible(f, 0, 0);
    }
    bUsunDziecko->setEnabled(n > 0);
}

void TWZ_Form::ChildFrameChanged(QObject*) {
    UpdatePages();
}

void TWZ_Form::cBezObliczenChange() {
    LockOnChangeChildFrames(true);
    // The lock is lifted on both ways out, so an exception does not leave the frames locked.
    try {
        for (TUlgaNaDziecko_Frame* f : FListaDzieci)
            f->LoadFromUlgaNaDziecko();
        UpdateDzieckiKominikat();
    } catch (...) {
        LockOnChangeChildFrames(false);
        throw;
    }
    LockOnChangeChildFrames(false);
    const bool clearAmounts = !FNextClicked && !FLockUsuwanieKomunikatow && cBezObliczen->isChecked();
    for (TUlgaNaDziecko_Frame* f : FListaDzieci) {
        if (clearAmounts) {
            f->eKwotaNaDziecko->SetText(QString());
            f->eKwotaNaDziecko_mal->SetText(QString());
        }
        f->Updatecontrols();
    }
}

} // namespace uWZ_Form
