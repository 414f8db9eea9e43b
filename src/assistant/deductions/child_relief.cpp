/*
 * Runs the child relief topic: a node with two persons and a list of children, each child carrying
 * one claim per parent, mirrored into the scale returns and their PIT/O annexes. The Changed
 * overrides keep exclusive answers consistent before they pass an edit to the base class. Update
 * refreshes which fields are open or, in reconstruction, has Odbuduj rebuild the tree from the
 * forms. ClearForms empties the boxes and UpdateForms fills them through PiszOsobe and PiszDzieci.
 * The settlement kind from RR() decides whose return receives what, so the branches on it in
 * reading, writing and opening fields must agree.
 */
#include "assistant/deductions/child_relief.h"

#include "base/exception.h"
#include "calc/framework/amount_boxes.h"
#include "calc/framework/choice_boxes.h"
#include "calc/framework/number_boxes.h"
#include "calc/framework/text_boxes.h"
#include "calc/y2022/pit36-37/pit_skala.h"
#include "calc/y2022/pit36-37/taxbase_sections.h"
#include "calc/y2022/pito/pito.h"
#include "calc/y2022/pito/pito_child_relief.h"
#include "calc/y2022/pito/pito_children.h"
#include "calc/y2022/pito/pito_deductions.h"

#include <QJsonDocument>
#include <QJsonObject>

using namespace uAstOdliczenia;

namespace child_relief_cpp {
constexpr int cBloki = TPITO::PITO_DaneIdentyfikacyjneDziecka_Max;
// Children of one JSON object: more than this is unreadable.
constexpr int cMaxDzieci = 100;

TPITSkala* Skala(THolder* h) {
    return h ? dynamic_cast<TPITSkala*>(h->Form()) : nullptr;
}
// Finds the scale return of person k and, with pUtworz, creates it. Creation asks the root through
// RequiredSkalaType which kind of return is needed, starting from rp_PIT37, while a plain search
// passes rp_Default. Null comes back when the node has no holder set or its root is not a
// TAsystent; Skala and PITOZeznania accept that null, so the calls can be nested.
THolder* Zeznanie(TAsyNode* n, TKogoDane k, bool pUtworz) {
    THZestaw* z = n->GetHolder();
    auto* root = dynamic_cast<uAstSystem::TAsystent*>(n->GetAsystent());
    if (!z || !root) return nullptr;
    if (!pUtworz) return z->FHolder(THolderClass::THPITSkala, k, false, 0, rp_Default);
    return z->FHolder(THolderClass::THPITSkala, k, true, 0, root->RequiredSkalaType(k, rp_PIT37));
}
// Annexes count from zero. Without pUtworz a missing annex gives null, which is how the loops over
// annexes find their end.
TPITO* PITOZeznania(THolder* h, int i, bool pUtworz) {
    return h ? PITOHoldera(h->FHolder(THolderClass::THPITO, kdUndef, pUtworz, i, rp_Default)) : nullptr;
}
// Null test and range test in one, so loops up to cBloki need no check of their own for a missing
// annex.
TPITO_DaneIdentyfikacyjneDziecka* Blok(TPITO* p, int i) {
    return p && i >= 0 && i < cBloki ? p->PITO_DaneIdentyfikacyjneDziecka[i] : nullptr;
}
// Position 1 is the owner of the return. Position 2 is the spouse and is asked for in a joint
// settlement.
TPITO_OdliczeniePITOsobaFizyczna* Osoby(TPITO_DaneIdentyfikacyjneDziecka* b, int pPozycja) {
    return b && b->PITO_OdliczeniePITMalzonkow ? b->PITO_OdliczeniePITMalzonkow->GetOdliczeniePIT(pPozycja)
                                               : nullptr;
}
// A block counts as free on its four identifying boxes alone; months and amounts in it are not
// looked at. PiszDzieci therefore also remembers the blocks it has handed out.
bool Wolny(TPITO_DaneIdentyfikacyjneDziecka* b) {
    return b->PITO_PESELDziecka->GetIsEmptyWithoutCalculation() &&
           b->PITO_ImieDziecka->GetIsEmptyWithoutCalculation() &&
           b->PITO_NazwiskoDziecka->GetIsEmptyWithoutCalculation() &&
           b->PITO_DataUrDziecka->GetIsEmptyWithoutCalculation();
}
bool MaIdentyfikacje(TPITO_DaneIdentyfikacyjneDziecka* b) {
    return !b->PITO_PESELDziecka->GetEmpty() || !b->PITO_ImieDziecka->GetEmpty() ||
           !b->PITO_NazwiskoDziecka->GetEmpty() || !b->PITO_DataUrDziecka->GetEmpty();
}
// A null field reads as an empty string, so text comparisons and the search for a generated name
// need no null test of their own.
QString Tekst(TAsyField* f) {
    return f->GetIsNull() ? QString() : f->GetAsVariant().toString();
}
// The choice's option i written from the field, the other fields only bound.
void PiszWybor(const std::vector<TAsyBoolean*>& pPola, const std::vector<TEnumItem*>& pOpcje,
               TPFEnum* pWybor) {
    // The first field that is true wins, so at most one option is written even if several fields
    // are set. With false, true, true the index becomes 1: field 1 is written, fields 0 and 2 are
    // bound to their options. pOpcje must be at least as long as pPola, because both are read with
    // the same index.
    int wybrany = -1;
    for (size_t i = 0; i < pPola.size(); ++i)
        if (wybrany < 0 && pPola[i]->GetValue()) wybrany = static_cast<int>(i);
    // With no answer the whole choice is emptied before the fields are bound, so an option
    // selected earlier does not remain as the answer.
    if (wybrany < 0 && pWybor) pWybor->SetEmpty(true);
    for (size_t i = 0; i < pPola.size(); ++i) {
        if (static_cast<int>(i) == wybrany)
            Zapisz(pPola[i], pOpcje[i]);
        else
            pPola[i]->Bind(pOpcje[i]);
    }
}
// The result has three entries whatever the choice holds, with null for a missing option. Odbuduj
// relies on this when it reads entries 0 to 2 without a size test.
std::vector<TEnumItem*> Opcje(TPFEnum* e) {
    std::vector<TEnumItem*> a;
    for (int i = 0; i < 3; ++i)
        a.push_back(e && i < e->EnumCount() ? e->GetItems(i) : nullptr);
    return a;
}
// Sets a switch without notifying (the rules of the topic keep the answers consistent).
void Ustaw(TAsyBoolean* f, bool v) {
    // A null field is written even if its value already reads as v, which turns an unanswered
    // switch into an explicit answer. An answered field with the same value is left alone.
    if (f->GetValue() == v && !f->GetIsNull()) return;
    // The earlier flag is put back instead of a plain false, so a call made inside a section that
    // already silences the field does not switch its notifications on too early.
    const bool saved = f->ChangeNotificationProcessing();
    f->SetChangeNotificationProcessing(true);
    f->SetValue(v);
    f->SetChangeNotificationProcessing(saved);
}
void Wyczysc(TAsyField* f) {
    if (!f->GetEmpty()) f->Clear();
}
// An unanswered switch counts as off, so the rules take the same branch for null and for false.
bool Prawda(TAsyBoolean* f) {
    return !f->GetIsNull() && f->GetValue();
}
} // namespace child_relief_cpp

// ---------------------------------------------------------------- person node

TUlgaNaDzieciPodatnik::TUlgaNaDzieciPodatnik(TSysNode* AParent, TKogoDane AKogo, bool AOnForm)
    : TSubNode(AParent,
               AOnForm ? QStringLiteral("FPodatnik: TUlgaNaDzieciPodatnik")
                       : QStringLiteral("Malzonek: TUlgaNaDzieciPodatnik"),
               QString()),
      FKogo(AKogo),
      FKogoJSONPrefix(AKogo == kdMal ? QStringLiteral("Malzonek_") : QStringLiteral("Podatnik_")),
      FKogoDane(AOnForm ? 1 : 2), FPodatnikOnForm(AOnForm) {}

// The tags start with the person's prefix because BuildJSON puts the fields of both persons into
// one flat object. The refund, for instance, is stored as Podatnik_PrzyslugKwRoznicy and
// Malzonek_PrzyslugKwRoznicy; without the prefix the two would share a key.
void TUlgaNaDzieciPodatnik::InitNode() {
    using namespace child_relief_cpp;
    TSubNode::InitNode();
    FSposobObliczaniaSamodzielnie = NewAsyNode<TAsyBoolean>(
        this, QString(), FKogoJSONPrefix + QStringLiteral("SposobObliczaniaSamodzielnie"));
    FSposobObliczaniaPrzezProgramMiesiace = NewAsyNode<TAsyBoolean>(
        this, QString(), FKogoJSONPrefix + QStringLiteral("SposobObliczaniaPrzezProgramMiesiace"));
    FSposobObliczaniaPrzezProgram = NewAsyNode<TAsyBoolean>(
        this, QString(), FKogoJSONPrefix + QStringLiteral("SposobObliczaniaPrzezProgram"));
    FDochodMalzonkowWZwiazkuPrzezCalyRok =
        NewAsyNode<TAsyBoolean>(this, QStringLiteral("FDochodMalzonkowWZwiazkuPrzezCalyRok: TAsyBoolean"),
                                FKogoJSONPrefix + QStringLiteral("DochodMalzonkowWZwiazkuPrzezCalyRok"));
    FDochodOsSamotnieWychowujacejDziecko =
        NewAsyNode<TAsyBoolean>(this, QStringLiteral("FDochodOsSamotnieWychowujacejDziecko: TAsyBoolean"),
                                FKogoJSONPrefix + QStringLiteral("DochodOsSamotnieWychowujacejDziecko"));
    FDochodOsNiePozostajacejWZwiazku =
        NewAsyNode<TAsyBoolean>(this, QStringLiteral("FDochodOsNiePozostajacejWZwiazku: TAsyBoolean"),
                                FKogoJSONPrefix + QStringLiteral("DochodOsNiePozostajacejWZwiazku"));
    FPIT36PIT37_ppSkladNaUbezpSpolDotArt21Ust1Pkt148IOd152Do154 = NewAsyNode<TAsyCurrency>(
        this, QStringLiteral("PIT36PIT37_ppSkladNaUbezpSpolDotArt21Ust1Pkt148IOd152Do154: TAsyCurrency"),
        FKogoJSONPrefix + QStringLiteral("ppSkladNaUbezpSpoleczDotArt21Ust1Pkt148"));
    FPIT36PIT37_SkladNaUbezpSpoleczIZdrow =
        NewAsyNode<TAsyCurrency>(this, QStringLiteral("FPIT36PIT37_SkladNaUbezpSpoleczIZdrow: TAsyCurrency"),
                                 FKogoJSONPrefix + QStringLiteral("SkladNaUbezpSpoleczIZdrow"));
    FPIT36PIT37_ppSkladNaUbezpSpoleczArt26Ust1Pkt2I2a = NewAsyNode<TAsyCurrency>(
        this, QStringLiteral("FPIT36PIT37_ppSkladNaUbezpSpoleczArt26Ust1Pkt2I2a: TAsyCurrency"),
        FKogoJSONPrefix + QStringLiteral("ppSkladNaUbezpSpoleczPIT36PIT37"));
    FPIT36PIT37_ppSkladNaUbezpZdrowUstawOSwiadczOpiekZdrow = NewAsyNode<TAsyCurrency>(
        this, QStringLiteral("FPIT36PIT37_ppSkladNaUbezpZdrowUstawOSwiadczOpiekZdrow: TAsyCurrency"),
        FKogoJSONPrefix + QStringLiteral("ppSkladNaUbezpZdrowPIT36PIT37"));
    FPIT36PIT37_RoznicaKwPrzyslOdliczAKwOdliczWZeznPod = NewAsyNode<TAsyCurrency>(
        this, QStringLiteral("FPIT36PIT37_RoznicaKwPrzyslOdliczAKwOdliczWZeznPod: TAsyCurrency"),
        FKogoJSONPrefix + QStringLiteral("RoznicaKwPrzyslOdliczAKwOdliczWZeznPod"));
    FPIT36PIT37_PrzyslugKwRoznicy =
        NewAsyNode<TAsyCurrency>(this, QStringLiteral("FPIT36PIT37_PrzyslugKwRoznicy: TAsyCurrency"),
                                 FKogoJSONPrefix + QStringLiteral("PrzyslugKwRoznicy"));
    FPIT36PIT37_ppPrzyslugKwRoznicy =
        NewAsyNode<TAsyCurrency>(this, QStringLiteral("FPIT36PIT37_ppPrzyslugKwRoznicy: TAsyCurrency"),
                                 FKogoJSONPrefix + QStringLiteral("ppPrzyslugKwRoznicy"));
}

// The order carries meaning. Slots 0 to 2 are the ways of computing and slots 3 to 5 the income
// conditions. UpdateForms and WymaganyRodzaj pick these by index and cast them to TAsyBoolean, so
// an amount placed among the first six would be cast to the wrong type.
std::vector<TAsyField*> TUlgaNaDzieciPodatnik::Pola() const {
    using namespace child_relief_cpp;
    return {FSposobObliczaniaSamodzielnie,
            FSposobObliczaniaPrzezProgramMiesiace,
            FSposobObliczaniaPrzezProgram,
            FDochodMalzonkowWZwiazkuPrzezCalyRok,
            FDochodOsSamotnieWychowujacejDziecko,
            FDochodOsNiePozostajacejWZwiazku,
            FPIT36PIT37_ppSkladNaUbezpSpolDotArt21Ust1Pkt148IOd152Do154,
            FPIT36PIT37_SkladNaUbezpSpoleczIZdrow,
            FPIT36PIT37_ppSkladNaUbezpSpoleczArt26Ust1Pkt2I2a,
            FPIT36PIT37_ppSkladNaUbezpZdrowUstawOSwiadczOpiekZdrow,
            FPIT36PIT37_RoznicaKwPrzyslOdliczAKwOdliczWZeznPod,
            FPIT36PIT37_PrzyslugKwRoznicy,
            FPIT36PIT37_ppPrzyslugKwRoznicy};
}

