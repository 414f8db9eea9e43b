#include "transfer/year/year_forms.h"

#include <array>

namespace year_forms_cpp {
const char* const cNames[cRyco2022Count] = {
    "PIT37",    "PIT36",        "PIT36S",       "PIT36L",       "PIT36LS",      "PIT38",    "PIT39",
    "PIT28",    "PIT28S",       "PIT16A",       "PITCFC",       "ZAP3",         "NIP7",     "NIP7B2_5",
    "NIP7C3_5", "NIP7D2_5",     "PITTP",        "PITTP_2",      "PITTPZ_2",     "PITMIT",   "PITNZI",
    "PITPM",    "PITIP",        "PITSE",        "PITWZ",        "PITCFI",       "PITO",     "PITB",
    "PITD",     "PITDS",        "PITBR",        "PIT2K",        "PITZ",         "PITZG",    "PITM",
    "PIT28A",   "PIT28B",       "ORDZU",        "PITWZR",       "SSEA",         "SSERA",    "SSER",
    "OSDP",     "OLDCT",        "DSF1",         "APAP",         "APAPZ",        "USPW1",    "USPW2",
    "UPO",      "PIT40A11A_18", "PIT40A11A_19", "PIT40A11A_20", "PIT40A11A_21", "PIT8C",    "PIT8C_10",
    "PIT8C_11", "PITOP",        "PITOPBIS",     "PITR_20",      "PITR_21",      "PIT11_24", "PIT11_25",
    "PIT11_26", "PIT11_27",     "PIT11_28",     "PIT11_29",     "PITCSR",       "PITRB",    "PITDZ",
    "PITDZZ"};
} // namespace year_forms_cpp

