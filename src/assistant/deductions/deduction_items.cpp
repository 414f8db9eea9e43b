/*
 * Builds the answer fields of the deduction items and exposes each item through its interface.
 * Every InitNode runs its base first and then creates the child nodes, whose tags name them in the
 * item's JSON. Items based on TKogoNode belong to one person; TRehabilitacja, TKwotyDarowizny and
 * TDarowizna are based on TSubNode and are either parts of a larger item or hold both persons'
 * amounts. Every QueryIntf compares the requested id with its own interface and passes other ids
 * to the base. The field pointers are set in InitNode, so it has to run before Update, Kwoty,
 * Grupa or the month getters.
 */
#include "assistant/deductions/deduction_topics.h"

#include "base/exception.h"

// The answer fields of the items, in their JSON order, and the item interfaces.

void TUlgaAbolicyjna::InitNode() {
    // The base part is set up before any child is attached. The creation order below is the JSON
    // order, so the place where a new field is inserted matters.
    TKogoNode::InitNode();
    // First of three blocks of eight fields, one block per rate branch. The two Sposob flags and
    // the three Osiagnal flags are separate booleans; nothing in this method makes one exclude
    // another.
    FSposobSkalaPrzezProgram =
        NewAsyNode<TAsyBoolean>(this, QString(), QStringLiteral("SposobSkalaPrzezProgram"));
    FSposobSkalaSamodzielnie =
        NewAsyNode<TAsyBoolean>(this, QString(), QStringLiteral("SposobSkalaSamodzielnie"));
    FSkalaOsiagnalTylkoDochody =
        NewAsyNode<TAsyBoolean>(this, QString(), QStringLiteral("SkalaOsiagnalTylkoDochody"));
    FSkalaOsiagnalNIETylkoDochody =
        NewAsyNode<TAsyBoolean>(this, QString(), QStringLiteral("SkalaOsiagnalNIETylkoDochody"));
    FSkalaNieOsiagnal = NewAsyNode<TAsyBoolean>(this, QString(), QStringLiteral("SkalaNieOsiagnal"));
    FSkladkSpolecznDotUlgArt27gSkala =
        NewAsyNode<TAsyCurrency>(this, QString(), QStringLiteral("SkladkSpolecznDotUlgArt27gSkala"));
    FKwotaSkala = NewAsyNode<TAsyCurrency>(this, QString(), QStringLiteral("KwotaSkala"));
    // This tag has the branch in front with an underscore, while the contribution tag above has it
    // at the end. Tags must be spelled exactly so when a branch is copied or changed.
    FSkala_pp1UlgaArt27gPrzedLimitem =
        NewAsyNode<TAsyCurrency>(this, QString(), QStringLiteral("Skala_pp1UlgaArt27gPrzedLimitem"));
    // Same eight fields for the Ryczalt branch, in the same order as for Skala.
    FSposobRyczaltPrzezProgram =
        NewAsyNode<TAsyBoolean>(this, QString(), QStringLiteral("SposobRyczaltPrzezProgram"));
    FSposobRyczaltSamodzielnie =
        NewAsyNode<TAsyBoolean>(this, QString(), QStringLiteral("SposobRyczaltSamodzielnie"));
    FRyczaltOsiagnalTylkoDochody =
        NewAsyNode<TAsyBoolean>(this, QString(), QStringLiteral("RyczaltOsiagnalTylkoDochody"));
    FRyczaltOsiagnalNIETylkoDochody =
        NewAsyNode<TAsyBoolean>(this, QString(), QStringLiteral("RyczaltOsiagnalNIETylkoDochody"));
    FRyczaltNieOsiagnal = NewAsyNode<TAsyBoolean>(this, QString(), QStringLiteral("RyczaltNieOsiagnal"));
    FSkladkSpolecznDotUlgArt27gRyczalt =
        NewAsyNode<TAsyCurrency>(this, QString(), QStringLiteral("SkladkSpolecznDotUlgArt27gRyczalt"));
    FKwotaRyczalt = NewAsyNode<TAsyCurrency>(this, QString(), QStringLiteral("KwotaRyczalt"));
    FRyczalt_pp1UlgaArt27gPrzedLimitem =
        NewAsyNode<TAsyCurrency>(this, QString(), QStringLiteral("Ryczalt_pp1UlgaArt27gPrzedLimitem"));
    // Same eight fields for the Liniowka branch; a field added to one branch usually needs its
    // counterpart in the other two.
    FSposobLiniowkaPrzezProgram =
        NewAsyNode<TAsyBoolean>(this, QString(), QStringLiteral("SposobLiniowkaPrzezProgram"));
    FSposobLiniowkaSamodzielnie =
        NewAsyNode<TAsyBoolean>(this, QString(), QStringLiteral("SposobLiniowkaSamodzielnie"));
    FLiniowkaOsiagnalTylkoDochody =
        NewAsyNode<TAsyBoolean>(this, QString(), QStringLiteral("LiniowkaOsiagnalTylkoDochody"));
    FLiniowkaOsiagnalNIETylkoDochody =
        NewAsyNode<TAsyBoolean>(this, QString(), QStringLiteral("LiniowkaOsiagnalNIETylkoDochody"));
    FLiniowkaNieOsiagnal = NewAsyNode<TAsyBoolean>(this, QString(), QStringLiteral("LiniowkaNieOsiagnal"));
    FSkladkSpolecznDotUlgArt27gLiniowka =
        NewAsyNode<TAsyCurrency>(this, QString(), QStringLiteral("SkladkSpolecznDotUlgArt27gLiniowka"));
    FKwotaLiniowka = NewAsyNode<TAsyCurrency>(this, QString(), QStringLiteral("KwotaLiniowka"));
    FLiniowka_pp1UlgaArt27gPrzedLimitem =
        NewAsyNode<TAsyCurrency>(this, QString(), QStringLiteral("Liniowka_pp1UlgaArt27gPrzedLimitem"));
}

