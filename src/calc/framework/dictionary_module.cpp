/*
 * Fills look-up lists of regions, tax offices and countries from a provider on a background
 * thread, and smaller lists from built-in tables and resources in the constructor. A flag per
 * provider step tells when its lists are ready: list accessors wait for it, while the code
 * look-ups answer at once and report whether they could know. List objects enter their list when
 * constructed and count their uses, which sets the list's order and is saved through the settings.
 * One module at a time is shared by the process; the newest takes that place, and one kept here
 * fills it when nobody else does.
 */
#include "calc/framework/dictionary_module.h"

#include "base/exception.h"
#include "calc/framework/identifier_checks.h"
#include "calc/framework/resources.h"

#include <algorithm>
#include <atomic>

namespace dictionary_module_impl {

// Guards the two pointers below. It stands before dmOwnedShared so that at program exit it is
// destroyed after it: the module's destructor locks this mutex.
QMutex dmSharedLock;
// Does not own its module. It points to the module constructed last, and that module's destructor
// sets it back to null.
TDictionaryModule* dmShared = nullptr;
// The module GetDictionaryModule made for itself. It stays alive while another module is the
// shared one, so its contents are still there when that one closes.
std::unique_ptr<TDictionaryModule> dmOwnedShared;

// Names must be in upper case, since IsExistsIn0010978 and the loader compare them with
// upper-cased text. An entry in mixed case would match nothing.
const char16_t* const kRefused[] = {u"DOLNOŚLĄSKI URZĄD SKARBOWY WE WROCŁAWIU",
                                    u"KUJAWSKO-POMORSKI URZĄD SKARBOWY W BYDGOSZCZY",
                                    u"LUBELSKI URZĄD SKARBOWY W LUBLINIE",
                                    u"LUBUSKI URZĄD SKARBOWY W ZIELONEJ GÓRZE",
                                    u"ŁÓDZKI URZĄD SKARBOWY W ŁODZI",
                                    u"MAŁOPOLSKI URZĄD SKARBOWY W KRAKOWIE",
                                    u"DRUGI URZĄD SKARBOWY WARSZAWA-ŚRÓDMIEŚCIE",
                                    u"PIERWSZY MAZOWIECKI URZĄD SKARBOWY W WARSZAWIE",
                                    u"DRUGI MAZOWIECKI URZĄD SKARBOWY W WARSZAWIE",
                                    u"TRZECI MAZOWIECKI URZĄD SKARBOWY W RADOMIU",
                                    u"OPOLSKI URZĄD SKARBOWY W OPOLU",
                                    u"PODKARPACKI URZĄD SKARBOWY W RZESZOWIE",
                                    u"PODLASKI URZĄD SKARBOWY W BIAŁYMSTOKU",
                                    u"POMORSKI URZĄD SKARBOWY W GDAŃSKU",
                                    u"PIERWSZY ŚLĄSKI URZĄD SKARBOWY W SOSNOWCU",
                                    u"DRUGI ŚLĄSKI URZĄD SKARBOWY W BIELSKU-BIAŁEJ",
                                    u"ŚWIĘTOKRZYSKI URZĄD SKARBOWY W KIELCACH",
                                    u"WARMIŃSKO-MAZURSKI URZĄD SKARBOWY W OLSZTYNIE",
                                    u"PIERWSZY WIELKOPOLSKI URZĄD SKARBOWY W POZNANIU",
                                    u"DRUGI WIELKOPOLSKI URZĄD SKARBOWY W KALISZU",
                                    u"ZACHODNIOPOMORSKI URZĄD SKARBOWY W SZCZECINIE"};

// The codes are texts with a leading zero, so "1" does not find "01".
const char16_t* const kSSE[][2] = {
    {u"01", u"Kamiennogórska Specjalna Strefa Ekonomiczna Małej Przedsiębiorczości"},
    {u"02", u"Katowicka Specjalna Strefa Ekonomiczna"},
    {u"03", u"Kostrzyńsko-Słubicka Specjalna Strefa Ekonomiczna"},
    {u"04", u"Krakowski Park Technologiczny"},
    {u"05", u"Legnicka Specjalna Strefa Ekonomiczna"},
    {u"06", u"Łódzka Specjalna Strefa Ekonomiczna"},
    {u"07", u"Pomorska Specjalna Strefa Ekonomiczna"},
    {u"08", u"Specjalna Strefa Ekonomiczna Euro-Park Mielec"},
    {u"09", u"Słupska Specjalna Strefa Ekonomiczna"},
    {u"10", u"Specjalna Strefa Ekonomiczna \"Starachowice\""},
    {u"11", u"Suwalska Specjalna Strefa Ekonomiczna"},
    {u"12", u"Tarnobrzeska Specjalna Strefa Ekonomiczna EURO-PARK WISŁOSAN"},
    {u"13", u"Wałbrzyska Specjalna Strefa Ekonomiczna INVEST-PARK"},
    {u"14", u"Warmińsko-Mazurska Specjalna Strefa Ekonomiczna"}};

// An entry's position gives its code: fillBuiltIn numbers the four texts 1 to 4, so inserting one
// in the middle would shift the codes after it. Neighbouring literals without a comma form one
// text, which is how four entries come from more literals than that.
const char16_t* const kKoszty[] = {
    u"Zakup albo wytworzenie we własnym zakresie środków trwałych lub ich spłata określona w umowie leasingu "
    u"lub "
    u"innej umowie o podobnym charakterze, z wyłączeniem środków transportu nabywanych przez przedsiębiorcę "
    u"prowadzącego działalność gospodarczą w sektorze transportu, pod warunkiem zaliczenia ich - zgodnie z "
    u"odrębnymi przepisami - do składników majątku podatnika",
    u"Rozbudowa lub modernizacja istniejących środków trwałych, zaliczonych do wartości początkowej tych "
    u"środków "
    u"trwałych zgodnie z przepisami o podatku dochodowym",
    u"Wytworzenie lub zakup wartości niematerialnych i prawnych związanych z uzyskaniem patentów, licencji "
    u"operacyjnych bądź opatentowanych licencji typu know-how",
    u"Wkłady niepieniężne wniesione do przedsiębiorstwa przed dniem 01.05.2004 r., spełniające kryteria "
    u"kosztów "
    u"kwalifikujących się do objęcia pomocą - zgodnie z odrębnymi przepisami"};

const char16_t* const kRodzajID[] = {u"numer identyfikacyjny TIN",
                                     u"numer ubezpieczeniowy",
                                     u"paszport",
                                     u"urzędowy dokument stwierdzający tożsamość",
                                     u"inny rodzaj identyfikacji podatkowej",
                                     u"inny dokument potwierdzający tożsamość"};

const char16_t* const kDokumenty[] = {u"dowód osobisty",
                                      u"karta pobytu cudzoziemca lub dokument tożsamości cudzoziemca",
                                      u"paszport polski",
                                      u"paszport zagraniczny",
                                      u"tymczasowe zaświadczenie tożsamości",
                                      u"tymczasowy dowód tożsamości"};

// A row of a tree laid out flat. Level is the depth, and an empty Numer marks a heading that has
// no number of its own.
struct Dspr {
    int Level;
    const char16_t* Numer;
    const char16_t* Nazwa;
};
// A row belongs to the nearest row above it with a smaller level, so the order carries the
// structure. For example "04" at level 2 lies under the heated tunnels at level 1, which lie under
// the first level 0 heading. Names repeat between branches, as with 51 and 61, and there the
// number tells them apart.
const Dspr kDspr[] = {{0, u"",
                       u"01-12 Uprawy w szklarniach, tunelach foliowych ogrzewanych, uprawy grzybów, roślin "
                       u"in vitro, hodowla entomofagów"},
                      {1, u"", u"Szklarnie ogrzewane"},
                      {2, u"01", u"Rośliny ozdobne"},
                      {2, u"02", u"Rośliny pozostałe"},
                      {1, u"03", u"Szklarnie nieogrzewane"},
                      {1, u"", u"Tunele foliowe ogrzewane"},
                      {2, u"04", u"Rośliny ozdobne"},
                      {2, u"05", u"Rośliny pozostałe"},
                      {1, u"06", u"Uprawa grzybów i ich grzybni (powierzchnia uprawowa)"},
                      {1, u"07", u"Uprawy roślin in vitro (powierzchnia półek)"},
                      {1, u"08", u"Hodowla entomofagów (powierzchnia upraw roślin żywicielskich)"},
                      {0, u"", u"01-21 Chów i hodowla bydła rzeźnego i mlecznego poza gospodarstwem rolnym"},
                      {1, u"21", u"Krowy"},
                      {1, u"22", u"Cielęta"},
                      {1, u"23", u"Pozostałe bydło rzeźne, z wyjątkiem opasów"},
                      {0, u"", u"01-22 Chów i hodowla owiec i koni poza gospodarstwem rolnym"},
                      {1, u"31", u"Owce - chów i hodowla"},
                      {1, u"32", u"Owce - tucz"},
                      {1, u"33", u"Konie rzeźne"},
                      {1, u"34", u"Konie hodowlane"},
                      {0, u"", u"01-23 Chów i hodowla trzody chlewnej poza gospodarstwem rolnym"},
                      {1, u"41", u"Tuczniki"},
                      {1, u"42", u"Prosięta i warchlaki"},
                      {0, u"", u"01-24 Chów i hodowla drobiu"},
                      {1, u"", u"Drób rzeźny"},
                      {2, u"51", u"Kurczęta"},
                      {2, u"52", u"Gęsi"},
                      {2, u"53", u"Kaczki"},
                      {2, u"54", u"Indyki"},
                      {1, u"", u"Drób nieśny (stado reprodukcyjne)"},
                      {2, u"55", u"Kury nieśne"},
                      {2, u"56", u"Kury mięsne"},
                      {2, u"57", u"Gęsi"},
                      {2, u"58", u"Kaczki"},
                      {2, u"59", u"Indyki"},
                      {1, u"60", u"Drób nieśny - kury (produkcja jaj konsumpcyjnych)"},
                      {1, u"", u"Wylęgarnie drobiu"},
                      {2, u"61", u"Kurczęta"},
                      {2, u"62", u"Gęsi"},
                      {2, u"63", u"Kaczki"},
                      {2, u"64", u"Indyki"},
                      {0, u"", u"01-25 Pozostały chów i hodowla zwierząt"},
                      {1, u"", u"Zwierzęta futerkowe"},
                      {2, u"71", u"Lisy"},
                      {2, u"72", u"Jenoty"},
                      {2, u"73", u"Norki"},
                      {2, u"74", u"Tchórze"},
                      {2, u"75", u"Szynszyle"},
                      {2, u"76", u"Nutrie"},
                      {2, u"77", u"Króliki"},
                      {1, u"", u"Zwierzęta laboratoryjne"},
                      {2, u"78", u"Szczury białe"},
                      {2, u"79", u"Myszy białe"},
                      {1, u"80", u"Jedwabniki (produkcja kokonów)"},
                      {1, u"81", u"Pasieki"},
                      {1, u"82", u"Hodowla dżdżownic (powierzchnia łoża hodowlanego)"},
                      {1, u"", u"Pozostała hodowla poza gospodarstwem rolnym"},
                      {2, u"83", u"Ryby akwariowe"},
                      {2, u"84", u"Psy rasowe"},
                      {2, u"85", u"Koty rasowe"}};

QString s(const char16_t* t) {
    return QString::fromUtf16(t);
}

// Lines "code,name" (or "name") of a generated list resource; empty when it is not shipped.
QList<QStringList> listResource(const QString& name) {
    QList<QStringList> out;
    // Checked first because a resource may be left out of a build; the list made from it then
    // stays empty. A resource that fails to load is treated the same way below.
    if (!ResourceExists(name)) return out;
    QString text;
    try {
        text = LoadResourceText(name);
    } catch (...) {
        return out;
    }
    for (const QString& line : text.split(u"\r\n"_qs, Qt::SkipEmptyParts)) {
        // Splits at the first semicolon, so later ones stay in the name: "A;B;C" gives "A" and
        // "B;C". A line without one gives a single part, and callers that read value(1) of it get
        // an empty text.
        const qsizetype c = line.indexOf(u';');
        out << (c < 0 ? QStringList{line} : QStringList{line.left(c), line.mid(c + 1)});
    }
    return out;
}

} // namespace dictionary_module_impl

