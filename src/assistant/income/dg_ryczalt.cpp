/*
 * Carries flat-rate business activity between the assistant's answers and the PIT-28 return with
 * its PIT-28/B annex. An item holds two parallel groups of eight rates, the person's and the
 * partnership's, and the helpers at the top turn a rate index and a side, Poland or abroad, into
 * three boxes in the order of Kwoty(). Answers go out through UpdateForms, which counts on
 * ClearForms having emptied the boxes first, and come back through Update, which makes items from
 * filled boxes during a rebuild. Changed keeps own activity and partnership exclusive, and that
 * choice decides whether an item reaches the return or the annex.
 */
#include "assistant/income/dg_ryczalt.h"

#include "assistant/income/income_common.h"
#include "calc/framework/amount_boxes.h"
#include "calc/framework/number_boxes.h"
#include "calc/framework/text_boxes.h"
#include "calc/y2022/pit28/pit28.h"
#include "calc/y2022/pit28/pit28b.h"

#include <QJsonObject>

namespace dg_ryczalt_cpp {
using Ex2022::uPIT28::TPIT28;
using Ex2022::uPIT28B::TPIT28B;
using TSekcja = Ex2022::uPIT28B::TPIT28B_DaneDotyczaceSpolkiIDaneDotyczacePrzychodowSpolki;

// The seven rates with boxes; the 20 per cent item (index 7) has none.
constexpr int kStawkiZPolami = 7;
// Index of each rate in the PIT-28/B arrays (30, 55, 85, 100, 125, 150, 170).
constexpr int kTokenPIT28B[kStawkiZPolami] = {0, 1, 2, 3, 5, 7, 8};
// Each entry becomes part of a JSON tag: index 1 gives Stawka5i5Podatnik and Stawka5i5Spolka. The
// order must stay that of the rate index, or a saved tag would be tied to another rate's boxes.
const char* const kTagi[TDzialGospRyczalt::StawekCount] = {"3", "5i5", "8i5", "10", "125", "15", "17", "20"};

// Boxes of one rate for one side, in the order of a rate item's amounts.
using TTrzy = std::array<TFormNode*, 3>;

// Picks three boxes from a table with one row per rate, where the first three columns are Poland
// and the last three abroad. The index r must be 0 to 6: the 20 per cent item, index 7, has no
// row, so callers loop to kStawkiZPolami and not to StawekCount.
TTrzy PIT28Pola(TPIT28* f, int r, bool pPolska) {
    TPFKwotowe* b[kStawkiZPolami][6] = {
        {f->PIT28_pp1PrzychDG30Polska, f->PIT28_pp2PrzychDG30Polska, f->PIT28_pp1Przych30art17InnePolska,
         f->PIT28_pp1PrzychDG30Zagranica, f->PIT28_pp2PrzychDG30Zagranica,
         f->PIT28_pp1Przych30art17InneZagranica},
        {f->PIT28_pp1PrzychDG55Polska, f->PIT28_pp2PrzychDG55Polska, f->PIT28_pp1Przych55art17InnePolska,
         f->PIT28_pp1PrzychDG55Zagranica, f->PIT28_pp2PrzychDG55Zagranica,
         f->PIT28_pp1Przych55art17InneZagranica},
        {f->PIT28_pp1PrzychDG85Polska, f->PIT28_pp2PrzychDG85Polska, f->PIT28_ppPrzych85art17DGInnePolska,
         f->PIT28_pp1PrzychDG85Zagranica, f->PIT28_pp2PrzychDG85Zagranica,
         f->PIT28_ppPrzych85art17DGInneZagranica},
        {f->PIT28_pp1PrzychDG100Polska, f->PIT28_pp2PrzychDG100Polska, f->PIT28_pp1Przych100art17InnePolska,
         f->PIT28_pp1PrzychDG100Zagranica, f->PIT28_pp2PrzychDG100Zagranica,
         f->PIT28_pp1Przych100art17InneZagranica},
        {f->PIT28_pp1PrzychDG125Polska, f->PIT28_pp2PrzychDG125Polska, f->PIT28_pp1Przych125art17InnePolska,
         f->PIT28_pp1PrzychDG125Zagranica, f->PIT28_pp2PrzychDG125Zagranica,
         f->PIT28_pp1Przych125art17InneZagranica},
        {f->PIT28_pp1PrzychDG150Polska, f->PIT28_pp2PrzychDG150Polska, f->PIT28_pp1Przych150art17InnePolska,
         f->PIT28_pp1PrzychDG150Zagranica, f->PIT28_pp2PrzychDG150Zagranica,
         f->PIT28_pp1Przych150art17InneZagranica},
        {f->PIT28_pp1PrzychDG170Polska, f->PIT28_pp2PrzychDG170Polska, f->PIT28_pp1Przych170art17InnePolska,
         f->PIT28_pp1PrzychDG170Zagranica, f->PIT28_pp2PrzychDG170Zagranica,
         f->PIT28_pp1Przych170art17InneZagranica},
    };
    // With r = 1 and the foreign side, o is 3, so columns 3, 4 and 5 of the second row come back:
    // the 5.5 per cent boxes ending in Zagranica.
    const int o = pPolska ? 0 : 3;
    return {b[r][o], b[r][o + 1], b[r][o + 2]};
}

// A section's row of the partnership (or of the person) at a rate: a/c and art. 17 a at home, b/d and b
// abroad.
TTrzy SekcjaPola(TSekcja* s, int r, bool pPolska, bool pPodatnik) {
    // The annex arrays have more entries than the items have rates, hence the translation: 12.5
    // per cent is r = 4 here but entry 5 there. The section must not be null; callers test it
    // first.
    const int t = kTokenPIT28B[r];
    TFormNode* row = pPodatnik ? s->PrzychPodatnika[t] : s->Przych[t];
    TFormNode* art = pPodatnik ? s->PrzychPodatnika17[t] : s->Przych17[t];
    // Home and foreign columns alternate within a row, so home takes children 0 and 2 and abroad 1
    // and 3. The art. 17 row has one child per side. The result keeps the order of Kwoty(), as
    // WriteStawka and ReadStawka pair by position.
    if (pPolska) return {KidOf(row, 0), KidOf(row, 2), KidOf(art, 0)};
    return {KidOf(row, 1), KidOf(row, 3), KidOf(art, 1)};
}

// A null box counts as empty, so a box that could not be found does not make a side look filled.
bool AllEmpty(const std::vector<TFormNode*>& pBoxes) {
    for (TFormNode* b : pBoxes)
        if (b && !b->GetEmpty()) return false;
    return true;
}

// Gathers the 21 partnership boxes of one side, seven rates by three. The person's rows are left
// out, so they have no say in whether AllEmpty regards the side as taken.
std::vector<TFormNode*> SekcjaSpolki(TSekcja* s, bool pPolska) {
    std::vector<TFormNode*> r;
    for (int i = 0; i < kStawkiZPolami; ++i)
        for (TFormNode* b : SekcjaPola(s, i, pPolska, false))
            r.push_back(b);
    return r;
}

// The same 21-box view of one side for the return itself, used to decide whether a rebuild should
// make an own-activity item.
std::vector<TFormNode*> PIT28Strona(TPIT28* f, bool pPolska) {
    std::vector<TFormNode*> r;
    for (int i = 0; i < kStawkiZPolami; ++i)
        for (TFormNode* b : PIT28Pola(f, i, pPolska))
            r.push_back(b);
    return r;
}

// Gives null both for no holder and for a form of another type; loops over the annexes take that
// null as their end.
TPIT28B* PIT28BOf(THolder* h) {
    return h ? dynamic_cast<TPIT28B*>(h->Form()) : nullptr;
}

// Amount i goes to box i, so the order in Kwoty() and in both box finders has to change together.
void WriteStawka(TRyczaltStawka* pStawka, const TTrzy& pPola) {
    const std::array<TAsyCurrency*, 3> k = pStawka->Kwoty();
    for (int i = 0; i < 3; ++i)
        Write(k[i], pPola[i]);
}

void ReadStawka(TRyczaltStawka* pStawka, const TTrzy& pPola) {
    const std::array<TAsyCurrency*, 3> k = pStawka->Kwoty();
    for (int i = 0; i < 3; ++i)
        Read(k[i], pPola[i]);
}
} // namespace dg_ryczalt_cpp

