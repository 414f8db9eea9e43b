/*
 * Links a box to the return it stands in and builds two kinds of container for that return, person
 * pairs and annex lists. KontekstowyFormularzWezla finds the enclosing return and keeps it in the
 * node's cache; the kind tests, the lists and SkalaNumerPola start from it. A pair fixes its two
 * persons once, in InitializeChilds, and its getters just read them. DodajZalacznik asks
 * DodawanieDozwolone first, then has the registry make the annex.
 */
#include "calc/y2022/pit36-37/skala_bases.h"

#include "calc/framework/amount_boxes.h"
#include "calc/framework/choice_boxes.h"
#include "calc/framework/field_label_hook.h"
#include "calc/framework/form_registry.h"
#include "calc/framework/number_boxes.h"
#include "calc/framework/text_boxes.h"
#include "calc/y2022/formset/form_set.h"
#include "calc/y2022/pit36-37/pit_skala.h"
#include "calc/y2022/pit36-37/skala_kind.h"

// The search starts at the parent, so a person group passed in is judged by the group around it,
// not by its own flag.
bool PodatnikOnFormWezla(TFormNode* pNode) {
    for (TFormNode* n = pNode ? pNode->Parent() : nullptr; n; n = n->Parent())
        if (auto* g = NodeCast<TFormulKogoData>(n)) return g->PodatnikOnForm();
    return false;
}

namespace skala_bases_cpp {
// The node's form cache (Lookups().Formul) reached from outside the node: the return's boxes never move
// to another form, so the first answer stays right.
struct TDostepFormul : TFormNode {
    // Naming Lookups through the derived struct gives a member pointer that works on a plain
    // TFormNode, which a direct call from outside the class could not do. The reference returned
    // lets the caller write the cache as well as read it.
    static TFormNode*& Formul(TFormNode* n) { return (n->*(&TDostepFormul::Lookups))().Formul; }
};
} // namespace skala_bases_cpp

TPITSkala* KontekstowyFormularzWezla(const TFormNode* pNode) {
    if (!pNode) return nullptr;
    if (auto* self = NodeCast<const TPITSkala>(pNode)) return const_cast<TPITSkala*>(self);
    TFormNode*& cache = skala_bases_cpp::TDostepFormul::Formul(const_cast<TFormNode*>(pNode));
    // An empty cache, or one holding some other form, falls through to the full search below.
    if (auto* z = NodeCast<TPITSkala>(cache)) return z;
    TPITSkala* z = pNode->GetContextClass<TPITSkala>();
    if (z) // a node not yet in its tree is asked again later
        cache = z;
    return z;
}

bool ZeznaniePIT36(const TFormNode* pNode) {
    TPITSkala* z = KontekstowyFormularzWezla(pNode);
    return z && z->CzyPIT36();
}

bool ZeznaniePIT37(const TFormNode* pNode) {
    TPITSkala* z = KontekstowyFormularzWezla(pNode);
    return z && z->CzyPIT37();
}

bool ZeznanieTypuS(const TFormNode* pNode) {
    TPITSkala* z = KontekstowyFormularzWezla(pNode);
    return z && z->GetSTypeFormul();
}

bool ZeznaniePIT36S(const TFormNode* pNode) {
    return ZeznaniePIT36(pNode) && ZeznanieTypuS(pNode);
}

// Without a return ZeznanieTypuS is false and its negation alone would be true; asking
// ZeznaniePIT36 as well keeps the answer false there.
bool ZeznaniePIT36NieS(const TFormNode* pNode) {
    return ZeznaniePIT36(pNode) && !ZeznanieTypuS(pNode);
}

bool ZeznaniePIT36Zaznaczone(const TFormNode* pNode) {
    TPITSkala* z = KontekstowyFormularzWezla(pNode);
    return z && z->CzyPIT36() && z->PITSkala_CzymJestemDlaPIT36 &&
           z->PITSkala_CzymJestemDlaPIT36->JestemPIT36 &&
           z->PITSkala_CzymJestemDlaPIT36->JestemPIT36->GetValue();
}

// ---------------------------------------------------------------- pairs

void TSkalaParaMalzonkow::InitializeChilds() {
    TFormulKogoData::InitializeChilds();
    const TKogoDane k = FKogoDane;
    // On the spouse's own return position 1 becomes kdMal and position 2 kdPod. Pozycja(kdPod)
    // then gives the spouse's child and Osoby(kdPod) the taxpayer's, so the two getters must not
    // be swapped.
    FKogoOsob[1] = k == kdPod ? kdPod : kdMal;
    FKogoOsob[2] = k == kdPod ? kdMal : kdPod;
    FOsoby[1] = UtworzOsobe(FKogoOsob[1], true, CaptionOsoby(1));
    FOsoby[2] = UtworzOsobe(FKogoOsob[2], false, CaptionOsoby(2));
}

QString TSkalaParaMalzonkow::CaptionOsoby(int pPozycja) const {
    return pPozycja == 1 ? QStringLiteral("podatnik") : QStringLiteral("małżonek");
}

TFormNode* TSkalaParaMalzonkow::OsobaPozycji(TKogoDane pPozycja) const {
    return (pPozycja == kdPod || pPozycja == kdMal) ? FOsoby[pPozycja] : nullptr;
}

TFormNode* TSkalaParaMalzonkow::OsobaBezwzgledna(TKogoDane pKogo) const {
    return FKogoOsob[1] == pKogo ? FOsoby[1] : FOsoby[2];
}

// ---------------------------------------------------------------- annex lists

TSkalaListaZalacznikow::TSkalaListaZalacznikow(TFormNode* AParent, TKogoDane AKogoDane, bool APodatnikOnForm,
                                               const QString& ACaption, bool AEnable)
    : TFormulDataListKogoData(AParent, AKogoDane, APodatnikOnForm, ACaption, AEnable) {}