using namespace dictionary_module_impl;

// ---------- TDMObject / TDMObjectList ----------

TDMObject::TDMObject(TDMObjectList* list) : FDMObjectList(list) {
    // A null list makes a free-standing object that its creator has to delete. With a list, the
    // object adds itself and the list deletes it in Clear, which is why the new expressions in
    // this module keep no pointer.
    if (list) {
        list->FItems.append(this);
        list->Changed();
    }
}

// An object deleted on its own takes itself out of the list, so the list holds no dangling
// pointer. When Clear deletes it, the back pointer is already null and this part is skipped.
TDMObject::~TDMObject() {
    if (FDMObjectList) {
        FDMObjectList->FItems.removeOne(this);
        FDMObjectList->Changed();
    }
}

// Records one use: raises the count, moves the object forward in its list and saves the counters.
// Lists that do not count, and objects without a list, are left as they are. The object passes
// itself on as the last one used, so that saving does not drop the very entry just counted.
void TDMObject::IncUsedCount() {
    if (!FDMObjectList || !FDMObjectList->EnableCounting()) return;
    ++UsedCount;
    FDMObjectList->SortUsedCount();
    if (TDictionaryModule* m = GetDictionaryModule()) FDMObjectList->SaveSettings(m->Settings(), this);
}

TDMObjectList::~TDMObjectList() {
    Clear();
}

