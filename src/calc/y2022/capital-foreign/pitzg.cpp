// The PIT/ZG annex: its tree in creation order, the list that makes it, and the return it belongs to.

#include "calc/y2022/capital-foreign/pitzg.h"

#include "calc/framework/form_bases.h"
#include "calc/framework/form_registry.h"
#include "calc/y2022/capital-foreign/capital_foreign_registration.h"
#include "calc/y2022/capital-foreign/pitzg_business.h"
#include "calc/y2022/capital-foreign/pitzg_sections.h"
#include "calc/y2022/formset/footer_line.h"
#include "calc/y2022/formset/identification_data.h"
#include "calc/y2022/formset/place_boxes.h"
#include "calc/y2022/formset/shared_routines.h"
#include "calc/y2022/pit36-37/pit_skala.h"
#include "calc/y2022/pit36-37/skala_kind.h"

namespace pitzg_cpp {

QString R8() {
    return QStringLiteral("Dochód z art. 27 ust. 8 ustawy");
}
QString R9() {
    return QStringLiteral("Dochód z art. 27 ust. 9 i 9a ustawy");
}
QString RP() {
    return QStringLiteral("Podatek zapłacony za granicą od dochodów z art. 27 ust. 9 i 9a ustawy");
}

QString L148() {
    return QStringLiteral("ulga dla młodych, o której mowa w art. 21 ust. 1 pkt 148 ustawy");
}
QString L152() {
    return QStringLiteral("ulga na powrót, o której mowa w art. 21 ust. 1 pkt 152 ustawy");
}
QString L153() {
    return QStringLiteral("ulga dla rodzin 4+, o której mowa w art. 21 ust. 1 pkt 153 ustawy");
}
QString L154() {
    return QStringLiteral("ulga dla pracujących seniorów, o której mowa w art. 21 ust. 1 pkt 154 ustawy");
}

// Exempt revenue moved only to the exempt-revenue part of the PIT-36.
QString EX(const QString& pPrzedrostek, const QString& pUlga) {
    return pPrzedrostek +
           QStringLiteral(
               " uzyskane z zagranicy NIE uwzględniane w obliczeniach na PIT/ZG a przenoszone jedynie do "
               "części \"Przychody zwolnione ... art. 21 ust. 1 pkt 148, 152-154 ustawy\" na PIT-36 "
               "wynikające z:\r\n") +
           pUlga;
}
QString EX(const QString& pUlga) {
    return EX(QStringLiteral("Przychody"), pUlga);
}

QString ET(const QString& pUlga) {
    return QStringLiteral(
               "Kwoty podatku zapłaconego za granicą NIE uwzględniane w obliczeniach przypadające na "
               "przychody zwolnione w ramach:\r\n") +
           pUlga;
}

QString PrzychSP() {
    return QStringLiteral("Przychód - stosunek służbowy, stosunek pracy ...");
}
QString KosztyKUP() {
    return QStringLiteral("Koszty uzyskania przychodów");
}
QString BiletySP() {
    return QStringLiteral(
        "Wydatki (udokumentowane wyłącznie imiennymi biletami okresowymi) na dojazd do zakładu lub "
        "zakładów pracy środkami transportu autobusowego, kolejowego, promowego lub komunikacji "
        "miejskiej");
}
QString AutorskieSP() {
    return QStringLiteral(
        "Faktycznie poniesione koszty uzyskania przychodów (art. 22 ust. 9 pkt 3 ustawy) z tytułu "
        "korzystania przez twórców z praw autorskich i artystów wykonawców z praw pokrewnych, w "
        "rozumieniu odrębnych przepisów, lub rozporządzania przez nich tymi prawami");
}
QString SPBez50() {
    return QStringLiteral(
        "Stosunek służbowy, stosunek pracy ..., do których osoba NIE stosuje 50% kosztów uzyskania "
        "przychodów na podstawie art. 22 ust. 9 pkt 3 ustawy");
}
QString SPZ50() {
    return QStringLiteral(
        "Przychody, do których osoba stosuje 50% koszty uzyskania przychodów na podstawie art. 22 "
        "ust. 9 pkt 3 ustawy");
}
QString Przych50SP() {
    return QStringLiteral(
        "Przychód, do którego stosuje się 50% koszty uzyskania przychodów na podstawie art. 22 ust. "
        "9 pkt 3 ustawy - stosunek służbowy, stosunek pracy ...");
}
QString Koszty50SP() {
    return QStringLiteral(
        "Koszty uzyskania przychodu, do których można zastosować odliczenie kosztów uzyskania "
        "przychodów na podstawie art. 22 ust. 9 pkt 3 ustawy, tj. z tytułu korzystania przez "
        "twórców z praw autorskich i artystów wykonawców z praw pokrewnych, w rozumieniu odrębnych "
        "przepisów, lub rozporządzania przez nich tymi prawami");
}
QString DodatkInf() {
    return QStringLiteral("Informacje dotyczące kosztów uzyskania przychodów");
}
QString PrzychDG() {
    return QStringLiteral("Przychód - pozarolnicza działalność gospodarcza");
}
QString KosztyDG() {
    return QStringLiteral("Koszty uzyskania przychodu - pozarolnicza działalność gospodarcza");
}

// The annex a node sits in.
TPITZG* AneksWezla(const TFormNode* pNode) {
    return pNode->GetContextClass<TPITZG>();
}

bool PresetPIT36(const TFormNode* pNode) {
    TPITZG* z = AneksWezla(pNode);
    return z && z->CzyZalaczonyDoPIT36();
}

} // namespace pitzg_cpp

// ---------------------------------------------------------------- plain boxes

class TPITZG_Rok : public Ex2022::UPITClasses::TRok {
public:
    using Ex2022::UPITClasses::TRok::TRok;
};
// Name and code stay together: a typed one fills the other from the dictionary; both stay open for typing
// and a disagreement of two typed values is left to the checks.
class TPITZG_Panstwo : public TPFTekst240 {
public:
    using TPFTekst240::TPFTekst240;
    TError* ValueNotEqualMessage() override { return nullptr; }

protected:
    void DoCalculate() override {
        TPFTekst240::DoCalculate();
        if (TPITZG* z = pitzg_cpp::AneksWezla(this); z && !z->PITZG_KodKraju->GetEmpty()) {
            TPITZG_KrajRecord k;
            ZnajdzKraj(QString(), z->PITZG_KodKraju->GetValue(), k);
            if (!k.NazwaKraju.isEmpty()) SetValue(k.NazwaKraju);
        }
        SetIsResultField(false);
    }
};
class TPITZG_KodKraju : public TPFTekst240 {
public:
    using TPFTekst240::TPFTekst240;
    TError* ValueNotEqualMessage() override { return nullptr; }

protected:
    void DoCalculate() override {
        TPFTekst240::DoCalculate();
        if (TPITZG* z = pitzg_cpp::AneksWezla(this); z && !z->Panstwo->GetEmpty()) {
            TPITZG_KrajRecord k;
            ZnajdzKraj(z->Panstwo->GetValue(), QString(), k);
            if (!k.KodKraju.isEmpty()) SetValue(k.KodKraju);
        }
        SetIsResultField(false);
    }
};

// An option preset on a PIT-36 when the value did not come from outside.
class TPITZG_OpcjaDomyslnaPIT36 : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
    void DoInitializeTransferValue() override {
        TEnumItem::DoInitializeTransferValue();
        if (pitzg_cpp::PresetPIT36(this)) SetInitValue(true);
    }
};

class TPITZG_ZJednegoSP : public TPITZG_OpcjaDomyslnaPIT36 {
public:
    using TPITZG_OpcjaDomyslnaPIT36::TPITZG_OpcjaDomyslnaPIT36;
};
class TPITZG_ZWieluSP : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
};
class TPITZG_BezDojazdu : public TPITZG_OpcjaDomyslnaPIT36 {
public:
    using TPITZG_OpcjaDomyslnaPIT36::TPITZG_OpcjaDomyslnaPIT36;
};
class TPITZG_ZDojazdem : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
};
class TPITZG_NieBylWyplDodatekZaRozlake : public TPITZG_OpcjaDomyslnaPIT36 {
public:
    using TPITZG_OpcjaDomyslnaPIT36::TPITZG_OpcjaDomyslnaPIT36;
};
class TPITZG_BylWyplDodatekZaRozlake : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
};
class TPITZG_ZJednegoStosunkuPrawnego : public TPITZG_OpcjaDomyslnaPIT36 {
public:
    using TPITZG_OpcjaDomyslnaPIT36::TPITZG_OpcjaDomyslnaPIT36;
};
class TPITZG_ZKilkuStosunkowPrawnych : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
};

namespace pitzg_cpp {
// A choice of two options, created in this order with their captions.
template <class T1, class T2>
TPFEnum* UtworzWybor(TPFEnum* pWybor, TEnumItem*& p1, const QString& pCaption1, TEnumItem*& p2,
                     const QString& pCaption2) {
    p1 = pWybor->AddEnum<T1>();
    p1->SetCaption(pCaption1);
    p2 = pWybor->AddEnum<T2>();
    p2->SetCaption(pCaption2);
    return pWybor;
}
} // namespace pitzg_cpp

// Employment choices of both columns: the options are made by the costs node.
class TPITZG_ppAKosztySPIloscSP : public TPFEnum {
public:
    using TPFEnum::TPFEnum;
};
class TPITZG_ppAKosztySPInfoDojazd : public TPFEnum {
public:
    using TPFEnum::TPFEnum;
};
class TPITZG_ppAKosztySPDodatekZaRozlake : public TPFEnum {
public:
    using TPFEnum::TPFEnum;
};
class TPITZG_ppBKosztySPIloscSP : public TPFEnum {
public:
    using TPFEnum::TPFEnum;
};
class TPITZG_ppBKosztySPInfoDojazd : public TPFEnum {
public:
    using TPFEnum::TPFEnum;
};
class TPITZG_ppBKosztySPDodatekZaRozlake : public TPFEnum {
public:
    using TPFEnum::TPFEnum;
};

namespace pitzg_cpp {
template <class TIlosc, class TDojazd, class TRozlaka>
void UtworzKosztySPDodatkInf(TPITZG_KosztySPDodatkInf* n) {
    n->KosztySPIloscSP = UtworzWybor<TPITZG_ZJednegoSP, TPITZG_ZWieluSP>(
        TFormNode::CreateObj<TIlosc>(n, QString(), true), n->ZJednegoSP,
        QStringLiteral("Z jednego stosunku pracy"), n->ZWieluSP, QStringLiteral("Z wielu stosunków pracy"));
    n->KosztySPInfoDojazd = UtworzWybor<TPITZG_BezDojazdu, TPITZG_ZDojazdem>(
        TFormNode::CreateObj<TDojazd>(n, QString(), true), n->BezDojazdu,
        QStringLiteral("Bez dojazdu z innej miejscowości"), n->ZDojazdem,
        QStringLiteral("Dojazd z innej miejscowości"));
    n->KosztySPDodatekZaRozlake =
        UtworzWybor<TPITZG_NieBylWyplDodatekZaRozlake, TPITZG_BylWyplDodatekZaRozlake>(
            TFormNode::CreateObj<TRozlaka>(n, QString(), true), n->NieBylWyplDodatekZaRozlake,
            QStringLiteral("Nie był wypłacany dodatek za rozłąkę"), n->BylWyplDodatekZaRozlake,
            QStringLiteral("Był wypłacany dodatek za rozłąkę"));
}
} // namespace pitzg_cpp

void TPITZG_ppAKosztySPBezAutorskDodatkInf::InitializeChilds() {
    using namespace pitzg_cpp;
    TFormNode::InitializeChilds();
    UtworzKosztySPDodatkInf<TPITZG_ppAKosztySPIloscSP, TPITZG_ppAKosztySPInfoDojazd,
                            TPITZG_ppAKosztySPDodatekZaRozlake>(this);
}

void TPITZG_ppBKosztySPBezAutorskDodatkInf::InitializeChilds() {
    using namespace pitzg_cpp;
    TFormNode::InitializeChilds();
    UtworzKosztySPDodatkInf<TPITZG_ppBKosztySPIloscSP, TPITZG_ppBKosztySPInfoDojazd,
                            TPITZG_ppBKosztySPDodatekZaRozlake>(this);
}

