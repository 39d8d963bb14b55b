/*
 * Checks which addresses a text link hands to the system and which click positions count as hits.
 * The fixture swaps the static opener for one that records each address in a list, so no browser
 * starts, and both tests end by comparing that list. The click test builds a canvas with a text on
 * it, then feeds pointer events straight to the link component.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/UTextLink.h"

using namespace engine;

namespace {

class TextLinkTest : public ::testing::Test {
  protected:
    void SetUp() override {
        UTextLink::OpenURL = [this](const std::string& url) {
            opened.push_back(url);
            return true;
        };
    }
    // The opener is static and its lambda holds this fixture, so it has to be cleared here;
    // otherwise it would outlive the object it writes to.
    void TearDown() override { UTextLink::OpenURL = nullptr; }
    test::Harness harness;
    std::vector<std::string> opened;
};

TEST_F(TextLinkTest, OnlyWebAddressesReachTheOpener) {
    const std::vector<std::pair<std::string, bool>> cases{
        {"https://example.org/follow", true},
        {"http://example.org", true},
        {"HTTPS://Example.org/a?b=c&d", true},
        {"https://", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"mailto:someone@example.org", false},
        {"--help", false},
        {"ftp://example.org", false},
        {" https://example.org", false},
        {"https://example.org/a b", false},
        {"https://example.org/\n--x", false},
        {"", false},
    };
    for (const auto& [id, web] : cases) EXPECT_EQ(UTextLink::IsWebLink(id), web) << id;

    LogCapture log;
    EXPECT_FALSE(UTextLink::OpenLink("file:///etc/passwd"));
    EXPECT_TRUE(UTextLink::OpenLink("https://example.org"));
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.org"});
    EXPECT_TRUE(log.Contains("file:///etc/passwd"));
}

TEST_F(TextLinkTest, AClickOpensTheLinkUnderThePointerOnly) {
    GameObject* canvas = CreateUIObject("Canvas");
    canvas->AddComponent<Canvas>();
    GameObject* o = CreateUIObject("Text", canvas);
    auto* rt = RectOf(o);
    rt->SetAnchors({0, 0}, {0, 0});
    rt->SetPivot({0, 0});
    rt->SetSizeDelta({200, 40});
    rt->SetAnchoredPosition({0, 0});
    o->AddComponent<Text>()->SetText("Follow us or read the terms");
    auto* link = o->AddComponent<UTextLink>();
    link->Links = {{"https://example.org/follow", {0, 0, 60, 40}},
                   {"terms:local", {120, 0, 80, 40}}};
    harness.Step();

    PointerEventData e;
    // With y fixed at 20, x = 30 falls in the first rectangle (0 to 60), 90 in the gap, 150 in the
    // second (120 to 200) and 300 beyond the text. The third point hits a link, yet opens nothing
    // because terms:local is not a web address.
    for (Vector2 p : {Vector2{30, 20}, Vector2{90, 20}, Vector2{150, 20}, Vector2{300, 20}}) {
        e.position = p;
        link->OnPointerClick(e);
    }
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.org/follow"});
}

}  // namespace