TUlgaNaDzieci* TUlgaNaDzieciPodatnik::Temat() const {
    using namespace child_relief_cpp;
    return dynamic_cast<TUlgaNaDzieci*>(FParent);
}

// The other person of the pair, seen from either side: asked of the spouse's node it gives the
// taxpayer. Null when the parent is not the topic.
TUlgaNaDzieciPodatnik* TUlgaNaDzieciPodatnik::Malzonek() const {
    using namespace child_relief_cpp;
    TUlgaNaDzieci* t = Temat();
    return t ? (t->FPodatnik == this ? t->FMalzonek : t->FPodatnik) : nullptr;
}

// Applies the rules between this person's answers, the spouse's answers and the children's
// amounts, then hands the change to the base class. Switches are corrected through Ustaw, which
// silences them, so the order of the steps below decides the outcome and not a chain of further
// changes.
void TUlgaNaDzieciPodatnik::Changed(TSysNode* Sender, TSysNode* Node, bool& Accept) {
    using namespace child_relief_cpp;
    TRootNode* r = GetAsystent();
    // The rules are meant for an ordinary edit. They stay off while the root reconstructs or
    // updates nodes and while this node's notifications are silenced, since a correction made then
    // would alter values that are just being loaded.
    const bool regula =
        !(r && (r->Reconstruction() || r->InNodeUpdating())) && !FChangeNotificationProcessing;
    // the income switches as they were, for a change the root refuses
    const QVariant wZwiazku = FDochodMalzonkowWZwiazkuPrzezCalyRok->GetAsVariant();
    const QVariant samotnie = FDochodOsSamotnieWychowujacejDziecko->GetAsVariant();
    if (regula) {
        // one way of computing, one income condition
        auto wylacz = [&](const std::vector<TAsyBoolean*>& pGrupa) {
            // Turning a switch on turns off the rest of its group. Turning one off sets nothing in
            // its place, so a group can end up without an answer.
            for (TAsyBoolean* f : pGrupa)
                if (Node == f && Prawda(f))
                    for (TAsyBoolean* g : pGrupa)
                        if (g != f) Ustaw(g, false);
        };
        // The exclusion must come before the steps below: they read the switches again and rely on
        // at most one way of computing being on after one was chosen.
        wylacz({FSposobObliczaniaSamodzielnie, FSposobObliczaniaPrzezProgramMiesiace,
                FSposobObliczaniaPrzezProgram});
        wylacz({FDochodMalzonkowWZwiazkuPrzezCalyRok, FDochodOsSamotnieWychowujacejDziecko,
                FDochodOsNiePozostajacejWZwiazku});
        TUlgaNaDzieci* t = Temat();
        TUlgaNaDzieciPodatnik* m = Malzonek();
        const bool metoda = Node == FSposobObliczaniaSamodzielnie ||
                            Node == FSposobObliczaniaPrzezProgramMiesiace ||
                            Node == FSposobObliczaniaPrzezProgram;
        const TEnumRodzajRozliczenia rr = t ? t->RR() : rroUndefined;
        if (t && metoda) {
            // the amounts of this person's children follow the way of computing
            const bool sam = Prawda(FSposobObliczaniaSamodzielnie);
            // The full amounts are dropped in three cases: the person stops computing alone,
            // another way changes while computing alone is still on, or another way is switched on
            // by separately settling spouses. Example: separate spouses and Miesiace just switched
            // on, so Node is not Samodzielnie and reads true; FPrzyslugujacaKwota of this person
            // is cleared for each child.
            const bool zmiana = (Node == FSposobObliczaniaSamodzielnie && !sam) ||
                                (Node != FSposobObliczaniaSamodzielnie && sam) ||
                                (rr == rroMalzonkowOsobno && Node != FSposobObliczaniaSamodzielnie &&
                                 Prawda(static_cast<TAsyBoolean*>(Node)));
            if (zmiana)
                for (TSubNode* s : t->FDzieci->Items())
                    Wyczysc(static_cast<TUlgaNaDzieciDziecko*>(s)->Info(FKogo)->FPrzyslugujacaKwota);
            if (Node == FSposobObliczaniaSamodzielnie && sam && rr == rroMalzonkowOsobno) {
                // The return and its first annex are looked up without creating them. If either is
                // missing, a person who has just chosen to compute alone loses the three income
                // answers.
                THolder* h = Zeznanie(t, FKogo, false);
                if (!h || !PITOZeznania(h, 0, false))
                    for (TAsyBoolean* f :
                         {FDochodMalzonkowWZwiazkuPrzezCalyRok, FDochodOsSamotnieWychowujacejDziecko,
                          FDochodOsNiePozostajacejWZwiazku})
                        Ustaw(f, false);
            }
        }
        // For separately settling spouses PrzezProgram is a shared answer. Switching it on here
        // switches it on for the spouse and clears the spouse's other two ways; choosing another
        // way here moves a spouse still on PrzezProgram to Miesiace.
        if (t && m && metoda && rr == rroMalzonkowOsobno) {
            // spouses separately: only one of them computes for all returns known
            if (Prawda(FSposobObliczaniaPrzezProgram)) {
                Ustaw(m->FSposobObliczaniaSamodzielnie, false);
                Ustaw(m->FSposobObliczaniaPrzezProgramMiesiace, false);
                Ustaw(m->FSposobObliczaniaPrzezProgram, true);
            } else if (Prawda(m->FSposobObliczaniaPrzezProgram)) {
                Ustaw(m->FSposobObliczaniaSamodzielnie, false);
                Ustaw(m->FSposobObliczaniaPrzezProgramMiesiace, true);
                Ustaw(m->FSposobObliczaniaPrzezProgram, false);
                // Parts marked as results were computed under the way just given up, so they are
                // cleared. Parts that are not results are the user's and stay.
                for (TAsyField* f :
                     {static_cast<TAsyField*>(m->FPIT36PIT37_ppSkladNaUbezpSpoleczArt26Ust1Pkt2I2a),
                      static_cast<TAsyField*>(m->FPIT36PIT37_ppSkladNaUbezpZdrowUstawOSwiadczOpiekZdrow)})
                    if (f->GetIsResult()) Wyczysc(f);
            }
        }
        // Switching PrzezProgram off clears the part amounts marked as results: for both parents
        // when the spouses settle separately, otherwise for this person alone. In a joint
        // settlement this step leaves them as they are.
        if (t && Node == FSposobObliczaniaPrzezProgram && !Prawda(FSposobObliczaniaPrzezProgram) &&
            rr != rroMalzonkowRazem)
            // the parts the program computed give way
            for (TSubNode* s : t->FDzieci->Items()) {
                auto* d = static_cast<TUlgaNaDzieciDziecko*>(s);
                for (TUlgaNaDzieciDzieckoPodatnikInfo* i : {d->FPodatnik, d->FMalzonek})
                    if ((rr == rroMalzonkowOsobno || i->FKogo == FKogo) &&
                        i->FppPrzyslugujacaKwota->GetIsResult())
                        Wyczysc(i->FppPrzyslugujacaKwota);
            }
    }
    // Accept may come back false from this call. The two income answers had to be read before the
    // rules ran, because by now the exclusion may have changed them.
    TSubNode::Changed(Sender, Node, Accept);
    if (regula && !Accept && r) {
        auto wroc = [r](TAsyBoolean* f, const QVariant& v) {
            // The field the root records as modified is skipped; the other one is put back
            // silently, so that restoring it does not count as a new edit. The record is cleared
            // after both calls, as each of them still compares against it.
            if (r->GetModifiedField() == f) return;
            const bool saved = f->ChangeNotificationProcessing();
            f->SetChangeNotificationProcessing(true);
            f->SetAsVariant(v);
            f->SetChangeNotificationProcessing(saved);
        };
        wroc(FDochodMalzonkowWZwiazkuPrzezCalyRok, wZwiazku);
        wroc(FDochodOsSamotnieWychowujacejDziecko, samotnie);
        r->SetModifiedField(nullptr);
    }
}

// A child counts for a person who shows a claim on it. The taxpayer also gets a child the spouse
// does not claim and, in kinds ordered before rroMalzonkowRazem, any child at all, so a newly
// added child without answers belongs to the taxpayer. The comparison depends on the order of the
// enumerators. An empty list gives false.
bool TUlgaNaDzieciPodatnik::PrzyslugujeOdliczenieNaDzieci() const {
    using namespace child_relief_cpp;
    TUlgaNaDzieci* t = Temat();
    if (!t) return false;
    const TEnumRodzajRozliczenia rr = t->RR();
    const TUlgaNaDzieciPodatnik* m = Malzonek();
    for (TSubNode* s : t->FDzieci->Items()) {
        auto* d = static_cast<TUlgaNaDzieciDziecko*>(s);
        if (d->PodatnikInfoOf(this)->WykazujeOdliczenie(this)) return true;
        if (FPodatnikOnForm && (rr < rroMalzonkowRazem || !d->PodatnikInfoOf(m)->WykazujeOdliczenie(m)))
            return true;
    }
    return false;
}

void* TUlgaNaDzieciPodatnik::QueryIntf(const QUuid& IID) {
    using namespace child_relief_cpp;
    // The result is an untyped pointer, so the cast to the interface has to happen here: it
    // selects the address of that base within the object, which can differ from the address of the
    // object itself.
    if (IID == IUlgaNaDzieciPodatnik::IID) return static_cast<IUlgaNaDzieciPodatnik*>(this);
    return TSubNode::QueryIntf(IID);
}

// ---------------------------------------------------------------- one child as one person claims it

TUlgaNaDzieciDzieckoPodatnikInfo::TUlgaNaDzieciDzieckoPodatnikInfo(TSysNode* AParent, TKogoDane AKogo)
    : TSubNode(AParent,
               AKogo == kdMal ? QStringLiteral("FMalzonek.TUlgaNaDzieciDzieckoPodatnikInfo")
                              : QStringLiteral("FPodatnik.TUlgaNaDzieciDzieckoPodatnikInfo"),
               QString()),
      FKogo(AKogo),
      FKogoJSONPrefix(AKogo == kdMal ? QStringLiteral("Malzonek_") : QStringLiteral("Podatnik_")) {}

// The fields start without JSON tags because a tag includes the child's position, which this node
// does not know. UstawPrzyrostek supplies it, and BuildJSON leaves out a field that is still
// untagged.
void TUlgaNaDzieciDzieckoPodatnikInfo::InitNode() {
    using namespace child_relief_cpp;
    TSubNode::InitNode();
    FOdliczenieCalyRok =
        NewAsyNode<TAsyBoolean>(this, QStringLiteral("FOdliczenieCalyRok: TAsyBoolean"), QString());
    for (auto& m : FOdliczenieMiesiac)
        m = NewAsyNode<TAsyBoolean>(this, QStringLiteral("FOdliczenieMiesiac[i]: TAsyBoolean"), QString());
    FPrzyslugujacaKwota =
        NewAsyNode<TAsyCurrency>(this, QStringLiteral("FPrzyslugujacaKwota: TAsyCurrency"), QString());
    FppPrzyslugujacaKwota =
        NewAsyNode<TAsyCurrency>(this, QStringLiteral("FppPrzyslugujacaKwota: TAsyCurrency"), QString());
}

// A tag is made of the person's prefix, the name and the child's suffix. For the spouse, m = 2 and
// suffix #0 the month tag becomes Malzonek_OdliczenieMiesiac_3#0, so months count from 1 in the
// text and from 0 in the array.
void TUlgaNaDzieciDzieckoPodatnikInfo::UstawPrzyrostek(const QString& s) {
    using namespace child_relief_cpp;
    FOdliczenieCalyRok->SetJSONTag(FKogoJSONPrefix + QStringLiteral("OdliczenieCalyRok") + s);
    for (int m = 0; m < 12; ++m)
        FOdliczenieMiesiac[m]->SetJSONTag(FKogoJSONPrefix +
                                          QStringLiteral("OdliczenieMiesiac_%1").arg(m + 1) + s);
    FPrzyslugujacaKwota->SetJSONTag(FKogoJSONPrefix + QStringLiteral("PrzyslugujacaKwota") + s);
    FppPrzyslugujacaKwota->SetJSONTag(FKogoJSONPrefix + QStringLiteral("ppPrzyslugujacaKwota") + s);
}

std::vector<TAsyField*> TUlgaNaDzieciDzieckoPodatnikInfo::Pola() const {
    using namespace child_relief_cpp;
    std::vector<TAsyField*> a{FOdliczenieCalyRok};
    a.insert(a.end(), FOdliczenieMiesiac, FOdliczenieMiesiac + 12);
    a.insert(a.end(), {FPrzyslugujacaKwota, FppPrzyslugujacaKwota});
    return a;
}

TIntfPtr<IAsyBoolean> TUlgaNaDzieciDzieckoPodatnikInfo::GetOdliczenieMiesiac(uint8_t Miesiac) {
    using namespace child_relief_cpp;
    // Both ends need the test: month 12 maps to the last slot, 11, while month 0 would index slot
    // -1.
    if (Miesiac < 1 || Miesiac > 12)
        throw ERycoError(QStringLiteral("Nieprawidłowy miesiąc: %1").arg(Miesiac));
    return FOdliczenieMiesiac[Miesiac - 1];
}