// ---------------------------------------------------------------- rate

void TRyczaltStawka::InitNode() {
    // The three tags repeat in each rate item; the tag of the rate itself, such as Stawka10Spolka,
    // tells them apart.
    TSubNode::InitNode();
    FBezZwolnienia = NewAsyNode<TAsyCurrency>(this, QString(), QStringLiteral("BezZwolnienia"));
    FZeZwolnieniem = NewAsyNode<TAsyCurrency>(this, QString(), QStringLiteral("ZeZwolnieniem"));
    FArt17 = NewAsyNode<TAsyCurrency>(this, QString(), QStringLiteral("Art17"));
}

// The cast to the interface before the return matters: the result is a void pointer, and with
// several bases the interface part may lie at another address than the object.
void* TRyczaltStawka::QueryIntf(const QUuid& IID) {
    if (IID == IRyczaltStawka::IID) return static_cast<IRyczaltStawka*>(this);
    return TSubNode::QueryIntf(IID);
}

Currency TRyczaltStawka::SumZwolnienie() const {
    return AmountOf(FBezZwolnienia) + AmountOf(FZeZwolnieniem) + AmountOf(FArt17);
}

// ---------------------------------------------------------------- item

void TDzialGospRyczalt::InitNode() {
    TIncomeItem::InitNode();
    FDzialalnoscJednoosobowa = Bool(QStringLiteral("DzialalnoscJednoosobowa"));
    FDzialalnoscSpolka = Bool(QStringLiteral("DzialalnoscSpolka"));
    FRodzajDzialal = Text(QStringLiteral("RodzajDzialal"));
    FMiejsceDzialal = Text(QStringLiteral("MiejsceDzialal"));
    FNazwaSpolki = Text(QStringLiteral("NazwaSpolki"));
    FNipSpolki = Text(QStringLiteral("NipSpolki"));
    FUdzialPodatnika = NewAsyNode<TAsyFloat>(this, QString(), QStringLiteral("UdzialPodatnika"));
    using namespace dg_ryczalt_cpp;
    // The person's rates are created before the partnership's. Changed allows for that order when
    // answers are being read in and holds back its clearing of shares until then.
    for (int i = 0; i < StawekCount; ++i)
        FPodatnik[i] =
            NewAsyNode<TRyczaltStawka>(this, QStringLiteral("Stawka%1Podatnik").arg(QLatin1String(kTagi[i])));
    for (int i = 0; i < StawekCount; ++i)
        FSpolka[i] =
            NewAsyNode<TRyczaltStawka>(this, QStringLiteral("Stawka%1Spolka").arg(QLatin1String(kTagi[i])));
}

