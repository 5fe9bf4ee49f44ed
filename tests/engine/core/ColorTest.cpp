/*
 * Checks that HTML colour text parses into float channels, that malformed text gives an empty
 * result, and that a parsed colour formats back to the same text.
 */
#include <gtest/gtest.h>

#include "engine/core/Color.h"

using Engine::Color;

TEST(ColorTest, ParsesHtmlForms) {
    struct Case {
        const char* text;
        Color expected;
    };
    const Case cases[] = {
        {"#FF0000", {1, 0, 0, 1}},
        {"#00ff0080", {0, 1, 0, 128 / 255.0f}},
        {"#FFF", {1, 1, 1, 1}},
        {"red", {1, 0, 0, 1}},
    };
    for (const auto& c : cases) {
        auto parsed = Engine::TryParseHtmlString(c.text);
        // Must be fatal: the comparisons below dereference the result.
        ASSERT_TRUE(parsed) << c.text;
        EXPECT_NEAR(parsed->r, c.expected.r, 1e-3) << c.text;
        EXPECT_NEAR(parsed->g, c.expected.g, 1e-3) << c.text;
        EXPECT_NEAR(parsed->b, c.expected.b, 1e-3) << c.text;
        EXPECT_NEAR(parsed->a, c.expected.a, 1e-3) << c.text;
    }
}

TEST(ColorTest, RejectsMalformedText) {
    for (const char* text : {"", "#", "#12", "#GG0000", "#1234567", "nocolour"}) {
        EXPECT_FALSE(Engine::TryParseHtmlString(text)) << text;
    }
}

TEST(ColorTest, HtmlRoundTrip) {
    EXPECT_EQ(Engine::ToHtmlString(*Engine::TryParseHtmlString("#12AB7F")), "#12AB7F");
    // 0x40 is 64, so alpha is 64 / 255 and has to round back to 64; the opaque colour above prints
    // no alpha digits.
    EXPECT_EQ(Engine::ToHtmlString(*Engine::TryParseHtmlString("#12AB7F40")), "#12AB7F40");
}
