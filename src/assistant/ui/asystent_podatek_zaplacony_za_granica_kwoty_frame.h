#pragma once
// One country's row of the tax paid abroad: the engine's row with its three answers (the country, fixed,
// and the tax for the scale and for the linear return) and the small frame that shows it.

#include "assistant/engine/topics_business.h"

#include <QWidget>

class TAsystentBaseClass;
class TAsystentField;
namespace uAsystentControls {
class TEdit;
class TLabel;
} // namespace uAsystentControls

namespace uAsystentPodatekZaplaconyZaGranicaKwotyFrame {

// The row object: its wrappers belong to the item (Owner), which frees them; the row keeps the engine row.
class TAsystentPodatekZaplaconyZaGranicaKwoty {
public:
    TAsystentPodatekZaplaconyZaGranicaKwoty(int AIndex, TAsystentBaseClass* AsystentBaseClass,
                                            IPodatekZaplaconyZaGranicaItem* APodatekZaplaconyZaGranicaItem);
    ~TAsystentPodatekZaplaconyZaGranicaKwoty();
    TAsystentPodatekZaplaconyZaGranicaKwoty(const TAsystentPodatekZaplaconyZaGranicaKwoty&) = delete;
    TAsystentPodatekZaplaconyZaGranicaKwoty&
    operator=(const TAsystentPodatekZaplaconyZaGranicaKwoty&) = delete;

    // The position of the engine row in the person's node.
    int Index = 0;
    TAsystentField* Kraj = nullptr;
    TAsystentField* Skala = nullptr;
    TAsystentField* Liniowka = nullptr;
    TIntfPtr<IPodatekZaplaconyZaGranicaItem> PodatekZaplaconyZaGranicaItem;
};

// The frame of one row (not a topic frame: it lives in the topic frame's grid).
class TAsystentPodatekZaplaconyZaGranicaKwotyFrame : public QWidget {
public:
    static constexpr int DesignWidth = 699, DesignHeight = 85;
    explicit TAsystentPodatekZaplaconyZaGranicaKwotyFrame(QWidget* AOwner);

    TAsystentPodatekZaplaconyZaGranicaKwoty* AsystentPodatekZaplaconyZaGranicaKwoty() const {
        return FAsystentPodatekZaplaconyZaGranicaKwoty;
    }
    // Numbers the row's edits after its position and binds them to its wrappers.
    void SetAsystentPodatekZaplaconyZaGranicaKwoty(TAsystentPodatekZaplaconyZaGranicaKwoty* Value);

    uAsystentControls::TEdit* Kraj() const { return FKraj; }
    uAsystentControls::TEdit* Skala() const { return FSkala; }
    uAsystentControls::TEdit* Liniowka() const { return FLiniowka; }
    uAsystentControls::TLabel* LInfo1() const { return FLInfo1; }
    uAsystentControls::TLabel* LInfo2() const { return FLInfo2; }

private:
    TAsystentPodatekZaplaconyZaGranicaKwoty* FAsystentPodatekZaplaconyZaGranicaKwoty = nullptr;
    uAsystentControls::TEdit* FKraj;
    uAsystentControls::TEdit* FSkala;
    uAsystentControls::TEdit* FLiniowka;
    uAsystentControls::TLabel* FLInfo1;
    uAsystentControls::TLabel* FLInfo2;
};

} // namespace uAsystentPodatekZaplaconyZaGranicaKwotyFrame
