#pragma once
// The test topic's frame built from the assistant's own controls: the tick, the scale and flat-rate edits,
// the slider between them and one more edit to leave the others for.

#include "assistant_fixture.h"

#include "assistant/ui/asystent_controls.h"

namespace assistant_fixture {

class TBoundFrame : public QFrame, public IAsystentFrame {
public:
    explicit TBoundFrame(QWidget* Host) : QFrame(Host) {
        setMinimumSize(630, 230);
        Tick = new uAsystentControls::TCheckBox(this);
        Tick->SetCaption(QStringLiteral("Korzystał w poprzednim roku"));
        Tick->setGeometry(10, 10, 300, 24);
        // Room on the left of the scale amount for its tools, none on the left of the flat-rate one.
        Skala = new uAsystentControls::TEdit(this);
        Skala->setGeometry(150, 50, 200, 30);
        Ryczalt = new uAsystentControls::TEdit(this);
        Ryczalt->setGeometry(2, 100, 200, 30);
        Other = new uAsystentControls::TEdit(this);
        Other->setGeometry(150, 150, 200, 30);
        Slider = new uAsystentControls::TTrackBar(this);
        Slider->setGeometry(10, 200, 360, 24);
    }
    ~TBoundFrame() override {
        if (OnFrameDestroy) OnFrameDestroy(this);
    }
    QWidget* FrameWidget() override { return this; }
    void SetAsystentItem(TAsystentItem* Value) override {
        FItem = Value;
        auto* i = dynamic_cast<TTestInternetItem*>(Value);
        Tick->SetAsystentField(i ? i->KorzystalRokPoprzedni() : nullptr);
        Skala->SetAsystentField(i ? i->Skala() : nullptr);
        Ryczalt->SetAsystentField(i ? i->Ryczalt() : nullptr);
        if (Value) Value->SaveAsText();
    }
    TAsystentItem* AsystentItem() const override { return FItem; }
    bool AcceptCancelContentVisible() const override { return FBar; }
    void SetAcceptCancelContentVisible(bool Value) override { FBar = Value; }
    void CheckIsModifiedPanel() override { FBar = FItem && FItem->IsModified(); }
    bool IsControlModified() override { return false; }
    void SetFocusFirstControl() override {}
    void Accept() override {}
    void Cancel() override {}
    bool Accepted() const override { return true; }

    uAsystentControls::TCheckBox* Tick;
    uAsystentControls::TEdit *Skala, *Ryczalt, *Other;
    uAsystentControls::TTrackBar* Slider;

private:
    TAsystentItem* FItem = nullptr;
    bool FBar = false;
};

} // namespace assistant_fixture
