#!/usr/bin/env python3
"""Fixed XXTEA test vectors for the framework cipher, from a second implementation.

Written from the published corrected Block TEA (Wheeler and Needham, 1998: the `btea`
routine) plus the framing the game's files use: plaintext bytes packed little-endian into
words, zero-padded, followed by one word holding the byte length; the key fitted to 16
bytes (zero-padded or cut). Nothing here is shared with the C++ code.

    python3 tools/xxtea_vectors.py > tests/framework/data/vectors/xxtea_vectors.json
"""
import base64
import json
import sys

DELTA = 0x9E3779B9
MASK = 0xFFFFFFFF


def btea(v, n, key):
    """The reference routine: n > 1 enciphers n words, n < -1 deciphers -n words."""
    def mx(s, y, z, p, e):
        return ((((z >> 5) ^ (y << 2) & MASK) + ((y >> 3) ^ (z << 4) & MASK)) & MASK) ^ \
               (((s ^ y) + (key[(p & 3) ^ e] ^ z)) & MASK)

    if n > 1:
        q = 6 + 52 // n
        s = 0
        z = v[n - 1]
        while q > 0:
            q -= 1
            s = (s + DELTA) & MASK
            e = (s >> 2) & 3
            for p in range(n - 1):
                y = v[p + 1]
                v[p] = (v[p] + mx(s, y, z, p, e)) & MASK
                z = v[p]
            p = n - 1
            y = v[0]
            v[n - 1] = (v[n - 1] + mx(s, y, z, p, e)) & MASK
            z = v[n - 1]
    elif n < -1:
        n = -n
        q = 6 + 52 // n
        s = (q * DELTA) & MASK
        y = v[0]
        while q > 0:
            q -= 1
            e = (s >> 2) & 3
            for p in range(n - 1, 0, -1):
                z = v[p - 1]
                v[p] = (v[p] - mx(s, y, z, p, e)) & MASK
                y = v[p]
            p = 0
            z = v[n - 1]
            v[0] = (v[0] - mx(s, y, z, p, e)) & MASK
            y = v[0]
            s = (s - DELTA) & MASK


def words_of(data):
    padded = data + b"\0" * (-len(data) % 4)
    return [int.from_bytes(padded[i:i + 4], "little") for i in range(0, len(padded), 4)]


def bytes_of(words):
    return b"".join(w.to_bytes(4, "little") for w in words)


def fitted_key(key):
    return words_of((key + b"\0" * 16)[:16])


def encipher(plain, key):
    if not plain:
        return b""
    v = words_of(plain) + [len(plain)]
    btea(v, len(v), fitted_key(key))
    return bytes_of(v)


def decipher(cipher, key):
    v = words_of(cipher)
    btea(v, -len(v), fitted_key(key))
    length = v[-1]
    assert length <= 4 * len(v) - 4
    return bytes_of(v)[:length]


def cases():
    keys = {
        "empty key": b"",
        "3-byte key": b"abc",
        "16-byte key": b"0123456789abcdef",
        "40-byte key": b"com.lockwyn.escape/a-key-longer-than-16!",
        "application identifier": b"com.lockwyn.escape",
        "binary key": bytes(range(0xF0, 0x100)),
    }
    plains = {
        "1 byte": b"x",
        "4 bytes": b"abcd",
        "5 bytes": b"abcde",
        "8 bytes": b"\x00\x01\x02\x03\x04\x05\x06\x07",
        "save record": '{"IsFirst":false,"SoundVolume":0.5,"Levels":[{"ID":"s1","Type":2}]}'.encode(),
        "Chinese text": "解锁关卡 s11".encode(),
        "all byte values": bytes(range(256)),
    }
    for kname, key in keys.items():
        for pname, plain in plains.items():
            yield f"{pname}, {kname}", plain, key


def main():
    out = []
    for name, plain, key in cases():
        cipher = encipher(plain, key)
        assert decipher(cipher, key) == plain
        out.append({
            "name": name,
            "key": key.hex(),
            "plain": plain.hex(),
            "cipher": cipher.hex(),
            "cipherBase64": base64.b64encode(cipher).decode(),
        })
    json.dump(out, sys.stdout, indent=1)
    sys.stdout.write("\n")


if __name__ == "__main__":
    main()
