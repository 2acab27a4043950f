# tests of payers
