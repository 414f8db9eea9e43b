#pragma once
// The official receipt (UPO) of a sent document as numbered fields, and the tax-office code lists. An
// optional outside receipt library ("UPOlib.so" in the program's folder) replaces both when its version
// is recent enough; it is checked once per run.

#include <QString>
#include <QStringList>

// Fills List (when given) with the numbered receipt fields; true when there are any.
bool FillUPOFields(QStringList* List, const QString& DocumentXML, const QString& UPOXML,
                   const QString& CodeList, const QString& LineBreak, bool ConvertName);
// The built-in reader: appends the fields "n=value" in their fixed order.
bool ReadUPOFields(QStringList* List, const QString& DocumentXML, const QString& UPOXML,
                   const QString& CodeList, const QString& LineBreak, bool ConvertName);

// The code lists of schema versions 3 and 4, cached for the run (owned here).
const QStringList& GetKodyUrzedowSkarbowychV3();
const QStringList& GetKodyUrzedowSkarbowychV4();
// Both lists as one text, version 4 first, so a code in both gives its version 4 name.
QString KodyUrzedowSkarbowychText();

namespace upo_reader {
// The pieces of the built-in reader, open for their tests.
QString ReceiptValue(const QString& Receipt, const QString& Tag);
QString ElementContent(const QString& Xml, const QString& Tag, const QStringList& Words = {});
QString TaxpayerName(const QString& DocumentXML);
QString Period(const QString& DocumentXML);
QString TaxOfficeName(const QString& CodeList, const QString& Code);
QString RepairEncoding(const QString& Value);
QString WrapReceiptText(const QString& Text, const QString& LineBreak);
QString DecodeReceiptEntities(QString Receipt);
// The receipt library's version symbol is accepted from "UPOA_4" on (by the number after "UPOA_").
bool UPOLibVersionAccepted(const QString& Symbol);
// Only for tests: the folder where the receipt library is looked for, and a fresh check.
void SetUPOLibFolder(const QString& Folder);
} // namespace upo_reader
