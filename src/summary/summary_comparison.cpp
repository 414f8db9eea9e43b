/*
 * Compares the ways of settling one tax settlement: a row for each kind with its computed total,
 * and a mark beside the kinds that pay better than the ticked one. Update hashes the settlement's
 * XML, fills the rows it finds in the cache under that hash and puts the others in a loading
 * state, then StartThread computes the missing kinds in the background. ThreadStep carries each
 * result into its row and the cache, and ThreadEnd decides whether to open the right margin, where
 * the arrows and the caption of the best kind appear. Ticking a row loads its converted XML into
 * the main form. A result counts only while its thread is the one held by the block, so a
 * cancelled or replaced run cannot touch the rows.
 */
#include "summary/summary_comparison.h"

#include "summary/summary_click_relay.h"
#include "summary/summary_controls.h"
#include "summary/summary_report_form.h"

#include "ui/controls/animated_float.h"
#include "ui/controls/base_windows.h"
#include "ui/controls/icons_module.h"
#include "ui/controls/text_hint_helper.h"
#include "ui/controls/ucomponents.h"
#include "ui/formview/sent_form_guard.h"
#include "ui/main/main_form.h"

#include "app/core.h"
#include "app/rozliczenie_core.h"
#include "app/utils/utils.h"
#include "settlement/formul.h"
#include "settlement/rozliczenie_2022.h"
#include "transfer/year/person_view.h"

#include <QCoreApplication>
#include <QLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QtMath>

#include <algorithm>
#include <cmath>

namespace summary_comparison_cpp {

constexpr int cRowHeight = 25;
constexpr int cLeftMargin = 22;
constexpr double cBestMargin = 250;
constexpr int cBestLabelWidth = 175;
constexpr uiplatform::TAlphaColor cMessageColor = 0xFFFF0000;
const QString cHeaderText =
    QStringLiteral("Łączna kwota do zapłaty (-) / do zwrotu przed uwzględnieniem obliczeń kalkulatora HPN");

// A function's static, made on the first call. It is returned by reference because the fallback in
// PodsumowanieWorkers fills it and the post routine empties it again.
std::unique_ptr<TPodsumowanieWorkers>& OwnWorkers() {
    static std::unique_ptr<TPodsumowanieWorkers> workers;
    return workers;
}

// Every program with the comparison holds its workers in the application core, which stops them before
// its modules go (a run may still be computing when its window closes).
const bool cWorkersInTheCore = [] {
    // Runs while the program's static objects are being initialised; the constant exists only to
    // make that happen. try_emplace leaves a factory already registered under this key in place.
    // The shared_ptr<void> remembers how to destroy the real workers type, so the core can drop it
    // without knowing that type.
    CoreFactories().Modules.try_emplace(TCoreModuleKind::cmPodsumowanie, [](TCore&) -> std::shared_ptr<void> {
        return std::make_shared<TPodsumowanieWorkers>();
    });
    return true;
}();

// NewToggle reads the label's width and height straight after this call, so auto size is switched
// on before the text is set. A caller that changes the font later has to call UpdateAutoSize
// itself, as the row does for its italic label.
uComponents::TLabel* NewLabel(QWidget* Parent, const QString& Text, double Size, bool Bold = false) {
    auto* l = new uComponents::TLabel(Parent);
    l->SetStyledFontSize(false);
    l->SetWordWrap(false);
    l->SetAutoSize(true);
    l->SetFontSize(Size);
    l->SetBold(Bold);
    l->SetText(Text);
    return l;
}

// Measured in the widget's current font, so the font has to be set before a layout relies on the
// result.
int TextWidth(QWidget* W, const QString& Text) {
    return W->fontMetrics().horizontalAdvance(Text);
}

// Every main window of the program (this one alone without an application object).
std::vector<TMainFormBase*> AllMainForms(TMainFormBase* Own) {
    // Without a core or with an empty list the result still has one element, and that element is
    // null when Own is null. A caller passing null must check each entry, as the end callback in
    // StartThread does.
    if (Core && !Core->MainFormList().empty()) return Core->MainFormList();
    return {Own};
}

// The spouse's yes/no box of the identification data (no joint property, deceased).
bool SpouseFlag(TRozliczenie* R, bool Zmarl) {
    // Each missing link (no settlement, no data set, no spouse, no value) reads as "not ticked",
    // so incomplete data does not by itself forbid a kind here. Zmarl selects the "deceased" box,
    // otherwise the "no joint property" box is read.
    IDataTransferSet* set = R ? R->CustomDataTransferSet() : nullptr;
    TIntfPtr<IPodatnik> p = set ? set->GetPodatnik(kogo_malzonka) : nullptr;
    if (!p) return false;
    TIntfPtr<IDataTransferBool> b = Zmarl ? p->GetMalzonekZmarl() : p->GetBrakWspolnMajatkow();
    return b && b->GetAsBool();
}

// A single parent's settlement names the child (in a PIT/O).
bool NamesChild(TRozliczenie* R) {
    // The cast gives null for the other forms, which are skipped; the first PIT/O that names a
    // child settles the answer.
    for (TPITFormul* f : R->AllPITFormulList())
        if (auto* o = dynamic_cast<uRozliczenie::TPITO*>(f); o && o->NamesChild()) return true;
    return false;
}

// A click goes to the innermost widget under the pointer, so the filter has to sit on the
// descendants as well as on W. Only children existing at this moment are covered: call it after
// the toggle is fully built.
void RelayClicks(QWidget* W, QObject* Relay) {
    W->setCursor(Qt::PointingHandCursor);
    W->installEventFilter(Relay);
    for (QWidget* c : W->findChildren<QWidget*>()) {
        c->setCursor(Qt::PointingHandCursor);
        c->installEventFilter(Relay);
    }
}

// A toggle of the block: an icon and a label, the whole of it clickable.
QWidget* NewToggle(QWidget* Parent, TFABitmap* Icon, const QString& Text, double Size, bool Bold) {
    // The toggle is sized to its content, since its bounds are its clickable area: a label 200
    // wide gives 22 + 200 + 4 = 226, and the height is at least 20. A null icon leaves its place
    // empty and the text stays where it was.
    auto* t = new QWidget(Parent);
    auto* image = new uComponents::TImage(t);
    image->setGeometry(0, 2, 16, 16);
    if (Icon) image->SetFABitmap(Icon);
    image->SetFAColor(0xFF000000);
    uComponents::TLabel* l = NewLabel(t, Text, Size, Bold);
    l->move(cLeftMargin, 0);
    t->resize(cLeftMargin + l->width() + 4, std::max(20, l->height()));
    return t;
}

using uPodsumowanieBaseFrame_2022::LockPodsumowanieControls;
using uPodsumowanieBaseFrame_2022::UnlockPodsumowanieControls;

} // namespace summary_comparison_cpp
using namespace summary_comparison_cpp;

// The cast back from void depends on the factory above storing exactly this type under the same
// key. The returned reference outlives the local pointer because the core keeps its own share.
// With no core, or no module in it, the function falls back on its own instance.
TPodsumowanieWorkers& PodsumowanieWorkers() {
    if (Core)
        if (const std::shared_ptr<void> m = Core->Module(TCoreModuleKind::cmPodsumowanie))
            return *static_cast<TPodsumowanieWorkers*>(m.get());
    auto& own = OwnWorkers();
    if (!own) {
        own = std::make_unique<TPodsumowanieWorkers>();
        // Post routines run when the application object is destroyed, so the fallback workers end
        // there and do not wait for the destruction of static objects at program exit.
        qAddPostRoutine([] { OwnWorkers().reset(); });
    }
    return *own;
}

