# The transport order. It goes to the carrier: never show the customer's price, the commission or the internal note.
# {text.pla_fa} and its like are the standard texts in the language of the print.
# loObj.jazyk is 0 for Czech, 1 English, 2 German and 3 Slovak.
use footer

style place-title bold accent size=10 pad=0,0,1,0
style next-place  rule border=top pad=1.2,0,0,0 gap=0.6

background if=dod.logo1
  picture "{dod.logo1}" height=260 center

page-head if=page>1 pad=0,0,3,0
  cell right muted "[Objednávka přepravy č.] {loObj.cislo_text}"

title gap=3.5 pad=0,0,3.5,0
  row gap=5
    box 2 middle
      picture "{dod.logo}" height=17
      cell heading size=13 "{dod.nazev1}" if=!dod.logo
    box 3 right middle gap=0.5
      cell accent size=11 "[Objednávka přepravy č.]"
      cell heading size=19 "{loObj.cislo_text}"
      cell small muted "[Uvádějte na faktuře]"
      cell bold size=14 color=#b3261e "STORNO" if=loObj.storno

  row gap=4
    box frame
      cell caption "[Fakturační adresa]" if=!dod.nazev1_s
      cell caption "[Zasílací adresa]" if=dod.nazev1_s
      box bold size=11
        cell "{dod.nazev1}"
        cell "{dod.nazev2}"
      cell "{dod.ulice}\n{dod.psc:@ZL 999 99} {dod.mesto}"
      cell "{dod.stat}"
      box if=dod.nazev1_s pad=1,0,0,0 gap=0.6
        cell caption "[Fakturační adresa]"
        cell "{dod.nazev1_s} {dod.nazev2_s}\n{dod.ulice_s}, {dod.psc_s:@ZL 999 99} {dod.mesto_s}"
      space 0.5
      pair "[IČO]" "{dod.ico:@ZL 99999999}" split=24
      pair "[DIČ]" "{dod.dic}" split=24
      pair "[Telefon]" "{dod.tel}  {dod.tel1}" split=24
      pair "Fax" "{dod.fax}" split=24
      pair "E-mail" "{dod.mail}" split=24
      cell small muted "{dod.or1} {dod.or2}"
    box panel
      cell caption "[Určeno pro]"
      box bold size=11
        cell "{loObj.dopravce.nazev1}"
        cell "{loObj.dopravce.nazev2}"
      cell "{loObj.dopravce.ulice}\n{loObj.dopravce.psc} {loObj.dopravce.mesto}"
      cell "{loObj.dopravce.loStat.popis}"
      space 0.5
      pair "[IČO]" "{loObj.dopravce.ico}" split=32
      pair "[DIČ]" "{loObj.dopravce.dic}" split=32
      pair "[Telefon]" "{loObj.dopravce.tel}  {loObj.dopravce.mobil}" split=32
      pair "[Kontaktní osoba]" "{loObj.dopr_kont}" split=32
      pair "E-mail / fax" "{loObj.dopr_mail}" split=32

title pad=0,0,3.5,0
  row gap=4
    box frame
      cell place-title "[Místo(a) nakládky]"
      pair "[Termín nakládky]" "{loObj.dat_nakl}  {loObj.term_nakl}" bold split=40 if=!loObj.roz_nakl
      pair "[Termín nakládky]" "{loObj.dat_nakl} – {loObj.dat_nakl2}\n{loObj.term_nakl}" bold split=40 if=loObj.roz_nakl
      cell bold size=10 "{loObj.popis_nakl}" if=!dod.psc_nakl
      cell "{loObj.pozn_nakl}"
      pair "CODE" "{loObj.code_nakl}" split=40
      pair "CODE" "{loObj.kod_nakl}" split=40 if=dod.procleni if=dod.kod_nakl
      pair "[Místo zaclení]" "{loObj.zacleni}" split=40 if=dod.procleni if=!dod.palety
      pair "[Palety]" "{loObj.naklpalety}" split=40 if=dod.palety
      pair "[Informace k nakládce]" "{loObj.lcTextInfoNakladka}" split=40
      box next-place each=dalsi_nakladky
        cell bold "{poradi}. {misto}"
        pair "[Termín nakládky]" "{termin}" split=40
        pair "CODE" "{code}" split=40
    box frame
      cell place-title "[Místo(a) vykládky]"
      pair "[Termín vykládky]" "{loObj.dat_vykl}  {loObj.term_vykl}" bold split=40 if=!loObj.roz_vykl
      pair "[Termín vykládky]" "{loObj.dat_vykl} – {loObj.dat_vykl2}\n{loObj.term_vykl}" bold split=40 if=loObj.roz_vykl
      cell bold size=10 "{loObj.popis_vykl}" if=!dod.psc_nakl
      cell "{loObj.pozn_vykl}"
      cell "{text.vykl}"
      pair "CODE" "{loObj.code_vykl}" split=40
      pair "[Místo vyclení]" "{loObj.vycleni}" split=40 if=dod.procleni if=!dod.palety
      pair "[Palety]" "{loObj.vyklpalety}" split=40 if=dod.palety
      pair "[Informace k vykládce]" "{loObj.lcTextInfoVykladka}" split=40
      box next-place each=dalsi_vykladky
        cell bold "{poradi}. {misto}"
        pair "[Termín vykládky]" "{termin}" split=40
        pair "CODE" "{code}" split=40

