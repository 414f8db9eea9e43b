/*
 * Builds and runs a joint PIT-36 and PIT-37 return: one object holds the sections of both forms,
 * and the option chosen in PITSkala_CzymJestem decides which form it acts as. AfterConstruction
 * makes the two person objects and lets the base class build the tree through InitializeChilds,
 * after which the join state is read from the saved element. That state (PopFormPod, PopFormMal,
 * ZapisPolaczenia) travels as attributes of the return's own element, not as child nodes. Most
 * other methods are queries over the tree that answer with null, false or an empty list while a
 * section they check is absent.
 */
#include "calc/y2022/pit36-37/pit_skala.h"

#include "calc/framework/calc_records.h"
#include "calc/framework/form_registry.h"
#include "calc/framework/global_settings.h"
#include "calc/y2022/formset/address_groups.h"
#include "calc/y2022/formset/filing_purpose.h"
#include "calc/y2022/formset/footer_line.h"
#include "calc/y2022/formset/form_set.h"
#include "calc/y2022/formset/owner_account.h"
#include "calc/y2022/formset/pito_annex.h"
#include "calc/y2022/formset/shared_annex_lists.h"
#include "calc/y2022/pit36-37/skala_kind.h"
#include "calc/y2022/pit36-37/skala_sections.h"

#include <pugixml.hpp>

#include <cstring>

// ---------------------------------------------------------------- construction

TPITSkala::TPITSkala(TFormNode* AParent, TKogoDane AKogoDane, const QString& ACaption, bool AEnable,
                     pugi::xml_node_struct* pNode)
    : TFormularzKogoData(AParent, AKogoDane, ACaption, AEnable, pNode) {}

// Both person objects are made in AfterConstruction and owned by the return. They are deleted
// before the base class destructor runs, so nothing called from there may ask for them.
TPITSkala::~TPITSkala() {
    delete FPitPodatnik;
    delete FPitMalznek;
}

void TPITSkala::AfterConstruction() {
    // The persons come before the base call, so that code running while the tree is built can
    // already get them from PitPodatnik and Podatnik. The flag tells them apart: true for the
    // taxpayer, false for the spouse.
    FPitPodatnik = new TPITSkalaPodatnik(this, true);
    FPitMalznek = new TPITSkalaPodatnik(this, false);
    // Builds the tree, then (for a saved return) loads its children and recreates its annexes. Building
    // the tree clears the join's record, so the saved one is read after it.
    TFormularzKogoData::AfterConstruction();
    // With no node there is nothing to read, and the join state stays as InitializeChilds left it:
    // both forms pfUndef and an empty record.
    if (FNode) WczytajPopForm(pugi::xml_node(FNode));
}

namespace pit_skala_cpp {

// The returns a joint return was made of, kept as two attributes of its element (absent: none recorded).
const char* const cPopFormPod = "popformpod";
const char* const cPopFormMal = "popformmal";
const char* const cZapisPolaczenia = "zapispolaczenia";

// Tells a missing attribute from an unusable one. A missing attribute gives back pDomyslna, so the
// caller can keep what it has; a present one must hold the code of PIT-36 or PIT-37, and any other
// number or unreadable text becomes pfUndef. No value outside the three enumerators can therefore
// enter from a damaged element.
TPopForm PopFormZTekstu(const pugi::xml_attribute& pAttr, TPopForm pDomyslna) {
    if (!pAttr) return pDomyslna;
    const int v = pAttr.as_int(0);
    return v == pfPIT36 ? pfPIT36 : v == pfPIT37 ? pfPIT37 : pfUndef;
}

} // namespace pit_skala_cpp

// Merges the attributes into the current state and does not replace it: each member is passed as
// its own default, so an absent attribute leaves that member unchanged. A caller that needs an
// exact copy of the element's state must clear the members first, as UstawStanPolaczenia does.
void TPITSkala::WczytajPopForm(const pugi::xml_node& pNode) {
    PopFormPod = pit_skala_cpp::PopFormZTekstu(pNode.attribute(pit_skala_cpp::cPopFormPod), PopFormPod);
    PopFormMal = pit_skala_cpp::PopFormZTekstu(pNode.attribute(pit_skala_cpp::cPopFormMal), PopFormMal);
    if (const pugi::xml_attribute a = pNode.attribute(pit_skala_cpp::cZapisPolaczenia)) {
        // A text longer than any record is none: it is not even decoded.
        const char* tekst = a.as_string();
        // The length is counted in UTF-8 bytes before decoding, so a letter outside ASCII counts
        // more than once. A text of exactly cMaksDlugosc bytes is still decoded, while one byte
        // more replaces the current record with an empty one.
        const size_t n = std::strlen(tekst);
        ZapisPolaczenia = n > size_t(TZapisPolaczenia::cMaksDlugosc)
                              ? TZapisPolaczenia()
                              : TZapisPolaczenia::ZTekstu(QString::fromUtf8(tekst, qsizetype(n)));
    }
}

// Writes only what differs from the empty state, which is why a missing attribute can be read back
// as nothing recorded. The attributes are appended without looking for existing ones, so the
// element must not carry them yet: a second call would add duplicates, and reading by name finds
// the first, older value.
void TPITSkala::ZapiszStanPolaczenia(pugi::xml_node& pElement) const {
    if (PopFormPod != pfUndef) pElement.append_attribute(pit_skala_cpp::cPopFormPod) = int(PopFormPod);
    if (PopFormMal != pfUndef) pElement.append_attribute(pit_skala_cpp::cPopFormMal) = int(PopFormMal);
    // The temporary byte array lives until the end of the full assignment, and pugixml copies the
    // text into the document, so the pointer from constData is not kept beyond its life.
    if (!ZapisPolaczenia.Pusty())
        pElement.append_attribute(pit_skala_cpp::cZapisPolaczenia) =
            ZapisPolaczenia.Tekst().toUtf8().constData();
}

