#pragma once
// Signatures, the residence-certificate count and the spouse data for a PIT/D filed with the spouse's
// separate return, with their checks on the scale-rate return.

#include "calc/framework/number_boxes.h"
#include "calc/framework/text_boxes.h"
#include "calc/y2022/pit36-37/skala_bases.h"

class TPIT36PIT37_Podpis : public TPFTekst240 {
public:
    using TPFTekst240::TPFTekst240;
};

class TPITSkala_PodpisOsoby : public TSkalaOsoba {
public:
    using TSkalaOsoba::TSkalaOsoba;
    TPIT36PIT37_Podpis* PIT36PIT37_Podpis = nullptr;

protected:
    void InitializeChilds() override;
    void DoCheckErrors() override;
};

class TPITSkala_PodpisMalzonkow : public TSkalaPara<TPITSkala_PodpisOsoby> {
public:
    using TSkalaPara::TSkalaPara;
    TPITSkala_PodpisOsoby* GetPodpis(TKogoDane p) const { return Pozycja(p); }
    TPITSkala_PodpisOsoby* PodpisOsoby(TKogoDane k) const { return Osoby(k); }

protected:
    QString CaptionOsoby(int pPozycja) const override;
    void DoCheckErrors() override;
};

class TPIT36PIT37_CertyfikatRezydencji : public TABSLiczba {
public:
    using TABSLiczba::TABSLiczba;

protected:
    void DoCheckErrors() override;
};

// The three spouse boxes: a value the return computed earlier is dropped (the user types them).
class TPIT36PIT37_NumerIDMalzonka : public TPFTekst {
public:
    using TPFTekst::TPFTekst;

protected:
    void DoCalculate() override;
    void DoCheckErrors() override;
};
class TPIT36PIT37_ppImieNazwiskoMalzonka : public TPFTekst {
public:
    using TPFTekst::TPFTekst;

protected:
    void DoCalculate() override;
    void DoCheckErrors() override;
};
class TPIT36PIT37_ppUSMalzonka : public TPFTekst {
public:
    using TPFTekst::TPFTekst;

protected:
    void DoCalculate() override;
    void DoCheckErrors() override;
};
