"""Writes the tables of a JSON file as a dBase data folder, with memo files, counters and deleted rows."""
import json
import struct
import sys

import dbfread

BLOCK = 64


def cell(field, value, memos):
    kind, width = field["type"], field["width"]
    if kind == "I":
        return struct.pack("<i", int(value))
    if kind == "M":
        if not value:
            return bytes(4)
        text = value.encode("cp1250")
        block = len(memos) // BLOCK
        memos += struct.pack(">II", 1, len(text)) + text + bytes(-(len(text) + 8) % BLOCK)
        return struct.pack("<I", block)
    text = value.encode("cp1250")
    return text.rjust(width) if kind == "N" else text.ljust(width)


def write(folder, table):
    descriptions, offset = b"", 1
    for field in table["fields"]:
        field["width"] = {"I": 4, "M": 4, "D": 8, "L": 1}.get(field["type"], field["width"])
        counter = (0x0C, table["next"], 1) if field["name"] == "id" else (0, 0, 0)
        descriptions += struct.pack("<11scIBBBiB8x", field["name"][:10].upper().encode(), field["type"].encode(),
                                    offset, field["width"], field["decimals"], *counter)
        offset += field["width"]

    memos = bytearray(512)
    records = [mark + b"".join(cell(field, row[field["name"]], memos) for field in table["fields"])
               for row in table["rows"] for mark in (b"*", b" ")]
    descriptions += b"\r" + b"kovanta.dbc".ljust(263, b"\0")
    header = struct.pack("<4BIHH16xBB2x", 0x31, 24, 3, 5, len(records), 32 + len(descriptions), offset, 3, 0xC8)
    path = f"{folder}/{table['name']}"
    with open(path + ".dbf", "wb") as file:
        file.write(header + descriptions + b"".join(records) + b"\x1a")
    if any(field["type"] == "M" for field in table["fields"]):
        memos[:8] = struct.pack(">I2xH", len(memos) // BLOCK, BLOCK)
        with open(path + ".fpt", "wb") as file:
            file.write(memos)
    assert len(list(dbfread.DBF(path + ".dbf"))) == len(table["rows"])


with open(sys.argv[1], encoding="utf-8") as source:
    for described in json.load(source)["tables"]:
        write(sys.argv[2], described)
