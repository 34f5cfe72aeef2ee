#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Zelvar-Team <kontakt@zelvar.example>
# SPDX-License-Identifier: MIT
"""The README's picture of the browser page: an amount of Deutsche Mark in Euro, typed into
the built page in headless Chromium.

Usage: tests/web/screenshot.py [SITE [PNG]]   (defaults build-web/site, screenshots/webseite.png)"""
import os
import sys

from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import Select

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import browser  # noqa: E402

AMOUNT = '1.234,56'


def main():
    site = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else 'build-web/site')
    png = sys.argv[2] if len(sys.argv) > 2 else 'screenshots/webseite.png'
    with browser.serve(site) as origin, browser.chromium(width=760, height=900) as driver:
        driver.get(origin + '/index.html')
        browser.wait_ready(driver)
        Select(driver.find_element(By.ID, 'von')).select_by_value('DEM')
        Select(driver.find_element(By.ID, 'nach')).select_by_value('EUR')
        betrag = driver.find_element(By.ID, 'betrag')
        betrag.send_keys(Keys.CONTROL, 'a', Keys.BACKSPACE)
        betrag.send_keys(AMOUNT)
        # The whole page in one picture, however long its footer wraps.
        height = driver.execute_script('return document.documentElement.scrollHeight')
        driver.execute_cdp_cmd('Emulation.setDeviceMetricsOverride', {
            'width': 760, 'height': height, 'deviceScaleFactor': 1, 'mobile': False})
        driver.save_screenshot(png)
    print(png)


if __name__ == '__main__':
    main()
