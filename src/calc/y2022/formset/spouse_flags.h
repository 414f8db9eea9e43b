#pragma once
// The yes/no boxes of a person's marital situation and the joint return's same-address option.

#include "calc/y2022/formset/identification_boxes.h"

namespace Ex2022::UPITClasses {

// The taxpayer had no spouse during the whole year.
class TPodatnBezMalzonk : public TPFLogiczne {
public:
    using TPFLogiczne::TPFLogiczne;
    QString SynchroTypes() override { return kTypPodatnBezMalzonk; }
    QString GetContextData() override;
    void SetValue(bool v) override;
    bool Synchronizowane() override;
    void DoCalculate() override;
};

// The spouse died during the year or after it, before the return was filed.
class TMalzonekZmarl : public TPFLogiczne {
public:
    using TPFLogiczne::TPFLogiczne;
    void SetValue(bool v) override;
    bool ZmiennaFormularza() override { return true; }
    void DoCheckErrors() override;
};

class TBrakWspolnMajatkow : public TPFLogiczne {
public:
    using TPFLogiczne::TPFLogiczne;
    bool ZmiennaFormularza() override { return true; }
};

// The same-address option of a form's address group.
class TAdresZamieszMalzonkTakiSamJakPodatn : public TPFLogiczne {
public:
    using TPFLogiczne::TPFLogiczne;
    QString SynchroTypes() override { return kTypAdresMalzonkaTakiSam; }
    QString GetContextData() override;
    void SetValue(bool v) override;
    bool Synchronizowane() override;
};

// The same option in a person record; a member of the form set's address list.
class TAdrZamieszMalzonkTakiSamJakPodatn : public TPFLogiczne {
public:
    using TPFLogiczne::TPFLogiczne;
    void AfterConstruction() override;
    void BeforeDestruction() override;
    QString SynchroTypes() override { return kTypAdresMalzonkaTakiSam; }
    QString GetContextData() override;
    bool Synchronizowane() override { return true; }
};

// Adds a box to / removes it from the form set's address list (nothing outside a form set).
void ZarejestrujPoleAdresowe(TFormNode* pBox);
void WyrejestrujPoleAdresowe(TFormNode* pBox);
// The same for a box of pOwner that may be freed already (children go before their parent): the set is
// found from the owner and the box is only compared, never read.
void WyrejestrujPoleAdresowe(TFormNode* pOwner, TFormNode* pBox);

} // namespace Ex2022::UPITClasses