// Employment boxes.
class TPITZG_ppAPrzychSP : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPITZG_ppAKosztySPKw : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPITZG_ppAKosztySPBilety : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPITZG_ppAKosztySPAutorskie : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPITZG_ppAPrzychSP50ProcKoszty : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPITZG_ppAKosztySP50Proc : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPITZG_ppBPrzychSP : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPITZG_ppBKosztySPKw : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPITZG_ppBKosztySPBilety : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPITZG_ppBKosztySPAutorskie : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPITZG_ppBPrzychSP50ProcKoszty : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPITZG_ppBKosztySP50Proc : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPITZG_ppBPrzychSPArt21Ust1Pkt148 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPITZG_ppBPrzychSPArt21Ust1Pkt152 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPITZG_ppBPrzychSPArt21Ust1Pkt153 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPITZG_ppBPrzychSPArt21Ust1Pkt154 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPITZG_ppPodatekSPArt21Ust1Pkt148 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPITZG_ppPodatekSPArt21Ust1Pkt152 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPITZG_ppPodatekSPArt21Ust1Pkt153 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPITZG_ppPodatekSPArt21Ust1Pkt154 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

// Employment costs capped at the statutory limit of the chosen case.
class TPITZG_KosztySPKwPoLimicie : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    bool ZmiennaFormularza() override { return true; }

protected:
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        auto* sp = dynamic_cast<TPITZG_SPBezAutors50Proc*>(Parent());
        TPITZG_KosztySPDodatkInf* inf = sp ? sp->DodatkInf : nullptr;
        if (!inf) return;
        ObliczKosztyPracyZLimitem(inf->KosztySPInfoDojazd, inf->KosztySPIloscSP, inf->ZDojazdem,
                                  GlobalSettings(), this, sp->KosztySPKw, inf->ZJednegoSP, inf->ZWieluSP,
                                  inf->BezDojazdu);
    }
};
class TPITZG_ppAKosztySPKwPoLimicie : public TPITZG_KosztySPKwPoLimicie {
public:
    using TPITZG_KosztySPKwPoLimicie::TPITZG_KosztySPKwPoLimicie;
};
class TPITZG_ppBKosztySPKwPoLimicie : public TPITZG_KosztySPKwPoLimicie {
public:
    using TPITZG_KosztySPKwPoLimicie::TPITZG_KosztySPKwPoLimicie;
};

namespace pitzg_cpp {
template <class T> T* Box(TFormNode* pParent, const QString& pCaption = QString()) {
    return TFormNode::CreateObj<T>(pParent, pCaption, true);
}

template <class TPrzych, class TKw, class TPoLim, class TInf, class TBil, class TAut>
TInf* UtworzSPBezAutors50Proc(TPITZG_SPBezAutors50Proc* n) {
    n->PrzychSP = Box<TPrzych>(n, PrzychSP());
    n->KosztySPKw = Box<TKw>(n, KosztyKUP());
    n->KosztySPKwPoLimicie = Box<TPoLim>(n);
    TInf* inf = Box<TInf>(n, DodatkInf());
    n->DodatkInf = inf;
    n->KosztySPBilety = Box<TBil>(n, BiletySP());
    n->KosztySPAutorskie = Box<TAut>(n, AutorskieSP());
    return inf;
}

// Employment income of one column: revenue less the larger of the limited costs and the tickets, the
// author's costs and the 50 % costs; never negative.
void ObliczDochodSP(TKwota2Nieujemna* pWynik, TPITZG_SPBezAutors50Proc* pBez, TPITZG_SPZAutors50Proc* pZ) {
    if (!pBez || !pZ) return;
    ObliczKwotePoOdliczeniach(pBez->PrzychSP, pBez->KosztySPKw, pBez->KosztySPBilety,
                              pBez->KosztySPKwPoLimicie, pZ->KosztySP50Proc, pZ->PrzychSP50ProcKoszty,
                              pBez->KosztySPAutorskie, pWynik);
}
} // namespace pitzg_cpp

void TPITZG_ppASPBezAutors50Proc::InitializeChilds() {
    using namespace pitzg_cpp;
    TFormNode::InitializeChilds();
    PITZG_ppAKosztySPBezAutorskDodatkInf =
        UtworzSPBezAutors50Proc<TPITZG_ppAPrzychSP, TPITZG_ppAKosztySPKw, TPITZG_ppAKosztySPKwPoLimicie,
                                TPITZG_ppAKosztySPBezAutorskDodatkInf, TPITZG_ppAKosztySPBilety,
                                TPITZG_ppAKosztySPAutorskie>(this);
}

void TPITZG_ppBSPBezAutors50Proc::InitializeChilds() {
    using namespace pitzg_cpp;
    TFormNode::InitializeChilds();
    PITZG_ppBKosztySPBezAutorskDodatkInf =
        UtworzSPBezAutors50Proc<TPITZG_ppBPrzychSP, TPITZG_ppBKosztySPKw, TPITZG_ppBKosztySPKwPoLimicie,
                                TPITZG_ppBKosztySPBezAutorskDodatkInf, TPITZG_ppBKosztySPBilety,
                                TPITZG_ppBKosztySPAutorskie>(this);
    PITZG_ppBPrzychSP = Box<TPITZG_ppBPrzychSP>(this, pitzg_cpp::PrzychSP());
    PITZG_ppBKosztySPKw = Box<TPITZG_ppBKosztySPKw>(this, KosztyKUP());
    PITZG_ppBKosztySPBilety = Box<TPITZG_ppBKosztySPBilety>(this, BiletySP());
    PITZG_ppBKosztySPAutorskie = Box<TPITZG_ppBKosztySPAutorskie>(this, AutorskieSP());
    PITZG_ppBKosztySPKwPoLimicie = Box<TPITZG_ppBKosztySPKwPoLimicie>(this);
    PITZG_ppBPrzychSPArt21Ust1Pkt148 = Box<TPITZG_ppBPrzychSPArt21Ust1Pkt148>(this, EX(L148()));
    PITZG_ppBPrzychSPArt21Ust1Pkt152 = Box<TPITZG_ppBPrzychSPArt21Ust1Pkt152>(this, EX(L152()));
    PITZG_ppBPrzychSPArt21Ust1Pkt153 = Box<TPITZG_ppBPrzychSPArt21Ust1Pkt153>(this, EX(L153()));
    PITZG_ppBPrzychSPArt21Ust1Pkt154 = Box<TPITZG_ppBPrzychSPArt21Ust1Pkt154>(this, EX(L154()));
}

void TPITZG_ppASPZAutors50Proc::InitializeChilds() {
    using namespace pitzg_cpp;
    TFormNode::InitializeChilds();
    PrzychSP50ProcKoszty = Box<TPITZG_ppAPrzychSP50ProcKoszty>(this, Przych50SP());
    KosztySP50Proc = Box<TPITZG_ppAKosztySP50Proc>(this, Koszty50SP());
}

void TPITZG_ppBSPZAutors50Proc::InitializeChilds() {
    using namespace pitzg_cpp;
    TFormNode::InitializeChilds();
    PrzychSP50ProcKoszty = Box<TPITZG_ppBPrzychSP50ProcKoszty>(this, Przych50SP());
    KosztySP50Proc = Box<TPITZG_ppBKosztySP50Proc>(this, Koszty50SP());
}

void TPITZG_ADochodSP::InitializeChilds() {
    using namespace pitzg_cpp;
    TKwota2Nieujemna::InitializeChilds();
    PITZG_ppASPBezAutors50Proc = Box<TPITZG_ppASPBezAutors50Proc>(this, SPBez50());
    PITZG_ppASPZAutors50Proc = Box<TPITZG_ppASPZAutors50Proc>(this, SPZ50());
}

void TPITZG_ADochodSP::DoCalculate() {
    using namespace pitzg_cpp;
    TKwota2Nieujemna::DoCalculate();
    ObliczDochodSP(this, PITZG_ppASPBezAutors50Proc, PITZG_ppASPZAutors50Proc);
}

void TPITZG_BDochodSP::InitializeChilds() {
    using namespace pitzg_cpp;
    TKwota2Nieujemna::InitializeChilds();
    PITZG_ppBSPBezAutors50Proc = Box<TPITZG_ppBSPBezAutors50Proc>(this, SPBez50());
    PITZG_ppBSPZAutors50Proc = Box<TPITZG_ppBSPZAutors50Proc>(this, SPZ50());
}

void TPITZG_BDochodSP::DoCalculate() {
    using namespace pitzg_cpp;
    TKwota2Nieujemna::DoCalculate();
    ObliczDochodSP(this, PITZG_ppBSPBezAutors50Proc, PITZG_ppBSPZAutors50Proc);
}

void TPITZG_PodatekSP::InitializeChilds() {
    using namespace pitzg_cpp;
    TKwota2Nieujemna::InitializeChilds();
    PITZG_ppPodatekSPArt21Ust1Pkt148 = Box<TPITZG_ppPodatekSPArt21Ust1Pkt148>(this, ET(L148()));
    PITZG_ppPodatekSPArt21Ust1Pkt152 = Box<TPITZG_ppPodatekSPArt21Ust1Pkt152>(this, ET(L152()));
    PITZG_ppPodatekSPArt21Ust1Pkt153 = Box<TPITZG_ppPodatekSPArt21Ust1Pkt153>(this, ET(L153()));
    PITZG_ppPodatekSPArt21Ust1Pkt154 = Box<TPITZG_ppPodatekSPArt21Ust1Pkt154>(this, ET(L154()));
}

void TPITZG_StosunekPracy::InitializeChilds() {
    using namespace pitzg_cpp;
    TFormNode::InitializeChilds();
    PITZG_ADochodSP = Box<TPITZG_ADochodSP>(this, R8());
    PITZG_BDochodSP = Box<TPITZG_BDochodSP>(this, R9());
    PITZG_PodatekSP = Box<TPITZG_PodatekSP>(this, RP());
}

// ---------------------------------------------------------------- business

class TPITZG_APrzychDGArt27Ust8 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
// Takes the art. 27 ust. 8 revenue typed in the section.
class TPITZG_ppAPrzychDG : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;

protected:
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        auto* dg = GetContextClass<TPITZG_DG>();
        TKwota2Nieujemna* z = dg ? dg->PITZG_APrzychDGArt27Ust8 : nullptr;
        if (!z || z->GetEmpty())
            SetEmpty(true);
        else
            SetValue(z->GetValue());
    }
};
class TPITZG_ppAKosztyDG : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPITZG_ppBPrzychDG : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;

protected:
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        if (auto* d = GetContextClass<TPITZG_BDochodDG>()) PITZGObliczKwoteDG(this, d->PITZG_ppBPrzychDGObliczenie, TPITZGKwotaPITB::Przychod, false);
    }
};
class TPITZG_ppBKosztyDG : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;

protected:
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        if (auto* d = GetContextClass<TPITZG_BDochodDG>()) PITZGObliczKwoteDG(this, d->PITZG_ppBKosztyDGObliczenie, TPITZGKwotaPITB::Koszty, false);
    }
};
class TPITZG_ppBPrzychDGObliczenie : public TKwota2Nieujemna_Zmienna {
public:
    using TKwota2Nieujemna_Zmienna::TKwota2Nieujemna_Zmienna;
};
class TPITZG_ppBKosztyDGObliczenie : public TKwota2Nieujemna_Zmienna {
public:
    using TKwota2Nieujemna_Zmienna::TKwota2Nieujemna_Zmienna;
};
class TPITZG_ppBPrzychDGArt21Ust1Pkt152 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;

protected:
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        if (auto* d = GetContextClass<TPITZG_BDochodDG>()) PITZGObliczCzescZwolniona(this, d->PITZG_ppBPrzychDGArt21Ust1Pkt152Obliczenie, TPITZGKwotaPITB::Pkt152, false);
    }
};
class TPITZG_ppBPrzychDGArt21Ust1Pkt153 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;

protected:
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        if (auto* d = GetContextClass<TPITZG_BDochodDG>()) PITZGObliczCzescZwolniona(this, d->PITZG_ppBPrzychDGArt21Ust1Pkt153Obliczenie, TPITZGKwotaPITB::Pkt153, false);
    }
};
class TPITZG_ppBPrzychDGArt21Ust1Pkt154 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;

