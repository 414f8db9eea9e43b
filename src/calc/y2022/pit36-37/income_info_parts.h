/*
 * Declares amount boxes that differ from TKwota2Nieujemna in how they calculate: the constructors
 * are inherited unchanged and no class adds a data member, so a box keeps its state in the base.
 * DoCalculate is protected, so code outside the class reaches it through the base's virtual call
 * and not directly. For the rights rows and the other-sources costs, the parent box creates the
 * part with DochodyPole, stores it as FKraj and sums it with the foreign part FZagr.
 */
#pragma once
// The domestic parts of the income sources that fill themselves from the person's information forms
// and aggregate (employment, authors' rights, other sources, apprenticeships, personal activity and
// contracts of mandate), and the foreign parts of the contracts of mandate.

#include "calc/framework/amount_boxes.h"

// ---------------------------------------------------------------- employment

class TPIT36PIT37_ppPrzychSPKraj : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;

protected:
    void DoCalculate() override;
};
class TPIT36PIT37_ppPrzychSP50ProcKosztyKraj : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;

protected:
    void DoCalculate() override;
};
class TPIT36PIT37_ppKosztySPKwKraj : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;

protected:
    void DoCalculate() override;
};
class TPIT36PIT37_ppKosztySPKrajBilety : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;

protected:
    void DoCalculate() override;
};
class TPIT36PIT37_ppKosztySP50ProcKraj : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;

protected:
    void DoCalculate() override;
};
class TPIT36PIT37_ppKosztySPAutorskieKraj : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;

protected:
    void DoCalculate() override;
};

// ---------------------------------------------------------------- authors' and related rights

class TPIT36PIT37_ppKrajPrzychPrawa : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;

protected:
    void DoCalculate() override;
};
// Becomes FKraj of TPIT36PIT37_PrzychPrawa50ProcKoszty. It stands beside
// TPIT36PIT37_ppKrajPrzychPrawa and does not feed it, so an amount placed in both would appear in
// two revenue boxes of the same section.
class TPIT36PIT37_ppKrajPrzychPrawa50ProcKoszty : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;

protected:
    void DoCalculate() override;
};
// Besides being summed as FKraj, this part carries the over-limit message of
// TPIT36PIT37_KosztyPrawa50Proc: the parent tests its own total, plus the person's employment
// costs of the same kind, but attaches the error here.
class TPIT36PIT37_ppKrajKosztyPrawa50Proc : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;

protected:
    void DoCalculate() override;
};
// FKraj of TPIT36PIT37_KosztyPrawa. On a PIT-37 it is the one part summed there, also in the S
// variant.
class TPIT36PIT37_ppKrajKosztyPrawa : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;

protected:
    void DoCalculate() override;
};

// ---------------------------------------------------------------- other sources, apprenticeships

class TPIT36PIT37_ppKrajKosztyInneZrodla : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;

protected:
    // On a PIT-37, TPIT36PIT37_DochodInneZrodla subtracts this result directly from the domestic
    // revenue. Empty and 0 differ there: with nothing else filled, an empty box leaves the income
    // empty, while 0 sets it to 0.
    void DoCalculate() override;
};
class TPIT36PIT37_ppKrajPrzychPrakAbsStazUczn : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;

protected:
    void DoCalculate() override;
};

// ---------------------------------------------------------------- personal activity (art. 13)

class TPIT36PIT37_ppKrajPrzychDzialOsob : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;

protected:
    void DoCalculate() override;
};
class TPIT36PIT37_ppKosztyDzialOsob_Art13Pkt7KwKraj : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;

protected:
    void DoCalculate() override;
};
class TPIT36PIT37_ppKosztyDzialOsob_Art13Pkt9KwKraj : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;

protected:
    void DoCalculate() override;
};
class TPIT36PIT37_ppKosztyDzialOsob_Art13Pkt2iOd4Do6i8KwKraj : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;

protected:
    void DoCalculate() override;
};

// ---------------------------------------------------------------- contracts of mandate (art. 13 pkt 8)

class TPIT36PIT37_ppKrajPrzychDzialOsobUmZlecArt13Pkt8 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;

protected:
    void DoCalculate() override;
};
// The two queries are static and take just the list of forms, so other code can ask them without
// having this box.
class TPIT36PIT37_ppKrajKosztyDzialOsobUmZlecArt13Pkt8 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    // The PIT-11 queries that choose between the lump-sum and the actual costs.
    static bool KosztyZlecRyczaltowe(const QList<TFormNode*>& pPIT11);
    static bool KosztyZlecFaktyczne(const QList<TFormNode*>& pPIT11);

protected:
    void DoCalculate() override;
};
// The foreign parts sum the person's PIT/ZG annexes on an ordinary PIT-36.
class TPIT36_ppZagrPrzychDzialOsobUmZlecArt13Pkt8 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    // Overridden in both foreign parts; the domestic parts above keep the base's message.
    TError* ValueNotEqualMessage() override;

protected:
    void DoCalculate() override;
};
class TPIT36_ppZagrKosztyDzialOsobUmZlecArt13Pkt8 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    TError* ValueNotEqualMessage() override;

protected:
    void DoCalculate() override;
};
