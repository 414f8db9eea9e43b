/*
 * Keeps child-relief and rehabilitation entries both in memory and in the items of a data-transfer
 * set, where each item is found by an analytic path string. TWZZestaw makes the set, its return
 * and its PIT/O annexes on first use and hands out entry objects that hold references to them. An
 * entry's value setters store the value first and then write the item if it exists. Inserting,
 * deleting or changing the settlement kind moves values between entries through those same
 * setters, while a file-wide flag keeps amount reads from recalculating. Changing the kind drops
 * the set, so entries must be made again before they are used.
 */
#include "wizard-opwz/wz_zestaw.h"

#include "settlement/calc_module_intf.h"

namespace wz_zestaw_cpp {

// Set while entries move: reading a relief then gives the stored amount without recalculating.
bool gPrzenoszenie = false;

// Scope guard for the flag. Was takes the old value before the constructor body sets true, so
// guards can nest: an inner guard saves true and puts back true, and only the outermost one
// returns the flag to false, also when an exception leaves the scope.
struct TPrzenoszenie {
    bool Was = gPrzenoszenie;
    TPrzenoszenie() { gPrzenoszenie = true; }
    ~TPrzenoszenie() { gPrzenoszenie = Was; }
};

// The data-transfer date: days since 30-12-1899; 0 for none.
double ToTransferDate(const QDate& D) {
    // Counts from 30-12-1899, so 01-01-1900 gives 2 and 01-01-2022 gives 44562.
    return D.isValid() ? double(QDate(1899, 12, 30).daysTo(D)) : 0;
}

const QString cDziecko = QStringLiteral("PITO_DaneIdentyfikacyjneDziecka[");

// Closes the bracket that cDziecko leaves open: 3 gives "PITO_DaneIdentyfikacyjneDziecka[3]".
QString Dziecko(int n) {
    return cDziecko + QString::number(n) + u']';
}

// Ends with a dot, so callers append the leaf name directly.
QString OsobaDziecko(int Kogo, int n) {
    return QStringLiteral("PITO.") + uWZ_Zestaw::KogoPath(Kogo) + u'.' + Dziecko(n) +
           QStringLiteral(".PITO_OdliczeniePITOsobaFizyczna.");
}

} // namespace wz_zestaw_cpp

