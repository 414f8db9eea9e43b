/*
 * Records user interface activity as text lines and converts typed numbers and dates between
 * format settings. The Notify methods append to the listener's list, and an exception also sets a
 * flag shared by the whole process, which makes the destructor write the list to a file in the
 * temp folder and show it there. For typed input, SetInputText stores the text and builds an
 * encoded form that carries the source format, while ConvertInputText rewrites the stored text for
 * a target format. ConvertInputText therefore needs SetInputText to have run first, and failures
 * of either arrive as ERycoError with the same words in ErrText.
 */
#include "app/utils/sys_utils.h"

#include "app/utils/ini_files.h"
#include "app/utils/utils.h"
#include "base/exception.h"
#include "base/safe_file.h"

#include <QDir>
#include <QFileInfo>
#include <QMetaObject>
#include <QObject>

#include <cstdlib>
#include <cxxabi.h>
#include <typeinfo>

namespace sys_utils {
// Points at the listener without owning it; the destructor sets it back to null if it still refers
// to that object.
TApplicationActivityListener* gListener = nullptr;
bool gExceptionTracked = false;

QString TimeText(const QDateTime& t) {
    return t.toString(QStringLiteral("dd-MM-yyyy hh:mm:ss"));
}

// The order of entries is part of the encoded text: DateOrderPosition returns index + 1 and
// SetInputText writes that number as a character. Moving or inserting an entry would change the
// meaning of texts encoded earlier.
const char* const kDateOrders[15] = {"YMD", "DMY", "MDY", "YM", "MY",  "M",   "Y",  "D",
                                     "DM",  "MD",  "DY",  "YD", "YDM", "MYD", "DYM"};

// Reduces a date format to the sequence of its D, M and Y letters, with runs collapsed and other
// characters skipped. "dd-MM-yyyy" becomes "DMY" and "yyyy/MM" becomes "YM".
QString DateOrder(const QString& format) {
    QString order;
    for (QChar c : format.toUpper()) {
        if (c != QLatin1Char('D') && c != QLatin1Char('M') && c != QLatin1Char('Y')) continue;
        if (!order.isEmpty() && order.back() == c) continue;
        order += c;
    }
    return order;
}
} // namespace sys_utils

// ---- activity listener

TApplicationActivityListener::TApplicationActivityListener() {
    // The listener built last becomes the global one, replacing an earlier one without destroying
    // it.
    sys_utils::gListener = this;
}

TApplicationActivityListener::~TApplicationActivityListener() {
    // The file is written only after an exception was recorded. SaveToFile can throw, and an
    // exception leaving a destructor would end the program, so everything is caught here.
    if (sys_utils::gExceptionTracked) {
        try {
            const QString name = GetFileName();
            SaveToFile(name);
            OpenFolderAndSelectFile(name);
        } catch (...) {
        }
    }
    // The check keeps a newer listener registered when an older one is destroyed after it.
    if (sys_utils::gListener == this) sys_utils::gListener = nullptr;
    sys_utils::gExceptionTracked = false;
}

TApplicationActivityListener* TApplicationActivityListener::Global() {
    return sys_utils::gListener;
}
bool TApplicationActivityListener::ExceptionTracked() {
    return sys_utils::gExceptionTracked;
}

QString TApplicationActivityListener::ClassNameOf(const QObject* Obj) {
    if (!Obj) return QStringLiteral("nil");
    // The object's own class, also where it declares no meta-object of its own, without its namespace.
    int status = 0;
    // typeid on the dereferenced pointer gives the dynamic type. The demangled text is allocated
    // with malloc, so it must be released with free; on failure the pointer is null, which free
    // accepts.
    char* demangled = abi::__cxa_demangle(typeid(*Obj).name(), nullptr, nullptr, &status);
    QString name = status == 0 && demangled ? QString::fromLatin1(demangled)
                                            : QString::fromLatin1(Obj->metaObject()->className());
    std::free(demangled);
    // The search for the namespace stops at the first template bracket. For "a::TBox<b::TItem>" it
    // finds the "::" after "a" and returns "TBox<b::TItem>"; an unlimited search would cut inside
    // the argument and return "TItem>".
    const qsizetype bracket = name.indexOf(QLatin1Char('<'));
    const qsizetype colon = name.lastIndexOf(QLatin1String("::"), bracket >= 0 ? bracket : -1);
    return colon >= 0 ? name.mid(colon + 2) : name;
}

