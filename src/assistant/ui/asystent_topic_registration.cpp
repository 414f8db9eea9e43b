/*
 * Makes the assistant's topic collections known by running one registration function per topic
 * header included here, forty in all. Each call is a free function in the namespace of its topic's
 * frame unit, takes no argument and returns nothing that is used. The function keeps no state of
 * its own, so whatever the calls record lives in the units they belong to. Control simply runs
 * from the first call to the last, with no condition and no error handling between them.
 */
#include "assistant/ui/asystent_topic_registration.h"

#include "assistant/ui/asystent_dane_identyfikacyjne_frame.h"
#include "assistant/ui/asystent_darowizna_frame.h"
#include "assistant/ui/asystent_dg_ryczalt_frame.h"
#include "assistant/ui/asystent_dg_zasady_ogolne_frame.h"
#include "assistant/ui/asystent_dspr_bez_ksiag_frame.h"
#include "assistant/ui/asystent_dspr_frame.h"
#include "assistant/ui/asystent_dzialalnosc_nierejestrowana_frame.h"
#include "assistant/ui/asystent_dzialalnosc_osobista_frame.h"
#include "assistant/ui/asystent_emerytura_frame.h"
#include "assistant/ui/asystent_ikze_frame.h"
#include "assistant/ui/asystent_inne_odliczenia_od_dochodu_frame.h"
#include "assistant/ui/asystent_inne_odliczenia_od_podatku_frame.h"
#include "assistant/ui/asystent_inne_zrodla_frame.h"
#include "assistant/ui/asystent_internet_frame.h"
#include "assistant/ui/asystent_najem_ryczalt_frame.h"
#include "assistant/ui/asystent_najem_skala_frame.h"
#include "assistant/ui/asystent_odplatne_zbycie_rzeczy_frame.h"
#include "assistant/ui/asystent_podatek_zaplacony_za_granica_frame.h"
#include "assistant/ui/asystent_prawa_autorskie_frame.h"
#include "assistant/ui/asystent_przetworstwo_roslin_i_zwierzat_frame.h"
#include "assistant/ui/asystent_przychody_zwolnione_od_podatku_frame.h"
#include "assistant/ui/asystent_rehabilitacja_frame.h"
#include "assistant/ui/asystent_skladki_spol_gosp_frame.h"
#include "assistant/ui/asystent_skladki_zus_frame.h"
#include "assistant/ui/asystent_stosunek_pracy_frame.h"
#include "assistant/ui/asystent_termomodernizacja_frame.h"
#include "assistant/ui/asystent_ulga_abolicyjna_frame.h"
#include "assistant/ui/asystent_ulga_na_dzieci_frame.h"
#include "assistant/ui/asystent_waluty_wirtualne_frame.h"
#include "assistant/ui/asystent_wyszkolenie_uczniow_frame.h"
#include "assistant/ui/asystent_zaliczki_pit28_frame.h"
#include "assistant/ui/asystent_zaliczki_pit36l_frame.h"
#include "assistant/ui/asystent_zaliczki_pit38_frame.h"
#include "assistant/ui/asystent_zaliczki_pit39_frame.h"
#include "assistant/ui/asystent_zaliczki_skala_frame.h"
#include "assistant/ui/asystent_ze_sprzedarzy_przetworzonych_produktow_ryczalt_frame.h"
#include "assistant/ui/asystent_zrodlo_pit38_frame.h"
#include "assistant/ui/asystent_zrodlo_pit39_frame.h"
#include "assistant/ui/asystent_zwolnienie_ryczalt_frame.h"
#include "assistant/ui/asystent_zwrot_swiadczen_frame.h"