protected:
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        if (auto* d = GetContextClass<TPITZG_BDochodDG>()) PITZGObliczCzescZwolniona(this, d->PITZG_ppBPrzychDGArt21Ust1Pkt154Obliczenie, TPITZGKwotaPITB::Pkt154, false);
    }
};
class TPITZG_ppBPrzychDGArt21Ust1Pkt152Obliczenie : public TKwota2Nieujemna_Zmienna {
public:
    using TKwota2Nieujemna_Zmienna::TKwota2Nieujemna_Zmienna;
};
class TPITZG_ppBPrzychDGArt21Ust1Pkt153Obliczenie : public TKwota2Nieujemna_Zmienna {
public:
    using TKwota2Nieujemna_Zmienna::TKwota2Nieujemna_Zmienna;
};
class TPITZG_ppBPrzychDGArt21Ust1Pkt154Obliczenie : public TKwota2Nieujemna_Zmienna {
public:
    using TKwota2Nieujemna_Zmienna::TKwota2Nieujemna_Zmienna;
};
class TPITZG_ppBPodatekDGArt21Ust1Pkt152 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPITZG_ppBPodatekDGArt21Ust1Pkt153 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPITZG_ppBPodatekDGArt21Ust1Pkt154 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

namespace pitzg_cpp {
bool Pusta(TPFKwotowe* p) {
    return !p || p->GetEmpty();
}
Currency Wart(TPFKwotowe* p) {
    return Pusta(p) ? Currency() : p->GetValue();
}

// Revenue less costs, 0 when the costs exceed the revenue; empty when both are empty.
void UstawRoznice(TKwota2Nieujemna* pWynik, TPFKwotowe* pPrzychod, TPFKwotowe* pKoszty) {
    if (Pusta(pPrzychod) && Pusta(pKoszty)) {
        pWynik->SetEmpty(true);
        return;
    }
    const Currency d = Wart(pPrzychod) - Wart(pKoszty);
    pWynik->SetValue(d < Currency() ? Currency() : d);
}

// The sum of the filled parts; empty when every part is empty.
void UstawSume(TKwota2Nieujemna* pWynik, std::initializer_list<TPFKwotowe*> pCzesci) {
    bool jest = false;
    Currency s;
    for (TPFKwotowe* p : pCzesci)
        if (!Pusta(p)) {
            jest = true;
            s = s + p->GetValue();
        }
    if (jest)
        pWynik->SetValue(s);
    else
        pWynik->SetEmpty(true);
}
} // namespace pitzg_cpp

void TPITZG_ADochodDG::InitializeChilds() {
    using namespace pitzg_cpp;
    TKwota2Nieujemna::InitializeChilds();
    PITZG_ppAPrzychDG = Box<TPITZG_ppAPrzychDG>(this, PrzychDG());
    PITZG_ppAKosztyDG = Box<TPITZG_ppAKosztyDG>(this, KosztyDG());
}

void TPITZG_ADochodDG::DoCalculate() {
    using namespace pitzg_cpp;
    TKwota2Nieujemna::DoCalculate();
    UstawRoznice(this, PITZG_ppAPrzychDG, PITZG_ppAKosztyDG);
}

void TPITZG_BDochodDG::InitializeChilds() {
    using namespace pitzg_cpp;
    TKwota2Nieujemna::InitializeChilds();
    PITZG_ppBPrzychDG = Box<TPITZG_ppBPrzychDG>(this, PrzychDG());
    PITZG_ppBKosztyDG = Box<TPITZG_ppBKosztyDG>(this, KosztyDG());
    PITZG_ppBPrzychDGObliczenie = Box<TPITZG_ppBPrzychDGObliczenie>(this);
    PITZG_ppBKosztyDGObliczenie = Box<TPITZG_ppBKosztyDGObliczenie>(this);
    PITZG_ppBPrzychDGArt21Ust1Pkt152 = Box<TPITZG_ppBPrzychDGArt21Ust1Pkt152>(this, EX(L152()));
    PITZG_ppBPrzychDGArt21Ust1Pkt153 = Box<TPITZG_ppBPrzychDGArt21Ust1Pkt153>(this, EX(L153()));
    PITZG_ppBPrzychDGArt21Ust1Pkt154 = Box<TPITZG_ppBPrzychDGArt21Ust1Pkt154>(this, EX(L154()));
    PITZG_ppBPrzychDGArt21Ust1Pkt152Obliczenie = Box<TPITZG_ppBPrzychDGArt21Ust1Pkt152Obliczenie>(this);
    PITZG_ppBPrzychDGArt21Ust1Pkt153Obliczenie = Box<TPITZG_ppBPrzychDGArt21Ust1Pkt153Obliczenie>(this);
    PITZG_ppBPrzychDGArt21Ust1Pkt154Obliczenie = Box<TPITZG_ppBPrzychDGArt21Ust1Pkt154Obliczenie>(this);
}

void TPITZG_BDochodDG::DoCalculate() {
    using namespace pitzg_cpp;
    TKwota2Nieujemna::DoCalculate();
    UstawRoznice(this, PITZG_ppBPrzychDG, PITZG_ppBKosztyDG);
}

void TPITZG_BPodatekDG::InitializeChilds() {
    using namespace pitzg_cpp;
    TKwota2Nieujemna::InitializeChilds();
    PITZG_ppBPodatekDGArt21Ust1Pkt152 = Box<TPITZG_ppBPodatekDGArt21Ust1Pkt152>(this, ET(L152()));
    PITZG_ppBPodatekDGArt21Ust1Pkt153 = Box<TPITZG_ppBPodatekDGArt21Ust1Pkt153>(this, ET(L153()));
    PITZG_ppBPodatekDGArt21Ust1Pkt154 = Box<TPITZG_ppBPodatekDGArt21Ust1Pkt154>(this, ET(L154()));
}

void TPITZG_DG::InitializeChilds() {
    using namespace pitzg_cpp;
    TFormNode::InitializeChilds();
    PITZG_APrzychDGArt27Ust8 =
        Box<TPITZG_APrzychDGArt27Ust8>(this, QStringLiteral("Przychód z art. 27 ust. 8 ustawy"));
    PITZG_ADochodDG = Box<TPITZG_ADochodDG>(this, R8());
    PITZG_BDochodDG = Box<TPITZG_BDochodDG>(this, R9());
    PITZG_BPodatekDG = Box<TPITZG_BPodatekDG>(this, RP());
}

// ---------------------------------------------------------------- personal activity

// The number of legal relationships of an art. 13 cost limit.
class TPITZG_WyborStosunkowPrawnych : public TPFEnum {
public:
    using TPFEnum::TPFEnum;
    TEnumItem* ZJednegoStosunkuPrawnego = nullptr;
    TEnumItem* ZKilkuStosunkowPrawnych = nullptr;

protected:
    void InitializeChilds() override {
        TPFEnum::InitializeChilds();
        pitzg_cpp::UtworzWybor<TPITZG_ZJednegoStosunkuPrawnego, TPITZG_ZKilkuStosunkowPrawnych>(
            this, ZJednegoStosunkuPrawnego, QStringLiteral("Z JEDNEGO stosunku prawnego"),
            ZKilkuStosunkowPrawnych,
            QStringLiteral("Od więcej niż jednego podmiotu albo od tego samego podmiotu, ale z tytułu KILKU "
                           "stosunków prawnych"));
    }
};

class TPITZG_ppAKosztyDzialOsob_Art13Pkt7IloscPodm : public TPITZG_WyborStosunkowPrawnych {
public:
    using TPITZG_WyborStosunkowPrawnych::TPITZG_WyborStosunkowPrawnych;
};
class TPITZG_ppAKosztyDzialOsob_Art13Pkt9IloscPodm : public TPITZG_WyborStosunkowPrawnych {
public:
    using TPITZG_WyborStosunkowPrawnych::TPITZG_WyborStosunkowPrawnych;
};
class TPITZG_ppBKosztyDzialOsob_Art13Pkt7IloscPodm : public TPITZG_WyborStosunkowPrawnych {
public:
    using TPITZG_WyborStosunkowPrawnych::TPITZG_WyborStosunkowPrawnych;
};
class TPITZG_ppBKosztyDzialOsob_Art13Pkt9IloscPodm : public TPITZG_WyborStosunkowPrawnych {
public:
    using TPITZG_WyborStosunkowPrawnych::TPITZG_WyborStosunkowPrawnych;
};

namespace pitzg_cpp {
// Costs of art. 13 pkt 7 or 9 capped by the limit of one (kind 2) or several (kind 3) relationships.
Currency KosztyArt13ZLimitem(TPFKwotowe* pKwota, TPFEnum* pWybor, TGlobalSettings* pSettings) {
    if (Pusta(pKwota) || !pSettings) return Currency();
    auto* w = dynamic_cast<TPITZG_WyborStosunkowPrawnych*>(pWybor);
    const bool kilka = w && !w->GetEmpty() && w->ZKilkuStosunkowPrawnych->GetValue();
    const Currency limit = pSettings->LimitPodatkowy(kilka ? 3 : 2, 2022);
    return std::min(pKwota->GetValue(), limit);
}
} // namespace pitzg_cpp

class TPITZG_KosztyDzialOsob : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    bool ZmiennaFormularza() override { return true; }

protected:
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        auto* d = dynamic_cast<TPITZG_DochodDzialOsob*>(Parent());
        if (!d) return;
        if (pitzg_cpp::Pusta(d->Art13Pkt7Kw) && pitzg_cpp::Pusta(d->Art13Pkt9Kw) &&
            pitzg_cpp::Pusta(d->Art13Pkt2iOd4Do6i8Kw)) {
            SetEmpty(true);
            return;
        }
        SetValue(pitzg_cpp::Wart(d->Art13Pkt2iOd4Do6i8Kw) +
                 pitzg_cpp::KosztyArt13ZLimitem(d->Art13Pkt7Kw, d->Art13Pkt7IloscPodm, GlobalSettings()) +
                 pitzg_cpp::KosztyArt13ZLimitem(d->Art13Pkt9Kw, d->Art13Pkt9IloscPodm, GlobalSettings()));
    }
};
class TPITZG_ppAKosztyDzialOsob : public TPITZG_KosztyDzialOsob {
public:
    using TPITZG_KosztyDzialOsob::TPITZG_KosztyDzialOsob;
};
class TPITZG_ppBKosztyDzialOsob : public TPITZG_KosztyDzialOsob {
public:
    using TPITZG_KosztyDzialOsob::TPITZG_KosztyDzialOsob;
};

class TPITZG_ppAPrzychDzialOsob : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPITZG_ppAKosztyDzialOsob_Art13Pkt7Kw : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPITZG_ppAKosztyDzialOsob_Art13Pkt9Kw : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPITZG_ppAKosztyDzialOsob_Art13Pkt2iOd4Do6i8Kw : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPITZG_ppAPrzychDzialOsobUmZlecArt13Pkt8 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPITZG_ppAKosztyDzialOsobUmZlecArt13Pkt8 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPITZG_ppBPrzychDzialOsob : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPITZG_ppBKosztyDzialOsob_Art13Pkt7Kw : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPITZG_ppBKosztyDzialOsob_Art13Pkt9Kw : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPITZG_ppBKosztyDzialOsob_Art13Pkt2iOd4Do6i8Kw : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPITZG_ppBPrzychDzialOsobUmZlecArt13Pkt8 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPITZG_ppBKosztyDzialOsobUmZlecArt13Pkt8 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPITZG_ppBPrzychDzialOsobArt21Ust1Pkt148 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPITZG_ppBPrzychDzialOsobArt21Ust1Pkt152 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPITZG_ppBPrzychDzialOsobArt21Ust1Pkt153 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPITZG_ppBPrzychDzialOsobArt21Ust1Pkt154 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPITZG_ppBPodatekDzialOsobArt21Ust1Pkt148 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPITZG_ppBPodatekDzialOsobArt21Ust1Pkt152 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPITZG_ppBPodatekDzialOsobArt21Ust1Pkt153 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPITZG_ppBPodatekDzialOsobArt21Ust1Pkt154 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

