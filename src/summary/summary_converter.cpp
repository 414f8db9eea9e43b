#include "summary/summary_converter.h"
#include "calc/framework/text_values.h"

#include "settlement/formul.h"
#include "settlement/settlement_xml.h"

#include "base/exception.h"
#include "base/format_settings.h"
#include "base/xml_attr.h"
#include "calc/framework/clock.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QEvent>
#include <QObject>
#include <QThread>

#include <pugixml.hpp>

#include <algorithm>

namespace summary_converter_cpp {

// Each person's returns on the scale and statements for the organisation share, as the warning needs them.
struct TOsobaForms {
    bool Skala = false;
    bool OP = false;
};

TOsobaForms OsobaForms(TRozliczenie& R, int Kogo) {
    TOsobaForms f;
    f.Skala = R.FormulByClassCount<uRozliczenie::TPIT36>(Kogo) > 0 ||
              R.FormulByClassCount<uRozliczenie::TPIT37>(Kogo) > 0;
    f.OP = R.FormulByClassCount<uRozliczenie::TPITOP>(Kogo) > 0;
    return f;
}

QString PITOPWarning(TRozliczenie& R, TDataTransfer_RodzajRozliczenia Kind) {
    const TOsobaForms p = OsobaForms(R, 0), m = OsobaForms(R, 1);
    if (!((p.Skala && m.OP) || (p.OP && m.Skala))) return {};
    if (Kind == rrMalzonkowOsobno)
        return QStringLiteral(
            "Uwaga: jeśli jedna z osób ma PIT-37/PIT-36 a druga z osób ma PIT-OP to nie jest możliwe "
            "wykonanie optymalnej kalkulacji.");
    if (Kind == rrMalzonkowRazem)
        return QStringLiteral(
            "Uwaga: jeśli jedna z osób ma PIT-OP i utworzono wspólny PIT-37/PIT-36 to nie jest "
            "możliwe wykonanie optymalnej kalkulacji.");
    return {};
}

} // namespace summary_converter_cpp

bool TConvertCacheRecord::IsEmpty() const {
    return RozliczenieXML.trimmed().isEmpty() && RaportXML.trimmed().isEmpty() &&
           RaportMessage.trimmed().isEmpty();
}

namespace summary_converter_cpp {

// The checksum the settlement writes on its root's start tag (an MD5 of the rest of the text); empty when
// the root carries none of that shape.
QStringView RootCRC(const QString& XML) {
    static const QLatin1String crc(" CRC=\"");
    qsizetype start = 0, tagEnd = 0;
    if (!FindRootStartTag(XML, start, tagEnd)) return {};
    const QStringView tag = QStringView(XML).mid(start, tagEnd - start);
    const qsizetype at = tag.indexOf(crc);
    if (at < 0) return {};
    const qsizetype from = at + crc.size(), to = tag.indexOf(u'"', from);
    if (to - from != 32) return {};
    const QStringView value = tag.mid(from, to - from);
    for (QChar c : value)
        if (!c.isDigit() && (c < u'A' || c > u'F')) return {};
    return value;
}

} // namespace summary_converter_cpp

QByteArray RozliczenieXMLHash(const QString& XML) {
    // The settlement's text already carries a digest of itself: reading it is the hash taken once.
    const QStringView crc = summary_converter_cpp::RootCRC(XML);
    if (!crc.isEmpty()) return QByteArrayLiteral("MD5:") + crc.toLatin1();
    return QCryptographicHash::hash(
        QByteArrayView(reinterpret_cast<const char*>(XML.utf16()), XML.size() * 2), QCryptographicHash::Sha1);
}

bool ReadRaportSuma(const QString& RaportXML, Currency& Suma) {
    Suma = Currency();
    if (RaportXML.trimmed().isEmpty()) return false;
    pugi::xml_document doc;
    const QByteArray u = RaportXML.toUtf8();
    if (!doc.load_buffer(u.constData(), size_t(u.size()))) return false;
    const std::optional<QString> suma = XmlAttrIf(doc.document_element(), "SUMA");
    if (!suma) return false;
    Currency v;
    if (!TryReadStoredAmountText(suma->trimmed(), v)) return false;
    Suma = v;
    return true;
}

