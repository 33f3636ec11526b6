#!/usr/bin/python3
# A receiver of results over MLLP in TLS, for the hospital link's tests: it
# prints its port, takes connections with the certificate and key given,
# answers each result AA and ends when its standard input closes.
import socket
import ssl
import sys
import threading

context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
context.load_cert_chain(sys.argv[1], sys.argv[2])
server = socket.socket()
server.bind(("127.0.0.1", 0))
server.listen(4)
print(server.getsockname()[1], flush=True)
threading.Thread(target=lambda: (sys.stdin.read(), server.close()), daemon=True).start()
while True:
    try:
        conn, _ = server.accept()
    except OSError:
        break
    try:
        with context.wrap_socket(conn, server_side=True) as tls:
            data = b""
            while b"\x1c\r" not in data:
                chunk = tls.recv(65536)
                if not chunk:
                    break
                data += chunk
            if b"\x1c\r" in data:
                control = data.split(b"\r")[0].split(b"|")[9]
                tls.sendall(b"\x0bMSH|^~\\&|ENGINE||Kel||20270105||ACK|T1|P|2.5.1\rMSA|AA|" + control + b"\r\x1c\r")
    except (ssl.SSLError, OSError):
        pass
