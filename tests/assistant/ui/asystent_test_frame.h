#pragma once
// A topic frame on the base topic frame for the test topic: one plain control per answer in its client
// area, numbered 1, 2, 3 for the keyboard order, and an acceptance that can be made to refuse.

#include "assistant_fixture.h"

#include "assistant/ui/asystent_base_frame.h"

#include <QVBoxLayout>

namespace assistant_fixture {

class TTestBaseFrame : public TAsystentBaseFrame {
public:
    explicit TTestBaseFrame(QWidget* Host) : TAsystentBaseFrame(Host) { new QVBoxLayout(ClientArea()); }
    void SetAsystentItem(TAsystentItem* Value) override {
        if (Value && FControls.empty()) {
            int tag = 0;
            for (TAsystentField* f : Value->AsystentFields()) {
                QWidget* c =
                    f->FieldType() == uAsystentClasses::ftBoolean
                        ? static_cast<QWidget*>(new QCheckBox(QStringLiteral("Korzystał"), ClientArea()))
                        : new QLineEdit(ClientArea());
                c->setObjectName(QStringLiteral("Pole%1").arg(tag));
                SetControlTag(c, ++tag);
                ClientArea()->layout()->addWidget(c);
                new TTestBinding(c, f);
                FControls.push_back(c);
            }
        }
        TAsystentBaseFrame::SetAsystentItem(Value);
    }
    using TAsystentBaseFrame::Accept;
    // Refuses while the scale amount is empty, when asked to.
    void Accept(QObject* Sender) override {
        auto* item = dynamic_cast<TTestInternetItem*>(AsystentItem());
        if (RequireSkala && item && item->Skala()->AsText().isEmpty()) return;
        TAsystentBaseFrame::Accept(Sender);
    }
    QWidget* ControlOf(int Index) const {
        return Index < int(FControls.size()) ? FControls[size_t(Index)] : nullptr;
    }
    bool RequireSkala = false;

private:
    std::vector<QWidget*> FControls;
};

// Makes the test topic's frames on the base frame for the scope.
struct TUseTestBaseFrame {
    TUseTestBaseFrame() {
        TTestInternetItem::FrameClass() = [](QWidget* Host) -> IAsystentFrame* {
            return new TTestBaseFrame(Host);
        };
    }
    ~TUseTestBaseFrame() { TTestInternetItem::FrameClass() = nullptr; }
};

inline TTestBaseFrame* BaseFrameOf(TAsystentItem* Item) {
    return Item ? dynamic_cast<TTestBaseFrame*>(Item->AsystentFrame()) : nullptr;
}

} // namespace assistant_fixture
