#include "Reduvizuzereri/windows/select_forms_form.h"

#include "Reduvizuzereri/schema.h"
#include "Reduvizuzereri/transfer_xml_write.h"
#include "Reduvizuzereri/windows/params.h"
#include "Reduvizuzereri/windows/prep_ui.h"
#include "platform/process_transport.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryFile>
#include <QTextBrowser>
#include <QTimer>
#include <QTreeView>
#include <QUrl>
#include <QVBoxLayout>
#include <QWindow>
#include <pugixml.hpp>

#include <algorithm>

namespace RycoPrep {

namespace select_forms_form_cpp {
const QString cReceiverTitle = QStringLiteral("TBYFVYC8DZ122X1-KBT5-75PO-79OF-Y2329455529E");
QString& fallbackProgram() {
    static QString p;
    return p;
}
int& fallbackWait() {
    static int ms = 30000;
    return ms;
}
// Comma text with strict delimiting: an item is quoted only when it holds a comma or a double quote.
QString strictCommaText(const QStringList& Items) {
    QStringList out;
    for (const QString& s : Items)
        out << (s.contains(QLatin1Char(',')) || s.contains(QLatin1Char('"'))
                    ? QLatin1Char('"') + QString(s).replace(QLatin1String("\""), QLatin1String("\"\"")) +
                          QLatin1Char('"')
                    : s);
    return out.join(QLatin1Char(','));
}
// Brings the top-level window whose native id is Handle forward; none matched, nothing happens.
void activateHandle(qint64 Handle) {
    if (!Handle) return;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isWindow() && w->testAttribute(Qt::WA_WState_Created) && qint64(w->winId()) == Handle) {
            w->raise();
            w->activateWindow();
            return;
        }
}
TInfo_form*& infoInstance() {
    static TInfo_form* f = nullptr;
    return f;
}
} // namespace select_forms_form_cpp

// ---- TInfo_form

TInfo_form::TInfo_form(QWidget* Parent) : QDialog(Parent) {
    setWindowTitle(QStringLiteral("Informacje"));
    resize(640, 480);
    auto* l = new QVBoxLayout(this);
    FBrowser = new QTextBrowser(this);
    FBrowser->setOpenLinks(false);
    l->addWidget(FBrowser);
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(ok);
    l->addLayout(row);
    // Links of the page open in the system browser, web addresses only.
    connect(FBrowser, &QTextBrowser::anchorClicked, this, [](const QUrl& u) {
        if (u.scheme() == QLatin1String("https")) QDesktopServices::openUrl(u);
    });
}

void TInfo_form::SetResName(const QString& Name) {
    if (Name == FResName) return;
    FResName = Name;
    QByteArray page;
    if (ReadPluginResource(Name, page))
        FBrowser->setHtml(QString::fromUtf8(page));
    else
        FBrowser->setHtml(QString());
}

TInfo_form* TInfo_form::Instance() {
    auto& f = select_forms_form_cpp::infoInstance();
    if (!f) {
        f = new TInfo_form;
        QObject::connect(f, &QObject::destroyed, [] { select_forms_form_cpp::infoInstance() = nullptr; });
    }
    return f;
}

// ---- TTransferSelectForms_form

