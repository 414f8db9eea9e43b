#pragma once
// A list of notify handlers called together with one sender. A handler is known by its object and a
// code (any stable pointer its subscriber chooses, usually a member function's name); removal compares both.

#include <functional>
#include <vector>

class TNotifyEventList {
public:
    using TNotifyEvent = std::function<void(void* Sender)>;

    void Add(TNotifyEvent Handler, const void* Object = nullptr, const void* Code = nullptr) {
        FHandlers.push_back({std::move(Handler), Object, Code});
    }
    // Removes the first handler added with this object and code; false when there is none.
    bool Remove(const void* Object, const void* Code = nullptr) {
        for (auto it = FHandlers.begin(); it != FHandlers.end(); ++it)
            if (it->Object == Object && it->Code == Code) {
                FHandlers.erase(it);
                return true;
            }
        return false;
    }
    void Clear() { FHandlers.clear(); }
    int Count() const { return int(FHandlers.size()); }

    // While locked nothing is called and nothing is queued.
    bool LockBroadCast() const { return FLockBroadCast; }
    void SetLockBroadCast(bool Value) { FLockBroadCast = Value; }

    void BroadCast(void* Sender) const {
        if (FLockBroadCast) return;
        // A handler may add or remove handlers while the list is broadcast.
        const auto copy = FHandlers;
        for (const auto& h : copy)
            if (h.Handler) h.Handler(Sender);
    }

private:
    struct THandler {
        TNotifyEvent Handler;
        const void* Object;
        const void* Code;
    };
    std::vector<THandler> FHandlers;
    bool FLockBroadCast = false;
};
