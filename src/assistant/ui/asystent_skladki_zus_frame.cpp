/*
 * Builds and refreshes the form with the contributions, income and tax of two persons under three
 * kinds of taxation. The table kPola drives it: a row's index is also the TSkladkiZUSPole value,
 * the index of the item's field and the index of the frame's edit, so all four must keep one
 * order. CreateFields fetches the amounts from the engine, BuildForm places an edit per row, and
 * UpdateFrame binds the pairs and sets what is shown or enabled. The item is registered twice,
 * through its collection and as a modal view that focuses one block.
 */
#include "assistant/ui/asystent_skladki_zus_frame.h"

#include "assistant/ui/asystent_navigation.h"
#include "summary/podzial_kwot_form.h"
#include "transfer/year/data_transfer_set.h"
#include "ui/controls/color_utils.h"
#include "ui/controls/flat_progress.h"
#include "ui/controls/icons_module.h"
#include "ui/controls/text_hint_helper.h"
#include "ui/main/main_form.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace asystent_skladki_zus_frame_cpp {

using namespace uAsystentSkladkiZUSFrame;

// The values serve as numbers: 0 and 1 index the two persons in CreateFields and give the grid
// column in BuildForm. Razem is 2 and has no such slot, so it is handled apart in both places.
enum TOsoba { Podatnik, Malzonek, Razem };
// The value is the index of the block's rectangle in FRectangles, so the order has to match that
// of bloki in BuildForm.
enum TStawkaBloku { Skala, Liniowka, Ryczalt };
// The value plus 2 is the grid row of the amount, so the order has to match the row labels of each
// block: Spoleczne goes to row 2, Podatek to row 5.
enum TKwota { Spoleczne, Zdrowotne, Dochod, Podatek };

// Says whose amount a row is, under which taxation and which of the four kinds. Name becomes the
// edit's object name and Tag its "Tag" property.
struct TPoleInfo {
    const char* Name;
    TOsoba Osoba;
    TStawkaBloku Stawka;
    TKwota Kwota;
    int Tag;
};

// In the item's creation order.
const std::array<TPoleInfo, SkladkiZUSPoleCount> kPola = {{
    {"SkalaSpolecznePolskaPodatnik", Podatnik, Skala, Spoleczne, 1},
    {"SkalaZdrowotnePolskaPodatnik", Podatnik, Skala, Zdrowotne, 7},
    {"SkalaDochodRazem", Razem, Skala, Dochod, 5},
    {"SkalaPodatekRazem", Razem, Skala, Podatek, 5},
    {"SkalaDochodPodatnik", Podatnik, Skala, Dochod, 5},
    {"SkalaPodatekPodatnik", Podatnik, Skala, Podatek, 11},
    {"SkalaSpolecznePolskaMalzonek", Malzonek, Skala, Spoleczne, 2},
    {"SkalaZdrowotnePolskaMalzonek", Malzonek, Skala, Zdrowotne, 8},
    {"SkalaDochodMalzonek", Malzonek, Skala, Dochod, 6},
    {"SkalaPodatekMalzonek", Malzonek, Skala, Podatek, 12},
    {"LiniowkaSpolecznePolskaPodatnik", Podatnik, Liniowka, Spoleczne, 13},
    {"LiniowkaZdrowotnePolskaPodatnik", Podatnik, Liniowka, Zdrowotne, 19},
    {"LiniowkaDochodPodatnik", Podatnik, Liniowka, Dochod, 17},
    {"LiniowkaPodatekPodatnik", Podatnik, Liniowka, Podatek, 23},
    {"LiniowkaSpolecznePolskaMalzonek", Malzonek, Liniowka, Spoleczne, 14},
    {"LiniowkaZdrowotnePolskaMalzonek", Malzonek, Liniowka, Zdrowotne, 20},
    {"LiniowkaDochodMalzonek", Malzonek, Liniowka, Dochod, 18},
    {"LiniowkaPodatekMalzonek", Malzonek, Liniowka, Podatek, 24},
    {"RyczaltSpolecznePolskaPodatnik", Podatnik, Ryczalt, Spoleczne, 25},
    {"RyczaltZdrowotnePolskaPodatnik", Podatnik, Ryczalt, Zdrowotne, 31},
    {"RyczaltDochodPodatnik", Podatnik, Ryczalt, Dochod, 29},
    {"RyczaltPodatekPodatnik", Podatnik, Ryczalt, Podatek, 35},
    {"RyczaltSpolecznePolskaMalzonek", Malzonek, Ryczalt, Spoleczne, 26},
    {"RyczaltZdrowotnePolskaMalzonek", Malzonek, Ryczalt, Zdrowotne, 32},
    {"RyczaltDochodMalzonek", Malzonek, Ryczalt, Dochod, 30},
    {"RyczaltPodatekMalzonek", Malzonek, Ryczalt, Podatek, 36},
}};

