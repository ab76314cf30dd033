use list
let nadpis "Seznam označení zákazníků"

table
  column 12 "{ozn}" bold
  column 72 "{popis}"
  column 16 "{upozorneni}"
