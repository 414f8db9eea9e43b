#include "kit/calc_test_kit.h"

#include "calc/framework/global_settings.h"

void Przelicz(TFormNode* pNode) {
    pNode->GlobalSettings()->PerformCalculations();
}

void Przelicz(TFormNode* pNode, bool pSprawdzWszystko) {
    TGlobalSettings* g = pNode->GlobalSettings();
    if (g->CheckAllErrors() != pSprawdzWszystko) pNode->Root()->SetIsCheckAllErrors(pSprawdzWszystko);
    g->PerformCalculations();
}

void TZestawyFixture::TearDown() {
    for (TZestawFormularzy* z : FZestawy)
        z->Free();
    FZestawy.clear();
}

TZestawFormularzy* TZestawyFixture::Zestaw(TEnumRodzajRozliczenia pRodzaj) {
    FZestawy.push_back(TZestawFormularzy::Create(pRodzaj));
    return FZestawy.back();
}
