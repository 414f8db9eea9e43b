/*
 * Declares boxes that join a form through overrides: the synchronisation type names the data a box
 * shares, RodzajCzesci classes it as an address part, and the calculation and error hooks add its
 * own rules. The two year boxes inherit the range check of TABSRok and add the tax year
 * themselves.
 */
#pragma once
// Country, locality, tax office and year boxes of the identification and header parts of forms.

#include "calc/y2022/formset/identification_boxes.h"

namespace Ex2022::UPITClasses {

class TKraj : public TCzescAdresu {
public:
    using TCzescAdresu::TCzescAdresu;
    QString SynchroTypes() override { return kTypKraj; }
    void DoCheckErrors() override;

protected:
    void InitializeChilds() override;
    TRodzajCzesci RodzajCzesci() override { return TRodzajCzesci::Adres; }
};

class TMiejscowosc : public TCzescAdresu {
public:
    using TCzescAdresu::TCzescAdresu;
    QString SynchroTypes() override { return kTypMiejscowosc; }

protected:
    void InitializeChilds() override;
    TRodzajCzesci RodzajCzesci() override { return TRodzajCzesci::Adres; }
};

class TKodUS : public TPFTekst240 {
public:
    using TPFTekst240::TPFTekst240;
};

class TUrzadSkarbowy : public TPFTekst240 {
public:
    using TPFTekst240::TPFTekst240;
    QString SynchroTypes() override { return kTypUrzadSkarbowy; }
    QString GetContextData() override;
    void SetValue(const QString& v) override;
    // Goes through the virtual SetValue, so the hand-over to the person's record during loading
    // applies here too.
    void WstawValue(const QString& v) { SetValue(v); }
    void DoCalculate() override;
    void DoCheckErrors() override;
    // Null until InitializeChilds creates it.
    TKodUS* KodUS = nullptr;

protected:
    void InitializeChilds() override;
};

// A whole-number year box.
class TABSRok : public TABSLiczba {
public:
    using TABSLiczba::TABSLiczba;
    void DoCheckErrors() override;
};

class TRok : public TABSRok {
public:
    using TABSRok::TABSRok;
    void DoCalculate() override;
    void DoCheckErrors() override;
    TError* DataRequiredError() override;
};

class TRok_NowaAnaliza : public TABSRok {
public:
    using TABSRok::TABSRok;
    void DoCalculate() override;
    void DoCheckErrors() override;
    TError* DataRequiredError() override;
    // InitializeChilds turns this on. While it is false, a year other than 2022 raises no
    // wrong-year error.
    bool FKomunikatNiepoprawnyRokPodatkowyActive = false;

protected:
    void InitializeChilds() override;
};

} // namespace Ex2022::UPITClasses
