// SPDX-FileCopyrightText: 2026 Zelvar-Team <kontakt@zelvar.example>
// SPDX-License-Identifier: MIT

#include "cli/streams.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// Reads inputs in blocks and cuts them into records, and writes results, error lines and a
// progress percentage to file descriptors. OpenInput yields the descriptor; TReader::Next then
// alternates FindEnd, which scans the bytes held, with Fill, which fetches more when no record end
// is found. Output and error text both leave through WriteAll. Messages and the progress line
// share standard error, so FProgressShown records whether a progress line must be wiped before
// other text appears.
std::string ErrnoText(int error)
{
    switch (error) {
    case ENOENT:
        return "Datei oder Verzeichnis nicht gefunden";
    case EACCES:
    case EPERM:
        return "Keine Berechtigung";
    case EISDIR:
        return "Ist ein Verzeichnis";
    case ENOSPC:
        return "Kein Platz mehr auf dem Gerät";
    case EIO:
        return "Ein-/Ausgabefehler";
    case EPIPE:
        return "Die Gegenseite hat die Verbindung geschlossen";
    case EBADF:
        return "Ungültiger Dateideskriptor";
    default:
        return "Systemfehler " + std::to_string(error);
    }
}

namespace
{

// Loops because write may accept only part of the data. On failure, part of it may already be
// written; error is set only then.
bool WriteAll(int fd, const char *data, std::size_t size, int &error)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            error = errno;
            return false;
        }
        data += n;
        size -= std::size_t(n);
    }
    return true;
}

} // namespace

// The first error sticks: later calls write nothing but still empty the buffer, so it does not
// grow after a failure.
bool TOutput::Flush()
{
    if (FError == 0 && !FBuffer.empty())
        WriteAll(FFd, FBuffer.data(), FBuffer.size(), FError);
    FBuffer.clear();
    return FError == 0;
}

TErrors::TErrors() : FTerminal(::isatty(STDERR_FILENO) == 1) {}

void TErrors::Line(std::string_view text)
{
    std::string line;
    if (FProgressShown) {
        line = "\r\033[K";
        FProgressShown = false;
    }
    for (const char c : text) {
        // The unsigned value matters: where char is signed, the bytes of UTF-8 umlauts would be
        // negative, compare below 0x20 and turn into "?".
        const auto u = static_cast<unsigned char>(c);
        line += FTerminal && (u < 0x20 || u == 0x7f) ? '?' : c;
    }
    line += '\n';
    int error = 0;
    WriteAll(STDERR_FILENO, line.data(), line.size(), error);
}

void TErrors::Progress(std::string_view text)
{
    if (!FTerminal)
        return;
    std::string line = "\r\033[K";
    line += text;
    int error = 0;
    WriteAll(STDERR_FILENO, line.data(), line.size(), error);
    FProgressShown = true;
}

void TErrors::EndProgress()
{
    if (!FProgressShown)
        return;
    int error = 0;
    // Four bytes: carriage return, escape, "[" and "K", which return to the first column and erase
    // the line.
    WriteAll(STDERR_FILENO, "\r\033[K", 4, error);
    FProgressShown = false;
}

bool OpenInput(const std::string &name, TInputFile &file, std::string &message)
{
    file.Name = name;
    if (name == "-") {
        file.Fd = STDIN_FILENO;
    } else {
        do
            file.Fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
        while (file.Fd < 0 && errno == EINTR);
        if (file.Fd < 0) {
            message = "Eingabedatei " + name + ": " + ErrnoText(errno);
            return false;
        }
    }
    struct stat st {
    };
    // Opening a directory read-only succeeds, so it is caught here. EISDIR is passed explicitly
    // because errno holds no error after a successful fstat.
    if (::fstat(file.Fd, &st) == 0) {
        if (S_ISDIR(st.st_mode)) {
            message = "Eingabedatei " + name + ": " + ErrnoText(EISDIR);
            CloseInput(file);
            return false;
        }
        file.KnownSize = S_ISREG(st.st_mode);
        // Pipes and terminals get size 0, a total with which TProgress stays disabled.
        file.Size = file.KnownSize ? std::uint64_t(st.st_size) : 0;
        if (file.KnownSize && file.Fd != STDIN_FILENO)
            ::posix_fadvise(file.Fd, 0, 0, POSIX_FADV_SEQUENTIAL);
    }
    return true;
}

void CloseInput(TInputFile &file)
{
    // Leaves descriptors 0 to 2 open and ignores -1, so a second call does nothing.
    if (file.Fd > STDERR_FILENO)
        ::close(file.Fd);
    file.Fd = -1;
}

