#pragma once
// The summary page of a main window for the tax year, and the registration of the summary's classes.

// The summary's window classes made known to the main windows and the year (run at set-up, before a
// calculation module reads them).
void RegisterPodsumowanieClasses();
