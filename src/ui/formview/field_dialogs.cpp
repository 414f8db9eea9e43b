/*
 * Runs four modal windows: a yes/no warning, an editor of remembered values, a grid of years and a
 * column of help pictures. Each lives on the stack of the function that opens it, which stores its
 * address in a global pointer, calls exec and clears the pointer, so Current gives the open window
 * or null. What the user chose stays in the window object and is read after exec returns; the
 * editor of remembered values instead saves or cancels its own frame on the way out.
 */
#include "ui/formview/field_dialogs.h"

#include "app/calc_module_ng.h"
#include "app/core.h"
#include "app/rozliczenie_core.h"
#include "app/utils/utils.h"
#include "calc/framework/clock.h"
#include "calc/framework/resources.h"
#include "ui/controls/history_field_frame.h"
#include "ui/controls/icons_module.h"
#include "ui/controls/ucomponents.h"
#include "ui/formview/popup_busy_guard.h"

#include <QCloseEvent>
#include <QDebug>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTableWidget>
#include <QVBoxLayout>

namespace field_dialogs {

// These point at stack objects and are set only around exec. They own nothing, and a QPointer also
// turns null by itself when its object is destroyed.
QPointer<TDialog0009572> gDialog;
QPointer<THistoryFieldForm> gHistory;
QPointer<TFormulTooltipYearForm> gYear;
QPointer<TFormulTooltipPDFHelpFileForm> gPictures;
bool gYearBusy = false;

QLabel* WrappedLabel(QWidget* Parent, const QString& Text, const char* Name) {
    auto* l = new QLabel(Text, Parent);
    l->setObjectName(QString::fromLatin1(Name));
    l->setWordWrap(true);
    return l;
}

// The resources of the owner's window's year module; the program's own without one.
const TResourceModule* ModuleResources(QObject* Owner) {
    // Each step passes a null on, so a missing window, core or year module all end in a null
    // handle.
    TMainFormInternal* w = TMainFormInternal::FindMainFormByOwner(Owner);
    TRozliczenieCore* core = w ? w->RozliczenieCore() : nullptr;
    TCalcModuleNG* m = core ? core->ActiveCalcModuleNG() : nullptr;
    return m ? m->GetResourceHandle() : nullptr;
}

} // namespace field_dialogs

using namespace field_dialogs;

// ----- warning before a result box's sumator -----

TDialog0009572* TDialog0009572::Current() {
    return gDialog;
}

TDialog0009572Result TDialog0009572::ShowDialog(QObject* AOwner) {
    TDialog0009572 d(AOwner);
    gDialog = &d;
    d.exec();
    gDialog = nullptr;
    // Read while the dialog still exists. Only Edytuj with Tak checked sets it to r9572Edit;
    // Anuluj and Esc leave it as it was constructed.
    return d.FResult;
}

