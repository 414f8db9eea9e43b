/*
 * Shows a modal help window with a topic tree on the left and the chosen topic's page on the
 * right. Typing restarts a timer whose timeout runs the search; the search fills the tree and
 * opens the first hit. Opening a topic collects its program links for the open button, writes the
 * page to a temporary file and loads that into the browser. Clicked links pass through Navigate,
 * which sends them to the system, to the program or back to the browser. A program item that opens
 * closes the window through a second timer.
 */
#include "ui/controls/help_search_form.h"

#include "ui/controls/icons_module.h"
#include "ui/controls/message_box.h"
#include "ui/controls/ucomponents.h"

#include "app/calc_module_ng.h"
#include "app/rozliczenie_core.h"
#include "app/tematy_module.h"
#include "app/utils/controls_host.h"
#include "app/utils/utils.h"
#include "import/year/html_pages.h"
#include "settlement/rozliczenie.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QSplitter>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace help_search_form_cpp {
// Set only while the window's exec runs. Should exec end in an exception, the QPointer clears
// itself when the form is destroyed.
QPointer<THelpSearchForm> gCurrent;

// A title without its link tags.
QString StripLinks(QString Text) {
    // Each round removes one complete link and keeps its caption: 'See <A HREF="x">PIT</A> now'
    // becomes 'See PIT now'. An incomplete tag ends the loop and stays in the text.
    for (;;) {
        const qsizetype open = Text.indexOf(QStringLiteral("<A HREF=\""), 0, Qt::CaseInsensitive);
        if (open < 0) break;
        const qsizetype end = Text.indexOf(QStringLiteral("\">"), open + 9);
        if (end < 0) break;
        const qsizetype close = Text.indexOf(QStringLiteral("</A>"), end, Qt::CaseInsensitive);
        if (close < 0) break;
        // The closing tag goes first; it lies behind the opening one, so open and end remain
        // correct.
        Text.remove(close, 4);
        Text.remove(open, end + 2 - open);
    }
    return Text.trimmed();
}

uTematy::TNode* NodeOf(QTreeWidgetItem* Item) {
    return Item ? static_cast<uTematy::TNode*>(Item->data(0, Qt::UserRole).value<void*>()) : nullptr;
}
} // namespace help_search_form_cpp

THelpSearchForm* THelpSearchForm::Current() {
    return help_search_form_cpp::gCurrent;
}

int THelpSearchForm::ShowHelpSearch(TMainFormInternal* MainForm, const QString& Text) {
    THelpSearchForm f(MainForm);
    f.FHiddenSearch = Text.trimmed();
    // The first search runs from the event loop that exec starts. An empty Text leaves no hidden
    // phrase, so SearchStep then reads the empty edit and lists the whole tree.
    f.FSearchTimer->start();
    help_search_form_cpp::gCurrent = &f;
    const int r = f.exec();
    help_search_form_cpp::gCurrent = nullptr;
    return r;
}

