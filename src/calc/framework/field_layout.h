#pragma once
// Layout record of one field of a printed form (one line of a "_CIF" resource).

#include <QRectF>
#include <QString>

QString GetCIFValue(const QString& text, const QString& key);
QString SetCIFValue(const QString& text, const QString& key, const QString& value);

class TCIFRecord {
public:
    TCIFRecord() = default;
    explicit TCIFRecord(const QString& asString);

    int PageNR = 0;
    QString Symbol;
    float PosX = 0;
    float PosY = 0;
    float Width = 0;
    float Height = 0;
    bool UnderLine = false;
    bool Enabled = true;
    bool LowOpacity = false;
    int MaxLines = 1;
    int MaxLength = 0;
    bool Zaznaczenie = true;
    QString Symbol1;
    bool Rectangle = false;
    QString Link;
    QString LinkID;
    QString DIGDescription;
    bool Stopka = false;
    bool DIGUpdate = true;

    QString GetAsString() const;
    // Raises ERycoError when a required key is missing or does not convert;
    // fields read before the failing one keep their new values.
    void SetAsString(const QString& text);
    QRectF Rect() const { return QRectF(PosX, PosY, Width, Height); }

    static bool IsStopka(const QString& text);
    static int GetPageNr(const QString& text);
    static QString GetSymbol(const QString& text);
    static bool IsHeader(const QString& text);
};