// ----- the arrow -----

TPodsumowanieArrow::TPodsumowanieArrow(QWidget* Parent) : QWidget(Parent) {
    // The arrow is raised over its neighbours when shown, so mouse events have to pass through to
    // whatever lies beneath it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

// The angle is in degrees, as QPainter takes it; a positive value turns clockwise on the screen.
void TPodsumowanieArrow::SetRotationAngle(double Value) {
    FRotationAngle = Value;
    update();
}

void TPodsumowanieArrow::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor c = QColor::fromRgba(ColorManager().Color());
    // The origin moves to the middle of the right edge, so the tail stays fixed beside the caption
    // and the head swings up or down towards its row. For a width of 75 the shaft is 71 long and
    // the tip lies at -73, which leaves 2 pixels to the left edge when the arrow is level.
    p.translate(width(), height() / 2.0);
    p.rotate(FRotationAngle);
    p.setPen(QPen(c, 2));
    const double len = width() - 4;
    p.drawLine(QPointF(0, 0), QPointF(-len, 0));
    QPainterPath head;
    head.moveTo(-len - 2, 0);
    head.lineTo(-len + 8, -6);
    head.lineTo(-len + 8, 6);
    head.closeSubpath();
    p.fillPath(head, c);
}

// ----- a row -----

QString TPodsumowanieRow::Caption(TDataTransfer_RodzajRozliczenia RodzajRozliczenia) {
    // A kind outside these four gets an empty caption.
    switch (RodzajRozliczenia) {
    case rrPodatnika:
        return QStringLiteral("Rozliczenie indywidualne");
    case rrOsobySamotnieWychowujacejDziecko:
        return QStringLiteral("Rozliczenie osoby samotnie wychowującej dziecko");
    case rrMalzonkowRazem:
        return QStringLiteral("Rozliczenie małżonków razem");
    case rrMalzonkowOsobno:
        return QStringLiteral("Rozliczenie małżonków osobno");
    default:
        return {};
    }
}

// The settlement's present kind is allowed without further checks, and for an enterprise in
// inheritance it is the only one allowed. For the rest the cheap conditions on the forms and the
// spouse come first, and the calculation module is asked last. Without a settlement nothing can be
// created.
bool TPodsumowanieRow::CanCreate(TPodsumowanieRowContainer* PodsumowanieRowContainer,
                                 TDataTransfer_RodzajRozliczenia RodzajRozliczenia) {
    TRozliczenie* r = PodsumowanieRowContainer ? PodsumowanieRowContainer->Rozliczenie() : nullptr;
    if (!r) return false;
    const bool same = r->RodzajRozliczenia() == RodzajRozliczenia;
    if (r->RozliczCzyje() == rc_RozliczPrzedsiebiorstwoWSpadku || same) return same;
    bool allowed = true;
    switch (RodzajRozliczenia) {
    case rrOsobySamotnieWychowujacejDziecko: {
        // The kind is refused when the set holds a spouse's form but neither a PIT-36 nor a
        // PIT-37, and also when no child is named. Once both flags are true, further forms cannot
        // change them, so the loop ends early.
        bool scale = false, spouse = false;
        for (TPITFormul* f : r->AllPITFormulList()) {
            scale = scale || dynamic_cast<uRozliczenie::TPIT36*>(f) || dynamic_cast<uRozliczenie::TPIT37*>(f);
            spouse = spouse || f->Kogo() == kogo_malzonka;
            if (scale && spouse) break;
        }
        allowed = (scale || !spouse) && NamesChild(r);
        break;
    }
    case rrMalzonkowRazem:
        // Both married kinds need a taxpayer with a spouse. Settling jointly is further barred by
        // the lack of joint property, settling separately by the spouse's death.
        allowed = !r->PodatnikBezMalzonka() && !SpouseFlag(r, false);
        break;
    case rrMalzonkowOsobno:
        allowed = !r->PodatnikBezMalzonka() && !SpouseFlag(r, true);
        break;
    default:
        break;
    }
    if (!allowed) return false;
    // No calculation module means no conversion, so the kind is refused. The module's message is
    // received because the call needs it, but it is not shown: the row only displays its general
    // "impossible" text.
    ICalcModuleNG* m = r->CalcModuleNG();
    QString message;
    return m &&
           m->CheckConvertRodzajRozliczenia(r->CustomDataTransferSet(), uint8_t(RodzajRozliczenia), message);
}

// The result may be ignored, as CreateRows does: the constructor makes the row a child of the
// block's container and enters it in the block's list.
TPodsumowanieRow* TPodsumowanieRow::CreateRow(TPodsumowanieRowContainer* PodsumowanieRowContainer,
                                              TDataTransfer_RodzajRozliczenia RodzajRozliczenia) {
    return new TPodsumowanieRow(PodsumowanieRowContainer, RodzajRozliczenia);
}