bool TUlgaNaDzieciDzieckoPodatnikInfo::ZaznaczonoJedenZPrzelacznikow() const {
    using namespace child_relief_cpp;
    if (Prawda(FOdliczenieCalyRok)) return true;
    for (TAsyBoolean* m : FOdliczenieMiesiac)
        if (Prawda(m)) return true;
    return false;
}

// The claim is null when the year switch, the twelve months and the part amount are all null. The
// full amount matters in one case, when the spouses settle separately and this person computes
// alone. Elsewhere a claim holding nothing but a full amount still reports null, so a caller that
// cares about that amount has to test the field itself.
bool TUlgaNaDzieciDzieckoPodatnikInfo::DeepNull() {
    using namespace child_relief_cpp;
    bool n = FOdliczenieCalyRok->GetIsNull() && FppPrzyslugujacaKwota->GetIsNull();
    for (TAsyBoolean* m : FOdliczenieMiesiac)
        n = n && m->GetIsNull();
    if (!n) return false;
    // The topic sits above the child and the list. If one of the links has another type, the
    // settlement kind cannot be asked and the claim stays null.
    auto* d = dynamic_cast<TUlgaNaDzieciDziecko*>(FParent);
    auto* col = d ? dynamic_cast<TUlgaNaDzieciDzieckoCol*>(d->Parent()) : nullptr;
    auto* t = col ? dynamic_cast<TUlgaNaDzieci*>(col->Parent()) : nullptr;
    if (t && t->RR() == rroMalzonkowOsobno && Prawda(t->Osoba(FKogo)->FSposobObliczaniaSamodzielnie))
        return FPrzyslugujacaKwota->GetEmpty();
    return true;
}

// The tests go by strength. A marked year or month is a claim under any way of computing; the full
// amount counts if the person computes alone; the part amount counts with Miesiace on or with no
// way chosen. Example: Samodzielnie on, no month marked, the full amount empty and the part amount
// filled gives false at the third test.
bool TUlgaNaDzieciDzieckoPodatnikInfo::WykazujeOdliczenie(const TUlgaNaDzieciPodatnik* p) const {
    using namespace child_relief_cpp;
    if (ZaznaczonoJedenZPrzelacznikow()) return true;
    if (Prawda(p->FSposobObliczaniaSamodzielnie) && !FPrzyslugujacaKwota->GetEmpty()) return true;
    if (!Prawda(p->FSposobObliczaniaPrzezProgramMiesiace) &&
        (Prawda(p->FSposobObliczaniaSamodzielnie) || Prawda(p->FSposobObliczaniaPrzezProgram)))
        return false;
    return !FppPrzyslugujacaKwota->GetEmpty();
}

void TUlgaNaDzieciDzieckoPodatnikInfo::Changed(TSysNode* Sender, TSysNode* Node, bool& Accept) {
    using namespace child_relief_cpp;
    TRootNode* r = GetAsystent();
    // The whole year and single months exclude each other. Marking March while the year is marked
    // clears the year, marking the year clears the twelve months, and unmarking either sets
    // nothing in its place.
    if (!(r && r->InNodeUpdating()) && !FChangeNotificationProcessing) {
        // the whole year or months
        if (Node == FOdliczenieCalyRok && Prawda(FOdliczenieCalyRok)) {
            for (TAsyBoolean* m : FOdliczenieMiesiac)
                Ustaw(m, false);
        } else {
            for (TAsyBoolean* m : FOdliczenieMiesiac)
                if (Node == m && Prawda(m)) Ustaw(FOdliczenieCalyRok, false);
        }
    }
    TSubNode::Changed(Sender, Node, Accept);
}

// Sends one parent's claim to the form. Switches are written in any case, while each amount is
// either written or merely bound to its box, depending on who is to supply it.
void TUlgaNaDzieciDzieckoPodatnikInfo::Zapisz(TPITO_OdliczeniePITOsobaFizyczna* b, TUlgaNaDzieciPodatnik* p,
                                              TEnumRodzajRozliczenia pRR, bool pObajUprawnieni) {
    using namespace child_relief_cpp;
    if (!b) return;
    // The qualified name is required: inside this class a plain Zapisz finds the member function,
    // which hides the one from the namespace.
    uAstOdliczenia::Zapisz(FOdliczenieCalyRok, b->PITO_OdliczenieCalyRok);
    for (int m = 0; m < 12; ++m)
        uAstOdliczenia::Zapisz(FOdliczenieMiesiac[m], b->PITO_OdliczenieMiesiacami->GetMiesiac(m + 1));
    TPoleFormularza* kwota = b->PITO_PrzyslugOdliczenieZTytUlgiNaDzieci;
    TPoleFormularza* czesc =
        b->PITO_PrzyslugOdliczenieZTytUlgiNaDzieci
            ? b->PITO_PrzyslugOdliczenieZTytUlgiNaDzieci->PITO_ppPrzyslugOdliczenieZTytUlgiNaDzieci
            : nullptr;
    if (kwota) {
        // The full amount is written when three things hold: the person computes alone, the box is
        // not a result and the field is open. Failing one of them, the field is bound without
        // writing, so it does not replace an amount that the form supplies.
        if (Prawda(p->FSposobObliczaniaSamodzielnie) && !kwota->GetIsResultField() &&
            FPrzyslugujacaKwota->GetEnabled())
            uAstOdliczenia::Zapisz(FPrzyslugujacaKwota, kwota);
        else
            FPrzyslugujacaKwota->Bind(kwota);
    }
    if (czesc) {
        // Jointly, the part is written unless Miesiace is on. Separately with both spouses
        // entitled, it is bound. In the remaining cases it is written if neither PrzezProgram nor
        // Samodzielnie is on and the box is not a result. Example: a single taxpayer on Miesiace
        // with an ordinary box gives pisz = true, and the same taxpayer on PrzezProgram gives
        // false.
        bool pisz;
        if (pRR == rroMalzonkowRazem)
            pisz = !Prawda(p->FSposobObliczaniaPrzezProgramMiesiace);
        else if (pRR == rroMalzonkowOsobno && pObajUprawnieni)
            pisz = false;
        else
            pisz = !Prawda(p->FSposobObliczaniaPrzezProgram) && !Prawda(p->FSposobObliczaniaSamodzielnie) &&
                   !czesc->GetIsResultField();
        if (pisz)
            uAstOdliczenia::Zapisz(FppPrzyslugujacaKwota, czesc);
        else
            FppPrzyslugujacaKwota->Bind(czesc);
    }
}

// Reads the boxes that Zapisz addresses, but without its conditions: neither the way of computing
// nor the settlement kind is asked, so a claim can be read whatever the persons' answers are.
void TUlgaNaDzieciDzieckoPodatnikInfo::Czytaj(TPITO_OdliczeniePITOsobaFizyczna* b) {
    using namespace child_relief_cpp;
    if (!b) return;
    Wczytaj(FOdliczenieCalyRok, b->PITO_OdliczenieCalyRok);
    for (int m = 0; m < 12; ++m)
        Wczytaj(FOdliczenieMiesiac[m], b->PITO_OdliczenieMiesiacami->GetMiesiac(m + 1));
    // The box of the part amount hangs under the box of the full amount, so it can be reached once
    // that one exists.
    if (auto* k = b->PITO_PrzyslugOdliczenieZTytUlgiNaDzieci) {
        Wczytaj(FPrzyslugujacaKwota, k);
        Wczytaj(FppPrzyslugujacaKwota, k->PITO_ppPrzyslugOdliczenieZTytUlgiNaDzieci);
    }
}

void* TUlgaNaDzieciDzieckoPodatnikInfo::QueryIntf(const QUuid& IID) {
    using namespace child_relief_cpp;
    if (IID == IUlgaNaDzieciDzieckoPodatnikInfo::IID)
        return static_cast<IUlgaNaDzieciDzieckoPodatnikInfo*>(this);
    return TSubNode::QueryIntf(IID);
}

// ---------------------------------------------------------------- child

void TUlgaNaDzieciDziecko::InitNode() {
    using namespace child_relief_cpp;
    TSubNode::InitNode();
    FPesel = NewAsyNode<uAstSystem::TAsyText>(this, QStringLiteral("FPesel: TAsyText"), QString());
    FImie = NewAsyNode<uAstSystem::TAsyText>(this, QStringLiteral("FImie: TAsyText"), QString());
    FImie->SetInitialized(true);
    FNazwisko = NewAsyNode<uAstSystem::TAsyText>(this, QStringLiteral("FNazwisko: TAsyText"), QString());
    FDataUrodzenia = NewAsyNode<TAsyDate>(this, QStringLiteral("FDataUrodzenia: TAsyDate"), QString());
    // Both claim nodes exist for each child in any kind of settlement. A parent without a claim is
    // recognised by DeepNull and not by a null pointer, so the claims are used without a test.
    FPodatnik = NewAsyNode<TUlgaNaDzieciDzieckoPodatnikInfo>(this, kdPod);
    FMalzonek = NewAsyNode<TUlgaNaDzieciDzieckoPodatnikInfo>(this, kdMal);
}

// The suffix is the zero-based position: the first child's name is stored under Imie#0. When
// positions change, the suffixes of the child and both claims have to be renewed together,
// otherwise two children would share keys in the flat JSON object.
void TUlgaNaDzieciDziecko::UstawPrzyrostek(int pPozycja) {
    using namespace child_relief_cpp;
    const QString s = QStringLiteral("#%1").arg(pPozycja);
    FPesel->SetJSONTag(QStringLiteral("Pesel") + s);
    FImie->SetJSONTag(QStringLiteral("Imie") + s);
    FNazwisko->SetJSONTag(QStringLiteral("Nazwisko") + s);
    FDataUrodzenia->SetJSONTag(QStringLiteral("DataUrodzenia") + s);
    FPodatnik->UstawPrzyrostek(s);
    FMalzonek->UstawPrzyrostek(s);
}

// The object is flat, so the same text goes to the child and to both claims. Their tags keep them
// apart, by position and by the person's prefix.
void TUlgaNaDzieciDziecko::SetAsJSON(const QString& Value) {
    using namespace child_relief_cpp;
    TSubNode::SetAsJSON(Value);
    FPodatnik->SetAsJSON(Value);
    FMalzonek->SetAsJSON(Value);
}

// A generated name fills FImie as well, so a child that has one is no longer without identity by
// this test. NazwijZastepcze therefore looks at the text of the name in addition.
bool TUlgaNaDzieciDziecko::BezIdentyfikacji() const {
    using namespace child_relief_cpp;
    return FPesel->GetEmpty() && FImie->GetEmpty() && FNazwisko->GetEmpty() && FDataUrodzenia->GetEmpty();
}

// The two persons are not treated alike: a child on which neither parent has data counts as the
// taxpayer's. Data of the spouse alone gives false for the taxpayer and true for the spouse; data
// of both gives true twice. Each child thus belongs to at least one person, which PiszDzieci
// depends on.
bool TUlgaNaDzieciDziecko::IstniejaDanePodatnika_(TKogoDane pKogo) const {
    using namespace child_relief_cpp;
    if (pKogo == kdMal) return !FMalzonek->DeepNull();
    return !(FPodatnik->DeepNull() && !FMalzonek->DeepNull());
}

void TUlgaNaDzieciDziecko::Changed(TSysNode* Sender, TSysNode* Node, bool& Accept) {
    using namespace child_relief_cpp;
    TRootNode* r = GetAsystent();
    if (!(r && (r->Reconstruction() || r->InNodeUpdating())) && !FChangeNotificationProcessing &&
        (Node == FPesel || Node == FNazwisko || Node == FDataUrodzenia) &&
        Tekst(FImie).toLower().contains(QStringLiteral("dziecko")) &&
        !(FPesel->GetEmpty() && FNazwisko->GetEmpty() && FDataUrodzenia->GetEmpty())) {
        // a generated name gives way to the child's real data
        const bool saved = FImie->ChangeNotificationProcessing();
        // The name is emptied silently. With real data in another field BezIdentyfikacji is now
        // false and the name no longer contains the word, so NazwijZastepcze does not put a
        // generated name back.
        FImie->SetChangeNotificationProcessing(true);
        FImie->SetAsVariant(QVariant());
        FImie->SetChangeNotificationProcessing(saved);
    }
    auto* col = dynamic_cast<TUlgaNaDzieciDzieckoCol*>(FParent);
    auto* t = col ? dynamic_cast<TUlgaNaDzieci*>(col->Parent()) : nullptr;
    if (t && t->RR() == rroMalzonkowOsobno && !(r && (r->Reconstruction() || r->InNodeUpdating())) &&
        !FChangeNotificationProcessing) {
        // spouses separately: the part belongs to the parent who claims the child
        const bool p = FPodatnik->ZaznaczonoJedenZPrzelacznikow(),
                   m = FMalzonek->ZaznaczonoJedenZPrzelacznikow();
        // The first match wins. Marks by the taxpayer alone, or an edit of the taxpayer's full
        // amount, clear the spouse's part; marks by the spouse alone, or an edit of the spouse's
        // full amount, clear the taxpayer's. If both parents have marks and no full amount was
        // edited, both parts stay.
        if (p && !m)
            Wyczysc(FMalzonek->FppPrzyslugujacaKwota);
        else if (Node == FPodatnik->FPrzyslugujacaKwota)
            Wyczysc(FMalzonek->FppPrzyslugujacaKwota);
        else if ((m && !p) || Node == FMalzonek->FPrzyslugujacaKwota)
            Wyczysc(FPodatnik->FppPrzyslugujacaKwota);
    }
    TSubNode::Changed(Sender, Node, Accept);
}

