/*
 * A recursive descent parser with one token of lookahead builds a tree of objects from a screen's
 * text, and typed getters check the values when they are asked for. The constructor reads the
 * first token, and Next keeps the kind, text and line of the current one in fields. A grammar
 * method starts on its own first token and leaves the parser on the one after its last. Values
 * keep only the kind their spelling shows, so whether one suits its property is settled in the
 * getter. The first fault throws, and the half-built tree is freed by its unique_ptr owners.
 */
#include "ui/controls/fmx_object_text.h"

#include "base/exception.h"

#include <QColor>
#include <QLocale>

#include <cmath>
#include <limits>

namespace fmx_object_text {

[[noreturn]] void Fail(int Line, const QString& Why) {
    throw ERycoError(QStringLiteral("Błąd w tekście ekranu, wiersz %1: %2").arg(Line).arg(Why));
}

enum class TToken { End, Ident, Number, String, Symbol };

class TParser {
public:
    explicit TParser(const QString& Text) : FText(Text) { Next(); }

    std::unique_ptr<TFMXObjectText> Root() {
        auto root = Object(1);
        // Next has already skipped blank space, so anything left here is real text after the
        // root's "end".
        if (FToken != TToken::End) Fail(FTokenLine, QStringLiteral("tekst po zakończeniu obiektu głównego"));
        return root;
    }

private:
    std::unique_ptr<TFMXObjectText> Object(int Depth) {
        // The root is depth 1, so 32 levels pass and the 33rd is refused before the recursion can
        // use up the stack.
        if (Depth > cFMXMaxDepth) Fail(FTokenLine, QStringLiteral("zbyt głębokie zagnieżdżenie obiektów"));
        // Counted over the whole tree, not per parent.
        if (++FObjects > cFMXMaxObjects) Fail(FTokenLine, QStringLiteral("zbyt wiele obiektów"));
        // The child loop below also enters here on "inherited" and "inline", so that they get a
        // message of their own instead of a missing "end".
        if (!IsKeyword("object"))
            Fail(FTokenLine, IsKeyword("inherited") || IsKeyword("inline")
                                 ? QStringLiteral("nieobsługiwany rodzaj obiektu %1").arg(FValue)
                                 : QStringLiteral("oczekiwano \"object\""));
        auto o = std::make_unique<TFMXObjectText>();
        // Taken before Next, which overwrites the token's line.
        o->Line = FTokenLine;
        Next();
        // Only a colon tells whether the first name is the object or its class: "object A: TB"
        // gives Name A and ClassName TB, while "object TB" leaves Name empty.
        QString first = Ident(QStringLiteral("nazwy klasy"));
        if (IsSymbol(u':')) {
            Next();
            o->Name = first;
            first = Ident(QStringLiteral("nazwy klasy"));
        }
        o->ClassName = first;
        // Properties first, then the children.
        while (FToken == TToken::Ident && !IsKeyword("object") && !IsKeyword("end") &&
               !IsKeyword("inherited") && !IsKeyword("inline")) {
            TFMXProperty p;
            p.Line = FTokenLine;
            p.Path = Ident(QStringLiteral("nazwy właściwości"));
            while (IsSymbol(u'.')) {
                Next();
                p.Path += u'.' + Ident(QStringLiteral("nazwy właściwości"));
                // The tokenizer bounds one identifier; this bounds the whole dotted path, which
                // could otherwise grow part by part.
                if (p.Path.size() > cFMXMaxIdentLength)
                    Fail(p.Line, QStringLiteral("zbyt długa nazwa właściwości"));
            }
            if (!IsSymbol(u'=')) Fail(FTokenLine, QStringLiteral("oczekiwano \"=\" po %1").arg(p.Path));
            Next();
            p.Value = Value();
            o->Properties.push_back(std::move(p));
        }
        // Once a child has been read, a further property is refused, because the next token must
        // then be another child or "end".
        while (IsKeyword("object") || IsKeyword("inherited") || IsKeyword("inline"))
            o->Children.push_back(Object(Depth + 1));
        if (!IsKeyword("end"))
            Fail(FTokenLine, FToken == TToken::End
                                 ? QStringLiteral("nieoczekiwany koniec tekstu obiektu %1").arg(o->ClassName)
                                 : QStringLiteral("oczekiwano \"end\" obiektu %1").arg(o->ClassName));
        Next();
        return o;
    }

