#pragma once
// The two texts between the program and the e-form library: the data text carrying the queued forms with
// their boxes, and the result text coming back per form (status codes, reference numbers, receipts).

#include "services/efiling/edek_forms.h"

#include <QStringList>

namespace USendToEDeklaracje {

// What one sending's data text is built with.
struct TDataTextState {
    QStringList Lines;
    int SectionCount = 0;
    const TDIGXList* DIGXList = nullptr;
    QStringList MainDIGX; // the definition of the main form being written, for its annexes' rows
};

// Comma lists of both texts: only "," and '"' cause quoting; reading splits on commas only.
QString EdekCommaText(const QStringList& Items);
QStringList EdekCommaSplit(const QString& Text);
// The value of the first line "Name=..." (name compared without regard to case); empty when missing.
QString EdekValueOf(const QStringList& Lines, const QString& Name);
QStringList EdekLines(const QString& Text);

// A stored result text as plain text: kept when it begins "Type=", else decoded from hexadecimal digits
// of its ANSI bytes (stopping at a non-digit or a zero byte).
QString DecodeResultText(const QString& Text);
// The current status and reference number of a result text: the last elements of "States" and "IdRefs".
void ReadResultText(const QString& Text, QString& Status, QString& NrRef);

// The value element of an item in the data text (the fixed "." decimals and "dd-MM-yyyy" dates).
QString DataTextValue(IDataTransferItem* Item);
// The item line "p<symbol>=..." (empty for boolean items, which are left out).
// Format: the box's row format in the e-filing definition; an office ("kodus") or a country ("kodkraju") that
// a box names goes out as its code from the program's lists (as it stands when the lists do not know it).
QString DataTextItemLine(IDataTransferItem* Item, const QString& Format = QString());
// Appends the sections of a queued form, its annexes and its stored result text.
void WriteFormSection(TDataTextState& State, const TRForms& Form, const QString& ParentID);
// The whole data text of the queued main forms, "[Formularze]" with the count last.
QString BuildDataText(const TFormsList& Forms, const TDIGXList& DIGXList);

} // namespace USendToEDeklaracje
