/*
 * Handles business activity taxed by the scale (PIT-36) or linearly (PIT-36L), from the
 * assistant's answers to the PIT/B and PIT/ZG annexes and back. Poland items and foreign items
 * under the proportional method go to PIT/B sections, and foreign items by the scale with
 * progression go to PIT/ZG. On output ClearForms has to come first, because the writers look for
 * empty sections and places; in a rebuild Update walks the returns and makes items from filled
 * boxes. Changes also reach a neighbouring topic, the tax paid abroad, whose amounts per country
 * follow an item when its form, method or country changes.
 */
#include "assistant/income/dg_zasady_ogolne.h"

#include "assistant/income/podatek_zagranica.h"
#include "calc/framework/calc_messages.h"
#include "calc/framework/form_box.h"
#include "calc/framework/number_boxes.h"
#include "calc/framework/text_boxes.h"
#include "calc/y2022/annexes/pitb.h"
#include "calc/y2022/capital-foreign/pitzg.h"
#include "calc/y2022/capital-foreign/pitzg_sections.h"

#include <QLocale>

namespace dg_zasady_ogolne_cpp {
// Shared by PytajOAktualizacje and Delete, the two points where tax paid abroad may no longer fit
// the activities.
const QString kPytanieAktualizacja = QStringLiteral(
    "Zaktualizuj informację o podatku zapłaconym za granicą.\r\n\r\nCzy przenieść do odpowiedniego modułu?");

// A null box counts as empty here and in DeepPusty, so the tests below can look at boxes of groups
// that may not exist.
bool Pusty(TFormNode* n) {
    return !n || n->GetEmpty();
}
bool DeepPusty(TFormNode* n) {
    return !n || n->GetDeepEmpty();
}
// A null box, an empty one and one that is not a text box all give an empty string, so comparisons
// need no checks of their own.
QString Tekst(TFormNode* n) {
    auto* t = dynamic_cast<TPFTekst*>(n);
    return t && !t->GetEmpty() ? t->GetValue() : QString();
}
// Lets the caller pass the force argument of UpdateField. WriteSpolka needs this for the person's
// part of a partnership. A box of an unsuitable type, or null, is passed over silently.
void Pisz(TAsyField* pField, TFormNode* pBox, bool pForce) {
    if (auto* b = dynamic_cast<TPoleFormularza*>(pBox)) pField->UpdateField(b, pForce, false);
}
// Ties a field to its box without handing over a value; used for income and loss and for the
// contributions, where several items may point to the same box.
void Wiaz(TAsyField* pField, TFormNode* pBox) {
    if (auto* b = dynamic_cast<TPoleFormularza*>(pBox)) pField->Bind(b);
}
TPITB* PITBOf(THolder* h) {
    return h ? dynamic_cast<TPITB*>(h->Form()) : nullptr;
}
TPITZG* ZGOf(THolder* h) {
    return h ? dynamic_cast<TPITZG*>(h->Form()) : nullptr;
}
// Ignores letter case, so "POLSKA" counts as Poland too.
bool CzyPolska(const QString& pKraj) {
    return pKraj.toLower() == u"polska";
}

// A foreign place of a one-person section: revenue, costs, country.
struct TMiejsceDG {
    // Wiersz is set for the places that are a row of their own. The first place has none: its
    // boxes are spread over the revenue and cost groups.
    TFormNode *Przychod = nullptr, *Koszty = nullptr, *Kraj = nullptr;
    TFormNode* Wiersz = nullptr;
    // A place with no boxes at all also passes as free, so whoever looks for a place to write must
    // check Przychod as well.
    bool Wolne() const {
        return Wiersz ? DeepPusty(Wiersz) : Pusty(Przychod) && Pusty(Koszty) && Pusty(Kraj);
    }
};
// Numbers the six foreign places of a section from 0 to 5. Place 0 comes from the main groups and
// the others from the row array shifted by one, so r = 3 is ZagranicaDG[2]. A null section or
// another number gives a place with null boxes.
TMiejsceDG MiejsceDG(TPITB_DaneDotyczaceDzialalnosciGospodarczej* s, int r) {
    TMiejsceDG m;
    if (!s) return m;
    if (r == 0) {
        if (s->PITB_PrzychDG) {
            m.Przychod = s->PITB_PrzychDG->PITB_ppZagrPrzychDG;
            m.Kraj = s->PITB_PrzychDG->PITB_ppZagrKraj;
        }
        if (s->PITB_KosztyDG) m.Koszty = s->PITB_KosztyDG->PITB_ppZagrKosztyDG;
    } else if (r >= 1 && r <= 5 && s->PITB_ZagranicaDG[r - 1]) {
        TPITB_ZagranicaDG* w = s->PITB_ZagranicaDG[r - 1];
        m = {w->PITB_ppZagrPrzychDG, w->PITB_ppZagrKosztyDG, w->PITB_ppZagrKraj, w};
    }
    return m;
}

// A foreign place of a partnership section.
struct TMiejsceSP {
    TFormNode *PrzychSP = nullptr, *PrzychPod = nullptr, *Kraj = nullptr, *KosztySP = nullptr,
              *KosztyPod = nullptr;
    // Tests all five boxes, the person's amounts too, which is stricter than MaMiejsceSP. As
    // above, null boxes pass as empty.
    bool Wolne() const {
        return Pusty(PrzychSP) && Pusty(PrzychPod) && Pusty(Kraj) && Pusty(KosztySP) && Pusty(KosztyPod);
    }
};
// Same numbering as MiejsceDG, 0 to 5. The country of place 0 is kept in the group of the person's
// revenue, so without that group the place has no country box even if the partnership's boxes
// exist.
TMiejsceSP MiejsceSP(TPITB_DaneDotyczaceDochodowStratPodatnikaZUdzialuWSpolce* s, int r) {
    TMiejsceSP m;
    if (!s) return m;
    if (r == 0) {
        if (s->PITB_PrzychSP) m.PrzychSP = s->PITB_PrzychSP->PITB_ppZagrPrzychSP;
        if (s->PITB_PrzychPodatnika) {
            m.PrzychPod = s->PITB_PrzychPodatnika->PITB_ppZagrPrzychPodatnika;
            m.Kraj = s->PITB_PrzychPodatnika->PITB_ppZagrPrzychIKosztPodatnikaKraj;
        }
        if (s->PITB_KosztySP) m.KosztySP = s->PITB_KosztySP->PITB_ppZagrKosztySP;
        if (s->PITB_KosztyPodatnika) m.KosztyPod = s->PITB_KosztyPodatnika->PITB_ppZagrKosztyPodatnika;
    } else if (r >= 1 && r <= 5 && s->PITB_ZagranicaSPiPodatn[r - 1]) {
        TPITB_ZagranicaSPiPodatn* w = s->PITB_ZagranicaSPiPodatn[r - 1];
        m = {w->PITB_ppZagrPrzychSP, w->PITB_ppZagrPrzychPodatnika, w->PITB_ppZagrPrzychIKosztPodatnikaKraj,
             w->PITB_ppZagrKosztySP, w->PITB_ppZagrKosztyPodatnika};
    }
    return m;
}
// This and the following small finders reach through a group that may be null and then give null,
// which Write, Wiaz and Pusty are handed in place of a box.
TFormNode* KrajPrzychSP(TPITB_DaneDotyczaceDochodowStratPodatnikaZUdzialuWSpolce* s) {
    return s && s->PITB_PrzychSP ? s->PITB_PrzychSP->PITB_ppKrajPrzychSP : nullptr;
}
TFormNode* KrajKosztySP(TPITB_DaneDotyczaceDochodowStratPodatnikaZUdzialuWSpolce* s) {
    return s && s->PITB_KosztySP ? s->PITB_KosztySP->PITB_ppKrajKosztySP : nullptr;
}
TFormNode* KrajPrzychPod(TPITB_DaneDotyczaceDochodowStratPodatnikaZUdzialuWSpolce* s) {
    return s && s->PITB_PrzychPodatnika ? s->PITB_PrzychPodatnika->PITB_ppKrajPrzychPodatnika : nullptr;
}
TFormNode* KrajKosztyPod(TPITB_DaneDotyczaceDochodowStratPodatnikaZUdzialuWSpolce* s) {
    return s && s->PITB_KosztyPodatnika ? s->PITB_KosztyPodatnika->PITB_ppKrajKosztyPodatnika : nullptr;
}
TFormNode* IgnorPrzych(TPITB_DaneDotyczaceDochodowStratPodatnikaZUdzialuWSpolce* s) {
    return s && s->PITB_PrzychPodatnika ? s->PITB_PrzychPodatnika->PITB_ppIgnorujUdzialProcentPrzych
                                        : nullptr;
}
TFormNode* IgnorKoszty(TPITB_DaneDotyczaceDochodowStratPodatnikaZUdzialuWSpolce* s) {
    return s && s->PITB_KosztyPodatnika ? s->PITB_KosztyPodatnika->PITB_ppIgnorujUdzialProcentKoszty
                                        : nullptr;
}
TFormNode* KrajPrzychDG(TPITB_DaneDotyczaceDzialalnosciGospodarczej* s) {
    return s && s->PITB_PrzychDG ? s->PITB_PrzychDG->PITB_ppKrajPrzychDG : nullptr;
}
TFormNode* KrajKosztyDG(TPITB_DaneDotyczaceDzialalnosciGospodarczej* s) {
    return s && s->PITB_KosztyDG ? s->PITB_KosztyDG->PITB_ppKrajKosztyDG : nullptr;
}
// Goes through the PIT-36 part of the annex, as the activities written to PIT/ZG here are those
// taxed by the scale.
TPITZG_DG* ZGDG(TPITZG* zg) {
    return zg && zg->PIT36 ? zg->PIT36->DG : nullptr;
}

// The partnership's identity on the annex equals the item's answers.
bool TaSamaSpolka(TPITB_DaneDotyczaceDochodowStratPodatnikaZUdzialuWSpolce* s, TDzialGospZasadyOgolne* i) {
    // Decides whether a foreign item may join a section that is already filled. Name and
    // identifier must match exactly as text; a difference in share or in either switch also makes
    // it another partnership, because a section has one box for each of these.
    if (Tekst(s->PITB_NazwaSpolki) != i->FNazwaSpolki->GetAsVariant().toString() ||
        Tekst(s->PITB_NIPSP) != i->FIdentyfikatorPodatkowy->GetAsVariant().toString())
        return false;
    auto* u = s->PITB_Udzial;
    // Two empty shares match, but an empty share does not match a given one: a section without a
    // share and an item with 50 are kept apart.
    const bool uPusty = !u || u->GetEmpty();
    if (uPusty != i->FUdzial->GetEmpty()) return false;
    if (!uPusty && static_cast<double>(u->GetValue()) != i->FUdzial->GetAsVariant().toDouble()) return false;
    // An empty switch on the form counts as off, the same as an unticked answer.
    auto flaga = [](TFormNode* n) {
        auto* l = dynamic_cast<TPFLogiczne*>(n);
        return l && !l->GetEmpty() && l->GetValue();
    };
    return flaga(IgnorPrzych(s)) == i->FIgnorujUdzialProcentPrzych->GetValue() &&
           flaga(IgnorKoszty(s)) == i->FIgnorujUdzialProcentKoszty->GetValue();
}
// Tells whether a foreign item still fits. For the first place it looks at the partnership's
// amounts and the country, not at the person's amounts; WriteSpolka makes the stricter test and
// opens a new annex if none passes.
bool MaMiejsceSP(TPITB_DaneDotyczaceDochodowStratPodatnikaZUdzialuWSpolce* s) {
    const TMiejsceSP m = MiejsceSP(s, 0);
    if (Pusty(m.PrzychSP) && Pusty(m.KosztySP) && Pusty(m.Kraj)) return true;
    for (TPITB_ZagranicaSPiPodatn* w : s->PITB_ZagranicaSPiPodatn)
        if (DeepPusty(w)) return true;
    return false;
}
// The first place is tested as three boxes, the further rows as a whole. One free row is enough.
bool MaMiejsceDG(TPITB_DaneDotyczaceDzialalnosciGospodarczej* s) {
    if (MiejsceDG(s, 0).Wolne()) return true;
    for (TPITB_ZagranicaDG* w : s->PITB_ZagranicaDG)
        if (DeepPusty(w)) return true;
    return DeepPusty(s);
}
} // namespace dg_zasady_ogolne_cpp