void* TUlgaAbolicyjna::QueryIntf(const QUuid& IID) {
    // The cast to the interface has to come before the conversion to void*. With several bases the
    // interface part may lie at another address than the item, and void* no longer carries the
    // type needed to adjust it.
    if (IID == IUlgaAbolicyjna::IID) return static_cast<IUlgaAbolicyjna*>(this);
    return TKogoNode::QueryIntf(IID);
}

void TInneOdliczeniaOdDochodu::InitNode() {
    TKogoNode::InitNode();
    // Amount and description alternate per branch, so each pair stays together in the JSON.
    FKwotaSkala = NewAsyNode<TAsyCurrency>(this, QString(), QStringLiteral("KwotaSkala"));
    FOpisSkala = NewAsyNode<uAstSystem::TAsyText>(this, QString(), QStringLiteral("OpisSkala"));
    FKwotaRyczalt = NewAsyNode<TAsyCurrency>(this, QString(), QStringLiteral("KwotaRyczalt"));
    FOpisRyczalt = NewAsyNode<uAstSystem::TAsyText>(this, QString(), QStringLiteral("OpisRyczalt"));
    FKwotaLiniowka = NewAsyNode<TAsyCurrency>(this, QString(), QStringLiteral("KwotaLiniowka"));
    FOpisLiniowka = NewAsyNode<uAstSystem::TAsyText>(this, QString(), QStringLiteral("OpisLiniowka"));
    // The three EToll amounts follow after all the pairs rather than beside their branch, and they
    // have no description field.
    FSkalaEToll = NewAsyNode<TAsyCurrency>(this, QString(), QStringLiteral("SkalaEToll"));
    FRyczaltEToll = NewAsyNode<TAsyCurrency>(this, QString(), QStringLiteral("RyczaltEToll"));
    FLiniowkaEToll = NewAsyNode<TAsyCurrency>(this, QString(), QStringLiteral("LiniowkaEToll"));
}

void* TInneOdliczeniaOdDochodu::QueryIntf(const QUuid& IID) {
    if (IID == IInneOdliczeniaOdDochodu::IID) return static_cast<IInneOdliczeniaOdDochodu*>(this);
    return TKogoNode::QueryIntf(IID);
}

