#pragma once
// The assistant screen's windows and hooks, registered by the program's set-up.

void RegisterAssistantUiClasses();
