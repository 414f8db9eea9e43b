/*
 * Stores, loads, saves and checks two kinds of form box, a text and a tick, on top of
 * TPoleFormularza. Outside loading, the value getters call BeforeRead() first, and they report a
 * switched-off box as empty although FValue keeps its content. SetValue() hands ApplyStoreRule a
 * changed flag and two ways to store: into FValue, or into FLoadedValue, which SetLoadedValue()
 * replays later. Empty input is routed to SetEmpty(true).
 */
#include "calc/framework/text_boxes.h"

#include "base/xml_attr.h"
#include "calc/framework/global_settings.h"

#include <pugixml.hpp>

#include <algorithm>

namespace text_boxes_cpp {

// Stands for a CR LF pair in the saved attribute, since an XML reader turns raw line breaks inside
// an attribute into blanks. SaveValue() puts it in and LoadValue() takes it out.
const QChar LineBreakMark(0x02D9);

// "true", "false" or a number (0 is false).
bool ParseBool(const QString& pText, bool& pValue) {
    const QString t = pText.trimmed();
    if (t.compare(QStringLiteral("true"), Qt::CaseInsensitive) == 0) {
        pValue = true;
        return true;
    }
    if (t.compare(QStringLiteral("false"), Qt::CaseInsensitive) == 0) {
        pValue = false;
        return true;
    }
    bool ok = false;
    const double d = t.toDouble(&ok);
    if (ok) pValue = d != 0;
    return ok;
}

} // namespace text_boxes_cpp

// ================================================================ TPFTekst

TPFTekst::TPFTekst(TFormNode* AParent, const QString& ACaption, bool AEnabled)
    : TPoleFormularza(AParent, ACaption, AEnabled) {}

QString TPFTekst::RemoveDashes(const QString& pText) {
    QString t = pText;
    return t.remove(u'-');
}

QString TPFTekst::RemoveSpaces(const QString& pText) {
    QString t = pText;
    return t.remove(u' ');
}

// True for an empty string as well, as all_of holds on an empty range. Codes up to 32 count as
// blank; a no-break space (160) counts as text.
bool TPFTekst::IsEmptyText(const QString& pText) {
    return std::all_of(pText.begin(), pText.end(), [](QChar c) { return c.unicode() < 33; });
}

QString TPFTekst::GetValue() {
    if (!FGlobalSettings->LoadingData()) BeforeRead();
    return FStates.Contains(s_Enabled) ? FValue : QString();
}

// The changed flag compares with the raw FValue, not GetValue(), so writing "abc" to a
// switched-off box that still keeps "abc" is no change.
void TPFTekst::SetValue(const QString& v) {
    if (IsEmptyText(v)) {
        SetEmpty(true);
        return;
    }
    ApplyStoreRule(
        v != FValue, [&] { FValue = v; }, [&] { FLoadedValue = v; });
}

// Writes the raw FValue, so a switched-off box still shows its kept text here, unlike in
// GetValue(). Box 12 holding "abc" gives "12=abc", followed by the children's lines if there are
// any.
QString TPFTekst::GetAsText() {
    if (!FGlobalSettings->LoadingData()) BeforeRead();
    QString text = QString::number(FID) + u'=' + FValue;
    if (ChildCount() > 0) text += QStringLiteral("\r\n") + TFormNode::GetAsText();
    return text;
}

void TPFTekst::SetAsText(const QString& pValue) {
    TFormNode::SetAsText(pValue);
    SetValue(pValue);
}

void TPFTekst::DoCheckErrors() {
    TPoleFormularza::DoCheckErrors();
    const int max = GetMaxLen();
    // Reports and does not cut: with a limit of 240, a text of 240 passes and one of 241 gets a
    // low-level error. The length is in UTF-16 units, so a character outside the basic plane
    // counts as two.
    if (max > 0 && FValue.size() > max) {
        TUserMsg msg;
        msg.Def = QStringLiteral("W poz. ") + NumerPola() +
                  QStringLiteral(" tekst jest zbyt długi. Maksymalna długość tekstu to ") +
                  QString::number(max) + QStringLiteral(" zn.");
        AddErr(errLow, msg);
    }
}

void TPFTekst::ClearValue() {
    FValue.clear();
}

bool TPFTekst::GetNull() {
    if (!FGlobalSettings->LoadingData()) BeforeRead();
    return !FStates.Contains(s_Enabled) || FValue.isEmpty();
}

