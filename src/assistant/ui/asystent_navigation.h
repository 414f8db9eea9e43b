#pragma once
// What the controller's navigation offers besides its own operations: the focus numbers of the topic
// frames' controls, the item classes of the small topics shown in a modal window, and the name text of the
// item captions.

#include "assistant/ui/asystent.h"

#include <QVariantMap>

class QWidget;

// A control's place in its frame's focus order (0 without one).
int ControlTag(const QWidget* Control);
void SetControlTag(QWidget* Control, int Tag);

// Makes the temporary item that shows a small topic (contributions, tax paid abroad, exempt revenue) in a
// modal window over the engine item Node, owned by Owner; Params carry what the topic focuses
// ("FocusedKraj", "FocusedLiniowka", "SkladkiZUSFocusType"). Registered by the topic under its item class
// name; a topic not registered is not shown.
using TAsystentModalItemMaker =
    std::function<TAsystentItem*(TAsystentItem* Owner, IAsyNode* Node, const QVariantMap& Params)>;
void RegisterAsystentModalItemClass(const QString& ClassName, TAsystentModalItemMaker Maker);

// " (first name surname)" for an item caption, cut to MaxLength characters and "..." (-1: whole); empty
// without a name.
QString FormatImieNazwisko0005710(const TImieNazwiskoRecord& Record, int MaxLength);
