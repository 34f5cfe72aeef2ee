#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Zelvar-Team <kontakt@zelvar.example>
# SPDX-License-Identifier: MIT
"""The built page in headless Chromium, typed into as a person would, against the built
zelvar-convert: the same results (default, --full, --as-window) and the same messages; whole
files chosen with the file picker, converted to the same bytes as zelvar-convert gives; a page
that stays usable during a long conversion, fits a phone's screen, copies its result, installs
and reloads offline through its service worker, asks for nothing outside its origin, and works
from file:// and by keyboard.

Usage: tests/web/test_page.py [--site DIR] [--convert PROGRAM] [--seed N]"""
import argparse
import json
import os
import pathlib
import random
import shutil
import struct
import subprocess
import sys
import tempfile
import unittest

from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import Select, WebDriverWait

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import browser  # noqa: E402

SITE = 'build-web/site'
CONVERT = 'build/cli/zelvar-convert'
SEED = 19
PREFIX = 'zelvar-convert: '


def cli(amount, source, target, *options):
    """zelvar-convert's answer: (result, None) or (None, message without the prefix)."""
    run = subprocess.run([CONVERT, *options, '--', amount, source, target],
                         capture_output=True, text=True, env=dict(os.environ, LC_ALL='C.UTF-8'))
    if run.returncode == 0:
        assert run.stdout.endswith('\n') and run.stdout.count('\n') == 1, run.stdout
        return run.stdout[:-1], None
    assert run.returncode == 1 and run.stderr.count('\n') == 1, (run.returncode, run.stderr)
    message = run.stderr[:-1]
    return None, message[len(PREFIX):] if message.startswith(PREFIX) else message


def expected(amount, source, target):
    """What the page must show, (ergebnis, genau, fehler): by the law, and as the window
    computes."""
    def shown(*options):
        figure, message = cli(amount, source, target, *options)
        general, general_message = cli(amount, source, target, '--full', *options)
        assert message == general_message, (amount, message, general_message)
        return (figure, general, '') if message is None else ('', '', message)
    return shown(), shown('--as-window')


class Page:
    """The page in one browser; types and chooses as a person does."""

    def __init__(self, driver):
        self.d = driver
        self.betrag = driver.find_element(By.ID, 'betrag')
        self.von = Select(driver.find_element(By.ID, 'von'))
        self.nach = Select(driver.find_element(By.ID, 'nach'))
        self.fenster = driver.find_element(By.ID, 'fenster')

    def shown(self):
        return tuple(self.d.execute_script(
            "return ['ergebnis', 'genau', 'fehler'].map((id) =>"
            " document.getElementById(id).textContent);"))

    def exchange(self):
        """The exchange paragraph: (hidden, text, the link's name and address, how many
        elements it holds)."""
        return tuple(self.d.execute_script(
            "const p = document.getElementById('umtausch');"
            "const a = p.querySelector('a');"
            "return [p.hidden, p.textContent, a && a.textContent, a && a.getAttribute('href'),"
            "        p.querySelectorAll('*').length];"))

    def type(self, amount):
        """Empties the field as a user does (select all, delete) and types the amount key by
        key; NULL lets go of the control key."""
        self.betrag.send_keys(Keys.CONTROL, 'a', Keys.NULL, Keys.BACKSPACE, amount)

    def pair(self, source, target):
        """Chooses both currencies as a change of the lists does; the keyboard test chooses with
        keys, and one round trip here instead of a dozen keeps the comparisons quick."""
        self.d.execute_script(
            "for (const [id, code] of [['von', arguments[0]], ['nach', arguments[1]]]) {"
            "  const list = document.getElementById(id);"
            "  if (list.value !== code) {"
            "    list.value = code;"
            "    list.dispatchEvent(new Event('change'));"
            "  }"
            "}", source, target)

    def window(self, on):
        if self.fenster.is_selected() != on:
            self.fenster.click()

    def convert(self, amount, source, target, window=False):
        self.window(window)
        self.pair(source, target)
        self.type(amount)
        return self.shown()

    def both(self, amount, source, target):
        """What the page shows for the amount, by the law and then as the window computes. The
        checkbox is clicked from the page's script, all in one round trip: thousands of
        WebDriver clicks would take minutes; the keyboard test uses the real key."""
        self.window(False)
        self.pair(source, target)
        self.type(amount)
        return tuple(tuple(texts) for texts in self.d.execute_script(
            "const shown = () => ['ergebnis', 'genau', 'fehler'].map((id) =>"
            "  document.getElementById(id).textContent);"
            "const box = document.getElementById('fenster');"
            "const law = shown();"
            "box.click();"
            "const window = shown();"
            "box.click();"
            "return [law, window];"))


class BrowserTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls._server = browser.serve(SITE)
        cls.origin = cls._server.__enter__()
        cls._browser = browser.chromium()
        cls.driver = cls._browser.__enter__()
        cls.load()

    @classmethod
    def tearDownClass(cls):
        cls._browser.__exit__(None, None, None)
        cls._server.__exit__(None, None, None)

    @classmethod
    def load(cls):
        cls.driver.get(cls.origin + '/index.html')
        browser.wait_ready(cls.driver)
        cls.page = Page(cls.driver)

    def check_cases(self, cases):
        failures = []
        for amount, source, target in cases:
            want = expected(amount, source, target)
            got = self.page.both(amount, source, target)
            if got != want:
                failures.append('%r %s→%s: page %r, zelvar-convert %r' %
                                (amount, source, target, got, want))
        self.assertEqual(failures, [], '\n'.join(failures[:20]))


