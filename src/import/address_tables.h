#pragma once
// Table exports: browsable lists of territorial units as text for outside hosts.

#include <QString>
#include <QStringList>

class IAdrDictIntf;

namespace address_tables {
struct TTabParams {
    QStringList Items;
    bool MfCoding = true;
    QString Value(const QString& key) const; // first item with that key (no case), empty when none
};
TTabParams ParseTabParams(const QString& text);
IAdrDictIntf* GetTabDictIntf();

// Set sorted without duplicates, compared without regard to case.
class TTabSet {
public:
    void Add(const QString& entry);
    int Count() const { return static_cast<int>(FItems.size()); }
    bool Contains(const QString& entry) const;
    QString At(int i) const { return FItems[i]; }

private:
    QStringList FItems;
};

QString PickItem(const QString& key, const QString& value);
QString PickLine(int indent, const QString& caption, const QString& exportName, const QStringList& items);
QString HeadLine(int indent, const QString& caption);
// Levels: 0 voivodeship, 1 county, 2 commune, 3 locality. sets[level] null = absent.
void WriteTabTree(bool mf, QString& out, int indent, const QString& exportName, int level, QStringList above,
                  const QString& kwoj, const QString& woj, const QString& kpow, const QString& pow,
                  const QString& kgmi, const QString& gmi, const TTabSet* sets[3]);
} // namespace address_tables

QString TabWoj(const QString& params);
QString TabPow(const QString& params);
QString TabGmi(const QString& params);

extern "C" {
// The result is a new UTF-16 text the caller frees with FreeTabText (null for an empty result).
void GetTabWoj(char16_t** result, const char16_t* params);
void GetTabPow(char16_t** result, const char16_t* params);
void GetTabGmi(char16_t** result, const char16_t* params);
void GetTabKodWoj(char16_t** result, const char16_t* params);
void GetTabKodPow(char16_t** result, const char16_t* params);
void GetTabKodGmi(char16_t** result, const char16_t* params);
void FreeTabText(char16_t* text);
}

// Shared by the table exports: runs a builder and hands its text over the C border.
void TabExportCall(char16_t** result, const char16_t* params, QString (*builder)(const QString&));
