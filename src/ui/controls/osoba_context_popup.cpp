/*
 * Lets the user search for a person, pick one and post that person's data to the button that
 * opened the popup. TOsobaContextPopup handles showing, keys and the dimmed background;
 * TOsobaContextFrame holds the search field, grid and footer and does the loading and posting.
 * Data comes through OsobaContextSource(), which is the database module unless another source is
 * installed. Showing the popup runs LoadOsoby, Choose may first open the variant list, and Post
 * writes to the active button, hides the popup and then calls OnPost.
 */
#include "ui/controls/osoba_context_popup.h"

#include "ui/controls/color_utils.h"
#include "ui/controls/flat_progress.h"
#include "ui/controls/grid.h"
#include "ui/controls/icons_module.h"
#include "ui/controls/kit_shapes.h"
#include "ui/controls/message_box.h"
#include "ui/controls/person_context_buttons.h"
#include "ui/controls/search_edit.h"
#include "ui/controls/wariant_popup.h"

#include "app/database_module.h"
#include "app/db_module_road.h"
#include "app/utils/controls_host.h"
#include "app/utils/utils.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSizeGrip>
#include <QStyle>
#include <QTabBar>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace osoba_context_popup {

// Compared with the results of QtKeyToVirtualKey, not with Qt::Key values.
constexpr int vkReturn = 13, vkEscape = 27;

// Gives null when there is no controls host, when its database module is of another type, or when
// the road holds no module. Callers have to test the result.
TDataBaseModule* CoreDataBaseModule() {
    auto* road =
        ControlsHost() ? dynamic_cast<TDataBaseModuleRoad*>(ControlsHost()->DataBaseModule()) : nullptr;
    return road ? road->Module() : nullptr;
}

// A local static is built on first use, so a source can be installed during start-up regardless of
// the order in which globals are built. It is returned by reference so that SetOsobaContextSource
// can assign to it.
std::shared_ptr<IOsobaContextSource>& InstalledSource() {
    static std::shared_ptr<IOsobaContextSource> source;
    return source;
}

QString ChooserApplicationName() {
    return ControlsHost() ? ControlsHost()->ApplicationName() : QString();
}

// Sets a flag for the scope and puts the old value back.
struct TFlagScope {
    // While the flag is set, TOsobaContextPopup::SetVisible does nothing. Keeping the old value
    // makes scopes nest: an inner one puts back true and only the outermost puts back false. A
    // null popup, as in a frame used without one, is accepted.
    TFlagScope(TOsobaContextPopup* Popup) : FPopup(Popup), FOld(Popup && Popup->LockSetVisible()) {
        if (FPopup) FPopup->SetLockSetVisible(true);
    }
    ~TFlagScope() {
        if (FPopup) FPopup->SetLockSetVisible(FOld);
    }
    TFlagScope(const TFlagScope&) = delete;
    TFlagScope& operator=(const TFlagScope&) = delete;
    TOsobaContextPopup* FPopup;
    bool FOld;
};

QString Value(const QString& Context, const char* Name) {
    return TDataBaseModule::GetDaneOsobyValue(Context, QString::fromLatin1(Name));
}

// The house and flat number: both with "/" between, else whichever is given.
QString HouseAndFlat(const QString& Context) {
    // "12" and "3" give "12/3"; "12" alone gives "12", a flat "3" alone gives "3", and with
    // neither the result is empty.
    const QString dom = Value(Context, "NRDOMU"), lokal = Value(Context, "NRLOKALU");
    if (!dom.isEmpty() && !lokal.isEmpty()) return dom + QLatin1Char('/') + lokal;
    return dom.isEmpty() ? lokal : dom;
}

// The dimming over the window behind the popup.
class TDimRectangle : public QWidget {
public:
    explicit TDimRectangle(QWidget* Parent) : QWidget(Parent) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(Parent->rect());
        // The rectangle is not in a layout, so it watches its parent and takes the new size on
        // each resize.
        Parent->installEventFilter(this);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setOpacity(0.1);
        p.fillRect(rect(), Qt::black);
    }
    bool eventFilter(QObject* Watched, QEvent* Event) override {
        if (Watched == parent() && Event->type() == QEvent::Resize) setGeometry(parentWidget()->rect());
        return QWidget::eventFilter(Watched, Event);
    }
};

// The footer's grip: six accent dots over the footer's fill.
class TSizeGripBackground : public QWidget {
public:
    explicit TSizeGripBackground(QWidget* Parent, TAlphaColor Fill) : QWidget(Parent), FFill(Fill) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), QColor::fromRgba(FFill));
        const QColor dot = QColor::fromRgba(ColorManager().Color());
        const int w = width(), h = height();
        // At the 10 by 35 size given in Setup the dots lie at x 0, 3 and 6 in the row at y 31, at
        // 3 and 6 at y 28, and at 6 at y 25: a triangle filling the lower right corner.
        for (const QPoint& d : {QPoint(w - 4, h - 4), QPoint(w - 4, h - 7), QPoint(w - 4, h - 10),
                                QPoint(w - 7, h - 4), QPoint(w - 7, h - 7), QPoint(w - 10, h - 4)})
            p.fillRect(QRect(d, QSize(2, 2)), dot);
    }

