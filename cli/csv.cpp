// SPDX-FileCopyrightText: 2026 Zelvar-Team <kontakt@zelvar.example>
// SPDX-License-Identifier: MIT

#include "cli/csv.h"

#include <algorithm>
#include <cstring>

void TCsvScanner::Start()
{
    FState = TCsvState::FieldStart;
    FLineFeeds = 0;
    FFieldBegin = 0;
    FFields.clear();
}

std::size_t TCsvScanner::Scan(const char *piece, std::size_t size, std::uint64_t at,
                              bool keepFields)
{
    if (!FCsv) {
        const void *lf = std::memchr(piece, '\n', size);
        return lf ? std::size_t(static_cast<const char *>(lf) - piece) : std::string_view::npos;
    }
    for (std::size_t k = 0; k < size; ++k) {
        if (FState == TCsvState::Quoted) {
            // Inside quotes only the next quote matters; the line feeds on the way are counted.
            const void *quote = std::memchr(piece + k, '"', size - k);
            const std::size_t stop =
                quote ? std::size_t(static_cast<const char *>(quote) - piece) : size;
            FLineFeeds += std::uint64_t(std::count(piece + k, piece + stop, '\n'));
            k = stop;
            if (k == size)
                break;
        } else if (FState == TCsvState::Unquoted) {
            // Inside an unquoted field only a delimiter or a line feed matters: the bytes up to
            // one are skipped without the grammar's step, which is most of a file's bytes.
            const char delimiter = FDelimiter;
            while (k < size && piece[k] != '\n' && piece[k] != delimiter)
                ++k;
            if (k == size)
                break;
        }
        TCsvByte kind{};
        FState = CsvStep(FState, piece[k], FDelimiter, kind);
        if (kind == TCsvByte::LineEnd)
            return k;
        if (kind == TCsvByte::Delimiter && keepFields) {
            const auto offset = std::uint32_t(at + k);
            FFields.push_back({FFieldBegin, offset});
            FFieldBegin = offset + 1;
        }
    }
    return std::string_view::npos;
}

void TCsvScanner::Finish(std::size_t length)
{
    if (FCsv)
        FFields.push_back({FFieldBegin, std::uint32_t(length)});
}

std::string_view FieldValue(std::string_view raw, char delimiter, std::string &scratch)
{
    if (!raw.starts_with('"'))
        return raw;
    scratch.clear();
    TCsvState state = TCsvState::FieldStart;
    for (const char c : raw) {
        TCsvByte kind{};
        state = CsvStep(state, c, delimiter, kind);
        // A field holds no delimiter or line end outside quotes; inside they are content.
        if (kind != TCsvByte::Quote)
            scratch += c;
    }
    return scratch;
}

void AppendField(std::string &out, std::string_view value, char delimiter)
{
    out += delimiter;
    AppendValue(out, value, delimiter);
}

bool NeedsQuotes(std::string_view value, char delimiter)
{
    bool plain = true;
    for (const char c : value)
        plain = plain && c != delimiter && c != '"' && c != '\r' && c != '\n';
    return !plain;
}

void AppendValue(std::string &out, std::string_view value, char delimiter, bool quoted)
{
    if (!quoted && !NeedsQuotes(value, delimiter)) {
        out += value;
        return;
    }
    out += '"';
    for (const char c : value) {
        if (c == '"')
            out += '"';
        out += c;
    }
    out += '"';
}
