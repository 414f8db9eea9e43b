/*
 * Supplies the guides with a shared list of pictures and turns person placeholders into Polish
 * words. InflectText finds the placeholders and InflectPlaceholder looks each one up, while
 * Instance creates the picture list when it is first needed and hands out that one object
 * afterwards.
 */
#include "ui/guides/przewodnik_data_module.h"

#include "ui/controls/icons_module.h"
#include "ui/controls/ucomponents.h"

#include <QPainter>

#include <memory>

namespace przewodnik_data_module_cpp {
std::unique_ptr<TPrzewodnikDataModule> gInstance;

QImage Marker() {
    QImage i(16, 16, QImage::Format_ARGB32_Premultiplied);
    i.fill(Qt::transparent);
    QPainter p(&i);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(0xFF, 0x8C, 0x00));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QRectF(4, 4, 8, 8));
    return i;
}
} // namespace przewodnik_data_module_cpp

QString InflectPlaceholder(const QString& Word, int Kogo) {
    static const char* const table[3][3] = {{"podatnik", "małżonek", "małżonkowie"},
                                            {"podatnika", "małżonka", "małżonków"},
                                            {"podatnikowi", "małżonkowi", "małżonkom"}};
    // The row is the grammatical form and the column the person: "%Podatnika" with Kogo 1 gives
    // "małżonka". Case is dropped for the lookup, so the result is in lower case.
    const QString w = Word.toLower();
    int row = -1;
    if (w == QStringLiteral("%podatnik"))
        row = 0;
    else if (w == QStringLiteral("%podatnika"))
        row = 1;
    else if (w == QStringLiteral("%podatnikowi"))
        row = 2;
    if (row < 0 || Kogo < 0 || Kogo > 2) return QStringLiteral("?");
    return QString::fromUtf8(table[row][Kogo]);
}

QString InflectText(const QString& Text, int Kogo) {
    QString t = Text;
    const QString base = QStringLiteral("%podatnik");
    // No replacement holds a percent sign, so each pass removes one and the repeated search from
    // the start comes to an end.
    for (qsizetype at = t.indexOf(base, 0, Qt::CaseInsensitive); at >= 0;
         at = t.indexOf(base, 0, Qt::CaseInsensitive)) {
        QString found = t.mid(at, base.size());
        // The base form is a prefix of both longer ones, so they are tried before it is accepted;
        // otherwise "%podatnikowi" for person 1 would become "małżonekowi".
        for (const QString& longer : {QStringLiteral("%podatnikowi"), QStringLiteral("%podatnika")})
            if (t.mid(at, longer.size()).compare(longer, Qt::CaseInsensitive) == 0) {
                found = t.mid(at, longer.size());
                break;
            }
        t.replace(at, found.size(), InflectPlaceholder(found, Kogo));
    }
    return t;
}

TPrzewodnikDataModule::TPrzewodnikDataModule() {
    const TIconsModule& icons = KitIcons();
    auto img = [](const QImage* I) { return I ? *I : QImage(); };
    // The order here is the index Picture takes; the empty entry at 4 keeps 5 and 6 in place.
    FImages = {img(icons.Forward),
               img(icons.Back),
               img(icons.Checked),
               img(icons.Delete),
               QImage(),
               img(icons.Add),
               przewodnik_data_module_cpp::Marker()};
}

TPrzewodnikDataModule& TPrzewodnikDataModule::Instance() {
    Create();
    return *przewodnik_data_module_cpp::gInstance;
}

void TPrzewodnikDataModule::Create() {
    if (!przewodnik_data_module_cpp::gInstance)
        przewodnik_data_module_cpp::gInstance = std::make_unique<TPrzewodnikDataModule>();
}

QImage TPrzewodnikDataModule::Picture(int Index) const {
    return Index >= 0 && Index < int(FImages.size()) ? FImages[size_t(Index)] : QImage();
}
