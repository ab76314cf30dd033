# Writes a bank statement of one format from the banks' positions, and prints the rows that reading it must give,
# one a line as "field=value|...". Usage: statement_writer.py <format> <file> [seed]
import random
import sys

FIELDS = ["hlavicka", "pocatek", "konec", "menauctu", "kl_nazev", "kl_predc", "kl_nucet", "kl_banka", "kl_ucet",
          "c_vypisu", "d_vypisu", "ps_predc", "ps_nucet", "ps_banka", "ps_ucet", "mena", "castka", "storno", "vs",
          "ks", "ss", "text1", "text2"]
NAMES = ["Dopravní služby Žďár", "Přeprava ČR s.r.o.", "Spedice Ústí", "Kamiony Třeboň"]
TEXTS = ["Úhrada faktury", "Platba za přepravu", "Záloha", "Vrácení přeplatku", "Poplatek za vedení účtu"]

fmt, path = sys.argv[1], sys.argv[2]
rnd = random.Random(int(sys.argv[3]) if len(sys.argv) > 3 else 7)
expected = []


def row(**values):
    full = {name: "" for name in FIELDS}
    for name in ["kl_predc", "kl_nucet", "kl_banka", "c_vypisu", "ps_predc", "ps_nucet", "ps_banka", "vs", "ks", "ss"]:
        full[name] = "0"
    full.update(pocatek="0.00", konec="0.00", castka="0.00", hlavicka="0", storno="0")
    full.update({name: str(value) for name, value in values.items()})
    expected.append(full)


