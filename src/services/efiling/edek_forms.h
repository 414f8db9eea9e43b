#pragma once
// The adapter's lists: queued forms with their annexes, the e-filing definitions found, the error stack.

#include "transfer/data_transfer_intf.h"

#include <QMap>
#include <QStringList>
#include <memory>
#include <vector>

namespace USendToEDeklaracje {

class TFormsList;

// One queued form (main form or annex) with what the e-form library reported for it.
class TRForms {
public:
    QString ID;
    TIntfPtr<IDataTransferForm> Form;
    QString Formsymbol, FormAlias, FormCaption;
    QString UPOData;
    QString DIGXName;
    std::unique_ptr<TFormsList> ChildForms;
    QString OutNrRef, OutStatus, OutData;

    TRForms();
    ~TRForms();
    bool IsChildrens() const;
    bool IsKorekta() const;
};

class TFormsList {
public:
    std::vector<std::unique_ptr<TRForms>> Items;
    int Count() const { return static_cast<int>(Items.size()); }
    TRForms* operator[](int Index) const { return Items[size_t(Index)].get(); }
    void Add(std::unique_ptr<TRForms> Form) { Items.push_back(std::move(Form)); }
    void Clear() { Items.clear(); }
    // The first record whose form stands on the same form node as AForm; false and -1 otherwise.
    bool FindByForm(IDataTransferForm* AForm, int& Index) const;
};

struct TRDIGXList {
    QString DIGXName;
    QStringList DIGX;
};

// One definition per form symbol (symbols compared without regard to case), in the order found.
class TDIGXList {
public:
    void Add(const QString& FormSymbol, const QString& DIGXName, const QStringList& DIGX);
    bool FindByFormSymbol(const QString& AFormSymbol, int& Index) const;
    int Count() const { return static_cast<int>(FItems.size()); }
    const TRDIGXList& operator[](int Index) const { return FItems[size_t(Index)]; }

private:
    std::vector<TRDIGXList> FItems;
    QMap<QString, int> FSort; // upper-cased symbol -> index
};

struct TRError {
    uint32_t errId = 0;
    QString errText;
};

class TErrors {
public:
    void Add(uint32_t AErrID, const QString& AErrText) { FItems.push_back({AErrID, AErrText}); }
    // Pops the newest error; false with 0 and an empty text when there is none.
    bool GetLastError(uint32_t& AErrID, QString& AErrText);
    void Clear() { FItems.clear(); }
    int Count() const { return static_cast<int>(FItems.size()); }

private:
    std::vector<TRError> FItems;
};

} // namespace USendToEDeklaracje