// Contains a letter outside ASCII, so it is read with fromUtf8. QLatin1String, used here for the
// object names, would garble it.
const char* const kCaption = "Składki ZUS / KRUS";

// A missing person gives a null block, which Kwota in turn answers with a null amount, so
// CreateFields can chain the two without tests between them.
TIntfPtr<ISkladkiZus> Blok(ISkladkiZusPodatnika* Osoba, TStawkaBloku Stawka) {
    if (!Osoba) return {};
    switch (Stawka) {
    case Skala:
        return Osoba->GetSkala();
    case Liniowka:
        return Osoba->GetLiniowka();
    case Ryczalt:
        return Osoba->GetRyczalt();
    }
    return {};
}

// Inside the body Blok and Kwota mean the parameters and not the functions of those names.
IAsyCurrencyPtr Kwota(ISkladkiZus* Blok, TKwota Kwota) {
    if (!Blok) return {};
    switch (Kwota) {
    case Spoleczne:
        return Blok->GetSpoleczne();
    case Zdrowotne:
        return Blok->GetZdrowotne();
    case Dochod:
        return Blok->GetDochodDoOpodatkowania();
    case Podatek:
        return Blok->GetPodatekNalezny();
    }
    return {};
}

// Whether the settlement holds, for the person, one of the payers' forms whose amounts the split dialog
// divides; looked up without creating any.
bool HasPayerForm(IDataTransferSet* Set, TKogoDanePIT Kogo) {
    // Without a settlement the answer is false, and UpdateFrame then disables the split link.
    if (!Set) return false;
    return Set->GetPIT11_29(Kogo, 0, false) || Set->GetPITR_21(Kogo, 0, false) ||
           Set->GetPIT40A11A(Kogo, 0, false) || Set->GetPIT8C(Kogo, 0, false);
}

// Blank after cutting the characters below code 33 at both ends.
bool IsBlank(const QString& Text) {
    // Compares character codes: a space (32), a tab (9) and a line break (10) pass as blank, while
    // the digit 0 (48) does not, so a text showing a zero is not blank. An empty text is blank.
    for (QChar c : Text)
        if (c.unicode() >= 33) return false;
    return true;
}

} // namespace asystent_skladki_zus_frame_cpp