TDialog0009572::TDialog0009572(QObject* AOwner) : TFormInternal(AOwner) {
    setWindowTitle(ApplicationTitle());
    auto* main = new QVBoxLayout(this);
    auto* up = new QHBoxLayout;
    auto* image = new QLabel(this);
    image->setObjectName(QStringLiteral("Image"));
    // Without a warning icon the label stays empty and the texts are still shown.
    if (const QImage* w = KitIcons().Warning) image->setPixmap(QPixmap::fromImage(*w));
    up->addWidget(image, 0, Qt::AlignTop);
    auto* texts = new QVBoxLayout;
    texts->addWidget(WrappedLabel(
        this,
        QStringLiteral("UWAGA! Wypełnianie sumatora w polu wynikowym może wpłynąć na poprawność obliczeń."),
        "Label1"));
    texts->addWidget(WrappedLabel(
        this,
        QStringLiteral(
            "Jeżeli pole wynikowe ma podpola, sumator warto wypełnić w odpowiednim podpolu zamiast w "
            "polu wynikowym."),
        "Label3"));
    auto* question = new QHBoxLayout;
    question->addWidget(WrappedLabel(this, QStringLiteral("Czy na pewno chcesz otworzyć sumator"), "Label2"));
    question->addWidget(WrappedLabel(this, QStringLiteral("w polu wynikowym?"), "Label4"));
    texts->addLayout(question);
    auto* radios = new QHBoxLayout;
    // Both radio buttons have the dialog as parent, which is what makes Qt treat them as one
    // exclusive pair without a button group.
    FTak = new QRadioButton(QStringLiteral("Tak"), this);
    FTak->setObjectName(QStringLiteral("rbTak"));
    FNie = new QRadioButton(QStringLiteral("Nie"), this);
    FNie->setObjectName(QStringLiteral("rbNie"));
    // Checked before the toggled signals are connected, because UpdateButtons uses FEdit, which is
    // created further down. The call at the end of the constructor sets the first state instead.
    FNie->setChecked(true);
    radios->addWidget(FTak);
    radios->addWidget(FNie);
    radios->addStretch();
    texts->addLayout(radios);
    up->addLayout(texts, 1);
    main->addLayout(up);
    auto* down = new QHBoxLayout;
    down->addStretch();
    FEdit = new QPushButton(QStringLiteral("Edytuj"), this);
    FEdit->setObjectName(QStringLiteral("btnEdit"));
    FCancel = new QPushButton(QStringLiteral("Anuluj"), this);
    FCancel->setObjectName(QStringLiteral("btnCancel"));
    down->addWidget(FEdit);
    down->addWidget(FCancel);
    main->addLayout(down);
    QObject::connect(FTak, &QRadioButton::toggled, this, [this] { UpdateButtons(); });
    QObject::connect(FNie, &QRadioButton::toggled, this, [this] { UpdateButtons(); });
    QObject::connect(FEdit, &QPushButton::clicked, this, [this] {
        // The result has to be stored before close, as ShowDialog reads it once exec has ended.
        if (FTak->isChecked()) FResult = r9572Edit;
        close();
    });
    QObject::connect(FCancel, &QPushButton::clicked, this, [this] { close(); });
    resize(460, 220);
    UpdateButtons();
}

TDialog0009572::~TDialog0009572() = default;

// Edytuj works only while Tak is checked, so the dialog opens with it disabled and a deliberate
// choice is needed first.
void TDialog0009572::UpdateButtons() {
    FEdit->setEnabled(FTak->isChecked());
}