QString PodsumowanieCurrencyText(Currency Value) {
    return CurrToStrF(Value, ffFixed, 2, CalcFormatSettings()) + QStringLiteral(" zł");
}

TPodsumowanieConverterCore::TPodsumowanieConverterCore(IRozliczenieCore& Window)
    : FModule(Window.ActiveCalcModule()), FUndoRedoLimit(Window.UndoRedoLimit()),
      FUpperCaseTexts(Window.UpperCaseTexts()), FCheckHiddenMessages(Window.CheckHiddenMessages()),
      FKomunikatyPodsumowanie(Window.KomunikatyPodsumowanie()), FFormFontFamilly(Window.FormFontFamilly()),
      FFormFontStyles(Window.FormFontStyles()), FFormFontColor(Window.FormFontColor()),
      FHiddenMessages(Window.ProgramHiddenMessages()), FApplicationName(Window.ApplicationName()),
      FToday(RycoToday()) {
    // In the body: the record's texts are members declared after the flag, not made yet in the list.
    FHasOPP = Window.GetDefaultOPPRecord(FOPPKrs, FOPPNazwa, FOPPCel);
}

bool TPodsumowanieConverterCore::GetDefaultOPPRecord(QString& KRS, QString& Nazwa, QString& Cel) {
    if (!FHasOPP) return false;
    KRS = FOPPKrs;
    Nazwa = FOPPNazwa;
    Cel = FOPPCel;
    return true;
}

QString PodsumowanieFailedKindMessage(const QString& Error) {
    const QString head = QStringLiteral("Nie udało się obliczyć kwoty dla tego sposobu rozliczenia.");
    return Error.trimmed().isEmpty() ? head : head + QStringLiteral("\r\n") + Error.trimmed();
}

namespace summary_converter_cpp {

// Whether the copy a kind was computed on is still the settlement as it came, for a next kind: after the
// current kind's report, which converts nothing.
bool CopyServesNextKind(const TPodsumowanieConvertInput& Input, const TConvertKindResult& R) {
    return R.Computed && R.RodzajRozliczenia == Input.CurrentRodzajRozliczenia;
}

// One kind on Copy, made from the window's XML when there is none. A conversion leaves the set it replaced
// in Replaced, for the caller to free once the result is on its way.
TConvertKindResult ConvertKindOn(const TPodsumowanieConvertInput& Input, TDataTransfer_RodzajRozliczenia Kind,
                                 const std::atomic<bool>& Stop, std::unique_ptr<TRozliczenie>& Copy,
                                 TIntfPtr<IDataTransferSet>& Replaced) {
    TConvertKindResult r;
    r.RodzajRozliczenia = Kind;
    const auto stopped = [&] {
        r.Cancelled = Stop.load();
        return r.Cancelled;
    };
    if (stopped()) return r;
    if (Input.Core) SetRycoToday(Input.Core->Today());
    const bool current = Kind == Input.CurrentRodzajRozliczenia;
    try {
        if (!Copy) {
            if (!Input.RozliczenieClass) throw ERycoError(QStringLiteral("Brak klasy rozliczenia roku."));
            Copy = Input.RozliczenieClass(Input.Core.get(), Input.CurrentXML);
            if (!Copy) throw ERycoError(QStringLiteral("Nie można odtworzyć rozliczenia."));
            if (stopped()) return r;
            if (IDataTransferSet* set = Copy->CustomDataTransferSet()) set->SetCheckAllErrors(true);
            // Nobody steps back through a copy: a saved state would write its whole document once more.
            Copy->SetUndoRedoSaveEnabled(false);
        }
        TRozliczenie& copy = *Copy;
        QString converted;
        if (current) {
            converted = Input.CurrentXML;
        } else {
            Replaced = copy.CustomDataTransferSet();
            copy.ConvertRodzajRozliczenia(Kind);
            if (copy.RodzajRozliczenia() != Kind)
                throw ERycoError(QStringLiteral("Zmiana rodzaju rozliczenia jest niedostępna."));
            if (stopped()) return r;
            converted = copy.GetXML();
        }
        if (stopped()) return r;
        const QString raport = copy.GetPodsumowanieRaport();
        if (stopped()) return r;
        Currency suma;
        if (!ReadRaportSuma(raport, suma))
            throw ERycoError(QStringLiteral("Zestawienie nie zawiera łącznej kwoty."));
        r.ConvertedXML = converted;
        r.RaportXML = raport;
        r.RaportMessage = PITOPWarning(copy, Kind);
        r.Computed = true;
    } catch (const ERycoError& e) {
        r.Failed = true;
        r.Error = e.Message();
    } catch (const std::exception& e) {
        r.Failed = true;
        r.Error = QString::fromUtf8(e.what());
    } catch (...) {
        r.Failed = true;
    }
    if (r.Failed) r.RaportMessage = PodsumowanieFailedKindMessage(r.Error);
    return r;
}

} // namespace summary_converter_cpp

