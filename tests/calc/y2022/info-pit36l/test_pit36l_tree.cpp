/*
 * Pins the structure of a new PIT-36L and what changes when it becomes a PIT-36LS. The first test
 * compares the direct children of the form with a table of class names in creation order, then
 * checks by pointer the places where class names repeat, and finally the captions built from
 * months and box numbers. The second test switches the variant with NaS and follows the caption,
 * the symbol and the list of boxes left empty. Neither test enters amounts or recalculates by
 * itself, so the values read are those of construction and of the switch.
 */
#include "pit36l_fixture.h"

namespace pit36l_test {

// Every direct child of a new PIT-36L, in creation order (node numbers and the saved order follow it).
TEST_F(PIT36LTest, NewFormHasItsRowsInCreationOrder) {
    // A new child belongs in this table at the place where the form creates it. Inserting one in
    // the middle shifts every later row, and with it the fixed indexes used further down.
    struct Row {
        // Counts from 1, while GetChilds counts from 0; the loop below subtracts one. The number
        // also labels a failed row.
        int Nr;
        const char* Klasa;
    } const rows[] = {
        {1, "TPIT36L_CzymJestem"},
        {2, "TPFTekst"},
        {3, "TPIT36L_Rok"},
        {4, "TPIT36L_UrzadSkarbowy"},
        {5, "TCelZlozeniaFormularza"},
        {6, "TRodzajKorekty"},
        {7, "TPIT36L_DaneIdentyfikacyjneOsobyFizycznej"},
        {8, "TPIT36L_InfDodat_5LatZwolnienieArt44Ust7a7f"},
        {9, "TPIT36L_InfDodatZwrotNiewykorzystOdliczArt26ea"},
        {10, "TPIT36L_RokZwolnieniaArt44Ust7a"},
        {11, "TPIT36L_ZlozylSprawozdAPAP"},
        {12, "TPIT36L_WybMetUstalDatPowstPrzychArt14Ust1j"},
        {13, "TPIT36L_WybMetUstalRoznKursArt14bUst2"},
        {14, "TPIT36L_RezygnZeStosUstalRoznKursArt14bUst2"},
        {15, "TPIT36L_WybProwadzKsiagRachArt24aUst5"},
        {16, "TPIT36L_WybrKwartSposWplacZalArt44Ust3h"},
        {17, "TPIT36L_WybWplacZalFormUproszczonArt44Ust6b"},
        {18, "TPIT36L_PrzychDG"},
        {19, "TPIT36L_KosztyDG"},
        {20, "TPIT36L_DochodDG"},
        {21, "TPIT36L_StrataDG"},
        {22, "TPIT36L_ZaliczkaDG"},
        {23, "TPIT36L_PrzychDSPR"},
        {24, "TPIT36L_KosztyDSPR"},
        {25, "TPIT36L_DochodDSPR"},
        {26, "TPIT36L_StrataDSPR"},
        {27, "TPIT36L_ZaliczkaDSPR"},
        {28, "TPIT36L_StratyZLatUbieglych_zrodla"},
        {29, "TPIT36L_StratyZLatUbieglych"},
        {30, "TPIT36L_SkladkiZUS"},
        {31, "TPIT36L_SkladkUbezpZdrowotnArt30cUst2Pkt2"},
        {32, "TPIT36L_OdliczenOdDochodZPITO"},
        {33, "TPIT36L_DochodPoOdliczeniach"},
        {34, "TPIT36L_OdliczZTytKUPPoniesNaDzialalnBadawRozwoj"},
        {35, "TPIT36L_OdliczeniaDoKtorychUtraconoPrawo"},
        {36, "TPIT36L_ZwiekszPodstObliczPodat"},
        {37, "TPIT36L_ZmniejszenieStratyDG"},
        {38, "TPIT36L_ZmniejszenieStratyDSPR"},
        {39, "TPIT36L_StrataDGPoZmniejszeniach"},
        {40, "TPIT36L_StrataDSPRPoZmniejszeniach"},
        {41, "TPIT36L_PodstawObliczPodatkPrzedZaokragl"},
        {42, "TPIT36L_PodstawaObliczeniaPodatku"},
        {43, "TPIT36L_ObliczonyPodatek"},
        {44, "TPIT36L_DoliczeniaDoPodatku"},
        {45, "TPIT36L_TytulDoliczeniaDoPodatku"},
        {46, "TPIT36L_PodatekZaplaconyZaGranicaArt30cUst4i5"},
        {47, "TPIT36L_Podatek"},
        {48, "TPIT36L_OdliczenOdPodatkuZPITO"},
        {49, "TPIT36L_PodatekPoOdliczeniu"},
        {50, "TPIT36L_PodatekNalezny"},
        {51, "TPIT36L_SumaNaleznychZaliczekZaRok"},
        {52, "TPIT36L_RoznicaPomPodatkiemNalASumaZaliczek"},
        {53, "TPIT36L_RoznicaPomSumaZaliczekAPodatkiemNal"},
        {54, "TPIT36L_ZryczPodDochArt29_30_30a"},
        {55, "TPIT36L_ZryczPodObliczOdPrzychPozaRP"},
        {56, "TPIT36L_PodatekZaplZaGranicaArt30aUst9"},
        {57, "TPIT36L_RoznicaPomZryczPodatkiemAPodZaplZaGranica"},
        {58, "TPIT36L_PodatekWykazWPITIP"},
        {59, "TPIT36L_KwotaDoZaplaty"},
        {60, "TPIT36L_Nadplata"},
        {61, "TPIT36L_DochPrzychWykazNaPodstArt45Ust3c"},
        {62, "TOPP"},
        {63, "TPIT36L_InneInformacje"},
        {64, "TPIT36L_IloscPITB"},
        {65, "TPIT36L_IloscPITZ"},
        {66, "TPIT36L_IloscPITWZ"},
        {67, "TPIT36L_IloscPITSE"},
        {68, "TPIT36L_IloscPITZG"},
        {69, "TPIT36L_IloscPITBR"},
        {70, "TPIT36L_IloscPITDS"},
        {71, "TPIT36L_IloscPITMIT"},
        {72, "TPIT36L_IloscPITIP"},
        {73, "TPIT36L_IloscPITPM"},
        {74, "TPIT36L_IloscPITO"},
        {75, "TPIT36L_IloscPITNZI"},
        {76, "TPIT36L_PosiadaczRachunku"},
        {77, "TPIT36L_KrajSiedzibyBankuOddz"},
        {78, "TPIT36L_PelnyNumerRach"},
        {79, "TPIT36L_WalutaProwadzonRachun"},
        {80, "TPIT36L_PodpisPodatnika"},
        {81, "TPIT36L_ImieINazwiskoPelnomocnika"},
        {82, "TPIT36L_RycoB"},
        {83, "TPIT36L_RycoZ"},
        {84, "TRycoZG"},
        {85, "TRycoO"},
        {86, "TORDZUy"},
        {87, "TUSPWy"},
        {88, "TRycoDS"},
        {89, "TPIT36L_RycoBR"},
        {90, "TRycoMIT"},
        {91, "TRycoNZI"},
        {92, "TRycoPM"},
        {93, "TRycoIP"},
        {94, "TRycoSE"},
        {95, "TRycoWZ"},
        {96, "TPIT36L_Progresja"},
        {97, "TPIT36L_StrataNieodliczPrzezZmarlPrzeds"},
        {98, "TKwotaCNieujemna"},
        {99, "TKwotaCNieujemna"},
        {100, "TKwotaCNieujemna"},
        {101, "TKwotaCNieujemna"},
        {102, "TKwotaCNieujemna"},
        {103, "TKwotaCNieujemna"},
        {104, "TKwotaCNieujemna"},
        {105, "TKwotaCNieujemna"},
        {106, "TKwotaCNieujemna"},
        {107, "TKwotaCNieujemna"},
        {108, "TKwotaCNieujemna"},
        {109, "TKwotaCNieujemna"},
        {110, "TPIT36L_ZaplaconPodatekArt30gMiesiac"},
        {111, "TPIT36L_ZaplaconPodatekArt30gMiesiac"},
        {112, "TPIT36L_ZaplaconPodatekArt30gMiesiac"},
        {113, "TPIT36L_ZaplaconPodatekArt30gMiesiac"},
        {114, "TPIT36L_ZaplaconPodatekArt30gMiesiac"},
        {115, "TPIT36L_ZaplaconPodatekArt30gMiesiac"},
        {116, "TPIT36L_ZaplaconZalArt44Ust1Miesiac"},
        {117, "TPIT36L_ZaplaconZalArt44Ust1Miesiac"},
        {118, "TPIT36L_ZaplaconZalArt44Ust1Miesiac"},
        {119, "TPIT36L_ZaplaconZalArt44Ust1Miesiac"},
        {120, "TPIT36L_ZaplaconZalArt44Ust1Miesiac"},
        {121, "TPIT36L_ZaplaconZalArt44Ust1Miesiac"},
        {122, "TKwotaCNieujemna"},
        {123, "TKwotaCNieujemna"},
        {124, "TKwotaCNieujemna"},
        {125, "TKwotaCNieujemna"},
        {126, "TKwotaCNieujemna"},
        {127, "TKwotaCNieujemna"},
        {128, "TKwotaCNieujemna"},
        {129, "TKwotaCNieujemna"},
        {130, "TKwotaCNieujemna"},
        {131, "TKwotaCNieujemna"},
        {132, "TKwotaCNieujemna"},
        {133, "TKwotaCNieujemna"},
        {134, "TPIT36L_ZaplaconPodatekArt30gMiesiac"},
        {135, "TPIT36L_ZaplaconPodatekArt30gMiesiac"},
        {136, "TPIT36L_ZaplaconPodatekArt30gMiesiac"},
        {137, "TPIT36L_ZaplaconPodatekArt30gMiesiac"},
        {138, "TPIT36L_ZaplaconPodatekArt30gMiesiac"},
        {139, "TPIT36L_ZaplaconPodatekArt30gMiesiac"},
        {140, "TPIT36L_ZaplaconZalArt44Ust1Miesiac"},
        {141, "TPIT36L_ZaplaconZalArt44Ust1Miesiac"},
        {142, "TPIT36L_ZaplaconZalArt44Ust1Miesiac"},
        {143, "TPIT36L_ZaplaconZalArt44Ust1Miesiac"},
        {144, "TPIT36L_ZaplaconZalArt44Ust1Miesiac"},
        {145, "TPIT36L_ZaplaconZalArt44Ust1Miesiac"},
        {146, "TPoleLogiczneTakNie"},
        {147, "TPoleLogiczneTakNie"},
        {148, "TPIT36L_NaleznZalArt44Ust1Pkt1Razem"},
        {149, "TPIT36L_NaleznPodatekArt30gRazem"},
        {150, "TPIT36L_ZaplaconPodatekArt30gRazem"},
        {151, "TPIT36L_ZaplaconZalArt44Ust1Pkt1Razem"},
        {152, "TPIT36L_ZryczPodDochArt44Ust1b"},
        {153, "TPIT36L_OdsetkiArt22eUst1Pkt4IUst2"},
        {154, "TPIT36L_SumaWplatDokonPrzezPodatn"},
        {155, "TPIT36L_RoznicaNalPodArt30gAPodatNalezn"},
        {156, "TPosiadaWaznKDR"},
        {157, "TPIT36L_ImieNazwPodpisZarzadcySukcesyj"},
        {158, "TPIT36L_PITWZppDGSumaKwZwiekszStratZmniejszPodstOblPodNaPIT36L"},
        {159, "TPIT36L_PITWZppDGSumaKwZmniejszStratZwiekszPodstOblPodNaPIT36L"},
        {160, "TPIT36L_PITWZppDSPRSumaKwZwiekszStratZmniejszPodstOblPodNaPIT36L"},
        {161, "TPIT36L_PITWZppDSPRSumaKwZmniejszStratZwiekszPodstOblPodNaPIT36L"},
        {162, "TPIT36L_ZwiekszStratArt26iUst2Pkt1Ust8DG"},
        {163, "TPIT36L_StrataPoZwiekszDG"},
        {164, "TPIT36L_ZmniejszStratArt26iUst2Pkt2Ust7DG"},
        {165, "TPIT36L_StrataPoZmniejszDoOdliczWKolejnLatDG"},
        {166, "TPIT36L_KwDoliczenDoPodstOblPodatDG"},
        {167, "TPIT36L_ZwiekszStratArt26iUst2Pkt1Ust8DSPR"},
        {168, "TPIT36L_StrataPoZwiekszDSPR"},
        {169, "TPIT36L_ZmniejszStratArt26iUst2Pkt2Ust7DSPR"},
        {170, "TPIT36L_StrataPoZmniejszDoOdliczWKolejnLatDSPR"},
        {171, "TPIT36L_KwDoliczenDoPodstOblPodatDSPR"},
        {172, "TPIT36L_PodstawObliczPodatkCzescZwZm"},
        {173, "TPIT36L_ZwiekszPodstOblPodatArt26iUst1Pkt2Ust7DG"},
        {174, "TPIT36L_ZwiekszPodstOblPodatArt26iUst1Pkt2Ust7DSPR"},
        {175, "TPIT36L_ZwiekszPodstOblPodatArt26iUst1Pkt2Ust7"},
        {176, "TPIT36L_ZmniejszPodstOblPodatArt26iUst1Pkt1Ust8DG"},
        {177, "TPIT36L_ZmniejszPodstOblPodatArt26iUst1Pkt1Ust8DSPR"},
        {178, "TPIT36L_ZmniejszPodstOblPodatArt26iUst1Pkt1Ust8"},
        {179, "TPIT36L_PodstOblPodatPoZwiekszZmniejsz"},
        {180, "TPIT36L_NieodlWPoprzedLatZmniejszPodstOblPodat"},
        {181, "TPIT36L_PodstOblPodatPoOdlicz"},
        {182, "TPIT36L_UlgaNaPowrotArt21Ust1Pkt152"},
        {183, "TPIT36L_UlgaDlaRodzin4PlusArt21Ust1Pkt153"},
        {184, "TPIT36L_UlgaDlaPracujSeniorArt21Ust1Pkt154"},
        {185, "TPIT36L_PrzychZwolnOdPodatArt21Ust1Pkt152"},
        {186, "TPIT36L_PrzychZwolnOdPodatArt21Ust1Pkt153"},
        {187, "TPIT36L_PrzychZwolnOdPodatArt21Ust1Pkt154"},
        {188, "TPIT36L_KorzystZeZwolnArt21Ust1Pkt63b"},
        {189, "TPIT36L_OdliczZTytKosztProdProbnArt26ga"},
        {190, "TPIT36L_OdliczZTytKUPCelZwiekszPrzychArt26gb"},
        {191, "TPIT36L_OdliczZTytKUPDzialSportKultSzkolnArt26ha"},
        {192, "TPIT36L_OdliczZTytWydatkTerminalPlatniczArt26hd"},
        {193, "TPIT36L_OdliczZTytKUPRobotyzacArt52jb"},
        {194, "TPIT36L_PodatNalDochZCofnZezwUchylDecOWspArt21Ust5c"},
        {195, "TIdDaneDoStopk"},
    };
    TPIT36L* f = PIT36L(Zestaw());
    // The count is asserted before the loop: with fewer children the loop would ask for an index
    // that does not exist, and an extra child at the end would otherwise pass unnoticed.
    ASSERT_EQ(f->ChildCount(), int(std::size(rows)));
    // Comparing class names cannot tell two neighbours of the same class apart, such as rows 98 to
    // 109. The pointer checks on the month boxes below cover some of those places.
    for (const Row& r : rows)
        EXPECT_EQ(f->GetChilds(r.Nr - 1)->ClassName(), QString::fromLatin1(r.Klasa)) << r.Nr;
    // The first option of the variant box is ticked; the number box follows the last option.
    EXPECT_TRUE(f->CzymJestem->JestemPIT36L->GetValue());
    // IDs also count nested nodes. The options inside row 1 take their numbers before row 2 gets
    // one, so an option added to the variant box moves the ID of every node after it.
    EXPECT_EQ(f->NrDokumentu->ID(), f->CzymJestem->JestemPIT36LS->ID() + 1);
    // Month boxes in two halves: month 7 of the first array comes after month 6 of the last one.
    EXPECT_EQ(f->GetChilds(97), f->PIT36L_NaleznZalArt44Ust1Pkt1M[1]);
    // Index 121 is row 122. Creating all twelve months of one array in a single run would put
    // month 7 at index 103 and change the saved order.
    EXPECT_EQ(f->GetChilds(121), f->PIT36L_NaleznZalArt44Ust1Pkt1M[7]);
    // Index 120 is row 121, the last box of the first half and the direct neighbour of month 7
    // above.
    EXPECT_EQ(f->GetChilds(120), f->PIT36L_ZaplaconZalArt44Ust1Pkt1M[6]);
    // The month arrays are indexed from 1, and the caption shows the index as a Roman numeral.
    EXPECT_EQ(f->PIT36L_NaleznZalArt44Ust1Pkt1M[1]->GetCaption(), QStringLiteral("Należna zaliczka I"));
    EXPECT_EQ(f->PIT36L_NaleznZalArt44Ust1Pkt1M[3]->GetCaption(),
              QStringLiteral("Należna zaliczka III / I kwartał"));
    // The same rule at the upper end of the range: month 12 closes quarter IV.
    EXPECT_EQ(f->PIT36L_ZaplaconPodatekArt30gM[12]->GetCaption(),
              QStringLiteral("Zapłacony podatek, o którym mowa w art. 30g ustawy XII / IV kwartał"));
    // The interest is built differently from the advances. Row 153 is a single child of the form
    // and holds its months as its own children, so they take no rows in the table above. The field
    // is cast to the array type to reach them.
    auto* odsetki =
        dynamic_cast<Ex2022::uPIT36L::TKwotaCNieujemnaMonthArray*>(f->PIT36L_OdsetkiArt22eUst1Pkt4IUst2);
    // Asserted because the next lines dereference the result of the cast.
    ASSERT_NE(odsetki, nullptr);
    EXPECT_EQ(odsetki->ChildCount(), 12);
    // Month is indexed from 1 too, so 9 gives IX. The caption names no quarter here, although
    // September ends one.
    EXPECT_EQ(odsetki->Month[9]->GetCaption(), QStringLiteral("Odsetki IX"));
    // The lump-sum tax captions name rows 55 and 56 by their box-number tokens.
    const QString poz = f->PIT36L_ZryczPodObliczOdPrzychPozaRP->NumerPola() + QStringLiteral(", ") +
                        f->PIT36L_PodatekZaplZaGranicaArt30aUst9->NumerPola() +
                        QStringLiteral(" i w części L");
    // The expected ending is put together from the box numbers of the two fields, so a renumbered
    // form still passes, but a caption with fixed numbers would fail once the boxes move. endsWith
    // leaves the beginning of the caption unchecked.
    EXPECT_TRUE(f->PIT36L_ZryczPodDochArt29_30_30a->GetCaption().endsWith(QStringLiteral("w poz. ") + poz));
    // Part 2 ends with the same box numbers plus a remark on rounding, which matches the
    // calculation: in the lump-sum test a part 2 difference of 51.40 becomes 51.
    EXPECT_TRUE(f->PIT36L_pp2ZryczPodDochArt29_30_30a->GetCaption().endsWith(
        poz + QStringLiteral(" (po zaokrągleniu do pełnych złotych)")));
    // The two fields share one caption. They are compared with each other, so a change of wording
    // passes as long as it reaches both.
    EXPECT_EQ(f->PIT36L_KwDoliczenDoPodstOblPodatDG->GetCaption(),
              f->PIT36L_PodstawObliczPodatkCzescZwZm->GetCaption());
    EXPECT_EQ(f->DaneIdentyfikacyjne->NrIdent->NumerIdentyfikacyjnyOsobyFizycznej->GetCaption(),
              QStringLiteral("Identyfikator podatkowy NIP"));
    // Progresja has to start as false on a form without data.
    EXPECT_FALSE(f->PIT36L_Progresja->GetValue());
}

// The S variant is a state of the same form object, not another class. The test therefore reads
// the same getters before and after the switch on one object.
TEST_F(PIT36LTest, VariantSetsCaptionAndListOfBoxesLeftEmpty) {
    TPIT36L* f = PIT36L(Zestaw());
    EXPECT_EQ(f->GetCaption(), QStringLiteral("PIT-36L"));
    EXPECT_EQ(f->SymbolFormularza(), QStringLiteral("PIT-36L"));
    // The list grows from 3 boxes to 19, so S leaves sixteen more boxes empty. Just the length is
    // checked; a box swapped for another would pass.
    EXPECT_EQ(f->ListaNIEwypenianych().size(), 3);
    NaS(f, true);
    EXPECT_TRUE(f->GetSTypeFormul());
    EXPECT_EQ(f->GetCaption(), QStringLiteral("PIT-36LS"));
    // The caption changes but the symbol does not, so code that needs to tell the variants apart
    // has to ask GetSTypeFormul and not compare symbols.
    EXPECT_EQ(f->SymbolFormularza(), QStringLiteral("PIT-36L"));
    EXPECT_EQ(f->ListaNIEwypenianych().size(), 19);
    // Clearing the form keeps the variant; the variant is no data of the user.
    EXPECT_TRUE(f->CzymJestem->BrakDanychUzytkownika());
    // The clearing is called on the variant box itself, the most direct case. If it reset the
    // ticks, emptying a PIT-36LS would lose the chosen variant and with it the caption and the
    // longer list checked above.
    f->CzymJestem->SetDeepEmpty(true);
    EXPECT_TRUE(f->GetSTypeFormul());
}

} // namespace pit36l_test
