/*
 * Binds the 41 rows of a person's flat view to boxes of the current form set. A static table gives
 * each row a section and a box name. Rebind walks that table by index, fetches the person's node,
 * picks the box (a member of the identity block, a member of the person, or a path lookup under a
 * node) and wraps it in a counted item. The row number is the contract with the getters of the
 * class, which fetch by the same index. ReleaseItems undoes a binding, both before a new one and
 * at destruction.
 */
#include "transfer/year/person_view.h"

#include "calc/framework/form_box.h"
#include "calc/y2022/formset/form_set.h"
#include "calc/y2022/formset/person_record.h"
#include "calc/y2022/taxpayers/podatnicy.h"
#include "transfer/typed_items.h"
#include "transfer/year/data_transfer_set.h"
#include "transfer/year/field_map_family.h"

namespace person_view_cpp {
using Ex2022::UPITClasses::TDaneIdentyfikacyjnePodatnika;

// Exact, case-sensitive match of a name against the members of the identity block. A null block or
// an unknown name gives null, which leaves the row without an item. The list is built on every
// call because it copies the box pointers of this d; a static list would keep the boxes of the
// first person asked for.
TPoleFormularza* IdentityBox(TDaneIdentyfikacyjnePodatnika* d, const QString& pName) {
    if (!d) return nullptr;
    const struct {
        const char* Name;
        TPoleFormularza* Box;
    } boxes[] = {{"NrIdent", d->NrIdent},
                 {"Nazwisko", d->Nazwisko},
                 {"PierwszeImie", d->PierwszeImie},
                 {"DataUrodzenia", d->DataUrodzenia},
                 {"Kraj", d->Kraj},
                 {"Wojewodztwo", d->Wojewodztwo},
                 {"Powiat", d->Powiat},
                 {"Gmina", d->Gmina},
                 {"Ulica", d->Ulica},
                 {"NrDomu", d->NrDomu},
                 {"NrLokalu", d->NrLokalu},
                 {"Miejscowosc", d->Miejscowosc},
                 {"KodPocztowy", d->KodPocztowy},
                 {"Poczta", d->Poczta},
                 {"PodatnikBezMalzonek", d->PodatnikBezMalzonek},
                 {"MalzonekZmarl", d->MalzonekZmarl},
                 {"BrakWspolnMajatkow", d->BrakWspolnMajatkow},
                 {"KwotyTylkoNa36", d->KwotyTylkoNa36}};
    for (const auto& b : boxes)
        if (pName == QLatin1String(b.Name)) return b.Box;
    return nullptr;
}
} // namespace person_view_cpp

// The position in the table is the row number the getters use, so a new row goes at the end. Row
// 40 has section O like rows 20 to 22 but stands last: moved in after row 21, it would take index
// 22, where the getter asks for a bool and not an amount.
const std::array<TPodatnikSource, TPodatnik::cItemCount>& PodatnikSources() {
    static const std::array<TPodatnikSource, TPodatnik::cItemCount> sources = {
        {{"D", "NrIdent"},
         {"D", "Nazwisko"},
         {"D", "PierwszeImie"},
         {"D", "DataUrodzenia"},
         {"D", "Kraj"},
         {"D", "Wojewodztwo"},
         {"D", "Powiat"},
         {"D", "Gmina"},
         {"D", "Ulica"},
         {"D", "NrDomu"},
         {"D", "NrLokalu"},
         {"D", "Miejscowosc"},
         {"D", "KodPocztowy"},
         {"D", "Poczta"},
         {"", "UrzadSkarbowy"},
         {"", "Ten_urząd_wykaż_na_wspólnym_rozliczeniu_małżonków"},
         {"D", "PodatnikBezMalzonek"},
         {"D", "MalzonekZmarl"},
         {"D", "BrakWspolnMajatkow"},
         {"D", "KwotyTylkoNa36"},
         {"O", "RazemKwOdliczenOdDochPrzychPITWejsc"},
         {"O", "KwOdliczenOdDochPrzychPITWejscZTegoOdliczNaPIT36PIT37"},
         {"O", "PodzialKwOdliczenOdDochPrzychPITWejscObliczAuto"},
         {"Z", "RazemKwSkladekZUSPITWejsc"},
         {"Z", "KwSkladekZUSPITWejscZTegoOdliczNaPIT36PIT37"},
         {"Z", "KwSkladekZUSPITWejscZTegoOdliczNaPIT28"},
         {"Z", "PodzialKwSkladekZUSPITWejscObliczAuto"},
         {"H", "RazemKwSkladekZdrowotnychPITWejsc"},
         {"H", "KwSkladekZdrowotnychPITWejscZTegoOdliczNaPIT36PIT37"},
         {"H", "KwSkladekZdrowotnychPITWejscZTegoOdliczNaPIT36L"},
         {"H", "KwSkladekZdrowotnychPITWejscZTegoOdliczNaPIT28"},
         {"H", "PodzialKwSkladekZdrowotnychPITWejscObliczAuto"},
         {"", "LacznaKwSkladekZdrowotnych"},
         {"", "LacznaKwSkladekZUS"},
         {"", "KwSkladekZUSZdrowotnychDoOdliczObliczAuto"},
         {"", "LacznaKwSkladekZUSZwolnionychArt21Ust1Pkt148Pkt152Pkt153Pkt154"},
         {"", "LacznaKwSkladekZdrowotnychZwolnionychArt21Ust1Pkt148"},
         {"O", "RazemKwOdliczenOdDochPrzychSklCzlonkPITWejsc"},
         {"O", "KwOdliczenOdDochPrzychSklCzlonkPITWejscZTegoOdliczNaPIT36PIT37"},
         {"O", "KwOdliczenOdDochPrzychSklCzlonkPITWejscZTegoOdliczNaPIT28"},
         {"O", "KwOdliczenOdDochPrzychPITWejscZTegoOdliczNaPIT28"}}};
    return sources;
}

