/*
 * Declares a form tree that can contain itself: TPITTPNew holds a TRycoTPNew list whose items are
 * again TPITTPNew, and the choice in CzymJestemWStosDoPITTP tells which place a given report has.
 * The list refuses additions to a nested report, so the tree is two levels deep. A report keeps
 * its boxes as typed pointers that start null and are filled while its children are built.
 * Transactions go into 35 rows derived from TPITTPNew_Sekcja, which owns the checks, while the row
 * kinds decide which boxes exist and which group of messages applies.
 */
#pragma once
// PIT/TP: the report on transactions with related entities. The first entity is the report itself;
// every further entity is a nested report in its list, numbered (2), (3) and so on.

#include "calc/framework/choice_boxes.h"
#include "calc/framework/number_boxes.h"
#include "calc/framework/text_boxes.h"
#include "calc/y2022/capital-foreign/pittp_recreate.h"
#include "calc/y2022/formset/kogo_data_bases.h"

// Forward declarations are enough here because the header holds only pointers to these types; code
// that dereferences such a pointer must include the header that defines the class.
class TORDZUy;
class TPITTPNew;

namespace Ex2022::UPITClasses {
class TCustomCelZlozeniaFormularza;
class TDaneIdentyfikacyjneOsobyFizycznej;
class TRok_NowaAnaliza;
} // namespace Ex2022::UPITClasses

// The nested reports of a main PIT/TP: at most 998 (the entity count has three digits); a nested report
// takes none.
class TRycoTPNew : public TFormulDataListKogoData, public IListaZElementu {
public:
    using TFormulDataListKogoData::AddItem;
    using TFormulDataListKogoData::TFormulDataListKogoData;
    // The main report is itself the first entity, so 998 nested reports make 999 entities, the
    // largest count that fits three digits. Raising the limit would overflow that box.
    static constexpr int kLimit = 998;
    // nullptr, with the list's error and reason, when the list is full or belongs to a nested report.
    TPITTPNew* AddPITTPNew();
    // An override named AddItem hides the other overloads of the base, so the using-declaration at
    // the top of the class must stay for calls that pass an item.
    TFormNode* AddItem() override;
    // Implements IListaZElementu, through which a caller that holds a saved XML element adds a
    // report without knowing the concrete list type.
    TFormNode* DodajZElementu(pugi::xml_node_struct* pElement) override;

private:
    TPITTPNew* Dodaj(pugi::xml_node_struct* pElement);
};

// Main or nested.
class TCzymJestemWStosDoPITTP : public TPFEnum {
public:
    using TPFEnum::TPFEnum;
    // Answers true whichever option is set, so the choice of main or nested does not by itself
    // count as something the user entered.
    bool BrakDanychUzytkownika() override { return true; }
    TEnumItem* Glowny = nullptr;
    TEnumItem* Zalacznik = nullptr;
    // Main or nested is the form's place, which no file holds: clearing the form keeps it.
    void SetDeepEmpty(bool) override {}

protected:
    void InitializeChilds() override;
};

// A yes/no question held as a choice of two items. It serves both the report's own questions and
// the WylacznieZPowiazanymi box of the transaction rows.
class TPITTPNew_TakNie : public TPFEnum {
public:
    using TPFEnum::TPFEnum;
    TEnumItem* Tak = nullptr;
    TEnumItem* Nie = nullptr;

protected:
    void InitializeChilds() override;
};

// Value bands in millions of złoty.
class TPITTPNew_10_50 : public TPFEnum {
public:
    using TPFEnum::TPFEnum;
    TEnumItem* OdPolDo10 = nullptr;
    // The bands meet without overlapping: exactly 10 million belongs to the band below, exactly 50
    // million to this one, and anything more to the next.
    TEnumItem* Powyz10Do50 = nullptr;
    TEnumItem* Powyz50 = nullptr;

protected:
    void InitializeChilds() override;
};

