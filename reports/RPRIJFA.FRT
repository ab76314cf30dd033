use list
let nadpis "Seznam přijatých faktur"
let podnadpis "{lcPodminka}"

table
  column 18 "Číslo faktury" "{cislo_fa}" bold
  column 22 "Dopravce" "{nazev1}"
  column 17 "Objednávka" "{objednavka}" nowrap
  column 10 "Přijato" "{dat_prij}"
  column 11 "Zdaň. plnění" "{dat_zp}"
  column 10 "Splatno" "{dat_spl}"
  column 20 "Popis" "{popis}"
  column 14 "Částka vč. DPH" "{cast_uhr}" sum
  column  6 "Měna" "{mena}"
  column  9 "Uhrazeno" "{uhrazeno}"
  column 10 "Dne" "{dat_uhr}"
  total "Celkem ({count()})" per=mena
