#include "game/services/SmileCode.h"

#include <gtest/gtest.h>

namespace Veltmoor
{
namespace
{

TEST(SmileCode, EscapesBecomeCharactersAndBrokenOnesStayReadable)
{
    struct Case
    {
        const char* written;
        const char* shown;
    };
    for (const Case& c :
         {Case{R"(\ud83e\udddf)", "\xF0\x9F\xA7\x9F"}, // a surrogate pair: one emoji
          Case{R"(\u00e9t\u00C9)", "\xC3\xA9t\xC3\x89"}, Case{R"(go \u2764!)", "go \xE2\x9D\xA4!"},
          Case{R"(\u12G4)", R"(\u12G4)"}, // not hexadecimal: left as written
          Case{R"(\uzzzz\u00e9)", "\\uzzzz\xC3\xA9"}, Case{R"(\u12)", R"(\u12)"},
          Case{R"(\ud83e)", "\xEF\xBF\xBD"}, // a high surrogate alone
          Case{R"(\ud83ex)", "\xEF\xBF\xBDx"},
          Case{R"(\udddf\ud83e)", "\xEF\xBF\xBD\xEF\xBF\xBD"}, // the pair the wrong way round
          Case{"plain", "plain"}})
        EXPECT_EQ(SmileCode::Decode(c.written), c.shown) << c.written;
}

} // namespace
} // namespace Veltmoor
