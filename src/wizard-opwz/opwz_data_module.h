#pragma once
// The pictures of the wizard windows' buttons, made once at program start.

#include <QImage>

#include <vector>

class TOPWZ_DataModule {
public:
    // By index: 0 opp, 1 save, 2 eDek2, 3 eDek_wyslij, 4 Print, 5 OpenFile, 6 Exit, 7 ListUpGreen,
    // 8 GreenArrowRight, 9 rozdzka, 10 Redo, 11 Info, 12 ListDownGreen, 13 Letter.
    enum : int {
        imOPP,
        imSave,
        imEDek2,
        imEDekWyslij,
        imPrint,
        imOpenFile,
        imExit,
        imListUpGreen,
        imGreenArrowRight,
        imRozdzka,
        imRedo,
        imInfo,
        imListDownGreen,
        imLetter,
        imCount
    };
    TOPWZ_DataModule();
    static void Create();
    // Made on first use when the program did not make it.
    static TOPWZ_DataModule& Instance();
    const std::vector<QImage>& ImageList() const { return FImageList; }
    // An empty picture for an index outside the list.
    QImage Image(int Index) const;

private:
    std::vector<QImage> FImageList;
};
