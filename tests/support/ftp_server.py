"""The FTP server of the tests; see loopback.h."""
import os
import sys

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler
from pyftpdlib.servers import FTPServer


class Handler(FTPHandler):
    authorizer = DummyAuthorizer()
    auth_failed_timeout = 0

    def ftp_NLST(self, path):
        listing = os.path.join(path, "listing")
        if not os.path.exists(listing):
            return super().ftp_NLST(path)
        with open(listing, "rb") as names:
            self.push_dtp_data(names.read(), cmd="NLST")

    def ftp_SIZE(self, path):
        cut_all = os.path.exists(os.path.join(os.path.dirname(path), "cut-all"))
        if not (os.path.basename(path).startswith("cut") or cut_all):
            return super().ftp_SIZE(path)
        self.respond(f"213 {2 * os.path.getsize(path)}")


Handler.authorizer.add_user("jana", "tajné heslo", sys.argv[1], perm="elrdw")
server = FTPServer(("127.0.0.1", 0), Handler)
print(server.address[1])
server.serve_forever()