TTransferSelectForms_form::TTransferSelectForms_form(QWidget* Parent) : QDialog(Parent) {
    setWindowTitle(QStringLiteral("Wybór formularzy"));
    setModal(false);
    resize(900, 640);
    auto* main = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    main->addLayout(left, 1);
    for (int p = 0; p < 2; ++p) {
        left->addWidget(
            new QLabel(p == 0 ? QStringLiteral("PIT-y podatnika ( formularze możliwe do utworzenia )")
                              : QStringLiteral("PIT-y małżonka ( formularze możliwe do utworzenia )"),
                       this));
        FTreeViews[size_t(p)] = new TTreeView(this);
        auto* v = new QTreeView(this);
        v->setObjectName(p == 0 ? QStringLiteral("TreeView_pod") : QStringLiteral("TreeView_mal"));
        v->setHeaderHidden(true);
        v->setModel(FTreeViews[size_t(p)]);
        left->addWidget(v, 1);
        (p == 0 ? TreeView_pod : TreeView_mal) = v;
        connect(FTreeViews[size_t(p)], &QAbstractItemModel::dataChanged, this, [this, p] { treeChanged(p); });
    }
    auto* right = new QVBoxLayout;
    main->addLayout(right);
    bCreate = new QPushButton(QStringLiteral("Twórz rozliczenie"), this);
    bCreate->setDefault(true);
    connect(bCreate, &QPushButton::clicked, this, &TTransferSelectForms_form::CreateClick);
    right->addWidget(bCreate);
    cPodatnika = new QCheckBox(QStringLiteral("&podatnika"), this);
    cMalzonka = new QCheckBox(QStringLiteral("&małżonka"), this);
    for (QCheckBox* c : {cPodatnika, cMalzonka}) {
        c->setChecked(true);
        c->setVisible(false);
        right->addWidget(c);
    }
    connect(cPodatnika, &QCheckBox::toggled, this, [this](bool on) {
        if (!on) cMalzonka->setChecked(true);
    });
    connect(cMalzonka, &QCheckBox::toggled, this, [this](bool on) {
        if (!on) cPodatnika->setChecked(true);
    });
    auto makeConv = [&](const QString& text, QPushButton*& info, const QString& setting) {
        auto* row = new QHBoxLayout;
        info = new QPushButton(QStringLiteral("?"), this);
        info->setFixedSize(22, 22);
        const QString address = ParamsInstance().ReadString(setting);
        info->setVisible(!address.isEmpty());
        connect(info, &QPushButton::clicked, this, [address] {
            const QUrl u(address);
            if (u.scheme() == QLatin1String("https")) QDesktopServices::openUrl(u);
        });
        auto* box = new QCheckBox(text, this);
        row->addWidget(info);
        row->addWidget(box, 1);
        right->addLayout(row);
        return box;
    };
    right->addWidget(new QLabel(QStringLiteral("podatnika:"), this));
    cRyczToSkala_pod =
        makeConv(QStringLiteral("PIT-28 →36"), bInfoRycz_pod, QStringLiteral("ArticleRyczToSkala"));
    cLinToSkala_pod =
        makeConv(QStringLiteral("PIT-36L →36"), bInfoLin_pod, QStringLiteral("ArticleLinToSkala"));
    right->addWidget(new QLabel(QStringLiteral("małżonka:"), this));
    cRyczToSkala_mal =
        makeConv(QStringLiteral("PIT-28 →36"), bInfoRycz_mal, QStringLiteral("ArticleRyczToSkala"));
    cLinToSkala_mal =
        makeConv(QStringLiteral("PIT-36L →36"), bInfoLin_mal, QStringLiteral("ArticleLinToSkala"));
    auto* note =
        new QLabel(QStringLiteral("Zmiana na wspólne rozliczenie małżonków jest możliwa po utworzeniu "
                                  "formularzy."),
                   this);
    note->setWordWrap(true);
    note->setMaximumWidth(200);
    right->addWidget(note);
    right->addStretch();
    bClose = new QPushButton(QStringLiteral("Zamknij"), this);
    connect(bClose, &QPushButton::clicked, this, &QDialog::reject);
    right->addWidget(bClose);
    const std::array<std::pair<int, QCheckBox*>, 4> conv{
        {{0, cRyczToSkala_pod}, {0, cLinToSkala_pod}, {1, cRyczToSkala_mal}, {1, cLinToSkala_mal}}};
    for (const auto& [p, box] : conv)
        connect(box, &QCheckBox::toggled, this, [this, p = p, box = box] { conversionChanged(p, box); });
}

TTransferSelectForms_form::~TTransferSelectForms_form() {
    // The views go before their models.
    delete TreeView_pod;
    delete TreeView_mal;
}

void TTransferSelectForms_form::SetYear(quint16 Year) {
    FYear = Year;
    for (QCheckBox* c : {cRyczToSkala_pod, cRyczToSkala_mal, cLinToSkala_pod, cLinToSkala_mal})
        c->setVisible(Year == 2022);
}

