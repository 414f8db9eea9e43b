#pragma once
// The assistant's main window: one set of entered data with its year's schema, shown in a tree per person,
// with adding, editing and deleting, an undo history of whole-data snapshots, the plug-in's data files, the
// import of the program's settlements, and the choice of output forms that hands returns to the program.

#include "Reduvizuzereri/data.h"
#include "Reduvizuzereri/folder_watcher.h"
#include "Reduvizuzereri/history_strings.h"
#include "Reduvizuzereri/windows/controls.h"
#include "Reduvizuzereri/windows/person_menu.h"
#include "Reduvizuzereri/windows/select_forms_form.h"

#include <QDateTime>
#include <QDialog>
#include <QMainWindow>
#include <QPointer>
#include <array>
#include <memory>

class QAction;
class QMenu;
class QPushButton;

namespace RycoPrep {

class TRycoDataDef;
class TFormDef;
class TRycoPrep_Intfs_Impl;
class TTransferSelectForms_form;
class TDataDefMenu_form;
class TData_form;
namespace Controls {
class TFocusRect;
}
namespace Data::TreeView {
class TTreeView;
}
namespace Data::InfoPanel {
class TWebBrowser;
}

class TRozliczenieForm : public QMainWindow {
    Q_OBJECT
public:
    explicit TRozliczenieForm(QWidget* Owner = nullptr);
    ~TRozliczenieForm() override;

    void SetRycoPrep_Intfs(TRycoPrep_Intfs_Impl* I) { FRycoPrep_Intfs = I; }
    TRycoPrep_Intfs_Impl* RycoPrep_Intfs() const { return FRycoPrep_Intfs; }

    void New(quint16 Year);
    void Load(const QString& FileName, TLoadedDataType& LoadedDataType);
    void Save(const QString& FileName);
    // The host's text (plug-in data or a settlement XML); raises when it cannot be read.
    void LoadText(const QString& Text);
    // Drops the data (new, empty data of the year).
    void DropData();
    TRycoData* RycoData() const { return FRycoData.get(); }
    TRycoDataDef* RycoDataDef() const { return FRycoDataDef.get(); }
    const QString& LastFileName() const { return FLastFileName; }
    bool IsDataChanged();

    // Answers whether the window may close or its data be replaced (asks to save changed data).
    bool CanCloseQuery();
    void OpenFile(const QString& FileName);
    // "&Zapisz" (SaveAs: "Zapisz jako"); false when the dialog was cancelled or the save failed.
    bool SaveClick(bool SaveAs);
    void Undo();
    void Redo();
    void AddData(TKogoData Kogo);
    void EditSelected();
    void DeleteSelected();
    void EditForm(TFormDef* FormDef, TPITType PITType, const QString& SelDataPath, TKogoData Kogo);
    // "Twórz rozliczenia": the choice window over all data.
    void GenForms();
    // The choice window as the conversion shows it: all ticked, conversions chosen, closes after creating.
    TTransferSelectForms_form* PrepareTransferSelectForms(unsigned Mode, bool CalculateFirst);
    TTransferSelectForms_form* TransferSelectForms() const { return FTransferSelectForms_form; }
    TDataDefMenu_form* DataDefMenu();
    TData_form* DataForm() const;

    Data::TreeView::TTreeView* Tree(TKogoData Kogo) const {
        return Kogo == kd_malzonka ? TreeView_mal : TreeView_pod;
    }
    Data::InfoPanel::TWebBrowser* InfoPanel() const { return WebBrowser1; }
    const THistory& History() const { return FHistory; }
    TPersonMenuItem* PersonMenu(TKogoData Kogo) const {
        return FMenuItems[Kogo == kd_malzonka ? 1 : 0].get();
    }
    QMenu* DaneMenu() const { return mDane; }
    QAction *mNew, *mOpen, *mSave, *mSaveAs, *mGenForms, *mUndo, *mRedo, *miDanePodatnika, *miDaneMalzonka;
    QAction *pmEditItem, *pmExpandItem, *pmExpandAll, *pmCopyItemToContainer, *pmDelItem;
    // "Poli&gon" (never shown) with "Konwersja numeracji na rok następny" and "Rozszerzone informacje".
    QMenu* mPoligon;
    QAction *miKonwersjaNumeracji, *miRozszerzoneInformacje;
    // The watcher of the schema's definition folder; none while the schema names no file.
    TFolderWatcher* FolderWatcher() const { return FFolderWatcher.get(); }
    QPushButton *bAdd_pod, *bAdd_mal, *bGenForms;

    // The file dialogs; tests put their own in.
    static std::function<QString(QWidget*, bool Save, const QString& Preset)>& FileDialog();

protected:
    void closeEvent(QCloseEvent* Event) override;
    void showEvent(QShowEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void SetRycoData(std::unique_ptr<TRycoData> Data, bool Force, bool DeleteMarked);
    void SelectSchema(bool Force);
    void RefreshTrees(bool Taxpayer, bool Spouse, bool SelectedExpand, const QString& SelDataPath,
                      TKogoData KogoSelForm, TFormDef* SelFormDef);
    void RebuildPersonMenus();
    void RebuildRecentFiles();
    void RebuildEditCopies();
    void UpdateActions();
    void SetCaption();
    void RefreshInfoPanel();
    void FocusChanged(QWidget* Now);
    Data::TreeView::TTreeView* FocusedTree() const;
    TImportRycoZubXMLEvent ImportHandler();
    void AfterHistoryStep();
    void ArmFolderWatcher();
    void ReloadQuestion();

    Data::TreeView::TTreeView* TreeView_pod;
    Data::TreeView::TTreeView* TreeView_mal;
    Data::InfoPanel::TWebBrowser* WebBrowser1;
    QMenu* mDane;
    QMenu* mEdycja;
    QMenu* PopupMenu_item;
    QAction* mLastSep;
    QList<QAction*> FRecentActions;
    QList<QAction*> FEditCopies;

    std::array<std::unique_ptr<TPersonMenuItem>, 2> FMenuItems;
    std::unique_ptr<TRycoData> FRycoData;
    std::shared_ptr<TRycoDataDef> FRycoDataDef;
    QPointer<Controls::TFocusRect> FFocusRect;
    THistory FHistory;
    QString FJSONStringOrg;
    QString FLastFileName;
    QPointer<TTransferSelectForms_form> FTransferSelectForms_form;
    QPointer<QDialog> FDataDefMenu_form; // a TDataDefMenu_form
    TRycoPrep_Intfs_Impl* FRycoPrep_Intfs = nullptr;
    QPointer<QDialog> FData_form; // a TData_form
    QString FXMLDocRycoZub;
    QString FImportedOther;
    QMetaObject::Connection FFocusConnection;
    std::unique_ptr<TFolderWatcher> FFolderWatcher;
    QDateTime FDefFileNameLastTime; // invalid while none was seen
    bool FFolderWatcherOnWatchOnSomethingChangedlock = false;
};

} // namespace RycoPrep
