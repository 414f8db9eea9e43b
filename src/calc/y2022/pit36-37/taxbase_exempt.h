/*
 * Models the exempt revenue boxes as totals, relief parts and domestic and foreign parts. A few
 * base classes hold the calculation, and the small classes after them mostly supply a lookup name,
 * a point number or a row label. Amounts move up from the domestic and foreign parts through the
 * relief part to the total. The total then reports its own part to the person's aggregation, whose
 * new sharing can change the domestic rows again; the exchange settles once
 * UstawSumWithoutDescription finds no change. InitializeChilds has to build and link the boxes
 * before the first calculation.
 */
#pragma once
// The exempt revenue of the four reliefs of art. 21 ust. 1 pkt 148 and 152-154, per source: each total
// sums one part per relief, and each part its domestic part (a row from the person aggregation) and its
// foreign part (the person's PIT/ZG annexes; for business the domestic part comes from PIT/B). Each total
// remembers the part of its value not taken from information forms, which the aggregation subtracts from
// the shared limit.

#include "calc/framework/amount_boxes.h"
#include "calc/y2022/formset/later_forms.h"

#include <QVariant>

// A part of one relief: its domestic + foreign part, or what the user typed (then checked against them).
class TPrzychodZwolnionyCzesc : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    // The two boxes the part is checked against, set by PolaczCzesc of the total. They are
    // siblings of the part under the same total, not its children, and this class does not delete
    // them.
    TKwota2Nieujemna* FKraj = nullptr;
    TKwota2Nieujemna* FZagr = nullptr;

protected:
    // Leaves out the check on a form of the S type.
    void DoCalculate() override;
};

// The business part: calculated on an ordinary PIT-36 only.
class TPrzychodZwolnionyCzescDG : public TPrzychodZwolnionyCzesc {
public:
    using TPrzychodZwolnionyCzesc::TPrzychodZwolnionyCzesc;

protected:
    // Replaces the inherited step and does not call it, because the form test here is the stricter
    // one.
    void DoCalculate() override;
};

// A domestic part: one calculated row with the aggregation's output of its source and relief.
class TPrzychodZwolnionyKraj : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    // The output whose row the part takes, empty when the part takes none.
    QString WynikWiersza();

protected:
    // Adds the row while the gate is open; WynikWiersza asks the same gate, which keeps the row
    // and the reported output in step.
    void DoCalculate() override;
    // The name of the aggregation's output. It serves twice, as the key for the row's amount and
    // as the entry in Wyniki, so the rows are tied to the very output they were read from.
    virtual QString PoleUlgi() const = 0;
    // The label of the calculated row; it has no influence on the amount.
    virtual QString OpisWiersza() const;
};

// A foreign part: the sum of a box over the person's PIT/ZG annexes.
class TPrzychodZwolnionyZagr : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;

protected:
    void DoCalculate() override;
    // The class name of the PIT/ZG box to add up. It is matched as text, so the compiler does not
    // notice a name that no box has.
    virtual QString KlasaZG() const = 0;
};

// The business domestic part: the person's PIT/B annexes (own activity and both partnerships).
class TPrzychodZwolnionyKrajDG : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    // Gives nullptr off an ordinary PIT-36, where DoCalculate leaves the box uncalculated.
    TError* ValueNotEqualMessage() override;

protected:
    void DoCalculate() override;
    // The number of the point in art. 21 ust. 1, appended to the names of the PIT/B box classes. A
    // further number works only if PIT/B has boxes with that ending.
    virtual int Punkt() const = 0;
};

// The business foreign part: the person's PIT/ZG annexes.
class TPrzychodZwolnionyZagrDG : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    // Chooses its text by whether the person has PIT/ZG annexes, and gives nullptr off an ordinary
    // PIT-36.
    TError* ValueNotEqualMessage() override;

protected:
    void DoCalculate() override;
    // Matched as text, as in the ordinary foreign part. The sum is written straight into the box
    // here instead of going through a check.
    virtual QString KlasaZG() const = 0;
};

