/*
 * Builds a search box and a file-name edit on top of it, and drives both from text changes. Each
 * change of the text passes through EditChangeTracking, which refreshes prompt, clear button and
 * icon colour, restarts the search delay and then notifies the listeners. The icon edit hooks into
 * that chain to remove its red mark as soon as the user types.
 */
#include "ui/controls/search_edit.h"

#include "ui/controls/icons_module.h"

TFlatSearchEdit::TFlatSearchEdit(QWidget* AOwner) : TShapeWidget(AOwner) {
    Shape()->Fill()->SetKind(uiplatform::TBrushKind::None);
    Shape()->Stroke()->SetKind(uiplatform::TBrushKind::None);
    FSearchTimer = new uTimerInternal::TTimer(this);
    FSearchTimer->setInterval(500);
    QObject::connect(FSearchTimer, &QTimer::timeout, this, [this] {
        // A QTimer repeats by default; stopping it here gives one search per pause in typing.
        FSearchTimer->stop();
        if (OnSearch) OnSearch(this);
    });

    FImage = new uComponents::TImage(this);
    uiplatform::SetWidgetAlign(FImage, uiplatform::TWidgetAlign::Left);
    FImage->resize(24, height());
    FImage->SetFABitmap(KitIcons().FaMagnifier);
    FImage->setCursor(Qt::IBeamCursor);
    ColorManager().SetObjectColor(FImage, 0xFF808080);

    FEdit = new QLineEdit(this);
    FEdit->setObjectName(QStringLiteral("editborder"));
    FEdit->setFrame(false); // the style's background draws no border
    uiplatform::SetWidgetAlign(FEdit, uiplatform::TWidgetAlign::Client);
    QObject::connect(FEdit, &QLineEdit::textChanged, this, [this] { EditChangeTracking(); });

    // A child of the edit, so the prompt lies over the text area. The edit does not lay out
    // children itself, which is why eventFilter realigns them on each resize.
    FDefaultTextLabel = new uComponents::TLabel(FEdit);
    FDefaultTextLabel->SetStyledFontSize(false);
    FDefaultTextLabel->SetFontColor(0xFF808080);
    FDefaultTextLabel->SetVertTextAlign(Qt::AlignVCenter);
    uiplatform::SetWidgetAlign(FDefaultTextLabel, uiplatform::TWidgetAlign::Client, QMarginsF(5, 0, 0, 0));
    FDefaultTextLabel->SetText(QStringLiteral("Wyszukaj"));
    FEdit->installEventFilter(this);
    FImage->installEventFilter(this);

    FClearButton = new TFlatButtonMenuClear(this, KitIcons().FaDelete);
    uiplatform::SetWidgetAlign(FClearButton, uiplatform::TWidgetAlign::Right);
    FClearButton->resize(22, height());
    if (FClearButton->Icon()) uiplatform::SetWidgetMargins(FClearButton->Icon(), QMarginsF(4, 4, 4, 4));
    FClearButton->OnClick = [this](QObject*) { FEdit->clear(); };
    FClearButton->hide();
    // EditChangeTracking shows the button only while it is enabled, so it stays hidden until the
    // owner enables it.
    FClearButton->setEnabled(false);
    FClearButton->UpdateStyle();
}

TFlatSearchEdit::~TFlatSearchEdit() {
    // Must happen while FImage still exists; the base destructor deletes the child widgets
    // afterwards.
    ColorManager().UnregisterObject(FImage);
}

bool TFlatSearchEdit::eventFilter(QObject* Watched, QEvent* Event) {
    if (Watched == FEdit && Event->type() == QEvent::Resize) uiplatform::AlignChildWidgets(FEdit);
    if (Watched == FImage && Event->type() == QEvent::MouseButtonPress) FEdit->setFocus();
    return TShapeWidget::eventFilter(Watched, Event);
}

bool TFlatSearchEdit::SearchNow() {
    if (!FSearchTimer->isActive()) return false;
    // Stopped before the handler runs, so the timeout does not start the same search again.
    FSearchTimer->stop();
    if (OnSearch) OnSearch(this);
    return true;
}

void TFlatSearchEdit::EditChangeTracking() {
    // Each keystroke starts the delay afresh, so the search waits for 500 ms without typing.
    FSearchTimer->stop();
    const bool empty = FEdit->text().isEmpty();
    FDefaultTextLabel->setVisible(empty);
    FClearButton->setVisible(!empty && FClearButton->isEnabled());
    if (FImage->FABitmap()) {
        if (empty && FGrayIconIfEmpty)
            ColorManager().SetObjectColor(FImage, 0xFF808080);
        else
            ColorManager().SetObjectColor(FImage);
    }
    if (OnSearch) FSearchTimer->start();
    if (OnChangeTracking) OnChangeTracking(this);
    if (FOnChangeTrackingInternal2) FOnChangeTrackingInternal2(this);
    uiplatform::AlignChildWidgets(this);
}

TFlatIconEdit::TFlatIconEdit(QWidget* AOwner) : TShapeWidget(AOwner) {
    Shape()->Fill()->SetKind(uiplatform::TBrushKind::None);
    Shape()->Stroke()->SetColor(0xFFD3D3D3);
    FFlatSearchEdit = new TFlatSearchEdit(this);
    uiplatform::SetWidgetAlign(FFlatSearchEdit, uiplatform::TWidgetAlign::Client, QMarginsF(0, 0, 5, 0));
    FFlatSearchEdit->Image()->hide();
    FFlatSearchEdit->DefaultText()->SetText(QStringLiteral("Wybierz plik"));
    // A separate hook, so OnSearch and OnChangeTracking stay free for the form's own handlers.
    FFlatSearchEdit->FOnChangeTrackingInternal2 = [this](QObject*) { ClearMark(); };
    FFlatIconButton = new TFlatButtonMenu(this, KitIcons().FaFolder);
    uiplatform::SetWidgetAlign(FFlatIconButton, uiplatform::TWidgetAlign::Right);
    FFlatIconButton->resize(22, height());
    if (FFlatIconButton->Icon()) uiplatform::SetWidgetMargins(FFlatIconButton->Icon(), QMarginsF(2, 2, 2, 2));
}

void TFlatIconEdit::ClearMark() {
    if (!FSavedDefault) return;
    Shape()->Stroke()->SetColor(FSavedStrokeColor);
    FSavedDefault = false;
    update();
}

bool TFlatIconEdit::CheckRequire() {
    if (!FRequire) {
        ClearMark();
        return true;
    }
    // No ClearMark is needed here: the text change that filled the field has already removed the
    // mark.
    if (!FFlatSearchEdit->Edit()->text().trimmed().isEmpty()) return true;
    // The normal colour is saved only on the first failure; a second failed check would otherwise
    // save the red as the colour to restore.
    if (!FSavedDefault) {
        FSavedStrokeColor = Shape()->Stroke()->Color();
        FSavedDefault = true;
    }
    Shape()->Stroke()->SetColor(0xFFE74C3C);
    update();
    return false;
}

void TFlatIconEdit::SetRequire(bool Value) {
    FRequire = Value;
    ClearMark();
}

void TFlatIconEdit::changeEvent(QEvent* Event) {
    TShapeWidget::changeEvent(Event);
    if (Event->type() == QEvent::EnabledChange && OnRecalcEnabled) OnRecalcEnabled(this);
}
