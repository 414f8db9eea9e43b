#pragma once
// Tax due, advances, the sum of paid advances and the amount to pay or overpaid of the scale-rate return,
// with the per-person amounts a PIT-36 adds to the tax to pay.

#include "calc/framework/amount_boxes.h"
#include "calc/framework/choice_boxes.h"
#include "calc/y2022/formset/result_boxes.h"
#include "calc/y2022/formset/yes_no_boxes.h"
#include "calc/y2022/pit36-37/skala_bases.h"

#include <QList>
#include <optional>

class TPITSkala;

class TPIT36PIT37_PodatekNalezny : public Ex2022::UPITClasses::TPodatekNalezny {
public:
    using TPodatekNalezny::TPodatekNalezny;

protected:
    void DoCalculate() override;
};

class TPIT36_SumaNaleznychZaliczek : public TKwota2NieujemnaORTKwotaCNieujemna {
public:
    using TKwota2NieujemnaORTKwotaCNieujemna::TKwota2NieujemnaORTKwotaCNieujemna;
    QString OutputFormat() override;

protected:
    void DoCalculate() override;
};

// The tax due above the due advances (first) or the due advances above the tax due (second).
class TRtRoznicaPodatekZaliczki : public TKwota2NieujemnaORTKwotaCNieujemna {
public:
    TRtRoznicaPodatekZaliczki(TFormNode* AParent, const QString& ACaption, bool AEnabled,
                              bool APodatekMinusZaliczki)
        : TKwota2NieujemnaORTKwotaCNieujemna(AParent, ACaption, AEnabled),
          FPodatekMinusZaliczki(APodatekMinusZaliczki) {}

protected:
    void DoCalculate() override;

private:
    bool FPodatekMinusZaliczki;
};
class TPIT36_RoznicaPomPodatkiemASumaZalNal : public TRtRoznicaPodatekZaliczki {
public:
    TPIT36_RoznicaPomPodatkiemASumaZalNal(TFormNode* p, const QString& c = QString(), bool e = true)
        : TRtRoznicaPodatekZaliczki(p, c, e, true) {}
};
class TPIT36_RoznicaPomSumaZalNalAPodatkiem : public TRtRoznicaPodatekZaliczki {
public:
    TPIT36_RoznicaPomSumaZalNalAPodatkiem(TFormNode* p, const QString& c = QString(), bool e = true)
        : TRtRoznicaPodatekZaliczki(p, c, e, false) {}
};

// A person's advances collected or due from the income sources.
class TPIT36PIT37_RazemZal : public TKwotaCNieujemna {
public:
    using TKwotaCNieujemna::TKwotaCNieujemna;

protected:
    void DoCalculate() override;
};

class TSumaWplacZalObliczPrzezProgramNaPodstZalNalez : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
};
class TSumaWplacZalObliczPrzezProgramNaPodstZalWplacCzesc : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
};
class TSumaWplacZalObliczSamodzielnie : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
};

// How the sum of paid advances is formed: from the due advances (N), from the paid ones (W) or typed (U).
class TPIT36_SumaWplaconychZaliczek_DodatkDzialan : public TPFEnum {
public:
    using TPFEnum::TPFEnum;
    TSumaWplacZalObliczPrzezProgramNaPodstZalNalez* SumaWplacZalObliczPrzezProgramNaPodstZalNalez = nullptr;
    TSumaWplacZalObliczPrzezProgramNaPodstZalWplacCzesc* SumaWplacZalObliczPrzezProgramNaPodstZalWplacCzesc =
        nullptr;
    TSumaWplacZalObliczSamodzielnie* SumaWplacZalObliczSamodzielnie = nullptr;

protected:
    void InitializeChilds() override;
    void DoCheckErrors() override;
};

class TPIT36_SumaWplaconychZaliczek : public TKwotaCNieujemna {
public:
    using TKwotaCNieujemna::TKwotaCNieujemna;
    TPIT36_SumaWplaconychZaliczek_DodatkDzialan* PIT36_SumaWplaconychZaliczek_DodatkDzialan = nullptr;

protected:
    void InitializeChilds() override;
    void DoCalculate() override;
    void DoCheckErrors() override;
};

// A person's paid advances on an ordinary PIT-36.
class TPIT36_ppSumaWplaconychZaliczek : public TKwotaCNieujemna {
public:
    using TKwotaCNieujemna::TKwotaCNieujemna;

protected:
    void DoCalculate() override;
    void DoCheckErrors() override;
};