void TInneOdliczeniaOdPodatku::InitNode() {
    TKogoNode::InitNode();
    // The same six tags as the pairs in TInneOdliczeniaOdDochodu, without the EToll amounts. Since
    // tags such as KwotaSkala recur in several item types, a tag identifies a field only together
    // with its item.
    FKwotaSkala = NewAsyNode<TAsyCurrency>(this, QString(), QStringLiteral("KwotaSkala"));
    FOpisSkala = NewAsyNode<uAstSystem::TAsyText>(this, QString(), QStringLiteral("OpisSkala"));
    FKwotaRyczalt = NewAsyNode<TAsyCurrency>(this, QString(), QStringLiteral("KwotaRyczalt"));
    FOpisRyczalt = NewAsyNode<uAstSystem::TAsyText>(this, QString(), QStringLiteral("OpisRyczalt"));
    FKwotaLiniowka = NewAsyNode<TAsyCurrency>(this, QString(), QStringLiteral("KwotaLiniowka"));
    FOpisLiniowka = NewAsyNode<uAstSystem::TAsyText>(this, QString(), QStringLiteral("OpisLiniowka"));
}

void* TInneOdliczeniaOdPodatku::QueryIntf(const QUuid& IID) {
    if (IID == IInneOdliczeniaOdPodatku::IID) return static_cast<IInneOdliczeniaOdPodatku*>(this);
    return TKogoNode::QueryIntf(IID);
}

// Holds amounts for Skala and Ryczalt only; there is no field for a Liniowka amount, so code that
// loops over the branches must leave that one out.
void TZwrotNienalezniePobranychSwiadczen::InitNode() {
    TKogoNode::InitNode();
    FSkala = NewAsyNode<TAsyCurrency>(this, QString(), QStringLiteral("Skala"));
    FRyczalt = NewAsyNode<TAsyCurrency>(this, QString(), QStringLiteral("Ryczalt"));
}

void* TZwrotNienalezniePobranychSwiadczen::QueryIntf(const QUuid& IID) {
    if (IID == IZwrotNienalezniePobranychSwiadczen::IID)
        return static_cast<IZwrotNienalezniePobranychSwiadczen*>(this);
    return TKogoNode::QueryIntf(IID);
}

// Same two-branch shape and the same tags as TZwrotNienalezniePobranychSwiadczen; the interface id
// is what tells the two item types apart in QueryIntf.
void TWyszkolUczniow::InitNode() {
    TKogoNode::InitNode();
    FSkala = NewAsyNode<TAsyCurrency>(this, QString(), QStringLiteral("Skala"));
    FRyczalt = NewAsyNode<TAsyCurrency>(this, QString(), QStringLiteral("Ryczalt"));
}

void* TWyszkolUczniow::QueryIntf(const QUuid& IID) {
    if (IID == IWyszkolUczniow::IID) return static_cast<IWyszkolUczniow*>(this);
    return TKogoNode::QueryIntf(IID);
}

// Again Skala and Ryczalt without Liniowka.
void TSkladkiSpolGosp::InitNode() {
    TKogoNode::InitNode();
    FSkala = NewAsyNode<TAsyCurrency>(this, QString(), QStringLiteral("Skala"));
    FRyczalt = NewAsyNode<TAsyCurrency>(this, QString(), QStringLiteral("Ryczalt"));
}

void* TSkladkiSpolGosp::QueryIntf(const QUuid& IID) {
    if (IID == ISkladkiSpolGosp::IID) return static_cast<ISkladkiSpolGosp*>(this);
    return TKogoNode::QueryIntf(IID);
}

void TInternet::InitNode() {
    TKogoNode::InitNode();
    // One flag for the person, not one per branch: it applies to the Skala and the Ryczalt amount
    // alike.
    FKorzystalRokPoprzedni =
        NewAsyNode<TAsyBoolean>(this, QString(), QStringLiteral("KorzystalRokPoprzedni"));
    FSkala = NewAsyNode<TAsyCurrency>(this, QString(), QStringLiteral("Skala"));
    FRyczalt = NewAsyNode<TAsyCurrency>(this, QString(), QStringLiteral("Ryczalt"));
}

void* TInternet::QueryIntf(const QUuid& IID) {
    if (IID == IInternet::IID) return static_cast<IInternet*>(this);
    return TKogoNode::QueryIntf(IID);
}

