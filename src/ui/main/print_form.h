#pragma once
// "Wydruk / tworzenie PDF": one tab per form instance marked for printing, previewing one page at a time
// with its values, the pages and options to print, and the output of every tab to a printer or a PDF file.
// The output draws on a worker: the window records each page's values first, so the worker touches no
// settlement and no widget.

#include "ui/controls/base_windows.h"

#include <QByteArray>
#include <QImage>
#include <QPicture>
#include <QPointer>

#include <functional>
#include <memory>
#include <vector>

class QBuffer;
class QCheckBox;
class QLabel;
class QPdfDocument;
class QPrinter;
class QPushButton;
class QTabWidget;
class TFormularzPDF;
class TPITFormul;
class TPrintForm;
class TRozliczenie;
namespace uMainForm {
class TMainForm;
}
namespace uTimerInternal {
class TTimer;
}

class TPITTabItem2 : public QWidget {
public:
    TPITTabItem2(TPrintForm* PrintForm, TPITFormul* Formul);
    ~TPITTabItem2() override;

    TPrintForm* PrintForm() const { return FPrintForm; }
    TPITFormul* PITFormul() const { return FPITFormul; }
    TFormularzPDF* FormularzPDF() const { return FFormularzPDF; }
    // The source's PDF document (PDF sources only).
    QPdfDocument* Pdf() const { return FPdf.get(); }
    bool IsSVG() const;
    QString Caption() const { return FCaption; }
    int Page() const { return FPage; }
    void SetPage(int Value);
    int PageCount() const { return FPageCount; }
    QWidget* Background() const { return FBackground; }
    QLabel* Image() const { return FImage; }
    QPushButton* Next() const { return FNext; }
    QPushButton* Prev() const { return FPrev; }
    QWidget* PagesToPrintBackground() const { return FPagesToPrintBackground; }
    QLabel* PagesToPrintLabel() const { return FPagesToPrintLabel; }
    QCheckBox* PrintBackground() const { return FPrintBackground; }
    QCheckBox* BlackFonts() const { return FBlackFonts; }
    const std::vector<QCheckBox*>& PagesToPrintArray() const { return FPagesToPrintArray; }
    uTimerInternal::TTimer* RenderTimer() const { return FRenderTimer; }
    // The last preview shown (null before the first).
    const QImage& Preview() const { return FPreview; }

    // What this tab's renderings use: the layers by "Drukuj tło", the values' colour by "Czarna czcionka".
    QString Layers() const;
    quint32 PrintColor() const;
    int PagesToPrint() const;
    bool PageToPrint(int Page) const;
    // The page's size in the source's own units (SVG) or points (PDF).
    QSizeF PageSize(int Page) const;

    void Activated();
    void LayoutImage();
    void RenderCurrentPage();

protected:
    void resizeEvent(QResizeEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void UpdateNavigation();
    void OptionChanged();

    TPrintForm* FPrintForm;
    TPITFormul* FPITFormul;
    QWidget* FBackground = nullptr;
    QLabel* FImage = nullptr;
    std::unique_ptr<QBuffer> FPdfBytes;
    std::unique_ptr<QPdfDocument> FPdf;
    TFormularzPDF* FFormularzPDF = nullptr;
    int FPage = 1;
    int FPageCount = 0;
    uTimerInternal::TTimer* FRenderTimer = nullptr;
    QPushButton* FNext = nullptr;
    QPushButton* FPrev = nullptr;
    QWidget* FPagesToPrintBackground = nullptr;
    QLabel* FPagesToPrintLabel = nullptr;
    QCheckBox* FPrintBackground = nullptr;
    QCheckBox* FBlackFonts = nullptr;
    std::vector<QCheckBox*> FPagesToPrintArray;
    QString FCaption;
    QImage FPreview;
};

// One page of an output, as the worker gets it.
struct TPrintOutputPage {
    int Number = 0; // the page in its form, from 1
    bool IsSVG = true;
    QByteArray SVG; // the page drawing, its layers chosen
    QByteArray PDF; // the source's PDF (PDF sources)
    QSize Bitmap;   // the page at print width, in pixels
    QPicture Values;
};

class TPrintForm : public TFormInternal {
public:
    // The window for the settlement (the main window's, or one handed in); true when an output completed.
    static bool ShowPrintForm(uMainForm::TMainForm* MainForm, TRozliczenie* Rozliczenie);
    // One PIT-OP statement or one receipt whose boxes Data gives as lines name=value, printed from a
    // settlement of their own; false when the window's settlement is not saved or nothing was output.
    static bool ShowPITOPPrint(uMainForm::TMainForm* MainForm, const QString& Data);
    static bool ShowUPOPrint(uMainForm::TMainForm* MainForm, const QString& Data);

