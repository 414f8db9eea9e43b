// The settlement kind converter: the pair checks, the conversion entry point and its drivers.

#include "transfer/converter/konwerter_zestawu.h"

#include "base/comma_text.h"
#include "base/format_settings.h"
#include "calc/framework/amount_boxes.h"
#include "calc/framework/box_sums.h"
#include "calc/framework/choice_boxes.h"
#include "calc/framework/clock.h"
#include "calc/framework/form_bases.h"
#include "calc/framework/form_box.h"
#include "calc/framework/global_settings.h"
#include "calc/framework/node_tree.h"
#include "calc/y2022/annexes/annex_persons.h"
#include "calc/y2022/capital-foreign/ordzu.h"
#include "calc/y2022/formset/address_groups.h"
#include "calc/y2022/formset/footer_line.h"
#include "calc/y2022/formset/form_set.h"
#include "calc/y2022/formset/opp_share.h"
#include "calc/y2022/formset/pito_annex.h"
#include "calc/y2022/info-pit36l/pit36l.h"
#include "calc/y2022/pit28/pit28.h"
#include "calc/y2022/pit36-37/pit_skala.h"
#include "calc/y2022/pit36-37/road_ident_account.h"
#include "calc/y2022/pit36-37/road_ident_office.h"
#include "calc/y2022/pit36-37/road_tax_due.h"
#include "calc/y2022/pit36-37/road_tax_refund.h"
#include "calc/y2022/pit36-37/road_tax_tax.h"
#include "calc/y2022/pit36-37/skala_bases.h"
#include "calc/y2022/pit36-37/skala_join_record.h"
#include "calc/y2022/pit36-37/skala_one_box.h"
#include "calc/y2022/pit36-37/skala_sections.h"
#include "calc/y2022/pit36-37/taxbase_sections.h"
#include "calc/y2022/pito/pito.h"
#include "calc/y2022/pito/pito_art27g.h"
#include "calc/y2022/pito/pito_children.h"
#include "calc/y2022/pito/pito_deductions.h"
#include "calc/y2022/pito/pito_donations.h"
#include "calc/y2022/pito/pito_parts.h"
#include "calc/y2022/taxpayers/podatnicy.h"
#include "transfer/year/year_wrappers.h"

#include <QTextStream>
#include <pugixml.hpp>

#include <deque>
#include <optional>
#include <sstream>

namespace konwerter_zestawu_cpp {

using namespace skala_one_box;

const QString cLinia[] = {
    QStringLiteral(" - formularze małżonka"),
    QStringLiteral(" - formularze wspólne z danymi małżonka"),
    QStringLiteral(" - formularz PIT-16A podatnika"),
    QStringLiteral(" - formularz PIT-16A małżonka"),
    QStringLiteral(" - formularz PIT-16A"),
    QStringLiteral(" - formularz PIT-36L (nie \"zerowy\" z pozarolniczej działalności gospodarczej / działów "
                   "specjalnych produkcji rolnej)"),
    QStringLiteral(
        " - formularz PIT-36L podatnika (nie \"zerowy\" z pozarolniczej działalności gospodarczej / "
        "działów specjalnych produkcji rolnej)"),
    QStringLiteral(
        " - formularz PIT-36L małżonka (nie \"zerowy\" z pozarolniczej działalności gospodarczej / "
        "działów specjalnych produkcji rolnej)"),
    QStringLiteral(" - formularz PIT-28 (inne poz. niż dotyczące tzw. najmu prywatnego większe od 0,00)"),
    QStringLiteral(
        " - formularz PIT-28 podatnika (inne poz. niż dotyczące tzw. najmu prywatnego większe od 0,00)"),
    QStringLiteral(
        " - formularz PIT-28 małżonka (inne poz. niż dotyczące tzw. najmu prywatnego większe od 0,00)"),
    QStringLiteral(" - formularz PIT-28S"),
    QStringLiteral(" - formularz PIT-36LS"),
    QStringLiteral(" - formularz PIT-36S"),
};
enum TLinia { lA, lB, lC, lD, lE, lF, lG, lH, lI, lJ, lK, lL, lM, lN };

bool Klasy(const TFormNode* pNode, const char* pKlasa) {
    return pNode && pNode->ClassName() == QLatin1String(pKlasa);
}

TKogoDane Osoba(TFormNode* pNode) {
    auto* kogo = dynamic_cast<IKogoDane*>(pNode);
    return kogo ? kogo->GetKogoDane() : kdUndef;
}

// The two person parts of a per-couple section: position 1 the form's own person, 2 the other; empty when
// the node is not such a section.
std::pair<TFormNode*, TFormNode*> Czesci(TFormNode* pNode) {
    if (auto* para = dynamic_cast<TSkalaParaMalzonkow*>(pNode))
        return {para->OsobaPozycji(kdPod), para->OsobaPozycji(kdMal)};
    TFormNode* first = nullptr;
    TFormNode* second = nullptr;
    for (int i = 0; i < pNode->ChildCount(); ++i) {
        TFormNode* c = pNode->GetChilds(i);
        if (!dynamic_cast<TFormulKogoData*>(c) || dynamic_cast<TFormularz*>(c)) continue;
        if (!first)
            first = c;
        else if (!second && c->ClassName() == first->ClassName())
            second = c;
    }
    if (!second) return {nullptr, nullptr};
    if (auto* k = dynamic_cast<TFormulKogoData*>(second); k && k->PodatnikOnForm()) std::swap(first, second);
    return {first, second};
}

TFormNode* CzescPozycji(TFormNode* pNode, TKogoDane pPozycja) {
    auto [p1, p2] = Czesci(pNode);
    return pPozycja == kdMal ? p2 : p1;
}

TFormNode* CzescOsoby(TFormNode* pNode, TKogoDane pKogo) {
    auto [p1, p2] = Czesci(pNode);
    if (!p1) return nullptr;
    return Osoba(p1) == pKogo ? p1 : p2;
}

// Every annex model of a list of the wrapper (for the absolute person).
TFormulDataList* ListaModelu(TDataTransferForm_* pWrapper, TRyco_2022 pKind, TKogoDane pKogo) {
    if (!pWrapper) return nullptr;
    TAnnexList* list = pWrapper->AnnexList(pKind);
    if (!list || !list->ModelList) return nullptr;
    return list->ModelList(list->PerPerson ? pKogo : kdUndef);
}

TDataTransferForm_* Obiekt(IInterface* pIntf) {
    return dynamic_cast<TDataTransferForm_*>(pIntf);
}

// The amounts a joint PIT-37 reads from its taxpayer's box alone.
const auto cJednoPole = skala_one_box::JednoPole();

// The own person's copy of the income condition on the first PIT/O of the return.
TPFEnum* WarunekDochodu(TDataTransferForm_* pZwrot) {
    TFormulDataList* lista = pZwrot ? ListaModelu(pZwrot, PITO, kdUndef) : nullptr;
    auto* o =
        lista && lista->GetCountWithoutCalcInvok() > 0 ? dynamic_cast<TPITO*>(lista->GetItem(0)) : nullptr;
    auto* e = o ? dynamic_cast<TPITO_pp3UlgaNaDzieci*>(Znajdz(o, "TPITO_pp3UlgaNaDzieci")) : nullptr;
    return e ? e->PITO_pp3UlgaNaDzieci_pod : nullptr;
}

// The joint return has no option of one person's income: a join keeps the one each own return typed.
void ZapiszWarunekDochodu(TDataTransferForm_* pWlasny, TKogoDane pKogo, TPITSkala* pWspolny) {
    TPFEnum* warunek = WarunekDochodu(pWlasny);
    if (warunek && !warunek->GetEmpty() && !warunek->GetIsResultField() && warunek->GetValue() > 0)
        (pKogo == kdMal ? pWspolny->ZapisPolaczenia.WarunekJej : pWspolny->ZapisPolaczenia.WarunekJego) =
            warunek->GetValue();
}

// The own return of a person takes back the income condition the person's return brought to the join,
// unless the joint return chose one that the own annex kept.
void OddajWarunekDochodu(TPITSkala* pWspolny, TKogoDane pKogo, TDataTransferForm_* pWlasny) {
    const std::optional<uint8_t> v =
        pKogo == kdMal ? pWspolny->ZapisPolaczenia.WarunekJej : pWspolny->ZapisPolaczenia.WarunekJego;
    TPFEnum* warunek = WarunekDochodu(pWlasny);
    if (!v || !warunek || !warunek->GetEmpty() || *v >= warunek->EnumCount()) return;
    warunek->SetValue(*v);
    warunek->SetIsResultField(false);
}

// The PIT/D of a couple copied part by part to the like person's part (the two returns may place the persons
// differently); pCaly: the taxpayer's part too, and the annex's boxes of no person.
void KopiujPITDOsobami(TFormNode* pSrc, TFormNode* pCel, bool pCaly, pugi::xml_document& pDoc) {
    const int m = std::min(pSrc->ChildCount(), pCel->ChildCount());
    for (int c = 0; c < m; ++c) {
        TFormNode* s1 = pSrc->GetChilds(c);
        TFormNode* t1 = pCel->GetChilds(c);
        if (s1->ClassName() != t1->ClassName()) continue;
        if (CzescOsoby(s1, kdMal)) {
            TKonwerterZestawu::KopiujWezel(CzescOsoby(s1, kdMal), CzescOsoby(t1, kdMal), pDoc);
            TFormNode* pod = CzescOsoby(t1, kdPod);
            if (pCaly || (pod && pod->GetDeepEmpty()))
                TKonwerterZestawu::KopiujWezel(CzescOsoby(s1, kdPod), pod, pDoc);
        } else if (pCaly) {
            TKonwerterZestawu::KopiujWezel(s1, t1, pDoc);
        }
    }
}

// A split of a joint PIT-37 gives each own return of its one-box amounts what its person brought to the join;
// what was typed on the joint return itself, whose share nobody knows, goes to the taxpayer's, and the box
// there says so in its note.
void RozdzielJednoPole(TPITSkala* pWspolny, TKogoDane pKogo, TPITSkala* pWlasny, TDataTransferForm_* pCel) {
    if (!pWspolny->CzyPIT37()) return;
    for (const char* klasa : cJednoPole) {
        TPFKwotowe* wlasne = PoleJednegoPola(pWlasny, kdPod, klasa);
        const std::optional<TPodzialJednegoPola> p = PodzialJednegoPola(pWspolny, klasa);
        if (!wlasne || !p) continue;
        UstawUdzial(wlasne, *p, pKogo);
        if (pKogo == kdPod && p->WpisanaNaWspolnym > Currency())
            if (TDataTransferItem* item = pCel ? pCel->FindItemByPF(wlasne) : nullptr)
                item->SetNote(
                    NotatkaWpisanej(CurrToStrF(p->WpisanaNaWspolnym, ffNumber, 2, CalcFormatSettings()),
                                    item->GetUserSymbol(), true));
    }
}

// The persons' parts a join took off a joint PIT-37's PIT/D (which fills none), recorded on the return.
void ZdejmijCzesciPITD(TDataTransferForm_* pCel) {
    auto* zwrot = dynamic_cast<TPITSkala*>(pCel->Form());
    TFormulDataList* lista = ListaModelu(pCel, PITD, kdUndef);
    if (!zwrot || !zwrot->CzyPIT37() || !lista) return;
    for (int i = 0; i < lista->GetCountWithoutCalcInvok(); ++i) {
        TFormNode* d = lista->GetItem(i);
        TFormNode* dane = Znajdz(d, "TPITD_DaneMalzonkow");
        for (auto [czesc, suma] : CzesciPITD3637()) {
            // A part with no total is the only amount there, and shares beyond their total are no split of
            // it that a split could give back: they stay.
            auto* ogolem = dynamic_cast<TPFKwotowe*>(Znajdz(d, suma));
            if (!NiePuste(ogolem)) continue;
            Currency razem;
            for (TKogoDane k : {kdPod, kdMal})
                if (auto* p = dynamic_cast<TPFKwotowe*>(Znajdz(CzescOsoby(dane, k), czesc)); NiePuste(p))
                    razem += p->GetValue();
            if (razem > ogolem->GetValue()) continue;
            for (TKogoDane k : {kdPod, kdMal})
                if (auto* p = dynamic_cast<TPFKwotowe*>(Znajdz(CzescOsoby(dane, k), czesc)); NiePuste(p)) {
                    zwrot->ZapisPolaczenia.CzesciPITD[{i, k, QLatin1String(czesc)}] = p->GetValue();
                    p->SetEmpty(true);
                }
        }
    }
}

// A box holds the user's data: a ticked yes/no box or a filled box of another kind, typed or locked.
bool PoleZDanymi(TPoleFormularza* pPole) {
    const bool wartosc =
        dynamic_cast<TPFLogiczne*>(pPole) ? static_cast<TPFLogiczne*>(pPole)->GetValue() : !pPole->GetEmpty();
    return wartosc && (!pPole->GetIsResultField() || pPole->GetCalcLock());
}

// What a PIT/D or PIT/2K holds: the number of its typed or locked amounts and their sum, but the persons'
// parts a joint PIT-37 takes off aside (records of older files hold these two alone), and a digest of every
// box with the user's data, by its place in the annex, its value and its lock. Left out of all: the persons'
// identification and the footer line made of it, which follow the persons' records and are no edit of the
// annex.
QString OdciskZalacznika(TFormNode* pZal) {
    int n = 0, miejsce = 0;
    int64_t suma = 0;
    uint64_t skrot = 14695981039346656037ull; // FNV-1a
    auto dopisz = [&skrot](const QString& pTekst) {
        for (QChar c : pTekst) {
            skrot = (skrot ^ c.unicode()) * 1099511628211ull;
        }
        skrot = (skrot ^ 0xFFFFu) * 1099511628211ull;
    };
    std::function<void(TFormNode*)> zbierz = [&](TFormNode* pNode) {
        for (int i = 0; i < pNode->ChildCount(); ++i) {
            TFormNode* c = pNode->GetChilds(i);
            if (dynamic_cast<TFormularz*>(c) || dynamic_cast<TDaneIdentyfikacyjneOsobyZalacznika*>(c) ||
                dynamic_cast<Ex2022::UPITClasses::TIdDaneDoStopk*>(c))
                continue;
            const bool czesc = std::any_of(CzesciPITD3637().begin(), CzesciPITD3637().end(),
                                           [&](const auto& k) { return Klasy(c, k.first); });
            if (auto* p = dynamic_cast<TPoleFormularza*>(c)) {
                ++miejsce;
                if (auto* k = dynamic_cast<TPFKwotowe*>(c); k && !czesc && Wpisana(k)) {
                    ++n;
                    if (__builtin_add_overflow(suma, k->GetValue().Raw, &suma)) suma = INT64_MAX;
                }
                if (PoleZDanymi(p)) {
                    // The box's own value: the text without its node number and without its children's.
                    const QString tekst = p->GetAsText();
                    const qsizetype od = tekst.indexOf(u'=') + 1;
                    const qsizetype koniec = tekst.indexOf(QStringLiteral("\r\n"));
                    dopisz(QString::number(miejsce));
                    dopisz(tekst.mid(od, koniec < 0 ? -1 : koniec - od));
                    dopisz(p->GetCalcLock() ? QStringLiteral("1") : QStringLiteral("0"));
                }
            }
            zbierz(c);
        }
    };
    if (pZal) zbierz(pZal);
    return QString::number(std::min(n, 9999)) + u':' + QString::number(suma) + u':' +
           QStringLiteral("%1").arg(skrot, 16, 16, QLatin1Char('0'));
}

// The recorded fingerprint still names the annex: whole, or by the count and sum a record of older files
// holds alone.
bool OdciskPasuje(const QString& pZapisany, const QString& pOdcisk) {
    if (pZapisany.count(u':') == 1) return pOdcisk.section(u':', 0, 1) == pZapisany;
    return pOdcisk == pZapisany;
}

// The index under which the join recorded the PIT/D or PIT/2K now at pIndeks of the joint return: its own,
// while it holds what the join put there, else the index of the recorded annex it is (-1: an annex no join
// brought; a record of older files names no annex's content, and its index holds).
int IndeksZapisu(const std::map<int, QString>& pOdciski, int pIndeks, TFormNode* pZal) {
    if (pOdciski.empty()) return pIndeks;
    const QString odcisk = OdciskZalacznika(pZal);
    if (const auto it = pOdciski.find(pIndeks); it != pOdciski.end() && OdciskPasuje(it->second, odcisk))
        return pIndeks;
    for (const auto& [i, o] : pOdciski)
        if (OdciskPasuje(o, odcisk)) return i;
    return -1;
}

// A settlement keeps its PIT/D and PIT/2K annexes on one return: a split gives them back to her together,
// while the join's record names each annex of the joint return as hers, unchanged.
bool MieszkanioweJej(TDataTransferForm_* pWspolny, const TZapisPolaczenia& pZapis) {
    int n = 0;
    for (TRyco_2022 kind : {PITD, PIT2K}) {
        TFormulDataList* lista = ListaModelu(pWspolny, kind, kdUndef);
        const std::map<int, QString>& odciski = kind == PITD ? pZapis.OdciskiPITD : pZapis.OdciskiPIT2K;
        const std::set<int>& jej = kind == PITD ? pZapis.PITDJej : pZapis.PIT2KJej;
        for (int i = 0; lista && i < lista->GetCountWithoutCalcInvok(); ++i, ++n)
            if (!jej.count(IndeksZapisu(odciski, i, lista->GetItem(i)))) return false;
    }
    return n > 0;
}

// The parts of the joint return's PIT/D at the index back on the PIT/D of an own return, while they fit in
// the total they split (a record read from a file may say anything).
void PrzywrocCzesciPITD(TPITSkala* pWspolny, int pIndeks, TFormNode* pPITD) {
    TFormNode* dane = Znajdz(pPITD, "TPITD_DaneMalzonkow");
    const auto& czesci = pWspolny->ZapisPolaczenia.CzesciPITD;
    for (auto [czesc, suma] : CzesciPITD3637()) {
        std::optional<Currency> kwoty[2];
        Currency razem;
        for (TKogoDane k : {kdPod, kdMal})
            if (const auto v = czesci.find({pIndeks, k, QLatin1String(czesc)}); v != czesci.end()) {
                kwoty[k == kdMal] = v->second;
                razem += v->second;
            }
        auto* ogolem = dynamic_cast<TPFKwotowe*>(Znajdz(pPITD, suma));
        if (!NiePuste(ogolem) || razem > ogolem->GetValue()) continue;
        for (TKogoDane k : {kdPod, kdMal})
            if (kwoty[k == kdMal])
                if (auto* p = dynamic_cast<TPFKwotowe*>(Znajdz(CzescOsoby(dane, k), czesc)))
                    p->SetValue(*kwoty[k == kdMal]);
    }
}

void KopiujCzesciZwrotu(TPITSkala* pSrc, TKogoDane pZKogo, TPITSkala* pDst, TKogoDane pNaKogo, bool pWspolne,
                        pugi::xml_document& pDoc, bool pWlasnyZwrot = false);
void KopiujZwrotUlgiNaDzieci(TPITSkala* pSrc, TKogoDane pKogo, TPITSkala* pDst, pugi::xml_document& pDoc);
TPFLogiczne* ZnacznikAdresuMalzonka(TDataTransferSet* pSet);

} // namespace konwerter_zestawu_cpp

using namespace konwerter_zestawu_cpp;

TKonwerterZestawu::TKonwerterZestawu(TDataTransferSet* pSource) : FSourceZestaw(pSource) {}

// ---------------------------------------------------------------- node copy

void TKonwerterZestawu::KopiujWezel(TFormNode* pSource, TFormNode* pTarget, pugi::xml_document& pDoc) {
    if (!pSource || !pTarget || pSource->ClassName() != pTarget->ClassName()) return;
    KopiujWezelTejBudowy(pSource, pTarget, pDoc);
}

void TKonwerterZestawu::KopiujWezelTejBudowy(TFormNode* pSource, TFormNode* pTarget,
                                             pugi::xml_document& pDoc) {
    if (!pSource || !pTarget) return;
    pDoc.reset();
    pugi::xml_node root = pDoc;
    pSource->SaveToNodeConvert(root, false);
    pTarget->LoadFromNode(pDoc.document_element(), pSource->ID() - pTarget->ID());
}

