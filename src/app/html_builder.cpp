#include "app/html_builder.h"

QString THtmlBuilder::BodyPart(const TTematRec& pTemat) {
    const QString nl = QStringLiteral("\r\n");
    QString h;
    auto line = [&](const QString& Text) { h += Text + nl; };
    line(QStringLiteral("<div id=\"content\">"));
    line(QStringLiteral("<div class=\"tytul\">") + pTemat.TytulRtf + QStringLiteral("</div>"));
    line(QStringLiteral("<div>"));
    line(QStringLiteral("<div class=\"naglowek\">Pytanie</div>"));
    line(QStringLiteral("<div>") + pTemat.PytanieRtf + QStringLiteral("</div>"));
    line(QStringLiteral("</div>"));
    line(QStringLiteral("<div>"));
    line(QStringLiteral("<div class=\"naglowek\">Odpowiedź</div>"));
    line(QStringLiteral("<div>") + pTemat.OdpowiedzRtf + QStringLiteral("</div>"));
    line(QStringLiteral("</div>"));
    if (!pTemat.RokPodatkowy.trimmed().isEmpty()) {
        line(QStringLiteral("<div id=\"rok\">"));
        line(QStringLiteral(
            "<div class=\"naglowek inline\">Stan prawny obowiązujący za rok podatkowy:</div>"));
        line(QStringLiteral("<div class=\"inline\">") + pTemat.RokPodatkowy + QStringLiteral(".</div>"));
        line(QStringLiteral("</div>"));
    }
    if (!pTemat.PodstawaPrawna.trimmed().isEmpty()) {
        line(QStringLiteral("<div id=\"podstawa\">"));
        line(QStringLiteral("<div class=\"naglowek inline\">Podstawa prawna:</div>"));
        line(QStringLiteral("<div class=\"inline\">") + pTemat.PodstawaPrawnaRtf + QStringLiteral("</div>"));
        line(QStringLiteral("</div>"));
    }
    if (!pTemat.WatekForum.trimmed().isEmpty()) {
        line(QStringLiteral("<div id=\"forum\">"));
        line(QStringLiteral("<div class=\"naglowek\">Wątek z forum (także z poprzednich lat):</div>"));
        line(QStringLiteral("<div>") + pTemat.WatekForumRtf + QStringLiteral("</div>"));
        line(QStringLiteral("</div>"));
    }
    if (!pTemat.SymbolPrzycisku.trimmed().isEmpty()) {
        line(QStringLiteral("<div id=\"przycisk\">"));
        line(QStringLiteral("<div class=\"naglowek inline\">Otwórz:</div>"));
        line(QStringLiteral("<div class=\"inline\">") + pTemat.SymbolPrzycisku + QStringLiteral("</div>"));
        line(QStringLiteral("</div>"));
    }
    line(QStringLiteral("</div>"));
    return h;
}

QString THtmlBuilder::HtmlDocument(const QString& pBodyPart, const QString& pFontName, int pFontSize,
                                   bool pShowPrzycisk) {
    QString h = QStringLiteral("<!DOCTYPE html><html><head><style>#content { margin: 1em 1em; font-size: ") +
                QString::number(pFontSize) + QStringLiteral("%; font-family: ") + pFontName +
                QStringLiteral("; line-height: 140% }") +
                QStringLiteral("div, p { margin: 15px 6px 15px 0px; }") +
                QStringLiteral(
                    "div.tytul { font-size: 140%; margin-bottom: 30px; font-weight: bold; color: Navy; }") +
                QStringLiteral("div.naglowek { font-weight: bold; color: Brown; }") +
                QStringLiteral("div.inline, p { display: inline; }");
    if (!pShowPrzycisk) h += QStringLiteral("#przycisk { display: none }");
    return h + QStringLiteral("</style></head><body>") + pBodyPart + QStringLiteral("</body></html>");
}
