use list
let nadpis "Příkaz k úhradě"

detail keep pad=0,0,3,0
  row frame gap=5
    box 45 gap=0.6
      cell bold size=11 "{nazev1}"
      pair "Číslo účtu" "{ucet}" split=34 bold
      pair "IBAN" "{iban}" split=34
      pair "SWIFT" "{swift}" split=34
      pair "Popis" "{popis}" split=34
      pair "Plátce" "{nazev_f}" split=34
    box 35 gap=0.6
      cell bold accent size=11 "{cast_uhr} {mena}"
      pair "Číslo faktury" "{cislo_fa}" split=48
      pair "Variabilní symbol" "{var_symbol}" split=48
      pair "Splatnost" "{dat_spl}" split=48
    box 18
      picture "{qrplatba}" height=28 right

summary keep gap=1
  row highlight per=mena
    cell "Celkem k úhradě ({count()})"
    cell right "{sum(cast_uhr)} {mena}"