TConvertKindResult PodsumowanieConvertKind(const TPodsumowanieConvertInput& Input,
                                           TDataTransfer_RodzajRozliczenia Kind,
                                           const std::atomic<bool>& Stop) {
    std::unique_ptr<TRozliczenie> copy;
    TIntfPtr<IDataTransferSet> replaced;
    return summary_converter_cpp::ConvertKindOn(Input, Kind, Stop, copy, replaced);
}

// ---------------------------------------------------------------------------------------------------

// Deliveries reach the owner's thread as an event carrying nothing: what they run waits in the outbox
// under the workers' lock, taken before the event is even looked at, so the hand-off is one the
// sanitizers can see.
class TPodsumowanieWorkersReceiver : public QObject {
public:
    explicit TPodsumowanieWorkersReceiver(TPodsumowanieWorkers* Workers) : FWorkers(Workers) {}
    static QEvent::Type DeliverEvent() {
        static const QEvent::Type type = QEvent::Type(QEvent::registerEventType());
        return type;
    }
    bool event(QEvent* Event) override {
        bool ours;
        {
            std::lock_guard<std::mutex> l(FWorkers->FLock);
            ours = Event->type() == DeliverEvent();
        }
        if (!ours) return QObject::event(Event);
        FWorkers->DeliverOutbox();
        return true;
    }

private:
    TPodsumowanieWorkers* FWorkers;
};

TPodsumowanieWorkers::TPodsumowanieWorkers(int Count) : FReceiver(new TPodsumowanieWorkersReceiver(this)) {
    if (Count <= 0) Count = std::clamp(QThread::idealThreadCount() - 1, 2, 4);
    FThreads.reserve(size_t(Count));
    for (int i = 0; i < Count; ++i)
        FThreads.emplace_back([this] { Run(); });
}

TPodsumowanieWorkers::~TPodsumowanieWorkers() {
    {
        std::lock_guard<std::mutex> l(FLock);
        FStopping.store(true);
        FQueue.clear();
    }
    FWake.notify_all();
    for (std::thread& t : FThreads)
        if (t.joinable()) t.join();
    // Deliveries still waiting for the owner are dropped with their receiver.
    delete FReceiver;
    FOutbox.clear();
}

void TPodsumowanieWorkers::Post(std::function<void()> Work) {
    {
        std::lock_guard<std::mutex> l(FLock);
        if (FStopping.load()) return;
        FQueue.push_back(std::move(Work));
    }
    FWake.notify_one();
}

void TPodsumowanieWorkers::PostToOwner(std::function<void()> Deliver) {
    QEvent* wake;
    {
        std::lock_guard<std::mutex> l(FLock);
        FOutbox.push_back(std::move(Deliver));
        wake = new QEvent(TPodsumowanieWorkersReceiver::DeliverEvent());
    }
    QCoreApplication::postEvent(FReceiver, wake);
}

void TPodsumowanieWorkers::DeliverOutbox() {
    for (;;) {
        std::function<void()> next;
        {
            std::lock_guard<std::mutex> l(FLock);
            if (FOutbox.empty()) return;
            next = std::move(FOutbox.front());
            FOutbox.pop_front();
        }
        next();
    }
}