QList<THolder*> AnnexHolders(THolder* pReturn, THolderClass pClass, TKogoDane pKogo) {
    // Collects existing annexes without creating any: the create argument is false, so the first
    // index with nothing ends the loop. Callers use the length of the list as the index of the
    // next annex: with annexes 0 and 1 the size is 2, and index 2 is asked for with true.
    QList<THolder*> r;
    if (!pReturn) return r;
    for (int i = 0;; ++i) {
        THolder* h = pReturn->FHolder(pClass, pKogo, false, i, rp_Default);
        if (!h) break;
        r.append(h);
    }
    return r;
}

namespace {
// Adds to the raw integers of the currency, so no rounding comes in. Raw 500 in the field and raw
// 250 to add give 750, and an empty field counts as 0. With nothing to add the field is left
// alone, so an unanswered amount does not turn into zero.
void SetSum(TAsyCurrency* pField, std::optional<Currency> pAdd) {
    if (!pAdd) return;
    const std::optional<Currency> cur = pField->Amount();
    pField->SetAsVariant(QVariant::fromValue(Currency::FromRaw((cur ? cur->Raw : 0) + pAdd->Raw)));
}
} // namespace

void AddAmount(TAsyCurrency* pField, TFormNode* pBox) {
    auto* b = dynamic_cast<TPFKwotowe*>(pBox);
    if (b && !b->GetEmpty()) SetSum(pField, b->GetValue());
}

void AddAmount(TAsyCurrency* pField, TAsyCurrency* pFrom) {
    SetSum(pField, pFrom->Amount());
}

// Settles the kind of return from two facts. A spouse's item means a joint settlement, unless
// there is linear income or the spouses already settle separately. Without a spouse's item linear
// income turns joint into separate and single parent into plain taxpayer. Single parent with a
// spouse's item and no linear income, for instance, becomes joint.
TEnumRodzajRozliczenia RodzajZLiniowymi(TEnumRodzajRozliczenia pKind, bool pMalzonek, bool pLiniowe) {
    if (pMalzonek) return !pLiniowe && pKind != rroMalzonkowOsobno ? rroMalzonkowRazem : rroMalzonkowOsobno;
    if (pKind == rroMalzonkowRazem && pLiniowe) return rroMalzonkowOsobno;
    if (pKind == rroOsobySamotnieWychowujacejDziecko && pLiniowe) return rroPodatnika;
    return pKind;
}

// Calls back once per return and person. A joint return that belongs to the taxpayer is visited
// twice, first for the taxpayer and then for the spouse, since both have annexes under it. PIT-36L
// is always one person's, and the third argument marks it as linear.
void ForEachReturnPerson(THZestaw* pZestaw, const std::function<void(THolder*, TKogoDane, bool)>& pDo) {
    if (!pZestaw || !pZestaw->Zestaw()) return;
    const bool joint = pZestaw->RodzajRozliczenia() == rroMalzonkowRazem;
    for (int i = 0; i < pZestaw->Count(); ++i) {
        THolder* h = pZestaw->Item(i);
        if (h->Class() == THolderClass::THPIT36L) {
            pDo(h, h->KogoDane(), true);
        } else if (h->KogoDane() == kdPod && joint) {
            pDo(h, kdPod, false);
            pDo(h, kdMal, false);
        } else {
            pDo(h, h->KogoDane(), false);
        }
    }
}

// ---------------------------------------------------------------- country

bool TDGKraj::AcceptErrorMessage(TError* Error) {
    // Poland items carry "Polska" as their country by design, so the usual complaint about it is
    // dropped. The item's own message in CheckErrors reads "wpisano kraj", which this text does
    // not match, so it is not held back by this test.
    return !(Error && Error->GetText().contains(u"Wpisano \"Polska\""));
}

// ---------------------------------------------------------------- item

void TDzialGospZasadyOgolne::InitNode() {
    TIncomeItem::InitNode();
    FFormaOpodatSkala = Bool(QStringLiteral("FormaOpodatSkala"));
    FKraj = NewAsyNode<TDGKraj>(this, QStringLiteral("Kraj"), QStringLiteral("Kraj"));
    FKodKraju =
        NewAsyNode<uAstSystem::TAsyText>(this, QStringLiteral("KodKraju"), QStringLiteral("KodKraju"));
    FProgresja = Bool(QStringLiteral("Progresja"));
    FProporcja = Bool(QStringLiteral("Proporcja"));
    FFormaOpodatLiniowka = Bool(QStringLiteral("FormaOpodatLiniowka"));
    FDzialalnoscJednoosobowa = Bool(QStringLiteral("DzialalnoscJednoosobowa"));
    FDzialalnoscSpolka = Bool(QStringLiteral("DzialalnoscSpolka"));
    FPrzychod = Cur(QStringLiteral("Przychod"));
    FIgnorujUdzialProcentPrzych = Bool(QStringLiteral("IgnorujUdzialProcentPrzych"));
    FKoszty = Cur(QStringLiteral("Koszty"));
    FIgnorujUdzialProcentKoszty = Bool(QStringLiteral("IgnorujUdzialProcentKoszty"));
    FDochod = NewAsyNode<TAsyCurrency>(this, QStringLiteral("Dochod"), QStringLiteral("Dochod"));
    FStrata = NewAsyNode<TAsyCurrency>(this, QStringLiteral("Strata"), QStringLiteral("Strata"));
    FNazwaSpolki = Text(QStringLiteral("NazwaSpolki"));
    FUdzial = NewAsyNode<TAsyFloat>(this, QString(), QStringLiteral("Udzial"));
    FIdentyfikatorPodatkowy = Text(QStringLiteral("IdentyfikatorPodatkowy"));
    FPrzychodSpolki = Cur(QStringLiteral("PrzychodSpolki"));
    FKosztySpolki = Cur(QStringLiteral("KosztySpolki"));
    FDochodSpolki = Cur(QStringLiteral("DochodSpolki"));
    FStrataSpolki = Cur(QStringLiteral("StrataSpolki"));
    FSkladki = Cur(QStringLiteral("PITB_NieodlOdDochSklSpoleczZaliczDoKUP"));
    // The Poland flag is the item's from its creation.
    if (FPolska) {
        // Set quietly, as this is no answer of the user and should not start the rules in Changed.
        SetQuietly(FKraj, QStringLiteral("Polska"));
        // The choice between progression and proportion has a meaning for foreign income alone, so
        // in a Poland item the two switches lose their JSON tags.
        FProgresja->SetJSONTag(QString());
        FProporcja->SetJSONTag(QString());
    }
    FKraj->SetEnabled(!FPolska);
    FKodKraju->SetEnabled(!FPolska);
}

