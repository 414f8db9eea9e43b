#pragma once
// The guides' pictures and the person words of their texts.

#include <QImage>
#include <QString>

#include <vector>

enum TKogoPrzewodnik { pr_podatnika, pr_malzonka, pr_malzonkow };

// "%podatnik", "%podatnika", "%podatnikowi" (any letter case) as the word for the person; "?" else.
QString InflectPlaceholder(const QString& Word, int Kogo);
// Every placeholder of the text replaced, the longest form first.
QString InflectText(const QString& Text, int Kogo);

class TPrzewodnikDataModule {
public:
    TPrzewodnikDataModule();
    // Made once at program start; on first use without one.
    static TPrzewodnikDataModule& Instance();
    static void Create();
    // 0 forward, 1 back, 2 tick, 3 abandon and delete, 5 add, 6 marker; an empty picture otherwise.
    QImage Picture(int Index) const;
    const std::vector<QImage>& PrzewodnikImageList() const { return FImages; }

private:
    std::vector<QImage> FImages;
};
