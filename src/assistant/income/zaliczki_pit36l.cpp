/*
 * Carries a person's PIT-36L advances between the assistant's fields and the boxes of the return.
 * UpdateForms writes the items that hold something, ClearForms empties the same boxes, and Update
 * either lets existing items read the return again or, during reconstruction, creates items from
 * what the return holds. A family number and a month from 1 to 12 identify a monthly amount on
 * both sides. Several tables are matched purely by position, so their orders must stay in step.
 */
#include "assistant/income/zaliczki_pit36l.h"

#include "assistant/income/income_common.h"

#include "assistant/income/dg_zasady_ogolne.h"
#include "assistant/income/dzialy_produkcji_rolnej.h"
#include "calc/framework/choice_boxes.h"
#include "calc/framework/form_box.h"
#include "calc/y2022/info-pit36l/pit36l.h"
#include "calc/y2022/info-pit36l/pit36l_boxes.h"

namespace zaliczki_pit36l_cpp {
// Indexed by TRodzina, so the order must follow that enum. InitNode appends the month without
// padding: family 2 in January becomes "FZaliczkiArt44ust1_1". A missing entry would leave a null
// pointer here and still compile.
const char* const kPrefiksyPIT36L[TZaliczkiPIT36L::RodzinCount] = {
    "PodatekArt44ust1b_",     "FOdsetkiArt22eUst1_",      "FZaliczkiArt44ust1_",
    "FNaleznPodatekArt30gM_", "FZaplaconPodatekArt30gM_", "ZaplaconZalArt44Ust1Pkt1M_"};
// Gives null for a null holder and for a holder with another kind of form, so callers need a
// single test.
TPIT36L* PIT36LOf(THolder* h) {
    return h ? dynamic_cast<TPIT36L*>(h->Form()) : nullptr;
}
// The month box of a family.
TFormNode* MiesiacBox(TPIT36L* f, int pRodzina, int m) {
    // The month goes straight in as an index with no range check, so callers must keep to 1 to 12.
    // The first two families live in a group node that may be absent, which gives null; the other
    // four are arrays of the form itself.
    switch (pRodzina) {
    case TZaliczkiPIT36L::PodatekArt44ust1b:
        return f->PIT36L_ZryczPodDochArt44Ust1b ? f->PIT36L_ZryczPodDochArt44Ust1b->Month[m] : nullptr;
    case TZaliczkiPIT36L::OdsetkiArt22eUst1:
        return f->PIT36L_OdsetkiArt22eUst1Pkt4IUst2 ? f->PIT36L_OdsetkiArt22eUst1Pkt4IUst2->Month[m]
                                                    : nullptr;
    case TZaliczkiPIT36L::ZaliczkiArt44ust1:
        return f->PIT36L_NaleznZalArt44Ust1Pkt1M[m];
    case TZaliczkiPIT36L::NaleznPodatekArt30gM:
        return f->PIT36L_NaleznPodatekArt30gM[m];
    case TZaliczkiPIT36L::ZaplaconPodatekArt30gM:
        return f->PIT36L_ZaplaconPodatekArt30gM[m];
    // Serves the last family, but would also catch a number without a case. A new family needs its
    // own case, or its amounts would land in these boxes.
    default:
        return f->PIT36L_ZaplaconZalArt44Ust1Pkt1M[m];
    }
}
// Same order as FRazem. WriteTo and ReadFrom pair the two lists by index, so reordering one alone
// would put totals in the wrong boxes.
std::array<TFormNode*, 4> Razem(TPIT36L* f) {
    return {f->PIT36L_NaleznZalArt44Ust1Pkt1Razem, f->PIT36L_NaleznPodatekArt30gRazem,
            f->PIT36L_ZaplaconPodatekArt30gRazem, f->PIT36L_ZaplaconZalArt44Ust1Pkt1Razem};
}
// Null when the choice is absent or too short: asking for option 1 needs at least two options.
TEnumItem* Opcja(TPFEnum* e, int i) {
    return e && e->EnumCount() > i ? e->GetItems(i) : nullptr;
}
// Question q owns FCzyRowne[q * 2] for yes and FCzyRowne[q * 2 + 1] for no, so question 1 uses
// entries 2 and 3.
TPFEnum* Pytanie(TPIT36L* f, int q) {
    return q == 0 ? f->PIT36L_ZaplaconPodatekArt30gCzyRowne : f->PIT36L_ZaplaconZalArt44Ust1Pkt1CzyRowne;
}
} // namespace zaliczki_pit36l_cpp

using namespace zaliczki_pit36l_cpp;

