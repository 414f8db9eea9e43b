/*
 * Runs the assistant's main window: two trees, one per person, over a single data object, with an
 * info panel and menus. New, Load, OpenFile and LoadText hand their data to SetRycoData, which
 * swaps it under the trees, selects the schema and takes the JSON text that later tells whether
 * anything was edited. The trees hold plain pointers into the data, so they are cleared before it
 * changes and filled again by RefreshTrees. Undo and redo put an earlier JSON text back into the
 * same object. A watcher on the schema's folder leads to ReloadQuestion, which reloads the schema
 * under the current data.
 */
#include "Reduvizuzereri/windows/rozliczenie_form.h"

#include "Reduvizuzereri/schema.h"
#include "Reduvizuzereri/transfer_creating.h"
#include "Reduvizuzereri/transfer_xml_read.h"
#include "Reduvizuzereri/utils.h"
#include "Reduvizuzereri/windows/controls.h"
#include "Reduvizuzereri/windows/data_tree_view.h"
#include "Reduvizuzereri/windows/info_panel.h"
#include "Reduvizuzereri/windows/intfs_impl.h"
#include "Reduvizuzereri/windows/params.h"
#include "Reduvizuzereri/windows/prep_ui.h"
#include "Reduvizuzereri/windows/select_forms_form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QSplitter>
#include <QTabBar>
#include <QVBoxLayout>