void TDialog0009572::keyPressEvent(QKeyEvent* Event) {
    if (Event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    TFormInternal::keyPressEvent(Event);
}

// ----- editor of remembered values -----

THistoryFieldForm* THistoryFieldForm::Current() {
    return gHistory;
}

void THistoryFieldForm::ShowFormModal(QObject* AOwner, const QString& FocusSymbol,
                                      const QString& FocusValue) {
    // The constructor takes the value before the symbol, the reverse of this function. Both are
    // strings, so the compiler would not notice a swap.
    THistoryFieldForm f(AOwner, FocusValue, FocusSymbol);
    gHistory = &f;
    f.exec();
    gHistory = nullptr;
}

THistoryFieldForm::THistoryFieldForm(QObject* AOwner, const QString& FocusValue, const QString& FocusSymbol)
    : TFormInternal(AOwner) {
    setWindowTitle(QStringLiteral("Edycja słowników"));
    // Null when the owner has no main window or when that window is not a TMainFormBase.
    FMainForm = dynamic_cast<TMainFormBase*>(TMainFormInternal::FindMainFormByOwner(AOwner));
    auto* main = new QVBoxLayout(this);
    FHistoryFieldFrame = new THistoryFieldFrame(this);
    FHistoryFieldFrame->setObjectName(QStringLiteral("HistoryFieldFrame"));
    main->addWidget(FHistoryFieldFrame, 1);
    auto* footer = new QWidget(this);
    footer->setObjectName(QStringLiteral("Footer"));
    auto* row = new QHBoxLayout(footer);
    row->addStretch();
    FZapisz = new QPushButton(QStringLiteral("Zapisz"), footer);
    FZapisz->setObjectName(QStringLiteral("Zapisz"));
    if (const QImage* ok = KitIcons().Checked) FZapisz->setIcon(QIcon(QPixmap::fromImage(*ok)));
    FZapisz->setDefault(true);
    FAnuluj = new QPushButton(QStringLiteral("Anuluj"), footer);
    FAnuluj->setObjectName(QStringLiteral("Anuluj"));
    row->addWidget(FZapisz);
    row->addWidget(FAnuluj);
    main->addWidget(footer);
    QObject::connect(FAnuluj, &QPushButton::clicked, this, [this] { close(); });
    QObject::connect(FZapisz, &QPushButton::clicked, this, [this] {
        // FPost must be set before close, since closing runs Finish, which cancels the frame's
        // changes when the flag is false. Save likewise comes first, while the frame has not yet
        // been closed.
        FPost = true;
        FHistoryFieldFrame->Save();
        close();
    });
    setMinimumSize(600, 400);
    resize(700, 480);
    // The focus symbol and value go in before Load, so the frame already holds them while it
    // loads.
    FHistoryFieldFrame->SetFocusData(FocusSymbol, FocusValue, true);
    FHistoryFieldFrame->Load();
}

THistoryFieldForm::~THistoryFieldForm() = default;

// Reached from both closeEvent and done, and one closing may pass through both; FFinished lets the
// frame be closed and cancelled once only. After Zapisz just Close runs; after Anuluj, Close and
// then Cancel.
void THistoryFieldForm::Finish() {
    if (FFinished) return;
    // Set before the frame is called, so a nested call made from there returns at once too.
    FFinished = true;
    FHistoryFieldFrame->Close();
    if (!FPost) FHistoryFieldFrame->Cancel();
}

void THistoryFieldForm::closeEvent(QCloseEvent* Event) {
    Finish();
    TFormInternal::closeEvent(Event);
}

// Covers an end by accept or reject, which arrive here without a prior closeEvent.
void THistoryFieldForm::done(int Result) {
    Finish();
    TFormInternal::done(Result);
}

void THistoryFieldForm::keyPressEvent(QKeyEvent* Event) {
    int key = Event->key();
    // Keys such as the arrows carry no text, and front() may not be called on an empty string, so
    // they get a null character.
    QChar ch = Event->text().isEmpty() ? QChar() : Event->text().front();
    // The frame sees each key that reaches the dialog first and may set it to 0 to swallow it. An
    // Esc used up there, for example, does not go on to the base class.
    FHistoryFieldFrame->KeyDown(key, ch, Event->modifiers());
    if (key == 0) {
        Event->accept();
        return;
    }
    TFormInternal::keyPressEvent(Event);
}

// ----- year picker -----

TFormulTooltipYearForm* TFormulTooltipYearForm::Current() {
    return gYear;
}

TFormulTooltipYearForm::TFormulTooltipYearForm(QObject* AOwner, const QString& UserSymbol)
    : TFormInternal(AOwner) {
    setWindowTitle(QStringLiteral("Wybierz rok do pola ") + UserSymbol);
    setWindowFlag(Qt::Tool, true);
    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(8, 8, 8, 8);
    FGrid = new QTableWidget(9, 4, this);
    FGrid->setObjectName(QStringLiteral("StringGrid2"));
    FGrid->horizontalHeader()->hide();
    FGrid->verticalHeader()->hide();
    FGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    FGrid->setShowGrid(true);
    for (int c = 0; c < 4; ++c)
        FGrid->setColumnWidth(c, 45);
    for (int r = 0; r < 9; ++r)
        FGrid->setRowHeight(r, 21);
    FGrid->setFixedHeight(185 + 6);
    main->addWidget(FGrid);
    auto* buttons = new QHBoxLayout;
    FAccept = new QPushButton(this);
    FAccept->setObjectName(QStringLiteral("YearBtnAccept"));
    if (const QImage* ok = KitIcons().Checked) FAccept->setIcon(QIcon(QPixmap::fromImage(*ok)));
    // The label lies on the accept button and holds the chosen year; ShowYearForm reads the result
    // from its text, so it must stay a bare number.
    FLabel1 = new QLabel(FAccept);
    FLabel1->setObjectName(QStringLiteral("Label1"));
    // Lets a click on the year through to the button underneath.
    FLabel1->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* acceptRow = new QHBoxLayout(FAccept);
    acceptRow->setContentsMargins(26, 0, 4, 0);
    acceptRow->addWidget(FLabel1);
    FAccept->setMinimumHeight(26);
    FCancel = new QPushButton(QStringLiteral("Zamknij"), this);
    FCancel->setObjectName(QStringLiteral("CalendarBtnCancel"));
    buttons->addWidget(FAccept, 1);
    buttons->addWidget(FCancel, 1);
    main->addLayout(buttons);
    // From the current year + 10 in the bottom-right cell backwards to the current year - 25 top left.
    const int current = RycoToday().year();
    int year = current + 10;
    // Filled from the last cell back. With 2025 as the current year, row 8 runs from 2032 to 2035,
    // row 7 ends at 2031, and 2025 itself falls in row 6, column 1.
    for (int r = 8; r >= 0; --r)
        for (int c = 3; c >= 0; --c) {
            auto* cell = new QTableWidgetItem(QString::number(year));
            cell->setTextAlignment(Qt::AlignCenter);
            // The table takes ownership of the cell here, and the cell must be in the table before
            // it can be made current.
            FGrid->setItem(r, c, cell);
            if (year == current) FGrid->setCurrentItem(cell);
            --year;
        }
    // Set by hand because the current cell was chosen before the signal below is connected.
    FLabel1->setText(QString::number(current));
    QObject::connect(FGrid, &QTableWidget::currentItemChanged, this, [this](QTableWidgetItem* Item) {
        // Item is null when no cell is current; the label then keeps the last year.
        if (Item) FLabel1->setText(Item->text());
    });
    // The first press of a double click has already made the cell current, so the label shows its
    // year by the time Accept runs.
    QObject::connect(FGrid, &QTableWidget::itemDoubleClicked, this, [this] { Accept(); });
    QObject::connect(FAccept, &QPushButton::clicked, this, [this] { Accept(); });
    QObject::connect(FCancel, &QPushButton::clicked, this, [this] { close(); });
    setFixedSize(201 + 16, 215 + 24);
}

TFormulTooltipYearForm::~TFormulTooltipYearForm() = default;

// FPostClose is what tells a confirmed year from a plain close, and it has to be set before exec
// ends.
void TFormulTooltipYearForm::Accept() {
    FPostClose = true;
    close();
}

void TFormulTooltipYearForm::keyPressEvent(QKeyEvent* Event) {
    switch (Event->key()) {
    // Key_Return is the main Enter key and Key_Enter the one on the keypad.
    case Qt::Key_Return:
    case Qt::Key_Enter:
        Accept();
        return;
    case Qt::Key_Escape:
        close();
        return;
    default:
        TFormInternal::keyPressEvent(Event);
    }
}

// Returns true only when the picker was confirmed. On false, Year keeps the value the caller
// passed in.
bool ShowYearForm(QObject* Page, const QString& UserSymbol, uint16_t& Year) {
    // exec runs its own event loop, so a second request can arrive while the picker is open; it
    // finds the flag taken and returns without opening another.
    TPopupBusyGuard busy(gYearBusy);
    if (!busy.Taken()) return false;
    TFormulTooltipYearForm f(Page, UserSymbol);
    gYear = &f;
    f.exec();
    gYear = nullptr;
    if (!f.PostClose()) return false;
    bool ok = false;
    // Year is written only if the text reads as a number.
    const int y = f.Label1()->text().toInt(&ok);
    if (ok) Year = uint16_t(y);
    return true;
}

// ----- help pictures -----

TFormulTooltipPDFHelpFileForm* TFormulTooltipPDFHelpFileForm::Current() {
    return gPictures;
}

TFormulTooltipPDFHelpFileForm::TFormulTooltipPDFHelpFileForm(QObject* AOwner, const TIMGRecord& IMGRecord)
    : TFormInternal(AOwner) {
    setWindowTitle(IMGRecord.Title);
    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(0, 0, 0, 0);
    FRectangleTitle = new QWidget(this);
    FRectangleTitle->setObjectName(QStringLiteral("RectangleTitle"));
    auto* titleRow = new QVBoxLayout(FRectangleTitle);
    titleRow->setContentsMargins(0, 10, 0, 10);
    FLabelTitle = new QLabel(FRectangleTitle);
    FLabelTitle->setObjectName(QStringLiteral("LabelTitle"));
    FLabelTitle->setWordWrap(true);
    titleRow->addWidget(FLabelTitle);
    main->addWidget(FRectangleTitle);
    // A title of spaces alone counts as empty and hides the whole title strip.
    if (!IMGRecord.Title.trimmed().isEmpty())
        FLabelTitle->setText(QLatin1Char(' ') + IMGRecord.Title + QLatin1Char(' '));
    else
        FRectangleTitle->hide();
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("VertScrollBox"));
    // Makes FContent follow the width of the visible area, which FitImages relies on; that is also
    // why no horizontal scroll bar is needed.
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Created without a parent; setWidget below hands it to the scroll area, which then deletes
    // it.
    FContent = new QWidget;
    auto* column = new QVBoxLayout(FContent);
    column->setContentsMargins(0, 0, 0, 0);
    for (const QString& name : IMGRecord.IMGFiles) {
        QString resource = name;
        // Resource names have two underscores for every dot and are in capitals: "a.b.png" is
        // looked up as "A__B__PNG".
        resource.replace(QLatin1String("."), QLatin1String("__"));
        QByteArray bytes;
        QImage bitmap;
        // Decoding is tried only when the resource was found. A picture that fails either step is
        // logged and skipped, and the rest are still shown.
        if (!LoadResourceToStream(resource.toUpper(), bytes, ModuleResources(AOwner)) ||
            !bitmap.loadFromData(bytes)) {
            qWarning().noquote() << "Brak ilustracji pomocy" << name;
            continue;
        }
        auto* image = new QLabel(FContent);
        image->setObjectName(name);
        // The pixmap stretches to the label, so its proportions depend wholly on the height
        // FitImages sets.
        image->setScaledContents(true);
        column->addWidget(image);
        // FImages and FBitmaps must grow together, as FitImages pairs them by index; a skipped
        // picture adds to neither.
        FImages.push_back(image);
        FBitmaps.push_back(bitmap);
        image->setPixmap(QPixmap::fromImage(bitmap));
    }
    // Takes up spare height, so that a short column stays at the top.
    column->addStretch();
    scroll->setWidget(FContent);
    main->addWidget(scroll, 1);
    resize(720, 600);
    FitImages();
}

