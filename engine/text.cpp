// SPDX-FileCopyrightText: 2026 Zelvar-Team <kontakt@zelvar.example>
// SPDX-License-Identifier: MIT

#include "engine/text.h"

#include <algorithm>

#include <cstdint>

namespace Zelvar
{

namespace
{

// Carries texts between UTF-8 and UTF-16 and replaces control characters in texts meant for
// output. Conversion to UTF-16 and the counting of its units both step through DecodeOne, so they
// agree on how many units malformed bytes give. Escaping steps through Utf8SequenceLength, which
// needs validity only, and the way back to UTF-8 passes its non-ASCII characters to EncodeUtf8. No
// state is kept between calls; the Append functions keep what `out` already holds, while
// AssignUtf8 replaces it.
constexpr char16_t Replacement = u'\uFFFD';

// The length of the valid sequence starting at s[k] and its code point; 0 when invalid, with
// `bad` the number of bytes of its longest start that could still have been valid (at least 1).
std::size_t DecodeOne(std::string_view s, std::size_t k, char32_t &cp, std::size_t &bad)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned char b0 = byte(k);
    bad = 1;
    std::size_t len;
    // Bounds for the next byte. Only the second byte of a sequence can have narrower ones, set by
    // the first byte below.
    unsigned char lo = 0x80, hi = 0xBF;
    if (b0 < 0x80) {
        cp = b0;
        return 1;
    } else if (b0 >= 0xC2 && b0 <= 0xDF) {
        len = 2;
        cp = b0 & 0x1F;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        len = 3;
        cp = b0 & 0x0F;
        if (b0 == 0xE0)
            lo = 0xA0; // no overlong forms
        if (b0 == 0xED)
            hi = 0x9F; // no surrogates
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        len = 4;
        cp = b0 & 0x07;
        if (b0 == 0xF0)
            lo = 0x90;
        if (b0 == 0xF4)
            hi = 0x8F; // nothing above U+10FFFF
    } else {
        // Continuation bytes without a start, C0 and C1 (overlong forms only) and F5 to FF (beyond
        // U+10FFFF).
        return 0;
    }
    for (std::size_t i = 1; i < len; ++i) {
        if (k + i >= s.size())
            return 0;
        const unsigned char b = byte(k + i);
        if (b < lo || b > hi)
            return 0;
        // From the third byte on, the full continuation range holds again.
        lo = 0x80;
        hi = 0xBF;
        // Each byte adds six bits: E2 82 AC gives 0x2, then 0x82, then 0x20AC (the euro sign).
        cp = (cp << 6) | (b & 0x3F);
        // The bytes accepted so far count as one error: for E2 82 41, `bad` is 2, so the caller
        // writes one U+FFFD and reads 41 afresh as "A".
        bad = i + 1;
    }
    return len;
}

} // namespace

// The length of the valid UTF-8 sequence at text[k], or 0.
std::size_t Utf8SequenceLength(std::string_view text, std::size_t k)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char c = byte(k);
    std::size_t n;
    unsigned char low = 0x80, high = 0xBF;
    if (c < 0x80)
        return 1;
    if (c >= 0xC2 && c <= 0xDF) {
        n = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
        n = 3;
        low = c == 0xE0 ? 0xA0 : 0x80;
        high = c == 0xED ? 0x9F : 0xBF; // no surrogates
    } else if (c >= 0xF0 && c <= 0xF4) {
        n = 4;
        low = c == 0xF0 ? 0x90 : 0x80;
        high = c == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    // The length is tested first, so that the second byte and the later ones are read only when
    // they exist.
    if (k + n > text.size() || byte(k + 1) < low || byte(k + 1) > high)
        return 0;
    for (std::size_t i = 2; i < n; ++i)
        if (byte(k + i) < 0x80 || byte(k + i) > 0xBF)
            return 0;
    return n;
}

std::size_t EscapedLength(std::string_view text, std::size_t k, bool &replaced)
{
    const std::size_t n = Utf8SequenceLength(text, k);
    const auto c = static_cast<unsigned char>(text[k]);
    // The C1 controls are C2 80 to C2 9F in UTF-8; U+0085, for example, becomes a single "?".
    const bool control =
        n == 1 ? (c < 0x20 || c == 0x7F)
               : n == 2 && c == 0xC2 && static_cast<unsigned char>(text[k + 1]) <= 0x9F;
    replaced = n == 0 || control;
    return n == 0 ? 1 : n;
}

void AppendEscapedControls(std::string &out, std::string_view text)
{
    for (std::size_t k = 0; k < text.size();) {
        // Printable ASCII, most of every message, in one go.
        std::size_t plain = k;
        // Bytes above 7F end the run whether char is signed (they are negative) or unsigned (they
        // are not below 7F).
        while (plain < text.size() && text[plain] >= 0x20 && text[plain] < 0x7F)
            ++plain;
        if (plain > k) {
            out.append(text.substr(k, plain - k));
            k = plain;
            continue;
        }
        bool replaced = false;
        const std::size_t n = EscapedLength(text, k, replaced);
        if (replaced)
            out += '?';
        else
            out.append(text.substr(k, n));
        k += n;
    }
}