private:
    TAlphaColor FFill;
};

constexpr TAlphaColor FooterFill = 0xFFF0F0F0;

} // namespace osoba_context_popup

// An empty function is replaced by the core lookup, so FModule can be called without a test. The
// module is looked up again on each call and not kept, so a module that appears or goes later is
// noticed; a null one makes the methods return false or an empty list.
TDataBaseOsobaContextSource::TDataBaseOsobaContextSource(std::function<TDataBaseModule*()> Module)
    : FModule(Module ? std::move(Module) : osoba_context_popup::CoreDataBaseModule) {}

bool TDataBaseOsobaContextSource::CheckConnectionStability(QObject* Owner) {
    TDataBaseModule* m = FModule();
    return m && m->CheckConnectionStability(Owner, false);
}

bool TDataBaseOsobaContextSource::OpenBR() {
    TDataBaseModule* m = FModule();
    return m && m->OpenBR(QString(), QString());
}

void TDataBaseOsobaContextSource::CloseBR() {
    if (TDataBaseModule* m = FModule()) m->CloseBR();
}

TDBOsoby TDataBaseOsobaContextSource::GetOsobyFromRYCO(QObject* Owner, const QString& SearchText) {
    TDBOsoby found;
    if (TDataBaseModule* m = FModule()) found = m->GetOsobyFromRYCO(Owner, SearchText, QString());
    // The program database's persons come without the module: they have no employees.
    for (TDBOsoba& o : found) {
        o.FDataBaseModule = nullptr;
        o.FPracownicyUpdated = true;
    }
    return found;
}

TDBOsoby TDataBaseOsobaContextSource::GetOsobyFromBR(QObject* Owner, const QString& SearchText) {
    TDataBaseModule* m = FModule();
    return m ? m->GetOsobyFromBR(Owner, SearchText) : TDBOsoby();
}

QStringList TDataBaseOsobaContextSource::OsobaRecords(const QString& ID) {
    QStringList texts;
    TDataBaseModule* m = FModule();
    IRycoZubOSOBYF* table = m ? m->RycoZubOSOBYF() : nullptr;
    if (!table) return texts;
    // The filter has to be set before First, which starts the walk over the rows it leaves. A row
    // whose GetCurrent gives null is skipped and the walk goes on.
    table->FilterByID(0, 0, ID, 0);
    for (table->First(); !table->Eof(); table->Next())
        if (TIntfPtr<IDaneOsobyF> p = table->GetCurrent()) texts << TDataBaseModule::DaneOsobyToStr(p.Get());
    return texts;
}

// Ask for the source when it is needed instead of keeping the reference: installing another one
// can release the last owner of the old object.
IOsobaContextSource& OsobaContextSource() {
    static TDataBaseOsobaContextSource core;
    auto& installed = osoba_context_popup::InstalledSource();
    return installed ? *installed : core;
}

// Passing null brings back the built-in database source.
void SetOsobaContextSource(std::shared_ptr<IOsobaContextSource> Value) {
    osoba_context_popup::InstalledSource() = std::move(Value);
}

// ----- radio buttons -----

TOsobaRadioContextButton::TOsobaRadioContextButton(QWidget* AOwner) : TFlatButton(AOwner) {
    FLabels.Create(this, true, [this] { FLabels.Layout(this); });
    UpdateStyle();
}

// Also serves as a refresh: UpdateRadioButtons passes the button already held, so that changed
// texts and visibility are copied again. With null the labels and visibility stay as they were.
void TOsobaRadioContextButton::SetOsobaContextButton(TOsobaContextButton* Value) {
    FOsobaContextButton = Value;
    if (Value) {
        FLabels.Label1->SetText(Value->Label1()->Text());
        FLabels.Label2->SetText(Value->Label2()->Text());
        // isVisibleTo ignores whether the window itself is on screen, so a button counts as
        // visible unless it, or a widget between it and its parent, was hidden on purpose.
        setVisible(Value->isVisibleTo(Value->parentWidget()));
    }
    FLabels.Layout(this);
    UpdateStyle();
}

bool TOsobaRadioContextButton::IsActive() const {
    TOsobaContextPopup* p = FOsobaContextButton ? FOsobaContextButton->OsobaContextPopup() : nullptr;
    return p && FOsobaContextButton && p->ActiveButton() == FOsobaContextButton;
}