// Makes the join state equal to that of the given element. The reset is needed because
// WczytajPopForm skips absent attributes: from an element with only popformpod, PopFormMal ends as
// pfUndef and the record as empty, whatever they held before.
void TPITSkala::UstawStanPolaczenia(const pugi::xml_node& pElement) {
    PopFormPod = pfUndef;
    PopFormMal = pfUndef;
    ZapisPolaczenia = {};
    WczytajPopForm(pElement);
}

// The base class creates the element first, since the join attributes are appended to the one it
// returns.
pugi::xml_node TPITSkala::CreateNode(pugi::xml_node& pParent) {
    pugi::xml_node element = TFormularzKogoData::CreateNode(pParent);
    ZapiszStanPolaczenia(element);
    return element;
}

// Reads the join attributes and then lets the base class load the rest from the same node. There
// is no reset here, so attributes absent from the node leave the current values standing.
void TPITSkala::LoadFromNode(const pugi::xml_node& pNode, int pOfset) {
    WczytajPopForm(pNode);
    TFormularzKogoData::LoadFromNode(pNode, pOfset);
}

namespace pit_skala_cpp {

// Shared second line of the annex count captions. "PIT/B" + kIlosc, for example, shows the form
// name on the first line and the request for the number of annexes on the second.
const QString kIlosc = QStringLiteral("\r\n... należy podać liczbę załączników");

// Creates a child with no person passed to it, for sections that belong to the return as a whole.
// The two pair helpers and the list helper below hand over the return's GetKogoDane as well.
template <class T> T* Dziecko(TFormNode* pParent, const QString& pCaption = QString()) {
    return TFormNode::CreateObj<T>(pParent, pCaption, true);
}

// A pair with its persons given by the return: marked as the return's own person.
template <class T> T* ParaZeznania(TPITSkala* pZeznanie, const QString& pCaption = QString()) {
    return TFormNode::CreateObj<T>(pZeznanie, pZeznanie->GetKogoDane(), true, pCaption, true);
}

// A pair that takes its person from the context (the return).
template <class T> T* ParaKontekstu(TPITSkala* pZeznanie, const QString& pCaption = QString()) {
    return TFormNode::CreateObj<T>(pZeznanie, pZeznanie->GetKogoDane(), false, pCaption, true);
}

// Passes the same arguments as ParaZeznania, but the caption has no default, so a list cannot be
// created without a title.
template <class T> T* Lista(TPITSkala* pZeznanie, const QString& pCaption) {
    return TFormNode::CreateObj<T>(pZeznanie, pZeznanie->GetKogoDane(), true, pCaption, true);
}

// A missing field gives an empty text, so a caption that quotes its number comes out with a gap
// and the tree can still be built.
QString Numer(TPoleFormularza* pPole) {
    return pPole ? pPole->NumerPola() : QString();
}

void Opis(TPoleFormularza* pPole, const QString& pCaption) {
    if (pPole) pPole->SetCaption(pCaption);
}

} // namespace pit_skala_cpp

using namespace pit_skala_cpp;