void TTransferSelectForms_form::SetXMLDocWithOtherFormuls(const QString& Text) {
    FXMLDocWithOtherFormulsText = Text;
    FXMLDocWithOtherFormuls.reset();
    if (!Text.isEmpty()) {
        FXMLDocWithOtherFormuls = std::make_unique<pugi::xml_document>();
        if (!FXMLDocWithOtherFormuls->load_string(Text.toUtf8().constData())) FXMLDocWithOtherFormuls.reset();
    }
}

void TTransferSelectForms_form::setVisible(bool Visible) {
    if (Visible && !isVisible()) {
        // The conversion's owner is a window never shown: the window the user is in is the anchor then.
        QWidget* anchor = parentWidget() ? parentWidget()->window() : nullptr;
        if (!anchor || !anchor->isVisible()) anchor = QApplication::activeWindow();
        if (anchor == this || (anchor && !anchor->isVisible())) anchor = nullptr;
        QScreen* screen = anchor ? anchor->screen() : QGuiApplication::primaryScreen();
        const QRect area = screen ? screen->availableGeometry() : QRect();
        const QRect over = anchor ? anchor->frameGeometry() : area;
        if (over.isValid()) {
            QRect r(QPoint(), frameGeometry().size());
            r.moveCenter(over.center());
            if (area.isValid()) {
                r.moveRight(std::min(r.right(), area.right()));
                r.moveBottom(std::min(r.bottom(), area.bottom()));
                r.moveLeft(std::max(r.left(), area.left()));
                r.moveTop(std::max(r.top(), area.top()));
            }
            move(r.topLeft());
        }
    }
    QDialog::setVisible(Visible);
}

void TTransferSelectForms_form::showEvent(QShowEvent* Event) {
    QDialog::showEvent(Event);
    if (!(FMode & ModeSet(tm_KonversionPIT))) {
        FTransferChangeLock = true;
        for (QCheckBox* c : {cRyczToSkala_pod, cRyczToSkala_mal, cLinToSkala_pod, cLinToSkala_mal})
            c->setChecked(false);
        FTransferChangeLock = false;
    }
    UpdateTransfer();
}

TConversion TTransferSelectForms_form::conversionOf(int Person) const {
    QCheckBox* rycz = Person == 0 ? cRyczToSkala_pod : cRyczToSkala_mal;
    QCheckBox* lin = Person == 0 ? cLinToSkala_pod : cLinToSkala_mal;
    TPITTypes from = 0;
    if (rycz->isEnabled() && rycz->isChecked()) from |= PITTypeSet(PIT_Ryczalt);
    if (lin->isEnabled() && lin->isChecked()) from |= PITTypeSet(PIT_Liniowy);
    return TConversion::Create(from, PIT_Skala);
}

void TTransferSelectForms_form::snapshot(int Person) {
    TTreeView* t = FTreeViews[size_t(Person)];
    auto& s = FTopChecked[size_t(Person)];
    s.assign(size_t(t->Count()), false);
    for (int i = 0; i < t->Count(); ++i)
        s[size_t(i)] = t->Item(i)->Checked;
}

void TTransferSelectForms_form::setTransferForms(int Person, const ITransferForms& Forms) {
    FTransferForms[size_t(Person)] = Forms;
    TTreeView* t = FTreeViews[size_t(Person)];
    FTransferChangeLock = true;
    t->Clear();
    if (Forms)
        t->LoadTreeView(Forms, Person == 0 ? kd_podatnika : kd_malzonka, FXMLDocWithOtherFormuls.get(),
                        (FMode & ModeSet(tm_SelectAllFormuls)) != 0);
    snapshot(Person);
    FTransferChangeLock = false;
    (Person == 0 ? TreeView_pod : TreeView_mal)->expandToDepth(0);
    updateEnabled();
}

