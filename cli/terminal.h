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

// Messages on standard error, one line each, escaped by the one rule (EscapeControls) whatever
// standard error is: a line feed, a control character or a stray byte from the input can
// neither start a line of its own nor reach a terminal as a command. On a terminal each line
// is written at once, the progress line wiped first; elsewhere lines are held until Flush() or
// 64 KiB, so that a million refused lines cost a few writes, not a million. Tests capture the
// lines in a string instead.
class TErrors
{
public:
    TErrors();
    explicit TErrors(std::string &capture) : FTerminal(false), FCapture(&capture) {}
    ~TErrors() { Flush(); }
    TErrors(const TErrors &) = delete;
    TErrors &operator=(const TErrors &) = delete;
    bool IsTerminal() const { return FTerminal; }
    void Line(std::string_view text);
    // Writes the lines held; before waiting for input and at the end.
    void Flush();
    // Rewrites the progress line in place (terminal only).
    void Progress(std::string_view text);
    void EndProgress();

private:
    void Write(std::string_view bytes);
    bool FTerminal;
    std::string *FCapture = nullptr;
    std::string FHeld;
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