// Creates each section as a child of this return and keeps a pointer to it for the other methods.
// The base class goes first, then the join state is cleared, then the sections are made. The
// captions that quote field numbers and the choice of kind come last because they need sections
// created throughout the list, so a new section belongs above those two final calls.
void TPITSkala::InitializeChilds() {
    TFormularzKogoData::InitializeChilds();
    PopFormPod = pfUndef;
    PopFormMal = pfUndef;
    ZapisPolaczenia = {};
    // This text names both forms and is only stored on the node. GetCaption does not read it: it
    // works out the name from the chosen kind.
    SetCaption(QStringLiteral("PIT-36 (25) i PIT-37 (24)"));

    PITSkala_CzymJestem = Dziecko<TPITSkala_CzymJestem>(this, QStringLiteral("Czym jestem"));
    PITSkala_CzymJestemDlaPIT36 = Dziecko<TPITSkala_CzymJestemDlaPIT36>(this);
    // Selects the plain variant within PIT-36. GetSTypeFormul looks at the other option of this
    // node, JestemPIT36S, which turns the caption into PIT-36S.
    PITSkala_CzymJestemDlaPIT36->JestemPIT36->SetValue(true);
    PITSkala_AktualizacjaPolPIT36PIT37 = Dziecko<TPITSkala_AktualizacjaPolPIT36PIT37>(this);
    RodzajKorekty = Dziecko<Ex2022::UPITClasses::TRodzajKorekty>(this, QStringLiteral("Rodzaj korekty"));
    DaneIdentyfikacyjneOsobyFizycznej =
        ParaZeznania<TPITSkala_DaneIdentyfikacyjneMalzonkowZAdresemZamieszkania>(
            this, QStringLiteral("Dane identyfikacyjne małżonków"));
    NrDokumentu = Dziecko<TPFTekst>(this, QStringLiteral("Nr dokumentu"));
    Rok = Dziecko<TPITSkala_Rok>(this, QStringLiteral("Rok"));
    PIT36PIT37_SposOpodatkowania =
        Dziecko<TPIT36PIT37_SposOpodatkowania>(this, QStringLiteral("Wybór sposobu opodatkowania"));
    PIT36PIT37_WsposobPrzewidzianyArt29ust4ustawy =
        ParaZeznania<TPIT36PIT37_WsposobPrzewidzianyArt29ust4ustawyMalzonkow>(
            this, QStringLiteral("w sposób przewidziany w art. 29 ust. 4 ustawy"));
    UrzadSkarbowy = Dziecko<TPITSkalaUrzadSkarbowy>(
        this, QStringLiteral(
                  "Urząd ...\r\n(ustalony według miejsca zamieszkania w ostatnim dniu roku podatkowego, a "
                  "gdy zamieszkanie na terytorium Rzeczypospolitej Polskiej ustało przed tym dniem - "
                  "według ostatniego miejsca zamieszkania na jej terytorium; urząd skarbowy właściwy w "
                  "sprawach opodatkowania osób zagranicznych)"));
    CelZlozenia =
        Dziecko<Ex2022::UPITClasses::TCelZlozeniaFormularza>(this, QStringLiteral("Cel złożenia formularza"));
    DodatkoweInformacje =
        ParaZeznania<TDodatkoweInformacjeMalzonkow>(this, QStringLiteral("Dodatkowe informacje"));
    DochodyStosunekPracy = ParaZeznania<TDochodyStosunekPracyMalzonkow>(
        this,
        QStringLiteral("Należności ze stosunku: pracy, służbowego, spółdzielczego i z pracy nakładczej, a "
                       "także zasiłki pieniężne z ubezpieczenia społecznego wypłacone przez zakład pracy"));
    DochodyEmerytura = ParaZeznania<TPIT36PIT37_EmerMalzonkow>(this);
    DochodyDG = ParaZeznania<TPIT36_DGMalzonkow>(this);
    DochodyDSPR = ParaZeznania<TPIT36_DSPRMalzonkow>(this);
    DochodyDzialOsob = ParaZeznania<TPIT36PIT37_DzialOsobMalzonkow>(this);
    DochodyNajem = ParaZeznania<TPIT36_NajemMalzonkow>(this);
    DochodyPrawa = ParaZeznania<TPIT36PIT37_PrawaMalzonkow>(this);
    DochodyOdplatZbycInnychRzeczy = ParaZeznania<TPIT36_OdplatZbycInnychRzeczyMalzonkow>(this);
    DzialNierejestrArt20Ust1baPakietMalzonkow =
        ParaZeznania<TPIT36_DzialNierejestrArt20Ust1baPakietMalzonkow>(this);
    PIT36_SprzPrzetProdRoslZwierzPakietMalzonkow =
        ParaZeznania<TPIT36_SprzPrzetProdRoslZwierzPakietMalzonkow>(this);
    DochodyInneZrodla = ParaZeznania<TPIT36PIT37_InneZrodlaMalzonkow>(this);
    PIT36PIT37_PrzychPrakAbsStazUcznMalzonkow =
        ParaZeznania<TPIT36PIT37_PrzychPrakAbsStazUcznMalzonkow>(this);
    PIT36PIT37_PrzychZZasilkuMacierzynsMalzonkow =
        ParaZeznania<TPIT36PIT37_PrzychZZasilkuMacierzynsMalzonkow>(this);
    // The helpers ParaKontekstu and ParaZeznania differ only in the third argument of CreateObj.
    // Swapping one for the other still compiles but changes where the pair takes its persons from,
    // so the choice has to be made for each section.
    RazemDochodyMalzonkow = ParaKontekstu<TPIT36PIT37_RazemDochodyMalzonkow>(this);
    DochodMaloletnichDzieciMalzonkow = ParaKontekstu<TPIT36_DochodMaloletnichDzieciMalzonkow>(this);
    PIT36_StratyZLatUbieglychOpis = Dziecko<TPIT36_StratyZLatUbieglychOpis>(
        this, QStringLiteral("Straty z lat ubiegłych (wymienić źródła):"));
    OdliczeniaOdDochoduStratMalzonkow = ParaKontekstu<TOdliczeniaOdDochoduStratMalzonkow>(this);
    OdliczeniaOdDochoduMalzonkow = ParaKontekstu<TOdliczeniaOdDochoduMalzonkow>(this);
    KwotyZwiekszajacePodstaweOpodatkowaniaMalzonkow =
        ParaKontekstu<TKwotyZwiekszajacePodstaweOpodatkowaniaMalzonkow>(this);
    ObliczeniePodatku = Dziecko<TObliczeniePodatku>(this);
    ObliczeniePodatkuMalzonkow = ParaKontekstu<TObliczeniePodatkuMalzonkow>(this);
    OdliczeniaOdPodatku = Dziecko<TPIT36_OdliczeniaOdPodatku>(this);
    OdliczeniaOdPodatkuMalzonkow = ParaKontekstu<TPIT36_OdliczeniaOdPodatkuMalzonkow>(this);
    ObliczenieZobowiazaniaPodatkowego = Dziecko<TPIT36_ObliczenieZobowiazaniaPodatkowego>(this);
    DodatkowyZwrotZTytuluUlgiNaDzieci = Dziecko<TSkalaDodatkowyZwrotZTytuluUlgiNaDzieci>(this);
    KwDoZaplaty = Dziecko<TPIT36PIT37_KwDoZaplaty>(this);
    KwotaDoZaplatyMalzonkow = ParaKontekstu<TPIT36_KwotaDoZaplatyMalzonkow>(this);
    ZryczPodDochArt44Ust1bMalzonkow = ParaKontekstu<TPIT36_ZryczPodDochArt44Ust1bMalzonkow>(this);
    OdsetkiArt22eUst1Pkt4IUst2Malzonkow = ParaKontekstu<TPIT36_OdsetkiArt22eUst1Pkt4IUst2Malzonkow>(this);
    PIT36_NaleznZalArt44Ust1MMalzonkow = ParaKontekstu<TPIT36_NaleznZalArt44Ust1MMalzonkow>(this);
    PIT36_NaleznPodatekArt30gMMalzonkow = ParaKontekstu<TPIT36_NaleznPodatekArt30gMMalzonkow>(this);
    PIT36_ZaplaconPodatekArt30gMMalzonkow = ParaKontekstu<TPIT36_ZaplaconPodatekArt30gMMalzonkow>(this);
    PIT36_ZaplaconZalArt44Ust1MMalzonkow = ParaKontekstu<TPIT36_ZaplaconZalArt44Ust1MMalzonkow>(this);
    NalezneZalArt44Ust1a1cI7UstawyMalzonkow =
        ParaKontekstu<TPIT36_NalezneZalArt44Ust1a1cI7UstawyMalzonkow>(this);
    PIT36PIT37_DochPrzychWykazNaPodstArt45Ust3c =
        Dziecko<TPIT36PIT37_DochPrzychWykazNaPodstArt45Ust3c>(this, QStringLiteral("Dochody (przychody)"));
    PITSkala_OPP = Dziecko<TOPP>(this);
    PITSkala_InneInformacje = Dziecko<TPITSkala_InneInformacje>(
        this,
        QStringLiteral("... dodatkowe informacje, np. ułatwiające kontakt z podatnikiem (telefon, e-mail)"));
    PIT36_IloscPITB = Dziecko<TPIT36_IloscPITB>(this, QStringLiteral("PIT/B") + kIlosc);
    PIT36PIT37_IloscPITD = Dziecko<TPIT36PIT37_IloscPITD>(this, QStringLiteral("PIT/D") + kIlosc);
    PIT36PIT37_IloscPIT2K = Dziecko<TPIT36PIT37_IloscPIT2K>(this, QStringLiteral("PIT-2K") + kIlosc);
    PIT36_IloscPITM = Dziecko<TPIT36_IloscPITM>(this, QStringLiteral("PIT/M") + kIlosc);
    PIT36PIT37_IloscPITO = Dziecko<TPIT36PIT37_IloscPITO>(this, QStringLiteral("PIT/O") + kIlosc);
    PIT36_IloscPITZG = Dziecko<TPIT36_IloscPITZG>(this, QStringLiteral("PIT/ZG") + kIlosc);
    PIT36_IloscPITMIT = Dziecko<TPIT36_IloscPITMIT>(this, QStringLiteral("PIT/MIT") + kIlosc);
    PIT36_IloscPITZ = Dziecko<TPIT36_IloscPITZ>(this, QStringLiteral("PIT/Z") + kIlosc);
    PIT36_IloscPITBR = Dziecko<TPIT36_IloscPITBR>(this, QStringLiteral("PIT/BR") + kIlosc);
    PIT36_IloscPITDS = Dziecko<TPIT36_IloscPITDS>(this, QStringLiteral("PIT/DS") + kIlosc);
    PIT36_IloscPITIP = Dziecko<TPIT36_IloscPITIP>(this, QStringLiteral("PIT/IP") + kIlosc);
    PIT36_IloscPITPM = Dziecko<TPIT36_IloscPITPM>(this, QStringLiteral("PIT/PM") + kIlosc);
    PIT36_IloscPITNZI = Dziecko<TPIT36_IloscPITNZI>(this, QStringLiteral("PIT/NZI") + kIlosc);
    PIT36_IloscSSER = Dziecko<TPIT36_IloscSSER>(this, QStringLiteral("SSE-R") + kIlosc);
    PIT36_IloscPITSE = Dziecko<TPIT36_IloscPITSE>(this, QStringLiteral("PIT/SE") + kIlosc);
    PIT36_IloscPITWZ = Dziecko<TPIT36_IloscPITWZ>(this, QStringLiteral("PIT/WZ") + kIlosc);
    PIT36PIT37_CertyfikatRezydencji =
        Dziecko<TPIT36PIT37_CertyfikatRezydencji>(this, QStringLiteral("Certyfikat rezydencji") + kIlosc);
    PIT36PIT37_ZalacznikPITDDolacza = Dziecko<TPIT36PIT37_ZalacznikPITDDolacza>(
        this, QStringLiteral("Załącznik PIT/D dołącza do swojego zeznania"));
    PIT36PIT37_KodFormularzaDlaPITD = Dziecko<TPIT36PIT37_KodFormularzaDlaPITD>(
        this, QStringLiteral("Kod formularza, do którego został dołączony załącznik PIT/D"));
    PIT36PIT37_InforOZalacznikachDaneMalzonka = Dziecko<TPIT36PIT37_InforOZalacznikachDaneMalzonka>(
        this,
        QStringLiteral("Identyfikator podatkowy, nazwisko i imię małżonka oraz urząd, do którego został "
                       "złożony załącznik PIT/D"));
    PIT36PIT37_OsobaZglaszajacaRachunek =
        Dziecko<TPIT36PIT37_OsobaZglaszajacaRachunek>(this, QStringLiteral("Osoba zgłaszająca rachunek"));
    PIT36PIT37_PosiadaczRachunku =
        Dziecko<TPIT36PIT37_PosiadaczRachunku>(this, QStringLiteral("Posiadacz rachunku"));
    PIT36PIT37_KrajSiedzibyBankuOddz =
        Dziecko<TPIT36PIT37_KrajSiedzibyBankuOddz>(this, QStringLiteral("Kraj siedziby banku (oddziału)"));
    PIT36PIT37_WalutaProwadzonRachun = Dziecko<TPIT36PIT37_WalutaProwadzonRachun>(
        this, QStringLiteral("Waluta, w której prowadzony jest rachunek"));
    PIT36PIT37_PelnyNumerRach =
        Dziecko<TPIT36PIT37_PelnyNumerRach>(this, QStringLiteral("Pełny numer rachunku"));
    PIT36PIT37_PosiadaWaznKDR =
        Dziecko<TPIT36PIT37_PosiadaWaznKDR>(this, QStringLiteral("Osoba posiadająca ważną KDR"));
    PITSkala_PodpisMalzonkow = ParaKontekstu<TPITSkala_PodpisMalzonkow>(this);
    PITSkala_ImieINazwiskoPelnomocnika = Dziecko<TPITSkala_ImieINazwiskoPelnomocnika>(
        this, QStringLiteral("Imię i nazwisko oraz podpis pełnomocnika"));
    PIT36_ImieNazwPodpisZarzadcySukcesyj = Dziecko<TPIT36_ImieNazwPodpisZarzadcySukcesyj>(
        this,
        QStringLiteral("Imię i nazwisko oraz podpis zarządcy sukcesyjnego albo innej osoby uprawnionej do "
                       "podpisania zeznania w imieniu przedsiębiorstwa w spadku"));
    // The annex containers follow. RycoO, RycoD, Ryco2K and ORDZUy are the ones the queries
    // further down count or list, and they use the Lista helper, while most of the others are
    // pairs split by person.
    RycoB = ParaZeznania<TPIT36_RycoBMalzonkow>(this, QStringLiteral("Ryco B"));
    RycoZ = ParaKontekstu<TPIT36_RycoZMalzonkow>(this, QStringLiteral("Ryco Z"));
    RycoD = Lista<TPIT36_RycoD>(this, QStringLiteral("Ryco D"));
    Ryco2K = Lista<TPIT36_Ryco2K>(this, QStringLiteral("Ryco 2K"));
    RycoM = ParaKontekstu<TPIT36_RycoMMalzonkow>(this, QStringLiteral("Ryco M"));
    RycoO = Lista<TPIT36_TRycoO>(this, QStringLiteral("Ryco O"));
    RycoZG = ParaKontekstu<TPIT36_RycoZGMalzonkow>(this, QStringLiteral("Ryco ZG"));
    SSERy = ParaKontekstu<TSSERyMalzonkow>(this, QStringLiteral("SSE-Ry"));
    ORDZUy = Lista<TORDZUy>(this, QStringLiteral("ORD-ZUy"));
    USPWy = Lista<TUSPWy>(this, QStringLiteral("USPWy"));
    RycoDS = ParaKontekstu<TPIT36_RycoDSMalzonkow>(this, QStringLiteral("Ryco DS"));
    RycoBR = ParaKontekstu<TPIT36_RycoBRMalzonkow>(this, QStringLiteral("Ryco BR"));
    RycoMIT = ParaKontekstu<TPIT36_RycoMITMalzonkow>(this, QStringLiteral("Ryco MIT"));
    RycoNZI = ParaKontekstu<TPIT36_RycoNZIMalzonkow>(this, QStringLiteral("Ryco NZI"));
    RycoPM = ParaKontekstu<TPIT36_RycoPMMalzonkow>(this, QStringLiteral("Ryco PM"));
    RycoIP = ParaKontekstu<TPIT36_RycoIPMalzonkow>(this, QStringLiteral("Ryco IP"));
    RycoSE = ParaKontekstu<TPIT36_RycoSEMalzonkow>(this, QStringLiteral("Ryco SE"));
    RycoWZ = ParaKontekstu<TPIT36_RycoWZMalzonkow>(this, QStringLiteral("Ryco WZ"));
    Kalkulator_HPNMalzonkow = ParaKontekstu<TKalkulator_HPNMalzonkow>(this);
    IdDaneDoStopk = Dziecko<Ex2022::UPITClasses::TIdDaneDoStopk>(this);

    // Runs only now because it follows pointers to sections created above, KwDoZaplaty and
    // OdliczeniaOdDochoduMalzonkow among them, without checking them for null.
    UstawOpisyZNumerowPol();
    // The kind is chosen last, when the sections and their captions are in place, so anything that
    // reacts to the choice finds a complete tree.
    PITSkala_CzymJestem->SetValue(1);
}

