#pragma once
// One organisation as a person's choice holds it: number, name, purpose, and when it was last used.

#include <QDateTime>
#include <QString>

struct TOPPRecord {
    QString KRS, Nazwa, Cel, Data;
    QDateTime UsedTime;
    bool IsEmpty() const { return KRS.trimmed().isEmpty() && Nazwa.trimmed().isEmpty(); }
};