    TFMXValue Value() {
        TFMXValue v;
        v.Line = FTokenLine;
        switch (FToken) {
        case TToken::Number: {
            bool ok = false;
            // A whole number fills both fields, 12 giving Integer 12 and Number 12.0, so AsNumber
            // can take it too.
            if (FIsInteger) {
                v.Kind = TFMXValue::vkInteger;
                // A value beyond 64 bits clears ok and is refused below, not wrapped.
                v.Integer = FValue.toLongLong(&ok);
                v.Number = double(v.Integer);
            } else {
                v.Kind = TFMXValue::vkNumber;
                // The C locale reads the point as the decimal sign whatever the user's locale is.
                v.Number = QLocale::c().toDouble(FValue, &ok);
                ok = ok && std::isfinite(v.Number);
            }
            if (!ok) Fail(v.Line, QStringLiteral("błędna liczba %1").arg(FValue));
            Next();
            return v;
        }
        case TToken::Ident:
            v.Kind = TFMXValue::vkIdent;
            v.Text = FValue;
            Next();
            return v;
        case TToken::String:
            v.Kind = TFMXValue::vkString;
            v.Text = FValue;
            Next();
            // Pieces on several lines are joined with "+".
            while (IsSymbol(u'+')) {
                Next();
                if (FToken != TToken::String) Fail(FTokenLine, QStringLiteral("oczekiwano tekstu po \"+\""));
                v.Text += FValue;
                // Each piece is bounded when it is read; the joined text needs its own check.
                if (v.Text.size() > cFMXMaxStringLength) Fail(FTokenLine, QStringLiteral("zbyt długi tekst"));
                Next();
            }
            return v;
        case TToken::Symbol:
            if (IsSymbol(u'[')) {
                v.Kind = TFMXValue::vkSet;
                Next();
                if (!IsSymbol(u']')) {
                    // An empty set skips this loop. A comma must be followed by a member, so
                    // "[a,]" fails in Ident at the bracket.
                    for (;;) {
                        v.Set << Ident(QStringLiteral("elementu zbioru"));
                        if (v.Set.size() > cFMXMaxSetMembers)
                            Fail(v.Line, QStringLiteral("zbyt wiele elementów zbioru"));
                        if (IsSymbol(u']')) break;
                        if (!IsSymbol(u',')) Fail(FTokenLine, QStringLiteral("oczekiwano \",\" lub \"]\""));
                        Next();
                    }
                }
                Next();
                return v;
            }
            break;
        case TToken::End:
            Fail(v.Line, QStringLiteral("nieoczekiwany koniec tekstu"));
        }
        // Reached by symbols other than "[". Fail does not return, so no value is needed here.
        Fail(v.Line, QStringLiteral("nieobsługiwana wartość \"%1\"").arg(FValue));
    }

    QString Ident(const QString& What) {
        if (FToken != TToken::Ident) Fail(FTokenLine, QStringLiteral("oczekiwano %1").arg(What));
        // Copied first, because Next clears FValue.
        QString s = FValue;
        Next();
        return s;
    }

    // Keywords are plain identifiers compared without case, so a property value may be spelled End
    // without closing the object.
    bool IsKeyword(const char* Word) const {
        return FToken == TToken::Ident && FValue.compare(QLatin1String(Word), Qt::CaseInsensitive) == 0;
    }
    bool IsSymbol(QChar C) const { return FToken == TToken::Symbol && FValue.size() == 1 && FValue[0] == C; }

    // Past the end this gives a null character, which is no digit and no symbol looked for, so
    // lookahead needs no bounds check.
    QChar At(qsizetype I) const { return I < FText.size() ? FText[I] : QChar(); }