bool TKonwerterZestawu::MaDaneUzytkownika(TFormNode* pNode) {
    std::function<bool(TFormNode*)> pola = [&](TFormNode* n) {
        if (auto* pole = dynamic_cast<TPoleFormularza*>(n); pole && PoleZDanymi(pole)) return true;
        for (int i = 0; i < n->ChildCount(); ++i) {
            TFormNode* c = n->GetChilds(i);
            if (dynamic_cast<TPoleFormularza*>(c) && pola(c)) return true;
        }
        return false;
    };
    return pNode && pola(pNode);
}

void TKonwerterZestawu::KopiujDoliczeniaDoPodatku(TPoleFormularza* pSource, TPoleFormularza* pTarget) {
    auto* src = dynamic_cast<TPFKwotowe*>(pSource);
    auto* dst = dynamic_cast<TPFKwotowe*>(pTarget);
    if (!src || !dst || src->GetEmpty()) return;
    TSumator* ss = src->Sumator();
    TSumator* ts = dst->Sumator();
    const bool srcRows = ss && ss->Count() > 0;
    const bool dstRows = ts && ts->Count() > 0;
    if (srcRows && !ss->NotCalculatedExist()) return;
    if ((dstRows && ts->NotCalculatedExist()) || (srcRows && ss->NotCalculatedExist())) {
        QStringList rows;
        auto dodaj = [&](TPFKwotowe* b, TSumator* s, bool hasRows) {
            if (b->GetEmpty() || hasRows) {
                for (int i = 0; s && i < s->Count(); ++i)
                    if (!s->GetItem(i)->Calculated())
                        rows << CommaTextJoin(
                            {s->GetItem(i)->Description(), s->GetItem(i)->Value(), QStringLiteral("0")});
            } else {
                rows << CommaTextJoin(
                    {QString(), TSumator::ValueText(b->GetAsVariant()), QStringLiteral("0")});
            }
        };
        dodaj(dst, ts, dstRows);
        dodaj(src, ss, srcRows);
        if (ts) ts->SetValue(CommaTextJoin(rows));
        return;
    }
    const bool dstPlain = !dst->GetEmpty() && !dstRows;
    const bool srcPlain = !srcRows;
    if (dstPlain || srcPlain)
        dst->SetValue((dstPlain ? dst->GetValue() : Currency()) + (srcPlain ? src->GetValue() : Currency()));
}

// ---------------------------------------------------------------- blockers

void TKonwerterZestawu::DodajLinie(QString& pText, const QString& pLine) const {
    pText = pText.isEmpty() ? pLine : pText + QStringLiteral("\r\n") + pLine;
}

bool TKonwerterZestawu::PIT36LNiezerowy(TFormNode* pForm) {
    if (FTestPIT36L) return FTestPIT36L(pForm);
    if (auto* pit36l = dynamic_cast<Ex2022::uPIT36L::TPIT36L*>(pForm))
        return pit36l->CzyWypelnionePolaKonwersja();
    // Another form: any box the user typed blocks.
    for (int i = 0; i < pForm->ChildCount(); ++i)
        if (!dynamic_cast<TFormularz*>(pForm->GetChilds(i)) && MaDaneUzytkownika(pForm->GetChilds(i)))
            return true;
    return false;
}

bool TKonwerterZestawu::PIT28Wypelniony(TFormNode* pForm) {
    auto* pit28 = dynamic_cast<Ex2022::uPIT28::TPIT28*>(pForm);
    return pit28 && pit28->CzyWypelnionePolaKonwersja();
}

QString TKonwerterZestawu::SprawdzPare(int pZ, int pNa, bool pAbsolute) {
    TZestawFormularzy* zestaw = FSourceZestaw->Zestaw();
    QString text;
    bool linia[14] = {};
    bool pit28Wypelniony = false, pit28S = false;
    bool pit28Pod = false, pit28Inny = false;
    // The spouse's own annex lists of a return (position 2).
    auto maZalMalz = [&](TPITSkala* pSkala) {
        TDataTransferForm_* w = Wrapper(FSourceZestaw, pSkala);
        const TKogoDane inna = InnaOsoba(pSkala->GetKogoDane());
        for (TRyco_2022 k :
             {PITB, PITZ, PITZG, PITM, SSER, PITMIT, PITNZI, PITPM, PITIP, PITSE, PITWZ, PITDS})
            if (TFormulDataList* l = ListaModelu(w, k, inna); l && l->GetCountWithoutCalcInvok() > 0)
                return true;
        return false;
    };
    for (int i = 0; zestaw && i < zestaw->FormCount(); ++i) {
        TFormularzKogoData* f = zestaw->FormAt(i);
        const bool s = f->GetSTypeFormul();
        const bool pit36l = Klasy(f, "TPIT36L"), pit28 = Klasy(f, "TPIT28"), pit16a = Klasy(f, "TPIT16A");
        auto* skala = dynamic_cast<TPITSkala*>(f);
        const bool pit36s = skala && skala->CzyPIT36() && s;
        const TKogoDane kogo = f->GetKogoDane();
        const int para = pZ * 10 + pNa;
        switch (para) {
        case 12:
        case 13:
            if (pit36l && !s) {
                if (PIT36LNiezerowy(f)) linia[lF] = true;
            } else if (pit16a)
                linia[lE] = true;
            else if (pit28) {
                if (s) {
                    linia[lL] = true;
                    pit28S = true;
                }
                pit28Wypelniony = PIT28Wypelniony(f);
            } else if (pit36l && s)
                linia[lM] = true;
            else if (pit36s)
                linia[lN] = true;
            break;
        case 14:
            if (pit28 && s)
                linia[lL] = true;
            else if (pit36l && s)
                linia[lM] = true;
            else if (pit36s)
                linia[lN] = true;
            break;
        case 23:
            if (pit36l && PIT36LNiezerowy(f))
                linia[lF] = true;
            else if (pit16a)
                linia[lE] = true;
            else if (pit28)
                pit28Wypelniony = PIT28Wypelniony(f);
            break;
        case 31:
        case 32:
            if (!pAbsolute) break;
            if (kogo == kdMal) {
                linia[lA] = true;
            } else if (skala) {
                if (skala->RycoOZawierajaDaneOsoby(kdMal)) linia[lB] = true;
                if (maZalMalz(skala)) linia[lA] = true;
            } else if (pit16a)
                linia[lC] = true;
            else if (para == 32 && pit36l && PIT36LNiezerowy(f))
                linia[lF] = true;
            else if (para == 32 && pit28)
                pit28Pod = PIT28Wypelniony(f);
            break;
        case 41:
            if (kogo == kdMal) linia[lA] = true;
            break;
        case 42:
        case 43:
            if (para == 42 && kogo == kdMal) linia[lA] = true;
            if (kogo == kdPod) {
                if (pit36l && PIT36LNiezerowy(f))
                    linia[lG] = true;
                else if (pit16a)
                    linia[lC] = true;
                else if (pit28 && PIT28Wypelniony(f))
                    linia[lJ] = true;
            } else {
                if (para == 43 && pit36l && PIT36LNiezerowy(f))
                    linia[lH] = true;
                else if (pit16a)
                    linia[lD] = true;
                else if (pit28 && PIT28Wypelniony(f))
                    linia[lK] = true;
            }
            break;
        default:
            break;
        }
    }
    (void)pit28Inny;
    if ((pZ == 1 && (pNa == 2 || pNa == 3)) && pit28Wypelniony && !pit28S) linia[lI] = true;
    if (pZ == 2 && pNa == 3 && pit28Wypelniony) linia[lI] = true;
    if (pZ == 3 && pNa == 2 && pit28Pod) linia[lJ] = true;
    std::vector<TLinia> order;
    switch (pZ * 10 + pNa) {
    case 12:
    case 13:
        order = {lF, lE, lL, lM, lN, lI};
        break;
    case 14:
        order = {lL, lM, lN};
        break;
    case 23:
        order = {lF, lE, lI};
        break;
    case 31:
        order = {lA, lB, lC};
        break;
    case 32:
        order = {lA, lB, lF, lC, lJ};
        break;
    case 41:
        order = {lA};
        break;
    case 42:
        order = {lG, lC, lJ, lA, lD, lK};
        break;
    case 43:
        order = {lG, lC, lJ, lH, lD, lK};
        break;
    default:
        break;
    }
    for (TLinia l : order)
        if (linia[l]) DodajLinie(text, cLinia[l]);
    return text;
}

QString TKonwerterZestawu::SprawdzUlgeNaDzieci() {
    QString text;
    for (int i = 0; i < FSourceZestaw->FormCount(); ++i) {
        auto* w = dynamic_cast<TDataTransferPITSkala*>(FSourceZestaw->GetForms(i).Get());
        TPITSkala* skala = w ? dynamic_cast<TPITSkala*>(w->Form()) : nullptr;
        if (!skala) continue;
        for (TFormNode* node : skala->ZalacznikiPITO()) {
            auto* pito = dynamic_cast<TPITO*>(node);
            auto* pp3 =
                pito ? dynamic_cast<TPITO_pp3UlgaNaDzieci*>(Znajdz(pito, "TPITO_pp3UlgaNaDzieci")) : nullptr;
            if (!pp3) continue;
            TEnumItem* zaznaczona = nullptr;
            for (TPFEnum* czesc : {static_cast<TPFEnum*>(pp3->PITO_pp3UlgaNaDzieci_pod),
                                   static_cast<TPFEnum*>(pp3->PITO_pp3UlgaNaDzieci_mal)}) {
                for (int o = 1; czesc && o <= 2 && !zaznaczona; ++o)
                    if (o < czesc->EnumCount() && czesc->GetItems(o)->GetValue())
                        zaznaczona = czesc->GetItems(o);
                if (zaznaczona) break;
            }
            if (zaznaczona) {
                text = QStringLiteral(" - zaznaczono poz. ") + zaznaczona->GetCaption();
                break;
            }
        }
    }
    return text;
}

QString TKonwerterZestawu::CheckConversionTo(TDataTransfer_RodzajRozliczenia pRodzajRozliczenia,
                                             bool pAbsolute) {
    const int z = FSourceZestaw->GetRodzajRozliczenia();
    const int na = pRodzajRozliczenia;
    QString text;
    if (z != 0 && z != na && na >= 1 && na <= 4) text = SprawdzPare(z, na, pAbsolute);
    if (z == 4) {
        const QString ulga = SprawdzUlgeNaDzieci();
        if (!ulga.isEmpty()) DodajLinie(text, ulga);
    }
    if (text.isEmpty()) return text;
    text.replace(QStringLiteral("\r\n"), QStringLiteral(",\r\n"));
    if (text.trimmed().endsWith(QLatin1Char(','))) {
        text = text.trimmed();
        text.chop(1);
    }
    static const char* const cSlowa[] = {"", "indywidualne:", "jako osoba samotnie wychowująca dzieci:",
                                         "wspólne małżonków:", "osobne małżonków:"};
    const QString naglowek = QStringLiteral("W rozliczeniu występują dane uniemożliwiające rozliczenie ") +
                             QString::fromUtf8(na >= 1 && na <= 4 ? cSlowa[na] : "");
    return naglowek + QStringLiteral("\r\n ") + text.trimmed() + QStringLiteral(".");
}

// ---------------------------------------------------------------- helpers

TDataTransferForm_* TKonwerterZestawu::Wrapper(TDataTransferSet* pSet, TFormNode* pModel) const {
    for (int i = 0; pModel && i < pSet->FormCount(); ++i)
        if (auto* w = Obiekt(pSet->GetForms(i).Get()); w && w->Form() == pModel) return w;
    return nullptr;
}

TPITSkala* TKonwerterZestawu::ZwrotZrodla(TKogoDane pKogo, TDataTransferForm_** pWrapper) const {
    TIntfPtr<IDataTransferPITSkala> w = FSourceZestaw->GetPITSkala(KogoDanePIT(pKogo), false, rp_PIT36);
    if (!w) w = FSourceZestaw->GetPITSkala(KogoDanePIT(pKogo), false, rp_PIT37);
    TDataTransferForm_* obj = Obiekt(w.Get());
    if (pWrapper) *pWrapper = obj;
    return obj ? dynamic_cast<TPITSkala*>(obj->Form()) : nullptr;
}

namespace konwerter_zestawu_cpp {

// The per-couple sections below a node, each taken whole (nested forms not entered).
void SekcjeMalzonkow(TFormNode* pNode, std::vector<TFormNode*>& pSekcje) {
    for (int i = 0; i < pNode->ChildCount(); ++i) {
        TFormNode* c = pNode->GetChilds(i);
        if (dynamic_cast<TFormularz*>(c)) continue;
        if (Czesci(c).first)
            pSekcje.push_back(c);
        else
            SekcjeMalzonkow(c, pSekcje);
    }
}

// The node at the same child indexes below another root, when it is of the same class.
TFormNode* Odpowiednik(TFormNode* pZ, TFormNode* pRoot, TFormNode* pNa) {
    std::vector<int> droga;
    for (TFormNode* n = pZ; n && n != pRoot; n = n->Parent()) {
        TFormNode* rodzic = n->Parent();
        int i = 0;
        while (rodzic && i < rodzic->ChildCount() && rodzic->GetChilds(i) != n)
            ++i;
        if (!rodzic || i == rodzic->ChildCount()) return nullptr;
        droga.push_back(i);
    }
    for (auto it = droga.rbegin(); pNa && it != droga.rend(); ++it)
        pNa = *it < pNa->ChildCount() ? pNa->GetChilds(*it) : nullptr;
    return pNa && pNa->ClassName() == pZ->ClassName() ? pNa : nullptr;
}

// Every box of a person's part, the part itself when it is one (nested forms not entered).
void PolaCzesci(TFormNode* pNode, std::vector<TPoleFormularza*>& pPola) {
    if (dynamic_cast<TFormularz*>(pNode)) return;
    if (auto* pole = dynamic_cast<TPoleFormularza*>(pNode)) pPola.push_back(pole);
    for (int i = 0; i < pNode->ChildCount(); ++i)
        PolaCzesci(pNode->GetChilds(i), pPola);
}

QVariant Wartosc(TFormNode* pNode);

// Two boxes read the same value (an amount by its amount: its variant has no text).
bool TaSamaWartosc(TPoleFormularza* a, TPoleFormularza* b) {
    if (a->GetEmpty() || b->GetEmpty()) return a->GetEmpty() == b->GetEmpty();
    auto* ka = dynamic_cast<TPFKwotowe*>(a);
    auto* kb = dynamic_cast<TPFKwotowe*>(b);
    if (ka || kb) return ka && kb && ka->GetValue() == kb->GetValue();
    return a->GetAsVariant() == b->GetAsVariant();
}

// The scratch sets of a person's boxes cost more than the conversion they decide, and the summary converts
// the settlement on every change, mostly with the same data of the person: the answers of the last trials are
// kept, each under all that the trial reads. That is what the copy of the person's return takes from the
// return and the persons' records, as the copy writes it (node numbers, values, locks, who set each box),
// the states of the boxes tried and whether the return shows them, the return's kind, person and class, the
// kinds of the two sets and today's date: an edit of any of these asks the scratch sets again.
struct TProbaZwrotu {
    QByteArray Klucz;
    std::vector<size_t> Numery; // of the boxes tried, those only an own PIT-36 keeps
};
// Per thread, as the scratch sets are; the newest first.
thread_local std::deque<TProbaZwrotu> tProby;
constexpr size_t cProb = 8;

QByteArray KluczProby(TDataTransferSet* pZrodlo, TDataTransferForm_* pWrapper, TPITSkala* pForm,
                      TKogoDane pKogo, int pRodzaj, const std::vector<TPoleFormularza*>& pPola);

bool ZnanaProba(const QByteArray& pKlucz, std::vector<size_t>& pNumery) {
    for (auto it = tProby.begin(); it != tProby.end(); ++it)
        if (it->Klucz == pKlucz) {
            pNumery = it->Numery;
            if (it != tProby.begin()) {
                TProbaZwrotu p = std::move(*it);
                tProby.erase(it);
                tProby.push_front(std::move(p));
            }
            return true;
        }
    return false;
}

void ZapiszProbe(const QByteArray& pKlucz, const std::vector<size_t>& pNumery) {
    tProby.push_front({pKlucz, pNumery});
    if (tProby.size() > cProb) tProby.pop_back();
}

} // namespace konwerter_zestawu_cpp

std::vector<TPoleFormularza*> TKonwerterZestawu::PolaTylkoPIT36(TPITSkala* pForm, TKogoDane pKogo) {
    std::vector<TFormNode*> sekcje;
    SekcjeMalzonkow(pForm, sekcje);
    std::vector<TPoleFormularza*> dane;
    for (TFormNode* s : sekcje)
        if (TFormNode* czesc = CzescOsoby(s, pKogo)) {
            std::vector<TPoleFormularza*> wszystkie;
            PolaCzesci(czesc, wszystkie);
            for (TPoleFormularza* p : wszystkie)
                if (PoleZDanymi(p)) dane.push_back(p);
        }
    if (dane.empty()) return {};
    const int rodzaj = FTargetZestaw ? FTargetZestaw->GetRodzajRozliczenia() : 4;
    const QByteArray klucz =
        KluczProby(FSourceZestaw, Wrapper(FSourceZestaw, pForm), pForm, pKogo, rodzaj, dane);
    std::vector<size_t> numery;
    if (!ZnanaProba(klucz, numery)) {
        // What an own PIT-37 loses and an own PIT-36 keeps, each tried on a scratch set filled as the split
        // fills its target: a box neither keeps (one rebuilt on any new return) says nothing of the kind.
        const std::vector<bool> na37 = Zachowane(pForm, pKogo, dane, false);
        std::vector<size_t> utracone;
        std::vector<TPoleFormularza*> polaUtracone;
        for (size_t i = 0; i < dane.size(); ++i)
            if (!na37[i]) {
                utracone.push_back(i);
                polaUtracone.push_back(dane[i]);
            }
        if (!utracone.empty()) {
            const std::vector<bool> na36 = Zachowane(pForm, pKogo, polaUtracone, true);
            for (size_t i = 0; i < utracone.size(); ++i)
                if (na36[i]) numery.push_back(utracone[i]);
        }
        ZapiszProbe(klucz, numery);
    }
    std::vector<TPoleFormularza*> pola;
    for (size_t i : numery)
        pola.push_back(dane[i]);
    return pola;
}

std::vector<bool> TKonwerterZestawu::Zachowane(TPITSkala* pForm, TKogoDane pKogo,
                                               const std::vector<TPoleFormularza*>& pPola, bool pPIT36) {
    std::vector<bool> wynik(pPola.size(), false);
    const int rodzaj = FTargetZestaw ? FTargetZestaw->GetRodzajRozliczenia() : 4;
    IDataTransferSet* raw = nullptr;
    CreateDataTransferSet(&raw, static_cast<TDataTransfer_RodzajRozliczenia>(rodzaj >= 1 ? rodzaj : 4));
    TIntfPtr<IDataTransferSet> proba = TIntfPtr<IDataTransferSet>::Adopt(raw);
    TIntfPtr<IDataTransferSet_RycoEx> own = Supports<IDataTransferSet_RycoEx>(proba.Get());
    TDataTransferSet* zestaw = own ? own->RycoSet() : nullptr;
    if (!zestaw || !zestaw->Zestaw()) return wynik;
    TDataTransferForm_* cel =
        Obiekt(zestaw->GetPITSkala(KogoDanePIT(pKogo), true, pPIT36 ? rp_PIT36 : rp_PIT37).Get());
    auto* dst = cel ? dynamic_cast<TPITSkala*>(cel->Form()) : nullptr;
    if (!dst) return wynik;
    TGlobalSettings* settings = zestaw->Zestaw()->GlobalSettings();
    settings->SetKonwersjaZestawu(true);
    zestaw->SetinitializingValues(true);
    pugi::xml_document doc;
    KopiujCzesciZwrotu(pForm, pKogo, dst, pKogo, true, doc, true);
    KopiujZwrotUlgiNaDzieci(pForm, pKogo, dst, doc);
    zestaw->Zestaw()->GetNextModifedObject();
    KopiujWezel(FSourceZestaw->Zestaw()->Podatnicy, zestaw->Zestaw()->Podatnicy, doc);
    zestaw->Zestaw()->SetDodananoFormularz(true);
    settings->SetKonwersjaZestawu(false);
    zestaw->SetinitializingValues(false);
    zestaw->Zestaw()->GetNextModifedObject();
    TDataTransferForm_* zrodlo = Wrapper(FSourceZestaw, pForm);
    for (size_t i = 0; i < pPola.size(); ++i) {
        TPoleFormularza* p = pPola[i];
        TFormNode* czesc = nullptr;
        for (TFormNode* n = p; n && !czesc; n = n->Parent())
            if (n->Parent() && Czesci(n->Parent()).first && Osoba(n) == pKogo) czesc = n;
        TFormNode* czescCelu = nullptr;
        if (czesc)
            if (TFormNode* s = Odpowiednik(czesc->Parent(), pForm, dst)) czescCelu = CzescOsoby(s, pKogo);
        auto* t = czescCelu ? dynamic_cast<TPoleFormularza*>(Odpowiednik(p, czesc, czescCelu)) : nullptr;
        // Kept: in a box the return shows, with the same value.
        const bool pokazany = !zrodlo || !zrodlo->FindItemByPF(p) || cel->FindItemByPF(t);
        wynik[i] = t && pokazany && TaSamaWartosc(p, t);
    }
    return wynik;
}

