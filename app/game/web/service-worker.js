// The game's service worker. It keeps every file of one build in a cache named after that build,
// so a second visit starts without a network and a new build replaces the old files whole. It
// also adds the cross-origin isolation headers to what it serves, so the game's threads run on
// any static host. The build script fills in the build's name and its files.
const build = '@KESTRIX_BUILD@';
const cacheName = 'kestrix-' + build;
const files = [@KESTRIX_FILES@];

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(cacheName);
    await cache.addAll(files);
    // The first worker takes charge at once (the page waits for it to be isolated). A newer
    // build waits until no page runs the older one, so no page mixes the files of two builds.
    const names = await caches.keys();
    if (!names.some((name) => name.startsWith('kestrix-') && name !== cacheName))
      await self.skipWaiting();
  })());
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys()) {
      if (name.startsWith('kestrix-') && name !== cacheName) await caches.delete(name);
    }
    await self.clients.claim();
  })());
});

function isolated(response) {
  if (!response || response.type === 'opaque' || response.status === 0) return response;
  const headers = new Headers(response.headers);
  headers.set('Cross-Origin-Opener-Policy', 'same-origin');
  headers.set('Cross-Origin-Embedder-Policy', 'require-corp');
  headers.set('Cross-Origin-Resource-Policy', 'same-origin');
  return new Response(response.body, { status: response.status, statusText: response.statusText,
                                        headers });
}

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith((async () => {
    const cache = await caches.open(cacheName);
    // The page's parameters choose a scene, not a file.
    const cached = await cache.match(request, { ignoreSearch: true });
    if (cached) return isolated(cached);
    try {
      return isolated(await fetch(request));
    } catch (error) {
      if (request.mode === 'navigate') {
        const page = await cache.match('index.html');
        if (page) return isolated(page);
      }
      throw error;
    }
  })());
});