void* TDzialGospRyczalt::QueryIntf(const QUuid& IID) {
    if (IID == IDzialGospRyczalt::IID) return static_cast<IDzialGospRyczalt*>(this);
    return TIncomeItem::QueryIntf(IID);
}

// Adds both groups over all eight rates, the 20 per cent one included. For a partnership with 1000
// of revenue and a person's part of 400 the result is 1400, so it serves as a test for any revenue
// and not as a taxable total.
Currency TDzialGospRyczalt::SumaZwolnienie() const {
    Currency s;
    for (int i = 0; i < StawekCount; ++i)
        s = s + FPodatnik[i]->SumZwolnienie() + FSpolka[i]->SumZwolnienie();
    return s;
}

void TDzialGospRyczalt::Changed(TSysNode* Sender, TSysNode* Node, bool& Accept) {
    // The clearing below touches further fields of this same item; the flag makes a nested call
    // return at once instead of running the rules again halfway through.
    if (FChangeNotificationProcessing) return;
    FChangeNotificationProcessing = true;
    try {
        // FPodatnik serves both forms of activity: the person's whole revenue, or the part in a
        // partnership. Choosing own activity therefore empties it, so that a former share is not
        // taken for own revenue. In the opposite switch the loop further down does this work, as
        // the partnership amounts are still null then.
        if (Node == FDzialalnoscJednoosobowa && FDzialalnoscJednoosobowa->GetValue()) {
            SetQuietly(FDzialalnoscSpolka, false);
            for (TRyczaltStawka* s : FPodatnik)
                for (TAsyCurrency* k : s->Kwoty())
                    SetQuietly(k, QVariant());
        } else if (Node == FDzialalnoscSpolka && FDzialalnoscSpolka->GetValue()) {
            SetQuietly(FDzialalnoscJednoosobowa, false);
        }
        // With neither form chosen both flags are true and all answers stay open; with one chosen,
        // just that form's answers do.
        const bool own = FDzialalnoscJednoosobowa->GetValue() || !FDzialalnoscSpolka->GetValue();
        const bool partner = FDzialalnoscSpolka->GetValue() || !FDzialalnoscJednoosobowa->GetValue();
        // Disabling also empties a field, quietly, so that no value stays behind in an answer the
        // user can no longer reach.
        auto enable = [](TAsyField* f, bool on) {
            f->SetEnabled(on);
            if (!on && !f->GetEmpty()) SetQuietly(f, QVariant());
        };
        enable(FRodzajDzialal, own);
        enable(FMiejsceDzialal, own);
        enable(FNazwaSpolki, partner);
        enable(FNipSpolki, partner);
        for (TRyczaltStawka* s : FSpolka)
            for (TAsyCurrency* k : s->Kwoty())
                enable(k, partner);
        enable(FUdzialPodatnika, partner);
        // The person's part of a partnership's rate needs the partnership's amount. Not while answers are
        // read in (JSON, rebuild): there the person's amounts come before the partnership's.
        TRootNode* r = GetAsystent();
        // A share is dropped amount by amount: if the partnership's art. 17 amount at 10 per cent
        // is null, the person's art. 17 amount at 10 per cent is cleared and the other two stay.
        if (partner && !(r && (r->LockUpdateForms() || r->Reconstruction() || r->InNodeUpdating())))
            for (int i = 0; i < StawekCount; ++i) {
                const std::array<TAsyCurrency*, 3> sp = FSpolka[i]->Kwoty();
                const std::array<TAsyCurrency*, 3> po = FPodatnik[i]->Kwoty();
                for (int k = 0; k < 3; ++k)
                    if (sp[k]->GetIsNull() && !po[k]->GetEmpty()) po[k]->Clear();
            }
    } catch (...) {
        // Lowers the flag before rethrowing; left up, it would make this item ignore each later
        // change. The base class is still told of the change on this path too.
        FChangeNotificationProcessing = false;
        TKogoNode::Changed(Sender, Node, Accept);
        throw;
    }
    FChangeNotificationProcessing = false;
    TKogoNode::Changed(Sender, Node, Accept);
}

