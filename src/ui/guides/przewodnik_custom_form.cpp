/*
 * Runs a guide as a queue of page widgets with one current page. The standard forward action
 * validates that page, asks it for the class of the next one, creates that page at the end of the
 * queue and slides it in; moving back slides to the previous entry. ShowFrame starts a slide, Step
 * places both pages on each tick, and Finished makes the new page current. RefreshButtons derives
 * the buttons from the page, and requests to create or show a page are ignored while a slide runs.
 */
#include "ui/guides/przewodnik_custom_form.h"

#include "ui/controls/icons_module.h"
#include "ui/controls/message_box.h"
#include "ui/controls/ucomponents.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVariantAnimation>

#include <algorithm>

// findChildren searches the whole subtree, so the walk up the parents is what tells a page's
// labels from the window's own. It stops before Root, so a page passed as Root does not count as
// lying inside itself. StopAt serves as a yes or no: when it is set, labels of nested pages are
// inflected too.
void InflectWidgetLabels(QWidget* Root, TKogoPrzewodnik Kogo, QWidget* StopAt) {
    for (QLabel* l : Root->findChildren<QLabel*>()) {
        bool inPage = false;
        for (QWidget* p = l->parentWidget(); p && p != Root; p = p->parentWidget())
            if (dynamic_cast<TPrzewodnikCustomFrame*>(p)) inPage = true;
        if (inPage && !StopAt) continue;
        if (l->text().contains(QStringLiteral("%podatnik"), Qt::CaseInsensitive))
            l->setText(InflectText(l->text(), Kogo));
    }
}

TPrzewodnikCustomFrame::TPrzewodnikCustomFrame(QWidget* Owner) : QFrame(Owner) {
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
}

std::function<void(const QString&)>& TPrzewodnikCustomFrame::WarningSink() {
    static std::function<void(const QString&)> sink;
    return sink;
}

void TPrzewodnikCustomFrame::ShowWarning(const QString& Text) {
    if (WarningSink()) {
        WarningSink()(Text);
        return;
    }
    TMessageBoxForm::Show(this, QStringLiteral("Przewodnik"), Text, KitIcons().Warning,
                          {TMessageBoxButton::Create(QStringLiteral("Ok"), true, true, true)});
}

// CreateNextFrame calls this before Init, so Init can already read the person, but labels that
// Init adds come too late for this pass.
void TPrzewodnikCustomFrame::SetKogoPrzewodnik(TKogoPrzewodnik Value) {
    FKogoPrzewodnik = Value;
    InflectWidgetLabels(this, Value, this);
}

TPrzewodnikCustomForm::TPrzewodnikCustomForm(QObject* AOwner) : TFormInternal(AOwner) {
    resize(555, 276);
    Fl_TITLE = new QLabel(QStringLiteral("---"), this);
    QFont f = Fl_TITLE->font();
    f.setBold(true);
    f.setPointSize(16);
    Fl_TITLE->setFont(f);
    QPalette p = Fl_TITLE->palette();
    p.setColor(QPalette::WindowText, QColor(0x00, 0x64, 0x00));
    Fl_TITLE->setPalette(p);
    Fl_TITLE->setWordWrap(true);
    FImage1 = new QWidget(this);
    FImage1->raise();
    FpBottom = new QWidget(this);
    const TPrzewodnikDataModule& dm = TPrzewodnikDataModule::Instance();
    FbPrev = new QPushButton(QIcon(QPixmap::fromImage(dm.Picture(1))), QStringLiteral("Wstecz"), FpBottom);
    FbCancel = new QPushButton(QIcon(QPixmap::fromImage(dm.Picture(3))), QStringLiteral("Porzuć"), FpBottom);
    FbNext = new QPushButton(QIcon(QPixmap::fromImage(dm.Picture(0))), QStringLiteral("Dalej"), FpBottom);
    for (QPushButton* b : {FbPrev, FbCancel, FbNext})
        b->setAutoDefault(false);
    FFrameAnim = new QVariantAnimation(this);
    FFrameAnim->setDuration(200);
    QObject::connect(FFrameAnim, &QVariantAnimation::valueChanged, this,
                     [this](const QVariant& V) { Step(V.toDouble()); });
    QObject::connect(FFrameAnim, &QVariantAnimation::finished, this, [this] { Finished(); });
    QObject::connect(FbNext, &QPushButton::clicked, this, [this] { Dalej(); });
    QObject::connect(FbPrev, &QPushButton::clicked, this, [this] { Wstecz(); });
    // The result tells the caller how the guide ended: 2 for giving up here, 1 from
    // MainNextBtnMethod_OK.
    QObject::connect(FbCancel, &QPushButton::clicked, this, [this] { done(2); });
}

