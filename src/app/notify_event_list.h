#pragma once
// A list of notify handlers called together with one sender.

#include <functional>
#include <vector>

class TNotifyEventList {
public:
    using TNotifyEvent = std::function<void(void* Sender)>;
    void Add(TNotifyEvent Handler) { FHandlers.push_back(std::move(Handler)); }
    void Clear() { FHandlers.clear(); }
    int Count() const { return int(FHandlers.size()); }
    void BroadCast(void* Sender) const {
        const auto copy = FHandlers;
        for (const auto& h : copy)
            if (h) h(Sender);
    }

private:
    std::vector<TNotifyEvent> FHandlers;
};
