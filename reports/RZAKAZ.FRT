use list
let nadpis "Seznam zákazníků"
let podnadpis "{oznaceni}"

table
  column 6 "{cislo}" left bold
  column 22 "Název" "{nazev1} {nazev2}"
  column 16 "{ulice}"
  column 6 "{psc}" nowrap
  column 13 "{mesto}"
  column 8 "{ico}" nowrap
  column 10 "{dic}" nowrap
  column 12 "{tel}"
  column 19 "{mail}"
  total "Počet zákazníků: {count()}"
