#pragma once
// The PIT-WZ wizard's model: a private settlement of the year's calculation module (never saved) into
// whose PIT/O annexes the wizard writes every child-relief and rehabilitation entry, and from which it
// reads the amounts the tax rules give.

#include "base/currency.h"
#include "base/intf_ptr.h"
#include "transfer/year/data_transfer_set.h"
#include "transfer/year/year_wrappers.h"

#include <QDate>
#include <QString>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class ICalcModuleNG;

namespace uWZ_Zestaw {

enum TWZRodzajRozliczenia {
    wzrr_nieOkreslono,
    wzrr_podatnika,
    wzrr_maloznkow,
    wzrr_maloznkowZmarl,
    wzrr_osobySamotnieWychDziecko
};

// A month 1 to 12.
using TMiesiac = int;
// A set of months.
class TMiesiace {
public:
    TMiesiace() = default;
    static TMiesiace Range(TMiesiac First, TMiesiac Last);
    bool Contains(TMiesiac M) const { return M >= 1 && M <= 12 && (FBits >> M) & 1u; }
    void Include(TMiesiac M) {
        if (M >= 1 && M <= 12) FBits |= uint16_t(1u << M);
    }
    void Exclude(TMiesiac M) {
        if (M >= 1 && M <= 12) FBits &= uint16_t(~(1u << M));
    }
    bool IsEmpty() const { return FBits == 0; }
    int Count() const;
    bool operator==(const TMiesiace&) const = default;

private:
    uint16_t FBits = 0;
};

struct TCurrencyRecord {
    Currency Value;
    bool IsEmpty = true;
    static TCurrencyRecord Create(Currency Value, bool Empty) { return {Value, Empty}; }
    bool operator==(const TCurrencyRecord&) const = default;
};

// "Podatnik" (0) or "Malzonek" (1) in the annex's person paths.
QString KogoPath(int Kogo);
// The analytic paths of a child's section n of a PIT/O annex.
QString PeselPath(int n);
QString ImiePath(int n);
QString NazwiskoPath(int n);
QString DataUrPath(int n);
QString CalyRokPath(int Kogo, int n);
QString MiesiacPath(int Kogo, int n, TMiesiac m);
QString KwotaUlgiPath(int Kogo, int n);
// The rehabilitation paths of a person; MM is the month with two digits.
QString RehabilitacjaPath(int Kogo, const QString& Leaf);
QString LekiPath(int Kogo, TMiesiac m);
QString LekiDoOdliczeniaPath(int Kogo, TMiesiac m);

class TWZUlgaNaDziecko;
class TWZZestaw;

class IWZUlgaNaDziecko {
public:
    virtual ~IWZUlgaNaDziecko() = default;
    virtual TWZUlgaNaDziecko* GetUlga() = 0;
};
using IWZUlgaNaDzieckoPtr = std::shared_ptr<IWZUlgaNaDziecko>;

// One child's entry at its place in the set: a PIT/O annex and a section number in it. Every setter
// writes its items at once; reading the relief recalculates the set first.
class TWZUlgaNaDziecko : public IWZUlgaNaDziecko {
public:
    TWZUlgaNaDziecko(TIntfPtr<IDataTransferSet> Zestaw, TIntfPtr<IDataTransferPITO> PITO, int NrSekcjiUlgi,
                     TIntfPtr<IDataTransferPITSkala> PITSkala);
    TWZUlgaNaDziecko* GetUlga() override { return this; }

    QString Pesel() const { return FPesel; }
    void SetPesel(const QString& Value);
    QString Imie() const { return FImie; }
    void SetImie(const QString& Value);
    QString Nazwisko() const { return FNazwisko; }
    void SetNazwisko(const QString& Value);
    QDate DataUr() const { return FDataUr; }
    void SetDataUr(const QDate& Value);
    // mal: false the taxpayer, true the spouse.
    bool CalyRok(bool mal) const { return FCalyRok[mal ? 1 : 0]; }
    void SetCalyRok(bool mal, bool Value);
    TMiesiace Miesiace(bool mal) const { return FMiesiace[mal ? 1 : 0]; }
    void SetMiesiace(bool mal, const TMiesiace& Value);
    Currency Kwota(bool mal);
    void SetKwota(bool mal, Currency Value);
    int NrSekcjiUlgi() const;
    void SetNrSekcjiUlgi(int Value) { FNrSekcjiUlgi = QString::number(Value); }
    IDataTransferPITO* PITO() const { return FPITO.Get(); }
    void SetPITO(TIntfPtr<IDataTransferPITO> Value) { FPITO = std::move(Value); }
    IDataTransferPITSkala* PITSkala() const { return FPITSkala.Get(); }
    void SetPITSkala(TIntfPtr<IDataTransferPITSkala> Value) { FPITSkala = std::move(Value); }
    IDataTransferSet* Zestaw() const { return FZestaw.Get(); }
    void SetZestaw(TIntfPtr<IDataTransferSet> Value) { FZestaw = std::move(Value); }

    void SetEmpty();
    // This entry's values through the target's setters, into the target's own place.
    void CopyTo(TWZUlgaNaDziecko* Ulga, bool WithKwota = true);

private:
    TIntfPtr<IDataTransferItem> Item(const QString& Path) const;
    void WriteText(const QString& Path, const QString& Value);