// SetNull(false) does nothing, as there is no value to bring back. The changed flag must be taken
// before the clear; afterwards it would always be false.
void TPFTekst::SetNull(bool v) {
    if (!v || InCheckPass()) return;
    MarkWriteProvenance();
    const bool changed = !FValue.isEmpty();
    FValue.clear();
    BeforeWrite(changed, 0);
}

// A switched-off box reads empty and writes so, as the other kinds do: the text it keeps is for its form
// alone (a PIT-37 keeps its PIT-36's for a swap back), and no copy of the node carries it.
void TPFTekst::SaveValue(pugi::xml_node& pNode) {
    TPoleFormularza::SaveValue(pNode);
    QString value = FStates.Contains(s_Enabled) ? FValue : QString();
    value.replace(QStringLiteral("\r\n"), QString(text_boxes_cpp::LineBreakMark));
    XmlSetAttr(pNode, "value", value);
}

void TPFTekst::LoadValue(const TNodeXmlAttrs& pAttrs) {
    QString value = TNodeXmlAttrs::Text(pAttrs.Value);
    if (value.isEmpty()) {
        SetEmpty(true);
    } else {
        value.replace(text_boxes_cpp::LineBreakMark, QStringLiteral("\r\n"));
        SetValue(value);
    }
    TPoleFormularza::LoadValue(pAttrs);
}

bool TPFTekst::SetLoadedValue() {
    return ReplayLoadedValue([this] {
        // Skips a write that would change nothing. A switched-off box reads as empty, so a loaded
        // text differs from it and is set.
        if (FLoadedValue != GetValue()) SetValue(FLoadedValue);
    });
}

QVariant TPFTekst::GetAsVariant() {
    // An invalid variant means empty, and SetAsVariant() turns it back into SetEmpty(true).
    if (!GetEnabled() || GetEmpty()) return {};
    return QVariant(FValue);
}

void TPFTekst::SetAsVariant(const QVariant& Value) {
    if (!Value.isValid() || Value.isNull()) {
        SetEmpty(true);
        return;
    }
    SetValue(Value.toString());
}

// ================================================================ TPFLogiczne

TPFLogiczne::TPFLogiczne(TFormNode* AParent, const QString& ACaption, bool AEnabled)
    : TPoleFormularza(AParent, ACaption, AEnabled) {}

bool TPFLogiczne::GetValue() {
    if (!FGlobalSettings->LoadingData()) BeforeRead();
    return FStates.Contains(s_Enabled) && FValue;
}

bool TPFLogiczne::StoreFlag(bool v) {
    return ApplyStoreRule(
        v != FValue, [&] { FValue = v; }, [&] { FLoadedValue = v; });
}

void TPFLogiczne::SetValue(bool v) {
    StoreFlag(v);
}

QString TPFLogiczne::GetAsText() {
    if (!FGlobalSettings->LoadingData()) BeforeRead();
    QString text = QString::number(FID) + u'=' + (FValue ? u'1' : u'0');
    if (ChildCount() > 0) text += QStringLiteral("\r\n") + TFormNode::GetAsText();
    return text;
}

void TPFLogiczne::SetAsText(const QString& pValue) {
    TFormNode::SetAsText(pValue);
    if (!pValue.isEmpty()) {
        // Only the exact text "1" ticks the box; "true" or " 1" unticks it.
        SetValue(pValue == QStringLiteral("1"));
    } else {
        SetValue(false);
        SetEmpty(true);
    }
}

