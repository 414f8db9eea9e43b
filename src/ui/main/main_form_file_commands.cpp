// Opening, saving, renaming and copying settlement files, and the XML texts handed over by other windows.

#include "ui/main/main_form.h"

namespace uMainForm {

void TMainForm::Otworz() {}

void TMainForm::OpenFile(const QString& FileName) {
    FHistoryFileOpen = FileName;
    struct TReset {
        TMainForm* F;
        ~TReset() { F->FHistoryFileOpen.clear(); }
    } reset{this};
    Otworz();
}

void TMainForm::ImportZPoprzednichLat() {}

void TMainForm::Zapisz() { FSaved = false; }

void TMainForm::ZapiszJako(bool, bool) {}

void TMainForm::ZmienNazwe() {}

void TMainForm::KopiujRozliczenie() {}

bool TMainForm::OpenRozliczenieFromXML(const QString&) { return false; }

bool TMainForm::OpenRozliczenieFromXMLFile(const QString&, bool) { return false; }

bool TMainForm::OpenRozliczenieFromClipboard() { return false; }

} // namespace uMainForm
