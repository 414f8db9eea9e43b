#pragma once
// The information panel: for a schema element and a data position, the captions from the element up to its
// form, the output boxes it feeds and the errors of the data, as a small HTML page. It follows no link.

#include "Reduvizuzereri/types_and_consts.h"

#include <QColor>
#include <QTextBrowser>

namespace RycoPrep {
class TRycoData;
class TElementDef;
} // namespace RycoPrep

namespace RycoPrep::Data {
class ITreeItemData;
}

namespace RycoPrep::Data::InfoPanel {

class TWebBrowser : public QTextBrowser {
    Q_OBJECT
public:
    explicit TWebBrowser(QWidget* Parent = nullptr);
    QColor Background() const { return FBackground; }
    void SetBackground(const QColor& C) { FBackground = C; }

    void MakeInfoHTML(TRycoData* RycoData, TElementDef* ElementDef, const QString& DataPath, TKogoData kogo,
                      int ItemIndex, TPITType PITType);
    void MakeInfoHTML(TRycoData* RycoData, TElementDef* ElementDef, const ITreeItemData* TreeItemData);
    void MakeInfoHTML(TRycoData* RycoData, TElementDef* ElementDef, const QString& DataPath);
    void MakeInfoHTML();
    // The page last made ("about:blank" when empty).
    const QString& PageHTML() const { return FPage; }

private:
    QColor FBackground;
    QString FPage;
};

// The page's text (also used without a panel).
QString InfoHTML(TRycoData* RycoData, TElementDef* ElementDef, const QString& DataPath, TKogoData kogo,
                 int ItemIndex, TPITType PITType, const QColor& Background);

} // namespace RycoPrep::Data::InfoPanel