// Stopping first keeps Step from touching pages that are about to go. Pages are created with
// FImage1 as owner, and a deleted widget leaves its parent, so the later cleanup of children does
// not delete it twice.
TPrzewodnikCustomForm::~TPrzewodnikCustomForm() {
    FFrameAnim->stop();
    for (TPrzewodnikCustomFrame* f : FFrameQueue)
        delete f;
}

void TPrzewodnikCustomForm::resizeEvent(QResizeEvent* Event) {
    TFormInternal::resizeEvent(Event);
    const int w = width(), h = height();
    Fl_TITLE->setGeometry(8, 2, w - 16,
                          Fl_TITLE->heightForWidth(w - 16) > 28 ? Fl_TITLE->heightForWidth(w - 16) : 28);
    // With a title 28 high the page area starts at y 31, since QRect::bottom() is 29. In a window
    // 276 high it is 210 high and reaches five units into the button strip, which starts at 236.
    const int top = std::max(30, Fl_TITLE->geometry().bottom() + 2);
    FImage1->setGeometry(0, top, w, std::max(0, h - top - 35));
    FpBottom->setGeometry(0, h - 40, w, 40);
    FbPrev->setGeometry(8, 6, 110, 28);
    FbNext->setGeometry(w - 8 - 110, 6, 110, 28);
    FbCancel->setGeometry(w - 8 - 110 - 8 - 110, 6, 110, 28);
    // During a slide Step owns the positions, so pages are left alone; Finished fits the new page
    // to the area afterwards.
    if (!Animating())
        for (TPrzewodnikCustomFrame* f : FFrameQueue)
            f->setGeometry(FImage1->rect());
}

bool TPrzewodnikCustomForm::Animating() const {
    return FFrameAnim->state() == QAbstractAnimation::Running;
}

// Returns null for a null class or during a slide. Pages behind the current one are deleted first,
// so the queue stays the path taken: with A, B, C queued and A current, B and C go and the queue
// becomes A, D. The new page is returned hidden, for ShowFrame to make visible.
TPrzewodnikCustomFrame* TPrzewodnikCustomForm::CreateNextFrame(TPrzewodnikFrameClass frameClass) {
    if (Animating() || !frameClass) return nullptr;
    auto at = std::find(FFrameQueue.begin(), FFrameQueue.end(), FCurrentFrame);
    if (at != FFrameQueue.end()) {
        for (auto it = at + 1; it != FFrameQueue.end(); ++it)
            delete *it;
        FFrameQueue.erase(at + 1, FFrameQueue.end());
    }
    TPrzewodnikCustomFrame* f = frameClass->Create(FImage1);
    FFrameQueue.push_back(f);
    f->hide();
    f->SetPrzewodnikForm(this);
    f->SetKogoPrzewodnik(FKogoPrzewodnik);
    f->OnChange = [this](TPrzewodnikCustomFrame* Sender) { RefreshButtons(Sender); };
    f->Init();
    f->lower();
    // The window grows for a larger page, never shrinks.
    const QSize need = f->sizeHint().expandedTo(f->minimumSize());
    const int dh = need.height() - FImage1->height(), dw = need.width() - FImage1->width();
    if (dh > 0 || dw > 0) resize(width() + std::max(0, dw), height() + std::max(0, dh));
    f->setGeometry(FImage1->rect());
    return f;
}

TPrzewodnikCustomFrame*
TPrzewodnikCustomForm::FindFrameByClass(TPrzewodnikFrameClass APrzewodnikFrameClass) const {
    if (!APrzewodnikFrameClass) return nullptr;
    for (TPrzewodnikCustomFrame* f : FFrameQueue)
        if (f->ClassRef() && f->ClassRef()->ClassName == APrzewodnikFrameClass->ClassName) return f;
    return nullptr;
}

void TPrzewodnikCustomForm::ShowFrame(TPrzewodnikCustomFrame* Frame) {
    if (Animating() || !Frame) return;
    auto cur = std::find(FFrameQueue.begin(), FFrameQueue.end(), FCurrentFrame);
    if (!FCurrentFrame || cur == FFrameQueue.end()) {
        FCurrentFrame = Frame;
        Frame->setGeometry(FImage1->rect());
        Frame->show();
        RefreshButtons(Frame);
        return;
    }
    auto target = std::find(FFrameQueue.begin(), FFrameQueue.end(), Frame);
    if (target == FFrameQueue.end() || target == cur) return;
    const bool back = target < cur;
    // The slide covers one step: the page brought in is the current one's neighbour on the
    // target's side.
    FNextFrame = back ? *(cur - 1) : *(cur + 1);
    const int w = FImage1->width();
    FNextFrame->setGeometry(back ? -w : w, 0, w, FImage1->height());
    FDirection = back ? RToL : LToR;
    FCurrentFrame->lower();
    FNextFrame->show();
    FFrameAnim->setStartValue(back ? 0.0 : double(w));
    FFrameAnim->setEndValue(back ? double(w) : 0.0);
    FFrameAnim->start();
}

