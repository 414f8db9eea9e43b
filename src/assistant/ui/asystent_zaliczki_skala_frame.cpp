/*
 * Shows and edits a person's advances under the tax scale in fourteen expandable sections. The
 * kRows table describes the form, BuildForm makes its controls, and AfterConstruction moves each
 * section's content into an expander and adds links and texts. The item wraps the engine node's
 * fields, and UpdateFrame binds them to controls found by object name, so names in the table, the
 * binding code and the filled tests must agree. On its first run UpdateFrame also decides which
 * sections are open, from the person's other topics and the amounts present. The same frame serves
 * a modal view that shows chosen sections over the same engine node.
 */
#include "assistant/ui/asystent_zaliczki_skala_frame.h"
#include "base/child_of.h"

#include "assistant/engine/topics_business.h"
#include "assistant/engine/topics_income_flat.h"
#include "assistant/ui/asystent_form_rows.h"
#include "assistant/ui/asystent_help.h"
#include "assistant/ui/asystent_menu.h"
#include "assistant/ui/asystent_navigation.h"
#include "assistant/ui/asystent_zaliczki_art44ust1b_frame.h"
#include "transfer/year/data_transfer_set.h"
#include "ui/controls/base_windows.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace asystent_zaliczki_skala_frame_cpp {

using uAsystentControls::TCheckBox;
using uAsystentControls::TEdit;

// The same key is given to LInfo10, LInfo11, LInfo12, LInfo14 and LInfo15 in AfterConstruction as
// a literal, so a change of the key has to be made in both places.
const QString kArt30gKey = QStringLiteral("{8D933DE5-4206-43EE-9CDD-DD368ED876A4}");

// The grids whose edits carry two-digit month numbers; the others carry Roman ones.
bool TwoDigitMonths(const QString& Grid) {
    // A new month grid falls under Roman names unless it is listed here. The grid names are the
    // Key values of the Months rows in kRows, not the names of the item's fields.
    return Grid == u"NaleznPodatekArt30g" || Grid == u"ZaplaconPodatekArt30gM" ||
           Grid == u"ZaplaconZalArt44Ust1M";
}

// Builds the object name of one month's edit. The form builder and the frame's lookups both use
// this function, which keeps the made and the sought names equal.
QString MonthEditName(const QString& Grid, int Miesiac) {
    // The number is padded with a zero to two digits: ZaplaconPodatekArt30gM and month 3 give
    // ZaplaconPodatekArt30gM03, while month 11 gives ZaplaconPodatekArt30gM11.
    return TwoDigitMonths(Grid) ? Grid + QStringLiteral("%1").arg(Miesiac, 2, 10, QChar(u'0'))
                                : Grid + uAsystentFormRows::RomanMonth(Miesiac);
}

// Whether the engine's collection holds a node of the interface TNode for the person that passes Test.
template <class TNode, class TCol, class TTest>
bool HasNodeOf(const TIntfPtr<TCol>& Col, TKogoDane Kogo, TTest Test) {
    // A collection the engine does not provide counts as one without nodes.
    if (!Col) return false;
    for (int i = 0; i < Col->GetItemCount(); ++i)
        if (TIntfPtr<TNode> n = AsystentQuery<TNode>(Col->GetItem(i).Get());
            n && n->GetKogo() == Kogo && Test(n))
            return true;
    // Reached when no item both has the interface TNode and belongs to the person and passes Test;
    // an item of another interface gives a null query result and is passed over.
    return false;
}
// The variant without a condition: it hands the search a test that accepts any node, so one node
// of the person is enough.
template <class TNode, class TCol> bool HasNodeOf(const TIntfPtr<TCol>& Col, TKogoDane Kogo) {
    return HasNodeOf<TNode>(Col, Kogo, [](const TIntfPtr<TNode>&) { return true; });
}

// A null field counts as not filled, so callers can pass a getter's result straight in.
bool Filled(const IAsyCurrencyPtr& Field) {
    return Field && !Field->GetEmpty();
}

