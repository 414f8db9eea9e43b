#pragma once
// The PIT/B annex: business income run alone (part B, first annex only) and from shares in two
// partnerships per annex, with the totals over all annexes of the person on the last one.

#include "calc/framework/amount_boxes.h"
#include "calc/framework/number_boxes.h"
#include "calc/framework/text_boxes.h"
#include "calc/y2022/formset/kogo_data_bases.h"
#include "calc/y2022/formset/later_forms.h"

#include <QList>
#include <optional>

namespace Ex2022::UPITClasses {
class TDaneIdentyfikacyjneOsobyFizycznej;
class TIdDaneDoStopk;
} // namespace Ex2022::UPITClasses

class TDMKraj;
template <class T> class TDMTypedList;
using TDMKraje = TDMTypedList<TDMKraj>;

// A country of the dictionary of countries.
struct TPITB_KrajRecord {
    QString Nazwa;
    QString Kod;
};

// One foreign row of part B.
class TPITB_ZagranicaDG : public TFormNode {
public:
    using TFormNode::TFormNode;
    TKwota2Nieujemna* PITB_ppZagrPrzychDG = nullptr;
    TPFTekst* PITB_ppZagrKraj = nullptr;
    TKwota2Nieujemna* PITB_ppZagrKosztyDG = nullptr;
    TKwota2Nieujemna* PITB_ppZagrPrzychDGArt21Ust1Pkt152 = nullptr;
    TKwota2Nieujemna* PITB_ppZagrPrzychDGArt21Ust1Pkt153 = nullptr;
    TKwota2Nieujemna* PITB_ppZagrPrzychDGArt21Ust1Pkt154 = nullptr;

protected:
    void InitializeChilds() override;
};

// Box 7 with its parts.
class TPITB_PrzychDG : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    TKwota2Nieujemna* PITB_ppKrajPrzychDG = nullptr;
    TKwota2Nieujemna* PITB_ppZagrPrzychDG = nullptr;
    TPFTekst* PITB_ppZagrKraj = nullptr;
    TKwota2Nieujemna* PITB_ppKrajPrzychDGArt21Ust1Pkt152 = nullptr;
    TKwota2Nieujemna* PITB_ppKrajPrzychDGArt21Ust1Pkt153 = nullptr;
    TKwota2Nieujemna* PITB_ppKrajPrzychDGArt21Ust1Pkt154 = nullptr;
    TKwota2Nieujemna* PITB_ppZagrPrzychDGArt21Ust1Pkt152 = nullptr;
    TKwota2Nieujemna* PITB_ppZagrPrzychDGArt21Ust1Pkt153 = nullptr;
    TKwota2Nieujemna* PITB_ppZagrPrzychDGArt21Ust1Pkt154 = nullptr;

protected:
    void InitializeChilds() override;
    void DoCalculate() override;
};

// Box 8 with its parts.
class TPITB_KosztyDG : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    TKwota2Nieujemna* PITB_ppKrajKosztyDG = nullptr;
    TKwota2Nieujemna* PITB_ppZagrKosztyDG = nullptr;

protected:
    void InitializeChilds() override;
    void DoCalculate() override;
};

// Part B.
class TPITB_DaneDotyczaceDzialalnosciGospodarczej : public TFormNode {
public:
    using TFormNode::TFormNode;
    TPITB_PrzychDG* PITB_PrzychDG = nullptr;
    TPITB_KosztyDG* PITB_KosztyDG = nullptr;
    TKwota2Nieujemna* PITB_DochodDG = nullptr;
    TKwota2Nieujemna* PITB_StrataDG = nullptr;
    TPITB_ZagranicaDG* PITB_ZagranicaDG[5] = {};

    // Keeps only the foreign amounts of places whose country is on the list of harmful tax jurisdictions.
    void CzyscJesliPanstwoNieJestNaLiscieSzkodliwejKonkurencji();
    // The 15 exempt boxes of part B and its rows, in list order.
    QList<TFormNode*> PolaZwolnione() const;
    QList<TPFTekst*> PolaKrajow() const;

protected:
    void InitializeChilds() override;
    void DoCalculate() override;
};

