#pragma once
// Small rules the PIT-11 sections share: sums of boxes, the income of a section, the advance message, the
// row default of the 50 %-cost sections, the 50 % cap of author costs and the person-bound choice boxes.

#include "calc/framework/amount_boxes.h"
#include "calc/framework/calc_messages.h"
#include "calc/y2022/formset/box_arithmetic.h"
#include "calc/y2022/formset/cost_kind_choices.h"

#include <initializer_list>
#include <optional>

namespace Ex2022::uPIT11 {

template <class T> T* Pole(TFormNode* pRodzic, const QString& pOpis = QString()) {
    return TFormNode::CreateObj<T>(pRodzic, pOpis, true);
}

// Captions shared by the sections.
inline const QString kPIT11Przychod = QStringLiteral("Przychód");
inline const QString kPIT11Dochod = QStringLiteral("Dochód");
inline const QString kPIT11DochodZwolniony = QStringLiteral("Dochód zwolniony od podatku");
inline const QString kPIT11Zaliczka = QStringLiteral("Zaliczka pobrana przez płatnika");
inline const QString kPIT11Koszty = QStringLiteral("Koszty uzyskania przychodów");
inline const QString kPIT11KosztyFaktyczne =
    QStringLiteral("Koszty uzyskania przychodów faktycznie poniesione");

// Any of the boxes not empty (NiePuste).
bool JakiesWyp(std::initializer_list<TPoleFormularza*> pPola);
bool Wybrane(TEnumItem* p);
// Stores the sum of the enabled non-empty boxes (SumaWlaczonychNiePustych), or empties the target when every
// summand is empty.
void UstawSume(TPFKwotowe* pCel, std::initializer_list<TPFKwotowe*> pPola);
// Income of revenue and revenue with 50 % costs after the costs; never negative, empty when all are.
void DochodA(TPFKwotowe* pR, TPFKwotowe* pR50, TPFKwotowe* pK, TPFKwotowe* pK50, TPFKwotowe* pD);

// The advance withheld is missing while revenue is filled (check-all mode only).
void RegulaZaliczki(bool pSprawdz, std::initializer_list<TPFKwotowe*> pPrzychody, TPFKwotowe* pZaliczka);

// Row choice default of a 50 %-cost section: actual costs point the row to the upper boxes, lump-sum costs
// clear an unlocked row; either way the user may change it.
void DomyslnyWiersz(TPFEnum* pRodzaj, TEnumItem* pFaktyczne, TEnumItem* pProcentowe,
                    TWierszNaFormKosztFakt* pWiersz);

// The lump-sum author costs above half of the revenue with 50 % costs.
void Limit50Proc(std::initializer_list<TPFKwotowe*> pPrzychody, std::initializer_list<TPFKwotowe*> pKoszty,
                 TPoleFormularza* pNaPolu, TPoleFormularza* pNazwanePole);

bool ShortLockWyboru(TPFEnum* p);
bool UserLockWyboru(TPFEnum* p);

// The person context of a synchronised choice on a PIT-11 (empty outside a person's form).
QString KontekstOsobyPIT11(TFormNode* pPole);

// Passes a choice the user has just made to its synchronised partners. The framework's own hook misses a
// choice: the option it ticks rewrites the choice and uses up the pending user-edit mark first.
void PrzekazWyborUzytkownika(TPFEnum* pWybor);

// Held while a choice takes the value of a partner (joining the synchronisation or unlocked): that is no
// choice of the user, and passing it on to every other partner made adding a form cost the number of forms.
class TPrzejmowanieWyboru {
public:
    TPrzejmowanieWyboru();
    ~TPrzejmowanieWyboru();
    TPrzejmowanieWyboru(const TPrzejmowanieWyboru&) = delete;
    TPrzejmowanieWyboru& operator=(const TPrzejmowanieWyboru&) = delete;
};

// Held while a synchronised choice is written: the choice is passed on once per write, though the option it
// ticks rewrites it and asks for the pass up to four times.
class TZapisWyboru {
public:
    TZapisWyboru();
    ~TZapisWyboru();
    TZapisWyboru(const TZapisWyboru&) = delete;
    TZapisWyboru& operator=(const TZapisWyboru&) = delete;
};

// A choice kept equal over the PIT-11 forms of one person.
template <class B> class TWyborOsobyPIT11 : public B {
public:
    using B::B;
    QString GetContextData() override { return KontekstOsobyPIT11(this); }
    void PerformSynchro(TFormNode* pObject) override {
        TPrzejmowanieWyboru przejmowanie;
        B::PerformSynchro(pObject);
    }
    void SetValue(uint8_t v) override {
        TZapisWyboru zapis;
        B::SetValue(v);
        PrzekazWyborUzytkownika(this);
    }
    void ItemSetValue(TPoleFormularza* pItem) override {
        TZapisWyboru zapis;
        B::ItemSetValue(pItem);
        PrzekazWyborUzytkownika(this);
    }
};

} // namespace Ex2022::uPIT11