class Comparison(BrowserTest):
    def test_table_of_amounts(self):
        # German reading (grouping, decimals, signs, exponents, currency marks), the law's halves
        # and sub-units, and texts that are refused; each against five pairs of different kinds.
        amounts = [
            '0', '1', '100', '-1', '1,005', '-1,005', '1,015', '0,5', '0,49', '0,50', '-0,5',
            '1.000', '2.000', '1.234,56', '-1.234,56', '12.345.678,9', '1.000.000.000',
            '1936,27', '1.936,27', '40,3399', '0,000001', '999.999.999.999,99', '1E6', '1,5e-3',
            ' 12 ', '+7', '1.2', '1.23,4', '2.5', '0.500', '.5', '1,', ',5', '1.000E3', 'abc',
            '1,2,3', '--1', '1e99999', '-1e99999', '1e-99999', ' ',
            # As the euro countries and bank exports write amounts.
            '1 234,56', "1'234,56", '1\u202f234,56', '100 DM', 'DM 100', '€ 5', '5 €', '100 Lit.',
            '100,-', '1.234,56-', '(1.234,56)', '\u22125', '1 234.567,8', '(-5)', '100 DMark',
        ]
        pairs = [('DEM', 'EUR'), ('EUR', 'ITL'), ('ITL', 'BGN'), ('EUR', 'EUR'), ('LUF', 'LUF')]
        self.check_cases([(a, s, t) for a in amounts for s, t in pairs])

    def test_each_countrys_own_way(self):
        # National notations, signs of several currencies, names and their refusals: the page
        # reads them through the same engine as zelvar-convert.
        amounts = [
            'IR£1,000', 'IR£1,234.56', '1,000', '1,000 IEP', 'C£1,000', 'Lm 12.50', '12.50',
            '£1,000', '1$50', '1.234$50', '100$00', 'L. 1.234.567', '1.234.567 Lire',
            'hfl. 10,50', '12,50 F', '100 Schilling', '100 Mark', '100 δραχμές', '100 ЛВ',
            '100,--', '-45,--', '\u20131.234,56', '1.234,56 -', '1E-', '(,)', '100 Pfund',
        ]
        pairs = [('IEP', 'EUR'), ('CYP', 'EUR'), ('MTL', 'EUR'), ('PTE', 'EUR'), ('DEM', 'EUR'),
                 ('ITL', 'EUR'), ('ATS', 'EUR')]
        self.check_cases([(a, s, t) for a in amounts for s, t in pairs])

    def test_seeded_sample_over_all_pairs(self):
        codes = [o.get_attribute('value') for o in self.page.von.options]
        rng = random.Random(SEED)
        cases = []
        for source in codes:
            for target in codes:
                cases.append((random_amount(rng), source, target))
        print('\n  seed %d, %d cases' % (SEED, len(cases)), file=sys.stderr)
        self.check_cases(cases)


def random_amount(rng):
    """An amount as people type it, now and then one that is not (yet) valid."""
    digits = str(rng.choice([rng.randrange(10), rng.randrange(1000), rng.randrange(10**6),
                             rng.randrange(10**12)]))
    kind = rng.random()
    if kind < 0.5 and len(digits) > 3:
        head = len(digits) % 3 or 3
        digits = digits[:head] + ''.join('.' + digits[i:i + 3] for i in range(head, len(digits), 3))
    text = digits
    if rng.random() < 0.6:
        text += ',' + ''.join(rng.choice('0123456789') for _ in range(rng.randrange(1, 7)))
    if rng.random() < 0.1:
        text += 'E' + str(rng.randrange(-5, 6))
    if rng.random() < 0.25:
        text = '-' + text
    if rng.random() < 0.05:
        # A dot where a person meant a decimal mark, or a group cut short.
        text = text.replace(',', '.', 1) if ',' in text else text + '.5'
    return text


