/*
 * Declares the form tree of the NIP-7: the form, its identification and address blocks, and a
 * sheet class with a matching list class for each of the three kinds of continuation. The sheet
 * base holds the shared loading, checking and set-up, and gets the row count, version, row
 * creation and status finding from its subclass through virtual methods. The list base works the
 * same way: it takes new sheets from a factory method, and the typed add methods give callers the
 * concrete class. Sheets depend on the form that holds their list, for their numbering, footer
 * line and business status.
 */
#pragma once
// NIP-7: the identification (or update) application of a natural person, with its three kinds of
// continuation sheets (further foreign numbers B.2, further business addresses C.3.2, further accounts
// D.2.2), each kept in a list of the form.

#include "calc/framework/number_boxes.h"
#include "calc/framework/text_boxes.h"
#include "calc/y2022/formset/footer_line.h"
#include "calc/y2022/formset/identification_context.h"
#include "calc/y2022/formset/identification_data.h"
#include "calc/y2022/formset/kogo_data_bases.h"
#include "calc/y2022/formset/owner_account.h"

// The classes below hold just pointers to these types, so forward declarations are enough here.
// Code that uses their members needs the full definitions.
class TPFEnum;
class TEnumItem;
class TPFData;
// Declared early because a sheet returns a pointer to the form, while the form is defined after
// the sheets and lists it refers to.
class TNIP7;

namespace Ex2022::UPITClasses {
class TPoleLogiczneTakNie;
class TNaczelnikAdresowaniaZgloszenia;
} // namespace Ex2022::UPITClasses

// A sheet: a form of its own kept in a list of the NIP-7; its rows continue the numbering of the NIP-7.
class TNIP7Arkusz : public TFormularzKogoData {
public:
    using TFormularzKogoData::TFormularzKogoData;
    // The NIP-7 whose list holds the sheet.
    TNIP7* NIP7();
    // Position of the sheet in its list, from 0.
    int Pozycja();
    // None of the three sheet kinds overrides this, so a change here affects them all. A check
    // that differs by kind goes through a virtual method, as KomunikatBezStatusu does.
    void DoCheckErrors() override;
    // A sheet is loaded from its element inside the NIP-7's element.
    void LoadFromNode(const pugi::xml_node& pNode, int pOfset = 0) override;
    // The footer line of the NIP-7 (not a child of the sheet).
    Ex2022::UPITClasses::TIdDaneDoStopk* IdDaneDoStopk = nullptr;
    // The row groups, in order; row i holds its number box and its data node.
    QList<TFormNode*> Wiersze;

protected:
    // The set-up depends on the pure virtual methods below, so it must not run from a constructor
    // of this base: the subclass part would not exist yet and the calls could not reach its
    // overrides.
    void InitializeChilds() override;
    // The count is fixed for a kind of sheet, not the number of filled rows. Numbering relies on
    // it: an address sheet at position 2 comes after 2 * 5 = 10 rows of earlier address sheets.
    virtual int LiczbaWierszy() const = 0;
    // The foreign number and business address sheets keep this default; the account sheet replaces
    // it with 5. Versions are therefore set per kind, and changing the default touches two kinds
    // at once.
    virtual QString WersjaArkusza() const { return QStringLiteral("6"); }
    // The data node has a different type in each kind, so the subclass creates the row and the
    // base knows it just as a TFormNode.
    virtual void UtworzWiersz(int pIndeks) = 0;
    // The finding when the NIP-7 has no business status (empty: no check).
    virtual QString KomunikatBezStatusu() const { return QString(); }
};

// KomunikatBezStatusu is not overridden here, so the empty default stands and these sheets are
// accepted without a business status.
class TNIP7IdZagr : public TNIP7Arkusz {
public:
    using TNIP7Arkusz::TNIP7Arkusz;
    static constexpr int kWierszy = 26;
    // Gives the data nodes under their real type, where Wiersze gives the row groups as plain
    // TFormNode pointers. The NIP-7 itself has one field of this type.
    QList<Ex2022::UPITClasses::TNrIdWInnychKrajach*> NrIdWInnychKrajach;

protected:
    int LiczbaWierszy() const override { return kWierszy; }
    void UtworzWiersz(int pIndeks) override;
};

