/*
 * Translates in two directions around the Language codes: from a code to its English name, and
 * from a system locale string to a code. The name lookup indexes a table by the numeric code. The
 * locale lookup lowercases the text, splits off the language part and searches a second table for
 * it, except for Chinese, where the rest of the locale picks the variant. Both fall back to
 * Unknown instead of failing, and the tables are constant, so calls share no changing state.
 */
#include "platform/device/Language.h"

#include <array>
#include <cctype>
#include <string>
#include <utility>

namespace Veltmoor::Platform
{
namespace
{
// Indexed by the numeric value of Language, so the order must match the enum exactly: entry 10 is
// "English" and entry 30 "Russian". "Unknown" has to stay last, because LanguageName takes the
// last entry for codes outside the table. A new language needs a matching entry here and a larger
// array size; with too few names the remaining entries would silently be empty.
constexpr std::array<std::string_view, 43> Names{"Afrikaans",
                                                 "Arabic",
                                                 "Basque",
                                                 "Belarusian",
                                                 "Bulgarian",
                                                 "Catalan",
                                                 "Chinese",
                                                 "Czech",
                                                 "Danish",
                                                 "Dutch",
                                                 "English",
                                                 "Estonian",
                                                 "Faroese",
                                                 "Finnish",
                                                 "French",
                                                 "German",
                                                 "Greek",
                                                 "Hebrew",
                                                 "Hungarian",
                                                 "Icelandic",
                                                 "Indonesian",
                                                 "Italian",
                                                 "Japanese",
                                                 "Korean",
                                                 "Latvian",
                                                 "Lithuanian",
                                                 "Norwegian",
                                                 "Polish",
                                                 "Portuguese",
                                                 "Romanian",
                                                 "Russian",
                                                 "SerboCroatian",
                                                 "Slovak",
                                                 "Slovenian",
                                                 "Spanish",
                                                 "Swedish",
                                                 "Thai",
                                                 "Turkish",
                                                 "Ukrainian",
                                                 "Vietnamese",
                                                 "ChineseSimplified",
                                                 "ChineseTraditional",
                                                 "Unknown"};

// ISO 639-1 codes (and the old codes some systems still report: iw, in).
constexpr std::array<std::pair<std::string_view, Language>, 47> Codes{{
    {"af", Language::Afrikaans},     {"ar", Language::Arabic},        {"eu", Language::Basque},
    {"be", Language::Belarusian},    {"bg", Language::Bulgarian},     {"ca", Language::Catalan},
    {"zh", Language::Chinese},       {"cs", Language::Czech},         {"da", Language::Danish},
    {"nl", Language::Dutch},         {"en", Language::English},       {"et", Language::Estonian},
    {"fo", Language::Faroese},       {"fi", Language::Finnish},       {"fr", Language::French},
    {"de", Language::German},        {"el", Language::Greek},         {"he", Language::Hebrew},
    {"iw", Language::Hebrew},        {"hu", Language::Hungarian},     {"is", Language::Icelandic},
    {"id", Language::Indonesian},    {"in", Language::Indonesian},    {"it", Language::Italian},
    {"ja", Language::Japanese},      {"ko", Language::Korean},        {"lv", Language::Latvian},
    {"lt", Language::Lithuanian},    {"no", Language::Norwegian},     {"nb", Language::Norwegian},
    {"nn", Language::Norwegian},     {"pl", Language::Polish},        {"pt", Language::Portuguese},
    {"ro", Language::Romanian},      {"ru", Language::Russian},       {"sr", Language::SerboCroatian},
    {"hr", Language::SerboCroatian}, {"bs", Language::SerboCroatian}, {"sh", Language::SerboCroatian},
    {"sk", Language::Slovak},        {"sl", Language::Slovenian},     {"es", Language::Spanish},
    {"sv", Language::Swedish},       {"th", Language::Thai},          {"tr", Language::Turkish},
    {"uk", Language::Ukrainian},     {"vi", Language::Vietnamese},
}};

// Lets locales match whatever their case, as the tables and searches below use lowercase only. The
// cast to unsigned char is needed because std::tolower is undefined for negative values, which
// bytes above 127 can be where char is signed.
std::string Lower(std::string_view text)
{
    std::string out(text);
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Expects the lowercased part after "zh", separator included, such as "-hant" or "_cn.utf-8". The
// order of the tests is the rule: both scripts are tried before any region.
Language ChineseVariant(const std::string& rest)
{
    // Script subtags decide where present; otherwise the region tells the usual script.
    if (rest.find("hant") != std::string::npos) return Language::ChineseTraditional;
    // "zh-Hans-HK" ends here as Simplified, although "hk" alone would mean Traditional.
    if (rest.find("hans") != std::string::npos) return Language::ChineseSimplified;
    for (std::string_view region : {"tw", "hk", "mo"})
        if (rest.find(region) != std::string::npos) return Language::ChineseTraditional;
    for (std::string_view region : {"cn", "sg"})
        if (rest.find(region) != std::string::npos) return Language::ChineseSimplified;
    // Neither script nor listed region, as in plain "zh" with an empty rest: the general code is
    // kept rather than a guessed variant.
    return Language::Chinese;
}
} // namespace

std::string_view LanguageName(Language language)
{
    // The enum has int as its fixed underlying type, so a number cast from a save may be any int.
    // Both bounds are checked before indexing: -1 and 43 give "Unknown", while 42 finds that name
    // in the table itself.
    const int code = static_cast<int>(language);
    return code >= 0 && code < static_cast<int>(Names.size()) ? Names[static_cast<std::size_t>(code)]
                                                              : Names.back();
}

Language LanguageFromLocale(std::string_view locale)
{
    const std::string text = Lower(locale);
    // The language is everything before the first of region "_"/"-", encoding "." or modifier "@".
    const std::size_t end = text.find_first_of("_-.@");
    // With no separator, end is npos and substr takes the whole text, so "ru" stays "ru"; "pt-BR"
    // gives "pt" here and "-br" as the rest.
    const std::string language = text.substr(0, end);
    // The test for npos is required, since substr throws when its start lies past the end of the
    // text.
    const std::string rest = end == std::string::npos ? std::string() : text.substr(end);
    // Chinese is decided before the table search, which looks at the language part alone and could
    // not tell the variants apart.
    if (language == "zh") return ChineseVariant(rest);
    // The whole language part must match, so the three-letter "eng" is not taken for "en". Several
    // codes may lead to one language, as "no", "nb" and "nn" do for Norwegian, but each code
    // appears once, so the order of the table does not matter.
    for (const auto& [code, value] : Codes)
        if (language == code) return value;
    return Language::Unknown;
}

} // namespace Veltmoor::Platform
