#pragma once
// The border between the program and the data-assistant plug-in ("libRycoZubPrep.so"): counted interfaces
// whose first methods add and release a reference, texts as UTF-16 strings valid for the call, and the
// plug-in's one export. Header only: the plug-in includes it as it stands.

#include <cstdint>

class IRycoPrepUnknown {
public:
    virtual void _AddRef() = 0;
    virtual void _Release() = 0;

protected:
    virtual ~IRycoPrepUnknown() = default;
};

// A text handed back over the border: the callee assigns it, the caller owns it.
class IRycoPrepText {
public:
    virtual void Assign(const char16_t* Text) = 0;

protected:
    ~IRycoPrepText() = default;
};

// The identity of one assistant window as the plug-in hands it out; 0 is none.
struct TRycoPrepID {
    int64_t FormID = 0;
};

// The plug-in's interface.
class IRycoPrepIntfs : public IRycoPrepUnknown {
public:
    // Opens the assistant window, loading Data (a settlement's XML) unless it is empty.
    virtual bool OpenPrepWindow(const char16_t* Data, TRycoPrepID* Form, IRycoPrepText* ErrorText) = 0;
    // Brings the window forward and loads Data unless it is empty.
    virtual bool ShowPrepWindow(TRycoPrepID FormID, const char16_t* Data, IRycoPrepText* ErrorText) = 0;
    // Whether the assistant agrees that the program closes.
    virtual bool CanClosePrepWindow(TRycoPrepID FormID) = 0;
    // Opens the conversion of a return (Data: the settlement's XML) in the assistant.
    virtual bool TransferFile(const char16_t* Data, IRycoPrepText* ErrorText) = 0;
};

// The program's interface for the plug-in: a generated settlement opens in a main window.
class IRycoPrepEvents : public IRycoPrepUnknown {
public:
    virtual bool NewRozliczenieFromXML(const char16_t* XML, int64_t* WindowHandle,
                                       IRycoPrepText* ErrorText) = 0;
};

// The export: Intfs counted for the caller; False with ErrorText when the plug-in refuses to start.
extern "C" {
using TGetRycoPrepIntfs = bool (*)(intptr_t AppHandle, IRycoPrepEvents* Events, IRycoPrepIntfs** Intfs,
                                   IRycoPrepText* ErrorText);
}
