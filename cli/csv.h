// SPDX-FileCopyrightText: 2026 Zelvar-Team <kontakt@zelvar.example>
// SPDX-License-Identifier: MIT
//
// The one reading of delimited text (RFC 4180 quotes, read leniently): where a record ends,
// where its fields lie, and what each field's value is.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// A field's bytes within its record, quotes included.
struct TSpan {
    std::uint32_t Begin = 0, End = 0;
    std::string_view In(std::string_view record) const { return record.substr(Begin, End - Begin); }
    bool operator==(const TSpan &) const = default;
};

enum class TCsvState : unsigned char { FieldStart, Unquoted, Quoted, QuoteInQuoted };

// What a byte is to the record.
enum class TCsvByte : unsigned char { Content, Quote, Delimiter, LineEnd };

// The grammar, one byte at a time. A quote opens a quoted field only at the field's start;
// inside, "" is one quote and any other byte after the closing quote is content again, so that
// "1"5 is 15, as it always was.
constexpr TCsvState CsvStep(TCsvState state, char c, char delimiter, TCsvByte &kind)
{
    switch (state) {
    case TCsvState::Quoted:
        kind = c == '"' ? TCsvByte::Quote : TCsvByte::Content;
        return c == '"' ? TCsvState::QuoteInQuoted : TCsvState::Quoted;
    case TCsvState::QuoteInQuoted:
        if (c == '"') {
            kind = TCsvByte::Content;
            return TCsvState::Quoted;
        }
        break;
    case TCsvState::FieldStart:
        if (c == '"') {
            kind = TCsvByte::Quote;
            return TCsvState::Quoted;
        }
        break;
    case TCsvState::Unquoted:
        break;
    }
    if (c == '\n') {
        kind = TCsvByte::LineEnd;
        return TCsvState::FieldStart;
    }
    if (c == delimiter) {
        kind = TCsvByte::Delimiter;
        return TCsvState::FieldStart;
    }
    kind = TCsvByte::Content;
    return TCsvState::Unquoted;
}

// Finds the end of a record in pieces, as they arrive, and the fields' spans on the way.
// Without csv, only a line feed ends a record and there are no fields.
class TCsvScanner
{
public:
    TCsvScanner(bool csv, char delimiter) : FCsv(csv), FDelimiter(delimiter) {}

    // A new record begins.
    void Start();
    // Scans the next piece of the record, which begins at offset at of the record; returns
    // the piece's offset of the line feed that ends the record, or npos. With keepFields, the
    // delimiters' offsets are kept (the reader stops keeping them for a record it skips).
    std::size_t Scan(const char *piece, std::size_t size, std::uint64_t at, bool keepFields);
    // The record ends at length (its line end not counted): its fields are complete.
    void Finish(std::size_t length);
    // The record is skipped: no fields.
    void DropFields() { FFields.clear(); }

    bool InQuotes() const { return FState == TCsvState::Quoted; }
    // Line feeds inside quotes so far.
    std::uint64_t LineFeeds() const { return FLineFeeds; }
    std::span<const TSpan> Fields() const { return FFields; }

private:
    bool FCsv;
    char FDelimiter;
    TCsvState FState = TCsvState::FieldStart;
    std::uint64_t FLineFeeds = 0;
    std::uint32_t FFieldBegin = 0;
    std::vector<TSpan> FFields;
};

// A field's value: the quotes of a quoted field removed, "" as one quote, the text after the
// closing quote kept. A view of raw itself when it has no quotes, else of scratch.
std::string_view FieldValue(std::string_view raw, char delimiter, std::string &scratch);

// Whether a value holds the delimiter, a quote or a line end, and so must be quoted.
bool NeedsQuotes(std::string_view value, char delimiter);
// The value written into a field: quoted when it needs to be, or when quoted says so.
void AppendValue(std::string &out, std::string_view value, char delimiter, bool quoted = false);
// The delimiter, then the value.
void AppendField(std::string &out, std::string_view value, char delimiter);