TFormulTooltipPDFHelpFileForm::~TFormulTooltipPDFHelpFileForm() = default;

void TFormulTooltipPDFHelpFileForm::FitImages() {
    // Each picture is as wide as the window and keeps its proportions.
    for (size_t i = 0; i < FImages.size(); ++i) {
        const QImage& b = FBitmaps[i];
        // At least 1, so a content widget not yet laid out does not give a height of 0 through its
        // width.
        const int w = std::max(1, FContent->width());
        // A 1400x1000 picture in a 700 wide column gets a height of 500. Multiplying as double
        // keeps the fraction until the final cut to int, and the check avoids a division by zero.
        if (b.width() > 0) FImages[i]->setFixedHeight(int(double(w) * b.height() / b.width()));
    }
}

void TFormulTooltipPDFHelpFileForm::resizeEvent(QResizeEvent* Event) {
    TFormInternal::resizeEvent(Event);
    FitImages();
}

void TFormulTooltipPDFHelpFileForm::keyPressEvent(QKeyEvent* Event) {
    if (Event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    TFormInternal::keyPressEvent(Event);
}

// Returns only after the window has been closed, and gives no result back.
void ShowPDFHelpFileForm(QObject* AOwner, const TIMGRecord& IMGRecord) {
    TFormulTooltipPDFHelpFileForm f(AOwner, IMGRecord);
    gPictures = &f;
    f.exec();
    gPictures = nullptr;
}
