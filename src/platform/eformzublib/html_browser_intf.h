#pragma once
// The e-form library's HTML browser: the program registers the window that shows it (the library has
// no windows of its own), callers get the interface by GetHTMLBrowserIntf, show a page with options and
// hear through their event object when the page's switches change.

#include <cstdint>

class IHTMLBrowserEvent {
public:
    // States: lines name=value of the switches; OutValue: "HTML=" and the page to show instead.
    // OutValue is allocated with new[] by the event and freed by the caller with delete[].
    virtual void OnEvent(const char16_t* States, char16_t** OutValue) = 0;

protected:
    ~IHTMLBrowserEvent() = default;
};

class IHTMLBrowserIntf {
public:
    // Shows the page modally over the window of Handle. Options: lines "Print=1",
    // "checkbox=Name,"Caption",1".
    virtual void Show(intptr_t Handle, const char16_t* HTML, const char16_t* Caption,
                      const char16_t* Options) = 0;
    virtual void SetEvent(IHTMLBrowserEvent* Event) = 0;
    virtual void Release() = 0;

protected:
    ~IHTMLBrowserIntf() = default;
};

// The program's window: shows the page and calls Event (may be none) on every switch.
using THTMLBrowserWindowFunc = void (*)(intptr_t Handle, const char16_t* HTML, const char16_t* Caption,
                                        const char16_t* Options, IHTMLBrowserEvent* Event);

extern "C" {
// Intf receives a new interface, or none when no window is registered.
void GetHTMLBrowserIntf(void** Intf);
void SetEFormZubLibHTMLBrowser(THTMLBrowserWindowFunc Func);
}
