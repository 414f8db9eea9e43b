// The additional information of a person: declarations, the year of the art. 44 ust. 7a exemption and
// the exempt revenue of art. 21 ust. 1 pkt 148, 152, 153 and 154 with its limits.

#include "calc/framework/global_settings.h"
#include "calc/y2022/pit36-37/pit_skala.h"
#include "calc/y2022/pit36-37/road_ident_statements.h"
#include "calc/y2022/pit36-37/skala_sections.h"
#include "calc/y2022/pit36-37/taxbase_common.h"

#define RYCO_TB_PLAIN(Klasa, Baza)                                                                             \
    class Klasa : public Baza {                                                                                \
    public:                                                                                                    \
        using Baza::Baza;                                                                                      \
    };
RYCO_TB_PLAIN(TPIT36_InfDodatZwrotNiewykorzystOdliczArt26ea, TPFLogiczne)
RYCO_TB_PLAIN(TPIT36_WybMetUstalDatPowstPrzychArt14Ust1j, TPFLogiczne)
RYCO_TB_PLAIN(TPIT36_WybMetUstalRoznKursArt14bUst2, TPFLogiczne)
RYCO_TB_PLAIN(TPIT36_WybrKwartSposWplacZalArt44Ust3g, TPFLogiczne)
RYCO_TB_PLAIN(TPIT36PIT37_UlgaDlaMlodychArt21Ust1Pkt148, TPFLogiczne)
RYCO_TB_PLAIN(TPIT36PIT37_UlgaNaPowrotArt21Ust1Pkt152, TPFLogiczne)
RYCO_TB_PLAIN(TPIT36PIT37_UlgaDlaRodzin4PlusArt21Ust1Pkt153, TPFLogiczne)
RYCO_TB_PLAIN(TPIT36PIT37_UlgaDlaPracujSeniorArt21Ust1Pkt154, TPFLogiczne)
RYCO_TB_PLAIN(TPIT36_KorzystZeZwolnArt21Ust1Pkt63aLub63b, TPFLogiczne)
RYCO_TB_PLAIN(TPIT36_WybralOpodatkSkalaDlaDochPDGZRokuOpodatkLiniowo, TPFLogiczne)
RYCO_TB_PLAIN(TPIT36_WybralOpodatkSkalaDlaDochDSPRZRokuOpodatkLiniowo, TPFLogiczne)
RYCO_TB_PLAIN(TPIT36_WybralOpodatkSkalaDlaDochPDGZRokuOpodatkRyczalt, TPFLogiczne)
RYCO_TB_PLAIN(TPIT36_WybralOpodatkSkalaDlaDochNajemPrywZRokuOpodatkRyczalt, TPFLogiczne)
RYCO_TB_PLAIN(TPIT36_WybralOpodatkSkalaDlaDochSprzProdRosZwZRokuOpodatkRyczalt, TPFLogiczne)
#undef RYCO_TB_PLAIN


// The year of the art. 44 ust. 7a exemption: always the user's entry.
class TPIT36_RokZwolnieniaArt44Ust7a : public TPFNumeryczne {
public:
    using TPFNumeryczne::TPFNumeryczne;
    int32_t Min() override { return 0; }
    void AfterCalculate() override {
        TPFNumeryczne::AfterCalculate();
        SetIsResultField(false);
    }

protected:
    void DoCheckErrors() override;
};

void TPIT36_RokZwolnieniaArt44Ust7a::DoCheckErrors() {
    TPFNumeryczne::DoCheckErrors();
    TPITSkala* r = TbZeznanie(this);
    if (!InCheckPass() || !r)
        return;
    const bool wlasna = TbOsobaWlasna(this);
    QString t1, t2, t3;
    if (r->CzyPIT36() && r->GetSTypeFormul()) {
        t2 = QStringLiteral("podatnika");
        t3 = QStringLiteral("zmarły przedsiębiorca");
    } else if (wlasna) {
        t1 = QStringLiteral(" dotyczący podatnika");
        t2 = QStringLiteral("podatnika");
        t3 = QStringLiteral("podatnik");
    } else {
        t1 = QStringLiteral(" dotyczący małżonka");
        t2 = QStringLiteral("małżonka");
        t3 = QStringLiteral("małżonek");
    }
    if (!wlasna && !r->WypelnianiePolMalzonkaDozwolone())
        KomunikatPolaWypelnionegoPrzezUzytkownika(r, this);
    TDodatkoweInformacjePodatnika* a = r->DodatkoweInformacje->DodatkoweInformacjeOsoby(TbOsoba(this));
    if (r->CzyPIT37() || !a || !a->PIT36_InfDodat_5LatZwolnienieArt44Ust7a->GetValue())
        return;
    if (GetEmpty()) {
        AddErr(errLow,
               TbMsg(TUserMsgWeight::Low, false,
                     QStringLiteral("Nie wypełniono poz. %s albo w poz. %s niepotrzebnie zaznaczono kwadrat%s.")),
               {NumerPola(), a->PIT36_InfDodat_5LatZwolnienieArt44Ust7a->NumerPola(), t1});
    } else if (GlobalSettings()->CheckAllErrors() && (GetValue() > 2021 || GetValue() <= 2016)) {
        AddErr(errLow,
               TbMsg(TUserMsgWeight::Low, true,
                     QStringLiteral("Zwolnienie %s, o którym mowa w art. 44 ust.7a ustawy, można doliczać przez 5 lat "
                                    "następujących bezpośrednio po roku, w którym %s korzystał ze zwolnienia.")),
               {t2, t3});
    }
}

