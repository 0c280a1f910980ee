"""A real SMTP server for the mail sender's tests, on 127.0.0.1 at a free port.

Prints "READY <port>" once it listens. Each accepted message is saved as OUT/message_N.json
(envelope, text, decoded text part and attachments). Each AUTH, with whether TLS was up, is
appended to OUT/log.txt.
"""

import argparse
import asyncio
import base64
import email
import email.policy
import json
import logging
import os
import socket
import ssl
import sys
import threading
import time
import warnings

from aiosmtpd.controller import Controller
from aiosmtpd.smtp import SMTP, AuthResult, LoginPassword


def free_port():
    s = socket.socket()
    s.bind(("127.0.0.1", 0))
    port = s.getsockname()[1]
    s.close()
    return port


class Handler:
    def __init__(self, args):
        self.args = args
        self.messages = 0
        self.mails = 0
        self.auths = 0

    def log(self, text):
        with open(os.path.join(self.args.out, "log.txt"), "a") as f:
            f.write(text + "\n")

    async def handle_MAIL(self, server, session, envelope, address, mail_options):
        self.mails += 1
        if self.args.halt_at and self.mails == self.args.halt_at:
            return "421 4.3.2 Service shutting down"
        envelope.mail_from = address
        return "250 OK"

    async def handle_RCPT(self, server, session, envelope, address, rcpt_options):
        if address in self.args.refuse:
            return "550 5.1.1 <%s>: Recipient address rejected" % address
        envelope.rcpt_tos.append(address)
        return "250 OK"

    async def handle_DATA(self, server, session, envelope):
        self.messages += 1
        raw = envelope.original_content or envelope.content
        msg = email.message_from_bytes(raw, policy=email.policy.compat32)
        parts = []
        for part in msg.walk():
            if part.is_multipart():
                continue
            payload = part.get_payload(decode=True) or b""
            parts.append({
                "type": part.get_content_type(),
                "name": part.get_filename() or "",
                "data": base64.b64encode(payload).decode(),
            })
        record = {
            "from": envelope.mail_from,
            "to": envelope.rcpt_tos,
            "tls": session.ssl is not None,
            "text": raw.decode("latin-1"),
            "parts": parts,
        }
        path = os.path.join(self.args.out, "message_%d.json" % self.messages)
        with open(path + ".part", "w") as f:
            json.dump(record, f)
        os.rename(path + ".part", path)
        return "250 2.0.0 Ok: queued"


def authenticator_for(args, handler):
    def check(server, session, envelope, mechanism, auth_data):
        handler.auths += 1
        tls = session.ssl is not None
        ok = isinstance(auth_data, LoginPassword) and \
            auth_data.login.decode() == args.user and \
            auth_data.password.decode() == args.password and \
            not (args.fail_first_auth and handler.auths == 1)
        handler.log("AUTH %s tls=%d ok=%d" % (mechanism, tls, ok))
        return AuthResult(success=ok, handled=False)
    return check


def silent(port):
    """Accepts connections and never says a word."""
    listener = socket.socket()
    listener.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    listener.bind(("127.0.0.1", port))
    listener.listen(8)
    print("READY %d" % port, flush=True)
    held = []
    while True:
        conn, _ = listener.accept()
        held.append(conn)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--out", required=True)
    parser.add_argument("--refuse", action="append", default=[])
    parser.add_argument("--halt-at", type=int, default=0)
    parser.add_argument("--cert")
    parser.add_argument("--key")
    parser.add_argument("--user")
    parser.add_argument("--password")
    parser.add_argument("--fail-first-auth", action="store_true")
    parser.add_argument("--silent", action="store_true")
    args = parser.parse_args()
    # The refused handshakes the tests cause are expected: keep the test output clean.
    logging.getLogger("mail.log").setLevel(logging.CRITICAL)
    warnings.simplefilter("ignore")
    port = free_port()
    if args.silent:
        silent(port)
        return
    handler = Handler(args)
    kwargs = {}
    if args.cert:
        context = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
        context.load_cert_chain(args.cert, args.key)
        kwargs.update(tls_context=context, require_starttls=True)
    if args.user:
        kwargs.update(authenticator=authenticator_for(args, handler), auth_required=True,
                      auth_require_tls=bool(args.cert))
    controller = Controller(handler, hostname="127.0.0.1", port=port, **kwargs)
    controller.start()
    print("READY %d" % port, flush=True)
    try:
        while True:
            time.sleep(3600)
    finally:
        controller.stop()


if __name__ == "__main__":
    main()
