"""Writes an office's older dBase tables, in code page 852, into the current folder."""
import datetime

import dbf


def write(name, fields, records, deleted=()):
    table = dbf.Table(name, fields, dbf_type="db3", codepage="cp852")
    table.open(dbf.READ_WRITE)
    for record in records:
        table.append(record)
    for index in deleted:
        dbf.delete(table[index])
    table.close()


def texts(names):
    return [name + " C(40)" for name in names.split()]


write("dispecer.dbf", texts("jmeno"), [("Smazaný",), ("Jiří Šťastný",)], deleted=[0])
write("staty.dbf", texts("stat nazev"), [("DK", "Dánsko"), ("D", "Německá republika")])

partners = texts("cislo firma kontakt ulice sidlo psc stat volacka tel fax email ico dic1 dic2 druh")
write("firmy.dbf", partners + ["splatnost N(3,0)"], [
    dict(cislo="7", firma="Dopravci Chrudim"),
    dict(cislo="7", firma="Dopravci Hořice"),
    dict(cislo="9", firma="Žluťoučký kůň", sidlo="Žďár", stat="D", volacka="+49", tel="123", dic1="CZ", dic2="456",
         druh="ABC", splatnost=14),
])

orders = texts("objedn dispecer naklad auto spz1 spz2 autopopis firma zakaznik n_mpz n_termin1 n_misto nakladka "
               "v_mpz v_termin v_misto vykladka clo zdisp obj_zak mena_nak mena")
orders += ["datvyst D", "n_dat D", "v_dat D", "hmotnost N(6,1)", "nakup N(10,2)", "kurs_nak N(8,3)", "prodej N(10,2)",
           "kurs_pro N(8,3)", "naklady1 N(8,2)", "naklady2 N(8,2)", "pozn M", "storno L"]
write("obj.dbf", orders, [
    dict(objedn="00123/07/05", datvyst=datetime.date(2005, 7, 1), dispecer="JiříŠťastný", firma="Dopravci",
         zakaznik="žluťoučký kůň", n_mpz="D", v_mpz="X", n_misto="Děčín", hmotnost=2.5, nakup=1000, kurs_nak=30.125,
         prodej=25000, kurs_pro=1, naklady1=100, naklady2=24.4, obj_zak="123456789012", pozn="Křehké", storno=True),
])
write("obj04.dbf", orders, [dict(objedn="00001/01/04")])
