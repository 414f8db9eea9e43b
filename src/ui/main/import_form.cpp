// The import dialog: source recognition, loading on a worker, the carry-over settings and the import itself.

#include "ui/main/import_form.h"

#include "ui/controls/icons_module.h"
#include "ui/controls/message_box.h"
#include "ui/controls/path_tab_control.h"
#include "ui/controls/ucomponents.h"
#include "ui/formview/sent_form_guard.h"
#include "ui/main/import_preview.h"
#include "ui/main/main_form.h"

#include "app/calc_module_ng.h"
#include "app/core.h"
#include "app/rozliczenie_core.h"
#include "app/settings_module.h"
#include "app/utils/utils.h"
#include "base/exception.h"
#include "base/size_limit.h"
#include "calc/framework/field_layout.h"
#include "calc/framework/resources.h"
#include "import/ng_reader.h"
#include "settlement/formul.h"
#include "settlement/import_manager.h"
#include "settlement/rozliczenie.h"
#include "settlement/rozliczenie_2022.h"
#include "settlement/settlement_xml.h"
#include "settlement/value_text.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace import_form_cpp {

// Null while the application core does not exist; ChooseFile then simply does without the
// remembered folder.
TSettingsModule* ImportSettings() {
    return Core ? Core->SettingsModule() : nullptr;
}

// Falls back to 2022 when there is no controller or no active module. Two controllers without a
// module therefore compare as the same year in SameYear.
int ModuleYear(TRozliczenieCore* C) {
    TCalcModuleNG* m = C ? C->ActiveCalcModuleNG() : nullptr;
    return m ? m->GetRokPodatkowy() : 2022;
}

// The year of the newest calculation module, with 2022 as the fallback. It decides whether the
// exchange files are offered and which target years UpdateOpenOrImport lists.
int HighestYear() {
    TCalcModulesNG* all = Core ? Core->CalcModulesNG() : nullptr;
    TCalcModuleNG* h = all ? all->HighestModule() : nullptr;
    return h ? h->GetRokPodatkowy() : 2022;
}

// Null when there is no module for the year. Callers use that as the test whether a source can be
// opened in its own year.
TCalcModuleNG* ModuleOfYear(int Year) {
    TCalcModulesNG* all = Core ? Core->CalcModulesNG() : nullptr;
    return all ? all->GetCalcModuleNG(Year) : nullptr;
}

// The readers take these names for the kept texts.
bool IsBufferName(const QString& Name) {
    // Looks at the file name alone, without its folder. RecognizeSource refuses such a name when
    // it was typed as a path, because the readers would look for a kept text instead of the file
    // on disk.
    const QString base = QFileInfo(Name).fileName();
    return base.startsWith(QLatin1String(cXMLBufferStringPrefix)) ||
           base.startsWith(NGBufferStrings::PseudoNamePrefix);
}

// Indexed by settlement kind minus one: kind 3 is cKindTexts[2]. The radio buttons and the heading
// of the preview both rely on this order. The texts are narrow UTF-8 strings, so they go through
// QString::fromUtf8.
const char* const cKindTexts[4] = {"Rozliczenie indywidualne",
                                   "Rozliczenie os. samotnie wychowującej dziecko",
                                   "Rozliczenie małżonków razem", "Rozliczenie małżonków osobno"};

QString PomocHint() {
    // Builds seven extensions from the newest year down, .Ryco2022Kvo to .Ryco2016Kvo.
    QStringList kvo;
    for (int y = 2022; y >= 2016; --y)
        kvo << QStringLiteral(".Ryco%1Kvo").arg(y);
    return QStringLiteral("Na chwilę obecną program umożliwia import z formatów:\r\n"
                          "- Ryco Zub (.RycoZub, .RYCO2019NG, .RYCO2018NG, .RYCO2017NG, .RYCO2016NG),\r\n"
                          "- Norvia PIT (") +
           kvo.join(QStringLiteral(", ")) +
           QStringLiteral(").\r\n\r\nFiltr importowanego formatu można zmienić w oknie wyboru pliku.");
}

void ShowImportBox(QWidget* Owner, const QString& Caption, const QString& Text, const QImage* Image,
                   int Width = -1) {
    TMessageBoxForm::Show(Owner, Caption, Text, Image,
                          {TMessageBoxButton::Create(QStringLiteral("Ok"), true, true, true)}, Width);
}

} // namespace import_form_cpp

using namespace import_form_cpp;

// ----- worker -----

TImportBackgroundWorkerThread::TImportBackgroundWorkerThread(std::function<void()> MainProc,
                                                             std::function<void()> EndProc)
    : FMainProc(std::move(MainProc)), FEndProc(std::move(EndProc)) {
    // The signal is emitted by the worker, but this object lives in the thread that created it, so
    // the lambda is queued to that thread's event loop. That lets EndProc touch widgets. The
    // object then deletes itself, so creators keep no pointer to it.
    connect(this, &QThread::finished, this, [this] {
        if (FEndProc) FEndProc();
        deleteLater();
    });
    // Starts only when the connection stands; a short job could otherwise finish before anything
    // listens, and the interface would stay locked.
    start();
}

void TImportBackgroundWorkerThread::run() {
    // An exception leaving run() would end the whole program. It is swallowed here, and finished
    // is still emitted, so the end routine runs after a failed job too.
    try {
        if (FMainProc) FMainProc();
    } catch (...) {
        // The end routine reports the missing result.
    }
}

// ----- class routines -----

void TImportForm::UpdateFilterOnOpenDialog(QFileDialog* OpenDialog, QStringList* FileExtentions,
                                           int AddOnlyYear, TRozliczenieCore* RozliczenieCore) {
    // The settings return a program name with the year filled in. Passing "%1" as the year and
    // removing it again leaves the bare name for the filter caption.
    const auto appName = [](const QString& Full) {
        return QString(Full).remove(QStringLiteral("%1")).trimmed();
    };
    // The years run from the controller's module down to 2016. AddOnlyYear 0 takes them all; with
    // a module of 2022 and AddOnlyYear 2019, only the 2019 extensions are added, and *.RycoZub is
    // left out unless 2019 is also the highest module year.
    const int from = ModuleYear(RozliczenieCore);
    QString first = QStringLiteral("Pliki programu ") +
                    appName(TSettingsModule::GetAsystentApplicationName(QStringLiteral("%1"))) +
                    QStringLiteral(" (");
    QString second = QStringLiteral("Pliki programu ") +
                     appName(TSettingsModule::GetYearOldRycoApplicationName(QStringLiteral("%1"))) +
                     QStringLiteral(" (");
    QStringList a, b;
    // The exchange files of the program's database belong to the newest year only.
    if (AddOnlyYear == 0 || AddOnlyYear == HighestYear()) b << QStringLiteral("*.RycoZub");
    // ChooseFile passes the same member list at each opening, so without the clearing the
    // extensions would pile up.
    if (FileExtentions) FileExtentions->clear();
    for (int y = from; y >= 2016; --y) {
        if (AddOnlyYear != 0 && y != AddOnlyYear) continue;
        const QString ys = QString::number(y);
        a << QStringLiteral("*.") + TSettingsModule::GetAsystentExeName(ys);
        // The older program's extension is offered in the dialog filter for years before 2020:
        // 2019 adds both patterns, 2021 only the first one.
        if (y < 2020) b << QStringLiteral("*.") + TSettingsModule::GetYearOldRycoExeName(ys);
        if (FileExtentions)
            *FileExtentions << u'.' + TSettingsModule::GetAsystentExeName(ys)
                            << u'.' + TSettingsModule::GetYearOldRycoExeName(ys);
    }
    if (FileExtentions && (AddOnlyYear == 0 || AddOnlyYear == HighestYear()))
        *FileExtentions << QStringLiteral(".RycoZub");
    first += a.join(u' ') + u')';
    second += b.join(u' ') + u')';
    // The dialog and the extension list are both optional, so a caller can ask for either of them
    // alone.
    if (OpenDialog) OpenDialog->setNameFilters({first, second});
}

// Compares the last suffix, with its dot, without regard to case: "dane.kopia.rycozub" gives
// ".RYCOZUB" and matches the listed ".RycoZub". ErrorMessage is cleared first, so it holds text
// only after a refusal.
bool TImportForm::CheckFileExtention(const QStringList& FileExtentions, const QString& FileName,
                                     QString& ErrorMessage) {
    ErrorMessage.clear();
    const QString ext = (u'.' + QFileInfo(FileName).suffix()).toUpper();
    for (const QString& e : FileExtentions)
        if (e.toUpper() == ext) return true;
    ErrorMessage = QStringLiteral("Nie obsługiwany format pliku.");
    return false;
}

// Gives the result a file name that fits the year of the window's settlement: with OldYear 2021
// and a settlement of 2022, "dane2021" becomes "dane2022". The name comes back unchanged when the
// old year is not four characters long, the name is empty, or the window has no settlement.
void TImportForm::UpdateImportedYearToCurrent(QObject* AOwner, const QString& OldYear, QString& Result,
                                              const QString& CurrentFileName) {
    Result = CurrentFileName;
    TMainFormInternal* w = TMainFormInternal::FindMainFormByOwner(AOwner);
    TRozliczenie* r = w && w->RozliczenieCore() ? w->RozliczenieCore()->Rozliczenie() : nullptr;
    if (OldYear.size() != 4 || CurrentFileName.isEmpty() || !r) return;
    Result.replace(OldYear, r->Rok());
}

bool TImportForm::ShowFormModalOpen(QObject* AOwner, const QString& FileName) {
    const size_t before = Core ? Core->MainFormList().size() : 0;
    bool post = false;
    {
        // The inner block destroys the dialog before a window is brought to the front. Setting the
        // text fires textChanged, so recognition, and with it the loading, starts before exec()
        // shows the dialog.
        TImportForm dialog(AOwner);
        dialog.FFileEdit->setText(FileName);
        dialog.exec();
        post = dialog.Post();
    }
    // A longer window list means the import opened a window of its own; the last entry is taken as
    // that window.
    if (Core && Core->MainFormList().size() > before) Core->MainFormList().back()->BringToFront();
    return post;
}

// ----- the dialog -----