namespace pitzg_cpp {
template <class TPrzych, class TKoszty, class TWybor7, class TKw7, class TWybor9, class TKw9, class TKw2,
          class TPrzychZl, class TKosztyZl>
void UtworzDzialOsob(TPITZG_DochodDzialOsob* n) {
    n->PrzychDzialOsob = Box<TPrzych>(
        n, QStringLiteral(
               "Przychód - działalność wykonywana osobiście ... (z wyjątkiem umów zlecenia, o których mowa "
               "w art. 13 pkt 8 ustawy)"));
    n->KosztyDzialOsob = Box<TKoszty>(
        n,
        QStringLiteral("Koszty uzyskania przychodu - działalność wykonywana osobiście ... (z wyjątkiem umów "
                       "zlecenia, o których mowa w art. 13 pkt 8 ustawy)"));
    n->Art13Pkt7IloscPodm = Box<TWybor7>(
        n,
        QStringLiteral("Ilość podmiotów dotyczących kosztów uzyskania przychodu z tytułu źródeł przychodów "
                       "wymienionych w art. 13 pkt 7 ustawy"));
    n->Art13Pkt7Kw =
        Box<TKw7>(n, QStringLiteral("Koszty uzyskania przychodu z zagranicy z tytułu źródeł przychodów "
                                    "wymienionych w art. 13 pkt 7 ustawy"));
    n->Art13Pkt9IloscPodm = Box<TWybor9>(
        n,
        QStringLiteral("Ilość podmiotów dotyczących kosztów uzyskania przychodu z tytułu źródeł przychodów "
                       "wymienionych w art. 13 pkt 9 ustawy"));
    n->Art13Pkt9Kw =
        Box<TKw9>(n, QStringLiteral("Koszty uzyskania przychodu z zagranicy z tytułu źródeł przychodów "
                                    "wymienionych w art. 13 pkt 9 ustawy"));
    n->Art13Pkt2iOd4Do6i8Kw = Box<TKw2>(
        n, QStringLiteral(
               "Koszty uzyskania przychodu z zagranicy z tytułu źródeł przychodów wymienionych w art. 13 "
               "pkt 2, 4, 6 i 8 ustawy (z wyjątkiem umów zlecenia, o których mowa w art. 13 pkt 8 "
               "ustawy)"));
    n->PrzychDzialOsobUmZlecArt13Pkt8 =
        Box<TPrzychZl>(n, QStringLiteral("Przychód z umów zlecenia, o których mowa w art. 13 pkt 8 ustawy"));
    n->KosztyDzialOsobUmZlecArt13Pkt8 = Box<TKosztyZl>(
        n,
        QStringLiteral("Koszty uzyskania przychodów z umów zlecenia, o których mowa w art. 13 pkt 8 ustawy"));
}
} // namespace pitzg_cpp

void TPITZG_DochodDzialOsob::DoCalculate() {
    using namespace pitzg_cpp;
    TKwota2Nieujemna::DoCalculate();
    if (Pusta(PrzychDzialOsob) && Pusta(PrzychDzialOsobUmZlecArt13Pkt8) && Pusta(KosztyDzialOsob) &&
        Pusta(KosztyDzialOsobUmZlecArt13Pkt8)) {
        SetEmpty(true);
        return;
    }
    const Currency d = Wart(PrzychDzialOsob) + Wart(PrzychDzialOsobUmZlecArt13Pkt8) -
                       (Wart(KosztyDzialOsob) + Wart(KosztyDzialOsobUmZlecArt13Pkt8));
    SetValue(d < Currency() ? Currency() : d);
}

void TPITZG_ADochodDzialOsob::InitializeChilds() {
    using namespace pitzg_cpp;
    TKwota2Nieujemna::InitializeChilds();
    UtworzDzialOsob<TPITZG_ppAPrzychDzialOsob, TPITZG_ppAKosztyDzialOsob,
                    TPITZG_ppAKosztyDzialOsob_Art13Pkt7IloscPodm, TPITZG_ppAKosztyDzialOsob_Art13Pkt7Kw,
                    TPITZG_ppAKosztyDzialOsob_Art13Pkt9IloscPodm, TPITZG_ppAKosztyDzialOsob_Art13Pkt9Kw,
                    TPITZG_ppAKosztyDzialOsob_Art13Pkt2iOd4Do6i8Kw, TPITZG_ppAPrzychDzialOsobUmZlecArt13Pkt8,
                    TPITZG_ppAKosztyDzialOsobUmZlecArt13Pkt8>(this);
    PITZG_ppAPrzychDzialOsob = PrzychDzialOsob;
    PITZG_ppAKosztyDzialOsob = KosztyDzialOsob;
    PITZG_ppAKosztyDzialOsob_Art13Pkt7IloscPodm = Art13Pkt7IloscPodm;
    PITZG_ppAKosztyDzialOsob_Art13Pkt7Kw = Art13Pkt7Kw;
    PITZG_ppAKosztyDzialOsob_Art13Pkt9IloscPodm = Art13Pkt9IloscPodm;
    PITZG_ppAKosztyDzialOsob_Art13Pkt9Kw = Art13Pkt9Kw;
    PITZG_ppAKosztyDzialOsob_Art13Pkt2iOd4Do6i8Kw = Art13Pkt2iOd4Do6i8Kw;
    PITZG_ppAPrzychDzialOsobUmZlecArt13Pkt8 = PrzychDzialOsobUmZlecArt13Pkt8;
    PITZG_ppAKosztyDzialOsobUmZlecArt13Pkt8 = KosztyDzialOsobUmZlecArt13Pkt8;
}

void TPITZG_BDochodDzialOsob::InitializeChilds() {
    using namespace pitzg_cpp;
    TKwota2Nieujemna::InitializeChilds();
    UtworzDzialOsob<TPITZG_ppBPrzychDzialOsob, TPITZG_ppBKosztyDzialOsob,
                    TPITZG_ppBKosztyDzialOsob_Art13Pkt7IloscPodm, TPITZG_ppBKosztyDzialOsob_Art13Pkt7Kw,
                    TPITZG_ppBKosztyDzialOsob_Art13Pkt9IloscPodm, TPITZG_ppBKosztyDzialOsob_Art13Pkt9Kw,
                    TPITZG_ppBKosztyDzialOsob_Art13Pkt2iOd4Do6i8Kw, TPITZG_ppBPrzychDzialOsobUmZlecArt13Pkt8,
                    TPITZG_ppBKosztyDzialOsobUmZlecArt13Pkt8>(this);
    PITZG_ppBPrzychDzialOsob = PrzychDzialOsob;
    PITZG_ppBKosztyDzialOsob = KosztyDzialOsob;
    PITZG_ppBKosztyDzialOsob_Art13Pkt7IloscPodm = Art13Pkt7IloscPodm;
    PITZG_ppBKosztyDzialOsob_Art13Pkt7Kw = Art13Pkt7Kw;
    PITZG_ppBKosztyDzialOsob_Art13Pkt9IloscPodm = Art13Pkt9IloscPodm;
    PITZG_ppBKosztyDzialOsob_Art13Pkt9Kw = Art13Pkt9Kw;
    PITZG_ppBKosztyDzialOsob_Art13Pkt2iOd4Do6i8Kw = Art13Pkt2iOd4Do6i8Kw;
    PITZG_ppBPrzychDzialOsobUmZlecArt13Pkt8 = PrzychDzialOsobUmZlecArt13Pkt8;
    PITZG_ppBKosztyDzialOsobUmZlecArt13Pkt8 = KosztyDzialOsobUmZlecArt13Pkt8;
    PITZG_ppBPrzychDzialOsobArt21Ust1Pkt148 = Box<TPITZG_ppBPrzychDzialOsobArt21Ust1Pkt148>(this, EX(L148()));
    PITZG_ppBPrzychDzialOsobArt21Ust1Pkt152 = Box<TPITZG_ppBPrzychDzialOsobArt21Ust1Pkt152>(this, EX(L152()));
    PITZG_ppBPrzychDzialOsobArt21Ust1Pkt153 = Box<TPITZG_ppBPrzychDzialOsobArt21Ust1Pkt153>(this, EX(L153()));
    PITZG_ppBPrzychDzialOsobArt21Ust1Pkt154 = Box<TPITZG_ppBPrzychDzialOsobArt21Ust1Pkt154>(this, EX(L154()));
}

void TPITZG_BPodatekDzialOsob::InitializeChilds() {
    using namespace pitzg_cpp;
    TKwota2Nieujemna::InitializeChilds();
    PITZG_ppBPodatekDzialOsobArt21Ust1Pkt148 =
        Box<TPITZG_ppBPodatekDzialOsobArt21Ust1Pkt148>(this, ET(L148()));
    PITZG_ppBPodatekDzialOsobArt21Ust1Pkt152 =
        Box<TPITZG_ppBPodatekDzialOsobArt21Ust1Pkt152>(this, ET(L152()));
    PITZG_ppBPodatekDzialOsobArt21Ust1Pkt153 =
        Box<TPITZG_ppBPodatekDzialOsobArt21Ust1Pkt153>(this, ET(L153()));
    PITZG_ppBPodatekDzialOsobArt21Ust1Pkt154 =
        Box<TPITZG_ppBPodatekDzialOsobArt21Ust1Pkt154>(this, ET(L154()));
}

void TPITZG_DzialOsob::InitializeChilds() {
    using namespace pitzg_cpp;
    TFormNode::InitializeChilds();
    PITZG_ADochodDzialOsob = Box<TPITZG_ADochodDzialOsob>(this, R8());
    PITZG_BDochodDzialOsob = Box<TPITZG_BDochodDzialOsob>(this, R9());
    PITZG_BPodatekDzialOsob = Box<TPITZG_BPodatekDzialOsob>(this, RP());
}

// ---------------------------------------------------------------- rental

class TPITZG_ppAPrzychNajem : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPITZG_ppAKosztyNajem : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPITZG_ppBPrzychNajem : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPITZG_ppBKosztyNajem : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPITZG_BPodatekNajem : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

void TPITZG_ADochodNajem::InitializeChilds() {
    using namespace pitzg_cpp;
    TKwota2Nieujemna::InitializeChilds();
    PITZG_ppAPrzychNajem = Box<TPITZG_ppAPrzychNajem>(this, QStringLiteral("Przychód - najem lub dzierżawa"));
    PITZG_ppAKosztyNajem =
        Box<TPITZG_ppAKosztyNajem>(this, QStringLiteral("Koszty uzyskania przychodu - najem lub dzierżawa"));
}

void TPITZG_ADochodNajem::DoCalculate() {
    using namespace pitzg_cpp;
    TKwota2Nieujemna::DoCalculate();
    UstawRoznice(this, PITZG_ppAPrzychNajem, PITZG_ppAKosztyNajem);
}

void TPITZG_BDochodNajem::InitializeChilds() {
    using namespace pitzg_cpp;
    TKwota2Nieujemna::InitializeChilds();
    PITZG_ppBPrzychNajem = Box<TPITZG_ppBPrzychNajem>(this, QStringLiteral("Przychód - najem lub dzierżawa"));
    PITZG_ppBKosztyNajem =
        Box<TPITZG_ppBKosztyNajem>(this, QStringLiteral("Koszty uzyskania przychodu - najem lub dzierżawa"));
}

void TPITZG_BDochodNajem::DoCalculate() {
    using namespace pitzg_cpp;
    TKwota2Nieujemna::DoCalculate();
    UstawRoznice(this, PITZG_ppBPrzychNajem, PITZG_ppBKosztyNajem);
}

void TPITZG_Najem::InitializeChilds() {
    using namespace pitzg_cpp;
    TFormNode::InitializeChilds();
    PITZG_ADochodNajem = Box<TPITZG_ADochodNajem>(this, R8());
    PITZG_BDochodNajem = Box<TPITZG_BDochodNajem>(this, R9());
    PITZG_BPodatekNajem = Box<TPITZG_BPodatekNajem>(this, RP());
}

// ---------------------------------------------------------------- rights

class TPITZG_ppAPrzychPrawa : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPITZG_ppAKosztyPrawa : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPITZG_ppAPrzychPrawa50ProcKoszty : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPITZG_ppAKosztyPrawa50Proc : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

// The art. 27g part of a column-B rights amount: the whole amount while the tick is set, an input otherwise.
class TPITZG_CzescDoUlgiAbolicyjnej : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;