bool TKonwerterZestawu::MaDanePIT36Osoby(TPITSkala* pForm, TKogoDane pPozycja) {
    const TKogoDane kogo = pPozycja == kdMal ? InnaOsoba(pForm->GetKogoDane()) : pForm->GetKogoDane();
    TDataTransferForm_* w = Wrapper(FSourceZestaw, pForm);
    for (TRyco_2022 k : {PITB, PITM, PITZG, PITZ, SSER, PITDS, PITMIT, PITNZI, PITPM, PITIP, PITSE, PITWZ})
        if (TFormulDataList* l = ListaModelu(w, k, kogo); l && l->GetCountWithoutCalcInvok() > 0) return true;
    return !PolaTylkoPIT36(pForm, kogo).empty();
}

bool TKonwerterZestawu::MaDaneOsoby(TPITSkala* pForm, TKogoDane pPozycja) {
    for (const char* klasa :
         {"TPIT36PIT37_WsposobPrzewidzianyArt29ust4ustawyMalzonkow", "TDochodyStosunekPracyMalzonkow",
          "TPIT36PIT37_EmerMalzonkow", "TPIT36PIT37_DzialOsobMalzonkow", "TPIT36PIT37_PrawaMalzonkow",
          "TPIT36PIT37_PrzychPrakAbsStazUcznMalzonkow", "TPIT36PIT37_PrzychZZasilkuMacierzynsMalzonkow",
          "TPIT36PIT37_InneZrodlaMalzonkow", "TOdliczeniaOdDochoduStratMalzonkow",
          "TOdliczeniaOdDochoduMalzonkow", "TPIT36_OdliczeniaOdPodatkuMalzonkow",
          "TPITSkala_DodatkowyZwrotZTytuluUlgiNaDzieciMalzonkow"})
        if (TFormNode* sekcja = Znajdz(pForm, klasa);
            sekcja && MaDaneUzytkownika(CzescPozycji(sekcja, pPozycja)))
            return true;
    TDataTransferForm_* w = Wrapper(FSourceZestaw, pForm);
    const TKogoDane kogo = pPozycja == kdMal ? InnaOsoba(pForm->GetKogoDane()) : pForm->GetKogoDane();
    for (TRyco_2022 k : {PITB, PITM, PITZG, PITZ, SSER})
        if (TFormulDataList* l = ListaModelu(w, k, kogo); l && l->GetCountWithoutCalcInvok() > 0) return true;
    return false;
}

// ---------------------------------------------------------------- conversion

TIntfPtr<IDataTransferSet>
TKonwerterZestawu::KonwertujDo(TDataTransfer_RodzajRozliczenia pRodzajRozliczenia) {
    IDataTransferSet* raw = nullptr;
    CreateDataTransferSet(&raw, pRodzajRozliczenia);
    TIntfPtr<IDataTransferSet> result = TIntfPtr<IDataTransferSet>::Adopt(raw);
    TIntfPtr<IDataTransferSet_RycoEx> own = Supports<IDataTransferSet_RycoEx>(result.Get());
    FTargetZestaw = own ? own->RycoSet() : nullptr;
    if (!FTargetZestaw || !FTargetZestaw->Zestaw()) return {};
    TGlobalSettings* settings = FTargetZestaw->Zestaw()->GlobalSettings();
    settings->SetKonwersjaZestawu(true);
    try {
        FTargetZestaw->SetinitializingValues(true);
        FTargetZestaw->SetCheckAllErrors(FSourceZestaw->GetCheckAllErrors());
        FTargetZestaw->SetOPP_DefaultKRS(FSourceZestaw->GetOPP_DefaultKRS());
        FTargetZestaw->SetOPP_DefaultName(FSourceZestaw->GetOPP_DefaultName());
        FTargetZestaw->SetBuforDanychIdentyfikacyjnychAktywny(
            FSourceZestaw->GetBuforDanychIdentyfikacyjnychAktywny());
        FTargetZestaw->SetAsystentAktywny(FSourceZestaw->GetAsystentAktywny());
        // The split of social contributions is typed in the target, not computed.
        TFormNode* podatnicy = FTargetZestaw->Zestaw()->Podatnicy;
        if (auto* auto_ =
                dynamic_cast<TPFLogiczne*>(Znajdz(podatnicy, "TPodzialKwSkladekZUSPITWejscObliczAuto")))
            auto_->SetValue(false);
        for (const char* k :
             {"TKwSkladekZUSPITWejscZTegoOdliczNaPIT36PIT37", "TKwSkladekZUSPITWejscZTegoOdliczNaPIT28"})
            if (auto* pole = dynamic_cast<TPoleFormularza*>(Znajdz(podatnicy, k)))
                pole->SetIsResultField(false);
        KonwertujFormularze();
        // A new return was never sent: the filed one's reference stays with the filing.
        if (!ZmianaZachowujeZwrotOsoby(TDataTransfer_RodzajRozliczenia(RodzajZrodla()), pRodzajRozliczenia))
            for (TKogoDanePIT kogo : {kogo_podatnika, kogo_malzonka})
                if (TDataTransferForm_* w = Obiekt(FTargetZestaw->GetPITSkala(kogo, false, rp_Default).Get()))
                    if (auto* zwrot = dynamic_cast<TPITSkala*>(w->Form()); zwrot && zwrot->NrDokumentu)
                        zwrot->NrDokumentu->SetEmpty(true);
        pugi::xml_document doc;
        KopiujWezel(FSourceZestaw->Zestaw()->Podatnicy, podatnicy, doc);
        if (FAdresMalzonkaJakPodatnika)
            if (TPFLogiczne* znacznik = ZnacznikAdresuMalzonka(FTargetZestaw)) znacznik->SetValue(true);
        // The forms were made and calculated before the persons' data came: the next calculation hands these
        // to the forms as for forms just added (a spouse kept through a one-person kind gets her address and
        // option back on the joint return).
        FTargetZestaw->Zestaw()->SetDodananoFormularz(true);
    } catch (...) {
        settings->SetKonwersjaZestawu(false);
        FTargetZestaw = nullptr;
        throw; // the target goes with result
    }
    settings->SetKonwersjaZestawu(false);
    FTargetZestaw->SetinitializingValues(false);
    // What skipped its work under the flag read no box, so no later change would call it again: the set is
    // calculated whole once more, as the same data opened from a file.
    FTargetZestaw->Zestaw()->InvalidateBranch();
    FTargetZestaw->Zestaw()->GetNextModifedObject();
    return result;
}

int TKonwerterZestawu::RodzajZrodla() const {
    return FSourceZestaw->GetRodzajRozliczenia();
}

void TKonwerterZestawu::KonwertujFormularze() {
    struct TPoKonwersji {
        TDataTransferSet* Set;
        ~TPoKonwersji() { Set->Zestaw()->GetNextModifedObject(); }
    } poKonwersji{FTargetZestaw};
    KopiujDaneOsob();
    const int z = RodzajZrodla();
    const int na = FTargetZestaw->GetRodzajRozliczenia();
    if (z == na || z < 1 || z > 4 || na < 1 || na > 4) return;
    switch (z * 10 + na) {
    case 12:
        KrokiOsoby(kdPod, true, false, false);
        KopiujPojedynczyZwrot(z, na);
        break;
    case 13:
        KrokiOsoby(kdPod, true, true, false);
        KopiujPojedynczyZwrot(z, na);
        break;
    case 14:
        KrokiOsoby(kdPod, false, false, false);
        KopiujPojedynczyZwrot(z, na);
        break;
    case 21:
        KrokiOsoby(kdPod, false, false, false);
        KopiujPojedynczyZwrot(z, na);
        break;
    case 23:
        KrokiOsoby(kdPod, true, true, false);
        KopiujPojedynczyZwrot(z, na);
        break;
    case 24:
        KrokiOsoby(kdPod, false, false, false);
        KopiujPojedynczyZwrot(z, na);
        break;
    case 31:
    case 32:
        KrokiOsoby(kdPod, false, false, false);
        RegulaWlasnegoZwrotu();
        break;
    case 34:
        KrokiOsoby(kdPod, false, false, false);
        KrokiOsoby(kdMal, false, false, false);
        RozdzielPITSkala();
        break;
    case 41:
        KrokiOsoby(kdPod, false, false, false);
        KopiujPojedynczyZwrot(z, na);
        break;
    case 42:
        KrokiOsoby(kdPod, true, false, false);
        KopiujPojedynczyZwrot(z, na);
        break;
    case 43:
        KrokiOsoby(kdPod, true, true, true);
        KrokiOsoby(kdMal, false, true, true);
        PolaczPITSkala();
        break;
    default:
        break;
    }
}

void TKonwerterZestawu::KopiujDaneOsob() {
    pugi::xml_document doc;
    auto* src = dynamic_cast<Ex2022::uPodatnicy::TPodatnicy*>(FSourceZestaw->Zestaw()->Podatnicy);
    auto* dst = dynamic_cast<Ex2022::uPodatnicy::TPodatnicy*>(FTargetZestaw->Zestaw()->Podatnicy);
    if (!src || !dst) return;
    KopiujWezel(src->Podatnik(kdPod), dst->Podatnik(kdPod), doc);
    const int z = RodzajZrodla(), na = FTargetZestaw->GetRodzajRozliczenia();
    if ((z == 3 || z == 4) && (na == 3 || na == 4))
        KopiujWezel(src->Podatnik(kdMal), dst->Podatnik(kdMal), doc);
    Krok("KopiujDaneOsob");
}

void TKonwerterZestawu::KrokiOsoby(TKogoDane pKogo, bool pBezPIT36LS, bool pBezPIT16A, bool pPITOPPoPIT8C) {
    std::vector<const char*> kroki = {"KopiujPIT28",  "KopiujPIT28S", "KopiujPIT36L",    "KopiujPIT36LS",
                                      "KopiujPIT38",  "KopiujPIT39",  "KopiujDSF1",      "KopiujPITCSR",
                                      "KopiujPITRB",  "KopiujAPAP",   "KopiujPITCFC",    "KopiujPITDZ",
                                      "KopiujPIT16A", "KopiujPITOP",  "KopiujZAP3",      "KopiujNIP7",
                                      "KopiujPIT11",  "KopiujPITR",   "KopiujPIT40A11A", "KopiujPIT8C"};
    if (pPITOPPoPIT8C) {
        kroki.erase(kroki.begin() + 13);
        kroki.push_back("KopiujPITOP");
    }
    for (const char* k : kroki) {
        const QString krok = QString::fromLatin1(k);
        if (pBezPIT36LS && krok == QLatin1String("KopiujPIT36LS")) continue;
        if (pBezPIT16A && krok == QLatin1String("KopiujPIT16A")) continue;
        if (krok == QLatin1String("KopiujZAP3"))
            KopiujZAP3(pKogo);
        else
            KopiujFormy(krok, pKogo);
        Krok(k);
    }
}

namespace konwerter_zestawu_cpp {

using TGetter = std::function<TIntfPtr<IInterface>(TDataTransferSet*, TKogoDanePIT, int, bool)>;

template <class F> TGetter G(F f) {
    return [f](TDataTransferSet* s, TKogoDanePIT k, int i, bool c) -> TIntfPtr<IInterface> {
        auto p = f(s, k, i, c);
        return p ? TIntfPtr<IInterface>(static_cast<IInterface*>(static_cast<IDataTransferForm*>(p.Get())))
                 : nullptr;
    };
}

struct TKrokFormy {
    const char* Krok;
    const char* Klasa;
    int S;              // -1 either variant
    const char* Wersja; // only forms of that version (nullptr: any)
    bool Indeks;        // the target is chosen by the running index
    bool UPO;
    TGetter Getter;
    std::vector<TRyco_2022> Zalaczniki; // UPO: the receipt annexes, only created
};

const std::vector<TKrokFormy>& Kroki() {
    static const std::vector<TKrokFormy> kroki = [] {
        const std::vector<TRyco_2022> pit28 = {PIT28B, PITD, PIT2K, PITO, ORDZU, PITWZR, USPW1, UPO};
        const std::vector<TRyco_2022> pit36l = {PITB, PITZ,   PITDS,  PITBR, PITZG, PITO,  ORDZU, USPW1,
                                                UPO,  PITMIT, PITNZI, PITPM, PITIP, PITSE, PITWZ};
        std::vector<TRyco_2022> pit36ls = pit36l;
        pit36ls.erase(pit36ls.begin() + 2);
        return std::vector<TKrokFormy>{
            {"KopiujPIT28", "TPIT28", 0, nullptr, false, true,
             G([](TDataTransferSet* s, TKogoDanePIT k, int, bool c) { return s->GetPIT28(k, c); }), pit28},
            {"KopiujPIT28S", "TPIT28", 1, nullptr, false, true,
             G([](TDataTransferSet* s, TKogoDanePIT k, int, bool c) { return s->GetPIT28S(k, c); }), pit28},
            {"KopiujPIT36L", "TPIT36L", 0, nullptr, false, true,
             G([](TDataTransferSet* s, TKogoDanePIT k, int, bool c) { return s->GetPIT36L(k, c); }), pit36l},
            {"KopiujPIT36LS", "TPIT36L", 1, nullptr, false, true,
             G([](TDataTransferSet* s, TKogoDanePIT k, int, bool c) { return s->GetPIT36LS(k, c); }),
             pit36ls},
            {"KopiujPIT38",
             "TPIT38",
             -1,
             nullptr,
             false,
             true,
             G([](TDataTransferSet* s, TKogoDanePIT k, int, bool c) { return s->GetPIT38(k, c); }),
             {PITZG, ORDZU, USPW1, UPO}},
            {"KopiujPIT39",
             "TPIT39",
             -1,
             nullptr,
             false,
             true,
             G([](TDataTransferSet* s, TKogoDanePIT k, int, bool c) { return s->GetPIT39(k, c); }),
             {PITZG, ORDZU, USPW1, UPO}},
            {"KopiujDSF1",
             "TDSF1",
             -1,
             nullptr,
             true,
             true,
             G([](TDataTransferSet* s, TKogoDanePIT k, int i, bool c) { return s->GetDSF1(k, i, c); }),
             {ORDZU, USPW1, UPO}},
            {"KopiujPITCSR",
             "TPITCSR",
             -1,
             nullptr,
             false,
             true,
             G([](TDataTransferSet* s, TKogoDanePIT k, int, bool c) { return s->GetPITCSR(k, c); }),
             {ORDZU, UPO}},
            {"KopiujPITRB",
             "TPITRB",
             -1,
             nullptr,
             false,
             true,
             G([](TDataTransferSet* s, TKogoDanePIT k, int, bool c) { return s->GetPITRB(k, c); }),
             {ORDZU, UPO}},
            {"KopiujAPAP",
             "TAPAP",
             -1,
             nullptr,
             true,
             true,
             G([](TDataTransferSet* s, TKogoDanePIT k, int i, bool c) { return s->GetAPAP(k, i, c); }),
             {APAP, UPO}},
            {"KopiujPITCFC",
             "TPITCFC",
             -1,
             nullptr,
             true,
             true,
             G([](TDataTransferSet* s, TKogoDanePIT k, int i, bool c) { return s->GetPITCFC(k, i, c); }),
             {PITCFI, ORDZU, USPW1, UPO}},
            {"KopiujPITDZ",
             "TPITDZ",
             -1,
             nullptr,
             false,
             true,
             G([](TDataTransferSet* s, TKogoDanePIT k, int, bool c) { return s->GetPITDZ(k, c); }),
             {PITDZ, ORDZU, UPO}},
            {"KopiujPIT16A",
             "TPIT16A",
             -1,
             nullptr,
             false,
             true,
             G([](TDataTransferSet* s, TKogoDanePIT k, int, bool c) { return s->GetPIT16A(k, c); }),
             {ORDZU, UPO}},
            {"KopiujPITOP",
             "TPITOP",
             -1,
             nullptr,
             false,
             true,
             G([](TDataTransferSet* s, TKogoDanePIT k, int, bool c) { return s->GetPITOP(k, 0, c); }),
             {UPO}},
            {"KopiujNIP7",
             "TNIP7",
             -1,
             nullptr,
             false,
             true,
             G([](TDataTransferSet* s, TKogoDanePIT k, int, bool c) { return s->GetNIP7(k, c); }),
             {NIP7B2_5, NIP7C3_5, NIP7D2_5, UPO}},
            {"KopiujPIT11",
             "TPIT11",
             -1,
             "28",
             true,
             false,
             G([](TDataTransferSet* s, TKogoDanePIT k, int i, bool c) { return s->GetPIT11_28(k, i, c); }),
             {PITR_21}},
            {"KopiujPIT11",
             "TPIT11",
             -1,
             "29",
             true,
             false,
             G([](TDataTransferSet* s, TKogoDanePIT k, int i, bool c) { return s->GetPIT11_29(k, i, c); }),
             {PITR_21}},
            {"KopiujPITR",
             "TPITR",
             -1,
             nullptr,
             true,
             false,
             G([](TDataTransferSet* s, TKogoDanePIT k, int i, bool c) { return s->GetPITR_21(k, i, c); }),
             {}},
            {"KopiujPIT40A11A",
             "TPIT40A11A",
             -1,
             nullptr,
             true,
             false,
             G([](TDataTransferSet* s, TKogoDanePIT k, int i, bool c) { return s->GetPIT40A11A(k, i, c); }),
             {}},
            {"KopiujPIT8C",
             "TPIT8C",
             -1,
             "10",
             true,
             false,
             G([](TDataTransferSet* s, TKogoDanePIT k, int i, bool c) { return s->GetPIT8C(k, i, c); }),
             {}},
        };
    }();
    return kroki;
}

// Copies the annex lists of a source form wrapper onto the target wrapper (same kinds, same indexes).
void KopiujListy(TDataTransferForm_* pZrodlo, TDataTransferForm_* pCel, TKogoDane pKogo,
                 const std::vector<TRyco_2022>& pListy, pugi::xml_document& pDoc) {
    for (TRyco_2022 kind : pListy) {
        if (kind == UPO) {
            const int n = pZrodlo ? pZrodlo->AnnexCount(UPO) : 0;
            for (int i = 0; i < n; ++i)
                pCel->GetAnnex(UPO, kogo_podatnika, i, true);
            continue;
        }
        TFormulDataList* lista = ListaModelu(pZrodlo, kind, pKogo);
        const int n = lista ? lista->GetCountWithoutCalcInvok() : 0;
        for (int i = 0; i < n; ++i) {
            TDataTransferForm_* cel = pCel->GetAnnex(kind, TKonwerterZestawu::KogoDanePIT(pKogo), i, true);
            if (!cel || !cel->Form()) continue;
            TFormNode* src = lista->GetItem(i);
            if (auto* f = dynamic_cast<TFormularz*>(src)) cel->Form()->SetUPOData(f->UPOData());
            TKonwerterZestawu::KopiujWezel(src, cel->Form(), pDoc);
            if (kind == SSER) {
                TDataTransferForm_* zr = nullptr;
                if (pZrodlo)
                    if (TDataTransferForm_* w =
                            pZrodlo->GetAnnex(SSER, TKonwerterZestawu::KogoDanePIT(pKogo), i, false))
                        zr = w;
                KopiujListy(zr, cel, pKogo, {SSEA, SSERA}, pDoc);
            }
        }
    }
}

} // namespace konwerter_zestawu_cpp