namespace RycoPrep {

namespace rozliczenie_form_cpp {
// Gives the menu key for a position counted from zero: 0 to 8 become 1 to 9, then 9 becomes A and
// 15 becomes P.
QString accelerator(int Number) {
    return Number < 9 ? QString::number(Number + 1) : QString(QChar(u'A' + (Number - 9)));
}
} // namespace rozliczenie_form_cpp

// Returns a reference to the stored function, so assigning to it replaces the dialog for every
// window. A replacement must return an empty string for a cancelled choice, since the callers test
// for that.
std::function<QString(QWidget*, bool, const QString&)>& TRozliczenieForm::FileDialog() {
    static std::function<QString(QWidget*, bool, const QString&)> d = [](QWidget* Owner, bool Save,
                                                                         const QString& Preset) {
        if (Save) {
            QFileDialog dlg(Owner, QStringLiteral("Zapisz dane wejściowe dla Ryco Zub"), Preset,
                            QStringLiteral("Dane wejściowe Ryco Zub (*.InRycoZub)"));
            dlg.setAcceptMode(QFileDialog::AcceptSave);
            dlg.setDefaultSuffix(QStringLiteral("InRycoZub"));
            return dlg.exec() == QDialog::Accepted && !dlg.selectedFiles().isEmpty()
                       ? dlg.selectedFiles().first()
                       : QString();
        }
        QFileDialog dlg(
            Owner, QString(), Preset,
            QStringLiteral("Dane wejściowe Ryco Zub (*.InRycoZub);;Rozliczenia Ryco Zub (*.RycoZub)"));
        dlg.setFileMode(QFileDialog::ExistingFile);
        dlg.setDefaultSuffix(QStringLiteral("InRycoZub"));
        return dlg.exec() == QDialog::Accepted && !dlg.selectedFiles().isEmpty() ? dlg.selectedFiles().first()
                                                                                 : QString();
    };
    return d;
}

TRozliczenieForm::TRozliczenieForm(QWidget* Owner) : QMainWindow(Owner) {
    // Closing the window also deletes it, so code that holds on to it needs a guarded pointer such
    // as QPointer.
    setAttribute(Qt::WA_DeleteOnClose);
    resize(1000, 720);
    // menus
    mDane = menuBar()->addMenu(QStringLiteral("&Dane"));
    mNew = mDane->addAction(QStringLiteral("&Nowe"), this, [this] {
        // The question comes first because New drops the current data. New does not fill the
        // trees, so the refresh has to follow it.
        if (!CanCloseQuery()) return;
        New(2022);
        RefreshTrees(true, true, true, QString(), kd_podatnika, nullptr);
        UpdateActions();
    });
    mOpen = mDane->addAction(QStringLiteral("&Otwórz"), QKeySequence(Qt::CTRL | Qt::Key_O), this, [this] {
        if (!CanCloseQuery()) return;
        const QString f = FileDialog()(this, false, QFileInfo(FLastFileName).absolutePath());
        if (!f.isEmpty()) OpenFile(f);
    });
    mSave = mDane->addAction(QStringLiteral("&Zapisz"), QKeySequence(Qt::CTRL | Qt::Key_S), this,
                             [this] { SaveClick(false); });
    mSaveAs = mDane->addAction(QStringLiteral("Zapisz jako"), this, [this] { SaveClick(true); });
    mLastSep = mDane->addSeparator();
    mGenForms = mDane->addAction(QStringLiteral("Twórz rozliczenia"), QKeySequence(Qt::CTRL | Qt::Key_G),
                                 this, [this] { GenForms(); });
    mDane->addSeparator();
    mEdycja = menuBar()->addMenu(QStringLiteral("Edycja"));
    mUndo = mEdycja->addAction(QStringLiteral("Cofnij"), QKeySequence(Qt::CTRL | Qt::Key_Z), this,
                               [this] { Undo(); });
    mRedo = mEdycja->addAction(QStringLiteral("Ponów"), QKeySequence(Qt::CTRL | Qt::Key_Y), this,
                               [this] { Redo(); });
    mEdycja->addSeparator();
    miDanePodatnika =
        menuBar()->addAction(QStringLiteral("&Podatnika"), this, [this] { AddData(kd_podatnika); });
    miDaneMalzonka =
        menuBar()->addAction(QStringLiteral("&Małżonka"), this, [this] { AddData(kd_malzonka); });
    mPoligon = menuBar()->addMenu(QStringLiteral("Poli&gon"));
    mPoligon->menuAction()->setVisible(false);
    miKonwersjaNumeracji = mPoligon->addAction(QStringLiteral("Konwersja numeracji na rok następny"));
    miRozszerzoneInformacje = mPoligon->addAction(QStringLiteral("Rozszerzone informacje"));
    miRozszerzoneInformacje->setCheckable(true);
    connect(miRozszerzoneInformacje, &QAction::toggled, this, [this] { RefreshInfoPanel(); });

    PopupMenu_item = new QMenu(this);
    pmEditItem =
        PopupMenu_item->addAction(QStringLiteral("Edytuj  (Enter)"), this, [this] { EditSelected(); });
    pmExpandItem =
        PopupMenu_item->addAction(QStringLiteral("Rozwiń / zwiń"), QKeySequence(Qt::Key_F10), this, [this] {
            if (auto* t = FocusedTree(); t && t->currentItem())
                t->currentItem()->setExpanded(!t->currentItem()->isExpanded());
        });
    pmExpandAll = PopupMenu_item->addAction(
        QStringLiteral("Rozwiń wszystko / zwiń wszystko"), QKeySequence(Qt::Key_F11), this, [this] {
            auto* t = FocusedTree();
            if (!t || !t->currentItem()) return;
            // The current item's state decides for its whole subtree, so a mixed subtree ends up
            // uniform.
            const bool expand = !t->currentItem()->isExpanded();
            std::function<void(QTreeWidgetItem*)> set = [&](QTreeWidgetItem* i) {
                i->setExpanded(expand);
                for (int c = 0; c < i->childCount(); ++c)
                    set(i->child(c));
            };
            set(t->currentItem());
        });
    PopupMenu_item->addSeparator();
    pmCopyItemToContainer = PopupMenu_item->addAction(
        QStringLiteral("Kopiuj do kontenera"), QKeySequence(Qt::Key_F5), this, [this] { EditSelected(); });
    PopupMenu_item->addSeparator();
    pmDelItem = PopupMenu_item->addAction(QStringLiteral("Usuń"), QKeySequence(Qt::CTRL | Qt::Key_Delete),
                                          this, [this] { DeleteSelected(); });
    // Adding the menu's actions to the window as well makes their shortcuts work while the popup
    // is closed.
    for (QAction* a : PopupMenu_item->actions())
        addAction(a);

    // the two trees with their headings and "+" buttons
    auto* central = new QWidget(this);
    auto* cl = new QVBoxLayout(central);
    auto* split = new QSplitter(Qt::Vertical, central);
    auto* bottomSplit = new QSplitter(Qt::Vertical, central);
    // Pass 0 builds the taxpayer's half and pass 1 the spouse's; the same order is used for the
    // indexes of FMenuItems.
    for (int p = 0; p < 2; ++p) {
        auto* box = new QWidget(split);
        auto* bl = new QVBoxLayout(box);
        bl->setContentsMargins(0, 0, 0, 0);
        auto* head = new QHBoxLayout;
        head->addWidget(new QLabel(p == 0 ? QStringLiteral("Podatnika") : QStringLiteral("Małżonka"), box));
        head->addStretch();
        auto* plus = new QPushButton(QStringLiteral("+"), box);
        plus->setObjectName(p == 0 ? QStringLiteral("bAdd_pod") : QStringLiteral("bAdd_mal"));
        plus->setFixedWidth(28);
        head->addWidget(plus);
        bl->addLayout(head);
        auto* tree = new Data::TreeView::TTreeView(box);
        tree->setObjectName(p == 0 ? QStringLiteral("TreeView_pod") : QStringLiteral("TreeView_mal"));
        tree->SetKogoTreeView(p == 0 ? kd_podatnika : kd_malzonka);
        tree->setContextMenuPolicy(Qt::CustomContextMenu);
        tree->installEventFilter(this);
        tree->viewport()->installEventFilter(this);
        bl->addWidget(tree, 1);
        (p == 0 ? TreeView_pod : TreeView_mal) = tree;
        (p == 0 ? bAdd_pod : bAdd_mal) = plus;
        const TKogoData k = p == 0 ? kd_podatnika : kd_malzonka;
        connect(plus, &QPushButton::clicked, this, [this, k] { AddData(k); });
        connect(tree, &QTreeWidget::itemDoubleClicked, this, [this] { EditSelected(); });
        connect(tree, &QTreeWidget::currentItemChanged, this, [this] {
            RefreshInfoPanel();
            UpdateActions();
        });
        connect(tree, &QWidget::customContextMenuRequested, this, [this, tree](const QPoint& at) {
            // The item under the pointer is selected before UpdateActions runs, because the
            // enabled state of the popup's actions depends on the selection.
            if (QTreeWidgetItem* i = tree->itemAt(at)) tree->SetSelected(i);
            tree->setFocus();
            UpdateActions();
            PopupMenu_item->popup(tree->viewport()->mapToGlobal(at));
        });
    }
    bottomSplit->addWidget(split);
    auto* bottom = new QWidget(bottomSplit);
    auto* bottomLayout = new QHBoxLayout(bottom);
    bottomLayout->setContentsMargins(0, 0, 0, 0);
    WebBrowser1 = new Data::InfoPanel::TWebBrowser(bottom);
    bottomLayout->addWidget(WebBrowser1, 1);
    bGenForms = new QPushButton(QStringLiteral("Twórz"), bottom);
    bGenForms->setObjectName(QStringLiteral("bGenForms"));
    connect(bGenForms, &QPushButton::clicked, this, [this] { GenForms(); });
    bottomLayout->addWidget(bGenForms, 0, Qt::AlignBottom);
    bottomSplit->setStretchFactor(0, 4);
    bottomSplit->setStretchFactor(1, 1);
    cl->addWidget(bottomSplit);
    setCentralWidget(central);

    // The signal covers the whole application, so focus moves in other windows are filtered out
    // here. The connection is kept for the destructor to cut.
    FFocusConnection = connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now && now->window() == this) FocusChanged(now);
    });
    UpdateActions();
    New(2022);
    RefreshTrees(true, true, true, QString(), kd_podatnika, nullptr);
    UpdateActions();
}

