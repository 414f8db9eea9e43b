/*
 * Calculates and checks boxes that callers pass in as pointers: calculations write to a result
 * box, and checks attach an error or an information to the box concerned. The employment-cost
 * routines share RodzajLimituKosztowPracy, whose code selects the limit for the capped amount, the
 * message and the over-limit test. The identifier routine settles the strike-out boxes before
 * validating against them, and the medicine routine fills its own box before summing the annexes
 * of the form set. The deduction messages take their wording from the kind of return. The country
 * list is shared state, read and replaced under a mutex.
 */
#include "calc/y2022/formset/shared_routines.h"

#include "calc/framework/amount_boxes.h"
#include "calc/framework/choice_boxes.h"
#include "calc/framework/dictionary_module.h"
#include "calc/framework/form_bases.h"
#include "calc/framework/global_settings.h"
#include "calc/framework/identifier_checks.h"
#include "calc/framework/number_boxes.h"
#include "calc/framework/text_boxes.h"
#include "calc/y2022/formset/box_arithmetic.h"
#include "calc/y2022/formset/form_set.h"
#include "calc/y2022/formset/identification_context.h"
#include "calc/y2022/formset/kogo_data_bases.h"
#include "calc/y2022/formset/later_forms.h"

#include <QMutex>
#include <QMutexLocker>
#include <functional>

using Ex2022::Komunikat;

namespace shared_routines_cpp {

bool Selected(TEnumItem* p) {
    return p && p->GetValue();
}
bool IsInt64(const QString& pText) {
    bool ok = false;
    pText.toLongLong(&ok);
    return ok;
}
QString Nr(TPoleFormularza* p) {
    return p ? p->NumerPola() : QString();
}

// Guards gPanstwa. The setter and the getter below hold it just long enough to replace or copy the
// list.
QMutex gPanstwaLock;
QList<TPanstwoSzkodliwaKonkurencjaPodatkowa> gPanstwa;

} // namespace shared_routines_cpp

using namespace shared_routines_cpp;

// ---------------------------------------------------------------- format tests

bool IsNIPFormat(const QString& pText) {
    // Ten characters must parse as a number. Thirteen must have dashes either at 4, 8 and 11, as
    // in 123-456-78-90, or at 4, 7 and 10, as in 123-45-67-890; in the dashed form the dash
    // positions are what is tested.
    if (pText.size() == 10) return IsInt64(pText);
    if (pText.size() != 13) return false;
    // Positions are counted from 1, hence the subtraction. The length test above keeps the index
    // within the text.
    auto dash = [&](int pos1) { return pText[pos1 - 1] == u'-'; };
    return (dash(4) && dash(8) && dash(11)) || (dash(4) && dash(7) && dash(10));
}

bool IsElevenDigitNumber(const QString& pText) {
    return pText.size() == 11 && IsInt64(pText);
}

// ---------------------------------------------------------------- amount routines

void CopyKwotaWhenOptionSelected(TPFEnum* pEnum, TPFKwotowe* pSource, TPFKwotowe* pTarget,
                                 TValueNotEqualMessageEvent pHandler) {
    if (!pTarget) return;
    // The handler is removed first and set again only while the first option is selected, so a
    // handler from an earlier calculation does not outlive the choice that called for it.
    pTarget->SetCustomValueNotEqualMessage({});
    TEnumItem* first = pEnum ? pEnum->GetItems(0) : nullptr;
    if (Selected(first)) {
        if (NiePuste(pSource)) {
            pTarget->SetAsVariant(pSource->GetAsVariant());
        } else {
            // An empty source empties the target instead of giving zero. The target still counts
            // as a result field, because the option says that its value comes from the source.
            pTarget->SetEmpty(true);
            pTarget->SetIsResultField(true);
        }
        pTarget->SetCustomValueNotEqualMessage(std::move(pHandler));
    } else {
        // Without the option the target keeps its value and merely stops being a result field.
        pTarget->SetIsResultField(false);
    }
}

bool ZerowaKwotaPoDodatnich(const QList<TPFKwotowe*>& pPola) {
    // The last zero in the list is the one that counts. For 100, 0, 50 it is at index 1, and the
    // later 50 makes the answer false; for 100, 0, 70, 0 it is at index 3 and the answer is true.
    int z = -1;
    for (int i = 0; i < pPola.size(); ++i)
        if (NiePuste(pPola[i]) && pPola[i]->GetValue() == Currency()) z = i;
    // Empty boxes are not zeros: without a typed or calculated zero there is nothing to report.
    if (z < 0) return false;
    bool positiveBefore = false;
    for (int i = 0; i <= z; ++i)
        if (WartoscNiePustego(pPola[i]) > Currency()) positiveBefore = true;
    for (int i = z + 1; i < pPola.size(); ++i)
        if (WartoscNiePustego(pPola[i]) > Currency()) return false;
    // A zero with no positive amount before it gives false, so a list of zeros alone does not
    // count.
    return positiveBefore;
}

void ObliczKwotePoOdliczeniach(TPFKwotowe* pPrzychod, TPFKwotowe* pKoszty, TPFKwotowe* pBilety,
                               TPFKwotowe* pKosztyPoLimicie, TPFKwotowe* pKoszty50, TPFKwotowe* pPrzychod50,
                               TPFKwotowe* pKosztyAutorskie, TPFKwotowe* pWynik) {
    if (!pWynik) return;
    // The result stays empty until one of these six boxes is filled, so an untouched form does not
    // show a zero. The capped costs and the result itself are not consulted.
    if (!NiePuste(pPrzychod) && !NiePuste(pKoszty) && !NiePuste(pBilety) && !NiePuste(pKosztyAutorskie) &&
        !NiePuste(pPrzychod50) && !NiePuste(pKoszty50)) {
        pWynik->SetEmpty(true);
        return;
    }
    // Ticket costs replace the capped costs when they are higher; the two are not added together.
    const Currency m = std::max(WartoscNiePustego(pKosztyPoLimicie), WartoscNiePustego(pBilety));
    // With revenue 5000 and 1000, author's costs 200, capped costs 250, tickets 300 and 50 % costs
    // 500, this is 6000 - (200 + 300 + 500) = 5000.
    const Currency t = WartoscNiePustego(pPrzychod) + WartoscNiePustego(pPrzychod50) -
                       (WartoscNiePustego(pKosztyAutorskie) + m + WartoscNiePustego(pKoszty50));
    pWynik->SetValue(ZeroGdyUjemna(t));
}

// Income and its counterpart ObliczStrate split the difference. Revenue 100 and costs 150 leave
// income empty and give a loss of 50; with 100 on both sides the two results are both 0. Both
// pointers to results must be valid, as neither routine tests them.
void ObliczDochod(TPFKwotowe* pPrzychod, TPFKwotowe* pKoszty, TPFKwotowe* pDochod) {
    if ((NiePuste(pPrzychod) || NiePuste(pKoszty)) &&
        WartoscNiePustego(pKoszty) <= WartoscNiePustego(pPrzychod))
        pDochod->SetValue(WartoscNiePustego(pPrzychod) - WartoscNiePustego(pKoszty));
    else
        pDochod->SetEmpty(true);
}