void TKonwerterZestawu::KopiujFormy(const QString& pKrok, TKogoDane pKogo) {
    TZestawFormularzy* zestaw = FSourceZestaw->Zestaw();
    for (const TKrokFormy& krok : Kroki()) {
        if (pKrok != QLatin1String(krok.Krok)) continue;
        pugi::xml_document doc;
        int indeks = 0;
        for (int i = 0; i < zestaw->FormCount(); ++i) {
            TFormularzKogoData* f = zestaw->FormAt(i);
            if (!Klasy(f, krok.Klasa) || f->GetKogoDane() != pKogo) continue;
            if (krok.S >= 0 && f->GetSTypeFormul() != (krok.S == 1)) continue;
            if (krok.Wersja && f->GetVersion() != QLatin1String(krok.Wersja)) continue;
            const int idx = krok.Indeks ? indeks++ : 0;
            TDataTransferForm_* cel = Obiekt(krok.Getter(FTargetZestaw, KogoDanePIT(pKogo), idx, true).Get());
            if (!cel || !cel->Form()) continue;
            if (krok.UPO) cel->Form()->SetUPOData(f->UPOData());
            KopiujWezel(f, cel->Form(), doc);
            KopiujListy(Wrapper(FSourceZestaw, f), cel, pKogo, krok.Zalaczniki, doc);
        }
    }
}

void TKonwerterZestawu::KopiujZAP3(TKogoDane pKogo) {
    TZestawFormularzy* zestaw = FSourceZestaw->Zestaw();
    pugi::xml_document doc;
    for (int i = 0; i < zestaw->FormCount(); ++i) {
        TFormularzKogoData* f = zestaw->FormAt(i);
        if (!Klasy(f, "TZAP3") || f->GetKogoDane() != pKogo) continue;
        TDataTransferForm_* cel = Obiekt(FTargetZestaw->GetZAP3(KogoDanePIT(pKogo), true).Get());
        if (!cel || !cel->Form()) continue;
        cel->Form()->SetUPOData(f->UPOData());
        KopiujWezel(f, cel->Form(), doc);
        KopiujListy(Wrapper(FSourceZestaw, f), cel, pKogo, {UPO}, doc);
    }
}

// ---------------------------------------------------------------- returns

namespace konwerter_zestawu_cpp {

// The return's children that do not travel with its boxes: its kind choices, its annex lists and the manner
// of taxation, which the target computes from its kind and the spouse's deceased mark of the persons (a
// lock of it from another kind would hold a manner the target kind does not have).
bool PomijanyWezel(TPITSkala* f, TFormNode* c) {
    (void)f;
    const QString k = c->ClassName();
    return dynamic_cast<TFormularz*>(c) || k.startsWith(QLatin1String("TPITSkala_CzymJestem")) ||
           k == QLatin1String("TPIT36PIT37_SposOpodatkowania") ||
           k == QLatin1String("TPITSkala_AktualizacjaPolPIT36PIT37") || k.contains(QLatin1String("Ryco")) ||
           k == QLatin1String("TSSERyMalzonkow") || k == QLatin1String("TORDZUy") ||
           k == QLatin1String("TUSPWy");
}

// The joint tax computation typed on a joint return belongs to the taxpayer's own return, not the spouse's.
bool PodatekWspolny(TFormNode* c) {
    const QString k = c->ClassName();
    for (const char* klasa :
         {"TObliczeniePodatku", "TPIT36_OdliczeniaOdPodatku", "TPIT36_ObliczenieZobowiazaniaPodatkowego",
          "TPIT36PIT37_KwDoZaplaty", "TPIT36PIT37_DochPrzychWykazNaPodstArt45Ust3c"})
        if (k == QLatin1String(klasa)) return true;
    return false;
}

// The card and account flags of the two persons: they go person by person, never whole.
bool WezelFlagOsob(TFormNode* c) {
    const QString k = c->ClassName();
    return k == QLatin1String("TPIT36PIT37_OsobaZglaszajacaRachunek") ||
           k == QLatin1String("TPIT36PIT37_PosiadaWaznKDR");
}

// The refund account and the flags: an own return takes its person's flags and the account by the account
// rule, not the joint return's nodes whole.
bool WezelRachunku(TFormNode* c) {
    const QString k = c->ClassName();
    for (const char* klasa : {"TPIT36PIT37_PosiadaczRachunku", "TPIT36PIT37_KrajSiedzibyBankuOddz",
                              "TPIT36PIT37_WalutaProwadzonRachun", "TPIT36PIT37_PelnyNumerRach"})
        if (k == QLatin1String(klasa)) return true;
    return WezelFlagOsob(c);
}

// The nodes an own return made from a joint one takes box by box or person by person, not whole.
bool WezelWlasnegoZwrotu(TFormNode* c) {
    return PodatekWspolny(c) || WezelRachunku(c) ||
           c->ClassName() == QLatin1String("TSkalaDodatkowyZwrotZTytuluUlgiNaDzieci");
}

// The per-couple section a single node of a return holds (the past years' losses text, the child refund):
// its parts go person by person like those of the return's own sections.
TFormNode* ParaWewnatrz(TFormNode* pNode) {
    for (int i = 0; pNode && i < pNode->ChildCount(); ++i)
        if (auto* para = dynamic_cast<TSkalaParaMalzonkow*>(pNode->GetChilds(i))) return para;
    return nullptr;
}

// What of a return one person's copy of it takes: a section's part of the person, the person's part of a pair
// inside a single node, or a single node whole.
enum class TWezelCzesci { Osoby, ParyWewnatrz, Caly };

// The nodes of a return one person's copy takes, each with the index of the return's child it is in.
template <class F>
void WezlyCzesciZwrotu(TPITSkala* pSrc, TKogoDane pZKogo, bool pWspolne, bool pWlasnyZwrot, F&& pWezel) {
    for (int i = 0; i < pSrc->ChildCount(); ++i) {
        TFormNode* c = pSrc->GetChilds(i);
        if (PomijanyWezel(pSrc, c)) continue;
        if (pWlasnyZwrot && WezelWlasnegoZwrotu(c)) continue;
        if (pZKogo == kdMal && WezelFlagOsob(c)) continue;
        TFormNode* para = ParaWewnatrz(c);
        if (TFormNode* czesc = CzescOsoby(c, pZKogo))
            pWezel(i, czesc, TWezelCzesci::Osoby);
        else if (para && (pWlasnyZwrot || !pWspolne))
            pWezel(i, CzescOsoby(para, pZKogo), TWezelCzesci::ParyWewnatrz);
        else if (pWspolne && !(pZKogo == kdMal && PodatekWspolny(c)))
            pWezel(i, c, TWezelCzesci::Caly);
    }
}

// One person's parts of a return onto the parts of a person of another; the single nodes too when asked.
void KopiujCzesciZwrotu(TPITSkala* pSrc, TKogoDane pZKogo, TPITSkala* pDst, TKogoDane pNaKogo, bool pWspolne,
                        pugi::xml_document& pDoc, bool pWlasnyZwrot) {
    WezlyCzesciZwrotu(pSrc, pZKogo, pWspolne, pWlasnyZwrot, [&](int i, TFormNode* pWezel, TWezelCzesci pCo) {
        TFormNode* t = i < pDst->ChildCount() ? pDst->GetChilds(i) : nullptr;
        if (!t || pSrc->GetChilds(i)->ClassName() != t->ClassName()) return;
        if (pCo == TWezelCzesci::Osoby)
            t = CzescOsoby(t, pNaKogo);
        else if (pCo == TWezelCzesci::ParyWewnatrz)
            t = CzescOsoby(ParaWewnatrz(t), pNaKogo);
        TKonwerterZestawu::KopiujWezel(pWezel, t, pDoc);
    });
}

// The key of a trial of the person's boxes on scratch sets (see TProbaZwrotu).
void DopiszWezel(TFormNode* pNode, QByteArray& pKlucz) {
    if (!pNode) return;
    pugi::xml_document doc;
    pugi::xml_node root = doc;
    pNode->SaveToNodeConvert(root, false);
    std::ostringstream os;
    doc.save(os, "", pugi::format_raw);
    pKlucz += QByteArray::fromStdString(os.str());
}

QByteArray KluczProby(TDataTransferSet* pZrodlo, TDataTransferForm_* pWrapper, TPITSkala* pForm,
                      TKogoDane pKogo, int pRodzaj, const std::vector<TPoleFormularza*>& pPola) {
    QByteArray k;
    QTextStream t(&k);
    t << pRodzaj << ' ' << pZrodlo->GetRodzajRozliczenia() << ' ' << int(pKogo) << ' ' << pForm->ClassName()
      << ' ' << int(pForm->GetKogoDane()) << ' ' << pForm->CzyPIT36() << pForm->GetSTypeFormul() << ' '
      << RycoToday().toString(Qt::ISODate) << '\n';
    for (TPoleFormularza* p : pPola)
        t << p->ID() << ' ' << p->ClassName() << ' ' << p->GetEmpty() << p->GetIsResultField()
          << p->GetCalcLock() << (pWrapper && pWrapper->FindItemByPF(p)) << ' '
          << p->GetAsVariant().toString() << '\n';
    t.flush();
    WezlyCzesciZwrotu(pForm, pKogo, true, true,
                      [&](int, TFormNode* pWezel, TWezelCzesci) { DopiszWezel(pWezel, k); });
    DopiszWezel(pForm->DodatkowyZwrotZTytuluUlgiNaDzieci, k);
    DopiszWezel(pZrodlo->Zestaw()->Podatnicy, k);
    return k;
}

} // namespace konwerter_zestawu_cpp

void TKonwerterZestawu::KopiujZalacznikiZwrotu(TDataTransferForm_* pSourceWrapper, TPITSkala* pSource,
                                               TKogoDane pZKogo, TDataTransferForm_* pTarget,
                                               TKogoDane pNaKogo, bool pWszystkieWspolne) {
    pugi::xml_document doc;
    // The person's shared annexes take consecutive places, leaving no gap where the other's stood.
    const bool dolacz = true;
    const bool mieszkanioweJej = pSource && MieszkanioweJej(pSourceWrapper, pSource->ZapisPolaczenia);
    for (TRyco_2022 kind : {PITB, PITZ, PITBR, PITDS, PITD, PIT2K, PITM, PITO, PITZG, SSER, ORDZU, USPW1,
                            PITMIT, PITNZI, PITPM, PITIP, PITSE, PITWZ}) {
        const bool wspolna = kind == PITD || kind == PIT2K || kind == PITO;
        if (kind == PITO && FBezPITO) continue;
        if ((kind == PITD || kind == PIT2K) && FBezPITD) continue;
        if ((kind == ORDZU || kind == USPW1) && !pWszystkieWspolne) continue;
        if (kind == ORDZU && FBezORDZU) continue;
        if (!wspolna) {
            TFormulDataList* lista = ListaModelu(pSourceWrapper, kind, pZKogo);
            const int n = lista ? lista->GetCountWithoutCalcInvok() : 0;
            for (int i = 0; i < n; ++i) {
                TDataTransferForm_* cel = pTarget->GetAnnex(kind, KogoDanePIT(pNaKogo), i, true);
                if (!cel || !cel->Form()) continue;
                KopiujWezel(lista->GetItem(i), cel->Form(), doc);
                if (kind == SSER)
                    KopiujListy(pSourceWrapper->GetAnnex(SSER, KogoDanePIT(pZKogo), i, false), cel, pNaKogo,
                                {SSEA, SSERA}, doc);
            }
            continue;
        }
        TFormulDataList* lista = ListaModelu(pSourceWrapper, kind, kdUndef);
        const int n = lista ? lista->GetCountWithoutCalcInvok() : 0;
        for (int i = 0; i < n; ++i) {
            TFormNode* src = lista->GetItem(i);
            // The PIT/D and PIT/2K annexes she brought to the joint return are hers again.
            const bool pitd = kind == PITD || kind == PIT2K;
            const int zapis =
                kind == PITD && pSource ? IndeksZapisu(pSource->ZapisPolaczenia.OdciskiPITD, i, src) : i;
            const bool jej = pitd && mieszkanioweJej;
            if ((jej ? kdMal : Osoba(src)) != pZKogo) continue;
            const int idx = dolacz ? pTarget->AnnexCount(kind) : i;
            TDataTransferForm_* cel = pTarget->GetAnnex(kind, kogo_podatnika, idx, true);
            if (!cel || !cel->Form()) continue;
            if (pitd && Osoba(src) != Osoba(cel->Form()))
                KopiujPITDOsobami(src, cel->Form(), true, doc);
            else
                KopiujWezel(src, cel->Form(), doc);
            if (kind == PITD && pSource && zapis >= 0) PrzywrocCzesciPITD(pSource, zapis, cel->Form());
            if (kind == PITO) {
                const int z = RodzajZrodla(), na = FTargetZestaw->GetRodzajRozliczenia();
                const int para = z * 10 + na;
                const bool art27g = para == 13 || para == 14 || para == 21 || para == 23 || para == 24;
                const bool bezMalzonka = para == 41 || para == 42 || para == 31 || para == 32;
                RegulyPITO(static_cast<TFormularz*>(src), cel->Form(), bezMalzonka, art27g, para == 13);
            }
        }
    }
}

void TKonwerterZestawu::RegulyPITO(TFormularz* pSource, TFormularz* pTarget, bool pWyczyscMalzonka,
                                   bool pArt27g, bool pUlgaDzieci) {
    auto* src = dynamic_cast<TPITO*>(pSource);
    auto* dst = dynamic_cast<TPITO*>(pTarget);
    if (!src || !dst) return;
    if (pWyczyscMalzonka && dst->DaneIdentyfikacyjne)
        if (TFormNode* malz = dst->DaneIdentyfikacyjne->GetDaneIdentyfikacyjne(2)) malz->SetDeepEmpty(true);
    if (pUlgaDzieci) {
        auto* s = dynamic_cast<TPFEnum*>(Znajdz(src, "TPITO_pp1UlgaNaDzieci_pod"));
        auto* t = dynamic_cast<TPFEnum*>(Znajdz(dst, "TPITO_pp1UlgaNaDzieci_pod"));
        if (s && t && !s->GetEmpty()) t->SetValue(s->GetValue());
    }
    if (pArt27g && src->PITO_ppSposobObliczeniaUlgaArt27g && dst->PITO_ppSposobObliczeniaUlgaArt27g &&
        !src->PITO_ppSposobObliczeniaUlgaArt27g->GetEmpty())
        dst->PITO_ppSposobObliczeniaUlgaArt27g->SetValue(src->PITO_ppSposobObliczeniaUlgaArt27g->GetValue());
}

namespace konwerter_zestawu_cpp {

QVariant Wartosc(TFormNode* pNode);
void Ustaw(TFormNode* pCel, TFormNode* pZrodlo);
bool Rowne(TFormNode* a, TFormNode* b);

// The boxes of the refund account: holder, country of the bank's branch, IBAN, SWIFT and, last, the currency
// (which the comparison of two accounts leaves out).
std::vector<TPoleFormularza*> PolaRachunku(TPITSkala* f) {
    TPIT36PIT37_PelnyNumerRach* nr = f->PIT36PIT37_PelnyNumerRach;
    return {f->PIT36PIT37_PosiadaczRachunku, f->PIT36PIT37_KrajSiedzibyBankuOddz,
            nr ? nr->PIT36PIT37_NumerIBAN : nullptr, nr ? nr->PIT36PIT37_KodSWIFT : nullptr,
            f->PIT36PIT37_WalutaProwadzonRachun};
}

void KopiujKonto(TPITSkala* pZ, TPITSkala* pNa) {
    const std::vector<TPoleFormularza*> z = PolaRachunku(pZ), na = PolaRachunku(pNa);
    // A box that reads the same already is left as it is: an empty box set empty again would count as typed.
    for (size_t i = 0; i < z.size(); ++i)
        if (z[i] && na[i] && !Rowne(na[i], z[i])) Ustaw(na[i], z[i]);
}

// Two holders' names are one name as the program compares names: whatever the letter case and the spaces
// around (a return writes the name of a person it names in capitals).
bool TenSamPosiadacz(const QString& a, const QString& b) {
    return a.trimmed().toUpper() == b.trimmed().toUpper();
}

// The target's account is empty, or is the source's, box for box as text (the currency aside; the holder
// as a name). pPosiadaczZeZnaku: a source that names no holder leaves the name to its mark, which the target
// writes out.
bool KontoPusteLubTakieSamo(TPITSkala* pZ, TPITSkala* pNa, bool pPosiadaczZeZnaku = false) {
    const std::vector<TPoleFormularza*> z = PolaRachunku(pZ), na = PolaRachunku(pNa);
    bool puste = true, takieSamo = true;
    for (size_t i = 0; i + 1 < z.size(); ++i) {
        const QString a = Wartosc(na[i]).toString(), b = Wartosc(z[i]).toString();
        puste = puste && a.isEmpty();
        takieSamo =
            takieSamo && (i == 0 ? (pPosiadaczZeZnaku && b.isEmpty()) || TenSamPosiadacz(a, b) : a == b);
    }
    return puste || takieSamo;
}

TPFLogiczne* ZglaszaRachunek(TPITSkala* f, TKogoDane pPozycja) {
    TPIT36PIT37_OsobaZglaszajacaRachunek* r = f->PIT36PIT37_OsobaZglaszajacaRachunek;
    if (!r) return nullptr;
    return pPozycja == kdMal ? static_cast<TPFLogiczne*>(r->PIT36PIT37_MalzonekZglaszajRachunek)
                             : r->PIT36PIT37_PodatnikZglaszajRachunek;
}

bool Zglasza(TPITSkala* f, TKogoDane pPozycja) {
    TPFLogiczne* p = ZglaszaRachunek(f, pPozycja);
    return p && p->GetValue();
}

// The account of a joint return is the person's own when the person reports it, or when nobody does yet
// (an unfinished entry each own return keeps), unless a join recorded whose own return brought it.
bool KontoOsoby(TPITSkala* pWspolny, TKogoDane pKogo) {
    if (Zglasza(pWspolny, kdPod) || Zglasza(pWspolny, kdMal)) return Zglasza(pWspolny, pKogo);
    const TZapisPolaczenia& z = pWspolny->ZapisPolaczenia;
    return (!z.KontoJego && !z.KontoJej) || (pKogo == kdMal ? z.KontoJej : z.KontoJego);
}

bool KontoPuste(TPITSkala* f) {
    for (TPoleFormularza* p : PolaRachunku(f))
        if (NiePuste(p)) return false;
    return true;
}

} // namespace konwerter_zestawu_cpp

void TKonwerterZestawu::KopiujRachunekBankowy(TPITSkala* pSource, TPITSkala* pTarget) {
    const int z = RodzajZrodla(), na = FTargetZestaw->GetRodzajRozliczenia();
    const bool laczenie = z == 4 && na == 3;
    // A PIT-37 takes the refund account of the person who reports it; a join of a PIT-36 holds one account
    // too, which her own return brings the same way.
    if (pTarget->CzyPIT37() || laczenie) {
        bool kopiuj = pTarget->CzyPIT37();
        if (z == 3 && na == 4) {
            kopiuj = KontoOsoby(pSource, Osoba(pTarget));
        } else if (laczenie && Osoba(pSource) == kdMal) {
            // Her empty account takes nothing of his.
            kopiuj = !KontoPuste(pSource);
            if (kopiuj && Zglasza(pTarget, kdPod)) {
                if (!Zglasza(pSource, kdPod)) {
                    kopiuj = false;
                } else if (!KontoPusteLubTakieSamo(pSource, pTarget)) {
                    // One joint return holds one account: hers, another than his, is not reported.
                    if (TPFLogiczne* jej = ZglaszaRachunek(pTarget, kdMal)) jej->SetValue(false);
                    kopiuj = false;
                }
            }
        }
        if (kopiuj) KopiujKonto(pSource, pTarget);
    }
    // Joining two own returns: the attorney stays only when both returns name the same one.
    if (!laczenie) return;
    TFormNode* a = nullptr;
    TFormNode* b = nullptr;
    if (TPITSkala* pod = ZwrotZrodla(kdPod, nullptr)) a = Znajdz(pod, "TPITSkala_ImieINazwiskoPelnomocnika");
    if (TPITSkala* mal = ZwrotZrodla(kdMal, nullptr)) b = Znajdz(mal, "TPITSkala_ImieINazwiskoPelnomocnika");
    TFormNode* t = Znajdz(pTarget, "TPITSkala_ImieINazwiskoPelnomocnika");
    if (!t) return;
    // The names as the persons typed them (a node's own text also names the node).
    if (a && b && Wartosc(a).toString() == Wartosc(b).toString())
        Ustaw(t, Znajdz(pSource, "TPITSkala_ImieINazwiskoPelnomocnika"));
    else
        t->SetDeepEmpty(true);
}

