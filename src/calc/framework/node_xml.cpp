// The node XML snapshot: every node writes an element named "node" + its number, boxes add their value,
// children nest in child order. Reading matches elements by number (in one walk when they come in child
// order, as saving writes them), and saving reads raw state only, so neither direction runs rules or learns
// links.

#include "calc/framework/node_xml.h"

#include "base/exception.h"
#include "base/safe_file.h"
#include "base/xml_attr.h"
#include "calc/framework/form_bases.h"
#include "calc/framework/form_box.h"
#include "calc/framework/global_settings.h"
#include "calc/framework/node_tree.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstring>
#include <pugixml.hpp>
#include <sstream>

namespace node_xml_cpp {

// Number of an element named "node" + decimal digits; false for any other name.
bool ElementNumber(const char* pName, int& pNumber) {
    if (std::strncmp(pName, "node", 4) != 0 || pName[4] == 0) return false;
    long long n = 0;
    for (const char* c = pName + 4; *c; ++c) {
        if (*c < '0' || *c > '9' || n > 0x7FFFFFFF) return false;
        n = n * 10 + (*c - '0');
    }
    if (n > 0x7FFFFFFF) return false;
    pNumber = static_cast<int>(n);
    return true;
}

bool ReadFlag(const char* pText, bool& pValue) {
    // What saving writes, and an absent attribute, read without a text.
    if (!pText || !*pText) return false;
    if (std::strcmp(pText, "True") == 0) {
        pValue = true;
        return true;
    }
    const QString t = QString::fromUtf8(pText).trimmed();
    if (t.compare(QStringLiteral("true"), Qt::CaseInsensitive) == 0) {
        pValue = true;
        return true;
    }
    if (t.compare(QStringLiteral("false"), Qt::CaseInsensitive) == 0) {
        pValue = false;
        return true;
    }
    bool ok = false;
    const long long n = t.toLongLong(&ok);
    if (ok) pValue = n != 0;
    return ok;
}

bool IsForm(TFormNode* pNode) {
    return pNode && pNode->HasNodeKind(nkFormularz);
}

// The element of each number, in the elements' order; null when none holds a number.
using TNumberedElements = std::vector<std::pair<int, pugi::xml_node_struct*>>;

} // namespace node_xml_cpp

TNodeXmlAttrs::TNodeXmlAttrs(const pugi::xml_node& pNode) {
    // The names in about the order of how often an element carries them.
    static constexpr std::pair<const char*, const char * TNodeXmlAttrs::*> names[] = {
        {"lastupdateby", &TNodeXmlAttrs::LastUpdateBy},
        {"sumator", &TNodeXmlAttrs::Sumator},
        {"value", &TNodeXmlAttrs::Value},
        {"IT", &TNodeXmlAttrs::IT},
        {"calculated", &TNodeXmlAttrs::Calculated},
        {"unset", &TNodeXmlAttrs::Unset},
        {"typed", &TNodeXmlAttrs::Typed},
        {"locked", &TNodeXmlAttrs::Locked},
        {"badformat", &TNodeXmlAttrs::BadFormat},
        {"outofrange", &TNodeXmlAttrs::OutOfRange}};
    for (pugi::xml_attribute a = pNode.first_attribute(); a; a = a.next_attribute()) {
        const char* n = a.name();
        for (const auto& [name, slot] : names)
            if (n[0] == name[0] && std::strcmp(n, name) == 0) {
                if (!(this->*slot)) this->*slot = a.value();
                break;
            }
    }
}

pugi::xml_node TFormNode::CreateNode(pugi::xml_node& pParent) {
    char name[24] = "node";
    *std::to_chars(name + 4, name + sizeof name - 1, FID).ptr = 0;
    return pParent.append_child(name);
}

void TFormNode::SaveToNode(pugi::xml_node& pParent, bool pSaveAttachments) {
    pugi::xml_node element = CreateNode(pParent);
    if (FStates.Contains(s_CalcLockByUser)) element.append_attribute("locked") = "True";
    if (FStates.Contains(s_Enabled) && !FStates.Contains(s_IsEmpty)) SaveValue(element);
    SaveChilds(element, pSaveAttachments);
}

void TFormNode::SaveChilds(pugi::xml_node& pNode, bool pSaveAttachments) {
    for (int i = 0; i < ChildCount(); ++i) {
        TFormNode* child = GetChilds(i);
        if (child->OutsideNodeXml() || (!pSaveAttachments && node_xml_cpp::IsForm(child))) continue;
        child->SaveToNode(pNode, pSaveAttachments);
    }
}