void TDzialGospRyczalt::Update() {
    SetInitialized(true);
    TKogoNode::Update();
    for (TAsyField* f : std::initializer_list<TAsyField*>{FRodzajDzialal, FMiejsceDzialal, FNazwaSpolki,
                                                          FNipSpolki, FUdzialPodatnika})
        f->Update(nullptr, true);
    // Both groups are arrays of the same type, so one loop over their addresses serves the
    // person's and the partnership's rates.
    for (const auto* grupa : {&FPodatnik, &FSpolka})
        for (TRyczaltStawka* s : *grupa) {
            s->SetInitialized(true);
            for (TAsyField* f :
                 std::initializer_list<TAsyField*>{s->FZeZwolnieniem, s->FBezZwolnienia, s->FArt17})
                f->Update(nullptr, true);
        }
    // One own activity per person and side.
    bool other = false;
    // Own activities of one person and side share the same PIT-28 boxes, and a second one would
    // write over the first. So a taxpayer's second Poland item cannot choose own activity while
    // another holds it, but a foreign item or the spouse's item still can.
    if (auto* col = dynamic_cast<TAsyCollection*>(FParent))
        for (TSubNode* s : col->Items())
            if (auto* d = dynamic_cast<TDzialGospRyczalt*>(s); d && d != this && d->Kogo() == Kogo() &&
                                                               d->Polska() == Polska() &&
                                                               d->FDzialalnoscJednoosobowa->GetValue())
                other = true;
    FDzialalnoscJednoosobowa->SetEnabled(!other);
}

