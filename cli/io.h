// SPDX-FileCopyrightText: 2026 Zelvar-Team <kontakt@zelvar.example>
// SPDX-License-Identifier: MIT
//
// The program's files: the inputs, opened one at a time and held while they are read, and the
// buffered output.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <sys/types.h>

// Where the reader's bytes come from. Read() returns the number of bytes read, 0 at the end,
// or -1 with the errno value in error; it never returns a transient failure (EINTR, EAGAIN).
// A source that is handed its bytes from outside (the browser page's file) may return Paused
// instead: nothing yet, the reader stops and is asked to go on once more bytes are there.
class TSource
{
public:
    static constexpr ssize_t Paused = -2;
    virtual ~TSource() = default;
    virtual ssize_t Read(char *buffer, std::size_t size, int &error) = 0;
};

// One input: a file, or standard input ("-"). Closed when it goes; standard input is left open.
class TInputFile final : public TSource
{
public:
    TInputFile() = default;
    ~TInputFile() { Close(); }
    TInputFile(const TInputFile &) = delete;
    TInputFile &operator=(const TInputFile &) = delete;

    // False with the errno value in error: the file cannot be opened, is a folder, or is the
    // regular file standard output writes to.
    bool Open(const std::string &name, int &error);
    void Close();

    // A non-blocking descriptor waits in poll() for more input. A regular file that ends
    // before the size it had when opened, because it was cut short meanwhile, fails with
    // InputShrank: its last line may be a piece of one.
    ssize_t Read(char *buffer, std::size_t size, int &error) override;

    const std::string &Name() const { return FName; }
    bool KnownSize() const { return FKnownSize; }
    std::uint64_t Size() const { return FSize; }

private:
    std::string FName;
    int FFd = -1;
    bool FKnownSize = false;
    std::uint64_t FSize = 0;
    // Where reading started (standard input may be read from the middle) and how far it got.
    std::uint64_t FStart = 0, FRead = 0;
};

// The errno-like values for an input that is the output file, and for a regular file that
// shrank while it was read.
constexpr int InputIsOutput = -1;
constexpr int InputShrank = -2;

// The German text of a failure to open or read an input: an errno value or one of the above.
std::string InputErrorText(int error);

// The size of a regular file by name, without opening it; false for anything else.
bool RegularFileSize(const std::string &name, std::uint64_t &size);

// Buffered output to a file descriptor, into a string for the tests, or to a function (the
// browser page's, which takes each buffer's worth as it is written).
class TOutput
{
public:
    explicit TOutput(int fd) : FFd(fd) { FBuffer.reserve(Capacity + 256); }
    explicit TOutput(std::string &capture) : FCapture(&capture) {}
    explicit TOutput(std::function<void(std::string_view)> sink) : FSink(std::move(sink))
    {
        FBuffer.reserve(Capacity + 256);
    }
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
    int FFd = -1;
    std::string *FCapture = nullptr;
    std::function<void(std::string_view)> FSink;
    std::string FBuffer;
    int FError = 0;
};