void TZaliczkiDGLiniowka::InitNode() {
    TZaliczkiZrodloBase::InitNode();
    FZaliczkaNalezna = NewAsyNode<TAsyCurrency>(this, QString(), QStringLiteral("ZaliczkaNalezna"));
}

void* TZaliczkiDGLiniowka::QueryIntf(const QUuid& IID) {
    // The cast to the interface must come before the conversion to void*. With several bases the
    // interface part can lie at another address than the object, and the receiver of a void*
    // cannot correct that.
    if (IID == IZaliczkiDGLiniowka::IID) return static_cast<IZaliczkiDGLiniowka*>(this);
    return TZaliczkiZrodloBase::QueryIntf(IID);
}

// ---------------------------------------------------------------- item

void* TZaliczkiPIT36L::QueryIntf(const QUuid& IID) {
    if (IID == IZaliczkiPIT36L::IID) return static_cast<IZaliczkiPIT36L*>(this);
    return TZaliczki::QueryIntf(IID);
}

void TZaliczkiPIT36L::InitNode() {
    TZaliczki::InitNode();
    auto cur = [this](const char* t) {
        return NewAsyNode<TAsyCurrency>(this, QString(), QString::fromLatin1(t));
    };
    auto yes = [this](const char* t) {
        return NewAsyNode<TAsyBoolean>(this, QString(), QString::fromLatin1(t));
    };
    FDzialGosp = NewAsyNode<TZaliczkiDGLiniowka>(this, QStringLiteral("DzialGosp"));
    FDSPR = NewAsyNode<TZaliczkiZrodlo>(this, QStringLiteral("DSPR"));
    FZaliczkiWplacone = cur("ZaliczkiWplacone");
    // Marked as a result, like the four totals below, because the return computes it.
    FZaliczkiWplacone->SetIsResult(true);
    // The month is the outer loop, so the children are created month by month: six families for
    // January, then six for February, 72 fields in all. The array counts months from 0 while the
    // names count from 1.
    for (int m = 0; m < 12; ++m)
        for (int f = 0; f < RodzinCount; ++f)
            FMiesiace[f][m] = NewAsyNode<TAsyCurrency>(
                this, QString(), QString::fromLatin1(kPrefiksyPIT36L[f]) + QString::number(m + 1));
    FRazem = {cur("ZaliczkiArt44ust1Razem"), cur("NaleznPodatekArt30gRazem"),
              cur("ZaplaconPodatekArt30gRazem"), cur("ZaplaconZalArt44Ust1Pkt1Razem")};
    for (TAsyCurrency* r : FRazem)
        r->SetIsResult(true);
    // Yes comes before no for each question, the layout that the q * 2 indexing in WriteTo and
    // ReadFrom relies on.
    FCzyRowne = {yes("ZaplaconPodatekArt30gCzyRowneTak"), yes("ZaplaconPodatekArt30gCzyRowneNie"),
                 yes("ZaplaconZalArt44Ust1CzyRowneTak"), yes("ZaplaconZalArt44Ust1CzyRowneNie")};
}

void TZaliczkiPIT36L::Changed(TSysNode* Sender, TSysNode* Node, bool& Accept) {
    // While the flag is up the notice ends here and the base does not hear of it, so a change made
    // during handling does not start another round.
    if (FChangeNotificationProcessing) return;
    TZaliczki::Changed(Sender, Node, Accept);
}

bool TZaliczkiPIT36L::AllMonthsEmpty(int pRodzina) const {
    for (TAsyCurrency* f : FMiesiace[pRodzina])
        if (!f->GetEmpty()) return false;
    return true;
}

bool TZaliczkiPIT36L::NothingToWrite() {
    // Asks about the fields that WriteTo sends out. Income and costs are left out because they are
    // copied from the return and not written back. A ticked answer is enough to count as something
    // to write; two unticked ones are not.
    if (!FDzialGosp->FZaliczkaNalezna->GetEmpty() || !FDSPR->FZaliczka->GetEmpty() ||
        !FZaliczkiWplacone->GetEmpty())
        return false;
    for (int f = 0; f < RodzinCount; ++f)
        if (!AllMonthsEmpty(f)) return false;
    for (TAsyCurrency* r : FRazem)
        if (!r->GetEmpty()) return false;
    for (TAsyBoolean* b : FCzyRowne)
        if (b->GetValue()) return false;
    return true;
}

