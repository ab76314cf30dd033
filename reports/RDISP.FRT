use list
let nadpis "Seznam dispečerů"

table
  column 7 "Číslo" "{cislo}" bold left
  column 26 "Jméno" "{popis}"
  column 18 "{tel}"
  column 28 "{mail}"
  column 8 "Aktivní" "{aktivni}"
  column 13 "Vidí dispečery" "{pov_disp}"