protected:
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        auto* prawa = GetContextClass<TPITZG_Prawa>();
        auto* zrodlo = dynamic_cast<TPFKwotowe*>(Parent());
        if (!prawa || !zrodlo || !prawa->PITZG_BCalyDochIPodatZPrawaUmozliwObliczUlgiAbolicyjn) return;
        if (prawa->PITZG_BCalyDochIPodatZPrawaUmozliwObliczUlgiAbolicyjn->GetValue()) {
            if (zrodlo->GetEmpty())
                SetEmpty(true);
            else
                SetValue(zrodlo->GetValue());
            return;
        }
        // A computed value goes with the tick; what the user typed stays.
        if (GetLastUpdateBy() == lubCalculations) SetEmpty(true);
        SetIsResultField(false);
    }
};
class TPITZG_ppBPrzychPrawaWTymDoUlgiAbolicyjn : public TPITZG_CzescDoUlgiAbolicyjnej {
public:
    using TPITZG_CzescDoUlgiAbolicyjnej::TPITZG_CzescDoUlgiAbolicyjnej;
};
class TPITZG_ppBKosztyPrawaWTymDoUlgiAbolicyjn : public TPITZG_CzescDoUlgiAbolicyjnej {
public:
    using TPITZG_CzescDoUlgiAbolicyjnej::TPITZG_CzescDoUlgiAbolicyjnej;
};
class TPITZG_ppBPrzychPrawa50ProcKosztyWTymDoUlgiAbolicyjn : public TPITZG_CzescDoUlgiAbolicyjnej {
public:
    using TPITZG_CzescDoUlgiAbolicyjnej::TPITZG_CzescDoUlgiAbolicyjnej;
};
class TPITZG_ppBKosztyPrawa50ProcWTymDoUlgiAbolicyjn : public TPITZG_CzescDoUlgiAbolicyjnej {
public:
    using TPITZG_CzescDoUlgiAbolicyjnej::TPITZG_CzescDoUlgiAbolicyjnej;
};
class TPITZG_BPodatekPrawaWTymDoUlgiAbolicyjn : public TPITZG_CzescDoUlgiAbolicyjnej {
public:
    using TPITZG_CzescDoUlgiAbolicyjnej::TPITZG_CzescDoUlgiAbolicyjnej;
};

namespace pitzg_cpp {
template <class TCzesc> class TKwotaPrawaB : public TPITZG_KwotaZUlgaAbolicyjna {
public:
    TKwotaPrawaB(TFormNode* AParent, const QString& ACaption, bool AEnabled, const QString& pCaptionCzesci)
        : TPITZG_KwotaZUlgaAbolicyjna(AParent, ACaption, AEnabled), FCaptionCzesci(pCaptionCzesci) {}

protected:
    void InitializeChilds() override {
        TPITZG_KwotaZUlgaAbolicyjna::InitializeChilds();
        WTymDoUlgiAbolicyjn = TFormNode::CreateObj<TCzesc>(this, FCaptionCzesci, true);
    }

private:
    QString FCaptionCzesci;
};
} // namespace pitzg_cpp

class TPITZG_ppBPrzychPrawa : public pitzg_cpp::TKwotaPrawaB<TPITZG_ppBPrzychPrawaWTymDoUlgiAbolicyjn> {
public:
    using TKwotaPrawaB::TKwotaPrawaB;
};
class TPITZG_ppBKosztyPrawa : public pitzg_cpp::TKwotaPrawaB<TPITZG_ppBKosztyPrawaWTymDoUlgiAbolicyjn> {
public:
    using TKwotaPrawaB::TKwotaPrawaB;
};
class TPITZG_ppBPrzychPrawa50ProcKoszty
    : public pitzg_cpp::TKwotaPrawaB<TPITZG_ppBPrzychPrawa50ProcKosztyWTymDoUlgiAbolicyjn> {
public:
    using TKwotaPrawaB::TKwotaPrawaB;
};
class TPITZG_ppBKosztyPrawa50Proc
    : public pitzg_cpp::TKwotaPrawaB<TPITZG_ppBKosztyPrawa50ProcWTymDoUlgiAbolicyjn> {
public:
    using TKwotaPrawaB::TKwotaPrawaB;
};
class TPITZG_BPodatekPrawa : public pitzg_cpp::TKwotaPrawaB<TPITZG_BPodatekPrawaWTymDoUlgiAbolicyjn> {
public:
    using TKwotaPrawaB::TKwotaPrawaB;
};

namespace pitzg_cpp {
QString PrzychPrawa() {
    return QStringLiteral("Przychód - prawa autorskie i inne prawa, o których mowa w art. 18 ustawy");
}
QString Przych50Prawa() {
    return QStringLiteral(
        "Przychód z tytułu praw autorskich i innych praw, do którego osoba stosuje 50% koszty "
        "uzyskania przychodów na podstawie art. 22 ust. 9 pkt 1-3 ustawy");
}
QString Koszty50Prawa() {
    return QStringLiteral(
        "Koszty uzyskania przychodu, do którego osoba stosuje 50% koszty uzyskania przychodów na "
        "podstawie art. 22 ust. 9 pkt 1-3 ustawy");
}
QString UmozliwiaUlge() {
    return QStringLiteral(" umożliwiająca obliczenie ulgi, o której mowa w art. 27g ustawy");
}

void UstawDochodPrawa(TKwota2Nieujemna* pWynik, TPFKwotowe* pPrzych, TPFKwotowe* pKoszty,
                      TPFKwotowe* pPrzych50, TPFKwotowe* pKoszty50) {
    if (Pusta(pPrzych) && Pusta(pKoszty) && Pusta(pPrzych50) && Pusta(pKoszty50)) {
        pWynik->SetEmpty(true);
        return;
    }
    const Currency d = Wart(pPrzych) + Wart(pPrzych50) - (Wart(pKoszty) + Wart(pKoszty50));
    pWynik->SetValue(d < Currency() ? Currency() : d);
}
} // namespace pitzg_cpp

void TPITZG_ADochodPrawa::InitializeChilds() {
    using namespace pitzg_cpp;
    TKwota2Nieujemna::InitializeChilds();
    PITZG_ppAPrzychPrawa = Box<TPITZG_ppAPrzychPrawa>(this, PrzychPrawa());
    PITZG_ppAKosztyPrawa = Box<TPITZG_ppAKosztyPrawa>(
        this, QStringLiteral("Koszty uzyskania przychodu z poz.%1").arg(PITZG_ppAPrzychPrawa->NumerPola()));
    PITZG_ppAPrzychPrawa50ProcKoszty = Box<TPITZG_ppAPrzychPrawa50ProcKoszty>(this, Przych50Prawa());
    PITZG_ppAKosztyPrawa50Proc = Box<TPITZG_ppAKosztyPrawa50Proc>(this, Koszty50Prawa());
}

void TPITZG_ADochodPrawa::DoCalculate() {
    using namespace pitzg_cpp;
    TKwota2Nieujemna::DoCalculate();
    UstawDochodPrawa(this, PITZG_ppAPrzychPrawa, PITZG_ppAKosztyPrawa, PITZG_ppAPrzychPrawa50ProcKoszty,
                     PITZG_ppAKosztyPrawa50Proc);
}

void TPITZG_BDochodPrawa::InitializeChilds() {
    using namespace pitzg_cpp;
    TKwota2Nieujemna::InitializeChilds();
    PITZG_ppBPrzychPrawa = CreateObj<TPITZG_ppBPrzychPrawa>(
        this, PrzychPrawa(), true,
        QStringLiteral(
            "Kwota przychodu (dot. praw autorskich i innych praw, o których mowa w art. 18 ustawy)") +
            UmozliwiaUlge());
    PITZG_ppBKosztyPrawa = CreateObj<TPITZG_ppBKosztyPrawa>(
        this, QStringLiteral("Koszty uzyskania przychodu z poz. %1").arg(PITZG_ppBPrzychPrawa->NumerPola()),
        true,
        QStringLiteral(
            "Kwota kosztów (dot. praw autorskich i innych praw, o których mowa w art. 18 ustawy)") +
            UmozliwiaUlge());
    PITZG_ppBPrzychPrawa50ProcKoszty = CreateObj<TPITZG_ppBPrzychPrawa50ProcKoszty>(
        this, Przych50Prawa(), true,
        QStringLiteral(
            "Kwota przychodu (dot. praw autorskich i innych praw, do których osoba stosuje 50% koszty "
            "uzyskania przychodów na podstawie art. 22 ust. 9 pkt 1-3 ustawy)") +
            UmozliwiaUlge());
    PITZG_ppBKosztyPrawa50Proc = CreateObj<TPITZG_ppBKosztyPrawa50Proc>(
        this, Koszty50Prawa(), true,
        QStringLiteral(
            "Kwota kosztów (dot. praw autorskich i innych praw, do których osoba stosuje 50% koszty "
            "uzyskania przychodów na podstawie art. 22 ust. 9 pkt 1-3 ustawy)") +
            UmozliwiaUlge());
}

void TPITZG_BDochodPrawa::DoCalculate() {
    using namespace pitzg_cpp;
    TKwota2Nieujemna::DoCalculate();
    UstawDochodPrawa(this, PITZG_ppBPrzychPrawa, PITZG_ppBKosztyPrawa, PITZG_ppBPrzychPrawa50ProcKoszty,
                     PITZG_ppBKosztyPrawa50Proc);
}

void TPITZG_BCalyDochIPodatZPrawaUmozliwObliczUlgiAbolicyjn::InitializeChilds() {
    using namespace pitzg_cpp;
    TPFLogiczne::InitializeChilds();
    PITZG_BCalyDochIPodatZPrawaUmozliwObliczUlgiAbolicyjn_dochod =
        Box<TPITZG_BCalyDochIPodatZPrawaUmozliwObliczUlgiAbolicyjn_dochod>(this, GetCaption());
    PITZG_BCalyDochIPodatZPrawaUmozliwObliczUlgiAbolicyjn_podatek =
        Box<TPITZG_BCalyDochIPodatZPrawaUmozliwObliczUlgiAbolicyjn_podatek>(this, GetCaption());
}

void TPITZG_BCalyDochIPodatZPrawaUmozliwObliczUlgiAbolicyjn::DoCalculate() {
    using namespace pitzg_cpp;
    TPFLogiczne::DoCalculate();
    if (GetValue()) return;
    if (auto* prawa = GetContextClass<TPITZG_Prawa>())
        for (TKwota2Nieujemna* c : prawa->CzesciUlgiAbolicyjnej())
            c->SetIsResultField(false);
}

void TPITZG_BCalyDochIPodatZPrawaUmozliwObliczUlgiAbolicyjn_dochod::Przenies(bool v) {
    using namespace pitzg_cpp;
    auto* t = dynamic_cast<TPITZG_BCalyDochIPodatZPrawaUmozliwObliczUlgiAbolicyjn*>(Parent());
    if (!t) return;
    TPFLogiczne* inne = t->PITZG_BCalyDochIPodatZPrawaUmozliwObliczUlgiAbolicyjn_dochod == this
                            ? t->PITZG_BCalyDochIPodatZPrawaUmozliwObliczUlgiAbolicyjn_podatek
                            : t->PITZG_BCalyDochIPodatZPrawaUmozliwObliczUlgiAbolicyjn_dochod;
    for (TPFLogiczne* p : {static_cast<TPFLogiczne*>(t), inne}) {
        if (!p || p == this || p->GetValue() == v) continue;
        if (v)
            p->SetValue(true);
        else
            p->SetEmpty(true);
    }
}

void TPITZG_BCalyDochIPodatZPrawaUmozliwObliczUlgiAbolicyjn_dochod::SetValue(bool v) {
    using namespace pitzg_cpp;
    TPFLogiczne::SetValue(v);
    Przenies(v);
}

void TPITZG_BCalyDochIPodatZPrawaUmozliwObliczUlgiAbolicyjn_dochod::SetEmpty(bool Value) {
    using namespace pitzg_cpp;
    TPFLogiczne::SetEmpty(Value);
    if (Value) Przenies(false);
}

void TPITZG_BCalyDochIPodatZPrawaUmozliwObliczUlgiAbolicyjn_dochod::DoInitializeTransferValue() {
    using namespace pitzg_cpp;
    TPFLogiczne::DoInitializeTransferValue();
    if (PresetPIT36(this)) SetInitValue(true);
}

QList<TKwota2Nieujemna*> TPITZG_Prawa::CzesciUlgiAbolicyjnej() const {
    using namespace pitzg_cpp;
    QList<TKwota2Nieujemna*> l;
    if (!PITZG_BDochodPrawa || !PITZG_BPodatekPrawa) return l;
    for (TPITZG_KwotaZUlgaAbolicyjna* k :
         {PITZG_BDochodPrawa->PITZG_ppBPrzychPrawa, PITZG_BDochodPrawa->PITZG_ppBKosztyPrawa,
          PITZG_BDochodPrawa->PITZG_ppBPrzychPrawa50ProcKoszty,
          PITZG_BDochodPrawa->PITZG_ppBKosztyPrawa50Proc, PITZG_BPodatekPrawa})
        if (k && k->WTymDoUlgiAbolicyjn) l.append(k->WTymDoUlgiAbolicyjn);
    return l;
}

