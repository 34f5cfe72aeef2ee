// SPDX-FileCopyrightText: 2026 Zelvar-Team <kontakt@zelvar.example>
// SPDX-License-Identifier: MIT
// Runs first: the engine's WebAssembly, kept in the page as Base64 text, starts compiling while
// the rest of the page loads. The page script instantiates the compiled module and hands it to
// the file worker, which so needs neither the text nor a second compilation.
(function () {
    'use strict';
    const text = document.getElementById('rechenkern').textContent;
    self.zelvarRechenkern = new Promise((fertig) => {
        fertig(WebAssembly.compile(Uint8Array.fromBase64 ? Uint8Array.fromBase64(text)
            : Uint8Array.from(atob(text), (zeichen) => zeichen.charCodeAt(0))));
    });
})();