void ObliczStrate(TPFKwotowe* pKoszty, TPFKwotowe* pPrzychod, TPFKwotowe* pStrata) {
    // Nothing typed on either side is no loss at all.
    if (!NiePuste(pKoszty) && !NiePuste(pPrzychod)) {
        pStrata->SetEmpty(true);
        return;
    }
    // Equality belongs to this branch, so equal revenue and costs give a loss of 0 and not an
    // empty box.
    if (WartoscNiePustego(pPrzychod) <= WartoscNiePustego(pKoszty))
        pStrata->SetValue(WartoscNiePustego(pKoszty) - WartoscNiePustego(pPrzychod));
    else
        pStrata->SetEmpty(true);
}

// ---------------------------------------------------------------- revenue, cost and advance checks

namespace shared_routines_cpp {
// The same advance is described differently on PIT-37, where the payer withheld it, and elsewhere,
// where it is the advance due.
QString FrazaZaliczki(bool pPIT37) {
    return pPIT37 ? QStringLiteral("zaliczki pobranej przez płatnika") : QStringLiteral("należnej zaliczki");
}
} // namespace shared_routines_cpp

void ErrPrzychodyEmpty(bool pSprawdz, bool pPIT37, TPFKwotowe* pPrzychod, TPFKwotowe* pZaliczka,
                       TPFKwotowe* pKoszty) {
    // pSprawdz is the caller's switch for the check. A zero that was entered is not an empty box,
    // which is why the messages can ask for 0,00 as the answer.
    if (!pSprawdz || !pPrzychod || !pPrzychod->GetEmpty()) return;
    // Costs are looked at first, so with both costs and an advance filled the revenue box gets one
    // message, the one about costs.
    if (NiePuste(pKoszty))
        pPrzychod->AddErr(errLow,
                          Komunikat(QStringLiteral("Podano koszty uzyskania przychodu, a nie podano kwoty "
                                                   "przychodu. Jeśli przychodu nie było, wpisz 0,00.")));
    else if (pZaliczka && NiePuste(pZaliczka))
        pPrzychod->AddErr(
            errLow,
            Komunikat(QStringLiteral("Podano kwotę %s, a nie podano kwoty przychodu. Jeśli przychodu "
                                     "nie było, wpisz 0,00.")),
            {FrazaZaliczki(pPIT37)});
}

void ErrKosztyEmpty(bool pSprawdz, TPFKwotowe* pKoszty, TPFKwotowe* pPrzychod) {
    // The reverse of the costs case in ErrPrzychodyEmpty: here the revenue is known and the costs
    // box carries the message. With both boxes empty neither check speaks.
    if (pSprawdz && pKoszty && pKoszty->GetEmpty() && NiePuste(pPrzychod))
        pKoszty->AddErr(errLow, Komunikat(QStringLiteral(
                                    "Podano przychód, a nie podano kwoty kosztów uzyskania przychodu. Jeśli "
                                    "kosztów uzyskania przychodu nie było, wpisz 0,00.")));
}

void ErrZaliczkaEmpty(bool pSprawdz, bool pPIT37, TPFKwotowe* pZaliczka, TPFKwotowe* pPrzychod) {
    if (pSprawdz && pZaliczka && pZaliczka->GetEmpty() && NiePuste(pPrzychod))
        pZaliczka->AddErr(
            errLow,
            Komunikat(QStringLiteral("Podano przychód, a nie podano kwoty %s. Jeśli %s nie było, wpisz 0.")),
            {FrazaZaliczki(pPIT37), FrazaZaliczki(pPIT37)});
}

void ErrIfEnumEmptyA(bool pSprawdz, TPFKwotowe* pKoszty, TPFEnum* pEnum) {
    // The question matters only once costs are entered, so a blank choice beside blank costs is
    // accepted.
    if (pSprawdz && NiePuste(pKoszty) && pEnum && pEnum->GetEmpty())
        pEnum->AddErr(errMid,
                      Komunikat(QStringLiteral("Nie określono, czy koszty uzyskania przychodów dotyczyły "
                                               "jednego lub wielu stosunków pracy.")));
}

void ErrIfEnumEmptyB(bool pSprawdz, TPFKwotowe* pKoszty, TPFEnum* pEnum) {
    if (pSprawdz && NiePuste(pKoszty) && pEnum && pEnum->GetEmpty())
        pEnum->AddErr(errMid,
                      Komunikat(QStringLiteral("Nie określono, czy był dojazd z innej miejscowości.")));
}

void ErrIfEnumEmptyC(bool pSprawdz, TPFKwotowe* pKoszty, TPFEnum* pEnum, TEnumItem* pZDojazdem) {
    // The separation allowance is asked about only when commuting is selected; without that choice
    // a blank answer is accepted.
    if (pSprawdz && NiePuste(pKoszty) && pEnum && pEnum->GetEmpty() && Selected(pZDojazdem))
        pEnum->AddErr(errMid,
                      Komunikat(QStringLiteral("Nie określono, czy był wypłacany dodatek za rozłąkę.")));
}

void ErrBothKwotyFilled(TPFKwotowe* pKwota1, TPFKwotowe* pKwota2, TPoleFormularza* pPoleNumeru) {
    // The message goes to the second amount. Both places in the text take the number of the one
    // position that holds the two sub-boxes; a null pPoleNumeru gives a blank number.
    if (NiePuste(pKwota1) && NiePuste(pKwota2))
        pKwota2->AddErr(
            errLow,
            Komunikat(QStringLiteral(
                "Należy wypełnić tylko jedną kwotę kosztów uzyskania przychodów z tytułu praw "
                "autorskich w ramach stosunku pracy, tj. jedno z podpól w poz. %s, a nie dwa podpola "
                "w poz. %s na koszty z praw autorskich.")),
            {Nr(pPoleNumeru), Nr(pPoleNumeru)});
}

// ---------------------------------------------------------------- employment-cost limits

int RodzajLimituKosztowPracy(TPFEnum* pIlosc, TPFEnum* pDojazd, TEnumItem* pZDojazdem, TEnumItem* pJeden,
                             TEnumItem* pWiele, TEnumItem* pBezDojazdu) {
    // Turns the two choices into a limit code for LimitPodatkowy: 8 is several jobs with
    // commuting, 9 one job with commuting, 10 several jobs without it, 11 one job without it. The
    // callers treat 0 as no limit to apply.
    const bool zDojazdem = Selected(pZDojazdem);
    const bool bezDojazdu = Selected(pBezDojazdu);
    const bool jeden = Selected(pJeden);
    const bool wiele = Selected(pWiele);
    const bool iloscPusta = !NiePuste(pIlosc);
    const bool dojazdPusty = !NiePuste(pDojazd);
    if (zDojazdem && wiele) return 8;
    // A blank number of jobs counts as one job when commuting is selected.
    if (zDojazdem && (jeden || iloscPusta)) return 9;
    // A blank commuting choice counts as no commuting, so several jobs with nothing said about
    // travel give 10.
    if (wiele && (bezDojazdu || dojazdPusty)) return 10;
    // With both choices blank the code is 11, the same as for one job without commuting.
    if ((jeden && (bezDojazdu || dojazdPusty)) || (iloscPusta && dojazdPusty)) return 11;
    return 0;
}