void TDMObjectList::Changed() {
    // One count over every list, so a list made where an earlier one stood never shows that one's value.
    static std::atomic<quint64> generation{0};
    // The increment gives a number no earlier change had, also when two threads change different
    // lists at once.
    FChangeCount = ++generation;
}

void TDMObjectList::Clear() {
    // Works on a copy with FItems already empty, and cuts the back pointers before deleting.
    // Otherwise each destructor would remove itself from the list being walked and search it again
    // for every object.
    const QList<TDMObject*> items = FItems;
    FItems.clear();
    Changed();
    for (TDMObject* o : items) {
        o->FDMObjectList = nullptr;
        delete o;
    }
}

// Throws for an index below 0 or from Count() upwards, so a caller gets a valid position's object
// or an exception, never a null for a wrong index.
TDMObject* TDMObjectList::Item(int index) const {
    if (index < 0 || index >= FItems.size())
        throw ERycoError(u"Indeks listy poza zakresem: %1"_qs.arg(index));
    return FItems[index];
}

// Exact, case-sensitive comparison from the front; the first match wins and -1 means none. The
// index holds until the list changes, and counting a use can reorder it.
int TDMObjectList::IndexOfCompareValue(const QString& value) const {
    for (int i = 0; i < FItems.size(); ++i)
        if (FItems[i]->CompareValue() == value) return i;
    return -1;
}