// Composes captions that quote the numbers of other fields, asking each field for its number so
// that the text follows the form's numbering. The number is copied into the caption as text, so if
// numbering changes later this method has to run again.
void TPITSkala::UstawOpisyZNumerowPol() {
    if (KwDoZaplaty->PIT36_SumaWplaconychZaliczek_DodatkDzialan)
        KwDoZaplaty->PIT36_SumaWplaconychZaliczek_DodatkDzialan->SetCaption(
            QStringLiteral(
                "Czy kwota zaliczek FAKTYCZNIE ZAPŁACONYCH i pobranych przez płatników jest równa kwocie "
                "zaliczek NALEŻNYCH?\r\nJeśli tak, to do poz. ") +
            Numer(KwDoZaplaty->PIT36_SumaWplaconychZaliczek) +
            QStringLiteral(" można przenieść kwotę z poz. ") +
            Numer(ObliczenieZobowiazaniaPodatkowego->PIT36_SumaNaleznychZaliczek) + QStringLiteral(".") +
            QStringLiteral("\r\n\r\n") + QStringLiteral("Czy przenieść tę kwotę?"));
    // Each spouse has an own section with the same fields, and the captions quote the numbers from
    // that person's section. A person without a section is skipped.
    for (TKogoDane p : {kdPod, kdMal}) {
        TPIT36_KwotaDoZaplatyOsoby* k = KwotaDoZaplatyMalzonkow->KwotaDoZaplatyOsoby(p);
        if (!k) continue;
        // If the two fields were numbered 300 and 301, numery would be "300, 301" and the captions
        // below would read "w poz. 300, 301 i w części L". All three captions share this text.
        const QString numery = Numer(k->PIT36_ZryczPodObliczonyOdDochArt30aUst1Pkt1_5) +
                               QStringLiteral(", ") + Numer(k->PIT36_PodZaplaconyZaGranicaArt30aUst9);
        Opis(k->PIT36_ZryczPodDochArt29_30_30a,
             QStringLiteral(
                 "Zryczałtowany podatek dochodowy, o którym mowa w art. 29, 30 i 30a ustawy, jeżeli podatek "
                 "ten nie został pobrany przez płatnika, z wyjątkiem podatku wykazanego w poz. ") +
                 numery + QStringLiteral(" i w części L"));
        Opis(k->PIT36_pp1ZryczPodDochArt29_30_30a,
             QStringLiteral(
                 "Zryczałtowany podatek dochodowy, o którym mowa w art. 30a ust. 1 pkt 1-3 ustawy, jeżeli "
                 "podatek ten nie został pobrany przez płatnika, z wyjątkiem podatku wykazanego w poz. ") +
                 numery + QStringLiteral(" i w części L (w zł i gr - zgodnie z przypisem \"8)\")"));
        Opis(k->PIT36_pp2ZryczPodDochArt29_30_30a,
             QStringLiteral(
                 "Zryczałtowany podatek dochodowy, o którym mowa w art. 29, 30 i 30a (Z WYJĄTKIEM art. 30a "
                 "ust. 1 pkt 1-3) ustawy, jeżeli podatek ten nie został pobrany przez płatnika, z "
                 "wyjątkiem podatku wykazanego w poz. ") +
                 numery + QStringLiteral(" i w części L (po zaokrągleniu do pełnych złotych)"));
    }
    // Here %1 stands for the person and is filled by arg inside the loop, so one template serves
    // both the taxpayer and the spouse. The text must keep exactly this one placeholder.
    const QString obnizka = QStringLiteral("Dodatkowa obniżka - na podstawie rozporządzenia Rady Ministrów z "
                                           "dnia 24 stycznia 1995 r. w sprawie odliczeń "
                                           "od dochodu wydatków inwestycyjnych oraz obniżek podatku "
                                           "dochodowego w gminach zagrożonych szczególnie wysokim "
                                           "bezrobociem strukturalnym (Dz. U. poz. 63, z późn. zm.) - "
                                           "zgodnie z art. 5 ust. 2 ustawy z dnia 21 listopada "
                                           "1996 r. o zmianie ustawy o podatku dochodowym od osób fizycznych "
                                           "(Dz. U. poz. 638, z późn. zm.) - %1");
    const QString zwolniony =
        QStringLiteral("Dochód zwolniony od podatku - na podstawie przepisów wykonawczych do ustawy z dnia "
                       "20 października 1994 r. o "
                       "specjalnych strefach ekonomicznych (Dz. U. z 2015 r. poz. 282, z późn. zm.)");
    const QString limit = QStringLiteral(" - w wysokości nieprzekraczającej limitu");
    for (TKogoDane poz : {kdPod, kdMal}) {
        TOdliczeniaOdDochoduOsoby* o = OdliczeniaOdDochoduMalzonkow->Pozycja(poz);
        if (!o) continue;
        // For kdMal the first caption ends with "- małżonka - w wysokości nieprzekraczającej
        // limitu". The matching field with pp in its name stops after "małżonka", because the
        // limit clause is added only to the fields without pp.
        const QString kto = poz == kdPod ? QStringLiteral("podatnika") : QStringLiteral("małżonka");
        Opis(o->PIT36_DodatkowaObnizkaDochod, obnizka.arg(kto) + limit);
        Opis(o->PIT36_ppDodatkowaObnizkaDochod, obnizka.arg(kto));
        Opis(o->PIT36_DochodZwolnionyOdPodatku, zwolniony + QStringLiteral(" - ") + kto + limit);
        Opis(o->PIT36_ppDochodZwolnionyOdPodatku, zwolniony + QStringLiteral(" ") + kto);
    }
}