void* TDzialGospZasadyOgolne::QueryIntf(const QUuid& IID) {
    if (IID == IDzialGospZasadyOgolne::IID) return static_cast<IDzialGospZasadyOgolne*>(this);
    return TIncomeItem::QueryIntf(IID);
}

// The tax topic is looked up again at each call and may be null; callers check for that.
TPodatekZaplaconyZaGranicaCol* TDzialGospZasadyOgolne::Podatki() const {
    uAstSystem::TAsystent* r = RootOf(this);
    return r ? dynamic_cast<TPodatekZaplaconyZaGranicaCol*>(
                   r->TopicNode(TAsyTopicRow::PodatekZaplaconyZaGranica))
             : nullptr;
}

bool TDzialGospZasadyOgolne::IstniejeJuzDGZagSkalaProgresjaZTakimKrajem() {
    auto* c = dynamic_cast<TDzialGospZasadyOgolneCol*>(Parent());
    return c && c->IstniejeJuzDGZagSkalaProgresjaZTakimKrajem(this);
}

// Asks whether another item of the same person still needs the tax entry of a country. The form
// argument is 0 for either form, 1 for the scale and 2 for linear, the same codes that Changed
// uses. As long as one is found, MoveTaxPaidAbroad must not delete the entry.
bool TDzialGospZasadyOgolne::InnaProporcjonalna(int pForma, const QString& pKraj) {
    auto* c = dynamic_cast<TDzialGospZasadyOgolneCol*>(Parent());
    if (!c) return false;
    for (TDzialGospZasadyOgolne* d : c->Pozycje())
        if (d != this && d->Kogo() == Kogo() && d->Proporcjonalna() &&
            (pForma == 0 || (pForma == 1 && d->Skala()) || (pForma == 2 && d->Liniowka())) &&
            KrajeRowne(d->KrajText(), pKraj))
            return true;
    return false;
}

// Finds the person's tax entry for a country and makes the person's node and the entry if they are
// not there yet. Some callers want just this effect and ignore the result. Null means that there
// is no topic or that nothing could be added.
TPodatekZaplaconyZaGranicaItem* TDzialGospZasadyOgolne::PodatekKraju(const QString& pKraj) {
    TPodatekZaplaconyZaGranicaCol* c = Podatki();
    if (!c) return nullptr;
    TPodatekZaplaconyZaGranica* o = c->Osoby(Kogo());
    if (!o) o = c->AddKogo(Kogo());
    if (!o) return nullptr;
    if (TPodatekZaplaconyZaGranicaItem* i = o->GetItemKraj(pKraj)) return i;
    TPodatekZaplaconyZaGranicaItem* i = o->AddItem();
    if (i) i->FKraj->SetAsVariant(pKraj);
    return i;
}

void TDzialGospZasadyOgolne::PytajOAktualizacje() {
    // Without a root or a dialog service the question is simply not asked.
    if (uAstSystem::TAsystent* r = RootOf(this))
        if (TIntfPtr<IAsystentDialogs> d = r->GetAsystentDialogs())
            d->ShowDialogMantis0005063(dg_zasady_ogolne_cpp::kPytanieAktualizacja, Kogo());
}

// Moves tax paid abroad along with an item whose form, method or country has changed. The
// arguments describe the state before the change: form 0 none, 1 scale, 2 linear; method 0 none, 1
// proportional, 2 progression; and the old country. The fields already hold the new state. False
// asks Changed to refuse the change.
bool TDzialGospZasadyOgolne::MoveTaxPaidAbroad(int pF0, int pM0, const QString& pK0) {
    // Tax is kept for proportional items with a form chosen. If neither the old nor the new state
    // is one, there is nothing to move.
    const bool formaProp = (Skala() || Liniowka()) && Proporcjonalna();
    if (!(((pF0 == 1 || pF0 == 2) && pM0 == 1) || formaProp)) return true;
    // Either the item was not proportional before, so it has no tax to bring along, or another
    // item still uses the old form and country and the tax belongs to that one too. It is then
    // enough that the present country has an entry.
    if (pM0 != 1 || InnaProporcjonalna(pF0, pK0)) {
        PodatekKraju(KrajText());
        return true;
    }
    TPodatekZaplaconyZaGranicaItem* old = PodatekKraju(pK0);
    if (!old) return false;
    auto oproznijF0 = [&](TPodatekZaplaconyZaGranicaItem* i) {
        (pF0 == 1 ? i->FPodatekSkala : i->FPodatekLiniowka)->SetAsVariant(QVariant());
    };
    // The item has left the proportional method. If some other proportional item shares the
    // country, the entry must stay and just the amount of the former form is blanked; otherwise it
    // is left as it is here, and Changed calls UpdatePodatki afterwards.
    if (!formaProp) {
        if (InnaProporcjonalna(0, pK0)) oproznijF0(old);
        return true;
    }
    TPodatekZaplaconyZaGranicaItem* nw = PodatekKraju(KrajText());
    // If no entry for the new country could be made, the old one is renamed, which keeps its
    // amounts.
    if (!nw) {
        old->FKraj->SetAsVariant(KrajText());
        return true;
    }
    // Same entry before and after, so the country did not really change. If the form went from
    // scale to linear or back and no other item of the former form remains in that country, the
    // user is asked to look at the tax; the amounts are not moved.
    if (nw == old) {
        if ((pF0 == 1 && Liniowka() && !InnaProporcjonalna(1, KrajText())) ||
            (pF0 == 2 && Skala() && !InnaProporcjonalna(2, KrajText())))
            PytajOAktualizacje();
        return true;
    }
    // Both countries already hold tax under the item's present form. Adding or dropping it is the
    // user's choice, hence the question below.
    const bool konflikt =
        (Skala() && !old->FPodatekSkala->GetEmpty() && !nw->FPodatekSkala->GetEmpty()) ||
        (Liniowka() && !old->FPodatekLiniowka->GetEmpty() && !nw->FPodatekLiniowka->GetEmpty());
    // Taken before the entry can be deleted, as the country is needed for the later search.
    const QString oldKraj = old->KrajText();
    if (konflikt) {
        uAstSystem::TAsystent* r = RootOf(this);
        TIntfPtr<IAsystentDialogs> d = r ? r->GetAsystentDialogs() : TIntfPtr<IAsystentDialogs>();
        if (!d) return true;
        // An amount that was not given is shown as 0 in the question.
        auto kwota = [](TAsyCurrency* f) {
            const std::optional<Currency> a = f->Amount();
            return QString::number(static_cast<double>(a ? a->ToLongDouble() : 0.0L), 'g',
                                   QLocale::FloatingPointShortest);
        };
        const QString tekst =
            QStringLiteral("Usunąć, czy przenieść zapłacony za granicą podatek: \r\n- PIT-36 w wysokości: ") +
            kwota(old->FPodatekSkala) + QStringLiteral(" zł,") + QStringLiteral("\r\n") +
            QStringLiteral("- PIT-36L w wysokości: ") + kwota(old->FPodatekLiniowka) + QStringLiteral(" zł?");
        // Answer 0 drops the old country's tax, 1 adds it to the new country, 2 refuses the whole
        // change, and any other answer accepts the change but leaves both entries as they are.
        switch (d->ShowDialogMantis0005234(tekst)) {
        case 0:
            old->Delete();
            break;
        case 1:
            // With 300 under the old country and 200 under the new one, the new entry becomes 500.
            // Both forms are moved, not just the present one.
            AddAmount(nw->FPodatekSkala, old->FPodatekSkala);
            AddAmount(nw->FPodatekLiniowka, old->FPodatekLiniowka);
            // Both amounts moved: the old country keeps none, so the tax is not counted twice.
            if (!InnaProporcjonalna(0, oldKraj)) {
                // The entry can go when no proportional item of either form uses the old country
                // any more; otherwise it stays with blank amounts.
                old->Delete();
            } else {
                old->FPodatekSkala->SetAsVariant(QVariant());
                old->FPodatekLiniowka->SetAsVariant(QVariant());
            }
            break;
        case 2:
            return false;
        default:
            break;
        }
        return true;
    }
    // No clash: the amount of the present form moves without a question. If scale tax of 300 stood
    // under the old country and none under the new, the new one now has 300.
    AddAmount(Skala() ? nw->FPodatekSkala : nw->FPodatekLiniowka,
              Skala() ? old->FPodatekSkala : old->FPodatekLiniowka);
    if (!InnaProporcjonalna(0, oldKraj))
        old->Delete();
    else
        oproznijF0(old);
    return true;
}

