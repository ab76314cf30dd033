# Printed from the archive and from the summary reports: use only the columns that both hand over.
use list
let nadpis "Soupis faktur"
let podnadpis "{lcPopis_Podminky}"

table
  column 11 "Číslo" "{cislo:9999999999}" left bold
  column 10 "Vystaveno" "{vystaveno}"
  column 12 "Zdaň. plnění" "{zdan_pln}"
  column 10 "Splatnost" "{splatno}"
  column  9 "Zákazník" "{cislo_z:@Z 9999999999}"
  column 24 "Název" "{nazev1_z}"
  column 14 "Město" "{mesto_z}"
  column 16 "Objednávka" "{objednavka}"
  column 15 "Částka" "{castka}" sum
  column  6 "Měna" "{mena}"
  column 10 "Uhrazeno" "{uhrazeno}"
  column 10 "Dne" "{dat_uhr}"
  column 11 "Stornována" "{stornovano}"
  total "Celkem ({count()})" per=mena