TImportForm::TImportForm(QObject* AOwner)
    : TFormInternal(AOwner), FRozliczenieCore(std::make_unique<TRozliczenieCore>(nullptr)),
      FMainForm(TMainFormInternal::FindMainFormByOwner(AOwner)) {
    setWindowTitle(QStringLiteral("Import"));
    setObjectName(QStringLiteral("ImportForm"));
    setMinimumSize(600, 400);
    resize(720, 600);
    // The dialog works with a controller of its own, so loading, converting and previewing leave
    // the window's settlement alone. It starts from the window's module, so that both agree on the
    // year until another target year is picked.
    TRozliczenieCore* windowCore = FMainForm ? FMainForm->RozliczenieCore() : nullptr;
    if (windowCore && windowCore->ActiveCalcModuleNG())
        FRozliczenieCore->SetActiveCalcModule(windowCore->ActiveCalcModuleNG());
    if (TRozliczenie* r = windowCore ? windowCore->Rozliczenie() : nullptr)
        FCurrentRodzajRozliczenia = int(r->RodzajRozliczenia());

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    BuildPathTabs(root);
    FPages = new QStackedWidget(this);
    // The source stands above the settings, so that another source (the clipboard) can still be chosen once
    // one is loaded; the pages below it are nothing yet, the settings and the preview (which covers it).
    FLayoutOpenFile = new QWidget(this);
    root->addWidget(FLayoutOpenFile);
    root->addWidget(FPages, 1);
    // The order of these three calls fixes the page numbers that ShowPage uses: BuildSourceArea
    // adds the blank page 0, then come the settings as page 1 and the preview as page 2.
    BuildSourceArea();
    BuildSettingsPage();
    BuildPreviewPage();
    // Open or import, below the pages (it stays reachable while it disables the settings page).
    BuildOpenOrImport(root);
    BuildFooter(root);
    BuildLockLayer();
}

void TImportForm::BuildPathTabs(QVBoxLayout* Root) {
    FPathTabControl = new TPathTabControl(this);
    FPathTabControl->setMinimumHeight(56);
    // A step paints its icon in the colour of its look, so each icon is a mask (a plain picture would turn
    // into a blank square).
    const struct {
        TPathTabItem* TImportForm::*Item;
        const char* Label1;
        const char* Label2;
        TFABitmap* Icon;
        TUiNotifyEvent OnClick;
    } tabs[] = {
        {&TImportForm::FPathTabItemWybierzPlik, "Wybierz plik", "Kliknij, aby wybrać plik z dysku",
         KitIcons().FaOpenFile, [this](QObject*) { ChooseFile(); }},
        {&TImportForm::FPathTabItemUstawienia, "Ustawienia", "Ustawienia dotyczące importu",
         KitIcons().FaImportFile32, [this](QObject*) { ShowPage(1); }},
        {&TImportForm::FPathTabItemRaport, "Raport", "Zobacz raport", KitIcons().FaPDF32,
         [this](QObject*) { ShowPreview(); }},
    };
    // Each table row names the member that receives its tab, so one loop creates the three steps
    // and stores them through the member pointer.
    for (const auto& t : tabs) {
        TPathTabItem* item = FPathTabControl->Add();
        item->SetLabel1Text(QString::fromUtf8(t.Label1));
        item->SetLabel2Text(QString::fromUtf8(t.Label2));
        item->Icon()->SetFABitmap(t.Icon);
        item->OnClick = t.OnClick;
        this->*t.Item = item;
    }
    // The settings and the report open once a source is loaded.
    FPathTabItemWybierzPlik->SetIsSelected(true);
    FPathTabItemUstawienia->setEnabled(false);
    FPathTabItemRaport->setEnabled(false);
    Root->addWidget(FPathTabControl);
}

void TImportForm::BuildSourceArea() {
    FLayoutOpenFile->setObjectName(QStringLiteral("LayoutOpenFile"));
    auto* src = new QVBoxLayout(FLayoutOpenFile);
    FrbImportFromFile = new QRadioButton(QStringLiteral("Plik do importu:"), FLayoutOpenFile);
    // Set before the toggled handlers are connected, so building the page starts no recognition.
    FrbImportFromFile->setChecked(true);
    src->addWidget(FrbImportFromFile);
    auto* editRow = new QHBoxLayout;
    FFileEdit = new QLineEdit(FLayoutOpenFile);
    FFileEdit->setObjectName(QStringLiteral("EditLayout"));
    auto* folder = new QToolButton(FLayoutOpenFile);
    folder->setObjectName(QStringLiteral("FolderButton"));
    folder->setText(QStringLiteral("..."));
    if (KitIcons().OpenFile) folder->setIcon(QIcon(QPixmap::fromImage(*KitIcons().OpenFile)));
    editRow->addWidget(FFileEdit, 1);
    editRow->addWidget(folder);
    src->addLayout(editRow);
    FrbImportFromCliboard = new QRadioButton(QStringLiteral("Importuj ze schowka"), FLayoutOpenFile);
    // Stays closed until ProbeClipboard finds a text that can be imported.
    FrbImportFromCliboard->setEnabled(false);
    src->addWidget(FrbImportFromCliboard);
    FFileMessageLabel = new QLabel(FLayoutOpenFile);
    FFileMessageLabel->setObjectName(QStringLiteral("FileMessageLabel"));
    FFileMessageLabel->setStyleSheet(QStringLiteral("color: #E74C3C;"));
    FFileMessageLabel->setWordWrap(true);
    src->addWidget(FFileMessageLabel);
    // Page 0 is blank: with no source loaded, nothing is shown below the source area.
    FPages->addWidget(new QWidget(FPages));
    connect(folder, &QToolButton::clicked, this, [this] { ChooseFile(); });
    // Runs at each change of the text, so a half-typed path shows the "not found" message until it
    // names an existing file.
    connect(FFileEdit, &QLineEdit::textChanged, this, [this] { RecognizeSource(); });
    // Switching between the two buttons emits toggled twice, once for the button going off and
    // once for the one going on. Reacting to the latter alone recognizes the source once.
    for (QRadioButton* r : {FrbImportFromFile, FrbImportFromCliboard})
        connect(r, &QRadioButton::toggled, this, [this](bool On) {
            if (On) RecognizeSource();
        });
}

void TImportForm::BuildSettingsPage() {
    FLayoutImportSettings = new QWidget(FPages);
    FLayoutImportSettings->setObjectName(QStringLiteral("LayoutImportSettings"));
    auto* set = new QVBoxLayout(FLayoutImportSettings);
    FRodzajRozliczeniaNotEqualLabel = new QLabel(
        QStringLiteral(
            "Rodzaj rozliczenia utworzonego przez użytkownika i importowanego nie jest spójny. Popraw dane!"),
        FLayoutImportSettings);
    FRodzajRozliczeniaNotEqualLabel->setStyleSheet(QStringLiteral("color: #E74C3C;"));
    FRodzajRozliczeniaNotEqualLabel->setWordWrap(true);
    FRodzajRozliczeniaNotEqualLabel->setVisible(false);
    set->addWidget(FRodzajRozliczeniaNotEqualLabel);
    auto* yearRow = new QHBoxLayout;
    yearRow->addWidget(new QLabel(QStringLiteral("Rozliczenie za rok:"), FLayoutImportSettings));
    FRokRozliczeniaLabel = new QLabel(FLayoutImportSettings);
    FRokRozliczeniaLabel->setObjectName(QStringLiteral("RokRozliczeniaLabel"));
    yearRow->addWidget(FRokRozliczeniaLabel, 1);
    set->addLayout(yearRow);
    for (int k = 0; k < 4; ++k) {
        FRodzajRadios[k] = new QRadioButton(QString::fromUtf8(cKindTexts[k]), FLayoutImportSettings);
        FRodzajRadios[k]->setEnabled(false);
        set->addWidget(FRodzajRadios[k]);
        // clicked, unlike toggled, is not emitted by setChecked, so UpdateSettings can move the
        // mark without starting a conversion. Index k stands for kind k + 1.
        connect(FRodzajRadios[k], &QRadioButton::clicked, this, [this, k] { KindClick(k + 1); });
    }
    // The options, each under its heading (a row without a box); the persons' boxes open with the source.
    const struct {
        const char* Text;
        QCheckBox* TImportForm::*Box = nullptr;
        const char* Tip = nullptr;
        bool Enabled = true;
        bool Checked = false;
        void (TImportForm::*OnToggle)() = nullptr;
    } rows[] = {
        {"Dane z importowanego rozliczenia podatnika lub osoby samotnej"},
        {"przenieś jako dane małżonka", &TImportForm::FcbImportPodatnikSamotnie,
         "Zaznaczenie powoduje zmianę rodzaju rozliczenia na \"Rozliczenie małżonków osobno\".", false},
        {"Dane z importowanego rozliczenia małżonków (wspólnego lub osobnego)"},
        {"pobierz dane podatnika", &TImportForm::FcbImportWspolnyOsobnyPobierzPodatnika, nullptr, false,
         false, &TImportForm::TakeOptionChange},
        {"pobierz dane małżonka", &TImportForm::FcbImportWspolnyOsobnyPobierzMalzonka, nullptr, false, false,
         &TImportForm::TakeOptionChange},
        {"zamień kolejnością podatnika z małżonkiem", &TImportForm::FcbImportWspolnyOsobnyZamienOsoby,
         nullptr, false},
        {"Opcje importu:"},
        {"Twórz nowy, analogiczny zestaw formularzy", &TImportForm::FcbTworzAnalogicznyZestaw,
         "Zaznaczenie tej opcji powoduje zaimportowanie danych do nowego rozliczenia.\r\nOdznaczenie, "
         "zaimportuje dane na istniejące rozliczenie, importując tylko te\r\nformularze, które aktualnie "
         "są utworzone.",
         true, true, &TImportForm::UpdateSettings},
        {"Przenieś dane z bieżącego rozliczenia", &TImportForm::FcbPrzeniesDaneZBiezacegoRozliczenia,
         "Tworzy kopię bieżącego zestawu i wczytuje do niego dane z importu."},
    };
    for (const auto& r : rows) {
        if (!r.Box) {
            set->addWidget(new QLabel(QString::fromUtf8(r.Text), FLayoutImportSettings));
            continue;
        }
        auto* box = new QCheckBox(QString::fromUtf8(r.Text), FLayoutImportSettings);
        this->*r.Box = box;
        if (r.Tip) box->setToolTip(QString::fromUtf8(r.Tip));
        box->setEnabled(r.Enabled);
        box->setChecked(r.Checked);
        set->addWidget(box);
        // Connected after setChecked on purpose. The box for a new set starts ticked, and its
        // handler UpdateSettings uses the box of the next row, which does not exist yet at that
        // moment.
        if (r.OnToggle) connect(box, &QCheckBox::toggled, this, r.OnToggle);
    }
    set->addStretch(1);
    FPages->addWidget(FLayoutImportSettings);
}

