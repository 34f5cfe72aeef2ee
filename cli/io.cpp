// SPDX-FileCopyrightText: 2026 Zelvar-Team <kontakt@zelvar.example>
// SPDX-License-Identifier: MIT

#include "cli/io.h"

#include "cli/terminal.h"

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

// Reads inputs and writes output through plain POSIX descriptors. Opening records a regular file's
// size and the offset where reading starts; each read adds to a running count, and the three
// numbers together tell a true end from a file that was cut short. Input failures travel as one
// int, either an errno value or a negative marker, which InputErrorText() turns into German text.
// Output gathers in a buffer that Flush() empties into a string, a function or a descriptor, and
// the first failed write is remembered.
bool TInputFile::Open(const std::string &name, int &error)
{
    Close();
    FName = name;
    if (name == "-") {
        FFd = STDIN_FILENO;
    } else {
        do
            FFd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
        while (FFd < 0 && errno == EINTR);
        if (FFd < 0) {
            error = errno;
            return false;
        }
    }
    struct stat st {
    };
    if (::fstat(FFd, &st) == 0) {
        if (S_ISDIR(st.st_mode)) {
            error = EISDIR;
            Close();
            return false;
        }
        // Reading the file that the output grows would never end, as cat knows.
        struct stat out {
        };
        if (S_ISREG(st.st_mode) && ::fstat(STDOUT_FILENO, &out) == 0 && st.st_dev == out.st_dev &&
            st.st_ino == out.st_ino) {
            error = InputIsOutput;
            Close();
            return false;
        }
        FKnownSize = S_ISREG(st.st_mode);
        FSize = FKnownSize ? std::uint64_t(st.st_size) : 0;
        const off_t start = FKnownSize ? ::lseek(FFd, 0, SEEK_CUR) : 0;
        // With standard input redirected from a 100-byte file already read up to 40, FStart is 40
        // and 60 bytes are still expected. A failed lseek() counts as 0.
        FStart = start > 0 ? std::uint64_t(start) : 0;
        if (FKnownSize && FFd != STDIN_FILENO)
            ::posix_fadvise(FFd, 0, 0, POSIX_FADV_SEQUENTIAL);
    }
    return true;
}

// Puts the size and position fields back to their unopened state, so that Open() can reuse the
// object for the next input; the name stays for messages.
void TInputFile::Close()
{
    // Covers both -1 (nothing open) and standard input, which must outlive this object.
    if (FFd > STDERR_FILENO)
        ::close(FFd);
    FFd = -1;
    FKnownSize = false;
    FSize = 0;
    FStart = FRead = 0;
}

ssize_t TInputFile::Read(char *buffer, std::size_t size, int &error)
{
    for (;;) {
        const ssize_t n = ::read(FFd, buffer, size);
        if (n > 0)
            FRead += std::uint64_t(n);
        if (n == 0 && FKnownSize && FStart + FRead < FSize) {
            // Ended early. A file whose size never was its length (some of /sys) is still the
            // size it was; one cut short while read is smaller now.
            struct stat st {
            };
            if (::fstat(FFd, &st) == 0 && std::uint64_t(st.st_size) < FSize) {
                error = InputShrank;
                return -1;
            }
        }
        if (n >= 0)
            return n;
        if (errno == EINTR)
            continue;
        if (errno == EAGAIN || errno == EWOULDBLOCK) {
            // A non-blocking pipe or terminal that has nothing yet: wait until it has.
            pollfd p{FFd, POLLIN, 0};
            while (::poll(&p, 1, -1) < 0 && errno == EINTR) {
            }
            continue;
        }
        error = errno;
        return -1;
    }
}

std::string InputErrorText(int error)
{
    switch (error) {
    case InputIsOutput:
        return "Die Eingabedatei ist die Ausgabedatei";
    case InputShrank:
        return "Die Datei wurde beim Lesen gekürzt";
    default:
        return ErrnoText(error);
    }
}

bool RegularFileSize(const std::string &name, std::uint64_t &size)
{
    struct stat st {
    };
    // On false, size is left as the caller had it.
    const int result = name == "-" ? ::fstat(STDIN_FILENO, &st) : ::stat(name.c_str(), &st);
    if (result != 0 || !S_ISREG(st.st_mode))
        return false;
    size = std::uint64_t(st.st_size);
    return true;
}

bool TOutput::Flush()
{
    // Once FError is set, later calls write nothing and just empty the buffer, so output cannot
    // continue after a gap.
    if (FError == 0 && !FBuffer.empty()) {
        if (FCapture) {
            FCapture->append(FBuffer);
        } else if (FSink) {
            FSink(FBuffer);
        } else {
            const char *data = FBuffer.data();
            std::size_t size = FBuffer.size();
            while (size > 0) {
                const ssize_t n = ::write(FFd, data, size);
                if (n < 0) {
                    if (errno == EINTR)
                        continue;
                    FError = errno;
                    break;
                }
                // write() may take less than it was given: of 65536 bytes with 4096 taken, the
                // loop goes on with the remaining 61440.
                data += n;
                size -= std::size_t(n);
            }
        }
    }
    FBuffer.clear();
    return FError == 0;
}
