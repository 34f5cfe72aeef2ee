// SPDX-FileCopyrightText: 2026 Zelvar-Team <kontakt@zelvar.example>
// SPDX-License-Identifier: MIT

#include "cli/reader.h"

#include <cstring>
#include <utility>

namespace
{
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
}

TReader::TReader(TSource &source, bool csv, char delimiter, TReaderLimits limits,
                 std::function<void()> beforeRead)
    : FSource(source), FLimits(limits), FBeforeRead(std::move(beforeRead)), FScanner(csv, delimiter)
{
    // One record, the carriage return before its line feed, and one read block: the most
    // that is ever held.
    FBuffer.resize(FLimits.MaxRecord + 1 + FLimits.Block);
    FBuffer.shrink_to_fit();
}

bool TReader::Fill()
{
    if (FEof || FError != 0)
        return false;
    // The unfinished record moves to the front when the block no longer fits behind it.
    if (FBuffer.size() - FEnd < FLimits.Block) {
        std::memmove(FBuffer.data(), FBuffer.data() + FBegin, FEnd - FBegin);
        FEnd -= FBegin;
        FNext -= FBegin;
        FBegin = 0;
    }
    if (FBeforeRead)
        FBeforeRead();
    int error = 0;
    const ssize_t n = FSource.Read(FBuffer.data() + FEnd, FBuffer.size() - FEnd, error);
    if (n == TSource::Paused) {
        FPaused = true;
        return false;
    }
    if (n < 0) {
        FError = error != 0 ? error : -1;
        return false;
    }
    if (n == 0) {
        FEof = true;
        return false;
    }
    FEnd += std::size_t(n);
    return true;
}

bool TReader::Next()
{
    // After a pause the record goes on where it stopped; otherwise the next one begins.
    if (!FPaused) {
        FConsumed += FBom.size() + FLength + FLineEnd.size();
        FBegin = FNext;
        FLine = FNextLine;
        FRecord = {};
        FLineEnd = {};
        FBom = {};
        FLength = 0;
        FOverlong = FUnterminated = false;
        FScanner.Start();
        FSkipped = 0;
        FSkippedCr = false;
        FScanned = 0;
    }
    FPaused = false;

    if (!FStarted) {
        // A byte order mark counts only at the very start of the input.
        while (FEnd - FBegin < ByteOrderMark.size() &&
               std::string_view(FBuffer.data() + FBegin, FEnd - FBegin) ==
                   ByteOrderMark.substr(0, FEnd - FBegin) &&
               Fill()) {
        }
        if (FPaused)
            return false;
        FStarted = true;
        if (std::string_view(FBuffer.data() + FBegin, FEnd - FBegin).starts_with(ByteOrderMark)) {
            FBom = ByteOrderMark;
            FBegin += ByteOrderMark.size();
        }
    }
    if (FError != 0)
        return false;

    std::size_t end = std::string_view::npos;
    for (;;) {
        const std::size_t held = FEnd - FBegin;
        if (FScanned < held) {
            end = FScanner.Scan(FBuffer.data() + FBegin + FScanned, held - FScanned,
                                FSkipped + FScanned, FSkipped == 0);
            if (end != std::string_view::npos) {
                end += FScanned;
                break;
            }
            FScanned = held;
        }
        // Too long already, even if a carriage return and the line feed come next: let the
        // bytes go and keep only the scanner's state. (Nothing is held when the reader goes on
        // after a pause that came right after letting bytes go.)
        if (held > 0 && FSkipped + held > FLimits.MaxRecord + 1) {
            FSkippedCr = FBuffer[FEnd - 1] == '\r';
            FSkipped += held;
            FBegin = FEnd = FNext = 0;
            FScanned = 0;
        }
        if (!Fill()) {
            if (FError != 0 || FPaused)
                return false;
            break; // the end of the input
        }
    }

    const std::size_t held = FEnd - FBegin;
    const char *data = FBuffer.data() + FBegin;
    std::size_t recordEnd = end == std::string_view::npos ? held : end;
    if (end != std::string_view::npos) {
        const bool cr = recordEnd > 0 ? data[recordEnd - 1] == '\r' : FSkippedCr;
        FLineEnd = cr ? std::string_view("\r\n") : std::string_view("\n");
        if (cr && recordEnd > 0)
            --recordEnd;
        FNext = FBegin + end + 1;
    } else {
        if (FSkipped == 0 && held == 0)
            return false;
        FUnterminated = FScanner.InQuotes();
        FNext = FEnd;
    }
    FLength = FSkipped + recordEnd - (FSkippedCr && end == 0 ? 1 : 0);
    FNextLine = FLine + 1 + FScanner.LineFeeds();
    if (FLength > FLimits.MaxRecord) {
        FOverlong = true;
        FScanner.DropFields();
        return true;
    }
    FRecord = std::string_view(data, recordEnd);
    FScanner.Finish(recordEnd);
    return true;
}