void TImportForm::BuildPreviewPage() {
    FLayoutPodglad = new QWidget(FPages);
    FLayoutPodglad->setObjectName(QStringLiteral("LayoutPodglad"));
    auto* pv = new QVBoxLayout(FLayoutPodglad);
    auto* title =
        new QLabel(QStringLiteral("Podgląd danych na formularzach po wykonaniu importu"), FLayoutPodglad);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    pv->addWidget(title);
    FLabelRodzajRozliczenia = new QLabel(FLayoutPodglad);
    FLabelRodzajRozliczenia->setObjectName(QStringLiteral("LabelRodzajRozliczenia"));
    pv->addWidget(FLabelRodzajRozliczenia);
    auto* lists = new QHBoxLayout;
    FXMLRozliczenieTreeView = new TXMLRozliczenieTreeView(FLayoutPodglad, this);
    lists->addWidget(FXMLRozliczenieTreeView);
    auto* right = new QVBoxLayout;
    FLabelFormulData = new QLabel(FLayoutPodglad);
    FLabelFormulData->setObjectName(QStringLiteral("LabelFormulData"));
    right->addWidget(FLabelFormulData);
    FFormulDataTreeView = new TFormulDataTreeView(FLayoutPodglad, this);
    FFormulDataTreeView->setToolTip(QStringLiteral("Nie zaznaczone kwadraty w polach i podpolach."));
    right->addWidget(FFormulDataTreeView, 1);
    auto* options = new QHBoxLayout;
    FcbShowDetails = new QCheckBox(QStringLiteral("Pokaż szczegóły"), FLayoutPodglad);
    FcbShowDescription = new QCheckBox(QStringLiteral("Podpowiedz opisy pól"), FLayoutPodglad);
    FFormulDataCheckAllButton = new QPushButton(QStringLiteral("Zaznacz wszystkie"), FLayoutPodglad);
    if (KitIcons().Checked)
        FFormulDataCheckAllButton->setIcon(QIcon(QPixmap::fromImage(*KitIcons().Checked)));
    FFormulDataUncheckAllButton = new QPushButton(QStringLiteral("Odznacz wszystkie"), FLayoutPodglad);
    FFormulDataCheckAllButton->setEnabled(false);
    FFormulDataUncheckAllButton->setEnabled(false);
    options->addWidget(FcbShowDetails);
    options->addWidget(FcbShowDescription);
    options->addStretch(1);
    options->addWidget(FFormulDataCheckAllButton);
    options->addWidget(FFormulDataUncheckAllButton);
    right->addLayout(options);
    lists->addLayout(right, 1);
    pv->addLayout(lists, 1);
    FImportMessageLabel = new QLabel(FLayoutPodglad);
    FImportMessageLabel->setWordWrap(true);
    FImportMessageLabel->setVisible(false);
    pv->addWidget(FImportMessageLabel);
    FPages->addWidget(FLayoutPodglad);
    // A selection in the left list refills the field list on the right. When nothing is selected
    // the cast gives null, which empties the field list.
    FXMLRozliczenieTreeView->OnSelectedList().Add(
        [this](void*) {
            FFormulDataTreeView->SetXMLRozliczenieTreeViewItem(
                dynamic_cast<TXMLRozliczenieTreeViewItem*>(FXMLRozliczenieTreeView->Selected()));
        },
        this);
    connect(FcbShowDetails, &QCheckBox::toggled, this, [this] { FFormulDataTreeView->UpdateRowsVisible(); });
    connect(FFormulDataCheckAllButton, &QPushButton::clicked, this,
            [this] { FFormulDataTreeView->SetAllChecked(true); });
    connect(FFormulDataUncheckAllButton, &QPushButton::clicked, this,
            [this] { FFormulDataTreeView->SetAllChecked(false); });
}

void TImportForm::BuildOpenOrImport(QVBoxLayout* Root) {
    FOpenOrImportLayout = new QWidget(this);
    FOpenOrImportLayout->setObjectName(QStringLiteral("OpenOrImportLayout"));
    auto* oi = new QVBoxLayout(FOpenOrImportLayout);
    oi->setContentsMargins(8, 0, 8, 0);
    oi->addWidget(new QLabel(QStringLiteral("Wybierz rodzaj otwarcia pliku"), FOpenOrImportLayout));
    auto* importRow = new QHBoxLayout;
    FrbImport = new QRadioButton(FOpenOrImportLayout);
    FrbImport->setChecked(true);
    FcbImportToYears = new QComboBox(FOpenOrImportLayout);
    FcbImportToYears->setObjectName(QStringLiteral("cbImportToYears"));
    importRow->addWidget(FrbImport);
    importRow->addWidget(FcbImportToYears);
    importRow->addStretch(1);
    oi->addLayout(importRow);
    FrbOpen = new QRadioButton(FOpenOrImportLayout);
    oi->addWidget(FrbOpen);
    FOpenOrImportLayout->setVisible(false);
    Root->addWidget(FOpenOrImportLayout);
    // One connection is enough for both directions: the two buttons exclude each other, so
    // choosing import also toggles this one.
    connect(FrbOpen, &QRadioButton::toggled, this, [this] { OpenClick(); });
    connect(FcbImportToYears, &QComboBox::currentIndexChanged, this, [this] { TargetYearChange(); });
}

void TImportForm::BuildFooter(QVBoxLayout* Root) {
    auto* footer = new QHBoxLayout;
    footer->setContentsMargins(8, 6, 8, 8);
    auto* pomoc = new QPushButton(QStringLiteral("Pomoc"), this);
    pomoc->setToolTip(PomocHint());
    footer->addWidget(pomoc);
    footer->addStretch(1);
    FCancelButton = new QPushButton(QStringLiteral("Anuluj"), this);
    FPostButton = new QPushButton(QStringLiteral("Importuj"), this);
    if (KitIcons().Checked) FPostButton->setIcon(QIcon(QPixmap::fromImage(*KitIcons().Checked)));
    FPostButton->setDefault(true);
    // Opened by RecognizeSource once a source is accepted, and closed again if loading it fails.
    FPostButton->setEnabled(false);
    footer->addWidget(FCancelButton);
    footer->addWidget(FPostButton);
    Root->addLayout(footer);
    connect(FCancelButton, &QPushButton::clicked, this, [this] { reject(); });
    connect(FPostButton, &QPushButton::clicked, this, [this] { ImportClick(); });
}

// The loading layer over everything.
void TImportForm::BuildLockLayer() {
    // Belongs to no layout, so that it can lie over the other widgets; LockInterface gives it the
    // size of the dialog whenever it is shown.
    FLockInterfaceLayout = new QWidget(this);
    FLockInterfaceLayout->setObjectName(QStringLiteral("LockInterfaceLayout"));
    FLockInterfaceLayout->setAttribute(Qt::WA_StyledBackground, true);
    FLockInterfaceLayout->setStyleSheet(
        QStringLiteral("#LockInterfaceLayout { background: rgba(255,255,255,210); }"));
    auto* lock = new QVBoxLayout(FLockInterfaceLayout);
    FLoadingLabel = new QLabel(FLockInterfaceLayout);
    FLoadingLabel->setAlignment(Qt::AlignCenter);
    QFont f = FLoadingLabel->font();
    f.setPointSize(20);
    FLoadingLabel->setFont(f);
    FLoadingLabel->setStyleSheet(QStringLiteral("color: grey;"));
    lock->addWidget(FLoadingLabel);
    FLockInterfaceLayout->hide();
}

// The lock count falls in the end routine, which is delivered through the event loop. The wait
// therefore has to process events; merely blocking this thread would never see the count reach
// zero. The preview lists are emptied before the members go, because their rows refer to forms of
// the previewed settlement.
TImportForm::~TImportForm() {
    // A worker still running holds this dialog's settlements.
    while (FLockInterfaceRef > 0)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    ClearPreviewLists();
    DropClipboard();
}

void TImportForm::changeEvent(QEvent* Event) {
    TFormInternal::changeEvent(Event);
    // The dialog becomes active again when the user returns from another program, which is when
    // the clipboard may hold something new.
    if (Event->type() == QEvent::ActivationChange && isActiveWindow()) ProbeClipboard();
}

// Takes the kept text out of its register and forgets what was known of it. A number of 0 means
// nothing is registered. The zeroed type and year also make the next usable text count as a change
// in ProbeClipboard.
void TImportForm::DropClipboard() {
    if (FClipboardXMLNumber) UnregisterXMLBufferString(FClipboardXMLNumber);
    if (FClipboardNGNumber) NGBufferStrings::Remove(FClipboardNGNumber);
    FClipboardXMLNumber = 0;
    FClipboardNGNumber = 0;
    FClipboardAsString.clear();
    FClipboardSourceName.clear();
    FClipboardDataType = 0;
    FClipboardDataYear = 0;
}

void TImportForm::ProbeClipboard() {
    // A worker may be reading the kept text: the probe waits for its end.
    if (Loading()) {
        // UnlockInterface sees this mark when the work ends and runs the probe then.
        FClipboardProbePending = true;
        return;
    }
    // Closed first and opened again only at the end of the branch for usable texts, so each other
    // way out leaves the choice disabled.
    FrbImportFromCliboard->setEnabled(false);
    TRozliczenieCore* windowCore = FMainForm ? FMainForm->RozliczenieCore() : nullptr;
    TCalcModuleNG* module = windowCore ? windowCore->ActiveCalcModuleNG() : nullptr;
    QString text;
    uint16_t year = 0;
    uint8_t type = 0;
    // The clipboard is read only when the window's module is that of 2022 and has a recognizer.
    // Otherwise type stays 0, and a text kept earlier is dropped at the end.
    if (module && module->GetRokPodatkowy() == 2022 && module->RecognizeImportDataType()) {
        text = QGuiApplication::clipboard()->text();
        // A text over the limit is typed by its beginning; choosing it gives the limit's message.
        const QString typed = text.size() > RozliczenieSizeLimit ? text.first(RozliczenieSizeLimit) : text;
        if (!typed.isEmpty() && !text.contains(QChar(0)))
            type = module->RecognizeImportDataType()(reinterpret_cast<const char16_t*>(typed.utf16()), &year);
    }
    // Type 1 is registered with the XML buffers, type 3 with the NG buffers, and type 5 is used as
    // the text itself. Type 3 needs a year of at least 2019, so one of 2018 is treated like a text
    // that cannot be imported.
    if (type == 1 || (type == 3 && year >= 2019) || type == 5) {
        // A copied path of an existing file is handled as a file: it goes into the edit, whose
        // textChanged starts the recognition. The length test comes first, so a long text is not
        // looked up on disk.
        if (text.size() <= 254 && QFileInfo(text).isFile()) {
            DropClipboard();
            FrbImportFromFile->setChecked(true);
            FFileEdit->setText(text);
            return;
        }
        // A changed text is kept under a new number; the old one goes.
        if (text != FClipboardAsString) {
            // Has to come before the new values are stored, since it clears these same members.
            DropClipboard();
            FClipboardAsString = text;
            if (type == 1) {
                FClipboardXMLNumber = RegisterXMLBufferString(text);
                FClipboardSourceName = QLatin1String(cXMLBufferStringPrefix) +
                                       QString::number(FClipboardXMLNumber) + QStringLiteral(".RYCOZUB");
            } else if (type == 3) {
                FClipboardNGNumber = NGBufferStrings::Add(text);
                FClipboardSourceName = NGBufferStrings::PseudoFileName(FClipboardNGNumber, year);
            } else {
                // The text import's reader takes the text itself.
                FClipboardSourceName = text;
            }
        }
        // A new text went through DropClipboard, which zeroed the type, so it differs here. The
        // same text found again, with the same type and year, is no change: coming back to the
        // dialog does not reload a source already loaded from the clipboard.
        const bool changed = FClipboardDataType != type || FClipboardDataYear != year;
        FClipboardDataType = type;
        FClipboardDataYear = year;
        FrbImportFromCliboard->setEnabled(true);
        // The chosen clipboard now holds another text.
        if (changed && FrbImportFromCliboard->isChecked()) RecognizeSource();
        return;
    }
    // Disabling a radio button does not uncheck it, so the choice is moved to the file by hand.
    // The switch fires toggled, and the path in the edit is recognized again.
    const bool wasClipboard = FrbImportFromCliboard->isChecked();
    DropClipboard();
    if (wasClipboard) FrbImportFromFile->setChecked(true);
}