void TTermomodernizacja::InitNode() {
    TKogoNode::InitNode();
    // Here Liniowka comes before Ryczalt, unlike in the TInneOdliczenia items. The order differs
    // between item types and should not be evened out, because it is the JSON order.
    FSkala = NewAsyNode<TAsyCurrency>(this, QString(), QStringLiteral("Skala"));
    FLiniowka = NewAsyNode<TAsyCurrency>(this, QString(), QStringLiteral("Liniowka"));
    FRyczalt = NewAsyNode<TAsyCurrency>(this, QString(), QStringLiteral("Ryczalt"));
}

void* TTermomodernizacja::QueryIntf(const QUuid& IID) {
    if (IID == ITermomodernizacja::IID) return static_cast<ITermomodernizacja*>(this);
    return TKogoNode::QueryIntf(IID);
}

void TIKZE::InitNode() {
    TKogoNode::InitNode();
    FSkala = NewAsyNode<TAsyCurrency>(this, QString(), QStringLiteral("Skala"));
    FLiniowka = NewAsyNode<TAsyCurrency>(this, QString(), QStringLiteral("Liniowka"));
    FRyczalt = NewAsyNode<TAsyCurrency>(this, QString(), QStringLiteral("Ryczalt"));
    // One flag per amount above, in the same branch order: FSkalaKwadrat goes with FSkala, and so
    // on. The flags come after all the amounts rather than next to them.
    FSkalaKwadrat = NewAsyNode<TAsyBoolean>(this, QString(), QStringLiteral("SkalaKwadrat"));
    FLiniowkaKwadrat = NewAsyNode<TAsyBoolean>(this, QString(), QStringLiteral("LiniowkaKwadrat"));
    FRyczaltKwadrat = NewAsyNode<TAsyBoolean>(this, QString(), QStringLiteral("RyczaltKwadrat"));
}

void* TIKZE::QueryIntf(const QUuid& IID) {
    if (IID == IIKZE::IID) return static_cast<IIKZE*>(this);
    return TKogoNode::QueryIntf(IID);
}
// ---------------------------------------------------------------- rehabilitation

void TRehabilitacja::InitNode() {
    // The base is TSubNode, so this node has no person of its own; the person belongs to the
    // TRehabilitacjaForma that contains it.
    TSubNode::InitNode();
    // Months count from 1 and array slots from 0: m = 1 fills FLeki[0] with tag Leki1, m = 12
    // fills FLeki[11] with tag Leki12. The two fields of a month share one text id, such as
    // "miesiac 3", and differ by tag. In the JSON they alternate: Leki1, LekiDoOdlicz1, Leki2 and
    // so on.
    for (int m = 1; m <= 12; ++m) {
        const QString id = QStringLiteral("miesiac %1").arg(m);
        FLeki[m - 1] = NewAsyNode<TAsyCurrency>(this, id, QStringLiteral("Leki%1").arg(m));
        FLekiDoOdlicz[m - 1] = NewAsyNode<TAsyCurrency>(this, id, QStringLiteral("LekiDoOdlicz%1").arg(m));
    }
    // From here on the text id is a literal that includes the type name, while the JSON uses the
    // plain tag. The two strings are independent, so changing one does not change the other.
    FPies = NewAsyNode<TAsyCurrency>(this, QStringLiteral("FPies: TAsyCurrency"), QStringLiteral("Pies"));
    FSamochod =
        NewAsyNode<TAsyCurrency>(this, QStringLiteral("FSamochod: TAsyCurrency"), QStringLiteral("Samochod"));
    FPrzewodnik = NewAsyNode<TAsyCurrency>(this, QStringLiteral("FPrzewodnik: TAsyCurrency"),
                                           QStringLiteral("Przewodnik"));
    FNielimitowane = NewAsyNode<TAsyCurrency>(this, QStringLiteral("FNielimitowane: TAsyCurrency"),
                                              QStringLiteral("Nielimitowane"));
    FPieluchomajtki = NewAsyNode<TAsyCurrency>(this, QStringLiteral("FPieluchomajtki: TAsyCurrency"),
                                               QStringLiteral("Pieluchomajtki"));
    // The one boolean of the node, which is why Kwoty leaves it out while Update includes it.
    FRehabNieObliczajAutomatem =
        NewAsyNode<TAsyBoolean>(this, QStringLiteral("FRehabNieObliczajAutomatem: TAsyBoolean"),
                                QStringLiteral("RehabNieObliczajAutomatem"));
}

