// PIT/ZG, the employment part: revenue, costs and the relief-exempt revenue of both columns.

#include "calc/y2022/capital-foreign/pitzg_parts.h"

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
// One builder serves both columns: the template arguments supply the column's own choice classes,
// while the options and captions are the same for both. The three choices are stored on n, and the
// option fields passed along here are the ones the limited costs box later reads from the same
// node.
template <class TIlosc, class TDojazd, class TRozlaka>
void UtworzKosztySPDodatkInf(TPITZG_KosztySPDodatkInf* n) {
    // Type arguments, option fields and captions all go in the same order, one job first and
    // several jobs second. Changing the order in only one of these places would put a caption on
    // the wrong option.
    n->KosztySPIloscSP = UtworzWybor<TPITZG_ZJednegoSP, TPITZG_ZWieluSP>(
        TFormNode::CreateObj<TIlosc>(n, QString(), true), n->ZJednegoSP,
        QStringLiteral("Z jednego stosunku pracy"), n->ZWieluSP, QStringLiteral("Z wielu stosunków pracy"));
    // Both options are needed later: the limited costs box hands ZDojazdem and BezDojazdu to the
    // limit calculation as two separate arguments.
    n->KosztySPInfoDojazd = UtworzWybor<TPITZG_BezDojazdu, TPITZG_ZDojazdem>(
        TFormNode::CreateObj<TDojazd>(n, QString(), true), n->BezDojazdu,
        QStringLiteral("Bez dojazdu z innej miejscowości"), n->ZDojazdem,
        QStringLiteral("Dojazd z innej miejscowości"));
    // The allowance choice is not among the arguments of the limit calculation, which gets only
    // the choices of jobs and commuting.
    n->KosztySPDodatekZaRozlake =
        UtworzWybor<TPITZG_NieBylWyplDodatekZaRozlake, TPITZG_BylWyplDodatekZaRozlake>(
            TFormNode::CreateObj<TRozlaka>(n, QString(), true), n->NieBylWyplDodatekZaRozlake,
            QStringLiteral("Nie był wypłacany dodatek za rozłąkę"), n->BylWyplDodatekZaRozlake,
            QStringLiteral("Był wypłacany dodatek za rozłąkę"));
}
} // namespace pitzg_cpp

// The template expects the classes in the order number of jobs, commuting, allowance. All three
// derive straight from TPFEnum, so a swap may well compile and give a choice the wrong class.
void TPITZG_ppAKosztySPBezAutorskDodatkInf::InitializeChilds() {
    using namespace pitzg_cpp;
    TFormNode::InitializeChilds();
    UtworzKosztySPDodatkInf<TPITZG_ppAKosztySPIloscSP, TPITZG_ppAKosztySPInfoDojazd,
                            TPITZG_ppAKosztySPDodatekZaRozlake>(this);
}

// Column B gets the same choices and captions as column A but its own classes, which keeps the
// nodes of the two columns apart by type.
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
// This class and the next three have no counterpart in column A. Their boxes sit beside the
// ordinary revenue of column B, and ObliczDochodSP does not hand them to the income calculation.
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
// The four tax classes from here on match the four exempt revenue classes of column B point by
// point; their boxes are children of TPITZG_PodatekSP.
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
    // The calculation sits in this shared base and reads its input through the common parent type,
    // so both columns use it unchanged. The costs as entered stay in KosztySPKw, and the limited
    // amount belongs to this separate box.
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        // The box holds no link to its siblings and reaches them through the parent. The cast
        // gives null when there is no parent or it is of another type, and the next line carries
        // that on as a null inf.
        auto* sp = dynamic_cast<TPITZG_SPBezAutors50Proc*>(Parent());
        TPITZG_KosztySPDodatkInf* inf = sp ? sp->DodatkInf : nullptr;
        // One test covers both a parent of another type and a parent with a null DodatkInf. The
        // box then keeps whatever the base calculation left in it.
        if (!inf) return;
        // The options of one choice do not stand together here: ZDojazdem is the third argument
        // and BezDojazdu the last, with the two job options just before it. Check the order
        // against the declaration when touching this call.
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
// Fills the fields that both columns share through the base type, so that ObliczDochodSP and the
// limited costs box need not know the column. It returns the details node under its concrete
// class, because n->DodatkInf only keeps the base type.
template <class TPrzych, class TKw, class TPoLim, class TInf, class TBil, class TAut>
TInf* UtworzSPBezAutors50Proc(TPITZG_SPBezAutors50Proc* n) {
    n->PrzychSP = Box<TPrzych>(n, PrzychSP());
    n->KosztySPKw = Box<TKw>(n, KosztyKUP());
    // This box takes no caption. Its amount is worked out from KosztySPKw and DodatkInf of the
    // same parent.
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
    // If either half of the column is missing, nothing is written and pWynik stays as the caller's
    // base calculation left it.
    if (!pBez || !pZ) return;
    // Both the entered and the limited costs are passed. For the 50 % pair the costs come before
    // the revenue, the reverse of the first two arguments, and those two alone come from pZ.
    ObliczKwotePoOdliczeniach(pBez->PrzychSP, pBez->KosztySPKw, pBez->KosztySPBilety,
                              pBez->KosztySPKwPoLimicie, pZ->KosztySP50Proc, pZ->PrzychSP50ProcKoszty,
                              pBez->KosztySPAutorskie, pWynik);
}
} // namespace pitzg_cpp