// The focus connection is cut first, because widgets going away can move the focus and would call
// back into a window being destroyed. The trees are cleared in the body because the base class
// deletes child widgets after the members, FRycoData among them, are already gone.
TRozliczenieForm::~TRozliczenieForm() {
    disconnect(FFocusConnection);
    FFolderWatcher.reset();
    delete FData_form;
    delete FTransferSelectForms_form;
    delete FDataDefMenu_form;
    // the trees keep plain pointers to the data
    TreeView_pod->clear();
    TreeView_mal->clear();
}

// The handler passes the text it gets besides the JSON through FImportedOther. The loading methods
// clear that field beforehand, so a value left from an earlier import cannot be taken for the new
// one.
TImportRycoZubXMLEvent TRozliczenieForm::ImportHandler() {
    return [this](const QString& xml, QString& json, QString& err) {
        FImportedOther.clear();
        return ImportRycoZubXML(xml, json, err, &FImportedOther);
    };
}

// Starts empty data of the given year with a fresh history whose first entry is the empty state.
// Version -1 asks for no particular version, and SelectSchema then accepts a loaded schema of that
// year whatever its version. Callers refresh the trees and the actions themselves.
void TRozliczenieForm::New(quint16 Year) {
    FXMLDocRycoZub.clear();
    SetRycoData(std::make_unique<TRycoData>(Year, -1), false, false);
    FJSONStringOrg = FRycoData->AsJSONString();
    FHistory.Clear();
    FHistory.Add(QStringLiteral("Nowe, puste dane."), FJSONStringOrg, false);
    FLastFileName.clear();
    SetCaption();
}

void TRozliczenieForm::DropData() {
    New(2022);
    RefreshTrees(true, true, true, QString(), kd_podatnika, nullptr);
    UpdateActions();
}

// Keeps the current schema when it fits the data, and otherwise gets another. With a 2022 schema
// of version 3 loaded, data of 2022 with version -1 or 3 keeps it, while version 4 or another year
// does not. Force skips this test, which a reload needs because year and version are then
// unchanged.
void TRozliczenieForm::SelectSchema(bool Force) {
    if (!Force && FRycoDataDef && FRycoDataDef->Year() == FRycoData->Year() &&
        (FRycoData->Version() < 0 || FRycoDataDef->Version() == FRycoData->Version())) {
        ArmFolderWatcher();
        return;
    }
    const std::shared_ptr<TRycoDataDef> def = GetRycoDataDef(FRycoData->Year(), FRycoData->Version());
    const bool changed = def != FRycoDataDef;
    FRycoDataDef = def;
    if (CmdLineSwitchExists(QStringLiteral("TEST"))) {
        QString err;
        try {
            FRycoDataDef->PreloadCalcFunctions(FRycoData.get(), err);
        } catch (const EPrepError& e) {
            // the output-box check of "TESTFIELDS" reports by an exception; the window still opens
            err += (err.isEmpty() ? QString() : QStringLiteral("\n")) + e.Message();
        }
        if (!err.isEmpty()) ShowInfoMessage(err);
    }
    TreeView_pod->SetRycoDataDef(FRycoDataDef);
    TreeView_mal->SetRycoDataDef(FRycoDataDef);
    // The person menus keep plain pointers to the schema's menu items, so they must be built again
    // whenever the schema object is replaced.
    if (changed || !FMenuItems[0]) RebuildPersonMenus();
    ArmFolderWatcher();
}

