use list
let nadpis "Seznam bankovních účtů"

table
  group id_firma "{firma}"
  column 22 "{banka}"
  column 22 "{ucet}" nowrap
  column 8 "{kod_banka}"
  column 28 "{iban}" nowrap
  column 13 "{swift}"
  column 7 "Měna" "{mena_fa}"