namespace konwerter_zestawu_cpp {

// The card and account flags of the return's two persons: {the own person's box, the other person's box}.
std::vector<std::pair<TPFLogiczne*, TPFLogiczne*>> FlagiOsob(TPITSkala* f) {
    std::vector<std::pair<TPFLogiczne*, TPFLogiczne*>> flagi;
    if (auto* k = f->PIT36PIT37_PosiadaWaznKDR)
        flagi.push_back({k->PIT36PIT37_PodatnikPosiadaWaznKDR, k->PIT36PIT37_MalzonekPosiadaWaznKDR});
    if (auto* r = f->PIT36PIT37_OsobaZglaszajacaRachunek)
        flagi.push_back({r->PIT36PIT37_PodatnikZglaszajRachunek, r->PIT36PIT37_MalzonekZglaszajRachunek});
    if (auto* p = f->PIT36PIT37_PosiadaczRachunku; p && p->PIT36PIT37_ppPosiadaczRachunkuPrzepisz)
        flagi.push_back(
            {p->PIT36PIT37_ppPosiadaczRachunkuPrzepisz->PIT36PIT37_ppPosiadaczRachunkuPodatnikPrzepisz,
             p->PIT36PIT37_ppPosiadaczRachunkuPrzepisz->PIT36PIT37_ppPosiadaczRachunkuMalzonekPrzepisz});
    return flagi;
}

// The flags of one person of a return onto the flags of a person of another (false: the own person).
void PrzeniesFlagi(TPITSkala* pZ, bool pZInnej, TPITSkala* pNa, bool pNaInna) {
    auto z = FlagiOsob(pZ), na = FlagiOsob(pNa);
    for (size_t i = 0; i < std::min(z.size(), na.size()); ++i) {
        TPFLogiczne* src = pZInnej ? z[i].second : z[i].first;
        TPFLogiczne* dst = pNaInna ? na[i].second : na[i].first;
        if (!src || !dst) continue;
        if (dynamic_cast<TEnumItem*>(dst)) {
            if (src->GetValue()) dst->SetValue(true);
        } else {
            dst->SetValue(src->GetValue());
        }
    }
}

// The holder mark of a return: whose name the holder box copies, the own person's or the other's.
TPFLogiczne* ZnakPosiadacza(TPITSkala* f, bool pInnej) {
    auto* p = f->PIT36PIT37_PosiadaczRachunku;
    auto* e = p ? p->PIT36PIT37_ppPosiadaczRachunkuPrzepisz : nullptr;
    if (!e) return nullptr;
    return pInnej ? static_cast<TPFLogiczne*>(e->PIT36PIT37_ppPosiadaczRachunkuMalzonekPrzepisz)
                  : e->PIT36PIT37_ppPosiadaczRachunkuPodatnikPrzepisz;
}

// Each own return's holder mark as its person typed it: true the spouse holds the account. The joint return
// holds one mark, the taxpayer's side of it, so the join keeps both for a split back.
std::optional<bool>& ZnakZapisu(TPITSkala* pWspolny, TKogoDane pKogo) {
    return pKogo == kdMal ? pWspolny->ZapisPolaczenia.ZnakJej : pWspolny->ZapisPolaczenia.ZnakJego;
}

void ZapiszZnakPosiadacza(TPITSkala* pZwrot, TKogoDane pKogo, TPITSkala* pWspolny) {
    for (const bool malzonek : {true, false})
        if (TPFLogiczne* znak = ZnakPosiadacza(pZwrot, malzonek); znak && znak->GetValue()) {
            ZnakZapisu(pWspolny, pKogo) = malzonek;
            return;
        }
}

// A person's mark comes back with the person's account, or on its own when the person brought no account.
bool ZnakPosiadaczaWraca(TPITSkala* pWspolny, TKogoDane pKogo) {
    const TZapisPolaczenia& z = pWspolny->ZapisPolaczenia;
    return !(pKogo == kdMal ? z.KontoJej : z.KontoJego) || KontoOsoby(pWspolny, pKogo);
}

// The joint return's two holder marks: {the taxpayer's name, the spouse's}.
std::pair<bool, bool> ZnakiWspolnego(TPITSkala* pWspolny) {
    auto znak = [&](bool pMalzonka) {
        TPFLogiczne* p = ZnakPosiadacza(pWspolny, pMalzonka);
        return p && p->GetValue();
    };
    return {znak(false), znak(true)};
}

// A holder of the account named on the joint return after the join (or on a joint return no join made) is
// the joint return's own: the own return that gets the account names the holder the joint return names, seen
// from its person, and the other names none.
void ZnakiZeZwrotuWspolnego(TPITSkala* pWspolny, TKogoDane pKogo, TPITSkala* pZwrot) {
    const bool konto = KontoOsoby(pWspolny, pKogo);
    for (const bool innej : {false, true}) {
        TPFLogiczne* z = ZnakPosiadacza(pWspolny, innej ? pKogo != kdMal : pKogo == kdMal);
        if (TPFLogiczne* p = ZnakPosiadacza(pZwrot, innej)) p->SetValue(konto && z && z->GetValue());
    }
}

// The split back gives each own return its holder mark as brought, while the joint return names the holder
// the join named. His mark that his spouse holds the account stands on the joint return where hers that she
// holds it would, so it is not hers.
void OddajZnakPosiadacza(TPITSkala* pWspolny, TKogoDane pKogo, TPITSkala* pZwrot) {
    // Marks typed on the joint return after the join are the joint return's own, with an account or without:
    // the join's record of them ended with the edit. (An older record does not say how the join left them:
    // without an account each person's mark is the person's own.)
    const std::optional<std::pair<bool, bool>>& poPolaczeniu = pWspolny->ZapisPolaczenia.ZnakiWspolnego;
    if (poPolaczeniu != ZnakiWspolnego(pWspolny)) {
        if (!KontoPuste(pWspolny)) {
            ZnakiZeZwrotuWspolnego(pWspolny, pKogo, pZwrot);
            return;
        }
        if (poPolaczeniu) return;
    }
    if (pKogo == kdMal && pWspolny->ZapisPolaczenia.ZnakJego == true)
        if (TPFLogiczne* jej = ZnakPosiadacza(pZwrot, false)) jej->SetValue(false);
    const std::optional<bool> znak = ZnakZapisu(pWspolny, pKogo);
    if (!znak || !ZnakPosiadaczaWraca(pWspolny, pKogo)) return;
    if (TPFLogiczne* p = ZnakPosiadacza(pZwrot, *znak)) p->SetValue(true);
}

} // namespace konwerter_zestawu_cpp

namespace konwerter_zestawu_cpp {
QVariant Wartosc(TFormNode* pNode);
void Ustaw(TFormNode* pCel, TFormNode* pZrodlo);
bool Rowne(TFormNode* a, TFormNode* b);
} // namespace konwerter_zestawu_cpp

// Who attaches the PIT/D, seen from the spouse: the taxpayer of the joint return is the other person of hers.
void TKonwerterZestawu::ZamienDolaczeniePITD(TPITSkala* pSource, TPITSkala* pTarget) {
    TPIT36PIT37_ZalacznikPITDDolacza* z = pSource->PIT36PIT37_ZalacznikPITDDolacza;
    TPIT36PIT37_ZalacznikPITDDolacza* d = pTarget->PIT36PIT37_ZalacznikPITDDolacza;
    if (!z || !d || !z->Podatnik || !z->Malzonek || !d->Podatnik || !d->Malzonek) return;
    if (z->Podatnik->GetValue())
        d->Malzonek->SetValue(true);
    else if (z->Malzonek->GetValue())
        d->Podatnik->SetValue(true);
}

// With the identification buffer on, the own return's tax office is the one of its person's record.
void TKonwerterZestawu::UrzadZBufora(TKogoDane pKogo, TPITSkala* pTarget) {
    if (!FSourceZestaw->GetBuforDanychIdentyfikacyjnychAktywny() || !pTarget->UrzadSkarbowy) return;
    auto* osoby = dynamic_cast<Ex2022::uPodatnicy::TPodatnicy*>(FSourceZestaw->Zestaw()->Podatnicy);
    Ex2022::uPodatnicy::TCalcPodatnik* osoba = osoby ? osoby->Podatnik(pKogo) : nullptr;
    if (auto* urzad = osoba ? dynamic_cast<TPoleFormularza*>(osoba->UrzadSkarbowyOsoby()) : nullptr)
        Ustaw(pTarget->UrzadSkarbowy, urzad);
}

namespace konwerter_zestawu_cpp {

TPoleFormularza* SposobSumyZaliczek(TPITSkala* pZwrot);
void UstawPole(TPoleFormularza* pCel, TPoleFormularza* pZrodlo);

// The additional child refund of an own return: the person's part, and the social insurance of both
// persons with the own person's first.
void KopiujZwrotUlgiNaDzieci(TPITSkala* pSrc, TKogoDane pKogo, TPITSkala* pDst, pugi::xml_document& pDoc) {
    TSkalaDodatkowyZwrotZTytuluUlgiNaDzieci* z = pSrc->DodatkowyZwrotZTytuluUlgiNaDzieci;
    TSkalaDodatkowyZwrotZTytuluUlgiNaDzieci* d = pDst->DodatkowyZwrotZTytuluUlgiNaDzieci;
    auto* zp = z ? z->PITSkala_DodatkowyZwrotZTytuluUlgiNaDzieciMalzonkow : nullptr;
    auto* dp = d ? d->PITSkala_DodatkowyZwrotZTytuluUlgiNaDzieciMalzonkow : nullptr;
    if (!zp || !dp) return;
    TKonwerterZestawu::KopiujWezel(zp->Osoby(pKogo), dp->Pozycja(kdPod), pDoc);
    // The joint return's one choice of how the difference is calculated, the taxpayer's, is hers too: her
    // own return keeps the difference she typed only with it.
    if (pKogo == kdMal) {
        auto wybor = [](TPITSkala_DodatkowyZwrotZTytuluUlgiNaDzieciOsoby* o) -> TFormNode* {
            return o && o->PIT36PIT37_RoznicaKwPrzyslOdliczAKwOdliczWZeznPod
                       ? o->PIT36PIT37_RoznicaKwPrzyslOdliczAKwOdliczWZeznPod
                             ->PIT36PIT37_ppObliczKwDodatkZwrotUlgaNaDzieci
                       : nullptr;
        };
        TKonwerterZestawu::KopiujWezel(wybor(zp->Pozycja(kdPod)), wybor(dp->Pozycja(kdPod)), pDoc);
    }
    const std::pair<TKogoDane, TKogoDane> skladki[] = {{pKogo, kdPod},
                                                       {TKonwerterZestawu::InnaOsoba(pKogo), kdMal}};
    for (auto [zKogo, naPozycje] : skladki) {
        auto* zo = zp->Osoby(zKogo);
        auto* dpoz = dp->Pozycja(naPozycje);
        if (zo && dpoz)
            TKonwerterZestawu::KopiujWezel(zo->PIT36PIT37_SkladNaUbezpSpoleczIZdrow,
                                           dpoz->PIT36PIT37_SkladNaUbezpSpoleczIZdrow, pDoc);
    }
}

// The taxpayer's typed boxes of the joint tax computation, each with its value and lock; the rest the
// own return computes.
void KopiujPodatekPodatnika(TPITSkala* pSrc, TPITSkala* pDst, bool pPIT36) {
    using TPole = TPoleFormularza* (*)(TPITSkala*);
    static const TPole cWspolne[] = {
        [](TPITSkala* f) -> TPoleFormularza* {
            return f->ObliczeniePodatku
                       ? f->ObliczeniePodatku->PIT36_PodstawObliczPodatkPrzedDochZZagrDotStopProc
                       : nullptr;
        },
        [](TPITSkala* f) -> TPoleFormularza* {
            return f->ObliczeniePodatku ? f->ObliczeniePodatku->PIT36PIT37_PodstawaObliczeniaPodatku
                                        : nullptr;
        },
        [](TPITSkala* f) -> TPoleFormularza* {
            return f->ObliczeniePodatku ? f->ObliczeniePodatku->PIT36PIT37_ObliczonyPodatek : nullptr;
        },
    };
    auto doliczenia = [](TPITSkala* f) -> TPoleFormularza* {
        return f->ObliczeniePodatku ? f->ObliczeniePodatku->PIT36PIT37_DoliczeniaDoPodatku : nullptr;
    };
    auto podatek = [](TPITSkala* f) -> TPoleFormularza* {
        return f->ObliczeniePodatku ? f->ObliczeniePodatku->PIT36_Podatek : nullptr;
    };
    auto poOdliczeniach = [](TPITSkala* f) -> TPoleFormularza* {
        return f->OdliczeniaOdPodatku ? f->OdliczeniaOdPodatku->PIT36PIT37_PodatekPoOdliczeniach : nullptr;
    };
    auto mieszk = [](TPITSkala* f) {
        return f->OdliczeniaOdPodatku
                   ? f->OdliczeniaOdPodatku->PIT36PIT37_UlgiMieszkDoOdliczOdPodatkuWRokuPodat
                   : nullptr;
    };
    auto zob = [](TPITSkala* f) { return f->ObliczenieZobowiazaniaPodatkowego; };
    auto zwrot = [](TPITSkala* f) { return f->DodatkowyZwrotZTytuluUlgiNaDzieci; };
    auto kw = [](TPITSkala* f) { return f->KwDoZaplaty; };
    std::vector<std::function<TPoleFormularza*(TPITSkala*)>> lista(std::begin(cWspolne), std::end(cWspolne));
    if (pPIT36) lista.push_back(doliczenia);
    lista.push_back(podatek);
    if (!pPIT36) lista.push_back(poOdliczeniach);
    lista.push_back([=](TPITSkala* f) -> TPoleFormularza* {
        auto* m = mieszk(f);
        return m ? m->PIT36PIT37_OdliczeniaMieszkanioweOdPodatku : nullptr;
    });
    lista.push_back([=](TPITSkala* f) -> TPoleFormularza* { return mieszk(f); });
    lista.push_back([=](TPITSkala* f) -> TPoleFormularza* {
        auto* m = mieszk(f);
        return m ? m->PIT36PIT37_UlgiMieszkDoOdliczeniaOdPodatkuWLatachNastepnych : nullptr;
    });
    lista.push_back([=](TPITSkala* f) -> TPoleFormularza* {
        return zob(f) ? zob(f)->PIT36PIT37_PodatekNalezny : nullptr;
    });
    lista.push_back([=](TPITSkala* f) -> TPoleFormularza* {
        return zob(f) ? zob(f)->PIT36_SumaNaleznychZaliczek : nullptr;
    });
    if (pPIT36) {
        lista.push_back([=](TPITSkala* f) -> TPoleFormularza* {
            return zob(f) ? zob(f)->PIT36_RoznicaPomPodatkiemASumaZalNal : nullptr;
        });
        lista.push_back([=](TPITSkala* f) -> TPoleFormularza* {
            return zob(f) ? zob(f)->PIT36_RoznicaPomSumaZalNalAPodatkiem : nullptr;
        });
    }
    lista.push_back([=](TPITSkala* f) -> TPoleFormularza* {
        return zwrot(f) ? zwrot(f)->PIT36PIT37_PrzyslugKwRoznicy : nullptr;
    });
    lista.push_back([=](TPITSkala* f) -> TPoleFormularza* {
        auto* z = zwrot(f);
        return z && z->PIT36PIT37_PrzyslugKwRoznicy
                   ? z->PIT36PIT37_PrzyslugKwRoznicy->PIT36PIT37_ppPrzyslugKwRoznicy
                   : nullptr;
    });
    if (pPIT36) {
        lista.push_back([=](TPITSkala* f) -> TPoleFormularza* {
            return kw(f) ? kw(f)->PIT36_SumaWplaconychZaliczek : nullptr;
        });
        lista.push_back([=](TPITSkala* f) -> TPoleFormularza* {
            return kw(f) ? kw(f)->PIT36PIT37_KwotaDoZaplaty : nullptr;
        });
        lista.push_back([=](TPITSkala* f) -> TPoleFormularza* {
            return kw(f) ? kw(f)->PIT36_KwDoZaplatyPomnOPrzyslugKwRoznicy : nullptr;
        });
        lista.push_back(
            [=](TPITSkala* f) -> TPoleFormularza* { return kw(f) ? kw(f)->PIT36PIT37_Nadplata : nullptr; });
        lista.push_back([=](TPITSkala* f) -> TPoleFormularza* {
            return kw(f) ? kw(f)->PIT36PIT37_LacznaKwZwrotu : nullptr;
        });
    }
    lista.push_back(
        [](TPITSkala* f) -> TPoleFormularza* { return f->PIT36PIT37_DochPrzychWykazNaPodstArt45Ust3c; });
    // A computed box the user locked is his value too.
    auto wpisane = [](TPoleFormularza* z) { return z && (!z->GetIsResultField() || z->GetCalcLockByUser()); };
    for (const auto& pole : lista) {
        TPoleFormularza* z = pole(pSrc);
        TPoleFormularza* d = pole(pDst);
        if (!d || !wpisane(z)) continue;
        Ustaw(d, z);
        d->SetCalcLockByUser(z->GetCalcLockByUser());
    }
    if (!pPIT36 && wpisane(doliczenia(pSrc)) && doliczenia(pDst)) {
        TKonwerterZestawu::KopiujDoliczeniaDoPodatku(doliczenia(pSrc), doliczenia(pDst));
        doliczenia(pDst)->SetCalcLockByUser(doliczenia(pSrc)->GetCalcLockByUser());
    }
}

} // namespace konwerter_zestawu_cpp

void TKonwerterZestawu::KopiujZwrotOsoby(TPITSkala* pSource, TKogoDane pKogo, bool pJakoPIT36,
                                         bool pPartneraPIT36) {
    TDataTransferForm_* cel =
        Obiekt(FTargetZestaw->GetPITSkala(KogoDanePIT(pKogo), true, pJakoPIT36 ? rp_PIT36 : rp_PIT37).Get());
    auto* dst = cel ? dynamic_cast<TPITSkala*>(cel->Form()) : nullptr;
    if (!dst) return;
    pugi::xml_document doc;
    KopiujCzesciZwrotu(pSource, pKogo, dst, pKogo, true, doc, true);
    RozdzielJednoPole(pSource, pKogo, dst, cel);
    KopiujZwrotUlgiNaDzieci(pSource, pKogo, dst, doc);
    if (pJakoPIT36) {
        TPoleFormularza* sposob = SposobSumyZaliczek(pSource);
        if (NiePuste(sposob)) UstawPole(SposobSumyZaliczek(dst), sposob);
    }
    if (pKogo == kdPod) KopiujPodatekPodatnika(pSource, dst, pJakoPIT36);
    // The person's card and account flags become the own return's; the spouse's are the joint return's
    // flags of the other person.
    PrzeniesFlagi(pSource, pKogo == kdMal, dst, false);
    const bool podzial = RodzajZrodla() == 3 && FTargetZestaw->GetRodzajRozliczenia() == 4;
    if (podzial) OddajZnakPosiadacza(pSource, pKogo, dst);
    // An own PIT-36 of a split takes the account that is its person's; one of a return to one taxpayer
    // takes it whoever reports it, as a PIT-37 does.
    if (pJakoPIT36 && (!podzial || KontoOsoby(pSource, pKogo))) KopiujKonto(pSource, dst);
    KopiujRachunekBankowy(pSource, dst);
    TDataTransferForm_* zrodlo = Wrapper(FSourceZestaw, pSource);
    FBezPITO = true;
    FBezORDZU = true;
    KopiujZalacznikiZwrotu(zrodlo, pSource, pKogo, cel, pKogo, pKogo == kdPod);
    FBezPITO = false;
    FBezORDZU = false;
    RozdzielORDZU(zrodlo, pKogo, cel);
    // The spouse's own PIT-37 takes the payment orders along; her own PIT-36 of a split gets none.
    if (pKogo == kdMal && !pJakoPIT36) KopiujListy(zrodlo, cel, kdMal, {USPW1}, doc);
    RozdzielPITO(zrodlo, pKogo, cel, pJakoPIT36, pPartneraPIT36);
    OddajWarunekDochodu(pSource, pKogo, cel);
    if (pJakoPIT36 && pKogo == kdMal) ZamienDolaczeniePITD(pSource, dst);
    UrzadZBufora(pKogo, dst);
    Krok("KopiujZwrotOsoby");
}