void TOsobaRadioContextButton::Click() {
    if (OnClick) TFlatButton::Click();
    TOsobaContextPopup* p = FOsobaContextButton ? FOsobaContextButton->OsobaContextPopup() : nullptr;
    if (!p) return;
    // The active button has to change before the refresh, because IsActive reads it while the
    // styles are applied. Both halves are refreshed so that the one left also loses its pressed
    // look.
    p->SetActiveButton(FOsobaContextButton);
    p->OsobaContextFrame()->UpdateRadioButtons();
}

void TOsobaRadioContextButton::resizeEvent(QResizeEvent* Event) {
    TFlatButton::resizeEvent(Event);
    FLabels.Layout(this);
}

// Has to run after the base class has set its style, since the two labels copy the font colour the
// caption has just been given. Without a caption they become opaque black.
void TOsobaRadioContextButton::ApplyLook() {
    ColorManager().SetObjectColor(Content()->Stroke());
    const TAlphaColor c = Caption() ? Caption()->FontColor() : 0xFF000000;
    FLabels.Label1->SetFontColor(c);
    FLabels.Label2->SetFontColor(c);
}

void TOsobaRadioContextButton::SetNormalStyle() {
    TFlatButton::SetNormalStyle();
    ApplyLook();
    // The active half looks pressed in each state. The qualified call goes past this class's
    // SetPressedStyle, so ApplyLook does not run again.
    if (IsActive()) TFlatButton::SetPressedStyle();
}
void TOsobaRadioContextButton::SetDisabledStyle() {
    TFlatButton::SetDisabledStyle();
    ApplyLook();
    if (IsActive()) TFlatButton::SetPressedStyle();
}
void TOsobaRadioContextButton::SetMouseOverStyle() {
    TFlatButton::SetMouseOverStyle();
    ApplyLook();
    if (IsActive()) TFlatButton::SetPressedStyle();
}
void TOsobaRadioContextButton::SetPressedStyle() {
    TFlatButton::SetPressedStyle();
    ApplyLook();
}
void TOsobaRadioContextButton::SetFocusedStyle() {
    TFlatButton::SetFocusedStyle();
    ApplyLook();
    if (IsActive()) TFlatButton::SetPressedStyle();
}

// ----- frame -----

TOsobaContextFrame::~TOsobaContextFrame() = default;

TOsobaContextFrame::TOsobaContextFrame(TOsobaContextPopup* Popup)
    : uFrameInternal::TFrame(Popup), FOsobaContextPopup(Popup), FPodatnikButton(Popup->PodatnikButton()),
      FMalzonekButton(Popup->MalzonekButton()) {
    Setup();
}

// Without a popup there is nothing to hide after a choice, and ActiveButton falls back to the
// button in the first half, PodatnikButton.
TOsobaContextFrame::TOsobaContextFrame(QWidget* AOwner, TOsobaContextButton* PodatnikButton,
                                       TOsobaContextButton* MalzonekButton)
    : uFrameInternal::TFrame(AOwner), FPodatnikButton(PodatnikButton), FMalzonekButton(MalzonekButton) {
    Setup();
}

