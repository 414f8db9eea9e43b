// Typed values of simple schema fields: stored input text, conversion, checks, output and results.

#include "Reduvizuzereri/data.h"
#include "Reduvizuzereri/schema.h"
#include "Reduvizuzereri/utils.h"

#include <QDate>
#include <QDateTime>
#include <QRegularExpression>
#include <cmath>

namespace RycoPrep {

namespace schema_values {

bool isAmount(TSimpleType t) {
    return t == kwota || t == kwotaC || t == kwotaNU || t == kwotaG || t == kwotaGG;
}
// The types whose input text has its separators replaced for storage. Encoding and decoding both
// ask this function, so they always treat the same types. A rok is not among them and is stored as
// typed.
bool isNumericInput(TSimpleType t) {
    return isAmount(t) || t == procent || t == procent10 || t == wybor || t == wyborM || t == liczba;
}

// Formats a number with grouping and a fixed count of decimals in the given settings.
QString formatNumber(double v, int decimals, const TFormatSettings& fs, bool group) {
    // The digits are made without a sign, so that grouping can count them from the right and the
    // minus can be decided at the end.
    QString s = QString::number(std::fabs(v), 'f', decimals);
    QString whole = s, frac;
    const int dot = int(s.indexOf(QLatin1Char('.')));
    if (dot >= 0) {
        whole = s.left(dot);
        frac = s.mid(dot + 1);
    }
    // Separators go in from the right, so earlier insertions do not move the later positions:
    // 1234567 gets one at 4 and then at 1, giving 1 234 567. A null separator turns grouping off.
    if (group && !fs.ThousandSeparator.isNull())
        for (int i = int(whole.size()) - 3; i > 0; i -= 3)
            whole.insert(i, fs.ThousandSeparator);
    QString r = whole;
    if (!frac.isEmpty()) r += fs.DecimalSeparator + frac;
    // The minus is added only if a non-zero digit is left after rounding, so -0.004 with two
    // decimals is shown as zero without a sign.
    if (v < 0 && s.contains(QRegularExpression(QStringLiteral("[1-9]")))) r.prepend(QLatin1Char('-'));
    return r;
}

// Prints up to 15 significant digits without grouping or padding zeros, so 7.5 keeps its single
// decimal.
QString generalFloat(double v, const TFormatSettings& fs) {
    QString s = QString::number(v, 'g', 15);
    s.replace(QLatin1Char('.'), fs.DecimalSeparator);
    return s;
}

// Raw amounts count ten-thousandths, so 12345600 stands for 1234.56.
QString regionalCurrency(qint64 raw) {
    return formatNumber(double(raw) / 10000.0, 2, RegionalFormatSettings(), true) + QStringLiteral(" zł");
}

bool readRegionalCurrency(const QString& text, qint64& raw) {
    return TryReadCurrency(text, RegionalFormatSettings().DecimalSeparator, raw);
}

// The reader below accepts a dot, so the regional separator is exchanged for one first.
bool readRegionalFloat(const QString& text, double& d) {
    QString t = text;
    t.replace(RegionalFormatSettings().DecimalSeparator, QLatin1Char('.'));
    return TryReadDotFloat(t, d);
}

// Takes out ordinary and non-breaking spaces, both of which may separate groups of digits in an
// entered number.
QString stripBlanks(const QString& s) {
    QString r = s;
    r.remove(QLatin1Char(' '));
    r.remove(QChar(0x00A0));
    return r;
}

// Reads a date with the month first, so 03/04/2020 is the 4th of March. The time becomes a
// fraction of the day: 18:00:00 adds 64800 / 86400 = 0.75. Text that fits none of the patterns is
// tried as a plain day number.
bool readJSONDate(const QString& text, double& day) {
    const QString t = text.trimmed();
    for (const char* fmt : {"MM/dd/yyyy HH:mm:ss", "MM/dd/yyyy", "M/d/yyyy"}) {
        const QDateTime dt = QDateTime::fromString(t, QLatin1String(fmt));
        if (dt.isValid()) {
            day = DateToDayNumber(dt.date()) + QTime(0, 0).secsTo(dt.time()) / 86400.0;
            return true;
        }
        const QDate d = QDate::fromString(t, QLatin1String(fmt));
        if (d.isValid()) {
            day = DateToDayNumber(d);
            return true;
        }
    }
    return TryReadDotFloat(t, day);
}

} // namespace schema_values

using namespace schema_values;

// Converts typed text to a form that does not depend on the regional settings, so it can be read
// back after they change. The decimal separator becomes a middle dot and the thousand separator a
// non-breaking space: with a decimal comma, 12,5 is stored with the dot in place of the comma.
QString TSimpleDef::EncodeInputText(const QString& inputText) const {
    const TFormatSettings& fs = RegionalFormatSettings();
    if (isNumericInput(FType)) {
        QString r = inputText;
        r.replace(fs.DecimalSeparator, QChar(0x00B7));
        if (!fs.ThousandSeparator.isNull()) r.replace(fs.ThousandSeparator, QChar(0x00A0));
        return r;
    }
    if (FType == dataType) {
        QString r;
        // A date that cannot be converted is stored as typed, so the user's text is still there to
        // be shown with the error.
        return ConvertDateText(inputText, fs, StoredValueFormatSettings(), r) ? r : inputText;
    }
    return inputText;
}

// The reverse of EncodeInputText, applying the current regional settings. Parsing, error messages
// and the error output use this form. The replacements here must mirror the ones above.
QString TSimpleDef::DecodeInputText(const QString& encoded) const {
    const TFormatSettings& fs = RegionalFormatSettings();
    if (isNumericInput(FType)) {
        QString r = encoded;
        r.replace(QChar(0x00B7), fs.DecimalSeparator);
        if (!fs.ThousandSeparator.isNull()) r.replace(QChar(0x00A0), fs.ThousandSeparator);
        return r;
    }
    if (FType == dataType) {
        QString r;
        return ConvertDateText(encoded, StoredValueFormatSettings(), fs, r) ? r : encoded;
    }
    return encoded;
}

// Reads the node's JSON text according to the field type. The node receives the value only if the
// whole text was valid. Numbers use a dot here whatever the regional settings are.
bool TSimpleDef::convertJSON(TValueData* v) {
    const QString j = v->JSONText();
    TValue r;
    double d = 0;
    qint64 raw = 0;
    bool ok = true;
    if (isAmount(FType)) {
        ok = TryReadCurrency(j, QLatin1Char('.'), raw);
        r = TValue::FromCurrencyRaw(raw);
    } else if (FType == procent || FType == procent10) {
        ok = TryReadDotFloat(j, d);
        r = TValue::FromFloat(d);
    } else if (FType == dataType) {
        ok = readJSONDate(j, d);
        r = TValue::FromDate(d);
    } else if (FType == wybor || FType == liczba || FType == rok) {
        const int i = j.trimmed().toInt(&ok);
        r = TValue::FromInt(i);
    } else if (FType == wyborM) {
        QVector<quint16> w;
        // Empty parts are skipped, so 1,,3 gives 1 and 3. One part that is no number or does not
        // fit into 16 bits makes the whole text invalid.
        for (const QString& s : j.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            bool k = false;
            const int x = s.trimmed().toInt(&k);
            if (!k || x < 0 || x > 65535) ok = false;
            w << quint16(x);
        }
        r = TValue::FromWords(w);
    } else if (FType == BR) {
        // This type holds no value, so there is nothing to set and nothing that could fail.
        return true;
    } else {
        r = TValue::FromString(j);
    }
    if (!ok) return false;
    v->SetParsedValue(r);
    return true;
}

// Turns stored input text into a typed value without checking limits, which is the task of
// CheckValue. Success with an empty value means that nothing was entered; the word !empty says so
// explicitly. On failure err holds a message with the text as the user would see it.
bool TSimpleDef::convertInput(const QString& input, TValue& value, QString& err, TValueData* v) {
    const bool isEmptyWord = input == QLatin1String("!empty");
    const QString decoded = DecodeInputText(input);
    value = TValue();
    if (isAmount(FType) || FType == procent || FType == procent10 || FType == liczba || FType == rok) {
        if (input.trimmed().isEmpty() || isEmptyWord) return true;
        // Blanks are removed after decoding, since decoding may itself put in a blank as thousand
        // separator. With a decimal comma, a stored 12·50 becomes 12,50 and then the raw amount
        // 125000.
        const QString t = stripBlanks(decoded);
        if (isAmount(FType)) {
            qint64 raw = 0;
            if (!readRegionalCurrency(t, raw)) {
                err = QStringLiteral("Wprowadzonego tekstu \"%1\" nie można przetworzyć na kwotę: %2")
                          .arg(decoded, QStringLiteral("\"%1\" nie jest prawidłową kwotą").arg(t));
                return false;
            }
            value = TValue::FromCurrencyRaw(raw);
        } else if (FType == procent || FType == procent10) {
            double d = 0;
            if (!readRegionalFloat(t, d)) {
                err = QStringLiteral("Wprowadzonego tekstu \"%1\" nie można przetworzyć na liczbę: %2")
                          .arg(decoded, QStringLiteral("\"%1\" nie jest prawidłową liczbą").arg(t));
                return false;
            }
            value = TValue::FromFloat(d);
        } else {
            // Whole numbers must fit an int; text with a fraction or beyond that range is refused.
            bool ok = false;
            const int i = t.toInt(&ok);
            if (!ok) {
                err = FType == rok
                          ? QStringLiteral("Wprowadzonego tekstu \"%1\" nie można przetworzyć na rok: %2")
                          : QStringLiteral("Wprowadzonego tekstu \"%1\" nie można przetworzyć na liczbę: %2");
                err = err.arg(decoded, QStringLiteral("\"%1\" nie jest prawidłową liczbą całkowitą").arg(t));
                return false;
            }
            value = TValue::FromInt(i);
        }
        return true;
    }
    switch (FType) {
    case dataType: {
        if (input.trimmed().isEmpty() || isEmptyWord) return true;
        QString stored = input, checkErr;
        QString fail;
        bool bad = false;
        // The text is expected in the stored format, not the regional one, because EncodeInputText
        // has already converted it.
        if (!CheckDateText(stored, checkErr, StoredValueFormatSettings())) {
            fail = checkErr;
            bad = true;
        } else {
            v->SetInputText(QString());
            QString regional;
            ConvertDateText(stored, StoredValueFormatSettings(), RegionalFormatSettings(), regional);
            QString fmt = RegionalFormatSettings().ShortDateFormat;
            const QDate d = QDate::fromString(regional, fmt);
            if (!d.isValid()) {
                fail = QStringLiteral("Błąd tłumaczenia tekstu na datę: \"%1\" nie jest prawidłową datą")
                           .arg(regional);
                bad = true;
            } else {
                // Unlike the other types, a date writes its value and JSON text to the node
                // itself. ValueFromText therefore does not set it again, and v must point to a
                // node.
                value = TValue::FromDate(DateToDayNumber(d));
                v->SetValue(value);
                v->SetJSONText(d.toString(JSONFormatSettings().ShortDateFormat));
            }
        }
        if (bad) {
            const QString caption = DateFormatCaptionLong(RegionalFormatSettings());
            // The message names the format the user has to type, which is the regional one and not
            // the stored one.
            err = fail.isEmpty()
                      ? QStringLiteral(
                            "Wprowadzonego tekstu \"%1\" nie można przetworzyć na datę. Data wymagana jest w "
                            "formacie \"%2\"")
                            .arg(decoded, caption)
                      : QStringLiteral(
                            "Wprowadzonego tekstu \"%1\" nie można przetworzyć na datę: %2.\r\nData wymagana "
                            "jest w formacie \"%3\"")
                            .arg(decoded, fail, caption);
            return false;
        }
        return true;
    }
    case wybor: {
        if (input.isEmpty() || isEmptyWord) return true;
        bool ok = false;
        // Any integer is accepted here; whether an option with that number exists is not checked
        // at this point.
        const int i = input.trimmed().toInt(&ok);
        if (!ok) {
            err = QStringLiteral(
                      "Wprowadzony tekst \"%1\" jest nieprawidłowy. Wymagany jest numer opcji np. 1.")
                      .arg(input);
            return false;
        }
        value = TValue::FromInt(i);
        return true;
    }
    case wyborM: {
        if (input.isEmpty() || isEmptyWord) return true;
        QVector<quint16> w;
        // Empty parts are kept, so 1,,3 is refused here, unlike in the JSON text. The range test
        // protects the 16-bit conversion, which would turn 65537 into 1.
        for (const QString& s : input.split(QLatin1Char(','))) {
            bool ok = false;
            const int i = s.trimmed().toInt(&ok);
            if (!ok || i < 0 || i > 65535) {
                err = QStringLiteral(
                          "Wprowadzony tekst \"%1\" jest nieprawidłowy. Wymagane są numery wybranych opcji "
                          "oddzielone przecinkami, np. 1,3")
                          .arg(input);
                return false;
            }
            w << quint16(i);
        }
        value = TValue::FromWords(w);
        return true;
    }
    case NIP:
    case PESEL:
    case NIPPESEL: {
        // Identifiers lose spaces and hyphens, so 12-3 4 is stored as 1234. Their validity is
        // tested later in CheckValue, which lets a wrong number still be kept and shown.
        if (isEmptyWord) {
            value = TValue::FromString(QString());
            return true;
        }
        QString t = input;
        t.remove(QLatin1Char(' '));
        t.remove(QLatin1Char('-'));
        t.remove(QChar(0x00A0));
        value = TValue::FromString(t);
        return true;
    }
    case BR:
        return true;
    default:
        value = TValue::FromString(isEmptyWord ? QString() : input);
        return true;
    }
}

// Makes sure the node has a typed value if it has any content. An existing value wins, then the
// JSON text, then the input text. A node with none of them is a success without a value.
bool TSimpleDef::ValueFromText(TValueData* v) {
    // Leaves before the errors are cleared, so a message already attached to a parsed value
    // survives repeated calls.
    if (v->IsValue()) return true;
    v->ErrClear();
    if (!v->JSONText().isEmpty()) return convertJSON(v);
    const QString input = v->InputText();
    if (input.isEmpty()) return true;
    TValue value;
    QString err;
    if (!convertInput(input, value, err, v)) {
        // The message is kept on the node, where the output step picks it up.
        v->AddErr(TErrRec::Create(err, et_High));
        return false;
    }
    // convertInput has already stored dates, and BR has no value to store.
    if (FType != dataType && FType != BR) {
        v->SetValue(value);
        // keep the input text: SetValue leaves it, the value is now typed
    }
    v->ErrClear();
    return true;
}

// Checks a typed value against the rules of its type and an optional max attribute. An empty value
// is always valid, so required fields are not enforced here. An EPrepError raised on the way
// counts as a failed check, with its message as the error text.
bool TSimpleDef::CheckValue(const TValue& value, bool, QString& errText) {
    errText.clear();
    if (value.IsEmpty()) return true;
    try {
        const QString txt = value.ToString();
        auto attrs = Attributes();
        // Compares raw amounts, which avoids rounding differences. A value equal to the maximum
        // passes, and without a max attribute there is no limit.
        auto checkMaxCurr = [&]() {
            if (!attrs->GetValues(QStringLiteral("max")).isEmpty()) {
                const qint64 max = attrs->GetValuesAsCurrency(QStringLiteral("max"));
                if (ValueToCurrency(value) > max) {
                    errText = QStringLiteral("Kwota %1 przekracza maksymalną \"%2\"")
                                  .arg(txt, regionalCurrency(max));
                    return false;
                }
            }
            return true;
        };
        // The rounding rules are tested on the text with two decimals, without sign. For kwotaC
        // 12.00 passes and 12.50 fails, while 12.004 passes because it prints as 12.00.
        auto twoDecimals = [&]() { return QString::number(std::fabs(value.AsDouble()), 'f', 2); };
        switch (FType) {
        case kwota:
            if (!value.IsNumeric()) {
                errText = QStringLiteral("Nieprawidłowa wartość kwotowa \"%1\"").arg(txt);
                return false;
            }
            return checkMaxCurr();
        case kwotaC:
            if (!value.IsNumeric()) {
                errText = QStringLiteral("Nieprawidłowa wartość kwotowa \"%1\"").arg(txt);
                return false;
            }
            if (!twoDecimals().endsWith(QLatin1String("00"))) {
                errText = QStringLiteral("Kwota musi być zaokrąglona do pełnych złotych.");
                return false;
            }
            return checkMaxCurr();
        case kwotaNU:
            if (!value.IsNumeric()) {
                errText = QStringLiteral("Nieprawidłowa wartość kwotowa \"%1\"").arg(txt);
                return false;
            }
            if (value.AsDouble() < 0) {
                errText = QStringLiteral("Kwota nie może być ujemna.");
                return false;
            }
            return checkMaxCurr();
        case kwotaG:
        case kwotaGG:
            if (!value.IsNumeric()) {
                errText = QStringLiteral("Nieprawidłowa wartość kwotowa \"%1\"").arg(txt);
                return false;
            }
            // Full tens of grosze end in 0, so 12.30 passes and 12.35 does not. Both types share
            // the test and differ only in the message.
            if (!twoDecimals().endsWith(QLatin1Char('0'))) {
                errText =
                    FType == kwotaG
                        ? QStringLiteral("Kwota musi być zaokrąglona do pełnych dziesiątek groszy w dół.")
                        : QStringLiteral("Kwota musi być zaokrąglona do pełnych dziesiątek groszy w górę.");
                return false;
            }
            return checkMaxCurr();
        case procent:
        case procent10:
            if (!value.IsNumeric()) {
                errText = QStringLiteral("Nieprawidłowa wartość \"%1\"").arg(txt);
                return false;
            }
            if (!attrs->GetValues(QStringLiteral("max")).isEmpty()) {
                const double max = attrs->GetValuesAsFloat(QStringLiteral("max"));
                if (value.AsDouble() > max) {
                    errText = QStringLiteral("Wartość %1 przekracza maksymalną \"%2\"")
                                  .arg(txt, generalFloat(max, RegionalFormatSettings()));
                    return false;
                }
            }
            return true;
        case dataType:
            // Dates are held as day numbers in a floating-point value, so any other kind is
            // refused.
            if (!value.IsFloatKind()) {
                errText = QStringLiteral("Nieprawidłowa wartość daty \"%1\"").arg(txt);
                return false;
            }
            return true;
        case wybor:
            if (!value.IsIntegerKind()) {
                errText = QStringLiteral("Nieprawidłowa wartość wyboru \"%1\"").arg(txt);
                return false;
            }
            return true;
        case wyborM:
            if (value.Kind() != TValueKind::WordArray) {
                errText = QStringLiteral("Nieprawidłowa wartość wyliczeniowa \"%1\"").arg(txt);
                return false;
            }
            return true;
        case rok: {
            if (!value.IsIntegerKind()) {
                errText = QStringLiteral("Nieprawidłowa wartość roku \"%1\"").arg(txt);
                return false;
            }
            if (!attrs->GetValues(QStringLiteral("max")).isEmpty()) {
                // A max attribute is tested before the general range, so its own message is shown
                // when both limits are exceeded.
                const qint64 max = attrs->GetValuesAsInt(QStringLiteral("max"));
                if (value.IntValue() > max) {
                    errText = QStringLiteral("Rok \"%1\" jest póżniejszy od \"%2\"").arg(txt).arg(max);
                    return false;
                }
            }
            // The current year is read at the first check and kept until the program ends. Years
            // from 1900 up to and including it are accepted.
            static const int startYear = QDate::currentDate().year();
            if (value.IntValue() < 1900 || value.IntValue() > startYear) {
                errText = QStringLiteral("Nieprawidowy rok.");
                return false;
            }
            return true;
        }
        case NIP:
            if (!CheckNIP(value.ToString())) {
                errText = QStringLiteral("NIP \"%1\" nie jest prawidłowy.").arg(txt);
                return false;
            }
            return true;
        case PESEL:
            if (!CheckPESEL(value.ToString())) {
                errText = QStringLiteral("PESEL \"%1\" nie jest prawidłowy.").arg(txt);
                return false;
            }
            return true;
        case NIPPESEL:
            // The kind found in the text selects the check: 2 goes to CheckNIP and 3 to
            // CheckPESEL. Kind 0 is accepted without a further check and any other kind is
            // refused.
            switch (RecognizeIdentifierKind(txt)) {
            case 0:
                return true;
            case 2:
                if (!CheckNIP(txt)) {
                    errText = QStringLiteral("NIP \"%1\" nie jest prawidłowy.").arg(txt);
                    return false;
                }
                return true;
            case 3:
                if (!CheckPESEL(txt)) {
                    errText = QStringLiteral("Numer PESEL \"%1\" jest nieprawidłowy.").arg(txt);
                    return false;
                }
                return true;
            default:
                errText = QStringLiteral("Numer %1 nie jest prawidłowym NIP ani numerem PESEL.").arg(txt);
                return false;
            }
        default:
            return true;
        }
    } catch (const EPrepError& e) {
        errText = e.Message();
        return false;
    }
}

// Formats a typed value as the text to be shown. An empty value gives an empty text and success.
// errText can be filled even when true is returned, because without genErrOutputText an invalid
// value is still formatted.
bool TSimpleDef::ValueToOutput(const TValue& value, bool enabled, TKogoData kogo, QString& outputText,
                               bool genErrOutputText, QString& errText) {
    outputText.clear();
    errText.clear();
    if (value.IsEmpty() || value.ToString().isEmpty()) return true;
    const bool valid = CheckValue(value, enabled, errText);
    const bool ident = FType == NIP || FType == PESEL || FType == NIPPESEL;
    // In error mode an invalid value stops here with no text. Identifiers go on, so their text is
    // formatted before the failure is returned at the end.
    if (genErrOutputText && !valid && !ident) return false;
    const TFormatSettings& fs = RegionalFormatSettings();
    try {
        switch (FType) {
        case kwota:
        case kwotaNU:
            outputText = formatNumber(value.AsDouble(), 2, fs, true);
            break;
        case kwotaC:
            outputText = formatNumber(value.AsDouble(), 0, fs, true);
            break;
        case kwotaG:
        case kwotaGG:
            outputText = formatNumber(value.AsDouble(), 1, fs, true);
            break;
        case procent:
            // A procent is shown without decimals, whereas procent10 below keeps its fraction, as
            // in 7.5. The value is already in percent and is not multiplied.
            outputText = formatNumber(value.AsDouble(), 0, fs, false) + QLatin1Char('%');
            break;
        case procent10:
            outputText = generalFloat(value.AsDouble(), fs) + QLatin1Char('%');
            break;
        case dataType:
            outputText = DayNumberToDate(value.AsDouble()).toString(fs.ShortDateFormat);
            break;
        case wybor: {
            const qint64 n = ValueToInt64(value);
            // Option numbers start at 1 and the items at 0, so option 2 takes item 1. Zero or less
            // means that nothing is chosen and leaves the text empty. An option with a blank
            // caption shows the mark alone.
            if (n > 0) {
                outputText = QString(QChar(0x221A));
                const QString word = Attributes()->GetItems(int(n - 1));
                if (!word.trimmed().isEmpty())
                    outputText += QStringLiteral(" - ") + ReplaceCaptionTags(word, kogo, 0);
            }
            break;
        }
        case wyborM: {
            QStringList lines;
            // One line per chosen number, joined by line breaks. Zero has no matching item and is
            // shown as a bare number.
            for (quint16 w : value.Words()) {
                QString line = QString::number(w);
                if (w != 0)
                    line += QStringLiteral(" - ") +
                            ReplaceCaptionTags(Attributes()->GetItems(int(w) - 1), kogo, 0);
                lines << line;
            }
            outputText = lines.join(QStringLiteral("\r\n"));
            break;
        }
        case liczba:
            outputText = formatNumber(double(ValueToInt64(value)), 0, fs, true);
            break;
        case rok:
            outputText = QString::number(ValueToInt64(value));
            break;
        case BR:
            outputText.clear();
            break;
        default:
            outputText = value.ToString();
            break;
        }
    } catch (const EPrepError& e) {
        // Clears whatever was written before the exception, so no partial text is returned.
        outputText.clear();
        errText = e.Message();
        return false;
    }
    if (ident && genErrOutputText && !valid) return false;
    return true;
}

// Parses the node if needed, formats its value and stores the text. The person taken from the
// node's path is used when captions are filled in. An error from the check is attached to the node
// even if formatting succeeded.
bool TSimpleDef::ValueToOutput(TValueData* v, bool genErrOutputText) {
    bool result = ValueFromText(v);
    if (result) {
        QString out, err;
        const TKogoData kogo = TDataPath(v->Path()).Kogo();
        result = ValueToOutput(v->Value(), v->IsEnabled(), kogo, out, genErrOutputText, err);
        if (result) v->SetOutputText(out);
        if (!err.isEmpty()) v->AddErr(TErrRec::Create(err, et_High));
    }
    // An error on the node replaces the normal text in this mode, including one attached earlier
    // by a calculation. The entered text is preferred, then the JSON text, so the user sees what
    // was rejected.
    if (genErrOutputText && v->ErrRec().FErrType >= et_Low && !v->ErrRec().FErrText.isEmpty()) {
        if (!v->InputText().isEmpty())
            v->SetOutputText(QStringLiteral("BŁĄD: ") + DecodeInputText(v->InputText()));
        else if (!v->JSONText().isEmpty())
            v->SetOutputText(QStringLiteral("BŁĄD: ") + v->JSONText());
        else
            v->SetOutputText(QStringLiteral("BŁĄD!"));
    }
    return result;
}

// Brings a node to the state where its value is typed and its output text exists, doing only the
// missing steps. With always the errors are cleared and parsing is attempted even if there is a
// value, but ValueFromText still keeps that value.
bool TSimpleDef::PrepareValue(TValueData* v, bool genErrOutputText, bool always) {
    bool result = true;
    if (always) v->ErrClear();
    if (always || !v->IsValue()) result = ValueFromText(v);
    // ValueToOutput parses the node itself, so its result covers both steps and may replace the
    // one from above.
    if (!v->IsOutput()) result = ValueToOutput(v, genErrOutputText);
    return result;
}

// Adapts a calculated value to the rounding of its field type. With ignoreNull a zero becomes
// empty. Empty values and those that cannot be read as a number are passed through unchanged.
bool TSimpleDef::SetResult(TValue& result, TSimpleType type, const TValue& value, bool ignoreNull) {
    result = value;
    if (value.IsEmpty() || value.ToString().isEmpty()) return true;
    // Converts to raw units by rounding and not by cutting off, so a product slightly below a
    // whole unit is not lowered by one: 12.34 becomes 123400.
    auto money = [&](double d) { return TValue::FromCurrencyRaw(qint64(std::llround(d * 10000.0))); };
    double d = 0;
    try {
        d = ValueToExtended(value);
    } catch (const EPrepError&) {
        return true;
    }
    switch (type) {
    case kwota:
        result = money(RoundToDigit(-2, d));
        break;
    case kwotaC:
        result = money(RoundToDigit(0, d));
        break;
    case kwotaNU:
        // A negative result becomes 0. A positive amount already held as currency is taken as it
        // is, without rounding to two decimals.
        if (d > 0)
            result = value.Kind() == TValueKind::Currency ? value : money(d);
        else
            result = TValue::FromInt(0);
        // The test looks at the original number. A result of -5 is therefore stored as 0 even with
        // ignoreNull, and only an exact zero becomes empty.
        if (ignoreNull && d == 0) result = TValue();
        return true;
    case kwotaG:
        // Rounds down to tenths, so 12.39 gives 12.3. The small addition keeps a product just
        // below a whole number, caused by binary fractions, from losing a full tenth.
        result = money(std::floor(d * 10.0 + 1e-9) / 10.0);
        break;
    case kwotaGG:
        // Rounds up to tenths, so 12.31 gives 12.4. The small subtraction keeps 12.30 from being
        // raised to 12.4 by a tiny excess.
        result = money(std::ceil(d * 10.0 - 1e-9) / 10.0);
        break;
    case procent:
    case procent10:
        // Stored without rounding or scaling. Operands are divided by 100 in operandValue but
        // results are not multiplied back, so a formula has to return 19 for the field to show
        // 19%.
        result = TValue::FromFloat(d);
        if (ignoreNull && d == 0) result = TValue();
        return true;
    default:
        return true;
    }
    // Here the rounded amount is tested, so 0.004 in a kwota field becomes 0 and is then stored as
    // empty when ignoreNull is set.
    if (ignoreNull && result.AsDouble() == 0) result = TValue();
    return true;
}

// Writes a calculated value to the node and marks it as a result. The input text is removed, so an
// earlier entry cannot be shown or parsed in place of the result, and the node no longer counts as
// changed.
bool TSimpleDef::SetResult(TValueData* v, const TValue& value, bool ignoreNull) {
    TValue r;
    SetResult(r, FType, value, ignoreNull);
    v->SetInputText(QString());
    v->SetValue(r);
    v->SetIsResultfield(true);
    v->SetIsChanged(false);
    return true;
}

} // namespace RycoPrep