TPodsumowanieRow::TPodsumowanieRow(TPodsumowanieRowContainer* PodsumowanieRowContainer,
                                   TDataTransfer_RodzajRozliczenia RodzajRozliczenia)
    : QWidget(PodsumowanieRowContainer->Container()), FPodsumowanieRowContainer(PodsumowanieRowContainer),
      FRodzajRozliczenia(RodzajRozliczenia) {
    resize(parentWidget()->width(), cRowHeight);
    // Decided before the child widgets are made, because the note about an impossible kind is
    // created only when the row starts out disabled.
    setEnabled(CanCreate(PodsumowanieRowContainer, RodzajRozliczenia));
    FLine = new TPodsumowanieAccentShape(this, TPodsumowanieAccentShape::akBottomLine);

    FcbRodzaj = new uComponents::TCheckBox(this);
    QFont f = FcbRodzaj->font();
    f.setPointSizeF(13);
    FcbRodzaj->setFont(f);
    FcbRodzaj->SetText(Caption(RodzajRozliczenia));
    TRozliczenie* r = PodsumowanieRowContainer->Rozliczenie();
    // The tick is set before OnChange is connected, so showing the present kind is not taken for a
    // choice by the user, which would reload the settlement.
    FcbRodzaj->setChecked(r && r->RodzajRozliczenia() == RodzajRozliczenia);
    FcbRodzaj->OnChange = [this](QObject*) { FPodsumowanieRowContainer->RowCheckChange(this); };
    FLabel = NewLabel(this, QString(), 13);
    FLabel->setAttribute(Qt::WA_TransparentForMouseEvents);

    if (!isEnabled()) {
        FDisableLabel = NewLabel(this, QStringLiteral("Niemożliwe w aktualnym zestawie zeznań"), 11);
        QFont i = FDisableLabel->font();
        i.setItalic(true);
        FDisableLabel->setFont(i);
        FDisableLabel->UpdateAutoSize();
    }

    FImage = new uComponents::TImage(this);
    if (const QImage* eye = KitIcons().PodsumowanieEye) FImage->SetBitmap(*eye);
    // The picture and the button share one rectangle in LayoutControls; the picture lets the mouse
    // through so that the button gets the click.
    FImage->setAttribute(Qt::WA_TransparentForMouseEvents);
    FDetailsButton = new uComponents::TSpeedButton(this);
    FDetailsButton->setObjectName(QStringLiteral("DetailsButton"));
    FDetailsButton->setToolTip(QStringLiteral("Pokaż zestawienie"));
    FDetailsButton->setCursor(Qt::PointingHandCursor);
    FDetailsButton->OnClick = [this](QObject*) { DetailsClick(); };

    FConvertingGif = new uComponents::TImage(this);
    FConvertingGif->SetGifResName(QStringLiteral("Converting%s_GIF"));
    FConvertingGif->SetGifTime(1000);
    FConvertingGif->hide();
    FCurrencyLabel = NewLabel(this, QString(), 13, true);
    FCurrencyHintMessage = new uComponents::TSpeedButton(this);
    FCurrencyHintMessage->setObjectName(QStringLiteral("CurrencyHintMessage"));
    if (const QImage* q = KitIcons().Question) FCurrencyHintMessage->AssignBitmap(q);
    if (FCurrencyHintMessage->Hint()) FCurrencyHintMessage->Hint()->SetTextAlgin(Qt::AlignLeft);
    FCurrencyHintMessage->hide();
    FLoadingLabel = NewLabel(this, QStringLiteral("Trwa obliczanie kwot"), 13);
    FLoadingLabel->SetFontColor(0xFF808080);
    FLoadingLabel->hide();
    FElipse = new TPodsumowanieAccentShape(this, TPodsumowanieAccentShape::akEllipse);
    FElipse->hide();
    // The arrow is a child of the block and not of the row, since it is drawn in the margin to the
    // right of the row, where a child of the row would be clipped. The row's destructor therefore
    // has to delete it.
    FArrowImage = new TPodsumowanieArrow(PodsumowanieRowContainer);
    FArrowImage->resize(75, 20);
    FArrowImage->hide();
    FCurrencyLabel->hide();
    FImage->hide();
    FDetailsButton->hide();
    // The row joins the list before its first layout: messages can make it taller, and RealignRows
    // then adds up the heights of the listed rows, which must include this one.
    PodsumowanieRowContainer->FPodsumowanieRowList.push_back(this);
    UpdateMessages();
    LayoutControls();
    // A child added to a parent that is already visible stays hidden until it is shown, and rows
    // are made again while the page is open.
    show();
}

// Leaving the list here is what lets the loop in FreeRows end. It also means the block, with its
// list, must still be alive when a row is destroyed.
TPodsumowanieRow::~TPodsumowanieRow() {
    auto& list = FPodsumowanieRowContainer->FPodsumowanieRowList;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    delete FArrowImage;
}

void TPodsumowanieRow::AddMessage(const QString& Text) {
    auto* l = NewLabel(this, Text, 11, true);
    QFont f = l->font();
    f.setItalic(true);
    l->setFont(f);
    l->SetFontColor(cMessageColor);
    l->SetWordWrap(true);
    // A wrapped label changes its height with its width, and the row's own height depends on it,
    // so a resized message lays the row out again.
    l->OnResize = [this](uComponents::TLabel*) { LayoutControls(); };
    l->show();
    FMessageLabels.push_back(l);
}

// The messages are made anew each time and the enabled state is asked again, so the row follows
// changes in the settlement's data. The final layout adjusts the row's height to the new number of
// messages.
void TPodsumowanieRow::UpdateMessages() {
    for (uComponents::TLabel* l : FMessageLabels)
        delete l;
    FMessageLabels.clear();
    setEnabled(CanCreate(FPodsumowanieRowContainer, FRodzajRozliczenia));
    TRozliczenie* r = FPodsumowanieRowContainer->Rozliczenie();
    if (r && r->RozliczCzyje() == rc_RozliczPrzedsiebiorstwoWSpadku)
        AddMessage(QStringLiteral("Rozliczenie podatnika będącego przedsiębiorstwem w spadku"));
    if (FRodzajRozliczenia == rrMalzonkowRazem && SpouseFlag(r, false)) {
        AddMessage(QStringLiteral(
            "Zaznaczono \"Między małżonkami NIE było wspólności majątkowej\" - w takim przypadku "
            "nie jest możliwe wspólne rozliczenie małżonków."));
        // Needed besides CanCreate, which accepts the settlement's present kind unconditionally: a
        // settlement already set to "jointly" has to be disabled here once the box about joint
        // property is ticked.
        setEnabled(false);
    }
    // This label exists only if the row was disabled when it was made; a row that became disabled
    // later has none.
    if (FDisableLabel) FDisableLabel->setVisible(!isEnabled());
    LayoutControls();
}

QStringList TPodsumowanieRow::Messages() const {
    QStringList out;
    for (uComponents::TLabel* l : FMessageLabels)
        out << l->Text();
    return out;
}

// Only stores and formats. What becomes visible is decided in EndLoading, so this method and
// SetWarning are called before it. FHasAmount tells a total of zero from a report in which no
// total could be read.
void TPodsumowanieRow::SetRaportXML(const QString& Text) {
    FRaportXML = Text;
    FHasAmount = ReadRaportSuma(Text, FRaportSuma);
    FCurrencyLabel->SetText(PodsumowanieCurrencyText(FRaportSuma));
    // The sign follows the header's convention: an amount above zero is a refund and is green, one
    // below zero is to be paid and is red, and zero is black.
    FCurrencyLabel->SetFontColor(FRaportSuma.Raw > 0   ? 0xFF1A5F2D
                                 : FRaportSuma.Raw < 0 ? 0xFFE74C3C
                                                       : 0xFF000000);
    FCurrencyLabel->UpdateAutoSize();
}

void TPodsumowanieRow::SetWarning(const QString& Text) {
    FWarning = Text;
    if (FCurrencyHintMessage->Hint()) FCurrencyHintMessage->Hint()->SetText(Text);
    FCurrencyHintMessage->setToolTip(Text);
}

// Hides whatever belonged to the previous result, the best-kind marks included, until EndLoading.
// The check box is locked because ticking the row assigns its converted XML, which is not there
// yet.
void TPodsumowanieRow::StartLoading() {
    FLoading = true;
    FArrowImage->hide();
    FElipse->hide();
    FcbRodzaj->setEnabled(false);
    FImage->hide();
    FDetailsButton->hide();
    FCurrencyLabel->hide();
    FCurrencyHintMessage->hide();
    FLoadingLabel->show();
    FConvertingGif->show();
    FConvertingGif->GifStart();
    LayoutControls();
}

void TPodsumowanieRow::EndLoading() {
    FLoading = false;
    FConvertingGif->hide();
    FConvertingGif->GifStop();
    // This only lifts the lock set by StartLoading. If the row itself is disabled, Qt keeps the
    // box disabled too.
    FcbRodzaj->setEnabled(true);
    // The eye opens the report: nothing to open for a kind that gave none.
    const bool report = isEnabled() && !FRaportXML.trimmed().isEmpty();
    FImage->setVisible(report);
    FDetailsButton->setVisible(report);
    FLoadingLabel->hide();
    // A warning takes the place of the amount, so the two are never shown together. The next line
    // asks isHidden and not isVisible because isVisible is also false when merely a parent is
    // hidden, which would let the amount through beside the warning.
    FCurrencyHintMessage->setVisible(!FWarning.trimmed().isEmpty());
    FCurrencyLabel->setVisible(FCurrencyHintMessage->isHidden() && isEnabled() && FHasAmount);
    LayoutControls();
    update();
}