void TOsobaContextFrame::Setup() {
    using namespace osoba_context_popup;
    auto* outer = new QVBoxLayout(this);
    // Room at the right and the bottom for the shadow.
    outer->setContentsMargins(0, 0, 8, 8);
    Background = new TShapeWidget(this);
    Background->Shape()->Fill()->SetColor(0xFFFFFFFF);
    ColorManager().SetObjectColor(Background->Shape()->Stroke());
    outer->addWidget(Background);
    MainForm();

    auto* v = new QVBoxLayout(Background);
    v->setContentsMargins(1, 1, 1, 1);
    v->setSpacing(0);

    Layout2 = new QWidget(Background);
    Layout2->setFixedHeight(50);
    for (int i = 0; i < 2; ++i)
        FContextOsobaButtonArray[size_t(i)] = new TOsobaRadioContextButton(Layout2);
    // Index 0 and 1 are fixed roles: ActiveButton reads index 0 when there is no popup, and
    // UpdateRadioButtons gives the whole width to index 0 when index 1 is hidden.
    FContextOsobaButtonArray[0]->SetOsobaContextButton(FPodatnikButton);
    FContextOsobaButtonArray[1]->SetOsobaContextButton(FMalzonekButton);
    Layout2->installEventFilter(this);
    v->addWidget(Layout2);

    Rectangle2 = new QWidget(Background);
    auto* tabs = new QHBoxLayout(Rectangle2);
    tabs->setContentsMargins(5, 5, 5, 0);
    TabControl1 = new QTabBar(Rectangle2);
    TabControl1->addTab(QStringLiteral("Ryco"));
    TabControl1->addTab(QStringLiteral("Biuro Zub"));
    TabControl1->setObjectName(QStringLiteral("TabControl1"));
    tabs->addWidget(TabControl1);
    tabs->addStretch();
    // Connected after the tabs are added: QTabBar emits currentChanged for the first tab, and
    // LoadOsoby would then run before the grid and the search field exist.
    QObject::connect(TabControl1, &QTabBar::currentChanged, this, [this](int) { LoadOsoby(); });
    // Hiding the bar leaves its current index at 0, so TabIndex() still gives a usable answer.
    Rectangle2->hide();
    v->addWidget(Rectangle2);

    Rectangle1 = new TShapeWidget(Background);
    Rectangle1->Shape()->Fill()->SetKind(uiplatform::TBrushKind::None);
    Rectangle1->Shape()->Stroke()->SetColor(0xFFD3D3D3);
    Rectangle1->Shape()->SetSides(uiplatform::sdBottom);
    Rectangle1->setFixedHeight(30);
    FSearchEdit = new TFlatSearchEdit(Rectangle1);
    FSearchEdit->DefaultText()->SetText(QStringLiteral("Wyszukaj kontekst"));
    uiplatform::SetWidgetAlign(FSearchEdit, uiplatform::TWidgetAlign::Client, QMarginsF(5, 3, 5, 3));
    Rectangle1->installEventFilter(this);
    FSearchEdit->OnSearch = [this](QObject*) { LoadOsoby(); };
    FSearchEdit->Edit()->installEventFilter(this);
    v->addWidget(Rectangle1);

    Layout1 = new QWidget(Background);
    auto* g = new QVBoxLayout(Layout1);
    g->setContentsMargins(0, 0, 0, 0);
    FDataGrid = new TGridInternal(Layout1);
    FDataGrid->setFrameShape(QFrame::NoFrame);
    FDataGrid->setProperty("StyleLookup", QStringLiteral("customgridstyle"));
    // Columns keep the widths set in SetColumns, or dragged by the user, because neither the
    // header nor the last column stretches.
    FDataGrid->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    FDataGrid->horizontalHeader()->setStretchLastSection(false);
    FDataGrid->setShowGrid(true);
    FDataGrid->OnDblClick = [this](QObject*) { Choose(); };
    g->addWidget(FDataGrid);
    FNoDataLabel = new TLabelIcon(Layout1);
    FNoDataLabel->Caption()->SetFontSize(20);
    FNoDataLabel->Caption()->SetFontColor(0xFF808080);
    FNoDataLabel->Caption()->SetText(QStringLiteral("Brak danych."));
    FNoDataLabel->FaColorImages(0xFF808080);
    uComponents::TImage* icon = FNoDataLabel->AddIcon();
    icon->SetFABitmap(KitIcons().FaDataBase);
    icon->resize(32, icon->height());
    FNoDataLabel->resize(FNoDataLabel->width(), 40);
    FNoDataLabel->hide();
    Layout1->installEventFilter(this);
    v->addWidget(Layout1, 1);

    FWariantPopup = new TWariantPopup(this);
    // The keys come back to the chooser once the list is gone.
    FWariantPopup->OnClose = [this](QObject*) {
        if (FOsobaContextPopup && FOsobaContextPopup->isVisible()) FOsobaContextPopup->activateWindow();
    };

    Footer = new QWidget(Background);
    Footer->setFixedHeight(35);
    FillPanel(Footer, FooterFill);
    Footer->installEventFilter(this);
    // Shared set-up of the footer buttons; a null Picture leaves the button without an icon.
    const auto button = [](TFlatButton* B, const QString& Text, TFABitmap* Picture,
                           uiplatform::TWidgetAlign Align) {
        if (Picture) {
            B->CreateIcon();
            B->Icon()->SetFABitmap(Picture);
        }
        B->SetText(Text);
        B->SetAutoSize(true);
        uiplatform::SetWidgetAlign(B, Align, QMarginsF(3, 5, 3, 5));
        return B;
    };
    // The grip at the far right: a layout 10 wide over the footer's padding.
    auto* gripLayout = new QWidget(Footer);
    gripLayout->resize(10, 35);
    uiplatform::SetWidgetAlign(gripLayout, uiplatform::TWidgetAlign::MostRight);
    FSizeGripBackground = new TSizeGripBackground(gripLayout, FooterFill);
    FSizeGripBackground->setGeometry(0, 0, 10, 35);
    // QSizeGrip resizes the top-level window it sits in. It covers the lower 20 of the footer's 35
    // pixels, which takes in the painted dots; the background widget only draws.
    FSizeGrip = new QSizeGrip(gripLayout);
    FSizeGrip->setGeometry(0, 15, 10, 20);
    FSizeGrip->setWindowOpacity(0);
    FCancelButton =
        button(new TFlatButton(Footer), QStringLiteral("Anuluj"), nullptr, uiplatform::TWidgetAlign::Right);
    FCancelButton->OnClick = [this](QObject*) {
        if (FOsobaContextPopup) FOsobaContextPopup->SetVisible(false);
    };
    FPostButton = button(new TFlatButton(Footer), QStringLiteral("Wybierz"), KitIcons().FaChecked,
                         uiplatform::TWidgetAlign::Right);
    FPostButton->OnClick = [this](QObject*) { Choose(); };
    FPostButton->installEventFilter(this);
    FEmptyButton = button(new TFlatButtonDelete(Footer), QStringLiteral("Ustaw pustą wartość"),
                          KitIcons().FaDelete, uiplatform::TWidgetAlign::Left);
    // Posts an empty context with number 0 directly, so no row has to be selected as it does in
    // Choose.
    FEmptyButton->OnClick = [this](QObject*) { Post(QString(), 0); };
    v->addWidget(Footer);
}

