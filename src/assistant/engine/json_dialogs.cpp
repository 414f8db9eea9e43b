/*
 * Answers the assistant's questions from a JSON object in which each question is a member with its
 * texts and, once answered, a "Result". A Show method writes the texts, reads the answer and maps
 * it to a code. Without a usable answer, RequireAnswer marks the question as open and a
 * provisional code lets the caller go on. With FDefaultValues set, the default is returned before
 * the JSON is touched.
 */
#include "assistant/engine/json_dialogs.h"

int TAsystentJSONDialogs::QueryInterface(const QUuid& IID, void** Obj) {
    if (Obj) *Obj = nullptr;
    return E_NOINTERFACE_INTF;
}

// fetch_sub returns the count before the decrement, hence the extra 1. Reaching 0 deletes the
// object, so it must come from new.
int TAsystentJSONDialogs::_Release() {
    const int n = FRefCount.fetch_sub(1) - 1;
    if (n == 0) delete this;
    return n;
}

// Returns a copy: a caller that edits it must insert it back into FJSONObject or the change is
// lost.
QJsonObject TAsystentJSONDialogs::GetDialogObject(const QString& pName) {
    FHasObject = true;
    const QJsonValue v = FJSONObject.value(pName);
    if (!v.isObject()) {
        FJSONObject.insert(pName, QJsonObject());
        return QJsonObject();
    }
    return v.toObject();
}

void TAsystentJSONDialogs::SetDialogText(const QString& pQuestion, const QString& pName,
                                         const QString& pText) {
    QJsonObject q = GetDialogObject(pQuestion);
    q.remove(pName);
    q.insert(pName, pText);
    FJSONObject.insert(pQuestion, q);
}

void TAsystentJSONDialogs::RequireAnswer(const QString& pQuestion) {
    QJsonObject q = GetDialogObject(pQuestion);
    q.remove(QStringLiteral("Result"));
    FJSONObject.insert(pQuestion, q);
    FDialogRequire = true;
}

// Text is upper-cased, so "osobne" matches OSOBNE; spaces or control characters alone count as no
// answer.
std::optional<QString> TAsystentJSONDialogs::Answer(const QString& pQuestion) {
    const QJsonObject q = GetDialogObject(pQuestion);
    if (!q.contains(QStringLiteral("Result"))) return std::nullopt;
    const QJsonValue r = q.value(QStringLiteral("Result"));
    const QString text = r.isString() ? r.toString() : TJSONWrapper::MemberText(r);
    bool blank = true;
    for (QChar c : text)
        if (!c.isSpace() && c.unicode() >= 0x20) blank = false;
    if (blank) return std::nullopt;
    return text.toUpper();
}

// Returns 0 for joint, 1 for separate, 2 for cancel, 3 for OK. The first open question gets the
// default, which is 1 if only OsobneEnabled is true; once an earlier question is open, the result
// stays 2.
uint8_t TAsystentJSONDialogs::ShowConvertRozliczenieDialog(const QString& Text, bool OsobneEnabled,
                                                           bool WspolneEnabled) {
    const uint8_t def = WspolneEnabled ? 0 : OsobneEnabled ? 1 : 3;
    if (FDefaultValues) return def;
    const bool wasRequired = FDialogRequire;
    const QString q = QStringLiteral("ConvertRozliczenieDialog");
    SetDialogText(q, QStringLiteral("Text"), Text);
    SetDialogText(q, QStringLiteral("OsobneEnabled"),
                  OsobneEnabled ? QStringLiteral("true") : QStringLiteral("false"));
    SetDialogText(q, QStringLiteral("WspolneEnabled"),
                  WspolneEnabled ? QStringLiteral("true") : QStringLiteral("false"));
    const std::optional<QString> a = Answer(q);
    uint8_t result = 2;
    if (a && *a == u"WSPOLNE")
        result = 0;
    else if (a && *a == u"OSOBNE")
        result = 1;
    else if (a && *a == u"OK")
        result = 3;
    else if (a && *a == u"ANULUJ")
        result = 2; // cancel refuses the change, as the window's button does
    else
        RequireAnswer(q);
    if (!wasRequired && FDialogRequire) result = def;
    return result;
}

bool TAsystentJSONDialogs::ShowAcceptKraj(const QString& Text) {
    if (FDefaultValues) return true;
    const QString q = QStringLiteral("AcceptKrajDialog");
    SetDialogText(q, QStringLiteral("Text"), Text);
    const QJsonObject o = GetDialogObject(q);
    if (o.contains(QStringLiteral("Result"))) {
        // Consent needs a JSON true; false, null or the text "true" refuse.
        const QJsonValue r = o.value(QStringLiteral("Result"));
        return r.isBool() && r.toBool();
    }
    RequireAnswer(q);
    return true;
}

uint8_t TAsystentJSONDialogs::ShowDialogMantis0005928(bool OsobnoEnabled) {
    const uint8_t def = OsobnoEnabled ? 0 : 1;
    if (FDefaultValues) return def;
    const bool wasRequired = FDialogRequire;
    const QString q = QStringLiteral("Dialog0005928");
    SetDialogText(
        q, QStringLiteral("Text"),
        QStringLiteral("Zaznaczono \"Między małżonkami NIE było wspólności majątkowej przez cały rok.\" - w "
                       "takim przypadku nie jest możliwe wspólne rozliczenie małżonków. Wymagana jest "
                       "konwersja na rozliczenie MAŁŻONKÓW OSOBNO lub PODATNIKA."));
    SetDialogText(q, QStringLiteral("OsobneEnabled"),
                  OsobnoEnabled ? QStringLiteral("true") : QStringLiteral("false"));
    const std::optional<QString> a = Answer(q);
    if (a && *a == u"OSOBNE") return 0;
    if (a && *a == u"INDYWIDUALNE") return 1;
    if (a && *a == u"ANULUJ") return 2; // cancel refuses the change
    RequireAnswer(q);
    // The default serves the first open question; if another was open before, the result is 1
    // whatever OsobnoEnabled says.
    return !wasRequired ? def : 1;
}