void TDzialGospRyczalt::CheckErrors() {
    TKogoNode::CheckErrors();
    const QString brakKwoty = BrakKwotyPrzychoduTekst();
    if (CheckAllErrorsOn(this)) {
        auto allEmpty = [](const std::array<TRyczaltStawka*, StawekCount>& pStawki) {
            for (TRyczaltStawka* s : pStawki)
                if (!s->DeepEmpty()) return false;
            return true;
        };
        // The chain adds at most one message: no form chosen, own activity without amounts, or a
        // partnership that has a name, identifier or share but no amounts. A partnership with none
        // of these gets no message here. The missing amount is reported on the first field of the
        // lowest rate.
        if (!FDzialalnoscJednoosobowa->GetValue() && !FDzialalnoscSpolka->GetValue())
            FDzialalnoscJednoosobowa->UserMessages()->Add(
                QStringLiteral("Nie wybrano formy działalności gospodarczej."), uAsyWeight::err_Mid);
        else if (FDzialalnoscJednoosobowa->GetValue() && allEmpty(FPodatnik))
            FPodatnik[0]->FBezZwolnienia->UserMessages()->Add(brakKwoty, uAsyWeight::err_Mid);
        else if (FDzialalnoscSpolka->GetValue() &&
                 (!FNazwaSpolki->GetIsNull() || !FNipSpolki->GetIsNull() || !FUdzialPodatnika->GetEmpty()) &&
                 allEmpty(FSpolka))
            FSpolka[0]->FBezZwolnienia->UserMessages()->Add(brakKwoty, uAsyWeight::err_Mid);
    }
    CheckZmarlyMalzonek(this);
}

// ---------------------------------------------------------------- collection

void* TDzialGospRyczaltCol::QueryIntf(const QUuid& IID) {
    if (IID == IDzialGospRyczaltCol::IID) return static_cast<IDzialGospRyczaltCol*>(this);
    return TFlatIncomeCol::QueryIntf(IID);
}

TIncomeItem* TDzialGospRyczaltCol::MakeItem(bool pPolska, TKogoDane pKogo) {
    // The argument order changes here: MakeItem takes the side first, the item's constructor the
    // person first.
    return NewAsyNode<TDzialGospRyczalt>(this, pKogo, pPolska);
}

TIntfPtr<IDzialGospRyczalt> TDzialGospRyczaltCol::Add(TKogoDane pKogo, bool pPolska) {
    return dynamic_cast<TDzialGospRyczalt*>(AddItem(pPolska, pKogo));
}

// Flat-rate revenue rules out a joint settlement, so a positive amount of either spouse turns it
// into separate returns. A spouse's item is looked at first because it already calls for a
// settlement of spouses. A single parent falls back to the plain kind through the mere presence of
// a taxpayer's item, without amounts.
TEnumRodzajRozliczenia TDzialGospRyczaltCol::RequiredRodzajRozliczenia(TEnumRodzajRozliczenia Kind) {
    auto revenue = [this](TKogoDane p) {
        for (TSubNode* s : FItems)
            if (auto* d = static_cast<TDzialGospRyczalt*>(s);
                d->Kogo() == p && d->SumaZwolnienie() > Currency())
                return true;
        return false;
    };
    if (HasItemOf(kdMal, true, true)) {
        if (revenue(kdMal)) return rroMalzonkowOsobno;
        // Without amounts a spouse's item asks for spouses, separately when that is the kind so far.
        return Kind == rroMalzonkowOsobno ? rroMalzonkowOsobno : rroMalzonkowRazem;
    }
    if (Kind == rroMalzonkowRazem && revenue(kdPod)) return rroMalzonkowOsobno;
    if (Kind == rroOsobySamotnieWychowujacejDziecko && HasItemOf(kdPod, true, true)) return rroPodatnika;
    return Kind;
}

