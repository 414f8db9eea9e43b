#include "assistant/ui/asystent_base_collection_frame.h"

#include <QFont>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace asystent_base_collection_frame_cpp {

// The collection's caption over the area of its items' frames.
class TCaptionedContainer : public QWidget {
public:
    explicit TCaptionedContainer(QWidget* Parent) : QWidget(Parent) {
        setObjectName(QStringLiteral("AsystentExpander"));
        auto* l = new QVBoxLayout(this);
        l->setContentsMargins(0, 0, 0, 0);
        l->setSpacing(0);
        Caption = new QLabel(this);
        Caption->setObjectName(QStringLiteral("ExpanderCaption"));
        QFont f = Caption->font();
        f.setBold(true);
        Caption->setFont(f);
        Caption->setFixedHeight(25);
        Content = new QWidget(this);
        Content->setObjectName(QStringLiteral("ExpanderContainer"));
        l->addWidget(Caption);
        l->addWidget(Content);
    }
    QLabel* Caption;
    QWidget* Content;
};

} // namespace asystent_base_collection_frame_cpp

TAsystentBaseCollectionFrame::TAsystentBaseCollectionFrame(QWidget* AOwner) : uFrameInternal::TFrame(AOwner) {
    setObjectName(QStringLiteral("AsystentBaseCollectionFrame"));
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    FAsystentExpander = new asystent_base_collection_frame_cpp::TCaptionedContainer(this);
    l->addWidget(FAsystentExpander, 0, Qt::AlignTop);
    Update();
}

TAsystentBaseCollectionFrame::~TAsystentBaseCollectionFrame() {
    if (OnFrameDestroy) OnFrameDestroy(this);
}

QWidget* TAsystentBaseCollectionFrame::Container() {
    return static_cast<asystent_base_collection_frame_cpp::TCaptionedContainer*>(FAsystentExpander)->Content;
}

void TAsystentBaseCollectionFrame::SetAsystentCollection(TAsystentCollection* Value) {
    FAsystentCollection = Value;
    static_cast<asystent_base_collection_frame_cpp::TCaptionedContainer*>(FAsystentExpander)
        ->Caption->setText(Value ? Value->Caption() : QString());
}

void TAsystentBaseCollectionFrame::Update() { UpdateSize(); }

void TAsystentBaseCollectionFrame::UpdateSize() {
    FAsystentExpander->adjustSize();
    setMinimumHeight(FAsystentExpander->sizeHint().height());
}

void TAsystentBaseCollectionFrame::SetScreenToControl() {
    for (QWidget* w = parentWidget(); w; w = w->parentWidget())
        if (auto* s = qobject_cast<QScrollArea*>(w)) {
            s->ensureWidgetVisible(this, 0, 50);
            break;
        }
}
