#pragma once
// Routines the boxes of many forms call from their calculations and checks: revenue, cost, income, loss
// and advance checks, the employment-cost limits, yes/no-versus-text checks, the representative's
// identifier, the monthly medicine deduction, the messages on deductions cut to the income of a return,
// the list of harmful tax jurisdictions and small format tests. They hold no state of their own.

#include "calc/framework/form_box.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

class TPFKwotowe;
class TPFKwotaC;
class TKwotaCNieujemna;
class TPFTekst;
class TPFLogiczne;
class TPFEnum;
class TEnumItem;
class TPFData;
class TGlobalSettings;
class TFormulKogoData;
class TZestawFormularzy;

// --- format tests ---
bool IsNIPFormat(const QString& pText);
bool IsElevenDigitNumber(const QString& pText);

// --- amount routines ---
void CopyKwotaWhenOptionSelected(TPFEnum* pEnum, TPFKwotowe* pSource, TPFKwotowe* pTarget,
                                 TValueNotEqualMessageEvent pHandler);
bool ZerowaKwotaPoDodatnich(const QList<TPFKwotowe*>& pPola);
// Employment income after costs, never below 0 (revenue, cost amount, ticket costs, costs after the
// limit, costs at 50 %, revenue with 50 % costs, authors' costs, target).
void ObliczKwotePoOdliczeniach(TPFKwotowe* pPrzychod, TPFKwotowe* pKoszty, TPFKwotowe* pBilety,
                               TPFKwotowe* pKosztyPoLimicie, TPFKwotowe* pKoszty50, TPFKwotowe* pPrzychod50,
                               TPFKwotowe* pKosztyAutorskie, TPFKwotowe* pWynik);
void ObliczDochod(TPFKwotowe* pPrzychod, TPFKwotowe* pKoszty, TPFKwotowe* pDochod);
void ObliczStrate(TPFKwotowe* pKoszty, TPFKwotowe* pPrzychod, TPFKwotowe* pStrata);

// --- revenue, cost and advance checks (pSprawdz: the caller's check-all mode) ---
void ErrPrzychodyEmpty(bool pSprawdz, bool pPIT37, TPFKwotowe* pPrzychod, TPFKwotowe* pZaliczka,
                       TPFKwotowe* pKoszty);
void ErrKosztyEmpty(bool pSprawdz, TPFKwotowe* pKoszty, TPFKwotowe* pPrzychod);
void ErrZaliczkaEmpty(bool pSprawdz, bool pPIT37, TPFKwotowe* pZaliczka, TPFKwotowe* pPrzychod);
void ErrIfEnumEmptyA(bool pSprawdz, TPFKwotowe* pKoszty, TPFEnum* pEnum);
void ErrIfEnumEmptyB(bool pSprawdz, TPFKwotowe* pKoszty, TPFEnum* pEnum);
void ErrIfEnumEmptyC(bool pSprawdz, TPFKwotowe* pKoszty, TPFEnum* pEnum, TEnumItem* pZDojazdem);
void ErrBothKwotyFilled(TPFKwotowe* pKwota1, TPFKwotowe* pKwota2, TPoleFormularza* pPoleNumeru);

// --- employment-cost limits ---
// Limit kind 8-11 chosen by the count and commuting options; 0 when none applies.
int RodzajLimituKosztowPracy(TPFEnum* pIlosc, TPFEnum* pDojazd, TEnumItem* pZDojazdem, TEnumItem* pJeden,
                             TEnumItem* pWiele, TEnumItem* pBezDojazdu);
void ErrKosztyPracyLimit(TPFEnum* pIlosc, TPFEnum* pDojazd, TEnumItem* pZDojazdem, TGlobalSettings* pSettings,
                         TPoleFormularza* pInformuj, TPFKwotowe* pKosztyPoLimicie, TPFKwotowe* pBilety,
                         TPFKwotowe* pKoszty, TEnumItem* pJeden, TEnumItem* pWiele, TEnumItem* pBezDojazdu);
bool KosztyPracyPrzekraczajaLimit(TPFEnum* pIlosc, TPFEnum* pDojazd, TEnumItem* pZDojazdem,
                                  TGlobalSettings* pSettings, TPFKwotowe* pKosztyPoLimicie,
                                  TPFKwotowe* pBilety, TPFKwotowe* pKoszty, TEnumItem* pJeden,
                                  TEnumItem* pWiele, TEnumItem* pBezDojazdu);
void ObliczKosztyPracyZLimitem(TPFEnum* pDojazd, TPFEnum* pIlosc, TEnumItem* pZDojazdem,
                               TGlobalSettings* pSettings, TPFKwotowe* pWynik, TPFKwotowe* pKoszty,
                               TEnumItem* pJeden, TEnumItem* pWiele, TEnumItem* pBezDojazdu);

