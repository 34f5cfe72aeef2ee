#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Zelvar-Team <kontakt@zelvar.example>
# SPDX-License-Identifier: MIT
"""Puts the page together: the template with its style, the engine and the page script inline,
the currency lists from the engine itself (run once under Node), a Content-Security-Policy with
the hashes of exactly these inline blocks, and the licence texts beside it."""
import argparse
import base64
import hashlib
import html
import os
import re
import subprocess
import sys

# Node runs the engine module once to list the currencies, so the lists come from the engine's
# table and nowhere else. Emscripten's loader must not try to fetch anything.
LIST_CURRENCIES = """
const factory = require(process.argv[1]);
factory().then((m) => process.stdout.write(m.ccall('zelvar_currencies', 'string', [], [])));
"""


def currencies(engine):
    env = dict(os.environ, NODE_PATH='/usr/share/nodejs')
    out = subprocess.run(['node', '--no-experimental-fetch', '-e', LIST_CURRENCIES, engine],
                         check=True, capture_output=True, env=env).stdout.decode('utf-8')
    rows = [line.split('\t') for line in out.splitlines() if line]
    if len(rows) < 2 or rows[0][0] != 'EUR' or any(len(r) != 5 for r in rows):
        sys.exit('assemble.py: unexpected currency list from the engine: %r' % out[:200])
    return rows


MONTHS = ['Januar', 'Februar', 'März', 'April', 'Mai', 'Juni', 'Juli', 'August', 'September',
          'Oktober', 'November', 'Dezember']


def german_date(iso):
    """'1999-01-01' as a German reader writes it: '1. Januar 1999'."""
    year, month, day = (int(part) for part in iso.split('-'))
    return '%d. %s %d' % (day, MONTHS[month - 1], year)


def options(rows, selected):
    lines = []
    for code, name, rate, since, _decimals in rows:
        attrs = ' value="%s"' % html.escape(code)
        if code != 'EUR':
            attrs += ' data-kurs="%s" data-seit="%s"' % (html.escape(rate),
                                                        html.escape(german_date(since)))
        if code == selected:
            attrs += ' selected'
        lines.append('<option%s>%s (%s)</option>' % (attrs, html.escape(name), html.escape(code)))
    return '\n'.join(lines)


def header_version(path, pattern):
    text = open(path, encoding='utf-8').read()
    found = re.findall(pattern, text, re.M)
    if not found:
        sys.exit('assemble.py: no version in ' + path)
    return '.'.join(found[0]) if isinstance(found[0], tuple) else found[0]


def sha256(text):
    return "'sha256-%s'" % base64.b64encode(hashlib.sha256(text.encode('utf-8')).digest()).decode()


def main():
    p = argparse.ArgumentParser()
    p.add_argument('--template', required=True)
    p.add_argument('--style', required=True)
    p.add_argument('--script', required=True)
    p.add_argument('--engine', required=True)
    p.add_argument('--gmp-header', required=True)
    p.add_argument('--mpfr-header', required=True)
    p.add_argument('--version', required=True)
    p.add_argument('--licence', action='append', default=[], help='NAME=FILE, copied to lizenzen/NAME')
    p.add_argument('--out', required=True)
    a = p.parse_args()

    read = lambda f: open(f, encoding='utf-8').read()
    rows = currencies(a.engine)
    style = read(a.style)
    # Emscripten's loader tries fetch() on its own data: URL before it decodes the embedded
    # module itself; the policy rightly blocks that. Without fetch in its scope it decodes
    # straight away, and the engine's code has no way to the network at all.
    script = ('const ZelvarEngine = (function (fetch) {\n' + read(a.engine).rstrip('\n') +
              '\nreturn ZelvarEngine;\n})(undefined);\n' + read(a.script))
    # An inline block ends at the first closing tag, whatever quotes it stands in.
    if re.search(r'</script|<!--', script, re.I) or re.search(r'</style', style, re.I):
        sys.exit('assemble.py: an inline block contains a closing tag')

    csp = '; '.join([
        "default-src 'none'",
        "script-src %s 'wasm-unsafe-eval'" % sha256(script),
        "style-src %s" % sha256(style),
        "base-uri 'none'",
        "form-action 'none'",
    ])
    page = read(a.template)
    fill = {
        'CSP': csp,
        'STYLE': style,
        'SCRIPT': script,
        'OPTIONS_VON': options(rows, 'DEM'),
        'OPTIONS_NACH': options(rows, 'EUR'),
        'VERSION': html.escape(a.version),
        'GMP_VERSION': header_version(a.gmp_header,
                                      r'^#define __GNU_MP_VERSION\s+(\d+)\s*$\n'
                                      r'^#define __GNU_MP_VERSION_MINOR\s+(\d+)\s*$\n'
                                      r'^#define __GNU_MP_VERSION_PATCHLEVEL\s+(\d+)\s*$'),
        'MPFR_VERSION': header_version(a.mpfr_header, r'^#define MPFR_VERSION_STRING "([^"]+)"'),
    }
    # One pass, so that no filled-in text is searched for placeholders again.
    page = re.sub(r'@([A-Z_]+)@', lambda m: fill[m.group(1)], page)

    os.makedirs(os.path.join(a.out, 'lizenzen'), exist_ok=True)
    with open(os.path.join(a.out, 'index.html'), 'w', encoding='utf-8', newline='\n') as f:
        f.write(page)
    for entry in a.licence:
        name, source = entry.split('=', 1)
        with open(os.path.join(a.out, 'lizenzen', name), 'w', encoding='utf-8', newline='\n') as f:
            f.write(read(source))


if __name__ == '__main__':
    main()