// One foreign row of a partnership.
class TPITB_ZagranicaSPiPodatn : public TFormNode {
public:
    using TFormNode::TFormNode;
    TKwota2Nieujemna* PITB_ppZagrPrzychSP = nullptr;
    TKwota2Nieujemna* PITB_ppZagrPrzychPodatnika = nullptr;
    TPFTekst* PITB_ppZagrPrzychIKosztPodatnikaKraj = nullptr;
    TKwota2Nieujemna* PITB_ppZagrKosztySP = nullptr;
    TKwota2Nieujemna* PITB_ppZagrKosztyPodatnika = nullptr;
    TKwota2Nieujemna* PITB_ppZagrPrzychPodatnikaArt21Ust1Pkt152 = nullptr;
    TKwota2Nieujemna* PITB_ppZagrPrzychPodatnikaArt21Ust1Pkt153 = nullptr;
    TKwota2Nieujemna* PITB_ppZagrPrzychPodatnikaArt21Ust1Pkt154 = nullptr;

protected:
    void InitializeChilds() override;
};

// C.x.14: the partnership's revenue.
class TPITB_PrzychSP : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    TKwota2Nieujemna* PITB_ppKrajPrzychSP = nullptr;
    TKwota2Nieujemna* PITB_ppZagrPrzychSP = nullptr;

protected:
    void InitializeChilds() override;
    void DoCalculate() override;
};

// C.x.15: the taxpayer's revenue.
class TPITB_PrzychPodatnika : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    TPFLogiczne* PITB_ppIgnorujUdzialProcentPrzych = nullptr;
    TKwota2Nieujemna* PITB_ppKrajPrzychPodatnika = nullptr;
    TKwota2Nieujemna* PITB_ppZagrPrzychPodatnika = nullptr;
    TPFTekst* PITB_ppZagrPrzychIKosztPodatnikaKraj = nullptr;
    TKwota2Nieujemna* PITB_ppKrajPrzychPodatnikaArt21Ust1Pkt152 = nullptr;
    TKwota2Nieujemna* PITB_ppKrajPrzychPodatnikaArt21Ust1Pkt153 = nullptr;
    TKwota2Nieujemna* PITB_ppKrajPrzychPodatnikaArt21Ust1Pkt154 = nullptr;
    TKwota2Nieujemna* PITB_ppZagrPrzychPodatnikaArt21Ust1Pkt152 = nullptr;
    TKwota2Nieujemna* PITB_ppZagrPrzychPodatnikaArt21Ust1Pkt153 = nullptr;
    TKwota2Nieujemna* PITB_ppZagrPrzychPodatnikaArt21Ust1Pkt154 = nullptr;

protected:
    void InitializeChilds() override;
    void DoCalculate() override;
};

// C.x.16: the partnership's costs.
class TPITB_KosztySP : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    TKwota2Nieujemna* PITB_ppKrajKosztySP = nullptr;
    TKwota2Nieujemna* PITB_ppZagrKosztySP = nullptr;

protected:
    void InitializeChilds() override;
    void DoCalculate() override;
};

// C.x.17: the taxpayer's costs.
class TPITB_KosztyPodatnika : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    TPFLogiczne* PITB_ppIgnorujUdzialProcentKoszty = nullptr;
    TKwota2Nieujemna* PITB_ppKrajKosztyPodatnika = nullptr;
    TKwota2Nieujemna* PITB_ppZagrKosztyPodatnika = nullptr;

protected:
    void InitializeChilds() override;
    void DoCalculate() override;
};

