/*
 * Loads a series of bitmaps and shows one at a time. The constructor opens the first; paging goes
 * through ShowPicture, which stores the index and the height-to-width ratio, and FitPicture turns
 * that ratio into a size, again after each resize.
 */
#include "ui/formview/czy_wiesz_ze_images.h"

#include "calc/framework/resources.h"

#include <cmath>

TCzyWieszZeImages::TCzyWieszZeImages(QWidget* AOwner) : TGrowingOverlay(AOwner) {
    LoadCzyWieszZeImages(FBitmapArray);
    // FPageIndex starts at -1, so this opens picture 0; with no pictures it only disables both
    // buttons.
    NextPage();
}

// Numbers start at 1 and the count ends at the first gap: 1, 2 and 4 give 2.
int TCzyWieszZeImages::ImageCount() {
    int n = 0;
    while (ResourceExists(QStringLiteral("CzyWieszZe%1_PNG").arg(n + 1)))
        ++n;
    return n;
}

void TCzyWieszZeImages::Show(QWidget* Control) {
    StartGrowing(Control);
}

void TCzyWieszZeImages::ShowPicture(int Index) {
    FPageIndex = Index;
    const QImage& picture = FBitmapArray[size_t(Index)];
    Preview()->SetBitmap(picture);
    Preview()->resize(picture.size());
    // 0 stands for a picture without width and makes FitPicture return before dividing by it.
    FPageScale = picture.width() > 0 ? float(picture.height()) / float(picture.width()) : 0;
    FitPicture();
}

void TCzyWieszZeImages::NextPage() {
    if (FPageIndex + 1 < int(FBitmapArray.size())) ShowPicture(FPageIndex + 1);
    UpdateButtons();
}

void TCzyWieszZeImages::PrevPage() {
    if (FPageIndex - 1 >= 0) ShowPicture(FPageIndex - 1);
    UpdateButtons();
}

void TCzyWieszZeImages::UpdateButtons() {
    NextButton()->setEnabled(FPageIndex + 1 < int(FBitmapArray.size()));
    PrevButton()->setEnabled(FPageIndex > 0);
}

void TCzyWieszZeImages::FitPicture() {
    if (FPageScale == 0) return;
    TOverlayPicture* p = Preview();
    // The picture larger than the overlay (less 20) is scaled down; a smaller one keeps the size it has.
    const double pw = p->Bitmap().width(), ph = p->Bitmap().height();
    if (pw > width() - 20 || ph > height() - 20) {
        const double w = width() - 20;
        // For a 2000x1000 picture (ratio 0.5), a 1020x520 overlay gives 1000x500; at 1020x420 the
        // height limits it to 800x400.
        if (height() - 20 >= w * FPageScale)
            p->resize(int(std::lround(w)), int(std::lround(w * FPageScale)));
        else
            p->resize(int(std::lround((height() - 20) / FPageScale)), std::max(0, height() - 20));
    }
    p->move((width() - p->width()) / 2, (height() - p->height()) / 2);
}

void TCzyWieszZeImages::resizeEvent(QResizeEvent* Event) {
    TGrowingOverlay::resizeEvent(Event);
    FitPicture();
}
