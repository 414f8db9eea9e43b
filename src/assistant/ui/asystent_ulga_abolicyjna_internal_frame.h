#pragma once
// One return's block of the abolition relief: how the relief is computed, the contributions paid abroad,
// the relief before the limit, the person's income situation and the maximum amount. The relief's frame
// shows it three times, once per return.

#include "assistant/engine/engine_nodes.h"

#include <QFrame>

#include <memory>

namespace Ui {
class TAsystentUlgaAbolicyjnaInternalFrame;
}
namespace uAsystentControls {
class TCheckBox;
class TEdit;
class TLabel;
} // namespace uAsystentControls
class QLabel;

namespace uAsystentUlgaAbolicyjnaInternalFrame {

class TAsystentUlgaAbolicyjnaInternalFrame : public QFrame {
public:
    explicit TAsystentUlgaAbolicyjnaInternalFrame(QWidget* AOwner = nullptr);
    ~TAsystentUlgaAbolicyjnaInternalFrame() override;

    // The legal-basis entries of the links.
    void AfterConstruction();
    // "%kogo%" in the labels that name the person, in the case each needs.
    void UpdateLabels(TKogoDane Kogo);
    // Moves the block's controls behind those of the blocks above it in the focus order.
    void UpdateOrder(int Index);

    QLabel* LabelTitle() const;
    QLabel* Label1() const;
    QLabel* Label13() const;
    QLabel* Label18() const;
    uAsystentControls::TLabel* Label2() const;
    uAsystentControls::TLabel* Label8() const;
    uAsystentControls::TLabel* Label12() const;
    uAsystentControls::TLabel* Label17() const;
    uAsystentControls::TLabel* Label20() const;
    uAsystentControls::TLabel* Label22() const;
    uAsystentControls::TCheckBox* SposobPrzezProgram() const;
    uAsystentControls::TCheckBox* SposobSamodzielnie() const;
    uAsystentControls::TEdit* SkladkSpolecznDotUlgArt27g() const;
    uAsystentControls::TEdit* pp1UlgaArt27gPrzedLimitem() const;
    uAsystentControls::TCheckBox* OsiagnalTylkoDochody() const;
    uAsystentControls::TCheckBox* OsiagnalNIETylkoDochody() const;
    uAsystentControls::TCheckBox* NieOsiagnal() const;
    uAsystentControls::TEdit* Kwota() const;

private:
    std::unique_ptr<Ui::TAsystentUlgaAbolicyjnaInternalFrame> FUi;
};

} // namespace uAsystentUlgaAbolicyjnaInternalFrame