void TPITZG_Prawa::InitializeChilds() {
    using namespace pitzg_cpp;
    TFormNode::InitializeChilds();
    PITZG_ADochodPrawa = Box<TPITZG_ADochodPrawa>(this, R8());
    PITZG_BDochodPrawa = Box<TPITZG_BDochodPrawa>(this, R9());
    PITZG_BPodatekPrawa = CreateObj<TPITZG_BPodatekPrawa>(
        this, RP(), true,
        QStringLiteral(
            "Kwota podatku od dochodu umożliwiającego obliczenie ulgi, o której mowa w art. 27g ustawy"));
    PITZG_BCalyDochIPodatZPrawaUmozliwObliczUlgiAbolicyjn =
        Box<TPITZG_BCalyDochIPodatZPrawaUmozliwObliczUlgiAbolicyjn>(
            this, QStringLiteral(
                      "Cały dochód i podatek zapłacony za granicą z tego tytułu umożliwia obliczenie ulgi, o "
                      "której mowa w art. 27g ustawy"));
}

// ---------------------------------------------------------------- plain boxes of the other sources and parts
// C.2-C.4

class TPITZG_pp1APrzychEmer : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPITZG_pp4AInneZrodla : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPITZG_pp5AInneZrodla : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPITZG_pp6AInneZrodla : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPITZG_pp7AInneZrodla : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPITZG_pp9AInneZrodla : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPITZG_pp10AInneZrodla : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPITZG_ppAPrzychSprzPrzetProdRoslZwierz : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPITZG_ppAKUPSprzPrzetProdRoslZwierz : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPITZG_ppAInneZrodlaPrakAbsStazUczn : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPITZG_ppAInneZrodlaPrzychZZasilkuMacierzyns : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPITZG_pp1BPrzychEmer : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPITZG_pp5BInneZrodla : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPITZG_pp6BInneZrodla : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPITZG_pp7BInneZrodla : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPITZG_pp8BInneZrodla : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPITZG_pp9BInneZrodla : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPITZG_ppBPrzychSprzPrzetProdRoslZwierz : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPITZG_ppBInneZrodlaPrzychZZasilkuMacierzyns : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPITZG_pp10BInneZrodla : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPITZG_ppBKUPSprzPrzetProdRoslZwierz : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPITZG_ppBInneZrodlaPrakAbsStazUczn : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPITZG_ppBInneZrodlaPrakAbsStazUcznArt21Ust1Pkt148 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPITZG_ppBInneZrodlaPrzychZZasilkuMacierzynsArt21Ust1Pkt148 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPITZG_ppBInneZrodlaPrzychZZasilkuMacierzynsArt21Ust1Pkt152 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPITZG_ppBInneZrodlaPrzychZZasilkuMacierzynsArt21Ust1Pkt153 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPITZG_ppBInneZrodlaPrzychZZasilkuMacierzynsArt21Ust1Pkt154 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPITZG_pp1PodatekEmerytury : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPITZG_pp2PodatekOdplatneZbycie : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPITZG_pp3PodatekInneZrodla : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPITZG_pp4PodatekDzialNierejestrArt20Ust1ba : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPITZG_pp5PodatekSprzPrzetProdRoslZwierz : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPITZG_pp3PodatekInneZrodlaArt21Ust1Pkt148IOd152Do154 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPITZG_ppBPrzychDGLin : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;

protected:
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        if (auto* d = GetContextClass<TPITZG_DochodDGLin>()) PITZGObliczKwoteDG(this, d->PITZG_ppBPrzychDGLinObliczenie, TPITZGKwotaPITB::Przychod, true);
    }
};
class TPITZG_ppBKosztyDGLin : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;

protected:
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        if (auto* d = GetContextClass<TPITZG_DochodDGLin>()) PITZGObliczKwoteDG(this, d->PITZG_ppBKosztyDGLinObliczenie, TPITZGKwotaPITB::Koszty, true);
    }
};
class TPITZG_ppBPrzychDGLinArt21Ust1Pkt152 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;

protected:
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        if (auto* d = GetContextClass<TPITZG_DochodDGLin>()) PITZGObliczCzescZwolniona(this, d->PITZG_ppBPrzychDGLinArt21Ust1Pkt152Obliczenie, TPITZGKwotaPITB::Pkt152, true);
    }
};
class TPITZG_ppBPrzychDGLinArt21Ust1Pkt153 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;

protected:
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        if (auto* d = GetContextClass<TPITZG_DochodDGLin>()) PITZGObliczCzescZwolniona(this, d->PITZG_ppBPrzychDGLinArt21Ust1Pkt153Obliczenie, TPITZGKwotaPITB::Pkt153, true);
    }
};
class TPITZG_ppBPrzychDGLinArt21Ust1Pkt154 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;

protected:
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        if (auto* d = GetContextClass<TPITZG_DochodDGLin>()) PITZGObliczCzescZwolniona(this, d->PITZG_ppBPrzychDGLinArt21Ust1Pkt154Obliczenie, TPITZGKwotaPITB::Pkt154, true);
    }
};
class TPITZG_ppBPrzychDGLinArt21Ust1Pkt152Obliczenie : public TKwota2Nieujemna_Zmienna {
public:
    using TKwota2Nieujemna_Zmienna::TKwota2Nieujemna_Zmienna;
};
class TPITZG_ppBPrzychDGLinArt21Ust1Pkt153Obliczenie : public TKwota2Nieujemna_Zmienna {
public:
    using TKwota2Nieujemna_Zmienna::TKwota2Nieujemna_Zmienna;
};
class TPITZG_ppBPrzychDGLinArt21Ust1Pkt154Obliczenie : public TKwota2Nieujemna_Zmienna {
public:
    using TKwota2Nieujemna_Zmienna::TKwota2Nieujemna_Zmienna;
};
class TPITZG_ppPodatekDGLinArt21Ust1Pkt152 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPITZG_ppPodatekDGLinArt21Ust1Pkt153 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPITZG_ppPodatekDGLinArt21Ust1Pkt154 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPITZG_ppBPrzychPapiery : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPITZG_ppBKosztyPapiery : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPITZG_PodatekPapiery : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPITZG_ppBPrzychWalutWirtual : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPITZG_ppBKosztPoniesWRokPodatWalutWirtual : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPITZG_ppBKosztNiepotrWLatUbiegWalutWirtual : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPITZG_PodatekWalutWirtual : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPITZG_ppBPrzychNieruchomosci : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPITZG_ppBKosztyNieruchomosci : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPITZG_ppBSumaOdpisowAmort : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPITZG_PodatekNieruchomosci : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPITZG_ppBKosztyDGLinObliczenie : public TKwota2Nieujemna_Zmienna {
public:
    using TKwota2Nieujemna_Zmienna::TKwota2Nieujemna_Zmienna;
};
class TPITZG_ppBPrzychDGLinObliczenie : public TKwota2Nieujemna_Zmienna {
public:
    using TKwota2Nieujemna_Zmienna::TKwota2Nieujemna_Zmienna;
};

// ---------------------------------------------------------------- other sources and pensions

namespace pitzg_cpp {
// Revenue less costs of one pair, 0 when the costs exceed the revenue.
Currency Para(TPFKwotowe* pPrzychod, TPFKwotowe* pKoszty) {
    const Currency d = Wart(pPrzychod) - Wart(pKoszty);
    return d < Currency() ? Currency() : d;
}

void UstawDochodInne(TKwota2Nieujemna* pWynik, std::initializer_list<TPFKwotowe*> pWszystkie,
                     TPFKwotowe* pEmer, TPFKwotowe* pPraktyki, TPFKwotowe* pZasilek,
                     std::initializer_list<std::pair<TPFKwotowe*, TPFKwotowe*>> pPary) {
    bool jest = false;
    for (TPFKwotowe* p : pWszystkie)
        jest = jest || !Pusta(p);
    if (!jest) {
        pWynik->SetEmpty(true);
        return;
    }
    Currency s = Wart(pEmer) + Wart(pPraktyki) + Wart(pZasilek);
    for (const auto& p : pPary)
        s = s + Para(p.first, p.second);
    pWynik->SetValue(s);
}

QString Emer() {
    return QStringLiteral("Emerytury - renty zagraniczne - przychód");
}
QString ZbycieP() {
    return QStringLiteral(
        "Odpłatne zbycie rzeczy określonych w art. 10 ust. 1 pkt 8 lit. d ustawy - przychód");
}
QString ZbycieK() {
    return QStringLiteral(
        "Odpłatne zbycie rzeczy określonych w art. 10 ust. 1 pkt 8 lit. d ustawy - koszty uzyskania "
        "przychodu");
}
QString PozostP() {
    return QStringLiteral("Pozostałe inne źródła - przychód");
}
QString PozostK() {
    return QStringLiteral("Pozostałe inne źródła - koszty uzyskania przychodu");
}
QString NierejP() {
    return QStringLiteral("Działalność nierejestrowana, określona w art. 20 ust. 1ba ustawy - przychód");
}
QString NierejK() {
    return QStringLiteral(
        "Działalność nierejestrowana, określona w art. 20 ust. 1ba ustawy - koszty uzyskania "
        "przychodu");
}
QString ProdP() {
    return QStringLiteral("Sprzedaż przetworzonych produktów roślinnych i zwierzęcych - przychód");
}
QString ProdK() {
    return QStringLiteral(
        "Sprzedaż przetworzonych produktów roślinnych i zwierzęcych - koszty uzyskania przychodu");
}
QString Praktyki() {
    return QStringLiteral("Przychody z praktyk absolwenckich oraz staży uczniowskich");
}
QString Zasilek() {
    return QStringLiteral("Przychody z zasiłku macierzyńskiego");
}
QString PodatekNierej() {
    return QStringLiteral(
        "Działalność nierejestrowana, określona w art. 20 ust. 1ba ustawy - podatek zapłacony za "
        "granicą od dochodów, o których mowa w art. 27 ust. 9 i 9a ustawy");
}
QString PodatekProd() {
    return QStringLiteral(
        "Sprzedaż przetworzonych produktów roślinnych i zwierzęcych - podatek zapłacony za granicą "
        "od dochodów, o których mowa w art. 27 ust. 9 i 9a ustawy");
}
} // namespace pitzg_cpp

void TPITZG_ADochodInneZrodlaIEmer::InitializeChilds() {
    using namespace pitzg_cpp;
    TKwota2Nieujemna::InitializeChilds();
    PITZG_pp1APrzychEmer = Box<TPITZG_pp1APrzychEmer>(this, Emer());
    PITZG_pp4AInneZrodla = Box<TPITZG_pp4AInneZrodla>(this, ZbycieP());
    PITZG_pp5AInneZrodla = Box<TPITZG_pp5AInneZrodla>(this, ZbycieK());
    PITZG_pp6AInneZrodla = Box<TPITZG_pp6AInneZrodla>(this, PozostP());
    PITZG_pp7AInneZrodla = Box<TPITZG_pp7AInneZrodla>(this, PozostK());
    PITZG_pp9AInneZrodla = Box<TPITZG_pp9AInneZrodla>(this, NierejP());
    PITZG_pp10AInneZrodla = Box<TPITZG_pp10AInneZrodla>(this, NierejK());
    PITZG_ppAPrzychSprzPrzetProdRoslZwierz = Box<TPITZG_ppAPrzychSprzPrzetProdRoslZwierz>(this, ProdP());
    PITZG_ppAKUPSprzPrzetProdRoslZwierz = Box<TPITZG_ppAKUPSprzPrzetProdRoslZwierz>(this, ProdK());
    PITZG_ppAInneZrodlaPrakAbsStazUczn = Box<TPITZG_ppAInneZrodlaPrakAbsStazUczn>(this, Praktyki());
    PITZG_ppAInneZrodlaPrzychZZasilkuMacierzyns = Box<TPITZG_ppAInneZrodlaPrzychZZasilkuMacierzyns>(this);
}

void TPITZG_ADochodInneZrodlaIEmer::DoCalculate() {
    using namespace pitzg_cpp;
    TKwota2Nieujemna::DoCalculate();
    UstawDochodInne(this,
                    {PITZG_pp1APrzychEmer, PITZG_pp4AInneZrodla, PITZG_pp5AInneZrodla, PITZG_pp6AInneZrodla,
                     PITZG_pp7AInneZrodla, PITZG_pp9AInneZrodla, PITZG_pp10AInneZrodla,
                     PITZG_ppAPrzychSprzPrzetProdRoslZwierz, PITZG_ppAKUPSprzPrzetProdRoslZwierz,
                     PITZG_ppAInneZrodlaPrakAbsStazUczn, PITZG_ppAInneZrodlaPrzychZZasilkuMacierzyns},
                    PITZG_pp1APrzychEmer, PITZG_ppAInneZrodlaPrakAbsStazUczn,
                    PITZG_ppAInneZrodlaPrzychZZasilkuMacierzyns,
                    {{PITZG_pp4AInneZrodla, PITZG_pp5AInneZrodla},
                     {PITZG_pp6AInneZrodla, PITZG_pp7AInneZrodla},
                     {PITZG_pp9AInneZrodla, PITZG_pp10AInneZrodla},
                     {PITZG_ppAPrzychSprzPrzetProdRoslZwierz, PITZG_ppAKUPSprzPrzetProdRoslZwierz}});
}

