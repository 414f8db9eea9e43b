#pragma once
// The block of a return that asks the tax office to pass 1.5 % of the tax due to a public-benefit
// organisation (OPP): the maximum share from the return's tax-due boxes, the default organisation of the
// settlement, the lookup of a typed KRS number in the organisation list, the requested amount and the
// checks of the block.

#include "calc/framework/amount_boxes.h"
#include "calc/framework/text_boxes.h"

#include <QDate>
#include <QList>
#include <functional>

class TFormularz;

// Looks a KRS number up; true with the name and the locality when the list holds it.
using TWyszukiwanieOPP = std::function<bool(const QString& pKRS, QString& pNazwa, QString& pMiejscowosc)>;
// The framework's organisation list (FindOPP).
bool WyszukajOPPWWykazie(const QString& pKRS, QString& pNazwa, QString& pMiejscowosc);

// Last day on which the default organisation is filled in and the suggestion message shown.
QDate TerminPrzekazaniaOPP(TFormNode* pFormularz);

class TNazwaOPP : public TPFTekst240 {
public:
    using TPFTekst240::TPFTekst240;
};

class TKRSOPP : public TPFTekst {
public:
    using TPFTekst::TPFTekst;
    TNazwaOPP* NazwaOPP = nullptr;

protected:
    void InitializeChilds() override;
    void DoCalculate() override;
    void DoCheckErrors() override;
};

class TppWnioskowanaKwotaOPPmax : public TKwota1Nieujemna {
public:
    using TKwota1Nieujemna::TKwota1Nieujemna;
    double Digit() override { return 0.1; }
    QString OutputFormat() override { return QStringLiteral("0.00"); }
    uint8_t RoundType() override { return 3; }

protected:
    void DoCheckErrors() override;
};

class TWnioskowanaKwotaOPP : public TKwota1Nieujemna {
public:
    using TKwota1Nieujemna::TKwota1Nieujemna;
    TppWnioskowanaKwotaOPPmax* ppWnioskowanaKwotaOPPmax = nullptr;
    double Digit() override { return 0.1; }
    QString OutputFormat() override { return QStringLiteral("0.00"); }
    uint8_t RoundType() override { return 3; }

protected:
    void InitializeChilds() override;
    void DoCalculate() override;
};

class TCelSzczegolowyOPP : public TPFTekst240 {
public:
    TCelSzczegolowyOPP(TFormNode* AParent, const QString& ACaption = QString(), bool AEnabled = true);

protected:
    void DoCheckErrors() override;
};

class TPrzekazanieOPPDanych : public TPFLogiczne {
public:
    using TPFLogiczne::TPFLogiczne;

protected:
    void DoCheckErrors() override;
};

class TOPP : public TFormNode {
public:
    using TFormNode::TFormNode;
    TKRSOPP* KRSOPP = nullptr;
    TWnioskowanaKwotaOPP* WnioskowanaKwotaOPP = nullptr;
    TCelSzczegolowyOPP* CelSzczegolowyOPP = nullptr;
    TPrzekazanieOPPDanych* PrzekazanieOPPDanych = nullptr;

    // Sum of the return's tax-due boxes (nodes of class TPodatekNalezny).
    Currency PodatekNalezny();
    // 1.5 % of the tax due, toward zero to whole 0.10 zł.
    virtual Currency MaxKwotaOPP();
    // The block is on a PIT-OP statement.
    virtual bool NaPITOP() { return false; }

    // The organisation lookup of this block (the framework's list unless replaced).
    void SetWyszukiwanie(TWyszukiwanieOPP v) { FWyszukiwanie = std::move(v); }
    bool Wyszukaj(const QString& pKRS, QString& pNazwa, QString& pMiejscowosc);
    // Whether the lookup has a list to look in.
    bool WykazDostepny();

protected:
    void InitializeChilds() override;

private:
    QList<TFormNode*> FPodatekNaleznyFieldArray;
    TWyszukiwanieOPP FWyszukiwanie;
};
