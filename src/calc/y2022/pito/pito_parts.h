#pragma once
// The annex-level children of a PIT/O: the spouse-data waiver, the year, the other-reliefs description,
// and the sections whose boxes come with the child relief, the donations and the footer.

#include "calc/framework/choice_boxes.h"
#include "calc/framework/text_boxes.h"
#include "calc/y2022/formset/footer_line.h"
#include "calc/y2022/formset/place_boxes.h"

// True: the spouse's identification data are not given on this PIT/O. Kept equal across the person's
// forms while it is the first annex of its list and the spouses do not settle jointly.
class TPITO_NieWypelniamDanychMalzonkaNaPITO : public TPFLogiczne {
public:
    using TPFLogiczne::TPFLogiczne;
    void DoCalculate() override;
    void DoInitializeTransferValue() override;
    bool HasTransferInitialValue() const override { return true; }
    QString GetContextData() override;
    QString SynchroTypes() override;
    void DoCheckErrors() override;
};

class TPITO_Rok : public Ex2022::UPITClasses::TRok {
public:
    using TRok::TRok;
    void DoCheckErrors() override;
};

// Joins both persons' descriptions of the other reliefs from income on PIT/O no. 1.
class TPITO_InneUlgiOdDochodu_opis : public TPFTekst {
public:
    using TPFTekst::TPFTekst;
    void DoCalculate() override;
};

namespace Ex2022::PITOClasses {
class TPITO_KwotaDarowiznyMalzonkow;
}
// The name and the country of a donee: missing only in a section that holds something.
class TPITO_NazwaObdarowanego : public TPFTekst {
public:
    using TPFTekst::TPFTekst;
    void DoCheckErrors() override;
};
class TPITO_KrajObdarowanego : public TPFTekst {
public:
    using TPFTekst::TPFTekst;
    void DoCheckErrors() override;
};
// A donee of part D: name, country, and per person the amounts given in each kind.
class TPITO_InformacjaOObdarowanymIDarowiznie : public TFormNode {
public:
    using TFormNode::TFormNode;
    TPITO_NazwaObdarowanego* PITO_NazwaObdarowanego = nullptr;
    TPITO_KrajObdarowanego* PITO_KrajObdarowanego = nullptr;
    Ex2022::PITOClasses::TPITO_KwotaDarowiznyMalzonkow* PITO_KwotaDarowiznyMalzonkow = nullptr;
    bool SekcjaJestPusta();
    // Marks of a joint return made from two own returns: the block came filled from the taxpayer's own
    // PIT/O, and it took the spouse's part.
    bool IstnialPrzedKonwersjaDlaPodatnika = false;
    bool IstnialPrzedKonwersjaDlaMalzonka = false;

protected:
    void InitializeChilds() override;
};

// The footer line: built on PIT/O no. 1, copied from the first annex of the list on the others.
class TPITO_IdDaneDoStopk : public Ex2022::UPITClasses::TIdDaneDoStopk {
public:
    using TIdDaneDoStopk::TIdDaneDoStopk;
    void DoCalculate() override;
};
