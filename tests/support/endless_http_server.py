"""An HTTP server of the tests that never ends its answer; see loopback.h.

With the argument "body" it sends chunks without end, with "header" one header line without end."""
import socketserver
import sys

PIECE = b"x" * (1 << 20)


class Handler(socketserver.StreamRequestHandler):
    def handle(self):
        for line in self.rfile:
            if line in (b"\r\n", b"\n"):
                break
        try:
            if sys.argv[1] == "header":
                self.wfile.write(b"HTTP/1.1 200 OK\r\nX-Endless: ")
                while True:
                    self.wfile.write(PIECE)
            self.wfile.write(b"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n")
            chunk = b"%x\r\n" % len(PIECE) + PIECE + b"\r\n"
            while True:
                self.wfile.write(chunk)
        except OSError:
            pass


class Server(socketserver.ThreadingTCPServer):
    daemon_threads = True


server = Server(("127.0.0.1", 0), Handler)
print(server.server_address[1])
server.serve_forever()
