#pragma once
// The e-form library's interfaces as the program and the library share them. The library is a separate
// shared object: only this header crosses the border, so it needs nothing but Qt Core. The counted base
// has the method order of the program's interfaces, so one object may serve both families.

#include <QString>
#include <QUuid>
#include <cstdint>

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

extern "C" {
// The library's entry point: the interface with one reference counted for the caller.
using TGetEFormZubLibMainExIntf = void (*)(IEFormZubLibMainIntf** Intf);
}