void TFormNode::SaveToNodeConvert(pugi::xml_node& pParent, bool pSaveAttachments) {
    pugi::xml_node element = CreateNode(pParent);
    if (FStates.Contains(s_CalcLockByUser)) element.append_attribute("locked") = "True";
    if (auto* box = AsPoleFormularza(this)) {
        if (box->GetLastUpdateBy() == lubCalculations) element.append_attribute("calculated") = "True";
        // A box nobody set stays so in the copy, or every empty box of it would read as the user's.
        if (box->GetLastUpdateBy() == lubUndefined) element.append_attribute("unset") = "True";
        if (!box->GetIsResultField() || FStates.Contains(s_CalcLockByUser)) {
            // Text typed that could not be read keeps its finding in the copy, as a file read back gives it;
            // a box computed anew there holds neither, nor does a switched-off one, whose value save gives
            // no text: the finding would name a text no file keeps.
            const bool enabled = FStates.Contains(s_Enabled);
            if (enabled && FAddErrorBadFormat) element.append_attribute("badformat") = "True";
            if (enabled && FAddErrorOutOfRange) element.append_attribute("outofrange") = "True";
            SaveValue(element);
            // The file keeps every box's typed text (a date that could not be read is only that); a kind
            // whose value save leaves it out has it carried here. A switched-off box gives nothing, as its
            // value save does.
            if (enabled && !ImputValueEmpty() && !element.attribute("IT"))
                XmlSetAttr(element, "typed", GetImputValue());
        }
    } else if (FStates.Contains(s_Enabled) && !FStates.Contains(s_IsEmpty)) {
        SaveValue(element);
    }
    SaveChildsConvert(element, pSaveAttachments);
}

void TFormNode::SaveChildsConvert(pugi::xml_node& pNode, bool pSaveAttachments) {
    for (int i = 0; i < ChildCount(); ++i) {
        TFormNode* child = GetChilds(i);
        if (child->OutsideNodeXml() || (!pSaveAttachments && node_xml_cpp::IsForm(child))) continue;
        child->SaveToNodeConvert(pNode, pSaveAttachments);
    }
}

bool TFormNode::SaveToFile(const QString& pFileName) {
    pugi::xml_document doc;
    pugi::xml_node decl = doc.append_child(pugi::node_declaration);
    decl.append_attribute("version") = "1.0";
    decl.append_attribute("encoding") = "UTF-8";
    SaveToNode(doc, true);
    std::ostringstream out;
    doc.save(out, "  ", pugi::format_indent, pugi::encoding_utf8);
    const std::string text = out.str();
    return SafeWriteFile(pFileName, QByteArray(text.data(), qsizetype(text.size())));
}

void TFormNode::LoadFromNode(const pugi::xml_node& pNode, int pOfset) {
    const TNodeXmlAttrs attrs(pNode);
    LoadValue(attrs);
    if (const char* locked = attrs.Locked; locked && *locked) {
        bool flag = false;
        if (node_xml_cpp::ReadFlag(locked, flag)) SetCalcLockByUser(flag);
    }
    if (auto* box = AsPoleFormularza(this)) {
        bool calculated = false;
        const bool isCalculated = node_xml_cpp::ReadFlag(attrs.Calculated, calculated) && calculated;
        bool unset = false;
        const bool isUnset = node_xml_cpp::ReadFlag(attrs.Unset, unset) && unset;
        box->SetLastUpdateBy(isCalculated ? lubCalculations : isUnset ? lubUndefined : lubExternal);
        bool bad = false;
        if (node_xml_cpp::ReadFlag(attrs.BadFormat, bad) && bad) FAddErrorBadFormat = true;
        if (bool beyond = false; node_xml_cpp::ReadFlag(attrs.OutOfRange, beyond) && beyond)
            FAddErrorOutOfRange = true;
        if (attrs.Typed) SetImputValue(QString::fromUtf8(attrs.Typed));
    }
    LoadChilds(pNode, pOfset);
}