void TDzialGospRyczaltCol::ClearForms() {
    TAsyCollection::ClearForms();
    using namespace dg_ryczalt_cpp;
    // Empties the parent boxes with all that lies below them, for both sides at once. The list
    // also holds the 20 per cent art. 17 box, which the items do not fill.
    ForEachTopHolder(this, THolderClass::THPIT28, [](THolder* h) {
        if (TPIT28* f = PIT28Of(h))
            for (TFormNode* n : std::initializer_list<TFormNode*>{
                     f->PIT28_PrzychDG30, f->PIT28_PrzychDG55, f->PIT28_PrzychDG85, f->PIT28_PrzychDG100,
                     f->PIT28_PrzychDG125, f->PIT28_PrzychDG150, f->PIT28_PrzychDG170, f->PIT28_Przych20art17,
                     f->PIT28_Przych30art17, f->PIT28_Przych55art17, f->PIT28_Przych85art17,
                     f->PIT28_Przych100art17, f->PIT28_Przych125art17, f->PIT28_Przych150art17,
                     f->PIT28_Przych170art17})
                DeepEmptyBox(n);
    });
    THZestaw* z = GetHolder();
    if (!z || !z->Zestaw()) return;
    for (int i = 0; i < z->Count(); ++i)
        for (int k = 0;; ++k) {
            // The create argument is false, so the first index without an annex gives null and
            // ends the loop. Whole sections are emptied, names and identifiers included, which
            // keeps the search in UpdateFormsPIT28B from joining a partnership left from an
            // earlier pass.
            TPIT28B* b = PIT28BOf(z->Item(i)->FHolder(THolderClass::THPIT28B, kdUndef, false, k, rp_Default));
            if (!b) break;
            for (TSekcja* s : b->PIT28B_DaneDotyczaceSpolkiIDaneDotyczacePrzychodowSpolki)
                DeepEmptyBox(s);
        }
}

void TDzialGospRyczaltCol::UpdateForms() {
    UpdateFormsPIT28(kdPod);
    UpdateFormsPIT28(kdMal);
    UpdateFormsPIT28B(kdPod);
    UpdateFormsPIT28B(kdMal);
}

void TDzialGospRyczaltCol::UpdateFormsPIT28(TKogoDane pKogo) {
    using namespace dg_ryczalt_cpp;
    // Writes own activities, seven rates each. OwnReturn is asked with true, so that a return is
    // there to write to.
    for (TSubNode* s : FItems) {
        auto* d = static_cast<TDzialGospRyczalt*>(s);
        if (d->Kogo() != pKogo || !d->FDzialalnoscJednoosobowa->GetValue()) continue;
        TPIT28* f = PIT28Of(OwnReturn(this, THolderClass::THPIT28, pKogo, true));
        if (!f) continue;
        for (int r = 0; r < kStawkiZPolami; ++r)
            WriteStawka(d->FPodatnik[r], PIT28Pola(f, r, d->Polska()));
    }
}

void TDzialGospRyczaltCol::UpdateFormsPIT28B(TKogoDane pKogo) {
    using namespace dg_ryczalt_cpp;
    // Counts the sections opened for this person in this pass, not the items: an item that joins
    // an existing section leaves it unchanged.
    int n = 0;
    for (TSubNode* s : FItems) {
        auto* d = static_cast<TDzialGospRyczalt*>(s);
        if (d->Kogo() != pKogo || !d->FDzialalnoscSpolka->GetValue()) continue;
        THolder* h = OwnReturn(this, THolderClass::THPIT28, pKogo, true);
        if (!h) continue;
        TSekcja* sekcja = nullptr;
        // A partnership without name and identifier is no partnership to join: it takes a section of its own.
        const bool named = !d->FNazwaSpolki->GetIsNull() || !d->FNipSpolki->GetIsNull();
        // Looks for a section of the same partnership whose rows on this item's side are still
        // empty. A Poland item and a foreign item of one partnership thus share a section, while a
        // second Poland item finds its side taken and goes on to a new one.
        for (int i = 0; named && !sekcja; ++i) {
            TPIT28B* b = PIT28BOf(h->FHolder(THolderClass::THPIT28B, pKogo, false, i, rp_Default));
            if (!b) break;
            for (TSekcja* c : b->PIT28B_DaneDotyczaceSpolkiIDaneDotyczacePrzychodowSpolki)
                if (c && !sekcja &&
                    c->PIT28B_NazwaSpolki->GetAsVariant() == d->FNazwaSpolki->GetAsVariant() &&
                    c->PIT28B_NIPSP->GetAsVariant() == d->FNipSpolki->GetAsVariant() &&
                    AllEmpty(SekcjaSpolki(c, d->Polska())))
                    sekcja = c;
        }
        if (!sekcja) {
            // Two sections fit an annex: n = 3 gives annex 1 and section 1, counted from zero,
            // which is the second half of the second annex. The place follows from the count
            // alone, without a look at what it holds.
            TPIT28B* b = PIT28BOf(h->FHolder(THolderClass::THPIT28B, pKogo, true, n / 2, rp_Default));
            sekcja = b ? b->PIT28B_DaneDotyczaceSpolkiIDaneDotyczacePrzychodowSpolki[n % 2] : nullptr;
            ++n;
        }
        if (!sekcja) continue;
        Write(d->FNazwaSpolki, sekcja->PIT28B_NazwaSpolki);
        Write(d->FNipSpolki, sekcja->PIT28B_NIPSP);
        Write(d->FUdzialPodatnika, sekcja->PIT28B_Udzial);
        for (int r = 0; r < kStawkiZPolami; ++r) {
            // Partnership and person go to the same section but to separate rows, chosen by the
            // last argument.
            WriteStawka(d->FSpolka[r], SekcjaPola(sekcja, r, d->Polska(), false));
            WriteStawka(d->FPodatnik[r], SekcjaPola(sekcja, r, d->Polska(), true));
        }
    }
}