void TTransferSelectForms_form::UpdateTransfer() {
    if (!FOnUpdateTransfer) return;
    const bool conversionMode = FMode & ModeSet(tm_KonversionPIT);
    if (conversionMode) {
        FTransferChangeLock = true;
        for (QCheckBox* c : {cRyczToSkala_pod, cRyczToSkala_mal, cLinToSkala_pod, cLinToSkala_mal})
            c->setChecked(false);
        FTransferChangeLock = false;
    }
    QStringList errors;
    for (int p = 0; p < 2; ++p) {
        ITransferForms forms;
        QString err;
        FOnUpdateTransfer(p == 0 ? kd_podatnika : kd_malzonka, conversionOf(p), forms, err);
        FTransferForms[size_t(p)] = forms;
        if (!err.isEmpty()) errors << err;
    }
    for (int p = 0; p < 2; ++p)
        setTransferForms(p, FTransferForms[size_t(p)]);
    updateEnabled();
    if (!errors.isEmpty())
        PrepMessageBox(this, windowTitle(), errors.join(QLatin1Char('\n')), TBoxIcon::Warning,
                       {QStringLiteral("OK")});
    if (conversionMode) {
        FTransferChangeLock = true;
        for (int p = 0; p < 2; ++p) {
            QCheckBox* rycz = p == 0 ? cRyczToSkala_pod : cRyczToSkala_mal;
            QCheckBox* lin = p == 0 ? cLinToSkala_pod : cLinToSkala_mal;
            if (lin->isEnabled()) lin->setChecked(true);
            if (rycz->isEnabled() && !lin->isChecked()) rycz->setChecked(true);
        }
        FTransferChangeLock = false;
        FMode &= ~ModeSet(tm_KonversionPIT);
        try {
            UpdateTransfer();
        } catch (...) {
            FMode |= ModeSet(tm_KonversionPIT);
            throw;
        }
        FMode |= ModeSet(tm_KonversionPIT);
    }
}

void TTransferSelectForms_form::updateEnabled() {
    for (int p = 0; p < 2; ++p) {
        TTreeView* t = FTreeViews[size_t(p)];
        QCheckBox* rycz = p == 0 ? cRyczToSkala_pod : cRyczToSkala_mal;
        QCheckBox* lin = p == 0 ? cLinToSkala_pod : cLinToSkala_mal;
        const bool lock = FTransferChangeLock;
        FTransferChangeLock = true;
        rycz->setEnabled(t->IsPIT(PIT_Ryczalt) || rycz->isChecked());
        if (!rycz->isEnabled()) rycz->setChecked(false);
        lin->setEnabled(t->IsPIT(PIT_Liniowy) || lin->isChecked());
        if (!lin->isEnabled()) lin->setChecked(false);
        FTransferChangeLock = lock;
    }
    bCreate->setEnabled(FTreeViews[0]->Count() + FTreeViews[1]->Count() > 0);
}

void TTransferSelectForms_form::conversionChanged(int Person, QCheckBox* Box) {
    if (FTransferChangeLock) return;
    if (Box->isChecked()) {
        QCheckBox* rycz = Person == 0 ? cRyczToSkala_pod : cRyczToSkala_mal;
        QCheckBox* lin = Person == 0 ? cLinToSkala_pod : cLinToSkala_mal;
        FTransferChangeLock = true;
        (Box == rycz ? lin : rycz)->setChecked(false);
        FTransferChangeLock = false;
    }
    if (!FOnUpdateTransfer) return;
    ITransferForms forms;
    QString err;
    FOnUpdateTransfer(Person == 0 ? kd_podatnika : kd_malzonka, conversionOf(Person), forms, err);
    setTransferForms(Person, forms);
    if (!err.isEmpty()) ShowInfoMessage(err);
}

void TTransferSelectForms_form::treeChanged(int Person) {
    if (FTransferChangeLock) return;
    TTreeView* t = FTreeViews[size_t(Person)];
    auto& before = FTopChecked[size_t(Person)];
    if (before.size() != size_t(t->Count())) snapshot(Person);
    FTransferChangeLock = true;
    // One ticked form per PIT type, and never inheritance forms together with ordinary ones.
    for (int i = 0; i < t->Count(); ++i) {
        TTreeViewItem_* ticked = t->Item(i);
        if (!ticked->Checked || before[size_t(i)] || !ticked->TransferForm()) continue;
        const TPITType tt = ticked->TransferForm()->PITType();
        for (int j = 0; j < t->Count(); ++j) {
            TTreeViewItem_* other = t->Item(j);
            if (j == i || !other->Checked || !other->TransferForm()) continue;
            const TPITType ot = other->TransferForm()->PITType();
            if (ot == tt || IsInheritedPITType(ot) != IsInheritedPITType(tt)) t->SetChecked(other, false);
        }
    }
    FTransferChangeLock = false;
    snapshot(Person);
}

