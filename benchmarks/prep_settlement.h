/*
 * Builds the settlement as one XML string by plain concatenation and reads such a string back
 * through the import. settlement() writes the nesting by hand, with the annexes inside the
 * SUBFORMULS of the PIT-36 they belong to, and takes its value elements from field().
 * readSettlement() first loads the text, then converts it with the given definition. No state is
 * shared, so one text can be made once and imported many times.
 */
#pragma once
// A separate settlement of both spouses for the assistant's benchmarks: a PIT-36 each with a PIT/O of full
// donation and child lists and many PIT/ZG annexes (about 1 MB), and its import into the assistant's data.
#include "Reduvizuzereri/data.h"
#include "Reduvizuzereri/schema.h"
#include "Reduvizuzereri/transfer_xml_read.h"

#include <pugixml.hpp>

#include <memory>

namespace RycoPrep::Bench {

// Both markers are filled by one arg call, so a %1 inside the first text is not replaced again.
// Nothing is escaped: quotes, ampersands or angle brackets in either text would break the XML.
inline QString field(const QString& analytic, const QString& value) {
    return QStringLiteral(
               "<FIELD EMPTY=\"false\" ANALYTIC=\"%1\" VALUE=\"%2\" VALUESTATE=\"1\" INPUTVALUE=\"\"/>")
        .arg(analytic, value);
}

inline QString settlement() {
    const QString p36 = QStringLiteral("rPIT36.PIT36.PIT36PIT37.");
    QString out = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><ROZLICZENIE VERSION=\"0.4\" "
                                 "ROKROZLICZENIA=\"2022\" RODZAJROZLICZENIA=\"4\"><ROZLICZENIEDATA>"
                                 "<FORMULCOLLECTION NAME=\"P36_30\">");
    for (const char* kogo : {"0", "1"}) {
        out += QStringLiteral("<FORMUL NAME=\"P36_30\" KOGO=\"%1\" UPO=\"\"><FORMULOPTIONS/><FORMULDATA>")
                   .arg(QLatin1String(kogo));
        out +=
            field(p36 + "Podatnik.DaneIdentyfikacyjneOsobyFizycznej.Nazwisko.Tekst", QStringLiteral("Nowak"));
        out += field(p36 + "Podatnik.PIT36PIT37_PrzychZwolnOdPodatStosPrac.Kwota", QStringLiteral("700,00"));
        out += QStringLiteral("</FORMULDATA><SUBFORMULS><FORMULCOLLECTION NAME=\"PO_27\">");
        out += QStringLiteral("<FORMUL NAME=\"PO_27\" KOGO=\"%1\" UPO=\"\"><FORMULOPTIONS/><FORMULDATA>")
                   .arg(QLatin1String(kogo));
        for (int row = 1; row <= 7; ++row) {
            // Filled in two steps: the first arg takes %1, the second takes %2, the row. Row 3
            // gets the name "Fundacja 3" under a path without "Podatnik." and the amount 300,00
            // under one with it.
            const QString gift = QStringLiteral("PITO.%1PITO_InformacjaOObdarowanymIDarowiznie[%2].");
            out += field(gift.arg(QString()).arg(row) + "PITO_NazwaObdarowanego.Tekst",
                         QStringLiteral("Fundacja %1").arg(row)) +
                   field(gift.arg(QStringLiteral("Podatnik.")).arg(row) +
                             "PITO_KwotaDarowizny.PITO_ppDarowiznaLimitowanaPozytekPublicznyKw.Kwota",
                         QStringLiteral("%1,00").arg(100 * row));
        }
        for (int row = 1; row <= 8; ++row) {
            const QString child = QStringLiteral("PITO.PITO_DaneIdentyfikacyjneDziecka[%1].").arg(row);
            // The fixed leading 0 gives a two-digit day only while row stays below 10.
            out += field(child + "PITO_ImieDziecka.Tekst", QStringLiteral("Dziecko %1").arg(row)) +
                   field(child + "PITO_DataUrDziecka.Data", QStringLiteral("0%1-01-2015").arg(row));
        }
        out += QStringLiteral("</FORMULDATA></FORMUL></FORMULCOLLECTION><FORMULCOLLECTION NAME=\"PZG_7C\">");
        // These annexes make up most of the text: 1200 per PIT-36, 2400 in all, with amounts from
        // 1,25 to 1200,25.
        for (int i = 0; i < 1200; ++i)
            out += QStringLiteral("<FORMUL NAME=\"PZG_7C\" KOGO=\"%1\" UPO=\"\"><FORMULOPTIONS/><FORMULDATA>")
                       .arg(QLatin1String(kogo)) +
                   field("PITZG.PITZG_Panstwo.Tekst", QStringLiteral("Kraj %1").arg(i)) +
                   field("PITZG.PITZG_KodKraju.Tekst", QStringLiteral("K%1").arg(i)) +
                   field("PITZG.PITZG_ADochodSP.Kwota", QStringLiteral("%1,25").arg(i + 1)) +
                   QStringLiteral("</FORMULDATA></FORMUL>");
        out += QStringLiteral("</FORMULCOLLECTION></SUBFORMULS></FORMUL>");
    }
    out += QStringLiteral("</FORMULCOLLECTION></ROZLICZENIEDATA></ROZLICZENIE>");
    return out;
}

// Null means that the XML did not load or that its conversion failed; the error text is dropped
// here. The caller owns the returned data, while the second document that the conversion asks for
// goes out of scope on return.
inline std::unique_ptr<TRycoData> readSettlement(const QString& xml, TRycoDataDef* def) {
    TRycoZubXMLToRycoData r;
    QString err;
    if (r.LoadXML(xml, err) != xr_ok) return nullptr;
    std::unique_ptr<TRycoData> data;
    std::unique_ptr<pugi::xml_document> other;
    if (!r.RycoZubXMLToRycoData(def, data, other, err)) return nullptr;
    return data;
}

} // namespace RycoPrep::Bench
