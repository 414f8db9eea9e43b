#pragma once
// The settlement XML document as text: reading a settlement file (encoding, checksum, well-formedness),
// writing one atomically, the checksum of the root element, the root's header attributes, the 0.3
// fix-up and the in-memory texts handed over under "XMLBufferStringPtr_<n>" names.

#include "base/size_limit.h"

#include <QString>

#include <memory>

class IRozliczenieCore;
namespace pugi {
class xml_document;
}

// Position of the root element's start and the end of its start tag ('>' outside quotes); false when the
// text holds no settlement root.
bool FindRootStartTag(const QString& Text, qsizetype& Start, qsizetype& TagEnd);
// MD5 of the UTF-8 bytes of the element text, 32 upper-case hexadecimal digits.
QString RozliczenieXMLDigest(const QString& ElementText);
// The element text with ` CRC="…"` added as the last attribute of the root's start tag.
QString AddRozliczenieCRC(const QString& ElementText);
// The same for the element text given as its UTF-8 bytes, as a writer makes them.
QString AddRozliczenieCRCToUtf8(QByteArray ElementUtf8);
// Removes ` CRC="…"` from the root's start tag of the stored element (declaration and trailing blanks
// dropped); false when the text holds no root element or the root no checksum.
bool StripRozliczenieCRC(const QString& Text, QString& Digested, QString& Crc);

enum class TRozliczenieCRCCheck { Ok, NotChecked, Missing, Mismatch };
// Versions "0" (or none), "0.1" and "0.2" carry no checksum and pass unchecked.
TRozliczenieCRCCheck CheckRozliczenieCRC(const QString& Text);

// The message of a text over the limit.
QString RozliczenieTooLargeText();

// Reads a settlement file or a registered in-memory text: decoded, checksum verified, well-formed.
// Owner may be nullptr; with an owner a wrong checksum is put to the user as a question. The document is
// parsed once: the parse is kept for the load of the text given back (TakeParsedRozliczenieXML).
bool ReadRozliczenieXMLFile(IRozliczenieCore* Owner, const QString& FileName, QString& XML, QString& Error);
// Lets go of the parse kept for XML, when the text is not loaded after all.
void ReleaseParsedRozliczenieXML(const QString& XML);
// Writes a settlement file: declaration + CR LF when the text has none, UTF-8, plain or compressed;
// a failed write leaves the old file whole and gives the message in Error.
bool WriteRozliczenieXMLFile(const QString& FileName, const QString& XML, bool Compress, QString& Error);

QString GetVersionFromXML(const QString& XML);
QString GetRokRozliczeniaFromXML(const QString& XML);
int GetRodzajRozliczeniaFromXML(const QString& XML);
QString FixRozliczenieXMLVersion(const QString& XML);
// The text parsed with pugixml's default options, as loading a settlement parses it; nullptr when it does
// not parse. The parse that answered the header questions above is handed over, not repeated.
std::unique_ptr<pugi::xml_document> TakeParsedRozliczenieXML(const QString& XML);

// In-memory texts: numbers are never reused; a taken text stays until it is unregistered.
int RegisterXMLBufferString(const QString& Text);
void UnregisterXMLBufferString(int Number);
QString XMLBufferStringFileName(int Number);

extern const char* const cXMLBufferStringPrefix;
