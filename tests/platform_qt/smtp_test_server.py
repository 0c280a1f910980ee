"""A real SMTP server for the mail sender's tests, on 127.0.0.1 at a free port.

Prints "READY <port>" once it listens. Each accepted message is saved as OUT/message_N.json
(envelope, text, decoded text part and attachments). Each AUTH, with whether TLS was up, is
appended to OUT/log.txt. --silent and --hostile stand in for servers that never finish a reply.
"""

import argparse
import asyncio
import base64
import email
import email.policy
import json
import logging
import os
import select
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


def hostile(args, port):
    """Serves the first --good connections plainly; every later one gets a reply that never
    ends: "220-" and then one more byte each --interval seconds ("trickle"), or --burst lines
    "220-x" each --interval seconds ("lines"). OUT/log.txt tells "open N", "sent N K" (K writes
    so far) and "closed N" once the client has closed connection N."""
    log_lock = threading.Lock()

    def log(text):
        with log_lock, open(os.path.join(args.out, "log.txt"), "a") as f:
            f.write(text + "\n")

    saved = [0]

    def plain(conn, reader):
        conn.sendall(b"220 plain.test ready\r\n")
        mail_from, rcpt = "", []
        while True:
            line = reader.readline()
            if not line:
                return
            command = line.decode("latin-1").rstrip("\r\n")
            verb = command[:4].upper()
            if verb == "MAIL":
                mail_from = command.split("<", 1)[-1].rstrip(">")
            elif verb == "RCPT":
                rcpt.append(command.split("<", 1)[-1].rstrip(">"))
            if verb == "DATA":
                conn.sendall(b"354 go ahead\r\n")
                text = b""
                while True:
                    data_line = reader.readline()
                    if not data_line or data_line == b".\r\n":
                        break
                    text += data_line
                with log_lock:
                    saved[0] += 1
                    path = os.path.join(args.out, "message_%d.json" % saved[0])
                record = {"from": mail_from, "to": rcpt, "tls": False,
                          "text": text.decode("latin-1"), "parts": []}
                with open(path + ".part", "w") as f:
                    json.dump(record, f)
                os.rename(path + ".part", path)
                conn.sendall(b"250 queued\r\n")
            elif verb == "QUIT":
                conn.sendall(b"221 bye\r\n")
                return
            else:
                conn.sendall(b"250 ok\r\n")

    def endless(conn, n):
        first = b"220-" if args.hostile == "trickle" else b""
        piece = b"x" if args.hostile == "trickle" else b"220-x\r\n" * args.burst
        writes = 0
        conn.sendall(first)
        while True:
            conn.sendall(piece)
            writes += 1
            log("sent %d %d" % (n, writes))
            readable, _, _ = select.select([conn], [], [], args.interval)
            if readable and not conn.recv(4096):
                return

    def serve(conn, n):
        log("open %d" % n)
        try:
            if n <= args.good:
                plain(conn, conn.makefile("rb"))
            else:
                endless(conn, n)
        except OSError:
            pass
        finally:
            conn.close()
            log("closed %d" % n)

    listener = socket.socket()
    listener.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    listener.bind(("127.0.0.1", port))
    listener.listen(8)
    print("READY %d" % port, flush=True)
    count = 0
    while True:
        conn, _ = listener.accept()
        count += 1
        threading.Thread(target=serve, args=(conn, count), daemon=True).start()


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
    parser.add_argument("--hostile", choices=["trickle", "lines"])
    parser.add_argument("--good", type=int, default=0)
    parser.add_argument("--interval", type=float, default=0.2)
    parser.add_argument("--burst", type=int, default=1)
    args = parser.parse_args()
    # The refused handshakes the tests cause are expected: keep the test output clean.
    logging.getLogger("mail.log").setLevel(logging.CRITICAL)
    warnings.simplefilter("ignore")
    port = free_port()
    if args.silent:
        silent(port)
        return
    if args.hostile:
        hostile(args, port)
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
