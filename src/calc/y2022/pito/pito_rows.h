#pragma once
// The rows of parts B and C of a person's PIT/O group that are capped by the income or tax left after the
// rows before them: benefit returns, internet, thermo-modernisation, IKZE, union dues, shares, the other
// reliefs from income and tax, the training and activation reliefs, and their joined descriptions.

#include "calc/framework/amount_boxes.h"
#include "calc/framework/text_boxes.h"

namespace Ex2022::PITOClasses {

// A typed box whose check asks the annex's switch (its messages about boxes that must stay empty).
class TWpisPITO : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;

protected:
    void DoCheckErrors() override;
};

// A row with its one entry box; the row takes from the entry what its caps leave.
class TWierszPITO : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    TKwota2Nieujemna* Wpis = nullptr;

protected:
    void InitializeChilds() override;
    // Creates the entry box (caption with the group's person word).
    virtual TKwota2Nieujemna* UtworzWpis(const QString& pOsoba) = 0;
    // The start of a part B row's calculation: the annex's switch, the inherited calculation; true when the
    // row computes here (PIT/O no. 1 with a main return, inside a person group).
    bool ZacznijWierszB();
};

class TPITO_ZwrotSwiadczen : public TWierszPITO {
public:
    using TWierszPITO::TWierszPITO;

protected:
    TKwota2Nieujemna* UtworzWpis(const QString& pOsoba) override;
    void DoCalculate() override;
};
class TPITO_UlgaInternetowa : public TWierszPITO {
public:
    using TWierszPITO::TWierszPITO;
    TPFLogiczne* PITO_ppUlgaInternetowa = nullptr;

protected:
    TKwota2Nieujemna* UtworzWpis(const QString& pOsoba) override;
    void DoCalculate() override;
};
class TPITO_Termomodernizacja : public TWierszPITO {
public:
    using TWierszPITO::TWierszPITO;

protected:
    TKwota2Nieujemna* UtworzWpis(const QString& pOsoba) override;
    void DoCalculate() override;
};
class TPITO_WplatyNaIKZE : public TWierszPITO {
public:
    using TWierszPITO::TWierszPITO;
    TPFLogiczne* PITO_ppWplatyNaIKZEProwadzPozarolDzial = nullptr;

protected:
    TKwota2Nieujemna* UtworzWpis(const QString& pOsoba) override;
    void DoCalculate() override;
};
class TPITO_SkladkiCzlonkowskieZwiazkiZawodowe : public TWierszPITO {
public:
    using TWierszPITO::TWierszPITO;

protected:
    TKwota2Nieujemna* UtworzWpis(const QString& pOsoba) override;
    void DoCalculate() override;
};
class TPITO_WydatkiNaNabycieObjecieUdzialowAkcji : public TWierszPITO {
public:
    using TWierszPITO::TWierszPITO;
    // The expenses; Wpis is the half of them to deduct.
    TKwota2Nieujemna* PITO_pp1WydatkiNaNabycieObjecieUdzialowAkcji = nullptr;

protected:
    TKwota2Nieujemna* UtworzWpis(const QString& pOsoba) override;
    void DoCalculate() override;
};
class TPITO_InneUlgiOdDochodu : public TWierszPITO {
public:
    using TWierszPITO::TWierszPITO;

protected:
    TKwota2Nieujemna* UtworzWpis(const QString& pOsoba) override;
    void DoCalculate() override;
};

// Part C rows 1, 2 and 5 share the annex's tax.
class TWierszPodatkuPITO : public TWierszPITO {
public:
    using TWierszPITO::TWierszPITO;

protected:
    void DoCalculate() override;
    virtual int NumerWiersza() const = 0;
    virtual QString OpisUlgi() const = 0;
    virtual QString Zakonczenie() const { return QStringLiteral(" o inne odliczenia z poz. %s."); }
};
class TPITO_UlgaZaWyszkolenieUczniow : public TWierszPodatkuPITO {
public:
    using TWierszPodatkuPITO::TWierszPodatkuPITO;

protected:
    TKwota2Nieujemna* UtworzWpis(const QString& pOsoba) override;
    int NumerWiersza() const override { return 1; }
    QString OpisUlgi() const override;
};
class TPITO_SkladkiZUSAktywiz : public TWierszPodatkuPITO {
public:
    using TWierszPodatkuPITO::TWierszPodatkuPITO;

protected:
    TKwota2Nieujemna* UtworzWpis(const QString& pOsoba) override;
    int NumerWiersza() const override { return 2; }
    QString OpisUlgi() const override;
    QString Zakonczenie() const override { return QStringLiteral(" o odliczenia z poz. %s."); }
};
class TPITO_InneUlgiOdPodatku : public TWierszPodatkuPITO {
public:
    using TWierszPodatkuPITO::TWierszPodatkuPITO;

protected:
    TKwota2Nieujemna* UtworzWpis(const QString& pOsoba) override;
    int NumerWiersza() const override { return 5; }
    QString OpisUlgi() const override;
};

// The person's descriptions of the other reliefs.
class TPITO_ppInneUlgiOdDochodu_opis : public TPFTekst {
public:
    using TPFTekst::TPFTekst;

protected:
    void DoCheckErrors() override;
};
class TPITO_ppInneUlgiOdPodatku_opis : public TPFTekst {
public:
    using TPFTekst::TPFTekst;

protected:
    void DoCheckErrors() override;
};

// Joins both persons' descriptions on PIT/O no. 1 (pCzescC: part C, else part B).
void PolaczOpisyInnychUlg(TPFTekst* pPole, bool pCzescC);

} // namespace Ex2022::PITOClasses