void TZaliczkiPIT36L::WriteTo(TPIT36L* s) {
    Write(FDzialGosp->FZaliczkaNalezna, s->PIT36L_ZaliczkaDG);
    Write(FDSPR->FZaliczka, s->PIT36L_ZaliczkaDSPR);
    // Miesiac and MiesiacBox both count months from 1, so the loop does too, although FMiesiace is
    // indexed from 0.
    for (int m = 1; m <= 12; ++m)
        for (int f = 0; f < RodzinCount; ++f)
            Write(Miesiac(f, m), MiesiacBox(s, f, m));
    const auto razem = Razem(s);
    for (int r = 0; r < 4; ++r)
        Write(FRazem[r], razem[r]);
    for (int q = 0; q < 2; ++q) {
        TEnumItem* tak = Opcja(Pytanie(s, q), 0);
        TEnumItem* nie = Opcja(Pytanie(s, q), 1);
        // Both options must exist before either field is bound; otherwise the question is passed
        // over whole.
        if (!tak || !nie) continue;
        TAsyBoolean* a = FCzyRowne[q * 2];
        TAsyBoolean* b = FCzyRowne[q * 2 + 1];
        a->Bind(tak);
        b->Bind(nie);
        // The two options share one choice box, so a ticked answer is written alone. If both were
        // ticked, yes would win because it is tested first. With neither ticked both fields are
        // written, so the box is told that nothing is chosen.
        if (a->GetValue()) {
            a->UpdateField(tak, false, false);
        } else if (b->GetValue()) {
            b->UpdateField(nie, false, false);
        } else {
            a->UpdateField(tak, false, false);
            b->UpdateField(nie, false, false);
        }
    }
    Write(FZaliczkiWplacone, s->PIT36L_SumaWplatDokonPrzezPodatn);
}

void TZaliczkiPIT36L::ReadFrom(TPIT36L* s) {
    // Advance() is virtual and yields the row's own advance field, FZaliczkaNalezna for business,
    // which lets one lambda fill both rows. The other four amounts flow from the return to the
    // assistant and not back.
    auto row = [](TZaliczkiZrodloBase* r, TFormNode* p, TFormNode* k, TFormNode* d, TFormNode* st,
                  TFormNode* z) {
        Read(r->FPrzychod, p);
        Read(r->FKoszty, k);
        Read(r->FDochod, d);
        Read(r->FStrata, st);
        Read(r->Advance(), z);
    };
    row(FDzialGosp, s->PIT36L_PrzychDG, s->PIT36L_KosztyDG, s->PIT36L_DochodDG, s->PIT36L_StrataDG,
        s->PIT36L_ZaliczkaDG);
    row(FDSPR, s->PIT36L_PrzychDSPR, s->PIT36L_KosztyDSPR, s->PIT36L_DochodDSPR, s->PIT36L_StrataDSPR,
        s->PIT36L_ZaliczkaDSPR);
    for (int m = 1; m <= 12; ++m)
        for (int f = 0; f < RodzinCount; ++f)
            Read(Miesiac(f, m), MiesiacBox(s, f, m));
    const auto razem = Razem(s);
    for (int r = 0; r < 4; ++r)
        Read(FRazem[r], razem[r]);
    for (int q = 0; q < 2; ++q) {
        Read(FCzyRowne[q * 2], Opcja(Pytanie(s, q), 0));
        Read(FCzyRowne[q * 2 + 1], Opcja(Pytanie(s, q), 1));
    }
    Read(FZaliczkiWplacone, s->PIT36L_SumaWplatDokonPrzezPodatn);
}

void TZaliczkiPIT36L::EmptyAll() {
    FDzialGosp->ClearSourceValues();
    FDSPR->ClearSourceValues();
    // An invalid QVariant stands for no value, which is different from an amount of zero.
    FZaliczkiWplacone->SetAsVariant(QVariant());
    for (auto& rodzina : FMiesiace)
        for (TAsyCurrency* f : rodzina)
            f->SetAsVariant(QVariant());
    for (TAsyCurrency* r : FRazem)
        r->SetAsVariant(QVariant());
    for (TAsyBoolean* b : FCzyRowne)
        b->SetValue(false);
    DisableReadOnlyFields(this);
}

void TZaliczkiPIT36L::Update() {
    SetInitialized(true);
    TZaliczki::Update();
    // While answers are read in with the forms locked the return does not hold them yet.
    TRootNode* r = GetAsystent();
    if (r && r->LockUpdateForms()) return;
    THZestaw* z = GetHolder();
    TPIT36L* s = z && z->Zestaw() ? PIT36LOf(z->FHolder(THolderClass::THPIT36L, Kogo(), false, 0, rp_Default))
                                  : nullptr;
    // Without a PIT-36L for this person the fields are blanked, so amounts read from an earlier
    // return do not linger.
    if (s)
        ReadFrom(s);
    else
        EmptyAll();
}