    TIntfPtr<IDataTransferPITO> FPITO;
    QString FNrSekcjiUlgi;
    TIntfPtr<IDataTransferPITSkala> FPITSkala;
    QString FPesel, FImie, FNazwisko;
    QDate FDataUr;
    std::array<TMiesiace, 2> FMiesiace{};
    std::array<bool, 2> FCalyRok{};
    std::array<Currency, 2> FKwota{};
    TIntfPtr<IDataTransferSet> FZestaw;
};

// One person's rehabilitation expenses in the first PIT/O annex.
class TRehabilitacja {
public:
    TRehabilitacja(TIntfPtr<IDataTransferSet> Zestaw, TIntfPtr<IDataTransferPITO> PITO, int Kogo);

    // Index 1 to 12.
    Currency KwotaLekiMiesiac(int Index) const;
    void SetKwotaLekiMiesiac(int Index, Currency Value);
    TCurrencyRecord KwotaLekiMiesiac2(int Index) const;
    void SetKwotaLekiMiesiac2(int Index, const TCurrencyRecord& Value);
    Currency Pies() const { return FPies; }
    void SetPies(Currency Value);
    Currency Samochod() const { return FSamochod; }
    void SetSamochod(Currency Value);
    Currency Przewodnik() const { return FPrzewodnik; }
    void SetPrzewodnik(Currency Value);
    Currency OdliczeniaNielimitowane() const { return FOdliczeniaNielimitowane; }
    void SetOdliczeniaNielimitowane(Currency Value);
    bool NieObliczajAutomatycznie() const { return FNieObliczajAutomatycznie; }
    void SetNieObliczajAutomatycznie(bool Value);
    IDataTransferSet* Zestaw() const { return FZestaw.Get(); }
    IDataTransferPITO* PITO() const { return FPITO.Get(); }
    int Kogo() const { return FKogo; }

    void Clear();
    // The set recalculated; the rehabilitation total.
    Currency Calculate();
    // The deductible medicines per month as the set computed them.
    void UpdateKwotaLekiMiesiac2();

private:
    void WriteCurr(const QString& Path, Currency Value);

    TIntfPtr<IDataTransferSet> FZestaw;
    TIntfPtr<IDataTransferPITO> FPITO;
    int FKogo;
    std::array<Currency, 12> FKwotaLekiMiesiac{};
    std::array<TCurrencyRecord, 12> FKwotaLekiMiesiac2{};
    Currency FPies, FSamochod, FPrzewodnik, FOdliczeniaNielimitowane;
    bool FNieObliczajAutomatycznie = false;
};

class TWZZestaw {
public:
    explicit TWZZestaw(ICalcModuleNG* CalcModule);
    ~TWZZestaw();
    TWZZestaw(const TWZZestaw&) = delete;
    TWZZestaw& operator=(const TWZZestaw&) = delete;

    TWZRodzajRozliczenia RodzajRozliczenia() const { return FRodzajRozliczenia; }
    // A new kind drops the set; the child entries are made again on the new one.
    void SetRodzajRozliczenia(TWZRodzajRozliczenia Value);
    // Child nrDziecka (from 1), made when missing.
    TWZUlgaNaDziecko* UlgaNaDziecko(int nrDziecka) { return GetUlgaNaDziecko(nrDziecka); }
    TWZUlgaNaDziecko* GetUlgaNaDziecko(int nrDziecka);
    int UlgaNaDzieciCount() const { return int(FUlgaNaDziecko.size()); }
    void InsertDziecko(int nrDziecka);
    void DeleteUlgaNaDziecko(int nrDziecka);
    // 0 the taxpayer, 1 the spouse.
    TRehabilitacja* Rehabilitacja(int Kogo) { return GetRehabilitacja(Kogo); }
    TRehabilitacja* GetRehabilitacja(int Kogo);

    // The private set and its parts (made on first use).
    IDataTransferSet* Zestaw();
    IDataTransferPITSkala* PITSkala();
    IDataTransferPITO* PITO(int Index);
    int PITOCount() const { return int(FPITO.size()); }
    int MaxSekcjiUlgaNaDzieciNaPITO();
    // The set's settlement kind for the wizard's kind.
    static TDataTransfer_RodzajRozliczenia RodzajZestawu(TWZRodzajRozliczenia Value);

private:
    void DropZestaw();
    TIntfPtr<IDataTransferPITO> PITOPtr(int Index);

    ICalcModuleNG* FCalcModule;
    std::vector<IWZUlgaNaDzieckoPtr> FUlgaNaDziecko;
    TIntfPtr<IDataTransferSet> FZestaw;
    TIntfPtr<IDataTransferPITSkala> FPITSkala;
    std::vector<TIntfPtr<IDataTransferPITO>> FPITO;
    TWZRodzajRozliczenia FRodzajRozliczenia = wzrr_nieOkreslono;
    int FMaxSekcjiUlgaNaDzieciNaPITO = 0;
    std::array<std::unique_ptr<TRehabilitacja>, 2> FRehabilitacje;
};

} // namespace uWZ_Zestaw

// The PIT-WZ wizard window as its child-relief frames reach it.
class IMainForm {
public:
    virtual ~IMainForm() = default;
    // 1 to 4 for the four choices (individual, jointly, jointly with the deceased spouse, single parent);
    // 0 for none.
    virtual int GetRodzajRozliczenia() = 0;
    virtual bool CzyRozliczenieWspolne() = 0;
    virtual uWZ_Zestaw::TWZUlgaNaDziecko* GetUlgaNaDziecko(QObject* Frame) = 0;
    virtual void UpdateChildFrames() = 0;
    virtual bool GetBezObliczen() = 0;
    virtual void UpdateDzieckiKominikat() = 0;
    virtual void LockOnChangeChildFrames(bool Lock) = 0;
};