// Continues the three address fields of the NIP-7 itself: the first row of the first sheet is
// preceded by 3 addresses, that of the second by 3 + 5 = 8.
class TNIP7AdrDzial : public TNIP7Arkusz {
public:
    using TNIP7Arkusz::TNIP7Arkusz;
    static constexpr int kWierszy = 5;
    QList<Ex2022::UPITClasses::TNIP7_AdresPozostWykonywDzialaln*> AdresPozostProwadzDzialaln;

protected:
    int LiczbaWierszy() const override { return kWierszy; }
    void UtworzWiersz(int pIndeks) override;
    // A text returned here switches on the status check of the base for this kind; an empty one
    // would switch it off.
    QString KomunikatBezStatusu() const override;
};

// Differs from the other two kinds in its version, and shares the need for a business status with
// the address sheets.
class TNIP7RachDzial : public TNIP7Arkusz {
public:
    using TNIP7Arkusz::TNIP7Arkusz;
    static constexpr int kWierszy = 14;
    QList<Ex2022::UPITClasses::TRachBankPozostProwadzDzialaln*> RachBankPozostProwadzDzialaln;

protected:
    int LiczbaWierszy() const override { return kWierszy; }
    QString WersjaArkusza() const override { return QStringLiteral("5"); }
    void UtworzWiersz(int pIndeks) override;
    QString KomunikatBezStatusu() const override;
};

// The lists of sheets: at most kMaksArkuszy each, on adding and on loading.
class TNIP7ListaArkuszy : public TFormulDataListKogoData {
public:
    using TFormulDataListKogoData::AddItem;
    using TFormulDataListKogoData::TFormulDataListKogoData;
    // Together with the rows per sheet this bounds the form: 99 * 5 = 495 further addresses, 99 *
    // 14 = 1386 accounts and 99 * 26 = 2574 foreign numbers.
    static constexpr int kMaksArkuszy = 99;
    // Removing a sheet renumbers the rows of the others.
    bool RemoveItem(int index) override;

protected:
    TFormularzKogoData* DodajArkusz(const QString& pCzesc);
    // Lets the shared code create a sheet without knowing its kind. An override has to create the
    // class that the typed add method of the same list returns.
    virtual TFormularzKogoData* UtworzArkusz() = 0;
};

class TNIP7IdZagrList : public TNIP7ListaArkuszy {
public:
    using TNIP7ListaArkuszy::AddItem;
    using TNIP7ListaArkuszy::TNIP7ListaArkuszy;
    TNIP7IdZagr* AddNIP7IdZagr();
    // Callers that know just the base list reach the typed method too, so both routes add a sheet
    // alike. Declaring this override would hide the inherited AddItem overloads, which the using
    // declaration above keeps visible.
    TFormNode* AddItem() override { return AddNIP7IdZagr(); }

protected:
    TFormularzKogoData* UtworzArkusz() override;
};

class TNIP7AdrDzialList : public TNIP7ListaArkuszy {
public:
    using TNIP7ListaArkuszy::AddItem;
    using TNIP7ListaArkuszy::TNIP7ListaArkuszy;
    TNIP7AdrDzial* AddNIP7AdrDzial();
    TFormNode* AddItem() override { return AddNIP7AdrDzial(); }

protected:
    TFormularzKogoData* UtworzArkusz() override;
};

class TNIP7RachDzialList : public TNIP7ListaArkuszy {
public:
    using TNIP7ListaArkuszy::AddItem;
    using TNIP7ListaArkuszy::TNIP7ListaArkuszy;
    TNIP7RachDzial* AddNIP7RachDzial();
    TFormNode* AddItem() override { return AddNIP7RachDzial(); }

protected:
    TFormularzKogoData* UtworzArkusz() override;
};