// Runs in a fixed order: work out the state before the change, untick the opposite switch, ask and
// move the tax, refresh the tax topic, and then either refuse or pass the change to the base
// class. The first step has to precede the second, because it reads the old state from switches
// that do not yet agree.
void TDzialGospZasadyOgolne::Changed(TSysNode* Sender, TSysNode* Node, bool& Accept) {
    if (FChangeNotificationProcessing) return;
    TPodatekZaplaconyZaGranicaCol* podatki = Podatki();
    int f0 = 0, m0 = 0;
    QString k0;
    bool accept = true;
    bool savedLin = false, savedProp = false;
    {
        // Both guards last to the end of the block. The SetValue calls inside would otherwise come
        // back here as changes of their own.
        TNotificationsOff itemOff(this);
        TNotificationsOff taxOff(podatki);
        // The field already holds the new country, so for a country change the old one is taken
        // from its previous value.
        k0 = Node == FKraj ? FKraj->PreviousValue().toString() : KrajText();
        // The changed switch already has its new value, so its old one is inferred. Ticking the
        // scale while linear is still on means that linear was the form before: f0 = 2. Unticking
        // the scale with linear off means that it was the scale: f0 = 1. Ticking it with linear
        // off means there was none: 0.
        if (Node == FFormaOpodatSkala)
            f0 = Liniowka() ? 2 : !Skala() ? 1 : 0;
        else if (Node == FFormaOpodatLiniowka)
            f0 = Skala() ? 1 : !Liniowka() ? 2 : 0;
        else
            f0 = Skala() ? 1 : Liniowka() ? 2 : 0;
        // The same reasoning for the method, with 1 for proportional and 2 for progression.
        if (Node == FProgresja)
            m0 = Proporcjonalna() ? 1 : !FProgresja->GetValue() ? 2 : 0;
        else if (Node == FProporcja)
            m0 = FProgresja->GetValue() ? 2 : !Proporcjonalna() ? 1 : 0;
        else
            m0 = Proporcjonalna() ? 1 : FProgresja->GetValue() ? 2 : 0;
        // Kept from before the opposite switches are adjusted, for the case that the user declines
        // the question below.
        savedLin = Liniowka();
        savedProp = Proporcjonalna();
        // Ticking one switch of a pair unticks the other. Unticking has no effect on the partner,
        // so a pair may be left with neither chosen.
        auto para = [&](TAsyBoolean* a, TAsyBoolean* b) {
            if (Node == a && a->GetValue())
                b->SetValue(false);
            else if (Node == b && b->GetValue())
                a->SetValue(false);
        };
        para(FFormaOpodatSkala, FFormaOpodatLiniowka);
        para(FDzialalnoscJednoosobowa, FDzialalnoscSpolka);
        para(FProgresja, FProporcja);
        TRootNode* r = GetAsystent();
        // The tax depends on form, method and country. Other answers, such as amounts, skip the
        // question and the move; so does a rebuild, where the values come from the forms.
        const bool wybor = Node == FFormaOpodatSkala || Node == FFormaOpodatLiniowka || Node == FProporcja ||
                           Node == FProgresja || Node == FKraj;
        if (wybor && !(r && r->Reconstruction())) {
            // Two scale items with progression in one country cannot share a PIT/ZG, so the user
            // is warned that each gets its own.
            if (IstniejeJuzDGZagSkalaProgresjaZTakimKrajem()) {
                uAstSystem::TAsystent* root = RootOf(this);
                TIntfPtr<IAsystentDialogs> d =
                    root ? root->GetAsystentDialogs() : TIntfPtr<IAsystentDialogs>();
                // Without a dialog service the answer counts as yes.
                const bool tak =
                    !d || d->ShowAcceptKraj(QStringLiteral(
                              "Istnieje już DG z danego kraju dla danej osoby, kontynuacja spowoduje "
                              "wygenerowanie odrębnych PITZG dla każdej z nich. Kontynuować ?"));
                if (tak) {
                    accept = MoveTaxPaidAbroad(f0, m0, k0);
                } else {
                    accept = false;
                    FFormaOpodatLiniowka->SetValue(savedLin);
                    FProporcja->SetValue(savedProp);
                }
            } else {
                accept = MoveTaxPaidAbroad(f0, m0, k0);
            }
        }
        // Comes after the move and in the refused case too, still with the notifications off.
        if (podatki) podatki->UpdatePodatki();
    }
    // A refused change is not passed on to the base class.
    if (!accept) {
        Accept = false;
        return;
    }
    TKogoNode::Changed(Sender, Node, Accept);
    // The base class may refuse linear after the scale has already been unticked above. If the
    // scale was the form before, it is ticked again, quietly, so that the item is not left without
    // a form.
    if (!Accept && Node == FFormaOpodatLiniowka && f0 == 1) SetQuietly(FFormaOpodatSkala, true);
}

void TDzialGospZasadyOgolne::Delete() {
    // Person, side, topic and root are taken while the item still has its place in the tree; after
    // the base call they might not be found.
    const TKogoDane kogo = Kogo();
    const bool zagranica = !Polska();
    TPodatekZaplaconyZaGranicaCol* podatki = Podatki();
    uAstSystem::TAsystent* root = RootOf(this);
    // A counted reference that keeps the object alive until this method ends, as the deletion may
    // release the last other one.
    TIntfPtr<IAsyNode> keep(static_cast<IAsyNode*>(this));
    TIncomeItem::Delete();
    if (podatki) podatki->UpdatePodatki();
    // A removed foreign activity may leave tax without income to go with it, so the user is asked
    // if the person still has tax entries. Poland items skip this.
    if (zagranica && podatki && podatki->IsExistsItems(kogo) && root)
        if (TIntfPtr<IAsystentDialogs> d = root->GetAsystentDialogs())
            d->ShowDialogMantis0005063(dg_zasady_ogolne_cpp::kPytanieAktualizacja, kogo);
}

void TDzialGospZasadyOgolne::CheckErrors() {
    TKogoNode::CheckErrors();
    // Messages about answers not yet given wait for the full check; those about contradictory
    // answers below do not depend on it.
    const bool all = CheckAllErrorsOn(this);
    auto msg = [](TAsyField* f, const QString& t) { f->UserMessages()->Add(t, uAsyWeight::err_Mid); };
    if (all && !Skala() && !Liniowka())
        msg(FFormaOpodatSkala, QStringLiteral("Nie wybrano formy opodatkowania."));
    if (all && !FDzialalnoscJednoosobowa->GetValue() && !FDzialalnoscSpolka->GetValue())
        msg(FDzialalnoscJednoosobowa, QStringLiteral("Nie wybrano formy działalności gospodarczej."));
    if (Polska())
        ;
    else {
        if (all && !FProgresja->GetValue() && !Proporcjonalna())
            msg(FProporcja, QStringLiteral("Nie wybrano metody unikania podwójnego opodatkowania."));
        // Compared in lower case and without surrounding blanks, so " POLSKA " is caught as well.
        if (KrajText().toLower().trimmed() == u"polska")
            msg(FKraj,
                QStringLiteral(
                    "Wybrano moduł dla przychodów zagranicznych i jednocześnie wpisano kraj \"Polska\" - "
                    "popraw wprowadzone dane."));
        // For progression, an item with a form and a country but neither revenue nor costs is
        // reported even outside the full check. Costs alone are enough to avoid the message.
        if ((Skala() || Liniowka()) && FKraj->GetAsVariant().isValid() && FProgresja->GetValue() &&
            FPrzychod->GetEmpty() && FKoszty->GetEmpty())
            msg(FPrzychod, QStringLiteral("Nie podano kwoty przychodu."));
        if (Liniowka() && FProgresja->GetValue())
            msg(FProgresja,
                QStringLiteral(
                    "Wybrano jednocześnie \"podatek liniowy\" i \"wyłączenia z progresją\" - w takim "
                    "przypadku tych danych nie wykazuje się w zeznaniu rocznym. Dane zostaną "
                    "utracone po przełączeniu się na \"Rozliczenie\"."));
    }
    // No separate return is filed for a spouse who has died, and linear tax always means a
    // separate PIT-36L. The scale can still go on the joint return. The year is put into both
    // places marked %1.
    if (Kogo() == kdMal && Liniowka() && MalzonekZmarl(this))
        msg(FFormaOpodatLiniowka,
            QStringLiteral(
                "Określono, że małżonek zmarł w trakcie %1 r. lub po upływie %1 r. przed złożeniem zeznania "
                "podatkowego i utworzono moduł \"##NazwaFormatkiAsystent##\" z zaznaczeniem \"podatek "
                "liniowy\" - "
                "za osobę zmarłą nie składa się do urzędu skarbowego jej odrębnych zeznań. Usuń dane "
                "trafiające "
                "na odrębne zeznania lub zmień na \"skala podatkowa\".")
                .arg(2022));
}

void TDzialGospZasadyOgolne::Update() {
    SetInitialized(true);
    TKogoNode::Update();
    // Linear with progression was written nowhere: its answers stand as typed.
    if (Liniowka() && FProgresja->GetValue()) return;
    // The switches for form, method and kind of activity are not in this list; the last of these
    // get their enabled state from UstawDostepnosc at the end.
    for (TAsyField* f : std::initializer_list<TAsyField*>{
             FKraj, FKodKraju, FPrzychod, FIgnorujUdzialProcentPrzych, FKoszty, FIgnorujUdzialProcentKoszty,
             FDochod, FStrata, FNazwaSpolki, FUdzial, FIdentyfikatorPodatkowy, FPrzychodSpolki, FKosztySpolki,
             FDochodSpolki, FStrataSpolki, FSkladki})
        f->Update(nullptr, true);
    // Repeated after the field updates, so that the country of a Poland item stays locked whatever
    // they did to its state.
    if (FPolska) {
        FKraj->SetEnabled(false);
        FKodKraju->SetEnabled(false);
    }
    UstawDostepnosc();
}