// An exempt-revenue total with its parts by relief (pkt 148, 152, 153, 154; nullptr where none).
class TTbPrzychodZwolniony : public TKwota2Nieujemna, public ISumWithoutDescription {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    // The relief parts that the total sums, filled in by InitializeChilds of the subclass. The
    // common base type lets ordinary and business parts share these members.
    TKwota2Nieujemna* Pkt148 = nullptr;
    TKwota2Nieujemna* Pkt152 = nullptr;
    TKwota2Nieujemna* Pkt153 = nullptr;
    TKwota2Nieujemna* Pkt154 = nullptr;
    // The pairs behind the relief parts. The domestic ones are needed again after linking, when
    // their rows are taken out of the own part; a null one leaves its relief out of that step.
    TKwota2Nieujemna* Pkt148Kraj = nullptr;
    TKwota2Nieujemna* Pkt148Zagr = nullptr;
    TKwota2Nieujemna* Pkt152Kraj = nullptr;
    TKwota2Nieujemna* Pkt152Zagr = nullptr;
    TKwota2Nieujemna* Pkt153Kraj = nullptr;
    TKwota2Nieujemna* Pkt153Zagr = nullptr;
    TKwota2Nieujemna* Pkt154Kraj = nullptr;
    TKwota2Nieujemna* Pkt154Zagr = nullptr;
    // The value less the rows taken from information forms at the last calculation (memory only;
    // unassigned until then), and how the limit moves it.
    QVariant SumWithoutDescription;
    // Stala is the constant share, and Wyniki lists the outputs whose rows still have to come off
    // it. It belongs to SumWithoutDescription: the two are set together and cleared together.
    TCzescWlasna CzescWlasna;
    // Unassigned means not calculated or forgotten, but it can also mean calculated as 0 with a
    // default breakdown, because that does not count as a change and is not stored.
    QVariant GetSumWithoutDescription() override { return SumWithoutDescription; }
    TCzescWlasna GetCzescWlasna() override { return CzescWlasna; }
    // Returns both members to their state before the first calculation without asking for a new
    // sharing. The next calculation that finds an own part other than 0 counts as a change and
    // asks for one.
    void ForgetSumWithoutDescription() override {
        SumWithoutDescription = QVariant();
        CzescWlasna = {};
    }

protected:
    void DoCalculate() override;
    // A subclass that returns true has its whole calculation skipped on forms other than PIT-36.
    virtual bool TylkoPIT36() const { return false; }
    // The new box becomes a child of this total. T fixes the class and with it the lookup names.
    template <class T> T* UtworzCzesc(const QString& pCaption) { return CreateObj<T>(this, pCaption, true); }
    // Ignores a null or foreign pCzesc without a message, and must be called after all three boxes
    // are created.
    static void PolaczCzesc(TKwota2Nieujemna* pCzesc, TKwota2Nieujemna* pKraj, TKwota2Nieujemna* pZagr);
};

// The exempt trainee revenue (pkt 148 only): its domestic and foreign parts and the part not taken from
// information forms.
class TPIT36PIT37_PrzychZwolnOdPodatPrakAbsStazUczn : public TKwota2Nieujemna, public ISumWithoutDescription {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    // They play the part of Pkt148Kraj and Pkt148Zagr. The class does not derive from
    // TTbPrzychodZwolniony, so it keeps its own pointers and its own memory of the own part.
    TKwota2Nieujemna* PIT36PIT37_ppPkt148PrzychZwolnOdPodatPrakAbsStazUcznKraj = nullptr;
    TKwota2Nieujemna* PIT36PIT37_ppPkt148PrzychZwolnOdPodatPrakAbsStazUcznZagr = nullptr;
    // Has the same states as in the totals by relief: unassigned until a calculation stores a
    // change, and cleared together with CzescWlasna.
    QVariant SumWithoutDescription;
    TCzescWlasna CzescWlasna;
    QVariant GetSumWithoutDescription() override { return SumWithoutDescription; }
    TCzescWlasna GetCzescWlasna() override { return CzescWlasna; }
    void ForgetSumWithoutDescription() override {
        SumWithoutDescription = QVariant();
        CzescWlasna = {};
    }

protected:
    void InitializeChilds() override;
    void DoCalculate() override;
};