void TPodsumowanieRow::DetailsClick() {
    TPodsumowanieRaportForm::ShowRaport(this, FRaportXML);
    TrimProcessWorkingSet();
}

void TPodsumowanieRow::resizeEvent(QResizeEvent*) {
    LayoutControls();
}

// Places everything in the row from its width and its messages. The label heights are settled
// first, since they give the row's height; only then are positions assigned.
void TPodsumowanieRow::LayoutControls() {
    // The row grows by its messages (aligned to its bottom).
    int messages = 0;
    for (uComponents::TLabel* l : FMessageLabels) {
        l->setFixedWidth(std::max(50, width() - cLeftMargin));
        l->UpdateAutoSize();
        messages += l->height();
    }
    // Two messages 18 and 36 high give 25 + 54 = 79. Resizing runs this method again through
    // resizeEvent, but by then the height matches and the branch is not taken a second time.
    const int h = cRowHeight + messages;
    if (height() != h) {
        // The rows under it and the page move at once, so no picture shows them overlapping.
        resize(width(), h);
        FPodsumowanieRowContainer->RealignRows();
    }
    int y = cRowHeight;
    for (uComponents::TLabel* l : FMessageLabels) {
        l->move(cLeftMargin, y);
        y += l->height();
    }
    FLine->setGeometry(cLeftMargin, 0, std::max(0, width() - cLeftMargin), cRowHeight);
    // The box covers the mark, its caption and 5 pixels more. The eye, its button and the note
    // about an impossible kind are placed from its right edge.
    FcbRodzaj->setGeometry(0, 0, cLeftMargin + TextWidth(FcbRodzaj, FcbRodzaj->text()) + 5, cRowHeight);
    int x = FcbRodzaj->width();
    FLabel->move(x, (cRowHeight - FLabel->height()) / 2);
    x += FLabel->width();
    FImage->setGeometry(x, 0, cRowHeight, cRowHeight);
    FDetailsButton->setGeometry(FImage->geometry());
    // The notes start at x = 350 so that they line up below one another; a long caption pushes its
    // note further, to 10 pixels after the eye's place.
    if (FDisableLabel) FDisableLabel->move(std::max(350, x + 10), 2);
    // From the right edge (room for the ring): the picture, the amount, the warning, the loading text.
    int right = width() - 4;
    // Hidden widgets take no room, so the visible ones close up to the right. In a loading row 600
    // wide the edge starts at 596, the 25-pixel picture goes to 571 and a text 130 wide to 441.
    // isHidden is asked so that the layout is also right before the page is first shown.
    const auto place = [&](QWidget* W, int Width) {
        if (W->isHidden()) return;
        right -= Width;
        W->setGeometry(right, (cRowHeight - W->height()) / 2, Width, W->height());
    };
    FConvertingGif->resize(cRowHeight, cRowHeight);
    place(FConvertingGif, cRowHeight);
    FCurrencyLabel->UpdateAutoSize();
    place(FCurrencyLabel, FCurrencyLabel->width());
    FCurrencyHintMessage->resize(FCurrencyLabel->height(), FCurrencyLabel->height());
    place(FCurrencyHintMessage, FCurrencyHintMessage->width());
    place(FLoadingLabel, FLoadingLabel->width());
    // The ring reaches 6 pixels beyond the amount on the left and 2 on the right, which fits in
    // the 4 pixels kept free at the row's edge.
    FElipse->setGeometry(FCurrencyLabel->geometry().adjusted(-6, -1, 2, 1));
    FElipse->raise();
}

// ----- the block -----

TPodsumowanieRowContainer::TPodsumowanieRowContainer(TPodsumowanieFrame* PodsumowanieFrame,
                                                     uMainForm::TMainForm* ParentForm)
    : QWidget(PodsumowanieFrame), FParentForm(ParentForm), FPodsumowanieFrame(PodsumowanieFrame) {
    setObjectName(QStringLiteral("PodsumowanieRowContainer"));
    // One-shot timers of 1 ms put a step off until control returns to the event loop. Starting a
    // timer that already runs restarts it, so a burst of requests ends in a single step.
    const auto timer = [this](std::function<void()> Step) {
        auto* t = new uTimerInternal::TTimer(this);
        t->setInterval(1);
        t->setSingleShot(true);
        QObject::connect(t, &QTimer::timeout, this, std::move(Step));
        return t;
    };
    FRealginTimer = timer([this] { RealignRows(); });
    FStartAnimationTimer = timer([this] { FUpdateBestCurrencyAnimation->Start(); });
    FUpdateTimer = timer([this] { Update(); });
    FUpdateBestCurrencyAnimation = new TAnimatedFloat(this);
    FUpdateBestCurrencyAnimation->AnimatedFloatType = aftTangensH;
    FUpdateBestCurrencyAnimation->Time = 1000;
    FUpdateBestCurrencyAnimation->StartValue = 0;
    FUpdateBestCurrencyAnimation->StopValue = cBestMargin;
    FUpdateBestCurrencyAnimation->AnimatedFloatEvent = [this](QObject*, double, double, double Value) {
        MarginStep(Value);
    };

    FContainer = new QWidget(this);
    FHeader = new QWidget(FContainer);
    FLine = new TPodsumowanieAccentShape(FHeader, TPodsumowanieAccentShape::akBottomLine);
    FHeaderLabel = NewLabel(FHeader, cHeaderText, 11);
    FHeaderLabel->SetTextAlign(Qt::AlignRight);
    // One relay serves both toggles, since a click on either simply flips the expanded state.
    auto* relay = new TPodsumowanieClickRelay(this, [this] { ToggleClick(); });
    FPorownanieSposobowRozliczeniaLabelExpanded = NewToggle(
        FContainer, KitIcons().FaDropUp, QStringLiteral("Porównanie sposobów rozliczenia"), 14, true);
    FPorownanieSposobowRozliczeniaLabelExpanded->setObjectName(QStringLiteral("ToggleExpanded"));
    FPorownanieSposobowRozliczeniaLabelExpanded->hide();
    RelayClicks(FPorownanieSposobowRozliczeniaLabelExpanded, relay);
    FPorownanieSposobowRozliczeniaLabelCollapsed = NewToggle(
        this, KitIcons().FaDropDown, QStringLiteral("Porównanie z innymi sposobami rozliczeń"), 13, false);
    FPorownanieSposobowRozliczeniaLabelCollapsed->setObjectName(QStringLiteral("ToggleCollapsed"));
    RelayClicks(FPorownanieSposobowRozliczeniaLabelCollapsed, relay);

    FBestCurrencyLabel = new uComponents::TLabel(this);
    FBestCurrencyLabel->SetStyledFontSize(false);
    FBestCurrencyLabel->SetFontSize(10);
    FBestCurrencyLabel->SetWordWrap(true);
    FBestCurrencyLabel->SetTextAlign(Qt::AlignHCenter);
    FBestCurrencyLabel->SetVertTextAlign(Qt::AlignVCenter);
    FBestCurrencyLabel->SetText(
        QStringLiteral("Korzystniejsze rozliczenie \r\nprzed uwzględnieniem obliczeń kalkulatora HPN"));
    // The colour manager keeps this label registered, so the destructor has to take it off again.
    ColorManager().SetObjectColor(FBestCurrencyLabel);
    FBestCurrencyLabel->hide();
    // Comes last because creating rows ends in RealignRows, which lays out the header, both
    // toggles and the caption and stops the realign timer: all of them must exist by then.
    CreateRows();
}