std::string EscapeControls(std::string_view text)
{
    std::string out;
    // Enough for the whole result: each "?" stands for at least one byte.
    out.reserve(text.size());
    AppendEscapedControls(out, text);
    return out;
}

void AssignUtf8(std::u16string &out, std::string_view utf8)
{
    // Amounts are ASCII: that part is widened in one go, the rest decoded.
    std::size_t ascii = 0;
    while (ascii < utf8.size() && static_cast<unsigned char>(utf8[ascii]) < 0x80)
        ++ascii;
    out.resize(ascii);
    std::copy(utf8.begin(), utf8.begin() + std::ptrdiff_t(ascii), out.begin());
    if (ascii == utf8.size())
        return;
    // UTF-16 never needs more units than UTF-8 has bytes: four bytes give two units, and each
    // U+FFFD uses up at least one byte.
    out.reserve(utf8.size());
    for (std::size_t k = ascii; k < utf8.size();) {
        if (static_cast<unsigned char>(utf8[k]) < 0x80) {
            out += char16_t(utf8[k++]);
            continue;
        }
        char32_t cp = 0;
        std::size_t bad = 1;
        const std::size_t len = DecodeOne(utf8, k, cp, bad);
        if (len == 0) {
            out += Replacement;
            k += bad;
            continue;
        }
        // U+1F600 leaves 0xF600, whose upper bits 0x3D and lower ten bits 0x200 give D83D DE00.
        if (cp >= 0x10000) {
            cp -= 0x10000;
            out += char16_t(0xD800 + (cp >> 10));
            out += char16_t(0xDC00 + (cp & 0x3FF));
        } else {
            out += char16_t(cp);
        }
        k += len;
    }
}

std::size_t Utf16Length(std::string_view utf8)
{
    std::size_t length = 0;
    // The loop header counts one unit for each step, also after `continue`.
    for (std::size_t k = 0; k < utf8.size(); ++length) {
        if (static_cast<unsigned char>(utf8[k]) < 0x80) {
            ++k;
            continue;
        }
        char32_t cp = 0;
        std::size_t bad = 1;
        const std::size_t len = DecodeOne(utf8, k, cp, bad);
        k += len == 0 ? bad : len;
        if (len == 4)
            ++length; // a surrogate pair
    }
    return length;
}

std::u16string Utf8ToUtf16(std::string_view utf8)
{
    std::u16string out;
    AssignUtf8(out, utf8);
    return out;
}

void AppendUtf8(std::string &out, std::u16string_view text)
{
    for (std::size_t k = 0; k < text.size();) {
        // ASCII, most of every text (a German message too), narrowed a run at a time.
        std::size_t ascii = k;
        while (ascii < text.size() && text[ascii] < 0x80)
            ++ascii;
        if (ascii > k) {
            // An offset rather than an iterator, since the resize may move the buffer.
            const std::size_t at = out.size();
            out.resize(at + (ascii - k));
            std::transform(text.begin() + std::ptrdiff_t(k), text.begin() + std::ptrdiff_t(ascii),
                           out.begin() + std::ptrdiff_t(at), [](char16_t c) { return char(c); });
            k = ascii;
            continue;
        }
        char32_t cp = text[k++];
        // A high surrogate takes the next unit only if that is a low one. Otherwise it goes to
        // EncodeUtf8 alone, and the next unit is read on its own.
        if (cp >= 0xD800 && cp <= 0xDBFF && k < text.size() && text[k] >= 0xDC00 &&
            text[k] <= 0xDFFF)
            cp = 0x10000 + ((cp - 0xD800) << 10) + (text[k++] - 0xDC00);
        char bytes[4];
        out.append(bytes, EncodeUtf8(cp, bytes));
    }
}

std::size_t EncodeUtf8(char32_t cp, char *bytes)
{
    // Replaced before the length is chosen, so U+FFFD takes the three-byte branch.
    if (cp >= 0xD800 && cp <= 0xDFFF)
        cp = Replacement;
    if (cp < 0x80) {
        bytes[0] = char(cp);
        return 1;
    }
    std::size_t n;
    if (cp < 0x800) {
        bytes[0] = char(0xC0 | (cp >> 6));
        n = 2;
    } else if (cp < 0x10000) {
        bytes[0] = char(0xE0 | (cp >> 12));
        bytes[1] = char(0x80 | ((cp >> 6) & 0x3F));
        n = 3;
    } else {
        bytes[0] = char(0xF0 | (cp >> 18));
        bytes[1] = char(0x80 | ((cp >> 12) & 0x3F));
        bytes[2] = char(0x80 | ((cp >> 6) & 0x3F));
        n = 4;
    }
    // The last byte has the same form for every length above one.
    bytes[n - 1] = char(0x80 | (cp & 0x3F));
    return n;
}

std::string ToUtf8(std::u16string_view text)
{
    std::string out;
    out.reserve(text.size());
    AppendUtf8(out, text);
    return out;
}

std::u16string_view TrimControls(std::u16string_view text)
{
    std::size_t first = 0, last = text.size();
    while (first < last && text[first] <= 32)
        ++first;
    // Stops at `first`, so a blank text gives an empty view. The result points into the caller's
    // characters and lives no longer than they do.
    while (last > first && text[last - 1] <= 32)
        --last;
    return text.substr(first, last - first);
}

} // namespace Zelvar
