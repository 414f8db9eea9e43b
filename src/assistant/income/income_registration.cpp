/*
 * Fills the root's creation table by pairing one topic row with one maker function per call. The
 * makers are handed over as function pointers and none is called here, so running the routine
 * builds no collection; a maker does that later, when it is given a root node. The makers come
 * from the topic headers included below, and one header can serve several rows, as the rental one
 * does.
 */
#include "assistant/income/income_registration.h"

#include "assistant/engine/asystent.h"
#include "assistant/income/dane_identyfikacyjne.h"
#include "assistant/income/dg_ryczalt.h"
#include "assistant/income/dg_zasady_ogolne.h"
#include "assistant/income/dzialalnosc_osobista.h"
#include "assistant/income/dzialy_produkcji_rolnej.h"
#include "assistant/income/emerytura.h"
#include "assistant/income/inne_zrodla.h"
#include "assistant/income/najem.h"
#include "assistant/income/nierejestrowana.h"
#include "assistant/income/odplatne_zbycie.h"
#include "assistant/income/podatek_zagranica.h"
#include "assistant/income/prawa_autorskie.h"
#include "assistant/income/przetworstwo.h"
#include "assistant/income/przychody_zwolnione.h"
#include "assistant/income/skladki_zus.h"
#include "assistant/income/sprz_przet_ryczalt.h"
#include "assistant/income/stosunek_pracy.h"
#include "assistant/income/zaliczki_pit36l.h"
#include "assistant/income/zaliczki_ryczalt.h"
#include "assistant/income/zaliczki_skala.h"
#include "assistant/income/zrodla_kapitalowe.h"
#include "assistant/income/zwolnienie_ryczalt.h"

// No row appears twice, so no call replaces the maker of another and their order has no effect
// within this routine. A new topic needs its own row, a maker that takes the root node and returns
// a TAsyCollection*, and one more call here.
void RejestrujTematyDochodow() {
    SetAsystentTopicMaker(TAsyTopicRow::DaneIdentyfikacyjne, &MakeDaneIdentyfikacyjneCol);
    SetAsystentTopicMaker(TAsyTopicRow::PrzychodyZwolnioneOdPodatku, &MakePrzychodyZwolnioneOdPodatkuCol);
    SetAsystentTopicMaker(TAsyTopicRow::StosunekPracy, &MakeStosunekPracyCol);
    SetAsystentTopicMaker(TAsyTopicRow::Emerytura, &MakeEmeryturaCol);
    SetAsystentTopicMaker(TAsyTopicRow::DzialalnoscOsobista, &MakeDzialalnoscOsobistaCol);
    SetAsystentTopicMaker(TAsyTopicRow::PrawaAutorskie, &MakePrawaAutorskieCol);
    SetAsystentTopicMaker(TAsyTopicRow::OdplatneZbycieRzeczyArt10, &MakeOdplatneZbycieRzeczyArt10Col);
    SetAsystentTopicMaker(TAsyTopicRow::InneZrodla, &MakeInneZrodlaCol);
    SetAsystentTopicMaker(TAsyTopicRow::ZaliczkiSkala, &MakeZaliczkiSkalaCol);
    SetAsystentTopicMaker(TAsyTopicRow::DGZasadyOgolne, &MakeDzialGospZasadyOgolneCol);
    // This row and the next differ only by the BezKsiag ending. The makers share one signature, so
    // a swapped pair would still compile and give the wrong collection.
    SetAsystentTopicMaker(TAsyTopicRow::DzialySpecjalneProdukcjiRolnej,
                          &MakeDzialySpecjalneProdukcjiRolnejCol);
    SetAsystentTopicMaker(TAsyTopicRow::DzialySpecjalneProdukcjiRolnejBezKsiag,
                          &MakeDzialySpecjalneProdukcjiRolnej_BezKsiagCol);
    SetAsystentTopicMaker(TAsyTopicRow::DzialalnoscNierejestrowana, &MakeDzialalnoscNierejestrowanaCol);
    SetAsystentTopicMaker(TAsyTopicRow::PrzetworstwoRoslinIZwierzat, &MakePrzetworstwoRoslinIZwierzatCol);
    SetAsystentTopicMaker(TAsyTopicRow::ZaliczkiPIT36L, &MakeZaliczkiPIT36LCol);
    SetAsystentTopicMaker(TAsyTopicRow::PodatekZaplaconyZaGranica, &MakePodatekZaplaconyZaGranicaCol);
    SetAsystentTopicMaker(TAsyTopicRow::DGRyczalt, &MakeDzialGospRyczaltCol);
    SetAsystentTopicMaker(TAsyTopicRow::ZwolnienieRyczalt, &MakeOsobaKorzystaZeZwolnieniaArt21RyczaltCol);
    // Rental takes two rows because its two collections write to different returns: this one to
    // the scale return and its PIT/ZG annexes, the next one to PIT-28.
    SetAsystentTopicMaker(TAsyTopicRow::NajemSkala, &MakeNajemSkalaCol);
    SetAsystentTopicMaker(TAsyTopicRow::NajemRyczalt, &MakeNajemRyczaltCol);
    SetAsystentTopicMaker(TAsyTopicRow::SprzPrzetProdRosZwierzRyczal, &MakeSprzPrzetProdRosZwierzRyczaltCol);
    SetAsystentTopicMaker(TAsyTopicRow::ZrodlaPIT38, &MakeZrodloPIT38Col);
    SetAsystentTopicMaker(TAsyTopicRow::WalutyWirtualne, &MakeWalutyWirtualneCol);
    SetAsystentTopicMaker(TAsyTopicRow::ZrodlaPIT39, &MakeZrodloPIT39Col);
    SetAsystentTopicMaker(TAsyTopicRow::ZaliczkiPIT38, &MakeZaliczkiPIT38Col);
    SetAsystentTopicMaker(TAsyTopicRow::ZaliczkiPIT39, &MakeZaliczkiPIT39Col);
    SetAsystentTopicMaker(TAsyTopicRow::ZaliczkiPIT28, &MakeZaliczkiPIT28Col);
    SetAsystentTopicMaker(TAsyTopicRow::SkladkiZus, &MakeSkladkiZusCol);
}