// QAction is not a widget, so it needs its own test, made here by class name.
bool TApplicationActivityListener::IsComponent(const QObject* Obj) {
    // The named parts of the user interface: windows, controls and the commands of menus.
    return Obj && (Obj->isWidgetType() || Obj->inherits("QAction"));
}

QString TApplicationActivityListener::Describe(const QObject* Obj) {
    if (!Obj) return QStringLiteral("nil");
    const QString name = ClassNameOf(Obj);
    return IsComponent(Obj) ? name + QStringLiteral(", ") + Obj->objectName() : name;
}

void TApplicationActivityListener::NotifyStartup(const QDateTime& Time) {
    // GetFileName builds the file name from this time, so call NotifyStartup before it; otherwise
    // the time part of the name is empty.
    FStartAppTime = Time;
    Flist << QStringLiteral("AppStart: ") + sys_utils::TimeText(Time);
}

void TApplicationActivityListener::NotifyExit(const QDateTime& Time) {
    Flist << QStringLiteral("AppExit: ") + sys_utils::TimeText(Time);
}

void TApplicationActivityListener::NotifyControlFocused(const QDateTime& Time, const QObject* Sender) {
    Flist << QStringLiteral("ControlFocused: ") + sys_utils::TimeText(Time) + QStringLiteral("; Sender: ") +
                 Describe(Sender);
}

void TApplicationActivityListener::NotifyWindowActivated(const QDateTime& Time, const QObject* Sender) {
    Flist << QStringLiteral("WindowActivated: ") + sys_utils::TimeText(Time) + QStringLiteral("; Sender: ") +
                 Describe(Sender);
}

void TApplicationActivityListener::NotifyEvent(const QDateTime& Time, const QObject* Sender,
                                               const QObject* Context) {
    Flist << QStringLiteral("Event: ") + sys_utils::TimeText(Time) + QStringLiteral("; Sender: ") +
                 Describe(Sender) + QStringLiteral("; Context: ") + Describe(Context);
}

void TApplicationActivityListener::NotifyException(const QDateTime& Time, const QString& ClassName,
                                                   const QString& Message) {
    Flist << QStringLiteral("Exception: ") + sys_utils::TimeText(Time) + QStringLiteral("; E: ") +
                 (ClassName.isEmpty() ? QStringLiteral("nil") : ClassName) + QStringLiteral("; Message: ") +
                 Message;
    // This flag is what makes the destructor save the list.
    sys_utils::gExceptionTracked = true;
}

// Both branches end in the overload above, so they set the flag too. An ERycoError supplies its
// own message text; other exceptions are logged under the raw typeid name, with what() read as
// UTF-8.
void TApplicationActivityListener::NotifyException(const QDateTime& Time, const std::exception& E) {
    if (auto* r = dynamic_cast<const ERycoError*>(&E))
        NotifyException(Time, QStringLiteral("ERycoError"), r->Message());
    else
        NotifyException(Time, QString::fromLatin1(typeid(E).name()), QString::fromUtf8(E.what()));
}

// The name joins the program's file name and the start time, so separate runs get separate files
// unless they start in the same second. The time has no colons: 07:08:09 is written as 070809.
QString TApplicationActivityListener::GetFileName() const {
    return QDir::tempPath() + QLatin1Char('/') + QFileInfo(ProgramFilePath()).fileName() + QLatin1Char('.') +
           FStartAppTime.toString(QStringLiteral("yyyy-MM-dd hhmmss")) + QStringLiteral(".Tracking.txt");
}

