use list
let nadpis "Vyhodnocení dle řidiče"
let podnadpis "{lcPopis_Podminky}"

table
  column 30 "Řidič" "{popis}"
  column 12 "Kč/km" "{kc_km:@Z 999,999.99}"
  column 11 "Km" "{km:@Z 999,999,999}" sum
  column 17 "Fakturace" "{fakturace}" sum
  column 14 "Mýto" "{myto}" sum
  column 16 "Provize" "{provize}" sum
  total "Celkem"