void TDodatkoweInformacjePodatnika::InitializeChilds() {
    TSkalaOsoba::InitializeChilds();
    PIT36_InfDodat_PrzychWylacznieZEmerZagr = CreateObj<TPIT36_InfDodat_PrzychWylacznieZEmerZagr>(
        this, QStringLiteral("uzyskiwał przychody wyłącznie z emerytury - renty zagranicznej"));
    PIT36_InfDodat_RokZwolnienieArt44Ust7a = CreateObj<TPIT36_InfDodat_RokZwolnienieArt44Ust7a>(
        this, QStringLiteral("korzysta, w roku podatkowym, za który składane jest zeznanie, ze zwolnienia na "
                             "podstawie art. 44 ust. 7a ustawy"));
    PIT36_InfDodat_5LatZwolnienieArt44Ust7a = CreateObj<TPIT36_InfDodat_5LatZwolnienieArt44Ust7a>(
        this, QStringLiteral("korzystał, w jednym z pięciu lat poprzedzających rok, za który składane jest "
                             "zeznanie, ze zwolnienia na podstawie art. 44 ust. 7a ustawy i w roku podatkowym, za "
                             "który składane jest zeznanie, dokonuje doliczenia na podstawie art. 44 ust. 7f "
                             "ustawy"));
    PIT36_InfDodatZwrotNiewykorzystOdliczArt26ea = CreateObj<TPIT36_InfDodatZwrotNiewykorzystOdliczArt26ea>(
        this, QStringLiteral("występuje o zwrot niewykorzystanego odliczenia na podstawie art. 26ea ustawy"));
    PIT36_ZrezygZWplacZaliczUproszczArt52r = CreateObj<TPFLogiczne>(
        this, QStringLiteral("zrezygnował w trakcie roku podatkowego z wpłacania zaliczek w formie uproszczonej na "
                             "podstawie art. 52r ustawy"));
    PIT36_ZlozylSprawozdAPAP = CreateObj<TPFLogiczne>(
        this, QStringLiteral("złożył sprawozdanie o realizacji uprzedniego porozumienia cenowego APA-P"));
    PIT36_RokZwolnieniaArt44Ust7a = CreateObj<TPIT36_RokZwolnieniaArt44Ust7a>(
        this, QStringLiteral("Rok (w którym ") + (FPodatnikOnForm ? QStringLiteral("podatnik") : QStringLiteral("małżonek")) +
                  QStringLiteral(" korzystał ze zwolnienia na podstawie art. 44 ust. 7a ustawy)"));
    PIT36_WybMetUstalDatPowstPrzychArt14Ust1j = CreateObj<TPIT36_WybMetUstalDatPowstPrzychArt14Ust1j>(
        this, QStringLiteral("wybrał metodę ustalania daty powstawania przychodów na podstawie art. 14 ust. 1j ustawy"));
    PIT36_WybMetUstalRoznKursArt14bUst2 = CreateObj<TPIT36_WybMetUstalRoznKursArt14bUst2>(
        this, QStringLiteral("wybrał metodę ustalania różnic kursowych, o której mowa w art. 14b ust. 2 ustawy"));
    PIT36_RezygnZeStosUstalRoznKursArt14bUst2 = CreateObj<TPIT36_RezygnZeStosUstalRoznKursArt14bUst2>(
        this,
        QStringLiteral("rezygnuje ze stosowania metody ustalania różnic kursowych, o której mowa w art. 14b ust. 2 ustawy"));
    PIT36_WybProwadzKsiagRachArt24aUst5 = CreateObj<TPIT36_WybProwadzKsiagRachArt24aUst5>(
        this, QStringLiteral("wybrał prowadzenie ksiąg rachunkowych na podstawie art. 24a ust. 5 ustawy"));
    PIT36_WybrKwartSposWplacZalArt44Ust3g = CreateObj<TPIT36_WybrKwartSposWplacZalArt44Ust3g>(
        this, QStringLiteral("wybrał kwartalny sposób wpłacania zaliczek na podstawie art. 44 ust. 3g ustawy"));
    PIT36_WybWplacZalFormUproszczonArt44Ust6b = CreateObj<TPIT36_WybWplacZalFormUproszczonArt44Ust6b>(
        this, QStringLiteral("wybrał wpłacanie zaliczek w formie uproszczonej na podstawie art. 44 ust. 6b ustawy"));
    PIT36PIT37_PrzychZwolnOdPodatStosPrac = CreateObj<TPIT36PIT37_PrzychZwolnOdPodatStosPrac>(
        this, QStringLiteral("Przychody ze stosunku służbowego, stosunku pracy, pracy nakładczej, spółdzielczego "
                             "stosunku pracy"));
    PIT36PIT37_PrzychZwolnOdPodatUmZlecArt13Pkt8 = CreateObj<TPIT36PIT37_PrzychZwolnOdPodatUmZlecArt13Pkt8>(
        this, QStringLiteral("Przychody z umów zlecenia, o których mowa w art. 13 pkt. 8 ustawy"));
    PIT36PIT37_PrzychZwolnOdPodatPrakAbsStazUczn = CreateObj<TPIT36PIT37_PrzychZwolnOdPodatPrakAbsStazUczn>(
        this, QStringLiteral("Przychody z praktyk absolwenckich i staży uczniowskich"));
    PIT36_ppSumaWplaconychZaliczek = CreateObj<TPIT36_ppSumaWplaconychZaliczek>(
        this, QStringLiteral("Suma wpłaconych zaliczek, zaliczek pobranych przez płatników oraz wpłaconego podatku, o "
                             "którym mowa w art. 30g ustawy"));
    PIT36PIT37_UlgaDlaMlodychArt21Ust1Pkt148 = CreateObj<TPIT36PIT37_UlgaDlaMlodychArt21Ust1Pkt148>(this);
    PIT36PIT37_UlgaNaPowrotArt21Ust1Pkt152 = CreateObj<TPIT36PIT37_UlgaNaPowrotArt21Ust1Pkt152>(this);
    PIT36PIT37_UlgaDlaRodzin4PlusArt21Ust1Pkt153 = CreateObj<TPIT36PIT37_UlgaDlaRodzin4PlusArt21Ust1Pkt153>(this);
    PIT36PIT37_UlgaDlaPracujSeniorArt21Ust1Pkt154 = CreateObj<TPIT36PIT37_UlgaDlaPracujSeniorArt21Ust1Pkt154>(this);
    PIT36PIT37_PrzychZwolnOdPodatZZasilkuMacierzyn = CreateObj<TPIT36PIT37_PrzychZwolnOdPodatZZasilkuMacierzyn>(this);
    PIT36_PrzychZwolnOdPodatZPDG = CreateObj<TPIT36_PrzychZwolnOdPodatZPDG>(this);
    PIT36_KorzystZeZwolnArt21Ust1Pkt63aLub63b = CreateObj<TPIT36_KorzystZeZwolnArt21Ust1Pkt63aLub63b>(this);
    PIT36_WybralOpodatkSkalaDlaDochPDGZRokuOpodatkLiniowo =
        CreateObj<TPIT36_WybralOpodatkSkalaDlaDochPDGZRokuOpodatkLiniowo>(this);
    PIT36_WybralOpodatkSkalaDlaDochDSPRZRokuOpodatkLiniowo =
        CreateObj<TPIT36_WybralOpodatkSkalaDlaDochDSPRZRokuOpodatkLiniowo>(this);
    PIT36_WybralOpodatkSkalaDlaDochPDGZRokuOpodatkRyczalt =
        CreateObj<TPIT36_WybralOpodatkSkalaDlaDochPDGZRokuOpodatkRyczalt>(this);
    PIT36_WybralOpodatkSkalaDlaDochNajemPrywZRokuOpodatkRyczalt =
        CreateObj<TPIT36_WybralOpodatkSkalaDlaDochNajemPrywZRokuOpodatkRyczalt>(this);
    PIT36_WybralOpodatkSkalaDlaDochSprzProdRosZwZRokuOpodatkRyczalt =
        CreateObj<TPIT36_WybralOpodatkSkalaDlaDochSprzProdRosZwZRokuOpodatkRyczalt>(this);

    TTbPrzychodZwolniony* sp = PIT36PIT37_PrzychZwolnOdPodatStosPrac;
    TTbPrzychodZwolniony* uz = PIT36PIT37_PrzychZwolnOdPodatUmZlecArt13Pkt8;
    TTbPrzychodZwolniony* zm = PIT36PIT37_PrzychZwolnOdPodatZZasilkuMacierzyn;
    TTbPrzychodZwolniony* dg = PIT36_PrzychZwolnOdPodatZPDG;
    FList_0CDB95B4_D45F_4772_9309_A6139C46B0C9 = {sp->Pkt148, sp->Pkt152, sp->Pkt153, sp->Pkt154, uz->Pkt148,
                                                  uz->Pkt152, uz->Pkt153, uz->Pkt154,
                                                  PIT36PIT37_PrzychZwolnOdPodatPrakAbsStazUczn, zm->Pkt148, zm->Pkt152,
                                                  zm->Pkt153, zm->Pkt154};
    FList_974CA0EE_6A1B_4835_800E_F7F02135E967 = FList_0CDB95B4_D45F_4772_9309_A6139C46B0C9;
    FList_974CA0EE_6A1B_4835_800E_F7F02135E967 << dg->Pkt152 << dg->Pkt153 << dg->Pkt154;
}