void TPITZG_BDochodInneZrodlaIEmer::InitializeChilds() {
    using namespace pitzg_cpp;
    TKwota2Nieujemna::InitializeChilds();
    PITZG_pp1BPrzychEmer = Box<TPITZG_pp1BPrzychEmer>(
        this, QStringLiteral(
                  "Emerytury - renty zagraniczne nieubruttowione stosownie do art. 55 ust. 6 ustawy (prawo "
                  "do emer. - renty i obowiązek podatkowy istniały w dniu 1 stycznia 1992 r. lub po tym "
                  "dniu) (wybierz właściwe podpole)"));
    PITZG_pp5BInneZrodla = Box<TPITZG_pp5BInneZrodla>(this, ZbycieP());
    PITZG_pp6BInneZrodla = Box<TPITZG_pp6BInneZrodla>(this, ZbycieK());
    PITZG_pp7BInneZrodla = Box<TPITZG_pp7BInneZrodla>(this, PozostP());
    PITZG_pp8BInneZrodla = Box<TPITZG_pp8BInneZrodla>(this, PozostK());
    PITZG_pp9BInneZrodla = Box<TPITZG_pp9BInneZrodla>(this, NierejP());
    // These three first boxes stay in the tree (numbering, saved layout); the fields go to their
    // replacements.
    PITZG_pp10BInneZrodla = Box<TKwota2Nieujemna>(this, NierejK());
    PITZG_ppBPrzychSprzPrzetProdRoslZwierz = Box<TPITZG_ppBPrzychSprzPrzetProdRoslZwierz>(this, ProdP());
    PITZG_ppBKUPSprzPrzetProdRoslZwierz = Box<TKwota2Nieujemna>(this, ProdK());
    PITZG_ppBInneZrodlaPrakAbsStazUczn = Box<TKwota2Nieujemna>(this, Praktyki());
    PITZG_ppBInneZrodlaPrzychZZasilkuMacierzyns = Box<TPITZG_ppBInneZrodlaPrzychZZasilkuMacierzyns>(this);
    PITZG_pp10BInneZrodla = Box<TPITZG_pp10BInneZrodla>(this, NierejK());
    PITZG_ppBKUPSprzPrzetProdRoslZwierz = Box<TPITZG_ppBKUPSprzPrzetProdRoslZwierz>(this, ProdK());
    PITZG_ppBInneZrodlaPrakAbsStazUczn = Box<TPITZG_ppBInneZrodlaPrakAbsStazUczn>(this, Praktyki());
    PITZG_ppBInneZrodlaPrakAbsStazUcznArt21Ust1Pkt148 =
        Box<TPITZG_ppBInneZrodlaPrakAbsStazUcznArt21Ust1Pkt148>(this, EX(Praktyki(), L148()));
    PITZG_ppBInneZrodlaPrzychZZasilkuMacierzynsArt21Ust1Pkt148 =
        Box<TPITZG_ppBInneZrodlaPrzychZZasilkuMacierzynsArt21Ust1Pkt148>(this, EX(Zasilek(), L148()));
    PITZG_ppBInneZrodlaPrzychZZasilkuMacierzynsArt21Ust1Pkt152 =
        Box<TPITZG_ppBInneZrodlaPrzychZZasilkuMacierzynsArt21Ust1Pkt152>(this, EX(Zasilek(), L152()));
    PITZG_ppBInneZrodlaPrzychZZasilkuMacierzynsArt21Ust1Pkt153 =
        Box<TPITZG_ppBInneZrodlaPrzychZZasilkuMacierzynsArt21Ust1Pkt153>(this, EX(Zasilek(), L153()));
    PITZG_ppBInneZrodlaPrzychZZasilkuMacierzynsArt21Ust1Pkt154 =
        Box<TPITZG_ppBInneZrodlaPrzychZZasilkuMacierzynsArt21Ust1Pkt154>(this, EX(Zasilek(), L154()));
}

void TPITZG_BDochodInneZrodlaIEmer::DoCalculate() {
    using namespace pitzg_cpp;
    TKwota2Nieujemna::DoCalculate();
    UstawDochodInne(this,
                    {PITZG_pp1BPrzychEmer, PITZG_pp5BInneZrodla, PITZG_pp6BInneZrodla, PITZG_pp7BInneZrodla,
                     PITZG_pp8BInneZrodla, PITZG_pp9BInneZrodla, PITZG_pp10BInneZrodla,
                     PITZG_ppBPrzychSprzPrzetProdRoslZwierz, PITZG_ppBKUPSprzPrzetProdRoslZwierz,
                     PITZG_ppBInneZrodlaPrakAbsStazUczn, PITZG_ppBInneZrodlaPrzychZZasilkuMacierzyns},
                    PITZG_pp1BPrzychEmer, PITZG_ppBInneZrodlaPrakAbsStazUczn,
                    PITZG_ppBInneZrodlaPrzychZZasilkuMacierzyns,
                    {{PITZG_pp5BInneZrodla, PITZG_pp6BInneZrodla},
                     {PITZG_pp7BInneZrodla, PITZG_pp8BInneZrodla},
                     {PITZG_pp9BInneZrodla, PITZG_pp10BInneZrodla},
                     {PITZG_ppBPrzychSprzPrzetProdRoslZwierz, PITZG_ppBKUPSprzPrzetProdRoslZwierz}});
}

void TPITZG_PodatekInneZrodlaIEmer::InitializeChilds() {
    using namespace pitzg_cpp;
    TKwota2Nieujemna::InitializeChilds();
    const QString zap =
        QStringLiteral(" - Podatek zapłacony za granicą od dochodów z art. 27 ust. 9 i 9a ustawy");
    PITZG_pp1PodatekEmerytury =
        Box<TPITZG_pp1PodatekEmerytury>(this, QStringLiteral("Emerytury - renty zagraniczne") + zap);
    PITZG_pp2PodatekOdplatneZbycie = Box<TPITZG_pp2PodatekOdplatneZbycie>(
        this,
        QStringLiteral("Odpłatne zbycie rzeczy określonych w art. 10 ust. 1 pkt 8 lit. d ustawy") + zap);
    PITZG_pp3PodatekInneZrodla =
        Box<TPITZG_pp3PodatekInneZrodla>(this, QStringLiteral("Pozostałe inne źródła") + zap);
    // Replaced below like the three boxes of column B.
    PITZG_pp4PodatekDzialNierejestrArt20Ust1ba = Box<TKwota2Nieujemna>(this, PodatekNierej());
    PITZG_pp5PodatekSprzPrzetProdRoslZwierz = Box<TKwota2Nieujemna>(this, PodatekProd());
    PITZG_pp4PodatekDzialNierejestrArt20Ust1ba =
        Box<TPITZG_pp4PodatekDzialNierejestrArt20Ust1ba>(this, PodatekNierej());
    PITZG_pp5PodatekSprzPrzetProdRoslZwierz =
        Box<TPITZG_pp5PodatekSprzPrzetProdRoslZwierz>(this, PodatekProd());
    PITZG_pp3PodatekInneZrodlaArt21Ust1Pkt148IOd152Do154 =
        Box<TPITZG_pp3PodatekInneZrodlaArt21Ust1Pkt148IOd152Do154>(
            this,
            QStringLiteral(
                "Kwoty podatku zapłaconego za granicą NIE uwzględniane w obliczeniach przypadające na "
                "przychody zwolnione w ramach art. 21 ust. 1 pkt 148, 152-154 ustawy - w ramach praktyk "
                "absolwenckich oraz staży uczniowskich i zasiłku macierzyńskiego"));
}

void TPITZG_PodatekInneZrodlaIEmer::DoCalculate() {
    using namespace pitzg_cpp;
    TKwota2Nieujemna::DoCalculate();
    UstawSume(this, {PITZG_pp1PodatekEmerytury, PITZG_pp2PodatekOdplatneZbycie, PITZG_pp3PodatekInneZrodla,
                     PITZG_pp4PodatekDzialNierejestrArt20Ust1ba, PITZG_pp5PodatekSprzPrzetProdRoslZwierz});
}

void TPITZG_InneZrodlaIEmer::InitializeChilds() {
    using namespace pitzg_cpp;
    TFormNode::InitializeChilds();
    PITZG_ADochodInneZrodlaIEmer = Box<TPITZG_ADochodInneZrodlaIEmer>(this, R8());
    PITZG_BDochodInneZrodlaIEmer = Box<TPITZG_BDochodInneZrodlaIEmer>(this, R9());
    PITZG_PodatekInneZrodlaIEmer = Box<TPITZG_PodatekInneZrodlaIEmer>(this, RP());
}

// ---------------------------------------------------------------- totals of part C.1

class TPITZG_RazemPrzychArt27Ust8 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;

protected:
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        auto* c = dynamic_cast<TDochodyZG_PIT36*>(Parent());
        if (c)
            pitzg_cpp::UstawSume(this,
                                 {c->StosunekPracy->PITZG_ADochodSP, c->DG->PITZG_ADochodDG,
                                  c->DzialOsob->PITZG_ADochodDzialOsob, c->Najem->PITZG_ADochodNajem,
                                  c->Prawa->PITZG_ADochodPrawa, c->InneZrodla->PITZG_ADochodInneZrodlaIEmer});
    }
};

class TPITZG_RazemPrzychArt27Ust9i9a : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;

protected:
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        auto* c = dynamic_cast<TDochodyZG_PIT36*>(Parent());
        if (c)
            pitzg_cpp::UstawSume(this,
                                 {c->StosunekPracy->PITZG_BDochodSP, c->DG->PITZG_BDochodDG,
                                  c->DzialOsob->PITZG_BDochodDzialOsob, c->Najem->PITZG_BDochodNajem,
                                  c->Prawa->PITZG_BDochodPrawa, c->InneZrodla->PITZG_BDochodInneZrodlaIEmer});
    }
};

class TPITZG_RazemPodatekZaplaconyZaGranica : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;

protected:
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        auto* c = dynamic_cast<TDochodyZG_PIT36*>(Parent());
        if (c)
            pitzg_cpp::UstawSume(this, {c->StosunekPracy->PITZG_PodatekSP, c->DG->PITZG_BPodatekDG,
                                        c->DzialOsob->PITZG_BPodatekDzialOsob, c->Najem->PITZG_BPodatekNajem,
                                        c->Prawa->PITZG_BPodatekPrawa,
                                        c->InneZrodla->PITZG_PodatekInneZrodlaIEmer});
    }
};

void TDochodyZG_PIT36::InitializeChilds() {
    using namespace pitzg_cpp;
    TFormNode::InitializeChilds();
    StosunekPracy = Box<TPITZG_StosunekPracy>(
        this, QStringLiteral(
                  "Należności ze stosunku: pracy, służbowego, spółdzielczego i z pracy nakładczej, a także "
                  "zasiłki pieniężne z ubezpieczenia społecznego, wypłacone przez zakład pracy"));
    DG = Box<TPITZG_DG>(this, QStringLiteral("Pozarolnicza działalność gospodarcza"));
    DzialOsob = Box<TPITZG_DzialOsob>(
        this, QStringLiteral("Działalność wykonywana osobiście, o której mowa w art. 13 ustawy"));
    Najem = Box<TPITZG_Najem>(this, QStringLiteral("Najem lub dzierżawa"));
    Prawa = Box<TPITZG_Prawa>(
        this, QStringLiteral("Prawa autorskie i inne prawa, o których mowa w art. 18 ustawy"));
    InneZrodla = Box<TPITZG_InneZrodlaIEmer>(
        this,
        QStringLiteral(
            "Inne źródła, niewymienione w wierszach:\r\n- Należności ze stosunku: pracy, służbowego, "
            "spółdzielczego i z pracy nakładczej, a także zasiłki pieniężne z ubezpieczenia społecznego, "
            "wypłacone przez zakład pracy,\r\n- Pozarolnicza działalność gospodarcza,\r\n- Działalność "
            "wykonywana osobiście, o której mowa w art. 13 ustawy (w tym umowy o dzieło i zlecenia),\r\n- "
            "Najem lub dzierżawa,\r\n- Prawa autorskie i inne prawa, o których mowa w art. 18 "
            "ustawy\r\n\r\n(w tym emerytury - renty, stypendia z zagranicy)"));
    PITZG_RazemPrzychArt27Ust8 = Box<TPITZG_RazemPrzychArt27Ust8>(this, R8());
    PITZG_RazemPrzychArt27Ust9i9a = Box<TPITZG_RazemPrzychArt27Ust9i9a>(this, R9());
    PITZG_RazemPodatekZaplaconyZaGranica = Box<TPITZG_RazemPodatekZaplaconyZaGranica>(this, RP());
}

