#include "assistant/ui/asystent_topic_registration.h"

#include "assistant/ui/asystent_internet_frame.h"
#include "assistant/ui/asystent_rehabilitacja_frame.h"
#include "assistant/ui/asystent_skladki_spol_gosp_frame.h"

void RegisterAsystentTopicClasses() {
    uAsystentRehabilitacjaFrame::RegisterRehabilitacjaTopic();
    uAsystentInternetFrame::RegisterInternetTopic();
    uAsystentSkladkiSpolGospFrame::RegisterSkladkiSpolGospTopic();
}
