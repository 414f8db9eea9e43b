#pragma once
// The windows of the field tools and the help that the main window finds by class name: the notes of
// the focused box or form, the users' questions, and the e-form library's HTML browser.

void RegisterFieldToolWindows();
