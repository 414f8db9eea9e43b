#pragma once
// The maker's version list: one record per offered version, parsed from the server's CSV text, sorted and
// filtered; and the one rule by which version texts compare.

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

struct TRecordVersion {
    QString wersja;
    QString url;
    QString opis;
    QString data; // "yyyy-mm-dd"
    QString AppName;
};

enum class TSortType { stVersion, stDate };

class TFiltr {
public:
    QString FromVersion;
    QString ToVersion;
    QString FromDate;
    QString ToDate;
    void Clear();
};

class TListVersions {
public:
    TListVersions();
    ~TListVersions();
    TListVersions(const TListVersions&) = delete;
    TListVersions& operator=(const TListVersions&) = delete;

    int Count() const { return static_cast<int>(FItems.size()); }
    TRecordVersion item(int index) const; // raises ERycoError out of range
    void SetasString(const QString& text) { FText = text; }
    const QString& asString() const { return FText; }
    // One setting for every list of the process.
    static TSortType SortType();
    static void SetSortType(TSortType value);
    TFiltr& Filtr() { return *FFiltr; }
    // Parses, sorts newest first and filters; does nothing when there is no text.
    void Filtruj();
    void Swap(TListVersions& other) noexcept {
        std::swap(FText, other.FText);
        std::swap(FItems, other.FItems);
        std::swap(FFiltr, other.FFiltr);
    }

private:
    QString FText;
    std::vector<TRecordVersion> FItems;
    std::unique_ptr<TFiltr> FFiltr;
};

// -1 A lower, 0 equal, 1 A higher, -2 either text unreadable (a leading "V_" is dropped).
int CompareVersions(const QString& a, const QString& b);
// Version text as one 64-bit number (four 16-bit parts); empty when unreadable.
std::optional<quint64> ParseVersionText(const QString& text, bool dropPrefix);
// One CSV line of the list; empty when the line holds no valid file date (such a row is skipped).
std::optional<TRecordVersion> ParseVersionLine(const QString& line);
// Splits one CSV line: only commas separate, double quotation marks enclose, "" stands for one.
QStringList SplitVersionCsvLine(const QString& line);
