#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Zelvar-Team <kontakt@zelvar.example>
# SPDX-License-Identifier: MIT
"""The built page in headless Chromium, typed into as a person would, against the built
zelvar-convert: the same results (default, --full, --as-window) and the same messages, no request
outside the page's origin, and a page that works from file:// and by keyboard.

Usage: tests/web/test_page.py [--site DIR] [--convert PROGRAM] [--seed N]"""
import argparse
import os
import pathlib
import random
import subprocess
import sys
import unittest

from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import Select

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
            for option, (code, name, rate, _since) in zip(options, listed):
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
        # Tab from the amount through both lists to the checkbox, choosing with keys.
        self.load()
        d = self.driver
        active = lambda: d.switch_to.active_element.get_attribute('id')
        betrag = d.find_element(By.ID, 'betrag')
        betrag.click()
        betrag.send_keys(Keys.CONTROL, 'a', Keys.NULL, Keys.BACKSPACE, '1.234,56')
        betrag.send_keys(Keys.TAB)
        self.assertEqual(active(), 'von')
        d.switch_to.active_element.send_keys(Keys.HOME)
        self.assertEqual(self.page.von.first_selected_option.get_attribute('value'), 'EUR')
        d.switch_to.active_element.send_keys(Keys.TAB)
        self.assertEqual(active(), 'nach')
        d.switch_to.active_element.send_keys(Keys.END)
        self.assertEqual(self.page.nach.first_selected_option.get_attribute('value'), 'BGN')
        law, window = expected('1.234,56', 'EUR', 'BGN')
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
        self.driver.get(pathlib.Path(SITE, 'index.html').resolve().as_uri())
        browser.wait_ready(self.driver)
        page = Page(self.driver)
        self.assertEqual(page.both('6,55957', 'FRF', 'EUR'), expected('6,55957', 'FRF', 'EUR'))
        self.assertEqual(page.shown()[0], '1,00')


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