    TPrintForm(uMainForm::TMainForm* MainForm, TRozliczenie* Rozliczenie);
    ~TPrintForm() override;

    bool Printed() const { return !FCancel; }
    TRozliczenie* Rozliczenie() const { return FRozliczenie; }
    uMainForm::TMainForm* MainForm() const { return FMainForm; }
    QTabWidget* TabControl() const { return FTabControl; }
    std::vector<TPITTabItem2*> Tabs() const;
    QPushButton* PrintButton() const { return FPrintButton; }
    QPushButton* CreatePDFButton() const { return FCreatePDFButton; }
    QPushButton* CancelButton() const { return FCancelButton; }
    QWidget* LockInterface() const { return FLockInterface; }
    QLabel* LockInterfaceLabel() const { return FLockInterfaceLabel; }
    // Whether the tabs share the control's width (their captions do not fit side by side).
    bool TabsShareWidth() const { return FTabsShareWidth; }
    bool Printing() const { return FPrinting; }

    int PagesToPrintCount() const;
    void UpdatePrintButton();
    void SetLockInterface(bool On);
    // "Drukuj" and "Zapisz do PDF".
    void PrintPages();
    void CreatePDF();
    // The output of every tab (or only the instance's); true when it completed.
    bool SendToPrint(TPITFormul* Formul = nullptr);

    // A page at Width pixels with its values over it; print quality raises the page's error when the
    // drawing cannot be made. Owned by the caller; null for a preview that cannot be drawn.
    static std::unique_ptr<QImage> RenderFormPage(TPITTabItem2* Tab, int Page, bool PrintQuality,
                                                  quint32 Color, double Width);
    // The PDF file for a name for printing: the documents folder, its file part without the characters
    // no file name takes, ".PDF".
    static QString PDFFileName(const QString& NameToPrint);
    static QString DocumentName(const QString& NameToPrint);
    // Where a page bitmap goes on a printer page (a margin of 300 in all, scaled to fit), and the border of
    // a PDF page around its bitmap at a scale (0.9 for SVG pages, 1 for PDF ones).
    static QRect PrinterPageRect(const QSize& Bitmap, const QSize& Page);
    static QPoint PDFPageOffset(const QSize& Bitmap, double Scale);
    static constexpr int cSVGPrintWidth = 2800, cPDFPrintWidth = 3050;

    // The system print dialog; tests and hosts without one set their own (false: cancelled).
    using TPrintDialogFunc = std::function<bool(QPrinter& Printer, QWidget* Parent)>;
    static TPrintDialogFunc& PrintDialogHook();
    // Pages prepared for the worker, for the tab of the instance or all tabs; a page that cannot be drawn
    // raises its error.
    std::vector<TPrintOutputPage> PreparePages(TPITFormul* Formul) const;

protected:
    void keyPressEvent(QKeyEvent* Event) override;
    void closeEvent(QCloseEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;

public:
    // Refused while an output runs.
    void reject() override;

private:
    void AddTab(TPITFormul* Formul);
    void TabChanged(int Index);
    void SizeTabs();
    void ShowError(const QString& Text, bool Warning);
    QString NameToPrint() const;

    uMainForm::TMainForm* FMainForm;
    TRozliczenie* FRozliczenie;
    bool FCancel = true;
    bool FPrinting = false;
    bool FPDFMode = false;
    bool FTabsShareWidth = false;
    int FTabControlLastWidth = -1;
    QTabWidget* FTabControl = nullptr;
    QWidget* Footer = nullptr;
    QPushButton* FPrintButton = nullptr;
    QPushButton* FCreatePDFButton = nullptr;
    QPushButton* FCancelButton = nullptr;
    QWidget* FLockInterface = nullptr;
    QLabel* FLockInterfaceLabel = nullptr;
    int FLockInterfaceRef = 0;
};
