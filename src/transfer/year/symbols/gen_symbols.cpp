// Writes the year's symbol-registry text (the resource SYMBOLSLIST2022_MAPSYMBOLS) by running the registry's
// builder over every field map that has landed. Usage: ryco_gen_symbols <output file>.

#include "transfer/year/symbol_registry.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>
#include <QStringEncoder>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: ryco_gen_symbols <output>\n");
        return 2;
    }
    try {
        // The two section counts of the header: no map yields them.
        SymbolRegistryAddSectionCount(QStringLiteral("cPITO.PITO.DaneIdentyfikacyjneDziecka_%N"), 6);
        SymbolRegistryAddSectionCount(QStringLiteral("cPITO.PITO.InformacjaOObdarowanymIDarowiznie_%N"), 7);
        const QString text = BuildSymbolsList();
        QStringEncoder encoder("windows-1250");
        const QByteArray bytes = encoder.isValid() ? QByteArray(encoder(text)) : text.toLatin1();
        QSaveFile out(QString::fromLocal8Bit(argv[1]));
        if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit()) {
            std::fprintf(stderr, "ryco_gen_symbols: cannot write %s\n", argv[1]);
            return 1;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "ryco_gen_symbols: %s\n", e.what());
        return 1;
    }
    return 0;
}