// Layout2, Footer, Rectangle1 and Layout1's empty-list label are placed by hand, so each resize
// has to be caught here. The rest covers the hover over "Wybierz" and the keys of the search
// field.
bool TOsobaContextFrame::eventFilter(QObject* Watched, QEvent* Event) {
    const QEvent::Type t = Event->type();
    if (Watched == Layout2 && t == QEvent::Resize)
        UpdateRadioButtons();
    else if (Watched == Footer && t == QEvent::Resize)
        uiplatform::AlignChildWidgets(Footer);
    else if (Watched == Rectangle1 && t == QEvent::Resize)
        uiplatform::AlignChildWidgets(Rectangle1);
    else if (Watched == Layout1 && t == QEvent::Resize)
        FNoDataLabel->move((Layout1->width() - FNoDataLabel->width()) / 2,
                           (Layout1->height() - FNoDataLabel->height()) / 2);
    else if (Watched == FPostButton && (t == QEvent::Enter || t == QEvent::Leave))
        // The click on "Wybierz" takes the entry chosen in the open variant list.
        FWariantPopup->SetVisibleLock(t == QEvent::Enter);
    else if (Watched == FSearchEdit->Edit() && t == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(Event);
        // The arrows move the grid's selection while the focus stays in the search field, so the
        // user can go on typing. Returning true keeps them from the edit.
        if (k->key() == Qt::Key_Up || k->key() == Qt::Key_Down) {
            QApplication::sendEvent(FDataGrid, k);
            return true;
        }
        // The search goes first so that Choose works on rows for the text as typed. When one
        // person is left LoadOsoby selects it, and a single Enter is then enough.
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            FSearchEdit->SearchNow();
            Choose();
            return true;
        }
    }
    return uFrameInternal::TFrame::eventFilter(Watched, Event);
}

int TOsobaContextFrame::TabIndex() const {
    return TabControl1->currentIndex();
}

// May be null, so Choose, Post and LoadOsoby test it.
TOsobaContextButton* TOsobaContextFrame::ActiveButton() const {
    if (FOsobaContextPopup) return FOsobaContextPopup->ActiveButton();
    return FContextOsobaButtonArray[0]->OsobaContextButton();
}

void TOsobaContextFrame::UpdateRadioButtons() {
    TOsobaRadioContextButton* p = FContextOsobaButtonArray[0];
    TOsobaRadioContextButton* m = FContextOsobaButtonArray[1];
    // Each half is given its own button again to pick up new texts and visibility; this has to
    // come before the layout below, which depends on whether the second half is hidden.
    p->SetOsobaContextButton(p->OsobaContextButton());
    m->SetOsobaContextButton(m->OsobaContextButton());
    const int w = Layout2->width(), h = Layout2->height();
    if (!m->isHidden()) {
        // The odd pixel goes to the left half: at width 601 the right one gets 300 from x 301 and
        // the left one 301 from x 0, with no gap.
        m->setGeometry(w - w / 2, 0, w / 2, h);
        p->setGeometry(0, 0, w - w / 2, h);
    } else {
        p->setGeometry(0, 0, w, h);
    }
}

void TOsobaContextFrame::SetColumns() {
    const int tab = TabIndex();
    // Columns are rebuilt only when the tab changes, so widths the user has dragged survive a new
    // search.
    if (FColumnsTab == tab) return;
    FDataGrid->ClearColumns();
    if (tab == TabBiuro) {
        FDataGrid->setColumnCount(1);
        FDataGrid->setHorizontalHeaderLabels({QStringLiteral("Opis")});
        // Leaves room for a vertical scroll bar so that the single column needs no horizontal one:
        // a grid 590 wide with a bar of 17 gives 573, and a very narrow grid still gives 50.
        const int bar = FDataGrid->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, FDataGrid);
        FDataGrid->setColumnWidth(0, std::max(50, FDataGrid->width() - bar));
    } else {
        const QString first = QStringLiteral("Identyfikator podatkowy");
        FDataGrid->setColumnCount(5);
        FDataGrid->setHorizontalHeaderLabels({first, QStringLiteral("Imię"), QStringLiteral("Nazwisko"),
                                              QStringLiteral("Miejscowość"), QStringLiteral("Ulica")});
        FDataGrid->setColumnWidth(0, int(CalculateTextSize(nullptr, first).x()) + 30);
        FDataGrid->setColumnWidth(3, 200);
        FDataGrid->setColumnWidth(4, 300);
    }
    FColumnsTab = tab;
}

