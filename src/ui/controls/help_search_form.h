#pragma once
// The users' questions window: a search box and the tree of topics on the left, the chosen topic's
// page on the right, and a button that opens the assistant topic or the form a topic names.

#include "ui/controls/base_windows.h"
#include "ui/controls/browser_windows.h"

#include <QString>
#include <QUrl>

#include <vector>

class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTimer;
class QTreeWidget;
class QTreeWidgetItem;
class TTematyModule;
namespace uTematy {
class TNode;
}

struct TAsystentLinkRecord {
    QString Link;
    QString Nazwa;
};
using TAsystentLinkArray = std::vector<TAsystentLinkRecord>;

class THelpSearchForm : public TFormInternal {
public:
    explicit THelpSearchForm(TMainFormInternal* MainForm);
    ~THelpSearchForm() override;
    // The window for the main window's settlement, with an optional phrase searched at once.
    static int ShowHelpSearch(TMainFormInternal* MainForm, const QString& Text);
    static THelpSearchForm* Current();

    void SearchStep();
    void Search(const QString& Phrase);
    void OpenItem(QTreeWidgetItem* Item);
    void OpenLink(const TAsystentLinkRecord& Link);
    // The topic's links that open an assistant topic or a form (those naming the spouse only for
    // settlements of spouses).
    TAsystentLinkArray ParseLinks(const QString& Html) const;

    QLineEdit* SearchEdit() const { return FSearchEdit; }
    QTreeWidget* TreeView() const { return FTreeView; }
    TProgramWebBrowser* WebBrowser() const { return FWebBrowser; }
    QPushButton* OtworzButton() const { return FOtworz; }
    QPushButton* BackButton() const { return FBack; }
    QPushButton* ForwardButton() const { return FForward; }
    QPushButton* ZamknijButton() const { return FZamknij; }
    QMenu* LinkMenu() const { return FLinkMenu; }
    const TAsystentLinkArray& Links() const { return FLinks; }
    QUrl LastURL() const { return FLastURL; }
    QTimer* SearchTimer() const { return FSearchTimer; }

protected:
    void keyPressEvent(QKeyEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;
    void showEvent(QShowEvent* Event) override;

private:
    TTematyModule* Module() const;
    void AddNode(uTematy::TNode* Node, QTreeWidgetItem* Parent);
    void BuildLinkButtons(const TAsystentLinkArray& Links);
    void Navigate(const QUrl& Url);
    void RefreshHistory();

    TMainFormInternal* FMainForm;
    QTreeWidget* FTreeView;
    QLineEdit* FSearchEdit;
    TProgramWebBrowser* FWebBrowser;
    QPushButton* FBack;
    QPushButton* FForward;
    QPushButton* FOtworz;
    QPushButton* FZamknij;
    QMenu* FLinkMenu;
    QTimer* FSearchTimer;
    QTimer* FCloseTimer;
    bool FSearchEditOnChangeLock = false;
    QUrl FLastURL;
    QString FHiddenSearch;
    TAsystentLinkArray FLinks;
    bool FCounted = false;
};