// --- identification forms ---
// An office the e-filing schema refuses (the shared dictionary module's list) draws an errMid message.
void ErrIfNumerOnList0010978(TPFTekst* pUrzad);
// An office (pUrzad) or a country a box names by no code, name or full name of its list draws an errMid
// message; nothing while the lists are not there to ask.
void ErrIfSpozaListy(TPFTekst* pPole, bool pUrzad);
void ErrTekstVsTakNie(TPFTekst* pTekst, TPFLogiczne* pWymaga, TPFLogiczne* pWyklucza,
                      const QString& pMsgZbedny, const QString& pMsgBrak);
void ErrTekstVsTakNieMid(TPFTekst* pTekst, TPFLogiczne* pTak1, TPFLogiczne* pTak2, const QString& pMsg1,
                         const QString& pMsg2, const QString& pMsg3);
void ErrTakNiePair(TPFLogiczne* pPierwszy, TPFLogiczne* pDrugi, const QString& pMsgObaTak,
                   const QString& pMsgObaNie);
void ErrIfDataEmpty(TPFData* pData, const QString& pMsg);
void ObliczISprawdzNrId(TPFTekst* pNrId, TPFLogiczne* pSkreslenieNIP, TPFLogiczne* pSkreslaniePESEL,
                        TPFLogiczne* pSkreslenieSkladajacego, TPFLogiczne* pSkreslenieReprezentujacego,
                        const QString& pMsgBrakNumeru, const QString& pMsgNumerNiepotrzebny);

// --- PIT/O medicines (one month; the limit is kind 12) ---
void ObliczLekiDoOdliczenia(TPFKwotowe* pLeki, TPFKwotowe* pDoOdliczenia, TPFLogiczne* pNieObliczaj,
                            TFormNode* pFormularzGlowny, int pMiesiac, bool pSprawdz,
                            TZestawFormularzy* pZestaw, TKogoDane pKogo, Currency pLimit);

// --- deductions cut to the income of a return ---
void KomunikatSkorygowanoOdliczenie(bool pPomniejszony, TPoleFormularza* pOdliczenie, TFormNode* pZeznanie,
                                    const QString& pZamiana, bool pPodatnik);
void KomunikatSkorygowanoOdliczenieBezTekstu(bool pPomniejszony, TPoleFormularza* pOdliczenie,
                                             TFormNode* pZeznanie, bool pPodatnik);
void KomunikatSkorygowanoOdliczenieDo6Proc(bool pPomniejszony, TPoleFormularza* pOdliczenie,
                                           TFormNode* pZeznanie, TFormulKogoData* pGrupa);

// --- harmful tax jurisdictions ---
struct TPanstwoSzkodliwaKonkurencjaPodatkowa {
    QString Name;
    QString Description;
    QDate DateFrom;
    QDate DateTo;
    int YearFrom = 0; // 0: no lower bound
    int YearTo = 0;   // 0: no upper bound
};
// The list is filled once at program start and read by every settlement; set and read under a lock.
void UstawPanstwaSzkodliwejKonkurencji(const QList<TPanstwoSzkodliwaKonkurencjaPodatkowa>& pLista);
QList<TPanstwoSzkodliwaKonkurencjaPodatkowa> PanstwaSzkodliwejKonkurencji();
void ListaPanstwSzkodliwych(int pRok, QStringList& pLista);
bool IsPanstwoSzkodliwa(const QString& pNazwa, int pRok);

// --- PIT-11 amount routines ---
// The findings of a missing revenue and of a missing advance beside filled boxes (low weight, check-all mode
// only), and their texts for a rule that weighs them otherwise.
extern const QString kTekstBrakPrzychodu;
extern const QString kTekstBrakZaliczki;
TUserMsg BrakPrzychodu();
TUserMsg BrakZaliczki();
void CopyKwota(TPFKwotowe* pZrodlo, TPFKwotowe* pCel);
void DochodZPrzychoduIKosztow(TPFKwotowe* pPrzychod, TPFKwotowe* pKoszty, TPFKwotowe* pDochod);
void ErrIfKwotaEmptyWhileOtherFilled(TPFKwotowe* pPrzychod, TKwotaCNieujemna* pZaliczka, bool pSprawdz);
void ErrIfPrzychodEmptyWhileKosztyFilled(TPFKwotowe* pPrzychod, TPFKwotowe* pKoszty, TPFKwotowe* pZaliczka,
                                         bool pSprawdz);
void ErrIfKwotaFilledWhileOtherEmpty(TPFKwotowe* pPrzychod, TKwotaCNieujemna* pZaliczka, bool pSprawdz);
void ErrIfZaliczkaEmptyWhilePrzychodFilled(TPFKwotowe* pPrzychod, TPFKwotowe* pZaliczka, bool pSprawdz);

// A list of boxes; does not own them.
class TFieldList : public QList<TPoleFormularza*> {
public:
    // True as soon as one listed box is empty; false when all are filled or the list is empty.
    bool IsEmpty() const;
};

// --- refund account (scale and lump-sum returns) ---
// The typed account without dashes and blanks when that is a valid account, else as typed.
QString NumerIBANDoZapisu(const QString& pTekst);