QWidget* TImportForm::CurrentPage() const {
    return FPages->currentWidget();
}

// Pages 1 and 2 open only while their tabs are enabled, that is, once a source was accepted; page
// 0 is reachable at any time. The choice between open and import is hidden on the preview and
// worked out again on the other pages when a settlement is loaded.
void TImportForm::ShowPage(int Index) {
    if (Index == 1 && !FPathTabItemUstawienia->isEnabled()) return;
    if (Index == 2 && !FPathTabItemRaport->isEnabled()) return;
    FPages->setCurrentIndex(Index);
    FLayoutOpenFile->setVisible(Index != 2);
    FPathTabItemWybierzPlik->SetIsSelected(Index == 0);
    FPathTabItemUstawienia->SetIsSelected(Index == 1);
    FPathTabItemRaport->SetIsSelected(Index == 2);
    if (Index == 2)
        FOpenOrImportLayout->setVisible(false);
    else if (FRozliczenieBase && !Loading())
        UpdateOpenOrImport();
}

void TImportForm::ChooseFile() {
    QFileDialog dialog(this);
    dialog.setObjectName(QStringLiteral("OpenDialog1"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    UpdateFilterOnOpenDialog(&dialog, &FFileExtentions, 0, FRozliczenieCore.get());
    // The text import's files too, which only this dialog reads.
    dialog.setNameFilters(dialog.nameFilters() << QStringLiteral("Dane tekstowe (*.txt)"));
    if (TSettingsModule* s = ImportSettings()) {
        const QString last = s->GetLastSLDialogPath();
        if (!last.isEmpty() && QFileInfo(last).isDir()) dialog.setDirectory(last);
    }
    // Cancelling the file dialog returns to the settings if a source is already accepted;
    // otherwise the page stays as it is.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        if (FPathTabItemUstawienia->isEnabled()) ShowPage(1);
        return;
    }
    const QString chosen = dialog.selectedFiles().front();
    if (TSettingsModule* s = ImportSettings()) s->SetLastSLDialogPath(QFileInfo(chosen).absolutePath());
    FrbImportFromFile->setChecked(true);
    // QLineEdit does not emit textChanged when the text stays the same. Choosing the same file
    // again, perhaps after it was altered on disk, therefore needs the direct call.
    if (FFileEdit->text() == chosen)
        RecognizeSource();
    else
        FFileEdit->setText(chosen);
}

// Finds the kind and year of the source and starts loading it. The tabs and the import button are
// closed at the start and opened after the last check, so each early return leaves them closed,
// with its reason in the red label. The order is: the module's recognizer, the check for an old
// Ryco file, then reading as settlement XML.
void TImportForm::RecognizeSource() {
    if (Loading()) return;
    FPathTabItemUstawienia->setEnabled(false);
    FPathTabItemRaport->setEnabled(false);
    FPostButton->setEnabled(false);
    FFileMessageLabel->clear();
    FPreviousYear = false;
    FImportFromType = iftUndef;
    FBaseRozliczenieXML.clear();
    FOpenOrImportLayout->setVisible(false);
    // The clipboard counts as the source only while a text is kept under a name; without one the
    // path in the edit is used.
    const bool clipboard = FrbImportFromCliboard->isChecked() && !FClipboardSourceName.isEmpty();
    const QString name = clipboard ? FClipboardSourceName : FFileEdit->text().trimmed();
    if (name.isEmpty()) return;
    // A text over the limit is refused before any reader looks at it.
    if (clipboard && FClipboardAsString.size() > RozliczenieSizeLimit) {
        FFileMessageLabel->setText(DataTooLargeText());
        return;
    }
    // A kept text only under the name this dialog gave it; else an absolute path of an existing regular file
    // (whose name the readers do not take for a kept text).
    const QFileInfo fi(name);
    if (!clipboard && (!fi.isAbsolute() || !fi.isFile() || IsBufferName(name))) {
        FFileMessageLabel->setText(QStringLiteral("Nie odnaleziono pliku."));
        return;
    }
    FBaseRozliczenieFileName = name;
    FBaseOldRycoRozliczenieFileName.clear();
    FSourceIsClipboard = clipboard;
    const int moduleYear = ModuleYear(FRozliczenieCore.get());
    FRok = moduleYear;
    // The module types the source first: text and spreadsheet sources are its own, and a year it reads may
    // refuse the source.
    TCalcModuleNG* module = FRozliczenieCore->ActiveCalcModuleNG();
    if (module && module->RecognizeImportDataType()) {
        // The year goes in as the module's own year and may come back changed by the recognizer,
        // hence the local copy in the type it expects.
        uint16_t year = uint16_t(FRok);
        const uint8_t type =
            module->RecognizeImportDataType()(reinterpret_cast<const char16_t*>(name.utf16()), &year);
        // Types 0 and 6 end here with a message. Types 3 and 4 end here for years before 2017,
        // otherwise the readers below decide, as they do for types without a case. Type 5 is
        // settled here, so the check for old files and the XML reading are skipped.
        switch (type) {
        case 0:
            FRok = year;
            FFileMessageLabel->setText(
                QStringLiteral("Nieznany / nieobsługiwany format pliku dla rozliczenie na rok ") +
                QString::number(year));
            return;
        case 3:
        case 4:
            if (year < 2017) {
                FFileMessageLabel->setText(QStringLiteral(
                    "Program nie umożliwia importowania rozliczeń za rok wcześniejszy od 2017r."));
                return;
            }
            // The reader below decides.
            break;
        case 5: {
            if (year < 2020) {
                FFileMessageLabel->setText(QStringLiteral("Program nie umożliwia importowania rozliczeń z "
                                                          "danych tekstowych za rok wcześniejszy od 2020r."));
                return;
            }
            // For a clipboard source, name is the text itself, not a path. FSourceIsClipboard
            // later tells the text import which of the two it receives.
            FImportFromType = iftIniTxt;
            FBaseOldRycoRozliczenieFileName = name;
            FRok = year;
            FPreviousYear = FRok != moduleYear;
            break;
        }
        case 6:
            // No reader of spreadsheets is built for this year.
            FFileMessageLabel->setText(QStringLiteral("Nie obsługiwany format pliku."));
            return;
        default:
            break;
        }
    }
    bool oldRyco = false;
    // A source already typed as text data is not asked about again. For the others the check can
    // fail with an ERycoError, whose message is shown in the label.
    if (FImportFromType == iftUndef) try {
            oldRyco = TImportManager::IsOldRycoFile(name);
        } catch (const ERycoError& e) {
            FFileMessageLabel->setText(e.Message());
            return;
        }
    if (FImportFromType == iftIniTxt) {
        // Typed above.
    } else if (oldRyco) {
        FImportFromType = iftOldRyco;
        FBaseOldRycoRozliczenieFileName = name;
        bool ok = false;
        // The year comes from the file extension. If it is not a number FRok becomes 0, meaning
        // unknown: the limit of 2017 is then not applied, and UpdateOpenOrImport offers no choice
        // of years.
        FRok = TImportManager::GetRokFromExtOldRycoFile(name).toInt(&ok);
        if (!ok) FRok = 0;
        if (FRok != 0 && FRok < 2017) {
            FFileMessageLabel->setText(
                QStringLiteral("Program nie umożliwia importowania rozliczeń za rok wcześniejszy od 2017r."));
            return;
        }
        FPreviousYear = FRok != moduleYear;
    } else {
        QString error;
        if (!ReadRozliczenieXMLFile(FRozliczenieCore.get(), name, FBaseRozliczenieXML, error)) {
            FFileMessageLabel->setText(error);
            return;
        }
        bool ok = false;
        FRok = GetRokRozliczeniaFromXML(FBaseRozliczenieXML).trimmed().toInt(&ok);
        if (!ok) FRok = 0;
        // Decides how the worker loads the file. With a module of 2022, a file of 2022 is
        // recreated as it is, while one of 2021 goes through the previous-year import. A year that
        // cannot be read is 0 and so also counts as another year.
        FImportFromType = FRok == moduleYear ? iftSelf : iftSelfPrevousYear;
        FPreviousYear = FImportFromType == iftSelfPrevousYear;
    }
    // Opened before the content is loaded, because ShowPage(1) below refuses a disabled tab.
    // LoadBaseRozliczenieEnd closes them again if nothing could be loaded.
    FPathTabItemUstawienia->setEnabled(true);
    FPathTabItemRaport->setEnabled(true);
    FPostButton->setEnabled(true);
    // A new source needs a new preview.
    FLastSettings.clear();
    FRokRozliczeniaLabel->setText(FRok ? QString::number(FRok) : QString());

    // A clipboard text has no file to name the result after.
    FFileName = clipboard ? QString() : FFileEdit->text();
    // A new source is aimed at the year of the dialog's module until TargetYearChange picks
    // another.
    FFTargetYear = moduleYear;
    ShowPage(1);
    StartLoading();
}

void TImportForm::StartLoading() {
    // What the worker needs of the window is taken here, on the UI thread.
    FLoadingLabel->setText(QStringLiteral("Wczytywanie pliku..."));
    FWindowXML.clear();
    // The previous-year import gets the window's settlement as this XML text and builds its own
    // copy, so the worker does not read the live settlement. The text stays empty when the window
    // has no forms.
    if (HasCurrentForms()) FWindowXML = FMainForm->RozliczenieCore()->Rozliczenie()->GetXML();
    FcbTworzAnalogicznyZestaw->setEnabled(false);
    // Locks before the worker exists, since the worker starts in its constructor. The matching
    // unlock is the first step of the end routine.
    LockInterface();
    new TImportBackgroundWorkerThread([this] { LoadBaseRozliczenie(); },
                                      [this] { LoadBaseRozliczenieEnd(); });
}

void TImportForm::UpdateOpenOrImport() {
    const int highest = HighestYear();
    if (FRok != 0) {
        // With a highest year of 2022, a source of 2021 has one possible target and needs no list,
        // while one of 2019 gets 2020, 2021 and 2022. A source from the highest year or later also
        // takes this branch, as the difference is then zero or negative.
        if (highest - FRok < 2) {
            FcbImportToYears->setVisible(false);
            FrbImport->setText(
                QStringLiteral("Importuj rozliczenie z %1 roku do bieżącego (%2).").arg(FRok).arg(highest));
        } else {
            QStringList years;
            for (int y = FRok + 1; y <= highest; ++y)
                years << QString::number(y);
            // The list is refilled only when its years differ. This method runs again after the
            // reload that a new target year causes, and refilling would throw the user's choice
            // back to the newest year.
            QStringList shown;
            for (int i = 0; i < FcbImportToYears->count(); ++i)
                shown << FcbImportToYears->itemText(i);
            if (shown != years) {
                // Filling the box changes its current index, which would otherwise call
                // TargetYearChange and start another load.
                const QSignalBlocker block(FcbImportToYears);
                FcbImportToYears->clear();
                FcbImportToYears->addItems(years);
                FcbImportToYears->setCurrentIndex(int(years.size()) - 1);
            }
            FcbImportToYears->setVisible(true);
            FrbImport->setText(QStringLiteral("Importuj rozliczenie z %1 roku do roku: ").arg(FRok));
        }
        FrbOpen->setText(QStringLiteral("Otwórz rozliczenie w module za rok %1.").arg(FRok));
    }
    // The choice appears only off the preview page, for a known year other than the highest one
    // that also has a module to open the source in.
    FOpenOrImportLayout->setVisible(FPages->currentIndex() != 2 && FRok != 0 && FRok != highest &&
                                    ModuleOfYear(FRok));
}

void TImportForm::OpenClick() {
    if (FrbOpen->isChecked()) {
        // If the source's module is missing or cannot be loaded, the mark goes back to import.
        // Both buttons are blocked while it moves, so that this handler is not called again from
        // inside itself.
        TCalcModuleNG* m = ModuleOfYear(FRok);
        if (!m || !m->CanLoad(this)) {
            const QSignalBlocker a(FrbOpen), b(FrbImport);
            FrbImport->setChecked(true);
        }
    }
    // The source opens unchanged in its own year: nothing to set.
    FLayoutImportSettings->setEnabled(!FrbOpen->isChecked());
}

// Moves the dialog's own controller to the chosen year and loads the source again for it. The
// preview's settings text is cleared by hand, because SettingsText does not contain the target
// year and would look unchanged. An index below 0 means the list has no selection.
void TImportForm::TargetYearChange() {
    if (Loading() || FcbImportToYears->currentIndex() < 0) return;
    FFTargetYear = FcbImportToYears->currentText().toInt();
    {
        TBusyCursorScope busy;
        if (TCalcModuleNG* m = ModuleOfYear(FFTargetYear)) FRozliczenieCore->SetActiveCalcModule(m);
    }
    // The base is read again for the target year; the loading layer keeps it to one worker at a time.
    FLastSettings.clear();
    StartLoading();
}

void TImportForm::LockInterface() {
    // Counts nested locks. Only the first one shows the layer and sets the busy cursor. The layer
    // takes the dialog's present size, as no layout keeps it fitted.
    if (FLockInterfaceRef++ == 0) {
        FLockInterfaceLayout->setGeometry(rect());
        FLockInterfaceLayout->raise();
        FLockInterfaceLayout->show();
        QApplication::setOverrideCursor(Qt::BusyCursor);
    }
}

void TImportForm::UnlockInterface() {
    // An unlock too many is ignored, so the count cannot go below zero.
    if (FLockInterfaceRef == 0) return;
    if (--FLockInterfaceRef == 0) {
        FLockInterfaceLayout->hide();
        // Qt stacks override cursors, so this takes off exactly the one that LockInterface put on
        // with the first lock.
        QApplication::restoreOverrideCursor();
        // After the end routine, which may start the next worker.
        if (FClipboardProbePending)
            QTimer::singleShot(0, this, [this] {
                // The end routine may have started another worker before this timer fires. The
                // pending mark then stays set, and the unlock of that worker schedules the probe
                // again.
                if (Loading()) return;
                FClipboardProbePending = false;
                ProbeClipboard();
            });
    }
}

// Worker thread: only the dialog's controller and settlements.
void TImportForm::LoadBaseRozliczenie() {
    // Results of an earlier load go first. The end routine judges success by FRozliczenieBase
    // alone, so a failed load has to leave it null.
    FImportMessage.clear();
    FLoadingError.clear();
    FRozliczenieBase.reset();
    FRozliczenieXML.clear();
    TImportManager* manager = FRozliczenieCore->ImportManager();
    try {
        switch (FImportFromType) {
        case iftUndef:
            FImportMessage = QStringLiteral("Nieznany / nieobsługiwany format pliku dla rozliczeń roku: ") +
                             QString::number(FRok) + u'.';
            break;
        case iftSelf:
            FRozliczenieBase = TRozliczenie_2022::Recreate(FRozliczenieCore.get(), FBaseRozliczenieXML);
            break;
        case iftSelfPrevousYear:
            if (manager) {
                // Built from the XML taken on the UI thread and living only for this import; the
                // window's own settlement is not involved.
                std::unique_ptr<TRozliczenie> existing;
                if (!FWindowXML.isEmpty())
                    existing = TRozliczenie_2022::Recreate(FRozliczenieCore.get(), FWindowXML);
                FRozliczenieBase = manager->ImportPrieviousYear(nullptr, FBaseRozliczenieXML, FImportMessage,
                                                                existing.get());
            }
            break;
        case iftOldRyco:
            if (manager)
                FRozliczenieBase = manager->ImportOldRyco(FBaseOldRycoRozliczenieFileName, FImportMessage);
            break;
        case iftIniTxt:
            // A reader's refusal is its report.
            if (manager)
                FRozliczenieBase = manager->ImportIniText(
                    FBaseOldRycoRozliczenieFileName,
                    FSourceIsClipboard ? TImportTextSource::Text : TImportTextSource::File, FImportMessage);
            break;
        case iftXlsFile:
            break;
        }
        // This text, not the object, is what CreateRozliczenieResult prepares and imports later.
        // KindClick has to take it again after each conversion.
        if (FRozliczenieBase) FRozliczenieXML = FRozliczenieBase->GetXML();
    } catch (const ERycoError& e) {
        // A half-made settlement is dropped and the error text takes the place of the report, so
        // that the end routine shows it in a message box.
        FRozliczenieBase.reset();
        FImportMessage = e.Message();
    } catch (const std::exception& e) {
        FRozliczenieBase.reset();
        FImportMessage = QString::fromUtf8(e.what());
    }
}

void TImportForm::LoadBaseRozliczenieEnd() {
    // Unlocking comes first, because UpdateSettings and ShowPage behave differently while loading:
    // the box for a new set would stay disabled and the choice between open and import would not
    // be worked out.
    UnlockInterface();
    FcbTworzAnalogicznyZestaw->setEnabled(true);
    if (!FRozliczenieBase) {
        FFileMessageLabel->setText(QStringLiteral("Błąd podczas wczytywania lub niepoprawny format pliku."));
        // RecognizeSource had opened these on the strength of the source's type alone; its content
        // has now turned out to be unusable.
        FPathTabItemUstawienia->setEnabled(false);
        FPathTabItemRaport->setEnabled(false);
        FPostButton->setEnabled(false);
        ShowPage(0);
        if (!FImportMessage.trimmed().isEmpty())
            ShowImportBox(this, windowTitle(), FImportMessage, KitIcons().Info);
        return;
    }
    // The report's box waits for its answer: the dialog behind it shows the loaded file already.
    UpdateSettings();
    UpdateOpenOrImport();
    ShowReport();
}

// A blank report hides the label and opens no box. The report is shown after loading and once more
// when the user starts the import.
void TImportForm::ShowReport() {
    FImportMessageLabel->setText(FImportMessage.trimmed());
    FImportMessageLabel->setVisible(!FImportMessage.trimmed().isEmpty());
    if (!FImportMessage.trimmed().isEmpty())
        ShowImportBox(this, QStringLiteral("Raport z importu"), FImportMessage, KitIcons().Info, 500);
}

bool TImportForm::HasCurrentForms() const {
    TRozliczenie* r =
        FMainForm && FMainForm->RozliczenieCore() ? FMainForm->RozliczenieCore()->Rozliczenie() : nullptr;
    // A settlement that is open but has no forms counts as none. The import then fills the present
    // window instead of opening a new one.
    return r && !r->AllPITFormulList().empty();
}

bool TImportForm::SameYear() const {
    // False without a main window. The two years part when a target year other than the window's
    // is chosen.
    return FMainForm && ModuleYear(FMainForm->RozliczenieCore()) == ModuleYear(FRozliczenieCore.get());
}

// Brings the options into line with the loaded source and the window. It is called after loading,
// after a change of kind and when the box for a new set is toggled.
void TImportForm::UpdateSettings() {
    const bool current = HasCurrentForms() && SameYear();
    FcbTworzAnalogicznyZestaw->setEnabled(current && !Loading());
    // With no forms to import into, or with forms of another year, a new set is the only
    // possibility, so the box is ticked and greyed. Ticking it calls this method again from
    // inside; that inner call finds it ticked already, so it goes no deeper.
    if (!current) FcbTworzAnalogicznyZestaw->setChecked(true);
    // Carrying over the current data makes sense only for a new set built beside the current
    // forms. When the box closes it is also unticked, so no hidden choice remains.
    FcbPrzeniesDaneZBiezacegoRozliczenia->setEnabled(current && FcbTworzAnalogicznyZestaw->isChecked());
    if (!FcbPrzeniesDaneZBiezacegoRozliczenia->isEnabled())
        FcbPrzeniesDaneZBiezacegoRozliczenia->setChecked(false);
    const int kind = FRozliczenieBase ? int(FRozliczenieBase->RodzajRozliczenia()) : 0;
    TCalcModuleNG* module = FRozliczenieCore->ActiveCalcModuleNG();
    for (int k = 1; k <= 4; ++k) {
        QRadioButton* r = FRodzajRadios[k - 1];
        const QSignalBlocker block(r);
        bool can = false;
        QString why;
        // The kind the source has is open without a question. Another kind opens only if the
        // module can convert to it, and otherwise shows the module's reason as its tooltip.
        if (FRozliczenieBase && k != kind && module)
            can = module->CheckConvertRodzajRozliczenia(FRozliczenieBase->CustomDataTransferSet(), uint8_t(k),
                                                        why);
        r->setEnabled(FRozliczenieBase && (k == kind || can));
        r->setToolTip(can || k == kind ? QString() : why.trimmed());
        r->setChecked(k == kind);
    }
    // Moving a person's data to the spouse is for kinds 1 and 2; the choice of persons below is
    // for kinds 3 and 4. With nothing loaded kind is 0 and both groups are closed.
    FcbImportPodatnikSamotnie->setEnabled(kind == 1 || kind == 2);
    if (!FcbImportPodatnikSamotnie->isEnabled()) FcbImportPodatnikSamotnie->setChecked(false);
    const bool spouses = kind == 3 || kind == 4;
    for (QCheckBox* c : {FcbImportWspolnyOsobnyPobierzPodatnika, FcbImportWspolnyOsobnyPobierzMalzonka}) {
        const QSignalBlocker block(c);
        // Both persons are taken when the options come up.
        if (spouses && !c->isEnabled()) c->setChecked(true);
        if (!spouses) c->setChecked(false);
        // The enabled state doubles as memory: the boxes are ticked only on the pass that opens
        // them, so a later pass, say after a change of kind from 3 to 4, keeps what the user
        // unticked.
        c->setEnabled(spouses);
    }
    // Called directly, since the signals of both boxes were blocked in the loop.
    TakeOptionChange();
    // The present data stays in play when the import goes into the current set or a copy of it.
    // Only then does a difference between the two kinds matter, and only then is the warning
    // shown.
    const bool carriesCurrent =
        !(FcbTworzAnalogicznyZestaw->isChecked() && !FcbPrzeniesDaneZBiezacegoRozliczenia->isChecked());
    FRodzajRozliczeniaNotEqualLabel->setVisible(FRozliczenieBase && HasCurrentForms() &&
                                                kind != FCurrentRodzajRozliczenia && carriesCurrent);
}

void TImportForm::KindClick(int Kind) {
    auto* base = dynamic_cast<TRozliczenie_2022*>(FRozliczenieBase.get());
    // A click on the kind the settlement already has does nothing.
    if (!base || Loading() || int(base->RodzajRozliczenia()) == Kind) return;
    QString refused;
    {
        TBusyCursorScope busy;
        try {
            // Converts the loaded settlement in place and takes its XML again. Since the kind
            // buttons are part of SettingsText, the next visit to the report builds a new preview.
            base->ConvertRodzajRozliczenia(TDataTransfer_RodzajRozliczenia(Kind));
            FRozliczenieXML = base->GetXML();
        } catch (const ERycoError& e) {
            refused = e.Message();
        }
    }
    // A refusal comes over the dialog showing the kind the file keeps, not the one clicked.
    UpdateSettings();
    if (!refused.isEmpty()) ShowImportBox(this, windowTitle(), refused, KitIcons().Warning);
}

// The last option depends on the two above it. With both persons taken it swaps them; with one
// person taken it moves that person to the other's place, and its caption says so; with neither it
// is closed and unticked.
void TImportForm::TakeOptionChange() {
    QCheckBox* p = FcbImportWspolnyOsobnyPobierzPodatnika;
    QCheckBox* m = FcbImportWspolnyOsobnyPobierzMalzonka;
    const bool pOn = p->isEnabled() && p->isChecked(), mOn = m->isEnabled() && m->isChecked();
    FcbImportWspolnyOsobnyZamienOsoby->setEnabled(pOn || mOn);
    if (!FcbImportWspolnyOsobnyZamienOsoby->isEnabled()) FcbImportWspolnyOsobnyZamienOsoby->setChecked(false);
    FcbImportWspolnyOsobnyZamienOsoby->setText(
        pOn && !mOn   ? QStringLiteral("podatnika jako małżonka")
        : mOn && !pOn ? QStringLiteral("małżonka jako podatnika")
                      : QStringLiteral("zamień kolejnością podatnika z małżonkiem"));
}

// Copies the settings into a plain structure on the UI thread, so that the preview's worker needs
// neither the widgets nor the window's settlement.
TImportOptions TImportForm::TakeOptions() const {
    const auto on = [](QCheckBox* C) { return C->isEnabled() && C->isChecked(); };
    TImportOptions o;
    o.MoveToSpouse = on(FcbImportPodatnikSamotnie);
    // When the choice of persons is closed, both take flags come out true although the boxes are
    // unticked: a source for one person is taken whole.
    o.SpouseOptions = FcbImportWspolnyOsobnyPobierzPodatnika->isEnabled();
    o.TakePodatnik = !o.SpouseOptions || FcbImportWspolnyOsobnyPobierzPodatnika->isChecked();
    o.TakeMalzonek = !o.SpouseOptions || FcbImportWspolnyOsobnyPobierzMalzonka->isChecked();
    o.SwapPersons = on(FcbImportWspolnyOsobnyZamienOsoby);
    o.TworzAnalogicznyZestaw = FcbTworzAnalogicznyZestaw->isChecked();
    o.PrzeniesDane = on(FcbPrzeniesDaneZBiezacegoRozliczenia);
    o.CurrentForms = HasCurrentForms();
    o.SameYear = SameYear();
    o.BaseKind = FRozliczenieBase ? int(FRozliczenieBase->RodzajRozliczenia()) : 0;
    // The current set travels as XML text. Merging works on a settlement recreated from it, which
    // leaves the one in the window as it is.
    if (o.CurrentForms) o.WindowXML = FMainForm->RozliczenieCore()->Rozliczenie()->GetXML();
    return o;
}

// A text that stands for the present choices: the path, six boxes and four kinds, 11 lines in all.
// ShowPreview and ImportClick compare it with the text kept at the last preview. A change it does
// not contain, such as a new clipboard text or target year, clears the kept text instead.
QString TImportForm::SettingsText() const {
    QStringList lines{FFileEdit->text()};
    const auto flag = [](const QAbstractButton* B) {
        return B->isChecked() ? QStringLiteral("-1") : QStringLiteral("0");
    };
    for (const QAbstractButton* b : {static_cast<QAbstractButton*>(FcbImportPodatnikSamotnie),
                                     static_cast<QAbstractButton*>(FcbImportWspolnyOsobnyPobierzPodatnika),
                                     static_cast<QAbstractButton*>(FcbImportWspolnyOsobnyPobierzMalzonka),
                                     static_cast<QAbstractButton*>(FcbImportWspolnyOsobnyZamienOsoby),
                                     static_cast<QAbstractButton*>(FcbTworzAnalogicznyZestaw),
                                     static_cast<QAbstractButton*>(FcbPrzeniesDaneZBiezacegoRozliczenia)})
        lines << flag(b);
    for (const QRadioButton* r : FRodzajRadios)
        lines << flag(r);
    return lines.join(u'\n');
}

// Empties the values of one person in a settlement that has just been recreated, then has it
// recalculated. A form that belongs to that person alone is emptied whole; on a form shared in a
// joint settlement only that person's fields are.
void TImportForm::ClearOsobaData(TRozliczenie* Rozliczenie, TKogoDanePIT Kogo) {
    if (!Rozliczenie) return;
    const int kind = int(Rozliczenie->RodzajRozliczenia());
    const QString podatnik = QStringLiteral("PODATNIK"), malzonek = QStringLiteral("MALZONEK");
    const QString own = Kogo == kogo_podatnika ? podatnik : malzonek;
    const QString other = Kogo == kogo_podatnika ? malzonek : podatnik;
    // Held during the clearing and lifted in finish, which runs after success and failure alike
    // and recalculates once at the end.
    Rozliczenie->SetLoadingData(true);
    const auto finish = [&] {
        Rozliczenie->SetLoadingData(false);
        // One yes/no answer flipped and back makes the form set recalculate.
        for (TPITFormul* f : Rozliczenie->AllPITFormulList()) {
            IDataTransferForm* form = f->DataTransferForm();
            bool touched = false;
            // Looks for the first yes/no field that is not a calculated result. One such field in
            // the whole settlement is enough, so both loops stop after it.
            for (int i = 0; form && i < form->ItemCount() && !touched; ++i) {
                TIntfPtr<IDataTransferItem> item = form->GetItem(i);
                if (!item || item->IsResultField() || !Supports<IDataTransferBool>(item.Get())) continue;
                // The box is left exactly as found.
                const QString input = item->GetInputValue();
                const TDataTransferValueState state = item->GetValueState();
                const bool value = item->GetAsBool();
                item->SetAsBool(!value);
                item->SetAsBool(value);
                item->SetInputValue(input);
                item->SetValueState(state);
                touched = true;
            }
            if (touched) break;
        }
        Rozliczenie->Calculate();
    };
    try {
        for (TPITFormul* f : Rozliczenie->AllPITFormulList()) {
            IDataTransferForm* form = f->DataTransferForm();
            if (!form) continue;
            const TKogoDanePIT otherKogo = f->Kogo() == kogo_podatnika ? kogo_malzonka : kogo_podatnika;
            // Joint means kind 3 and a form that also concerns the other person. Such a form is
            // not emptied whole, as that would erase the data of the person who is kept.
            const bool joint = kind == 3 && f->GetIsKogoWspolny(otherKogo);
            const bool whole = !joint && f->Kogo() == Kogo;
            // A spouse's form of a separate settlement names the persons the other way round.
            const bool swapped = kind == 4 && f->Kogo() == kogo_malzonka && Kogo == kogo_podatnika;
            const QString word = swapped ? other : own, counter = swapped ? own : other;
            for (int i = 0; i < form->ItemCount(); ++i) {
                TIntfPtr<IDataTransferItem> item = form->GetItem(i);
                if (!item) continue;
                const QString analytic = item->GetAnalytic().toUpper();
                if (kind == 4 && analytic.contains(other)) continue;
                if (whole) {
                    item->SetIsEmpty(true);
                } else if (analytic.contains(word)) {
                    // A field is taken as this person's only if the form has the same field for
                    // the other one. Clearing the spouse on a joint form, "A_MALZONEK" is emptied
                    // when "A_PODATNIK" exists; without that twin it stays.
                    QString counterpart = analytic;
                    counterpart.replace(word, counter);
                    if (form->FindItemByAnalytic(counterpart)) item->SetIsEmpty(true);
                }
            }
        }
        // The person's part of the settlement summary is kept apart from the forms and has to be
        // cleared as well.
        Rozliczenie->ClearPodsumowanie(Kogo);
    } catch (...) {
        finish();
        throw;
    }
    finish();
}

// Recreates the settlement and empties each person whose box is unticked; with both unticked, both
// are emptied. Without the spouse options nothing is cleared.
std::unique_ptr<TRozliczenie> TImportForm::CreateRozliczenieFromXML(const QString& XML,
                                                                    const TImportOptions& Options) {
    std::unique_ptr<TRozliczenie> r = TRozliczenie_2022::Recreate(FRozliczenieCore.get(), XML);
    if (r && Options.SpouseOptions) {
        if (!Options.TakePodatnik) ClearOsobaData(r.get(), kogo_podatnika);
        if (!Options.TakeMalzonek) ClearOsobaData(r.get(), kogo_malzonka);
    }
    return r;
}

namespace import_form_cpp {

// Target's first form of the class takes Source's first one whole (values-only, whoever's it was).
template <class T> void TakeFirstFormWhole(TRozliczenie* Target, TRozliczenie* Source, bool Clear) {
    // Does nothing unless both settlements have a form of this class: values are copied, and no
    // form is added to the target.
    T* from = Source->FormulByClassFirst<T>();
    T* to = Target->FormulByClassFirst<T>();
    if (from && to) Target->SetFormulXMLOnlyValues(to, from->GetXML(), Clear);
}

// A typed box of a form: where it is, its value and what was typed.
struct TTypedBox {
    // Form and Analytic find the box again after other values went in. Value is compared to see
    // whether the box still holds the same value, and Typed is the raw input to put back.
    QString Form, Analytic, Value, Typed;
};

// Collects the boxes whose value was entered by the user. Duplicates of other fields and empty
// boxes are left out.
std::vector<TTypedBox> TypedBoxes(TRozliczenie* R) {
    std::vector<TTypedBox> out;
    for (TPITFormul* f : R->AllPITFormulList())
        if (IDataTransferForm* form = f->DataTransferForm())
            for (int i = 0, n = form->ItemCount(); i < n; ++i)
                if (const TIntfPtr<IDataTransferItem> item = form->GetItem(i);
                    item && !item->GetIsDuplikat() && !item->GetIsEmpty() && item->GetValueState() == vs_user)
                    out.push_back({f->InternalID(), item->GetAnalytic(), GetItemValueText(item.Get()),
                                   item->GetInputValue()});
    return out;
}

// The persons' values, taken last, reach the boxes that show them as copies: a typed box they reach with its
// own value stays typed, with what was typed.
void KeepTyped(TRozliczenie* R, const std::vector<TTypedBox>& Boxes) {
    for (const TTypedBox& b : Boxes) {
        TPITFormul* f = R->GetFormulByInternalID(b.Form);
        IDataTransferForm* form = f ? f->DataTransferForm() : nullptr;
        const TIntfPtr<IDataTransferItem> item = form ? form->FindItemByAnalytic(b.Analytic) : nullptr;
        // Only a box that still holds the same value but lost its typed state is repaired. If its
        // value was 100 and is 100 now, it becomes typed again with its old input; if it is 120
        // now, the new value stands. A form or field no longer found is passed over.
        if (!item || item->GetIsEmpty() || item->GetValueState() == vs_user ||
            GetItemValueText(item.Get()) != b.Value)
            continue;
        item->SetValueState(vs_user);
        if (item->GetInputValue() != b.Typed) item->SetInputValue(b.Typed);
    }
}

} // namespace import_form_cpp

// Puts imported values into an existing settlement without touching its filings. The steps are:
// note the filings, take the forms' values, note the typed boxes, take the persons' values,
// restore the filings, restore the typed boxes, calculate. Flags and import type are put back on
// failure too.
void TImportForm::MergeImportedValues(TRozliczenie* Target, TRozliczenie* Source, bool Clear,
                                      const QString& XML) {
    if (!Target) return;
    // A settlement of an earlier year than the dialog's module takes the values as a previous year's.
    TImportManager* manager = FRozliczenieCore ? FRozliczenieCore->ImportManager() : nullptr;
    // Kept so that each way out can restore it: the manager belongs to the dialog and serves later
    // loads as well.
    const TImportType mode = manager ? manager->ImportType() : itNone;
    const int year = Target->CalcModuleNG() ? Target->CalcModuleNG()->RokPodatkowy() : 0;
    // Example: with the dialog's module at 2022, a target of 2020 is merged as a previous year's,
    // while one of 2022 keeps the present type. A target without a module has year 0 and changes
    // nothing.
    if (manager && year && year < ModuleYear(FRozliczenieCore.get())) manager->SetImportType(itPrieviousYear);
    const bool dont = Target->ImportDontPodsumowanie(),
               dontClear = Target->ImportDontClearValueOnPodsumowanie();
    // A form's filing is its own: its reference, its receipt and its confirmed edit stay as they were,
    // whatever the imported file says of its own filing.
    // The reference box comes back as it stood, whose value it was and as it was typed.
    struct TFiling {
        QString Id, Ref, UPO;
        qint64 Stamp;
        TDataTransferValueState RefState;
        QString RefTyped;
    };
    // Returns an empty pointer for a form without data or without this field, so each use has to
    // test it.
    const auto refBox = [](TPITFormul* F) {
        return F->DataTransferForm() ? F->DataTransferForm()->FindItem(600) : TIntfPtr<IDataTransferItem>();
    };
    std::vector<TFiling> filings;
    for (TPITFormul* f : Target->AllPITFormulList()) {
        const TIntfPtr<IDataTransferItem> ref = refBox(f);
        // Forms are remembered by their internal ID, not by pointer, and looked up again when the
        // values are restored.
        filings.push_back({f->InternalID(), f->GeteDekNrRef(), f->UPOData(),
                           f->EditAfterSendTimeStamp().AsInt(), ref ? ref->GetValueState() : vs_undefined,
                           ref ? ref->GetInputValue() : QString()});
    }
    const auto keepFilings = [&] {
        for (const TFiling& k : filings)
            if (TPITFormul* f = Target->GetFormulByInternalID(k.Id)) {
                // The reference comes first, then the state and raw input of its box, since
                // writing the reference may change both. Each of the three is written only if it
                // differs.
                if (f->GeteDekNrRef() != k.Ref) f->SeteDekNrRef(k.Ref);
                if (const TIntfPtr<IDataTransferItem> ref = refBox(f)) {
                    if (ref->GetValueState() != k.RefState) ref->SetValueState(k.RefState);
                    if (ref->GetInputValue() != k.RefTyped) ref->SetInputValue(k.RefTyped);
                }
                f->SetUPOData(k.UPO);
                f->EditAfterSendTimeStamp().SetAsInt(k.Stamp);
            }
    };
    // The summary is not redone while the forms' values go in; the persons' values come last, from the
    // import, also after a failure, and a value the import leaves empty keeps the target's (a one-person
    // file leaves the spouse as she is).
    const auto finish = [&] {
        // The two flags return at different moments: the summary is allowed again before the
        // persons' values go in, while the protection of values left empty has to last until they
        // are in.
        Target->SetImportDontPodsumowanie(dont);
        try {
            Target->SetXMLPodsumowanieData(XML);
        } catch (...) {
            Target->SetImportDontClearValueOnPodsumowanie(dontClear);
            throw;
        }
        Target->SetImportDontClearValueOnPodsumowanie(dontClear);
    };
    Target->SetImportDontPodsumowanie(true);
    Target->SetImportDontClearValueOnPodsumowanie(true);
    std::vector<TTypedBox> typed;
    try {
        Target->SetXMLOnlyValues(XML, Clear);
        // A source that is the target itself has nothing to hand over, and a null source leaves
        // just the XML values.
        if (Source && Source != Target) {
            TakeFirstFormWhole<uRozliczenie::TPITD>(Target, Source, Clear);
            TakeFirstFormWhole<uRozliczenie::TPIT2K>(Target, Source, Clear);
        }
        // Gathered at this point because it has to include what the import has just typed, yet
        // come before the persons' values overwrite the boxes that show copies of them.
        typed = TypedBoxes(Target);
    } catch (...) {
        // The persons' values are still attempted after a failure. A second error from that is
        // dropped, so that the caller receives the first one.
        try {
            finish();
        } catch (...) {
        }
        keepFilings();
        if (manager) manager->SetImportType(mode);
        throw;
    }
    try {
        finish();
    } catch (...) {
        // The same restoring for a failure in the last step; otherwise a settlement already open
        // in a window would keep the imported file's filing data.
        keepFilings();
        if (manager) manager->SetImportType(mode);
        throw;
    }
    keepFilings();
    if (manager) manager->SetImportType(mode);
    // Typed again before the calculation, which takes a typed box its rule now claims, as on the settlement
    // opened anew.
    KeepTyped(Target, typed);
    Target->ForceCalculate();
}

// Builds what the import would give and says through State where it belongs. Preview and import
// share it, so both follow the same rules. For the choices it reads Options, not the widgets,
// because the preview calls it on a worker thread.
std::unique_ptr<TRozliczenie> TImportForm::CreateRozliczenieResult(bool Preview,
                                                                   const TImportOptions& Options,
                                                                   TImportOutputState& State,
                                                                   QString& UpdatedXML) {
    State = iosDefault;
    UpdatedXML =
        PrepareImportXML(FRozliczenieXML, Options.BaseKind, Options.MoveToSpouse, Options.SwapPersons);
    // Makes a copy of the window's settlement and merges the import into that. The empty fields of
    // the import do not clear the copy, since Clear is false.
    const auto merged = [&]() -> std::unique_ptr<TRozliczenie> {
        std::unique_ptr<TRozliczenie> r =
            TRozliczenie_2022::Recreate(FRozliczenieCore.get(), Options.WindowXML);
        MergeImportedValues(r.get(), FRozliczenieBase.get(), false, UpdatedXML);
        return r;
    };
    // Values of one year are not merged into forms of another: the import gets a window of its
    // own, whatever the box for a new set says.
    if (Options.CurrentForms && !Options.SameYear) {
        State = iosCreateNewWindow;
        return CreateRozliczenieFromXML(UpdatedXML, Options);
    }
    if (Options.TworzAnalogicznyZestaw) {
        // Without current forms the state stays iosDefault, and ImportClick replaces the empty
        // settlement in the present window. With forms a new window is used, holding either the
        // import alone or the current set with the import merged in.
        if (Options.CurrentForms) State = iosCreateNewWindow;
        if (!(Options.CurrentForms && Options.PrzeniesDane))
            return CreateRozliczenieFromXML(UpdatedXML, Options);
        return merged();
    }
    State = iosUpdateCurrentSet;
    // Outside a preview nothing is built for an update: null is returned, and ImportClick merges
    // into the window's live settlement itself.
    if (!Preview || !Options.CurrentForms) return nullptr;
    return merged();
}

// ----- the preview page -----

bool TImportForm::ShowDetails() const {
    return FcbShowDetails->isChecked();
}
bool TImportForm::ShowDescription() const {
    return FcbShowDescription->isChecked();
}
void TImportForm::SetLabelFormulData(const QString& Text) {
    FLabelFormulData->setText(Text);
}

void TImportForm::SetFormulDataButtonsEnabled(bool Value) {
    FFormulDataCheckAllButton->setEnabled(Value);
    FFormulDataUncheckAllButton->setEnabled(Value);
}

QString TImportForm::FieldDescription(TPITFormul* Formul, IDataTransferItem* Item) {
    if (!Formul || !Item) return {};
    const QString name = Formul->FormulName().Symbol + QStringLiteral("_CIF");
    // The layout of a form is a text resource named after its symbol with "_CIF" added. It is
    // loaded once and kept split into lines, because the descriptions are looked up field by
    // field.
    auto it = FCIFCache.find(name);
    if (it == FCIFCache.end()) {
        TCalcModuleNG* m = FRozliczenieCore->ActiveCalcModuleNG();
        const TResourceModule* res = m ? m->GetResourceHandle() : nullptr;
        const QString text = ResourceExists(name, res)
                                 ? LoadResourceTextByCodec(name, "windows-1250", res).trimmed()
                                 : QString();
        // An empty layout is not kept.
        if (text.isEmpty()) return {};
        it = FCIFCache.insert(name, text.split(u'\n'));
    }
    const QString symbol = Item->GetSymbol();
    // The search starts at the second line. A line with the right symbol but a blank description
    // does not end it, so a later line for the same symbol can still supply the text.
    for (qsizetype i = 1; i < it->size(); ++i) {
        const QString& line = it->at(i);
        if (GetCIFValue(line, QStringLiteral("Symbol=")) != symbol) continue;
        const QString d = GetCIFValue(line, QStringLiteral("DIGDescription=")).trimmed();
        if (!d.isEmpty()) return d;
    }
    return {};
}

void TImportForm::ClearPreviewLists() {
    if (!FFormulDataTreeView) return;
    // The field list lets go first, as it shows the fields of an item that the next call removes.
    FFormulDataTreeView->SetXMLRozliczenieTreeViewItem(nullptr);
    FXMLRozliczenieTreeView->Clear();
}

// Opens the report page and rebuilds the preview on a worker if the settings changed since the
// last one.
void TImportForm::ShowPreview() {
    if (!FRozliczenieBase || Loading() || !FPathTabItemRaport->isEnabled()) return;
    ShowPage(2);
    const QString text = SettingsText();
    // Unchanged settings keep the preview and the user's ticks.
    if (text == FLastSettings) return;
    FLastSettings = text;
    FLabelRodzajRozliczenia->clear();
    FLabelFormulData->clear();
    // The rows refer to forms of the old preview, which the worker deletes as its first step, so
    // they have to be gone before it starts.
    ClearPreviewLists();
    // Stored in a member because the worker reads it after this method has returned.
    FPreviewOptions = TakeOptions();
    FLoadingLabel->setText(QStringLiteral("Generowanie podglądu..."));
    LockInterface();
    new TImportBackgroundWorkerThread(
        [this] {
            FRozliczeniePreview.reset();
            TImportOutputState state = iosDefault;
            QString xml;
            try {
                // A failure leaves no preview, and the end routine then shows an empty list.
                FRozliczeniePreview = CreateRozliczenieResult(true, FPreviewOptions, state, xml);
            } catch (...) {
                FRozliczeniePreview.reset();
            }
            // Kept with the preview, because ImportClick may use this settlement directly and then
            // needs to know where it goes.
            FLastImportOutputState = state;
            FLastUpdatedXML = xml;
        },
        [this] { BuildPreviewEnd(); });
}

void TImportForm::BuildPreviewEnd() {
    UnlockInterface();
    ++FPreviewBuilds;
    FXMLRozliczenieTreeView->GenerateTree(FRozliczeniePreview.get());
    FXMLRozliczenieTreeView->UpdateTreeRules();
    // Selecting the first form runs the selection handler, so its fields appear without a click.
    if (FXMLRozliczenieTreeView->GlobalCount() > 0)
        FXMLRozliczenieTreeView->SetSelected(FXMLRozliczenieTreeView->ItemByGlobalIndex(0));
    const int kind = FRozliczeniePreview ? int(FRozliczeniePreview->RodzajRozliczenia()) : 0;
    FLabelRodzajRozliczenia->setText(kind >= 1 && kind <= 4 ? QString::fromUtf8(cKindTexts[kind - 1])
                                                            : QString());
}

// Carries the import out in three stages: get the result from the preview or build it, put it into
// the right window, and record the file it came from. A cancelled question leaves the dialog open
// with its settings.
void TImportForm::ImportClick() {
    if (FRozliczenieXML.isEmpty() || Loading() || !FMainForm) return;
    ShowReport();
    auto* target = dynamic_cast<uMainForm::TMainForm*>(FMainForm);
    if (!target) return;
    TImportOutputState state = iosDefault;
    bool cancelled = false;
    std::unique_ptr<TRozliczenie> built;
    TRozliczenie* result = nullptr;
    QString updatedXML;
    bool fromPreview = false;
    try {
        TBusyCursorScope busy;
        // The preview is used only if the settings are still those it was built from; otherwise
        // the result is built anew and the ticks made in the old preview play no part.
        if (FRozliczeniePreview && SettingsText() == FLastSettings) {
            // The previewed settlement is the result, with the user's ticks applied (the box rows let go of
            // their boxes first).
            FFormulDataTreeView->SetXMLRozliczenieTreeViewItem(nullptr);
            // Applies the user's ticks to the previewed settlement. It works from the rows of the
            // list, so it has to come before the lists are cleared.
            FXMLRozliczenieTreeView->DeleteFormulsAndFields();
            ClearPreviewLists();
            result = FRozliczeniePreview.get();
            state = FLastImportOutputState;
            updatedXML = FLastUpdatedXML;
            fromPreview = true;
        } else {
            // For an update of the current set this returns null and only state and updatedXML are
            // used; the values are merged further down.
            built = CreateRozliczenieResult(false, TakeOptions(), state, updatedXML);
            result = built.get();
        }
        if (state == iosUpdateCurrentSet) {
            TRozliczenie* own = target->RozliczenieCore()->Rozliczenie();
            if (own->Modified()) {
                // The busy cursor is taken off while the user has to answer and put back
                // afterwards, which leaves Qt's cursor stack as the surrounding scope expects it.
                QApplication::restoreOverrideCursor();
                const int answer = target->ShowSaveMessageBox();
                QApplication::setOverrideCursor(Qt::BusyCursor);
                // Answer 2 cancels the import. Answer 0 saves first, and a save that did not
                // happen cancels too, since the merge would overwrite unsaved work. Other answers
                // go on without saving.
                if (answer == 2) cancelled = true;
                if (answer == 0) {
                    target->Zapisz();
                    if (!target->Saved()) cancelled = true;
                }
            }
            // With a preview, its own settlement supplies both the forms and the XML, so fields
            // the user unticked are not brought back from the loaded file.
            TRozliczenie* source = fromPreview && result ? result : FRozliczenieBase.get();
            const QString xml = fromPreview && result ? result->GetXML() : updatedXML;
            // A filed return the values would change is asked about first, as every change of it is: one
            // such return as itself, several as the whole settlement. A copy takes the values instead.
            uMainForm::TMainForm* into = target;
            if (!cancelled) {
                // The check is given the same merge that is carried out below, so both use the
                // same source, XML and rules.
                const std::vector<TPITFormul*> reached =
                    FiledChangedBy(own, [&](TRozliczenie* R) { MergeImportedValues(R, source, false, xml); });
                if (!reached.empty()) {
                    QApplication::restoreOverrideCursor();
                    uMainForm::TMainForm* copy = nullptr;
                    const int answer = target->CanEditSentFormul(
                        QString(), reached.size() == 1 ? reached.front() : nullptr, nullptr, copy);
                    QApplication::setOverrideCursor(Qt::BusyCursor);
                    // Answer 0 asks for a copy: the values go into the copy's window, and if none
                    // was made the import is cancelled. Answer 2 cancels, and other answers change
                    // the window's own settlement.
                    if (answer == 2 || (answer == 0 && !copy)) cancelled = true;
                    if (answer == 0 && copy) into = copy;
                }
            }
            if (!cancelled) {
                // Here the live settlement is changed in place; the controls and the form tree are
                // refreshed afterwards to show the new values.
                MergeImportedValues(into->RozliczenieCore()->Rozliczenie(), source, false, xml);
                into->RozliczenieCore()->UpdateControls();
                into->FormulTreeUpdate();
            }
        } else if (result) {
            if (state == iosCreateNewWindow) {
                // From here on target is the new window, so the file name and the import record
                // below go there as well. If no window opens, the method returns and the dialog
                // stays.
                auto* fresh = dynamic_cast<uMainForm::TMainForm*>(target->NoweOkno());
                if (!fresh) return;
                target = fresh;
                // The new window has to calculate with the module of the chosen target year before
                // it receives a settlement.
                if (TCalcModuleNG* m = ModuleOfYear(FFTargetYear))
                    target->RozliczenieCore()->SetActiveCalcModule(m);
            } else if (!target->SetRozliczenieVisible(false)) {
                cancelled = true;
            }
            if (!cancelled) {
                // Result was made under the dialog's own controller, so it is not handed over
                // itself. The window recreates the settlement from this text under its own
                // controller.
                const QString xml = result->GetXML();
                TRozliczenieCore* core = target->RozliczenieCore();
                // The tab and the tree show forms of the settlement about to be replaced, so they
                // are emptied before SetRozliczenie.
                target->ClearFormulTab();
                target->FormulTreeClear();
                target->SetRozliczenieVisible(false);
                TCalcModuleNG* own = ModuleOfYear(FRok);
                const bool opened = !FOpenOrImportLayout->isHidden() && FrbOpen->isChecked() && own;
                if (opened) {
                    // The source opens unchanged in the module of its own year.
                    core->SaveActiveCalcModule();
                    // The module is switched before the source is read, so that the settlement is
                    // created under the year it belongs to. An old Ryco file is read from disk
                    // again, and other sources are recreated from the XML text kept at
                    // recognition.
                    core->SetActiveCalcModule(own);
                    QString message;
                    if (FImportFromType == iftOldRyco && core->ImportManager())
                        core->SetRozliczenie(
                            core->ImportManager()->ImportOldRyco(FBaseOldRycoRozliczenieFileName, message));
                    else
                        core->SetRozliczenie(TRozliczenie_2022::Recreate(core, FBaseRozliczenieXML));
                } else {
                    // When an empty window takes an import of another year, it has to change to
                    // the dialog's module first. A new window already got its module above.
                    if (target == FMainForm && !SameYear())
                        core->SetActiveCalcModule(FRozliczenieCore->ActiveCalcModuleNG());
                    core->SetRozliczenie(TRozliczenie_2022::Recreate(core, xml));
                }
                target->SetRozliczenieVisible(true);
                if (TRozliczenie* r = core->Rozliczenie()) {
                    r->Calculate();
                    // What the import made is kept nowhere yet.
                    if (!opened) r->MarkUnsaved();
                }
                core->UpdateControls();
                target->FormulTreeUpdate();
            }
        }
        if (!cancelled) FPost = true;
    } catch (const ERycoError& e) {
        ShowImportBox(this, windowTitle(), e.Message(), KitIcons().Error);
    }
    // An update of the current set keeps its file name and import record; only a settlement that
    // was newly put into a window gets them from the source.
    if (FPost && FcbTworzAnalogicznyZestaw->isChecked() && state != iosUpdateCurrentSet) {
        target->RozliczenieCore()->DataBaseSetLastImportedFile(FFileName, FRok);
        target->FOverrideSaveAsQuery = true;
        QString name;
        // An unknown year is 0, and the year is then read from the source's XML. If that gives no
        // four-character year, the file name stays unchanged.
        const QString oldYear = FRok ? QString::number(FRok) : GetRokRozliczeniaFromXML(FBaseRozliczenieXML);
        UpdateImportedYearToCurrent(target, oldYear, name, FFileName);
        // A text import's file holds no settlement: it gets its file when saved.
        target->SetCurrentFileName(FImportFromType == iftIniTxt ? QString() : name);
    }
    // After a cancelled question the dialog stays open, so the user can change the settings and
    // try again.
    if (!cancelled) accept();
}

void TImportForm::closeEvent(QCloseEvent* Event) {
    // Closing is refused while a worker runs, because the worker uses this dialog's controller and
    // settlements. reject() below refuses for the same reason.
    if (Loading()) {
        Event->ignore();
        return;
    }
    TFormInternal::closeEvent(Event);
}

void TImportForm::reject() {
    if (Loading()) return;
    TFormInternal::reject();
}

void TImportForm::keyPressEvent(QKeyEvent* Event) {
    // Handled here so that Escape takes the way through reject() and is ignored during loading.
    if (Event->key() == Qt::Key_Escape) {
        reject();
        return;
    }
    TFormInternal::keyPressEvent(Event);
}