namespace uWZ_Zestaw {

using namespace wz_zestaw_cpp;

// Both ends are included. First after Last gives an empty set, and Include drops months outside 1
// to 12, so Range(11, 14) holds 11 and 12.
TMiesiace TMiesiace::Range(TMiesiac First, TMiesiac Last) {
    TMiesiace m;
    for (TMiesiac i = First; i <= Last; ++i)
        m.Include(i);
    return m;
}

int TMiesiace::Count() const {
    int n = 0;
    for (TMiesiac m = 1; m <= 12; ++m)
        n += Contains(m) ? 1 : 0;
    return n;
}

// Any value other than 1 means the taxpayer; GetRehabilitacja makes the same choice.
QString KogoPath(int Kogo) {
    return Kogo == 1 ? QStringLiteral("Malzonek") : QStringLiteral("Podatnik");
}

// MaxSekcjiUlgaNaDzieciNaPITO also probes this path to count an annex's sections, so a change here
// alters how children are spread over annexes.
QString PeselPath(int n) {
    return QStringLiteral("PITO.") + Dziecko(n) + QStringLiteral(".PITO_PESELDziecka.Tekst");
}
QString ImiePath(int n) {
    return QStringLiteral("PITO.") + Dziecko(n) + QStringLiteral(".PITO_ImieDziecka.Tekst");
}
QString NazwiskoPath(int n) {
    return QStringLiteral("PITO.") + Dziecko(n) + QStringLiteral(".PITO_NazwiskoDziecka.Tekst");
}
QString DataUrPath(int n) {
    return QStringLiteral("PITO.") + Dziecko(n) + QStringLiteral(".PITO_DataUrDziecka.Data");
}
QString CalyRokPath(int Kogo, int n) {
    return OsobaDziecko(Kogo, n) + QStringLiteral("PITO_OdliczenieCalyRok.Logiczny");
}
// The month is written without padding (".3."), unlike the two-digit month in the medicine paths.
QString MiesiacPath(int Kogo, int n, TMiesiac m) {
    return OsobaDziecko(Kogo, n) + QStringLiteral("PITO_OdliczenieMiesiac.") + QString::number(m) +
           QStringLiteral(".Logiczny");
}
QString KwotaUlgiPath(int Kogo, int n) {
    return OsobaDziecko(Kogo, n) + QStringLiteral("PITO_PrzyslugOdliczenieZTytUlgiNaDzieci.Kwota");
}
// An empty Leaf gives the node's own path without a trailing dot.
QString RehabilitacjaPath(int Kogo, const QString& Leaf) {
    return QStringLiteral("PITO.%s.PITO_Rehabilitacyjne.PITO_pp1Rehabilitacyjne")
               .replace(QStringLiteral("%s"), KogoPath(Kogo)) +
           (Leaf.isEmpty() ? QString() : u'.' + Leaf);
}
// Width 2 with a zero as fill: month 3 gives "PITO_ppLeki03.Kwota", month 12
// "PITO_ppLeki12.Kwota".
QString LekiPath(int Kogo, TMiesiac m) {
    return RehabilitacjaPath(Kogo, QStringLiteral("PITO_ppLeki%1.Kwota").arg(m, 2, 10, QLatin1Char('0')));
}
QString LekiDoOdliczeniaPath(int Kogo, TMiesiac m) {
    return RehabilitacjaPath(
        Kogo, QStringLiteral("PITO_ppLeki%1DoOdliczenia.Kwota").arg(m, 2, 10, QLatin1Char('0')));
}

// ----- one child -----

TWZUlgaNaDziecko::TWZUlgaNaDziecko(TIntfPtr<IDataTransferSet> Zestaw, TIntfPtr<IDataTransferPITO> PITO,
                                   int NrSekcjiUlgi, TIntfPtr<IDataTransferPITSkala> PITSkala)
    : FPITO(std::move(PITO)), FNrSekcjiUlgi(QString::number(NrSekcjiUlgi)), FPITSkala(std::move(PITSkala)),
      FZestaw(std::move(Zestaw)) {}

// The section number is kept as text; text that is no number gives 0.
int TWZUlgaNaDziecko::NrSekcjiUlgi() const {
    bool ok = false;
    const int n = FNrSekcjiUlgi.toInt(&ok);
    return ok ? n : 0;
}

// Null without an annex or when the path is not found, so callers test the result before using it.
TIntfPtr<IDataTransferItem> TWZUlgaNaDziecko::Item(const QString& Path) const {
    return FPITO ? FPITO->FindItemByAnalytic(Path) : TIntfPtr<IDataTransferItem>();
}

// An empty text marks the item empty instead of storing a zero-length value.
void TWZUlgaNaDziecko::WriteText(const QString& Path, const QString& Value) {
    if (TIntfPtr<IDataTransferItem> i = Item(Path)) {
        if (Value.isEmpty())
            i->SetIsEmpty(true);
        else
            i->SetAsString(Value);
    }
}

// The field is set even when the item is missing, so CopyTo can still carry the value to another
// place. The other value setters do the same.
void TWZUlgaNaDziecko::SetPesel(const QString& Value) {
    FPesel = Value;
    WriteText(PeselPath(NrSekcjiUlgi()), Value);
}

void TWZUlgaNaDziecko::SetImie(const QString& Value) {
    FImie = Value;
    WriteText(ImiePath(NrSekcjiUlgi()), Value);
}

void TWZUlgaNaDziecko::SetNazwisko(const QString& Value) {
    FNazwisko = Value;
    WriteText(NazwiskoPath(NrSekcjiUlgi()), Value);
}

// An invalid date is stored as a null QDate and empties the item, so the 0 that ToTransferDate
// gives for it is never written here.
void TWZUlgaNaDziecko::SetDataUr(const QDate& Value) {
    FDataUr = Value.isValid() ? Value : QDate();
    if (TIntfPtr<IDataTransferItem> i = Item(DataUrPath(NrSekcjiUlgi()))) {
        if (FDataUr.isValid())
            i->SetAsDate(ToTransferDate(FDataUr));
        else
            i->SetIsEmpty(true);
    }
}

// False empties the item rather than writing an explicit false.
void TWZUlgaNaDziecko::SetCalyRok(bool mal, bool Value) {
    FCalyRok[mal ? 1 : 0] = Value;
    if (TIntfPtr<IDataTransferItem> i = Item(CalyRokPath(mal ? 1 : 0, NrSekcjiUlgi()))) {
        if (Value)
            i->SetAsBool(true);
        else
            i->SetIsEmpty(true);
    }
}

// An empty set empties all twelve items. Otherwise every month gets an explicit answer: for {3},
// month 3 is written true and the other eleven false.
void TWZUlgaNaDziecko::SetMiesiace(bool mal, const TMiesiace& Value) {
    FMiesiace[mal ? 1 : 0] = Value;
    for (TMiesiac m = 1; m <= 12; ++m)
        if (TIntfPtr<IDataTransferItem> i = Item(MiesiacPath(mal ? 1 : 0, NrSekcjiUlgi(), m))) {
            if (Value.IsEmpty())
                i->SetIsEmpty(true);
            else
                i->SetAsBool(Value.Contains(m));
        }
}

// Takes the computed amount from the item into FKwota and returns it. An empty item counts as
// zero; a missing item leaves the last stored amount in place.
Currency TWZUlgaNaDziecko::Kwota(bool mal) {
    const int k = mal ? 1 : 0;
    // Entries are only partly written during a move, and a recalculation at each read would work
    // on that mixed state, so the stored amount is returned as it is.
    if (!gPrzenoszenie) {
        if (FZestaw) FZestaw->Calculate();
        if (TIntfPtr<IDataTransferItem> i = Item(KwotaUlgiPath(k, NrSekcjiUlgi())))
            FKwota[size_t(k)] = i->GetIsEmpty() ? Currency() : i->GetAsCurr();
    }
    return FKwota[size_t(k)];
}

// Zero is written as an empty item.
void TWZUlgaNaDziecko::SetKwota(bool mal, Currency Value) {
    const int k = mal ? 1 : 0;
    FKwota[size_t(k)] = Value;
    if (TIntfPtr<IDataTransferItem> i = Item(KwotaUlgiPath(k, NrSekcjiUlgi()))) {
        if (Value.Raw != 0)
            i->SetAsCurr(Value);
        else
            i->SetIsEmpty(true);
    }
}

// Goes through the setters so that the annex items are emptied along with the fields. The entry
// keeps its annex and section number.
void TWZUlgaNaDziecko::SetEmpty() {
    SetPesel(QString());
    SetImie(QString());
    SetNazwisko(QString());
    SetDataUr(QDate());
    for (bool mal : {false, true}) {
        SetCalyRok(mal, false);
        SetMiesiace(mal, TMiesiace());
        SetKwota(mal, Currency());
    }
}

// A null target or the entry itself is left alone. Annex, section and set references are not
// copied, only the values.
void TWZUlgaNaDziecko::CopyTo(TWZUlgaNaDziecko* Ulga, bool WithKwota) {
    if (!Ulga || Ulga == this) return;
    Ulga->SetPesel(FPesel);
    Ulga->SetImie(FImie);
    Ulga->SetNazwisko(FNazwisko);
    Ulga->SetDataUr(FDataUr);
    for (bool mal : {false, true}) {
        Ulga->SetCalyRok(mal, CalyRok(mal));
        Ulga->SetMiesiace(mal, Miesiace(mal));
        // Kwota would recalculate with the target half written unless a TPrzenoszenie is alive;
        // the callers in this file that copy amounts hold one.
        if (WithKwota) Ulga->SetKwota(mal, Kwota(mal));
    }
}

// ----- rehabilitation -----

TRehabilitacja::TRehabilitacja(TIntfPtr<IDataTransferSet> Zestaw, TIntfPtr<IDataTransferPITO> PITO, int Kogo)
    : FZestaw(std::move(Zestaw)), FPITO(std::move(PITO)), FKogo(Kogo) {}

void TRehabilitacja::WriteCurr(const QString& Path, Currency Value) {
    if (TIntfPtr<IDataTransferItem> i =
            FPITO ? FPITO->FindItemByAnalytic(Path) : TIntfPtr<IDataTransferItem>()) {
        if (Value.Raw != 0)
            i->SetAsCurr(Value);
        else
            i->SetIsEmpty(true);
    }
}

Currency TRehabilitacja::KwotaLekiMiesiac(int Index) const {
    return Index >= 1 && Index <= 12 ? FKwotaLekiMiesiac[size_t(Index - 1)] : Currency();
}

void TRehabilitacja::SetKwotaLekiMiesiac(int Index, Currency Value) {
    // Must come before the subtraction: index 0 would turn into a huge size_t.
    if (Index < 1 || Index > 12) return;
    FKwotaLekiMiesiac[size_t(Index - 1)] = Value;
    WriteCurr(LekiPath(FKogo, Index), Value);
}

// Outside 1 to 12 the default record is returned, which is zero and marked empty.
TCurrencyRecord TRehabilitacja::KwotaLekiMiesiac2(int Index) const {
    return Index >= 1 && Index <= 12 ? FKwotaLekiMiesiac2[size_t(Index - 1)] : TCurrencyRecord();
}

// Only the amount reaches the item. The record's IsEmpty stays in memory, so a zero amount empties
// the item even when the flag says it is not empty.
void TRehabilitacja::SetKwotaLekiMiesiac2(int Index, const TCurrencyRecord& Value) {
    if (Index < 1 || Index > 12) return;
    FKwotaLekiMiesiac2[size_t(Index - 1)] = Value;
    WriteCurr(LekiDoOdliczeniaPath(FKogo, Index), Value.Value);
}

void TRehabilitacja::SetPies(Currency Value) {
    FPies = Value;
    WriteCurr(RehabilitacjaPath(FKogo, QStringLiteral("PITO_PiesAsystujacy.Kwota")), Value);
}

void TRehabilitacja::SetSamochod(Currency Value) {
    FSamochod = Value;
    WriteCurr(RehabilitacjaPath(FKogo, QStringLiteral("PITO_SamochodOsobowy.Kwota")), Value);
}

void TRehabilitacja::SetPrzewodnik(Currency Value) {
    FPrzewodnik = Value;
    WriteCurr(RehabilitacjaPath(FKogo, QStringLiteral("PITO_Przewodnik.Kwota")), Value);
}

void TRehabilitacja::SetOdliczeniaNielimitowane(Currency Value) {
    FOdliczeniaNielimitowane = Value;
    WriteCurr(RehabilitacjaPath(FKogo, QStringLiteral("PITO_OdliczeniaRehabilitacyjneBezLimitu.Kwota")),
              Value);
}

// Writes false explicitly, unlike the child's whole-year mark.
void TRehabilitacja::SetNieObliczajAutomatycznie(bool Value) {
    FNieObliczajAutomatycznie = Value;
    const QString path =
        RehabilitacjaPath(FKogo, QStringLiteral("PITO_ppRehabNieObliczajAutomatem.Logiczny"));
    if (TIntfPtr<IDataTransferItem> i =
            FPITO ? FPITO->FindItemByAnalytic(path) : TIntfPtr<IDataTransferItem>())
        i->SetAsBool(Value);
}

// Empties the amounts and their items but leaves FNieObliczajAutomatycznie as it was.
void TRehabilitacja::Clear() {
    for (int m = 1; m <= 12; ++m) {
        SetKwotaLekiMiesiac(m, Currency());
        SetKwotaLekiMiesiac2(m, TCurrencyRecord::Create(Currency(), true));
    }
    SetPies(Currency());
    SetSamochod(Currency());
    SetPrzewodnik(Currency());
    SetOdliczeniaNielimitowane(Currency());
}

// The total is read only after the recalculation. A missing or empty item gives zero.
Currency TRehabilitacja::Calculate() {
    if (FZestaw) FZestaw->Calculate();
    TIntfPtr<IDataTransferItem> i =
        FPITO ? FPITO->FindItemByAnalytic(RehabilitacjaPath(FKogo, QStringLiteral("Kwota")))
              : TIntfPtr<IDataTransferItem>();
    return i && !i->GetIsEmpty() ? i->GetAsCurr() : Currency();
}

// Does not recalculate, so call Calculate first to see the effect of new expenses. The array is
// filled directly, because SetKwotaLekiMiesiac2 would write the computed amounts back into the
// set.
void TRehabilitacja::UpdateKwotaLekiMiesiac2() {
    for (int m = 1; m <= 12; ++m) {
        TIntfPtr<IDataTransferItem> i =
            FPITO ? FPITO->FindItemByAnalytic(LekiDoOdliczeniaPath(FKogo, m)) : TIntfPtr<IDataTransferItem>();
        const bool empty = !i || i->GetIsEmpty();
        FKwotaLekiMiesiac2[size_t(m - 1)] =
            TCurrencyRecord::Create(empty ? Currency() : i->GetAsCurr(), empty);
    }
}

// ----- the set -----

TWZZestaw::TWZZestaw(ICalcModuleNG* CalcModule) : FCalcModule(CalcModule) {}

TWZZestaw::~TWZZestaw() {
    FUlgaNaDziecko.clear();
    DropZestaw();
}

// Releases the holders before what they refer to: rehabilitation objects, annexes, the return,
// then the set. Pointers from GetRehabilitacja end here. The child entries are untouched and keep
// references to the old set, so the caller must take them out itself. The section count is zeroed
// because the next set has to be probed afresh.
void TWZZestaw::DropZestaw() {
    FRehabilitacje[0].reset();
    FRehabilitacje[1].reset();
    FPITO.clear();
    FPITSkala.Reset();
    FZestaw.Reset();
    FMaxSekcjiUlgaNaDzieciNaPITO = 0;
}

// Both joint kinds, with a living or a deceased spouse, map to the same settlement; an undecided
// kind maps to rrUndefined.
TDataTransfer_RodzajRozliczenia TWZZestaw::RodzajZestawu(TWZRodzajRozliczenia Value) {
    switch (Value) {
    case wzrr_podatnika:
        return rrPodatnika;
    case wzrr_osobySamotnieWychDziecko:
        return rrOsobySamotnieWychowujacejDziecko;
    case wzrr_maloznkow:
    case wzrr_maloznkowZmarl:
        return rrMalzonkowRazem;
    case wzrr_nieOkreslono:
        break;
    }
    return rrUndefined;
}

void TWZZestaw::SetRodzajRozliczenia(TWZRodzajRozliczenia Value) {
    if (Value == FRodzajRozliczenia) return;
    // The entries leave with the old set; their values are written again into the new one (the amounts
    // are the new set's to compute).
    std::vector<IWZUlgaNaDzieckoPtr> old = std::move(FUlgaNaDziecko);
    // No old slot may remain, or GetUlgaNaDziecko would return an entry still tied to the dropped
    // set.
    FUlgaNaDziecko.clear();
    DropZestaw();
    // Must be set before the first copy, since that copy makes the new set from this kind.
    FRodzajRozliczenia = Value;
    const TPrzenoszenie moving;
    for (size_t k = 0; k < old.size(); ++k)
        if (old[k]) old[k]->GetUlga()->CopyTo(GetUlgaNaDziecko(int(k) + 1), false);
}

// Null without a calculation module. A failed creation is not remembered, so the next call tries
// again.
IDataTransferSet* TWZZestaw::Zestaw() {
    if (!FZestaw && FCalcModule)
        FZestaw = FCalcModule->CreateDataTransferSet(RodzajZestawu(FRodzajRozliczenia));
    return FZestaw.Get();
}

IDataTransferPITSkala* TWZZestaw::PITSkala() {
    if (!FPITSkala)
        if (IDataTransferSet* z = Zestaw()) {
            FPITSkala = z->GetPITSkala(kogo_podatnika, true, rp_Default);
            // A set that makes no return of an unnamed kind makes the pensioner's PIT-37.
            if (!FPITSkala) FPITSkala = z->GetPITSkala(kogo_podatnika, true, rp_PIT37);
        }
    return FPITSkala.Get();
}

// Annexes are made in order without gaps: asking for index 2 first also makes 0 and 1. Without a
// return the result is null.
TIntfPtr<IDataTransferPITO> TWZZestaw::PITOPtr(int Index) {
    if (Index < 0) return {};
    while (int(FPITO.size()) <= Index) {
        IDataTransferPITSkala* s = PITSkala();
        if (!s) return {};
        FPITO.push_back(s->GetDataTransferPITO(int(FPITO.size()), true));
    }
    return FPITO[size_t(Index)];
}

IDataTransferPITO* TWZZestaw::PITO(int Index) {
    return PITOPtr(Index).Get();
}

// Probes sections 1, 2, 3 and so on until one is missing: if [1] to [4] exist and [5] does not,
// the answer is 4. Only a positive count is cached, so 0 is probed again next time.
int TWZZestaw::MaxSekcjiUlgaNaDzieciNaPITO() {
    if (FMaxSekcjiUlgaNaDzieciNaPITO > 0) return FMaxSekcjiUlgaNaDzieciNaPITO;
    IDataTransferPITO* pito = PITO(0);
    int k = 0;
    while (pito && pito->FindItemByAnalytic(PeselPath(k + 1)))
        ++k;
    FMaxSekcjiUlgaNaDzieciNaPITO = k;
    return k;
}

// With four sections to an annex, child 6 gets annex (6-1)/4 = 1 and section (6-1)%4+1 = 2, the
// second section of the second annex. Numbers below 1 give null.
TWZUlgaNaDziecko* TWZZestaw::GetUlgaNaDziecko(int nrDziecka) {
    if (nrDziecka < 1) return nullptr;
    // Asking for a child past the end raises UlgaNaDzieciCount; the slots skipped stay null until
    // they are asked for.
    if (int(FUlgaNaDziecko.size()) < nrDziecka) FUlgaNaDziecko.resize(size_t(nrDziecka));
    IWZUlgaNaDzieckoPtr& slot = FUlgaNaDziecko[size_t(nrDziecka - 1)];
    if (!slot) {
        // The floor of 1 avoids a division by zero when no section was found.
        const int s = std::max(1, MaxSekcjiUlgaNaDzieciNaPITO());
        TIntfPtr<IDataTransferPITO> pito = PITOPtr((nrDziecka - 1) / s);
        slot = std::make_shared<TWZUlgaNaDziecko>(TIntfPtr<IDataTransferSet>(Zestaw()), pito,
                                                  (nrDziecka - 1) % s + 1,
                                                  TIntfPtr<IDataTransferPITSkala>(PITSkala()));
    }
    return slot->GetUlga();
}

// Numbers out of range are clamped to the front or to one past the end. With 3 children, inserting
// at 2 makes entry 4, copies 3 to 4 and 2 to 3, then empties 2.
void TWZZestaw::InsertDziecko(int nrDziecka) {
    const int count = UlgaNaDzieciCount();
    if (nrDziecka < 1) nrDziecka = 1;
    if (nrDziecka > count) nrDziecka = count + 1;
    const TPrzenoszenie moving;
    const int n = count + 1;
    GetUlgaNaDziecko(n);
    // Runs from the end down, so each entry is copied on before it is overwritten.
    for (int k = n; k >= nrDziecka + 1; --k)
        GetUlgaNaDziecko(k - 1)->CopyTo(GetUlgaNaDziecko(k));
    GetUlgaNaDziecko(nrDziecka)->SetEmpty();
}

// With 4 children, deleting 2 copies 3 to 2 and 4 to 3, empties 4 and removes it. A pointer from
// GetUlgaNaDziecko therefore stands for a place, not a child, and the one to the last entry ends
// here.
void TWZZestaw::DeleteUlgaNaDziecko(int nrDziecka) {
    const int count = UlgaNaDzieciCount();
    if (nrDziecka >= 1 && nrDziecka <= count) {
        const TPrzenoszenie moving;
        for (int k = nrDziecka; k <= count - 1; ++k)
            GetUlgaNaDziecko(k + 1)->CopyTo(GetUlgaNaDziecko(k));
        // Emptied before removal, because the annex items outlive the entry object and would keep
        // the old child's data.
        GetUlgaNaDziecko(count)->SetEmpty();
        FUlgaNaDziecko.pop_back();
    }
    // The annexes the remaining entries need, at least one.
    const int s = std::max(1, MaxSekcjiUlgaNaDzieciNaPITO());
    // Rounds up: 5 children at 4 to an annex need (5+4-1)/4 = 2.
    const size_t needed = size_t(std::max(1, (UlgaNaDzieciCount() + s - 1) / s));
    if (FPITO.size() > needed) FPITO.resize(needed);
}

// Both persons use annex 0. The object is made once and stays owned here until DropZestaw.
TRehabilitacja* TWZZestaw::GetRehabilitacja(int Kogo) {
    const size_t k = Kogo == 1 ? 1 : 0;
    if (!FRehabilitacje[k])
        FRehabilitacje[k] =
            std::make_unique<TRehabilitacja>(TIntfPtr<IDataTransferSet>(Zestaw()), PITOPtr(0), int(k));
    return FRehabilitacje[k].get();
}

} // namespace uWZ_Zestaw
