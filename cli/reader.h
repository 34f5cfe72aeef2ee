// SPDX-FileCopyrightText: 2026 Zelvar-Team <kontakt@zelvar.example>
// SPDX-License-Identifier: MIT
//
// The one reader of zelvar-convert's inputs, for lines and for delimited text alike: it hands
// out one record at a time, holds at most one record and one read block, and never lets a
// record run on into the next input.
#pragma once

#include "cli/csv.h"
#include "cli/io.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string_view>
#include <vector>

struct TReaderLimits {
    std::size_t Block = std::size_t(1) << 16;
    // The longest record, its line end not counted; a longer one is skipped.
    std::size_t MaxRecord = std::size_t(1) << 20;
};

class TReader
{
public:
    // beforeRead runs before each read, so that output written so far reaches an interactive
    // user or a pipeline before more input is awaited.
    TReader(TSource &source, bool csv, char delimiter, TReaderLimits limits = {},
            std::function<void()> beforeRead = {});

    // The next record, or false at the end of the input, on a read error (Error()), or when
    // the source paused (Paused()): then the next call goes on with the same record. A record
    // that a failed read left unfinished is not handed out.
    bool Next();
    bool Paused() const { return FPaused; }
    // Before the first Next(): the input begins inside a file, at a record's start (the part
    // before converted elsewhere), so no byte order mark is looked for. Lines count from 1 on.
    void StartInside() { FStarted = true; }
    // Paused between two records: nothing of the next one read yet, so the input may be cut
    // here. Line() - 1 lines are behind.
    bool PausedAtRecordStart() const { return FPaused && FBegin == FEnd && FSkipped == 0; }

    // The record without its line end ("\n", "\r\n", or nothing at the end of the input) and,
    // for the first one, without the byte order mark that began the input (Bom(); also after
    // Next() returned false for an input of nothing but the mark).
    std::string_view Record() const { return FRecord; }
    std::string_view LineEnd() const { return FLineEnd; }
    std::string_view Bom() const { return FBom; }
    // The line on which the record starts, from 1.
    std::uint64_t Line() const { return FLine; }
    // Longer than the limit: Record() is empty and Length() tells its length.
    bool Overlong() const { return FOverlong; }
    std::uint64_t Length() const { return FLength; }
    // The input ended inside a quoted field.
    bool Unterminated() const { return FUnterminated; }
    // With csv, the fields of the record (not of an overlong one).
    std::span<const TSpan> Fields() const { return FScanner.Fields(); }

    int Error() const { return FError; }
    std::uint64_t Consumed() const { return FConsumed; }
    // The bytes the reader holds, whatever the input: for the tests.
    std::size_t Held() const { return FBuffer.capacity(); }

private:
    // Reads once more; false at the end or on an error.
    bool Fill();

    TSource &FSource;
    TReaderLimits FLimits;
    std::function<void()> FBeforeRead;
    TCsvScanner FScanner;
    std::vector<char> FBuffer;
    std::size_t FBegin = 0, FEnd = 0, FNext = 0;
    bool FStarted = false, FEof = false, FPaused = false;
    int FError = 0;
    std::string_view FRecord, FLineEnd, FBom;
    std::uint64_t FLine = 0, FNextLine = 1, FLength = 0, FConsumed = 0;
    bool FOverlong = false, FUnterminated = false;
    // The record being read: bytes of it already let go (an overlong one), whether the last
    // of those was a carriage return, and how many of the held ones are scanned.
    std::uint64_t FSkipped = 0;
    bool FSkippedCr = false;
    std::size_t FScanned = 0;
};
