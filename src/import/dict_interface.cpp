/*
 * Serves dictionary views from one shared provider that caches loaded tables. The query methods go
 * through view(), which finds or creates the slot for a class, table and mode, loads the table
 * under that slot's lock and returns a clone; the method then casts it to the wanted interface
 * and, in many cases, narrows it with FindItems. Two background threads fill the same cache early
 * with the locality and street tables. They must be stopped before the process tears down its
 * globals.
 */
#include "import/dict_interface.h"

#include "import/register_dictionaries.h"

#include <thread>

// One cache entry. It has its own lock so that a slow load holds up only callers of the same
// table, while FLock stays free for the others.
struct TAdrDictIntf::Slot {
    QMutex CreateLock; // held while the table loads
    // The loaded master copy, null until a load has succeeded; a failed load leaves it null so
    // that a later call can try again.
    std::shared_ptr<TCustomSynDictionary> Dict;
    bool Tried = false;
};

namespace dict_interface_impl {

// Maps a class name to its type. Types that are built with a fixed true ignore mode, the others
// get the coding the caller asked for. An unknown name gives null, which view() passes on as a
// failure.
std::shared_ptr<TCustomSynDictionary> create(const QString& className, const QString& table, bool mode) {
    if (className == u"TDictKrajeMf") return CreateDictionary<TDictKrajeMf>(true, table);
    if (className == u"TDictKrajeUeMf") return CreateDictionary<TDictKrajeUeMf>(true, table);
    if (className == u"TDictKrajeWydaniaISOMf") return CreateDictionary<TDictKrajeWydaniaISOMf>(true, table);
    if (className == u"TDictWojewodztwa") return CreateDictionary<TDictWojewodztwa>(mode, table);
    if (className == u"TDictPowiaty") return CreateDictionary<TDictPowiaty>(mode, table);
    if (className == u"TDictGminyMf") return CreateDictionary<TDictGminyMf>(mode, table);
    if (className == u"TDictGminyGus") return CreateDictionary<TDictGminyGus>(mode, table);
    if (className == u"TDictMiejscowosci") return CreateDictionary<TDictMiejscowosci>(mode, table);
    if (className == u"TDictUlice") return CreateDictionary<TDictUlice>(mode, table);
    if (className == u"TDictUrzadySkarbowe") return CreateDictionary<TDictUrzadySkarbowe>(mode, table);
    if (className == u"TDictOddzialyNFZ") return CreateDictionary<TDictOddzialyNFZ>(true, table);
    if (className == u"TDictKodyZUS") return CreateDictionary<TDictKodyZUS>(true, table);
    if (className == u"TDictKodyPKD2007") return CreateDictionary<TDictKodyPKD2007>(true, table);
    if (className == u"TDictSourceParams") return CreateDictionary<TDictSourceParams>(true, table);
    return nullptr;
}

// A null view and a view without the wanted interface both end as a null result and false. The
// cast shares ownership, so the result alone keeps the view alive.
template <class I> bool assign(const std::shared_ptr<TCustomSynDictionary>& v, std::shared_ptr<I>& result) {
    result = std::dynamic_pointer_cast<I>(v);
    return result != nullptr;
}

QMutex instanceLock;
std::shared_ptr<TAdrDictIntf> instance;
// Both must be joined before they are destroyed at exit, because destroying a running std::thread
// ends the process; StopTabAdrInitThreads does that.
std::thread thMie, thUli;

} // namespace dict_interface_impl

using namespace dict_interface_impl;

TAdrDictIntf::TAdrDictIntf(QString aFileName) : fFileName(std::move(aFileName)) {}
TAdrDictIntf::~TAdrDictIntf() = default;

// Works in two stages: a short one under FLock to get the slot, then a possibly long one under the
// slot's CreateLock to load the table. Callers that arrive during a load wait at the second lock
// and then find Dict set.
std::shared_ptr<TCustomSynDictionary> TAdrDictIntf::view(const QString& className, const QString& table,
                                                         bool mode, bool keepUnreadable) {
    // The table is part of the key because one class can serve several, as TDictKodyZUS does.
    // Streets in MF coding get TDictUlice|Ulice|1, in the other mode the key ends in 0.
    const QString key = className + u'|' + table + u'|' + (mode ? u'1' : u'0');
    std::shared_ptr<Slot> slot;
    {
        QMutexLocker lock(&FLock);
        // The index operator inserts a null pointer for a new key, which the next line replaces.
        // The local copy of the pointer keeps the slot usable after FLock is released, even if the
        // hash grows meanwhile.
        auto& s = ChildList[key];
        if (!s) s = std::make_shared<Slot>();
        slot = s;
    }
    QMutexLocker createLock(&slot->CreateLock);
    if (!slot->Dict) {
        std::shared_ptr<TCustomSynDictionary> d;
        // A load that throws is treated like one that returns nothing, so callers see null rather
        // than an exception.
        try {
            d = create(className, table, mode);
        } catch (...) {
            d.reset();
        }
        if (!d) return nullptr;
        // These two states mean the table is not ready for use, so the object must not enter the
        // cache.
        const auto st = d->WorkStatus();
        if (st == TDictionaryWorkStatus::dwsNoInit || st == TDictionaryWorkStatus::dwsFree) {
            // not kept: the next call tries again
            return keepUnreadable ? d : nullptr;
        }
        slot->Dict = d;
    }
    // Callers filter and step through what they receive, so they get a clone and not the cached
    // master.
    return slot->Dict->CloneView();
}

