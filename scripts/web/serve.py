#!/usr/bin/env python3
"""Serves the browser build with the headers that let the page use threads, and the files'
precompressed copies.

Threads in the browser need SharedArrayBuffer, which a page only gets when it is cross-origin
isolated: Cross-Origin-Opener-Policy same-origin and Cross-Origin-Embedder-Policy require-corp.
(Served by any other host, the page's service worker adds them itself.) A file that has a `.br`
or `.gz` copy beside it is sent as that copy, with Content-Encoding, to a browser that takes it.
Usage: serve.py FOLDER [PORT] [--host ADDRESS] [--quiet]   (127.0.0.1 and 8080 by default)
"""
import functools
import http.server
import os
import sys


class IsolatedHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".js": "text/javascript",
        ".data": "application/octet-stream",
        ".webmanifest": "application/manifest+json",
    }
    encodings = (("br", ".br"), ("gzip", ".gz"))

    def end_headers(self):
        self.send_header("Cross-Origin-Opener-Policy", "same-origin")
        self.send_header("Cross-Origin-Embedder-Policy", "require-corp")
        self.send_header("Cross-Origin-Resource-Policy", "same-origin")
        # A rebuilt game is seen on the next reload.
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            path = os.path.join(path, "index.html")
        accepted = [part.split(";")[0].strip()
                    for part in self.headers.get("Accept-Encoding", "").split(",")]
        if os.path.isfile(path):
            for name, suffix in self.encodings:
                if name in accepted and os.path.isfile(path + suffix):
                    return self.send_compressed(path, path + suffix, name)
        return super().send_head()

    def send_compressed(self, path, compressed, encoding):
        try:
            f = open(compressed, "rb")
        except OSError:
            return super().send_head()
        size = os.fstat(f.fileno()).st_size
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(path))
        self.send_header("Content-Encoding", encoding)
        self.send_header("Content-Length", str(size))
        self.send_header("Vary", "Accept-Encoding")
        self.end_headers()
        return f

    def log_message(self, format, *args):
        if "--quiet" not in sys.argv:
            super().log_message(format, *args)


def main():
    args = sys.argv[1:]
    host = "127.0.0.1"
    if "--host" in args:
        at = args.index("--host")
        if at + 1 >= len(args):
            sys.exit("serve.py: --host needs an address")
        host = args[at + 1]
        del args[at:at + 2]
    args = [a for a in args if a != "--quiet"]
    if not args:
        sys.exit("usage: serve.py FOLDER [PORT] [--host ADDRESS] [--quiet]")
    folder = args[0]
    port = int(args[1]) if len(args) > 1 else 8080
    handler = functools.partial(IsolatedHandler, directory=folder)
    with http.server.ThreadingHTTPServer((host, port), handler) as server:
        shown = "127.0.0.1" if host in ("", "0.0.0.0") else host
        print(f"Kestrix in the browser: http://{shown}:{server.server_address[1]}/", flush=True)
        try:
            server.serve_forever()
        except KeyboardInterrupt:
            pass


if __name__ == "__main__":
    main()