// The pages move side by side with X as the seam between them. Forward at width 555 and X 200, the
// old page sits at -355 and the new one at 200; going back with the same X, the old one is at 200
// and the new one at -355.
void TPrzewodnikCustomForm::Step(double X) {
    if (!FNextFrame || !FCurrentFrame) return;
    const int w = FImage1->width(), x = int(X);
    if (FDirection == RToL) {
        FCurrentFrame->move(x, 0);
        FNextFrame->move(x - w, 0);
    } else {
        FCurrentFrame->move(x - w, 0);
        FNextFrame->move(x, 0);
    }
}

void TPrzewodnikCustomForm::Finished() {
    if (!FNextFrame) return;
    if (FCurrentFrame) FCurrentFrame->hide();
    // This switch must come before RefreshButtons, which compares FCurrentFrame with the front of
    // the queue to decide on the back button.
    FCurrentFrame = FNextFrame;
    FNextFrame = nullptr;
    FCurrentFrame->setGeometry(FImage1->rect());
    RefreshButtons(FCurrentFrame);
}

// The forward button follows the page's own caption and action if GetNextBtnParams returns true;
// otherwise it moves on when a next class exists, or else ends the guide. An empty caption from
// the page hides it.
void TPrzewodnikCustomForm::RefreshButtons(TPrzewodnikCustomFrame* Frame) {
    if (!Frame) return;
    const TPrzewodnikDataModule& dm = TPrzewodnikDataModule::Instance();
    std::function<void()> method;
    QString caption;
    int img = -1;
    const bool hasNext = Frame->GetNextPrzewodnikClass() != nullptr;
    if (Frame->GetNextBtnParams(method, caption, img)) {
        FbNext->setText(caption);
        FbNext->setIcon(QIcon(QPixmap::fromImage(dm.Picture(img))));
        FbNext->setVisible(!caption.isEmpty());
        FNextBtnMethod = method;
    } else if (hasNext) {
        FbNext->setText(QStringLiteral("Dalej"));
        FbNext->setIcon(QIcon(QPixmap::fromImage(dm.Picture(0))));
        FbNext->setVisible(true);
        FNextBtnMethod = [this] { MainNextBtnMethod(); };
    } else {
        FbNext->setText(QStringLiteral("Zastosuj"));
        FbNext->setIcon(QIcon(QPixmap::fromImage(dm.Picture(2))));
        FbNext->setVisible(true);
        FNextBtnMethod = [this] { MainNextBtnMethod_OK(); };
    }
    FbCancel->setVisible(!hasNext);
    FbPrev->setVisible(FCurrentFrame && !FFrameQueue.empty() && FFrameQueue.front() != FCurrentFrame);
}

void TPrzewodnikCustomForm::Dalej() {
    RefreshButtons(FCurrentFrame);
    if (FNextBtnMethod) FNextBtnMethod();
}

void TPrzewodnikCustomForm::MainNextBtnMethod() {
    // Validation runs before the next class is asked for, so a page can settle its answer in
    // ValidateOK; a failed check keeps the page in place.
    if (!FCurrentFrame || !FCurrentFrame->ValidateOK()) return;
    TPrzewodnikFrameClass next = FCurrentFrame->GetNextPrzewodnikClass();
    if (!next) return;
    if (TPrzewodnikCustomFrame* f = CreateNextFrame(next)) ShowFrame(f);
}

void TPrzewodnikCustomForm::MainNextBtnMethod_OK() {
    done(1);
}

// Pages after the new current one stay in the queue until CreateNextFrame drops them.
void TPrzewodnikCustomForm::Wstecz() {
    auto cur = std::find(FFrameQueue.begin(), FFrameQueue.end(), FCurrentFrame);
    if (cur != FFrameQueue.end() && cur != FFrameQueue.begin()) ShowFrame(*(cur - 1));
}

void TPrzewodnikCustomForm::SetKogoPrzewodnik(TKogoPrzewodnik Value) {
    FKogoPrzewodnik = Value;
    InflectWidgetLabels(this, Value);
    for (TPrzewodnikCustomFrame* f : FFrameQueue)
        f->SetKogoPrzewodnik(Value);
}

void TPrzewodnikCustomForm::InflectLabels(QWidget* Root, TKogoPrzewodnik Kogo) {
    InflectWidgetLabels(Root, Kogo);
}

void TPrzewodnikCustomForm::keyPressEvent(QKeyEvent* Event) {
    if (Event->key() == Qt::Key_Escape) {
        reject();
        return;
    }
    TFormInternal::keyPressEvent(Event);
}
