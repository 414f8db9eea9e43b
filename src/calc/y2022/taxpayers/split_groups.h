#pragma once
// The three groups of a person that split amounts from the input forms between the person's returns.
// Their sums and shares are computed with the splits; here they hold their boxes and captions.

#include "calc/framework/node_tree.h"

class TPFKwotowe;
class TPFLogiczne;

namespace Ex2022::uPodatnicy {

class TPodzialOdliczOdDochPrzychRazemPITWejsc : public TFormNode {
public:
    using TFormNode::TFormNode;
    TPFKwotowe* RazemKwOdliczenOdDochPrzychPITWejsc = nullptr;
    TPFKwotowe* KwOdliczenOdDochPrzychPITWejscZTegoOdliczNaPIT36PIT37 = nullptr;
    TPFKwotowe* KwOdliczenOdDochPrzychPITWejscZTegoOdliczNaPIT28 = nullptr;
    TPFLogiczne* PodzialKwOdliczenOdDochPrzychPITWejscObliczAuto = nullptr;
    TPFKwotowe* RazemKwOdliczenOdDochPrzychSklCzlonkPITWejsc = nullptr;
    TPFKwotowe* KwOdliczenOdDochPrzychSklCzlonkPITWejscZTegoOdliczNaPIT36PIT37 = nullptr;
    TPFKwotowe* KwOdliczenOdDochPrzychSklCzlonkPITWejscZTegoOdliczNaPIT28 = nullptr;

protected:
    void InitializeChilds() override;
};

class TPodzialSkladekZUSRazemPITWejsc : public TFormNode {
public:
    using TFormNode::TFormNode;
    TPFKwotowe* RazemKwSkladekZUSPITWejsc = nullptr;
    TPFKwotowe* KwSkladekZUSPITWejscZTegoOdliczNaPIT36PIT37 = nullptr;
    TPFKwotowe* KwSkladekZUSPITWejscZTegoOdliczNaPIT28 = nullptr;
    TPFLogiczne* PodzialKwSkladekZUSPITWejscObliczAuto = nullptr;

protected:
    void InitializeChilds() override;
};

class TPodzialSkladekZdrowotnychRazemPITWejsc : public TFormNode {
public:
    using TFormNode::TFormNode;
    TPFKwotowe* RazemKwSkladekZdrowotnychPITWejsc = nullptr;
    TPFKwotowe* KwSkladekZdrowotnychPITWejscZTegoOdliczNaPIT36PIT37 = nullptr;
    TPFKwotowe* KwSkladekZdrowotnychPITWejscZTegoOdliczNaPIT36L = nullptr;
    TPFKwotowe* KwSkladekZdrowotnychPITWejscZTegoOdliczNaPIT28 = nullptr;
    TPFLogiczne* PodzialKwSkladekZdrowotnychPITWejscObliczAuto = nullptr;

protected:
    void InitializeChilds() override;
};

} // namespace Ex2022::uPodatnicy