QString TOsobaContextFrame::CellValue(int Col, int Row) {
    using osoba_context_popup::Value;
    if (Row < 0 || Row >= int(FDBOsoby.size())) return {};
    // The grid shows the first variant only. value(0) yields an empty string for a person without
    // variants, and a row outside the list gives an empty cell.
    const QString d = FDBOsoby[size_t(Row)].GetWarianty().value(0);
    switch (Col) {
    case 0:
        if (TabIndex() == TabBiuro) return Value(d, "CAPTION");
        return Value(d, "PESEL").isEmpty() ? Value(d, "NIP") : Value(d, "PESEL");
    case 1:
        return Value(d, "IMIE");
    case 2:
        return Value(d, "NAZWISKO");
    case 3:
        return Value(d, "MIEJSCOWOSC");
    case 4: {
        const QString ulica = Value(d, "ULICA");
        // Without a street the house number is left out too; "Polna" with house 12 and flat 3
        // gives "Polna 12/3".
        if (ulica.isEmpty()) return {};
        return ulica + QLatin1Char(' ') + osoba_context_popup::HouseAndFlat(d);
    }
    default:
        return {};
    }
}

QString TOsobaContextFrame::VariantCaption(const QString& Context) {
    QString text = TDataBaseModule::DaneOsobyToCaption(Context);
    // Empty parts are skipped together with their space: country "PL", an empty commune and street
    // "Polna" add "PL Polna".
    const auto append = [&text](const QString& V) {
        if (V.isEmpty()) return;
        if (!text.isEmpty()) text += QLatin1Char(' ');
        text += V;
    };
    for (const char* key : {"KRAJ", "WOJEWODZTWO", "POWIAT", "GMINA", "ULICA"})
        append(osoba_context_popup::Value(Context, key));
    append(osoba_context_popup::HouseAndFlat(Context));
    for (const char* key : {"MIEJSCOWOSC", "KODPOCZTOWY", "POCZTA"})
        append(osoba_context_popup::Value(Context, key));
    return text;
}

void TOsobaContextFrame::LoadOsoby() {
    TBusyCursorScope busy;
    // While the source is at work a request to hide the popup is ignored, so it cannot vanish
    // halfway through a load.
    osoba_context_popup::TFlagScope lock(FOsobaContextPopup);
    // Stays off until the end of the method. An early return added in between would leave the grid
    // without repainting.
    FDataGrid->setUpdatesEnabled(false);
    SetColumns();
    FDataGrid->SetRowCount(0);
    FDBOsoby.clear();
    FWariantyLoaded.clear();
    const QString search = FSearchEdit->Edit()->text().trimmed();
    IOsobaContextSource& source = OsobaContextSource();
    FDBOsoby =
        TabIndex() == TabRyco ? source.GetOsobyFromRYCO(this, search) : source.GetOsobyFromBR(this, search);
    // Has to keep the length of FDBOsoby: LoadWarianty checks its index against that list alone
    // and then uses it here. Starting from false makes variants load again after each search.
    FWariantyLoaded.assign(FDBOsoby.size(), false);
    FDataGrid->SetRowCount(int(FDBOsoby.size()));
    // The table takes ownership of the items it is given, so they are not deleted here.
    for (int r = 0; r < int(FDBOsoby.size()); ++r)
        for (int c = 0; c < FDataGrid->columnCount(); ++c)
            FDataGrid->setItem(r, c, new QTableWidgetItem(CellValue(c, r)));
    const bool rows = !FDBOsoby.empty();
    FPostButton->setEnabled(rows);
    FPostButton->UpdateStyle();
    FNoDataLabel->setVisible(!rows);
    // The current person is marked only on the tab it was posted from, since PostContext was given
    // that tab's index.
    if (TOsobaContextButton* b = ActiveButton(); b && b->ContextTabItemIndex() == TabIndex()) {
        // Our person table keys its persons by text, so a person without a number is found by its ID.
        const QString id = TDataBaseModule::GetDaneOsobyValue(b->Context(), QStringLiteral("ID"));
        for (int r = 0; r < int(FDBOsoby.size()); ++r) {
            TDBOsoba& o = FDBOsoby[size_t(r)];
            // With number 42 the row whose FPodmiotID is 42 matches and the ID is not looked at.
            // With number 0 the ID texts are compared, and an empty ID matches nothing, so an
            // empty context selects no row.
            const bool same =
                b->ContextPodmiotID() != 0
                    ? o.FPodmiotID == b->ContextPodmiotID()
                    : !id.isEmpty() && TDataBaseModule::GetDaneOsobyValue(o.GetWarianty().value(0),
                                                                          QStringLiteral("ID")) == id;
            if (same) {
                FDataGrid->SetSelected(r);
                break;
            }
        }
    }
    // A search that leaves one person has made the choice.
    if (FDBOsoby.size() == 1 && FDataGrid->Selected() < 0) FDataGrid->SetSelected(0);
    FDataGrid->setUpdatesEnabled(true);
}

