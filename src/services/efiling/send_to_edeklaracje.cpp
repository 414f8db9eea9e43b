/*
 * Queues tax forms, finds the sending definition for each main form's symbol and drives the e-form
 * library's wizard with them. AddForm looks a definition up through GetDIGX, which caches it in
 * FDIGXList, and only then queues the form in FForms; children hang under a queued main form.
 * SendToEDeklaracje loads the library on first use, passes it the cached definitions and the data
 * text, and shows the wizard. Results come back by form ID, through SaveFormData during the wizard
 * or by a read after it. The INI path and the definition module are process-wide and share one
 * mutex. RejestrujEFiling publishes the adapter and receipt functions as hooks.
 */
#include "services/efiling/send_to_edeklaracje.h"

#include "app/utils/ansi.h"
#include "app/utils/dll_base_module.h"
#include "app/utils/utils.h"
#include "calc/framework/resources.h"
#include "platform/export_table.h"
#include "services/efiling/edek_data_text.h"
#include "services/efiling/upo_reader.h"
#include "transfer/year/data_transfer_set.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibrary>
#include <QMutex>
#include <QSettings>

namespace send_to_edeklaracje_cpp {

const QString cCRLF = QStringLiteral("\r\n");
// Definitions are some hundred kB at most.
constexpr qsizetype cDIGXInflateCap = 64 * 1024 * 1024;

// Guards gIniFile and gDIGXModule. It is not recursive, so it must be released before calling
// ProgramIniFile or anything that reaches it, such as GetDIGX.
QMutex gSettingsLock;
QString gIniFile;
const TResourceModule* gDIGXModule = nullptr;

// The messages shown to the user. FErrors pairs them with numbers: 1 for a library file that is
// missing or does not load, 2 for no interface, 11 for no definition, 12 for a child without a
// queued main form. The %1 marks are filled with arg() and must stay in the text.
QString ErrNoLib() {
    return QStringLiteral("Nie znaleziono modułu wysyłania do systemu E-Deklaracje: %1");
}
QString ErrNoIntf() {
    return QStringLiteral("Nie znaleziono interfejsu wysyłki do systemu E-Deklaracje.");
}
QString ErrNoDIGX() {
    return QStringLiteral("Brak definicji wysyłki do e-Deklaracji dla symbolu: %1");
}
QString ErrNoMain() {
    return QStringLiteral("Nie dodano formularza głównego.");
}

// A resource name: the first "." becomes "_".
QString ResName(QString pName) {
    // "ABC.DIGX" gives "ABC_DIGX", while "A.B.DIGX" gives "A_B.DIGX", since later dots stay.
    if (const qsizetype dot = pName.indexOf(u'.'); dot >= 0) pName[dot] = u'_';
    return pName;
}

// "PIT..." loses the two letters after the P; another "P..." gets them.
QString AlternativeName(const QString& pName) {
    // This test must come before the plain "P" test, which would match "PIT" as well. "PIT37_DIGX"
    // gives "P37_DIGX" and "P37_DIGX" gives "PIT37_DIGX"; a name starting otherwise has no
    // alternative and gives an empty string.
    if (pName.startsWith(QLatin1String("PIT"), Qt::CaseInsensitive)) return pName.left(1) + pName.mid(3);
    if (pName.startsWith(u'P', Qt::CaseInsensitive))
        return pName.left(1) + QStringLiteral("IT") + pName.mid(1);
    return QString();
}

// A file of the definition folder named like the definition, found without regard to case; only a plain
// name counts, so a definition name can never lead out of the folder.
QString FindDIGXFile(const QString& pDir, const QString& pName) {
    if (pName.isEmpty() || pName.contains(u'/') || pName.contains(u'\\') || pName == QLatin1String(".") ||
        pName == QLatin1String(".."))
        return QString();
    const QDir dir(pDir);
    // On a case-sensitive file system several files may differ only in case; the first one listed
    // wins.
    for (const QString& entry : dir.entryList(QDir::Files | QDir::Readable))
        if (entry.compare(pName, Qt::CaseInsensitive) == 0) return dir.filePath(entry);
    return QString();
}

// Turns raw text bytes into lines. Bytes with no recognised encoding are read as ANSI, the byte
// order mark is skipped, and empty lines at the end are dropped, so blank input gives an empty
// list, which GetDIGX treats as no definition.
QStringList BytesToLines(const QByteArray& pBytes) {
    int bom = 0;
    const TTextEncoding encoding = DetectTextEncoding(pBytes, &bom, TTextEncoding::Ansi);
    QString text = DecodeText(pBytes.mid(bom), encoding);
    text.replace(cCRLF, QStringLiteral("\n"));
    QStringList lines = text.split(u'\n');
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// A definition is either plain text or the 11-character mark "zipdeflate:" followed by deflated
// data, hence mid(11). Data that does not inflate within the cap gives no lines, and GetDIGX then
// reports error 11.
QStringList DefinitionLines(const QByteArray& pSource) {
    if (!pSource.startsWith("zipdeflate:")) return BytesToLines(pSource);
    QByteArray inflated;
    if (!InflateCapped(pSource.mid(11), inflated, cDIGXInflateCap)) return {};
    QStringList lines = BytesToLines(inflated);
    // Fewer than two lines suggests that the encoding was not recognised, so the same bytes are
    // decoded again with the UTF-16 little-endian mark FF FE put in front.
    if (lines.size() < 2) lines = BytesToLines(QByteArray("\xFF\xFE") + inflated);
    return lines;
}

} // namespace send_to_edeklaracje_cpp

namespace USendToEDeklaracje {

TEFormZub::TEFormZub(ICustomDataTransferSet* ASet) : FSet(ASet) {}

TEFormZub::TEFormZub(const QString& AData) : FData(AData) {}

// The order matters: releasing FIntf calls code inside the library, so the reference must be gone
// before the unload. Flib is null when the entry point was found among the exports, and then there
// is nothing to unload. Destroying a QLibrary does not unload it, hence the explicit call.
TEFormZub::~TEFormZub() {
    FForms.Clear();
    FIntf.Reset();
    if (Flib) Flib->unload();
}

// Answers for the two interfaces added at this level and leaves other IDs, and a null Obj, to the
// base class.
int TEFormZub::QueryInterface(const QUuid& IID, void** Obj) {
    if (Obj && IID == ICustomSendToEDeklaracje::IID)
        return Answer(static_cast<ICustomSendToEDeklaracje*>(this), this, Obj);
    if (Obj && IID == ICustomSendToEDeklaracjeEx::IID)
        return Answer(static_cast<ICustomSendToEDeklaracjeEx*>(this), this, Obj);
    return TMainInterfacedObject::QueryInterface(IID, Obj);
}

// Without a path set by SetProgramIniFile, the name is the executable's with its last extension
// replaced, in the program's folder: "app.bin" gives "app.INI". The file need not exist; GetDIGX
// checks for it.
QString TEFormZub::ProgramIniFile() {
    QMutexLocker lock(&send_to_edeklaracje_cpp::gSettingsLock);
    if (!send_to_edeklaracje_cpp::gIniFile.isEmpty()) return send_to_edeklaracje_cpp::gIniFile;
    const QFileInfo program(QCoreApplication::applicationFilePath());
    return QDir(TDLLBaseModule::ProgramFolder())
        .filePath(program.completeBaseName() + QStringLiteral(".INI"));
}

void TEFormZub::SetProgramIniFile(const QString& FileName) {
    QMutexLocker lock(&send_to_edeklaracje_cpp::gSettingsLock);
    send_to_edeklaracje_cpp::gIniFile = FileName;
}

// Stores the pointer without taking ownership, so the module must stay alive while forms may be
// added.
void TEFormZub::SetDIGXModule(const TResourceModule* Module) {
    QMutexLocker lock(&send_to_edeklaracje_cpp::gSettingsLock);
    send_to_edeklaracje_cpp::gDIGXModule = Module;
}

bool TEFormZub::AddForm(IDataTransferForm* MainForm, const QString& FormSymbol, const QString& FormAlias,
                        const QString& Caption, const QString& UPOData) {
    return AddForm(MainForm, FormSymbol, FormAlias, Caption, UPOData, QString());
}

// Queues a main form, provided its definition can be found. On failure the record is dropped and
// the queue stays as it was; a null form returns false without an error entry, while a missing
// definition leaves error 11.
bool TEFormZub::AddForm(IDataTransferForm* MainForm, const QString& FormSymbol, const QString& FormAlias,
                        const QString& Caption, const QString& UPOData, const QString& DIGXName) {
    if (!MainForm) return false;
    auto r = std::make_unique<TRForms>();
    // IDs run "1", "2" and so on. The library reports results under them, and they stay unique
    // because forms leave the queue only all together, in Clear.
    r->ID = QString::number(FForms.Count() + 1);
    r->Form = MainForm;
    r->Formsymbol = FormSymbol;
    r->FormAlias = FormAlias;
    r->FormCaption = Caption;
    r->UPOData = UPOData;
    r->DIGXName = DIGXName;
    // Restores the status and reference number from a result saved earlier, so they can be asked
    // for before anything is sent. FOnSaveData is not told, as this text came from the caller.
    StoreResultText(*r, UPOData);
    const TResourceModule* module = nullptr;
    {
        // The pointer is copied in a scope of its own because GetDIGX below calls ProgramIniFile,
        // which takes the same mutex; holding it here would deadlock.
        QMutexLocker lock(&send_to_edeklaracje_cpp::gSettingsLock);
        module = send_to_edeklaracje_cpp::gDIGXModule;
    }
    if (GetDIGX(module, r->Formsymbol, r->DIGXName).isEmpty()) return false;
    FForms.Add(std::move(r));
    return true;
}

// The main form must have been queued first, otherwise error 12 is recorded. Parents are sought
// among main forms only, so nesting is one level deep. No definition is looked up for the child's
// symbol.
bool TEFormZub::AddChildForm(IDataTransferForm* MainForm, IDataTransferForm* Childform,
                             const QString& ChildFormSymbol, const QString& ChildFormAlias,
                             const QString& Caption) {
    if (!Childform) return false;
    TRForms* parent = FindMain(MainForm);
    if (!parent) {
        FErrors.Add(12, send_to_edeklaracje_cpp::ErrNoMain());
        return false;
    }
    if (!parent->ChildForms) parent->ChildForms = std::make_unique<TFormsList>();
    auto r = std::make_unique<TRForms>();
    // The second child of main form "1" gets the ID "1_2".
    r->ID = parent->ID + u'_' + QString::number(parent->ChildForms->Count() + 1);
    r->Form = Childform;
    r->Formsymbol = ChildFormSymbol;
    r->FormAlias = ChildFormAlias;
    r->FormCaption = Caption;
    parent->ChildForms->Add(std::move(r));
    return true;
}

// Returns a pointer into FForms, which keeps ownership, or null for a form not queued as a main
// form. Clear ends its validity.
TRForms* TEFormZub::FindMain(IDataTransferForm* Form) const {
    int index = -1;
    return FForms.FindByForm(Form, index) ? FForms[index] : nullptr;
}

QString TEFormZub::eDekStatus(IDataTransferForm* Form) {
    const TRForms* r = FindMain(Form);
    return r ? r->OutStatus : QString();
}

QString TEFormZub::eDekNrRef(IDataTransferForm* Form) {
    const TRForms* r = FindMain(Form);
    return r ? r->OutNrRef : QString();
}

QString TEFormZub::eDekUPOData(IDataTransferForm* Form) {
    const TRForms* r = FindMain(Form);
    return r ? r->OutData : QString();
}

bool TEFormZub::GetLastError(int& errID, QString& errText) {
    uint32_t id = 0;
    const bool any = FErrors.GetLastError(id, errText);
    errID = int(id);
    return any;
}

// Empties the queue and the errors but keeps the cached definitions and the loaded library, so a
// later send still hands over the definitions of forms cleared here.
void TEFormZub::Clear() {
    FForms.Clear();
    FErrors.Clear();
}

QString TEFormZub::GetDIGX(const TResourceModule* Module, const QString& FormSymbol) {
    return GetDIGX(Module, FormSymbol, QString());
}

// Returns the definition as text with CRLF after every line, or an empty string with error 11
// recorded. A file in the INI's DIGXDir goes before a resource of the module, which lets
// definitions be replaced without a rebuild.
QString TEFormZub::GetDIGX(const TResourceModule* Module, const QString& FormSymbol,
                           const QString& DIGXName) {
    using namespace send_to_edeklaracje_cpp;
    int index = -1;
    // The cache is keyed by the form symbol alone: once a definition is stored, later calls for
    // that symbol get it whatever module or DIGXName they pass.
    if (FDIGXList.FindByFormSymbol(FormSymbol, index)) return FDIGXList[index].DIGX.join(cCRLF) + cCRLF;

    const QString ini = ProgramIniFile();
    QString dir;
    bool test = false;
    if (QFileInfo(ini).isFile()) {
        QSettings settings(ini, QSettings::IniFormat);
        settings.beginGroup(QStringLiteral("edeklaracje"));
        dir = settings.value(QStringLiteral("DIGXDir")).toString();
        // Only the exact value "1" turns test mode on. Without an INI file both settings keep
        // their defaults, no folder and no test mode.
        test = settings.value(QStringLiteral("Test")).toString() == QLatin1String("1");
    }

    QString name = DIGXName;
    // A name given by the caller is used as it is; a blank one is built from the symbol, so "ABC"
    // looks for "ABC_DIGX".
    if (name.trimmed().isEmpty()) {
        name = ResName(FormSymbol + QStringLiteral(".DIGX"));
        if (!ResourceExists(name, Module)) {
            const QString alternative = AlternativeName(name);
            // The alternative spelling is taken only if its resource exists. Otherwise the first
            // name is kept when test mode is on or the folder holds such a file, since the steps
            // below can still use it.
            if (!alternative.isEmpty() && ResourceExists(alternative, Module))
                name = alternative;
            else if (!test && (dir.isEmpty() || FindDIGXFile(dir, name).isEmpty())) {
                FErrors.Add(11, ErrNoDIGX().arg(FormSymbol));
                return QString();
            }
        }
    }

    QByteArray source;
    bool found = false;
    if (!dir.isEmpty()) {
        if (const QString path = FindDIGXFile(dir, name); !path.isEmpty()) {
            QFile file(path);
            if (file.open(QIODevice::ReadOnly)) {
                source = file.readAll();
                found = true;
            } else {
                // An unreadable file is reported but does not end the search: found stays false
                // and the resource is tried next.
                ShowAppMessageBox(file.errorString(), QStringLiteral("eDeklaracje"), MB_ICONERROR);
            }
        }
    }
    if (!found) {
        // ResName is applied here because a caller's name may still hold a dot: "ABC.DIGX" is the
        // file's name and "ABC_DIGX" the resource's.
        if (!ResourceExists(ResName(name), Module)) {
            // In test mode a form without a definition can still be queued: this text is not
            // empty, so AddForm goes on. It is not cached and so does not reach the library.
            if (test) return QStringLiteral("test");
            FErrors.Add(11, ErrNoDIGX().arg(FormSymbol));
            return QString();
        }
        LoadResourceToStream(ResName(name), source, Module);
    }
    const QStringList lines = source.isEmpty() ? QStringList() : DefinitionLines(source);
    if (lines.isEmpty()) {
        FErrors.Add(11, ErrNoDIGX().arg(FormSymbol));
        return QString();
    }
    FDIGXList.Add(FormSymbol, name, lines);
    return lines.join(cCRLF) + cCRLF;
}

// Returns the library's interface, created on first use and owned by FIntf; callers get a borrowed
// pointer. Failure gives null with error 1 or 2, and the next call tries again.
IEFormZubLibMainIntf* TEFormZub::Intf() {
    using namespace send_to_edeklaracje_cpp;
    if (FIntf) return FIntf.Get();
    // An entry point already present in the process is preferred. Flib then stays null, which is
    // also why GetReadStatusProc returns null in that case.
    auto entry = reinterpret_cast<TGetEFormZubLibMainExIntf>(
        platform::FindExport(QStringLiteral("GetEFormZubLibMainExIntf")));
    if (!entry) {
        // By full path only: a bare name would let the library search path choose the file.
        const QString path = QDir(TDLLBaseModule::ProgramFolder()).filePath(cEFormZubLibFile);
        auto lib = std::make_unique<QLibrary>(path);
        if (!QFileInfo(path).isFile() || !lib->load()) {
            FErrors.Add(1, ErrNoLib().arg(cEFormZubLibFile));
            return nullptr;
        }
        // Kept only after a successful load, so the destructor's unload has a load to match.
        Flib = std::move(lib);
        entry = reinterpret_cast<TGetEFormZubLibMainExIntf>(Flib->resolve("GetEFormZubLibMainExIntf"));
    }
    if (entry) {
        IEFormZubLibMainIntf* raw = nullptr;
        entry(&raw);
        // The entry hands over a reference along with the pointer; Adopt takes it without adding
        // another.
        FIntf = TIntfPtr<IEFormZubLibMainIntf>::Adopt(raw);
    }
    if (!FIntf) FErrors.Add(2, ErrNoIntf());
    return FIntf.Get();
}

void* TEFormZub::GetReadStatusProc() {
    if (!Intf() || !Flib) return nullptr;
    return reinterpret_cast<void*>(Flib->resolve("ReadStatus"));
}

// Stores a result text, derives status and reference number from it, and tells whether the text is
// new. The two fields are derived even for an unchanged text.
bool TEFormZub::StoreResultText(TRForms& Form, const QString& Text) {
    const bool changed = Form.OutData != Text;
    if (changed) Form.OutData = Text;
    ReadResultText(DecodeResultText(Form.OutData), Form.OutStatus, Form.OutNrRef);
    return changed;
}

// Fetches one form's result from the library. FIntf is read directly, so this does not load the
// library. FOnSaveData is called only for a changed text, which avoids saving the same result
// twice.
void TEFormZub::ReadFormResult(TRForms& Form) {
    QString text;
    if (!FIntf || !FIntf->GetFormData(Form.ID, text, 1)) return;
    if (StoreResultText(Form, text) && FOnSaveData)
        FOnSaveData->SaveSendResult(static_cast<ICustomSendToEDeklaracje*>(this), Form.Form.Get(),
                                    Form.OutData);
}

// Only main form IDs are compared, so a child's ID such as "1_1" is ignored.
void TEFormZub::SaveFormData(const QString& ID, const QString& Unused) {
    for (int i = 0; i < FForms.Count(); ++i)
        if (FForms[i]->ID == ID) {
            ReadFormResult(*FForms[i]);
            return;
        }
}

// Runs the wizard modelled on the queued forms or the ready text, and returns whether it reported
// a nonzero result. Exceptions pass to the caller after the callbacks have been detached.
bool TEFormZub::SendToEDeklaracje(intptr_t ParentWindow) {
    // Errors left by AddForm or AddChildForm are lost from here on, so read them with GetLastError
    // before sending.
    FErrors.Clear();
    IEFormZubLibMainIntf* lib = Intf();
    if (!lib) return false;
    // A reference held for the whole call, independent of FIntf.
    TIntfPtr<IEFormZubLibMainIntf> keep(lib);
    bool result = false;
    TIntfPtr<IEFormZubLibMainExIntf> ex;
    QString data;
    // Runs on both the normal and the failing path. The library was given pointers to this adapter
    // and to the caller's objects, and must not keep them once the call is over.
    auto cleanUp = [&] {
        if (ex) {
            ex->SetUPOPrintIntf(nullptr);
            ex->SetGetKwotaPopIntf(nullptr);
            ex->SetOnSaveDataIntf(nullptr);
        }
        data.clear();
    };
    try {
        for (int i = 0; i < FDIGXList.Count(); ++i)
            lib->AddDIGX(FDIGXList[i].DIGXName, FDIGXList[i].DIGX.join(send_to_edeklaracje_cpp::cCRLF) +
                                                    send_to_edeklaracje_cpp::cCRLF);
        void* p = nullptr;
        // The extended interface is optional; without it the wizard still runs, but with no
        // callbacks.
        if (lib->QueryInterface(IEFormZubLibMainExIntf::IID, &p) == 0 && p) {
            ex = TIntfPtr<IEFormZubLibMainExIntf>::Adopt(static_cast<IEFormZubLibMainExIntf*>(p));
            ex->SetUPOPrintIntf(FUPOPrint.Get());
            ex->SetGetKwotaPopIntf(FGetKwotaPop.Get());
            ex->SetOnSaveDataIntf(static_cast<IEFormZubLibOnSaveData*>(this));
        }
        // Ready data text is used only when there is no transfer set. No queued form results are
        // read in this branch.
        if (!FSet && !FData.isEmpty()) {
            data = FData;
            lib->AddData(data);
            result = lib->ShowWizard(ParentWindow, -1, 0, 0) != 0;
        } else {
            data = BuildDataText(FForms, FDIGXList);
            lib->AddData(data);
            result = lib->ShowWizard(ParentWindow, -1, 0, 0) != 0;
            // With FOnSaveData set, results are taken during the wizard through SaveFormData;
            // without it they are read once here, after the wizard closes.
            if (!FOnSaveData)
                for (int i = 0; i < FForms.Count(); ++i)
                    ReadFormResult(*FForms[i]);
        }
    } catch (...) {
        cleanUp();
        throw;
    }
    cleanUp();
    return result;
}

} // namespace USendToEDeklaracje

namespace Ex2022::USendToEDeklaracjeForYear {

TEFormZub::TEFormZub(IDataTransferSet* ASet)
    : USendToEDeklaracje::TEFormZub(ASet ? static_cast<ICustomDataTransferSet*>(ASet) : nullptr) {}

// Adds the two year-specific interfaces and passes other IDs on to the common adapter.
int TEFormZub::QueryInterface(const QUuid& IID, void** Obj) {
    if (Obj && IID == ISendToEDeklaracje::IID)
        return Answer(static_cast<ISendToEDeklaracje*>(this), this, Obj);
    if (Obj && IID == ISendToEDeklaracjeEx::IID)
        return Answer(static_cast<ISendToEDeklaracjeEx*>(this), this, Obj);
    return USendToEDeklaracje::TEFormZub::QueryInterface(IID, Obj);
}

} // namespace Ex2022::USendToEDeklaracjeForYear

namespace send_to_edeklaracje_hooks {

// The query only checks that the adapter supports IID; its pointer is not the one returned. holder
// owns the adapter meanwhile, so dropping the query's reference does not destroy it, and an
// unsupported IID gives an empty pointer.
TIntfPtr<IInterface> CreateAdapter(TDataTransferSet* Set, const QUuid& IID) {
    auto* adapter =
        new Ex2022::USendToEDeklaracjeForYear::TEFormZub(Set ? static_cast<IDataTransferSet*>(Set) : nullptr);
    TIntfPtr<ISendToEDeklaracjeEx> holder(static_cast<ISendToEDeklaracjeEx*>(adapter));
    void* p = nullptr;
    if (adapter->QueryInterface(IID, &p) != 0 || !p) return {};
    adapter->_Release(); // the query's own reference
    return TIntfPtr<IInterface>(static_cast<IInterface*>(holder.Get()));
}

// ConvertName is false, so the built-in reader leaves the taxpayer's name as it stands in the
// document.
bool FillFields(QStringList& Lines, const QString& Xml, const QString& Upo, const QString& CodeLists) {
    return FillUPOFields(&Lines, Xml, Upo, CodeLists, QString(), false);
}

// Loading a list raises an error when neither the library nor the resources provide it; that error
// must not stop a receipt from being read.
QString CodeLists() {
    try {
        return KodyUrzedowSkarbowychText();
    } catch (...) {
        // Without the lists the office stays as its code.
        return QString();
    }
}

} // namespace send_to_edeklaracje_hooks

// Hands over function addresses only; no adapter is created and no list is loaded until a hook is
// called.
void RejestrujEFiling() {
    TEFilingHooks hooks;
    hooks.CreateAdapter = &send_to_edeklaracje_hooks::CreateAdapter;
    hooks.FillUPOFields = &send_to_edeklaracje_hooks::FillFields;
    hooks.KodyUrzedowSkarbowych = &send_to_edeklaracje_hooks::CodeLists;
    SetEFilingHooks(hooks);
}
