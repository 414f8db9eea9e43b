#pragma once
// The data-assistant plug-in, loaded on first use: its interface obtained once and kept until the core ends.

#include "app/utils/dll_base_module.h"
#include "platform/rycoprep_intf.h"

#include <QString>

// A text the plug-in assigns.
class TRycoPrepText : public IRycoPrepText {
public:
    void Assign(const char16_t* Text) override { FText = Text ? QString::fromUtf16(Text) : QString(); }
    QString FText;
};

class TRycoPrepModule : public TDLLBaseModule {
public:
    // Events: the program's side, kept (counted) for the plug-in. Loads the library at once.
    explicit TRycoPrepModule(IRycoPrepEvents* Events);
    ~TRycoPrepModule() override;

    QString GetDLLFileName() override;
    void FreeLibrary() override;
    // The plug-in's interface, obtained on the first call; raises ERycoError when the export is missing or
    // the plug-in refuses (a later call tries again).
    IRycoPrepIntfs* GetRycoPrepIntfs();
    bool HasIntfs() const { return FIntfs != nullptr; }

    // The file of the plug-in; tests put their own in.
    static void SetLibraryFileName(const QString& FileName);

private:
    IRycoPrepEvents* FEvents;
    IRycoPrepIntfs* FIntfs = nullptr;
};

// The core's events for the plug-in: a generated settlement opens through TCore::NewRozliczenieFromXML.
IRycoPrepEvents* CoreRycoPrepEvents();