void TUlgaNaDzieciDziecko::CheckErrors() {
    using namespace child_relief_cpp;
    TSubNode::CheckErrors();
    THZestaw* z = GetHolder();
    TDataTransferSet* s = z ? z->GetZestaw() : nullptr;
    // The message belongs to a check of all errors, so a generated name is not reported during
    // ordinary editing. The word is sought in any letter case, the same way NazwijZastepcze
    // recognises its own names.
    if (s && s->Zestaw() && s->Zestaw()->GetIsCheckAllErrors() &&
        Tekst(FImie).toLower().contains(QStringLiteral("dziecko")))
        DodajKomunikat(FImie,
                       QStringLiteral("Wartość pola została określona przez program, wprowadź poprawne imię "
                                      "dziecka lub podaj tylko jego numer PESEL."));
}

void* TUlgaNaDzieciDziecko::QueryIntf(const QUuid& IID) {
    using namespace child_relief_cpp;
    if (IID == IUlgaNaDzieciDziecko::IID) return static_cast<IUlgaNaDzieciDziecko*>(this);
    return TSubNode::QueryIntf(IID);
}

// ---------------------------------------------------------------- children list

TSubNode* TUlgaNaDzieciDzieckoCol::CreateItem(const QString&) {
    using namespace child_relief_cpp;
    auto* d = NewAsyNode<TUlgaNaDzieciDziecko>(this);
    // The new child is not in FItems yet, so the count equals its zero-based position: with two
    // children present it gets the suffix #2.
    d->UstawPrzyrostek(GetItemCount());
    return d;
}

TUlgaNaDzieciDziecko* TUlgaNaDzieciDzieckoCol::Dodaj() {
    using namespace child_relief_cpp;
    // AddNew may give nothing. Renumbering runs either way, and the null is passed on for the
    // caller to test.
    TIntfPtr<IAsyNode> n = AddNew();
    Przenumeruj();
    return n ? static_cast<TUlgaNaDzieciDziecko*>(dynamic_cast<TSubNode*>(n.Get())) : nullptr;
}

std::vector<TIntfPtr<IUlgaNaDzieciDziecko>> TUlgaNaDzieciDzieckoCol::Add(int Count) {
    using namespace child_relief_cpp;
    std::vector<TIntfPtr<IUlgaNaDzieciDziecko>> a;
    // Adding several children is handled as one change. FAddMultiple keeps Changed from naming
    // children halfway through, and the silenced list sends no notice per child.
    FAddMultiple = true;
    const bool saved = FChangeNotificationProcessing;
    FChangeNotificationProcessing = true;
    try {
        for (int i = 0; i < Count; ++i)
            if (TSubNode* s = CreateItem(QString())) {
                FItems.push_back(s);
                a.emplace_back(static_cast<TUlgaNaDzieciDziecko*>(s));
            }
    } catch (...) {
        // Both flags have to be undone on failure too, or later edits of the list would go without
        // naming and without the rules. Children already pushed stay in FItems.
        FChangeNotificationProcessing = saved;
        FAddMultiple = false;
        throw;
    }
    FChangeNotificationProcessing = saved;
    FAddMultiple = false;
    // Generated names were held back during the loop and are given here in one pass. One
    // notification for the batch follows, except in reconstruction or when nothing was added, as
    // with a Count of zero.
    Przenumeruj();
    TRootNode* r = GetAsystent();
    if (!a.empty() && !(r && r->Reconstruction())) {
        bool accept = true;
        Changed(this, this, accept);
    }
    return a;
}

void TUlgaNaDzieciDzieckoCol::AddItemFromJSON(const QJsonValue& pElement) {
    using namespace child_relief_cpp;
    // Dodaj numbers the child before the text is assigned. The order matters because the tags
    // under which its values are stored contain the position.
    if (TUlgaNaDzieciDziecko* d = Dodaj()) AssignItemJSON(d, TJSONWrapper::QtValueText(pElement));
}

void TUlgaNaDzieciDzieckoCol::RemoveChild(TSysNode* Node) {
    using namespace child_relief_cpp;
    TAsyCollection::RemoveChild(Node);
    // A removal shifts the children behind the removed one, so their tags and generated names must
    // follow. Outside the active state the remaining nodes are left untouched.
    if (FState == osActive) Przenumeruj();
}

void TUlgaNaDzieciDzieckoCol::Changed(TSysNode* Sender, TSysNode* Node, bool& Accept) {
    using namespace child_relief_cpp;
    // Naming comes before the base call, so whoever receives the notification finds the names
    // already in place.
    if (!FChangeNotificationProcessing && !FAddMultiple) NazwijZastepcze();
    TAsyCollection::Changed(Sender, Node, Accept);
}

void TUlgaNaDzieciDzieckoCol::Przesun(TUlgaNaDzieciDziecko* pDziecko, int pPozycja) {
    using namespace child_relief_cpp;
    auto it = std::find(FItems.begin(), FItems.end(), pDziecko);
    if (it == FItems.end()) return;
    FItems.erase(it);
    // The position refers to the list without the moved child and is limited to its ends. With A,
    // B, C, moving A to 2 gives B, C, A; asking for 5 gives the same, and -1 puts the child first.
    // A child not in the list changes nothing.
    pPozycja = std::clamp(pPozycja, 0, static_cast<int>(FItems.size()));
    FItems.insert(FItems.begin() + pPozycja, pDziecko);
    Przenumeruj();
}

// Has to run after each change of order or count. Tags are made from the index and generated names
// from the index plus one, so both go stale when a child moves.
void TUlgaNaDzieciDzieckoCol::Przenumeruj() {
    using namespace child_relief_cpp;
    for (int i = 0; i < GetItemCount(); ++i)
        Dziecko(i)->UstawPrzyrostek(i);
    NazwijZastepcze();
}

void TUlgaNaDzieciDzieckoCol::NazwijZastepcze() {
    using namespace child_relief_cpp;
    TRootNode* r = GetAsystent();
    // In reconstruction the names must stay as the annexes have them, because Odbuduj compares
    // them with the name boxes to recognise a child listed by both spouses.
    if (r && r->Reconstruction()) return;
    for (int i = GetItemCount() - 1; i >= 0; --i) {
        TUlgaNaDzieciDziecko* d = Dziecko(i);
        // A name containing the word counts as generated and follows the position: once the first
        // of two such children is removed, dziecko 2 becomes dziecko 1. A name that is already
        // right is skipped, and the others are set silently, so that naming does not start another
        // round through Changed.
        if (d->BezIdentyfikacji() || Tekst(d->FImie).toLower().contains(QStringLiteral("dziecko"))) {
            const QString name = QStringLiteral("dziecko %1").arg(i + 1);
            if (Tekst(d->FImie) == name) continue;
            const bool saved = d->FImie->ChangeNotificationProcessing();
            d->FImie->SetChangeNotificationProcessing(true);
            d->FImie->SetAsVariant(name);
            d->FImie->SetChangeNotificationProcessing(saved);
        }
    }
}

// Asks whether any child belongs to the person, with the rule that a child without data is the
// taxpayer's. For a list of blank children this is true for the taxpayer and false for the spouse.
bool TUlgaNaDzieciDzieckoCol::IstniejaDanePodatnika_(TKogoDane pKogo) const {
    using namespace child_relief_cpp;
    for (TSubNode* s : FItems)
        if (static_cast<TUlgaNaDzieciDziecko*>(s)->IstniejaDanePodatnika_(pKogo)) return true;
    return false;
}

// The strict counterpart of the method with the trailing underscore: a blank child counts for
// neither person, because the claim itself must hold data.
bool TUlgaNaDzieciDzieckoCol::IstniejaDanePodatnika(TKogoDane pKogo) const {
    using namespace child_relief_cpp;
    for (TSubNode* s : FItems)
        if (!static_cast<TUlgaNaDzieciDziecko*>(s)->Info(pKogo)->DeepNull()) return true;
    return false;
}

bool TUlgaNaDzieciDzieckoCol::IstniejaDaneOsobyWarunkujaceOsobneRozliczenieMalzonkow(TKogoDane pKogo) const {
    using namespace child_relief_cpp;
    // A part amount forces separate settlement when it is the spouse's. For the taxpayer the
    // answer is false without a look at the list.
    if (pKogo != kdMal) return false;
    for (TSubNode* s : FItems)
        if (!static_cast<TUlgaNaDzieciDziecko*>(s)->FMalzonek->FppPrzyslugujacaKwota->GetEmpty()) return true;
    return false;
}

bool TUlgaNaDzieciDzieckoCol::IstniejaDaneWarunkujaceRozliczenieZMalzonkiem() const {
    using namespace child_relief_cpp;
    for (TSubNode* s : FItems) {
        TUlgaNaDzieciDzieckoPodatnikInfo* m = static_cast<TUlgaNaDzieciDziecko*>(s)->FMalzonek;
        // The two amounts are tested besides DeepNull, which ignores the full amount in most
        // settlement kinds and looks at null instead of empty for the part.
        if (!m->DeepNull() || !m->FPrzyslugujacaKwota->GetEmpty() || !m->FppPrzyslugujacaKwota->GetEmpty())
            return true;
    }
    return false;
}

void* TUlgaNaDzieciDzieckoCol::QueryIntf(const QUuid& IID) {
    using namespace child_relief_cpp;
    if (IID == IUlgaNaDzieciDzieckoCol::IID) return static_cast<IUlgaNaDzieciDzieckoCol*>(this);
    return TAsyCollection::QueryIntf(IID);
}

// ---------------------------------------------------------------- topic item

void TUlgaNaDzieci::InitNode() {
    using namespace child_relief_cpp;
    TSubNode::InitNode();
    FPIT36PIT37_ppObliczKwDodatkZwrotUlgaNaDzieciPrzeProgram = NewAsyNode<TAsyBoolean>(
        this, QString(), QStringLiteral("ObliczKwDodatkZwrotUlgaNaDzieciPrzeProgram"));
    FPIT36PIT37_ppObliczKwDodatkZwrotUlgaNaDzieciSamodzielnie = NewAsyNode<TAsyBoolean>(
        this, QString(), QStringLiteral("ObliczKwDodatkZwrotUlgaNaDzieciSamodzielnie"));
    FKwotaDzielonaMiedzyMalzonkow =
        NewAsyNode<TAsyBoolean>(this, QStringLiteral("FKwotaDzielonaMiedzyMalzonkow: TAsyBoolean"),
                                QStringLiteral("KwotaDzielonaMiedzyMalzonkow"));
    FPodatnik = NewAsyNode<TUlgaNaDzieciPodatnik>(this, kdPod, true);
    FMalzonek = NewAsyNode<TUlgaNaDzieciPodatnik>(this, kdMal, false);
    FDzieci = NewAsyNode<TUlgaNaDzieciDzieckoCol>(this);
    // Computing by months is the taxpayer's starting answer, set silently. The spouse starts with
    // no way chosen.
    Ustaw(FPodatnik->FSposobObliczaniaPrzezProgramMiesiace, true);
    TRootNode* r = GetAsystent();
    // A topic under reconstruction gets no default. Odbuduj sets the answer found in the return
    // without clearing the other switch, and PiszWybor takes the first true field, so a default
    // left on here would win over a return that says Samodzielnie.
    if (!(r && r->Reconstruction())) Ustaw(FPIT36PIT37_ppObliczKwDodatkZwrotUlgaNaDzieciPrzeProgram, true);
}

TEnumRodzajRozliczenia TUlgaNaDzieci::RR() const {
    using namespace child_relief_cpp;
    THZestaw* z = GetHolder();
    return z ? z->RodzajRozliczenia() : rroUndefined;
}

