#pragma once
// Legal-basis and help texts of the boxes: the resource PODSTAWAPRAWNA read once on a loader thread,
// and the lookups that turn a box (or a list of text identifiers) into an HTML page.

#include "import/ng_exports.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

struct TResourceModule;
class IInterface;

namespace uDataWrap {

// One text of the resource.
struct TMyData {
    QString FGuid, FData, FPrzypisyGuids, FIdUstawy;
};

// Texts keyed by their identifier (letter case ignored), in document order.
class TMyDataList {
public:
    void Add(std::unique_ptr<TMyData> Data);
    int IndexOf(const QString& Guid) const;
    const TMyData* At(int Index) const { return FItems[size_t(Index)].get(); }
    int Count() const { return int(FItems.size()); }

private:
    std::vector<std::unique_ptr<TMyData>> FItems;
    QHash<QString, int> FIndex;
};

// Starts the loader thread (once; later calls do nothing until Reset).
void StartLoading(const TResourceModule* Module = nullptr);
// Waits for the loader and drops the tables; the next request loads again (tests use another module).
void Reset();

} // namespace uDataWrap

namespace uPodstawaPrawnaImpl {

// The HTML of a box or of an identifier list; empty when nothing applies. Blocks until the texts are loaded.
QString PodstawaPrawnaHtml(const QString& ElemId, const QString& PodstawaId, IInterface* Object);
QString PlikiPomocyHtml(const QString& ElemId, const QString& PodstawaId, IInterface* Object);
// The element name in the box tables ("N" + key) of a box's analytic, GUID or other text.
QString BoxKey(const QString& ElemId);

} // namespace uPodstawaPrawnaImpl

extern "C" {
// Html is allocated for the caller (FreeNGText); Object is the box form's data-transfer object or null.
RYCO_NG_EXPORT void GetPodstawaPrawna(const char16_t* ElemId, const char16_t* PodstawaId, char16_t** Html,
                                      void* Object);
RYCO_NG_EXPORT void GetPlikiPomocy(const char16_t* ElemId, const char16_t* PodstawaId, char16_t** Html,
                                   void* Object);
}