void TZaliczkiPIT36L::CheckErrors() {
    TZaliczki::CheckErrors();
    // Concerns the spouse's item alone; the taxpayer's item passes without the test.
    if (Kogo() == kdMal && MalzonekZmarl(this))
        UserMessages()->Add(ZmarlyMalzonekTekst(), uAsyWeight::err_Mid);
}

bool MaDochodyLiniowe(TAsyNode* pFrom, TKogoDane pKogo) {
    // Data in one of the two topics is enough. A topic that is absent or of another type counts as
    // having none, and without a root the answer is false.
    uAstSystem::TAsystent* root = RootOf(pFrom);
    if (!root) return false;
    auto* dg = dynamic_cast<TDzialGospZasadyOgolneCol*>(root->TopicNode(TAsyTopicRow::DGZasadyOgolne));
    auto* ds = dynamic_cast<TDzialySpecjalneProdukcjiRolnejCol*>(
        root->TopicNode(TAsyTopicRow::DzialySpecjalneProdukcjiRolnej));
    return (dg && dg->HasData(pKogo, true)) || (ds && ds->HasData(pKogo, true));
}

void TZaliczkiPIT36L::Delete() {
    const TKogoDane p = Kogo();
    // Deletion goes through when the person has no linear income. Otherwise the item stays and a
    // dialog says why; if there is no dialog service, the refusal is silent.
    if (!MaDochodyLiniowe(this, p)) {
        TZaliczki::Delete();
        return;
    }
    if (uAstSystem::TAsystent* root = RootOf(this))
        if (TIntfPtr<IAsystentDialogs> d = root->GetAsystentDialogs())
            d->ShowOKDialog(
                QStringLiteral("Nie można usunąć modułu \"Zaliczki - PIT-36L") +
                (p == kdPod ? QStringLiteral(" podatnika") : QStringLiteral(" małżonka")) +
                QStringLiteral("\" - podanie tych danych jest wymagane jak istnieją inne moduły dot. "
                               "opodatkowania wg liniówki."));
}

// ---------------------------------------------------------------- collection

void* TZaliczkiPIT36LCol::QueryIntf(const QUuid& IID) {
    if (IID == IZaliczkiPIT36LCol::IID) return static_cast<IZaliczkiPIT36LCol*>(this);
    return TAsyCollection::QueryIntf(IID);
}

TIntfPtr<IZaliczkiPIT36L> TZaliczkiPIT36LCol::Add(TKogoDane pKogo) {
    return static_cast<TZaliczkiPIT36L*>(
        AddNotified([&]() -> TSubNode* { return NewAsyNode<TZaliczkiPIT36L>(this, pKogo); }));
}

TEnumRodzajRozliczenia TZaliczkiPIT36LCol::RequiredRodzajRozliczenia(TEnumRodzajRozliczenia Kind) {
    // The base answers first and its result is what gets tested. With a spouse's item present,
    // rroPodatnika becomes rroMalzonkowRazem; without one it stays, as do the kinds not listed.
    Kind = TAsyCollection::RequiredRodzajRozliczenia(Kind);
    if ((Kind == rroPodatnika || Kind == rroOsobySamotnieWychowujacejDziecko || Kind == rroUndefined) &&
        GetItemByKogo(kdMal))
        return rroMalzonkowRazem;
    return Kind;
}

void TZaliczkiPIT36LCol::AddItemFromJSON(const QJsonValue& Element) {
    const TKogoDane kogo = KogoFromJSON(Element);
    // An item belongs to a person from its creation, so an element that names none is skipped
    // before anything is added.
    if (kogo == kdUndef) return;
    TIntfPtr<IZaliczkiPIT36L> i = Add(kogo);
    if (i) AssignItemJSON(i.Get(), TJSONWrapper::QtValueText(Element));
}

void TZaliczkiPIT36LCol::UpdateForms() {
    TAsyCollection::UpdateForms();
    THZestaw* z = GetHolder();
    if (!z || !z->Zestaw()) return;
    // Handles the taxpayer before the spouse, whatever the order of the items. The loop walks a
    // copy of the list, so a change to FItems while a return is being fetched cannot invalidate
    // the iteration.
    for (TKogoDane p : {kdPod, kdMal})
        for (TSubNode* s : std::vector<TSubNode*>(FItems)) {
            auto* i = static_cast<TZaliczkiPIT36L*>(s);
            if (i->Kogo() != p || i->NothingToWrite()) continue;
            if (TPIT36L* f = PIT36LOf(z->FHolder(THolderClass::THPIT36L, p, true, 0, rp_Default)))
                i->WriteTo(f);
        }
}