// Watches the schema file's folder in place of the previous watch. A file whose time differs from
// the remembered one leads to the reload question at once, so a change made while nothing was
// watching is noticed too. Without a file name nothing is watched; with a name but no such file
// the folder is watched and the remembered time is emptied.
void TRozliczenieForm::ArmFolderWatcher() {
    FFolderWatcher.reset();
    const QString file = FRycoDataDef ? FRycoDataDef->FileName().trimmed() : QString();
    if (file.isEmpty()) return;
    const QFileInfo info(file);
    if (info.exists()) {
        const QDateTime now = info.lastModified();
        if (FDefFileNameLastTime.isValid() && now != FDefFileNameLastTime) ReloadQuestion();
        // Read afresh and stored whatever the answer was, so arming again with the same file time
        // does not repeat the question.
        FDefFileNameLastTime = QFileInfo(file).lastModified();
    } else {
        FDefFileNameLastTime = QDateTime();
    }
    FFolderWatcher = std::make_unique<TFolderWatcher>(
        info.absolutePath(), WatchSet(wtFileName) | WatchSet(wtLastWrite), false, 10,
        // the question re-arms the watcher, so it runs after the watcher's report has ended
        [this] {
            QMetaObject::invokeMethod(
                this, [this] { ReloadQuestion(); }, Qt::QueuedConnection);
        },
        [](const QString& Message) { ShowInfoMessage(Message); });
}

void TRozliczenieForm::ReloadQuestion() {
    const QString file = FRycoDataDef ? FRycoDataDef->FileName().trimmed() : QString();
    // The message box runs its own event loop, so another queued report can arrive while it is
    // open. The lock makes that one return instead of opening a second box.
    if (file.isEmpty() || FFolderWatcherOnWatchOnSomethingChangedlock) return;
    const QFileInfo info(file);
    // The watcher reports on the whole folder; comparing the time drops reports that do not
    // concern the schema file.
    if (!info.exists() || info.lastModified() == FDefFileNameLastTime) return;
    FFolderWatcherOnWatchOnSomethingChangedlock = true;
    const int answer =
        PrepMessageBox(this, QStringLiteral("Nowa wersja definicji danych PIT"),
                       QStringLiteral("Jest nowa definicja w pliku %1.\n\nCzy przeładować?").arg(file),
                       TBoxIcon::Question, {QStringLiteral("Tak"), QStringLiteral("Nie")});
    FFolderWatcherOnWatchOnSomethingChangedlock = false;
    if (answer != 0) return; // nothing remembered: a later change asks again
    // Must be stored before SetRycoData, which reaches ArmFolderWatcher through SelectSchema. With
    // the old time still in place the question would come up again from there.
    FDefFileNameLastTime = info.lastModified();
    // The data is handed to the method that puts it back, so the same object continues under the
    // new schema. Force is what makes SelectSchema request the schema again.
    SetRycoData(std::move(FRycoData), true, false);
    RefreshTrees(true, true, true, QString(), kd_podatnika, nullptr);
    UpdateActions();
    // the menu of addable items is made again from the new schema
    delete FDataDefMenu_form;
}

// Takes ownership of the data and puts it under both trees. The order matters: the trees let go of
// the old data, the new data is set, the schema is selected for its year, and then the schema's
// load step and calculation run on it. The trees are not filled here; the caller does that with
// RefreshTrees. DeleteMarked is set by callers for imported data.
void TRozliczenieForm::SetRycoData(std::unique_ptr<TRycoData> Data, bool Force, bool DeleteMarked) {
    if (!Force && Data.get() == FRycoData.get()) return;
    // the trees must not point at the old data once it goes
    TreeView_pod->clear();
    TreeView_mal->clear();
    FRycoData = std::move(Data);
    TreeView_pod->SetRycoData(FRycoData.get());
    TreeView_mal->SetRycoData(FRycoData.get());
    SelectSchema(Force);
    QString err;
    FRycoDataDef->AfterLoadData(FRycoData.get(), err);
    err.clear();
    FRycoDataDef->CalculateAllTest(FRycoData.get(), err);
    if (!err.isEmpty()) ShowInfoMessage(err);
    if (DeleteMarked) FRycoData->DeleteMarkedToDeleted(false);
    SetCaption();
    // Taken last, so that what the load step, the calculation and the deletion changed does not
    // count as an edit by the user.
    FJSONStringOrg = FRycoData ? FRycoData->AsJSONString() : QString();
}

