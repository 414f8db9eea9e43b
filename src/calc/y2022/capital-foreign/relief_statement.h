#pragma once
// What the relief statements PIT/CSR and PIT/RB share: a title struck out one way or the other (the
// statement of a living taxpayer, or the "S" statement of an enterprise in inheritance) and their ORD-ZU
// statements and payment slips.

#include "calc/y2022/formset/identification_context.h"
#include "calc/y2022/formset/kogo_data_bases.h"

class TORDZUy;
class TUSPWy;
class TPFKwotowe;
class TPFLogiczne;
class TKwota2Nieujemna;

namespace Ex2022::UPITClasses {
class TPoleLogiczneTakNie;
}

class TOswiadczenieUlgi : public TFormularzKogoData,
                          public Ex2022::IORDZUy,
                          public Ex2022::ISkresleniaTytulu {
public:
    using TFormularzKogoData::TFormularzKogoData;
    // The "S" statement: the living taxpayer's title struck out and the enterprise's kept.
    bool GetSTypeFormul() override;
    int LiczbaORDZU() override;
    bool IsKorekta() override { return LiczbaORDZU() > 0; }
    bool Skreslenie() override;
    bool SkreslenieS() override;
    void RecreateZalaczniki() override;

    TORDZUy* ORDZUy = nullptr;
    TUSPWy* USPWy = nullptr;

    // The person's business income into the box, from the returns (DochodDGOsobyZRozliczenia with the two
    // flags) when the question answers "tak" and a return gives one; otherwise a calculated value goes.
    void ObliczDochodDG(TKwota2Nieujemna* pPole, Ex2022::UPITClasses::TPoleLogiczneTakNie* pCzyOblicz,
                        bool pTylkoPIT36, bool pSumujWszystkie);
    // The finding on both answers of the question while it has none and the costs box is filled.
    void BrakOdpowiedziCzyObliczyc(Ex2022::UPITClasses::TPoleLogiczneTakNie* pPytanie, TPFKwotowe* pKoszty,
                                   TPFKwotowe* pDochod);
    // The findings on the strike-out box when both titles are struck out or neither is (pTytul: the
    // living taxpayer's title, "PIT-RB"; the other is it with an "S").
    void SprawdzSkreslenia(TFormNode* pPole, const QString& pTytul);

protected:
    // The statement's strike-out boxes of its two titles (nullptr until made).
    virtual TPFLogiczne* SkreslenieTytulu() const = 0;
    virtual TPFLogiczne* SkreslenieTytuluS() const = 0;
    // Makes the lists of the ORD-ZU statements and payment slips, the statement's first children.
    void UtworzListyZalacznikow();
};
