/*
 * Supplies the zone code table and the text helpers that the settlement and its annexes share. A
 * typed code is padded and then looked up in the table. The submitter box rebuilds its line from
 * the identification data on each calculation and empties itself when the helper returns an empty
 * string.
 */
#include "calc/y2022/annexes/ssea_common.h"

#include "base/format_settings.h"
#include "calc/y2022/formset/identification_boxes.h"
#include "calc/y2022/formset/identification_data.h"

const QList<TStrefaSSE>& StrefySSE() {
    static const QList<TStrefaSSE> strefy = {
        {"01", "Kamiennogórska Specjalna Strefa Ekonomiczna Małej Przedsiębiorczości"},
        {"02", "Katowicka Specjalna Strefa Ekonomiczna"},
        {"03", "Kostrzyńsko-Słubicka Specjalna Strefa Ekonomiczna"},
        {"04", "Krakowski Park Technologiczny"},
        {"05", "Legnicka Specjalna Strefa Ekonomiczna"},
        {"06", "Łódzka Specjalna Strefa Ekonomiczna"},
        {"07", "Pomorska Specjalna Strefa Ekonomiczna"},
        {"08", "Specjalna Strefa Ekonomiczna Euro-Park Mielec"},
        {"09", "Słupska Specjalna Strefa Ekonomiczna"},
        {"10", "Specjalna Strefa Ekonomiczna \"Starachowice\""},
        {"11", "Suwalska Specjalna Strefa Ekonomiczna"},
        {"12", "Tarnobrzeska Specjalna Strefa Ekonomiczna EURO-PARK WISŁOSAN"},
        {"13", "Wałbrzyska Specjalna Strefa Ekonomiczna INVEST-PARK"},
        {"14", "Warmińsko-Mazurska Specjalna Strefa Ekonomiczna"},
    };
    return strefy;
}

// "5" is looked up as "05"; an empty string gets no zero and matches nothing.
bool KodStrefySSEPoprawny(const QString& pKod) {
    // No trimming: a blank is a character of the code.
    const QString kod = pKod.size() == 1 ? QStringLiteral("0") + pKod : pKod;
    for (const TStrefaSSE& s : StrefySSE())
        if (kod == QLatin1String(s.Kod)) return true;
    return false;
}

QString LiniaSkladajacegoSSE(Ex2022::UPITClasses::TCustomDaneIdentyfikacyjneOsobyFizycznej* pDane) {
    if (!pDane) return QString();
    const bool pusteNazwisko = pDane->Nazwisko->GetEmpty();
    const bool pusteImie = pDane->PierwszeImie->GetEmpty();
    const bool pustaData = pDane->DataUrodzenia->GetEmpty();
    if (pusteNazwisko && pusteImie && pustaData) return QString();
    // Trimming drops the separating space when just one of the two names is filled.
    QString t =
        (pDane->Nazwisko->GetValue() + QStringLiteral(" ") + pDane->PierwszeImie->GetValue()).trimmed();
    // Without names the date stands alone, with no leading comma.
    if (!pustaData) {
        if (!t.isEmpty()) t += QStringLiteral(", ");
        t += pDane->DataUrodzenia->GetDate().toString(CalcFormatSettings().ShortDateFormat);
    }
    return t;
}

// Two is the minimum width: position 7 of 12 gives "07/12", while 100 would keep its three digits.
QString NumerZalacznikaSSE(int pPozycja, int pLiczba) {
    return QStringLiteral("%1/%2")
        .arg(pPozycja, 2, 10, QLatin1Char('0'))
        .arg(pLiczba, 2, 10, QLatin1Char('0'));
}

// A null FDane also ends as an empty box.
void TSSELiniaSkladajacego::DoCalculate() {
    TPFTekst::DoCalculate();
    const QString t = LiniaSkladajacegoSSE(FDane);
    if (t.isEmpty())
        SetEmpty(true);
    else
        SetValue(t);
    // The line follows the identification data; a differing typed text is not reported.
    FAddErrorValueNotEqual = false;
}
