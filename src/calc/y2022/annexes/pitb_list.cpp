// The PIT/B list of the linear-rate return, the registration of the annex and the country lookup.

#include "calc/framework/dictionary_module.h"
#include "calc/framework/form_registry.h"
#include "calc/y2022/annexes/annexes_registration.h"
#include "calc/y2022/annexes/pitb.h"

#include <QHash>
#include <QMutex>

TPITB* TRycoB::AddPITB() {
    auto* b = CreateObj<TPITB>(this, GetKogoDane(), QStringLiteral("PIT/B"), true);
    TFormulDataListKogoData::AddItem(b);
    b->InvalidateBranch();
    return b;
}

bool TRycoB::RemoveItem(int index) {
    const bool usunieto = TFormulDataListKogoData::RemoveItem(index);
    // Positions, the first and last roles and the totals of the remaining annexes change.
    for (int i = 0; i < GetCountWithoutCalcInvok(); ++i)
        GetItem(i)->InvalidateBranch();
    return usunieto;
}

void RejestrujKlasyPITB() {
    RegisterFormClass<TPITB>(QStringLiteral("TPITB"));
}

namespace pitb_list_cpp {

// Upper-cased names and codes of one dictionary of countries; rebuilt whenever the dictionary changed
// (entries added, removed or re-sorted by use). Each key leads to the first entry that has it.
struct TIndeksKrajow {
    quint64 Zmiana = 0;
    QHash<QString, int> Pozycje;
    QHash<QString, int> Kody;
};

QString Klucz(const QString& pNazwa) {
    int a = 0, b = int(pNazwa.size());
    while (a < b && pNazwa.at(a).unicode() < 33)
        ++a;
    while (b > a && pNazwa.at(b - 1).unicode() < 33)
        --b;
    return pNazwa.mid(a, b - a).toUpper();
}

const TDMKraj* Szukaj(const TDMKraje& pKraje, const QString& pTekst, bool pKod) {
    const QString k = Klucz(pTekst);
    if (k.isEmpty()) return nullptr;
    // The dictionaries are shared by every form set and thread: the index is kept per dictionary.
    static QMutex blokada;
    static QHash<const TDMKraje*, TIndeksKrajow> indeksy;
    QMutexLocker lock(&blokada);
    TIndeksKrajow& ix = indeksy[&pKraje];
    if (ix.Zmiana != pKraje.ChangeCount()) {
        ix.Pozycje.clear();
        ix.Kody.clear();
        for (int i = pKraje.Count() - 1; i >= 0; --i) {
            ix.Pozycje.insert(pKraje.GetItem(i)->NazwaKraju.toUpper(), i);
            ix.Kody.insert(pKraje.GetItem(i)->KodKraju.toUpper(), i);
        }
        ix.Zmiana = pKraje.ChangeCount();
    }
    const QHash<QString, int>& h = pKod ? ix.Kody : ix.Pozycje;
    const auto it = h.constFind(k);
    return it == h.constEnd() ? nullptr : pKraje.GetItem(it.value());
}

std::optional<TPITB_KrajRecord> Rekord(const TDMKraj* pKraj) {
    if (!pKraj) return std::nullopt;
    return TPITB_KrajRecord{pKraj->NazwaKraju, pKraj->KodKraju};
}

} // namespace pitb_list_cpp

const TDMKraj* PITB_WpisKraju(const TDMKraje& pKraje, const QString& pTekst, bool pPoKodzie) {
    return pitb_list_cpp::Szukaj(pKraje, pTekst, pPoKodzie);
}

std::optional<TPITB_KrajRecord> PITB_ZnajdzKraj(const TDMKraje& pKraje, const QString& pNazwa) {
    return pitb_list_cpp::Rekord(pitb_list_cpp::Szukaj(pKraje, pNazwa, false));
}

std::optional<TPITB_KrajRecord> PITB_ZnajdzKrajPoKodzie(const QString& pKod) {
    TDictionaryModule* m = pitb_list_cpp::Klucz(pKod).isEmpty() ? nullptr : GetDictionaryModule();
    if (!m) return std::nullopt;
    return pitb_list_cpp::Rekord(pitb_list_cpp::Szukaj(m->KrajeWydaniaISOMf(), pKod, true));
}

std::optional<TPITB_KrajRecord> PITB_ZnajdzKraj(const QString& pNazwa) {
    TDictionaryModule* m = pitb_list_cpp::Klucz(pNazwa).isEmpty() ? nullptr : GetDictionaryModule();
    if (!m) return std::nullopt;
    return PITB_ZnajdzKraj(m->KrajeWydaniaISOMf(), pNazwa);
}