title pad=0,0,3.5,0
  row gap=4
    box pad=0,3 gap=0.6
      pair "[Náklad]" "{loObj.naklad}" bold split=40
      pair "[Hmotnost]" "{loObj.hmotn}" split=40
      pair "[Ložné metry]" "{loObj.loznemetry}" split=40
      pair "[Výška]" "{loObj.vyska}" split=40
      pair "[Celní odbavení]" "{loObj.procleni}" split=40 if=!dod.procleni
    box pad=0,3 gap=0.6
      pair "[SPZ vozidla]" "{loObj.spz1}  {loObj.spz2}" bold split=40
      pair "[Typ vozidla]" "{loObj.typ_voz}" split=40
      pair "" "{loObj.popis_voz}" split=40
      pair "[Výbava]" "{loObj.lcTextVybava}" split=40
      pair "[Palety]" "{text.palety}" split=40

title keep gap=1.5 pad=0,0,3,0
  row highlight
    cell "[Smluvní cena] ([bez DPH])"
    cell right "{loObj.cena_prep} {loObj.mena_prep}" if=!loObj.jm_prep
    cell right "{loObj.cena_prep} {loObj.mena_prep} / {loObj.jm_prep}" if=loObj.jm_prep
  box pad=0,3 gap=0.6
    box gap=0.6 if=loObj.s_mnozstvim
      pair "[Množství]" "{loObj.mno_prep} {loObj.jm_prep}" split=30
      pair "[Celkem za přepravu]" "{loObj.cena_celkem} {loObj.mena_prep}" bold split=30
    box if=dod.obj_myto if=loObj.cena_myto
      pair "z toho mýto" "{loObj.cena_myto} {loObj.mena_myto}" split=30 if=loObj.jazyk=0
      pair "of which toll" "{loObj.cena_myto} {loObj.mena_myto}" split=30 if=loObj.jazyk=1
      pair "davon Maut" "{loObj.cena_myto} {loObj.mena_myto}" split=30 if=loObj.jazyk=2
      pair "z toho mýto" "{loObj.cena_myto} {loObj.mena_myto}" split=30 if=loObj.jazyk=3
    pair "[Splatnost faktury]" "{text.spl_fa}" split=30

title keep pad=0,0,3,0 if=loObj.skonto
  box frame gap=1
    cell bold "[Zaškrtněte Vámi požadovanou splatnost faktury]"
    row gap=2 each=splatnosti
      box 1 rule border line-color=#1b2430 height=3.6
      cell 48 "[Splatnost] {dny} [dní po obdržení faktury]" if=!procento
      cell 48 "[Splatnost] {dny} [dní po obdržení faktury], skonto {procento} %" if=procento
    cell "{text.text_sk}"

title pad=0,3,3,3 gap=1.5 size=8.5
  cell "{text.pla_fa}"
  cell "{text.pla_fa1}"
  cell "{dod.obj_el}" if=loObj.dopravce.obj_el
  cell "{text.zvl_disp}"

summary keep pad=2,3,0,3
  row gap=8
    box 3 gap=0.6
      pair "[Datum vystavení dokladu]" "{loObj.datum}" split=42
      pair "[Vyřizuje]" "{loObj.dispecer.popis}" bold split=42
      pair "[Telefon]" "{loObj.dispecer.tel}" split=42
      pair "E-mail" "{loObj.dispecer.mail}" split=42
      cell small muted pad=1.5,0,0,0 "{aktivni_dispeceri}"
    box 2 center gap=0.8
      cell "[Děkujeme za provedení přepravy]"
      cell "[S přátelským pozdravem]"
      picture "{dod.podpis}" height=18
      box bold
        cell "{dod.nazev1}"
        cell "{dod.nazev2}"
