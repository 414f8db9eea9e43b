/*
 * Builds the Polish texts of error messages and collects the errors without repeats. A format
 * string and its arguments pass through FormatUserMsgText, which picks a helper by the conversion
 * letter; the helpers write numbers with a decimal comma and, where asked, spaces between
 * thousands. The error constructors store the finished text in Def and give the error its weight.
 * TErrors::Add then compares weight and text, so two errors that read the same count as one.
 */
#include "calc/framework/calc_messages.h"

#include <QDate>

namespace calc_messages_cpp {

// Takes bare digits only: a sign would be counted as a digit and shift the groups, so FixedText
// cuts it off first. For "1234567" spaces go in where 6 and 3 digits remain, giving "1 234 567".
QString GroupThousands(const QString& pDigits) {
    QString out;
    const int n = pDigits.size();
    for (int i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0) out += u' ';
        out += pDigits[i];
    }
    return out;
}

// With 2 decimals and grouping, -1234.5 becomes "-1 234,50". With 0 decimals there is no fraction
// part, so no comma is written either.
QString FixedText(double pValue, int pDecimals, bool pThousands) {
    QString text = QString::number(pValue, 'f', pDecimals);
    QString sign;
    if (text.startsWith(u'-')) {
        sign = QStringLiteral("-");
        text.remove(0, 1);
    }
    QString intPart = text.section(u'.', 0, 0);
    QString frac = text.section(u'.', 1);
    if (pThousands) intPart = GroupThousands(intPart);
    return sign + intPart + (frac.isEmpty() ? QString() : QStringLiteral(",") + frac);
}

QString ArgText(const QVariant& pArg) {
    if (pArg.metaType() == QMetaType::fromType<Currency>())
        return FixedText(pArg.value<Currency>().ToDouble(), 2, true);
    if (pArg.metaType().id() == QMetaType::Double)
        return QString::number(pArg.toDouble()).replace(u'.', u',');
    if (pArg.metaType().id() == QMetaType::QDate) return pArg.toDate().toString(QStringLiteral("dd-MM-yyyy"));
    return pArg.toString();
}

double ArgNumber(const QVariant& pArg) {
    if (pArg.metaType() == QMetaType::fromType<Currency>()) return pArg.value<Currency>().ToDouble();
    return pArg.toDouble();
}

} // namespace calc_messages_cpp

// Arguments are taken in order, one for each known conversion. A missing one acts as an empty
// QVariant: nothing for %s, 0 for %d, "0,00" for %f.
QString FormatUserMsgText(const QString& pFormat, const QVariantList& pArgs) {
    using namespace calc_messages_cpp;
    QString out;
    int arg = 0;
    for (int i = 0; i < pFormat.size(); ++i) {
        const QChar c = pFormat[i];
        // A lone % at the very end has no conversion to start, so it is copied like any other
        // character.
        if (c != u'%' || i + 1 >= pFormat.size()) {
            out += c;
            continue;
        }
        if (pFormat[i + 1] == u'%') {
            out += u'%';
            ++i;
            continue;
        }
        int j = i + 1;
        int precision = -1;
        // Width, alignment and index characters are skipped without effect; only the precision
        // after the dot counts. So "%8.2n" with 1234.5 gives "1 234,50", not padded to 8.
        while (j < pFormat.size() && (pFormat[j].isDigit() || pFormat[j] == u'-' || pFormat[j] == u':'))
            ++j;
        if (j < pFormat.size() && pFormat[j] == u'.') {
            int k = j + 1;
            while (k < pFormat.size() && pFormat[k].isDigit())
                ++k;
            precision = pFormat.mid(j + 1, k - j - 1).toInt();
            j = k;
        }
        // The text ended before a conversion letter: the unfinished piece is kept as it stands.
        if (j >= pFormat.size()) {
            out += pFormat.mid(i);
            break;
        }
        const QChar kind = pFormat[j].toLower();
        const QVariant value = arg < pArgs.size() ? pArgs[arg] : QVariant();
        switch (kind.unicode()) {
        case 's':
            out += ArgText(value);
            break;
        case 'd':
        case 'u':
            out += QString::number(value.toLongLong());
            break;
        case 'f':
            out += FixedText(ArgNumber(value), precision < 0 ? 2 : precision, false);
            break;
        case 'n':
        case 'm':
            out += FixedText(ArgNumber(value), precision < 0 ? 2 : precision, true);
            break;
        default:
            // An unknown letter leaves its text in place and uses up no argument, so in "5% z %d"
            // the number still goes to %d.
            out += pFormat.mid(i, j - i + 1);
            i = j;
            continue;
        }
        ++arg;
        i = j;
    }
    return out;
}

