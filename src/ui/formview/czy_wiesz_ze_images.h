#pragma once
// The series of did-you-know pictures as an overlay over the main window: it grows out of the control
// clicked, shows one picture at a time centred and scaled to fit, pages by its buttons and the wheel.

#include "ui/formview/growing_overlay.h"

#include "ui/controls/resources_graph.h"

class TCzyWieszZeImages : public TGrowingOverlay {
public:
    explicit TCzyWieszZeImages(QWidget* AOwner);

    // Called once, right after the constructor.
    void Show(QWidget* Control);
    int PageIndex() const { return FPageIndex; }
    float PageScale() const { return FPageScale; }
    const TBitmapArray& BitmapArray() const { return FBitmapArray; }

    void NextPage() override;
    void PrevPage() override;
    // The number of pictures the program carries, counted without loading them.
    static int ImageCount();

protected:
    void resizeEvent(QResizeEvent* Event) override;

private:
    void ShowPicture(int Index);
    void UpdateButtons();
    void FitPicture();

    float FPageScale = 0;
    TBitmapArray FBitmapArray;
    int FPageIndex = -1;
};
