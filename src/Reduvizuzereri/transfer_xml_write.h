#pragma once
// The writing of the ticked content of the output trees as settlement XML documents of the main program,
// each with its checksum.

#include "Reduvizuzereri/transfer_tree.h"

#include <array>
#include <memory>
#include <vector>

namespace pugi {
class xml_document;
class xml_node;
} // namespace pugi

namespace RycoPrep {

// Converts a typed text between the format it is kept in and the format of a form, by the kind of value.
enum TInputTextType {
    it_unknown,
    it_currency,
    it_Float,
    it_Numeric,
    it_Date,
    it_Time,
    it_DateTime,
    it_text,
    it_rok
};

struct TInputTextUtils {
    TFormatSettings FormulFS;
    TFormatSettings InputTextFS;
    TInputTextType InputTextType = it_unknown;
    QString ErrText;
    QString FInputText;
    QString FEncodedInputText;

    static TInputTextUtils Create(const TFormatSettings& formulFormatSetting,
                                  const TFormatSettings& inputTextFormatSettings,
                                  TInputTextType inputTextType);
    void SetInputText(const QString& text); // raises EPrepError(ErrText) when the text does not convert
    void ConvertInputText(const TFormatSettings& fs, QString& text);

private:
    static bool convert(const QString& text, const TFormatSettings& from, const TFormatSettings& to,
                        TInputTextType type, QString& result);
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
    void writeBox(pugi::xml_node& formulData, const TTransferField& field, bool add, TKogoData person);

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
