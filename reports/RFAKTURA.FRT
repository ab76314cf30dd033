# The issued invoice and the credit note.
#
# The rows (polozka, popis, castka, mena) are its body. Beside them it may read:
#   lofaktura.*, lofaktura.objednavka.*, lofaktura.zakaznik.*, dod.*   the invoice, its order, customer and own firm
#   lofaktura.lcQrPlatba     the QR picture
#   text, text_bez_dph       the invoice's texts in the language of the print (jazyk)
#   zaklad, uhrn             the sum without and with VAT; zaokrouhleni leads from there to lofaktura.castka
#   dph, dph_doma            lists by VAT rate (popis, zaklad, dan, celkem), the second in the home currency
#   prepravy                 the list of a collective invoice's orders
use footer
style side    pad=0,3
style line    pad=1.3,3 table-row
style heads   table-head pad=1.3,3
style sums    pad=0.6,3 right

background
  picture "{dod.logo1}" height=250 center middle

page-head if=page>1 pad=0,0,3,0
  row small muted
    cell "{dod.nazev1} {dod.nazev2}"
    cell right "[Doklad č.] {lofaktura.cislo}"

title gap=4 pad=0,0,5,0
  row gap=5
    box 2 middle
      picture "{dod.logo}" height=18
      cell if=!dod.logo heading size=13 "{dod.nazev1} {dod.nazev2}"
    box 3 right middle gap=1
      cell if=!lofaktura.je_storno bold accent size=10.5 nowrap "[F A K T U R A  -  D A Ň O V Ý    D O K L A D]"
      cell if=lofaktura.je_storno bold accent size=10.5 nowrap "[DOBROPIS - OPRAVNÝ DAŇOVÝ DOKLAD]"
      cell if=lofaktura.cislo heading size=20 "{lofaktura.cislo}"
      cell if=!lofaktura.cislo heading muted size=20 "[Předběžný tisk]"
      cell if=lofaktura.je_storno "[Storno faktury č.] {lofaktura.cislo}"
      cell if=lofaktura.stornovano bold color=#b3261e "[Faktura byla stornována]"

  row gap=5
    box frame
      cell caption "[Dodavatel]"
      cell bold size=11 "{dod.nazev1}"
      cell bold "{dod.nazev2}"
      cell "{dod.ulice}"
      cell "{dod.psc:@Z 999 99} {dod.mesto}"
      cell "{dod.stat}"
      space 1.5
      pair "[IČO]" "{dod.ico:@L 99999999}" split=28 if=dod.ico
      pair "[DIČ]" "{dod.dic}" split=28
      pair "[Telefon]" "{dod.tel}" split=28
      pair "E-mail" "{dod.mail}" split=28
      pair "[Sídlo firmy]" "{dod.nazev1_s} {dod.nazev2_s}\n{dod.ulice_s}, {dod.psc_s:@Z 999 99} {dod.mesto_s}" split=28 if=dod.mesto_s
      cell small muted pad=1,0,0,0 if=dod.or1 "{dod.or1} {dod.or2}"
    box panel
      cell caption "[Odběratel]"
      box if=!pobocka_hlavni gap=0.6
        cell bold size=11 "{lofaktura.nazev1_z}"
        cell bold "{lofaktura.nazev2_z}"
        cell "{lofaktura.ulice_z}"
        cell "{lofaktura.psc_z} {lofaktura.mesto_z}"
        cell "{lofaktura.zakaznik.stat}"
      box if=pobocka_hlavni gap=0.6
        cell bold size=11 "{lofaktura.nazev1_z_p}"
        cell bold "{lofaktura.nazev2_z_p}"
        cell "{lofaktura.ulice_z_p}"
        cell "{lofaktura.psc_z_p} {lofaktura.mesto_z_p}"
      space 1.5
      pair "[IČO]" "{lofaktura.ico_z}" split=33
      pair "[DIČ]" "{lofaktura.dic_z}" split=33
      pair "[Sídlo firmy]" "{lofaktura.nazev1_z} {lofaktura.nazev2_z}\n{lofaktura.ulice_z}\n{lofaktura.psc_z} {lofaktura.mesto_z}" split=33 if=pobocka_hlavni
      pair "[Místo dodání]" "{lofaktura.nazev1_z_p} {lofaktura.nazev2_z_p}\n{lofaktura.ulice_z_p}\n{lofaktura.psc_z_p} {lofaktura.mesto_z_p}" split=33 if=!pobocka_hlavni if=lofaktura.nazev1_z_p
      pair "[Zasílací adresa]" "{lofaktura.zakaznik.nazev1_dor} {lofaktura.zakaznik.nazev2_dor}\n{lofaktura.zakaznik.ulice_dor}\n{lofaktura.zakaznik.psc_dor} {lofaktura.zakaznik.mesto_dor}" split=33 if=lofaktura.zakaznik.mesto_dor

  row gap=5
    box side gap=0.6
      pair "[Banka]" "{lofaktura.banka}" split=40
      pair "[Účet]" "{lofaktura.ucet}" split=40 bold
      pair "IBAN" "{lofaktura.iban}" split=40
      pair "SWIFT" "{lofaktura.swift}" split=40
      pair "[Variabilní symbol]" "{lofaktura.cislo:@Z 9999999999}" split=40 bold
    box side gap=0.6
      pair "[Datum vystavení dokladu]" "{lofaktura.vystaveno}" split=54
      pair "[Datum zdanitelného plnění]" "{lofaktura.zdan_pln}" split=54
      pair "[Datum splatnosti dokladu]" "{lofaktura.splatno}" split=54 bold

  rule if=jedna_preprava
  row gap=5 if=jedna_preprava
    box side gap=0.6
      pair "[Datum nakládky]" "{lofaktura.objednavka.dat_nakl}" split=40
      pair "[Místo nakládky]" "{lofaktura.objednavka.popis_nakl}" split=40
      pair "[Datum vykládky]" "{lofaktura.objednavka.dat_vykl}" split=40
      pair "[Místo vykládky]" "{lofaktura.objednavka.popis_vykl}" split=40
    box side gap=0.6
      pair "[Vaše objednávka č.]" "{lofaktura.objednavka.cislo_obj}" split=54 bold
      pair "[Objednávka přepravy č.]" "{cislo_prepravy}" split=54
      pair "[SPZ]" "{lofaktura.objednavka.spz1} {lofaktura.objednavka.spz2}" split=54 if=lofaktura.objednavka.spz1
      pair "[Náklad]" "{lofaktura.objednavka.druh_nakl}" split=54
      pair "[Množství]" "{lofaktura.objednavka.mno_prep} {lofaktura.objednavka.jm_prep}" split=54 if=lofaktura.objednavka.jm_prep
      pair "[Cena / JMe]" "{lofaktura.objednavka.cena_zak} {lofaktura.objednavka.mena_zak}" split=54 if=lofaktura.objednavka.jm_prep

