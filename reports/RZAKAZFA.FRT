use list
let nadpis "Souhrny faktur po zákaznících"
let podnadpis "{lcPopis_Podminky}"

table size=8
  group cislo_z "{cislo_z:@Z 9999999999}  {nazev1_z}, {mesto_z}" "Celkem ({count()})"
  column 12 "Číslo" "{cislo:9999999999}" left
  column 11 "Vystaveno" "{vystaveno}"
  column 13 "Osvobozeno" "{castka0}" sum
  column 13 "Základ sníž." "{castka1}" sum
  column 11 "DPH sníž." "{dph1}" sum
  column 15 "Základ std." "{castka2}" sum
  column 13 "DPH std." "{dph2}" sum
  column 15 "Celkem" "{castka}" sum
  column  7 "Měna" "{mena}"
  total "Celkem za všechny ({count()})" per=mena
