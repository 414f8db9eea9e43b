#pragma once
// The list under a person's row of the person chooser: the person's data variants and, below the header
// "Pracownicy", the employees; the chosen entry's KEY=VALUE text becomes the context.

#include "ui/controls/list_box_internal.h"
#include "ui/controls/popups.h"

#include <memory>

class TFlatCallout;
struct TDBOsoba;
class TOsobaContextFrame;

class TWariantListBoxItem : public TListBoxItemInternal {
public:
    explicit TWariantListBoxItem(TListBoxInternal* ListBox);
    uiplatform::TSidesRectangle* EntryBackground() const { return FBackground; }
    QString FContext;

    void DoSelected() override;
    void DoUnselected() override;

protected:
    void paintEvent(QPaintEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;

private:
    // The entry directly above when it is a visible variant entry.
    TWariantListBoxItem* EntryAbove() const;

    uiplatform::TSidesRectangle* FBackground;
};

class TPracownicyListBoxItem : public TListBoxItemInternal {
public:
    explicit TPracownicyListBoxItem(TListBoxInternal* ListBox);
    ~TPracownicyListBoxItem() override;
    uiplatform::TSidesRectangle* HeaderBackground() const { return FBackground; }

protected:
    void paintEvent(QPaintEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;

private:
    uiplatform::TSidesRectangle* FBackground;
};

class TWariantPopup : public TPopupInternal {
public:
    explicit TWariantPopup(TOsobaContextFrame* OsobaContextFrame);
    ~TWariantPopup() override;

    // Builds the list for the person and opens when there are two entries or more.
    bool Show(const TDBOsoba& Osoba);
    void Choose();
    // Key and KeyChar are cleared when the popup used them; nothing happens while it is closed.
    void KeyDown(int& Key, QChar& KeyChar, Qt::KeyboardModifiers Shift);
    // A request to hide is refused while the lock is set.
    void SetVisible(bool Value);

    bool VisibleLock() const { return FVisibleLock; }
    void SetVisibleLock(bool Value) { FVisibleLock = Value; }
    TListBoxInternal* ListBoxInternal() const { return FListBoxInternal; }
    TFlatCallout* CalloutRectangle() const { return FCalloutRectangle; }
    const TDBOsoba& DBOsoba() const { return *FDBOsoba; }
    // Where the popup opens: over the grid's selected row.
    QWidget* Anchor() const { return FAnchor; }

protected:
    void PopupFormClose(QObject* Sender, uiplatform::TCloseAction& Action) override;

private:
    void AddEntries(const QStringList& Texts);
    void CloseList();

    TOsobaContextFrame* FOsobaContextFrame;
    std::unique_ptr<TDBOsoba> FDBOsoba;
    TFlatCallout* FCalloutRectangle;
    TListBoxInternal* FListBoxInternal;
    QWidget* FAnchor = nullptr;
    bool FVisibleLock = false;
    bool FOwnClose = false;
};