// A slot whose load failed exists but is not counted. The same table loaded in both modes counts
// twice.
int TAdrDictIntf::LoadedTableCount() const {
    QMutexLocker lock(&FLock);
    int n = 0;
    for (const auto& s : ChildList)
        if (s->Dict) ++n;
    return n;
}

// The mode argument is ignored, as this table is held in one coding. The result is cleared first,
// so a failed call never leaves the caller with an older view.
bool TAdrDictIntf::KrajeMf(bool, const QString& KodKr, const QString& NazwaKr,
                           std::shared_ptr<IDictKrajeMf>& result) {
    result.reset();
    auto v = view(u"TDictKrajeMf"_qs, u"KodKrajuMf"_qs, true);
    if (!assign(v, result)) return false;
    result->FindItems(KodKr, NazwaKr);
    return true;
}

bool TAdrDictIntf::KrajeUeMf(bool, const QString& KodKr, const QString& NazwaKr,
                             std::shared_ptr<IDictKrajeUeMf>& result) {
    result.reset();
    auto v = view(u"TDictKrajeUeMf"_qs, u"KodKrajuUeMf"_qs, true);
    if (!assign(v, result)) return false;
    result->FindItems(KodKr, NazwaKr);
    return true;
}

bool TAdrDictIntf::KrajeWydaniaISOMf(bool, const QString& KodKr, const QString& NazwaKr,
                                     std::shared_ptr<IDictKrajeWydaniaISOMf>& result) {
    result.reset();
    auto v = view(u"TDictKrajeWydaniaISOMf"_qs, u"KodKrajuWydaniaISOMf"_qs, true);
    if (!assign(v, result)) return false;
    result->FindItems(KodKr, NazwaKr);
    return true;
}

// No filter is applied: the caller receives the view as cloned and walks it from First().
bool TAdrDictIntf::Wojewodztwa(bool MfWorkMode, std::shared_ptr<IDictWojewodztwa>& result) {
    result.reset();
    return assign(view(u"TDictWojewodztwa"_qs, u"Wojewodztwa"_qs, MfWorkMode), result);
}

bool TAdrDictIntf::Powiaty(bool MfWorkMode, const QString& Kod, const QString& NazwaWoj,
                           std::shared_ptr<IDictPowiaty>& result) {
    result.reset();
    if (!assign(view(u"TDictPowiaty"_qs, u"Powiaty"_qs, MfWorkMode), result)) return false;
    result->FindItems(Kod, NazwaWoj, QString());
    return true;
}

// The two codings have separate classes and tables behind one interface, so the mode picks GminyMf
// or GminyGUS here instead of only changing the end of the key.
bool TAdrDictIntf::Gminy(bool MfWorkMode, const QString& Kod, const QString& NazwaWoj,
                         const QString& NazwaPow, std::shared_ptr<IDictGminy>& result) {
    result.reset();
    auto v = MfWorkMode ? view(u"TDictGminyMf"_qs, u"GminyMf"_qs, true)
                        : view(u"TDictGminyGus"_qs, u"GminyGUS"_qs, false);
    if (!assign(v, result)) return false;
    result->FindItems(Kod, NazwaWoj, NazwaPow, QString());
    return true;
}

bool TAdrDictIntf::Miejscowosci(bool MfWorkMode, const QString& SymMiejscowosci, const QString& Kod,
                                const QString& NazwaWoj, const QString& NazwaPow, const QString& NazwaGmi,
                                std::shared_ptr<IDictMiejscowosci>& result) {
    result.reset();
    if (!assign(view(u"TDictMiejscowosci"_qs, u"Miejscowosci"_qs, MfWorkMode), result)) return false;
    result->FindItems(SymMiejscowosci, Kod, NazwaWoj, NazwaPow, NazwaGmi, QString());
    return true;
}

bool TAdrDictIntf::Ulice(bool MfWorkMode, const QString& SymMiejscowosci,
                         std::shared_ptr<IDictUlice>& result) {
    result.reset();
    if (!assign(view(u"TDictUlice"_qs, u"Ulice"_qs, MfWorkMode), result)) return false;
    result->FindItems(SymMiejscowosci);
    return true;
}

