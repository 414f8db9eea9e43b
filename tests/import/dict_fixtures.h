#pragma once
// Small dictionary resources written into a temporary folder for the tests.

#include "base/exception.h"
#include "calc/framework/resources.h"
#include "import/dict_table.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

struct DictFixtureModule {
    QTemporaryDir dir;
    TResourceModule module{dir.path()};
    void put(const QString& table, const QString& csv) {
        QFile f(dir.path() + u'/' + table.toUpper() + u"_DICT"_qs);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(ZlibDeflate((QChar(0xFEFF) + csv).toUtf8()));
    }
    void putRaw(const QString& table, const QByteArray& bytes) {
        QFile f(dir.path() + u'/' + table.toUpper() + u"_DICT"_qs);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
};

// Points the dictionaries at a fixture folder for the scope of a test.
struct ScopedDictModule {
    explicit ScopedDictModule(const TResourceModule* m) { SetDictResourceModule(m); }
    ~ScopedDictModule() { SetDictResourceModule(nullptr); }
};
