#pragma once
// Small NG blocks and containers built in memory for the import tests and the fuzz seeds.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

namespace import_samples {

QStringList NgBlock(const QString& id, const QString& symbol, const QString& mdid1,
                    const QStringList& formulData);

struct TSampleBlock {
    QStringList Lines;
    bool Compress = false;
    QString Passwd;
    bool Binary = false;
};

// A complete container (header, blocks, trailer) with a fixed file identifier.
QByteArray Container(const std::vector<TSampleBlock>& blocks);
QByteArray Container(const std::vector<QStringList>& blocks, bool compress = false,
                     const QString& passwd = QString());
// A packed container of the year before holding one PIT-37 (a surname and box 12).
QByteArray YearBeforePIT37Container();
// A hand-made info line and payload, for modes and versions the writer never produces.
QByteArray RawBlock(const QByteArray& mode, const QByteArray& version, const QByteArray& id,
                    const QByteArray& payload, qint64 statedSize = -1, bool goodCrc = true);
QByteArray Header(const QByteArray& idFile = "PLIK1");
QByteArray Trailer(int count);

// Named seed inputs of the two fuzz harnesses.
std::vector<std::pair<QString, QByteArray>> F3ISeeds();
std::vector<std::pair<QString, QByteArray>> NgSeeds();

} // namespace import_samples
