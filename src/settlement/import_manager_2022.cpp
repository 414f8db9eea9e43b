/*
 * Builds a settlement from a file in the older format, from its XML, or from a plain-text source.
 * ImportOldRyco has the active calculation module read the file and passes the XML to
 * ImportFromXML, which rewrites each form into the current layout through ConvertFormLevel, loads
 * it directly or by way of the previous-year import, calculates it and lets CompletePersons fill
 * in the tax offices. ImportIniText settles the encoding of a file first and then hands the text
 * to the module's reader. Symbols are translated by a shared list that the constructor fills, so
 * that list must exist before a form is converted. Failures come back as nullptr, with any reason
 * in Msg.
 */
#include "settlement/import_manager_2022.h"

#include "settlement/calc_module_intf.h"
#include "settlement/formul.h"
#include "settlement/rozliczenie_2022.h"

#include "base/format_settings.h"
#include "base/size_limit.h"
#include "base/text_file.h"
#include "base/xml_attr.h"
#include "calc/framework/settlement_structure.h"
#include "transfer/year/person_view.h"

#include <pugixml.hpp>

#include <QDate>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QStringDecoder>

#include <sstream>

namespace import_manager_2022 {

// Each line reads "earlier symbol=current symbol", and several earlier symbols may lead to the
// same current one. A name may stand here more than once, as ZAP3_3 does; LoadFormulMapSymbols
// then replaces only its first line, so the order of the lines matters. Keep the text plain ASCII,
// since it is read as Latin-1.
const char* const cFixedFormulMapSymbols[] = {
    "PITTP_1=PTP_1",        "PITO_22A=PO_27",
    "PIT36_25=P36_30",      "PIT16A_9A=P16A_13",
    "ORZU_2B=ORZU_3A",      "ZAP3_3=Z3_6",
    "PITZ_6B=PZ_11",        "PIT2K_8C=P2K_9",
    "PITM_7B=PM_9",         "SERA_3A=SERA_3B",
    "SSEA_2=SEA_2A",        "SSER_5A=SER_5B",
    "UPOA_4=UPO_4S1",       "UPOB_4=UPO_4S1",
    "P36L_14=P36L_19",      "PITB_15=PB_20",
    "PITBR_2=PBR_6",        "PITDS_2=PDS_6",
    "PITZG_5C=PZG_7C",      "P28_20=P28_25",
    "PITD_26A=PD_30A",      "ZAP3_3=Z3_6",
    "ZAP3_4=Z3_6",          "ZAP3_5=Z3_6",
    "USP1_3=USPM1_1",       "USP5_3=USPM2_1",
    "PCFC_2=PCFC_4",        "PIT37_24=P37_29",
    "PIT38_12=P38_16",      "PIT39_8=P39_12",
    "OSDP_1=OSDP_1",        "P11_23A=P11_26",
    "PITR_20A=PR_20",       "P28A_17=P28A_18",
    "P28B_14A=P28B_19",     "PIT40A11A_18=P40A_18",
    "PIT40A11A_19=P40A_19", "PIT40A11A_20=P40A_20",
    "PIT8C_8A=P8C_8",       "PIT8C_10=P8C_10",
    "PITOP_1A=POP_2",       "PITWZ_1=PIWZ_2A",
    "P36L_12=P36L_19",      "PITB_14A=PB_20",
    "PITBR_1=PBR_6",        "PITDS_1=PDS_6",
    "PITZ_6A=PZ_11",        "UPOA_4=UPO_4S1",
    "USP1_3=USPM1_1",       "USP1_5=USPM2_1",
    "USP1_3S1=USPM1_1",     "USP1_5S1=USPM2_1",
    "PCFC_2=PCFC_4",        "PIT16A_9=P16A_13",
    "ORZU_2B=ORZU_3A",      "PIT36_23=P36_30",
    "PIT2K_8B=P2K_9",       "PITD_26=PD_30A",
    "PITM_7A=PM_9",         "PITO_22=PO_27",
    "PITZG_5B=PZG_7C",      "SSER_5=SER_5B",
    "SERA_3=SERA_3B",       "SSEA_2=SEA_2A",
    "PIT38_11A=P38_16",     "PIT39_7A=P39_12",
    "ZAP3_3=Z3_6",          "P28_19A=P28_25",
    "P28_20=P28_25",        "P28B_14=P28B_19",
    "PIT37_23=P37_29",      "P28A_16A=P28A_18",
    "P28_21=P28_25",        "P28A_18=P28A_18",
    "P28B_15=P28B_19",      "P36L_15=P36L_19",
    "PIT2K_8D=P2K_9",       "PIT8C_8C=P8C_8",
    "PIT8C_10=P8C_10",      "PIT16A_9B=P16A_13",
    "PIT36_26=P36_30",      "PIT37_25=P37_29",
    "PIT38_13=P38_16",      "PIT39_9=P39_12",
    "PITB_16=PB_20",        "PITBR_3=PBR_6",
    "PITD_27=PD_30A",       "PITDS_3=PDS_6",
    "PITM_7C=PM_9",         "PITMIT_1=PMIT_2B",
    "PITO_23=PO_27",        "PITTP_2=PTP_2",
    "PITTPZ_2=PTPZ_2",      "PITZ_7=PZ_11",
    "PITZG_6=PZG_7C",       "ZAP3_5=Z3_6",
    "PITOP_1B=POP_2",       "P37_26=P37_29",
    "PIT37_26=P37_29",      "P36_27=P36_30",
    "PIT36_27=P36_30",      "P36S_27=P36S_30",
    "PIT36S_27=P36S_30",    "P36L_16=P36L_19",
    "PIT36L_16=P36L_19",    "P36LS_16=P36LS_19",
    "PIT36LS_16=P36LS_19",  "P38_14=P38_16",
    "PIT38_14=P38_16",      "P39_10=P39_12",
    "PIT39_10=P39_12",      "P28_22=P28_25",
    "PIT28_22=P28_25",      "P28S_22=P28S_25",
    "PIT28S_22=P28S_25",    "P16A_10=P16A_13",
    "PIT16A_10=P16A_13",    "PCFC_3=PCFC_4",
    "PITCFC_3=PCFC_4",      "Z3_5=Z3_6",
    "ZAP3_5=Z3_6",          "N7_5=N7_6",
    "NIP7_5=N7_6",          "N7B2_5=N7B2_6",
    "NIP7B2_5=N7B2_6",      "N7C3_5=N7C3_6",
    "NIP7C3_5=N7C3_6",      "N7D2_5=N7D2_6",
    "NIP7D2_5=N7D2_6",      "PTP_2=PTP_2",
    "PITTP_2=PTP_2",        "PTPZ_2=PTPZ_2",
    "PITTPZ_2=PTPZ_2",      "PMIT_2=PMIT_2B",
    "PITMIT_2=PMIT_2B",     "PNZI_1=PNZI_1C",
    "PITNZI_1=PNZI_1C",     "PPM_1=PPM_1C",
    "PITPM_1=PPM_1C",       "PIP_1=PIP_4",
    "PITIP_1=PIP_4",        "PCFI_1=PCFI_2",
    "PITCFI_1=PCFI_2",      "PO_24=PO_27",
    "PITO_24=PO_27",        "PB_17=PB_20",
    "PITB_17=PB_20",        "PD_28=PD_30A",
    "PITD_28=PD_30A",       "PDS_4=PDS_6",
    "PITDS_4=PDS_6",        "PBR_4=PBR_6",
    "PITBR_4=PBR_6",        "P2K_8E=P2K_9",
    "PIT2K_8E=P2K_9",       "PZ_8=PZ_11",
    "PITZ_8=PZ_11",         "PZG_7=PZG_7C",
    "PITZG_7=PZG_7C",       "PM_7D=PM_9",
    "PITM_7D=PM_9",         "P28A_18=P28A_18",
    "PIT28A_18=P28A_18",    "P28B_16=P28B_19",
    "PIT28B_16=P28B_19",    "ORZU_3=ORZU_3A",
    "SEA_2=SEA_2A",         "SERA_3=SERA_3B",
    "SER_5A=SER_5B",        "PTP_1=PTP_1",
    "PITTP_1=PTP_1",        "OSDP_1=OSDP_1",
    "OLDCT_1=OLDCT_1",      "DSF1_1=DSF1_2",
    "APAP_1=APAP_1C",       "APAPZ_1=APAPZ_1C",
    "POP_1B=POP_2",         "PITOP_1B=POP_2",
    "POPBIS_1=POP_2",       "PITOPBIS_1=POP_2",
    "PWZ_1=PIWZ_2A",        "PITWZ_1=PIWZ_2A",
    "USP1_4=USPM1_1",       "USP5_4=USPM2_1",
    "UPO_4S1=UPO_4S1",      "P40A_19=P40A_20",
    "P40A_18=P40A_20",      "P8C_8=P8C_10",
    "P8C_9=P8C_10",         "P8C_10=P8C_10",
    "PR_19=PR_20",          "PR_20=PR_20",
    "P11_24=P11_26",        "P11_25=P11_26",
    "P11_28=P11_27",
};

// Raw output adds no indentation or line breaks, so text values come back unchanged. The encoding
// must stay UTF-8, because fromStdString reads its bytes as such.
QString NodeXML(const pugi::xml_document& Doc) {
    std::ostringstream out;
    Doc.save(out, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
    return QString::fromStdString(out.str());
}

// Every "FORM" under the node, at any depth.
void CollectForms(pugi::xml_node Node, std::vector<pugi::xml_node>& Out) {
    // A form is listed before the forms nested in it, so the result is in document order. The
    // nodes are handles into the document, not copies: changing one changes the source.
    for (pugi::xml_node c : Node.children()) {
        if (std::string(c.name()) == "FORM") Out.push_back(c);
        CollectForms(c, Out);
    }
}

// Upper-casing first makes the test independent of case. This description is the only sign of
// ownership read from a form itself; ConvertFormLevel may add what the form above says.
bool IsSpouseDescription(const pugi::xml_node& Form) {
    const QString d = XmlAttr(Form, "DESCRIPTION").toUpper();
    return d.contains(QStringLiteral("ŻONY")) || d.contains(QStringLiteral("MAŁŻON"));
}

// The five bytes code page 1250 leaves undefined.
bool UndefinedIn1250(uchar Byte) {
    return Byte == 0x81 || Byte == 0x83 || Byte == 0x88 || Byte == 0x90 || Byte == 0x98;
}

// Whether a character beyond ASCII is one of code page 1250's: the letters a Polish text has.
bool InCodePage1250(char32_t C) {
    // Built once, on the first call, by decoding each defined byte from 0x80 up on its own. Byte
    // 0xB9, for example, puts U+0105 (ą) into the set. The undefined bytes are skipped so that
    // whatever a decoder makes of them does not count as a letter.
    static const QSet<char32_t> letters = [] {
        QSet<char32_t> set;
        QStringDecoder cp1250("windows-1250");
        for (int b = 0x80; b <= 0xFF; ++b) {
            if (UndefinedIn1250(uchar(b))) continue;
            const char byte = char(b);
            const QString c = cp1250.decode(QByteArrayView(&byte, 1));
            if (c.size() == 1) set.insert(c[0].unicode());
        }
        return set;
    }();
    return letters.contains(C);
}

// What the bytes are as UTF-8: sequences beyond ASCII that give letters of code page 1250 and those that give
// others, and the first byte that is no part of a sound sequence.
struct TUtf8Scan {
    // Both counts are of whole sequences, not bytes. FirstInvalid is an offset from the start of
    // the buffer, even when the scan begins after a byte-order mark, and -1 means that every
    // sequence was sound.
    qsizetype Fitting = 0;
    qsizetype Foreign = 0;
    qsizetype FirstInvalid = -1;
};

TUtf8Scan ScanUtf8(const QByteArray& Bytes, qsizetype From) {
    TUtf8Scan scan;
    const auto* p = reinterpret_cast<const uchar*>(Bytes.constData());
    const qsizetype n = Bytes.size();
    for (qsizetype i = From; i < n;) {
        const uchar b = p[i];
        if (b < 0x80) {
            ++i;
            continue;
        }
        int length = 0;
        char32_t c = 0;
        // The narrower ranges below shut out overlong forms (after E0 and F0), surrogates (after
        // ED) and values above U+10FFFF (after F4). Without them the scan would accept bytes that
        // the decoder later rejects.
        uchar low = 0x80, high = 0xBF; // the second byte's range
        if (b >= 0xC2 && b <= 0xDF) {
            length = 2, c = b & 0x1F;
        } else if (b >= 0xE0 && b <= 0xEF) {
            length = 3, c = b & 0x0F;
            if (b == 0xE0) low = 0xA0;
            if (b == 0xED) high = 0x9F;
        } else if (b >= 0xF0 && b <= 0xF4) {
            length = 4, c = b & 0x07;
            if (b == 0xF0) low = 0x90;
            if (b == 0xF4) high = 0x8F;
        }
        // The length stays 0 for a byte that cannot begin a sequence, such as a lone 0x85 or 0xC0.
        // The comparison with n keeps a sequence cut off at the end of the file from being read
        // past the buffer.
        bool sound = length > 0 && i + length <= n;
        for (int k = 1; sound && k < length; ++k) {
            const uchar next = p[i + k];
            sound = k == 1 ? next >= low && next <= high : next >= 0x80 && next <= 0xBF;
            // Each further byte adds six bits: C4 85 starts with c = 0x04 and gives (0x04 << 6) |
            // 0x05 = 0x105, which is ą and counts as fitting.
            c = (c << 6) | (next & 0x3F);
        }
        // The letters past a stray byte still count: one byte before the first Polish letter of a UTF-8
        // file does not make the whole file code page 1250.
        if (!sound) {
            // Only the first bad offset is kept, for the message. The scan moves on by one byte,
            // not by the expected length, so a sound sequence right after the stray byte is still
            // found.
            if (scan.FirstInvalid < 0) scan.FirstInvalid = i;
            ++i;
            continue;
        }
        ++(InCodePage1250(c) ? scan.Fitting : scan.Foreign);
        i += length;
    }
    return scan;
}

// The line (from 1) and the text of the line that holds the byte at Offset.
int LineOf(const QByteArray& Bytes, qsizetype Offset, QString& Text) {
    int line = 1;
    qsizetype start = 0;
    for (qsizetype i = 0; i < Offset; ++i) {
        if (Bytes[i] == '\n' || (Bytes[i] == '\r' && (i + 1 >= Bytes.size() || Bytes[i + 1] != '\n'))) {
            ++line;
            start = i + 1;
        }
    }
    qsizetype end = Offset;
    while (end < Bytes.size() && Bytes[end] != '\n' && Bytes[end] != '\r')
        ++end;
    // A long line is shown around the byte, which reads as a replacement mark.
    Text = QString::fromUtf8(Bytes.mid(start, end - start));
    constexpr qsizetype shown = 120;
    if (Text.size() > shown) {
        // The position is measured in decoded characters, since a byte offset would be too large
        // wherever a letter before it takes two bytes.
        const qsizetype at = QString::fromUtf8(Bytes.mid(start, Offset - start)).size();
        // The window of 120 characters is centred on the byte and then pushed back inside the
        // line. With 500 characters and the byte at 300 it starts at 240 and has dots on both
        // sides; with the byte at 20 it starts at 0 and has dots only at the end.
        const qsizetype from = qBound<qsizetype>(0, at - shown / 2, Text.size() - shown);
        Text = (from > 0 ? QStringLiteral("...") : QString()) + Text.mid(from, shown) +
               (from + shown < Text.size() ? QStringLiteral("...") : QString());
    }
    Text = Text.trimmed();
    return line;
}

// Chooses among three messages: the file has a UTF-8 mark, the byte has no reading in either
// encoding, or only the file's UTF-8 letters rule it out. All four values go into one arg call, so
// a "%1" inside the file name or the quoted line is not replaced in turn.
QString UnreadableByteText(const QByteArray& Bytes, qsizetype Offset, const QString& FileName, bool Marked) {
    QString text;
    const int line = LineOf(Bytes, Offset, text);
    const QString byte =
        QStringLiteral("0x") + QString::number(uchar(Bytes[Offset]), 16).toUpper().rightJustified(2, u'0');
    // A byte code page 1250 reads is refused only because the file's letters are UTF-8's: so it says.
    return (Marked
                ? QStringLiteral("Plik \"%1\" ma znacznik UTF-8, a jego wiersz %2 zawiera bajt %3, który nie "
                                 "jest częścią znaku UTF-8:\n%4")
            : UndefinedIn1250(uchar(Bytes[Offset]))
                ? QStringLiteral(
                      "Wiersz %2 pliku \"%1\" zawiera bajt %3, którego nie można odczytać ani jako "
                      "UTF-8, ani w stronie kodowej 1250:\n%4")
                : QStringLiteral(
                      "Wiersz %2 pliku \"%1\" zawiera bajt %3, który nie jest częścią znaku UTF-8, a "
                      "polskie litery pliku są zapisane w UTF-8:\n%4"))
        .arg(FileName, QString::number(line), byte, text);
}

// Where a half of a surrogate pair stands alone in the text, or -1.
qsizetype LoneSurrogate(const QString& Text) {
    // A high half followed by a low half is stepped over as a pair. What is left is a low half
    // with no high one before it, or a high half followed by something else or by the end of the
    // text.
    for (qsizetype i = 0; i < Text.size(); ++i) {
        if (Text[i].isHighSurrogate() && i + 1 < Text.size() && Text[i + 1].isLowSurrogate())
            ++i;
        else if (Text[i].isSurrogate())
            return i;
    }
    return -1;
}

// A byte-order mark decides the encoding. Without one the text is UTF-8, unless its letters beyond ASCII are
// none that code page 1250 has while that code page reads every byte (its "ÓŁ" is a sound UTF-8 pair), or it
// is no sound UTF-8 and has no UTF-8 letter of that code page; a byte that fits neither reading is refused.
bool DecodeImportText(const QByteArray& Bytes, const QString& FileName, QString& Text, QString& Error) {
    Text.clear();
    Error.clear();
    // Decodes from the given offset, which lets the caller leave out the byte-order mark, and
    // tells whether the decoder met no error. Text is filled in either case.
    const auto decode = [&](QStringDecoder::Encoding Encoding, qsizetype From) {
        QStringDecoder decoder(Encoding);
        Text = decoder.decode(QByteArrayView(Bytes).sliced(From));
        return !decoder.hasError();
    };
    if (Bytes.startsWith("\xFF\xFE") || Bytes.startsWith("\xFE\xFF")) {
        // FF FE means the low byte comes first, FE FF the high byte.
        const bool sound = decode(Bytes[0] == '\xFF' ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE, 2);
        // The decoder lets a half of a surrogate pair through alone: it is no character either.
        const qsizetype lone = LoneSurrogate(Text);
        if (sound && lone < 0) return true;
        const qsizetype bad = sound ? lone : Text.indexOf(QChar::ReplacementCharacter);
        Error =
            QStringLiteral("Plik \"%1\" ma znacznik UTF-16, a jego wiersz %2 zawiera znak, którego nie można "
                           "odczytać.")
                .arg(FileName)
                .arg(QStringView(Text).first(qMax<qsizetype>(bad, 0)).count(u'\n') + 1);
        // The text was already decoded in part; it is emptied so that a refusal leaves nothing to
        // use.
        Text.clear();
        return false;
    }
    const bool marked = Bytes.startsWith("\xEF\xBB\xBF");
    const TUtf8Scan scan = ScanUtf8(Bytes, marked ? 3 : 0);
    // Offset of the first byte that code page 1250 cannot read, or -1 when it can read the whole
    // file. A file with a UTF-8 mark is decided without it.
    qsizetype undefined = -1;
    for (qsizetype i = 0; i < Bytes.size() && undefined < 0; ++i)
        if (UndefinedIn1250(uchar(Bytes[i]))) undefined = i;
    bool utf8 = true;
    qsizetype refused = -1;
    if (marked) {
        refused = scan.FirstInvalid;
    } else if (scan.FirstInvalid < 0) {
        // Every sequence is sound here. Plain ASCII has no foreign ones and stays UTF-8. The bytes
        // D3 A3 give U+04E3, which code page 1250 does not have: with no fitting letter and no
        // undefined byte the file is read as code page 1250, where they are "ÓŁ".
        utf8 = scan.Foreign == 0 || scan.Fitting > 0 || undefined >= 0;
    } else if (scan.Fitting > 0) {
        // At least one proper UTF-8 letter shows the encoding, so the stray byte is reported
        // instead of the whole file being read as code page 1250.
        refused = scan.FirstInvalid;
    } else {
        // Invalid as UTF-8 and without a fitting letter: a single B9 for ą leads here. The file is
        // read as code page 1250 unless it holds a byte undefined there, which is then the one
        // reported.
        utf8 = false;
        refused = undefined;
    }
    if (refused >= 0) {
        Error = UnreadableByteText(Bytes, refused, FileName, marked);
        return false;
    }
    // Reached only when the scan found no invalid sequence, so an error with an empty message is
    // not expected from this decoding.
    if (utf8) return decode(QStringDecoder::Utf8, marked ? 3 : 0);
    QStringDecoder cp1250("windows-1250");
    // No error check is needed: both ways of getting here require that the file has no byte
    // undefined in this code page.
    Text = cp1250.decode(Bytes);
    return true;
}

// The text of an import file read and decoded, or the reason it is refused.
bool ReadImportTextFile(const QString& FileName, QString& Text, QString& Error) {
    // Tested first so that a missing file, or a folder, gets its own message.
    if (!QFileInfo(FileName).isFile()) {
        Error = QStringLiteral("Nie znaleziono pliku: ") + FileName + QStringLiteral("!");
        return false;
    }
    QByteArray bytes;
    try {
        // The size limit applies while loading. The two exception types caught below become a
        // message and false; others pass through to the caller.
        LoadTextFile(FileName, bytes, RozliczenieSizeLimit);
    } catch (const ETextFileDamaged& e) {
        Error = DamagedPackedFileText(FileName, e.Message());
        return false;
    } catch (const ERycoError& e) {
        Error = e.Message();
        return false;
    }
    return DecodeImportText(bytes, FileName, Text, Error);
}

} // namespace import_manager_2022

using namespace import_manager_2022;

// Day 0 is 30 December 1899, and the fraction, the time of day, is cut off: 44562.75 gives 1
// January 2022.
QDate OldRycoDayToDate(double Day) {
    return QDate(1899, 12, 30).addDays(qint64(Day));
}

// The base part comes first, as it holds the core and the list used here. A virtual call in a
// constructor runs this class's version, so an override in a further derived class would not take
// part.
TImportManager_2022::TImportManager_2022(IRozliczenieCore* RozliczenieCore, int RokKwotyAutoryzujacej)
    : TImportManager(RozliczenieCore, RokKwotyAutoryzujacej) {
    LoadFormulMapSymbols(FormulMapSymbols());
}

// Adds to the list without clearing it: first the fixed table, then the pairs from the form
// structure of the active module, which take precedence. Without a core, a module or its
// resources, only the fixed table is added.
void TImportManager_2022::LoadFormulMapSymbols(QStringList& List) {
    for (const char* line : cFixedFormulMapSymbols)
        List << QString::fromLatin1(line);
    ICalcModuleNG* m = RozliczenieCore() ? RozliczenieCore()->ActiveCalcModule() : nullptr;
    std::unique_ptr<TXMLRozliczenie> structure =
        m && m->GetResourceHandle() ? TXMLRozliczenie::CanCreate(m->GetResourceHandle(), rrPodatnika)
                                    : nullptr;
    if (!structure) return;
    // Set by name: a name already present (its first line) takes the new value. Found by a table of the
    // names, not by reading the list again for each form: every settlement made or opened builds this list.
    QHash<QString, qsizetype> lineOf;
    // Goes from the end to the start because insert overwrites: the first line of a repeated name
    // is written last and stays. In a list that began empty, ZAP3_3 ends up at index 5. Folding
    // the case makes names match whatever their case.
    for (qsizetype i = List.size() - 1; i >= 0; --i)
        lineOf.insert(List[i].section(QLatin1Char('='), 0, 0).toCaseFolded(), i);
    for (TXMLFormul* f : structure->FFormulList) {
        const QString old = f->GetOldPrintSymbol();
        if (old.isEmpty()) continue;
        const QString line = old + QLatin1Char('=') + f->FType;
        const QString name = old.toCaseFolded();
        if (const auto it = lineOf.constFind(name); it != lineOf.cend()) {
            List[*it] = line;
        } else {
            // The new name is recorded before the line is added, while the list's size is still
            // the index it will get. A later form with the same earlier symbol then replaces this
            // line.
            lineOf.insert(name, List.size());
            List << line;
        }
    }
}

// The year comes from the file's extension, while the module supplies the XML and the kind of
// settlement. An extension without a number gives year 0, for which ImportFromXML returns nullptr
// with an empty message.
std::unique_ptr<TRozliczenie> TImportManager_2022::ImportOldRyco(const QString& FileName, QString& Msg) {
    bool ok = false;
    const int year = GetRokFromExtOldRycoFile(FileName).toInt(&ok);
    ICalcModuleNG* m = RozliczenieCore() ? RozliczenieCore()->ActiveCalcModule() : nullptr;
    uint8_t kind = 0;
    QString xml, error;
    // Any error text counts as failure, even when the read itself reports success.
    if (m && m->ReadNGFileData(FileName, kind, xml, error) && error.trimmed().isEmpty())
        return ImportFromXML(xml, ok ? year : 0, Msg, kind);
    Msg = error;
    return nullptr;
}

std::unique_ptr<TRozliczenie> TImportManager_2022::ImportIniText(const QString& Source,
                                                                 TImportTextSource Kind, QString& Msg) {
    ICalcModuleNG* m = RozliczenieCore() ? RozliczenieCore()->ActiveCalcModule() : nullptr;
    QString name, xml, messages;
    uint8_t kind = 0;
    // The reader takes the text itself: a file is read first.
    QString text;
    if (Kind == TImportTextSource::File) {
        // On failure Msg already holds the reason from the reading or decoding.
        if (!ReadImportTextFile(Source, text, Msg)) return nullptr;
    } else if (Source.size() > RozliczenieSizeLimit) {
        Msg = DataTooLargeText();
        return nullptr;
    } else {
        text = Source;
    }
    // A message from the reader refuses the import even when it returns true, so no partly
    // understood text becomes a settlement.
    if (m && m->ReadTextDataText(text, name, xml, kind, messages) && messages.trimmed().isEmpty())
        return TRozliczenie_2022::Recreate(RozliczenieCore(), xml);
    Msg = messages;
    return nullptr;
}

// Converts one level of forms and calls itself for the forms nested in each. Target receives one
// FORMULCOLLECTION per current symbol, holding a FORMUL for each form. SpouseAbove tells whether
// the form above belongs to the spouse.
void TImportManager_2022::ConvertFormLevel(const pugi::xml_node& Source, pugi::xml_node Target, int Kind,
                                           bool SpouseAbove) {
    // The handles are copied so that they can be reordered while the source keeps its order.
    std::vector<pugi::xml_node> children;
    for (pugi::xml_node c : Source.children("FORM"))
        children.push_back(c);
    // PIT/O forms in the order of their sequence box.
    auto isPITO = [this](const pugi::xml_node& f) {
        return GetCurrentFormulSymbol(XmlAttr(f, "SYMBOL").section(QLatin1Char(' '), 0, 0)) ==
               cFormulSymbols()[PITO].Symbol;
    };
    // Only pairs of PIT/O forms are swapped, so the other forms keep their places: PIT/O number 2,
    // another form, PIT/O number 1 becomes number 1, the other form, number 2.
    for (size_t i = 0; i < children.size(); ++i)
        for (size_t j = i + 1; j < children.size(); ++j)
            if (isPITO(children[i]) && isPITO(children[j]) &&
                TRozliczenie_2022::OldRycoFormSequence(children[j]) <
                    TRozliczenie_2022::OldRycoFormSequence(children[i]))
                std::swap(children[i], children[j]);
    const TFormatSettings& fs = CalcFormatSettings();
    for (const pugi::xml_node& form : children) {
        const QString symbol = XmlAttr(form, "SYMBOL").section(QLatin1Char(' '), 0, 0);
        const QString current = GetCurrentFormulSymbol(symbol);
        // A form with no current counterpart is left out together with everything nested in it,
        // since the recursion is never reached.
        if (current.isEmpty()) continue;
        pugi::xml_node collection;
        for (pugi::xml_node c : Target.children("FORMULCOLLECTION"))
            if (XmlAttr(c, "NAME") == current) {
                collection = c;
                break;
            }
        if (!collection) {
            collection = Target.append_child("FORMULCOLLECTION");
            XmlSetAttr(collection, "NAME", current);
        }
        // Only when spouses settle separately does a nested form take over the owner of the form
        // above. For the other kinds its own description decides alone.
        const bool spouse = IsSpouseDescription(form) || (Kind == rrMalzonkowOsobno && SpouseAbove);
        pugi::xml_node formul = collection.append_child("FORMUL");
        XmlSetAttr(formul, "NAME", current);
        XmlSetAttr(formul, "KOGO", QString::number(spouse ? 1 : 0));
        const QString upper = XmlAttr(form, "UPPERCASE");
        // Any other value, or none, writes no option at all.
        if (upper == QLatin1String("0") || upper == QLatin1String("1")) {
            pugi::xml_node options = formul.append_child("FORMULOPTIONS");
            XmlSetAttr(options, "UPPERCASE",
                       upper == QLatin1String("1") ? QStringLiteral("true") : QStringLiteral("false"));
        }
        pugi::xml_node data = formul.append_child("FORMULDATA");
        pugi::xml_node sub = formul.append_child("SUBFORMULS");
        QString upo;
        for (pugi::xml_node field : form.child("DATA_FIELDS").children("FIELD")) {
            const QString fieldSymbol = XmlAttr(field, "SYMBOL");
            // This field is not a box of the form. The part of its value before the first comma is
            // kept for the UPO attribute, so "abc,200" gives "abc".
            if (fieldSymbol.compare(QStringLiteral("EDEKLARACJE_STATUS"), Qt::CaseInsensitive) == 0) {
                if (field.attribute("VALUE")) upo = XmlAttr(field, "VALUE").section(QLatin1Char(','), 0, 0);
                continue;
            }
            // The lookup needs the form's earlier symbol, not the current one, because the box
            // names belong to that version. A box with no current path is dropped.
            const QString analytic = GetConvertSymbolToAnalytic(symbol, fieldSymbol);
            if (analytic.isEmpty()) continue;
            pugi::xml_node f = data.append_child("FIELD");
            XmlSetAttr(f, "ANALYTIC", analytic);
            // The displayed text takes precedence over the stored value; the stored one is then
            // kept as INPUTVALUE further down.
            QString value =
                field.attribute("OUTPUTTEXT") ? XmlAttr(field, "OUTPUTTEXT") : XmlAttr(field, "VALUE");
            // The character U+02D9 stands for a line break in the source values.
            value.replace(QChar(0x02D9), QStringLiteral("\r\n"));
            bool number = false;
            // Dates may be stored as day numbers, and the length tells them apart. In a .Data box
            // "2022-01-01" has ten characters and stays, while "44562.4270833" has thirteen and
            // becomes 1 January 2022. In a .Rok box "2021" stays and "44562" becomes 2022.
            const double day = value.trimmed().toDouble(&number);
            if (analytic.endsWith(QStringLiteral(".Data")) && value.trimmed().size() > 10 && number)
                value = DateToStr(OldRycoDayToDate(day), fs);
            else if (analytic.endsWith(QStringLiteral(".Rok")) && value.trimmed().size() > 4 && number)
                value = QString::number(OldRycoDayToDate(day).year());
            XmlSetAttr(f, "VALUE", value);
            if (field.attribute("OUTPUTTEXT")) XmlSetAttr(f, "INPUTVALUE", XmlAttr(field, "VALUE"));
            if (field.attribute("NOTE")) XmlSetAttr(f, "NOTE", XmlAttr(field, "NOTE"));
            if (field.attribute("SUM")) XmlSetAttr(f, "SUMATOROBLICZENIOWKA", XmlAttr(field, "SUM"));
            if (XmlAttr(field, "LOCK") == QLatin1String("1")) XmlSetAttr(f, "LOCK", QStringLiteral("-1"));
        }
        if (!upo.isEmpty()) XmlSetAttr(formul, "UPO", upo);
        // The nested forms go into this form's SUBFORMULS, with the owner worked out here passed
        // down.
        ConvertFormLevel(form.child("CHILD_FORMS"), sub, Kind, spouse);
    }
}

// Takes a fresh settlement's own XML as a frame, replaces its data with the converted forms and
// loads the result. The source document is rearranged on the way, which is harmless because it is
// a private parse of XML.
std::unique_ptr<TRozliczenie> TImportManager_2022::ImportFromXML(const QString& XML, int Year, QString& Msg,
                                                                 int RodzajRozliczenia) {
    Msg.clear();
    // These refusals return nullptr with an empty message, as Msg has just been cleared.
    if (XML.trimmed().isEmpty() || Year == 0 || RodzajRozliczenia < rrPodatnika ||
        RodzajRozliczenia > rrMalzonkowOsobno)
        return nullptr;
    pugi::xml_document source;
    const QByteArray utf8 = XML.toUtf8();
    if (!source.load_buffer(utf8.constData(), size_t(utf8.size()))) {
        Msg = QStringLiteral("Błąd podczas odczytu danych.\r\nStruktura pliku jest nieprawidłowa.");
        return nullptr;
    }
    pugi::xml_node sourceRoot = source.document_element();
    auto r = std::make_unique<TRozliczenie_2022>(RozliczenieCore(),
                                                 TDataTransfer_RodzajRozliczenia(RodzajRozliczenia));
    // Loading mode stays on through conversion, calculation and completion, and is switched off
    // only at the end.
    r->SetLoadingData(true);
    pugi::xml_document target;
    const QByteArray own = r->GetXML().toUtf8();
    target.load_buffer(own.constData(), size_t(own.size()));
    pugi::xml_node root = target.child("ROZLICZENIE");
    root.remove_attribute("CRC");
    // The frame carries the year of the imported data, not the active one, so that the
    // previous-year import sees which year it is given.
    XmlReplaceAttr(root, "ROKROZLICZENIA", QString::number(Year));
    // The presence of the setting is what counts; its value is not read.
    for (pugi::xml_node s : sourceRoot.children("SETTING"))
        if (XmlAttr(s, "ATTRIBUTE") == QLatin1String("MalzonekZmarl"))
            if (auto p = r->CustomDataTransferSet()->GetPodatnik(kogo_podatnika))
                if (auto z = p->GetMalzonekZmarl()) z->SetAsBool(true);
    // Annexes SSE/A and SSE-R/A go under their SSE-R form.
    {
        // All forms are gathered before the first move, so that the walk through the tree is not
        // disturbed by nodes changing place.
        std::vector<pugi::xml_node> all, sser, annexes;
        CollectForms(sourceRoot, all);
        const QString sserSymbol = cFormulSymbols()[SSER].Symbol;
        for (const pugi::xml_node& f : all) {
            const QString cur = GetCurrentFormulSymbol(XmlAttr(f, "SYMBOL").section(QLatin1Char(' '), 0, 0));
            if (cur == sserSymbol)
                sser.push_back(f);
            else if (cur == cFormulSymbols()[SSEA].Symbol || cur == cFormulSymbols()[SSERA].Symbol)
                annexes.push_back(f);
        }
        for (pugi::xml_node s : sser) {
            pugi::xml_node childForms = s.child("CHILD_FORMS");
            if (!childForms) childForms = s.append_child("CHILD_FORMS");
            // Going backwards while putting each annex in front keeps the annexes in their
            // original order, and erasing at i does not shift the entries still to be visited. The
            // first SSE-R form of a person takes all of that person's annexes; an annex without a
            // matching form stays where it was.
            for (size_t i = annexes.size(); i-- > 0;)
                if (IsSpouseDescription(annexes[i]) == IsSpouseDescription(s)) {
                    childForms.prepend_move(annexes[i]);
                    annexes.erase(annexes.begin() + qsizetype(i));
                }
        }
    }
    pugi::xml_node data = root.child("ROZLICZENIEDATA");
    if (!data) data = root.append_child("ROZLICZENIEDATA");
    // The frame may come with data of its own, which must not mix with the imported forms.
    while (data.first_child())
        data.remove_child(data.first_child());
    ConvertFormLevel(sourceRoot, data, RodzajRozliczenia, false);
    const QString converted = NodeXML(target);
    std::unique_ptr<TRozliczenie> result;
    ICalcModuleNG* m = RozliczenieCore() ? RozliczenieCore()->ActiveCalcModule() : nullptr;
    // Data of another year cannot be loaded as it stands, so the fresh settlement is given up and
    // the previous-year import creates the result. With the same year, or without a module, the
    // fresh settlement loads the XML itself.
    if (m && Year != m->RokPodatkowy()) {
        r.reset();
        result = ImportPrieviousYear(nullptr, converted, Msg, nullptr);
        if (!result) return nullptr;
        // The flag was set on the settlement just released, so the new one needs it too.
        result->SetLoadingData(true);
    } else {
        r->SetXML(converted);
        result = std::move(r);
    }
    // Forms of the earlier program that no form of this year stands for are left out: when none is left,
    // the report names them.
    if (result->AllPITFormulList().empty() && !data.child("FORMULCOLLECTION")) {
        // Only the outermost forms are named, each symbol once.
        QStringList forms;
        for (pugi::xml_node f : sourceRoot.children("FORM"))
            if (const QString symbol = XmlAttr(f, "SYMBOL").section(QLatin1Char(' '), 0, 0).trimmed();
                !symbol.isEmpty() && !forms.contains(symbol))
                forms << symbol;
        if (!forms.isEmpty())
            carry_over::AppendNothingCarried(Msg, forms, Year, m ? m->RokPodatkowy() : Year);
    }
    // The order matters: the persons are completed from calculated forms, and the modified state
    // is reset last so that a newly imported settlement does not count as changed by the steps
    // above.
    result->Calculate();
    CompletePersons(result.get());
    result->SetLoadingData(false);
    result->ResetModified();
    return result;
}

// Sets the persons' tax offices from the offices named on the top-level forms. It does nothing for
// a null settlement or one of another class.
void TImportManager_2022::CompletePersons(TRozliczenie* Rozliczenie) {
    auto* r = dynamic_cast<TRozliczenie_2022*>(Rozliczenie);
    IDataTransferSet* set = r ? r->CustomDataTransferSet() : nullptr;
    if (!set) return;
    std::vector<TPITFormul*> top;
    for (TPITFormul* f : r->AllPITFormulList())
        if (!f->OwnerFormul()) top.push_back(f);
    auto isScale = [](TPITFormul* f) {
        return dynamic_cast<uRozliczenie::TPIT36*>(f) || dynamic_cast<uRozliczenie::TPIT37*>(f);
    };
    // Gives the first non-empty office in list order among the person's forms, optionally only
    // PIT36 and PIT37, or an empty string when there is none.
    auto office = [&](TKogoDanePIT k, bool OnlyScale) {
        for (TPITFormul* f : top)
            if (f->Kogo() == k && (!OnlyScale || isScale(f)) &&
                !f->GetUrzadAdresowaniaZeznania().trimmed().isEmpty())
                return f->GetUrzadAdresowaniaZeznania().trimmed();
        return QString();
    };
    // An empty office leaves the person untouched, so an existing value is not wiped. Switch can
    // only turn the WykazTenUrzad setting on, never off.
    auto setOffice = [&](TKogoDanePIT k, const QString& Text, bool Switch) {
        auto p = set->GetPodatnik(k);
        if (!p || Text.isEmpty()) return;
        if (auto u = p->GetUrzadSkarbowy()) u->SetAsString(Text);
        if (Switch)
            if (auto w = p->GetWykazTenUrzad()) w->SetAsBool(true);
    };
    auto p0 = set->GetPodatnik(kogo_podatnika);
    const bool zmarl = p0 && p0->GetMalzonekZmarl() && p0->GetMalzonekZmarl()->GetAsBool();
    switch (r->RodzajRozliczenia()) {
    case rrPodatnika:
    case rrOsobySamotnieWychowujacejDziecko:
        setOffice(kogo_podatnika, office(kogo_podatnika, false), false);
        break;
    case rrMalzonkowRazem: {
        // Starts false without forms, as the loop alone would call an empty list all-scale.
        bool allScale = !top.empty();
        for (TPITFormul* f : top)
            allScale = allScale && isScale(f);
        if (allScale) {
            setOffice(kogo_podatnika, office(kogo_podatnika, false), !zmarl);
        } else if (zmarl) {
            setOffice(kogo_podatnika, office(kogo_podatnika, false), false);
            setOffice(kogo_malzonka, office(kogo_malzonka, false), false);
        } else {
            // Offices are set only where they agree, ignoring case. If the taxpayer's first office
            // is "US A" and the one on the PIT36 or PIT37 is "us a", it is set and switched on;
            // with "US B" on the latter, nothing is set. The spouse's PIT36 or PIT37 office is
            // compared with the taxpayer's first office, not with other forms of the spouse.
            const QString all = office(kogo_podatnika, false), scale = office(kogo_podatnika, true);
            if (!all.isEmpty() && all.toUpper() == scale.toUpper()) setOffice(kogo_podatnika, all, true);
            const QString spouse = office(kogo_malzonka, true);
            if (!spouse.isEmpty() && spouse.toUpper() == all.toUpper())
                setOffice(kogo_malzonka, spouse, true);
        }
        break;
    }
    case rrMalzonkowOsobno:
        setOffice(kogo_podatnika, office(kogo_podatnika, false), false);
        setOffice(kogo_malzonka, office(kogo_malzonka, false), false);
        break;
    default:
        break;
    }
    // Stays true when there is no top-level form at all, so both persons are cleared in that case
    // too. This runs after the offices are set above, so it has the last word.
    bool onlyInfo = true;
    for (TPITFormul* f : top)
        onlyInfo =
            onlyInfo && (dynamic_cast<uRozliczenie::TPIT16A*>(f) || dynamic_cast<uRozliczenie::TZAP3*>(f));
    if (onlyInfo) {
        r->ClearOsobaUrzadIAdres(kogo_podatnika);
        r->ClearOsobaUrzadIAdres(kogo_malzonka);
    }
}
