use list
let nadpis "Přístupová práva"

table
  group uzivatel "Uživatel č. {uzivatel}" new-page
  column 20 "Skupina" "{skupina}"
  column 45 "Právo" "{pravo}"
  column 35 "Nastavení" "{hodnota}"