title if=text if=!dod.fa_rep pad=0,3,4,3
  cell "{text}"

column-head
  row heads
    cell 3 "[Popis]"
    cell 1 right if=!lofaktura.typ "[Částka]"

# In place of the empty first row. With tolls the rows bring the price of the transport themselves.
detail if=!polozka if=jedna_preprava if=!priplatky
  row line
    cell 3 "[Celkem za přepravu]"
    cell 1 right "{zaklad} {lofaktura.mena}"

detail if=popis
  row line
    cell 3 "{popis}"
    cell 1 right if=castka "{castka} {mena}"

# A toll without a description still counts towards the total.
detail if=!popis if=castka
  row line
    cell right "{castka} {mena}"

summary if=prepravy small pad=2,0,0,0
  row muted pad=0.6,3
    cell 16 "[Přeprava]"
    cell 20 "[Vaše objednávka č.]"
    cell 16 "[Datum nakládky]"
    cell 22 "[Místo nakládky]"
    cell 22 "[Místo vykládky]"
    cell 12 "[SPZ]"
  row each=prepravy table-row pad=0.6,3
    cell 16 nowrap "{oznaceni}"
    cell 20 "{cislo_obj}"
    cell 16 "{dat_nakl}"
    cell 22 "{popis_nakl}"
    cell 22 "{popis_vykl}"
    cell 12 "{spz1}"

summary keep pad=4,0,0,0
  row gap=6
    box 1
      picture "{lofaktura.lcQrPlatba}" height=34
      cell small muted side if=lofaktura.lcQrPlatba "[QR platba]"
    box 3 gap=3
      box if=dph
        row sums small muted border=bottom rule
          cell 5 left "[Rekapitulace DPH]"
          cell 3 "[Bez DPH]"
          cell 3 "[DPH]"
          cell 3 "[Celkem]"
        row sums each=dph
          cell 5 left "{popis}"
          cell 3 "{zaklad}"
          cell 3 "{dan}"
          cell 3 "{celkem}"
      box if=zaokrouhleni
        row sums
          cell left "[Úhrnná částka]"
          cell "{uhrn}"
        row sums
          cell left "[Zaokrouhlení]"
          cell "{zaokrouhleni}"
      row highlight
        cell if=!lofaktura.bez_dph "[Faktur. částka]"
        cell if=lofaktura.bez_dph "[Celkem bez DPH]"
        cell right "{lofaktura.castka} {lofaktura.mena}"
      box if=dph_doma small muted
        cell sums left border=bottom rule "[Rekapitulace DPH]: {dod.mena} (1 {lofaktura.mena} = {lofaktura.kurs} {dod.mena})"
        row sums each=dph_doma
          cell 5 left "{popis}"
          cell 3 "{zaklad}"
          cell 3 "{dan}"
          cell 3 "{celkem}"
      cell side if=lofaktura.cislo if=!lofaktura.je_storno "[Při úhradě této faktury uveďte variabilní symbol]: {lofaktura.cislo}"

summary if=text_bez_dph pad=5,3,0,3
  cell "{text_bez_dph}"

summary if=text if=dod.fa_rep pad=5,3,0,3
  cell "{text}"

summary keep at-bottom pad=2,3,2,3
  row gap=10
    box 3 bottom gap=0.6
      cell caption "[Fakturu vystavil]"
      cell "{lofaktura.vyst_jm}"
      cell muted "{lofaktura.vyst_tel}"
      cell muted "{lofaktura.vyst_mail}"
    box 2 bottom
      picture "{dod.podpis}" height=22 right
