"""An HTTPS server on loopback whose certificate, given first, nobody trusts. It notes each handshake that the
client broke off, and each request that it served, in the file given second; see registers_test.cpp."""
import http.server
import ssl
import sys

log = open(sys.argv[2], "a", buffering=1)
context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
context.load_cert_chain(sys.argv[1])


class Handler(http.server.BaseHTTPRequestHandler):
    def do_GET(self):
        log.write("served\n")
        body = '{"obchodniJmeno": "Podvodník s.r.o."}'.encode()
        self.send_response(200)
        self.send_header("Content-Type", "application/json")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def log_message(self, *arguments):
        pass


class Server(http.server.HTTPServer):
    def get_request(self):
        connection, address = self.socket.accept()
        try:
            return context.wrap_socket(connection, server_side=True), address
        except ssl.SSLError:
            log.write("refused\n")
            connection.close()
            raise


server = Server(("127.0.0.1", 0), Handler)
print(server.server_address[1])
server.serve_forever()