bool TSkalaListaZalacznikow::PodatnikOnForm() const {
    // The list keeps no flag of its own: its person against the return's person tells the position.
    TPITSkala* zeznanie = KontekstowyFormularzWezla(this);
    return zeznanie && zeznanie->GetKogoDane() == KogoDane();
}

bool TSkalaListaZalacznikow::DodawanieDozwolone() {
    return true;
}

bool TSkalaListaZalacznikow::DozwoloneDlaOsoby() {
    // The own person's annexes pass before the settlement is read, so they can be added while its
    // kind is still undefined.
    if (PodatnikOnForm()) return true;
    auto* zestaw = GetContextClass<TZestawFormularzy>();
    const TEnumRodzajRozliczenia rodzaj = zestaw ? zestaw->_RodzajRozliczenia() : rroUndefined;
    if (rodzaj == rroUndefined) {
        Odmow(1, QStringLiteral("Nie określono rodzaju rozliczenia."));
        return false;
    }
    if (rodzaj != rroMalzonkowRazem) {
        Odmow(2, QStringLiteral(
                     "Tworzenie załączników małżonka dozwolone tylko przy rozliczeniu wspólnym małżonków."));
        return false;
    }
    return true;
}

TFormNode* TSkalaListaZalacznikow::DodajZalacznik() {
    // Clears what an earlier call left, so a code found afterwards belongs to this call.
    SetLastError(0, QString());
    if (!DodawanieDozwolone()) return nullptr;
    const QString klasa = KlasaZalacznika();
    TFormularz* made = TFormRegistry::Create(klasa, this, GetKogoDane());
    auto* zal = NodeCast<TZalacznik>(made);
    if (!zal) {
        // A form registered under an annex name is no annex: it does not stay in the list.
        if (made) {
            RemoveChild(made);
            made->Free();
        }
        Odmow(4, QStringLiteral("Nieznany rodzaj załącznika: %1").arg(klasa));
        return nullptr;
    }
    // This is the inherited overload that takes an annex; AddItem() without an argument leads back
    // to this method.
    return AddItem(zal);
}

namespace skala_bases_cpp {

QString RodzajWartosci(TPoleFormularza* pPole) {
    if (NodeCast<TPFKwotowe>(pPole)) return QStringLiteral("Kwota");
    if (NodeCast<TPFTekst>(pPole)) return QStringLiteral("Tekst");
    if (NodeCast<TPFNumeryczne>(pPole)) return QStringLiteral("Liczba");
    if (NodeCast<TPFData>(pPole)) return QStringLiteral("Data");
    if (NodeCast<TPFEnum>(pPole)) return QStringLiteral("Wyliczeniowy");
    if (NodeCast<TPFLogiczne>(pPole)) return QStringLiteral("Logiczny");
    return QString();
}

// "Podatnik." or "Malzonek." by the nearest person group (the return's own person is the taxpayer).
QString SlowoOsoby(TFormNode* pPole) {
    // A pair is a TFormulKogoData too, but it spans both persons, so it is passed over and the
    // search goes on upward to a group that stands for one person.
    for (TFormNode* n = pPole; n; n = n->Parent())
        if (auto* grupa = NodeCast<TFormulKogoData>(n); grupa && !NodeCast<TSkalaParaMalzonkow>(n))
            return grupa->PodatnikOnForm() ? QStringLiteral("Podatnik.") : QStringLiteral("Malzonek.");
    return QString();
}

QString PrefiksFormy(TPITSkala* pZeznanie) {
    if (!pZeznanie->CzyPIT36()) return QStringLiteral("PIT37.PIT36PIT37.");
    return pZeznanie->GetSTypeFormul() ? QStringLiteral("rPIT36S.PIT36.PIT36PIT37.")
                                       : QStringLiteral("rPIT36.PIT36.PIT36PIT37.");
}

QString NazwaWezla(const TFormNode* pWezel) {
    const QString k = pWezel->ClassName();
    return k.startsWith(u'T') ? k.mid(1) : k;
}

} // namespace skala_bases_cpp

QString SkalaNumerPola(TPoleFormularza* pPole, const QString& pAnalityka) {
    using namespace skala_bases_cpp;
    if (!pPole) return QString();
    if (TPITSkala* zeznanie = KontekstowyFormularzWezla(pPole)) {
        const QString prefiks = PrefiksFormy(zeznanie);
        QStringList analityki;
        if (!pAnalityka.isEmpty()) {
            analityki << pAnalityka;
        } else if (const QString rodzaj = RodzajWartosci(pPole); !rodzaj.isEmpty()) {
            const QString osoba = SlowoOsoby(pPole);
            // The box under each of its enclosing boxes, the longest path first.
            QStringList sciezka = {NazwaWezla(pPole) + u'.' + rodzaj};
            // Stops at the first parent that is no box, so groups stay out of the path. For an
            // amount box TPole inside a box TRodzic the path is Rodzic, Pole.Kwota, and for the
            // taxpayer the loop below lists Podatnik.Rodzic.Pole.Kwota before Podatnik.Pole.Kwota.
            for (TFormNode* n = pPole->Parent(); NodeCast<TPoleFormularza>(n); n = n->Parent())
                sciezka.prepend(NazwaWezla(n));
            for (qsizetype i = 0; i < sciezka.size(); ++i)
                analityki << osoba + sciezka.mid(i).join(u'.');
        }
        // The first non-empty label ends the search, so a label for the exact place wins over one
        // for the bare box.
        for (const QString& a : analityki)
            if (const QString etykieta = ConvertAnalyticToFieldNumber(prefiks + a); !etykieta.isEmpty())
                return etykieta;
    }
    return pPole->NumerPola();
}