// Decides which kinds of activity the item may choose, from the number of places a PIT/B section
// has: one for Poland and six for foreign countries. Earlier items have priority, so the result
// depends on the order in the collection.
void TDzialGospZasadyOgolne::UstawDostepnosc() {
    auto* c = dynamic_cast<TDzialGospZasadyOgolneCol*>(Parent());
    if (!c) return;
    auto ustaw = [&](bool pJedno, bool pSpolka) {
        FDzialalnoscJednoosobowa->SetEnabled(pJedno);
        FDzialalnoscSpolka->SetEnabled(pSpolka);
    };
    // The like items before this one with the same form (and, abroad, the proportional method).
    auto wczesniejsze = [&](bool pSkala) {
        // Stops at this item, so later ones do not count against it. Like items share side, person
        // and form.
        std::vector<TDzialGospZasadyOgolne*> r;
        for (TDzialGospZasadyOgolne* d : c->Pozycje()) {
            if (d == this) break;
            if (d->Polska() == Polska() && d->Kogo() == Kogo() && (pSkala ? d->Skala() : d->Liniowka()) &&
                (Polska() || d->Proporcjonalna()))
                r.push_back(d);
        }
        return r;
    };
    // One-person activity is closed once at least pProg earlier items have taken it; a partnership
    // stays open in either case. With the limit 1 for Poland, a single earlier one-person item
    // leaves this item just the partnership.
    auto wedlugPoprzednich = [&](const std::vector<TDzialGospZasadyOgolne*>& pPoprzednie, size_t pProg) {
        size_t ktores = 0, jedno = 0;
        for (TDzialGospZasadyOgolne* d : pPoprzednie) {
            if (d->FDzialalnoscJednoosobowa->GetValue() || d->FDzialalnoscSpolka->GetValue()) ++ktores;
            if (d->FDzialalnoscJednoosobowa->GetValue()) ++jedno;
        }
        if (ktores >= pProg && jedno >= pProg)
            ustaw(false, true);
        else
            ustaw(true, true);
    };
    if (Polska()) {
        // The places belong to the return of one form, so without a form there is nothing to count
        // and both switches are off.
        if (!Skala() && !Liniowka()) {
            ustaw(false, false);
            return;
        }
        const auto p = wczesniejsze(Skala());
        if (p.empty())
            ustaw(true, true);
        else
            wedlugPoprzednich(p, 1);
        return;
    }
    // Progression goes to PIT/ZG and not to the places of PIT/B, so the limit does not apply and
    // the switches are left as they are.
    if (FProgresja->GetValue()) return;
    if (!Proporcjonalna() || (!Skala() && !Liniowka())) {
        ustaw(false, false);
        return;
    }
    const auto p = wczesniejsze(Skala());
    // Up to five earlier items, this one is at most the sixth and still has a place. From the
    // seventh on, six earlier one-person items close that kind.
    if (p.size() + 1 <= 6)
        ustaw(true, true);
    else
        wedlugPoprzednich(p, 6);
}

// ---------------------------------------------------------------- collection

void* TDzialGospZasadyOgolneCol::QueryIntf(const QUuid& IID) {
    if (IID == IDzialGospZasadyOgolneCol::IID) return static_cast<IDzialGospZasadyOgolneCol*>(this);
    return TIncomeCol::QueryIntf(IID);
}

TIncomeItem* TDzialGospZasadyOgolneCol::MakeItem(bool pPolska, TKogoDane pKogo) {
    // The person and the side change places between this call and the constructor.
    return NewAsyNode<TDzialGospZasadyOgolne>(this, pKogo, pPolska);
}

TIntfPtr<IDzialGospZasadyOgolne> TDzialGospZasadyOgolneCol::Add(TKogoDane pKogo, bool pPolska) {
    return static_cast<TDzialGospZasadyOgolne*>(AddItem(pPolska, pKogo));
}

// Returns a separate list of pointers in collection order. A loop over it is not disturbed when
// the collection changes, but the items stay owned by the tree. Items marked as deleted are left
// out unless asked for.
std::vector<TDzialGospZasadyOgolne*> TDzialGospZasadyOgolneCol::Pozycje(bool pWithDeleted) const {
    std::vector<TDzialGospZasadyOgolne*> r;
    for (TSubNode* s : FItems)
        if (auto* d = static_cast<TDzialGospZasadyOgolne*>(s); pWithDeleted || !d->Deleted()) r.push_back(d);
    return r;
}

// With kdUndef the items of either person count. The form has to be ticked as well, so amounts in
// an item without a form are not data yet.
bool TDzialGospZasadyOgolneCol::HasData(TKogoDane pKogo, bool pLiniowka) {
    for (TDzialGospZasadyOgolne* d : Pozycje())
        if ((pKogo == kdUndef || d->Kogo() == pKogo) && (pLiniowka ? d->Liniowka() : d->Skala()) &&
            !d->DeepEmpty())
            return true;
    return false;
}

// Applies just to foreign scale items with progression, since those need a PIT/ZG each. Countries
// are compared through KrajeRowne, not as plain text.
bool TDzialGospZasadyOgolneCol::IstniejeJuzDGZagSkalaProgresjaZTakimKrajem(TDzialGospZasadyOgolne* pDG) {
    if (pDG->Polska() || !pDG->Skala() || !pDG->FProgresja->GetValue()) return false;
    for (TDzialGospZasadyOgolne* d : Pozycje())
        if (d != pDG && d->Kogo() == pDG->Kogo() && d->Skala() && d->FProgresja->GetValue() &&
            KrajeRowne(d->KrajText(), pDG->KrajText()))
            return true;
    return false;
}

// A spouse's item counts by being there, while a linear one counts only with a positive sum.
// Losses are left out of the sum, but costs are in: a linear item with costs of 100 and no revenue
// already leads to separate returns.
TEnumRodzajRozliczenia TDzialGospZasadyOgolneCol::RequiredRodzajRozliczenia(TEnumRodzajRozliczenia Kind) {
    bool malzonek = false, liniowe = false;
    for (TDzialGospZasadyOgolne* d : Pozycje()) {
        malzonek = malzonek || d->Kogo() == kdMal;
        if (d->Liniowka()) {
            Currency s;
            for (TAsyCurrency* f : {d->FPrzychod, d->FKoszty, d->FDochod, d->FPrzychodSpolki,
                                    d->FKosztySpolki, d->FDochodSpolki})
                if (std::optional<Currency> a = f->Amount()) s.Raw += a->Raw;
            liniowe = liniowe || s.Raw > 0;
        }
    }
    return RodzajZLiniowymi(Kind, malzonek, liniowe);
}

TPITSkalaRodzajPowiazan TDzialGospZasadyOgolneCol::RequiredSkalaType(TKogoDane Kogo,
                                                                     TPITSkalaRodzajPowiazan Value) {
    // Activity taxed by the scale has to go on PIT-36; without such data the kind asked for so far
    // stands.
    return HasData(Kogo, false) ? rp_PIT36 : Value;
}

// Adding or removing activities changes which countries need tax entries, so the tax topic is
// told.
void TDzialGospZasadyOgolneCol::ItemsChanged() {
    TIncomeCol::ItemsChanged();
    if (uAstSystem::TAsystent* r = RootOf(this))
        if (auto* p = dynamic_cast<TPodatekZaplaconyZaGranicaCol*>(
                r->TopicNode(TAsyTopicRow::PodatekZaplaconyZaGranica)))
            p->UpdateOnDGChange();
}

// Finds the return an item belongs to and has it created if needed. A spouse's scale item goes on
// the taxpayer's return when they settle jointly, while a linear item always has its own person's
// PIT-36L. An item without a form has no return, so the writers skip it.
THolder* TDzialGospZasadyOgolneCol::ReturnOf(TDzialGospZasadyOgolne* pItem) {
    THZestaw* z = GetHolder();
    if (!z || !z->Zestaw()) return nullptr;
    if (pItem->Skala()) {
        const TKogoDane owner =
            pItem->Kogo() == kdMal && z->RodzajRozliczenia() == rroMalzonkowRazem ? kdPod : pItem->Kogo();
        return z->FHolder(THolderClass::THPITSkala, owner, true, 0, RootSkalaType(this, owner, rp_PIT36));
    }
    if (pItem->Liniowka()) return z->FHolder(THolderClass::THPIT36L, pItem->Kogo(), true, 0, rp_Default);
    return nullptr;
}

// Gives the zero-based place of an item among those that compete for the same boxes, that is, the
// same side, person, form, method and kind of activity. For the third one the result is 2, which
// WriteDG uses as the number of the foreign place.
int TDzialGospZasadyOgolneCol::Pozycja(TDzialGospZasadyOgolne* pItem) const {
    int k = 0;
    for (TDzialGospZasadyOgolne* d : Pozycje()) {
        if (d == pItem) break;
        if (d->Polska() == pItem->Polska() && d->Kogo() == pItem->Kogo() && d->Skala() == pItem->Skala() &&
            d->Liniowka() == pItem->Liniowka() && d->Proporcjonalna() == pItem->Proporcjonalna() &&
            d->FDzialalnoscJednoosobowa->GetValue() == pItem->FDzialalnoscJednoosobowa->GetValue())
            ++k;
    }
    return k;
}

// PIT/B comes first, then the PIT/ZG annexes, each for the taxpayer and then the spouse. The
// proportional pass puts the countries on the annexes, and the progression pass may then use one
// of the same country.
void TDzialGospZasadyOgolneCol::UpdateForms() {
    THZestaw* z = GetHolder();
    if (!z || !z->Zestaw()) return;
    UpdateFormsPITB(kdPod);
    UpdateFormsPITB(kdMal);
    UpdateFormsPITZGProporcja(kdPod);
    UpdateFormsPITZGProporcja(kdMal);
    UpdateFormsPITZGProgresja(kdPod);
    UpdateFormsPITZGProgresja(kdMal);
}