void TZaliczkiPIT36LCol::ClearForms() {
    TAsyCollection::ClearForms();
    THZestaw* z = GetHolder();
    if (!z || !z->Zestaw()) return;
    // Goes through the holders and not the items, so the return of a person whose item is already
    // gone gets emptied as well.
    for (int h = 0; h < z->Count(); ++h) {
        if (z->Item(h)->Class() != THolderClass::THPIT36L) continue;
        TPIT36L* f = PIT36LOf(z->Item(h));
        if (!f) continue;
        // Income and cost boxes are absent from this list because the assistant does not write
        // them. The last two entries are whole month groups, emptied in one go.
        for (TFormNode* n : std::initializer_list<TFormNode*>{f->PIT36L_ZaliczkaDG, f->PIT36L_ZaliczkaDSPR,
                                                              f->PIT36L_ZryczPodDochArt44Ust1b,
                                                              f->PIT36L_OdsetkiArt22eUst1Pkt4IUst2})
            DeepEmptyBox(n);
        // Starts at family 2, since the first two were emptied as groups: four families over
        // twelve months, 48 boxes.
        for (int m = 1; m <= 12; ++m)
            for (int r = TZaliczkiPIT36L::ZaliczkiArt44ust1; r < TZaliczkiPIT36L::RodzinCount; ++r)
                EmptyBox(MiesiacBox(f, r, m));
        for (TFormNode* n : Razem(f))
            EmptyBox(n);
        EmptyBox(f->PIT36L_SumaWplatDokonPrzezPodatn);
        // A deleted item's ticked answers must not stay behind in the return.
        EmptyBox(f->PIT36L_ZaplaconPodatekArt30gCzyRowne);
        EmptyBox(f->PIT36L_ZaplaconZalArt44Ust1Pkt1CzyRowne);
    }
}

void TZaliczkiPIT36LCol::Update() {
    TRootNode* r = GetAsystent();
    TAsyCollection::Update();
    // Outside reconstruction the items already exist and read the return themselves. During
    // reconstruction they are created below from the returns found.
    if (!(r && r->Reconstruction())) {
        for (TSubNode* i : std::vector<TSubNode*>(FItems))
            i->Update();
        return;
    }
    THZestaw* z = GetHolder();
    if (!z || !z->Zestaw()) return;
    for (TKogoDane p : {kdPod, kdMal})
        if (TPIT36L* f = PIT36LOf(z->FHolder(THolderClass::THPIT36L, p, false, 0, rp_Default)))
            ReconstructPerson(f, p);
}

void TZaliczkiPIT36LCol::ReconstructPerson(TPIT36L* s, TKogoDane pKogo) {
    auto pusty = [](TFormNode* n) { return !n || n->GetEmpty(); };
    // Income and costs count here, unlike in NothingToWrite: a return with business income but no
    // advance still gets an item. Totals and the yes or no answers are not asked, so they do not
    // bring one about by themselves.
    bool nic =
        pusty(s->PIT36L_PrzychDG) && pusty(s->PIT36L_KosztyDG) && pusty(s->PIT36L_ZaliczkaDG) &&
        pusty(s->PIT36L_PrzychDSPR) && pusty(s->PIT36L_KosztyDSPR) && pusty(s->PIT36L_ZaliczkaDSPR) &&
        (!s->PIT36L_ZryczPodDochArt44Ust1b || s->PIT36L_ZryczPodDochArt44Ust1b->GetDeepEmpty()) &&
        (!s->PIT36L_OdsetkiArt22eUst1Pkt4IUst2 || s->PIT36L_OdsetkiArt22eUst1Pkt4IUst2->GetDeepEmpty()) &&
        pusty(s->PIT36L_SumaWplatDokonPrzezPodatn);
    // Stops at the first filled month. The two grouped families were tested above through their
    // group nodes.
    for (int m = 1; m <= 12 && nic; ++m)
        for (int r = TZaliczkiPIT36L::ZaliczkiArt44ust1; r < TZaliczkiPIT36L::RodzinCount; ++r)
            nic = nic && pusty(MiesiacBox(s, r, m));
    if (nic) return;
    TIntfPtr<IZaliczkiPIT36L> i = Add(pKogo);
    // The interface is a virtual base, and C++ allows no static_cast down from one, hence the
    // dynamic_cast.
    if (i) dynamic_cast<TZaliczkiPIT36L*>(i.Get())->ReadFrom(s);
}

TAsyCollection* MakeZaliczkiPIT36LCol(TSysNode* pRoot) {
    return NewAsyNode<TZaliczkiPIT36LCol>(pRoot);
}
