/*
 * Runs a modal browser window until a loaded page yields a declaration and the user finishes.
 * OpenFormAndReadXML builds the window, starts the navigation and blocks in exec, while the
 * browser's signal drives DocumentComplete for each loaded page. That slot moves the window from
 * the wait panel to the instructions, stores a found declaration in FHTMLXML and may end exec
 * through accept. The two namespace-level functions replace the browser and the closing question
 * for every window opened afterwards.
 */
#include "ui/prefilled/pfr_form.h"

#include "calc/framework/clock.h"
#include "import/pfr_reader.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>
#include <QWindow>
#include <memory>

namespace pfr_form_cpp {

std::function<TPFRBrowser*()> gBrowserFactory;
std::function<bool(QWidget*)> gAskFinish;

// Height freed below the browser once a declaration is found. It has to hold the finish button, 35
// high with 7 below it, so 42 of the 50 are taken.
constexpr int cBottomMargin = 50;

QString Question() {
    return QStringLiteral("W tym momencie mamy już potrzebne dane!\n\nCzy zakończyć działanie strony PFR?");
}

// Any result other than Yes counts as a refusal and leaves the window open.
bool AskUser(QWidget* Parent) {
    QMessageBox box(QMessageBox::Information, QStringLiteral("PFR"), Question(),
                    QMessageBox::Yes | QMessageBox::No, Parent);
    return box.exec() == QMessageBox::Yes;
}

QFrame* Panel(QWidget* Parent, const QColor& Colour, const QSize& Size) {
    auto* p = new QFrame(Parent);
    p->setFrameShape(QFrame::Box);
    // A child widget does not paint its palette's Window colour by itself; without this the panel
    // would show no background of its own.
    p->setAutoFillBackground(true);
    QPalette pal = p->palette();
    pal.setColor(QPalette::Window, Colour);
    p->setPalette(pal);
    p->setFixedSize(Size);
    return p;
}

// The label is created without a parent, so the caller must add it to a layout, which hands it to
// the panel. The default colour is invalid and keeps the normal text colour.
QLabel* Text(const QString& Text, bool Bold = false, const QColor& Colour = QColor()) {
    auto* l = new QLabel(Text);
    l->setWordWrap(true);
    QFont f = l->font();
    f.setBold(Bold);
    l->setFont(f);
    if (Colour.isValid()) {
        QPalette pal = l->palette();
        pal.setColor(QPalette::WindowText, Colour);
        l->setPalette(pal);
    }
    return l;
}

} // namespace pfr_form_cpp

