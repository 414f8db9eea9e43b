#pragma once
// ORD-ZU: the statement of reasons for a correction, attached to any return that can be corrected, and
// the list in which a return keeps it (at most one). The filer's section, and on a joint PIT-36/PIT-37 the
// spouse's, follows the persons' identification boxes by synchronisation.

#include "calc/framework/number_boxes.h"
#include "calc/framework/text_boxes.h"
#include "calc/y2022/formset/footer_line.h"
#include "calc/y2022/formset/kogo_data_bases.h"

class TORDZU_Podmioty;
class TORDZU_UzasadnPrzyczynZlozeniaKorekty;

// --- the boxes of one section ---

class TORDZU_NumerID : public TPFTekst {
public:
    using TPFTekst::TPFTekst;
    QString SynchroTypes() override;
    QString GetContextData() override;

protected:
    void DoCalculate() override;
};

class TORDZU_SkreslenieNIP : public TPFLogiczne {
public:
    using TPFLogiczne::TPFLogiczne;

protected:
    void DoCalculate() override;
};

class TORDZU_SkresleniePESEL : public TPFLogiczne {
public:
    using TPFLogiczne::TPFLogiczne;

protected:
    void DoCalculate() override;
};

class TORDZU_NazwaPelnaNazwisko : public TPFTekst3500 {
public:
    using TPFTekst3500::TPFTekst3500;
    QString SynchroTypes() override;
    QString GetContextData() override;

protected:
    void DoCalculate() override;
};

class TORDZU_NazwaSkrocPierwszeImie : public TPFTekst3500 {
public:
    using TPFTekst3500::TPFTekst3500;
    QString SynchroTypes() override;
    QString GetContextData() override;

protected:
    void DoCalculate() override;
};

class TORDZU_DataUrodzenia : public TPFData {
public:
    using TPFData::TPFData;
    QString SynchroTypes() override;
    QString GetContextData() override;

protected:
    void DoCalculate() override;
};

class TORDZU_REGON : public TPFTekst3500 {
public:
    using TPFTekst3500::TPFTekst3500;

protected:
    void DoCalculate() override;
};

// One section: the identification of one person (or entity).
class TORDZU_Podmiot : public TFormulKogoData, public Ex2022::UPITClasses::IORDZUPodmiot {
public:
    using TFormulKogoData::TFormulKogoData;
    // In use: the filer's section, or the spouse's on a PIT-36/PIT-37 taxed jointly with the spouse.
    bool WUzyciu();

    TKogoDane KogoPodmiotu() override { return GetKogoDane(); }
    QString LiniaPodmiotu() override;

    TORDZU_NumerID* ORDZU_NumerID = nullptr;
    TORDZU_SkreslenieNIP* ORDZU_SkreslenieNIP = nullptr;
    TORDZU_SkresleniePESEL* ORDZU_SkresleniePESEL = nullptr;
    TORDZU_NazwaPelnaNazwisko* ORDZU_NazwaPelnaNazwisko = nullptr;
    TORDZU_NazwaSkrocPierwszeImie* ORDZU_NazwaSkrocPierwszeImie = nullptr;
    TORDZU_DataUrodzenia* ORDZU_DataUrodzenia = nullptr;
    TORDZU_REGON* ORDZU_REGON = nullptr;

protected:
    void InitializeChilds() override;
};

// The two sections: the first always describes the filer, the second the other spouse.
class TORDZU_Podmioty : public TFormulKogoData {
public:
    using TFormulKogoData::TFormulKogoData;
    // By position: kdPod the first section, kdMal the second; nothing otherwise.
    TORDZU_Podmiot* GetPodmiotByIndex(TKogoDane KogoDane) const;
    TORDZU_Podmiot* PodmiotByIndex(TKogoDane KogoDane) const { return GetPodmiotByIndex(KogoDane); }
    // By person: the first section when it is that person's, else the second.
    TORDZU_Podmiot* PodmiotByKogoData(TKogoDane pKogoDane) const;

protected:
    void InitializeChilds() override;

private:
    TORDZU_Podmiot* FPodmiot[3] = {nullptr, nullptr, nullptr};
};

class TORDZU_UzasadnPrzyczynZlozeniaKorekty : public TPFTekst3500 {
public:
    using TPFTekst3500::TPFTekst3500;
    void DoCheckErrors() override;
};

class TORDZU : public TZalacznikKogoData {
public:
    using TZalacznikKogoData::TZalacznikKogoData;
    ~TORDZU() override = default;

    TPFTekst* NrDokumentu = nullptr;
    TORDZU_Podmioty* ORDZU_Podmioty = nullptr;
    TORDZU_UzasadnPrzyczynZlozeniaKorekty* ORDZU_UzasadnPrzyczynZlozeniaKorekty = nullptr;
    Ex2022::UPITClasses::TIdDaneDoStopk* IdDaneDoStopk = nullptr;

protected:
    void InitializeChilds() override;
};