namespace taxbase_extra_info_cpp {

TPoleFormularza* PierwszeZDanymi(const QList<TPoleFormularza*>& pPola) {
    for (TPoleFormularza* p : pPola)
        if (TbWypelniony(p))
            return p;
    return nullptr;
}

Currency SumaPol(const QList<TPoleFormularza*>& pPola) {
    Currency s;
    for (TPoleFormularza* p : pPola)
        s += TbW(dynamic_cast<TPFKwotowe*>(p));
    return s;
}

// One block of the relief limits: the message goes to the first box that holds data.
void SprawdzBlok(const QList<TPoleFormularza*>& pPola, Currency pLimit, const QString& pTekst,
                 TPoleFormularza* pCel = nullptr) {
    TPoleFormularza* cel = pCel ? pCel : PierwszeZDanymi(pPola);
    if (!cel || SumaPol(pPola) <= pLimit)
        return;
    QVariantList args;
    for (TPoleFormularza* p : pPola)
        args << p->NumerPola();
    args << TbKw(pLimit);
    cel->AddErr(errHigh, TbMsg(TUserMsgWeight::High, false, pTekst), args);
}

const QString kOgon = QStringLiteral(
    " przekracza limit %m zł. Nadwyżka ponad kwotę objętą zwolnieniem podlega opodatkowaniu (należy ją wykazać w "
    "części \"Dochody / straty ze źródeł przychodów\").");

} // namespace taxbase_extra_info_cpp