// Works in three passes over the same list. Poland items go first and each takes an empty section;
// foreign proportional items then fill up the free places, also in sections just written; finally
// the contributions are bound and written once per return.
void TDzialGospZasadyOgolneCol::UpdateFormsPITB(TKogoDane pKogo) {
    struct TNoted {
        TAsyCurrency* Field = nullptr;
        THolder* Return = nullptr;
    } skala, liniowa;
    // Remembers the first contributions amount for each form, together with its return. Later
    // answers are ignored, as there is one box to write for them.
    auto note = [&](TDzialGospZasadyOgolne* d, THolder* ret) {
        if (d->FSkladki->GetEmpty()) return;
        TNoted& n = d->Skala() ? skala : liniowa;
        if (!n.Field) n = {d->FSkladki, ret};
    };
    // A partnership with the switch ticked but nothing else answered is not written, so it does
    // not use up a section.
    auto maDaneSpolki = [](TDzialGospZasadyOgolne* d) {
        if (!d->FNazwaSpolki->GetEmpty() && !d->FNazwaSpolki->GetAsVariant().toString().isEmpty())
            return true;
        for (TAsyField* f : std::initializer_list<TAsyField*>{
                 d->FUdzial, d->FIdentyfikatorPodatkowy, d->FPrzychodSpolki, d->FKosztySpolki,
                 d->FDochodSpolki, d->FStrataSpolki, d->FPrzychod, d->FKoszty, d->FDochod, d->FStrata})
            if (!f->GetEmpty()) return true;
        return false;
    };
    const std::vector<TDzialGospZasadyOgolne*> items = Pozycje();
    for (TDzialGospZasadyOgolne* d : items) {
        if (d->Kogo() != pKogo || !d->Polska()) continue;
        THolder* ret = ReturnOf(d);
        if (!ret) continue;
        // A one-person item needs at least one amount for the same reason.
        if (d->FDzialalnoscJednoosobowa->GetValue() && !(d->FPrzychod->GetEmpty() && d->FKoszty->GetEmpty() &&
                                                         d->FDochod->GetEmpty() && d->FStrata->GetEmpty()))
            WriteDG(d, FindPITBSectionDG(ret, pKogo, true), ret);
        else if (d->FDzialalnoscSpolka->GetValue() && maDaneSpolki(d))
            WriteSpolka(d, FindPITBSectionSpolka(ret, pKogo, d, true), ret);
        note(d, ret);
    }
    for (TDzialGospZasadyOgolne* d : items) {
        // Foreign items with progression are left out here, as they go to PIT/ZG.
        if (d->Kogo() != pKogo || d->Polska() || !d->Proporcjonalna()) continue;
        THolder* ret = ReturnOf(d);
        if (!ret) continue;
        if (d->FDzialalnoscJednoosobowa->GetValue())
            WriteDG(d, FindPITBSectionDG(ret, pKogo, false), ret);
        else if (d->FDzialalnoscSpolka->GetValue())
            WriteSpolka(d, FindPITBSectionSpolka(ret, pKogo, d, false), ret);
        note(d, ret);
    }
    // Each item's contributions field is bound, including those whose amount was not the one
    // noted. The last annex is meant, the same one from which ReconstructPITB reads the amount,
    // and this loop does not create one.
    for (TDzialGospZasadyOgolne* d : items) {
        if (d->Kogo() != pKogo) continue;
        if (THolder* ret = ReturnOf(d))
            if (TPITB* b = dg_zasady_ogolne_cpp::PITBOf(
                    ret->FHolderLast(THolderClass::THPITB, pKogo, false, rp_Default)))
                dg_zasady_ogolne_cpp::Wiaz(d->FSkladki, b->PITB_NieodlOdDochSklSpoleczZaliczDoKUP);
    }
    // One contributions amount per person and return: the first answer in pass order.
    for (const TNoted& n : {skala, liniowa})
        if (n.Field)
            if (TPITB* b = dg_zasady_ogolne_cpp::PITBOf(
                    n.Return->FHolderLast(THolderClass::THPITB, pKogo, true, rp_Default)))
                Write(n.Field, b->PITB_NieodlOdDochSklSpoleczZaliczDoKUP);
}

TPITB_DaneDotyczaceDzialalnosciGospodarczej*
TDzialGospZasadyOgolneCol::FindPITBSectionDG(THolder* pReturn, TKogoDane pKogo, bool pFirstPass) {
    using namespace dg_zasady_ogolne_cpp;
    const QList<THolder*> annexes = AnnexHolders(pReturn, THolderClass::THPITB, pKogo);
    for (THolder* h : annexes)
        if (TPITB* b = PITBOf(h); b && b->PITB_DaneDotyczaceDzialalnosciGospodarczej) {
            TPITB_DaneDotyczaceDzialalnosciGospodarczej* s = b->PITB_DaneDotyczaceDzialalnosciGospodarczej;
            // A Poland item needs a wholly empty section. A foreign one may join a section that
            // has a free place, even if a Poland item has filled the home boxes.
            if (pFirstPass ? DeepPusty(s) : MaMiejsceDG(s)) return s;
        }
    // The number of annexes found is the index of the next, so this call adds one at the end.
    TPITB* b = PITBOf(
        pReturn->FHolder(THolderClass::THPITB, pKogo, true, static_cast<int>(annexes.size()), rp_Default));
    return b ? b->PITB_DaneDotyczaceDzialalnosciGospodarczej : nullptr;
}

TPITB_DaneDotyczaceDochodowStratPodatnikaZUdzialuWSpolce*
TDzialGospZasadyOgolneCol::FindPITBSectionSpolka(THolder* pReturn, TKogoDane pKogo,
                                                 TDzialGospZasadyOgolne* pItem, bool pFirstPass) {
    using namespace dg_zasady_ogolne_cpp;
    const QList<THolder*> annexes = AnnexHolders(pReturn, THolderClass::THPITB, pKogo);
    for (THolder* h : annexes)
        if (TPITB* b = PITBOf(h))
            for (auto* s : {b->PITB_DaneDotyczaceDochodowStratPodatnikaZUdzialuWSpolce1,
                            b->PITB_DaneDotyczaceDochodowStratPodatnikaZUdzialuWSpolce2}) {
                if (!s) continue;
                // In the first pass just an empty section will do. In the second, an item may also
                // join the section of the same partnership, so that home and foreign amounts of
                // one partnership stand together.
                if (DeepPusty(s) || (!pFirstPass && TaSamaSpolka(s, pItem) && MaMiejsceSP(s))) return s;
            }
    TPITB* b = PITBOf(
        pReturn->FHolder(THolderClass::THPITB, pKogo, true, static_cast<int>(annexes.size()), rp_Default));
    // Gives the first section of a new annex; the second is still empty and is found by the next
    // search.
    return b ? b->PITB_DaneDotyczaceDochodowStratPodatnikaZUdzialuWSpolce1 : nullptr;
}

void TDzialGospZasadyOgolneCol::WriteDG(TDzialGospZasadyOgolne* d,
                                        TPITB_DaneDotyczaceDzialalnosciGospodarczej* s, THolder* pReturn) {
    using namespace dg_zasady_ogolne_cpp;
    if (!s) return;
    if (d->Polska()) {
        Write(d->FPrzychod, KrajPrzychDG(s));
        Write(d->FKoszty, KrajKosztyDG(s));
    } else {
        // The first six like items each have their fixed place, so the third goes to place 2.
        const int k = Pozycja(d);
        TMiejsceDG m;
        if (k <= 5) {
            m = MiejsceDG(s, k);
        } else {
            // A later like item takes the first free place and never an earlier item's boxes.
            for (int r = 0; r <= 5 && !m.Przychod; ++r)
                if (MiejsceDG(s, r).Wolne()) m = MiejsceDG(s, r);
            // All places are taken, or the section has none with boxes, so the item opens a
            // further annex and starts at its first place. The section variable changes too, and
            // with it the income and loss boxes bound below.
            if (!m.Przychod) {
                const int n = static_cast<int>(AnnexHolders(pReturn, THolderClass::THPITB, d->Kogo()).size());
                TPITB* b = PITBOf(pReturn->FHolder(THolderClass::THPITB, d->Kogo(), true, n, rp_Default));
                s = b ? b->PITB_DaneDotyczaceDzialalnosciGospodarczej : nullptr;
                m = MiejsceDG(s, 0);
            }
        }
        Write(d->FPrzychod, m.Przychod);
        Write(d->FKoszty, m.Koszty);
        Write(d->FKraj, m.Kraj);
    }
    // The section may have become null above. Income and loss are bound and not written: a section
    // has one pair of these boxes for all its places.
    if (s) {
        Wiaz(d->FDochod, s->PITB_DochodDG);
        Wiaz(d->FStrata, s->PITB_StrataDG);
    }
}

