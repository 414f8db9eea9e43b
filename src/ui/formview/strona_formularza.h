#pragma once
// One printed page of a form in a page view, with the field controls laid over its boxes; the form of a
// view with its pages, background and field order; and the list of a view's forms.

#include "ui/formview/formul_rectangle.h"

#include <QHash>
#include <QImage>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class IDataTransferItem;
class QLabel;
class QTimer;
class TFormulControl;
class TPopupMenuControl;
class TFormularzPDF;
class TMainFormBase;
class TPITFormul;
class TStronaFormularza;
namespace uComponents {
class TLabel;
}
class TWidokStronFormularzy;
class THTMLLabel;
class TSubFieldPanel;

namespace uFormulComponents {

class TFormularze;

class TFormularz {
public:
    TFormularz(TMainFormBase* MainForm, TFormularze* Formularze);
    ~TFormularz();
    TFormularz(const TFormularz&) = delete;
    TFormularz& operator=(const TFormularz&) = delete;

    std::vector<TStronaFormularza*>& StronyFormularza() { return FStronyFormularza; }
    TPITFormul* PITFormul() const { return FPITFormul; }
    void SetPITFormul(TPITFormul* Value) { FPITFormul = Value; }
    TFormularzPDF* FormularzPDF() const { return FFormularzPDF; }
    // Counts the new background, releases the one held before.
    void SetFormularzPDF(TFormularzPDF* Value);

    // The field order (analytic paths, upper case), reloaded when the form's list of blocks changed.
    void LoadFieldOrder();
    const QStringList& FieldsOrderArray() const { return FFieldsOrderArray; }
    // Position of a path (upper case) in the field order, its first or last, -1 when absent.
    int FieldOrderIndex(const QString& UpperAnalytic, bool Last = false) const;
    // The same in the form's list of all analytic paths.
    int AllFieldIndex(const QString& UpperAnalytic, bool Last = false);
    uint32_t GuidArrayLastModifiedTime() const { return FGuidArrayLastModifiedTime; }
    void SelectOnTree();

private:
    TMainFormBase* FMainForm;
    TFormularze* FFormularze;
    std::vector<TStronaFormularza*> FStronyFormularza;
    TPITFormul* FPITFormul = nullptr;
    QString FGuidListMD5;
    // The list of blocks FGuidListMD5 was last taken of.
    QStringList FFieldOrderKeys;
    bool FFieldOrderKeysKnown = false;
    QStringList FFieldsOrderArray;
    struct TPositions {
        int First = -1, Last = -1;
    };
    QHash<QString, TPositions> FFieldsOrderIndex, FAllFieldIndex;
    uint32_t FGuidArrayLastModifiedTime = 0;
    TFormularzPDF* FFormularzPDF = nullptr;
};

class TFormularze : public std::vector<TFormularz*> {
public:
    ~TFormularze() { Clear(); }
    // Frees the forms last to first.
    void Clear();
};

} // namespace uFormulComponents

class TStronaFormularza : public QWidget {
public:
    TStronaFormularza(TWidokStronFormularzy* WidokStronFormularzy, TMainFormBase* MainForm);
    ~TStronaFormularza() override;

    // A link of the footer opens only for a web address: the footer may carry the user's data.
    static bool OpenFooterLink(const QString& Href);

    TWidokStronFormularzy* WidokStronFormularzy() const { return FWidokStronFormularzy; }
    uFormulComponents::TFormularz* Formularz() const { return FFormularz; }
    void SetFormularz(uFormulComponents::TFormularz* Value) { FFormularz = Value; }
    // The field controls of the page in creation order; they add and remove themselves, the page frees them.
    std::vector<TFormulControl*>& ControlList() { return FControlList; }
    const std::vector<TFormulControl*>& ControlList() const { return FControlList; }
    TMainFormBase* MainForm() const { return FMainForm; }
    // The field control whose sub-field panel this page lies on; none for a page of a view.
    TFormulControl* SubFieldOwner() const { return FSubFieldOwner; }
    void SetSubFieldOwner(TFormulControl* Value) { FSubFieldOwner = Value; }
    int NrStrony() const { return FNRStrony; }
    TPITFormul* PITFormul() const { return FPITFormul; }
    float InternalScale() const { return FScale; }
    int CIFWidth() const { return FCIFWidth; }
    int CIFHeight() const { return FCIFHeight; }
    // A sub-field panel's page has no layout resource: its width in layout units is the panel's.
    void SetCIFWidth(int Value) { FCIFWidth = Value; }

    // The page's size in the view (the width may have a fraction) and its position.
    float PageWidth() const { return FWidth; }
    float PageHeight() const { return FHeight; }
    void SetPageSize(float W, float H);
    void SetPagePosition(int X, int Y);