void ErrKosztyPracyLimit(TPFEnum* pIlosc, TPFEnum* pDojazd, TEnumItem* pZDojazdem, TGlobalSettings* pSettings,
                         TPoleFormularza* pInformuj, TPFKwotowe* pKosztyPoLimicie, TPFKwotowe* pBilety,
                         TPFKwotowe* pKoszty, TEnumItem* pJeden, TEnumItem* pWiele, TEnumItem* pBezDojazdu) {
    // When the tickets exceed the capped costs nothing is reported, because
    // ObliczKwotePoOdliczeniach then deducts the tickets and the cap does not decide the amount.
    if (!pInformuj || !pSettings || !NiePuste(pKoszty) ||
        WartoscNiePustego(pBilety) > WartoscNiePustego(pKosztyPoLimicie))
        return;
    const int kind = RodzajLimituKosztowPracy(pIlosc, pDojazd, pZDojazdem, pJeden, pWiele, pBezDojazdu);
    // Costs equal to the limit were not cut, so the message needs costs strictly above it.
    if (kind == 0 || !(pSettings->LimitPodatkowy(kind, 2022) < WartoscNiePustego(pKoszty))) return;
    // Listed in the order of codes 8 to 11 and indexed by kind - 8: code 9 takes entry 1, one job
    // with commuting. A new code or a new order in RodzajLimituKosztowPracy must be matched here.
    static const char16_t* const phrases[] = {u"z wielu stosunków pracy z dojazdem",
                                              u"z jednego stosunku pracy z dojazdem",
                                              u"z wielu stosunków pracy", u"z jednego stosunku pracy"};
    pInformuj->AddInfo(
        Komunikat(QStringLiteral("Kwotę kosztów uzyskania przychodu ograniczono do przysługującego "
                                 "limitu kosztów ") +
                  QString::fromUtf16(phrases[kind - 8]) + QStringLiteral(" w wysokości ") +
                  pSettings->LimitPodatkowyAsText(kind, 2022) + QStringLiteral(" zł.")));
}

bool KosztyPracyPrzekraczajaLimit(TPFEnum* pIlosc, TPFEnum* pDojazd, TEnumItem* pZDojazdem,
                                  TGlobalSettings* pSettings, TPFKwotowe* pKosztyPoLimicie,
                                  TPFKwotowe* pBilety, TPFKwotowe* pKoszty, TEnumItem* pJeden,
                                  TEnumItem* pWiele, TEnumItem* pBezDojazdu) {
    // The same preconditions as in ErrKosztyPracyLimit, so tickets above the capped costs suppress
    // this answer too.
    if (!pSettings || !NiePuste(pKoszty) || WartoscNiePustego(pBilety) > WartoscNiePustego(pKosztyPoLimicie))
        return false;
    const int kind = RodzajLimituKosztowPracy(pIlosc, pDojazd, pZDojazdem, pJeden, pWiele, pBezDojazdu);
    // Only the one-job codes can answer true; with several jobs, codes 8 and 10, costs above the
    // limit are not reported here.
    if (kind != 9 && kind != 11) return false;
    return WartoscNiePustego(pKoszty) > pSettings->LimitPodatkowy(kind, 2022);
}

void ObliczKosztyPracyZLimitem(TPFEnum* pDojazd, TPFEnum* pIlosc, TEnumItem* pZDojazdem,
                               TGlobalSettings* pSettings, TPFKwotowe* pWynik, TPFKwotowe* pKoszty,
                               TEnumItem* pJeden, TEnumItem* pWiele, TEnumItem* pBezDojazdu) {
    if (!pWynik) return;
    const int kind = RodzajLimituKosztowPracy(pIlosc, pDojazd, pZDojazdem, pJeden, pWiele, pBezDojazdu);
    // Without costs, a limit code or settings there is nothing to cap, and the result is emptied
    // so that no amount from an earlier calculation remains.
    if (!NiePuste(pKoszty) || kind == 0 || !pSettings) {
        pWynik->SetEmpty(true);
        return;
    }
    const Currency limit = pSettings->LimitPodatkowy(kind, 2022);
    // The smaller of the two amounts: with a limit of 3000, costs of 3500 give 3000 and costs of
    // 2000 stay 2000.
    pWynik->SetValue(pKoszty->GetValue() > limit ? limit : pKoszty->GetValue());
}

// ---------------------------------------------------------------- identification forms

void ErrIfNumerOnList0010978(TPFTekst* pUrzad) {
    if (!pUrzad) return;
    const QString text = pUrzad->GetValue();
    // The dictionary is fetched only for a text that is not empty. Without a dictionary the check
    // stays silent.
    TDictionaryModule* slowniki = text.isEmpty() ? nullptr : GetDictionaryModule();
    if (slowniki && slowniki->IsExistsIn0010978(text))
        pUrzad->AddErr(
            Komunikat(TUserMsgWeight::Mid, false,
                      QStringLiteral("Schemat e-wysyłki nie umożliwia wysłania formularza z tym wybranym "
                                     "urzędem skarbowym.")));
}

void ErrIfSpozaListy(TPFTekst* pPole, bool pUrzad) {
    if (!pPole || pPole->GetEmpty()) return;
    TDictionaryModule* slowniki = GetDictionaryModule();
    if (!slowniki) return;
    // Tells a list that could not be loaded from a text that is not on it. Both may come back
    // without a code, and only the second is the user's error.
    bool loaded = false;
    const QString text = pPole->GetValue();
    const QString kod =
        pUrzad ? slowniki->KodUrzeduSkarbowego(text, &loaded) : slowniki->KodKrajuZListy(text, &loaded);
    // Without the test of loaded, an unavailable list would mark every filled office or country as
    // wrong.
    if (loaded && kod.isEmpty())
        pPole->AddErr(
            errMid,
            Komunikat(pUrzad ? QStringLiteral("Wpisany urząd skarbowy nie występuje na liście urzędów.")
                             : QStringLiteral("Wpisany kraj nie występuje na liście krajów.")));
}

void ErrTekstVsTakNie(TPFTekst* pTekst, TPFLogiczne* pWymaga, TPFLogiczne* pWyklucza,
                      const QString& pMsgZbedny, const QString& pMsgBrak) {
    if (!pTekst || !pTekst->GetIsCheckAllErrors()) return;
    // The excluding answer is looked at first. If it is yes but the text is empty, control goes on
    // to the requiring answer, so contradictory answers with an empty text give the missing-text
    // message.
    if (pWyklucza && pWyklucza->GetValue() && NiePuste(pTekst))
        pTekst->AddErr(errLow, Komunikat(pMsgZbedny));
    else if (pWymaga && pWymaga->GetValue() && !NiePuste(pTekst))
        pTekst->AddErr(errLow, Komunikat(pMsgBrak));
}

