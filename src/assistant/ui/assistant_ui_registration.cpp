#include "assistant/ui/assistant_ui_registration.h"

#include "assistant/ui/asystent.h"
#include "assistant/ui/asystent_base_form.h"
#include "assistant/ui/asystent_dialog_forms.h"
#include "assistant/ui/asystent_topic_registration.h"
#include "summary/summary_controls.h"

void RegisterAssistantUiClasses() {
    // The summary's posts and the split window reach the engine's set while the assistant page is open.
    PodsumowanieAsystentProvider() = &AsystentPodsumowanie;
    TPIT40A10ADialog::RegisterWindow();
    RegisterAsystentBaseFrames();
    RegisterAsystentTopicClasses();
}
