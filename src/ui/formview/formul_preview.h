#pragma once
// The preview of one official form before the user adds it: an overlay over the window that grows out of
// the control pointed at, shows one page at a time (the thumbnail until the sharp page is made) and the
// form's title, version, purpose, filer and deadline from the help texts, with the brochure button.

#include "ui/formview/growing_overlay.h"

#include "ui/controls/resources_graph.h"

#include <QPointer>

class QPdfDocument;
class QBuffer;
class TFlatButton;
class TFormularzPDF;
class TPreviewThread;
class TRozliczenieCore;
class TXMLFormul;
class TCalcModuleNG;

class TFormulPreview2 : public TGrowingOverlay {
public:
    enum class TPageShown { None, Thumbnail, Sharp };

    TFormulPreview2(QWidget* AOwner, TRozliczenieCore* RozliczenieCore);
    ~TFormulPreview2() override;

    // Called once, right after the constructor. A failure frees the preview at once (OnClose is raised)
    // and shows the error in the program's message box; nothing escapes to the caller.
    void Show(QWidget* Control, TXMLFormul* XMLFormul);

    int Page() const { return FPage; }
    void SetPage(int Value);
    int PageCount() const { return FPageCount; }
    float PageScale() const { return FPageScale; }
    QString FormulSymbol() const { return FFormulSymbol; }
    TPageShown PageShown() const { return FPageShown; }
    TSVGImageArray& SVGImageArray() { return FSVGImageArray; }
    TPreviewThread* PreviewThread() const { return FPreviewThread; }
    uTimerInternal::TTimer* ResizeTimer() const { return FResizeTimer; }
    QWidget* InfoLayout() const { return FInfoLayout; }
    uComponents::TLabel* TitleLabel() const { return FTitleLabel; }
    uComponents::TLabel* FormulVersionLabel() const { return FFormulVersionLabel; }
    uComponents::TLabel* PrzeznaczenieLabel() const { return FPrzeznaczenieLabel; }
    uComponents::TLabel* TableTitleLabel1() const { return FTableTitleLabel1; }
    uComponents::TLabel* DlaKogoLabel() const { return FDlaKogoLabel; }
    uComponents::TLabel* TableTitleLabel2() const { return FTableTitleLabel2; }
    uComponents::TLabel* TerminSkladaniaLabel() const { return FTerminSkladaniaLabel; }
    QWidget* BroszuraLayout() const { return FBroszuraLayout; }
    TFlatButton* BroszuraButton() const { return FBroszuraButton; }

    void NextPage() override;
    void PrevPage() override;
    // Draws the current page at the page image's size.
    void Redraw();

    // The version label of a form symbol: the digits after its first "_" in brackets.
    static QString VersionText(const QString& Symbol);
    // The title without a bracketed "(WERSJA ..." part and what follows it.
    static QString TitleText(const QString& Title);
    // The deadline with its footnote: Help is the whole help text, From where the search starts; on
    // return From lies after the footnote found.
    static QString DeadlineWithFootnote(const QString& Deadline, const QString& Help, qsizetype& From);

protected:
    void DoGrown() override;
    void resizeEvent(QResizeEvent* Event) override;

private:
    friend class TPreviewThread;
    void Open(QWidget* Control, TXMLFormul* XMLFormul);
    void FillInfo(TXMLFormul* XMLFormul);
    void UpdateButtons();
    void PlacePage();
    void StackInfo();
    TCalcModuleNG* CalcModule() const;

    TRozliczenieCore* FRozliczenieCore;
    uTimerInternal::TTimer* FResizeTimer;
    QWidget* FInfoLayout;
    QWidget* FTitleRow;
    uComponents::TLabel* FTitleLabel;
    uComponents::TLabel* FFormulVersionLabel;
    uComponents::TLabel* FPrzeznaczenieLabel;
    uComponents::TLabel* FTableTitleLabel1;
    uComponents::TLabel* FDlaKogoLabel;
    uComponents::TLabel* FTableTitleLabel2;
    uComponents::TLabel* FTerminSkladaniaLabel;
    QWidget* FBroszuraLayout;
    TFlatButton* FBroszuraButton;
    TPreviewThread* FPreviewThread = nullptr;
    std::unique_ptr<QPdfDocument> FPDF;
    std::unique_ptr<QBuffer> FPDFBytes;
    TFormularzPDF* FFormularzPDF = nullptr;
    int FPage = 1;
    float FPageScale = 0;
    int FPageCount = 0;
    QString FFormulSymbol;
    QStringList FSVGResNames;
    TSVGImageArray FSVGImageArray;
    TPageShown FPageShown = TPageShown::None;
};
