#pragma once
// Stand-ins for shared boxes of the return whose own classes come with the shared identification and
// filing sections: they keep their place (and node number) in the return until those are plugged in.

#include "calc/framework/choice_boxes.h"
#include "calc/framework/text_boxes.h"

namespace Ex2022::uPITSkala_zastepcze {

class TRodzajKorekty : public TPFEnum {
public:
    using TPFEnum::TPFEnum;
};

class TCelZlozeniaFormularza : public TPFEnum {
public:
    using TPFEnum::TPFEnum;
    TEnumItem* ZlozenieZeznania = nullptr;
    TEnumItem* KorektaZeznania = nullptr;

protected:
    void InitializeChilds() override;
};

class TIdDaneDoStopk : public TPFTekst {
public:
    using TPFTekst::TPFTekst;
};

} // namespace Ex2022::uPITSkala_zastepcze
