// SPDX-FileCopyrightText: 2026 Zelvar-Team <kontakt@zelvar.example>
// SPDX-License-Identifier: MIT
//
// The browser page's C functions over the engine (web/binding.cpp): what the page's script and
// its worker call through emscripten, and what the native tests (tst_binding) call directly.
#pragma once

extern "C" {

// The page's side of a file conversion: write takes the converted bytes so far (valid during
// the call only) and the number of output lines written in all.
typedef void (*TZelvarWrite)(const char *bytes, int size, double lines);

// The currency table in its order, one line per currency: code, name, rate text, the day the
// rate took effect, sub-unit decimals, separated by tabs.
const char *zelvar_currencies();

// Whether and where the cash of the currency with this code is still exchanged, on the device's
// day (the engine takes the table's check day for one before 2026 or after 2100): five
// tab-separated pieces, the sentence's text before the institution's name, the name, the text
// after it, the institution's address, and the day the facts were checked ("18.12.2026").
// Empty for the Euro and any other code. Its own text: a conversion's zelvar_text stays as it
// was.
const char *zelvar_exchange(const char *code, int year, int month, int day);

// Converts the typed amount as zelvar-convert converts its AMOUNT operand: by the law, or with
// bit 0 of flags as with --as-window. 0 when it converted: zelvar_text(0) is the result,
// zelvar_text(1) what --full gives. 1 when it failed: zelvar_text(0) is the message, escaped
// as zelvar-convert escapes its messages (a control character or an invalid byte of the
// amount shows as "?"), and zelvar_text(1) is empty: nothing of an earlier result stays. 2 for
// a code outside the table, which the page's lists never send; both texts are then empty.
int zelvar_convert(const char *amount, const char *from, const char *to, int flags);

// The same for an amount of `length` bytes, which may hold a NUL: a C string ends at the first
// one, so "1␀2" would pass for "1". The page's script hands the field's text this way, as the
// bytes of its UTF-8 form (TextEncoder, which writes a lone surrogate as U+FFFD, as
// zelvar-convert reads an invalid sequence), where ccall's "string" would end at a NUL and
// join a lone surrogate with the character after it. The length is judged before anything is
// copied.
int zelvar_convert_bytes(const char *amount, int length, const char *from, const char *to,
                         int flags);

// What the page shows of a file before it is converted, from its first bytes (with whole, the
// file itself): the first rows, as JSON {"csv", "trennzeichen", "kopfzeile", "spalten",
// "betragsspalte", "waehrungsspalte", "zeilen"}. The delimiter, the amount column (from 1) and
// the header are guessed unless delimiter is given (not 0): zelvar-convert's own reader cuts
// the records and fields, and its reading tells the amounts.
const char *zelvar_file_preview(const char *bytes, int size, int whole, int delimiter);

// Converts a file as zelvar-convert converts its one input with the command line arguments
// (one per line: "--csv\n--column\n3\nDEM\nEUR"), in steps, so that the page reads the next
// slice of the file while the engine converts the last one. zelvar_file_begin returns 0 and
// the conversion waits for the file's bytes; for a usage error it returns 2, as below.
// zelvar_file_feed hands the next size bytes of the file (valid during the call only; size 0:
// the file has ended, a negative size: it cannot be read further), converts as far as they go
// and writes the output through write as it comes. It returns -1 while it wants more bytes,
// then zelvar-convert's exit code, which may come before the file's end. Then zelvar_text(0)
// holds the messages as JSON {"anzahl": the lines refused, "zeilen": the first 100 of them as
// {"zeile": N, "text": "..."}, "meldung": a message that ended the run, or ""}. A usage error
// returns 2 with its message in "meldung". One conversion at a time: a new begin drops an
// unfinished one.
int zelvar_file_begin(const char *arguments, TZelvarWrite write);
int zelvar_file_feed(const char *bytes, int size);

// A large file in two parts at once, each in its own worker. The beginning goes through
// zelvar_file_begin and zelvar_file_feed up to a line feed; after its last slice (-1 returned)
// zelvar_file_cut tells whether that line feed ended a record: the lines read so far, or -1
// when the cut fell inside a record (a quoted field with a line break) or before the header
// or the first record was done. Then the beginning goes on with the rest of the file instead.
double zelvar_file_cut();
// The rest of the file after such a cut, converted as zelvar-convert converts it as part of
// the whole: no byte order mark is looked for, no header read, and the first record is not
// checked. The arguments are the whole file's, with --column as a number; fromColumn is the
// column --from-column names, as a number from 1 (0 without --from-column). Line numbers in
// the messages count from the cut: the page adds the lines before it. Fed and ended as above.
int zelvar_file_begin_rest(const char *arguments, TZelvarWrite write, int fromColumn);

// How many refused lines a conversion lists at most: the page lists no more for two parts.
int zelvar_listed_refusals();

// A text of the last call: 0 or 1 as zelvar_convert says.
const char *zelvar_text(int which);

} // extern "C"
