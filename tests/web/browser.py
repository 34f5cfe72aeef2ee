# SPDX-FileCopyrightText: 2026 Zelvar-Team <kontakt@zelvar.example>
# SPDX-License-Identifier: MIT
"""The built page in Debian's headless Chromium, served from 127.0.0.1: shared by the browser
test, the benchmarks and the screenshots."""
import contextlib
import functools
import http.server
import json
import os
import tempfile
import threading
import time

from selenium import webdriver
from selenium.webdriver.chrome.options import Options
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.support.ui import WebDriverWait

# Set by the page when the engine has shown its first result.
READY_MARK = 'zelvar-erstes-ergebnis'


class _QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


@contextlib.contextmanager
def serve(site):
    """Serves the folder site on 127.0.0.1 at a free port; yields the origin."""
    handler = functools.partial(_QuietHandler, directory=site)
    server = http.server.ThreadingHTTPServer(('127.0.0.1', 0), handler)
    thread = threading.Thread(target=server.serve_forever, daemon=True)
    thread.start()
    try:
        yield 'http://127.0.0.1:%d' % server.server_address[1]
    finally:
        server.shutdown()
        server.server_close()


@contextlib.contextmanager
def chromium(width=900, height=1000):
    """Headless Chromium with the page's network and console log kept for the checks."""
    with tempfile.TemporaryDirectory(prefix='zelvar-chromium-') as profile:
        options = Options()
        options.binary_location = '/usr/lib/chromium/chromium'
        for arg in [
            '--headless', '--no-sandbox', '--disable-gpu', '--disable-dev-shm-usage',
            '--user-data-dir=' + profile, '--window-size=%d,%d' % (width, height),
            '--no-first-run', '--no-default-browser-check', '--disable-extensions',
            '--disable-background-networking', '--disable-component-update', '--disable-sync',
            '--disable-quic',
            '--disable-default-apps', '--disable-domain-reliability', '--metrics-recording-only',
            '--disable-features=Translate,OptimizationHints,MediaRouter,AutofillServerCommunication',
            # Nothing but this machine resolves, so a request to elsewhere fails rather than
            # leaving it; the test still sees it in the network log.
            '--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1',
            '--lang=de-DE',
        ]:
            options.add_argument(arg)
        # A German browser, as the page's users have (with Debian's chromium-l10n): its own
        # texts, such as the file picker's button, and the languages it asks for.
        options.add_experimental_option('prefs', {'intl.accept_languages': 'de-DE,de'})
        options.set_capability('goog:loggingPrefs', {'performance': 'ALL', 'browser': 'ALL'})
        service = Service('/usr/bin/chromedriver', env=dict(os.environ, LANGUAGE='de'))
        driver = webdriver.Chrome(service=service, options=options)
        try:
            yield driver
        finally:
            driver.quit()


def wait_ready(driver, timeout=30):
    """Waits until the page has shown its first result; returns the milliseconds from the start
    of navigation to then."""
    script = ("const m = performance.getEntriesByName(arguments[0]);"
              "return m.length ? m[0].startTime : null;")
    return WebDriverWait(driver, timeout).until(lambda d: d.execute_script(script, READY_MARK))


def requested_urls(driver):
    """Every URL the page asked for since the log was last read."""
    urls = []
    for entry in driver.get_log('performance'):
        message = json.loads(entry['message'])['message']
        if message.get('method') == 'Network.requestWillBeSent':
            urls.append(message['params']['request']['url'])
    return urls


def phone(driver, width, height, scale=2):
    """Makes the tab a phone's screen of width x height CSS pixels (touch, mobile layout);
    a height of 480 on a 390-wide phone is what the open keyboard leaves."""
    driver.execute_cdp_cmd('Emulation.setDeviceMetricsOverride', {
        'width': width, 'height': height, 'deviceScaleFactor': scale, 'mobile': True})
    driver.execute_cdp_cmd('Emulation.setTouchEmulationEnabled', {'enabled': True})


def downloads_into(driver, folder):
    """Saves downloads into folder without asking."""
    driver.execute_cdp_cmd('Browser.setDownloadBehavior', {
        'behavior': 'allow', 'downloadPath': folder, 'eventsEnabled': True})


def wait_download(folder, name, timeout=60):
    """The bytes of the file name once the browser has finished saving it into folder."""
    path = os.path.join(folder, name)
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        partial = [f for f in os.listdir(folder) if f.endswith('.crdownload')]
        if os.path.exists(path) and not partial:
            with open(path, 'rb') as f:
                return f.read()
        time.sleep(0.05)
    raise TimeoutError('no download %s in %s: %r' % (name, folder, os.listdir(folder)))
