use list
let nadpis "Seznam PSČ a měst"

table
  column 15 "{psc}"
  column 85 "{mesto}"