class Behaviour(BrowserTest):
    def test_lists_follow_the_converters_table(self):
        # EUR first, then the twenty-one in the order they took effect; each "name (code)".
        codes = ('EUR DEM BEF ESP FRF IEP ITL LUF NLG ATS PTE FIM GRD SIT CYP MTL SKK EEK LVL '
                 'LTL HRK BGN').split()
        listed = [line.split('\t') for line in subprocess.run(
            [CONVERT, '--list'], capture_output=True, text=True, check=True).stdout.splitlines()]
        self.assertEqual([row[0] for row in listed], codes)
        for select in (self.page.von, self.page.nach):
            options = select.options
            self.assertEqual([o.get_attribute('value') for o in options], codes)
            for option, (code, name, rate, *_) in zip(options, listed):
                self.assertEqual(option.text, '%s (%s)' % (name, code))
                if code != 'EUR':
                    self.assertEqual(option.get_attribute('data-kurs'), rate)
        hrk = self.driver.find_element(By.CSS_SELECTOR, '#von option[value="HRK"]')
        self.assertEqual(hrk.get_attribute('data-seit'), '1. Januar 2023')

    def test_message_while_typing_and_cleared_by_the_next_keystroke(self):
        page = self.page
        page.window(False)
        page.pair('ITL', 'EUR')
        # "1.2" and "1.23" on the way to "1.234" are not yet amounts.
        page.type('1.2')
        self.assertEqual(page.shown(), ('', '', cli('1.2', 'ITL', 'EUR')[1]))
        self.assertTrue(page.shown()[2])
        self.assertEqual(page.betrag.get_attribute('aria-invalid'), 'true')
        page.betrag.send_keys('3')
        self.assertEqual(page.shown(), ('', '', cli('1.23', 'ITL', 'EUR')[1]))
        page.betrag.send_keys('4')
        self.assertEqual(page.shown(), expected('1.234', 'ITL', 'EUR')[0])
        self.assertEqual(page.shown()[2], '')
        self.assertEqual(page.betrag.get_attribute('aria-invalid'), 'false')
        # A keystroke that spoils a valid amount takes its result away, and one that mends it
        # brings the result back.
        page.betrag.send_keys(',')
        page.betrag.send_keys(',')
        self.assertEqual(page.shown(), ('', '', cli('1.234,,', 'ITL', 'EUR')[1]))
        page.betrag.send_keys(Keys.BACKSPACE)
        self.assertEqual(page.shown(), expected('1.234,', 'ITL', 'EUR')[0])
        # Blanks alone are whatever the command line makes of them, also right after an amount.
        page.type(' ')
        self.assertEqual(page.shown(), expected(' ', 'ITL', 'EUR')[0])
        # An emptied field is no mistake: nothing shown.
        page.type('')
        self.assertEqual(page.shown(), ('', '', ''))

    def test_nul_and_lone_surrogate_as_on_the_command_line(self):
        # Pasted by a script, as no keyboard types them: a NUL is part of the amount, never its
        # end ("1" would be 0,51 EUR), and a lone surrogate is quoted as U+FFFD.
        page = self.page
        page.window(False)
        page.pair('DEM', 'EUR')
        # Built in the page: WebDriver's JSON carries no lone surrogate.
        for value, quoted in (("'1' + String.fromCharCode(0) + '2'", '1'),
                              ("'5' + String.fromCharCode(0xD800)", '5\ufffd')):
            with self.subTest(value=value):
                self.driver.execute_script(
                    "const f = document.getElementById('betrag');"
                    "f.value = " + value + "; f.dispatchEvent(new Event('input'));")
                ergebnis, genau, fehler = page.shown()
                self.assertEqual((ergebnis, genau), ('', ''))
                self.assertTrue(fehler.startswith("'" + quoted), fehler)
                self.assertIn('ist kein gültiger Betrag', fehler)

    def test_hand_worked_values(self):
        # Worked out from the rates, independent of both programs: 1000 / 1.95583 = 511.2918...;
        # 2000 / 1.95583 = 1022.5837...; 100 x 1936.27 = 193627; 1.005 EUR to the cent, the half
        # away from zero; 1000 / 1936.27 = 0.516457...; 1.95583 / 1.95583 = 1.
        # 500 EUR is 977,915 DEM: the law rounds the half up, the window's doubles down.
        # The exact value before the last rounding: 100 / 1.95583 = 51.12918811962184...;
        # the window's hint: the rate as the nearest double, 100 divided by it exactly and
        # rounded once to a double (51.12918811962185), 15 significant digits.
        rows = [
            ('1.000', 'DEM', 'EUR', False, '511,29'),
            ('2.000', 'DEM', 'EUR', False, '1.022,58'),
            ('100', 'EUR', 'ITL', False, '193.627'),
            ('100', 'EUR', 'ITL', True, '193.627,00'),
            ('1,005', 'EUR', 'EUR', False, '1,01'),
            ('-1,005', 'EUR', 'EUR', False, '-1,01'),
            ('1,005', 'EUR', 'EUR', True, '1,00'),
            ('500', 'EUR', 'DEM', False, '977,92'),
            ('500', 'EUR', 'DEM', True, '977,91'),
            ('1.000', 'ITL', 'EUR', False, '0,52'),
            ('1,95583', 'BGN', 'EUR', False, '1,00'),
            ('6,55957', 'FRF', 'EUR', True, '1,00'),
        ]
        for amount, source, target, window, result in rows:
            with self.subTest(amount=amount, pair=source + target, window=window):
                self.assertEqual(self.page.convert(amount, source, target, window)[0], result)
                self.assertEqual(self.driver.find_element(By.ID, 'einheit').text, target)
        self.assertEqual(self.page.convert('100', 'DEM', 'EUR')[1], '51,1291881196218')
        self.assertEqual(self.page.convert('100', 'DEM', 'EUR', window=True)[1],
                         '51,1291881196219')

    def test_keyboard_only(self):
        # Tab from the amount past the copy button and the link of the exchange sentence under
        # the result (a national currency's central bank) through both lists and the swap
        # button between them to the checkbox, choosing with keys.
        self.load()
        d = self.driver
        active = lambda: d.switch_to.active_element.get_attribute('id')
        betrag = d.find_element(By.ID, 'betrag')
        betrag.click()
        betrag.send_keys(Keys.CONTROL, 'a', Keys.NULL, Keys.BACKSPACE, '1.234,56')
        betrag.send_keys(Keys.TAB)
        self.assertEqual(active(), 'kopieren')
        d.switch_to.active_element.send_keys(Keys.TAB)
        self.assertEqual(d.execute_script(
            "const a = document.activeElement;"
            "return [a.tagName, a.parentElement.id, a.textContent];"),
            ['A', 'umtausch', self.page.exchange()[2]])
        d.switch_to.active_element.send_keys(Keys.TAB)
        self.assertEqual(active(), 'von')
        d.switch_to.active_element.send_keys(Keys.HOME)
        self.assertEqual(self.page.von.first_selected_option.get_attribute('value'), 'EUR')
        d.switch_to.active_element.send_keys(Keys.END)
        self.assertEqual(self.page.shown(), expected('1.234,56', 'BGN', 'EUR')[0])
        d.switch_to.active_element.send_keys(Keys.TAB)
        self.assertEqual(active(), 'tauschen')
        d.switch_to.active_element.send_keys(Keys.SPACE)
        self.assertEqual(self.page.von.first_selected_option.get_attribute('value'), 'EUR')
        self.assertEqual(self.page.nach.first_selected_option.get_attribute('value'), 'BGN')
        d.switch_to.active_element.send_keys(Keys.TAB)
        self.assertEqual(active(), 'nach')
        d.switch_to.active_element.send_keys(Keys.UP)
        self.assertEqual(self.page.nach.first_selected_option.get_attribute('value'), 'HRK')
        law, window = expected('1.234,56', 'EUR', 'HRK')
        self.assertEqual(self.page.shown(), law)
        d.switch_to.active_element.send_keys(Keys.TAB)
        self.assertEqual(active(), 'fenster')
        d.switch_to.active_element.send_keys(Keys.SPACE)
        self.assertEqual(self.page.shown(), window)

    def test_labels_and_live_region(self):
        d = self.driver
        for control in ('betrag', 'von', 'nach', 'fenster'):
            labels = d.execute_script(
                "return Array.from(document.getElementById(arguments[0]).labels)"
                ".map((l) => l.textContent.trim());", control)
            self.assertEqual(len(labels), 1, control)
            self.assertTrue(labels[0], control)
        for output in ('ergebnis', 'genau', 'fehler'):
            live = d.execute_script(
                "return document.getElementById(arguments[0]).closest('[aria-live]')"
                "?.getAttribute('aria-live');", output)
            self.assertEqual(live, 'polite', output)
        self.assertEqual(d.find_element(By.TAG_NAME, 'html').get_attribute('lang'), 'de')