// Any Kogo other than kogo_podatnika selects kdMal; there is no error for an unexpected value.
TPodatnik::TPodatnik(TDataTransferSet* pZestaw, TKogoDanePIT Kogo, bool pAutoFree)
    : FZestaw(pZestaw), FKogo(Kogo == kogo_podatnika ? kdPod : kdMal) {
    FAutoFree = pAutoFree;
    // The slots start as null through the member initializer, so the release at the start of this
    // first Rebind finds nothing to do.
    Rebind();
}

// The slots are raw pointers, so the references taken in Rebind have to be given back here.
TPodatnik::~TPodatnik() {
    ReleaseItems();
}

int TPodatnik::QueryInterface(const QUuid& IID, void** Obj) {
    // The cast picks the IPodatnik subobject, whose address may differ from this under multiple
    // inheritance. A null Obj or another IID goes to the base class.
    if (Obj && IID == IPodatnik::IID) return Answer(static_cast<IPodatnik*>(this), this, Obj);
    return TMainInterfacedObject::QueryInterface(IID, Obj);
}

void TPodatnik::ReleaseItems() {
    // An item a client still holds must not point at a set that may go before it.
    for (TDataTransferItem*& item : FItems)
        if (TDataTransferItem* i = std::exchange(item, nullptr)) {
            // The set is detached before the release, because the release may drop the last
            // reference and destroy the item.
            i->SetZestawInternal(nullptr);
            i->_Release();
        }
}

void TPodatnik::Rebind() {
    using namespace person_view_cpp;
    // Must come first: rows skipped by continue below write nothing to their slot and would
    // otherwise keep items of the previous form set.
    ReleaseItems();
    TZestawFormularzy* zestaw = FZestaw ? FZestaw->Zestaw() : nullptr;
    // A missing set, a missing form set or a Podatnicy of another class all end as null here, and
    // then all 41 slots stay empty.
    auto* podatnicy = zestaw ? dynamic_cast<Ex2022::uPodatnicy::TPodatnicy*>(zestaw->Podatnicy) : nullptr;
    for (int i = 0; i < cItemCount; ++i) {
        // The person node is fetched afresh for every row.
        Ex2022::uPodatnicy::TCalcPodatnik* osoba =
            podatnicy ? podatnicy->Podatnik(static_cast<TKogoDane>(FKogo)) : nullptr;
        if (!osoba) continue;
        const QString section = QLatin1String(PodatnikSources()[size_t(i)].Section);
        // Decoded as UTF-8 because the name of row 15 holds Polish letters.
        const QString name = QString::fromUtf8(PodatnikSources()[size_t(i)].Box);
        TPoleFormularza* box = nullptr;
        // Rows 14 and 15 have no section and are told apart by name, row 15 by its ASCII prefix
        // alone. Rows 32 to 36 also have none and are looked up from the person's node. Row 24,
        // with section Z, is looked up under PodzialSkladekZUSRazemPITWejsc.
        if (section == QStringLiteral("D"))
            box = IdentityBox(osoba->DaneIdentyfikacyjne, name);
        else if (name == QStringLiteral("UrzadSkarbowy"))
            box = osoba->UrzadSkarbowy;
        else if (name.startsWith(QStringLiteral("Ten_")))
            box = osoba->Ten_urzad_wykaz_na_wspolnym_rozliczeniu_malzonkow;
        else {
            // A section code not listed here falls back to the person's node without any report,
            // so a mistyped code in the table shows up only as a wrong or missing item.
            TFormNode* root = section == QStringLiteral("O")   ? osoba->PodzialOdliczOdDochPrzychRazemPITWejsc
                              : section == QStringLiteral("Z") ? osoba->PodzialSkladekZUSRazemPITWejsc
                              : section == QStringLiteral("H") ? osoba->PodzialSkladekZdrowotnychRazemPITWejsc
                                                               : static_cast<TFormNode*>(osoba);
            // Bound by name: a box that has not been built gives no item.
            box = root ? dynamic_cast<TPoleFormularza*>(ResolveFieldMapPath(root, name)) : nullptr;
        }
        TDataTransferItem* item = box ? CreateDataTransferItem(box) : nullptr;
        if (!item) continue;
        // This is the view's own reference, paired with the _Release in ReleaseItems.
        item->_AddRef();
        item->SetZestawInternal(FZestaw);
        FItems[size_t(i)] = item;
    }
}
