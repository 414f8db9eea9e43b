/*
 * Builds the list of income amounts that may serve to authorise an e-filing, and turns it into
 * comma text and back. A table of label templates feeds FillDefaultKwotyAutoryzacyjneList, which
 * picks the wording for the kind of settlement. The template constructor then splits each one into
 * a display text and the path of a box. The text form is nested: each candidate is a comma text of
 * name=value lines, and the list is a comma text of those. Reading therefore splits twice, once in
 * SetAsString and once in the constructor that takes the text form.
 */
#include "settlement/kwoty_autoryzacyjne.h"

#include "base/comma_text.h"

namespace kwoty_autoryzacyjne {

struct TDefault {
    // Cast straight to TKogoDanePIT when the list is filled, so 0 and 1 must stay that enum's
    // values for the taxpayer and the spouse.
    int Kogo;
    // Holds one pair of braces around the path of the box. Only the first pair is taken out, so a
    // second would stay in the label as plain text.
    const char16_t* Text;
    const char16_t* TextOsobno; // empty: the same for every kind
};

// The order of the rows is the order of the candidates in the list. Rows with a second text are
// spouse rows for PIT-36 and PIT-37: in a joint return the spouse's income stands under Malzonek,
// in a separate one under Podatnik, as the spouse is the taxpayer there. The box number in the
// label changes along with the path, so both must be edited together.
const TDefault kDefaults[] = {
    {0, u"PIT-28 podatnika poz. 50: {rPIT28.PIT28.PIT28_RazemOgolemPrzychody.Kwota} zł", u""},
    {0,
     u"PIT-36 podatnika/wspólnego poz. 125: {rPIT36.PIT36.PIT36PIT37.Podatnik.PIT36PIT37_RazemPrzych.Kwota} "
     u"zł",
     u""},
    {0,
     u"PIT-36 podatnika/wspólnym poz. 61: "
     u"{rPIT36.PIT36.PIT36PIT37.Podatnik.PIT36PIT37_PrzychStosPracDotArt21Ust1Pkt148.Kwota} zł",
     u""},
    {0,
     u"PIT-36 podatnika/wspólnym poz. 63: "
     u"{rPIT36.PIT36.PIT36PIT37.Podatnik.PIT36PIT37_PrzychUmZlecArt13Pkt8DotArt21Ust1Pkt148.Kwota} zł",
     u""},
    {0,
     u"PIT-36 podatnika/wspólnym poz. 65: "
     u"{rPIT36.PIT36.PIT36PIT37.Podatnik.PIT36PIT37_PrzychPrakAbsStazUcznDotArt21Ust1Pkt148.Kwota} zł",
     u""},
    {0, u"PIT-36L podatnika poz. 21: {rPIT36L.PIT36L.PIT36L_PrzychDG.Kwota} zł", u""},
    {0, u"PIT-36L podatnika poz. 26: {rPIT36L.PIT36L.PIT36L_PrzychDSPR.Kwota} zł", u""},
    {0, u"PIT-37 podatnika/wspólnego poz. 72: {PIT37.PIT36PIT37.Podatnik.PIT36PIT37_RazemPrzych.Kwota} zł",
     u""},
    {0,
     u"PIT-37 podatnika/wspólnym poz. 36: "
     u"{PIT37.PIT36PIT37.Podatnik.PIT36PIT37_PrzychStosPracDotArt21Ust1Pkt148.Kwota} zł",
     u""},
    {0,
     u"PIT-37 podatnika/wspólnym poz. 38: "
     u"{PIT37.PIT36PIT37.Podatnik.PIT36PIT37_PrzychUmZlecArt13Pkt8DotArt21Ust1Pkt148.Kwota} zł",
     u""},
    {0,
     u"PIT-37 podatnika/wspólnym poz. 40: "
     u"{PIT37.PIT36PIT37.Podatnik.PIT36PIT37_PrzychPrakAbsStazUcznDotArt21Ust1Pkt148.Kwota} zł",
     u""},
    {0, u"PIT-38 podatnika poz. 24: {PIT38.PIT38_RazemPrzych.Kwota} zł", u""},
    {0, u"PIT-38 podatnika poz. 34: {PIT38.PIT38_PrzychWalutWirtual.Kwota} zł", u""},
    {0, u"PIT-39 podatnika poz. 20: {PIT39.PIT39_Przychod.Kwota} zł", u""},
    {0, u"PIT-40A(20) podatnika poz. 36: {PIT40A11Awer20.PIT40A11A.PIT40A11A_PrzychodEmerytKraj.Kwota} zł",
     u""},
    {1, u"PIT-28 małżonka poz. 50: {rPIT28.PIT28.PIT28_RazemOgolemPrzychody.Kwota} zł", u""},
    {1, u"PIT-36 wspólnym poz. 187: {rPIT36.PIT36.PIT36PIT37.Malzonek.PIT36PIT37_RazemPrzych.Kwota} zł",
     u"PIT-36 małżonka poz. 125: {rPIT36.PIT36.PIT36PIT37.Podatnik.PIT36PIT37_RazemPrzych.Kwota} zł"},
    {1,
     u"PIT-36 wspólnym poz. 62: "
     u"{rPIT36.PIT36.PIT36PIT37.Malzonek.PIT36PIT37_PrzychStosPracDotArt21Ust1Pkt148.Kwota} zł",
     u"PIT-36 małżonka poz. 61: "
     u"{rPIT36.PIT36.PIT36PIT37.Podatnik.PIT36PIT37_PrzychStosPracDotArt21Ust1Pkt148.Kwota} zł"},
    {1,
     u"PIT-36 wspólnym poz. 64: "
     u"{rPIT36.PIT36.PIT36PIT37.Malzonek.PIT36PIT37_PrzychUmZlecArt13Pkt8DotArt21Ust1Pkt148.Kwota} zł",
     u"PIT-36 małżonka poz. 63: "
     u"{rPIT36.PIT36.PIT36PIT37.Podatnik.PIT36PIT37_PrzychUmZlecArt13Pkt8DotArt21Ust1Pkt148.Kwota} zł"},
    {1,
     u"PIT-36 wspólnym poz. 64: "
     u"{rPIT36.PIT36.PIT36PIT37.Malzonek.PIT36PIT37_PrzychPrakAbsStazUcznDotArt21Ust1Pkt148.Kwota} zł",
     u"PIT-36 małżonka poz. 65: "
     u"{rPIT36.PIT36.PIT36PIT37.Podatnik.PIT36PIT37_PrzychPrakAbsStazUcznDotArt21Ust1Pkt148.Kwota} zł"},
    {1, u"PIT-36L małżonka poz. 21: {rPIT36L.PIT36L.PIT36L_PrzychDG.Kwota} zł", u""},
    {1, u"PIT-36L małżonka poz. 26: {rPIT36L.PIT36L.PIT36L_PrzychDSPR.Kwota} zł", u""},
    {1, u"PIT-37 wspólnym poz. 106: {PIT37.PIT36PIT37.Malzonek.PIT36PIT37_RazemPrzych.Kwota} zł",
     u"PIT-37 małżonka poz. 72: {PIT37.PIT36PIT37.Podatnik.PIT36PIT37_RazemPrzych.Kwota} zł"},
    {1,
     u"PIT-37 wspólnym poz. 37: "
     u"{PIT37.PIT36PIT37.Malzonek.PIT36PIT37_PrzychStosPracDotArt21Ust1Pkt148.Kwota} zł",
     u"PIT-37 małżonka poz. 36: "
     u"{PIT37.PIT36PIT37.Podatnik.PIT36PIT37_PrzychStosPracDotArt21Ust1Pkt148.Kwota} zł"},
    {1,
     u"PIT-37 wspólnym poz. 39: "
     u"{PIT37.PIT36PIT37.Malzonek.PIT36PIT37_PrzychUmZlecArt13Pkt8DotArt21Ust1Pkt148.Kwota} zł",
     u"PIT-37 małżonka poz. 38: "
     u"{PIT37.PIT36PIT37.Podatnik.PIT36PIT37_PrzychUmZlecArt13Pkt8DotArt21Ust1Pkt148.Kwota} zł"},
    {1,
     u"PIT-37 wspólnym poz. 41: "
     u"{PIT37.PIT36PIT37.Malzonek.PIT36PIT37_PrzychPrakAbsStazUcznDotArt21Ust1Pkt148.Kwota} zł",
     u"PIT-37 małżonka poz. 40: "
     u"{PIT37.PIT36PIT37.Podatnik.PIT36PIT37_PrzychPrakAbsStazUcznDotArt21Ust1Pkt148.Kwota} zł"},
    {1, u"PIT-38 małżonka poz. 24: {PIT38.PIT38_RazemPrzych.Kwota} zł", u""},
    {1, u"PIT-38 małżonka poz. 34: {PIT38.PIT38_PrzychWalutWirtual.Kwota} zł", u""},
    {1, u"PIT-39 małżonka poz. 20: {PIT39.PIT39_Przychod.Kwota} zł", u""},
    {1, u"PIT-40A(20) małżonka poz. 36: {PIT40A11Awer20.PIT40A11A.PIT40A11A_PrzychodEmerytKraj.Kwota} zł",
     u""},
};

// Returns what follows "name=" in the first line that starts so; the comparison is case-sensitive
// and later duplicates are ignored. A missing name and an empty value both give an empty string,
// which is why AsString can leave empty fields out.
QString ValueOf(const QStringList& lines, const QString& name) {
    const QString prefix = name + QLatin1Char('=');
    for (const QString& l : lines)
        if (l.startsWith(prefix)) return l.mid(prefix.size());
    return {};
}

} // namespace kwoty_autoryzacyjne