class Exchange(BrowserTest):
    NOTE = ' (Stand der Angaben: 18.12.2026; eine Information, keine Rechtsberatung.)'

    def test_under_a_result_from_each_national_currency(self):
        # zelvar-convert --exchange's sentence for today, its address in brackets the link.
        codes = [line.split('\t')[0] for line in subprocess.run(
            [CONVERT, '--list'], capture_output=True, text=True, check=True).stdout.splitlines()]
        self.assertEqual(len(codes), 22)
        for code in codes[1:]:
            with self.subTest(code=code):
                self.page.convert('100', code, 'EUR')
                line = subprocess.run([CONVERT, '--exchange', code], capture_output=True,
                                      text=True, check=True).stdout
                hidden, text, name, href, elements = self.page.exchange()
                self.assertFalse(hidden)
                self.assertEqual(elements, 1)
                self.assertTrue(href.startswith('https://'), href)
                self.assertIn(' %s (%s) ' % (name, href), line)
                self.assertEqual(text, line[:-1].replace(' (%s)' % href, '', 1) + self.NOTE)

    def test_not_from_the_euro_nor_without_a_result(self):
        self.page.convert('100', 'DEM', 'EUR')
        self.assertEqual(self.page.exchange(), (
            False, 'Banknoten und Münzen tauscht die Deutsche Bundesbank unbefristet und '
            'kostenlos um.' + self.NOTE, 'Deutsche Bundesbank', 'https://www.bundesbank.de', 1))
        self.page.convert('100', 'EUR', 'DEM')
        self.assertEqual(self.page.exchange(), (True, '', None, None, 0))
        # A refused amount: a message, no result and no sentence.
        self.page.convert('2.5', 'NLG', 'EUR')
        self.assertNotEqual(self.page.shown()[2], '')
        self.assertEqual(self.page.exchange(), (True, '', None, None, 0))
        self.page.type('100')
        self.assertEqual(self.page.exchange()[2], 'De Nederlandsche Bank')


class DeviceDay(unittest.TestCase):
    """The device's clock decides, set through a Date that the page sees before its scripts."""

    FAKE = ("(() => {"
            "  const Real = Date;"
            "  const fixed = new Real(%d, %d - 1, %d, 12).getTime();"
            "  class Device extends Real {"
            "    constructor(...a) { super(...(a.length ? a : [fixed])); }"
            "    static now() { return fixed; }"
            "  }"
            "  self.Date = Device;"
            "})();")

    def test_the_dutch_notes_before_on_after_and_a_clock_out_of_range(self):
        still = ('Banknoten tauscht De Nederlandsche Bank noch bis zum 01.01.2032 kostenlos um; '
                 'Münzen nur bis zum 01.01.2007.')
        over = ('Banknoten tauschte De Nederlandsche Bank bis zum 01.01.2032 um, Münzen bis zum '
                '01.01.2007; heute nicht mehr.')
        days = (((2031, 12, 31), still), ((2032, 1, 1), still), ((2032, 1, 2), over),
                # Before 2026 and after 2100 the table's check day, 2026-12-18, decides.
                ((1999, 6, 1), still), ((2101, 1, 1), still))
        with browser.serve(SITE) as origin, browser.chromium() as d:
            for day, sentence in days:
                with self.subTest(day=day):
                    script = d.execute_cdp_cmd('Page.addScriptToEvaluateOnNewDocument',
                                               {'source': self.FAKE % day})
                    d.get(origin + '/index.html')
                    browser.wait_ready(d)
                    page = Page(d)
                    self.assertEqual(d.execute_script("return new Date().getFullYear();"),
                                     day[0])
                    page.convert('100', 'NLG', 'EUR')
                    self.assertTrue(page.exchange()[1].startswith(sentence), page.exchange())
                    d.execute_cdp_cmd('Page.removeScriptToEvaluateOnNewDocument',
                                      {'identifier': script['identifier']})


class Isolation(BrowserTest):
    def test_no_request_outside_the_origin_and_no_console_error(self):
        self.driver.get_log('performance')
        self.driver.get_log('browser')
        self.load()
        self.page.both('1.234,56', 'DEM', 'HRK')
        urls = browser.requested_urls(self.driver)
        self.assertIn(self.origin + '/index.html', urls)
        outside = [u for u in urls if not u.startswith(self.origin + '/')]
        self.assertEqual(outside, [])
        # An inline block the policy blocks, or an engine that fails to load, shows up here.
        errors = [e['message'] for e in self.driver.get_log('browser') if e['level'] == 'SEVERE']
        self.assertEqual(errors, [])

    def test_from_a_file_url(self):
        self.driver.get_log('browser')
        self.driver.get(pathlib.Path(SITE, 'index.html').resolve().as_uri())
        browser.wait_ready(self.driver)
        page = Page(self.driver)
        self.assertEqual(page.both('6,55957', 'FRF', 'EUR'), expected('6,55957', 'FRF', 'EUR'))
        self.assertEqual(page.shown()[0], '1,00')
        # Nothing that file:// refuses is asked for (the manifest, the service worker).
        errors = [e['message'] for e in self.driver.get_log('browser') if e['level'] == 'SEVERE']
        self.assertEqual(errors, [])


# --- whole files -----------------------------------------------------------------------------

def bank_export():
    """A German bank's export: a byte order mark, CRLF, a header, quoted fields with the
    delimiter and a line feed inside, amounts with thousands dots and signs, a blank line."""
    rows = [
        'Buchungstag;Valuta;Auftraggeber/Empfänger;Buchungstext;Verwendungszweck;Betrag;Währung',
        '02.01.2001;02.01.2001;Stadtwerke;Lastschrift;"Strom; Januar";-84,20;DEM',
        '03.01.2001;03.01.2001;Arbeitgeber GmbH;Gutschrift;Gehalt Dezember;4.512,33;DEM',
        '05.01.2001;05.01.2001;"Vermieter ""Haus am See""";Dauerauftrag;"Miete\nJanuar";-1.250,00;DEM',
        '',
        '08.01.2001;08.01.2001;Bäckerei;Kartenzahlung;;-7,45;DEM',
        '15.01.2001;15.01.2001;Sparkasse;Zinsen;;0,03;DEM',
        '31.01.2001;31.01.2001;Finanzamt;Erstattung;Steuer 1999;1.936,27;DEM',
        '02.01.2002;02.01.2002;Bäckerei;Kartenzahlung;;-3,80;EUR',
    ]
    return b'\xef\xbb\xbf' + '\r\n'.join(rows).encode('utf-8') + b'\r\n'


