#pragma once
// The filing purpose of a return: filed for the first time or a correction. A return with an ORD-ZU
// attached is a correction.

#include "calc/framework/choice_boxes.h"

namespace Ex2022::UPITClasses {

class TZlozenieZeznania : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
};
class TKorektaZeznania : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
};

class TCustomCelZlozeniaFormularza : public TPFEnum {
public:
    using TPFEnum::TPFEnum;
    // The first filing-purpose box below a node, depth first in child order.
    static TCustomCelZlozeniaFormularza* FindCelZlozenia(TFormNode* FormNode);

    TZlozenieZeznania* ZlozenieZeznania = nullptr;
    TKorektaZeznania* KorektaZeznania = nullptr;

protected:
    void InitializeChilds() override;
};

class TCelZlozeniaFormularza : public TCustomCelZlozeniaFormularza {
public:
    using TCustomCelZlozeniaFormularza::TCustomCelZlozeniaFormularza;
    bool MaZalacznikORDZU();
    void DoCalculate() override;
    void DoCheckErrors() override;
};

} // namespace Ex2022::UPITClasses
