#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Zelvar-Team <kontakt@zelvar.example>
# SPDX-License-Identifier: MIT
"""The README's pictures of the browser page, typed into and used in headless Chromium:
    webseite.png          an amount of Deutsche Mark in euros on a phone (390 x 844), the
                          field focused
    webseite-datei.png    a bank export converted, with its preview, options and a refused line

Usage: tests/web/screenshot.py [SITE [FOLDER]]   (defaults build-web/site, screenshots)"""
import os
import sys
import tempfile

from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import Select, WebDriverWait

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import browser  # noqa: E402

AMOUNT = '1.234,56'
EXPORT = '\r\n'.join([
    'Buchungstag;Auftraggeber/Empfänger;Verwendungszweck;Betrag;Währung',
    '02.01.2001;Stadtwerke;Strom Januar;-84,20;DEM',
    '03.01.2001;Arbeitgeber GmbH;Gehalt Dezember;4.512,33;DEM',
    '05.01.2001;Vermieter;Miete Januar;-1.250,00;DEM',
    '08.01.2001;Bäckerei;Kartenzahlung;-7.45;DEM',
    '31.01.2001;Finanzamt;Erstattung 1999;1.936,27;DEM',
    '02.01.2002;Bäckerei;Kartenzahlung;-3,80 €;EUR',
]) + '\r\n'


def whole_page(driver, width):
    """The page in one picture, however long it is."""
    height = driver.execute_script('return document.documentElement.scrollHeight')
    driver.execute_cdp_cmd('Emulation.setDeviceMetricsOverride', {
        'width': width, 'height': height, 'deviceScaleFactor': 1, 'mobile': False})


def main():
    site = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else 'build-web/site')
    folder = sys.argv[2] if len(sys.argv) > 2 else 'screenshots'
    with browser.serve(site) as origin, browser.chromium(width=760, height=900) as driver, \
            tempfile.TemporaryDirectory(prefix='zelvar-bild-') as tmp:
        # A phone with the field focused: the result stands under it.
        browser.phone(driver, 390, 844, scale=1)
        driver.get(origin + '/index.html')
        browser.wait_ready(driver)
        Select(driver.find_element(By.ID, 'von')).select_by_value('DEM')
        Select(driver.find_element(By.ID, 'nach')).select_by_value('EUR')
        betrag = driver.find_element(By.ID, 'betrag')
        betrag.click()
        betrag.send_keys(Keys.CONTROL, 'a', Keys.NULL, Keys.BACKSPACE, AMOUNT)
        phone = os.path.join(folder, 'webseite.png')
        driver.save_screenshot(phone)
        print(phone)

        # A bank export converted, on a wider screen.
        driver.execute_cdp_cmd('Emulation.clearDeviceMetricsOverride', {})
        driver.execute_cdp_cmd('Emulation.setTouchEmulationEnabled', {'enabled': False})
        driver.get(origin + '/index.html')
        browser.wait_ready(driver)
        path = os.path.join(tmp, 'kontoauszug-2001.csv')
        with open(path, 'w', encoding='utf-8', newline='') as f:
            f.write('\ufeff' + EXPORT)
        driver.find_element(By.ID, 'datei').send_keys(path)
        WebDriverWait(driver, 30).until(
            lambda d: d.find_element(By.ID, 'gefunden').text.startswith('kontoauszug'))
        driver.find_element(By.ID, 'umrechnen').click()
        WebDriverWait(driver, 60).until(
            lambda d: d.find_element(By.ID, 'herunterladen').is_displayed())
        driver.execute_script("document.getElementById('dateibereich').scrollIntoView();")
        whole_page(driver, 760)
        picture = driver.find_element(By.ID, 'dateibereich')
        files = os.path.join(folder, 'webseite-datei.png')
        picture.screenshot(files)
        print(files)


if __name__ == '__main__':
    main()