// Part C: one partnership.
class TPITB_DaneDotyczaceDochodowStratPodatnikaZUdzialuWSpolce : public TFormNode {
public:
    using TFormNode::TFormNode;
    TPFTekst* PITB_NazwaSpolki = nullptr;
    TPFDouble* PITB_Udzial = nullptr;
    TPFTekst* PITB_NIPSP = nullptr;
    TPITB_PrzychSP* PITB_PrzychSP = nullptr;
    TPITB_PrzychPodatnika* PITB_PrzychPodatnika = nullptr;
    TPITB_KosztySP* PITB_KosztySP = nullptr;
    TPITB_KosztyPodatnika* PITB_KosztyPodatnika = nullptr;
    TKwota2Nieujemna* PITB_DochodSP = nullptr;
    TKwota2Nieujemna* PITB_DochodPodatnika = nullptr;
    TKwota2Nieujemna* PITB_StrataSP = nullptr;
    TKwota2Nieujemna* PITB_StrataPodatnika = nullptr;
    TPITB_ZagranicaSPiPodatn* PITB_ZagranicaSPiPodatn[5] = {};

    // Keeps only the foreign amounts of places whose country is on the list of harmful tax jurisdictions.
    void CzyscJesliPanstwoNieJestNaLiscieSzkodliwejKonkurencji();
    // The 21 exempt boxes of the partnership, in list order.
    QList<TFormNode*> PolaZwolnione() const;
    QList<TPFTekst*> PolaKrajow() const;

protected:
    void InitializeChilds() override;
    void DoCheckErrors() override;
};

// Box 22 (revenue before the add-back) with its parts.
class TPITB_LacznyPrzychPrzedDolicz : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    TKwota2Nieujemna* PITB_ppKrajLacznyPrzychPrzedDolicz = nullptr;
    TKwota2Nieujemna* PITB_ppZagrLacznyPrzychPrzedDolicz = nullptr;

protected:
    void InitializeChilds() override;
    void DoCalculate() override;
};

// Box 23 (costs before the add-back) with its parts.
class TPITB_LaczneKosztyPrzedDolicz : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    TKwota2Nieujemna* PITB_ppKrajLaczneKosztyPrzedDolicz = nullptr;
    TKwota2Nieujemna* PITB_ppZagrLaczneKosztyPrzedDolicz = nullptr;

protected:
    void InitializeChilds() override;
    void DoCalculate() override;
};

// Box 30 with its parts.
class TPITB_LacznyPrzych : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    TKwota2Nieujemna* PITB_ppKrajLacznyPrzych = nullptr;
    TKwota2Nieujemna* PITB_ppZagrLacznyPrzych = nullptr;

protected:
    void InitializeChilds() override;
    void DoCalculate() override;
    TError* ValueNotEqualMessage() override;
};

// Box 31 with its parts.
class TPITB_LaczneKoszty : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    TKwota2Nieujemna* PITB_ppKrajLaczneKoszty = nullptr;
    TKwota2Nieujemna* PITB_ppZagrLaczneKoszty = nullptr;

protected:
    void InitializeChilds() override;
    void DoCalculate() override;
    TError* ValueNotEqualMessage() override;
};

// The totals the returns read from the last annex.
class TPITB_LaczneKwoty : public TFormNode {
public:
    using TFormNode::TFormNode;
    TPITB_LacznyPrzych* PITB_LacznyPrzych = nullptr;
    TPITB_LaczneKoszty* PITB_LaczneKoszty = nullptr;
    TKwota2Nieujemna* PITB_LacznyDochod = nullptr;
    TKwota2Nieujemna* PITB_LacznaStrata = nullptr;

protected:
    void InitializeChilds() override;
};

class TPITB : public TZalacznikKogoData, public ICzyszczenieZagranicyPITB {
public:
    using TZalacznikKogoData::TZalacznikKogoData;
    void CzyscZagraniceSpozaListySzkodliwej() override;

