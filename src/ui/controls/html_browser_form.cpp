/*
 * Shows an HTML page in a modal window with optional check boxes and a print button, both
 * described by a text of name=value lines. The constructor turns the option lines into controls;
 * from then on each toggle sends the state of all the boxes to the caller's event, which may
 * answer with a new page. Printing runs on a worker thread that owns copies of what it needs, so
 * the window stays usable meanwhile. FHTML is the shared state: SetHTML stores what is shown, and
 * Drukuj prints that same text.
 */
#include "ui/controls/html_browser_form.h"

#include "ui/controls/icons_module.h"
#include "ui/controls/ucomponents.h"

#include "base/comma_text.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QLabel>
#include <QPageLayout>
#include <QPageSize>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextDocument>
#include <QThread>
#include <QVBoxLayout>

namespace html_browser_form_cpp {
// Set only while ShowForLibrary runs its modal loop, so Current() gives null at other times.
QPointer<THTMLBrowserForm> gCurrent;

// The text must end with a zero character, as no length is passed; a null pointer counts as an
// empty text.
QString FromUtf16(const char16_t* Text) {
    return Text ? QString::fromUtf16(Text) : QString();
}

// A run of CR and LF characters is one separator, so "a\r\n\r\nb" gives just "a" and "b".
QStringList Lines(const QString& Text) {
    return Text.split(QRegularExpression(QStringLiteral("[\r\n]+")), Qt::SkipEmptyParts);
}
} // namespace html_browser_form_cpp

THTMLBrowserForm* THTMLBrowserForm::Current() {
    return html_browser_form_cpp::gCurrent;
}

// Returned by reference so that a caller can assign the hook; while it is empty, Drukuj shows the
// real dialog.
std::function<bool(QPrinter&)>& THTMLBrowserForm::PrintDialogHook() {
    static std::function<bool(QPrinter&)> hook;
    return hook;
}

void THTMLBrowserForm::ShowForLibrary(intptr_t Handle, const char16_t* HTML, const char16_t* Caption,
                                      const char16_t* Options, IHTMLBrowserEvent* Event) {
    using namespace html_browser_form_cpp;
    QWidget* owner = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && intptr_t(w->winId()) == Handle) owner = w;
    // An unknown handle, such as one of a window outside Qt, falls back to the active window,
    // which may itself be null.
    if (!owner) owner = QApplication::activeWindow();
    // The form lives on the stack, and exec() blocks until it is closed, so Event has to stay
    // valid only for the length of this call.
    THTMLBrowserForm f(owner, FromUtf16(HTML), FromUtf16(Caption), FromUtf16(Options), Event);
    gCurrent = &f;
    f.exec();
    gCurrent = nullptr;
}

THTMLBrowserForm::THTMLBrowserForm(QWidget* Owner, const QString& HTML, const QString& Caption,
                                   const QString& Options, IHTMLBrowserEvent* Event)
    : TFormInternal(Owner), FEvent(Event) {
    setWindowTitle(Caption);
    setSizeGripEnabled(true);
    resize(800, 600);
    auto* l = new QVBoxLayout(this);
    auto* bar = new QHBoxLayout;
    // Printing is opt-in: without a "Print=1" line there is no button, and FPrint stays null.
    bool print = false;
    for (const QString& line : html_browser_form_cpp::Lines(Options)) {
        const qsizetype eq = line.indexOf(u'=');
        // A line without an equals sign is ignored; only the first one splits, so the value may
        // contain more of them.
        if (eq < 0) continue;
        const QString name = line.left(eq).trimmed(), value = line.mid(eq + 1);
        if (name.compare(QStringLiteral("Print"), Qt::CaseInsensitive) == 0)
            print = value.trimmed() == QStringLiteral("1");
        if (name.compare(QStringLiteral("checkbox"), Qt::CaseInsensitive) != 0) continue;
        const QStringList items = CommaTextSplit(value, true);
        // A switch needs a name and a caption; the third item, its starting state, may be left out
        // and then means unchecked.
        if (items.size() < 2) continue;
        auto* box = new QCheckBox(items[1], this);
        // The state is set before the signal is connected, so building the window does not call
        // the event.
        box->setChecked(items.size() > 2 && items[2].trimmed() == QStringLiteral("1"));
        // FCheckBoxes and FSwitches grow together; States() pairs them by index, so one must not
        // change without the other.
        FCheckBoxes.push_back(box);
        FSwitches.push_back({items[0], items[1]});
        bar->addWidget(box);
        QObject::connect(box, &QCheckBox::toggled, this, [this](bool) { SwitchChanged(); });
    }
    bar->addStretch(1);
    FPrinting = new QLabel(QStringLiteral("Drukowanie…"), this);
    FPrinting->hide();
    bar->addWidget(FPrinting);
    if (print) {
        FPrint = new QPushButton(QStringLiteral("Drukuj"), this);
        if (const QImage* i = KitIcons().Print) FPrint->setIcon(QPixmap::fromImage(*i));
        // Without this, Enter in the dialog could press the button, as push buttons in a QDialog
        // are auto-default.
        FPrint->setAutoDefault(false);
        bar->addWidget(FPrint);
        QObject::connect(FPrint, &QPushButton::clicked, this, [this] { Drukuj(); });
    }
    FZamknij = new QPushButton(QStringLiteral("Zamknij"), this);
    FZamknij->setAutoDefault(false);
    bar->addWidget(FZamknij);
    QObject::connect(FZamknij, &QPushButton::clicked, this, [this] { reject(); });
    FWebBrowser = new TProgramWebBrowser(this);
    FWebBrowser->setOpenLinks(false);
    l->addLayout(bar);
    l->addWidget(FWebBrowser, 1);
    // Comes last because SetHTML writes into FWebBrowser, which has to exist by then.
    SetHTML(HTML);
}