void TDzialGospRyczaltCol::Update() {
    // Goes on to read the forms just when the helper returns true; otherwise the pass ends here
    // and no items are made.
    if (!RefreshUnlessRebuilding(this)) return;
    ForEachTopHolder(this, THolderClass::THPIT28, [this](THolder* h) {
        const TKogoDane p = h->KogoDane();
        ReconstructPIT28(h, p);
        ReconstructPIT28B(h, p);
    });
}

void TDzialGospRyczaltCol::ReconstructPIT28(THolder* pHolder, TKogoDane pKogo) {
    using namespace dg_ryczalt_cpp;
    TPIT28* f = PIT28Of(pHolder);
    if (!f) return;
    // Makes at most one own-activity item per side, and none for an empty side, matching the limit
    // that the item's Update puts on the user.
    for (bool polska : {true, false}) {
        if (AllEmpty(PIT28Strona(f, polska))) continue;
        auto* d = static_cast<TDzialGospRyczalt*>(AddItem(polska, pKogo));
        if (!d) continue;
        // The switch comes before the amounts: a change notice for it empties the person's
        // amounts, so setting it afterwards could wipe what had just been read.
        d->FDzialalnoscJednoosobowa->SetValue(true);
        for (int r = 0; r < kStawkiZPolami; ++r)
            ReadStawka(d->FPodatnik[r], PIT28Pola(f, r, polska));
    }
}

void TDzialGospRyczaltCol::ReconstructPIT28B(THolder* pHolder, TKogoDane pKogo) {
    using namespace dg_ryczalt_cpp;
    for (int i = 0;; ++i) {
        TPIT28B* b = PIT28BOf(pHolder->FHolder(THolderClass::THPIT28B, pKogo, false, i, rp_Default));
        if (!b) break;
        // A section filled on both sides gives two items with the same name and identifier; the
        // search in UpdateFormsPIT28B can later bring them together again. Within an annex the
        // Poland items of both sections come first, then the foreign ones.
        for (bool polska : {true, false})
            for (TSekcja* s : b->PIT28B_DaneDotyczaceSpolkiIDaneDotyczacePrzychodowSpolki) {
                if (!s || AllEmpty(SekcjaSpolki(s, polska))) continue;
                auto* d = static_cast<TDzialGospRyczalt*>(AddItem(polska, pKogo));
                if (!d) continue;
                d->FDzialalnoscSpolka->SetValue(true);
                Read(d->FNazwaSpolki, s->PIT28B_NazwaSpolki);
                Read(d->FNipSpolki, s->PIT28B_NIPSP);
                Read(d->FUdzialPodatnika, s->PIT28B_Udzial);
                for (int r = 0; r < kStawkiZPolami; ++r) {
                    ReadStawka(d->FSpolka[r], SekcjaPola(s, r, polska, false));
                    ReadStawka(d->FPodatnik[r], SekcjaPola(s, r, polska, true));
                }
            }
    }
}

TAsyCollection* MakeDzialGospRyczaltCol(TSysNode* pRoot) {
    return NewAsyNode<TDzialGospRyczaltCol>(pRoot);
}