void TPodsumowanieWorkers::Run() {
    for (;;) {
        std::function<void()> work;
        {
            std::unique_lock<std::mutex> l(FLock);
            FWake.wait(l, [this] { return FStopping.load() || !FQueue.empty(); });
            if (FStopping.load()) return;
            work = std::move(FQueue.front());
            FQueue.pop_front();
        }
        try {
            work();
        } catch (...) {
            // A task reports its own failures; nothing may end the worker.
        }
    }
}

// ---------------------------------------------------------------------------------------------------

TPodsumowanieConverterThread::TPodsumowanieConverterThread(TPodsumowanieConvertInput Input,
                                                           std::vector<TKind> Kinds, TOnKind OnKind,
                                                           TOnEnd OnEnd)
    : FInput(std::move(Input)), FKinds(std::move(Kinds)), FOnKind(std::move(OnKind)),
      FOnEnd(std::move(OnEnd)) {}

std::shared_ptr<TPodsumowanieConverterThread>
TPodsumowanieConverterThread::Create(TPodsumowanieConvertInput Input, std::vector<TKind> Kinds,
                                     TOnKind OnKind, TOnEnd OnEnd) {
    return std::shared_ptr<TPodsumowanieConverterThread>(new TPodsumowanieConverterThread(
        std::move(Input), std::move(Kinds), std::move(OnKind), std::move(OnEnd)));
}

void TPodsumowanieConverterThread::Start(TPodsumowanieWorkers& Workers) {
    FWorkers = &Workers;
    std::shared_ptr<TPodsumowanieConverterThread> self = shared_from_this();
    if (FKinds.empty()) {
        Workers.PostToOwner([self] {
            if (self->FOnEnd) self->FOnEnd(*self);
        });
        return;
    }
    // The current kind converts nothing, so its copy, still the settlement as it came, is handed on to the
    // first kind to convert on the same worker: one copy fewer rebuilt from the XML.
    const size_t none = FKinds.size();
    size_t current = none, next = none;
    for (size_t i = 0; i < FKinds.size() && current == none; ++i)
        if (FKinds[i].Enabled && FKinds[i].RodzajRozliczenia == FInput.CurrentRodzajRozliczenia) current = i;
    for (size_t i = 0; i < FKinds.size() && current != none && next == none; ++i)
        if (i != current && FKinds[i].Enabled) next = i;
    for (size_t i = 0; i < FKinds.size(); ++i) {
        if (i == next) continue;
        std::vector<size_t> group{i};
        if (i == current && next != none) group.push_back(next);
        Workers.Post([self, group] {
            std::unique_ptr<TRozliczenie> copy;
            TIntfPtr<IDataTransferSet> replaced;
            for (size_t p : group) {
                const TKind& k = self->FKinds[p];
                TConvertKindResult r;
                r.RodzajRozliczenia = k.RodzajRozliczenia;
                if (k.Enabled && !self->FWorkers->Stopping())
                    r = summary_converter_cpp::ConvertKindOn(self->FInput, k.RodzajRozliczenia, self->FStop,
                                                             copy, replaced);
                else
                    r.Cancelled = self->FStop.load();
                self->FWorkers->PostToOwner([self, r, p] { self->Deliver(r, p); });
                // Freed once the result is on its way: the amount is what the person waits for.
                replaced.Reset();
                if (!summary_converter_cpp::CopyServesNextKind(self->FInput, r)) copy.reset();
            }
        });
    }
}

void TPodsumowanieConverterThread::Deliver(const TConvertKindResult& Result, size_t Position) {
    ++FReported;
    TConvertKindResult r = Result;
    // A result that arrives after a stop is dropped, whatever it holds.
    if (FStop.load()) {
        r = TConvertKindResult();
        r.RodzajRozliczenia = Result.RodzajRozliczenia;
        r.Cancelled = true;
    }
    if (FOnKind) FOnKind(*this, r, FKinds[Position]);
    if (FReported == int(FKinds.size()) && FOnEnd) FOnEnd(*this);
}