class TPIT36_RoznNaleznPodatArt30gAPodatkNalezn : public TKwotaCNieujemna {
public:
    using TKwotaCNieujemna::TKwotaCNieujemna;

protected:
    void DoCalculate() override;
};

// Tax to pay (first) or overpayment (second).
class TRtSaldo : public TKwota2NieujemnaORTKwotaCNieujemna {
public:
    TRtSaldo(TFormNode* AParent, const QString& ACaption, bool AEnabled, bool ADoZaplaty)
        : TKwota2NieujemnaORTKwotaCNieujemna(AParent, ACaption, AEnabled), FDoZaplaty(ADoZaplaty) {}

protected:
    void DoCalculate() override;

private:
    bool FDoZaplaty;
};
class TPIT36PIT37_KwotaDoZaplaty : public TRtSaldo {
public:
    TPIT36PIT37_KwotaDoZaplaty(TFormNode* p, const QString& c = QString(), bool e = true)
        : TRtSaldo(p, c, e, true) {}
};
class TPIT36PIT37_Nadplata : public TRtSaldo {
public:
    TPIT36PIT37_Nadplata(TFormNode* p, const QString& c = QString(), bool e = true)
        : TRtSaldo(p, c, e, false) {}
};

// The amount to pay less the child-relief refund, and the total refund.
class TPIT36_KwDoZaplatyPomnOPrzyslugKwRoznicy : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;

protected:
    void DoCalculate() override;
};
class TPIT36PIT37_LacznaKwZwrotu : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;

protected:
    void DoCalculate() override;
    void DoCheckErrors() override;
};

// Whether the program computes the hypothetical tax of the middle-class relief (options Tak, Nie).
class TPIT36PIT37_CzyProgrObliczHPN : public Ex2022::UPITClasses::TPoleLogiczneTakNie {
public:
    using TPoleLogiczneTakNie::TPoleLogiczneTakNie;
};
// The hypothetical tax due the calculator found in its copy of the settlement.
class TPIT36PIT37_WynikHPNKwota : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;

protected:
    void DoCheckErrors() override;
};
// The calculator's answer in words.
class TPIT36PIT37_OpisZwrotuPoHPN : public TPFTekst {
public:
    using TPFTekst::TPFTekst;
};

class TPIT36_ObliczenieZobowiazaniaPodatkowego : public TFormNode {
public:
    using TFormNode::TFormNode;
    // Set while the calculator runs; blocks a second run from the copy's recalculation.
    bool FKalkulator_HPN_Running = false;
    TPIT36PIT37_PodatekNalezny* PIT36PIT37_PodatekNalezny = nullptr;
    TPIT36_SumaNaleznychZaliczek* PIT36_SumaNaleznychZaliczek = nullptr;
    TPIT36_RoznicaPomPodatkiemASumaZalNal* PIT36_RoznicaPomPodatkiemASumaZalNal = nullptr;
    TPIT36_RoznicaPomSumaZalNalAPodatkiem* PIT36_RoznicaPomSumaZalNalAPodatkiem = nullptr;
    TPIT36PIT37_CzyProgrObliczHPN* PIT36PIT37_CzyProgrObliczHPN = nullptr;
    TPIT36PIT37_WynikHPNKwota* PIT36PIT37_WynikHPNKwota = nullptr;
    TPIT36PIT37_OpisZwrotuPoHPN* PIT36PIT37_OpisZwrotuPoHPN = nullptr;

    // The middle-class relief calculator (road_tax_hpn.cpp).
    void ObliczKalkulatorHPN();
    void WykonajKalkulatorHPN();
    bool PrzychodyKwalifikujaDoHPN(TKogoDane pPozycja);
    void ObliczUlgeDlaKlasySredniej(TKogoDane pPozycja);
    Currency SumaSkladekZRycoB(TKogoDane pPozycja);
    static bool PrzychodWPrzedzialeHPN(Currency pKwota);
    // The refund of the difference from the real tax, the hypothetical one and the child-relief
    // differences of the real set and the copy (nothing for an empty box); pUlgaNaDzieci tells which text.
    static Currency ZwrotRoznicyHPN(Currency pT, Currency pH, std::optional<Currency> pR,
                                    std::optional<Currency> pM, bool& pUlgaNaDzieci);
    static QString OpisZwrotuHPN(Currency pZwrot, bool pUlgaNaDzieci);
    // Runs started since the section was built (each saves, reloads and recalculates the settlement).
    int LiczbaUruchomienHPN() const { return FLiczbaUruchomienHPN; }
    // Why the last run could not compute the copy (empty after a sound run).
    QString BladKalkulatoraHPN() const { return FBladKalkulatoraHPN; }

protected:
    void InitializeChilds() override;
    void DoCalculate() override;
    void DoCheckErrors() override;

private:
    void ObliczUlgeOsoby(TKogoDane pPozycja, bool pWlasnyPrzychod);
    // Employment revenue of a position, on PIT-36 with the business income that is not a loss.
    Currency PrzychodHPN(TKogoDane pPozycja);
    int FLiczbaUruchomienHPN = 0;
    QString FBladKalkulatoraHPN;
    bool FUruchomionoWPrzebiegu = false;
    QList<qint64> FOdciskHPN;
};

