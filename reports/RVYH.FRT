use list
let nadpis "Vyhodnocení přeprav – {lcDoplnek}"
let podnadpis "{lcPopis_Podminky}"

table
  column 34 "Název" "{popis}"
  column 13 "SPZ" "{spz1}" if=llSpz
  column  8 "Počet" "{pocet}" sum
  column 11 "Km" "{km:@Z 999,999,999}" sum if=llKm
  column 18 "{lcPopis_Castka}" "{castka}" sum
  column 15 "Provize obch. zástupce" "{obch_prov}" sum
  column 16 "Provize" "{provize}" sum
  total "Celkem"
