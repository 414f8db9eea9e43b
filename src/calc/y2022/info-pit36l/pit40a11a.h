#pragma once
// PIT-40A/11A: the pension authority's annual tax calculation (PIT-40A) or its information on income
// (PIT-11A) on one combined form; the crossed-out heading tells which. The form keeps the payer's
// amounts, computes the few boxes of the PIT-40A variant and checks the copy.

#include "calc/y2022/formset/cross_form_checks.h"
#include "calc/y2022/info-pit36l/pit8c.h"

class TPFKwotowe;
class TPFLogiczne;

namespace Ex2022::uPIT40A11A {

class TPIT40A11A : public TFormularzInformacyjny, public UPITClasses::IPIT40A11AZastapienie {
public:
    // The person's automatic splits are switched on first (see WlaczObliczAuto).
    TPIT40A11A(TFormNode* AParent, TKogoDane AKogoDane, const QString& ACaption = QString(),
               bool AEnable = true, pugi::xml_node_struct* pNode = nullptr);

    // The first PIT-40A/11A or domestic-only PIT-11 of a person, added outside the loading of a
    // settlement, turns the person's three automatic splits on. The new form is not yet among the set's
    // forms here, so it never counts itself.
    static void WlaczObliczAuto(TFormNode* AParent, TKogoDane AKogoDane);
    // The form is the annual calculation: "PIT-11A" crossed out and "PIT-40A" not.
    bool TrybPIT40A();

    bool SkresleniePIT40A() override;
    bool SkresleniePIT11A() override;
    bool ZastapieniePIT40A() override;

    TPFLogiczne* PIT40A11A_SkresleniePIT40A = nullptr;
    TPFLogiczne* PIT40A11A_SkresleniePIT11A = nullptr;
    TPFLogiczne* SkreslenieRoczneObliczPodatku = nullptr;
    TPFLogiczne* SkreslenieInforOdOrgRentowego = nullptr;
    TFormNode* RokPodatkowy = nullptr;
    TPFLogiczne* PIT40A11A_ZastapieniePIT40A = nullptr;
    TFormNode* NazwaOpisPlatnika = nullptr;
    TFormNode* DaneIdentOsFiz = nullptr;
    TPFKwotowe* PrzychodEmerytKraj = nullptr;
    TPFKwotowe* ZaliczkaEmerytKraj = nullptr;
    TPFKwotowe* PrzychodZasilekPieniezny = nullptr;
    TPFKwotowe* ZaliczkaZasilekPieniezny = nullptr;
    TPFKwotowe* ZwrotPotracenieArt34Ust10Ust10b = nullptr;
    TPFKwotowe* SkladkaZdrowotna = nullptr;
    TPFKwotowe* ZwrotSkladkaZdrowotna = nullptr;
    TPFKwotowe* PrzychodZwolArt21Ust1Pkt2Pkt75Pkt100 = nullptr;
    TPFKwotowe* PodstObliczPodatku = nullptr;
    TPFKwotowe* PIT40A11APodatekNalezny = nullptr;
    TPFKwotowe* RoznicaPodatekNalAZaliczka = nullptr;
    TPFKwotowe* ZaliczkaNaPodatekZRozlZapl = nullptr;
    TFormNode* PIT40A11A_ZasilekMacierzynski = nullptr;
    // The maternity-benefit rows by their printed numbers.
    TPFKwotowe* Poz38 = nullptr; // PodatnikDo26Lat
    TPFKwotowe* Poz39 = nullptr;
    TPFKwotowe* Poz41 = nullptr;
    TPFKwotowe* Poz40 = nullptr; // PodatnikEmeryt = 40a + 40b
    TPFKwotowe* Poz43 = nullptr;
    TPFKwotowe* Poz42 = nullptr; // Pozostaly = 42a + 42b + 42c
    TPFKwotowe* Poz46 = nullptr;
    TPFKwotowe* Poz49 = nullptr;
    TPFKwotowe* Poz47 = nullptr;
    TPFKwotowe* Poz48 = nullptr;
    TPFKwotowe* Poz42c = nullptr;
    TPFKwotowe* Poz42b = nullptr;
    TPFKwotowe* Poz42a = nullptr;
    TPFKwotowe* Poz40b = nullptr;
    TPFKwotowe* Poz40a = nullptr;

protected:
    void InitializeChilds() override;
};

} // namespace Ex2022::uPIT40A11A
