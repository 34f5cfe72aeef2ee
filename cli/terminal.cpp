// SPDX-FileCopyrightText: 2026 Zelvar-Team <kontakt@zelvar.example>
// SPDX-License-Identifier: MIT

#include "cli/terminal.h"

#include "engine/text.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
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

// A GNU message catalogue (.mo), mapped read-only; its originals are sorted, so a lookup is a
// binary search.
class TCatalogue
{
public:
    explicit TCatalogue(const char *path)
    {
        const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            return;
        struct stat st {
        };
        if (::fstat(fd, &st) == 0 && st.st_size >= 28) {
            void *p = ::mmap(nullptr, std::size_t(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
            if (p != MAP_FAILED) {
                FData = static_cast<const unsigned char *>(p);
                FSize = std::size_t(st.st_size);
            }
        }
        ::close(fd);
        if (FData && Word(0) != 0x950412de)
            Unmap();
    }
    ~TCatalogue() { Unmap(); }
    TCatalogue(const TCatalogue &) = delete;
    TCatalogue &operator=(const TCatalogue &) = delete;

    // The translation, or an empty view.
    std::string_view Find(std::string_view original) const
    {
        if (!FData)
            return {};
        const std::uint32_t count = Word(8), originals = Word(12), translations = Word(16);
        std::uint32_t low = 0, high = count;
        while (low < high) {
            const std::uint32_t mid = low + (high - low) / 2;
            const std::string_view candidate = String(originals + 8 * std::uint64_t(mid));
            const int order = candidate.compare(original);
            if (order == 0)
                return String(translations + 8 * std::uint64_t(mid));
            if (order < 0)
                low = mid + 1;
            else
                high = mid;
        }
        return {};
    }

private:
    void Unmap()
    {
        if (FData)
            ::munmap(const_cast<unsigned char *>(FData), FSize);
        FData = nullptr;
    }
    // Little-endian, as written on every architecture Debian builds the package for.
    std::uint32_t Word(std::uint64_t at) const
    {
        if (at + 4 > FSize)
            return 0;
        return std::uint32_t(FData[at]) | std::uint32_t(FData[at + 1]) << 8 |
               std::uint32_t(FData[at + 2]) << 16 | std::uint32_t(FData[at + 3]) << 24;
    }
    std::string_view String(std::uint64_t entry) const
    {
        const std::uint64_t length = Word(entry), at = Word(entry + 4);
        if (at + length > FSize)
            return {};
        return {reinterpret_cast<const char *>(FData) + at, std::size_t(length)};
    }

    const unsigned char *FData = nullptr;
    std::size_t FSize = 0;
};

} // namespace

std::string ErrnoText(int error, const char *catalogue)
{
    // The C library's own description is the catalogue's key. Other C libraries (the browser
    // page's) have no catalogue of glibc's texts: their own text then.
#ifdef __GLIBC__
    const char *english = strerrordesc_np(error);
#else
    const char *english = error > 0 ? std::strerror(error) : nullptr;
#endif
    if (!english)
        return "Unbekannter Fehler " + std::to_string(error);
    const TCatalogue texts(catalogue);
    const std::string_view german = texts.Find(english);
    return std::string(german.empty() ? std::string_view(english) : german);
}

std::string ErrnoText(int error)
{
    return ErrnoText(error, ZELVAR_LIBC_CATALOGUE);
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
    std::string line;
    if (FProgressShown) {
        line = "\r\033[K";
        FProgressShown = false;
    }
    line += FTerminal ? Zelvar::EscapeForTerminal(text) : std::string(text);
    line += '\n';
    Write(line);
}

void TErrors::Progress(std::string_view text)
{
    if (!FTerminal)
        return;
    Write("\r\033[K" + Zelvar::EscapeForTerminal(text));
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
