/*
 * Makes the note window and the help search available under their class names, and hands the
 * library the function that shows its HTML browser.
 */
#include "ui/main/field_tool_windows.h"

#include "ui/controls/help_search_form.h"
#include "ui/controls/html_browser_form.h"
#include "ui/formview/formul_tooltip_note_form.h"
#include "ui/main/main_form_windows.h"

#include "app/send_to_edek_lib.h"

void RegisterFieldToolWindows() {
    RegisterMainFormWindow(uMainFormWindows::cFormulNoteForm, [](QWidget* Owner, const QString&) {
        // An owner of another type is passed on as null by the cast.
        return TFormulTooltipNoteForm::ShowForMainForm(dynamic_cast<TMainFormInternal*>(Owner)) ? 1 : 0;
    });
    RegisterMainFormWindow(uMainFormWindows::cHelpSearchForm, [](QWidget* Owner, const QString& Argument) {
        return THelpSearchForm::ShowHelpSearch(dynamic_cast<TMainFormInternal*>(Owner), Argument);
    });
    TSendToEdekLib::SetHTMLBrowserWindow(&THTMLBrowserForm::ShowForLibrary);
}
