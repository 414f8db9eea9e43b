#include "calc/y2022/pit36-37/road_variant_form.h"

#include "calc/framework/money.h"
#include "calc/y2022/pit36-37/pit_skala.h"
#include "calc/y2022/pit36-37/skala_bases.h"
#include "calc/y2022/pit36-37/skala_kind.h"
#include "calc/y2022/pit36-37/skala_sections.h"

#include <QRegularExpression>

namespace road_variant_info_cpp {

// Trims characters with codes up to 32 at both ends.
QString Przytnij(const QString& s) {
    int b = 0, e = static_cast<int>(s.size());
    while (b < e && s[b].unicode() <= 32)
        ++b;
    while (e > b && s[e - 1].unicode() <= 32)
        --e;
    return s.mid(b, e - b);
}

const QRegularExpression& WzorZdania() {
    // Non-greedy: one sentence at a time, so the user's words between two sentences stay.
    static const QRegularExpression w(
        QStringLiteral("Kwot[yę] w poz\\. .*? obliczono z zastosowaniem przypisu 11\\)\\."));
    return w;
}

} // namespace road_variant_info_cpp

using namespace road_variant_info_cpp;

QString InneInformacjeBezZdania(const QString& pTekst) {
    QString t = pTekst;
    for (QRegularExpressionMatch m = WzorZdania().match(t); m.hasMatch() && m.capturedLength() > 0;
         m = WzorZdania().match(t))
        t.remove(m.capturedStart(), m.capturedLength());
    t.replace(QStringLiteral("  "), QStringLiteral(" "));
    return Przytnij(t);
}

QString ZdanieOPrzypisie11(const QStringList& pNumery) {
    if (pNumery.isEmpty()) return {};
    const QString koniec = QStringLiteral(" obliczono z zastosowaniem przypisu 11).");
    if (pNumery.size() == 1) return QStringLiteral("Kwotę w poz. ") + pNumery[0] + koniec;
    return QStringLiteral("Kwoty w poz. ") + pNumery[0] + QStringLiteral(" i ") + pNumery[1] + koniec;
}

// ---------------------------------------------------------------- other information

void TPITSkala_InneInformacje::DoCalculate() {
    TPFTekst::DoCalculate();
    if (InCheckPass() || GetCalcLock() || ShortLock()) return;
    TPITSkala* r = KontekstowyFormularzWezla(this);
    if (!r) return;
    QString t = InneInformacjeBezZdania(GetValue());
    if (r->CzyPIT36() && !r->GetSTypeFormul() && r->KwotaDoZaplatyMalzonkow) {
        QStringList numery;
        for (TKogoDane p : {kdPod, kdMal}) {
            auto* o = r->KwotaDoZaplatyMalzonkow->Pozycja(p);
            TKwota2Nieujemna* k = o ? o->PIT36_RoznicaPomZryczPodAPodZaplZaGranica : nullptr;
            if (!NiePuste(k)) continue;
            const Currency v = k->GetValue();
            if (v > Currency() && v != DoZlotych(v)) numery << SkalaNumerPola(k);
        }
        const QString zdanie = ZdanieOPrzypisie11(numery);
        if (!zdanie.isEmpty()) t = Przytnij(t + QStringLiteral(" ") + zdanie);
    }
    // A text left as it is (or a box left empty) keeps whose it is: written back it would be the
    // calculation's, and the person's text just typed would read as the calculation's once the file is
    // opened again.
    if (GetEmpty() ? t.isEmpty() : t == GetValue()) {
        FAddErrorValueNotEqual = false;
        return;
    }
    SetValue(t);
    SetIsResultField(false);
    FAddErrorValueNotEqual = false;
}
