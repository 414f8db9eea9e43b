#include "calc/y2022/pit36-37/skala_bases.h"

#include "calc/y2022/formset/form_set.h"
#include "calc/y2022/pit36-37/pit_skala.h"

#include <QHash>
#include <QMutex>
#include <QMutexLocker>

namespace skala_bases_cpp {
QMutex gZalacznikiLock;
QHash<QString, TFabrykaZalacznikaSkala> gZalaczniki;
} // namespace skala_bases_cpp

TSkalaKogoData::TSkalaKogoData(TFormNode* AParent, TKogoDane AKogoDane, bool APodatnikOnForm, const QString& ACaption,
                               bool AEnable)
    : TFormulKogoData(AParent, ACaption, AEnable), FKogo(AKogoDane), FPodatnikOnForm(APodatnikOnForm) {}

bool PodatnikOnFormWezla(TFormNode* pNode) {
    for (TFormNode* n = pNode ? pNode->Parent() : nullptr; n; n = n->Parent())
        if (auto* g = dynamic_cast<TFormulKogoData*>(n)) {
            auto* s = dynamic_cast<TSkalaKogoData*>(g);
            return s && s->PodatnikOnForm();
        }
    return false;
}

TPITSkala* KontekstowyFormularzWezla(const TFormNode* pNode) {
    if (!pNode)
        return nullptr;
    if (auto* self = dynamic_cast<const TPITSkala*>(pNode))
        return const_cast<TPITSkala*>(self);
    return pNode->GetContextClass<TPITSkala>();
}

// ---------------------------------------------------------------- pairs

void TSkalaParaMalzonkow::InitializeChilds() {
    TSkalaKogoData::InitializeChilds();
    const TKogoDane k = FKogo;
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

void RejestrujZalacznikPITSkala(const QString& pKlasa, TFabrykaZalacznikaSkala pFabryka) {
    QMutexLocker lock(&skala_bases_cpp::gZalacznikiLock);
    skala_bases_cpp::gZalaczniki.insert(pKlasa, std::move(pFabryka));
}

void WyrejestrujZalacznikPITSkala(const QString& pKlasa) {
    QMutexLocker lock(&skala_bases_cpp::gZalacznikiLock);
    skala_bases_cpp::gZalaczniki.remove(pKlasa);
}

TSkalaListaZalacznikow::TSkalaListaZalacznikow(TFormNode* AParent, TKogoDane AKogoDane, bool APodatnikOnForm,
                                               const QString& ACaption, bool AEnable)
    : TFormulDataListKogoData(AParent, AKogoDane, APodatnikOnForm, ACaption, AEnable),
      FPodatnikOnForm(APodatnikOnForm) {}

TFormNode* TSkalaListaZalacznikow::GetItem(int pIndex) const {
    return (pIndex >= 0 && pIndex < Count()) ? FItems[size_t(pIndex)] : nullptr;
}

bool TSkalaListaZalacznikow::DodawanieDozwolone() { return true; }

bool TSkalaListaZalacznikow::DozwoloneDlaOsoby() {
    if (FPodatnikOnForm)
        return true;
    auto* zestaw = GetContextClass<TZestawFormularzy>();
    const TEnumRodzajRozliczenia rodzaj = zestaw ? zestaw->_RodzajRozliczenia() : rroUndefined;
    if (rodzaj == rroUndefined) {
        Odmow(1, QStringLiteral("Nie określono rodzaju rozliczenia."));
        return false;
    }
    if (rodzaj != rroMalzonkowRazem) {
        Odmow(2, QStringLiteral("Tworzenie załączników małżonka dozwolone tylko przy rozliczeniu wspólnym małżonków."));
        return false;
    }
    return true;
}

TFormNode* TSkalaListaZalacznikow::DodajZalacznik() {
    SetLastError(0, QString());
    if (!DodawanieDozwolone())
        return nullptr;
    TFabrykaZalacznikaSkala fabryka;
    {
        QMutexLocker lock(&skala_bases_cpp::gZalacznikiLock);
        fabryka = skala_bases_cpp::gZalaczniki.value(KlasaZalacznika());
    }
    TFormNode* zal = fabryka ? fabryka(this, GetKogoDane()) : nullptr;
    if (!zal) {
        Odmow(4, QStringLiteral("Nieznany rodzaj załącznika: %1").arg(KlasaZalacznika()));
        return nullptr;
    }
    FItems.push_back(zal);
    SetToCalculate(true);
    return zal;
}