// The table of the frame's rows, with the row kinds' names at hand.
namespace rows {

using uAsystentFormRows::TFormRow;
using enum uAsystentFormRows::TRowKind;

// Captions shared by several rows of the table, so that one change of wording reaches the sections
// that use them. The HTML question texts spell out art. 30g themselves and do not follow a change
// of kArt30g.
const char* const kPrzychod = "Przychód";
const char* const kKoszty = "Koszty uzyskania przychodów";
const char* const kDochod = "Dochód";
const char* const kStrata = "Strata";
const char* const kZaliczkaPlatnika = "Zaliczka pobrana przez płatnika";
const char* const kArt30g = "art. 30g ustawy";

// The fourteen sections in the order of their headers, each with its rows.
const TFormRow kRows[] = {
    {.Kind = Block, .Key = "LPrzychodyZwolnioneOdPodatku"},
    {.Kind = Line,
     .Text = "Przychody zwolnione od podatku na podstawie",
     .Link = "Label168",
     .LinkText = "art. 21 ust. 1 pkt 148 ustawy"},
    {.Kind = Amount,
     .Text = "ze stosunku służbowego, stosunku pracy, pracy nakładczej, spółdzielczego stosunku pracy",
     .Key = "PZODPrzychStosPracDotArt21Ust1Pkt148"},
    {.Kind = Amount,
     .Text = "z umów zlecenia, o których mowa w",
     .Key = "PZODPrzychUmZlecArt13Pkt8DotArt21Ust1Pkt148",
     .Link = "Label170",
     .LinkText = "art. 13 pkt 8 ustawy"},
    {.Kind = Amount,
     .Text = "z praktyk absolwenckich i staży uczniowskich",
     .Key = "PZODPrzychPrakAbsStazUcznDotArt21Ust1Pkt148"},

    {.Kind = Block, .Key = "LStosunekPracy"},
    {.Kind = Amount, .Text = kPrzychod, .Key = "SPPrzychod"},
    {.Kind = Amount, .Text = kKoszty, .Key = "SPKoszty"},
    {.Kind = Amount, .Text = kDochod, .Key = "SPDochod"},
    {.Kind = Amount, .Text = kStrata, .Key = "SPStrata"},
    {.Kind = Amount, .Text = kZaliczkaPlatnika, .Key = "SPZaliczki"},
    {.Kind = Amount,
     .Text = "w tym przychód, o którym mowa w",
     .Key = "SPPrzychod50Proc",
     .Link = "LInfo1",
     .LinkText = "art. 22 ust. 9 pkt 3 ustawy"},
    {.Kind = Amount, .Text = "w tym koszty uzyskania tego przychodu (50%)", .Key = "SPKoszty50Proc"},

    {.Kind = Block, .Key = "LEmerytura"},
    {.Kind = Amount, .Text = kPrzychod, .Key = "EmerPrzychod"},
    {.Kind = Amount, .Text = kDochod, .Key = "EmerDochod"},
    {.Kind = Amount, .Text = kZaliczkaPlatnika, .Key = "EmerZaliczka"},

    {.Kind = Block, .Key = "LDzialalnoscGospodarcza"},
    {.Kind = Amount, .Text = kPrzychod, .Key = "DGPrzychod"},
    {.Kind = Amount, .Text = kKoszty, .Key = "DGKoszty"},
    {.Kind = Amount, .Text = kDochod, .Key = "DGDochod"},
    {.Kind = Amount, .Text = kStrata, .Key = "DGStrata"},
    {.Kind = Amount, .Text = "Należna zaliczka", .Key = "DGZaliczkaNalezna"},

    {.Kind = Block, .Key = "LDSPR"},
    {.Kind = Amount, .Text = kPrzychod, .Key = "DSPRPrzychod"},
    {.Kind = Amount, .Text = kKoszty, .Key = "DSPRKoszty"},
    {.Kind = Amount, .Text = kDochod, .Key = "DSPRDochod"},
    {.Kind = Amount, .Text = kStrata, .Key = "DSPRStrata"},
    {.Kind = Amount, .Text = "Należna zaliczka", .Key = "DSPRZaliczka"},

    {.Kind = Block, .Key = "LDzialalnoscOsobista"},
    {.Kind = Amount, .Text = kPrzychod, .Key = "DOPrzychod"},
    {.Kind = Amount, .Text = kKoszty, .Key = "DOKoszty"},
    {.Kind = Amount, .Text = kDochod, .Key = "DODochod"},
    {.Kind = Amount, .Text = kStrata, .Key = "DOStrata"},
    {.Kind = Amount, .Text = kZaliczkaPlatnika, .Key = "DOZaliczka"},
    {.Kind = Amount,
     .Text = "w tym przychód z umów zlecenia, o których mowa w",
     .Key = "DOPrzychDzialOsobUmZlecArt13Pkt8",
     .Link = "Label164",
     .LinkText = "art. 13 pkt 8 ustawy"},
    {.Kind = Amount,
     .Text = "w tym koszty uzyskania tego przychodu",
     .Key = "DOKosztyDzialOsobUmZlecArt13Pkt8"},

    {.Kind = Block, .Key = "LNajem"},
    {.Kind = Amount, .Text = kPrzychod, .Key = "NajemPrzychod"},
    {.Kind = Amount, .Text = kKoszty, .Key = "NajemKoszty"},
    {.Kind = Amount, .Text = kDochod, .Key = "NajemDochod"},
    {.Kind = Amount, .Text = kStrata, .Key = "NajemStrata"},
    {.Kind = Amount, .Text = kZaliczkaPlatnika, .Key = "NajemZaliczka"},

    {.Kind = Block, .Key = "LPrawaAutorskie"},
    {.Kind = Line,
     .Text = "Prawa autorskie i inne prawa, o których mowa w",
     .Link = "LInfo4",
     .LinkText = "art. 18 ustawy"},
    {.Kind = Amount, .Text = kPrzychod, .Key = "PrawaAutorskiePrzychod"},
    {.Kind = Amount, .Text = kKoszty, .Key = "PrawaAutorskieKoszty"},
    {.Kind = Amount, .Text = kDochod, .Key = "PrawaAutorskieDochod"},
    {.Kind = Amount, .Text = kStrata, .Key = "PrawaAutorskieStrata"},
    {.Kind = Amount, .Text = kZaliczkaPlatnika, .Key = "PrawaAutorskieZaliczka"},
    {.Kind = Amount,
     .Text = "w tym przychód, o którym mowa w",
     .Key = "PrawaAutorskiePrzychod50Proc",
     .Link = "LInfo5",
     .LinkText = "art. 22 ust. 9 pkt 1-3 ustawy"},
    {.Kind = Amount,
     .Text = "w tym koszty uzyskania tego przychodu (50%)",
     .Key = "PrawaAutorskieKoszty50Proc"},

    {.Kind = Block, .Key = "LInneZrodla"},
    {.Kind = Amount, .Text = kPrzychod, .Key = "InneZrodlaPrzychod"},
    {.Kind = Amount, .Text = kKoszty, .Key = "InneZrodlaKoszty"},
    {.Kind = Amount, .Text = kDochod, .Key = "InneZrodlaDochod"},
    {.Kind = Amount, .Text = kStrata, .Key = "InneZrodlaStrata"},
    {.Kind = Amount, .Text = kZaliczkaPlatnika, .Key = "InneZrodlaZaliczka"},
    {.Kind = Amount,
     .Text = "w tym przychód z praktyk absolwenckich i staży uczniowskich",
     .Key = "InneZrodlaPrzychodAbsStazUczn"},

    {.Kind = Block, .Key = "LZaliczkiArt44ust1"},
    {.Kind = Part, .Key = "LayoutNapis"},
    {.Kind = Line,
     .Text = "Należne zaliczki, o których mowa w",
     .Link = "LInfo8",
     .LinkText = "art. 44 ust. 1 ustawy",
     .More = "Label174"},
    {.Kind = Part, .Key = "Layout1"},
    {.Kind = Months, .Key = "ZaliczkiArt44ust1", .Key2 = "ZaliczkiArt44ust1Razem", .Quarters = true},
    {.Kind = Part, .Key = "Layout2"},
    {.Kind = Line, .Text = "Należny podatek, o którym mowa w", .Link = "LInfo10", .LinkText = kArt30g},
    {.Kind = Months, .Key = "NaleznPodatekArt30g", .Key2 = "NaleznPodatekArt30gRazem", .Quarters = true},
    {.Kind = Line, .Text = "Razem należny podatek, o którym mowa w", .Link = "LInfo14", .LinkText = kArt30g},
    {.Kind = Part, .Key = "Layout10"},
    {.Kind = Question, .Key = "FHTMLLabel2"},
    {.Kind = Checks,
     .Text = "Tak",
     .Key = "ZaplaconPodatekArt30gCzyRowneTak",
     .Key2 = "ZaplaconPodatekArt30gCzyRowneNie",
     .Text2 = "Nie"},
    {.Kind = Part, .Key = "Layout3"},
    {.Kind = Line, .Text = "Zapłacony podatek, o którym mowa w", .Link = "LInfo11", .LinkText = kArt30g},
    {.Kind = Months,
     .Key = "ZaplaconPodatekArt30gM",
     .Key2 = "ZaplaconPodatekArt30gMRazem",
     .Quarters = true},
    {.Kind = Line,
     .Text = "Razem zapłacony podatek, o którym mowa w",
     .Link = "LInfo15",
     .LinkText = kArt30g},
    {.Kind = Part, .Key = "Layout11"},
    {.Kind = Question, .Key = "FHTMLLabel3"},
    {.Kind = Checks,
     .Text = "Tak",
     .Key = "ZaplaconZalArt44Ust1CzyRowneTak",
     .Key2 = "ZaplaconZalArt44Ust1CzyRowneNie",
     .Text2 = "Nie"},
    {.Kind = Part, .Key = "Layout4"},
    {.Kind = Line,
     .Text = "Zapłacone zaliczki oraz podatek, o którym mowa w",
     .Link = "LInfo12",
     .LinkText = kArt30g},
    {.Kind = Months, .Key = "ZaplaconZalArt44Ust1M", .Key2 = "ZaplaconZalArt44Ust1MRazem", .Quarters = true},

    {.Kind = Block, .Key = "LSumaZaliczek"},
    {.Kind = Question,
     .Text = "Czy program ma obliczyć poniższą kwotę jako sumę należnych zaliczek za rok podatkowy (w tym "
             "zaliczek pobranych przez płatników lub przekazanych płatnikowi będącemu spółką "
             "nieruchomościową) i zapłaconego podatku, o którym mowa w <a href=dwda>art. 30g ustawy</a>?",
     .Key = "Label175"},
    {.Kind = Checks,
     .Text = "Tak",
     .Key = "ZaliczkiWplacone_DodatkDzialan_Tak",
     .More = "Label173",
     .Key2 = "ZaliczkiWplacone_DodatkDzialan_Nie",
     .Text2 = "Nie"},
    {.Kind = Total,
     .Text = "Suma wpłaconych zaliczek",
     .Key = "SumaWplaconychZaliczekPodatnik",
     .Key2 = "Label172",
     .Text2 = "podatnika"},
    {.Kind = Note, .Text = "Kwota obejmuje zaliczki %kogo% wpłacone w roku podatkowym.", .Key = "Label113"},

    {.Kind = Block, .Key = "LPodatekArt44ust1b"},
    {.Kind = Line,
     .Text = "Zryczałtowany podatek dochodowy, o którym mowa w",
     .Link = "LInfo6",
     .LinkText = "art. 44 ust. 1b ustawy"},
    {.Kind = Months, .Key = "PodatekArt44ust1b"},

    {.Kind = Block, .Key = "LOdsetkiArt22eUst1"},
    {.Kind = Line,
     .Text = "Odsetki naliczone zgodnie z",
     .Link = "LInfo7",
     .LinkText = "art. 22e ust. 1 pkt 4 i ust. 2 ustawy"},
    {.Kind = Months, .Key = "OdsetkiArt22eUst1"},

    {.Kind = Block, .Key = "LZaliczkiArt44ust1a"},
    {.Kind = Line,
     .Text = "Należne zaliczki wpłacane samodzielnie, o których mowa w",
     .Link = "LInfo9",
     .LinkText = "art. 44 ust. 1a, 1c i 7 ustawy"},
    {.Kind = Months, .Key = "ZaliczkiArt44ust1a"},
};

} // namespace rows

} // namespace asystent_zaliczki_skala_frame_cpp

