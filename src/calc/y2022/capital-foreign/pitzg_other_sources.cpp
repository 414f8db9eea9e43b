// PIT/ZG, the part of other sources and pensions.

#include "calc/y2022/capital-foreign/pitzg_parts.h"

// ---------------------------------------------------------------- plain boxes of the other sources

class TPITZG_pp1APrzychEmer : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
// Revenue of the first pair in column A, with pp5 as its costs. The other numbered pairs of this
// column are pp6 with pp7 and pp9 with pp10.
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
// The numbers are shifted against column A: pp5 is revenue here and pp6 its costs, while in column
// A pp5 holds costs and pp6 the revenue of another pair. Never copy a pair between the columns by
// number alone.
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
// From here the numbers agree again: pp9 is revenue and pp10 costs in both columns.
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
// The exempt boxes of column B start here. They are entered and listed apart and take no part in
// the income of the column.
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
// Tax on the remaining sources. It counts towards the tax total, unlike the box with the longer
// name that also begins with pp3.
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

// ---------------------------------------------------------------- other sources and pensions

namespace pitzg_cpp {
// Revenue less costs of one pair, 0 when the costs exceed the revenue.
Currency Para(TPFKwotowe* pPrzychod, TPFKwotowe* pKoszty) {
    // With revenue 1000 and costs 400 the difference is 600 and stays. With revenue 400 and costs
    // 1000 it is -600, which the next line turns into 0.
    const Currency d = WartoscNiePustego(pPrzychod) - WartoscNiePustego(pKoszty);
    return ZeroGdyUjemna(d);
}

// Sets the income of one column, shared by A and B. The list pWszystkie only decides whether the
// result is empty; the amount comes from the three single boxes and the pairs. A new box therefore
// has to be added in both places: missing from pWszystkie it is ignored when filled alone, missing
// from the rest it never changes the sum.
void UstawDochodInne(TKwota2Nieujemna* pWynik, std::initializer_list<TPFKwotowe*> pWszystkie,
                     TPFKwotowe* pEmer, TPFKwotowe* pPraktyki, TPFKwotowe* pZasilek,
                     std::initializer_list<std::pair<TPFKwotowe*, TPFKwotowe*>> pPary) {
    bool jest = false;
    // A single filled box is enough. Costs count as well as revenue here, although costs alone
    // cannot raise the result.
    for (TPFKwotowe* p : pWszystkie)
        jest = jest || NiePuste(p);
    // An untouched column stays empty instead of showing 0, and the early return keeps the sum
    // below from overwriting that.
    if (!jest) {
        pWynik->SetEmpty(true);
        return;
    }
    // Pensions, traineeships and the maternity benefit have no costs box, so they enter the sum in
    // full.
    Currency s = WartoscNiePustego(pEmer) + WartoscNiePustego(pPraktyki) + WartoscNiePustego(pZasilek);
    // Each pair is floored at 0 on its own, so a loss on one source does not reduce another. Pairs
    // of 1000 less 400 and 200 less 500 give 600 + 0 = 600, not 300.
    for (const auto& p : pPary)
        s = s + Para(p.first, p.second);
    // Reached whenever some box is filled, so the result may be a real 0: costs of 500 with
    // nothing else entered give 0, not an empty box.
    pWynik->SetValue(s);
}

// Used by column A only; column B builds its own longer caption for pensions, with the conditions
// on when the right to them arose.
QString Emer() {
    return QStringLiteral("Emerytury - renty zagraniczne - przychód");
}
// This caption and those that follow for the revenue and costs pairs are shared by both columns,
// so a change of wording shows in A and B alike.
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
// Serves only as the source part of the captions of the exempt maternity boxes. The plain
// maternity boxes of both columns are created without a caption.
QString Zasilek() {
    return QStringLiteral("Przychody z zasiłku macierzyńskiego");
}
// The two tax captions are functions because each is needed twice, for the first box and for its
// replacement, and both must read the same.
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

// Creates the inputs of column A as children of the income box. Revenue always comes just before
// its costs, the same pairing that DoCalculate spells out.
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

// The fields are read anew on each run, so the calculation follows whatever boxes they point to at
// that moment.
void TPITZG_ADochodInneZrodlaIEmer::DoCalculate() {
    using namespace pitzg_cpp;
    TKwota2Nieujemna::DoCalculate();
    // The first list names all eleven boxes of the column. The three single amounts and the four
    // pairs after it name the same eleven again, 3 + 2 * 4, so each filled box also has its place
    // in the sum.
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

// Builds column B in an order that matters, since the tree position of a box affects numbering and
// the saved layout. Three fields are assigned twice on purpose, and the exempt boxes are added
// last.
void TPITZG_BDochodInneZrodlaIEmer::InitializeChilds() {
    using namespace pitzg_cpp;
    TKwota2Nieujemna::InitializeChilds();
    PITZG_pp1BPrzychEmer = Box<TPITZG_pp1BPrzychEmer>(
        this, QStringLiteral(
                  "Emerytury - renty zagraniczne nieubruttowione stosownie do art. 55 ust. 6 ustawy (prawo "
                  "do emer. - renty i obowiązek podatkowy istniały w dniu 1 stycznia 1992 r. lub po tym "
                  "dniu) (wybierz właściwe podpole)"));
    // Same captions as in column A but under numbers one higher: the sale of goods is pp5 and pp6
    // here, the remaining sources pp7 and pp8.
    PITZG_pp5BInneZrodla = Box<TPITZG_pp5BInneZrodla>(this, ZbycieP());
    PITZG_pp6BInneZrodla = Box<TPITZG_pp6BInneZrodla>(this, ZbycieK());
    PITZG_pp7BInneZrodla = Box<TPITZG_pp7BInneZrodla>(this, PozostP());
    PITZG_pp8BInneZrodla = Box<TPITZG_pp8BInneZrodla>(this, PozostK());
    PITZG_pp9BInneZrodla = Box<TPITZG_pp9BInneZrodla>(this, NierejP());
    // These three first boxes stay in the tree (numbering, saved layout); the fields go to their
    // replacements.
    PITZG_pp10BInneZrodla = Box<TKwota2Nieujemna>(this, NierejK());
    // Unlike its costs box next to it, this revenue box is made once, with its own class from the
    // start.
    PITZG_ppBPrzychSprzPrzetProdRoslZwierz = Box<TPITZG_ppBPrzychSprzPrzetProdRoslZwierz>(this, ProdP());
    PITZG_ppBKUPSprzPrzetProdRoslZwierz = Box<TKwota2Nieujemna>(this, ProdK());
    PITZG_ppBInneZrodlaPrakAbsStazUczn = Box<TKwota2Nieujemna>(this, Praktyki());
    PITZG_ppBInneZrodlaPrzychZZasilkuMacierzyns = Box<TPITZG_ppBInneZrodlaPrzychZZasilkuMacierzyns>(this);
    // The replacements have their own classes and the same captions as the first boxes. Once the
    // fields are reassigned, DoCalculate and BudujListy see only the new boxes, so an amount left
    // in a first box would not reach the income.
    PITZG_pp10BInneZrodla = Box<TPITZG_pp10BInneZrodla>(this, NierejK());
    PITZG_ppBKUPSprzPrzetProdRoslZwierz = Box<TPITZG_ppBKUPSprzPrzetProdRoslZwierz>(this, ProdK());
    PITZG_ppBInneZrodlaPrakAbsStazUczn = Box<TPITZG_ppBInneZrodlaPrakAbsStazUczn>(this, Praktyki());
    // Traineeships have an exempt box for point 148 only, while the maternity benefit below has
    // one for each of the four points.
    PITZG_ppBInneZrodlaPrakAbsStazUcznArt21Ust1Pkt148 =
        Box<TPITZG_ppBInneZrodlaPrakAbsStazUcznArt21Ust1Pkt148>(this, EX(Praktyki(), L148()));
    // The source caption is combined with the text of the point, so that the four maternity boxes
    // can be told apart on the form.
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
    // The five exempt boxes are left out of both the list and the sum: filling only them leaves
    // the income empty, and filling them beside others does not change it. The pairs follow the
    // numbering of column B.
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

// Builds the tax boxes for both kinds of sources: one for each source that counts towards the
// total and a single one for all the exempt income.
void TPITZG_PodatekInneZrodlaIEmer::InitializeChilds() {
    using namespace pitzg_cpp;
    TKwota2Nieujemna::InitializeChilds();
    // Common ending of the first three captions, with its own leading space and dash, so the
    // source names are written without a trailing space. The other two captions come complete from
    // their functions.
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
    // From here on the two fields point to boxes of their own classes. The first boxes remain
    // children of this node but are no longer reached through the fields that the sum uses.
    PITZG_pp4PodatekDzialNierejestrArt20Ust1ba =
        Box<TPITZG_pp4PodatekDzialNierejestrArt20Ust1ba>(this, PodatekNierej());
    PITZG_pp5PodatekSprzPrzetProdRoslZwierz =
        Box<TPITZG_pp5PodatekSprzPrzetProdRoslZwierz>(this, PodatekProd());
    // One box covers the foreign tax on all exempt traineeship and maternity income, where column
    // B splits the revenue into five boxes. Its caption tells the user that the amount is not
    // counted.
    PITZG_pp3PodatekInneZrodlaArt21Ust1Pkt148IOd152Do154 =
        Box<TPITZG_pp3PodatekInneZrodlaArt21Ust1Pkt148IOd152Do154>(
            this,
            QStringLiteral(
                "Kwoty podatku zapłaconego za granicą NIE uwzględniane w obliczeniach przypadające na "
                "przychody zwolnione w ramach art. 21 ust. 1 pkt 148, 152-154 ustawy - w ramach praktyk "
                "absolwenckich oraz staży uczniowskich i zasiłku macierzyńskiego"));
}

// Unlike the income columns, the tax needs no pairs and no flooring, so a plain sum of its boxes
// is enough.
void TPITZG_PodatekInneZrodlaIEmer::DoCalculate() {
    using namespace pitzg_cpp;
    TKwota2Nieujemna::DoCalculate();
    // The exempt tax box is deliberately not in this list, in keeping with its caption. Adding it
    // would count foreign tax on income that the columns leave out.
    UstawSume(this, {PITZG_pp1PodatekEmerytury, PITZG_pp2PodatekOdplatneZbycie, PITZG_pp3PodatekInneZrodla,
                     PITZG_pp4PodatekDzialNierejestrArt20Ust1ba, PITZG_pp5PodatekSprzPrzetProdRoslZwierz});
}

// Top of the section: the income of A, the income of B and the tax become its children in that
// order. Each calculates itself from its own boxes, and none of the three reads the other two.
void TPITZG_InneZrodlaIEmer::InitializeChilds() {
    using namespace pitzg_cpp;
    TFormNode::InitializeChilds();
    PITZG_ADochodInneZrodlaIEmer = Box<TPITZG_ADochodInneZrodlaIEmer>(this, R8());
    PITZG_BDochodInneZrodlaIEmer = Box<TPITZG_BDochodInneZrodlaIEmer>(this, R9());
    PITZG_PodatekInneZrodlaIEmer = Box<TPITZG_PodatekInneZrodlaIEmer>(this, RP());
}
