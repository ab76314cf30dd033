use list
let nadpis "Seznam států"

table
  column 12 "{ozn}" bold
  column 88 "{popis}"
