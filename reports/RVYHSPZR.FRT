use list
let nadpis "Vyhodnocení dle SPZ, řidiče"
let podnadpis "{lcPopis_Podminky}"

table
  group id_typvoz "Vozidlo: {popis_spz}" "Celkem za vozidlo"
  column 30 "Řidič" "{popis_r}"
  column 12 "Spotřeba na 100 km" "{spotreba:@Z 999,999.99}"
  column 11 "Km" "{km:@Z 999,999,999}" sum
  column 17 "Fakturace" "{fakturace}" sum
  column 14 "Mýto" "{myto}" sum
  column 16 "Provize" "{provize}" sum
  total "Celkem"
