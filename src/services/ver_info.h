/*
 * Gives read access to the version data of one program file through an abstract interface and one
 * class that implements it. Callers normally get a shared pointer to the interface from the
 * factory function and never name the class. Most texts go through a single lookup by key, while
 * the numeric forms (two-word version, fixed info, translation) have methods of their own. The
 * file name and a validity flag are kept beside the raw block the values come from. The same class
 * also builds such a block from key and value pairs.
 */
#pragma once
// Version information of a program file. Our executables carry a small text block of their own (between
// fixed markers) in place of a Windows version resource; it holds the same keys.

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <memory>
#include <optional>

// Compare word 0 first and word 1 only when the first words are equal. An unset version is 0, 0,
// which cannot be told from a real version of zero.
struct TLongVersion {
    quint32 All[2] = {0, 0}; // more significant word first
};

struct TFixedFileInfo {
    quint32 dwFileVersionMS = 0, dwFileVersionLS = 0;
    quint32 dwProductVersionMS = 0, dwProductVersionLS = 0;
};

// Language holds a Windows language identifier and CharSet a code page number, the two numbers
// that TVersionLanguage and TVersionCharSet list.
struct TTranslation {
    quint16 Language = 0;
    quint16 CharSet = 0;
};

// Windows language identifiers: the low 10 bits give the language, the bits above them the
// regional variant. German is 1031 = 1024 + 7 and Swiss German 2055 = 2048 + 7. The fixed
// underlying type lets an unlisted number be cast to the enum, so a switch over it needs a default
// branch.
enum class TVersionLanguage : int {
    vlArabic = 1025,
    vlBulgarian = 1026,
    vlCatalan = 1027,
    vlTraditionalChinese = 1028,
    vlCzech = 1029,
    vlDanish = 1030,
    vlGerman = 1031,
    vlGreek = 1032,
    vlUSEnglish = 1033,
    vlCastilianSpanish = 1034,
    vlFinnish = 1035,
    vlFrench = 1036,
    vlHebrew = 1037,
    vlHungarian = 1038,
    vlIcelandic = 1039,
    vlItalian = 1040,
    vlJapanese = 1041,
    vlKorean = 1042,
    vlDutch = 1043,
    vlNorwegianBokmel = 1044,
    vlPolish = 1045,
    vlBrazilianPortuguese = 1046,
    vlRhaetoRomanic = 1047,
    vlRomanian = 1048,
    vlRussian = 1049,
    vlCroatoSerbian = 1050,
    vlSlovak = 1051,
    vlAlbanian = 1052,
    vlSwedish = 1053,
    vlThai = 1054,
    vlTurkish = 1055,
    vlUrdu = 1056,
    vlBahasa = 1057,
    vlSimplifiedChinese = 2052,
    vlSwissGerman = 2055,
    vlUKEnglish = 2057,
    vlMexicanSpanish = 2058,
    vlBelgianFrench = 2060,
    vlSwissItalian = 2064,
    vlBelgianDutch = 2067,
    vlNorwegianNynorsk = 2068,
    vlPortuguese = 2070,
    vlSerboCroatian = 2074,
    vlCanadianFrench = 3084,
    vlSwissFrench = 4108,
    // Equals the default of TTranslation::Language, so an unset translation reads as unknown.
    vlUnknown = 0
};

enum class TVersionCharSet : int {
    vcsASCII = 0,
    vcsJapan = 932,
    vcsKorea = 949,
    vcsTaiwan = 950,
    vcsUnicode = 1200,
    vcsEasternEuropean = 1250,
    vcsCyrillic = 1251,
    vcsMultilingual = 1252,
    vcsGreek = 1253,
    vcsTurkish = 1254,
    vcsHebrew = 1255,
    vcsArabic = 1256,
    // Zero is already taken by vcsASCII, so unknown is a value that no 16-bit CharSet can hold. A
    // default TTranslation therefore matches vcsASCII here, not this entry.
    vcsUnknown = -1
};

