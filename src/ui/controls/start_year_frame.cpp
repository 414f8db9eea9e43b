/*
 * Builds, in one constructor, a page of clickable labels for choosing how to settle a tax return,
 * links into the help, and a row with two person buttons that starts hidden. The links for the
 * kind of settlement get no handler here and do nothing when clicked until an OnClick is assigned.
 * The help links go through ShowPodstawaPrawna or ShowHelpHtml to the help module. The two person
 * buttons share one popup and are reached by their place in FContextOsobaButtonArray.
 */
#include "ui/controls/start_year_frame.h"

#include "ui/controls/browser_windows.h"
#include "ui/controls/osoba_context_popup.h"
#include "ui/controls/person_context_buttons.h"

#include "import/year/help_file_module.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace {

// Opaque ARGB colours that tell the links apart: blue for the kinds of settlement, olive for help
// opened by topic identifiers through ShowPodstawaPrawna, maroon for HTML pages opened through
// ShowHelpHtml.
constexpr TAlphaColor StartYearBlue = 0xFF0000FF, StartYearOlive = 0xFF808000, StartYearMaroon = 0xFF800000;

void StartYearLabelFont(uComponents::TLabel* Label) {
    QFont f = Label->font();
    f.setFamily(QStringLiteral("Sans"));
    f.setPointSizeF(13);
    Label->setFont(f);
    Label->SetStyledFontSize(false);
}

} // namespace

TStartYearLinkLabel::TStartYearLinkLabel(QWidget* AOwner, const QString& Text, TAlphaColor Color)
    : uComponents::TLabel(AOwner) {
    StartYearLabelFont(this);
    QFont f = font();
    f.setUnderline(true);
    setFont(f);
    SetFontColor(Color);
    SetWordWrap(false);
    SetAutoSize(true);
    SetText(Text);
    setCursor(Qt::PointingHandCursor);
    // A plain label lets the pointer through to what lies under it; this one is clicked itself.
    setAttribute(Qt::WA_TransparentForMouseEvents, false);
}

// The attribute is cleared again after the base call, so whatever the base does to it when the
// tags change, the link goes on receiving clicks.
void TStartYearLinkLabel::TagsChanged() {
    uComponents::TLabel::TagsChanged();
    setAttribute(Qt::WA_TransparentForMouseEvents, false);
}

// The handler is called last, after the base class is done with the event, and only for a left
// release that is still inside the label.
void TStartYearLinkLabel::mouseReleaseEvent(QMouseEvent* Event) {
    uComponents::TLabel::mouseReleaseEvent(Event);
    if (Event->button() == Qt::LeftButton && rect().contains(Event->position().toPoint()) && OnClick)
        OnClick(this);
}

// Parent must already have its layout, since the finished row is added to it; the constructor
// therefore creates its own layout before the first call. Bullet and link belong to the row, so
// the returned pointer owns nothing. The stretch takes the spare width to the right of the link.
TStartYearLinkLabel* TStartYearFrame::AddKindLink(QWidget* Parent, const QString& Text) {
    auto* row = new QWidget(Parent);
    auto* h = new QHBoxLayout(row);
    h->setContentsMargins(20, 0, 0, 0);
    auto* bullet = new uComponents::TLabel(row);
    StartYearLabelFont(bullet);
    bullet->SetText(QStringLiteral("⚫"));
    bullet->SetAutoSize(true);
    auto* link = new TStartYearLinkLabel(row, Text, StartYearBlue);
    h->addWidget(bullet);
    h->addWidget(link);
    h->addStretch();
    Parent->layout()->addWidget(row);
    return link;
}