void TDodatkoweInformacjePodatnika::DoCheckErrors() {
    using namespace taxbase_extra_info_cpp;
    TSkalaOsoba::DoCheckErrors();
    TPITSkala* r = TbZeznanie(this);
    if (!InCheckPass() || !r)
        return;
    if (!FPodatnikOnForm && !r->WypelnianiePolMalzonkaDozwolone())
        return;
    const bool pit37 = r->CzyPIT37();
    const bool pit36 = r->CzyPIT36() && !r->GetSTypeFormul();
    auto* sp = PIT36PIT37_PrzychZwolnOdPodatStosPrac;
    auto* uz = PIT36PIT37_PrzychZwolnOdPodatUmZlecArt13Pkt8;
    auto* zm = PIT36PIT37_PrzychZwolnOdPodatZZasilkuMacierzyn;
    auto* dg = PIT36_PrzychZwolnOdPodatZPDG;
    const QString cztery = QStringLiteral("Suma kwot z poz. %s, poz. %s, poz. %s i poz. %s") + kOgon;
    const QString trzy = QStringLiteral("Suma kwot z poz. %s, poz. %s i poz. %s") + kOgon;
    if (pit37 || pit36) {
        SprawdzBlok({sp->Pkt148, uz->Pkt148, PIT36PIT37_PrzychZwolnOdPodatPrakAbsStazUczn, zm->Pkt148},
                    TbLimit(this, 57), cztery);
        const int rodzaje[] = {58, 59, 60};
        for (int i = 0; i < 3; ++i) {
            auto czesc = [i](TTbPrzychodZwolniony* p) {
                return i == 0 ? p->Pkt152 : i == 1 ? p->Pkt153 : p->Pkt154;
            };
            if (pit37)
                SprawdzBlok({czesc(sp), czesc(uz), czesc(zm)}, TbLimit(this, rodzaje[i]), trzy);
            else
                SprawdzBlok({czesc(sp), czesc(uz), czesc(zm), czesc(dg)}, TbLimit(this, rodzaje[i]), cztery);
        }
        int flagi = 0;
        for (TPFLogiczne* f : {PIT36PIT37_UlgaDlaMlodychArt21Ust1Pkt148, PIT36PIT37_UlgaNaPowrotArt21Ust1Pkt152,
                               PIT36PIT37_UlgaDlaRodzin4PlusArt21Ust1Pkt153, PIT36PIT37_UlgaDlaPracujSeniorArt21Ust1Pkt154})
            flagi += f->GetValue() ? 1 : 0;
        if (flagi >= 2) {
            QList<TPoleFormularza*> razem{sp, uz, PIT36PIT37_PrzychZwolnOdPodatPrakAbsStazUczn, zm};
            if (!pit37)
                razem << dg;
            TPoleFormularza* cel = PierwszeZDanymi(pit37 ? FList_0CDB95B4_D45F_4772_9309_A6139C46B0C9
                                                         : FList_974CA0EE_6A1B_4835_800E_F7F02135E967);
            if (cel && PierwszeZDanymi(razem))
                SprawdzBlok(razem, TbLimit(this, 61),
                            (pit37 ? QStringLiteral("Suma kwot z poz. %s, %s, %s i %s")
                                   : QStringLiteral("Suma kwot z poz. %s, %s, %s, %s i %s")) +
                                kOgon,
                            cel);
        }
    }
    if (!TbWypelniony(sp))
        return;
    const TKogoDane k = TbOsoba(this);
    TPFKwotowe* kosztySP = TbPoleZrodla(r, TbZrodlo::SP, k, QStringLiteral("TPIT36PIT37_KosztySP50Proc"));
    TPFKwotowe* kosztySPKraj = TbPoleZrodla(r, TbZrodlo::SP, k, QStringLiteral("TPIT36PIT37_ppKosztySP50ProcKraj"));
    TPFKwotowe* kosztyPr = TbPoleZrodla(r, TbZrodlo::Prawa, k, QStringLiteral("TPIT36PIT37_KosztyPrawa50Proc"));
    TPFKwotowe* kosztyPrKraj = TbPoleZrodla(r, TbZrodlo::Prawa, k, QStringLiteral("TPIT36PIT37_ppKrajKosztyPrawa50Proc"));
    const Currency s = TbW(kosztySP) + TbW(sp) + TbW(kosztyPr);
    const Currency limit = TbLimit(this, 25);
    if (s <= limit)
        return;
    TPoleFormularza* cel = nullptr;
    if (pit37 && TbWypelniony(kosztyPrKraj))
        cel = kosztyPrKraj;
    else if (!pit37 && TbWypelniony(kosztyPr))
        cel = kosztyPr;
    else if (pit37 && TbWypelniony(kosztySPKraj))
        cel = kosztySPKraj;
    else if (!pit37 && TbWypelniony(kosztySP))
        cel = kosztySP;
    else
        cel = PierwszeZDanymi({sp->Pkt148, sp->Pkt152, sp->Pkt153, sp->Pkt154});
    if (cel)
        cel->AddErr(errHigh,
                    TbMsg(TUserMsgWeight::High, false,
                          QStringLiteral("W przypadku zastosowania zwolnienia, o którym mowa w art. 21 ust. 1 pkt 148 "
                                         "lit. a, pkt 152 lit. a, pkt 153 lit. a oraz pkt 154 w zakresie przychodów ze "
                                         "stosunku służbowego, stosunku pracy, pracy nakładczej, spółdzielczego stosunku "
                                         "pracy, suma łącznych kosztów uzyskania przychodów, o których mowa w art. 22 "
                                         "ust. 9 pkt 1-3, oraz przychodów zwolnionych od podatku na podstawie art. 21 "
                                         "ust. 1 pkt 148 lit. a, pkt 152 lit. a, pkt 153 lit. a oraz pkt 154 w zakresie "
                                         "przychodów ze stosunku służbowego, stosunku pracy, pracy nakładczej, "
                                         "spółdzielczego stosunku pracy, nie może w roku podatkowym przekroczyć kwoty "
                                         "%m zł.")),
                    {TbKw(limit)});
}

void TDodatkoweInformacjeMalzonkow::DoCheckErrors() {
    TSkalaPara::DoCheckErrors();
    TbKomunikatyDrugiejOsoby(this);
}
