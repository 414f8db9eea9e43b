#include "import/ng_exports.h"

#include "base/exception.h"
#include "import/import_type_recognition.h"
#include "import/ng_reader.h"

#include <cstring>
#include <new>

namespace ng_exports {

QString FromUtf16(const char16_t* text) {
    return text ? QString::fromUtf16(text) : QString();
}

char16_t* ToUtf16(const QString& text) {
    char16_t* copy = new (std::nothrow) char16_t[size_t(text.size()) + 1];
    if (!copy) return nullptr;
    std::memcpy(copy, text.utf16(), size_t(text.size()) * sizeof(char16_t));
    copy[text.size()] = u'\0';
    return copy;
}

void Deliver(char16_t** target, const QString& text) {
    if (target) *target = ToUtf16(text);
}

const QString UnexpectedError = QStringLiteral("Nieoczekiwany błąd podczas odczytu danych importu.");

template <typename Read> bool Run(Read read, uint8_t* rodzajOut, char16_t** xmlOut, char16_t** errOut) {
    quint8 rodzaj = 1;
    QString xml;
    QString errText;
    bool result = false;
    try {
        result = read(rodzaj, xml, errText);
    } catch (const ERycoError& error) {
        errText = error.Message();
        result = false;
    } catch (...) {
        errText = UnexpectedError;
        result = false;
    }
    if (rodzajOut) *rodzajOut = rodzaj;
    Deliver(xmlOut, xml);
    Deliver(errOut, errText);
    return result;
}

} // namespace ng_exports

extern "C" {

bool ReadNGFile(const char16_t* FileName, uint8_t* RodzajRozliczenia, char16_t** XML, char16_t** ErrText) {
    try {
        const QString name = ng_exports::FromUtf16(FileName);
        return ng_exports::Run(
            [&](quint8& rodzaj, QString& xml, QString& err) {
                return uRycoNGReader::ReadNGFile(name, rodzaj, xml, err);
            },
            RodzajRozliczenia, XML, ErrText);
    } catch (...) {
        return false;
    }
}

bool ReadNGBufferString(const char16_t* Buffer, uint8_t* RodzajRozliczenia, char16_t** XML,
                        char16_t** ErrText) {
    try {
        const QString buffer = ng_exports::FromUtf16(Buffer);
        return ng_exports::Run(
            [&](quint8& rodzaj, QString& xml, QString& err) {
                return uRycoNGReader::ReadNGBufferString(buffer, rodzaj, xml, err);
            },
            RodzajRozliczenia, XML, ErrText);
    } catch (...) {
        return false;
    }
}

uint8_t RecognizeImportDataType(const char16_t* FileNameOrStartData, uint16_t* DataYear) {
    try {
        quint16 year = DataYear ? *DataYear : 0;
        const quint8 type =
            uRycoNGReader::RecognizeImportDataType(ng_exports::FromUtf16(FileNameOrStartData), year);
        if (DataYear) *DataYear = year;
        return type;
    } catch (...) {
        return 0;
    }
}

void FreeNGText(char16_t* Text) {
    delete[] Text;
}
}