void TDzialGospZasadyOgolneCol::WriteSpolka(TDzialGospZasadyOgolne* d,
                                            TPITB_DaneDotyczaceDochodowStratPodatnikaZUdzialuWSpolce* s,
                                            THolder* pReturn) {
    using namespace dg_zasady_ogolne_cpp;
    if (!s) return;
    TMiejsceSP m;
    if (!d->Polska()) {
        // Takes the first free place that really has a revenue box; the check of PrzychSP in the
        // loop condition stops at it.
        for (int r = 0; r <= 5 && !m.PrzychSP; ++r)
            if (MiejsceSP(s, r).Wolne()) m = MiejsceSP(s, r);
        if (!m.PrzychSP) {
            // No free place left in the section found: a new annex, not an earlier item's boxes.
            const int n = static_cast<int>(AnnexHolders(pReturn, THolderClass::THPITB, d->Kogo()).size());
            TPITB* b = PITBOf(pReturn->FHolder(THolderClass::THPITB, d->Kogo(), true, n, rp_Default));
            s = b ? b->PITB_DaneDotyczaceDochodowStratPodatnikaZUdzialuWSpolce1 : nullptr;
            if (!s) return;
            m = MiejsceSP(s, 0);
        }
    }
    // The identity is written again for each item that joins a section. It does no harm to the
    // earlier one, because TaSamaSpolka has found them equal.
    Write(d->FNazwaSpolki, s->PITB_NazwaSpolki);
    Write(d->FUdzial, s->PITB_Udzial);
    Write(d->FIdentyfikatorPodatkowy, s->PITB_NIPSP);
    Write(d->FIgnorujUdzialProcentPrzych, IgnorPrzych(s));
    Write(d->FIgnorujUdzialProcentKoszty, IgnorKoszty(s));
    if (d->Polska()) {
        Write(d->FPrzychodSpolki, KrajPrzychSP(s));
        Write(d->FKosztySpolki, KrajKosztySP(s));
        // The person's amounts for Poland are written with force on, whatever the two switches
        // about the share say.
        Pisz(d->FPrzychod, KrajPrzychPod(s), true);
        Pisz(d->FKoszty, KrajKosztyPod(s), true);
    } else {
        Write(d->FPrzychodSpolki, m.PrzychSP);
        // Abroad the force argument follows the switch that tells the form to ignore the share in
        // per cent; revenue and costs have a switch each.
        Pisz(d->FPrzychod, m.PrzychPod, d->FIgnorujUdzialProcentPrzych->GetValue());
        Write(d->FKosztySpolki, m.KosztySP);
        Pisz(d->FKoszty, m.KosztyPod, d->FIgnorujUdzialProcentKoszty->GetValue());
        Write(d->FKraj, m.Kraj);
    }
    // Partnership and person each have their own income and loss, four boxes in all, bound in the
    // same way as in WriteDG.
    Wiaz(d->FDochodSpolki, s->PITB_DochodSP);
    Wiaz(d->FStrataSpolki, s->PITB_StrataSP);
    Wiaz(d->FDochod, s->PITB_DochodPodatnika);
    Wiaz(d->FStrata, s->PITB_StrataPodatnika);
}

// One annex per country is enough for the proportional method, so an annex with the same country
// is used again.
TPITZG* TDzialGospZasadyOgolneCol::FindPITZGKraj(const QString& pKraj, TKogoDane pKogo, THolder* pReturn) {
    using namespace dg_zasady_ogolne_cpp;
    const QList<THolder*> annexes = AnnexHolders(pReturn, THolderClass::THPITZG, pKogo);
    for (THolder* h : annexes)
        if (TPITZG* zg = ZGOf(h); zg && KrajeRowne(Tekst(zg->Panstwo), pKraj)) return zg;
    TPITZG* zg = ZGOf(
        pReturn->FHolder(THolderClass::THPITZG, pKogo, true, static_cast<int>(annexes.size()), rp_Default));
    // Writing the country at once is what lets the next item of that country find this annex
    // instead of adding another.
    if (zg && zg->Panstwo) zg->Panstwo->SetValue(pKraj);
    return zg;
}

// Stricter than FindPITZGKraj: the country must match and the income group of the activity must
// still be empty. A second item of the same country finds that group filled and gets an annex of
// its own, as the question in Changed announces.
TPITZG* TDzialGospZasadyOgolneCol::FindPITZGProgresja(const QString& pKraj, TKogoDane pKogo,
                                                      THolder* pReturn) {
    using namespace dg_zasady_ogolne_cpp;
    const QList<THolder*> annexes = AnnexHolders(pReturn, THolderClass::THPITZG, pKogo);
    for (THolder* h : annexes)
        if (TPITZG* zg = ZGOf(h);
            zg && KrajeRowne(Tekst(zg->Panstwo), pKraj) && ZGDG(zg) && DeepPusty(ZGDG(zg)->PITZG_ADochodDG))
            return zg;
    TPITZG* zg = ZGOf(
        pReturn->FHolder(THolderClass::THPITZG, pKogo, true, static_cast<int>(annexes.size()), rp_Default));
    if (zg && zg->Panstwo) zg->Panstwo->SetValue(pKraj);
    return zg;
}

// Makes sure that an annex with the country exists and writes no amounts; those of proportional
// items are on PIT/B.
void TDzialGospZasadyOgolneCol::UpdateFormsPITZGProporcja(TKogoDane pKogo) {
    for (TDzialGospZasadyOgolne* d : Pozycje())
        if (d->Kogo() == pKogo && !dg_zasady_ogolne_cpp::CzyPolska(d->KrajText()) && d->Proporcjonalna())
            if (THolder* ret = ReturnOf(d)) FindPITZGKraj(d->KrajText(), pKogo, ret);
}

void TDzialGospZasadyOgolneCol::UpdateFormsPITZGProgresja(TKogoDane pKogo) {
    using namespace dg_zasady_ogolne_cpp;
    // Progression goes out for the scale alone. A linear item with progression matches neither
    // this filter nor those of the other writers, which is what its message in CheckErrors warns
    // of.
    for (TDzialGospZasadyOgolne* d : Pozycje()) {
        if (d->Kogo() != pKogo || CzyPolska(d->KrajText()) || !d->FProgresja->GetValue() || !d->Skala())
            continue;
        THolder* ret = ReturnOf(d);
        TPITZG_DG* dg = ret ? ZGDG(FindPITZGProgresja(d->KrajText(), pKogo, ret)) : nullptr;
        if (!dg) continue;
        // Revenue goes to a box of its own, while costs lie inside the income group, so the group
        // is checked before the two lines that need it.
        Write(d->FPrzychod, dg->PITZG_APrzychDGArt27Ust8);
        if (dg->PITZG_ADochodDG) {
            Write(d->FKoszty, dg->PITZG_ADochodDG->PITZG_ppAKosztyDG);
            Wiaz(d->FDochod, dg->PITZG_ADochodDG);
        }
    }
}

void TDzialGospZasadyOgolneCol::ClearForms() {
    TIncomeCol::ClearForms();
    THZestaw* z = GetHolder();
    if (!z || !z->Zestaw()) return;
    for (int i = 0; i < z->Count(); ++i) {
        THolder* h = z->Item(i);
        // With kdUndef the search is not tied to one person, so the annexes are emptied in one go.
        // The annexes themselves stay and are found again as empty sections.
        for (THolder* a : AnnexHolders(h, THolderClass::THPITB, kdUndef))
            if (TPITB* b = dg_zasady_ogolne_cpp::PITBOf(a)) {
                DeepEmptyBox(b->PITB_DaneDotyczaceDzialalnosciGospodarczej);
                DeepEmptyBox(b->PITB_DaneDotyczaceDochodowStratPodatnikaZUdzialuWSpolce1);
                DeepEmptyBox(b->PITB_DaneDotyczaceDochodowStratPodatnikaZUdzialuWSpolce2);
                EmptyBox(b->PITB_NieodlOdDochSklSpoleczZaliczDoKUP);
            }
    }
    for (int i = 0; i < z->Count(); ++i)
        for (THolder* a : AnnexHolders(z->Item(i), THolderClass::THPITZG, kdUndef))
            if (TPITZG* zg = dg_zasady_ogolne_cpp::ZGOf(a)) {
                // The country has to go as well, since the searches for an annex match by it and
                // would otherwise find one from an earlier pass.
                EmptyBox(zg->Panstwo);
                DeepEmptyBox(zg->PIT36);
                DeepEmptyBox(zg->PIT36L);
            }
}

void TDzialGospZasadyOgolneCol::Update() {
    TRootNode* r = GetAsystent();
    // In a normal pass the items exist already and are just refreshed. Making them from the forms
    // here as well would double them.
    if (!(r && r->Reconstruction())) {
        TAsyCollection::Update();
        // Loops over a copy of the list, so an update that changes the collection does not upset
        // the iteration.
        for (TSubNode* i : std::vector<TSubNode*>(FItems))
            i->Update();
        return;
    }
    TAsyCollection::Update();
    // PIT/ZG is read for returns by the scale alone, as that is where UpdateFormsPITZGProgresja
    // writes.
    ForEachReturnPerson(GetHolder(), [this](THolder* h, TKogoDane p, bool pLiniowka) {
        ReconstructPITB(h, p, pLiniowka);
        if (!pLiniowka) ReconstructPITZG(h, p);
    });
    // Comes after all returns have been read, so the tax topic sees the complete set of
    // activities.
    if (uAstSystem::TAsystent* root = RootOf(this))
        if (auto* p = dynamic_cast<TPodatekZaplaconyZaGranicaCol*>(
                root->TopicNode(TAsyTopicRow::PodatekZaplaconyZaGranica)))
            p->UpdatePodatki();
}