// Gathers the 12 + 12 + 5 = 29 amounts as pointers to the node's own fields, so a change made
// through the list changes the answers. All FLeki come first, then all FLekiDoOdlicz: March is at
// indexes 2 and 14, and the five single amounts take 24 to 28. This order differs from the list in
// Update, so indexes cannot be shared between them.
std::vector<TAsyCurrency*> TRehabilitacja::Kwoty() const {
    std::vector<TAsyCurrency*> a(FLeki, FLeki + 12);
    a.insert(a.end(), FLekiDoOdlicz, FLekiDoOdlicz + 12);
    a.insert(a.end(), {FPies, FSamochod, FPrzewodnik, FNielimitowane, FPieluchomajtki});
    return a;
}

void TRehabilitacja::Update() {
    TSubNode::Update();
    // Lists all 30 fields, months in pairs (March at 4 and 5), then the five amounts and the flag.
    // A field missing from this list would be marked as initialized by OdswiezPola but not read
    // from its box.
    std::vector<TAsyField*> f;
    for (int m = 0; m < 12; ++m)
        f.insert(f.end(), {FLeki[m], FLekiDoOdlicz[m]});
    f.insert(f.end(),
             {FPies, FSamochod, FPrzewodnik, FNielimitowane, FPieluchomajtki, FRehabNieObliczajAutomatem});
    uAstOdliczenia::OdswiezPola(this, f);
}

TIntfPtr<IAsyCurrency> TRehabilitacja::GetLeki(uint8_t Miesiac) {
    // Rejects 0 and anything above 12 before the subtraction, which would otherwise index outside
    // the array. Month 12 gives FLeki[11]; month 13 throws.
    if (Miesiac < 1 || Miesiac > 12)
        throw ERycoError(QStringLiteral("Nieprawidłowy miesiąc: %1").arg(Miesiac));
    return FLeki[Miesiac - 1];
}

TIntfPtr<IAsyCurrency> TRehabilitacja::GetLekiDoOdliczenia(uint8_t Miesiac) {
    // Same month range as GetLeki, but reads the second array; the two getters given the same
    // month return the two fields created together in InitNode.
    if (Miesiac < 1 || Miesiac > 12)
        throw ERycoError(QStringLiteral("Nieprawidłowy miesiąc: %1").arg(Miesiac));
    return FLekiDoOdlicz[Miesiac - 1];
}

void* TRehabilitacja::QueryIntf(const QUuid& IID) {
    if (IID == IRehabilitacja::IID) return static_cast<IRehabilitacja*>(this);
    return TSubNode::QueryIntf(IID);
}

void TRehabilitacjaForma::InitNode() {
    TKogoNode::InitNode();
    // Both branches use the same class, so tags such as Leki1 occur in each; the enclosing Skala
    // or Ryczalt node keeps them apart.
    FSkala = NewAsyNode<TRehabilitacja>(this, QStringLiteral("Skala"));
    FRyczalt = NewAsyNode<TRehabilitacja>(this, QStringLiteral("Ryczalt"));
}

// Refreshes the person node first and then passes the update to both branches, each of which
// rereads its own fields. A further branch node would need its own call here.
void TRehabilitacjaForma::Update() {
    TKogoNode::Update();
    FSkala->Update();
    FRyczalt->Update();
}

void* TRehabilitacjaForma::QueryIntf(const QUuid& IID) {
    if (IID == IRehabilitacjaForma::IID) return static_cast<IRehabilitacjaForma*>(this);
    return TKogoNode::QueryIntf(IID);
}

// ---------------------------------------------------------------- donations