TPodsumowanieRowContainer::~TPodsumowanieRowContainer() {
    ColorManager().UnregisterObject(FBestCurrencyLabel);
    FUpdateBestCurrencyAnimation->Stop();
    FRealginTimer->stop();
    // A running comparison finds the block gone at its next step and ends there.
    if (FPodsumowanieConverterThread) FPodsumowanieConverterThread->Cancel();
    FPodsumowanieConverterThread.reset();
    // The rows must go while the block's list still exists, because their destructors take
    // themselves off it. Left to Qt's own deletion of children, they would run after the members
    // of the block are gone.
    FreeRows();
}

// Null as long as the form has no core or the core has no settlement; the callers check for it.
TRozliczenie* TPodsumowanieRowContainer::Rozliczenie() const {
    return FParentForm && FParentForm->RozliczenieCore() ? FParentForm->RozliczenieCore()->Rozliczenie()
                                                         : nullptr;
}

TPodsumowanieRow* TPodsumowanieRowContainer::RowOfKind(TDataTransfer_RodzajRozliczenia Kind) const {
    for (TPodsumowanieRow* r : FPodsumowanieRowList)
        if (r->RodzajRozliczenia() == Kind) return r;
    return nullptr;
}

void TPodsumowanieRowContainer::CreateRows() {
    // Expanded, the block has all four kinds in a fixed order, the impossible ones as disabled
    // rows. Collapsed, it has only the settlement's present kind, or no row at all without a
    // settlement.
    if (FIsRowsExpanded) {
        for (TDataTransfer_RodzajRozliczenia k :
             {rrPodatnika, rrOsobySamotnieWychowujacejDziecko, rrMalzonkowRazem, rrMalzonkowOsobno})
            TPodsumowanieRow::CreateRow(this, k);
    } else if (TRozliczenie* r = Rozliczenie()) {
        TPodsumowanieRow::CreateRow(this, r->RodzajRozliczenia());
    }
    RealignRows();
}

void TPodsumowanieRowContainer::FreeRows() {
    // Each destructor removes its row from the list, so the loop takes the last element afresh and
    // holds no iterator across the deletion.
    while (!FPodsumowanieRowList.empty())
        delete FPodsumowanieRowList.back();
}

void TPodsumowanieRowContainer::resizeEvent(QResizeEvent*) {
    LayoutChildren();
}

void TPodsumowanieRowContainer::LayoutChildren() {
    const int w = width();
    // The animated margin narrows the rows to make room for the arrows and the caption. With a
    // width of 900 and the margin fully open at 250, the rows are 650 wide and the caption, 175
    // wide, starts at 725.
    const int inner = std::max(0, w - int(std::lround(FContainerRightMargin)));
    FContainer->setGeometry(0, 0, inner, height());
    FHeader->setGeometry(cLeftMargin, 0, std::max(0, inner - cLeftMargin), cRowHeight);
    FLine->setGeometry(0, 0, FHeader->width(), cRowHeight);
    // The total's caption keeps to the right of the expanded toggle, shortened when it has no room.
    const int free =
        FHeader->width() - (FPorownanieSposobowRozliczeniaLabelExpanded->isHidden()
                                ? 0
                                : FPorownanieSposobowRozliczeniaLabelExpanded->width() - cLeftMargin + 8);
    // The text is shortened from the full constant and not from what the label shows, so it grows
    // back when there is room again. Cutting on the left keeps the end of the sentence.
    FHeaderLabel->SetText(
        FHeaderLabel->fontMetrics().elidedText(cHeaderText, Qt::ElideLeft, std::max(0, free - 8)));
    FHeaderLabel->UpdateAutoSize();
    FHeaderLabel->move(std::max(0, FHeader->width() - FHeaderLabel->width()),
                       (cRowHeight - FHeaderLabel->height()) / 2);
    FPorownanieSposobowRozliczeniaLabelExpanded->move(
        0, (cRowHeight - FPorownanieSposobowRozliczeniaLabelExpanded->height()) / 2);
    FPorownanieSposobowRozliczeniaLabelCollapsed->move(0, height() - 20);
    int y = cRowHeight;
    for (TPodsumowanieRow* r : FPodsumowanieRowList) {
        // The height is read again after setGeometry, because a narrower row may wrap its messages
        // into more lines and grow. It then also calls RealignRows, which runs this layout once
        // more from within.
        r->setGeometry(0, y, inner, r->height());
        y += r->height();
    }
    FBestCurrencyLabel->setGeometry(w - cBestLabelWidth, cRowHeight, cBestLabelWidth,
                                    std::max(0, height() - cRowHeight));
    for (TPodsumowanieRow* r : FPodsumowanieRowList) {
        TPodsumowanieArrow* a = r->ArrowImage();
        // Only the vertical place is set here, the middle of the space under the header: in a
        // block 125 high an arrow of 20 goes to (125 - 25 - 20) / 2 + 25 = 65. The horizontal
        // place comes from ShowBestMarkers.
        a->move(a->x(), (height() - cRowHeight - a->height()) / 2 + cRowHeight);
    }
}

void TPodsumowanieRowContainer::RealignRows() {
    FRealginTimer->stop();
    // 25 is the header; the collapsed block adds 20 at the bottom for its toggle. Four plain rows
    // give 25 + 4 * 25 = 125, a single collapsed one 45 + 25 = 70.
    int h = FIsRowsExpanded ? 25 : 45;
    for (TPodsumowanieRow* r : FPodsumowanieRowList)
        h += r->height();
    // The height is touched only when it differs, which spares the page needless layouts.
    // Activating the parent's layout moves the widgets below in the same step and not at the next
    // pass of the event loop.
    if (minimumHeight() != h || maximumHeight() != h) {
        setFixedHeight(h);
        if (QWidget* p = parentWidget(); p && p->layout()) p->layout()->activate();
    }
    LayoutChildren();
}

void TPodsumowanieRowContainer::UpdateTimer() {
    // Asks for an Update soon; several calls in a row lead to one.
    FUpdateTimer->start();
}

