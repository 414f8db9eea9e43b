/*
 * Declares the ZAP-3 form, its two address groups and its bank account box. The form holds its
 * boxes as plain pointers, and its overrides of InitializeChilds and DoCheckErrors are the hooks
 * for building and checking them. The two address classes share one check routine and differ in a
 * single virtual answer, whether the address is compared with the residence address. Through
 * IAdresZamieszkaniaFormy other code can ask the form for its residence address without knowing
 * the form's own type.
 */
#pragma once
// ZAP-3: the update of identification data of a natural person identified by a PESEL.

#include "calc/framework/text_boxes.h"
#include "calc/y2022/formset/footer_line.h"
#include "calc/y2022/formset/identification_context.h"
#include "calc/y2022/formset/identification_data.h"
#include "calc/y2022/formset/kogo_data_bases.h"
#include "calc/y2022/formset/owner_account.h"

// Forward declarations are enough for types held here just as pointers; a source file that calls
// into them has to include their headers.
class TPFData;

namespace Ex2022::UPITClasses {
class TPoleLogiczneTakNie;
class TNaczelnikAdresowaniaZgloszenia;
} // namespace Ex2022::UPITClasses

// The delivery address; the form set recognises it by its class name.
class TZAP3_AdresDoDoreczen : public Ex2022::UPITClasses::TAdresZKrajemNoSynchro {
public:
    using Ex2022::UPITClasses::TAdresZKrajemNoSynchro::TAdresZKrajemNoSynchro;
    void DoCheckErrors() override;

protected:
    // The delivery address, unlike the post box, may not repeat the residence address.
    virtual bool PorownajZZamieszkania() { return true; }
};

// Inherits the delivery address's DoCheckErrors unchanged, so a change to that routine reaches the
// post box address as well.
class TZAP3_AdresSkrytkiPocztowej : public TZAP3_AdresDoDoreczen {
public:
    using TZAP3_AdresDoDoreczen::TZAP3_AdresDoDoreczen;

protected:
    // Turns the comparison off: the post box address may equal the residence address without being
    // an error.
    bool PorownajZZamieszkania() override { return false; }
};

// Entering an account number drops blanks and dashes when what remains is a valid IBAN.
class TZAP3_NumerIBAN : public TPFTekst3500 {
public:
    using TPFTekst3500::TPFTekst3500;
    int GetMaxLen() override { return 30; }
    // Text that does not reduce to a valid IBAN keeps its blanks and dashes, so the user still
    // sees what was typed.
    void SetValue(const QString& v) override;
    void DoCheckErrors() override;
};

class TZAP3 : public TFormularzKogoData, public Ex2022::IAdresZamieszkaniaFormy {
public:
    using TFormularzKogoData::TFormularzKogoData;
    TFormNode* AdresZamieszkaniaIdentyfikacji() override;
    // The bank's country is given and is not Poland.
    bool RachunekZagraniczny();

    // This and the child pointers below start as null, so code that can run before they are
    // created must test them first.
    Ex2022::UPITClasses::TDaneIdentyfikacyjneOsobyFizycznejIAdresZamieszkania* DaneIdentyfikacyjneIAdres =
        nullptr;
    TPFTekst* NrDokumentu = nullptr;
    Ex2022::UPITClasses::TNaczelnikAdresowaniaZgloszenia* NaczelnikAdresowaniaZgloszenia = nullptr;
    TPFTekst* ZAP3_ImieOjca = nullptr;
    TPFTekst* ZAP3_ImieMatki = nullptr;
    TPFTekst* ZAP3_NumerIDNIP = nullptr;
    TPFTekst* ZAP3_Telefon = nullptr;
    TPFLogiczne* ZAP3_TelefonRezygn = nullptr;
    TPFTekst* ZAP3_Faks = nullptr;
    TPFLogiczne* ZAP3_FaksRezygn = nullptr;
    TPFTekst* ZAP3_Email = nullptr;
    TPFLogiczne* ZAP3_EmailRezygn = nullptr;
    Ex2022::UPITClasses::TPoleLogiczneTakNie* ZAP3_AdresDoDoreczenWybor = nullptr;
    TZAP3_AdresDoDoreczen* ZAP3_AdresDoDoreczen = nullptr;
    TZAP3_AdresSkrytkiPocztowej* ZAP3_AdresSkrytkiPocztowej = nullptr;
    Ex2022::UPITClasses::TPoleLogiczneTakNie* ZAP3_AdresDoDoreczenSkrytPocztWybor = nullptr;
    TPFTekst* ZAP3_NumerSkrytPoczt = nullptr;
    TPFLogiczne* ZAP3_RezygnacjaSkrytPoczt = nullptr;
    TPFLogiczne* ZAP3_UtrataAktualnAdresDoDoreczen = nullptr;
    TPFTekst* ZAP3_KrajSiedzibyBanku = nullptr;
    TPFTekst* ZAP3_PosiadaczRachunku = nullptr;
    TPFLogiczne* ZAP3_PosiadaczRachunkuPrzepisz = nullptr;
    // Declared with its own type rather than TPFTekst so that the box gets the account number
    // clean-up on entry.
    TZAP3_NumerIBAN* ZAP3_NumerIBAN = nullptr;
    TPFTekst* ZAP3_KodSWIFT = nullptr;
    TPFTekst* ZAP3_WalutaProwadzonRachun = nullptr;
    TPFLogiczne* ZAP3_RezygnacjaZwrotNadplatyPodatku = nullptr;
    TPFTekst* ZAP3_Podpis = nullptr;
    TPFLogiczne* ZAP3_SkresleniePodpisSkladajacego = nullptr;
    TPFLogiczne* ZAP3_SkresleniePodpisOsReprezentujSklad = nullptr;
    TPFTekst* ZAP3_ImieOsReprezentujacej = nullptr;
    TPFTekst* ZAP3_AdresOsReprezentujacej = nullptr;
    TPFTekst* ZAP3_NazwiskoOsReprezentujacej = nullptr;
    TPFData* ZAP3_DataWypZgloszenia = nullptr;
    TPFTekst* ZAP3_NumerIDOsReprezentujacej = nullptr;
    TPFLogiczne* ZAP3_SkreslenieNIPOsReprezentujacej = nullptr;
    TPFLogiczne* ZAP3_SkresleniePESELOsReprezentujacej = nullptr;
    Ex2022::UPITClasses::TIdDaneDoStopk* IdDaneDoStopk = nullptr;

protected:
    void InitializeChilds() override;
    void DoCheckErrors() override;
};
