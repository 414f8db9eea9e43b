#pragma once
// One field popup of a kind at a time: the flag is set for the popup's life and cleared on every way
// out, an exception included.

class TPopupBusyGuard {
public:
    explicit TPopupBusyGuard(bool& Flag) : FFlag(Flag), FTaken(!Flag) {
        if (FTaken) FFlag = true;
    }
    ~TPopupBusyGuard() {
        if (FTaken) FFlag = false;
    }
    TPopupBusyGuard(const TPopupBusyGuard&) = delete;
    TPopupBusyGuard& operator=(const TPopupBusyGuard&) = delete;
    // False when another popup of the kind was open already.
    bool Taken() const { return FTaken; }

private:
    bool& FFlag;
    bool FTaken;
};
