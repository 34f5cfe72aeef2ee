// SPDX-FileCopyrightText: 2026 Zelvar-Team <kontakt@zelvar.example>
// SPDX-License-Identifier: MIT
// The page's behaviour: every input recomputes through the engine; nothing here reads a
// number or does arithmetic, so the page gives exactly the command line's texts. Files are
// converted by the engine's file functions (zelvar-convert's reader and batch) in a worker
// that runs this same script: the page hands it its own text and the compiled engine, so that
// it also starts from file://, where no second file can be loaded.
(function () {
    'use strict';

    // Bytes read from the file at a time: the worker never holds the file whole.
    const SCHEIBE = 4 << 20;
    // The converted bytes are gathered into a blob in parts of at most this size.
    const BLOBTEIL = 16 << 20;
    // From this size on a file is converted in two parts at once, each by its own worker, where
    // the machine has more than one core.
    const TEILEN_AB = 1 << 20;

    // The engine from its compiled module (a promise of it).
    function rechenkern(modul) {
        let fehlschlag;
        const gescheitert = new Promise((_, nein) => {
            fehlschlag = nein;
        });
        return Promise.race([gescheitert, ZelvarEngine({
            instantiateWasm: (importe, fertig) => {
                modul.then((m) => WebAssembly.instantiate(m, importe).then((i) => fertig(i, m)))
                    .catch(fehlschlag);
                return {};
            },
        })]);
    }

    function arbeiter() {
        let engine = null;
        let lauf = null;
        self.onmessage = (nachricht) => {
            const daten = nachricht.data;
            if (daten.art === 'modul') {
                rechenkern(Promise.resolve(daten.modul)).then((e) => {
                    engine = e;
                    self.postMessage({ art: 'bereit' });
                });
            } else if (daten.art === 'auftrag') {
                // The page sends work once the engine is ready.
                lauf = new Umrechnung(engine, daten);
            } else if (lauf) {
                // Messages run in order, so each slice comes after the conversion has begun.
                if (lauf.nimm(daten)) {
                    lauf = null;
                }
            }
        };
    }

    // A file's conversion in the worker. The page reads the file and hands it over a slice at
    // a time, reading the next one while the engine converts the last; the worker so never
    // holds the file whole and never waits for the disk. Reports progress, then the result.
    // With auftrag.rest (the currency column's number, or 0) it converts the rest of a file
    // after a cut, while another worker converts the beginning.
    function Umrechnung(engine, auftrag) {
        this.engine = engine;
        this.typ = auftrag.typ;
        this.gelesen = 0;
        this.zeilen = 0;
        this.lesefehler = false;
        // The lines before the cut, once the beginning has ended there.
        this.geschnitten = -1;
        // The converted bytes are copied into a buffer kept for the whole conversion and go
        // into the result a buffer's worth at a time.
        this.bloecke = [];
        this.puffer = new Uint8Array(BLOBTEIL);
        this.belegt = 0;
        this.schreib = engine.addFunction((quelle, groesse, alleZeilen) => {
            this.zeilen = alleZeilen;
            const bytes = engine.HEAPU8.subarray(quelle, quelle + groesse);
            if (this.belegt + groesse > this.puffer.length) {
                this.leeren();
            }
            if (groesse > this.puffer.length) {
                this.bloecke.push(new Blob([bytes]));
            } else {
                this.puffer.set(bytes, this.belegt);
                this.belegt += groesse;
            }
        }, 'viid');
        this.ort = 0;
        const code = auftrag.rest === undefined
            ? engine.ccall('zelvar_file_begin', 'number', ['string', 'number'],
                [auftrag.argumente, this.schreib])
            : engine.ccall('zelvar_file_begin_rest', 'number', ['string', 'number', 'number'],
                [auftrag.argumente, this.schreib, auftrag.rest]);
        if (code !== 0) {
            this.ende(code);
        }
    }

    Umrechnung.prototype.leeren = function () {
        if (this.belegt > 0) {
            this.bloecke.push(new Blob([this.puffer.subarray(0, this.belegt)]));
            this.belegt = 0;
        }
    };

    // A slice, the file's end, a failed read, or the end of a file's beginning; true once the
    // conversion has ended.
    Umrechnung.prototype.nimm = function (daten) {
        if (this.schreib === null) {
            return true;
        }
        const engine = this.engine;
        let code;
        if (daten.art === 'schnitt') {
            // Cut after a record: this part ends there. Cut inside one: the page hands over the
            // rest of the file instead of the second worker.
            this.geschnitten = engine._zelvar_file_cut();
            if (this.geschnitten < 0) {
                self.postMessage({ art: 'weiter' });
                return false;
            }
            code = engine._zelvar_file_feed(0, 0);
        } else if (daten.art === 'scheibe' && daten.bytes.byteLength > 0) {
            const bytes = new Uint8Array(daten.bytes);
            if (this.ort === 0) {
                this.ort = engine._malloc(SCHEIBE);
            }
            engine.HEAPU8.set(bytes, this.ort);
            code = engine._zelvar_file_feed(this.ort, bytes.length);
            this.gelesen += bytes.length;
            self.postMessage({ art: 'stand', gelesen: this.gelesen, zeilen: this.zeilen });
        } else {
            // A slice of nothing before the end: the file was cut short while it was read.
            this.lesefehler = daten.art !== 'ende';
            code = engine._zelvar_file_feed(0, this.lesefehler ? -1 : 0);
        }
        if (code < 0) {
            return false;
        }
        this.ende(code);
        return true;
    };

    Umrechnung.prototype.ende = function (code) {
        const engine = this.engine;
        const bericht = JSON.parse(engine.ccall('zelvar_text', 'string', ['number'], [0]));
        engine.removeFunction(this.schreib);
        this.schreib = null;
        if (this.ort !== 0) {
            engine._free(this.ort);
        }
        this.leeren();
        self.postMessage({
            art: 'fertig', code: code, bericht: bericht, zeilen: this.zeilen,
            lesefehler: this.lesefehler, geschnitten: this.geschnitten,
            ergebnis: new Blob(this.bloecke, { type: this.typ }),
        });
    };

    if (typeof document === 'undefined') {
        arbeiter();
        return;
    }

    const skript = document.currentScript;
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
    const kopiert = feld('kopiert');
    const kopieren = feld('kopieren');
    const kurs = feld('kurs');
    const umtausch = feld('umtausch');
    let engine = null;
    let umrechnen = null;
    let text = null;
    let umtauschSatz = null;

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

    // Under a result from a national currency: whether, where and until when its cash is
    // exchanged, on the device's day, and how old the facts are. The institution's name links
    // to its pages; the texts go in as text nodes.
    function zeigeUmtausch(gezeigt) {
        const heute = new Date();
        const teile = gezeigt && umtauschSatz
            ? umtauschSatz(von.value, heute.getFullYear(), heute.getMonth() + 1, heute.getDate())
                .split('\t')
            : [];
        if (teile.length !== 5) {
            umtausch.hidden = true;
            umtausch.replaceChildren();
            return;
        }
        const [davor, name, danach, adresse, stand] = teile;
        if (!umtausch.hidden && umtausch.dataset.satz === teile.join('\t')) {
            return;
        }
        umtausch.dataset.satz = teile.join('\t');
        const a = document.createElement('a');
        a.href = adresse;
        a.textContent = name;
        umtausch.replaceChildren(document.createTextNode(davor), a,
            document.createTextNode(danach + ' (Stand der Angaben: ' + stand +
                '; eine Information, keine Rechtsberatung.)'));
        umtausch.hidden = false;
    }

    function zeige(ergebnisText, genauText, meldung) {
        // Only what changed: a live region reads out again what is set again.
        if (ergebnis.textContent !== ergebnisText || genau.textContent !== genauText) {
            ergebnis.textContent = ergebnisText;
            einheit.textContent = ergebnisText ? nach.value : '';
            genau.textContent = genauText;
            genauZeile.hidden = genauText === '';
        }
        if (fehler.textContent !== meldung) {
            fehler.textContent = meldung;
        }
        kopiert.textContent = '';
        kopieren.disabled = ergebnisText === '';
        betrag.setAttribute('aria-invalid', meldung ? 'true' : 'false');
        zeigeUmtausch(ergebnisText !== '');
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
    feld('tauschen').addEventListener('click', () => {
        const vorher = von.value;
        von.value = nach.value;
        nach.value = vorher;
        rechne();
    });

    // The result as shown, into the clipboard; the messages region says so.
    kopieren.addEventListener('click', () => {
        const wert = ergebnis.textContent;
        if (!wert) {
            return;
        }
        const gelungen = () => {
            kopiert.textContent = wert + ' ' + einheit.textContent + ' ist in der Zwischenablage.';
        };
        const misslungen = () => {
            kopiert.textContent = 'Das Ergebnis ließ sich nicht kopieren; bitte von Hand markieren.';
        };
        if (navigator.clipboard && navigator.clipboard.writeText) {
            navigator.clipboard.writeText(wert).then(gelungen, misslungen);
        } else {
            misslungen();
        }
    });
    zeigeKurs();
    zeige('', '', '');

    const modul = self.zelvarRechenkern || Promise.reject(new Error('kein Rechenkern'));
    const geladen = rechenkern(modul).then((e) => {
        engine = e;
        // The amount goes over as its UTF-8 bytes with their length, in memory of its own: a
        // NUL inside it is part of the amount (and refused), a lone surrogate arrives as
        // U+FFFD, as on the command line, and a long paste never lands on the engine's stack.
        const roh = engine.cwrap('zelvar_convert_bytes', 'number',
            ['number', 'number', 'string', 'string', 'number']);
        const utf8 = new TextEncoder();
        umrechnen = (betragText, vonCode, nachCode, flags) => {
            const bytes = utf8.encode(betragText);
            const ort = engine._malloc(Math.max(bytes.length, 1));
            try {
                engine.HEAPU8.set(bytes, ort);
                return roh(ort, bytes.length, vonCode, nachCode, flags);
            } finally {
                engine._free(ort);
            }
        };
        text = engine.cwrap('zelvar_text', 'string', ['number']);
        umtauschSatz = engine.cwrap('zelvar_exchange', 'string',
            ['string', 'number', 'number', 'number']);
        rechne();
        // Read by bench/web-first-result: from navigation start to the first result shown.
        performance.mark('zelvar-erstes-ergebnis');
        return engine;
    }, (grund) => {
        zeige('', '', 'Der Rechenkern ließ sich in diesem Browser nicht laden (WebAssembly).');
        throw grund;
    });

    // Installable, and offline through the service worker, where the page is served over
    // http(s); from file:// the browser would refuse the manifest with an error. The service
    // worker is registered once the page has shown its result.
    if (/^https?:$/.test(location.protocol)) {
        const manifest = document.createElement('link');
        manifest.rel = 'manifest';
        manifest.href = 'manifest.webmanifest';
        document.head.append(manifest);
        if ('serviceWorker' in navigator) {
            geladen.then(() => navigator.serviceWorker.register('sw.js').catch(() => {}));
        }
    }

    dateiBereich(geladen, modul);

    // --- whole files ------------------------------------------------------------------------

    function dateiBereich(engineGeladen, modulGeladen) {
        const ablage = feld('ablage');
        const eingabe = feld('datei');
        const angaben = feld('dateiangaben');
        const gefunden = feld('gefunden');
        const vorschau = feld('vorschau').tBodies[0];
        const art = feld('dateiart');
        const trennzeichen = feld('trennzeichen');
        const kopfzeile = feld('kopfzeile');
        const spalte = feld('spalte');
        const waehrungsspalte = feld('waehrungsspalte');
        const ersetzen = feld('ersetzen');
        const dateivon = feld('dateivon');
        const dateinach = feld('dateinach');
        const fensterArt = feld('dateifenster');
        const voll = feld('dateigenau');
        const punkt = feld('dateipunkt');
        const starten = feld('umrechnen');
        const abbrechen = feld('abbrechen');
        const fortschritt = feld('fortschritt');
        const zeilenstand = feld('zeilenstand');
        const meldung = feld('dateimeldung');
        const herunterladen = feld('herunterladen');
        const fehlerTitel = feld('zeilenfehler-titel');
        const fehlerListe = feld('zeilenfehler');
        const nurCsv = angaben.querySelector('.nur-csv');
        const zahl = new Intl.NumberFormat('de-DE');
        let datei = null;
        let erkannt = null;
        // The workers, each {arbeit, bereit (a promise), an (who takes its messages)}: the
        // first for every file, the second for the rest of a large one.
        const arbeiter = [null, null];
        let laeuft = false;
        // The conversion under way: its parts, one or two.
        let umrechnung = null;

        // A part of the file goes to its worker a slice at a time, each read while the worker
        // converts the one before: at most two wait there. The first slices are small, so that
        // the conversion starts at once; each is twice the one before, up to SCHEIBE. Then
        // schluss: "ende", or "schnitt" for a file's beginning. Stops once halted.
        function liefere(ziel, quelle, schluss) {
            let von = 0;
            let groesse = SCHEIBE >> 3;
            let kette = Promise.resolve();
            const eigene = {
                aktiv: true,
                naechste: () => {
                    kette = kette.then(() => {
                        if (!eigene.aktiv) {
                            return null;
                        }
                        if (von >= quelle.size) {
                            eigene.aktiv = false;
                            ziel.postMessage({ art: schluss });
                            return null;
                        }
                        const anfang = von;
                        von = Math.min(quelle.size, anfang + groesse);
                        groesse = Math.min(SCHEIBE, groesse * 2);
                        return quelle.slice(anfang, von).arrayBuffer().then((bytes) => {
                            if (eigene.aktiv) {
                                ziel.postMessage({ art: 'scheibe', bytes: bytes }, [bytes]);
                            }
                        }, () => {
                            if (eigene.aktiv) {
                                eigene.aktiv = false;
                                ziel.postMessage({ art: 'lesefehler' });
                            }
                        });
                    });
                },
            };
            eigene.naechste();
            eigene.naechste();
            return eigene;
        }

        // A worker from this script's own text; made when a file is chosen, so that it is
        // ready by the time the conversion starts.
        function neueArbeit(nummer) {
            const adresse = URL.createObjectURL(new Blob([skript.textContent],
                { type: 'text/javascript' }));
            const neu = { arbeit: new Worker(adresse), an: null };
            arbeiter[nummer] = neu;
            neu.arbeit.onerror = () => {
                if (laeuft) {
                    halte();
                    bedienbar(true);
                }
                meldung.textContent = 'Die Umrechnung ließ sich in diesem Browser nicht starten.';
            };
            modulGeladen.then((m) => neu.arbeit.postMessage({ art: 'modul', modul: m }));
            neu.bereit = new Promise((fertig) => {
                neu.arbeit.onmessage = (nachricht) => {
                    if (nachricht.data.art === 'bereit') {
                        URL.revokeObjectURL(adresse);
                        fertig();
                    } else if (neu.an) {
                        neu.an(nachricht.data);
                    }
                };
            });
        }

        // A worker stopped where it is, and a new one in its place.
        function ersetze(nummer) {
            arbeiter[nummer].arbeit.terminate();
            neueArbeit(nummer);
        }

        // Where a large file is cut in two: after the first line feed behind its middle; 0 for
        // no cut (a small file, one core, no line feed near the middle).
        function schnittstelle(quelle) {
            if (quelle.size < TEILEN_AB || !arbeiter[1]) {
                return Promise.resolve(0);
            }
            const mitte = Math.floor(quelle.size / 2);
            return quelle.slice(mitte, mitte + (1 << 16)).arrayBuffer().then((bytes) => {
                const stelle = new Uint8Array(bytes).indexOf(10);
                return stelle < 0 || mitte + stelle + 1 >= quelle.size ? 0 : mitte + stelle + 1;
            }, () => 0);
        }

        // A part of the conversion: from a worker, its progress and its result.
        function Teil(lauf, nummer, quelle, auftrag, schluss) {
            this.lauf = lauf;
            this.nummer = nummer;
            this.quelle = quelle;
            this.gelesen = 0;
            this.zeilen = 0;
            this.ergebnis = null;
            this.lieferung = null;
            const ziel = arbeiter[nummer];
            ziel.an = (daten) => this.nimm(daten);
            ziel.bereit.then(() => {
                if (umrechnung === lauf) {
                    ziel.arbeit.postMessage(auftrag);
                    this.lieferung = liefere(ziel.arbeit, quelle, schluss);
                }
            });
        }

        Teil.prototype.nimm = function (daten) {
            const lauf = this.lauf;
            if (umrechnung !== lauf || lauf.teile[this.nummer] !== this) {
                return;
            }
            if (daten.art === 'stand') {
                this.gelesen = daten.gelesen;
                this.zeilen = daten.zeilen;
                zeigeStand(lauf.teile.reduce((n, t) => n + t.gelesen, 0),
                    lauf.teile.reduce((n, t) => n + t.zeilen, 0));
                this.lieferung.naechste();
            } else if (daten.art === 'weiter') {
                // The cut fell inside a record: the beginning goes on with the rest itself.
                ersetze(1);
                lauf.teile.length = 1;
                this.lieferung = liefere(arbeiter[0].arbeit, lauf.datei.slice(this.quelle.size),
                    'ende');
            } else if (daten.art === 'fertig') {
                this.ergebnis = daten;
                const [anfang, rest] = lauf.teile;
                if (anfang.ergebnis && anfang.ergebnis.geschnitten < 0) {
                    // Ended before the cut (a message, a failed read): that is the result.
                    if (rest) {
                        ersetze(1);
                    }
                    abschluss(anfang.ergebnis, 1);
                } else if (!rest) {
                    abschluss(anfang.ergebnis, 1);
                } else if (anfang.ergebnis && rest.ergebnis) {
                    abschluss(zusammen(anfang.ergebnis, rest.ergebnis), 2);
                }
            }
        };

        // The two parts' results as the whole file's: the rest's lines numbered on from the
        // cut, and as many refused lines listed as the engine lists.
        function zusammen(anfang, rest) {
            const a = anfang.bericht;
            const b = rest.bericht;
            const zeilen = a.zeilen.concat(b.zeilen.map((z) => ({
                zeile: z.zeile + anfang.geschnitten, text: z.text,
            })));
            return {
                code: Math.max(anfang.code, rest.code),
                zeilen: anfang.zeilen + rest.zeilen,
                lesefehler: rest.lesefehler,
                bericht: {
                    anzahl: a.anzahl + b.anzahl,
                    zeilen: zeilen.slice(0, engine._zelvar_listed_refusals()),
                    meldung: a.meldung || b.meldung,
                },
                ergebnis: new Blob([anfang.ergebnis, rest.ergebnis],
                    { type: anfang.ergebnis.type }),
            };
        }

        // The conversion under way ends here: its deliveries stop and its messages are no
        // longer taken.
        function halte() {
            if (umrechnung) {
                for (const teil of umrechnung.teile) {
                    if (teil.lieferung) {
                        teil.lieferung.aktiv = false;
                    }
                }
                umrechnung = null;
            }
        }

        function zurueck() {
            if (herunterladen.href) {
                URL.revokeObjectURL(herunterladen.href);
            }
            herunterladen.removeAttribute('href');
            herunterladen.hidden = true;
            fehlerTitel.hidden = true;
            fehlerTitel.textContent = '';
            fehlerListe.replaceChildren();
            fortschritt.value = 0;
            zeilenstand.textContent = '';
        }

        // The header's fields, when the first record names the columns: the first record that
        // is not empty, as zelvar-convert takes it.
        function kopfFelder() {
            return kopfzeile.checked
                ? erkannt.zeilen.find((z) => !(z.length === 1 && z[0] === '')) || null : null;
        }

        function spaltenName(nummer) {
            const kopf = kopfFelder();
            const name = kopf && kopf[nummer - 1] ? ': ' + kopf[nummer - 1] : '';
            return 'Spalte ' + nummer + name;
        }

        // The column lists; for a new file with what the engine found, otherwise with the
        // choices kept. A row's currency is named by its column's name: only with a header.
        function fuelleSpalten(neu) {
            const kopf = kopfFelder() !== null;
            const betragsspalte = !neu && spalte.value ? spalte.value
                : String(erkannt.betragsspalte);
            const waehrung = neu ? (kopf && erkannt.waehrungsspalte
                ? String(erkannt.waehrungsspalte) : '') : waehrungsspalte.value;
            spalte.replaceChildren();
            waehrungsspalte.replaceChildren(new Option(kopf
                ? 'keine – alle Beträge in der Währung „Von“' : 'keine (nur mit Kopfzeile)', ''));
            for (let nummer = 1; nummer <= Math.max(erkannt.spalten, 1); nummer++) {
                spalte.add(new Option(spaltenName(nummer), String(nummer)));
                if (kopf) {
                    waehrungsspalte.add(new Option(spaltenName(nummer), String(nummer)));
                }
            }
            spalte.value = betragsspalte;
            waehrungsspalte.value = waehrung;
            if (spalte.selectedIndex < 0) {
                spalte.value = String(erkannt.betragsspalte);
            }
            if (waehrungsspalte.selectedIndex < 0) {
                waehrungsspalte.value = '';
            }
            waehrungsspalte.disabled = !kopf || laeuft;
        }

        function zeigeVorschau(neu) {
            const csv = art.value === 'csv';
            nurCsv.hidden = !csv;
            const namen = { ';': 'Semikolon', ',': 'Komma', '\t': 'Tabulator', '|': 'senkrechter Strich' };
            gefunden.textContent = datei.name + ': ' + (csv
                ? erkannt.spalten + (erkannt.spalten === 1 ? ' Spalte' : ' Spalten') +
                  ', Trennzeichen ' + namen[erkannt.trennzeichen] +
                  (erkannt.kopfzeile ? ', mit Kopfzeile.' : ', ohne Kopfzeile.')
                : 'ein Betrag je Zeile.');
            vorschau.replaceChildren();
            const kopf = csv ? kopfFelder() : null;
            for (const felder of erkannt.zeilen) {
                const zeile = vorschau.insertRow();
                for (const wert of felder) {
                    const zelle = document.createElement(felder === kopf ? 'th' : 'td');
                    zelle.textContent = wert;
                    zeile.append(zelle);
                }
            }
            fuelleSpalten(neu);
        }

        // What the engine finds in the file's first bytes, with the given delimiter or its own
        // guess.
        function untersuche(zeichen) {
            const anfang = datei.slice(0, 1 << 16);
            return Promise.all([anfang.arrayBuffer(), engineGeladen]).then(([bytes]) => {
                const ort = engine._malloc(Math.max(bytes.byteLength, 1));
                engine.HEAPU8.set(new Uint8Array(bytes), ort);
                const json = engine.ccall('zelvar_file_preview', 'string',
                    ['number', 'number', 'number', 'number'],
                    [ort, bytes.byteLength, anfang.size === datei.size ? 1 : 0,
                        zeichen ? zeichen.charCodeAt(0) : 0]);
                engine._free(ort);
                return JSON.parse(json);
            });
        }

        function waehle(neu) {
            if (!neu || laeuft) {
                return;
            }
            datei = neu;
            zurueck();
            meldung.textContent = '';
            if (!arbeiter[0]) {
                neueArbeit(0);
            }
            if (!arbeiter[1] && neu.size >= TEILEN_AB && navigator.hardwareConcurrency > 1) {
                neueArbeit(1);
            }
            untersuche(null).then((e) => {
                erkannt = e;
                art.value = e.csv ? 'csv' : 'zeilen';
                trennzeichen.value = e.trennzeichen;
                kopfzeile.checked = e.kopfzeile;
                zeigeVorschau(true);
                angaben.hidden = false;
            }, () => {
                meldung.textContent = 'Die Datei ließ sich nicht lesen.';
            });
        }

        function neuGelesen() {
            untersuche(art.value === 'csv' ? trennzeichen.value : '\n').then((e) => {
                const kopf = kopfzeile.checked;
                erkannt = e;
                erkannt.kopfzeile = kopf;
                zeigeVorschau(false);
            });
        }

        // The command line zelvar-convert would get for these choices, one argument a line.
        function argumente() {
            const liste = [];
            if (art.value === 'csv') {
                liste.push('--csv', '--delimiter', trennzeichen.value, '--column', spalte.value);
                if (kopfzeile.checked) {
                    liste.push('--header');
                }
                if (waehrungsspalte.value && kopfFelder()) {
                    liste.push('--from-column', kopfFelder()[Number(waehrungsspalte.value) - 1]);
                }
                if (ersetzen.checked) {
                    liste.push('--replace');
                }
            }
            if (fensterArt.checked) {
                liste.push('--as-window');
            }
            if (voll.checked) {
                liste.push('--full');
            }
            if (punkt.checked) {
                liste.push('--plain');
            }
            liste.push(dateivon.value, dateinach.value);
            return liste.join('\n');
        }

        // "auszug.csv" converted into euros: "auszug-EUR.csv".
        function ausgabeName() {
            const name = datei.name;
            const punktStelle = name.lastIndexOf('.');
            return punktStelle > 0
                ? name.slice(0, punktStelle) + '-' + dateinach.value + name.slice(punktStelle)
                : name + '-' + dateinach.value;
        }

        function bedienbar(an) {
            laeuft = !an;
            for (const element of [eingabe, starten, art, trennzeichen, kopfzeile, spalte,
                waehrungsspalte, ersetzen, dateivon, dateinach, fensterArt, voll, punkt]) {
                element.disabled = !an;
            }
            abbrechen.disabled = an;
            if (an) {
                punkt.disabled = fensterArt.checked;
                fensterArt.disabled = punkt.checked;
                waehrungsspalte.disabled = !kopfFelder();
            }
        }

        function zeigeStand(gelesen, zeilen) {
            fortschritt.max = Math.max(datei.size, 1);
            fortschritt.value = gelesen;
            zeilenstand.textContent = zahl.format(zeilen) + ' Zeilen umgerechnet';
        }

        // The result of `teile` parts.
        function abschluss(daten, teile) {
            halte();
            bedienbar(true);
            // Read by the tests: whether the file was converted in two parts.
            performance.mark('zelvar-datei-teile', { detail: teile });
            zeigeStand(datei.size, daten.zeilen);
            const b = daten.bericht;
            if (daten.lesefehler) {
                meldung.textContent = 'Die Datei ließ sich nicht zu Ende lesen; sie wurde ' +
                    'wohl geändert oder entfernt.';
                return;
            }
            if (daten.code === 2 || b.meldung) {
                meldung.textContent = b.meldung || 'Die Datei ließ sich nicht umrechnen.';
                return;
            }
            herunterladen.href = URL.createObjectURL(daten.ergebnis);
            herunterladen.download = ausgabeName();
            herunterladen.textContent = ausgabeName() + ' speichern';
            herunterladen.hidden = false;
            performance.mark('zelvar-datei-fertig');
            meldung.textContent = 'Fertig: ' + zahl.format(daten.zeilen) + ' Zeilen umgerechnet' +
                (b.anzahl ? ', ' + zahl.format(b.anzahl) +
                    (b.anzahl === 1 ? ' Zeile abgelehnt.' : ' Zeilen abgelehnt.') : '.');
            if (b.anzahl) {
                fehlerTitel.textContent = b.anzahl > b.zeilen.length
                    ? 'Abgelehnte Zeilen, die ersten ' + b.zeilen.length + ' von ' +
                      zahl.format(b.anzahl) + ' (sie bleiben in der Ausgabe leer):'
                    : 'Abgelehnte Zeilen (sie bleiben in der Ausgabe leer):';
                fehlerTitel.hidden = false;
                fehlerListe.replaceChildren(...b.zeilen.map((zeile) => {
                    const punktLi = document.createElement('li');
                    punktLi.textContent = 'Zeile ' + zeile.zeile + ': ' + zeile.text;
                    return punktLi;
                }));
            }
        }

        starten.addEventListener('click', () => {
            if (!datei || laeuft) {
                return;
            }
            zurueck();
            bedienbar(false);
            // Read by bench/web-file-convert: from this click to the download being offered.
            performance.mark('zelvar-datei-start');
            meldung.textContent = 'Die Datei wird umgerechnet …';
            zeigeStand(0, 0);
            const auftrag = {
                art: 'auftrag', argumente: argumente(),
                typ: art.value === 'csv' ? 'text/csv' : 'text/plain',
            };
            // The rest of a cut file has no header: the currency column goes by number.
            const waehrung = waehrungsspalte.value && kopfFelder()
                ? Number(waehrungsspalte.value) : 0;
            const lauf = { datei: datei, teile: [] };
            umrechnung = lauf;
            schnittstelle(datei).then((schnitt) => {
                if (umrechnung !== lauf) {
                    return;
                }
                if (schnitt === 0) {
                    lauf.teile.push(new Teil(lauf, 0, lauf.datei, auftrag, 'ende'));
                    return;
                }
                lauf.teile.push(new Teil(lauf, 0, lauf.datei.slice(0, schnitt), auftrag,
                    'schnitt'));
                lauf.teile.push(new Teil(lauf, 1, lauf.datei.slice(schnitt),
                    Object.assign({ rest: waehrung }, auftrag), 'ende'));
            });
        });

        // The workers stop where they are; the next conversion gets new ones.
        abbrechen.addEventListener('click', () => {
            if (!laeuft) {
                return;
            }
            const lauf = umrechnung;
            halte();
            if (lauf) {
                for (const teil of lauf.teile) {
                    ersetze(teil.nummer);
                }
            }
            bedienbar(true);
            zurueck();
            meldung.textContent = 'Abgebrochen. Es wurde nichts gespeichert.';
        });

        eingabe.addEventListener('change', () => waehle(eingabe.files[0]));
        // A file dropped anywhere on the page, not only on its box: the browser would otherwise
        // open it in place of the page.
        document.addEventListener('dragover', (e) => {
            e.preventDefault();
            ablage.classList.add('ziehen');
        });
        document.addEventListener('dragleave', (e) => {
            if (!e.relatedTarget) {
                ablage.classList.remove('ziehen');
            }
        });
        document.addEventListener('drop', (e) => {
            e.preventDefault();
            ablage.classList.remove('ziehen');
            if (e.dataTransfer && e.dataTransfer.files.length) {
                waehle(e.dataTransfer.files[0]);
                ablage.scrollIntoView({ block: 'nearest' });
            }
        });
        art.addEventListener('change', neuGelesen);
        trennzeichen.addEventListener('change', neuGelesen);
        kopfzeile.addEventListener('change', () => {
            erkannt.kopfzeile = kopfzeile.checked;
            zeigeVorschau(false);
        });
        // --as-window and --plain exclude each other.
        fensterArt.addEventListener('change', () => {
            punkt.disabled = fensterArt.checked;
        });
        punkt.addEventListener('change', () => {
            fensterArt.disabled = punkt.checked;
        });
    }
})();