void TKonwerterZestawu::KopiujPojedynczyZwrot(int pZ, int pNa) {
    TDataTransferForm_* w = nullptr;
    TPITSkala* src = ZwrotZrodla(kdPod, &w);
    if (!src || (src->CzyPIT36() && src->GetSTypeFormul())) return;
    TDataTransferForm_* cel =
        Obiekt(FTargetZestaw->GetPITSkala(kogo_podatnika, true, src->CzyPIT36() ? rp_PIT36 : rp_PIT37).Get());
    auto* dst = cel ? dynamic_cast<TPITSkala*>(cel->Form()) : nullptr;
    if (!dst) return;
    pugi::xml_document doc;
    KopiujCzesciZwrotu(src, kdPod, dst, kdPod, true, doc);
    const bool pokwitowanie = pNa == 4 || pZ == 4;
    if (pokwitowanie) cel->Form()->SetUPOData(w->Form()->UPOData());
    KopiujZalacznikiZwrotu(w, src, kdPod, cel, kdPod, true);
    // The receipt stays with a return that keeps its person's own filing; a new joint or single one has none.
    if (pokwitowanie) KopiujListy(w, cel, kdPod, {UPO}, doc);
    if (pNa == 3) {
        if (auto* pole = dynamic_cast<TFormNode*>(Znajdz(dst, "TPIT36PIT37_ppPrzyslugKwRoznicy")))
            pole->SetEmpty(true);
        ZapiszWarunekDochodu(w, kdPod, dst);
    }
    KopiujRachunekBankowy(src, dst);
    Krok("KopiujPojedynczyZwrot");
}

void TKonwerterZestawu::RegulaWlasnegoZwrotu() {
    TPITSkala* src = ZwrotZrodla(kdPod, nullptr);
    if (!src) return;
    // A joint return whose taxpayer had a PIT-37 gives a PIT-37 even when the joint one is a PIT-36, unless
    // his data needs the PIT-36.
    const bool pit36 = src->CzyPIT36() && (src->PopFormPod != pfPIT37 || MaDanePIT36Osoby(src, kdPod));
    KopiujZwrotOsoby(src, kdPod, pit36, pit36);
}

void TKonwerterZestawu::RozdzielPITSkala() {
    TIntfPtr<IDataTransferPITSkala> w = FSourceZestaw->GetPITSkala(kogo_podatnika, false, rp_PIT37);
    if (!w) w = FSourceZestaw->GetPITSkala(kogo_podatnika, false, rp_PIT36);
    TDataTransferForm_* obj = Obiekt(w.Get());
    auto* src = obj ? dynamic_cast<TPITSkala*>(obj->Form()) : nullptr;
    if (!src) return;
    const bool pit36 = src->CzyPIT36();
    const bool bezZapisu = src->PopFormPod == pfUndef && src->PopFormMal == pfUndef;
    // The check of his data tries scratch sets: asked only when the record leaves it open.
    const bool pod36 = pit36 && (src->PopFormPod == pfPIT36 || bezZapisu || MaDanePIT36Osoby(src, kdPod));
    const bool pod37 =
        !pod36 && (src->PopFormPod == pfPIT37 || MaDaneOsoby(src, kdPod) || (!pit36 && bezZapisu));
    const bool mal36 = pit36 && (src->PopFormMal == pfPIT36 || MaDanePIT36Osoby(src, kdMal));
    if (pod36 || pod37) KopiujZwrotOsoby(src, kdPod, pod36, mal36);
    // Without a return of the taxpayer his claims are read as on hers.
    KopiujZwrotOsoby(src, kdMal, mal36, pod36 || pod37 ? pod36 : mal36);
}

namespace konwerter_zestawu_cpp {

QVariant Wartosc(TFormNode* pNode);
void Ustaw(TFormNode* pCel, TFormNode* pZrodlo);

// A direct transfer of one box's value, when both boxes exist.
void UstawPole(TPoleFormularza* pCel, TPoleFormularza* pZrodlo) {
    if (pCel && pZrodlo) Ustaw(pCel, pZrodlo);
}

// A person's box of a per-person section of the return, by position.
template <class TCzesc, class TSekcja, class TPole>
TPoleFormularza* PoleCzesci(TSekcja* pSekcja, TKogoDane pPozycja, TPole* TCzesc::*pPole) {
    auto* czesc = pSekcja ? dynamic_cast<TCzesc*>(CzescPozycji(pSekcja, pPozycja)) : nullptr;
    return czesc ? czesc->*pPole : nullptr;
}

TPoleFormularza* SumaZaliczekOsoby(TPITSkala* pZwrot, TKogoDane pPozycja) {
    return PoleCzesci(pZwrot->DodatkoweInformacje, pPozycja,
                      &TDodatkoweInformacjePodatnika::PIT36_ppSumaWplaconychZaliczek);
}

TPoleFormularza* RazemZaliczkiOsoby(TPITSkala* pZwrot, TKogoDane pPozycja) {
    return PoleCzesci(pZwrot->RazemDochodyMalzonkow, pPozycja,
                      &TPIT36PIT37_RazemDochody::PIT36PIT37_RazemZal);
}

TPoleFormularza* SposobSumyZaliczek(TPITSkala* pZwrot) {
    TPIT36PIT37_KwDoZaplaty* kw = pZwrot->KwDoZaplaty;
    if (!kw) return nullptr;
    if (kw->PIT36_SumaWplaconychZaliczek &&
        kw->PIT36_SumaWplaconychZaliczek->PIT36_SumaWplaconychZaliczek_DodatkDzialan)
        return kw->PIT36_SumaWplaconychZaliczek->PIT36_SumaWplaconychZaliczek_DodatkDzialan;
    return kw->PIT36_SumaWplaconychZaliczek_DodatkDzialan;
}

// Advance payments of a join of returns of different kinds: the PIT-36 side's option, and the person of the
// PIT-37 side gets the total of its advances as its paid advances.
void WymienZaliczki(TPITSkala* pPod, TPITSkala* pMal, TPITSkala* pCel) {
    if (!pPod || !pMal || pPod->CzyPIT36() == pMal->CzyPIT36()) return;
    if (pMal->CzyPIT36()) {
        UstawPole(SposobSumyZaliczek(pCel), SposobSumyZaliczek(pMal));
        UstawPole(SumaZaliczekOsoby(pCel, kdPod), RazemZaliczkiOsoby(pPod, kdPod));
    } else {
        UstawPole(SumaZaliczekOsoby(pCel, kdMal), RazemZaliczkiOsoby(pMal, kdPod));
    }
}

// The spouse's record's mark that she lives at the taxpayer's address.
TPFLogiczne* ZnacznikAdresuMalzonka(TDataTransferSet* pSet) {
    auto* osoby = dynamic_cast<Ex2022::uPodatnicy::TPodatnicy*>(pSet->Zestaw()->Podatnicy);
    return osoby ? dynamic_cast<TPFLogiczne*>(
                       Znajdz(osoby->Podatnik(kdMal), "TAdrZamieszMalzonkTakiSamJakPodatn"))
                 : nullptr;
}

bool AdresJakPodatnika(TDataTransferSet* pSet) {
    TPFLogiczne* pole = ZnacznikAdresuMalzonka(pSet);
    return pole && pole->GetValue();
}

// The two own returns give their persons one address, part for part.
bool TenSamAdres(TPITSkala* pPod, TPITSkala* pMal) {
    using Ex2022::UPITClasses::TAdresZKrajem;
    auto* a = pPod ? dynamic_cast<TAdresZKrajem*>(pPod->AdresZamieszkaniaBloku(kdPod)) : nullptr;
    auto* b = pMal ? dynamic_cast<TAdresZKrajem*>(pMal->AdresZamieszkaniaBloku(kdPod)) : nullptr;
    if (!a || !b) return false;
    const QList<TPoleFormularza*> x = a->DziesiecCzesci(), y = b->DziesiecCzesci();
    bool wpisany = false;
    for (qsizetype i = 0; i < x.size() && i < y.size(); ++i) {
        if (!Rowne(x[i], y[i])) return false;
        wpisany = wpisany || NiePuste(x[i]);
    }
    return wpisany && x.size() == y.size();
}

// A joint PIT-37 reads the couple's mortgage interest, income after deductions and housing deductions from
// one box, the taxpayer's: what she typed (or locked) on her own return is added there to what he typed, and
// her part of the joint model keeps none of it.
void MieszkanioweDoJednegoPola(TPITSkala* pPod, TPITSkala* pMal, TPITSkala* pCel) {
    if (pCel->CzyPIT37()) DoJednegoPolaZ(pCel, pPod, kdPod, pMal, kdPod);
}

} // namespace konwerter_zestawu_cpp

void TKonwerterZestawu::PolaczPITSkala() {
    TDataTransferForm_* wPod = nullptr;
    TDataTransferForm_* wMal = nullptr;
    TPITSkala* pod = ZwrotZrodla(kdPod, &wPod);
    TPITSkala* mal = ZwrotZrodla(kdMal, &wMal);
    if (!pod && !mal) return;
    const bool pit36 = (pod && pod->CzyPIT36()) || (mal && mal->CzyPIT36());
    TDataTransferForm_* cel =
        Obiekt(FTargetZestaw->GetPITSkala(kogo_podatnika, true, pit36 ? rp_PIT36 : rp_PIT37).Get());
    auto* dst = cel ? dynamic_cast<TPITSkala*>(cel->Form()) : nullptr;
    if (!dst) return;
    pugi::xml_document doc;
    FBezPITO = true;
    if (pod) {
        KopiujCzesciZwrotu(pod, kdPod, dst, kdPod, true, doc);
        ZapiszZnakPosiadacza(pod, kdPod, dst);
        KopiujRachunekBankowy(pod, dst);
        KopiujZalacznikiZwrotu(wPod, pod, kdPod, cel, kdPod, true);
        dst->PopFormPod = pod->CzyPIT36() ? pfPIT36 : pfPIT37;
    }
    if (mal) {
        // The spouse's address travels only when she does not live at the taxpayer's. A saved settlement
        // of spouses apart keeps no mark of it: her own return at his address says so.
        const bool tenSam = AdresJakPodatnika(FTargetZestaw) || TenSamAdres(pod, mal);
        FAdresMalzonkaJakPodatnika = tenSam && !AdresJakPodatnika(FTargetZestaw);
        // Marked before the target first calculates, which would write her address into the joint return.
        if (FAdresMalzonkaJakPodatnika)
            if (TPFLogiczne* znacznik = ZnacznikAdresuMalzonka(FTargetZestaw)) znacznik->SetValue(true);
        TFormNode* adres = tenSam ? dst->AdresZamieszkaniaBloku(kdMal) : nullptr;
        pugi::xml_document przed;
        if (adres) {
            pugi::xml_node root = przed;
            adres->SaveToNodeConvert(root, false);
        }
        KopiujCzesciZwrotu(mal, kdMal, dst, kdMal, !pod, doc);
        if (adres) adres->LoadFromNode(przed.document_element(), 0);
        MieszkanioweDoJednegoPola(pod, mal, dst);
        WymienZaliczki(pod, mal, dst);
        FBezPITD = true;
        KopiujZalacznikiZwrotu(wMal, mal, kdMal, cel, kdMal, !pod);
        FBezPITD = false;
        PolaczPITDMalzonka(wMal, cel);
        PrzeniesFlagi(mal, false, dst, true);
        ZapiszZnakPosiadacza(mal, kdMal, dst);
        KopiujRachunekBankowy(mal, dst);
        // The spouse's payment orders go along when the taxpayer's return brought none.
        if (pod) {
            TFormulDataList* uspw = ListaModelu(wPod, USPW1, kdUndef);
            if (!uspw || uspw->GetCountWithoutCalcInvok() == 0) KopiujListy(wMal, cel, kdMal, {USPW1}, doc);
        }
        dst->PopFormMal = mal->CzyPIT36() ? pfPIT36 : pfPIT37;
    }
    FBezPITO = false;
    // Whose own return brought the account the joint return holds, for a split that gives it back.
    if (!KontoPuste(dst)) {
        dst->ZapisPolaczenia.KontoJego = pod && !KontoPuste(pod) && KontoPusteLubTakieSamo(pod, dst, true);
        dst->ZapisPolaczenia.KontoJej = mal && !KontoPuste(mal) && KontoPusteLubTakieSamo(mal, dst, true);
    }
    dst->ZapisPolaczenia.ZnakiWspolnego = ZnakiWspolnego(dst);
    if (mal) {
        PolaczKwotyWspolne(pod, mal, dst);
        PolaczORDZU(wMal, cel, pod != nullptr);
    }
    // After the shared amounts: reading the joint return's boxes calculates it, and a locked amount then
    // reads as a result field again, which the merge of the amounts leaves out.
    if (mal && pod) PolaczTekstyMalzonka(mal, dst, doc);
    PolaczPITO(wPod, wMal, cel);
    if (pod) ZapiszWarunekDochodu(wPod, kdPod, dst);
    if (mal) ZapiszWarunekDochodu(wMal, kdMal, dst);
    if (TFormNode* roznica = Znajdz(dst, "TPIT36PIT37_ppPrzyslugKwRoznicy")) roznica->SetEmpty(true);
    ZdejmijCzesciPITD(cel);
    for (TRyco_2022 kind : {PITD, PIT2K})
        if (TFormulDataList* lista = ListaModelu(cel, kind, kdUndef))
            for (int i = 0; i < lista->GetCountWithoutCalcInvok() && i < TZapisPolaczenia::cMaksAneksow; ++i)
                (kind == PITD ? dst->ZapisPolaczenia.OdciskiPITD : dst->ZapisPolaczenia.OdciskiPIT2K)[i] =
                    OdciskZalacznika(lista->GetItem(i));
    Krok("PolaczPITSkala");
}

// ---------------------------------------------------------------- PIT/O of a join

namespace konwerter_zestawu_cpp {

TPITO* PITOCelu(TDataTransferForm_* pCel, int pIndeks, bool pUtworz) {
    TDataTransferForm_* w = pCel->GetAnnex(PITO, kogo_podatnika, pIndeks, pUtworz);
    return w ? dynamic_cast<TPITO*>(w->Form()) : nullptr;
}

QVariant Wartosc(TFormNode* pNode) {
    auto* pole = dynamic_cast<TPoleFormularza*>(pNode);
    return NiePuste(pole) ? pole->GetAsVariant() : QVariant();
}

void Ustaw(TFormNode* pCel, TFormNode* pZrodlo) {
    auto* cel = dynamic_cast<TPoleFormularza*>(pCel);
    if (!cel) return;
    const QVariant v = Wartosc(pZrodlo);
    if (v.isValid())
        cel->SetAsVariant(v);
    else
        cel->SetEmpty(true);
}

bool Rowne(TFormNode* a, TFormNode* b) {
    const QVariant va = Wartosc(a), vb = Wartosc(b);
    return va.isValid() == vb.isValid() && (!va.isValid() || va.toString() == vb.toString());
}

// The art. 27g choice a person of an annex made: the person's copy (the own person's by default), else the
// annex's choice.
TPFEnum* Art27gOsoby(TPITO* pPITO, TKogoDane pKogo = kdPod) {
    auto* c =
        pPITO ? dynamic_cast<TPITO_ppSposobObliczeniaUlgaArt27g*>(pPITO->PITO_ppSposobObliczeniaUlgaArt27g)
              : nullptr;
    if (!c) return nullptr;
    if (TPFEnum* kopia = c->Osoby(pKogo); NiePuste(kopia)) return kopia;
    return c;
}

// Art. 27g choice of the joint PIT/O 0 from the spouse's annex S (and the taxpayer's T at the same index):
// the choice and both persons' copies, which a joint annex keeps equal.
void Art27gMalzonka(TPITO* pCel, TPITO* pT, TPITO* pS) {
    auto* cel = dynamic_cast<TPITO_ppSposobObliczeniaUlgaArt27g*>(pCel->PITO_ppSposobObliczeniaUlgaArt27g);
    TPFEnum* s = Art27gOsoby(pS);
    if (!cel || !s) return;
    TPFEnum* t = Art27gOsoby(pT);
    const uint8_t samodzielnie = 1;
    auto ustaw = [&](uint8_t v) {
        for (TPFEnum* e :
             {static_cast<TPFEnum*>(cel), static_cast<TPFEnum*>(cel->PITO_ppSposobObliczeniaUlgaArt27g_pod),
              static_cast<TPFEnum*>(cel->PITO_ppSposobObliczeniaUlgaArt27g_mal)})
            if (e) e->SetValue(v);
    };
    if (NiePuste(t) && (s->GetEmpty() || s->GetValue() != t->GetValue()))
        ustaw(samodzielnie);
    else if (!s->GetEmpty())
        ustaw(s->GetValue());
}

// A joint annex holds one art. 27g method for the couple: the join keeps the one each person's own first
// annex stated, and the joint one it made, for a split that finds the joint method as the join left it.
int MetodaArt27g(TPFEnum* pMetoda) {
    return NiePuste(pMetoda) ? int(pMetoda->GetValue()) : -1;
}

} // namespace konwerter_zestawu_cpp

// ---------------------------------------------------------------- shared parts of a join

namespace konwerter_zestawu_cpp {

const char* const cKwotyWspolne[] = {"TPIT36_PodstawObliczPodatkPrzedDochZZagrDotStopProc",
                                     "TPIT36PIT37_PodstawaObliczeniaPodatku",
                                     "TPIT36PIT37_ObliczonyPodatek",
                                     "TPIT36PIT37_DoliczeniaDoPodatku",
                                     "TPIT36_Podatek",
                                     "TPIT36PIT37_PodatekPoOdliczeniach",
                                     "TPIT36PIT37_OdliczeniaMieszkanioweOdPodatku",
                                     "TPIT36PIT37_UlgiMieszkDoOdliczOdPodatkuWRokuPodat",
                                     "TPIT36PIT37_UlgiMieszkDoOdliczeniaOdPodatkuWLatachNastepnych",
                                     "TPIT36PIT37_PodatekNalezny",
                                     "TPIT36_SumaNaleznychZaliczek",
                                     "TPIT36_RoznicaPomPodatkiemASumaZalNal",
                                     "TPIT36_RoznicaPomSumaZalNalAPodatkiem",
                                     "TPIT36PIT37_PrzyslugKwRoznicy",
                                     "TPIT36PIT37_ppPrzyslugKwRoznicy",
                                     "TPIT36_SumaWplaconychZaliczek",
                                     "TPIT36PIT37_KwotaDoZaplaty",
                                     "TPIT36_KwDoZaplatyPomnOPrzyslugKwRoznicy",
                                     "TPIT36PIT37_Nadplata",
                                     "TPIT36PIT37_LacznaKwZwrotu",
                                     "TPIT36PIT37_DochPrzychWykazNaPodstArt45Ust3c"};

// The text rule of a join: the spouse's text is appended when it differs (ignoring letter case).
void PolaczTekst(TFormNode* pCel, TFormNode* pZrodlo) {
    auto* cel = dynamic_cast<TPoleFormularza*>(pCel);
    if (!cel) return;
    const QString a = Wartosc(pCel).toString(), b = Wartosc(pZrodlo).toString();
    if (b.isEmpty() || a.toUpper() == b.toUpper()) return;
    cel->SetAsVariant(a.isEmpty() ? b : a + QStringLiteral(", ") + b);
}

} // namespace konwerter_zestawu_cpp