const TFormulNameArray& cFormulSymbols() {
    // Symbols, captions, family names and standard symbols of the year's forms (no family for UPO).
    static const TFormulNameArray table = {
        {0, QStringLiteral("P37_29"), QStringLiteral("PIT-37"), QStringLiteral("PIT37"),
         QStringLiteral("PIT37_29")},
        {1, QStringLiteral("P36_30"), QStringLiteral("PIT-36"), QStringLiteral("PIT36"),
         QStringLiteral("PIT36_30")},
        {2, QStringLiteral("P36S_30"), QStringLiteral("PIT-36S"), QStringLiteral("PIT36S"),
         QStringLiteral("PIT36S_30")},
        {3, QStringLiteral("P36L_19"), QStringLiteral("PIT-36L"), QStringLiteral("PIT36L"),
         QStringLiteral("P36L_19")},
        {4, QStringLiteral("P36LS_19"), QStringLiteral("PIT-36LS"), QStringLiteral("PIT36LS"),
         QStringLiteral("P36LS_19")},
        {5, QStringLiteral("P38_16"), QStringLiteral("PIT-38"), QStringLiteral("PIT38"),
         QStringLiteral("PIT38_16")},
        {6, QStringLiteral("P39_12"), QStringLiteral("PIT-39"), QStringLiteral("PIT39"),
         QStringLiteral("PIT39_12")},
        {7, QStringLiteral("P28_25"), QStringLiteral("PIT-28"), QStringLiteral("PIT28"),
         QStringLiteral("P28_25")},
        {8, QStringLiteral("P28S_25"), QStringLiteral("PIT-28S"), QStringLiteral("PIT28S"),
         QStringLiteral("P28S_25")},
        {9, QStringLiteral("P16A_13"), QStringLiteral("PIT-16A"), QStringLiteral("PIT16A"),
         QStringLiteral("PIT16A_13")},
        {10, QStringLiteral("PCFC_4"), QStringLiteral("PIT-CFC"), QStringLiteral("PITCFC"),
         QStringLiteral("PCFC_4")},
        {11, QStringLiteral("Z3_6"), QStringLiteral("ZAP-3"), QStringLiteral("ZAP3"),
         QStringLiteral("ZAP3_6")},
        {12, QStringLiteral("N7_6"), QStringLiteral("NIP-7"), QStringLiteral("NIP7"),
         QStringLiteral("NIP7_6")},
        {13, QStringLiteral("N7B2_6"), QStringLiteral("NIP-7 cz.B.2"), QStringLiteral("NIP7B2"),
         QStringLiteral("N7B2_6")},
        {14, QStringLiteral("N7C3_6"), QStringLiteral("NIP-7 cz.C.3.2"), QStringLiteral("NIP7C3"),
         QStringLiteral("N7C3_6")},
        {15, QStringLiteral("N7D2_6"), QStringLiteral("NIP-7 cz.D.2.2"), QStringLiteral("NIP7D2"),
         QStringLiteral("N7D2_6")},
        {16, QStringLiteral("PTP_1"), QStringLiteral("PIT/TP"), QStringLiteral("PITTP"),
         QStringLiteral("PTP_1")},
        {17, QStringLiteral("PTP_2"), QStringLiteral("PIT/TP"), QStringLiteral("PITTP_2"),
         QStringLiteral("PTP_2")},
        {18, QStringLiteral("PTPZ_2"), QStringLiteral("PIT/TP zał"), QStringLiteral("PITTPZ_2"),
         QStringLiteral("PTPZ_2")},
        {19, QStringLiteral("PMIT_2B"), QStringLiteral("PIT/MIT"), QStringLiteral("PITMIT"),
         QStringLiteral("PITMIT_2C")},
        {20, QStringLiteral("PNZI_1C"), QStringLiteral("PIT/NZI"), QStringLiteral("PITNZI"),
         QStringLiteral("PITNZI_1C")},
        {21, QStringLiteral("PPM_1C"), QStringLiteral("PIT/PM"), QStringLiteral("PITPM"),
         QStringLiteral("PITPM_1C")},
        {22, QStringLiteral("PIP_4"), QStringLiteral("PIT/IP"), QStringLiteral("PITIP"),
         QStringLiteral("PITIP_4")},
        {23, QStringLiteral("PSE_3"), QStringLiteral("PIT/SE"), QStringLiteral("PITSE"),
         QStringLiteral("PITSE_3")},
        {24, QStringLiteral("PIWZ_2A"), QStringLiteral("PIT/WZ"), QStringLiteral("PITWZ"),
         QStringLiteral("PIWZ_2A")},
        {25, QStringLiteral("PCFI_2"), QStringLiteral("PIT/CFI"), QStringLiteral("PITCFI"),
         QStringLiteral("PCFI_2")},
        {26, QStringLiteral("PO_27"), QStringLiteral("PIT/O"), QStringLiteral("PITO"),
         QStringLiteral("PITO_27")},
        {27, QStringLiteral("PB_20"), QStringLiteral("PIT/B"), QStringLiteral("PITB"),
         QStringLiteral("PITB_20")},
        {28, QStringLiteral("PD_30A"), QStringLiteral("PIT/D"), QStringLiteral("PITD"),
         QStringLiteral("PITD_30A")},
        {29, QStringLiteral("PDS_6"), QStringLiteral("PIT/DS"), QStringLiteral("PITDS"),
         QStringLiteral("PITDS_6")},
        {30, QStringLiteral("PBR_6"), QStringLiteral("PIT/BR"), QStringLiteral("PITBR"),
         QStringLiteral("PITBR_6")},
        {31, QStringLiteral("P2K_9"), QStringLiteral("PIT-2K"), QStringLiteral("PIT2K"),
         QStringLiteral("PIT2K_9")},
        {32, QStringLiteral("PZ_11"), QStringLiteral("PIT/Z"), QStringLiteral("PITZ"),
         QStringLiteral("PITZ_11")},
        {33, QStringLiteral("PZG_7C"), QStringLiteral("PIT/ZG"), QStringLiteral("PITZG"),
         QStringLiteral("PITZG_7C")},
        {34, QStringLiteral("PM_9"), QStringLiteral("PIT/M"), QStringLiteral("PITM"),
         QStringLiteral("PITM_9")},
        {35, QStringLiteral("P28A_18"), QStringLiteral("PIT-28/A"), QStringLiteral("PIT28A"),
         QStringLiteral("P28A_18")},
        {36, QStringLiteral("P28B_19"), QStringLiteral("PIT-28/B"), QStringLiteral("PIT28B"),
         QStringLiteral("P28B_19")},
        {37, QStringLiteral("ORZU_3A"), QStringLiteral("ORD-ZU"), QStringLiteral("ORDZU"),
         QStringLiteral("ORZU_3A")},
        {38, QStringLiteral("PWZR_2A"), QStringLiteral("PIT/WZR"), QStringLiteral("PITWZR"),
         QStringLiteral("PITWZR_2A")},
        {39, QStringLiteral("SEA_2A"), QStringLiteral("SSE/A"), QStringLiteral("SSEA"),
         QStringLiteral("SSEA_2A")},
        {40, QStringLiteral("SERA_3B"), QStringLiteral("SSE-R/A"), QStringLiteral("SSERA"),
         QStringLiteral("SERA_3B")},
        {41, QStringLiteral("SER_5B"), QStringLiteral("SSE-R"), QStringLiteral("SSER"),
         QStringLiteral("SSER_5B")},
        {42, QStringLiteral("OSDP_1"), QStringLiteral("OSDP"), QStringLiteral("OSDP"),
         QStringLiteral("OSDP_1")},
        {43, QStringLiteral("OLDCT_1"), QStringLiteral("OLDCT"), QStringLiteral("OLDCT"),
         QStringLiteral("OLDCT_1")},
        {44, QStringLiteral("DSF1_2"), QStringLiteral("DSF-1"), QStringLiteral("DSF1"),
         QStringLiteral("DSF1_2")},
        {45, QStringLiteral("APAP_1C"), QStringLiteral("APA-P"), QStringLiteral("APAP"),
         QStringLiteral("APAP_1C")},
        {46, QStringLiteral("APAPZ_1C"), QStringLiteral("APA-P zał"), QStringLiteral("APAPZ"),
         QStringLiteral("APAPZ_1C")},
        {47, QStringLiteral("USPM1_1"), QStringLiteral("Przelew podatkowy (1 odc.)"), QStringLiteral("USP1"),
         QStringLiteral("USPM1_1")},
        {48, QStringLiteral("USPM2_1"), QStringLiteral("Przelew podatkowy (1x2 odc.)"),
         QStringLiteral("USP2"), QStringLiteral("USPM2_1")},
        {49, QStringLiteral("UPO_4S1"), QStringLiteral("UPO"), QStringLiteral(""), QStringLiteral("UPO_4S1")},
        {50, QStringLiteral("P40A_18"), QStringLiteral("PIT-40A/11A(18)"), QStringLiteral("PIT40A11A"),
         QStringLiteral("P40A_18")},
        {51, QStringLiteral("P40A_19"), QStringLiteral("PIT-40A/11A(19)"), QStringLiteral("PIT40A11A"),
         QStringLiteral("P40A_19")},
        {52, QStringLiteral("P40A_20"), QStringLiteral("PIT-40A/11A(20)"), QStringLiteral("PIT40A11A"),
         QStringLiteral("P40A_20")},
        {53, QStringLiteral("P40A_21"), QStringLiteral("PIT-40A/11A(21)"), QStringLiteral("PIT40A11A"),
         QStringLiteral("P40A_21")},
        {54, QStringLiteral("P8C_8"), QStringLiteral("PIT-8C(8)"), QStringLiteral("PIT8C"),
         QStringLiteral("P8C_8")},
        {55, QStringLiteral("P8C_10"), QStringLiteral("PIT-8C(10)"), QStringLiteral("PIT8C"),
         QStringLiteral("P8C_10")},
        {56, QStringLiteral("P8C_11"), QStringLiteral("PIT-8C(11)"), QStringLiteral("PIT8C"),
         QStringLiteral("PIT8C_11")},
        {57, QStringLiteral("POP_2"), QStringLiteral("PIT-OP"), QStringLiteral("PITOP"),
         QStringLiteral("PITOP_2")},
        {58, QStringLiteral("POPBIS_1"), QStringLiteral("PIT-OP"), QStringLiteral("PITOP"),
         QStringLiteral("PITOP_2")},
        {59, QStringLiteral("PR_20"), QStringLiteral("PIT-R(20)"), QStringLiteral("PITR"),
         QStringLiteral("PR_20")},
        {60, QStringLiteral("PR_21"), QStringLiteral("PIT-R(21)"), QStringLiteral("PITR"),
         QStringLiteral("PITR_21")},
        {61, QStringLiteral("P11_24"), QStringLiteral("PIT-11(24)"), QStringLiteral("PIT11"),
         QStringLiteral("P11_24")},
        {62, QStringLiteral("P11_25"), QStringLiteral("PIT-11(25)"), QStringLiteral("PIT11"),
         QStringLiteral("P11_25")},
        {63, QStringLiteral("P11_26"), QStringLiteral("PIT-11(26)"), QStringLiteral("PIT11"),
         QStringLiteral("P11_26")},
        {64, QStringLiteral("P11_27"), QStringLiteral("PIT-11(27)"), QStringLiteral("PIT11"),
         QStringLiteral("P11_27")},
        {65, QStringLiteral("P11_28"), QStringLiteral("PIT-11(28) (przychody z Polski)"),
         QStringLiteral("PIT11"), QStringLiteral("P11_28")},
        {66, QStringLiteral("P11_29"), QStringLiteral("PIT-11(29) (przychody z Polski)"),
         QStringLiteral("PIT11"), QStringLiteral("P11_29")},
        {67, QStringLiteral("PCSR_1"), QStringLiteral("PIT-CSR/PIT-CSRS"), QStringLiteral("PITCSR"),
         QStringLiteral("PCSR_1|PCSRS_1")},
        {68, QStringLiteral("PRBS_1"), QStringLiteral("PIT-RB/PIT-RBS"), QStringLiteral("PITRB"),
         QStringLiteral("PRBS_1|PRB_1")},
        {69, QStringLiteral("PDZ_1"), QStringLiteral("PIT-DZ"), QStringLiteral("PITDZ"),
         QStringLiteral("PITDZ_1")},
        {70, QStringLiteral("PDZZ_1"), QStringLiteral("PIT-DZ zał"), QStringLiteral("PITDZ"),
         QStringLiteral("PITDZZ_1")},
    };
    return table;
}