void TFormNode::LoadChilds(const pugi::xml_node& pNode, int pOfset) {
    if (ChildCount() == 0 || !pNode.first_child()) return;
    // The numbered elements of every level being read share one list, each level its own end of it.
    static thread_local node_xml_cpp::TNumberedElements numbered;
    const size_t base = numbered.size();
    struct Drop {
        size_t Base;
        ~Drop() { numbered.resize(Base); }
    } drop{base};
    bool ordered = true;
    for (pugi::xml_node element = pNode.first_child(); element; element = element.next_sibling()) {
        int number = 0;
        if (element.type() == pugi::node_element && node_xml_cpp::ElementNumber(element.name(), number)) {
            if (numbered.size() > base && numbered.back().first >= number) ordered = false;
            numbered.emplace_back(number, element.internal_object());
        }
    }
    size_t end = numbered.size();
    if (!ordered) {
        // Elements out of order: sorted by number, a duplicated number keeps its first element.
        const auto byNumber = [](const auto& a, const auto& b) { return a.first < b.first; };
        std::stable_sort(numbered.begin() + std::ptrdiff_t(base), numbered.end(), byNumber);
        end = size_t(std::unique(numbered.begin() + std::ptrdiff_t(base), numbered.end(),
                                 [](const auto& a, const auto& b) { return a.first == b.first; }) -
                     numbered.begin());
    }
    // Children mostly come in the elements' order: the element after the last one found is tried first.
    size_t next = base;
    for (int i = 0; i < ChildCount(); ++i) {
        TFormNode* child = GetChilds(i);
        const int number = child->ID() + pOfset;
        size_t at = next;
        if (at >= end || numbered[at].first != number) {
            const auto found = std::lower_bound(numbered.begin() + std::ptrdiff_t(base),
                                                numbered.begin() + std::ptrdiff_t(end), number,
                                                [](const auto& e, int n) { return e.first < n; });
            at = size_t(found - numbered.begin());
            if (at >= end || numbered[at].first != number) continue;
        }
        next = at + 1;
        child->LoadFromNode(pugi::xml_node(numbered[at].second), pOfset);
    }
}

int TFormNode::LoadedChildOffset(const pugi::xml_node& pNode) const {
    const pugi::xml_node first = pNode.first_child();
    if (!first || ChildCount() == 0) return 0;
    const char* name = first.name();
    int stored = 0;
    if (!node_xml_cpp::ElementNumber(name, stored))
        throw ERycoError(QStringLiteral("'%1' nie jest poprawną liczbą całkowitą")
                             .arg(QString::fromUtf8(name).mid(std::strncmp(name, "node", 4) == 0 ? 4 : 0)));
    return stored - GetChilds(0)->ID();
}

bool TFormNode::SetLoadedValue() {
    if (FLoadedTextVarAssigned) SetAsText(Rare().LoadedTextValue);
    if (FLoadedEmptyAssigned && FLoadedEmpty && !GetEmpty()) SetEmpty(true);
    return true;
}

void TFormNode::ClearLoadedValue() {
    FLoadedImputAssigned = false;
    FLoadedVarAssigned = false;
    FLoadedEmptyAssigned = false;
    FLoadedTextVarAssigned = false;
}

namespace node_xml_cpp {
template <class F> void PreOrder(TFormNode* pRoot, F&& pAction) {
    std::vector<TFormNode*> stack{pRoot};
    while (!stack.empty()) {
        TFormNode* n = stack.back();
        stack.pop_back();
        pAction(n);
        for (int i = n->ChildCount() - 1; i >= 0; --i)
            stack.push_back(n->GetChilds(i));
    }
}
} // namespace node_xml_cpp

void TFormNode::ClearLoadedValueBranch() {
    node_xml_cpp::PreOrder(this, [](TFormNode* n) { n->ClearLoadedValue(); });
}

void TFormNode::SetLoadedValueBranch() {
    node_xml_cpp::PreOrder(this, [](TFormNode* n) { n->SetLoadedValue(); });
    // A value set again passes to no partner that holds one of its own, so a locked box that kept its value
    // against its like boxes is held to them only here, as the edit held it.
    FGlobalSettings->ReckonSynchronized();
}

void SaveNodeSnapshot(TFormNode* pNode, pugi::xml_document& pDocument) {
    pNode->SaveToNode(pDocument, true);
}

void LoadNodeSnapshot(TFormNode* pNode, const pugi::xml_node& pElement, int pOfset) {
    TGlobalSettings* s = pNode->GlobalSettings();
    pNode->ClearLoadedValueBranch();
    const bool wasLoading = s->LoadingData();
    s->SetLoadingData(true);
    try {
        pNode->LoadFromNode(pElement, pOfset);
    } catch (...) {
        s->SetLoadingData(wasLoading);
        throw;
    }
    s->SetLoadingData(wasLoading);
    if (!wasLoading) {
        const bool wasSetting = s->SettingLoadedValue();
        s->SetSettingLoadedValue(true);
        pNode->SetLoadedValueBranch();
        s->SetSettingLoadedValue(wasSetting);
    }
}
