#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/text/FontLibrary.h"

namespace {

// Under a Chinese locale fontconfig names the Chinese font's family in Chinese first; the font
// is found all the same. The lookup runs in a fresh process, since fontconfig keeps the locale
// it saw first.
TEST(FontLookup, TheChineseFontIsFoundUnderAChineseLocale) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            setenv("LC_ALL", "zh_CN.UTF-8", 1);
            setenv("LANG", "zh_CN.UTF-8", 1);
            const bool found = !engine::FontLibrary::FindFontFile("WenQuanYi Micro Hei").empty();
            // Debian's package of the font; without it there is nothing to find.
            const bool installed =
                std::filesystem::exists("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc");
            std::exit(found || !installed ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

}  // namespace