// ---------------------------------------------------------------- identity

bool TPITSkala::CzyPIT36() {
    // The null check lets this be called before the tree exists. CzyPIT36 and CzyPIT37 are then
    // both false, so code must not take "not PIT-36" as proof of PIT-37.
    return PITSkala_CzymJestem && PITSkala_CzymJestem->JestemPIT36->GetValue();
}

bool TPITSkala::CzyPIT37() {
    return PITSkala_CzymJestem && PITSkala_CzymJestem->JestemPIT37->GetValue();
}

bool TPITSkala::GetSTypeFormul() {
    // Reports the option alone and does not check that the return is a PIT-36 at all. Callers must
    // test the kind first, as GetCaption does.
    return PITSkala_CzymJestemDlaPIT36 && PITSkala_CzymJestemDlaPIT36->JestemPIT36S->GetValue();
}

QString TPITSkala::GetCaption() {
    // Anything that is not a PIT-36 is named PIT-37, including a return whose kind is not set yet.
    // The PIT-36S option counts only after this test.
    if (!CzyPIT36()) return QStringLiteral("PIT-37");
    return GetSTypeFormul() ? QStringLiteral("PIT-36S") : QStringLiteral("PIT-36");
}

QString TPITSkala::SymbolFormularza() {
    // The symbol has no separate S variant: a return captioned PIT-36S still gives "PIT-36" here.
    // Use GetCaption where the two must be told apart.
    return CzyPIT36() ? QStringLiteral("PIT-36") : QStringLiteral("PIT-37");
}

