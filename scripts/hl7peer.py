#!/usr/bin/python3
"""A hospital's side of the link for trying Kel by hand and for the guide's
pictures: a receiver of results, or a sender of orders.

  hl7peer.py receive PORT accept|refuse   answers every result AA, or AE
  hl7peer.py order PORT PLACER FAMILY NAME NUMBER SEX BIRTH REFERRER
                                          sends one ORM^O01 new order
Messages are read and written with python-hl7's conventions: segments ended
by CR, framed 0x0B ... 0x1C 0x0D."""
import socket
import sys
import time


def frame(message):
    return b"\x0b" + message.encode("utf-8") + b"\x1c\r"


def read_frame(conn):
    data = b""
    while b"\x1c\r" not in data:
        chunk = conn.recv(65536)
        if not chunk:
            return None
        data += chunk
    return data[data.index(b"\x0b") + 1:data.index(b"\x1c\r")].decode("utf-8")


def receive(port, mode):
    server = socket.socket()
    server.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    server.bind(("127.0.0.1", port))
    server.listen(4)
    while True:
        conn, _ = server.accept()
        with conn:
            message = read_frame(conn)
            if message is None:
                continue
            control = message.split("\r")[0].split("|")[9]
            code = "AA" if mode == "accept" else "AE"
            text = "" if code == "AA" else "Patient number not known to the hospital"
            ack = ("MSH|^~\\&|ENGINE|HOSP|Kel|CLINIC|%s||ACK^R01^ACK|A%s|P|2.5.1\rMSA|%s|%s|%s\r"
                   % (time.strftime("%Y%m%d%H%M%S"), control, code, control, text))
            conn.sendall(frame(ack))


def escape(text):
    for char, sequence in (("\\", "\\E\\"), ("|", "\\F\\"), ("^", "\\S\\"), ("&", "\\T\\"), ("~", "\\R\\")):
        text = text.replace(char, sequence)
    return text


def order(port, placer, family, name, number, sex, birth, referrer):
    family, name = escape(family), escape(name)
    now = time.strftime("%Y%m%d%H%M%S")
    message = ("MSH|^~\\&|HIS|HOSP|Kel|CLINIC|%s||ORM^O01|%s|P|2.5.1\r"
               "PID|1||%s^^^HOSP^MR||%s^%s||%s|%s\r"
               "ORC|NW|%s|||||||%s|||%s\rOBR|1|%s||AUD^Pure-tone audiogram\r"
               % (now, placer, number, family, name, birth, sex, placer, now, referrer, placer))
    with socket.create_connection(("127.0.0.1", port), timeout=10) as conn:
        conn.sendall(frame(message))
        print(read_frame(conn).replace("\r", "\n"))


if __name__ == "__main__":
    if sys.argv[1] == "receive":
        receive(int(sys.argv[2]), sys.argv[3])
    else:
        order(int(sys.argv[2]), *sys.argv[3:10])