bool TReader::Fill()
{
    if (FEof)
        return false;
    // Keep the unfinished record, at the front; grow only when it fills the whole buffer.
    if (FBegin > 0) {
        // Moving the bytes invalidates views into the buffer, so Record() and LineEnd() hold only
        // until the next Next(). FScanned stays right because it counts from FBegin.
        std::memmove(FBuffer.data(), FBuffer.data() + FBegin, FEnd - FBegin);
        FEnd -= FBegin;
        FBegin = 0;
    }
    // With no room left, read would be asked for 0 bytes and return 0, which would pass for the
    // end of the input.
    if (FEnd == FBuffer.size())
        FBuffer.resize(FBuffer.size() * 2);
    if (FBeforeRead)
        FBeforeRead();
    for (;;) {
        const ssize_t n = ::read(FFd, FBuffer.data() + FEnd, FBuffer.size() - FEnd);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            FError = errno;
        if (n <= 0) {
            FEof = true;
            return false;
        }
        FEnd += std::size_t(n);
        return true;
    }
}

std::size_t TReader::FindEnd()
{
    const char *data = FBuffer.data() + FBegin;
    const std::size_t size = FEnd - FBegin;
    std::size_t k = FScanned;
    if (!FCsv) {
        const void *lf = std::memchr(data + k, '\n', size - k);
        FScanned = size;
        return lf ? std::size_t(static_cast<const char *>(lf) - data) : std::string_view::npos;
    }
    // Most rows have no quotes: then the line feed ends the record.
    if (FState == FieldStart && k == 0) {
        const void *lf = std::memchr(data, '\n', size);
        const std::size_t end = lf ? std::size_t(static_cast<const char *>(lf) - data) : size;
        if (!std::memchr(data, '"', end)) {
            FScanned = end;
            if (lf)
                return end;
            FState = end > 0 && data[end - 1] != FDelimiter ? Unquoted : FieldStart;
            return std::string_view::npos;
        }
    }
    // For "a\nb";c and a line feed, the quote at 0 opens the field, the jump to the quote at 4
    // counts one inner line feed, the delimiter at 5 starts a new field, and the line feed at 7 is
    // returned.
    for (; k < size; ++k) {
        if (FState == Quoted) {
            // Inside quotes only the next quote matters; the line feeds on the way are counted.
            const void *quote = std::memchr(data + k, '"', size - k);
            const std::size_t stop =
                quote ? std::size_t(static_cast<const char *>(quote) - data) : size;
            FScanLineFeeds += int(std::count(data + k, data + stop, '\n'));
            k = stop;
            if (k == size)
                break;
        }
        const char c = data[k];
        switch (FState) {
        case FieldStart:
            FState = c == '"' ? Quoted : Unquoted;
            if (c == FDelimiter)
                FState = FieldStart;
            break;
        case Unquoted:
            if (c == FDelimiter)
                FState = FieldStart;
            break;
        case Quoted:
            if (c == '"')
                FState = QuoteInQuoted;
            else if (c == '\n')
                ++FScanLineFeeds;
            break;
        case QuoteInQuoted:
            // "" is a quote inside the field; anything else closes it.
            FState = c == '"' ? Quoted : (c == FDelimiter ? FieldStart : Unquoted);
            break;
        }
        if (c == '\n' && FState != Quoted) {
            FScanned = k;
            return k;
        }
    }
    FScanned = size;
    return std::string_view::npos;
}

bool TReader::Next()
{
    // The previous record is counted and released only now, so Consumed() excludes the current
    // one. Clearing the views afterwards keeps a repeated call at the end from counting it twice.
    FConsumed += FRecord.size() + FLineEnd.size();
    FBegin += FRecord.size() + FLineEnd.size();
    FRecord = {};
    FLineEnd = {};
    FScanned = 0;
    FState = FieldStart;
    FScanLineFeeds = 0;

    std::size_t end;
    while ((end = FindEnd()) == std::string_view::npos) {
        if (!Fill()) {
            // The last record has no line feed; it may also end inside a quoted field.
            if (FBegin == FEnd)
                return false;
            const char *data = FBuffer.data() + FBegin;
            FRecord = std::string_view(data, FEnd - FBegin);
            FInnerLineFeeds = FScanLineFeeds;
            FUnterminated = FCsv && FState == Quoted;
            return true;
        }
    }
    const char *data = FBuffer.data() + FBegin;
    std::size_t recordEnd = end;
    // For "12,50\r\n", end is 6 and recordEnd becomes 5, so the record has 5 bytes and the line
    // end 2.
    if (recordEnd > 0 && data[recordEnd - 1] == '\r')
        --recordEnd;
    FRecord = std::string_view(data, recordEnd);
    FLineEnd = std::string_view(data + recordEnd, end + 1 - recordEnd);
    FInnerLineFeeds = FScanLineFeeds;
    FUnterminated = false;
    return true;
}

void TProgress::Show(std::uint64_t done)
{
    const auto now = std::chrono::steady_clock::now();
    if (now - FLast < std::chrono::milliseconds(200))
        return;
    FLast = now;
    // Capped at 100 in case more is read than the total; 512 of 2048 gives 51200 / 2048 = 25.
    const std::uint64_t percent = done >= FTotal ? 100 : done * 100 / FTotal;
    FErrors.Progress(std::to_string(percent) + " % gelesen");
}