class TPIT36PIT37_KwDoZaplaty : public TFormNode {
public:
    using TFormNode::TFormNode;
    TPIT36_SumaWplaconychZaliczek* PIT36_SumaWplaconychZaliczek = nullptr;
    TPIT36_SumaWplaconychZaliczek_DodatkDzialan* PIT36_SumaWplaconychZaliczek_DodatkDzialan = nullptr;
    TPIT36_RoznNaleznPodatArt30gAPodatkNalezn* PIT36_RoznNaleznPodatArt30gAPodatkNalezn = nullptr;
    TPIT36PIT37_KwotaDoZaplaty* PIT36PIT37_KwotaDoZaplaty = nullptr;
    TKwota2Nieujemna* PIT36_KwDoZaplatyPomnOPrzyslugKwRoznicy = nullptr;
    TPIT36PIT37_Nadplata* PIT36PIT37_Nadplata = nullptr;
    TKwota2Nieujemna* PIT36PIT37_LacznaKwZwrotu = nullptr;

protected:
    void InitializeChilds() override;
};

// Flat-rate taxes of a person: the sum of their two parts on an ordinary PIT-36.
class TRtZryczaltowany : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    TPFKwotowe* Czesc1 = nullptr;
    TPFKwotowe* Czesc2 = nullptr;

protected:
    void DoCalculate() override;
};
class TPIT36_ZryczPodDochArt29_30_30a : public TRtZryczaltowany {
public:
    using TRtZryczaltowany::TRtZryczaltowany;

protected:
    void InitializeChilds() override;
};
class TPIT36_ZryczPodObliczonyOdDochArt30aUst1Pkt1_5 : public TRtZryczaltowany {
public:
    using TRtZryczaltowany::TRtZryczaltowany;

protected:
    void InitializeChilds() override;
};

// The tax of the person's PIT/IP annexes.
class TPIT36_PodatekWykazWPITIP : public TKwotaCNieujemna {
public:
    using TKwotaCNieujemna::TKwotaCNieujemna;
    TError* ValueNotEqualMessage() override;

protected:
    void DoCalculate() override;
};

class TPIT36_KwotaDoZaplatyOsoby : public TSkalaOsoba {
public:
    using TSkalaOsoba::TSkalaOsoba;
    TPIT36_ZryczPodDochArt29_30_30a* PIT36_ZryczPodDochArt29_30_30a = nullptr;
    TPFKwotowe* PIT36_pp1ZryczPodDochArt29_30_30a = nullptr;
    TPFKwotowe* PIT36_pp2ZryczPodDochArt29_30_30a = nullptr;
    TPIT36_ZryczPodObliczonyOdDochArt30aUst1Pkt1_5* PIT36_ZryczPodObliczonyOdDochArt30aUst1Pkt1_5 = nullptr;
    TKwota2Nieujemna* PIT36_PodZaplaconyZaGranicaArt30aUst9 = nullptr;
    TKwota2Nieujemna* PIT36_RoznicaPomZryczPodAPodZaplZaGranica = nullptr;
    TPIT36_PodatekWykazWPITIP* PIT36_PodatekWykazWPITIP = nullptr;
    TKwotaCNieujemna* PIT36_PodatNalDochZCofnZezwUchylDecOWspArt21Ust5c = nullptr;

protected:
    void InitializeChilds() override;
};
class TPIT36_KwotaDoZaplatyMalzonkow : public TSkalaPara<TPIT36_KwotaDoZaplatyOsoby> {
public:
    using TSkalaPara::TSkalaPara;
    TPIT36_KwotaDoZaplatyOsoby* GetKwotaDoZaplaty(TKogoDane p) const { return Pozycja(p); }
    TPIT36_KwotaDoZaplatyOsoby* KwotaDoZaplatyOsoby(TKogoDane k) const { return Osoby(k); }

protected:
    void DoCheckErrors() override;
};