THelpSearchForm::THelpSearchForm(TMainFormInternal* MainForm) : TFormInternal(MainForm), FMainForm(MainForm) {
    setWindowTitle(QStringLiteral("Odpowiedzi na pytania użytkowników"));
    setSizeGripEnabled(true);
    setMinimumSize(300, 300);
    resize(900, 600);
    const TIconsModule& icons = KitIcons();
    // A missing image gives an empty icon, so the buttons work without it.
    auto icon = [](const QImage* I) { return I ? QIcon(QPixmap::fromImage(*I)) : QIcon(); };
    auto* l = new QVBoxLayout(this);
    auto* split = new QSplitter(this);
    auto* left = new QWidget(split);
    auto* ll = new QVBoxLayout(left);
    ll->setContentsMargins(0, 0, 0, 0);
    FSearchEdit = new QLineEdit(left);
    FSearchEdit->setPlaceholderText(QStringLiteral("Wyszukaj"));
    FSearchEdit->setClearButtonEnabled(true);
    if (icons.SearchDefault) FSearchEdit->addAction(icon(icons.SearchDefault), QLineEdit::LeadingPosition);
    FTreeView = new QTreeWidget(left);
    FTreeView->setHeaderHidden(true);
    ll->addWidget(FSearchEdit);
    ll->addWidget(FTreeView, 1);
    auto* right = new QWidget(split);
    auto* rl = new QVBoxLayout(right);
    rl->setContentsMargins(0, 0, 0, 0);
    auto* bar = new QHBoxLayout;
    FBack = new QPushButton(icon(icons.Undo), QStringLiteral("Poprzednia strona"), right);
    FForward = new QPushButton(icon(icons.Redo), QStringLiteral("Następna strona"), right);
    FOtworz = new QPushButton(icon(icons.Formul), QStringLiteral("Otwórz"), right);
    FOtworz->setVisible(false);
    FLinkMenu = new QMenu(this);
    bar->addWidget(FBack);
    bar->addWidget(FForward);
    bar->addStretch(1);
    bar->addWidget(FOtworz);
    FWebBrowser = new TProgramWebBrowser(right);
    FWebBrowser->AllowedFolders.append(HTMLTempFolder());
    // The browser must not follow links by itself; anchorClicked hands each one to Navigate, which
    // decides.
    FWebBrowser->setOpenLinks(false);
    rl->addLayout(bar);
    rl->addWidget(FWebBrowser, 1);
    split->addWidget(left);
    split->addWidget(right);
    split->setStretchFactor(1, 2);
    l->addWidget(split, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    FZamknij = new QPushButton(icon(icons.Exit), QStringLiteral("Zamknij"), this);
    bottom->addWidget(FZamknij);
    l->addLayout(bottom);
    // Otherwise Enter in the search field could press one of these buttons, as dialogs do with
    // auto-default ones.
    for (QPushButton* b : {FBack, FForward, FOtworz, FZamknij})
        b->setAutoDefault(false);

    FSearchTimer = new QTimer(this);
    FSearchTimer->setSingleShot(true);
    // Each change of the text restarts the timer, so the search runs once, 250 ms after the last
    // keystroke.
    FSearchTimer->setInterval(250);
    FCloseTimer = new QTimer(this);
    FCloseTimer->setSingleShot(true);
    // Closing waits for the event loop, so the click handler that opened the item returns before
    // accept() runs.
    FCloseTimer->setInterval(1);
    QObject::connect(FSearchTimer, &QTimer::timeout, this, [this] { SearchStep(); });
    QObject::connect(FCloseTimer, &QTimer::timeout, this, [this] { accept(); });
    QObject::connect(FSearchEdit, &QLineEdit::textChanged, this, [this](const QString& Text) {
        // Locked while SearchStep writes the caption itself. A change by the user drops the hidden
        // phrase, and from then on the text of the edit is searched.
        if (FSearchEditOnChangeLock) return;
        FHiddenSearch.clear();
        FSearchTimer->start();
        Q_UNUSED(Text);
    });
    QObject::connect(FTreeView, &QTreeWidget::itemClicked, this,
                     [this](QTreeWidgetItem* Item, int) { OpenItem(Item); });
    QObject::connect(FTreeView, &QTreeWidget::itemDoubleClicked, this,
                     [](QTreeWidgetItem* Item, int) { Item->setExpanded(true); });
    QObject::connect(FWebBrowser, &QTextBrowser::anchorClicked, this, [this](const QUrl& Link) {
        // Relative links are resolved against the page shown; without a valid source they are
        // passed on as they are.
        Navigate(FWebBrowser->source().isValid() && Link.isRelative() ? FWebBrowser->source().resolved(Link)
                                                                      : Link);
    });
    QObject::connect(FBack, &QPushButton::clicked, this, [this] {
        FWebBrowser->backward();
        RefreshHistory();
    });
    QObject::connect(FForward, &QPushButton::clicked, this, [this] {
        FWebBrowser->forward();
        RefreshHistory();
    });
    QObject::connect(FOtworz, &QPushButton::clicked, this, [this] {
        // A single link opens at once, several are offered in a menu under the button.
        if (FLinks.size() == 1)
            OpenLink(FLinks.front());
        else if (FLinks.size() > 1)
            FLinkMenu->popup(FOtworz->mapToGlobal(QPoint(0, FOtworz->height())));
    });
    QObject::connect(FZamknij, &QPushButton::clicked, this, [this] { reject(); });
    RefreshHistory();
}

THelpSearchForm::~THelpSearchForm() {
    // The temporary pages go with the last window that shows such pages.
    if (FCounted) BrowserWindowClosed();
}

void THelpSearchForm::showEvent(QShowEvent* Event) {
    TFormInternal::showEvent(Event);
    // A window can be shown more than once, but the destructor signs off once, so it is counted
    // only the first time.
    if (!FCounted) FCounted = true, BrowserWindowShown();
    // Centres the window over its owner: an owner centre of (800, 500) and a size of 900 x 600
    // give the corner (350, 200).
    if (QWidget* owner = FindFormByOwner(parent()); owner && owner != this && owner->isVisible())
        move(owner->geometry().center() - QPoint(width() / 2, height() / 2));
    FSearchEdit->setFocus();
}

void THelpSearchForm::resizeEvent(QResizeEvent* Event) {
    TFormInternal::resizeEvent(Event);
}

void THelpSearchForm::keyPressEvent(QKeyEvent* Event) {
    if (Event->key() == Qt::Key_Escape) {
        // Escape closes an open link menu first and the window only when no menu is open.
        if (FLinkMenu->isVisible())
            FLinkMenu->close();
        else
            reject();
        return;
    }
    TFormInternal::keyPressEvent(Event);
}

TTematyModule* THelpSearchForm::Module() const {
    // Any missing step of the chain gives null, which Search treats as having no topics.
    TRozliczenieCore* core = FMainForm ? FMainForm->RozliczenieCore() : nullptr;
    return core ? core->TematyModule() : nullptr;
}

void THelpSearchForm::SearchStep() {
    FSearchTimer->stop();
    // Without a hidden phrase this is a search typed by the user.
    if (FHiddenSearch.isEmpty()) {
        Search(FSearchEdit->text().trimmed());
        return;
    }
    const QString phrase = FHiddenSearch;
    // Without the lock, setText below would count as typing and start another search, this time
    // for the caption.
    FSearchEditOnChangeLock = true;
    try {
        Search(phrase);
        QString caption;
        if (uTematy::TNode* n = FTreeView->topLevelItemCount()
                                    ? help_search_form_cpp::NodeOf(FTreeView->topLevelItem(0))
                                    : nullptr) {
            // The hidden phrase is not shown to the user. The edit gets the caption of the link
            // that contains it: for the phrase OpenFormul12 and a link to OpenFormul12 captioned
            // PIT, it shows PIT. If no such link is found, the edit is emptied.
            const QString html = n->Html(true, QStringLiteral("Arial"), 100);
            const qsizetype at = html.indexOf(phrase, 0, Qt::CaseInsensitive);
            if (at >= 0) {
                const qsizetype gt = html.indexOf(u'>', at);
                const qsizetype end =
                    gt < 0 ? -1 : html.indexOf(QStringLiteral("</A>"), gt, Qt::CaseInsensitive);
                if (end > gt) caption = html.mid(gt + 1, end - gt - 1);
            }
        }
        FSearchEdit->setText(caption);
    } catch (...) {
        // A lock left on after an exception would make the window ignore all later typing.
        FSearchEditOnChangeLock = false;
        FHiddenSearch.clear();
        throw;
    }
    FSearchEditOnChangeLock = false;
    FHiddenSearch.clear();
}

void THelpSearchForm::AddNode(uTematy::TNode* Node, QTreeWidgetItem* Parent) {
    auto* item = new QTreeWidgetItem(QStringList{help_search_form_cpp::StripLinks(Node->Tytul())});
    // The item keeps a plain pointer, so the topic nodes must outlive the items in the tree.
    item->setData(0, Qt::UserRole, QVariant::fromValue<void*>(Node));
    if (Parent)
        Parent->addChild(item);
    else
        FTreeView->addTopLevelItem(item);
    // Recurses through the child topics, so the tree view gets the same nesting as the topics.
    for (int i = 0; i < Node->Nodes().Count(); ++i)
        AddNode(Node->Nodes().GetNode(i), item);
}

void THelpSearchForm::Search(const QString& Phrase) {
    // The page, its history and its link buttons belong to the previous result, so they go first,
    // even when no topics are available.
    BuildLinkButtons({});
    FWebBrowser->clear();
    FWebBrowser->clearHistory();
    FTreeView->clear();
    TTematyModule* m = Module();
    uTematy::TTematy* tematy = m ? m->Tematy() : nullptr;
    if (!tematy) return;
    if (!Phrase.isEmpty()) {
        // Hits are listed flat, without their parents. The items go on using the nodes after r is
        // destroyed, so a node must not depend on the find result.
        std::unique_ptr<uTematy::TFindResult> r = tematy->Find(Phrase);
        for (int i = 0; i < r->Count(); ++i) {
            auto* item = new QTreeWidgetItem(
                QStringList{help_search_form_cpp::StripLinks(r->Item(i)->Node()->Tytul())});
            item->setData(0, Qt::UserRole, QVariant::fromValue<void*>(r->Item(i)->Node()));
            FTreeView->addTopLevelItem(item);
        }
        if (FTreeView->topLevelItemCount()) {
            FTreeView->setCurrentItem(FTreeView->topLevelItem(0));
            // Setting the current item does not emit itemClicked, so the page is opened
            // explicitly.
            OpenItem(FTreeView->topLevelItem(0));
        }
        return;
    }
    // An empty phrase lists all topics and opens none.
    for (int i = 0; i < tematy->Nodes().Count(); ++i)
        AddNode(tematy->Nodes().GetNode(i), nullptr);
}

TAsystentLinkArray THelpSearchForm::ParseLinks(const QString& Html) const {
    TAsystentLinkArray links;
    TRozliczenieCore* core = FMainForm ? FMainForm->RozliczenieCore() : nullptr;
    TRozliczenie* r = core ? core->Rozliczenie() : nullptr;
    // Decides whether links captioned with the Polish stem for spouse are kept. With a settlement
    // of any kind other than 3 or 4 they are left out; with no settlement loaded nothing is
    // filtered.
    const bool spouses = r && (int(r->RodzajRozliczenia()) == 3 || int(r->RodzajRozliczenia()) == 4);
    // One pass per prefix, so all OpenAsystent links come before the OpenFormul ones, whatever
    // their order on the page.
    for (const QString& prefix : {QStringLiteral("OpenAsystent"), QStringLiteral("OpenFormul")}) {
        qsizetype from = 0;
        for (;;) {
            const qsizetype at = Html.indexOf(prefix, from);
            if (at < 0) break;
            const qsizetype gt = Html.indexOf(u'>', at);
            const qsizetype end = gt < 0 ? -1 : Html.indexOf(QStringLiteral("</a>"), gt, Qt::CaseInsensitive);
            if (end < 0) break;
            const QString caption = Html.mid(gt + 1, end - gt - 1);
            // Takes the text from the prefix to the end of the tag: href="OpenFormul12"> gives
            // OpenFormul12 with a trailing quote, which the next line removes.
            QString link = Html.mid(at, gt - at);
            link.remove(u'"');
            if (!(r && !spouses && caption.toUpper().contains(QStringLiteral("MAŁŻONK"))))
                links.push_back({link, caption});
            // Continues behind the closing tag, so a caption that repeats the prefix does not
            // count as another link.
            from = end + 4;
        }
    }
    return links;
}

void THelpSearchForm::OpenItem(QTreeWidgetItem* Item) {
    uTematy::TNode* n = help_search_form_cpp::NodeOf(Item);
    // A click on a directory leaves the current page as it is.
    if (!n || n->IsDirectory()) return;
    FWebBrowser->clear();
    FWebBrowser->clearHistory();
    QString html = n->Html(true, QStringLiteral("Arial"), 90);
    html.remove(QStringLiteral("\r\n"));
    html.remove(QStringLiteral("&quot;"));
    // Must run before the cut below: links inside the removed block still have to reach the open
    // button.
    const TAsystentLinkArray links = ParseLinks(html);
    const qsizetype cut = html.indexOf(QStringLiteral("<div id=\"przycisk\">"));
    if (cut >= 0) {
        const qsizetype body = html.indexOf(QStringLiteral("</body"), cut);
        // Removes the button block up to the closing body tag, which stays. If that tag is
        // missing, the page is left whole.
        if (body > cut) html.remove(cut, body - cut);
    }
    TRozliczenieCore* core = FMainForm ? FMainForm->RozliczenieCore() : nullptr;
    const QString file = SaveHTMLPageToTemp(core ? core->ActiveCalcModuleNG() : nullptr, html);
    // When no file could be written, the browser stays blank, but the link buttons are still
    // built.
    if (!file.isEmpty()) {
        FLastURL = QUrl::fromLocalFile(file);
        FWebBrowser->setSource(FLastURL);
    }
    BuildLinkButtons(links);
    RefreshHistory();
}

void THelpSearchForm::BuildLinkButtons(const TAsystentLinkArray& Links) {
    FLinks = Links;
    FLinkMenu->clear();
    // With no links the button is hidden, so its text and the empty menu do not matter then.
    FOtworz->setVisible(!Links.empty());
    if (Links.size() == 1) {
        FOtworz->setText(QStringLiteral("Otwórz: ") + Links.front().Nazwa);
    } else {
        FOtworz->setText(QStringLiteral("Otwórz"));
        // Each action keeps its own copy of the link, because FLinks is replaced when another
        // topic opens.
        for (const TAsystentLinkRecord& l : Links)
            FLinkMenu->addAction(QStringLiteral("  ") + l.Nazwa, this, [this, l] { OpenLink(l); });
    }
}

void THelpSearchForm::OpenLink(const TAsystentLinkRecord& Link) {
    if (!ControlsHost() || !FMainForm) return;
    // The window closes only when the host reports that the item was opened.
    if (ControlsHost()->OpenItemFromId(FMainForm, Link.Link, this)) {
        FCloseTimer->start();
        return;
    }
    // The assistant is not part of this version: its topics cannot open yet; the window stays.
    if (Link.Link.contains(QStringLiteral("OpenAsystent"))) TMessageBoxForm::ShowNotReadyYetMessage(this);
}

void THelpSearchForm::Navigate(const QUrl& Url) {
    const QString s = Url.toString();
    // Web addresses are tested first, so one that happens to contain a program prefix still goes
    // to the system.
    if (s.startsWith(QStringLiteral("http://"), Qt::CaseInsensitive) ||
        s.startsWith(QStringLiteral("https://"), Qt::CaseInsensitive)) {
        ShellExecuteOpen(s, QString()); // the page stays
        return;
    }
    if (s.contains(QStringLiteral("OpenAsystent")) || s.contains(QStringLiteral("OpenFormul"))) {
        // The prefix is looked for anywhere, because a relative link has already been resolved
        // against the page: OpenFormul12 on a page in folder tmp arrives as a file URL ending in
        // tmp/OpenFormul12, and the part from the prefix on is kept. There is no caption here, so
        // the link also serves as the name.
        QString link =
            s.mid(s.indexOf(s.contains(QStringLiteral("OpenAsystent")) ? QStringLiteral("OpenAsystent")
                                                                       : QStringLiteral("OpenFormul")));
        OpenLink({link, link});
        return;
    }
    // Being a local file is not enough; the browser must also accept it as allowed, which is why
    // the constructor adds the temporary page folder.
    if (Url.isLocalFile() && FWebBrowser->IsAllowedFile(Url)) {
        FLastURL = Url;
        FWebBrowser->setSource(Url);
        RefreshHistory();
    }
    // Anything else is refused.
}

void THelpSearchForm::RefreshHistory() {
    // The buttons do not follow the browser by themselves, so this has to be called after each
    // step that changes its history.
    FBack->setEnabled(FWebBrowser->isBackwardAvailable());
    FForward->setEnabled(FWebBrowser->isForwardAvailable());
}