// Handles the rules that need the whole topic: the refund switches, the refund amounts of both
// persons and the children's amounts. The returns are looked up without creating any, so an edit
// that is later refused leaves no new form behind.
void TUlgaNaDzieci::Changed(TSysNode* Sender, TSysNode* Node, bool& Accept) {
    using namespace child_relief_cpp;
    TRootNode* r = GetAsystent();
    if (!(r && (r->Reconstruction() || r->InNodeUpdating())) && !FChangeNotificationProcessing) {
        // one way of computing the additional refund
        if (Node == FPIT36PIT37_ppObliczKwDodatkZwrotUlgaNaDzieciPrzeProgram &&
            Prawda(FPIT36PIT37_ppObliczKwDodatkZwrotUlgaNaDzieciPrzeProgram))
            Ustaw(FPIT36PIT37_ppObliczKwDodatkZwrotUlgaNaDzieciSamodzielnie, false);
        if (Node == FPIT36PIT37_ppObliczKwDodatkZwrotUlgaNaDzieciSamodzielnie &&
            Prawda(FPIT36PIT37_ppObliczKwDodatkZwrotUlgaNaDzieciSamodzielnie))
            Ustaw(FPIT36PIT37_ppObliczKwDodatkZwrotUlgaNaDzieciPrzeProgram, false);
        const TEnumRodzajRozliczenia rr = RR();
        auto zeznanie = [this](TKogoDane k) { return Zeznanie(this, k, false) != nullptr; };
        // An open field may hold an amount the user typed and is kept; a closed one can hold
        // nothing but an outdated value and is cleared.
        auto wyczyscZablokowane = [](TAsyField* f) {
            if (!f->GetEnabled()) Wyczysc(f);
        };
        if (Node == FPIT36PIT37_ppObliczKwDodatkZwrotUlgaNaDzieciSamodzielnie &&
            Prawda(FPIT36PIT37_ppObliczKwDodatkZwrotUlgaNaDzieciSamodzielnie)) {
            // the refund amounts the user may not type give way
            std::vector<TUlgaNaDzieciPodatnik*> osoby;
            // Picks the persons who have a return of their own. In a joint settlement both share
            // the taxpayer's return, so the spouse is not in this list and loses the difference
            // alone, in the step after this one.
            if ((rr == rroPodatnika || rr == rroOsobySamotnieWychowujacejDziecko ||
                 rr == rroMalzonkowRazem) &&
                zeznanie(kdPod))
                osoby.push_back(FPodatnik);
            if (rr == rroMalzonkowRazem && zeznanie(kdPod))
                wyczyscZablokowane(FMalzonek->FPIT36PIT37_RoznicaKwPrzyslOdliczAKwOdliczWZeznPod);
            if (rr == rroMalzonkowOsobno)
                for (TUlgaNaDzieciPodatnik* p : {FPodatnik, FMalzonek})
                    if (zeznanie(p->FKogo)) osoby.push_back(p);
            for (TUlgaNaDzieciPodatnik* p : osoby) {
                wyczyscZablokowane(p->FPIT36PIT37_RoznicaKwPrzyslOdliczAKwOdliczWZeznPod);
                wyczyscZablokowane(p->FPIT36PIT37_PrzyslugKwRoznicy);
                // For a single taxpayer or a single parent the part is not cleared here; the rule
                // for the switches further down decides about it.
                if (rr != rroPodatnika && rr != rroOsobySamotnieWychowujacejDziecko)
                    wyczyscZablokowane(p->FPIT36PIT37_ppPrzyslugKwRoznicy);
            }
        }
        bool przelacznik = Node == FPIT36PIT37_ppObliczKwDodatkZwrotUlgaNaDzieciPrzeProgram ||
                           Node == FPIT36PIT37_ppObliczKwDodatkZwrotUlgaNaDzieciSamodzielnie;
        for (TUlgaNaDzieciPodatnik* p : {FPodatnik, FMalzonek})
            przelacznik = przelacznik || Node == p->FSposobObliczaniaSamodzielnie ||
                          Node == p->FSposobObliczaniaPrzezProgramMiesiace ||
                          Node == p->FSposobObliczaniaPrzezProgram;
        if (przelacznik) {
            const bool sam = Prawda(FPIT36PIT37_ppObliczKwDodatkZwrotUlgaNaDzieciSamodzielnie);
            // A closed part survives in one combination: the program computes the refund, the
            // person is on PrzezProgram and the other person has no return. The spouse's test
            // below is the same rule with the persons swapped, written as a negation. Example:
            // Samodzielnie off, the taxpayer on PrzezProgram and a spouse's return present clears
            // the taxpayer's closed part.
            if (sam || !Prawda(FPodatnik->FSposobObliczaniaPrzezProgram) || zeznanie(kdMal))
                wyczyscZablokowane(FPodatnik->FPIT36PIT37_ppPrzyslugKwRoznicy);
            if (!(!sam && Prawda(FMalzonek->FSposobObliczaniaPrzezProgram) && !zeznanie(kdPod)))
                wyczyscZablokowane(FMalzonek->FPIT36PIT37_ppPrzyslugKwRoznicy);
        }
        // amounts the program now computes give way
        for (TUlgaNaDzieciPodatnik* p : {FPodatnik, FMalzonek}) {
            // Switching to Miesiace affects this person's part amounts, and of those just the
            // closed ones.
            if (Node == p->FSposobObliczaniaPrzezProgramMiesiace &&
                Prawda(p->FSposobObliczaniaPrzezProgramMiesiace))
                for (TSubNode* s : FDzieci->Items())
                    if (TAsyCurrency* c =
                            static_cast<TUlgaNaDzieciDziecko*>(s)->Info(p->FKogo)->FppPrzyslugujacaKwota;
                        !c->GetEnabled())
                        Wyczysc(c);
            // PrzezProgram is wider than Miesiace: the full amounts of both parents are cleared
            // for each child, whether the field is open or not.
            if (Node == p->FSposobObliczaniaPrzezProgram && Prawda(p->FSposobObliczaniaPrzezProgram))
                for (TSubNode* s : FDzieci->Items())
                    for (TKogoDane k : {kdPod, kdMal})
                        Wyczysc(static_cast<TUlgaNaDzieciDziecko*>(s)->Info(k)->FPrzyslugujacaKwota);
        }
    }
    TSubNode::Changed(Sender, Node, Accept);
}

// Builds one flat object from the topic, both persons, the number of children and the children
// with their claims. The keys stay distinct through the person's prefix and the position suffix,
// so the tags must be up to date when this runs. Fields without a tag or without a value are left
// out.
std::optional<TAsyJSONValue> TUlgaNaDzieci::BuildJSON() {
    using namespace child_relief_cpp;
    TAsyJSONValue o = TAsyJSONValue::Object();
    auto pola = [&o](TAsyNode* n) {
        for (TSysNode* c : n->Childs())
            if (auto* f = dynamic_cast<TAsyField*>(c); f && !f->GetJSONTag().isEmpty())
                if (std::optional<TAsyJSONValue> v = f->BuildJSON()) o.Add(f->GetJSONTag(), *v);
    };
    pola(this);
    pola(FPodatnik);
    pola(FMalzonek);
    // The count is stored on its own because the children have no array to measure: SetAsJSON
    // creates that many before it reads their members.
    o.Add(QStringLiteral("Count"), TAsyJSONValue::Number(QString::number(FDzieci->GetItemCount())));
    for (int i = 0; i < FDzieci->GetItemCount(); ++i) {
        TUlgaNaDzieciDziecko* d = FDzieci->Dziecko(i);
        pola(d);
        pola(d->FPodatnik);
        pola(d->FMalzonek);
    }
    AddMessagesToJSON(o);
    return o;
}

void TUlgaNaDzieci::SetAsJSON(const QString& Value) {
    using namespace child_relief_cpp;
    std::optional<QJsonValue> v = TJSONWrapper::ParseValue(Value);
    // Text that is not a JSON object leaves the topic as it was, children included.
    if (!v || !v->isObject()) return;
    TSubNode::SetAsJSON(Value);
    FPodatnik->SetAsJSON(Value);
    FMalzonek->SetAsJSON(Value);
    const QJsonObject o = v->toObject();
    for (auto it = o.begin(); it != o.end(); ++it) {
        // The key is matched in any letter case, hence the walk over the members instead of a
        // direct lookup. Without such a key the existing children stay.
        if (it.key().compare(QLatin1String("Count"), Qt::CaseInsensitive) != 0) continue;
        // an unreadable count (not an integer, or beyond what a settlement can hold) adds no child
        bool ok = false;
        const int n = TJSONWrapper::MemberText(it.value()).trimmed().toInt(&ok);
        // Counts from 0 to cMaxDzieci pass. 0 goes on to empty the list and 100 is still accepted,
        // while 101, -1 or text that is not an integer leaves the loop before the list is cleared.
        if (!ok || n < 0 || n > cMaxDzieci) break;
        // the object carries the whole list
        FDzieci->Clear();
        // Add has already given child i the suffix #i, so each child can receive the complete
        // object and find its members by tag.
        for (const TIntfPtr<IUlgaNaDzieciDziecko>& d : FDzieci->Add(n))
            dynamic_cast<TUlgaNaDzieciDziecko*>(d.Get())->SetAsJSON(Value);
        // Add named the blank children before their data arrived, so the generated names are
        // brought in line again once the values are in.
        FDzieci->Przenumeruj();
        break;
    }
}

// In reconstruction the tree follows the forms through Odbuduj. Otherwise the fields are refreshed
// from their boxes and then corrected for cases the boxes cannot answer, such as a return that
// does not exist. The rules on which fields are open close both paths.
void TUlgaNaDzieci::Update() {
    using namespace child_relief_cpp;
    TSubNode::Update();
    TRootNode* r = GetAsystent();
    if (r && r->Reconstruction()) {
        Odbuduj();
    } else {
        std::vector<TAsyField*> f{FPIT36PIT37_ppObliczKwDodatkZwrotUlgaNaDzieciPrzeProgram,
                                  FPIT36PIT37_ppObliczKwDodatkZwrotUlgaNaDzieciSamodzielnie,
                                  FKwotaDzielonaMiedzyMalzonkow};
        for (TUlgaNaDzieciPodatnik* p : {FPodatnik, FMalzonek})
            for (TAsyField* x : p->Pola())
                f.push_back(x);
        for (TSubNode* s : FDzieci->Items()) {
            auto* d = static_cast<TUlgaNaDzieciDziecko*>(s);
            for (TAsyField* x : d->Identyfikacja())
                f.push_back(x);
            for (TUlgaNaDzieciDzieckoPodatnikInfo* i : {d->FPodatnik, d->FMalzonek})
                for (TAsyField* x : i->Pola())
                    f.push_back(x);
        }
        // a contribution part the return stops computing starts empty instead of keeping the computed amount
        std::vector<std::pair<TAsyField*, bool>> czesci;
        for (TUlgaNaDzieciPodatnik* p : {FPodatnik, FMalzonek})
            for (TAsyField* x :
                 {static_cast<TAsyField*>(p->FPIT36PIT37_ppSkladNaUbezpSpoleczArt26Ust1Pkt2I2a),
                  static_cast<TAsyField*>(p->FPIT36PIT37_ppSkladNaUbezpZdrowUstawOSwiadczOpiekZdrow)})
                czesci.emplace_back(x, x->GetEnabled());
        // The open state had to be noted before this call, since it may change it. A contribution
        // part that was closed and is now open would still show the computed amount as if it had
        // been typed, so it is cleared; one that was open before keeps its value.
        OdswiezPola(this, f);
        for (const auto& [x, bylo] : czesci)
            if (!bylo && x->GetEnabled()) Wyczysc(x);
        if (RR() == rroMalzonkowOsobno)
            for (TUlgaNaDzieciPodatnik* p : {FPodatnik, FMalzonek}) {
                // what goes to a person's own return that is missing
                THolder* h = Zeznanie(this, p->FKogo, false);
                // Without a return the refund, its part and the difference have no place and are
                // all cleared. If the return exists but has no annex, the part may stay and the
                // other two go.
                if (!h) {
                    Wyczysc(p->FPIT36PIT37_ppPrzyslugKwRoznicy);
                    Wyczysc(p->FPIT36PIT37_RoznicaKwPrzyslOdliczAKwOdliczWZeznPod);
                    Wyczysc(p->FPIT36PIT37_PrzyslugKwRoznicy);
                } else if (!PITOZeznania(h, 0, false)) {
                    Wyczysc(p->FPIT36PIT37_RoznicaKwPrzyslOdliczAKwOdliczWZeznPod);
                    Wyczysc(p->FPIT36PIT37_PrzyslugKwRoznicy);
                }
                for (TSubNode* s : FDzieci->Items()) {
                    TAsyCurrency* c =
                        static_cast<TUlgaNaDzieciDziecko*>(s)->Info(p->FKogo)->FPrzyslugujacaKwota;
                    const bool sam = Prawda(p->FSposobObliczaniaSamodzielnie);
                    // For separate spouses the full amount is open to a person who computes alone
                    // and a result for anyone else. The two flags are set as opposites so that an
                    // amount is not taken as both typed and computed.
                    c->SetEnabled(sam);
                    c->SetIsResult(!sam);
                }
            }
    }
    // the split of the joint amount is open only when both annexes compute the relief and it exists
    {
        TPITO* a = PITOZeznania(Zeznanie(this, kdPod, false), 0, false);
        // Outside a separate settlement the second annex stays null, automat gives false for it,
        // and the split is closed.
        TPITO* b =
            RR() == rroMalzonkowOsobno ? PITOZeznania(Zeznanie(this, kdMal, false), 0, false) : nullptr;
        auto automat = [](TPITO* p) {
            return p && p->PITO_UlgaNaDzieciObliczanaAutomatycznie &&
                   !p->PITO_UlgaNaDzieciObliczanaAutomatycznie->GetEmpty() &&
                   p->PITO_UlgaNaDzieciObliczanaAutomatycznie->GetValue();
        };
        bool open = automat(a) && automat(b);
        if (open) {
            THZestaw* z = GetHolder();
            TZestawFormularzy* zf = z && z->GetZestaw() ? z->GetZestaw()->Zestaw() : nullptr;
            auto* k = zf ? dynamic_cast<TPFKwotowe*>(zf->PITO_KwWspolnaUlgaNaDzieci) : nullptr;
            // The joint amount has to be above zero: with 0 there is nothing to divide, so the
            // switch stays closed even if both annexes compute the relief.
            open = k && !k->GetEmpty() && k->GetValue().Raw > 0;
        }
        FKwotaDzielonaMiedzyMalzonkow->SetEnabled(open);
        FKwotaDzielonaMiedzyMalzonkow->SetIsResult(!open);
    }
    // This call comes before the income conditions are set below, because both touch the same
    // three fields and the later step has the last word.
    AktywacjaPol();
    // the income condition matters only with one child claimed
    THolder* h = Zeznanie(this, kdPod, false);
    auto liczba = [](TPITO* p) {
        // A missing annex, section or count reads as 0, which leaves the income conditions open.
        auto* n = p && p->PITO_OdliczeniaOdPodatku ? p->PITO_OdliczeniaOdPodatku->PITO_LiczbaDzieci : nullptr;
        return n && !n->GetEmpty() ? static_cast<int>(n->GetValue()) : 0;
    };
    const int nPod = liczba(PITOZeznania(h, 0, false));
    const int nMal =
        RR() == rroMalzonkowOsobno ? liczba(PITOZeznania(Zeznanie(this, kdMal, false), 0, false)) : nPod;
    for (TUlgaNaDzieciPodatnik* p : {FPodatnik, FMalzonek}) {
        // One child or none leaves the conditions open, two or more close them, and computing
        // alone closes them at any number. Outside a separate settlement nMal equals nPod, as the
        // children of both spouses are in the taxpayer's annex.
        const bool open = (p == FPodatnik ? nPod : nMal) <= 1 && !Prawda(p->FSposobObliczaniaSamodzielnie);
        for (TAsyField* x : {static_cast<TAsyField*>(p->FDochodMalzonkowWZwiazkuPrzezCalyRok),
                             static_cast<TAsyField*>(p->FDochodOsSamotnieWychowujacejDziecko),
                             static_cast<TAsyField*>(p->FDochodOsNiePozostajacejWZwiazku)}) {
            x->SetEnabled(open);
            x->SetIsResult(!open);
        }
    }
}