// Her typed texts of her own return beside his on the joint one: the other information after his by the
// text rule; her public-benefit organisation block when his names none (one organisation to a return: his
// goal or name typed without a number yet is his organisation as well).
void TKonwerterZestawu::PolaczTekstyMalzonka(TPITSkala* pMal, TPITSkala* pCel, pugi::xml_document& pDoc) {
    PolaczTekst(pCel->PITSkala_InneInformacje, pMal->PITSkala_InneInformacje);
    TOPP* jego = pCel->PITSkala_OPP;
    TOPP* jej = pMal->PITSkala_OPP;
    if (jego && jej && !MaDaneUzytkownika(jego) && MaDaneUzytkownika(jej)) KopiujWezel(jej, jego, pDoc);
}

void TKonwerterZestawu::PolaczKwotyWspolne(TPITSkala* pPod, TPITSkala* pMal, TPITSkala* pCel) {
    // Only typed amounts add up: a figure one return computed is no amount of the person's.
    // Setting the amounts adds no box: each return's boxes are found in one walk of it.
    const std::vector<TFormNode*> cele = ZnajdzKazda(pCel, cKwotyWspolne),
                                  jej = ZnajdzKazda(pMal, cKwotyWspolne),
                                  jego = pPod ? ZnajdzKazda(pPod, cKwotyWspolne) : std::vector<TFormNode*>();
    for (size_t i = 0; i < std::size(cKwotyWspolne); ++i) {
        const char* klasa = cKwotyWspolne[i];
        auto* cel = dynamic_cast<TPFKwotowe*>(cele[i]);
        auto* mal = dynamic_cast<TPFKwotowe*>(jej[i]);
        if (!cel || !mal || cel->GetIsResultField()) continue;
        auto* pod = pPod ? dynamic_cast<TPFKwotowe*>(jego[i]) : nullptr;
        if (QLatin1String(klasa) == QLatin1String("TPIT36PIT37_DoliczeniaDoPodatku")) {
            KopiujDoliczeniaDoPodatku(mal, cel);
        } else if (Wpisana(mal)) {
            const bool jego = Wpisana(pod);
            cel->SetValue((jego && !cel->GetEmpty() ? cel->GetValue() : Currency()) + mal->GetValue());
        }
        cel->SetCalcLockByUser((pod && pod->GetCalcLockByUser()) || mal->GetCalcLockByUser());
    }
}

namespace konwerter_zestawu_cpp {

// A PIT/D without the persons' parts gives its totals to its filer's return. On the joint return her PIT/D
// becomes the taxpayer's: her part says the amounts are hers where a joint return reads the persons' parts,
// as one typed there has them: a joint PIT-36 deducts them from her income, her PIT-28 takes its own, and a
// split gives them back to her. A joint PIT-37 and the deduction from tax take the totals, their parts stay
// empty on a joint return.
void CzesciZSumPITD(TFormNode* pJej, TFormNode* pCel, bool pWspolnyPIT36) {
    static const std::pair<const char*, const char*> cKwoty[] = {
        {"TPITD_KwotaOdliczOdDoch_Odsetki_PIT28", "TPITD_OdliczOdDoch_Odsetki_PIT28"},
        {"TPITD_KwotaOdliczOdDoch_PrawaNabyte_PIT28", "TPITD_OdliczOdDoch_PrawaNabyte_PIT28"},
        {"TPITD_KwotaOdliczOdPod_PIT28", "TPITD_OdliczOdPod_PIT28"},
        {"TPITD_KwotaOdliczOdDoch_Odsetki_PIT36PIT37", "TPITD_OdliczOdDoch_Odsetki_PIT36PIT37"},
        {"TPITD_KwotaOdliczOdDoch_PrawaNabyte_PIT36PIT37", "TPITD_OdliczOdDoch_PrawaNabyte_PIT36PIT37"}};
    TFormNode* zrodlo = Znajdz(pJej, "TPITD_DaneMalzonkow");
    TFormNode* cel = Znajdz(pCel, "TPITD_DaneMalzonkow");
    for (auto [czesc, suma] : cKwoty) {
        if (!pWspolnyPIT36 && QLatin1String(czesc).endsWith(QLatin1String("PIT36PIT37"))) continue;
        if (NiePuste(Znajdz(CzescOsoby(zrodlo, kdPod), czesc)) ||
            NiePuste(Znajdz(CzescOsoby(zrodlo, kdMal), czesc)))
            continue;
        auto* s = dynamic_cast<TPFKwotowe*>(Znajdz(pJej, suma));
        auto* jej = dynamic_cast<TPFKwotowe*>(Znajdz(CzescOsoby(cel, kdMal), czesc));
        if (s && jej && !s->GetEmpty()) jej->SetValue(s->GetValue());
    }
}

} // namespace konwerter_zestawu_cpp

void TKonwerterZestawu::PolaczPITDMalzonka(TDataTransferForm_* pMal, TDataTransferForm_* pCel) {
    pugi::xml_document doc;
    for (TRyco_2022 kind : {PITD, PIT2K}) {
        TFormulDataList* lista = ListaModelu(pMal, kind, kdUndef);
        const int n = lista ? lista->GetCountWithoutCalcInvok() : 0;
        for (int i = 0; i < n; ++i) {
            TFormNode* src = lista->GetItem(i);
            const bool byl = i < pCel->AnnexCount(kind);
            TDataTransferForm_* w = pCel->GetAnnex(kind, kogo_podatnika, i, true);
            TFormNode* cel = w ? w->Form() : nullptr;
            if (!cel) continue;
            KopiujPITDOsobami(src, cel, !byl, doc);
            auto* zwrot = dynamic_cast<TPITSkala*>(pCel->Form());
            if (kind == PITD && !byl) CzesciZSumPITD(src, cel, zwrot && zwrot->CzyPIT36());
            // Hers alone: a split gives it back to her own return.
            if (!byl && zwrot)
                (kind == PITD ? zwrot->ZapisPolaczenia.PITDJej : zwrot->ZapisPolaczenia.PIT2KJej).insert(i);
        }
    }
}

void TKonwerterZestawu::PolaczORDZU(TDataTransferForm_* pMal, TDataTransferForm_* pCel, bool pJestPodatnik) {
    pugi::xml_document doc;
    TFormulDataList* lista = ListaModelu(pMal, ORDZU, kdUndef);
    const int n = lista ? lista->GetCountWithoutCalcInvok() : 0;
    for (int i = 0; i < n; ++i) {
        TDataTransferForm_* w = pCel->GetAnnex(ORDZU, kogo_podatnika, i, true);
        if (!w || !w->Form()) continue;
        TFormNode* src = lista->GetItem(i);
        if (!pJestPodatnik) {
            KopiujWezel(src, w->Form(), doc);
            continue;
        }
        KopiujWezel(CzescPozycji(Znajdz(src, "TORDZU_Podmioty"), kdPod),
                    CzescPozycji(Znajdz(w->Form(), "TORDZU_Podmioty"), kdMal), doc);
        PolaczTekst(Znajdz(w->Form(), "TORDZU_UzasadnPrzyczynZlozeniaKorekty"),
                    Znajdz(src, "TORDZU_UzasadnPrzyczynZlozeniaKorekty"));
    }
}

void TKonwerterZestawu::RozdzielORDZU(TDataTransferForm_* pWspolny, TKogoDane pKogo,
                                      TDataTransferForm_* pWlasny) {
    pugi::xml_document doc;
    TFormulDataList* lista = ListaModelu(pWspolny, ORDZU, kdUndef);
    const int n = lista ? lista->GetCountWithoutCalcInvok() : 0;
    for (int i = 0; i < n; ++i) {
        auto* src = dynamic_cast<TORDZU*>(lista->GetItem(i));
        TDataTransferForm_* w = pWlasny->GetAnnex(ORDZU, kogo_podatnika, i, true);
        auto* cel = w ? dynamic_cast<TORDZU*>(w->Form()) : nullptr;
        if (!src || !cel) continue;
        if (src->ORDZU_Podmioty && cel->ORDZU_Podmioty)
            KopiujWezel(src->ORDZU_Podmioty->PodmiotByKogoData(pKogo),
                        cel->ORDZU_Podmioty->GetPodmiotByIndex(kdPod), doc);
        Ustaw(cel->ORDZU_UzasadnPrzyczynZlozeniaKorekty, src->ORDZU_UzasadnPrzyczynZlozeniaKorekty);
    }
}

namespace konwerter_zestawu_cpp {

// What she typed in the other person's part of her own PIT/O (his deductions, donations, children) goes to
// his part of the joint one where his own PIT/O left it empty (pJegoWlasny: what his own annex brought
// there), as her PIT/D's does; he is named by his own return. His own annex decides, not the joint one: a
// new joint annex already holds the values the set keeps equal across its annexes.
void JegoCzescZJej(TFormNode* pJej, TFormNode* pJego, TFormNode* pJegoWlasny, pugi::xml_document& pDoc) {
    if (pJej && pJego && !pJej->GetDeepEmpty() &&
        (!pJegoWlasny || pJegoWlasny->GetDeepEmpty() || !TKonwerterZestawu::MaDaneUzytkownika(pJegoWlasny)))
        TKonwerterZestawu::KopiujWezel(pJej, pJego, pDoc);
}

} // namespace konwerter_zestawu_cpp

void TKonwerterZestawu::PolaczPITO(TDataTransferForm_* pPod, TDataTransferForm_* pMal,
                                   TDataTransferForm_* pCel) {
    pugi::xml_document doc;
    TFormulDataList* lPod = ListaModelu(pPod, PITO, kdUndef);
    TFormulDataList* lMal = ListaModelu(pMal, PITO, kdUndef);
    const int nPod = lPod ? lPod->GetCountWithoutCalcInvok() : 0;
    const int nMal = lMal ? lMal->GetCountWithoutCalcInvok() : 0;
    for (int i = 0; i < nPod; ++i) {
        auto* src = dynamic_cast<TPITO*>(lPod->GetItem(i));
        TPITO* cel = PITOCelu(pCel, i, true);
        if (!src || !cel) continue;
        KopiujWezel(src, cel, doc);
        if (src->PITO_ppSposobObliczeniaUlgaArt27g && cel->PITO_ppSposobObliczeniaUlgaArt27g &&
            !src->PITO_ppSposobObliczeniaUlgaArt27g->GetEmpty())
            cel->PITO_ppSposobObliczeniaUlgaArt27g->SetValue(
                src->PITO_ppSposobObliczeniaUlgaArt27g->GetValue());
        for (TFormNode* d : cel->PITO_InformacjaOObdarowanymIDarowiznie)
            if (auto* blok = dynamic_cast<TPITO_InformacjaOObdarowanymIDarowiznie*>(d))
                blok->IstnialPrzedKonwersjaDlaPodatnika = !blok->GetDeepEmpty();
        for (TPITO_DaneIdentyfikacyjneDziecka* blok : cel->PITO_DaneIdentyfikacyjneDziecka)
            if (blok) blok->IstnialPrzedKonwersjaDlaPodatnika = !blok->GetDeepEmpty();
    }
    // Every donation or child block of the joint PIT/O annexes in placing order.
    auto bloki = [&](auto pWez) {
        std::vector<TFormNode*> wynik;
        for (int i = 0; i < pCel->AnnexCount(PITO); ++i)
            if (TPITO* p = PITOCelu(pCel, i, false)) pWez(p, wynik);
        return wynik;
    };
    for (int i = 0; i < nMal; ++i) {
        auto* src = dynamic_cast<TPITO*>(lMal->GetItem(i));
        if (!src) continue;
        // The spouse's own parts go to part 2 of the joint PIT/O at the same index.
        TPITO* cel = PITOCelu(pCel, i, false);
        const bool nowy = !cel;
        if (nowy) {
            cel = PITOCelu(pCel, i, true);
            if (!cel) continue;
            // A joint annex made for hers takes her annex's own boxes, as the first one its shared deductions
            // from tax: its year and number, with her lock, stand at the same place.
            KopiujWezel(src->PITO_OdliczeniaOdPodatku, cel->PITO_OdliczeniaOdPodatku, doc);
            KopiujWezel(src->Rok, cel->Rok, doc);
            KopiujWezel(src->PITO_NrZalacznika, cel->PITO_NrZalacznika, doc);
            if (i > 0)
                KopiujWezel(src->PITO_ppSposobObliczeniaUlgaArt27g, cel->PITO_ppSposobObliczeniaUlgaArt27g,
                            doc);
        }
        if (src->DaneIdentyfikacyjne && cel->DaneIdentyfikacyjne)
            KopiujWezel(src->DaneIdentyfikacyjne->GetDaneIdentyfikacyjne(1),
                        cel->DaneIdentyfikacyjne->GetDaneIdentyfikacyjne(2), doc);
        // Her own copies of the child-relief method and of the art. 27g choice stand in the spouse's copies
        // of the joint annex at the same place (the art. 27g choice of the first annex below).
        auto* sp1 = dynamic_cast<TPITO_pp1UlgaNaDzieci*>(Znajdz(src, "TPITO_pp1UlgaNaDzieci"));
        auto* cp1 = dynamic_cast<TPITO_pp1UlgaNaDzieci*>(Znajdz(cel, "TPITO_pp1UlgaNaDzieci"));
        if (sp1 && cp1 && NiePuste(sp1->PITO_pp1UlgaNaDzieci_pod))
            KopiujWezelTejBudowy(sp1->PITO_pp1UlgaNaDzieci_pod, cp1->PITO_pp1UlgaNaDzieci_mal, doc);
        auto* s27 = dynamic_cast<TPITO_ppSposobObliczeniaUlgaArt27g*>(src->PITO_ppSposobObliczeniaUlgaArt27g);
        auto* c27 = dynamic_cast<TPITO_ppSposobObliczeniaUlgaArt27g*>(cel->PITO_ppSposobObliczeniaUlgaArt27g);
        if (i > 0 && s27 && c27 && NiePuste(s27->PITO_ppSposobObliczeniaUlgaArt27g_pod))
            KopiujWezelTejBudowy(s27->PITO_ppSposobObliczeniaUlgaArt27g_pod,
                                 c27->PITO_ppSposobObliczeniaUlgaArt27g_mal, doc);
        TFormNode* jegoWlasny = i < nPod ? lPod->GetItem(i) : nullptr;
        for (const char* k : {"TOdliczeniaOdDochoduMalzonkow", "TOdliczeniaOdPodatkuMalzonkow"}) {
            KopiujWezel(CzescPozycji(Znajdz(src, k), kdPod), CzescPozycji(Znajdz(cel, k), kdMal), doc);
            JegoCzescZJej(CzescPozycji(Znajdz(src, k), kdMal), CzescPozycji(Znajdz(cel, k), kdPod),
                          jegoWlasny ? CzescPozycji(Znajdz(jegoWlasny, k), kdPod) : nullptr, doc);
        }
        // Her descriptions of other reliefs after his by the text rule, on every annex she typed them on.
        if (src->PITO_OdliczeniaOdPodatku && cel->PITO_OdliczeniaOdPodatku)
            PolaczTekst(cel->PITO_OdliczeniaOdPodatku->PITO_InneUlgiOdPodatku_opis,
                        src->PITO_OdliczeniaOdPodatku->PITO_InneUlgiOdPodatku_opis);
        PolaczTekst(cel->PITO_InneUlgiOdDochodu_opis, src->PITO_InneUlgiOdDochodu_opis);
        // The relief is one amount a person a year: a further annex does not undo the method the first
        // ones stated.
        TPITO* zero = PITOCelu(pCel, 0, false);
        if (zero &&
            (i == 0 || !NiePuste(dynamic_cast<TPoleFormularza*>(zero->PITO_ppSposobObliczeniaUlgaArt27g))))
            Art27gMalzonka(zero, i < nPod ? dynamic_cast<TPITO*>(lPod->GetItem(i)) : nullptr, src);
        // Donations: to the same donee, else to an empty block, else to a new annex.
        for (TFormNode* d : src->PITO_InformacjaOObdarowanymIDarowiznie) {
            auto* D = dynamic_cast<TPITO_InformacjaOObdarowanymIDarowiznie*>(d);
            if (!D || D->GetDeepEmpty()) continue;
            auto wszystkie = bloki([](TPITO* p, std::vector<TFormNode*>& w) {
                for (TFormNode* b : p->PITO_InformacjaOObdarowanymIDarowiznie)
                    w.push_back(b);
            });
            TPITO_InformacjaOObdarowanymIDarowiznie* B = nullptr;
            bool zNazwa = true;
            if (!Wartosc(D->PITO_NazwaObdarowanego).toString().isEmpty() ||
                !Wartosc(D->PITO_KrajObdarowanego).toString().isEmpty())
                for (TFormNode* b : wszystkie) {
                    auto* k = dynamic_cast<TPITO_InformacjaOObdarowanymIDarowiznie*>(b);
                    if (k && Rowne(k->PITO_NazwaObdarowanego, D->PITO_NazwaObdarowanego) &&
                        Rowne(k->PITO_KrajObdarowanego, D->PITO_KrajObdarowanego) &&
                        CzescPozycji(static_cast<TFormNode*>(k->PITO_KwotaDarowiznyMalzonkow), kdMal) &&
                        CzescPozycji(static_cast<TFormNode*>(k->PITO_KwotaDarowiznyMalzonkow), kdMal)
                            ->GetDeepEmpty()) {
                        B = k;
                        zNazwa = false;
                        break;
                    }
                }
            if (!B)
                for (TFormNode* b : wszystkie)
                    if (b && b->GetDeepEmpty()) {
                        B = dynamic_cast<TPITO_InformacjaOObdarowanymIDarowiznie*>(b);
                        break;
                    }
            if (!B) {
                TPITO* nowy = PITOCelu(pCel, pCel->AnnexCount(PITO), true);
                if (!nowy) continue;
                B = dynamic_cast<TPITO_InformacjaOObdarowanymIDarowiznie*>(
                    nowy->PITO_InformacjaOObdarowanymIDarowiznie[0]);
                if (!B) continue;
            }
            if (zNazwa) {
                Ustaw(B->PITO_NazwaObdarowanego, D->PITO_NazwaObdarowanego);
                Ustaw(B->PITO_KrajObdarowanego, D->PITO_KrajObdarowanego);
            }
            KopiujWezel(CzescPozycji(static_cast<TFormNode*>(D->PITO_KwotaDarowiznyMalzonkow), kdPod),
                        CzescPozycji(static_cast<TFormNode*>(B->PITO_KwotaDarowiznyMalzonkow), kdMal), doc);
            TFormNode* jegoDarowizna =
                CzescPozycji(static_cast<TFormNode*>(B->PITO_KwotaDarowiznyMalzonkow), kdPod);
            JegoCzescZJej(CzescPozycji(static_cast<TFormNode*>(D->PITO_KwotaDarowiznyMalzonkow), kdMal),
                          jegoDarowizna, jegoDarowizna, doc);
            B->IstnialPrzedKonwersjaDlaMalzonka = true;
        }
        // Children: the same child, else an unused block, else a new annex.
        for (TPITO_DaneIdentyfikacyjneDziecka* K : src->PITO_DaneIdentyfikacyjneDziecka) {
            if (!K || K->GetDeepNull()) continue;
            auto tozsamosc = [](TPITO_DaneIdentyfikacyjneDziecka* x) {
                return std::vector<TFormNode*>{x->PITO_NazwiskoDziecka, x->PITO_PESELDziecka,
                                               x->PITO_ImieDziecka, x->PITO_DataUrDziecka};
            };
            bool maTozsamosc = false;
            for (TFormNode* n : tozsamosc(K))
                maTozsamosc = maTozsamosc || Wartosc(n).isValid();
            auto wszystkie = bloki([](TPITO* p, std::vector<TFormNode*>& w) {
                for (TFormNode* b : p->PITO_DaneIdentyfikacyjneDziecka)
                    w.push_back(b);
            });
            TPITO_DaneIdentyfikacyjneDziecka* B = nullptr;
            bool zTozsamoscia = true;
            if (maTozsamosc)
                for (TFormNode* b : wszystkie) {
                    auto* k = dynamic_cast<TPITO_DaneIdentyfikacyjneDziecka*>(b);
                    if (!k) continue;
                    bool rowne = true;
                    auto tk = tozsamosc(k), tK = tozsamosc(K);
                    for (size_t j = 0; j < tk.size(); ++j)
                        rowne = rowne && Rowne(tk[j], tK[j]);
                    TFormNode* czesc =
                        CzescPozycji(static_cast<TFormNode*>(k->PITO_OdliczeniePITMalzonkow), kdMal);
                    if (rowne && czesc && czesc->GetDeepEmpty()) {
                        B = k;
                        zTozsamoscia = false;
                        break;
                    }
                }
            if (!B)
                for (TFormNode* b : wszystkie)
                    if (b && b->GetDeepNull()) {
                        B = dynamic_cast<TPITO_DaneIdentyfikacyjneDziecka*>(b);
                        break;
                    }
            if (!B) {
                TPITO* nowy = PITOCelu(pCel, pCel->AnnexCount(PITO), true);
                if (!nowy || !nowy->PITO_DaneIdentyfikacyjneDziecka[0]) continue;
                B = nowy->PITO_DaneIdentyfikacyjneDziecka[0];
            }
            if (zTozsamoscia) {
                auto tb = tozsamosc(B), tK = tozsamosc(K);
                for (size_t j = 0; j < tb.size(); ++j)
                    Ustaw(tb[j], tK[j]);
            }
            KopiujWezel(CzescPozycji(static_cast<TFormNode*>(K->PITO_OdliczeniePITMalzonkow), kdPod),
                        CzescPozycji(static_cast<TFormNode*>(B->PITO_OdliczeniePITMalzonkow), kdMal), doc);
            TFormNode* jegoDziecko =
                CzescPozycji(static_cast<TFormNode*>(B->PITO_OdliczeniePITMalzonkow), kdPod);
            JegoCzescZJej(CzescPozycji(static_cast<TFormNode*>(K->PITO_OdliczeniePITMalzonkow), kdMal),
                          jegoDziecko, jegoDziecko, doc);
            B->IstnialPrzedKonwersjaDlaMalzonka = true;
        }
    }
    auto* zwrot = dynamic_cast<TPITSkala*>(pCel->Form());
    TPITO* zero = PITOCelu(pCel, 0, false);
    if (!zwrot || !zero) return;
    zwrot->ZapisPolaczenia.Art27gWspolna = MetodaArt27g(Art27gOsoby(zero));
    zwrot->ZapisPolaczenia.Art27gWspolnaJej = MetodaArt27g(Art27gOsoby(zero, kdMal));
    if (nPod > 0)
        zwrot->ZapisPolaczenia.Art27gJego = MetodaArt27g(Art27gOsoby(dynamic_cast<TPITO*>(lPod->GetItem(0))));
    if (nMal > 0)
        zwrot->ZapisPolaczenia.Art27gJej = MetodaArt27g(Art27gOsoby(dynamic_cast<TPITO*>(lMal->GetItem(0))));
}