void TPodsumowanieRowContainer::Update() {
    // A direct call also satisfies a request that is still waiting, which would otherwise repeat
    // the whole update a moment later.
    FUpdateTimer->stop();
    SetIsRecalculateLayoutVisible(false);
    // Nothing is computed for a summary that is not on view.
    if (!FParentForm || !FParentForm->GetPodsumowanieVisible()) return;
    FParentForm->DeactiveAllFormulResize();
    FBestCurrencyLabel->hide();
    TRozliczenie* r = Rozliczenie();
    // The hash of this text identifies the state of the settlement: it is the key of the cache and
    // the mark of a running comparison. Without a settlement it is the hash of an empty text.
    const QString xml = r ? r->GetXML() : QString();
    const QByteArray hash = RozliczenieXMLHash(xml);
    // A comparison of an earlier state of the settlement is of no use any more.
    if (FPodsumowanieConverterThread && FPodsumowanieConverterThread->Input().Hash != hash) CancelThread();
    for (TPodsumowanieRow* row : FPodsumowanieRowList) {
        // A row found in the cache is finished at once. The others stay in the loading state until
        // ThreadStep or CancelThread ends it, so a row must not be left here without one of the
        // two to follow.
        const TConvertCacheRecord rec = FindInCache(row->RodzajRozliczenia(), hash);
        if (!rec.IsEmpty()) {
            row->SetRaportXML(rec.RaportXML);
            row->SetWarning(rec.RaportMessage);
            row->SetConvertedXML(rec.RozliczenieXML);
            row->EndLoading();
        } else {
            row->StartLoading();
        }
    }
    // The old best-kind marks may no longer hold, so the margin closes; ThreadEnd opens it again
    // if a better kind is found.
    if (FContainerRightMargin > 0) AnimateMargin(0);
    FPorownanieSposobowRozliczeniaLabelExpanded->setVisible(FIsRowsExpanded);
    FPorownanieSposobowRozliczeniaLabelCollapsed->setVisible(!FIsRowsExpanded);
    LayoutChildren();
    if (FParentForm->RozliczenieCore()) FParentForm->RozliczenieCore()->UpdateControls();
    // A thread still held at this point works on the same hash, and its results will reach the
    // rows that were just set to loading, so no second one is started. The form's controls are
    // unlocked on this way out too.
    if (FPodsumowanieRowList.empty() || FPodsumowanieConverterThread || !r) {
        UnlockPodsumowanieControls(FParentForm);
        return;
    }
    // Called even when every row came from the cache; the list of kinds to compute is then empty.
    StartThread(xml, hash);
    // The window stays usable while the kinds are computed.
    UnlockPodsumowanieControls(FParentForm);
}

// Needs a settlement, and with it a core: Update checks the first, and Rozliczenie gives none
// without the second. All the run needs is gathered in its input here, on the side of the window.
void TPodsumowanieRowContainer::StartThread(const QString& XML, const QByteArray& Hash) {
    TRozliczenie* r = Rozliczenie();
    TRozliczenieCore* core = FParentForm->RozliczenieCore();
    // The own window is unlocked as soon as the thread starts: locking it too only switched every summary
    // box off and on again, which repainted the whole page and took the focus from a check box.
    for (TMainFormBase* w : AllMainForms(FParentForm))
        if (w != FParentForm) LockPodsumowanieControls(w);
    TPodsumowanieConvertInput in;
    in.RozliczenieClass = core->RozliczenieClass();
    // When the core names no way to build a settlement from XML, the 2022 one is used.
    if (!in.RozliczenieClass)
        in.RozliczenieClass = [](IRozliczenieCore* C, const QString& X) -> std::unique_ptr<TRozliczenie> {
            return TRozliczenie_2022::Recreate(C, X);
        };
    in.Core = std::make_shared<TPodsumowanieConverterCore>(*core);
    in.CurrentXML = XML;
    in.Hash = Hash;
    in.CurrentRodzajRozliczenia = r->RodzajRozliczenia();
    // Only kinds absent from the cache are handed over. Disabled ones are included with their
    // flag, because their rows are loading too and need a step that ends it. The index lets
    // ThreadStep find the row again.
    std::vector<TPodsumowanieConverterThread::TKind> kinds;
    for (size_t i = 0; i < FPodsumowanieRowList.size(); ++i) {
        TPodsumowanieRow* row = FPodsumowanieRowList[i];
        if (FindInCache(row->RodzajRozliczenia(), Hash).IsEmpty())
            kinds.push_back({row->RodzajRozliczenia(), int(i), row->isEnabled()});
    }
    // The callbacks may come after the block is gone, so they hold a guarded pointer that turns
    // null with it. In that case the end callback still unlocks the main windows, which would
    // otherwise stay locked by a comparison nobody owns.
    QPointer<TPodsumowanieRowContainer> self(this);
    FPodsumowanieConverterThread = TPodsumowanieConverterThread::Create(
        std::move(in), std::move(kinds),
        [self](TPodsumowanieConverterThread& T, const TConvertKindResult& R,
               const TPodsumowanieConverterThread::TKind& K) {
            if (self) self->ThreadStep(T, R, K);
        },
        [self](TPodsumowanieConverterThread& T) {
            if (self)
                self->ThreadEnd(T);
            else
                for (TMainFormBase* w : AllMainForms(nullptr))
                    if (w) UnlockPodsumowanieControls(w);
        });
    // Started only after the thread is stored in the member, because ThreadStep and ThreadEnd
    // recognise the current run by comparing with it.
    FPodsumowanieConverterThread->Start(PodsumowanieWorkers());
}

// Letting go of the pointer is what makes late results count as foreign in ThreadStep. Rows still
// loading are emptied and released, since no result will come for them; rows that already have one
// keep it.
void TPodsumowanieRowContainer::CancelThread() {
    if (!FPodsumowanieConverterThread) return;
    FPodsumowanieConverterThread->Cancel();
    FPodsumowanieConverterThread.reset();
    for (TPodsumowanieRow* row : FPodsumowanieRowList)
        if (row->IsLoading()) {
            row->SetRaportXML(QString());
            row->SetWarning(QString());
            row->SetConvertedXML(QString());
            row->EndLoading();
        }
}

void TPodsumowanieRowContainer::ThreadStep(TPodsumowanieConverterThread& Thread,
                                           const TConvertKindResult& Result,
                                           const TPodsumowanieConverterThread::TKind& Kind) {
    // Late results of a stopped or replaced comparison are dropped.
    if (&Thread != FPodsumowanieConverterThread.get() || Result.Cancelled) return;
    // The rows may have been made again since the start, so the index is used only if the row
    // there is of the same kind; otherwise the kind is searched for. No row at all is possible,
    // for example after collapsing.
    TPodsumowanieRow* row = nullptr;
    if (Kind.Index >= 0 && Kind.Index < int(FPodsumowanieRowList.size()) &&
        FPodsumowanieRowList[size_t(Kind.Index)]->RodzajRozliczenia() == Kind.RodzajRozliczenia)
        row = FPodsumowanieRowList[size_t(Kind.Index)];
    else
        row = RowOfKind(Kind.RodzajRozliczenia);
    if (Result.Computed) {
        if (row) {
            row->SetRaportXML(Result.RaportXML);
            row->SetWarning(Result.RaportMessage);
            row->SetConvertedXML(Result.ConvertedXML);
            row->EndLoading();
        }
        // Stored even without a row, so the result is ready when the row returns. The key is the
        // hash the thread started from, which is the state the result belongs to.
        AddToCache(Kind.RodzajRozliczenia, Result.ConvertedXML, Result.RaportXML, Result.RaportMessage,
                   Thread.Input().Hash);
    } else if (row) {
        // A failed kind shows its warning and no amount; a disabled one only leaves the loading state.
        row->SetRaportXML(QString());
        row->SetConvertedXML(QString());
        row->SetWarning(Result.Failed ? Result.RaportMessage : QString());
        row->EndLoading();
    }
    // With a single kind this step is the whole result, so the window need not wait for ThreadEnd.
    if (Thread.Kinds().size() == 1) UnlockPodsumowanieControls(FParentForm);
}