// The identification block of the NIP-7 with its own checks of the date of birth.
class TNIP7_DaneIdentyfikacyjneOsobyFizycznejIAdresZamieszkania
    : public Ex2022::UPITClasses::TDaneIdentyfikacyjneOsobyFizycznejIAdresZamieszkania {
public:
    using Ex2022::UPITClasses::TDaneIdentyfikacyjneOsobyFizycznejIAdresZamieszkania::
        TDaneIdentyfikacyjneOsobyFizycznejIAdresZamieszkania;
    void DoCheckErrors() override;
};

// The main business address: its parts may be copied from the residence address.
class TNIP7_AdresStalegoWykonywDzialaln : public Ex2022::UPITClasses::TAdresZKrajemNoSynchro {
public:
    using Ex2022::UPITClasses::TAdresZKrajemNoSynchro::TAdresZKrajemNoSynchro;

protected:
    // Just the main business address has this specialised set-up; the delivery, post box and
    // record-keeping addresses of the form use the base address class directly.
    void InitializeChilds() override;
    void InitPartClasses() override;
};

// The further identification data (names, place of birth, sex, document, citizenship).
class TPozostDaneIdentOsFiz : public TFormNode {
public:
    using TFormNode::TFormNode;
    TPFTekst* DrugieImie = nullptr;
    TPFTekst* ImieOjca = nullptr;
    TPFTekst* ImieMatki = nullptr;
    TPFTekst* MiejsceUrodzenia = nullptr;
    TPFEnum* Plec = nullptr;
    TPFTekst* NazwiskoRodowe = nullptr;
    TPFTekst* DokStwierdzTozsamosc = nullptr;
    TPFTekst* RodzDokStwierdzTozsamosc = nullptr;
    TPFTekst* SeriaINrDokStwierdzTozsamosc = nullptr;
    TPFTekst* Obywatelstwo = nullptr;

protected:
    void InitializeChilds() override;
};

// The second base lets code ask about the application without knowing this class. Its part of the
// object lies at another address than the form part, so convert pointers with static_cast or
// dynamic_cast, not reinterpret_cast.
class TNIP7 : public TFormularzKogoData, public Ex2022::INIP7Identyfikacja {
public:
    using TFormularzKogoData::TFormularzKogoData;

    // INIP7Identyfikacja
    bool ZgloszenieIdentyfikacyjne() override;
    bool PESELPusty() override;
    // Returns the answer as a bool, unlike the field NIP7_ZmianaDataUrodzenia, which is a pointer
    // to the box: testing that pointer shows that the box exists, not that it is ticked.
    bool ZmianaDataUrodzenia() override;
    bool PodatnNieobjetyRejPESEL() override;
    QString IdNIP() override;

    bool ZgloszenieAktualizacyjne();
    // Boxes 1, 2 or 6 of the registration status are ticked.
    bool StatusDzialalnosci();

    void DoCheckErrors() override;