// Opens or closes the difference, the refund and the refund part of both persons by settlement
// kind. It changes no values and creates no returns, so it can be run repeatedly;
// TUlgaNaDzieciCol::Update calls it again after it has set the state of the claims.
void TUlgaNaDzieci::AktywacjaPol() {
    using namespace child_relief_cpp;
    const TEnumRodzajRozliczenia rr = RR();
    const bool sam = Prawda(FPIT36PIT37_ppObliczKwDodatkZwrotUlgaNaDzieciSamodzielnie);
    // Open and result are kept as opposites: what the user cannot type is marked as computed, and
    // the clearing rules in Changed rely on those marks.
    auto otworz = [](TAsyField* f, bool v) {
        f->SetEnabled(v);
        f->SetIsResult(!v);
    };
    auto maZeznanie = [this](TKogoDane k) { return Zeznanie(this, k, false) != nullptr; };
    auto maPITO = [this](TKogoDane k) { return PITOZeznania(Zeznanie(this, k, false), 0, false) != nullptr; };
    for (TUlgaNaDzieciPodatnik* p : {FPodatnik, FMalzonek}) {
        const bool pod = p == FPodatnik;
        const TKogoDane inna = pod ? kdMal : kdPod;
        // Uses the lenient test, so a list of blank children counts as the taxpayer's data.
        const bool dane = FDzieci->IstniejaDanePodatnika_(p->FKogo);
        // the difference between the relief due and the relief deducted
        bool roznica = false;
        // The difference is open just when the user computes the refund. Alone, it is the
        // taxpayer's field; jointly, both persons have one; in the other kinds the person also
        // needs an own return and a child of their own.
        if (rr == rroPodatnika || rr == rroOsobySamotnieWychowujacejDziecko)
            roznica = pod && sam;
        else if (rr == rroMalzonkowRazem)
            roznica = sam;
        else
            roznica = sam && maZeznanie(p->FKogo) && dane;
        otworz(p->FPIT36PIT37_RoznicaKwPrzyslOdliczAKwOdliczWZeznPod, roznica);
        // the part of the refund
        bool czesc = false;
        // For separate spouses there are two ways to an open part: the user computes the refund
        // and the person has a return, or the program computes it, the person has an annex, is not
        // on PrzezProgram and the other spouse has no return. Example: both returns present and
        // the refund left to the program closes the part for both.
        if (rr == rroMalzonkowOsobno)
            czesc = dane && ((sam && maZeznanie(p->FKogo)) ||
                             (!sam && maPITO(p->FKogo) && !Prawda(p->FSposobObliczaniaPrzezProgram) &&
                              !maZeznanie(inna)));
        else if (rr == rroMalzonkowRazem || rr == rroUndefined)
            czesc = pod;
        else
            czesc = pod && (sam || !Prawda(p->FSposobObliczaniaPrzezProgram));
        otworz(p->FPIT36PIT37_ppPrzyslugKwRoznicy, czesc);
        // the refund: in the other kinds the taxpayer's keeps what its box says
        if (rr == rroMalzonkowOsobno)
            otworz(p->FPIT36PIT37_PrzyslugKwRoznicy, maZeznanie(p->FKogo) && sam && dane);
        else if (rr != rroUndefined && !pod)
            otworz(p->FPIT36PIT37_PrzyslugKwRoznicy, false);
        // a person who computes alone gives no income condition
        if (Prawda(p->FSposobObliczaniaSamodzielnie) &&
            (rr == rroMalzonkowRazem || rr == rroMalzonkowOsobno ||
             ((rr == rroPodatnika || rr == rroOsobySamotnieWychowujacejDziecko) && pod)))
            for (TAsyField* f : {static_cast<TAsyField*>(p->FDochodMalzonkowWZwiazkuPrzezCalyRok),
                                 static_cast<TAsyField*>(p->FDochodOsSamotnieWychowujacejDziecko),
                                 static_cast<TAsyField*>(p->FDochodOsNiePozostajacejWZwiazku)})
                otworz(f, false);
    }
}

void TUlgaNaDzieci::PiszSposobZwrotu(THolder* pZeznanie, TKogoDane pKogo) {
    using namespace child_relief_cpp;
    TPITSkala* s = Skala(pZeznanie);
    TPITSkalaPodatnik* o = s ? s->Podatnik(pKogo) : nullptr;
    TPFEnum* e = o ? o->PIT36PIT37_ppObliczKwDodatkZwrotUlgaNaDzieci() : nullptr;
    // Option 0 stands for the program and option 1 for the user, and both are fetched by index
    // below, so a choice with fewer than two is skipped. A missing return or person ends here as
    // well.
    if (!e || e->EnumCount() < 2) return;
    PiszWybor({FPIT36PIT37_ppObliczKwDodatkZwrotUlgaNaDzieciPrzeProgram,
               FPIT36PIT37_ppObliczKwDodatkZwrotUlgaNaDzieciSamodzielnie},
              {e->GetItems(0), e->GetItems(1)}, e);
}

namespace child_relief_cpp {
// The person's way of computing and income condition into a PIT/O (the person's own column of it).
void PiszSposob(TUlgaNaDzieciPodatnik* p, TPITO* pito) {
    TPITOPodatnik* v = pito ? pito->Podatnik(p->FKogo) : nullptr;
    if (!v) return;
    // The three fields are listed in the order of the choice's options. Odbuduj reads them in the
    // same order, so the two places must change together.
    TPFEnum* metoda = v->PITO_pp1UlgaNaDzieci();
    PiszWybor({p->FSposobObliczaniaSamodzielnie, p->FSposobObliczaniaPrzezProgramMiesiace,
               p->FSposobObliczaniaPrzezProgram},
              Opcje(metoda), metoda);
    // The choice behind the income conditions is reached as the parent of its first option. If
    // that option is missing, PiszWybor receives null and has no choice to empty.
    TEnumItem* d0 = v->DochodMalzonkowWZwiazkuPrzezCalyRok();
    PiszWybor({p->FDochodMalzonkowWZwiazkuPrzezCalyRok, p->FDochodOsSamotnieWychowujacejDziecko,
               p->FDochodOsNiePozostajacejWZwiazku},
              {d0, v->DochodOsSamotnieWychowujacejDziecko(), v->DochodOsNiePozostajacejWZwiazku()},
              d0 ? dynamic_cast<TPFEnum*>(d0->Parent()) : nullptr);
}
} // namespace child_relief_cpp

// Writes one person's contributions, difference and refund. Each of the three has its own rule for
// which return takes it, because a separately settling person may have a claim without having data
// that leads to an own return.
void TUlgaNaDzieci::PiszOsobe(TUlgaNaDzieciPodatnik* p) {
    using namespace child_relief_cpp;
    const TEnumRodzajRozliczenia rr = RR();
    const bool osobno = rr == rroMalzonkowOsobno;
    const bool wlasne = p->PrzyslugujeOdliczenieNaDzieci();
    const bool drugie = p->Malzonek()->PrzyslugujeOdliczenieNaDzieci();
    // contributions: the person's section of the return that takes the refund
    THolder* zs = nullptr;
    // Unless the spouses settle separately, the taxpayer's return takes the contributions of both,
    // each in the person's own section. Separately it is the own return of a person with a claim,
    // otherwise the other spouse's if that one has a claim, otherwise none.
    if (!osobno)
        zs = Zeznanie(this, kdPod, true);
    else if (wlasne)
        zs = Zeznanie(this, p->FKogo, true);
    else if (drugie)
        zs = Zeznanie(this, p->FKogo == kdMal ? kdPod : kdMal, true);
    // The result is not needed: with both spouses entitled the call makes sure that the other
    // return exists as well.
    if (osobno && wlasne && drugie) Zeznanie(this, p->FKogo == kdMal ? kdPod : kdMal, true);
    if (TPITSkala* s = Skala(zs)) {
        TPITSkalaPodatnik* o = s->Podatnik(p->FKogo);
        Zapisz(p->FPIT36PIT37_ppSkladNaUbezpSpoleczArt26Ust1Pkt2I2a,
               o->PIT36PIT37_ppSkladNaUbezpSpoleczArt26Ust1Pkt2I2a());
        Zapisz(p->FPIT36PIT37_ppSkladNaUbezpZdrowUstawOSwiadczOpiekZdrow,
               o->PIT36PIT37_ppSkladNaUbezpZdrowUstawOSwiadczOpiekZdrow());
        // The total and the component under it are bound and not written, unlike the two parts
        // above. The component is reached when the box has the class that carries it.
        p->FPIT36PIT37_SkladNaUbezpSpoleczIZdrow->Bind(o->PIT36PIT37_SkladNaUbezpSpoleczIZdrow());
        if (auto* g = dynamic_cast<TPIT36PIT37_SkladNaUbezpSpoleczIZdrow*>(
                o->PIT36PIT37_SkladNaUbezpSpoleczIZdrow()))
            p->FPIT36PIT37_ppSkladNaUbezpSpolDotArt21Ust1Pkt148IOd152Do154->Bind(
                g->PIT36PIT37_ppSkladNaUbezpSpolDotArt21Ust1Pkt148IOd152Do154);
    }
    if (FDzieci->GetItemCount() == 0) return;
    // difference between the relief due and the relief deducted
    const bool danePod = FDzieci->IstniejaDanePodatnika_(kdPod);
    const bool daneMal = FDzieci->IstniejaDanePodatnika_(kdMal);
    // In a joint settlement both persons pass here and write into the taxpayer's return, each into
    // an own section. A separately settling taxpayer without data has the field cleared, and a
    // separately settling spouse is left to the next step.
    if (p->FKogo == kdPod || rr == rroMalzonkowRazem) {
        if (!osobno || danePod) {
            if (TPITSkala* s = Skala(Zeznanie(this, kdPod, true)))
                Zapisz(p->FPIT36PIT37_RoznicaKwPrzyslOdliczAKwOdliczWZeznPod,
                       s->Podatnik(p->FKogo)->PIT36PIT37_RoznicaKwPrzyslOdliczAKwOdliczWZeznPod());
        } else if (p->FKogo == kdPod) {
            Wyczysc(p->FPIT36PIT37_RoznicaKwPrzyslOdliczAKwOdliczWZeznPod);
        }
    }
    if (osobno && p->FKogo == kdMal && wlasne)
        if (TPITSkala* s = Skala(Zeznanie(this, kdMal, true))) {
            TPoleFormularza* b = s->Podatnik(kdMal)->PIT36PIT37_RoznicaKwPrzyslOdliczAKwOdliczWZeznPod();
            // The return is created as soon as the spouse has a claim, but the amount is written
            // with data behind it; otherwise the field is bound and the box keeps its role.
            if (daneMal)
                Zapisz(p->FPIT36PIT37_RoznicaKwPrzyslOdliczAKwOdliczWZeznPod, b);
            else
                p->FPIT36PIT37_RoznicaKwPrzyslOdliczAKwOdliczWZeznPod->Bind(b);
        }
    // the additional refund and its part, into the person's own return
    THolder* zr = nullptr;
    // The refund is one per return and not one per person. In a joint settlement the spouse
    // therefore gets no return here, zr stays null and the step below is skipped.
    if (!osobno && p->FKogo == kdPod)
        zr = Zeznanie(this, kdPod, true);
    else if (osobno && ((p->FKogo == kdPod && danePod) || (p->FKogo == kdMal && daneMal)))
        zr = Zeznanie(this, p->FKogo, true);
    if (TPITSkala* s = Skala(zr)) {
        const bool sam = Prawda(FPIT36PIT37_ppObliczKwDodatkZwrotUlgaNaDzieciSamodzielnie);
        TPoleFormularza* zw = s->PIT36PIT37_PrzyslugKwRoznicy();
        TPoleFormularza* cz = s->PIT36PIT37_ppPrzyslugKwRoznicy();
        if (zw) {
            // A typed refund goes into the form when the user computes it and the box is not a
            // result. In the other cases the field is bound, so it cannot replace the computed
            // refund.
            if (sam && !zw->GetIsResultField())
                p->FPIT36PIT37_PrzyslugKwRoznicy->UpdateField(zw, true, false);
            else
                p->FPIT36PIT37_PrzyslugKwRoznicy->Bind(zw);
        }
        if (cz) {
            // The part is bound when its box is a result, or when the program computes the refund
            // and the taxpayer is on PrzezProgram. Otherwise the field's own value is sent to the
            // box.
            if (cz->GetIsResultField() || (!sam && Prawda(FPodatnik->FSposobObliczaniaPrzezProgram)))
                p->FPIT36PIT37_ppPrzyslugKwRoznicy->Bind(cz);
            else
                p->FPIT36PIT37_ppPrzyslugKwRoznicy->UpdateField(cz, true, false);
        }
    }
}

