#pragma once
// The foreign parts of revenue and costs of the income sources: each sums one part-B box of the person's
// PIT/ZG annexes (method of proportion), read by the classes of the path below the annex's PIT-36 part.

#include "calc/framework/amount_boxes.h"
#include "calc/y2022/pit36-37/skala_bases.h"

#include <QStringList>
#include <optional>

class TPITSkala;

// The node at a path of box classes below the PIT-36 part of an annex (each step the first node of its
// class below the previous one), or nothing.
TFormNode* ZgWezel(TFormNode* pZalacznik, const QStringList& pSciezka);
// Empty-aware sum of the box at the path over the person's annexes, in list order.
std::optional<Currency> ZgSuma(TPITSkala* pZeznanie, TKogoDane pKogo, const QStringList& pSciezka);
// The choice at the path on the person's annexes whose option of a class is selected: the first one, and
// how many there are.
TPoleFormularza* ZgPierwszyWybor(TPITSkala* pZeznanie, TKogoDane pKogo, const QStringList& pSciezka,
                                 const QString& pKlasaOpcji, int* pIle = nullptr, int pKtory = 1);

// The box belongs to the return's own person.
bool ZgWlasna(TFormNode* pPole);
// The own person, or a joint return (the person may be reported).
bool ZgWykazana(TPITSkala* pZeznanie, TFormNode* pPole);
// The own person, or spouse boxes allowed.
bool ZgDozwolona(TPITSkala* pZeznanie, TFormNode* pPole);
// "podatnika" or "małżonka".
QString ZgSlowo(TFormNode* pPole);
// The typed-value finding of a box filled from the annexes: without any PIT/ZG of the person the text that
// asks for one, else pTekst ("Do poz. %s ..." with the box number and the person word twice).
TError* ZgKomunikatTypowany(TPoleFormularza* pPole, TPITSkala* pZeznanie, const QString& pTekst);
// One foreign part; its row (1-25) gives its path, condition, pass and finding gate.
class TCzescZagraniczna : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    virtual int Wiersz() const = 0;
    TError* ValueNotEqualMessage() override;

protected:
    void DoCalculate() override;
    void DoCheckErrors() override;
};

#define RYCO_CZESC_ZAGR(Klasa, Nr)                                                                           \
    class Klasa : public TCzescZagraniczna {                                                                 \
    public:                                                                                                  \
        using TCzescZagraniczna::TCzescZagraniczna;                                                          \
        int Wiersz() const override { return Nr; }                                                           \
    };
RYCO_CZESC_ZAGR(TPIT36_ppPrzychSPZagr, 1)
RYCO_CZESC_ZAGR(TPIT36_ppPrzychSP50ProcKosztyZagr, 2)
RYCO_CZESC_ZAGR(TPIT36_ppKosztySPAutorskieZagr, 3)
RYCO_CZESC_ZAGR(TPIT36PIT37_ppKosztySPZagrBilety, 4)
RYCO_CZESC_ZAGR(TPIT36_ppKosztySPKwZagr, 5)
RYCO_CZESC_ZAGR(TPIT36_ppKosztySP50ProcZagr, 6)
RYCO_CZESC_ZAGR(TPIT36_pp3PrzychDG, 7)
RYCO_CZESC_ZAGR(TPIT36_pp2KosztyDG, 8)
RYCO_CZESC_ZAGR(TPIT36_ppZagrPrzychDzialOsob, 9)
RYCO_CZESC_ZAGR(TPIT36_ppKosztyDzialOsob_Art13Pkt7KwZagr, 10)
RYCO_CZESC_ZAGR(TPIT36_ppKosztyDzialOsob_Art13Pkt9KwZagr, 11)
RYCO_CZESC_ZAGR(TPIT36_ppKosztyDzialOsob_Art13Pkt2iOd4Do6i8KwZagr, 12)
RYCO_CZESC_ZAGR(TPIT36_pp1PrzychNajem, 13)
RYCO_CZESC_ZAGR(TPIT36_pp1KosztyNajem, 14)
RYCO_CZESC_ZAGR(TPIT36_ppZagrPrzychPrawa50ProcKoszty, 15)
RYCO_CZESC_ZAGR(TPIT36_ppZagrPrzychPrawa, 16)
RYCO_CZESC_ZAGR(TPIT36_ppZagrKosztyPrawa50Proc, 17)
RYCO_CZESC_ZAGR(TPIT36_ppZagrKosztyPrawa, 18)
RYCO_CZESC_ZAGR(TPIT36_ppE1PrzychInneZrodla, 19)
RYCO_CZESC_ZAGR(TPIT36_ppZagrPrzychInneZrodla, 20)
RYCO_CZESC_ZAGR(TPIT36_ppZagrKosztyInneZrodla, 21)
RYCO_CZESC_ZAGR(TPIT36_ppZagrPrzychOdplatZbycInnychRzeczy, 22)
RYCO_CZESC_ZAGR(TPIT36_ppZagrKosztyOdplatZbycInnychRzeczy, 23)
RYCO_CZESC_ZAGR(TPIT36_ppZagrPrzychDzialNierejestrArt20Ust1ba, 24)
RYCO_CZESC_ZAGR(TPIT36_ppZagrKosztyDzialNierejestrArt20Ust1ba, 25)
#undef RYCO_CZESC_ZAGR