TStartYearFrame::TStartYearFrame(QWidget* AOwner) : uFrameInternal::TFrame(AOwner) {
    resize(928, 584);
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(20, 10, 20, 10);
    v->setSpacing(4);
    Label2 = new uComponents::TLabel(this);
    StartYearLabelFont(Label2);
    Label2->SetText(QStringLiteral("Wybierz sposób rozliczenia:"));
    Label2->SetAutoSize(true);
    v->addWidget(Label2);
    IndywidualnieLabel = AddKindLink(this, QStringLiteral("Sam podatnik,"));
    SamotnieLabel = AddKindLink(this, QStringLiteral("Osoba samotnie wychowująca dziecko,"));
    RazemLabel = AddKindLink(this, QStringLiteral("Małżonkowie razem,"));
    OsobnoLabel = AddKindLink(this, QStringLiteral("Małżonkowie osobno,"));
    RazemZeZmarlymLabel =
        AddKindLink(this, QStringLiteral("Wdowa / wdowiec - rozliczenie wspólne ze zmarłym małżonkiem"));
    Label13 = new uComponents::TLabel(this);
    StartYearLabelFont(Label13);
    // Has to follow StartYearLabelFont, which sets 13 points and would undo the smaller size.
    Label13->SetFontSize(11);
    Label13->SetFontColor(0xFF808080);
    Label13->SetText(QStringLiteral("Małżonek zmarł w trakcie lub po roku podatkowym."));
    Label13->SetAutoSize(true);
    Label13->setContentsMargins(44, 0, 0, 0);
    v->addWidget(Label13);
    v->addSpacing(12);

    // Adds each link to the frame's layout in call order, so the order of the calls below is the
    // order on screen. It captures locals by reference and is used only inside this constructor;
    // the click handlers outlive it and capture just this, which is enough because the labels are
    // children of the frame.
    auto help = [&](const QString& Text, TAlphaColor Color) {
        auto* l = new TStartYearLinkLabel(this, Text, Color);
        v->addWidget(l);
        return l;
    };
    Label1 = help(QStringLiteral("Jaki formularz wybrać?"), StartYearOlive);
    Label1->OnClick = [this](QObject*) {
        // Several topics travel in one string, one identifier in braces per line, separated by CR
        // LF; the other topic links pass a single identifier without a separator.
        ShowPodstawaPrawna(QStringLiteral("Jaki formularz wybrać?"),
                           QStringLiteral("{7FE5C7B3-5C14-4098-845E-D4DC8F759DFD}\r\n"
                                          "{060528FF-2629-4470-A50B-00880F18E13A}\r\n"
                                          "{A09465FA-A482-4734-9C82-58A374F82C06}\r\n"
                                          "{6C3AA83A-00E8-4e52-BCDA-D964CCE2E383}\r\n"
                                          "{B1D7FB57-520A-4d1f-8D74-5EA983272104}\r\n"
                                          "{4F681274-AD21-411e-B13C-C185376CEF76}"));
    };
    Label9 = help(QStringLiteral("Kto może rozliczyć podatek jako osoba samotnie wychowująca dziecko?"),
                  StartYearOlive);
    Label9->OnClick = [this](QObject*) {
        ShowPodstawaPrawna(Label9->Text(), QStringLiteral("{EF8C8D50-A9DA-41dd-84F1-98295E01EE76}"));
    };
    Label16 = help(QStringLiteral("Kto może rozliczyć podatek wspólnie z małżonkiem?"), StartYearOlive);
    // The help title differs from the caption of the link, so it is written out instead of being
    // read from the label as Label9 and Label18 do.
    Label16->OnClick = [this](QObject*) {
        ShowPodstawaPrawna(QStringLiteral("O rozliczeniu wspólnie z małżonkiem"),
                           QStringLiteral("{1127F509-03AA-46e7-8104-9A8DB1591ED4}"));
    };
    Label18 = help(QStringLiteral("O rozliczaniu dochodów uzyskanych za granicą"), StartYearOlive);
    Label18->OnClick = [this](QObject*) {
        ShowPodstawaPrawna(Label18->Text(), QStringLiteral("{70218C22-C6E3-4c92-A96E-FB62E1D23CFF}"));
    };
    Label20 =
        help(QStringLiteral("Tabela umów z państwami o unikaniu podwójnego opodatkowania"), StartYearMaroon);
    // The names of the index pages differ between these links, also in letter case (IndexUPO.html,
    // Index.html, index.html), and are passed on unchanged.
    Label20->OnClick = [this](QObject*) {
        ShowHelpHtml(Label20->Text(), QStringLiteral("UmowyOUnikaniu_ZIP"), QStringLiteral("IndexUPO.html"));
    };
    Label22 =
        help(QStringLiteral("Tabela umów o wymianie informacji w sprawach podatkowych"), StartYearMaroon);
    Label22->OnClick = [this](QObject*) {
        ShowHelpHtml(Label22->Text(), QStringLiteral("UmowyOWymianie_ZIP"), QStringLiteral("Index.html"));
    };
    Label24 = help(QStringLiteral("Ujednolicony tekst ustawy o podatku dochodowym od osób fizycznych"),
                   StartYearMaroon);
    Label24->OnClick = [this](QObject*) {
        ShowHelpHtml(Label24->Text(), QStringLiteral("PDoF_ZIP"), QStringLiteral("index.html"));
    };
    Label26 = help(QStringLiteral("Ujednolicony tekst ustawy o zryczałtowanym podatku dochodowym"),
                   StartYearMaroon);
    Label26->OnClick = [this](QObject*) {
        ShowHelpHtml(Label26->Text(), QStringLiteral("ZPDoF_ZIP"), QStringLiteral("index.html"));
    };

    Layout2 = new QWidget(this);
    auto* g = new QGridLayout(Layout2);
    Label28 = new uComponents::TLabel(Layout2);
    StartYearLabelFont(Label28);
    Label28->SetText(QStringLiteral("Pobierz dane identyfikacyjne:"));
    Label28->SetAutoSize(true);
    Layout3 = new QWidget(Layout2);
    Layout4 = new QWidget(Layout2);
    Layout3->setMinimumSize(300, 50);
    Layout4->setMinimumSize(300, 50);
    g->addWidget(Label28, 0, 0, 1, 2);
    g->addWidget(Layout3, 1, 0);
    g->addWidget(Layout4, 1, 1);
    v->addWidget(Layout2);
    v->addStretch();

    // The three arrays are read with the same index, so their orders must match: 0 is
    // kogo_podatnika in Layout3 with Alt+P, 1 is kogo_malzonka in Layout4 with Alt+M.
    // GetContextOsobaButton and Button1Click rely on these positions too.
    const std::array<TKogoDanePIT, 2> kogo{kogo_podatnika, kogo_malzonka};
    const std::array<QWidget*, 2> places{Layout3, Layout4};
    const std::array<const char*, 2> keys{"Alt+P", "Alt+M"};
    for (int i = 0; i < 2; ++i) {
        auto* b = new TOsobaContextButton(places[size_t(i)], kogo[size_t(i)]);
        b->setMinimumHeight(50);
        auto* l = new QHBoxLayout(places[size_t(i)]);
        l->setContentsMargins(0, 0, 0, 0);
        l->addWidget(b);
        b->SetShortcut(KeySequenceToShortCut(QKeySequence(QString::fromLatin1(keys[size_t(i)]))));
        FContextOsobaButtonArray[size_t(i)] = b;
    }
    // One chooser for both buttons, laid over this frame.
    FOsobaContextPopup =
        new TOsobaContextPopup(this, FContextOsobaButtonArray[0], FContextOsobaButtonArray[1]);
    FOsobaContextPopup->SetPlacementTarget(this);
    // This Layout2 belongs to the popup's frame; the one hidden on the next line is the row with
    // the person buttons on this page.
    FOsobaContextPopup->OsobaContextFrame()->Layout2->hide();
    Layout2->hide();
}

// Any value other than kogo_malzonka gives the button at index 0, so the result is not null once
// the constructor has run.
TOsobaContextButton* TStartYearFrame::GetContextOsobaButton(TKogoDanePIT KogoDane) const {
    return FContextOsobaButtonArray[KogoDane == kogo_malzonka ? 1 : 0];
}

void TStartYearFrame::Button1Click() {
    FContextOsobaButtonArray[0]->click();
}

// Without a help module the click does nothing; ShowHelpHtml keeps the same rule.
void TStartYearFrame::ShowPodstawaPrawna(const QString& Title, const QString& Topics) {
    if (THelpFileModule* h = HelpFileModule()) h->ShowHelpMenuPodstawaPrawna(this, Title, Topics);
}

void TStartYearFrame::ShowHelpHtml(const QString& Title, const QString& Resource, const QString& Index) {
    if (THelpFileModule* h = HelpFileModule()) h->ShowHelpMenuHtml(this, Title, Resource, Index);
}
