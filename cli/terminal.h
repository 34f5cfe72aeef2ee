// SPDX-FileCopyrightText: 2026 Zelvar-Team <kontakt@zelvar.example>
// SPDX-License-Identifier: MIT
//
// What the program says on standard error: its messages, the progress line, and the German
// texts of the C library's error numbers.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

// The C library's German description of an errno value, from its German message catalogue
// (libc-l10n), whatever the user's locale and without a generated German one; the library's
// own English text where the catalogue is missing. Sets LANGUAGE for the call: not for a
// program with threads.
std::string ErrnoText(int error);

// Messages on standard error, one line each; on a terminal escaped, with the progress line
// wiped first. Tests capture the lines in a string instead.
class TErrors
{
public:
    TErrors();
    explicit TErrors(std::string &capture) : FTerminal(false), FCapture(&capture) {}
    bool IsTerminal() const { return FTerminal; }
    void Line(std::string_view text);
    // Rewrites the progress line in place (terminal only).
    void Progress(std::string_view text);
    void EndProgress();

private:
    void Write(std::string_view bytes);
    bool FTerminal;
    std::string *FCapture = nullptr;
    bool FProgressShown = false;
};

// "n %" on the progress line, at most a few times a second. Shown only when standard error is
// a terminal and standard output is not one: on the same terminal it would meet result lines.
class TProgress
{
public:
    TProgress(TErrors &errors, bool enabled, std::uint64_t total);
    ~TProgress()
    {
        if (FEnabled)
            FErrors.EndProgress();
    }
    TProgress(const TProgress &) = delete;
    TProgress &operator=(const TProgress &) = delete;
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
