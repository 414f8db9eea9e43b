/*
 * Turns the wizard's saved text of a PIT-WZ request into the text of the forms to be filed: a
 * section with the number of forms, the request itself, and one annex for every four children
 * begun. One loader holds the input and a second one collects the output. Values pass through the
 * small helpers, which trim them, check dates and amounts or code options as digits, and then go
 * into numbered boxes. Each box lands in the output section set last, so a section must be chosen
 * before its boxes are added.
 */
#include "wizard-opwz/wz_efiling_text.h"

#include "calc/framework/text_values.h"
#include "services/efiling/edek_data_text.h"
#include "wizard-opwz/data_loader.h"
#include "wizard-opwz/opwz_controls.h"

#include <QDate>

#include <algorithm>
#include <initializer_list>

namespace wz_efiling_text_cpp {

using UOPWZControls::TDataLoader;

const QString cPodatnik = QStringLiteral("Podatnik");
const QString cMalzonek = QStringLiteral("Malzonek");

// The field's text as shown: the "_v" companion of a date, amount or number, else the value itself.
QString FieldText(const TDataLoader& L, const QString& Section, const QString& Key) {
    const QString shown = L.ReadString(Section, Key + QStringLiteral("_v"));
    return shown.isEmpty() ? L.ReadString(Section, Key) : shown;
}

QString Trimmed(const TDataLoader& L, const QString& Section, const QString& Key) {
    return FieldText(L, Section, Key).trimmed();
}

// "0" and one digit per option.
QString Choice(std::initializer_list<bool> Options) {
    // The leading zero is constant, so option n stands at index n: {false, true} gives "001".
    // Nothing makes the options exclusive; two true ones give "011".
    QString s = QStringLiteral("0");
    for (bool o : Options)
        s += o ? u'1' : u'0';
    return s;
}

// A date field's date in the text's own format, only when its text reads as one.
bool DateOf(const TDataLoader& L, const QString& Section, const QString& Key, QString& Out) {
    const QString t = Trimmed(L, Section, Key);
    // On false Out is left untouched, and the callers then leave the whole box out instead of
    // writing an empty one.
    if (t.isEmpty()) return false;
    QDate d;
    if (!TryReadStoredDateText(t, d)) return false;
    Out = StoredDateText(d);
    return true;
}

// An amount with "." and no more decimals than it has ("150,50" gives "150.5"); an empty field gives an
// empty value, one that does not read goes as typed (the definition's check then names it).
QString PointAmount(const TDataLoader& L, const QString& Section, const QString& Key) {
    QString t = Trimmed(L, Section, Key);
    if (t.isEmpty()) return QString();
    Currency v;
    return TryReadPlainAmountText(t, v) ? TDataLoader::CurrText(v) : t;
}

// One box of a form: the value as the first element of the library's comma text, on one line.
void Box(TDataLoader& Out, const QString& Key, const QString& Value) {
    QString v = Value;
    // The pair is replaced first, so a Windows line break becomes one space and not two.
    v.replace(QStringLiteral("\r\n"), QStringLiteral(" ")).replace(u'\r', u' ').replace(u'\n', u' ');
    Out.Add(u'p' + Key, USendToEDeklaracje::EdekCommaText({v}));
}

void Box(TDataLoader& Out, int Key, const QString& Value) {
    Box(Out, QString::number(Key), Value);
}

} // namespace wz_efiling_text_cpp

