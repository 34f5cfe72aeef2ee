// SPDX-FileCopyrightText: 2026 Zelvar-Team <kontakt@zelvar.example>
// SPDX-License-Identifier: MIT
// The page's service worker: it keeps the whole site in the browser's cache, so that the page,
// once opened over http(s), opens again and works without a network, also installed as an app.
// Each build of the site has its own cache (the name carries a hash of the files), so a new
// page replaces the old one whole.
'use strict';
const CACHE = 'zelvar-@SITE_HASH@';
const FILES = @SITE_FILES@;

self.addEventListener('install', (event) => {
    event.waitUntil(caches.open(CACHE)
        .then((cache) => cache.addAll(FILES.map((file) => new Request(file, { cache: 'reload' }))))
        .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
    event.waitUntil(caches.keys()
        .then((names) => Promise.all(names
            .filter((name) => name.startsWith('zelvar-') && name !== CACHE)
            .map((name) => caches.delete(name))))
        .then(() => self.clients.claim()));
});

// The site's own files from the cache; anything else as without a service worker. A query
// ("index.html?2") is the same page.
self.addEventListener('fetch', (event) => {
    const request = event.request;
    if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) {
        return;
    }
    event.respondWith(caches.open(CACHE)
        .then((cache) => cache.match(request, { ignoreSearch: true }))
        .then((hit) => hit || fetch(request)));
});
