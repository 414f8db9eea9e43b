#pragma once
// Whole-tree helpers of the node XML snapshot (the node operations are members of TFormNode).

class QString;
class TFormNode;
namespace pugi {
class xml_document;
class xml_node;
} // namespace pugi

// Writes the branch (forms included) as the document element of pDocument.
void SaveNodeSnapshot(TFormNode* pNode, pugi::xml_document& pDocument);
// Loads the branch from its element while the settings' LoadingData is set, then replays the loaded
// values on the finished tree. pOfset reconciles numbers of a branch built at another position.
void LoadNodeSnapshot(TFormNode* pNode, const pugi::xml_node& pElement, int pOfset = 0);
