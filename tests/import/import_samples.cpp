/*
 * Builds in memory the NG blocks, containers and named seed inputs that the import tests share.
 * Containers written by TF3IFile are regular ones, while Header, RawBlock and Trailer put the same
 * layout together by hand, so a test can state a wrong length, a wrong checksum or an unusual
 * version. The seed lists combine both ways.
 */
#include "import_samples.h"

#include "import/f3i_crc32.h"
#include "import/f3i_file.h"

#include <QBuffer>

namespace import_samples {

// An empty mdid1 leaves its line out, which makes the form a top-level one; otherwise it names the
// parent's ID. The [FormulData] lines come last because that section runs to the end of the block.
QStringList NgBlock(const QString& id, const QString& symbol, const QString& mdid1,
                    const QStringList& formulData) {
    QStringList lines{QStringLiteral("[Files]"), QStringLiteral("ProjectSymbol=") + symbol,
                      QStringLiteral("[PARAM]"), QStringLiteral("ID=") + id};
    if (!mdid1.isEmpty()) lines.append(QStringLiteral("MDID1=") + mdid1);
    lines.append(QStringLiteral("USC=Opis ") + symbol);
    lines.append(QStringLiteral("UPPERCASE=1"));
    lines.append(QStringLiteral("[FormulData]"));
    lines.append(formulData);
    return lines;
}

QByteArray Container(const std::vector<TSampleBlock>& blocks) {
    // The file object has no device behind it; the finished bytes are collected by SaveToBytes at
    // the end. The cast gives the null pointer the type the constructor is chosen by.
    TF3IFile file(static_cast<QIODevice*>(nullptr), true);
    file.SetIdFile(QStringLiteral("PLIK1"));
    file.Clear();
    int n = 0;
    // Blocks get the identifiers B1, B2 and so on, in the order given.
    for (const TSampleBlock& block : blocks)
        file.AddBlock(block.Lines, block.Compress, block.Passwd, block.Binary,
                      QStringLiteral("B") + QString::number(++n));
    return file.SaveToBytes();
}

// Applies one packing flag and one password to all the blocks and marks none of them binary.
QByteArray Container(const std::vector<QStringList>& blocks, bool compress, const QString& passwd) {
    std::vector<TSampleBlock> list;
    for (const QStringList& lines : blocks)
        list.push_back({lines, compress, passwd, false});
    return Container(list);
}

QByteArray YearBeforePIT37Container() {
    return Container({NgBlock(QStringLiteral("p1"), QStringLiteral("P37_28"), QString(),
                              {QStringLiteral("Nazwisko=Kowalski"), QStringLiteral("12=1500")})},
                     true);
}

// The literal is split after the escapes because a hex escape takes every hex digit that follows:
// joined, the F and 3 of F3I would be read as part of the last byte.
QByteArray Header(const QByteArray& idFile) {
    return QByteArray("\xFF\xFF\xFF"
                      "F3I_V_1.0.0 ") +
           idFile + " \n";
}

// The count is padded to eight digits, so Trailer(2) ends in 00000002. The trailer is always 15
// bytes for such counts (3 + 4 + 8), a length a reader test relies on to cut it off.
QByteArray Trailer(int count) {
    return QByteArray("\xFD\xFD\xFD"
                      "F3I_") +
           QByteArray::number(count).rightJustified(8, '0');
}

// A negative statedSize means the payload's real size. The checksum covers the payload as passed
// in, so for a packed mode that is the packed bytes; goodCrc = false flips its lowest bit, which
// guarantees a mismatch.
QByteArray RawBlock(const QByteArray& mode, const QByteArray& version, const QByteArray& id,
                    const QByteArray& payload, qint64 statedSize, bool goodCrc) {
    const quint32 crc = F3ICrcOf(payload) ^ (goodCrc ? 0u : 1u);
    return QByteArray("\xFE\xFE\xFE"
                      "F3I_") +
           mode + "_V_" + version + ' ' + id + ' ' +
           QByteArray::number(statedSize < 0 ? payload.size() : statedSize) + ' ' + QByteArray::number(crc) +
           " \n" + payload;
}

// In the last seed block L1 states 10 bytes but holds 5, so its stated length reaches into the
// info line of L2. The cp1250 seed holds single-byte Polish letters, which are not valid UTF-8.
std::vector<std::pair<QString, QByteArray>> F3ISeeds() {
    const QStringList text{QStringLiteral("Zażółć gęślą jaźń"), QStringLiteral("druga linia")};
    return {
        {QStringLiteral("plain.f3i"), Container({text})},
        {QStringLiteral("compressed.f3i"), Container({text, text}, true)},
        {QStringLiteral("scrambled.f3i"), Container({text}, false, QStringLiteral("x"))},
        {QStringLiteral("compressed_scrambled.f3i"), Container({text}, true, QStringLiteral("x"))},
        {QStringLiteral("binary.f3i"), Container({TSampleBlock{text, false, QString(), true}})},
        {QStringLiteral("empty.f3i"), Header() + Trailer(0)},
        {QStringLiteral("text_cp1250.f3i"),
         Header() + RawBlock("TextX", "1.0.7", "T1", "za\xBF\xF3\xB3\xE6\r\nabc") + Trailer(1)},
        {QStringLiteral("length_too_long.f3i"), Header() + RawBlock("UTF8", "1.0.0", "L1", "abc\r\n", 10) +
                                                    RawBlock("UTF8", "1.0.0", "L2", "def") + Trailer(2)},
    };
}

std::vector<std::pair<QString, QByteArray>> NgSeeds() {
    const QStringList parent =
        NgBlock(QStringLiteral("p1"), QStringLiteral("pit37"), QString(),
                {QStringLiteral("12=1500,f=1 500,vv=1 500,nc=1"), QStringLiteral("13=v=,no=uwaga\u02D9druga"),
                 QStringLiteral("20=,as=czynsz=100 woda=20"), QStringLiteral("65535=5"),
                 QStringLiteral("Nazwisko=Kowalski")});
    // The parent is named P1 although its own ID is written p1, since identifiers are matched
    // without regard to case.
    const QStringList child =
        NgBlock(QStringLiteral("c1"), QStringLiteral("pito"), QStringLiteral("P1"), {QStringLiteral("1=7")});
    // A text as the clipboard would hold it: both blocks between the marker lines, with a RYCO
    // mark from which a year can be recognised. The first container seed puts the child before its
    // parent.
    QString clipboard = QStringLiteral("[BEGINDATA]\r\n") + parent.join(QStringLiteral("\r\n")) +
                        QStringLiteral("\r\n") + child.join(QStringLiteral("\r\n")) +
                        QStringLiteral("\r\nRYCO2018\r\n[ENDDATA]\r\n");
    return {
        {QStringLiteral("container.RYCO2021NG"), Container({child, parent}, true)},
        {QStringLiteral("container_plain.RYCO2021NG"), Container({parent, child})},
        {QStringLiteral("clipboard.txt"), F3IEncode1250(clipboard)},
        {QStringLiteral("settlement.xml"),
         QByteArray("<?xml version=\"1.0\"?><ROZLICZENIE VERSION=\"0.4\" ROKROZLICZENIA=\"2021\"/>")},
        {QStringLiteral("old_text.txt"), QByteArray("x SYMBOL=PIT5_15 [FORM_1] DATE=01012004")},
    };
}

} // namespace import_samples