void TUlgaNaDzieci::PiszDzieci() {
    using namespace child_relief_cpp;
    const TEnumRodzajRozliczenia rr = RR();
    const bool osobno = rr == rroMalzonkowOsobno;
    // Tells each claim's Zapisz that both separate spouses are entitled, in which case the part
    // amount is bound instead of written.
    const bool obaj =
        osobno && FPodatnik->PrzyslugujeOdliczenieNaDzieci() && FMalzonek->PrzyslugujeOdliczenieNaDzieci();
    // The first free block of a return's annexes (a new annex after the last when all are taken).
    auto wolny =
        [](THolder* h,
           std::set<TPITO_DaneIdentyfikacyjneDziecka*>& pZajete) -> TPITO_DaneIdentyfikacyjneDziecka* {
        // Walks the annexes from the first, adding one when the existing ones are used up. If an
        // annex had two blocks, the third child would find none free at i = 0 and take block 0 of
        // the annex at i = 1. Null comes back when no annex can be had.
        for (int i = 0;; ++i) {
            TPITO* p = PITOZeznania(h, i, false);
            if (!p) p = PITOZeznania(h, i, true);
            if (!p) return nullptr;
            for (int b = 0; b < cBloki; ++b) {
                TPITO_DaneIdentyfikacyjneDziecka* blok = Blok(p, b);
                // The set is needed for a child whose four identifying boxes stay empty: Wolny
                // would still call that block free, and the next child would be written over it.
                if (blok && !pZajete.count(blok) && Wolny(blok)) {
                    pZajete.insert(blok);
                    return blok;
                }
            }
        }
    };
    auto pisz = [](TUlgaNaDzieciDziecko* d, TPITO_DaneIdentyfikacyjneDziecka* b) {
        Zapisz(d->FPesel, b->PITO_PESELDziecka);
        Zapisz(d->FImie, b->PITO_ImieDziecka);
        Zapisz(d->FNazwisko, b->PITO_NazwiskoDziecka);
        Zapisz(d->FDataUrodzenia, b->PITO_DataUrDziecka);
    };
    std::set<TPITO_DaneIdentyfikacyjneDziecka*> zajete;
    THolder* hp = nullptr;
    for (TSubNode* s : FDzieci->Items()) {
        auto* d = static_cast<TUlgaNaDzieciDziecko*>(s);
        // A separately settling spouse's own children wait for the second pass. A child without
        // data is the taxpayer's by IstniejaDanePodatnika_, so each child is taken by at least one
        // of the passes.
        if (osobno && d->IstniejaDanePodatnika_(kdMal) && !d->IstniejaDanePodatnika_(kdPod)) continue;
        // The return is created for the first child that needs it, so this loop makes none for a
        // person without children.
        if (!hp) hp = Zeznanie(this, kdPod, true);
        TPITO_DaneIdentyfikacyjneDziecka* b = hp ? wolny(hp, zajete) : nullptr;
        if (!b) break;
        pisz(d, b);
        d->FPodatnik->Zapisz(Osoby(b, 1), FPodatnik, rr, obaj);
        // The joint return holds the spouse's claim beside the taxpayer's in the same block, at
        // position 2.
        if (rr == rroMalzonkowRazem) d->FMalzonek->Zapisz(Osoby(b, 2), FMalzonek, rr, obaj);
    }
    if (!osobno) return;
    THolder* hm = nullptr;
    for (TSubNode* s : FDzieci->Items()) {
        auto* d = static_cast<TUlgaNaDzieciDziecko*>(s);
        // A child claimed by both separate spouses was written in the first pass and is written
        // again here, into the spouse's own return. There the spouse is the owner, so the claim
        // goes to position 1.
        if (!d->IstniejaDanePodatnika_(kdMal)) continue;
        if (!hm) hm = Zeznanie(this, kdMal, true);
        TPITO_DaneIdentyfikacyjneDziecka* b = hm ? wolny(hm, zajete) : nullptr;
        if (!b) break;
        pisz(d, b);
        d->FMalzonek->Zapisz(Osoby(b, 1), FMalzonek, rr, obaj);
    }
}

// The order is fixed: switches are made equal first, then come the ways of computing, the amounts
// of each person, the children, and the split of the joint amount last, because that one needs
// both annexes and the earlier steps may create them.
void TUlgaNaDzieci::UpdateForms() {
    using namespace child_relief_cpp;
    TSubNode::UpdateForms();
    const TEnumRodzajRozliczenia rr = RR();
    const bool osobno = rr == rroMalzonkowOsobno;
    auto* root = dynamic_cast<uAstSystem::TAsystent*>(GetAsystent());
    if (!root) return;
    InicjujPola(this);
    if (rr == rroMalzonkowRazem) {
        // the spouses' switches stay equal
        const std::vector<TAsyField*> pp = FPodatnik->Pola(), pm = FMalzonek->Pola();
        TAsyNode* mod = root->GetModifiedField();
        bool zMal = false;
        // The first six slots are the switches. If the field modified last is one of the spouse's,
        // the spouse's answers are the source, otherwise the taxpayer's are.
        for (int i = 0; i < 6; ++i)
            zMal = zMal || mod == pm[i];
        const std::vector<TAsyField*>& wz = zMal ? pm : pp;
        const std::vector<TAsyField*>& cel = zMal ? pp : pm;
        // Slots 0 to 3 are copied, that is the three ways of computing and the first income
        // condition. A pair that is null on both sides stays unanswered; in a pair with one answer
        // a null source is copied as false.
        for (int i = 0; i < 4; ++i)
            if (!(wz[i]->GetIsNull() && cel[i]->GetIsNull()))
                Ustaw(static_cast<TAsyBoolean*>(cel[i]), Prawda(static_cast<TAsyBoolean*>(wz[i])));
    }
    if (FDzieci->GetItemCount() == 0) return;
    const bool danePod = FDzieci->IstniejaDanePodatnika_(kdPod);
    const bool daneMal = FDzieci->IstniejaDanePodatnika_(kdMal);
    // The taxpayer's return is needed unless the spouses settle separately and no child is the
    // taxpayer's. Its first annex is created under the narrower condition below, so a return may
    // exist without one.
    if (!(osobno && !danePod)) {
        THolder* h = Zeznanie(this, kdPod, true);
        PiszSposobZwrotu(h, kdPod);
        if (danePod || (rr == rroMalzonkowRazem && daneMal)) {
            TPITO* p = PITOZeznania(h, 0, true);
            PiszSposob(FPodatnik, p);
            if (rr == rroMalzonkowRazem) PiszSposob(FMalzonek, p);
        }
    }
    if (osobno) {
        // The spouse's return may be needed for reasons other than children, so its refund choice
        // is written when the root names one of these two kinds, even if daneMal is false.
        const TPITSkalaRodzajPowiazan k = root->RequiredSkalaType(kdMal, rp_Default);
        if (k == rp_PIT36 || k == rp_PIT37) PiszSposobZwrotu(Zeznanie(this, kdMal, true), kdMal);
        if (daneMal) {
            THolder* hm = Zeznanie(this, kdMal, true);
            PiszSposobZwrotu(hm, kdMal);
            PiszSposob(FMalzonek, PITOZeznania(hm, 0, true));
        }
    }
    PiszOsobe(FPodatnik);
    PiszOsobe(FMalzonek);
    PiszDzieci();
    if (osobno) {
        // Both annexes are looked up without creating them. The split is an answer about two
        // returns, so it is written when both have an annex, and then to each of them.
        TPITO* a = PITOZeznania(Zeznanie(this, kdPod, false), 0, false);
        TPITO* b = PITOZeznania(Zeznanie(this, kdMal, false), 0, false);
        if (a && b)
            for (TPITO* p : {a, b})
                if (auto* u = dynamic_cast<Ex2022::PITOClasses::TPITO_UlgaNaDzieci*>(
                        CzescPodatku(p, 1)->PITO_UlgaNaDzieci))
                    Zapisz(FKwotaDzielonaMiedzyMalzonkow, u->PITO_pp2UlgaNaDzieci);
    }
}

// Rebuilds the topic in three passes over the scale returns: the persons' answers from each first
// annex, the children from all annexes, and the amounts from the returns themselves.
void TUlgaNaDzieci::Odbuduj() {
    using namespace child_relief_cpp;
    THZestaw* z = GetHolder();
    if (!z) return;
    const TEnumRodzajRozliczenia rr = z->RodzajRozliczenia();
    std::vector<THolder*> zeznania;
    for (int i = 0; i < z->Count(); ++i)
        if (z->Item(i)->Class() == THolderClass::THPITSkala) zeznania.push_back(z->Item(i));
    // the persons' ways of computing and income conditions
    auto osoba = [&](TUlgaNaDzieciPodatnik* p, TPITO* pito, int poz) {
        // The split is read until one annex says yes, so a later annex cannot turn a true answer
        // back to false.
        if (auto* u = dynamic_cast<Ex2022::PITOClasses::TPITO_UlgaNaDzieci*>(
                CzescPodatku(pito, poz)->PITO_UlgaNaDzieci))
            if (!Prawda(FKwotaDzielonaMiedzyMalzonkow))
                Wczytaj(FKwotaDzielonaMiedzyMalzonkow, u->PITO_pp2UlgaNaDzieci);
        TPITOPodatnik* v = pito->Podatnik(p->FKogo);
        const std::vector<TEnumItem*> m = Opcje(v->PITO_pp1UlgaNaDzieci());
        Wczytaj(p->FSposobObliczaniaSamodzielnie, m[0]);
        Wczytaj(p->FSposobObliczaniaPrzezProgramMiesiace, m[1]);
        Wczytaj(p->FSposobObliczaniaPrzezProgram, m[2]);
        Wczytaj(p->FDochodMalzonkowWZwiazkuPrzezCalyRok, v->DochodMalzonkowWZwiazkuPrzezCalyRok());
        Wczytaj(p->FDochodOsSamotnieWychowujacejDziecko, v->DochodOsSamotnieWychowujacejDziecko());
        Wczytaj(p->FDochodOsNiePozostajacejWZwiazku, v->DochodOsNiePozostajacejWZwiazku());
    };
    for (THolder* h : zeznania) {
        // The first annex is enough, since UpdateForms writes the persons' answers there and
        // nowhere else.
        TPITO* p = PITOZeznania(h, 0, false);
        if (!p) continue;
        if (h->KogoDane() == kdMal) {
            osoba(FMalzonek, p, 1);
        } else {
            osoba(FPodatnik, p, 1);
            if (rr == rroMalzonkowRazem) osoba(FMalzonek, p, 2);
        }
    }
    // children: one per block; a child in both spouses' annexes is listed once
    int poMalzonku = 0;
    // poMalzonku is where the spouse's next new child goes, which keeps the order of the spouse's
    // annexes. Example: the list holds A, B and the spouse's blocks are C, A, D. C goes to 0,
    // giving C, A, B; A is found at index 1, so the place becomes 2; D goes there, giving C, A, D,
    // B.
    for (THolder* h : zeznania) {
        const bool malzonka = h->KogoDane() == kdMal;
        for (int i = 0; TPITO* p = PITOZeznania(h, i, false); ++i)
            for (int b = 0; b < cBloki; ++b) {
                TPITO_DaneIdentyfikacyjneDziecka* blok = Blok(p, b);
                if (!blok || blok->GetDeepNull()) continue;
                TUlgaNaDzieciDziecko* d = nullptr;
                // A block without any identity is not compared with the list: two unnamed children
                // would otherwise be taken for one.
                if (MaIdentyfikacje(blok))
                    for (TSubNode* s : FDzieci->Items()) {
                        auto* c = static_cast<TUlgaNaDzieciDziecko*>(s);
                        if (c->BezIdentyfikacji()) continue;
                        const QDate data = blok->PITO_DataUrDziecka->GetEmpty()
                                               ? QDate()
                                               : blok->PITO_DataUrDziecka->GetDate();
                        const QDate dc = c->FDataUrodzenia->GetIsNull()
                                             ? QDate()
                                             : c->FDataUrodzenia->GetAsVariant().toDate();
                        // All four values must agree. A missing birth date becomes a null QDate on
                        // either side, and two null dates compare equal, so children without a
                        // date can still be matched by the other three.
                        if (Tekst(c->FPesel) == blok->PITO_PESELDziecka->GetValue() &&
                            Tekst(c->FImie) == blok->PITO_ImieDziecka->GetValue() &&
                            Tekst(c->FNazwisko) == blok->PITO_NazwiskoDziecka->GetValue() && dc == data) {
                            d = c;
                            break;
                        }
                    }
                if (d) {
                    if (malzonka) {
                        const auto& it = FDzieci->Items();
                        poMalzonku = static_cast<int>(std::find(it.begin(), it.end(), d) - it.begin()) + 1;
                    }
                } else {
                    d = FDzieci->Dodaj();
                    if (!d) continue;
                    Wczytaj(d->FPesel, blok->PITO_PESELDziecka);
                    Wczytaj(d->FImie, blok->PITO_ImieDziecka);
                    Wczytaj(d->FNazwisko, blok->PITO_NazwiskoDziecka);
                    Wczytaj(d->FDataUrodzenia, blok->PITO_DataUrDziecka);
                    // Dodaj puts the child at the end, and it is then moved to the spouse's place.
                    // The place advances by one so that the next new child follows it.
                    if (malzonka) FDzieci->Przesun(d, poMalzonku++);
                }
                // Position 1 is the owner of the return, so in the spouse's return it is read into
                // the spouse's claim. Position 2 is read in a joint settlement alone, mirroring
                // PiszDzieci.
                if (malzonka) {
                    d->FMalzonek->Czytaj(Osoby(blok, 1));
                } else {
                    d->FPodatnik->Czytaj(Osoby(blok, 1));
                    if (rr == rroMalzonkowRazem) d->FMalzonek->Czytaj(Osoby(blok, 2));
                }
            }
    }
    // contributions, difference and refund of each person
    for (THolder* h : zeznania) {
        TPITSkala* s = Skala(h);
        if (!s) continue;
        const TKogoDane wlasna = h->KogoDane() == kdMal ? kdMal : kdPod;
        // A return normally serves its owner; the taxpayer's return in a joint settlement serves
        // the spouse as well, from the spouse's own section.
        std::vector<TUlgaNaDzieciPodatnik*> osoby{Osoba(wlasna)};
        if (wlasna == kdPod && rr == rroMalzonkowRazem) osoby.push_back(FMalzonek);
        for (TUlgaNaDzieciPodatnik* p : osoby) {
            TPITSkalaPodatnik* o = s->Podatnik(p->FKogo);
            Wczytaj(p->FPIT36PIT37_SkladNaUbezpSpoleczIZdrow, o->PIT36PIT37_SkladNaUbezpSpoleczIZdrow());
            if (auto* g = dynamic_cast<TPIT36PIT37_SkladNaUbezpSpoleczIZdrow*>(
                    o->PIT36PIT37_SkladNaUbezpSpoleczIZdrow()))
                Wczytaj(p->FPIT36PIT37_ppSkladNaUbezpSpolDotArt21Ust1Pkt148IOd152Do154,
                        g->PIT36PIT37_ppSkladNaUbezpSpolDotArt21Ust1Pkt148IOd152Do154);
            TPoleFormularza* sp = o->PIT36PIT37_ppSkladNaUbezpSpoleczArt26Ust1Pkt2I2a();
            TPoleFormularza* zd = o->PIT36PIT37_ppSkladNaUbezpZdrowUstawOSwiadczOpiekZdrow();
            // The two parts are read as a pair as soon as either has a value. With both empty the
            // fields are not touched.
            if ((sp && !sp->GetEmpty()) || (zd && !zd->GetEmpty())) {
                Wczytaj(p->FPIT36PIT37_ppSkladNaUbezpSpoleczArt26Ust1Pkt2I2a, sp);
                Wczytaj(p->FPIT36PIT37_ppSkladNaUbezpZdrowUstawOSwiadczOpiekZdrow, zd);
            }
            Wczytaj(p->FPIT36PIT37_RoznicaKwPrzyslOdliczAKwOdliczWZeznPod,
                    o->PIT36PIT37_RoznicaKwPrzyslOdliczAKwOdliczWZeznPod());
        }
        TUlgaNaDzieciPodatnik* p = Osoba(wlasna);
        // A return has one refund, so it is read for the owner alone, in a joint settlement too.
        Wczytaj(p->FPIT36PIT37_PrzyslugKwRoznicy, s->PIT36PIT37_PrzyslugKwRoznicy());
        Wczytaj(p->FPIT36PIT37_ppPrzyslugKwRoznicy, s->PIT36PIT37_ppPrzyslugKwRoznicy());
        // the way of computing the refund
        if (TPFEnum* e = s->Podatnik(wlasna)->PIT36PIT37_ppObliczKwDodatkZwrotUlgaNaDzieci();
            e && e->EnumCount() >= 2) {
            // The program's option is tested first and wins if both are selected. Ustaw keeps the
            // assignment silent.
            if (e->GetItems(0)->GetValue())
                Ustaw(FPIT36PIT37_ppObliczKwDodatkZwrotUlgaNaDzieciPrzeProgram, true);
            else if (e->GetItems(1)->GetValue())
                Ustaw(FPIT36PIT37_ppObliczKwDodatkZwrotUlgaNaDzieciSamodzielnie, true);
        }
    }
    // Renews the tags for the final order. Names are not generated here, because the naming step
    // returns at once while the root reconstructs.
    FDzieci->Przenumeruj();
}

