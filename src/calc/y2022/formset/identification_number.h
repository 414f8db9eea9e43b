#pragma once
// The tax identifier group of a natural person (NIP or PESEL with the two printed strike-outs) and the
// plain NIP, PESEL and KRS boxes.

#include "calc/y2022/formset/identification_boxes.h"

namespace Ex2022::UPITClasses {

class TSkreslenieNIP : public TPFLogiczne {
public:
    using TPFLogiczne::TPFLogiczne;
};

class TSkresleniePESEL : public TPFLogiczne {
public:
    using TPFLogiczne::TPFLogiczne;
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