    TNIP7IdZagrList* FNIP7IdZagrList = nullptr;
    TNIP7AdrDzialList* FNIP7AdrDzialList = nullptr;
    TNIP7RachDzialList* FNIP7RachDzialList = nullptr;
    TPFTekst* NIP7_IdNIP = nullptr;
    TPFTekst* NrDokumentu = nullptr;
    TPFLogiczne* NIP7_ZgloszenIdentSkr = nullptr;
    TPFLogiczne* NIP7_ZgloszenAktualSkr = nullptr;
    TFormNode* NIP7_StatusEwidenc = nullptr;
    // The status consists of separate logical boxes, not one choice, so the type does not stop
    // several from being ticked together.
    TPFLogiczne* NIP7_OsProwDG = nullptr;
    TPFLogiczne* NIP7_OsPodlegRejVAT = nullptr;
    TPFLogiczne* NIP7_PlatnikPodatkow = nullptr;
    TPFLogiczne* NIP7_PlatnikSkladek = nullptr;
    TPFLogiczne* NIP7_PodatnNieobjetyRejPESEL = nullptr;
    TPFLogiczne* NIP7_OsWykonDzialalnNierejestrow = nullptr;
    TPFEnum* NIP7_PrzeznFormul = nullptr;
    TEnumItem* NIP7_PrzeznFormul_ZgloszenIdent = nullptr;
    TEnumItem* NIP7_PrzeznFormul_ZgloszenAktual = nullptr;
    Ex2022::UPITClasses::TNaczelnikAdresowaniaZgloszenia* NaczelnikAdresowaniaZgloszenia = nullptr;
    // Held as the NIP-7 subclass, not the shared block, so that its own DoCheckErrors applies.
    TNIP7_DaneIdentyfikacyjneOsobyFizycznejIAdresZamieszkania* DaneIdentyfikacyjne = nullptr;
    TPFTekst* NIP7_PESEL = nullptr;
    TPozostDaneIdentOsFiz* PozostDaneIdentOsFiz = nullptr;
    // The change boxes belong to the form, while most of the data they refer to sits in the two
    // identification blocks. Plec, DokStwierdzTozsamosc and Obywatelstwo have no such box.
    TPFLogiczne* NIP7_ZmianaNazwisko = nullptr;
    TPFLogiczne* NIP7_ZmianaImie = nullptr;
    TPFLogiczne* NIP7_ZmianaDrugieImie = nullptr;
    TPFLogiczne* NIP7_ZmianaImieOjca = nullptr;
    TPFLogiczne* NIP7_ZmianaImieMatki = nullptr;
    TPFLogiczne* NIP7_ZmianaDataUrodzenia = nullptr;
    TPFLogiczne* NIP7_ZmianaMiejsceUrodzenia = nullptr;
    TPFLogiczne* NIP7_ZmianaNazwiskoRodowe = nullptr;
    TPFLogiczne* NIP7_ZmianaRodzDokStwierdzTozsamosc = nullptr;
    TPFLogiczne* NIP7_ZmianaSeriaINrDokStwierdzTozsamosc = nullptr;
    Ex2022::UPITClasses::TNrIdWInnychKrajach* NrIdWInnychKrajach = nullptr;
    TPFTekst* Telefon = nullptr;
    TPFTekst* Faks = nullptr;
    TPFTekst* Email = nullptr;
    TPFLogiczne* TelefonRezygn = nullptr;
    TPFLogiczne* FaksRezygn = nullptr;
    TPFLogiczne* EmailRezygn = nullptr;
    Ex2022::UPITClasses::TPoleLogiczneTakNie* NIP7_AdresDoDoreczenWybor = nullptr;
    Ex2022::UPITClasses::TAdresZKrajemNoSynchro* NIP7_AdresDoDoreczen = nullptr;
    TPFLogiczne* NIP7_UtrataAktualnOstWskAdresDoDoreczen = nullptr;
    Ex2022::UPITClasses::TAdresZKrajemNoSynchro* NIP7_AdresSkrytkiPocztowej = nullptr;
    Ex2022::UPITClasses::TPoleLogiczneTakNie* NIP7_AdresDoDoreczenSkrytPocztWybor = nullptr;
    TPFTekst* NIP7_NumerSkrytPoczt = nullptr;
    TPFLogiczne* NIP7_RezygnacjaSkrytPoczt = nullptr;
    TPFEnum* NIP7_RodzajDaty = nullptr;
    TEnumItem* NIP7_RodzajDaty_RozpoczDzialaln = nullptr;
    TEnumItem* NIP7_RodzajDaty_ZakonczDzialaln = nullptr;
    TPFData* NIP7_DataDzialaln = nullptr;
    TPFTekst* NIP7_NrIdentREGON = nullptr;
    TPFTekst* NIP7_RodzPrzewazajDzialaln = nullptr;
    TPFTekst* NIP7_KodPKD = nullptr;
    TPFEnum* NIP7_StatusSzczegDzialaln = nullptr;
    TPFEnum* NIP7_ZaklPracChronion = nullptr;
    TPFLogiczne* NIP7_PrzedsiebiorZagranicz = nullptr;
    TPFTekst* NIP7_NazwaPelna = nullptr;
    TPFTekst* NIP7_NazwOrgProwEwidLubRejestr = nullptr;
    TPFTekst* NIP7_NazwEwidLubRejestr = nullptr;
    TPFEnum* NIP7_RodzDatRejestLubZmian = nullptr;
    TPFData* NIP7_DataRejestLubDataZmian = nullptr;
    TPFTekst* NIP7_NrWEwidLubWRejestr = nullptr;
    TPFLogiczne* NIP7BrakAdresStalegoWykonywDzialaln = nullptr;
    TNIP7_AdresStalegoWykonywDzialaln* NIP7_AdresStalegoWykonywDzialaln = nullptr;
    // Valid indexes are 0 to 2, and the empty braces set all three pointers to null. A fourth
    // address belongs on a TNIP7AdrDzial sheet.
    Ex2022::UPITClasses::TNIP7_AdresPozostWykonywDzialaln* NIP7_AdresPozostWykonywDzialaln[3] = {};
    TPFEnum* NIP7_ProwadzDokumRachunk = nullptr;
    TEnumItem* NIP7_ProwadzDokumRachunk_WBiurzeRachLubInnyPodm = nullptr;
    TEnumItem* NIP7_ProwadzDokumRachunk_WeWlasnZakres = nullptr;
    TFormNode* NIP7_BiuroRachLubInnyPodmProwadzDokumRach = nullptr;
    TPFTekst* NIP7_NIPProwadzDokumRachunk = nullptr;
    TPFTekst* NIP7_NazwaLubNazwProwadzDokumRachunk = nullptr;
    TPFTekst* NIP7_ImieProwadzDokumRachunk = nullptr;
    TPFTekst* NIP7_NazwaLubNazwIImieProwadzDokumRachunk = nullptr;
    Ex2022::UPITClasses::TAdresZKrajemNoSynchro* NIP7_AdresPrzechowDokumentRach = nullptr;
    Ex2022::UPITClasses::TRachunekBankowy* RachBankOsob = nullptr;
    TPFTekst* PosiadaczRachunku = nullptr;
    TPFLogiczne* RezygnacjaRach = nullptr;
    Ex2022::UPITClasses::TRachunekBankowy* RachBankDoZwrotPodatNadpl = nullptr;
    // Room for one further account; the next ones go to the TNIP7RachDzial sheets, which use the
    // same type for their rows.
    Ex2022::UPITClasses::TRachBankPozostProwadzDzialaln* RachBankPozostProwadzDzialaln = nullptr;
    TFormNode* NIP7_ListaOKtorejMowaWCzesci = nullptr;
    TPFLogiczne* NIP7_CzescIdZagr = nullptr;
    TPFLogiczne* NIP7_CzescAdrDzial = nullptr;
    TPFLogiczne* NIP7_CzescRachDzial = nullptr;
    TPFEnum* NIP7_DolaczoneDokum = nullptr;
    TPFTekst* NIP7_ImieOsReprezentujacej = nullptr;
    TPFTekst* NIP7_NazwiskoOsReprezentujacej = nullptr;
    TPFTekst* NIP7_NumerIDOsReprezentujacej = nullptr;
    TPFLogiczne* NIP7_SkreslenieNIPOsReprezentujacej = nullptr;
    TPFLogiczne* NIP7_SkresleniePESELOsReprezentujacej = nullptr;
    TPFTekst* NIP7_AdresOsReprezentujacej = nullptr;
    TPFData* NIP7_DataWypZgloszenia = nullptr;
    TPFTekst* NIP7_Podpis = nullptr;
    TPFLogiczne* NIP7_SkresleniePodpisSkladajacego = nullptr;
    TPFLogiczne* NIP7_SkresleniePodpisOsReprezentujSklad = nullptr;
    // Sheets point to this line without having it as their child, so they must not delete it or
    // use it after the form is gone.
    Ex2022::UPITClasses::TIdDaneDoStopk* IdDaneDoStopk = nullptr;

protected:
    // The pointers above start as null, so a newly declared field stays null until set-up code
    // assigns it.
    void InitializeChilds() override;
    void RecreateZalaczniki() override;
};
