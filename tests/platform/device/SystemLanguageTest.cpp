/*
 * Pins down how a locale string becomes a Language, and which numbers and names languages carry.
 * LanguageFromLocale does the mapping; SystemLanguage holds the result for an override or for the
 * machine's own locale and offers it as a value, a code and a name.
 */
#include "platform/device/SystemLanguage.h"

#include <gtest/gtest.h>

namespace Veltmoor::Platform
{
namespace
{

TEST(SystemLanguageTest, LocalesMapToLanguageCodes)
{
    // Letter case, the separator '_' or '-', and a suffix after '.' or '@' make no difference:
    // "en-GB@euro" is English by its first part. In this table only Chinese looks further, at a
    // region (TW, CN) or a script (Hant, Hans), and bare "zh" stays general.
    const struct
    {
        const char* locale;
        Language language;
    } cases[] = {
        {"ru", Language::Russian},
        {"ru_RU.UTF-8", Language::Russian},
        {"RU-ru", Language::Russian},
        {"en", Language::English},
        {"en_US", Language::English},
        {"en-GB@euro", Language::English},
        {"de_DE.UTF-8", Language::German},
        {"uk_UA", Language::Ukrainian},
        {"pt-BR", Language::Portuguese},
        {"nb_NO", Language::Norwegian},
        {"sr@latin", Language::SerboCroatian},
        {"zh_TW", Language::ChineseTraditional},
        {"zh-Hant", Language::ChineseTraditional},
        {"zh_CN", Language::ChineseSimplified},
        {"zh-Hans-HK", Language::ChineseSimplified},
        {"zh", Language::Chinese},
        {"C", Language::Unknown},
        {"POSIX", Language::Unknown},
        {"C.UTF-8", Language::Unknown},
        {"", Language::Unknown},
        {"xx_YY", Language::Unknown},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LanguageFromLocale(c.locale), c.language) << c.locale;
}

TEST(SystemLanguageTest, CodesAndNamesAreTheOnesSavesAndTheGameUse)
{
    // Compared as plain integers, because an enumerator inserted further up could shift these
    // values without any compile error.
    EXPECT_EQ(static_cast<int>(Language::English), 10);
    EXPECT_EQ(static_cast<int>(Language::Russian), 30);
    EXPECT_EQ(LanguageName(Language::English), "English");
    EXPECT_EQ(LanguageName(Language::Russian), "Russian");
    EXPECT_EQ(LanguageName(Language::German), "German");
    // A cast can produce a value without a name. Both directions are tried, since a lookup by
    // index needs a guard at each end.
    EXPECT_EQ(LanguageName(static_cast<Language>(99)), "Unknown");
    EXPECT_EQ(LanguageName(static_cast<Language>(-1)), "Unknown");
}

TEST(SystemLanguageTest, OverrideWinsOverTheSystem)
{
    const SystemLanguage russian("ru");
    EXPECT_EQ(russian.Code(), 30);
    EXPECT_EQ(russian.Name(), "Russian");
    EXPECT_EQ(russian.Locale(), "ru");
    EXPECT_EQ(SystemLanguage("en").Get(), Language::English);

    // Without an override it reads the machine; whatever that is, the result is consistent.
    const SystemLanguage system;
    EXPECT_EQ(system.Get(), LanguageFromLocale(system.Locale()));
}

} // namespace
} // namespace Veltmoor::Platform