// ---------------------------------------------------------------- parts C.2 to C.4

void TPITZG_DochodDGLin::InitializeChilds() {
    using namespace pitzg_cpp;
    TKwota2Nieujemna::InitializeChilds();
    PITZG_ppBPrzychDGLin = Box<TPITZG_ppBPrzychDGLin>(this, QStringLiteral("Przychód"));
    PITZG_ppBKosztyDGLin = Box<TPITZG_ppBKosztyDGLin>(this, QStringLiteral("Koszty uzyskania przychodu"));
    PITZG_ppBPrzychDGLinObliczenie = Box<TPITZG_ppBPrzychDGLinObliczenie>(this);
    PITZG_ppBKosztyDGLinObliczenie = Box<TPITZG_ppBKosztyDGLinObliczenie>(this);
    PITZG_ppBPrzychDGLinArt21Ust1Pkt152 = Box<TPITZG_ppBPrzychDGLinArt21Ust1Pkt152>(this, EX(L152()));
    PITZG_ppBPrzychDGLinArt21Ust1Pkt153 = Box<TPITZG_ppBPrzychDGLinArt21Ust1Pkt153>(this, EX(L153()));
    PITZG_ppBPrzychDGLinArt21Ust1Pkt154 = Box<TPITZG_ppBPrzychDGLinArt21Ust1Pkt154>(this, EX(L154()));
    PITZG_ppBPrzychDGLinArt21Ust1Pkt152Obliczenie = Box<TPITZG_ppBPrzychDGLinArt21Ust1Pkt152Obliczenie>(this);
    PITZG_ppBPrzychDGLinArt21Ust1Pkt153Obliczenie = Box<TPITZG_ppBPrzychDGLinArt21Ust1Pkt153Obliczenie>(this);
    PITZG_ppBPrzychDGLinArt21Ust1Pkt154Obliczenie = Box<TPITZG_ppBPrzychDGLinArt21Ust1Pkt154Obliczenie>(this);
}

void TPITZG_DochodDGLin::DoCalculate() {
    using namespace pitzg_cpp;
    TKwota2Nieujemna::DoCalculate();
    UstawRoznice(this, PITZG_ppBPrzychDGLin, PITZG_ppBKosztyDGLin);
}

void TPITZG_DochodPapiery::DoCalculate() {
    using namespace pitzg_cpp;
    TKwota2Nieujemna::DoCalculate();
    UstawRoznice(this, PITZG_ppBPrzychPapiery, PITZG_ppBKosztyPapiery);
}

void TPITZG_DochodWalutWirtual::DoCalculate() {
    using namespace pitzg_cpp;
    TKwota2Nieujemna::DoCalculate();
    TKwota2Nieujemna *p = PITZG_ppBPrzychWalutWirtual, *k1 = PITZG_ppBKosztPoniesWRokPodatWalutWirtual,
                     *k2 = PITZG_ppBKosztNiepotrWLatUbiegWalutWirtual;
    if (Pusta(p) && Pusta(k1) && Pusta(k2)) return SetEmpty(true);
    const Currency d = Wart(p) - (Wart(k1) + Wart(k2));
    SetValue(d < Currency() ? Currency() : d);
}

void TPITZG_DochodNieruchomosci::DoCalculate() {
    using namespace pitzg_cpp;
    TKwota2Nieujemna::DoCalculate();
    TKwota2Nieujemna *p = PITZG_ppBPrzychNieruchomosci, *k = PITZG_ppBKosztyNieruchomosci,
                     *a = PITZG_ppBSumaOdpisowAmort;
    if (Pusta(p) && Pusta(k) && Pusta(a)) return SetEmpty(true);
    const Currency d = Wart(p) - Wart(k) + Wart(a);
    SetValue(d < Currency() ? Currency() : d);
}

void TPITZG_PodatekDGLin::InitializeChilds() {
    using namespace pitzg_cpp;
    TKwota2Nieujemna::InitializeChilds();
    PITZG_ppPodatekDGLinArt21Ust1Pkt152 = Box<TPITZG_ppPodatekDGLinArt21Ust1Pkt152>(this, ET(L152()));
    PITZG_ppPodatekDGLinArt21Ust1Pkt153 = Box<TPITZG_ppPodatekDGLinArt21Ust1Pkt153>(this, ET(L153()));
    PITZG_ppPodatekDGLinArt21Ust1Pkt154 = Box<TPITZG_ppPodatekDGLinArt21Ust1Pkt154>(this, ET(L154()));
}

void TDochodyZG_PIT36L::InitializeChilds() {
    using namespace pitzg_cpp;
    TFormNode::InitializeChilds();
    PITZG_DochodDGLin =
        Box<TPITZG_DochodDGLin>(this, QStringLiteral("Dochód, o którym mowa w art. 30c ust. 4 i 5 ustawy"));
    PITZG_PodatekDGLin = Box<TPITZG_PodatekDGLin>(this, QStringLiteral("Podatek zapłacony za granicą"));
}

void TPITZG_DochodPapiery::InitializeChilds() {
    using namespace pitzg_cpp;
    TKwota2Nieujemna::InitializeChilds();
    PITZG_ppBPrzychPapiery = Box<TPITZG_ppBPrzychPapiery>(this, QStringLiteral("Przychód"));
    PITZG_ppBKosztyPapiery = Box<TPITZG_ppBKosztyPapiery>(this, QStringLiteral("Koszty uzyskania przychodu"));
}

void TPITZG_DochodWalutWirtual::InitializeChilds() {
    using namespace pitzg_cpp;
    TKwota2Nieujemna::InitializeChilds();
    PITZG_ppBPrzychWalutWirtual = Box<TPITZG_ppBPrzychWalutWirtual>(this, QStringLiteral("Przychód"));
    PITZG_ppBKosztPoniesWRokPodatWalutWirtual = Box<TPITZG_ppBKosztPoniesWRokPodatWalutWirtual>(
        this, QStringLiteral("Koszty uzyskania przychodów poniesione w roku podatkowym"));
    PITZG_ppBKosztNiepotrWLatUbiegWalutWirtual = Box<TPITZG_ppBKosztNiepotrWLatUbiegWalutWirtual>(
        this, QStringLiteral(
                  "Koszty uzyskania przychodów poniesione w latach ubiegłych i niepotrącone w poprzednim "
                  "roku podatkowym"));
}

void TDochodyZG_PIT38::InitializeChilds() {
    using namespace pitzg_cpp;
    TFormNode::InitializeChilds();
    PITZG_DochodPapiery = Box<TPITZG_DochodPapiery>(
        this, QStringLiteral("Dochód, o którym mowa w art. 30b ust. 5a i 5b ustawy"));
    PITZG_PodatekPapiery = Box<TPITZG_PodatekPapiery>(this, QStringLiteral("Podatek zapłacony za granicą"));
    PITZG_DochodWalutWirtual = Box<TPITZG_DochodWalutWirtual>(
        this, QStringLiteral("Dochód, o którym mowa w art. 30b ust.5e i 5f ustawy"));
    PITZG_PodatekWalutWirtual =
        Box<TPITZG_PodatekWalutWirtual>(this, QStringLiteral("Podatek zapłacony za granicą"));
}

void TPITZG_DochodNieruchomosci::InitializeChilds() {
    using namespace pitzg_cpp;
    TKwota2Nieujemna::InitializeChilds();
    PITZG_ppBPrzychNieruchomosci = Box<TPITZG_ppBPrzychNieruchomosci>(this, QStringLiteral("Przychód"));
    PITZG_ppBKosztyNieruchomosci =
        Box<TPITZG_ppBKosztyNieruchomosci>(this, QStringLiteral("Koszty uzyskania przychodu"));
    PITZG_ppBSumaOdpisowAmort =
        Box<TPITZG_ppBSumaOdpisowAmort>(this, QStringLiteral("Suma odpisów amortyzacyjnych"));
}

void TDochodyZG_PIT39::InitializeChilds() {
    using namespace pitzg_cpp;
    TFormNode::InitializeChilds();
    PITZG_DochodNieruchomosci = Box<TPITZG_DochodNieruchomosci>(
        this, QStringLiteral("Dochód, o którym mowa w art. 30e ust. 8 i 9 ustawy"));
    PITZG_PodatekNieruchomosci =
        Box<TPITZG_PodatekNieruchomosci>(this, QStringLiteral("Podatek zapłacony za granicą"));
}

// ---------------------------------------------------------------- the annex and its list

TPITZG* TRycoZG::AddPITZG() {
    using namespace pitzg_cpp;
    auto* zal = CreateObj<TPITZG>(this, GetKogoDane(), QStringLiteral("PIT/ZG"), true, nullptr);
    AddItem(zal);
    zal->InvalidateBranch();
    return zal;
}

TFormNode* TRycoZG::AddItem() {
    using namespace pitzg_cpp;
    return AddPITZG();
}

TPITZG::TPITZG(TFormNode* AParent, TKogoDane AKogoDane, const QString& ACaption, bool AEnable,
               pugi::xml_node_struct* pNode)
    : TZalacznikKogoData(AParent, AKogoDane, ACaption.isEmpty() ? QStringLiteral("PIT/ZG") : ACaption,
                         AEnable, pNode) {}

TFormularz* TPITZG::MainForm() {
    using namespace pitzg_cpp;
    if (!FMainForm) {
        try {
            FMainForm = GetContextMainForm();
        } catch (...) {
            // Outside a return (a detached annex) there is no main form yet.
            return nullptr;
        }
    }
    return FMainForm;
}

bool TPITZG::CzyZalaczonyDoPIT36() {
    using namespace pitzg_cpp;
    auto* r = dynamic_cast<TPITSkala*>(MainForm());
    return r && r->PITSkala_CzymJestem && r->PITSkala_CzymJestem->JestemPIT36 &&
           r->PITSkala_CzymJestem->JestemPIT36->GetValue();
}

void TPITZG::InitializeChilds() {
    using namespace pitzg_cpp;
    TZalacznikKogoData::InitializeChilds();
    SetVersion(QStringLiteral("5b"));
    DaneIdentyfikacyjne =
        CreateObj<Ex2022::UPITClasses::TDaneIdentyfikacyjneOsobyFizycznej>(this, GetKogoDane(), true);
    DaneIdentyfikacyjne->NrIdent->SetNIPEnabled(true);
    DaneIdentyfikacyjne->NrIdent->SetPESELEnabled(true);
    RokPodatkowy = Box<TPITZG_Rok>(this, QStringLiteral("Rok"));
    Panstwo = Box<TPITZG_Panstwo>(this, QStringLiteral("Państwo uzyskania dochodu/ przychodu"));
    PITZG_KodKraju = Box<TPITZG_KodKraju>(this, QStringLiteral("Kod kraju"));
    PIT36 = Box<TDochodyZG_PIT36>(
        this,
        QStringLiteral("Dochody/przychody i podatek rozliczane w zeznaniu podatkowym PIT-36 i PIT-36S"));
    PIT36L = Box<TDochodyZG_PIT36L>(
        this, QStringLiteral("Dochody i podatek rozliczane w zeznaniu podatkowym PIT-36L"));
    PIT38 = Box<TDochodyZG_PIT38>(
        this, QStringLiteral("Dochody i podatek rozliczane w zeznaniu podatkowym PIT-38"));
    PIT39 = Box<TDochodyZG_PIT39>(
        this, QStringLiteral("Dochody i podatek rozliczane w zeznaniu podatkowym PIT-39"));
    IdDaneDoStopk = CreateObj<Ex2022::UPITClasses::TIdDaneDoStopk>(this, QString(), true);
    BudujListy();
}

void RejestrujKlasyPITZG() {
    RegisterFormClass<TPITZG>(QStringLiteral("TPITZG"));
}