    void Next() {
        while (FPos < FText.size()) {
            const QChar c = FText[FPos];
            if (c == u'\n') ++FLine;
            if (c != u' ' && c != u'\t' && c != u'\r' && c != u'\n') break;
            ++FPos;
        }
        FTokenLine = FLine;
        FValue.clear();
        if (FPos >= FText.size()) {
            FToken = TToken::End;
            return;
        }
        const QChar c = FText[FPos];
        if (c.isLetter() || c == u'_') {
            const qsizetype start = FPos;
            while (FPos < FText.size() && (FText[FPos].isLetterOrNumber() || FText[FPos] == u'_')) {
                // Tested before the step: 255 characters pass, and a 256th is refused without
                // reading the rest.
                if (FPos - start >= cFMXMaxIdentLength)
                    Fail(FLine, QStringLiteral("zbyt długi identyfikator"));
                ++FPos;
            }
            FToken = TToken::Ident;
            FValue = FText.mid(start, FPos - start);
            return;
        }
        // A sign belongs to a number only with a digit right after it. The "+" before a quote thus
        // stays a symbol, which Value needs to join strings.
        if (c.isDigit() || ((c == u'-' || c == u'+') && At(FPos + 1).isDigit())) {
            Number();
            return;
        }
        if (c == u'\'' || c == u'#') {
            String();
            return;
        }
        // Unknown characters also become symbols; the grammar refuses them wherever they do not
        // fit.
        FToken = TToken::Symbol;
        FValue = c;
        ++FPos;
    }

    void Number() {
        const qsizetype start = FPos;
        FIsInteger = true;
        ++FPos;
        const auto digits = [&] {
            while (At(FPos).isDigit()) {
                // Measured from the start of the number, so the sign, fraction and exponent share
                // one limit.
                if (FPos - start > 64) Fail(FLine, QStringLiteral("zbyt długa liczba"));
                ++FPos;
            }
        };
        digits();
        if (At(FPos) == u'.' && At(FPos + 1).isDigit()) {
            FIsInteger = false;
            ++FPos;
            digits();
        }
        if ((At(FPos) == u'e' || At(FPos) == u'E') &&
            (At(FPos + 1).isDigit() ||
             ((At(FPos + 1) == u'-' || At(FPos + 1) == u'+') && At(FPos + 2).isDigit()))) {
            FIsInteger = false;
            // Skips the "e" and the sign or first digit after it; digits takes the rest. In 1e-3
            // that skips "e-", in 1e12 it skips "e1".
            FPos += 2;
            digits();
        }
        FToken = TToken::Number;
        FValue = FText.mid(start, FPos - start);
    }

    // Quoted pieces ('' stands for one quote) and #codes, side by side.
    void String() {
        FToken = TToken::String;
        // For example, 'a''b'#33 becomes a'b! in one token.
        for (;;) {
            const QChar c = At(FPos);
            if (c == u'\'') {
                ++FPos;
                for (;;) {
                    // A string may not run past its line, so a missing quote is reported where it
                    // happened and does not swallow the text below.
                    if (FPos >= FText.size() || FText[FPos] == u'\n' || FText[FPos] == u'\r')
                        Fail(FLine, QStringLiteral("niezakończony tekst"));
                    if (FText[FPos] == u'\'') {
                        // A single quote closes the piece. Of a doubled one the first is stepped
                        // over and the second is added as text.
                        if (At(FPos + 1) != u'\'') break;
                        ++FPos;
                    }
                    FValue += FText[FPos++];
                    if (FValue.size() > cFMXMaxStringLength) Fail(FLine, QStringLiteral("zbyt długi tekst"));
                }
                ++FPos;
            } else if (c == u'#') {
                ++FPos;
                const qsizetype start = FPos;
                // Six digits keep toInt within range; a seventh is caught by the last test below.
                while (At(FPos).isDigit() && FPos - start < 6)
                    ++FPos;
                bool ok = false;
                const int code = FText.mid(start, FPos - start).toInt(&ok);
                // A "#" without digits fails through ok, and code 0 is refused. A code is one
                // UTF-16 unit, so a character above 0xFFFF takes two codes.
                if (!ok || code < 1 || code > 0xFFFF || At(FPos).isDigit())
                    Fail(FLine, QStringLiteral("błędny kod znaku"));
                FValue += QChar(char16_t(code));
                if (FValue.size() > cFMXMaxStringLength) Fail(FLine, QStringLiteral("zbyt długi tekst"));
            } else {
                return;
            }
        }
    }