const TFormulNameRecord& FormulNameRecord(TRyco_2022 pKind) {
    const TFormulNameArray& table = cFormulSymbols();
    const int i = static_cast<int>(pKind);
    return table[size_t(i >= 0 && i < cRyco2022Count ? i : 0)];
}

QString Ryco2022Name(TRyco_2022 pKind) {
    const int i = static_cast<int>(pKind);
    return i >= 0 && i < cRyco2022Count ? QString::fromLatin1(year_forms_cpp::cNames[i]) : QString();
}

namespace year_forms_cpp {
// The kinds whose e-filing definition is named by the form symbol, and those whose aliases keep the family
// word of the kind's name (the NIP-7 parts, PIT-OP-BIS, the PIT-DZ annex) or of both slips.
struct TEFilingException {
    TRyco_2022 Kind;
    const char* Symbol; // nullptr: the first standard symbol
    const char* Family; // nullptr: the record's family
};
const TEFilingException cEFilingExceptions[] = {
    {PIT36, "P36_30", nullptr},
    {PIT36S, "P36S_30", nullptr},
    {PIT38, "P38_16", nullptr},
    {PIT39, "P39_12", nullptr},
    {PIT16A, "P16A_13", nullptr},
    {ZAP3, "Z3_6", nullptr},
    {NIP7, "N7_6", nullptr},
    {NIP7B2_5, nullptr, "NIP7B2_5"},
    {NIP7C3_5, nullptr, "NIP7C3_5"},
    {NIP7D2_5, nullptr, "NIP7D2_5"},
    {PITMIT, "PMIT_2B", nullptr},
    {PITNZI, "PNZI_1C", nullptr},
    {PITPM, "PPM_1C", nullptr},
    {PITIP, "PIP_4", nullptr},
    {PITSE, "PSE_3", nullptr},
    {PITB, "PB_20", nullptr},
    {PITD, "PD_30A", nullptr},
    {PITDS, "PDS_6", nullptr},
    {PITBR, "PBR_6", nullptr},
    {PIT2K, "P2K_9", nullptr},
    {PITZ, "PZ_11", nullptr},
    {PITZG, "PZG_7C", nullptr},
    {PITM, "PM_9", nullptr},
    {PITWZR, "PWZR_2A", nullptr},
    {SSEA, "SEA_2A", nullptr},
    {SSER, "SER_5B", nullptr},
    {USPW1, nullptr, "USPW"},
    {USPW2, nullptr, "USPW"},
    {PIT8C_11, "P8C_11", nullptr},
    {PITOP, "POP_2", nullptr},
    {PITOPBIS, "POPBIS_1", "PITOPBIS"},
    {PITR_21, "PR_21", nullptr},
    {PITDZ, "PDZ_1", nullptr},
    {PITDZZ, "PDZZ_1", "PITDZZ"},
};
} // namespace year_forms_cpp

TEFilingName EFilingName(TRyco_2022 pKind) {
    const TFormulNameRecord& r = FormulNameRecord(pKind);
    TEFilingName n{r.GetStdSymbol(), r.Family};
    for (const year_forms_cpp::TEFilingException& e : year_forms_cpp::cEFilingExceptions)
        if (e.Kind == pKind) {
            if (e.Symbol) n.Symbol = QString::fromLatin1(e.Symbol);
            if (e.Family) n.Family = QString::fromLatin1(e.Family);
        }
    return n;
}