// Stores a changed own part of an exempt total (with how the limit moves it) and then asks the person's
// aggregation to share the limit again; an unassigned value counts as 0, a negative one as 0. True when it
// changed.
bool UstawSumWithoutDescription(TPoleFormularza* pRazem, QVariant& pPamiec,
                                ISumWithoutDescription::TCzescWlasna& pPamiecCzesci, const QVariant& pNowa,
                                const ISumWithoutDescription::TCzescWlasna& pNowaCzesc);

// Adds nothing to its base. The separate class gives the box a type of its own, and the relief
// parts below follow the same form.
class TPIT36PIT37_ppPkt148PrzychZwolnOdPodatStosPrac : public TPrzychodZwolnionyCzesc {
public:
    using TPrzychodZwolnionyCzesc::TPrzychodZwolnionyCzesc;
};
class TPIT36PIT37_ppPkt148PrzychZwolnOdPodatStosPracKraj : public TPrzychodZwolnionyKraj {
public:
    using TPrzychodZwolnionyKraj::TPrzychodZwolnionyKraj;

protected:
    // The employment output for pkt 148. The four domestic employment parts differ in this name
    // and in nothing else.
    QString PoleUlgi() const override { return QStringLiteral("RazemPrzychodZwolnionySPUlgaDlaMlodych"); }
};
class TPIT36PIT37_ppPkt148PrzychZwolnOdPodatStosPracZagr : public TPrzychodZwolnionyZagr {
public:
    using TPrzychodZwolnionyZagr::TPrzychodZwolnionyZagr;

protected:
    // The point number at the end has to name the same relief as the output of the domestic
    // sibling; no code compares the two.
    QString KlasaZG() const override { return QStringLiteral("TPITZG_ppBPrzychSPArt21Ust1Pkt148"); }
};
class TPIT36PIT37_ppPkt152PrzychZwolnOdPodatStosPrac : public TPrzychodZwolnionyCzesc {
public:
    using TPrzychodZwolnionyCzesc::TPrzychodZwolnionyCzesc;
};
class TPIT36PIT37_ppPkt152PrzychZwolnOdPodatStosPracKraj : public TPrzychodZwolnionyKraj {
public:
    using TPrzychodZwolnionyKraj::TPrzychodZwolnionyKraj;

protected:
    // The outputs carry the name of the relief and not the number: PowrotZZagr goes with pkt 152.
    QString PoleUlgi() const override { return QStringLiteral("RazemPrzychodZwolnionySPPowrotZZagr"); }
};
class TPIT36PIT37_ppPkt152PrzychZwolnOdPodatStosPracZagr : public TPrzychodZwolnionyZagr {
public:
    using TPrzychodZwolnionyZagr::TPrzychodZwolnionyZagr;

protected:
    QString KlasaZG() const override { return QStringLiteral("TPITZG_ppBPrzychSPArt21Ust1Pkt152"); }
};
class TPIT36PIT37_ppPkt153PrzychZwolnOdPodatStosPrac : public TPrzychodZwolnionyCzesc {
public:
    using TPrzychodZwolnionyCzesc::TPrzychodZwolnionyCzesc;
};
class TPIT36PIT37_ppPkt153PrzychZwolnOdPodatStosPracKraj : public TPrzychodZwolnionyKraj {
public:
    using TPrzychodZwolnionyKraj::TPrzychodZwolnionyKraj;

protected:
    // Rodzina4Plus goes with pkt 153, the relief for families 4+.
    QString PoleUlgi() const override { return QStringLiteral("RazemPrzychodZwolnionySPUlgaRodzina4Plus"); }
};
class TPIT36PIT37_ppPkt153PrzychZwolnOdPodatStosPracZagr : public TPrzychodZwolnionyZagr {
public:
    using TPrzychodZwolnionyZagr::TPrzychodZwolnionyZagr;

protected:
    QString KlasaZG() const override { return QStringLiteral("TPITZG_ppBPrzychSPArt21Ust1Pkt153"); }
};
class TPIT36PIT37_ppPkt154PrzychZwolnOdPodatStosPrac : public TPrzychodZwolnionyCzesc {
public:
    using TPrzychodZwolnionyCzesc::TPrzychodZwolnionyCzesc;
};
class TPIT36PIT37_ppPkt154PrzychZwolnOdPodatStosPracKraj : public TPrzychodZwolnionyKraj {
public:
    using TPrzychodZwolnionyKraj::TPrzychodZwolnionyKraj;

protected:
    // WiekEmerytalny goes with pkt 154, the relief for working seniors.
    QString PoleUlgi() const override { return QStringLiteral("RazemPrzychodZwolnionySPWiekEmerytalny"); }
};
class TPIT36PIT37_ppPkt154PrzychZwolnOdPodatStosPracZagr : public TPrzychodZwolnionyZagr {
public:
    using TPrzychodZwolnionyZagr::TPrzychodZwolnionyZagr;

protected:
    QString KlasaZG() const override { return QStringLiteral("TPITZG_ppBPrzychSPArt21Ust1Pkt154"); }
};
class TPIT36PIT37_ppPkt148PrzychZwolnOdPodatUmZlecArt13Pkt8 : public TPrzychodZwolnionyCzesc {
public:
    using TPrzychodZwolnionyCzesc::TPrzychodZwolnionyCzesc;
};
class TPIT36PIT37_ppPkt148PrzychZwolnOdPodatUmZlecArt13Pkt8Kraj : public TPrzychodZwolnionyKraj {
public:
    using TPrzychodZwolnionyKraj::TPrzychodZwolnionyKraj;

protected:
    // This name has UmZlec, while the three other mandate contract outputs have UmowaZlec. The
    // names are lookup keys and have to stay exactly as they are.
    QString PoleUlgi() const override { return QStringLiteral("RazemPrzychodZwolnionyUmZlecUlgaDlaMlodych"); }
};
class TPIT36PIT37_ppPkt148PrzychZwolnOdPodatUmZlecArt13Pkt8Zagr : public TPrzychodZwolnionyZagr {
public:
    using TPrzychodZwolnionyZagr::TPrzychodZwolnionyZagr;

protected:
    // Mandate contracts take their foreign amounts from the BPrzychDzialOsob boxes, where
    // employment uses BPrzychSP.
    QString KlasaZG() const override { return QStringLiteral("TPITZG_ppBPrzychDzialOsobArt21Ust1Pkt148"); }
};
class TPIT36PIT37_ppPkt152PrzychZwolnOdPodatUmZlecArt13Pkt8 : public TPrzychodZwolnionyCzesc {
public:
    using TPrzychodZwolnionyCzesc::TPrzychodZwolnionyCzesc;
};
class TPIT36PIT37_ppPkt152PrzychZwolnOdPodatUmZlecArt13Pkt8Kraj : public TPrzychodZwolnionyKraj {
public:
    using TPrzychodZwolnionyKraj::TPrzychodZwolnionyKraj;

protected:
    QString PoleUlgi() const override { return QStringLiteral("RazemPrzychodZwolnionyUmowaZlecPowrotZZagr"); }
};
class TPIT36PIT37_ppPkt152PrzychZwolnOdPodatUmZlecArt13Pkt8Zagr : public TPrzychodZwolnionyZagr {
public:
    using TPrzychodZwolnionyZagr::TPrzychodZwolnionyZagr;

protected:
    QString KlasaZG() const override { return QStringLiteral("TPITZG_ppBPrzychDzialOsobArt21Ust1Pkt152"); }
};
class TPIT36PIT37_ppPkt153PrzychZwolnOdPodatUmZlecArt13Pkt8 : public TPrzychodZwolnionyCzesc {
public:
    using TPrzychodZwolnionyCzesc::TPrzychodZwolnionyCzesc;
};
class TPIT36PIT37_ppPkt153PrzychZwolnOdPodatUmZlecArt13Pkt8Kraj : public TPrzychodZwolnionyKraj {
public:
    using TPrzychodZwolnionyKraj::TPrzychodZwolnionyKraj;

protected:
    QString PoleUlgi() const override {
        return QStringLiteral("RazemPrzychodZwolnionyUmowaZlecRodzina4Plus");
    }
};
class TPIT36PIT37_ppPkt153PrzychZwolnOdPodatUmZlecArt13Pkt8Zagr : public TPrzychodZwolnionyZagr {
public:
    using TPrzychodZwolnionyZagr::TPrzychodZwolnionyZagr;

protected:
    QString KlasaZG() const override { return QStringLiteral("TPITZG_ppBPrzychDzialOsobArt21Ust1Pkt153"); }
};
class TPIT36PIT37_ppPkt154PrzychZwolnOdPodatUmZlecArt13Pkt8 : public TPrzychodZwolnionyCzesc {
public:
    using TPrzychodZwolnionyCzesc::TPrzychodZwolnionyCzesc;
};
class TPIT36PIT37_ppPkt154PrzychZwolnOdPodatUmZlecArt13Pkt8Kraj : public TPrzychodZwolnionyKraj {
public:
    using TPrzychodZwolnionyKraj::TPrzychodZwolnionyKraj;

protected:
    QString PoleUlgi() const override {
        return QStringLiteral("RazemPrzychodZwolnionyUmowaZlecWiekEmerytalny");
    }
};
class TPIT36PIT37_ppPkt154PrzychZwolnOdPodatUmZlecArt13Pkt8Zagr : public TPrzychodZwolnionyZagr {
public:
    using TPrzychodZwolnionyZagr::TPrzychodZwolnionyZagr;

protected:
    QString KlasaZG() const override { return QStringLiteral("TPITZG_ppBPrzychDzialOsobArt21Ust1Pkt154"); }
};
class TPIT36PIT37_ppPkt148PrzychZwolnOdPodatZZasilkuMacierzyn : public TPrzychodZwolnionyCzesc {
public:
    using TPrzychodZwolnionyCzesc::TPrzychodZwolnionyCzesc;
};
class TPIT36PIT37_ppPkt148PrzychZwolnOdPodatZZasilkuMacierzynKraj : public TPrzychodZwolnionyKraj {
public:
    using TPrzychodZwolnionyKraj::TPrzychodZwolnionyKraj;

protected:
    QString PoleUlgi() const override {
        return QStringLiteral("RazemPrzychodZwolnionyZasilekMacUlgaDlaMlodych");
    }
    // Replaces the default label because this source names two information forms. The four
    // maternity parts each hold a copy of the text, so a change has to be made in all of them.
    QString OpisWiersza() const override { return QStringLiteral("Dane z PIT-11 lub/i PIT-11A"); }
};
class TPIT36PIT37_ppPkt148PrzychZwolnOdPodatZZasilkuMacierzynZagr : public TPrzychodZwolnionyZagr {
public:
    using TPrzychodZwolnionyZagr::TPrzychodZwolnionyZagr;

protected:
    QString KlasaZG() const override {
        // A literal key again: the name is spelled with Macierzyns, in the same way in the four
        // maternity classes, unlike the names of the classes here.
        return QStringLiteral("TPITZG_ppBInneZrodlaPrzychZZasilkuMacierzynsArt21Ust1Pkt148");
    }
};
class TPIT36PIT37_ppPkt152PrzychZwolnOdPodatZZasilkuMacierzyn : public TPrzychodZwolnionyCzesc {
public:
    using TPrzychodZwolnionyCzesc::TPrzychodZwolnionyCzesc;
};
class TPIT36PIT37_ppPkt152PrzychZwolnOdPodatZZasilkuMacierzynKraj : public TPrzychodZwolnionyKraj {
public:
    using TPrzychodZwolnionyKraj::TPrzychodZwolnionyKraj;

protected:
    QString PoleUlgi() const override {
        return QStringLiteral("RazemPrzychodZwolnionyZasilekMacPowrotZZagr");
    }
    QString OpisWiersza() const override { return QStringLiteral("Dane z PIT-11 lub/i PIT-11A"); }
};
class TPIT36PIT37_ppPkt152PrzychZwolnOdPodatZZasilkuMacierzynZagr : public TPrzychodZwolnionyZagr {
public:
    using TPrzychodZwolnionyZagr::TPrzychodZwolnionyZagr;

protected:
    QString KlasaZG() const override {
        return QStringLiteral("TPITZG_ppBInneZrodlaPrzychZZasilkuMacierzynsArt21Ust1Pkt152");
    }
};
class TPIT36PIT37_ppPkt153PrzychZwolnOdPodatZZasilkuMacierzyn : public TPrzychodZwolnionyCzesc {
public:
    using TPrzychodZwolnionyCzesc::TPrzychodZwolnionyCzesc;
};
class TPIT36PIT37_ppPkt153PrzychZwolnOdPodatZZasilkuMacierzynKraj : public TPrzychodZwolnionyKraj {
public:
    using TPrzychodZwolnionyKraj::TPrzychodZwolnionyKraj;

protected:
    QString PoleUlgi() const override {
        return QStringLiteral("RazemPrzychodZwolnionyZasilekMacRodzina4Plus");
    }
    QString OpisWiersza() const override { return QStringLiteral("Dane z PIT-11 lub/i PIT-11A"); }
};
class TPIT36PIT37_ppPkt153PrzychZwolnOdPodatZZasilkuMacierzynZagr : public TPrzychodZwolnionyZagr {
public:
    using TPrzychodZwolnionyZagr::TPrzychodZwolnionyZagr;

protected:
    QString KlasaZG() const override {
        return QStringLiteral("TPITZG_ppBInneZrodlaPrzychZZasilkuMacierzynsArt21Ust1Pkt153");
    }
};
class TPIT36PIT37_ppPkt154PrzychZwolnOdPodatZZasilkuMacierzyn : public TPrzychodZwolnionyCzesc {
public:
    using TPrzychodZwolnionyCzesc::TPrzychodZwolnionyCzesc;
};
class TPIT36PIT37_ppPkt154PrzychZwolnOdPodatZZasilkuMacierzynKraj : public TPrzychodZwolnionyKraj {
public:
    using TPrzychodZwolnionyKraj::TPrzychodZwolnionyKraj;

protected:
    QString PoleUlgi() const override {
        return QStringLiteral("RazemPrzychodZwolnionyZasilekMacWiekEmerytalny");
    }
    QString OpisWiersza() const override { return QStringLiteral("Dane z PIT-11 lub/i PIT-11A"); }
};
class TPIT36PIT37_ppPkt154PrzychZwolnOdPodatZZasilkuMacierzynZagr : public TPrzychodZwolnionyZagr {
public:
    using TPrzychodZwolnionyZagr::TPrzychodZwolnionyZagr;

protected:
    QString KlasaZG() const override {
        return QStringLiteral("TPITZG_ppBInneZrodlaPrzychZZasilkuMacierzynsArt21Ust1Pkt154");
    }
};
class TPIT36_ppPkt152PrzychZwolnOdPodatZPDG : public TPrzychodZwolnionyCzescDG {
public:
    using TPrzychodZwolnionyCzescDG::TPrzychodZwolnionyCzescDG;
};
class TPIT36_ppPkt152PrzychZwolnOdPodatZPDGKraj : public TPrzychodZwolnionyKrajDG {
public:
    using TPrzychodZwolnionyKrajDG::TPrzychodZwolnionyKrajDG;

protected:
    // Leads to the PIT/B boxes whose class names end in Pkt152, one for the own activity and one
    // for the partnership sections.
    int Punkt() const override { return 152; }
};
class TPIT36_ppPkt152PrzychZwolnOdPodatZPDGZagr : public TPrzychodZwolnionyZagrDG {
public:
    using TPrzychodZwolnionyZagrDG::TPrzychodZwolnionyZagrDG;

protected:
    // Has to stay with the same relief as Punkt of the domestic sibling, since the two are summed
    // into one part.
    QString KlasaZG() const override { return QStringLiteral("TPITZG_ppBPrzychDGArt21Ust1Pkt152"); }
};
class TPIT36_ppPkt153PrzychZwolnOdPodatZPDG : public TPrzychodZwolnionyCzescDG {
public:
    using TPrzychodZwolnionyCzescDG::TPrzychodZwolnionyCzescDG;
};
class TPIT36_ppPkt153PrzychZwolnOdPodatZPDGKraj : public TPrzychodZwolnionyKrajDG {
public:
    using TPrzychodZwolnionyKrajDG::TPrzychodZwolnionyKrajDG;

protected:
    int Punkt() const override { return 153; }
};
class TPIT36_ppPkt153PrzychZwolnOdPodatZPDGZagr : public TPrzychodZwolnionyZagrDG {
public:
    using TPrzychodZwolnionyZagrDG::TPrzychodZwolnionyZagrDG;

protected:
    QString KlasaZG() const override { return QStringLiteral("TPITZG_ppBPrzychDGArt21Ust1Pkt153"); }
};
class TPIT36_ppPkt154PrzychZwolnOdPodatZPDG : public TPrzychodZwolnionyCzescDG {
public:
    using TPrzychodZwolnionyCzescDG::TPrzychodZwolnionyCzescDG;
};
class TPIT36_ppPkt154PrzychZwolnOdPodatZPDGKraj : public TPrzychodZwolnionyKrajDG {
public:
    using TPrzychodZwolnionyKrajDG::TPrzychodZwolnionyKrajDG;

protected:
    int Punkt() const override { return 154; }
};
class TPIT36_ppPkt154PrzychZwolnOdPodatZPDGZagr : public TPrzychodZwolnionyZagrDG {
public:
    using TPrzychodZwolnionyZagrDG::TPrzychodZwolnionyZagrDG;

protected:
    QString KlasaZG() const override { return QStringLiteral("TPITZG_ppBPrzychDGArt21Ust1Pkt154"); }
};
// Derives from the ordinary domestic part, so its row comes from the aggregation and can be named
// in Wyniki, which the business domestic parts cannot do.
class TPIT36PIT37_ppPkt148PrzychZwolnOdPodatPrakAbsStazUcznKraj : public TPrzychodZwolnionyKraj {
public:
    using TPrzychodZwolnionyKraj::TPrzychodZwolnionyKraj;

protected:
    QString PoleUlgi() const override {
        return QStringLiteral("RazemPrzychodZwolnionyPrakAbsStazUcznUlgaDlaMlodych");
    }
};
class TPIT36PIT37_ppPkt148PrzychZwolnOdPodatPrakAbsStazUcznZagr : public TPrzychodZwolnionyZagr {
public:
    using TPrzychodZwolnionyZagr::TPrzychodZwolnionyZagr;

protected:
    QString KlasaZG() const override {
        // Trainee revenue sits among the InneZrodla boxes of PIT/ZG, as the maternity benefit
        // does.
        return QStringLiteral("TPITZG_ppBInneZrodlaPrakAbsStazUcznArt21Ust1Pkt148");
    }
};
// The calculation is wholly inherited; the class decides which boxes the total has. The totals for
// mandate contracts and maternity benefit are built the same way.
class TPIT36PIT37_PrzychZwolnOdPodatStosPrac : public TTbPrzychodZwolniony {
public:
    using TTbPrzychodZwolniony::TTbPrzychodZwolniony;

protected:
    void InitializeChilds() override;
};
class TPIT36PIT37_PrzychZwolnOdPodatUmZlecArt13Pkt8 : public TTbPrzychodZwolniony {
public:
    using TTbPrzychodZwolniony::TTbPrzychodZwolniony;

protected:
    void InitializeChilds() override;
};
class TPIT36PIT37_PrzychZwolnOdPodatZZasilkuMacierzyn : public TTbPrzychodZwolniony {
public:
    using TTbPrzychodZwolniony::TTbPrzychodZwolniony;

protected:
    void InitializeChilds() override;
};
// The one total here without a pkt 148 part, and the one that restricts its form.
class TPIT36_PrzychZwolnOdPodatZPDG : public TTbPrzychodZwolniony {
public:
    using TTbPrzychodZwolniony::TTbPrzychodZwolniony;

protected:
    void InitializeChilds() override;
    // Stops the inherited calculation before the sum and before the own part is reckoned, so on
    // other forms this total reports no change to the aggregation.
    bool TylkoPIT36() const override { return true; }
};