    void LoadControls();
    // The layout lines LoadControls makes this page's boxes from (not its footers); false when they are
    // read only line by line.
    bool BoxLines(QStringList& Out) const;
    void AddHeader(int PageCount);
    void SetScaleControl();
    void RefreshControls();
    // Before the page's boxes are hidden: a box of the page that has the focus lets it go. Left to Qt, the
    // focus would pass to the next box and the view would scroll to that one, away from where it was put.
    void ReleaseFocus();
    bool IsVisible() const;
    bool GetHideControlsWhileRendering() const;
    void SetScrollToPage();
    void FieldChanged(TFormulControl* FormulControl);
    void AddOtherControl(QWidget* Control, float X, float Y, float W, float H);

    // The rendered background; an empty image clears it. Drawn, it names its drawing (the page image's ID).
    const QImage& Bitmap() const { return FBitmap; }
    void SetBitmap(const QImage& Value, int DrawnFrom = 0);
    int BitmapDrawnFrom() const { return FBitmapDrawnFrom; }
    uFormulComponents::TRectangle* Header() const { return FPageSeparatorLabel; }

    // The sub-field panels of the page's boxes; they enter and leave the list themselves, the page frees
    // them before its field controls.
    std::vector<TSubFieldPanel*>& SubFieldPanelList() { return FSubFieldPanelList; }
    // The panel shown for this page, set by the panel.
    TSubFieldPanel* SubFieldPanel() const { return FSubFieldPanel; }
    void SetSubFieldPanel(TSubFieldPanel* Value) { FSubFieldPanel = Value; }
    // A panel that was open when the controls were hidden for rendering, shown again afterwards.
    TSubFieldPanel* FRefreshTempSubFieldPanel = nullptr;
    QString HeaderText() const;

    // The labels of the "Pytania użytkowników" links, none when the page has no such link.
    QLabel* HelpUserLink() const;
    QLabel* HelpUserLink2() const;
    // The menu of a right press on the page, made on first use.
    TPopupMenuControl* PopupMenu() const { return FPopupMenu; }

    // A press on the page or handed on by an editor: drag-scrolling starts, the focused box is left.
    // A press from a box of a sub-field panel keeps the panels open.
    void PageMouseDown(QPoint GlobalPos, Qt::MouseButton Button, bool KeepSubFieldPanels = false);
    void DragMove(QPoint GlobalPos);
    void StopDragScroll();

    // Set by the view and its render thread.
    bool FEnabledRefreshControls = true;
    bool FIsVisibleTemp = false;
    bool FControlsVisibleChangeLock = false;
    double FPDFWidth = 0, FPDFHeight = 0;
    // The background's scale the view last sized the page at.
    float FViewScale = 1;
    int FNRStrony = 0;
    TPITFormul* FPITFormul = nullptr;

protected:
    void paintEvent(QPaintEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseMoveEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;
    void contextMenuEvent(QContextMenuEvent* Event) override;

private:
    struct TOtherControlRecord {
        float X = 0, Y = 0, W = 0, H = 0;
        QPointer<QWidget> Control;
    };
    void AddFooterLabel(const QString& Line);
    void AddHelpUserLinks();
    QLabel* AddHelpUserLink(float X, float Y, float Height, int FontSize, const QString& Text,
                            std::function<void()> Action);
    void UnderlineHelpUserLinks(bool Value);
    void ShowPopupMenu(QPoint GlobalPos);
    void FooterChanged();
    bool InDevelopment() const;

    TWidokStronFormularzy* FWidokStronFormularzy;
    TMainFormBase* FMainForm;
    uFormulComponents::TFormularz* FFormularz = nullptr;
    std::vector<TFormulControl*> FControlList;
    TFormulControl* FSubFieldOwner = nullptr;
    std::vector<TOtherControlRecord> FOtherControlArray;
    std::vector<TSubFieldPanel*> FSubFieldPanelList;
    TSubFieldPanel* FSubFieldPanel = nullptr;
    int FCIFWidth = 0, FCIFHeight = 0;
    float FCIFProportion = 0;
    QString FCIFFirstLine;
    float FScale = 0;
    float FWidth = 0, FHeight = 0;
    QImage FBitmap;
    int FBitmapDrawnFrom = 0;
    bool FInDevelopment = false;
    QPointer<uFormulComponents::TRectangle> FPageSeparatorLabel;
    uComponents::TLabel* FPageSeparatorText = nullptr;
    QPoint FLastClick;
    bool FDragging = false;
    QPointer<QLabel> FHelpUserLink, FHelpUserLink2;
    QTimer* FHelpUserLinkTimer = nullptr;
    std::function<void()> FOnHelpUserLink;
    TPopupMenuControl* FPopupMenu = nullptr;
};
