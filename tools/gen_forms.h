#pragma once
// The form of one kind of the generated form resources, made as the program makes it; the generators and
// the tests that check their output share it. Raises ERycoError for a kind it does not know or a parent
// it cannot make.

#include "base/exception.h"
#include "transfer/year/data_transfer_set.h"
#include "transfer/year/transfer_exports.h"
#include "transfer/year/year_wrappers.h"

namespace gen_forms {

// The parent an annex is made through; it stays held while the annex is made.
template <class T> TIntfPtr<T> Need(TIntfPtr<T> Parent, const QString& Kind) {
    if (!Parent)
        throw ERycoError(QStringLiteral("nie można utworzyć formularza nadrzędnego dla %1").arg(Kind));
    return Parent;
}

// The form as the program makes it: stand-alone forms through the set, annexes through their parent
// (an annex that needs another one first gets that one too).
inline TIntfPtr<IDataTransferForm> MakeForm(IDataTransferSet* Set, const QString& Kind) {
    const TKogoDanePIT k = kogo_podatnika;
    const auto is = [&](const char* Name) { return Kind == QLatin1String(Name); };
    if (is("PIT37")) return Set->GetPITSkala(k, true, rp_PIT37);
    if (is("PIT36")) return Set->GetPITSkala(k, true, rp_PIT36);
    if (is("PIT36S")) return Set->GetPITSkala(k, true, rp_PIT36S);
    if (is("PIT36L")) return Set->GetPIT36L(k, true);
    if (is("PIT36LS")) return Set->GetPIT36LS(k, true);
    if (is("PIT38")) return Set->GetPIT38(k, true);
    if (is("PIT39")) return Set->GetPIT39(k, true);
    if (is("PIT28")) return Set->GetPIT28(k, true);
    if (is("PIT28S")) return Set->GetPIT28S(k, true);
    if (is("PIT16A")) return Set->GetPIT16A(k, true);
    if (is("PIT11")) return Set->GetPIT11_29(k, 0, true);
    if (is("PIT11W28")) return Set->GetPIT11_28(k, 0, true);
    if (is("PIT8C")) return Set->GetPIT8C(k, 0, true);
    if (is("PITR")) return Set->GetPITR_21(k, 0, true);
    if (is("PIT40A11A")) return Set->GetPIT40A11A(k, 0, true);
    if (is("PITOP")) return Set->GetPITOP(k, 0, true);
    if (is("ZAP3")) return Set->GetZAP3(k, true);
    if (is("NIP7")) return Set->GetNIP7(k, true);
    if (is("PITCFC")) return Set->GetPITCFC(k, 0, true);
    if (is("PITCSR")) return Set->GetPITCSR(k, true);
    if (is("PITRB")) return Set->GetPITRB(k, true);
    if (is("PITDZ")) return Set->GetPITDZ(k, true);
    if (is("DSF1")) return Set->GetDSF1(k, 0, true);
    if (is("APAP")) return Set->GetAPAP(k, 0, true);
    // The two forms without model: their items are all the generator has.
    if (is("UPOA")) return Set->GetUPOA(0, true);
    if (is("PITOPBIS")) return Set->GetPITOPBIS(0, true);
    if (is("NIP7B2") || is("NIP7C3") || is("NIP7D2")) {
        const auto nip7 = Need(Set->GetNIP7(k, true), Kind);
        if (is("NIP7B2")) return nip7->GetDataTransferNIP7IdZagr(0, true);
        if (is("NIP7C3")) return nip7->GetDataTransferNIP7AdrDzial(0, true);
        return nip7->GetDataTransferNIP7RachDzial(0, true);
    }
    if (is("PITCFI")) return Need(Set->GetPITCFC(k, 0, true), Kind)->GetDataTransferCFI(0, true);
    if (is("PITDZZ")) return Need(Set->GetPITDZ(k, true), Kind)->GetDataTransferPITDZ(0, true);
    if (is("APAPZ")) return Need(Set->GetAPAP(k, 0, true), Kind)->GetDataTransferAPAP(0, true);
    // Annexes through the lightest parent that holds them: making a PIT-36 costs most of a run.
    if (is("PIT28B") || is("PITWZR") || is("PITO") || is("PITD") || is("PIT2K") || is("ORDZU") ||
        is("USPW1") || is("USPW2")) {
        const auto pit28 = Need(Set->GetPIT28(k, true), Kind);
        if (is("PIT28B")) return pit28->GetDataTransferPIT28B(0, true);
        if (is("PITWZR")) return pit28->GetDataTransferPITWZR(0, true);
        if (is("PITO")) return pit28->GetDataTransferPITO(0, true);
        if (is("ORDZU")) return pit28->GetDataTransferORDZU(0, true);
        if (is("USPW1")) return pit28->GetDataTransferUSPW(0, true, urpUsp1);
        if (is("USPW2")) return pit28->GetDataTransferUSPW(0, true, urpUsp2);
        // The program adds a PIT-2K only after a PIT/D.
        const auto pitd = Need(pit28->GetDataTransferPITD(0, true), Kind);
        if (is("PITD")) return pitd;
        return pit28->GetDataTransferPIT2K(0, true);
    }
    if (is("PITZG")) return Need(Set->GetPIT38(k, true), Kind)->GetDataTransferPITZG(0, true);
    if (is("PITB") || is("PITZ") || is("PITDS") || is("PITBR") || is("PITMIT") || is("PITNZI") ||
        is("PITPM") || is("PITIP") || is("PITSE") || is("PITWZ")) {
        const auto pit36l = Need(Set->GetPIT36L(k, true), Kind);
        // The program adds a PIT/Z or a PIT/BR only after a PIT/B.
        const auto pitb = Need(pit36l->GetDataTransferPITB(0, true), Kind);
        if (is("PITB")) return pitb;
        if (is("PITZ")) return pit36l->GetDataTransferPITZ(0, true);
        if (is("PITBR")) return pit36l->GetDataTransferPITBR(0, true);
        if (is("PITDS")) return pit36l->GetDataTransferPITDS(0, true);
        if (is("PITMIT")) return pit36l->GetDataTransferPITMIT(0, true);
        if (is("PITNZI")) return pit36l->GetDataTransferPITNZI(0, true);
        if (is("PITPM")) return pit36l->GetDataTransferPITPM(0, true);
        if (is("PITIP")) return pit36l->GetDataTransferPITIP(0, true);
        if (is("PITSE")) return pit36l->GetDataTransferPITSE(0, true);
        return pit36l->GetDataTransferPITWZ(0, true);
    }
    // PIT/M and the economic-zone forms exist only under the scale-rate return.
    const auto pit36 = Need(Set->GetPITSkala(k, true, rp_PIT36), Kind);
    if (is("PITM")) return pit36->GetDataTransferPITM(k, 0, true);
    if (is("SSER") || is("SSEA") || is("SSERA")) {
        const auto sser = Need(pit36->GetDataTransferSSER(k, 0, true), Kind);
        if (is("SSER")) return sser;
        if (is("SSEA")) return sser->GetDataTransferSSEA(0, true);
        return sser->GetDataTransferSSERA(0, true);
    }
    throw ERycoError(QStringLiteral("nieznany rodzaj formularza %1").arg(Kind));
}

} // namespace gen_forms
