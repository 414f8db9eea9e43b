#pragma once
// US-PW: the cash-payment or bank-transfer slip with which the tax of a return is paid to the tax office,
// and the list in which a return keeps its slips. The slip filler of the taxpayer aggregation writes the
// amount, the symbol, the office and the payer; the slip computes the micro-account, the period and the
// amount in words, and reports a typed value that differs from what the return gives.

#include "calc/framework/amount_boxes.h"
#include "calc/framework/choice_boxes.h"
#include "calc/framework/number_boxes.h"
#include "calc/framework/text_boxes.h"
#include "calc/y2022/formset/kogo_data_bases.h"

class IDictUrzadySkarbowe;
class TUSPW;

// A typed value that differs from the one of the return: "Wpis w poz. ... jest niezgodny ...".
class TUSPW_Pole : public TPFTekst {
public:
    using TPFTekst::TPFTekst;
    TError* ValueNotEqualMessage() override;

protected:
    TUSPW* Slip() const;
};

class TUSPW_US2 : public TUSPW_Pole {
public:
    using TUSPW_Pole::TUSPW_Pole;
};

// First line of the tax office; a long name goes on over two lines.
class TUSPW_US1 : public TUSPW_Pole {
public:
    using TUSPW_Pole::TUSPW_Pole;
    void SetValue(const QString& v) override;
    void SetEmpty(bool Value) override;
    TError* ValueNotEqualMessage() override;
    void DoCheckErrors() override;
};

class TTakMikrorachPodatk : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
};
class TNieUzupelnSamodzieln : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
};
class TUSPW_ppNrRachunkuCzyGenerow : public TPFEnum {
public:
    using TPFEnum::TPFEnum;
    TTakMikrorachPodatk* TakMikrorachPodatk = nullptr;
    TNieUzupelnSamodzieln* NieUzupelnSamodzieln = nullptr;
    void DoCheckErrors() override;

protected:
    void InitializeChilds() override;
    void DoCalculate() override;
};

// The office's account: the payer's tax micro-account, or the user's entry.
class TUSPW_NrRachunku : public TUSPW_Pole {
public:
    using TUSPW_Pole::TUSPW_Pole;
    TUSPW_ppNrRachunkuCzyGenerow* ppNrRachunkuCzyGenerow = nullptr;
    // Blanks and dashes are dropped.
    void SetValue(const QString& v) override;
    void DoCheckErrors() override;

protected:
    void InitializeChilds() override;
    void DoCalculate() override;
};

class TTrzyliterowaKwotaSlownie : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
};
class TPelnaKwotaSlownie : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
};
// Kept with the slip; no calculation reads it.
class TUSPW_ppZapisKwotySlownie : public TPFEnum {
public:
    using TPFEnum::TPFEnum;
    TTrzyliterowaKwotaSlownie* TrzyliterowaKwotaSlownie = nullptr;
    TPelnaKwotaSlownie* PelnaKwotaSlownie = nullptr;

protected:
    void InitializeChilds() override;
};

class TUSPW_Kwota : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    TUSPW_ppZapisKwotySlownie* ppZapisKwotySlownie = nullptr;
    void DoCheckErrors() override;

protected:
    void InitializeChilds() override;
};

// A selected option is the form that does NOT apply ("niepotrzebne skreślić").
class TWplataKwotyDoOrganuPodatk : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
};
class TPrzelewKwotyDoOrganuPodatk : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
};
class TUSPW_FormaPlatnosci : public TPFEnum {
public:
    using TPFEnum::TPFEnum;
    TWplataKwotyDoOrganuPodatk* WplataKwotyDoOrganuPodatk = nullptr;
    TPrzelewKwotyDoOrganuPodatk* PrzelewKwotyDoOrganuPodatk = nullptr;
    void DoCheckErrors() override;

protected:
    void InitializeChilds() override;
};

// The amount in words for a cash payment, the payer's account for a transfer.
class TUSPW_NrRachunkuLubKwotaSlownie : public TPFTekst {
public:
    using TPFTekst::TPFTekst;

protected:
    void DoCalculate() override;
};

class TUSPW_Nazwa2 : public TPFTekst {
public:
    using TPFTekst::TPFTekst;
};