// Cuts the path out of the label. The PIT-39 row of the taxpayer, for example, becomes the text
// "PIT-39 podatnika poz. 20: %s zł" and the path "PIT39.PIT39_PRZYCHOD.KWOTA". The currency stays
// empty until SetCurrency is called.
TImportKwotaAytoryzacyjna::TImportKwotaAytoryzacyjna(TKogoDanePIT Kogo, const QString& Template)
    : FKogo(Kogo) {
    const qsizetype open = Template.indexOf(QLatin1Char('{'));
    // Searched from the opening brace on, so a closing brace earlier in the label cannot pair with
    // it.
    const qsizetype close = open < 0 ? -1 : Template.indexOf(QLatin1Char('}'), open);
    // Without a complete pair the whole template is the label and the path stays empty.
    if (open < 0 || close < 0) {
        FText = Template;
        return;
    }
    FText = Template.left(open) + QStringLiteral("%s") + Template.mid(close + 1);
    // The path is stored in upper case, so compare it with upper-case paths or without regard to
    // case. SetAnalytic and the text form store what they are given, unchanged.
    FAnalytic = Template.mid(open + 1, close - open - 1).toUpper();
}

// Takes the fields as AsString wrote them: no braces are looked for and no case is changed. A name
// that is absent leaves its field empty.
TImportKwotaAytoryzacyjna::TImportKwotaAytoryzacyjna(const QString& AsString) {
    const QStringList lines = CommaTextSplit(AsString, false);
    bool ok = false;
    const int kogo = kwoty_autoryzacyjne::ValueOf(lines, QStringLiteral("kogo")).toInt(&ok);
    // A missing, non-numeric or unknown number leaves the default, the taxpayer, instead of
    // casting it to a value outside the two known persons.
    if (ok && (kogo == kogo_podatnika || kogo == kogo_malzonka)) FKogo = TKogoDanePIT(kogo);
    FText = kwoty_autoryzacyjne::ValueOf(lines, QStringLiteral("text"));
    FAnalytic = kwoty_autoryzacyjne::ValueOf(lines, QStringLiteral("analytic"));
    FCurrency = kwoty_autoryzacyjne::ValueOf(lines, QStringLiteral("currency"));
}