// Makes an item with form and kind of activity set in both switches of each pair. A foreign
// one-person item also gets the proportional method, as PIT/B takes no other foreign items; for a
// foreign partnership the caller sets it.
TDzialGospZasadyOgolne* TDzialGospZasadyOgolneCol::AddOdbudowany(TKogoDane pKogo, bool pPolska,
                                                                 bool pLiniowka, bool pSpolka) {
    auto* d = static_cast<TDzialGospZasadyOgolne*>(AddItem(pPolska, pKogo));
    if (!d) return nullptr;
    d->FFormaOpodatSkala->SetValue(!pLiniowka);
    d->FFormaOpodatLiniowka->SetValue(pLiniowka);
    d->FDzialalnoscJednoosobowa->SetValue(!pSpolka);
    d->FDzialalnoscSpolka->SetValue(pSpolka);
    if (!pPolska && !pSpolka) {
        d->FProporcja->SetValue(true);
        d->FProgresja->SetValue(false);
    }
    return d;
}

void TDzialGospZasadyOgolneCol::ReconstructPITB(THolder* pHolder, TKogoDane pKogo, bool pLiniowka) {
    using namespace dg_zasady_ogolne_cpp;
    // Other values, such as kdUndef, name no person to whom an item could be given.
    if (pKogo != kdPod && pKogo != kdMal) return;
    const QList<THolder*> annexes = AnnexHolders(pHolder, THolderClass::THPITB, pKogo);
    // The contributions stand on the last annex, as UpdateFormsPITB writes them there, yet each
    // item made below reads them.
    TFormNode* skladki = annexes.isEmpty() ? nullptr
                         : PITBOf(annexes.last())
                             ? PITBOf(annexes.last())->PITB_NieodlOdDochSklSpoleczZaliczDoKUP
                             : nullptr;
    auto wyp = [](TFormNode* n) { return NiePuste(n); };
    for (THolder* h : annexes) {
        TPITB* b = PITBOf(h);
        if (!b) continue;
        if (TPITB_DaneDotyczaceDzialalnosciGospodarczej* s = b->PITB_DaneDotyczaceDzialalnosciGospodarczej;
            s && !DeepPusty(s)) {
            // Shows whether the home boxes and any of the six foreign places are filled. One
            // section can thus give up to seven items: one for Poland and one per foreign place.
            const bool a = !Pusty(KrajPrzychDG(s)) || !Pusty(KrajKosztyDG(s));
            bool zag = !MiejsceDG(s, 0).Wolne();
            for (TPITB_ZagranicaDG* w : s->PITB_ZagranicaDG)
                zag = zag || !DeepPusty(w);
            // A section has a single income and a single loss, so all the items made from it read
            // the same two boxes.
            auto dochody = [&](TDzialGospZasadyOgolne* d) {
                Read(d->FDochod, s->PITB_DochodDG);
                Read(d->FStrata, s->PITB_StrataDG);
                Read(d->FSkladki, skladki);
            };
            if ((a || !zag) && (wyp(KrajPrzychDG(s)) || wyp(KrajKosztyDG(s))))
                if (TDzialGospZasadyOgolne* d = AddOdbudowany(pKogo, true, pLiniowka, false)) {
                    Read(d->FPrzychod, KrajPrzychDG(s));
                    Read(d->FKoszty, KrajKosztyDG(s));
                    dochody(d);
                }
            if (zag)
                for (int r = 0; r <= 5; ++r) {
                    const TMiejsceDG m = MiejsceDG(s, r);
                    // A place without a country makes no item, even with amounts, and neither does
                    // a country without amounts.
                    if (!wyp(m.Kraj) || !(wyp(m.Przychod) || wyp(m.Koszty))) continue;
                    if (TDzialGospZasadyOgolne* d = AddOdbudowany(pKogo, false, pLiniowka, false)) {
                        Read(d->FKraj, m.Kraj);
                        Read(d->FPrzychod, m.Przychod);
                        Read(d->FKoszty, m.Koszty);
                        dochody(d);
                    }
                }
        }
        for (auto* s : {b->PITB_DaneDotyczaceDochodowStratPodatnikaZUdzialuWSpolce1,
                        b->PITB_DaneDotyczaceDochodowStratPodatnikaZUdzialuWSpolce2}) {
            if (!s || DeepPusty(s)) continue;
            // Name, identifier or share. They let a section without foreign amounts count as a
            // Poland partnership even when its partnership boxes for Poland are empty.
            const bool a = !Tekst(s->PITB_NazwaSpolki).trimmed().isEmpty() ||
                           !Tekst(s->PITB_NIPSP).trimmed().isEmpty() || !Pusty(s->PITB_Udzial);
            const bool kraj = !Pusty(KrajPrzychSP(s)) || !Pusty(KrajKosztySP(s));
            bool zag = !Pusty(MiejsceSP(s, 0).PrzychSP) || !Pusty(MiejsceSP(s, 0).KosztySP);
            for (TPITB_ZagranicaSPiPodatn* w : s->PITB_ZagranicaSPiPodatn)
                zag = zag || !DeepPusty(w);
            // Each item of the section gets the same identity, so that TaSamaSpolka can bring them
            // together again when the forms are next written.
            auto wspolne = [&](TDzialGospZasadyOgolne* d) {
                Read(d->FNazwaSpolki, s->PITB_NazwaSpolki);
                Read(d->FUdzial, s->PITB_Udzial);
                Read(d->FIdentyfikatorPodatkowy, s->PITB_NIPSP);
                Read(d->FIgnorujUdzialProcentPrzych, IgnorPrzych(s));
                Read(d->FIgnorujUdzialProcentKoszty, IgnorKoszty(s));
            };
            auto wyniki = [&](TDzialGospZasadyOgolne* d) {
                Read(d->FDochodSpolki, s->PITB_DochodSP);
                Read(d->FStrataSpolki, s->PITB_StrataSP);
                Read(d->FDochod, s->PITB_DochodPodatnika);
                Read(d->FStrata, s->PITB_StrataPodatnika);
                Read(d->FSkladki, skladki);
            };
            // At least one of the four home amounts must be there, so a section with nothing but a
            // name and a share gives no item.
            if ((kraj || (a && !zag)) && (wyp(KrajPrzychPod(s)) || wyp(KrajKosztyPod(s)) ||
                                          wyp(KrajKosztySP(s)) || wyp(KrajPrzychSP(s))))
                if (TDzialGospZasadyOgolne* d = AddOdbudowany(pKogo, true, pLiniowka, true)) {
                    wspolne(d);
                    Read(d->FPrzychodSpolki, KrajPrzychSP(s));
                    Read(d->FPrzychod, KrajPrzychPod(s));
                    Read(d->FKosztySpolki, KrajKosztySP(s));
                    Read(d->FKoszty, KrajKosztyPod(s));
                    wyniki(d);
                }
            if (zag)
                for (int r = 0; r <= 5; ++r) {
                    const TMiejsceSP m = MiejsceSP(s, r);
                    if (!wyp(m.Kraj) ||
                        !(wyp(m.PrzychPod) || wyp(m.KosztyPod) || wyp(m.KosztySP) || wyp(m.PrzychSP)))
                        continue;
                    if (TDzialGospZasadyOgolne* d = AddOdbudowany(pKogo, false, pLiniowka, true)) {
                        wspolne(d);
                        Read(d->FKraj, m.Kraj);
                        Read(d->FPrzychodSpolki, m.PrzychSP);
                        Read(d->FPrzychod, m.PrzychPod);
                        Read(d->FKosztySpolki, m.KosztySP);
                        Read(d->FKoszty, m.KosztyPod);
                        // AddOdbudowany leaves the method open for partnerships, so it is set
                        // here, with the same result as for one-person items.
                        d->FProgresja->SetValue(false);
                        d->FProporcja->SetValue(true);
                        wyniki(d);
                    }
                }
        }
    }
}

void TDzialGospZasadyOgolneCol::ReconstructPITZG(THolder* pHolder, TKogoDane pKogo) {
    using namespace dg_zasady_ogolne_cpp;
    if (pKogo != kdPod && pKogo != kdMal) return;
    for (THolder* h : AnnexHolders(pHolder, THolderClass::THPITZG, pKogo)) {
        TPITZG* zg = ZGOf(h);
        TPITZG_DG* dg = ZGDG(zg);
        // An empty income group means there is no activity with progression on this annex, for
        // example when it was added just for a proportional country. A null group counts as empty
        // too, which is why it can be used below without a check.
        if (!dg || DeepPusty(dg->PITZG_ADochodDG)) continue;
        auto* d = static_cast<TDzialGospZasadyOgolne*>(AddItem(false, pKogo));
        if (!d) continue;
        d->FKraj->SetAsVariant(Tekst(zg->Panstwo));
        // PIT/ZG activity is what the progression pass writes, so the scale and progression are
        // fixed. One-person activity is chosen as well, as nothing read here tells the two kinds
        // apart.
        d->FProgresja->SetValue(true);
        d->FProporcja->SetValue(false);
        d->FFormaOpodatSkala->SetValue(true);
        d->FFormaOpodatLiniowka->SetValue(false);
        d->FDzialalnoscJednoosobowa->SetValue(true);
        d->FDzialalnoscSpolka->SetValue(false);
        Read(d->FKraj, zg->Panstwo);
        Read(d->FKodKraju, zg->PITZG_KodKraju);
        // The item is new and its amounts are empty, so adding gives just the amount from the box;
        // an empty box leaves the answer unanswered instead of making it 0.
        AddAmount(d->FPrzychod, dg->PITZG_ADochodDG->PITZG_ppAPrzychDG);
        AddAmount(d->FKoszty, dg->PITZG_ADochodDG->PITZG_ppAKosztyDG);
    }
}

TAsyCollection* MakeDzialGospZasadyOgolneCol(TSysNode* pRoot) {
    return NewAsyNode<TDzialGospZasadyOgolneCol>(pRoot);
}