void ErrTekstVsTakNieMid(TPFTekst* pTekst, TPFLogiczne* pTak1, TPFLogiczne* pTak2, const QString& pMsg1,
                         const QString& pMsg2, const QString& pMsg3) {
    // This check speaks only about a filled text; a blank one is accepted whatever the two answers
    // are.
    if (!NiePuste(pTekst) || !pTak1 || !pTak2) return;
    const bool v1 = pTak1->GetValue();
    // Equal answers, both yes or both no, share the first message. Otherwise the second message
    // means that only the first answer is yes, and the third that only the second one is.
    if (v1 == pTak2->GetValue())
        pTekst->AddErr(errMid, Komunikat(pMsg1));
    else if (v1)
        pTekst->AddErr(errMid, Komunikat(pMsg2));
    else
        pTekst->AddErr(errMid, Komunikat(pMsg3));
}

void ErrTakNiePair(TPFLogiczne* pPierwszy, TPFLogiczne* pDrugi, const QString& pMsgObaTak,
                   const QString& pMsgObaNie) {
    if (!pPierwszy || !pDrugi || !pPierwszy->GetIsCheckAllErrors()) return;
    const bool a = pPierwszy->GetValue(), b = pDrugi->GetValue();
    // Exactly one yes is the accepted state. The message goes to the first box in both cases, and
    // the first box's check mode decides whether the pair is examined.
    if (a && b)
        pPierwszy->AddErr(errLow, Komunikat(pMsgObaTak));
    else if (!a && !b)
        pPierwszy->AddErr(errLow, Komunikat(pMsgObaNie));
}

void ErrIfDataEmpty(TPFData* pData, const QString& pMsg) {
    if (pData && pData->GetIsCheckAllErrors() && pData->GetEmpty()) pData->AddErr(errLow, Komunikat(pMsg));
}

namespace shared_routines_cpp {

// The two boxes mean that a word is struck out, so the number's own kind is left standing and the
// other is struck: a number that passes CheckNIP strikes PESEL.
void AutoSkreslenie(TPFTekst* pNr, TPFLogiczne* pNIP, TPFLogiczne* pPESEL) {
    const QString nr = pNr->GetValue();
    // The strike-outs are written only while the number box is being calculated; in an error check
    // they stay as they are. An empty number is left to CzyscSkreslenia.
    if (!pNr->GetCalculating() || nr.isEmpty()) return;
    if (CheckNIP(nr)) {
        pPESEL->SetValue(true);
        pNIP->SetValue(false);
    } else if (CheckPESEL(nr)) {
        pNIP->SetValue(true);
        // A valid number is decided by its check above, before its shape is considered. A text
        // with neither shape, such as AB123, clears both strike-outs because its kind cannot be
        // told.
        pPESEL->SetValue(false);
    } else if (!IsNIPFormat(nr) && !IsElevenDigitNumber(nr)) {
        pNIP->SetValue(false);
        pPESEL->SetValue(false);
    } else if (IsNIPFormat(nr)) {
        // The shape decides for a number that fails its check: ten digits with a wrong check digit
        // still strike PESEL, so that SprawdzNrId can report a wrong NIP.
        pPESEL->SetValue(true);
        pNIP->SetValue(false);
    } else {
        pNIP->SetValue(true);
        pPESEL->SetValue(false);
    }
}

void CzyscSkreslenia(TPFTekst* pNr, TPFLogiczne* pNIP, TPFLogiczne* pPESEL) {
    // The counterpart of AutoSkreslenie for an empty number: without a number neither word may
    // stay struck out. Only a box that holds yes is written.
    if (!pNr->GetValue().isEmpty()) return;
    if (pNIP->GetValue()) pNIP->SetValue(false);
    if (pPESEL->GetValue()) pPESEL->SetValue(false);
}

// Compares the number's shape with the word left standing. It reads the strike-out boxes, so it
// has to run after they have been settled.
void SprawdzNrId(TPFTekst* pNr, TPFLogiczne* pNIP, TPFLogiczne* pPESEL) {
    const QString nr = pNr->GetValue();
    if (nr.isEmpty()) return;
    const QString bladNIP = QStringLiteral("Wpisano błędny NIP.");
    const QString bladPESEL = QStringLiteral("Wpisano błędny numer PESEL.");
    const bool nip = pNIP->GetValue(), pesel = pPESEL->GetValue();
    // Strike-outs that nobody has filled in are different from ones answered no, but both lead to
    // a plain check of the number itself.
    const bool obaPuste = pNIP->GetEmpty() && pPESEL->GetEmpty();
    if (IsNIPFormat(nr)) {
        if (obaPuste) {
            if (!CheckNIP(nr)) pNr->AddErr(errMid, Komunikat(bladNIP));
        } else if (nip) {
            pNr->AddErr(
                errMid,
                Komunikat(QStringLiteral("Przekreślono napis \"NIP\", mimo że w poz. %s wpisano NIP.")),
                {pNr->NumerPola()});
        } else if (!CheckNIP(nr)) {
            pNr->AddErr(errMid, Komunikat(bladNIP));
        }
    } else if (IsElevenDigitNumber(nr)) {
        // The same rule for eleven digits: the number is checked unless PESEL is struck out, and
        // then the contradiction is reported.
        if (obaPuste || !pesel) {
            if (!CheckPESEL(nr)) pNr->AddErr(errMid, Komunikat(bladPESEL));
        } else {
            pNr->AddErr(
                errMid,
                Komunikat(QStringLiteral("Przekreślono napis \"numer PESEL\", mimo że w poz. %s wpisano "
                                         "numer PESEL.")),
                {pNr->NumerPola()});
        }
    } else if (!nip && !pesel) {
        // The text has neither shape and no word is struck out, which is the state AutoSkreslenie
        // leaves for a text such as AB123.
        pNr->AddErr(errMid,
                    Komunikat(QStringLiteral("Wpisany identyfikator podatkowy nie został rozpoznany jako "
                                             "NIP lub numer PESEL.")));
    } else if (nip && pesel) {
        pNr->AddErr(errMid,
                    Komunikat(QStringLiteral("Wpisano identyfikator podatkowy oraz skreślono jednocześnie "
                                             "\"NIP\" i \"numer PESEL\".")));
    } else if (nip) {
        // With NIP struck out the entry is meant to be a PESEL, so a text of the wrong shape is
        // reported as a wrong PESEL. The last branch does the same for NIP.
        pNr->AddErr(errMid, Komunikat(bladPESEL));
    } else {
        pNr->AddErr(errMid, Komunikat(bladNIP));
    }
}

} // namespace shared_routines_cpp

