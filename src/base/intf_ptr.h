#pragma once
// An intrusive smart pointer for reference-counted interfaces (objects counting through `_AddRef` and
// `_Release`, which may free themselves at zero). A `std::shared_ptr` cannot be used: the object decides
// itself whether a count of zero frees it.

#include <cstddef>
#include <utility>

template <class T> class TIntfPtr {
public:
    TIntfPtr() = default;
    TIntfPtr(std::nullptr_t) {}
    TIntfPtr(T* p) : FPtr(p) {
        if (FPtr) FPtr->_AddRef();
    }
    TIntfPtr(const TIntfPtr& o) : TIntfPtr(o.FPtr) {}
    TIntfPtr(TIntfPtr&& o) noexcept : FPtr(std::exchange(o.FPtr, nullptr)) {}
    template <class U> TIntfPtr(const TIntfPtr<U>& o) : TIntfPtr(static_cast<T*>(o.Get())) {}
    ~TIntfPtr() { Reset(); }

    TIntfPtr& operator=(const TIntfPtr& o) {
        TIntfPtr(o).Swap(*this);
        return *this;
    }
    TIntfPtr& operator=(TIntfPtr&& o) noexcept {
        TIntfPtr(std::move(o)).Swap(*this);
        return *this;
    }
    TIntfPtr& operator=(T* p) {
        TIntfPtr(p).Swap(*this);
        return *this;
    }

    void Reset() {
        if (T* p = std::exchange(FPtr, nullptr)) p->_Release();
    }
    void Swap(TIntfPtr& o) noexcept { std::swap(FPtr, o.FPtr); }
    // Takes over a reference already counted for the caller (no further `_AddRef`).
    static TIntfPtr Adopt(T* p) {
        TIntfPtr r;
        r.FPtr = p;
        return r;
    }

    T* Get() const { return FPtr; }
    T* operator->() const { return FPtr; }
    T& operator*() const { return *FPtr; }
    explicit operator bool() const { return FPtr != nullptr; }
    bool operator==(const TIntfPtr& o) const { return FPtr == o.FPtr; }
    bool operator==(std::nullptr_t) const { return FPtr == nullptr; }

private:
    T* FPtr = nullptr;
};