bool TAdrDictIntf::UrzedySkarbowe(bool MfWorkMode, const QString&, const QString&, const QString&,
                                  std::shared_ptr<IDictUrzadySkarbowe>& result) {
    result.reset();
    return assign(view(u"TDictUrzadySkarbowe"_qs, u"UrzedySkarbowe"_qs, MfWorkMode), result);
}

bool TAdrDictIntf::OddzialyNFZ(const QString& Kod, const QString& Nazwa,
                               std::shared_ptr<IDictOddzialyNFZ>& result) {
    result.reset();
    if (!assign(view(u"TDictOddzialyNFZ"_qs, u"KodOddzNFZ"_qs, true), result)) return false;
    result->FindItems(Kod, Nazwa);
    return true;
}

// Passes keepUnreadable, so a dictionary that was built but is not ready is still handed out and
// the call can return true. Such an object is not cached, and the next call builds another.
bool TAdrDictIntf::TytulyUbezpieczenZUS(const QString&, std::shared_ptr<IDictKodyTytUbezp>& result) {
    result.reset();
    return assign(view(u"TDictKodyZUS"_qs, u"KodyTytUbezp"_qs, true, true), result);
}

// Shares its class with the two other ZUS queries; the table name selects the content and the cast
// selects the interface.
bool TAdrDictIntf::KodyEmRentZUS(const QString&, std::shared_ptr<IDictKodyEmRent>& result) {
    result.reset();
    return assign(view(u"TDictKodyZUS"_qs, u"KodyEmRent"_qs, true), result);
}

bool TAdrDictIntf::KodyStNiepZUS(const QString&, std::shared_ptr<IDictKodyStNiep>& result) {
    result.reset();
    return assign(view(u"TDictKodyZUS"_qs, u"KodyStNiep"_qs, true), result);
}

bool TAdrDictIntf::KodyPKD2007(const QString&, const QString&, std::shared_ptr<IDictKodyPKD2007>& result) {
    result.reset();
    return assign(view(u"TDictKodyPKD2007"_qs, u"KodyPKD2007"_qs, true), result);
}

bool TAdrDictIntf::SourceParams(std::shared_ptr<ISourceParams>& result) {
    result.reset();
    return assign(view(u"TDictSourceParams"_qs, u"SourceParams"_qs, true), result);
}

// The returned clone is dropped at once; what counts is that the master stays in its slot. Only
// the given mode is loaded, the other one still waits for its first request.
bool TAdrDictIntf::PreloadMiejscowosci(bool mode) {
    return view(u"TDictMiejscowosci"_qs, u"Miejscowosci"_qs, mode) != nullptr;
}

bool TAdrDictIntf::PreloadUlice(bool mode) {
    return view(u"TDictUlice"_qs, u"Ulice"_qs, mode) != nullptr;
}

// The lock makes sure that threads racing for the first call get the same provider, and with it
// the same cache.
std::shared_ptr<TAdrDictIntf> GetAdrDictIntf() {
    QMutexLocker lock(&instanceLock);
    if (!instance) instance = std::make_shared<TAdrDictIntf>();
    return instance;
}

// Ownership stays with the shared instance, so the receiver must not delete the pointer.
extern "C" void GetDictionaryIntf(IAdrDictIntf** intf) {
    if (!intf) return;
    try {
        // The shared instance lives until shut-down, so a plain pointer stays valid.
        *intf = GetAdrDictIntf().get();
    } catch (...) {
        *intf = nullptr;
    }
}

void StartTabAdrInitThreads() {
    // Assigning to a std::thread that is still joinable ends the process, so earlier workers are
    // joined first. The stop flag is cleared only after that, so they cannot miss a stop meant for
    // them.
    if (thMie.joinable()) thMie.join();
    if (thUli.joinable()) thUli.join();
    SetTabAdrTerminating(false);
    thMie = std::thread([] {
        // An exception leaving a thread function would end the process. A failed preload is
        // dropped here, and the table is loaded on first request instead.
        try {
            auto d = GetAdrDictIntf();
            if (!IsTabAdrTerminating()) d->PreloadMiejscowosci(true);
        } catch (...) {
        }
    });
    thUli = std::thread([] {
        try {
            auto d = GetAdrDictIntf();
            if (!IsTabAdrTerminating()) d->PreloadUlice(true);
        } catch (...) {
        }
    });
}

void StopTabAdrInitThreads() {
    // The flag must be set before the joins: a worker that has not reached its check then skips
    // the load, and one already past it is waited for. Calling this again, or without a start,
    // joins nothing.
    SetTabAdrTerminating(true);
    if (thMie.joinable()) thMie.join();
    if (thUli.joinable()) thUli.join();
}
