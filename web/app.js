// SPDX-FileCopyrightText: 2026 Zelvar-Team <kontakt@zelvar.example>
// SPDX-License-Identifier: MIT
// The page's behaviour: every input recomputes through the engine; nothing here reads a
// number or does arithmetic, so the page gives exactly the command line's texts.
(function () {
    'use strict';
    const feld = (id) => document.getElementById(id);
    const betrag = feld('betrag');
    const von = feld('von');
    const nach = feld('nach');
    const fenster = feld('fenster');
    const ergebnis = feld('ergebnis');
    const einheit = feld('einheit');
    const genau = feld('genau');
    const genauZeile = feld('genau-zeile');
    const genauTitel = feld('genau-titel');
    const fehler = feld('fehler');
    const kurs = feld('kurs');
    let umrechnen = null;
    let text = null;

    function zeigeKurs() {
        const teile = [];
        for (const liste of [von, nach]) {
            const wahl = liste.selectedOptions[0];
            if (wahl.dataset.kurs && !teile.some((t) => t.includes('(' + wahl.value + ')'))) {
                teile.push('1 Euro = ' + wahl.dataset.kurs + ' ' + wahl.textContent +
                    ', seit ' + wahl.dataset.seit);
            }
        }
        kurs.textContent = teile.length ? 'Amtlicher Kurs: ' + teile.join('; ') + '.' : '';
    }

    function zeige(ergebnisText, genauText, meldung) {
        ergebnis.textContent = ergebnisText;
        einheit.textContent = ergebnisText ? nach.value : '';
        genau.textContent = genauText;
        genauZeile.hidden = genauText === '';
        fehler.textContent = meldung;
        betrag.setAttribute('aria-invalid', meldung ? 'true' : 'false');
    }

    function rechne() {
        zeigeKurs();
        if (!umrechnen) {
            return;
        }
        // An empty field is an amount not begun yet, not a mistake.
        if (betrag.value === '') {
            zeige('', '', '');
            return;
        }
        // The second text: the law's exact value before its last rounding, or the window's hint.
        genauTitel.textContent = fenster.checked ? 'Volle Genauigkeit wie in zelvar-demo:'
            : 'Vor der letzten Rundung:';
        if (umrechnen(betrag.value, von.value, nach.value, fenster.checked ? 1 : 0) === 0) {
            zeige(text(0), text(1), '');
        } else {
            zeige('', '', text(0));
        }
    }

    feld('rechner').addEventListener('submit', (e) => e.preventDefault());
    betrag.addEventListener('input', rechne);
    for (const wahl of [von, nach, fenster]) {
        wahl.addEventListener('change', rechne);
    }
    zeigeKurs();
    zeige('', '', '');

    ZelvarEngine().then((engine) => {
        umrechnen = engine.cwrap('zelvar_convert', 'number', ['string', 'string', 'string', 'number']);
        text = engine.cwrap('zelvar_text', 'string', ['number']);
        rechne();
        // Read by bench/web-first-result: from navigation start to the first result shown.
        performance.mark('zelvar-erstes-ergebnis');
    }, () => {
        zeige('', '', 'Der Rechenkern ließ sich in diesem Browser nicht laden (WebAssembly).');
    });
})();
