#pragma once
// The topic collections of the assistant, registered under their class names for the controller's
// creation table.

void RegisterAsystentTopicClasses();