// A share in revenue: kept with its decimals, shown without them.
class TPITTPNew_ProcUdzial : public TPFDouble {
public:
    using TPFDouble::TPFDouble;
    // The pattern has no decimal places, so a share of 12.4 is shown as 12 while the box still
    // holds 12.4. Compare and add the held value, not the shown text.
    QString OutputFormat() override { return QStringLiteral("0"); }
    long double GetValue() override;
    void DoCheckErrors() override;
};

// A row of one transaction class; the kinds without some boxes leave them null.
class TPITTPNew_Sekcja : public TFormNode {
public:
    using TFormNode::TFormNode;
    // Code that reads a row through this base class must test a box for null before using it,
    // because which boxes exist depends on the row kind.
    TPITTPNew_10_50* Wartosc = nullptr;
    TPITTPNew_TakNie* WylacznieZPowiazanymi = nullptr;
    TPITTPNew_ProcUdzial* ProcUdzial = nullptr;
    TPFTekst* KodyPanstw = nullptr;

protected:
    // Written once for every row kind: the derived classes do not override it and differ here only
    // through InneZdarzenia(), which selects the wording of the findings.
    void DoCheckErrors() override;
    // Findings of the first or the second group of messages (with or without "/ innych zdarzeń").
    virtual bool InneZdarzenia() const = 0;
};
// Kind of the twelve rows from PITTPNew_SprzedTowar to PITTPNew_WyplWynUslug. Like its siblings it
// must define InneZdarzenia(), which is pure in the base, or it could not be created.
class TPITTPNew_TransLubInneZdarz : public TPITTPNew_Sekcja {
public:
    using TPITTPNew_Sekcja::TPITTPNew_Sekcja;

protected:
    void InitializeChilds() override;
    bool InneZdarzenia() const override;
};
// Kind of the four rows from PITTPNew_PrzychZTytNalezn to PITTPNew_KosztyOtrzymGwaran.
class TPITTPNew_TransakcjeFinansowe : public TPITTPNew_Sekcja {
public:
    using TPITTPNew_Sekcja::TPITTPNew_Sekcja;

protected:
    void InitializeChilds() override;
    bool InneZdarzenia() const override;
};
// Kind of the twelve rows from PITTPNew_SprzedRzeczAktywTrwalych to
// PITTPNew_NabycDlugotermAktywFinans.
class TPITTPNew_TransakcjeDotAktywow : public TPITTPNew_Sekcja {
public:
    using TPITTPNew_Sekcja::TPITTPNew_Sekcja;

protected:
    void InitializeChilds() override;
    bool InneZdarzenia() const override;
};
// Kind of the five rows whose names end in CCA.
class TPITTPNew_UmowOPodzKosztWytwWartNiemat : public TPITTPNew_Sekcja {
public:
    using TPITTPNew_Sekcja::TPITTPNew_Sekcja;

protected:
    void InitializeChilds() override;
    bool InneZdarzenia() const override;
};
class TPITTPNew_PozostTransak : public TPITTPNew_Sekcja {
public:
    using TPITTPNew_Sekcja::TPITTPNew_Sekcja;

protected:
    void InitializeChilds() override;
    bool InneZdarzenia() const override;
};
// One class serves the main and the nested report, so code working on a report has to ask
// Zagniezdzony() wherever the two differ.
class TPITTPNew : public TFormularzKogoData {
public:
    using TFormularzKogoData::TFormularzKogoData;
    void RecreateZalaczniki() override;
    // A nested report (its option "Załącznik w stosunku do PIT-TP").
    bool Zagniezdzony() const;

