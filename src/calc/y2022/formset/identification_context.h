#pragma once
// What the identification and address boxes ask of their surroundings: the person context texts, the
// form set, the person records, the own-person test of a block and the small views of forms of other
// libraries (each form implements the interface of its kind; the boxes find it with dynamic_cast).

#include "calc/framework/calc_messages.h"
#include "calc/framework/calc_types.h"
#include "calc/framework/class_ids.h"

#include <QList>
#include <QString>

class TFormNode;
class TFormularz;
class TPFData;
class TPoleFormularza;
class TZestawFormularzy;
class QDate;

class ICalcPodatnik;

namespace Ex2022::UPITClasses {
class TDaneIdentyfikacyjnePodatnika;
}

namespace Ex2022 {

inline const QString kKontekstPodatnika = QStringLiteral("{D6E6207C-286C-44E8-9CA1-F43EF77A0F5D}");
inline const QString kKontekstMalzonka = QStringLiteral("{7DFE8B52-8F1D-426B-B12E-18ADF556493F}");

// The scale-rate return as the identification boxes see it.
class IPITSkalaIdentyfikacja {
public:
    virtual ~IPITSkalaIdentyfikacja() = default;
    virtual bool WypelnianiePolMalzonkaDozwolone() = 0;
    virtual bool OpodatkowWspolnieZMalzonkiemZyjacym() = 0;
    virtual bool OpodatkowWspolnieZMalzonkiemZmarlym() = 0;
    // The residence-address group (TAdresZKrajem) of the identification block at a position.
    virtual TFormNode* AdresZamieszkaniaBloku(TKogoDane pPozycja) = 0;
    // The identification block (TCustomDaneIdentyfikacyjneOsobyFizycznej) at a position.
    virtual TFormNode* DaneIdentyfikacyjneBloku(TKogoDane pPozycja) = 0;
};

// A return with PIT/O and PIT/D annex lists (PIT-36/PIT-37, PIT-28, PIT-36L).
class IZalacznikiPITOPITD {
public:
    virtual ~IZalacznikiPITOPITD() = default;
    virtual QList<TFormNode*> ZalacznikiPITO() = 0;
    virtual QList<TFormNode*> ZalacznikiPITD() = 0;
};

// A PIT/O or PIT/D annex as the identification boxes see it.
class IZalacznikIdentyfikacja {
public:
    virtual ~IZalacznikIdentyfikacja() = default;
    virtual int NrZalacznika() = 0;
    // PIT/O: PITO_NieWypelniamDanychMalzonkaNaPITO; PIT/D: PITD_OrzeczenieSeparacji.
    virtual bool BezDanychMalzonka() = 0;
    // TPITO.CzyWykonacObliczenia; PIT/D answers true.
    virtual bool CzyWykonacObliczenia(TFormNode* pBox) = 0;
    // The identification block at a position (1 the annex's person, 2 the other).
    virtual TFormNode* DaneIdentyfikacyjneBloku(TKogoDane pPozycja) = 0;
};

// Forms that keep a list of ORD-ZU annexes.
class IORDZUy {
public:
    virtual ~IORDZUy() = default;
    virtual int LiczbaORDZU() = 0;
};

// PIT/RB and PIT-CSR: their two title strike-outs.
class ISkresleniaTytulu {
public:
    virtual ~ISkresleniaTytulu() = default;
    virtual bool Skreslenie() = 0;  // SkresleniePITRB / SkresleniePITCSR
    virtual bool SkreslenieS() = 0; // SkresleniePITRBS / SkresleniePITCSRS
};

// ZAP-3 and PIT-CFC: the residence address of their identification block.
class IAdresZamieszkaniaFormy {
public:
    virtual ~IAdresZamieszkaniaFormy() = default;
    virtual TFormNode* AdresZamieszkaniaIdentyfikacji() = 0;
};

// The NIP-7 form as the identification checks and the footer see it.
class INIP7Identyfikacja {
public:
    virtual ~INIP7Identyfikacja() = default;
    virtual bool ZgloszenieIdentyfikacyjne() = 0;
    virtual bool PESELPusty() = 0;
    virtual bool ZmianaDataUrodzenia() = 0;
    virtual bool PodatnNieobjetyRejPESEL() = 0;
    virtual QString IdNIP() = 0;
};

// A finding's record: its weight, whether it shows only when every error is checked, its text (and the
// assistant's text when it differs). The one builder of a record; the short form has no weight of its own
// and shows in every mode.
inline TUserMsg Komunikat(TUserMsgWeight pWaga, bool pSprawdzWszystko, const QString& pDef,
                          const QString& pAsy = QString()) {
    TUserMsg m;
    m.MsgWeight = pWaga;
    m.CheckAllErrors = pSprawdzWszystko;
    m.Def = pDef;
    m.Asy = pAsy;
    return m;
}
inline TUserMsg Komunikat(const QString& pDef, const QString& pAsy = QString()) {
    return Komunikat(TUserMsgWeight::Undefined, false, pDef, pAsy);
}

// The finding beside a signature typed into a box: a paper form is signed by hand.
inline const QString kPodpisPapierowyPodatnika =
    QStringLiteral("Na formularzu papierowym podatnik powinien złożyć własnoręczny podpis.");
inline const QString kPodpisPapierowyMalzonka =
    QStringLiteral("Na formularzu papierowym małżonek powinien złożyć własnoręczny podpis.");
inline const QString kPodpisPapierowySkladajacego =
    QStringLiteral("Na formularzu papierowym składający powinien złożyć własnoręczny podpis.");
inline const QString kPodpisPapierowyReprezentujacego = QStringLiteral(
    "Na formularzu papierowym osoba reprezentująca składającego powinna złożyć własnoręczny podpis.");
inline const QString kPodpisPapierowySkladajacegoLubReprezentujacego =
    QStringLiteral("Na formularzu papierowym składający / osoba reprezentująca składającego powinna złożyć "
                   "własnoręczny podpis.");

// The form set of a node (nullptr outside one).
TZestawFormularzy* ZestawWezla(const TFormNode* pNode);
// The person of a node through its person-bound ancestors.
TKogoDane OsobaWezla(const TFormNode* pNode);
// The synchronisation context text of a person.
QString KontekstOsoby(TKogoDane pKogo);
// A PIT-36/PIT-37 return (recognised through its interface).
bool JestPITSkala(const TFormNode* pNode);
// The node has the class by name; "TPITSkala" through the return's interface.
bool MaKlase(const TFormNode* pNode, const QString& pKlasa);
// The first PIT-36/PIT-37 of a person.
TFormNode* PierwszyPITSkala(TZestawFormularzy* pSet, TKogoDane pKogo);
// The context form of a node has the class (its own name or one it answers for).
bool FormaKlasy(const TFormNode* pNode, const QString& pKlasa);
// Some ancestor of the node has the class.
bool WewnatrzKlasy(const TFormNode* pNode, const QString& pKlasa);
bool WewnatrzWezla(const TFormNode* pNode, const TFormNode* pAncestor);
// The enclosing person block holds the data of the form's own person.
bool BlokWlasnejOsoby(const TFormNode* pNode);
bool RozliczenieRazem(const TFormNode* pNode);
bool TrybWszystkichBledow(const TFormNode* pNode);
bool KomunikatyIdentyfikacyjne(const TFormNode* pNode);
// The S variant of the node's context form.
bool FormaS(const TFormNode* pNode);
// A struck PIT/RB as context form.
bool PITRBSkreslony(const TFormNode* pNode);
bool KrajPolska(const QString& pKraj);
// The person record and the aggregate of a person (nullptr when the set has none).
UPITClasses::TDaneIdentyfikacyjnePodatnika* RekordOsoby(const TFormNode* pNode, TKogoDane pKogo);
TFormNode* PodatnikOsoby(const TFormNode* pNode, TKogoDane pKogo);
ICalcPodatnik* AgregatOsoby(const TFormNode* pNode, TKogoDane pKogo);
// Whether a date of birth takes the date its rule gives: while empty or the rule's own, unless just typed;
// and when it holds exactly a date the rule computes (pObliczona: from the PESEL, not the person's typed date
// it passes on), typed over it or after a text the box refused: the write changes nothing and leaves the date
// the rule's, to follow the PESEL as on the other forms.
bool DataUrodzeniaZReguly(TPFData* pData, const QDate& pZReguly, bool pObliczona);
// The first descendant of a class, depth first in child order (the class by name or by number).
TFormNode* PierwszyPotomekKlasy(TFormNode* pNode, const QString& pKlasa);
TFormNode* PierwszyPotomekKlasy(TFormNode* pNode, TClassId pKlasa);

} // namespace Ex2022
