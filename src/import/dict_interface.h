#pragma once
// The one process-wide entry to the address and register dictionaries.

#include "calc/framework/dictionary_intf.h"

#include <QHash>
#include <QMutex>
#include <memory>

class TCustomSynDictionary;

class TAdrDictIntf : public virtual IAdrDictIntf3 {
public:
    explicit TAdrDictIntf(QString aFileName = {});
    ~TAdrDictIntf() override;

    bool KrajeMf(bool MfWorkMode, const QString& KodKr, const QString& NazwaKr,
                 std::shared_ptr<IDictKrajeMf>& result) override;
    bool KrajeUeMf(bool MfWorkMode, const QString& KodKr, const QString& NazwaKr,
                   std::shared_ptr<IDictKrajeUeMf>& result) override;
    bool Wojewodztwa(bool MfWorkMode, std::shared_ptr<IDictWojewodztwa>& result) override;
    bool Powiaty(bool MfWorkMode, const QString& Kod, const QString& NazwaWoj,
                 std::shared_ptr<IDictPowiaty>& result) override;
    bool Gminy(bool MfWorkMode, const QString& Kod, const QString& NazwaWoj, const QString& NazwaPow,
               std::shared_ptr<IDictGminy>& result) override;
    bool Miejscowosci(bool MfWorkMode, const QString& SymMiejscowosci, const QString& Kod,
                      const QString& NazwaWoj, const QString& NazwaPow, const QString& NazwaGmi,
                      std::shared_ptr<IDictMiejscowosci>& result) override;
    bool Ulice(bool MfWorkMode, const QString& SymMiejscowosci, std::shared_ptr<IDictUlice>& result) override;
    bool UrzedySkarbowe(bool MfWorkMode, const QString& aKodUS, const QString& aNazwaUS,
                        const QString& aNaczelnik, std::shared_ptr<IDictUrzadySkarbowe>& result) override;
    bool OddzialyNFZ(const QString& Kod, const QString& Nazwa,
                     std::shared_ptr<IDictOddzialyNFZ>& result) override;
    bool TytulyUbezpieczenZUS(const QString& Kod, std::shared_ptr<IDictKodyTytUbezp>& result) override;
    bool KodyEmRentZUS(const QString& Kod, std::shared_ptr<IDictKodyEmRent>& result) override;
    bool KodyStNiepZUS(const QString& Kod, std::shared_ptr<IDictKodyStNiep>& result) override;
    bool KodyPKD2007(const QString& Symbo, const QString& Nazwa,
                     std::shared_ptr<IDictKodyPKD2007>& result) override;
    bool SourceParams(std::shared_ptr<ISourceParams>& result) override;
    bool KrajeWydaniaISOMf(bool MfWorkMode, const QString& KodKr, const QString& NazwaKr,
                           std::shared_ptr<IDictKrajeWydaniaISOMf>& result) override;

    bool PreloadMiejscowosci(bool mode);
    bool PreloadUlice(bool mode);
    // How many tables were loaded so far (each table and mode once).
    int LoadedTableCount() const;

private:
    struct Slot;
    // A new view of the dictionary of that table and mode, loading the table on first use.
    // Concurrent first requests load it once. Null when the table cannot be read.
    std::shared_ptr<TCustomSynDictionary> view(const QString& className, const QString& table, bool mode,
                                               bool keepUnreadable = false);

    QString fFileName;
    mutable QMutex FLock;
    QHash<QString, std::shared_ptr<Slot>> ChildList;
};

std::shared_ptr<TAdrDictIntf> GetAdrDictIntf();

// Starts the background loads of the locality and street tables; stops them at shut-down.
void StartTabAdrInitThreads();
void StopTabAdrInitThreads();

extern "C" {
// Hands out the shared provider; never raises.
void GetDictionaryIntf(IAdrDictIntf** intf);
}
