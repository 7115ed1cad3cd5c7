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

void PrintTo(const LanguageCase &c, std::ostream *os) { *os << c.name; }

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
                         ::testing::Values(LanguageCase{"German", "de_DE.UTF-8", "",
                                                        "&Datei|&Bearbeiten|An&ordnen|B&latt|&Ansicht|&Hilfe"},
                                           LanguageCase{"Japanese", "ja_JP.UTF-8", "",
                                                        "ファイル(&F)|編集(&E)|配置(&A)|シート(&S)|表示(&V)|ヘルプ(&H)"},
                                           // Brazilian Portuguese second in the user's list.
                                           LanguageCase{"PortugueseAfterDutch", "nl_NL.UTF-8", "nl:pt_BR",
                                                        "&Arquivo|&Editar|&Organizar|&Folha|E&xibir|Aj&uda"},
                                           // The C locale ignores LANGUAGE, as gettext does.
                                           LanguageCase{"C", "C.UTF-8", "de", kEnglish},
                                           LanguageCase{"AmericanEnglish", "en_US.UTF-8", "", kEnglish},
                                           // English ahead of German in the user's list.
                                           LanguageCase{"EnglishBeforeGerman", "de_DE.UTF-8", "en_GB:de", kEnglish}),
                         [](const ::testing::TestParamInfo<LanguageCase> &info) { return info.param.name; });

} // namespace
} // namespace cartolo::test