bool TRozliczenieForm::IsDataChanged() {
    // The whole data is written out as JSON and compared, so a value changed and then set back
    // counts as unchanged.
    return FRycoData && FRycoData->AsJSONString() != FJSONStringOrg;
}

bool TRozliczenieForm::CanCloseQuery() {
    if (!IsDataChanged()) return true;
    const int a = PrepMessageBox(this, windowTitle(), QStringLiteral("Dane były edytowane. Czy zapisać?"),
                                 TBoxIcon::Question,
                                 {QStringLiteral("Tak"), QStringLiteral("Nie"), QStringLiteral("Anuluj")});
    if (a == 0) return SaveClick(false); // only a successful save lets the data go
    // Answer 1 is "Nie" and lets the data go unsaved. Cancel (2) and a box ended without a button
    // (-1) both give false, and the caller must then leave the data alone.
    return a == 1;
}

// Loads without any window work: the trees, the history, the file name and the recent files are
// left to the caller, and exceptions pass through to it. LoadedDataType tells the caller which
// kind of file it was.
void TRozliczenieForm::Load(const QString& FileName, TLoadedDataType& LoadedDataType) {
    FXMLDocRycoZub.clear();
    FImportedOther.clear();
    std::unique_ptr<TRycoData> d = TRycoData::CreateFromFile(FileName, LoadedDataType, ImportHandler());
    const bool imported = LoadedDataType == ldt_RycoZub;
    SetRycoData(std::move(d), false, imported);
    if (imported) FXMLDocRycoZub = FImportedOther;
}

// Opens a file with all that goes with it: trees, recent files, history and caption. A missing
// file throws, while a failure in reading is shown in a box and ends the call. The new data is
// created completely before SetRycoData is called, so a file that cannot be read leaves the
// current data in place.
void TRozliczenieForm::OpenFile(const QString& FileName) {
    if (!QFileInfo::exists(FileName)) throw EPrepError(QStringLiteral("Nie znaleziono pliku: ") + FileName);
    TLoadedDataType t = ldt_RycoPrep;
    std::unique_ptr<TRycoData> backupData;
    try {
        // Lives inside the try block, so the wait cursor is already gone when the catch shows its
        // message box.
        TBusyCursor busy;
        FImportedOther.clear();
        std::unique_ptr<TRycoData> d = TRycoData::CreateFromFile(FileName, t, ImportHandler());
        FXMLDocRycoZub = t == ldt_RycoZub ? FImportedOther : QString();
        SetRycoData(std::move(d), false, t == ldt_RycoZub);
    } catch (const std::exception& e) {
        const QString msg = dynamic_cast<const EPrepError*>(&e) ? static_cast<const EPrepError&>(e).Message()
                                                                : QString::fromUtf8(e.what());
        PrepMessageBox(this, ApplicationTitle(),
                       QStringLiteral("Wystąpił błąd odczytu pliku \"%1\": %2").arg(FileName, msg),
                       TBoxIcon::Error, {QStringLiteral("OK")});
        return;
    }
    // An imported file leaves the name empty, so the next save asks for a name and does not write
    // over the imported source.
    FLastFileName = t == ldt_RycoPrep ? FileName : QString();
    RefreshTrees(true, true, true, QString(), kd_podatnika, nullptr);
    ParamsInstance().HistoryFiles().AddFile(FileName);
    RebuildRecentFiles();
    UpdateActions();
    FHistory.Clear();
    // The first history entry is the text SetRycoData has just taken, so undo cannot go back past
    // the opened state.
    FHistory.Add(QFileInfo(FileName).fileName(), FJSONStringOrg, false);
    SetCaption();
}

void TRozliczenieForm::Save(const QString& FileName) {
    TBusyCursor busy;
    FRycoData->SaveFile(FileName);
    // Reached only when SaveFile did not throw; after a failure the data still counts as edited.
    FJSONStringOrg = FRycoData->AsJSONString();
}

// Returns true only after the file was written; a cancelled dialog or an EPrepError gives false,
// which makes CanCloseQuery keep the data. The new name is remembered after the save, so a failed
// "save as" leaves the old one.
bool TRozliczenieForm::SaveClick(bool SaveAs) {
    QString file = FLastFileName;
    if (SaveAs || file.isEmpty()) {
        file = FileDialog()(this, true, FLastFileName);
        if (file.isEmpty()) return false;
    }
    try {
        Save(file);
    } catch (const EPrepError& e) {
        PrepMessageBox(this, ApplicationTitle(), e.Message(), TBoxIcon::Error, {QStringLiteral("OK")});
        return false;
    }
    FLastFileName = file;
    ParamsInstance().HistoryFiles().AddFile(file);
    RebuildRecentFiles();
    UpdateActions();
    SetCaption();
    return true;
}

