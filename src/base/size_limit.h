#pragma once
// The most a settlement's data may hold, shared by every road they arrive by (a file, the database and its
// exchange folder, a plug-in's text, an import), and the messages of data over it.

#include <QString>

// In bytes of a file (unpacked) or characters of a text. The largest settlement the program makes, every kind
// of form it offers added for both spouses with every box filled, is 4.8 MB (3.5 MB joint); a file of more
// than three times that is none of its own, and its parse (up to some 20 bytes of memory per byte of markup)
// stays within a few hundred MB.
constexpr qint64 RozliczenieSizeLimit = 16LL * 1024 * 1024;

// The limit as a message names it: in MB, or in KB below one MB.
inline QString SizeLimitText(qint64 Limit) {
    return Limit >= 1024 * 1024 ? QStringLiteral("%1 MB").arg(Limit / (1024 * 1024))
                                : QStringLiteral("%1 KB").arg((Limit + 1023) / 1024);
}

// "Plik "<Name>" jest zbyt duży: jego dane przekraczają <Limit>."
inline QString FileTooLargeText(const QString& Name, qint64 Limit = RozliczenieSizeLimit) {
    return QStringLiteral("Plik \"%1\" jest zbyt duży: jego dane przekraczają %2.")
        .arg(Name, SizeLimitText(Limit));
}

// The same for a text that comes by no file (the clipboard, a plug-in's hand-over).
inline QString DataTooLargeText(qint64 Limit = RozliczenieSizeLimit) {
    return QStringLiteral("Dane rozliczenia są zbyt duże: przekraczają %1.").arg(SizeLimitText(Limit));
}