void ObliczISprawdzNrId(TPFTekst* pNrId, TPFLogiczne* pSkreslenieNIP, TPFLogiczne* pSkreslaniePESEL,
                        TPFLogiczne* pSkreslenieSkladajacego, TPFLogiczne* pSkreslenieReprezentujacego,
                        const QString& pMsgBrakNumeru, const QString& pMsgNumerNiepotrzebny) {
    if (!pNrId || !pSkreslenieNIP || !pSkreslaniePESEL) return;
    // Governs the messages about a missing or needless number. The validation in SprawdzNrId does
    // not depend on it.
    const bool checkAll = pNrId->GetIsCheckAllErrors();
    // The strike-out of the representative comes first: if both this box and the one of the filer
    // are yes, the number is treated as not needed.
    if (pSkreslenieReprezentujacego && pSkreslenieReprezentujacego->GetValue()) {
        if (checkAll && NiePuste(pNrId)) pNrId->AddErr(errLow, Komunikat(pMsgNumerNiepotrzebny));
        AutoSkreslenie(pNrId, pSkreslenieNIP, pSkreslaniePESEL);
        CzyscSkreslenia(pNrId, pSkreslenieNIP, pSkreslaniePESEL);
    } else if (pSkreslenieSkladajacego && pSkreslenieSkladajacego->GetValue()) {
        // Settling the strike-outs comes before SprawdzNrId, which would otherwise compare the new
        // number with the marks of the previous one.
        AutoSkreslenie(pNrId, pSkreslenieNIP, pSkreslaniePESEL);
        CzyscSkreslenia(pNrId, pSkreslenieNIP, pSkreslaniePESEL);
        if (checkAll && pNrId->GetEmpty()) pNrId->AddErr(errLow, Komunikat(pMsgBrakNumeru));
        SprawdzNrId(pNrId, pSkreslenieNIP, pSkreslaniePESEL);
    } else {
        // With neither role struck out it is not known whether a number is required, so the marks
        // are kept up to date and nothing is reported.
        AutoSkreslenie(pNrId, pSkreslenieNIP, pSkreslaniePESEL);
        CzyscSkreslenia(pNrId, pSkreslenieNIP, pSkreslaniePESEL);
    }
}

// ---------------------------------------------------------------- PIT/O medicines

namespace shared_routines_cpp {

// The forms whose annexes are searched for medicine boxes; other forms of the set are skipped
// without walking their trees.
bool GlownyZPITO(TFormNode* pForm) {
    return dynamic_cast<IPITSkala*>(pForm) || JestKlasy(pForm, QStringLiteral("TPIT28")) ||
           JestKlasy(pForm, QStringLiteral("TPIT36L"));
}

void ZbierzPITO(TFormNode* pNode, QList<IPITOLeki*>& pLista) {
    for (int i = 0; i < pNode->ChildCount(); ++i) {
        TFormNode* child = pNode->GetChilds(i);
        // The search does not go below an annex it has found, so each annex is collected once.
        // Other nodes are searched at any depth.
        if (auto* pito = dynamic_cast<IPITOLeki*>(child))
            pLista.append(pito);
        else
            ZbierzPITO(child, pLista);
    }
}

} // namespace shared_routines_cpp

void ObliczLekiDoOdliczenia(TPFKwotowe* pLeki, TPFKwotowe* pDoOdliczenia, TPFLogiczne* pNieObliczaj,
                            TFormNode* pFormularzGlowny, int pMiesiac, bool pSprawdz,
                            TZestawFormularzy* pZestaw, TKogoDane pKogo, Currency pLimit) {
    if (!pLeki || !pDoOdliczenia) return;
    // With the calculation switched off, an amount the calculation wrote is cleared, while an
    // amount with another origin stays. The box also stops being a result field.
    if (pNieObliczaj && pNieObliczaj->GetValue()) {
        if (pDoOdliczenia->GetLastUpdateBy() == lubCalculations) pDoOdliczenia->SetEmpty(true);
        pDoOdliczenia->SetIsResultField(false);
    } else if (pLeki->GetEmpty()) {
        pDoOdliczenia->SetEmpty(true);
    } else if (pLeki->GetValue() <= pLimit) {
        // Spending exactly at the threshold gives a deduction of 0, not an empty box.
        pDoOdliczenia->SetValue(Currency());
    } else {
        // Only the excess is deductible: with a limit of 100, spending of 340 gives 240.
        pDoOdliczenia->SetValue(pLeki->GetValue() - pLimit);
    }
    // What follows only reports. The deduction is written before this point, so the sums below can
    // take in the new amount.
    if (!pSprawdz) return;
    if (pZestaw && NiePuste(pDoOdliczenia)) {
        // For this person and month e adds up the spending and d the deductions over the annexes
        // of the set, and n counts the deduction boxes that are filled.
        Currency e, d;
        int n = 0;
        for (int f = 0; f < pZestaw->FormCount(); ++f) {
            TFormNode* form = pZestaw->FormAt(f);
            if (!GlownyZPITO(form)) continue;
            QList<IPITOLeki*> annexes;
            ZbierzPITO(form, annexes);
            for (IPITOLeki* pito : annexes) {
                TPFKwotowe* leki = pito->Leki(pKogo, pMiesiac);
                TPFKwotowe* doOdl = pito->LekiDoOdliczenia(pKogo, pMiesiac);
                e += WartoscNiePustego(leki);
                d += WartoscNiePustego(doOdl);
                if (NiePuste(doOdl)) ++n;
            }
        }
        const double limit = pLimit.ToDouble();
        const TUserMsg mniej = Komunikat(QStringLiteral(
            "Na leki wydano w danym miesiącu mniej niż %f zł - odliczenie za dany miesiąc nie przysługuje."));
        // With two or three filled deductions the sums are compared. With a limit of 100 and e of
        // 300, a d of 250 gives 300 - 100 - 250 = -50 and an error, while a d of 200 gives 0 and
        // passes.
        if (n == 2 || n == 3) {
            if (pLimit > e && d > Currency())
                pDoOdliczenia->AddErr(errMid, mniej, {limit});
            else if (pLimit <= e && e - pLimit - d < Currency())
                pDoOdliczenia->AddErr(
                    errMid,
                    Komunikat(QStringLiteral("Suma kwot do odliczenia za dany miesiąc przekracza sumę "
                                             "kwot wydaną na leki w danym miesiącu pomniejszoną o %f "
                                             "zł.")),
                    {limit});
        } else if (pLimit > e) {
            // Less than the threshold spent: only a deduction is wrong.
            if (d > Currency()) pDoOdliczenia->AddErr(errMid, mniej, {limit});
        } else if (n == 1) {
            // With a single deduction two mistakes are told apart. For a limit of 100 and e of
            // 300, a d of 350 exceeds the spending itself, while a d of 250 exceeds only the part
            // above the threshold.
            if (e < d)
                pDoOdliczenia->AddErr(
                    errMid, Komunikat(QStringLiteral("Kwota do odliczenia za dany miesiąc przekracza "
                                                     "kwotę wydaną na leki w danym miesiącu.")));
            else if (e - pLimit - d < Currency())
                pDoOdliczenia->AddErr(
                    errMid,
                    Komunikat(QStringLiteral(
                        "W danym miesiącu można odliczyć tylko nadwyżkę ponad %f zł - jeśli nie "
                        "odliczyłeś %f zł przy innym PIT/O załączonym do innego zeznania "
                        "głównego, to popraw kwotę.")),
                    {limit, limit});
        }
    }
    Q_UNUSED(pFormularzGlowny);
    // The two amounts belong together. Spending without a deduction can arise when the calculation
    // is switched off, and an entered 0 settles it as a deliberate choice.
    if (NiePuste(pLeki) && !NiePuste(pDoOdliczenia))
        pDoOdliczenia->AddErr(errLow,
                              Komunikat(QStringLiteral(
                                  "Podano kwotę wydaną na leki, a nie podano kwoty do odliczenia za ten sam "
                                  "miesiąc - jeśli kwoty nie chcesz odliczać, wpisz 0.")));
    else if (!NiePuste(pLeki) && NiePuste(pDoOdliczenia))
        pLeki->AddErr(
            errLow, Komunikat(QStringLiteral("Podano kwotę do odliczenia, a nie podano kwoty wydanej na leki "
                                             "za ten sam miesiąc.")));
}