void TPITZG_ppASPBezAutors50Proc::InitializeChilds() {
    using namespace pitzg_cpp;
    TFormNode::InitializeChilds();
    // The stored pointer is the same node as DodatkInf, kept under its column A class; no second
    // details node is made.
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
    // One box for each exempt point, 148 and 152 to 154. BudujListy enters all four both among the
    // boxes that stay empty on a PIT-36S and among the exempt amounts.
    PITZG_ppBPrzychSPArt21Ust1Pkt148 = Box<TPITZG_ppBPrzychSPArt21Ust1Pkt148>(this, EX(L148()));
    PITZG_ppBPrzychSPArt21Ust1Pkt152 = Box<TPITZG_ppBPrzychSPArt21Ust1Pkt152>(this, EX(L152()));
    PITZG_ppBPrzychSPArt21Ust1Pkt153 = Box<TPITZG_ppBPrzychSPArt21Ust1Pkt153>(this, EX(L153()));
    PITZG_ppBPrzychSPArt21Ust1Pkt154 = Box<TPITZG_ppBPrzychSPArt21Ust1Pkt154>(this, EX(L154()));
}

// The 50 % pair lives in a node of its own, beside the one with the other employment boxes.
// ObliczDochodSP needs both nodes to work out the income of the column.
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

// The income of the column is an amount and also the parent of its own inputs, hence the base call
// goes to TKwota2Nieujemna and not to TFormNode as in the plain containers.
void TPITZG_ADochodSP::InitializeChilds() {
    using namespace pitzg_cpp;
    TKwota2Nieujemna::InitializeChilds();
    PITZG_ppASPBezAutors50Proc = Box<TPITZG_ppASPBezAutors50Proc>(this, SPBez50());
    PITZG_ppASPZAutors50Proc = Box<TPITZG_ppASPZAutors50Proc>(this, SPZ50());
}

// The base calculation runs first, so that the result written by ObliczDochodSP is the one that
// stays.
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

// Same steps as for column A; only the two halves handed over differ, as ObliczDochodSP works on
// their base types.
void TPITZG_BDochodSP::DoCalculate() {
    using namespace pitzg_cpp;
    TKwota2Nieujemna::DoCalculate();
    ObliczDochodSP(this, PITZG_ppBSPBezAutors50Proc, PITZG_ppBSPZAutors50Proc);
}

// The exempt tax amounts are children of the tax box itself, so BudujListy reaches them through
// PITZG_PodatekSP and lists them right after it.
void TPITZG_PodatekSP::InitializeChilds() {
    using namespace pitzg_cpp;
    TKwota2Nieujemna::InitializeChilds();
    PITZG_ppPodatekSPArt21Ust1Pkt148 = Box<TPITZG_ppPodatekSPArt21Ust1Pkt148>(this, ET(L148()));
    PITZG_ppPodatekSPArt21Ust1Pkt152 = Box<TPITZG_ppPodatekSPArt21Ust1Pkt152>(this, ET(L152()));
    PITZG_ppPodatekSPArt21Ust1Pkt153 = Box<TPITZG_ppPodatekSPArt21Ust1Pkt153>(this, ET(L153()));
    PITZG_ppPodatekSPArt21Ust1Pkt154 = Box<TPITZG_ppPodatekSPArt21Ust1Pkt154>(this, ET(L154()));
}

// Joins the section: income of column A, income of column B and the tax. BudujListy follows these
// three pointers without a null check, so they must be set before it runs.
void TPITZG_StosunekPracy::InitializeChilds() {
    using namespace pitzg_cpp;
    TFormNode::InitializeChilds();
    PITZG_ADochodSP = Box<TPITZG_ADochodSP>(this, R8());
    PITZG_BDochodSP = Box<TPITZG_BDochodSP>(this, R9());
    PITZG_PodatekSP = Box<TPITZG_PodatekSP>(this, RP());
}