void TDMObjectList::SortUsedCount() {
    if (!EnableCounting() || FItems.size() < 2) return;
    // The sort is stable, so objects with equal counts keep their earlier order. Counts 0, 2, 0, 5
    // put the fourth object first and the second next, followed by the first and third as they
    // stood.
    std::stable_sort(FItems.begin(), FItems.end(),
                     [](const TDMObject* a, const TDMObject* b) { return a->UsedCount > b->UsedCount; });
    Changed();
}

namespace dictionary_module_impl {
// Reads "A=3,B=1" into pairs in their stored order. Parts without an equals sign or with nothing
// before it are dropped; the value stays text, and the callers convert it.
QList<QPair<QString, QString>> parseCounters(const QString& text) {
    QList<QPair<QString, QString>> out;
    for (const QString& item : text.split(u',', Qt::SkipEmptyParts)) {
        const qsizetype eq = item.indexOf(u'=');
        if (eq > 0) out.append({item.left(eq), item.mid(eq + 1)});
    }
    return out;
}
QString joinCounters(const QList<QPair<QString, QString>>& items) {
    QStringList parts;
    for (const auto& p : items)
        parts << p.first + u'=' + p.second;
    return parts.join(u',');
}
} // namespace dictionary_module_impl

// Puts the saved counts on the objects with the same CompareValue. Keys that match no object are
// passed over, as are values that are not numbers, and the list is sorted once at the end, so that
// the order does not change while it is being walked.
void TDMObjectList::LoadSettings(IDictionarySettings* settings) {
    if (!settings || !EnableCounting()) return;
    bool any = false;
    for (const auto& [key, value] : parseCounters(settings->GetListUsedCounterByName(FSettingsTag))) {
        bool ok = false;
        const int n = value.toInt(&ok);
        if (!ok) continue;
        for (TDMObject* o : FItems)
            if (o->CompareValue() == key) {
                o->UsedCount = n;
                any = true;
            }
    }
    if (any) SortUsedCount();
}

// Merges this list's counts into the stored ones and, when lastMod is given, drops at most one
// entry once more than ten are stored.
void TDMObjectList::SaveSettings(IDictionarySettings* settings, TDMObject* lastMod) {
    if (!settings) return;
    // Starts from the stored text rather than from the objects, so counts of entries this list
    // does not hold at the moment survive the save.
    auto items = parseCounters(settings->GetListUsedCounterByName(FSettingsTag));
    auto setItem = [&items](const QString& k, int v) {
        for (auto& p : items)
            if (p.first == k) {
                p.second = QString::number(v);
                return;
            }
        items.append({k, QString::number(v)});
    };
    // Unused objects are not written, which keeps the stored text down to entries that affect the
    // order.
    for (TDMObject* o : FItems)
        if (o->UsedCount > 0) setItem(o->CompareValue(), o->UsedCount);
    QString removed;
    if (lastMod && items.size() > 10) {
        const QString last = lastMod->CompareValue();
        // First the highest count among the entries other than the last used, then the lowest one
        // below it. With 5, 5 and 3 among the others, the 3 goes. When the others all tie, none is
        // below the highest and nothing is dropped. Among equal lowest counts the first stored
        // goes, as the comparison is strict.
        int maxCount = std::numeric_limits<int>::min();
        for (const auto& p : items)
            if (p.first != last) maxCount = std::max(maxCount, p.second.toInt());
        int minIdx = -1, minCount = maxCount;
        for (int i = 0; i < items.size(); ++i) {
            const int c = items[i].second.toInt();
            if (items[i].first != last && c < minCount) {
                minCount = c;
                minIdx = i;
            }
        }
        if (minIdx >= 0) {
            removed = items[minIdx].first;
            items.removeAt(minIdx);
        }
    }
    settings->SetListUsedCounterByName(FSettingsTag, joinCounters(items));
    // The dropped entry's object loses its count as well; otherwise the next save would write the
    // entry straight back. The list is sorted again because that object now belongs among the
    // unused ones.
    if (!removed.isEmpty()) {
        for (TDMObject* o : FItems)
            if (o->CompareValue() == removed) o->UsedCount = 0;
        SortUsedCount();
    }
}

