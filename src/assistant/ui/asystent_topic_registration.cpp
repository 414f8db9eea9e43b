#include "assistant/ui/asystent_topic_registration.h"

#include "assistant/ui/asystent_internet_frame.h"

void RegisterAsystentTopicClasses() {
    uAsystentInternetFrame::RegisterInternetTopic();
}
