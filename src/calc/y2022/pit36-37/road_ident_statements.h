#pragma once
// Statements of the persons' additional information whose checks compare them with each other or with
// the person's annexes.

#include "calc/framework/form_bases.h"
#include "calc/framework/text_boxes.h"

class TPIT36_RezygnZeStosUstalRoznKursArt14bUst2 : public TPFLogiczne {
public:
    using TPFLogiczne::TPFLogiczne;

protected:
    void DoCheckErrors() override;
};
class TPIT36_WybWplacZalFormUproszczonArt44Ust6b : public TPFLogiczne {
public:
    using TPFLogiczne::TPFLogiczne;

protected:
    void DoCheckErrors() override;
};
class TPIT36_WybProwadzKsiagRachArt24aUst5 : public TPFLogiczne {
public:
    using TPFLogiczne::TPFLogiczne;

protected:
    void DoCheckErrors() override;
};

// The person's revenue other than a foreign pension (the return's boxes and the person's PIT/ZG).
class TPITSkala;
bool InnePrzychodyOsoby(TPITSkala* pZeznanie, TKogoDane pKogo);
bool EmeryturaZagrOsoby(TPITSkala* pZeznanie, TKogoDane pKogo);