    // A reference, so the text must outlive the parser; in ParseFMXObjectText the parser is a
    // temporary that ends first.
    const QString& FText;
    qsizetype FPos = 0;
    int FLine = 1;
    int FTokenLine = 1;
    int FObjects = 0;
    TToken FToken = TToken::End;
    QString FValue;
    // Set by Number and meaningful only while the token is a number.
    bool FIsInteger = false;
};

} // namespace fmx_object_text

std::unique_ptr<TFMXObjectText> ParseFMXObjectText(const QString& Text) {
    if (Text.size() > cFMXMaxTextLength) fmx_object_text::Fail(1, QStringLiteral("zbyt długi tekst ekranu"));
    return fmx_object_text::TParser(Text).Root();
}

void FMXPropertyError(const QString& Property, int Line, const QString& Why) {
    throw ERycoError(
        QStringLiteral("Błędna wartość właściwości %1 (wiersz %2): %3").arg(Property).arg(Line).arg(Why));
}

bool TFMXValue::AsBool(const QString& Property) const {
    if (Kind == vkIdent) {
        if (Text.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0) return true;
        if (Text.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0) return false;
    }
    FMXPropertyError(Property, Line, QStringLiteral("oczekiwano True lub False"));
}

double TFMXValue::AsNumber(const QString& Property) const {
    if (Kind != vkNumber && Kind != vkInteger)
        FMXPropertyError(Property, Line, QStringLiteral("oczekiwano liczby"));
    // Sizes and positions of a screen stay well inside the widgets' range.
    if (std::abs(Number) > 1e6) FMXPropertyError(Property, Line, QStringLiteral("liczba poza zakresem"));
    return Number;
}

int TFMXValue::AsInt(const QString& Property) const {
    // The spelling decides: 5 passes, but 5.0 and 5e0 were read as vkNumber and are refused.
    if (Kind != vkInteger) FMXPropertyError(Property, Line, QStringLiteral("oczekiwano liczby całkowitej"));
    // Compared in 64 bits before the cast, which would otherwise cut off the high bits.
    if (Integer < std::numeric_limits<int>::min() || Integer > std::numeric_limits<int>::max())
        FMXPropertyError(Property, Line, QStringLiteral("liczba poza zakresem"));
    return int(Integer);
}

QString TFMXValue::AsString(const QString& Property) const {
    if (Kind != vkString) FMXPropertyError(Property, Line, QStringLiteral("oczekiwano tekstu"));
    return Text;
}

QString TFMXValue::AsIdent(const QString& Property) const {
    if (Kind != vkIdent) FMXPropertyError(Property, Line, QStringLiteral("oczekiwano identyfikatora"));
    return Text;
}

QStringList TFMXValue::AsSet(const QString& Property) const {
    if (Kind != vkSet) FMXPropertyError(Property, Line, QStringLiteral("oczekiwano zbioru"));
    return Set;
}

uint32_t TFMXValue::AsColor(const QString& Property) const {
    const QString name = AsIdent(Property);
    // Eight hex digits give the value directly, alpha first: xFF102030 becomes 0xFF102030. Digits
    // that do not parse fall through to the error.
    if (name.size() == 9 && (name[0] == u'x' || name[0] == u'X')) {
        bool ok = false;
        const uint32_t v = name.mid(1).toUInt(&ok, 16);
        if (ok) return v;
    } else if (name.startsWith(QLatin1String("cla"), Qt::CaseInsensitive) && name.size() > 3) {
        // claGray is looked up as "gray" and gives 0xFF808080.
        const QString css = name.mid(3).toLower();
        if (css == QLatin1String("null")) return 0;
        const QColor c = QColor::fromString(css);
        // The looked-up colour's own alpha is masked off and full opacity put in its place.
        if (c.isValid()) return 0xFF000000u | (uint32_t(c.rgb()) & 0xFFFFFFu);
    }
    FMXPropertyError(Property, Line, QStringLiteral("nieznany kolor %1").arg(name));
}
