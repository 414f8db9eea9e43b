#pragma once
// The yes/no question box many forms build their questions on, and the addressed-office box of the
// identification applications.

#include "calc/framework/choice_boxes.h"
#include "calc/framework/text_boxes.h"

namespace Ex2022::UPITClasses {

class TItemTak : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
};
class TItemNie : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
};

// Options "Tak" (value 0) and "Nie" (value 1).
class TPoleLogiczneTakNie : public TPFEnum {
public:
    using TPFEnum::TPFEnum;
    TEnumItem* Tak = nullptr;
    TEnumItem* Nie = nullptr;

protected:
    void InitializeChilds() override;
};

// "Naczelnik urzędu skarbowego, do którego jest adresowane zgłoszenie" (NIP-7, ZAP-3).
class TNaczelnikAdresowaniaZgloszenia : public TPFTekst3500 {
public:
    using TPFTekst3500::TPFTekst3500;
    void DoCheckErrors() override;
};

// The taxpayer holds a valid Large Family Card (PIT-28, PIT-36L); a plain tick box.
class TPosiadaWaznKDR : public TPFLogiczne {
public:
    using TPFLogiczne::TPFLogiczne;
};

} // namespace Ex2022::UPITClasses