QString TPITSkala::GetVersion() {
    return CzyPIT36() ? QStringLiteral("28") : QStringLiteral("27");
}

bool TPITSkala::IsKorekta() {
    return CelZlozenia && CelZlozenia->KorektaZeznania->GetValue();
}

bool TPITSkala::BrakDanychUzytkownika() {
    return TFormularzKogoData::BrakDanychUzytkownika();
}

// True for joint taxation with either a living or a deceased spouse. The two cases can be asked
// about separately through the methods named after each option.
bool TPITSkala::OpodatkowanieZMalzonkiem() {
    TPIT36PIT37_SposOpodatkowania* s = PIT36PIT37_SposOpodatkowania;
    return s && (s->OpodatkowWspolnieZMalzonkiemZyjacym->GetValue() ||
                 s->OpodatkowWspolnieZMalzonkiemZmarlym->GetValue());
}

// ---------------------------------------------------------------- persons

TPITSkalaPodatnik* TPITSkala::PitPodatnik(TKogoDane pKD) {
    // Picks by fixed role: kdPod gives the taxpayer's object, and any other value gives the
    // spouse's.
    return pKD == kdPod ? FPitPodatnik : FPitMalznek;
}

TPITSkalaPodatnik* TPITSkala::Podatnik(TKogoDane pKD) {
    // Picks relative to whose return this is. In the taxpayer's return the roles match
    // PitPodatnik; in the spouse's return they swap, so kdPod yields FPitMalznek and kdMal yields
    // FPitPodatnik. Use PitPodatnik when the fixed role is meant.
    if (FKogoDane == kdPod) return PitPodatnik(pKD);
    return pKD == kdPod ? FPitMalznek : FPitPodatnik;
}