// A new topic needs two edits in this unit: the include of its frame header and a call in this
// list. A topic whose call is left out still compiles, so the omission shows up only at run time.
// The function has no guard against a second run; calling it twice repeats every registration.
void RegisterAsystentTopicClasses() {
    uAsystentStosunekPracyFrame::RegisterStosunekPracyTopic();
    uAsystentEmeryturaFrame::RegisterEmeryturaTopic();
    uAsystentPrawaAutorskieFrame::RegisterPrawaAutorskieTopic();
    uAsystentDarowiznaFrame::RegisterDarowiznaTopic();
    uAsystentDzialalnoscNierejestrowanaFrame::RegisterDzialalnoscNierejestrowanaTopic();
    uAsystentPrzetworstwoRoslinIZwierzatFrame::RegisterPrzetworstwoRoslinIZwierzatTopic();
    uAsystentRehabilitacjaFrame::RegisterRehabilitacjaTopic();
    uAsystentInternetFrame::RegisterInternetTopic();
    uAsystentSkladkiSpolGospFrame::RegisterSkladkiSpolGospTopic();
    // Declared in asystent_zwrot_swiadczen_frame.h, whose name is shorter than the namespace;
    // search by the namespace when looking for the unit.
    uAsystentZwrotNienalezniePobranychSwiadczenFrame::RegisterZwrotNienalezniePobranychSwiadczenTopic();
    uAsystentTermomodernizacjaFrame::RegisterTermomodernizacjaTopic();
    uAsystentIKZEFrame::RegisterIKZETopic();
    uAsystentWyszkolenieUczniowFrame::RegisterWyszkolenieUczniowTopic();
    uAsystentUlgaAbolicyjnaFrame::RegisterUlgaAbolicyjnaTopic();
    uAsystentInneOdliczeniaOdDochoduFrame::RegisterInneOdliczeniaOdDochoduTopic();
    uAsystentInneOdliczeniaOdPodatkuFrame::RegisterInneOdliczeniaOdPodatkuTopic();
    uAsystentZaliczkiPIT28Frame::RegisterZaliczkiPIT28Topic();
    uAsystentZaliczkiPIT38Frame::RegisterZaliczkiPIT38Topic();
    uAsystentZaliczkiPIT39Frame::RegisterZaliczkiPIT39Topic();
    uAsystentZaliczkiSkalaFrame::RegisterZaliczkiSkalaTopic();
    uAsystentPrzychodyZwolnioneOdPodatkuFrame::RegisterPrzychodyZwolnioneOdPodatkuTopic();
    // The spelling "Sprzedarzy" is shared by the header, the namespace and the function, so a
    // change in one place has to be made in the others too.
    uAsystentZeSprzedarzyPrzetworzonychProduktowRyczaltFrame::
        RegisterZeSprzedarzyPrzetworzonychProduktowRyczaltTopic();
    uAsystentZwolnienieRyczaltFrame::RegisterZwolnienieRyczaltTopic();
    // This topic and the next one come from asystent_dspr_frame.h and
    // asystent_dspr_bez_ksiag_frame.h; they are separate registrations with separate namespaces,
    // not variants of one call.
    uAsystentDzialySpecjalneProdukcjiRolnejFrame::RegisterDzialySpecjalneProdukcjiRolnejTopic();
    uAsystentDzialySpecjalneProdukcjiRolnejBezKsiagFrame::
        RegisterDzialySpecjalneProdukcjiRolnejBezKsiagTopic();
    // The tree compares collection class names with TAsystentSkladkiZUSCollection to offer an
    // empty item's delete button early, so renaming the registered class needs the same change
    // there.
    uAsystentSkladkiZUSFrame::RegisterSkladkiZUSTopic();
    uAsystentZaliczkiPIT36LFrame::RegisterZaliczkiPIT36LTopic();
    uAsystentDaneIdentyfikacyjneFrame::RegisterDaneIdentyfikacyjneTopic();
    uAsystentInneZrodlaFrame::RegisterInneZrodlaTopic();
    uAsystentOdplatneZbycieRzeczyFrame::RegisterOdplatneZbycieRzeczyTopic();
    uAsystentNajemSkalaFrame::RegisterNajemSkalaTopic();
    uAsystentNajemRyczaltFrame::RegisterNajemRyczaltTopic();
    uAsystentDGZasadyOgolneFrame::RegisterDGZasadyOgolneTopic();
    uAsystentDGRyczaltFrame::RegisterDGRyczaltTopic();
    // The tree also recognises this topic by class name, and hangs its per-child nodes directly
    // under the relief's item. A renamed class would lose that layout without a compile error.
    uAsystentUlgaNaDzieciFrame::RegisterUlgaNaDzieciTopic();
    uAsystentPodatekZaplaconyZaGranicaFrame::RegisterPodatekZaplaconyZaGranicaTopic();
    uAsystentZrodloPIT38Frame::RegisterZrodloPIT38Topic();
    uAsystentZrodloPIT39Frame::RegisterZrodloPIT39Topic();
    uAsystentWalutyWirtualneFrame::RegisterWalutyWirtualneTopic();
    uAsystentDzialalnoscOsobistaFrame::RegisterDzialalnoscOsobistaTopic();
}
