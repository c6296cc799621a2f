"""A small HTTPS server on 127.0.0.1 for the update check's tests.

Usage: https_server.py CERT KEY. Prints "PORT PID" on one line once it listens, then serves
until it is ended. Pages (under any version folder):
  /match/.../update.htm    the update title of 2021.025 in UTF-16LE
  /nomatch/.../update.htm  the title of another version in UTF-16LE
  /utf8/.../update.htm     the title of 2021.025 in UTF-8
  /big/.../update.htm      600 code units, then the title, then 200 000 bytes more
  /nocache/.../update.htm  the title only when the request asks "Cache-Control: no-cache"
  /tohttp/...              a redirect to the same server's /match page over http
  /tohttps/...             a redirect to the same server's /match page over https
anything else: 404.
"""
import http.server
import os
import ssl
import sys

TITLE = "Update MONTAK\u00ae Design R 2021.025"


def utf16(text):
    return text.encode("utf-16-le")


PAGES = {
    "match": utf16("<html><head><title>" + TITLE + "</title></head><body></body></html>"),
    "nomatch": utf16("<html><head><title>Update MONTAK\u00ae Design R 2021.024</title></head></html>"),
    "utf8": ("<html><head><title>" + TITLE + "</title></head></html>").encode("utf-8"),
    "big": utf16("x" * 600 + TITLE) + b" " * 200000,
}


class Handler(http.server.BaseHTTPRequestHandler):
    def do_GET(self):
        kind = self.path.strip("/").split("/")[0]
        if kind in ("tohttp", "tohttps"):
            scheme = "http" if kind == "tohttp" else "https"
            self.send_response(302)
            self.send_header("Location", "%s://127.0.0.1:%d/match/update.htm" % (scheme, self.server.server_port))
            self.send_header("Content-Length", "0")
            self.end_headers()
            return
        body = PAGES.get(kind)
        if kind == "nocache" and self.headers.get("Cache-Control") == "no-cache":
            body = PAGES["match"]
        if body is None:
            self.send_error(404)
            return
        self.send_response(200)
        self.send_header("Content-Type", "text/html")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        try:
            self.wfile.write(body)
        except (BrokenPipeError, ConnectionResetError, ssl.SSLError):
            pass

    def log_message(self, *args):
        pass


class Server(http.server.ThreadingHTTPServer):
    daemon_threads = True

    def handle_error(self, request, client_address):
        pass  # clients that refuse the certificate end the handshake


def main():
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(sys.argv[1], sys.argv[2])
    server = Server(("127.0.0.1", 0), Handler)
    server.socket = context.wrap_socket(server.socket, server_side=True, do_handshake_on_connect=False)
    print(server.server_port, os.getpid(), flush=True)
    server.serve_forever()


if __name__ == "__main__":
    main()
