#pragma once
// The border between the program and its extension libraries ("*.RycoZubExt.so"): counted interfaces whose
// first methods add and release a reference, texts as UTF-16 strings, and the library's one export.
// Header only: extension libraries include it as it stands.
//
// Counting: an object returned by a method (or by the export) is counted once for the caller, who releases
// it. A text returned by a method stays valid until the next call on the same object or its release; a text
// passed in is valid for the call only.

#include <cstdint>

class IRycoZubExtUnknown {
public:
    virtual void _AddRef() = 0;
    virtual void _Release() = 0;
    // The object's interface of that identifier (braced upper-case text) counted for the caller, or false.
    virtual bool QueryInterface(const char16_t* IID, void** Obj) = 0;

protected:
    virtual ~IRycoZubExtUnknown() = default;
};

class IRycoZubExtInfo;
class IRycoZubExt;
class IRycoZubIntfItem;

// Kinds of IRycoZubExtInfo::GetKind.
constexpr uint8_t cRycoZubExtKindField = 1;
constexpr uint8_t cRycoZubExtKindMenu = 3;

class IRycoZubIntfList : public IRycoZubExtUnknown {
public:
    virtual int32_t GetCount() = 0;
    virtual IRycoZubIntfItem* GetItem(int32_t Index) = 0;
    // Never called by the program.
    virtual void Reserved() = 0;
};

class IRycoZubIntfItem : public IRycoZubExtUnknown {
public:
    virtual const char16_t* GetCaption() = 0;
    virtual IRycoZubExtInfo* GetInfo() = 0;
    virtual IRycoZubExt* GetExt() = 0;
};

class IRycoZubExtInfo : public IRycoZubExtUnknown {
public:
    virtual const char16_t* GetCaption() = 0;
    virtual uint8_t GetKind() = 0;
};

class IRycoZubExtFieldFormul : public IRycoZubExtUnknown {
public:
    virtual const char16_t* GetSymbol() = 0;
    virtual const char16_t* GetAnalytic(int32_t Index) = 0;
    virtual int32_t GetAnalyticCount() = 0;
};

// Asked of the info object of a box extension through QueryInterface.
class IRycoZubExtField : public IRycoZubExtInfo {
public:
    static constexpr const char16_t* IID = u"{6C6A80BC-5976-43F3-8263-DDA963B4A29A}";
    virtual int32_t GetFormulCount() = 0;
    virtual IRycoZubExtFieldFormul* GetFormul(int32_t Index) = 0;
    virtual bool IsFieldSupported(const char16_t* FormSymbol, const char16_t* Analytic) = 0;
};

// Implemented by the program: the extension hands a form as JSON; the answer comes through SetResult.
class IRycoZubExtCallbackEvent : public IRycoZubExtUnknown {
public:
    virtual void Notify(IRycoZubExt* Extension, const char16_t* JSON) = 0;
};

class IRycoZubExt : public IRycoZubExtUnknown {
public:
    virtual IRycoZubExtInfo* GetInfo() = 0;
    // Handles are the program's and its window's identifiers; the extension may keep the callback.
    virtual void Execute(intptr_t AppHandle, intptr_t WindowHandle, const char16_t* JSON,
                         IRycoZubExtCallbackEvent* Callback) = 0;
    virtual void SetResult(const char16_t* JSON) = 0;
};

// The export of every extension library: the list counted for the caller; null offers nothing.
extern "C" {
using TGetRycoZubIntfList = void (*)(IRycoZubIntfList** List);
}