TKwota2Nieujemna* TPITSkala::PIT36PIT37_PrzyslugKwRoznicy() {
    return DodatkowyZwrotZTytuluUlgiNaDzieci->PIT36PIT37_PrzyslugKwRoznicy;
}

TKwota2Nieujemna* TPITSkala::PIT36PIT37_ppPrzyslugKwRoznicy() {
    return DodatkowyZwrotZTytuluUlgiNaDzieci->PIT36PIT37_ppPrzyslugKwRoznicy;
}

// Empties the two difference amounts of the child relief section and then the working fields of
// both persons. It uses the section and the person objects without null checks, so construction
// has to be finished first.
void TPITSkala::ClearFields() {
    PIT36PIT37_PrzyslugKwRoznicy()->SetEmpty(true);
    PIT36PIT37_ppPrzyslugKwRoznicy()->SetEmpty(true);
    FPitPodatnik->ClearFields();
    FPitMalznek->ClearFields();
}

bool TPITSkala::RycoOZawierajaDaneOsoby(TKogoDane pKogo) {
    // Stops at the first PIT/O annex that holds data of the given person. Items that do not
    // implement IZawieraDaneOsoby are passed over, and an empty list gives false. The list itself
    // must already exist.
    for (int i = 0; i < RycoO->Count(); ++i)
        if (auto* o = dynamic_cast<IZawieraDaneOsoby*>(RycoO->GetItem(i)); o && o->ZawieraDaneOsoby(pKogo))
            return true;
    return false;
}

TPoleFormularza* TPITSkala::UlgaDlaRodzin4PlusArt21Ust1Pkt153(TKogoDane pPozycja) {
    TDodatkoweInformacjePodatnika* info =
        DodatkoweInformacje ? DodatkoweInformacje->GetDodatkoweInformacje(pPozycja) : nullptr;
    return info ? info->PIT36PIT37_UlgaDlaRodzin4PlusArt21Ust1Pkt153 : nullptr;
}

namespace pit_skala_cpp {
// Returns a snapshot: annexes added to the list later do not appear in it, and the pointers still
// refer to the list's own nodes. A null list gives an empty result, because the loop condition
// tests the pointer before each count.
QList<TFormNode*> ItemsOf(TFormulDataList* pList) {
    QList<TFormNode*> items;
    for (int i = 0; pList && i < pList->Count(); ++i)
        items << pList->GetItem(i);
    return items;
}
} // namespace pit_skala_cpp

QList<TFormNode*> TPITSkala::ZalacznikiPITO() {
    return pit_skala_cpp::ItemsOf(RycoO);
}

QList<TFormNode*> TPITSkala::ZalacznikiPITD() {
    return pit_skala_cpp::ItemsOf(RycoD);
}

