// SPDX-FileCopyrightText: 2026 Zelvar-Team <kontakt@zelvar.example>
// SPDX-License-Identifier: MIT
//
// The engine for the browser page: plain C functions on UTF-8 texts, which the page's script
// calls through emscripten's ccall, and the native tests directly. Everything the page shows
// comes from here; the script only moves texts. One call at a time (a page has one thread); a
// returned text stays valid until the next call.
#pragma once

extern "C" {

// The currency table in its order, one line per currency: code, name, rate text, the day the
// rate took effect, sub-unit decimals, separated by tabs.
const char *zelvar_currencies();

// Converts the typed amount as zelvar-convert converts its AMOUNT operand: by the law, or with
// bit 0 of flags as with --as-window. 0 when it converted: zelvar_text(0) is the result,
// zelvar_text(1) what --full gives. 1 when it failed: zelvar_text(0) is the message, escaped
// as zelvar-convert escapes its messages (a control character or an invalid byte of the
// amount shows as "?"), and zelvar_text(1) is empty: nothing of an earlier result stays. 2 for
// a code outside the table, which the page's lists never send; both texts are then empty.
int zelvar_convert(const char *amount, const char *from, const char *to, int flags);

// The same for an amount of `length` bytes, which may hold a NUL: a C string ends at the first
// one, so "1␀2" would pass for "1". The page hands the field's text this way, as the bytes of
// its UTF-8 form (TextEncoder, which writes a lone surrogate as U+FFFD, as zelvar-convert
// reads an invalid sequence). The length is judged before anything is copied.
int zelvar_convert_bytes(const char *amount, int length, const char *from, const char *to,
                         int flags);

// A text of the last call: 0 or 1 as zelvar_convert says.
const char *zelvar_text(int which);

} // extern "C"
