/*
 * Runs a table of names through LimitPodatkowyKind: letter case is ignored, but the whole name
 * must match, so a prefix, a trailing space, an unlisted name or an empty text gives 0.
 */
#include "calc/framework/limit_names.h"

#include <gtest/gtest.h>

namespace {

TEST(LimitNames, KindByName) {
    const std::pair<const char*, int> cases[] = {
        {"DataZlozeniaZeznSkalaMax", 1},
        {"limitrocznyulgaodsetkowa", 6},
        {"LIMITROCZNYULGAODSETKOWA", 6},
        {"KwotaZmniejszajacaPodatek", 26},
        {"LimitMiesiecznyDietIKwStanowZwrotKosztOtrzymPrzezOsWykonCzynSpolIObywat", 34},
        {"LimitPrzychZwolnOdPodatArt21Ust1Pkt148", 57},
        {"LimitPrzychZwolnOdPodatArt21Ust1Pkt148IOd152Do154", 61},
        {"LimitTerminalPlatniczyArt26hdUst2", 72},
        {"LimitRocznyKUPDzialOsobistaJedenPodmiot", 2},
        {"LimitRocznyKUPDzialOsobistaKilkaPodmiotow", 3},
        {"LimitMiesiecznyNaTrzecieDziecko", 21},
        {"LimitDziennyNaTrzecieDziecko", 48},
        {"LimitRocznyNaTrzecieDziecko", 51},
        {"", 0},
        {"LimitRocznyUlga", 0},
        {"LimitRocznyUlgaOdsetkowa ", 0},
        {"LimitTerminalPlatniczyArt26hdUst3", 0},
    };
    // The name is streamed into the message because every row shares this one expectation; without
    // it a failure would not tell which row broke.
    for (auto [name, kind] : cases)
        EXPECT_EQ(LimitPodatkowyKind(QString::fromUtf8(name)), kind) << name;
}

} // namespace