// ---------- TDictionaryModule ----------

TDictionaryModule::TDictionaryModule(std::shared_ptr<IAdrDictIntf> AdrDictIntf, IDictionarySettings* settings)
    : FAdrDictIntf(std::move(AdrDictIntf)), FSettings(settings) {
    {
        // The newest module becomes the shared one and displaces an earlier one without deleting
        // it.
        QMutexLocker lock(&dmSharedLock);
        dmShared = this;
    }
    // The end of a load walks this table to restore the use counters, so a list left out of it
    // would not get its saved counts back.
    FDMLists = {&FKraje,
                &FKrajeUE,
                &FKrajeWydaniaISOMf,
                &FKrajePITTP,
                &FWojewodztwa,
                &FPowiaty,
                &FGminy,
                &FUrzedySkarbowe,
                &FSSEY,
                &FSSERodzajKosztuRecords,
                &FTypIdentyfikatoraOsoby,
                &FRodzajID,
                &FRodzajDokumentuTozsamosci,
                &FNazwaOrganu,
                &FNazwaEwidencji,
                &FWaluty,
                &FNumerWyboruDSPRRecords};
    // Without a provider no step is pending, and the accessors return at once with what the lists
    // hold.
    for (bool& f : FLoading)
        f = FAdrDictIntf != nullptr;
    for (const char16_t* r : kRefused)
        FUSDisabled0010978 << s(r);
    // Marks where the built-in names end; the loader appends further names behind them.
    FUSDisabled0010978BaseCount = static_cast<int>(FUSDisabled0010978.size());
    // Built-in lists are complete before anyone can ask for them.
    fillBuiltIn();
    // Started last, because the thread works on lists and tables that the lines above set up.
    if (FAdrDictIntf) FThread = std::thread([this] { execute(); });
}

// The flag goes up before the join, so loops that test it stop at their next row instead of
// reading the table to its end. The join must come before the members are destroyed, as the thread
// uses them.
TDictionaryModule::~TDictionaryModule() {
    FTerminated = true;
    if (FThread.joinable()) FThread.join();
    QMutexLocker lock(&dmSharedLock);
    // A module made later may hold the shared place by now, and its pointer must stay.
    if (dmShared == this) dmShared = nullptr;
}

// The objects add themselves to the list given as first argument, so the order of these loops is
// the order in the lists. Nothing here waits or takes a lock, as the loading thread has not been
// started yet.
void TDictionaryModule::fillBuiltIn() {
    for (const auto& z : kSSE)
        new TDMSSE(&FSSEY, s(z[0]), s(z[1]));
    for (int i = 0; i < 4; ++i)
        new TDMRodzajKosztu(&FSSERodzajKosztuRecords, QString::number(i + 1), s(kKoszty[i]));
    new TDMTypIdentyfikatoraOsoby(&FTypIdentyfikatoraOsoby, u"N"_qs, u"NIP"_qs);
    new TDMTypIdentyfikatoraOsoby(&FTypIdentyfikatoraOsoby, u"P"_qs, u"PESEL"_qs);
    for (const char16_t* r : kRodzajID)
        new TDMName(&FRodzajID, s(r));
    for (const auto& d : kDspr)
        new TDMNumerWyboruDSPR(&FNumerWyboruDSPRRecords, d.Level, s(d.Numer), s(d.Nazwa));
    for (const char16_t* r : kDokumenty)
        new TDMName(&FRodzajDokumentuTozsamosci, s(r));
    // value(0) and value(1) return an empty text for a part the line does not have, so a short
    // line cannot fail here.
    for (const auto& l : listResource(u"ORGANYREJESTROWE_LIST"_qs))
        new TDMName(&FNazwaOrganu, l.value(0));
    for (const auto& l : listResource(u"REJESTRY_LIST"_qs))
        new TDMName(&FNazwaEwidencji, l.value(0));
    for (const auto& l : listResource(u"WALUTY_LIST"_qs))
        new TDWaluta(&FWaluty, l.value(0), l.value(1));
    for (const auto& l : listResource(u"KRAJEPITTP_LIST"_qs))
        new TDMKraj(&FKrajePITTP, l.value(0), l.value(1));
}