// Adds further records of the person to the variants, once per row and only when a choice needs
// them. An index out of range or a row already loaded changes nothing.
void TOsobaContextFrame::LoadWarianty(size_t Index) {
    if (Index >= FDBOsoby.size() || FWariantyLoaded[Index]) return;
    TDBOsoba& o = FDBOsoby[Index];
    bool number = false;
    const QString id = TDataBaseModule::GetDaneOsobyValue(o.GetWarianty().value(0), QStringLiteral("ID"));
    id.toLongLong(&number);
    // Only a numeric ID can be looked up: "15" goes on, while "A7" or an empty ID leaves the
    // person with the variants it has.
    if (!number) return;
    o.GetWarianty();
    for (const QString& t : OsobaContextSource().OsobaRecords(id))
        AddStringUnique(o.FWarianty, t);
    FWariantyLoaded[Index] = true;
}

// Can take two steps. The first call opens the variant list for the selected row and returns; the
// next one finds it open and passes the choice on to it. When Show returns false, or the button
// has LockWariant set, the first variant is posted at once.
void TOsobaContextFrame::Choose() {
    TBusyCursorScope busy;
    if (FWariantPopup->IsOpen()) {
        FWariantPopup->Choose();
        return;
    }
    TOsobaContextButton* b = ActiveButton();
    const int row = FDataGrid->Selected();
    const bool selected = row >= 0 && row < int(FDBOsoby.size()) && FDataGrid->SelectionInternal() &&
                          FDataGrid->SelectionInternal()->Visible();
    if (selected && !(b && b->LockWariant())) {
        LoadWarianty(size_t(row));
        if (FWariantPopup->Show(FDBOsoby[size_t(row)])) return;
    }
    if (!selected) {
        // Keeps the popup from being hidden while the message has the activation; afterwards the
        // popup is activated again so that the keys return to it.
        osoba_context_popup::TFlagScope lock(FOsobaContextPopup);
        QObject* owner = FOsobaContextPopup ? static_cast<QObject*>(FOsobaContextPopup) : this;
        TMessageBoxForm::Show(
            owner, osoba_context_popup::ChooserApplicationName(),
            QStringLiteral("Aby wybrać kontekst, zaznacz dane z powyższej tabeli."), KitIcons().Info,
            {TMessageBoxButton::Create(QStringLiteral("Zamknij"), false, true, true)}, -1, -1, true);
        if (FOsobaContextPopup) FOsobaContextPopup->activateWindow();
        return;
    }
    TDBOsoba& o = FDBOsoby[size_t(row)];
    Post(o.GetWarianty().value(0), o.FPodmiotID);
}

void TOsobaContextFrame::Post(const QString& Context, int PodmiotID) {
    // Kept in a local so that PostContext and OnPost reach the same button. The popup is hidden
    // before OnPost, so the handler finds the new context in place and the chooser gone.
    TOsobaContextButton* b = ActiveButton();
    if (!b) return;
    b->PostContext(Context, PodmiotID, TabIndex(), false);
    if (FOsobaContextPopup) FOsobaContextPopup->SetVisible(false);
    if (b->OnPost) b->OnPost(b);
}

// ----- popup -----

TOsobaContextPopup::TOsobaContextPopup(QObject* AOwner, TOsobaContextButton* PodatnikButton,
                                       TOsobaContextButton* MalzonekButton)
    : TInternalPopupForm(AOwner), FPodatnikButton(PodatnikButton), FMalzonekButton(MalzonekButton) {
    setContentsMargins(0, 0, 0, 0);
    // Linked before the frame is built, because its radio buttons find the popup through these
    // buttons when they ask whether they are active. Either button may be null here.
    if (FPodatnikButton) FPodatnikButton->SetOsobaContextPopup(this);
    if (FMalzonekButton) FMalzonekButton->SetOsobaContextPopup(this);
    FOsobaContextFrame = new TOsobaContextFrame(this);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(FOsobaContextFrame);
    resize(600, 450);
    // Keys reach the variant list first, whichever control of the popup has the focus.
    for (QWidget* w : findChildren<QWidget*>())
        w->installEventFilter(this);
}

void TOsobaContextPopup::SetVisible(bool Value) {
    // Blocks showing as well as hiding; see TFlagScope.
    if (FLockSetVisible) return;
    TInternalPopupForm::SetVisible(Value);
}

// The popup must stay while its variant list is open, although the list may take the activation.
// The frame is tested because it is created only in the constructor's body.
bool TOsobaContextPopup::GetAutoHide() const {
    return !(FOsobaContextFrame && FOsobaContextFrame->WariantPopup()->IsOpen());
}

