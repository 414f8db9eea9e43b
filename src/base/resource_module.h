#pragma once
// A resource root, handed as a plain pointer to the libraries the program loads at run time (they read
// the program's resources through it without linking the framework).

#include <QString>

struct TResourceModule {
    QString Root; // ":/rc" for the program, or a folder path
};