class IVersionInfo {
public:
    virtual ~IVersionInfo() = default;
    virtual void ReadVersionInfo() = 0;
    virtual QString FileName() const = 0;
    virtual void SetFileName(const QString& name) = 0;
    // An empty optional says that there is no translation, which a pair of zeros could not say.
    virtual std::optional<TTranslation> Translation() const = 0;
    virtual std::optional<TFixedFileInfo> FixedFileInfo() const = 0;
    // Has no empty state, unlike FixedFileInfo; a zero result alone does not tell whether a
    // version was present.
    virtual TLongVersion FileLongVersion() const = 0;
    virtual TLongVersion ProductLongVersion() const = 0;
    virtual QString GetTranslationText() const = 0;
    virtual QString Comments() const = 0;
    virtual QString CompanyName() const = 0;
    virtual QString FileDescription() const = 0;
    virtual QString FileVersion() const = 0;
    virtual quint32 VersionNum() const = 0;
    virtual QString InternalName() const = 0;
    virtual QString LegalCopyright() const = 0;
    virtual QString LegalTrademarks() const = 0;
    virtual QString OriginalFilename() const = 0;
    virtual QString ProductVersion() const = 0;
    virtual QString ProductName() const = 0;
    virtual QString SpecialBuild() const = 0;
    virtual QString PrivateBuild() const = 0;
    virtual TVersionLanguage VersionLanguage() const = 0;
    virtual TVersionCharSet VersionCharSet() const = 0;
    virtual QDateTime VerFileDate() const = 0;
    virtual bool Valid() const = 0;
    virtual QString Values(const QString& name) const = 0;
};

// The inline text getters pass their own name as the key to Values. Values is virtual, so a
// subclass that overrides it changes all of these getters at once. The key texts must match those
// in the block, so renaming a getter must not change its literal.
class TVersionInfo : public IVersionInfo {
public:
    explicit TVersionInfo(const QString& fileName);
    void ReadVersionInfo() override;
    QString FileName() const override { return FFileName; }
    void SetFileName(const QString& name) override;
    std::optional<TTranslation> Translation() const override;
    std::optional<TFixedFileInfo> FixedFileInfo() const override;
    TLongVersion FileLongVersion() const override;
    TLongVersion ProductLongVersion() const override;
    QString GetTranslationText() const override;
    QString Comments() const override { return Values(QStringLiteral("Comments")); }
    QString CompanyName() const override { return Values(QStringLiteral("CompanyName")); }
    QString FileDescription() const override { return Values(QStringLiteral("FileDescription")); }
    QString FileVersion() const override;
    quint32 VersionNum() const override;
    QString InternalName() const override { return Values(QStringLiteral("InternalName")); }
    QString LegalCopyright() const override { return Values(QStringLiteral("LegalCopyright")); }
    QString LegalTrademarks() const override { return Values(QStringLiteral("LegalTrademarks")); }
    QString OriginalFilename() const override { return Values(QStringLiteral("OriginalFilename")); }
    QString ProductVersion() const override;
    QString ProductName() const override { return Values(QStringLiteral("ProductName")); }
    QString SpecialBuild() const override { return Values(QStringLiteral("SpecialBuild")); }
    QString PrivateBuild() const override { return Values(QStringLiteral("PrivateBuild")); }
    TVersionLanguage VersionLanguage() const override;
    TVersionCharSet VersionCharSet() const override;
    QDateTime VerFileDate() const override;
    bool Valid() const override { return FValid; }
    QString Values(const QString& name) const override;
    // Not part of IVersionInfo, so it can be called only through the class itself; it gives the
    // same result as Values.
    QString GetVerValue(const QString& name) const { return Values(name); }

    // The block as it is written into a file (used by the build of our own files and by tests).
    static QByteArray MakeBlock(const QList<QPair<QString, QString>>& values);

private:
    QString RawValue(const QString& key) const;
    QString FFileName;
    // Starts false, so an object does not report itself valid until something has set the flag.
    bool FValid = false;
    qsizetype FSize = 0;
    QByteArray FBlock;
};

// Nil when the file does not exist; an empty name means the running program file.
std::shared_ptr<IVersionInfo> GetVersionInfo(const QString& fileName = QString());
// Version text of the running program, as its own block gives it.
QString OwnFileVersion();
