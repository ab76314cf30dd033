use list
let nadpis "Seznam číselných řad"

table
  column 12 "{ozn}" bold
  column 40 "{popis}"
  column 10 "{prefix}"
  column 20 "{ncislo}"
  column 18 "Řada faktur" "{fakt_rada}" center