// First line of the payer's name and address; a long text goes on over two lines.
class TUSPW_Nazwa1 : public TUSPW_Pole {
public:
    using TUSPW_Pole::TUSPW_Pole;
    void SetValue(const QString& v) override;
    void SetEmpty(bool Value) override;
    void DoCheckErrors() override;
};

// Counts as computed only while the filler's value stands.
class TUSPW_PoleWypelniacza : public TUSPW_Pole {
public:
    using TUSPW_Pole::TUSPW_Pole;
    bool GetIsResultField() const override;
};

class TUSPW_Identyfikator : public TUSPW_PoleWypelniacza {
public:
    using TUSPW_PoleWypelniacza::TUSPW_PoleWypelniacza;
    int GetMaxLen() override { return 14; }
    void DoCheckErrors() override;
};

class TUSPW_TypIdentyfikatora : public TUSPW_PoleWypelniacza {
public:
    using TUSPW_PoleWypelniacza::TUSPW_PoleWypelniacza;
    int GetMaxLen() override { return 1; }
    void DoCheckErrors() override;
};

class TUSPW_Okres : public TUSPW_Pole {
public:
    using TUSPW_Pole::TUSPW_Pole;
    int GetMaxLen() override { return 7; }
    void DoCheckErrors() override;

protected:
    void DoCalculate() override;
};

class TUSPW_SymbolFormularza : public TUSPW_Pole {
public:
    using TUSPW_Pole::TUSPW_Pole;
    int GetMaxLen() override { return 7; }
    void DoCheckErrors() override;
};

class TUSPW_PieczecDataPodpisZobowiazanego : public TFormNode {
public:
    using TFormNode::TFormNode;
    TPFData* USPW_ppData = nullptr;
    TPFTekst* USPW_ppPodpis = nullptr;

protected:
    void InitializeChilds() override;
};

class TUSP1Item : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
};
class TUSP2Item : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
};
// Whether the slip is the first or the second slip of its return (set by the data-transfer layer).
class TCzymJestemUSPW : public TPFEnum {
public:
    using TPFEnum::TPFEnum;
    TUSP1Item* USP1Item = nullptr;
    TUSP2Item* USP2Item = nullptr;
    // 1 for the first option, 2 for the second, 0 for none.
    int Odcinek();
    // The kind is the slip's place, which no file holds: clearing the form keeps it.
    void SetDeepEmpty(bool) override {}

protected:
    void InitializeChilds() override;
};

class TUSPW : public TZalacznikKogoData {
public:
    using TZalacznikKogoData::TZalacznikKogoData;

    // The account of the office named pValue1 (and pValue2) in the dictionary: its income account
    // completed for the payment group "PIT", else its PIT account; empty when no office matches.
    static QString RachunekUrzedu(IDictUrzadySkarbowe* pLista, const QString& pValue1,
                                  const QString& pValue2);

    TUSPW_US1* USPW_US1 = nullptr;
    TUSPW_US2* USPW_US2 = nullptr;
    TUSPW_NrRachunku* USPW_NrRachunku = nullptr;
    TUSPW_Kwota* USPW_Kwota = nullptr;
    TUSPW_FormaPlatnosci* USPW_FormaPlatnosci = nullptr;
    TUSPW_NrRachunkuLubKwotaSlownie* USPW_NrRachunkuLubKwotaSlownie = nullptr;
    TUSPW_Nazwa1* USPW_Nazwa1 = nullptr;
    TUSPW_Nazwa2* USPW_Nazwa2 = nullptr;
    TUSPW_Identyfikator* USPW_Identyfikator = nullptr;
    TUSPW_TypIdentyfikatora* USPW_TypIdentyfikatora = nullptr;
    TUSPW_Okres* USPW_Okres = nullptr;
    TUSPW_SymbolFormularza* USPW_SymbolFormularza = nullptr;
    TPFTekst* USPW_IdentyfikacjaZobowiazania = nullptr;
    TUSPW_PieczecDataPodpisZobowiazanego* USPW_PieczecDataPodpisZobowiazanego = nullptr;
    TCzymJestemUSPW* CzymJestemUSPW = nullptr;

protected:
    void InitializeChilds() override;
};