// The person is written even when it is the default, so the text of a candidate is never empty;
// the other fields appear only when filled.
QString TImportKwotaAytoryzacyjna::AsString() const {
    QStringList lines;
    lines << QStringLiteral("kogo=%1").arg(int(FKogo));
    if (!FText.isEmpty()) lines << QStringLiteral("text=") + FText;
    if (!FAnalytic.isEmpty()) lines << QStringLiteral("analytic=") + FAnalytic;
    if (!FCurrency.isEmpty()) lines << QStringLiteral("currency=") + FCurrency;
    return CommaTextJoin(lines);
}

QString TImportKwotaAytoryzacyjnaList::AsString() const {
    QStringList items;
    for (const auto& i : FItems)
        items << i->AsString();
    return CommaTextJoin(items);
}

// Does not clear the list first: reading the same text twice doubles the candidates, and reading
// into a list with defaults keeps those.
void TImportKwotaAytoryzacyjnaList::SetAsString(const QString& Value) {
    for (const QString& item : CommaTextSplit(Value, false))
        Add(std::make_unique<TImportKwotaAytoryzacyjna>(item));
}

void TImportKwotaAytoryzacyjnaList::RemoveEmptyCurrency() {
    // Runs from the end, since erasing an item moves the later ones down by one and a forward loop
    // would skip the neighbour.
    for (int i = Count() - 1; i >= 0; --i)
        if (FItems[size_t(i)]->IsCurrencyEmpty()) FItems.erase(FItems.begin() + i);
}

// Appends to what the list already holds. For rrMalzonkowOsobno the second text wins where a row
// has one: the PIT-37 spouse row then asks for box 72 under Podatnik rather than box 106 under
// Malzonek. In other kinds, and in rows without a second text, the first one is used.
void FillDefaultKwotyAutoryzacyjneList(TImportKwotaAytoryzacyjnaList& List,
                                       TDataTransfer_RodzajRozliczenia Kind) {
    for (const auto& d : kwoty_autoryzacyjne::kDefaults) {
        const QString osobno = QString::fromUtf16(d.TextOsobno);
        const QString text =
            Kind == rrMalzonkowOsobno && !osobno.isEmpty() ? osobno : QString::fromUtf16(d.Text);
        List.Add(std::make_unique<TImportKwotaAytoryzacyjna>(TKogoDanePIT(d.Kogo), text));
    }
}
