#pragma once
// The HTML of one users' question: its body from the topic's values and the page around a body.

#include <QString>

struct TTematRec {
    int NodeId = 0;
    bool IsDirectory = false;
    int OwnerId = 0;
    int PosIdx = 0;
    double UpdateTime = 0;
    QString RokPodatkowy, Tytul, TytulRtf, Pytanie, PytanieRtf, Odpowiedz, OdpowiedzRtf, PodstawaPrawna,
        PodstawaPrawnaRtf, WatekForum, WatekForumRtf, SymbolPrzycisku, GUID, HtmlContent;
};

class THtmlBuilder {
public:
    static QString BodyPart(const TTematRec& pTemat);
    static QString HtmlDocument(const QString& pBodyPart, const QString& pFontName, int pFontSize,
                                bool pShowPrzycisk);
};
