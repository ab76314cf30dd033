use list
let nadpis "Deník přeprav"
let podnadpis "{lcPopis_Podminky}"

table size=7.5
  group popis_rada "{popis_rada}" "Celkem za řadu" if=dle_rad
  column 17 "Číslo" "{cislo_text}" nowrap
  column 11 "Datum" "{datum}"
  column 18 "Dispečer" "{disp_popis}"
  column 21 "Zákazník" "{zakaz_naz1}"
  column 21 "Dopravce" "{dopr_naz1}"
  column 11 "SPZ" "{spz1}" nowrap
  column 23 "Nakládka" "{dat_nakl} {nakl_ozn} {popis_nakl}"
  column 23 "Vykládka" "{dat_vykl} {vykl_ozn} {popis_vykl}"
  column 15 "Od zákazníka" "{kc_zak}" sum
  column 15 "Pro dopravce" "{kc_prep}" sum
  column 14 "Provize" "{provize}" sum
  total "Celkem přeprav: {count()}"