namespace uAsystentSkladkiZUSFrame {

using namespace uAsystentTopicFamily;
using namespace asystent_skladki_zus_frame_cpp;
using uAsystentControls::TEdit;
using uAsystentControls::TSpeedButton;

// Any value outside the table, SkladkiZUSPoleCount included, gives an empty name.
// LiniowkaSpolecznePolskaPodatnik is 10 and reads the eleventh row, which bears the same name.
QString SkladkiZUSPoleName(TSkladkiZUSPole Pole) {
    return Pole >= 0 && Pole < SkladkiZUSPoleCount ? QLatin1String(kPola[size_t(Pole)].Name) : QString();
}

// Returns 0 for a value outside the table. No row has the tag 0, so the result cannot be mistaken
// for an edit's tag.
int SkladkiZUSPoleTag(TSkladkiZUSPole Pole) {
    return Pole >= 0 && Pole < SkladkiZUSPoleCount ? kPola[size_t(Pole)].Tag : 0;
}

// ---------------------------------------------------------------- item and collection

TAsystentSkladkiZUSItem::TAsystentSkladkiZUSItem(TAsystentBaseClass* AOwner, ISkladkiZusItem* ANode)
    : TAsystentNodeItem(AOwner, ANode) {}

void TAsystentSkladkiZUSItem::CreateFields() {
    TAsystentNodeItem::CreateFields();
    // Cleared before the topic is tested, so a run without a topic leaves no pointers from an
    // earlier run.
    FPola.fill(nullptr);
    if (!FTopic) return;
    // The order follows TOsoba: the taxpayer at 0, the spouse at 1.
    const TIntfPtr<ISkladkiZusPodatnika> osoby[2] = {FTopic->GetPodatnik(), FTopic->GetMalzonek()};
    for (size_t i = 0; i < kPola.size(); ++i) {
        const TPoleInfo& p = kPola[i];
        IAsyCurrencyPtr field;
        // The joint amounts belong to the topic itself and not to a person. Only income and tax
        // have a joint row, so whatever is not Dochod here is the tax.
        if (p.Osoba == Razem)
            field = p.Kwota == Dochod ? FTopic->GetSkalaDochodRazem() : FTopic->GetSkalaPodatekRazem();
        else
            field = Kwota(Blok(osoby[p.Osoba].Get(), p.Stawka).Get(), p.Kwota);
        // Called in table order, which makes the table the creation order of the fields. The
        // result may be null, as the next loop allows for.
        FPola[i] = AddField(field);
    }
    // The spouse's amounts; those of the linear tax and the lump sum go onto the spouse's own return.
    for (size_t i = 0; i < kPola.size(); ++i) {
        // Skips the taxpayer's and the joint fields, which keep the person and the flag they were
        // created with.
        if (!FPola[i] || kPola[i].Osoba != Malzonek) continue;
        FPola[i]->SetKogo(kdMal);
        // True for LiniowkaDochodMalzonek, for example, and false for SkalaDochodMalzonek.
        FPola[i]->Pole0005927c = kPola[i].Stawka != Skala;
    }
}

TAsystentFrameClass TAsystentSkladkiZUSItem::GetFrameClass() {
    return MakeTopicFrame<TAsystentSkladkiZUSFrame>();
}

// The owner tells the two uses apart: the factory in RegisterSkladkiZUSTopic creates the modal
// item under another item, not under a collection.
QString TAsystentSkladkiZUSItem::Caption() {
    if (dynamic_cast<TAsystentCollection*>(Owner())) return TAsystentNodeItem::Caption();
    return QString::fromUtf8(kCaption);
}

QString TAsystentSkladkiZUSCollection::Caption() {
    return QString::fromUtf8(kCaption);
}

// ---------------------------------------------------------------- frame

TAsystentSkladkiZUSFrame::TAsystentSkladkiZUSFrame(QWidget* AOwner) : TAsystentTopicFrame(AOwner) {
    // The widgets exist from here on, so the accessors work before AfterConstruction. The note's
    // text, the pictures and the hints are set only there.
    BuildForm();
}

// Stacks four rectangles, the note first and then the three blocks, and puts the edits in last
// because each one needs the rectangle and grid of its block. Widgets get a parent when created or
// when laid out, so Qt frees them with the frame.
void TAsystentSkladkiZUSFrame::BuildForm() {
    QWidget* area = ClientArea();
    auto* main = new QVBoxLayout(area);
    main->setContentsMargins(0, 0, 0, 0);
    main->setSpacing(0);
    const auto rectangle = [&](const char* Name, int TopMargin) {
        auto* r = new TShapeWidget(area);
        r->setObjectName(QLatin1String(Name));
        r->Shape()->Stroke()->SetColor(0xFFD3D3D3);
        // The gap goes in before the rectangle, which makes the first item of the layout a spacer.
        // UpdateFrame relies on that when it removes the gap in the modal view.
        main->addSpacing(TopMargin);
        main->addWidget(r);
        return r;
    };
    const auto label = [](QWidget* Parent, const QString& Text) {
        auto* l = new QLabel(Text, Parent);
        l->setWordWrap(true);
        return l;
    };

    // The note and the split links.
    FRectangles[3] = rectangle("Rectangle4", 6);
    {
        // The top block sits in slot 3 although it comes first on the form, because slots 0 to 2
        // are indexed by TStawkaBloku.
        auto* v = new QVBoxLayout(FRectangles[3]);
        v->setContentsMargins(8, 6, 8, 6);
        v->setSpacing(4);
        FTopText = label(FRectangles[3], QString());
        FTopText->setObjectName(QStringLiteral("TopText"));
        // Lets eventFilter learn that the note was resized.
        FTopText->installEventFilter(this);
        v->addWidget(FTopText);
        // Builds one split link and stores the button, picture and label through its reference
        // parameters, which are the frame's members. It returns the surrounding widget, which
        // UpdateFrame enables or disables together with the button inside it.
        const auto link = [&](const char* Layout, const char* Button, const char* Label, const QString& Text,
                              TSpeedButton*& B, uComponents::TImage*& Image, QLabel*& L) {
            auto* w = new QWidget(FRectangles[3]);
            w->setObjectName(QLatin1String(Layout));
            auto* h = new QHBoxLayout(w);
            h->setContentsMargins(0, 0, 0, 0);
            B = new TSpeedButton(w);
            B->setObjectName(QLatin1String(Button));
            // The visible text is in a child label and the button has none of its own, so the
            // accessible name carries it.
            B->setAccessibleName(Text);
            auto* bl = new QHBoxLayout(B);
            bl->setContentsMargins(2, 2, 2, 2);
            bl->setSpacing(4);
            Image = new uComponents::TImage(B);
            Image->setFixedSize(20, 20);
            // Mouse events on the picture go to the button beneath it.
            Image->setAttribute(Qt::WA_TransparentForMouseEvents);
            bl->addWidget(Image);
            L = new QLabel(Text, B);
            L->setObjectName(QLatin1String(Label));
            L->setStyleSheet(QStringLiteral("color: #1A5F2D; text-decoration: underline;"));
            L->installEventFilter(this);
            bl->addWidget(L);
            h->addWidget(B);
            // The stretch takes the rest of the line and keeps the fixed-width button at the left.
            h->addStretch(1);
            v->addWidget(w);
            return w;
        };
        FlPodzialKwotPodatnik = link("lPodzialKwotPodatnik", "SpeedButton1", "Label18",
                                     QStringLiteral("Podział kwot odliczeń z PIT-ów od płatnika podatnika"),
                                     FSpeedButton1, FPodatnikImage, FLabel18);
        FlPodzialKwotMalzonek = link("lPodzialKwotMalzonek", "SpeedButton2", "Label29",
                                     QStringLiteral("Podział kwot odliczeń z PIT-ów od płatnika małżonka"),
                                     FSpeedButton2, FMalzonekImage, FLabel29);
        connect(FSpeedButton1, &QAbstractButton::clicked, this, [this] { SpeedButton1Click(); });
        connect(FSpeedButton2, &QAbstractButton::clicked, this, [this] { SpeedButton2Click(); });
    }

    // The three blocks: a title, the persons' column heads and four rows of amounts.
    struct TBlok {
        const char* Rect;
        const char* Help;
        const char* Title;
        // In the order of TKwota, since an edit finds its row by that value.
        const char* Rows[4];
    };
    // In the order of TStawkaBloku, so that block b lands in FRectangles[b], where the edits of
    // that taxation are placed.
    const TBlok bloki[3] = {
        {"Rectangle1",
         "HelpButton1",
         "do odliczenia od PIT progresywnego (wg skali podatkowej)",
         {"społeczne:", "zdrowotne:", "dochód po odliczeniach:", "podatek należny:"}},
        {"Rectangle2",
         "HelpButton2",
         "do odliczenia od PIT liniowego",
         {"społeczne:", "zdrowotne:", "Podstawa obliczenia podatku", "podatek należny:"}},
        {"Rectangle3",
         "HelpButton3",
         "do odliczenia od RYCZAŁTU",
         {"społeczne:", "zdrowotne:", "łączne przychody po odliczeniach:", "należny ryczałt:"}},
    };
    // Each grid has the title and the help button in row 0, the column heads in row 1 and the
    // amounts in rows 2 to 5. Column 0 holds the row labels, columns 1 and 2 the two persons.
    for (int b = 0; b < 3; ++b) {
        TShapeWidget* r = rectangle(bloki[b].Rect, 6);
        FRectangles[size_t(b)] = r;
        auto* g = new QGridLayout(r);
        g->setContentsMargins(8, 6, 8, 6);
        g->setHorizontalSpacing(8);
        g->setVerticalSpacing(4);
        g->setColumnStretch(0, 1);
        QLabel* title = label(r, QString::fromUtf8(bloki[b].Title));
        QFont bold = title->font();
        bold.setBold(true);
        title->setFont(bold);
        g->addWidget(title, 0, 0, 1, 3);
        auto* help = new TSpeedButton(r);
        help->setObjectName(QLatin1String(bloki[b].Help));
        help->setFixedSize(22, 22);
        FHelpButtons[size_t(b)] = help;
        g->addWidget(help, 0, 3, Qt::AlignRight | Qt::AlignTop);
        for (int o = 0; o < 2; ++o) {
            QLabel* head = label(r, o == 0 ? QStringLiteral("Podatnika") : QStringLiteral("Małżonka"));
            // Undoes the word wrap that label() turns on, so a head with a name added stays on one
            // line.
            head->setWordWrap(false);
            head->setAlignment(Qt::AlignCenter);
            head->setFont(bold);
            // Kept because UpdateFrame rewrites the heads with the persons' names.
            FHeaders[size_t(b)][size_t(o)] = head;
            g->addWidget(head, 1, 1 + o);
        }
        for (int row = 0; row < 4; ++row)
            g->addWidget(label(r, QString::fromUtf8(bloki[b].Rows[row])), 2 + row, 0);
    }
    for (size_t i = 0; i < kPola.size(); ++i) {
        const TPoleInfo& p = kPola[i];
        auto* e = new TEdit(FRectangles[size_t(p.Stawka)]);
        e->setObjectName(QLatin1String(p.Name));
        e->setFixedSize(130, 22);
        e->setProperty("Tag", p.Tag);
        // The income and the tax are the engine's.
        if (p.Kwota == Dochod || p.Kwota == Podatek) e->setEnabled(false);
        // The cast holds because the loop above gave slots 0 to 2 a QGridLayout; slot 3 has
        // another layout, but no TStawkaBloku value reaches it. RyczaltZdrowotnePolskaMalzonek,
        // for example, goes to rectangle 2, row 2 + 1 = 3, column 1 + 1 = 2.
        auto* g = static_cast<QGridLayout*>(FRectangles[size_t(p.Stawka)]->layout());
        // The joint pair of spouses settling together spans both columns.
        if (p.Osoba == Razem)
            g->addWidget(e, 2 + int(p.Kwota), 1, 1, 2, Qt::AlignCenter);
        else
            g->addWidget(e, 2 + int(p.Kwota), 1 + int(p.Osoba));
        FEdits[i] = e;
    }
    main->addStretch(1);
}

void TAsystentSkladkiZUSFrame::AfterConstruction() {
    TAsystentTopicFrame::AfterConstruction();
    FTopText->setText(QStringLiteral(
        "Uwaga: \r\nW przypadku posiadania PIT-11 i/lub PIT-40A/11A należy wypełnić moduł \"Podział kwot "
        "odliczeń z PIT-ów od płatnika ...\". Natomiast w przypadku uzyskiwania innych przychodów w "
        "pierwszej kolejności należy podać informacje o tych przychodach."));
    // The images stay unset if the icon kit has no such picture.
    for (uComponents::TImage* i : {FPodatnikImage, FMalzonekImage})
        if (KitIcons().Formul) i->SetBitmap(*KitIcons().Formul);
    for (TSpeedButton* b : FHelpButtons) {
        b->AssignBitmap(KitIcons().Info);
        b->Hint()->SetText(QStringLiteral("Kwota składki na ubezpieczenie zdrowotne, o którą zmniejsza się "
                                          "podatek, \r\nnie może przekroczyć 7,75% podstawy wymiaru tej "
                                          "składki."));
    }
    for (TShapeWidget* r : FRectangles)
        SetDefaultBackgroundGradient(r->Shape());
    // Sets both button widths at once, without waiting for the labels' first resize events.
    Label18Resize();
    Label29Resize();
    Relayout();
}

void TAsystentSkladkiZUSFrame::UpdateFrame() {
    TAsystentTopicFrame::UpdateFrame();
    // With an item of another class, or none, only the base update and the final Relayout take
    // effect.
    auto* item = dynamic_cast<TAsystentSkladkiZUSItem*>(AsystentItem());
    if (item) {
        TopBar()->setVisible(!item->ShowModalForm);
        if (item->ShowModalForm) {
            if (auto* v = static_cast<QVBoxLayout*>(ClientArea()->layout());
                v && v->itemAt(0)->spacerItem()) {
                // Removes the 6 pixel gap above the top rectangle. The layout caches its sizes, so
                // the change counts only after invalidate().
                v->itemAt(0)->spacerItem()->changeSize(0, 0);
                v->invalidate();
            }
            for (TAsystentField* f : item->AsystentFields())
                f->IsMessageVisibleInMainList = false;
        }
        // Edit and field share the index. A field that could not be created is passed to Bind as
        // null.
        for (int i = 0; i < SkladkiZUSPoleCount; ++i)
            Bind(FEdits[size_t(i)], item->Pole(TSkladkiZUSPole(i)));
        uAsystent::TAsystent* a = item->Asystent();
        for (int o = 0; o < 2; ++o) {
            const QString suffix = a ? a->ImieNazwisko0005710(o == 0 ? kdPod : kdMal, 12) : QString();
            // The text is built from the bare word each time, so repeated updates do not pile up
            // suffixes. Without an assistant the suffix is empty.
            for (auto& head : FHeaders)
                head[size_t(o)]->setText((o == 0 ? QStringLiteral("Podatnika") : QStringLiteral("Małżonka")) +
                                         suffix);
        }
        // The assistant, its interface and the settlement may each be missing. Both links are then
        // disabled and the settlement counts as not joint.
        IAsystent* root = a ? a->AsystentIntf() : nullptr;
        TIntfPtr<IDataTransferSet> set = root ? root->GetZestaw() : nullptr;
        FlPodzialKwotPodatnik->setEnabled(HasPayerForm(set.Get(), kogo_podatnika));
        FlPodzialKwotMalzonek->setEnabled(HasPayerForm(set.Get(), kogo_malzonka));
        // The joint edits lie in the same grid cells as the separate ones of the scale block, so
        // exactly one of the two sets may be visible. The linear and lump-sum blocks do not depend
        // on this.
        const bool razem = set && set->GetRodzajRozliczenia() == rrMalzonkowRazem;
        for (TSkladkiZUSPole p :
             {SkalaDochodPodatnik, SkalaDochodMalzonek, SkalaPodatekPodatnik, SkalaPodatekMalzonek})
            Edit(p)->setVisible(!razem);
        for (TSkladkiZUSPole p : {SkalaDochodRazem, SkalaPodatekRazem})
            Edit(p)->setVisible(razem);
        // Only an item with nothing in it, computed amounts included, may be deleted from here.
        bool empty = true;
        // One field with visible text is enough to make this false, and an item without fields
        // counts as empty.
        for (TAsystentField* f : item->AsystentFields())
            empty = empty && IsBlank(f->AsText());
        // Hides the widget around the button and not just the button itself.
        DeleteButton()->parentWidget()->setVisible(empty);
    }
    Relayout();
}

void TAsystentSkladkiZUSFrame::SetFocusFirstControl() {
    auto* item = dynamic_cast<TAsystentSkladkiZUSItem*>(AsystentItem());
    // Outside the modal view the focus tag is left alone.
    if (item && item->ShowModalForm) {
        switch (item->SkladkiZUSFocusType) {
        case TSkladkiZUSFocusType::Skala:
            FFirstControlFocusTag = 0;
            break;
        case TSkladkiZUSFocusType::Liniowka:
            // This is 13, the tag of the first edit of the linear block; the lump-sum case below
            // gives 25. The tag has to be set before the base method is called.
            FFirstControlFocusTag = SkladkiZUSPoleTag(LiniowkaSpolecznePolskaPodatnik);
            break;
        case TSkladkiZUSFocusType::Ryczalt:
            FFirstControlFocusTag = SkladkiZUSPoleTag(RyczaltSpolecznePolskaPodatnik);
            break;
        }
    }
    TAsystentTopicFrame::SetFocusFirstControl();
}

// Passes 1 for the spouse and 0 for any other value. Without an item, an assistant or a main form
// the click does nothing.
void TAsystentSkladkiZUSFrame::ShowPodzialKwot(TKogoDanePIT Kogo) {
    TAsystentItem* item = AsystentItem();
    uAsystent::TAsystent* a = item ? item->Asystent() : nullptr;
    // The result is not needed: the split dialog writes its boxes itself.
    if (a && a->MainForm()) a->MainForm()->ShowPodzialKwotForm(Kogo == kogo_malzonka ? 1 : 0, oeUndef);
}

void TAsystentSkladkiZUSFrame::SpeedButton1Click() {
    ShowPodzialKwot(kogo_podatnika);
}

void TAsystentSkladkiZUSFrame::SpeedButton2Click() {
    ShowPodzialKwot(kogo_malzonka);
}

// Fits the button to its content: with margins of 2 and 2, a picture of 20, a spacing of 4 and the
// extra 5, a label that asks for 300 gives 333. It takes the label's size hint and not its current
// width, so the resize this causes leads to the same result and does not go on and on.
void TAsystentSkladkiZUSFrame::Label18Resize() {
    const QMargins m = FSpeedButton1->layout()->contentsMargins();
    FSpeedButton1->setFixedWidth(m.left() + FPodatnikImage->width() + m.right() +
                                 FLabel18->sizeHint().width() + FSpeedButton1->layout()->spacing() + 5);
}

void TAsystentSkladkiZUSFrame::Label29Resize() {
    const QMargins m = FSpeedButton2->layout()->contentsMargins();
    FSpeedButton2->setFixedWidth(m.left() + FMalzonekImage->width() + m.right() +
                                 FLabel29->sizeHint().width() + FSpeedButton2->layout()->spacing() + 5);
}

// The note wraps its words, so a new width can change its height and with it the height of the
// whole form.
void TAsystentSkladkiZUSFrame::TopTextResize() {
    Relayout();
}

void TAsystentSkladkiZUSFrame::Relayout() {
    // The rectangles' heights come from their layouts; the frame follows them.
    if (QLayout* l = ClientArea()->layout()) l->activate();
    // Tells the layout around the frame that the size hint may have changed. The inner layout is
    // activated first, so its sizes are already up to date.
    updateGeometry();
}

// The resize is only observed: the event goes on to the base filter in every case, so the labels
// still get it unless the base stops it.
bool TAsystentSkladkiZUSFrame::eventFilter(QObject* Watched, QEvent* Event) {
    if (Event->type() == QEvent::Resize) {
        if (Watched == FTopText) TopTextResize();
        if (Watched == FLabel18) Label18Resize();
        if (Watched == FLabel29) Label29Resize();
    }
    return TAsystentTopicFrame::eventFilter(Watched, Event);
}

void RegisterSkladkiZUSTopic() {
    RegisterTopicCollection<TAsystentSkladkiZUSCollection, ISkladkiZusCol>(
        QStringLiteral("TAsystentSkladkiZUSCollection"));
    // The modal items are created by this function from a node and parameters, with no collection
    // involved.
    RegisterAsystentModalItemClass(
        QStringLiteral("TAsystentSkladkiZUSItem"),
        [](TAsystentItem* Owner, IAsyNode* Node, const QVariantMap& Params) -> TAsystentItem* {
            TIntfPtr<ISkladkiZusItem> node = AsystentQuery<ISkladkiZusItem>(Node);
            // A node that is not a contributions item gives no modal item.
            if (!node) return nullptr;
            auto* item = NewAsystentObject<TAsystentSkladkiZUSItem>(Owner, node.Get());
            // A missing parameter reads as 0. The value has to be in place before
            // SetFocusFirstControl runs, which picks the block by it.
            item->SkladkiZUSFocusType =
                TSkladkiZUSFocusType(Params.value(QStringLiteral("SkladkiZUSFocusType"), 0).toInt());
            return item;
        });
}

} // namespace uAsystentSkladkiZUSFrame