THTMLBrowserForm::~THTMLBrowserForm() {
    if (FWorker) {
        // Destroying a QThread that is still running aborts the program, so closing the window
        // during a print waits for it to end.
        FWorker->wait();
        delete FWorker;
    }
}

void THTMLBrowserForm::SetHTML(const QString& Html) {
    FHTML = Html;
    FWebBrowser->setHtml(Html);
}

// Writes each box in the form the constructor reads, name, caption, then 0 or 1, so the result can
// be used again as option lines.
QString THTMLBrowserForm::States() const {
    QStringList lines;
    for (size_t i = 0; i < FSwitches.size(); ++i)
        lines << QStringLiteral("checkbox=") +
                     CommaTextJoin({FSwitches[i].Name, FSwitches[i].Caption,
                                    FCheckBoxes[i]->isChecked() ? QStringLiteral("1") : QStringLiteral("0")});
    return lines.join(QStringLiteral("\r\n"));
}

void THTMLBrowserForm::SwitchChanged() {
    if (!FEvent) return;
    // Held in a local because the event gets a pointer into this string, which must live through
    // the call.
    const QString states = States();
    char16_t* out = nullptr;
    FEvent->OnEvent(reinterpret_cast<const char16_t*>(states.utf16()), &out);
    if (!out) return;
    const QString answer = QString::fromUtf16(out);
    // The answer's buffer passes to this method, so the event has to allocate it with new[]; its
    // text has been copied just above.
    delete[] out;
    // The prefix is five characters long, which is what mid(5) skips; an answer that starts
    // otherwise leaves the page as it is.
    if (answer.startsWith(QStringLiteral("HTML="))) SetHTML(answer.mid(5));
}

bool THTMLBrowserForm::Drukuj() {
    if (FWorker && FWorker->isRunning()) return false;
    // Shared with the worker's lambda, which keeps the printer alive after this method has
    // returned.
    auto printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
    printer->setPageSize(QPageSize(QPageSize::A4));
    printer->setDocName(windowTitle());
    if (PrintDialogHook()) {
        if (!PrintDialogHook()(*printer)) return false;
    } else {
        QPrintDialog dialog(printer.get(), this);
        if (dialog.exec() != QDialog::Accepted) return false;
    }
    // A previous worker that has finished is still owned here and must be deleted before the
    // pointer is overwritten.
    if (FWorker) {
        FWorker->wait();
        delete FWorker;
    }
    FPrinting->show();
    if (FPrint) FPrint->setEnabled(false);
    // The worker gets its own copies, so a switch toggled during printing can replace the page
    // without touching the text being printed.
    const QString html = FHTML, title = windowTitle();
    FWorker = QThread::create([printer, html, title] {
        QTextDocument doc;
        doc.setMetaInformation(QTextDocument::DocumentTitle, title);
        doc.setHtml(html);
        doc.print(printer.get());
    });
    QPointer<THTMLBrowserForm> self(this);
    // With the form as context the handler runs on the form's thread, where widgets may be
    // changed, and not on the worker.
    QObject::connect(FWorker, &QThread::finished, this, [self] {
        if (!self) return;
        self->FPrinting->hide();
        if (self->FPrint) self->FPrint->setEnabled(true);
    });
    FWorker->start();
    return true;
}

bool THTMLBrowserForm::WaitPrinted(int Ms) {
    QElapsedTimer t;
    t.start();
    // Events are processed while waiting, so the window keeps reacting; with Ms at 0 the loop is
    // skipped.
    while (FWorker && !FWorker->isFinished() && t.elapsed() < Ms)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    // The finished signal arrives as a queued event, so one more round lets its handler hide the
    // label and enable the button.
    QApplication::processEvents();
    return !FWorker || FWorker->isFinished();
}