// Does for a text what OpenFile does for a file, but has no catch: exceptions from reading reach
// the caller.
void TRozliczenieForm::LoadText(const QString& Text) {
    TLoadedDataType t = ldt_RycoPrep;
    FImportedOther.clear();
    std::unique_ptr<TRycoData> d = TRycoData::CreateFromString(Text, t, ImportHandler());
    FXMLDocRycoZub = t == ldt_RycoZub ? FImportedOther : QString();
    SetRycoData(std::move(d), false, t == ldt_RycoZub);
    RefreshTrees(true, true, true, QString(), kd_podatnika, nullptr);
    RebuildRecentFiles();
    UpdateActions();
    FHistory.Clear();
    FHistory.Add(t == ldt_RycoPrep ? QStringLiteral("Dane PIT") : QStringLiteral("Rozliczenie Ryco Zub"),
                 FJSONStringOrg, false);
    SetCaption();
}

// Puts the history's current text into the existing data object and fills the trees again. They
// are cleared first because their items point into the data being replaced. FJSONStringOrg stays
// as it was, so the edit check still compares with the last load or save.
void TRozliczenieForm::AfterHistoryStep() {
    TreeView_pod->clear();
    TreeView_mal->clear();
    FRycoData->SetAsJSONString(FHistory.Current());
    QString err;
    FRycoDataDef->AfterLoadData(FRycoData.get(), err);
    RefreshTrees(true, true, false, QString(), kd_podatnika, nullptr);
    UpdateActions();
}

void TRozliczenieForm::Undo() {
    // Entry 0 is the starting state. With three entries, undo works at index 2 and 1, and redo at
    // index 0 and 1.
    if (FHistory.CurrentIndex() > 0 && FHistory.Undo()) AfterHistoryStep();
}

void TRozliczenieForm::Redo() {
    if (FHistory.CurrentIndex() < FHistory.Count() - 1 && FHistory.Redo()) AfterHistoryStep();
}

// Fills the chosen trees again. The selection settings must be given before LoadTreeView, which is
// the call that builds the items. An open form-selection window is updated in the same step, so it
// does not go on showing results of the earlier data.
void TRozliczenieForm::RefreshTrees(bool Taxpayer, bool Spouse, bool SelectedExpand,
                                    const QString& SelDataPath, TKogoData KogoSelForm, TFormDef* SelFormDef) {
    for (Data::TreeView::TTreeView* t :
         {Taxpayer ? TreeView_pod : nullptr, Spouse ? TreeView_mal : nullptr}) {
        if (!t) continue;
        t->SetSelFormDef(SelFormDef);
        t->SetKogoSelForm(KogoSelForm);
        t->SetSelDataPath(SelDataPath);
        t->SetSelectedExpand(SelectedExpand);
        t->LoadTreeView();
    }
    if (FTransferSelectForms_form && FTransferSelectForms_form->isVisible()) {
        FTransferSelectForms_form->SetYear(FRycoDataDef->Year());
        FTransferSelectForms_form->SetXMLDocWithOtherFormuls(FXMLDocRycoZub);
        FTransferSelectForms_form->UpdateTransfer();
    }
}

// Builds one menu tree per person from the schema's menu items, going down recursively through
// their children. The new root replaces the old one only when it is complete.
void TRozliczenieForm::RebuildPersonMenus() {
    using namespace rozliczenie_form_cpp;
    for (int p = 0; p < 2; ++p) {
        const TKogoData k = p == 0 ? kd_podatnika : kd_malzonka;
        auto root = std::make_unique<TPersonMenuItem>();
        root->Tag = int(k);
        std::function<void(TPersonMenuItem*, const std::vector<std::unique_ptr<TDataDef_MenuItem>>&)> fill =
            [&](TPersonMenuItem* under, const std::vector<std::unique_ptr<TDataDef_MenuItem>>& items) {
                int number = 0;
                for (const auto& m : items) {
                    if (TFormDef* f = m->FFormDef) {
                        f->Prepare();
                        const TDlaKogo dk = f->Attributes()->DlaKogo();
                        // A skipped form takes its children with it and uses up no key: when the
                        // second of three forms is skipped, the other two get 1 and 2.
                        if (f->GetName().startsWith(QLatin1Char('!')) || f->Attributes()->IsDel()) continue;
                        // Only a form meant for exactly the other person is left out; one meant
                        // for both appears in both menus.
                        if (k == kd_podatnika && dk == KogoSet(kd_malzonka)) continue;
                        if (k == kd_malzonka && dk == KogoSet(kd_podatnika)) continue;
                    }
                    auto item = std::make_unique<TPersonMenuItem>();
                    item->Text = QLatin1Char('&') + accelerator(number++) + QStringLiteral(" - ") +
                                 m->FCaption.AsText_format(k, 0);
                    item->MenuItem = m.get();
                    // A form with PIT types gets one sub-item for each type it has, placed before
                    // its ordinary children. The key is the type's own number, not a running one,
                    // so types 0 and 2 show as 0 and 2.
                    if (TFormDef* f = m->FFormDef; f && f->Attributes()->PITTypes())
                        for (int t = 0; t < PITTypeCount; ++t)
                            if (f->Attributes()->PITTypes() & PITTypeSet(TPITType(t))) {
                                auto sub = std::make_unique<TPersonMenuItem>();
                                sub->Text = QLatin1Char('&') + QString::number(t) + QStringLiteral(" - ") +
                                            PITTypeCaption(TPITType(t));
                                sub->Tag = t;
                                sub->TagString = QStringLiteral("noFilter");
                                sub->MenuItem = m.get();
                                item->Items.push_back(std::move(sub));
                            }
                    fill(item.get(), m->FChilds);
                    under->Items.push_back(std::move(item));
                }
            };
        fill(root.get(), FRycoDataDef->MenuItems());
        FMenuItems[size_t(p)] = std::move(root);
    }
}

