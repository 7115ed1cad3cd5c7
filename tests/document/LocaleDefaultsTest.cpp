// The paper and the unit a user starts with follow the locale's LC_PAPER and
// LC_MEASUREMENT. The locales are compiled for the test with localedef (from
// Debian's locales package) into a private folder that LOCPATH names, so no
// system locale needs to be generated.
#include "document/PaperFormat.h"
#include "document/Preferences.h"
#include "document/Units.h"

#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <string>

using namespace cartolo;

namespace {

class LocaleDefaults : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_dir = new QTemporaryDir;
        for (const char *name : {"en_US", "de_DE", "en_CA"}) {
            QProcess localedef;
            localedef.start(QStringLiteral("localedef"),
                            {QStringLiteral("-i"), QString::fromLatin1(name), QStringLiteral("-f"),
                             QStringLiteral("UTF-8"), s_dir->filePath(QString::fromLatin1(name) + ".UTF-8")});
            const bool ran = localedef.waitForFinished(60000) && localedef.exitStatus() == QProcess::NormalExit;
            // Exit status 1 is a warning of localedef; the locale is written.
            if (!ran || localedef.exitCode() > 1)
                s_missing += std::string(name) + ": " + localedef.readAllStandardError().toStdString() + " ";
        }
    }
    static void TearDownTestSuite()
    {
        delete s_dir;
        s_dir = nullptr;
    }
    void SetUp() override
    {
        if (!std::filesystem::exists("/usr/share/i18n/locales/en_US"))
            GTEST_SKIP() << "no locale sources in /usr/share/i18n (Debian's locales package, scripts/install-deps)";
        ASSERT_TRUE(s_missing.empty()) << "localedef failed: " << s_missing;
    }

    // LC_PAPER and LC_MEASUREMENT of the named locale while `check` runs.
    template <typename Check>
    void inLocale(const char *name, Check check)
    {
        const std::string paper = std::setlocale(LC_PAPER, nullptr);
        const std::string measurement = std::setlocale(LC_MEASUREMENT, nullptr);
        setenv("LOCPATH", s_dir->path().toLocal8Bit().constData(), 1);
        const bool set = std::setlocale(LC_PAPER, name) && std::setlocale(LC_MEASUREMENT, name);
        unsetenv("LOCPATH");
        EXPECT_TRUE(set) << name;
        if (set)
            check();
        std::setlocale(LC_PAPER, paper.c_str());
        std::setlocale(LC_MEASUREMENT, measurement.c_str());
    }

    static inline QTemporaryDir *s_dir = nullptr;
    static inline std::string s_missing;
};

} // namespace

TEST_F(LocaleDefaults, PaperAndUnitsOfTheLocale)
{
    struct Row {
        const char *locale;
        PaperFormat paper;
        Units::Unit unit;
    };
    const Row rows[] = {
        {"en_US.UTF-8", PaperFormat::letter, Units::Unit::in},
        {"en_CA.UTF-8", PaperFormat::letter, Units::Unit::mm}, // Letter paper, metric lengths
        {"de_DE.UTF-8", PaperFormat::a3, Units::Unit::mm},
        {"C.UTF-8", PaperFormat::a3, Units::Unit::mm},
    };
    QTemporaryDir store;
    for (const Row &row : rows) {
        SCOPED_TRACE(row.locale);
        inLocale(row.locale, [&] {
            EXPECT_EQ(PaperFormat::localeDefault(), row.paper);
            EXPECT_EQ(Units::localeDefault(), row.unit);
            Units::setChoice(std::nullopt);
            EXPECT_EQ(Units::current(), row.unit);
            // A user who never chose a paper starts with the locale's; a stored choice stays.
            PreferenceStore prefs(store.filePath(QStringLiteral("empty.ini")));
            EXPECT_EQ(prefs.load().settings.paper, row.paper);
            PreferenceStore chosen(store.filePath(QStringLiteral("chosen.ini")));
            chosen.saveSettings({PaperFormat::a4, false, false, std::nullopt});
            EXPECT_EQ(chosen.load().settings.paper, PaperFormat::a4);
        });
    }
}