namespace uWZ_Form {

using namespace wz_efiling_text_cpp;

QString PITWZEFilingText(const QString& Data, int Year) {
    TDataLoader in;
    in.SetText(Data);
    const auto text = [&in](const QString& Section, const char* Key) {
        return Trimmed(in, Section, QString::fromLatin1(Key));
    };
    const auto flag = [&in](const QString& Section, const char* Key) {
        return in.ReadBool(Section, QString::fromLatin1(Key));
    };
    const int rr = in.ReadInt(cPodatnik, QStringLiteral("RR"));
    // This count decides the number of annexes, whether boxes 35 to 37 are filled and, when RR is
    // 1, whether the spouse's boxes are written.
    const int children =
        in.SectionCount(QStringLiteral("UlgaNaDziecko_"),
                        in.ReadInt(QStringLiteral("Params"), QStringLiteral("UlgaNaDzieciCount")));
    // The spouse takes part in the child relief.
    const bool spouse = (rr == 1 && children > 0) || rr == 2 || rr == 3;

    TDataLoader out;
    out.SetCurrentSectionName(QStringLiteral("Formularze"));
    // The division rounds up and the request adds one: no children give 3 / 4 + 1 = 1 form, 4 give
    // 2, and 5 give 8 / 4 + 1 = 3.
    out.Add(QStringLiteral("Count"), QString::number((children + 3) / 4 + 1));

    out.SetCurrentSectionName(QStringLiteral("Form_1"));
    out.Add(QStringLiteral("Symbol"), cPITWZSymbol);
    out.Add(QStringLiteral("ID"), cPITWZSymbol);
    out.Add(QStringLiteral("DigXName"), cPITWZSymbol);
    out.Add(QStringLiteral("name"), QStringLiteral("Wniosek PIT-WZ za ") + QString::number(Year) +
                                        QStringLiteral(" - ") +
                                        FieldText(in, cPodatnik, QStringLiteral("imie")) + u' ' +
                                        FieldText(in, cPodatnik, QStringLiteral("nazwisko")));
    out.Add(QStringLiteral("Type"), QStringLiteral("01"));
    Box(out, 1, UOPWZControls::DigitsOnly(FieldText(in, cPodatnik, QStringLiteral("nrIdent"))));
    // Boxes 202 and 201 say which kind of number box 1 holds; 226 and 225 do the same for the
    // spouse's box 25.
    Box(out, 202, Choice({flag(cPodatnik, "isNIP")}));
    Box(out, 201, Choice({flag(cPodatnik, "isPESEL")}));
    Box(out, 3, QString::number(Year));
    // RR 2 gives "00100"; a value outside 1 to 4 leaves all the digits zero.
    Box(out, 4, Choice({rr == 1, rr == 2, rr == 3, rr == 4}));
    // With an office code the box holds code, space and name; without it the name alone, so no
    // leading space appears.
    const QString kodUS = in.ReadString(cPodatnik, QStringLiteral("kodUS"));
    Box(out, 5,
        kodUS.isEmpty() ? text(cPodatnik, "US")
                        : kodUS + u' ' + FieldText(in, cPodatnik, QStringLiteral("US")));
    Box(out, 6, text(cPodatnik, "nazwisko"));
    Box(out, 7, text(cPodatnik, "imie"));
    if (QString d; DateOf(in, cPodatnik, QStringLiteral("dataUr"), d)) Box(out, 8, d);
    // The ten address keys take boxes 9 to 18 by their order in the list, so moving or adding one
    // shifts the boxes after it, up to the fixed box 19.
    int key = 9;
    for (const char* k : {"kraj", "woj", "pow", "gmi", "uli", "nrd", "nrl", "mie", "kodp", "poc"})
        Box(out, key++, text(cPodatnik, k));
    Box(out, 19, Choice({flag(cPodatnik, "jedenSP"), flag(cPodatnik, "wieleSP")}));
    Box(out, 20, text(cPodatnik, "ileSP"));
    Box(out, 21, Choice({flag(cPodatnik, "jedenSPdojazd"), flag(cPodatnik, "wieleSPdojazd")}));
    Box(out, 22, text(cPodatnik, "ileSPdojazd"));
    Box(out, 23, PointAmount(in, cPodatnik, QStringLiteral("kwBilety")));
    Box(out, 24, PointAmount(in, cPodatnik, QStringLiteral("kwReh")));
    Box(out, 25, UOPWZControls::DigitsOnly(FieldText(in, cMalzonek, QStringLiteral("nrIdent"))));
    Box(out, 226, Choice({flag(cMalzonek, "isNIP")}));
    Box(out, 225, Choice({flag(cMalzonek, "isPESEL")}));
    Box(out, 26, text(cMalzonek, "nazwisko"));
    Box(out, 27, text(cMalzonek, "imie"));
    if (QString d; DateOf(in, cMalzonek, QStringLiteral("dataUr"), d)) Box(out, 28, d);
    // The spouse's identity in boxes 25 to 27 is written in any case; boxes 29 to 34 are absent,
    // not empty, when the spouse takes no part.
    if (spouse) {
        Box(out, 29, Choice({flag(cMalzonek, "jedenSP"), flag(cMalzonek, "wieleSP")}));
        Box(out, 30, text(cMalzonek, "ileSP"));
        Box(out, 31, Choice({flag(cMalzonek, "jedenSPdojazd"), flag(cMalzonek, "wieleSPdojazd")}));
        Box(out, 32, text(cMalzonek, "ileSPdojazd"));
        Box(out, 33, PointAmount(in, cMalzonek, QStringLiteral("kwBilety")));
        Box(out, 34, PointAmount(in, cMalzonek, QStringLiteral("kwReh")));
    }
    // Without children boxes 35 and 36 are still written, but empty, while box 37 is left out.
    Box(out, 35, children > 0 ? PointAmount(in, cPodatnik, QStringLiteral("kwZUS")) : QString());
    Box(out, 36, children > 0 ? PointAmount(in, cMalzonek, QStringLiteral("kwZUS")) : QString());
    if (children > 0) Box(out, 37, QString::number(children));
    const QString opp = QStringLiteral("OPP");
    Box(out, 38, text(opp, "krs"));
    Box(out, 39, text(opp, "cel"));
    Box(out, 40, Choice({flag(opp, "zgoda")}));
    Box(out, 41, text(cPodatnik, "email"));

    for (int d = 1; d <= children; ++d) {
        // Children 1 to 4 go to annex 1, and child 5 gives annex 8 / 4 = 2 with q = 0. As Form_1
        // is the request, annex 2 is section Form_3.
        const int annex = (d + 3) / 4, q = (d - 1) % 4;
        const QString child = QStringLiteral("UlgaNaDziecko_") + QString::number(d);
        out.SetCurrentSectionName(QStringLiteral("Form_") + QString::number(annex + 1));
        // Only the first child of an annex writes its heading; the next three add boxes to the
        // same section.
        if (q == 0) {
            out.Add(QStringLiteral("Symbol"), cPITWZAnnexSymbol);
            out.Add(QStringLiteral("Alias"), QStringLiteral("PITWZ1_Z") + QString::number(annex));
            out.Add(QStringLiteral("MDID"), cPITWZSymbol);
            out.Add(QStringLiteral("Type"), QStringLiteral("01"));
        }
        const auto months = [&in, &child](const char* Person) {
            // The constant first digit puts month m at index m of 13 characters: January alone
            // gives "01" and eleven zeros.
            QString s = QStringLiteral("0");
            for (int m = 1; m <= 12; ++m)
                s += in.ReadBool(child, QLatin1String(Person) + QString::number(m)) ? u'1' : u'0';
            return s;
        };
        // Each child has a block of ten boxes: the fourth of an annex has q = 3 and fills boxes
        // from 31 to 40.
        const int base = 10 * q;
        Box(out, base + 1, FieldText(in, child, QStringLiteral("PESEL")));
        Box(out, base + 2, FieldText(in, child, QStringLiteral("Imie")));
        Box(out, base + 3, FieldText(in, child, QStringLiteral("Nazwisko")));
        if (QString date; DateOf(in, child, QStringLiteral("DataUr"), date)) Box(out, base + 4, date);
        // From here the taxpayer has the odd boxes 5, 7 and 9 of the block and the spouse the even
        // ones 6, 8 and 10, which are left out when the spouse takes no part.
        Box(out, base + 5, Choice({flag(child, "CalyRokPod")}));
        Box(out, base + 7, months("MiesPod"));
        Box(out, base + 9, PointAmount(in, child, QStringLiteral("KwotaPod")));
        if (spouse) {
            Box(out, base + 6, Choice({flag(child, "CalyRokMal")}));
            Box(out, base + 8, months("MiesMal"));
            Box(out, base + 10, PointAmount(in, child, QStringLiteral("KwotaMal")));
        }
    }
    return out.Text();
}

} // namespace uWZ_Form