// ---------------------------------------------------------------- PIT/O of a split

namespace konwerter_zestawu_cpp {

// A person's child-relief block claims the relief: the whole year, an amount due or a month; on a PIT-37
// the relief of families of four or more children counts too.
bool ZadaUlgiNaDziecko(TPITO_OdliczeniePITOsobaFizyczna* pBlok, bool pPIT36) {
    if (!pBlok) return false;
    if (pBlok->PITO_OdliczenieCalyRok && pBlok->PITO_OdliczenieCalyRok->GetValue()) return true;
    if (TPITO_PrzyslugOdliczenieZTytUlgiNaDzieci* kwota = pBlok->PITO_PrzyslugOdliczenieZTytUlgiNaDzieci) {
        if (!kwota->GetEmpty()) return true;
        if (kwota->PITO_ppPrzyslugOdliczenieZTytUlgiNaDzieci &&
            !kwota->PITO_ppPrzyslugOdliczenieZTytUlgiNaDzieci->GetEmpty())
            return true;
    }
    if (TPITO_OdliczenieMiesiacami* miesiace = pBlok->PITO_OdliczenieMiesiacami)
        for (int m = 1; m <= 12; ++m)
            if (TPFLogiczne* miesiac = miesiace->GetMiesiac(m); miesiac && miesiac->GetValue()) return true;
    return !pPIT36 && pBlok->PITO_UlgaDlaRodzin4Plus && pBlok->PITO_UlgaDlaRodzin4Plus->GetValue();
}

} // namespace konwerter_zestawu_cpp

namespace konwerter_zestawu_cpp {

// A joint PIT/O holds data of the person: the model's test, or the person's deductions typed.
bool PITOMaDaneOsoby(TPITO* pPITO, TKogoDane pKogo) {
    if (pPITO->ZawieraDaneOsoby(pKogo)) return true;
    for (const char* k : {"TOdliczeniaOdDochoduMalzonkow", "TOdliczeniaOdPodatkuMalzonkow"})
        if (TFormNode* c = CzescOsoby(Znajdz(pPITO, k), pKogo); c && !c->GetDeepEmpty()) return true;
    return false;
}

// A description of the other reliefs taken as a value: one the user typed over the joined descriptions keeps
// its lock, else the own annex joins its person's descriptions anew.
void UstawOpis(TPoleFormularza* pCel, TPoleFormularza* pZrodlo) {
    if (!pCel || !pZrodlo) return;
    Ustaw(pCel, pZrodlo);
    if (pZrodlo->GetCalcLockByUser()) pCel->SetCalcLockByUser(true);
}

// The art. 27g choice of an own annex: the person's copy of the joint annex (the annex's own choice where the
// copy is empty), into the annex's choice and its own person's copy, which the own annex follows. The first
// annex of a joint return whose person's copy is the one its join made (pWspolny) takes the person's own
// method. A record of an older file holds the taxpayer's copy only, which then stands for both.
void Art27gOsoby(TPITO* pCel, TPITO* pZrodlo, TKogoDane pKogo, TPITSkala* pWspolny) {
    auto* j = dynamic_cast<TPITO_ppSposobObliczeniaUlgaArt27g*>(pZrodlo->PITO_ppSposobObliczeniaUlgaArt27g);
    auto* t = dynamic_cast<TPITO_ppSposobObliczeniaUlgaArt27g*>(pCel->PITO_ppSposobObliczeniaUlgaArt27g);
    if (!j || !t) return;
    const TZapisPolaczenia* zapis = pWspolny ? &pWspolny->ZapisPolaczenia : nullptr;
    const std::optional<int> osoby = !zapis           ? std::nullopt
                                     : pKogo == kdMal ? zapis->Art27gJej
                                                      : zapis->Art27gJego;
    const bool jejKopia = pKogo == kdMal && zapis && zapis->Art27gWspolnaJej;
    const std::optional<int> wspolna = !zapis     ? std::nullopt
                                       : jejKopia ? zapis->Art27gWspolnaJej
                                                  : zapis->Art27gWspolna;
    if (osoby && wspolna == MetodaArt27g(Art27gOsoby(pZrodlo, jejKopia ? kdMal : kdPod))) {
        for (TPFEnum* e :
             {static_cast<TPFEnum*>(t), static_cast<TPFEnum*>(t->PITO_ppSposobObliczeniaUlgaArt27g_pod)})
            if (e && *osoby >= 0 && *osoby < e->EnumCount())
                e->SetValue(static_cast<uint8_t>(*osoby));
            else if (e && !e->GetEmpty())
                e->SetEmpty(true);
        return;
    }
    TPFEnum* z = j->Osoby(pKogo);
    if (!NiePuste(z)) z = j;
    if (!NiePuste(z)) return;
    t->SetValue(z->GetValue());
    if (t->PITO_ppSposobObliczeniaUlgaArt27g_pod)
        t->PITO_ppSposobObliczeniaUlgaArt27g_pod->SetValue(z->GetValue());
}

} // namespace konwerter_zestawu_cpp

void TKonwerterZestawu::RozdzielPITO(TDataTransferForm_* pWspolny, TKogoDane pKogo,
                                     TDataTransferForm_* pWlasny, bool pPIT36, bool pPartneraPIT36) {
    pugi::xml_document doc;
    TFormulDataList* lista = ListaModelu(pWspolny, PITO, kdUndef);
    const int n = lista ? lista->GetCountWithoutCalcInvok() : 0;
    if (n == 0) return;
    const TKogoDane partner = InnaOsoba(pKogo);
    bool danePod = false, daneMal = false;
    for (int i = 0; i < n; ++i)
        if (auto* j = dynamic_cast<TPITO*>(lista->GetItem(i))) {
            danePod = danePod || j->ZawieraDaneOsoby(kdPod);
            daneMal = daneMal || j->ZawieraDaneOsoby(kdMal);
        }
    // The header of an own annex: the first takes the person's deductions, later ones the identification
    // numbers (and the person's deductions where pCaly: typed on a later joint annex).
    auto naglowek = [&](TPITO* J, TPITO* T, bool pCaly = false) {
        const bool pierwszy = pWlasny->AnnexCount(PITO) == 0 || PITOCelu(pWlasny, 0, false) == T;
        if (J->DaneIdentyfikacyjne && T->DaneIdentyfikacyjne) {
            auto* jOsoby = J->DaneIdentyfikacyjne->DaneIdentyfikacyjneOsoby(pKogo);
            auto* jPartnera = J->DaneIdentyfikacyjne->DaneIdentyfikacyjneOsoby(partner);
            auto* tOsoby = T->DaneIdentyfikacyjne->GetDaneIdentyfikacyjne(1);
            auto* tPartnera = T->DaneIdentyfikacyjne->GetDaneIdentyfikacyjne(2);
            if (pierwszy) {
                KopiujWezel(jOsoby, tOsoby, doc);
                KopiujWezel(jPartnera, tPartnera, doc);
            } else if (jOsoby && jPartnera && tOsoby && tPartnera) {
                // A later annex names the persons by their numbers only.
                KopiujWezel(jOsoby->NrIdent, tOsoby->NrIdent, doc);
                KopiujWezel(jPartnera->NrIdent, tPartnera->NrIdent, doc);
            }
        }
        if (!pierwszy && !pCaly) return;
        for (const char* k : {"TOdliczeniaOdDochoduMalzonkow", "TOdliczeniaOdPodatkuMalzonkow"})
            KopiujWezel(CzescOsoby(Znajdz(J, k), pKogo), CzescPozycji(Znajdz(T, k), kdPod), doc);
        auto* jp1 = dynamic_cast<TPITO_pp1UlgaNaDzieci*>(Znajdz(J, "TPITO_pp1UlgaNaDzieci"));
        auto* tp1 = dynamic_cast<TPITO_pp1UlgaNaDzieci*>(Znajdz(T, "TPITO_pp1UlgaNaDzieci"));
        // The spouse's box is of a class of its own built as the taxpayer's.
        if (jp1 && tp1)
            KopiujWezelTejBudowy(pKogo == kdPod ? jp1->PITO_pp1UlgaNaDzieci_pod
                                                : jp1->PITO_pp1UlgaNaDzieci_mal,
                                 tp1->PITO_pp1UlgaNaDzieci_pod, doc);
        auto* jp3 = dynamic_cast<TPITO_pp3UlgaNaDzieci*>(Znajdz(J, "TPITO_pp3UlgaNaDzieci"));
        auto* tp3 = dynamic_cast<TPITO_pp3UlgaNaDzieci*>(Znajdz(T, "TPITO_pp3UlgaNaDzieci"));
        if (jp3 && tp3 && jp3->PITO_pp3UlgaNaDzieci_mal && tp3->PITO_pp3UlgaNaDzieci_pod)
            Ustaw(tp3->PITO_pp3UlgaNaDzieci_pod,
                  pKogo == kdPod ? jp3->PITO_pp3UlgaNaDzieci_pod : jp3->PITO_pp3UlgaNaDzieci_mal);
        // A description goes with the person whose amount it describes; with no amount, the taxpayer's.
        auto kwotaDochodu = [&](TKogoDane k) {
            auto* m = J->PITO_OdliczeniaOdDochoduMalzonkow;
            auto* c = m ? m->OdliczeniaOdDochoduOsoby(k) : nullptr;
            return c && c->PITO_InneUlgiOdDochodu && !c->PITO_InneUlgiOdDochodu->GetDeepEmpty();
        };
        auto kwotaPodatku = [&](TKogoDane k) {
            auto* m = J->PITO_OdliczeniaOdPodatkuMalzonkow;
            auto* c = m ? m->OdliczeniaOdPodatkuOsoby(k) : nullptr;
            return c && c->PITO_InneUlgiOdPodatku && !c->PITO_InneUlgiOdPodatku->GetDeepEmpty();
        };
        auto opis = [&](const auto& kwota) {
            return kwota(pKogo) || (pKogo == kdPod && !kwota(kdPod) && !kwota(kdMal));
        };
        if (opis(kwotaDochodu)) UstawOpis(T->PITO_InneUlgiOdDochodu_opis, J->PITO_InneUlgiOdDochodu_opis);
        if (opis(kwotaPodatku) && J->PITO_OdliczeniaOdPodatku && T->PITO_OdliczeniaOdPodatku)
            UstawOpis(T->PITO_OdliczeniaOdPodatku->PITO_InneUlgiOdPodatku_opis,
                      J->PITO_OdliczeniaOdPodatku->PITO_InneUlgiOdPodatku_opis);
    };
    // The first free entry of the kind among the own annexes, else one of a new annex.
    auto wolny = [&](TPITO* J, bool pDarowizna) -> TFormNode* {
        for (int i = 0; i < pWlasny->AnnexCount(PITO); ++i)
            if (TPITO* t = PITOCelu(pWlasny, i, false)) {
                if (pDarowizna) {
                    for (TFormNode* b : t->PITO_InformacjaOObdarowanymIDarowiznie)
                        if (b && b->GetDeepNull()) return b;
                } else {
                    for (TFormNode* b : t->PITO_DaneIdentyfikacyjneDziecka)
                        if (b && b->GetDeepNull()) return b;
                }
            }
        TPITO* nowy = PITOCelu(pWlasny, pWlasny->AnnexCount(PITO), true);
        if (!nowy) return nullptr;
        naglowek(J, nowy);
        return pDarowizna ? nowy->PITO_InformacjaOObdarowanymIDarowiznie[0]
                          : static_cast<TFormNode*>(nowy->PITO_DaneIdentyfikacyjneDziecka[0]);
    };
    const bool pelny = pKogo == kdPod ? (danePod || !daneMal) : daneMal;
    if (pelny) PITOCelu(pWlasny, 0, true);
    for (int i = 0; i < n; ++i) {
        auto* J = dynamic_cast<TPITO*>(lista->GetItem(i));
        if (!J) continue;
        // A later joint annex the person typed in gives the own annex of its place its whole header too:
        // what the person typed there is not left behind.
        const bool wlasny = i > 0 && (PITOMaDaneOsoby(J, pKogo) ||
                                      (pKogo == kdPod && !PITOMaDaneOsoby(J, partner) && !J->GetDeepEmpty()));
        if (wlasny && pWlasny->AnnexCount(PITO) == 0)
            if (TPITO* t = PITOCelu(pWlasny, 0, true)) naglowek(dynamic_cast<TPITO*>(lista->GetItem(0)), t);
        if (wlasny)
            while (pWlasny->AnnexCount(PITO) <= i)
                if (!PITOCelu(pWlasny, pWlasny->AnnexCount(PITO), true)) break;
        if ((pelny && i == 0) || wlasny)
            if (TPITO* t = PITOCelu(pWlasny, i, false)) {
                naglowek(J, t, wlasny);
                Art27gOsoby(t, J, pKogo, i == 0 ? dynamic_cast<TPITSkala*>(pWspolny->Form()) : nullptr);
                // The own annex keeps its place: its year, number and child count with the person's locks.
                KopiujWezel(J->Rok, t->Rok, doc);
                KopiujWezel(J->PITO_NrZalacznika, t->PITO_NrZalacznika, doc);
                if (J->PITO_OdliczeniaOdPodatku && t->PITO_OdliczeniaOdPodatku)
                    KopiujWezel(J->PITO_OdliczeniaOdPodatku->PITO_LiczbaDzieci,
                                t->PITO_OdliczeniaOdPodatku->PITO_LiczbaDzieci, doc);
            }
        for (TFormNode* d : J->PITO_InformacjaOObdarowanymIDarowiznie) {
            auto* D = dynamic_cast<TPITO_InformacjaOObdarowanymIDarowiznie*>(d);
            if (!D) continue;
            TFormNode* kwoty = static_cast<TFormNode*>(D->PITO_KwotaDarowiznyMalzonkow);
            TFormNode* moja = CzescOsoby(kwoty, pKogo);
            TFormNode* inna = CzescOsoby(kwoty, partner);
            const bool nazwa =
                Wartosc(D->PITO_NazwaObdarowanego).isValid() || Wartosc(D->PITO_KrajObdarowanego).isValid();
            if (!((moja && !moja->GetDeepEmpty()) ||
                  (pKogo == kdPod && nazwa && (!inna || inna->GetDeepEmpty()))))
                continue;
            auto* B = dynamic_cast<TPITO_InformacjaOObdarowanymIDarowiznie*>(wolny(J, true));
            if (!B) continue;
            Ustaw(B->PITO_NazwaObdarowanego, D->PITO_NazwaObdarowanego);
            Ustaw(B->PITO_KrajObdarowanego, D->PITO_KrajObdarowanego);
            KopiujWezel(moja, CzescPozycji(static_cast<TFormNode*>(B->PITO_KwotaDarowiznyMalzonkow), kdPod),
                        doc);
        }
        for (TPITO_DaneIdentyfikacyjneDziecka* K : J->PITO_DaneIdentyfikacyjneDziecka) {
            if (!K) continue;
            TPITO_OdliczeniePITMalzonkow* bloki = K->PITO_OdliczeniePITMalzonkow;
            TPITO_OdliczeniePITOsobaFizyczna* moj = bloki ? bloki->OdliczeniePITOsoby(pKogo) : nullptr;
            TPITO_OdliczeniePITOsobaFizyczna* inny = bloki ? bloki->OdliczeniePITOsoby(partner) : nullptr;
            const bool znany =
                Wartosc(K->PITO_ImieDziecka).isValid() || Wartosc(K->PITO_NazwiskoDziecka).isValid() ||
                Wartosc(K->PITO_DataUrDziecka).isValid() || Wartosc(K->PITO_PESELDziecka).isValid();
            // Each claim is read as the claimant's own return reads it, so the two copies agree on the child.
            if (!(ZadaUlgiNaDziecko(moj, pPIT36) ||
                  (pKogo == kdPod && znany && !ZadaUlgiNaDziecko(inny, pPartneraPIT36))))
                continue;
            auto* B = dynamic_cast<TPITO_DaneIdentyfikacyjneDziecka*>(wolny(J, false));
            if (!B) continue;
            Ustaw(B->PITO_ImieDziecka, K->PITO_ImieDziecka);
            Ustaw(B->PITO_NazwiskoDziecka, K->PITO_NazwiskoDziecka);
            Ustaw(B->PITO_DataUrDziecka, K->PITO_DataUrDziecka);
            Ustaw(B->PITO_PESELDziecka, K->PITO_PESELDziecka);
            KopiujWezel(moj, CzescPozycji(static_cast<TFormNode*>(B->PITO_OdliczeniePITMalzonkow), kdPod),
                        doc);
        }
    }
}

// ---------------------------------------------------------------- registration

namespace konwerter_zestawu_cpp {
std::unique_ptr<IKonwerterZestawu> Utworz(TDataTransferSet* pSource) {
    return std::make_unique<TKonwerterZestawu>(pSource);
}
} // namespace konwerter_zestawu_cpp

void RejestrujKonwerterZestawu() {
    SetKonwerterZestawuFactory(&konwerter_zestawu_cpp::Utworz);
}
