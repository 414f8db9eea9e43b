#pragma once
// Output selection trees (forms, annexes and boxes with check boxes, plus the forms of an imported settlement
// the data did not cover) and the writing of the ticked content as settlement XML documents of the main
// program, each with its checksum.

#include "Reduvizuzereri/transfer_forms.h"

#include <array>
#include <memory>
#include <vector>

namespace pugi {
class xml_document;
class xml_node;
} // namespace pugi

namespace RycoPrep {

// Converts a typed text between the format it is kept in and the format of a form, by the kind of value.
enum TInputTextType { it_unknown, it_currency, it_Float, it_Numeric, it_Date, it_Time, it_DateTime, it_text, it_rok };

struct TInputTextUtils {
    TFormatSettings FormulFS;
    TFormatSettings InputTextFS;
    TInputTextType InputTextType = it_unknown;
    QString ErrText;
    QString FInputText;
    QString FEncodedInputText;

    static TInputTextUtils Create(const TFormatSettings& formulFormatSetting,
                                  const TFormatSettings& inputTextFormatSettings, TInputTextType inputTextType);
    void SetInputText(const QString& text); // raises EPrepError(ErrText) when the text does not convert
    void ConvertInputText(const TFormatSettings& fs, QString& text);

private:
    static bool convert(const QString& text, const TFormatSettings& from, const TFormatSettings& to,
                        TInputTextType type, QString& result);
};

// A collection of the document of other forms that an item stands for.
struct TOtherFormulCollection {
    QString Name;
};
using ITagInterface = std::shared_ptr<TOtherFormulCollection>;

class TTreeViewItem_ {
public:
    QString Text;
    bool Checked = false;
    bool Expanded = false;
    TTreeViewItem_* Parent = nullptr;
    std::vector<std::unique_ptr<TTreeViewItem_>> Children;

    const ITransferField& TransferField() const { return FTransferField; }
    const ITransferForm& TransferForm() const { return FFTransferForm; }
    const ITagInterface& TagInterface() const { return FTagInterface; }
    void SetTransferField(const ITransferField& f) { FTransferField = f; }
    void SetTransferForm(const ITransferForm& f) { FFTransferForm = f; }
    void SetTagInterface(const ITagInterface& t) { FTagInterface = t; }
    TTreeViewItem_* AddChild(const QString& text, bool checked);
    int Count() const { return int(Children.size()); }
    TTreeViewItem_* Item(int i) const { return Children[size_t(i)].get(); }

private:
    ITransferField FTransferField;
    ITransferForm FFTransferForm;
    ITagInterface FTagInterface;
};

class TTreeView {
public:
    void Clear() { FItems.clear(); }
    void LoadTreeView(const ITransferForms& transferForms, TKogoData kogo, const pugi::xml_document* xmlDocWithOtherFormuls,
                      bool allChecked);
    bool IsChecked() const;
    bool IsPIT(TPITType pitType) const;
    int Count() const { return int(FItems.size()); }
    TTreeViewItem_* Item(int i) const { return FItems[size_t(i)].get(); }
    TTreeViewItem_* AddTopItem(const QString& text, bool checked);

private:
    void addContent(TTreeViewItem_* item, const ITransferFormContent& content, bool allChecked);
    std::vector<std::unique_ptr<TTreeViewItem_>> FItems;
};

using TTreeViews = std::array<TTreeView*, 2>; // 0 the taxpayer's tree, 1 the spouse's

class TRycoDataToRycoZubXML {
public:
    TRycoDataToRycoZubXML();
    ~TRycoDataToRycoZubXML();

    bool GenRycoZubXML(quint16 year, TDlaKogo dlaKogo, const TTreeViews& treeViews,
                       const QString& xmlDocWithOtherFormuls, bool removePodzialKwot,
                       std::vector<std::unique_ptr<pugi::xml_document>>& xmlDocuments, QString& errorsText);

private:
    struct TOpenDoc;
    void openDocument(const QString& otherText, const TTreeViews& treeViews, bool first);
    void finishDocument(bool removePodzialKwot);
    void writeFormul(pugi::xml_node& formul, TTreeViewItem_* item, const QString& kogo, TKogoData person);
    void writeBox(pugi::xml_node& formulData, const TTransferField& field, bool add);

    TFormatSettings FFSInputSource;
    TFormatSettings FFSInput;
    std::map<QString, pugi::xml_node>* FFormulCollectionList = nullptr;
    std::unique_ptr<TOpenDoc> FDoc;
    std::vector<std::unique_ptr<pugi::xml_document>>* FOut = nullptr;
    quint16 FYear = 0;
};

// The text handed to the main program: the document without declaration, its root carrying the checksum.
QString RycoZubXMLDocumentText(const pugi::xml_document& doc);
// The checksum of a root element's text: upper-case MD5 of its UTF-8 bytes.
QString RycoZubXMLDigest(const QString& elementText);

} // namespace RycoPrep
