// SPDX-FileCopyrightText: 2026 Zelvar-Team <kontakt@zelvar.example>
// SPDX-License-Identifier: MIT
//
// The engine's tests, by area: the UTF-8 crossing of its UTF-16 texts.
#include "engine/text.h"

#include <gtest/gtest.h>
#include <string>

using namespace Zelvar;

TEST(Utf8, CrossesBothWays)
{
    struct Row {
        std::string Utf8;
        std::u16string Utf16;
        std::string Back;
    };
    const Row rows[] = {
        {"12,5", u"12,5", "12,5"},
        {"\xEF\xBB\xBF"
         "1",
         u"\uFEFF1",
         "\xEF\xBB\xBF"
         "1"}, // a byte order mark is a character
        {"W\xC3\xA4hrung", u"Währung", "W\xC3\xA4hrung"},
        {"\xF0\x9F\x92\xB6", u"\U0001F4B6", "\xF0\x9F\x92\xB6"},
        {"a\xFF"
         "b",
         u"a\uFFFDb",
         "a\xEF\xBF\xBD"
         "b"},                                                     // invalid byte
        {"\xE2\x82", u"\uFFFD", "\xEF\xBF\xBD"},                   // cut short
        {"\xC0\xAF", u"\uFFFD\uFFFD", "\xEF\xBF\xBD\xEF\xBF\xBD"}, // overlong
        {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD",
         "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"}, // surrogate
    };
    for (const Row &row : rows) {
        EXPECT_EQ(Utf8ToUtf16(row.Utf8), row.Utf16) << row.Utf8;
        EXPECT_EQ(ToUtf8(Utf8ToUtf16(row.Utf8)), row.Back) << row.Utf8;
        // Counted without converting, as the length limit is judged.
        EXPECT_EQ(Utf16Length(row.Utf8), row.Utf16.size()) << row.Utf8;
    }
    EXPECT_EQ(ToUtf8(std::u16string(1, char16_t(0xD800)) + u"1"), "\xEF\xBF\xBD"
                                                                  "1");
}
