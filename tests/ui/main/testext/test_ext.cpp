// A test extension library: a menu command that sends the request the test set and keeps the answer, a box
// extension, and a command that throws.

#include "platform/rycozub_ext.h"

#include <atomic>
#include <stdexcept>
#include <string>

namespace {

// Text that Execute and TestExtNotifyAgain pass to Notify. Until TestExtSetRequest is called it is
// empty, and an empty request is what goes out.
std::u16string gRequest;
std::u16string gLastResult;
// Counts SetResult calls, so a second answer with the same text can still be told from no answer.
int gResults = 0;
// This and gCallbackExt are kept as a pair, each holding one reference taken in Execute. Both are
// null before the first Execute that does not throw and again after TestExtDropCallback.
IRycoZubExtCallbackEvent* gCallback = nullptr;
IRycoZubExt* gCallbackExt = nullptr;

template <class Base> class TCounted : public Base {
public:
    void _AddRef() override { ++FCount; }
    void _Release() override {
        // The test uses the value the atomic decrement itself returns, so only one of several
        // releasing threads can see zero and delete.
        if (--FCount == 0) delete this;
    }
    // Refuses whatever interface is asked for and clears the output, so the caller is not left
    // with an old pointer. TFieldInfo overrides this.
    bool QueryInterface(const char16_t*, void** Obj) override {
        *Obj = nullptr;
        return false;
    }

protected:
    std::atomic<int> FCount{0};
};

// Objects start with a count of 0. This takes the first reference on behalf of the caller, whose
// single _Release then brings the count from 1 to 0 and deletes the object.
template <class T> T* Counted(T* P) {
    P->_AddRef();
    return P;
}

class TInfo : public TCounted<IRycoZubExtInfo> {
public:
    TInfo(std::u16string Caption, uint8_t Kind) : FCaption(std::move(Caption)), FKind(Kind) {}
    // The pointer leads into FCaption, so it is good only while the caller holds a reference to
    // this object.
    const char16_t* GetCaption() override { return FCaption.c_str(); }
    uint8_t GetKind() override { return FKind; }

private:
    std::u16string FCaption;
    uint8_t FKind;
};

class TFieldFormul : public TCounted<IRycoZubExtFieldFormul> {
public:
    const char16_t* GetSymbol() override { return u"P37_29"; }
    const char16_t* GetAnalytic(int32_t) override {
        return u"PIT37.PIT36PIT37.Podatnik.PIT36PIT37_PrzychSP.PIT36PIT37_ppPrzychSPKraj.Kwota";
    }
    int32_t GetAnalyticCount() override { return 1; }
};

class TFieldInfo : public TCounted<IRycoZubExtField> {
public:
    const char16_t* GetCaption() override { return u"Przelicz przychód"; }
    uint8_t GetKind() override { return cRycoZubExtKindField; }
    bool QueryInterface(const char16_t* IID, void** Obj) override {
        // Compared by content, because two equal identifiers may lie at different addresses. On
        // success the caller gets a reference of its own: an object fresh from GetInfo goes from 1
        // to 2 and needs two releases.
        if (std::u16string(IID) == IRycoZubExtField::IID) {
            _AddRef();
            *Obj = static_cast<IRycoZubExtField*>(this);
            return true;
        }
        *Obj = nullptr;
        return false;
    }
    int32_t GetFormulCount() override { return 1; }
    IRycoZubExtFieldFormul* GetFormul(int32_t) override { return Counted(new TFieldFormul()); }
    // The form symbol must match exactly, the analytic only has to contain the node's name. The
    // path from TFieldFormul, which goes on with ".Kwota", therefore matches, and so does another
    // box under the same node.
    bool IsFieldSupported(const char16_t* FormSymbol, const char16_t* Analytic) override {
        return std::u16string(FormSymbol) == u"P37_29" &&
               std::u16string(Analytic).find(u"PIT36PIT37_ppPrzychSPKraj") != std::u16string::npos;
    }
};

class TExt : public TCounted<IRycoZubExt> {
public:
    TExt(std::u16string Caption, uint8_t Kind, bool Throws)
        : FCaption(std::move(Caption)), FKind(Kind), FThrows(Throws) {}
    // A box extension describes itself with the boxes it serves, as its list item does.
    IRycoZubExtInfo* GetInfo() override {
        if (FKind == cRycoZubExtKindField) return Counted<IRycoZubExtInfo>(new TFieldInfo());
        return Counted(new TInfo(FCaption, FKind));
    }
    void Execute(intptr_t, intptr_t, const char16_t*, IRycoZubExtCallbackEvent* Callback) override {
        // Thrown before the globals are touched, so a failing command leaves the pair kept from an
        // earlier one in place.
        if (FThrows) throw std::runtime_error("awaria rozszerzenia");
        if (gCallback) gCallback->_Release();
        if (gCallbackExt) gCallbackExt->_Release();
        gCallback = Callback;
        gCallback->_AddRef();
        gCallbackExt = this;
        // The extension holds a reference to itself through gCallbackExt. Without it, the pointer
        // would dangle once the caller released the extension, and TestExtNotifyAgain would use
        // it.
        _AddRef();
        Callback->Notify(this, gRequest.c_str());
    }
    void SetResult(const char16_t* JSON) override {
        // The text is copied, so it outlives the call. A null answer is kept as empty text and
        // still counted.
        gLastResult = JSON ? JSON : u"";
        ++gResults;
    }

private:
    std::u16string FCaption;
    uint8_t FKind;
    bool FThrows;
};

class TItem : public TCounted<IRycoZubIntfItem> {
public:
    TItem(std::u16string Caption, uint8_t Kind, bool Throws)
        : FCaption(std::move(Caption)), FKind(Kind), FThrows(Throws) {}
    const char16_t* GetCaption() override { return FCaption.c_str(); }
    IRycoZubExtInfo* GetInfo() override {
        if (FKind == cRycoZubExtKindField) return Counted<IRycoZubExtInfo>(new TFieldInfo());
        return Counted(new TInfo(FCaption, FKind));
    }
    // Each call makes a new extension. The request and the answer live in the globals, so they do
    // not depend on which instance ran.
    IRycoZubExt* GetExt() override { return Counted(new TExt(FCaption, FKind, FThrows)); }

private:
    std::u16string FCaption;
    uint8_t FKind;
    bool FThrows;
};

class TList : public TCounted<IRycoZubIntfList> {
public:
    // Must agree with the cases of GetItem, which serves indexes 0 to 2 and returns null for
    // others.
    int32_t GetCount() override { return 3; }
    IRycoZubIntfItem* GetItem(int32_t Index) override {
        switch (Index) {
        case 0:
            return Counted(new TItem(u"Policz PIT-37", cRycoZubExtKindMenu, false));
        case 1:
            return Counted(new TItem(u"Przelicz przychód", cRycoZubExtKindField, false));
        case 2:
            return Counted(new TItem(u"Rozszerzenie z błędem", cRycoZubExtKindMenu, true));
        default:
            return nullptr;
        }
    }
    void Reserved() override {}
};

} // namespace

extern "C" __attribute__((visibility("default"))) void GetRycoZubIntfList(IRycoZubIntfList** List) {
    *List = Counted(new TList());
}

// The test's handles on the extension.
extern "C" __attribute__((visibility("default"))) void TestExtSetRequest(const char16_t* JSON) {
    gRequest = JSON;
}
extern "C" __attribute__((visibility("default"))) const char16_t* TestExtLastResult() {
    // Points into gLastResult, so the next SetResult can invalidate it; copy the text before
    // running another command.
    return gLastResult.c_str();
}
extern "C" __attribute__((visibility("default"))) int TestExtResultCount() {
    return gResults;
}
// Sends the request again through the kept callback (on the calling thread).
extern "C" __attribute__((visibility("default"))) void TestExtNotifyAgain() {
    if (gCallback) gCallback->Notify(gCallbackExt, gRequest.c_str());
}
extern "C" __attribute__((visibility("default"))) void TestExtDropCallback() {
    if (gCallback) gCallback->_Release();
    if (gCallbackExt) gCallbackExt->_Release();
    // Cleared after the release, so that a second drop does nothing and the next Execute does not
    // release the old pair again.
    gCallback = nullptr;
    gCallbackExt = nullptr;
}
