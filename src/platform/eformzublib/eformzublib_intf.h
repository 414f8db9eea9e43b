#pragma once
// The e-form library's interfaces as the program and the library share them. The library is a separate
// shared object: only this header crosses the border, so it needs nothing but Qt Core. The counted base
// has the method order of the program's interfaces, so one object may serve both families.

#include <QString>
#include <QStringList>
#include <QUuid>
#include <cstdint>
#include <functional>

class IEFormZubLibUnknown {
public:
    virtual int QueryInterface(const QUuid& IID, void** Obj) = 0;
    virtual int _AddRef() = 0;
    virtual int _Release() = 0;

protected:
    ~IEFormZubLibUnknown() = default;
};

// Prints the receipt of a sent document (implemented by the settlement document).
class IEFormZubLibUPOPrint : public virtual IEFormZubLibUnknown {
public:
    virtual void Exec(intptr_t ParentWindowHandle, const QString& Status, const QString& XML,
                      const QString& UPO) = 0;

protected:
    ~IEFormZubLibUPOPrint() = default;
};

// The previous year's amount authorising a sending, in ten-thousandths of a złoty; true when given.
class IEFormZubLibGetKwotaPop : public virtual IEFormZubLibUnknown {
public:
    virtual bool GetKwota(intptr_t ParentWindowHandle, int64_t& Kwota) = 0;

protected:
    ~IEFormZubLibGetKwotaPop() = default;
};

// Told by the library when a form's result text changed (implemented by the adapter).
class IEFormZubLibOnSaveData : public virtual IEFormZubLibUnknown {
public:
    virtual void SaveFormData(const QString& ID, const QString& Unused) = 0;

protected:
    ~IEFormZubLibOnSaveData() = default;
};

class IEFormZubLibMainIntf : public virtual IEFormZubLibUnknown {
public:
    static inline const QUuid IID = QUuid::fromString(u"{44DCC2B7-C423-488A-A92B-A99947B513AF}");
    virtual void Reserved1() = 0;
    virtual void AddData(const QString& Text) = 0;
    virtual void AddDIGX(const QString& DIGXName, const QString& DIGXText) = 0;
    virtual void Reserved4() = 0;
    // Sends one form by symbol without the wizard (the PIT-OP wizard's own use).
    virtual int16_t SendForm(const QString& FormSymbol, intptr_t ParentWindow) = 0;
    virtual int16_t ShowWizard(intptr_t ParentWindow, int A, int B, int C) = 0;
    virtual void Reserved7() = 0;
    virtual int16_t GetFormData(const QString& ID, QString& Text, int Mode) = 0;
    virtual void Reserved9() = 0;

protected:
    ~IEFormZubLibMainIntf() = default;
};

class IEFormZubLibMainExIntf : public virtual IEFormZubLibMainIntf {
public:
    static inline const QUuid IID = QUuid::fromString(u"{582F614E-BF08-429B-BA1E-E573E1E80D57}");
    virtual void SetUPOPrintIntf(IEFormZubLibUPOPrint* Value) = 0;
    virtual void SetGetKwotaPopIntf(IEFormZubLibGetKwotaPop* Value) = 0;
    virtual void SetOnSaveDataIntf(IEFormZubLibOnSaveData* Value) = 0;

protected:
    ~IEFormZubLibMainExIntf() = default;
};

// The steps of the library's wizard, shown by the program's e-filing window, which registers itself with
// SetEFormZubLibWizard. Without a registered wizard the library sends nothing. Every call comes on the
// thread that called ShowWizard or SendForm; the gateway is waited for meanwhile without blocking it.
class IEFormZubLibWizard {
public:
    virtual ~IEFormZubLibWizard() = default;
    // A run begins over the parent window; EndRun follows always, also after an exception.
    virtual void BeginRun(intptr_t ParentWindow) {}
    virtual void EndRun() {}
    // The planned action per form, one line each, and the declarations that fail their check (form, box and
    // fault per line; they are not sent). Without AnyWork there is nothing to send or fetch: the window
    // only closes and the answer is false. False cancels before anything is sent.
    virtual bool ConfirmPlan(intptr_t ParentWindow, const QStringList& Actions, const QStringList& Failures,
                             bool AnyWork) = 0;
    // The authorisation amount of Person (names and the identifier's last four digits), in ten-thousandths of
    // a złoty; false cancels. FromFile, when given, reads it from the program's settlement of the year before
    // (false: none was read).
    virtual bool AskKwota(intptr_t ParentWindow, const QString& Person, int64_t& Kwota,
                          const std::function<bool(int64_t&)>& FromFile) = 0;
    virtual void Progress(const QString& Text, int Done, int Total) = 0;
    // The outcome per form, or why nothing was sent.
    virtual void ShowStatuses(intptr_t ParentWindow, const QStringList& Statuses) = 0;
    // Asked while waiting for the gateway: true stops the waiting.
    virtual bool Cancelled() { return false; }
};

// The e-filing definition (DIGX) the library reads, one "name=value" per line in sections:
//   [DIGX]           KodFormularza, KodSystemowy, WersjaSchemy, Wariant, Namespace (of the main form)
//   [Pozycje]        <box symbol>=<element path>;<format>[;R]   (R: required)
//   [Zalacznik:<symbol>]  Element (its path under the root) and the header keys above, for an annex
//   [Pozycje:<symbol>]    the annex's rows
// Formats: gr (amount with grosze), zl (whole złoty), data, liczba, tekst:<length>, opcja:<a|b|...>, nip,
// pesel; nippesel (a NIP or a PESEL: the path names the parent, the number goes into its child "NIP" or
// "PESEL" by which one it is); cel (the purpose of filing, not a box value: 1 a return, 2 a correction, by
// the form's correction flag; written right after the header's form variant). Paths are element names
// joined by "/" below the root "Deklaracja".

extern "C" {
// The library's entry point: the interface with one reference counted for the caller.
using TGetEFormZubLibMainExIntf = void (*)(IEFormZubLibMainIntf** Intf);
// The current state of a sending by its reference number; non-zero on success. Out texts go into the
// caller's buffers (at most Size - 1 characters and a zero).
using TReadStatus = int16_t (*)(intptr_t ParentWindow, const char16_t* RefId, char16_t* OutText,
                                int OutTextSize, int32_t* StatusNo, char16_t* StatusTx, int StatusTxSize,
                                int Reserved1, int Reserved2);
using TSetEFormZubLibWizard = void (*)(IEFormZubLibWizard* Wizard);
}
