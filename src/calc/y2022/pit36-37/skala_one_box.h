#pragma once
// The amounts a joint PIT-37 reads from the taxpayer's one box while a PIT-36 reads each person's own: what
// the spouse's part brings there is recorded on the return, so that each person gets back their share when
// the couple's return is split or swapped back to a PIT-36.

#include "base/currency.h"
#include "calc/framework/calc_types.h"

#include <QString>

#include <optional>
#include <span>
#include <utility>
#include <vector>

class TFormNode;
class TPFKwotowe;
class TPITSkala;

namespace skala_one_box {

std::span<const char* const> JednoPole();

// The nearest node of the class in the subtree, level by level (nested forms not entered).
TFormNode* Znajdz(TFormNode* pRoot, const char* pKlasa);
// The nearest node of each class, as Znajdz finds it (null: none), in one walk of the subtree.
std::vector<TFormNode*> ZnajdzKazda(TFormNode* pRoot, std::span<const char* const> pKlasy);

// The box of a one-box amount of a return's part at the position (kdPod: the return's own person).
TPFKwotowe* PoleJednegoPola(TPITSkala* pZwrot, TKogoDane pPozycja, const char* pKlasa);
// An amount of the person's: typed, or a computed figure the person locked.
bool Wpisana(TPFKwotowe* pPole);

// What a person's return holds in a box: typed, locked, or computed by the program.
struct TKwotaOsoby {
    std::optional<Currency> Kwota;
    bool Wpisana = false; // typed, or a computed figure the person locked
    bool Blokada = false; // the person's lock of a computed figure
};
TKwotaOsoby KwotaOsoby(TPFKwotowe* pPole);

// Empties the spouse's box of the class on the joint return; when either person typed (or locked) the
// amount, the one box holds the sum of what each person's return holds, with a lock when either locked it,
// and each person's share is recorded.
void DoJednegoPola(TPITSkala* pCel, const char* pKlasa, const TKwotaOsoby& pJego, const TKwotaOsoby& pJej);

// What a split of the one box gives each person.
struct TPodzialJednegoPola {
    Currency Jej;
    bool JejBlokada = false;
    Currency Reszta;            // the taxpayer's, with what was typed on the one box itself
    Currency WpisanaNaWspolnym; // typed on the one box, of no known share
    bool JegoOdblokowana = false;
};
std::optional<TPodzialJednegoPola> PodzialJednegoPola(TPITSkala* pWspolny, const char* pKlasa);
// The person's share of the split into the person's box (pKogo: whose share, kdPod the taxpayer's).
void UstawUdzial(TPFKwotowe* pPole, const TPodzialJednegoPola& pPodzial, TKogoDane pKogo);

// The taxpayer's amounts of pJego's part at pJegoPozycja and the spouse's of pJej's part at pJejPozycja
// into pCel's one box (pJego may be absent).
void DoJednegoPolaZ(TPITSkala* pCel, TPITSkala* pJego, TKogoDane pJegoPozycja, TPITSkala* pJej,
                    TKogoDane pJejPozycja);
// Each person's column of the one-box amounts, {his, hers} in the order of JednoPole(): read while the
// return is still a PIT-36, as a figure the program computes is read anew for the kind it is.
using TKwotyKolumn = std::vector<std::pair<TKwotaOsoby, TKwotaOsoby>>;
TKwotyKolumn KwotyKolumn(TPITSkala* pZwrot);
// A joint PIT-36 becoming a PIT-37: the spouse's amounts go to the one box.
void ZlaczKolumny(TPITSkala* pZwrot, const TKwotyKolumn& pPrzed);
// What a split or a swap back gave the taxpayer of what was typed on the one box itself.
struct TWpisanaNaWspolnym {
    TPFKwotowe* Pole; // the taxpayer's box that took it
    Currency Kwota;
};
// A joint PIT-37 becoming a PIT-36 again: each person's column gets their share back.
std::vector<TWpisanaNaWspolnym> RozdzielKolumny(TPITSkala* pZwrot);
// The note of the taxpayer's box that took an amount typed on the one box (pKwota as shown, pPozycja the
// box's number): on a split of the joint return, or on its swap back to a PIT-36.
QString NotatkaWpisanej(const QString& pKwota, const QString& pPozycja, bool pRozdzielenie);

} // namespace skala_one_box
