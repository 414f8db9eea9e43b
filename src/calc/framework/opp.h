#pragma once
// The list of public-benefit organisations (resource "WYKAZ_OPP"), indexed by KRS number.

#include "calc/framework/resources.h"

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

class TBazaKRS {
public:
    explicit TBazaKRS(const TResourceModule* module = nullptr);
    // Builds the list from raw file bytes (the resource's content).
    static TBazaKRS FromBytes(const QByteArray& bytes);

    bool FindOPP(const QString& krs);
    QString KRS() const { return field(iKRS); }
    QString Nazwa() const { return field(iNazwa); }
    QString Miejscowosc() const { return field(iMiejscowosc); }
    int Count() const { return static_cast<int>(FList.size()); }
    // The organisations indexed (none while the resource is missing).
    int OrganisationCount() const { return static_cast<int>(FSortKRS.size()); }
    int CurrentIndex() const { return FCurrentIndex; }
    void SetCurrentIndex(int index);

private:
    struct Empty {};
    explicit TBazaKRS(Empty) {}
    void load(const QByteArray& bytes);
    QString field(int column) const;

    int FCurrentIndex = -1;
    QStringList FCurrentRecord;
    QStringList FList;
    QMultiMap<QString, int> FSortKRS; // upper-cased KRS -> line number
    int iKRS = -1;
    int iNazwa = -1;
    int iMiejscowosc = -1;
};

// The shared list, created on the first call from the given module's resources.
TBazaKRS& GetBazaKRS(const TResourceModule* module = nullptr);
void FreeBazaKRS();
// Whether the shared list holds any organisation, so that a number missing from it says something.
bool WykazOPPWczytany();

extern "C" {
// Clears each given output, then looks the number up; outputs are UTF-16 texts the
// caller frees with FreeOPPText. A null output is neither cleared nor written.
bool FindOPP(const char16_t* krs, char16_t** nazwa, char16_t** miejscowosc);
void FreeOPPText(char16_t* text);
}
