/*
 * Declares the dialog, which expects SetSourceMenu before it can show entries and, once accepted,
 * is asked for the choice through FormDefSelected and PITTypeSelected. Both read the tree's
 * current item, so they have to be called before the tree is rebuilt or the menu destroyed.
 */
#pragma once
// The menu of addable items: the person's menu tree, narrowed by PIT type and a typed filter or walked by
// the menu's accelerator characters; "Wybierz" gives the form (and PIT type) to add data for.

#include "Reduvizuzereri/types_and_consts.h"
#include "Reduvizuzereri/windows/person_menu.h"

#include <QDialog>
#include <QStringList>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTimer;
class QTreeWidget;
class QTreeWidgetItem;

namespace RycoPrep {

class TFormDef;
namespace Data::InfoPanel {
class TWebBrowser;
}

class TDataDefMenu_form : public QDialog {
    Q_OBJECT
public:
    explicit TDataDefMenu_form(QWidget* Parent = nullptr);

    TKogoData Kogo() const { return FKogo; }
    void SetKogo(TKogoData K);
    TPersonMenuItem* SourceMenu() const { return FSourceMenu; }
    void SetSourceMenu(TPersonMenuItem* M);
    TFormDef* FormDefSelected() const;
    TPITType PITTypeSelected() const;

    QLineEdit* eFilter;
    QRadioButton *rbAll, *rbSkala, *rbLiniowy, *rbRyczalt;
    QCheckBox* cbSpadek;
    QTreeWidget* TreeView;
    QPushButton *bSelect, *bCancel;
    QTimer* FilterTimer;
    QTimer* DblClickTimer;
    // Null until an entry with a form has been selected.
    Data::InfoPanel::TWebBrowser* WebBrowser() const { return WebBrowser1; }
    bool IsFinded() const { return FIsFinded; }

protected:
    void showEvent(QShowEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    std::vector<TPITType> TypesFilter() const;
    void Rebuild(const QString& Filter, const std::vector<TPITType>& Types, int Protected);
    bool AddItem(QTreeWidgetItem* Parent, TPersonMenuItem* M, bool ParentProtected, int Protected,
                 const std::vector<TPITType>& Types);
    bool Prune(QTreeWidgetItem* Item, const QString& Filter);
    bool Accelerators();
    void FilterTimerTick();
    void SelectionChanged();
    void SelectClick(bool DoubleClick);
    void UpdateCaption();

    // Not owned; tree items keep addresses taken from it.
    TPersonMenuItem* FSourceMenu = nullptr;
    TKogoData FKogo = kd_podatnika;
    QString FCaptionOrg;
    // Normalized text of the last Rebuild, or "-" to force the next one.
    QString FLastFilter = QStringLiteral("-");
    std::vector<TPITType> FLastPITTypesFilter;
    Data::InfoPanel::TWebBrowser* WebBrowser1 = nullptr;
    // Captions from the top level down to the last selected item.
    QStringList FLastSelectTreeViewPath;
    // True while the selection comes from typed accelerators; accepting then clears the filter
    // box.
    bool FIsFinded = false;
    // Set while code changes the current item.
    bool FSelectionLock = false;
    // Last number given by AddItem, restarted at 0 by each Rebuild.
    int FRunning = 0;
};

// Trimmed, upper case, without ",", "-", ".", "/" and backslashes.
QString NormalizeFilterText(const QString& Text);

} // namespace RycoPrep
