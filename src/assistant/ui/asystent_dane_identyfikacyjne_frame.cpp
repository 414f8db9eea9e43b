/*
 * Shows and edits the identification data and address of the taxpayer or the spouse. The item
 * holds the answers as fields made from its topic, the collection gives the captions and
 * identifier for its person, and the frame builds the form and ties its controls to the item's
 * fields. Controls are found by object name, so the names in BuildForm, the two tables and the
 * lookups have to agree. BuildForm runs in the constructor, AfterConstruction adds help and lists,
 * and UpdateFrame binds the fields and decides which blocks are shown. The spouse's data are
 * reached through OtherCollection, for copying the address and for the shared tax office switch.
 */
#include "assistant/ui/asystent_dane_identyfikacyjne_frame.h"

#include "app/core.h"
#include "app/rozliczenie_core.h"
#include "app/settings_module.h"
#include "app/utils/utils.h"
#include "assistant/ui/asystent_help.h"
#include "assistant/ui/asystent_przychody_topic.h"
#include "import/year/html_pages.h"
#include "transfer/year/data_transfer_set.h"
#include "transfer/year/year_wrappers.h"
#include "ui/controls/color_utils.h"
#include "ui/controls/icons_module.h"
#include "ui/controls/message_box.h"
#include "ui/controls/ucomponents.h"
#include "ui/main/main_form.h"

#include <QLabel>
#include <QVBoxLayout>