// Emptying a tick box means unticking it. SetEmpty(false) cannot tick it: it only drops s_IsEmpty,
// and GetEmpty(), which follows GetValue(), stays true.
void TPFLogiczne::SetEmpty(bool Value) {
    TGlobalSettings* s = FGlobalSettings;
    if (InCheckPass()) return;
    const bool calc = InCalculation();
    // With the assistant active, a write from outside a calculation to a calculation-locked box is
    // dropped before any state changes.
    if (s->AsystentAktywny() && !calc && GetCalcLock()) return;
    // Compares with what the box reads as, not with FValue: a ticked but switched-off box already
    // reads empty, so SetEmpty(true) counts as the same and the kept tick survives.
    const bool same = Value == !(FStates.Contains(s_Enabled) && FValue);
    if (!same) {
        bool held = false;
        if (calc) {
            // A calculation may not overwrite a locked box or one with calculation switched off.
            // The value stays, and the flag records that the calculated result differs; it is
            // cleared when the write goes through or the two agree.
            held = FShortLock || GetCalcLock() || !GetCalcEnabled();
            FAddErrorValueNotEqual = held;
        }
        if (!held) {
            if (Value) {
                FStates.Include(s_IsEmpty);
                FValue = false;
                if (!FLockClearImputValue) ClearImputValue();
            } else {
                FStates.Exclude(s_IsEmpty);
            }
            FAddErrorBadFormat = false;
        }
    } else if (calc) {
        FAddErrorValueNotEqual = false;
    }
    // Short-locks a box written from outside a calculation. The synchronisation field is set
    // before SetShortLock(), so writes set off from there find it taken and skip this block.
    if (!calc && !s->SynchroShortLockField() && !FInSetToCalculateCall) {
        s->SetSynchroShortLockField(this);
        SetShortLock(true);
        s->SetShortLockField(this);
    }
    // These run for an unchanged value too; BeforeWrite() learns of the difference from its first
    // argument.
    CallOnSetValue();
    MarkWriteProvenance();
    BeforeWrite(!same, 0);
}

// A tick's text is its mark alone: put in after the mark was written (the control's own, once the write had
// cleared it), it reaches the boxes that follow this one, whose synchronisation copies it opened anew.
void TPFLogiczne::SetImputValue(const QString& v) {
    // Compared before the base call takes the new text; afterwards there would be no difference
    // left to see.
    const bool changed = GetImputValue() != v;
    TPoleFormularza::SetImputValue(v);
    if (changed) MirrorImputValue(v);
}

void TPFLogiczne::ClearValue() {
    FValue = false;
}

bool TPFLogiczne::GetNull() {
    // A tick box has no null of its own: unticked and switched off both count as null.
    return !GetValue();
}

void TPFLogiczne::SetNull(bool v) {
    if (!v || InCheckPass()) return;
    MarkWriteProvenance();
    const bool changed = FValue;
    FValue = false;
    BeforeWrite(changed, 0);
}

TError* TPFLogiczne::ValueNotEqualMessage() {
    if (FValueNotEqualMessageEnabled && FIsResultField) return new TErrSelectionNotEqual(NumerPola());
    return nullptr;
}

void TPFLogiczne::SaveValue(pugi::xml_node& pNode) {
    TPoleFormularza::SaveValue(pNode);
    const bool on = FStates.Contains(s_Enabled) && !FStates.Contains(s_IsEmpty) && FValue;
    // Unticked is saved as an empty text, not "false", so loading it takes the SetEmpty(true)
    // branch.
    pNode.append_attribute("value") = on ? "true" : "";
}

void TPFLogiczne::LoadValue(const TNodeXmlAttrs& pAttrs) {
    const QString value = TNodeXmlAttrs::Text(pAttrs.Value);
    bool flag = false;
    if (value.isEmpty()) {
        SetEmpty(true);
    } else if (text_boxes_cpp::ParseBool(value, flag)) {
        SetValue(flag);
    } else {
        // A damaged mark leaves the box unticked and marked; the rest of the document still loads.
        SetEmpty(true);
        // Must follow SetEmpty(), which resets this flag when it unticks a ticked box.
        FAddErrorBadFormat = true;
    }
    TPoleFormularza::LoadValue(pAttrs);
}

bool TPFLogiczne::SetLoadedValue() {
    return ReplayLoadedValue([this] {
        if (FLoadedValue != GetValue()) SetValue(FLoadedValue);
    });
}

QVariant TPFLogiczne::GetAsVariant() {
    // The variant is valid even for an unticked box (false), where an empty text box gives an
    // invalid one.
    return QVariant(GetValue());
}

void TPFLogiczne::SetAsVariant(const QVariant& Value) {
    if (!Value.isValid() || Value.isNull()) {
        SetEmpty(true);
        return;
    }
    bool flag = false;
    // Texts go through ParseBool because QVariant::toBool() takes any text except an empty one,
    // "0" and "false" as true: "0.0" or "abc" would tick the box.
    if (Value.metaType().id() == QMetaType::QString) {
        if (!text_boxes_cpp::ParseBool(Value.toString(), flag)) flag = false;
    } else {
        flag = Value.toBool();
    }
    SetValue(flag);
}