void TPodsumowanieRowContainer::ThreadEnd(TPodsumowanieConverterThread& Thread) {
    // Must be asked before the member is reset, after which the comparison would fail even for the
    // current run.
    const bool current = &Thread == FPodsumowanieConverterThread.get();
    if (current) {
        FPodsumowanieConverterThread.reset();
        // The first call closes the margin if the ticked kind is already the best, the second
        // opens it if another one pays better.
        HideBestIfCurrent();
        ShowBestIfBetter();
    }
    // A run that was replaced must not unlock the windows while its successor still works; that
    // one does it at its own end.
    if (!FPodsumowanieConverterThread)
        for (TMainFormBase* w : AllMainForms(FParentForm))
            UnlockPodsumowanieControls(w);
}

// Reacts to a change in the settlement's data. A single row is cheap to refresh at once. With
// several, a full comparison would be needed, so the rows are covered by a veil and the user
// starts it with the button.
void TPodsumowanieRowContainer::UpdateDilay() {
    CancelThread();
    if (FPodsumowanieRowList.size() < 2)
        UpdateFirstRow();
    else
        SetIsRecalculateLayoutVisible(true);
}

// Reads the report of the live settlement itself, without conversion, thread or cache. That is
// right only for the settlement's own kind, hence the check that the one row is of that kind.
void TPodsumowanieRowContainer::UpdateFirstRow() {
    TRozliczenie* r = Rozliczenie();
    if (FPodsumowanieRowList.size() != 1 || !r ||
        FPodsumowanieRowList[0]->RodzajRozliczenia() != r->RodzajRozliczenia())
        return;
    TPodsumowanieRow* row = FPodsumowanieRowList[0];
    const QString raport = r->GetPodsumowanieRaport();
    Currency suma;
    row->SetRaportXML(raport);
    row->SetConvertedXML(r->GetXML());
    // Without a total there is nothing to show as an amount, so the row gets a warning, which
    // EndLoading shows in its place.
    if (!ReadRaportSuma(raport, suma))
        row->SetWarning(
            PodsumowanieFailedKindMessage(QStringLiteral("Zestawienie nie zawiera łącznej kwoty.")));
    row->EndLoading();
}

void TPodsumowanieRowContainer::UpdateCheckBoxes() {
    UpdateFirstRow();
    TRozliczenie* r = Rozliczenie();
    // The flag keeps RowCheckChange from reading these changes as choices by the user, which would
    // assign the settlement again for each of them.
    FInCheckChange = true;
    for (TPodsumowanieRow* row : FPodsumowanieRowList)
        row->CheckBox()->setChecked(r && row->RodzajRozliczenia() == r->RodzajRozliczenia());
    FInCheckChange = false;
    HideBestIfCurrent();
    ShowBestIfBetter();
}

void TPodsumowanieRowContainer::SetIsRowsExpanded(bool Value) {
    if (Value == FIsRowsExpanded) return;
    FIsRowsExpanded = Value;
    // Rebuild clears the cache, but expanding or collapsing does not change the settlement. The
    // lock keeps the computed kinds, so switching back and forth does not compute them again. It
    // is released on an exception too, or the cache could never be cleared afterwards.
    FLockClearCache = true;
    try {
        Rebuild();
    } catch (...) {
        FLockClearCache = false;
        throw;
    }
    FLockClearCache = false;
}

void TPodsumowanieRowContainer::ToggleClick() {
    SetIsRowsExpanded(!FIsRowsExpanded);
}

// The thread is cancelled before the rows are freed because CancelThread goes through them, and
// Update comes after CreateRows because it fills the new ones. The cache is dropped unless
// SetIsRowsExpanded holds its lock.
void TPodsumowanieRowContainer::Rebuild() {
    ClearCache();
    CancelThread();
    FreeRows();
    CreateRows();
    Update();
    SetIsRecalculateLayoutVisible(false);
}

void TPodsumowanieRowContainer::SetIsRecalculateLayoutVisible(bool Value) {
    if (!Value) {
        if (FRecalculateLayout) FRecalculateLayout->hide();
        return;
    }
    // The veil is built at its first use and afterwards only hidden and shown.
    if (!FRecalculateLayout) {
        FRecalculateLayout = new QWidget(this);
        FRecalculateLayout->setObjectName(QStringLiteral("RecalculateLayout"));
        FRecalculateLayout->setAutoFillBackground(true);
        QPalette p = FRecalculateLayout->palette();
        // White at 204 of 255, that is 80 % opaque: the outdated amounts stay readable underneath.
        p.setColor(QPalette::Window, QColor(255, 255, 255, 204));
        FRecalculateLayout->setPalette(p);
        auto* box = new QWidget(FRecalculateLayout);
        box->resize(150, 25);
        auto* icon = new uComponents::TImage(box);
        icon->setGeometry(3, 3, 19, 19);
        if (TFABitmap* b = KitIcons().FaChangeArrows) icon->SetFABitmap(b);
        ColorManager().SetObjectColor(icon);
        uComponents::TLabel* l = NewLabel(box, QStringLiteral("Zaktualizuj dane"), 13, true);
        QFont f = l->font();
        f.setUnderline(true);
        l->setFont(f);
        l->UpdateAutoSize();
        l->move(27, (25 - l->height()) / 2);
        // The box grows with its caption, so the whole text shows and takes the click.
        const int w =
            std::max(150, 27 + std::max(l->width(), l->fontMetrics().horizontalAdvance(l->Text())) + 6);
        // A caption 140 wide needs 27 + 140 + 6 = 173, more than the basic 150.
        box->resize(w, 25);
        auto* button = new uComponents::TSpeedButton(box);
        button->setObjectName(QStringLiteral("RecalculateButton"));
        button->setGeometry(0, 0, w, 25);
        button->setCursor(Qt::PointingHandCursor);
        button->OnClick = [this](QObject*) { Rebuild(); };
        FRecalculateButton = button;
        // The empty action makes the relay swallow left clicks released on the veil beside the
        // button.
        FRecalculateLayout->installEventFilter(new TPodsumowanieClickRelay(FRecalculateLayout, [] {}));
    }
    // Set at each showing, as the block may have another size than when the veil was made.
    FRecalculateLayout->setGeometry(rect());
    if (QWidget* box = FRecalculateButton->parentWidget())
        box->move((width() - box->width()) / 2, (height() - box->height()) / 2);
    FRecalculateLayout->show();
    FRecalculateLayout->raise();
}

// ----- the cache -----

void TPodsumowanieRowContainer::AddToCache(TDataTransfer_RodzajRozliczenia Kind, const QString& XML,
                                           const QString& Raport, const QString& Message,
                                           const QByteArray& Hash) {
    TConvertCacheRecord rec{Kind, XML, Raport, Message, Hash};
    // The cache has at most one record for a kind: a newer result replaces the older one, whatever
    // its hash.
    for (TConvertCacheRecord& r : FConvertCacheArray)
        if (r.RodzajRozliczenia == Kind) {
            r = rec;
            return;
        }
    FConvertCacheArray.push_back(rec);
}

TConvertCacheRecord TPodsumowanieRowContainer::FindInCache(TDataTransfer_RodzajRozliczenia Kind,
                                                           const QByteArray& Hash) const {
    // With one record for a kind the first match decides. If it was computed from another state of
    // the settlement, the answer is an empty record and the kind counts as not computed.
    for (const TConvertCacheRecord& r : FConvertCacheArray)
        if (r.RodzajRozliczenia == Kind) return r.Hash == Hash ? r : TConvertCacheRecord();
    return {};
}

void TPodsumowanieRowContainer::ClearCache() {
    if (!FLockClearCache) FConvertCacheArray.clear();
}