void TApplicationActivityListener::SaveToFile(const QString& FileName) const {
    TSafeFileWriter f(FileName);
    if (!f.Open())
        throw ERycoError(QStringLiteral("Nie można utworzyć pliku \"%1\".").arg(FileName) + f.ReasonText());
    QString text;
    for (const QString& l : Flist)
        text += l + QStringLiteral("\r\n");
    // The lines reach the file as one UTF-8 block, and a failed write skips Commit because of the
    // short-circuit.
    if (!f.Write(text.toUtf8()) || !f.Commit()) throw ERycoError(f.ErrorText());
}

bool ServiceFileAsksForTracking() {
    QFileInfo program(ProgramFilePath());
    // completeBaseName drops only the last suffix, so "prog.v2.exe" looks for
    // "prog.v2.service.ini" in the program's folder.
    const QString name = program.absolutePath() + QLatin1Char('/') + program.completeBaseName() +
                         QStringLiteral(".service.ini");
    if (!QFileInfo::exists(name)) return false;
    TFastMemIniFile ini(name);
    // The comparison is with the exact text "1"; "true" or "yes" leaves tracking off.
    const bool r = ini.ReadString(QStringLiteral("Params"), QStringLiteral("Tracking")) == QLatin1String("1");
    ini.ModifiedClear();
    return r;
}

// ---- input text conversion

TInputTextUtils TInputTextUtils::Create(const TFormatSettings& AFormulFormatSetting,
                                        const TFormatSettings& AInputTextFormatSettings,
                                        TInputTextType AInputTextType) {
    TInputTextUtils u;
    u.FormulFS = AFormulFormatSetting;
    u.InputTextFS = AInputTextFormatSettings;
    u.InputTextType = AInputTextType;
    return u;
}

// Positions start at 1, which leaves 0 free to mean that the order is not in the table.
int TInputTextUtils::DateOrderPosition(const QString& Format) {
    const QString order = sys_utils::DateOrder(Format);
    for (int i = 0; i < 15; ++i)
        if (order == QLatin1String(sys_utils::kDateOrders[i])) return i + 1;
    return 0;
}

void TInputTextUtils::SetInputText(const QString& Text) {
    FInputText = Text;
    // Cleared before the checks, so when one of them throws, the encoded text is empty rather than
    // left over from the previous input.
    FEncodedInputText.clear();
    if (Text.isEmpty()) return;
    // "||" separates the text from its format suffix in the encoded form, so it may not occur in
    // the input. The message counts from 1: for "12||" it names position 3.
    const qsizetype bad = Text.indexOf(QStringLiteral("||"));
    if (bad >= 0) {
        ErrText = QStringLiteral("Na pozycji %1 tekstu wystąpiły niedozwolone znaki ||").arg(bad + 1);
        throw ERycoError(ErrText);
    }
    const TFormatSettings& in = InputTextFS;
    const TFormatSettings& fo = FormulFS;
    QString suffix;
    switch (InputTextType) {
    // A suffix is built only where the input format differs from the formula format; otherwise the
    // encoded text equals the typed text. Adding 47 turns the number into one character, so 1
    // becomes '0' and 2 becomes '1'.
    case it_currency:
        if (in.DecimalSeparator != fo.DecimalSeparator || in.ThousandSeparator != fo.ThousandSeparator ||
            in.CurrencyFormat != fo.CurrencyFormat)
            suffix =
                QString(in.DecimalSeparator) + in.ThousandSeparator + QChar(char16_t(in.CurrencyFormat + 47));
        break;
    case it_Float:
        if (in.DecimalSeparator != fo.DecimalSeparator || in.ThousandSeparator != fo.ThousandSeparator)
            suffix = QString(in.DecimalSeparator) + in.ThousandSeparator;
        break;
    case it_Numeric:
        if (in.ThousandSeparator != fo.ThousandSeparator) suffix = QString(in.ThousandSeparator);
        break;
    case it_Date:
    case it_rok:
        if (in.DateSeparator != fo.DateSeparator || in.ShortDateFormat != fo.ShortDateFormat) {
            // With "dd.MM.yyyy" the order is DMY, position 2, so the suffix is "." followed by
            // '1'. An order outside the table cannot be expressed and is refused.
            const int pos = DateOrderPosition(in.ShortDateFormat);
            if (pos == 0) {
                ErrText = QStringLiteral("Nieznany format daty.");
                throw ERycoError(ErrText);
            }
            suffix = QString(in.DateSeparator) + QChar(char16_t(pos + 47));
        }
        break;
    default:
        break;
    }
    FEncodedInputText = Text;
    // The type is shifted in the same way, so reordering TInputTextType changes the encoding.
    // it_Date is 4 and gives '3', so the date of the example above ends in "||3.1".
    if (!suffix.isEmpty())
        FEncodedInputText += QStringLiteral("||") + QChar(char16_t(int(InputTextType) + 47)) + suffix;
}

