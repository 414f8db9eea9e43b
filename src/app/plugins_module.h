#pragma once
// The extension libraries of the program folder ("*.RycoZubExt.so"), loaded once when the core starts and
// kept until it ends.

#include "platform/rycozub_ext.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QLibrary;
class TPluginsModule;

class TPluginLibrary {
public:
    ~TPluginLibrary();
    TPluginLibrary(const TPluginLibrary&) = delete;
    TPluginLibrary& operator=(const TPluginLibrary&) = delete;

    // Loads FileName (a full path) and appends it to Plugins when it offers a list; a file that does not
    // load, lacks the export or offers nothing is skipped (with a log line).
    static void TryToLoad(std::vector<std::unique_ptr<TPluginLibrary>>& Plugins, const QString& FileName);

    QString FileName() const { return FFileName; }
    IRycoZubIntfList* RycoZubIntfList() const { return FRycoZubIntfList; }

private:
    TPluginLibrary() = default;
    std::unique_ptr<QLibrary> FHandle;
    QString FFileName;
    IRycoZubIntfList* FRycoZubIntfList = nullptr;
};

class TPluginsModule {
public:
    // Folder: the program's folder when empty.
    explicit TPluginsModule(const QString& Folder = QString());
    ~TPluginsModule();
    TPluginsModule(const TPluginsModule&) = delete;
    TPluginsModule& operator=(const TPluginsModule&) = delete;

    const std::vector<std::unique_ptr<TPluginLibrary>>& Plugins() const { return FPlugins; }
    // The extension of a box: the first item of kind 1 whose info serves that form symbol and analytic path
    // (counted for the caller), or nullptr.
    IRycoZubExt* FindFieldExt(const QString& FormSymbol, const QString& Analytic,
                              QString* Caption = nullptr) const;
    // Each library's first item of kind 1 that serves that form symbol and analytic path, in library order,
    // until Visit answers false.
    void ForEachFieldExtItem(const QString& FormSymbol, const QString& Analytic,
                             const std::function<bool(IRycoZubIntfItem*)>& Visit) const;

private:
    std::vector<std::unique_ptr<TPluginLibrary>> FPlugins;
};

// Holds an extension object counted for us and releases it.
template <class T> struct TAdopted {
    T* P;
    explicit TAdopted(T* Value) : P(Value) {}
    ~TAdopted() {
        if (P) P->_Release();
    }
    TAdopted(const TAdopted&) = delete;
    TAdopted& operator=(const TAdopted&) = delete;
};

// Texts over the border.
inline const char16_t* ExtText(const QString& Text) {
    return reinterpret_cast<const char16_t*>(Text.utf16());
}
inline QString ExtString(const char16_t* Text) {
    return Text ? QString::fromUtf16(Text) : QString();
}