// ----- the best kind -----

std::vector<TPodsumowanieRow*> TPodsumowanieRowContainer::GetBestRows() const {
    std::vector<TPodsumowanieRow*> best;
    // Lets the first amount win whatever its sign, so a settlement in which every kind means
    // paying also has a best one: of -300 and -100 it is -100.
    bool any = false;
    Currency top;
    for (TPodsumowanieRow* r : FPodsumowanieRowList)
        if (r->isEnabled() && r->HasAmount() && (!any || r->RaportSuma() > top)) {
            top = r->RaportSuma();
            any = true;
        }
    if (!any) return best;
    for (TPodsumowanieRow* r : FPodsumowanieRowList)
        if (r->isEnabled() && r->HasAmount() && r->RaportSuma() == top) best.push_back(r);
    return best;
}

bool TPodsumowanieRowContainer::BetterExists() const {
    Currency ticked;
    for (TPodsumowanieRow* r : FPodsumowanieRowList)
        if (r->isEnabled() && r->CheckBox()->isChecked()) {
            ticked = r->RaportSuma();
            break;
        }
    // Only a strictly higher amount counts: with 200 ticked, 350 is better and another 200 is not.
    for (TPodsumowanieRow* r : FPodsumowanieRowList)
        if (r->isEnabled() && r->HasAmount() && !r->CheckBox()->isChecked() && ticked < r->RaportSuma())
            return true;
    return false;
}

bool TPodsumowanieRowContainer::WarningShown() const {
    // A visible warning stands for a kind whose amount is not known, and ShowBestIfBetter then
    // names no best kind. isHidden gives the right answer also while the page itself is not shown.
    for (TPodsumowanieRow* r : FPodsumowanieRowList)
        if (r->CurrencyHintMessage()->isVisible() || !r->CurrencyHintMessage()->isHidden()) return true;
    return false;
}

// Only starts the opening of the margin. The arrows, the rings and the caption follow from
// MarginStep when there is room for them.
void TPodsumowanieRowContainer::ShowBestIfBetter() {
    if (GetBestRows().empty() || !BetterExists() || WarningShown()) return;
    FStartAnimationTimer->stop();
    AnimateMargin(cBestMargin);
}

void TPodsumowanieRowContainer::HideBestIfCurrent() {
    const std::vector<TPodsumowanieRow*> best = GetBestRows();
    Currency ticked;
    for (TPodsumowanieRow* r : FPodsumowanieRowList)
        if (r->CheckBox()->isChecked()) {
            ticked = r->RaportSuma();
            break;
        }
    // Leaves the marks alone while some kind beats the ticked one. If the ticked kind equals the
    // best, or no kind has an amount, everything is put away and the margin closes.
    if (!best.empty() && ticked != best.front()->RaportSuma()) return;
    FStartAnimationTimer->stop();
    FBestCurrencyLabel->hide();
    for (TPodsumowanieRow* r : FPodsumowanieRowList) {
        r->ArrowImage()->hide();
        r->Elipse()->hide();
    }
    AnimateMargin(0);
}

void TPodsumowanieRowContainer::ShowBestMarkers() {
    // All marks are cleared first, because the best kinds may differ from those marked before.
    for (TPodsumowanieRow* r : FPodsumowanieRowList) {
        r->ArrowImage()->hide();
        r->Elipse()->hide();
    }
    FBestCurrencyLabel->show();
    FBestCurrencyLabel->raise();
    for (TPodsumowanieRow* r : GetBestRows()) {
        r->Elipse()->show();
        TPodsumowanieArrow* a = r->ArrowImage();
        a->move(r->width() + 10, a->y());
        // The vertical distance from the middle of the row's 25-pixel line to the middle of the
        // arrow; positive when the row lies higher. An arrow at y = 65 with height 20 has its
        // middle at 75, a row at y = 25 has it at 37.5, so dy is 37.5. Over a width of 75 that is
        // atan(0.5), about 26.6 degrees clockwise, which lifts the head towards the row.
        const double dy = (a->height() / 2.0 + a->y() - 25) - (r->y() + 12.5 - 25);
        a->SetRotationAngle(std::atan(dy / a->width()) * 180 / M_PI);
        a->show();
        a->raise();
    }
}

void TPodsumowanieRowContainer::AnimateMargin(double StopValue) {
    FUpdateBestCurrencyAnimation->Stop();
    // Starts from where the margin is now, so reversing a movement half way does not make the rows
    // jump. The timer begins the animation once the current work is done, and a later call simply
    // replaces the target.
    FUpdateBestCurrencyAnimation->StartValue = FContainerRightMargin;
    FUpdateBestCurrencyAnimation->StopValue = StopValue;
    FStartAnimationTimer->start();
}

void TPodsumowanieRowContainer::MarginStep(double Value) {
    FContainerRightMargin = Value;
    LayoutChildren();
    const double stop = FUpdateBestCurrencyAnimation->StopValue;
    if (Value == stop) FUpdateBestCurrencyAnimation->Stop();
    // The marks come in the last 2 pixels of the opening, for example at 248.5 of 250, when the
    // arrows have their place. Closing has a stop value of 0 and does not show them.
    if (stop > 0 && std::fabs(stop - Value) < 2) ShowBestMarkers();
}

// ----- ticking a row -----

void TPodsumowanieRowContainer::RowCheckChange(TPodsumowanieRow* Row) {
    // Setting check boxes below raises OnChange again; the flag makes those nested calls return at
    // once.
    if (FInCheckChange || !Row) return;
    FInCheckChange = true;
    PushBusyCursor();
    try {
        // The settlement is about to change, so the results kept for its previous state are
        // dropped.
        ClearCache();
        if (Row->CheckBox()->isChecked() && SentFormulAsks(Rozliczenie(), nullptr)) {
            // A filed settlement changes its kind as the menu changes it, after the question about the
            // filed forms; the boxes show the kind until then, and the rows are made again if it changes.
            Row->CheckBox()->setChecked(false);
            FParentForm->ZmienRodzajRozliczeniaLater(int(Row->RodzajRozliczenia()));
        } else if (Row->CheckBox()->isChecked()) {
            for (TPodsumowanieRow* r : FPodsumowanieRowList)
                if (r != Row) r->CheckBox()->setChecked(false);
            // The text is copied and the block guarded before the settlement is replaced, because
            // the calls that follow may rebuild the summary and destroy this block with its rows.
            // Row is not used after them, and the marks are refreshed only if the block is still
            // there.
            const QString xml = Row->ConvertedXML();
            QPointer<TPodsumowanieRowContainer> self(this);
            FPodsumowanieFrame->FreePodsumowanieFrames();
            FParentForm->AssignRozliczenie(xml);
            FParentForm->UpdatePodsumowaniePodzialKwotFrame();
            FParentForm->RefreshMessagesFromAllForm();
            if (self) {
                HideBestIfCurrent();
                ShowBestIfBetter();
            }
        } else {
            // A kind cannot be deselected.
            Row->CheckBox()->setChecked(true);
        }
    } catch (...) {
        // The flag and the busy cursor are restored before the exception goes on; otherwise later
        // ticks would be ignored and the cursor would stay busy.
        FInCheckChange = false;
        PopBusyCursor();
        throw;
    }
    FInCheckChange = false;
    PopBusyCursor();
}