void TKwotyDarowizny::InitNode() {
    TSubNode::InitNode();
    // In this group the text id is the member name and the tag is the same name without the
    // leading F.
    FKwotaDarowizny =
        NewAsyNode<TAsyCurrency>(this, QStringLiteral("FKwotaDarowizny"), QStringLiteral("KwotaDarowizny"));
    FDarowiznaLimitowanaPozytekPublicznyKw =
        NewAsyNode<TAsyCurrency>(this, QStringLiteral("FDarowiznaLimitowanaPozytekPublicznyKw"),
                                 QStringLiteral("DarowiznaLimitowanaPozytekPublicznyKw"));
    FDarowiznaLimitowanaKultReligijnyKw =
        NewAsyNode<TAsyCurrency>(this, QStringLiteral("FDarowiznaLimitowanaKultReligijnyKw"),
                                 QStringLiteral("DarowiznaLimitowanaKultReligijnyKw"));
    FDarowiznaLimitowanaKrwiodawstwoKw =
        NewAsyNode<TAsyCurrency>(this, QStringLiteral("FDarowiznaLimitowanaKrwiodawstwoKw"),
                                 QStringLiteral("DarowiznaLimitowanaKrwiodawstwoKw"));
    FDarowiznaLimitowanaKsztalcenieKw =
        NewAsyNode<TAsyCurrency>(this, QStringLiteral("FDarowiznaLimitowanaKsztalcenieKw"),
                                 QStringLiteral("DarowiznaLimitowanaKsztalcenieKw"));
    FDarowiznaOdrebneUstawyKw = NewAsyNode<TAsyCurrency>(this, QStringLiteral("FDarowiznaOdrebneUstawyKw"),
                                                         QStringLiteral("DarowiznaOdrebneUstawyKw"));
    FDarowiznaLimitowanaOdbudowaKw =
        NewAsyNode<TAsyCurrency>(this, QStringLiteral("FDarowiznaLimitowanaOdbudowaKw"),
                                 QStringLiteral("DarowiznaLimitowanaOdbudowaKw"));
    // The Proc150 kind has two fields, Przek and DoOdlicz, while the Proc100 kind below has one
    // field for both. Code that treats the two kinds alike has to allow for the missing second
    // field.
    FDarowiznaLimitowanaPrzeciwCOVID19Proc150KwPrzek =
        NewAsyNode<TAsyCurrency>(this, QStringLiteral("FDarowiznaLimitowanaPrzeciwCOVID19Proc150KwPrzek"),
                                 QStringLiteral("DarowiznaLimitowanaPrzeciwCOVID19Proc150KwPrzek"));
    FDarowiznaLimitowanaPrzeciwCOVID19Proc150KwDoOdlicz =
        NewAsyNode<TAsyCurrency>(this, QStringLiteral("FDarowiznaLimitowanaPrzeciwCOVID19Proc150KwDoOdlicz"),
                                 QStringLiteral("DarowiznaLimitowanaPrzeciwCOVID19Proc150KwDoOdlicz"));
    FDarowiznaLimitowanaPrzeciwCOVID19Proc100KwPrzekIDoOdlicz = NewAsyNode<TAsyCurrency>(
        this, QStringLiteral("FDarowiznaLimitowanaPrzeciwCOVID19Proc100KwPrzekIDoOdlicz"),
        QStringLiteral("DarowiznaLimitowanaPrzeciwCOVID19Proc100KwPrzekIDoOdlicz"));
    // Repeats the three-field pattern of the COVID19 block: a pair for Proc150 and a single field
    // for Proc100.
    FDarowiznaLimitowanaTabletLaptopProc150KwPrzek =
        NewAsyNode<TAsyCurrency>(this, QStringLiteral("FDarowiznaLimitowanaTabletLaptopProc150KwPrzek"),
                                 QStringLiteral("DarowiznaLimitowanaTabletLaptopProc150KwPrzek"));
    FDarowiznaLimitowanaTabletLaptopProc150KwDoOdlicz =
        NewAsyNode<TAsyCurrency>(this, QStringLiteral("FDarowiznaLimitowanaTabletLaptopProc150KwDoOdlicz"),
                                 QStringLiteral("DarowiznaLimitowanaTabletLaptopProc150KwDoOdlicz"));
    FDarowiznaLimitowanaTabletLaptopProc100KwPrzekIDoOdlicz = NewAsyNode<TAsyCurrency>(
        this, QStringLiteral("FDarowiznaLimitowanaTabletLaptopProc100KwPrzekIDoOdlicz"),
        QStringLiteral("DarowiznaLimitowanaTabletLaptopProc100KwPrzekIDoOdlicz"));
    // Of each Proc150 pair the DoOdlicz field is marked as a result and Przek is not. The calls
    // stand at the end because the fields must exist before they can be marked.
    FDarowiznaLimitowanaPrzeciwCOVID19Proc150KwDoOdlicz->SetIsResult(true);
    FDarowiznaLimitowanaTabletLaptopProc150KwDoOdlicz->SetIsResult(true);
}

