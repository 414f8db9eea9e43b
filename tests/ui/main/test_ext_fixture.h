#pragma once
// A window test whose core loads the extension libraries from the test library's folder, with the test
// library itself loaded beside it to set its replies and read what it was asked.

#include "app/core.h"
#include "app/plugins_module.h"

#include <QLibrary>
#include <QString>

#include <functional>
#include <memory>

template <class F> F* Export(QLibrary& Lib, const char* Name) {
    return reinterpret_cast<F*>(Lib.resolve(Name));
}

template <class Base> struct WithTestExtension : Base {
    void SetUp() override {
        Base::SetUp();
        auto& table = CoreFactories().Modules;
        saved = table.count(TCoreModuleKind::cmPlugins) ? table[TCoreModuleKind::cmPlugins] : nullptr;
        table[TCoreModuleKind::cmPlugins] = [](TCore&) -> std::shared_ptr<void> {
            return std::make_shared<TPluginsModule>(QStringLiteral(RYCO_TEST_EXT_DIR));
        };
        ext.setFileName(QStringLiteral(RYCO_TEST_EXT_DIR "/TestExt.RycoZubExt.so"));
        ASSERT_TRUE(ext.load()) << ext.errorString().toStdString();
    }
    void TearDown() override {
        if (auto drop = Export<void()>(ext, "TestExtDropCallback")) drop();
        Base::TearDown();
        auto& table = CoreFactories().Modules;
        if (saved)
            table[TCoreModuleKind::cmPlugins] = saved;
        else
            table.erase(TCoreModuleKind::cmPlugins);
    }
    // The reply the library gives to its next call.
    void Request(const QString& JSON) {
        Export<void(const char16_t*)>(ext,
                                      "TestExtSetRequest")(reinterpret_cast<const char16_t*>(JSON.utf16()));
    }
    QString LastResult() { return QString::fromUtf16(Export<const char16_t*()>(ext, "TestExtLastResult")()); }
    int Results() { return Export<int()>(ext, "TestExtResultCount")(); }

    std::function<std::shared_ptr<void>(TCore&)> saved;
    QLibrary ext;
};