// Blocks until the step's flag is cleared. It must not be called from the thread that is loading,
// before that step is done: the thread would wait for itself. The loader therefore uses the list
// members directly instead of the accessors.
void TDictionaryModule::waitFor(Flag f) {
    QMutexLocker lock(&FFlagLock);
    // The condition is tested again after each wake-up, because one condition variable serves all
    // the flags and a wake-up may be meant for another. The wait releases the mutex, so the loader
    // can clear flags meanwhile.
    while (FLoading[f])
        FFlagChanged.wait(&FFlagLock);
}

bool TDictionaryModule::loaded(Flag f) {
    QMutexLocker lock(&FFlagLock);
    return !FLoading[f];
}

void TDictionaryModule::clearFlag(Flag f) {
    QMutexLocker lock(&FFlagLock);
    FLoading[f] = false;
    // Wakes all waiters, since waking a single one could pick a thread that waits for a different
    // flag and leave the right one asleep.
    FFlagChanged.wakeAll();
}

void TDictionaryModule::WaitAllLoaded() {
    for (int f = 0; f < fCount; ++f)
        waitFor(Flag(f));
}

TDMKraje& TDictionaryModule::Kraje() {
    return waitFor(fKraje), FKraje;
}
// The country lists share one flag, because a single step of the loader covers them.
TDMKraje& TDictionaryModule::KrajeUE() {
    return waitFor(fKraje), FKrajeUE;
}
TDMKraje& TDictionaryModule::KrajeWydaniaISOMf() {
    return waitFor(fKraje), FKrajeWydaniaISOMf;
}
TDMKraje& TDictionaryModule::KrajePITTP() {
    return waitFor(fKraje), FKrajePITTP;
}
TDMWojewodztwa& TDictionaryModule::Wojewodztwa() {
    return waitFor(fWojewodztwa), FWojewodztwa;
}
TDMPowiaty& TDictionaryModule::Powiaty() {
    return waitFor(fPowiaty), FPowiaty;
}
TDMGminy& TDictionaryModule::Gminy() {
    return waitFor(fGminy), FGminy;
}
TDMUrzadSkarbowe& TDictionaryModule::UrzedySkarbowe() {
    return waitFor(fUrzedySkarbowe), FUrzedySkarbowe;
}

// Does not wait for the load: until the offices are read, it knows the built-in names alone. The
// lock is needed because the loader appends to the same list.
bool TDictionaryModule::IsExistsIn0010978(const QString& Value) {
    const QString u = Value.toUpper();
    QMutexLocker lock(&FUSLock);
    return FUSDisabled0010978.contains(u);
}

// A check or a sending asks while the lists may still be loading: it does not wait for them, and an empty
// list (none shipped) knows nothing to refuse.
QString TDictionaryModule::KodUrzeduSkarbowego(const QString& Value, bool* Loaded) {
    // The flag is read first, under its own lock. The loader clears it after filling the map, so a
    // true value means the map is complete. During a later load the flag is up again, and the
    // look-up answers with an empty text and Loaded false, although the earlier entries are still
    // there.
    const bool ready = loaded(fUrzedySkarbowe);
    QMutexLocker lock(&FUSLock);
    if (Loaded) *Loaded = ready && !FKodyUS.isEmpty();
    return ready ? FKodyUS.value(Value.trimmed().toUpper()) : QString();
}

// Accepts a country's code or its name, in either letter case and with blanks around it. An empty
// answer means an unknown country when Loaded is true, and no knowledge either way when it is
// false.
QString TDictionaryModule::KodKrajuZListy(const QString& Value, bool* Loaded) {
    const bool ready = loaded(fKraje);
    QMutexLocker lock(&FUSLock);
    if (Loaded) *Loaded = ready && !FKodyKrajow.isEmpty();
    return ready ? FKodyKrajow.value(Value.trimmed().toUpper()) : QString();
}

void TDictionaryModule::execute() {
    load(FAdrDictIntf.get());
}

namespace dictionary_module_impl {
// Adds entries whose key is not in the list yet, so a second load never duplicates.
template <class List, class Make>
void addUnique(List& list, QSet<QString>& keys, const QString& key, Make make) {
    if (keys.contains(key)) return;
    keys.insert(key);
    make(list);
}
// Collects the keys already present. This relies on CompareValue() returning the same value that
// the load step then uses as its key; otherwise a second load would add the rows again.
QSet<QString> keysOf(const TDMObjectList& l) {
    QSet<QString> k;
    for (int i = 0; i < l.Count(); ++i)
        k.insert(l.Item(i)->CompareValue());
    return k;
}
} // namespace dictionary_module_impl