QString CurrencyToGeneralText(Currency pValue) {
    const bool negative = pValue.Raw < 0;
    // Negating in unsigned arithmetic also holds for the lowest int64 value, whose positive
    // counterpart does not fit in int64.
    const uint64_t abs = negative ? uint64_t(0) - uint64_t(pValue.Raw) : uint64_t(pValue.Raw);
    QString text = QString::number(abs / Currency::Scale);
    // Leading zeros must be kept before trailing ones are cut: a remainder of 500 becomes "0500"
    // and then "05", not "5". A zero remainder is cut to nothing, and the comma is dropped with
    // it.
    QString frac = QStringLiteral("%1").arg(abs % Currency::Scale, 4, 10, QChar(u'0'));
    while (frac.endsWith(u'0'))
        frac.chop(1);
    if (!frac.isEmpty()) text += u',' + frac;
    return negative ? u'-' + text : text;
}

TError::TError(TErrorWeight AWeight, const TUserMsg& AMessage) : FUserMessage(AMessage), FWeight(AWeight) {}

TError::TError(TErrorWeight AWeight, const TUserMsg& pUserMessage, const QVariantList& Args)
    : FWeight(AWeight) {
    // Without arguments the text is not parsed at all, so a "%%" in it stays doubled.
    QString def = Args.isEmpty() ? pUserMessage.Def : FormatUserMsgText(pUserMessage.Def, Args);
    const QString twice = QStringLiteral("zł zł");
    // One replace pass is not enough for three in a row: "zł zł zł" first becomes "zł zł", then
    // "zł".
    while (def.contains(twice))
        def.replace(twice, QStringLiteral("zł"));
    FUserMessage.Def = def;
    FUserMessage.Asy = pUserMessage.Asy;
}

// The copy is a plain TError whatever the source's derived type, and the caller must take
// ownership of it.
TError* TError::Duplicate() const {
    auto* copy = new TError();
    copy->FUserMessage.Def = FUserMessage.Def;
    copy->FUserMessage.Asy = FUserMessage.Asy;
    copy->FWeight = FWeight;
    return copy;
}

TErrValueNotEqual::TErrValueNotEqual(const QString& ANumerPola) {
    FUserMessage.Def = ANumerPola.isEmpty() ? QStringLiteral("Wartość jest niezgodna z obliczoną.")
                                            : QStringLiteral("W poz. ") + ANumerPola +
                                                  QStringLiteral(" wartość jest niezgodna z obliczoną.");
    FUserMessage.Asy = QStringLiteral("Wartość jest niezgodna z obliczoną.");
    FWeight = errHigh;
}

TErrValueNotEqual::TErrValueNotEqual(const QString& ANumerPola, Currency pValueDiff)
    : TErrValueNotEqual(ANumerPola) {
    // A zero difference keeps the general text from the delegated constructor; Asy never carries
    // the amount.
    if (pValueDiff.Raw != 0) {
        const QString d = CurrencyToGeneralText(pValueDiff);
        FUserMessage.Def =
            ANumerPola.isEmpty()
                ? QStringLiteral("Wartość różni się od obliczonej o ") + d + QStringLiteral(" zł.")
                : QStringLiteral("W poz. ") + ANumerPola +
                      QStringLiteral(" wartość różni się od obliczonej o ") + d + QStringLiteral(" zł.");
    }
}

TErrValueNotEqual2::TErrValueNotEqual2(TPoleFormularza*, const QString& ANumerPola) {
    FUserMessage.Def = ANumerPola.isEmpty()
                           ? QStringLiteral("Aby odblokować obliczenia, usuń wartości sumatora.")
                           : QStringLiteral("Aby odblokować obliczenia w poz. ") + ANumerPola +
                                 QStringLiteral(", usuń wartości sumatora.");
    FUserMessage.Asy = QStringLiteral("Aby odblokować obliczenia, usuń wartości sumatora.");
    FWeight = errHigh;
}

TErrSelectionNotEqual::TErrSelectionNotEqual(const QString& ANumerPola) {
    FUserMessage.Def = ANumerPola.isEmpty()
                           ? QStringLiteral("Wartość jest niezgodna z proponowaną przez program.")
                           : QStringLiteral("W poz. ") + ANumerPola +
                                 QStringLiteral(" wartość jest niezgodna z proponowaną przez program.");
    FWeight = errHigh;
}

TErrDataRequired::TErrDataRequired(const QString& AFieldCaption) {
    FUserMessage.Def = AFieldCaption.isEmpty() ? QStringLiteral("Wymagane wypełnienie.")
                                               : QStringLiteral("Wymagane wypełnienie poz. \"") +
                                                     AFieldCaption + QStringLiteral("\".");
    FWeight = errLow;
}

// Takes ownership at once: a repeated error is deleted on return, so the caller must not use the
// pointer afterwards. The same text with another weight is kept as a separate error.
void TErrors::Add(TError* AError) {
    std::unique_ptr<TError> owned(AError);
    if (!owned) return;
    for (const auto& e : FList)
        if (e->GetWeight() == owned->GetWeight() && e->GetText() == owned->GetText()) return;
    FList.push_back(std::move(owned));
}
