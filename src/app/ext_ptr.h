#pragma once
// A counted reference of an extension library's object, shared by its copies.

template <class T> class TExtPtr {
public:
    TExtPtr() = default;
    // Takes over a reference counted for the caller.
    static TExtPtr Adopt(T* P) {
        TExtPtr r;
        r.FP = P;
        return r;
    }
    TExtPtr(const TExtPtr& Other) : FP(Other.FP) {
        if (FP) FP->_AddRef();
    }
    TExtPtr& operator=(const TExtPtr& Other) {
        if (this == &Other) return *this;
        T* old = FP;
        FP = Other.FP;
        if (FP) FP->_AddRef();
        if (old) old->_Release();
        return *this;
    }
    ~TExtPtr() {
        if (FP) FP->_Release();
    }
    T* operator->() const { return FP; }
    T* Get() const { return FP; }
    explicit operator bool() const { return FP != nullptr; }

private:
    T* FP = nullptr;
};
