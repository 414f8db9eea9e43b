#pragma once
// The choices at the head of the scale-rate return: which return it is (PIT-36 or PIT-37), whether a
// PIT-36 is a PIT-36S, the taxation method (following the settlement kind), and the year box.

#include "calc/framework/choice_boxes.h"
#include "calc/framework/number_boxes.h"

class TPITSkala_JestemPIT37 : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
};
class TPITSkala_JestemPIT36 : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
};

class TPITSkala_CzymJestem : public TPFEnum {
public:
    using TPFEnum::TPFEnum;
    TPITSkala_JestemPIT37* JestemPIT37 = nullptr;
    TPITSkala_JestemPIT36* JestemPIT36 = nullptr;

    void SetDeepEmpty(bool v) override;
    bool BrakDanychUzytkownika() override { return true; }
    void SetValue(uint8_t v) override;
    // The chosen option as the choice holds it (also while its options are being switched).
    bool WybranoPIT36() const { return !FStates.Contains(s_IsEmpty) && FValue == 1; }

protected:
    void InitializeChilds() override;
};

class TPITSkala__JestemPIT36 : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
};
class TPITSkala__JestemPIT36S : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
};

class TPITSkala_CzymJestemDlaPIT36 : public TPFEnum {
public:
    using TPFEnum::TPFEnum;
    TPITSkala__JestemPIT36* JestemPIT36 = nullptr;
    TPITSkala__JestemPIT36S* JestemPIT36S = nullptr;

    void SetDeepEmpty(bool v) override;
    bool BrakDanychUzytkownika() override { return true; }

protected:
    void InitializeChilds() override;
};

// Enables the PIT-36-only sections of both persons when the return is a PIT-36, disables them otherwise.
class TPITSkala_AktualizacjaPolPIT36PIT37 : public TFormNode {
public:
    TPITSkala_AktualizacjaPolPIT36PIT37(TFormNode* AParent, const QString& ACaption = QString(),
                                        bool AEnabled = true);
    void AktualizacjaPolPIT36PIT37();

protected:
    void DoCalculate() override;
};

class TOpodatkowIndywidualne : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
};
class TOpodatkowWspolnieZMalzonkiemZyjacym : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
};
class TOpodatkowWspolnieZMalzonkiemZmarlym : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
};
class TOpodatkowJakoOsSamotnieWychowDzieci : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
};

class TPIT36PIT37_SposOpodatkowania : public TPFEnum {
public:
    using TPFEnum::TPFEnum;
    TOpodatkowIndywidualne* OpodatkowIndywidualne = nullptr;
    TOpodatkowWspolnieZMalzonkiemZyjacym* OpodatkowWspolnieZMalzonkiemZyjacym = nullptr;
    TOpodatkowWspolnieZMalzonkiemZmarlym* OpodatkowWspolnieZMalzonkiemZmarlym = nullptr;
    TOpodatkowJakoOsSamotnieWychowDzieci* OpodatkowJakoOsSamotnieWychowDzieci = nullptr;

    // The spouse's deceased flag: the spouse's person record's; a return without records keeps it itself.
    bool MalzonekZmarl() const;
    void SetMalzonekZmarl(bool v);

protected:
    void InitializeChilds() override;
    void DoCalculate() override;
    void DoCheckErrors() override;

private:
    void ZapiszMalzonekZmarl(bool v);
    bool FMalzonekZmarl = false;
};

// The year box: it holds the tax year of the form set; its lower bound is 0.
class TPITSkala_Rok : public TPFNumeryczne {
public:
    using TPFNumeryczne::TPFNumeryczne;
    int32_t Min() override { return 0; }

protected:
    void DoCalculate() override;
};
