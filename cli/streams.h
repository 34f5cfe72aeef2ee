// SPDX-FileCopyrightText: 2026 Zelvar-Team <kontakt@zelvar.example>
// SPDX-License-Identifier: MIT
//
// Buffered reading and writing on file descriptors, the error output and the progress line.
// Memory stays bounded by the buffer and the longest record, whatever the input's size.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// A German description of an errno value.
std::string ErrnoText(int error);

class TOutput
{
public:
    explicit TOutput(int fd) : FFd(fd) { FBuffer.reserve(Capacity + 256); }
    ~TOutput() { Flush(); }
    TOutput(const TOutput &) = delete;
    TOutput &operator=(const TOutput &) = delete;

    // The text to append to; call Commit() after appending.
    std::string &Buffer() { return FBuffer; }
    void Commit()
    {
        if (FBuffer.size() >= Capacity)
            Flush();
    }
    // False once a write has failed; Error() then holds the errno value.
    bool Flush();
    int Error() const { return FError; }

private:
    static constexpr std::size_t Capacity = 1 << 16;
    int FFd;
    std::string FBuffer;
    int FError = 0;
};

// Messages on standard error, one line each. On a terminal, control characters are shown as
// "?", so that a crafted input cannot send escape sequences to it; the progress line is wiped
// first.
class TErrors
{
public:
    TErrors();
    bool IsTerminal() const { return FTerminal; }
    void Line(std::string_view text);
    // Rewrites the progress line in place (terminal only).
    void Progress(std::string_view text);
    void EndProgress();

private:
    bool FTerminal;
    bool FProgressShown = false;
};

// One input file (or standard input), opened up front so that a missing file is a usage error.
struct TInputFile {
    std::string Name; // as given; "-" for standard input
    int Fd = -1;
    bool KnownSize = false; // a regular file
    std::uint64_t Size = 0;
};

// Opens a file for reading; on failure returns false and a German message.
bool OpenInput(const std::string &name, TInputFile &file, std::string &message);
void CloseInput(TInputFile &file);

// Reads a file descriptor in large blocks and hands out records ending in a line feed.
class TReader
{
public:
    // With csv, quotes at the start of a field open a quoted field (RFC 4180), and line feeds
    // inside it belong to the record.
    // beforeRead runs before each read that may wait, so that output written so far reaches
    // an interactive user or a pipeline before more input is awaited.
    TReader(int fd, bool csv, char delimiter, std::function<void()> beforeRead)
        : FFd(fd), FCsv(csv), FDelimiter(delimiter), FBeforeRead(std::move(beforeRead)),
          FBuffer(1 << 20)
    {
    }

    // The next record without its line end (a CR before the LF counts to the line end), or
    // false at the end of the input. ReadError() tells whether the end came from a failed read.
    bool Next();
    std::string_view Record() const { return FRecord; }
    std::string_view LineEnd() const { return FLineEnd; }
    // Line feeds inside the record (quoted ones), for the line numbers that follow.
    int InnerLineFeeds() const { return FInnerLineFeeds; }
    // The record ended inside a quoted field.
    bool Unterminated() const { return FUnterminated; }
    std::uint64_t Consumed() const { return FConsumed; }
    int ReadError() const { return FError; }

private:
    bool Fill();
    // The offset of the LF that ends the record starting at FBegin, or npos when more input
    // is needed; resumes where the last call stopped.
    std::size_t FindEnd();

    enum TQuoteState { FieldStart, Unquoted, Quoted, QuoteInQuoted };

    int FFd;
    bool FCsv;
    char FDelimiter;
    std::function<void()> FBeforeRead;
    std::vector<char> FBuffer;
    std::size_t FBegin = 0, FEnd = 0;
    bool FEof = false;
    int FError = 0;
    std::string_view FRecord, FLineEnd;
    int FInnerLineFeeds = 0;
    bool FUnterminated = false;
    std::uint64_t FConsumed = 0;
    // Scanning state of a record that needs more input.
    std::size_t FScanned = 0;
    TQuoteState FState = FieldStart;
    int FScanLineFeeds = 0;
};

// "n %" on the progress line, at most a few times a second.
class TProgress
{
public:
    TProgress(TErrors &errors, bool enabled, std::uint64_t total)
        : FErrors(errors), FEnabled(enabled && errors.IsTerminal() && total > 0), FTotal(total)
    {
    }
    ~TProgress()
    {
        if (FEnabled)
            FErrors.EndProgress();
    }
    void Update(std::uint64_t done)
    {
        if (FEnabled && ++FCalls % 4096 == 0)
            Show(done);
    }

private:
    void Show(std::uint64_t done);
    TErrors &FErrors;
    bool FEnabled;
    std::uint64_t FTotal;
    std::uint64_t FCalls = 0;
    std::chrono::steady_clock::time_point FLast{};
};
