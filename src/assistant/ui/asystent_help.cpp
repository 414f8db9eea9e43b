/*
 * Turns one help entry into a browser window: the entry's kind decides whether the HTML comes from
 * the active calculation module, a help topic, the help archive or the entry's own text. The
 * module is looked up through the owner on each event, so an entry never holds a pointer to it.
 * The context menu tells its owner first and then decides whether to open.
 */
#include "assistant/ui/asystent_help.h"

#include "app/calc_module_ng.h"
#include "app/core.h"
#include "app/rozliczenie_core.h"
#include "import/year/help_file_module.h"
#include "ui/controls/base_windows.h"
#include "ui/controls/browser_windows.h"
#include "ui/controls/color_utils.h"

namespace uAsystentControls {

namespace asystent_help {

// Null when the owner lies on no main window, or that window has no core or no active module;
// callers must test it.
TCalcModuleNG* ActiveModuleOf(QObject* Owner) {
    TMainFormInternal* main = TMainFormInternal::FindMainFormByOwner(Owner);
    TRozliczenieCore* core = main ? main->RozliczenieCore() : nullptr;
    return core ? core->ActiveCalcModuleNG() : nullptr;
}

THelpFileModule* HelpModule() {
    return Core ? static_cast<THelpFileModule*>(Core->Module(TCoreModuleKind::cmHelpFile).get()) : nullptr;
}

} // namespace asystent_help

// ----- help entry -----

THelpController::THelpController(QObject* AOwner, THelpType HelpType) : FOwner(AOwner), FHelpType(HelpType) {}

void THelpController::Event(QObject* Sender) {
    Q_UNUSED(Sender);
    // Without a module html stays empty, yet the two module kinds still call the browser window.
    TCalcModuleNG* module = asystent_help::ActiveModuleOf(FOwner);
    QString html;
    switch (FHelpType) {
    case htPlikiPomocy:
        // The answer's path first; a path the help does not know may still be a known identifier.
        if (module) module->GetPlikiPomocy(Analytic, QString(), html, nullptr);
        if (module && html.trimmed().isEmpty()) module->GetPlikiPomocy(QString(), Analytic, html, nullptr);
        ShowHTMLTextInBrowserForm(FOwner, Caption, html);
        break;
    case htPodstawaPrawna:
        if (module) module->GetPodstawaPrawna(Analytic, QString(), html, nullptr);
        ShowHTMLTextInBrowserForm(FOwner, Caption, html);
        break;
    case htResourceHTML:
        ShowHelpTopicInBrowserForm(FOwner, Analytic, Caption);
        break;
    case htResourceHTML2:
        // The assistant's help archives are not shipped: without one the entry opens nothing.
        if (THelpFileModule* help = asystent_help::HelpModule())
            help->ShowHelpMenuHtml(FOwner.data(), Caption, Analytic, HTMLIndex, false);
        break;
    case htText:
        ShowHTMLTextInBrowserForm(FOwner, Caption, Text);
        break;
    }
}

// ----- context menu -----

void TPopupMenuControl::Popup(double X, double Y) {
    if (OnBeforePopup) OnBeforePopup(this);
    // The flag is read after the callback, so a callback that disables the menu keeps this very
    // popup shut.
    if (FEnabled) ::TPopupMenuControl::Popup(X, Y);
}

} // namespace uAsystentControls