namespace uAsystentZaliczkiSkalaFrame {

using namespace uAsystentTopicFamily;
using namespace asystent_zaliczki_skala_frame_cpp;
using uAsystentControls::TAsystentExpander;
using uAsystentControls::TCheckBox;
using uAsystentControls::TEdit;

// ---------------------------------------------------------------- rows

TAsystentField* TZaliczkiZrodloBase::Wrap(IAsyField* Field) {
    // Wraps an engine field in a UI field created with the item as its owner. A null engine field
    // gives a null pointer, which the rows store as it is, so users of a row's fields must expect
    // null.
    return Field ? NewAsystentObject<TAsystentField>(AsystentZaliczkiSkalaItem, Field) : nullptr;
}

// Fills the four amounts common to the source rows. The derived rows call this first and then add
// their own fields from a more specific interface of the same node.
void TZaliczkiZrodloBase::CreateFields(IZaliczkiZrodloBase* Node) {
    // Cleared before the null check, so that a repeated call without a node does not leave
    // pointers to the fields of an earlier call.
    Przychod = Koszty = Dochod = Strata = nullptr;
    if (!Node) return;
    Przychod = Wrap(Node->GetPrzychod());
    Koszty = Wrap(Node->GetKoszty());
    Dochod = Wrap(Node->GetDochod());
    Strata = Wrap(Node->GetStrata());
}

// The advance exists only on the more specific interface, so the node is cast for it after the
// common amounts are set.
void TZaliczkiZrodlo::CreateFields(IZaliczkiZrodloBase* Node) {
    TZaliczkiZrodloBase::CreateFields(Node);
    // The cast of a null node gives null as well, so one test covers both a row without a node and
    // a node of another kind.
    auto* n = dynamic_cast<IZaliczkiZrodlo*>(Node);
    Zaliczka = n ? Wrap(n->GetZaliczka()) : nullptr;
}

void TZaliczkiZrodloArt22Ust9::CreateFields(IZaliczkiZrodloBase* Node) {
    TZaliczkiZrodlo::CreateFields(Node);
    auto* n = dynamic_cast<IZaliczkiZrodloArt22Ust9*>(Node);
    Przychod50Proc = n ? Wrap(n->GetPrzychod50Proc()) : nullptr;
    Koszty50Proc = n ? Wrap(n->GetKoszty50Proc()) : nullptr;
}

// Adds the revenue and costs of the contracts under art. 13 pkt 8, which the form shows as a part
// of the section's own revenue and costs.
void TZaliczkiDzialOsob::CreateFields(IZaliczkiZrodloBase* Node) {
    TZaliczkiZrodlo::CreateFields(Node);
    auto* n = dynamic_cast<IZaliczkiDzialOsob*>(Node);
    PrzychDzialOsobUmZlecArt13Pkt8 = n ? Wrap(n->GetPrzychDzialOsobUmZlecArt13Pkt8()) : nullptr;
    KosztyDzialOsobUmZlecArt13Pkt8 = n ? Wrap(n->GetKosztyDzialOsobUmZlecArt13Pkt8()) : nullptr;
}

// Adds the revenue from graduate practices and pupils' traineeships, shown as a part of the
// section's revenue.
void TZaliczkiInneZrodla::CreateFields(IZaliczkiZrodloBase* Node) {
    TZaliczkiZrodlo::CreateFields(Node);
    auto* n = dynamic_cast<IZaliczkiInneZrodla*>(Node);
    PrzychodAbsStazUczn = n ? Wrap(n->GetPrzychodAbsStazUczn()) : nullptr;
}

// This row builds on the base without the common advance, because its advance comes from another
// getter, GetZaliczkaNalezna. It is therefore no TZaliczkiZrodlo, and UpdateFrame binds its edits
// one by one.
void TZaliczkiDzialGosp::CreateFields(IZaliczkiZrodloBase* Node) {
    TZaliczkiZrodloBase::CreateFields(Node);
    // DochodDG set below is the field bound to the edit DGDochod; the Dochod filled by the base
    // call is not bound for this row.
    auto* n = dynamic_cast<IZaliczkiDzialGosp*>(Node);
    // The frame shows the engine's income once more in this row, not its own income answer.
    DochodDG = n ? Wrap(n->GetDochod()) : nullptr;
    ZaliczkaNalezna = n ? Wrap(n->GetZaliczkaNalezna()) : nullptr;
}

// ---------------------------------------------------------------- item and collection

TAsystentZaliczkiSkalaItem::TAsystentZaliczkiSkalaItem(TAsystentBaseClass* AOwner,
                                                       IZaliczkiSkala* ZaliczkiSkala)
    : TAsystentNodeItem(AOwner, ZaliczkiSkala),
      StosunekPracy(std::make_unique<TZaliczkiZrodloArt22Ust9>(this)),
      EmeryturaKraj(std::make_unique<TZaliczkiZrodlo>(this)),
      DzialGosp(std::make_unique<TZaliczkiDzialGosp>(this)), DSPR(std::make_unique<TZaliczkiZrodlo>(this)),
      DzialOsob(std::make_unique<TZaliczkiDzialOsob>(this)), Najem(std::make_unique<TZaliczkiZrodlo>(this)),
      PrawaAutor(std::make_unique<TZaliczkiZrodloArt22Ust9>(this)),
      InneZrodla(std::make_unique<TZaliczkiInneZrodla>(this)) {}

TAsystentZaliczkiSkalaItem::~TAsystentZaliczkiSkalaItem() = default;

// Wraps the fields of the engine node in UI fields, in three groups: the exempt revenue, the
// source rows and the monthly grids with their sums and answers. Without a node each of these
// pointers becomes null, and the frame then binds its controls to null fields.
void TAsystentZaliczkiSkalaItem::CreateFields() {
    TAsystentNodeItem::CreateFields();
    IZaliczkiSkala* z = FTopic.Get();
    // The sub-node is held by a smart pointer across the three getters below, and a null one
    // leaves the three exempt amounts null.
    TIntfPtr<IZaliczkiPrzychodyZwolnioneOdPodatku> pzod = z ? z->GetPrzychodyZwolnioneOdPodatku() : nullptr;
    PrzychStosPracDotArt21Ust1Pkt148 = pzod ? AddField(pzod->GetPrzychStosPracDotArt21Ust1Pkt148()) : nullptr;
    PrzychUmZlecArt13Pkt8DotArt21Ust1Pkt148 =
        pzod ? AddField(pzod->GetPrzychUmZlecArt13Pkt8DotArt21Ust1Pkt148()) : nullptr;
    PrzychPrakAbsStazUcznDotArt21Ust1Pkt148 =
        pzod ? AddField(pzod->GetPrzychPrakAbsStazUcznDotArt21Ust1Pkt148()) : nullptr;
    // The temporary smart pointer lives until the end of the statement, so the raw pointer is
    // valid throughout the row's CreateFields. The rows must not keep it; they store just the
    // wrapped fields.
    StosunekPracy->CreateFields(z ? z->GetStosunekPracy().Get() : nullptr);
    EmeryturaKraj->CreateFields(z ? z->GetEmeryturaKraj().Get() : nullptr);
    DzialGosp->CreateFields(z ? z->GetDzialGosp().Get() : nullptr);
    DSPR->CreateFields(z ? z->GetDSPR().Get() : nullptr);
    DzialOsob->CreateFields(z ? z->GetDzialOsob().Get() : nullptr);
    Najem->CreateFields(z ? z->GetNajem().Get() : nullptr);
    PrawaAutor->CreateFields(z ? z->GetPrawaAutor().Get() : nullptr);
    InneZrodla->CreateFields(z ? z->GetInneZrodla().Get() : nullptr);
    // Fills one grid through a pointer to the engine's getter for a month. Index equals month,
    // from 1 to 12, so the array needs thirteen places and place 0 stays null.
    const auto months = [&](TMiesiaceFields& Fields, auto Get) {
        // Emptied first, so that without a node the grid holds null instead of fields from an
        // earlier call.
        Fields.fill(nullptr);
        if (z)
            for (int m = 1; m <= 12; ++m)
                Fields[size_t(m)] = AddField((z->*Get)(TMiesiac(m)));
    };
    // The counterpart for a single field: the getter's field is added to the item, or null is
    // returned when there is no node.
    const auto one = [&](auto Get) { return z ? AddField((z->*Get)()) : nullptr; };
    months(ZaliczkiArt44ust1, &IZaliczkiSkala::GetZaliczkiArt44ust1);
    ZaliczkiArt44ust1Razem = one(&IZaliczkiSkala::GetZaliczkiArt44ust1Razem);
    months(NaleznPodatekArt30gM, &IZaliczkiSkala::GetNaleznPodatekArt30gM);
    NaleznPodatekArt30gMRazem = one(&IZaliczkiSkala::GetNaleznPodatekArt30gMRazem);
    ZaplaconPodatekArt30gCzyRowneTak = one(&IZaliczkiSkala::GetZaplaconPodatekArt30gCzyRowneTak);
    ZaplaconPodatekArt30gCzyRowneNie = one(&IZaliczkiSkala::GetZaplaconPodatekArt30gCzyRowneNie);
    months(ZaplaconPodatekArt30gM, &IZaliczkiSkala::GetZaplaconPodatekArt30gM);
    ZaplaconPodatekArt30gMRazem = one(&IZaliczkiSkala::GetZaplaconPodatekArt30gMRazem);
    ZaplaconZalArt44Ust1CzyRowneTak = one(&IZaliczkiSkala::GetZaplaconZalArt44Ust1CzyRowneTak);
    ZaplaconZalArt44Ust1CzyRowneNie = one(&IZaliczkiSkala::GetZaplaconZalArt44Ust1CzyRowneNie);
    months(ZaplaconZalArt44Ust1M, &IZaliczkiSkala::GetZaplaconZalArt44Ust1M);
    ZaplaconZalArt44Ust1MRazem = one(&IZaliczkiSkala::GetZaplaconZalArt44Ust1MRazem);
    ZaliczkiWplacone_DodatkDzialan_Tak = one(&IZaliczkiSkala::GetZaliczkiWplacone_DodatkDzialan_Tak);
    ZaliczkiWplacone_DodatkDzialan_Nie = one(&IZaliczkiSkala::GetZaliczkiWplacone_DodatkDzialan_Nie);
    // The whole sum is wrapped next to the person's own sum below; the form's edit
    // SumaWplaconychZaliczekPodatnik is bound to the latter.
    ZaliczkiWplacone = one(&IZaliczkiSkala::GetZaliczkiWplacone);
    ZaliczkiWplaconePodatnik = one(&IZaliczkiSkala::GetZaliczkiWplaconePodatnik);
    months(PodatekArt44ust1b, &IZaliczkiSkala::GetPodatekArt44ust1b);
    months(OdsetkiArt22eUst1, &IZaliczkiSkala::GetOdsetkiArt22eUst1);
    months(ZaliczkiArt44ust1a, &IZaliczkiSkala::GetZaliczkiArt44ust1a);
}

TAsystentFrameClass TAsystentZaliczkiSkalaItem::GetFrameClass() {
    return MakeTopicFrame<TAsystentZaliczkiSkalaFrame>();
}

// In the modal view the item carries a short title; elsewhere it keeps the caption of the base
// class.
QString TAsystentZaliczkiSkalaItem::Caption() {
    return ShowModalForm ? QStringLiteral("Zaliczki") : TAsystentNodeItem::Caption();
}

// Leaves the search for the person's item and the window to the shared ShowModalItem, and supplies
// the two parts that depend on the topic: how to recognise the collection and how to make the item
// to be shown.
void TAsystentZaliczkiSkalaItem::ShowModal(TAsystentItem* AsystentItem, TKogoDane Kogo,
                                           const TZaliczkiSkalaShowModalTypes& Types) {
    uAsystentZaliczkiArt44ust1bFrame::ShowModalItem(
        AsystentItem, Kogo,
        [](TAsystentCollection* c) { return dynamic_cast<TAsystentZaliczkiSkalaCollection*>(c) != nullptr; },
        [&Types](TAsystentItem* Owner, TAsystentItem* Own) -> TAsystentItem* {
            // Without an item of this class or without its engine node there is nothing to show,
            // and null is returned.
            auto* own = dynamic_cast<TAsystentZaliczkiSkalaItem*>(Own);
            if (!own || !own->Topic()) return nullptr;
            // The window gets an item of its own over the same engine node. Both items thus work
            // on the same data, while the choice of sections stays with the temporary one.
            auto* temporary = NewAsystentObject<TAsystentZaliczkiSkalaItem>(Owner, own->Topic());
            // Must be set before the item is handed back, as the frame reads the set on its first
            // modal update and does not look at it again.
            temporary->FZaliczkiShowModalTypes = Types;
            return temporary;
        });
}

// Returns a reference, which stays valid because the object is a local static, built at the first
// call and shared by later ones. The taxpayer's caption comes before the spouse's.
const uAsystentOdliczenieTopic::TOdliczenieTopicInfo& TAsystentZaliczkiSkalaCollection::Info() const {
    static const uAsystentOdliczenieTopic::TOdliczenieTopicInfo info{
        QStringLiteral("Zaliczki - skala podatnika"),
        QStringLiteral("Zaliczki - skala małżonka"),
        QStringLiteral("616BD91B6A59432A8ED11E9B08F7CF5E"),
        QStringLiteral("F5B044F0CABE455AAC1296484B00BE92"),
        zaliczki_skala,
        QStringLiteral("\"Zaliczki skala\"")};
    return info;
}

// ---------------------------------------------------------------- frame

TAsystentZaliczkiSkalaFrame::TAsystentZaliczkiSkalaFrame(QWidget* AOwner) : TAsystentTopicFrame(AOwner) {
    // Makes the controls only. Expanders, links, texts and the timer follow in AfterConstruction,
    // which relies on the contents and labels made here.
    BuildForm();
}

TAsystentZaliczkiSkalaFrame::~TAsystentZaliczkiSkalaFrame() = default;

// Turns the kRows table into widgets. Each section gets a content widget of its own, and the
// labels that later need texts or handlers are kept in members.
void TAsystentZaliczkiSkalaFrame::BuildForm() {
    QWidget* area = ClientArea();
    auto* main = new QVBoxLayout(area);
    main->setContentsMargins(0, 0, 0, 0);
    main->setSpacing(0);
    // A section's content: it goes into its expander in AfterConstruction.
    const auto section = [this, area](const char* Name) {
        auto* w = new QWidget(area);
        w->setObjectName(QLatin1String(Name));
        // Hidden until it has its expander; otherwise the bare contents could appear in the client
        // area, outside of any section.
        w->hide();
        auto* l = new QVBoxLayout(w);
        l->setContentsMargins(8, 4, 8, 6);
        l->setSpacing(4);
        // The name is the Key of the table's Block row. AfterConstruction looks the widget up by
        // the same name with at(), which throws on an unknown key, so a Block must be renamed in
        // both places.
        FLayouts[QLatin1String(Name)] = w;
        return w;
    };
    // Spacing and alignment for this form alone; the row builder itself is shared.
    uAsystentFormRows::TRowLook look;
    look.LineSpacing = 4;
    look.CheckSpacing = 12;
    look.LinkAlign = Qt::AlignBottom;
    look.OneLineBeforeLink = true;
    look.CaptionSpacing = 4;
    look.StretchAfterLink = true;
    look.EditAlign = Qt::AlignTop;
    // The builder asks section for a content widget and MonthEditName for the names of the month
    // edits. Passing that function here is what lets MonthEdit find the edits later.
    uAsystentFormRows::TFormRowBuilder(section, look, MonthEditName).Build(rows::kRows);
    // Finds one of the table's labels by name. AfterConstruction and UpdateFrame use the results
    // without a null check, so these keys must stay in kRows.
    const auto own = [area](const char* Name) {
        return ChildOf<uComponents::TLabel>(area, QLatin1String(Name));
    };
    FHTMLLabel2 = own("FHTMLLabel2");
    FHTMLLabel3 = own("FHTMLLabel3");
    FLabel175 = own("Label175");
    FLabel113 = own("Label113");
    // Unlike the four labels above, this one is looked up as a plain QLabel. It stands beside the
    // sum and receives the word for the person in UpdateFrame.
    FLabel172 = area->findChild<QLabel*>(QStringLiteral("Label172"));
}

// Wraps the shared function of the same name and adds the height update, since opening or closing
// a section changes the space it needs. The handler belongs to the expander it captures.
TAsystentExpander* TAsystentZaliczkiSkalaFrame::CreateSectionExpander(const QString& Text, QWidget* Layout) {
    TAsystentExpander* e = uAsystentZaliczkiArt44ust1bFrame::CreateSectionExpander(this, Text, Layout);
    e->OnExpand = [this, e](QObject*) { UpdateFrameHeight(e); };
    return e;
}

// Callers pass the expander that has just changed, or null after a change that is not tied to one
// section.
void TAsystentZaliczkiSkalaFrame::UpdateFrameHeight(TAsystentExpander* Expander) {
    // Every section's content, the sum's as well, takes the height its layout needs at its width.
    uAsystentZaliczkiArt44ust1bFrame::UpdateFrameHeight(this, Expander);
}

// The flag records that at least one section was shown in the modal view. UpdateFrame reads it at
// the end to decide about the section with the sum.
void TAsystentZaliczkiSkalaFrame::ShowModalSection(TAsystentExpander* Expander) {
    FShowModalActive = true;
    uAsystentZaliczkiArt44ust1bFrame::ShowModalSection(Expander);
}

// Collects a burst of resizes into one height update: each call starts the short wait anew, so the
// update runs once the labels have come to rest. Before AfterConstruction has made the timer, the
// call does nothing.
void TAsystentZaliczkiSkalaFrame::RestartHeightTimer() {
    if (!FUpdateHeightTimer) return;
    FUpdateHeightTimer->stop();
    FUpdateHeightTimer->start();
}

void TAsystentZaliczkiSkalaFrame::HeightTimerTimer() {
    FUpdateHeightTimer->stop();
    // Null, because the resize of a label does not say which section is concerned.
    UpdateFrameHeight(nullptr);
}

// Opens the help in its legal basis mode with the key of art. 30g. It is the target of the links
// inside the question texts, whatever their href says.
void TAsystentZaliczkiSkalaFrame::ShowArt30gLegalBasis() {
    uAsystentControls::THelpController help(this, uAsystentControls::htPodstawaPrawna);
    help.Caption = QStringLiteral("Podstawa prawna");
    help.Analytic = kArt30gKey;
    help.Event(this);
}

// Lists the sections in the order of the Block rows in kRows, which is also the order in which
// AfterConstruction creates them. A new section has to be added in all three places. The pointers
// are set in AfterConstruction, so the list is of use only after it.
std::vector<TAsystentExpander*> TAsystentZaliczkiSkalaFrame::Sections() const {
    return {FPrzychodyZwolnioneOdPodatkuExpander,
            FStosunekPracyExpander,
            FEmeryturaExpander,
            FDzialGospExpander,
            FDSPRExpander,
            FDzialOsobExpander,
            FNajemExpander,
            FPrawaAutorExpander,
            FInneZrodlaExpander,
            FZaliczkiArt44ust1Expander,
            FSumaWplaconychZaliczek,
            FPodatekArt44ust1bExpander,
            FOdsetkiArt22eUst1Expander,
            FZaliczkiArt44ust1aExpander};
}

// Finishes the form in a fixed order: the timer, the expanders, the links and texts, the base
// class step and finally the heights. The timer comes first so that it is ready when the label
// handlers set below call for it.
void TAsystentZaliczkiSkalaFrame::AfterConstruction() {
    // Both flags ask the next UpdateFrame to decide on the sections, one for the first run in
    // general and one for the modal view.
    FFirstUpdate = FFirstUpdateModal = true;
    FShowModalActive = false;
    // The frame is the timer's parent, so Qt frees it together with the frame.
    FUpdateHeightTimer = new uTimerInternal::TTimer(this);
    FUpdateHeightTimer->setInterval(1);
    // One start gives one height update, however many resizes led to it.
    FUpdateHeightTimer->setSingleShot(true);
    connect(FUpdateHeightTimer, &QTimer::timeout, this, [this] { HeightTimerTimer(); });

    // Each name used below must be the Key of a Block row, as an unknown one throws here.
    const auto at = [this](const char* Name) { return FLayouts.at(QLatin1String(Name)); };
    FPrzychodyZwolnioneOdPodatkuExpander = CreateSectionExpander(
        QStringLiteral("Przychody zwolnione od podatku ..."), at("LPrzychodyZwolnioneOdPodatku"));
    FStosunekPracyExpander =
        CreateSectionExpander(QStringLiteral("Stosunek służbowy, stosunek pracy ..."), at("LStosunekPracy"));
    FEmeryturaExpander = CreateSectionExpander(
        QStringLiteral("Emerytury - renty oraz inne krajowe świadczenia ..."), at("LEmerytura"));
    FDzialGospExpander = CreateSectionExpander(QStringLiteral("Pozarolnicza działalność gospodarcza"),
                                               at("LDzialalnoscGospodarcza"));
    FDSPRExpander = CreateSectionExpander(QStringLiteral("Działy specjalne produkcji rolnej"), at("LDSPR"));
    FDzialOsobExpander =
        CreateSectionExpander(QStringLiteral("Działalność wykonywana osobiście"), at("LDzialalnoscOsobista"));
    FNajemExpander = CreateSectionExpander(QStringLiteral("Najem lub dzierżawa"), at("LNajem"));
    FPrawaAutorExpander =
        CreateSectionExpander(QStringLiteral("Prawa autorskie i inne prawa ..."), at("LPrawaAutorskie"));
    FInneZrodlaExpander = CreateSectionExpander(
        QStringLiteral("Inne źródła (w tym emerytury - renty z zagranicy)"), at("LInneZrodla"));
    FZaliczkiArt44ust1Expander =
        CreateSectionExpander(QStringLiteral("Zaliczki z działalności gospodarczej i najmu oraz podatek ..."),
                              at("LZaliczkiArt44ust1"));
    FSumaWplaconychZaliczek = CreateSectionExpander(
        QStringLiteral("Suma wpłaconych zaliczek, zaliczek pobranych przez płatników ... oraz wpłaconego "
                       "podatku ..."),
        at("LSumaZaliczek"));
    FPodatekArt44ust1bExpander = CreateSectionExpander(
        QStringLiteral("Zryczałtowany podatek dochodowy, o którym mowa w ..."), at("LPodatekArt44ust1b"));
    FOdsetkiArt22eUst1Expander =
        CreateSectionExpander(QStringLiteral("Odsetki naliczone zgodnie z ..."), at("LOdsetkiArt22eUst1"));
    FZaliczkiArt44ust1aExpander = CreateSectionExpander(
        QStringLiteral(
            "Należne zaliczki wpłacane samodzielnie z innych źródeł niż działalność gospodarcza i najem"),
        at("LZaliczkiArt44ust1a"));

    // The two answers of the sum section take the width of their texts.
    for (const char* name : {"ZaliczkiWplacone_DodatkDzialan_Tak", "ZaliczkiWplacone_DodatkDzialan_Nie"})
        if (TCheckBox* c = CheckBox(QLatin1String(name))) c->SetAutoSize(true);
    // Links a label to its legal basis. The label names are the Link values of the rows in kRows,
    // and the key selects the provision that the link text names.
    const auto podstawa = [this](const char* Label, const char* Key) {
        AddPodstawaPrawna(OwnLabel(QLatin1String(Label)), QLatin1String(Key));
    };
    podstawa("LInfo1", "{3FC2C828-0929-48D7-B5F3-1563CBF02A78}");
    podstawa("LInfo4", "{644A226F-DACB-40eb-9ED3-B76EA83EF239}");
    podstawa("LInfo5", "{6711504D-8D2E-4F02-925F-8DC0B152F740}");
    podstawa("LInfo6", "{4907F8C8-B3F9-4882-BBC1-186EC9AE61AB}");
    podstawa("LInfo7", "{306E2402-E7D9-448E-8FB8-C8A173570CF2}");
    podstawa("LInfo8", "{E8AF7707-053B-44C9-A6A4-523A65025AAF}");
    podstawa("LInfo9", "{941D7315-E0C7-4561-89B4-EEDD48CD737C}");
    // Five labels point to the same provision, art. 30g, hence one key for the five.
    for (const char* l : {"LInfo10", "LInfo11", "LInfo12", "LInfo14", "LInfo15"})
        podstawa(l, "{8D933DE5-4206-43EE-9CDD-DD368ED876A4}");
    // Label164 and Label170 share a key because both name art. 13 pkt 8, one in the section of
    // activity performed personally and the other in that of exempt revenue.
    podstawa("Label164", "{202C17BC-7A0A-4DDA-BCF4-438C356346F8}");
    podstawa("Label170", "{202C17BC-7A0A-4DDA-BCF4-438C356346F8}");
    podstawa("Label168", "{9A90973F-FA2E-4CF3-BA9D-230886862A23}");
    // Label174 and Label173 come from the More values of the table rows. They are used here
    // without a null check, so removing either from the table would break this step.
    OwnLabel(QStringLiteral("Label174"))
        ->SetAdditionalInfoLink(QStringLiteral(
            "Pozycje dotyczące należnych zaliczek oraz zapłaconych zaliczek wypełniają również podatnicy, o "
            "których "
            "mowa w <a href=\"{4D9E818C-2405-46EA-8928-053CC4E11E61}\">art. 44 ust. 14 ustawy</a>."));
    OwnLabel(QStringLiteral("Label173"))
        ->SetAdditionalInfoLink(QStringLiteral(
            "Można wybrać \"tak\" tylko wtedy, gdy kwota zaliczek FAKTYCZNIE ZAPŁACONYCH i pobranych przez "
            "płatników lub przekazanych płatnikom (spółkom nieruchomościowym) jest równa kwocie zaliczek "
            "NALEŻNYCH."));

    // The question labels carry links to the legal basis; their resizes end in one height update.
    const auto html = [this](uComponents::TLabel* Label) {
        // HTML has to be on for the anchors in the texts to work as links.
        Label->SetHTMLEnabled(true);
        // With wrapping, the height of the text depends on the width, which is why a change of
        // size can call for new section heights.
        Label->SetWordWrap(true);
        // Both arguments are ignored: the links carry just a dummy href, and a click on any of
        // them opens art. 30g.
        Label->OnLinkClick = [this](THTMLLabel*, THTMLLink*) { ShowArt30gLegalBasis(); };
    };
    html(FLabel175);
    // The handler only restarts the timer and does not set heights itself, so a layout pass that
    // resizes several labels is followed by one update instead of one for each label.
    FLabel175->OnResize = [this](uComponents::TLabel*) { RestartHeightTimer(); };
    for (uComponents::TLabel* l : {FHTMLLabel2, FHTMLLabel3}) {
        html(l);
        l->SetFontSize(13);
    }
    // The table gives these two questions a key but no text, so their texts are set here, once
    // HTML and wrapping are on.
    FHTMLLabel2->SetText(QStringLiteral(
        "Czy w całym roku podatkowym kwoty miesięczne / kwartalne ZAPŁACONYCH podatków, o których mowa w <a "
        "href=dwda>art. 30g ustawy</a> równe były NALEŻNYM podatkom, o którym mowa w <a href=dwda>art. 30g "
        "ustawy</a>?"));
    FHTMLLabel3->SetText(QStringLiteral(
        "Czy w całym roku podatkowym kwoty miesięczne / kwartalne ZAPŁACONYCH zaliczek równe były NALEŻNYM "
        "zaliczkom?"));
    FLabel113->OnResize = [this](uComponents::TLabel*) { RestartHeightTimer(); };
    FLabel113->hide();
    TAsystentTopicFrame::AfterConstruction();
    // The section contents take the heights of the texts set above.
    UpdateFrameHeight(nullptr);
}

// Finds an edit of the form by its object name; the two functions below do the same for check
// boxes and labels. The bindings in UpdateFrame rest on these lookups.
uAsystentControls::TEdit* TAsystentZaliczkiSkalaFrame::Edit(const QString& Name) const {
    return FormControl<TEdit>(Name);
}
uAsystentControls::TCheckBox* TAsystentZaliczkiSkalaFrame::CheckBox(const QString& Name) const {
    return FormControl<TCheckBox>(Name);
}
uAsystentControls::TLabel* TAsystentZaliczkiSkalaFrame::OwnLabel(const QString& Name) const {
    return FormControl<uAsystentControls::TLabel>(Name);
}
// Finds a control whatever its class, which AnyFilled needs as it takes names without knowing the
// kind of control. The result is null when the name is not in the form.
QWidget* TAsystentZaliczkiSkalaFrame::Control(const QString& Name) const {
    return ClientArea()->findChild<QWidget*>(Name);
}
// A month outside 1 to 12 gives null, so no name is built for it.
uAsystentControls::TEdit* TAsystentZaliczkiSkalaFrame::MonthEdit(const QString& Grid, int Miesiac) const {
    return Miesiac >= 1 && Miesiac <= 12 ? Edit(MonthEditName(Grid, Miesiac)) : nullptr;
}

// Names the edits of one grid for AnyFilled. With Razem the sum is added: NaleznPodatekArt30g
// gives NaleznPodatekArt30g01 to NaleznPodatekArt30g12 and NaleznPodatekArt30gRazem, thirteen
// names in all.
QStringList TAsystentZaliczkiSkalaFrame::MonthNames(const QString& Grid, bool Razem) const {
    QStringList names;
    for (int m = 1; m <= 12; ++m)
        names << MonthEditName(Grid, m);
    // The sum's name must equal Key2 of the grid's row in kRows. Grids without a sum there are
    // asked for with Razem false.
    if (Razem) names << Grid + QStringLiteral("Razem");
    return names;
}

// Tells whether at least one of the named controls holds something. A name without a control is
// skipped, so a mistyped name raises no error and simply does not count.
bool TAsystentZaliczkiSkalaFrame::AnyFilled(const QStringList& Names) const {
    std::vector<QWidget*> controls;
    for (const QString& n : Names)
        if (QWidget* c = Control(n)) controls.push_back(c);
    return uAsystentControls::AnyControlFilled(controls);
}

// Notes which other topics the engine holds for this person. UpdateFrame opens sections by these
// flags, since a source entered elsewhere makes its advances relevant even while the amounts here
// are empty.
void TAsystentZaliczkiSkalaFrame::CheckSourceModules() {
    // Reset first, so that the early return without an engine leaves every flag false and nothing
    // remains from an earlier run.
    FStosunekPracyExists = FEmeryturaExists = FEmeryturaZaliczkiExists = FDzialGospExists =
        FDSPRKsiegiExists = FDzialOsobExists = FNajemExists = FPrawaAutorExists = FInneZrodlaExists =
            FOdplatneZbycie = false;
    // Each step of the chain can be null, for a frame without an item or an item without its
    // assistant.
    IAsystent* root =
        AsystentItem() && AsystentItem()->Asystent() ? AsystentItem()->Asystent()->AsystentIntf() : nullptr;
    if (!root) return;
    // Nodes of the other spouse are filtered out by this value in each search below.
    const TKogoDane kogo = ItemKogo();
    FStosunekPracyExists = HasNodeOf<IStosunekPracy>(root->GetStosunekPracy(), kogo);
    FEmeryturaExists = HasNodeOf<IEmerytura>(root->GetEmerytura(), kogo);
    // A business activity on general rules counts only when the scale is its form of taxation; the
    // node alone is not enough.
    FDzialGospExists = HasNodeOf<IDzialGospZasadyOgolne>(root->GetDGZasadyOgolne(), kogo,
                                                         [](const TIntfPtr<IDzialGospZasadyOgolne>& n) {
                                                             IAsyBooleanPtr skala = n->GetFormaOpodatSkala();
                                                             // A null answer field is taken as not chosen.
                                                             return skala && skala->GetValue();
                                                         });
    FDSPRKsiegiExists =
        HasNodeOf<IDzialySpecjalneProdukcjiRolnej>(root->GetDzialySpecjalneProdukcjiRolnej(), kogo);
    FDzialOsobExists = HasNodeOf<IDzialalnoscOsobista>(root->GetDzialalnoscOsobista(), kogo);
    FNajemExists = HasNodeOf<INajem>(root->GetNajemSkala(), kogo);
    FPrawaAutorExists = HasNodeOf<IPrawaAutorskie>(root->GetPrawaAutorskie(), kogo);
    FInneZrodlaExists = HasNodeOf<IInneZrodla>(root->GetInneZrodla(), kogo);
    FOdplatneZbycie = HasNodeOf<IOdplatneZbycieRzeczyArt10>(root->GetOdplatneZbycieRzeczyArt10(), kogo);
    // Pensions that may carry advances of their own: any of the person's pensions but one plain domestic
    // pension (revenue only, neither gross-up amount). The other person's pensions do not count.
    if (TIntfPtr<IEmeryturaCol> col = root->GetEmerytura()) {
        // Counts the person's pensions, and separately notes whether a plain one is among them.
        int pensions = 0;
        int plain = 0;
        for (int i = 0; i < col->GetItemCount(); ++i) {
            TIntfPtr<IEmerytura> e = AsystentQuery<IEmerytura>(col->GetItem(i).Get());
            // Items without the pension interface and pensions of the other person are left out of
            // both counts.
            if (!e || e->GetKogo() != kogo) continue;
            ++pensions;
            TIntfPtr<IEmeryturaPolska> p = AsystentQuery<IEmeryturaPolska>(e.Get());
            // The test for zero limits the allowance to a single plain pension; a second one of
            // the same kind raises the count of pensions alone.
            if (plain == 0 && p && Filled(p->GetPrzychod()) && !Filled(p->GetNieubruttowiona()) &&
                !Filled(p->GetUbruttowiona()))
                plain = 1;
        }
        // One plain domestic pension gives 1 > 1, so false. Two plain ones give 2 > 1, and one
        // with a gross-up amount gives 1 > 0, both true. Without pensions it is 0 > 0, false.
        FEmeryturaZaliczkiExists = pensions > plain;
    }
}

// Asks whether the transfer set holds a tax scale return for the person. The section with the sum
// of paid advances is opened by this answer.
bool TAsystentZaliczkiSkalaFrame::PITSkalaExists() const {
    IAsystent* root =
        AsystentItem() && AsystentItem()->Asystent() ? AsystentItem()->Asystent()->AsystentIntf() : nullptr;
    // Without an engine the pointer is empty, and the check below answers for both cases.
    TIntfPtr<IDataTransferSet> set = root ? root->GetZestaw() : TIntfPtr<IDataTransferSet>();
    if (!set) return false;
    // Spouses filing jointly have one return, the taxpayer's.
    const TKogoDanePIT kogo = set->GetRodzajRozliczenia() != rrMalzonkowRazem && ItemKogo() == kdMal
                                  ? kogo_malzonka
                                  : kogo_podatnika;
    // Only the existence of the return matters. For the spouse's item it is the spouse's return
    // when the two settle separately, and the taxpayer's when they settle jointly.
    return bool(set->GetPITSkala(kogo, false, rp_Default));
}

// Binds the item's fields to the controls on every run, then decides once which sections are open
// or shown. The binding has to come before that decision, because the decision looks at what the
// controls hold.
void TAsystentZaliczkiSkalaFrame::UpdateFrame() {
    TAsystentTopicFrame::UpdateFrame();
    auto* item = dynamic_cast<TAsystentZaliczkiSkalaItem*>(AsystentItem());
    // Without an item of this class there are no fields to bind, and the first-run flags stay set
    // for a later call.
    if (!item) return;
    const QString osoba = ItemKogo() == kdMal ? QStringLiteral("małżonka") : QStringLiteral("podatnika");
    FLabel172->setText(osoba);
    // The table's text has the placeholder %kogo%, which becomes podatnika or małżonka. After the
    // replacement the text no longer contains it, so later runs leave the label alone.
    if (FLabel113->Text().contains(QStringLiteral("%kogo%")))
        FLabel113->SetText(FLabel113->Text().replace(QStringLiteral("%kogo%"), osoba));
    // The modal view does without the top bar.
    TopBar()->setVisible(!item->ShowModalForm);

    // Joins a control, looked up by its object name, with a field of the item. The names are the
    // Key and Key2 values of the table.
    const auto bind = [this](const char* Name, TAsystentField* Field) {
        Bind(Edit(QLatin1String(Name)), Field);
    };
    const auto bindCheck = [this](const char* Name, TAsystentField* Field) {
        Bind(CheckBox(QLatin1String(Name)), Field);
    };
    // Takes the grid's name from kRows and walks the months, index for month, so that place 0 of
    // the array is not touched.
    const auto bindMonths = [this](const QString& Grid, const TMiesiaceFields& Fields) {
        for (int m = 1; m <= 12; ++m)
            Bind(MonthEdit(Grid, m), Fields[size_t(m)]);
    };
    bind("PZODPrzychStosPracDotArt21Ust1Pkt148", item->PrzychStosPracDotArt21Ust1Pkt148);
    bind("PZODPrzychUmZlecArt13Pkt8DotArt21Ust1Pkt148", item->PrzychUmZlecArt13Pkt8DotArt21Ust1Pkt148);
    bind("PZODPrzychPrakAbsStazUcznDotArt21Ust1Pkt148", item->PrzychPrakAbsStazUcznDotArt21Ust1Pkt148);
    // Binds a source row whose edits share a prefix: DSPR gives DSPRPrzychod, DSPRKoszty,
    // DSPRDochod and DSPRStrata. The ending of the advance is passed in, as it is not the same in
    // every section.
    const auto bindRow = [&](const QString& Prefix, TZaliczkiZrodloBase* Row, const char* Zaliczka) {
        Bind(Edit(Prefix + "Przychod"), Row->Przychod);
        Bind(Edit(Prefix + "Koszty"), Row->Koszty);
        Bind(Edit(Prefix + "Dochod"), Row->Dochod);
        Bind(Edit(Prefix + "Strata"), Row->Strata);
        // Not every row class has the common advance, so the edit is bound only when the row is a
        // TZaliczkiZrodlo.
        if (auto* z = dynamic_cast<TZaliczkiZrodlo*>(Row))
            Bind(Edit(Prefix + QLatin1String(Zaliczka)), z->Zaliczka);
    };
    // In the employment section the advance's edit is named SPZaliczki, in the plural, unlike the
    // other rows bound this way.
    bindRow(QStringLiteral("SP"), item->StosunekPracy.get(), "Zaliczki");
    bind("SPPrzychod50Proc", item->StosunekPracy->Przychod50Proc);
    bind("SPKoszty50Proc", item->StosunekPracy->Koszty50Proc);
    // The pension section has no edits for costs or loss, so its three amounts are bound singly.
    bind("EmerPrzychod", item->EmeryturaKraj->Przychod);
    bind("EmerDochod", item->EmeryturaKraj->Dochod);
    bind("EmerZaliczka", item->EmeryturaKraj->Zaliczka);
    // Bound singly as well: the income comes from DochodDG instead of Dochod, and the advance from
    // ZaliczkaNalezna.
    bind("DGPrzychod", item->DzialGosp->Przychod);
    bind("DGKoszty", item->DzialGosp->Koszty);
    bind("DGDochod", item->DzialGosp->DochodDG);
    bind("DGStrata", item->DzialGosp->Strata);
    bind("DGZaliczkaNalezna", item->DzialGosp->ZaliczkaNalezna);
    bindRow(QStringLiteral("DSPR"), item->DSPR.get(), "Zaliczka");
    bindRow(QStringLiteral("DO"), item->DzialOsob.get(), "Zaliczka");
    bind("DOPrzychDzialOsobUmZlecArt13Pkt8", item->DzialOsob->PrzychDzialOsobUmZlecArt13Pkt8);
    bind("DOKosztyDzialOsobUmZlecArt13Pkt8", item->DzialOsob->KosztyDzialOsobUmZlecArt13Pkt8);
    bindRow(QStringLiteral("Najem"), item->Najem.get(), "Zaliczka");
    bindRow(QStringLiteral("PrawaAutorskie"), item->PrawaAutor.get(), "Zaliczka");
    bind("PrawaAutorskiePrzychod50Proc", item->PrawaAutor->Przychod50Proc);
    bind("PrawaAutorskieKoszty50Proc", item->PrawaAutor->Koszty50Proc);
    bindRow(QStringLiteral("InneZrodla"), item->InneZrodla.get(), "Zaliczka");
    bind("InneZrodlaPrzychodAbsStazUczn", item->InneZrodla->PrzychodAbsStazUczn);
    bindMonths(QStringLiteral("ZaliczkiArt44ust1"), item->ZaliczkiArt44ust1);
    bind("ZaliczkiArt44ust1Razem", item->ZaliczkiArt44ust1Razem);
    // The grid's name has no M at its end although the field array has one; the edits are named
    // after the grid.
    bindMonths(QStringLiteral("NaleznPodatekArt30g"), item->NaleznPodatekArt30gM);
    bind("NaleznPodatekArt30gRazem", item->NaleznPodatekArt30gMRazem);
    bindCheck("ZaplaconPodatekArt30gCzyRowneTak", item->ZaplaconPodatekArt30gCzyRowneTak);
    bindCheck("ZaplaconPodatekArt30gCzyRowneNie", item->ZaplaconPodatekArt30gCzyRowneNie);
    bindMonths(QStringLiteral("ZaplaconPodatekArt30gM"), item->ZaplaconPodatekArt30gM);
    bind("ZaplaconPodatekArt30gMRazem", item->ZaplaconPodatekArt30gMRazem);
    bindCheck("ZaplaconZalArt44Ust1CzyRowneTak", item->ZaplaconZalArt44Ust1CzyRowneTak);
    bindCheck("ZaplaconZalArt44Ust1CzyRowneNie", item->ZaplaconZalArt44Ust1CzyRowneNie);
    bindMonths(QStringLiteral("ZaplaconZalArt44Ust1M"), item->ZaplaconZalArt44Ust1M);
    bind("ZaplaconZalArt44Ust1MRazem", item->ZaplaconZalArt44Ust1MRazem);
    bindCheck("ZaliczkiWplacone_DodatkDzialan_Tak", item->ZaliczkiWplacone_DodatkDzialan_Tak);
    bindCheck("ZaliczkiWplacone_DodatkDzialan_Nie", item->ZaliczkiWplacone_DodatkDzialan_Nie);
    // The edit of the sum shows the person's own amount, in keeping with the word for the person
    // beside it.
    bind("SumaWplaconychZaliczekPodatnik", item->ZaliczkiWplaconePodatnik);
    bindMonths(QStringLiteral("PodatekArt44ust1b"), item->PodatekArt44ust1b);
    bindMonths(QStringLiteral("OdsetkiArt22eUst1"), item->OdsetkiArt22eUst1);
    bindMonths(QStringLiteral("ZaliczkiArt44ust1a"), item->ZaliczkiArt44ust1a);

    // Set when the sections have changed, so that the heights are computed once at the end and not
    // after each section.
    bool height = false;
    // The sections are decided once per frame; later runs only rebind.
    if (FFirstUpdate) {
        // Cleared before the work starts, so an UpdateFrame called from within would not decide
        // the sections a second time.
        FFirstUpdate = false;
        // Runs for the modal view too, since the choice of its sections further down also reads
        // these flags.
        CheckSourceModules();
        if (item->ShowModalForm) {
            // The window's item wraps the same engine node as the person's item in the list, so
            // the messages of its fields are kept out of the main list.
            for (TAsystentField* f : item->AsystentFields())
                f->IsMessageVisibleInMainList = false;
        } else {
            // Lists the edits of a source section for AnyFilled, using the same prefixes and
            // endings as the bindings above. Further adds the amounts that only this section has.
            const auto row = [](const QString& Prefix, const QStringList& Further,
                                const char* Zaliczka = "Zaliczka") {
                QStringList names{Prefix + "Przychod", Prefix + "Koszty", Prefix + "Dochod",
                                  Prefix + "Strata", Prefix + QLatin1String(Zaliczka)};
                return names + Further;
            };
            // No other topic is asked about here: the section opens only when one of its amounts
            // is filled.
            FPrzychodyZwolnioneOdPodatkuExpander->SetIsExpanded(AnyFilled(
                {"PZODPrzychStosPracDotArt21Ust1Pkt148", "PZODPrzychUmZlecArt13Pkt8DotArt21Ust1Pkt148",
                 "PZODPrzychPrakAbsStazUcznDotArt21Ust1Pkt148"}));
            // The usual rule for a source: it opens when the person has the matching topic or when
            // an amount is already present. With no employment topic and just SPZaliczki filled,
            // the section is still open.
            FStosunekPracyExpander->SetIsExpanded(
                FStosunekPracyExists ||
                AnyFilled(row("SP", {"SPPrzychod50Proc", "SPKoszty50Proc"}, "Zaliczki")));
            FEmeryturaExpander->SetIsExpanded(FEmeryturaExists ||
                                              AnyFilled({"EmerPrzychod", "EmerDochod", "EmerZaliczka"}));
            // The flag stands for an activity taxed by the scale, so one with another form of
            // taxation does not open the section by itself.
            FDzialGospExpander->SetIsExpanded(FDzialGospExists ||
                                              AnyFilled(row("DG", {}, "ZaliczkaNalezna")));
            FDSPRExpander->SetIsExpanded(FDSPRKsiegiExists || AnyFilled(row("DSPR", {})));
            FDzialOsobExpander->SetIsExpanded(FDzialOsobExists ||
                                              AnyFilled(row("DO", {"DOPrzychDzialOsobUmZlecArt13Pkt8",
                                                                   "DOKosztyDzialOsobUmZlecArt13Pkt8"})));
            FNajemExpander->SetIsExpanded(FNajemExists || AnyFilled(row("Najem", {})));
            FPrawaAutorExpander->SetIsExpanded(
                FPrawaAutorExists || AnyFilled(row("PrawaAutorskie", {"PrawaAutorskiePrzychod50Proc",
                                                                      "PrawaAutorskieKoszty50Proc"})));
            FInneZrodlaExpander->SetIsExpanded(
                FInneZrodlaExists || AnyFilled(row("InneZrodla", {"InneZrodlaPrzychodAbsStazUczn"})));
            // These are advances the person pays without a payer, so several sources can open the
            // section: other sources, a sale of property, activity performed personally, or
            // pensions beyond one plain domestic pension.
            FZaliczkiArt44ust1aExpander->SetIsExpanded(FInneZrodlaExists || FOdplatneZbycie ||
                                                       FEmeryturaZaliczkiExists || FDzialOsobExists ||
                                                       AnyFilled(MonthNames("ZaliczkiArt44ust1a", false)));
            // Rental, business activity and special agricultural production each open this
            // section, as does an amount in any of its four grids or their sums. The answers to
            // the two questions are not looked at.
            FZaliczkiArt44ust1Expander->SetIsExpanded(FNajemExists || FDzialGospExists || FDSPRKsiegiExists ||
                                                      AnyFilled(MonthNames("ZaliczkiArt44ust1", true) +
                                                                MonthNames("NaleznPodatekArt30g", true) +
                                                                MonthNames("ZaplaconPodatekArt30gM", true) +
                                                                MonthNames("ZaplaconZalArt44Ust1M", true)));
            FOdsetkiArt22eUst1Expander->SetIsExpanded(AnyFilled(MonthNames("OdsetkiArt22eUst1", false)));
            FPodatekArt44ust1bExpander->SetIsExpanded(AnyFilled(MonthNames("PodatekArt44ust1b", false)));
            // Depends on the return alone and not on the amount, so a filled sum does not open the
            // section when there is no tax scale return.
            FSumaWplaconychZaliczek->SetIsExpanded(PITSkalaExists());
            height = true;
        }
    }
    // In the modal view the item's set decides which sections appear, instead of the rules above.
    // This part relies on the source flags, which the first-run part has set earlier in the same
    // call.
    if (item->ShowModalForm && FFirstUpdateModal) {
        FFirstUpdateModal = false;
        const TZaliczkiSkalaShowModalTypes& types = item->FZaliczkiShowModalTypes;
        // Shows a section through ShowModalSection, which also sets FShowModalActive, or hides it
        // whole. Hiding leaves the flag as it was.
        const auto show = [this](TAsystentExpander* E, bool Show) {
            if (Show)
                ShowModalSection(E);
            else
                uAsystentZaliczkiArt44ust1bFrame::SetSectionVisible(E, false);
        };
        using T = TZaliczkiSkalaShowModalType;
        show(FStosunekPracyExpander, types.contains(T::StosunekPracy));
        show(FEmeryturaExpander, types.contains(T::EmeryturaKraj));
        show(FDzialGospExpander, types.contains(T::DzialGosp));
        show(FDSPRExpander, types.contains(T::DSPR));
        show(FDzialOsobExpander, types.contains(T::DzialOsob));
        show(FNajemExpander, types.contains(T::Najem));
        show(FPrawaAutorExpander, types.contains(T::PrawaAutor));
        show(FInneZrodlaExpander, types.contains(T::InneZrodla));
        show(FZaliczkiArt44ust1aExpander, (types.contains(T::ZaliczkiArt44ust1a) && FPrawaAutorExists) ||
                                              FInneZrodlaExists || FOdplatneZbycie ||
                                              FEmeryturaZaliczkiExists || FDzialOsobExists);
        show(FZaliczkiArt44ust1Expander, types.contains(T::ZaliczkiArt44ust1));
        show(FOdsetkiArt22eUst1Expander, types.contains(T::OdsetkiArt22eUst1));
        show(FPodatekArt44ust1bExpander, types.contains(T::PodatekArt44ust1b));
        show(FPrzychodyZwolnioneOdPodatkuExpander, types.contains(T::PrzychodyZwolnioneOdPodatku));
        // Has to stay last: the flag is true only if a section before it was shown. A set with
        // just Najem shows the rental section and then the sum, while a view in which no section
        // was shown hides the sum too.
        show(FSumaWplaconychZaliczek, FShowModalActive);
        height = true;
    }
    // Comes after the sections are opened, shown or hidden, so that the heights fit their final
    // state.
    if (height) UpdateFrameHeight(nullptr);
}

// The base class fills the list first, as the numbering goes by position in it. A control with a
// number of its own keeps it, and one with 0 takes its index: the sixth control in the list gets
// 5.
void TAsystentZaliczkiSkalaFrame::FillControlList() {
    TAsystentTopicFrame::FillControlList();
    // Controls without a designed number take their place in the list.
    for (size_t i = 0; i < ControlList().size(); ++i)
        if (ControlTag(ControlList()[i]) == 0) SetControlTag(ControlList()[i], int(i));
}

// Makes the collection known to the assistant under its class name, for the engine's interface
// IZaliczkiSkalaCol.
void RegisterZaliczkiSkalaTopic() {
    RegisterTopicCollection<TAsystentZaliczkiSkalaCollection, IZaliczkiSkalaCol>(
        QStringLiteral("TAsystentZaliczkiSkalaCollection"));
}

} // namespace uAsystentZaliczkiSkalaFrame
