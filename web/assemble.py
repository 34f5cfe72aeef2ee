#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Zelvar-Team <kontakt@zelvar.example>
# SPDX-License-Identifier: MIT
"""Puts the site together: the page (the template with its style, the engine, its start script
and the page script inline, the currency lists from the engine itself, run once under Node, and a
Content-Security-Policy with the hashes of exactly these inline blocks), its web app manifest
and icons, the licence texts, and the service worker that keeps all of them for offline use."""
import argparse
import base64
import hashlib
import html
import json
import os
import re
import shutil
import struct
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


# What the page and its manifest say about it.
NAME = 'Zelvar – Euro-Umrechner'
SHORT_NAME = 'Zelvar'
DESCRIPTION = ('Rechnet Beträge und ganze Dateien wie Kontoauszüge zwischen dem Euro und den '
               'einundzwanzig alten Landeswährungen zu den festen amtlichen Kursen um, genau '
               'und vollständig im Browser, auch ohne Netz.')
THEME_COLOUR = '#b3261e'


def png_size(path):
    """Width and height from a PNG's header."""
    with open(path, 'rb') as f:
        head = f.read(24)
    if head[:8] != b'\x89PNG\r\n\x1a\n' or head[12:16] != b'IHDR':
        sys.exit('assemble.py: not a PNG: ' + path)
    return struct.unpack('>II', head[16:24])


def manifest(icons):
    return json.dumps({
        'name': NAME,
        'short_name': SHORT_NAME,
        'description': DESCRIPTION,
        'lang': 'de',
        'dir': 'ltr',
        'start_url': './index.html',
        'scope': './',
        'display': 'standalone',
        'background_color': '#ffffff',
        'theme_color': THEME_COLOUR,
        'icons': [{'src': name, 'sizes': '%dx%d' % size, 'type': 'image/png', 'purpose': 'any'}
                  for name, size in icons],
    }, ensure_ascii=False, indent=2) + '\n'


def sha256(text):
    return "'sha256-%s'" % base64.b64encode(hashlib.sha256(text.encode('utf-8')).digest()).decode()


def main():
    p = argparse.ArgumentParser()
    p.add_argument('--template', required=True)
    p.add_argument('--style', required=True)
    p.add_argument('--start-script', required=True)
    p.add_argument('--script', required=True)
    p.add_argument('--service-worker', required=True)
    p.add_argument('--icon', action='append', default=[], help='a PNG, copied beside the page')
    p.add_argument('--engine', required=True, help="emscripten's loader; its .wasm beside it")
    p.add_argument('--gmp-header', required=True)
    p.add_argument('--mpfr-header', required=True)
    p.add_argument('--version', required=True)
    p.add_argument('--licence', action='append', default=[], help='NAME=FILE, copied to lizenzen/NAME')
    p.add_argument('--out', required=True)
    a = p.parse_args()

    read = lambda f: open(f, encoding='utf-8').read()
    rows = currencies(a.engine)
    style = read(a.style)
    # The WebAssembly as Base64 in a data block, which the start script compiles while the page
    # loads (a separate .wasm does not load from file://); the loader gets the compiled module.
    # (Compressed inside the page, the text was a third as long, but unpacking it took longer
    # than parsing the rest.) Without fetch in its scope the loader has no way to the network,
    # whatever it would try.
    with open(os.path.splitext(a.engine)[0] + '.wasm', 'rb') as f:
        engine_bytes = base64.b64encode(f.read()).decode('ascii')
    start = read(a.start_script)
    script = ('const ZelvarEngine = (function (fetch) {\n' + read(a.engine).rstrip('\n') +
              '\nreturn ZelvarEngine;\n})(undefined);\n' + read(a.script))
    # An inline block ends at the first closing tag, whatever quotes it stands in.
    if (any(re.search(r'</script|<!--', block, re.I) for block in (start, script)) or
            re.search(r'</style', style, re.I)):
        sys.exit('assemble.py: an inline block contains a closing tag')

    # The file worker starts from a blob of the page's own script; the service worker, the
    # manifest and its icons are the site's own files.
    csp = '; '.join([
        "default-src 'none'",
        "script-src %s %s 'wasm-unsafe-eval'" % (sha256(start), sha256(script)),
        "style-src %s" % sha256(style),
        "worker-src 'self' blob:",
        "manifest-src 'self'",
        "img-src 'self'",
        "base-uri 'none'",
        "form-action 'none'",
    ])
    page = read(a.template)
    fill = {
        'CSP': csp,
        'STYLE': style,
        'ENGINE_BYTES': engine_bytes,
        'START_SCRIPT': start,
        'SCRIPT': script,
        'OPTIONS_VON': options(rows, 'DEM'),
        'OPTIONS_NACH': options(rows, 'EUR'),
        'DESCRIPTION': html.escape(DESCRIPTION),
        'VERSION': html.escape(a.version),
        'GMP_VERSION': header_version(a.gmp_header,
                                      r'^#define __GNU_MP_VERSION\s+(\d+)\s*$\n'
                                      r'^#define __GNU_MP_VERSION_MINOR\s+(\d+)\s*$\n'
                                      r'^#define __GNU_MP_VERSION_PATCHLEVEL\s+(\d+)\s*$'),
        'MPFR_VERSION': header_version(a.mpfr_header, r'^#define MPFR_VERSION_STRING "([^"]+)"'),
    }
    # One pass, so that no filled-in text is searched for placeholders again.
    page = re.sub(r'@([A-Z_]+)@', lambda m: fill[m.group(1)], page)

    # Every file of the site but the service worker, by its path in the site.
    files = {'index.html': page.encode('utf-8')}
    icons = []
    for path in a.icon:
        name = os.path.basename(path)
        with open(path, 'rb') as f:
            files[name] = f.read()
        icons.append((name, png_size(path)))
    files['manifest.webmanifest'] = manifest(icons).encode('utf-8')
    for entry in a.licence:
        name, source = entry.split('=', 1)
        files['lizenzen/' + name] = read(source).encode('utf-8')

    # The service worker keeps them all under a name that changes with any of them; the site's
    # folder ("./") is the page too.
    digest = hashlib.sha256()
    for name in sorted(files):
        digest.update(name.encode('utf-8') + b'\0' + files[name] + b'\0')
    worker = read(a.service_worker)
    worker = worker.replace('@SITE_HASH@', digest.hexdigest()[:16])
    worker = worker.replace('@SITE_FILES@', json.dumps(['./'] + sorted(files)))
    files['sw.js'] = worker.encode('utf-8')

    if os.path.isdir(a.out):
        shutil.rmtree(a.out)
    for name, data in files.items():
        path = os.path.join(a.out, name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, 'wb') as f:
            f.write(data)


if __name__ == '__main__':
    main()