// ---------------------------------------------------------------- deductions cut to the income of a return

namespace shared_routines_cpp {

// The kinds that the deduction messages tell apart. Brak stands for a null or other form, for
// which no message is produced.
enum class TZeznanie { Brak, PIT28, PIT28S, PIT36, PIT36S, PIT37, PIT36L, PIT36LS };

TZeznanie RodzajZeznania(TFormNode* pZeznanie) {
    if (!pZeznanie) return TZeznanie::Brak;
    // PIT-36 and PIT-37 are recognised through their shared interface and the other returns by
    // class. GetSTypeFormul separates the S variants; PIT-37 has none here.
    if (auto* skala = dynamic_cast<IPITSkala*>(pZeznanie)) {
        if (skala->CzyPIT36()) return pZeznanie->GetSTypeFormul() ? TZeznanie::PIT36S : TZeznanie::PIT36;
        if (skala->CzyPIT37()) return TZeznanie::PIT37;
        return TZeznanie::Brak;
    }
    if (JestKlasy(pZeznanie, QStringLiteral("TPIT28")))
        return pZeznanie->GetSTypeFormul() ? TZeznanie::PIT28S : TZeznanie::PIT28;
    if (JestKlasy(pZeznanie, QStringLiteral("TPIT36L")))
        return pZeznanie->GetSTypeFormul() ? TZeznanie::PIT36LS : TZeznanie::PIT36L;
    return TZeznanie::Brak;
}

// The group shows the taxpayer's data when its person is the person of its form.
bool PodatnikNaFormularzu(TFormulKogoData* pGrupa) {
    // A group that is not given counts as the taxpayer's, and so does one whose enclosing forms
    // name no person.
    if (!pGrupa) return true;
    TKogoDane formKogo = kdUndef;
    for (TFormNode* n = pGrupa->Parent(); n; n = n->Parent())
        if (auto* f = dynamic_cast<TCustomFormularzKogoData*>(n)) {
            // The nearest enclosing form decides; forms further up are not considered.
            formKogo = f->KogoDane();
            break;
        }
    return formKogo == kdUndef || pGrupa->KogoDane() == formKogo;
}

QString Osoba(bool pPodatnik) {
    return pPodatnik ? QStringLiteral("podatnika") : QStringLiteral("małżonka");
}

TPoleFormularza* PoleKlasyPodstawy(TFormNode* pNode, const QString& pKlasa) {
    for (int i = 0; pNode && i < pNode->ChildCount(); ++i) {
        TFormNode* c = pNode->GetChilds(i);
        // Depth first, and the first node with exactly this class name ends the search. If that
        // node is not a form box the answer is null, and no later node is tried.
        if (c->ClassName() == pKlasa) return dynamic_cast<TPoleFormularza*>(c);
        if (TPoleFormularza* d = PoleKlasyPodstawy(c, pKlasa)) return d;
    }
    return nullptr;
}
// The box of a person in a per-person pair of the return (the pair's child of that person).
TPoleFormularza* PoleOsobyPodstawy(TFormNode* pZeznanie, const QString& pPara, TKogoDane pKogo,
                                   const QString& pKlasa) {
    // Finds the first node of the pair's class at any depth. It is held in a std::function because
    // a lambda cannot otherwise call itself by name.
    std::function<TFormNode*(TFormNode*)> szukaj = [&](TFormNode* n) -> TFormNode* {
        for (int i = 0; n && i < n->ChildCount(); ++i) {
            TFormNode* c = n->GetChilds(i);
            if (c->ClassName() == pPara) return c;
            if (TFormNode* d = szukaj(c)) return d;
        }
        return nullptr;
    };
    TFormNode* para = szukaj(pZeznanie);
    // Only direct children of the pair are tested for the person, and the box is then searched for
    // below the matching group. This keeps the other spouse's box of the same class out of the
    // answer.
    for (int i = 0; para && i < para->ChildCount(); ++i)
        if (auto* g = dynamic_cast<TFormulKogoData*>(para->GetChilds(i)); g && g->KogoDane() == pKogo)
            return PoleKlasyPodstawy(g, pKlasa);
    return nullptr;
}
QString Numer(TPoleFormularza* p) {
    return p ? p->NumerPola() : QString();
}

// The numbers of the base boxes of the 6 % limit on a return that does not give them itself.
QStringList NumeryPodstawy6Proc(TFormNode* pZeznanie, TKogoDane pKogo) {
    const QString razem = QStringLiteral("TPIT36PIT37_RazemDochodyMalzonkow");
    // The order of the numbers follows the places in the message text. A box that is not found
    // gives an empty string and not a shorter list, so a second number keeps its place.
    switch (RodzajZeznania(pZeznanie)) {
    case TZeznanie::PIT28:
    case TZeznanie::PIT28S:
        return {Numer(PoleKlasyPodstawy(pZeznanie, QStringLiteral("TPIT28_RazemOgolemPrzychody"))),
                Numer(PoleKlasyPodstawy(pZeznanie, QStringLiteral("TPIT28_Art17PrzychodyOgolem")))};
    case TZeznanie::PIT36:
        return {Numer(PoleOsobyPodstawy(pZeznanie, razem, pKogo, QStringLiteral("TPIT36PIT37_RazemDochod"))),
                Numer(PoleOsobyPodstawy(pZeznanie, QStringLiteral("TPIT36_DochodMaloletnichDzieciMalzonkow"),
                                        pKogo, QStringLiteral("TPIT36_DochodMaloletnichDzieci")))};
    case TZeznanie::PIT36S:
    case TZeznanie::PIT37:
        return {Numer(PoleOsobyPodstawy(pZeznanie, razem, pKogo, QStringLiteral("TPIT36PIT37_RazemDochod")))};
    case TZeznanie::PIT36L:
        return {Numer(PoleKlasyPodstawy(pZeznanie, QStringLiteral("TPIT36L_DochodDG"))),
                Numer(PoleKlasyPodstawy(pZeznanie, QStringLiteral("TPIT36L_DochodDSPR")))};
    case TZeznanie::PIT36LS:
        return {Numer(PoleKlasyPodstawy(pZeznanie, QStringLiteral("TPIT36L_DochodDG")))};
    case TZeznanie::Brak:
        break;
    }
    return {};
}

} // namespace shared_routines_cpp

