/*
 * Declares four dialogs derived from TFormInternal and the free functions that open two of them. A
 * caller opens a window through its static or free function and learns the outcome from the return
 * value or from a getter. The outcome fields start as a refusal (r9572DontEdit, false, false), so
 * a window that ends without setting one counts as cancelled. The window of help pictures has no
 * outcome.
 */
#pragma once
// Small windows of single boxes: the warning before a result box's sumator opens, the editor of remembered
// box values, the year picker and the window of help pictures.

#include "settlement/formul.h"
#include "ui/controls/base_windows.h"

#include <QPointer>

#include <cstdint>

class QLabel;
class QPushButton;
class QRadioButton;
class QTableWidget;
class QVBoxLayout;
class THistoryFieldFrame;
class TMainFormBase;

enum TDialog0009572Result { r9572DontEdit, r9572Edit };

class TDialog0009572 : public TFormInternal {
public:
    // The sumator of a result box opens only on r9572Edit.
    static TDialog0009572Result ShowDialog(QObject* AOwner);
    static TDialog0009572* Current();

    explicit TDialog0009572(QObject* AOwner);
    ~TDialog0009572() override;
    // The getters hand out bare pointers to the window's own controls, so they must not be kept
    // longer than the window.
    QRadioButton* rbTak() const { return FTak; }
    QRadioButton* rbNie() const { return FNie; }
    QPushButton* btnEdit() const { return FEdit; }
    QPushButton* btnCancel() const { return FCancel; }
    TDialog0009572Result Result() const { return FResult; }

protected:
    void keyPressEvent(QKeyEvent* Event) override;

private:
    void UpdateButtons();
    QRadioButton *FTak, *FNie;
    QPushButton *FEdit, *FCancel;
    TDialog0009572Result FResult = r9572DontEdit;
};

class THistoryFieldForm : public TFormInternal {
public:
    static void ShowFormModal(QObject* AOwner, const QString& FocusSymbol, const QString& FocusValue);
    static THistoryFieldForm* Current();

    // The two strings stand here in the opposite order to ShowFormModal: the value first, then the
    // symbol. Both are QString, so the compiler accepts a swapped pair without a word.
    THistoryFieldForm(QObject* AOwner, const QString& FocusValue, const QString& FocusSymbol);
    ~THistoryFieldForm() override;
    THistoryFieldFrame* HistoryFieldFrame() const { return FHistoryFieldFrame; }
    QPushButton* ZapiszButton() const { return FZapisz; }
    QPushButton* AnulujButton() const { return FAnuluj; }
    bool Post() const { return FPost; }

protected:
    void closeEvent(QCloseEvent* Event) override;
    // A dialog can end through the window's close or through a result set in code, and both ways
    // are overridden here. A change to how the window ends has to hold for the two of them.
    void done(int Result) override;
    void keyPressEvent(QKeyEvent* Event) override;

private:
    void Finish();
    THistoryFieldFrame* FHistoryFieldFrame;
    QPushButton *FZapisz, *FAnuluj;
    TMainFormBase* FMainForm = nullptr;
    bool FPost = false;
    bool FFinished = false;
};

class TFormulTooltipYearForm : public TFormInternal {
public:
    static TFormulTooltipYearForm* Current();
    TFormulTooltipYearForm(QObject* AOwner, const QString& UserSymbol);
    ~TFormulTooltipYearForm() override;
    QTableWidget* StringGrid2() const { return FGrid; }
    QLabel* Label1() const { return FLabel1; }
    QPushButton* YearBtnAccept() const { return FAccept; }
    QPushButton* CalendarBtnCancel() const { return FCancel; }
    bool PostClose() const { return FPostClose; }
    void Accept();

protected:
    void keyPressEvent(QKeyEvent* Event) override;

private:
    QTableWidget* FGrid;
    QLabel* FLabel1;
    QPushButton *FAccept, *FCancel;
    bool FPostClose = false;
};

// True when a year was accepted; Year then holds it. False at once while another picker is open.
bool ShowYearForm(QObject* Page, const QString& UserSymbol, uint16_t& Year);

class TFormulTooltipPDFHelpFileForm : public TFormInternal {
public:
    static TFormulTooltipPDFHelpFileForm* Current();
    TFormulTooltipPDFHelpFileForm(QObject* AOwner, const TIMGRecord& IMGRecord);
    ~TFormulTooltipPDFHelpFileForm() override;
    QWidget* RectangleTitle() const { return FRectangleTitle; }
    QLabel* LabelTitle() const { return FLabelTitle; }
    // The pictures shown, in order.
    const std::vector<QLabel*>& Images() const { return FImages; }

protected:
    void keyPressEvent(QKeyEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;

private:
    void FitImages();
    QWidget* FRectangleTitle;
    QLabel* FLabelTitle;
    QWidget* FContent;
    std::vector<QLabel*> FImages;
    // The images are held by value and live as long as the window, while FImages holds bare
    // pointers to labels.
    std::vector<QImage> FBitmaps;
};

void ShowPDFHelpFileForm(QObject* AOwner, const TIMGRecord& IMGRecord);