def refused_lines(count_bad=150):
    """A comma-separated list of a shop, where amounts are written with a decimal point: read
    the German way they are refused, each with its line number; --plain reads them."""
    rng = random.Random(SEED)
    lines = ['Nr,Artikel,Preis']
    for n in range(1, 301):
        if n % 2 == 0 and (n // 2) <= count_bad:
            price = '%d.%02d' % (rng.randrange(1, 100), rng.randrange(100))
        else:
            price = str(rng.randrange(1, 1000))
        lines.append('%d,Artikel %d,%s' % (n, n, price))
    return ('\n'.join(lines) + '\n').encode('ascii')


def plain_list():
    """One amount a line, LF, blank lines, and a last line without its line end."""
    return '100\n1.234,56\n\n-0,5\n1E6\n  12 \n0,000001\n2.000\n40,3399'.encode('ascii')


def ledger(lines, seed=42):
    """A ledger of the given number of rows as bench/convert-speed writes it: no header, the
    amount in the third of four columns, a quoted text with the delimiter, CRLF."""
    rng = random.Random(seed)
    out = []
    for n in range(1, lines + 1):
        r = rng.random()
        if r < 0.1:
            amount = '%d' % rng.randrange(100000)
        elif r < 0.2:
            amount = '0,%06d' % rng.randrange(1000000)
        else:
            amount = '%d,%02d' % (rng.randrange(1000000), rng.randrange(100))
        out.append('%d;2001-12-%02d;%s;"Posten %d; Kasse"\r\n' % (n, n % 28 + 1, amount, n))
    return ''.join(out).encode('ascii')


def large_export(quoted_middle=False):
    """About 1.6 MB of an account's export, larger than the page converts in one part: a
    header, each row's currency in its own column, and refused lines all through it (an
    amount with a decimal point every 500th row, an unknown currency every 700th), so that the
    first 100 of them lie on both sides of the middle. The two halves are alike; with
    quoted_middle, a note of many lines in quotes stands between them, where the page would
    cut the file."""
    rng = random.Random(SEED)
    rows = []
    for n in range(1, 20001):
        amount = '%d,%02d' % (rng.randrange(100000), rng.randrange(100))
        if n % 500 == 0:
            amount = amount.replace(',', '.')
        currency = 'XYZ' if n % 700 == 0 else rng.choice(('DEM', 'FRF', 'EUR'))
        rows.append('%02d.01.2001;Posten %d;%s;%s\r\n' % (n % 28 + 1, n, amount, currency))
    half = ''.join(rows)
    note = '31.01.2001;"Notiz\r\n%s";1,00;DEM\r\n' % ''.join(
        'Zeile %d\r\n' % k for k in range(4000))
    middle = note if quoted_middle else ''
    return ('Datum;Text;Betrag;Währung\r\n' + half + middle + half).encode('utf-8')


def cli_file(path, arguments):
    """zelvar-convert on a file: (stdout bytes, the refused lines as the page lists them)."""
    run = subprocess.run([CONVERT, *arguments, path], capture_output=True,
                         env=dict(os.environ, LC_ALL='C.UTF-8'))
    assert run.returncode in (0, 1), (arguments, run.returncode, run.stderr)
    prefix = PREFIX + path + ':'
    refused = []
    for line in run.stderr.decode('utf-8').splitlines():
        assert line.startswith(prefix), line
        number, message = line[len(prefix):].split(': ', 1)
        refused.append('Zeile %s: %s' % (number, message))
    return run.stdout, refused


class Files(BrowserTest):
    """Files through the file picker, the converted bytes through a real download."""

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.folder = tempfile.mkdtemp(prefix='zelvar-dateien-')
        cls.downloads = os.path.join(cls.folder, 'heruntergeladen')
        os.mkdir(cls.downloads)
        browser.downloads_into(cls.driver, cls.downloads)

    @classmethod
    def tearDownClass(cls):
        super().tearDownClass()
        shutil.rmtree(cls.folder)

    def write(self, name, data):
        path = os.path.join(self.folder, name)
        with open(path, 'wb') as f:
            f.write(data)
        return path

    def pick(self, path):
        """Chooses the file with the picker and waits for what the page found in it."""
        d = self.driver
        d.execute_script("document.getElementById('datei').value = '';")
        d.find_element(By.ID, 'datei').send_keys(path)
        name = os.path.basename(path)
        WebDriverWait(d, 30).until(
            lambda d: d.find_element(By.ID, 'gefunden').text.startswith(name + ':'))
        return d.find_element(By.ID, 'gefunden').text

    def choose(self, choices):
        """Sets the file's options as a person does: lists by value, boxes by clicking."""
        d = self.driver
        for control, value in choices.items():
            element = d.find_element(By.ID, control)
            if element.tag_name == 'select':
                Select(element).select_by_value(value)
            elif element.is_selected() != value:
                element.click()

    def start(self):
        self.driver.find_element(By.ID, 'umrechnen').click()

    def wait_done(self, timeout=120):
        d = self.driver
        WebDriverWait(d, timeout).until(lambda d: not d.find_element(By.ID, 'umrechnen')
                                        .get_attribute('disabled'))
        return d.find_element(By.ID, 'dateimeldung').text

    def download(self):
        """Clicks the download link; the saved file's name and bytes."""
        link = self.driver.find_element(By.ID, 'herunterladen')
        self.assertTrue(link.is_displayed())
        name = link.get_attribute('download')
        for old in os.listdir(self.downloads):
            os.remove(os.path.join(self.downloads, old))
        link.click()
        return name, browser.wait_download(self.downloads, name)

    def refusals(self):
        return [li.text for li in self.driver.find_elements(By.CSS_SELECTOR, '#zeilenfehler li')]

    def convert(self, path, choices, arguments):
        """The file through the page with the choices, and zelvar-convert with the arguments
        they stand for: the same bytes and the same refused lines."""
        self.pick(path)
        self.choose(choices)
        self.start()
        said = self.wait_done()
        name, got = self.download()
        want, refused = cli_file(path, arguments)
        self.assertEqual(got, want, '%s %r' % (path, arguments))
        return name, said, refused

    def test_bank_export_found_and_converted(self):
        path = self.write('auszug.csv', bank_export())
        found = self.pick(path)
        self.assertEqual(found, 'auszug.csv: 7 Spalten, Trennzeichen Semikolon, mit Kopfzeile.')
        d = self.driver
        self.assertEqual(Select(d.find_element(By.ID, 'spalte')).first_selected_option.text,
                         'Spalte 6: Betrag')
        self.assertTrue(d.find_element(By.ID, 'kopfzeile').is_selected())
        header = [th.text for th in d.find_elements(By.CSS_SELECTOR, '#vorschau tr:first-child th')]
        self.assertEqual(header[0], 'Buchungstag')
        self.assertEqual(header[-1], 'Währung')
        # The preview shows the field's value: quotes gone, the doubled quote one.
        self.assertIn('Vermieter "Haus am See"',
                      [td.text for td in d.find_elements(By.CSS_SELECTOR, '#vorschau td')])
        # Each row's currency from its column, found by the page; in place with --replace; or
        # every row from the currency chosen.
        self.assertEqual(Select(d.find_element(By.ID, 'waehrungsspalte'))
                         .first_selected_option.text, 'Spalte 7: Währung')
        for target, column, full, replace in (('EUR', '7', False, False),
                                              ('ITL', '7', True, True),
                                              ('EUR', '', False, True)):
            with self.subTest(target=target, column=column, full=full, replace=replace):
                choices = {'dateivon': 'DEM', 'dateinach': target, 'waehrungsspalte': column,
                           'dateigenau': full, 'ersetzen': replace}
                arguments = ['--csv', '--delimiter', ';', '--column', '6', '--header',
                             *(['--from-column', 'Währung'] if column else []),
                             *(['--replace'] if replace else []),
                             *(['--full'] if full else []), 'DEM', target]
                name, said, refused = self.convert(path, choices, arguments)
                self.assertEqual(name, 'auszug-%s.csv' % target)
                self.assertEqual(refused, [])
                self.assertEqual(self.refusals(), [])
                self.assertTrue(said.startswith('Fertig: 10 Zeilen umgerechnet'), said)
        self.choose({'dateigenau': False, 'ersetzen': False})

    def test_refused_lines_listed_the_first_hundred(self):
        path = self.write('preise.csv', refused_lines())
        self.assertEqual(self.pick(path),
                         'preise.csv: 3 Spalten, Trennzeichen Komma, mit Kopfzeile.')
        arguments = ['--csv', '--delimiter', ',', '--column', '3', '--header', 'EUR', 'DEM']
        name, said, refused = self.convert(path, {'dateivon': 'EUR', 'dateinach': 'DEM'},
                                           arguments)
        self.assertEqual(name, 'preise-DEM.csv')
        self.assertEqual(len(refused), 150)
        self.assertEqual(self.refusals(), refused[:100])
        self.assertTrue(all(item.startswith('Zeile ') for item in self.refusals()))
        self.assertIn('150 Zeilen abgelehnt', said)
        self.assertIn('die ersten 100 von 150',
                      self.driver.find_element(By.ID, 'zeilenfehler-titel').text)
        # Read with a decimal point, the same file converts whole, and the list goes.
        _, said, refused = self.convert(path, {'dateipunkt': True},
                                        ['--csv', '--delimiter', ',', '--column', '3',
                                         '--header', '--plain', 'EUR', 'DEM'])
        self.assertEqual(refused, [])
        self.assertEqual(self.refusals(), [])
        self.assertFalse(self.driver.find_element(By.ID, 'zeilenfehler-titel').is_displayed())
        self.choose({'dateipunkt': False})

    def test_plain_list(self):
        path = self.write('betraege.txt', plain_list())
        self.assertEqual(self.pick(path), 'betraege.txt: ein Betrag je Zeile.')
        self.assertEqual(Select(self.driver.find_element(By.ID, 'dateiart'))
                         .first_selected_option.get_attribute('value'), 'zeilen')
        # As zelvar-demo reads, every dot is a decimal comma: "1.234,56" is refused.
        for option, control in ((None, None), ('--full', 'dateigenau'),
                                ('--as-window', 'dateifenster')):
            with self.subTest(option=option):
                choices = {'dateivon': 'DEM', 'dateinach': 'EUR'}
                if control:
                    choices[control] = True
                name, _, refused = self.convert(path, choices,
                                                [*([option] if option else []), 'DEM', 'EUR'])
                self.assertEqual(name, 'betraege-EUR.txt')
                self.assertEqual(self.refusals(), refused)
                self.assertEqual(bool(refused), option == '--as-window')
                if control:
                    self.choose({control: False})

    def test_hundred_thousand_lines(self):
        path = self.write('kasse.csv', ledger(10 ** 5))
        self.assertEqual(self.pick(path),
                         'kasse.csv: 4 Spalten, Trennzeichen Semikolon, ohne Kopfzeile.')
        _, said, refused = self.convert(path, {'dateivon': 'FRF', 'dateinach': 'EUR'},
                                        ['--csv', '--delimiter', ';', '--column', '3',
                                         'FRF', 'EUR'])
        self.assertEqual(refused, [])
        self.assertTrue(said.startswith('Fertig: 100.000 Zeilen umgerechnet.'), said)
        self.assertEqual(self.parts(), 2)
        self.assertEqual(self.driver.find_element(By.ID, 'fortschritt').get_attribute('value'),
                         self.driver.find_element(By.ID, 'fortschritt').get_attribute('max'))

    def parts(self):
        """In how many parts the page converted the last file."""
        return self.driver.execute_script(
            "return performance.getEntriesByName('zelvar-datei-teile').pop().detail;")

    def test_large_file_in_two_parts(self):
        # Cut in the middle and converted by two workers at once: the same bytes, and the
        # refused lines of the second half numbered on from the first. With the middle inside
        # a quoted field of many lines the cut cannot be made there: the first worker goes on
        # to the end, with the same result.
        arguments = ['--csv', '--delimiter', ';', '--column', '3', '--header', '--from-column',
                     'Währung', 'DEM', 'EUR']
        for quoted, parts in ((False, 2), (True, 1)):
            with self.subTest(quoted_middle=quoted):
                path = self.write('konto.csv', large_export(quoted))
                self.pick(path)
                _, said, refused = self.convert(
                    path, {'spalte': '3', 'waehrungsspalte': '4', 'dateivon': 'DEM',
                           'dateinach': 'EUR'}, arguments)
                self.assertEqual(self.parts(), parts)
                self.assertEqual(self.refusals(), refused[:100])
                # The first 100 reach into the second half.
                middle = len(large_export(quoted).split(b'\n')) // 2
                self.assertGreater(int(refused[99].split()[1].rstrip(':')), middle)
                self.assertIn('%d Zeilen abgelehnt' % len(refused), said)

    def test_file_changed_after_it_was_chosen(self):
        # The browser refuses to read a chosen file that changed on disk meanwhile: the page
        # says so and offers nothing, rather than a file converted in part.
        path = self.write('geaendert.txt', plain_list() * 20000)
        self.pick(path)
        self.choose({'dateivon': 'DEM', 'dateinach': 'EUR'})
        with open(path, 'r+b') as f:
            f.truncate(os.path.getsize(path) // 2)
        self.start()
        self.assertEqual(self.wait_done(), 'Die Datei ließ sich nicht zu Ende lesen; sie wurde '
                                           'wohl geändert oder entfernt.')
        self.assertFalse(self.driver.find_element(By.ID, 'herunterladen').is_displayed())

    def test_dropped_on_the_page(self):
        # A file dropped on the page's heading, far from the file box.
        data = plain_list()
        path = self.write('fallen.txt', data)
        self.driver.execute_script(
            "const file = new File([arguments[0]], 'fallen.txt', {type: 'text/plain'});"
            "const carried = new DataTransfer();"
            "carried.items.add(file);"
            "const where = document.querySelector('h1');"
            "for (const kind of ['dragover', 'drop']) {"
            "  where.dispatchEvent(new DragEvent(kind, {dataTransfer: carried, bubbles: true,"
            "                                           cancelable: true}));"
            "}", data.decode('ascii'))
        WebDriverWait(self.driver, 30).until(
            lambda d: d.find_element(By.ID, 'gefunden').text == 'fallen.txt: ein Betrag je Zeile.')
        self.choose({'dateivon': 'NLG', 'dateinach': 'EUR'})
        self.start()
        self.wait_done()
        name, got = self.download()
        self.assertEqual(name, 'fallen-EUR.txt')
        self.assertEqual(got, cli_file(path, ['NLG', 'EUR'])[0])

    def test_from_a_file_url(self):
        # No service worker and no second file: the worker starts from the page's own script.
        self.driver.get(pathlib.Path(SITE, 'index.html').resolve().as_uri())
        browser.wait_ready(self.driver)
        try:
            path = self.write('liste.txt', plain_list())
            name, _, _ = self.convert(path, {'dateivon': 'ATS', 'dateinach': 'EUR'},
                                      ['ATS', 'EUR'])
            self.assertEqual(name, 'liste-EUR.txt')
        finally:
            self.load()

    def test_usable_while_converting_and_cancel(self):
        d = self.driver
        # Three million rows (120 MB): some seconds' work even on a fast machine.
        path = self.write('gross.csv', ledger(10 ** 4, seed=7) * 300)
        self.pick(path)
        self.choose({'dateivon': 'DEM', 'dateinach': 'EUR'})
        d.get_log('performance')
        self.start()
        progress = d.find_element(By.ID, 'fortschritt')
        cancel = d.find_element(By.ID, 'abbrechen')

        def converting():
            WebDriverWait(d, 30).until(lambda d: float(progress.get_attribute('value')) > 0)

        converting()
        # The page answers while the worker converts: amounts, the swap button.
        self.page.pair('DEM', 'EUR')
        self.page.type('1.234,56')
        self.assertEqual(self.page.shown(), expected('1.234,56', 'DEM', 'EUR')[0])
        d.find_element(By.ID, 'tauschen').click()
        self.assertEqual(self.page.shown(), expected('1.234,56', 'EUR', 'DEM')[0])
        # Two workers may have finished the file meanwhile (about a second on a fast machine):
        # then it is converted once more, to be cancelled as soon as it has started.
        message = d.find_element(By.ID, 'dateimeldung')
        for _ in range(3):
            if cancel.is_enabled():
                cancel.click()
                if message.text == 'Abgebrochen. Es wurde nichts gespeichert.':
                    break
            self.wait_done()
            self.start()
            converting()
        self.assertEqual(message.text, 'Abgebrochen. Es wurde nichts gespeichert.')
        # Nothing at all is requested while converting; a finished file's result and the
        # workers made for the next one are the page's own memory (blob: URLs of its origin).
        origin = 'blob:' + d.current_url.split('/index.html')[0]
        self.assertEqual([u for u in browser.requested_urls(d) if not u.startswith(origin)], [])
        self.assertFalse(d.find_element(By.ID, 'herunterladen').is_displayed())
        self.assertFalse(d.find_element(By.ID, 'abbrechen').is_enabled())
        self.assertEqual(progress.get_attribute('value'), '0')
        # The next conversion runs in a new worker.
        small = self.write('klein.txt', plain_list())
        self.convert(small, {'dateivon': 'DEM', 'dateinach': 'EUR'}, ['DEM', 'EUR'])


# --- one amount on a phone, the copy and swap buttons, the page's structure -----------------

class Phone(unittest.TestCase):
    def test_result_in_view_with_the_field_focused(self):
        with browser.serve(SITE) as origin, browser.chromium() as d:
            for width, height in ((390, 844), (390, 480)):
                with self.subTest(viewport='%dx%d' % (width, height)):
                    browser.phone(d, width, height)
                    d.get(origin + '/index.html')
                    browser.wait_ready(d)
                    field = d.find_element(By.ID, 'betrag')
                    field.click()
                    Page(d).type('1.234.567,89')
                    self.assertEqual(d.switch_to.active_element.get_attribute('id'), 'betrag')
                    view = d.execute_script(
                        "const box = (id) => document.getElementById(id).getBoundingClientRect();"
                        "const r = box('ergebnisse'), f = box('betrag'), k = box('kopieren');"
                        "return {top: Math.min(r.top, f.top, k.top),"
                        " bottom: Math.max(r.bottom, f.bottom, k.bottom),"
                        " right: Math.max(r.right, f.right, k.right), left: Math.min(r.left, f.left),"
                        " width: innerWidth, height: innerHeight,"
                        " text: document.getElementById('ergebnisse').innerText};")
                    self.assertIn(expected('1.234.567,89', 'DEM', 'EUR')[0][0], view['text'])
                    self.assertGreaterEqual(view['top'], 0, view)
                    self.assertGreaterEqual(view['left'], 0, view)
                    self.assertLessEqual(view['bottom'], view['height'], view)
                    self.assertLessEqual(view['right'], view['width'], view)


class Buttons(BrowserTest):
    def test_copy_puts_the_result_into_the_clipboard_and_says_so(self):
        d = self.driver
        d.execute_cdp_cmd('Browser.grantPermissions', {
            'origin': self.origin, 'permissions': ['clipboardReadWrite', 'clipboardSanitizedWrite']})
        self.page.convert('1.234,56', 'DEM', 'EUR')
        shown = self.page.shown()[0]
        d.find_element(By.ID, 'kopieren').click()
        WebDriverWait(d, 10).until(lambda d: d.find_element(By.ID, 'kopiert').text)
        clipboard = d.execute_async_script(
            "navigator.clipboard.readText().then(arguments[0], (e) => arguments[0]('! ' + e));")
        self.assertEqual(clipboard, shown)
        said = d.find_element(By.ID, 'kopiert')
        self.assertEqual(said.text, shown + ' EUR ist in der Zwischenablage.')
        self.assertEqual(d.execute_script(
            "return arguments[0].closest('[aria-live]').id;", said), 'meldungen')
        # The next amount takes the note away; no result, nothing to copy.
        self.page.type('abc')
        self.assertEqual(said.text, '')
        self.assertFalse(d.find_element(By.ID, 'kopieren').is_enabled())

    def test_swap(self):
        self.page.convert('1.000', 'ITL', 'BGN')
        self.driver.find_element(By.ID, 'tauschen').click()
        self.assertEqual(self.page.von.first_selected_option.get_attribute('value'), 'BGN')
        self.assertEqual(self.page.nach.first_selected_option.get_attribute('value'), 'ITL')
        self.assertEqual(self.page.shown(), expected('1.000', 'BGN', 'ITL')[0])

    def test_live_regions_apart_and_links_named_apart(self):
        d = self.driver
        # Every live region, explicit or by role (output and status are live), and none inside
        # another.
        regions = d.execute_script(
            "const all = Array.from(document.querySelectorAll("
            "  '[aria-live], output, [role=status], [role=alert], [role=log]'));"
            "return all.map((e) => [e.id, all.filter((o) => o !== e && o.contains(e)).length]);")
        self.assertIn(['ergebnisse', 0], regions)
        self.assertIn(['meldungen', 0], regions)
        self.assertEqual([r for r in regions if r[1]], [])
        for inside, region in (('ergebnis', 'ergebnisse'), ('genau', 'ergebnisse'),
                               ('fehler', 'meldungen'), ('kopiert', 'meldungen')):
            self.assertEqual(d.execute_script(
                "return document.getElementById(arguments[0]).closest('[aria-live]').id;",
                inside), region)
        # The message paragraph is in the page from the start, empty, not hidden.
        self.assertTrue(d.execute_script(
            "const m = document.getElementById('meldungen');"
            "return !m.hidden && getComputedStyle(m).display !== 'none';"))
        links = d.execute_script(
            "return Array.from(document.querySelectorAll('a[href]'))"
            ".map((a) => [a.textContent.replace(/\\s+/g, ' ').trim(), a.getAttribute('href')]);")
        names = [name for name, _ in links]
        self.assertTrue(all(names), links)
        self.assertEqual(len(set(names)), len(names), links)


# --- installable and offline ------------------------------------------------------------------

def png_size(path):
    with open(path, 'rb') as f:
        head = f.read(24)
    assert head[:8] == b'\x89PNG\r\n\x1a\n', path
    return struct.unpack('>II', head[16:24])


class Installable(unittest.TestCase):
    def test_manifest(self):
        with open(os.path.join(SITE, 'manifest.webmanifest'), encoding='utf-8') as f:
            manifest = json.load(f)
        self.assertEqual(manifest['display'], 'standalone')
        self.assertEqual(manifest['lang'], 'de')
        self.assertTrue(manifest['start_url'])
        self.assertIn('Landeswährungen', manifest['description'])
        sizes = {icon['sizes']: icon['src'] for icon in manifest['icons']}
        self.assertEqual(set(sizes), {'192x192', '512x512'})
        for size, src in sizes.items():
            self.assertEqual('%dx%d' % png_size(os.path.join(SITE, src)), size)

    def test_installs_and_reloads_offline(self):
        with browser.chromium() as d:
            with browser.serve(SITE) as origin:
                d.get(origin + '/index.html')
                browser.wait_ready(d)
                WebDriverWait(d, 30).until(
                    lambda d: d.execute_script('return !!navigator.serviceWorker.controller'))
                errors = d.execute_cdp_cmd('Page.getInstallabilityErrors', {})
                self.assertEqual(errors['installabilityErrors'], [])
            # The server is gone: the page comes from the service worker's cache, whole.
            d.get_log('performance')
            d.get(origin + '/index.html?offline')
            browser.wait_ready(d)
            page = Page(d)
            self.assertEqual(page.convert('1.234,56', 'DEM', 'EUR'),
                             expected('1.234,56', 'DEM', 'EUR')[0])
            self.assertTrue(d.find_element(By.TAG_NAME, 'footer').text)
            d.get(origin + '/lizenzen/MIT.txt')
            self.assertIn('MIT', d.find_element(By.TAG_NAME, 'body').text)

    def test_no_service_worker_from_a_file_url(self):
        with browser.chromium() as d:
            d.get(pathlib.Path(SITE, 'index.html').resolve().as_uri())
            browser.wait_ready(d)
            self.assertFalse(d.execute_script(
                "return navigator.serviceWorker ? !!navigator.serviceWorker.controller : false;"))
            self.assertEqual(Page(d).convert('6,55957', 'FRF', 'EUR')[0], '1,00')


def main():
    global SITE, CONVERT, SEED
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    p.add_argument('--site', default=SITE)
    p.add_argument('--convert', default=CONVERT)
    p.add_argument('--seed', type=int, default=int(os.environ.get('ZELVAR_WEB_SEED', SEED)))
    a, rest = p.parse_known_args()
    SITE, CONVERT, SEED = os.path.abspath(a.site), os.path.abspath(a.convert), a.seed
    program = unittest.main(argv=[sys.argv[0], '-v', *rest], exit=False)
    r = program.result
    # A test with failing subtests appears once per subtest; count it once.
    failed = len({getattr(test, 'test_case', test).id() for test, _ in r.failures + r.errors})
    print('%d passed, %d failed' % (r.testsRun - failed - len(r.skipped), failed))
    sys.exit(0 if r.wasSuccessful() and r.testsRun > 0 else 1)


if __name__ == '__main__':
    main()