TFormNode* TPITSkala::PierwszyPIT2K() {
    return Ryco2K && Ryco2K->Count() > 0 ? Ryco2K->GetItem(0) : nullptr;
}
int TPITSkala::LiczbaORDZU() {
    return ORDZUy ? ORDZUy->Count() : 0;
}

// Decides whether the spouse's fields may be filled in, through three gates: a taxation method
// must be given, the return must not be a PIT-36S, and the method must be one of the two joint
// ones.
bool TPITSkala::WypelnianiePolMalzonkaDozwolone() {
    TPIT36PIT37_SposOpodatkowania* s = PIT36PIT37_SposOpodatkowania;
    if (!NiePuste(s)) return false;
    // The S option is consulted only when the return is not a PIT-37, since it may remain set on
    // the PIT-36 node while the return acts as a PIT-37.
    if (!CzyPIT37() && GetSTypeFormul()) return false;
    return OpodatkowanieZMalzonkiem();
}

bool TPITSkala::OpodatkowWspolnieZMalzonkiemZyjacym() {
    return PIT36PIT37_SposOpodatkowania &&
           PIT36PIT37_SposOpodatkowania->OpodatkowWspolnieZMalzonkiemZyjacym->GetValue();
}

bool TPITSkala::OpodatkowWspolnieZMalzonkiemZmarlym() {
    return PIT36PIT37_SposOpodatkowania &&
           PIT36PIT37_SposOpodatkowania->OpodatkowWspolnieZMalzonkiemZmarlym->GetValue();
}

TFormNode* TPITSkala::DaneIdentyfikacyjneBloku(TKogoDane pPozycja) {
    return DaneIdentyfikacyjneOsobyFizycznej
               ? DaneIdentyfikacyjneOsobyFizycznej->GetDaneIdentyfikacyjne(pPozycja)
               : nullptr;
}

// Returns the address as a plain TFormNode, or null if the identity section or the person's block
// is absent. The two methods below cast it to the address type they need, and the cast turns null
// or an unsuitable type into null.
TFormNode* TPITSkala::AdresZamieszkaniaBloku(TKogoDane pPozycja) {
    auto* blok = DaneIdentyfikacyjneOsobyFizycznej
                     ? DaneIdentyfikacyjneOsobyFizycznej->GetDaneIdentyfikacyjne(pPozycja)
                     : nullptr;
    return blok ? blok->AdresZamieszkania : nullptr;
}

// The spouse's same-address option of the spouse's address block, which the set's checks ask about.
TPoleFormularza* TPITSkala::AdresZamieszMalzonkTakiSamJakPodatn() {
    auto* adres = dynamic_cast<Ex2022::UPITClasses::TAdres*>(AdresZamieszkaniaBloku(kdMal));
    return adres ? adres->AdresZamieszMalzonkTakiSamJakPodatn : nullptr;
}

QList<TPoleFormularza*> TPITSkala::AdresZamieszkania(TKogoDane pPozycja) {
    auto* adres = dynamic_cast<Ex2022::UPITClasses::TAdresZKrajem*>(AdresZamieszkaniaBloku(pPozycja));
    // A missing address gives an empty list, so callers must check the size before taking a part
    // by index.
    return adres ? adres->DziesiecCzesci() : QList<TPoleFormularza*>();
}

// Fields on the taxpayer's side are allowed at once; only the spouse's side depends on the method
// of taxation.
bool TPITSkala::WarunekWypelnianiaMalzonka(TPoleFormularza* Pole) {
    return PodatnikOnFormWezla(Pole) || WypelnianiePolMalzonkaDozwolone();
}

// Similar to WarunekWypelnianiaMalzonka, but for the spouse's side it asks the surrounding form
// set whether the couple settles jointly and does not look at this return's own option. Without a
// return or a form set around it, the spouse's field is refused.
bool PoleOsobyDozwolone(TPITSkala* pZeznanie, TFormNode* pOpcja) {
    if (PodatnikOnFormWezla(pOpcja)) return true;
    auto* zestaw = pZeznanie ? pZeznanie->GetContextClass<TZestawFormularzy>() : nullptr;
    return zestaw && zestaw->_IsRodzajRozliczenia(rroMalzonkowRazem);
}

// ---------------------------------------------------------------- middle-class relief

void TPITSkala::SetKalkulatorHPN(bool Value) {
    // Acts as a trigger and not as a stored setting: true runs one calculation with the option on,
    // and false does nothing, not even switch the option off.
    if (!Value) return;
    TPIT36_ObliczenieZobowiazaniaPodatkowego* o = ObliczenieZobowiazaniaPodatkowego;
    o->PIT36PIT37_CzyProgrObliczHPN->Tak->SetValue(true);
    // The destructor sets the option back to Nie when the method ends, even if the calculation
    // throws. The guard must stay a named variable: an unnamed temporary would be destroyed at the
    // end of its own statement, and the calculation would run with the option already off.
    struct Wylacz {
        TEnumItem* nie;
        ~Wylacz() { nie->SetValue(true); }
    } wylacz{o->PIT36PIT37_CzyProgrObliczHPN->Nie};
    // Runs while Tak is still selected, so the calculation sees the option on; the guard resets it
    // only after this call returns.
    GlobalSettings()->PerformCalculations();
}

// ---------------------------------------------------------------- registration

void RejestrujKlasyPIT36PIT37() {
    // The class is registered when this function is called and not during static initialisation,
    // so the call must come before anything looks up "TPITSkala" by name.
    RegisterFormClass<TPITSkala>(QStringLiteral("TPITSkala"));
}
