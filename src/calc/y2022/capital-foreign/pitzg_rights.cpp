// PIT/ZG, the part of property rights, with the abolition relief of column B.

#include "calc/y2022/capital-foreign/pitzg_parts.h"

// ---------------------------------------------------------------- rights

class TPITZG_ppAPrzychPrawa : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
// Like its neighbours, it adds no behaviour; the subclass only gives this column-A box a class of
// its own.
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
    // The result depends on two nodes: the tick of the rights section, found through the context,
    // and the amount box that is the parent. Take a parent of 500.00: with the tick set the part
    // becomes 500.00, and a later calculation copies the parent again. With the tick cleared, a
    // part last written by the calculation is emptied, while 200.00 typed by the user is left
    // alone.
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        auto* prawa = GetContextClass<TPITZG_Prawa>();
        auto* zrodlo = dynamic_cast<TPFKwotowe*>(Parent());
        // Nothing is decided until the section, the parent amount and the tick all exist.
        // TPITZG_Prawa creates the tick last, after the amounts that hold these parts.
        if (!prawa || !zrodlo || !prawa->PITZG_BCalyDochIPodatZPrawaUmozliwObliczUlgiAbolicyjn) return;
        if (prawa->PITZG_BCalyDochIPodatZPrawaUmozliwObliczUlgiAbolicyjn->GetValue()) {
            // A blank parent gives a blank part, not a part of 0.00.
            if (zrodlo->GetEmpty())
                SetEmpty(true);
            else
                SetValue(zrodlo->GetValue());
            // Without this return the code for a cleared tick would run too, and it could empty
            // the value just copied.
            return;
        }
        // A computed value goes with the tick; what the user typed stays.
        if (GetLastUpdateBy() == lubCalculations) SetEmpty(true);
        // The tick's own DoCalculate clears the same flag on the parts, so the flag does not
        // depend on which of the two is calculated first.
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
// Gives a column-B amount its art. 27g part. The part's class is a template argument, so the five
// amounts share this code and each still gets a part of its own type.
template <class TCzesc> class TKwotaPrawaB : public TPITZG_KwotaZUlgaAbolicyjna {
public:
    // The part's caption arrives with the constructor, but the part is created in
    // InitializeChilds, so the text is kept in FCaptionCzesci in between.
    TKwotaPrawaB(TFormNode* AParent, const QString& ACaption, bool AEnabled, const QString& pCaptionCzesci)
        : TPITZG_KwotaZUlgaAbolicyjna(AParent, ACaption, AEnabled), FCaptionCzesci(pCaptionCzesci) {}

protected:
    void InitializeChilds() override {
        TPITZG_KwotaZUlgaAbolicyjna::InitializeChilds();
        // The amount passes itself as parent, and the part relies on that: its DoCalculate casts
        // Parent() to find the amount to copy. The pointer goes into the base-class field, so
        // CzesciUlgiAbolicyjnej can collect the parts without knowing TCzesc.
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
// Hangs directly under TPITZG_Prawa and not in TPITZG_BDochodPrawa, so the tax stays out of the
// income sum.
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
// A tail for the column-B captions; the leading space separates it from the bracket that ends the
// text before it.
QString UmozliwiaUlge() {
    return QStringLiteral(" umożliwiająca obliczenie ulgi, o której mowa w art. 27g ustawy");
}

// Both columns use this and differ only in the boxes they pass. Revenues and costs are pooled
// before the subtraction, so surplus costs of one pair reduce the other. With revenue 1000, costs
// 1200, 50 % revenue 800 and 50 % costs 400 the result is 1800 - 1600 = 200, not the 400 of the
// second pair alone.
void UstawDochodPrawa(TKwota2Nieujemna* pWynik, TPFKwotowe* pPrzych, TPFKwotowe* pKoszty,
                      TPFKwotowe* pPrzych50, TPFKwotowe* pKoszty50) {
    // Four blank boxes leave the income blank instead of 0. A single filled one, even a cost, is
    // enough to go on to the sum.
    if (!NiePuste(pPrzych) && !NiePuste(pKoszty) && !NiePuste(pPrzych50) && !NiePuste(pKoszty50)) {
        pWynik->SetEmpty(true);
        return;
    }
    // Up to three of the four boxes may still be empty here, hence WartoscNiePustego around each
    // of them.
    const Currency d = WartoscNiePustego(pPrzych) + WartoscNiePustego(pPrzych50) -
                       (WartoscNiePustego(pKoszty) + WartoscNiePustego(pKoszty50));
    // Costs above revenue make d negative, for example 100 - 250 = -150. ZeroGdyUjemna is applied
    // once, to the pooled difference, and not to each pair.
    pWynik->SetValue(ZeroGdyUjemna(d));
}
} // namespace pitzg_cpp

void TPITZG_ADochodPrawa::InitializeChilds() {
    using namespace pitzg_cpp;
    TKwota2Nieujemna::InitializeChilds();
    PITZG_ppAPrzychPrawa = Box<TPITZG_ppAPrzychPrawa>(this, PrzychPrawa());
    // The caption quotes the field number of the revenue box, so that box must be created first;
    // in the other order NumerPola would be called through a null pointer.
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
    // CreateObj is used because these classes take one constructor argument more than the plain
    // boxes: the caption of the art. 27g part.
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
    // Only the whole amounts are passed. The art. 27g parts are portions of them and would be
    // counted twice if added.
    UstawDochodPrawa(this, PITZG_ppBPrzychPrawa, PITZG_ppBKosztyPrawa, PITZG_ppBPrzychPrawa50ProcKoszty,
                     PITZG_ppBKosztyPrawa50Proc);
}

void TPITZG_BCalyDochIPodatZPrawaUmozliwObliczUlgiAbolicyjn::InitializeChilds() {
    using namespace pitzg_cpp;
    TPFLogiczne::InitializeChilds();
    // Both placements are children of the tick, because Przenies finds the tick through Parent(),
    // and both show the tick's own caption.
    PITZG_BCalyDochIPodatZPrawaUmozliwObliczUlgiAbolicyjn_dochod =
        Box<TPITZG_BCalyDochIPodatZPrawaUmozliwObliczUlgiAbolicyjn_dochod>(this, GetCaption());
    PITZG_BCalyDochIPodatZPrawaUmozliwObliczUlgiAbolicyjn_podatek =
        Box<TPITZG_BCalyDochIPodatZPrawaUmozliwObliczUlgiAbolicyjn_podatek>(this, GetCaption());
}

void TPITZG_BCalyDochIPodatZPrawaUmozliwObliczUlgiAbolicyjn::DoCalculate() {
    using namespace pitzg_cpp;
    TPFLogiczne::DoCalculate();
    // While the tick is set, the parts copy their parents in their own DoCalculate, so there is
    // nothing to do here.
    if (GetValue()) return;
    if (auto* prawa = GetContextClass<TPITZG_Prawa>())
        for (TKwota2Nieujemna* c : prawa->CzesciUlgiAbolicyjnej())
            c->SetIsResultField(false);
}

// Brings the tick and the other placement to the value v. If the income placement is ticked, the
// tick is set first and then the tax placement; that one calls Przenies in turn, finds the other
// two already true and stops.
void TPITZG_BCalyDochIPodatZPrawaUmozliwObliczUlgiAbolicyjn_dochod::Przenies(bool v) {
    using namespace pitzg_cpp;
    auto* t = dynamic_cast<TPITZG_BCalyDochIPodatZPrawaUmozliwObliczUlgiAbolicyjn*>(Parent());
    if (!t) return;
    // One class serves both placements, so comparing pointers with this tells which of them is the
    // other one.
    TPFLogiczne* inne = t->PITZG_BCalyDochIPodatZPrawaUmozliwObliczUlgiAbolicyjn_dochod == this
                            ? t->PITZG_BCalyDochIPodatZPrawaUmozliwObliczUlgiAbolicyjn_podatek
                            : t->PITZG_BCalyDochIPodatZPrawaUmozliwObliczUlgiAbolicyjn_dochod;
    for (TPFLogiczne* p : {static_cast<TPFLogiczne*>(t), inne}) {
        // The test for an equal value ends the mutual calls between the placements; the null test
        // covers a placement that has not been created yet.
        if (!p || p == this || p->GetValue() == v) continue;
        // Clearing is passed on as an empty field, not as a stored false.
        if (v)
            p->SetValue(true);
        else
            p->SetEmpty(true);
    }
}

void TPITZG_BCalyDochIPodatZPrawaUmozliwObliczUlgiAbolicyjn_dochod::SetValue(bool v) {
    using namespace pitzg_cpp;
    // The own value has to be stored before Przenies: the other placement calls back, and an old
    // value here would send the change round again.
    TPFLogiczne::SetValue(v);
    Przenies(v);
}

void TPITZG_BCalyDochIPodatZPrawaUmozliwObliczUlgiAbolicyjn_dochod::SetEmpty(bool Value) {
    using namespace pitzg_cpp;
    TPFLogiczne::SetEmpty(Value);
    // SetEmpty(false) carries no tick value, so only emptying is passed on, as a cleared tick.
    if (Value) Przenies(false);
}

void TPITZG_BCalyDochIPodatZPrawaUmozliwObliczUlgiAbolicyjn_dochod::DoInitializeTransferValue() {
    using namespace pitzg_cpp;
    TPFLogiczne::DoInitializeTransferValue();
    // The preset can only set the tick; if PresetPIT36 returns false, the state left by the base
    // call stays.
    if (PresetPIT36(this)) SetInitValue(true);
}

// Amounts or parts that do not exist yet are skipped, so a position in the list identifies a part
// only when the list holds all five.
QList<TKwota2Nieujemna*> TPITZG_Prawa::CzesciUlgiAbolicyjnej() const {
    using namespace pitzg_cpp;
    QList<TKwota2Nieujemna*> l;
    // Until both column-B nodes exist the list is empty; the loop below would otherwise read
    // through a null income node.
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
