// SPDX-FileCopyrightText: 2026 Zelvar-Team <kontakt@zelvar.example>
// SPDX-License-Identifier: MIT

#include "cli/terminal.h"

#include "engine/text.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <locale.h>
#include <optional>
#include <unistd.h>

namespace
{

bool WriteAll(int fd, const char *data, std::size_t size)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += n;
        size -= std::size_t(n);
    }
    return true;
}

} // namespace

std::string ErrnoText(int error)
{
    // Messages in the C library's own catalogue (libc-l10n), chosen by LANGUAGE: a "C.UTF-8"
    // locale object, which every glibc system has, reads them as UTF-8 without a generated
    // German locale. LANGUAGE is ignored only under the plain "C" locale.
    static const locale_t messages =
        ::newlocale(LC_MESSAGES_MASK | LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
    if (!messages) {
        // The browser page's C library has no strerrordesc_np and no catalogue.
#ifdef __GLIBC__
        const char *english = strerrordesc_np(error);
#else
        const char *english = std::strerror(error);
#endif
        return english ? english : "Unbekannter Fehler " + std::to_string(error);
    }
    // The user's LANGUAGE is put back at once; the program is single-threaded.
    const char *given = std::getenv("LANGUAGE");
    const std::optional<std::string> saved =
        given ? std::optional<std::string>(given) : std::nullopt;
    ::setenv("LANGUAGE", "de", 1);
    std::string text = ::strerror_l(error, messages);
    if (saved)
        ::setenv("LANGUAGE", saved->c_str(), 1);
    else
        ::unsetenv("LANGUAGE");
    return text;
}

TErrors::TErrors() : FTerminal(::isatty(STDERR_FILENO) == 1) {}

void TErrors::Write(std::string_view bytes)
{
    if (FCapture)
        FCapture->append(bytes);
    else
        WriteAll(STDERR_FILENO, bytes.data(), bytes.size());
}

void TErrors::Line(std::string_view text)
{
    if (FProgressShown) {
        FHeld += "\r\033[K";
        FProgressShown = false;
    }
    Zelvar::AppendEscapedControls(FHeld, text);
    FHeld += '\n';
    if (FTerminal || FCapture || FHeld.size() >= (std::size_t(1) << 16))
        Flush();
}

void TErrors::Flush()
{
    if (FHeld.empty())
        return;
    Write(FHeld);
    FHeld.clear();
}

void TErrors::Progress(std::string_view text)
{
    if (!FTerminal)
        return;
    std::string line = "\r\033[K";
    Zelvar::AppendEscapedControls(line, text);
    Write(line);
    FProgressShown = true;
}

void TErrors::EndProgress()
{
    if (!FProgressShown)
        return;
    Write("\r\033[K");
    FProgressShown = false;
}

TProgress::TProgress(TErrors &errors, bool enabled, std::uint64_t total)
    : FErrors(errors),
      FEnabled(enabled && errors.IsTerminal() && ::isatty(STDOUT_FILENO) != 1 && total > 0),
      FTotal(total)
{
}

void TProgress::Show(std::uint64_t done)
{
    const auto now = std::chrono::steady_clock::now();
    if (now - FLast < std::chrono::milliseconds(200))
        return;
    FLast = now;
    const std::uint64_t percent = done >= FTotal ? 100 : done * 100 / FTotal;
    FErrors.Progress(std::to_string(percent) + " % gelesen");
}
