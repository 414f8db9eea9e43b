#pragma once
// The tax identifier group of a natural person (NIP or PESEL with the two printed strike-outs) and the
// plain NIP, PESEL and KRS boxes.

#include "calc/y2022/formset/identification_boxes.h"

namespace Ex2022::UPITClasses {

// The crossing-out marks of the identification number: kept equal on all forms of the same person.
class TSkreslenieNIP : public TPFLogiczne {
public:
    using TPFLogiczne::TPFLogiczne;
    QString GetContextData() override;
    QString SynchroTypes() override { return QStringLiteral("{17D9CF06-4D29-4D9E-AFC2-DC4EA5A76ABE}"); }

protected:
    void DoCalculate() override;
};

class TSkresleniePESEL : public TPFLogiczne {
public:
    using TPFLogiczne::TPFLogiczne;
    QString GetContextData() override;
    QString SynchroTypes() override { return QStringLiteral("{9DAE5DEF-7C03-451B-ADDE-823F85C66AF2}"); }

protected:
    void DoCalculate() override;
};

class TCustomNumerIdenyfikacyjnyOsobyFizycznej : public TFormNode {
public:
    using TFormNode::TFormNode;
    QString GetCaption() override;

    bool NIPEnabled();
    bool PESELEnabled();
    void SetNIPEnabled(bool v);
    void SetPESELEnabled(bool v);
    bool IsNIP();
    bool IsPESEL();
    void SetDefaultSkreslenia();
    void CheckNumerIdentyfikacyjny();

    TNumerIdentyfikacyjny* NumerIdentyfikacyjnyOsobyFizycznej = nullptr;
    TSkreslenieNIP* SkreslenieNIP = nullptr;
    TSkresleniePESEL* SkresleniePESEL = nullptr;

protected:
    void InitializeChilds() override;

private:
    void UstawFlage(bool& pFlag, bool v);
    bool FNIPEnabled = false;
    bool FPESELEnabled = false;
};

class TNIP : public TPFTekst240 {
public:
    using TPFTekst240::TPFTekst240;

protected:
    void InitializeChilds() override;
};

class TPesel : public TPFTekst240 {
public:
    using TPFTekst240::TPFTekst240;

protected:
    void InitializeChilds() override;
};

class TNrKRS : public TPFTekst240 {
public:
    using TPFTekst240::TPFTekst240;
    void SetValue(const QString& v) override;

protected:
    void InitializeChilds() override;
};

} // namespace Ex2022::UPITClasses
