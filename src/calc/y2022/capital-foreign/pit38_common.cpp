#include "calc/y2022/capital-foreign/pit38_common.h"

#include "calc/framework/amount_boxes.h"
#include "calc/framework/calc_messages.h"
#include "calc/framework/global_settings.h"
#include "calc/framework/money.h"
#include "calc/framework/number_boxes.h"
#include "calc/framework/text_boxes.h"
#include "calc/y2022/capital-foreign/pitzg.h"
#include "calc/y2022/formset/box_arithmetic.h"
#include "calc/y2022/formset/identification_context.h"
#include "calc/y2022/formset/kogo_data_bases.h"

namespace Ex2022::UPIT38 {

TFormulDataListKogoData* UtworzListePITZG(TFormNode* pParent, TKogoDane pKogo) {
    return TFormNode::CreateObj<TRycoZG>(pParent, pKogo, true, QStringLiteral("PIT/ZG"), true);
}

void UstawSume(TPFKwotowe* pWynik, TPFKwotowe* a, TPFKwotowe* b) {
    UstawLubOproznij(pWynik, SumaWlaczonychNiePustych({a, b}));
}

Currency MnozDziel(Currency a, Currency b, Currency c) {
    if (c.Raw == 0) return Currency();
    // raw(a) * raw(b) / raw(c) stays in ten-thousandths
    const __int128 licznik = static_cast<__int128>(a.Raw) * b.Raw;
    __int128 q = licznik / c.Raw;
    const __int128 r = licznik % c.Raw;
    const bool ujemny = (licznik < 0) != (c.Raw < 0);
    const __int128 r2 = (r < 0 ? -r : r) * 2, d = c.Raw < 0 ? -static_cast<__int128>(c.Raw) : c.Raw;
    if (r2 >= d) q += ujemny ? -1 : 1;
    return Currency::FromRaw(static_cast<int64_t>(q));
}

TPFKwotowe* KwotaKlasy(TFormNode* pRoot, const QString& pKlasa) {
    if (!pRoot) return nullptr;
    for (int i = 0; i < pRoot->ChildCount(); ++i) {
        TFormNode* c = pRoot->GetChilds(i);
        if (JestKlasy(c, pKlasa))
            if (auto* k = dynamic_cast<TPFKwotowe*>(c)) return k;
        if (TPFKwotowe* k = KwotaKlasy(c, pKlasa)) return k;
    }
    return nullptr;
}

std::optional<Currency> SumaZG(TFormulDataList* pLista, const QString& pKlasa) {
    std::optional<Currency> s;
    if (!pLista) return s;
    pLista->Count(); // an annex added or removed recalculates the reader
    for (int i = 0; i < pLista->GetCountWithoutCalcInvok(); ++i) {
        TFormNode* zal = pLista->GetItem(i);
        if (!zal || !zal->GetEnabled()) continue;
        if (auto v = KwotaNiePustego(KwotaKlasy(zal, pKlasa))) s = s.value_or(Currency()) + *v;
    }
    return s;
}

int LiczbaWlaczonych(TFormulDataList* pLista) {
    int n = 0;
    if (pLista && pLista->Count() > 0)
        for (int i = 0; i < pLista->GetCountWithoutCalcInvok(); ++i)
            if (pLista->GetItem(i) && pLista->GetItem(i)->GetEnabled()) ++n;
    return n;
}

TError* KomunikatPolaZG(TPoleFormularza* pPole, TFormulDataList* pLista, const QString& pZZalacznikiem) {
    const QString tekst =
        LiczbaWlaczonych(pLista) == 0
            ? QStringLiteral("Nie załączono załącznika(-ów) PIT/ZG. Do poz. %s zostanie przeniesiona kwota z "
                             "załącznika(-ów) PIT/ZG - proszę załączyć PIT/ZG i wypełnić na nim odpowiednie "
                             "pozycje.")
            : pZZalacznikiem;
    return new TError(errHigh, Komunikat(tekst), {pPole->NumerPola()});
}

void ObliczLiczbeZG(TABSLiczba* pPole, TFormulDataList* pLista) {
    const int n = LiczbaWlaczonych(pLista);
    if (n > 0)
        pPole->SetValue(n);
    else
        pPole->SetEmpty(true);
}

TError* KomunikatLiczbyZG(TABSLiczba* pPole, TFormulDataList* pLista, const QString& pSymbol) {
    return KomunikatLiczbyZalacznikow(pPole, pLista, QStringLiteral("PIT/ZG"), pSymbol);
}

TError* KomunikatLiczbyZalacznikow(TABSLiczba* pPole, TFormulDataList* pLista, const QString& pZalacznik,
                                   const QString& pSymbol) {
    if (LiczbaWlaczonych(pLista) > 0)
        return new TError(errHigh, Komunikat(QStringLiteral("Podano liczbę załączników niezgodną z ilością "
                                                            "faktycznie załączonych ") +
                                             pZalacznik + QStringLiteral(" do tego ") + pSymbol +
                                             QStringLiteral(".")));
    if (!pPole->GetEmpty() && pPole->GetValue() != 0)
        return new TError(errHigh, Komunikat(QStringLiteral("Podano liczbę załączników ") + pZalacznik +
                                             QStringLiteral(", a faktycznie nie załączono do zestawu żadnego "
                                                            "załącznika ") +
                                             pZalacznik + QStringLiteral(".")));
    return nullptr;
}

void ObliczPodatekZaplZaGranicaArt30a(TPFKwotowe* pWynik, TPFKwotowe* pZrycz1, TPFKwotowe* pZagr1,
                                      TPFKwotowe* pZrycz2, TPFKwotowe* pZagr2) {
    if (pZagr1->GetEmpty() && pZagr2->GetEmpty()) {
        pWynik->SetEmpty(true);
        return;
    }
    const bool wszystko = pWynik->GlobalSettings()->CheckAllErrors();
    auto udzial = [&](TPFKwotowe* zrycz, TPFKwotowe* zagr) {
        if (zagr->GetEmpty()) return Currency();
        const Currency a = zagr->GetValue(), z = zrycz->GetValue();
        if (z < a) {
            if (wszystko)
                zagr->AddErr(
                    errInfo,
                    Komunikat(QStringLiteral("Przy obliczaniu wartości w poz. %s skorygowano kwotę z poz. "
                                             "%s (tj. kwotę %m) do wysokości kwoty z poz. %s (tj. kwoty "
                                             "%m).")),
                    {pWynik->NumerPola(), zagr->NumerPola(), a.ToDouble(), zrycz->NumerPola(), z.ToDouble()});
            return z;
        }
        return a;
    };
    const Currency c1 = udzial(pZrycz1, pZagr1);
    const Currency c2 = udzial(pZrycz2, pZagr2);
    pWynik->SetValue(c1 + c2);
}

void ObliczRozniceArt30a(TPFKwotowe* pWynik, TPFKwotowe* pZrycz1, TPFKwotowe* pZagr1, TPFKwotowe* pZrycz2,
                         TPFKwotowe* pZagr2) {
    auto czesc = [](TPFKwotowe* zrycz, TPFKwotowe* zagr, bool grosze) -> std::optional<Currency> {
        if (zrycz->GetEmpty() && zagr->GetEmpty()) return std::nullopt;
        const Currency z = zrycz->GetValue(), a = zagr->GetValue();
        if (z < a) return Currency();
        return grosze ? DoGroszy(z - a) : DoZlotych(z - a);
    };
    const std::optional<Currency> c1 = czesc(pZrycz1, pZagr1, true), c2 = czesc(pZrycz2, pZagr2, false);
    if (!c1 && !c2)
        pWynik->SetEmpty(true);
    else
        pWynik->SetValue(c1.value_or(Currency()) + c2.value_or(Currency()));
}

bool KwotaZGroszami(TPFKwotowe* p) {
    if (!NiePuste(p)) return false;
    const Currency v = p->GetValue();
    return v > Currency() && v != DoZlotych(v);
}

void UtrzymajUwage(TPFTekst* pTekst, TPFKwotowe* pRoznica, const QString& pUwaga) {
    if (pTekst->InCheckPass() || pTekst->GetCalcLock() || pTekst->ShortLock()) return;
    QString t = pTekst->GetValue();
    t.replace(pUwaga, QString());
    t = t.trimmed();
    if (KwotaZGroszami(pRoznica)) t = t.isEmpty() ? pUwaga : t + QStringLiteral(" ") + pUwaga;
    // A text left as it is, or a box left empty, keeps whose it is.
    if (t.isEmpty()) {
        if (!pTekst->GetEmpty()) pTekst->SetEmpty(true);
    } else if (pTekst->GetEmpty() || t != pTekst->GetValue()) {
        pTekst->SetValue(t);
    }
    pTekst->SetIsResultField(false);
}

void OdtworzZalaczniki(TFormularzKogoData* pForm, TFormulDataList* pZG, TFormulDataList* pORDZU,
                       TFormulDataList* pUSPW) {
    ::OdtworzZalaczniki(pForm, {{QStringLiteral("TPITZG"), pZG},
                                {QStringLiteral("TORDZU"), pORDZU},
                                {QStringLiteral("TUSPW"), pUSPW}});
}

} // namespace Ex2022::UPIT38
