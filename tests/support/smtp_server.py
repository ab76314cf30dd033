"""The SMTP server of the tests; see loopback.h."""
import socketserver
import sys


class Handler(socketserver.StreamRequestHandler):
    def handle(self):
        envelope = b""
        self.wfile.write(b"220 test\r\n")
        for line in self.rfile:
            answer = b"250 ok"
            if b"<nobody@" in line:
                answer = b"550 no such user"
            elif line.startswith((b"MAIL", b"RCPT")):
                envelope += line
            elif line.startswith(b"DATA"):
                self.wfile.write(b"354 go on\r\n")
                lines = [text.removeprefix(b".") for text in iter(self.rfile.readline, b".\r\n")]
                with open(sys.argv[1], "ab") as mailbox:
                    mailbox.write(envelope + b"\r\n" + b"".join(lines))
            elif line.startswith(b"QUIT"):
                answer = b"221 bye"
            self.wfile.write(answer + b"\r\n")


server = socketserver.TCPServer(("127.0.0.1", 0), Handler)
print(server.server_address[1])
server.serve_forever()