void* TKwotyDarowizny::QueryIntf(const QUuid& IID) {
    if (IID == IKwotyDarowizny::IID) return static_cast<IKwotyDarowizny*>(this);
    return TSubNode::QueryIntf(IID);
}

// One donation carries the recipient once and the amounts of both spouses for all three branches,
// six groups in all. That is why it is based on TSubNode and not on TKogoNode.
void TDarowizna::InitNode() {
    TSubNode::InitNode();
    FNazwaObdarowanego = NewAsyNode<uAstSystem::TAsyText>(this, QStringLiteral("FNazwaObdarowanego"),
                                                          QStringLiteral("NazwaObdarowanego"));
    FKrajObdarowanego = NewAsyNode<uAstSystem::TAsyText>(this, QStringLiteral("FKrajObdarowanego"),
                                                         QStringLiteral("KrajObdarowanego"));
    // The three groups of a person share the text id "FPodatnik", so that id alone cannot tell the
    // branches apart; the JSON tag can.
    FPodatnikSkala =
        NewAsyNode<TKwotyDarowizny>(this, QStringLiteral("FPodatnik"), QStringLiteral("PodatnikSkala"));
    FPodatnikRyczalt =
        NewAsyNode<TKwotyDarowizny>(this, QStringLiteral("FPodatnik"), QStringLiteral("PodatnikRyczalt"));
    FPodatnikLiniowka =
        NewAsyNode<TKwotyDarowizny>(this, QStringLiteral("FPodatnik"), QStringLiteral("PodatnikLiniowka"));
    // As for the taxpayer, the shared text id names the person and the tag adds the branch.
    FMalzonekSkala =
        NewAsyNode<TKwotyDarowizny>(this, QStringLiteral("FMalzonek"), QStringLiteral("MalzonekSkala"));
    FMalzonekRyczalt =
        NewAsyNode<TKwotyDarowizny>(this, QStringLiteral("FMalzonek"), QStringLiteral("MalzonekRyczalt"));
    FMalzonekLiniowka =
        NewAsyNode<TKwotyDarowizny>(this, QStringLiteral("FMalzonek"), QStringLiteral("MalzonekLiniowka"));
}

// Picks one of the six groups, for example kdMal with Ryczalt gives FMalzonekRyczalt. The last
// alternative of each chain is the fallback: any person other than kdMal, kdUndef included, gets
// the taxpayer's group, and any branch other than Skala and Ryczalt gets Liniowka. A new TGalaz
// value would therefore land in the Liniowka group without an error.
TKwotyDarowizny* TDarowizna::Grupa(TKogoDane pKogo, uAstOdliczenia::TGalaz pGalaz) const {
    using uAstOdliczenia::TGalaz;
    if (pKogo == kdMal)
        return pGalaz == TGalaz::Skala     ? FMalzonekSkala
               : pGalaz == TGalaz::Ryczalt ? FMalzonekRyczalt
                                           : FMalzonekLiniowka;
    return pGalaz == TGalaz::Skala     ? FPodatnikSkala
           : pGalaz == TGalaz::Ryczalt ? FPodatnikRyczalt
                                       : FPodatnikLiniowka;
}

void* TDarowizna::QueryIntf(const QUuid& IID) {
    // Offers the donation as a whole; each amount group answers for IKwotyDarowizny through its
    // own QueryIntf.
    if (IID == IDarowizna::IID) return static_cast<IDarowizna*>(this);
    return TSubNode::QueryIntf(IID);
}
