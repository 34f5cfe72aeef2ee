// SPDX-FileCopyrightText: 2026 Zelvar-Team <kontakt@zelvar.example>
// SPDX-License-Identifier: MIT
//
// Texts inside the engine are UTF-16, as the window's and the browser's strings are; these
// helpers cross to and from UTF-8 and hold the rules that judge a typed text as a whole.
#pragma once

#include <string>
#include <string_view>

namespace Zelvar
{

// UTF-8 to UTF-16. Each invalid sequence (its longest valid-looking start, or one byte) becomes
// U+FFFD; nothing is dropped, a byte order mark included.
std::u16string Utf8ToUtf16(std::string_view utf8);
void AssignUtf8(std::u16string &out, std::string_view utf8);
// The number of UTF-16 code units Utf8ToUtf16 gives, counted without converting.
std::size_t Utf16Length(std::string_view utf8);

// UTF-16 to UTF-8, appended; a lone surrogate becomes U+FFFD.
void AppendUtf8(std::string &out, std::u16string_view text);
// One character as UTF-8 into bytes (room for four); the number of bytes. A surrogate half
// alone is U+FFFD.
std::size_t EncodeUtf8(char32_t character, char *bytes);
std::string ToUtf8(std::u16string_view text);

// The length of the valid UTF-8 sequence that starts at text[k], or 0 when none does.
std::size_t Utf8SequenceLength(std::string_view text, std::size_t k);

// The one escaping rule for every program's standard error (and the browser page's
// messages): C0 controls (line feeds and tabs too), DEL, C1 controls (U+0080 to U+009F) and
// each byte that is no part of valid UTF-8 become "?", so that a crafted text can send no
// escape sequence to a terminal and start no line of its own in a log; every other character
// stays as it is.
std::string EscapeControls(std::string_view utf8);
void AppendEscapedControls(std::string &out, std::string_view utf8);
// The rule itself, for a writer that builds no string: the number of bytes at utf8[k] that
// the rule takes as one (a character, or one stray byte), and whether they become "?".
std::size_t EscapedLength(std::string_view utf8, std::size_t k, bool &replaced);

// No amount: nothing but characters with codes 0 to 32 (the empty text too). The same rule
// for UTF-16 and UTF-8, where every byte of a longer character is above 127.
template <class Char> bool IsBlank(std::basic_string_view<Char> text)
{
    for (const Char c : text)
        if (static_cast<std::make_unsigned_t<Char>>(c) > 32)
            return false;
    return true;
}

// Without leading and trailing characters of codes 0 to 32.
std::u16string_view TrimControls(std::u16string_view text);

} // namespace Zelvar