TPFRForm::TPFRForm(TPFRBrowser* Browser, QWidget* Parent) : QDialog(Parent) {
    using namespace pfr_form_cpp;
    setWindowTitle(QStringLiteral("Odczyt wstępnie wypełnionego zeznania podatkowego"));
    setWindowFlags(Qt::Window | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setMinimumSize(600, 430);
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSize(9);
    setFont(font);
    // The window is still hidden here, so Qt holds the resize event back until it is shown.
    // PlaceControls, which dereferences the browser and both panels, therefore does not run before
    // they exist.
    resize(1040, 750);

    FBrowser = Browser ? Browser : CreatePFRWebBrowser();
    // The form becomes the owner and deletes the browser with itself, also one passed in by the
    // caller.
    FBrowser->setParent(this);
    FBrowser->setObjectName(QStringLiteral("WebBrowser1"));
    connect(FBrowser, &TPFRBrowser::DocumentComplete, this, &TPFRForm::DocumentComplete);

    FInfo = Panel(this, QColor(255, 255, 225), QSize(592, 353));
    FInfo->setObjectName(QStringLiteral("pInfo"));
    auto* info = new QVBoxLayout(FInfo);
    info->addWidget(Text(
        QStringLiteral("Program pobierze dane z systemu PFR. Pojawi się kreator PFR i pytanie jak niżej:")));
    // The picture of the service's question, with the answer it needs over it.
    auto* picture = Panel(FInfo, QColor(240, 240, 240), QSize(560, 44));
    auto* pictureLayout = new QHBoxLayout(picture);
    pictureLayout->addWidget(Text(QStringLiteral("Na to pytanie należy odpowiedzieć \"TAK\"!"), true), 0,
                             Qt::AlignCenter);
    info->addWidget(picture);
    info->addWidget(Text(QStringLiteral("Następnie należy postępować według wymogów PFR, m.in.:")));
    info->addWidget(Text(QStringLiteral(
        "- w przypadku rozliczenia PIT-37 wybrać rodzaj rozliczenia - podatnika lub małżeńskie;")));
    info->addWidget(Text(QStringLiteral(
        "- zalogować podatnika (i małżonka) podając PESEL lub NIP, imię, nazwisko, datę urodzenia")));
    QString label4 = QStringLiteral("oraz kwotę  przychodu z %d roku;");
    // The year asked for is two before the current one: on a day in 2024 the text reads "z 2022
    // roku".
    label4.replace(label4.indexOf(QLatin1String("%d")), 2, QString::number(RycoToday().year() - 2));
    FLabel4 = Text(label4);
    FLabel4->setObjectName(QStringLiteral("Label4"));
    info->addWidget(FLabel4);
    info->addWidget(Text(QStringLiteral("- wybrać właściwy urząd skarbowy.")));
    info->addWidget(
        Text(QStringLiteral("Nie zalecamy wypełniania w PFR dodatkowych danych jak np. odliczenia."), true,
             QColor(Qt::red)));
    info->addWidget(Text(QStringLiteral("Wypełnienie tych danych ma sens w naszym programie,"), true));
    info->addWidget(
        Text(QStringLiteral(
                 "a wypełnienie ich w PFR utrudni skorzystanie z pełnej funkcjonalności naszego programu."),
             true));
    FDalej = new QPushButton(QStringLiteral("Dalej"), FInfo);
    FDalej->setObjectName(QStringLiteral("bDalej"));
    FDalej->setIcon(style()->standardIcon(QStyle::SP_ArrowRight));
    FDalej->setLayoutDirection(Qt::RightToLeft); // the glyph on the right
    info->addWidget(FDalej, 0, Qt::AlignRight | Qt::AlignBottom);
    connect(FDalej, &QPushButton::clicked, this, &TPFRForm::bDalejClick);

    FWait = Panel(this, QColor(255, 255, 230), QSize(537, 176));
    FWait->setObjectName(QStringLiteral("pWait"));
    auto* wait = new QVBoxLayout(FWait);
    wait->addWidget(Text(QStringLiteral("Proszę czekać! Trwa otwieranie strony:"), true));
    FWaitUrl = Text(QString());
    wait->addWidget(FWaitUrl);
    auto* busy = new QProgressBar(FWait);
    // An empty range turns the bar into a moving busy indicator, as there is no progress to
    // report.
    busy->setRange(0, 0);
    busy->setTextVisible(false);
    wait->addWidget(busy);

    FZakoncz = new QPushButton(QStringLiteral("Zakończ"), this);
    FZakoncz->setObjectName(QStringLiteral("bZakoncz"));
    FZakoncz->setFixedSize(86, 35);
    FZakoncz->setDefault(true);
    connect(FZakoncz, &QPushButton::clicked, this, &QDialog::accept);

    FInfo->hide();
    FWait->show();
    FZakoncz->hide();
    PlaceControls();
}

// The first finished page swaps the panels whatever its markup holds; FComplete keeps later pages
// from bringing back instructions the user has dismissed.
void TPFRForm::DocumentComplete(const QString& Markup) {
    if (!FComplete) {
        FInfo->show();
        FInfo->raise();
        FWait->hide();
        FComplete = true;
    }
    QString xml;
    // Extraction goes into a local, so a page without a declaration leaves one found earlier
    // untouched. A later page that has one replaces it and asks again.
    if (!PFRExtractDeclaration(Markup, xml)) return;
    FHTMLXML = xml;
    const bool finish =
        pfr_form_cpp::gAskFinish ? pfr_form_cpp::gAskFinish(this) : pfr_form_cpp::AskUser(this);
    // After a refusal the user keeps browsing, and this button is the way to accept later with the
    // stored declaration.
    FZakoncz->show();
    FMarginsOn = true;
    PlaceControls();
    if (finish) accept();
}

void TPFRForm::bDalejClick() {
    FInfo->hide();
}

void TPFRForm::resizeEvent(QResizeEvent* Event) {
    QDialog::resizeEvent(Event);
    PlaceControls();
}

// With margins on and a 1040 x 750 client, the browser takes rows 0 to 699 and the button lands at
// x = 1039 - 86 - 8 = 945, y = 749 - 35 - 7 = 707, clear of the page.
void TPFRForm::PlaceControls() {
    const QRect client = rect();
    FBrowser->setGeometry(client.adjusted(0, 0, 0, FMarginsOn ? -pfr_form_cpp::cBottomMargin : 0));
    FInfo->move(client.center() - FInfo->rect().center());
    FWait->move(client.center() - FWait->rect().center());
    FZakoncz->move(client.right() - FZakoncz->width() - 8, client.bottom() - FZakoncz->height() - 7);
    FZakoncz->raise();
}

bool TPFRForm::OpenFormAndReadXML(intptr_t ParentHandle, const QString& URL, QString& HTMLXML) {
    // Cleared first, so every false return leaves the output empty.
    HTMLXML.clear();
    // A window needs the widget application of the process; a library host without one gets nothing.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return false;
    // A null browser, from a missing factory or one returning nullptr, makes the constructor
    // create the web browser.
    TPFRBrowser* browser = pfr_form_cpp::gBrowserFactory ? pfr_form_cpp::gBrowserFactory() : nullptr;
    auto form = std::make_unique<TPFRForm>(browser);
    form->FWaitUrl->setText(URL);
    form->FBrowser->Navigate(QUrl(URL));
    if (ParentHandle != 0) {
        // The owner window, not a parent: the form stays a window of its own above it.
        if (QWidget* owner = QWidget::find(WId(ParentHandle))) {
            // Asking for the id forces the native window into being; before that windowHandle()
            // would be null and no owner could be set.
            form->winId();
            if (QWindow* w = form->windowHandle(); w && owner->window()->windowHandle())
                w->setTransientParent(owner->window()->windowHandle());
        }
    }
    // Closing the window by its frame rejects the dialog, so a declaration already found is then
    // dropped.
    const bool ok = form->exec() == QDialog::Accepted && !form->FHTMLXML.isEmpty();
    if (ok) HTMLXML = form->FHTMLXML;
    return ok;
}

// An empty function restores the default browser.
void TPFRForm::SetBrowserFactory(std::function<TPFRBrowser*()> Factory) {
    pfr_form_cpp::gBrowserFactory = std::move(Factory);
}

void TPFRForm::SetAskFinish(std::function<bool(QWidget*)> Ask) {
    pfr_form_cpp::gAskFinish = std::move(Ask);
}
