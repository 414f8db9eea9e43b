// Boxes that services raise off the main thread reach the user in the program's message box.
#include "ui_test_app.h"

#include "kit/window_kit.h"

#include "base/resource_module.h"
#include "import/year/legal_texts.h"
#include "platform/shell_services.h"
#include "ui/controls/message_box.h"
#include "ui/controls/shell_handlers.h"

#include <QFile>
#include <QLabel>
#include <QTemporaryDir>

namespace test_service_boxes {

// A legal-text resource that is not XML: the loader thread's failure is shown as "Błąd" on the main thread
// (the error icon's flag is the import tests'), and Enter closes it; the lookups then answer empty.
TEST(ServiceBoxes, ALegalTextResourceThatCannotBeReadIsShown) {
    EnsureTestApp();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    {
        QFile f(dir.filePath(QStringLiteral("PODSTAWAPRAWNA")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("<Root><PodstawaPrawna><Pack1>");
    }
    const TResourceModule module{dir.path()};
    InstallControlKitHandlers();
    QString caption, text;
    bool closed = false;
    WhenModalMatching([](QWidget* m) { return dynamic_cast<TMessageBoxForm*>(m) != nullptr; },
                      [&](QWidget* m) {
                          auto* box = dynamic_cast<TMessageBoxForm*>(m);
                          caption = box->windowTitle();
                          text = box->LabelText()->text();
                          KeyToFocus(box, Qt::Key_Return);
                          closed = QTest::qWaitFor([box] { return !box->isVisible(); }, 2000);
                      });
    uDataWrap::Reset();
    uDataWrap::StartLoading(&module);
    EXPECT_TRUE(uPodstawaPrawnaImpl::PodstawaPrawnaHtml(QStringLiteral("NumerID"), {}, nullptr).isEmpty());
    EXPECT_TRUE(QTest::qWaitFor([&] { return closed; }, 5000));
    uDataWrap::Reset();
    platform::ShellServices() = {};
    EXPECT_EQ(caption, QStringLiteral("Błąd"));
    EXPECT_TRUE(text.startsWith(QStringLiteral("Błąd odczytu zasobu PODSTAWAPRAWNA: ")))
        << text.toStdString();
}

} // namespace test_service_boxes
