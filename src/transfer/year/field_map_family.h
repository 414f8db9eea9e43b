#pragma once
// The field-map family of the year: one interpreter over the committed tables of the forms (fieldmaps), the
// dispatchers that choose one map of a model form, and the three maps that bind no model box (the receipt,
// the hidden PIT-OP form and the year parameter). A form whose table has not landed registers nothing.

#include <QString>

#include <functional>
#include <utility>
#include <vector>

class TFormularz;
class TFormNode;
class TPoleFormularza;
class TDataTransferForm;
class TCustomDataTransferParams;
class TZestawFormularzy;
struct TFieldMap;
struct TFieldMapRow;

// Runs the routine of the family named pMap (a map or a dispatcher) on the model form and the wrapper.
void RunFieldMap(const QString& pMap, TFormularz* pModel, TDataTransferForm* pForm);
// Runs one map of the catalog (its table first when it has one of its own).
void RunFieldMapTable(const TFieldMap& pMap, TFormularz* pModel, TDataTransferForm* pForm);

// The boxes the map named pMap binds on the model, each with its analytic path: what a form of that map
// shows. No wrapper is made and the model is left as it is (no item, no caption).
std::vector<std::pair<QString, TPoleFormularza*>> FieldMapBoxes(const QString& pMap, TFormularz* pModel);

// Dispatchers.
void FillDataTransferPITSkala(TFormularz* pModel, TDataTransferForm* pForm);
void FillDataTransferPIT36LOrLS(TFormularz* pModel, TDataTransferForm* pForm);
void FillDataTransferPIT28OrS(TFormularz* pModel, TDataTransferForm* pForm);
void FillDataTransferPIT11(TFormularz* pModel, TDataTransferForm* pForm);
void FillDataTransferAPAPOrZal(TFormularz* pModel, TDataTransferForm* pForm);
void FillDataTransferPITDZOrZal(TFormularz* pModel, TDataTransferForm* pForm);

// Maps without model boxes.
void FillDataTransferUPOA(TDataTransferForm* pForm);
void FillDataTransferPITOPBIS(TDataTransferForm* pForm);
void FillDataTransferParams(TCustomDataTransferParams* pParams, TZestawFormularzy* pZestaw);

// The model node a path names (components as in an analytic, without prefix and value kind; "Podatnik" and
// "Malzonek" choose the person's block, "#n" the n-th child); none, with the reason, when nothing matches.
TFormNode* ResolveFieldMapPath(TFormNode* pModel, const QString& pPath, QString* pError = nullptr);

// Told of every box row a map runs on this thread: the node it bound, or none with the reason (the check of
// the year's maps over every form). An empty function stops the reports.
using TFieldMapRowObserver = std::function<void(const TFieldMap& pMap, const TFieldMapRow& pRow,
                                                TFormNode* pNode, const QString& pError)>;
void SetFieldMapRowObserver(TFieldMapRowObserver pObserver);
