/*
 * Declares the option types and the choice boxes that offer them; nothing is calculated here. The
 * option types are memberless subclasses of TEnumItem inside namespace Ex2022, while the boxes are
 * declared outside it, so code that builds a box from elsewhere has to qualify the option names. A
 * box starts with null option pointers and overrides InitializeChilds as the hook for its
 * children. Code that holds a box reaches an option through those pointers, so it has to wait
 * until the children exist.
 */
#pragma once
// Choice-box bases of the payer information forms: cost kinds, employment relationships and commuting,
// the separation allowance, the kind of personal activity, legal relationships, the row of actual costs,
// the scope of a PIT and the attached PIT-R. Option order is the order in the box and in the XML.

#include "calc/framework/choice_boxes.h"

namespace Ex2022 {

// The class adds no members; its use is the distinct type, which can be given to a template or
// told apart by dynamic_cast. The inherited constructors let it be created just like a TEnumItem.
class TFaktyczne : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
};
class TProcentowe : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
};
class TJeden : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
};
class TWiecejNizJeden : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
};
class TJedenZDojazdem : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
};
class TWiecejNizJedenZDojazdem : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
};
class TZDodatkiem : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
};
class TBezDodatku : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
};
class TArt13Pkt2 : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
};
class TArt13Pkt4 : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
};
class TArt13Pkt5 : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
};
class TArt13Pkt6 : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
};
class TArt13Pkt7 : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
};
class TArt13Pkt8 : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
};
class TArt13Pkt9 : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
};
// Needs the longer name because TJeden is already declared in this namespace, and a second class
// of that name would not compile.
class TIloscStosPrawnychJeden : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
};
class TIloscStosPrawnychKilka : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
};
class TDolnePoz : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
};
class TGornePoz : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
};
class TUproszczony : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
};
class TRozszerzony : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
};
class TTak : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
};
class TNie : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
};

} // namespace Ex2022

class TRodzajKosztowFakt50Procent : public TPFEnum {
public:
    using TPFEnum::TPFEnum;
    // Starts as null, so it must not be dereferenced before the children are set up. The static
    // type is the base TEnumItem.
    TEnumItem* Faktyczne = nullptr;
    TEnumItem* Procentowe = nullptr;

protected:
    void InitializeChilds() override;
};

class TRodzajKosztSP : public TPFEnum {
public:
    using TPFEnum::TPFEnum;
    // The four options cross two questions, one or more than one and with or without commuting, so
    // a single choice answers both.
    TEnumItem* Jeden = nullptr;
    TEnumItem* WiecejNizJeden = nullptr;
    TEnumItem* JedenZDojazdem = nullptr;
    TEnumItem* WiecejNizJedenZDojazdem = nullptr;

protected:
    void InitializeChilds() override;
};

class TKosztyADodatekRozlaka : public TPFEnum {
public:
    using TPFEnum::TPFEnum;
    TEnumItem* ZDodatkiem = nullptr;
    TEnumItem* BezDodatku = nullptr;

protected:
    void InitializeChilds() override;
};

class TRodzajDzialWykOs : public TPFEnum {
public:
    using TPFEnum::TPFEnum;
    // The point numbers skip 3, so a point cannot be worked out from its position: Art13Pkt4 is
    // the second option, not the fourth.
    TEnumItem* Art13Pkt2 = nullptr;
    TEnumItem* Art13Pkt4 = nullptr;
    TEnumItem* Art13Pkt5 = nullptr;
    TEnumItem* Art13Pkt6 = nullptr;
    TEnumItem* Art13Pkt7 = nullptr;
    TEnumItem* Art13Pkt8 = nullptr;
    TEnumItem* Art13Pkt9 = nullptr;

protected:
    void InitializeChilds() override;
};

class TIloscStosPrawnych : public TPFEnum {
public:
    using TPFEnum::TPFEnum;
    TEnumItem* Jeden = nullptr;
    TEnumItem* Kilka = nullptr;

protected:
    void InitializeChilds() override;
};

// Has the same option names as TRodzajKosztowFakt50Procent but is an unrelated type, so a pointer
// to one box cannot stand for the other.
class TRodzajKosztFakt20Procent : public TPFEnum {
public:
    using TPFEnum::TPFEnum;
    TEnumItem* Faktyczne = nullptr;
    TEnumItem* Procentowe = nullptr;

protected:
    void InitializeChilds() override;
};

class TWierszNaFormKosztFakt : public TPFEnum {
public:
    using TPFEnum::TPFEnum;
    TEnumItem* DolnePoz = nullptr;
    TEnumItem* GornePoz = nullptr;

protected:
    void InitializeChilds() override;
};

// The only box here that overrides SetDeepEmpty: the call is ignored for true and false alike.
class TZakresPIT : public TPFEnum {
public:
    using TPFEnum::TPFEnum;
    TEnumItem* Uproszczony = nullptr;
    TEnumItem* Rozszerzony = nullptr;
    // Clearing a branch leaves the scope chosen.
    void SetDeepEmpty(bool v) override {}

protected:
    void InitializeChilds() override;
};

class TInformODolaczForm : public TPFEnum {
public:
    using TPFEnum::TPFEnum;
    TEnumItem* Tak = nullptr;
    TEnumItem* Nie = nullptr;

protected:
    void InitializeChilds() override;
};