namespace uAsystentDaneIdentyfikacyjneFrame {

using namespace uAsystentTopicFamily;
using uAsystentControls::TCheckBox;
using uAsystentControls::TEdit;
using uAsystentControls::TSpeedButton;
using uAsystentPrzychodyTopic::NewBlock;
using uAsystentPrzychodyTopic::NewCheckBox;
using uAsystentPrzychodyTopic::NewEdit;
using uAsystentPrzychodyTopic::NewHelpButton;
using uAsystentPrzychodyTopic::NewLabel;
using uAsystentPrzychodyTopic::NewLink;
using uAsystentPrzychodyTopic::NewRectangleButton;
using uAsystentPrzychodyTopic::NewRow;

namespace {

// Captions are built with this tag because no settlement is at hand in the constructor;
// UpdateFrame puts the year in its place in the check boxes.
const char* const kRok = "<rok>RokPodatkowyZaKtoryDokonywaneJestRozliczenie</rok>";

// The edits of the form with their answers, top to bottom; the check boxes follow.
struct TPole {
    // Must equal the object name given in BuildForm, as UpdateFrame looks the control up by it.
    const char* Control;
    // A pointer to member, not to a field: the tables stay constant while UpdateFrame applies them
    // to whichever item the frame shows, as item->*p.Field.
    TAsystentField* TAsystentDaneIdentyfikacyjneItem::*Field;
};
const TPole kEdits[] = {
    {"Imie", &TAsystentDaneIdentyfikacyjneItem::FImie},
    {"Nazwisko", &TAsystentDaneIdentyfikacyjneItem::FNazwisko},
    {"NipPesel", &TAsystentDaneIdentyfikacyjneItem::FNipPesel},
    {"DataUrodzenia", &TAsystentDaneIdentyfikacyjneItem::FDataUrodzenia},
    {"Kraj", &TAsystentDaneIdentyfikacyjneItem::FKraj},
    {"Wojewodztwo", &TAsystentDaneIdentyfikacyjneItem::FWojewodztwo},
    {"Powiat", &TAsystentDaneIdentyfikacyjneItem::FPowiat},
    {"Gmina", &TAsystentDaneIdentyfikacyjneItem::FGmina},
    {"Ulica", &TAsystentDaneIdentyfikacyjneItem::FUlica},
    {"NrDomu", &TAsystentDaneIdentyfikacyjneItem::FNrDomu},
    {"NrLokalu", &TAsystentDaneIdentyfikacyjneItem::FNrLokalu},
    {"Miejscowosc", &TAsystentDaneIdentyfikacyjneItem::FMiejscowosc},
    {"KodPocztowy", &TAsystentDaneIdentyfikacyjneItem::FKodPocztowy},
    {"UrzadSkarbowy", &TAsystentDaneIdentyfikacyjneItem::FUrzadSkarbowy},
};
const TPole kChecks[] = {
    {"OrzeczenieSeparacji", &TAsystentDaneIdentyfikacyjneItem::FOrzeczenieSeparacji},
    {"NieWypelniamDanychMalzonkaNaPITO",
     &TAsystentDaneIdentyfikacyjneItem::FNieWypelniamDanychMalzonkaNaPITO},
    {"WybierzTenUrzad", &TAsystentDaneIdentyfikacyjneItem::FWybierzTenUrzad},
    {"cbPodatnikBezMalzonka", &TAsystentDaneIdentyfikacyjneItem::FPodatnikBezMalzonka},
    {"cbMalzonekZmarl", &TAsystentDaneIdentyfikacyjneItem::FMalzonekZmarl},
    {"cbBrakWspolnosciMajatkowej", &TAsystentDaneIdentyfikacyjneItem::FBrakWspolnMajatkow},
    {"AdresZamieszMalzonkTakiSamJakPodatn",
     &TAsystentDaneIdentyfikacyjneItem::FAdresZamieszMalzonkTakiSamJakPodatn},
};

// The captions of the check boxes are long: they break at blanks to stay in the frame's width. The text
// as given is kept, so that the year put in later is wrapped again.
constexpr int kCaptionWidth = 520;
void SetCaption(TCheckBox* Check, const QString& Text) {
    // Kept apart from the shown caption, which holds line breaks. UpdateFrame searches this text
    // for the year tag and wraps the result from scratch, so old breaks do not remain.
    Check->setProperty("FullText", Text);
    const QFontMetrics fm = Check->fontMetrics();
    QStringList lines;
    QString line;
    // Words are added while the line fits. If a line is 500 wide and the next word would make it
    // 540, the line is closed and the word starts a new one. Runs of blanks shrink to one, since
    // empty parts are skipped.
    for (const QString& word : Text.split(u' ', Qt::SkipEmptyParts)) {
        const QString next = line.isEmpty() ? word : line + u' ' + word;
        // The test for an empty line lets a single word wider than the limit stand alone; without
        // it an empty line would be put before such a word.
        if (!line.isEmpty() && fm.horizontalAdvance(next) > kCaptionWidth) {
            lines << line;
            line = word;
        } else {
            line = next;
        }
    }
    if (!line.isEmpty()) lines << line;
    Check->SetCaption(lines.join(u'\n'));
}
QString FullCaption(TCheckBox* Check) {
    // Gives an empty string for a check box whose caption was not set through SetCaption.
    return Check->property("FullText").toString();
}

// A help button's fixed text under the title "Pomoc"; its picture is the question mark.
void AddHelpText(TSpeedButton* Button, const QString& Text) {
    // A missing button is passed over, so AfterConstruction can hand in the result of a lookup
    // untested.
    if (!Button) return;
    auto* entry = new uAsystentControls::THelpController(Button, uAsystentControls::htText);
    entry->Caption = QStringLiteral("Pomoc");
    // The help texts carry markup such as <b>, where a plain line break would not show as one, so
    // each \r\n becomes <br>.
    entry->Text = QString(Text).replace(QStringLiteral("\r\n"), QStringLiteral("<br>"));
    Button->AddHelpMenu(entry);
    Button->AssignBitmap(KitIcons().Question);
    Button->setToolTip(QStringLiteral("Pomoc"));
}

// A label and its edit in one row.
TEdit* EditRow(QWidget* Block, const QString& Caption, const char* Name, int Tag, int Width = 260) {
    QHBoxLayout* r = NewRow(Block);
    QLabel* l = NewLabel(Block, Caption);
    l->setWordWrap(false);
    // The label takes the spare width, which pushes the edits to the right edge of the block
    // whatever the length of their captions.
    r->addWidget(l, 1);
    TEdit* e = NewEdit(Block, Name, Tag);
    e->setFixedWidth(Width);
    r->addWidget(e);
    return e;
}

TCheckBox* CheckRow(QWidget* Block, const char* Name, const QString& Text, int Tag,
                    TSpeedButton* Help = nullptr) {
    QHBoxLayout* r = NewRow(Block);
    // Made without a caption on purpose: SetCaption sets it next, wrapped, and stores the full
    // text that the year replacement needs.
    TCheckBox* c = NewCheckBox(Block, Name, QString(), Tag);
    SetCaption(c, Text);
    r->addWidget(c, 1);
    if (Help) r->addWidget(Help, 0, Qt::AlignTop);
    return c;
}

QString HelpIdentyfikator() {
    return QStringLiteral(
        "Składając zeznanie podatkowe, należy pamiętać o prawidłowym wskazaniu identyfikatora podatkowego, "
        "tj. NIP albo numer PESEL. Numer PESEL wpisują do zeznania osoby objęte rejestrem PESEL i które w "
        "roku podatkowym:\r\n- nie prowadziły działalności gospodarczej,\r\n- nie były zarejestrowanymi "
        "podatnikami podatku od towarów i usług,\r\n- nie były płatnikami (zarówno składek na ubezpieczenia "
        "społeczne/ubezpieczenie zdrowotne, jak i podatku, np. z tytułu zatrudnienia "
        "pracownika).\r\n<b>Osoby, "
        "które nie spełniają chociaż jednego z powyższych warunków, wpisują NIP.</b>");
}
QString HelpAdres() {
    return QStringLiteral(
        "<b>Aktualny adres zamieszkania</b>\r\nAdresu zamieszkania nie podają w zeznaniu podatnicy, którzy "
        "w roku podatkowym:\r\n- płacili wyłącznie podatek liniowy od dochodów z pozarolniczej działalności "
        "gospodarczej,\r\n- płacili podatek dochodowy w formie karty podatkowej,\r\n- płacili ryczałt od "
        "przychodów osób duchownych,\r\na także podatnicy składający informację APA-P oraz podatnicy "
        "składający wyłącznie oświadczenie PIT-OP.");
}
// The office of the residence on the last day of the tax year, as for every 2022 return.
QString HelpUrzad() {
    return QStringLiteral(
        "<b>Urząd, do którego jest adresowane zeznanie</b>\r\nZeznanie składa się do urzędu skarbowego "
        "właściwego według miejsca zamieszkania podatnika w ostatnim dniu roku podatkowego, a gdy podatnik "
        "zakończył pobyt na terytorium Rzeczypospolitej Polskiej przed tym dniem - według ostatniego miejsca "
        "zamieszkania w Polsce.\r\nPodatnicy, którzy nie mają w Polsce miejsca zamieszkania (nierezydenci), "
        "składają zeznanie do urzędu skarbowego, przy pomocy którego naczelnik urzędu skarbowego właściwy w "
        "sprawach opodatkowania osób zagranicznych wykonuje swoje zadania.\r\nMałżonkowie opodatkowani "
        "łącznie składają zeznanie do urzędu skarbowego właściwego według ich miejsca zamieszkania w "
        "ostatnim dniu roku podatkowego; gdy mieszkają w różnych miejscach - do urzędu właściwego dla "
        "jednego z nich, wskazanego na wspólnym zeznaniu (zaznacz przy nim \"Ten urząd wykaż na wspólnym "
        "zeznaniu małżonków.\").");
}
QString HelpSeparacja() {
    return QStringLiteral(
        "W przypadku załącznika PIT/D małżonkowie, bez względu na sposób rozliczenia rocznego (indywidualnie "
        "albo wspólnie z małżonkiem), składają jeden załącznik PIT/D, podając w nim dane identyfikacyjne "
        "obojga małżonków. Zasada ta nie dotyczy małżonków, w stosunku do których orzeczono separację.\r\n"
        "Jeśli zaznaczono \"W stosunku do małżonków została orzeczona separacja (trwająca w roku "
        "podatkowym)\", dane małżonka nie zostaną przeniesione na PIT/D.");
}
QString HelpPITO() {
    return QStringLiteral(
        "W przypadku łącznego opodatkowania dochodów małżonków składa się wspólny załącznik PIT/O podając na "
        "nim dane identyfikacyjne obojga małżonków. Jeżeli małżonkowie rozliczają się indywidualnie i każdy "
        "z "
        "nich korzysta z odliczeń, załącznik PIT/O wypełnia i dołącza do swojego zeznania każdy z małżonków, "
        "podając w nim dane identyfikacyjne obojga małżonków.\r\nJeśli zaznaczono \"Nie wypełniam danych "
        "małżonka na PIT/O\", dane małżonka nie zostaną przeniesione na PIT/O.");
}

TKogoDanePIT Osoba(TKogoDane Kogo) {
    // Any value other than kdMal is taken as the taxpayer.
    return Kogo == kdMal ? kogo_malzonka : kogo_podatnika;
}

} // namespace

// ---------------------------------------------------------------- item

void TAsystentDaneIdentyfikacyjneItem::CreateFields() {
    // Without a topic no fields are made, which is why the methods below test a field before using
    // it.
    if (!FTopic) return;
    FImie = AddField(FTopic->GetImie());
    FNazwisko = AddField(FTopic->GetNazwisko());
    FNipPesel = AddField(FTopic->GetNrIdent());
    FDataUrodzenia = AddField(FTopic->GetDataUrodzenia());
    FKraj = AddField(FTopic->GetKraj());
    FWojewodztwo = AddField(FTopic->GetWojewodztwo());
    FPowiat = AddField(FTopic->GetPowiat());
    FGmina = AddField(FTopic->GetGmina());
    FUlica = AddField(FTopic->GetUlica());
    FNrDomu = AddField(FTopic->GetNrDomu());
    FNrLokalu = AddField(FTopic->GetNrLokalu());
    FMiejscowosc = AddField(FTopic->GetMiescowosc());
    FKodPocztowy = AddField(FTopic->GetKodPocztowy());
    FUrzadSkarbowy = AddField(FTopic->GetUrzadSkarbowy());
    FOrzeczenieSeparacji = AddField(FTopic->GetPITD_OrzeczenieSeparacji());
    FNieWypelniamDanychMalzonkaNaPITO = AddField(FTopic->GetPITO_NieWypelniamDanychMalzonkaNaPITO());
    FWybierzTenUrzad = AddField(FTopic->GetTen_urzad_wykaz_na_wspolnym_rozliczeniu_malzonkow());
    FPodatnikBezMalzonka = AddField(FTopic->GetPodatnikBezMalzonek());
    FMalzonekZmarl = AddField(FTopic->GetMalzonekZmarl());
    FBrakWspolnMajatkow = AddField(FTopic->GetBrakWspolnMajatkow());
    FAdresZamieszMalzonkTakiSamJakPodatn = AddField(FTopic->GetAdresZamieszMalzonkTakiSamJakPodatn());
    // The handler holds a pointer to this item, so the field must not outlive it. It is set after
    // the field is made and reacts to later changes of the no-spouse answer.
    if (FPodatnikBezMalzonka)
        FPodatnikBezMalzonka->OnChange = [this](TAsystentField* f) { PodatnikBezMalzonkaChange(f); };
}

TAsystentFrameClass TAsystentDaneIdentyfikacyjneItem::GetFrameClass() {
    return MakeTopicFrame<TAsystentDaneIdentyfikacyjneFrame>();
}

TImieNazwiskoRecord TAsystentDaneIdentyfikacyjneItem::ImieNazwisko() {
    // A field that was not made leaves its part of the name empty.
    TImieNazwiskoRecord r;
    if (FImie) r.Imie = FImie->AsText();
    if (FNazwisko) r.Nazwisko = FNazwisko->AsText();
    return r;
}

std::vector<TAsystentField*> TAsystentDaneIdentyfikacyjneItem::Adres() const {
    // KopiujAdres pairs two of these lists by index, so the order and length must be the same for
    // both persons. Entries may be null; a new address field has to be added here to be copied and
    // to count in IsAddressEmpty.
    return {FKraj, FWojewodztwo, FPowiat, FGmina, FUlica, FNrDomu, FNrLokalu, FMiejscowosc, FKodPocztowy};
}

bool TAsystentDaneIdentyfikacyjneItem::IsAddressEmpty() {
    // The country counts too: an address with nothing but Kraj filled in is not empty.
    for (TAsystentField* f : Adres())
        if (f && !f->AsText().isEmpty()) return false;
    return true;
}

TAsystentCollection* TAsystentDaneIdentyfikacyjneItem::OtherCollection() {
    uAsystent::TAsystent* a = Asystent();
    if (!a) return nullptr;
    // The first collection that does not own this item is taken as the other person's. The result
    // is null when there is no assistant or no second collection, and the callers then do nothing
    // or report false.
    for (TAsystentCollection* c : a->DaneIdentyfikacyjne)
        if (c != Owner()) return c;
    return nullptr;
}

bool TAsystentDaneIdentyfikacyjneItem::PrzelacznikMalzonka() {
    // Stays false when the other person has no item or no such field. With several items the last
    // one decides.
    bool r = false;
    if (TAsystentCollection* c = OtherCollection())
        for (TAsystentItem* i : c->AsystentItems())
            if (auto* d = dynamic_cast<TAsystentDaneIdentyfikacyjneItem*>(i);
                d && d != this && d->FWybierzTenUrzad)
                r = d->FWybierzTenUrzad->AsVariant().toBool();
    return r;
}

void TAsystentDaneIdentyfikacyjneItem::SetPrzelacznikMalzonka(bool Value) {
    // Writes to each matching item of the other collection, while the reading above keeps just the
    // last one's value.
    if (TAsystentCollection* c = OtherCollection())
        for (TAsystentItem* i : c->AsystentItems())
            if (auto* d = dynamic_cast<TAsystentDaneIdentyfikacyjneItem*>(i);
                d && d != this && d->FWybierzTenUrzad)
                d->FWybierzTenUrzad->SetAsVariant(Value);
}

void TAsystentDaneIdentyfikacyjneItem::KopiujAdres() {
    TAsystentCollection* c = OtherCollection();
    if (!c) return;
    uAsystent::TAsystent* a = Asystent();
    // The loop runs over a copy of the list, so it does not depend on the collection staying
    // unchanged while the question is open or while fields are being written.
    const std::vector<TAsystentItem*> items = c->AsystentItems();
    for (TAsystentItem* i : items) {
        auto* other = dynamic_cast<TAsystentDaneIdentyfikacyjneItem*>(i);
        if (!other || other == this) continue;
        // The question comes only when copying would wipe an address: this one has something and
        // the other has nothing. Two filled addresses are copied over without asking, and two
        // empty ones make no difference.
        if (!IsAddressEmpty() && other->IsAddressEmpty()) {
            const QString answer = TMessageBoxForm::Show(
                a ? static_cast<QWidget*>(a->MainForm()) : nullptr,
                Core && Core->SettingsModule() ? Core->SettingsModule()->ApplicationName()
                                               : ApplicationTitle(),
                QStringLiteral("Nie podano adresu zamieszkania współmałżonka. Czy nadpisać dane?"),
                KitIcons().Question,
                {TMessageBoxButton::Create(QStringLiteral("Tak"), false, false, true),
                 TMessageBoxButton::Create(QStringLiteral("Nie"), false, true, true)});
            // The answer is compared with the button's caption, so the text "Tak" must be the same
            // here and in the button above.
            if (answer != QLatin1String("Tak")) continue;
        }
        // The copy goes from the other person to this item. Empty values are copied as well, so a
        // flat number here is cleared when the other address has none.
        const std::vector<TAsystentField*> from = other->Adres(), to = Adres();
        for (size_t k = 0; k < to.size(); ++k)
            if (to[k] && from[k]) to[k]->SetAsText(from[k]->AsText());
    }
}

void TAsystentDaneIdentyfikacyjneItem::PodatnikBezMalzonkaChange(TAsystentField* Sender) {
    // Only ticking the box, stored as "-1", goes on to the spouse's data.
    if (!Sender || Sender->AsText() != QLatin1String("-1")) return;
    uAsystent::TAsystent* a = Asystent();
    if (!a) return;
    // If nothing was deleted, the tick is taken back, so the answer does not say there was no
    // spouse while the spouse's data remain. Should writing "0" call this handler again, that call
    // ends at the first test.
    if (a->DeleteMalzonekData() == dmdNoDeleted) Sender->SetAsText(QStringLiteral("0"));
}

// ---------------------------------------------------------------- collection

QString TAsystentDaneIdentyfikacyjneCollection::Caption() {
    return PerKogo(FKogo, QStringLiteral("Dane identyfikacyjne i adres - podatnika"),
                   QStringLiteral("Dane identyfikacyjne i adres - małżonka"));
}

QString TAsystentDaneIdentyfikacyjneCollection::ItemCaption() {
    // The suffix tells items apart, while the caption itself depends only on the person.
    return Caption() + NameSuffix();
}

QString TAsystentDaneIdentyfikacyjneCollection::GetTreeCaption() {
    return PerKogo(FKogo, QStringLiteral("podatnika"), QStringLiteral("małżonka"));
}

QString TAsystentDaneIdentyfikacyjneCollection::GUID() {
    // Each person's collection has its own fixed identifier, so the two are not mistaken for one
    // another although they share a class.
    return PerKogo(FKogo, QStringLiteral("9E6D257F02EB4CD98E79EF34E6B5E9D4"),
                   QStringLiteral("714D46B40B5B4FE9B6A459E93FF540A6"));
}

// ---------------------------------------------------------------- frame

TAsystentDaneIdentyfikacyjneFrame::TAsystentDaneIdentyfikacyjneFrame(QWidget* AOwner)
    : TAsystentTopicFrame(AOwner) {
    // The controls have to exist before AfterConstruction looks them up by name.
    BuildForm();
}

// Lays the form out from top to bottom as blocks that UpdateFrame can show or hide by name. The
// last number given to edits and check boxes runs from 1 to 22 in the same order, with the copy
// button as 12; a control put in between needs the later ones moved up.
void TAsystentDaneIdentyfikacyjneFrame::BuildForm() {
    QWidget* area = ClientArea();
    auto* main = new QVBoxLayout(area);
    main->setContentsMargins(0, 0, 0, 0);
    main->setSpacing(0);
    const QString rok = QString::fromLatin1(kRok);

    QWidget* l1 = NewBlock(main, "Layout1");
    {
        QHBoxLayout* r = NewRow(l1);
        r->addStretch(1);
        r->addWidget(NewHelpButton(l1, "HelpButton1"));
        EditRow(l1, QStringLiteral("Pierwsze imię"), "Imie", 1);
        EditRow(l1, QStringLiteral("Nazwisko"), "Nazwisko", 2);
        EditRow(l1, QStringLiteral("Identyfikator podatkowy NIP / numer PESEL"), "NipPesel", 3);
        EditRow(l1, QStringLiteral("Data urodzenia"), "DataUrodzenia", 4, 130);
    }
    QWidget* mainLayout = NewBlock(main, "MainLayout");
    CheckRow(mainLayout, "cbBrakWspolnosciMajatkowej",
             QStringLiteral("Między małżonkami NIE było wspólności majątkowej przez cały ") + rok +
                 QStringLiteral(" r."),
             5);
    QWidget* przel = NewBlock(main, "PrzelacznikiLayout");
    {
        QLabel* h =
            NewLabel(przel, QStringLiteral("Dodatkowe informacje (dot. małżonków)"), "PrzelacznikiHeading");
        QFont f = h->font();
        f.setBold(true);
        h->setFont(f);
        przel->layout()->addWidget(h);
        // The check box and its help button share a container of their own, so UpdateFrame hides
        // both at once by hiding LayoutPITD. LayoutPITO below works the same way.
        auto* pitd = new QWidget(przel);
        pitd->setObjectName(QStringLiteral("LayoutPITD"));
        (new QVBoxLayout(pitd))->setContentsMargins(0, 0, 0, 0);
        przel->layout()->addWidget(pitd);
        CheckRow(pitd, "OrzeczenieSeparacji",
                 QStringLiteral(
                     "W stosunku do małżonków została orzeczona separacja (trwająca w roku podatkowym)"),
                 6, NewHelpButton(pitd, "HelpButton4"));
        auto* pito = new QWidget(przel);
        pito->setObjectName(QStringLiteral("LayoutPITO"));
        (new QVBoxLayout(pito))->setContentsMargins(0, 0, 0, 0);
        przel->layout()->addWidget(pito);
        CheckRow(pito, "NieWypelniamDanychMalzonkaNaPITO",
                 QStringLiteral("Nie wypełniam danych współmałżonka na PIT/O"), 7,
                 NewHelpButton(pito, "HelpButton5"));
    }
    QWidget* l2 = NewBlock(main, "Layout2");
    // The cast is unchecked and relies on NewBlock giving its widget a QVBoxLayout. Layout3,
    // Layout4 and Layout5 are then nested in this column, whose margins are cleared so that they
    // are not indented twice.
    auto* l2col = static_cast<QVBoxLayout*>(l2->layout());
    l2col->setContentsMargins(0, 0, 0, 0);
    QWidget* l3 = NewBlock(l2col, "Layout3");
    {
        // The no-spouse switch with its "więcej >" beside it.
        QHBoxLayout* r = NewRow(l3);
        // Built by hand and not with CheckRow, because the link has to stand right beside the box;
        // the stretch after it takes up the rest of the row.
        TCheckBox* bez = NewCheckBox(l3, "cbPodatnikBezMalzonka", QString(), 8);
        SetCaption(bez,
                   QStringLiteral("Przez cały ") + rok + QStringLiteral(" rok podatnik nie miał małżonka"));
        r->addWidget(bez);
        r->addWidget(NewLink(l3, "LabelWiecej", QStringLiteral("więcej >")), 0, Qt::AlignTop);
        r->addStretch(1);
        CheckRow(l3, "cbMalzonekZmarl",
                 QStringLiteral("Zmarł(-a) w trakcie ") + rok + QStringLiteral(" r. lub po upływie ") + rok +
                     QStringLiteral(" r. przed złożeniem zeznania podatkowego"),
                 9);
        QHBoxLayout* us = NewRow(l3);
        us->addWidget(NewLabel(l3, QStringLiteral("Urząd skarbowy")));
        us->addStretch(1);
        us->addWidget(NewHelpButton(l3, "HelpButton3"));
        QHBoxLayout* us2 = NewRow(l3);
        TEdit* urzad = NewEdit(l3, "UrzadSkarbowy", 10);
        urzad->setFixedWidth(560);
        us2->addWidget(urzad);
        us2->addStretch(1);
        CheckRow(l3, "WybierzTenUrzad", QStringLiteral("Ten urząd wykaż na wspólnym zeznaniu małżonków."),
                 11);
        QHBoxLayout* adr = NewRow(l3);
        QLabel* adresHeading = NewLabel(l3, QStringLiteral("Aktualny adres zamieszkania"));
        QFont f = adresHeading->font();
        f.setBold(true);
        adresHeading->setFont(f);
        adresHeading->setWordWrap(false);
        adr->addWidget(adresHeading);
        adr->addStretch(1);
        adr->addWidget(NewHelpButton(l3, "HelpButton2"));
        QHBoxLayout* adr2 = NewRow(l3);
        adr2->addWidget(
            NewLabel(l3, QStringLiteral("Adres proponuję wypełnić na końcu wprowadzania danych.")), 1);
        // UpdateFrame hides the rectangle, while the click is connected to the button, so both
        // names are looked up elsewhere in this class.
        adr2->addWidget(NewRectangleButton(l3, "KopiujAdresRectangle", "KopiujAdresButton",
                                           QStringLiteral("Kopiuj adres współmałżonka"), 12));
    }
    QWidget* l4 = NewBlock(l2col, "Layout4");
    {
        EditRow(l4, QStringLiteral("Kraj"), "Kraj", 13);
        EditRow(l4, QStringLiteral("Województwo"), "Wojewodztwo", 14);
        EditRow(l4, QStringLiteral("Powiat"), "Powiat", 15);
        EditRow(l4, QStringLiteral("Gmina"), "Gmina", 16);
        EditRow(l4, QStringLiteral("Ulica"), "Ulica", 17);
        EditRow(l4, QStringLiteral("Nr domu"), "NrDomu", 18, 130);
        EditRow(l4, QStringLiteral("Nr lokalu"), "NrLokalu", 19, 130);
        EditRow(l4, QStringLiteral("Miejscowość"), "Miejscowosc", 20);
        EditRow(l4, QStringLiteral("Kod pocztowy"), "KodPocztowy", 21, 130);
    }
    QWidget* l5 = NewBlock(l2col, "Layout5");
    CheckRow(
        l5, "AdresZamieszMalzonkTakiSamJakPodatn",
        QStringLiteral("Aktualny adres zamieszkania małżonka jest taki sam jak adres zamieszkania podatnika, "
                       "więc nie chcę wykazywać go jeszcze raz na wspólnym PIT-36 / PIT-37."),
        22);
    // Takes the height left over, so the blocks stay together at the top when some are hidden.
    main->addStretch(1);
    // Must come after the button is made, since it is found by name. With the frame as context,
    // the connection ends when the frame is destroyed.
    connect(KopiujAdresButton(), &QPushButton::clicked, this, [this] { KopiujAdresButtonClick(); });
}

TSpeedButton* TAsystentDaneIdentyfikacyjneFrame::KopiujAdresButton() const {
    return Control<TSpeedButton>(QStringLiteral("KopiujAdresButton"));
}

TAsystentDaneIdentyfikacyjneItem* TAsystentDaneIdentyfikacyjneFrame::Item() const {
    // Null when the frame has no item or one of another type; the callers test for it.
    return dynamic_cast<TAsystentDaneIdentyfikacyjneItem*>(AsystentItem());
}

void TAsystentDaneIdentyfikacyjneFrame::AfterConstruction() {
    TAsystentTopicFrame::AfterConstruction();
    // UpdateFrame takes this flag down after it has noted the spouse's office switch, so later
    // updates do not replace the noted value.
    FFirstRun = true;
    FPrzelacznikMalzonka = false;
    AddHelpText(Control<TSpeedButton>(QStringLiteral("HelpButton1")), HelpIdentyfikator());
    AddHelpText(Control<TSpeedButton>(QStringLiteral("HelpButton2")), HelpAdres());
    AddHelpText(Control<TSpeedButton>(QStringLiteral("HelpButton3")), HelpUrzad());
    AddHelpText(Control<TSpeedButton>(QStringLiteral("HelpButton4")), HelpSeparacja());
    AddHelpText(Control<TSpeedButton>(QStringLiteral("HelpButton5")), HelpPITO());
    const QString rok = QString::fromLatin1(kRok);
    if (auto* l = Control<uAsystentControls::TLabel>(QStringLiteral("LabelWiecej")))
        l->SetAdditionalInfoLink(QStringLiteral("Przez cały ") + rok +
                                 QStringLiteral(" rok podatnik nie miał małżonka (był kawalerem, panną, "
                                                "rozwodnikiem, wdowcem - małżonek zmarł przed ") +
                                 rok + QStringLiteral(" rokiem)"));
    if (TEdit* e = Edit("NipPesel")) {
        e->SetDrawMaxLength(10);
        e->SetPesel(true);
    }
    // From here the edits are used without a null test, so these names must exist in BuildForm.
    Edit("UrzadSkarbowy")->SetListType(ltUS);
    Edit("Kraj")->SetListType(ltKraj);
    Edit("Wojewodztwo")->SetListType(ltWojewodztwo);
    Edit("Powiat")->SetListType(ltPowiat);
    Edit("Gmina")->SetListType(ltGmina);
    // Each level is given the edits above it: the voivodeship knows the country, the powiat also
    // the voivodeship, and the gmina all three. The order of the calls follows that chain.
    Edit("Wojewodztwo")->SetKraj(Edit("Kraj"));
    Edit("Powiat")->SetKraj(Edit("Kraj"));
    Edit("Powiat")->SetWojewodztwo(Edit("Wojewodztwo"));
    Edit("Gmina")->SetKraj(Edit("Kraj"));
    Edit("Gmina")->SetWojewodztwo(Edit("Wojewodztwo"));
    Edit("Gmina")->SetPowiat(Edit("Powiat"));
    if (auto* r = Control<TShapeWidget>(QStringLiteral("KopiujAdresRectangle")))
        SetDefaultBackgroundGradient(r->Shape());
}

void TAsystentDaneIdentyfikacyjneFrame::UpdateFrame() {
    TAsystentTopicFrame::UpdateFrame();
    TAsystentDaneIdentyfikacyjneItem* item = Item();
    if (!item) return;
    // The spouse's switch is noted once, before the fields are bound and the user can change
    // anything. Cancel uses this value to put the switch back.
    if (FFirstRun) {
        FFirstRun = false;
        FPrzelacznikMalzonka = item->PrzelacznikMalzonka();
    }
    // Binding is repeated at each update, so the controls follow the item that the frame shows
    // now.
    for (const TPole& p : kEdits)
        Bind(Edit(p.Control), item->*p.Field);
    for (const TPole& p : kChecks)
        Bind(Check(p.Control), item->*p.Field);

    uAsystent::TAsystent* a = item->Asystent();
    bool other = false;
    // Copying makes sense only when the other person has at least one item; an empty collection
    // does not count.
    if (a)
        for (TAsystentCollection* c : a->DaneIdentyfikacyjne)
            if (c != item->Owner() && c->Count() > 0) other = true;
    Control(QStringLiteral("KopiujAdresRectangle"))->setVisible(other);

    auto* col = dynamic_cast<TAsystentCollection*>(item->Owner());
    TCheckBox* bez = Check("cbPodatnikBezMalzonka");
    TCheckBox* zmarl = Check("cbMalzonekZmarl");
    TCheckBox* majatek = Check("cbBrakWspolnosciMajatkowej");
    // Without a collection this is false, and the form takes the spouse's layout: the no-spouse
    // box and its link are hidden, the death and property boxes shown.
    const bool pod = col && col->MenuKogo() == kdPod;
    bez->setVisible(pod);
    Control(QStringLiteral("LabelWiecej"))->setVisible(pod);
    zmarl->setVisible(!pod);
    Control(QStringLiteral("MainLayout"))->setVisible(!pod);
    const TKogoDane kogo = item->NodeKogo();
    Control(QStringLiteral("Layout5"))->setVisible(kogo == kdMal);

    // The tax year of the settlement's module in place of the tag; a replaced text keeps its year.
    TRozliczenieCore* core = a && a->MainForm() ? a->MainForm()->RozliczenieCore() : nullptr;
    TCalcModuleNG* module = core ? core->ActiveCalcModuleNG() : nullptr;
    // The replaced text is stored as the new full text. If the tag becomes 2023, the next update
    // finds no tag, both strings are equal, and the caption is not wrapped again.
    const auto year = [module](TCheckBox* c) {
        const QString t = FullCaption(c);
        const QString r = ReplaceTaxYearTag(module, t);
        if (r != t) SetCaption(c, r);
    };
    // Visibility is asked relative to the frame, since isVisible would be false while the frame
    // itself is not yet on screen. For the property box this also takes in the hidden MainLayout
    // around it.
    if (zmarl->isVisibleTo(this)) year(zmarl);
    if (majatek->isVisibleTo(this)) year(majatek);
    year(bez);

    // The annexes are only looked up, never made.
    IAsystent* engine = a ? a->AsystentIntf() : nullptr;
    TIntfPtr<IDataTransferSet> set = engine ? engine->GetZestaw() : TIntfPtr<IDataTransferSet>();
    // Looks for a PIT-37 first and falls back to a PIT-36; the result is null when the person has
    // neither. It uses set without a test, so it may be called only inside the check below.
    const auto skala = [&](TKogoDanePIT k) {
        TIntfPtr<IDataTransferPITSkala> s = set->GetPITSkala(k, false, rp_PIT37);
        return s ? s : set->GetPITSkala(k, false, rp_PIT36);
    };
    bool pitd = false, pito = false;
    if (set) {
        // Either person's annex is enough here, on the scale return or on the PIT-28, because the
        // separation answer concerns both spouses.
        for (TKogoDanePIT k : {kogo_podatnika, kogo_malzonka}) {
            if (TIntfPtr<IDataTransferPITSkala> s = skala(k); s && s->PITDCount() > 0) pitd = true;
            if (TIntfPtr<IDataTransferPIT28> s = set->GetPIT28(k, false); s && s->PITDCount() > 0)
                pitd = true;
        }
        // The PIT/O answer belongs to one person, so only the returns of the person shown are
        // looked at. The PIT-28 is consulted only when there is no PIT-37 or PIT-36.
        const TKogoDanePIT osoba = Osoba(kogo);
        if (TIntfPtr<IDataTransferPITSkala> s = skala(osoba))
            pito = s->PITOCount() > 0;
        else if (TIntfPtr<IDataTransferPIT28> s = set->GetPIT28(osoba, false))
            pito = s->PITOCount() > 0;
    }
    Control(QStringLiteral("LayoutPITD"))->setVisible(pitd);
    Control(QStringLiteral("LayoutPITO"))->setVisible(pito);
    // The heading sits in this outer block, so it must go when neither of its two answers is
    // shown.
    Control(QStringLiteral("PrzelacznikiLayout"))->setVisible(pitd || pito);
    // Comes last, since the height depends on the visibility set above.
    UpdateHeights();
}

void TAsystentDaneIdentyfikacyjneFrame::UpdateHeights() {
    // The blocks shown make the height; hidden ones take no room.
    if (QLayout* l = ClientArea()->layout()) l->activate();
    // Tells the surrounding layout that the size hint has changed, so that it asks for it again.
    updateGeometry();
}

void TAsystentDaneIdentyfikacyjneFrame::Cancel(QObject* Sender) {
    // Only a switch that was on at the start is put back; if it was off, the spouse's item is left
    // alone. This is done before the base class cancels, while the item is still at hand.
    if (FPrzelacznikMalzonka)
        if (TAsystentDaneIdentyfikacyjneItem* item = Item()) item->SetPrzelacznikMalzonka(true);
    TAsystentTopicFrame::Cancel(Sender);
}

void TAsystentDaneIdentyfikacyjneFrame::FillControlList() {
    TAsystentTopicFrame::FillControlList();
    // The copy button is added to the base class's list by hand, because it is bound to no field
    // and appears in neither table.
    ControlList().push_back(KopiujAdresButton());
}

void TAsystentDaneIdentyfikacyjneFrame::KopiujAdresButtonClick() {
    // A click without an item does nothing.
    if (TAsystentDaneIdentyfikacyjneItem* item = Item()) item->KopiujAdres();
}

void RegisterDaneIdentyfikacyjneTopic() {
    // Ties the collection class and its interface to the name given as text. The topic is
    // registered only when this function is called, as nothing here does it at start-up.
    RegisterTopicCollection<TAsystentDaneIdentyfikacyjneCollection, IDaneIdentyfikacyjneCol>(
        QStringLiteral("TAsystentDaneIdentyfikacyjneCollection"));
}

} // namespace uAsystentDaneIdentyfikacyjneFrame
