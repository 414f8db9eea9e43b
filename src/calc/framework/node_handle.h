#pragma once
// A weak handle to a node: it reads null once the node has been freed, so an object outside the tree
// (a data-transfer item, a wrapper) can hold on to a box without reaching freed memory. The node makes
// its cell on the first request only, so nodes nobody watches pay nothing but one empty pointer.

#include <memory>

class TFormNode;

struct TFormNodeHandleCell {
    TFormNode* Node = nullptr;
};

class TFormNodeHandle {
public:
    TFormNodeHandle() = default;
    explicit TFormNodeHandle(std::shared_ptr<TFormNodeHandleCell> pCell) : FCell(std::move(pCell)) {}

    TFormNode* Get() const { return FCell ? FCell->Node : nullptr; }
    // The node as one of its classes (the caller knows the class it bound).
    template <class T> T* As() const { return static_cast<T*>(Get()); }
    bool Alive() const { return Get() != nullptr; }
    void Reset() { FCell.reset(); }

private:
    std::shared_ptr<TFormNodeHandleCell> FCell;
};
