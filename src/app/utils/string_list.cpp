/*
 * Holds the wrapper methods that need more than a one-line call: appending from other lists,
 * translating the duplicate rule between two enums, and removing by object.
 */
#include "app/utils/string_list.h"

// Reads the source through its interface, so only strings are copied; the two overloads below
// bring the object pointers along too.
void TStringList_::AddStrings(const IStringListPtr& Strings) {
    if (!Strings) return;
    BeginUpdate();
    for (int i = 0; i < Strings->Count(); ++i)
        Add(Strings->GetStrings(i));
    EndUpdate();
}

void TStringList_::AddStrings(const TStringList_* Strings) {
    if (!Strings) return;
    FStringList.AddStrings(Strings->FStringList);
}

void TStringList_::AddStrings(const TStringListCore* Strings) {
    if (!Strings) return;
    FStringList.AddStrings(*Strings);
}

TDuplicates_ TStringList_::GetDuplicates() const {
    switch (FStringList.Duplicates) {
    case TDuplicates::dupIgnore:
        return dupIgnore_;
    case TDuplicates::dupAccept:
        return dupAccept_;
    default:
        return dupError_;
    }
}

void TStringList_::SetDuplicates(int Value) {
    switch (Value) {
    case dupIgnore_:
        FStringList.Duplicates = TDuplicates::dupIgnore;
        break;
    case dupAccept_:
        FStringList.Duplicates = TDuplicates::dupAccept;
        break;
    default:
        FStringList.Duplicates = TDuplicates::dupError;
        break;
    }
}

// Returns the index the item had, or -1; with OwnsObjects on, Delete frees the object as well.
int TStringList_::RemoveObject(const QObject* AObject) {
    const int i = FStringList.IndexOfObject(AObject);
    if (i >= 0) FStringList.Delete(i);
    return i;
}