def money(hundredths):
    sign = "-" if hundredths < 0 else ""
    return "%s%d.%02d" % (sign, abs(hundredths) // 100, abs(hundredths) % 100)


def account(prefix, base, bank):
    if prefix == 0 and base == 0:
        return ""
    text = ("%d-" % prefix) if prefix else ""
    return text + "%d-%03d/%04d" % (base // 1000, base % 1000, bank)


def internal(prefix, base):
    b = "%010d" % base
    c = [None] * 17
    c[5], c[6], c[7], c[8], c[9], c[4], c[10], c[2], c[3], c[1] = b
    return "".join(c[1:11]) + "%06d" % prefix


class Line:
    def __init__(self, size):
        self.bytes = bytearray(b" " * size)

    def put(self, at, text, width=None):
        data = text.encode("cp1250")
        if width is not None:
            data = data[:width].ljust(width)
        self.bytes[at - 1:at - 1 + len(data)] = data
        return self


def amount_text(hundredths):
    """As a bank writes amounts for people: thousands apart, a decimal comma or point."""
    whole, cents = divmod(abs(hundredths), 100)
    grouped = "{:,}".format(whole).replace(",", rnd.choice([" ", "\u00a0", "."]) if whole >= 1000 else "")
    mark = "," if "." in grouped else rnd.choice([",", "."])
    return ("-" if hundredths < 0 else "") + grouped + mark + "%02d" % cents


def date(year, month, day):
    return "%04d-%02d-%02d" % (year, month, day)


def party():
    return rnd.choice([0, 19, 35, 670100]), rnd.randrange(1, 10**10), rnd.choice([100, 300, 800, 2010, 5500])


lines = []

if fmt == "kb_km":
    for statement in range(3):
        prefix, base, _ = party()
        opening = rnd.randrange(-10**8, 10**9)
        number, day = 100 + statement, 10 + statement
        movements = []
        for _ in range(5):
            code = rnd.choice("1245")
            value = rnd.randrange(1, 10**8)
            signed = value if code in "24" else -value
            movements.append((code, value, signed, party(), rnd.randrange(10**10), rnd.randrange(10**4),
                              rnd.randrange(10**10), rnd.choice(TEXTS)))
        closing = opening + sum(m[2] for m in movements)
        name = rnd.choice(NAMES)
        head = Line(128).put(1, "074").put(4, internal(prefix, base)).put(20, name, 20)
        head.put(46, "%014d" % abs(opening)).put(60, "-" if opening < 0 else "+")
        head.put(61, "%014d" % abs(closing)).put(75, "-" if closing < 0 else "+")
        head.put(106, "%03d" % number).put(109, "%02d%02d%02d" % (day, 3, 24))
        lines.append(head.bytes)
        row(hlavicka=1, pocatek=money(opening), konec=money(closing), kl_nazev=name[:20].rstrip(), kl_predc=prefix,
            kl_nucet=base, kl_banka=100, kl_ucet=account(prefix, base, 100), c_vypisu=number,
            d_vypisu=date(2024, 3, day))
        for code, value, signed, (pp, pb, pk), vs, ks, ss, text in movements:
            item = Line(128).put(1, "075").put(4, internal(prefix, base)).put(20, internal(pp, pb))
            item.put(49, "%012d" % value).put(61, code).put(62, "%010d" % vs).put(74, "%04d" % pk)
            item.put(78, "%04d" % ks).put(82, "%010d" % ss).put(98, text, 20)
            lines.append(item.bytes)
            row(kl_predc=prefix, kl_nucet=base, kl_banka=100, kl_ucet=account(prefix, base, 100), c_vypisu=number,
                d_vypisu=date(2024, 3, day), ps_predc=pp, ps_nucet=pb, ps_banka=pk, ps_ucet=account(pp, pb, pk),
                castka=money(signed), storno=int(code in "45"), vs=vs, ks=ks, ss=ss, text1=text[:20].rstrip())
            if rnd.random() < 0.4:
                lines.append(Line(128).put(1, rnd.choice(["076", "078", "079"])).put(4, "Poznámka").bytes)

elif fmt == "kb_best":
    lines.append(Line(60).put(1, "HO").put(3, "KB BEST 2024").bytes)
    for statement in range(3):
        prefix, base, _ = party()
        opening = rnd.randrange(-10**8, 10**9)
        number, day = 7 + statement, 3 + statement
        movements = []
        for _ in range(5):
            kind = rnd.choice("0123")
            value = rnd.randrange(1, 10**9)
            signed = value if kind in "12" else -value
            movements.append((kind, value, signed, party(), rnd.choice(["CZK", "EUR"]), rnd.randrange(10**10),
                              rnd.randrange(10**4), rnd.randrange(10**10), rnd.choice(TEXTS), rnd.choice(NAMES)))
        closing = opening + sum(m[2] for m in movements)
        name = rnd.choice(NAMES)
        head = Line(140).put(1, "51").put(3, "%06d" % prefix).put(9, "%010d" % base)
        head.put(19, "2024%02d%02d" % (4, day)).put(27, "%03d" % number)
        head.put(43, "%015d" % abs(opening)).put(58, "-" if opening < 0 else "+")
        head.put(59, "%015d" % abs(closing)).put(74, "-" if closing < 0 else "+").put(107, name, 30)
        lines.append(head.bytes)
        row(hlavicka=1, pocatek=money(opening), konec=money(closing), kl_nazev=name, kl_predc=prefix, kl_nucet=base,
            kl_banka=100, kl_ucet=account(prefix, base, 100), c_vypisu=number, d_vypisu=date(2024, 4, day))
        for kind, value, signed, (pp, pb, pk), currency, vs, ks, ss, text1, text2 in movements:
            item = Line(260).put(1, "52").put(8, "%06d" % prefix).put(14, "%010d" % base)
            item.put(24, "%06d" % pp).put(30, "%010d" % pb).put(43, "%04d" % pk).put(47, kind).put(48, currency)
            item.put(51, "%015d" % value).put(118, "%010d" % vs).put(144, "%04d" % ks).put(158, "%010d" % ss)
            item.put(210, text1, 20).put(240, text2, 20)
            lines.append(item.bytes)
            row(kl_predc=prefix, kl_nucet=base, kl_banka=100, kl_ucet=account(prefix, base, 100), c_vypisu=number,
                d_vypisu=date(2024, 4, day), ps_predc=pp, ps_nucet=pb, ps_banka=pk, ps_ucet=account(pp, pb, pk),
                mena=currency, castka=money(signed), storno=int(kind in "23"), vs=vs, ks=ks, ss=ss,
                text1=text1[:20].rstrip(), text2=text2[:20].rstrip())
    lines.append(Line(10).put(1, "TO").bytes)
    lines.append(Line(140).put(1, "52").put(8, "000019").bytes)

elif fmt == "gem_intb":
    for _ in range(12):
        bank, (prefix, base, _), (pp, pb, pk) = rnd.choice([2600, 2700]), party(), party()
        number = rnd.randrange(10**5)
        value = rnd.randrange(10**10)
        debit = rnd.random() < 0.5
        day = rnd.randrange(1, 29)
        currency = rnd.choice(["CZK", "EUR", "USD"])
        text1 = rnd.choice(TEXTS) + " " + rnd.choice(NAMES)
        text2 = rnd.choice(NAMES) + " " + rnd.choice(TEXTS)
        vs, ks, ss = rnd.randrange(10**10), rnd.randrange(10**4), rnd.randrange(10**10)
        line = Line(430).put(1, "%04d" % bank).put(26, "%06d" % prefix).put(33, "%010d" % base).put(43, currency)
        line.put(50, "%05d" % number).put(159, amount_text(value).rjust(19)).put(178, "D" if debit else "C")
        line.put(227, "2024%02d%02d" % (5, day)).put(262, "%06d" % pp).put(268, "%010d" % pb).put(309, "%04d" % pk)
        line.put(317, "  " + text1, 35).put(358, "%04d" % ks).put(362, "%010d" % vs).put(372, "%010d" % ss)
        line.put(392, text2, 35)
        lines.append(line.bytes)
        row(kl_banka=bank, kl_predc=prefix, kl_nucet=base, kl_ucet=account(prefix, base, bank), mena=currency,
            c_vypisu=number % 1000, castka=money(-value if debit else value), d_vypisu=date(2024, 5, day),
            ps_predc=pp, ps_nucet=pb, ps_banka=pk, ps_ucet=account(pp, pb, pk),
            text1=("  " + text1)[:35].strip()[:30].rstrip(), ks=ks, vs=vs, ss=ss, text2=text2[:35].strip()[:30].rstrip())
    lines.append(b"")
    row(c_vypisu=0)

elif fmt == "cs_dat":
    for _ in range(12):
        (prefix, base, _), (pp, pb, pk) = party(), party()
        value = rnd.randrange(10**11)
        debit = rnd.random() < 0.5
        day, month = rnd.randrange(1, 29), rnd.randrange(1, 13)
        text1, text2 = rnd.choice(TEXTS), rnd.choice(NAMES)
        vs, ks, ss = rnd.randrange(10**10), rnd.randrange(10**4), rnd.randrange(10**10)
        number = rnd.randrange(10**7)
        line = Line(230).put(1, "%06d" % prefix).put(7, "%010d" % base).put(18, text1, 20)
        line.put(55, "%010d,%02d" % divmod(value, 100)).put(84, "%02d.%02d.%02d" % (day, month, 24))
        line.put(92, "%04d" % pk).put(96, "%06d" % pp).put(102, "%010d" % pb).put(112, "%010d" % vs)
        line.put(128, "%04d" % ks).put(132, "%010d" % ss).put(142, text2, 20).put(192, "12" if debit else "11")
        line.put(222, "%07d" % number)
        lines.append(line.bytes)
        row(kl_predc=prefix, kl_nucet=base, kl_banka=800, kl_ucet=account(prefix, base, 800),
            text1=text1[:20].strip(), castka=money(-value if debit else value), d_vypisu=date(2024, month, day),
            ps_banka=pk, ps_predc=pp, ps_nucet=pb, ps_ucet=account(pp, pb, pk), vs=vs, ks=ks, ss=ss,
            text2=text2[:20].strip(), c_vypisu=number % 1000)

elif fmt == "cs_csv":
    def quoted(*fields):
        return ";".join('"%s"' % field for field in fields).encode("cp1250")

    prefix, base, bank = 19, rnd.randrange(1, 10**9), 800
    own = "%d-%d/%04d" % (prefix, base, bank)
    opening = rnd.randrange(-10**7, 10**8)
    movements = []
    for _ in range(8):
        pp, pb, pk = party()
        value = rnd.randrange(-10**8, 10**8)
        movements.append((value, "%d-%d/%04d" % (pp, pb, pk) if pp else "%d/%04d" % (pb, pk), (pp, pb, pk),
                          rnd.randrange(1, 13), rnd.randrange(1, 29), rnd.choice(["", rnd.choice(TEXTS)]),
                          rnd.choice(NAMES), rnd.randrange(10**10), rnd.randrange(10**4), rnd.randrange(10**10)))
    closing = opening + sum(m[0] for m in movements)
    name = rnd.choice(NAMES)
    lines += [quoted("Výpis z účtu"), quoted("Číslo účtu", " " + own + " "), quoted("Název účtu", name),
              quoted("Počáteční zůstatek", amount_text(opening)), quoted("Konečný zůstatek", amount_text(closing)),
              quoted("Datum splatnosti", "Typ", "Protiúčet", "Částka", "Měna", "x", "Zpráva", "Popis", "VS", "x",
                     "KS", "SS")]
    row(hlavicka=1, kl_ucet=own, kl_predc=prefix, kl_nucet=base, kl_banka=bank, pocatek=money(opening),
        konec=money(closing), kl_nazev=name)
    for value, counter, (pp, pb, pk), month, day, text, text1, vs, ks, ss in movements:
        when = rnd.choice(["2024%02d%02d", "2024-%02d-%02d", "2024.%02d.%02d"]) % (month, day)
        kind = "Příchozí platba" if value > 0 else "Odchozí platba"
        lines.append(quoted(when, kind, counter, amount_text(value), "CZK", "", text, text1, vs, "", ks, ss))
        row(d_vypisu=date(2024, month, day), c_vypisu=month, text2=text or kind, ps_ucet=counter, ps_predc=pp,
            ps_nucet=pb, ps_banka=pk, castka=money(value), mena="CZK", text1=text1, vs=vs, ks=ks, ss=ss,
            kl_ucet=own, kl_predc=prefix, kl_nucet=base, kl_banka=bank)
        if rnd.random() < 0.3:
            lines.append(quoted(when, "Odmítnutí inkasa", counter, "1,00", "CZK"))

elif fmt == "cb_dsk":
    for statement in range(3):
        base = rnd.randrange(1, 10**10)
        opening = rnd.randrange(-10**8, 10**9)
        currency = rnd.choice(["CZK", "EUR"])
        number, day = rnd.randrange(1, 10**4), 20 + statement
        name = rnd.choice(NAMES)
        movements = []
        for _ in range(5):
            kind = rnd.choice(["01", "02", "03", "04"])
            value = rnd.randrange(1, 10**9)
            signed = -value if kind in ("01", "04") else value
            pp, pb, pk = party()
            movements.append((kind, signed, value, pp, pb, pk, rnd.randrange(10**10), rnd.randrange(10**4),
                              rnd.randrange(10**10), rnd.choice(TEXTS) + ", " + rnd.choice(NAMES), rnd.choice(TEXTS)))
        closing = opening + sum(m[1] for m in movements)

        def fields(*values):
            return ",".join(values).encode("cp1250")

        lines.append(fields("01", str(base), '"%s"' % name, "%02d.%02d.%02d" % (day, 6, 24), str(number),
                            money(abs(opening)), "-" if opening < 0 else "+", currency))
        row(hlavicka=1, pocatek=money(opening), konec=money(closing), menauctu="" if currency == "CZK" else currency,
            kl_nazev=name, kl_nucet=base, c_vypisu=number, d_vypisu=date(2024, 6, day))
        for kind, signed, value, pp, pb, pk, vs, ks, ss, text1, text2 in movements:
            values = [""] * 25
            values[0], values[2], values[3] = "02", " %s " % text2, str(base)
            values[4], values[5], values[7] = " %d " % (pp * 10**10 + pb), "%04d00" % pk, money(value)
            values[14], values[21], values[22], values[23] = kind, str(vs), str(ks), str(ss)
            values[24] = '"%s"' % text1
            lines.append(fields(*values))
            row(kl_nucet=base, c_vypisu=number, d_vypisu=date(2024, 6, day), ps_predc=pp, ps_nucet=pb, ps_banka=pk,
                ps_ucet=("%d-%d/%04d" % (pp, pb, pk)) if pp else "%d/%04d" % (pb, pk),
                mena="" if currency == "CZK" else currency, castka=money(signed), vs=vs, ks=ks, ss=ss,
                text1=text1[:30].rstrip(), text2=text2.strip())
        lines.append(fields("03", str(base), money(abs(closing)), "-" if closing < 0 else "+"))

else:
    sys.exit("unknown format " + fmt)

with open(path, "wb") as out:
    out.write(b"\r\n".join(bytes(line) for line in lines) + b"\r\n")
for full in expected:
    print("|".join("%s=%s" % (name, full[name]) for name in FIELDS))