// Derives the settlement kind that the topic's data call for, starting from the proposed v.
// Reasons for separate settlement are tested before those for a joint one, so the stronger demand
// wins when both are present.
TEnumRodzajRozliczenia TUlgaNaDzieci::WymaganyRodzaj(TEnumRodzajRozliczenia v) const {
    using namespace child_relief_cpp;
    const TEnumRodzajRozliczenia rr = RR();
    // What makes a person settle separately: being a single parent or unmarried by the income
    // condition, or, for the spouse, a filled refund part or a part amount on a child.
    auto osobnego = [this](TUlgaNaDzieciPodatnik* p) {
        return Prawda(p->FDochodOsSamotnieWychowujacejDziecko) ||
               Prawda(p->FDochodOsNiePozostajacejWZwiazku) ||
               (p == FMalzonek && !p->FPIT36PIT37_ppPrzyslugKwRoznicy->GetEmpty()) ||
               FDzieci->IstniejaDaneOsobyWarunkujaceOsobneRozliczenieMalzonkow(p->FKogo);
    };
    bool daneMal = FDzieci->IstniejaDaneWarunkujaceRozliczenieZMalzonkiem();
    // Slots 0 to 5 of Pola are the switches, which is what makes the cast valid. Any of them set
    // for the spouse counts as spouse's data.
    for (int i = 0; i < 6; ++i)
        daneMal = daneMal || Prawda(static_cast<TAsyBoolean*>(FMalzonek->Pola()[i]));
    daneMal = daneMal || !FMalzonek->FPIT36PIT37_RoznicaKwPrzyslOdliczAKwOdliczWZeznPod->GetEmpty() ||
              !FMalzonek->FPIT36PIT37_PrzyslugKwRoznicy->GetEmpty() ||
              !FMalzonek->FPIT36PIT37_ppPrzyslugKwRoznicy->GetEmpty();
    // Example with v = rroPodatnika: a refund in FPIT36PIT37_PrzyslugKwRoznicy of the spouse sets
    // daneMal and leads to rroMalzonkowRazem, whereas an amount in the spouse's
    // FPIT36PIT37_ppPrzyslugKwRoznicy already returns rroMalzonkowOsobno here. A proposed separate
    // settlement is not overruled.
    if (osobnego(FMalzonek) || v == rroMalzonkowOsobno) return rroMalzonkowOsobno;
    if ((v == rroMalzonkowRazem || rr == rroMalzonkowRazem) && osobnego(FPodatnik)) return rroMalzonkowOsobno;
    if (rr == rroOsobySamotnieWychowujacejDziecko && Prawda(FPodatnik->FDochodOsNiePozostajacejWZwiazku))
        return rroMalzonkowOsobno;
    if (daneMal) return rroMalzonkowRazem;
    // From here on the spouse has no data. A single parent who states the income of a marriage
    // lasting the whole year is moved to a joint settlement; other kinds keep v.
    if (rr != rroOsobySamotnieWychowujacejDziecko) return v;
    if (Prawda(FPodatnik->FDochodMalzonkowWZwiazkuPrzezCalyRok)) return rroMalzonkowRazem;
    return v;
}

void* TUlgaNaDzieci::QueryIntf(const QUuid& IID) {
    using namespace child_relief_cpp;
    if (IID == IUlgaNaDzieci::IID) return static_cast<IUlgaNaDzieci*>(this);
    return TSubNode::QueryIntf(IID);
}

// ---------------------------------------------------------------- collection

TSubNode* TUlgaNaDzieciCol::CreateItem(const QString&) {
    using namespace child_relief_cpp;
    // The collection holds at most one topic, so a second request gets null.
    return FItems.empty() ? NewAsyNode<TUlgaNaDzieci>(this) : nullptr;
}

TUlgaNaDzieci* TUlgaNaDzieciCol::Dodaj() {
    using namespace child_relief_cpp;
    if (!FItems.empty()) return nullptr;
    return static_cast<TUlgaNaDzieci*>(AddNotified([this] { return NewAsyNode<TUlgaNaDzieci>(this); }));
}

void TUlgaNaDzieciCol::AddItemFromJSON(const QJsonValue& pElement) {
    using namespace child_relief_cpp;
    TUlgaNaDzieci* t = Temat();
    // An existing topic takes over the new data, since a second one cannot be added.
    if (!t) t = Dodaj();
    AssignItemJSON(t, TJSONWrapper::QtValueText(pElement));
}

void TUlgaNaDzieciCol::Update() {
    using namespace child_relief_cpp;
    TAsyCollection::Update();
    TRootNode* r = GetAsystent();
    TUlgaNaDzieci* t = Temat();
    // In reconstruction the topic is created when at least one child block in a scale return's
    // annexes holds data. Returns without children therefore do not bring up an empty topic.
    if (r && r->Reconstruction() && !t) {
        bool dzieci = false;
        THZestaw* z = GetHolder();
        for (int i = 0; z && !dzieci && i < z->Count(); ++i)
            if (z->Item(i)->Class() == THolderClass::THPITSkala)
                DlaKazdegoPITO(z->Item(i), [&](TPITO* p) {
                    for (int b = 0; b < cBloki; ++b)
                        if (Blok(p, b) && !Blok(p, b)->GetDeepNull()) dzieci = true;
                });
        if (dzieci) t = Dodaj();
    }
    if (!t) return;
    // The topic is updated first, because the rules below read the ways of computing and, in
    // reconstruction, the children it has just rebuilt.
    t->Update();
    // which parts of the amounts the user types
    const TEnumRodzajRozliczenia rr = t->RR();
    auto annex = [t](TKogoDane k) { return PITOZeznania(Zeznanie(t, k, false), 0, false) != nullptr; };
    auto wolna = [](TUlgaNaDzieciPodatnik* p) {
        return !Prawda(p->FSposobObliczaniaSamodzielnie) && !Prawda(p->FSposobObliczaniaPrzezProgram);
    };
    // Both stay false in a joint or undefined settlement, so the part amounts are results there. A
    // single person types them with Miesiace on or no way chosen; separate spouses also need the
    // other spouse to have no annex.
    bool fPod = false, fMal = false;
    if (rr == rroPodatnika || rr == rroOsobySamotnieWychowujacejDziecko) {
        fPod = wolna(t->FPodatnik);
    } else if (rr == rroMalzonkowOsobno) {
        fPod = wolna(t->FPodatnik) && !annex(kdMal);
        fMal = wolna(t->FMalzonek) && !annex(kdPod);
    }
    for (TSubNode* s : t->FDzieci->Items()) {
        auto* d = static_cast<TUlgaNaDzieciDziecko*>(s);
        for (TUlgaNaDzieciDzieckoPodatnikInfo* i : {d->FPodatnik, d->FMalzonek}) {
            const bool f = i->FKogo == kdMal ? fMal : fPod;
            i->FppPrzyslugujacaKwota->SetEnabled(f);
            i->FppPrzyslugujacaKwota->SetIsResult(!f);
            // The full amount is a result unless the claim's parent computes alone. The open flag
            // of this field is not changed here.
            i->FPrzyslugujacaKwota->SetIsResult(!Prawda(t->Osoba(i->FKogo)->FSposobObliczaniaSamodzielnie));
        }
    }
    t->AktywacjaPol();
}

void TUlgaNaDzieciCol::ClearForms() {
    using namespace child_relief_cpp;
    TAsyCollection::ClearForms();
    THZestaw* z = GetHolder();
    for (int i = 0; z && i < z->Count(); ++i) {
        THolder* h = z->Item(i);
        if (h->Class() != THolderClass::THPITSkala) continue;
        // The return's own fields are cleared when the topic exists, as they can then be written
        // again from it. The annexes below are emptied in either case.
        if (TPITSkala* s = Skala(h); s && Temat()) s->ClearFields();
        DlaKazdegoPITO(h, [](TPITO* p) {
            p->ClearFields();
            // The blocks are emptied in depth, since Wolny judges them by their identifying boxes
            // and PiszDzieci can hand out just those it finds free.
            for (int b = 0; b < cBloki; ++b)
                if (TPITO_DaneIdentyfikacyjneDziecka* blok = Blok(p, b)) blok->SetDeepEmpty(true);
        });
    }
}

TEnumRodzajRozliczenia TUlgaNaDzieciCol::RequiredRodzajRozliczenia(TEnumRodzajRozliczenia Kind) {
    using namespace child_relief_cpp;
    TUlgaNaDzieci* t = Temat();
    return t ? t->WymaganyRodzaj(Kind) : Kind;
}

TPITSkalaRodzajPowiazan TUlgaNaDzieciCol::RequiredSkalaType(TKogoDane Kogo, TPITSkalaRodzajPowiazan Value) {
    using namespace child_relief_cpp;
    TUlgaNaDzieci* t = Temat();
    if (!t) return Value;
    // In a joint settlement a claim by either spouse is enough, because they share one return.
    // Otherwise the person asked about must have a claim, and without one the proposed value
    // stays.
    const bool uprawniony = t->RR() == rroMalzonkowRazem ? t->FPodatnik->PrzyslugujeOdliczenieNaDzieci() ||
                                                               t->FMalzonek->PrzyslugujeOdliczenieNaDzieci()
                                                         : t->Osoba(Kogo)->PrzyslugujeOdliczenieNaDzieci();
    if (!uprawniony) return Value;
    // Depends on the order of the enumerators: a value above rp_PIT36 is kept, while rp_PIT36 and
    // anything below it become rp_PIT37.
    return Value > rp_PIT36 ? Value : rp_PIT37;
}

void* TUlgaNaDzieciCol::QueryIntf(const QUuid& IID) {
    using namespace child_relief_cpp;
    if (IID == IUlgaNaDzieciCol::IID) return static_cast<IUlgaNaDzieciCol*>(this);
    return TAsyCollection::QueryIntf(IID);
}
