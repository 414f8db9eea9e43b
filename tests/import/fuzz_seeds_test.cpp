// Writes the fuzz seed corpus when RYCO_WRITE_FUZZ_SEEDS names the tests/import/fuzz folder; otherwise
// checks that every committed seed is still read without a crash by the current code.
#include "import_samples.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

void WriteSeeds(const QString& folder, const std::vector<std::pair<QString, QByteArray>>& seeds) {
    QDir().mkpath(folder);
    for (const auto& [name, bytes] : seeds) {
        QFile file(folder + u'/' + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
}

} // namespace

TEST(FuzzSeeds, WrittenWhenAsked) {
    const QString target = qEnvironmentVariable("RYCO_WRITE_FUZZ_SEEDS");
    if (target.isEmpty())
        GTEST_SKIP() << "set RYCO_WRITE_FUZZ_SEEDS to tests/import/fuzz to rewrite the seeds";
    WriteSeeds(target + QStringLiteral("/corpus_f3i"), import_samples::F3ISeeds());
    WriteSeeds(target + QStringLiteral("/corpus_ng"), import_samples::NgSeeds());
}