    // A nested report has this member too, since it is of the same class, but its list takes no
    // items.
    TRycoTPNew* RycoTPNew = nullptr;
    // Since no file holds this choice, it has to be set again whenever a report is rebuilt from
    // saved data; otherwise Zagniezdzony() could not tell a nested report.
    TCzymJestemWStosDoPITTP* CzymJestemWStosDoPITTP = nullptr;
    Ex2022::UPITClasses::TDaneIdentyfikacyjneOsobyFizycznej* DaneIdentyfikacyjne = nullptr;
    TPFTekst* NrDokumentu = nullptr;
    Ex2022::UPITClasses::TRok_NowaAnaliza* Rok = nullptr;
    TPFNumeryczne* PITTPNew_LacznaLiczbaPodmiot = nullptr;
    TPFTekst* PITTPNew_UrzadSkarbowy = nullptr;
    Ex2022::UPITClasses::TCustomCelZlozeniaFormularza* PITTPNew_CelZlozeniaSprawozdania = nullptr;
    TPFTekst* PITTPNew_DaneIdentyfPodmNr = nullptr;
    TPFTekst* PITTPNew_NazwaPelna = nullptr;
    TPFTekst* PITTPNew_IdNIP = nullptr;
    TPITTPNew_TakNie* PITTPNew_UdzialWKapitInnePodmNieMniejNiz25Proc = nullptr;
    TPITTPNew_TakNie* PITTPNew_UdzialWKapitInnePodmNieMniejNiz50Proc = nullptr;
    TPITTPNew_TakNie* PITTPNew_UdzialWZarzadzaniuLubKontrolPodmiot = nullptr;
    TPITTPNew_TakNie* PITTPNew_WystepPowiazOCharakterRodzin = nullptr;
    TPITTPNew_TakNie* PITTPNew_PosiadaZagranicznyZaklad = nullptr;
    TPITTPNew_TakNie* PITTPNew_JestZakladZagranicznPodmiot = nullptr;
    TPFNumeryczne* PITTPNew_LiczPodmPowSiedzibNaTerytRP = nullptr;
    TPFNumeryczne* PITTPNew_LiczPodmPowSiedzibWInnyPansInnyTeryt = nullptr;
    TPFTekst* PITTPNew_KodPodstawDzialalnWgPKD1 = nullptr;
    TPFTekst* PITTPNew_KodPodstawDzialalnWgPKD2 = nullptr;
    // These five are declared as plain TPFEnum, not TPITTPNew_TakNie, so no Tak or Nie member can
    // be reached through the pointers.
    TPFEnum* PITTPNew_Produkcja = nullptr;
    TPFEnum* PITTPNew_Dystrybucja = nullptr;
    TPFEnum* PITTPNew_BadaniaIRozwoj = nullptr;
    TPFEnum* PITTPNew_Finanse = nullptr;
    TPFEnum* PITTPNew_Uslugi = nullptr;
    TPITTPNew_TakNie* PITTPNew_ZmienilStruktureLubFormePrawna = nullptr;
    TPITTPNew_TakNie* PITTPNew_ZmianWFunkcjachRyzykachAktywach = nullptr;
    TPITTPNew_TakNie* PITTPNew_RekompPieniezZaPrzenNaRzeczPodmPowiaz = nullptr;
    TPITTPNew_TakNie* PITTPNew_RekompNiePieniezZaPrzenNaRzeczPodmPowiaz = nullptr;
    TPITTPNew_TakNie* PITTPNew_RekompPieniezZaPrzejeteOdPodmPowiaz = nullptr;
    TPITTPNew_TakNie* PITTPNew_RekompNiePieniezZaPrzejeteOdPodmPowiaz = nullptr;
    TPITTPNew_TransLubInneZdarz* PITTPNew_SprzedTowar = nullptr;
    TPITTPNew_TransLubInneZdarz* PITTPNew_NabycTowar = nullptr;
    TPITTPNew_TransLubInneZdarz* PITTPNew_OtrzWynKom = nullptr;
    TPITTPNew_TransLubInneZdarz* PITTPNew_OtrzWynProd = nullptr;
    TPITTPNew_TransLubInneZdarz* PITTPNew_OtrzWynKontr = nullptr;
    TPITTPNew_TransLubInneZdarz* PITTPNew_WyplWynKom = nullptr;
    TPITTPNew_TransLubInneZdarz* PITTPNew_WyplWynProd = nullptr;
    TPITTPNew_TransLubInneZdarz* PITTPNew_WyplWynKontr = nullptr;
    TPITTPNew_TransLubInneZdarz* PITTPNew_OtrzWynNajem = nullptr;
    TPITTPNew_TransLubInneZdarz* PITTPNew_WyplWynNajem = nullptr;
    TPITTPNew_TransLubInneZdarz* PITTPNew_OtrzWynUslug = nullptr;
    TPITTPNew_TransLubInneZdarz* PITTPNew_WyplWynUslug = nullptr;
    TPITTPNew_TransakcjeFinansowe* PITTPNew_PrzychZTytNalezn = nullptr;
    TPITTPNew_TransakcjeFinansowe* PITTPNew_KosztyZTytZobow = nullptr;
    TPITTPNew_TransakcjeFinansowe* PITTPNew_PrzychZTytUdzielGwaran = nullptr;
    TPITTPNew_TransakcjeFinansowe* PITTPNew_KosztyOtrzymGwaran = nullptr;
    TPITTPNew_TransakcjeDotAktywow* PITTPNew_SprzedRzeczAktywTrwalych = nullptr;
    TPITTPNew_TransakcjeDotAktywow* PITTPNew_NabycRzeczAktywTrwalych = nullptr;
    TPITTPNew_TransakcjeDotAktywow* PITTPNew_SprzedAktywNiematerialn = nullptr;
    TPITTPNew_TransakcjeDotAktywow* PITTPNew_NabycAktywNiematerialn = nullptr;
    TPITTPNew_TransakcjeDotAktywow* PITTPNew_OtrzymNaleznLicenc = nullptr;
    TPITTPNew_TransakcjeDotAktywow* PITTPNew_WyplacNaleznLicenc = nullptr;
    TPITTPNew_TransakcjeDotAktywow* PITTPNew_ZbycieUdzialowAkcji = nullptr;
    TPITTPNew_TransakcjeDotAktywow* PITTPNew_NabycZorganizCzesciPrzedsieb = nullptr;
    TPITTPNew_TransakcjeDotAktywow* PITTPNew_SprzedZorganizCzesciPrzedsieb = nullptr;
    TPITTPNew_TransakcjeDotAktywow* PITTPNew_ObjecUdzialowAkcjiWPodm = nullptr;
    TPITTPNew_TransakcjeDotAktywow* PITTPNew_SprzedDlugotermAktywFinans = nullptr;
    TPITTPNew_TransakcjeDotAktywow* PITTPNew_NabycDlugotermAktywFinans = nullptr;
    TPITTPNew_UmowOPodzKosztWytwWartNiemat* PITTPNew_WartoscCCA = nullptr;
    TPITTPNew_UmowOPodzKosztWytwWartNiemat* PITTPNew_WysWkladPodmDoCCA = nullptr;
    TPITTPNew_UmowOPodzKosztWytwWartNiemat* PITTPNew_PrzychPodmZTytUczestWCCA = nullptr;
    TPITTPNew_UmowOPodzKosztWytwWartNiemat* PITTPNew_WysWyplPrzezPodmDoplatCCA = nullptr;
    TPITTPNew_UmowOPodzKosztWytwWartNiemat* PITTPNew_WysOtrzymPrzezPodmDoplatCCA = nullptr;
    TPITTPNew_PozostTransak* PITTPNew_OtrzymWynagrZTytInnychNizPowyzsze = nullptr;
    TPITTPNew_PozostTransak* PITTPNew_WyplacWynagrZTytInnychNizPowyzsze = nullptr;
    TPITTPNew_TakNie* PITTPNew_PodmWykUslugNaRzeczPodmPow = nullptr;
    TPITTPNew_TakNie* PITTPNew_PodmPowWykUslugNaRzeczPodm = nullptr;
    TPITTPNew_TakNie* PITTPNew_PodmDokPrzekTowNaRzeczPodmPow = nullptr;
    TPITTPNew_TakNie* PITTPNew_PodmPowDokPrzekTowNaRzeczPodm = nullptr;
    TPITTPNew_TakNie* PITTPNew_PodmOtrzymNieodpl = nullptr;
    TPITTPNew_TakNie* PITTPNew_PodmDokNieodplatPrzekaz = nullptr;
    TORDZUy* ORDZUy = nullptr;

protected:
    // The pointers above are null until the children have been built, so nothing may read them
    // before that.
    void InitializeChilds() override;
};
