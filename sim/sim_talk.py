#!/usr/bin/env python3
"""Talk to the simulated pump by hand.

    build/sim/sorvex-sim --link /tmp/pump &      # prints the port
    python3 sim/sim_talk.py /tmp/pump GID GIS "SMW;50"

Each command gets its final ";", the checksum and CR LF; the answers are printed as received.
Without commands it reads them from standard input, one per line.
"""
import os
import select
import sys
import termios
import time
import tty


def frame(command: str) -> bytes:
    text = (command + ";").encode("latin-1")
    return text + b"%05d\r\n" % sum(text)


def talk(fd: int, command: str, wait: float = 0.5) -> bytes:
    os.write(fd, frame(command))
    out = b""
    end = time.monotonic() + wait
    while time.monotonic() < end:
        ready, _, _ = select.select([fd], [], [], 0.05)
        if ready:
            out += os.read(fd, 1024)
            if out.endswith(b"\r\n"):
                break
    return out


def main() -> int:
    if len(sys.argv) < 2:
        print(__doc__)
        return 2
    fd = os.open(sys.argv[1], os.O_RDWR | os.O_NOCTTY)
    tty.setraw(fd, termios.TCSANOW)
    commands = sys.argv[2:] or (line.strip() for line in sys.stdin if line.strip())
    for command in commands:
        answer = talk(fd, command)
        print(f"{command:12} -> {answer.decode('latin-1').rstrip() if answer else '(no answer)'}")
    os.close(fd)
    return 0


if __name__ == "__main__":
    sys.exit(main())
