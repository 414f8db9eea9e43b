/*
 * Gives generic lump-sum code one static interface to a PIT-28: a node goes in, and the form's
 * value or box comes out. Each call looks the form up again through F28, so the struct holds no
 * state. The name, birth-year and income-limit readers are defined in pit28_tax.cpp, where the
 * limit depends on the form variant. The accessors that return a box need a node for which F28
 * finds a form.
 */
#pragma once
// What the shared lump-sum blocks (refund account, pkt 152-154, payment terminal) read of a PIT-28.

#include "calc/y2022/formset/identification_boxes.h"
#include "calc/y2022/pit28/pit28_boxes.h"

namespace Ex2022::uPIT28 {

struct TPolitykaPIT28 {
    static constexpr bool PIT28 = true;
    static bool S(TFormNode* n) { return S28(n); }
    // With no form the overpayment is zero, as it is for a disabled or empty box.
    static Currency Nadplata(TFormNode* n) {
        TPIT28* f = F28(n);
        return f ? WartoscWlaczonegoNiePustego(f->PIT28_Nadplata) : Currency();
    }
    static QString Imie(TFormNode* n);
    static QString Nazwisko(TFormNode* n);
    static int RokUrodzenia(TFormNode* n);
    static TPFTekst* Posiadacz(TFormNode* n) { return F28(n)->PIT28_PosiadaczRachunku; }
    static TPFLogiczne* Przepisz(TFormNode* n) { return F28(n)->PIT28_ppPosiadaczRachunkuPrzepisz; }
    static TPFTekst* Kraj(TFormNode* n) { return F28(n)->PIT28_KrajSiedzibyBankuOddz; }
    static TPFTekst* IBAN(TFormNode* n) { return F28(n)->PIT28_NumerIBAN; }
    static TPFTekst* SWIFT(TFormNode* n) { return F28(n)->PIT28_KodSWIFT; }
    static TPFTekst* Waluta(TFormNode* n) { return F28(n)->PIT28_WalutaProwadzonRachun; }
    // Any pPkt other than 152 or 153 selects the pkt 154 box, so pass only 152, 153 or 154.
    static TPFLogiczne* Ulga(TFormNode* n, int pPkt) {
        TPIT28* f = F28(n);
        return pPkt == 152   ? f->PIT28_UlgaNaPowrotArt21Ust1Pkt152
               : pPkt == 153 ? f->PIT28_UlgaDlaRodzin4PlusArt21Ust1Pkt153
                             : f->PIT28_UlgaDlaPracujSeniorArt21Ust1Pkt154;
    }
    static TPFKwotowe* Kwota(TFormNode* n, int pPkt) {
        TPIT28* f = F28(n);
        return pPkt == 152   ? f->PIT28_PrzychZwolnOdPodatArt21Ust1Pkt152
               : pPkt == 153 ? f->PIT28_PrzychZwolnOdPodatArt21Ust1Pkt153
                             : f->PIT28_PrzychZwolnOdPodatArt21Ust1Pkt154;
    }
    static int LiczbaPITO(TFormNode* n) { return F28(n)->ZalacznikiPITO().size(); }
    static TPFKwotowe* Wydatki(TFormNode* n) { return F28(n)->PIT28_ppTerminalPlatniczyArt11Ust3a; }
    static TPFKwotowe* Dwiescie(TFormNode* n) { return F28(n)->PIT28_ppTerminalPlatniczy200ProcPoniesWydatk; }
    static TPFEnum* RodzajWydatkow(TFormNode* n) { return F28(n)->PIT28_ppTerminalPlatniczyRodzajWydatkow; }
    static TPFEnum* RodzajPodatnika(TFormNode* n) { return F28(n)->PIT28_ppTerminalPlatniczyRodzajPodatnika; }
    // Returns the limit and also sets m and arg for the notice about a corrected amount.
    static std::optional<Currency> LimitDochodowy(TFormNode* n, TUserMsg& m, QVariantList& arg);
};

} // namespace Ex2022::uPIT28