void TRozliczenieForm::RebuildRecentFiles() {
    using namespace rozliczenie_form_cpp;
    for (QAction* a : std::as_const(FRecentActions)) {
        mDane->removeAction(a);
        // This can run from the triggered handler of one of these very actions, by way of
        // OpenFile, so they must not be deleted on the spot.
        a->deleteLater();
    }
    FRecentActions.clear();
    THistoryFiles& h = ParamsInstance().HistoryFiles();
    // The limit counts the entries shown, not those stored: of 20 stored files with 5 missing, 15
    // are shown. With 16 entries the last key is P.
    for (int i = 0; i < h.Count() && FRecentActions.size() < 16; ++i) {
        const QString f = h.GetFileName(i);
        if (!QFileInfo::exists(f)) continue;
        QAction* a = mDane->addAction(QLatin1Char('&') + accelerator(int(FRecentActions.size())) +
                                      QStringLiteral(" - ") + f);
        connect(a, &QAction::triggered, this, [this, f] {
            if (CanCloseQuery()) OpenFile(f);
        });
        FRecentActions << a;
    }
}

// Repeats the popup's actions in the edit menu. A copy triggers its source and follows its enabled
// state, so UpdateActions handles just the sources. The copies carry no shortcuts, because the
// same shortcut on two actions would be ambiguous in Qt.
void TRozliczenieForm::RebuildEditCopies() {
    for (QAction* a : std::as_const(FEditCopies)) {
        mEdycja->removeAction(a);
        a->deleteLater();
    }
    FEditCopies.clear();
    for (QAction* src : PopupMenu_item->actions()) {
        if (src->isSeparator()) {
            FEditCopies << mEdycja->addSeparator();
            continue;
        }
        QAction* a = mEdycja->addAction(src->text());
        a->setEnabled(src->isEnabled());
        connect(a, &QAction::triggered, src, &QAction::trigger);
        // With the copy as context object, the connection ends when the copy is deleted.
        connect(src, &QAction::changed, a, [a, src] { a->setEnabled(src->isEnabled()); });
        FEditCopies << a;
    }
}

// Picks the tree that commands apply to, also while neither has the focus, as when a menu is open.
// The spouse's tree is taken when it has the focus or is alone in having a current item; in all
// other cases it is the taxpayer's.
Data::TreeView::TTreeView* TRozliczenieForm::FocusedTree() const {
    if (TreeView_mal->hasFocus() || (TreeView_mal->currentItem() && !TreeView_pod->currentItem()))
        return TreeView_mal;
    return TreeView_pod;
}

void TRozliczenieForm::UpdateActions() {
    const bool data = FRycoData != nullptr;
    for (QAction* a : {miDanePodatnika, miDaneMalzonka, mSave, mSaveAs})
        a->setEnabled(data);
    bAdd_pod->setEnabled(data);
    bAdd_mal->setEnabled(data);
    mUndo->setEnabled(FHistory.CurrentIndex() > 0);
    mRedo->setEnabled(FHistory.CurrentIndex() < FHistory.Count() - 1);
    const bool any = TreeView_pod->topLevelItemCount() + TreeView_mal->topLevelItemCount() > 0;
    mGenForms->setEnabled(any);
    bGenForms->setEnabled(any);
    auto* t = FocusedTree();
    auto* sel = t ? t->SelectedData() : nullptr;
    // Editing, deleting and copying need a selected item whose definition belongs to a form;
    // expanding needs just a selection.
    const bool inForm = sel && sel->TreeItemData() && sel->TreeItemData()->GetDef() &&
                        sel->TreeItemData()->GetDef()->FormDef();
    for (QAction* a : {pmEditItem, pmDelItem, pmCopyItemToContainer})
        a->setEnabled(inForm);
    pmExpandItem->setEnabled(sel != nullptr);
    pmExpandAll->setEnabled(sel != nullptr);
    // An empty tree takes the focus by click only, so the Tab key passes over it.
    TreeView_pod->setFocusPolicy(TreeView_pod->topLevelItemCount() ? Qt::StrongFocus : Qt::ClickFocus);
    TreeView_mal->setFocusPolicy(TreeView_mal->topLevelItemCount() ? Qt::StrongFocus : Qt::ClickFocus);
}

