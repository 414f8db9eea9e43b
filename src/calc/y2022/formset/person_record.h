#pragma once
// The identification and address record of one person, held once per person aggregate of the form set:
// filled while loading, the person-level end of the address synchronisation, and the place of the
// missing-data checks that a person gets once however many forms need the item.

#include "calc/y2022/formset/spouse_flags.h"

namespace Ex2022::UPITClasses {

class TNumerIdentyfikacyjnyPodatnika : public TPFTekst {
public:
    using TPFTekst::TPFTekst;
    QString SynchroTypes() override { return kTypNrIdent; }
    QString GetContextData() override;
    void DoCheckErrors() override;
};

class TDataUrodzeniaPodatnika : public TPFData {
public:
    using TPFData::TPFData;
    QString SynchroTypes() override { return kTypDataUrodzenia; }
    QString GetContextData() override;
    void DoCalculate() override;
    void DoCheckErrors() override;
};

class TNazwiskoPodatnika : public TPFTekst {
public:
    using TPFTekst::TPFTekst;
    QString SynchroTypes() override { return kTypNazwisko; }
    QString GetContextData() override;
    void DoCheckErrors() override;
};

class TPierwszeImiePodatnika : public TPFTekst {
public:
    using TPFTekst::TPFTekst;
    QString SynchroTypes() override { return kTypPierwszeImie; }
    QString GetContextData() override;
    void DoCheckErrors() override;
};

// An address part of the record: always in the synchronised set, a member of the address list.
class TCzescAdresuPodatnika : public TPFTekst {
public:
    TCzescAdresuPodatnika(TFormNode* AParent, const QString& ATyp, const QString& ABrak, bool ATylkoPolska);
    void AfterConstruction() override;
    void BeforeDestruction() override;
    QString SynchroTypes() override { return FTyp; }
    QString GetContextData() override;
    bool Synchronizowane() override { return true; }
    void DoCalculate() override;
    void DoCheckErrors() override;

private:
    QString FTyp;
    QString FBrak; // the missing-part message; empty for the optional parts
    bool FTylkoPolska;
};

#define RYCO_CZESC_ADRESU_PODATNIKA(Klasa, Typ, Brak, Polska)                                                \
    class Klasa : public TCzescAdresuPodatnika {                                                             \
    public:                                                                                                  \
        explicit Klasa(TFormNode* AParent) : TCzescAdresuPodatnika(AParent, Typ, Brak, Polska) {}            \
    };
RYCO_CZESC_ADRESU_PODATNIKA(TKrajPodatnika, kTypKraj, QStringLiteral("Nie podano kraju."), false)
RYCO_CZESC_ADRESU_PODATNIKA(TWojewodztwoPodatnika, kTypWojewodztwo, QStringLiteral("Nie podano województwa."),
                            true)
RYCO_CZESC_ADRESU_PODATNIKA(TPowiatPodatnika, kTypPowiat, QStringLiteral("Nie podano powiatu."), true)
RYCO_CZESC_ADRESU_PODATNIKA(TGminaPodatnika, kTypGmina, QStringLiteral("Nie podano gminy."), true)
RYCO_CZESC_ADRESU_PODATNIKA(TUlicaPodatnika, kTypUlica, QString(), false)
RYCO_CZESC_ADRESU_PODATNIKA(TNrDomuPodatnika, kTypNrDomu, QStringLiteral("Nie podano numeru domu."), false)
RYCO_CZESC_ADRESU_PODATNIKA(TNrLokaluPodatnika, kTypNrLokalu, QString(), false)
RYCO_CZESC_ADRESU_PODATNIKA(TMiejscowoscPodatnika, kTypMiejscowosc,
                            QStringLiteral("Nie podano miejscowości."), false)
RYCO_CZESC_ADRESU_PODATNIKA(TKodPocztowyPodatnika, kTypKodPocztowy,
                            QStringLiteral("Nie podano kodu pocztowego."), false)
RYCO_CZESC_ADRESU_PODATNIKA(TPocztaPodatnika, kTypPoczta, QString(), false)
#undef RYCO_CZESC_ADRESU_PODATNIKA

// The yes/no box of the record that is meaningful only with a PIT-36.
class TKwotyTylkoNa36 : public TPFLogiczne {
public:
    using TPFLogiczne::TPFLogiczne;
    void DoCalculate() override;
    TError* ValueNotEqualMessage() override { return nullptr; }
};

class TDaneIdentyfikacyjnePodatnika : public TFormNode {
public:
    using TFormNode::TFormNode;
    void DoCheckErrors() override;
    // The record box of a synchronisation type; nullptr for a type it has no box of.
    TPoleFormularza* PoleTypu(const QString& pTyp);
    // The ten address parts in the order Kraj ... Poczta.
    QList<TPFTekst*> CzesciAdresu() const;

    TNumerIdentyfikacyjnyPodatnika* NrIdent = nullptr;
    TDataUrodzeniaPodatnika* DataUrodzenia = nullptr;
    TNazwiskoPodatnika* Nazwisko = nullptr;
    TPierwszeImiePodatnika* PierwszeImie = nullptr;
    TKrajPodatnika* Kraj = nullptr;
    TWojewodztwoPodatnika* Wojewodztwo = nullptr;
    TPowiatPodatnika* Powiat = nullptr;
    TGminaPodatnika* Gmina = nullptr;
    TUlicaPodatnika* Ulica = nullptr;
    TNrDomuPodatnika* NrDomu = nullptr;
    TNrLokaluPodatnika* NrLokalu = nullptr;
    TMiejscowoscPodatnika* Miejscowosc = nullptr;
    TKodPocztowyPodatnika* KodPocztowy = nullptr;
    TPocztaPodatnika* Poczta = nullptr;
    TPodatnBezMalzonk* PodatnikBezMalzonek = nullptr;
    TMalzonekZmarl* MalzonekZmarl = nullptr;
    TBrakWspolnMajatkow* BrakWspolnMajatkow = nullptr;
    TAdrZamieszMalzonkTakiSamJakPodatn* AdresZamieszMalzonkTakiSamJakPodatn = nullptr;
    TKwotyTylkoNa36* KwotyTylkoNa36 = nullptr;

protected:
    void InitializeChilds() override;
};

// The tax office of a person, created by the person aggregate next to the record.
class TUrzadSkarbowyPodatnika : public TPFTekst {
public:
    using TPFTekst::TPFTekst;
    QString SynchroTypes() override { return kTypUrzadSkarbowy; }
    QString GetContextData() override;
    void DoCheckErrors() override;
};

// The spouse's data are filled in on the first PIT/O or PIT/D of a PIT-36/PIT-37 or PIT-28.
bool DaneMalzonkaNaZalaczniku(TFormNode* pNode);

} // namespace Ex2022::UPITClasses