// Reads the lists in fixed steps and clears a step's flag as soon as it is done, so a thread
// waiting for the first list need not wait for the last. An ending module skips what remains. Rows
// are added to what the lists hold, so a second provider completes the first one's data and does
// not replace it.
void TDictionaryModule::load(IAdrDictIntf* dict) {
    // With no provider there is nothing to wait for, so the flags are just released.
    if (!dict) {
        for (int f = 0; f < fCount; ++f)
            clearFlag(Flag(f));
        return;
    }
    // The background thread and ExternalTables can both arrive here. One load runs at a time,
    // because the key sets are a snapshot of the lists and would miss rows added by another load.
    QMutexLocker loadLock(&FLoadLock);
    Flag step = fWojewodztwa;
    try {
        // Each list is built aside and published in one go when complete.
        if (!FTerminated) {
            std::shared_ptr<IDictWojewodztwa> d;
            if (dict->Wojewodztwa(true, d)) {
                QSet<QString> keys = keysOf(FWojewodztwa);
                for (d->First(); !d->Eof() && !FTerminated; d->Next())
                    addUnique(FWojewodztwa, keys, d->KodWojewodztwa(), [&](auto& l) {
                        new TDMWojewodztwo(&l, d->KodWojewodztwa(), d->NazwaWojewodztwa());
                    });
            }
        }
        clearFlag(fWojewodztwa);
        step = fGminy;
        if (!FTerminated) {
            std::shared_ptr<IDictGminy> d;
            if (dict->Gminy(true, {}, {}, {}, d)) {
                QSet<QString> keys = keysOf(FGminy);
                for (d->First(); !d->Eof() && !FTerminated; d->Next())
                    addUnique(FGminy, keys, d->KodGminy(), [&](auto& l) {
                        new TDMGmina(&l, d->KodGminy(), d->NazwaGminy(), d->NazwaPowiatu(),
                                     d->NazwaWojewodztwa());
                    });
            }
        }
        clearFlag(fGminy);
        step = fUrzedySkarbowe;
        if (!FTerminated) {
            std::shared_ptr<IDictUrzadySkarbowe> d;
            if (dict->UrzedySkarbowe(true, {}, {}, {}, d)) {
                QSet<QString> keys = keysOf(FUrzedySkarbowe);
                for (d->First(); !d->Eof() && !FTerminated; d->Next()) {
                    // The same rule as addUnique, written out because an office has many fields to
                    // fill: the first row of a code wins and later ones are passed over.
                    if (keys.contains(d->KodUS())) continue;
                    keys.insert(d->KodUS());
                    auto* us = new TDMUrzadSkarbowy(&FUrzedySkarbowe);
                    us->KodUS = d->KodUS();
                    us->Nazwa = d->NazwaMF();
                    us->Naczelnik = d->NazwaNaczelnik();
                    us->Adres = d->NazwaPelnaZub();
                    us->Miasto = d->Miasto();
                    us->KodPoczt = d->KodPoczt();
                    us->Ulica = d->Ulica();
                    us->RachPit = d->RachPit();
                    us->RachPitStd = d->RachPitStd();
                    us->RachCit = d->RachCit();
                    us->RachVat = d->RachVat();
                    us->RachVatUe = d->RachVatUe();
                    us->RachViuVin = d->RachViuVin();
                    us->RachDoch1 = d->RachDoch1();
                    us->RachInD = d->RachInD();
                    us->RachDoch = d->RachDoch();
                    {
                        QMutexLocker lock(&FUSLock);
                        // An office refused by its name is refused by its full name too, so
                        // IsExistsIn0010978 recognises both spellings. Both are compared in upper
                        // case.
                        if (FUSDisabled0010978.contains(us->Nazwa.toUpper()))
                            FUSDisabled0010978 << us->Adres.toUpper();
                        // The code, the name and the full name all lead to the code, so
                        // KodUrzeduSkarbowego accepts any of the three. Blank texts are left out,
                        // as they would make an empty query find an office.
                        for (const QString& key : {us->KodUS, us->Nazwa, us->Adres})
                            if (!key.trimmed().isEmpty()) FKodyUS.insert(key.trimmed().toUpper(), us->KodUS);
                    }
                    const QString doch = us->RachDoch.trimmed();
                    if (!doch.isEmpty()) {
                        // Fills an account that came blank, working from the income account; one
                        // the provider supplied stays as it is. This runs after the fields are
                        // copied, because it has to see which of them are blank.
                        auto derive = [&doch](QString& acc, const char16_t* sym) {
                            if (acc.trimmed().isEmpty())
                                AccountForPaymentSymbol(doch, QString::fromUtf16(sym), true, acc);
                        };
                        derive(us->RachCit, u"CIT");
                        derive(us->RachVat, u"VAT");
                        derive(us->RachPit, u"PIT");
                        derive(us->RachInD, u"IND");
                    }
                }
            }
        }
        clearFlag(fUrzedySkarbowe);
        step = fPowiaty;
        if (!FTerminated) {
            std::shared_ptr<IDictPowiaty> d;
            if (dict->Powiaty(true, {}, {}, d)) {
                QSet<QString> keys = keysOf(FPowiaty);
                for (d->First(); !d->Eof() && !FTerminated; d->Next())
                    addUnique(FPowiaty, keys, d->KodPowiatu(), [&](auto& l) {
                        new TDMPowiat(&l, d->KodPowiatu(), d->NazwaPowiatu(), d->NazwaWojewodztwa());
                    });
            }
        }
        clearFlag(fPowiaty);
        step = fKraje;
        if (!FTerminated) {
            // The same dictionary comes in twice: src moves the cursor and k reads the row it
            // stands on. Passing two different objects would read one row over and over.
            auto countries = [](ISynDict* src, IDictKrajeMf* k, TDMKraje& list) {
                QSet<QString> keys = keysOf(list);
                for (src->First(); !src->Eof(); src->Next())
                    addUnique(list, keys, k->KodKraju(),
                              [&](auto& l) { new TDMKraj(&l, k->KodKraju(), k->NazwaKraju()); });
            };
            std::shared_ptr<IDictKrajeMf> k;
            if (dict->KrajeMf(true, {}, {}, k)) countries(k.get(), k.get(), FKraje);
            {
                // Built from the whole list and not just from the new rows; inserting the same key
                // again gives the same code. It comes before the flag is cleared, because
                // KodKrajuZListy takes a cleared flag as a complete map.
                QMutexLocker lock(&FUSLock);
                for (int i = 0; i < FKraje.Count(); ++i) {
                    const TDMKraj* c = FKraje.GetItem(i);
                    for (const QString& key : {c->KodKraju, c->NazwaKraju})
                        if (!key.trimmed().isEmpty())
                            FKodyKrajow.insert(key.trimmed().toUpper(), c->KodKraju);
                }
            }
            // The two narrower country lists are read from a provider of the third version. An
            // older one leaves them as they were, and their accessors still return once the step
            // is over.
            if (auto* d3 = dynamic_cast<IAdrDictIntf3*>(dict)) {
                std::shared_ptr<IDictKrajeUeMf> ue;
                if (d3->KrajeUeMf(true, {}, {}, ue)) countries(ue.get(), ue.get(), FKrajeUE);
                std::shared_ptr<IDictKrajeWydaniaISOMf> iso;
                if (d3->KrajeWydaniaISOMf(true, {}, {}, iso))
                    countries(iso.get(), iso.get(), FKrajeWydaniaISOMf);
            }
        }
        clearFlag(fKraje);
    } catch (...) {
        // the remaining steps are skipped; lists keep what was loaded
        Q_UNUSED(step);
    }
    // An exception may have left flags standing, and threads waiting for those lists would then
    // sleep forever. Clearing a flag that is already clear changes nothing.
    for (int f = 0; f < fCount; ++f)
        clearFlag(Flag(f));
    // Comes after the steps because counts can be put only on objects that exist. It covers the
    // built-in lists as well.
    for (TDMObjectList* l : FDMLists)
        l->LoadSettings(FSettings);
}