// For 2022 data from dane.InRycoZub the title ends in 2022 - "dane". Without a file name, as after
// New or an import, the quoted part is left out.
void TRozliczenieForm::SetCaption() {
    QString c = FRycoData ? QStringLiteral("Ryco Zub - asystent danych ") + QString::number(FRycoData->Year())
                          : QStringLiteral("Ryco Zub - asystent danych");
    if (!FLastFileName.isEmpty())
        c += QStringLiteral(" - \"") + QFileInfo(FLastFileName).completeBaseName() + QLatin1Char('"');
    setWindowTitle(c);
}

void TRozliczenieForm::RefreshInfoPanel() {
    auto* t = FocusedTree();
    auto* sel = t ? t->SelectedData() : nullptr;
    if (sel && sel->TreeItemData())
        WebBrowser1->MakeInfoHTML(FRycoData.get(), sel->TreeItemData()->GetDef(), sel->TreeItemData().get());
    else
        WebBrowser1->MakeInfoHTML();
}

// Moves the focus frame to the widget that has the focus. The trees, tab bars and menu bars get no
// frame, and the frame is removed when the focus goes to one of them.
void TRozliczenieForm::FocusChanged(QWidget* Now) {
    if (Now && Now != TreeView_pod && Now != TreeView_mal && !qobject_cast<QTabBar*>(Now) &&
        !qobject_cast<QMenuBar*>(Now)) {
        if (!FFocusRect) FFocusRect = new Controls::TFocusRect(this);
        FFocusRect->PlaceOn(Now);
    } else if (FFocusRect) {
        delete FFocusRect;
    }
}

bool TRozliczenieForm::eventFilter(QObject* Watched, QEvent* Event) {
    if ((Watched == TreeView_pod || Watched == TreeView_mal) && Event->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(Event);
        if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && k->modifiers() == Qt::NoModifier) {
            EditSelected();
            // Returning true stops the key here, so the tree does not act on it as well.
            return true;
        }
    }
    return QMainWindow::eventFilter(Watched, Event);
}

// Can run more than once in the window's life, so both rebuild calls first remove the entries they
// made before.
void TRozliczenieForm::showEvent(QShowEvent* Event) {
    QMainWindow::showEvent(Event);
    RebuildRecentFiles();
    UpdateActions();
    RebuildEditCopies();
    miKonwersjaNumeracji->setVisible(false);
    WebBrowser1->MakeInfoHTML();
}

// Ignoring the event keeps the window open; accepting it also deletes the window, because of
// WA_DeleteOnClose.
void TRozliczenieForm::closeEvent(QCloseEvent* Event) {
    if (!CanCloseQuery()) {
        Event->ignore();
        return;
    }
    Event->accept();
}

void TRozliczenieForm::GenForms() {
    QString err;
    FRycoDataDef->CalculateAll(FRycoData.get(), err);
    // The calculation has just been done above, so the window is prepared without a second one.
    PrepareTransferSelectForms(0, false)->show();
}

// Makes the form-selection window at the first call and uses it again later, giving it the current
// year, mode and imported text each time. It is returned without being shown, so the caller
// decides when to show it.
TTransferSelectForms_form* TRozliczenieForm::PrepareTransferSelectForms(unsigned Mode, bool CalculateFirst) {
    if (CalculateFirst) {
        QString err;
        FRycoDataDef->CalculateAll(FRycoData.get(), err);
    }
    if (!FTransferSelectForms_form) {
        FTransferSelectForms_form = new TTransferSelectForms_form(this);
        // The flag makes it a separate window although this form is its parent.
        FTransferSelectForms_form->setWindowFlag(Qt::Window);
    }
    TTransferSelectForms_form* f = FTransferSelectForms_form;
    f->SetOnUpdateTransfer(
        [this](TKogoData kogo, const TConversion& Conversion, ITransferForms& Transfer, QString& ErrorsText) {
            TTransferFormsCreating gen(FRycoDataDef.get());
            Transfer = gen.GenTransferForms(FRycoData.get(), kogo, ErrorsText, Conversion, true);
        });
    f->SetYear(FRycoDataDef->Year());
    f->SetMode(Mode);
    f->SetXMLDocWithOtherFormuls(FXMLDocRycoZub);
    // A form that has no interface object gives null events.
    f->SetEvents(FRycoPrep_Intfs ? FRycoPrep_Intfs->Events() : nullptr);
    return f;
}

} // namespace RycoPrep