void KomunikatSkorygowanoOdliczenie(bool pPomniejszony, TPoleFormularza* pOdliczenie, TFormNode* pZeznanie,
                                    const QString& pZamiana, bool pPodatnik) {
    // The number and order of the arguments must match the %s places of the chosen text: one for
    // the returns with a single taxpayer, three where the person is named twice around the
    // position number.
    if (!pOdliczenie) return;
    QString text;
    QVariantList args;
    const QString nr = pOdliczenie->NumerPola();
    const QString osoba = Osoba(pPodatnik);
    switch (RodzajZeznania(pZeznanie)) {
    case TZeznanie::PIT28:
        text = QStringLiteral(
            "Skorygowano kwotę odliczenia podatnika z poz. %s do wysokości sumy przychodów "
            "podatnika po odliczeniu strat i składek na ubezpieczenia społeczne z zeznania PIT-28");
        args = {nr};
        break;
    case TZeznanie::PIT28S:
        text = QStringLiteral("Skorygowano kwotę odliczenia podatnika z poz. %s do wysokości sumy przychodów "
                              "podatnika po odliczeniu strat z zeznania PIT-28S");
        args = {nr};
        break;
    case TZeznanie::PIT36:
        text = QStringLiteral("Skorygowano kwotę odliczenia %s z poz. %s do wysokości sumy dochodów %s po "
                              "odliczeniu strat i składek na ubezpieczenia społeczne z zeznania PIT-36");
        args = {osoba, nr, osoba};
        break;
    case TZeznanie::PIT36S:
        text =
            QStringLiteral("Skorygowano kwotę odliczenia %s z poz. %s do wysokości dochodu %s po odliczeniu "
                           "strat z zeznania PIT-36S");
        args = {osoba, nr, osoba};
        break;
    case TZeznanie::PIT37:
        text =
            QStringLiteral("Skorygowano kwotę odliczenia %s z poz. %s do wysokości dochodu %s po odliczeniu "
                           "składek na ubezpieczenia społeczne z zeznania PIT-37");
        args = {osoba, nr, osoba};
        break;
    case TZeznanie::PIT36L:
        text =
            QStringLiteral("Skorygowano kwotę odliczenia podatnika z poz. %s do wysokości sumy dochodów "
                           "podatnika po odliczeniu strat, składek na ubezpieczenia społeczne i składek na "
                           "ubezpieczenie zdrowotne z zeznania PIT-36L");
        args = {nr};
        break;
    case TZeznanie::PIT36LS:
        text = QStringLiteral(
            "Skorygowano kwotę odliczenia podatnika z poz. %s do wysokości dochodu podatnika po "
            "odliczeniu strat z zeznania PIT-36LS");
        args = {nr};
        break;
    case TZeznanie::Brak:
        // For a form of no known kind no information is added.
        return;
    }
    if (pPomniejszony) {
        text += QStringLiteral(" pomniejszonego o odliczenia z wierszy powyższych części B.");
        // The replaced fragment includes the full stop, so pZamiana has to bring its own end of
        // sentence.
        if (!pZamiana.isEmpty()) text.replace(QStringLiteral("części B."), pZamiana);
    } else {
        text += u'.';
    }
    pOdliczenie->AddInfo(Komunikat(text), args);
}

void KomunikatSkorygowanoOdliczenieBezTekstu(bool pPomniejszony, TPoleFormularza* pOdliczenie,
                                             TFormNode* pZeznanie, bool pPodatnik) {
    // The empty replacement keeps the ending that names part B.
    KomunikatSkorygowanoOdliczenie(pPomniejszony, pOdliczenie, pZeznanie, QString(), pPodatnik);
}

void KomunikatSkorygowanoOdliczenieDo6Proc(bool pPomniejszony, TPoleFormularza* pOdliczenie,
                                           TFormNode* pZeznanie, TFormulKogoData* pGrupa) {
    if (!pOdliczenie) return;
    const bool podatnik = PodatnikNaFormularzu(pGrupa);
    const QString osoba = Osoba(podatnik);
    // Without a group the base is that of kdPod, which agrees with PodatnikNaFormularzu answering
    // yes for a null group.
    const TKogoDane kogo = pGrupa ? pGrupa->KogoDane() : kdPod;
    // A return that can name its own base boxes is asked first. The search by class name serves
    // the returns that do not offer the interface.
    auto* podstawa = dynamic_cast<IPodstawaOdliczenia6Proc*>(pZeznanie);
    QStringList nry =
        podstawa ? podstawa->NumeryPolPodstawy6Proc(kogo) : NumeryPodstawy6Proc(pZeznanie, kogo);
    // The texts below read entries 0 and 1 without a test, so a shorter list is padded with
    // blanks.
    while (nry.size() < 2)
        nry.append(QString());
    const QString nr = pOdliczenie->NumerPola();
    QString text;
    QVariantList args;
    bool bezKropki = false;
    switch (RodzajZeznania(pZeznanie)) {
    case TZeznanie::PIT28:
    case TZeznanie::PIT28S:
        // The percent sign is doubled because the text is a format string with %s places.
        text = QStringLiteral("Skorygowano kwotę odliczenia podatnika z poz. %s do wysokości 6%% przychodu "
                              "podatnika z poz. %s i %s zeznania ") +
               (RodzajZeznania(pZeznanie) == TZeznanie::PIT28 ? QStringLiteral("PIT-28")
                                                              : QStringLiteral("PIT-28S"));
        args = {nr, nry[0], nry[1]};
        break;
    case TZeznanie::PIT36:
        text = QStringLiteral(
            "Skorygowano kwotę odliczenia %s z poz. %s do wysokości 6%% sumy dochodów %s z poz. %s "
            "i %s zeznania PIT-36");
        args = {osoba, nr, osoba, nry[0], nry[1]};
        break;
    case TZeznanie::PIT36S:
    case TZeznanie::PIT37:
        text =
            QStringLiteral("Skorygowano kwotę odliczenia %s z poz. %s do wysokości 6%% dochodu %s z poz. %s "
                           "zeznania ") +
            (RodzajZeznania(pZeznanie) == TZeznanie::PIT37 ? QStringLiteral("PIT-37")
                                                           : QStringLiteral("PIT-36S"));
        args = {osoba, nr, osoba, nry[0]};
        break;
    case TZeznanie::PIT36L:
        text = QStringLiteral(
            "Skorygowano kwotę odliczenia %s z poz. %s do wysokości 6%% sumy dochodów podatnika z "
            "poz. %s i %s zeznania PIT-36L");
        args = {osoba, nr, nry[0], nry[1]};
        // Marks the one text whose ending about earlier deductions is added without a full stop;
        // without that ending it gets the full stop like the others.
        bezKropki = true;
        break;
    case TZeznanie::PIT36LS:
        text = QStringLiteral(
            "Skorygowano kwotę odliczenia %s z poz. %s do wysokości 6%% dochodu podatnika z poz. %s "
            "zeznania PIT-36LS");
        args = {osoba, nr, nry[0]};
        break;
    case TZeznanie::Brak:
        return;
    }
    if (pPomniejszony)
        text += bezKropki ? QStringLiteral(" pomniejszonego o odliczenia z wierszy powyższych części B")
                          : QStringLiteral(" pomniejszonego o odliczenia z wierszy powyższych części B.");
    else
        text += u'.';
    pOdliczenie->AddInfo(Komunikat(text), args);
}

