#pragma once
// The component text format of the stored screens: "object Name: TClass" ... "end" blocks with dotted
// property paths and their values (numbers, identifiers, sets, quoted strings with #codes). Reading
// outside input: the text, its nesting, its counts and its lengths are bounded, and every fault raises
// ERycoError naming the line.

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <vector>

struct TFMXValue {
    enum TKind : uint8_t { vkNumber, vkInteger, vkIdent, vkString, vkSet };
    TKind Kind = vkIdent;
    QString Text; // identifier or string
    double Number = 0;
    qint64 Integer = 0;
    QStringList Set; // members of a set
    int Line = 0;

    // Each raises ERycoError naming Property and the line when the value is of another kind.
    bool AsBool(const QString& Property) const;
    double AsNumber(const QString& Property) const;
    int AsInt(const QString& Property) const;
    QString AsString(const QString& Property) const;
    QString AsIdent(const QString& Property) const;
    QStringList AsSet(const QString& Property) const;
    // A named colour ("claGray", CSS names; claNull is transparent) or "x" and eight hex digits.
    uint32_t AsColor(const QString& Property) const;
};

struct TFMXProperty {
    QString Path;
    TFMXValue Value;
    int Line = 0;
};

struct TFMXObjectText {
    QString Name;
    QString ClassName;
    int Line = 0;
    std::vector<TFMXProperty> Properties;
    std::vector<std::unique_ptr<TFMXObjectText>> Children;
};

// Limits of a stored screen's text; beyond them the text is refused.
inline constexpr int cFMXMaxTextLength = 4 * 1024 * 1024;
inline constexpr int cFMXMaxDepth = 32;
inline constexpr int cFMXMaxObjects = 20000;
inline constexpr int cFMXMaxStringLength = 65536;
inline constexpr int cFMXMaxIdentLength = 255;
inline constexpr int cFMXMaxSetMembers = 64;

// The root object with its children; raises ERycoError on any fault.
std::unique_ptr<TFMXObjectText> ParseFMXObjectText(const QString& Text);

// The error of a value that does not suit its property.
[[noreturn]] void FMXPropertyError(const QString& Property, int Line, const QString& Why);