// Runs on showing and on hiding. The old dimming and variant list go in both cases, so reopening
// starts clean and two dimming layers never pile up.
void TOsobaContextPopup::DoVisibleChanged() {
    QWidget* target = PlacementTarget();
    if (target) move(target->mapToGlobal(QPoint(0, 0)));
    delete FBackground;
    FBackground = nullptr;
    // The lock set by hovering over "Wybierz" is lifted first, as it could otherwise keep the list
    // open.
    FOsobaContextFrame->WariantPopup()->SetVisibleLock(false);
    FOsobaContextFrame->WariantPopup()->SetVisible(false);
    if (isVisible()) {
        // The extra 8 matches the right margin in Setup: a target 400 wide gives a popup of 408
        // and a visible frame of 400, flush with the target.
        if (target) resize(target->width() + 8, height());
        TFlatSearchEdit* search = FOsobaContextFrame->SearchEdit();
        search->Edit()->clear();
        // Clearing the text can start the search timer; stopping it avoids a second load right
        // after the one below.
        search->SearchTimer()->stop();
        FOsobaContextFrame->LoadOsoby();
        FOsobaContextFrame->UpdateRadioButtons();
        // Looks up the parent chain for the nearest window to dim and falls back to the main form;
        // if neither exists, nothing is dimmed.
        QWidget* behind = nullptr;
        for (QObject* o = parent(); o && !behind; o = o->parent())
            if (auto* w = qobject_cast<QWidget*>(o); w && w->isWindow()) behind = w;
        if (!behind) behind = dynamic_cast<QWidget*>(FOsobaContextFrame->MainForm());
        if (behind) {
            FBackground = new osoba_context_popup::TDimRectangle(behind);
            FBackground->show();
        }
        FOsobaContextFrame->DataGrid()->viewport()->update();
        activateWindow();
        search->Edit()->setFocus();
    } else {
        // Done on hiding rather than in Post, so that "Anuluj" and Escape also lead here.
        OsobaContextSource().CloseBR();
        for (TOsobaContextButton* b : {FPodatnikButton, FMalzonekButton})
            if (b) b->UpdateStyle();
    }
    TInternalPopupForm::DoVisibleChanged();
}

// KeyDown can change key and ch, and the key counts as used when both are empty afterwards. Text
// that is not exactly one character is passed as a null character.
bool TOsobaContextPopup::KeyToWariant(QKeyEvent* Event) {
    int key = QtKeyToVirtualKey(Event->key());
    const QString t = Event->text();
    QChar ch = t.size() == 1 ? t[0] : QChar();
    FOsobaContextFrame->WariantPopup()->KeyDown(key, ch, Event->modifiers());
    return key == 0 && ch.isNull();
}

// Qt runs the filter installed last first, so for the search field this comes before the frame's
// own filter, and an open list gets Enter and the arrows.
bool TOsobaContextPopup::eventFilter(QObject* Watched, QEvent* Event) {
    if (Event->type() == QEvent::KeyPress && FOsobaContextFrame &&
        FOsobaContextFrame->WariantPopup()->IsOpen())
        if (KeyToWariant(static_cast<QKeyEvent*>(Event))) return true;
    // A press on a child widget closes the variant list. Over "Wybierz" the hover lock is there to
    // keep it open, so that the click can still take the entry.
    if (Event->type() == QEvent::MouseButtonPress && FOsobaContextFrame)
        FOsobaContextFrame->WariantPopup()->SetVisible(false);
    return TInternalPopupForm::eventFilter(Watched, Event);
}

void TOsobaContextPopup::keyPressEvent(QKeyEvent* Event) {
    if (FOsobaContextFrame->WariantPopup()->IsOpen() && KeyToWariant(Event)) return;
    const int key = QtKeyToVirtualKey(Event->key());
    // Keys the variant list did not use come down to here; Return then chooses and Escape closes
    // the popup.
    if (key == osoba_context_popup::vkReturn) {
        FOsobaContextFrame->Choose();
        return;
    }
    if (key == osoba_context_popup::vkEscape) {
        SetVisible(false);
        return;
    }
    TInternalPopupForm::keyPressEvent(Event);
}

// Covers presses on the popup itself; those on its children pass through eventFilter.
void TOsobaContextPopup::mousePressEvent(QMouseEvent* Event) {
    FOsobaContextFrame->WariantPopup()->SetVisible(false);
    TInternalPopupForm::mousePressEvent(Event);
}

void TOsobaContextPopup::resizeEvent(QResizeEvent* Event) {
    // Keeps both sides at 300 or more. A size of 250 by 400 is set to 300 by 400, and that resize
    // brings a new event which passes the test and reaches the base class, so this one stops here.
    if (width() < 300 || height() < 300) {
        resize(std::max(width(), 300), std::max(height(), 300));
        return;
    }
    TInternalPopupForm::resizeEvent(Event);
}
