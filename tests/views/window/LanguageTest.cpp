// The window in the language of the user's locale, English where Cartolo has
// no catalogue or the user puts English first.
#include "AppProcess.h"

namespace cartolo::test {
namespace {

struct LanguageCase {
    const char *name;
    const char *lcAll;
    const char *language; // LANGUAGE, the user's list of languages, read first
    QByteArray menus;
};

class LanguageTest : public AppProcessTest, public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(LanguageTest, TheMenusSpeakTheLocalesLanguage)
{
    QProcessEnvironment env = sessionEnvironment(dir);
    env.insert(QStringLiteral("LANG"), QString::fromLatin1(GetParam().lcAll));
    env.insert(QStringLiteral("LC_ALL"), QString::fromLatin1(GetParam().lcAll));
    if (*GetParam().language)
        env.insert(QStringLiteral("LANGUAGE"), QString::fromLatin1(GetParam().language));
    else
        env.remove(QStringLiteral("LANGUAGE"));
    start(env);
    EXPECT_EQ(send("menus"), GetParam().menus);
    ok("quit");
}

const QByteArray kEnglish = "&File|&Edit|&Arrange|&Sheet|&View|&Help";

INSTANTIATE_TEST_SUITE_P(Locales, LanguageTest,
                         ::testing::Values(// The C locale ignores LANGUAGE, as gettext does.
                                           LanguageCase{"C", "C.UTF-8", "de", kEnglish},
                                           LanguageCase{"AmericanEnglish", "en_US.UTF-8", "", kEnglish},
                                           // English ahead of German in the user's list.
                                           LanguageCase{"EnglishBeforeGerman", "de_DE.UTF-8", "en_GB:de", kEnglish}),
                         [](const ::testing::TestParamInfo<LanguageCase> &info) { return info.param.name; });

} // namespace
} // namespace cartolo::test