QString TInputTextUtils::ConvertInputText(const TFormatSettings& Target) {
    const TFormatSettings& in = InputTextFS;
    const QString& text = FInputText;
    // Both separators are mapped in a single pass, so they can trade places: "1.234,5" becomes
    // "1,234.5". Two replacements in a row would mix them up. A null thousands separator in the
    // target drops the grouping characters.
    auto mapChars = [&](bool withDecimal) {
        QString r;
        for (QChar c : text) {
            if (withDecimal && c == in.DecimalSeparator)
                r += Target.DecimalSeparator;
            else if (!in.ThousandSeparator.isNull() && c == in.ThousandSeparator) {
                if (!Target.ThousandSeparator.isNull()) r += Target.ThousandSeparator;
            } else
                r += c;
        }
        return r;
    };
    switch (InputTextType) {
    case it_unknown:
    case it_text:
        return text;
    case it_currency:
    case it_Float:
        if (in.DecimalSeparator != Target.DecimalSeparator ||
            in.ThousandSeparator != Target.ThousandSeparator)
            return mapChars(true);
        return text;
    case it_Numeric:
        return mapChars(false);
    case it_Date:
    case it_rok: {
        if (in.ShortDateFormat == Target.ShortDateFormat) {
            if (in.DateSeparator == Target.DateSeparator) return text;
            QString r = text;
            return r.replace(in.DateSeparator, Target.DateSeparator);
        }
        const QStringList inParts = in.ShortDateFormat.split(in.DateSeparator);
        const QString value = text.trimmed();
        QStringList valueParts;
        QString cur;
        // A character other than a digit or blank ends a part, whatever separator the format
        // names, so "1/2/1999" also splits into three parts for "dd.MM.yyyy".
        for (QChar c : value) {
            if (c.isDigit() || c == QLatin1Char(' '))
                cur += c;
            else {
                valueParts << cur;
                cur.clear();
            }
        }
        // The last part has no separator after it and must be added by hand.
        valueParts << cur;
        if (valueParts.size() != inParts.size()) {
            ErrText = QStringLiteral("Niezgodny format wpisanej daty z formatem daty.");
            throw ERycoError(ErrText);
        }
        QHash<QChar, QString> byName;
        for (qsizetype i = 0; i < inParts.size(); ++i) {
            // Two separators in a row in the format give an empty part, and reading its first
            // character would be out of range.
            if (inParts[i].isEmpty()) {
                ErrText = QStringLiteral("Niewłaściwy format daty \"in\": ") + in.ShortDateFormat;
                throw ERycoError(ErrText);
            }
            // Parts are filed under the first letter of their format piece, "dd" under D and
            // "yyyy" under Y, which lets the output loop pick them in another order.
            byName[inParts[i][0].toUpper()] = valueParts[i];
        }
        if (InputTextType == it_rok) return byName.value(QLatin1Char('Y'));
        QStringList out;
        for (const QString& part : Target.ShortDateFormat.split(Target.DateSeparator)) {
            if (part.isEmpty()) {
                ErrText = QStringLiteral("Niewłaściwy format daty \"out\": ") + Target.ShortDateFormat;
                throw ERycoError(ErrText);
            }
            // Digits are copied as typed without padding: "5.3.1999" read as "dd.MM.yyyy" and
            // written as "yyyy-MM-dd" gives "1999-3-5". A target letter that the input lacks
            // yields an empty part.
            out << byName.value(part[0].toUpper());
        }
        return out.join(Target.DateSeparator);
    }
    case it_Time:
    case it_DateTime:
        return {};
    }
    return {};
}
