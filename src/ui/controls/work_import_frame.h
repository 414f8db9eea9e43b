#pragma once
// The import progress panel: dims the area it covers and shows, in a white box in the middle, the title
// "Import danych", the file being read and a progress bar. It only displays: the import runs elsewhere
// and sets the file title and the progress through queued calls.

#include "ui/controls/flat_progress.h"

class TWorkImportFrame : public QWidget {
public:
    // Covers its owner's whole area and follows its size.
    explicit TWorkImportFrame(QWidget* AOwner);

    uComponents::TLabel* FileTitle() const { return FFileTitle; }
    TFlatProgressBar* ProgressBar() const { return FProgressBar; }
    QWidget* Box() const { return FBox; }

protected:
    void paintEvent(QPaintEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    TShapeWidget* FBox;
    uComponents::TLabel* FTitle;
    uComponents::TLabel* FFileTitle;
    TFlatProgressBar* FProgressBar;
};