// Loads from a further provider on the calling thread and returns when done. The provider is used
// during the call and not kept, so the caller may release it afterwards. Null changes nothing.
void TDictionaryModule::ExternalTables(IAdrDictIntf* Dict) {
    if (!Dict) return;
    {
        // Raised before the load starts, so that threads asking for a list from here on wait for
        // the new data too.
        QMutexLocker lock(&FFlagLock);
        for (bool& f : FLoading)
            f = true;
    }
    load(Dict);
}

// Returns the shared module and makes one without a provider if there is none. That one has its
// built-in lists at once, and the others stay empty until ExternalTables is called. The caller
// does not own the result.
TDictionaryModule* GetDictionaryModule() {
    {
        QMutexLocker lock(&dmSharedLock);
        if (dmShared) return dmShared;
        // A core's module displaced ours and has closed: ours serves again, with what was put in it.
        if (dmOwnedShared) return dmShared = dmOwnedShared.get();
    }
    // Made outside the lock, because the constructor takes the same mutex and locking it twice on
    // one thread would hang.
    auto m = std::make_unique<TDictionaryModule>(nullptr);
    QMutexLocker lock(&dmSharedLock);
    // A caller racing us may have made one first; ours then goes after the unlock, as its destructor locks.
    if (!dmOwnedShared) dmOwnedShared = std::move(m);
    // Set again even when another thread's module was kept: constructing ours pointed dmShared at
    // it, and it is about to be deleted.
    dmShared = dmOwnedShared.get();
    return dmShared;
}

// Entry point with C linkage. Exceptions stop here, since a caller on the other side of such a
// boundary may be unable to handle them; the caller gets no sign of a failure. The shared module
// is made if needed, even when Dict is null.
extern "C" void ExternalTables(IAdrDictIntf* Dict) {
    try {
        GetDictionaryModule()->ExternalTables(Dict);
    } catch (...) {
    }
}