void TTransferSelectForms_form::CreateClick() {
    TDlaKogo persons = 0;
    if (FTreeViews[0]->IsChecked() && cPodatnika->isChecked()) persons |= KogoSet(kd_podatnika);
    if (FTreeViews[1]->IsChecked() && cMalzonka->isChecked()) persons |= KogoSet(kd_malzonka);
    if (!FTreeViews[0]->IsChecked() && !FTreeViews[1]->IsChecked()) {
        PrepMessageBox(this, QStringLiteral("Twórz rozliczenie"),
                       QStringLiteral("Nie zaznaczono żadnego zeznania."), TBoxIcon::Warning,
                       {QStringLiteral("OK")});
        return;
    }
    if ((FMode & ModeSet(tm_KonversionPIT)) && !cRyczToSkala_pod->isChecked() &&
        !cRyczToSkala_mal->isChecked() && !cLinToSkala_pod->isChecked() && !cLinToSkala_mal->isChecked()) {
        PrepMessageBox(this, QStringLiteral("Twórz rozliczenie"),
                       QStringLiteral("Nie zaznaczono rodzaju przekształcenia PIT-28 lub PIT-36L na PIT-36."),
                       TBoxIcon::Warning, {QStringLiteral("OK")});
        return;
    }
    FXMLDocuments.clear();
    TRycoDataToRycoZubXML writer;
    QString err;
    bool ok = false;
    {
        TBusyCursor busy;
        ok = writer.GenRycoZubXML(FYear, persons, {FTreeViews[0], FTreeViews[1]}, FXMLDocWithOtherFormulsText,
                                  !(FMode & ModeSet(tm_NoRemovePodzialKwot)), FXMLDocuments, err);
    }
    if (!ok) {
        PrepMessageBox(this, windowTitle(), err, TBoxIcon::Warning, {QStringLiteral("OK")});
        return;
    }
    ShowInfo();
    if (CreateRozliczenia() && (FMode & ModeSet(tm_AutoClose))) close();
}

void TTransferSelectForms_form::ShowInfo() {
    for (QCheckBox* c : {cRyczToSkala_pod, cRyczToSkala_mal, cLinToSkala_pod, cLinToSkala_mal})
        if (c->isChecked()) {
            TInfo_form* f = TInfo_form::Instance();
            f->SetResName(QStringLiteral("Info_WarunkiZmiany1_html"));
            f->exec();
            return;
        }
}

bool TTransferSelectForms_form::CreateRozliczenia() {
    using namespace select_forms_form_cpp;
    for (const auto& doc : FXMLDocuments) {
        const QString text = RycoZubXMLDocumentText(*doc);
        if (FEvents) {
            struct TText : IRycoPrepText {
                void Assign(const char16_t* T) override { Value = T ? QString::fromUtf16(T) : QString(); }
                QString Value;
            } error;
            int64_t handle = 0;
            if (!FEvents->NewRozliczenieFromXML(reinterpret_cast<const char16_t*>(text.utf16()), &handle,
                                                &error)) {
                PrepMessageBox(this, QStringLiteral("Asystent danych PIT"),
                               error.Value.isEmpty()
                                   ? QStringLiteral("Program nie otworzył przekazanego rozliczenia.")
                                   : error.Value,
                               TBoxIcon::Error, {QStringLiteral("OK")});
                return false;
            }
            activateHandle(handle);
            continue;
        }
        if (!handOverByMessage(text)) return false;
    }
    if (!FEvents && !FPending.isEmpty()) return false;
    Q_EMIT HandOverFinished();
    return true;
}

