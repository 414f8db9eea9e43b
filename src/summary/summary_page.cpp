#include "summary/summary_page.h"

void RegisterPodsumowanieClasses() {}
