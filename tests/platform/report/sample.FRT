# A document that uses most of what the engine can do.
use footer

page-head if=page>1 pad=0,0,3,0
  cell right muted "[Faktura] {doklad.cislo}"

title gap=5 pad=0,0,5,0
  row
    picture "{logo}" height=16
    box right middle
      cell heading size=20 "[Faktura] {doklad.cislo}"
      cell muted "[Daňový doklad]"
  row gap=5
    box frame
      cell caption "[DODAVATEL]"
      cell bold size=11 "{firma}"
      cell "Průmyslová 1472/11\n102 00 Praha 10"
      space 1.5
      pair "[IČO]" "27082440" split=22
      pair "[Fax]" "{doklad.fax}" split=22
    box panel
      cell caption "[ODBĚRATEL]"
      cell bold size=11 "{doklad.nazev}"
      cell "{doklad.adresa}"
  row gap=5 pad=0,3
    box gap=0.6
      pair "[Datum vystavení]" "{doklad.datum}"
      pair "[Datum splatnosti]" "{doklad.splatnost}" bold
    box gap=0.6 pad=0,0,0,3
      pair "[Účet]" "19-2000145399/0800"
      pair "[Variabilní symbol]" "{doklad.cislo}" bold

table
  column 70 "[Popis]" "{popis}"
  column 20 "[Částka]" "{castka}"
  column 10 "[Měna]" "{mena}"

summary keep pad=6,0,0,0
  row gap=10
    box 2 gap=1
      picture "{qr}" height=32
      cell small muted pad=0,3 "QR platba"
    box 3 gap=4
      box right
        row muted border=bottom rule pad=0,3,1,3
          cell left "[Sazba]"
          cell "[Základ]"
          cell "[DPH]"
        row each=dph pad=1,3,0,3
          cell left "{sazba} %"
          cell "{zaklad}"
          cell "{dan}"
      row highlight
        cell "[K úhradě]"
        cell right "{doklad.celkem} {mena}"

summary at-bottom pad=6,0,4,0
  row gap=10
    cell 3 bottom small muted "{doklad.poznamka}"
    box 2 center bottom gap=1
      picture "{podpis}" height=14
      rule
      cell small muted "[Razítko a podpis]"
