// The language the programs speak, chosen from the environment as gettext
// reads it: LANGUAGE's list first, then LC_ALL, LC_MESSAGES and LANG, the
// first one set; under the C or POSIX locale English, whatever LANGUAGE
// says. Portuguese of any country gives Brazilian Portuguese, every other
// language English. The choice is made once, as a program starts, so each
// case runs the probe as a process of its own.

#include "CaseName.h"
#include "ProgramRun.h"
#include "QStringPrinter.h"

#include <gtest/gtest.h>

namespace {

const QString kPortuguese = u"pt_BR"_qs;
const QString kEnglish;

struct LanguageCase : NamedCase {
    // Changes to the tests' environment, LANG=C.UTF-8 and no LANGUAGE,
    // LC_ALL or LC_MESSAGES (see ProgramRun.h).
    QStringList environment;
    QString language;
};

class LanguageChoiceTest : public testing::TestWithParam<LanguageCase> { };

TEST_P(LanguageChoiceTest, ProgramChoosesTheLanguage)
{
    const LanguageCase &row = GetParam();
    const ProgramRun run = runProgram(QStringLiteral(VARNHOLT_LANGUAGE_PROBE), {}, {}, {}, row.environment);
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(QString::fromUtf8(run.out), row.language + u'\n') << row.environment.join(u' ').toStdString();
}

const LanguageCase kLanguageCases[] = {
    // LANG alone.
    {{"BrazilianPortuguese"}, {u"LANG=pt_BR.UTF-8"_qs}, kPortuguese},
    {{"EuropeanPortuguese"}, {u"LANG=pt_PT.UTF-8"_qs}, kPortuguese},
    {{"PortugueseWithoutCodeset"}, {u"LANG=pt_BR"_qs}, kPortuguese},
    {{"PortugueseOfNoCountry"}, {u"LANG=pt"_qs}, kPortuguese},
    {{"AmericanEnglish"}, {u"LANG=en_US.UTF-8"_qs}, kEnglish},
    {{"German"}, {u"LANG=de_DE.UTF-8"_qs}, kEnglish},
    {{"Spanish"}, {u"LANG=es_ES.UTF-8"_qs}, kEnglish},
    {{"CLocale"}, {u"LANG=C"_qs}, kEnglish},
    {{"NoLocaleAtAll"}, {u"LANG"_qs}, kEnglish},
    // LANGUAGE, a list, before the locale's own language.
    {{"LanguageBeforeLang"}, {u"LANG=en_US.UTF-8"_qs, u"LANGUAGE=pt_BR:en"_qs}, kPortuguese},
    {{"LanguageFirstOfItsListWins"}, {u"LANG=pt_BR.UTF-8"_qs, u"LANGUAGE=en_US:pt_BR"_qs}, kEnglish},
    {{"EmptyLanguageLeavesLang"}, {u"LANG=pt_BR.UTF-8"_qs, u"LANGUAGE="_qs}, kPortuguese},
    // ... except under the C and POSIX locales, which mean English.
    {{"LanguageIgnoredUnderC"}, {u"LANG=C"_qs, u"LANGUAGE=pt_BR"_qs}, kEnglish},
    {{"LanguageIgnoredUnderCUtf8"}, {u"LANG=C.UTF-8"_qs, u"LANGUAGE=pt_BR"_qs}, kEnglish},
    {{"LanguageIgnoredUnderPosix"}, {u"LANG=POSIX"_qs, u"LANGUAGE=pt_BR"_qs}, kEnglish},
    {{"LanguageIgnoredWithoutALocale"}, {u"LANG"_qs, u"LANGUAGE=pt_BR"_qs}, kEnglish},
    // LC_ALL, then LC_MESSAGES, then LANG: the first one set decides.
    {{"LcAllBeforeLang"}, {u"LC_ALL=pt_BR.UTF-8"_qs, u"LANG=en_US.UTF-8"_qs}, kPortuguese},
    {{"LcAllBeforeLcMessages"}, {u"LC_ALL=en_US.UTF-8"_qs, u"LC_MESSAGES=pt_BR.UTF-8"_qs}, kEnglish},
    {{"LcAllCBeforeLanguage"}, {u"LC_ALL=C"_qs, u"LANG=pt_BR.UTF-8"_qs, u"LANGUAGE=pt_BR"_qs}, kEnglish},
    {{"LcMessagesBeforeLang"}, {u"LC_MESSAGES=pt_BR.UTF-8"_qs, u"LANG=en_US.UTF-8"_qs}, kPortuguese},
    {{"LcMessagesCBeforeLang"}, {u"LC_MESSAGES=C"_qs, u"LANG=pt_BR.UTF-8"_qs}, kEnglish},
};
INSTANTIATE_TEST_SUITE_P(Environments, LanguageChoiceTest, testing::ValuesIn(kLanguageCases), CaseName{});

} // namespace
