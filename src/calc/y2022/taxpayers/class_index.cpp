#include "calc/y2022/taxpayers/class_index.h"

#include "calc/framework/global_settings.h"
#include "calc/framework/node_tree.h"

namespace Ex2022::uPodatnicy {

TIndeksKlas::TIndeksKlas(TFormNode* pForm) : FForma(pForm) {
    if (!pForm)
        return;
    for (int i = 0; i < pForm->ChildCount(); ++i) {
        TFormNode* sekcja = pForm->GetChilds(i);
        const QString klasa = sekcja->ClassName();
        // Only the first section of a class answers for that class.
        const bool pierwsza = !FWezly.contains(klasa);
        if (pierwsza)
            FWezly.insert(klasa, sekcja);
        for (int j = 0; j < sekcja->ChildCount(); ++j)
            Dodaj(sekcja->GetChilds(j), klasa, pierwsza);
    }
}

namespace class_index_cpp {
const char kRodzajIndeksu = 0;
} // namespace class_index_cpp

std::shared_ptr<const TIndeksKlas> TIndeksKlas::Dla(TFormNode* pForm) {
    if (!pForm)
        return std::make_shared<const TIndeksKlas>(nullptr);
    TGlobalSettings::TStructureData& wpis =
        pForm->GlobalSettings()->StructureData(&class_index_cpp::kRodzajIndeksu, pForm);
    if (!wpis.Data)
        wpis.Data = std::make_shared<const TIndeksKlas>(pForm);
    return std::static_pointer_cast<const TIndeksKlas>(wpis.Data);
}

void TIndeksKlas::Dodaj(TFormNode* pNode, const QString& pSekcja, bool pZapiszSekcje) {
    const QString klasa = pNode->ClassName();
    if (!FWezly.contains(klasa))
        FWezly.insert(klasa, pNode);
    if (pZapiszSekcje) {
        const QString klucz = pSekcja + QLatin1Char('/') + klasa;
        if (!FWezly.contains(klucz))
            FWezly.insert(klucz, pNode);
    }
    for (int i = 0; i < pNode->ChildCount(); ++i)
        Dodaj(pNode->GetChilds(i), pSekcja, pZapiszSekcje);
}

TFormNode* TIndeksKlas::Wezel(const char* pSekcja, const char* pPole) const {
    auto [it, nowy] = FWgAdresu.try_emplace({pSekcja, pPole}, nullptr);
    if (nowy)
        it->second = WezelWgNazwy(pSekcja, pPole);
    return it->second;
}

TFormNode* TIndeksKlas::WezelWgNazwy(const char* pSekcja, const char* pPole) const {
    if (!pPole)
        return pSekcja ? FWezly.value(QLatin1String(pSekcja)) : FForma;
    if (!pSekcja)
        return FWezly.value(QLatin1String(pPole));
    return FWezly.value(QLatin1String(pSekcja) + QLatin1Char('/') + QLatin1String(pPole));
}

} // namespace Ex2022::uPodatnicy