    Ex2022::UPITClasses::TDaneIdentyfikacyjneOsobyFizycznej* DaneIdentyfikacyjne = nullptr;
    TABSLiczba* Rok = nullptr;
    TABSLiczba* PITB_NrZalacznika = nullptr;
    TPITB_DaneDotyczaceDzialalnosciGospodarczej* PITB_DaneDotyczaceDzialalnosciGospodarczej = nullptr;
    TPITB_DaneDotyczaceDochodowStratPodatnikaZUdzialuWSpolce*
        PITB_DaneDotyczaceDochodowStratPodatnikaZUdzialuWSpolce1 = nullptr;
    TPITB_DaneDotyczaceDochodowStratPodatnikaZUdzialuWSpolce*
        PITB_DaneDotyczaceDochodowStratPodatnikaZUdzialuWSpolce2 = nullptr;
    TPITB_LacznyPrzychPrzedDolicz* PITB_LacznyPrzychPrzedDolicz = nullptr;
    TPITB_LaczneKosztyPrzedDolicz* PITB_LaczneKosztyPrzedDolicz = nullptr;
    TKwota2Nieujemna* PITB_LacznyDochodPrzedDolicz = nullptr;
    TKwota2Nieujemna* PITB_LacznaStrataPrzedDolicz = nullptr;
    TKwota2Nieujemna* PITB_DochZKwalifPrWlasIntelNiepodOpodArt30caUst1 = nullptr;
    TKwota2Nieujemna* PITB_StrataPoZmniejsz = nullptr;
    TKwota2Nieujemna* PITB_DochodPodlegDolicz = nullptr;
    TKwota2Nieujemna* PITB_DochodPoDolicz = nullptr;
    TPITB_LaczneKwoty* PITB_LaczneKwoty = nullptr;
    TKwota2Nieujemna* PITB_NieodlOdDochSklSpoleczZaliczDoKUP = nullptr;
    TPFTekst* PITB_OpisZawieszDG = nullptr;
    TKwota2Nieujemna* PITB_PrzychZawieszWykonywDG = nullptr;
    TKwota2Nieujemna* PITB_KosztyZawieszWykonywDG = nullptr;
    Ex2022::UPITClasses::TIdDaneDoStopk* IdDaneDoStopk = nullptr;

    // The exempt-revenue boxes a return in its S variant leaves empty (the annex does not own them).
    const QList<TFormNode*>& ListaNieWypelnianychNaS() const { return FListaNieWypelnianychNaS; }
    bool BrakDanychUzytkownika() override;

    // Position in the person's PIT/B list: the first annex carries part B, the last one the totals.
    bool Pierwszy();
    bool Ostatni();
    // The 1-based position; 0 when the annex is in no list of its return.
    int NumerWLiscie();
    // The person's PIT/B list on the annex's return (nullptr when the return is neither kind).
    TFormulDataList* ListaPITB();

protected:
    void InitializeChilds() override;
    void DoCheckErrors() override;

private:
    QList<TFormNode*> FListaNieWypelnianychNaS;
};

// The list of one person's PIT/B annexes (on the linear-rate return).
class TRycoB : public TFormulDataListKogoData {
public:
    using TFormulDataListKogoData::AddItem;
    using TFormulDataListKogoData::TFormulDataListKogoData;
    TFormNode* AddItem() override { return AddPITB(); }
    virtual TPITB* AddPITB();
    bool RemoveItem(int index) override;
};

// Country lookup in the dictionary of countries: the text upper-cased and trimmed of control characters
// and blanks; nothing for an empty or unknown name. The index is built once per dictionary.
std::optional<TPITB_KrajRecord> PITB_ZnajdzKraj(const QString& pNazwa);
std::optional<TPITB_KrajRecord> PITB_ZnajdzKraj(const TDMKraje& pKraje, const QString& pNazwa);
// The first entry of a dictionary whose name (or code, pPoKodzie) upper-cased equals the text trimmed and
// upper-cased; nullptr when none.
const TDMKraj* PITB_WpisKraju(const TDMKraje& pKraje, const QString& pTekst, bool pPoKodzie);
// By the code, trimmed and upper-cased, against the upper-cased codes of the dictionary.
std::optional<TPITB_KrajRecord> PITB_ZnajdzKrajPoKodzie(const QString& pKod);