void TTransferSelectForms_form::SetFallbackProgram(const QString& Program) {
    select_forms_form_cpp::fallbackProgram() = Program;
}
void TTransferSelectForms_form::SetFallbackWait(int Milliseconds) {
    select_forms_form_cpp::fallbackWait() = Milliseconds;
}

// Without the program's events: the document goes in a private file of the program's folder, named in a
// message to a running program of this user; with none running, the program beside this library is
// started and waited for without blocking the window.
bool TTransferSelectForms_form::handOverByMessage(const QString& Text) {
    using namespace select_forms_form_cpp;
    const QString folder = platform::TProcessTransport::DefaultFolder();
    if (!platform::TProcessTransport::PreparePrivateFolder(folder)) {
        ShowInfoMessage(QStringLiteral("Nie można przygotować foldera roboczego: ") + folder);
        return false;
    }
    QTemporaryFile file(QDir(folder).filePath(QStringLiteral("prep-XXXXXX.RycoZub")));
    file.setAutoRemove(false);
    if (!file.open() || file.write(Text.toUtf8()) < 0 || !file.flush()) {
        ShowInfoMessage(QStringLiteral("Nie można zapisać pliku: ") + file.fileName());
        file.remove();
        return false;
    }
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    file.close();
    FPending << file.fileName();
    platform::TProcessTransport probe(cReceiverTitle);
    if (!probe.FindReceivers(false).isEmpty()) {
        sendPending();
        return true;
    }
    if (FWaitTimer) return true; // a started program is being waited for; this document goes with the others
    QString program = fallbackProgram();
    if (program.isEmpty())
        program = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Ryco2022Kvo"));
    if (!QFileInfo(program).isExecutable()) {
        ShowInfoMessage(QStringLiteral("Nie znalazłem programu Ryco Zub! (") + program + QLatin1Char(')'));
        for (const QString& f : std::as_const(FPending))
            QFile::remove(f);
        FPending.clear();
        return false;
    }
    QProcess::startDetached(program, {});
    FWaitStarted = QDateTime::currentMSecsSinceEpoch();
    FWaitTimer = new QTimer(this);
    FWaitTimer->setInterval(200);
    connect(FWaitTimer, &QTimer::timeout, this, &TTransferSelectForms_form::pollReceiver);
    FWaitTimer->start();
    return true;
}

void TTransferSelectForms_form::pollReceiver() {
    using namespace select_forms_form_cpp;
    platform::TProcessTransport probe(cReceiverTitle);
    if (!probe.FindReceivers(false).isEmpty()) {
        FWaitTimer->deleteLater();
        FWaitTimer = nullptr;
        sendPending();
        Q_EMIT HandOverFinished();
        return;
    }
    if (QDateTime::currentMSecsSinceEpoch() - FWaitStarted <= fallbackWait()) return;
    FWaitTimer->deleteLater();
    FWaitTimer = nullptr;
    const int lost = int(FPending.size());
    for (const QString& f : std::as_const(FPending))
        QFile::remove(f);
    FPending.clear();
    ShowInfoMessage(
        QStringLiteral("Program Ryco Zub nie odpowiedział; nie przekazano rozliczeń: %1.").arg(lost));
    Q_EMIT HandOverFinished();
}

void TTransferSelectForms_form::sendPending() {
    using namespace select_forms_form_cpp;
    platform::TProcessTransport sender(cReceiverTitle +
                                       QStringLiteral("_466007D8-86A3-1496-AA9A-1000027224EF"));
    platform::TProcessTransport probe(cReceiverTitle);
    const QList<qint64> receivers = probe.FindReceivers(false);
    int failed = 0;
    for (const QString& f : std::as_const(FPending)) {
        const QString msg =
            strictCommaText({QStringLiteral("MESSAGETYPE=NMF_CRFN"), QStringLiteral("FILENAME=") + f,
                             QStringLiteral("DELETEAFTER=1")});
        if (receivers.isEmpty() || !probe.Send(receivers.first(), msg)) {
            QFile::remove(f);
            ++failed;
        }
    }
    FPending.clear();
    if (failed) ShowInfoMessage(QStringLiteral("Nie przekazano rozliczeń: %1.").arg(failed));
}

} // namespace RycoPrep