// ---------------------------------------------------------------- harmful tax jurisdictions

void UstawPanstwaSzkodliwejKonkurencji(const QList<TPanstwoSzkodliwaKonkurencjaPodatkowa>& pLista) {
    // The whole list is replaced under the lock, so a reader gets either the old list or the new
    // one and not a mixture.
    QMutexLocker lock(&gPanstwaLock);
    gPanstwa = pLista;
}

QList<TPanstwoSzkodliwaKonkurencjaPodatkowa> PanstwaSzkodliwejKonkurencji() {
    QMutexLocker lock(&gPanstwaLock);
    // Returns a copy made under the lock, so callers go through it without holding the mutex and
    // are unaffected by a later replacement.
    return gPanstwa;
}

void ListaPanstwSzkodliwych(int pRok, QStringList& pLista) {
    // The caller's list is emptied first, so names from an earlier year do not stay in it.
    pLista.clear();
    // Both years are inclusive and 0 means no bound: an entry from 2019 with YearTo 0 is left out
    // for 2018 and listed for 2022.
    for (const auto& p : PanstwaSzkodliwejKonkurencji())
        if ((p.YearFrom == 0 || pRok >= p.YearFrom) && (p.YearTo == 0 || pRok <= p.YearTo))
            pLista.append(p.Name);
}

bool IsPanstwoSzkodliwa(const QString& pNazwa, int pRok) {
    QStringList lista;
    ListaPanstwSzkodliwych(pRok, lista);
    // Compared trimmed: a country typed with a trailing blank is the same country.
    const QString nazwa = pNazwa.trimmed();
    // Names are compared without regard to case, and the blanks around the listed name are trimmed
    // as well.
    for (const QString& n : lista)
        if (QString::compare(n.trimmed(), nazwa, Qt::CaseInsensitive) == 0) return true;
    return false;
}

// ---------------------------------------------------------------- PIT-11 amount routines

void CopyKwota(TPFKwotowe* pZrodlo, TPFKwotowe* pCel) {
    if (!pCel) return;
    // An empty source empties the target, while a source holding 0 copies the 0, so the difference
    // between no entry and zero is kept.
    if (!NiePuste(pZrodlo))
        pCel->SetEmpty(true);
    else
        pCel->SetValue(pZrodlo->GetValue());
}

void DochodZPrzychoduIKosztow(TPFKwotowe* pPrzychod, TPFKwotowe* pKoszty, TPFKwotowe* pDochod) {
    if (!pDochod) return;
    // Differs from ObliczDochod when costs exceed revenue: revenue 100 and costs 150 give 0 here,
    // where ObliczDochod leaves the box empty. The result is empty only when neither amount is
    // filled.
    if (!NiePuste(pPrzychod) && !NiePuste(pKoszty))
        pDochod->SetEmpty(true);
    else if (WartoscNiePustego(pKoszty) <= WartoscNiePustego(pPrzychod))
        pDochod->SetValue(WartoscNiePustego(pPrzychod) - WartoscNiePustego(pKoszty));
    else
        pDochod->SetValue(Currency());
}

const QString kTekstBrakPrzychodu = QStringLiteral("Nie podano kwoty przychodu.");
const QString kTekstBrakZaliczki = QStringLiteral(
    "Nie podano kwoty zaliczki pobranej przez płatnika. Jeśli płatnik nie pobrał zaliczki, wpisz 0.");

// Builds the message in one place, so the two checks that report a missing revenue use the same
// text and weight.
TUserMsg BrakPrzychodu() {
    return Komunikat(TUserMsgWeight::Low, true, kTekstBrakPrzychodu);
}
TUserMsg BrakZaliczki() {
    return Komunikat(TUserMsgWeight::Low, true, kTekstBrakZaliczki);
}

void ErrIfKwotaEmptyWhileOtherFilled(TPFKwotowe* pPrzychod, TKwotaCNieujemna* pZaliczka, bool pSprawdz) {
    // Looks at the advance alone. ErrIfPrzychodEmptyWhileKosztyFilled also takes filled costs as a
    // sign that the revenue is missing.
    if (pSprawdz && pPrzychod && pPrzychod->GetEmpty() && NiePuste(pZaliczka))
        pPrzychod->AddErr(BrakPrzychodu());
}

void ErrIfPrzychodEmptyWhileKosztyFilled(TPFKwotowe* pPrzychod, TPFKwotowe* pKoszty, TPFKwotowe* pZaliczka,
                                         bool pSprawdz) {
    if (pSprawdz && pPrzychod && pPrzychod->GetEmpty() && (NiePuste(pKoszty) || NiePuste(pZaliczka)))
        pPrzychod->AddErr(BrakPrzychodu());
}

void ErrIfKwotaFilledWhileOtherEmpty(TPFKwotowe* pPrzychod, TKwotaCNieujemna* pZaliczka, bool pSprawdz) {
    // Has the same condition and message as ErrIfZaliczkaEmptyWhilePrzychodFilled, and differs in
    // taking the advance as the narrower box type TKwotaCNieujemna.
    if (pSprawdz && pZaliczka && pZaliczka->GetEmpty() && NiePuste(pPrzychod))
        pZaliczka->AddErr(BrakZaliczki());
}

void ErrIfZaliczkaEmptyWhilePrzychodFilled(TPFKwotowe* pPrzychod, TPFKwotowe* pZaliczka, bool pSprawdz) {
    if (pSprawdz && pZaliczka && pZaliczka->GetEmpty() && NiePuste(pPrzychod))
        pZaliczka->AddErr(BrakZaliczki());
}

bool TFieldList::IsEmpty() const {
    // Answers true as soon as one box is not filled, so it does not mean that the whole list is
    // blank. A list without boxes gives false.
    for (TPoleFormularza* p : *this)
        if (!NiePuste(p)) return true;
    return false;
}

// ---------------------------------------------------------------- refund account

QString NumerIBANDoZapisu(const QString& pTekst) {
    // Dashes and blanks are removed on a copy, because the text as typed may still have to be
    // returned.
    QString s = pTekst;
    s.remove(u'-');
    s.remove(u' ');
    // The compact form is stored only when CheckIBANCode returns 0 for it. Otherwise the typed
    // text comes back unchanged, separators included, so the user's entry is not altered.
    return CheckIBANCode(s) == 0 ? s : pTekst;
}
